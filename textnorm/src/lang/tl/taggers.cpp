/*
 * Turns one piece of Tagalog text, such as a number, date, clock time or sum of money, into tagged
 * words, or reports that it does not fit. A reader takes the text whole: it peels off a sign, a
 * quantity word, a unit or a currency, cuts the rest at its separators, and has graph_utils put
 * the digits into words. Text that does not fit gives nullopt, false, a null pointer or an empty
 * vector. Where several readings can hold at once, as in dates, compounds and money, they are
 * collected in a vector and the choice is left to the caller. Lookups go to the immutable tables
 * of tables.h, so calls share no changing state.
 */
#include "taggers.h"

#include "../../text.h"
#include "../common.h"
#include "graph_utils.h"
#include "tables.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::tl::taggers {

namespace {

using common::ends_with;
using common::starts_with;

// The parts are kept as digits, and fraction turns them into words with graph_utils::cardinal.
// Glyphs differ in byte length, 2 for "½" and 3 for "⅓", so a cut must use glyph.size().
struct Vulgar {
    std::string_view glyph;
    const char *     numerator;
    const char *     denominator;
};
constexpr std::array<Vulgar, 18> VULGAR = {{
    {"½", "1", "2"}, {"¼", "1", "4"}, {"¾", "3", "4"}, {"⅓", "1", "3"}, {"⅔", "2", "3"}, {"⅕", "1", "5"},
    {"⅖", "2", "5"}, {"⅗", "3", "5"}, {"⅘", "4", "5"}, {"⅙", "1", "6"}, {"⅚", "5", "6"}, {"⅛", "1", "8"},
    {"⅜", "3", "8"}, {"⅝", "5", "8"}, {"⅞", "7", "8"}, {"⅐", "1", "7"}, {"⅑", "1", "9"}, {"⅒", "1", "10"},
}};

struct Roman {
    uint32_t         value;
    std::string_view form;
};
// Runs from the largest value down with the subtractive pairs in between, which lets roman_number
// take the first form that fits, both when it reads a numeral and when it writes one back. With
// "I" before "IX", nine would be misread.
constexpr std::array<Roman, 9> ROMAN = {{
    {100, "C"}, {90, "XC"}, {50, "L"}, {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"},
}};

struct PerUnit {
    std::string_view suffix;
    const char *     words;
};
// The first suffix that matches wins in money. Each entry holds one slash, at its start, so no
// entry is the tail of another ("/km" does not end with "/m") and their order is free. An entry
// without the leading slash would break that.
constexpr std::array<PerUnit, 53> PER_UNIT = {{
    {"/oras", "bawat oras"},
    {"/h", "bawat oras"},
    {"/hr", "bawat oras"},
    {"/minuto", "bawat minuto"},
    {"/min", "bawat minuto"},
    {"/segundo", "bawat segundo"},
    {"/s", "bawat segundo"},
    {"/araw", "bawat araw"},
    {"/d", "bawat araw"},
    {"/day", "bawat araw"},
    {"/linggo", "bawat linggo"},
    {"/wk", "bawat linggo"},
    {"/buwan", "bawat buwan"},
    {"/mo", "bawat buwan"},
    {"/month", "bawat buwan"},
    {"/taon", "bawat taon"},
    {"/yr", "bawat taon"},
    {"/year", "bawat taon"},
    {"/kilo", "bawat kilo"},
    {"/kg", "bawat kilo"},
    {"/gramo", "bawat gramo"},
    {"/g", "bawat gramo"},
    {"/litro", "bawat litro"},
    {"/l", "bawat litro"},
    {"/L", "bawat litro"},
    {"/metro", "bawat metro"},
    {"/m", "bawat metro"},
    {"/kilometro", "bawat kilometro"},
    {"/km", "bawat kilometro"},
    {"/tao", "bawat tao"},
    {"/unit", "bawat yunit"},
    {"/gabi", "bawat gabi"},
    {"/night", "bawat gabi"},
    {"/kWh", "bawat kilowatt-oras"},
    {"/claim", "bawat claim"},
    {"/sqm", "bawat metro kuwadrado"},
    {"/m²", "bawat metro kuwadrado"},
    {"/m2", "bawat metro kuwadrado"},
    {"/bote", "bawat bote"},
    {"/bottle", "bawat bote"},
    {"/baso", "bawat baso"},
    {"/glass", "bawat baso"},
    {"/tasa", "bawat tasa"},
    {"/piraso", "bawat piraso"},
    {"/pc", "bawat piraso"},
    {"/pakete", "bawat pakete"},
    {"/pack", "bawat pakete"},
    {"/kahon", "bawat kahon"},
    {"/lata", "bawat lata"},
    {"/sako", "bawat sako"},
    {"/order", "bawat order"},
    {"/ulo", "bawat ulo"},
    {"/USD", "bawat dolyar"},
}};

constexpr std::array<std::string_view, 6> BEFORE_ERA = {"BC", "B.C.", "BK", "B.K.", "BCE", "B.C.E."};
constexpr std::array<std::string_view, 6> ERA = {"AD", "A.D.", "MK", "M.K.", "CE", "C.E."};

// Puts a blank before a field unless it is the first, so callers can add optional fields in any
// combination without tracking separators.
void field(std::string & out, std::string_view name, std::string_view value) {
    if (!out.empty()) {
        out += ' ';
    }
    common::field(out, name, value);
}

std::string tag(std::string_view cls, const std::string & fields) {
    return std::string(cls) + " { " + fields + " }";
}

// Takes off one blank at most. A second one stays in the text and is left for the number reader to
// judge.
std::string_view drop_last_blank(std::string_view s) {
    if (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    return s;
}

std::string_view drop_first_blank(std::string_view s) {
    if (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    return s;
}

// The quantity row the text ends with, and the number before it (one blank dropped).
struct Quantity {
    // A view into the text given to split_quantity, so that text must outlive this struct. The
    // word is a view into the matching table row.
    std::string_view                number;
    std::optional<std::string_view> word;
    bool                            alone = false;  // the text is the key alone
};

// The first row that matches wins, so a key that is the tail of a longer key has to stand after it
// in the table. With no match the whole text comes back as the number and word stays unset.
Quantity split_quantity(std::string_view text, const Rows & rows) {
    for (const auto & row : rows) {
        if (ends_with(text, row.first)) {
            const std::string_view number = drop_last_blank(text.substr(0, text.size() - row.first.size()));
            return {number, std::string_view(row.second), text.size() == row.first.size()};
        }
    }
    return {text, std::nullopt, false};
}

// Checks just the length and, for four characters, a leading 1 or 2. Whether the characters are
// digits is left to cardinal, so "24" and "2024" go through to it and "3024" does not.
std::optional<std::string> year_by_cardinal(std::string_view y) {
    if (y.size() == 2 || (y.size() == 4 && (y[0] == '1' || y[0] == '2'))) {
        return graph_utils::cardinal(y);
    }
    return std::nullopt;
}

// Takes 1000 to 2999. The digit test has to come before std::stoull, which throws on text that
// does not begin with a number.
std::optional<std::string> year_by_spell(std::string_view y) {
    if (y.size() == 4 && (y[0] == '1' || y[0] == '2') && common::all_ascii_digits(y)) {
        return graph_utils::spell(std::stoull(std::string(y)));
    }
    return std::nullopt;
}

// Gives one part more than there are separators: empty text gives one empty part, and "1//2" has
// an empty part in the middle. Callers may index the parts once they have checked the count. The
// parts are views into the text.
std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    size_t at = 0;
    while (true) {
        const size_t p = text.find(sep, at);
        parts.push_back(text.substr(at, p == std::string_view::npos ? std::string_view::npos : p - at));
        if (p == std::string_view::npos) {
            return parts;
        }
        at = p + 1;
    }
}

// Absent values are skipped, which is why callers can pass a year that may be missing. The fields
// come out in the order given, and that order differs between day-first and month-first dates.
std::string date_tag(std::initializer_list<std::pair<const char *, std::optional<std::string>>> fields) {
    std::string out;
    for (const auto & f : fields) {
        if (f.second) {
            field(out, f.first, *f.second);
        }
    }
    return tag("date", out);
}

// Adds every numeric reading that fits, with 0 for month-first and month/year forms and 1 for
// day-first and year-first ones. "03/04/2024" gives both 3 April with 1 and March 4 with 0, while
// "25/12/2024" gives the day-first one alone, because 25 is no month.
void numeric_dates(std::string_view text, std::vector<std::pair<int, std::string>> & out) {
    // A month past January and a day past 12, as no fraction in daily use reads: "12/25".
    if (month_day_shape(text)) {
        const size_t slash = text.find('/');
        out.emplace_back(0, date_tag({{"month", month_num(text.substr(0, slash))}, {"day", day(text.substr(slash + 1))}}));
    }
    // Cannot hold together with the shape above: that one needs two digits after the slash, this
    // one four.
    if (month_year_shape(text)) {
        const size_t slash = text.find('/');
        out.emplace_back(0, date_tag({{"month", month_num(text.substr(0, slash))},
                                      {"year", year_by_spell(text.substr(slash + 1))}}));
    }
    for (const char sep : {'/', '-', '.'}) {
        // Exactly two separators mean exactly three parts, so p[0] to p[2] below are in range.
        if (std::count(text.begin(), text.end(), sep) != 2) {
            continue;
        }
        const std::vector<std::string_view> p = split(text, sep);
        const std::optional<std::string> year = year_by_cardinal(p[2]);
        if (year) {
            const std::optional<std::string> d = day(p[0]);
            const std::optional<std::string> m = month_num(p[1]);
            if (d && m) {
                out.emplace_back(1, date_tag({{"day", d}, {"month", m}, {"year", year}}));
            }
            const std::optional<std::string> m0 = month_num(p[0]);
            const std::optional<std::string> d0 = day(p[1]);
            if (m0 && d0) {
                out.emplace_back(0, date_tag({{"month", m0}, {"day", d0}, {"year", year}}));
            }
        }
        // Year first, "2024-03-05". The last part may have passed as a two-digit year above, but
        // "2024" is too long for a day or a month, so those readings add nothing and this one
        // stands alone.
        if (sep == '-' && p[0].size() == 4) {
            const std::optional<std::string> y = year_by_spell(p[0]);
            const std::optional<std::string> m = month_num(p[1]);
            const std::optional<std::string> d = day(p[2]);
            if (y && m && d) {
                out.emplace_back(1, date_tag({{"year", y}, {"month", m}, {"day", d}}));
            }
        }
    }
}

// Reads day and month with an optional year, month and year, and month and day with an optional
// year. The parts come from single blanks, so a double blank makes an empty word that counts
// towards the two or three allowed.
void word_dates(std::string_view text, std::vector<std::pair<int, std::string>> & out) {
    const std::vector<std::string_view> w = split(text, ' ');
    if (w.size() != 2 && w.size() != 3) {
        return;
    }
    const bool three = w.size() == 3;
    const std::optional<std::string> year = three ? year_by_cardinal(w[2]) : std::nullopt;
    if (three && !year) {
        // Forms 1 and 3 need year words for a third word; form 2 takes two words only.
    } else {
        const std::optional<std::string> d = day(w[0]);
        const std::optional<std::string> m = month_name(w[1]);
        if (d && m) {
            out.emplace_back(1, date_tag({{"day", d}, {"month", m}, {"year", year}}));
        }
    }
    const std::optional<std::string> m = month_name(w[0]);
    if (!m) {
        return;
    }
    // "Marso 2024" ends here: the day reader below refuses "2024" for its length, so the two-word
    // forms do not overlap.
    if (!three) {
        if (const std::optional<std::string> y = year_by_spell(w[1])) {
            out.emplace_back(1, date_tag({{"month", m}, {"year", y}}));
        }
    }
    std::string_view day_text = w[1];
    // Lets the comma of "Marso 5, 2024" through, as the split leaves it on the day, "5,".
    while (!day_text.empty() && day_text.back() == ',') {
        day_text.remove_suffix(1);
    }
    const std::optional<std::string> d = day(day_text);
    // A third word that is no year voids the reading. Without this test the date would be tagged
    // and the third word silently lost.
    if (d && (!three || year)) {
        out.emplace_back(1, date_tag({{"month", m}, {"day", d}, {"year", year}}));
    }
}

// Brings a decade down to two or four digits and says them after "mga taong". The digits must end
// in 0 and not begin with 0, so "1990s" and "'90s" pass while "1995s" and "'00s" do not.
void decade_date(std::string_view text, std::vector<std::pair<int, std::string>> & out) {
    // "mga 1990s" says "mga" once: the reading begins with it.
    if (starts_with(text, "mga ") || starts_with(text, "Mga ")) {
        const std::string_view rest = text.substr(4);
        if (ends_with(rest, "s") || ends_with(rest, "-an")) {
            text = rest;
        }
    }
    std::string_view n;
    // The apostrophe form is tested before the plain "s": for "1990's" the plain cut would leave
    // "1990'", which is five bytes and fails below. The cut is 2 bytes for "'s" and 3 for "-an".
    if (ends_with(text, "'s") || ends_with(text, "-an")) {
        n = text.substr(0, text.size() - (text.back() == 's' ? 2 : 3));
    } else if (ends_with(text, "s")) {
        n = text.substr(0, text.size() - 1);
    } else if (starts_with(text, "dekada ") || starts_with(text, "Dekada ")) {
        n = text.substr(7);
    } else if (starts_with(text, "mga taong ")) {
        n = text.substr(10);
    } else {
        return;
    }
    // A decade written short after an apostrophe: "'90s", "dekada '80".
    if (n.size() == 3 && n[0] == '\'') {
        n.remove_prefix(1);
    } else if (n.size() == 5 && starts_with(n, "\u2019")) {
        n.remove_prefix(3);
    } else if (n.size() != 4 || (n[0] != '1' && n[0] != '2')) {
        return;
    }
    if (common::all_ascii_digits(n) && n.back() == '0' && n[0] != '0') {
        out.emplace_back(1, date_tag({{"year", "mga taong " + graph_utils::spell(std::stoull(std::string(n)))}}));
    }
}

void era_dates(std::string_view text, std::vector<std::pair<int, std::string>> & out) {
    // Looks for the marker at the end and, where may_lead is set, at the start, so "AD 70" is read
    // but "BC 70" is not. The number may have at most four bytes once one blank is dropped, and
    // text that is the marker alone is passed over.
    const auto try_marker = [&](std::string_view marker, const char * words, bool may_lead) {
        std::optional<std::string_view> number;
        if (ends_with(text, marker) && text.size() > marker.size()) {
            number = drop_last_blank(text.substr(0, text.size() - marker.size()));
        } else if (may_lead && starts_with(text, marker) && text.size() > marker.size()) {
            number = drop_first_blank(text.substr(marker.size()));
        }
        if (!number || number->empty() || number->size() > 4) {
            return;
        }
        if (const std::optional<std::string> w = graph_utils::cardinal(*number)) {
            out.emplace_back(1, date_tag({{"year", *w + " " + words}}));
        }
    };
    for (const std::string_view marker : BEFORE_ERA) {
        try_marker(marker, "bago si Kristo", false);
    }
    // "CE" is also the tail of "BCE". For "300 BCE" it leaves "300 B", five bytes, which the
    // length limit refuses; for a shorter number such as "30 B" it is cardinal that has to refuse
    // the letter.
    for (const std::string_view marker : ERA) {
        try_marker(marker, "ng ating panahon", true);
    }
}

// The cents of "0.50" / "0,50" (1 to 99) or of tenths "0.5", or nothing.
std::optional<std::string> cents_of(std::string_view amount) {
    if ((amount.size() != 3 && amount.size() != 4) || amount[0] != '0' || (amount[1] != '.' && amount[1] != ',') ||
        !common::only_ascii_digits(amount.substr(2))) {
        return std::nullopt;
    }
    // Tenths are padded to cents, so "0.5" becomes "50". A leading zero is dropped before the
    // words are made: "0.05" gives "05" and then "5".
    const std::string digits = std::string(amount.substr(2)) + (amount.size() == 3 ? "0" : "");
    if (digits == "00") {
        return std::nullopt;
    }
    return graph_utils::cardinal(std::string_view(digits).substr(digits[0] == '0' ? 1 : 0));
}

// Names no main currency, so "$0.50" and "€0.50" give the same fields.
std::string cents_fields(const std::string & words) {
    std::string f;
    field(f, "fractional_part", words);
    field(f, "currency_min", "sentimo");
    return f;
}

}  // namespace

// Strips one sign at most and returns the word for it: "true" for a minus, spoken words for the
// others. The cuts follow the UTF-8 lengths, 3 bytes for U+2212 and 2 for "±". The rest is a view
// into the text, which must outlive the result.
Signed signed_text(std::string_view text) {
    if (starts_with(text, "-")) {
        return {text.substr(1), "true"};
    }
    if (starts_with(text, "\u2212")) {
        return {text.substr(3), "true"};
    }
    if (starts_with(text, "~")) {
        return {drop_first_blank(text.substr(1)), "humigit-kumulang"};
    }
    if (starts_with(text, "±")) {
        return {drop_first_blank(text.substr(2)), "plus-minus"};
    }
    // A rise or a temperature above zero, +4%, +1.5 °C; no telephone number, +639171234567.
    const size_t digits_end = std::min(text.find_first_not_of("0123456789", 1), text.size());
    // digits_end counts the plus itself, so this admits one to three digits right after it: "+1.5"
    // gives 2 and passes, "+639171234567" gives 13 and keeps its plus in the rest.
    if (starts_with(text, "+") && digits_end > 1 && digits_end <= 4) {
        return {text.substr(1), "plus"};
    }
    return {text, std::nullopt};
}

// The range from U+2150 to U+215E covers the fraction glyphs from "⅐" to "⅞"; "½", "¼" and "¾" lie
// outside it and are listed among the marks. A glyph added to VULGAR from elsewhere needs its own
// entry here.
bool number_char(char32_t c) {
    if (common::is_ascii_digit(c) || is_number_letter(c)) {
        return true;
    }
    static constexpr std::u32string_view MARKS = U"\t\n\r +,-./:~\u00A0±¼½¾\u2013\u202F\u2044\u2212";
    return MARKS.find(c) != std::u32string_view::npos || (c >= 0x2150 && c <= 0x215E);
}

// Tells whether the text, after one sign, is a whole number without leading zeros, plain or
// grouped. A yes does not mean that card will read it: a plain run of 14 digits passes here, but
// card leaves it to card_compound.
bool cardinal_input(std::string_view text) {
    const std::string_view rest = signed_text(text).rest;
    if (rest.empty()) {
        return false;
    }
    if (rest == "0") {
        return true;
    }
    // The digits up to the first ',' or '.'; any other mark there is no number.
    size_t sep = 0;
    while (sep < rest.size() && common::is_ascii_digit(static_cast<unsigned char>(rest[sep]))) {
        ++sep;
    }
    if (sep < rest.size() && rest[sep] != ',' && rest[sep] != '.') {
        return false;
    }
    const std::string_view first = rest.substr(0, sep);
    // Refuses "007" and text that begins with a separator; a lone "0" has already been accepted
    // above.
    if (first.empty() || first[0] == '0') {
        return false;
    }
    if (sep == rest.size()) {
        return first.size() <= 15;
    }
    // Grouped: at most 3 digits first and four groups after it, so 15 digits at most.
    return first.size() <= 3 && graph_utils::grouped_value(rest).has_value();
}

// Accepts a number with a decimal mark, or a short whole number before a quantity word. In
// "1,234.5" the comma fails because "234.5" is not all digits, then the point passes with "1,234"
// before it and "5" after it.
bool decimal_input(std::string_view text) {
    const Quantity q = split_quantity(signed_text(text).rest, QUANTITY_ROWS());
    if (q.alone || q.number.empty()) {
        return false;
    }
    const std::string_view number = q.number;
    for (size_t p = 0; p < number.size(); ++p) {
        if (number[p] != '.' && number[p] != ',') {
            continue;
        }
        // A comma with exactly three characters after it groups thousands, so "1,234" is no
        // decimal, whereas "1.234" can be one. A mark at the very start has no whole part.
        if ((number[p] == ',' && number.size() - p - 1 == 3) || p == 0) {
            continue;
        }
        // The first character must be a digit because cardinal_input strips a sign of its own;
        // without this test a second sign, as in "--5.2", would slip through.
        if (common::is_ascii_digit(static_cast<unsigned char>(number[0])) &&
            common::only_ascii_digits(number.substr(p + 1)) && cardinal_input(number.substr(0, p))) {
            return true;
        }
    }
    // A B glued to a whole number is a house or class letter (221B, 5B); a billion has a
    // currency or a decimal (P5B, 1.5B).
    const std::string_view rest = signed_text(text).rest;
    // The dropped blank tells the two apart: "221B" is one byte longer than its number, "5 B" is
    // two bytes longer and still counts as a quantity. decimal does not make this test itself.
    const bool letter_b = rest.size() == number.size() + 1 && rest.back() == 'B';
    if (q.word && number.size() <= 3 && !letter_b) {
        const bool fits = number.size() == 1 ? (number[0] >= '1' && number[0] <= '9')
                                             : common::is_ascii_digit(static_cast<unsigned char>(number[0]));
        return fits && cardinal_input(number);
    }
    return false;
}

// The length is measured after the sign is off. The limit of 13 must stay equal to the one in
// card_compound, or a run of digits would be read by both or by neither.
std::optional<std::string> card(std::string_view text) {
    const Signed s = signed_text(text);
    // A run of 13 digits or more with no commas is a code's, read digit by digit (card_compound).
    const bool code = s.rest.size() >= 13 && common::all_ascii_digits(s.rest);
    const std::optional<std::string> words = code ? std::nullopt : graph_utils::cardinal_with_sep(s.rest);
    if (!words) {
        return std::nullopt;
    }
    std::string f;
    if (s.sign) {
        field(f, "negative", *s.sign);
    }
    field(f, "integer", *words);
    return tag("cardinal", f);
}

// With a quantity word a short whole number is enough; without one a decimal mark is required, so
// "45" gives nothing here.
std::optional<std::string> decimal(std::string_view text) {
    const Signed s = signed_text(text);
    const Quantity q = split_quantity(s.rest, QUANTITY_ROWS());
    if (q.alone || q.number.empty()) {
        return std::nullopt;
    }
    const std::string_view number = q.number;
    std::optional<std::pair<std::string, std::string>> pair;
    // The loop runs on after a fit, and a later mark that also fits replaces the earlier pair. A
    // comma before exactly three characters is passed over as a thousands mark, as in
    // decimal_input.
    for (size_t p = 0; p < number.size(); ++p) {
        if ((number[p] != '.' && number[p] != ',') || (number[p] == ',' && number.size() - p - 1 == 3)) {
            continue;
        }
        std::optional<std::string> whole = graph_utils::cardinal_with_sep(number.substr(0, p));
        std::optional<std::string> frac = graph_utils::digit_sequence(number.substr(p + 1));
        if (whole && frac) {
            pair.emplace(std::move(*whole), std::move(*frac));
        }
    }
    std::string f;
    if (s.sign) {
        field(f, "negative", *s.sign);
    }
    if (pair) {
        field(f, "integer_part", pair->first);
        field(f, "fractional_part", pair->second);
    } else {
        // Reached when no decimal mark fitted. The number then needs a quantity word, at most
        // three characters and a value other than "0".
        if (!q.word || number.size() > 3 || number == "0") {
            return std::nullopt;
        }
        const std::optional<std::string> whole = graph_utils::cardinal(number);
        if (!whole) {
            return std::nullopt;
        }
        field(f, "integer_part", *whole);
    }
    if (q.word) {
        field(f, "quantity", *q.word);
    }
    return tag("decimal", f + " preserve_order: true");
}

// Reads a fraction glyph or two numbers around a slash, with an optional whole number in front.
// "24/7" is caught first, since it would otherwise pass as an ordinary fraction, and it returns a
// bare name field in place of a fraction tag.
std::optional<std::string> fraction(std::string_view text) {
    // Round the clock, 24/7, is the two numbers.
    if (text == "24/7") {
        return name(*graph_utils::cardinal("24") + " " + *graph_utils::cardinal("7"));
    }
    const Signed s = signed_text(text);
    const std::string_view rest = s.rest;
    std::optional<std::string> whole;
    std::optional<std::string> num;
    std::optional<std::string> den;
    const Vulgar * vulgar = nullptr;
    for (const Vulgar & v : VULGAR) {
        if (ends_with(rest, v.glyph)) {
            vulgar = &v;
            break;
        }
    }
    // The number before the glyph may be glued or stand one blank away, so "2½" and "2 ½" read
    // alike. A glyph alone leaves the whole part unset, but text before it that is no number
    // refuses the reading.
    if (vulgar) {
        const std::string_view before = drop_last_blank(rest.substr(0, rest.size() - vulgar->glyph.size()));
        if (!before.empty()) {
            whole = graph_utils::cardinal_with_sep(before);
            if (!whole) {
                return std::nullopt;
            }
        }
        num = graph_utils::cardinal(vulgar->numerator);
        den = graph_utils::cardinal(vulgar->denominator);
    } else {
        // The spaced slash is looked for first. For "3 / 4" the bare one would leave "3 " on the
        // left, and its blank would be taken for the break after a whole number. The width is in
        // bytes: 3 for " / ", 1 for "/", 3 for U+2044.
        size_t slash = rest.find(" / ");
        size_t width = 3;
        if (slash == std::string_view::npos) {
            slash = rest.find('/');
            width = 1;
        }
        if (slash == std::string_view::npos) {
            slash = rest.find("\u2044");
            width = 3;
        }
        if (slash == std::string_view::npos) {
            return std::nullopt;
        }
        std::string_view left = rest.substr(0, slash);
        // A blank left of the slash splits off the whole number: "1 3/4" gives 1 and then 3 over
        // 4.
        const size_t blank = left.find(' ');
        if (blank != std::string_view::npos) {
            whole = graph_utils::cardinal_with_sep(left.substr(0, blank));
            if (!whole) {
                return std::nullopt;
            }
            left = left.substr(blank + 1);
        }
        num = graph_utils::cardinal(left);
        // A rating with a decimal: 4.5/5, apat punto lima sa lima.
        const size_t point = left.find('.');
        // Tried only when the left side is no whole number. The difference of at most 3 counts the
        // point, so one or two decimals pass: "4.55/5" does and "4.555/5" does not.
        if (!num && point != std::string_view::npos && point + 1 < left.size() && left.size() - point <= 3) {
            const std::optional<std::string> integer = graph_utils::cardinal(left.substr(0, point));
            const std::optional<std::string> decimals = graph_utils::digit_sequence(left.substr(point + 1));
            if (integer && decimals) {
                num = *integer + " punto " + *decimals;
            }
        }
        den = graph_utils::cardinal(rest.substr(slash + width));
    }
    if (!num || !den) {
        return std::nullopt;
    }
    std::string f;
    if (s.sign) {
        field(f, "negative", *s.sign);
    }
    if (whole) {
        field(f, "integer_part", *whole);
    }
    field(f, "numerator", *num);
    field(f, "denominator", *den);
    return tag("fraction", f + " preserve_order: true");
}

// Reads one end of a range, a whole number or one with a single point: "4.5" gives "apat punto
// lima". A second point ("1.2.3"), a leading point and a trailing one ("5.") are refused.
std::optional<std::string> range_side(std::string_view text) {
    if (std::optional<std::string> whole = graph_utils::cardinal_with_sep(text)) {
        return whole;
    }
    const size_t point = text.find('.');
    if (point == std::string_view::npos || point == 0 || text.find('.', point + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::string> whole = graph_utils::cardinal(text.substr(0, point));
    const std::optional<std::string> digits = graph_utils::digit_sequence(text.substr(point + 1));
    if (!whole || !digits || point + 1 == text.size()) {
        return std::nullopt;
    }
    return *whole + " punto " + *digits;
}

// Collects readings of two or three numbers joined by a mark, and of long codes, each with a cost.
// One text can give several: after a colon the right side is tried both as a number, at 1.2, and
// digit by digit, at 1.3.
std::vector<std::pair<double, std::string>> card_compound(std::string_view text) {
    std::vector<std::pair<double, std::string>> out;
    const auto add = [&out](double cost, const std::string & words) {
        std::string f;
        field(f, "integer", words);
        out.emplace_back(cost, tag("cardinal", f));
    };
    // A dash may stand between blanks: "10 - 20 tao"; a minus sign subtracts: "10−3".
    const std::array<std::pair<std::string_view, const char *>, 6> joints = {{
        {" - ", "hanggang"},
        {" \u2013 ", "hanggang"},
        {"-", "hanggang"},
        {"\u2013", "hanggang"},
        {":", "laban sa"},
        {"\u2212", "bawas"},
    }};
    // Every joint is tried at its first occurrence. "10 - 20" also contains the bare "-", whose
    // sides "10 " and " 20" keep their blanks and are left to range_side.
    for (const auto & joint : joints) {
        const size_t p = text.find(joint.first);
        if (p == std::string_view::npos) {
            continue;
        }
        const bool range = joint.second == std::string_view("hanggang");
        const std::optional<std::string> l =
            range ? range_side(text.substr(0, p)) : graph_utils::cardinal_with_sep(text.substr(0, p));
        // A map scale may group its thousands with blanks: 1:50 000.
        std::string right(text.substr(p + joint.first.size()));
        if (joint.first == ":") {
            // Blanks become commas so that the grouped reader can take them: "1:50 000" gives
            // "50,000" on the right. The other joints keep the text as it is.
            std::replace(right.begin(), right.end(), ' ', ',');
        }
        const std::optional<std::string> r = range ? range_side(right) : graph_utils::cardinal_with_sep(right);
        if (l && r) {
            // The score test gets the two sides as written. When it holds, the dash is read "laban
            // sa" and not "hanggang", at the same cost.
            const bool score = range && common::is_score(text.substr(0, p), text.substr(p + joint.first.size()));
            add(joint.first == ":" ? 1.2 : 1.1, *l + " " + (score ? "laban sa" : joint.second) + " " + *r);
        }
    }
    const size_t colon = text.find(':');
    if (colon != std::string_view::npos) {
        const std::optional<std::string> l = graph_utils::cardinal_with_sep(text.substr(0, colon));
        const std::optional<std::string> r = graph_utils::digit_sequence(text.substr(colon + 1));
        if (l && r) {
            add(1.3, *l + " laban sa " + *r);
        }
    }
    // Takes runs of 13 or more, which card refuses, and codes with a leading zero such as "007".
    // The size test keeps a lone "0" out.
    if (text.size() >= 2 && (text.size() >= 13 || text[0] == '0')) {
        if (const std::optional<std::string> d = graph_utils::digit_sequence(text)) {
            add(1.1, *d);
        }
    }
    // Reads "1,2,3" as a list with pauses. "1,234,567" has three short parts as well, so it gets a
    // list reading here beside the number that card makes of it. A part that fails drops the list
    // but keeps the readings found so far.
    const std::vector<std::string_view> parts = split(text, ',');
    if (parts.size() == 3) {
        std::string words;
        for (const std::string_view part : parts) {
            const std::optional<std::string> w =
                part.size() <= 3 ? graph_utils::cardinal(part) : std::nullopt;
            if (!w) {
                return out;
            }
            words += words.empty() ? *w : ", " + *w;
        }
        add(1.1, words);
    }
    return out;
}

// One to three have forms of their own; from four on the word is "ika" before the cardinal, so 4
// gives "ikaapat".
std::optional<std::string> ordinal_word(uint32_t n) {
    if (n == 1) {
        return std::string("una");
    }
    if (n == 2) {
        return std::string("ikalawa");
    }
    if (n == 3) {
        return std::string("ikatlo");
    }
    const std::optional<std::string> words = graph_utils::cardinal(std::to_string(n));
    if (!words) {
        return std::nullopt;
    }
    return "ika" + *words;
}

// Accepts the standard spelling of 1 to 100. The first pass adds up the forms from the largest
// down, and the value is then written back and compared: "IIII" adds up to 4, comes back as "IV"
// and is refused. "CC" exceeds 100, and "VX" leaves an "X" unread.
std::optional<uint32_t> roman_number(std::string_view text) {
    if (text.empty() || text.size() > 16) {
        return std::nullopt;
    }
    uint32_t value = 0;
    std::string_view rest = text;
    for (const Roman & r : ROMAN) {
        while (starts_with(rest, r.form)) {
            value += r.value;
            rest.remove_prefix(r.form.size());
        }
    }
    if (!rest.empty() || value < 1 || value > 100) {
        return std::nullopt;
    }
    std::string canonical;
    uint32_t left = value;
    for (const Roman & r : ROMAN) {
        while (left >= r.value) {
            canonical += r.form;
            left -= r.value;
        }
    }
    if (canonical != text) {
        return std::nullopt;
    }
    return value;
}

// Returns the bare field without a class around it, so a caller of fraction can receive either
// this shape or a tagged one.
std::string name(std::string_view text) {
    std::string out;
    common::field(out, "name", common::nbsp_for_blanks(text));
    return out;
}

// The word must match a table key exactly, case included. The abbreviation table is asked only
// when the word ends in a point, which is cut off first because its keys are stored without one.
std::optional<std::string> month_name(std::string_view word) {
    if (const std::string * m = find(MONTHS_INDEX(), word)) {
        return *m;
    }
    if (ends_with(word, ".")) {
        if (const std::string * m = find(MONTH_ABBR_INDEX(), word.substr(0, word.size() - 1))) {
            return *m;
        }
    }
    return std::nullopt;
}

// The table is keyed without leading zeros, so "03" is looked up as "3". Which numbers are months
// is decided by the table: "13" is refused because it is not found there.
std::optional<std::string> month_num(std::string_view text) {
    if (text.empty() || text.size() > 2 || !common::all_ascii_digits(text)) {
        return std::nullopt;
    }
    if (text.size() == 2 && text[0] == '0') {
        text.remove_prefix(1);
    }
    if (const std::string * m = find(MONTH_NUM_INDEX(), text)) {
        return *m;
    }
    return std::nullopt;
}

// The first of the month is "una", not the cardinal. Two digits at most keep std::stoi in range,
// "00" falls below 1, and "05" loses its zero before it is read.
std::optional<std::string> day(std::string_view text) {
    if (text.empty() || text.size() > 2 || !common::all_ascii_digits(text)) {
        return std::nullopt;
    }
    const int value = std::stoi(std::string(text));
    if (value < 1 || value > 31) {
        return std::nullopt;
    }
    if (value == 1) {
        return std::string("una");
    }
    return graph_utils::cardinal(text[0] == '0' ? text.substr(1) : text);
}

// The four readers are independent and append to one list, so a text may come back with several
// readings or with none.
std::vector<std::pair<int, std::string>> date(std::string_view text) {
    std::vector<std::pair<int, std::string>> out;
    numeric_dates(text, out);
    word_dates(text, out);
    decade_date(text, out);
    era_dates(text, out);
    return out;
}

// Seconds are allowed with ':' alone, so "10.30" can be a time and "10.30.15" cannot. The hour
// runs from 0 to 24 and may have one digit; minutes and seconds need two and stop at 59.
std::optional<ClockParts> clock_parts(std::string_view text, char separator) {
    const std::vector<std::string_view> p = split(text, separator);
    if (p.size() < 2 || p.size() > 3 || (p.size() == 3 && separator != ':')) {
        return std::nullopt;
    }
    std::string_view hour = p[0];
    if (hour.empty() || hour.size() > 2 || !common::all_ascii_digits(hour) || std::stoi(std::string(hour)) > 24) {
        return std::nullopt;
    }
    if (hour.size() == 2 && hour[0] == '0') {
        hour.remove_prefix(1);
    }
    const auto two_digits = [](std::string_view s) {
        return s.size() == 2 && common::all_ascii_digits(s) && std::stoi(std::string(s)) <= 59;
    };
    const auto words = [](std::string_view s) { return graph_utils::cardinal(s[0] == '0' ? s.substr(1) : s); };
    if (!two_digits(p[1])) {
        return std::nullopt;
    }
    ClockParts parts{*graph_utils::cardinal(hour), std::nullopt, std::nullopt};
    // Zero minutes stay unset, so "7:00" is the hour alone.
    if (p[1] != "00") {
        parts.minutes = words(p[1]);
    }
    if (p.size() == 3) {
        // Zero seconds are not dropped the way zero minutes are: "7:30:00" is refused as a whole.
        if (!two_digits(p[2]) || p[2] == "00") {
            return std::nullopt;
        }
        parts.seconds = words(p[2]);
    }
    return parts;
}

bool clock_input(std::string_view text, char separator) {
    return clock_parts(text, separator).has_value();
}

// The day must be written with two digits. "12/25" passes; "1/25" fails on January and "3/12" on
// its day, which is not past 12.
bool month_day_shape(std::string_view text) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos || slash == 0 || slash > 2 || text.size() - slash - 1 != 2 ||
        !common::all_ascii_digits(text.substr(0, slash)) || !common::all_ascii_digits(text.substr(slash + 1))) {
        return false;
    }
    const int month = std::stoi(std::string(text.substr(0, slash)));
    const int day = std::stoi(std::string(text.substr(slash + 1)));
    return month > 1 && month <= 12 && day > 12 && day <= 31;
}

// Looser than month_day_shape: the day may have one digit, and January and early days are allowed.
// The past flag switches off the test that sets fraction-like pairs aside.
std::optional<std::string> short_month_day(std::string_view text, bool past) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos || slash == 0 || slash > 2 || text.size() - slash - 1 > 2 ||
        !common::all_ascii_digits(text.substr(0, slash)) || !common::all_ascii_digits(text.substr(slash + 1))) {
        return std::nullopt;
    }
    const std::optional<std::string> m = month_num(text.substr(0, slash));
    const std::optional<std::string> d = day(text.substr(slash + 1));
    if (!m || !d) {
        return std::nullopt;  // ("12/" has no day)
    }
    const int month = std::stoi(std::string(text.substr(0, slash)));
    const int days = std::stoi(std::string(text.substr(slash + 1)));
    // A smaller number over one up to ten looks like a fraction, so "3/4" is refused unless past
    // is set. "5/4" and "3/12" are read as dates either way.
    if (!past && month < days && days <= 10) {
        return std::nullopt;
    }
    return date_tag({{"month", m}, {"day", d}});
}

