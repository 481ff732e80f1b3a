/*
 * Offers money candidates for the lattice from a digit position (amount, then currency) or from
 * another position (currency, then amount). A digit position uses the cached currency positions to
 * drop numbers with no currency near before their readings are built. Both directions draw whole
 * amounts from the cardinal code, decimal amounts from the shared decimal readings, and amounts
 * split into major and minor units from one common routine, and all of them leave through a single
 * function that adds the base cost and writes the tag. The position cache is per thread and has to
 * be rebuilt for a text before its positions are tagged.
 */
#include "money.h"

#include "cardinal.h"
#include "decimals.h"

#include "../../common.h"

#include <algorithm>
#include <functional>

namespace talvex_textnorm::lang::it::taggers::money {

namespace {

// NEXT[i] is the nearest position at or after i where a currency key begins, or the text length
// when there is none. It has one entry more than the text has characters, so a lookup at the end
// is valid.
thread_local std::vector<uint32_t> NEXT;

// Collects distinct first characters. The sort is required, because reset_next looks characters up
// with a binary search.
std::u32string build_first() {
    std::u32string first;
    for (const text::Row & row : major_table().rows) {
        const std::u32string key = text::decode_utf8(row.key);
        if (!key.empty() && first.find(key[0]) == std::u32string::npos) {
            first.push_back(key[0]);
        }
    }
    std::sort(first.begin(), first.end());
    return first;
}

// The first characters of the currency keys, sorted.
const std::u32string & first_chars() {
    static const std::u32string FIRST = build_first();
    return FIRST;
}

// When several rows share the key, the first one wins.
std::optional<std::string> first_value(const text::Table & table, std::string_view key) {
    for (const text::Row & row : table.exact(key)) {
        return row.value;
    }
    return std::nullopt;
}

// Builds one entry per row of the major table, in the same order. entry_of and minor_before_key
// index this vector by row number, so no row may be skipped or moved here.
std::vector<Currency> build_currencies() {
    const text::Table minor = common::embedded_table("it-money-minor.tsv");
    std::vector<Currency> out;
    for (const text::Row & row : major_table().rows) {
        Currency c;
        c.major = row.value;
        // Stays empty when neither plural table has the name. Most readings of amounts other than
        // 1 are then not offered, while decimals_before_key falls back to the singular.
        c.major_plural = plural(c.major);
        c.minor = first_value(minor, row.key);
        if (c.minor) {
            c.minor_plural = plural(*c.minor);
        }
        out.push_back(std::move(c));
    }
    return out;
}

bool key_at(std::u32string_view chars, size_t at) {
    return first_key_end(major_table(), chars, at).has_value();
}

// Returns i itself when no blank is there, and the text length when blanks run to the end, so
// callers check the result before reading a character.
size_t skip_space(std::u32string_view chars, size_t i) {
    while (i < chars.size() && text::is_lattice_space(chars[i])) {
        ++i;
    }
    return i;
}

// Finds the row's index by pointer distance, so the argument must be a reference into
// major_table().rows; a copy of a row would give a meaningless index.
const Currency & entry_of(const text::Row & row) {
    return currencies()[static_cast<size_t>(&row - major_table().rows.data())];
}

using Writer = std::function<void(std::string &)>;

// Appends `name: "value"` after the fields already in `out`.
void put(std::string & out, std::string_view name, std::string_view value) {
    if (!out.empty()) {
        out += ' ';
    }
    common::field(out, name, value);
}

void put_decimal(std::string & out, std::u32string_view chars, const decimals::Dec & dec) {
    if (!out.empty()) {
        out += ' ';
    }
    decimals::Dec::fields(dec, chars, out);
}

// Callers ask cardinal::cost_of first and come here only for digits that have a cost, so the
// result of words_into is not checked.
std::string words_of(std::string_view digits) {
    std::string w;
    cardinal::words_into(digits, w);
    return w;
}

// A reading of major and minor units before it is offered: its end, cost and fields.
struct Minor {
    size_t end;
    int64_t cost;
    Writer write;
};

// Lives for one call of candidates: it holds a view of the text and a reference to the caller's
// candidate list, and both must outlive it.
class Run {
  public:
    Run(std::u32string_view chars, int64_t base, std::vector<lattice::Candidate> & out)
        : chars_(chars), n_(chars.size()), base_(base), out_(out) {}

