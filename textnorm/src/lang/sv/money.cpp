/*
 * Finds Swedish money amounts that start at a given position and turns a tagged amount back into
 * spoken words. classify filters the start character, offers currency-first ranges, then runs a
 * Tagger over the remaining shapes: amount before currency, currency before amount, minor units
 * alone, cents and ranges with the currency at the end. The tagger reads number runs, looks up
 * currency names by prefix and hands a MoneyPath to emit_money, which pushes an end, a weight and
 * a way to render to the sink. verbalize_money works in the other direction, from parsed fields to
 * text. The currency tables are built on first use and stay for the life of the program, because
 * readings keep views into their rows.
 */
#include "money.h"

#include "chars.h"
#include "number.h"

#include "../common.h"

#include "../../fatal.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace talvex_textnorm::lang::sv::money {

namespace {

// Base weight of a money reading; the weight adjustments of the numbers in it are added on top.
// Readings with a minor amount or a price tag use a base 100 lower, so changing one of these
// constants shifts how the shapes rank against one another.
constexpr int64_t WEIGHT = 1100000;
constexpr int64_t MINOR_WEIGHT = 1099900;
// A price tag (99:-) beats its number followed by the marks :- and a sentence's point.
constexpr int64_t PRICE_TAG_WEIGHT = 1099900;
// Two ids split the readings: currency-first ranges are pushed under RANGE_ID, everything else
// under ID. classify relies on the split to skip the half that a sink bound to one id did not ask
// for.
constexpr int32_t ID = 900;
constexpr int32_t RANGE_ID = 1000;
constexpr char32_t CENT = 0xA2;
// Digits of a currency-first range end, of a number with a thousands suffix, characters of
// a currency-first amount that may take a minor amount.
constexpr size_t MAX_RANGE_END_DIGITS = 9;
// Three zeros are appended to these digits before they are spoken, so the longest number handed to
// the cardinal words has 21 + 3 = 24 digits.
constexpr size_t MAX_THOUSANDS_DIGITS = 21;
constexpr size_t MAX_MINOR_AMOUNT_SPAN = 15;
// How far the scan for the dash of an amount range and a run of zeros after a decimal comma
// look: a number with its grouping and endings is far shorter, and the bounds keep the work
// at each start short.
constexpr size_t MAX_RANGE_SCAN = 64;
constexpr size_t MAX_ZEROS = 24;

using Kind = MoneyAmount::Kind;

bool is_dash(char32_t c) {
    return c == '-' || c == 0x2013 || c == 0x2014;
}

// Joins a key-to-singular table with the plurals: a row from key to singular name becomes one row
// per plural of that name, under the same key. A currency without an entry in currency_plurals
// drops out, so it gets no reading with amounts other than one.
text::Table plural_table(const text::Table & source) {
    std::vector<text::Row> rows;
    for (const text::Row & row : source.rows) {
        for (const text::Row & plural : currency_plurals().exact(row.value)) {
            rows.push_back({row.key, plural.value, 0});
        }
    }
    return text::Table::from_rows(std::move(rows));
}

// Like plural_table, but keyed by the plural name itself, so that an amount followed by the
// written-out currency is found. Blanks in the key become no-break spaces, so a name of several
// words matches text that has those in the same places.
text::Table spelled_table(const text::Table & source) {
    std::vector<text::Row> rows;
    for (const text::Row & row : source.rows) {
        for (const text::Row & plural : currency_plurals().exact(row.value)) {
            rows.push_back({common::nbsp_for_blanks(plural.value), plural.value, 0});
        }
    }
    return text::Table::from_rows(std::move(rows));
}

// Collects the first characters of all keys in both tables, as a cheap test ahead of the prefix
// lookups. ASCII characters go into a flag array, the rest into a short list without duplicates.
// An empty key has no first character and is skipped.
Initials initials_of(const text::Table & first, const text::Table & second) {
    Initials index;
    for (const text::Table * table : {&first, &second}) {
        for (const text::Row & row : table->rows) {
            if (row.key.empty()) {
                continue;
            }
            const char32_t c = common::first_char(row.key);
            if (c < 128) {
                index.ascii[c] = true;
            } else if (std::find(index.others.begin(), index.others.end(), c) == index.others.end()) {
                index.others.push_back(c);
            }
        }
    }
    return index;
}

// The flag picks the grammatical gender: common gender (en) or neuter (ett). The tables are split
// this way because the gender of the currency decides the form of the number spoken with it.
const text::Table & major_table(bool common) {
    return common ? currency_major() : currency_major_neuter();
}

const text::Table & plural_table_of(bool common) {
    return common ? plural_common() : plural_neuter();
}

// The words of a range end: "en" or "ett" for one, else the cardinal.
std::string end_words(std::u32string_view digits, bool common) {
    const std::string ascii = cardinal::ascii_digits(digits);
    if (ascii == "1") {
        return common ? "en" : "ett";
    }
    std::string out;
    number::cardinal_into(out, ascii, common, true);
    return out;
}

// One side of a currency-first range. Both views borrow: digits from the input text, name from a
// row of a static currency table, so a RangeEnd must not outlive the text it was read from.
struct RangeEnd {
    std::u32string_view digits;
    std::string_view    name;
    int64_t             weight = 0;
    bool                common = true;
};

std::string render_end(const RangeEnd & end) {
    return "money { currency_maj: \"" + common::nbsp_for_blanks(end.name) + "\" integer_part: \"" +
           end_words(end.digits, end.common) + "\" }";
}

// Every currency-key end from `pos`: the key, blanks, then one to nine digits, named in
// the number of the digits. `visit(end, position after its digits)`.
template <class Visit>
void currency_first_ends(std::u32string_view chars, size_t pos, Visit && visit) {
    for (const bool common : {true, false}) {
        for (const text::PrefixMatch & match : major_table(common).prefix_matches(chars, pos)) {
            const size_t first = skip_blanks(chars, match.end);
            // Offers each prefix of the digits as its own end: for "kr 123" the visitor sees 1, 12
            // and 123. A longer number is not refused, its first nine digits are still visited.
            for (size_t i = first; i < chars.size() && common::is_ascii_digit(chars[i]) &&
                                   i - first < MAX_RANGE_END_DIGITS;
                 ++i) {
                const std::u32string_view digits = chars.substr(first, i + 1 - first);
                // A lone 0 is visited, but a second digit after a leading zero ends the loop: "05"
                // gives 0 and nothing more.
                if (digits.size() >= 2 && digits[0] == '0') {
                    break;
                }
                const int64_t weight = cardinal::million_adjustment(cardinal::ascii_digits(digits));
                // One takes the singular name straight from the matched row; other numbers go
                // through the plural table, and a name with several plurals is visited once for
                // each.
                if (digits == U"1") {
                    visit(RangeEnd{digits, match.row->value, weight, common}, i + 1);
                    continue;
                }
                for (const text::Row & plural : currency_plurals().exact(match.row->value)) {
                    visit(RangeEnd{digits, plural.value, weight, common}, i + 1);
                }
            }
        }
    }
}

// The currency-first range after a first end whose digits end at `p`.
void classify_range(std::u32string_view chars, Sink & sink, size_t p, const RangeEnd & first) {
    // At most one blank may stand before the dash. If the character there is not a dash, this
    // first end starts no range.
    size_t dash = p;
    if (common::char_at(chars, p) == ' ') {
        dash = p + 1;
    }
    if (!is_dash(common::char_at(chars, dash))) {
        return;
    }
    // Tries the second currency right after the dash and, if a blank stands there, one further on.
    // In "kr 5 - kr 10" the first digits end at 4, the blank puts the dash at 5, position 6 is a
    // blank, and the second key is found at 7.
    for (size_t s = dash + 1; s <= dash + 2 && s < chars.size(); ++s) {
        if (s == dash + 2 && chars[dash + 1] != ' ') {
            break;
        }
        currency_first_ends(chars, s, [&](const RangeEnd & second, size_t end) {
            // The render lambda refers to both ends, and the second one is a temporary of the
            // visiting loop, so the sink has to run it before push returns.
            sink.push(end, first.weight + second.weight + WEIGHT, RANGE_ID, [&] {
                return render_end(first) + std::string(common::TOKEN_BREAK) + "name: \"till\"" +
                       std::string(common::TOKEN_BREAK) + render_end(second);
            });
        });
    }
}

// The ends a plain amount may take after its digits: ",-" (or ",–"), each zero of a run
// after a comma, and ".00".
template <class Visit>
void amount_endings(std::u32string_view chars, size_t end, Visit && visit) {
    if (common::char_at(chars, end) == ',') {
        const char32_t next = common::char_at(chars, end + 1);
        if (next == '-' || next == 0x2013) {
            visit(end + 2);
        }
        // Visits after each zero, not just the last, so the caller can look for what follows at
        // every length. In "100,00" the comma is at 3 and the visits are at 5 and 6.
        for (size_t i = end + 1; i < chars.size() && chars[i] == '0' && i - end <= MAX_ZEROS; ++i) {
            visit(i + 1);
        }
    }
    if (common::starts_with(chars, end, U".00")) {
        visit(end + 3);
    }
}

// The minor counts after the separator at `sep`: `visit(count, end)`. A price tag's colon holds
// two digits of öre: 49:90 kr.
template <class Visit>
void minor_counts(std::u32string_view chars, size_t sep, Visit && visit) {
    const char32_t mark = common::char_at(chars, sep);
    if (mark != ',' && mark != '.' && mark != ':') {
        return;
    }
    // After a colon the second character must be a digit and the third must not be, so 49:90
    // passes while 10:305 and 10:3 give nothing.
    if (mark == ':' && (!common::is_ascii_digit(common::char_at(chars, sep + 2)) ||
                        common::is_ascii_digit(common::char_at(chars, sep + 3)))) {
        return;
    }
    unsigned count = 0;
    // The first digit counts tens and the second ones, with a visit after each digit once the
    // count is not zero. ",5" gives 50; ",32" gives 30 and then 32; ",05" gives 5 alone, since the
    // count is still 0 after the first digit.
    for (size_t i = sep + 1, n = 0; i < chars.size() && common::is_ascii_digit(chars[i]) && n < MAX_ZEROS; ++i, ++n) {
        const unsigned digit = static_cast<unsigned>(chars[i] - '0');
        if (n == 0) {
            count = digit * 10;
        } else if (n == 1) {
            // From the third digit on, a comma amount goes on through zeros, so ",500" is still
            // 50. A nonzero digit stops it, and after a point any third digit does, as in "1.500".
            // Visits already made for the shorter lengths stand.
            count += digit;
        } else if (mark == '.' || digit != 0) {
            return;
        }
        if (count != 0) {
            visit(count, i + 1);
        }
    }
}

// One reading of a number, with its place in the text. singular is set for a bare 1, which takes
// the singular currency name. plain marks a bare cardinal, the kind that may still take an ending
// such as ",-", a price tag or a minor amount; thousands, scaled and decimal readings are not
// plain.
struct AmountReading {
    MoneyAmount amount;
    size_t      start = 0;
    size_t      end = 0;
    int64_t     weight = 0;
    bool        singular = false;
    bool        plain = false;
};

// Zero major units are not spoken when a minor amount follows, so callers use this test to switch
// to a reading of the minor unit alone.
bool is_single_zero(const AmountReading & a) {
    return a.amount.first.characters == U"0";
}

// The scale after an amount ending at `end`: a capital M or B, glued or after a blank, or a small
// m or bn glued to it as the press writes it ($3m, €2bn). Whether it is milliards, and its end.
std::optional<std::pair<bool, size_t>> scale_letter(std::u32string_view chars, size_t end) {
    const bool bn = common::starts_with(chars, end, U"bn");
    if ((bn || common::char_at(chars, end) == 'm') &&
        !common::is_alphabetic(common::char_at(chars, end + (bn ? 2 : 1)))) {
        return std::pair(bn, end + (bn ? 2 : 1));
    }
    // The small letters must not run on into a word, so "3mm" and "3mkr" have no scale here. A
    // capital may be followed by anything, which is what lets "3Mkr" read as M with "kr" left over
    // for the currency lookup.
    const size_t q = common::char_at(chars, end) == ' ' ? end + 1 : end;
    const char32_t letter = common::char_at(chars, q);
    return letter == 'M' || letter == 'B' ? std::optional(std::pair(letter == 'B', q + 1)) : std::nullopt;
}

// One pass of the tagger: the sign, the sink and the cardinal reading flags.
struct Tagger {
    // The position given to the methods already lies past a minus sign. negative just records that
    // one was seen and reaches the output as a field; it changes neither weights nor lookups,
    // except that currency_first then accepts no second minus.
    std::u32string_view chars;
    Sink &              sink;
    bool                negative;

