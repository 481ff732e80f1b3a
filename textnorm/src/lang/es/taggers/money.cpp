/*
 * Finds money readings at one start position, with the currency before or after the amount, as
 * whole numbers, decimals, or a whole amount with cents. Money::run hands the work to a Scan,
 * which applies a quick test, gathers the currency keys near the start and then tries the forms
 * against them. Scan::push adds the base weight and, if the sink collects, stores the reading in
 * the thread-local STASH, from which Money::recall can write the tag later. The thread-local AHEAD
 * speeds up the searches once reset_ahead has been called for the text; without it they walk the
 * text directly.
 */
#include "money.h"

#include "cardinal.h"

#include "../first_chars.h"

#include "../../common.h"

#include <algorithm>
#include <functional>
#include <map>

namespace talvex_textnorm::lang::es::taggers::money {

namespace {

// Added in Scan::push before a reading goes to the stash and to the sink, so recall must be asked
// with a weight that includes it.
constexpr int64_t BASE_WEIGHT = 1090000;
// Readings with a minor part are a little preferred.
constexpr int64_t MINOR_BONUS = -1000;
// A minor amount without its unit name.
constexpr int64_t BARE_MINOR_COST = 100;
// The longest digit string that currency_first will cost: 24 digits are read, 25 are passed over.
constexpr size_t  MAX_DIGITS = 24;

// Part of the key under which a reading is stashed, along with start, end and weight.
enum LocalId : int32_t { INTEGER = 0, DECIMAL = 1, MINOR = 2 };

// Rows are identified by their index in this table, and MAJ_INFO runs parallel to it.
const text::Table & MAJ() {
    static const text::Table TABLE = common::embedded_table("es-currency-maj.tsv");
    return TABLE;
}
const text::Table & MIN() {
    static const text::Table TABLE = common::embedded_table("es-currency-min.tsv");
    return TABLE;
}

struct Plural {
    std::string_view text;
    int64_t          weight;
};
using Plurals = std::vector<Plural>;

// Merges both gender tables by name, feminine rows first. An unknown name gets a shared empty
// list, so it simply has no plural readings. The references stay valid because the map is static
// and never changes after it is built.
const Plurals & plurals(std::string_view name) {
    static const std::map<std::string, Plurals, std::less<>> MAP = [] {
        std::map<std::string, Plurals, std::less<>> map;
        for (const text::Table * table : {&FEM_PLURAL(), &MASC_PLURAL()}) {
            for (const text::Row & row : table->rows) {
                map[row.key].push_back({row.value, row.weight});
            }
        }
        return map;
    }();
    static const Plurals NONE;
    const auto it = MAP.find(name);
    return it != MAP.end() ? it->second : NONE;
}

struct Minor {
    const text::Row * row;
    const Plurals *   plurals;
};

struct MajInfo {
    std::vector<const text::Row *> majors;  // MAJ rows of the same key
    std::vector<Minor>             minors;  // MIN rows of the same key
    const Plurals *                plurals;
    // The lowest MAJ index with this key. Rows that share a key share this number, so it serves as
    // the identity of the key.
    size_t                         key_index;
};

// One entry for each MAJ row, in the same order, so the row of a Hit indexes both. Comparing each
// row with all the others is done once, on the first call.
const std::vector<MajInfo> & MAJ_INFO() {
    static const std::vector<MajInfo> INFO = [] {
        std::vector<MajInfo> info;
        const std::vector<text::Row> & maj = MAJ().rows;
        for (const text::Row & row : maj) {
            // The key index starts at the row count, above any real index, and the minimum below
            // always lowers it because the row matches itself.
            MajInfo i{{}, {}, &plurals(row.value), maj.size()};
            for (size_t k = 0; k < maj.size(); ++k) {
                if (maj[k].key == row.key) {
                    i.majors.push_back(&maj[k]);
                    i.key_index = std::min(i.key_index, k);
                }
            }
            for (const text::Row & min : MIN().rows) {
                if (min.key == row.key) {
                    i.minors.push_back({&min, &plurals(min.value)});
                }
            }
            info.push_back(std::move(i));
        }
        return info;
    }();
    return INFO;
}

const FirstChars & MAJ_FIRST() {
    static const FirstChars SET = FirstChars::of_table(MAJ().rows);
    return SET;
}

// Stashed amounts hold positions in the text rather than words, so the tag can be written only
// from the text they were found in.
thread_local Stash<M> STASH;

// A currency key spelled in the text.
struct Hit {
    size_t row;  // index into MAJ
    size_t start;
    size_t end;
};

bool digit_at(std::u32string_view chars, size_t i) {
    return i < chars.size() && cardinal::is_digit(chars[i]);
}

bool at_boundary(std::u32string_view chars, size_t p) {
    return p >= chars.size() || is_boundary(chars[p]);
}

size_t skip_space(std::u32string_view chars, size_t p) {
    while (p < chars.size() && text::is_lattice_space(chars[p])) {
        ++p;
    }
    return p;
}

// The pointer must come from MAJ().rows; the subtraction means nothing for a row of another table.
size_t row_index(const text::Row * row) {
    return static_cast<size_t>(row - MAJ().rows.data());
}

// Blanks belong to the run, so it reaches across the gap to a currency: in "5 €" the run from 0
// ends at 2, where the sign stands.
bool in_number_run(char32_t c) {
    return cardinal::is_digit(c) || text::is_lattice_space(c) || c == ',' || c == '.';
}

// Found once per text: where the number run from each position ends and the first currency
// key at or after each position. Every start inside one run of a long number asks for the
// same run end and the same keys, so the scans do not walk the run again from every start.
struct Ahead {
    const char32_t *      text = nullptr;
    std::vector<uint32_t> run_end;
    std::vector<uint32_t> next_symbol;

