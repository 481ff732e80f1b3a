/*
 * Turns a written decimal fraction into its spoken Russian form. Both lattice calls go through
 * recognize, which splits the text into sign, integer part, fraction and quantity word: span adds
 * a priced candidate with empty text, and materialize parses the text again and writes the tag. No
 * state is kept between the two calls, so a change to what recognize accepts affects both.
 */
#include "decimal.h"

#include "../common.h"
#include "number.h"

#include <cmath>

namespace talvex_textnorm::lang::ru::decimal {

namespace {

// The quantity is a view into the static QUANTITY_WORDS table, not into the input; empty means
// that no quantity word was given.
struct Parsed {
    std::string_view quantity;
    cardinal::Graph  integer;
    FractionalGraph  fraction;
    bool             negative = false;
    bool             comma = true;
};

// Each spelling maps to the genitive singular, the form a noun takes after a fraction: «2,5 млн»
// ends in «миллиона». The comparison is exact, case included.
const std::pair<std::string_view, std::string_view> QUANTITY_WORDS[] = {
    {"тыс", "тысячи"},         {"тыс.", "тысячи"},         {"тысяч", "тысячи"},         {"тысяча", "тысячи"},
    {"тысячи", "тысячи"},      {"млн", "миллиона"},        {"млн.", "миллиона"},        {"миллион", "миллиона"},
    {"миллиона", "миллиона"},  {"миллионов", "миллиона"},  {"млрд", "миллиарда"},       {"млрд.", "миллиарда"},
    {"миллиард", "миллиарда"}, {"миллиарда", "миллиарда"}, {"миллиардов", "миллиарда"}, {"трлн", "триллиона"},
    {"трлн.", "триллиона"},    {"триллион", "триллиона"},  {"триллиона", "триллиона"},  {"триллионов", "триллиона"},
    {"k", "тысячи"},           {"M", "миллиона"},
};

// The length of the blank (or no-break space) that parts groups of a number at the start
// of `text`, if three digits follow it; else 0.
size_t group_blank(std::string_view text) {
    const size_t blank = common::starts_with(text, " ") ? 1 : common::starts_with(text, common::NBSP) ? 2 : 0;
    const std::string_view group = text.substr(blank);
    // Exactly three digits must follow: in "1 2345" the fourth digit shows that the blank does not
    // part groups.
    const bool three = blank > 0 && group.size() >= 3 && common::all_ascii_digits(group.substr(0, 3)) &&
                       (group.size() == 3 || !common::is_ascii_digit(static_cast<unsigned char>(group[3])));
    return three ? blank : 0;
}

std::optional<Parsed> recognize(std::string_view text) {
    Parsed parsed;
    if (common::starts_with(text, "-")) {
        parsed.negative = true;
        text.remove_prefix(1);
    }
    // Group blanks are taken until the first comma or dot. In "1,5 234" the scan stops after
    // "1,5", and "234" then fails as a quantity word.
    size_t numeric = 0;
    for (;;) {
        if (numeric < text.size() && (common::is_ascii_digit(static_cast<unsigned char>(text[numeric])) ||
                                      text[numeric] == ',' || text[numeric] == '.')) {
            ++numeric;
        } else if (const size_t blank = group_blank(text.substr(numeric));
                   blank > 0 && numeric > 0 && text.substr(0, numeric).find_first_of(",.") == std::string_view::npos) {
            numeric += blank;  // "1 234,56": the integer part in groups
        } else {
            break;
        }
    }
    if (numeric == 0) {
        return std::nullopt;
    }
    std::string_view rest = text.substr(numeric);
    if (!rest.empty()) {
        // At most one blank is dropped; a blank with nothing after it finds no table entry and
        // rejects the text.
        if (rest[0] == '\t' || rest[0] == '\n' || rest[0] == '\r' || rest[0] == ' ') {
            rest.remove_prefix(1);
        } else if (common::starts_with(rest, common::NBSP)) {
            rest.remove_prefix(2);
        }
        bool found = false;
        for (const auto & word : QUANTITY_WORDS) {
            if (word.first == rest) {
                parsed.quantity = word.second;
                found = true;
                break;
            }
        }
        if (!found) {
            return std::nullopt;
        }
    }
    const std::string_view number = text.substr(0, numeric);
    std::string_view integer, fraction;
    const size_t comma = number.find(',');
    if (comma != std::string_view::npos) {
        integer = number.substr(0, comma);
        fraction = number.substr(comma + 1);
    } else {
        const size_t dot = number.find('.');
        // A dot may have at most three characters before it and two after: "12.50" passes,
        // "12.345" does not. A number with neither mark also ends here, so a plain integer gets no
        // decimal candidate.
        if (dot == std::string_view::npos || dot > 3 || number.size() - dot - 1 > 2) {
            return std::nullopt;
        }
        integer = number.substr(0, dot);
        fraction = number.substr(dot + 1);
        parsed.comma = false;
    }
    // With a comma the integer part may still hold group blanks, so it is left to number_graph to
    // judge; with a dot it must be digits alone.
    if (integer.empty() || (!common::all_ascii_digits(integer) && !parsed.comma)) {
        return std::nullopt;
    }
    const std::optional<cardinal::Graph> graph = cardinal::number_graph(integer, false);
    const std::optional<FractionalGraph> fractional = fractional_graph(fraction);
    if (!graph || !fractional) {
        return std::nullopt;
    }
    parsed.integer = *graph;
    parsed.fraction = *fractional;
    return parsed;
}

}  // namespace

std::optional<FractionalGraph> fractional_graph(std::string_view digits) {
    // These checks come first so that stoull gets one to six digits and cannot throw. Leading
    // zeros survive in the digit count: "05" gives value 5 and digits 2, hence hundredths.
    if (digits.empty() || digits.size() > 6 || !common::all_ascii_digits(digits)) {
        return std::nullopt;
    }
    FractionalGraph graph;
    graph.value = std::stoull(std::string(digits));
    graph.digits = digits.size();
    graph.plural = number::plural_class(graph.value);
    return graph;
}

std::string FractionalGraph::render() const {
    static const std::pair<const char *, const char *> PLACES[] = {
        {"десятая", "десятых"},         {"сотая", "сотых"},             {"тысячная", "тысячных"},
        {"десятитысячная", "десятитысячных"}, {"стотысячная", "стотысячных"}, {"миллионная", "миллионных"},
    };
    const auto & place = PLACES[(digits - 1) % 6];
    return number::cardinal(value, true) + " " + (plural == 0 ? place.first : place.second);
}

std::string render_integer_part(uint64_t value, bool genitive) {
    // Values ending in 1 but not in 11 take the singular: 21 gets «целая», while 0 and 11 get
    // «целых».
    const bool one = value % 10 == 1 && value % 100 != 11;
    return number::cardinal(value, true, genitive) + (one ? (genitive ? " целой" : " целая") : " целых");
}

void span(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    const std::optional<Parsed> parsed = recognize(text);
    if (!parsed) {
        return;
    }
    // In millionths, a comma costs 1050000 and a dot 1130000, less 100000 with a quantity word.
    // Rounding matters because such fractions are inexact in binary and a plain cast could lose a
    // unit.
    const double cost = (parsed->comma ? 1.05 : 1.13) - (parsed->quantity.empty() ? 0.0 : 0.1);
    out.push_back({"", end, static_cast<int64_t>(std::llround(cost * 1000000)), parsed->comma ? 0 : 1});
}

void materialize(std::string_view text, lattice::Candidate & candidate) {
    const std::optional<Parsed> parsed = recognize(text);
    if (!parsed) {
        return;
    }
    std::string tag;
    common::TagWriter writer(tag, "decimal");
    if (parsed->negative) {
        writer.field("negative", "true");
    }
    writer.field("integer_part", render_integer_part(parsed->integer.value));
    writer.field("fractional_part", parsed->fraction.render());
    if (!parsed->quantity.empty()) {
        writer.field("quantity", parsed->quantity);
    }
    writer.close();
    candidate.text = std::move(tag);
}

}  // namespace talvex_textnorm::lang::ru::decimal
