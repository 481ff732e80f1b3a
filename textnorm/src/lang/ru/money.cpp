/*
 * Finds money amounts in a stretch of Russian text and turns them into weighted readings, given
 * either as finished words or as fields with the currency noun left open. span filters the text
 * through worth_parsing and stores just a weight; materialize parses the same text again, asks for
 * that weight and fills in the words. Both go through parse_money, which cuts off the rate and the
 * sign, looks for currency keys at the edges and lets one Parser offer competing readings to its
 * Best. A reading's weight must therefore depend on the text alone, or the second parse would not
 * meet it again.
 */
#include "money.h"

#include "../common.h"
#include "best.h"
#include "cardinal.h"
#include "chars.h"
#include "number.h"

#include <algorithm>

namespace talvex_textnorm::lang::ru::money {

namespace {

// Keys are compared whole, so a word written with and without its point needs two rows ("шт" and
// "шт."). A row stores the full spoken phrase because the preposition varies: "в час", but "за
// штуку" and "на человека".
const std::pair<std::string_view, std::string_view> RATE_WORDS[] = {
    {"ч", "в час"},         {"h", "в час"},          {"hr", "в час"},           {"час", "в час"},
    {"мин", "в минуту"},    {"min", "в минуту"},     {"с", "в секунду"},        {"сек", "в секунду"},
    {"s", "в секунду"},     {"sec", "в секунду"},    {"д", "в день"},           {"день", "в день"},
    {"чел", "на человека"}, {"чел.", "на человека"}, {"сут", "в сутки"},        {"сутки", "в сутки"},
    {"d", "в день"},        {"day", "в день"},       {"нед", "в неделю"},       {"wk", "в неделю"},
    {"мес", "в месяц"},     {"мес.", "в месяц"},     {"mo", "в месяц"},         {"год", "в год"},
    {"г", "в год"},         {"yr", "в год"},         {"шт", "за штуку"},        {"шт.", "за штуку"},
    {"ночь", "за ночь"},    {"night", "за ночь"},    {"бутылка", "за бутылку"}, {"бут.", "за бутылку"},
    {"бокал", "за бокал"},  {"порция", "за порцию"}, {"банка", "за банку"},     {"упаковка", "за упаковку"},
    {"уп.", "за упаковку"},
};

// "k", "K", "к", "К" stand for тыс, "M" for млн, "B" and "bn" for млрд.
const std::pair<std::string_view, std::string_view> ABBREVIATIONS[] = {
    {"k", "тыс"}, {"K", "тыс"}, {"к", "тыс"}, {"К", "тыс"}, {"M", "млн"}, {"B", "млрд"}, {"bn", "млрд"},
};

// Kind 0 (no slash) and kind 2 (a slash before an unknown unit) are kept apart because the first
// is still a plain amount, while the second makes worth_parsing and parse_money refuse the text
// instead of dropping what follows the slash. `amount` is a view into the caller's text, which
// must outlive it; `per` owns its words since they may be composed.
struct Rate {
    std::string_view amount;
    int              kind = 0;  // 0 none, 1 rate, 2 not recognized
    std::string      per;       // the per words
};

// Cuts at the last slash: "5 $/ч" gives the amount "5 $" and the words "в час". Without a slash
// the amount is the whole text.
Rate rate(std::string_view text) {
    Rate r;
    r.amount = text;
    const size_t slash = text.rfind('/');
    if (slash == std::string_view::npos) {
        return r;
    }
    const std::string_view per = text.substr(slash + 1);
    r.amount = text.substr(0, slash);
    // Set before the two lookups, so a text that misses in both leaves with the refusal already in
    // place.
    r.kind = 2;
    for (const auto & word : RATE_WORDS) {
        if (word.first == per) {
            r.kind = 1;
            r.per = word.second;
            return r;
        }
    }
    // Asked after the table, so a key present in both keeps the table's phrase, as "г" does with
    // "в год". A measuring unit is spoken with "за" and its accusative.
    if (const units::Noun * unit = units::find(units::unit_nouns(), per)) {
        r.kind = 1;
        r.per = "за " + unit->accusative;
    }
    return r;
}

// One sign has two wordings, and they can differ: "~" is "около " before finished words but
// "приблизительно" as a field. `word` carries its own trailing blank because it is glued straight
// onto the amount; both are empty where there is no sign.
struct Sign {
    std::string_view word;      // before the words of the direct shape
    std::string_view negative;  // the field of the field shape; empty for none
};

// Shortens the caller's view in place, so a caller that still needs the sign has to keep a copy,
// as parse_money does with `t`. One blank after "~", "≈" or "±" goes with the sign; after "-" and
// "+" it stays.
Sign drop_sign(std::string_view & text) {
    if (common::starts_with(text, "-")) {
        text.remove_prefix(1);
        return {"минус ", "минус"};
    }
    // A credit on a statement: «+25 000 руб.» плюс двадцать пять тысяч рублей.
    if (common::starts_with(text, "+")) {
        text.remove_prefix(1);
        return {"плюс ", "плюс"};
    }
    for (const auto & sign : {std::pair<std::string_view, Sign>{"~", {"около ", "приблизительно"}},
                              {"≈", {"примерно ", "примерно"}},
                              {"±", {"плюс-минус ", "плюс-минус"}}}) {
        if (common::starts_with(text, sign.first)) {
            // The length comes from the sign itself because it counts bytes: one for "~", two for
            // "±", three for "≈" in UTF-8.
            text.remove_prefix(sign.first.size());
            if (common::starts_with(text, " ")) {
                text.remove_prefix(1);
            }
            return sign.second;
        }
    }
    return {};
}

enum class AmountKind { Integer, Decimal, Counted, DecimalNoun };

// `kind` decides which fields hold something: `n` for Integer and Counted, `value` for the two
// decimal kinds. `quantity` must point to a noun for Counted and DecimalNoun, since render
// dereferences it there without a test.
struct Amount {
    AmountKind          kind = AmountKind::Integer;
    uint64_t            n = 0;
    Decimal             value;
    const units::Noun * quantity = nullptr;