    // Turns a reading and a currency name into a MoneyPath and emits it. The end is passed apart
    // from a.end, because a currency, an ending or a minor amount may reach further than the
    // number. The minor count and its unit travel as a pair, so one is not set without the other.
    void push(const AmountReading & a, std::string_view name, size_t end, int64_t weight, bool first,
              std::optional<std::pair<unsigned, std::string_view>> minor = std::nullopt) const {
        MoneyPath path;
        path.amount = a.amount;
        path.currency_maj = name;
        if (minor) {
            path.minor_amount = minor->first;
            path.currency_min = minor->second;
        }
        path.currency_first = first;
        path.negative = negative;
        emit_money(chars, end, weight, path, sink);
    }

    // Passes on a decimal that carries a scale: either a quantity word already inside the recipe,
    // or a letter after it (1,5k, 2,5M). A decimal with neither gives no reading here; kronor with
    // öre are handled by minor_counts.
    void scaled_amount(const decimal::DecimalRecipe & d, char32_t separator, size_t p, bool common,
                       const std::function<void(const AmountReading &)> & callback) const {
        AmountReading a;
        a.start = p;
        a.weight = d.weight;
        a.amount.common = common;
        if (!d.quantity) {
            // A letter scale needs a number without blanks, so "1 250,5k" is refused while
            // "1250,5k" is read.
            if (!d.cardinal || chars.substr(p, d.end - p).find(U' ') != std::u32string_view::npos) {
                return;
            }
            const size_t q = common::char_at(chars, d.end) == ' ' ? d.end + 1 : d.end;
            const char32_t letter = common::char_at(chars, q);
            const std::optional<std::pair<bool, size_t>> scale = scale_letter(chars, d.end);
            decimal::DecimalRecipe scaled = d;
            if (letter == 'k' || letter == 'K') {
                a.amount.scale = "tusen";
                // The whole part is said with ett before tusen but en before miljoner and
                // miljarder, so its gender follows the scale word and not the currency. The change
                // is made on a copy of the recipe, since the caller still owns the original.
                scaled.cardinal->common = false;
                a.end = q + 1;
            } else if (scale) {
                // The plural is fixed here because a decimal takes it even when its whole part is
                // one: 1,5M is miljoner.
                a.amount.scale = scale->first ? "miljarder" : "miljoner";
                scaled.cardinal->common = true;
                a.end = scale->second;
            } else {
                return;
            }
            a.amount.kind = Kind::ScaledDecimal;
            a.amount.decimal = scaled;
            callback(a);
            return;
        }
        // The scale word may be abbreviated with a full stop: 1,2 milj. kr.
        if ((separator == '.' && !d.cardinal) || d.end == 0 ||
            !(is_swedish_letter(chars[d.end - 1]) || chars[d.end - 1] == '.')) {
            return;
        }
        a.amount.kind = Kind::Decimal;
        a.amount.decimal = d;
        a.end = d.end;
        callback(a);
    }

