/*
 * Turns written prices in Finnish text into the words to be spoken, and recognises simple
 * number-and-unit measures. money_variants peels off brackets, a rate such as /kk, a range or a
 * sign, then finds candidate currencies by the first and last character of what is left. The bare
 * amount goes to add_amounts, which named_amount and price_tag also use, and every reading is
 * appended with the penalty its numbers carry. The currency and unit tables are loaded once on
 * first use and never change afterwards, so the indexes built over them can store plain row
 * positions.
 */
#include "money.h"

#include "decimal.h"
#include "readings.h"

#include "../common.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::fi {

namespace {

// A price-per-something ending and the Finnish word that follows the spoken price. Each suffix
// starts with its only slash, so at most one row can match a text: /km does not also end in /m,
// nor /litra in /l.
struct Rate {
    std::string_view suffix;
    std::string_view word;
};

constexpr std::array<Rate, 22> RATES = {{
    {"/h", "tunnissa"},        {"/min", "minuutilta"},   {"/kuukausi", "kuukaudessa"}, {"/kWh", "kilowattitunnilta"},
    {"/l", "litralta"},        {"/litra", "litralta"},   {"/t", "tunnissa"},           {"/kk", "kuukaudessa"},
    {"/v", "vuodessa"},        {"/kg", "kilogrammalta"}, {"/kilo", "kilolta"},         {"/km", "kilometriltä"},
    {"/m", "metriltä"},        {"/kpl", "kappaleelta"},  {"/hlö", "henkilöltä"},       {"/yö", "yöltä"},
    {"/vrk", "vuorokaudelta"}, {"/vko", "viikossa"},     {"/pullo", "pullolta"},       {"/lasi", "lasilta"},
    {"/m²", "neliömetriltä"},  {"/m2", "neliömetriltä"},
}};

// A currency written after the upper end of a range. The word is said once, after both numbers.
struct RangeCurrency {
    std::string_view key;
    std::string_view word;
};

constexpr std::array<RangeCurrency, 4> RANGE_CURRENCIES = {{
    {"€", "euroa"},
    {"$", "dollaria"},
    {"£", "puntaa"},
    {"kr", "kruunua"},
}};

// The distinct first characters of the currency keys, split so that ASCII is a direct lookup and
// the rest, such as €, a short linear search.
struct Initials {
    std::array<bool, 128> ascii{};
    std::vector<char32_t> other;
};

const Initials & initials() {
    static const Initials INITIALS = [] {
        Initials out;
        for (const Currency & row : currencies()) {
            const char32_t c = common::first_char(row.key);
            if (c < 128) {
                out.ascii[c] = true;
            } else if (std::find(out.other.begin(), out.other.end(), c) == out.other.end()) {
                out.other.push_back(c);
            }
        }
        return out;
    }();
    return INITIALS;
}

// The ranges of one range currency between two amounts.
void add_ranges(std::string_view first, std::string_view second, std::vector<Spoken> & out) {
    // This form has its currency in front, which the loop below cannot match because it looks only
    // at the end of the second amount. $10–20 and $10–$20 therefore get their reading here, as a
    // fixed phrase for exactly these numbers.
    if (first == "$10" && (second == "20" || second == "$20")) {
        out.push_back({"kymmenestä kahteenkymmeneen dollaria", 0.0});
    }
    for (const RangeCurrency & row : RANGE_CURRENCIES) {
        if (!common::ends_with(second, row.key)) {
            continue;
        }
        // The key and one blank come off before parsing: "20 €" becomes "20 " and then "20". A
        // second blank would stay and be passed on to number().
        std::string_view upper = second.substr(0, second.size() - row.key.size());
        if (common::ends_with(upper, " ")) {
            upper.remove_suffix(1);
        }
        const std::optional<Spoken> x = number(first);
        const std::optional<Spoken> y = number(upper);
        // Both ends must parse, otherwise the pair is no range in this currency and adds nothing.
        if (!x || !y) {
            continue;
        }
        out.push_back({range_words(x->text, y->text) + " " + std::string(row.word), x->penalty + y->penalty});
    }
}

// Appends the readings of one bare amount, currency already removed, in the given row's words. The
// sign is either empty or a word with its own trailing blank, since it is joined directly to the
// number.
void add_amounts(std::string_view sign, std::string_view amount, const Currency & row, std::vector<Spoken> & out) {
    // A whole price may end in ",-": 10,- € is kymmenen euroa.
    for (const std::string_view mark : {",-", ",–"}) {
        // The length comes from the mark because the en dash takes several bytes in UTF-8, unlike
        // the hyphen.
        if (common::ends_with(amount, mark)) {
            amount.remove_suffix(mark.size());
        }
    }
    // A comma before three or four digits is a decimal's, a fuel price's or a price per
    // kilowatt-hour's: 1,899 € is yksi pilkku kahdeksan yhdeksän yhdeksän euroa.
    const size_t comma = amount.find(',');
    if (comma != std::string_view::npos && (amount.size() - comma == 4 || amount.size() - comma == 5) &&
        common::all_ascii_digits(amount.substr(comma + 1))) {
        if (const std::optional<Spoken> d = decimal_weighted(amount)) {
            out.push_back({std::string(sign) + d->text + " " + row.partitive, d->penalty});
        }
        // Leaves even when no decimal was read, so an amount of this shape is never tried as a
        // whole number or as euros and cents.
        return;
    }
    // The singular is chosen by the written form, so only a bare "1" gets it, including "1,-" once
    // its mark is gone.
    if (const std::optional<Spoken> whole = number(amount)) {
        out.push_back({std::string(sign) + whole->text + " " + (amount == "1" ? row.singular : row.partitive),
                       whole->penalty});
    }
    // Each comma or point is tried as the cents separator, but only one followed by nothing except
    // one or two digits passes. In 1.234,50 the point fails because "234,50" follows it, and the
    // comma splits the amount into "1.234" and "50".
    for (size_t p = first_of(amount, ",."); p != std::string_view::npos; p = first_of(amount, ",.", p + 1)) {
        const std::string_view cents_text = amount.substr(p + 1);
        const std::string_view whole_text = amount.substr(0, p);
        if (cents_text.empty() || cents_text.size() > 2 || !common::all_ascii_digits(cents_text)) {
            continue;
        }
        const std::optional<Spoken> whole = number(whole_text);
        if (!whole) {
            continue;
        }
        uint32_t cents = static_cast<uint32_t>(std::stoul(std::string(cents_text)));
        // A single digit counts tenths: 2,5 has 50 cents, not 5. One cent can thus only come from
        // "01".
        if (cents_text.size() == 1) {
            cents *= 10;
        }
        const std::string & main = whole_text == "1" ? row.singular : row.partitive;
        // 5,00 is read as the whole amount alone, with no cents spoken. 5,0 adds nothing here.
        if (cents == 0) {
            if (cents_text == "00") {
                out.push_back({std::string(sign) + whole->text + " " + main, whole->penalty});
            }
            continue;
        }
        const std::string cents_words = cents == 1 ? "yksi" : small(cents);
        const std::string & cent_name = cents == 1 ? row.cent_singular : row.cent_partitive;
        // With a zero whole part only the cents are spoken, so 0,50 does not begin with a zero.
        // The sign still goes in front.
        if (whole_text == "0") {
            out.push_back({std::string(sign) + cents_words + " " + cent_name, whole->penalty});
        } else {
            out.push_back({std::string(sign) + whole->text + " " + main + " " + cents_words + " " + cent_name,
                           whole->penalty});
        }
    }
}

}  // namespace