    std::string render() const {
        switch (kind) {
        case AmountKind::Integer:
            return number::cardinal(n);
        case AmountKind::Decimal:
            return render_decimal(value);
        case AmountKind::Counted:
            return counted(n, *quantity);
        case AmountKind::DecimalNoun:
            break;
        }
        // After a fraction the quantity noun stands in the genitive singular whatever the digits
        // are: 1,5 млн ends in "миллиона".
        return render_decimal(value) + " " + quantity->form(units::Form::Genitive);
    }
};

std::string_view without_blank_after(std::string_view text) {
    return common::starts_with(text, " ") ? text.substr(1) : text;
}

// The word before an amount that governs its case ("до", "≥" больше) and, in `rest`, the amount
// after it; empty where there is none.
std::string_view governing_word(std::string_view t, std::string_view & rest) {
    // Signs that leave the amount in the nominative are passed over here, as they govern no case.
    // `rest` is written only on a match, so it must not be read when the returned word is empty.
    for (const cardinal::SignWord & sign : cardinal::SIGN_WORDS) {
        if (!sign.nominative && common::starts_with(t, sign.sign)) {
            rest = without_blank_after(t.substr(sign.sign.size()));
            return sign.word;
        }
    }
    if (!t.empty() && is_cyrillic_letter(common::first_char(t))) {
        for (std::string_view w : cardinal::PREFIX_WORDS) {
            // The blank is required so that a longer word with the same first letters does not
            // count as the governing word; the size test comes first and keeps the index inside
            // the text.
            if (t.size() > w.size() && common::starts_with(t, w) && t[w.size()] == ' ') {
                rest = t.substr(w.size() + 1);
                return w;
            }
        }
    }
    return {};
}

// An amount with two digits after its last point or comma, "1 234,56", "1.234,56": its whole units
// and its cents.
struct WithCents {
    cardinal::Graph whole, cents;
};

std::optional<WithCents> with_cents(std::string_view n_text, bool genitive) {
    // The last separator decides: "1.234,56" splits at the comma into "1.234" and "56", and
    // number_graph deals with the grouping in the first part. "1,5" and "1.234" have one and three
    // characters after it and are refused.
    const size_t sep = n_text.find_last_of(".,");
    if (sep == std::string_view::npos || n_text.size() - sep - 1 != 2) {
        return std::nullopt;
    }
    const std::optional<cardinal::Graph> whole = cardinal::number_graph(n_text.substr(0, sep), genitive);
    const std::string_view cents = n_text.substr(sep + 1);
    if (!whole || !common::all_ascii_digits(cents)) {
        return std::nullopt;
    }
    return WithCents{*whole, *cardinal::number_graph(cents, genitive)};
}

// Currency nouns in words that make an amount with cents before them money: «12,50
// рублей» двенадцать рублей пятьдесят копеек. Each stands for a currency key.
const std::pair<std::string_view, std::string_view> SPELLED_CURRENCIES[] = {{"рублей", "руб."}};

// One Parser serves one parse: its methods add readings to the shared `best`, in which they
// compete by weight. `rate` is a reference, so the Rate has to outlive the Parser, and `sign` must
// be set before the first reading is offered.
struct Parser {
    Best             best;
    const Rate &     rate;
    Sign             sign;
    std::string_view per_text() const { return rate.kind == 1 ? std::string_view(rate.per) : std::string_view(); }

