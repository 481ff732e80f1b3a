/*
 * Checks the characters and domains of addresses and turns telephone numbers into Georgian digit
 * words. The reading of a number is chosen by its first character (a zero, a plus or an opening
 * bracket), its lengths are checked, and the digits are spelled singly or in comma-joined groups
 * before a telephone tag is wrapped around them. The same readers run with or without writing: an
 * accepted but unwritten reading is an engaged optional with an empty string, so callers test the
 * optional, not its text. Both modes must accept the same texts, since a span chosen in one is
 * spelled in the other.
 */
#include "electronic.h"

#include "../../text.h"
#include "../common.h"
#include "graph_utils.h"
#include "numeric.h"

#include <algorithm>

namespace talvex_textnorm::lang::ka::electronic {

namespace {

constexpr std::string_view PLUS = "პლუს";

// Hands `visit` the pieces of `text` between telephone group separators, in order, until it
// returns false; returns whether every piece was taken.
template <typename Visit>
bool each_telephone_group(std::string_view text, Visit visit) {
    // Walks code points, so a separator of several bytes is dropped whole: `at` is where it starts
    // and `i`, moved on by next_char, where the next piece begins. Two separators in a row hand
    // over an empty piece.
    size_t from = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        const char32_t c = text::next_char(text, i);
        if (c == ' ' || c == '.' || numeric::is_dash(c)) {
            if (!visit(text.substr(from, at - from))) {
                return false;
            }
            from = i;
        }
    }
    // The tail is a piece too: the whole text when there is no separator, an empty one after a
    // trailing separator.
    return visit(text.substr(from));
}

// The pieces of `text` between telephone group separators.
std::vector<std::string_view> telephone_groups(std::string_view text) {
    std::vector<std::string_view> out;
    each_telephone_group(text, [&out](std::string_view piece) {
        out.push_back(piece);
        return true;
    });
    return out;
}

std::string telephone_tag(std::string_view country, std::string_view number) {
    std::string body;
    if (!country.empty()) {
        body = numeric::field("country_code", country) + " ";
    }
    body += numeric::field("number_part", number) + " preserve_order: true";
    return numeric::tag("telephone", body);
}

// The bounds are inclusive and in bytes, which equal digits here because only ASCII digits pass.
bool sized_digits(std::string_view text, size_t low, size_t high) {
    return text.size() >= low && text.size() <= high && common::only_ascii_digits(text);
}

}  // namespace

bool allowed(char32_t c) {
    static constexpr std::u32string_view MARKS = U"@./-_:?=&#%~+";
    // The two ranges are the Georgian letters of the Mkhedruli and the Mtavruli blocks.
    return common::is_ascii_letter(c) || (c >= 0x10D0 && c <= 0x10FA) || (c >= 0x1C90 && c <= 0x1CBA) ||
           common::is_ascii_digit(c) || MARKS.find(c) != std::u32string_view::npos;
}

bool domain(std::string_view text) {
    // The search for a point must come first: it fails on an empty text, so front() and back() are
    // not called on one.
    if (text.find('.') == std::string_view::npos || text.front() == '.' || text.back() == '.' ||
        text.find("..") != std::string_view::npos) {
        return false;
    }
    for (size_t i = 0; i < text.size();) {
        const char32_t c = text::next_char(text, i);
        if (!allowed(c) || c == '@') {
            return false;
        }
    }
    return true;
}

