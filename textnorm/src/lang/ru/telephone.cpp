/*
 * Recognizes a telephone number written in one of a few fixed layouts and spells it in Russian,
 * group by group. The layout is chosen from the first character and the separators; the matching
 * branch collects views of the digit groups, and one shared loop at the end turns them into words.
 * A text that fits no layout gives nothing rather than a partial reading. span only tests the text
 * and offers a candidate without words; materialize parses the same text again to fill in the tag,
 * so nothing is kept between the two calls.
 */
#include "telephone.h"

#include "../common.h"
#include "number.h"

#include <algorithm>

namespace talvex_textnorm::lang::ru::telephone {

namespace {

bool is_separator(char c) {
    return c == ' ' || c == '-' || c == '.';
}

// An `at` at or past the end gives 0, so callers may probe a position before they know that the
// text reaches it.
size_t digits_at(std::string_view text, size_t at) {
    size_t end = at;
    while (end < text.size() && common::is_ascii_digit(static_cast<unsigned char>(text[end]))) {
        ++end;
    }
    return end - at;
}

// Two to four groups of two to four digits.
bool parts(std::string_view text, std::vector<std::string_view> & groups) {
    // `count` covers just the groups found here, since `groups` may already hold a trunk digit and
    // an area. On failure the groups pushed so far stay in the vector, so a caller has to give up
    // the whole text.
    size_t at = 0, count = 0;
    while (true) {
        const size_t n = digits_at(text, at);
        if (n < 2 || n > 4) {
            return false;
        }
        groups.push_back(text.substr(at, n));
        ++count;
        at += n;
        if (at == text.size()) {
            break;
        }
        // A separator must have more text after it, so "123-45-" fails, and so does a fifth group.
        if (count == 4 || !is_separator(text[at]) || at + 1 >= text.size()) {
            return false;
        }
        ++at;
    }
    return count >= 2;
}

// "(", an area, ")" and one blank at `at`; `at` moves past them.
bool bracketed_area(std::string_view text, size_t & at, std::vector<std::string_view> & groups) {
    if (at >= text.size() || text[at] != '(') {
        return false;
    }
    const size_t n = digits_at(text, at + 1);
    // The length test comes before the two reads that need it. For "(495) 123-45-67" n is 3, the
    // blank is at 5 and `at` ends at 6.
    if (n < 2 || n > 4 || at + 1 + n + 1 >= text.size() || text[at + 1 + n] != ')' || text[at + 2 + n] != ' ') {
        return false;
    }
    groups.push_back(text.substr(at + 1, n));
    at += n + 3;
    return true;
}

// Expects exactly two digits. A leading zero is spoken on its own, as the bare number would lose
// it: "05" gives ноль and then the cardinal of 5.
std::string two_digits(std::string_view g) {
    if (g == "00") {
        return "ноль ноль";
    }
    if (g[0] == '0') {
        return "ноль " + number::cardinal(static_cast<uint64_t>(g[1] - '0'));
    }
    return number::cardinal(std::stoull(std::string(g)));
}

}  // namespace

std::optional<std::string> spell_group(std::string_view g) {
    if (g.empty() || !common::all_ascii_digits(g)) {
        return std::nullopt;
    }
    // Three digits are read as one number, four as two pairs: "1205" becomes 12, then ноль and 5.
    // Longer groups are refused, so std::stoull cannot overflow here.
    switch (g.size()) {
    case 1:
        return number::cardinal(static_cast<uint64_t>(g[0] - '0'));
    case 2:
        return two_digits(g);
    case 3:
        if (g == "000") {
            return "ноль ноль ноль";
        }
        if (g[0] == '0' && g[1] == '0') {
            return "ноль ноль " + number::cardinal(static_cast<uint64_t>(g[2] - '0'));
        }
        if (g[0] == '0') {
            return "ноль " + number::cardinal(std::stoull(std::string(g.substr(1))));
        }
        return number::cardinal(std::stoull(std::string(g)));
    case 4:
        return two_digits(g.substr(0, 2)) + " " + two_digits(g.substr(2));
    default:
        return std::nullopt;
    }
}

std::optional<std::string> render_telephone(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::vector<std::string_view> groups;
    std::string country;
    if (text[0] == '+') {
        const size_t n = digits_at(text, 1);
        // n < 1 is tested first, so text[1] exists when it is compared with zero.
        if (n < 1 || n > 3 || text[1] == '0' || 1 + n >= text.size() || !is_separator(text[1 + n])) {
            return std::nullopt;
        }
        country = "плюс " + number::cardinal(std::stoull(std::string(text.substr(1, n))));
        size_t at = 2 + n;
        // bracketed_area leaves `at` and `groups` alone when it fails, so an area without brackets
        // can be tried from the same position, as in "+7 495 123-45-67".
        if (!bracketed_area(text, at, groups)) {
            const size_t area = digits_at(text, at);
            if (area < 2 || area > 4 || at + area >= text.size() || !is_separator(text[at + area])) {
                return std::nullopt;
            }
            groups.push_back(text.substr(at, area));
            at += area + 1;
        }
        if (!parts(text.substr(at), groups)) {
            return std::nullopt;
        }
    } else if (text.size() == 9 && digits_at(text, 0) == 3 && text[3] == '-' && digits_at(text, 4) == 2 &&
               text[6] == '-' && digits_at(text, 7) == 2) {
        // A local number of a city: "123-45-67".
        for (size_t at : {0, 4, 7}) {
            groups.push_back(text.substr(at, at == 0 ? 3 : 2));
        }
    } else if (common::is_ascii_digit(static_cast<unsigned char>(text[0]))) {
        if (digits_at(text, 0) != 1 || text.size() < 2) {
            return std::nullopt;
        }
        // Hyphens throughout: "8-800-555-35-35" has 15 characters, with its groups at 0, 2, 6, 10
        // and 13.
        if (text.size() == 15 && text[1] == '-' && digits_at(text, 2) == 3 && text[5] == '-' && digits_at(text, 6) == 3 &&
            text[9] == '-' && digits_at(text, 10) == 2 && text[12] == '-' && digits_at(text, 13) == 2) {
            for (size_t at : {0, 2, 6, 10, 13}) {
                groups.push_back(text.substr(at, at == 0 ? 1 : at == 2 || at == 6 ? 3 : 2));
            }
        } else if (text.size() > 6 && is_separator(text[1]) && digits_at(text, 2) == 3 && is_separator(text[5]) &&
                   text[6] != '(') {
            // "8 800 555-35-35": the trunk digit and the area without brackets; a group of
            // two digits tells it from a number grouped in thousands.
            groups.push_back(text.substr(0, 1));
            groups.push_back(text.substr(2, 3));
            // The search starts after the trunk digit and the area. "8 800 555 350" has just 555
            // and 350 there and is refused.
            if (!parts(text.substr(6), groups) ||
                std::none_of(groups.begin() + 2, groups.end(), [](std::string_view g) { return g.size() == 2; })) {
                return std::nullopt;
            }
        } else {
            groups.push_back(text.substr(0, 1));
            size_t at = 2;
            if (!is_separator(text[1]) || !bracketed_area(text, at, groups) || !parts(text.substr(at), groups)) {
                return std::nullopt;
            }
        }
    } else {
        size_t at = 0;
        if (!bracketed_area(text, at, groups) || !parts(text.substr(at), groups)) {
            return std::nullopt;
        }
    }
    std::string words = country;
    for (std::string_view group : groups) {
        const std::optional<std::string> spoken = spell_group(group);
        if (!spoken) {
            return std::nullopt;
        }
        // At the first group `words` is empty unless a country code was written.
        if (!words.empty()) {
            words.push_back(' ');
        }
        words.append(*spoken);
    }
    return words;
}

void span(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    if (render_telephone(text)) {
        out.push_back({"", end, 1100000, 0});
    }
}

// Needs the same text that span accepted; if the text does not parse, the candidate stays as it
// was.
void materialize(std::string_view text, lattice::Candidate & candidate) {
    const std::optional<std::string> words = render_telephone(text);
    if (!words) {
        return;
    }
    std::string tag;
    common::TagWriter writer(tag, "telephone");
    writer.field("number_part", *words);
    writer.close();
    candidate.text = std::move(tag);
}

}  // namespace talvex_textnorm::lang::ru::telephone
