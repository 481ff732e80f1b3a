/*
 * Reads Georgian money amounts and unit symbols into tagged text. money() peels its text from the
 * outside in: the sign, a "/unit" tail, a case suffix, then a currency key at either end; what
 * remains goes to bodies(), which gives every reading of the bare amount with a weight. The
 * currency tables are loaded once, on first use, and the indexes built from them narrow down the
 * rows worth trying. Those indexes hold row positions, so the row vectors must stay unchanged
 * after loading. units() works apart from money and returns plain words instead of tags.
 */
#include "amount.h"

#include "../../embedded.h"
#include "../../text.h"
#include "../common.h"
#include "graph_utils.h"
#include "numeric.h"
#include "tables.h"

#include <algorithm>
#include <array>
#include <set>

namespace talvex_textnorm::lang::ka::amount {

namespace {

using Row = std::pair<std::string, std::string>;

// `key` is what follows the slash; `word` is the finished spoken form, already in its case, so
// nothing is glued to it later.
struct PerUnit {
    std::string_view key;
    std::string_view word;
};
// The order is free, because per() wants the slash right before the key: "/km" cannot match "m".
// The array size must equal the number of entries, since a left-over element would have an empty
// key and match any text that ends in a slash.
constexpr std::array<PerUnit, 29> PER_UNITS = {{
    {"night", "ღამეში"},       {"ღამე", "ღამეში"},    {"h", "საათში"},           {"hr", "საათში"},
    {"საათი", "საათში"},       {"სთ", "საათში"},      {"kg", "კილოგრამზე"},      {"კგ", "კილოგრამზე"},
    {"m", "მეტრზე"},           {"მ", "მეტრზე"},       {"km", "კილომეტრზე"},      {"კმ", "კილომეტრზე"},
    {"l", "ლიტრზე"},           {"ლ", "ლიტრზე"},       {"kWh", "კილოვატ-საათზე"}, {"კვტ.სთ", "კილოვატ-საათზე"},
    {"min", "წუთში"},          {"წთ", "წუთში"},       {"წუთი", "წუთში"},         {"month", "თვეში"},
    {"თვე", "თვეში"},          {"year", "წელიწადში"}, {"წელი", "წელიწადში"},     {"d", "დღეში"},
    {"დღე", "დღეში"},          {"ბოთლი", "ბოთლზე"},   {"ჭიქა", "ჭიქაზე"},        {"ცალი", "ცალზე"},
    {"ადამიანი", "ადამიანზე"},
}};

struct ScaleLetter {
    char letter;
    std::string_view word;
};
// Only the thousand has a small letter too. bodies() puts the thousand into the integer itself and
// gives the others a separate quantity field.
constexpr std::array<ScaleLetter, 5> SCALE_LETTERS = {{
    {'k', "ათასი"},
    {'K', "ათასი"},
    {'M', "მილიონი"},
    {'B', "მილიარდი"},
    {'T', "ტრილიონი"},
}};

// Copies the rows in file order and keeps repeated keys, so a position in the vector identifies a
// row.
std::vector<Row> read_rows(const char * name) {
    std::vector<Row> rows;
    for_each_row(talvex_textnorm_data(name), [&](std::string_view key, std::string_view value) {
        rows.emplace_back(std::string(key), std::string(value));
    });
    return rows;
}

const std::vector<Row> & currency_rows() {
    static const std::vector<Row> ROWS = read_rows("ka-currencies.tsv");
    return ROWS;
}

const std::vector<Row> & minor_rows() {
    static const std::vector<Row> ROWS = read_rows("ka-minor-currencies.tsv");
    return ROWS;
}

// `starts` comes from the major currencies alone, as only they may stand before an amount; `ends`
// and `initials` cover the minor ones too. `max_key_bytes` is the longest key of both tables and
// bounds the searches in holds_currency.
struct CurrencyIndex {
    std::set<std::string, std::less<>> keys;
    std::set<std::string, std::less<>> minor_keys;
    std::set<char32_t> starts;
    std::set<char32_t> ends;
    std::set<char32_t> initials;
    size_t max_key_bytes = 0;
};

// The text must not be empty. The parameter does not hide the namespace `text`, because a name
// before "::" is looked up among namespaces and types only.
char32_t first_char(std::string_view text) {
    size_t i = 0;
    return text::next_char(text, i);
}

// Steps back over UTF-8 continuation bytes (10xxxxxx) to the byte that begins the last character:
// in "5₾", four bytes long, it goes from 3 to 1. The text must not be empty, or the size minus one
// wraps round.
size_t last_char_start(std::string_view text) {
    size_t last = text.size() - 1;
    while (last > 0 && (static_cast<unsigned char>(text[last]) & 0xC0) == 0x80) {
        --last;
    }
    return last;
}

char32_t last_char(std::string_view text) {
    size_t i = last_char_start(text);
    return text::next_char(text, i);
}

const CurrencyIndex & index() {
    static const CurrencyIndex INDEX = [] {
        CurrencyIndex x;
        for (const Row & r : currency_rows()) {
            x.keys.insert(r.first);
            x.starts.insert(first_char(r.first));
            x.ends.insert(last_char(r.first));
            x.initials.insert(first_char(r.first));
            x.max_key_bytes = std::max(x.max_key_bytes, r.first.size());
        }
        for (const Row & r : minor_rows()) {
            x.minor_keys.insert(r.first);
            x.ends.insert(last_char(r.first));
            x.initials.insert(first_char(r.first));
            x.max_key_bytes = std::max(x.max_key_bytes, r.first.size());
        }
        return x;
    }();
    return INDEX;
}

// The rows of a table whose key begins, and those whose key ends, with each byte, in
// table order: a text is tested only against the rows that can match at one of its ends.
// Every key has a first byte: a row is a line that begins with its key.
struct OuterBytes {
    std::array<std::vector<size_t>, 256> first;
    std::array<std::vector<size_t>, 256> last;
};

// Rows are added by rising position, so each list is sorted in table order. A row appears once
// under its first byte and once under its last.
OuterBytes outer_bytes(const std::vector<Row> & rows) {
    OuterBytes x;
    for (size_t i = 0; i < rows.size(); ++i) {
        x.first[static_cast<unsigned char>(rows[i].first.front())].push_back(i);
        x.last[static_cast<unsigned char>(rows[i].first.back())].push_back(i);
    }
    return x;
}

const OuterBytes & currency_bytes() {
    static const OuterBytes BYTES = outer_bytes(currency_rows());
    return BYTES;
}

const OuterBytes & minor_bytes() {
    static const OuterBytes BYTES = outer_bytes(minor_rows());
    return BYTES;
}

// Calls `visit(row)` for the rows that may start `head` or end `tail`, in table order.
template <class Visit>
void each_row_at_ends(const OuterBytes & bytes, std::string_view head, std::string_view tail, Visit visit) {
    // Stands in for the list of an empty end, where front() or back() would be undefined. A shared
    // byte makes a row only a candidate: Georgian letters begin with the same byte, so the visitor
    // must still compare the whole key.
    static const std::vector<size_t> NONE;
    const std::vector<size_t> & a = head.empty() ? NONE : bytes.first[static_cast<unsigned char>(head.front())];
    const std::vector<size_t> & b = tail.empty() ? NONE : bytes.last[static_cast<unsigned char>(tail.back())];
    common::for_each_in_either(a, b, visit);
}

// Removes one space at most; of two, the first stays and is part of the result.
std::string_view drop_space_before(std::string_view text) {
    return common::ends_with(text, " ") ? text.substr(0, text.size() - 1) : text;
}

// Accepts one to six digits with no leading zero, except "0" itself: "250" passes, "007" and "" do
// not. bodies() dereferences the result of cardinal() on the strength of this test.
bool plain_count(std::string_view head) {
    return !head.empty() && head.size() <= 6 && common::all_ascii_digits(head) && (head.size() == 1 || head[0] != '0');
}

// The bodies of one amount, in order: integer, range, decimal, scale letters.
std::vector<Reading> bodies(std::string_view amount) {
    std::vector<Reading> out;
    std::string_view stripped = amount;
    // Zero cents are dropped for the integer and range readings, so "5,00" is also read as "5".
    // The decimal reading further down still gets the full amount.
    if (amount.size() >= 3 && (common::ends_with(amount, ",00") || common::ends_with(amount, ".00"))) {
        stripped.remove_suffix(3);
    }
    std::string words;
    const graph_utils::Accepted a = graph_utils::number_into(stripped, words);
    // A number accepted at a weight of exactly 0.1 is left out, and money() does the same for the
    // major part. The comparison is exact, so it depends on number_into returning that very value.
    if (a.accepted && a.weight != 0.1) {
        out.emplace_back(numeric::field("integer_part", words), a.weight);
    }
    if (const auto r = numeric::range_weight(stripped)) {
        out.emplace_back(numeric::field("integer_part", r->first), r->second);
    }
    if (const auto d = numeric::decimal_body_weight(amount)) {
        out.push_back(*d);
    }
    for (const ScaleLetter & s : SCALE_LETTERS) {
        // Comparing one byte is enough: a byte inside a multi-byte UTF-8 character is never an
        // ASCII letter.
        if (amount.empty() || amount.back() != s.letter) {
            continue;
        }
        const std::string_view head = drop_space_before(amount.substr(0, amount.size() - 1));
        if (s.letter == 'k' || s.letter == 'K') {
            // "1k" is the bare word ათასი, with no "one" before it, while "5k" is ხუთი ათასი. A
            // thousand takes whole counts only, so "1.5k" gets no reading from this branch.
            if (plain_count(head)) {
                const std::string value =
                    head == "1" ? std::string(s.word) : *graph_utils::cardinal(head) + " " + std::string(s.word);
                out.emplace_back(numeric::field("integer_part", value), 0);
            }
            continue;
        }
        const size_t mark = head.find_first_of(".,");
        if (mark != std::string_view::npos) {
            if (mark <= 6) {
                // The first mark, comma or point, becomes a point: "2,5M" is read as the decimal
                // "2.5" with მილიონი as its quantity. The decimal's own weight is replaced by 0.
                const std::string decimal =
                    std::string(head.substr(0, mark)) + "." + std::string(head.substr(mark + 1));
                if (const auto d = numeric::decimal_body_weight(decimal)) {
                    out.emplace_back(d->first + " " + numeric::field("quantity", s.word), 0);
                }
            }
        } else if (plain_count(head)) {
            out.emplace_back(
                numeric::field("integer_part", *graph_utils::cardinal(head)) + " " + numeric::field("quantity", s.word),
                0);
        }
    }
    return out;
}

}  // namespace

// Tells whether a character can begin a major or minor currency key. A true answer is only a hint,
// since the rest of the key is not compared.
bool currency_initial(char32_t c) {
    // The ASCII answers, found once: most code points of a span are ASCII.
    static const std::array<bool, 128> ASCII = [] {
        std::array<bool, 128> initial{};
        for (char32_t a = 0; a < 128; ++a) {
            initial[a] = index().initials.count(a) != 0;
        }
        return initial;
    }();
    return c < 128 ? ASCII[c] : index().initials.count(c) != 0;
}

// Tests the major currencies only and ignores what follows the key.
bool begins_with_currency_key(std::string_view text) {
    for (const Row & r : currency_rows()) {
        if (common::starts_with(text, r.first)) {
            return true;
        }
    }
    return false;
}

// Peels off the sign, the "/unit" tail and the suffix as money() does, but then only looks keys up
// in the sets. The amount beside the key is not examined, so a true answer does not promise that
// money() finds a reading.
bool holds_currency(std::string_view text) {
    const CurrencyIndex & x = index();
    const size_t sign = numeric::sign_bytes(text);
    const std::string_view p = per(text.substr(sign)).body;
    const std::string_view b = numeric::split_suffix(p).head;
    if (!p.empty() && x.starts.count(first_char(p)) != 0) {
        // next_char moves `i` on by a whole character, so each prefix tried ends on a character
        // boundary and can equal a key.
        for (size_t i = 0; i < p.size() && i < x.max_key_bytes;) {
            text::next_char(p, i);
            if (x.keys.count(p.substr(0, i)) != 0) {
                return true;
            }
        }
    }
    if (!b.empty() && x.ends.count(last_char(b)) != 0) {
        // Tries tails from the last character backwards, cutting only at bytes that begin a
        // character. The tails grow, so the first one longer than every key ends the search. `i`
        // is unsigned, hence the test for zero before it is decremented.
        for (size_t i = last_char_start(b);; --i) {
            if ((static_cast<unsigned char>(b[i]) & 0xC0) != 0x80) {
                const std::string_view tail = b.substr(i);
                if (tail.size() > x.max_key_bytes) {
                    break;
                }
                if (x.keys.count(tail) != 0 || x.minor_keys.count(tail) != 0) {
                    return true;
                }
            }
            if (i == 0) {
                break;
            }
        }
    }
    return false;
}

// Splits "5₾/კგ" into the body "5₾" and the word კილოგრამზე. With no slash, or an unlisted unit
// after it, the whole text comes back with an empty word. The body is a view into `text` and lives
// no longer than that.
Per per(std::string_view text) {
    if (text.find('/') == std::string_view::npos) {
        return {text, {}};
    }
    for (const PerUnit & u : PER_UNITS) {
        if (text.size() > u.key.size() && common::ends_with(text, u.key) &&
            text[text.size() - u.key.size() - 1] == '/') {
            return {drop_space_before(text.substr(0, text.size() - u.key.size() - 1)), u.word};
        }
    }
    return {text, {}};
}

// Collects every reading instead of stopping at the first: amounts in minor units, then for each
// major currency the amount after its sign, the amount before it, and the split into major and
// minor units. An empty result means no currency or no readable amount was found.
std::vector<Reading> money(std::string_view text) {
    std::vector<Reading> out;
    const size_t sign = numeric::sign_bytes(text);
    const std::string negative = sign > 0 ? numeric::field("negative", "true") + " " : std::string();
    const Per p = per(text.substr(sign));
    const std::string features =
        p.word.empty() ? std::string() : " " + numeric::field("morphosyntactic_features", p.word);
    const numeric::Split split = numeric::split_suffix(p.body);
    const std::string_view number = split.head;
    auto glued = [&](std::string_view name) {
        return split.suffix.empty() ? std::string(name) : graph_utils::glue_suffix(name, split.suffix);
    };
    // Minor units are not tried with a "/unit" tail. The empty head passed below limits the
    // candidates to keys that end the number, as a minor sign is never looked for in front.
    if (p.word.empty()) {
        each_row_at_ends(minor_bytes(), {}, number, [&](size_t i) {
            const Row & r = minor_rows()[i];
            // A sign or code of a currency names its major unit (5₾ is five lari): only a sign of
            // the minor unit alone (¢) counts the amount in minor units.
            if (index().keys.count(r.first) != 0) {
                return;
            }
            // At most two bytes may stand before the key, so "50¢" can be read here but "100¢"
            // cannot.
            if (!common::ends_with(number, r.first) || number.size() - r.first.size() > 2) {
                return;
            }
            if (const auto w = graph_utils::cardinal(number.substr(0, number.size() - r.first.size()))) {
                out.emplace_back(numeric::tag("money", negative + numeric::field("fractional_part", *w) + " " +
                                                           numeric::field("currency_min", glued(r.second))),
                                 0);
            }
        });
    }
    each_row_at_ends(currency_bytes(), p.body, number, [&](size_t i) {
        const Row & r = currency_rows()[i];
        // Both positions are tried for the same row. "$5" matches as a prefix and leaves "5"; "5$"
        // matches as a suffix and leaves the same.
        for (const bool before : {true, false}) {
            std::string_view amount;
            if (before) {
                // A currency's word stands after its amount: in "2 ლარი 50 თეთრი" ლარი closes the 2.
                if (!common::starts_with(number, r.first) || numeric::is_georgian_letter(first_char(r.first))) {
                    continue;
                }
                amount = number.substr(r.first.size());
                if (common::starts_with(amount, " ")) {
                    amount.remove_prefix(1);
                }
            } else {
                if (!common::ends_with(number, r.first)) {
                    continue;
                }
                amount = drop_space_before(number.substr(0, number.size() - r.first.size()));
            }
            const std::vector<Reading> found = bodies(amount);
            if (!found.empty()) {
                // The currency is spoken last, with the case ending after the amount also where its
                // sign stands first ("$5-დან" ხუთი დოლარიდან); one of the dative shortens the whole
                // number before it: "5 ₾-ს" is ხუთ ლარს.
                const std::string currency = numeric::field("currency", glued(r.second));
                // Without a split suffix the name is in its base form and the number stays whole.
                // With one, the glued form decides, not the suffix alone.
                const bool dative = !split.suffix.empty() && graph_utils::takes_short_number(glued(r.second));
                for (const Reading & b : found) {
                    std::string amount_field = b.first;
                    if (dative && common::starts_with(amount_field, "integer_part") &&
                        common::ends_with(amount_field, "ი\"")) {
                        // Removes the ი but keeps the closing quote, so ხუთი becomes ხუთ within
                        // its field. The test looks at the first key and the last value of the
                        // body: with "5M" it is the quantity მილიონი that loses its ending.
                        amount_field.erase(amount_field.size() - std::string_view("ი\"").size(), std::string_view("ი").size());
                    }
                    const std::string body = before ? currency + " " + amount_field : amount_field + " " + currency;
                    out.emplace_back(numeric::tag("money", negative + body + features), b.second);
                }
            }
            // This reading is tried even when bodies() found nothing. It needs a minor unit listed
            // for the currency and exactly two bytes after the last mark, so "1,5" gets none.
            const std::optional<std::string_view> minor = lookup(Table::MINOR_CURRENCIES, r.first);
            const size_t mark = amount.find_last_of(".,");
            if (!minor || mark == std::string_view::npos || amount.size() - mark - 1 != 2) {
                continue;
            }
            std::string major;
            const graph_utils::Accepted a = graph_utils::number_into(amount.substr(0, mark), major);
            // Cents with a leading zero count from its digit: '1,05' is one and five tetri.
            const std::string_view cents = amount.substr(mark + 1);
            // "00" is refused because there is no minor amount to speak. Past this test the cents
            // are two digits and not both zero, so dropping one leading zero leaves a number for
            // cardinal().
            if (!a.accepted || a.weight == 0.1 || !common::all_ascii_digits(cents) || cents == "00") {
                continue;
            }
            // A case ending after the currency goes onto the minor unit, spoken last: "1,50 ₾-მდე" is
            // ერთი ლარი და ორმოცდაათ თეთრამდე.
            const std::string minor_name = glued(*minor);
            const std::string cents_words = *graph_utils::cardinal(cents[0] == '0' ? cents.substr(1) : cents);
            const std::string minor_fields =
                numeric::field("fractional_part", graph_utils::takes_short_number(minor_name)
                                                      ? graph_utils::short_number(cents_words)
                                                      : cents_words) +
                " " + numeric::field("currency_min", minor_name);
            // An amount under one major unit gets an extra reading that leaves the zero out: "0,50
            // ₾" is fifty tetri alone. The reading with the zero major part is still added after
            // it.
            if (amount.substr(0, mark) == "0") {
                out.emplace_back(numeric::tag("money", negative + minor_fields + features), -0.05);
            }
            // The major name goes in without the case ending, which `minor_name` already carries.
            out.emplace_back(
                numeric::tag("money", negative + numeric::field("integer_part", major) + " " +
                                          numeric::field("currency_maj", r.second) + " " + minor_fields + features),
                a.weight - 0.05);
        }
    });
    return out;
}

// Adds a case ending to the currency name inside a finished tag. The tag comes back unchanged when
// it has no such field, as with a reading that holds only currency_min.
std::string attach(std::string_view tag, std::string_view ending) {
    static constexpr std::string_view KEY = "currency: \"";
    size_t at = std::string_view::npos;
    for (size_t from = 0; (at = tag.find(KEY, from)) != std::string_view::npos; from = at + 1) {
        // The key counts only at the start or after a space, so a longer field name that ends in
        // the same letters is passed over. If the loop runs out, `at` is npos.
        if (at == 0 || tag[at - 1] == ' ') {
            break;
        }
    }
    if (at == std::string_view::npos) {
        return std::string(tag);
    }
    const size_t value = at + KEY.size();
    const size_t close = tag.find('"', value);
    if (close == std::string_view::npos) {
        return std::string(tag);
    }
    return std::string(tag.substr(0, value)) + graph_utils::glue_suffix(tag.substr(value, close - value), ending) +
           std::string(tag.substr(close));
}

// Changes the bytes A to Z only. Georgian letters are multi-byte, with every byte above the ASCII
// range, and pass through untouched.
std::string ascii_lower(std::string_view text) {
    std::string lower(text);
    for (char & c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

std::string glue_unit(std::string_view word, std::string_view suffix) {
    const size_t blank = word.find(' ');
    // (A unit per another ends in the other's case: "გრამი კილომეტრზე", "კილომეტრი საათში".)
    if (blank != std::string_view::npos &&
        (common::ends_with(word, "ით") || common::ends_with(word, "ში") || common::ends_with(word, "ზე"))) {
        // The ending belongs to the first word here, as the second is already in its own case:
        // only გრამი changes in "გრამი კილომეტრზე".
        return graph_utils::glue_suffix(word.substr(0, blank), suffix) + std::string(word.substr(blank));
    }
    // An adjective before the unit is short where the unit's case shortens a number:
    // "მ²-ზე" კვადრატულ მეტრზე.
    const std::string_view adjective = word.substr(0, blank);
    // Without a blank, `adjective` is the whole word, so the blank is tested again to keep a
    // single word that ends this way out of this branch.
    if (blank != std::string_view::npos &&
        (common::ends_with(adjective, "ული") || common::ends_with(adjective, "ური"))) {
        const std::string unit = graph_utils::glue_suffix(word.substr(blank + 1), suffix);
        const std::string first(adjective);
        return (graph_utils::takes_short_number(unit) ? graph_utils::short_number(first) : first) + " " + unit;
    }
    // Any other name, of one word or several, takes the ending at its very end.
    return graph_utils::glue_suffix(word, suffix);
}

// Gives the distinct words for a unit symbol, each with the text's case suffix glued on, in the
// order the tables are asked; an unknown symbol gives an empty list. `periods` adds the table of
// periods, which is asked first.
std::vector<std::string> units(std::string_view text, bool periods) {
    const numeric::Split s = numeric::split_suffix(text);
    const std::string lower = ascii_lower(s.head);
    std::vector<std::string> out;
    auto add = [&](std::optional<std::string_view> word) {
        if (!word) {
            return;
        }
        std::string w = s.suffix.empty() ? std::string(*word) : glue_unit(*word, s.suffix);
        // Two tables can lead to the same word; the first is kept, so a unit does not yield the
        // same reading twice.
        if (!common::contains(out, w)) {
            out.push_back(std::move(w));
        }
    };
    if (periods) {
        add(lookup(Table::PERIODS, lower));
    }
    add(lookup(Table::GEORGIAN_UNITS, lower));
    // Latin symbols are looked up as written, since case can tell units apart, as in mW and MW.
    // The other tables get the lowered text.
    add(lookup(Table::LATIN_UNITS, s.head));
    return out;
}

// Counts bytes, not characters, and a Georgian letter takes three. It measures bare keys: units()
// splits a case suffix off first, so a text it accepts can be longer than this.
size_t max_unit_bytes() {
    static const size_t MAX = [] {
        size_t longest = 0;
        for (const char * name : {"ka-units-georgian.tsv", "ka-units-latin.tsv", "ka-periods.tsv"}) {
            for_each_row(talvex_textnorm_data(name),
                         [&](std::string_view key, std::string_view) { longest = std::max(longest, key.size()); });
        }
        return longest;
    }();
    return MAX;
}

}  // namespace talvex_textnorm::lang::ka::amount
