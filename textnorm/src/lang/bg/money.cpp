/*
 * Turns a written Bulgarian money expression into candidate readings, each a phrase with a cost.
 * simple() handles one amount with its currency: it narrows the table of currencies() through
 * symbol_index(), then lets read_amount() and decimal_cents() append phrases. primary() filters
 * those and shifts their costs down, so that classify() can wrap them in signs, per-unit suffixes
 * and ranges and add a cost for the wrapper. Candidates are collected and not chosen between, so
 * one phrase can appear more than once. The table and the indexes derived from it are built on
 * first use and then shared unchanged.
 */
#include "money.h"

#include "../common.h"
#include "measure.h"
#include "numeric.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace talvex_textnorm::lang::bg::money {

namespace {

// Mixes the spellings of the lev and of the stotinka, since is_lev() answers for both. lev_parts()
// keeps its own two lists to tell them apart, so a new spelling has to be added there too.
constexpr std::array<std::string_view, 9> LEV_UNITS = {"лв.", "лв",  "лева",    "лев",     "BGN",
                                                       "ст.", "ст",  "стотинки", "стотинка"};
// (suffix, words) of the per-unit suffixes.
constexpr std::array<std::pair<std::string_view, std::string_view>, 31> PER_UNIT = {{
    {"/h", "на час"},
    {"/мин.", "на минута"},
    {"/мин", "на минута"},
    {"/min", "на минута"},
    {"/ч", "на час"},
    {"/час", "на час"},
    {"/kg", "на килограм"},
    {"/кг", "на килограм"},
    {"/нощ", "на нощ"},
    {"/бр.", "на брой"},
    {"/бр", "на брой"},
    {"/л", "на литър"},
    {"/мес.", "на месец"},
    {"/месец", "на месец"},
    {"/м²", "на квадратен метър"},
    {"/кв.м", "на квадратен метър"},
    {"/м2", "на квадратен метър"},
    {"/м³", "на кубичен метър"},
    {"/м3", "на кубичен метър"},
    {"/т", "на тон"},
    {"/kWh", "на киловатчас"},
    {"/кВтч", "на киловатчас"},
    {"/кВт.ч", "на киловатчас"},
    {"/км", "на километър"},
    {"/km", "на километър"},
    {"/бутилка", "за бутилка"},
    {"/чаша", "за чаша"},
    {"/порция", "за порция"},
    {"/кутия", "за кутия"},
    {"/опаковка", "за опаковка"},
    {"/човек", "на човек"},
}};
// The empty entry stands for a missing word, so decimal_cents() can use the same list for the
// front and the back of an amount. With both ends empty, a bare "5,00" is read as well.
constexpr std::array<std::string_view, 4> EUR_WORDS = {"", "€", "EUR", "евро"};
constexpr std::array<std::string_view, 4> USD_WORDS = {"", "$", "USD", "щ.д."};

char32_t first_char(std::string_view text) {
    size_t i = 0;
    return text.empty() ? 0 : text::next_char(text, i);
}

// Drops one blank at most. A second blank stays in the result, and the exact unit comparison in
// lev_parts() then fails.
std::string_view skip_blank(std::string_view text) {
    return common::starts_with(text, " ") ? text.substr(1) : text;
}

// Currencies whose count of one is also read as "един" or "една" with the plural word, next to the
// singular form. Of the keys in is_known_key(), eur and jpy stay out.
bool is_one_key(std::string_view key) {
    return key == "lev" || key == "stot" || key == "usd" || key == "gbp" || key == "rub";
}

// The reading for a count of one with the plural word.
std::string one_variant(const Currency & c) {
    return std::string(c.gender == FEMININE ? "една " : "един ") + c.other;
}

// Amounts with these keys are worded by amount(), which uses the first table row of the key, so
// the spellings of one currency share their words. Rows with another key are worded from their own
// fields in read_amount().
bool is_known_key(std::string_view key) {
    return key == "lev" || key == "stot" || key == "eur" || key == "usd" || key == "gbp" || key == "rub" ||
           key == "jpy";
}

// An amount cut at the "," or "." followed by exactly two bytes (only the third byte from
// the end can be one): the whole part and the two-byte fraction.
// The whole part and the cents of an amount: two digits after its mark, or one, which is
// tenths ("1,5 €" is one euro and fifty cents).
std::optional<std::pair<std::string_view, std::string_view>> cent_split(std::string_view amt) {
    // Two digits are tried before one. "1,50" has its mark at 4 - 2 - 1 = 1 and gives "1" and
    // "50"; "1,5" is too short for the first round and gives "1" and "5" in the second.
    for (size_t digits : {2, 1}) {
        const size_t mark = amt.size() - digits - 1;
        // The length test has to come first: for a short amount the unsigned `mark` has wrapped
        // round, and it also guarantees a byte before the mark. The bytes after the mark are not
        // checked here; minor() does that.
        if (amt.size() >= digits + 2 && (amt[mark] == ',' || amt[mark] == '.') &&
            common::is_ascii_digit(static_cast<unsigned char>(amt[mark - 1]))) {
            return std::make_pair(amt.substr(0, mark), amt.substr(mark + 1));
        }
    }
    return std::nullopt;
}

// Appends the readings of one amount whose currency symbol is already cut off; an unreadable
// amount adds nothing. For "1,50" in dollars the comma keeps amount() from reading the whole text,
// so the phrases come from the cents part below: one dollar "и петдесет цента", and the same with
// the variant for one.
void read_amount(std::vector<Reading> & out, const Currency & c, std::string_view amt) {
    if (amt.empty()) {
        return;
    }
    std::optional<std::string> main;
    if (is_known_key(c.key)) {
        main = amount(amt, c.key);
    } else {
        // A neuter row goes straight to cardinal() and so does without the fallback of number() to
        // separated groups such as "2 000".
        const std::optional<std::string> count =
            c.gender == NEUTER ? graph_utils::cardinal(amt, NEUTER) : numeric::number(amt, c.gender);
        if (count) {
            main = *count + " " + (amt == "1" ? c.one : c.other);
        }
    }
    if (main) {
        out.push_back({*main, c.cost});
    }
    if (amt == "1" && is_one_key(c.key)) {
        out.push_back({one_variant(c), c.cost});
    }
    // A price with more decimals than cents, as per a unit: «0,2546 лв./kWh» нула цяло и две хиляди
    // петстотин четиридесет и шест десетохилядни лева на киловатчас.
    const size_t comma = amt.find(',');
    // The difference counts the comma itself, so more than 3 means at least three decimals.
    // "0,2546" gives 6 - 1 = 5 and passes; "1,50" gives 3 and is left to the cents below.
    if (comma != std::string_view::npos && amt.size() - comma > 3) {
        if (const std::optional<std::string> words = numeric::decimal(amt)) {
            out.push_back({*words + " " + c.other, c.cost});
        }
    }
    // From here on the amount is split into whole and minor units, which is done for these four
    // keys; stot, rub, jpy and the keys of other rows end here.
    if (c.key != "lev" && c.key != "eur" && c.key != "usd" && c.key != "gbp") {
        return;
    }
    if (const auto split = cent_split(amt)) {
        const std::string_view whole = split->first;
        const std::string_view fraction = split->second;
        const std::string variant = whole == "1" && c.key != "eur" ? one_variant(c) : "";
        const std::optional<std::string> whole_words = amount(whole, c.key);
        // Has to be handled before minor(), which returns nothing for zero: "5,00" is read as the
        // whole amount alone.
        if (fraction == "00") {
            if (whole_words) {
                out.push_back({*whole_words, c.cost});
            }
            if (!variant.empty()) {
                out.push_back({variant, c.cost});
            }
            return;
        }
        const std::optional<std::string> cents = minor(fraction, c.key);
        if (!cents) {
            return;
        }
        // "0,50 лв." is read as "петдесет стотинки" at 0.01 below the row's cost, and the full
        // form with "нула" follows at the unchanged cost.
        if (whole == "0") {
            out.push_back({*cents, c.cost - 0.01});
        }
        if (whole_words) {
            out.push_back({*whole_words + " и " + *cents, c.cost});
        }
        if (!variant.empty()) {
            out.push_back({variant + " и " + *cents, c.cost});
        }
    }
}

// Reads two special cases at fixed costs instead of the table's: no whole units ("€0,50" as
// "петдесет цента") and no cents ("5,00 €" as "пет евро"). Each pair of front and back words is
// tried. A sign that the empty front word leaves in place ends up in `whole`, which then neither
// equals "0" nor reads as a number.
void decimal_cents(std::vector<Reading> & out, std::string_view text, std::string_view key,
                   const std::array<std::string_view, 4> & words) {
    for (std::string_view prefix : words) {
        if (!common::starts_with(text, prefix)) {
            continue;
        }
        const std::string_view rest = skip_blank(text.substr(prefix.size()));
        for (std::string_view suffix : words) {
            // Equal sizes mean that the word is all there is and no amount is left; this also
            // covers an empty rest with the empty suffix.
            if (!common::ends_with(rest, suffix) || suffix.size() == rest.size()) {
                continue;
            }
            std::string_view amt = rest.substr(0, rest.size() - suffix.size());
            if (!suffix.empty() && common::ends_with(amt, " ")) {
                amt.remove_suffix(1);
            }
            if (amt.empty()) {
                continue;
            }
            if (const auto split = cent_split(amt)) {
                const std::string_view whole = split->first;
                const std::string_view fraction = split->second;
                // The costs 1.04 and 1.05 both lie within the limit of primary(), so these
                // readings can also take signs, per-unit suffixes and ranges.
                if (whole == "0") {
                    if (const std::optional<std::string> cents = minor(fraction, key)) {
                        out.push_back({*cents, 1.04});
                    }
                }
                if (fraction == "00") {
                    if (const std::optional<std::string> words_of = amount(whole, key)) {
                        out.push_back({*words_of, 1.05});
                    }
                }
            }
        }
    }
}

}  // namespace

