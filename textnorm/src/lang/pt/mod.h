#pragma once

// The Portuguese grammar: span classifiers over one tagger each, its own punctuation
// classifier, and the verbalization of a token by the verbalizer of its class.

#include "../../pipeline.h"
#include "../punctuation.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace talvex_textnorm::lang::pt {

// Symbols read aloud by name (symbol, name); none of them is punctuation here.
extern const common::SymbolTable WHITELIST_SYMBOLS;

// The punctuation classifier of the grammar: Unicode punctuation, the ASCII marks and the
// square brackets, less the whitelist symbols.
const common::Punctuation & punct();

class Pt : public pipeline::Grammar {
  public:
    Pt();

    std::string_view code() const override {
        return "pt";
    }
    lattice::Shape shape() const override {
        return lattice::Shape::of(9);
    }
    const pipeline::Classifiers & classifiers() const override {
        return classifiers_;
    }
    const lattice::Classifier * punct() const override;
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override;
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;

  private:
    std::vector<std::unique_ptr<lattice::Classifier>> owned_;
    pipeline::Classifiers classifiers_;
};

// Whether a field's value, or a value nested in it, holds a double quote.
bool needs_expand(const tag::Field & field);

// The grammar of code "pt", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::pt