    void currency_first(size_t p) const {
        walk_keys(major_table(), chars_, p,
                  [&](size_t k, const text::Row & row) { major_after_key(skip_space(chars_, k), entry_of(row)); });
        walk_keys(major_table(), chars_, p, [&](size_t k, const text::Row & row) {
            const size_t a = skip_space(chars_, k);
            // minor_body reads the character at its start without a bounds check, so this test
            // must come first.
            if (a < n_ && is_ascii_digit(chars_[a])) {
                minor_body(a, entry_of(row), [&](const Minor & m) {
                    offer(m.end, m.cost - 1000, m.write, true);
                    // With the blank after it, as a decimal reading takes it: "€ 12,00 .".
                    if (m.end < n_ && text::is_lattice_space(chars_[m.end])) {
                        offer(m.end + 1, m.cost - 1000, m.write, true);
                    }
                });
            }
        });
    }

    // The scan stops at the first character that cannot belong to a number. For "12,50 €" it stops
    // at 6, where the key begins, so the whole and decimal readings are tried; for "12 gatti" they
    // are skipped.
    void amount_first(size_t p) const {
        size_t w = p;
        while (w < n_ && (is_ascii_digit(chars_[w]) || text::is_lattice_space(chars_[w]) || chars_[w] == ',' ||
                          chars_[w] == '.')) {
            ++w;
        }
        if (currency_in(chars_, p + 1, w)) {
            cardinal::digit_runs(chars_, p, [&](const std::string & digits, size_t e) { whole_before_key(digits, e); });
            decimals_before_key(p);
        }
        // Stands outside the test above because it makes its own, over a span that does not cross
        // points after the comma.
        minor_before_key(p);
        cardinal::digit_runs(chars_, p, [&](const std::string & digits, size_t e) {
            // An unchanged end means that no zero cents before a currency name were found.
            const size_t whole = common::zero_cents_end(chars_, e, {&fem_plural(), &masc_plural()});
            if (whole != e) {
                whole_before_name(digits, whole);
            }
        });
    }

  private:
    // The writer runs, if at all, before this returns, so callers may capture locals by reference.
    // The fields are written only for a targeted end; otherwise the candidate carries just its end
    // and cost.
    void offer(size_t end, int64_t cost, const Writer & write, bool preserve_order = false) const {
        // A key that ends inside a word is no currency: "eur" in "euro".
        if (end > 0 && end < n_ && is_ascii_letter(chars_[end - 1]) && is_ascii_letter(chars_[end])) {
            return;
        }
        lattice::Candidate c{std::string(), end, base_ + cost, 0};
        if (targeted(end)) {
            std::string fields;
            write(fields);
            c.text = "money { " + fields + (preserve_order ? " preserve_order: true }" : " }");
        }
        out_.push_back(std::move(c));
    }

    void major_after_key(size_t a, const Currency & c) const {
        if (a >= n_ || !is_ascii_digit(chars_[a])) {
            return;
        }
        cardinal::digit_runs(chars_, a, [&](const std::string & d, size_t e) {
            // One takes the singular name, the short form "un" and no cost of its own. The return
            // leaves only this callback, so other digit runs from the same start are still
            // handled.
            if (d == "1") {
                offer(e, 0, [&](std::string & out) {
                    put(out, "currency_maj", c.major);
                    put(out, "integer_part", "un");
                });
                return;
            }
            const std::optional<int64_t> cost = cardinal::cost_of(d);
            if (c.major_plural && cost) {
                offer(e, *cost, [&](std::string & out) {
                    put(out, "currency_maj", *c.major_plural);
                    put(out, "integer_part", words_of(d));
                });
            }
        });
        // Decimal readings use the plural here, so a currency without one gets none.
        if (!c.major_plural) {
            return;
        }
        const decimals::Readings found = decimals::readings(chars_, a);
        for (const decimals::Dec & dec : *found) {
            offer(dec.end, dec.cost, [&](std::string & out) {
                put(out, "currency_maj", *c.major_plural);
                put_decimal(out, chars_, dec);
            });
        }
    }

    // Mirror of major_after_key: the fields are written in spoken order, amount before currency.
    void whole_before_key(const std::string & d, size_t e) const {
        const size_t f = skip_space(chars_, e);
        walk_keys(major_table(), chars_, f, [&](size_t h, const text::Row & row) {
            const Currency & c = entry_of(row);
            if (d == "1") {
                offer(h, 0, [&](std::string & out) {
                    put(out, "integer_part", "un");
                    put(out, "currency_maj", c.major);
                });
                return;
            }
            const std::optional<int64_t> cost = cardinal::cost_of(d);
            if (cost && c.major_plural) {
                offer(h, *cost, [&](std::string & out) {
                    put(out, "integer_part", words_of(d));
                    put(out, "currency_maj", *c.major_plural);
                });
            }
        });
    }

