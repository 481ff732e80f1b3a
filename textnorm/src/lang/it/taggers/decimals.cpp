/*
 * Offers lattice candidates for Italian decimals such as "3,14" and for numbers before a quantity
 * word. For a start position, Decimal::candidates asks readings, which screens the text with
 * may_start, runs one Scan and keeps the result in a per-thread slot. Scan stores digits, offsets
 * and costs only; Dec::fields builds the words later, for targeted ends. Slots are keyed by start
 * position alone, so reset_cache has to run before another text of the same length is read. Short
 * counts such as "10k" go past all this through short_count.
 */
#include "decimals.h"

#include "cardinal.h"
#include "time.h"

#include "../../common.h"

#include "../../../fatal.h"

#include <algorithm>

namespace talvex_textnorm::lang::it::taggers::decimals {

namespace {

thread_local std::vector<Readings> CACHE;

// Stands for "no reading" as a real, empty list, so callers can dereference what readings returns
// without a null test.
const Readings & empty_readings() {
    thread_local const Readings EMPTY = std::make_shared<const std::vector<Dec>>();
    return EMPTY;
}

// Calls `f(end, row)` for each row of the shortest key of `table` spelled at `at`.
template <class F>
void first_key_rows(const text::Table & table, std::u32string_view chars, size_t at, F && f) {
    std::optional<size_t> first;
    walk_keys(table, chars, at, [&](size_t e, const text::Row & row) {
        // Rows that share a key share its end `e`, so each of them reaches `f`; the first row with
        // another end stops the walk.
        if (first && e != *first) {
            return false;
        }
        first = e;
        f(e, row);
        return true;
    });
}

bool quantity_at(std::u32string_view text, size_t at) {
    return first_key_end(quantities(), text, at).has_value();
}

bool all_zero(std::string_view s) {
    return s.find_first_not_of('0') == std::string_view::npos;
}

// True for 21, 28, 31 and so on up to 98, not for 11 or 18. In fraction_reading a match takes
// 10000 off the cost: "22" costs -20, "21" costs -10020.
bool penalized_pair(char tens, char units) {
    return tens >= '2' && (units == '1' || units == '8');
}

// A word after the words in `out`, one space between them.
void append_word(std::string & out, std::string_view word) {
    if (!out.empty() && out.back() != ' ') {
        out += ' ';
    }
    out += word;
}

void trim_end(std::string & s) {
    while (!s.empty() && s.back() == ' ') {
        s.pop_back();
    }
}

enum class Form { A, B, C, D, E };

struct Choice {
    Form form;
    size_t pairs;  // form D
    int64_t cost;
};

// Spells `f` in the form fraction_reading chose and relies on its checks: forms B, C and D come
// only with a nonzero digit at the head of the hundreds or of each pair. The costs the builders
// report are dropped, since the choice already carries one.
void build(const Choice & choice, std::string_view f, std::string & out) {
    int64_t ignored = 0;
    const cardinal::Words & w = cardinal::words();
    switch (choice.form) {
        case Form::A:
        case Form::E:
            for (char d : f) {
                single(d, out);
            }
            return;
        case Form::B:
        case Form::C: {
            // The leading two or three digits read as one number and the rest, known to be zeros,
            // one by one: "5000" takes form B, cinquanta zero zero.
            const size_t lead = choice.form == Form::B ? 2 : 3;
            if (lead == 2) {
                cardinal::graph_tens(f[0], f[1], out, ignored);
            } else {
                cardinal::hundreds(f.substr(0, 3), out, ignored);
            }
            for (size_t i = lead; i < f.size(); ++i) {
                append_word(out, w.zero);
            }
            trim_end(out);
            return;
        }
        case Form::D:
            for (size_t k = 0; k < choice.pairs; ++k) {
                std::string pair;
                cardinal::graph_tens(f[2 * k], f[2 * k + 1], pair, ignored);
                append_word(out, pair);
            }
            for (size_t i = 2 * choice.pairs; i < f.size(); ++i) {
                single(f[i], out);
            }
            return;
    }
}

// Keeps the cheapest choice; on a tie the earlier offer stays, so the order of the offers in
// fraction_reading matters.
void offer(std::optional<Choice> & held, Choice c) {
    if (!held || c.cost < held->cost) {
        held = c;
    }
}

}  // namespace

const text::Table & quantities() {
    static const text::Table QUANTITIES = common::embedded_table("it-quantities.tsv");
    return QUANTITIES;
}

// `d` must be an ASCII digit, as it indexes the table unchecked. Zero has its own branch because
// its word is kept outside the digit table.
void single(char d, std::string & out) {
    if (!out.empty()) {
        out += ' ';
    }
    out += d == '0' ? cardinal::words().zero : cardinal::words().digit[static_cast<size_t>(d - '0')];
}

// Picks the cheapest form for the digits after the comma and returns its cost, or none if `f` is
// empty or no form fits, as with "1204". With `words` null it only prices the reading; otherwise
// it also appends the words, so both uses agree on the form.
std::optional<int64_t> fraction_reading(std::string_view f, std::string * words) {
    const size_t u = f.size();
    if (u == 0) {
        return std::nullopt;
    }
    std::optional<Choice> held;
    // Three digits that end in a zero read as hundreds: "1,250" uno virgola duecento cinquanta.
    const bool hundreds = u == 3 && f[0] != '0' && f[2] == '0';
    // This case shuts out the others below: for "250" form B would cost -20 against 10 here and
    // win with venticinque zero.
    if (hundreds) {
        offer(held, {Form::C, 0, 10});
    } else if (all_zero(f.substr(1))) {
        offer(held, {Form::A, 0, -10});
    }
    if (f[0] != '0' && !hundreds) {
        if (u >= 2 && all_zero(f.substr(2))) {
            offer(held, {Form::B, 0, penalized_pair(f[0], f[1]) ? -10020 : -20});
        }
        if (u >= 3 && all_zero(f.substr(3))) {
            offer(held, {Form::C, 0, penalized_pair(f[1], f[2]) ? -9990 : 10});
        }
        if (u >= 4) {
            int64_t cost = -20;
            // Takes pairs from the left until one starts with zero, adding up their costs.
            // "123405" stops after 12 and 34, since the third pair is "05".
            for (size_t k = 1; 2 * k <= u && f[2 * (k - 1)] != '0'; ++k) {
                if (penalized_pair(f[2 * (k - 1)], f[2 * k - 1])) {
                    cost -= 10000;
                }
                const std::string_view rest = f.substr(2 * k);
                // Form D needs two pairs or more, and a rest that reads digit by digit: nothing,
                // zeros, one digit, or a zero and a digit. "12345" gives dodici trentaquattro
                // cinque; for "123456" two pairs leave "56", so only three pairs are offered.
                if (k >= 2 &&
                    (rest.empty() || all_zero(rest) || rest.size() == 1 || (rest.size() == 2 && rest[0] == '0'))) {
                    offer(held, {Form::D, k, cost});
                }
            }
        }
    } else if (!held) {
        // Reached with a leading zero and some other digit after it: "05" reads zero cinque.
        offer(held, {Form::E, 0, 0});
    }
    if (!held) {
        return std::nullopt;
    }
    if (words != nullptr) {
        build(*held, f, *words);
    }
    return held->cost;
}

// One slot for each position and one for the end. The clear matters: resize alone would keep old
// readings. Lists already handed out live on through their shared pointers.
void reset_cache(size_t n) {
    CACHE.clear();
    CACHE.resize(n + 1);
}

namespace {

class Scan {
  public:
    explicit Scan(std::u32string_view text) : text_(text), n_(text.size()) {}

