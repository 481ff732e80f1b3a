#pragma once

// Spanish clock times: "20:30", "8.15", "20:30:15", "20:30 h", "8:30 pm", "8 pm", "8 h",
// "8h30min", each optionally followed by a time zone and an offset.

#include "../mod.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::es::taggers::time {

struct Zone {
    std::string_view name;
    std::string_view sign;     // empty without an offset
    std::string_view hour;
    std::string_view minutes;  // may be empty
};

// One time reading; the texts are views of the time tables' words.
struct T {
    std::string_view                hours;
    size_t                          end = 0;
    int64_t                         weight = 0;
    std::optional<std::string_view> minutes;
    std::optional<std::string_view> seconds;
    std::optional<std::string_view> suffix;
    std::optional<Zone>             zone;
    bool                            duration = false;  // "2h 15m": dos horas quince minutos
    bool said_hours = false;                           // "21:00 h", "21 h": veintiuna horas
};

// The tag text of a reading.
std::string tag(const T & reading);

// Appends `reading` and its time-zone variants to `list`.
void zone_opt(std::u32string_view chars, const T & reading, std::vector<T> & list);

// Whether a book of the Bible stands before `pos` and one space: "Juan 3:16".
bool after_bible_book(std::u32string_view chars, size_t pos);

// Whether a ratio after or before the word that names it starts at `pos`: "dilución 1:10"
// uno a diez, no clock time.
bool named_ratio(std::u32string_view chars, size_t pos);

// Empties this thread's stash (a new text starts).
void reset_stash();

class Time : public Lazy {
public:
    void run(std::u32string_view chars, size_t pos, Sink & sink) const override;
    std::optional<std::string> recall(std::u32string_view chars, size_t start, size_t end, int64_t weight,
                                      int32_t local_id) const override;
};

}  // namespace talvex_textnorm::lang::es::taggers::time
