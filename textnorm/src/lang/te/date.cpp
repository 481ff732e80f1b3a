/*
 * Turns a span of text into at most one date candidate for the lattice. classify tries numeric
 * dates, year ranges and decades in that order, then cuts an era suffix off the end if there is
 * one and looks for a bare year or a month name; the first shape that fits ends the search. The
 * matchers check the pieces with the small parsers, which accept or refuse text without changing
 * it, and then give push a callback that spells the numbers and lists the tag fields. Nothing but
 * constant tables is shared between calls.
 */
#include "date.h"

#include "../../text.h"
#include "../common.h"
#include "lazy.h"
#include "numbers.h"

#include <algorithm>
#include <array>
#include <functional>
#include <unordered_map>

namespace talvex_textnorm::lang::te::date {

namespace {

// Goes with complete numeric dates, dates with a month name and years with an era. YEAR_WEIGHT
// goes with the looser shapes: a month and year such as 05/2021, year ranges and decades.
constexpr int64_t DATE_WEIGHT = 1080000;
constexpr int64_t YEAR_WEIGHT = 1030000;

constexpr std::array<std::string_view, 12> MONTHS = {
    "జనవరి", "ఫిబ్రవరి", "మార్చి", "ఏప్రిల్", "మే", "జూన్", "జులై", "ఆగస్టు", "సెప్టెంబర్", "అక్టోబర్", "నవంబర్", "డిసెంబర్",
};

// Every form maps to the full name that is written to the tag. Forms may be prefixes of one
// another: "జన" also matches the start of "జనవరి 5", but what it leaves begins with neither a
// comma nor a blank, so month_name_date refuses it and goes on to the next form.
constexpr std::array<MonthForm, 28> MONTH_FORMS = {{
    {"జనవరి", "జనవరి"},          {"జన.", "జనవరి"},           {"జన", "జనవరి"},
    {"ఫిబ్రవరి", "ఫిబ్రవరి"},      {"ఫిబ్ర.", "ఫిబ్రవరి"},       {"ఫిబ్ర", "ఫిబ్రవరి"},
    {"మార్చి", "మార్చి"},          {"ఏప్రిల్", "ఏప్రిల్"},        {"ఏప్రి.", "ఏప్రిల్"},
    {"ఏప్రి", "ఏప్రిల్"},          {"మే", "మే"},                {"జూన్", "జూన్"},
    {"జులై", "జులై"},             {"ఆగస్టు", "ఆగస్టు"},          {"ఆగ.", "ఆగస్టు"},
    {"ఆగ", "ఆగస్టు"},             {"సెప్టెంబర్", "సెప్టెంబర్"},    {"సెప్టెం.", "సెప్టెంబర్"},
    {"సెప్టెం", "సెప్టెంబర్"},      {"అక్టోబర్", "అక్టోబర్"},      {"అక్టో.", "అక్టోబర్"},
    {"అక్టో", "అక్టోబర్"},          {"నవంబర్", "నవంబర్"},        {"నవం.", "నవంబర్"},
    {"నవం", "నవంబర్"},            {"డిసెంబర్", "డిసెంబర్"},      {"డిసెం.", "డిసెంబర్"},
    {"డిసెం", "డిసెంబర్"},
}};

// A suffix counts only if exactly four digits are left before it. For "1990's" the entry "s" alone
// would leave "1990'", five characters, and be refused, so the result does not hang on the order
// here.
constexpr std::array<std::string_view, 5> DECADE_SUFFIXES = {"'s", "s", "ల దశాబ్దం", "లలో", "ల"};

constexpr std::string_view AD = "క్రీస్తు శకం";
constexpr std::string_view BC = "క్రీస్తు పూర్వం";

// Suffixes may end alike because classify also wants a blank right before the one it takes. "300
// BCE" ends with "CE", but the character before that is "B", so the row is passed over and "BCE"
// is found further down.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> ERA_SUFFIXES = {{
    {"క్రీ.శ.", AD},
    {"క్రీ.శ", AD},
    {"క్రీశ", AD},
    {"క్రీ.పూ.", BC},
    {"క్రీ.పూ", BC},
    {"క్రీపూ", BC},
    {"CE", AD},
    {"BCE", BC},
    {"AD", AD},
    {"BC", BC},
}};

