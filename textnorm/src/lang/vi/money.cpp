/*
 * Finds the money amounts that can start at one position of a text, with the currency before or
 * after the number, and prices each reading. Both tagger passes go through Scan::run: candidates
 * collects ends and weights without text, then materialize repeats the scan for one chosen end and
 * cost and takes its text. After an optional minus, run tries currencies written first, then
 * numbers followed by a currency, and the readings leave through emit, which adds per-unit
 * suffixes and calls the step. A reading is known by its end and cost alone, so both passes have
 * to find the same readings in the same order.
 */
#include "money.h"

#include "../common.h"
#include "chars.h"
#include "decimal.h"
#include "money_tables.h"
#include "numbers.h"

#include <limits>

namespace talvex_textnorm::lang::vi::taggers::money {

namespace {

using graph_utils::Cost;

// Added to every cost by candidates and taken off again by materialize. Both must use the same
// value, or the chosen cost matches no reading and the candidate's text stays empty.
constexpr int64_t BASE_WEIGHT = 1100000;
// A currency label written with no-break spaces, after blanks or after a decimal amount.
constexpr int64_t SPACED = 100000;
// '$1,000': a comma read as a group mark.
constexpr int64_t COMMA_GROUPED = 50000;
// '0,50$': the minor unit alone.
constexpr int64_t MINOR_ONLY = -100;

// The longest currency key read before an amount or as a minor unit's currency, and after
// a plain digit run.
constexpr size_t MAX_PREFIX_KEY = 6;
// Applies to currencies after a plain digit run; grouped and decimal amounts pass ANY_KEY and take
// keys of any length.
constexpr size_t MAX_SUFFIX_KEY = 10;
constexpr size_t ANY_KEY = std::numeric_limits<size_t>::max();
// With a lead of at most three digits, this holds a comma-grouped number after a currency to 3 + 3
// * 3 = 12 digits.
constexpr size_t MAX_COMMA_GROUPS = 3;

// Accepts the hyphen and the minus sign U+2212. may_start and Scan::run share this test, so they
// agree on which signs open an amount.
bool is_minus(char32_t c) {
    return c == U'-' || c == U'\u2212';
}

bool is_mark(std::u32string_view chars, size_t i) {
    return char_at(chars, i, U'.') || char_at(chars, i, U',');
}

// Returns `i` itself when no blank stands there and chars.size() when nothing but blanks is left,
// so a caller must check the result before indexing with it.
size_t skip_blanks(std::u32string_view chars, size_t i) {
    while (i < chars.size() && text::is_lattice_space(chars[i])) {
        ++i;
    }
    return i;
}

// Appends one field, after a space when fields stand before it.
void put(std::string & out, std::string_view name, std::string_view value) {
    if (!out.empty()) {
        out += ' ';
    }
    common::field(out, name, value);
}

// A minor-unit amount with its unit; the fields keep their order.
void put_cents(std::string & out, const Cents & cents, std::string_view minor) {
    std::string words;
    append_cents(words, cents);
    put(out, "fractional_part", words);
    put(out, "currency_min", minor);
    out += " preserve_order: true";
}

// Expects an ASCII digit and does not check the length. Callers keep it bounded: the plain runs
// stop at MAX_NUMBER_DIGITS before pushing, and the comma groups push twelve digits at most.
void push_digit(Digits & digits, char32_t c) {
    digits.bytes[digits.length++] = static_cast<char>(c);
}

// Empty when the digits have no price, and callers then drop the reading. Readings priced here are
// spelled with number_words(digits, false), those priced by dot_cost with number_words(digits,
// true); keep the pairs together.
Cost cardinal_cost(const Digits & digits) {
    return graph_utils::cardinal_cost(digits.bytes, digits.length);
}

Cost dot_cost(const Digits & digits) {
    return graph_utils::dot_cost(digits.bytes, digits.length);
}

// Whether a per-unit suffix from the '/' at `end` ends exactly at `target`.
bool per_unit_reaches(std::u32string_view chars, size_t end, size_t target) {
    // scan_per_unit reports every suffix and cannot be stopped early, so the flag is kept once set
    // and later suffixes with other ends do not clear it.
    bool reached = false;
    scan_per_unit(chars, end, [&](size_t unit_end, const PerUnit &) { reached = reached || unit_end == target; });
    return reached;
}

// One scan from one position: what it was asked for and whether the selected reading has
// been handed on.
class Scan {
public:
    Scan(std::u32string_view chars, const MoneySelection & selection, bool want_text, const Step & step)
        : chars_(chars), selection_(selection), want_text_(want_text), step_(step) {}