    void field(std::string & out, std::string_view name, std::string_view value) const {
        if (!out.empty()) {
            out.push_back(' ');
        }
        common::field(out, name, value);
    }
    // In the field shape the rate words travel in a field of their own; in the direct shape they
    // are appended to the spoken words instead.
    void features(std::string & out) const {
        if (rate.kind == 1) {
            field(out, "morphosyntactic_features", rate.per);
        }
    }
    void close(std::string & out) const {
        out.append(" preserve_order: true");
    }

    // A reading of the amount with `currency` after it (direct) or before it (fields).
    void offer(const Amount & amount, double bonus, units::Form form, const units::Noun & currency, bool direct) {
        // `bonus` counts in whole units, while the other methods hand best.offer millionths; hence
        // the division of graph weights by 1e6 in the callers, and 1.06 here beside 1060000 there.
        // The callable that builds the words captures locals by reference, so it may run only
        // while best.offer is running.
        best.offer(common::to_weight(bonus + 1.06), [&]() {
            std::string out;
            if (direct) {
                std::string words = std::string(sign.word) + units::agree(amount.render(), form, currency);
                if (rate.kind == 1) {
                    words += " " + rate.per;
                }
                field(out, "integer_part", words);
                return out;
            }
            if (!sign.negative.empty()) {
                field(out, "negative", sign.negative);
            }
            // The currency noun is not spoken in this shape. The key names it, and the mark behind
            // the amount records the form it must take, so that the noun can be put in later and
            // still agree.
            field(out, "currency", currency.key);
            field(out, "integer_part", amount.render() + std::string(form_mark(form)));
            features(out);
            close(out);
            return out;
        });
    }

    // The branches are not exclusive: a text may fit several, and each fit is offered with its own
    // weight. `direct` is true where the currency follows the amount and false where it comes
    // first, as in "$5".
    void offer_number(std::string_view n_text, const units::Noun & currency, bool direct) {
        if (const std::optional<cardinal::Graph> graph = cardinal::number_graph(n_text, false)) {
            Amount amount{AmountKind::Integer, graph->value, {}, nullptr};
            offer(amount, graph->weight / 1e6, units::count_form(graph->value), currency, direct);
        }
        // Just a decimal comma counts here, so "1.5 $" gets no reading from this branch. The noun
        // after a fraction is a genitive singular: "78,4 $" ends in "доллара".
        if (const std::optional<Decimal> value = decimal(n_text, false)) {
            offer({AmountKind::Decimal, 0, *value, nullptr}, 0, units::Form::Genitive, currency, direct);
        }
        // "5.00" loses its last three characters and is read as the whole number 5, with the noun
        // agreeing with 5 and not with a fraction. The -0.05 lowers the base from 1.06 to 1.01,
        // the base two_digit_fraction gives to zero cents.
        if (n_text.size() >= 3 && (common::ends_with(n_text, ".00") || common::ends_with(n_text, ",00"))) {
            if (const std::optional<cardinal::Graph> graph = cardinal::number_graph(n_text.substr(0, n_text.size() - 3), false)) {
                offer({AmountKind::Integer, graph->value, {}, nullptr}, graph->weight / 1e6 - 0.05,
                      units::count_form(graph->value), currency, direct);
            }
        }
        for (const units::Noun * q : units::quantity_suffixes().matching(n_text)) {
            std::string_view m;
            // The suffix index only proposes nouns; this test decides and leaves the text before
            // the key in `m`. The same pair of steps recurs wherever a key is looked for at the
            // end.
            if (!units::ends_with_key(n_text, q->key, m)) {
                continue;
            }
            if (const std::optional<cardinal::Graph> graph = cardinal::number_graph(m, false)) {
                // After a quantity word the currency is a genitive plural whatever the count: "1
                // млн $" is один миллион долларов, so count_form is not asked about the currency.
                offer({AmountKind::Counted, graph->value, {}, q}, graph->weight / 1e6, units::Form::Many, currency, direct);
            }
            // "$1.5 млн" as "1,5 млн $".
            if (const std::optional<Decimal> value = decimal(m, true)) {
                offer({AmountKind::DecimalNoun, 0, *value, q}, 0, units::Form::Many, currency, direct);
            }
        }
        for (const auto & abbreviation : ABBREVIATIONS) {
            std::string_view m;
            if (!units::ends_with_key(n_text, abbreviation.first, m)) {
                continue;
            }
            // `q` goes on untested and is dereferenced when the amount is rendered, so the
            // right-hand side of each ABBREVIATIONS row must be a key of quantity_nouns.
            const units::Noun * q = units::find(units::quantity_nouns(), abbreviation.second);
            if (const std::optional<cardinal::Graph> graph = cardinal::number_graph(m, false)) {
                offer({AmountKind::Counted, graph->value, {}, q}, graph->weight / 1e6 - 0.02, units::Form::Many, currency,
                      direct);
            }
            if (const std::optional<Decimal> value = decimal(m, true)) {
                // With the base of 1.06, "$1.5M" weighs 1.09 and "$1,5M" 1.04, so the two
                // spellings stand on different sides of the plain decimal reading.
                const double bonus = m.find('.') != std::string_view::npos ? 0.03 : -0.02;
                offer({AmountKind::DecimalNoun, 0, *value, q}, bonus, units::Form::Many, currency, direct);
            }
        }
    }

