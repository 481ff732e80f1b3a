/*
 * Reads a written amount of money and returns its possible Romanian wordings, each with a weight.
 * The currencies come from an embedded table that is loaded once, on first use, and indexed by the
 * first and last byte and by the last character of each written form. The full path starts in
 * base, which takes off the sign and the currency and words the amount; money then adds unit
 * rates, ranges and abbreviated sums, so one text can yield several readings. A narrower path only
 * splits a plain number from its currency. The row loading and splitting helpers work on a noun
 * table passed in by the caller.
 */
#include "money.h"

#include "../../text.h"
#include "../common.h"
#include "decimal.h"
#include "graph_utils.h"
#include "measure.h"

#include <array>

namespace talvex_textnorm::lang::ro {

namespace {

// These are positions in the loaded table, used below without a range check, so its first three
// kept rows must stay leu, euro and dollar in this order.
constexpr size_t LEU = 0;
constexpr size_t EURO = 1;
constexpr size_t DOLLAR = 2;
// Weight of a reading that names the minor unit alone, as for «0,50»; the other readings built
// here start at 0.
constexpr int64_t CENTS_ONLY = -50000;

struct Currency {
    Noun noun;
    // Whether a form may also stand in front of the amount, as in «$5»; a form after the amount is
    // accepted for every row.
    bool before = false;
    // Whether an amount with a minus sign may be read in this currency; base skips the row
    // otherwise.
    bool negative = false;
    std::string minor_singular;  // empty when none
    std::string minor_plural;
    std::vector<std::string> forms;
};

// A form of a currency row: the row and the form's place in it.
struct FormAt {
    uint32_t row;
    uint32_t form;
};

struct Currencies {
    std::vector<Currency> rows;
    // Keyed by the last character, for may_match and simple, while the two byte indexes below
    // serve base.
    FormsByLast by_last;
    // Every form of every row in table order, and the places in that list of the forms by
    // their first and by their last byte (an empty form under every last byte).
    std::vector<FormAt> forms;
    std::array<std::vector<uint32_t>, 256> forms_by_first;
    std::array<std::vector<uint32_t>, 256> forms_by_last;
};

const Currencies & currencies() {
    // The static local is filled once, even with concurrent first calls, and is read-only
    // afterwards, so references into it stay valid.
    static const Currencies TABLE = [] {
        constexpr size_t EXTRA = 4;  // before, negative, minor singular, minor plural
        Currencies t;
        // noun_rows keeps only rows of at least eight cells here, so cells 3 to 6 can be read
        // unchecked and at least one form follows them.
        for (const std::vector<std::string> & row : noun_rows("ro-currencies.tsv", EXTRA, t.by_last)) {
            Currency c;
            c.noun = noun_of(row);
            c.before = row[3] == "yes";
            c.negative = row[4] == "yes";
            if (row[5] != "-") {
                c.minor_singular = row[5];
                c.minor_plural = row[6];
            }
            c.forms.assign(row.begin() + 3 + EXTRA, row.end());
            t.rows.push_back(std::move(c));
        }
        // Places are handed out in increasing order of row and form, which leaves each index list
        // sorted in table order.
        for (uint32_t r = 0; r < t.rows.size(); ++r) {
            for (uint32_t f = 0; f < t.rows[r].forms.size(); ++f) {
                const std::string & form = t.rows[r].forms[f];
                const uint32_t at = static_cast<uint32_t>(t.forms.size());
                t.forms.push_back({r, f});
                if (form.empty()) {
                    for (std::vector<uint32_t> & list : t.forms_by_last) {
                        list.push_back(at);
                    }
                    continue;
                }
                t.forms_by_first[static_cast<unsigned char>(form.front())].push_back(at);
                t.forms_by_last[static_cast<unsigned char>(form.back())].push_back(at);
            }
        }
        return t;
    }();
    return TABLE;
}

// A suffix that makes the amount a price per unit, and the words said after the amount. Each
// suffix has its only slash at its start, so no suffix can end another and a text matches at most
// one entry; their order does not matter.
struct Rate {
    std::string_view suffix;
    std::string_view words;
};
constexpr std::array<Rate, 19> RATES = {{{"/h", "pe oră"},
                                         {"/ oră", "pe oră"},
                                         {"/oră", "pe oră"},
                                         {"/kg", "pe kilogram"},
                                         {"/ kg", "pe kilogram"},
                                         {"/l", "pe litru"},
                                         {"/L", "pe litru"},
                                         {"/buc.", "pe bucată"},
                                         {"/zi", "pe zi"},
                                         {"/noapte", "pe noapte"},
                                         {"/lună", "pe lună"},
                                         {"/săptămână", "pe săptămână"},
                                         {"/săpt.", "pe săptămână"},
                                         {"/an", "pe an"},
                                         {"/m²", "pe metru pătrat"},
                                         {"/m³", "pe metru cub"},
                                         {"/m3", "pe metru cub"},
                                         {"/kWh", "pe kilowatt-oră"},
                                         {"/km", "pe kilometru"}}};

// Tries each dot and comma as the decimal mark and keeps those followed by exactly two digits, or
// by one digit that is padded. In «1.234,50» the dot leaves «234,50», which is refused, and the
// comma leaves «50» with «1.234» as the whole part.
void cents(std::vector<Weighted> & out, const Currency & c, std::string_view part, std::string_view sign) {
    for (size_t i = 0; i < part.size(); ++i) {
        if (part[i] != '.' && part[i] != ',') {
            continue;
        }
        const std::string_view whole = part.substr(0, i);
        // One digit after the mark is tenths: «1,5 €» is one euro and fifty cents.
        const std::string minor = std::string(part.substr(i + 1)) + (part.size() == i + 2 ? "0" : "");
        if (minor.size() != 2 || !common::all_ascii_digits(minor)) {
            continue;
        }
        const std::optional<std::string> w = money::counted(whole, c.noun.singular, c.noun.plural, c.noun.form);
        // Zero cents are not spoken: «5,00» gives the same words as «5».
        if (minor == "00") {
            if (w) {
                out.push_back({std::string(sign) + *w, 0});
            }
            continue;
        }
        // Drops the leading zero, so «05» is counted as 5 and «01» takes the singular. «00» was
        // handled above, so something is left to count.
        const std::string_view value = std::string_view(minor).substr(minor[0] == '0' ? 1 : 0);
        const std::optional<std::string> m =
            money::counted(value, c.minor_singular, c.minor_plural, graph_utils::MASCULINE);
        if (!m) {
            continue;
        }
        // «0,50» yields two readings: the cents alone with their own weight, and below it the full
        // one with zero units.
        if (whole == "0") {
            out.push_back({std::string(sign) + *m, CENTS_ONLY});
        }
        if (w) {
            out.push_back({std::string(sign) + *w + " și " + *m, 0});
        }
    }
}

// Limits the unit rates to leu, euro and dollar: the amount left of the suffix must start or end
// with one of their forms.
bool begins_or_ends_with_main_form(std::string_view text) {
    for (size_t index : {LEU, EURO, DOLLAR}) {
        for (const std::string & form : currencies().rows[index].forms) {
            if (common::starts_with(text, form) || common::ends_with(text, form)) {
                return true;
            }
        }
    }
    return false;
}

// An amount of `c` with `fewest` to `most` decimals, past the cents, as its decimal number and the
// currency's plural: «1,0875 $» unu virgulă zero opt șapte cinci dolari.
std::optional<std::string> decimal_amount(std::string_view part, const Currency & c, size_t fewest, size_t most) {
    // The length tests count the digits after the first comma. For «1,0875» with at least four,
    // the comma is at 1 and the size 6 just reaches 1 + 1 + 4. A second comma or a dot fails the
    // digit checks.
    const size_t comma = part.find(',');
    if (comma == 0 || comma == std::string_view::npos || part.size() < comma + 1 + fewest ||
        part.size() > comma + 1 + most || !common::all_ascii_digits(part.substr(0, comma)) ||
        !common::all_ascii_digits(part.substr(comma + 1))) {
        return std::nullopt;
    }
    const std::vector<std::string> words = decimal::readings(part);
    return words.empty() ? std::nullopt : std::optional(words.front() + " " + c.noun.plural);
}

// A price per unit with three or four decimals: «1,899 €/l» unu virgulă opt sute nouăzeci și nouă
// euro, «0,1523 lei/kWh» zero virgulă unu cinci doi trei lei.
std::optional<std::string> unit_price(std::string_view text) {
    for (size_t index : {LEU, EURO, DOLLAR}) {
        const Currency & c = currencies().rows[index];
        for (const std::string & form : c.forms) {
            if (!common::ends_with(text, form)) {
                continue;
            }
            // Only a currency after the amount is tried here; a price such as «$1,899/l» finds no
            // form at its end and is left to base.
            const std::string_view part = graph_utils::drop_space_end(text.substr(0, text.size() - form.size()));
            if (std::optional<std::string> words = decimal_amount(part, c, 3, 4)) {
                return words;
            }
        }
    }
    return std::nullopt;
}

// Reads two amounts joined by a dash, trying every split. The currency is said once, after the
// second amount: «5-10 €» becomes «cinci până la zece euro». Dollars need their sign on both
// sides, while euro and leu need a form only at the end.
void ranges(std::vector<Weighted> & out, std::string_view text) {
    graph_utils::for_each_split(text, graph_utils::DASHES, [&](std::string_view before, std::string_view after) {
        const std::string_view left = graph_utils::drop_space_end(before);
        const std::string_view right = graph_utils::drop_space_start(after);
        if (common::starts_with(left, "$") && common::starts_with(right, "$")) {
            const std::optional<std::string> l = graph_utils::number(left.substr(1), graph_utils::MASCULINE);
            const std::optional<std::string> r = money::counted(right.substr(1), "dolar", "dolari", 0);
            if (l && r) {
                out.push_back({*l + " până la " + *r, 0});
            }
        }
        const std::optional<std::string> n = graph_utils::number(left, graph_utils::MASCULINE);
        // Leaves this split only; the next dash is still tried.
        if (!n) {
            return;
        }
        for (size_t index : {EURO, LEU}) {
            const Currency & cur = currencies().rows[index];
            for (const std::string & form : cur.forms) {
                if (!common::ends_with(right, form)) {
                    continue;
                }
                const std::string_view amount = graph_utils::drop_space_end(right.substr(0, right.size() - form.size()));
                if (const std::optional<std::string> r =
                        money::counted(amount, cur.noun.singular, cur.noun.plural, cur.noun.form)) {
                    out.push_back({*n + " până la " + *r, 0});
                }
            }
        }
    });
}

// An amount with an abbreviated scale word before the currency: «2 mil.» două milioane,
// «1,5 mld.» unu virgulă cinci miliarde; the currency follows with "de".
std::optional<std::string> scaled_amount(std::string_view part) {
    struct Scale {
        std::string_view written, singular, plural;
    };
    static constexpr std::array<Scale, 2> SCALES = {{{"mil.", "milion", "milioane"}, {"mld.", "miliard", "miliarde"}}};
    for (const Scale & scale : SCALES) {
        // At least two bytes must stand before the scale word, so «2 mil.» passes and «2mil.» does
        // not.
        if (part.size() <= scale.written.size() + 1 || !common::ends_with(part, scale.written)) {
            continue;
        }
        const std::string_view number = graph_utils::drop_space_end(part.substr(0, part.size() - scale.written.size()));
        // The scale word is counted like a noun, so it agrees with the number: «1 mil.» takes
        // «milion», and «20 mil.» becomes «douăzeci de milioane».
        if (std::optional<std::string> w = money::counted(number, scale.singular, scale.plural, graph_utils::NEUTER)) {
            return w;
        }
        // Reached when the number is not a whole one. Only a comma counts as the decimal mark
        // here, and a decimal number takes the plural scale word.
        const std::vector<std::string> decimals =
            number.find(',') != std::string_view::npos ? decimal::readings(number) : std::vector<std::string>();
        if (!decimals.empty()) {
            return decimals.front() + " " + std::string(scale.plural);
        }
    }
    return std::nullopt;
}

// "$5k" and "€5k" as thousands, "$1.5M" as millions.
void abbreviations(std::vector<Weighted> & out, std::string_view text) {
    std::string_view plural;
    if (common::starts_with(text, "$")) {
        text.remove_prefix(1);
        plural = "dolari";
    } else if (common::starts_with(text, "€")) {
        // The euro sign takes three bytes in UTF-8.
        text.remove_prefix(3);
        plural = "euro";
    } else {
        return;
    }
    if (text.empty()) {
        return;
    }
    const char last = text.back();
    const std::string_view amount = text.substr(0, text.size() - 1);
    if (last == 'k' || last == 'K') {
        // A thousand times the amount, so that the scale word agrees: "cinci mii".
        const std::optional<uint64_t> value = graph_utils::parse_number(amount);
        // The bound is checked before multiplying, which keeps the product below 10^12 and far
        // from overflow. For «$5k» the value 5 becomes 5000, read as «cinci mii de dolari»; a
        // nonzero multiple of a thousand takes «de».
        if (value && *value < 1000000000) {
            out.push_back(
                {graph_utils::number_value(*value * 1000, graph_utils::MASCULINE) + " de " + std::string(plural), 0});
        }
        return;
    }
    // Millions are read here only for dollars and only with exactly one decimal: in «1.5» the mark
    // is at 1 and the size is 3. «$5M» has no mark and gives nothing.
    if ((last == 'M' || last == 'm') && plural == "dolari") {
        const size_t sep = amount.find_first_of(".,");
        if (sep == std::string_view::npos || amount.size() != sep + 2) {
            return;
        }
        const std::optional<std::string> whole = graph_utils::number(amount.substr(0, sep), graph_utils::FEMININE);
        const std::optional<std::string> digit = graph_utils::number(amount.substr(sep + 1), graph_utils::MASCULINE);
        if (whole && digit) {
            out.push_back({*whole + " virgulă " + *digit + " milioane de dolari", 0});
        }
    }
}

}  // namespace

// Loads the rows of a noun table laid out as three noun cells, `extra` cells of the caller's own,
// then one or more written forms. Rows without a form and rows whose first cell starts with «#»
// are dropped, so positions count kept rows only.
std::vector<std::vector<std::string>> noun_rows(const char * name, size_t extra, FormsByLast & by_last) {
    constexpr size_t NOUN_COLUMNS = 3;
    std::vector<std::vector<std::string>> rows;
    for (std::vector<std::string> & row : common::embedded_rows(name)) {
        if (row.size() <= NOUN_COLUMNS + extra || common::starts_with(row[0], "#")) {
            continue;
        }
        for (size_t k = NOUN_COLUMNS + extra; k < row.size(); ++k) {
            const std::u32string chars = text::decode_utf8(row[k]);
            // The row is not stored yet, so the current size is the position it is about to get.
            // This must run before the row is moved away.
            by_last[chars.back()].push_back({rows.size(), row[k]});
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Cells 0 to 2 are the singular, the plural and the number form. The third must be numeric, since
// std::stoi throws otherwise.
Noun noun_of(const std::vector<std::string> & row) {
    return {row[0], row[1], static_cast<uint8_t>(std::stoi(row[2]))};
}

// Returns the forms that share the text's last character, or null for an empty text or an unknown
// character. Callers must still compare the whole form. The pointer leads into `forms` and lives
// no longer than it.
const std::vector<WrittenForm> * forms_ending(const FormsByLast & forms, std::string_view text) {
    if (text.empty()) {
        return nullptr;
    }
    size_t start = text.size() - 1;
    // Steps back over UTF-8 continuation bytes to the start of the last character; for «€» that is
    // two steps, from the third byte to the first.
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
        --start;
    }
    size_t i = start;
    const auto found = forms.find(text::next_char(text, i));
    return found == forms.end() ? nullptr : &found->second;
}

// Splits a text into plain digits and one written form, with at most one space between them. The
// first form in table order that fits wins. Grouped or decimal numbers are refused, as are digits
// that parse_number does not accept.
std::optional<Simple> split_simple(const FormsByLast & forms, std::string_view text, std::u32string_view letters) {
    const std::vector<WrittenForm> * candidates = forms_ending(forms, text);
    if (candidates == nullptr) {
        return std::nullopt;
    }
    for (const WrittenForm & f : *candidates) {
        // The strict size test leaves at least one byte before the form, so number.back() below is
        // valid.
        if (text.size() <= f.form.size() || !common::ends_with(text, f.form)) {
            continue;
        }
        std::string_view number = text.substr(0, text.size() - f.form.size());
        const bool spaced = number.back() == ' ';
        if (spaced) {
            number.remove_suffix(1);
        }
        if (!common::only_ascii_digits(number) || !graph_utils::parse_number(number)) {
            continue;
        }
        // A form counts as a symbol once it holds a character that is neither an ASCII letter nor
        // one of `letters`. The third field is set only when such a form touches the number: true
        // for «5€», false for «5 €» and «5lei».
        bool symbol = false;
        for (char32_t c : text::decode_utf8(f.form)) {
            symbol = symbol || !(common::is_ascii_letter(c) || letters.find(c) != std::u32string_view::npos);
        }
        return Simple{std::string(number), f.index, !spaced && symbol, spaced};
    }
    return std::nullopt;
}

namespace money {

// Words a whole number together with its noun, or returns nothing when the number cannot be
// parsed. One takes the singular and a special form used before nouns; every other value, zero
// included, takes the plural.
std::optional<std::string> counted(std::string_view number, std::string_view singular, std::string_view plural,
                                   uint8_t form) {
    const std::optional<uint64_t> value = graph_utils::parse_number(number);
    if (!value) {
        return std::nullopt;
    }
    if (*value == 1) {
        const uint8_t before_noun = form == graph_utils::FEMININE  ? graph_utils::FEMININE_NOUN
                                    : form == graph_utils::NEUTER ? graph_utils::NEUTER_NOUN
                                                                  : graph_utils::MASCULINE_NOUN;
        return graph_utils::number_value(1, before_noun) + " " + std::string(singular);
    }
    std::string words = graph_utils::number_value(*value, form);
    // Romanian puts «de» before the noun when the last two digits are 20 to 99, or 00 in a nonzero
    // number: 20, 100 and 120 take it, while 0, 19, 101 and 119 do not.
    if (*value % 100 > 19 || (*value != 0 && *value % 100 == 0)) {
        words.append(" de");
    }
    return words + " " + std::string(plural);
}

// Throws std::out_of_range for a position past the table, unlike the direct indexing used above.
const Noun & currency(size_t index) {
    return currencies().rows.at(index).noun;
}

// Collects the readings of a single amount, with no rate or range. Each matching form adds its
// own, so the result may be empty or hold several entries for one text.
std::vector<Weighted> base(std::string_view text) {
    std::vector<Weighted> out;
    std::string_view unsigned_text = text;
    // take_minus shortens unsigned_text when it finds a sign; the matching below must use that
    // view and not `text`.
    const std::string_view sign = graph_utils::take_minus(unsigned_text) ? "minus " : "";
    const Currencies & table = currencies();
    // Only the forms that share the text's first or last byte can begin or end it; they
    // are visited in table order.
    const auto visit = [&](uint32_t at) {
        const Currency & c = table.rows[table.forms[at].row];
        const std::string & form = c.forms[table.forms[at].form];
        if (!sign.empty() && !c.negative) {
            return;
        }
        // Holds what is left of the text once the form is removed, at the end, at the start or
        // both; at most one space next to the form goes with it.
        std::vector<std::string_view> parts;
        if (common::ends_with(unsigned_text, form)) {
            std::string_view part = unsigned_text.substr(0, unsigned_text.size() - form.size());
            if (common::ends_with(part, " ")) {
                part.remove_suffix(1);
            }
            parts.push_back(part);
        }
        if (c.before && common::starts_with(unsigned_text, form)) {
            std::string_view part = unsigned_text.substr(form.size());
            if (common::starts_with(part, " ")) {
                part.remove_prefix(1);
            }
            parts.push_back(part);
        }
        for (const std::string_view part : parts) {
            if (const std::optional<std::string> w = counted(part, c.noun.singular, c.noun.plural, c.noun.form)) {
                out.push_back({std::string(sign) + *w, 0});
            }
            if (const std::optional<std::string> w = scaled_amount(part)) {
                // A scaled amount is always followed by «de» and the plural: «2 mil. €» becomes
                // «două milioane de euro».
                out.push_back({std::string(sign) + *w + " de " + c.noun.plural, 0});
            }
            if (!c.minor_singular.empty() && !part.empty()) {
                cents(out, c, part, sign);
            }
            // Four decimals or more are no grouped thousands: an exchange rate, «1,0875 $».
            if (const std::optional<std::string> w = decimal_amount(part, c, 4, 6)) {
                out.push_back({std::string(sign) + *w, 0});
            }
        }
    };
    // The guard is needed because front and back are undefined on an empty view, which a lone
    // minus sign could leave.
    if (!unsigned_text.empty()) {
        common::for_each_in_either(table.forms_by_first[static_cast<unsigned char>(unsigned_text.front())],
                                   table.forms_by_last[static_cast<unsigned char>(unsigned_text.back())], visit);
    }
    // Cents written with their own sign stand outside the currency table and are read only without
    // a minus.
    if (sign.empty() && text.size() >= 2 && common::ends_with(text, "¢")) {
        std::string_view part = text.substr(0, text.size() - std::string_view("¢").size());
        if (common::ends_with(part, " ")) {
            part.remove_suffix(1);
        }
        if (const std::optional<std::string> w = counted(part, "cent", "cenți", graph_utils::MASCULINE)) {
            out.push_back({*w, 0});
        }
    }
    return out;
}

std::vector<Weighted> money(std::string_view text) {
    std::vector<Weighted> out = base(text);
    for (const Rate & rate : RATES) {
        if (!common::ends_with(text, rate.suffix)) {
            continue;
        }
        const std::string_view rest = text.substr(0, text.size() - rate.suffix.size());
        if (!begins_or_ends_with_main_form(rest)) {
            continue;
        }
        if (const std::optional<std::string> w = unit_price(rest)) {
            out.push_back({*w + " " + std::string(rate.words), 0});
            // A price with three or four decimals is final: skipping base keeps out any other
            // reading of the same digits, such as «1,899» taken as grouped thousands.
            continue;
        }
        for (Weighted & r : base(rest)) {
            out.push_back({r.text + " " + std::string(rate.words), r.weight});
        }
    }
    ranges(out, text);
    abbreviations(out, text);
    return out;
}

// A quick look at the ends of the text, without parsing the amount: true means only that a reading
// is possible. Rates and currency forms are taken from the same tables money uses, so new entries
// there are covered here too.
bool may_match(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    const char last = text.back();
    // A final digit covers texts with the currency in front, such as «$5» or «$5-$10», but also
    // lets through any other text that ends in a digit.
    if ((last >= '0' && last <= '9') || common::ends_with(text, "¢")) {
        return true;
    }
    const bool scaled = last == 'K' || last == 'M' || last == 'k' || last == 'm';
    if (scaled && (common::starts_with(text, "$") || (common::starts_with(text, "€") && text.size() > 2))) {
        return true;
    }
    for (const Rate & rate : RATES) {
        if (common::ends_with(text, rate.suffix)) {
            return true;
        }
    }
    if (const std::vector<WrittenForm> * forms = forms_ending(currencies().by_last, text)) {
        for (const WrittenForm & f : *forms) {
            if (common::ends_with(text, f.form)) {
                return true;
            }
        }
    }
    return false;
}

std::optional<Simple> simple(std::string_view text) {
    // A text that could also be a measure is not simple, because its ending alone does not settle
    // which of the two it is.
    if (measure::may_match(text)) {
        return std::nullopt;
    }
    // No extra letters are passed, so a form with a letter outside ASCII counts as a symbol here.
    return split_simple(currencies().by_last, text, U"");
}

}  // namespace money

}  // namespace talvex_textnorm::lang::ro