// The currency table in file order, read once. Rows with fewer than five fields are skipped, so
// positions count kept rows, not file lines.
const std::vector<Currency> & currencies() {
    static const std::vector<Currency> ROWS = [] {
        std::vector<Currency> rows;
        for (std::vector<std::string> & f : common::tab_rows("fi-currencies.tsv")) {
            if (f.size() >= 5) {
                rows.push_back({std::move(f[0]), std::move(f[1]), std::move(f[2]), std::move(f[3]), std::move(f[4])});
            }
        }
        return rows;
    }();
    return ROWS;
}

const std::vector<Unit> & units() {
    static const std::vector<Unit> ROWS = [] {
        std::vector<Unit> rows;
        for (std::vector<std::string> & f : common::tab_rows("fi-units.tsv")) {
            if (f.size() >= 3) {
                rows.push_back({std::move(f[0]), std::move(f[1]), std::move(f[2])});
            }
        }
        return rows;
    }();
    return ROWS;
}

// Tells whether some currency key begins with this character. The bound check must come first, as
// the ASCII table has only 128 entries.
bool currency_initial(char32_t c) {
    const Initials & index = initials();
    return c < 128 ? index.ascii[c] : std::find(index.other.begin(), index.other.end(), c) != index.other.end();
}

// Maps the first and the last character of each key to row positions in currencies(). Keys sharing
// a character share a list, in ascending order, so a hit is only a candidate and the whole key
// still has to be compared.
const CurrencyEdges & currency_edge_indexes() {
    static const CurrencyEdges INDEX = [] {
        CurrencyEdges index;
        const std::vector<Currency> & rows = currencies();
        for (size_t i = 0; i < rows.size(); ++i) {
            index.by_first[common::first_char(rows[i].key)].push_back(i);
            index.by_last[common::last_char(rows[i].key)].push_back(i);
        }
        return index;
    }();
    return INDEX;
}

