/*
 * Turns the pieces of a written date or clock time into Bulgarian words: months, eras, days and
 * times. The set of characters a date may hold is built from the month and era tables, so a new
 * row there widens it. Month abbreviations don't feed that set; one with a new letter would not be
 * covered. The day and clock readers check the shape of the text before converting its digits,
 * refuse with nullopt, and leave the wording to the ordinal and cardinal functions.
 */
#include "datetime.h"

#include "../../text.h"
#include "../common.h"
#include "graph_utils.h"
#include "ordinal.h"

#include <algorithm>

namespace talvex_textnorm::lang::bg::datetime {

const std::array<std::string_view, 12> MONTHS = {"януари", "февруари", "март",      "април",    "май",     "юни",
                                                 "юли",    "август",   "септември", "октомври", "ноември", "декември"};

// A full name comes back as the caller's own view and lives only as long as that text; an
// abbreviation gives a view into MONTHS. The point is required: "окт" gives an empty view.
std::string_view month_named(std::string_view word) {
    // The numbers are zero-based indices into MONTHS, so "септ." with 8 gives "септември".
    static constexpr std::pair<std::string_view, int> ABBREVIATIONS[] = {
        {"ян.", 0},   {"яну.", 0},  {"февр.", 1}, {"фев.", 1},  {"мар.", 2},  {"апр.", 3},   {"авг.", 7},
        {"септ.", 8}, {"сеп.", 8},  {"окт.", 9},  {"ноем.", 10}, {"ное.", 10}, {"дек.", 11},
    };
    if (common::contains(MONTHS, word)) {
        return word;
    }
    for (const auto & [abbreviation, month] : ABBREVIATIONS) {
        if (word == abbreviation) {
            return MONTHS[month];
        }
    }
    return {};
}

const std::array<std::pair<std::string_view, std::string_view>, 12> ERAS = {{
    {"пр.н.е.", "преди новата ера"},
    {"пр. н. е.", "преди новата ера"},
    {"пр.н.е", "преди новата ера"},
    {"пр. Хр.", "преди новата ера"},
    {"пр.Хр.", "преди новата ера"},
    {"BC", "преди новата ера"},
    {"B.C.", "преди новата ера"},
    {"след н.е.", "след новата ера"},
    {"след н. е.", "след новата ера"},
    {"от н.е.", "след новата ера"},
    {"AD", "след новата ера"},
    {"A.D.", "след новата ера"},
}};

// Built on the first call and kept. Words are split into code points, not bytes, because callers
// ask about a char32_t. The eras bring in the blank and the Latin capitals of "BC" and "AD"; no
// digit is in the set.
const std::vector<char32_t> & date_chars() {
    static const std::vector<char32_t> CHARS = [] {
        std::vector<char32_t> out;
        const auto add = [&out](std::string_view word) {
            for (size_t i = 0; i < word.size();) {
                out.push_back(text::next_char(word, i));
            }
        };
        for (std::string_view month : MONTHS) {
            add(month);
        }
        for (const auto & era : ERAS) {
            add(era.first);
        }
        add("година");
        add("г.");
        // The sort comes first because unique drops only neighbouring duplicates, and
        // is_date_char's binary search relies on the order.
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }();
    return CHARS;
}

bool is_date_char(char32_t c) {
    const std::vector<char32_t> & chars = date_chars();
    return std::binary_search(chars.begin(), chars.end(), c);
}

std::optional<std::string> day(std::string_view digits) {
    // With at most two digits left after this check, stoul can neither throw nor overflow.
    if (digits.empty() || digits.size() > 2 || !common::all_ascii_digits(digits)) {
        return std::nullopt;
    }
    const unsigned value = unsigned(std::stoul(std::string(digits)));
    if (value < 1 || value > 31) {
        return std::nullopt;
    }
    // Going through the number drops a leading zero: "05" is passed on as "5".
    return ordinal::ordinal(std::to_string(value), MASCULINE);
}

std::optional<Clock> clock(std::string_view text) {
    const size_t first = text.find(':');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const size_t second = text.find(':', first + 1);
    if (second != std::string_view::npos && text.find(':', second + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view hours = text.substr(0, first);
    // Without a second colon, min turns npos into the end of the text: "7:05" takes 4 - 1 - 1 = 2
    // characters, "05".
    const std::string_view minutes = text.substr(first + 1, std::min(second, text.size()) - first - 1);
    if (hours.empty() || hours.size() > 2 || !common::all_ascii_digits(hours) || minutes.size() != 2 ||
        !common::all_ascii_digits(minutes)) {
        return std::nullopt;
    }
    const unsigned h = unsigned(std::stoul(std::string(hours)));
    const unsigned m = unsigned(std::stoul(std::string(minutes)));
    // The day ends at 24:00.
    if (h > 24 || m >= 60 || (h == 24 && (m != 0 || second != std::string_view::npos))) {
        // "24:00" passes, while "24:01" and "24:00:00" are refused here.
        return std::nullopt;
    }
    Clock out;
    // to_string gives digits without a leading zero, a form cardinal accepts, so the result can be
    // dereferenced: "07" is read as 7.
    out.words = *graph_utils::cardinal(std::to_string(h), MASCULINE);
    const std::string minute_words = *graph_utils::cardinal(std::to_string(m), FEMININE);
    if (second == std::string_view::npos) {
        if (m != 0) {
            out.words += " и " + minute_words;
        }
        return out;
    }
    const std::string_view secs = text.substr(second + 1);
    // Zero minutes with written seconds have no reading ("1:00:30"), so the minutes spoken below
    // are 1 to 59.
    if (secs.size() != 2 || !common::all_ascii_digits(secs) || m == 0) {
        return std::nullopt;
    }
    const unsigned s = unsigned(std::stoul(std::string(secs)));
    if (s > 59) {
        return std::nullopt;
    }
    // «1:30:00» един час и тридесет минути: no seconds are said.
    if (s == 0) {
        out.words += (h == 1 ? " час и " : " часа и ") + minute_words + (m == 1 ? " минута" : " минути");
        out.seconds = true;
        return out;
    }
    // Only a lone one takes the singular: "един час", "една минута", but "двадесет и една минути".
    out.words += (h == 1 ? " час, " : " часа, ") + minute_words + (m == 1 ? " минута и " : " минути и ") +
                 *graph_utils::cardinal(std::to_string(s), FEMININE) + (s == 1 ? " секунда" : " секунди");
    // The flag tells the caller that the words already name their units; H:MM leaves it false and
    // gives bare numbers.
    out.seconds = true;
    return out;
}

}  // namespace talvex_textnorm::lang::bg::datetime
