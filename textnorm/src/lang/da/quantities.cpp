/*
 * Turns Danish amounts of money, measures and fractions into words, each with a cost that lets a
 * caller rank readings. Fixed tables here hold scale words and fractions, while currencies and
 * units come from two tab-separated tables that are loaded on first use and then shared through
 * indexes pointing into their rows. A reader strips a symbol from one end of the text, then a
 * scale word, and passes the bare number to the numeric readers. Text that does not fit gives an
 * empty optional, so the callers try one form after another and their order decides which reading
 * wins.
 */
#include "quantities.h"

#include "numeric.h"

#include "../common.h"

#include "../../text.h"

#include <array>
#include <cctype>

namespace talvex_textnorm::lang::da::quantities {

namespace {

struct Pair {
    std::string_view key;
    std::string_view words;
};

// The keys are case-sensitive and sit directly after the number: M and m both mean millions, but
// only a small k means thousands.
constexpr std::array<Pair, 6> LETTER_SCALES = {{{"k", "tusind"},
                                                {"M", "millioner"},
                                                {"m", "millioner"},
                                                {"B", "milliarder"},
                                                {"b", "milliarder"},
                                                {"T", "billioner"}}};

// No key is the ending of another, as "mio." and "mio" show, so at most one row can match a given
// text.
constexpr std::array<Pair, 9> KRONE_SCALES = {{
    {"mio.", "millioner"},
    {"mio", "millioner"},
    {"millioner", "millioner"},
    {"mia.", "milliarder"},
    {"mia", "milliarder"},
    {"mrd.", "milliarder"},
    {"mrd", "milliarder"},
    {"md", "milliarder"},
    {"milliarder", "milliarder"},
}};

constexpr std::array<std::string_view, 3> KRONE_SYMBOLS = {"kr.", "kr", "DKK"};

// "bn" stands for milliarder while "billion" gives billioner: the short form follows English,
// where a billion is a thousand millions, and the full word follows Danish, where it is a million
// millions.
constexpr std::array<Pair, 16> ROW_SCALES = {{
    {"millioner", "millioner"},
    {"million", "millioner"},
    {"mio.", "millioner"},
    {"mio", "millioner"},
    {"mn", "millioner"},
    {"milliarder", "milliarder"},
    {"milliard", "milliarder"},
    {"mia.", "milliarder"},
    {"mia", "milliarder"},
    {"mrd.", "milliarder"},
    {"mrd", "milliarder"},
    {"md", "milliarder"},
    {"billioner", "billioner"},
    {"billion", "billioner"},
    {"bio.", "billioner"},
    {"bn", "milliarder"},
}};

// The words "en halv" are compared literally in agreeing_part, so a new wording here or for the
// denominator 2 must be changed there too.
constexpr std::array<Pair, 18> FRACTION_CHARS = {{
    {"\u00BD", "en halv"},
    {"\u2153", "en tredjedel"},
    {"\u2154", "to tredjedele"},
    {"\u00BC", "en fjerdedel"},
    {"\u00BE", "tre fjerdedele"},
    {"\u2155", "en femtedel"},
    {"\u2156", "to femtedele"},
    {"\u2157", "tre femtedele"},
    {"\u2158", "fire femtedele"},
    {"\u2159", "en sjettedel"},
    {"\u215A", "fem sjettedele"},
    {"\u215B", "en ottendedel"},
    {"\u215C", "tre ottendedele"},
    {"\u215D", "fem ottendedele"},
    {"\u215E", "syv ottendedele"},
    {"\u2150", "en syvendedel"},
    {"\u2151", "en niendedel"},
    {"\u2152", "en tiendedel"},
}};

struct Denominator {
    std::string_view digits;
    std::string_view singular;
    std::string_view plural;
};

// The digits are compared as text, so "3/04" finds no row. A denominator outside this list gives
// no fraction words, apart from the shutter speeds that measure_of reads by way of an ordinal.
constexpr std::array<Denominator, 14> DENOMINATORS = {{
    {"2", "halv", "halve"},
    {"3", "tredjedel", "tredjedele"},
    {"4", "fjerdedel", "fjerdedele"},
    {"5", "femtedel", "femtedele"},
    {"6", "sjettedel", "sjettedele"},
    {"7", "syvendedel", "syvendedele"},
    {"8", "ottendedel", "ottendedele"},
    {"9", "niendedel", "niendedele"},
    {"10", "tiendedel", "tiendedele"},
    {"12", "tolvtedel", "tolvtedele"},
    {"16", "sekstendedel", "sekstendedele"},
    {"20", "tyvendedel", "tyvendedele"},
    {"100", "hundrededel", "hundrededele"},
    {"1000", "tusindedel", "tusindedele"},
}};

// Requires that `text` ends with `suffix`, which each caller checks first. A longer suffix would
// wrap the unsigned subtraction and return the whole text unchanged.
std::string_view before_suffix(std::string_view text, std::string_view suffix) {
    return text.substr(0, text.size() - suffix.size());
}

// A whole amount in main units: the article form for one, "et hundrede ..." preferred for
// 100 to 1999. A number grouped by full stops reads as its value.
std::optional<Scored> integer_amount(std::string_view t, const CurrencyRow & row) {
    // A bare zero gets no money reading, and simple_space_value refuses it for currencies in the
    // same way.
    if (t == "0") {
        return std::nullopt;
    }
    if (t == "1") {
        // The rows carry no gender for a currency, so the two neuter names are recognised by their
        // singular; a new neuter currency has to be added here to get "et".
        const bool neuter = row.singular == "pund" || row.singular == "britisk pund";
        return Scored{std::string(neuter ? "et " : "en ") + row.singular, 0.0};
    }
    const std::optional<std::string> grouped = common::grouped_digits(t, U'.');
    if (!common::only_ascii_digits(t) && !grouped) {
        return std::nullopt;
    }
    // Tried before the plain reading because both can succeed: 120 gives "et hundrede og tyve" at
    // -0.01, which ranks ahead of the same amount without "et" at 0.
    if (std::optional<std::string> words = et(t)) {
        return Scored{*words + " " + row.plural, -0.01};
    }
    if (std::optional<std::string> words = numeric::number(t, true)) {
        return Scored{*words + " " + row.plural, 0.0};
    }
    return std::nullopt;
}

// The number and its scale word; one million is "en million", one thousand "et tusind",
// never the plural after "en".
std::optional<std::string> scaled(std::string_view num, std::string_view plural) {
    if (num == "1") {
        // Looked up by the plural because that is the only form the scale tables pass in; all four
        // plurals they use have a row here.
        constexpr std::array<Pair, 4> SINGULARS = {{
            {"tusind", "et tusind"}, {"millioner", "en million"}, {"milliarder", "en milliard"},
            {"billioner", "en billion"}}};
        for (const Pair & row : SINGULARS) {
            if (row.key == plural) {
                return std::string(row.words);
            }
        }
    }
    const std::optional<std::string> words = numeric::number(num, true);
    if (!words) {
        return std::nullopt;
    }
    return *words + " " + std::string(plural);
}

// Reads the sign first and a one-letter scale last: "$5M" loses "$", then "M", and the 5 left over
// gives fem millioner dollar. Amounts without such a letter fall through to the currency table.
std::optional<Scored> dollar_or_euro(std::string_view text) {
    for (const std::string_view symbol : {"$", "\u20AC"}) {
        if (!common::starts_with(text, symbol)) {
            continue;
        }
        const std::string_view rest = numeric::drop_start_space(text.substr(symbol.size()));
        const bool dollar = symbol == "$";
        if (rest.empty()) {
            continue;
        }
        for (const Pair & scale : LETTER_SCALES) {
            if (!common::ends_with(rest, scale.key)) {
                continue;
            }
            const std::string_view num = before_suffix(rest, scale.key);
            const std::string tail = " " + std::string(scale.words) + (dollar ? " dollar" : " euro");
            if (const std::optional<std::string> words = scaled(num, scale.words)) {
                return Scored{*words + (dollar ? " dollar" : " euro"), 0.0};
            }
            // Only dollar millions go on to the one-decimal form below; other decimals with a
            // scale are left to symbol_first.
            if (!dollar || (scale.key != "M" && scale.key != "m")) {
                continue;
            }
            const size_t mark = num.find_first_of(".,");
            // Exactly one digit must follow the mark: in "1.5" the mark is at 1 and the size is 3,
            // so it passes, while "1.55" and "1." do not. Point and comma are both spoken as
            // komma.
            if (mark == std::string_view::npos || mark + 2 != num.size() || !common::is_ascii_digit(num[mark + 1])) {
                continue;
            }
            const std::optional<std::string> a = numeric::number(num.substr(0, mark), true);
            const std::optional<std::string> b = numeric::number(num.substr(mark + 1), false);
            if (a && b) {
                return Scored{*a + " komma " + *b + tail, 0.0};
            }
        }
    }
    return std::nullopt;
}

std::optional<Scored> krone_scale(std::string_view text) {
    for (const Pair & scale : KRONE_SCALES) {
        for (const std::string_view symbol : KRONE_SYMBOLS) {
            if (!common::ends_with(text, symbol)) {
                continue;
            }
            // The text is taken apart from its end: "5 mio. kr." becomes "5 mio." and then "5".
            // One space is dropped at each step, so the glued form "5mio.kr." works as well.
            const std::string_view front = numeric::drop_end_space(before_suffix(text, symbol));
            if (!common::ends_with(front, scale.key)) {
                continue;
            }
            const std::string_view num = numeric::drop_end_space(before_suffix(front, scale.key));
            if (const std::optional<std::string> words = scaled(num, scale.words)) {
                return Scored{*words + " kroner", 0.0};
            }
            // A decimal with a comma before the scale: 1,5 mio. kr. is en komma fem millioner kroner.
            const std::optional<Scored> d =
                num.find(',') != std::string_view::npos ? numeric::decimal(num) : std::nullopt;
            if (d) {
                return Scored{d->words + " " + std::string(scale.words) + " kroner", d->cost};
            }
        }
    }
    return std::nullopt;
}

// `rest` is the text after the currency symbol. Each scale is tried first, and text without a
// readable scale is handed to money_amount as a plain amount.
std::optional<Scored> symbol_first(std::string_view rest, const CurrencyRow & row) {
    for (const Pair & scale : ROW_SCALES) {
        if (!common::ends_with(rest, scale.key)) {
            continue;
        }
        const std::string_view num = numeric::drop_end_space(before_suffix(rest, scale.key));
        // A decimal with a comma before the scale: €1,5bn is en komma fem milliarder euro.
        const std::optional<Scored> d = num.find(',') != std::string_view::npos ? numeric::decimal(num) : std::nullopt;
        if (d) {
            return Scored{d->words + " " + std::string(scale.words) + " " + row.plural, d->cost};
        }
        // Past the comma decimals only plain digits may stand before a scale, and zero is refused
        // as it is for whole amounts.
        if (num == "0" || !common::all_ascii_digits(num)) {
            continue;
        }
        // Must come before scaled, which would also read 100 to 1999 but without the preferred
        // "et" form and its lower cost.
        if (const std::optional<std::string> words = et(num)) {
            return Scored{*words + " " + std::string(scale.words) + " " + row.plural, -0.01};
        }
        if (const std::optional<std::string> words = scaled(num, scale.words)) {
            return Scored{*words + " " + row.plural, 0.0};
        }
    }
    return money_amount(rest, row);
}

// Rows by symbol; the first row of a symbol wins.
template <typename Row>
std::unordered_map<std::string_view, const Row *> by_symbol(const std::vector<Row> & rows) {
    // Keys and values point into `rows`, so the vector must outlive the index and never be changed
    // or moved. The static tables below meet this, since they are constant once built.
    std::unordered_map<std::string_view, const Row *> index;
    for (const Row & row : rows) {
        // emplace leaves an existing key alone, which is what makes the first row of a repeated
        // symbol win.
        index.emplace(row.symbol, &row);
    }
    return index;
}

}  // namespace

const std::vector<CurrencyRow> & currency_rows() {
    static const std::vector<CurrencyRow> ROWS = [] {
        std::vector<CurrencyRow> rows;
        for (std::vector<std::string> & f : common::tab_rows("da-currencies.tsv")) {
            // A line with fewer than five fields is skipped; fields past the fifth are ignored.
            // The strings are moved out of the parsed line, so `f` must not be used afterwards.
            if (f.size() >= 5) {
                rows.push_back({std::move(f[0]), std::move(f[1]), std::move(f[2]), std::move(f[3]), std::move(f[4])});
            }
        }
        return rows;
    }();
    return ROWS;
}

const std::unordered_map<std::string_view, const CurrencyRow *> & currency_by_symbol() {
    static const auto INDEX = by_symbol(currency_rows());
    return INDEX;
}

const std::unordered_map<char32_t, std::vector<std::string_view>> & currency_prefixes() {
    static const std::unordered_map<char32_t, std::vector<std::string_view>> INDEX = [] {
        std::unordered_map<char32_t, std::vector<std::string_view>> index;
        for (const CurrencyRow & row : currency_rows()) {
            // An empty symbol has no first character to file it under, so such a row stays out of
            // this index.
            if (!row.symbol.empty()) {
                index[common::first_char(row.symbol)].push_back(row.symbol);
            }
        }
        return index;
    }();
    return INDEX;
}

const std::vector<UnitRow> & unit_rows() {
    static const std::vector<UnitRow> ROWS = [] {
        std::vector<UnitRow> rows;
        for (std::vector<std::string> & f : common::tab_rows("da-units.tsv")) {
            if (f.size() >= 4) {
                rows.push_back({std::move(f[0]), std::move(f[1]), std::move(f[2]), std::move(f[3])});
            }
        }
        return rows;
    }();
    return ROWS;
}

// Lets measure_of look only at units that can end the text: for "5 km" it fetches the rows whose
// symbol ends in "m". The pointers stay valid because the unit table is built once and never
// changed.
const std::unordered_map<char32_t, std::vector<const UnitRow *>> & units_by_last() {
    static const std::unordered_map<char32_t, std::vector<const UnitRow *>> INDEX = [] {
        std::unordered_map<char32_t, std::vector<const UnitRow *>> index;
        for (const UnitRow & row : unit_rows()) {
            if (!row.symbol.empty()) {
                index[common::last_char(row.symbol)].push_back(&row);
            }
        }
        return index;
    }();
    return INDEX;
}

const std::unordered_map<std::string_view, const UnitRow *> & unit_by_symbol() {
    static const auto INDEX = by_symbol(unit_rows());
    return INDEX;
}

std::optional<std::string> et(std::string_view text) {
    const size_t first = text.find_first_of("0123456789");
    // The first digit has to be 1 with something after it, so "1" alone and any number from 2
    // upwards in its first digit give nothing.
    if (first == std::string_view::npos || text[first] != '1' || first + 1 == text.size()) {
        return std::nullopt;
    }
    // Only digits are counted, so grouping marks do not matter: "1.234" has three digits after the
    // 1, just like "1234". Two or three more digits mean 100 to 1999, while 15 and 12000 are
    // turned away.
    const size_t more = static_cast<size_t>(
        std::count_if(text.begin() + static_cast<std::ptrdiff_t>(first) + 1, text.end(), [](char c) {
            return c >= '0' && c <= '9';
        }));
    if (more != 2 && more != 3) {
        return std::nullopt;
    }
    const std::optional<std::string> words = numeric::number(text, false);
    if (!words) {
        return std::nullopt;
    }
    return "et " + *words;
}

std::optional<Scored> money_amount(std::string_view text, const CurrencyRow & row) {
    // A whole amount may end in ",-": 99,- kr. is nioghalvfems kroner.
    if (common::ends_with(text, ",-")) {
        return integer_amount(text.substr(0, text.size() - 2), row);
    }
    // A comma marks the minor units even after full stops that group the thousands.
    const size_t mark = text.find(',') != std::string_view::npos ? text.find(',') : text.find('.');
    // Three cases have no minor units: the currency has none, there is no mark, or the full stops
    // group thousands. So "1.500" is fifteen hundred, while "12.50" goes on to be split at its
    // point.
    if (row.minor_singular.empty() || mark == std::string_view::npos || common::grouped_digits(text, U'.')) {
        return integer_amount(text, row);
    }
    std::string_view frac = text.substr(mark + 1);
    const std::string_view whole = text.substr(0, mark);
    std::string minor;
    if (frac.empty()) {
        return std::nullopt;
    }
    // A zero fraction is left unspoken, so "12,00" reads just like "12".
    if (frac == "00") {
        return integer_amount(whole, row);
    }
    // More than two digits after the mark are no minor units: a rate such as 1,0850 USD
    // reads as a decimal before the plural name.
    if (frac.size() > 2) {
        // The whole text goes to the decimal reader, not just the part after the mark, and its
        // cost is passed on, so a point ranks behind a comma here.
        const std::optional<Scored> d = common::only_ascii_digits(frac) ? numeric::decimal(text) : std::nullopt;
        if (!d) {
            return std::nullopt;
        }
        return Scored{d->words + " " + row.plural, d->cost};
    }
    // One digit after the mark counts tens of minor units: 12,5 kr. is twelve kroner fifty.
    const std::string tens = frac.size() == 1 ? std::string(frac) + "0" : std::string();
    // `frac` becomes a view into `tens`, which therefore has to live until the last use of `frac`;
    // moving it into this block would leave the view dangling.
    if (!tens.empty()) {
        frac = tens;
    }
    if (frac == "01") {
        minor = "en " + row.minor_singular;
    } else {
        // A leading zero is only padding: "05" becomes "5". If a zero still leads after that,
        // there are no minor units to name and the text gives no reading.
        if (frac[0] == '0') {
            frac.remove_prefix(1);
        }
        if (frac.empty() || !common::only_ascii_digits(frac) || frac[0] == '0') {
            return std::nullopt;
        }
        // At this point `frac` is one or two digits worth 2 to 99, since "01" was handled above,
        // so neither the conversion nor the cast can overflow.
        write_under_thousand(minor, static_cast<uint16_t>(std::stoi(std::string(frac))), true);
        minor += " " + row.minor_plural;
    }
    // With nothing before the mark but zero, only the minor units are spoken, so "0,50" names
    // fifty of them. This has to come before integer_amount, which refuses zero.
    if (whole == "0") {
        return Scored{minor, -0.05};
    }
    const std::optional<Scored> main = integer_amount(whole, row);
    if (!main) {
        return std::nullopt;
    }
    return Scored{main->words + " og " + minor, main->cost};
}

std::optional<Scored> money_core(std::string_view text) {
    if (std::optional<Scored> reading = dollar_or_euro(text)) {
        return reading;
    }
    if (std::optional<Scored> reading = krone_scale(text)) {
        return reading;
    }
    // A price with ",-" and no currency is in kroner: 99,- is nioghalvfems kroner.
    if (common::ends_with(text, ",-")) {
        // This also fires for text that names its currency: "DKK 250,-" leaves "DKK 250", which is
        // no number, so the attempt fails and the table below finds the currency. The first table
        // row supplies the words, so the order of that table matters.
        if (std::optional<Scored> reading = money_amount(text, currency_rows().front())) {
            return reading;
        }
    }
    // A matching symbol does not settle the row. When the rest cannot be read the search goes on,
    // because one symbol may be the start or the end of a longer one.
    for (const CurrencyRow & row : currency_rows()) {
        if (common::starts_with(text, row.symbol)) {
            const std::string_view rest = numeric::drop_start_space(text.substr(row.symbol.size()));
            if (std::optional<Scored> reading = symbol_first(rest, row)) {
                return reading;
            }
            // A debit after the currency: DKK -450,00 is minus firehundrede og halvtreds kroner.
            if (rest.size() > 1 && rest[0] == '-' && common::is_ascii_digit(static_cast<unsigned char>(rest[1]))) {
                // The sign is taken off before the amount is read and put back as a word. The
                // check on rest[1] makes sure a digit follows the minus.
                if (std::optional<Scored> reading = money_amount(rest.substr(1), row)) {
                    reading->words = "minus " + reading->words;
                    return reading;
                }
            }
        }
        // The same row is tried with its symbol at the end, so one entry serves both "DKK 450" and
        // "450 DKK".
        if (common::ends_with(text, row.symbol)) {
            if (std::optional<Scored> reading =
                    money_amount(numeric::drop_end_space(before_suffix(text, row.symbol)), row)) {
                return reading;
            }
        }
    }
    return std::nullopt;
}

namespace {

// Whether `num` is a fraction below one: a vulgar fraction or a numerator below its
// denominator ("1/2", "3/4").
bool below_one(std::string_view num) {
    const size_t slash = num.find('/');
    if (slash == std::string_view::npos) {
        // Without a slash this only rules out text that starts with a digit. Other text passes,
        // even a stray letter, and the fraction_core call that follows in measure_of decides
        // whether it is a fraction.
        return !num.empty() && !common::is_ascii_digit(static_cast<unsigned char>(num[0]));
    }
    const std::string_view top = num.substr(0, slash);
    const std::string_view bottom = num.substr(slash + 1);
    // At most three digits on each side keep std::stoi within range. A denominator of zero is
    // harmless here, as no numerator is below it.
    if (top.empty() || bottom.empty() || top.size() > 3 || bottom.size() > 3 || !common::only_ascii_digits(top) ||
        !common::only_ascii_digits(bottom)) {
        return false;
    }
    return std::stoi(std::string(top)) < std::stoi(std::string(bottom));
}

// The words of a fraction before a unit: half agrees with a neuter unit (et halvt år).
std::string agreeing_part(const std::string & fraction, const UnitRow & row) {
    return row.gender == "n" && fraction == "en halv" ? "et halvt" : fraction;
}

// The measure of `text` by its unit symbol; with `pointed`, only a symbol that shortens its
// unit's name counts (the text's point was taken off before).
std::optional<Scored> measure_of(std::string_view text, bool pointed) {
    if (text.empty()) {
        return std::nullopt;
    }
    const auto rows = units_by_last().find(common::last_char(text));
    if (rows == units_by_last().end()) {
        return std::nullopt;
    }
    for (const UnitRow * row : rows->second) {
        if (!common::ends_with(text, row->symbol)) {
            continue;
        }
        if (pointed && (row->symbol == row->singular || row->symbol == row->plural)) {
            continue;
        }
        // A B glued to its number is a house's letter (Strøget 45B.), apart from it bytes (512 B).
        const size_t glue = text.size() - row->symbol.size();
        if (row->symbol == "B" && glue > 0 && common::is_ascii_digit(static_cast<unsigned char>(text[glue - 1]))) {
            continue;
        }
        const std::string_view num = numeric::drop_end_space(before_suffix(text, row->symbol));
        // A number with its scale before the unit: 40 mio. km is fyrre millioner kilometer.
        for (const Pair & scale : ROW_SCALES) {
            // Finds where the blank before the scale word should be: "40 mio." has 7 bytes and the
            // key with its blank takes 5, so `at` is 2 and the count is "40". The min keeps the
            // subtraction from wrapping on short text, and the size test next to it runs before
            // num[at] is read.
            const size_t at = num.size() - std::min(num.size(), scale.key.size() + 1);
            if (num.size() <= scale.key.size() + 1 || num[at] != ' ' || !common::ends_with(num, scale.key)) {
                continue;
            }
            const std::string_view count = num.substr(0, at);
            // A count of 1 is kept from the number reader, which would put "en" before a plural
            // scale word.
            if (const std::optional<std::string> words = count == "1" ? std::nullopt : numeric::number(count, true)) {
                return Scored{*words + " " + std::string(scale.words) + " " + row->plural, 0.0};
            }
            if (const std::optional<Scored> d = numeric::decimal(count)) {
                return Scored{d->words + " " + std::string(scale.words) + " " + row->plural, d->cost};
            }
        }
        if (num == "1") {
            return Scored{std::string(row->gender == "c" ? "en " : "et ") + row->singular, 0.0};
        }
        // Plain digits, or digits grouped by full stops or blanks, read as their value: a
        // full stop before three digits groups thousands in Danish, it is no decimal point.
        if (!numeric::number(num, true)) {
            if (const std::optional<Scored> d = numeric::decimal(num)) {
                return Scored{d->words + " " + row->plural, d->cost};
            }
            if (const std::optional<std::string> e = numeric::scientific(num)) {
                return Scored{*e + " " + row->plural, 0.0};
            }
            // A shutter's part of a second: 1/250 s is en tohundrede og halvtredsindstyvendedel sekund.
            const std::string_view bottom = common::starts_with(num, "1/") ? num.substr(2) : "";
            // Only denominators missing from the fraction table get here: 1/250 is built from the
            // ordinal of 250, while 1/100 is already known to fraction_core and takes the next
            // branch.
            if (row->singular == "sekund" && bottom.size() >= 2 && bottom.size() <= 4 && bottom[0] != '0' &&
                !fraction_core(num)) {
                if (const std::optional<std::string> o = numeric::ordinal(bottom)) {
                    return Scored{"en " + *o + "del sekund", 0.0};
                }
            }
            // A part of one unit takes its singular: ½ l is en halv liter, ½ år et halvt år.
            if (const std::optional<std::string> f = below_one(num) ? fraction_core(num) : std::nullopt) {
                return Scored{agreeing_part(*f, *row) + " " + row->singular, 0.0};
            }
            // A whole number and a part, apart or glued to a fraction character: 2 3/4 l is to
            // og tre fjerdedele liter, 1½ dl en og en halv deciliter, one and a part takes the
            // singular: 1½ spsk is en og en halv spiseskefuld; a unit written out stays as
            // written: 1 1/2 time is en og en halv time.
            const size_t blank = num.find(' ');
            // The split is the blank when there is one, otherwise the first character that is no
            // digit. "2 3/4" splits at 1 into "2" and "3/4" with the blank dropped; "1½" also
            // splits at 1, but there the character itself belongs to the part and is kept.
            const size_t split = blank == std::string_view::npos ? num.find_first_not_of("0123456789") : blank;
            const std::string_view part = split == std::string_view::npos ? num
                                          : split == blank                ? num.substr(split + 1)
                                                                          : num.substr(split);
            const std::optional<std::string> whole = split == std::string_view::npos || split == 0
                                                         ? std::nullopt
                                                         : numeric::number(num.substr(0, split), row->gender == "c");
            // The part must be below one, so "2 5/4 l" is not read as a mixed number.
            if (const std::optional<std::string> f = whole && below_one(part) ? fraction_core(part) : std::nullopt) {
                const bool written_out = row->symbol == row->singular || row->symbol == row->plural;
                const std::string & noun = num.substr(0, split) == "1" ? row->singular : row->plural;
                return Scored{*whole + " og " + agreeing_part(*f, *row) + " " + (written_out ? row->symbol : noun),
                              0.0};
            }
            // Another unit with the same last character may still fit: "5 km" tried as "m" leaves
            // "5 k", which none of the forms above accept, and the row for "km" then reads it.
            continue;
        }
        if (const std::optional<std::string> words = et(num)) {
            return Scored{*words + " " + row->plural, -0.01};
        }
        // The optional can be dereferenced because the block above handles every `num` that
        // number() rejects and always leaves this pass of the loop.
        return Scored{*numeric::number(num, true) + " " + row->plural, 0.0};
    }
    return std::nullopt;
}

}  // namespace

std::optional<Scored> measure_core(std::string_view text) {
    // An abbreviated unit may carry its point ("10,85 s.", "230 V."), also at a sentence end;
    // a sign such as % or ‰ has none, so its point stays the sentence's ("100 %.", "5 ‰.").
    const auto sign = [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0x80 || !std::isalpha(b);
    };
    // The size test guards the look at the character before the point. The point is removed first
    // and the strict matching is used, so "5 timer." is not taken as an abbreviation when the unit
    // is written out in the table.
    if (text.size() > 1 && text.back() == '.' && !sign(text[text.size() - 2])) {
        if (std::optional<Scored> reading = measure_of(text.substr(0, text.size() - 1), true)) {
            return reading;
        }
    }
    // Tried on the whole text, so a symbol that has a point of its own in the table can still
    // match.
    return measure_of(text, false);
}

std::optional<std::string> fraction_core(std::string_view text) {
    for (const Pair & row : FRACTION_CHARS) {
        if (row.key == text) {
            return std::string(row.words);
        }
    }
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view numerator = text.substr(0, slash);
    const std::string_view denominator = text.substr(slash + 1);
    if (!common::only_ascii_digits(numerator)) {
        return std::nullopt;
    }
    for (const Denominator & row : DENOMINATORS) {
        if (row.digits == denominator) {
            const std::optional<std::string> words = numeric::number(numerator, true);
            if (!words) {
                return std::nullopt;
            }
            // Any numerator is allowed, also one above the denominator: "5/4" is fem fjerdedele.
            // Callers that need a part smaller than one test it with below_one first.
            return *words + " " + std::string(numerator == "1" ? row.singular : row.plural);
        }
    }
    return std::nullopt;
}

std::optional<SpaceValue> simple_space_value(std::string_view text) {
    const size_t n = text.find(' ');
    // The first blank ends the digits, so a grouped number such as "10 000 km" fails the tests
    // below, which allow no further blank. The digit run is held to 1 to 15 characters.
    if (n == std::string_view::npos || n < 1 || n > 15) {
        return std::nullopt;
    }
    const std::string_view digits = text.substr(0, n);
    const std::string_view symbol = text.substr(n + 1);
    // "0" itself is accepted but "05" is not.
    if (!common::only_ascii_digits(digits) || (n > 1 && digits[0] == '0') || symbol.find(' ') != std::string_view::npos) {
        return std::nullopt;
    }
    // These weights repeat what `readings` gives without building any words: a base of 1.05 for
    // measures and money, less the 0.01 that `et` takes off for 100 to 1999. Changing either of
    // those figures means changing this line as well.
    const double weight = digits[0] == '1' && (n == 3 || n == 4) ? 1.04 : 1.05;
    const bool unit = unit_by_symbol().count(symbol) != 0;
    if (currency_by_symbol().count(symbol) != 0) {
        // A symbol found in both tables could be money or a measure, so no quick answer is given
        // for it.
        if (unit || digits == "0") {
            return std::nullopt;
        }
        return SpaceValue{weight, 5};
    }
    if (unit) {
        return SpaceValue{weight, 4};
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::da::quantities
