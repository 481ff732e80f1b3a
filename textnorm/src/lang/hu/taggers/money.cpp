/*
 * Reads a sum of money at one position, with the currency before or after the number, and offers
 * the readings to a sink as money tags. Run steps over a minus, tries the forms that begin with a
 * currency, and then, if a digit stands there, those that begin with the number. Both sides push
 * through emit, which adds the negative field and also tries per-unit suffixes behind the reading.
 * Body collects the fields in the order of its calls, and that order differs between the forms.
 */
#include "money.h"

#include "../../common.h"
#include "../../../text.h"

#include <algorithm>

namespace talvex_textnorm::lang::hu::taggers::money {

namespace {

// Base weight. A smaller weight is the stronger one: the minor-part constant below lies 100 under
// this, and the price tag bonus is subtracted.
constexpr int64_t WEIGHT = 1100000;
// A major and a minor part before the currency ('5,50 Ft') outweighs the decimal reading.
constexpr int64_t MINOR_AFTER_WEIGHT = 1099900;

// A price tag's '990,-' before a mark ('990,-!') outweighs its number and a run of marks.
constexpr int64_t PRICE_TAG_BONUS = 1;

// Local ids of the readings this tagger builds itself; amounts use their kind (+10 when
// the currency follows).
constexpr int32_t MINOR_BEFORE_ID = 4;
constexpr int32_t CURRENCY_AFTER = 10;
// MINOR_BEFORE_ID plus CURRENCY_AFTER, so minor parts follow the same scheme as the amounts.
constexpr int32_t MINOR_AFTER_ID = 14;
constexpr int32_t CENT_ID = 20;

// Skips at most one blank, and a plain one only. Whatever is wanted next must begin at the
// returned position.
size_t after_one_space(std::u32string_view chars, size_t p) {
    return p + (common::char_at(chars, p) == ' ' ? 1 : 0);
}

// The fields of a body, one space between them.
class Body {
public:
    // Returns the body itself so that calls can be chained on a temporary, which lives until the
    // end of the expression that calls take().
    Body & field(std::string_view name, std::string_view value) {
        separate();
        common::field(out_, name, value);
        return *this;
    }
    // For text that already consists of written fields, such as an amount's render().
    Body & fields(std::string_view written) {
        separate();
        out_.append(written);
        return *this;
    }
    Body & preserve_order() {
        separate();
        out_.append("preserve_order: true");
        return *this;
    }
    // Moves the text out, so it has to be the last call on a body.
    std::string take() { return std::move(out_); }

private:
    void separate() {
        if (!out_.empty()) {
            out_.push_back(' ');
        }
    }

    std::string out_;
};

std::string major_words(cardinal::Value v) {
    return cardinal::amount_words(v, true);
}

std::string minor_words(unsigned v) {
    return cardinal::spell_number(v, false);
}

// Dereferences minor without a test; callers first check that the currency has a minor unit.
std::string minor_name(const CurrencyInfo & info) {
    return common::nbsp_for_blanks(*info.minor);
}

// Whether an amount read right after a currency sign is kept: a decimal stands there only
// with exactly three significant fraction digits ('$5,125') or before a quantity word; one
// or two are a minor part ('$5,12').
bool kept_after_currency(std::u32string_view chars, size_t q, const Amount & a) {
    // Amounts that are not decimals, and decimals without fraction digits, cannot be mistaken for
    // a minor part.
    if (a.kind != Amount::Kind::Decimal || !a.decimal.fraction_digits) {
        return true;
    }
    // The digits at q must run straight up to the separator, so a decimal whose integer part is
    // grouped with blanks is refused.
    if (common::char_at(chars, common::digit_run_end(chars, q)) != a.decimal.separator) {
        return false;
    }
    if (a.decimal.quantity) {
        return true;
    }
    const std::u32string_view digits = *a.decimal.fraction_digits;
    // '$5,12' has too few digits and '$5,120' ends in a zero that adds nothing, so both are
    // refused. The size test must come first, as digits[2] and the iterator below need three
    // digits.
    if (digits.size() < 3 || digits[2] == '0') {
        return false;
    }
    // Further digits may only be zeros: '$5,1250' is kept, '$5,1251' is not. With exactly three
    // digits the range is empty and the result is true.
    return std::all_of(digits.begin() + 3, digits.end(), [](char32_t c) { return c == '0'; });
}

class Run {
public:
    Run(std::u32string_view chars, size_t start, Sink & sink) : chars_(chars), sink_(sink) {
        negative_ = is_minus(chars[start]);
        // In '- $5' p_ becomes 2, behind the minus and one blank. A minus at the end of the text
        // leaves p_ at the end, which run() checks before it reads a character.
        p_ = negative_ ? after_one_space(chars, start + 1) : start;
    }

    void run() {
        if (p_ >= chars_.size()) {
            return;
        }
        currency_first();
        if (!done() && common::is_ascii_digit(chars_[p_])) {
            amount_first();
        }
    }

private:
    bool done() const { return sink_.built(); }