    void run(size_t position);

private:
    // Whether a reading of this end and cost can be the selected one, itself or with a
    // per-unit suffix.
    bool pursues(size_t end, int64_t cost) const;
    // Wraps the fields in the money tag, offers the per-unit readings and then the reading.
    void emit(size_t end, const std::string & fields, int64_t cost);
    // Hands on a reading that passes the selection; `write` appends its fields.
    template <typename Write>
    void offer(size_t end, int64_t cost, Write && write) {
        // The test comes before any text is built, so a materialize pass spells out just the
        // readings that can match. `write` runs inside this call and may therefore borrow digits
        // that the caller goes on extending afterwards.
        if (!pursues(end, cost)) {
            return;
        }
        std::string fields;
        if (want_text_) {
            write(fields);
        }
        emit(end, fields, cost);
    }

    // Each currency key written at `p`: `with(end, row)`.
    template <typename With>
    void currencies(size_t p, size_t longest, With && with) const {
        // A bucket matches on the first character alone, so the whole key is compared here.
        // word_at also refuses a key that stops inside a word, such as 'đ' at the start of 'đồng'.
        for (const KeyRow * row : currency_index().at(chars_, p)) {
            if (row->key.size() <= longest && word_at(chars_, p, row->key)) {
                with(p + row->key.size(), *row);
            }
        }
    }
    // Each currency written at `p` that has a minor unit: `with(end, row, minor unit)`.
    template <typename With>
    void minor_currencies(size_t p, size_t longest, With && with) const {
        currencies(p, longest, [&](size_t end, const KeyRow & currency) {
            // The lookup uses the key as written in the text, not its spoken words; a currency
            // without a minor unit is passed over, and with it the cents readings.
            if (const std::optional<std::string_view> minor = minor_label(currency.key)) {
                with(end, currency, *minor);
            }
        });
    }
    // Each quantity abbreviation written at `p`: `with(end, entry)`.
    template <typename With>
    void quantities(size_t p, With && with) const {
        for (const KeyRow * entry : quantity_index().at(chars_, p)) {
            // There is no word-end test here, since a currency may touch the abbreviation: in
            // '5trđ' the 'tr' is followed by a letter and must still match.
            if (common::starts_with(chars_, p, entry->key)) {
                with(p + entry->key.size(), *entry);
            }
        }
    }
    // Each quantity abbreviation at `p` followed, after blanks, by a currency key.
    template <typename With>
    void quantity_currencies(size_t p, size_t longest, With && with) const {
        quantities(p, [&](size_t q, const KeyRow & entry) {
            currencies(skip_blanks(chars_, q), longest,
                       [&](size_t end, const KeyRow & currency) { with(end, entry, currency); });
        });
    }

    decimal::Decimal::Want amount_texts() const;
    // The fields of the first decimal amount from `start` with this end and cost.
    std::string rebuild_amount(size_t start, size_t end, int64_t cost) const;

    void numeric(size_t start);
    void grouped_amount(size_t g, const Digits & digits);
    template <typename Integer>
    void integer_then_currency(size_t e, int64_t cost, size_t longest, size_t longest_minor, Integer && integer);
    void currency_after_decimal(size_t start, size_t amount_end, const std::string & amount, int64_t cost);
    void minor_after_zero(size_t start);
    void plain_run(size_t start);

    void prefixed(size_t start, const KeyRow & currency);
    void prefixed_amount(size_t start, std::string_view label, size_t end, const std::string & amount, int64_t cost);
    void prefixed_grouped(const KeyRow & currency, size_t e, const Digits & digits);
    void prefixed_minor(size_t a, const KeyRow & currency);
    void prefixed_comma_groups(size_t a, const KeyRow & currency);
    void prefixed_plain(size_t a, const KeyRow & currency);