    // Compares address and length, not content, so reset_ahead is needed again when a buffer is
    // refilled.
    bool kept(std::u32string_view chars) const {
        return text == chars.data() && run_end.size() == chars.size() + 1;
    }
};

thread_local Ahead AHEAD;

// The end of the run of digits, white space, commas and full stops at `p`.
size_t number_run(std::u32string_view chars, size_t p) {
    // `p` may equal the text length, as the tables have one slot more than the text.
    if (AHEAD.kept(chars)) {
        return AHEAD.run_end[p];
    }
    while (p < chars.size() && in_number_run(chars[p])) {
        ++p;
    }
    return p;
}

// The first position from `p` on where a currency key starts, or the length.
size_t first_symbol(std::u32string_view chars, size_t p) {
    if (AHEAD.kept(chars)) {
        return AHEAD.next_symbol[p];
    }
    while (p < chars.size() && !symbol_at(chars, p)) {
        ++p;
    }
    return p;
}

// Takes the last match for the longest, which relies on prefix_matches giving its matches by
// rising end.
std::optional<size_t> longest_quantity(std::u32string_view chars, size_t p) {
    const std::vector<text::PrefixMatch> m = decimals::QUANTITIES().prefix_matches(chars, p);
    return m.empty() ? std::nullopt : std::optional<size_t>(m.back().end);
}

// A start passes if a currency key begins there, or if it is a digit and the next key begins no
// later than the end of the number run, stretched by a quantity word. In "5 €" both the run end
// and the key are at 2, so it passes.
bool passes_quick_test(std::u32string_view chars, size_t pos) {
    if (symbol_at(chars, pos)) {
        return true;
    }
    if (!cardinal::is_digit(chars[pos])) {
        return false;
    }
    size_t end = number_run(chars, pos);
    if (const std::optional<size_t> q = longest_quantity(chars, end)) {
        end = skip_space(chars, *q);
    }
    const size_t symbol = first_symbol(chars, pos);
    return symbol <= end && symbol < chars.size();
}

// Collects the keys that a reading from `pos` could use. The window starts after a key at `pos`,
// if there is one, and then grows over number runs and quantity words in turn until one of them is
// missing.
std::vector<Hit> hits_at(std::u32string_view chars, size_t pos) {
    size_t window = pos;
    const std::vector<text::PrefixMatch> first = MAJ().prefix_matches(chars, pos);
    if (!first.empty()) {
        window = first.back().end;
    }
    for (;;) {
        const size_t run = number_run(chars, window);
        if (run == window) {
            break;
        }
        window = run;
        const std::optional<size_t> q = longest_quantity(chars, run);
        if (!q) {
            break;
        }
        window = *q;
    }
    std::vector<Hit> hits;
    // A key may start exactly at the window end, since that is where a currency after the amount
    // stands. Each match gives its own hit, so keys of different length and rows with the same key
    // are all kept.
    for (size_t p = first_symbol(chars, pos); p <= window && p < chars.size(); p = first_symbol(chars, p + 1)) {
        for (const text::PrefixMatch & m : MAJ().prefix_matches(chars, p)) {
            hits.push_back({row_index(m.row), p, m.end});
        }
    }
    return hits;
}

// A decimal reading next to a currency, a number with a comma or, marked `quantity`, one with
// none followed by a quantity word; a currency after either reads in the plural ("1,3 billones de
// dólares").
template <class Step> void decimals_at(std::u32string_view chars, size_t pos, Step && step) {
    if (!digit_at(chars, pos)) {
        return;
    }
    const decimals::Readings readings = decimals::wo_negative(chars, pos);
    for (const decimals::Dec & d : *readings) {
        const std::u32string_view span = chars.substr(pos, d.end - pos);
        // A reading with neither a comma nor a final ASCII letter is a plain number and is left to
        // the group_ends loops. With a comma, `quantity` stays false even when a word follows, as
        // in "1,3 millones".
        const bool comma = span.find(',') != std::u32string_view::npos;
        const bool quantity = !comma && d.end > pos &&
                              ((chars[d.end - 1] >= 'a' && chars[d.end - 1] <= 'z') ||
                               (chars[d.end - 1] >= 'A' && chars[d.end - 1] <= 'Z'));
        if (comma || quantity) {
            step(Amount{Amount::DECIMAL, d, pos, 0}, d.end, d.weight, quantity);
        }
    }
}

using Next = std::function<void(const M &)>;
using Test = std::function<bool(size_t)>;

// The minor digits after the comma at `p`, read as cents.
void minor_digits(std::u32string_view chars, size_t p, const MajInfo & info, const Test & test, const M & partial,
                  int64_t w, bool major_present, const Next & next) {
    // `e` is the end being tried, after one digit, then two, and so on. `test` tells whether the
    // amount may end there: at a boundary when the currency came first, or before a matching
    // currency key when it comes last.
    for (size_t e = p + 1; e <= chars.size() && cardinal::is_digit(chars[e - 1]); ++e) {
        if (!test(e)) {
            continue;
        }
        std::string d;
        for (size_t i = p; i < e; ++i) {
            d.push_back(static_cast<char>(chars[i]));
        }
        // Trailing zeros go before the value is worked out, so "5" and "50" both become "5" and
        // count as fifty.
        while (!d.empty() && d.back() == '0') {
            d.pop_back();
        }
        M r = partial;
        r.end = e;
        r.id = MINOR;
        // A reading from here is written amount first even when the sign stood in front, as in
        // "$1,50".
        r.currency_first = false;
        // No cents after the whole amount, 1.250,00 €: mil doscientos cincuenta euros.
        if (d.empty() && major_present && e == p + 2) {
            r.cost = w;
            next(r);
        }
        if (d.empty() || d.size() > 2) {
            continue;
        }
        // One digit left counts tens and two digits are taken as they are: "50" is stripped to "5"
        // and gives 50, "05" gives 5 and "75" gives 75.
        const bool zero_first = d.size() == 2 && d[0] == '0';
        const unsigned v = d.size() == 1 ? static_cast<unsigned>(d[0] - '0') * 10
                                         : static_cast<unsigned>((d[0] - '0') * 10 + (d[1] - '0'));
        // "01" is the one value that takes the singular name and "un"; the other values go through
        // the plural names of the minor unit.
        if (zero_first && v == 1) {
            for (const Minor & m : info.minors) {
                r.fractional_part = "un";
                r.currency_min = m.row->value;
                r.cost = m.row->weight + w;
                next(r);
            }
        } else if (const std::optional<std::string> & words = cardinal::two_digit(v)) {
            for (const Minor & m : info.minors) {
                for (const Plural & f : *m.plurals) {
                    r.fractional_part = *words;
                    r.currency_min = f.text;
                    r.cost = f.weight + w + m.row->weight;
                    next(r);
                }
            }
        }
        // Also offers the cents without a unit name, at a small extra cost. This needs a whole
        // amount before it, or the number would stand without any currency. The reset matters
        // because `r` still holds the last minor name from the loop above.
        if (major_present) {
            if (const std::optional<std::string> & words = cardinal::two_digit(v)) {
                r.fractional_part = *words;
                r.currency_min.reset();
                r.cost = w + BARE_MINOR_COST;
                next(r);
            }
        }
    }
}

// The end of the whole part at `a`: past its thousands groups when a decimal comma follows
// them (1.299,99), else the end of its digit run.
size_t whole_end(std::u32string_view chars, size_t a) {
    const std::vector<size_t> ends = cardinal::group_ends(chars, a);
    // No number here: returning `a` itself is what makes minor stop.
    if (ends.empty()) {
        return a;
    }
    return ends.back() < chars.size() && chars[ends.back()] == ',' ? ends.back() : ends.front();
}

// Digits, a comma and minor digits at `a`, tied to the currency of MAJ row `row`.
void minor(std::u32string_view chars, size_t a, size_t row, const Test & test, const Next & next) {
    const size_t m = whole_end(chars, a);
    // "$1.50" as written in English: a point before one or two digits is no group mark.
    size_t after = m + 1;
    while (digit_at(chars, after)) {
        ++after;
    }
    // For "$1.50" the amount starts at 1, the point is at 2 and the digits end at 5, which is
    // within three of the point. In "$1.500" they end at 6, and the point is a thousands mark.
    const bool english_point = m < chars.size() && chars[m] == '.' && after > m + 1 && after <= m + 3;
    if (m == a || m >= chars.size() || (chars[m] != ',' && !english_point)) {
        return;
    }
    const MajInfo & info = MAJ_INFO()[row];
    // A lone "0" gets no major reading, only the cents, so "0,50 €" is read without the zero. A
    // lone "1" takes the singular currency name.
    const bool zero = m == a + 1 && chars[a] == '0';
    const bool one = m == a + 1 && chars[a] == '1';
    // Goes through all MAJ rows that share the key, not just `row`, so a caller that passes two
    // rows of one key gets the readings twice.
    for (const text::Row * major : info.majors) {
        if (zero) {
            continue;
        }
        M partial;
        int64_t cost = 0;
        std::vector<Plural> names;
        if (one) {
            partial.amount = Amount{Amount::ONE, {}, 0, 0};
            names.push_back({major->value, major->weight});
        } else {
            const std::optional<int64_t> k = cardinal::cost_at(chars, a, m);
            if (!k) {
                continue;
            }
            cost = *k;
            partial.amount = Amount{Amount::DIGITS, {}, a, m};
            // The plural names come from the row of this major, as rows with one key can have
            // different names.
            for (const Plural & p : *MAJ_INFO()[row_index(major)].plurals) {
                names.push_back({p.text, major->weight + p.weight});
            }
        }
        for (const Plural & name : names) {
            partial.currency_maj = name.text;
            minor_digits(chars, m + 1, info, test, partial, name.weight + cost, true, next);
        }
    }
    if (zero) {
        // Starts from an empty reading with no amount and no major currency; the fractional part
        // that minor_digits fills in is then all that the tag has to write.
        minor_digits(chars, m + 1, info, test, M{}, 0, false, next);
    }
}

// The work for one start position. `hits_` is filled once in run and only read afterwards, so the
// pointers that hits_after returns stay valid.
class Scan {
public:
    Scan(std::u32string_view chars, size_t pos, Sink & sink) : chars_(chars), pos_(pos), sink_(sink) {}

