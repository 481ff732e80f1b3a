#include "money.h"

#include "cardinal.h"
#include "decimal.h"
#include "measure.h"

#include "../nbsp.h"

#include "../../common.h"

#include "../../../fatal.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>

namespace talvex_textnorm::lang::de::taggers::money {

namespace {

using cardinal::digit_end;
using cardinal::is_digit;

text::Table build_majors() {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::set<std::string> seen;
    for (const text::Row & row : common::embedded_table("de_currency.tsv").rows) {
        if (seen.insert(row.key).second) {
            pairs.emplace_back(row.key, common::nbsp_for_blanks(row.value));
        }
    }
    return text::Table::from_pairs(pairs);
}

const std::vector<char32_t> & first_chars() {
    static const std::vector<char32_t> FIRST = [] {
        std::vector<char32_t> out;
        for (const text::Row & row : majors().rows) {
            out.push_back(text::decode_utf8(row.key).at(0));
        }
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }();
    return FIRST;
}

const text::Table & minor_plural() {
    static const text::Table MIN_PLURAL = common::embedded_table("de_currency_minor_plural.tsv");
    return MIN_PLURAL;
}

const text::Table & minor_singular() {
    static const text::Table MIN_SINGULAR = common::embedded_table("de_currency_minor_singular.tsv");
    return MIN_SINGULAR;
}

// The last word of a feminine currency and its singular: one of it is "eine rupie".
constexpr std::pair<std::string_view, std::string_view> FEMININE[] = {
    {"lira", "lira"},
    {"hrywnja", "hrywnja"},
    {"rupien", "rupie"},
};

std::string int_words(std::u32string_view digits) {
    if (digits == U"1") {
        return "ein";
    }
    std::string out;
    if (!cardinal::write_graph(digits, out)) {
        fatal("money integer");
    }
    return out;
}

// The cents of a fraction: trailing zeros dropped, one digit a meaning a0.
struct Pair {
    char32_t a;
    char32_t b;
};

std::optional<Pair> fraction_pair(std::u32string_view f) {
    while (!f.empty() && f.back() == '0') {
        f.remove_suffix(1);
    }
    if (f.size() == 1) {
        return Pair{f[0], '0'};
    }
    if (f.size() == 2) {
        return Pair{f[0], f[1]};
    }
    return std::nullopt;
}

// write_h3 of the pair, of b alone when a is 0.
std::string pair_words(const Pair & pair, const char * failure) {
    const std::u32string digits = pair.a == '0' ? std::u32string(1, pair.b) : std::u32string{pair.a, pair.b};
    std::string out;
    if (!cardinal::write_h3(digits, out)) {
        fatal(failure);
    }
    return out;
}

std::string fractional_words(const Pair & pair) {
    return pair.a == '0' && pair.b == '1' ? std::string("ein") : pair_words(pair, "money fraction");
}

std::optional<int64_t> integer_cost(std::u32string_view digits) {
    return digits.size() == 1 ? std::optional<int64_t>(0) : cardinal::graph_cost(digits);
}

// One currency key matched before the amount at chars[p..q).
struct Amount {
    std::u32string_view    chars;
    std::string_view       key;
    std::string_view       major;
    size_t                 p;
    size_t                 q;
    std::optional<int64_t> whole;  // the cost of the whole integer run, when accepted
    std::u32string_view    plain;  // its digits, without thousands marks

    std::u32string_view digits() const { return plain; }
    bool                is_zero() const { return digits() == U"0"; }

    // One takes the case the word before the amount, or before its sign glued to it, asks for:
    // für 1 €, für €1 and für € 1 are für einen euro, mit 1 € mit einem euro.
    std::string whole_words(std::u32string_view integer_digits) const {
        if (integer_digits != U"1") {
            return int_words(integer_digits);
        }
        const measure::Gender gender =
            common::ends_with(major, "pfund") ? measure::Gender::Neuter : measure::Gender::Masculine;
        constexpr size_t LONGEST_SIGN = 3;
        const std::u32string sign = text::decode_utf8(key);
        const bool spaced_sign = p > sign.size() && chars[p - 1] == ' ' &&
                                 chars.substr(p - 1 - sign.size(), sign.size()) == sign &&
                                 !common::is_alphanumeric(chars[p - 2]);
        size_t start = spaced_sign ? p - 1 : p;
        while (start > 0 && p - start < LONGEST_SIGN && chars[start - 1] != ' ') {
            --start;
        }
        return measure::shortened("eins", gender, measure::case_after(chars, start));
    }

