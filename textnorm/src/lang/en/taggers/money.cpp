/*
 * Reads money amounts, with the currency before the number or, for three signs, after it, and
 * ranges of two amounts. spans() finds amounts in six numbered branches, money_spans() adds
 * per-unit endings, and Money::candidates() keeps the readings whose end passes keep_end. Each
 * reading has a MoneyR record of positions and row numbers from which write_into() makes the text,
 * so the code that fills a record and the code that writes it must agree. While LAZY is set
 * candidates carry no text, and materialize() supplies it later. MoneyRange builds on
 * money_spans() for both of its amounts.
 */
#include "money.h"

#include "../../common.h"
#include "../lazy.h"
#include "../scan.h"
#include "../nbsp.h"
#include "../tables.h"
#include "cardinal.h"
#include "decimal.h"

namespace talvex_textnorm::lang::en::taggers::money {

namespace {

// Added once to each candidate, also to a range made of two amounts.
constexpr int64_t WEIGHT = 1100000;
// Makes a reading with minor units 100 lighter than the sum of its parts.
constexpr int64_t MINOR_BONUS = -100;

// The first row of the lowest weight with exactly this key.
const text::Row * lowest(const text::Table & table, std::string_view key) {
    const text::Row * best = nullptr;
    for (const text::Row & row : table.exact(key)) {
        // The strict comparison keeps the earlier of two rows with equal weight.
        if (best == nullptr || row.weight < best->weight) {
            best = &row;
        }
    }
    return best;
}

void row_field(std::string & out, std::string_view name, const text::Row * row) {
    common::field(out, name, row ? nbsp_for_blanks(row->value) : std::string());
}

std::string_view currency_key(const MoneyR & r) {
    return MAJ().rows[r.currency_row].key;
}

// The words and weight of an integer amount: "one" with the singular, else the cardinal
// words with the plural.
struct Amount {
    bool        one;
    std::string words;
    int64_t     weight;
};

// The key must be in both tables, since the two rows are used without a null test. MAJ_P is built
// from the rows of MAJ, so a key taken from MAJ is in both. "1" weighs only its currency row;
// other amounts add the weight of the number.
std::optional<Amount> amount(std::string_view digits, std::string_view key) {
    const text::Row * singular = lowest(MAJ(), key);
    const text::Row * plural = lowest(MAJ_P(), key);
    if (digits == "1") {
        return Amount{true, "one", singular->weight};
    }
    std::optional<std::pair<std::string, int64_t>> reading = cardinal::graph_with_and_best(digits);
    if (!reading) {
        return std::nullopt;
    }
    return Amount{false, std::move(reading->first), reading->second + plural->weight};
}

// Reads the digits of chars[from, to) again, as the record stores no words. With the number first,
// a blank is left at the end for the minor fields that follow; with the currency first there is
// none.
void major_fields(std::string & out, std::u32string_view chars, size_t from, size_t to, std::string_view key,
                  bool currency_first) {
    const std::optional<Amount> a = amount(slice(chars, from, to), key);
    const text::Row * name = a && a->one ? lowest(MAJ(), key) : lowest(MAJ_P(), key);
    const std::string words = a ? a->words : std::string();
    if (currency_first) {
        row_field(out, "currency_maj", name);
        out.push_back(' ');
        common::field(out, "integer_part", words);
    } else {
        common::field(out, "integer_part", words);
        out.push_back(' ');
        row_field(out, "currency_maj", name);
        out.push_back(' ');
    }
}

// The minor unit row and words of fraction digits, or nothing.
struct Minor {
    std::string       words;
    const text::Row * name;
};

std::optional<Minor> minor(std::string_view digits, std::string_view key) {
    const std::optional<std::string> c = two_digits(digits);
    if (!c) {
        return std::nullopt;
    }
    // two_digits() gives "1" for "01" but "10" for "1", so only one hundredth gets the singular:
    // "$2.01", not "$2.1".
    if (*c == "1") {
        const text::Row * name = lowest(MIN_SINGULAR(), key);
        return name ? std::optional<Minor>(Minor{"one", name}) : std::nullopt;
    }
    const std::optional<std::string> words = cardinal::hundred_component(*c);
    const text::Row * name = lowest(MIN_PLURAL(), key);
    if (!words || name == nullptr) {
        return std::nullopt;
    }
    return Minor{*words, name};
}

struct Finder {
    std::u32string_view          chars;
    graph_utils::Outs<MoneyR> &  out;

