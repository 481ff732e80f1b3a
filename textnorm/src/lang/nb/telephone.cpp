/*
 * Reads a span as a telephone number by trying one layout after another and collecting a reading
 * for each that fits, so one span may give several, all with weight 0.0. parse first turns away
 * spans with other characters, then cuts the text at blanks, and last at dashes. The group readers
 * turn each piece into words and return nothing for a piece they cannot read, which drops that
 * reading but not the ones after it. Readings are added in the order of the layouts, with no test
 * for duplicates.
 */
#include "telephone.h"

#include "basic.h"

#include "../common.h"

#include <algorithm>

namespace talvex_textnorm::lang::nb::telephone {

namespace {

// The false asks for the form that is not neuter.
std::optional<std::string> words(std::string_view text) {
    return number::cardinal(text, false);
}

// Every split of `last` into a head and a tail with words, after `lead`: the even split
// first («4455» as "førtifire femtifem"), then the others by head length.
void add_splits(Readings & out, const std::string & lead, std::string_view last) {
    // For «4455» the heads are 2, 1 and 3. With an odd length the shorter half leads, and a text
    // of one digit or none has no split, so nothing is added.
    const size_t even = last.size() / 2;
    std::vector<size_t> heads;
    if (even > 0) {
        heads.push_back(even);
    }
    for (size_t head = 1; head < last.size(); ++head) {
        if (head != even) {
            heads.push_back(head);
        }
    }
    for (const size_t head : heads) {
        const std::optional<std::string> h = group(last.substr(0, head));
        const std::optional<std::string> t = group(last.substr(head));
        if (h && t) {
            out.push_back({lead + " " + *h + " " + *t, 0.0});
        }
    }
}

}  // namespace

std::optional<std::string> group(std::string_view text) {
    if (std::optional<std::string> w = words(text)) {
        return w;
    }
    // Reached when the pair is no cardinal for words: a leading zero is then spoken, as in "null
    // fem" for «05». Longer groups with a leading zero are left to group_three.
    if (text.size() == 2 && text[0] == '0') {
        if (std::optional<std::string> d = basic::digits(text.substr(1))) {
            return "null " + *d;
        }
    }
    return std::nullopt;
}

std::optional<std::string> group_three(std::string_view text) {
    if (std::optional<std::string> w = words(text)) {
        return w;
    }
    // Takes off one zero and leaves the rest to group, which may speak a second one in front of a
    // last digit.
    if (!text.empty() && text[0] == '0') {
        if (std::optional<std::string> g = group(text.substr(1))) {
            return "null " + *g;
        }
    }
    return std::nullopt;
}

std::optional<std::string> country(std::string_view text) {
    if (!common::starts_with(text, "+")) {
        return std::nullopt;
    }
    const std::optional<std::string> w = words(text.substr(1));
    return w ? std::optional<std::string>("pluss " + *w) : std::nullopt;
}

std::optional<std::string> norwegian(const std::vector<std::string_view> & groups, size_t count) {
    // `count` is passed apart from the vector because parse sets it to 0 for a text of too many
    // pieces; the size test guards the indexing below.
    if (count != 4 || groups.size() < 4) {
        return std::nullopt;
    }
    std::string out;
    for (size_t i = 0; i < 4; ++i) {
        const std::optional<std::string> g = group(groups[i]);
        if (!g) {
            return std::nullopt;
        }
        if (i > 0) {
            out += ' ';
        }
        out += *g;
    }
    return out;
}

Readings parse(std::string_view text) {
    Readings out;
    const auto phone_char = [](char c) {
        return common::is_ascii_digit(static_cast<unsigned char>(c)) || c == ' ' || c == '(' || c == ')' || c == '+' ||
               c == '-' || c == '.';
    };
    if (!std::all_of(text.begin(), text.end(), phone_char)) {
        return out;
    }
    // Without a country code every reading cuts the text at blanks into groups of digits
    // (one holding a dash at most): a lone dash between blanks is no group of any.
    const bool lone_dash = common::starts_with(text, "- ") || common::ends_with(text, " -") ||
                           text.find(" - ") != std::string_view::npos || text == "-";
    if (!common::starts_with(text, "+") && lone_dash) {
        return out;
    }
    // A point after the last digit ends the sentence, not the number.
    if (common::starts_with(text, "+") && text.find('+', 1) == std::string_view::npos && !common::ends_with(text, ".")) {
        // Blanks, brackets and dashes drop out here, so this reading does not depend on how the
        // number is grouped. A second plus sign has already ruled it out.
        std::string digits;
        for (const char c : text.substr(1)) {
            if (common::is_ascii_digit(static_cast<unsigned char>(c))) {
                digits += c;
            }
        }
        // Both bounds are included: «+47 22 33 44 55» has 10 digits and passes.
        if (digits.size() >= 7 && digits.size() <= 15) {
            out.push_back({"pluss " + *basic::digits(digits), 0.0});
        }
    }
    const std::vector<std::string_view> pieces = split(text, ' ', 6);
    // More than five pieces become count 0, which fails every count test below, the one in
    // norwegian included. The cut at dashes further down still runs.
    const size_t count = pieces.size() > 5 ? 0 : pieces.size();
    if (std::optional<std::string> n = norwegian(pieces, count)) {
        out.push_back({std::move(*n), 0.0});
    }
    // The size test must come first, as front and back need a piece that is not empty. «(22)
    // 33-4455» has area "22", left "33" and the rest "4455", so its first reading is "tjueto,
    // trettitre førtifire femtifem".
    if (count == 2 && pieces[0].size() >= 2 && pieces[0].front() == '(' && pieces[0].back() == ')' &&
        pieces[1].find('-') != std::string_view::npos) {
        const std::string_view second = pieces[1];
        const size_t dash = second.find('-');
        const std::optional<std::string> area = group_three(pieces[0].substr(1, pieces[0].size() - 2));
        const std::optional<std::string> left = group_three(second.substr(0, dash));
        if (area && left) {
            add_splits(out, *area + ", " + *left, second.substr(dash + 1));
        }
    }
    // «22-33 44 55» puts the pause at the dash: "tjueto, trettitre førtifire femtifem".
    if (count == 3 && pieces[0].find('-') != std::string_view::npos) {
        const size_t dash = pieces[0].find('-');
        const std::optional<std::string> left = group_three(pieces[0].substr(0, dash));
        const std::optional<std::string> right = group_three(pieces[0].substr(dash + 1));
        const std::optional<std::string> second = group(pieces[1]);
        const std::optional<std::string> third = group(pieces[2]);
        if (left && right && second && third) {
            out.push_back({*left + ", " + *right + " " + *second + " " + *third, 0.0});
        }
    }
    // Mobile numbers, which open with 4 or 9, are written in groups of three, two and three
    // digits, the threes said digit by digit (912 34 567 is ni en to trettifire fem seks sju).
    if (count == 3 && pieces[0].size() == 3 && (pieces[0][0] == '4' || pieces[0][0] == '9') && pieces[1].size() == 2 && pieces[2].size() == 3 &&
        common::only_ascii_digits(pieces[0]) && common::only_ascii_digits(pieces[1]) &&
        common::only_ascii_digits(pieces[2])) {
        const std::optional<std::string> first = basic::digits(pieces[0]);
        // The middle pair goes through group, so a leading zero there can still be spoken.
        const std::optional<std::string> second = group(pieces[1]);
        const std::optional<std::string> third = basic::digits(pieces[2]);
        if (first && second && third) {
            out.push_back({*first + " " + *second + " " + *third, 0.0});
        }
    }
    // A country code, two groups and a last group in every split: the pause falls before the third
    // piece.
    if (count == 4) {
        if (const std::optional<std::string> c = country(pieces[0])) {
            const std::optional<std::string> second = group_three(pieces[1]);
            const std::optional<std::string> third = group_three(pieces[2]);
            if (second && third) {
                add_splits(out, *c + " " + *second + ", " + *third, pieces[3]);
            }
        }
    }
    if (count == 5) {
        if (const std::optional<std::string> c = country(pieces[0])) {
            const std::vector<std::string_view> rest(pieces.begin() + 1, pieces.end());
            // Both readings of this layout say the same words and differ in the pause: «+47 22 33
            // 44 55» has its comma after "førtisju" here and after "tjueto" in the one below.
            if (std::optional<std::string> n = norwegian(rest, 4)) {
                out.push_back({*c + ", " + *n, 0.0});
            }
            const std::optional<std::string> g1 = group(rest[0]);
            const std::optional<std::string> g2 = group(rest[1]);
            const std::optional<std::string> g3 = group(rest[2]);
            const std::optional<std::string> g4 = group(rest[3]);
            if (g1 && g2 && g3 && g4) {
                out.push_back({*c + " " + *g1 + ", " + *g2 + " " + *g3 + " " + *g4, 0.0});
            }
        }
    }
    const std::vector<std::string_view> dashed = split(text, '-', 5);
    // Exactly four parts, and country demands the plus sign, so «22-33-44-55» gets no reading
    // here. «+47-22-33-4455» starts with "pluss førtisju tjueto, trettitre førtifire femtifem".
    if (dashed.size() == 4) {
        const std::optional<std::string> c = country(dashed[0]);
        const std::optional<std::string> p1 = group_three(dashed[1]);
        const std::optional<std::string> p2 = group_three(dashed[2]);
        if (c && p1 && p2) {
            add_splits(out, *c + " " + *p1 + ", " + *p2, dashed[3]);
        }
    }
    return out;
}

}  // namespace talvex_textnorm::lang::nb::telephone
