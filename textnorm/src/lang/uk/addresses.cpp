// E-mail and web addresses, host names, IPv4 addresses and dotted versions (class 2), and
// telephone numbers (class 3).

#include "../../text.h"
#include "../common.h"
#include "cardinal.h"
#include "electronic.h"
#include "money.h"
#include "readings.h"
#include "telephone.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::uk::families {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> WEB_PREFIXES = {{
    {"https://", "ейч ті ті пі ес двокрапка слеш слеш"},
    {"http://", "ейч ті ті пі двокрапка слеш слеш"},
    {"www.", "дабл ю дабл ю дабл ю крапка"},
}};

// The parts spelled digit by digit with " крапка " between them, when there are at least
// `min_parts` and all are digits.
std::optional<std::string> dotted(const std::vector<std::string_view> & parts, size_t min_parts) {
    // Callers pass 3 for bare text, where two parts such as "12.50" may be an amount, and 2 where
    // a leading word or v already marks a version.
    if (parts.size() < min_parts) {
        return std::nullopt;
    }
    std::string words;
    for (const std::string_view part : parts) {
        if (!common::only_ascii_digits(part)) {
            return std::nullopt;
        }
        // The dereference has no check of its own: it relies on the digit test above and on
        // electronic::sequence reading plain digits even when no symbols are allowed.
        words += (words.empty() ? "" : " крапка ") + *electronic::sequence(part, "");
    }
    return words;
}

// Judged by the lengths of the parts, not their values: "12.05.2024" and "1.2.24" count as dates,
// while "1.2.3" does not, because its last part has one digit.
bool looks_like_date(const std::vector<std::string_view> & parts) {
    return parts.size() == 3 && parts[0].size() <= 2 && parts[1].size() <= 2 &&
           (parts[2].size() == 2 || parts[2].size() == 4);
}

// A first part of one to three digits without a leading zero, then parts of exactly three:
// "1.234.567" matches, "0.123.456" does not. Needs at least one part, since parts[0] is read at
// once.
bool looks_like_thousands(const std::vector<std::string_view> & parts) {
    if (parts[0].empty() || parts[0].size() > 3 || parts[0][0] == '0') {
        return false;
    }
    for (size_t i = 1; i < parts.size(); ++i) {
        if (parts[i].size() != 3) {
            return false;
        }
    }
    return true;
}

// Reads each of the four parts as a whole number, unlike dotted(), which spells its digits.
std::optional<std::string> ipv4(const std::vector<std::string_view> & parts) {
    if (parts.size() != 4) {
        return std::nullopt;
    }
    std::string words;
    for (const std::string_view part : parts) {
        // The tests run left to right, so std::stoi sees no letters and at most three digits, a
        // value up to 999 that cannot overflow. "256" passes the first two tests and fails the
        // last.
        if (part.size() > 3 || !common::only_ascii_digits(part) || std::stoi(std::string(part)) > 255) {
            return std::nullopt;
        }
        const std::optional<std::string> n = cardinal::number(part, false, false);
        if (!n) {
            return std::nullopt;
        }
        words += (words.empty() ? "" : " крапка ") + *n;
    }
    return words;
}

void dotted_numbers(std::string_view text, Gathered & g) {
    const std::vector<std::string_view> parts = common::split(text, '.');
    if (const std::optional<std::string> ip = ipv4(parts)) {
        g.add(*ip, 0);
    }
    // Once three or more parts are all digits the function ends here, even if the date or
    // thousands test holds the reading back, so such a text does not go on to the word-and-version
    // case.
    if (const std::optional<std::string> d = dotted(parts, 3)) {
        if (!looks_like_date(parts) && !looks_like_thousands(parts)) {
            g.add(*d, 0);
        }
        return;
    }
    // A currency's code leads an amount, no version: "USD 12.50".
    const size_t blank = text.find(' ');
    // Only ASCII letters may stand before the first blank, and they must not be a currency code.
    // For "Windows 3.11" the word is kept as written with its blank, and "3.11" follows digit by
    // digit.
    if (blank != std::string_view::npos && blank > 0 &&
        std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(blank),
                    [](char c) { return common::is_ascii_letter(static_cast<unsigned char>(c)); }) &&
        money::find_currency(text.substr(0, blank)) == nullptr) {
        if (const std::optional<std::string> d = dotted(common::split(text.substr(blank + 1), '.'), 2)) {
            g.add(std::string(text.substr(0, blank + 1)) + *d, 0);
        }
    }
}