    // Reads amounts that end in a written minor unit, either alone ("50 коп.") or after a major
    // one ("10 руб. 50 коп."). The result is finished words, with the sign's word in front and no
    // rate words.
    void written_minor(std::string_view s) {
        for (const units::Noun * minor : units::minor_written_suffixes().matching(s)) {
            std::string_view n_text;
            if (!units::ends_with_key(s, minor->key, n_text)) {
                continue;
            }
            if (const std::optional<cardinal::Graph> graph = cardinal::number_graph(n_text, false)) {
                best.offer(1060000 + graph->weight, [&]() {
                    std::string out;
                    field(out, "integer_part", std::string(sign.word) + counted(graph->value, *minor));
                    return out;
                });
            }
            // The last blank separates the cents: "10 руб. 50" becomes "10 руб." and "50", and the
            // left part must then end in a major currency's key with a number before it. Without a
            // blank there can be no second amount.
            const size_t space = n_text.rfind(' ');
            if (space == std::string_view::npos) {
                continue;
            }
            const std::string_view left = n_text.substr(0, space);
            const std::optional<cardinal::Graph> cents = cardinal::number_graph(n_text.substr(space + 1), false);
            if (!cents) {
                continue;
            }
            for (const units::Noun * major : units::major_suffixes().matching(left)) {
                std::string_view m;
                if (!units::ends_with_key(left, major->key, m)) {
                    continue;
                }
                if (const std::optional<cardinal::Graph> whole = cardinal::number_graph(m, false)) {
                    best.offer(1060000 + cents->weight + whole->weight, [&]() {
                        std::string out;
                        field(out, "integer_part",
                              std::string(sign.word) + counted(whole->value, *major) + " " + counted(cents->value, *minor));
                        return out;
                    });
                }
            }
        }
    }

    // `currency` comes from the minor table: its key is the sign in the text ("€"), but its noun
    // is the minor unit (цент). That is why counted() with it speaks cents, while the currency
    // field still receives the key of the whole currency.
    void two_digit_fraction(std::string_view n_text, const units::Noun & currency, bool prefix) {
        const std::optional<WithCents> amount = with_cents(n_text, false);
        if (!amount) {
            return;
        }
        const cardinal::Graph & whole = amount->whole;
        auto integer = [&]() {
            return number::cardinal(whole.value) + std::string(form_mark(units::count_form(whole.value)));
        };
        if (amount->cents.value == 0) {
            // A leading sign with zero cents, "$5.00", is left to offer_number, which trims the
            // zeros and reads the whole number.
            if (prefix) {
                return;
            }
            best.offer(1010000 + whole.weight, [&]() {
                std::string out;
                if (!sign.negative.empty()) {
                    field(out, "negative", sign.negative);
                }
                field(out, "integer_part", integer());
                field(out, "currency", currency.key);
                features(out);
                close(out);
                return out;
            });
            return;
        }
        // Two digits after the sign are cents, not a decimal: «12,50 €» двенадцать евро пятьдесят
        // центов, «0,30 €» тридцать центов.
        const uint64_t c = amount->cents.value;
        // With no whole units the zero is not spoken and the cents stand alone as finished words,
        // so the sign's word and the rate words have to be joined here by hand.
        if (whole.value == 0) {
            best.offer(1050000 + whole.weight, [&]() {
                std::string out;
                field(out, "integer_part",
                      std::string(sign.word) + counted(c, currency) + (rate.kind == 1 ? " " + rate.per : ""));
                return out;
            });
            return;
        }
        // "12,50 €" yields двенадцать and пятьдесят, each followed by the mark for its own noun.
        // The base of 1050000 lies under the 1060000 that offer_number gives the decimal reading
        // of the same text. The currency field keeps the side it had in the text, before the
        // integer or after the fraction, and preserve_order is added to the fields.
        best.offer(1050000 + whole.weight, [&]() {
            std::string out;
            if (!sign.negative.empty()) {
                field(out, "negative", sign.negative);
            }
            if (prefix) {
                field(out, "currency", currency.key);
            }
            field(out, "integer_part", integer());
            field(out, "fractional_part", number::cardinal(c) + std::string(form_mark(units::count_form(c))));
            if (!prefix) {
                field(out, "currency", currency.key);
            }
            features(out);
            close(out);
            return out;
        });
    }