// The order of the tests matters: the slash must be found and four characters must follow it
// before the pieces are cut. "12/2024" passes and "3/1850" does not.
bool month_year_shape(std::string_view text) {
    const size_t slash = text.find('/');
    return slash != std::string_view::npos && slash > 0 && slash <= 2 && text.size() - slash - 1 == 4 &&
           month_num(text.substr(0, slash)) &&
           (text.substr(slash + 1, 2) == "19" || text.substr(slash + 1, 2) == "20") &&
           common::all_ascii_digits(text.substr(slash + 1));
}

// Returns a string literal, which the caller must not free, or a null pointer when the mark is
// unknown or does not suit the hour. A morning mark gives "ng umaga" at any hour, twelve included.
const char * day_half(std::string_view mark, std::string_view clock) {
    if (mark == "a.m." || mark == "A.M." || mark == "n.u." || mark == "am" || mark == "AM") {
        return "ng umaga";
    }
    if (mark == "p.m." || mark == "P.M." || mark == "pm" || mark == "PM") {
        // Past noon it is tanghali at twelve and gabi from six: "7 pm" ng gabi.
        const size_t digits = std::min(clock.find_first_not_of("0123456789"), clock.size());
        // The hour is the leading run of digits, so "7:30" counts as 7. No digits or more than two
        // give 0, which ends in "ng hapon", as do the hours from 1 to 5.
        const int hour = digits == 0 || digits > 2 ? 0 : std::stoi(std::string(clock.substr(0, digits)));
        return hour == 12 ? "ng tanghali" : hour >= 6 && hour <= 11 ? "ng gabi" : "ng hapon";
    }
    if (mark == "n.h.") {
        return "ng hapon";
    }
    if (mark == "n.t.") {
        return "ng tanghali";
    }
    // Noon and midnight are marked on twelve only: "12:00 NN", "12 MN".
    if (mark == "NN" || mark == "MN") {
        // The hour must be "12" alone or be followed by a colon, so "12:00" passes and "12.00"
        // does not. The third character is read only when the text is longer than two.
        const bool twelve = clock.substr(0, 2) == "12" && (clock.size() == 2 || clock[2] == ':');
        return !twelve ? nullptr : mark == "NN" ? "ng tanghali" : "ng hatinggabi";
    }
    return mark == "n.g." ? "ng gabi" : nullptr;
}

