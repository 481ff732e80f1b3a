#pragma once

// The per-thread phase flag of the Greek grammar: clear while candidates are searched
// (taggers only say whether they accept a span), set while a chosen candidate's words are
// written.

#include <optional>
#include <string>

namespace talvex_textnorm::lang::el {

// The calling thread's flag; false until a materialize sets it.
bool writing_tags();

// Sets the calling thread's flag for its lifetime and puts the old value back after.
class WritingTags {
  public:
    WritingTags();
    ~WritingTags();
    WritingTags(const WritingTags &) = delete;
    WritingTags & operator=(const WritingTags &) = delete;

  private:
    bool saved_;
};

// A tagger's reading as the phase wants it: the words while tags are written, the empty
// text (an accepted span) otherwise.
inline std::optional<std::string> in_phase(std::optional<std::string> words) {
    if (words && !writing_tags()) {
        words->clear();
    }
    return words;
}

}  // namespace talvex_textnorm::lang::el