    void run() {
        if (!passes_quick_test(chars_, pos_)) {
            return;
        }
        hits_ = hits_at(chars_, pos_);
        for (const Hit & h : hits_) {
            if (h.start == pos_) {
                currency_first(h);
            }
        }
        if (cardinal::is_digit(chars_[pos_])) {
            amount_first();
        }
        for (const Hit & h : hits_) {
            if (h.start == pos_) {
                const size_t a = skip_space(chars_, h.end);
                if (digit_at(chars_, a)) {
                    // With the currency in front, the amount must end at a boundary. The forms
                    // with cents also get the bonus, which puts them a little ahead of the same
                    // amount read as a decimal.
                    minor(chars_, a, h.row, [&](size_t e) { return at_boundary(chars_, e); },
                          [&](const M & r) { push_with_bonus(r); });
                }
            }
        }
        if (cardinal::is_digit(chars_[pos_])) {
            amount_first_minor();
        }
    }

private:
    void push(const M & r) {
        // Refuses an empty reading and one that would stop inside a word.
        if (r.end <= pos_ || !at_boundary(chars_, r.end)) {
            return;
        }
        const int64_t weight = r.cost + BASE_WEIGHT;
        // The stash gets the same start, end, weight and id that the sink sees, since recall looks
        // a reading up by exactly these four.
        if (sink_.collects()) {
            STASH.add(pos_, r.end, weight, r.id, r);
        }
        sink_.push(r.end, weight, r.id, [&](std::string & out) { out += r.tag(chars_); });
    }