// The blanks belong to the separator, since both sides must be bare years. "2019 - 2021" fits the
// first entry, while "2019 -2021" fits none: the hyphen alone leaves "2019 " with a fifth
// character.
constexpr std::array<std::string_view, 4> YEAR_RANGE_SEPARATORS = {" - ", " – ", "–", "-"};

// A month number of one or two digits, all ASCII or all Telugu: 1 to 9 with or without one
// leading zero, 10 to 12 without.
std::optional<std::string_view> numeric_month(std::string_view text) {
    // Two code points take at most 8 bytes: longer text is not decoded.
    if (text.size() > 8) {
        return std::nullopt;
    }
    const std::u32string chars = text::decode_utf8(text);
    if (chars.empty() || chars.size() > 2) {
        return std::nullopt;
    }
    // The first character fixes the script for the whole number, so an ASCII digit next to a
    // Telugu one is refused below. parse_day makes no such check.
    const bool ascii = chars[0] < 0x80;
    unsigned value = 0;
    for (const char32_t c : chars) {
        const std::optional<uint32_t> d = numbers::digit_val(c);
        if (!d || (c < 0x80) != ascii) {
            return std::nullopt;
        }
        value = value * 10 + *d;
    }
    if (value < 1 || value > 12 || (chars.size() == 2 && value >= 10 && numbers::is_zero(chars[0]))) {
        return std::nullopt;
    }
    // The range check above keeps the index within the table: "05" gives 5 and so MONTHS[4], "మే".
    return MONTHS[value - 1];
}

// Spells the digits as one cardinal number. Callers pass text that parse_year_4 or parse_year_any
// has accepted.
std::string year_words(std::string_view digits) {
    std::string words;
    numbers::cardinal_into(words, digits);
    return words;
}

// Also spells the two-digit years of "2024-25" and "14.03.26", which are already numbers by then
// and not digit text.
std::string day_words(unsigned day) {
    std::string words;
    numbers::append_up_to_999(words, day);
    return words;
}

using Fields = std::vector<std::pair<std::string_view, std::string>>;

// Adds one candidate. The fields are written in the order the callback lists them, so an ISO date
// keeps its year first. The callbacks capture the matcher's locals by reference and are valid only
// until this call returns; one that ran later would read dead variables.
void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight, const std::function<Fields()> & fields) {
    out.push_back({lazy::tag([&] {
                       std::string tag;
                       common::TagWriter w(tag, "date");
                       for (const auto & [name, value] : fields()) {
                           w.field(name, value);
                       }
                       w.close();
                       return tag;
                   }),
                   end, weight, DATE_ID});
}

// The value of exactly two digits.
std::optional<unsigned> parse_two_digits(std::string_view text) {
    // Each step depends on the one before: the second character is looked up only when there are
    // exactly two and the first is a digit, so no index goes past the end.
    const std::u32string chars = text::decode_utf8(text);
    const std::optional<unsigned> tens = chars.size() == 2 ? numbers::digit_val(chars[0]) : std::nullopt;
    const std::optional<unsigned> units = tens ? numbers::digit_val(chars[1]) : std::nullopt;
    return units ? std::make_optional(*tens * 10 + *units) : std::nullopt;
}