    // A whole amount before the name of its currency, "12,00 euro": dodici euro.
    void whole_before_name(const std::string & d, size_t e) const {
        const std::u32string_view name = common::word_after(chars_, e);
        const std::optional<int64_t> cost = d == "1" ? 0 : cardinal::cost_of(d);
        if (!cost) {
            return;
        }
        // The name starts one character after the zeros. In "12,00 euro" the zeros end at 5 and
        // the name has four letters, so the candidate ends at 10. The name is copied from the
        // text, not taken from the currency table.
        offer(e + 1 + name.size(), *cost, [&](std::string & out) {
            put(out, "integer_part", d == "1" ? "un" : words_of(d));
            put(out, "currency_maj", text::encode_utf8(name));
        });
    }

    void decimals_before_key(size_t p) const {
        const decimals::Readings found = decimals::readings(chars_, p);
        for (const decimals::Dec & dec : *found) {
            const size_t f = skip_space(chars_, dec.end);
            // The key has to begin within the blanks after the reading or right behind them,
            // otherwise the walk below could find nothing.
            if (!currency_in(chars_, dec.end, f)) {
                continue;
            }
            walk_keys(major_table(), chars_, f, [&](size_t h, const text::Row & row) {
                const Currency & c = entry_of(row);
                // A decimal amount reads its currency in the plural, "1,0875 $" too: dollari.
                bool comma = false;
                // Only amounts with a comma somewhere between p and the end of the key are offered
                // here.
                for (size_t i = p; i < h; ++i) {
                    comma |= chars_[i] == ',';
                }
                if (comma) {
                    offer(h, dec.cost, [&](std::string & out) {
                        put_decimal(out, chars_, dec);
                        put(out, "currency_maj", c.major_plural ? *c.major_plural : c.major);
                    });
                }
            });
        }
    }

    // Works in two steps: it gathers the currencies whose keys begin after the number, then builds
    // the major and minor readings once per currency and keeps those that its key follows.
    void minor_before_key(size_t p) const {
        // Starting at p doubles as "no comma found": p holds a digit, so the test after the loop
        // returns.
        size_t comma = p;
        cardinal::digit_runs(chars_, p, [&](const std::string &, size_t e) {
            if (e < n_ && chars_[e] == ',') {
                comma = e;
            }
        });
        if (comma >= n_ || chars_[comma] != ',') {
            return;
        }
        size_t j = comma + 1;
        while (j < n_ && (is_ascii_digit(chars_[j]) || text::is_lattice_space(chars_[j]) || chars_[j] == ',')) {
            ++j;
        }
        if (!currency_in(chars_, p + 1, j)) {
            return;
        }
        std::vector<size_t> rows;
        for (size_t g = p + 1; g <= j && g < n_; ++g) {
            // With equal bounds this asks whether a key begins exactly at g.
            if (!currency_in(chars_, g, g)) {
                continue;
            }
            walk_keys(major_table(), chars_, g, [&](size_t, const text::Row & row) {
                rows.push_back(static_cast<size_t>(&row - major_table().rows.data()));
            });
        }
        // The same currency can be found at several positions; without this its readings would be
        // offered more than once.
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        for (size_t r : rows) {
            const std::u32string key = text::decode_utf8(major_table().rows[r].key);
            minor_body(p, currencies()[r], [&](const Minor & m) {
                const size_t f = skip_space(chars_, m.end);
                // Tries each offset across the blanks. In "12,50 €" the reading that ends at 5
                // meets the key at 6 and is offered with end 7, while the one that ends after
                // "12,5" meets a digit and is dropped. The offset never passes the text length, so
                // substr cannot throw.
                for (size_t g = m.end; g <= f; ++g) {
                    if (chars_.substr(g, key.size()) == key) {
                        offer(g + key.size(), m.cost - 1000, m.write, true);
                    }
                }
            });
        }
    }