    std::u32string_view    chars_;
    const MoneySelection & selection_;
    const bool             want_text_;
    const Step &           step_;
    // Set once by run before any reading is made; emit writes it into the tag and it has no effect
    // on cost.
    bool                   negative_ = false;
    // Set by emit after a step call when there is a selection, and never without one, so a scan
    // for all readings runs to its end. The loops test it to stop early, and pursues and emit test
    // it so that a second reading of the same end and cost is not handed on.
    bool                   done_ = false;
};

void Scan::run(size_t position) {
    if (position >= chars_.size()) {
        return;
    }
    size_t start = position;
    if (is_minus(chars_[start])) {
        negative_ = true;
        // Blanks may stand between the sign and the amount, as in '- 5$'. A sign with nothing but
        // blanks after it gives no reading.
        start = skip_blanks(chars_, start + 1);
        if (start >= chars_.size()) {
            return;
        }
    }
    const CharIndex::Bucket & prefixes = prefix_currency_index().at(chars_[start]);
    // With no prefix currency under this character, only a digit can open an amount. The pre-test
    // then spares ordinary numbers the full scan when no currency can follow them.
    if (prefixes.empty()) {
        if (common::is_ascii_digit(chars_[start]) && may_have_numeric_currency(chars_, start)) {
            numeric(start);
        }
        return;
    }
    for (const KeyRow * currency : prefixes) {
        if (done_) {
            return;
        }
        prefixed(start, *currency);
    }
    // A digit gets here only when some currency key starts with a digit. may_have_numeric_currency
    // answers true at once in that case, so it is not asked.
    if (!done_ && common::is_ascii_digit(chars_[start])) {
        numeric(start);
    }
}

bool Scan::pursues(size_t end, int64_t cost) const {
    if (done_) {
        return false;
    }
    if (!selection_) {
        return true;
    }
    // A per-unit suffix adds nothing to the cost, so the cost must match in both cases. The cheap
    // comparison stands first, and the suffix tables are searched only when the amount's own end
    // is not the selected one.
    return cost == selection_->cost && (end == selection_->end || per_unit_reaches(chars_, end, selection_->end));
}

void Scan::emit(size_t end, const std::string & fields, int64_t cost) {
    // Stays without its closing brace until the end, because each per-unit reading copies it and
    // adds the suffix field before closing its own copy.
    std::string text;
    if (want_text_) {
        text = negative_ ? "money { negative: \"true\" " : "money { ";
        text += fields;
    }
    // pursues lets an amount through when either its own end or a suffix end is wanted; this test
    // settles which of the two is handed on. For '50.000 đ/kg' with the selection ending after
    // 'kg', the reading that ends after 'đ' is not passed to the step.
    auto selected = [&](size_t at) {
        return !done_ && (!selection_ || (at == selection_->end && cost == selection_->cost));
    };
    // Longer readings go out before the bare amount. This order is part of what the caller sees
    // when it asks for every reading.
    if (char_at(chars_, end, U'/')) {
        scan_per_unit(chars_, end, [&](size_t unit_end, const PerUnit & per_unit) {
            if (!selected(unit_end)) {
                return;
            }
            std::string longer;
            if (want_text_) {
                longer = text + " morphosyntactic_features: \"" + per_unit_words(per_unit) + "\" }";
            }
            step_(unit_end, std::move(longer), cost);
            done_ = selection_.has_value();
        });
    }
    if (!selected(end)) {
        return;
    }
    if (want_text_) {
        text += " }";
    }
    step_(end, std::move(text), cost);
    done_ = selection_.has_value();
}

// Texts of decimal amounts are written as they are found only when every reading is
// wanted; a selected one is rebuilt.
decimal::Decimal::Want Scan::amount_texts() const {
    if (want_text_ && !selection_) {
        return [](size_t, int64_t) { return true; };
    }
    // An empty Want asks for no texts, so with a selection the decimal readings arrive with their
    // ends and costs and rebuild_amount spells the matching one later.
    return decimal::Decimal::Want();
}

std::string Scan::rebuild_amount(size_t start, size_t end, int64_t cost) const {
    std::string fields;
    bool found = false;
    // Scans the same amount again, asking for text at the one end and cost that matter. The first
    // non-empty text is kept, so later readings that tie with it do not replace it; the result is
    // empty if none turns up.
    decimal::Decimal::scan_positive(
        chars_, start, [&](size_t e, int64_t c) { return !found && e == end && c == cost; },
        [&](size_t, std::string text, int64_t) {
            if (!found && !text.empty()) {
                fields = std::move(text);
                found = true;
            }
        });
    return fields;
}

// An amount followed by its currency, read from the first digit.
void Scan::numeric(size_t start) {
    // Grouped numbers must not begin with zero, so '0.500' and '0,500,000' are not tried as
    // groups.
    if (chars_[start] != U'0') {
        Digits digits;
        read_dot_groups(chars_, start, digits, [&](size_t g) {
            grouped_amount(g, digits);
            return done_;
        });
        // Thousands grouped with commas as in English, from two groups on ("2,500,000 đồng").
        Digits commas;
        size_t groups = 0;
        read_dot_groups(
            chars_, start, commas,
            [&](size_t g) {
                // A single comma group is ambiguous with a fraction, so it is not offered here.
                // '2,500$' is left to plain_run, which can read it as 2 and 50 cents, while
                // '2,500,000 đồng' passes at its second group.
                if (++groups >= 2) {
                    grouped_amount(g, commas);
                }
                return done_;
            },
            U',');
        if (done_) {
            return;
        }
    }
    decimal::Decimal::scan_positive(chars_, start, amount_texts(),
                                    [&](size_t end, std::string amount, int64_t cost) {
                                        currency_after_decimal(start, end, amount, cost);
                                    });
    if (done_) {
        return;
    }
    minor_after_zero(start);
    if (done_) {
        return;
    }
    plain_run(start);
}

// The readings of an integer ending at `e`, priced `cost`, that a currency follows: the
// currency itself (its label as written only right after the digits), a quantity
// abbreviation and the currency, a fraction with an abbreviation and the currency, or
// cents and a currency that has them. `integer` writes the integer's field.
template <typename Integer>
void Scan::integer_then_currency(size_t e, int64_t cost, size_t longest, size_t longest_minor, Integer && integer) {
    // Where the currency may begin. Comparing it with `e` tells a touching currency from a spaced
    // one.
    const size_t p = skip_blanks(chars_, e);
    currencies(p, longest, [&](size_t end, const KeyRow & currency) {
        // '100đ' yields two readings with the same end, one at `cost` and one at `cost` + 100000
        // whose label has no-break spaces. '100 đ' yields the second alone.
        if (p == e) {
            offer(end, cost, [&](std::string & out) {
                integer(out);
                put(out, "currency_maj", currency.words);
            });
        }
        offer(end, cost + SPACED, [&](std::string & out) {
            integer(out);
            put(out, "currency_maj", common::nbsp_for_blanks(currency.words));
        });
    });
    // The search starts at `e`, not `p`: an abbreviation has to touch the digits, while blanks are
    // allowed between it and the currency, as in '5tr đồng'.
    quantity_currencies(e, longest, [&](size_t end, const KeyRow & entry, const KeyRow & currency) {
        offer(end, cost + SPACED, [&](std::string & out) {
            integer(out);
            put(out, "quantity", entry.words);
            put(out, "currency_maj", common::nbsp_for_blanks(currency.words));
        });
    });
    if (!is_mark(chars_, e) || e + 1 >= chars_.size()) {
        return;
    }
    const bool comma = chars_[e] == U',';
    CentsRun run;
    // Grows the fraction digit by digit and tries each length. In '1,5tr USD' the integer ends at
    // 1, the fraction is '5' at index 2, 'tr' starts at 3 and the currency at 6, so the reading
    // ends at 9.
    for (size_t r = e + 1; digit_at(chars_, r) && !done_; ++r) {
        run.push(chars_[r]);
        const std::u32string_view fraction = chars_.substr(e + 1, r - e);
        quantity_currencies(r + 1, ANY_KEY, [&](size_t end, const KeyRow & entry, const KeyRow & currency) {
            offer(end, cost + SPACED, [&](std::string & out) {
                integer(out);
                put(out, "fractional_part", fraction_words(fraction));
                put(out, "quantity", entry.words);
                put(out, "currency_maj", common::nbsp_for_blanks(currency.words));
            });
        });
        // Cents before a trailing currency need a comma; after a full stop the digits can only be
        // a fraction with an abbreviation. When there are no cents the loop goes on, because a
        // longer fraction may still meet an abbreviation.
        const std::optional<Cents> cents = comma ? run.cents() : std::nullopt;
        if (!cents) {
            continue;
        }
        auto major_and_minor = [&](size_t end, const KeyRow & currency, std::string_view minor) {
            offer(end, cost, [&](std::string & out) {
                integer(out);
                put(out, "currency_maj", currency.words);
                put_cents(out, *cents, minor);
            });
        };
        // Blanks before the currency cost nothing here, unlike the readings above: '5,50$' and
        // '5,50 $' are both priced at `cost`.
        minor_currencies(skip_blanks(chars_, r + 1), longest_minor, major_and_minor);
    }
}

// '100.000đ', '1.000.000 VND', '1.500tr đồng', '1.000,5tr đồng', '1.000,50 $'.
void Scan::grouped_amount(size_t g, const Digits & digits) {
    if (done_) {
        return;
    }
    // Also prices the comma-grouped numbers that numeric sends here, so '2,500,000' and
    // '2.500.000' are treated alike.
    const Cost d = dot_cost(digits);
    if (!d) {
        return;
    }
    integer_then_currency(g, *d, ANY_KEY, ANY_KEY,
                          [&](std::string & out) { put(out, "integer_part", number_words(digits, true)); });
}

// '5 triệu đồng', '1,5 tỷ VND', '2tr USD'.
void Scan::currency_after_decimal(size_t start, size_t amount_end, const std::string & amount, int64_t cost) {
    if (done_) {
        return;
    }
    // The surcharge applies whether or not a blank stands before the currency, because the label
    // is written with no-break spaces either way.
    const int64_t w = cost + SPACED;
    currencies(skip_blanks(chars_, amount_end), ANY_KEY, [&](size_t end, const KeyRow & currency) {
        // Tested before the body is built, since with a selection the amount text comes from a
        // second decimal scan.
        if (!pursues(end, w)) {
            return;
        }
        std::string body;
        if (want_text_) {
            body = selection_ ? rebuild_amount(start, amount_end, cost) : amount;
            body += ' ';
            common::field(body, "currency_maj", common::nbsp_for_blanks(currency.words));
        }
        emit(end, body, w);
    });
}

// '0,50$': cents only.
void Scan::minor_after_zero(size_t start) {
    // Takes a comma only, where prefixed_minor takes either mark. An amount must start with a
    // single zero directly before the comma.
    if (chars_[start] != U'0' || !char_at(chars_, start + 1, U',') || start + 2 >= chars_.size()) {
        return;
    }
    CentsRun run;
    // For '0,50$' the first digit gives 50 cents but no currency follows at index 3; the second
    // still gives 50 and '$' at index 4 ends the reading at 5. '0,05$' gives 5 cents and '0,00$'
    // gives nothing.
    for (size_t k = start + 2; digit_at(chars_, k) && !done_; ++k) {
        run.push(chars_[k]);
        const std::optional<Cents> cents = run.cents();
        if (!cents) {
            continue;
        }
        auto minor_only = [&](size_t end, const KeyRow &, std::string_view minor) {
            offer(end, MINOR_ONLY, [&](std::string & out) { put_cents(out, *cents, minor); });
        };
        minor_currencies(skip_blanks(chars_, k + 1), MAX_PREFIX_KEY, minor_only);
    }
}

// '100đ', '100 đ', '5tr đồng', '1,5tr USD', '5,50$', digit by digit.
void Scan::plain_run(size_t start) {
    Digits digits;
    // Every leading part of the digit run is tried as the integer. A run longer than
    // MAX_NUMBER_DIGITS ends the method, after its shorter parts have had their turn.
    for (size_t i = start; digit_at(chars_, i); ++i) {
        if (digits.length == MAX_NUMBER_DIGITS) {
            return;
        }
        push_digit(digits, chars_[i]);
        const size_t e = i + 1;
        const size_t l = skip_blanks(chars_, e);
        // A first-character test that skips pricing when nothing usable follows. Inside '100đ' the
        // parts '1' and '10' are followed by a digit and normally dropped here. The abbreviation
        // is looked up at `e` because it may not stand after a blank.
        if (currency_index().at(chars_, l).empty() && quantity_index().at(chars_, e).empty() && !is_mark(chars_, e)) {
            continue;
        }
        const Cost c = cardinal_cost(digits);
        // A run without a price is skipped rather than ended, as a longer run may have one.
        if (!c) {
            continue;
        }
        integer_then_currency(e, *c, MAX_SUFFIX_KEY, MAX_PREFIX_KEY,
                              [&](std::string & out) { put(out, "integer_part", number_words(digits, false)); });
        if (done_) {
            return;
        }
    }
}

// The readings after one currency key written before the amount.
void Scan::prefixed(size_t start, const KeyRow & currency) {
    // run picks keys by first character, so the whole key is checked here. The length limit is the
    // one may_start applies, which keeps the two in agreement.
    if (currency.key.size() > MAX_PREFIX_KEY || !common::starts_with(chars_, start, currency.key)) {
        return;
    }
    const size_t e = start + currency.key.size();
    const size_t a = skip_blanks(chars_, e);
    // A key, or a key and blanks, that reaches the end of the text leaves no room for an amount.
    // Past this point chars_[a] may be read.
    if (e >= chars_.size() || a >= chars_.size()) {
        return;
    }
    // The order below decides ties: decimal amount, dot groups, cents alone, comma groups, plain
    // digits. Moving a step can change which text a selected end and cost receives.
    decimal::Decimal::scan_positive(chars_, a, amount_texts(), [&](size_t end, std::string amount, int64_t cost) {
        prefixed_amount(a, currency.words, end, amount, cost);
    });
    if (done_) {
        return;
    }
    // Groups need a first digit other than zero; prefixed_minor needs a zero, so the two shapes do
    // not overlap.
    const bool lead = chars_[a] >= U'1' && chars_[a] <= U'9';
    if (lead) {
        Digits digits;
        read_dot_groups(chars_, a, digits, [&](size_t g) {
            prefixed_grouped(currency, g, digits);
            return done_;
        });
        if (done_) {
            return;
        }
    }
    prefixed_minor(a, currency);
    if (done_) {
        return;
    }
    if (lead) {
        prefixed_comma_groups(a, currency);
        if (done_) {
            return;
        }
    }
    prefixed_plain(a, currency);
}

// '$,5', '$1,5 triệu', '$2tr5': a decimal amount after the currency.
void Scan::prefixed_amount(size_t start, std::string_view label, size_t end, const std::string & amount,
                           int64_t cost) {
    // Carries the surcharge although the label keeps its blanks as they are.
    // currency_after_decimal uses the same sum, so decimal amounts cost the same on either side of
    // the currency.
    const int64_t w = cost + SPACED;
    if (!pursues(end, w)) {
        return;
    }
    std::string body;
    if (want_text_) {
        common::field(body, "currency_maj", label);
        body += ' ';
        body += selection_ ? rebuild_amount(start, end, cost) : amount;
    }
    emit(end, body, w);
}

// '$1.000', '$1.000,50', '$1.000tr', '$1.000,5k': a dot-grouped integer after the currency.
void Scan::prefixed_grouped(const KeyRow & currency, size_t e, const Digits & digits) {
    const Cost k = dot_cost(digits);
    if (!k) {
        return;
    }
    const std::string_view label = currency.words;
    // Currency first, then integer, as in the text. The readings with cents below write their own
    // fields instead, because there the currency word goes between the integer and the cents.
    auto integer = [&](std::string & out) {
        put(out, "currency_maj", label);
        put(out, "integer_part", number_words(digits, true));
    };
    offer(e, *k, integer);
    if (char_at(chars_, e, U',') && e + 1 < chars_.size()) {
        const std::optional<std::string_view> minor = minor_label(currency.key);
        CentsRun run;
        bool zeros = true;
        for (size_t p = e + 1; digit_at(chars_, p) && !done_; ++p) {
            run.push(chars_[p]);
            zeros = zeros && chars_[p] == U'0';
            // One or two zeros after the comma are absorbed into the plain integer reading:
            // '$1.000,0' and '$1.000,00' cost the same as '$1.000' and differ only in their end. A
            // third zero is not absorbed, and this needs no minor unit.
            if (zeros && p - e <= 2) {
                offer(p + 1, *k, integer);
            }
            const std::optional<Cents> cents = run.cents();
            if (cents && minor) {
                offer(p + 1, *k, [&](std::string & out) {
                    put(out, "integer_part", number_words(digits, true));
                    put(out, "currency_maj", label);
                    put_cents(out, *cents, *minor);
                });
            }
        }
    }
    // No currency is looked for after the abbreviation, since it already stands before the amount:
    // '$1.000tr' is complete at 'tr'.
    quantities(e, [&](size_t end, const KeyRow & entry) {
        offer(end, *k, [&](std::string & out) {
            integer(out);
            put(out, "quantity", entry.words);
        });
    });
    if (!is_mark(chars_, e) || e + 1 >= chars_.size()) {
        return;
    }
    // A second walk over the same digits, this time for fractions that an abbreviation follows, as
    // in '$1.000,5k'; here a full stop serves as well as a comma.
    for (size_t p = e + 1; digit_at(chars_, p) && !done_; ++p) {
        const std::u32string_view fraction = chars_.substr(e + 1, p - e);
        quantities(p + 1, [&](size_t end, const KeyRow & entry) {
            offer(end, *k, [&](std::string & out) {
                integer(out);
                put(out, "fractional_part", fraction_words(fraction));
                put(out, "quantity", entry.words);
            });
        });
    }
}

// '$0.50', '€0,5': cents only.
void Scan::prefixed_minor(size_t a, const KeyRow & currency) {
    if (chars_[a] != U'0' || !is_mark(chars_, a + 1) || a + 2 >= chars_.size()) {
        return;
    }
    const std::optional<std::string_view> minor = minor_label(currency.key);
    if (!minor) {
        return;
    }
    CentsRun run;
    // Each length is offered: '$0.50' gives 50 cents ending at 4 and again at 5. '$0.05' gives
    // nothing at the first zero and then 5 cents. Digits after the second must be zeros.
    for (size_t k = a + 2; digit_at(chars_, k) && !done_; ++k) {
        run.push(chars_[k]);
        const std::optional<Cents> cents = run.cents();
        if (!cents) {
            continue;
        }
        offer(k + 1, MINOR_ONLY, [&](std::string & out) {
            put_cents(out, *cents, *minor);
        });
    }
}

// '$1,000', '$1,000.00', '$1,250.5': commas as group marks, a full stop before cents.
void Scan::prefixed_comma_groups(size_t a, const KeyRow & currency) {
    const std::string_view label = currency.words;
    const std::optional<std::string_view> minor = minor_label(currency.key);
    Digits digits;
    size_t k = a;
    // Takes at most three lead digits. With four or more, as in '$1234,567', `k` stops on a digit
    // instead of a comma and the loop below returns at once.
    while (k - a < 3 && digit_at(chars_, k)) {
        push_digit(digits, chars_[k++]);
    }
    for (size_t groups = 0; groups < MAX_COMMA_GROUPS && !done_; ++groups) {
        if (!char_at(chars_, k, U',') || !digit_at(chars_, k + 1) || !digit_at(chars_, k + 2) ||
            !digit_at(chars_, k + 3)) {
            return;
        }
        // The three digits were all checked before any is pushed, so a broken group leaves
        // `digits` as it was after the last full one.
        for (size_t d = 1; d <= 3; ++d) {
            push_digit(digits, chars_[k + d]);
        }
        // Advanced before the price is tested, so that an unpriced number can still take its next
        // group.
        k += 4;
        const Cost c = cardinal_cost(digits);
        if (!c) {
            continue;
        }
        auto integer = [&](std::string & out) {
            put(out, "currency_maj", label);
            put(out, "integer_part", number_words(digits, false));
        };
        offer(k, *c + COMMA_GROUPED, integer);
        // A '.00' tail confirms that the commas group digits, so the surcharge is dropped:
        // '$1,000' costs c + 50000 and ends at 6, '$1,000.00' costs c and ends at 9.
        if (char_at(chars_, k, U'.') && char_at(chars_, k + 1, U'0') && char_at(chars_, k + 2, U'0')) {
            offer(k + 3, *c, integer);
        }
        if (!char_at(chars_, k, U'.') || !minor) {
            continue;
        }
        CentsRun run;
        // Looks at two digits at most after the full stop. '$1,250.5' reads as 1250 and 50 cents,
        // since a lone digit counts as tens.
        for (size_t r = k + 1; r < k + 3 && digit_at(chars_, r); ++r) {
            run.push(chars_[r]);
            const std::optional<Cents> cents = run.cents();
            if (!cents) {
                continue;
            }
            offer(r + 1, *c, [&](std::string & out) {
                put(out, "integer_part", number_words(digits, false));
                put(out, "currency_maj", label);
                put_cents(out, *cents, *minor);
            });
        }
    }
}

// '$5', '$5,0', '$5.00', '$2k', '$5.25', '$1,5tr': a plain digit run after the currency.
void Scan::prefixed_plain(size_t a, const KeyRow & currency) {
    const std::string_view label = currency.words;
    const std::optional<std::string_view> minor = minor_label(currency.key);
    Digits digits;
    for (size_t i = a; digit_at(chars_, i); ++i) {
        if (digits.length == MAX_NUMBER_DIGITS) {
            return;
        }
        push_digit(digits, chars_[i]);
        const size_t e = i + 1;
        const Cost c = cardinal_cost(digits);
        if (!c) {
            continue;
        }
        auto integer = [&](std::string & out) {
            put(out, "currency_maj", label);
            put(out, "integer_part", number_words(digits, false));
        };
        offer(e, *c, integer);
        // A single zero is absorbed after a comma only, so '$5,0' reads as five but '$5.0' gets no
        // such reading here. The two-zero case below takes either mark.
        if (char_at(chars_, e, U',') && char_at(chars_, e + 1, U'0')) {
            offer(e + 2, *c, integer);
        }
        if (is_mark(chars_, e) && char_at(chars_, e + 1, U'0') && char_at(chars_, e + 2, U'0')) {
            offer(e + 3, *c, integer);
        }
        quantities(e, [&](size_t end, const KeyRow & entry) {
            offer(end, *c, [&](std::string & out) {
                integer(out);
                put(out, "quantity", entry.words);
            });
        });
        if (is_mark(chars_, e) && e + 1 < chars_.size()) {
            const bool comma = chars_[e] == U',';
            CentsRun run;
            for (size_t r = e + 1; digit_at(chars_, r) && !done_; ++r) {
                run.push(chars_[r]);
                const std::u32string_view fraction = chars_.substr(e + 1, r - e);
                const std::optional<Cents> cents = run.cents();
                // After a full stop more than two digits give no cents, so '$5.500' is not read as
                // 5 and 50 cents; prefixed_grouped takes it as five thousand five hundred. After a
                // comma '$5,500' may still be 50 cents.
                if (cents && minor && (comma || fraction.size() <= 2)) {
                    offer(r + 1, *c, [&](std::string & out) {
                        put(out, "integer_part", number_words(digits, false));
                        put(out, "currency_maj", label);
                        put_cents(out, *cents, *minor);
                    });
                }
                quantities(r + 1, [&](size_t end, const KeyRow & entry) {
                    offer(end, *c, [&](std::string & out) {
                        integer(out);
                        put(out, "fractional_part", fraction_words(fraction));
                        put(out, "quantity", entry.words);
                    });
                });
            }
        }
        if (done_) {
            return;
        }
    }
}

}  // namespace

void Money::scan_selected(std::u32string_view chars, size_t position, const MoneySelection & selection,
                          bool want_text, const Step & step) {
    // Scan keeps references to `selection` and `step`; it lives for this one call, within which
    // both remain valid.
    Scan(chars, selection, want_text, step).run(position);
}

void Money::candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const {
    scan_selected(chars, position, std::nullopt, false, [&out](size_t end, std::string, int64_t cost) {
        // The empty text marks the candidate as not yet written, which is what materialize checks.
        // One end can appear several times with different weights.
        out.push_back({std::string(), end, cost + BASE_WEIGHT, 0});
    });
}

void Money::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    if (!candidate.text.empty()) {
        return;
    }
    // Turns the lattice weight back into the scanner's cost, so the candidate's weight must still
    // be the one candidates gave it, and `start` the position it was found at.
    const Selection selection{candidate.end, candidate.weight - BASE_WEIGHT};
    scan_selected(chars, start, selection, true, [&](size_t end, std::string text, int64_t cost) {
        if (candidate.text.empty() && end == selection.end && cost == selection.cost) {
            candidate.text = std::move(text);
        }
    });
}