bool numeric_date(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    // "29.12.2026న": an ending glued to the year is said with it.
    const std::string_view ending = numbers::glued_ending(text);
    // From here on `text` lacks the ending. A branch must therefore either add the ending back to
    // the last field or accept only an empty one, as the 05/2021 and ISO branches do; otherwise a
    // spoken ending would vanish.
    text.remove_suffix(ending.size());
    for (const char separator : {'/', '-', '.'}) {
        if (std::count(text.begin(), text.end(), separator) != 2) {
            continue;
        }
        // Exactly two separators were counted, so parts[0] to parts[2] exist.
        const std::vector<std::string_view> parts = common::split(text, separator);
        const std::optional<unsigned> day = parse_day(parts[0]);
        const std::optional<std::string_view> month = numeric_month(parts[1]);
        const std::optional<std::string_view> year = parse_year_4(parts[2]);
        // An ISO date such as "2026-12-29" also comes through here with '-', but "2026" is too
        // long for a day, so it drops to the last branch of this method.
        if (day && month && year) {
            push(out, end, DATE_WEIGHT, [&] {
                return Fields{{"day", day_words(*day)}, {"month", std::string(*month)}, {"year", year_words(*year) + std::string(ending)}};
            });
            return true;
        }
        // A receipt's "14.03.26": a year of two digits from 10 after points, a day and a month of
        // two, said as a number (a slashed 15/08/20 stays).
        const bool dotted =
            separator == '.' && parts[0].size() == 2 && parts[1].size() == 2 && !parts[2].empty() && parts[2][0] != '0';
        // The size test on the day and month counts bytes, so it holds for two ASCII digits but
        // not for Telugu ones, which take three bytes each. "14.03.26" gives day 14, March and
        // year 26; "14.03.06" is refused for its leading zero.
        const std::optional<unsigned> short_year = dotted ? parse_two_digits(parts[2]) : std::nullopt;
        if (day && month && short_year) {
            push(out, end, DATE_WEIGHT, [&] {
                return Fields{{"day", day_words(*day)},
                              {"month", std::string(*month)},
                              {"year", day_words(*short_year) + std::string(ending)}};
            });
            return true;
        }
    }
    // A month of two digits and a year: 05/2021 is a date, no fraction.
    if (std::count(text.begin(), text.end(), '/') == 1 && ending.empty()) {
        // The month must be written with two digits: "05/2021" is taken, while "5/2021" and
        // "13/2021" are not and stay open to other readings.
        const size_t slash = text.find('/');
        const std::optional<std::string_view> month =
            text::decode_utf8(text.substr(0, slash)).size() == 2 ? numeric_month(text.substr(0, slash)) : std::nullopt;
        const std::optional<std::string_view> year = month ? parse_year_4(text.substr(slash + 1)) : std::nullopt;
        if (year) {
            push(out, end, YEAR_WEIGHT,
                 [&] { return Fields{{"month", std::string(*month)}, {"year", year_words(*year)}}; });
            return true;
        }
    }
    // Year first, as in "2026-12-29". An ending is not accepted here because it would be glued to
    // the day and not to the year.
    if (std::count(text.begin(), text.end(), '-') == 2 && ending.empty()) {
        const std::vector<std::string_view> parts = common::split(text, '-');
        if (parts.size() == 3) {
            const std::optional<std::string_view> year = parse_year_4(parts[0]);
            const std::optional<std::string_view> month = numeric_month(parts[1]);
            const std::optional<unsigned> day = parse_day(parts[2]);
            if (day && month && year) {
                push(out, end, DATE_WEIGHT, [&] {
                    return Fields{{"year", year_words(*year)}, {"month", std::string(*month)}, {"day", day_words(*day)}};
                });
                return true;
            }
        }
    }
    return false;
}

