#include "measure.h"

#include "../../text.h"
#include "../common.h"
#include "decimal.h"
#include "fraction.h"
#include "graph_utils.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::ro::measure {

namespace {

struct Unit {
    Noun noun;
    std::vector<std::string> forms;
};

struct Units {
    std::vector<Unit> rows;
    FormsByLast by_last;
};

const Units & units() {
    static const Units TABLE = [] {
        Units t;
        for (const std::vector<std::string> & row : noun_rows("ro-units.tsv", 0, t.by_last)) {
            t.rows.push_back({noun_of(row), {row.begin() + 3, row.end()}});
        }
        return t;
    }();
    return TABLE;
}

struct Percent {
    std::string_view sign;
    std::string_view words;
};
constexpr std::array<Percent, 2> PERCENTS = {{{"%", "la sută"}, {"‰", "la mie"}}};

constexpr std::u32string_view ROMANIAN_LETTERS = U"ăâîșțĂÂÎȘȚşţŞŢ";

// Calls `range(left, right)` at every dash of `text`, one space dropped on each side.
template <class Range>
void for_each_range(std::string_view text, Range && range) {
    graph_utils::for_each_split(text, graph_utils::DASHES, [&](std::string_view before, std::string_view after) {
        range(graph_utils::drop_space_end(before), graph_utils::drop_space_start(after));
    });
}

// A part of a unit takes "de" (o jumătate de cană, un sfert de linguriță); a whole number and
// a half or a quarter count the unit first (o cană și jumătate, trei căni și un sfert).
void parts(std::vector<std::string> & out, std::string_view part, const Noun & noun) {
    // The part after a blank or glued to the whole number: 1 ½ cană, 1½ cană.
    const size_t blank = part.find(' ');
    const size_t split = blank != std::string_view::npos ? blank : part.find_first_not_of("0123456789");
    const std::string_view whole = part.substr(0, split);
    const std::string_view rest =
        split == std::string_view::npos ? std::string_view() : part.substr(split + (split == blank ? 1 : 0));
    const std::vector<std::string> pure = fraction::pure(part);
    if (!pure.empty()) {
        out.push_back(pure.front() + " de " + noun.singular);
    } else if (const std::optional<std::string_view> mixed = fraction::mixed_part(rest);
               mixed && common::only_ascii_digits(whole)) {
        if (const std::optional<std::string> counted = money::counted(whole, noun.singular, noun.plural, noun.form)) {
            out.push_back(*counted + " și " + std::string(*mixed));
        }
    }
}

void unit_readings(std::vector<std::string> & out, const Unit & u, std::string_view text, std::string_view form) {
    std::string_view part = text.substr(0, text.size() - form.size());
    if (common::ends_with(part, " ")) {
        part.remove_suffix(1);
    }
    std::string opening = graph_utils::take_minus(part) ? "minus " : "";
    // A sign before the amount: "~5 km", "±0,5 mm", "+5 °C".
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> SIGNS = {
        {{"~", "aproximativ "}, {"±", "plus-minus "}, {"+", "plus "}}};
    for (const auto & [sign, word] : SIGNS) {
        if (opening.empty() && common::starts_with(part, sign)) {
            part.remove_prefix(sign.size());
            opening = word;
        }
    }
    // The comma is the decimal mark: "42,195 km" is no grouped thousand. Minutes and seconds of a
    // time may take a zero: "2 h 05 min", două ore cinci minute.
    const bool comma = part.find(',') != std::string_view::npos;
    const bool zero_led = part.size() == 2 && part[0] == '0' && (form == "min" || form == "s");
    if (const std::optional<std::string> w =
            comma ? std::nullopt
                  : money::counted(zero_led ? part.substr(1) : part, u.noun.singular, u.noun.plural, u.noun.form)) {
        out.push_back(opening + *w);
    }
    const uint8_t fraction_form = u.noun.form >= graph_utils::FEMININE ? graph_utils::NEUTER : graph_utils::MASCULINE;
    if (const std::optional<std::string> d = decimal(part, graph_utils::MASCULINE, fraction_form)) {
        out.push_back(opening + *d + " " + u.noun.plural);
    }
    if (opening.empty()) {
        // An end may have a decimal comma: "1-1,5 kg", unu până la unu virgulă cinci kilograme.
        for_each_range(part, [&](std::string_view left, std::string_view right) {
            const bool left_comma = left.find(',') != std::string_view::npos;
            const bool right_comma = right.find(',') != std::string_view::npos;
            const std::optional<std::string> l = left_comma    ? decimal(left, graph_utils::MASCULINE, fraction_form)
                                                 : right_comma ? graph_utils::number(left, graph_utils::MASCULINE)
                                                               : graph_utils::number(left, u.noun.form);
            std::optional<std::string> r;
            if (l && right_comma) {
                r = decimal(right, graph_utils::MASCULINE, fraction_form);
                if (r) {
                    *r += " " + std::string(u.noun.plural);
                }
            } else if (l) {
                r = money::counted(right, u.noun.singular, u.noun.plural, u.noun.form);
            }
            if (r) {
                out.push_back(*l + " până la " + *r);
            }
        });
    }
    parts(out, part, u.noun);
    // A blood pressure: "120/80 mmHg", o sută douăzeci pe optzeci de milimetri coloană de mercur.
    const size_t slash = part.find('/');
    if (form == "mmHg" && opening.empty() && slash != std::string_view::npos) {
        const std::optional<std::string> high = graph_utils::number(part.substr(0, slash), graph_utils::MASCULINE);
        const std::optional<std::string> low =
            high ? money::counted(part.substr(slash + 1), u.noun.singular, u.noun.plural, u.noun.form) : std::nullopt;
        if (low) {
            out.push_back(*high + " pe " + *low);
        }
    }
}

void percent_readings(std::vector<std::string> & out, std::string_view text, const Percent & percent) {
    std::string_view part = text.substr(0, text.size() - percent.sign.size());
    if (common::ends_with(part, " ")) {
        part.remove_suffix(1);
    }
    std::string opening;
    if (common::starts_with(part, "±")) {
        part.remove_prefix(std::string_view("±").size());
        opening = "plus-minus ";
    } else if (graph_utils::take_minus(part)) {
        opening = "minus ";
    }
    const std::string words = " " + std::string(percent.words);
    const bool comma = part.find(',') != std::string_view::npos;
    if (const std::optional<std::string> n = comma ? std::nullopt : graph_utils::number(part, graph_utils::MASCULINE)) {
        out.push_back(opening + *n + words);
    }
    // Counted as "procente", neuter: unu virgulă doi, două virgulă cinci.
    for (const uint8_t form : {graph_utils::NEUTER, graph_utils::MASCULINE}) {
        if (const std::optional<std::string> d = decimal(part, form)) {
            out.push_back(opening + *d + words);
        }
    }
    if (opening.empty()) {
        for_each_range(part, [&](std::string_view left, std::string_view right) {
            const std::optional<std::string> l = graph_utils::number(left, graph_utils::MASCULINE);
            const std::optional<std::string> r = l ? graph_utils::number(right, graph_utils::MASCULINE) : std::nullopt;
            if (r) {
                out.push_back(*l + " până la " + *r + words);
            }
        });
    }
}

// A capital B glued to a number names a flat or a block (4B), not bytes; a capital K a screen
// or a run (4K, 10K), not kelvin.
bool glued_code(std::string_view text) {
    return text.size() >= 2 && (text.back() == 'B' || text.back() == 'K') &&
           common::is_ascii_digit(text[text.size() - 2]);
}

}  // namespace

