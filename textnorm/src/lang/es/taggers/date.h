#pragma once

// Spanish dates: day-first ("5 de enero de 2020", "5/1/2020"), year-first ("2020-01-05"),
// month-first ("enero 5"), Roman centuries ("siglo XXI") and years with an era ("300 a. c.").

#include "../mod.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::es::taggers::date {

// A partial date: up to three fields in the order they were read. A value of two texts
// (weekday and day words, or connector and year words) is written with one blank between.
struct D {
    struct Slot {
        std::string_view name;
        std::string_view first;
        std::string_view second;  // empty for a one-text value
    };

    std::array<std::optional<Slot>, 3> slots;
    size_t                             end = 0;
    int64_t                            weight = 0;

    D with(std::string_view name, std::string_view first, std::string_view second, size_t new_end,
           int64_t added_weight) const;
    std::string tag(bool preserve_order) const;
};

// The numbers 1 to `max` written with one or two digits at `pos`: (end, value).
std::vector<std::pair<size_t, unsigned>> small(std::u32string_view chars, size_t pos, unsigned max);

struct Century {
    std::string text;
    size_t      end = 0;
    int64_t     weight = 0;
};
std::vector<Century> roman_centuries(std::u32string_view chars, size_t pos);

// Empties this thread's stash (a new text starts).
void reset_stash();

class Date : public Lazy {
public:
    void run(std::u32string_view chars, size_t pos, Sink & sink) const override;
    std::optional<std::string> recall(std::u32string_view chars, size_t start, size_t end, int64_t weight,
                                      int32_t local_id) const override;
};

}  // namespace talvex_textnorm::lang::es::taggers::date