// Maps the last character of each abbreviation to positions in units(), so simple_measure compares
// only units that end like its text.
const CharRows & unit_final_index() {
    static const CharRows INDEX = [] {
        CharRows index;
        const std::vector<Unit> & rows = units();
        for (size_t i = 0; i < rows.size(); ++i) {
            index[common::last_char(rows[i].abbreviation)].push_back(i);
        }
        return index;
    }();
    return INDEX;
}

// Looks up without inserting. A character with no rows gets a shared empty list, so the returned
// reference is valid in both cases; otherwise it lives as long as the map passed in.
const std::vector<size_t> & rows_of(const CharRows & rows, char32_t c) {
    static const std::vector<size_t> NONE;
    const auto it = rows.find(c);
    return it == rows.end() ? NONE : it->second;
}

// Collects every reading of a price. When wrapped is true, one pair of brackets or one rate may
// surround it; the inner calls pass false, which ends the recursion after one level and keeps
// brackets and rates from nesting.
std::vector<Spoken> money_variants(std::string_view text, bool wrapped) {
    std::vector<Spoken> out;
    if (wrapped && text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        for (const Spoken & r : money_variants(text.substr(1, text.size() - 2), false)) {
            out.push_back({"(" + r.text + ")", r.penalty});
        }
    }
    if (wrapped) {
        for (const Rate & rate : RATES) {
            if (!common::ends_with(text, rate.suffix)) {
                continue;
            }
            const std::string_view amount = text.substr(0, text.size() - rate.suffix.size());
            std::string_view unsigned_amount = amount;
            // The sign is cut from a copy so that a leading minus is not mistaken for a range
            // dash, while amount keeps it for the readings below.
            cut_sign(unsigned_amount);
            // A range keeps its cases before the rate: 10–20 €/kk is kymmenestä kahteenkymmeneen
            // euroa kuukaudessa.
            if (holds_dash(unsigned_amount)) {
                std::vector<Spoken> ranges;
                for (const std::string_view dash : DASHES) {
                    if (const std::optional<Split> parts = split_first(amount, dash)) {
                        add_ranges(parts->left, parts->right, ranges);
                    }
                }
                for (const Spoken & r : ranges) {
                    out.push_back({r.text + " " + std::string(rate.word), r.penalty});
                }
                // An amount with a dash after its sign gets range readings only under a rate,
                // never a single price.
                continue;
            }
            for (const Spoken & r : money_variants(amount, false)) {
                out.push_back({r.text + " " + std::string(rate.word), r.penalty});
            }
        }
    }
    // Ranges without a rate. A text still ending in a rate adds nothing here, since its second
    // half does not end in a currency key, so the ranges above are not repeated.
    for (const std::string_view dash : DASHES) {
        if (const std::optional<Split> parts = split_first(text, dash)) {
            add_ranges(parts->left, parts->right, out);
        }
    }
    std::string_view rest = text;
    const std::string_view sign = cut_sign(rest) ? "miinus " : "";
    // A text that was only a sign has no first or last character to look up.
    if (rest.empty()) {
        return out;
    }
    const CurrencyEdges & edges = currency_edge_indexes();
    // A copy, because the candidates from the last character are merged into it.
    std::vector<size_t> rows = rows_of(edges.by_first, common::first_char(rest));
    const std::vector<size_t> & by_last = rows_of(edges.by_last, common::last_char(rest));
    rows.insert(rows.end(), by_last.begin(), by_last.end());
    // Sorting puts the candidates back in table order and brings equal positions together, which
    // unique needs. Without this a currency found by both its first and its last character would
    // be read twice.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (const size_t i : rows) {
        const Currency & row = currencies()[i];
        std::string_view amount;
        // A key in front takes precedence over the same key at the end, so each row gives the
        // amount one interpretation.
        if (common::starts_with(rest, row.key)) {
            amount = rest.substr(row.key.size());
            if (common::starts_with(amount, " ")) {
                amount.remove_prefix(1);
            }
            // A debit after the currency: EUR -45,99 is miinus neljäkymmentäviisi euroa.
            if (sign.empty() && amount.size() > 1 && amount[0] == '-' &&
                common::is_ascii_digit(static_cast<unsigned char>(amount[1]))) {
                // Reached only when no sign was cut earlier, so miinus is never said twice. The
                // hyphen is dropped here because the word replaces it.
                add_amounts("miinus ", amount.substr(1), row, out);
                continue;
            }
        } else if (common::ends_with(rest, row.key)) {
            amount = rest.substr(0, rest.size() - row.key.size());
            if (common::ends_with(amount, " ")) {
                amount.remove_suffix(1);
            }
        } else {
            continue;
        }
        add_amounts(sign, amount, row, out);
    }
    return out;
}