// The last two digits of a later year in the same century as four-digit `from` ("25" after
// "2024"), as a number; nothing for other text.
std::optional<unsigned> short_year_after(std::string_view from, std::string_view text) {
    const std::u32string chars = text::decode_utf8(text);
    if (chars.size() != 2 || !numbers::all_digits(chars)) {
        return std::nullopt;
    }
    // `from` must have passed parse_year_4: the third and fourth characters are read and
    // dereferenced with no further check.
    const std::u32string year = text::decode_utf8(from);
    const unsigned last = *numbers::digit_val(year[2]) * 10 + *numbers::digit_val(year[3]);
    const unsigned value = *numbers::digit_val(chars[0]) * 10 + *numbers::digit_val(chars[1]);
    // The second year has to be strictly later. After "2024", "25" gives 25, while "24" and "05"
    // give nothing, so "2024-05" is not taken for a range of years.
    if (value > last) {
        return value;
    }
    return std::nullopt;
}

bool year_range(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    for (const std::string_view separator : YEAR_RANGE_SEPARATORS) {
        const size_t at = text.find(separator);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::optional<std::string_view> from = parse_year_4(text.substr(0, at));
        const std::optional<std::string_view> to = parse_year_4(text.substr(at + separator.size()));
        if (from && to) {
            // The first year takes its attributive form because the postposition "నుండి" follows
            // it; the second stands last and keeps the plain form.
            push(out, end, YEAR_WEIGHT,
                 [&] { return Fields{{"year", numbers::to_attributive(year_words(*from)) + " నుండి " + year_words(*to)}}; });
            return true;
        }
        // A fiscal year, "2024-25": the second year by its last two digits, read as a number.
        const std::optional<unsigned> short_to = from ? short_year_after(*from, text.substr(at + separator.size())) : std::nullopt;
        if (short_to) {
            push(out, end, YEAR_WEIGHT, [&] { return Fields{{"year", numbers::to_attributive(year_words(*from)) + " నుండి " + day_words(*short_to)}}; });
            return true;
        }
    }
    // Written with a solidus, "2023/24" is a fiscal year only when its years follow each other.
    const size_t slash = text.find('/');
    if (slash != std::string_view::npos) {
        const std::optional<std::string_view> from = parse_year_4(text.substr(0, slash));
        const std::optional<unsigned> to = from ? short_year_after(*from, text.substr(slash + 1)) : std::nullopt;
        const std::u32string year = from ? text::decode_utf8(*from) : std::u32string();
        // Stricter than the dash: "2023/24" passes because 23 + 1 is 24, but "2023/25" does not,
        // although "2023-25" is read as a range. The year is decoded only when `from` was found,
        // and `to` cannot be set without it, so the indexes are valid.
        if (to && *to == (*numbers::digit_val(year[2]) * 10 + *numbers::digit_val(year[3]) + 1) % 100) {
            push(out, end, YEAR_WEIGHT, [&] {
                return Fields{{"year", numbers::to_attributive(year_words(*from)) + " నుండి " + day_words(*to)}};
            });
            return true;
        }
    }
    return false;
}

bool decade(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    for (const std::string_view suffix : DECADE_SUFFIXES) {
        if (!common::ends_with(text, suffix)) {
            continue;
        }
        const std::string_view stem = text.substr(0, text.size() - suffix.size());
        if (stem.size() > 16) {
            continue;
        }
        const std::u32string chars = text::decode_utf8(stem);
        // The last digit must be zero: "1990s" is a decade, "1985s" is not.
        if (chars.size() != 4 || !parse_year_4(stem) || !numbers::is_zero(chars[3])) {
            continue;
        }
        push(out, end, YEAR_WEIGHT, [&] {
            // The decade stands before a noun: "రెండు వేల దశాబ్దం".
            std::string words = numbers::to_attributive(year_words(stem));
            // Adds the plural ending only when the number words lack it. Those for 2000 already
            // end in "ల", and a second one would double it.
            if (!common::ends_with(words, "ల")) {
                words += "ల";
            }
            // "in the nineties" keeps the plural: "తొంభైలలో", not "తొంభైలో" (in ninety).
            words += suffix == "లలో" ? "లో" : " దశాబ్దం";
            return Fields{{"year", words}};
        });
        return true;
    }
    return false;
}

