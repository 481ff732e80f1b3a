/*
 * Collects the readings of a text taken as a whole: an abbreviation, a lone symbol, a tag, a
 * number beside a word or sign, simple arithmetic, e-notation, a chemical formula or a zone
 * offset. `readings` runs the matchers one after another and appends what each finds, so one text
 * can get several readings and no match ends the search. Numbers go through `feminine` or
 * `masculine`, and an empty result from them is what turns a candidate down. The abbreviation rows
 * are loaded on first use and shared by the index, the abbreviation list and the blank limit.
 */
#include "whitelist.h"

#include "../../text.h"
#include "../common.h"
#include "cardinal.h"
#include "decimal.h"
#include "measure.h"
#include "serial.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>

namespace talvex_textnorm::lang::he::whitelist {

namespace {

constexpr int64_t ABBREVIATION_WEIGHT = 1770000;
constexpr int64_t SYMBOL_WEIGHT = 1850000;
constexpr int64_t REFERENCE_WEIGHT = 1730000;
constexpr int64_t DECIMAL_PERCENT_WEIGHT = 2660000;
constexpr int64_t PERCENT_RANGE_WEIGHT = 2640000;
constexpr int64_t LETTERS_WEIGHT = 1700000;
constexpr int64_t SUM_WEIGHT = 2630000;

constexpr std::array<std::pair<std::string_view, std::string_view>, 8> SYMBOL_WORDS = {{
    {"&", "וגם"},
    // After a scale word: "5 מיליון ₪".
    {"₪", "שקלים"},
    {"©", "כל הזכויות שמורות"},
    {"§", "סעיף"},
    {"®", "סימן רשום"},
    {"™", "סימן מסחרי"},
    {"~", "בערך"},
    {"±", "פלוס מינוס"},
}};

// Matched as prefixes, and each entry that fits is tried: "מס. 5" fits both "מס." and "מס", which
// leave "5" and ". 5" to be read as a number. A sign such as "§" is also in the symbol table,
// where it must be the whole text.
constexpr std::array<std::pair<std::string_view, std::string_view>, 22> REFERENCE_WORDS = {{
    {"מס'", "מספר"},  {"מס׳", "מספר"},  {"מס.", "מספר"},  {"מס", "מספר"},    {"מספר", "מספר"}, {"No.", "מספר"},
    {"No", "מספר"},   {"no.", "מספר"},  {"#", "מספר"},    {"עמ'", "עמוד"},   {"עמ׳", "עמוד"},  {"עמ.", "עמוד"},
    {"עמוד", "עמוד"}, {"p.", "עמוד"},   {"pp.", "עמודים"}, {"סע'", "סעיף"},  {"סע׳", "סעיף"},  {"סע.", "סעיף"},
    {"סעיף", "סעיף"}, {"§", "סעיף"},    {"©", "כל הזכויות שמורות"},
    {"№", "מספר"},
}};

// One sign with its words for both genders of the number. The masculine number goes with `word`
// and `masculine_weight`, the feminine one with `feminine_word` and `feminine_weight`, so a text
// can be offered both ways at different weights.
struct Suffix {
    std::string_view sign;
    std::string_view word;
    std::string_view feminine_word;
    int64_t masculine_weight;
    int64_t feminine_weight;
};
constexpr std::string_view PERCENT = "%";
constexpr std::array<Suffix, 4> SUFFIX_WORDS = {{
    {PERCENT, "אחוזים", "אחוז", 2640000, 3190000},
    {"‰", "פרומיל", "פרומיל", 1690000, 2240000},
    {"¢", "סנט", "סנט", 1690000, 2240000},
    // An age limit counts years: "18+" is שמונה עשרה ומעלה.
    {"+", "ומעלה", "ומעלה", 2240000, 1690000},
}};

struct Operator {
    char sign;
    std::string_view word;
    int64_t weight;
};
constexpr std::array<Operator, 3> OPERATORS = {{{'+', "ועוד", 2650000}, {'=', "שווה", 2650000}, {'^', "בחזקת", 2670000}}};

const std::vector<std::vector<std::string>> & rows() {
    static const std::vector<std::vector<std::string>> ROWS = common::tab_rows("he-abbreviations.tsv");
    return ROWS;
}

const std::multimap<std::string, std::string, std::less<>> & abbrev_index() {
    // A multimap, because an abbreviation may have several rows, each a reading of its own; rows
    // with equal keys keep their table order. The transparent comparison lets a `string_view` be
    // looked up without building a string. A row with fewer than two columns throws from `at`.
    static const std::multimap<std::string, std::string, std::less<>> INDEX = [] {
        std::multimap<std::string, std::string, std::less<>> index;
        for (const std::vector<std::string> & row : rows()) {
            index.emplace(row.at(0), row.at(1));
        }
        return index;
    }();
    return INDEX;
}

std::string_view trimmed(std::string_view text) {
    return drop_last_blank(drop_first_blank(text));
}

std::optional<std::string> feminine(std::string_view text) {
    return cardinal::base_num(text, false);
}

std::optional<std::string> masculine(std::string_view text) {
    return cardinal::base_num(text, true);
}

// A hashtag or a handle (#בחירות2022, @moshe_c): the sign's word, then the words as
// written, each number read and each underscore said.
std::optional<std::string> tag_words(std::string_view text) {
    return common::tag_words(text, {"האשטאג", "שטרודל", "קו תחתון"}, feminine);
}

// Tries each sign that ends the text. For "%" it also calls itself on the text without its leading
// minus; each such call gets a shorter text, so the recursion ends.
void numbers_before_sign(Readings & out, std::string_view text) {
    for (const Suffix & s : SUFFIX_WORDS) {
        if (!common::ends_with(text, s.sign)) {
            continue;
        }
        const std::string_view num = drop_last_blank(text.substr(0, text.size() - s.sign.size()));
        if (const std::optional<std::string> m = masculine(num)) {
            // The word for "+" is no noun, so its number is used as it stands; before the other
            // signs it takes the form that stands before a noun.
            out.push_back(
                {(s.sign == "+" ? *m : measure::before_noun(*m)) + " " + std::string(s.word), s.masculine_weight});
        }
        if (const std::optional<std::string> f = feminine(num)) {
            out.push_back({*f + " " + std::string(s.feminine_word), s.feminine_weight});
        }
        // A decimal in its first reading, digit by digit: "3.75%" is שלוש נקודה שבע חמש אחוז. A
        // signed one is read below, after its minus. A lone comma before one or two last digits
        // is a decimal comma: "3,5%" as "3.5%".
        std::string dotted(num);
        // In "3,5" two characters are left from the comma on, so it becomes a point. In "3,500"
        // four are left, and the comma stays as a mark of thousands.
        const size_t comma = dotted.find_first_of(",.");
        if (comma != std::string::npos && dotted[comma] == ',' && dotted.size() - comma <= 3 &&
            dotted.size() - comma >= 2) {
            dotted[comma] = '.';
        }
        std::string_view magnitude;
        const Readings decimals = strip_minus(num, magnitude) ? Readings() : decimal::decimal_num(dotted);
        if (!decimals.empty()) {
            out.push_back({decimals.front().words + " " + std::string(s.feminine_word), DECIMAL_PERCENT_WEIGHT});
        }
        if (s.sign != PERCENT) {
            continue;
        }
        // A fall or a discount: "-20%" is מינוס עשרים אחוזים.
        std::string_view fall;
        if (strip_minus(text, fall)) {
            Readings unsigned_readings;
            numbers_before_sign(unsigned_readings, fall);
            // The readings of the unsigned text, decimals and ranges among them, keep their
            // weights and only gain the word for minus.
            for (const Reading & r : unsigned_readings) {
                out.push_back({"מינוס " + r.words, r.weight});
            }
        }
        for (size_t i = 0; i < num.size();) {
            size_t width = 0;
            if (!dash_at(num, i, width)) {
                text::next_char(num, i);
                continue;
            }
            // The left side may repeat the sign ("5%-10%").
            std::string_view left = trimmed(num.substr(0, i));
            // The closing sign is already cut from `num`, so "5%-10%" arrives as "5%-10" and only
            // the left side can still carry one. Both "5-10%" and "5%-10%" thus come down to 5 and
            // 10.
            if (common::ends_with(left, PERCENT)) {
                left.remove_suffix(PERCENT.size());
            }
            const std::optional<std::string> a = masculine(left);
            const std::optional<std::string> b = a ? masculine(trimmed(num.substr(i + width))) : std::nullopt;
            if (b) {
                out.push_back({*a + " עד " + *b + " אחוזים", PERCENT_RANGE_WEIGHT});
            }
            i += width;
        }
    }
}

void arithmetic(Readings & out, std::string_view text) {
    const size_t amp = text.find('&');
    if (amp != std::string_view::npos) {
        const std::string_view left = trimmed(text.substr(0, amp));
        const std::string_view right = trimmed(text.substr(amp + 1));
        // Each side must be one byte, which admits "R&D" and keeps out longer names as well as a
        // Hebrew letter, which takes two bytes in UTF-8.
        const std::optional<std::string> a = left.size() == 1 ? serial::letters(left) : std::nullopt;
        const std::optional<std::string> b = a && right.size() == 1 ? serial::letters(right) : std::nullopt;
        if (b) {
            out.push_back({*a + " וגם " + *b, LETTERS_WEIGHT});
        }
    }
    for (const Operator & op : OPERATORS) {
        // The text is split at the first occurrence of the sign, and all that stands on either
        // side must read as a number. An expression with two different signs is therefore left to
        // the sum below.
        const size_t at = text.find(op.sign);
        if (at == std::string_view::npos) {
            continue;
        }
        std::string_view right = trimmed(text.substr(at + 1));
        // A negative power: "10^-3" is עשר בחזקת מינוס שלוש.
        const bool minus = op.sign == '^' && common::starts_with(right, "-");
        if (minus) {
            right.remove_prefix(1);
        }
        const std::optional<std::string> a = feminine(trimmed(text.substr(0, at)));
        const std::optional<std::string> b = a ? feminine(right) : std::nullopt;
        if (b) {
            out.push_back({*a + " " + std::string(op.word) + (minus ? " מינוס " : " ") + *b, op.weight});
        }
    }
    const size_t plus = text.find('+');
    // The search for "=" starts at the plus, so an equals sign before it does not count. In "1 + 2
    // = 3" the plus is at 2 and the equals sign at 6, and the three characters between them trim
    // to "2".
    const size_t equals = plus == std::string_view::npos ? plus : text.find('=', plus);
    if (equals != std::string_view::npos) {
        const std::optional<std::string> a = feminine(trimmed(text.substr(0, plus)));
        const std::optional<std::string> b = a ? feminine(trimmed(text.substr(plus + 1, equals - plus - 1)))
                                               : std::nullopt;
        const std::optional<std::string> c = b ? feminine(trimmed(text.substr(equals + 1))) : std::nullopt;
        if (c) {
            out.push_back({*a + " ועוד " + *b + " שווה " + *c, SUM_WEIGHT});
        }
    }
}

}  // namespace

std::vector<std::string> abbreviations() {
    std::vector<std::string> out;
    for (const std::vector<std::string> & row : rows()) {
        // One entry per row, so an abbreviation with several readings appears several times.
        out.push_back(row.at(0));
    }
    return out;
}

size_t max_blanks() {
    static const size_t MOST = [] {
        // The numbers are grouped without blanks; each side of an operator, a dash or a
        // reference word may have one blank beside it.
        size_t most = 4;
        for (const std::vector<std::string> & row : rows()) {
            // Only the abbreviations can raise the limit above four. A new kind of reading that
            // takes more blanks must raise the starting value, or the promise of this function no
            // longer holds.
            most = std::max(most, static_cast<size_t>(std::count(row.at(0).begin(), row.at(0).end(), ' ')));
        }
        return most;
    }();
    return MOST;
}

Readings readings(std::string_view text) {
    Readings out;
    // The whole text must equal the abbreviation, and each of its rows gives a reading.
    const auto found = abbrev_index().equal_range(text);
    for (auto it = found.first; it != found.second; ++it) {
        out.push_back({it->second, ABBREVIATION_WEIGHT});
    }
    for (const auto & symbol : SYMBOL_WORDS) {
        if (text == symbol.first) {
            out.push_back({std::string(symbol.second), SYMBOL_WEIGHT});
        }
    }
    if (std::optional<std::string> tag = tag_words(text)) {
        out.push_back({std::move(*tag), SYMBOL_WEIGHT});
    }
    for (const auto & reference : REFERENCE_WORDS) {
        if (common::starts_with(text, reference.first)) {
            const std::string_view rest = drop_first_blank(text.substr(reference.first.size()));
            // A policy's or a file's number of seven digits or more is said digit by digit:
            // "מס׳ 12345678" מספר אחת שתיים שלוש....
            if (reference.second == "מספר" && reference.first != "מספר" && rest.size() >= 7 &&
                common::all_ascii_digits(rest)) {
                std::string digits;
                for (size_t k = 0; k < rest.size(); ++k) {
                    digits += (k > 0 ? " " : "") + *feminine(rest.substr(k, 1));
                }
                out.push_back({std::string(reference.second) + " " + digits, REFERENCE_WEIGHT});
            } else if (const std::optional<std::string> n = feminine(rest)) {
                out.push_back({std::string(reference.second) + " " + *n, REFERENCE_WEIGHT});
            }
            // A range of pages or sections: "עמ' 12–15".
            const std::vector<std::string_view> ends = split_dashes(rest);
            // Exactly two ends are wanted, so "12–15–18" gives no range.
            const std::optional<std::string> from = ends.size() == 2 ? feminine(ends[0]) : std::nullopt;
            if (const std::optional<std::string> to = from ? feminine(ends[1]) : std::nullopt) {
                out.push_back({std::string(reference.second) + " " + *from + " עד " + *to, REFERENCE_WEIGHT});
            }
        }
    }
    numbers_before_sign(out, text);
    arithmetic(out, text);
    // A raised power reads as the same power after a caret: "10⁻³" is עשר בחזקת מינוס שלוש.
    if (const std::optional<std::string> caret = common::raised_power(text::decode_utf8(text))) {
        arithmetic(out, *caret);
    }
    // A number in e-notation: "1e-3" is אחת כפול עשר בחזקת מינוס שלוש.
    if (const std::optional<common::ENotation> e = common::e_notation(text, '0')) {
        const std::string power = " כפול עשר בחזקת " + std::string(e->minus ? "מינוס " : "");
        const std::optional<std::string> exponent = feminine(e->exponent);
        // Without a fraction the whole part is read as a cardinal, and there is one reading at the
        // plain weight.
        if (exponent && e->fraction.empty()) {
            if (const std::optional<std::string> whole = feminine(e->whole)) {
                out.push_back({*whole + power + *exponent, REFERENCE_WEIGHT});
            }
        } else if (exponent) {
            // With a fraction, each decimal reading of the part before the "e" gives a reading
            // here. Adding its weight keeps the differences between them: in "1.5e-3" they are the
            // readings of "1.5".
            for (const Reading & mantissa : decimal::decimal_num(text.substr(0, text.find_first_of("eE")))) {
                out.push_back({mantissa.words + power + *exponent, REFERENCE_WEIGHT + mantissa.weight});
            }
        }
    }
    // A chemical formula or an ion, its symbols by their letters: "H₂O" is אייץ' שתיים או, "Cl⁻"
    // סי אל מינוס.
    if (std::optional<std::string> words = common::whole_formula_words(
            text, [](const std::string & count) { return feminine(count).value_or(count); },
            [](const std::string & symbol) { return serial::letters(symbol).value_or(symbol); }, "פלוס", "מינוס")) {
        // A count or symbol that cannot be put into words was kept as written by the callbacks
        // above, so it does not cost the formula its reading.
        out.push_back({std::move(*words), REFERENCE_WEIGHT});
    }
    // A time zone and its offset: "UTC+2" is יו טי סי פלוס שתיים.
    for (const std::string_view zone : {std::string_view("UTC"), std::string_view("GMT")}) {
        // At least a sign and one character must follow the zone: "UTC+2" has 3 + 2 = 5 bytes and
        // just passes, and a bare "UTC" stops here. This also makes `offset[0]` below valid.
        if (!common::starts_with(text, zone) || text.size() < zone.size() + 2) {
            continue;
        }
        const std::string_view offset = text.substr(zone.size());
        std::string_view number;
        const bool minus = strip_minus(offset, number);
        // Without a plus or a minus directly after the zone there is no reading; the sign is cut
        // off before the number is read.
        const std::optional<std::string> n = minus || offset[0] == '+' ? feminine(minus ? number : offset.substr(1))
                                                                       : std::nullopt;
        if (n) {
            out.push_back({*serial::letters(zone) + (minus ? " מינוס " : " פלוס ") + *n, REFERENCE_WEIGHT});
        }
    }
    return out;
}

}  // namespace talvex_textnorm::lang::he::whitelist
