/*
 * Reads an amount of money such as "₹5.25" and pushes a weighted candidate for each reading it
 * finds. classify tries the text as two full amounts around a dash, then hands the whole of it to
 * classify_single, which peels off the sign, the per-unit ending and the currency, in that order,
 * before it looks at the number left over. The peeled parts gather in an Amount, the number words
 * in a Words, and push joins the two into a candidate. The lookup tables are built once by
 * tables() and shared.
 */
#include "money.h"

#include "../../embedded.h"
#include "../common.h"
#include "lazy.h"
#include "measure.h"
#include "numbers.h"
#include "text_util.h"

#include <algorithm>

namespace talvex_textnorm::lang::bn::money {

namespace {

constexpr int32_t ID = 7;

// Scale words in the genitive with their bare form. classify_single matches the first at the end
// of an amount and speaks the second, since the genitive moves to the currency.
constexpr std::pair<std::string_view, std::string_view> GENITIVE_SCALES[] = {
    {"হাজারের", "হাজার"}, {"লাখের", "লাখ"}, {"কোটির", "কোটি"}};

// The members are views, so the text or table they point into has to outlive the push that uses
// them.
struct Amount {
    std::optional<std::string_view> sign;
    std::string_view                currency;
    std::string_view                per_unit;
};

// The integer also holds the scale word or both ends of a range. An empty fraction or minor leaves
// its field out of the tag.
struct Words {
    std::string integer;
    std::string fraction;
    std::string_view minor;
};

std::string money_tag(const Amount & a, const Words & w) {
    std::string text;
    common::TagWriter tag(text, "money");
    if (a.sign) {
        tag.field("negative", *a.sign);
    }
    tag.field("currency_maj", a.currency);
    tag.field("integer_part", w.integer);
    if (!w.fraction.empty()) {
        tag.field("fractional_part", w.fraction);
    }
    if (!w.minor.empty()) {
        tag.field("currency_min", w.minor);
    }
    if (!a.per_unit.empty()) {
        tag.field("morphosyntactic_features", a.per_unit);
    }
    tag.close();
    return text;
}

// The tag is handed over as a callable that refers to this function's own parameters, so it has to
// be run before push returns.
void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight, const Amount & a, Words w) {
    out.push_back({lazy::tag([&] { return money_tag(a, w); }), end, weight, ID});
}

std::optional<std::string_view> quantity_letter(char c) {
    switch (c) {
        case 'k': case 'K': return "হাজার";
        case 'm': case 'M': return "মিলিয়ন";
        case 'b': case 'B': return "বিলিয়ন";
        case 'T': return "ট্রিলিয়ন";
        default: return std::nullopt;
    }
}

Tables build() {
    Tables t;
    t.currencies = date::row_list(talvex_textnorm_data("bn-currencies.tsv"));
    // Longest key first, by bytes, and the two indexes below are filled in that order.
    // classify_single stops at its first match, so without the sort a short key could win over a
    // longer one that begins or ends the same way.
    std::stable_sort(t.currencies.begin(), t.currencies.end(),
                     [](const auto & a, const auto & b) { return a.first.size() > b.first.size(); });
    for (const auto & entry : t.currencies) {
        // An empty key would match every text and has no first or last character to be filed
        // under.
        if (entry.first.empty()) {
            continue;
        }
        t.by_first[common::first_char(entry.first)].push_back(entry);
        t.by_last[common::last_char(entry.first)].push_back(entry);
        for (const char32_t c : text::decode_utf8(entry.first)) {
            t.currency_chars.push_back(c);
        }
    }
    std::sort(t.currency_chars.begin(), t.currency_chars.end());
    t.currency_chars.erase(std::unique(t.currency_chars.begin(), t.currency_chars.end()), t.currency_chars.end());
    t.maj_to_min = date::rows(talvex_textnorm_data("bn-minor-units.tsv"));
    t.quantities = word_list(talvex_textnorm_data("bn-quantities.txt"));
    t.per_unit = date::row_list(talvex_textnorm_data("bn-per-unit.tsv"));
    return t;
}

}  // namespace

const Tables & tables() {
    static const Tables t = build();
    return t;
}

// True for a character found anywhere in a currency key, so a hit hints at money without proving
// it.
bool is_currency_char(char32_t c) {
    const std::vector<char32_t> & chars = tables().currency_chars;
    return std::binary_search(chars.begin(), chars.end(), c);
}