// Wider than the separators that cut groups in short_group_count: a point or another white space
// character is accepted in the number spelled digit by digit, but does not part groups there.
bool is_phone_separator(char32_t c) {
    return c == ' ' || c == '(' || c == ')' || c == '-' || c == '.' || text::is_white_space(c);
}

// Expects the text after the plus sign and gives one word per digit, whatever the grouping. "380
// 44 123 45 67" has 12 digits and so lies within the 7 to 15 accepted; any character that is
// neither digit nor separator rejects the whole text.
std::optional<std::string> spelled_phone(std::string_view rest) {
    std::string words = "плюс";
    size_t digits = 0;
    for (size_t i = 0; i < rest.size();) {
        const char32_t c = text::next_char(rest, i);
        if (common::is_ascii_digit(c)) {
            ++digits;
            words += " " + std::string(cardinal::digit_word(static_cast<char>(c)));
        } else if (!is_phone_separator(c)) {
            return std::nullopt;
        }
    }
    // A separator after the last digit ends the sentence, not the number.
    const bool ends_in_digit = !rest.empty() && common::is_ascii_digit(static_cast<unsigned char>(rest.back()));
    return digits >= 7 && digits <= 15 && ends_in_digit ? std::optional<std::string>(words) : std::nullopt;
}

// A group's leading zeros are spoken, as every caller dials them: 044 is *нуль сорок
// чотири*, not *сорок чотири*.
std::optional<std::vector<std::string>> read_dialled_groups(const std::vector<std::string_view> & groups) {
    // No group may be empty, because size() - 1 would wrap around; telephone() checks this before
    // it calls.
    std::vector<std::string> words;
    for (const std::string_view group : groups) {
        // For a group of zeros only, find_first_not_of gives npos, and the minimum keeps the last
        // zero for cardinal::number. So "044" is one spoken zero and 44, and "00" is one spoken
        // zero and 0.
        const size_t nonzero = std::min(group.find_first_not_of('0'), group.size() - 1);
        std::string w;
        for (size_t i = 0; i < nonzero; ++i) {
            w += "нуль ";
        }
        const std::optional<std::string> n = cardinal::number(group.substr(nonzero), false, false);
        if (!n) {
            return std::nullopt;
        }
        words.push_back(w + *n);
    }
    return words;
}

// With an empty prefix the result starts at the first word, without a leading blank.
std::string joined(const std::vector<std::string> & words, std::string_view prefix) {
    std::string out(prefix);
    for (const std::string & w : words) {
        if (!out.empty()) {
            out.push_back(' ');
        }
        out.append(w);
    }
    return out;
}

// An international number's groups: (1 or 3), (3 after 1 or 2), 3, then 4 read as two
// pairs, or 2 and 2.
std::optional<std::vector<std::string_view>> international(const std::vector<std::string_view> & groups) {
    // Only lengths are compared here. "380 44 123 4567" has the lengths 3, 2, 3, 4 and becomes
    // 380, 44, 123, 45, 67; a first group of one digit needs a second of three, as in "1 212 555
    // 1234". The pieces are views into the caller's text, which must outlive them.
    if (groups.size() != 4 && groups.size() != 5) {
        return std::nullopt;
    }
    const size_t first = groups[0].size();
    if ((first != 1 && first != 3) || groups[1].size() != (first == 1 ? 3u : 2u) || groups[2].size() != 3) {
        return std::nullopt;
    }
    std::vector<std::string_view> out(groups.begin(), groups.begin() + 3);
    if (groups.size() == 4 && groups[3].size() == 4) {
        out.push_back(groups[3].substr(0, 2));
        out.push_back(groups[3].substr(2));
        return out;
    }
    if (groups.size() == 5 && groups[3].size() == 2 && groups[4].size() == 2) {
        out.push_back(groups[3]);
        out.push_back(groups[4]);
        return out;
    }
    return std::nullopt;
}

// The number of groups `telephone::split_groups` cuts `text` into when each is one to three
// ASCII digits, else 0: the same pieces, counted in one pass without a vector.
size_t short_group_count(std::string_view text) {
    size_t count = 0;
    size_t length = 0;
    // The index runs one past the last character so that the end of the text closes the last group
    // just as a separator does.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ' ' || text[i] == '(' || text[i] == ')' || text[i] == '-') {
            // A separator at the start, at the end or beside another leaves an empty group and
            // makes the result 0: "044 123-45-67" gives 4, "(044) 123" gives 0. Empty text also
            // gives 0.
            if (length == 0 || length > 3) {
                return 0;
            }
            ++count;
            length = 0;
        } else if (common::is_ascii_digit(static_cast<unsigned char>(text[i]))) {
            ++length;
        } else {
            return 0;
        }
    }
    return count;
}

}  // namespace

