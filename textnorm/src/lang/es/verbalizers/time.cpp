/*
 * Speaks a clock time or a duration by reading the fields in a fixed order: hours, an optional
 * feature that marks a duration, minutes, seconds or an am/pm suffix, zone, then preserve_order
 * flags. verbalize builds the words as it reads and drops them all if a field is left over. minute
 * and phrase supply the wording that only clock times need, with the help of tables for special
 * minutes and for the part of the day.
 */
#include "verbalizers.h"

#include "../../common.h"

namespace talvex_textnorm::lang::es::verbalizers::time {

namespace {

// Like the three tables below, this one is loaded on first use and kept, so the returned reference
// stays valid.
const text::Table & ALT_MINUTES() {
    static const text::Table TABLE = common::embedded_table("es-time-alt-minutes.tsv");
    return TABLE;
}
const text::Table & MORNING() {
    static const text::Table TABLE = common::embedded_table("es-time-morning.tsv");
    return TABLE;
}
const text::Table & AFTERNOON() {
    static const text::Table TABLE = common::embedded_table("es-time-afternoon.tsv");
    return TABLE;
}
const text::Table & EVENING() {
    static const text::Table TABLE = common::embedded_table("es-time-evening.tsv");
    return TABLE;
}

// The minutes of a clock time; a last "un" or "veintiún" stands alone as uno (las ocho y uno).
std::string minute(std::string_view m) {
    // A table entry goes before the rules below, and its first row is the one used.
    const text::RowRange rows = ALT_MINUTES().exact(m);
    if (!rows.empty()) {
        return (*rows.begin()).value;
    }
    if (common::ends_with(m, "veinti\xC3\xBAn")) {
        // "ún" takes three bytes in UTF-8, so cutting three leaves "veinti" and gives "veintiuno".
        return std::string(m.substr(0, m.size() - 3)) + "uno";
    }
    // "un" must be a whole word: "treinta y un" passes because of the blank before it and becomes
    // "treinta y uno".
    return common::ends_with(m, "un") && (m.size() == 2 || m[m.size() - 3] == ' ') ? std::string(m) + "o"
                                                                                   : std::string(m);
}

// The part of the day for hour `h` and suffix `x`. A suffix other than am or pm, or an hour that
// is not listed for it, gives nothing, and verbalize then gives up on the token.
std::optional<std::string> phrase(std::string_view h, std::string_view x) {
    const bool am = x == "am";
    const bool pm = x == "pm";
    if (am && !MORNING().exact(h).empty()) {
        // The literal is split so that the "a" is not taken as another digit of the hex escape.
        return std::string("de la ma\xC3\xB1" "ana");
    }
    if (pm && !AFTERNOON().exact(h).empty()) {
        return std::string("de la tarde");
    }
    if (pm && !EVENING().exact(h).empty()) {
        return std::string("de la noche");
    }
    // Twelve is settled here only if the tables have not already claimed it: pm is noon and am is
    // night.
    if (h == "doce" && (am || pm)) {
        return std::string(pm ? "del mediod\xC3\xAD" "a" : "de la noche");
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    const std::optional<std::string_view> hours = f.take("hours");
    if (!hours) {
        return std::nullopt;
    }
    std::string out(*hours);
    const common::Fields::Optional duration = f.opt("morphosyntactic_features");
    // An absent feature is fine and means a clock time; only an error ends the reading.
    if (duration.error) {
        return std::nullopt;
    }
    if (const std::optional<std::string_view> minutes = f.take("minutes")) {
        // A duration names its units even without seconds: "dos" and "un" give "dos horas un
        // minuto", where a clock time passes "un" to minute instead. Any value of the feature
        // counts here, while the branch for hours alone asks for "horas".
        if (duration.value) {
            out.append(*hours == "una" ? " hora " : " horas ").append(*minutes);
            out.append(*minutes == "un" ? " minuto" : " minutos");
            if (const std::optional<std::string_view> seconds = f.take("seconds")) {
                out.append(" y ").append(*seconds).append(*seconds == "un" ? " segundo" : " segundos");
            }
        } else if (const std::optional<std::string_view> seconds = f.take("seconds")) {
            // One hour, minute or second takes the singular.
            out.append(*hours == "una" ? " hora " : " horas ").append(*minutes);
            out.append(*minutes == "un" ? " minuto y " : " minutos y ").append(*seconds);
            out.append(*seconds == "un" ? " segundo" : " segundos");
        } else if (const std::optional<std::string_view> suffix = f.take("suffix")) {
            // An hour that does not fit its suffix fails the whole token and is not spoken without
            // the suffix.
            const std::optional<std::string> p = phrase(*hours, *suffix);
            if (!p) {
                return std::nullopt;
            }
            out.append(" y ").append(minute(*minutes)).append(" ").append(*p);
        } else {
            out.append(" y ").append(minute(*minutes));
        }
    } else if (const std::optional<std::string_view> suffix = f.take("suffix")) {
        const std::optional<std::string> p = phrase(*hours, *suffix);
        if (!p) {
            return std::nullopt;
        }
        out.append(" ").append(*p);
    } else if (duration.value == "horas" && *hours != "una") {
        // "a la 1:00 h" reads a la una.
        out.append(" horas");
    }
    const common::Fields::Optional zone = f.opt("zone");
    if (zone.error) {
        return std::nullopt;
    }
    if (zone.value) {
        out.append(" ").append(*zone.value);
    }
    // The body is empty because the call in the condition does the reading.
    while (f.preserve_order()) {
    }
    // Whatever was not read above, such as a suffix after seconds, makes the token fail even
    // though words were built.
    if (!f.at_end()) {
        return std::nullopt;
    }
    return out;
}

}  // namespace talvex_textnorm::lang::es::verbalizers::time