    // «до 1 234,56 руб.» до одной тысячи двухсот тридцати четырех рублей пятидесяти шести копеек.
    void governed_cents(std::string_view word, std::string_view n_text, const units::Noun & currency) {
        // The amount is read for the genitive from the start, so that the graph's form suits the
        // governed noun. The minor noun is looked up under the major currency's key; if there is
        // none, no reading with cents is offered and the other readings in `governed` remain.
        const std::optional<WithCents> amount = with_cents(n_text, true);
        const units::Noun * minor = units::find(units::minor_currencies(), currency.key);
        if (!amount || minor == nullptr) {
            return;
        }
        best.offer(1010000 + amount->whole.weight, [&]() {
            auto genitive = [](const cardinal::Graph & graph, const units::Noun & noun) {
                return " " + units::agree(number::cardinal(graph.value, false, true), graph.form, noun);
            };
            std::string words(word);
            // Whole units of zero are dropped if there are cents: "до 0,50 руб." is до пятидесяти
            // копеек. With both parts zero the whole part stays, so the governing word is not left
            // without an amount.
            if (amount->whole.value != 0 || amount->cents.value == 0) {
                words += genitive(amount->whole, currency);
            }
            if (amount->cents.value != 0) {
                words += genitive(amount->cents, *minor);
            }
            if (rate.kind == 1) {
                words += " " + rate.per;
            }
            std::string out;
            field(out, "integer_part", words);
            return out;
        });
    }

    // Takes the text with its sign still on, because a sign such as "≥" can itself be the
    // governing word. The sign's word is not spoken in these readings: the governing word takes
    // its place.
    void governing(std::string_view t) {
        std::string_view rest;
        const std::string_view word = governing_word(t, rest);
        if (word.empty()) {
            return;
        }
        for (const auto & [spelled, key] : SPELLED_CURRENCIES) {
            std::string_view n_text;
            if (units::ends_with_key(rest, spelled, n_text)) {
                // The lookup is dereferenced at once, so a key in SPELLED_CURRENCIES must exist in
                // major_currencies; the loop over the same rows in parse_money asks the same of
                // minor_currencies.
                governed_cents(word, n_text, *units::find(units::major_currencies(), key));
            }
        }
        // Written kopecks and cents take the governing word like a currency ("до 21 коп.").
        std::vector<const units::Noun *> nouns = units::major_suffixes().matching(rest);
        const std::vector<const units::Noun *> & minor = units::minor_written_suffixes().matching(rest);
        nouns.insert(nouns.end(), minor.begin(), minor.end());
        for (const units::Noun * currency : nouns) {
            std::string_view n_text;
            if (units::ends_with_key(rest, currency->key, n_text)) {
                governed(word, n_text, *currency);
            }
        }
        // «от $5» от пяти долларов: a sign before the amount, not in Cyrillic letters.
        for (const units::Noun * currency : units::major_edges().merged(rest)) {
            if (common::starts_with(rest, currency->key) && !is_cyrillic_letter(common::first_char(currency->key))) {
                governed(word, without_blank_after(rest.substr(currency->key.size())), *currency);
            }
        }
    }

    // The amount `n_text` of `currency` after `word`, in the case the word gives it.
    void governed(std::string_view word, std::string_view n_text, const units::Noun & currency) {
        // Offers up to four readings of one amount. For "до 78,40 $" the cents reading starts from
        // 1010000 and the decimal one weighs 1020000, which keeps the two apart as in the readings
        // without a governing word.
        governed_cents(word, n_text, currency);
        // «до 78,4 $» до семидесяти восьми целых четырех десятых доллара.
        if (const std::optional<Decimal> value = decimal(n_text, false, true)) {
            best.offer(1020000, [&]() {
                std::string out;
                field(out, "integer_part",
                      std::string(word) + " " + genitive_decimal(*value) + " " + currency.form(units::Form::Genitive));
                return out;
            });
        }
        // «до 1,5 млн руб.» до одной целой пяти десятых миллиона рублей.
        if (const std::optional<DecimalQuantity> value = decimal_quantity(n_text)) {
            best.offer(1010000, [&]() {
                std::string out;
                field(out, "integer_part",
                      std::string(word) + " " + value->genitive() + " " + currency.form(units::Form::Many));
                return out;
            });
        }
        const std::optional<cardinal::Counted> counted = cardinal::counted_number(n_text, true);
        if (!counted) {
            return;
        }
        best.offer(1010000 + counted->graph.weight, [&]() {
            const std::string number = number::cardinal(counted->graph.value, false, true);
            // With a quantity word ("до 5 млн руб.") the currency noun follows it in the
            // genitive plural.
            std::string words =
                std::string(word) + " " +
                (counted->quantity == nullptr ? units::agree(number, counted->graph.form, currency)
                                              : units::agree(number, counted->graph.form, *counted->quantity) + " " +
                                                    currency.form(units::Form::Many));
            if (rate.kind == 1) {
                words += " " + rate.per;
            }
            std::string out;
            field(out, "integer_part", words);
            return out;
        });
    }