    // The minus comes before the body and the per-unit phrase after it; a null per means there is
    // no suffix.
    std::string tag(std::string body, const PerUnit * per) const {
        std::string out = "money { ";
        if (negative_) {
            out.append("negative: \"true\" ");
        }
        out.append(body);
        if (per != nullptr) {
            out.push_back(' ');
            common::field(out, "morphosyntactic_features", per->phrase);
        }
        out.append(" }");
        return out;
    }

    // Pushes a reading, then the same reading followed by each per-unit suffix at its end.
    template <class MakeBody> void emit(size_t end, int64_t weight, int32_t id, MakeBody && body) {
        // The body is called for the plain reading and may be called again with a suffix, so it
        // has to give the same text each time. The callers do this by making a new Body inside the
        // lambda.
        if (done()) {
            return;
        }
        sink_.push(end, weight, id, [&] { return tag(body(), nullptr); });
        if (common::char_at(chars_, end) != '/') {  // every suffix starts with a slash
            return;
        }
        for (const PerUnit & per : per_units()) {
            if (done()) {
                return;
            }
            if (common::starts_with(chars_, end, per.key)) {
                // The suffixed reading keeps the weight and id of the plain one and differs in its
                // end and its added phrase.
                sink_.push(end + per.key.size(), weight, id, [&] { return tag(body(), &per); });
            }
        }
    }

    // Calls `each(end, info)` for the currency forms at `at`, shortest first, until a re-run
    // has built its reading.
    template <class Each> void each_currency(size_t at, Each && each) {
        Currencies           forms(chars_, at);
        size_t               end = 0;
        const CurrencyInfo * info = nullptr;
        while (!done() && forms.next(end, info)) {
            each(end, *info);
        }
    }

    // A currency right after a number and a blank is that number's ('50 000 Ft 2024-ben'), none
    // before the next.
    void currency_first() {
        // In '50 000 Ft 2024-ben' the currency starts at 7, with a blank at 6 and a digit at 5, so
        // it is not joined to 2024. The test for p_ >= 2 keeps both lookups inside the text.
        if (p_ >= 2 && text::is_lattice_space(chars_[p_ - 1]) && common::is_ascii_digit(chars_[p_ - 2])) {
            return;
        }
        each_currency(p_, [this](size_t ce, const CurrencyInfo & c) {
            // Forms that are not primary are dropped before a number; amount_first accepts them
            // after one.
            if (!c.primary) {
                return;
            }
            const size_t q = after_one_space(chars_, ce);
            amounts(
                chars_, q,
                [&](size_t end, const Amount & a, int64_t offset, int32_t kind) {
                    // A decimal refused here, such as '$5,12', is left to minor_amounts below.
                    if (kept_after_currency(chars_, q, a)) {
                        emit(end, WEIGHT + offset, kind,
                             [&] { return Body().field("currency_maj", c.name).fields(a.render()).take(); });
                    }
                },
                false);
            if (c.minor && q < chars_.size()) {
                minor_amounts(chars_, q, [&](cardinal::Value major, unsigned minor, size_t end) {
                    emit(end, WEIGHT + cardinal::large_number_bonus(major), MINOR_BEFORE_ID, [&] {
                        Body b;
                        // '$0,50' names just the minor unit: the major currency and its zero are
                        // both left out.
                        if (major != 0) {
                            b.field("currency_maj", c.name);
                        }
                        b.field("currency_min", minor_name(c));
                        if (major != 0) {
                            b.field("integer_part", major_words(major));
                        }
                        return b.field("fractional_part", minor_words(minor)).take();
                    });
                });
            }
            if (c.minor) {
                // Fraction digits that are all zero are not said, so '$45,00' has a major part
                // alone.
                zero_minor_amounts(chars_, q, [&](cardinal::Value major, size_t end) {
                    emit(end, WEIGHT + cardinal::large_number_bonus(major), MINOR_BEFORE_ID, [&] {
                        return Body().field("currency_maj", c.name).field("integer_part", major_words(major)).take();
                    });
                });
            }
            repeated_sign_ranges(c, ce, q);
        });
    }

