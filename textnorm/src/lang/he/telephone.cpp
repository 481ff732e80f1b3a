/*
 * Turns a telephone number into Hebrew readings along two routes, which can both answer for one
 * text. A text that opens with "+" and holds seven to fifteen digits is read as one digit string
 * with its punctuation dropped. The other route cuts off an area code and wants a well-grouped
 * subscriber number after it; behind a "+" it is tried for the possible splits of the leading
 * digits into country and area code. Both routes name digits through one helper, which refuses
 * anything but ASCII digits.
 */
#include "telephone.h"

#include "../common.h"
#include "cardinal.h"

#include <utility>
#include <vector>

namespace talvex_textnorm::lang::he::telephone {

namespace {

constexpr int64_t COMPACT_WEIGHT = 850000;
constexpr int64_t GROUPED_WEIGHT = 950000;
constexpr size_t MIN_COMPACT = 7;
constexpr size_t MAX_COMPACT = 15;

// A subscriber number: one block of 6 to 8 digits or 2 to 4 groups of 2 to 4, split at
// blanks and dashes; the groups' digit names joined by ", ".
std::optional<std::string> subscriber(std::string_view text) {
    std::vector<std::string_view> groups;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ' ' || text[i] == '-') {
            groups.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    // "1234567" passes as a block of seven and "123-4567" as groups of three and four, while
    // "1-234567" fails both tests. Two separators in a row leave an empty group, which is refused
    // too.
    const bool block = groups.size() == 1 && groups[0].size() >= 6 && groups[0].size() <= 8;
    bool grouped = groups.size() >= 2 && groups.size() <= 4;
    std::string out;
    for (const std::string_view g : groups) {
        grouped = grouped && g.size() >= 2 && g.size() <= 4;
        const std::optional<std::string> d = digits(g);
        if (!d) {
            return std::nullopt;
        }
        out += out.empty() ? "" : ", ";
        out += *d;
    }
    return block || grouped ? std::optional<std::string>(out) : std::nullopt;
}

void add_areas(Readings & out, const std::string & prefix, std::string_view rest) {
    std::vector<std::pair<std::string, std::string_view>> areas;
    const size_t close = rest.find(')');
    if (common::starts_with(rest, "(") && close != std::string_view::npos) {
        if (const std::optional<std::string> a = digits(rest.substr(1, close - 1))) {
            areas.emplace_back(*a, drop_first_blank(rest.substr(close + 1)));
        }
    }
    const size_t mark = rest.find_first_of(" -");
    if (mark != std::string_view::npos && mark > 0) {
        if (const std::optional<std::string> a = digits(rest.substr(0, mark))) {
            areas.emplace_back(*a, rest.substr(mark + 1));
        }
    }
    for (const auto & area : areas) {
        if (const std::optional<std::string> number = subscriber(area.second)) {
            out.push_back({prefix + area.first + ", " + *number, GROUPED_WEIGHT});
        }
    }
}

}  // namespace

std::optional<std::string> digits(std::string_view text) {
    if (!common::only_ascii_digits(text)) {
        return std::nullopt;
    }
    return cardinal::digit_by_digit(text);
}

Readings readings(std::string_view text) {
    Readings out;
    const bool plus = common::starts_with(text, "+");
    if (plus && text.size() > 1 && text.find_first_not_of("0123456789 ()-.", 1) == std::string_view::npos) {
        std::string collected;
        for (const char c : text) {
            if (common::is_ascii_digit(static_cast<unsigned char>(c))) {
                collected.push_back(c);
            }
        }
        if (collected.size() >= MIN_COMPACT && collected.size() <= MAX_COMPACT) {
            out.push_back({"פלוס " + *digits(collected), COMPACT_WEIGHT});
        }
    }
    add_areas(out, "", text);
    if (plus) {
        // The length of a country code is not known here, so each split is tried:
        // "+97250-123-4567" gives 9 with area 7250, 97 with 250, 972 with 50 and 9725 with 0, all
        // at the same weight.
        for (size_t k = 1; k + 1 < text.size() && common::is_ascii_digit(static_cast<unsigned char>(text[k])); ++k) {
            add_areas(out, "פלוס " + *digits(text.substr(1, k)) + ", ", text.substr(k + 1));
        }
    }
    return out;
}

}  // namespace talvex_textnorm::lang::he::telephone
