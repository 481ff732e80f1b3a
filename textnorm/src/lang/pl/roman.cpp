// Kind 1: Roman numerals after a context word, or before a century or war word.

#include "roman.h"

#include "branches.h"
#include "context.h"
#include "number_names.h"
#include "quantities.h"
#include "strings.h"

#include "../common.h"

#include "../../text.h"

#include <algorithm>

namespace talvex_textnorm::lang::pl::branches {

namespace {

// When a suffix reads its ordinal: always, always in the locative, only after a preposition
// of the genitive or a number that would not count in it, or always in the neuter.
enum class Use { ALWAYS, LOCATIVE, AFTER_GENITIVE, NEUTER };

struct Suffix {
    std::string_view text;
    bool             feminine;
    bool             genitive;
    std::string_view spoken;
    bool             digits;  // also after a number in digits ("w 19 wieku")
    Use              use = Use::ALWAYS;
    std::string_view locative_spoken = {};  // after "w", where the noun's locative differs
};

// "w." is read in the genitive of "koniec XIX w.", "z XIX w.", or the locative after "w"; so is
// "kw." ("w II kw." w drugim kwartale).
// "do 5 klasy" and "uczeń 5 klasy" are a school class; "3 klasy" alone counts classes.
constexpr std::array<Suffix, 18> SUFFIXES = {{
    {" wiek", false, false, " wiek", true},
    {" wieku", false, true, " wieku", true},
    {" w.", false, true, " wieku", true},
    {" wojna światowa", true, false, " wojna światowa", false},
    {" wojny światowej", true, true, " wojny światowej", false},
    {" Symfonia", true, false, " Symfonia", false},
    {" symfonia", true, false, " symfonia", false},
    {" Rzeczpospolita", true, false, " Rzeczpospolita", false},
    {" Rzeczpospolitej", true, true, " Rzeczpospolitej", false},
    {" klasie", true, true, " klasie", true},
    {" klasy", true, true, " klasy", true, Use::AFTER_GENITIVE},
    {" piętrze", false, true, " piętrze", true, Use::LOCATIVE},
    {" piętro", false, false, " piętro", true, Use::NEUTER},
    {" piętra", false, true, " piętra", false},
    {" kwartał", false, false, " kwartał", false},
    {" kwartału", false, true, " kwartału", false},
    {" kwartale", false, true, " kwartale", false, Use::LOCATIVE},
    {" kw.", false, true, " kwartału", false, Use::ALWAYS, " kwartale"},
}};

// Whether the buffer may still grow into, or already holds, a word of its list and a space.
bool fits(std::string_view buffer, const std::vector<std::string> & words) {
    return std::any_of(words.begin(), words.end(), [&](const std::string & word) {
        return common::starts_with(word, buffer) ||
               (common::starts_with(buffer, word) && buffer.substr(word.size(), 1) == " ");
    });
}

// The longest buffer that can have a reading: past it the scan reads nothing more.
size_t longest_shape() {
    static const size_t LONGEST = [] {
        size_t longest = 0;
        for (const context::RomanGroup & group : context::roman_groups()) {
            for (const std::string & word : group.words) {
                longest = std::max(longest, word.size() + 1 + 5);
            }
        }
        for (const Suffix & suffix : SUFFIXES) {
            longest = std::max(longest, 5 + suffix.text.size());
        }
        return longest;
    }();
    return LONGEST;
}

std::string capitalized(std::string words) {
    size_t end = 0;
    text::next_char(words, end);
    return text::py_capitalize(words.substr(0, end)) + words.substr(end);
}

// Prepositions that put the century after them in the locative: "w XX wieku".
constexpr std::array<std::u32string_view, 4> LOCATIVE_PREPOSITIONS = {U"w", U"W", U"we", U"We"};

// `locative`: a century in the genitive form follows a preposition of the locative;
// `genitive`: the numeral follows a preposition of the genitive; `accusative`: "za" or "na".
std::vector<std::string> readings(std::string_view buffer, bool locative, bool genitive, bool accusative) {
    std::vector<std::string> out;
    if (buffer.find_first_of("IVX0123456789") == std::string_view::npos) {
        return out;
    }
    const std::array<context::RomanGroup, 6> & groups = context::roman_groups();
    for (int n = 1; n <= 30; ++n) {
        const std::string_view numeral = n <= 22 ? ROMAN_NUMERALS[static_cast<size_t>(n - 1)] : std::string_view("-");
        const std::string digits = std::to_string(n);
        for (const context::RomanGroup & group : groups) {
            if (group.limit < n) {
                continue;
            }
            for (const std::string & word : group.words) {
                const bool match = buffer.size() == word.size() + 1 + numeral.size() &&
                                   common::starts_with(buffer, word) && buffer[word.size()] == ' ' &&
                                   buffer.substr(word.size() + 1) == numeral;
                if (!match) {
                    continue;
                }
                if (std::optional<std::string> ordinal =
                        number_names::ordinal(digits, group.feminine, group.genitive)) {
                    out.push_back(word + " " + (group.capitalize ? capitalized(*ordinal) : *ordinal));
                }
            }
        }
        for (const Suffix & suffix : SUFFIXES) {
            for (const std::string_view written : {numeral, std::string_view(digits)}) {
                if ((written == digits && !suffix.digits) || buffer.size() != written.size() + suffix.text.size() ||
                    !common::starts_with(buffer, written) || buffer.substr(written.size()) != suffix.text ||
                    (suffix.use == Use::AFTER_GENITIVE && !genitive &&
                     (written != digits || quantities::count_form(digits) == quantities::FEW))) {
                    continue;
                }
                // «na II piętro» na drugie piętro.
                if (suffix.use == Use::NEUTER) {
                    if (const std::optional<std::string> ordinal =
                            number_names::ordinal(digits, number_names::OrdinalForm::NEUTER)) {
                        out.push_back(*ordinal + std::string(suffix.spoken));
                    }
                    continue;
                }
                // «za II kw.» za drugi kwartał.
                const bool own_accusative = accusative && !suffix.locative_spoken.empty();
                if (const std::optional<std::string> ordinal =
                        number_names::ordinal(digits, suffix.feminine, suffix.genitive && !own_accusative)) {
                    if (own_accusative) {
                        out.push_back(*ordinal + " kwartał");
                        continue;
                    }
                    const bool own_locative = locative && !suffix.locative_spoken.empty();
                    const bool in_locative =
                        (suffix.spoken == " wieku" && locative) || suffix.use == Use::LOCATIVE || own_locative;
                    out.push_back((in_locative ? number_names::locative(*ordinal) : *ordinal) +
                                  std::string(own_locative ? suffix.locative_spoken : suffix.spoken));
                }
            }
        }
    }
    return out;
}

}  // namespace

void roman(const Call & call) {
    const context::RomanPrefixes & prefixes = context::roman_prefixes();
    std::string & buffer = call.buffer;
    const bool locative = word_before(call.chars, call.pos, LOCATIVE_PREPOSITIONS) != std::u32string_view::npos;
    const bool genitive = word_before(call.chars, call.pos, GENITIVE_PREPOSITIONS) != std::u32string_view::npos;
    const bool accusative =
        word_before(call.chars, call.pos, std::array{U"za", U"Za", U"na", U"Na"}) != std::u32string_view::npos;
    for (size_t i = call.pos; i < call.chars.size(); ++i) {
        call.take(i);
        const unsigned char first = static_cast<unsigned char>(buffer[0]);
        if (first >= 0x80 || prefixes[first].empty() || !fits(buffer, prefixes[first]) ||
            buffer.size() > longest_shape()) {
            return;
        }
        const size_t e = i + 1;
        if (!call.boundary(e) || call.skipped(e)) {
            continue;
        }
        const std::vector<std::string> found = readings(buffer, locative, genitive, accusative);
        // The point of "w." or "kw." that ends the sentence is its full stop too.
        const bool full_stop =
            (common::ends_with(buffer, " w.") || common::ends_with(buffer, " kw.")) && sentence_ends(call.chars, e);
        for (size_t id = 0; id < found.size(); ++id) {
            call.propose(found[id], e, call.base, static_cast<int32_t>(id));
            if (full_stop) {
                call.out.back().text.append(common::TOKEN_BREAK).append("name: \".\"");
            }
        }
    }
}

}  // namespace talvex_textnorm::lang::pl::branches
