/*
 * Reads numbers marked as ordinals by a point, a colon and ending, a section word or a case
 * suffix. One visitor cuts the text into a candidate number with its heading flag and suffix;
 * readings turns candidates into words, while count merely tests the number. A separate check on
 * decoded text tells whether a listed name follows a position, using a name table loaded on first
 * use.
 */
#include "ordinal.h"

#include "../../text.h"
#include "../common.h"
#include "cardinal.h"
#include "graph_utils.h"

#include <algorithm>
#include <optional>

namespace talvex_textnorm::lang::tr::ordinal {

namespace {

struct Form {
    std::string_view suffix;
    bool heading;  // the number part may end in '.', and the reading ends in "bölüm"
};

constexpr Form FORMS[] = {
    {".", false},    {":a", false},    {":inci", false}, {":nci", false}, {":üncü", false}, {":uncu", false},
    {":ncı", false}, {":ıncı", false}, {" kap", true},   {" kap.", true}, {" bölüm", true}, {" kısım", true},
};

// Calls `emit(number part, heading, case suffix)` for each form the text ends with.
template <class Emit>
void visit(std::string_view text, Emit && emit) {
    // All matching forms are emitted, not just the first: "5 kap." gives "5 kap" for the point and
    // "5" for " kap.". Candidates that are no number are dropped by the callers.
    for (const Form & form : FORMS) {
        if (!common::ends_with(text, form.suffix)) {
            continue;
        }
        std::string_view number = text.substr(0, text.size() - form.suffix.size());
        if (form.heading && !number.empty() && number.back() == '.') {
            number.remove_suffix(1);
        }
        emit(number, form.heading, std::string_view());
    }
    // A case suffix after the point and an apostrophe: "1.'liği" birinciliği.
    const auto [head, suffix] = cardinal::split_case_suffix(text);
    // For "1.'liği" the head is "1." and the number "1". The size tests require something before
    // the point and something split off after it, as "1." alone already matched the first form.
    if (head.size() >= 2 && head.size() < text.size() && head.back() == '.' && cardinal::suffix_ok(suffix)) {
        emit(head.substr(0, head.size() - 1), false, suffix);
    }
    // The point split off before a following word ("2 . Dünya").
    if (common::ends_with(text, " .")) {
        const std::string_view number = text.substr(0, text.size() - 2);
        // Stricter than the other forms: one to three digits and no leading zero, so "2 ." passes
        // and "2024 ." does not.
        if (!number.empty() && number.size() <= 3 && common::all_ascii_digits(number) && number[0] != '0') {
            emit(number, false, std::string_view());
        }
    }
}

struct Names {
    std::vector<std::u32string> words;
    size_t longest = 0;
};

const Names & names() {
    static const Names NAMES = [] {
        Names n;
        for (const std::vector<std::string> & row : common::tab_rows("tr-ordinal-names.tsv")) {
            n.words.push_back(text::decode_utf8(row[0]));
            // Measured in characters, not bytes, to match the decoded text that name_follows
            // scans.
            n.longest = std::max(n.longest, n.words.back().size());
        }
        return n;
    }();
    return NAMES;
}

}  // namespace

std::vector<std::string> readings(std::string_view text) {
    std::vector<std::string> out;
    visit(text, [&](std::string_view number, bool heading, std::string_view suffix) {
        if (std::optional<std::string> words = graph_utils::ordinal(number)) {
            if (heading) {
                out.push_back(*words + " bölüm");
            } else if (!suffix.empty() && suffix[0] == 't') {
                // The ordinal ends in a vowel: "5.'ten" beşinciden.
                out.push_back(cardinal::join_suffix(*words, "d" + std::string(suffix.substr(1))));
            } else {
                out.push_back(suffix.empty() ? *words : cardinal::join_suffix(*words, suffix));
            }
        }
    });
    return out;
}

size_t count(std::string_view text) {
    size_t n = 0;
    // Agrees with readings as long as is_positive accepts the same texts for which ordinal gives
    // words.
    visit(text,
          [&](std::string_view number, bool, std::string_view) { n += graph_utils::is_positive(number) ? 1 : 0; });
    return n;
}

bool name_follows(std::u32string_view chars, size_t end) {
    if (end >= chars.size() || chars[end] != ' ') {
        return false;
    }
    const Names & n = names();
    size_t w = end + 1;
    // Reads no more letters than the longest name has. With a longest name of 6 the scan stops at
    // end + 7 at the latest.
    while (w < chars.size() && w - end <= n.longest && common::is_alphabetic(chars[w])) {
        ++w;
    }
    // A letter or digit here means that the word goes on, so its beginning must not pass for a
    // name. An apostrophe or a blank may follow.
    if (w < chars.size() && common::is_alphanumeric(chars[w])) {
        return false;
    }
    const std::u32string_view word = chars.substr(end + 1, w - end - 1);
    for (const std::u32string & name : n.words) {
        if (word == name) {
            return true;
        }
    }
    return false;
}

}  // namespace talvex_textnorm::lang::tr::ordinal