    // '$5-$10': the sign written again before the second number.
    void repeated_sign_ranges(const CurrencyInfo & c, size_t ce, size_t q) {
        const std::u32string_view form = chars_.substr(p_, ce - p_);
        // A form made of letters alone, such as a currency code, is not read as a repeated sign.
        if (std::all_of(form.begin(), form.end(), common::is_alphabetic)) {
            return;
        }
        const size_t            digits_end = common::digit_run_end(chars_, q);
        cardinal::Numbers       firsts(chars_, q);
        cardinal::NumberReading a;
        while (!done() && firsts.next(a)) {
            // In '$5-$10' q is 1 and the first number ends at 2 on the dash; the sign is found
            // again at 3 and the second number is read from 4 to 6. A reading that runs past the
            // first block of digits is skipped.
            if (a.end > digits_end || !is_dash(common::char_at(chars_, a.end)) ||
                !common::starts_with(chars_, a.end + 1, form)) {
                continue;
            }
            const size_t            s = after_one_space(chars_, a.end + 1 + form.size());
            const size_t            second_digits_end = common::digit_run_end(chars_, s);
            cardinal::Numbers       seconds(chars_, s);
            cardinal::NumberReading b;
            while (seconds.next(b) && b.end <= second_digits_end) {
                const int64_t w =
                    WEIGHT + cardinal::large_number_bonus(a.value) + cardinal::large_number_bonus(b.value);
                emit(b.end, w, RANGE_AMOUNT, [&] {
                    const std::string words =
                        cardinal::from_suffix(major_words(a.value)) + " " + cardinal::to_suffix(major_words(b.value));
                    return Body().field("currency_maj", c.name).field("integer_part", words).take();
                });
            }
        }
    }

    void amount_first() {
        amounts(chars_, p_, [&](size_t end, const Amount & a, int64_t offset, int32_t kind) {
            size_t c0 = end;
            // Takes a run of blanks of any length, while the minor and cent forms below allow one.
            while (c0 < chars_.size() && text::is_lattice_space(chars_[c0])) {
                ++c0;
            }
            each_currency(c0, [&](size_t ce, const CurrencyInfo & c) {
                emit(ce, WEIGHT + offset, kind + CURRENCY_AFTER,
                     [&] { return Body().fields(a.render()).field("currency_maj", c.name).preserve_order().take(); });
            });
            // A price tag's '1 990,-' is in forints.
            if (is_dash(chars_[end - 1]) && chars_[end - 2] == ',') {
                // No currency has to follow here. The amount begins with the digit at p_, so a
                // dash at its end leaves room for the comma test at end - 2.
                emit(end, WEIGHT + offset - PRICE_TAG_BONUS, kind + CURRENCY_AFTER,
                     [&] { return Body().fields(a.render()).field("currency_maj", "forint").preserve_order().take(); });
            }
        });
        // '45,00 Ft' is "negyvenöt forint".
        zero_minor_amounts(chars_, p_, [&](cardinal::Value major, size_t end) {
            each_currency(after_one_space(chars_, end), [&](size_t ce, const CurrencyInfo & c) {
                // Currencies without a minor unit get no reading from this form.
                if (c.minor) {
                    emit(ce, MINOR_AFTER_WEIGHT + cardinal::large_number_bonus(major), MINOR_AFTER_ID, [&] {
                        return Body()
                            .field("integer_part", major_words(major))
                            .field("currency_maj", c.name)
                            .preserve_order()
                            .take();
                    });
                }
            });
        });
        minor_amounts(chars_, p_, [&](cardinal::Value major, unsigned minor, size_t end) {
            each_currency(after_one_space(chars_, end), [&](size_t ce, const CurrencyInfo & c) {
                if (!c.minor) {
                    return;
                }
                // With a major part the fields are the two numbers and then the two names, without
                // preserve_order. With a major part of 0 the minor number and its name remain, and
                // preserve_order is added.
                emit(ce, MINOR_AFTER_WEIGHT + cardinal::large_number_bonus(major), MINOR_AFTER_ID, [&] {
                    Body b;
                    if (major != 0) {
                        b.field("integer_part", major_words(major));
                    }
                    b.field("fractional_part", minor_words(minor));
                    if (major != 0) {
                        b.field("currency_maj", c.name);
                    }
                    b.field("currency_min", minor_name(c));
                    if (major == 0) {
                        b.preserve_order();
                    }
                    return b.take();
                });
            });
        });
        cardinal::Numbers       numbers(chars_, p_);
        cardinal::NumberReading n;
        while (!done() && numbers.next(n)) {
            const size_t k = after_one_space(chars_, n.end);
            // The code 0xA2 is the cent sign '¢'. It is matched directly, without the currency
            // forms, after the number or after one blank.
            if (common::char_at(chars_, k) == 0xA2) {
                emit(k + 1, WEIGHT + cardinal::large_number_bonus(n.value), CENT_ID, [&] {
                    return Body()
                        .field("fractional_part", major_words(n.value))
                        .field("currency_min", "cent")
                        .preserve_order()
                        .take();
                });
            }
        }
    }

    std::u32string_view chars_;
    Sink &              sink_;
    bool                negative_ = false;
    // Where the reading proper starts, behind the minus and its blank if there are any.
    size_t              p_ = 0;
};

}  // namespace

void Money::run(std::u32string_view chars, size_t start, Sink & sink) const {
    // The constructor of Run reads the character at start, so the start must lie inside the text.
    if (start < chars.size()) {
        Run(chars, start, sink).run();
    }
}

}  // namespace talvex_textnorm::lang::hu::taggers::money