const std::vector<Currency> & currencies() {
    // The table is filled once, on the first call, and lives until the program ends, so callers
    // may keep references into it.
    static const auto TABLE = [] {
        std::vector<Currency> out;
        for_each_row("bg-currencies.tsv", [&out](const std::vector<std::string_view> & f) {
            double cost = 0;
            // The column count is tested before f[4] is touched. A row with another count or an
            // unreadable cost is skipped without notice, so an entry's index counts the kept rows
            // and not the lines of the table.
            if (f.size() != 8 || std::from_chars(f[4].data(), f[4].data() + f[4].size(), cost).ec != std::errc()) {
                return;
            }
            // Whatever is neither "f" nor "n" counts as masculine.
            const Gender gender = f[5] == "f" ? FEMININE : f[5] == "n" ? NEUTER : MASCULINE;
            out.push_back({std::string(f[0]), f[1] == "y", f[2] == "y", std::string(f[3]), cost, gender,
                           std::string(f[6]), std::string(f[7])});
        });
        return out;
    }();
    return TABLE;
}

const SymbolIndex & symbol_index() {
    static const auto INDEX = [] {
        SymbolIndex out;
        const std::vector<Currency> & table = currencies();
        for (size_t i = 0; i < table.size(); ++i) {
            if (table[i].before) {
                // `i` has to stay below the 64 bits of Entries, as std::bitset::set throws
                // std::out_of_range beyond that. A longer table needs a wider bitset first.
                out.first[first_char(table[i].symbol)].set(i);
            }
            if (table[i].after) {
                out.last[measure::last_char(table[i].symbol)].set(i);
            }
        }
        return out;
    }();
    return INDEX;
}

