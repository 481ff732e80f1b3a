#include "mod.h"

#include "taggers/tokenize_and_classify.h"
#include "verbalizers/mod.h"

#include "../common.h"

namespace talvex_textnorm::lang::ja {

namespace {

class Ja : public pipeline::Grammar {
public:
    Ja() : classifiers_{&union_} {}

    // A floor over the building's floors is one of them ("4/9階" 九階建ての四階).
    std::optional<std::u32string> pre_classify(std::u32string_view text) const override {
        return common::floor_of_floors(text, U"階", U"階建ての");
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