// The words of a day, or of a range of days before one month ("12–15 మార్చి").
std::optional<std::string> days_words(std::string_view text) {
    for (const std::string_view dash : {std::string_view("-"), std::string_view("–")}) {
        const size_t at = text.find(dash);
        if (at != std::string_view::npos) {
            const std::optional<unsigned> from = parse_day(text.substr(0, at));
            const std::optional<unsigned> to = from ? parse_day(text.substr(at + dash.size())) : std::nullopt;
            // The days must rise, so "15-12" is refused. Once a dash is found the text is not
            // tried as a single day, which could not hold a dash anyway.
            if (!to || *from >= *to) {
                return std::nullopt;
            }
            return day_words(*from) + " నుండి " + day_words(*to);
        }
    }
    const std::optional<unsigned> day = parse_day(text);
    return day ? std::optional<std::string>(day_words(*day)) : std::nullopt;
}

bool month_name_date(std::string_view text, std::optional<std::string_view> era, size_t end,
                     std::vector<lattice::Candidate> & out) {
    std::optional<std::string> day;
    std::string_view rest = text;
    // Only the text before the first blank can be a day. In "12 మార్చి 2024" it is "12" and `rest`
    // becomes "మార్చి 2024"; in "మార్చి 2024" it is no day, so `rest` stays the whole text and
    // starts at the month.
    const size_t blank = text.find(' ');
    if (blank != std::string_view::npos) {
        day = days_words(text.substr(0, blank));
        if (day) {
            rest = text.substr(blank + 1);
        }
    }
    if (rest.empty()) {
        return false;
    }
    const std::vector<MonthForm> * forms = month_forms(common::first_char(rest));
    if (forms == nullptr) {
        return false;
    }
    for (const MonthForm & f : *forms) {
        if (!common::starts_with(rest, f.form)) {
            continue;
        }
        // What follows the month must be nothing, a blank, or a comma and a blank. "మార్చి, 2024"
        // is read, "మార్చి,2024" is not. This is also what stops a short form from matching inside
        // a longer word.
        std::string_view year = rest.substr(f.form.size());
        if (!year.empty()) {
            if (year.front() == ',') {
                year.remove_prefix(1);
                if (year.empty()) {
                    continue;
                }
            }
            if (year.front() != ' ') {
                continue;
            }
            year.remove_prefix(1);
        }
        // "డిసెం. 25న": a day with its ending after the month, said last as a year is.
        const std::string_view ending = day || era ? std::string_view() : numbers::glued_ending(year);
        const std::optional<unsigned> dated =
            ending.empty() ? std::nullopt : parse_day(year.substr(0, year.size() - ending.size()));
        if (dated) {
            push(out, end, DATE_WEIGHT, [&] {
                return Fields{{"month", std::string(f.month)}, {"year", day_words(*dated) + std::string(ending)}};
            });
            return true;
        }
        // "మార్చి 12–14": a range of days after the month, said after it.
        const bool dashed = year.find('-') != std::string_view::npos || year.find("–") != std::string_view::npos;
        if (const std::optional<std::string> days = !day && !era && dashed ? days_words(year) : std::nullopt) {
            push(out, end, DATE_WEIGHT, [&] { return Fields{{"month", std::string(f.month)}, {"year", *days}}; });
            return true;
        }
        if (!year.empty()) {
            // A plain number after the month ends up here whatever its size: "మార్చి 12" and
            // "మార్చి 2024" both put their number in the year field.
            if (!parse_year_any(year)) {
                continue;
            }
            push(out, end, DATE_WEIGHT, [&] {
                Fields fields;
                if (day) {
                    fields.emplace_back("day", *day);
                }
                fields.emplace_back("month", std::string(f.month));
                fields.emplace_back("year", year_words(year));
                if (era) {
                    fields.emplace_back("era", std::string(*era));
                }
                return fields;
            });
            return true;
        }
        // With no year, a day is required and an era is refused, so a month name alone gives no
        // candidate.
        if (day && !era) {
            push(out, end, DATE_WEIGHT,
                 [&] { return Fields{{"day", *day}, {"month", std::string(f.month)}}; });
            return true;
        }
    }
    return false;
}

}  // namespace

