#pragma once

// Definite ordinals written as the article joined to digits (ال3): the classifier, and
// the verbalizer that other grammars also speak their ordinal tokens through.

#include "../../lattice.h"
#include "../../tag.h"
#include "../../text.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::ar::ordinal {

// 1 to 999 and their ordinal words with the article.
const text::Table & ordinals();

// The feminine ordinal of 1 to 99 with the article: الخامسة عشرة, الحادية والعشرون.
std::string feminine(uint32_t n);
// The words of an `ordinal` token: its one `integer` field.
std::optional<std::string> verbalize(const tag::FieldList & fields);

class OrdinalClassifier : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::ar::ordinal
