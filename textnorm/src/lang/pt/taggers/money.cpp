/*
 * Turns a span that holds a number and a currency symbol into a tagged money token, or into a run
 * of tokens when the price comes with a unit, a range, a minus or closing marks. Money::tag takes
 * the composite forms apart first by calling itself on shorter spans, and only the plain amount at
 * the bottom is wrapped in `money { }`. That amount goes to minor_units and, failing that, to
 * amounts; both walk currencies() in table order and keep the first reading that works. An empty
 * optional means no reading, and the adjust of a part travels up with its text.
 */
#include "money.h"

#include "cardinal.h"
#include "decimal.h"
#include "measure.h"

#include "../../common.h"

#include <algorithm>

namespace talvex_textnorm::lang::pt::taggers::money {

namespace {

// Cap handed to words_while by word_limit, which adds two more words on top of the count.
constexpr size_t MAX_AMOUNT_WORDS = 12;
// Added to the adjust by minor_units alone; readings from amounts go without it.
constexpr int64_t MINOR_UNITS_BONUS = -1000;

// An ASCII lower-case letter, or a letter from U+00AA on: «R$» and «US$» hold none.
bool is_alphabetic(char32_t c) {
    // ASCII capitals do not count, so the check of a unit after a slash in tag has to accept them
    // itself.
    return (c >= 'a' && c <= 'z') || (c >= 0xAA && common::is_alphabetic(c));
}

bool has_alphabetic(std::u32string_view word) {
    return std::any_of(word.begin(), word.end(), is_alphabetic);
}

bool starts_with(std::u32string_view s, std::u32string_view prefix) {
    // substr clamps at the end, so a span shorter than the prefix simply compares unequal.
    return s.substr(0, prefix.size()) == prefix;
}

bool ends_with(std::u32string_view s, std::u32string_view suffix) {
    // The size test must come first: for a shorter span the unsigned subtraction would wrap.
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// The span after a leading symbol, from its first non-blank.
std::u32string_view after_symbol(std::u32string_view span, const Currency & c) {
    return span.substr(graph_utils::skip_blanks(span, c.symbol.size()));
}

// The span before a trailing symbol, without the blanks at its end.
std::u32string_view before_symbol(std::u32string_view span, const Currency & c) {
    // Needs a span that ends with the symbol, which both callers test first; otherwise the
    // subtraction wraps. A span that is only the symbol gives an empty number, and amount and
    // with_minor both turn that down.
    size_t end = span.size() - c.symbol.size();
    while (end > 0 && graph_utils::is_blank(span[end - 1])) {
        --end;
    }
    return span.substr(0, end);
}

void currency_field(std::string & out, std::string_view name) {
    common::field(out, "currency_maj", name);
}

// An empty optional passes straight through, so callers can hand over the result of amount
// unchecked. The adjust is kept.
std::optional<graph_utils::Tagged> then_currency(std::optional<graph_utils::Tagged> fields, std::string_view name) {
    if (fields) {
        fields->text.push_back(' ');
        currency_field(fields->text, name);
    }
    return fields;
}

// The mirror of then_currency: the name goes in front, for a symbol that stood before its number.
std::optional<graph_utils::Tagged> currency_then(std::string_view name, std::optional<graph_utils::Tagged> fields) {
    if (fields) {
        std::string text;
        currency_field(text, name);
        fields->text = text + " " + fields->text;
    }
    return fields;
}

// The flag given to amount decides which name fits: «1 €» passes only the first call and takes the
// singular, «5 €» passes only the second and takes the plural. A currency without a plural can
// read nothing but 1 here.
std::optional<graph_utils::Tagged> symbol_after(std::u32string_view span, const Currency & c) {
    const std::u32string_view number = before_symbol(span, c);
    if (std::optional<graph_utils::Tagged> one = then_currency(amount(number, true), c.major)) {
        return one;
    }
    if (!c.major_plural) {
        return std::nullopt;
    }
    return then_currency(amount(number, false), *c.major_plural);
}

// The reading of a span with this currency's symbol before it; `gave_up` when the span
// can give nothing at all.
std::optional<graph_utils::Tagged> symbol_before(std::u32string_view span, const Currency & c, bool & gave_up) {
    const std::u32string_view rest = after_symbol(span, c);
    // amount(rest, false) refuses a bare 1, so «R$ 1» is answered here, before a plural name is
    // required.
    if (rest == U"1") {
        std::string text;
        currency_field(text, c.major);
        text.push_back(' ');
        common::field(text, "integer_part", cardinal::num().ones[1]);
        return graph_utils::Tagged{text, 0};
    }
    if (!c.major_plural) {
        // Ends the whole search in amounts: neither this symbol at the end of the span nor a later
        // currency is tried.
        gave_up = true;
        return std::nullopt;
    }
    if (std::optional<graph_utils::Tagged> a = currency_then(*c.major_plural, amount(rest, false))) {
        return a;
    }
    const char32_t last = span.back();
    // Scale words come through here. For «2 milhões» the short-scale branch of amount does not
    // apply, as its last run of ASCII letters, «es», follows «õ» and not a blank or a digit. The
    // span ends in the ASCII letter «s», so the decimal tagger gets the whole rest.
    if (!rest.empty() && graph_utils::is_ascii_letter(last)) {
        return currency_then(*c.major_plural, decimal::body_wo_negative(rest));
    }
    return std::nullopt;
}

std::optional<graph_utils::Tagged> minor_units(std::u32string_view span) {
    for (const Currency & c : currencies()) {
        std::u32string_view number;
        if (starts_with(span, c.symbol)) {
            number = after_symbol(span, c);
        } else if (ends_with(span, c.symbol)) {
            number = before_symbol(span, c);
        } else {
            continue;
        }
        // A number that with_minor cannot split does not end the loop; the next currency gets its
        // turn.
        if (std::optional<graph_utils::Tagged> t = with_minor(number, c)) {
            // with_minor writes the number before the currency name even when the symbol led the
            // span.
            t->text.append(" preserve_order: true");
            t->adjust += MINOR_UNITS_BONUS;
            return t;
        }
    }
    return std::nullopt;
}

std::optional<graph_utils::Tagged> amounts(std::u32string_view span) {
    for (const Currency & c : currencies()) {
        if (starts_with(span, c.symbol)) {
            bool gave_up = false;
            if (std::optional<graph_utils::Tagged> t = symbol_before(span, c, gave_up)) {
                return t;
            }
            if (gave_up) {
                return std::nullopt;
            }
        }
        // Overlapping symbols are settled by table order: «5 US$» also ends with «$», which would
        // leave «5 US» as the number if it were tried first.
        if (ends_with(span, c.symbol)) {
            if (std::optional<graph_utils::Tagged> t = symbol_after(span, c)) {
                return t;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

// Built on the first call and shared afterwards, so references to its entries stay valid while the
// program runs.
const std::vector<Currency> & currencies() {
    static const std::vector<Currency> CURRENCIES = [] {
        const text::Table maj = common::embedded_table("pt-money-major.tsv");
        const text::Table min = common::embedded_table("pt-money-minor.tsv");
        const text::Table maj_plural = common::embedded_table("pt-money-major-plural.tsv");
        const text::Table min_plural = common::embedded_table("pt-money-minor-plural.tsv");
        std::vector<Currency> list;
        for (const text::Row & row : maj.rows) {
            // The tables are chained by different keys: the major and minor names are found by
            // symbol, each plural by its singular name. A missing row leaves that field empty, and
            // the readings that need it fail.
            Currency c{text::decode_utf8(row.key), row.value, graph_utils::first_value(maj_plural, row.value),
                       graph_utils::first_value(min, row.key), std::nullopt};
            // Money::starts reads symbol[0], and an empty symbol would match every span, so such a
            // row must not get in.
            if (c.symbol.empty()) {
                continue;
            }
            if (c.minor) {
                c.minor_plural = graph_utils::first_value(min_plural, *c.minor);
            }
            list.push_back(std::move(c));
        }
        return list;
    }();
    return CURRENCIES;
}

// Writes to `out` only when it succeeds; on false the text is as it was.
bool fractional_plus_min(std::u32string_view chars, const Currency & currency, std::string & out) {
    if (chars.empty() || !std::all_of(chars.begin(), chars.end(), graph_utils::is_ascii_digit)) {
        return false;
    }
    // Zeros at the end carry no value: «50», «5» and «500» all leave «5». A fraction of zeros
    // alone leaves nothing and fails below.
    while (!chars.empty() && chars.back() == '0') {
        chars.remove_suffix(1);
    }
    // Three digits that remain, as in «899», are no count of minor units; the amount can then
    // still be read as a decimal.
    if (chars.empty() || chars.size() > 2) {
        return false;
    }
    // The first digit is the tens even when it stands alone: «5» gives tens 5 and units 0, fifty,
    // while «05» gives tens 0 and units 5, five.
    const uint8_t tens = static_cast<uint8_t>(chars[0] - '0');
    const uint8_t units = chars.size() == 2 ? static_cast<uint8_t>(chars[1] - '0') : 0;
    const cardinal::Num & num = cardinal::num();
    std::string words;
    if (tens != 0) {
        if (!num.tens2(tens, units, words)) {
            return false;
        }
    } else if (units == 1) {
        // Reached for «01» alone, the one fraction that takes the singular minor name.
        if (!currency.minor) {
            return false;
        }
        common::field(out, "fractional_part", num.ones[1]);
        out.push_back(' ');
        common::field(out, "currency_min", *currency.minor);
        return true;
    } else {
        // units is not 0 here, since a final zero was cut above.
        words = num.ones[units];
    }
    if (!currency.minor_plural) {
        return false;
    }
    common::field(out, "fractional_part", words);
    out.push_back(' ');
    common::field(out, "currency_min", *currency.minor_plural);
    return true;
}

// Where the decimal mark of an amount stands: its comma, or a lone point before one or two
// digits as English writes a price ("$1.50"); npos for none.
size_t decimal_mark(std::u32string_view chars) {
    const size_t comma = chars.find(U',');
    const size_t point = chars.find(U'.');
    // A comma wins over any point, so «1.500,00» splits at the comma. With no comma, `comma` is
    // npos, which is also the answer for no point or for several points, as in «1.500.000».
    if (comma != std::u32string_view::npos || point == std::u32string_view::npos ||
        chars.find(U'.', point + 1) != std::u32string_view::npos) {
        return comma;
    }
    // «1.50» has two digits after the point and gives index 1; «1.500» has three, so its point is
    // left as grouping; «5.» has none and gives npos.
    const size_t digits = chars.size() - point - 1;
    return digits >= 1 && digits <= 2 ? point : std::u32string_view::npos;
}

std::optional<graph_utils::Tagged> with_minor(std::u32string_view chars, const Currency & currency) {
    const size_t i = decimal_mark(chars);
    if (i == std::u32string_view::npos) {
        return std::nullopt;
    }
    const std::u32string_view integer = chars.substr(0, i);
    const std::u32string_view fraction = chars.substr(i + 1);
    graph_utils::Tagged out;
    // "R$ 1.500,00": no cents to say.
    const bool no_cents =
        !fraction.empty() && std::all_of(fraction.begin(), fraction.end(), [](char32_t c) { return c == U'0'; });
    // «0,50» names the minor units alone. «0,00» goes on below and says the zero with the major
    // plural.
    if (integer == U"0" && !no_cents) {
        if (!fractional_plus_min(fraction, currency, out.text)) {
            return std::nullopt;
        }
        return out;
    }
    // «1.500» loses its point before it is put into words; an integer that is not grouped goes on
    // as written, and graph_digits decides whether it can be read.
    const std::optional<std::u32string> grouped = common::grouped_digits(integer, '.');
    const std::optional<cardinal::Words> w = cardinal::graph_digits(grouped ? std::u32string_view(*grouped) : integer);
    // The integer part alone picks the name: «1,50» takes the singular, «2,50» needs the plural
    // and fails without one.
    const std::optional<std::string> name =
        integer == U"1" ? std::optional<std::string>(currency.major) : currency.major_plural;
    if (!w || !name) {
        return std::nullopt;
    }
    common::field(out.text, "integer_part", w->words);
    out.text.push_back(' ');
    currency_field(out.text, *name);
    if (!no_cents) {
        out.text.push_back(' ');
        // A fraction that cannot be minor units drops the whole reading, integer included, and tag
        // falls back to amounts.
        if (!fractional_plus_min(fraction, currency, out.text)) {
            return std::nullopt;
        }
    }
    out.adjust = w->adjust;
    return out;
}

// With `singular` set only a bare «1» is accepted; without it everything but that «1» may be read.
// Callers rely on this split to choose the currency name.
std::optional<graph_utils::Tagged> amount(std::u32string_view chars, bool singular) {
    if (chars.empty()) {
        return std::nullopt;
    }
    if (decimal_mark(chars) == std::u32string_view::npos) {
        if (chars == U"1") {
            if (!singular) {
                return std::nullopt;
            }
            graph_utils::Tagged one;
            common::field(one.text, "integer_part", cardinal::num().ones[1]);
            return one;
        }
        const std::optional<cardinal::Words> w = singular ? std::nullopt : cardinal::graph(chars);
        // Millions written short before the sign, «80 M€», «1.000 M€»: oitenta milhões de euros.
        const size_t letters = chars.find_last_not_of(U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") + 1;
        // `letters` is where the final run of ASCII letters begins, and 0 if there is nothing
        // else, because npos + 1 wraps. In «80 M» it is 3 of 4 characters and chars[2] is a blank,
        // so the branch applies; a run of more than three letters does not qualify.
        if (!w && !singular && letters > 0 && letters + 3 >= chars.size() && letters < chars.size() &&
            (chars[letters - 1] == ' ' || graph_utils::is_ascii_digit(chars[letters - 1]))) {
            // For «1.000 M» this is 5: the digits are ungrouped and « M» is put back after them
            // before the decimal tagger sees the text.
            const size_t digits = chars.find_first_not_of(U"0123456789.");
            const std::optional<std::u32string> grouped = common::grouped_digits(chars.substr(0, digits), '.');
            return decimal::body_wo_negative(grouped ? *grouped + std::u32string(chars.substr(digits)) : chars);
        }
        if (!w) {
            return std::nullopt;
        }
        graph_utils::Tagged out;
        common::field(out.text, "integer_part", w->words);
        out.adjust = w->adjust;
        return out;
    }
    // A decimal counts in the plural, one or more: «1,899 €» um vírgula oitocentos e noventa e nove euros.
    if (singular) {
        return std::nullopt;
    }
    return decimal::body_wo_negative(chars);
}

bool Money::starts(char32_t c) const {
    // The minus signs and the en dash are for a sum taken off, «–50 €», which tag handles.
    return graph_utils::is_ascii_digit(c) || graph_utils::is_minus(c) || c == 0x2013 ||
           std::any_of(currencies().begin(), currencies().end(),
                       [c](const Currency & cur) { return cur.symbol[0] == c; });
}

size_t Money::word_limit(std::u32string_view chars, size_t start) const {
    // The two extra words cover what follows the first word with letters: in «3 € o l» the words
    // «3» and «€» are counted, and the extra two take in «o l».
    return 2 + graph_utils::words_while(chars, start, MAX_AMOUNT_WORDS,
                                        [](std::u32string_view word) { return !has_alphabetic(word); });
}

// The span must not be empty, since its last character is read below. The order of the forms
// matters, and each recursive call gets a shorter, non-empty span, so the recursion ends.
std::optional<graph_utils::Tagged> Money::tag(std::u32string_view span) const {
    // «R$ 3,2 bilhões,»: the text rules split marks off numbers only, so marks stay on a
    // scale word; the amount ends before them and the marks follow it as a token.
    size_t body_end = span.size();
    while (body_end > 0 && text::among(U".!?,;:)]", span[body_end - 1])) {
        --body_end;
    }
    if (body_end < span.size() && body_end > 0 && is_alphabetic(span[body_end - 1])) {
        std::optional<graph_utils::Tagged> scaled = tag(span.substr(0, body_end));
        // Only a reading with a quantity is taken here; any other span with closing marks goes on
        // to the forms below with its marks still on.
        if (scaled && scaled->text.find("quantity:") != std::string::npos) {
            scaled->text.append(common::TOKEN_BREAK);
            common::field(scaled->text, "name", graph_utils::utf8(span.substr(body_end)));
            return scaled;
        }
    }
    // «R$ 2.500/mês», «R$ 9,99/kg»: a price for each of something, por mês, por quilo.
    const size_t slash = span.rfind('/');
    // Exactly one slash, with text on both sides and only letters, «²» or «³» after it, so a
    // fraction such as «3/4» does not pass.
    if (slash != std::u32string_view::npos && slash > 0 && slash + 1 < span.size() &&
        span.substr(0, slash).find('/') == std::u32string_view::npos &&
        std::all_of(span.begin() + static_cast<std::ptrdiff_t>(slash + 1), span.end(),
                    [](char32_t c) { return is_alphabetic(c) || (c >= 'A' && c <= 'Z') || c == U'²' || c == U'³'; })) {
        std::optional<graph_utils::Tagged> price = tag(span.substr(0, slash));
        if (price) {
            // A shop's «un» is a unit of the goods: por unidade.
            const std::string per = graph_utils::utf8(span.substr(slash + 1));
            const text::RowRange unit = measure::singular().exact(per);
            // A unit that the table does not know is spoken as written after «por».
            const std::string each = per == "un" ? "unidade" : unit.empty() ? per : (*unit.begin()).value;
            price->text.append(common::TOKEN_BREAK);
            common::field(price->text, "name", common::nbsp_for_blanks("por " + each));
            return price;
        }
    }
    // «3 € o l», «1,50 € o kg»: a price for each of a unit after its article, o litro, o quilo (a
    // final mark kept).
    const bool mark = text::among(U".,;:!?)", span.back());
    const std::u32string_view priced = mark ? span.substr(0, span.size() - 1) : span;
    const size_t unit = priced.rfind(' ');
    // In «3 € o l» the last blank is at 5, the article at 4 and the blank before it at 3, so the
    // price is the first three characters. unit >= 3 keeps that price from being empty.
    if (unit != std::u32string_view::npos && unit >= 3 && priced[unit - 2] == ' ' &&
        text::among(U"oa", priced[unit - 1])) {
        // Unlike the slash form, an unknown unit is not spoken as written: without a row the price
        // is not even tagged.
        const text::RowRange row = measure::singular().exact(graph_utils::utf8(priced.substr(unit + 1)));
        std::optional<graph_utils::Tagged> price = row.empty() ? std::nullopt : tag(priced.substr(0, unit - 2));
        if (price) {
            price->text.append(common::TOKEN_BREAK);
            common::field(price->text, "name",
                          common::nbsp_for_blanks(graph_utils::utf8(priced.substr(unit - 1, 2)) + (*row.begin()).value +
                                                  graph_utils::utf8(span.substr(priced.size()))));
            return price;
        }
    }
    // A range of prices, «R$ 45–R$ 89», «R$ 45-89»: quarenta e cinco reais a oitenta e nove reais.
    for (const Currency & c : currencies()) {
        // The search starts after the symbol, which is never empty, so span[dash - 1] exists. A
        // digit must stand right before the dash.
        const size_t dash = span.find_first_of(U"-\u2013", c.symbol.size());
        if (!starts_with(span, c.symbol) || dash == std::u32string_view::npos || dash + 1 == span.size() ||
            !graph_utils::is_ascii_digit(span[dash - 1])) {
            continue;
        }
        const std::u32string_view second = span.substr(dash + 1);
        const std::optional<graph_utils::Tagged> low = tag(span.substr(0, dash));
        std::optional<graph_utils::Tagged> high = tag(second);
        // In «R$ 45-89» the second part has no symbol and fails alone, so it is tagged again as
        // «R$ 89», with the symbol and blanks copied from the front.
        if (!high && graph_utils::is_ascii_digit(second[0])) {
            high = tag(std::u32string(span.substr(0, graph_utils::skip_blanks(span, c.symbol.size()))).append(second));
        }
        if (low && high) {
            std::string text = low->text;
            text.append(common::TOKEN_BREAK);
            common::field(text, "name", "a");
            text.append(common::TOKEN_BREAK).append(high->text);
            return graph_utils::Tagged{std::move(text), low->adjust + high->adjust};
        }
    }
    // A sum taken off, «-200 €», «–50 €»: menos duzentos euros.
    if (span.size() > 1 && (graph_utils::is_minus(span[0]) || span[0] == 0x2013) && !graph_utils::is_blank(span[1])) {
        const std::optional<graph_utils::Tagged> sum = tag(span.substr(1));
        // A leading minus settles the matter: if the rest is no price, the later forms are not
        // tried.
        if (!sum) {
            return std::nullopt;
        }
        std::string text;
        common::field(text, "name", "menos");
        text.append(common::TOKEN_BREAK).append(sum->text);
        return graph_utils::Tagged{std::move(text), sum->adjust};
    }
    // A range of prices with the sign after it, «10–20 €»: dez euros a vinte euros.
    for (const Currency & c : currencies()) {
        const size_t dash = span.find_first_of(U"-\u2013");
        if (!ends_with(span, c.symbol) || dash == 0 || dash == std::u32string_view::npos ||
            !graph_utils::is_ascii_digit(span[dash - 1]) || !graph_utils::is_ascii_digit(span[dash + 1])) {
            continue;
        }
        const size_t sign = span.size() - c.symbol.size();
        // Keeps one blank before the sign: in «10–20 €» the sign is at 6 and the gap at 5, so the
        // low price is tagged as «10 €» and the high one as «20 €».
        const size_t gap = sign > 0 && graph_utils::is_blank(span[sign - 1]) ? sign - 1 : sign;
        const std::optional<graph_utils::Tagged> low =
            tag(std::u32string(span.substr(0, dash)).append(span.substr(gap)));
        const std::optional<graph_utils::Tagged> high = low ? tag(span.substr(dash + 1)) : std::nullopt;
        if (high) {
            std::string text = low->text;
            text.append(common::TOKEN_BREAK);
            common::field(text, "name", "a");
            text.append(common::TOKEN_BREAK).append(high->text);
            return graph_utils::Tagged{std::move(text), low->adjust + high->adjust};
        }
    }
    const bool has_symbol = std::any_of(currencies().begin(), currencies().end(), [span](const Currency & c) {
        return starts_with(span, c.symbol) || ends_with(span, c.symbol);
    });
    // This is also where a recursive call on a bare number such as «89» ends with nothing.
    if (!has_symbol || std::none_of(span.begin(), span.end(), graph_utils::is_ascii_digit)) {
        return std::nullopt;
    }
    // Minor units must come first, because amounts would read «10,50» as a decimal.
    std::optional<graph_utils::Tagged> body = minor_units(span);
    if (!body) {
        body = amounts(span);
    }
    // The only place that adds the wrapper, so results of recursive calls are complete tokens that
    // can be joined with TOKEN_BREAK.
    if (body) {
        body->text = "money { " + body->text + " }";
    }
    return body;
}

}  // namespace talvex_textnorm::lang::pt::taggers::money
