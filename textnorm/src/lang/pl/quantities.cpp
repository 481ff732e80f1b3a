/*
 * Turns the number of a money amount into candidate phrases with weights, and narrows down which
 * currency or unit rows can match a piece of text. The tables are loaded on first use, and the
 * character indexes hold row numbers into them, so the rows must not be reordered after loading.
 * amounts gathers the readings of whole, scaled and separated numbers, using count_form to choose
 * the noun's column. Competing readings are returned side by side with their weights; no choice
 * among them is made here.
 */
#include "quantities.h"

#include "frame.h"
#include "strings.h"

#include "../common.h"

#include "../../text.h"

#include <algorithm>

namespace talvex_textnorm::lang::pl::quantities {

namespace {

// Row numbers of currencies() under the first and the last character of the key, for symbols met
// from either side of a number.
struct CurrencyIndex {
    CharRows by_first;
    CharRows by_last;
};

// Rows with too few fields are dropped, so callers may index the first `fields` columns without a
// check. Columns beyond that are optional and need a size test.
std::vector<Row> read_rows(const char * name, size_t fields) {
    std::vector<Row> rows;
    for (Row & row : common::tab_rows(name)) {
        if (row.size() >= fields) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

const CurrencyIndex & currency_index() {
    static const CurrencyIndex INDEX = [] {
        CurrencyIndex index;
        const std::vector<Row> & rows = currencies();
        for (size_t i = 0; i < rows.size(); ++i) {
            // An empty key has no first or last character to be filed under. Rows are visited in
            // table order, so the row numbers under each character ascend.
            if (!rows[i][0].empty()) {
                index.by_first.insert(first_char(rows[i][0]), i);
                index.by_last.insert(last_char(rows[i][0]), i);
            }
        }
        return index;
    }();
    return INDEX;
}

const CharRows & units_by_end() {
    static const CharRows INDEX = [] {
        CharRows index;
        const std::vector<Row> & rows = units();
        for (size_t i = 0; i < rows.size(); ++i) {
            if (!rows[i][0].empty()) {
                index.insert(last_char(rows[i][0]), i);
            }
        }
        return index;
    }();
    return INDEX;
}

// Collects prefixes from each letter of a key onwards, not just from its start: for "km/h" the
// tails taken are "km/h", "m/h" and "h".
const std::unordered_set<std::string> & unit_prefixes() {
    static const std::unordered_set<std::string> PREFIXES = [] {
        std::unordered_set<std::string> prefixes;
        for (const Row & row : units()) {
            const std::string & key = row[0];
            // The loop has no step of its own because next_char moves d past the character read;
            // `at` keeps where that character began.
            for (size_t d = 0; d < key.size();) {
                const size_t at = d;
                if (!common::is_alphabetic(text::next_char(key, d))) {
                    continue;
                }
                common::insert_char_prefixes(prefixes, std::string_view(key).substr(at));
            }
        }
        return prefixes;
    }();
    return PREFIXES;
}

// A suffix with a leading blank is a separate word ("5 mln"); one without it is attached to the
// number ("5M").
struct Scale {
    std::string_view suffix;
    std::array<std::string_view, 3> counted;  // after a whole number: one, few, many
    // This is the genitive singular, so it also serves «jednego miliona» in scaled.
    std::string_view                fraction;  // after a decimal number; empty: none
};

constexpr std::array<Scale, 9> SCALES = {{
    {"k", {"tysiąc", "tysiące", "tysięcy"}, "tysiąca"},
    {" tys.", {"tysiąc", "tysiące", "tysięcy"}, "tysiąca"},
    {" tys", {"tysiąc", "tysiące", "tysięcy"}, "tysiąca"},
    {"M", {"milion", "miliony", "milionów"}, "miliona"},
    {" mln.", {"milion", "miliony", "milionów"}, "miliona"},
    {" mln", {"milion", "miliony", "milionów"}, "miliona"},
    {"B", {"miliard", "miliardy", "miliardów"}, "miliarda"},
    {" mld.", {"miliard", "miliardy", "miliardów"}, "miliarda"},
    {" mld", {"miliard", "miliardy", "miliardów"}, "miliarda"},
}};

// Checked at compile time, so a longer suffix added to SCALES stops the build until
// MAX_SCALE_BYTES grows with it.
constexpr bool scales_fit() {
    for (const Scale & scale : SCALES) {
        if (scale.suffix.size() > MAX_SCALE_BYTES) {
            return false;
        }
    }
    return true;
}
static_assert(scales_fit(), "a scale word is longer than MAX_SCALE_BYTES");

}  // namespace

// Columns as used below: 0 is the key, 1 to 3 the major unit after one, few and many, 4 to 6 the
// same for the minor unit. Columns 7 and 8, the genitive singular of each, may be absent, since
// only 7 fields are required.
const std::vector<Row> & currencies() {
    static const std::vector<Row> ROWS = read_rows("pl-currencies.tsv", 7);
    return ROWS;
}

const std::vector<Row> & units() {
    static const std::vector<Row> ROWS = read_rows("pl-units.tsv", 4);
    return ROWS;
}

// The first row with the symbol decides. Only a name in "a" changes in the accusative («godzina»,
// «godzinę»); other names are returned as they stand.
std::optional<std::string> unit_accusative(std::string_view symbol) {
    for (const Row & row : units()) {
        if (row[0] == symbol) {
            return common::ends_with(row[1], "a") ? common::one_word_feminine_accusative(row[1], "ę")
                                                  : std::optional<std::string>(row[1]);
        }
    }
    return std::nullopt;
}

// Measured in bytes, and 0 when there are no rows.
size_t longest_key(const std::vector<Row> & rows) {
    size_t longest = 0;
    for (const Row & row : rows) {
        longest = std::max(longest, row[0].size());
    }
    return longest;
}

void CharRows::insert(char32_t c, size_t row) {
    (c < 128 ? ascii_[c] : other_[c]).push_back(row);
}

// Uses find rather than operator[], so looking up an unknown character adds no entry and the
// method can be const. The shared empty list lets it return a reference in that case too.
const std::vector<size_t> & CharRows::rows(char32_t c) const {
    static const std::vector<size_t> NONE;
    if (c < 128) {
        return ascii_[c];
    }
    const auto found = other_.find(c);
    return found == other_.end() ? NONE : found->second;
}

bool currency_start(char32_t c) {
    return !currency_index().by_first.rows(c).empty();
}

const std::vector<size_t> & currencies_starting_with(char32_t c) {
    return currency_index().by_first.rows(c);
}

const std::vector<size_t> & currencies_ending_with(char32_t c) {
    return currency_index().by_last.rows(c);
}

// Gives candidates, not matches: a row qualifies by sharing the first or the last character of the
// text. A currency key that opens or closes the text is therefore among them, but the key itself
// has still to be compared.
std::vector<size_t> currency_rows(std::string_view text) {
    std::vector<size_t> out;
    if (text.empty()) {
        return out;
    }
    const std::vector<size_t> & a = currency_index().by_first.rows(first_char(text));
    const std::vector<size_t> & b = currency_index().by_last.rows(last_char(text));
    out.reserve(a.size() + b.size());  // one allocation, not one per doubling
    common::for_each_in_either(a, b, [&](size_t row) { out.push_back(row); });
    return out;
}

// No character, as at the edge of a text, gives the empty list.
const std::vector<size_t> & unit_rows(std::optional<char32_t> c) {
    static const std::vector<size_t> NONE;
    return c ? units_by_end().rows(*c) : NONE;
}

bool unit_prefix(std::string_view text) {
    return unit_prefixes().count(std::string(text)) != 0;
}

bool integer(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    if (common::all_ascii_digits(text)) {
        // Plain digits are limited to 12 and may not start with zero, except "0" itself: "007" is
        // no integer here. Text with separators skips this test and is left to grouped_value.
        return text.size() <= 12 && (text.size() == 1 || text[0] != '0');
    }
    return numeric::grouped_value(text, false).has_value();
}

// Returns the Polish plural class, which also serves as a column number, ONE being 1. Only the
// last two characters matter: "22" is FEW, while "12" is MANY because of the 1 before the 2. ONE
// is for "1" alone, so "21" is MANY («dwadzieścia jeden złotych»).
CountForm count_form(std::string_view digits) {
    if (digits.empty()) {
        return MANY;
    }
    const char last = digits.back();
    if (digits.size() == 1) {
        return last == '1' ? ONE : last >= '2' && last <= '4' ? FEW : MANY;
    }
    return last >= '2' && last <= '4' && digits[digits.size() - 2] != '1' ? FEW : MANY;
}

// Returns the bytes taken by a scale word and the blank after it: 4 for "mln zł", 0 for "km". npos
// means the letters are so far only the beginning of such a word, as "ml" is of "mln ", so they do
// not yet settle the question. Empty letters give npos too.
size_t scale_before_unit(std::string_view letters) {
    for (const Scale & scale : SCALES) {
        if (scale.suffix[0] != ' ') {
            continue;
        }
        const std::string lead = std::string(scale.suffix.substr(1)) + " ";
        if (common::starts_with(letters, lead)) {
            return lead.size();
        }
        if (common::starts_with(lead, letters)) {
            return std::string_view::npos;
        }
    }
    return 0;
}

Readings scaled(std::string_view text, bool genitive) {
    Readings out;
    for (const Scale & scale : SCALES) {
        // At most one suffix can fit a text, since no suffix in the table is the ending of
        // another.
        if (!common::ends_with(text, scale.suffix)) {
            continue;
        }
        // For "120 mld" this leaves "120", without the blank, which belongs to the suffix.
        const std::string_view number = text.substr(0, text.size() - scale.suffix.size());
        // «do 120 mld zł» do stu dwudziestu miliardów złotych, «od 1 mln zł» od jednego miliona.
        const std::optional<std::string> genitive_words = !genitive       ? std::nullopt
                                                          : number == "1" ? std::optional<std::string>("jednego")
                                                                          : numeric::grouped(number, false, true, true);
        if (genitive_words) {
            out.push_back(
                {*genitive_words + " " + std::string(number == "1" ? scale.fraction : scale.counted[2]), -0.3});
        }
        // The ordinary reading is added even when a genitive one was found. count_form starts at 1
        // and the array at 0, hence the subtraction: "3 mln" is FEW, index 1, «miliony».
        if (const std::optional<std::string> words = numeric::grouped(number, false, false, true)) {
            const std::string_view word = scale.counted[static_cast<size_t>(count_form(number)) - 1];
            out.push_back({*words + " " + std::string(word), 0.0});
        }
        // A decimal takes the genitive singular whatever its digits are: "2,5 mln" ends in
        // «miliona».
        if (!scale.fraction.empty()) {
            for (const Reading & reading : numeric::decimal(number, genitive)) {
                out.push_back({reading.text + " " + std::string(scale.fraction), reading.weight});
            }
        }
    }
    return out;
}

// «Euro» is neuter, so a count of one is «jedno» and not the «jeden» that grouped would give.
std::optional<std::string> major_count(std::string_view number, const Row & row) {
    if (number == "1" && row[1] == "euro") {
        return "jedno";
    }
    return numeric::grouped(number, false, false, true);
}

// For "1" the noun is in the genitive singular from the optional column, and a row without it
// gives no reading. Other numbers use the "many" column, which is the genitive plural: «pięciu
// złotych».
std::optional<std::string> genitive_amount(std::string_view number, const Row & row, bool minor) {
    const size_t column = minor ? 8 : 7;
    if (number == "1") {
        if (row.size() <= column || row[column].empty()) {
            return std::nullopt;
        }
        // The first word of the name decides the gender, because an adjective may follow the noun.
        // With no blank, find returns npos and substr keeps the whole name. An ending in "a"
        // counts as feminine: «jednej», else «jednego».
        const std::string_view noun = std::string_view(row[minor ? 4 : 1]).substr(0, row[minor ? 4 : 1].find(' '));
        return (common::ends_with(noun, "a") ? "jednej " : "jednego ") + row[column];
    }
    const std::optional<std::string> words = numeric::grouped_before_unit(number, false, true);
    return words ? std::optional<std::string>(*words + " " + row[minor ? 6 : 3]) : std::nullopt;
}

// Expects the number without its currency symbol. Each block below adds its readings
// independently, so one text can yield several, or none when nothing fits.
Readings amounts(std::string_view text, const Row & row, bool genitive) {
    Readings out;
    auto major = [&](std::string_view number) { return row[static_cast<size_t>(count_form(number))]; };
    // «do 7 500 zł» do siedmiu tysięcy pięciuset złotych.
    if (const std::optional<std::string> words = genitive ? genitive_amount(text, row, false) : std::nullopt) {
        out.push_back({*words, -0.3});
    }
    if (const std::optional<std::string> words = major_count(text, row)) {
        out.push_back({*words + " " + major(text), 0.0});
    }
    for (const Reading & reading : scaled(text, genitive)) {
        // After a scale word the currency stands in the genitive plural whatever the count: «jeden
        // milion złotych».
        out.push_back({reading.text + " " + row[3], reading.weight});
    }
    // Minor units are the two digits after a separator; one digit is tenths ("1,5 €" is one
    // euro fifty cents).
    for (char separator : {',', '.'}) {
        // Only the first occurrence of the separator is tried. In "1.234,50" the comma splits off
        // "50", while the dot has six characters after it and is passed over.
        const size_t o = text.find(separator);
        if (o == std::string_view::npos || o == 0 || text.size() - o - 1 < 1 || text.size() - o - 1 > 2 ||
            !common::all_ascii_digits(text.substr(o + 1))) {
            continue;
        }
        // "1,5" gives cents "50". A leading zero is then dropped for reading and counting: "05"
        // becomes "5" and "00" becomes "0". minor_digits is a view into cents, so cents must
        // outlive it.
        const std::string cents = std::string(text.substr(o + 1)) + (text.size() == o + 2 ? "0" : "");
        const std::string_view minor_digits = std::string_view(cents).substr(cents[0] == '0' ? 1 : 0);
        const std::optional<std::string> minor_words = numeric::grouped(minor_digits, false, false, true);
        if (!minor_words) {
            continue;
        }
        // The minor forms lie three columns after the major ones: "20" is MANY, 3 + 3, column 6.
        const std::string minor = *minor_words + " " + row[static_cast<size_t>(count_form(minor_digits)) + 3];
        const std::string_view whole = text.substr(0, o);
        // A zero whole part is left out, so "0,50" reads as the minor amount alone.
        if (!whole.empty() && whole[0] == '0') {
            out.push_back({minor, -0.2});
            continue;
        }
        // «do 3,20 zł» do trzech złotych dwudziestu groszy: after a preposition of the genitive
        // both counts take it.
        const std::optional<std::string> whole_genitive = genitive ? genitive_amount(whole, row, false) : std::nullopt;
        // Tried only if the whole part has a genitive, so that the two counts never mix cases in
        // this reading.
        const std::optional<std::string> minor_genitive =
            whole_genitive ? genitive_amount(minor_digits, row, true) : std::nullopt;
        if (minor_genitive) {
            out.push_back({*whole_genitive + (cents == "00" ? "" : " " + *minor_genitive), -0.3});
        }
        if (const std::optional<std::string> words = major_count(whole, row)) {
            const std::string major_text = *words + " " + major(whole);
            // "3,00" gives two readings: the major amount alone at -0.1, and the one that also
            // names zero minor units at 0.0.
            if (cents == "00") {
                out.push_back({major_text, -0.1});
            }
            out.push_back({major_text + " " + minor, 0.0});
        }
    }
    // «4,3215 zł» cztery przecinek trzy dwa jeden pięć złotego: a rate of three to six places is
    // a decimal of the major unit.
    const size_t comma = text.find(',');
    // Three places or more cannot clash with the one or two read as minor units above. The size
    // test guards the optional column 7. A dot is not tried here: "1.234" is a grouped whole,
    // which major_count reads.
    if (comma != std::string_view::npos && comma > 0 && text.size() - comma - 1 >= 3 && text.size() - comma - 1 <= 6 &&
        row.size() > 7 && common::all_ascii_digits(text.substr(comma + 1))) {
        if (const std::optional<Reading> decimal = numeric::decimal_core(text)) {
            out.push_back({decimal->text + " " + row[7], decimal->weight});
        }
    }
    return out;
}

}  // namespace talvex_textnorm::lang::pl::quantities
