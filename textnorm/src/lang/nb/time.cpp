// Norwegian clock times: hours, minutes and seconds after "kl." or "klokken" and before
// "am" or "pm", each read as its number, and hours, minutes and seconds taken.

#include "basic.h"

#include "../../text.h"
#include "../common.h"

#include <array>
#include <utility>

namespace talvex_textnorm::lang::nb::basic {

namespace {

// Each prefix ends in its blank, so no text matches two of them: «kl. 7» does not start with "kl
// ".
constexpr std::array<std::string_view, 5> PREFIXES = {"kl. ", "Kl. ", "kl ", "Kl ", "klokken "};

// The blank before a suffix is not part of it; single_time takes it off, so «7pm» and «7 pm» read
// alike.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> SUFFIXES = {{
    {"am", "formiddag"},
    {"AM", "formiddag"},
    {"a.m.", "formiddag"},
    {"f.m.", "formiddag"},
    {"pm", "ettermiddag"},
    {"PM", "ettermiddag"},
    {"p.m.", "ettermiddag"},
    {"e.m.", "ettermiddag"},
}};

// Takes one or two digits, so «7» and «07» both give 7. A caller that needs exactly two digits
// must test the size itself, as minsec does.
std::optional<unsigned> two_digit_value(std::string_view text) {
    if (text.empty() || text.size() > 2 || !common::all_ascii_digits(text)) {
        return std::nullopt;
    }
    unsigned v = 0;
    for (const char c : text) {
        v = v * 10 + static_cast<unsigned>(c - '0');
    }
    return v;
}

bool minute_shaped(std::string_view part) {
    return part.size() == 2 && part[0] >= '0' && part[0] <= '5' &&
           common::is_ascii_digit(static_cast<unsigned char>(part[1]));
}

// base_time followed by hour: what a prefix or a suffix may stand with.
std::vector<std::string> time_or_hour(std::string_view text) {
    // Four digits of hours and minutes, as the military writes them: kl. 0600 is klokken seks.
    const bool military = text.size() == 4 && common::all_ascii_digits(text);
    // «0600» becomes "06.00" and reads as "seks". The hour reading below refuses four digits, so
    // it adds no second entry.
    std::vector<std::string> out =
        base_time(military ? std::string(text.substr(0, 2)) + "." + std::string(text.substr(2)) : std::string(text));
    if (std::optional<std::string> h = hour(text)) {
        out.push_back(std::move(*h));
    }
    return out;
}

}  // namespace

std::optional<std::string> hour(std::string_view text) {
    const std::optional<unsigned> v = two_digit_value(text);
    // 24 is refused here; base_time lets it through for «24:00» alone.
    if (!v || *v >= 24) {
        return std::nullopt;
    }
    // Going through the value drops a leading zero: «07» is read as 7, "sju".
    return number::cardinal(std::to_string(*v), false);
}

std::optional<std::string> minsec(std::string_view text, bool empty_zero) {
    const std::optional<unsigned> v = two_digit_value(text);
    if (!v || text.size() != 2 || *v >= 60) {
        return std::nullopt;
    }
    // An empty string is a success, unlike nullopt: it tells base_time that the minutes are 00 and
    // may go unsaid.
    if (empty_zero && *v == 0) {
        return std::string();
    }
    if (*v >= 10) {
        return number::cardinal(text, false);
    }
    // Below ten the zero is spoken, so «05» is "null fem".
    return "null " + *number::cardinal(std::to_string(*v), false);
}

std::optional<std::string> duration(std::string_view text) {
    const size_t colon = text.find(':');
    // The length is settled before text[colon + 3] is read. «2:05:09» has its colon at 1 and 7
    // characters, and reads as "to timer fem minutter og ni sekunder".
    if (colon == std::string_view::npos || colon + 6 != text.size() || text[colon + 3] != ':' ||
        !minute_shaped(text.substr(colon + 1, 2)) || !minute_shaped(text.substr(colon + 4))) {
        return std::nullopt;
    }
    // Hours of two digits are a clock: 14:30:15.
    const std::optional<unsigned> h = colon == 1 ? two_digit_value(text.substr(0, colon)) : std::nullopt;
    if (!h) {
        return std::nullopt;
    }
    // One has a fixed phrase because the noun changes too: "en time" against "to timer". Minutes
    // and seconds are neuter, hours are not.
    const auto counted = [](unsigned v, bool neuter, const char * one, const char * many) {
        return v == 1 ? std::string(one) : *number::cardinal(std::to_string(v), neuter) + " " + many;
    };
    return counted(*h, false, "en time", "timer") + " " +
           counted(*two_digit_value(text.substr(colon + 1, 2)), true, "ett minutt", "minutter") + " og " +
           counted(*two_digit_value(text.substr(colon + 4)), true, "ett sekund", "sekunder");
}

