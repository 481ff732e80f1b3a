#pragma once

// The name rule: a span without white space spoken as written, cheaper the more
// Arabic-script letters it holds. Read one character at a time, so that every end of a
// span is judged in constant time.

#include <cstdint>
#include <optional>
#include <string_view>

namespace talvex_textnorm::lang::ur::taggers::word {

inline constexpr int32_t ID = 13;

bool is_arabic_letter_or_mark(char32_t c);
// A percent-like sign, core punctuation or one of the union's marks.
bool is_punctuation(char32_t c, std::u32string_view marks);

class Scan {
public:
    // `marks`: the union's mark string.
    Scan(std::u32string_view chars, size_t pos, std::u32string_view marks);
    // Takes the character at e - 1; returns the weight of the span [pos, e) as a name, or
    // none when no variant of it is accepted.
    std::optional<int64_t> extend(size_t e);

private:
    struct State {
        int64_t letters = 0;
        bool    punct_seen = false;
        bool    pct_last = false;
        bool    rejected = false;
    };
    // `punct`: whether `c` is punctuation, asked once per character.
    void step(State & state, char32_t c, bool punct) const;
    bool end_ok(char32_t c) const;

    std::u32string_view chars_;
    std::u32string_view marks_;
    size_t              starts_[2];
    size_t              start_count_;
    bool                start_ok_[2];  // whether a span may begin at each start
    State               before_[2];  // the inner text up to the last character, exclusive
    State               now_[2];
};

}  // namespace talvex_textnorm::lang::ur::taggers::word