const std::vector<char32_t> & end_chars() {
    static const auto CHARS = [] {
        std::vector<char32_t> out;
        for (const Currency & c : currencies()) {
            if (c.after) {
                out.push_back(measure::last_char(c.symbol));
            }
        }
        // This list is kept by hand beside the scale tables in classify(). A scale word added
        // there with a new last character has to be added here too, or is_end_char() denies that
        // character; the per-unit suffixes below are picked up from their table.
        for (std::string_view suffix : {"k", "K", "M", "млн", "млн.", "хил", "млрд", "трлн"}) {
            out.push_back(measure::last_char(suffix));
        }
        for (const auto & per : PER_UNIT) {
            out.push_back(measure::last_char(per.first));
        }
        // std::unique removes only neighbouring duplicates, and the binary search of is_end_char()
        // needs the order, so the sort comes first.
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }();
    return CHARS;
}

bool is_end_char(char32_t c) {
    const std::vector<char32_t> & chars = end_chars();
    return std::binary_search(chars.begin(), chars.end(), c);
}

// The words of the keys with their own unit words come from their first table entry.
std::optional<std::string> amount(std::string_view digits, std::string_view key) {
    if (!is_known_key(key)) {
        return std::nullopt;
    }
    for (const Currency & c : currencies()) {
        if (c.key != key) {
            continue;
        }
        // The euro is counted in the neuter whatever its row says, so 2 is "две" there, while a
        // masculine currency has "два". An unreadable count ends the search, since later rows of
        // the key are not tried.
        const std::optional<std::string> count = numeric::number(digits, key == "eur" ? NEUTER : c.gender);
        if (!count) {
            return std::nullopt;
        }
        // The singular word goes with the exact text "1" alone; "21" and "1 000" take the other
        // form.
        return *count + " " + (digits == "1" ? c.one : c.other);
    }
    return std::nullopt;
}