    void push_with_bonus(M r) {
        r.cost += MINOR_BONUS;
        push(r);
    }

    // The hits that start at `e` or at the first non-blank after it.
    std::vector<const Hit *> hits_after(size_t e) const {
        // With no blank after `e` both positions are the same, and the single condition still
        // lists a hit once.
        const size_t q = skip_space(chars_, e);
        std::vector<const Hit *> out;
        for (const Hit & h : hits_) {
            if (h.start == e || h.start == q) {
                out.push_back(&h);
            }
        }
        return out;
    }

    void currency_first(const Hit & h) {
        const size_t a = skip_space(chars_, h.end);
        if (!digit_at(chars_, a)) {
            return;
        }
        const text::Row & row = MAJ().rows[h.row];
        const MajInfo & info = MAJ_INFO()[h.row];
        if (chars_[a] == '1' && !digit_at(chars_, a + 1)) {
            push(M{Amount{Amount::ONE, {}, 0, 0}, a + 1, row.weight, row.value, {}, {}, INTEGER, true});
        }
        for (size_t e : cardinal::group_ends(chars_, a)) {
            // A lone "1" was read above with the singular name. "1.000" starts with the same digit
            // but has a later end, which is not skipped.
            if (e == a + 1 && chars_[a] == '1') {
                continue;
            }
            const std::optional<std::string> digits = cardinal::filter_punctuation(chars_.substr(a, e - a));
            const std::optional<int64_t> k =
                digits && digits->size() <= MAX_DIGITS ? cardinal::number_cost(*digits) : std::nullopt;
            if (!k) {
                continue;
            }
            for (const Plural & p : *info.plurals) {
                push(M{Amount{Amount::DIGITS, {}, a, e}, e, row.weight + p.weight + *k, p.text, {}, {}, INTEGER, true});
            }
        }
        // The quantity flag is ignored here, so a currency in front accepts both kinds of decimal
        // reading; amount_first drops the marked ones.
        decimals_at(chars_, a, [&](const Amount & amount, size_t e, int64_t k, bool) {
            for (const Plural & p : *info.plurals) {
                push(M{amount, e, row.weight + p.weight + k, p.text, {}, {}, DECIMAL, true});
            }
        });
    }