    void add(size_t end, int64_t weight, const MoneyR & r) const {
        std::string body;
        if (!lazy::LAZY) {
            write_into(body, chars, r);
        }
        out.add_r(end, weight, std::move(body), r);
    }

    // The minor-unit step for every run of digits from `from`.
    void minors(size_t from, std::string_view key, int64_t base, MoneyR r) const {
        // For the digits "50" both "5" and "50" are tried, and both come to 50 hundredths. The
        // shorter one ends inside the number and is left for the caller's end test to drop. `r` is
        // a copy, so the caller's record does not change.
        for (size_t k = from + 1; digit_at(chars, k - 1); ++k) {
            if (const std::optional<Minor> m = minor(slice(chars, from, k), key)) {
                r.first_start = static_cast<uint32_t>(from);
                r.first_end = static_cast<uint32_t>(k);
                add(k, base + m->name->weight + MINOR_BONUS, r);
            }
        }
    }
};

// The signs that their countries write after the amount ("100 ₴", "500 ₽", "50 ₺"): a whole
// amount, its thousands grouped by commas or not, and one blank if any before the sign.
void after_amount(std::u32string_view chars, size_t start, const Finder & finder) {
    // Starts only at the head of a number; otherwise the "500" of "1,500 ₽" would be read as an
    // amount of its own.
    if (!digit_at(chars, start) ||
        (start > 0 && (digit_at(chars, start - 1) || text::among(U".,", chars[start - 1])))) {
        return;
    }
    size_t end = start;
    while (digit_at(chars, end) || (chars[end] == U',' && digit_at(chars, end + 1))) {
        ++end;
    }
    const size_t sign = end < chars.size() && chars[end] == U' ' ? end + 1 : end;
    if (sign >= chars.size() || !text::among(U"₴₽₺", chars[sign])) {
        return;
    }
    for (const text::PrefixMatch & match : MAJ().prefix_matches(chars, sign)) {
        // Only a key that is the sign alone counts; a longer key that begins with the sign is
        // passed over.
        const std::optional<Amount> a =
            match.end == sign + 1 ? amount(slice(chars, start, end), match.row->key) : std::nullopt;
        if (a) {
            MoneyR r;
            // The same kind of record as for a sign before the number, so the text puts the
            // currency first here too.
            r.kind = WHOLE;
            r.currency_row = static_cast<uint16_t>(match.row - MAJ().rows.data());
            r.first_start = static_cast<uint32_t>(start);
            r.first_end = static_cast<uint32_t>(end);
            finder.add(sign + 1, a->weight, r);
        }
    }
}

bool ends_after_letter(std::u32string_view chars, size_t end) {
    return end > 0 && end <= chars.size() && is_ascii_letter(chars[end - 1]);
}

}  // namespace

const text::Table & MAJ() {
    return table("en-money-maj.tsv");
}

// The rows of MAJ with the same keys and weights; only the names are put in the plural.
const text::Table & MAJ_P() {
    static const text::Table t = [] {
        std::vector<text::Row> rows = MAJ().rows;
        for (text::Row & row : rows) {
            row.value = graph_utils::plural(row.value);
        }
        return text::Table::from_rows(std::move(rows));
    }();
    return t;
}

const text::Table & MIN_PLURAL() {
    return table("en-money-min-plural.tsv");
}

const text::Table & MIN_SINGULAR() {
    return table("en-money-min-singular.tsv");
}

const text::Table & PER_UNITS() {
    return table("en-money-per-units.tsv");
}

// Turns fraction digits into a count of hundredths without a leading zero: "5", "50" and "500"
// give "50", "05" gives "5", while "00" and "125" give nothing. Trailing zeros are cut first, so
// only significant digits count towards the limit of two.
std::optional<std::string> two_digits(std::string_view digits) {
    while (!digits.empty() && digits.back() == '0') {
        digits.remove_suffix(1);
    }
    if (digits.empty() || digits.size() > 2) {
        return std::nullopt;
    }
    if (digits.size() == 1) {
        return std::string(digits) + "0";
    }
    return digits[0] == '0' ? std::string(digits.substr(1)) : std::string(digits);
}

// With BRANCH at 0 all branches run, otherwise only the one with that number. out.branch marks
// each reading with its branch, so that a later rerun can repeat just that one. Branch 6 starts at
// a digit, the others at a currency key.
void spans(std::u32string_view chars, size_t start, graph_utils::Outs<MoneyR> & out) {
    const Finder finder{chars, out};
    if (lazy::BRANCH == 0 || lazy::BRANCH == 6) {
        out.branch = 6;
        after_amount(chars, start, finder);
    }
    for (const text::PrefixMatch & match : MAJ().prefix_matches(chars, start)) {
        const std::string & key = match.row->key;
        const text::Row * singular = lowest(MAJ(), key);
        const text::Row * plural = lowest(MAJ_P(), key);
        // A key with several rows matches once for each of them. Only its first row goes on, or
        // the same amounts would be added again.
        if (singular == nullptr || plural == nullptr || &*MAJ().exact(key).begin() != match.row) {
            continue;
        }
        const size_t p = match.end;
        MoneyR base;
        base.currency_row = static_cast<uint16_t>(match.row - MAJ().rows.data());
        size_t e = p;
        while (e < chars.size() && (is_ascii_digit(chars[e]) || chars[e] == U',')) {
            ++e;
        }
        // The ends after each digit, none after a comma: "1,000" gives "1", "1,0", "1,00" and
        // "1,000". Whether such a piece is a number is left to the number reader.
        std::vector<size_t> prefix_ends;
        for (size_t j = p + 1; j <= e; ++j) {
            if (is_ascii_digit(chars[j - 1])) {
                prefix_ends.push_back(j);
            }
        }
        const auto runs = [&](uint8_t branch) {
            out.branch = branch;
            return lazy::BRANCH == 0 || lazy::BRANCH == branch;
        };
        const auto point_at = [&](size_t j) { return j < chars.size() && chars[j] == U'.'; };

        if (runs(1)) {
            for (size_t j : prefix_ends) {
                const std::optional<Amount> a = amount(slice(chars, p, j), key);
                if (!a) {
                    continue;
                }
                MoneyR r = base;
                r.kind = WHOLE;
                r.first_start = static_cast<uint32_t>(p);
                r.first_end = static_cast<uint32_t>(j);
                finder.add(j, a->weight, r);
                if (point_at(j)) {
                    // Zeros after the point add no minor units: "$5.00" keeps the record of "$5"
                    // and only the end moves, one reading for each zero.
                    for (size_t z = j + 1; z < chars.size() && chars[z] == U'0'; ++z) {
                        finder.add(z + 1, a->weight, r);
                    }
                }
            }
        }

        if (runs(2)) {
            graph_utils::Outs<decimal::DecR> decimals;
            // Takes decimal readings that end in a letter, as "$2.5 million" does. Amounts that
            // end in a digit belong to the other branches.
            decimal::wo_negative(chars, p, true, ends_after_letter, decimals);
            for (const auto & d : decimals.entries) {
                if (d.end > p && ends_after_letter(chars, d.end)) {
                    MoneyR r = base;
                    r.kind = QUANTITY;
                    r.decimal = d.record;
                    finder.add(d.end, d.weight + plural->weight, r);
                }
            }
        }

        if (runs(3)) {
            std::vector<size_t> integer_ends = prefix_ends;
            // Adds the place right after the currency, for an amount with no digits before the
            // point: "$.125".
            integer_ends.push_back(p);
            for (size_t j : integer_ends) {
                if (!point_at(j)) {
                    continue;
                }
                int64_t integer_weight = 0;
                if (j > p) {
                    const auto reading = cardinal::graph_with_and_best(slice(chars, p, j));
                    if (!reading) {
                        continue;
                    }
                    integer_weight = reading->second;
                }
                // The place of the last digit after the point that is not 0. "3.125" reaches 3 and
                // "3.1250" stays at 3, so both are read digit by digit. "3.50" stays at 1 and is
                // left to the branches for minor units.
                size_t significant = 0;
                for (size_t k = j + 1; digit_at(chars, k); ++k) {
                    if (chars[k] != U'0') {
                        significant = k - j;
                    }
                    if (significant < 3) {
                        continue;
                    }
                    MoneyR r = base;
                    r.kind = FRACTION_DIGITS;
                    r.first_start = static_cast<uint32_t>(p);
                    r.first_end = static_cast<uint32_t>(j);
                    r.second_start = static_cast<uint32_t>(j + 1);
                    r.second_end = static_cast<uint32_t>(k + 1);
                    finder.add(k + 1, integer_weight + plural->weight, r);
                }
            }
        }

        if (runs(4)) {
            for (size_t j : prefix_ends) {
                if (!point_at(j)) {
                    continue;
                }
                const std::string integer = slice(chars, p, j);
                // A lone 0 is left to branch 5, which reads "$0.50" as minor units only. A number
                // grouped by commas may not begin with 0.
                if (integer == "0" || (integer.find(',') != std::string::npos && integer[0] == '0')) {
                    continue;
                }
                const std::optional<Amount> a = amount(integer, key);
                if (!a) {
                    continue;
                }
                MoneyR r = base;
                r.kind = MINOR;
                r.major = true;
                // In a MINOR record the second span holds the digits before the point, and
                // minors() puts those after it in the first span. write_into() relies on this
                // order.
                r.second_start = static_cast<uint32_t>(p);
                r.second_end = static_cast<uint32_t>(j);
                finder.minors(j + 1, key, a->weight, r);
            }
        }

        if (runs(5)) {
            MoneyR r = base;
            r.kind = MINOR;
            // Reads minor units alone, "$.50" here and "$0.50" below. No major amount adds to the
            // weight, so the base is 0.
            if (point_at(p)) {
                finder.minors(p + 1, key, 0, r);
            }
            if (p < chars.size() && chars[p] == U'0' && point_at(p + 1)) {
                finder.minors(p + 2, key, 0, r);
            }
        }
    }
}

// Passes each reading of spans() on, then adds one more for each per-unit ending that starts right
// at its end, with the two weights summed. The branch is copied as well, since Money::candidates()
// stores it for a rerun.
void money_spans(std::u32string_view chars, size_t start, graph_utils::Outs<MoneyR> & out) {
    graph_utils::Outs<MoneyR> local;
    spans(chars, start, local);
    for (const auto & entry : local.entries) {
        out.branch = entry.branch;
        out.add_r(entry.end, entry.weight, entry.text, entry.record);
        if (entry.end >= chars.size()) {
            continue;
        }
        for (const text::PrefixMatch & m : PER_UNITS().prefix_matches(chars, entry.end)) {
            MoneyR r = entry.record;
            r.has_per_unit = 1;
            r.per_unit_row = static_cast<uint16_t>(m.row - PER_UNITS().rows.data());
            std::string body;
            if (!lazy::LAZY) {
                // This has to be the text that write_into() gives for a record with has_per_unit
                // set, as either one may supply the final text.
                body = entry.text + " ";
                common::field(body, "morphosyntactic_features", m.row->value);
            }
            out.add_r(m.end, entry.weight + m.row->weight, std::move(body), r);
        }
    }
}

namespace {

// The country that cents alone name, "Hong Kong" of "HK$0.50": the words before "dollar" in the
// currency's name, none for the US dollar.
std::string cents_country(std::string_view key) {
    constexpr std::string_view DOLLAR = " dollar";
    const text::Row * major = lowest(MAJ(), key);
    const std::string_view name = major ? std::string_view(major->value) : std::string_view();
    if (name.size() <= DOLLAR.size() || name.substr(name.size() - DOLLAR.size()) != DOLLAR || name == "US dollar") {
        return "";
    }
    // The blank at the end lets the minor unit's name follow directly: "Hong Kong " and then the
    // name.
    return std::string(name.substr(0, name.size() - DOLLAR.size())) + " ";
}

}  // namespace

// `chars` must be the text that the record's positions were taken from. A number or name that
// cannot be found again leaves its field empty.
void write_into(std::string & out, std::u32string_view chars, const MoneyR & r) {
    const std::string_view key = currency_key(r);
    switch (r.kind) {
    case WHOLE:
        major_fields(out, chars, r.first_start, r.first_end, key, true);
        break;
    case QUANTITY:
        row_field(out, "currency_maj", lowest(MAJ_P(), key));
        out.push_back(' ');
        decimal::write_into(out, chars, r.decimal);
        break;
    case FRACTION_DIGITS: {
        row_field(out, "currency_maj", lowest(MAJ_P(), key));
        out.push_back(' ');
        // "$.125" has an empty first span, and integer_part is then left out.
        if (r.first_end > r.first_start) {
            const auto reading = cardinal::graph_with_and_best(slice(chars, r.first_start, r.first_end));
            common::field(out, "integer_part", reading ? reading->first : std::string());
            out.push_back(' ');
        }
        out.push_back(' ');
        const auto digits = cardinal::single_digits(slice(chars, r.second_start, r.second_end));
        common::field(out, "fractional_part", digits ? *digits : std::string());
        break;
    }
    default: {
        // The fields follow the order of speech: number, currency, minor number, minor unit. The
        // country goes with the minor unit only when there is no major part, whose currency name
        // would already tell it.
        if (r.major) {
            major_fields(out, chars, r.second_start, r.second_end, key, false);
        }
        const std::optional<Minor> m = minor(slice(chars, r.first_start, r.first_end), key);
        common::field(out, "fractional_part", m ? m->words : std::string());
        out.append("  ");
        const std::string country = r.major ? "" : cents_country(key);
        common::field(out, "currency_min", m ? nbsp_for_blanks(country + m->name->value) : std::string());
        out.append(" preserve_order: true");
    }
    }
    if (r.has_per_unit) {
        out.push_back(' ');
        common::field(out, "morphosyntactic_features", PER_UNITS().rows[r.per_unit_row].value);
    }
}

void Money::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    graph_utils::Outs<MoneyR> readings;
    money_spans(chars, start, readings);
    for (const auto & entry : readings.entries) {
        // spans() also adds beginnings of a number, such as "$1" in "$15"; they are dropped here.
        if (!lazy::keep_end(chars, entry.end)) {
            continue;
        }
        const int64_t weight = entry.weight + WEIGHT;
        lazy::record(lazy::MONEY, start, entry.end, weight, entry.branch, entry.record);
        out.push_back({lazy::LAZY ? std::string() : "money { " + entry.text + " }", entry.end, weight, 0});
    }
}

