#include "date.h"

#include "../../text.h"
#include "../common.h"
#include "cardinal.h"
#include "graph_utils.h"

#include <array>

namespace talvex_textnorm::lang::tr::date {

namespace {

constexpr std::string_view MONTHS[] = {"ocak",   "şubat",   "mart",  "nisan", "mayıs", "haziran",
                                       "temmuz", "ağustos", "eylül", "ekim",  "kasım", "aralık"};

constexpr std::string_view CAPITALIZED[] = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                                            "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};

constexpr std::string_view ABBREVIATED[] = {"Oca", "Şub", "Mar", "Nis", "May", "Haz",
                                            "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara"};

constexpr std::string_view BEFORE_CHRIST[] = {"BC", "BCE", "B.C.", "B.C.E.", "MÖ", "M.Ö."};
constexpr std::string_view AFTER_CHRIST[] = {"AD", "CE", "MS", "A.D.", "C.E.", "M.S."};

constexpr std::string_view ERA_SCAN_WORDS[] = {"MÖ", "MS", "BC", "BCE", "AD", "CE", "M", "Ö",
                                               "S",  "B",  "C",  "E",   "A",  "D",  "s"};

constexpr std::pair<std::string_view, std::string_view> DECADES[] = {
    {"1980s", "bin dokuz yüz seksenler"},
    {"1990s", "bin dokuz yüz doksanlar"},
    {"2000s", "iki binler"},
    {"2010s", "iki bin onlar"},
    {"2020s", "iki bin yirmiler"},
    {"80s", "seksenler"},
    {"90s", "doksanlar"},
};

// One or two ASCII digits and their value.
std::optional<unsigned> small_number(std::string_view text) {
    if (text.empty() || text.size() > 2 || !common::all_ascii_digits(text)) {
        return std::nullopt;
    }
    return text.size() == 1 ? unsigned(text[0] - '0') : unsigned((text[0] - '0') * 10 + (text[1] - '0'));
}

bool is_day(std::string_view text) {
    const std::optional<unsigned> v = small_number(text);
    return v && *v >= 1 && *v <= 39;
}

bool is_month(std::string_view text) {
    const std::optional<unsigned> v = small_number(text);
    return v && *v >= 1 && *v <= 12;
}

bool is_year(std::string_view text) {
    return !text.empty() && text.size() <= 4 && common::all_ascii_digits(text) && (text[0] != '0' || text.size() == 1);
}

bool is_four_digit_year(std::string_view text) {
    return text.size() == 4 && common::all_ascii_digits(text) && text[0] != '0';
}

std::string_view era_phrase(std::string_view text) {
    for (const std::string_view w : BEFORE_CHRIST) {
        if (w == text) {
            return "milattan önce";
        }
    }
    for (const std::string_view w : AFTER_CHRIST) {
        if (w == text) {
            return "milattan sonra";
        }
    }
    return {};
}

// `text` split at every character of `marks`, when it gives exactly `n` pieces between one
// and the same mark ("8.7/10" is a rating, no date).
template <size_t N>
bool split_exact(std::string_view text, std::string_view marks, std::array<std::string_view, N> & out) {
    size_t pieces = 0;
    size_t from = 0;
    char   mark = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || marks.find(text[i]) != std::string_view::npos) {
            if (pieces == N || (i < text.size() && mark != 0 && text[i] != mark)) {
                return false;
            }
            mark = i < text.size() ? text[i] : mark;
            out[pieces++] = text.substr(from, i - from);
            from = i + 1;
        }
    }
    return pieces == N;
}

std::string words(std::string_view number) {
    return *graph_utils::cardinal(number);
}

Reading plain(std::string text) {
    return {std::move(text), false, {}};
}

// A month's name with a case suffix written after its number ("01.02'den" şubattan, "20.04'te"
// nisanda, "01.12'ye" aralığa): the suffix's t softens to be hardened again after a voiceless
// letter, and a final k softens before a vowel.
std::string suffixed_month(std::string_view month, std::string_view suffix) {
    std::string soft(suffix);
    if (!soft.empty() && soft[0] == 't') {
        soft[0] = 'd';
    }
    std::string out = graph_utils::harmonized(std::string(month), soft);
    const std::u32string added = text::decode_utf8(std::string_view(out).substr(month.size()));
    if (common::ends_with(month, "k") && !added.empty() && text::among(U"aeıioöuü", added.front())) {
        out.replace(month.size() - 1, 1, "ğ");
    }
    return out;
}