std::optional<std::string> minor(std::string_view d, std::string_view key) {
    if (d.empty() || d.size() > 2 || !common::all_ascii_digits(d)) {
        return std::nullopt;
    }
    // A single digit is tenths: "5" gives 50, "05" gives 5 and "50" gives 50. Zero has no reading,
    // so callers must handle "00" themselves.
    const unsigned c = unsigned((d[0] - '0') * 10 + (d.size() == 2 ? d[1] - '0' : 0));
    if (c == 0) {
        return std::nullopt;
    }
    const bool lev = key == "lev";
    const std::string words = *numeric::number(std::to_string(c), lev ? FEMININE : MASCULINE);
    if (lev) {
        return words + (c == 1 ? " стотинка" : " стотинки");
    }
    if (key == "gbp") {
        return words + (c == 1 ? " пенс" : " пенса");
    }
    return words + (c == 1 ? " цент" : " цента");
}

// Looks at the ending alone, so it is also true for a unit with no amount before it.
bool is_lev(std::string_view text) {
    return std::any_of(LEV_UNITS.begin(), LEV_UNITS.end(),
                       [text](std::string_view unit) { return common::ends_with(text, unit); });
}

// Accepts plain digits, an optional ",-" or ".-", one optional blank and a unit, with nothing else
// around them. "5,- лв." leaves " лв." after the mark, then "лв.", and returns "5" and "lev".
// "5,50 лв" and "2 000 лв" return nothing, as what follows their first digits is no unit.
std::optional<std::pair<std::string, std::string>> lev_parts(std::string_view text) {
    size_t n = 0;
    while (n < text.size() && common::is_ascii_digit(char32_t(text[n]))) {
        ++n;
    }
    const std::string_view digits = text.substr(0, n);
    // At most 12 digits and no leading zero, though "0" alone is accepted.
    if (n == 0 || n > 12 || (n > 1 && digits[0] == '0') || !graph_utils::cardinal(digits, NEUTER)) {
        return std::nullopt;
    }
    std::string_view rest = text.substr(n);
    // ",-" or ".-" marks a whole amount and is not said: "5,- лв.".
    if (common::starts_with(rest, ",-") || common::starts_with(rest, ".-")) {
        rest.remove_prefix(2);
    }
    const std::string_view unit = skip_blank(rest);
    static constexpr std::array<std::string_view, 5> LEV = {"BGN", "лв", "лв.", "лев", "лева"};
    static constexpr std::array<std::string_view, 4> STOT = {"ст", "ст.", "стотинки", "стотинка"};
    if (common::contains(LEV, unit)) {
        return std::make_pair(std::string(digits), std::string("lev"));
    }
    if (common::contains(STOT, unit)) {
        return std::make_pair(std::string(digits), std::string("stot"));
    }
    return std::nullopt;
}

