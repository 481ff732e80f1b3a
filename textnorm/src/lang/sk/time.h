#pragma once

// Slovak clock times (H:MM, H:MM:SS, an optional zone) read with hour, minute and second
// nouns in agreement.

#include "mod.h"

#include <string_view>

namespace talvex_textnorm::lang::sk::time {

Text base(std::string_view text);
// A clock time of hours and minutes after "o", "od", "do" or "po" ("o 7:30", "o 18.30", "o
// 9:00 hod.", "od 8:00"): the hour in the locative or the genitive, whose feminine forms are
// one, and the minutes counted, o siedmej tridsať, o jednej nula päť, o deviatej hodine, od
// ôsmej; seconds after them, o desiatej pätnásť a tridsať sekúnd.
// With `instrumental` the hour after "medzi", medzi ôsmou a dvanástou.
Text after_o(std::string_view text, bool instrumental = false);
// "18.30" as the clock time 18:30; minutes 01 to 12 may be a month and give none.
Text dotted(std::string_view text);
// A race time of hours with tenths to thousandths of a second, «1:02:03,4» jedna hodina dve
// minúty tri celé štyri desatiny sekundy; nothing for any other text.
Text race_with_fraction(std::string_view text);
// A count below 60 and the form of the noun it governs.
Text unit(unsigned n, std::string_view singular, std::string_view plural, std::string_view genitive_plural);

}  // namespace talvex_textnorm::lang::sk::time