// Reads the digits after the point as a count of minor units. Both scripts are first turned into
// ASCII, because the number reader takes no two-digit number of mixed scripts. Empty input, a
// non-digit, three or more digits and zero units give nothing.
std::optional<std::string> two_digit_fraction_to_cardinal(std::string_view digits) {
    std::string latin;
    for (const char32_t c : text::decode_utf8(digits)) {
        const int value = numbers::digit_value(c);
        if (value < 0) {
            return std::nullopt;
        }
        latin.push_back(static_cast<char>('0' + value));
    }
    // One digit counts tens: the "5" of "₹2.5" becomes "50".
    if (latin.size() == 1) {
        latin.push_back('0');
    }
    if (latin.size() != 2) {
        return std::nullopt;
    }
    // The leading zero is dropped so that "05" is read as the number 5; graph would read it digit
    // by digit. Of "00" nothing is left to read.
    const size_t first = latin.find_first_not_of('0');
    if (first == std::string::npos) {
        return std::nullopt;
    }
    const std::vector<numbers::Reading> readings = numbers::graph(std::string_view(latin).substr(first));
    if (readings.empty()) {
        return std::nullopt;
    }
    return readings.front().text;
}

// The first occurrence of each dash splits the text into two amounts that both need a currency, as
// in "₹5-₹10". A minus at the start is itself the first hyphen found and leaves an empty left
// side, which gives nothing.
void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    for (const std::string_view dash : DASHES) {
        const size_t at = text.find(dash);
        if (at == std::string_view::npos) {
            continue;
        }
        std::vector<lattice::Candidate> left;
        std::vector<lattice::Candidate> right;
        classify_single(text::trim_lattice_space(text.substr(0, at)), end, left, false);
        classify_single(text::trim_lattice_space(text.substr(at + dash.size())), end, right, false);
        for (const lattice::Candidate & l : left) {
            for (const lattice::Candidate & r : right) {
                // For "₹5-₹10" the sides weigh 1100000 and 1000000, so the range weighs 3190000.
                out.push_back({lazy::tag([&] {
                                   return l.text + std::string(common::TOKEN_BREAK) + "name: \"থেকে\"" +
                                          std::string(common::TOKEN_BREAK) + r.text;
                               }),
                               end, l.weight + r.weight + 1090000, ID});
            }
        }
    }
    classify_single(text, end, out, true);
}