    void amount_first() {
        if (chars_[pos_] == '1' && !digit_at(chars_, pos_ + 1)) {
            // With the currency last, the end of the reading is the end of the key, not of the
            // number.
            for (const Hit * h : hits_after(pos_ + 1)) {
                const text::Row & row = MAJ().rows[h->row];
                push(M{Amount{Amount::ONE, {}, 0, 0}, h->end, row.weight, row.value, {}, {}, INTEGER, false});
            }
        }
        for (size_t e : cardinal::group_ends(chars_, pos_)) {
            if (e == pos_ + 1 && chars_[pos_] == '1') {
                continue;
            }
            const std::optional<int64_t> k = cardinal::cost_at(chars_, pos_, e);
            if (!k) {
                continue;
            }
            for (const Hit * h : hits_after(e)) {
                const text::Row & row = MAJ().rows[h->row];
                for (const Plural & p : *MAJ_INFO()[h->row].plurals) {
                    push(M{Amount{Amount::DIGITS, {}, pos_, e}, h->end, row.weight + p.weight + *k, p.text, {}, {},
                           INTEGER, false});
                }
            }
        }
        decimals_at(chars_, pos_, [&](const Amount & amount, size_t e, int64_t k, bool quantity) {
            // Drops an amount such as "3 millones" with no comma; "1,3 millones" is not marked and
            // goes on to the currencies after it.
            if (quantity) {
                return;
            }
            for (const Hit * h : hits_after(e)) {
                const text::Row & row = MAJ().rows[h->row];
                for (const Plural & p : *MAJ_INFO()[h->row].plurals) {
                    push(M{amount, h->end, row.weight + p.weight + k, p.text, {}, {}, DECIMAL, false});
                }
            }
        });
    }