    // Gives the callback each way to read the number at p: every run as a plain cardinal, the same
    // run with a glued k or a scale letter, then decimals with a comma and with a point. One
    // AmountReading is reused and altered between the calls for a run, so a callback must copy
    // what it wants to keep.
    void amounts_with_cardinals(size_t p, const cardinal::DigitRuns & runs, bool common,
                                const std::function<void(const AmountReading &)> & callback) const {
        for (const cardinal::CardinalRecipe & r : runs) {
            AmountReading a;
            a.start = p;
            a.amount.first = r;
            a.amount.common = common;
            a.end = r.end;
            a.weight = r.weight_adjustment;
            a.singular = r.characters == U"1";
            a.plain = true;
            callback(a);
            // A number grouped with blanks takes no suffix: "10 000k" has just the plain reading
            // of that run.
            if (r.characters.find(U' ') != std::u32string_view::npos) {
                continue;
            }
            const char32_t next = common::char_at(chars, r.end);
            // From here on the number carries a scale, so it takes the plural currency name even
            // for 1k or 1M, and no ",-" or minor amount may follow.
            a.singular = a.plain = false;
            // The k must be glued to the number here. The weight is that of the full value: for
            // "99k" it is computed from 99000. A zero is kept out, as it would turn into 0000.
            if ((next == 'k' || next == 'K') && r.characters != U"0" && r.characters.size() <= MAX_THOUSANDS_DIGITS) {
                a.amount.kind = Kind::Thousands;
                a.amount.digits = r.characters;
                a.end = r.end + 1;
                a.weight = cardinal::million_adjustment(cardinal::ascii_digits(r.characters) + "000");
                callback(a);
            }
            const std::optional<std::pair<bool, size_t>> scale = scale_letter(chars, r.end);
            if (next != 'k' && scale) {
                // The reading may still hold the values of the thousands case, so kind, end and
                // weight are all set afresh. The number is put in common gender for miljon and
                // miljard, whatever the gender of the currency.
                a.amount.kind = Kind::ScaledCardinal;
                a.amount.first.common = true;
                a.amount.scale = scale->first ? "miljard" : "miljon";
                a.amount.singular_scale = r.characters == U"1";
                a.end = scale->second;
                a.weight = r.weight_adjustment;
                callback(a);
            }
        }
        for (const char32_t separator : {U',', U'.'}) {
            decimal::recipes_with_cardinals(chars, p, runs, separator, [&](const decimal::DecimalRecipe & d) {
                scaled_amount(d, separator, p, common, callback);
            });
        }
    }