// Whether a day and a month of two digits each over a point write no clock time ("07.45'te",
// "12.10'da"): both led by a zero ("01.02", "05.06") or the day past the hours (24 to 31).
bool no_clock_day_month(const std::array<std::string_view, 2> & parts) {
    if (parts[0].size() != 2 || parts[1].size() != 2 || !is_day(parts[0]) || !is_month(parts[1])) {
        return false;
    }
    return (parts[0][0] == '0' && parts[1][0] == '0') || *small_number(parts[0]) >= 24;
}

// Calls `emit(build, iso)` for every reading of `text`, in order; `build` makes its text.
template <class Emit>
void walk(std::string_view text, Emit && emit) {
    std::array<std::string_view, 2> two;
    std::array<std::string_view, 3> three;
    // Two days before a month, the first led by a zero: "01-15 Temmuz" bir ila on beş temmuz
    // (without the zero the range of numbers reads them).
    const auto days = [](std::string_view side) -> std::optional<std::string> {
        std::array<std::string_view, 2> ends;
        if (!split_exact(side, "-", ends) || ends[0].size() != 2 || ends[0][0] != '0' || !is_day(ends[0]) ||
            !is_day(ends[1]) || *small_number(ends[0]) > 31 || *small_number(ends[1]) > 31) {
            return std::nullopt;
        }
        return *day(ends[0]) + " ila " + *day(ends[1]);
    };
    // A month of two digits and a year, as a label's expiry: "08/2027" is ağustos iki bin yirmi yedi.
    if (split_exact(text, "./", two) && two[0].size() == 2 && month(two[0]) && is_four_digit_year(two[1])) {
        emit([=] { return plain(std::string(*month(two[0])) + " " + words(two[1])); }, false);
    }
    if (split_exact(text, " ", two)) {
        if (is_day(two[0]) && written_month(two[1])) {
            emit([=] { return plain(*day(two[0]) + " " + std::string(*written_month(two[1]))); }, false);
        }
        if (days(two[0]) && written_month(two[1])) {
            emit([=] { return plain(*days(two[0]) + " " + std::string(*written_month(two[1]))); }, false);
        }
        if (era(two[0]) && is_year(two[1])) {
            emit([=] { return plain(std::string(era_phrase(two[0])) + " " + words(two[1])); }, false);
        }
        if (is_year(two[0]) && era(two[1])) {
            emit([=] { return plain(std::string(era_phrase(two[1])) + " " + words(two[0])); }, false);
        }
    } else if (split_exact(text, " ", three)) {
        if (is_day(three[0]) && written_month(three[1]) && is_year(three[2])) {
            emit(
                [=] {
                    return plain(*day(three[0]) + " " + std::string(*written_month(three[1])) + " " + words(three[2]));
                },
                false);
        }
        if (days(three[0]) && written_month(three[1]) && is_year(three[2])) {
            emit(
                [=] {
                    return plain(*days(three[0]) + " " + std::string(*written_month(three[1])) + " " + words(three[2]));
                },
                false);
        }
    }
    // A case suffix after the year ("12.05.1990'da") joins the year's words; after a day and a month
    // that write no clock time ("01.02'den", "31.07'ye") the month's name.
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        if (!cardinal::is_apostrophe(text::next_char(text, i))) {
            continue;
        }
        const std::string_view suffix = text.substr(i);
        if (cardinal::suffix_ok(suffix) && split_exact(text.substr(0, at), "-./", three) && is_day(three[0]) &&
            is_month(three[1]) && is_year(three[2])) {
            emit(
                [=] {
                    return plain(*day(three[0]) + " " + std::string(*month(three[1])) + " " +
                                 cardinal::join_suffix(words(three[2]), suffix));
                },
                false);
        }
        if (cardinal::suffix_ok(suffix) && split_exact(text.substr(0, at), ".", two) && no_clock_day_month(two)) {
            emit([=] { return plain(*day(two[0]) + " " + suffixed_month(*month(two[1]), suffix)); }, false);
        }
        break;
    }
    if (split_exact(text, "-./", three)) {
        // A year of one digit writes no date: "12-3-4" is a row of wins, draws and losses.
        if (is_day(three[0]) && is_month(three[1]) && is_year(three[2]) && three[2].size() > 1) {
            emit([=] { return plain(*day(three[0]) + " " + std::string(*month(three[1])) + " " + words(three[2])); },
                 false);
        }
        std::array<std::string_view, 3> dashed;
        if (split_exact(text, "-", dashed) && is_four_digit_year(three[0]) && is_month(three[1]) && is_day(three[2])) {
            emit(
                [=] {
                    std::string tag = "date { year: \"" + words(three[0]) + "\" month: \"" +
                                      std::string(*month(three[1])) + "\" day: \"" + *day(three[2]) + "\" }";
                    return Reading{std::move(tag), true, {}};
                },
                true);
        }
    }
    std::string_view trimmed = text;
    if (!trimmed.empty() && trimmed.back() == '.') {
        trimmed.remove_suffix(1);
        if (!trimmed.empty() && trimmed.back() == ' ') {
            trimmed.remove_suffix(1);
        }
    }
    if (const size_t dot = trimmed.find('.'); dot != std::string_view::npos) {
        const std::string_view d = trimmed.substr(0, dot);
        const std::string_view m = trimmed.substr(dot + 1);
        // Without a year or a closing point the month takes two digits: "1.6 motor" and
        // "15.6 inç" are decimals, "5.1." and "5.01" dates.
        if (is_day(d) && is_month(m) && (m.size() == 2 || trimmed.size() != text.size())) {
            emit([=] { return plain(*day(d) + " " + std::string(*month(m))); }, false);
        }
    }
    for (const auto & [key, reading] : DECADES) {
        if (text == key) {
            const std::string_view r = reading;
            emit([r] { return plain(std::string(r)); }, false);
        }
    }
    // A full date with points: "01.07.2024".
    const auto dotted = [](std::string_view side) -> std::optional<std::string> {
        std::array<std::string_view, 3> parts;
        if (!split_exact(side, ".", parts) || !is_day(parts[0]) || !is_month(parts[1]) || !is_year(parts[2])) {
            return std::nullopt;
        }
        return *day(parts[0]) + " " + std::string(*month(parts[1])) + " " + words(parts[2]);
    };
    graph_utils::for_each_dash(text, [&](std::string_view left, std::string_view right) {
        if (is_four_digit_year(left) && is_four_digit_year(right)) {
            emit([=] { return plain(words(left) + " ila " + words(right)); }, false);
        }
        // Two such dates: "01.07.2024-15.07.2024" bir temmuz ... ila on beş temmuz ...
        if (dotted(left) && dotted(right)) {
            emit([=] { return plain(*dotted(left) + " ila " + *dotted(right)); }, false);
        }
    });
}

}  // namespace