    // Speaks "5–10 $" as от пяти до десяти долларов. Both numbers are rendered in the genitive and
    // the noun follows the second one.
    void range(std::string_view n_text, const units::Noun & currency, bool prefix) {
        for (std::string_view dash : {std::string_view("-"), std::string_view("\u2013")}) {
            const size_t at = n_text.find(dash);
            if (at == std::string_view::npos) {
                continue;
            }
            std::string_view left = n_text.substr(0, at), right = without_blank_after(n_text.substr(at + dash.size()));
            if (common::ends_with(left, " ")) {
                left.remove_suffix(1);
            }
            // A sign repeated before the second number, "$5–$10", is dropped; otherwise the right
            // side would not be a number.
            if (prefix && common::starts_with(right, currency.key)) {
                right = without_blank_after(right.substr(currency.key.size()));
            }
            uint64_t a = 0, b = 0;
            // Thousands or millions after the second count: «50–70 тыс. руб.» от пятидесяти до семидесяти
            // тысяч рублей, «1,5–2 млн руб.» от полутора до двух миллионов рублей.
            const std::optional<cardinal::Counted> scaled =
                right.find(' ') != std::string_view::npos ? cardinal::counted_number(right) : std::nullopt;
            // Both counts must stay under 1000, since the quantity word scales them together.
            // "1,5" is compared before short_number is tried because it is spoken as полутора and
            // not through `a`, which then stays 0 and is not read.
            if (scaled && scaled->quantity != nullptr && scaled->graph.value < 1000 &&
                (left == "1,5" || cardinal::short_number(left, a)) && (left == "1,5" || a < 1000)) {
                const units::Noun & scale = *scaled->quantity;
                const bool feminine = scale.gender == units::Gender::Feminine;
                b = scaled->graph.value;
                // After "до" the noun is genitive, singular after a number ending in 1 but not in
                // 11: 21 takes the singular, 2 and 11 the plural. count_form would not do, as it
                // serves numerals in the nominative.
                const units::Form form = b % 10 == 1 && b % 100 != 11 ? units::Form::Genitive : units::Form::Many;
                best.offer(1060000, [&]() {
                    std::string words =
                        "от " + (left == "1,5" ? std::string("полутора") : number::cardinal(a, feminine, true)) +
                        " до " + units::agree(number::cardinal(b, feminine, true), form, scale) + " " +
                        currency.form(units::Form::Many);
                    if (rate.kind == 1) {
                        words += " " + rate.per;
                    }
                    std::string out;
                    field(out, "integer_part", words);
                    return out;
                });
                // The quantity word has been spoken with both numbers, so the plain reading below
                // is not tried for this dash.
                continue;
            }
            if (!cardinal::short_number(left, a) || !cardinal::short_number(right, b)) {
                continue;
            }
            const units::Form form = b % 10 == 1 && b % 100 != 11 ? units::Form::Genitive : units::Form::Many;
            best.offer(1060000, [&]() {
                std::string words = "от " + number::cardinal(a, false, true) + " до " +
                                    units::agree(number::cardinal(b, false, true), form, currency);
                if (rate.kind == 1) {
                    words += " " + rate.per;
                }
                std::string out;
                field(out, "integer_part", words);
                return out;
            });
        }
    }
};

// Collects the readings of one text and returns the words and weight that Best settled on.
// `wanted` is empty when a weight is being looked for and holds a known weight when its words are
// needed. The rate goes first, then the sign; `s` is the amount without its sign and `t` the
// amount with it.
std::optional<std::pair<std::string, int64_t>> parse_money(std::string_view text, std::optional<int64_t> wanted) {
    const Rate r = rate(text);
    if (r.kind == 2) {
        return std::nullopt;
    }
    Parser parser{Best{wanted, std::nullopt, {}}, r, {}};
    const std::string_view t = r.amount;
    std::string_view s = t;
    parser.sign = drop_sign(s);
    for (const units::Noun * currency : units::major_edges().merged(s)) {
        std::string_view n_text;
        if (units::ends_with_key(s, currency->key, n_text)) {
            parser.offer_number(n_text, *currency, true);
        }
        // A currency in Cyrillic letters follows its amount: "10 евро 50 центов" is two amounts.
        if (common::starts_with(s, currency->key) && !is_cyrillic_letter(common::first_char(currency->key))) {
            parser.offer_number(without_blank_after(s.substr(currency->key.size())), *currency, false);
        }
    }
    // Readings of written minor units do not carry the rate words, so they are left out when a
    // rate was found: "50 коп./шт." would otherwise lose its "за штуку".
    if (r.kind != 1) {
        parser.written_minor(s);
    }
    for (const units::Noun * currency : units::minor_edges().merged(s)) {
        if (common::starts_with(s, currency->key)) {
            parser.two_digit_fraction(without_blank_after(s.substr(currency->key.size())), *currency, true);
        }
        if (common::ends_with(s, currency->key)) {
            std::string_view n_text = s.substr(0, s.size() - currency->key.size());
            if (common::ends_with(n_text, " ")) {
                n_text.remove_suffix(1);
            }
            parser.two_digit_fraction(n_text, *currency, false);
        }
    }
    for (const auto & [spelled, key] : SPELLED_CURRENCIES) {
        std::string_view n_text;
        if (units::ends_with_key(s, spelled, n_text)) {
            parser.two_digit_fraction(n_text, *units::find(units::minor_currencies(), key), false);
        }
    }
    // `governing` and `range` get `t`, not `s`: they look for their own words and signs at the
    // start and do not use the sign taken off above.
    parser.governing(t);
    // A range needs one of these two dashes, so other texts skip the second walk over the
    // currencies.
    if (t.find('-') != std::string_view::npos || t.find("\u2013") != std::string_view::npos) {
        for (const units::Noun * currency : units::major_edges().merged(t)) {
            std::string_view n_text;
            if (units::ends_with_key(t, currency->key, n_text)) {
                parser.range(n_text, *currency, false);
            }
            if (common::starts_with(t, currency->key)) {
                parser.range(without_blank_after(t.substr(currency->key.size())), *currency, true);
            }
        }
    }
    if (!parser.best.weight) {
        return std::nullopt;
    }
    return std::make_pair(std::move(parser.best.words), *parser.best.weight);
}

// Whether a currency key begins or ends the amount at all.
bool worth_parsing(std::string_view text) {
    // A quick test of the edges before the costly parse. span gives up when it fails, so it has to
    // accept whatever parse_money can read: a new kind of currency key at an edge must be admitted
    // here too.
    const Rate r = rate(text);
    if (r.kind == 2) {
        return false;
    }
    std::string_view s = r.amount;
    drop_sign(s);
    // «до $78,4»: a governing word before a sign.
    std::string_view rest;
    if (!governing_word(s, rest).empty()) {
        const std::vector<const units::Noun *> signs = units::major_edges().merged(rest);
        if (std::any_of(signs.begin(), signs.end(),
                        [&](const units::Noun * currency) { return common::starts_with(rest, currency->key); })) {
            return true;
        }
    }
    // Both lists of an index are tried at both ends of the text, and the key's length is compared
    // first. One hit is enough, since parse_money decides which end counts.
    for (const units::EdgeIndex * index : {&units::major_edges(), &units::minor_edges()}) {
        const auto lists = index->matching(s);
        for (const auto * list : {&lists.first, &lists.second}) {
            for (const auto & entry : *list) {
                const std::string & key = entry.second->key;
                if (key.size() <= s.size() && (common::starts_with(s, key) || common::ends_with(s, key))) {
                    return true;
                }
            }
        }
    }
    for (const units::Noun * minor : units::minor_written_suffixes().matching(s)) {
        if (common::ends_with(s, minor->key)) {
            return true;
        }
    }
    return std::any_of(std::begin(SPELLED_CURRENCIES), std::end(SPELLED_CURRENCIES),
                       [&](const auto & spelled) { return common::ends_with(s, spelled.first); });
}

}  // namespace

// The enum value is the index into the marks, so their order must follow units::Form, and a form
// added there needs a mark here.
std::string_view form_mark(units::Form form) {
    static const std::string_view MARKS[] = {"\uE031", "\uE032", "\uE033", "\uE034"};
    return MARKS[static_cast<size_t>(form)];
}

// The noun's form follows from the count in the nominative, as in один рубль, два рубля, пять
// рублей; governed amounts take their form from the graph instead.
std::string counted(uint64_t n, const units::Noun & noun) {
    return units::agree(number::cardinal(n), units::count_form(n), noun);
}

std::optional<Decimal> decimal(std::string_view text, bool full_stop_allowed, bool grouped) {
    // A comma is looked for first and a point is tried only if there is none and the caller allows
    // it, so in "1.234,5" the comma is the separator.
    size_t sep = text.find(',');
    if (sep == std::string_view::npos) {
        if (!full_stop_allowed) {
            return std::nullopt;
        }
        sep = text.find('.');
        if (sep == std::string_view::npos) {
            return std::nullopt;
        }
    }
    const std::string_view before = text.substr(0, sep), after = text.substr(sep + 1);
    // If a point occurs somewhere in the text, the part before the separator must have one to
    // three characters: "1.5" passes, "1234.5" and "1.234,5" do not.
    if (text.find('.') != std::string_view::npos && (before.empty() || before.size() > 3)) {
        return std::nullopt;
    }
    // A point before three digits groups thousands ("1.200" is twelve hundred), it is no
    // decimal sign.
    if (text[sep] == '.' && cardinal::number_graph(text, false)) {
        return std::nullopt;
    }
    // The part before is plain digits, unless `grouped` is set and the separator is a comma: then
    // "1 234,5" gets through and number_graph judges the grouping.
    if (before.empty() || (!common::all_ascii_digits(before) && !(grouped && text[sep] == ','))) {
        return std::nullopt;
    }
    const std::optional<cardinal::Graph> graph = cardinal::number_graph(before, false);
    const std::optional<decimal::FractionalGraph> fraction = decimal::fractional_graph(after);
    if (!graph || !fraction) {
        return std::nullopt;
    }
    return Decimal{graph->value, *fraction};
}

// A decimal in the genitive: «нуля целых пяти сотых».
std::string genitive_decimal(const Decimal & value) {
    // The last word of the rendered fraction names its place, such as десятых, and is taken over
    // without working out the place again.
    std::string place = value.fraction.render();
    place = place.substr(place.rfind(' ') + 1);
    // The plural "десятых" is already a genitive and stays. The singular "десятая" needs its
    // ending changed: 0,1 gives нуля целых одной десятой.
    if (value.fraction.plural == 0) {
        place.replace(place.size() - std::string_view("ая").size(), std::string_view("ая").size(), "ой");
    }
    return decimal::render_integer_part(value.integer, true) + " " +
           number::cardinal(value.fraction.value, true, true) + " " + place;
}

std::string instrumental_decimal(const Decimal & value) {
    const auto counted = [](uint64_t n, std::string_view one, std::string_view many) {
        const bool single = n % 10 == 1 && n % 100 != 11;
        return number::cardinal(n, true, number::Case::Instrumental) + " " + std::string(single ? one : many);
    };
    std::string place = value.fraction.render();
    place = place.substr(place.rfind(' ') + 1);
    // Cuts two Cyrillic letters, counted in bytes. That fits both shapes of the word, десятая and
    // десятых, and leaves the stem "десят" for "ой" or "ыми": 2,5 becomes двумя целыми пятью
    // десятыми.
    const std::string stem = place.substr(0, place.size() - std::string_view("ая").size());
    // After zero the whole stays a genitive plural: «нулём целых».
    return (value.integer == 0 ? number::cardinal(0, true, number::Case::Instrumental) + " целых"
                               : counted(value.integer, "целой", "целыми")) +
           " " + counted(value.fraction.value, stem + "ой", stem + "ыми");
}

std::string DecimalQuantity::genitive() const {
    return genitive_decimal(value) + " " + quantity->form(units::Form::Genitive);
}

// Returns the first quantity word that leaves a decimal before it: "1,5 млн" gives 1,5 and the
// noun for млн. A whole count such as "5 млн" has no comma and gives nothing.
std::optional<DecimalQuantity> decimal_quantity(std::string_view text) {
    for (const units::Noun * quantity : units::quantity_suffixes().matching(text)) {
        std::string_view n_text;
        if (!units::ends_with_key(text, quantity->key, n_text)) {
            continue;
        }
        if (const std::optional<Decimal> value = decimal(n_text, false, true)) {
            return DecimalQuantity{*value, quantity};
        }
    }
    return std::nullopt;
}

std::string render_decimal(const Decimal & value) {
    return decimal::render_integer_part(value.integer) + " " + value.fraction.render();
}

// Adds at most one candidate, with empty text. The words are made by materialize, which has to be
// given the same text.
void span(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    if (!worth_parsing(text)) {
        return;
    }
    if (const auto parsed = parse_money(text, std::nullopt)) {
        out.push_back({"", end, parsed->second, 0});
    }
}

bool genitive_words(std::string_view text, lattice::Candidate & candidate) {
    // Read as after "около" and spoken without it.
    constexpr std::string_view LEAD = "около ";
    const std::string led = std::string(LEAD).append(text);
    const auto weighed = parse_money(led, std::nullopt);
    // The first parse finds the weight, the second asks for the words of that weight. `led` is a
    // local string and outlives both calls, whose views point into it.
    std::optional<std::pair<std::string, int64_t>> parsed = weighed ? parse_money(led, weighed->second) : std::nullopt;
    const size_t lead = parsed ? parsed->first.find(LEAD) : std::string::npos;
    if (lead == std::string::npos) {
        return false;
    }
    // "5 $" is parsed as "около 5 $", read as около пяти долларов, and keeps "пяти долларов" once
    // the lead is cut out. Without the lead in the words the function has already returned false
    // and left the candidate as it was.
    candidate.text = "money { " + parsed->first.erase(lead, LEAD.size()) + " }";
    return true;
}

// The candidate's weight picks the reading to speak. If the parse does not come back with that
// very weight, or has no words, the candidate's text is left untouched.
void materialize(std::string_view text, lattice::Candidate & candidate) {
    const auto parsed = parse_money(text, candidate.weight);
    if (!parsed || parsed->second != candidate.weight || parsed->first.empty()) {
        return;
    }
    candidate.text = "money { " + parsed->first + " }";
}

}  // namespace talvex_textnorm::lang::ru::money