    std::vector<Dec> run(size_t start) {
        cardinal::digit_runs(text_, start, [&](const std::string & d, size_t e) { integer_step(d, e); });
        // The count is fixed before the loop because the loop appends to the same vector; the
        // copies with a quantity must not be extended again.
        const size_t with_fraction = out_.size();
        for (size_t k = 0; k < with_fraction; ++k) {
            const size_t end = out_[k].end;
            if (end < n_ && text_[end] == ' ') {
                first_key_rows(quantities(), text_, end + 1, [&](size_t q, const text::Row & row) {
                    // A copy, not a reference: push_back may move the vector's storage. The
                    // reading without the quantity stays as a candidate of its own.
                    Dec copy = out_[k];
                    copy.quantity = &row;
                    copy.end = q;
                    out_.push_back(copy);
                });
            }
        }
        quantity_without_fraction(start);
        return std::move(out_);
    }

  private:
    // Runs for each prefix digit_runs yields, but only the one that ends right at a comma goes on.
    // In "1.250,5" that is "1250", after the group.
    void integer_step(const std::string & d, size_t e) {
        if (e >= n_ || text_[e] != ',') {
            return;
        }
        const std::optional<int64_t> integer_cost = cardinal::cost_of(d);
        if (!integer_cost) {
            return;
        }
        std::string f;
        for (size_t j = e + 1; j < n_; ++j) {
            const char32_t c = text_[j];
            if (is_ascii_digit(c)) {
                f.push_back(static_cast<char>(c));
                // Each further digit gives a reading of its own, so "3,14" yields both 3,1 and
                // 3,14, and the lattice can end at either.
                fraction_step(d, *integer_cost, f, e + 1, j + 1);
            } else if (text::is_lattice_space(c)) {
                // A space after a fraction digit repeats the reading with an end past the space.
                // The scan then goes on, so digits beyond the space join the same fraction.
                if (!f.empty()) {
                    fraction_step(d, *integer_cost, f, e + 1, j + 1);
                }
            } else {
                break;
            }
        }
    }

