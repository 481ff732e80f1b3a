#pragma once

// What every Korean tagger builds on: the text helpers, the non-owning callables through
// which taggers report spans and write tag text, and the builders of tagger results.

#include "../common.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::ko {

using Chars = std::u32string_view;

using common::char_at;
using common::digit_run_end;
using common::is_ascii_digit;
using common::starts_with;

inline bool is_ascii_alnum(char32_t c) {
    return is_ascii_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The first position at or after p that is not white space (or the length).
size_t skip_space(Chars chars, size_t p);

inline bool is_hangul_syllable(char32_t c) {
    return c >= 0xAC00 && c <= 0xD7A3;
}

// Whether the last syllable of `words` ends in a consonant: the particle after it is 은 or 과,
// not 는 or 와.
bool closed_syllable(std::string_view words);

// A hyphen or the minus sign U+2212.
inline bool is_minus_sign(char32_t c) {
    return c == '-' || c == U'\u2212';
}

// Whether p holds a minus sign: a '-' right after a digit joins two numbers ("3-1", "10-20%").
inline bool minus_at(Chars chars, size_t p) {
    return is_minus_sign(char_at(chars, p)) && (p == 0 || !is_ascii_digit(chars[p - 1]));
}

// A callable borrowed for the duration of a call: taggers report through it and the
// union only keeps it while the report runs.
template <class Sig>
class FnRef;

template <class R, class... A>
class FnRef<R(A...)> {
  public:
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, FnRef>>>
    FnRef(F && f)  // NOLINT: implicit on purpose
        : object_(const_cast<void *>(static_cast<const void *>(std::addressof(f)))), call_([](void * o, A... a) -> R {
              return (*static_cast<std::remove_reference_t<F> *>(o))(std::forward<A>(a)...);
          }) {}

    R operator()(A... a) const {
        return call_(object_, std::forward<A>(a)...);
    }

  private:
    void * object_;
    R (*call_)(void *, A...);
};

// Appends a span's tag text; gives the same text every time it runs.
using TagWriter = FnRef<void(std::string &)>;
// What a callback tagger reports: end, weight, whether the id penalty applies, the text.
using SpanCallback = FnRef<void(size_t, int64_t, bool, TagWriter)>;
// The continuation of a matcher of the date and time taggers: end, weight, text.
using Next = FnRef<void(size_t, int64_t, TagWriter)>;

// One span of a list tagger.
struct TaggedSpan {
    std::string text;
    size_t end = 0;
    int64_t weight = 0;
};
using Spans = std::vector<TaggedSpan>;

namespace graph_utils {

// Appends (text, end, weight) unless a span of that end and text is there; that one then
// keeps the smaller weight.
void add(Spans & list, size_t end, std::string text, int64_t weight);

// Appends `name: "` what the writer writes `"`.
template <class W>
void field(std::string & out, std::string_view name, W && writer) {
    out.append(name).append(": \"");
    writer(out);
    out.push_back('"');
}

// A writer of a fixed text.
inline auto cross(std::string_view text) {
    return [text](std::string & out) { out.append(text); };
}

// The first writer's text, one space, the second's.
inline auto joined(TagWriter first, TagWriter second) {
    return [first, second](std::string & out) {
        first(out);
        out.push_back(' ');
        second(out);
    };
}

// The first writer's text immediately followed by the second's.
inline auto glued(TagWriter first, TagWriter second) {
    return [first, second](std::string & out) {
        first(out);
        second(out);
    };
}

// The `name` field of a text, as the word and whitelist branches write it.
inline void name_field(std::string & out, std::string_view value) {
    field(out, "name", cross(value));
}

}  // namespace graph_utils

}  // namespace talvex_textnorm::lang::ko