    // The readings of an integer part before a decimal comma and the cents after it (or
    // of "0," and the cents alone) at s, for the currency c.
    template <class Report>
    void minor_body(size_t s, const Currency & c, Report && report) const {
        const char32_t d = chars_[s];
        // A leading zero is accepted only as a lone "0" before the mark: "0,50" goes to cents
        // without an integer part, and "05,50" gives nothing.
        if (d != '0') {
            cardinal::digit_runs(chars_, s, [&](const std::string & digits, size_t e) {
                // After thousands groups only a comma marks the cents: 1.299,99.
                const bool grouped = e - s > digits.size();
                // The run is grouped when it spans more characters than it has digits: "1.299"
                // spans five for four digits.
                if (!(grouped ? e < n_ && chars_[e] == ',' : decimal_mark_at(e))) {
                    return;
                }
                if (digits == "1") {
                    cents(e + 1, Integer{"un", c.major, 0}, c, report);
                } else if (const std::optional<int64_t> cost = cardinal::cost_of(digits); cost && c.major_plural) {
                    cents(e + 1, Integer{words_of(digits), *c.major_plural, *cost}, c, report);
                }
            });
        } else if (s + 2 < n_ && decimal_mark_at(s + 1)) {
            cents(s + 2, std::nullopt, c, report);
        }
    }

    // A decimal comma at e, or a point before one or two digits as English writes a price: "$1.50".
    bool decimal_mark_at(size_t e) const {
        // In "1.50" the digits end at 4, within three of the point at 1, so the point is a mark.
        // In "1.500" they end at 5, which leaves the point to thousands groups.
        size_t after = e + 1;
        while (after < n_ && is_ascii_digit(chars_[after])) {
            ++after;
        }
        return e < n_ && (chars_[e] == ',' || (chars_[e] == '.' && after > e + 1 && after <= e + 3));
    }

    // An integer part ready to write: its words, the currency name already in the matching number,
    // and its cost.
    struct Integer {
        std::string words;
        std::string major;
        int64_t cost;
    };

    struct Cents {
        size_t end;
        std::string digits;  // the cent amount: one or two digits, the first not "0"
        bool singular;
        int64_t extra;
    };

    // Grows the digits after the mark one at a time and records a cent amount for each prefix that
    // has one, then reports it with the minor unit's name and, after an integer part, also without
    // it. Prefixes are needed because the caller decides which end fits the text.
    template <class Report>
    void cents(size_t f, const std::optional<Integer> & integer, const Currency & c, Report && report) const {
        std::vector<Cents> found;
        std::string run;
        for (size_t e = f; e < n_ && is_ascii_digit(chars_[e]); ++e) {
            run.push_back(static_cast<char>(chars_[e]));
            // Index of the last digit that is not zero. Zeros alone are no cent amount, and a
            // nonzero third decimal or later cannot be said in cents; further zeros do no harm, so
            // "500" still means 50.
            const size_t last = run.find_last_not_of('0');
            if (last == std::string::npos || last >= 2) {
                continue;
            }
            if (last == 0) {
                // A single decimal counts tens: "5" and "50" both give 50 cents.
                found.push_back({e + 1, std::string(1, run[0]) + "0", false, 0});
            } else if (run[0] == '0') {
                // "05" becomes "5", and only "01" takes the singular minor name.
                found.push_back({e + 1, std::string(1, run[1]), run[1] == '1', 0});
            } else {
                // Picks out 21, 28, 31, 38 and so on up to 98, where the tens lose their final
                // vowel (ventuno, ventotto); 11 and 18 are not among them.
                const bool penalized = (run[1] == '1' || run[1] == '8') && run[0] >= '2';
                found.push_back({e + 1, run.substr(0, 2), false, penalized ? -10000 : 0});
            }
        }
        const int64_t integer_cost = integer ? integer->cost : 0;
        // Captured by value, as in the writers below, so that a reported reading does not depend
        // on this call's locals.
        const auto integer_fields = [integer](std::string & out) {
            if (integer) {
                put(out, "integer_part", integer->words);
                put(out, "currency_maj", integer->major);
            }
        };
        for (const Cents & cent : found) {
            // "01" needs just the singular minor name, other amounts the plural. A currency with
            // no minor unit still gets the readings further down.
            if (!c.minor || !(cent.singular || c.minor_plural)) {
                continue;
            }
            const std::string minor = cent.singular ? *c.minor : *c.minor_plural;
            report(Minor{cent.end, integer_cost + cent.extra, [integer_fields, cent, minor](std::string & out) {
                             integer_fields(out);
                             put(out, "fractional_part", cent.singular ? std::string("un") : cent_words(cent.digits));
                             put(out, "currency_min", minor);
                         }});
        }
        // After "0," the cents are said alone, so there is no reading without the minor unit's
        // name.
        if (!integer) {
            return;
        }
        // No cents after the whole amount, 1.250,00 €: mille duecento cinquanta euro.
        if (run == "00") {
            // Here run holds all the digits after the mark, so exactly two zeros qualify, and the
            // list of cent amounts is empty.
            report(Minor{f + 2, integer_cost, integer_fields});
        }
        // The short form, "12,50 €" as dodici euro cinquanta, costs 100 more than the one that
        // names the minor unit.
        for (const Cents & cent : found) {
            report(Minor{cent.end, integer_cost + 100 + cent.extra, [integer_fields, cent](std::string & out) {
                             integer_fields(out);
                             put(out, "fractional_part", cent_words(cent.digits));
                         }});
        }
    }

