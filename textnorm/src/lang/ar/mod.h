#pragma once

// The Arabic grammar: fourteen category classifiers, each of which also reads a spoken
// symbol before its reading, a word classifier as the last resort, and the verbalizers
// of the tags, whose values already hold the spoken words.

#include "../../pipeline.h"
#include "../common.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace talvex_textnorm::lang::ar {

class Arabic : public pipeline::Grammar {
public:
    Arabic();

    std::string_view code() const override { return "ar"; }
    lattice::Shape shape() const override { return lattice::Shape::weighted_space(1100000); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier * punct() const override;
    // The Arabic digits as ASCII digits, and the Arabic decimal and thousands marks
    // between two digits as '.' and ','.
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override;
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;
    std::optional<std::string> verbalize_split(const std::vector<tag::FieldList> & tokens) const override;
    std::string post_process(std::string text) const override;
    std::string_view token_join() const override { return " "; }

private:
    std::vector<std::unique_ptr<lattice::Classifier>> owned_;
    pipeline::Classifiers classifiers_;
};

// Appends `text` with every no-break space written as a space.
void append_normalized(std::string & out, std::string_view text);

// The grammar of code "ar", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::ar