    // Looks for a currency from q on, past blanks, and pushes a reading for each match. q is a
    // parameter of its own so that the same amount can be tried again after an ending such as ",-"
    // or ",00".
    void currency_after(const AmountReading & a, bool common, size_t q) const {
        q = skip_blanks(chars, q);
        if (q >= chars.size()) {
            return;
        }
        // Most starts fail this test on the first character and skip the table lookups.
        // Written-out names are plural forms, so with a bare 1 their initials do not count.
        if (!initial_matches(currency_initials(), chars[q]) &&
            (a.singular || !initial_matches(spelled_initials(), chars[q]))) {
            return;
        }
        // A bare 1 takes the singular name for the key, any other amount the plural one.
        const text::Table & keys = a.singular ? major_table(common) : plural_table_of(common);
        for (const text::PrefixMatch & match : keys.prefix_matches(chars, q)) {
            push(a, match.row->value, match.end, a.weight + WEIGHT, false);
        }
        if (!a.singular) {
            for (const text::PrefixMatch & match : (common ? spelled_common() : spelled_neuter()).prefix_matches(chars, q)) {
                push(a, match.row->value, match.end, a.weight + WEIGHT, false);
            }
        }
    }

    // The end of a price tag's :- right after a plain amount, or 0.
    size_t price_tag_end(const AmountReading & a) const {
        // For "99:-" the number ends at 2, the colon is at 2 and the dash at 3, so the result is
        // 4. Zero can stand for no tag because a real end is at least 2.
        const char32_t dash = common::char_at(chars, a.end + 1);
        return a.plain && common::char_at(chars, a.end) == ':' && (dash == '-' || dash == 0x2013) ? a.end + 2 : 0;
    }

    void amount_then_currency(bool common, const AmountReading & a) const {
        currency_after(a, common, a.end);
        if (!a.plain) {
            return;
        }
        // A price tag's :- stands for kronor: 99:- is nittionio kronor.
        if (const size_t end = price_tag_end(a)) {
            const text::Table & keys = a.singular ? major_table(common) : plural_table_of(common);
            // The spoken name comes from the row whose key is exactly "kr" in the table for this
            // gender. If that table has no such row, the loop is empty and this gender gives no
            // price tag.
            for (const text::Row & row : keys.exact("kr")) {
                push(a, row.value, end, a.weight + PRICE_TAG_WEIGHT, false);
            }
        }
        // Repeats the currency search after every ending the amount may take, so "100,00 kr" is
        // read as a hundred with its zeros unspoken.
        amount_endings(chars, a.end, [&](size_t end) { currency_after(a, common, end); });
        minor_counts(chars, a.end, [&](unsigned count, size_t end) {
            // The currency may stand right after the minor digits or after a single blank; this is
            // stricter than currency_after, which skips blanks through skip_blanks.
            for (size_t at = end; at <= end + 1 && at < chars.size(); ++at) {
                if (at == end + 1 && chars[end] != ' ') {
                    break;
                }
                if (!initial_matches(currency_initials(), chars[at])) {
                    continue;
                }
                const text::Table & keys = a.singular ? major_table(common) : plural_table_of(common);
                for (const text::PrefixMatch & match : keys.prefix_matches(chars, at)) {
                    const CurrencyMatch m{match.row->key, match.row->value, common};
                    const std::optional<std::string_view> minor = minor_unit(m, count);
                    // A currency without a minor unit gives no reading here. With one, "4,50 kr"
                    // is pushed with both amounts, while "0,50 kr" leaves the zero out.
                    if (minor && is_single_zero(a)) {
                        // 0,32 kr is trettiotvå öre.
                        minor_alone(count, *minor, match.end);
                    } else if (minor) {
                        push(a, m.name, match.end, a.weight + MINOR_WEIGHT, false, std::make_pair(count, *minor));
                    }
                }
            }
        });
    }

    // Pushes the readings for a currency name that stands before the amount. currency_first calls
    // it from both the singular and the plural table, and the first test lets an amount through
    // for just the one that fits: 1 with the singular name, the rest with the plural.
    void currency_first_amount(const CurrencyMatch & m, size_t key_end, bool singular, const AmountReading & a) const {
        if (a.singular != singular) {
            return;
        }
        push(a, m.name, a.end, a.weight + WEIGHT, true);
        if (!a.plain) {
            return;
        }
        // kr 99:- says its kronor once.
        if (const size_t end = price_tag_end(a)) {
            push(a, m.name, end, a.weight + PRICE_TAG_WEIGHT, true);
        }
        amount_endings(chars, a.end, [&](size_t end) { push(a, m.name, end, a.weight + WEIGHT, true); });
        // A minor amount is tied to the currency closely: the number must start at the key's end
        // or one blank after it, and be at most 15 characters long. A zero is left to minor_only,
        // which reads "kr 0,50" as öre alone.
        const bool close = a.start == key_end || (a.start == key_end + 1 && chars[key_end] == ' ');
        if (is_single_zero(a) || !close || a.end - a.start > MAX_MINOR_AMOUNT_SPAN) {
            return;
        }
        minor_counts(chars, a.end, [&](unsigned count, size_t end) {
            if (const std::optional<std::string_view> minor = minor_unit(m, count)) {
                push(a, m.name, end, a.weight + MINOR_WEIGHT, true, std::make_pair(count, *minor));
            }
        });
    }

