/*
 * Builds the spoken time from left to right, hours first, and gives none as soon as a field cannot
 * be read as a number.
 */
#include "time.h"

#include "../mod.h"
#include "../taggers/cardinal.h"

namespace talvex_textnorm::lang::it::verbalizers::time {

std::optional<std::string> number(std::string_view digits) {
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    // Zero is answered here, before the reader for the other numbers is called.
    if (digits == "0") {
        return taggers::cardinal::words().zero;
    }
    std::string out;
    int64_t ignored = 0;
    if (!taggers::cardinal::two_digit_no_zero(digits, out, ignored)) {
        return std::nullopt;
    }
    return out;
}

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    common::Fields cursor(fields);
    const std::optional<std::string_view> hours = cursor.take("hours");
    std::optional<std::string> out = hours ? number(*hours) : std::nullopt;
    if (!out) {
        return std::nullopt;
    }
    const common::Fields::Optional minutes = cursor.opt("minutes");
    if (minutes.error) {
        return std::nullopt;
    }
    if (minutes.value) {
        *out += " e ";
        // These three values have fixed wordings and are matched as text before the general
        // reader: hours "3" with minutes "15" give "tre e un quarto".
        if (*minutes.value == "15") {
            *out += "un quarto";
        } else if (*minutes.value == "30") {
            *out += "mezza";
        } else if (*minutes.value == "1") {
            *out += "un minuto";
        } else if (const std::optional<std::string> words = number(*minutes.value)) {
            out->append(*words).append(" minuti");
        } else {
            return std::nullopt;
        }
        // Seconds are looked for only after minutes, so seconds straight after the hours stay
        // unread and the end test refuses them.
        const common::Fields::Optional seconds = cursor.opt("seconds");
        if (seconds.error) {
            return std::nullopt;
        }
        if (seconds.value) {
            // The words are made even for "1", where "un secondo" then replaces them.
            const std::optional<std::string> words = number(*seconds.value);
            if (!words) {
                return std::nullopt;
            }
            out->append(" e ").append(*seconds.value == "1" ? "un secondo" : *words + " secondi");
        }
    }
    if (!end(cursor)) {
        return std::nullopt;
    }
    return out;
}

}  // namespace talvex_textnorm::lang::it::verbalizers::time
