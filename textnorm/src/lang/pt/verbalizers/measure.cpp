/*
 * Speaks a nested decimal, fraction or cardinal and puts the unit name after it. The kind of dict
 * decides the path: decimals and fractions are read before the unit, a cardinal after it, because
 * its gender depends on the unit. A fraction is first offered to a special wording for parts of
 * one unit and otherwise takes the plain number and unit form. A leftover field, in the nested
 * dict or in the outer list, makes the result empty.
 */
#include "measure.h"

#include "cardinal.h"
#include "decimal.h"
#include "fraction.h"

#include "../taggers/cardinal.h"
#include "../taggers/counted.h"
#include "../taggers/measure.h"

namespace talvex_textnorm::lang::pt::verbalizers::measure {

namespace {

// A reader of a number's fields; the cursor stays after what it read.
template <class Read>
std::optional<std::string> whole(const tag::FieldList & fields, Read && read) {
    // The nested reader may stop early, so a dict with unread fields counts as a failure here.
    common::Fields f(fields);
    std::optional<std::string> out = read(f);
    return out && f.at_end() ? out : std::nullopt;
}

// The singular name of the unit whose plural name is `units`.
std::optional<std::string> singular_of(std::string_view units) {
    // The two tables are joined by their key: the plural name leads to a row, and that row's key
    // is looked up among the singular names. If the key has no singular, the scan goes on to the
    // next row with the same plural name.
    for (const text::Row & row : taggers::measure::plural().rows) {
        if (row.value == units) {
            for (const text::Row & one : taggers::measure::singular().exact(row.key)) {
                return one.value;
            }
        }
    }
    return std::nullopt;
}

// A fraction of one unit, `said` its words: meio quilo, meia hora, três quartos de litro,
// dois quilos e meio.
std::optional<std::string> fraction_of_unit(const tag::FieldList & fields, const std::string & said,
                                            std::string_view units) {
    std::optional<std::string_view> integer, numerator, denominator, feature;
    // The fields can be picked out by name in one pass because fraction::inner has already
    // accepted their order.
    for (const tag::Field & field : fields) {
        if (field.key == "negative") {
            // An empty result is not an error for the caller, which then joins the number and the
            // unit in the plain way. Negative amounts take that route.
            return std::nullopt;
        }
        if (field.key == "integer_part") {
            integer = common::str_value(field.value);
        } else if (field.key == "numerator") {
            numerator = common::str_value(field.value);
        } else if (field.key == "denominator") {
            denominator = common::str_value(field.value);
        } else if (field.key == "morphosyntactic_features") {
            feature = common::str_value(field.value);
        }
    }
    const std::optional<std::string> one = singular_of(units);
    if (!one || !numerator || !denominator || !feature || (*feature != "ordinal" && *feature != "avos")) {
        return std::nullopt;
    }
    const bool feminine = taggers::counted::is_feminine(text::decode_utf8(*one));
    const bool half = *numerator == "um" && *denominator == "meio";
    const std::string meio = feminine ? "meia" : "meio";
    if (!integer) {
        // «um» and «meio» with «quilo» give «meio quilo», without the numerator; «três quartos»
        // with «litro» gives «três quartos de litro».
        return half ? meio + " " + *one : said + " de " + *one;
    }
    // Only a half can follow the unit after a whole part; two and three quarters keeps the plain
    // form.
    if (!half) {
        return std::nullopt;
    }
    const std::string count = feminine ? cardinal::feminine_of(std::string(*integer)) : std::string(*integer);
    // The unit is singular after «um» and plural otherwise: «um quilo e meio», «dois quilos e
    // meio».
    return count + " " + (*integer == "um" ? *one : std::string(units)) + " e " + meio;
}

// Whether the unit named `units` is feminine: duas horas, duzentas quilocalorias.
bool feminine_unit(std::string_view units) {
    // Only the first word of the name decides, so «milhas por hora» is judged by «milhas». `first`
    // is a view into `plain`, which has to outlive it.
    const std::string plain = common::nbsp_as_space(units);
    const std::string_view first = std::string_view(plain).substr(0, plain.find(' '));
    for (std::string_view noun : {"hora", "tonelada", "caloria", "quilocaloria", "milha", "rotação", "rotações",
                                  "unidade", "parte", "atmosfera", "polegada", "vez", "vezes"}) {
        // A listed noun also matches with one added s, as «horas» does for «hora». Plurals formed
        // in another way, such as «rotações», need their own entry.
        if (first == noun ||
            (first.size() == noun.size() + 1 && first.substr(0, noun.size()) == noun && first.back() == 's')) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    if (fields.empty()) {
        return std::nullopt;
    }
    common::Fields f(fields);
    std::optional<std::string> number;
    std::optional<std::string_view> units;
    if (const tag::FieldList * d = f.dict("decimal")) {
        number = whole(*d, [](common::Fields & c) { return decimal::numbers(c); });
        units = number ? f.take("units") : std::nullopt;
    } else if (const tag::FieldList * fr = f.dict("fraction")) {
        number = whole(*fr, [](common::Fields & c) { return fraction::inner(c); });
        units = number ? f.take("units") : std::nullopt;
        if (units) {
            if (std::optional<std::string> part = fraction_of_unit(*fr, *number, *units)) {
                // The result is ignored because the field is optional; the at_end check then
                // rejects whatever else remains.
                f.preserve_order();
                return f.at_end() ? part : std::nullopt;
            }
        }
    } else if (const tag::FieldList * c = f.dict("cardinal")) {
        // The unit is taken before the cardinal's own fields are read, since the number's gender
        // must be known by then.
        units = f.take("units");
        const bool feminine = units && feminine_unit(*units);
        number =
            units ? whole(*c, [feminine](common::Fields & k) { return cardinal::number(k, feminine); }) : std::nullopt;
    }
    if (!number || !units) {
        return std::nullopt;
    }
    f.preserve_order();
    if (!f.at_end()) {
        return std::nullopt;
    }
    // Round millions take «de» before the unit: três milhões de quilômetros.
    return *number + (taggers::cardinal::ends_in_scale(*number) ? " de " : " ") + std::string(*units);
}

}  // namespace talvex_textnorm::lang::pt::verbalizers::measure