    void integer(size_t end, int64_t weight, std::u32string_view integer_digits, Sink & sink) const {
        sink.push(end, weight, [&](std::string & out) {
            common::TagWriter tag(out, "money");
            const auto feminine = std::find_if(std::begin(FEMININE), std::end(FEMININE),
                                               [&](const auto & f) { return common::ends_with(major, f.first); });
            if (integer_digits == U"1" && feminine != std::end(FEMININE)) {
                const std::string_view stem = major.substr(0, major.size() - feminine->first.size());
                tag.field("currency_maj", std::string(stem).append(feminine->second));
                tag.field("integer_part", "eine");
            } else {
                tag.field("currency_maj", major);
                tag.field("integer_part", whole_words(integer_digits));
            }
            tag.close();
        });
    }

    void decimal(size_t end, int64_t weight, const decimal::Dec & reading, Sink & sink) const {
        sink.push(end, weight, [&](std::string & out) {
            common::TagWriter tag(out, "money");
            tag.field("currency_maj", major);
            common::TagWriter number = tag.nested("decimal");
            reading.body(chars, number);
            number.preserve_order();
            number.close();
            tag.close();
        });
    }

    void integer_spans(Sink & sink) const {
        for (size_t e = p + 1; e < q; ++e) {
            if (const std::optional<int64_t> cost = integer_cost(chars.substr(p, e - p))) {
                integer(e, 1100000 + *cost, chars.substr(p, e - p), sink);
            }
        }
        if (!whole) {
            return;
        }
        integer(q, 1100000 + *whole, digits(), sink);
        zero_cent_spans(sink);
    }

    // Zero cents after the comma at q are not read: 12,00 is zwölf euro.
    void zero_cent_spans(Sink & sink) const {
        if (q + 1 < chars.size() && chars[q] == ',') {
            for (size_t e = q + 2; e <= chars.size() && chars[e - 1] == '0'; ++e) {
                integer(e, 1100000 + *whole, digits(), sink);
            }
        }
    }

    // A scale glued to the digits as the press or an exchange writes it: €2bn is zwei milliarden
    // euro, $3m drei millionen dollar, €1,5bn and €1.5bn eins komma fünf milliarden euro, $1.3T eins
    // komma drei billionen dollar.
    void glued_scale_spans(Sink & sink) const {
        static constexpr std::array<std::array<std::string_view, 3>, 5> SCALES = {{
            {"bn", "milliarde", "milliarden"},
            {"m", "million", "millionen"},
            {"M", "million", "millionen"},
            {"B", "milliarde", "milliarden"},
            {"T", "billion", "billionen"},
        }};
        if (!whole) {
            return;
        }
        const char32_t mark = common::char_at(chars, q);
        const bool comma = (mark == ',' || mark == '.') && cardinal::is_digit(common::char_at(chars, q + 1));
        const size_t scale = comma ? digit_end(chars, q + 1) : q;
        // A point before three digits groups thousands.
        if (mark == '.' && scale - q == 4) {
            return;
        }
        for (const auto & [written, one_scale, many_scale] : SCALES) {
            const std::string_view one = one_scale, many = many_scale;
            const size_t end = scale + written.size();
            if (text::encode_utf8(chars.substr(scale, written.size())) != written ||
                common::is_alphanumeric(common::char_at(chars, end)) || common::char_at(chars, end) == '-') {
                continue;
            }
            sink.push(end, 1100000 + *whole, [&](std::string & out) {
                common::TagWriter tag(out, "money");
                tag.field("currency_maj", major);
                common::TagWriter number = tag.nested("decimal");
                if (comma) {
                    std::string integer_words;
                    if (!cardinal::write_graph(digits(), integer_words)) {
                        fatal("money integer");
                    }
                    number.field("integer_part", integer_words);
                    number.field("fractional_part", cardinal::spell_digits(chars.substr(q + 1, scale - q - 1)));
                } else {
                    number.field("integer_part", digits() == U"1" ? std::string("eine") : int_words(digits()));
                }
                number.field("quantity", digits() == U"1" && !comma ? one : many);
                number.preserve_order();
                number.close();
                tag.close();
            });
        }
    }