// Reads an hour with no minutes and its mark, glued or one blank apart: "7pm" or "7 pm". The hour
// runs from 1 to 12 without a leading zero. An hour with no mark is refused, because day_half
// returns null for an empty one.
std::optional<std::pair<std::string, const char *>> marked_hour(std::string_view text) {
    size_t digits = 0;
    while (digits < text.size() && common::is_ascii_digit(static_cast<unsigned char>(text[digits]))) {
        ++digits;
    }
    if (digits == 0 || digits > 2 || text[0] == '0') {
        return std::nullopt;
    }
    const std::string_view hour = text.substr(0, digits);
    std::string_view mark = text.substr(digits);
    if (!mark.empty() && mark[0] == ' ') {
        mark.remove_prefix(1);
    }
    const char * half = day_half(mark, hour);
    if (!half || std::stoi(std::string(hour)) > 12) {
        return std::nullopt;
    }
    return std::make_pair(*graph_utils::cardinal(hour), half);
}

namespace {

// Returns the fields without the class, which money adds. The number is tried as a whole first,
// then split at each mark, and last as a range. Once a whole part is found, the plain and cents
// steps are skipped for later marks.
std::optional<std::string> money_amount(std::string_view amount, const std::string & currency, bool currency_first) {
    Quantity q = split_quantity(amount, QUANTITY_ROWS());
    if (!q.word) {
        q = split_quantity(amount, MONEY_QUANTITY_ROWS());
    }
    const std::string_view number = q.number;
    std::optional<std::string> whole = graph_utils::cardinal_with_sep(number);
    std::optional<std::string> frac;
    bool cents = false;
    // In "1,234.50" the comma leaves the tail "234.50", which suits no step, and the point then
    // gives "1,234" and 50 cents.
    for (size_t t = 0; t < number.size(); ++t) {
        if (number[t] != '.' && number[t] != ',') {
            continue;
        }
        const std::string_view head = number.substr(0, t);
        const std::string_view tail = number.substr(t + 1);
        // A tail of zeros or a lone dash adds nothing to the amount: "100.00" and "100.-" are both
        // just 100.
        if (!whole && !q.word && !tail.empty() &&
            (tail == "-" || tail.find_first_not_of('0') == std::string_view::npos)) {
            whole = graph_utils::cardinal_with_sep(head);
        }
        // Two digits are cents, one digit tenths: "₱1.5" is one peso and fifty centavos.
        if ((tail.size() == 1 || tail.size() == 2) && !whole && common::only_ascii_digits(tail)) {
            if (std::optional<std::string> w = graph_utils::cardinal_with_sep(head)) {
                whole = std::move(w);
                const std::string digits = std::string(tail) + (tail.size() == 1 ? "0" : "");
                if (digits != "00") {
                    // A leading zero goes before the words are made, so "1.05" gives five cents
                    // and not a reading of "05".
                    frac = graph_utils::cardinal(std::string_view(digits).substr(digits[0] == '0' ? 1 : 0));
                    cents = true;
                }
            }
        }
        // Four decimals or more are no centavos: a price per unit ("₱11.4125/kWh") reads its digits.
        if (tail.size() >= 4 && !whole && !q.word && number[t] == '.' && common::only_ascii_digits(tail)) {
            const std::optional<std::string> w = graph_utils::cardinal_with_sep(head);
            const std::optional<std::string> d = graph_utils::digit_sequence(tail);
            if (w && d) {
                whole = *w + " punto " + *d;
            }
        }
        // With a quantity word the decimals are digits of the number, not cents. "1.5B" has by now
        // been taken as 1 and 50 cents, so this step has to replace both parts and clear the cents
        // flag.
        if (q.word) {
            std::optional<std::string> w = graph_utils::cardinal_with_sep(head);
            std::optional<std::string> d = graph_utils::digit_sequence(tail);
            if (w && d) {
                whole = std::move(w);
                frac = std::move(d);
                cents = false;
            }
        }
    }
    // A range such as "100-200" goes into the integer part as one phrase. The width is 1 byte for
    // the hyphen and 3 for the en dash.
    if (!whole) {
        size_t dash = number.find('-');
        size_t width = 1;
        if (dash == std::string_view::npos) {
            dash = number.find("\u2013");
            width = 3;
        }
        if (dash == std::string_view::npos) {
            return std::nullopt;
        }
        const std::optional<std::string> l = graph_utils::cardinal_with_sep(number.substr(0, dash));
        const std::optional<std::string> r = graph_utils::cardinal_with_sep(number.substr(dash + width));
        if (!l || !r) {
            return std::nullopt;
        }
        whole = *l + " hanggang " + *r;
    }
    std::string f;
    field(f, "integer_part", *whole);
    // The fields follow the order in which they are spoken. After a leading currency, decimals and
    // the quantity word come before the currency name and cents after it; with a trailing
    // currency, cents come before the name.
    if (currency_first) {
        if (q.word) {
            if (frac) {
                field(f, "fractional_part", *frac);
            }
            field(f, "quantity", *q.word);
        }
        field(f, "currency_maj", currency);
        if (cents && frac) {
            field(f, "fractional_part", *frac);
            field(f, "currency_min", "sentimo");
        }
    } else {
        if (frac) {
            field(f, "fractional_part", *frac);
            if (cents) {
                field(f, "currency_min", "sentimo");
            }
        }
        if (q.word) {
            field(f, "quantity", *q.word);
        }
        // Blanks inside the currency name are replaced in this branch alone; a leading currency
        // goes out with its name unchanged.
        field(f, "currency_maj", common::nbsp_for_blanks(currency));
    }
    return f;
}

}  // namespace