// The forms are tried independently and all readings found are gathered before they are appended
// together, so one text can end up with several.
void electronic(std::string_view text, Readings & out) {
    Gathered g;
    if (const size_t at = text.find('@'); at != std::string_view::npos) {
        const std::optional<std::string> user = electronic::sequence(text.substr(0, at), electronic::USER_SYMBOLS);
        // The host is looked at only when the part before the first @ can be read, and the e-mail
        // reading needs both. An uncommon host raises the weight from 0 to 1.
        const std::optional<electronic::Host> host = user ? electronic::host(text.substr(at + 1)) : std::nullopt;
        if (host) {
            g.add(*user + " собака " + host->words, host->uncommon ? 1 : 0);
        }
    }
    for (const auto & [prefix, spoken] : WEB_PREFIXES) {
        // A full stop after the address ends the sentence.
        if (common::starts_with(text, prefix) && !common::ends_with(text, ".")) {
            if (const std::optional<std::string> rest =
                    electronic::sequence(text.substr(prefix.size()), electronic::URL_SYMBOLS)) {
                g.add(std::string(spoken) + " " + *rest, 0);
            }
            break;
        }
    }
    if (const std::optional<electronic::Host> host = electronic::host(text)) {
        g.add(host->words, host->uncommon ? 1 : 0);
    }
    dotted_numbers(text, g);
    // After a v two parts are enough, and the date and thousands tests do not apply: "v2.1" is
    // read as a version.
    if (text.size() > 1 && (text[0] == 'v' || text[0] == 'V')) {
        if (const std::optional<std::string> d = dotted(common::split(text.substr(1), '.'), 2)) {
            g.add("версія " + *d, 0);
        }
    }
    g.append_to(out, 103, ELECTRONIC);
}

// Up to three readings are gathered: digit by digit with weight 50, by the written groups with 10,
// and by the international pattern with 1. The first and last need a plus sign. When `written` is
// false, the reading by groups carries its weight but no words.
void telephone(std::string_view text, Readings & out, bool written) {
    Gathered g;
    const bool plus = common::starts_with(text, "+");
    const std::string_view rest = plus ? text.substr(1) : text;
    if (plus) {
        if (std::optional<std::string> spelled = spelled_phone(rest)) {
            g.add(std::move(*spelled), 50);
        }
    }
    // Groups of three after a first group of one to three are a grouped number, which
    // the cardinal family reads by its value.
    const auto grouped_number = [&] {
        // A text without a blank is not held back by this test, so "123-456-789" stays a candidate
        // for a telephone number. A plus sign also rules out a grouped number.
        return !plus && cardinal::ungrouped(text) && text.find(' ') != std::string_view::npos;
    };
    if (!plus && !written) {
        // Weighed only: the groups need not be kept (an international number needs "+").
        const size_t count = short_group_count(rest);
        // The limits of 3 to 7 groups and the weight of 10 must match those of the full path
        // below, or a text would weigh differently from the reading later written for it.
        if (count >= 3 && count <= 7 && !grouped_number()) {
            g.add(std::string(), 10);
        }
        g.append_to(out, 104, TELEPHONE);
        return;
    }
    const std::vector<std::string_view> groups = telephone::split_groups(rest);
    const bool short_groups = std::all_of(groups.begin(), groups.end(), [](std::string_view group) {
        return !group.empty() && group.size() <= 3 && common::only_ascii_digits(group);
    });
    if (groups.size() >= 3 && groups.size() <= 7 && short_groups && !grouped_number()) {
        // Short groups of digits always read: each is a number without a leading zero
        // after its spelled zeros.
        if (!written) {
            // Reached only with a plus sign, as a text without one has already returned when no
            // words are wanted.
            g.add(std::string(), 10);
        } else if (const std::optional<std::vector<std::string>> words = read_dialled_groups(groups)) {
            g.add(joined(*words, plus ? "плюс" : ""), 10);
        }
    }
    if (plus) {
        // "+380 44 123 45 67" fits both this pattern and the short groups above. "+380 44 123
        // 4567" fits only this one, because its last group has four digits.
        if (const std::optional<std::vector<std::string_view>> pattern = international(groups)) {
            if (const std::optional<std::vector<std::string>> words = telephone::read_groups(*pattern)) {
                g.add(joined(*words, "плюс"), 1);
            }
        }
    }
    g.append_to(out, 104, TELEPHONE);
}

}  // namespace talvex_textnorm::lang::uk::families