void Money::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    // Start, end and weight find the stashed record, and the text is written from it without a new
    // search. Otherwise the reading is searched again, in the stored branch if there is one, else
    // in all of them.
    const std::optional<lazy::Stashed> entry = lazy::stashed(lazy::MONEY, start, candidate.end, candidate.weight);
    if (entry && std::holds_alternative<MoneyR>(entry->payload)) {
        const lazy::Restore guard(false, lazy::NO_TARGET, 0);
        std::string text = "money { ";
        write_into(text, chars, std::get<MoneyR>(entry->payload));
        candidate.text = text + " }";
        return;
    }
    lazy::rerun(*this, entry ? entry->branch : 0, chars, start, candidate);
}

// Reads "$5-$10" and "$5-10". Two quick tests come first, as money_spans() is much more work: a
// currency at `start`, and before the next blank a hyphen with a currency or a digit right after
// it.
void MoneyRange::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    if (MAJ().prefix_matches(chars, start).empty()) {
        return;
    }
    bool hyphen = false;
    for (size_t i = start; i + 1 < chars.size() && !text::is_lattice_space(chars[i]) && !hyphen; ++i) {
        hyphen = chars[i] == U'-' && (!MAJ().prefix_matches(chars, i + 1).empty() || digit_at(chars, i + 1));
    }
    if (!hyphen) {
        return;
    }
    // "$5-10": the second amount takes the first one's currency.
    size_t currency_end = start;
    // The longest key is taken, so that the second amount gets the whole currency and not just the
    // start of it.
    for (const text::PrefixMatch & m : MAJ().prefix_matches(chars, start)) {
        currency_end = std::max(currency_end, m.end);
    }
    graph_utils::Outs<MoneyR> left;
    money_spans(chars, start, left);
    const auto add = [&](const std::string & a, int64_t a_weight, const std::string & b, int64_t b_weight, size_t end) {
        std::string text;
        if (!lazy::LAZY) {
            // The text closes the first amount's token and opens two more, so one candidate stands
            // for three tokens. The closing brace of the last token is left to the code that wraps
            // the candidate.
            text = "money { " + a + " } } tokens { name: \"to\" } tokens { money { " + b + " }";
        }
        out.push_back({std::move(text), end, a_weight + b_weight + WEIGHT, 0});
    };
    for (const auto & a : left.entries) {
        if (a.end >= chars.size() || chars[a.end] != U'-') {
            continue;
        }
        graph_utils::Outs<MoneyR> right;
        money_spans(chars, a.end + 1, right);
        // The second amount has its own currency here, so each of its readings is paired with this
        // first one.
        for (const auto & b : right.entries) {
            add(a.text, a.weight, b.text, b.weight, b.end);
        }
        if (!digit_at(chars, a.end + 1)) {
            continue;
        }
        size_t amount_end = a.end + 1;
        // A comma or point counts only before a digit, so the period after "$5-10." stays outside
        // the amount.
        while (amount_end < chars.size() && (is_ascii_digit(chars[amount_end]) ||
                                             ((chars[amount_end] == U',' || chars[amount_end] == U'.') &&
                                              digit_at(chars, amount_end + 1)))) {
            ++amount_end;
        }
        const size_t digits_end = amount_end;
        while (amount_end < chars.size() && is_ascii_letter(chars[amount_end])) {
            ++amount_end;  // a scale word's letters, which the first amount shares: "$5-10m"
        }
        // Or a scale word after a blank: "$5-10 million".
        for (std::u32string_view word : {U" thousand", U" million", U" billion", U" trillion"}) {
            // Tried only when no letter touches the digits. A letter after the word rules it out,
            // so "million" is not taken from "millions".
            if (amount_end == digits_end && chars.compare(digits_end, word.size(), word) == 0 &&
                !(digits_end + word.size() < chars.size() && is_ascii_letter(chars[digits_end + word.size()]))) {
                amount_end = digits_end + word.size();
            }
        }
        if (!lazy::keep_end(chars, amount_end)) {
            continue;
        }
        const std::u32string_view scale = chars.substr(digits_end, amount_end - digits_end);
        // Reads a text put together here and passes on only the readings that cover all of it.
        // Their positions refer to that text and not to `chars`, so the callers use the words and
        // weight but give amount_end as the end.
        const auto whole = [&](std::u32string text, const auto & use) {
            graph_utils::Outs<MoneyR> readings;
            money_spans(text, 0, readings);
            for (const auto & r : readings.entries) {
                if (r.end == text.size()) {
                    use(r);
                }
            }
        };
        // For "$5-10 million" this becomes "$10 million".
        std::u32string second(chars.substr(start, currency_end - start));
        second.append(chars.substr(a.end + 1, amount_end - a.end - 1));
        whole(second, [&](const auto & b) {
            if (scale.empty()) {
                add(a.text, a.weight, b.text, b.weight, amount_end);
                return;
            }
            // The first amount is read again with the scale, "$5 million", since `a` alone would
            // mean five dollars.
            whole(std::u32string(chars.substr(start, a.end - start)) + std::u32string(scale),
                  [&](const auto & first) { add(first.text, first.weight, b.text, b.weight, amount_end); });
        });
    }
}

void MoneyRange::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    // Ranges are not stashed by candidates(), so their text comes from a rerun of all branches.
    lazy::rerun(*this, 0, chars, start, candidate);
}

}  // namespace talvex_textnorm::lang::en::taggers::money