std::vector<std::string> base_time(std::string_view text) {
    // Either mark may stand in either place. In «12:30:15» the marks are at 2 and 5, which leaves
    // "30" as minutes and "15" as seconds.
    const size_t first = text.find_first_of(":.");
    if (first == std::string_view::npos) {
        return {};
    }
    const size_t second = text.find_first_of(":.", first + 1);
    const std::string_view minutes =
        text.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1);
    std::string_view seconds = second == std::string_view::npos ? std::string_view() : text.substr(second + 1);
    // Seconds may take tenths or hundredths after a comma: 12:30:15,5.
    const std::string_view fraction = common::seconds_fraction(seconds);
    // The extra one is the comma: "15,5" has the fraction "5" and loses two characters. This must
    // happen before minute_shaped, which takes exactly two.
    seconds.remove_suffix(fraction.empty() ? 0 : fraction.size() + 1);
    if (!minute_shaped(minutes) || (second != std::string_view::npos && !minute_shaped(seconds))) {
        return {};
    }
    // The end of the day, 24:00, is tjuefire.
    const bool end_of_day = second == std::string_view::npos && text.substr(0, first) == "24" && minutes == "00";
    const std::optional<std::string> h = end_of_day ? number::cardinal("24", false) : hour(text.substr(0, first));
    const std::optional<std::string> m = minsec(minutes, true);
    if (!h || !m) {
        return {};
    }
    if (second == std::string_view::npos) {
        // «14:00» is just "fjorten", while «14:05» is "fjorten null fem".
        return {m->empty() ? *h : *h + " " + *m};
    }
    std::optional<std::string> s = minsec(seconds, false);
    if (!s) {
        return {};
    }
    if (!fraction.empty()) {
        // With a fraction the seconds lose their leading zero, so "05,5" is read as the decimal
        // 5,5; whole seconds keep it. Only the first reading of the decimal is used.
        s = decimal_number(std::to_string(*two_digit_value(seconds)) + "," + std::string(fraction)).front();
    }
    std::vector<std::string> out = {*h + " " + *m + " " + *s};
    if (minutes == "00") {
        // Minutes of 00 are also said out: «14:00:05» adds "fjorten null null null fem".
        out.push_back(*h + " null null " + *s);
    }
    return out;
}

// The parts are compared as text, so only "0" leaves the minutes out and only "1" takes the
// singular. Minutes other than these, and whole seconds other than "1", must be readable as
// cardinals, since the result is used unchecked. With 2, 5 and 31 the outcome is "to minutter og
// ", the decimal 5,31 and " sekunder".
std::string race(std::string_view minutes, std::string_view seconds, std::string_view fraction) {
    std::string out = minutes == "0"   ? std::string()
                      : minutes == "1" ? std::string("ett minutt og ")
                                       : *number::cardinal(minutes, true) + " minutter og ";
    if (fraction.empty()) {
        return out + (seconds == "1" ? "ett sekund" : *number::cardinal(seconds, true) + " sekunder");
    }
    return out + decimal_number(std::string(seconds) + "," + std::string(fraction)).front() + " sekunder";
}

// Tries the bare time, then a prefix, then a suffix, each on the whole text. The two do not
// combine: «kl. 7 pm» leaves "7 pm" after the prefix and "kl. 7" before the suffix, and neither is
// a time or an hour. Text that fits nothing gives an empty vector.
std::vector<std::string> single_time(std::string_view text) {
    std::vector<std::string> out = base_time(text);
    for (const std::string_view prefix : PREFIXES) {
        if (!common::starts_with(text, prefix)) {
            continue;
        }
        for (const std::string & t : time_or_hour(text.substr(prefix.size()))) {
            out.push_back("klokken " + t);
        }
    }
    for (const auto & suffix : SUFFIXES) {
        if (!common::ends_with(text, suffix.first)) {
            continue;
        }
        for (const std::string & t :
             time_or_hour(less_trailing_blank(text.substr(0, text.size() - suffix.first.size())))) {
            out.push_back(t + " " + std::string(suffix.second));
        }
    }
    return out;
}

}  // namespace talvex_textnorm::lang::nb::basic
