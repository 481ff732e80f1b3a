#pragma once

// The Portuguese word tagger: the fallback `name` reading of any single word, and bracketed
// transcriptions («[ˈkazɐ]», «[HH AH0 L OW1]») kept together as one token.

#include "../graph_utils.h"

#include "../../punctuation.h"

#include <optional>
#include <string_view>

namespace talvex_textnorm::lang::pt::taggers::word {

// Whether the inside of a bracketed transcription is letter codes or phonetic symbols.
bool is_transcription(std::u32string_view interior, const common::Punctuation & marks);

class Word {
  public:
    explicit Word(const common::Punctuation & marks) : marks_(&marks) {}

    bool starts(char32_t) const {
        return true;
    }
    size_t word_limit(std::u32string_view chars, size_t start) const;
    std::optional<graph_utils::Tagged> tag(std::u32string_view span) const;

  private:
    const common::Punctuation * marks_;
};

}  // namespace talvex_textnorm::lang::pt::taggers::word
