#pragma once

// Swedish clock times ("14:30", "kl. 8.15", "klockan är 14.05", "3 pm", "14:30 CET") and
// ranges of two times ("14.00–16.00"), read with plain numbers: "fjorton trettio". Bare
// H:MM:SS is a time taken: "två timmar en minut och nio sekunder".

#include "sink.h"

#include "../../tag.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::sv::time {

struct TimeRecipe {
    std::string_view                prefix;
    unsigned                        hour = 0;
    unsigned                        minute = 0;
    std::optional<unsigned>         seconds;
    std::u32string_view tenths;  // the seconds' digits after a comma: 5 of 12:30:15,5
    std::optional<std::string_view> suffix;
    std::optional<std::string_view> zone;
    size_t                          end = 0;
    // Hours, minutes and seconds taken, as a race time 2:01:09 or 1:30 h.
    bool taken = false;

    std::string render() const;
};

// A count below 100 of a common-gender unit: en minut, två minuter.
void append_counted(std::string & out, unsigned n, std::string_view one, std::string_view many);

std::optional<TimeRecipe> single_time(std::u32string_view chars, size_t pos);

void classify(std::u32string_view chars, size_t pos, Sink & sink);

}  // namespace talvex_textnorm::lang::sv::time

namespace talvex_textnorm::lang::sv {

std::optional<std::string> verbalize_time(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::sv
