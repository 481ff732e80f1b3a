/*
 * Turns a written amount of money into Greek words, or gives no value when the text is no such
 * amount. money() first tries the forms that wrap an amount (a minus, a price per unit, a range);
 * money_single() then finds the currency, strips its symbol and passes the bare amount to
 * amount_with_minor() or currency_amount(). money_alternate() gives a second reading for ranges
 * and for amounts below one. A form that cannot be read mostly just leads on to the next one, so
 * the order of the attempts decides between readings. The currency table and its index are built
 * at first use and only read afterwards.
 */
#include "money.h"

#include "../../../text.h"
#include "../../common.h"
#include "../tables.h"
#include "../signs.h"
#include "../write_tags.h"
#include "decimal.h"
#include "measure.h"

#include <algorithm>
#include <array>
#include <vector>

namespace talvex_textnorm::lang::el::taggers::money {

namespace {

// One written form of a currency with the words that speak it, so a currency with several forms
// has a row for each, as "€" and "EUR" do.
struct Currency {
    std::string symbol;
    Kind kind;
    std::string singular;
    std::string plural;
    bool feminine;
    // An empty minor_singular makes money_single() skip amount_with_minor() for this row.
    std::string minor_singular = {}, minor_plural = {};  // "" for none
};

// The euro and dollar forms first, then the table of the other currencies.
const std::vector<Currency> & currencies() {
    // Built on the first call and kept for the whole run, so the row numbers held by
    // currency_index() stay valid.
    static const std::vector<Currency> CURRENCIES = [] {
        std::vector<Currency> list = {
            {"€", Kind::EURO, "ευρώ", "ευρώ", false},           {"EUR", Kind::EURO, "ευρώ", "ευρώ", false},
            {"eur", Kind::EURO, "ευρώ", "ευρώ", false},         {"US$", Kind::DOLLAR, "δολάριο", "δολάρια", false},
            {"$", Kind::DOLLAR, "δολάριο", "δολάρια", false},   {"USD", Kind::DOLLAR, "δολάριο", "δολάρια", false},
            {"usd", Kind::DOLLAR, "δολάριο", "δολάρια", false},
        };
        // Columns 0 to 3 are read without a check, so a data row must have at least four: symbol,
        // singular, plural and "f" for a feminine word.
        for (const std::vector<std::string> & row : data_rows("el-currencies.tsv")) {
            // The two minor words come as a pair: a row of five columns gets neither.
            const bool minor = row.size() > 5;
            list.push_back(
                {row[0], Kind::OTHER, row[1], row[2], row[3] == "f", minor ? row[4] : "", minor ? row[5] : ""});
        }
        return list;
    }();
    return CURRENCIES;
}

// The rows of currencies() by the first and by the last byte of their symbol (an empty
// symbol under every last byte).
struct CurrencyIndex {
    // Both arrays hold row numbers in rising order, since the rows are added in table order;
    // money_single() depends on this to try currencies in that order.
    std::array<std::vector<uint32_t>, 256> by_first;
    std::array<std::vector<uint32_t>, 256> by_last;
};

const CurrencyIndex & currency_index() {
    static const CurrencyIndex INDEX = [] {
        CurrencyIndex index;
        const std::vector<Currency> & table = currencies();
        for (uint32_t n = 0; n < table.size(); ++n) {
            const std::string & symbol = table[n].symbol;
            // An empty symbol has no first or last byte to be filed under, and front() or back()
            // on it would be undefined.
            if (symbol.empty()) {
                for (std::vector<uint32_t> & rows : index.by_last) {
                    rows.push_back(n);
                }
                continue;
            }
            // The casts keep the index in 0 to 255: the bytes of "€" (E2 82 AC) are negative where
            // char is signed. That symbol is filed under E2 here and under AC below.
            index.by_first[static_cast<unsigned char>(symbol.front())].push_back(n);
            index.by_last[static_cast<unsigned char>(symbol.back())].push_back(n);
        }
        return index;
    }();
    return INDEX;
}

struct Symbol {
    std::string_view symbol;
    std::string_view word;
    // Read by alternate_words() alone, so it is left empty in MONEY_SYMBOLS.
    std::string_view minor;
};
// No symbol here begins another, but "$" ends "US$". For "5-10US$" the row of "$" comes first and
// leaves "10US"; the loop in range() must go on after such a failure to reach "US$".
constexpr std::array<Symbol, 7> MONEY_SYMBOLS = {{{"€", "ευρώ", ""},
                                                  {"EUR", "ευρώ", ""},
                                                  {"eur", "ευρώ", ""},
                                                  {"$", "δολάρια", ""},
                                                  {"USD", "δολάρια", ""},
                                                  {"usd", "δολάρια", ""},
                                                  {"US$", "δολάρια", ""}}};
constexpr std::array<Symbol, 7> ALTERNATE_SYMBOLS = {{{"€", "ευρώ", "λεπτά"},
                                                      {"EUR", "ευρώ", "λεπτά"},
                                                      {"eur", "ευρώ", "λεπτά"},
                                                      {"US$", "δολάρια", "σεντ"},
                                                      {"$", "δολάρια", "σεντ"},
                                                      {"USD", "δολάρια", "σεντ"},
                                                      {"usd", "δολάρια", "σεντ"}}};

struct PerUnit {
    std::string_view suffix;
    std::string_view phrase;
};
// A suffix has its only slash at the front, so none can be the tail of another ("/km" does not end
// in "/m"). At most one row fits a text, and the order of the rows is free.
constexpr std::array<PerUnit, 29> PER_UNIT = {{{"/h", "την ώρα"},
                                               {"/hr", "την ώρα"},
                                               {"/ώρα", "την ώρα"},
                                               {"/ημέρα", "την ημέρα"},
                                               {"/νύχτα", "τη νύχτα"},
                                               {"/night", "τη νύχτα"},
                                               {"/kWh", "ανά κιλοβατώρα"},
                                               {"/l", "το λίτρο"},
                                               {"/lt", "το λίτρο"},
                                               {"/λτ", "το λίτρο"},
                                               {"/λίτρο", "το λίτρο"},
                                               {"/kg", "ανά κιλό"},
                                               {"/κιλό", "ανά κιλό"},
                                               {"/m", "ανά μέτρο"},
                                               {"/τεμ", "το τεμάχιο"},
                                               {"/τεμάχιο", "το τεμάχιο"},
                                               {"/λεπτό", "το λεπτό"},
                                               {"/min", "το λεπτό"},
                                               {"/km", "ανά χιλιόμετρο"},
                                               {"/χλμ", "ανά χιλιόμετρο"},
                                               {"/μήνα", "τον μήνα"},
                                               {"/month", "τον μήνα"},
                                               {"/m²", "ανά τετραγωνικό μέτρο"},
                                               {"/τ.μ.", "ανά τετραγωνικό μέτρο"},
                                               {"/φιάλη", "τη φιάλη"},
                                               {"/μπουκάλι", "το μπουκάλι"},
                                               {"/ποτήρι", "το ποτήρι"},
                                               {"/κομμάτι", "το κομμάτι"},
                                               {"/άτομο", "το άτομο"}}};

// Drops the symbol and at most one blank after it: "$ 5" and "$5" both leave "5". The caller must
// have matched the symbol, as substr() throws when the text is shorter.
std::string_view after_symbol(std::string_view text, size_t symbol_size) {
    std::string_view rest = text.substr(symbol_size);
    if (!rest.empty() && rest.front() == ' ') {
        rest.remove_prefix(1);
    }
    return rest;
}

std::string_view before_symbol(std::string_view text, size_t symbol_size) {
    // The text must be at least as long as the symbol, or the unsigned subtraction wraps round.
    // Callers test ends_with() first.
    return less_trailing_blank(text.substr(0, text.size() - symbol_size));
}

// Expects ASCII digits and checks nothing, so callers test the digits beforehand. They pass two
// digits, far from any overflow; an empty text would give 0.
uint64_t small_value(std::string_view digits) {
    uint64_t v = 0;
    for (char c : digits) {
        v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    return v;
}

// Two digits of minor units without a leading zero: "05" are five cents.
std::string_view without_zero(std::string_view minor) {
    // "00" becomes "0" and "50" stays as it is.
    return minor.size() == 2 && minor[0] == '0' ? minor.substr(1) : minor;
}

// The word of a scale's letter ("1,5M" εκατομμύρια), in the singular after one ("1M" ένα
// εκατομμύριο).
std::optional<std::string_view> scale_word(char letter, bool one) {
    // Thousands have one form here, as currency_amount() handles "1k" itself. A small "t" is no
    // scale, while the other letters work in both cases.
    switch (letter) {
        case 'k':
        case 'K':
            return "χιλιάδες";
        case 'M':
        case 'm':
            return one ? "εκατομμύριο" : "εκατομμύρια";
        case 'B':
        case 'b':
            return one ? "δισεκατομμύριο" : "δισεκατομμύρια";
        case 'T':
            return one ? "τρισεκατομμύριο" : "τρισεκατομμύρια";
        default:
            return std::nullopt;
    }
}

// The minor digits as cents: one digit after the mark is tenths ("1,5 €" is one euro and
// fifty cents).
std::string cent_digits(std::string_view minor) {
    // An empty minor stays empty, which lets alternate_words() turn down "0," by its length.
    return std::string(minor) + (minor.size() == 1 ? "0" : "");
}

// Speaks euros or dollars with cents, from one or two checked digits of minor units. "1,5" with
// the euro makes the minor "50" and gives ένα ευρώ και πενήντα λεπτά; "0,05" gives πέντε λεπτά
// alone.
number::Words minor_amount(std::string_view integer, std::string_view written_minor, Kind kind) {
    const std::string minor = cent_digits(written_minor);
    const uint64_t value = small_value(minor);
    number::Words whole;
    // With "00" before real cents the whole part is never spoken, so it is not parsed and `whole`
    // stays empty. The return for "0" and "00" further down must therefore come before `whole` is
    // read again.
    if (!(integer == "00" && value != 0)) {
        whole = currency_number(integer);
        if (!whole) {
            return std::nullopt;
        }
    }
    // Just the two kinds reach this point, as currency_amount() keeps Kind::OTHER away. The euro
    // word does not change in the plural; the dollar takes its singular for a literal "1".
    const std::string_view currency = kind == Kind::EURO ? "ευρώ" : integer == "1" ? "δολάριο" : "δολάρια";
    // Zero cents are left unsaid, so "5,00 €" reads like "5 €". Here `whole` is set, because the
    // step above skips it only for a value other than zero.
    if (value == 0) {
        return *whole + " " + std::string(currency);
    }
    const number::Words minor_words = number::cardinal(without_zero(minor));
    if (!minor_words) {
        return std::nullopt;
    }
    const std::string_view minor_word = kind == Kind::DOLLAR ? "σεντ" : value == 1 ? "λεπτό" : "λεπτά";
    const std::string minor_part = *minor_words + " " + std::string(minor_word);
    if (integer == "0" || integer == "00") {
        return minor_part;
    }
    return *whole + " " + std::string(currency) + " και " + minor_part;
}

// Reads an amount written with the cent sign, such as "50¢", and turns down zero and whatever is
// longer than two bytes before the sign.
number::Words cents(std::string_view text) {
    if (!common::ends_with(text, "¢")) {
        return std::nullopt;
    }
    // The sign takes more than one byte in UTF-8, so its size is asked for and not assumed to be
    // 1.
    const std::string_view digits = before_symbol(text, std::string_view("¢").size());
    if (digits.size() > 2 || digits == "00" || digits == "0") {
        return std::nullopt;
    }
    const number::Words words = number::cardinal(digits == "01" ? "1" : digits);
    if (!words) {
        return std::nullopt;
    }
    return *words + " σεντ";
}

// Joins two amounts with έως. The currency is said once at the end when one symbol serves both
// sides ("5-10 €" is πέντε έως δέκα ευρώ), otherwise each side is read with its own.
number::Words range(std::string_view text) {
    const std::optional<std::pair<std::string_view, std::string_view>> parts = measure::split_range(text);
    if (!parts) {
        return std::nullopt;
    }
    const auto [left, right] = *parts;
    for (const Symbol & s : MONEY_SYMBOLS) {
        const size_t n = s.symbol.size();
        // The left side must be a bare number here. In "5€-10€" it still carries its symbol, so
        // this case fails and the text falls to the last step, which says ευρώ twice.
        if (common::ends_with(right, s.symbol)) {
            const number::Words a = currency_number(left);
            const number::Words b = currency_number(before_symbol(right, n));
            if (a && b) {
                return *a + " έως " + *b + " " + std::string(s.word);
            }
        }
        // A leading symbol has to stand on both sides: "$5-$10" is πέντε έως δέκα δολάρια.
        if (common::starts_with(left, s.symbol) && common::starts_with(right, s.symbol)) {
            const number::Words a = currency_number(after_symbol(left, n));
            const number::Words b = currency_number(after_symbol(right, n));
            if (a && b) {
                return *a + " έως " + *b + " " + std::string(s.word);
            }
        }
    }
    // Reached when no shared symbol fits, so the two sides may even be in different currencies.
    const number::Words a = money_single(left);
    const number::Words b = money_single(right);
    if (a && b) {
        return *a + " έως " + *b;
    }
    return std::nullopt;
}

// Tries the forms from the outside in: minus, minus after the symbol, price per unit, range, then
// a plain amount. Each later form starts again from the full text, not from what an earlier one
// left over.
number::Words money_words(std::string_view text) {
    std::string_view rest = text;
    // strip_minus() shortens its argument, so it works on a copy and `text` keeps its sign for the
    // steps below.
    if (strip_minus(rest)) {
        if (const number::Words words = money_single(rest)) {
            return "μείον " + *words;
        }
    }
    for (const Symbol & s : MONEY_SYMBOLS) {
        if (!common::starts_with(text, s.symbol)) {
            continue;
        }
        std::string_view amount = after_symbol(text, s.symbol.size());
        // A minus between symbol and number, as in "$-5". Without one the row is passed over, and
        // the plain amount is left to money_single().
        if (!strip_minus(amount)) {
            continue;
        }
        if (const number::Words words = currency_number(amount)) {
            // The table holds the plural, so "$-1" needs its singular chosen here: μείον ένα
            // δολάριο.
            const std::string_view word = s.word == "δολάρια" && amount == "1" ? "δολάριο" : s.word;
            return "μείον " + *words + " " + std::string(word);
        }
    }
    if (text.size() >= 2) {
        for (const PerUnit & unit : PER_UNIT) {
            if (!common::ends_with(text, unit.suffix)) {
                continue;
            }
            // What stands before the suffix must be a complete amount with its symbol: "3 €/kg"
            // leaves "3 €" and gives τρία ευρώ ανά κιλό.
            if (const number::Words words = money_single(text.substr(0, text.size() - unit.suffix.size()))) {
                return *words + " " + std::string(unit.phrase);
            }
        }
    }
    if (number::Words words = range(text)) {
        return words;
    }
    return money_single(text);
}

// Gives a reading that differs from money_words() in two cases. "$5-$10" names the currency on
// both sides, and "0,50 €" keeps its zero: μηδέν ευρώ και πενήντα λεπτά, where money_words() says
// the cents alone.
number::Words alternate_words(std::string_view text) {
    if (const auto parts = measure::split_range(text)) {
        const number::Words a = money_single(parts->first);
        const number::Words b = money_single(parts->second);
        if (a && b) {
            return *a + " έως " + *b;
        }
    }
    std::string_view rest = text;
    // The sign is taken off before the symbol is looked for, so "-0,50 €" and "-$0,50" are both
    // read.
    const std::string_view sign = strip_minus(rest) ? "μείον " : "";
    for (const Symbol & s : ALTERNATE_SYMBOLS) {
        std::string_view amount;
        if (common::starts_with(rest, s.symbol)) {
            amount = after_symbol(rest, s.symbol.size());
        } else if (common::ends_with(rest, s.symbol)) {
            amount = before_symbol(rest, s.symbol.size());
        } else {
            continue;
        }
        const size_t mark = amount.find_first_of(".,");
        // Only a literal "0" before the first mark counts; larger amounts have no second reading
        // here.
        if (mark == std::string_view::npos || amount.substr(0, mark) != "0") {
            continue;
        }
        const std::string minor = cent_digits(amount.substr(mark + 1));
        // One digit was already filled up to two, so this turns away an empty minor and one of
        // three or more characters, as in "0,125".
        if (minor.size() != 2) {
            continue;
        }
        if (!common::all_ascii_digits(minor)) {
            return std::nullopt;
        }
        const uint64_t value = small_value(minor);
        // "0,00 €" has no cents to speak, so it gets no alternate reading.
        if (value == 0) {
            return std::nullopt;
        }
        const number::Words words = number::cardinal(without_zero(minor));
        if (!words) {
            return std::nullopt;
        }
        // The euro cent has a singular, λεπτό for "0,01 €"; σεντ is the same in both numbers.
        const std::string_view minor_word = s.minor == "λεπτά" && value == 1 ? "λεπτό" : s.minor;
        return std::string(sign) + "μηδέν " + std::string(s.word) + " και " + *words + " " + std::string(minor_word);
    }
    return std::nullopt;
}

}  // namespace

number::Words currency_number(std::string_view digits) {
    return decimal::whole_number(digits);
}

// An amount of a currency with a feminine minor unit ("£3,50" τρεις λίρες και πενήντα πένες).
number::Words amount_with_minor(std::string_view amount, const Currency & c) {
    // The last mark splits off the minor units, so "1.234,50" has the integer "1.234" and the
    // minor "50".
    const size_t mark = amount.find_last_of(".,");
    const std::string_view written_minor = mark == std::string_view::npos ? "" : amount.substr(mark + 1);
    // An amount without a mark leaves here with an empty minor, so `mark` is a real position in
    // the lines below. money_single() then reads the same amount with currency_amount().
    if (written_minor.empty() || written_minor.size() > 2 || !common::all_ascii_digits(written_minor)) {
        return std::nullopt;
    }
    const std::string_view integer = amount.substr(0, mark);
    const std::string minor = cent_digits(written_minor);
    const number::Words whole = currency_number(integer);
    const number::Words minor_words = number::cardinal(without_zero(minor));
    if (!whole || !minor_words) {
        return std::nullopt;
    }
    // Both parts go through number::agree() with the same flag, so the main unit and the minor
    // unit are spoken in one gender. The singular is for the digits "1" alone, which is why "01"
    // loses its zero before the call.
    const auto counted = [](const std::string & words, std::string_view digits, std::string_view one,
                            std::string_view other) {
        return number::agree(words, false) + " " + std::string(digits == "1" ? one : other);
    };
    const std::string whole_part = counted(*whole, integer, c.singular, c.plural);
    const std::string minor_part = counted(*minor_words, without_zero(minor), c.minor_singular, c.minor_plural);
    // This test must come before the one for a zero integer: "0,00" then speaks the whole part and
    // not zero minor units.
    if (small_value(minor) == 0) {
        return whole_part;
    }
    return integer == "0" ? minor_part : whole_part + " και " + minor_part;
}

// Tries, in this order, a scale word, cents, three or four decimals, a scale letter and a plain
// whole number. The symbol must be stripped already. For Kind::OTHER only the first and the last
// of these apply.
number::Words currency_amount(std::string_view amount, Kind kind, std::string_view singular, std::string_view plural,
                              bool feminine) {
    // A scale word written apart from the number: 3,5 δισ. €, 2 εκατομμύρια $.
    if (amount.find(' ') != std::string_view::npos && !amount.empty() &&
        (amount.back() == '.' || static_cast<unsigned char>(amount.back()) >= 0x80)) {
        // The test above lets through a blank together with a final dot or a final non-ASCII byte,
        // which a Greek letter in UTF-8 has. If the decimal reader fails, the amount still goes
        // through the steps below.
        if (const number::Words words = decimal::decimal_unmodified(amount)) {
            return *words + " " + std::string(plural);
        }
    }
    if (kind != Kind::OTHER) {
        // The last mark decides: in "1.234,56" the dot belongs to the integer and "56" are the
        // cents.
        const size_t mark = amount.find_last_of(".,");
        if (mark != std::string_view::npos) {
            const std::string_view minor = amount.substr(mark + 1);
            if (!minor.empty() && minor.size() <= 2 && common::all_ascii_digits(minor)) {
                // One or two digits after the mark are settled here: if minor_amount() fails, no
                // later form is tried.
                return minor_amount(amount.substr(0, mark), minor, kind);
            }
            // Three or four decimals are no cents (a fuel price of 1,899 €, 0,1234 €/kWh).
            if ((minor.size() == 3 || minor.size() == 4) && amount[mark] == ',' && common::all_ascii_digits(minor)) {
                // Only a comma counts, because three digits after a dot are a group of thousands:
                // "1.234" passes by this step and is read as a whole number at the end.
                if (const number::Words words = decimal::decimal_core(amount)) {
                    return *words + " " + std::string(plural);
                }
            }
        }
        if (!amount.empty()) {
            const std::string_view n = amount.substr(0, amount.size() - 1);
            // "1,5M" gets this far because its "5M" is not all digits. It splits into "1,5" and
            // the letter M, which gives εκατομμύρια before the currency.
            if (const std::optional<std::string_view> scale = scale_word(amount.back(), n == "1")) {
                // One thousand is a single word in Greek, χίλια, with no count before it.
                if (n == "1" && *scale == "χιλιάδες") {
                    return "χίλια " + std::string(plural);
                }
                number::Words words = decimal::decimal_core(n);
                if (!words) {
                    // The decimal reader goes first and the whole number reader is the fallback,
                    // so both "1,5M" and "5M" find their way.
                    words = currency_number(n);
                }
                if (words) {
                    return *words + " " + std::string(*scale) + " " + std::string(plural);
                }
                return std::nullopt;
            }
        }
    }
    const number::Words words = currency_number(amount);
    if (!words) {
        return std::nullopt;
    }
    // The gender changes only the number words; the unit word comes from the table, in the
    // singular for a literal "1".
    const std::string spoken = feminine ? number::agree(*words, false) : *words;
    return spoken + " " + std::string(amount == "1" ? singular : plural);
}

number::Words money_single(std::string_view text) {
    // Only the currencies whose symbol shares the text's first or last byte can begin or
    // end it; they are tried in table order. (No symbol ends in a NUL byte: an empty text
    // meets the empty symbols alone.)
    const std::vector<Currency> & table = currencies();
    const CurrencyIndex & index = currency_index();
    const unsigned char first = text.empty() ? 0 : static_cast<unsigned char>(text.front());
    const unsigned char last = text.empty() ? 0 : static_cast<unsigned char>(text.back());
    number::Words found;
    // The callback cannot stop the walk, so after the first hit `found` turns the remaining calls
    // into no-ops. A shared byte is only a hint, as many UTF-8 symbols have one in common, so the
    // full symbol is still compared below.
    common::for_each_in_either(index.by_first[first], index.by_last[last], [&](uint32_t n) {
        const Currency & c = table[n];
        if (found || text.size() < c.symbol.size()) {
            return;
        }
        const auto amount = [&](std::string_view digits) {
            // Cents of currencies with their own minor words are tried first; when that gives
            // nothing, the same digits go to currency_amount().
            const number::Words with_minor = c.minor_singular.empty() ? std::nullopt : amount_with_minor(digits, c);
            return with_minor ? with_minor : currency_amount(digits, c.kind, c.singular, c.plural, c.feminine);
        };
        // A leading symbol is tried first, and a trailing one only if that gave no words.
        if (common::starts_with(text, c.symbol)) {
            found = amount(after_symbol(text, c.symbol.size()));
        }
        if (!found && common::ends_with(text, c.symbol)) {
            found = amount(before_symbol(text, c.symbol.size()));
        }
    });
    // The cent sign comes last, after the listed currencies have failed.
    return found ? found : cents(text);
}

size_t most_signs_per_symbol(std::u32string_view signs) {
    size_t most = 0;
    for (const Currency & c : currencies()) {
        // The signs are code points, so the symbol is decoded before counting; "€" is one
        // character here and not three bytes. With "$" among the signs, "US$" counts 1.
        const std::u32string chars = text::decode_utf8(c.symbol);
        most = std::max(most, static_cast<size_t>(std::count_if(chars.begin(), chars.end(), [signs](char32_t ch) {
                            return text::among(signs, ch);
                        })));
    }
    return most;
}

number::Words money(std::string_view text) {
    return in_phase(money_words(text));
}

number::Words money_alternate(std::string_view text) {
    return in_phase(alternate_words(text));
}

}  // namespace talvex_textnorm::lang::el::taggers::money