std::optional<std::string> decimal(std::string_view text, uint8_t form, uint8_t fraction_form) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '.' && text[i] != ',') {
            continue;
        }
        // Three digits after a full stop group thousands ("1.500 m").
        const std::string_view digits = text.substr(i + 1);
        if (!common::only_ascii_digits(digits) || (text[i] == '.' && digits.size() == 3)) {
            continue;
        }
        if (const std::optional<std::string> whole = graph_utils::number(text.substr(0, i), form)) {
            return *whole + " virgulă " + decimal::fraction_words(digits, fraction_form);
        }
    }
    return std::nullopt;
}

const Noun & unit(size_t index) {
    return units().rows.at(index).noun;
}

std::vector<std::string> measure(std::string_view text) {
    std::vector<std::string> out;
    for (const Unit & u : units().rows) {
        for (const std::string & form : u.forms) {
            if (common::ends_with(text, form) && !((form == "B" || form == "K") && glued_code(text))) {
                unit_readings(out, u, text, form);
            }
        }
    }
    for (const Percent & percent : PERCENTS) {
        if (common::ends_with(text, percent.sign)) {
            percent_readings(out, text, percent);
        }
    }
    return out;
}

bool may_match(std::string_view text) {
    if (common::ends_with(text, "%") || common::ends_with(text, "‰")) {
        return true;
    }
    if (const std::vector<WrittenForm> * forms = forms_ending(units().by_last, text)) {
        for (const WrittenForm & f : *forms) {
            if (common::ends_with(text, f.form)) {
                return true;
            }
        }
    }
    return false;
}

std::optional<Simple> simple(std::string_view text) {
    if (common::ends_with(text, "s") || common::ends_with(text, "°") || glued_code(text) || money::may_match(text)) {
        return std::nullopt;
    }
    return split_simple(units().by_last, text, ROMANIAN_LETTERS);
}

std::optional<size_t> unit_written(std::string_view form) {
    for (size_t i = 0; i < units().rows.size(); ++i) {
        const std::vector<std::string> & forms = units().rows[i].forms;
        if (std::find(forms.begin(), forms.end(), form) != forms.end()) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::ro::measure