size_t money_blanks() {
    // A reading holds no blank in its number: one after the currency key or before it, one
    // before a quantity word and one before a per-unit suffix, and those of the keys.
    static const size_t MOST = [] {
        size_t keys = 0;
        for (const Rows * rows : {&CURRENCY_ROWS(), &QUANTITY_ROWS(), &MONEY_QUANTITY_ROWS()}) {
            for (const auto & row : *rows) {
                keys = std::max(keys, static_cast<size_t>(std::count(row.first.begin(), row.first.end(), ' ')));
            }
        }
        // A currency key and a quantity key can each hold up to that many blanks, and three more
        // can stand between the parts. If the largest count in a key were 2, the limit would be 3
        // + 4 = 7. A new optional part in money must raise this sum, or valid texts would be
        // turned away.
        return 3 + 2 * keys;
    }();
    return MOST;
}

// Peels the text from the outside in: minus, brackets, per-unit suffix, then the currency at
// either end. The order matters, since brackets that close before a suffix, as in "(₱5)/kg", are
// not removed.
std::vector<std::string> money(std::string_view text) {
    // Counting blanks first turns long running text away before any table row is tried.
    if (static_cast<size_t>(std::count(text.begin(), text.end(), ' ')) > money_blanks()) {
        return {};
    }
    bool minus = false;
    if (starts_with(text, "-") || starts_with(text, "\u2212")) {
        minus = true;
        text.remove_prefix(text[0] == '-' ? 1 : 3);
    }
    // Brackets are dropped and leave the minus flag as it was.
    if (starts_with(text, "(") && ends_with(text, ")") && text.size() >= 2) {
        text = text.substr(1, text.size() - 2);
    }
    const char * per_unit = nullptr;
    // The suffix has to go before the currency is looked for, because a trailing currency must end
    // the text: "5 USD/kg" becomes "5 USD".
    for (const PerUnit & p : PER_UNIT) {
        if (ends_with(text, p.suffix)) {
            per_unit = p.words;
            text = drop_last_blank(text.substr(0, text.size() - p.suffix.size()));
            break;
        }
    }
    std::vector<std::string> out;
    // Every reading passes through here, so the minus and the per-unit words reach the cents
    // readings too. The minus is written as "minus" here, whereas signed_text gives "true".
    const auto add = [&](const std::string & fields) {
        std::string f = minus ? "negative: \"minus\" " + fields : fields;
        if (per_unit) {
            field(f, "morphosyntactic_features", per_unit);
        }
        out.push_back(tag("money", f));
    };
    for (const auto & row : CURRENCY_ROWS()) {
        // The first and the last byte rule out most rows before the texts are compared.
        if (text.size() < row.first.size() ||
            (!row.first.empty() && row.first.front() != text.front() && row.first.back() != text.back())) {
            continue;
        }
        if (starts_with(text, row.first)) {
            if (const std::optional<std::string> f =
                    money_amount(drop_first_blank(text.substr(row.first.size())), row.second, true)) {
                add(*f);
            }
        }
        // A lone P after a scale's letter is no peso: "45 MP" counts megapixels. RM glued after a
        // digit is a lift's repetition maximum, "1RM", no ringgit.
        const bool pixels = row.first == "P" && text.size() >= 2 && text[text.size() - 2] == 'M';
        const bool rep_max = row.first == "RM" && text.size() >= 3 && common::is_ascii_digit(text[text.size() - 3]);
        // The two exceptions hold back the trailing form alone; "RM50" and "P45" are still tried
        // as leading currencies above.
        if (ends_with(text, row.first) && !pixels && !rep_max) {
            if (const std::optional<std::string> f =
                    money_amount(drop_last_blank(text.substr(0, text.size() - row.first.size())), row.second, false)) {
                add(*f);
            }
        }
    }
    // Amounts under one unit also get a reading in cents alone, placed after those from the
    // currency rows. cents_of needs a zero before the mark, so "$1.50" gets none here.
    for (const std::string_view sym : {"₱", "$", "US$", "€", "£"}) {
        if (starts_with(text, sym) && text.size() > sym.size()) {
            if (const std::optional<std::string> c = cents_of(drop_first_blank(text.substr(sym.size())))) {
                add(cents_fields(*c));
            }
        }
    }
    for (const std::string_view sym : {"€", "$", "USD", "EUR", "PHP"}) {
        if (ends_with(text, sym) && text.size() > sym.size()) {
            if (const std::optional<std::string> c =
                    cents_of(drop_last_blank(text.substr(0, text.size() - sym.size())))) {
                add(cents_fields(*c));
            }
        }
    }
    // The sign takes 2 bytes in UTF-8, hence the cut. No blank is dropped here, so the number is
    // expected right before it, as in "50¢".
    if (text.size() >= 2 && ends_with(text, "¢")) {
        if (const std::optional<std::string> c = graph_utils::cardinal(text.substr(0, text.size() - 2))) {
            add(cents_fields(*c));
        }
    }
    return out;
}

}  // namespace talvex_textnorm::lang::tl::taggers
