/*
 * Turns a written Bokmål date into the ways it can be spoken, each paired with a weight. The day,
 * month and year functions read single pieces and hand back nothing when a piece does not fit;
 * parse cuts the text into pieces, tries one date shape after another and appends what fits to a
 * single list. The shapes do not exclude each other, so a text can collect several readings, and
 * an empty list means that no shape matched. Where a reading joins several weighted parts, their
 * weights are added. The only shared state is a set of constant tables.
 */
#include "date.h"

#include "basic.h"

#include "../common.h"

#include <utility>

namespace talvex_textnorm::lang::nb::date {

// Position is the month number less one, so the order is fixed: month() subtracts one from a
// written number and ABBREVIATIONS stores these positions directly. The views month() returns
// point in here and not into the caller's text.
const std::array<std::string_view, 12> MONTHS = {"januar", "februar", "mars",      "april",   "mai",      "juni",
                                                 "juli",   "august",  "september", "oktober", "november", "desember"};

namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// The number is a position in MONTHS, counted from zero, which is why des. has 11. Mai has no
// entry, so 4 is skipped, and September has two spellings that share 8. The full stop is part of
// the key: jan without it does not match.
constexpr std::array<std::pair<std::string_view, size_t>, 12> ABBREVIATIONS = {{
    {"jan.", 0},
    {"feb.", 1},
    {"mar.", 2},
    {"apr.", 3},
    {"jun.", 5},
    {"jul.", 6},
    {"aug.", 7},
    {"sep.", 8},
    {"sept.", 8},
    {"okt.", 9},
    {"nov.", 10},
    {"des.", 11},
}};

// Keys are compared whole, so the order of entries does not matter. Two users depend on the form
// of the words: parse cuts "nitten " off the front of the entries from 1920 to 1990 to read a
// decade of two digits, and shared_decade cuts "tallet" off the end. A new 19x0 entry in that
// range must therefore begin with "nitten ".
constexpr std::array<Pair, 34> DECADES = {{
    {"1000-tallet", "tusentallet"},
    {"1100-tallet", "ellevehundretallet"},
    {"1200-tallet", "tolvhundretallet"},
    {"1300-tallet", "trettenhundretallet"},
    {"1400-tallet", "fjortenhundretallet"},
    {"1500-tallet", "femtenhundretallet"},
    {"1600-tallet", "sekstenhundretallet"},
    {"1700-tallet", "syttenhundretallet"},
    {"1800-tallet", "attenhundretallet"},
    {"1900-tallet", "nittenhundretallet"},
    {"1910-tallet", "nitten titallet"},
    {"1980s", "nitten åttitallet"},
    {"1990s", "nitten nittitallet"},
    {"2010s", "totusenogtitalls"},
    {"2020s", "tjuetjuetallet"},
    {"1920-tallet", "nitten tjuetallet"},
    {"1930-tallet", "nitten trettitallet"},
    {"1940-tallet", "nitten førtitallet"},
    {"1950-tallet", "nitten femtitallet"},
    {"1960-tallet", "nitten sekstitallet"},
    {"1970-tallet", "nitten syttitallet"},
    {"1980-tallet", "nitten åttitallet"},
    {"1990-tallet", "nitten nittitallet"},
    {"2000-tallet", "totusentallet"},
    {"2010-tallet", "totusenogtitalls"},
    {"2020-tallet", "tjuetjuetallet"},
    {"1920-årene", "nitten tjueårene"},
    {"1930-årene", "nitten trettiårene"},
    {"1940-årene", "nitten førtiårene"},
    {"1950-årene", "nitten femtiårene"},
    {"1960-årene", "nitten sekstiårene"},
    {"1970-årene", "nitten syttiårene"},
    {"1980-årene", "nitten åttiårene"},
    {"1990-årene", "nitten nittiårene"},
}};

// Matched as endings of the text, so one spelling can be the tail of another: 44 BCE ends in both
// BCE and CE. In the second case the B stays in the piece given to number::cardinal, and an etter
// Kristus reading is held back only if that call returns nothing.
constexpr std::array<Pair, 10> ERAS = {{
    {"f.Kr.", "før Kristus"},
    {"f. Kr.", "før Kristus"},
    {"BC", "før Kristus"},
    {"B.C.", "før Kristus"},
    {"BCE", "før Kristus"},
    {"e.Kr.", "etter Kristus"},
    {"e. Kr.", "etter Kristus"},
    {"AD", "etter Kristus"},
    {"A.D.", "etter Kristus"},
    {"CE", "etter Kristus"},
}};

// Each separator is tested by itself, so the two in a date may differ, as in 14/6-2024.
bool is_date_separator(char c) {
    return c == '-' || c == '.' || c == '/';
}

// The readings of a day before a month name, or of a range of two (12.–15. is tolvte til
// femtende).
Readings days_before_month(std::string_view text) {
    // The whole text is tried as one day first. Each split then adds every pairing of its two
    // sides, so a side that is no day makes the inner loops add nothing. An empty result means
    // neither a day nor a range, which parse uses as its test for a day piece.
    Readings out = day(text);
    for (const DashSplit & sides : dash_splits(text)) {
        const Readings left = day(sides.left);
        const Readings right = day(sides.right);
        for (const Reading & l : left) {
            for (const Reading & r : right) {
                out.push_back({l.text + " til " + r.text, l.weight + r.weight});
            }
        }
    }
    return out;
}

// Every day reading (outer) with every year reading (inner), the month name between.
void add_day_month_year(Readings & out, std::string_view day_text, std::string_view month_name,
                        std::string_view year_text) {
    // Appends to out and leaves it untouched when either the day or the year has no reading. Two
    // day readings and three year readings would add six entries.
    const Readings days = days_before_month(day_text);
    if (days.empty()) {
        return;
    }
    const Readings years = year(year_text);
    for (const Reading & d : days) {
        for (const Reading & y : years) {
            out.push_back({d.text + " " + std::string(month_name) + " " + y.text, d.weight + y.weight});
        }
    }
}

}  // namespace