// Gathers readings in table order. The index proposes rows by the first and last character of the
// text, and the full symbol is then compared, so a row sharing just one character with the text
// adds nothing.
std::vector<Reading> simple(std::string_view text) {
    std::vector<Reading> out;
    if (text.empty()) {
        return out;
    }
    const SymbolIndex & index = symbol_index();
    Entries entries;
    if (const auto f = index.first.find(first_char(text)); f != index.first.end()) {
        entries |= f->second;
    }
    if (const auto l = index.last.find(measure::last_char(text)); l != index.last.end()) {
        entries |= l->second;
    }
    const std::vector<Currency> & table = currencies();
    for (size_t i = 0; entries.any() && i < table.size(); ++i) {
        if (!entries.test(i)) {
            continue;
        }
        const Currency & c = table[i];
        // The two sides are tested separately, since a row can allow its symbol both before and
        // after the amount.
        if (c.before && common::starts_with(text, c.symbol)) {
            read_amount(out, c, skip_blank(text.substr(c.symbol.size())));
        }
        std::string_view before;
        if (c.after && measure::before_suffix(text, c.symbol, before)) {
            read_amount(out, c, before);
        }
    }
    // One pass over the bytes: find_first_of would search the two marks once per byte.
    if (std::any_of(text.begin(), text.end(), [](char c) { return c == ',' || c == '.'; })) {
        decimal_cents(out, text, "eur", EUR_WORDS);
        decimal_cents(out, text, "usd", USD_WORDS);
    }
    return out;
}

// Keeps the readings of simple() that cost at most 1.05 and subtracts 1.05, so the results cost
// zero or less. The caller adds the cost of its own construction: a reading of 1.05 becomes 0 here
// and 0.96 with a per-unit suffix. Dearer symbols therefore cannot appear inside a larger phrase.
std::vector<Reading> primary(std::string_view text) {
    std::vector<Reading> out;
    for (Reading & r : simple(text)) {
        if (r.cost <= 1.05) {
            out.push_back({std::move(r.text), r.cost - 1.05});
        }
    }
    std::string_view rest;
    // Only lev and stotinka amounts bring their own minus here, which lets a negative amount stand
    // inside a range or before a per-unit suffix.
    if (is_lev(text) && numeric::strip_minus(text, rest)) {
        for (Reading & r : simple(rest)) {
            if (r.cost <= 1.05) {
                out.push_back({"минус " + r.text, r.cost - 1.05});
            }
        }
    }

    return out;
}