    // Reads a whole part, cents and then the currency. A point is accepted in place of the comma
    // only before exactly two digits, and at least one digit must follow either mark.
    void amount_first_minor() {
        const size_t comma = whole_end(chars_, pos_);
        // "2.50 €" as written in English: a point before two digits.
        const bool point =
            common::char_at(chars_, comma) == '.' && digit_at(chars_, comma + 2) && !digit_at(chars_, comma + 3);
        if (comma >= chars_.size() || (chars_[comma] != ',' && !point) || !digit_at(chars_, comma + 1)) {
            return;
        }
        size_t last = comma + 1;
        while (digit_at(chars_, last)) {
            ++last;
        }
        last = skip_space(chars_, last);
        std::vector<size_t> keys;
        for (const Hit & h : hits_) {
            // At least one minor digit must stand before the key, and the key may start no later
            // than the first non-blank after the digits. In "2,50 €" the comma is at 1 and the key
            // at 5, within the limits 3 and 5.
            if (h.start < comma + 2 || h.start > last) {
                continue;
            }
            const size_t key = MAJ_INFO()[h.row].key_index;
            // Each key is handled once, because minor already goes through all the rows that share
            // it.
            if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
                continue;
            }
            keys.push_back(key);
            const auto same_key_after = [&, key](size_t e) {
                std::vector<const Hit *> out;
                for (const Hit * x : hits_after(e)) {
                    if (MAJ_INFO()[x->row].key_index == key) {
                        out.push_back(x);
                    }
                }
                return out;
            };
            // An end is accepted only if the same key follows it, so the cents are never tied to a
            // different currency.
            minor(chars_, pos_, h.row, [&](size_t e) { return !same_key_after(e).empty(); },
                  [&](const M & r) {
                      for (const Hit * x : same_key_after(r.end)) {
                          M widened = r;
                          // The reading is stretched over the currency before push, so the
                          // boundary is checked after the key and not after the digits.
                          widened.end = x->end;
                          push_with_bonus(widened);
                      }
                  });
        }
    }

    std::u32string_view chars_;
    size_t              pos_;
    Sink &              sink_;
    std::vector<Hit>    hits_;
};

}  // namespace

