#pragma once

// Italian electronic addresses: domains, web addresses with their protocol, e-mail
// addresses and "@" handles, their characters copied into the tag.

#include "tagger.h"

#include <initializer_list>
#include <string_view>

namespace talvex_textnorm::lang::it::taggers::electronic {

// The symbols of addresses and their readings.
const text::Table & symbols();

// ASCII letters, digits and the first character of every symbol; "@" is not among them.
bool allowed(char32_t c);

// Finds, once per text, where the scan for "@" or "." stops from each position; called
// before the first position of every text.
void reset_stops(std::u32string_view chars);

class Electronic : public Tagger {
  public:
    using Tagger::Tagger;
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;

  private:
    // The tag text is written only under TARGET: an address offers a candidate at each
    // of its characters.
    struct Field {
        std::string_view name;
        size_t from;
        size_t to;
    };
    void push(std::u32string_view chars, std::vector<lattice::Candidate> & out, size_t end, int32_t id,
              std::initializer_list<Field> fields) const;
};

}  // namespace talvex_textnorm::lang::it::taggers::electronic