bool may_start(std::u32string_view chars, size_t position) {
    if (position >= chars.size()) {
        return false;
    }
    const char32_t m = chars[position];
    if (common::is_ascii_digit(m) || is_minus(m)) {
        return true;
    }
    // For signs and digits the answer above is immediate and promises nothing about what follows;
    // run does the real work. Here the whole key must match, as in prefixed.
    for (const KeyRow * currency : prefix_currency_index().at(m)) {
        if (currency->key.size() <= MAX_PREFIX_KEY && common::starts_with(chars, position, currency->key)) {
            return true;
        }
    }
    return false;
}

std::string per_unit_words(const PerUnit & per_unit) {
    // A ready phrase replaces everything else; its entry comes with an empty unit, so falling
    // through would yield a bare "một ".
    if (per_unit.spoken) {
        return std::string(*per_unit.spoken);
    }
    std::string words = "một ";
    if (per_unit.prefix) {
        words += *per_unit.prefix;
        words += ' ';
    }
    words += per_unit.unit;
    return words;
}

void scan_per_unit(std::u32string_view chars, size_t position,
                   const std::function<void(size_t end, const PerUnit & per_unit)> & found) {
    if (position + 1 >= chars.size() || chars[position] != U'/') {
        return;
    }
    const size_t s = position + 1;
    for (const KeyRow * row : per_non_metric_index().at(chars[s])) {
        // These keys include the '/' itself, so they are matched from `position`, although the
        // bucket is chosen by the character after it.
        if (word_at(chars, position, row->key)) {
            found(position + row->key.size(), PerUnit{{}, std::nullopt, row->words});
        }
    }
    for (const KeyRow * prefix : per_prefix_index().at(chars[s])) {
        // The prefix is compared without a word-end test because a base unit must touch it. For
        // '/kg' at 0, a prefix 'k' gives j = 2 and a base 'g' ends the suffix at 3.
        if (!common::starts_with(chars, s, prefix->key)) {
            continue;
        }
        const size_t j = s + prefix->key.size();
        for (const KeyRow * base : per_base_index().at(chars, j)) {
            if (word_at(chars, j, base->key)) {
                found(j + base->key.size(), PerUnit{base->words, prefix->words, std::nullopt});
            }
        }
    }
    for (const KeyRow * base : per_base_index().at(chars[s])) {
        // word_at keeps a short unit from matching the start of a longer word: 'g' is refused in
        // '/giờ' because a letter follows.
        if (word_at(chars, s, base->key)) {
            found(s + base->key.size(), PerUnit{base->words, std::nullopt, std::nullopt});
        }
    }
}

}  // namespace talvex_textnorm::lang::vi::taggers::money
