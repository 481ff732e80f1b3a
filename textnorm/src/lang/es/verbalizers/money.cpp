/*
 * Speaks an amount of money. verbalize tries four field shapes in turn, a whole amount, a whole
 * amount with a fraction, a decimal amount and minor units alone, and the first rule to give words
 * wins. Inside a rule, is_fem and is_masc look up the currency's gender, which picks the form of
 * the number that goes with it. A currency in neither table gives no words.
 */
#include "verbalizers.h"

#include "../graph_utils.h"
#include "../taggers/money.h"

#include "../../common.h"

namespace talvex_textnorm::lang::es::verbalizers::money {

namespace {

using graph_utils::in_table;

// The bounds check lets the rules ask for a position the token may not have.
std::optional<std::string_view> usable(const tag::FieldList & fields, size_t k, std::string_view name) {
    if (k >= fields.size() || fields[k].key != name) {
        return std::nullopt;
    }
    return common::str_value(fields[k].value);
}

bool only_po_from(const tag::FieldList & fields, size_t first) {
    for (size_t k = first; k < fields.size(); ++k) {
        if (fields[k].key != "preserve_order" || fields[k].value.kind != tag::Value::Kind::True) {
            return false;
        }
    }
    return true;
}

// An empty part after the first words still adds its space, so "dos", "", "euros" would come out
// with two; callers leave empty parts out. The views may point at temporaries such as fem(*i),
// which live until the call has copied them.
std::string join(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view p : parts) {
        if (!out.empty()) {
            out += ' ';
        }
        out.append(p);
    }
    return out;
}

std::string fem(std::string_view words) {
    return graph_utils::shift_cardinal_gender(words);
}

// The token must have exactly these two fields; unlike in the other rules, not even preserve_order
// may be present.
std::optional<std::string> integer_amount(const tag::FieldList & fields) {
    const std::optional<std::string_view> i = usable(fields, 0, "integer_part");
    const std::optional<std::string_view> m = usable(fields, 1, "currency_maj");
    if (!i || !m || fields.size() != 2) {
        return std::nullopt;
    }
    // A round scale puts "de" before the currency: "dos millones" with "euros" gives "dos millones
    // de euros".
    const std::string_view of = graph_utils::ends_in_scale(*i) ? "de" : "";
    if (is_fem(*m)) {
        return of.empty() ? join({fem(*i), *m}) : join({fem(*i), of, *m});
    }
    if (is_masc(*m)) {
        return of.empty() ? join({*i, *m}) : join({*i, of, *m});
    }
    return std::nullopt;
}

// The integer takes the gender of the major unit. The fraction takes that of the minor unit if one
// is named, otherwise that of the major one too.
std::optional<std::string> minor_with_integer(const tag::FieldList & fields) {
    const std::optional<std::string_view> i = usable(fields, 0, "integer_part");
    const std::optional<std::string_view> m = usable(fields, 1, "currency_maj");
    const std::optional<std::string_view> f = usable(fields, 2, "fractional_part");
    if (!i || !m || !f) {
        return std::nullopt;
    }
    const std::optional<std::string_view> minor = usable(fields, 3, "currency_min");
    // The flags may start at field 4 after a minor unit, or at field 3 without one.
    if (!only_po_from(fields, minor ? 4 : 3)) {
        return std::nullopt;
    }
    // A round million takes "de": un millón de euros cincuenta céntimos.
    const std::string major = graph_utils::ends_in_scale(*i) ? join({"de", *m}) : std::string(*m);
    // `integer` arrives already in the major unit's gender, so a feminine major unit with a
    // masculine minor one shifts the integer and leaves the fraction alone.
    const auto phrase = [&](const std::string & integer) -> std::optional<std::string> {
        if (!minor) {
            return std::nullopt;
        }
        if (is_masc(*minor)) {
            return join({integer, major, *f, *minor});
        }
        if (is_fem(*minor)) {
            return join({integer, major, fem(*f), *minor});
        }
        return std::nullopt;
    };
    if (is_fem(*m)) {
        if (!minor) {
            return join({fem(*i), major, fem(*f)});
        }
        // An empty answer is not final here: a major unit that is also in the masculine table gets
        // another try below.
        if (std::optional<std::string> p = phrase(fem(*i))) {
            return p;
        }
    }
    if (is_masc(*m)) {
        if (!minor) {
            // No noun follows the fraction here, so it goes through strip_cardinal_apocope instead
            // of keeping the form used before a minor unit.
            return join({*i, major, graph_utils::strip_cardinal_apocope(*f)});
        }
        return phrase(std::string(*i));
    }
    return std::nullopt;
}

std::optional<std::string> decimal_amount(const tag::FieldList & fields) {
    std::optional<decimals::Parts> p = decimals::parts(fields);
    // Here the currency comes last and the flags sit before it. The size check leaves room for it
    // after the consumed fields, so the range for `between` cannot run backwards.
    if (!p || fields.empty() || fields.back().key != "currency_maj" || fields.size() < p->consumed + 1) {
        return std::nullopt;
    }
    const std::optional<std::string_view> m = common::str_value(fields.back().value);
    tag::FieldList between(fields.begin() + static_cast<std::ptrdiff_t>(p->consumed), fields.end() - 1);
    if (!m || !only_po_from(between, 0)) {
        return std::nullopt;
    }
    // Holds the text that p->quantity views, so it must outlive the calls to masc below.
    std::string quantity;
    if (p->quantity) {
        quantity = join({*p->quantity, "de"});
        p->quantity = quantity;
    }
    if (is_fem(*m)) {
        // With a quantity such as "millones" the number goes with that masculine word and not with
        // the currency, so a feminine currency still takes the masculine form. With neither a
        // fraction nor a quantity the feminine case gives nothing.
        if (p->fractional && !p->quantity) {
            if (const std::optional<std::string> f = decimals::fem(*p)) {
                return join({*f, *m});
            }
        } else if (p->quantity) {
            return join({decimals::masc(*p), *m});
        }
    }
    if (is_masc(*m)) {
        return join({decimals::masc(*p), *m});
    }
    return std::nullopt;
}

// Reads a fraction with its minor unit and no major one, as in "cincuenta céntimos".
std::optional<std::string> minor_alone(const tag::FieldList & fields) {
    const std::optional<std::string_view> f = usable(fields, 0, "fractional_part");
    const std::optional<std::string_view> minor = usable(fields, 1, "currency_min");
    if (!f || !minor || !only_po_from(fields, 2)) {
        return std::nullopt;
    }
    if (is_fem(*minor)) {
        return join({fem(*f), *minor});
    }
    if (is_masc(*minor)) {
        return join({*f, *minor});
    }
    return std::nullopt;
}

}  // namespace

bool is_fem(std::string_view name) {
    return in_table(taggers::money::FEM_PLURAL(), name);
}

bool is_masc(std::string_view name) {
    return in_table(taggers::money::MASC_PLURAL(), name);
}

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    for (auto rule : {integer_amount, minor_with_integer, decimal_amount, minor_alone}) {
        if (std::optional<std::string> text = rule(fields)) {
            return text;
        }
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::es::verbalizers::money