// Gives the ordinal, or nothing when number::ordinal refuses the text. It sets no upper limit of
// its own, so a caller that needs a real day of the month must check for 31 itself.
Readings day(std::string_view text) {
    if (common::ends_with(text, ".")) {
        text.remove_suffix(1);
    }
    // «05.05.2024»: a day written with two digits.
    if (text.size() == 2 && text[0] == '0') {
        // The stop has to be gone before this test, which looks for exactly two characters: 05.
        // becomes 05 and then 5.
        text.remove_prefix(1);
    }
    const std::optional<std::string> o = number::ordinal(text);
    if (!o) {
        return {};
    }
    Readings out = {{*o, 0.0}};
    // Numbers that start with one hundred or one thousand can also be said with a leading ett. The
    // round 100 and 1000 get that form at the same weight, while 101 to 199 get it with 0.1 added.
    if (text == "1000" || text == "100") {
        out.push_back({"ett " + *o, 0.0});
    } else if (text.size() == 3 && text[0] == '1') {
        out.push_back({"ett " + *o, 0.1});
    }
    return out;
}

// Accepts a number of one or two digits, a full name or an abbreviation with its stop. Letters
// must match the tables exactly, so Juni with a capital gives nothing.
std::optional<std::string_view> month(std::string_view text) {
    if (!text.empty() && text.size() <= 2 && common::all_ascii_digits(text)) {
        // 06 gives 0 * 10 + 6 = 6 and so MONTHS[5], juni. The range check turns away 0, 00 and 13
        // before the index is formed, where v - 1 would otherwise fall outside the table.
        const int v = text.size() == 1 ? text[0] - '0' : (text[0] - '0') * 10 + (text[1] - '0');
        if (v >= 1 && v <= 12) {
            return MONTHS[static_cast<size_t>(v - 1)];
        }
        return std::nullopt;
    }
    for (const std::string_view name : MONTHS) {
        if (name == text) {
            return name;
        }
    }
    for (const auto & abbreviation : ABBREVIATIONS) {
        if (abbreviation.first == text) {
            return MONTHS[abbreviation.second];
        }
    }
    return std::nullopt;
}