    void currency_first(size_t p) const {
        if (!initial_matches(currency_initials(), chars[p])) {
            return;
        }
        for (const bool singular : {true, false}) {
            for (const bool common : {true, false}) {
                const text::Table & keys = singular ? major_table(common) : plural_table_of(common);
                for (const text::PrefixMatch & match : keys.prefix_matches(chars, p)) {
                    const CurrencyMatch m{match.row->key, match.row->value, common};
                    const size_t q = skip_blanks(chars, match.end);
                    if (q >= chars.size()) {
                        continue;
                    }
                    // The number is read again for each gender, since the currency decides whether
                    // it ends in en or ett.
                    const cardinal::DigitRuns runs = cardinal::runs_with_points(chars, q, common, true);
                    amounts_with_cardinals(q, runs, common, [&](const AmountReading & a) {
                        currency_first_amount(m, match.end, singular, a);
                    });
                    // A debit after the currency: SEK -450,00 is minus fyrahundrafemtio kronor.
                    const char32_t sign = chars[q];
                    // The test on negative keeps a second minus from being accepted after one
                    // before the currency. The sign must be followed directly by a digit.
                    if (!negative && (sign == '-' || sign == 0x2212) && q + 1 < chars.size() && chars[q + 1] >= '0' &&
                        chars[q + 1] <= '9') {
                        const Tagger debit{chars, sink, true};
                        const cardinal::DigitRuns debits = cardinal::digit_runs(chars, q + 1, common, true);
                        debit.amounts_with_cardinals(q + 1, debits, common, [&](const AmountReading & a) {
                            // q + 1 is passed as the key's end, which is also where the number
                            // starts, so the closeness test for minor amounts holds in spite of
                            // the sign between currency and number.
                            debit.currency_first_amount(m, q + 1, singular, a);
                        });
                    }
                }
            }
        }
    }

    // An amount of the minor unit alone, ending at `end`.
    void minor_alone(unsigned count, std::string_view minor, size_t end) const {
        MoneyPath path;
        path.minor_amount = count;
        path.currency_min = minor;
        path.currency_first = true;
        path.preserve_order = true;
        path.negative = negative;
        emit_money(chars, end, MINOR_WEIGHT, path, sink);
    }

    // Reads a currency followed by a minor amount with no whole part or a zero one, such as "kr
    // 0,50" or "kr ,50". pass calls it without checking for a currency first, so it does its own
    // test on the initial.
    void minor_only(size_t p) const {
        if (!initial_matches(currency_initials(), chars[p])) {
            return;
        }
        for (const bool common : {true, false}) {
            for (const text::PrefixMatch & match : major_table(common).prefix_matches(chars, p)) {
                // A key found in both tables is handled in the common pass. minor_unit refuses the
                // neuter one as well, so this saves the scan and does not change the result.
                if (!common && !currency_major().exact(match.row->key).empty()) {
                    continue;
                }
                const CurrencyMatch m{match.row->key, match.row->value, common};
                for (size_t at = match.end; at <= match.end + 1 && at < chars.size(); ++at) {
                    if (at == match.end + 1 && chars[match.end] != ' ') {
                        break;
                    }
                    // The separator stands at the position, or after a zero there.
                    const size_t mark = chars[at] == '0' ? at + 1 : at;
                    // In "kr 0,50" the key ends at 2. Position 2 is a blank and no separator, so
                    // nothing is visited; position 3 is the zero, the mark is the comma at 4, and
                    // the count becomes 50 in the end.
                    minor_counts(chars, mark, [&](unsigned count, size_t end) {
                        if (const std::optional<std::string_view> minor = minor_unit(m, count)) {
                            minor_alone(count, *minor, end);
                        }
                    });
                }
            }
        }
    }

    // Handles the cent sign on either side of a number, with at most one blank between them. The
    // number is a full cardinal, so 150 cents stay 150 and are not split into a larger unit.
    void cents(size_t p, const cardinal::DigitRuns & runs) const {
        if (chars[p] == CENT) {
            size_t q = p + 1;
            if (common::char_at(chars, q) == ' ') {
                ++q;
            }
            if (common::is_ascii_digit(common::char_at(chars, q))) {
                for (const cardinal::CardinalRecipe & r : cardinal::digit_runs(chars, q, true, true)) {
                    emit_cent(chars, r.end, r, negative, sink);
                }
            }
        }
        // Iterates by value because the gender is set on each recipe, and runs is shared with the
        // steps that follow in pass.
        for (cardinal::CardinalRecipe r : runs) {
            r.common = true;
            const size_t q = common::char_at(chars, r.end) == ' ' ? r.end + 1 : r.end;
            if (common::char_at(chars, q) == CENT) {
                emit_cent(chars, q + 1, r, negative, sink);
            }
        }
    }

    // Reads a range whose currency follows the second number, as in "100-200 kr". p is where the
    // first amount ends, including any ending it took; a is its number. A result of 0 from
    // range_dash_end is taken as no dash at p.
    void trailing_range(size_t p, const cardinal::CardinalRecipe & a, bool common) const {
        size_t start = cardinal::range_dash_end(chars, p);
        if (start == 0) {
            return;
        }
        for (cardinal::CardinalRecipe b : cardinal::digit_runs(chars, start, common, true)) {
            b.common = common;
            const auto currency = [&](size_t end) {
                const size_t q = skip_blanks(chars, end);
                if (q >= chars.size() || (!initial_matches(currency_initials(), chars[q]) &&
                                          !initial_matches(spelled_initials(), chars[q]))) {
                    return;
                }
                MoneyPath path;
                MoneyAmount amount;
                amount.kind = Kind::Range;
                amount.first = a;
                amount.first.common = common;
                amount.second = b;
                path.amount = amount;
                path.negative = negative;
                const int64_t weight = a.weight_adjustment + b.weight_adjustment + WEIGHT;
                // A range takes plural names, by key or written out; the singular table is not
                // consulted even when the second number is 1.
                for (const text::Table * keys : {&plural_table_of(common), common ? &spelled_common() : &spelled_neuter()}) {
                    for (const text::PrefixMatch & match : keys->prefix_matches(chars, q)) {
                        // The same path is changed for the next match, so its rendering has to be
                        // finished when emit_money returns.
                        path.currency_maj = match.row->value;
                        emit_money(chars, match.end, weight, path, sink);
                    }
                }
            };
            currency(b.end);
            // The second amount may have an ending of its own before the currency, as in
            // "100-200,00 kr".
            amount_endings(chars, b.end, currency);
        }
    }

