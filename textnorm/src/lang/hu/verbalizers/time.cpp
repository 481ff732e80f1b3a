/*
 * Takes the hour, then the optional minute, second, suffix and zone words and the order flag, and
 * joins the chosen pieces with blanks. The flag picks one of two layouts: with it the unit words
 * "óra", "perc" and "másodperc" can be added around the values, without it only "óra" can.
 */
#include "time.h"

#include "../../common.h"

#include <vector>

namespace talvex_textnorm::lang::hu::verbalizers::time {

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    const std::optional<std::string_view> h = f.take("hours");
    if (!h) {
        return std::nullopt;
    }
    const common::Fields::Optional m = f.opt("minutes");
    const common::Fields::Optional s = f.opt("seconds");
    const common::Fields::Optional x = f.opt("suffix");
    const common::Fields::Optional z = f.opt("zone");
    if (m.error || s.error || x.error || z.error) {
        return std::nullopt;
    }
    const bool ordered = f.preserve_order();
    if (!f.at_end()) {
        return std::nullopt;
    }
    // Without the flag, hours and minutes alone are turned down, as are seconds without minutes;
    // minutes pass with seconds or a suffix beside them.
    if (!ordered && ((m.value && !s.value && !x.value) || (s.value && !m.value))) {
        return std::nullopt;
    }
    if (ordered && x.value && z.value) {
        return std::nullopt;
    }
    std::vector<std::string_view> pieces = {*h};
    const bool spoken_minutes = m.value && *m.value != "nulla";
    if (ordered) {
        // Hours with only a suffix get no "óra" here: the suffix follows the hour word directly.
        if (m.value || s.value || !x.value) {
            pieces.push_back("óra");
        }
        if (spoken_minutes) {
            pieces.push_back(*m.value);
        }
        if (m.value && (s.value || !x.value)) {
            pieces.push_back("perc");
        }
        if (s.value) {
            pieces.push_back(*s.value);
            // A suffix takes the place of "másodperc" after the seconds.
            pieces.push_back(x.value ? *x.value : std::string_view("másodperc"));
        } else if (x.value) {
            pieces.push_back(*x.value);
        }
    } else {
        if (m.value && x.value && !s.value) {
            pieces.push_back("óra");
        }
        if (spoken_minutes) {
            pieces.push_back(*m.value);
        }
        if (s.value) {
            pieces.push_back(*s.value);
        }
        if (x.value) {
            pieces.push_back(*x.value);
        }
    }
    if (z.value) {
        pieces.push_back(*z.value);
    }
    std::string out;
    for (std::string_view piece : pieces) {
        out.append(out.empty() ? "" : " ").append(piece);
    }
    return out;
}

}  // namespace talvex_textnorm::lang::hu::verbalizers::time