// Exactly four digits are required, which also keeps std::stoul below from throwing. Other callers
// rely on this refusal to drop pieces that are no year.
Readings year(std::string_view text) {
    if (text.size() != 4 || !common::all_ascii_digits(text)) {
        return {};
    }
    const unsigned y = static_cast<unsigned>(std::stoul(std::string(text)));
    Readings out;
    // The remainder drops its leading zero on the way through a number: 1905 gives 5 and then fem.
    // For a round century rest stays empty, and the branches below test for that.
    const std::string rest = y % 100 == 0 ? std::string() : *number::cardinal(std::to_string(y % 100), false);
    if (y == 1000) {
        out.push_back({"tusen", 0.0});
    } else if (y == 2000) {
        out.push_back({"to tusen", 0.0});
    } else if (y > 1000 && y < 1100) {
        out.push_back({"tusen og " + rest, 0.0});
    } else if (y > 2000 && y < 2100) {
        // A year such as 2024 has two equal forms, to tusen og tjuefire and tjue tjuefire.
        out.push_back({"to tusen og " + rest, 0.0});
        out.push_back({"tjue " + rest, 0.0});
    } else if (y >= 1100 && y < 2000) {
        // The first years of a century keep the hundreds: 1905 is nitten hundre og fem.
        const std::string hundreds = *number::cardinal(std::to_string(y / 100), false);
        // Three endings are chosen by the last two digits: 1900 is nitten hundre, 1905 is nitten
        // hundre og fem and 1985 is nitten åttifem.
        out.push_back({hundreds + " " + (rest.empty() ? "hundre" : y % 100 < 10 ? "hundre og " + rest : rest), 0.0});
    }
    // The plain number readings follow for every year, 0.1 heavier than the year forms. Years
    // below 1000 and from 2100 match no branch above, so these are all they get.
    for (Reading & v : number::cardinal_variants(text)) {
        v.weight += 0.1;
        out.push_back(std::move(v));
    }
    return out;
}