// Collects the plain readings and then those of each larger construction, every block testing the
// whole text on its own. No block ends the search, so a text can gain readings from several of
// them.
std::vector<Reading> classify(std::string_view text) {
    std::vector<Reading> out = simple(text);
    std::string_view rest;
    if (numeric::strip_minus(text, rest)) {
        for (Reading & r : primary(rest)) {
            out.push_back({"минус " + r.text, r.cost + 1.0});
        }
    }
    // A credit on a statement: «+2 000 лв.» плюс две хиляди лева.
    if (common::starts_with(text, "+")) {
        for (Reading & r : primary(text.substr(1))) {
            out.push_back({"плюс " + r.text, r.cost + 1.0});
        }
    }
    // The words are joined to the reading without a blank, so an entry of SIGN_WORDS has to carry
    // its own trailing one.
    for (const auto & [sign, words] : numeric::SIGN_WORDS) {
        if (common::starts_with(text, sign)) {
            for (Reading & r : primary(numeric::after_sign(text, sign))) {
                out.push_back({std::string(words) + r.text, r.cost + 1.0});
            }
        }
    }
    // The dotted and undotted forms are separate entries because the suffix must reach the end of
    // the text: "5 лв./мин." ends in "/мин." and not in "/мин".
    for (const auto & per : PER_UNIT) {
        std::string_view body;
        if (measure::before_suffix(text, per.first, body)) {
            for (Reading & r : primary(body)) {
                out.push_back({r.text + " " + std::string(per.second), r.cost + 0.96});
            }
        }
    }
    // A scale word before a currency sign after the amount: "3 млрд. $" три милиарда долара.
    for (const auto & [sign, noun] : {std::pair<std::string_view, std::string_view>{"$", "долара"}, {"€", "евро"}}) {
        if (!common::ends_with(text, sign)) {
            continue;
        }
        std::string_view body = text.substr(0, text.size() - sign.size());
        if (common::ends_with(body, " ")) {
            body.remove_suffix(1);
        }
        static constexpr std::array<std::array<std::string_view, 3>, 6> SCALE_WORDS = {{
            {"трлн.", "трилион", "трилиона"},
            {"трлн", "трилион", "трилиона"},
            {"млрд.", "милиард", "милиарда"},
            {"млрд", "милиард", "милиарда"},
            {"млн.", "милион", "милиона"},
            {"млн", "милион", "милиона"},
        }};
        for (const auto & [written, one, many] : SCALE_WORDS) {
            if (!common::ends_with(body, written)) {
                continue;
            }
            std::string_view count = body.substr(0, body.size() - written.size());
            if (common::ends_with(count, " ")) {
                count.remove_suffix(1);
            }
            // One needs the singular noun, "един милион"; other counts take the plural form. A
            // comma sends the count to decimal(), so "2,5 млн. €" becomes "две цяло и пет милиона
            // евро", while a dot is still taken as a group separator.
            if (count == "1") {
                out.push_back({"един " + std::string(one) + " " + std::string(noun), 0.95});
            } else if (const std::optional<std::string> words =
                           count.find(',') == std::string_view::npos ? numeric::number(count, MASCULINE)
                                                                      : numeric::decimal(count)) {
                out.push_back({*words + " " + std::string(many) + " " + std::string(noun), 0.95});
            }
        }
    }
    const bool dollar = common::starts_with(text, "$");
    if (dollar || common::starts_with(text, "€")) {
        const std::string_view body = skip_blank(text.substr(dollar ? 1 : std::string_view("€").size()));
        const std::string_view currency = dollar ? "долара" : "евро";
        // The scale as written, its words after one and after other counts, and whether it is masculine.
        struct Scale {
            std::string_view written;
            std::string_view one;
            std::string_view many;
            bool masculine;
        };
        static constexpr std::array<Scale, 11> SCALES = {{
            {"k", "хиляда", "хиляди", false},
            {"K", "хиляда", "хиляди", false},
            {"хил.", "хиляда", "хиляди", false},
            {"хил", "хиляда", "хиляди", false},
            {"M", "един милион", "милиона", true},
            {"млн.", "един милион", "милиона", true},
            {"млн", "един милион", "милиона", true},
            {"млрд.", "един милиард", "милиарда", true},
            {"млрд", "един милиард", "милиарда", true},
            {"трлн.", "един трилион", "трилиона", true},
            {"трлн", "един трилион", "трилиона", true},
        }};
        for (const Scale & scale : SCALES) {
            if (!common::ends_with(body, scale.written)) {
                continue;
            }
            std::string_view count = body.substr(0, body.size() - scale.written.size());
            if (common::ends_with(count, " ")) {
                count.remove_suffix(1);
            }
            // "€3 млн." три милиона евро, "€1 млн." един милион евро, "$1k" хиляда долара, "€200 хил."
            // двеста хиляди евро.
            if (const std::optional<std::string> words =
                    numeric::number(count, scale.masculine ? MASCULINE : FEMININE)) {
                const std::string scaled =
                    count == "1" ? std::string(scale.one) : *words + " " + std::string(scale.many);
                out.push_back({scaled + " " + std::string(currency), 0.95});
            }
            // "цяло" is neuter: "€2,5 млн." две цяло и пет милиона евро.
            const size_t mark = count.find_first_of(",.");
            // Takes exactly one byte after the mark, so "2,5" is read here and "2,50" is not. One
            // digit cannot form a three-digit group either, so "2.5" is not mistaken for a grouped
            // count.
            if (mark != std::string_view::npos && count.size() - mark - 1 == 1) {
                const std::optional<std::string> whole = numeric::number(count.substr(0, mark), NEUTER);
                const std::optional<std::string> digit = numeric::number(count.substr(mark + 1), NEUTER);
                if (whole && digit) {
                    out.push_back(
                        {*whole + " цяло и " + *digit + " " + std::string(scale.many) + " " + std::string(currency),
                         0.95});
                }
            }
        }
    }
    // Each dash is tried as the middle of a range, with one blank dropped on either side of it.
    for (const auto & dash : numeric::dashes(text)) {
        std::string_view left = text.substr(0, dash.first);
        if (common::ends_with(left, " ")) {
            left.remove_suffix(1);
        }
        const std::string_view right = skip_blank(text.substr(dash.first + dash.second));
        // The currency is said once at the end: "$5-$10" is "пет до десет долара". This stands
        // before the test of `rights` because it reads both numbers itself.
        if (common::starts_with(left, "$") && common::starts_with(right, "$")) {
            const std::optional<std::string> a = numeric::number(left.substr(1), MASCULINE);
            const std::optional<std::string> b = numeric::number(right.substr(1), MASCULINE);
            if (a && b) {
                out.push_back({*a + " до " + *b + " долара", 0.98});
            }
        }
        const std::vector<Reading> rights = primary(right);
        // Every reading below pairs a left part with one of these.
        if (rights.empty()) {
            continue;
        }
        for (const Reading & l : primary(left)) {
            for (const Reading & r : rights) {
                out.push_back({l.text + " до " + r.text, l.cost + 0.98 + r.cost});
            }
        }
        if (is_lev(right)) {
            // A bare number on the left borrows the unit on the right: "5-10 лв." is "пет до десет
            // лева".
            if (const std::optional<std::string> a = numeric::number(left, MASCULINE)) {
                for (const Reading & r : rights) {
                    out.push_back({*a + " до " + r.text, r.cost + 0.98});
                }
            }
        }
        // A right side of digits and marks alone can have readings too, through the empty words of
        // decimal_cents(). In "3-5,00" the right side reads as "пет евро", which gives "три до пет
        // евро".
        const bool euro_or_plain =
            common::starts_with(right, "€") || common::ends_with(right, "€") || common::starts_with(right, "EUR") ||
            common::ends_with(right, "EUR") || common::starts_with(right, "евро") || common::ends_with(right, "евро") ||
            right.find_first_not_of("0123456789 ,.") == std::string_view::npos;
        if (euro_or_plain) {
            // A grouped count reads as a plain one: «45 000–55 000 €».
            if (const std::optional<std::string> a = numeric::number(left, NEUTER)) {
                for (const Reading & r : rights) {
                    out.push_back({*a + " до " + r.text, r.cost + 0.98});
                }
            }
        }
    }
    return out;
}

}  // namespace talvex_textnorm::lang::bg::money