    static std::string cent_words(const std::string & digits) {
        std::string w;
        // The cost from the cardinal code is dropped, because cents sets its own through extra.
        int64_t ignored = 0;
        cardinal::two_digit_no_zero(digits, w, ignored);
        return w;
    }

    std::u32string_view chars_;
    size_t n_;
    int64_t base_;
    std::vector<lattice::Candidate> & out_;
};

}  // namespace

const text::Table & major_table() {
    // Built once and kept, since rows are identified by their address in this table.
    static const text::Table MAJ = common::embedded_table("it-money-major.tsv");
    return MAJ;
}

const text::Table & fem_plural() {
    static const text::Table FEM_PLURAL = common::embedded_table("it-money-fem-plural.tsv");
    return FEM_PLURAL;
}

const text::Table & masc_plural() {
    static const text::Table MASC_PLURAL = common::embedded_table("it-money-masc-plural.tsv");
    return MASC_PLURAL;
}

std::optional<std::string> plural(std::string_view name) {
    // The feminine table comes first, so it decides for a name listed in both.
    if (std::optional<std::string> p = first_value(fem_plural(), name)) {
        return p;
    }
    return first_value(masc_plural(), name);
}

const std::vector<Currency> & currencies() {
    static const std::vector<Currency> CURRENCIES = build_currencies();
    return CURRENCIES;
}

// Fills the cache from the end backwards, so each position can reuse the answer of the one after
// it. For "5 €" the result is 2, 2, 2, 3. Call it for every new text before currency_in is used on
// it, since that function tells whether the cache applies by length alone.
void reset_next(std::u32string_view chars) {
    const size_t n = chars.size();
    NEXT.assign(n + 1, static_cast<uint32_t>(n));
    const std::u32string & first = first_chars();
    for (size_t i = n; i-- > 0;) {
        // The cheap test of the first character spares most positions the key lookup, which is
        // still needed because a matching first character may not complete a key.
        const bool starts = std::binary_search(first.begin(), first.end(), chars[i]) && key_at(chars, i);
        NEXT[i] = starts ? static_cast<uint32_t>(i) : NEXT[i + 1];
    }
}

// Whether a currency key begins between from and to, both included. The key may extend past to,
// and to may lie beyond the end of the text.
bool currency_in(std::u32string_view chars, size_t from, size_t to) {
    const size_t n = chars.size();
    if (from >= n) {
        return false;
    }
    if (NEXT.size() == n + 1) {
        // The first test rules out the "none" value n, which would pass the second when to reaches
        // the end of the text.
        return NEXT[from] < n && NEXT[from] <= to;
    }
    // Without a cache of the right length the positions are tested one by one, with the same
    // meaning. The early return guarantees n is at least 1, so n - 1 does not wrap.
    for (size_t i = from; i <= std::min(to, n - 1); ++i) {
        if (key_at(chars, i)) {
            return true;
        }
    }
    return false;
}

void Money::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    const Run run(chars, base_, out);
    // Reads the character unchecked, so pos must lie inside the text.
    if (is_ascii_digit(chars[pos])) {
        run.amount_first(pos);
    } else if (pos == 0 || chars[pos - 1] != '/' || !common::is_ascii_letter(chars[pos])) {
        // A code after a slash is the second of a pair, no price's: "GBP/EUR 1,17".
        run.currency_first(pos);
    }
}

}  // namespace talvex_textnorm::lang::it::taggers::money