Readings parse(std::string_view text) {
    Readings out;
    const std::vector<std::string_view> pieces = split(text, ' ', 4);
    if (pieces.size() == 2 || pieces.size() == 3) {
        const std::string_view month_piece = pieces[1];
        // Pieces with digits are kept from month(), which would take 6 as juni. This block thus
        // reads only months written in letters, as in 17. mai 1814.
        const std::optional<std::string_view> name =
            month_piece.find_first_of("0123456789") == std::string_view::npos ? month(month_piece) : std::nullopt;
        if (name) {
            if (pieces.size() == 2) {
                for (const Reading & d : days_before_month(pieces[0])) {
                    out.push_back({d.text + " " + std::string(*name), d.weight});
                }
            } else {
                add_day_month_year(out, pieces[0], *name, pieces[2]);
            }
        }
    }
    // Numeric dates: a day of digits (perhaps with its full stop) or a range of two days, a
    // month of digits, a year of four digits; only those separators can give a reading.
    for (size_t first = 0; first < text.size(); ++first) {
        if (!is_date_separator(text[first])) {
            continue;
        }
        const std::string_view day_piece = text.substr(0, first);
        // The day may itself hold a separator, so each one is tried as its end. In 12.–15.6.2024
        // the first stop leaves –15 as the month and fails; the second leaves 12.–15 as a range of
        // days, with 6 and 2024 after it.
        if (days_before_month(day_piece).empty()) {
            // Digits, with or without one further character such as a stop, let the scan go on to
            // the next separator; other text ends it. When first is 0, first - 1 wraps to the
            // largest size_t, which substr cuts down to the length of the empty piece.
            if (common::all_ascii_digits(day_piece) || common::all_ascii_digits(day_piece.substr(0, first - 1))) {
                continue;
            }
            break;
        }
        for (size_t second = first + 1; second < text.size(); ++second) {
            if (!is_date_separator(text[second])) {
                continue;
            }
            const std::string_view month_piece = text.substr(first + 1, second - first - 1);
            // Later separators only lengthen this piece, so once it holds something other than
            // digits no further one can help.
            if (!common::all_ascii_digits(month_piece)) {
                break;
            }
            // A year from 3000 on ends a version, no date: Versjon 1.2.3456.
            const std::string_view year_piece = text.substr(second + 1);
            // The length is tested before the first character is read, since the piece is empty
            // when the second separator ends the text.
            const bool far_year = year_piece.size() == 4 && year_piece[0] > '2';
            if (const std::optional<std::string_view> name = far_year ? std::nullopt : month(month_piece)) {
                // year() refuses all but four digits, so this adds nothing for the two shorter
                // forms handled below.
                add_day_month_year(out, day_piece, *name, year_piece);
                // A year of two digits after a day and a month of two digits each: 14.03.24 is
                // fjortende mars tjuefire; 3.10.12 stays a version.
                if (text[first] == '.' && text[second] == '.' && day_piece.size() == 2 && month_piece.size() == 2 &&
                    year_piece.size() == 2 && common::all_ascii_digits(year_piece)) {
                    // A leading zero is spoken: 05 is cut to 5 and read as null fem.
                    const std::string short_year =
                        (year_piece[0] == '0' ? "null " : "") +
                        *number::cardinal(year_piece.substr(year_piece[0] == '0' ? 1 : 0), false);
                    for (const Reading & d : days_before_month(day_piece)) {
                        out.push_back({d.text + " " + std::string(*name) + " " + short_year, d.weight});
                    }
                }
                // A day and a month with their points and no year: den 14.6. om morgenen.
                if (second + 1 == text.size() && text[first] == '.' && text[second] == '.') {
                    // For 14.6. the separators are at 2 and 4 and the length is 5, so nothing is
                    // left for a year.
                    for (const Reading & d : days_before_month(day_piece)) {
                        out.push_back({d.text + " " + std::string(*name), d.weight});
                    }
                }
            }
        }
    }
    // A month and a year, as a pack dates its contents: best før 12/2027 is best før desember to
    // tusen og tjuesju. A lone 1 before a slash is left to a shutter's 1/2000.
    const size_t mark = text.find_first_of("/.-");
    // The length test leaves exactly four characters after the mark and makes text[mark + 1] valid
    // to read. Two digits may be followed by any of the three separators, but a single digit needs
    // a slash: 6/2027 is read and 6.2027 is not.
    if (mark != std::string_view::npos && text.size() == mark + 5 &&
        (mark == 2 || (mark == 1 && text[1] == '/' && text[0] != '1')) &&
        common::all_ascii_digits(text.substr(0, mark)) && text[mark + 1] != '0') {
        if (const std::optional<std::string_view> name = month(text.substr(0, mark))) {
            for (const Reading & y : year(text.substr(mark + 1))) {
                out.push_back({std::string(*name) + " " + y.text, y.weight});
            }
        }
    }
    // A month led by its zero and a year of two digits past twelve, as a card or a vaccine's
    // expiry: gyldig til 03/25 is gyldig til mars tjuefem.
    if (text.size() == 5 && text[2] == '/' && text[0] == '0' && common::all_ascii_digits(text.substr(3)) &&
        text.substr(3) > "12") {
        // Both sides of the comparison above have two digits, so comparing them as strings orders
        // them as numbers: 25 passes, while 03/12 gets no reading from this block.
        if (const std::optional<std::string_view> name = month(text.substr(0, 2))) {
            out.push_back({std::string(*name) + " " + *number::cardinal(text.substr(3), false), 0.0});
        }
    }
    // A span of years, where both sides need four digits: 1914–1918 gives nitten fjorten til
    // nitten atten among its pairings.
    for (const DashSplit & sides : dash_splits(text)) {
        const Readings left = year(sides.left);
        if (left.empty()) {
            continue;
        }
        const Readings right = year(sides.right);
        for (const Reading & l : left) {
            for (const Reading & r : right) {
                out.push_back({l.text + " til " + r.text, l.weight + r.weight});
            }
        }
    }
    // A day and a month with a slash after den or a day of the week: lør 14/6 is lørdag fjortende
    // juni, den 14/6 den fjortende juni.
    static constexpr std::array<Pair, 16> DAY_WORDS = {{
        {"den", "den"},     {"Den", "den"},     {"man", "mandag"},  {"Man", "mandag"},
        {"tir", "tirsdag"}, {"Tir", "tirsdag"}, {"ons", "onsdag"},  {"Ons", "onsdag"},
        {"tor", "torsdag"}, {"Tor", "torsdag"}, {"fre", "fredag"},  {"Fre", "fredag"},
        {"lør", "lørdag"},  {"Lør", "lørdag"},  {"søn", "søndag"},  {"Søn", "søndag"},
    }};
    const size_t blank = text.find(' ');
    const size_t slash = text.find('/');
    // With the slash after the blank, the length slash - blank - 1 below cannot wrap around. For
    // den 14/6 the blank is at 3 and the slash at 6, which leaves 14 as the day and 6 as the
    // month.
    if (blank != std::string_view::npos && slash > blank && slash != std::string_view::npos) {
        const std::string_view month_piece = text.substr(slash + 1);
        const std::optional<std::string_view> name =
            common::all_ascii_digits(month_piece) ? month(month_piece) : std::nullopt;
        const std::string_view day_piece = text.substr(blank + 1, slash - blank - 1);
        for (const Pair & word : DAY_WORDS) {
            // The limit of 31 is checked here because day() has none, and the length test keeps
            // std::stoi to two digits. A day with a leading zero is not taken.
            if (name && word.first == text.substr(0, blank) && common::all_ascii_digits(day_piece) &&
                day_piece.size() <= 2 && day_piece[0] != '0' && std::stoi(std::string(day_piece)) <= 31) {
                out.push_back({std::string(word.second) + " " + day(day_piece).front().text + " " + std::string(*name), 0.0});
            }
        }
    }
    // A year after a word that names one: i 1985 is i nitten åttifem, ca. 1850 cirka atten femti.
    for (const std::string_view word : {"i", "I", "år", "året", "siden", "Siden", "født", "Født", "død", "Død", "f.",
                                        "d.", "ca.", "Ca.", "byggeår", "Byggeår", "bygget", "gift"}) {
        // The size test comes first so that both index reads stay inside the text. Sizes count
        // bytes on both sides, so words with å or ø compare correctly. The required 1 limits this
        // shape to the years 1000 to 1999; i 2024 gets nothing here.
        if (text.size() == word.size() + 5 && common::starts_with(text, word) && text[word.size()] == ' ' &&
            text[word.size() + 1] == '1') {
            // f. 1823, d. 1901: a life's years.
            const std::string spoken = word == "ca." || word == "Ca." ? "cirka"
                                       : word == "f."                 ? "født"
                                       : word == "d."                 ? "død"
                                                                      : std::string(word);
            for (const Reading & y : year(text.substr(word.size() + 1))) {
                out.push_back({spoken + " " + y.text, y.weight});
            }
        }
    }
    // A month shortened with its full stop before a year: jan. 2024 is januar to tusen og
    // tjuefire.
    for (const auto & abbreviation : ABBREVIATIONS) {
        const std::string_view written = abbreviation.first;
        // The exact length keeps sep. and sept. apart and leaves four characters for year() to
        // judge.
        if (text.size() == written.size() + 5 && common::starts_with(text, written) && text[written.size()] == ' ') {
            for (const Reading & y : year(text.substr(written.size() + 1))) {
                out.push_back({std::string(MONTHS[abbreviation.second]) + " " + y.text, y.weight});
            }
        }
    }
    // Two digits name a decade of the 1900s: 60-tallet is sekstitallet.
    const bool short_decade = text.size() > 3 && text[0] >= '2' && text[0] <= '9' && text[1] == '0' && text[2] == '-';
    // The lookup goes through the full form: 60-tallet becomes 1960-tallet, found as nitten
    // sekstitallet. A text starting with 10 is not expanded, as the first digit must be at least
    // 2.
    const std::string full = short_decade ? "19" + std::string(text) : std::string();
    for (const Pair & decade : DECADES) {
        if (decade.first == text) {
            out.push_back({std::string(decade.second), 0.0});
        }
        if (short_decade && decade.first == full) {
            // Only keys from 1920 to 1990 can equal full, and their words all begin with the
            // prefix being cut, which leaves sekstitallet.
            out.push_back({std::string(decade.second.substr(std::string_view("nitten ").size())), 0.0});
        }
    }
    for (const Pair & era : ERAS) {
        if (!common::ends_with(text, era.first)) {
            continue;
        }
        // For 44 f.Kr. the ending is cut off, then the blank before it, and 44 is read as a
        // cardinal. Without a cardinal for what is left, the era adds nothing.
        const std::string_view number = less_trailing_blank(text.substr(0, text.size() - era.first.size()));
        if (std::optional<std::string> n = number::cardinal(number, false)) {
            out.push_back({*n + " " + std::string(era.second), 0.0});
        }
    }
    return out;
}

// Reads a decade whose ending is left to a later word, as the first part of 1970- og 1980-tallet.
// 1970- is completed to 1970-tallet, found as nitten syttitallet, and returned as nitten sytti.
// Keys in årene or s cannot match, nor can a short 70-, since the key is compared whole.
Readings shared_decade(std::string_view text) {
    Readings out;
    constexpr std::string_view ENDING = "tallet";
    for (const Pair & decade : DECADES) {
        if (common::ends_with(text, "-") && common::ends_with(decade.second, ENDING) &&
            decade.first == std::string(text) + std::string(ENDING)) {
            // The condition above has confirmed that the words end in ENDING, so the subtraction
            // cannot wrap and the cut removes just that ending.
            std::string_view words = decade.second.substr(0, decade.second.size() - ENDING.size());
            out.push_back({std::string(less_trailing_blank(words)), 0.0});
        }
    }
    return out;
}

}  // namespace talvex_textnorm::lang::nb::date