    // Finds where the first amount of a range can end and hands each such place to trailing_range.
    // The endings tried are the ones amount_endings knows: ",-", zeros after a comma, and ".00".
    void amount_ranges(size_t p, const cardinal::DigitRuns & runs) const {
        if (runs.size == 0) {
            return;
        }
        // Cheap way out: skips digits, blanks, commas and points and gives up unless a dash comes
        // next. "100 kr" stops at the k and returns. In "100,- - 200 kr" the scan stops at the
        // first dash, the one that belongs to the ending, which is enough to go on.
        size_t i = p;
        while (i < chars.size() && i - p < MAX_RANGE_SCAN &&
               (common::is_ascii_digit(chars[i]) || chars[i] == ' ' || chars[i] == ',' || chars[i] == '.')) {
            ++i;
        }
        if (!is_dash(common::char_at(chars, i))) {
            return;
        }
        for (const bool common : {true, false}) {
            for (const cardinal::CardinalRecipe & r : runs) {
                trailing_range(r.end, r, common);
                if (common::char_at(chars, r.end) == ',') {
                    const char32_t next = common::char_at(chars, r.end + 1);
                    if (next == '-' || next == 0x2013) {
                        // For "100,- - 200 kr" the run ends at 3, so the search for the range dash
                        // starts at 5, past the ending.
                        trailing_range(r.end + 2, r, common);
                    }
                    for (size_t z = r.end + 1; z < chars.size() && chars[z] == '0' && z - r.end <= MAX_ZEROS; ++z) {
                        trailing_range(z + 1, r, common);
                    }
                }
                if (common::starts_with(chars, r.end, U".00")) {
                    trailing_range(r.end + 3, r, common);
                }
            }
        }
    }

    // Runs all shapes at one position, for one sign. The bounds check comes first because classify
    // may pass a position just past a trailing minus, and the steps below index chars[p] directly.
    void pass(size_t p) const {
        if (p >= chars.size()) {
            return;
        }
        const cardinal::DigitRuns runs = cardinal::runs_with_points(chars, p, true, true);
        cents(p, runs);
        amount_ranges(p, runs);
        if (currency_starts(chars, p)) {
            currency_first(p);
        }
        minor_only(p);
        for (const bool common : {true, false}) {
            // The runs were read once in common gender; rather than scan the text again, each pass
            // works on a copy with the gender reset, so "1" can become en or ett to suit the
            // currency.
            cardinal::DigitRuns gendered = runs;
            for (size_t k = 0; k < gendered.size; ++k) {
                gendered.items[k].common = common;
            }
            amounts_with_cardinals(p, gendered, common, [&](const AmountReading & a) { amount_then_currency(common, a); });
        }
    }
};

// The unit decides the word for one: ett öre, but en for the others. The count is 1 to 99, because
// minor_counts builds it from two digits and does not visit zero, which suits under_hundred.
void append_minor_words(std::string & out, unsigned count, std::string_view minor) {
    if (count == 1) {
        out += minor == "öre" ? "ett" : "en";
    } else {
        number::under_hundred(out, count, true);
    }
}

void append_amount(std::string & out, const MoneyAmount & amount) {
    switch (amount.kind) {
        case Kind::Cardinal:
            out += "integer_part: \"";
            amount.first.append(out);
            out += '"';
            return;
        case Kind::Decimal:
            out += amount.decimal.render();
            return;
        case Kind::Thousands:
            out += "integer_part: \"";
            // "99k" is spoken as the cardinal 99000, not as a number and a scale word. The reading
            // has been offered by the time this runs, so a number without words cannot be turned
            // down any more and is fatal.
            if (!number::cardinal_into(out, cardinal::ascii_digits(amount.digits) + "000", amount.common, true)) {
                fatal("Swedish thousands amount without words");
            }
            out += '"';
            return;
        case Kind::ScaledCardinal:
            out += "integer_part: \"";
            amount.first.append(out);
            out += "\" quantity: \"";
            out += amount.scale;
            // The scale is stored in the singular for whole numbers: 1M gives miljon, 3M gives
            // miljon + er. The ScaledDecimal case below stores its word ready-made and adds
            // nothing.
            out += amount.singular_scale ? "\"" : "er\"";
            return;
        case Kind::ScaledDecimal:
            out += amount.decimal.render();
            out += " quantity: \"";
            out += amount.scale;
            out += '"';
            return;
        case Kind::Range:
            // Both numbers share a single field joined by till, so verbalize_money handles a range
            // like any other whole amount.
            out += "integer_part: \"";
            amount.first.append(out);
            out += " till ";
            amount.second.append(out);
            out += '"';
            return;
    }
}

template <class Render>
void offer_with_per_unit(std::u32string_view chars, size_t end, int64_t weight, Sink & sink, Render && render) {
    sink.push(end, weight, ID, [&] { return render(std::nullopt); });
    for (size_t at = end; at <= end + 1; ++at) {
        if (at == end + 1 && common::char_at(chars, end) != ' ') {
            break;
        }
        for (const text::PrefixMatch & match : per_unit().prefix_matches(chars, at)) {
            const std::string_view value = match.row->value;
            sink.push(match.end, weight, ID, [&] { return render(value); });
        }
    }
}

void append_per_unit(std::string & out, std::optional<std::string_view> per_unit_text) {
    if (per_unit_text) {
        out += " morphosyntactic_features: \"" + common::nbsp_for_blanks(*per_unit_text) + "\"";
    }
}

}  // namespace