    void decimal_spans(Sink & sink) const {
        decimal::wo_negative(chars, p, [](size_t) { return true; },
                             [&](size_t end, int64_t cost, const decimal::Dec & reading) {
                                 const int64_t weight = 1100000 + cost;
                                 if (reading.quantity) {
                                     decimal(end, weight, reading, sink);
                                     return;
                                 }
                                 if (!reading.fraction || reading.fraction->second - reading.fraction->first < 3 ||
                                     chars[end - 1] == '0') {
                                     return;
                                 }
                                 for (size_t k = end + 1; k <= chars.size() && chars[k - 1] == '0'; ++k) {
                                     decimal(k, weight, reading, sink);
                                 }
                                 decimal(end, weight, reading, sink);
                             });
    }

    // Cents after the comma at q, up to the end s of the fraction digits.
    void minor_spans(Sink & sink) const {
        const size_t s = digit_end(chars, q + 1);
        const text::RowRange plural = minor_plural().exact(key);
        if (!plural.empty()) {
            const std::string & p_name = (*plural.begin()).value;
            const text::RowRange singular = minor_singular().exact(key);
            const std::string & s_name = singular.empty() ? p_name : (*singular.begin()).value;
            for (size_t e = q + 2; e <= s; ++e) {
                const std::optional<Pair> pair = fraction_pair(chars.substr(q + 1, e - q - 1));
                if (!pair) {
                    continue;
                }
                const std::string & name = pair->a == '0' && pair->b == '1' ? s_name : p_name;
                if (is_zero()) {
                    sink.push(e, 1100000, [&](std::string & out) {
                        common::TagWriter tag(out, "money");
                        tag.field("fractional_part", fractional_words(*pair));
                        tag.field("currency_min", name);
                        tag.preserve_order();
                        tag.close();
                    });
                } else if (whole) {
                    sink.push(e, 1100000 + *whole, [&](std::string & out) {
                        common::TagWriter tag(out, "money");
                        tag.field("integer_part", whole_words(digits()));
                        tag.field("currency_maj", major);
                        tag.field("fractional_part", fractional_words(*pair));
                        out.push_back(' ');  // two spaces before the minor name
                        tag.field("currency_min", name);
                        tag.preserve_order();
                        tag.close();
                    });
                }
            }
        }
        if (whole && !is_zero()) {
            no_minor(s, sink);
        }
    }

