/*
 * Reads digits with a Cyrillic case ending, and English-style decades, as ordinal words. A text
 * that opens with a listed preposition and a digit is tried only as a feminine -й; other texts are
 * tried as a decade and then as a plain ending. span runs the renderers just to learn whether the
 * text fits and pushes a candidate without words; materialize runs them again and writes the tag.
 * Both must choose the path alike, or a span would be offered that gets no words.
 */
#include "ordinal.h"

#include "../common.h"
#include "number.h"

namespace talvex_textnorm::lang::ru::ordinal {

namespace {

// Maps a written ending, short or full, to an ordinal form. The spoken ending then comes from the
// stem's class and is not copied, so 3-ый still gives третий. A bare е is absent because its form
// depends on the number.
const std::pair<std::string_view, unsigned> SUFFIXES[] = {
    {"й", 0},   {"ый", 0}, {"ой", 0},  {"ий", 0},  {"я", 1},   {"ая", 1},  {"ья", 1},  {"ые", 3},
    {"ое", 2},  {"ье", 2}, {"и", 3},   {"ьи", 3},  {"го", 4},  {"ого", 4}, {"его", 4}, {"ей", 5},
    {"му", 6},  {"ому", 6}, {"ему", 6}, {"м", 8},   {"ом", 8},  {"ем", 8},  {"ым", 7},  {"им", 7},
    {"х", 9},   {"ых", 9}, {"их", 9},  {"ми", 10}, {"ыми", 10}, {"ю", 11},  {"ую", 11}, {"ью", 11},
};

// A masculine ordinal after these would end in "-го", "-му" or "-им", so "-й" is feminine.
const std::string_view FEMININE_PREPOSITIONS[] = {
    "с",   "С",   "со",    "Со",    "из",    "Из",    "от", "От", "до", "До", "у",   "У",   "без",   "Без",
    "для", "Для", "после", "После", "около", "Около", "к",  "К",  "ко", "Ко", "при", "При", "перед", "Перед",
};

// "с 3-й": the preposition as written and the ordinal after it in the feminine oblique.
std::optional<std::string> render_after_preposition(std::string_view text) {
    const size_t lead = preposition_lead(text);
    if (lead == 0 || !common::ends_with(text, "-й")) {
        return std::nullopt;
    }
    const std::string_view rest = text.substr(lead);
    if (!render_ordinal_suffix(rest)) {
        return std::nullopt;
    }
    // render_ordinal_suffix has accepted these digits, so stoull cannot overflow on them. Form 5
    // replaces the masculine nominative that -й means elsewhere: с 3-й becomes с третьей.
    auto [stem, ending_class] = number::ordinal_stem(std::stoull(std::string(rest.substr(0, rest.find('-')))));
    return std::string(text.substr(0, lead)) + stem + std::string(number::ordinal_ending(ending_class, 5));
}

}  // namespace

// The order of the list does not matter: in со 2-й the entry с matches too, but no blank follows
// it. The length test comes first so that the byte after the blank exists.
size_t preposition_lead(std::string_view text) {
    for (std::string_view word : FEMININE_PREPOSITIONS) {
        if (text.size() > word.size() + 1 && common::starts_with(text, word) && text[word.size()] == ' ' &&
            common::is_ascii_digit(static_cast<unsigned char>(text[word.size() + 1]))) {
            return word.size() + 1;
        }
    }
    return 0;
}

std::optional<std::string> render_intl_decade(std::string_view text) {
    // The longer ending goes first: taking only the s from 1990's would leave an apostrophe that
    // fits neither branch below.
    if (common::ends_with(text, "'s")) {
        text.remove_suffix(2);
    } else if (common::ends_with(text, "s")) {
        text.remove_suffix(1);
    } else {
        return std::nullopt;
    }
    uint64_t value = 0;
    if (text.size() == 4 && common::all_ascii_digits(text) && text[3] == '0' &&
        (common::starts_with(text, "18") || common::starts_with(text, "19") || common::starts_with(text, "20"))) {
        value = std::stoull(std::string(text));
    } else if (text.size() == 3 && text[0] == '\'' && text[2] == '0' && text[1] >= '1' && text[1] <= '9') {
        value = static_cast<uint64_t>(text[1] - '0') * 10;
    } else {
        return std::nullopt;
    }
    // Form 3 is the nominative plural, so '90s gives девяностые and 2000s двухтысячные.
    return number::ordinal(value, 3);
}

std::optional<std::string> render_ordinal_suffix(std::string_view text) {
    const size_t hyphen = text.find('-');
    if (hyphen == std::string_view::npos || hyphen == 0) {
        return std::nullopt;
    }
    const std::string_view digits = text.substr(0, hyphen), ending = text.substr(hyphen + 1);
    if (!common::all_ascii_digits(digits)) {
        return std::nullopt;
    }
    uint64_t value = 0;
    // At most twelve digits are converted, which keeps stoull from throwing and stays below the
    // 10^18 at which ordinal_stem drops digits. A longer run passes only if it is all zeros.
    if (digits.size() >= 13) {
        if (digits.find_first_not_of('0') != std::string_view::npos) {
            return std::nullopt;
        }
    } else {
        value = std::stoull(std::string(digits));
    }
    auto [stem, ending_class] = number::ordinal_stem(value);
    if (ending == "х") {
        // 90-х is a decade, девяностых; 3-х is refused.
        if (value % 10 != 0) {
            return std::nullopt;
        }
        return stem + (ending_class == 2 ? "ьих" : "ых");
    }
    if (ending == "е") {
        // Decades are plural ("90-е" девяностые), other numbers neuter ("1-е место" первое).
        if (value % 10 == 0) {
            return stem + (ending_class == 2 ? "ьи" : "ые");
        }
        return stem + std::string(number::ordinal_ending(ending_class, 2));
    }
    for (const auto & suffix : SUFFIXES) {
        if (suffix.first == ending) {
            return stem + std::string(number::ordinal_ending(ending_class, suffix.second));
        }
    }
    return std::nullopt;
}

void span(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    // A text such as с 3-го yields nothing: it has the preposition but not -й, and the plain
    // ending is not tried on it.
    if (preposition_lead(text) > 0) {
        if (render_after_preposition(text)) {
            out.push_back({"", end, 1100000, 0});
        }
    } else if (render_intl_decade(text)) {
        out.push_back({"", end, 1000000, 1});
    } else if (render_ordinal_suffix(text)) {
        out.push_back({"", end, 1100000, 0});
    }
}

void materialize(std::string_view text, lattice::Candidate & candidate) {
    std::optional<std::string> words =
        preposition_lead(text) > 0 ? render_after_preposition(text) : render_intl_decade(text);
    // Repeats the choice made in span. If nothing fits, the candidate stays as it was.
    if (!words && preposition_lead(text) == 0) {
        words = render_ordinal_suffix(text);
    }
    if (!words) {
        return;
    }
    std::string tag;
    common::TagWriter writer(tag, "ordinal");
    writer.field("integer", *words);
    writer.close();
    candidate.text = std::move(tag);
}

}  // namespace talvex_textnorm::lang::ru::ordinal