void classify_single(std::string_view text, size_t end, std::vector<lattice::Candidate> & out, bool whole) {
    if (text.empty()) {
        return;
    }
    const Tables & t = tables();
    const measure::Sign sign = measure::parse_sign(text);
    Amount a{sign.sign, {}, {}};
    text = sign.rest;
    for (const auto & [key, phrase] : t.per_unit) {
        // The unit counts after a slash, with at most one blank between the two.
        if (text.size() <= key.size() || !common::ends_with(text, key)) {
            continue;
        }
        std::string_view before = text.substr(0, text.size() - key.size());
        if (common::ends_with(before, " ")) {
            before.remove_suffix(1);
        }
        if (!common::ends_with(before, "/")) {
            continue;
        }
        a.per_unit = phrase;
        text = trim_blanks_right(before.substr(0, before.size() - 1));
        break;
    }
    if (text.empty()) {
        return;
    }
    std::string_view amount;
    if (const auto first = t.by_first.find(common::first_char(text)); first != t.by_first.end()) {
        for (const auto & [key, name] : first->second) {
            if (common::starts_with(text, key)) {
                a.currency = name;
                amount = text.substr(key.size());
                // The point of a currency written like "Rs. 500" has to go before the number is
                // searched for a decimal point.
                if (common::starts_with(amount, ". ")) {
                    amount.remove_prefix(2);
                } else if (common::starts_with(amount, ".")) {
                    amount.remove_prefix(1);
                }
                amount = trim_blanks_left(amount);
                break;
            }
        }
    }
    // An empty currency means none was found at the front, so a front match wins over one at the
    // end.
    if (a.currency.empty()) {
        if (const auto last = t.by_last.find(common::last_char(text)); last != t.by_last.end()) {
            for (const auto & [key, name] : last->second) {
                if (common::ends_with(text, key)) {
                    a.currency = name;
                    amount = trim_blanks_right(text.substr(0, text.size() - key.size()));
                    break;
                }
            }
        }
    }
    if (a.currency.empty()) {
        return;
    }
    amount = trim_blanks_right(without_closing_mark(amount));
    // One currency serves both ends: "₹5-10" weighs 1090000 + 0 - 100000 = 990000. With a scale
    // word behind it the right side is no plain number, and the range is left to the quantity
    // branch.
    if (whole) {
        for (const std::string_view dash : DASHES) {
            const size_t at = amount.find(dash);
            if (at == std::string_view::npos) {
                continue;
            }
            for (const numbers::Reading & l : numbers::graph(text::trim_lattice_space(amount.substr(0, at)))) {
                for (const numbers::Reading & r :
                     numbers::graph(text::trim_lattice_space(amount.substr(at + dash.size())))) {
                    push(out, end, 1090000 + l.weight + r.weight, a, {l.text + " থেকে " + r.text, {}, {}});
                }
            }
        }
    }
    std::optional<std::string_view> quantity;
    if (common::ends_with(amount, "bn")) {
        quantity = "বিলিয়ন";
        amount.remove_suffix(2);
    } else if (!amount.empty()) {
        quantity = quantity_letter(amount.back());
        if (quantity) {
            amount.remove_suffix(1);
        }
    }
    for (size_t i = 0; !quantity && i < t.quantities.size(); ++i) {
        if (common::ends_with(amount, t.quantities[i])) {
            quantity = t.quantities[i];
            amount.remove_suffix(t.quantities[i].size());
        }
    }
    // A scale word in the genitive puts the currency in it: "৳৫ লাখের চেক" is পাঁচ লাখ টাকার চেক.
    std::string currency_of;
    for (const auto & [scale, word] : GENITIVE_SCALES) {
        if (!quantity && common::ends_with(amount, scale)) {
            quantity = word;
            amount.remove_suffix(scale.size());
            // Amount holds a view, so the genitive lives in currency_of, declared outside the
            // loop, until the pushes below are done.
            currency_of = genitive(std::string(a.currency));
            a.currency = currency_of;
        }
    }
    // The weight is a flat 1090000, since parse_range_num returns words without a weight. The
    // branch returns even when it found no reading, so a scaled amount does not reach the code for
    // plain and decimal numbers.
    if (quantity) {
        if (const std::optional<std::string> words = measure::parse_range_num(trim_blanks_right(amount))) {
            push(out, end, 1090000, a, {*words + " " + std::string(*quantity), {}, {}});
        }
        // "₹8-10 লাখ" as আট থেকে দশ লাখ রুপি.
        for (const std::string_view dash : DASHES) {
            const size_t at = amount.find(dash);
            if (at == std::string_view::npos) {
                continue;
            }
            const std::optional<std::string> l =
                measure::parse_range_num(text::trim_lattice_space(amount.substr(0, at)));
            const std::optional<std::string> r =
                measure::parse_range_num(text::trim_lattice_space(amount.substr(at + dash.size())));
            if (l && r) {
                push(out, end, 1090000, a, {*l + " থেকে " + *r + " " + std::string(*quantity), {}, {}});
            }
        }
        return;
    }
    // Zero units are cut off first, so "₹5.00" is read as "₹5". Left in place, they would reach
    // the minor-unit branch, where two zeros give no reading and end the call.
    for (const std::string_view zeros : {".00", ".০০", ".0", ".০"}) {
        if (common::ends_with(amount, zeros)) {
            amount.remove_suffix(zeros.size());
            break;
        }
    }
    const size_t dot = amount.find('.');
    if (dot == std::string_view::npos) {
        numbers::for_each_graph(amount, [&](numbers::Reading r) {
            push(out, end, 1100000 + r.weight, a, {std::move(r.text), {}, {}});
        });
        return;
    }
    const std::string_view integer = amount.substr(0, dot);
    const std::string_view fraction = amount.substr(dot + 1);
    const std::u32string fraction_chars = text::decode_utf8(fraction);
    if (integer.empty() || fraction.empty() ||
        !std::all_of(fraction_chars.begin(), fraction_chars.end(), numbers::is_digit)) {
        return;
    }
    // The minor unit is looked up by the currency's name, not its symbol. "₹5.5" has fifty minor
    // units; three or more decimals, or a currency without a minor unit, go on to the
    // digit-by-digit reading.
    const auto minor = t.maj_to_min.find(std::string(a.currency));
    if (minor != t.maj_to_min.end() && fraction_chars.size() <= 2) {
        const std::optional<std::string> cents = two_digit_fraction_to_cardinal(fraction);
        if (!cents) {
            return;
        }
        numbers::for_each_graph(integer, [&](numbers::Reading r) {
            push(out, end, 1100000 + r.weight, a, {std::move(r.text), *cents, minor->second});
        });
        return;
    }
    // Decimals read one by one, as in "₹5.125", with a base 500 below that of the minor-unit
    // reading.
    const std::optional<std::string> digits = numbers::digitwise(fraction);
    if (digits) {
        numbers::for_each_graph(integer, [&](numbers::Reading r) {
            push(out, end, 1099500 + r.weight, a, {std::move(r.text), *digits, {}});
        });
    }
}

}  // namespace talvex_textnorm::lang::bn::money