// The index is built on the first call and never changed, so the returned pointer stays valid for
// the rest of the program. Each list keeps the order of MONTH_FORMS; "మార్చి" and "మే" share one.
const std::vector<MonthForm> * month_forms(char32_t c) {
    static const std::unordered_map<char32_t, std::vector<MonthForm>> INDEX = [] {
        std::unordered_map<char32_t, std::vector<MonthForm>> index;
        for (const MonthForm & f : MONTH_FORMS) {
            index[common::first_char(f.form)].push_back(f);
        }
        return index;
    }();
    const auto it = INDEX.find(c);
    return it == INDEX.end() ? nullptr : &it->second;
}

// One or two digits from 1 to 31, with a leading zero allowed: "05" is 5, while "0" and "32" are
// refused. The month is not known here, so its length plays no part.
std::optional<unsigned> parse_day(std::string_view text) {
    if (text.size() > 8) {
        return std::nullopt;
    }
    const std::u32string chars = text::decode_utf8(text);
    if (chars.empty() || chars.size() > 2) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (const char32_t c : chars) {
        const std::optional<uint32_t> d = numbers::digit_val(c);
        if (!d) {
            return std::nullopt;
        }
        value = value * 10 + *d;
    }
    if (value < 1 || value > 31) {
        return std::nullopt;
    }
    return value;
}

// Returns the same view it was given, so the result lives only as long as the caller's text.
std::optional<std::string_view> parse_year_4(std::string_view text) {
    // Four code points take 4 to 16 bytes.
    if (text.size() < 4 || text.size() > 16) {
        return std::nullopt;
    }
    const std::u32string chars = text::decode_utf8(text);
    if (chars.size() != 4 || !numbers::all_digits(chars)) {
        return std::nullopt;
    }
    const uint32_t first = *numbers::digit_val(chars[0]);
    if (first != 1 && first != 2) {
        return std::nullopt;
    }
    return text;
}

std::optional<std::string_view> parse_year_any(std::string_view text) {
    if (text.size() > 16) {
        return std::nullopt;
    }
    const std::u32string chars = text::decode_utf8(text);
    if (chars.size() > 4 || !numbers::all_digits(chars) ||
        numbers::is_zero(chars[0])) {
        return std::nullopt;
    }
    return text;
}

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    // The order of the calls is the order of preference, and the short circuit keeps a span from
    // getting two date candidates.
    if (numeric_date(text, end, out) || year_range(text, end, out) || decade(text, end, out)) {
        return;
    }
    for (const std::pair<std::string_view, std::string_view> & row : ERA_SUFFIXES) {
        const std::string_view suffix = row.first;
        const std::string_view era = row.second;
        // The size test comes first for a reason: it leaves room for the blank and at least one
        // byte of stem, and without it the index of the blank would wrap below zero when the text
        // is just the suffix.
        if (!common::ends_with(text, suffix) || text.size() < suffix.size() + 2 ||
            text[text.size() - suffix.size() - 1] != ' ') {
            continue;
        }
        const std::string_view stem = text.substr(0, text.size() - suffix.size() - 1);
        if (const std::optional<std::string_view> year = parse_year_any(stem)) {
            push(out, end, DATE_WEIGHT, [&] { return Fields{{"year", year_words(*year)}, {"era", std::string(era)}}; });
            return;
        }
        // The stem is no bare year, so it may be a month date such as "12 మార్చి 300". Once an era
        // is cut off, the search ends here whether or not this finds a date.
        month_name_date(stem, era, end, out);
        return;
    }
    month_name_date(text, std::nullopt, end, out);
}

}  // namespace talvex_textnorm::lang::te::date