std::optional<std::string> day(std::string_view text) {
    if (!is_day(text)) {
        return std::nullopt;
    }
    return words(std::to_string(*small_number(text)));
}

std::optional<std::string_view> month(std::string_view text) {
    if (!is_month(text)) {
        return std::nullopt;
    }
    return MONTHS[*small_number(text) - 1];
}

std::optional<std::string_view> written_month(std::string_view text) {
    std::string_view abbreviation = text;
    if (!abbreviation.empty() && abbreviation.back() == '.') {
        abbreviation.remove_suffix(1);
    }
    for (size_t m = 0; m < 12; ++m) {
        if (text == CAPITALIZED[m] || text == MONTHS[m] || abbreviation == ABBREVIATED[m]) {
            return MONTHS[m];
        }
    }
    return std::nullopt;
}

bool era(std::string_view text) {
    return !era_phrase(text).empty();
}

void visit(std::string_view text, Sink & sink) {
    walk(text, [&](auto &&, bool iso) { sink.add(iso ? ISO_WEIGHT : WEIGHT); });
}

std::vector<Reading> readings(std::string_view text) {
    std::vector<Reading> out;
    walk(text, [&](auto build, bool) { out.push_back(build()); });
    return out;
}

bool is_scan_word(std::string_view word) {
    for (size_t m = 0; m < 12; ++m) {
        if (word == CAPITALIZED[m] || word == MONTHS[m] || word == ABBREVIATED[m]) {
            return true;
        }
    }
    for (const std::string_view w : ERA_SCAN_WORDS) {
        if (word == w) {
            return true;
        }
    }
    return false;
}

bool is_scan_word_start(std::string_view word) {
    auto starts = [word](std::string_view entry) { return entry.substr(0, word.size()) == word; };
    for (size_t m = 0; m < 12; ++m) {
        if (starts(CAPITALIZED[m]) || starts(MONTHS[m]) || starts(ABBREVIATED[m])) {
            return true;
        }
    }
    for (const std::string_view w : ERA_SCAN_WORDS) {
        if (starts(w)) {
            return true;
        }
    }
    return false;
}

}  // namespace talvex_textnorm::lang::tr::date