const text::Table & FEM_PLURAL() {
    static const text::Table TABLE = common::embedded_table("es-currency-fem.tsv");
    return TABLE;
}

const text::Table & MASC_PLURAL() {
    static const text::Table TABLE = common::embedded_table("es-currency-masc.tsv");
    return TABLE;
}

// The set of first characters spares most positions the table lookup, which counts because
// reset_ahead asks for every position of the text.
bool symbol_at(std::u32string_view chars, size_t pos) {
    return pos < chars.size() && MAJ_FIRST().contains(chars[pos]) && !MAJ().prefix_matches(chars, pos).empty();
}

// `chars` must be the text that was scanned, as digits and decimals are read again from their
// positions. Number words are made only here, when a tag is wanted; the scan itself works with
// costs.
void Amount::write(std::u32string_view chars, std::string & out) const {
    switch (kind) {
        case ONE:
            common::field(out, "integer_part", "un");
            break;
        case DIGITS:
            common::field(out, "integer_part", cardinal::words_at(chars, start, end));
            break;
        case DECIMAL:
            dec.write(chars, start, out);
            break;
    }
}

// Three layouts: with cents, currency first, and amount first. The amount is optional only with
// cents ("0,50 €"). The other two layouts use it unchecked, which holds because a reading built
// without an amount always gets a fractional part.
std::string M::tag(std::u32string_view chars) const {
    std::string out;
    out.reserve(128);
    out += "money { ";
    if (fractional_part) {
        if (amount) {
            amount->write(chars, out);
            out += ' ';
            if (currency_maj) {
                common::field(out, "currency_maj", *currency_maj);
                out += ' ';
            }
        }
        common::field(out, "fractional_part", *fractional_part);
        if (currency_min) {
            out += ' ';
            common::field(out, "currency_min", *currency_min);
        }
        out += " preserve_order: true";
    } else if (currency_first) {
        common::field(out, "currency_maj", currency_maj.value_or(""));
        out += ' ';
        amount->write(chars, out);
    } else {
        amount->write(chars, out);
        if (currency_maj) {
            out += ' ';
            common::field(out, "currency_maj", *currency_maj);
        }
    }
    out += " }";
    return out;
}

// Needed between texts: the stash is keyed by positions, and those of one text mean nothing in
// another.
void reset_stash() {
    STASH.clear();
}

// Call it before the first position of a text, with the same view that run will get. Positions are
// kept in 32 bits, so the text length must fit in that.
void reset_ahead(std::u32string_view chars) {
    const size_t n = chars.size();
    // Cleared first and set again at the very end, so that half-filled tables are never taken as
    // valid.
    AHEAD.text = nullptr;
    AHEAD.run_end.assign(n + 1, static_cast<uint32_t>(n));
    AHEAD.next_symbol.assign(n + 1, static_cast<uint32_t>(n));
    // Goes from right to left, so each slot can take the answer of its right neighbour and the
    // whole text costs one pass. For "5 €" the sign at 2 sets both tables to 2, and slots 1 and 0
    // copy it.
    for (size_t i = n; i-- > 0;) {
        AHEAD.run_end[i] = in_number_run(chars[i]) ? AHEAD.run_end[i + 1] : static_cast<uint32_t>(i);
        AHEAD.next_symbol[i] = symbol_at(chars, i) ? static_cast<uint32_t>(i) : AHEAD.next_symbol[i + 1];
    }
    AHEAD.text = chars.data();
}

void Money::run(std::u32string_view chars, size_t pos, Sink & sink) const {
    Scan(chars, pos, sink).run();
}

std::optional<std::string> Money::recall(std::u32string_view chars, size_t start, size_t end, int64_t weight,
                                         int32_t local_id) const {
    // Gives a tag only for a reading that was stashed while the sink collected and not cleared
    // since; otherwise the result is empty.
    if (const M * r = STASH.find(start, end, weight, local_id)) {
        return r->tag(chars);
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::es::taggers::money