    void fraction_step(const std::string & d, int64_t integer_cost, const std::string & f, size_t from, size_t end) {
        const std::optional<int64_t> cost = fraction_reading(f, nullptr);
        if (!cost) {
            return;
        }
        const bool leading_zero = f[0] == '0' && !all_zero(f);
        Dec dec = with_digits(d);
        dec.has_fraction = true;
        dec.fraction_from = from;
        dec.fraction_to = end;
        dec.end = end;
        dec.cost = integer_cost + (leading_zero ? 0 : *cost);
        // Before "virgola" the integer needs its full form, uno and not un. Readings without a
        // fraction leave this unset, which keeps un milione.
        dec.restore_apocope = true;
        out_.push_back(dec);
    }

    // Gathers up to six digits, passing over dots and spaces, and tries a quantity word after each
    // space that follows a digit. In "10 000 milioni" the first space finds none and the second
    // reads 10000 with milioni.
    void quantity_without_fraction(size_t start) {
        std::string d;
        for (size_t i = start; i < n_; ++i) {
            const char32_t c = text_[i];
            if (is_ascii_digit(c)) {
                // A seventh digit ends the scan, but readings found at earlier spaces stay.
                if (d.size() == 6) {
                    return;
                }
                d.push_back(static_cast<char>(c));
            } else if (c == ' ') {
                if (d.empty()) {
                    continue;
                }
                first_key_rows(quantities(), text_, i + 1, [&](size_t q, const text::Row & row) {
                    // A short form says the plural only: no "1 mln".
                    if (d == "1" && row.key != row.value) {
                        return;
                    }
                    if (const std::optional<int64_t> cost = cardinal::cost_of(d)) {
                        Dec dec = with_digits(d);
                        dec.quantity = &row;
                        dec.end = q;
                        dec.cost = *cost;
                        out_.push_back(dec);
                    }
                });
            } else if (c != '.') {
                return;
            }
        }
    }

    // The copy checks no bound: `digits` must have room for the 24 digits digit_runs can gather.
    static Dec with_digits(const std::string & d) {
        Dec dec;
        std::copy(d.begin(), d.end(), dec.digits.begin());
        dec.count = static_cast<uint8_t>(d.size());
        return dec;
    }

