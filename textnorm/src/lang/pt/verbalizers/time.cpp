/*
 * Builds the spoken time from left to right while the fields are read in their fixed order. Each
 * optional part adds its words only when present, and an error in one or a leftover field discards
 * the phrase.
 */
#include "time.h"

namespace talvex_textnorm::lang::pt::verbalizers::time {

namespace {

// The hours arrive in the masculine, and the four forms that change before «hora» are matched as
// whole phrases. The rest just take « horas», as in «dez horas».
std::string hour_phrase(std::string_view hours) {
    if (hours == "um") {
        return "uma hora";
    }
    if (hours == "dois") {
        return "duas horas";
    }
    if (hours == "vinte e um") {
        return "vinte e uma horas";
    }
    if (hours == "vinte e dois") {
        return "vinte e duas horas";
    }
    return std::string(hours) + " horas";
}

}  // namespace

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    const std::optional<std::string_view> hours = f.take("hours");
    if (!hours) {
        return std::nullopt;
    }
    std::string out = hour_phrase(*hours);
    const common::Fields::Optional minutes = f.opt("minutes");
    if (minutes.error) {
        return std::nullopt;
    }
    // Seconds are read only after minutes, so seconds straight after the hours remain unread and
    // fail at the end. Minutes alone carry no unit: «dez horas e trinta».
    if (minutes.value) {
        out.append(" e ").append(*minutes.value);
        const common::Fields::Optional seconds = f.opt("seconds");
        if (seconds.error) {
            return std::nullopt;
        }
        if (seconds.value) {
            // One takes the singular: um minuto, um segundo.
            out.append(*minutes.value == "um" ? " minuto e " : " minutos e ").append(*seconds.value);
            out.append(*seconds.value == "um" ? " segundo" : " segundos");
        }
    }
    const common::Fields::Optional suffix = f.opt("suffix");
    if (suffix.error) {
        return std::nullopt;
    }
    if (suffix.value) {
        out.append(" ").append(*suffix.value);
    }
    f.preserve_order();
    if (!f.at_end()) {
        return std::nullopt;
    }
    return out;
}

}  // namespace talvex_textnorm::lang::pt::verbalizers::time