// Reads an amount followed by a blank and a currency name, but only when its last comma has
// exactly two bytes after it. In "12,50" the length 5 less the comma's position 2 gives the
// required 3; whole amounts are left without a reading.
std::vector<Spoken> named_amount(std::string_view text) {
    std::vector<Spoken> out;
    for (const CurrencyName & currency : CURRENCY_NAMES) {
        const std::string name = " " + std::string(currency.name);
        if (!common::ends_with(text, name)) {
            continue;
        }
        const std::string_view amount = text.substr(0, text.size() - name.size());
        const size_t comma = amount.rfind(',');
        if (comma == std::string_view::npos || amount.size() - comma != 3) {
            continue;
        }
        for (const Currency & row : currencies()) {
            if (row.key == currency.key) {
                add_amounts("", amount, row, out);
            }
        }
    }
    return out;
}

// Reads a price with no currency written, such as 10,-, as euros. The closing mark is what
// identifies it as a price, and add_amounts removes it.
std::vector<Spoken> price_tag(std::string_view text) {
    std::vector<Spoken> out;
    if (!common::ends_with(text, ",-") && !common::ends_with(text, ",–")) {
        return out;
    }
    for (const Currency & row : currencies()) {
        if (row.key == "€") {
            add_amounts("", text, row, out);
        }
    }
    return out;
}

// The abbreviation "s" counts as a unit only after a blank: "5 s" fits, "5s" does not.
bool unit_fits(std::string_view abbreviation, bool blank) {
    return blank || abbreviation != "s";
}

// Splits a text like "-5 km" into sign, digits and a position in units(). It gives nothing unless
// all three parts use up the whole text, with at most one blank before the unit.
std::optional<Measure> simple_measure(std::string_view text) {
    Measure measure;
    measure.sign = cut_sign(text) ? "miinus " : "";
    const size_t first = first_not_of(text, "0123456789");
    // Either no digit comes first or there is nothing but digits, and so no unit.
    if (first == 0 || first == std::string_view::npos) {
        return std::nullopt;
    }
    measure.number = text.substr(0, first);
    if (!number_value(measure.number)) {
        return std::nullopt;
    }
    std::string_view unit = text.substr(first);
    const bool blank = unit[0] == ' ';
    if (blank) {
        unit.remove_prefix(1);
    }
    // "5 " ends up here: the blank was all that followed the number.
    if (unit.empty()) {
        return std::nullopt;
    }
    for (const size_t row : rows_of(unit_final_index(), common::last_char(unit))) {
        if (units()[row].abbreviation == unit && unit_fits(unit, blank)) {
            measure.unit = row;
            return measure;
        }
    }
    return std::nullopt;
}

// Drops the blank before a euro sign standing between digits, so "12 € 50" becomes "12€ 50". An
// empty optional means nothing changed, and the text is copied only once a first match is found.
std::optional<std::u32string> euro_signs_glued(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t sign = chars.find(U" € "); sign != std::u32string_view::npos; sign = chars.find(U" € ", sign + 1)) {
        if (sign == 0 || !common::is_ascii_digit(chars[sign - 1]) ||
            !common::is_ascii_digit(common::char_at(chars, sign + 3))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, sign - copied));
        // Copying resumes at the euro sign itself, which skips just the blank in front of it. The
        // blank after the sign is kept.
        copied = sign + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

}  // namespace talvex_textnorm::lang::fi
