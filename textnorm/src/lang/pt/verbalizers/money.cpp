/*
 * Joins the amount and currency fields into one phrase, then puts «de» between a scale word and
 * the currency. The first field and the presence of cents or a quantity select one of four
 * readings: cents alone, whole amount with cents, whole amount, or a decimal number with its
 * currency. In the two readings that begin with a whole amount, the count is made to agree with a
 * feminine currency. The scale and currency names come from tables read once and then shared.
 */
#include "money.h"

#include "decimal.h"

#include <algorithm>
#include <vector>

namespace talvex_textnorm::lang::pt::verbalizers::money {

namespace {

// The space that ends each scale is part of the match, so «de » is considered only once the scale
// word is complete.
struct Words {
    std::vector<std::string> scales;      // «milhões » and the like, each with its space
    std::vector<std::string> currencies;  // plural currency names
};

// A cell such as «um milhão» yields «milhão». The text is decoded first so that white space
// outside ASCII also separates words; blank text yields an empty word.
std::string last_word(std::string_view text) {
    const std::u32string chars = text::decode_utf8(text);
    size_t end = chars.size();
    while (end > 0 && text::is_white_space(chars[end - 1])) {
        --end;
    }
    size_t start = end;
    while (start > 0 && !text::is_white_space(chars[start - 1])) {
        --start;
    }
    return text::encode_utf8(std::u32string_view(chars).substr(start, end - start));
}

const Words & words() {
    static const Words WORDS = [] {
        Words w;
        const std::vector<std::vector<std::string>> scales = common::embedded_rows("pt-cardinal-scales.tsv");
        for (size_t i = 1; i < scales.size(); ++i) {
            const std::vector<std::string> & row = scales[i];
            // Rows with a blank cell are skipped, because a scale made of a lone space would match
            // after every word.
            if (row.size() >= 2 && !text::py_strip(row[0]).empty() && !text::py_strip(row[1]).empty()) {
                w.scales.push_back(last_word(row[0]) + " ");
                w.scales.push_back(std::string(text::py_strip(row[1])) + " ");
            }
        }
        for (const std::vector<std::string> & row : common::embedded_rows("pt-money-major-plural.tsv")) {
            // An empty currency name would match at every position and put «de » after every
            // scale.
            if (row.size() >= 2 && !text::py_strip(row[1]).empty()) {
                w.currencies.emplace_back(text::py_strip(row[1]));
            }
        }
        return w;
    }();
    return WORDS;
}

bool has_field(const tag::FieldList & fields, std::string_view name) {
    return std::any_of(fields.begin(), fields.end(), [name](const tag::Field & f) { return f.key == name; });
}

// «de » between a scale word and a currency name: «dois milhões de reais».
std::string with_de(const std::string & text) {
    // The scale is looked for at the end of `out` and the currency at the current place in `text`.
    // In «dois milhões reais», `out` ends in «milhões » when the r of «reais» is reached, so «de »
    // goes in first.
    const Words & w = words();
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are only copied, so nothing is
        // inserted inside a character.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            const bool after_scale = std::any_of(w.scales.begin(), w.scales.end(), [&](const std::string & s) {
                return out.size() >= s.size() && out.compare(out.size() - s.size(), s.size(), s) == 0;
            });
            const bool before_currency =
                after_scale && std::any_of(w.currencies.begin(), w.currencies.end(),
                                           [&](const std::string & c) { return text.compare(i, c.size(), c) == 0; });
            if (before_currency) {
                out.append("de ");
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

// The count of a feminine currency (its name ends in -a) agrees with it: «duzentas libras»,
// «uma rupia», «duas mil liras»; a count of millions stays masculine: «dois milhões de libras».
std::string agreed(std::string_view integer, std::string_view major) {
    // The first word of the currency name carries the gender: in «libras esterlinas» it is
    // «libras» that counts.
    const std::string_view name = major.substr(0, major.find(' '));
    if (!common::ends_with(name, "a") && !common::ends_with(name, "as")) {
        return std::string(integer);
    }
    std::vector<std::string_view> words = common::split(integer, ' ');
    std::vector<std::string> out(words.begin(), words.end());
    // Working from the last word back to the nearest scale changes only what follows that scale:
    // «dois milhões duzentos» becomes «dois milhões duzentas», with «dois» untouched.
    for (size_t k = words.size(); k-- > 0;) {
        const std::string_view w = words[k];
        if (common::starts_with(w, "milh") || common::starts_with(w, "bilh") || common::starts_with(w, "trilh")) {
            break;
        }
        if (w == "um" || w == "dois") {
            out[k] = w == "um" ? "uma" : "duas";
        } else if (common::ends_with(w, "entos")) {
            // Replaces the o before the final s, so «duzentos» becomes «duzentas».
            out[k].replace(out[k].size() - 2, 1, "a");
        }
    }
    std::string joined;
    for (const std::string & w : out) {
        joined.append(joined.empty() ? "" : " ").append(w);
    }
    return joined;
}

// The words of the fields read by `f` (which then stands after the last field it read).
std::optional<std::string> spoken(const tag::FieldList & fields, common::Fields & f) {
    // The first field is looked at next, so an empty list has to leave here.
    if (fields.empty()) {
        return std::nullopt;
    }
    const std::string_view first = fields[0].key;
    if (first == "fractional_part") {
        const std::optional<std::string_view> fraction = f.take("fractional_part");
        const std::optional<std::string_view> minor = fraction ? f.take("currency_min") : std::nullopt;
        // In both readings with cents a false result from preserve_order rejects the amount,
        // unlike the reading without cents, which ignores it.
        if (!minor || !f.preserve_order()) {
            return std::nullopt;
        }
        return std::string(*fraction) + " " + std::string(*minor);
    }
    const bool has_amount_part = has_field(fields, "fractional_part") || has_field(fields, "quantity");
    // The currency sits between the two amounts, so the takes follow that order: «dez», «reais»,
    // «cinquenta», «centavos» become «dez reais e cinquenta centavos».
    if (first == "integer_part" && has_amount_part && has_field(fields, "currency_min")) {
        const std::optional<std::string_view> integer = f.take("integer_part");
        const std::optional<std::string_view> major = integer ? f.take("currency_maj") : std::nullopt;
        const std::optional<std::string_view> fraction = major ? f.take("fractional_part") : std::nullopt;
        const std::optional<std::string_view> minor = fraction ? f.take("currency_min") : std::nullopt;
        if (!minor || !f.preserve_order()) {
            return std::nullopt;
        }
        return agreed(*integer, *major) + " " + std::string(*major) + " e " + std::string(*fraction) + " " +
               std::string(*minor);
    }
    if (first == "integer_part" && !has_amount_part) {
        const std::optional<std::string_view> integer = f.take("integer_part");
        const std::optional<std::string_view> major = integer ? f.take("currency_maj") : std::nullopt;
        if (!major) {
            return std::nullopt;
        }
        f.preserve_order();  // an amount with no cents, "R$ 10,00"
        return agreed(*integer, *major) + " " + std::string(*major);
    }
    // What remains are amounts whose number comes before a single currency name, with a decimal
    // part or a quantity. The count is not passed through `agreed` here.
    const std::optional<std::string> number = decimal::numbers(f);
    const std::optional<std::string_view> major = number ? f.take("currency_maj") : std::nullopt;
    if (!major) {
        return std::nullopt;
    }
    return *number + " " + std::string(*major);
}

}  // namespace

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    const std::optional<std::string> words = spoken(fields, f);
    if (!words || !f.at_end()) {
        return std::nullopt;
    }
    // «de » is added last, over the joined phrase, because the scale and the currency come from
    // different fields.
    return with_de(*words);
}

}  // namespace talvex_textnorm::lang::pt::verbalizers::money