    void no_minor(size_t s, Sink & sink) const {
        for (size_t e = q + 2; e <= s; ++e) {
            const std::optional<Pair> pair = fraction_pair(chars.substr(q + 1, e - q - 1));
            if (!pair) {
                continue;
            }
            sink.push(e, 1100100 + *whole, [&](std::string & out) {
                common::TagWriter tag(out, "money");
                tag.field("integer_part", whole_words(digits()));
                tag.field("currency_maj", major);
                tag.field("fractional_part", pair_words(*pair, "money fraction"));
                tag.preserve_order();
                tag.close();
            });
        }
    }
};

}  // namespace

const text::Table & majors() {
    static const text::Table MAJ = build_majors();
    return MAJ;
}

bool is_first(char32_t c) {
    return std::binary_search(first_chars().begin(), first_chars().end(), c);
}

bool Money::may_start(char32_t c) const {
    return is_first(c) || cardinal::is_digit(c) || c == '-';
}

namespace {

// The end of the dash that marks a whole amount after its digits end at `q` (5,- and 5,--
// are fünf euro), or `q`.
size_t whole_mark_end(std::u32string_view chars, size_t q) {
    if (q + 1 >= chars.size() || chars[q] != ',' || (chars[q + 1] != '-' && chars[q + 1] != U'\u2013')) {
        return q;
    }
    const size_t e = q + 2 < chars.size() && chars[q + 2] == chars[q + 1] ? q + 3 : q + 2;
    return e < chars.size() && common::is_alphanumeric(chars[e]) ? q : e;
}

// The spans of the amount whose digits start at `p`, in the currency of `row`.
void amount_spans(std::u32string_view chars, const text::Row & row, size_t p, Sink & sink) {
    const size_t q = digit_end(chars, p);
    if (q == p) {
        return;
    }
    const std::u32string_view run = chars.substr(p, q - p);
    const Amount amount{chars, row.key, row.value, p, q, integer_cost(run), run};
    amount.integer_spans(sink);
    amount.glued_scale_spans(sink);
    // The dash of a whole amount beats a mark read on its own.
    if (amount.whole && whole_mark_end(chars, q) > q) {
        amount.integer(whole_mark_end(chars, q), 1099000 + *amount.whole, run, sink);
    }
    amount.decimal_spans(sink);
    // "$1.50" as written in English: a point before one or two digits is no group mark.
    const bool english_point =
        q + 1 < chars.size() && chars[q] == '.' && cardinal::is_digit(chars[q + 1]) && digit_end(chars, q + 1) - q <= 3;
    if (q < chars.size() && (chars[q] == ',' || english_point)) {
        amount.minor_spans(sink);
    }
    if (const std::optional<cardinal::Grouped> g = cardinal::grouped(chars, p)) {
        const Amount thousands{chars, row.key, row.value, p, g->end, integer_cost(g->digits), g->digits};
        if (thousands.whole) {
            thousands.integer(g->end, 1100000 + *thousands.whole, g->digits, sink);
            thousands.zero_cent_spans(sink);
            if (whole_mark_end(chars, g->end) > g->end) {
                thousands.integer(whole_mark_end(chars, g->end), 1099000 + *thousands.whole, g->digits, sink);
            }
        }
        if (g->end < chars.size() && chars[g->end] == ',') {
            thousands.minor_spans(sink);
        }
    }
}

// The longest amount written before its currency symbol, in characters.
constexpr size_t LONGEST_AMOUNT = 40;

// The readings of the amount at `pos` that end at `end`, pushed again with `currency_end`, the
// end of the currency written after the amount.
void priced_at(std::u32string_view chars, const text::Row & currency, size_t pos, size_t end, size_t currency_end,
               Sink & sink) {
    std::vector<lattice::Candidate> readings;
    Sink collect = Sink::collecting(readings);
    amount_spans(chars, currency, pos, collect);
    for (const lattice::Candidate & r : readings) {
        if (r.end != end) {
            continue;
        }
        sink.push(currency_end, r.weight, [&](std::string & out) {
            Sink seek = Sink::seeking(r.end, r.weight);
            amount_spans(chars, currency, pos, seek);
            out += seek.text();
        });
    }
}

// The readings of the amount at `pos` that end at `end`, pushed again with the end of the
// currency symbol that follows there, directly or after one blank (not a code: 5 dm is a
// length).
void symbol_at(std::u32string_view chars, size_t pos, size_t end, Sink & sink) {
    const size_t at = end < chars.size() && cardinal::is_blank(chars[end]) ? end + 1 : end;
    if (at >= chars.size() || (chars[at] < 128 && chars[at] != '$') || !is_first(chars[at])) {
        return;
    }
    for (const text::PrefixMatch & m : majors().prefix_matches(chars, at)) {
        if (m.end > at) {
            priced_at(chars, *m.row, pos, end, m.end, sink);
        }
    }
}

// A currency word written after an amount, with the key of its cents and its name.
struct CurrencyWord {
    std::u32string_view word;
    const char * key;
    const char * name;
};

constexpr CurrencyWord CURRENCY_WORDS[] = {
    {U"Euro", "€", "euro"},         {U"EUR", "€", "euro"},
    {U"Dollar", "$", "dollar"},     {U"CHF", "chf", "schweizer franken"},
    {U"Franken", "chf", "franken"}, {U"USD", "$", "us dollar"},
    {U"GBP", "£", "pfund"},
};

// 1.250,50 Euro, 5,- Euro and 5 USD: the amount ending at `end` in two digits after its comma or
// in the dash of a whole amount, or any amount before a currency's code, before the currency
// word and one blank.
void word_at(std::u32string_view chars, size_t pos, size_t end, bool whole_mark, Sink & sink) {
    const bool cents = end >= pos + 4 && chars[end - 3] == ',';
    if (end >= chars.size() || !cardinal::is_blank(chars[end])) {
        return;
    }
    for (const CurrencyWord & w : CURRENCY_WORDS) {
        const bool code = std::all_of(w.word.begin(), w.word.end(), [](char32_t c) { return c >= 'A' && c <= 'Z'; });
        const size_t e = end + 1 + w.word.size();
        if ((cents || whole_mark || code) && chars.substr(end + 1, w.word.size()) == w.word &&
            (e == chars.size() || !(common::is_alphanumeric(chars[e]) || chars[e] == '-'))) {
            priced_at(chars, text::Row{w.key, common::nbsp_for_blanks(w.name)}, pos, end, e, sink);
        }
    }
}

// 12,99 €, 5€ and 1,5 Mio. €: the amount at `pos`, or the amount and its scale word,
// before a currency symbol.
void symbol_after(std::u32string_view chars, size_t pos, Sink & sink) {
    size_t x = pos;
    while (x < chars.size() && x - pos < LONGEST_AMOUNT &&
           (cardinal::is_digit(chars[x]) || ((chars[x] == '.' || chars[x] == ',' || cardinal::is_blank(chars[x])) &&
                                             x + 1 < chars.size() && cardinal::is_digit(chars[x + 1])))) {
        ++x;
    }
    const size_t marked = whole_mark_end(chars, x);
    symbol_at(chars, pos, marked, sink);
    word_at(chars, pos, marked, marked > x, sink);
    if (x < chars.size() && cardinal::is_blank(chars[x])) {
        for (const text::PrefixMatch & q : decimal::quantities().prefix_matches(chars, x + 1)) {
            if (q.end > x + 1) {
                symbol_at(chars, pos, q.end, sink);
            }
        }
    }
}

// The readings of `spans` pushed again past the unit an amount is priced by, a word or a unit
// symbol after a slash: 120 €/Nacht is "ein hundert zwanzig euro pro Nacht", 5 €/kg "fünf euro
// pro kilogramm", 12 €/m² "zwölf euro pro quadrat meter".
template <class Spans> void per_unit(std::u32string_view chars, const Spans & spans, Sink & sink) {
    std::vector<lattice::Candidate> readings;
    Sink collect = Sink::collecting(readings);
    spans(collect);
    for (const lattice::Candidate & r : readings) {
        const size_t w = r.end + 1;
        if (w >= chars.size() || chars[r.end] != '/' || !common::is_alphabetic(chars[w])) {
            continue;
        }
        size_t e = w;
        while (e < chars.size() && common::is_alphabetic(chars[e])) {
            ++e;
        }
        // A square or cubic unit: 12,50 €/m².
        if (e < chars.size() && (chars[e] == U'\u00B2' || chars[e] == U'\u00B3')) {
            ++e;
        }
        if (e < chars.size() && common::is_alphanumeric(chars[e])) {
            continue;
        }
        const std::string word = text::encode_utf8(chars.substr(w, e - w));
        const text::RowRange unit = measure::units().exact(word);
        const std::string per = "pro " + (unit.empty() ? word : (*unit.begin()).value);
        sink.push(e, r.weight, [&](std::string & out) {
            Sink seek = Sink::seeking(r.end, r.weight);
            spans(seek);
            out += seek.text();
            out += common::TOKEN_BREAK;
            common::field(out, "name", common::nbsp_for_blanks(per));
        });
    }
}

}  // namespace

void Money::spans(std::u32string_view chars, size_t pos, Sink & sink) const {
    // An amount below zero after a blank or at the start: -250 € is minus zwei hundert fünfzig euro.
    const bool free_minus = chars[pos] == '-' && (pos == 0 || cardinal::is_blank(chars[pos - 1]));
    if (free_minus && pos + 1 < chars.size() && cardinal::is_digit(chars[pos + 1])) {
        std::vector<lattice::Candidate> readings;
        Sink collect = Sink::collecting(readings);
        symbol_after(chars, pos + 1, collect);
        for (const lattice::Candidate & r : readings) {
            sink.push(r.end, r.weight, [&](std::string & out) {
                Sink seek = Sink::seeking(r.end, r.weight);
                symbol_after(chars, pos + 1, seek);
                common::field(out, "name", "minus");
                out += common::TOKEN_BREAK;
                out += seek.text();
            });
        }
        return;
    }
    if (cardinal::is_digit(chars[pos])) {
        const auto after = [&](Sink & s) { symbol_after(chars, pos, s); };
        after(sink);
        per_unit(chars, after, sink);
    }
    if (!is_first(chars[pos])) {
        return;
    }
    for (const text::PrefixMatch & m : majors().prefix_matches(chars, pos)) {
        if (m.end > pos) {
            // The amount may stand one blank after its symbol: $ 100; after a code it must: CHF 10.
            const size_t at = m.end + 1 < chars.size() && chars[m.end] == ' ' ? m.end + 1 : m.end;
            const std::string_view key = m.row->key;
            const bool code = std::all_of(key.begin(), key.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
            // A code after a slash ends a currency pair, whose rate is no amount: EUR/USD 1,0845.
            if (code && (at == m.end || (pos > 0 && chars[pos - 1] == '/'))) {
                continue;
            }
            const auto before = [&](Sink & s) { amount_spans(chars, *m.row, at, s); };
            before(sink);
            per_unit(chars, before, sink);
        }
    }
}

}  // namespace talvex_textnorm::lang::de::taggers::money
