/*
 * Turns Odia clock times, years, small date numbers and time-zone offsets into words. Clock and
 * offset fields are checked by numeric, which gets its digit values from graph_utils, and the
 * checked values then index NUMBER_WORDS. Both clock functions go through split, so accepting and
 * writing follow the same rules, and write_clock parses the text again instead of relying on an
 * earlier result. Text that does not fit gives an empty optional, false or, in write_clock, an
 * unchanged output string.
 */
#include "datetime.h"

#include "../../text.h"
#include "../common.h"
#include "graph_utils.h"

#include <vector>

namespace talvex_textnorm::lang::odia::datetime {

const std::array<std::string_view, 12> MONTHS = {
    "ଜାନୁଆରୀ", "ଫେବୃଆରୀ", "ମାର୍ଚ୍ଚ", "ଅପ୍ରେଲ", "ମଇ", "ଜୁନ", "ଜୁଲାଇ", "ଅଗଷ୍ଟ", "ସେପ୍ଟେମ୍ବର", "ଅକ୍ଟୋବର", "ନଭେମ୍ବର", "ଡିସେମ୍ବର",
};

const std::array<std::string_view, 1> OTHER_MONTH_SPELLINGS = {"ଏପ୍ରିଲ"};

// Both halves run from January to December, so an index modulo 12 gives the month: March stands at
// 2 and 14. May is its own short form and stands at 4 and 16; dropping either entry would shift
// the months after it.
const std::array<std::string_view, 24> ENGLISH_MONTHS = {
    "Jan", "Feb",  "Mar",  "Apr",    "May",       "Jun",      "Jul",      "Aug",
    "Sep", "Oct",  "Nov",  "Dec",    "January",   "February", "March",    "April",
    "May", "June", "July", "August", "September", "October",  "November", "December",
};

namespace {

constexpr std::string_view NBSP = "\u00A0";

struct Zone {
    std::string_view code;
    std::array<std::string_view, 3> letters;
};

// zone_offset stops at the first code its text begins with, so no code may be a prefix of another.
constexpr Zone ZONES[] = {
    {"UTC", {"ୟୁ", "ଟି", "ସି"}},  {"GMT", {"ଜି", "ଏମ୍", "ଟି"}}, {"IST", {"ଆଇ", "ଏସ୍", "ଟି"}}, {"EST", {"ଇ", "ଏସ୍", "ଟି"}},
    {"PST", {"ପି", "ଏସ୍", "ଟି"}}, {"CST", {"ସି", "ଏସ୍", "ଟି"}}, {"EDT", {"ଇ", "ଡି", "ଟି"}},   {"PDT", {"ପି", "ଡି", "ଟି"}},
    {"CDT", {"ସି", "ଡି", "ଟି"}},  {"CET", {"ସି", "ଇ", "ଟି"}},  {"BST", {"ବି", "ଏସ୍", "ଟି"}},  {"JST", {"ଜେ", "ଏସ୍", "ଟି"}},
};

// The match is exact and case-sensitive. The result points into the static table, so it stays
// valid; null means an unknown code.
const Zone * zone(std::string_view code) {
    for (const Zone & z : ZONES) {
        if (z.code == code) {
            return &z;
        }
    }
    return nullptr;
}

struct Clock {
    // Views into the text given to split, so a Clock must not outlive that text.
    std::vector<std::string_view> parts;  // hour, minute and maybe second
    const Zone * zone = nullptr;
};

// The parts of a clock time, or nothing when the text is none.
std::optional<Clock> split(std::string_view text, bool allow_seconds) {
    Clock c;
    const size_t space = text.find(' ');
    if (space != std::string_view::npos) {
        c.zone = zone(text.substr(space + 1));
        if (c.zone == nullptr) {
            return std::nullopt;
        }
        text = text.substr(0, space);
    }
    for (size_t at = 0;;) {
        const size_t colon = text.find(':', at);
        // Without a further colon the length is npos, which takes the rest of the text. A fourth
        // part ends the loop, and the count check below then rejects a text such as 1:2:3:4.
        c.parts.push_back(text.substr(at, colon == std::string_view::npos ? colon : colon - at));
        if (colon == std::string_view::npos || c.parts.size() > 3) {
            break;
        }
        at = colon + 1;
    }
    const std::optional<unsigned> hour =
        c.parts.size() < 2 || c.parts.size() > (allow_seconds ? 3u : 2u) ? std::nullopt : numeric(c.parts[0], 24, true);
    if (!hour) {
        return std::nullopt;
    }
    for (size_t k = 1; k < c.parts.size(); ++k) {
        // A single nonzero digit passes, so 10:5 is five past ten, but 10:0 fails. numeric returns
        // only the value, so the digits are looked up again to count them; that lookup has a
        // result because numeric succeeded on the same part.
        const std::optional<unsigned> v = numeric(c.parts[k], 59, true);
        // Zero is written with two digits, ASCII or Odia (three bytes each): 10:00, ୧୦:୦୦. The
        // hour 24 is the day's end, 24:00, with nothing after it.
        if (!v || (*v == 0 && graph_utils::digit_values(c.parts[k])->size() != 2) || (*hour == 24 && *v != 0)) {
            return std::nullopt;
        }
    }
    return c;
}

}  // namespace

std::optional<unsigned> numeric(std::string_view text, unsigned max, bool allow_zero) {
    const std::optional<std::vector<unsigned>> d = graph_utils::digit_values(text);
    // The limit counts digits, not bytes, and a leading zero is allowed: 07 gives 7, while 007
    // fails.
    if (!d || d->empty() || d->size() > 2) {
        return std::nullopt;
    }
    const unsigned value = d->size() == 1 ? (*d)[0] : (*d)[0] * 10 + (*d)[1];
    if (value > max || (value == 0 && !allow_zero)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::pair<std::string, int64_t>> year(std::string_view text) {
    const std::optional<std::vector<unsigned>> d = graph_utils::digit_values(text);
    if (!d) {
        return std::nullopt;
    }
    // 1100 to 1999 in hundreds: ଅଠର ଶହ ସତାବନ, ଉନିଶ ଶହ ସତଚାଳିଶ.
    if (d->size() == 4 && (*d)[0] == 1 && (*d)[1] >= 1) {
        // For 1857 the second digit picks word 10 + 8 and xx is 57. 1905 has xx 5 and reads no
        // zero, and 1900 ends after the hundred. Years from 1000 to 1099 fall through to the plain
        // cardinal.
        const unsigned xx = (*d)[2] * 10 + (*d)[3];
        std::string words = (*d)[1] == 9 ? std::string("ଉନିଶ") : std::string(graph_utils::NUMBER_WORDS[10 + (*d)[1]]);
        words += " ଶହ";
        if (xx != 0) {
            words += " ";
            words += graph_utils::NUMBER_WORDS[xx];
        }
        return std::make_pair(std::move(words), int64_t{-10000});
    }
    std::optional<std::string> words = graph_utils::cardinal(text);
    if (!words) {
        return std::nullopt;
    }
    return std::make_pair(std::move(*words), int64_t{0});
}

bool accepts_clock(std::string_view text, bool allow_seconds) {
    return split(text, allow_seconds).has_value();
}

void write_clock(std::string & out, std::string_view text) {
    const std::optional<Clock> c = split(text, true);
    if (!c) {
        return;
    }
    // Dereferencing is valid because split has already passed the same parts with the same limits.
    const auto value = [&](size_t k) { return *numeric(c->parts[k], k == 0 ? 24 : 59, true); };
    out += graph_utils::NUMBER_WORDS[value(0)];
    out += "ଟା";
    const unsigned m = value(1);
    if (c->parts.size() == 2) {
        if (m != 0) {
            out += NBSP;
            out += graph_utils::NUMBER_WORDS[m];
        }
    } else {
        // An empty minute or second group writes no separator, so no double blank is read.
        if (m != 0) {
            // Here each number carries its unit, since either may be missing: 10:00:05 reads the
            // hour, then five with the word for seconds.
            out += NBSP;
            out += graph_utils::NUMBER_WORDS[m];
            out += NBSP;
            out += "ମିନିଟ୍";
        }
        const unsigned s = value(2);
        if (s != 0) {
            out += NBSP;
            out += graph_utils::NUMBER_WORDS[s];
            out += NBSP;
            out += "ସେକେଣ୍ଡ";
        }
    }
    if (c->zone != nullptr) {
        for (const std::string_view letter : c->zone->letters) {
            out += NBSP;
            out += letter;
        }
    }
}

std::optional<std::string> zone_offset(std::string_view text) {
    for (const Zone & z : ZONES) {
        // The code must be followed by a sign and at least one more byte, which keeps the index
        // and the substr below in range.
        if (!common::starts_with(text, z.code) || text.size() < z.code.size() + 2) {
            continue;
        }
        const char sign = text[z.code.size()];
        const std::string_view offset = text.substr(z.code.size() + 1);
        const size_t colon = offset.find(':');
        const std::optional<unsigned> hours = numeric(offset.substr(0, colon), 14, true);
        const std::optional<unsigned> minutes =
            colon == std::string_view::npos ? std::optional<unsigned>(0) : numeric(offset.substr(colon + 1), 59, true);
        // UTC+5:30 has its colon at 1 and an offset of 4 bytes, so it passes; UTC+5:3 is a byte
        // short and fails. Without a colon the minutes are 0 and are left out of the words.
        if ((sign != '+' && sign != '-') || !hours || !minutes ||
            (colon != std::string_view::npos && offset.size() != colon + 3)) {
            return std::nullopt;
        }
        std::string words = std::string(z.letters[0]) + " " + std::string(z.letters[1]) + " " +
                            std::string(z.letters[2]) + (sign == '+' ? " ପ୍ଲସ୍ " : " ମାଇନସ୍ ") +
                            std::string(graph_utils::NUMBER_WORDS[*hours]);
        if (*minutes != 0) {
            words += " " + std::string(graph_utils::NUMBER_WORDS[*minutes]);
        }
        return words;
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::odia::datetime
