#pragma once

// Chinese times (branch 4): clock times with colons, times with hour, minute and second
// units, the forms with 差, and an optional am or pm suffix.

#include <string>
#include <string_view>

namespace talvex_textnorm::lang::zh::taggers {

struct Sink;

namespace time {

using Chars = std::u32string_view;

// The characters after a run of digits at which a time may start.
constexpr std::u32string_view FOLLOWERS = U"':个個分刻小差点秒點：′";

enum class Kind : unsigned char { Hours, Minutes, Seconds };

// One time component: its number word and unit word; absent when `word` is empty.
struct Comp {
    Kind kind = Kind::Hours;
    std::string_view word;
    std::string_view unit;

    bool present() const {
        return !word.empty();
    }
};

// A recognised time; which members count depends on `form` (0 clock, 1 units, 2 差
// around the hour, 3 差 between minutes and seconds).
struct T {
    int form = 0;
    std::string_view hours, minutes, seconds;  // form 0; seconds may be absent (empty)
    Comp comps[3];                             // form 1: up to three; form 2: C, A, B; form 3: A, B
    size_t before = 0, after = 0;              // form 2: the counts of 差
    std::string_view suffix;
    size_t end = 0;
};

// Appends `key: "<word><unit>"`.
void write_comp(std::string & out, const Comp & comp);
// Appends the fields of the time's body and suffix.
void write(const T & t, std::string & out);

// Reports every time starting at `pos`.
void spans(Chars chars, size_t pos, Sink & sink);

}  // namespace time
}  // namespace talvex_textnorm::lang::zh::taggers
