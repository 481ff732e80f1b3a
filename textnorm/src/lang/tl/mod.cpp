#include "mod.h"

#include "../common.h"
#include "verbalizers.h"

namespace talvex_textnorm::lang::tl {

namespace {

constexpr int64_t PUNCT_WEIGHT = 1100000;

}  // namespace

// An inch mark and a per mille sign belong to their number ("27″", "3‰.").
Tagalog::Tagalog()
    : punct_(common::Punctuation::en(PUNCT_WEIGHT, {"″", "‰"})),
      formula_({"ay katumbas ng", "kuwadrado", "kubiko", nullptr, true}, 1010000),
      classifiers_{&taggers_, &formula_} {}

std::optional<std::u32string> Tagalog::pre_classify(std::u32string_view chars) const {
    return common::minus_for_equation_dashes(chars, U"ay katumbas ng", U"\u2212");
}

std::optional<std::string> Tagalog::verbalize(const tag::FieldList & fields) const {
    if (fields.size() != 1) {
        return std::nullopt;
    }
    const tag::Field & field = fields[0];
    if (field.key == "name") {
        return common::name_words(field.value);
    }
    if (field.value.kind == tag::Value::Kind::Dict) {
        return verbalizers::body(field.key, field.value.dict);
    }
    return std::nullopt;
}

const pipeline::Grammar & grammar() {
    static const Tagalog GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::tl