    std::u32string_view text_;
    size_t n_;
    std::vector<Dec> out_;
};

// Whether a reading can start at `start`: digits, "." and spaces up to a comma after a
// digit, or up to a space after a digit that a quantity word follows.
bool may_start(std::u32string_view text, size_t start) {
    const size_t n = text.size();
    if (start >= n || !(is_ascii_digit(text[start]) || text[start] == '.')) {
        return false;
    }
    bool digit = false;
    for (size_t i = start; i < n; ++i) {
        const char32_t c = text[i];
        if (is_ascii_digit(c)) {
            digit = true;
        } else if (c == ',' && digit) {
            return true;
        } else if (c == ' ') {
            if (digit && quantity_at(text, i + 1)) {
                return true;
            }
        } else if (c != '.') {
            return false;
        }
    }
    return false;
}

}  // namespace

// Works out each start once per text. may_start comes first, so positions that cannot begin a
// number cost no scan and fill no slot.
Readings readings(std::u32string_view text, size_t start) {
    if (!may_start(text, start)) {
        return empty_readings();
    }
    if (CACHE.size() != text.size() + 1) {
        reset_cache(text.size());
    }
    Readings & slot = CACHE[start];
    if (!slot) {
        slot = std::make_shared<const std::vector<Dec>>(Scan(text).run(start));
    }
    return slot;
}

// `text` must be the text the reading was scanned from, since the fraction is held as offsets into
// it.
void Dec::fields(const Dec & dec, std::u32string_view text, std::string & out) {
    std::string words;
    cardinal::words_into(dec.integer(), words);
    if (dec.restore_apocope) {
        cardinal::strip_apocope_from(words, 0);
    }
    common::field(out, "integer_part", words);
    if (dec.has_fraction) {
        std::string f;
        for (size_t i = dec.fraction_from; i < dec.fraction_to; ++i) {
            if (is_ascii_digit(text[i])) {
                f.push_back(static_cast<char>(text[i]));
            }
        }
        std::string fraction;
        // Scan kept only fractions that have a reading, so a failure here means `dec` and `text`
        // do not belong together.
        if (!fraction_reading(f, &fraction)) {
            fatal("fractional reading");
        }
        out += ' ';
        common::field(out, "fractional_part", fraction);
    }
    if (dec.quantity != nullptr) {
        out += ' ';
        common::field(out, "quantity", dec.quantity->value);
    }
}

namespace {

// A count written short, as in social media: 10k, diecimila; 1,2M, uno virgola due milioni, and
// "di" before a plural noun: 1,2M visualizzazioni, uno virgola due milioni di visualizzazioni.
void short_count(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    const std::optional<common::ShortCount> count = common::short_count(chars, pos);
    if (!count) {
        return;
    }
    const std::string digits = text::encode_utf8(chars.substr(pos, count->whole_end - pos));
    std::string words;
    if (count->scale == 'k') {
        // Thousands join their number: diecimila, mille.
        cardinal::words_into(digits + "000", words);
    } else if (digits == "1" && !count->tenth) {
        // Only the bare "1" takes this form; with a tenth, "1,2M" goes below and starts with uno.
        words = "un milione";
    } else {
        cardinal::words_into(digits, words);
        if (count->tenth) {
            words += " virgola ";
            cardinal::words_into(std::string(1, static_cast<char>(count->tenth)), words);
        }
        words += " milioni";
    }
    if (count->scale == 'M' && cardinal::plural_noun_after(chars, count->end)) {
        words += " di";
    }
    lattice::Candidate c{std::string(), count->end, base, 0};
    common::field(c.text, "name", common::nbsp_for_blanks(words));
    out.push_back(std::move(c));
}

}  // namespace

void Decimal::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    // After a book of the Bible a comma parts a chapter and a verse: Giovanni 3,16.
    if (time::after_bible_book(chars, pos)) {
        return;
    }
    short_count(chars, pos, base_, out);
    // Reads chars[pos] unchecked, so `pos` must lie inside the text. A minus moves the start one
    // on; one that ends the text, or a range dash, yields no decimal.
    const bool negative = is_minus(chars[pos]);
    const size_t start = negative ? pos + 1 : pos;
    if (start >= chars.size() || range_dash_at(chars, pos)) {
        return;
    }
    const Readings found = readings(chars, start);
    for (const Dec & dec : *found) {
        lattice::Candidate c{std::string(), dec.end, base_ + dec.cost, negative ? 500 : 0};
        // Ends that are not targeted still give a candidate with its cost, but with empty text,
        // which saves building the words.
        if (targeted(dec.end)) {
            c.text = "decimal { ";
            if (negative) {
                common::field(c.text, "negative", "true");
                c.text += ' ';
            }
            Dec::fields(dec, chars, c.text);
            c.text += " preserve_order: true }";
        }
        out.push_back(std::move(c));
    }
}

}  // namespace talvex_textnorm::lang::it::taggers::decimals
