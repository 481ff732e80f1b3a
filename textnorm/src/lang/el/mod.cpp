#include "mod.h"

#include "../common.h"

namespace talvex_textnorm::lang::el {

namespace {

std::optional<std::string> date_words(const tag::FieldList & date) {
    common::Fields fields(date);
    const std::optional<std::string_view> day = fields.take("day");
    const std::optional<std::string_view> month = fields.take("month");
    const std::optional<std::string_view> year = fields.take("year");
    if (!day || !month || !year || !fields.at_end() || day->empty() || month->empty() || year->empty()) {
        return std::nullopt;
    }
    return common::nbsp_as_space(std::string(*day) + " " + std::string(*month) + " " + std::string(*year));
}

}  // namespace

Greek::Greek() : classifiers_{&union_} {}

std::optional<std::string> Greek::verbalize(const tag::FieldList & fields) const {
    if (fields.size() != 1) {
        return std::nullopt;
    }
    if (fields[0].key == "name") {
        std::optional<std::string> words = common::name_words(fields[0].value);
        if (!words || words->empty()) {
            return std::nullopt;
        }
        return words;
    }
    if (fields[0].key == "date" && fields[0].value.kind == tag::Value::Kind::Dict) {
        return date_words(fields[0].value.dict);
    }
    return std::nullopt;
}

const pipeline::Grammar & grammar() {
    static const Greek GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::el
