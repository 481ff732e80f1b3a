#include "mod.h"

#include "taggers/tokenize_and_classify.h"
#include "verbalizers/mod.h"

#include "../common.h"

namespace talvex_textnorm::lang::ja {

namespace {

bool japanese_letter(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF);
}

// A match's minute with its mark before a word or a particle as minutes ("90'に" 九十分に).
std::optional<std::u32string> match_minutes(std::u32string_view chars) {
    return common::marked_minutes_as(
        chars, U"",
        [](std::u32string_view c, const common::MarkedMinute & minute) -> std::optional<std::u32string_view> {
            const size_t after = minute.mark + 1;
            const size_t word = after + (common::char_at(c, after) == ' ' ? 1 : 0);
            return japanese_letter(common::char_at(c, word)) ? std::optional<std::u32string_view>(U"分") : std::nullopt;
        });
}

std::optional<std::u32string> floors_of_building(std::u32string_view chars) {
    return common::floor_of_floors(chars, U"階", U"階建ての");
}

std::optional<std::u32string> kelvins(std::u32string_view chars) {
    return common::kelvins_as(chars, U"ケルビン");
}

// A formula's count stands apart from a number after it ("CO₂ 125 g/km", its subscript made a digit).
std::optional<std::u32string> formula_number_apart(std::u32string_view chars) {
    return common::formula_number_apart(chars, U"、", true);
}

class Ja : public pipeline::Grammar {
public:
    Ja() : classifiers_{&union_} {}

    // A floor over the building's floors is one of them ("4/9階" 九階建ての四階); a "K" after a number
    // is kelvin ("300 K").
    std::optional<std::u32string> pre_classify(std::u32string_view text) const override {
        return common::rewrite_in_turn(text, std::nullopt,
                                       {floors_of_building, match_minutes, kelvins, formula_number_apart});
    }

    std::string_view                code() const override { return "ja"; }
    lattice::Shape                  shape() const override { return lattice::Shape::of(10); }
    const pipeline::Classifiers &   classifiers() const override { return classifiers_; }
    const lattice::Classifier *     punct() const override { return nullptr; }
    std::string_view                token_join() const override { return ""; }

    std::optional<std::string> verbalize(const tag::FieldList & fields) const override {
        std::string out;
        if (!verbalizers::verbalize_into(fields, out)) {
            return std::nullopt;
        }
        return out;
    }

    // Each token is spoken through the first ordering of its fields that the verbalizers accept.
    std::optional<std::string> verbalize_split(const std::vector<tag::FieldList> & tokens) const override {
        return common::speak_unjoined(tokens, verbalizers::verbalize_into);
    }

private:
    taggers::tokenize_and_classify::Union union_;
    pipeline::Classifiers                 classifiers_;
};

}  // namespace

const pipeline::Grammar & grammar() {
    static const Ja ja;
    return ja;
}

}  // namespace talvex_textnorm::lang::ja