namespace {

// The readers below take `written`: without it they only decide, and every text they return is
// empty (the lattice's choice is then spelled in materialize, from the same text).
std::optional<std::string> digits(std::string_view text, bool written) {
    if (!common::only_ascii_digits(text)) {
        return std::nullopt;
    }
    std::string out;
    // Returns only after the digit check, so that deciding accepts exactly what writing accepts.
    if (!written) {
        return out;
    }
    for (const char c : text) {
        out += out.empty() ? "" : " ";
        out += graph_utils::unit_word(static_cast<unsigned>(c - '0'));
    }
    return out;
}

// The words are joined as they are read (the same appends as joining them afterwards).
std::optional<std::string> groups(std::string_view text, bool written) {
    std::string out;
    // Counted apart from `out`, which stays empty when nothing is written; the test for two groups
    // below would otherwise fail in that mode.
    size_t words = 0;
    const auto add = [&out, &words, written](const std::string & w) {
        ++words;
        if (written) {
            out += out.empty() ? "" : ", ";
            out += w;
        }
    };
    std::string_view rest = text;
    if (common::starts_with(text, "(")) {
        const size_t close = text.find(')');
        // `close - 1` is the length of the area code: in "(32)" the bracket closes at 3, which
        // gives 2. "()" gives 0 and is refused.
        if (close == std::string_view::npos || close - 1 < 1 || close - 1 > 8) {
            return std::nullopt;
        }
        const std::optional<std::string> area = digits(text.substr(1, close - 1), written);
        if (!area) {
            return std::nullopt;
        }
        add(*area);
        rest = text.substr(close + 1);
        // Left in place, this blank would count as a separator and make an empty first piece.
        if (common::starts_with(rest, " ")) {
            rest.remove_prefix(1);
        }
    }
    const bool all_digits = each_telephone_group(rest, [&add, written](std::string_view piece) {
        const std::optional<std::string> w = piece.size() <= 8 ? digits(piece, written) : std::nullopt;
        if (w) {
            add(*w);
        }
        return w.has_value();
    });
    // An area code counts as a group, so "(32) 2123456" has two and passes, while "2123456" alone
    // has one and is refused.
    if (!all_digits || words < 2) {
        return std::nullopt;
    }
    return out;
}

}  // namespace

std::optional<std::string> digits(std::string_view text) {
    return digits(text, true);
}

std::optional<std::string> groups(std::string_view text) {
    return groups(text, true);
}

std::vector<std::string> telephone(std::string_view text, bool written) {
    std::vector<std::string> out;
    const auto tag = [written](std::string_view country, std::string_view number) {
        return written ? telephone_tag(country, number) : std::string();
    };
    // Must precede the reads of text[0] below.
    if (text.empty()) {
        return out;
    }
    if (text[0] == '0') {
        if (text.size() >= 9 && text.size() <= 12) {
            if (const auto d = digits(text, written)) {
                out.push_back(tag({}, *d));
            }
        }
        // Counts digits without their separators: "01-02-03" has only six and is no telephone
        // number. A text of digits alone is one group, which `groups` refuses, so the reading
        // above is not given twice.
        const size_t count = static_cast<size_t>(std::count_if(
            text.begin(), text.end(), [](char c) { return common::is_ascii_digit(static_cast<unsigned char>(c)); }));
        if (count > 6) {
            if (const auto g = groups(text, written)) {
                out.push_back(tag({}, *g));
            }
        }
    } else if (text[0] == '+') {
        const std::string_view rest = text.substr(1);
        // A plus and 7 to 15 digits without separators; the spoken plus then goes into the number
        // part, as no country code can be told apart.
        if (text.size() <= 16 && rest.size() > 6) {
            if (const auto d = digits(rest, written)) {
                out.push_back(tag({}, std::string(PLUS) + " " + *d));
            }
        }
        // "+995 599 12 34 56" is cut at the first blank: 995 becomes the country code, with the
        // plus, and the other four groups the number. What follows the cut needs at least two
        // groups.
        const size_t cut = rest.find_first_of(" -");
        if (cut != std::string_view::npos) {
            const std::string_view country = rest.substr(0, cut);
            const auto c = country.size() <= 3 ? digits(country, written) : std::nullopt;
            const auto g = groups(rest.substr(cut + 1), written);
            if (c && g) {
                out.push_back(tag(std::string(PLUS) + " " + *c, *g));
            }
        }
    } else if (text[0] == '(') {
        const size_t close = text.find(')');
        // Narrower than the one to eight digits `groups` allows in brackets, so this check
        // decides.
        if (close == std::string_view::npos || !sized_digits(text.substr(1, close - 1), 2, 5)) {
            return out;
        }
        std::string_view number = text.substr(close + 1);
        if (common::starts_with(number, " ")) {
            number.remove_prefix(1);
        }
        bool accepted = sized_digits(number, 6, 8);
        if (!accepted) {
            const std::vector<std::string_view> g = telephone_groups(number);
            // Without 6 to 8 digits in one run, the groups are sized one by one: "(32) 212 34 56"
            // passes with 3, 2 and 2 digits.
            accepted = g.size() >= 2 && sized_digits(g[0], 2, 4) && sized_digits(g[1], 2, 6);
            for (size_t i = 2; accepted && i < g.size(); ++i) {
                accepted = sized_digits(g[i], 1, 4);
            }
        }
        if (accepted) {
            // Given the whole text, so that the area code is read as the first group.
            if (const auto g = groups(text, written)) {
                out.push_back(tag({}, *g));
            }
        }
    }
    return out;
}

}  // namespace talvex_textnorm::lang::ka::electronic
