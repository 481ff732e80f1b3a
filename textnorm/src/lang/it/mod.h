#pragma once

// The Italian grammar: one union over eight taggers that write their tag text only for
// the candidates of the chosen path, and the Italian verbalization of tokens.

#include "../../pipeline.h"

#include "../common.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace talvex_textnorm::lang::it {

// The taggers in member order; a candidate's identifier carries 1000 times its member.
class Union : public lattice::Classifier {
  public:
    Union();
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t pos, lattice::Candidate & candidate) const override;

  private:
    struct Member {
        std::unique_ptr<lattice::Classifier> tagger;
        bool digit_split = true;
    };
    void member(size_t m, std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const;

    std::vector<Member> members_;
};

// The spoken words of one token (a `name` string or one class dict), or none.
std::optional<std::string> verbalize(const tag::FieldList & fields);

// The grammar of code "it", built on first use.
const pipeline::Grammar & grammar();

namespace verbalizers {

// Whether the cursor is at the end once a trailing preserve_order is stepped over.
bool end(common::Fields & cursor);

}  // namespace verbalizers

}  // namespace talvex_textnorm::lang::it