// The tables are function-local statics: loaded on the first call and kept until the program ends.
// Names are passed on as views into their rows, so a table must not be rebuilt or changed after
// that.
const text::Table & currency_major() {
    static const text::Table TABLE = common::embedded_table("sv-currency-major.tsv");
    return TABLE;
}

const text::Table & currency_major_neuter() {
    static const text::Table TABLE = common::embedded_table("sv-currency-major-neuter.tsv");
    return TABLE;
}

const text::Table & currency_plurals() {
    static const text::Table TABLE = common::embedded_table("sv-currency-plurals.tsv");
    return TABLE;
}

// Calling currency_major() in the initializer makes sure the source table exists before the
// derived one is built, whichever is asked for first.
const text::Table & plural_common() {
    static const text::Table TABLE = plural_table(currency_major());
    return TABLE;
}

const text::Table & plural_neuter() {
    static const text::Table TABLE = plural_table(currency_major_neuter());
    return TABLE;
}

const text::Table & spelled_common() {
    static const text::Table TABLE = spelled_table(currency_major());
    return TABLE;
}

const text::Table & spelled_neuter() {
    static const text::Table TABLE = spelled_table(currency_major_neuter());
    return TABLE;
}

const text::Table & per_unit() {
    static const text::Table TABLE = common::embedded_table("sv-per-unit.tsv");
    return TABLE;
}

// Covers both genders, so one test on a character is enough before a lookup in either table. It
// also holds for the plural tables, which take their keys from the same rows.
const Initials & currency_initials() {
    static const Initials INDEX = initials_of(currency_major(), currency_major_neuter());
    return INDEX;
}

const Initials & spelled_initials() {
    static const Initials INDEX = initials_of(spelled_common(), spelled_neuter());
    return INDEX;
}

// The range test must come before the index, as the flags cover just the ASCII characters.
bool initial_matches(const Initials & index, char32_t c) {
    if (c < 128) {
        return index.ascii[c];
    }
    return std::find(index.others.begin(), index.others.end(), c) != index.others.end();
}

// True if a currency key of either gender begins at pos. A position at or past the end is allowed
// and gives false. The test on the initial spares most positions the two prefix searches.
bool currency_starts(std::u32string_view chars, size_t pos) {
    if (pos >= chars.size() || !initial_matches(currency_initials(), chars[pos])) {
        return false;
    }
    return !currency_major().prefix_matches(chars, pos).empty() ||
           !currency_major_neuter().prefix_matches(chars, pos).empty();
}

// Names the minor unit for a count, singular for 1 and plural otherwise. Both tables must know the
// currency's key; if either lacks it there is no minor unit, and callers then offer no reading
// with one.
std::optional<std::string_view> minor_unit(const CurrencyMatch & currency, unsigned count) {
    static const text::Table SINGULAR = common::embedded_table("sv-currency-minor-singular.tsv");
    static const text::Table PLURAL = common::embedded_table("sv-currency-minor-plural.tsv");
    // A key that belongs to both genders gets its minor unit through the common one alone, which
    // keeps the same text from being offered twice.
    if (!currency.common && !currency_major().exact(currency.key).empty()) {
        return std::nullopt;
    }
    const text::RowRange singular = SINGULAR.exact(currency.key);
    const text::RowRange plural = PLURAL.exact(currency.key);
    if (singular.empty() || plural.empty()) {
        return std::nullopt;
    }
    return count == 1 ? std::string_view((*singular.begin()).value) : std::string_view((*plural.begin()).value);
}

// Writes the path as a tagged money string. Parts that are not set are left out, so the same code
// serves a plain amount, an amount with öre and a minor unit alone.
std::string MoneyPath::render(std::optional<std::string_view> per_unit_text) const {
    std::string out = "money { ";
    if (negative) {
        out += "negative: \"true\" ";
    }
    const auto currency = [this](std::string & text) {
        if (!currency_maj) {
            return false;
        }
        text += "currency_maj: \"" + common::nbsp_for_blanks(*currency_maj) + "\"";
        return true;
    };
    const auto amount_part = [this](std::string & text) {
        if (!amount) {
            return false;
        }
        append_amount(text, *amount);
        return true;
    };
    const auto minor = [this](std::string & text) {
        if (!currency_min) {
            return false;
        }
        text += "fractional_part: \"";
        append_minor_words(text, minor_amount, *currency_min);
        text += "\" currency_min: \"";
        text += *currency_min;
        text += '"';
        return true;
    };
    std::string parts;
    // Each part is rendered into a string of its own and joined with one blank only if it produced
    // something, so a missing part leaves no double blank behind.
    const auto add = [&parts](const auto & part) {
        std::string text;
        if (part(text)) {
            if (!parts.empty()) {
                parts += ' ';
            }
            parts += text;
        }
    };
    // The fields follow the order of the text: currency, amount, minor for "kr 4,50", and amount,
    // minor, currency for "4,50 kr".
    if (currency_first) {
        add(currency);
        add(amount_part);
        add(minor);
    } else {
        add(amount_part);
        add(minor);
        add(currency);
    }
    out += parts;
    if (preserve_order) {
        out += " preserve_order: true";
    }
    append_per_unit(out, per_unit_text);
    out += " }";
    return out;
}

// Offers the path with and without a per-unit phrase. path is captured by reference, so it must
// stay alive and unchanged until this returns.
void emit_money(std::u32string_view chars, size_t end, int64_t weight, const MoneyPath & path, Sink & sink) {
    offer_with_per_unit(chars, end, weight, sink,
                        [&path](std::optional<std::string_view> per_unit_text) { return path.render(per_unit_text); });
}

// Writes the cents straight from the cardinal recipe instead of going through MoneyPath, whose
// minor amount is a count below a hundred. The number may therefore be of any length the recipe
// holds.
void emit_cent(std::u32string_view chars, size_t end, const cardinal::CardinalRecipe & cents, bool negative, Sink & sink) {
    offer_with_per_unit(chars, end, cents.weight_adjustment + WEIGHT, sink,
                        [&cents, negative](std::optional<std::string_view> per_unit_text) {
                            std::string out = "money { ";
                            if (negative) {
                                out += "negative: \"true\" ";
                            }
                            out += "fractional_part: \"";
                            cents.append(out);
                            out += "\" currency_min: \"cent\" preserve_order: true";
                            append_per_unit(out, per_unit_text);
                            out += " }";
                            return out;
                        });
}

