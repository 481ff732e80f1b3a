// Amounts of money with a currency form before or after them.

#include "../../text.h"
#include "../common.h"
#include "number.h"
#include "readings.h"

#include <array>

namespace talvex_textnorm::lang::th {

namespace {

using common::ends_with;
using common::starts_with;

// One row of the currency table. Other code refers to a currency by its position among the kept
// rows, and name_of singles out position 1, so the order of the table is part of its meaning.
struct Currency {
    std::vector<std::string> prefixes;
    std::vector<std::string> suffixes;
    std::string name;
    std::string minor;
    // These two flags decide whether amount goes on to its readings with a decimal part,
    // separately for a form before the number and one after it. Without the flag only a whole
    // number is read.
    bool decimals_after_prefix;
    bool decimals_after_suffix;
};

constexpr std::string_view US_DOLLAR = "ดอลลาร์สหรัฐ";

// The parts are views into `field`, so they are copied into owned strings that outlive the line
// they were read from.
std::vector<std::string> forms(const std::string & field) {
    const std::vector<std::string_view> parts = common::split(field, '|');
    return {parts.begin(), parts.end()};
}

// The rows are built on the first call and never change afterwards, so the references and string
// pointers that the form index takes from them stay valid.
const std::vector<Currency> & currencies() {
    static const std::vector<Currency> ROWS = [] {
        std::vector<Currency> rows;
        for (const std::vector<std::string> & line : common::tab_rows("th-currencies.tsv")) {
            // A line with fewer than six columns is dropped and takes no position, which moves the
            // later rows up by one.
            if (line.size() >= 6) {
                // A "-" in the fourth column means that there is no minor unit name, and a flag is
                // set only by the exact word "yes".
                rows.push_back({forms(line[0]), forms(line[1]), line[2], line[3] == "-" ? "" : line[3],
                                line[4] == "yes", line[5] == "yes"});
            }
        }
        return rows;
    }();
    return ROWS;
}

// A currency form of row `row`, written before the amount or after it.
struct Form {
    size_t              row;
    // Points into the static rows of currencies() and owns nothing.
    const std::string * text;
    bool                prefix;
};

// Every form in table order (each row's prefixes, then its suffixes), and the positions of
// the prefixes by their first byte and of the suffixes by their last: a span is tried against
// a few forms instead of the whole table at every end of every span.
struct FormIndex {
    std::vector<Form>                        all;
    std::array<std::vector<size_t>, 256>     by_first;
    std::array<std::vector<size_t>, 256>     by_last;
};

// Builds the index once from all rows. Positions go into the byte lists in rising order, which the
// merge in each_fitting_form relies on.
const FormIndex & form_index() {
    static const FormIndex INDEX = [] {
        FormIndex index;
        const std::vector<Currency> & rows = currencies();
        for (size_t r = 0; r < rows.size(); ++r) {
            for (const bool prefix : {true, false}) {
                for (const std::string & form : prefix ? rows[r].prefixes : rows[r].suffixes) {
                    auto & by_byte = prefix ? index.by_first : index.by_last;
                    // A form with text lands in the single list of its key byte. An empty form
                    // fits any text, so it is put in all 256 lists.
                    for (size_t b = 0; b < by_byte.size(); ++b) {
                        const unsigned char key =
                            form.empty() ? 0 : static_cast<unsigned char>(prefix ? form.front() : form.back());
                        if (form.empty() || key == b) {
                            // The form itself is appended only after this loop, so the current
                            // size of `all` is the position it is about to get.
                            by_byte[b].push_back(index.all.size());
                        }
                    }
                    index.all.push_back({r, &form, prefix});
                }
            }
        }
        return index;
    }();
    return INDEX;
}

bool fits(std::string_view text, const Form & form) {
    return form.prefix ? starts_with(text, *form.text) : ends_with(text, *form.text);
}

// Calls `visit` with every form that `text` starts (prefix) or ends (suffix) with, in table
// order, until it returns true.
template <class Visit>
void each_fitting_form(std::string_view text, Visit && visit) {
    const FormIndex & index = form_index();
    // An empty text has no first or last byte to look up, so the whole table is walked; only an
    // empty form can fit here.
    if (text.empty()) {
        for (const Form & form : index.all) {
            if (fits(text, form) && visit(form)) {
                return;
            }
        }
        return;
    }
    const std::vector<size_t> & firsts = index.by_first[static_cast<unsigned char>(text.front())];
    const std::vector<size_t> & lasts = index.by_last[static_cast<unsigned char>(text.back())];
    size_t a = 0;
    size_t b = 0;
    // Merges the two rising lists so that forms come out in table order: firsts {0, 5} and lasts
    // {3} are tried as 0, 3, 5. A form is either a prefix or a suffix, so no position turns up in
    // both lists.
    while (a < firsts.size() || b < lasts.size()) {
        const bool take_first = b == lasts.size() || (a < firsts.size() && firsts[a] < lasts[b]);
        const Form & form = index.all[take_first ? firsts[a++] : lasts[b++]];
        // The shared byte only narrows the choice, so the whole form is still compared before
        // `visit` sees it.
        if (fits(text, form) && visit(form)) {
            return;
        }
    }
}

// The name spoken for row `r` after the form `form`: US dollars say so unless written "$".
std::string name_of(size_t r, const Currency & row, std::string_view form, bool prefix) {
    // The test is on the row's position, not on its name: moving the second kept row of the table
    // would give the longer name to another currency.
    if (r == 1 && !(prefix && form == "$")) {
        return std::string(US_DOLLAR);
    }
    return row.name;
}

// 1 to 18 digits, no commas, not led by zero.
bool plain_positive(std::string_view text) {
    size_t digits = 0;
    for (size_t at = 0; at < text.size();) {
        const int d = number::digit_value(text::next_char(text, at));
        // The order of the tests matters: `digits` grows only after the character has proved to be
        // a digit and not a leading zero. "100" passes, while "0", "05", "1,000" and a nineteenth
        // digit fail.
        if (d < 0 || (digits == 0 && d == 0) || ++digits > 18) {
            return false;
        }
    }
    // An empty text never enters the loop and is refused here, so a currency form with no number
    // beside it is not an amount.
    return digits != 0;
}

// The text must already be known to end with `form`, since the cut goes by length alone. One space
// before the form is dropped as well: "100 บาท" gives "100", but a second space would stay and
// spoil the number.
std::string_view before_suffix(std::string_view text, std::string_view form) {
    std::string_view amount = text.substr(0, text.size() - form.size());
    if (ends_with(amount, " ")) {
        amount.remove_suffix(1);
    }
    return amount;
}


// Reads the digits after the separator as the minor unit. With `zero_empty`, "00" gives an empty
// string, which is a success with nothing to say and differs from nullopt, so the caller can still
// join it to the major part.
std::optional<std::string> minor(std::string_view digits, const std::string & name, bool zero_empty) {
    if (zero_empty && digits == "00") {
        return std::string();
    }
    // One digit after the point is tenths: 1.5 บาท is one baht fifty satang.
    const std::u32string chars = text::decode_utf8(digits) + (digits.size() == 1 ? U"0" : U"");
    // By now a single digit has been padded, "5" to "50". Anything that is still not two
    // characters, such as an empty part or "181", is no minor unit.
    if (chars.size() != 2) {
        return std::nullopt;
    }
    // A leading zero is skipped and only the second digit is read: "05" passes "5" to digit_words.
    if (chars.size() == 2 && chars[0] == U'0') {
        const std::optional<std::string> d = number::digit_words(text::encode_utf8(chars.substr(1)));
        if (!d) {
            return std::nullopt;
        }
        return *d + name;
    }
    const std::optional<std::string> words = number::counted(text::encode_utf8(chars));
    if (!words) {
        return std::nullopt;
    }
    return *words + name;
}

// Appends each reading that the number allows for row `r`, which may be none or several; failures
// leave `out` as it was.
void amount(std::string_view text, size_t r, bool after_prefix, std::string_view form, Readings & out) {
    const Currency & row = currencies()[r];
    // Only this whole-number reading takes its name from name_of; the decimal readings below use
    // the row's own name.
    if (const std::optional<std::string> whole = number::counted(text)) {
        out.push_back({*whole + name_of(r, row, form, after_prefix), 0});
    }
    if (!(after_prefix ? row.decimals_after_prefix : row.decimals_after_suffix)) {
        return;
    }
    for (const char separator : {'.', ','}) {
        // A decimal comma is accepted for the euro alone. For the other currencies a comma is
        // never taken as the start of the minor unit.
        if (separator == ',' && row.name != "ยูโร") {
            continue;
        }
        const size_t at = text.find(separator);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::string_view major = text.substr(0, at);
        const std::string_view cents = text.substr(at + 1);
        const std::optional<std::string> major_words = number::counted(major);
        const std::optional<std::string> minor_words = minor(cents, row.minor, true);
        // Both halves must be readable. "12.50" splits into "12" and "50", and "12.00" says just
        // the major part because its minor words are empty.
        if (major_words && minor_words) {
            out.push_back({*major_words + row.name + *minor_words, 0});
        }
        // Three decimals or more are no satang: a price per unit (4.1814 บาท/kWh) reads its digits.
        if (cents.size() > 2) {
            if (const std::optional<std::string> words = decimal::positive(text)) {
                out.push_back({*words + row.name, 0});
            }
        }
        // With nothing before the point, the minor unit can stand alone: "0.50" in baht is read as
        // fifty of the minor unit, while other currencies keep the zero and their name in front.
        // Passing false makes "00" yield words here instead of an empty string.
        if (major == "0" && cents.size() <= 2) {
            if (const std::optional<std::string> only = minor(cents, row.minor, false)) {
                out.push_back({row.name == "บาท" ? *only : "ศูนย์" + row.name + *only, 0});
            }
        }
    }
}

// Every form takes millions: "฿2.5m" is two and a half million baht, never baht and metres.
struct Scaled {
    std::string_view form;
    std::string_view name;
    // When false, the row is left with only its thousands reading ("k"); the other scales below
    // check this flag.
    bool millions;
};

// No form here begins another one, so a text matches at most one row and the order of the rows
// does not matter.
const std::array<Scaled, 8> SCALED = {{
    {"US$", "ดอลลาร์", true}, {"USD", "ดอลลาร์", true}, {"$", "ดอลลาร์", true}, {"EUR", "ยูโร", true},
    {"€", "ยูโร", true}, {"THB", "บาท", true}, {"฿", "บาท", true}, {"£", "ปอนด์", true},
}};

// The scale word of the letter after an amount ("$2.5M", "$1.3B", "$1.3T"), or none.
std::string_view scale_of_letter(char letter) {
    // Lower-case "b" and "t" give no scale, and "k" is handled by the caller, which appends zeros
    // instead of a scale word.
    switch (letter) {
        case 'm':
        case 'M':
            return "ล้าน";
        case 'B':
            return "พันล้าน";
        case 'T':
            return "ล้านล้าน";
        default:
            return {};
    }
}

// A price closed with ".-" is in baht (1,290.-); before a written currency the mark is not said.
constexpr std::string_view PRICE_MARK = ".-";

// The declared count must equal the number of entries: a larger one would leave empty views at the
// end, and ends_with_marker takes the last byte of each marker.
const std::array<std::string_view, 45> MARKERS = {
    "฿",   "$",   "€",   "£",   "¥",   "円",  "₩",   "₹",   "₽", "₺",   "₪",   "₴",   "₫",        "৳",   "₦",
    "₱",   "֏",   "¢",   "THB", "USD", "EUR", "GBP", "JPY", "KRW", "INR", "RUB", "TRY", "ILS",      "UAH", "VND",
    "BDT", "NGN", "PHP", "AMD", "CHF", "CAD", "AUD", "BRL", "MXN", "Rs.", "บาท", "บ.",  PRICE_MARK, "ยูโร", "เยน",
};

}  // namespace

namespace money {

// Splits a simple price into its digits and the spoken name. The first fitting form in table order
// with a plain number wins, so "1,000 บาท" is not simple because of its comma. The returned number
// is a view into `text` and lives no longer than its buffer.
std::optional<std::pair<std::string_view, std::string>> simple_parts(std::string_view text) {
    std::optional<std::pair<std::string_view, std::string>> found;
    each_fitting_form(text, [&](const Form & form) {
        const std::string_view number = form.prefix ? text.substr(form.text->size()) : before_suffix(text, *form.text);
        if (plain_positive(number)) {
            found = std::make_pair(number, name_of(form.row, currencies()[form.row], *form.text, form.prefix));
        }
        // Returning true ends the walk, so a later form cannot replace the one found.
        return found.has_value();
    });
    if (found) {
        return found;
    }
    // The cent sign is tried only after no table form has given a simple price.
    if (ends_with(text, "¢") && plain_positive(before_suffix(text, "¢"))) {
        return std::make_pair(before_suffix(text, "¢"), std::string("เซนต์"));
    }
    return std::nullopt;
}

std::optional<std::string> render_simple(std::string_view text) {
    const auto parts = simple_parts(text);
    if (!parts) {
        return std::nullopt;
    }
    const std::optional<std::string> words = number::counted(parts->first);
    if (!words) {
        return std::nullopt;
    }
    return *words + parts->second;
}

// Collects the readings of all fitting forms, unlike simple_parts, which stops at the first. An
// empty result means that the text is not an amount this function can read.
Readings positive(std::string_view text) {
    Readings out;
    each_fitting_form(text, [&](const Form & form) {
        std::string_view number = form.prefix ? text.substr(form.text->size()) : before_suffix(text, *form.text);
        // In "1,290.- บาท" the suffix and its space are already gone, so removing the mark leaves
        // "1,290".
        if (!form.prefix && ends_with(number, PRICE_MARK)) {
            number.remove_suffix(PRICE_MARK.size());
        }
        amount(number, form.row, form.prefix, *form.text, out);
        // Returning false keeps the walk going, so one span can gain readings from several forms.
        return false;
    });
    // Here the mark itself ends the text and stands for the currency: "1,290.-" is read from
    // "1,290" and baht is added.
    if (ends_with(text, PRICE_MARK)) {
        if (const std::optional<std::string> words = number::counted(text.substr(0, text.size() - PRICE_MARK.size()))) {
            out.push_back({*words + "บาท", 0});
        }
    }
    if (ends_with(text, "¢")) {
        if (const std::optional<std::string> words = number::counted(before_suffix(text, "¢"))) {
            out.push_back({*words + "เซนต์", 0});
        }
    }
    for (const Scaled & row : SCALED) {
        // Requiring at least one byte after the form keeps the lengths computed below from
        // wrapping under zero.
        if (!starts_with(text, row.form) || text.size() <= row.form.size()) {
            continue;
        }
        // The scale word after the amount ("$5 ล้าน") is spoken before the currency.
        if (ends_with(text, "ล้าน")) {
            // The longer word is tested first, because a text ending in "ล้านล้าน" also ends in
            // "ล้าน" and would otherwise leave one scale word inside the number.
            const std::string_view scale = ends_with(text, "ล้านล้าน") ? "ล้านล้าน" : "ล้าน";
            std::string_view middle = text.substr(row.form.size(), text.size() - row.form.size() - scale.size());
            if (starts_with(middle, " ")) {
                middle.remove_prefix(1);
            }
            if (ends_with(middle, " ")) {
                middle.remove_suffix(1);
            }
            std::optional<std::string> words = number::counted(middle);
            // A number that cannot be read as a whole, such as "2.5", gets a second try as a
            // decimal.
            if (!words) {
                words = decimal::positive(middle);
            }
            if (words && row.millions) {
                out.push_back({*words + std::string(scale) + std::string(row.name), -100000});
            }
            continue;
        }
        // Billions as "bn": "$1.5bn" หนึ่งจุดห้าพันล้านดอลลาร์.
        if (ends_with(text, "bn") && row.millions) {
            const std::string_view middle = text.substr(row.form.size(), text.size() - row.form.size() - 2);
            std::optional<std::string> words = number::counted(middle);
            if (!words) {
                words = decimal::positive(middle);
            }
            if (words) {
                out.push_back({*words + "พันล้าน" + std::string(row.name), -100000});
            }
            continue;
        }
        const char last = text.back();
        const std::string_view middle = text.substr(row.form.size(), text.size() - row.form.size() - 1);
        if (last == 'k' || last == 'K') {
            const std::u32string chars = text::decode_utf8(middle);
            // Thousands are formed by appending three zeros to the text, which works only for bare
            // digits: "5k" becomes "5000", but "2.5k" would become "2.5000". Starting from false
            // for an empty middle keeps "$k" from being read as "000".
            bool digits = !chars.empty();
            for (const char32_t c : chars) {
                digits = digits && number::digit_value(c) >= 0;
            }
            const std::optional<std::string> words = digits ? number::counted(std::string(middle) + "000") : std::nullopt;
            if (words) {
                out.push_back({*words + std::string(row.name), -100000});
            }
        } else if (const std::string_view scale = scale_of_letter(last); !scale.empty() && row.millions) {
            // A whole number of millions too: "€80m" แปดสิบล้านยูโร; "$1.3T" หนึ่งจุดสามล้านล้านดอลลาร์.
            std::optional<std::string> words = number::counted(middle);
            if (!words) {
                words = decimal::positive(middle);
            }
            if (words) {
                out.push_back({*words + std::string(scale) + std::string(row.name), -100000});
            }
        }
    }
    return out;
}

// Tells whether some prefix form starts with this character. It is a first sieve only: a true
// result does not mean that a full form follows. Repeated first characters in the set do no harm.
bool begins_prefix(char32_t c) {
    static const std::u32string FIRST = [] {
        std::u32string first;
        for (const Currency & row : currencies()) {
            for (const std::string & form : row.prefixes) {
                first.push_back(common::first_char(form));
            }
        }
        return first;
    }();
    return FIRST.find(c) != std::u32string::npos;
}

bool ends_with_marker(std::string_view text) {
    // The markers by their last byte: a span is compared with the few that may end it.
    static const std::array<std::vector<std::string_view>, 256> BY_LAST = [] {
        std::array<std::vector<std::string_view>, 256> by_last;
        for (const std::string_view marker : MARKERS) {
            // Each marker is filed under its last byte, not its last character, so markers of
            // several bytes in UTF-8 can share a list.
            by_last[static_cast<unsigned char>(marker.back())].push_back(marker);
        }
        return by_last;
    }();
    if (text.empty()) {
        return false;
    }
    for (const std::string_view marker : BY_LAST[static_cast<unsigned char>(text.back())]) {
        // The byte before the last tells most markers apart before the whole one is compared.
        if (marker.size() >= 2 &&
            (marker.size() > text.size() || marker[marker.size() - 2] != text[text.size() - 2])) {
            // The length is checked first in the condition, so the index of the second last byte
            // cannot wrap. One-byte markers such as "$" skip this test and go straight to the full
            // comparison.
            continue;
        }
        if (ends_with(text, marker)) {
            return true;
        }
    }
    return false;
}

// Returns copies of the suffixes of all rows in table order. Nothing is filtered by script and
// repeats are kept.
std::vector<std::string> thai_suffixes() {
    std::vector<std::string> out;
    for (const Currency & row : currencies()) {
        out.insert(out.end(), row.suffixes.begin(), row.suffixes.end());
    }
    return out;
}

}  // namespace money

}  // namespace talvex_textnorm::lang::th
