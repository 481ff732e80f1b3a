/*
 * Recognises ordinals written with digits at one position of the text and pushes at most one
 * reading per call into the sink. classify measures the digits, tries a place such as "3:a", then
 * an ending or noun through ending, and last a range whose second number carries the ending. The
 * words are produced inside the callback given to the sink, through number::ordinal, so
 * has_ordinal_groups has to be checked before the push. The tag then holds finished words, which
 * verbalize_ordinal merely hands on.
 */
#include "ordinal.h"

#include "cardinal.h"
#include "chars.h"
#include "number.h"

#include "../common.h"

#include "../../fatal.h"

namespace talvex_textnorm::lang::sv::ordinal {

namespace {

// Sink::find matches end, weight and identifier exactly, so a reading must be pushed with the same
// values when it is collected and when it is rendered.
constexpr int64_t WEIGHT = 1100000;
constexpr int32_t ID = 800;

// The end of the ordinal after the digits that end at `after`, with the noun it reads
// before (5 kap. is femte kapitlet, 3 § tredje paragrafen, and after a section 2 st. andra
// stycket); `after` itself when none follows.
size_t ending(std::u32string_view chars, size_t after, std::string_view digits, bool after_section,
              std::string_view & noun) {
    // Needs `after` inside the text and at least one digit; classify checks both before calling.
    const char32_t c = chars[after];
    noun = {};
    if (c == ' ') {
        // A number with a leading zero, such as "05", takes no noun after a blank.
        if (digits[0] == '0') {
            return after;
        }
        // The noun is set before its test, so a blank that leads nowhere returns `after` with
        // "stycket" still in it. Callers may use the noun only when the returned end has moved.
        noun = "kapitlet";
        if (common::starts_with(chars, after + 1, U"kapitlet")) {
            return after + 9;
        }
        // The letter test keeps longer words such as "kapten" out; a full stop after "kap" is
        // taken into the reading.
        if (common::starts_with(chars, after + 1, U"kap") && !is_any_letter(common::char_at(chars, after + 4))) {
            return common::char_at(chars, after + 4) == '.' ? after + 5 : after + 4;
        }
        noun = "paragrafen";
        // A doubled section sign is refused.
        if (common::char_at(chars, after + 1) == U'\u00A7' && common::char_at(chars, after + 2) != U'\u00A7') {
            return after + 2;
        }
        noun = "stycket";
        if (after_section && common::starts_with(chars, after + 1, U"stycket")) {
            return after + 8;
        }
        if (after_section && common::starts_with(chars, after + 1, U"st") &&
            !is_any_letter(common::char_at(chars, after + 3))) {
            return common::char_at(chars, after + 3) == '.' ? after + 4 : after + 3;
        }
        return after;
    }
    if (c == ':') {
        return after + 1 < chars.size() && valid_suffix(digits, chars[after + 1]) ? after + 2 : after;
    }
    if (c == '.') {
        // "3." and "0." are ordinals, "05." is not.
        return digits[0] != '0' || digits == "0" ? after + 1 : after;
    }
    return after;
}

// The noun of a place from 3:a to 10:a ("kom 3:a" is "kom trea"), or "".
std::string_view place_noun(std::u32string_view chars, size_t after, std::string_view digits) {
    static constexpr std::string_view PLACES[] = {"trea", "fyra", "femma", "sexa", "sjua", "åtta", "nia", "tia"};
    // The third test rejects a longer ending, as in "3:an".
    const bool suffix = common::char_at(chars, after) == ':' &&
                        (common::char_at(chars, after + 1) == 'a' || common::char_at(chars, after + 1) == 'A') &&
                        !is_any_letter(common::char_at(chars, after + 2));
    // At most two digits reach stoul, so it cannot overflow. The value 3 picks index 0, "trea",
    // and 10 picks index 7, "tia".
    const unsigned value =
        digits.size() <= 2 && digits[0] != '0' ? static_cast<unsigned>(std::stoul(std::string(digits))) : 0;
    return suffix && value >= 3 && value <= 10 ? PLACES[value - 3] : std::string_view();
}

}  // namespace

bool valid_suffix(std::string_view digits, char32_t letter) {
    if (digits.empty() || digits.size() > number::MAX_DIGITS || (digits.size() >= 2 && digits[0] == '0')) {
        return false;
    }
    // The last two digits decide about "a": 21 and 102 take it, while 11, 12 and 111 do not. A
    // single digit has no neighbour to read, hence the separate case for t.
    const unsigned u = static_cast<unsigned>(digits.back() - '0');
    const unsigned t = digits.size() == 1 ? u : static_cast<unsigned>(digits[digits.size() - 2] - '0') * 10 + u;
    const bool a = (u == 1 || u == 2) && t != 11 && t != 12;
    if (letter == 'a' || letter == 'A') {
        return a;
    }
    // 1:e and 2:e are the masculine förste and andre.
    return letter == 'e' || letter == 'E';
}

void classify(std::u32string_view chars, size_t pos, Sink & sink) {
    size_t after = pos;
    // The scan may take one digit more than the limit, so that a run that is too long is rejected
    // below instead of being cut to 24 digits.
    while (after < chars.size() && common::is_ascii_digit(chars[after]) && after - pos <= number::MAX_DIGITS) {
        ++after;
    }
    // A number grouped by blanks before its ending: var 1 500:e mil is var tusen femhundrade mil.
    const size_t grouped_end = common::grouped_number_end(chars, pos, U' ');
    if (grouped_end > after && common::char_at(chars, grouped_end) == ':') {
        after = grouped_end;
    }
    const size_t d = after - pos;
    // d counts characters, so the blanks of a grouped number count towards the limit. Digits that
    // end the text have no ending and stop here too.
    if (d == 0 || d > number::MAX_DIGITS || after >= chars.size()) {
        return;
    }
    const std::string digits = cardinal::ascii_digits(chars.substr(pos, d));
    // Places go first because valid_suffix refuses "a" after 3 to 10.
    if (const std::string_view place = place_noun(chars, after, digits); !place.empty()) {
        sink.push(after + 2, WEIGHT, ID, [place] { return "ordinal { integer: \"" + std::string(place) + "\" }"; });
        return;
    }
    if (!number::has_ordinal_groups(digits)) {
        return;
    }
    std::string_view noun;
    // Looks for a section sign and a blank right before the digits, as before the 2 in "3 § 2
    // st.".
    const bool after_section = pos >= 2 && chars[pos - 1] == ' ' && chars[pos - 2] == U'\u00A7';
    size_t end = ending(chars, after, digits, after_section, noun);
    std::string last;
    if (end == after) {
        // A range marks its last ordinal only: var 4–6:e timme is var fjärde till sjätte timme.
        const size_t start = cardinal::range_dash_end(chars, after);
        size_t stop = start;
        while (start != 0 && stop < chars.size() && common::is_ascii_digit(chars[stop]) &&
               stop - start <= number::MAX_DIGITS) {
            ++stop;
        }
        // A `start` of 0 means no dash; the loop is then skipped, and stop == start covers that
        // case as well. Only a colon ending is accepted after a range.
        if (stop == start || stop - start > number::MAX_DIGITS || common::char_at(chars, stop) != ':') {
            return;
        }
        last = cardinal::ascii_digits(chars.substr(start, stop - start));
        if (!number::has_ordinal_groups(last)) {
            return;
        }
        end = ending(chars, stop, last, false, noun);
        if (end == stop) {
            return;
        }
    }
    // Must be worked out before `end` moves past " min", because it looks at the two characters
    // just before the end.
    const bool masculine = end >= 2 && chars[end - 2] == ':' && (chars[end - 1] == 'e' || chars[end - 1] == 'E');
    // An ordinal before min: var 15:e min is var femtonde minut.
    if (noun.empty() && common::starts_with(chars, end, U" min") && !is_any_letter(common::char_at(chars, end + 4))) {
        noun = "minut";
        end += 4;
    }
    // A section's paragraph wins over a count of pieces (två stycken).
    const int64_t weight = noun == "stycket" ? WEIGHT - 1 : WEIGHT;
    // Capturing local strings by reference works because the sink calls the callback during push
    // and does not keep it. An empty `last` gets empty words, so the check below applies to real
    // ranges only.
    sink.push(end, weight, ID, [&digits, &last, noun, masculine] {
        std::optional<std::string> words = number::ordinal(digits);
        std::optional<std::string> last_words = last.empty() ? std::optional<std::string>("") : number::ordinal(last);
        if (!words || !last_words) {
            // Both digit strings passed has_ordinal_groups and the length limit, so getting here
            // means one of those checks no longer agrees with number::ordinal.
            fatal("Swedish ordinal digits without words");
        }
        if (masculine) {
            // 2:e is andre, 21:e tjugoförste.
            for (std::string * w : {&*words, &*last_words}) {
                if (common::ends_with(*w, "första") || common::ends_with(*w, "andra")) {
                    w->back() = 'e';
                }
            }
        }
        return "ordinal { integer: \"" + *words + (last.empty() ? "" : " till " + *last_words) +
               (noun.empty() ? "" : " ") + std::string(noun) + "\" }";
    });
}

}  // namespace talvex_textnorm::lang::sv::ordinal

namespace talvex_textnorm::lang::sv {

std::optional<std::string> verbalize_ordinal(const tag::FieldList & fields) {
    common::Fields cursor(fields);
    const std::optional<std::string_view> integer = cursor.take("integer");
    // An absent or empty integer, or a field left over after it, gives none.
    if (!integer || integer->empty() || !cursor.at_end()) {
        return std::nullopt;
    }
    return std::string(*integer);
}

}  // namespace talvex_textnorm::lang::sv
