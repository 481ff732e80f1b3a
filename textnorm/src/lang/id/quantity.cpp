/*
 * Turns amounts of money and measured quantities into tag texts with a cost. money and
 * money_integer share one path: money_start is the gate, money_parts takes off the per-unit suffix
 * and the sign, for_each_match tries the currency keys at both ends, and amount reads what is
 * left. measure instead splits off a unit found through UNITS and hands the number to the numeric
 * tag functions. While lazy::RECOGNIZING is set, tag texts stay empty but costs are still
 * computed, so callers must test whether a reading exists, not whether its text is filled.
 */
#include "quantity.h"

#include "../../text.h"
#include "../common.h"
#include "lazy.h"
#include "mod.h"
#include "number.h"
#include "numeric.h"
#include "serial.h"
#include "tables.h"

#include <algorithm>
#include <unordered_map>

namespace talvex_textnorm::lang::id::quantity {

namespace {

using common::ends_with;
using common::starts_with;

// These take one, two and three bytes in UTF-8, so blank_at and blank_before return the length
// they matched and callers step by it.
constexpr std::array<std::string_view, 3> MONEY_BLANKS = {" ", "\u00A0", "\u202F"};

struct Letter {
    std::string_view key;
    std::string_view word;
};
// After a foreign currency "m" and "bn" are millions and billions too ("€80m").
constexpr std::array<Letter, 7> MAGNITUDE_LETTERS = {{
    {"k", "ribu"},
    {"K", "ribu"},
    {"M", "juta"},
    {"B", "miliar"},
    {"T", "triliun"},
    {"m", "juta"},
    {"bn", "miliar"},
}};
// The spaced forms split "10 - 20" into "10" and "20"; the bare dash would leave a blank on both
// sides.
constexpr std::array<std::string_view, 4> RANGE_SEPARATORS = {" - ", " \u2013 ", "-", "\u2013"};
// Units that passed_over drops unless a blank or a denominator goes with them: "5 A" is read as a
// measure, while the same split of "5A" is not.
constexpr std::array<std::string_view, 7> SPACED_UNITS = {"cd", "A", "J", "K", "N", "s", "t"};

struct Sign {
    std::string_view mark;
    std::string_view word;
    bool             blank;
};
// The last value lets one ordinary blank go with the mark, so "~ 5" leaves "5" while "- 5" leaves
// " 5".
constexpr std::array<Sign, 5> SIGNS = {{
    {"-", "negatif", false},       {"\u2212", "negatif", false}, {"+", "plus", false}, {"~", "sekitar", true},
    {"\u00B1", "kurang lebih", true},
}};

// The byte length of the money blank that `text` starts with at `at`, or 0.
size_t blank_at(std::string_view text, size_t at) {
    for (const std::string_view b : MONEY_BLANKS) {
        if (text.substr(at, b.size()) == b) {
            return b.size();
        }
    }
    return 0;
}

// The byte length of the money blank that ends at `at`, or 0.
size_t blank_before(std::string_view text, size_t at) {
    for (const std::string_view b : MONEY_BLANKS) {
        if (at >= b.size() && text.substr(at - b.size(), b.size()) == b) {
            return b.size();
        }
    }
    return 0;
}

// Cuts the sign off the caller's own view and returns its word; without a sign the view stays as
// it was. One sign at most is taken, so "--5" leaves "-5".
std::optional<std::string_view> take_sign(std::string_view & text) {
    for (const Sign & s : SIGNS) {
        if (starts_with(text, s.mark)) {
            text.remove_prefix(s.mark.size());
            if (s.blank && starts_with(text, " ")) {
                text.remove_prefix(1);
            }
            return s.word;
        }
    }
    return std::nullopt;
}

// "IDR" passes and "Rp." fails because of its dot; an empty key fails too. for_each_match uses the
// result to demand a blank between an amount and a lettered key after it.
bool alphabetic_key(std::string_view key) {
    size_t i = 0;
    while (i < key.size()) {
        const char32_t c = text::next_char(key, i);
        if (!common::is_ascii_letter(c) && !(c >= 0xAA && common::is_alphabetic(c))) {
            return false;
        }
    }
    return !key.empty();
}

std::vector<SuffixIndex::Entry> entries_of(const char * table) {
    std::vector<SuffixIndex::Entry> rows;
    for_each_row(table, [&](std::string_view key, std::string_view value) {
        rows.push_back({std::string(key), std::string(value)});
    });
    return rows;
}

// Row numbers follow the order of the table file, and money_parts uses them as priorities, so
// reordering that file can change which suffix wins.
const SuffixIndex & PER_UNIT_INDEX() {
    static const SuffixIndex INDEX(entries_of("id-per-units.tsv"));
    return INDEX;
}

// The (key, word) pairs of the rupiah magnitude letters.
const std::vector<SuffixIndex::Entry> & ABBR() {
    static const std::vector<SuffixIndex::Entry> ROWS = entries_of("id-rupiah-letters.tsv");
    return ROWS;
}

std::string quoted(std::string_view name, std::string_view value) {
    std::string out;
    common::field(out, name, value);
    return out;
}

// Field texts are built only outside the first pass.
class Amounts {
public:
    explicit Amounts(std::vector<AmountReading> & out) : out_(out) {}
    // The reading is pushed in both modes; only its text is skipped while recognizing. The views
    // in the list need to live just until the call returns, since their contents are written into
    // the reading here.
    void add(std::initializer_list<std::pair<std::string_view, std::string_view>> fields, double extra,
             bool cents_only = false) {
        AmountReading r;
        r.extra = extra;
        r.cents_only = cents_only;
        if (!lazy::RECOGNIZING) {
            for (const auto & f : fields) {
                if (!r.fields.empty()) {
                    r.fields += ' ';
                }
                r.fields += quoted(f.first, f.second);
            }
        }
        out_.push_back(std::move(r));
    }

private:
    std::vector<AmountReading> & out_;
};

// The words of a two-digit cents text that is not "00", one leading zero dropped.
std::optional<std::string> cents(std::string_view two) {
    if (two.size() != 2 || two == "00" || !common::all_ascii_digits(two)) {
        return std::nullopt;
    }
    // "05" is passed on as "5", so it is read as five and not as zero five.
    return number::cardinal(two[0] == '0' ? two.substr(1) : two);
}

// Two decimals are taken as cents and other lengths digit by digit: "12,05" becomes twelve and
// five sen, "12,5" becomes twelve and the digit five. A fraction of "00" adds nothing here,
// because amount has already read it as a round tail.
void add_fraction(Amounts & out, std::string_view integer, std::string_view whole, std::string_view fraction,
                  double extra) {
    if (fraction.size() == 2) {
        // "0,50" gets no reading with a zero integer part; the last step of amount reads it as
        // cents alone.
        if (whole[0] == '0') {
            return;
        }
        if (const std::optional<std::string> c = cents(fraction)) {
            out.add({{"integer_part", integer}, {"fractional_part", *c}, {"currency_min", "sen"}}, extra);
        }
        return;
    }
    if (const std::optional<std::string> f = number::digits(fraction)) {
        out.add({{"integer_part", integer}, {"fractional_part", *f}}, extra);
    }
}

// Both sides of the first `mark`, with `left` and digit by digit.
struct Split {
    std::string integer;
    std::string fraction;
};
std::optional<Split> split_decimal(std::string_view text, char mark,
                                   std::optional<std::string> (*left)(std::string_view)) {
    const size_t at = text.find(mark);
    // Three characters after a dot mean thousands, not decimals: in "1.500" the dot is at 1 and 5
    // - 1 - 1 is 3, so the split is refused. A comma has no such limit.
    if (at == std::string_view::npos || (mark == '.' && text.size() - at - 1 == 3)) {
        return std::nullopt;
    }
    std::optional<std::string> w = left(text.substr(0, at));
    std::optional<std::string> f = w ? number::digits(text.substr(at + 1)) : std::nullopt;
    if (!f) {
        return std::nullopt;
    }
    return Split{std::move(*w), std::move(*f)};
}

// The endpoint number rule: an integer, or an integer and its decimal digits.
std::optional<std::string> endpoint_number(std::string_view n) {
    if (std::optional<std::string> w = number::grouped(n)) {
        return w;
    }
    // Before a comma the integer may be grouped with dots, as in "1.500,5". Before a decimal dot
    // it goes to the plain cardinal reader, since the dot is then already in use as the decimal
    // mark.
    for (const char mark : {',', '.'}) {
        if (const std::optional<Split> s = split_decimal(n, mark, mark == ',' ? number::grouped : number::cardinal)) {
            // The empty string still counts as a success while recognizing; endpoint tests the
            // optional and not the text.
            return lazy::RECOGNIZING ? std::string() : s->integer + " koma " + s->fraction;
        }
    }
    return std::nullopt;
}

// The text must end with the key, or the subtraction cuts the wrong bytes. One ordinary blank goes
// too: "10 ribu" with a key of four bytes leaves "10".
std::string_view before_key(std::string_view text, size_t key_size) {
    std::string_view number = text.substr(0, text.size() - key_size);
    if (ends_with(number, " ")) {
        number.remove_suffix(1);
    }
    return number;
}

// Picks candidate rows by the first and the last byte of the body, which only narrows the search:
// the visitor must still compare the whole key at either end, as for_each_match does.
void visit_currencies(std::string_view body, const std::function<void(const Currency &)> & visit) {
    if (body.empty()) {
        return;
    }
    const CurrencyIndex & index = CURRENCIES();
    const std::vector<uint16_t> & a = index.starts[static_cast<unsigned char>(body.front())];
    const std::vector<uint16_t> & b = index.ends[static_cast<unsigned char>(body.back())];
    common::for_each_in_either(a, b, [&](uint16_t row) { visit(index.entries[row]); });
}

}  // namespace

const CurrencyIndex & CURRENCIES() {
    static const CurrencyIndex INDEX = [] {
        CurrencyIndex index;
        for_each_row("id-currencies.tsv", [&](std::string_view key, std::string_view value) {
            if (key.empty()) {
                return;
            }
            // Rows are numbered in 16 bits, so the table must stay within 65,536 keys. Numbers are
            // given in file order, which leaves the lists in starts and ends ascending.
            const auto n = static_cast<uint16_t>(index.entries.size());
            index.entries.push_back({std::string(key), std::string(value), key == "Rp" || key == "Rp." || key == "IDR",
                                     alphabetic_key(key)});
            index.starts[static_cast<unsigned char>(key.front())].push_back(n);
            index.ends[static_cast<unsigned char>(key.back())].push_back(n);
        });
        return index;
    }();
    return INDEX;
}

// Builds a trie of the keys read from their last byte to their first, with node 0 as the root and
// a negative child meaning that there is no branch.
SuffixIndex::SuffixIndex(const std::vector<Entry> & rows) : nodes_(1), entries_(rows) {
    for (size_t r = 0; r < rows.size(); ++r) {
        size_t node = 0;
        const std::string & key = rows[r].key;
        for (size_t k = key.size(); k-- > 0;) {
            const auto byte = static_cast<unsigned char>(key[k]);
            if (nodes_[node].children[byte] < 0) {
                // The index of the new node is stored before emplace_back, which may move the
                // nodes; for the same reason the code holds indexes and not references.
                nodes_[node].children[byte] = static_cast<int32_t>(nodes_.size());
                nodes_.emplace_back();
            }
            node = static_cast<size_t>(nodes_[node].children[byte]);
        }
        // The first row of a duplicated key keeps its place. An empty key would mark the root,
        // which lookup does not report.
        if (!nodes_[node].terminal) {
            nodes_[node].terminal = true;
            nodes_[node].entry = static_cast<uint32_t>(r);
        }
    }
}

// Walks back from `end` and reports the row and start byte of every key that ends there, the
// shortest first. With "m" and "km" as keys, "5km" reports 2 and then 1, and the walk ends when no
// branch fits.
void SuffixIndex::lookup(std::string_view text, size_t end, const std::function<void(size_t, size_t)> & found) const {
    size_t node = 0;
    for (size_t at = end; at-- > 0;) {
        const int32_t child = nodes_[node].children[static_cast<unsigned char>(text[at])];
        if (child < 0) {
            return;
        }
        node = static_cast<size_t>(child);
        if (nodes_[node].terminal) {
            found(nodes_[node].entry, at);
        }
    }
}

const SuffixIndex & UNITS() {
    static const SuffixIndex INDEX(entries_of("id-units.tsv"));
    return INDEX;
}

// Accepts an optional sign followed by a digit, or by a currency key, at most one blank and a
// digit. The view is a copy, so the caller's text keeps its sign. An empty text or a lone sign
// gives false.
bool money_start(std::string_view text) {
    take_sign(text);
    if (text.empty()) {
        return false;
    }
    if (common::is_ascii_digit(static_cast<unsigned char>(text[0]))) {
        return true;
    }
    const CurrencyIndex & index = CURRENCIES();
    for (const uint16_t e : index.starts[static_cast<unsigned char>(text[0])]) {
        const std::string & key = index.entries[e].key;
        if (!starts_with(text, key)) {
            continue;
        }
        size_t at = key.size();
        at += blank_at(text, at);
        if (at < text.size() && common::is_ascii_digit(static_cast<unsigned char>(text[at]))) {
            return true;
        }
    }
    return false;
}

bool money_start_at(std::u32string_view chars, size_t i) {
    // A currency key is at most a few characters long: the test looks at a bounded
    // stretch of the text.
    constexpr size_t LOOK = 12;
    // With "~ " in front and a blank before the digit, 12 characters leave room for a key of
    // eight. The index must not lie beyond the end, where substr throws.
    const std::string head = text::encode_utf8(chars.substr(i, LOOK));
    return money_start(head);
}

// The suffix comes off before the sign, and the body is what stands between them. If the suffix is
// the whole text, the sign stays unset and the body is not filled from it.
MoneyParts money_parts(std::string_view text) {
    MoneyParts parts;
    std::optional<size_t> row;
    size_t start = 0;
    PER_UNIT_INDEX().lookup(text, text.size(), [&](size_t entry, size_t at) {
        // The lowest row wins, not the longest suffix, although lookup reports by length.
        if (!row || entry < *row) {
            row = entry;
            start = at;
        }
    });
    if (row) {
        parts.per_unit = PER_UNIT_INDEX().entry(*row).value;
        text = text.substr(0, start);
        if (text.empty()) {
            return parts;
        }
    }
    parts.sign = take_sign(text);
    parts.body = text;
    return parts;
}

std::string nbsp(std::string_view text) {
    return lazy::RECOGNIZING ? std::string() : common::nbsp_for_blanks(text);
}

namespace {

// The scale words an amount may end in: the quantity words, then the rupiah
// abbreviations or the magnitude letters; built once.
const std::vector<SuffixIndex::Entry> & scale_keys(bool rupiah) {
    // List 0 serves foreign currencies and list 1 the rupiah, so "M" after a foreign amount comes
    // from the letters above, while after a rupiah amount it depends on the rupiah table.
    static const std::array<std::vector<SuffixIndex::Entry>, 2> KEYS = [] {
        std::array<std::vector<SuffixIndex::Entry>, 2> keys;
        for (std::vector<SuffixIndex::Entry> & list : keys) {
            for (const numeric::Quantity & q : numeric::QUANTITIES()) {
                list.push_back({q.key, q.word});
            }
        }
        for (const Letter & l : MAGNITUDE_LETTERS) {
            keys[0].push_back({std::string(l.key), std::string(l.word)});
        }
        keys[1].insert(keys[1].end(), ABBR().begin(), ABBR().end());
        return keys;
    }();
    return KEYS[rupiah ? 1 : 0];
}

}  // namespace

// Collects the possible readings of an amount that has already lost its sign, currency and
// per-unit suffix. A plain or grouped integer returns at once with one reading; otherwise the
// later steps are independent and may add several, each with its own extra cost. An empty result
// means that the text is no amount.
std::vector<AmountReading> amount(std::string_view text, bool rupiah) {
    std::vector<AmountReading> result;
    Amounts out(result);
    if (const std::optional<std::string> w = number::grouped(text)) {
        out.add({{"integer_part", *w}}, 0);
        return result;
    }
    for (const std::string_view tail : {".00", ",00", ".-", ",-", ".0", ",0"}) {
        // A text can end in just one of these tails, so the search stops at the first that fits,
        // whether or not the rest is a number.
        if (ends_with(text, tail)) {
            // The dash of a round amount belongs to it, not to a sentence mark after it: "Rp50.000,-."
            const double dash = ends_with(tail, "-") ? -0.01 : 0;
            if (const std::optional<std::string> w = number::grouped(text.substr(0, text.size() - tail.size()))) {
                out.add({{"integer_part", *w}}, dash);
            }
            break;
        }
    }
    const size_t comma = text.find(',');
    if (comma != std::string_view::npos) {
        if (const std::optional<std::string> w = number::grouped(text.substr(0, comma))) {
            add_fraction(out, *w, text, text.substr(comma + 1), 0);
        }
    }
    const size_t dot = text.find('.');
    // Three characters after the dot are left to the grouped reading. A decimal dot costs 0.05
    // more than a decimal comma, so "12.5" is read, but at a higher cost than "12,5".
    if (dot != std::string_view::npos && text.size() - dot - 1 != 3) {
        if (const std::optional<std::string> w = number::cardinal(text.substr(0, dot))) {
            add_fraction(out, *w, text, text.substr(dot + 1), 0.05);
        }
    }
    if (!text.empty()) {
        // The loop goes on after a match, because keys with a common ending may both fit; the text
        // left in front decides. For a foreign "2,5M" the key leaves "2,5", which gives the
        // integer 2, the fraction 5 and "juta".
        for (const SuffixIndex::Entry & key : scale_keys(rupiah)) {
            if (!ends_with(text, key.key)) {
                continue;
            }
            const std::string_view number = before_key(text, key.key.size());
            if (const std::optional<std::string> w = number::grouped(number)) {
                out.add({{"integer_part", *w}, {"quantity", key.value}}, 0);
            }
            for (const char mark : {',', '.'}) {
                const std::optional<Split> s =
                    split_decimal(number, mark, mark == ',' ? number::grouped : number::cardinal);
                if (s) {
                    out.add({{"integer_part", s->integer}, {"fractional_part", s->fraction}, {"quantity", key.value}},
                            mark == ',' ? 0 : 0.05);
                }
            }
        }
    }
    for (const std::string_view separator : RANGE_SEPARATORS) {
        const size_t at = text.find(separator);
        if (at == std::string_view::npos) {
            continue;
        }
        // The right side is parsed only if the left side was. In "10-20 ribu" the left is "10" and
        // the right "20 ribu", joined by "sampai"; the scale word stays with its own side.
        const std::optional<std::string> left = endpoint(text.substr(0, at));
        const std::optional<std::string> right = left ? endpoint(text.substr(at + separator.size())) : std::nullopt;
        if (right) {
            out.add({{"integer_part", lazy::RECOGNIZING ? std::string() : *left + " sampai " + *right}}, -0.01);
        }
    }
    // Exactly four bytes, a zero, a mark and two digits: "0,50" is fifty sen with no integer part.
    // The flag tells money to leave out the main currency.
    if (text.size() == 4 && (starts_with(text, "0,") || starts_with(text, "0."))) {
        if (const std::optional<std::string> c = cents(text.substr(2))) {
            out.add({{"fractional_part", *c}, {"currency_min", "sen"}}, 0, true);
        }
    }
    return result;
}

// Reads one side of a range, with or without a scale word. The attempts run in a fixed order, the
// bare text first, then the quantity words, the rupiah abbreviations and the single letters, and
// the first whose number parses decides.
std::optional<std::string> endpoint(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    struct Attempt {
        std::string_view number;
        std::string_view scale;
    };
    std::vector<Attempt> attempts = {{text, {}}};
    for (const numeric::Quantity & q : numeric::QUANTITIES()) {
        if (ends_with(text, q.key)) {
            attempts.push_back({before_key(text, q.key.size()), q.word});
        }
    }
    for (const SuffixIndex::Entry & a : ABBR()) {
        if (ends_with(text, a.key)) {
            attempts.push_back({before_key(text, a.key.size()), a.value});
        }
    }
    constexpr std::array<Letter, 5> ENDPOINT_LETTERS = {{
        {"B", "miliar"}, {"K", "ribu"}, {"M", "juta"}, {"T", "triliun"}, {"k", "ribu"},
    }};
    for (const Letter & l : ENDPOINT_LETTERS) {
        if (ends_with(text, l.key)) {
            // These keys are one byte long, hence the constant 1.
            attempts.push_back({before_key(text, 1), l.word});
        }
    }
    for (const Attempt & a : attempts) {
        std::optional<std::string> words = endpoint_number(a.number);
        if (!words) {
            continue;
        }
        if (!a.scale.empty() && !lazy::RECOGNIZING) {
            *words += ' ';
            *words += a.scale;
        }
        return words;
    }
    return std::nullopt;
}

namespace {

// Calls `match(currency, amount, after)` for every currency key that starts (after false)
// or ends (after true) the body, in table order, the amount being what the key leaves.
void for_each_match(std::string_view body,
                    const std::function<void(const Currency &, std::string_view, bool)> & match) {
    // One currency may match at both ends of the body, and the two tests are independent, so
    // `match` can run twice for it.
    visit_currencies(body, [&](const Currency & c) {
        if (starts_with(body, c.key)) {
            std::string_view rest = body.substr(c.key.size());
            rest.remove_prefix(blank_at(rest, 0));
            match(c, rest, false);
        }
        // Of the rupiah keys, "IDR" alone may follow the amount: "50.000 IDR" goes on, "50.000 Rp"
        // does not.
        if (!ends_with(body, c.key) || (c.rupiah && c.key != "IDR")) {
            return;
        }
        size_t at = body.size() - c.key.size();
        // A lettered key needs a blank before it and something before that, so "50.000IDR" is
        // refused, while a symbol may touch the number.
        if (c.alphabetic && (at == 0 || blank_before(body, at) == 0)) {
            return;
        }
        // After the amount any run of blanks is dropped, whereas after a leading key just one is.
        while (size_t b = blank_before(body, at)) {
            at -= b;
        }
        match(c, body.substr(0, at), true);
    });
}

// The `money` tag of a sign, a reading and a per-unit suffix around the fields.
class MoneyTag {
public:
    // The sign and the per-unit text are prepared once, with their separating blanks, because the
    // same tag object serves all readings of one text.
    explicit MoneyTag(const MoneyParts & parts) {
        if (lazy::RECOGNIZING) {
            return;
        }
        if (parts.sign) {
            neg_ = quoted("negative", *parts.sign) + " ";
        }
        if (parts.per_unit) {
            per_ = " " + quoted("morphosyntactic_features", nbsp(*parts.per_unit));
        }
    }
    // The caller chooses the order of the two parts, so the tag keeps the currency on the side
    // where it was written. The extra blank is added just when both parts are filled.
    std::string operator()(const std::string & first, const std::string & second) const {
        if (lazy::RECOGNIZING) {
            return std::string();
        }
        std::string out = "money { " + neg_ + first;
        if (!first.empty() && !second.empty()) {
            out += ' ';
        }
        return out + second + per_ + " }";
    }

private:
    std::string neg_;
    std::string per_;
};

std::string currency_field(const Currency & c) {
    return lazy::RECOGNIZING ? std::string() : quoted("currency_maj", nbsp(c.name));
}

// A cents-only reading after a leading "¢" says the cent twice.
bool dropped(const Currency & c, const AmountReading & r, bool after) {
    return r.cents_only && !after && c.key == "\u00A2";
}

}  // namespace

// Emits every reading of every matching currency, so one text may yield several candidates. A
// currency after the amount costs 0.01 more than one before it.
void money(std::string_view text, const Emitter & emit) {
    if (!money_start(text)) {
        return;
    }
    const MoneyParts parts = money_parts(text);
    const MoneyTag tag(parts);
    for_each_match(parts.body, [&](const Currency & c, std::string_view rest, bool after) {
        const std::string cur = currency_field(c);
        for (AmountReading & r : amount(rest, c.rupiah)) {
            if (dropped(c, r, after)) {
                continue;
            }
            // The tag of a cents-only reading already names the sen, so the currency itself is
            // left out.
            if (r.cents_only) {
                emit(tag(r.fields, ""), after ? r.extra + 0.01 : r.extra);
            } else if (after) {
                emit(tag(r.fields, cur), r.extra + 0.01);
            } else {
                emit(tag(cur, r.fields), r.extra);
            }
        }
    });
}

// Finds the integer tag that belongs to a weight already chosen, without building the other
// readings. A null result means either that nothing fits or that a reading other than a plain
// integer has this weight.
std::optional<std::string> money_integer(std::string_view text, int64_t weight) {
    if (!money_start(text)) {
        return std::nullopt;
    }
    const MoneyParts parts = money_parts(text);
    const MoneyTag tag(parts);
    std::optional<std::string> result;
    bool done = false;
    for_each_match(parts.body, [&](const Currency & c, std::string_view rest, bool after) {
        if (done) {
            return;
        }
        const double extra = after ? 0.01 : 0;
        if (const std::optional<std::string> words = number::grouped(rest)) {
            // The sum must mirror the costs in money: 1.09 for a key in front and 1.10 for one
            // after the amount. If the two drift apart, the comparison fails.
            if (common::to_weight(1.09 + extra) == weight) {
                const std::string integer = quoted("integer_part", *words);
                result = after ? tag(integer, currency_field(c)) : tag(currency_field(c), integer);
                done = true;
            }
            return;
        }
        // Another reading of this amount may be the chosen one: the scanner decides.
        const lazy::Restore recognizing(true);
        // Just the extra cost and the cents flag matter in this loop. A match sets `done` but
        // leaves the result empty, which stops later currencies from claiming the weight.
        for (const AmountReading & r : amount(rest, c.rupiah)) {
            if (!dropped(c, r, after) && common::to_weight(1.09 + (r.extra + extra)) == weight) {
                done = true;
                return;
            }
        }
    });
    return result;
}

void unit_splits(std::string_view text, size_t end, const std::optional<std::string> & denominator,
                 std::vector<UnitSplit> & splits) {
    UNITS().lookup(text, end, [&](size_t unit, size_t s) {
        // A unit at the very start leaves no number, and a byte of the form 10xxxxxx would cut a
        // UTF-8 character in two.
        if (s == 0 || (static_cast<unsigned char>(text[s]) & 0xC0) == 0x80) {
            return;
        }
        const size_t blank = blank_before(text, s);
        // Both splits are kept when a blank stands before the unit: "5 km" gives a number end of 1
        // marked as spaced and one of 2, blank included, that is not.
        if (blank > 0 && s - blank > 0) {
            splits.push_back({s - blank, unit, denominator, true});
        }
        splits.push_back({s, unit, denominator, false});
    });
}

std::optional<std::string> lookup_denominator(std::string_view word) {
    static const std::unordered_map<std::string, std::string> SPOKEN = [] {
        std::unordered_map<std::string, std::string> spoken;
        for_each_row("id-denominators.tsv", [&](std::string_view key, std::string_view value) {
            // emplace leaves an existing key alone, so the first row of a duplicate wins.
            spoken.emplace(std::string(key), std::string(value));
        });
        return spoken;
    }();
    const auto found = SPOKEN.find(std::string(word));
    if (found == SPOKEN.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Tests a character against the sorted last characters of both tables. measure uses it to turn
// away most texts before any lookup, so a table whose keys may end a measure has to be listed here
// too.
bool possible_end(char32_t c) {
    static const std::vector<char32_t> ENDS = [] {
        std::vector<char32_t> ends;
        for (const char * table : {"id-units.tsv", "id-denominators.tsv"}) {
            for_each_row(table, [&](std::string_view key, std::string_view) {
                if (!key.empty()) {
                    ends.push_back(common::last_char(key));
                }
            });
        }
        std::sort(ends.begin(), ends.end());
        ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
        return ends;
    }();
    return std::binary_search(ENDS.begin(), ENDS.end(), c);
}

// Reads the text twice: once with the unit at its very end, and once with a known denominator
// after the last slash and the unit just before that slash. In "60 km/jam" the second reading
// needs "jam" in the denominator table.
void measure_splits(std::string_view text, std::vector<UnitSplit> & splits) {
    splits.clear();
    unit_splits(text, text.size(), std::nullopt, splits);
    const size_t slash = text.rfind('/');
    if (slash != std::string_view::npos) {
        if (const std::optional<std::string> denominator = lookup_denominator(text.substr(slash + 1))) {
            unit_splits(text, slash, denominator, splits);
        }
    }
    // Longer numbers come later, and for equal ends the stable sort keeps a split without a
    // denominator ahead of one with it.
    std::stable_sort(splits.begin(), splits.end(),
                     [](const UnitSplit & a, const UnitSplit & b) { return a.number_end < b.number_end; });
}

bool passed_over(const UnitSplit & split) {
    return !split.denominator && !split.spaced && common::contains(SPACED_UNITS, UNITS().entry(split.unit).key);
}

// Two sizes of a device's memory before a unit of data, "8/128" or "16GB/512" before GB, the
// second the larger and at least 16 ("1/2 GB" is half of one): the first, dan and the second,
// the unit said after the first too when written there.
std::optional<std::string> memory_pair(std::string_view number, std::string_view unit, std::string_view words) {
    static constexpr std::string_view DATA_UNITS[] = {"MB", "GB", "TB"};
    const size_t slash = number.find('/');
    if (std::find(std::begin(DATA_UNITS), std::end(DATA_UNITS), unit) == std::end(DATA_UNITS) ||
        slash == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view first = number.substr(0, slash);
    const std::string_view second = number.substr(slash + 1);
    const bool unit_first = common::ends_with(first, unit);
    if (unit_first) {
        first.remove_suffix(unit.size());
    }
    // The order matters: the length and digit tests come before stoi, which would throw on other
    // text. "8/128" passes, as 128 is at least 16 and 8 is smaller; "1/2" fails because 2 is below
    // 16.
    if (first.empty() || second.empty() || first.size() > 4 || second.size() > 4 || first[0] == '0' ||
        second[0] == '0' || !common::all_ascii_digits(first) || !common::all_ascii_digits(second) ||
        std::stoi(std::string(second)) < 16 || std::stoi(std::string(first)) >= std::stoi(std::string(second))) {
        return std::nullopt;
    }
    const std::string unit_words = unit_first ? " " + std::string(words) : "";
    // Both dereferences rely on the tests above, which leave one to four digits without a leading
    // zero.
    return *number::cardinal(first) + unit_words + " dan " + *number::cardinal(second);
}

// Adds the candidates for a number with a unit, each ending at `end`. The last and first
// characters are checked before the costlier search for splits, and several splits and readings of
// one text may be added.
void measure(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    if (text.empty() || !possible_end(common::last_char(text))) {
        return;
    }
    const char32_t first = common::first_char(text);
    if (!common::is_ascii_digit(first) && first != '-' && first != 0x2212 && first != '+' && first != '~' &&
        first != 0xB1 && !numeric::is_vulgar(first)) {
        return;
    }
    // The buffer is reused between calls on a thread, so nothing called from the loop may enter
    // measure again: that would clear the splits being walked.
    thread_local std::vector<UnitSplit> MEASURE_SPLITS;
    std::vector<UnitSplit> & splits = MEASURE_SPLITS;
    measure_splits(text, splits);
    for (const UnitSplit & split : splits) {
        if (passed_over(split)) {
            continue;
        }
        const SuffixIndex::Entry & unit = UNITS().entry(split.unit);
        std::string units;
        if (!lazy::RECOGNIZING) {
            units = nbsp(unit.value);
            // The per phrase is joined with no-break spaces, which keeps the unit and its
            // denominator together in one field.
            if (split.denominator) {
                units += std::string(common::NBSP) + "per" + std::string(common::NBSP) + nbsp(*split.denominator);
            }
        }
        const std::string_view number = text.substr(0, split.number_end);
        // The three readers see the same number text, and each may return no reading or several.
        for (Readings (*tags)(std::string_view) : {numeric::cardinal_tags, numeric::decimal_tags, numeric::fraction_tags}) {
            for (Reading & r : tags(number)) {
                std::string tag;
                if (!lazy::RECOGNIZING) {
                    tag = "measure { " + r.text + " " + quoted("units", units) + " preserve_order: true }";
                }
                // A reading without an extra costs 1.11, against 1.1 for the memory pair and the
                // thousands form below, which therefore win by 0.01 on the same text.
                emit(out, end, std::move(tag), r.extra + 0.01 + 1.1, 6000);
            }
        }
        // Memory and storage, "8/128 GB", "16GB/512GB": delapan dan seratus dua puluh delapan gigabyte.
        if (const std::optional<std::string> pair = memory_pair(number, unit.key, unit.value)) {
            std::string tag;
            if (!lazy::RECOGNIZING) {
                tag = "measure { cardinal { integer: \"" + *pair + "\" } " + quoted("units", units) +
                      " preserve_order: true }";
            }
            emit(out, end, std::move(tag), 1.1, 6000);
        }
        // Thousands written with a k before a spaced unit ("30k km"): tiga puluh ribu kilometer.
        const std::string_view thousands = split.spaced && number.size() >= 2 && number.size() <= 4 &&
                                                   (number.back() == 'k' || number.back() == 'K') && number[0] != '0'
                                               ? number.substr(0, number.size() - 1)
                                               : std::string_view();
        // The length limit above allows one to three digits before the k: "30k" leaves "30".
        // "1,5k" is short enough too, but its comma fails this test.
        if (!thousands.empty() && common::all_ascii_digits(thousands)) {
            std::string tag;
            if (!lazy::RECOGNIZING) {
                tag = "measure { cardinal { integer: \"" + *number::cardinal(thousands) + " ribu\" } " +
                      quoted("units", units) + " preserve_order: true }";
            }
            emit(out, end, std::move(tag), 1.1, 6000);
        }
        // A power before its unit ("3 × 10⁸ m/s").
        if (const std::optional<serial::Serial> power = serial::number_power(number)) {
            std::string tag;
            if (!lazy::RECOGNIZING) {
                tag = "measure { " + power->text + " " + quoted("units", units) + " preserve_order: true }";
            }
            emit(out, end, std::move(tag), 0.01 + 1.1, 6000);
        }
    }
    // Empties the list but keeps its storage for the next call.
    splits.clear();
}

}  // namespace talvex_textnorm::lang::id::quantity
