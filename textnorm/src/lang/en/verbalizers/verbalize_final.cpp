/*
 * Turns one tagged English token into spoken text by finding its class name in a table of
 * verbalizer functions and handing that function the token's inner fields. Tokens with the key
 * "name" skip the table and are read as they stand. Non-breaking spaces mark blanks inside a
 * spoken text and become plain spaces at the very end. The repair of a glued quantity is a
 * separate step: verbalize_inner does not call it, so a caller runs split_glued first and
 * verbalizes its result when there is one.
 */
#include "verbalize_final.h"

#include "../../common.h"
#include "date.h"
#include "decimal.h"
#include "electronic.h"
#include "measure.h"
#include "money.h"
#include "ordinal.h"
#include "telephone.h"
#include "time.h"

#include <algorithm>

namespace talvex_textnorm::lang::en::verbalizers::verbalize_final {

namespace {

// The quotes belong to the marker: a fractional part holding 5"quantity: "million splits into 5
// and million.
constexpr std::string_view GLUED = "\"quantity: \"";

using Verbalizer = std::optional<std::string> (*)(const tag::FieldList &);

struct Class {
    std::string_view name;
    Verbalizer       verbalize;
};

// The money, date and time classes join this table with their taggers.
constexpr Class CLASSES[] = {
    {"cardinal", cardinal},
    {"ordinal", ordinal::ordinal},
    {"decimal", decimal::decimal},
    {"fraction", decimal::fraction},
    {"telephone", telephone::telephone},
    {"date", date::date},
    {"time", time::time},
    {"money", money::money},
    {"measure", measure::measure},
    {"electronic", electronic::electronic},
};

std::string blanks_for_nbsp(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // At the last byte compare sees a single byte, which cannot equal the pair, so a lone 0xC2
        // at the end is copied as it is.
        if (text.compare(i, 2, "\xC2\xA0") == 0) {
            out.push_back(' ');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

}  // namespace

bool has_glued(const tag::Field & field) {
    if (field.value.kind == tag::Value::Kind::Dict) {
        return std::any_of(field.value.dict.begin(), field.value.dict.end(), has_glued);
    }
    return field.value.kind == tag::Value::Kind::String && field.key == "fractional_part" &&
           field.value.text.find(GLUED) != std::string_view::npos;
}

std::optional<tag::FieldList> split_glued(const tag::FieldList & fields) {
    if (std::none_of(fields.begin(), fields.end(), has_glued)) {
        return std::nullopt;
    }
    tag::FieldList out;
    for (const tag::Field & field : fields) {
        if (field.value.kind == tag::Value::Kind::Dict) {
            // No result from the inner call means there was nothing to repair in it, and the field
            // is copied unchanged.
            std::optional<tag::FieldList> inner = split_glued(field.value.dict);
            out.push_back(inner ? tag::Field{field.key, tag::Value::of_dict(std::move(*inner))} : field);
        } else if (has_glued(field)) {
            const std::string_view text = field.value.text;
            const size_t at = text.find(GLUED);
            out.push_back({field.key, tag::Value::string(text.substr(0, at))});
            out.push_back({"quantity", tag::Value::string(text.substr(at + GLUED.size()))});
        } else {
            out.push_back(field);
        }
    }
    return out;
}

std::optional<std::string> verbalize_inner(const tag::FieldList & fields) {
    if (fields.size() != 1) {
        return std::nullopt;
    }
    const tag::Field & field = fields[0];
    if (field.key == "name" && field.value.kind == tag::Value::Kind::String) {
        // A plain blank refuses the name; a non-breaking one passes this test and is turned into a
        // blank after it, so the order matters.
        if (field.value.text.find(' ') != std::string_view::npos) {
            return std::nullopt;
        }
        return blanks_for_nbsp(field.value.text);
    }
    if (field.value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    for (const Class & c : CLASSES) {
        if (c.name != field.key) {
            continue;
        }
        std::optional<std::string> text = c.verbalize(field.value.dict);
        if (text && text->size() >= 2 && text->find("\xC2\xA0") != std::string::npos) {
            return blanks_for_nbsp(*text);
        }
        return text;
    }
    return std::nullopt;
}

std::optional<std::string> cardinal(const tag::FieldList & fields) {
    if (fields.empty()) {
        return std::nullopt;
    }
    common::Fields f(fields);
    bool negative = false;
    if (fields[0].key == "negative") {
        const std::optional<std::string_view> value = f.take("negative");
        // A minus with no number after it is refused.
        if (!value || *value != "true" || f.at_end()) {
            return std::nullopt;
        }
        negative = true;
    }
    const std::optional<std::string_view> integer = f.take("integer");
    // A field left over after the integer refuses the token, so nothing is dropped from the
    // reading unnoticed.
    if (!integer || !f.at_end()) {
        return std::nullopt;
    }
    return negative ? "minus " + std::string(*integer) : std::string(*integer);
}

}  // namespace talvex_textnorm::lang::en::verbalizers::verbalize_final