// Entry point: offers the money readings that begin at start. A start that is neither a digit, a
// currency key nor one of the few marks an amount may begin with is dropped at once, before any
// number is read.
void classify(std::u32string_view chars, size_t start, Sink & sink) {
    if (start >= chars.size()) {
        return;
    }
    const char32_t c = chars[start];
    const bool currency_start = currency_starts(chars, start);
    if (!common::is_ascii_digit(c) && std::u32string_view(U" ,-.\u2212\u00A2").find(c) == std::u32string_view::npos &&
        !currency_start) {
        return;
    }
    // A collecting sink gets both kinds of readings. Otherwise the sink is after one id, so the
    // range search runs for RANGE_ID and the Tagger for ID, and the other half is skipped.
    if (currency_start && (sink.collecting() || sink.id() == RANGE_ID)) {
        currency_first_ends(chars, start, [&](const RangeEnd & first, size_t end) { classify_range(chars, sink, end, first); });
    }
    if (!sink.collecting() && sink.id() != ID) {
        return;
    }
    Tagger{chars, sink, false}.pass(start);
    // The text after a minus is tried as a negative amount, in addition to the unsigned pass from
    // the sign itself. One blank after the sign is allowed, so "-50 kr" starts at 1 and "- 50 kr"
    // at 2.
    if (c == '-' || c == 0x2212) {
        const size_t p = common::char_at(chars, start + 1) == ' ' ? start + 2 : start + 1;
        Tagger{chars, sink, true}.pass(p);
    }
}

}  // namespace talvex_textnorm::lang::sv::money

namespace talvex_textnorm::lang::sv {

// Accepts three shapes after an optional negative field: whole amount, currency and perhaps a
// minor amount; whole amount with a fraction or quantity and then the currency; minor amount
// alone. A field that is missing, empty or out of place makes the result nullopt, so no partial
// text gets out.
std::optional<std::string> verbalize_money(const tag::FieldList & fields) {
    common::Fields cursor(fields);
    std::string prefix;
    // Looks at the next field's name without consuming it, so that a shape can be chosen before
    // anything is taken.
    const auto field_named = [&](std::string_view name) {
        return !cursor.at_end() && fields[cursor.position()].key == name;
    };
    const auto solid = [&](std::string_view name) -> std::optional<std::string_view> {
        const std::optional<std::string_view> value = cursor.take(name);
        if (!value || value->empty()) {
            return std::nullopt;
        }
        return value;
    };
    if (field_named("negative")) {
        // The value must be exactly "true" and must not be the last field, since a sign without an
        // amount has nothing to say.
        if (cursor.take("negative") != std::optional<std::string_view>("true") || cursor.at_end()) {
            return std::nullopt;
        }
        prefix = "minus ";
    }
    std::string text;
    if (field_named("integer_part")) {
        const std::optional<std::string_view> integer = solid("integer_part");
        if (!integer) {
            return std::nullopt;
        }
        text += *integer;
        // The currency right after the number means no fraction or quantity is spoken with it.
        // Integer fyra, major kronor, fraction femtio and minor öre become "fyra kronor femtio
        // öre".
        if (field_named("currency_maj")) {
            const std::optional<std::string_view> major = solid("currency_maj");
            if (!major) {
                return std::nullopt;
            }
            text += ' ';
            text += *major;
            if (field_named("fractional_part")) {
                const std::optional<std::string_view> fraction = solid("fractional_part");
                const std::optional<std::string_view> minor = fraction ? solid("currency_min") : std::nullopt;
                if (!minor) {
                    return std::nullopt;
                }
                text += ' ';
                text += *fraction;
                text += ' ';
                text += *minor;
                cursor.preserve_order();
            }
        } else {
            const common::Fields::Optional fraction = cursor.opt("fractional_part");
            const common::Fields::Optional quantity = cursor.opt("quantity");
            // At least one of fraction and quantity has to be there, and neither may be empty.
            // Otherwise the number would be followed by something other than its currency, which
            // fits none of the shapes.
            if (fraction.error || quantity.error || (!fraction.value && !quantity.value) ||
                (fraction.value && fraction.value->empty()) || (quantity.value && quantity.value->empty())) {
                return std::nullopt;
            }
            const std::optional<std::string_view> major = solid("currency_maj");
            if (!major) {
                return std::nullopt;
            }
            // Here the fraction belongs to the number and comes before the currency: tre, fem,
            // miljoner and kronor become "tre komma fem miljoner kronor". Without a fraction,
            // komma is left out.
            if (fraction.value) {
                text += " komma ";
                text += *fraction.value;
            }
            if (quantity.value) {
                text += ' ';
                text += *quantity.value;
            }
            text += ' ';
            text += *major;
        }
    } else if (field_named("fractional_part")) {
        const std::optional<std::string_view> fraction = solid("fractional_part");
        const std::optional<std::string_view> minor = fraction ? solid("currency_min") : std::nullopt;
        if (!minor) {
            return std::nullopt;
        }
        text += *fraction;
        text += ' ';
        text += *minor;
        cursor.preserve_order();
    } else {
        return std::nullopt;
    }
    // The per-unit phrase is spoken last, after the currency, which is also where render puts its
    // field.
    if (field_named("morphosyntactic_features")) {
        const std::optional<std::string_view> features = solid("morphosyntactic_features");
        if (!features) {
            return std::nullopt;
        }
        text += ' ';
        text += *features;
        cursor.preserve_order();
    }
    // A field left over means the input was not one of the known shapes, so the text built so far
    // is thrown away.
    if (!cursor.at_end()) {
        return std::nullopt;
    }
    return prefix + text;
}

}  // namespace talvex_textnorm::lang::sv
