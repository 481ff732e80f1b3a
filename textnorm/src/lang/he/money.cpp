/*
 * Turns a written sum of money into its spoken Hebrew readings, each a string of words with a
 * weight. The entry point tries every layout side by side (plain, shorthand, minus, per unit,
 * range) and collects whatever matches, so one text may yield several readings or none. A plain
 * sum is split into sign and number, then into whole units and cents, and the weights of the parts
 * add up with an offset for the layout. The same sign tables also feed lookups of sign prefixes,
 * symbols and last characters. Those lookups and the table read from a data file are built on
 * first use and kept for the life of the program.
 */
#include "money.h"

#include "../common.h"
#include "cardinal.h"
#include "decimal.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace talvex_textnorm::lang::he::money {

namespace {

// Each layout adds its offset to the weight its reading already has. "$5" weighs 0 in major() and
// leaves readings() at 1920000, "$20" in its first reading 900000 + 1920000 = 2820000, "$5k" 0 +
// 1870000.
constexpr int64_t BASE_OFFSET = 1920000;
constexpr int64_t SHORTHAND_OFFSET = 1870000;
constexpr int64_t MINUS_OFFSET = 1820000;
constexpr int64_t PER_UNIT_OFFSET = 1840000;
constexpr int64_t RANGE_OFFSET = 1860000;
// Applies to a sign from the table file that follows its number, and comes on top of the layout's
// offset: a plain sum of this kind ends at 1920000 - 100000 = 1820000.
constexpr int64_t AFTER_OTHER_WEIGHT = -100000;

// The values are row numbers of MAIN, so a new currency must take the same place in both. base()
// counts through the rows as plain numbers and hands them on as the kind.
enum Kind { SHEKEL, DOLLAR, EURO, POUND, YEN };

// The arrays are padded with empty strings to a fixed size. Every loop over them has to skip the
// empty ones, since an empty sign would match at the edge of any text.
struct Currency {
    std::array<std::string_view, 3> before;
    std::array<std::string_view, 6> after;
    std::string_view singular;
    std::string_view plural;
    std::string_view one;
    std::string_view two;
};

// The yen row leaves plural, one and two empty because major() returns for the yen before it reads
// them. Filling them in has no effect unless that branch changes too.
constexpr std::array<Currency, 5> MAIN = {{
    {{"₪", "ILS", ""}, {"₪", "ILS", "ש\"ח", "ש״ח", "שקלים", "שקל"}, "שקל", "שקלים", "שקל אחד", "שני שקלים"},
    {{"$", "USD", "US$"}, {"$", "USD", "דולר", "דולרים", "", ""}, "דולר", "דולרים", "דולר אחד", "שני דולרים"},
    {{"€", "EUR", ""}, {"€", "EUR", "אירו", "יורו", "", ""}, "אירו", "אירו", "אירו אחד", "שני אירו"},
    {{"£", "GBP", ""}, {"£", "GBP", "פאונד", "לירה שטרלינג", "", ""}, "פאונד", "פאונד", "פאונד אחד", "שני פאונד"},
    {{"¥", "JPY", ""}, {"¥", "JPY", "ין", "", "", ""}, "ין", "", "", ""},
}};
// The one word of the main currencies' after-signs that is no currency token.
constexpr std::string_view DOLLARS = "דולרים";

// The nouns of the small coin. A count of one or two is a complete phrase here, while few and many
// are put after a number word whose gender follows the masculine flag.
struct Minor {
    std::string_view one;
    std::string_view two;
    std::string_view few;   // the noun after 3 to 10
    std::string_view many;  // the noun after 11 to 99
    bool masculine;
};
constexpr Minor AGOROT = {"אגורה אחת", "שתי אגורות", "אגורות", "אגורות", false};
constexpr Minor CENTS = {"סנט אחד", "שני סנטים", "סנטים", "סנט", true};
constexpr Minor PENCE = {"פני אחד", "שני פני", "פני", "פני", true};

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> COMPOUND = {{
    {"CA$", "דולר קנדי"}, {"A$", "דולר אוסטרלי"}, {"R$", "ריאל ברזילאי"}, {"MX$", "פזו מקסיקני"}}};
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> SHORTHAND = {
    {{"$", "דולר"}, {"€", "אירו"}, {"₪", "שקלים"}}};
// Every suffix begins with its slash and holds no other, so none is the tail of another and at
// most one row matches: "/km" does not end in "/m".
constexpr std::array<std::pair<std::string_view, std::string_view>, 21> PER_UNIT = {{
    {"/h", "לשעה"},
    {"/hr", "לשעה"},
    {"/kg", "לקילוגרם"},
    {"/m", "למטר"},
    {"/km", "לקילומטר"},
    {"/day", "ליום"},
    {"/month", "לחודש"},
    {"/year", "לשנה"},
    {"/night", "ללילה"},
    {"/לילה", "ללילה"},
    {"/שעה", "לשעה"},
    {"/יום", "ליום"},
    {"/חודש", "לחודש"},
    {"/שנה", "לשנה"},
    {"/min", "לדקה"},
    {"/דקה", "לדקה"},
    {"/ק\"ג", "לקילוגרם"},
    {"/kWh", "לקילוואט שעה"},
    {"/קוט\"ש", "לקילוואט שעה"},
    {"/m²", "למטר רבוע"},
    {"/מ\"ר", "למטר רבוע"},
}};

// A currency from the table file. Its sign is accepted after a number in any case; the flag adds
// the place before the number.
struct Other {
    std::string sign;
    std::string name;
    bool before;
};

// The file is read once, on the first call. A row with fewer than two columns makes at() throw,
// which leaves the static unset, so the next call tries again. The third column counts only if it
// is exactly "before".
const std::vector<Other> & others() {
    static const std::vector<Other> OTHERS = [] {
        std::vector<Other> rows;
        for (const std::vector<std::string> & row : common::tab_rows("he-currencies.tsv")) {
            rows.push_back({row.at(0), row.at(1), row.size() > 2 && row[2] == "before"});
        }
        return rows;
    }();
    return OTHERS;
}

// The rows of `others()` by the last byte of their sign, and the "before" rows by its
// first byte (a row with an empty sign under every byte), each in table order.
struct OtherIndex {
    std::array<std::vector<size_t>, 256> by_last;
    std::array<std::vector<size_t>, 256> by_first;
};

const OtherIndex & other_index() {
    static const OtherIndex INDEX = [] {
        OtherIndex index;
        const std::vector<Other> & rows = others();
        // Rows go in by rising k, so every list is sorted. The merge in for_each_other() relies on
        // that order.
        for (size_t k = 0; k < rows.size(); ++k) {
            const std::string & sign = rows[k].sign;
            for (size_t b = 0; b < 256; ++b) {
                if (sign.empty() || static_cast<unsigned char>(sign.back()) == b) {
                    index.by_last[b].push_back(k);
                }
                if (rows[k].before && (sign.empty() || static_cast<unsigned char>(sign.front()) == b)) {
                    index.by_first[b].push_back(k);
                }
            }
        }
        return index;
    }();
    return INDEX;
}

// Calls `visit` in table order on every row of `others()` whose sign may end `text` or, for
// a "before" row, open it: a sign that ends or opens the text shares its edge byte, so the
// rows passed over match neither way.
template <typename Visit>
void for_each_other(std::string_view text, Visit visit) {
    const std::vector<Other> & rows = others();
    // An empty text has no edge byte to look up, so every row is visited.
    if (text.empty()) {
        for (const Other & o : rows) {
            visit(o);
        }
        return;
    }
    const OtherIndex & index = other_index();
    const std::vector<size_t> & last = index.by_last[static_cast<unsigned char>(text.back())];
    const std::vector<size_t> & first = index.by_first[static_cast<unsigned char>(text.front())];
    size_t a = 0;
    size_t b = 0;
    // Merges two sorted lists of row numbers and moves on in both when they hold the same row, so
    // a row is visited once. With last = {2, 5} and first = {2, 3} the visits are 2, 3, 5. Sharing
    // an edge byte does not prove a match, so the visitor still has to compare the whole sign.
    while (a < last.size() || b < first.size()) {
        const size_t k = b == first.size() || (a < last.size() && last[a] <= first[b]) ? last[a] : first[b];
        a += a < last.size() && last[a] == k;
        b += b < first.size() && first[b] == k;
        visit(rows[k]);
    }
}

std::vector<std::string> currency_tokens() {
    std::vector<std::string> tokens;
    for (const Currency & c : MAIN) {
        for (const std::string_view sign : c.after) {
            if (!sign.empty() && sign != DOLLARS) {
                tokens.emplace_back(sign);
            }
        }
    }
    for (const Other & o : others()) {
        tokens.push_back(o.sign);
    }
    return tokens;
}

std::optional<std::string> masculine(std::string_view text) {
    return cardinal::base_num(text, true);
}

std::optional<std::string> feminine(std::string_view text) {
    return cardinal::base_num(text, false);
}

void add_counted(Readings & out, const std::optional<std::string> & number, std::string_view noun, int64_t weight) {
    if (number) {
        out.push_back({*number + " " + std::string(noun), weight});
    }
}

// The numbers 3 to 10 written without a leading zero; major() gives them a single reading with the
// plural noun, so "05" does not pass.
bool is_small(std::string_view text) {
    return text == "10" || (text.size() == 1 && text[0] >= '3' && text[0] <= '9');
}

// Whether an after-sign is a word of Hebrew letters (שקל, דולרים), no sign or abbreviation.
bool spelled_out(std::string_view sign) {
    // Steps by two bytes, as a Hebrew letter is 0xD7 followed by 0x90 to 0xAA in UTF-8. The quote
    // in ש"ח and the gershayim in ש״ח (0xD7 0xB4) fall outside, and so does the blank in a name of
    // two words.
    for (size_t i = 0; i < sign.size(); i += 2) {
        const auto lead = static_cast<unsigned char>(sign[i]);
        const auto next = i + 1 < sign.size() ? static_cast<unsigned char>(sign[i + 1]) : 0;
        if (lead != 0xD7 || next < 0x90 || next > 0xAA) {
            return false;
        }
    }
    return !sign.empty();
}

// The amounts of one main currency; a currency word written after the amount is said as
// written from three on ("20 שקל" is עשרים שקל, "20 דולרים" עשרים דולרים).
Readings major(std::string_view text, size_t kind, std::string_view written = {}) {
    const Currency & c = MAIN[kind];
    Readings out;
    if (kind == YEN) {
        add_counted(out, feminine(text), c.singular, 0);
        return out;
    }
    // One and two are fixed phrases with the number word built in. They are not returned at once
    // because the pound adds a further reading below.
    if (text == "1" || text == "2") {
        out.push_back({std::string(text == "1" ? c.one : c.two), 0});
    }
    if (kind == POUND) {
        if (text != "1" && text != "2") {
            add_counted(out, masculine(text), c.singular, 0);
        }
        add_counted(out, feminine(text), c.singular, 0);
        return out;
    }
    if (is_small(text)) {
        add_counted(out, masculine(text), written.empty() ? c.plural : written, 0);
        return out;
    }
    // Only "0", "1" and "2" get this far as single characters. The last two leave with their fixed
    // phrase and "0" leaves with nothing, which is why "$0.50" is read as cents alone.
    if (text.size() == 1) {
        return out;
    }
    // From here on the gender and the noun's number are both open, so up to four readings come
    // out: masculine at 900000 and 950000, feminine at 1450000 and 1500000. The shekel puts its
    // plural first, the others their singular. A written currency word replaces the noun and drops
    // the second form, as does the euro, whose two forms are equal.
    const std::string_view first = !written.empty() ? written : kind == SHEKEL ? c.plural : c.singular;
    const std::string_view second = kind == SHEKEL ? c.singular : c.plural;
    const bool both = kind != EURO && written.empty();
    const std::optional<std::string> m = masculine(text);
    const std::optional<std::string> f = feminine(text);
    add_counted(out, m, first, 900000);
    if (both) {
        add_counted(out, m, second, 950000);
    }
    add_counted(out, f, first, 1450000);
    if (both) {
        add_counted(out, f, second, 1500000);
    }
    return out;
}

// Reads at most two digits as coins; "00" gives nothing, as no branch takes zero. The yen would
// fall to cents here, so amount() must return before calling this for it.
Readings minor(std::string_view text, size_t kind) {
    if (!common::only_ascii_digits(text) || text.size() > 2) {
        return {};
    }
    const unsigned v = static_cast<unsigned>(std::stoul(std::string(text)));
    const Minor & m = kind == SHEKEL ? AGOROT : kind == POUND ? PENCE : CENTS;
    Readings out;
    if (v == 1 || v == 2) {
        out.push_back({std::string(v == 1 ? m.one : m.two), 0});
    } else if (v >= 3 && v <= 10) {
        // The number is rebuilt from its value to lose a leading zero: "05" is asked for as "5".
        add_counted(out, cardinal::base_num(std::to_string(v), m.masculine), m.few, 0);
    } else if (v >= 11) {
        // From 11 up the noun's own gender comes first at 950000 and the opposite one is offered
        // at 1000000.
        add_counted(out, cardinal::base_num(text, m.masculine), m.many, 950000);
        add_counted(out, cardinal::base_num(text, !m.masculine), m.many, 1000000);
    }
    return out;
}

void append(Readings & out, const Readings & more) {
    out.insert(out.end(), more.begin(), more.end());
}

// Joins whole units and coins. The written currency word goes to whole sums only ("20" or
// "20.00"); a sum with coins uses the table's nouns.
Readings amount(std::string_view text, size_t kind, std::string_view written = {}) {
    Readings out = major(text, kind, written);
    const size_t dot = text.find('.');
    if (dot == std::string_view::npos) {
        return out;
    }
    const std::string_view integer = text.substr(0, dot);
    // More than two digits after the point make a rate, no cents: "1.0875 $" אחת נקודה אפס שמונה
    // שבע חמש דולר.
    if (text.size() > dot + 3 && kind != YEN) {
        for (const Reading & r : decimal::decimal_num(text)) {
            out.push_back({r.words + " " + std::string(MAIN[kind].singular), r.weight});
        }
        return out;
    }
    // One digit after the point is tenths: "$1.5" is a dollar and fifty cents.
    const std::string fraction = std::string(text.substr(dot + 1)) + (text.size() == dot + 2 ? "0" : "");
    // "5.00" is read like "5". The coins for "00" are empty, so the pairing at the end adds
    // nothing to it.
    if (fraction == "00") {
        append(out, major(integer, kind, written));
    }
    if (kind == YEN) {
        return out;
    }
    if (integer == "0") {
        append(out, minor(fraction, kind));
    }
    // Pairs every reading of the units with every reading of the coins and adds their weights.
    // "$1.50" has one reading for the dollar at 0 and coins at 950000 and 1000000, so two readings
    // come out; "$20.50" can reach 4 x 2 = 8.
    const Readings cents = minor(fraction, kind);
    for (const Reading & a : major(integer, kind)) {
        for (const Reading & b : cents) {
            out.push_back({a.words + " ו" + b.words, a.weight + b.weight});
        }
    }
    return out;
}

// Collects the readings of every sign that fits at either end, without stopping at the first
// match. No layout offset is added here, since readings() and ranges() call this with different
// ones.
Readings base(std::string_view text) {
    Readings out;
    for (size_t kind = 0; kind < MAIN.size(); ++kind) {
        for (const std::string_view sign : MAIN[kind].before) {
            if (!sign.empty() && common::starts_with(text, sign)) {
                append(out, amount(drop_first_blank(text.substr(sign.size())), kind));
            }
        }
        for (const std::string_view sign : MAIN[kind].after) {
            if (!sign.empty() && common::ends_with(text, sign)) {
                append(out, amount(drop_last_blank(text.substr(0, text.size() - sign.size())), kind,
                                   kind != POUND && spelled_out(sign) ? sign : std::string_view()));
            }
        }
    }
    // Both tests run for a row, as one marked "before" may stand on either side of the number.
    // These currencies take the feminine number and a single noun form, with no coins.
    for_each_other(text, [&](const Other & o) {
        if (common::ends_with(text, o.sign)) {
            add_counted(out, feminine(drop_last_blank(text.substr(0, text.size() - o.sign.size()))), o.name,
                        AFTER_OTHER_WEIGHT);
        }
        if (o.before && common::starts_with(text, o.sign)) {
            add_counted(out, feminine(drop_first_blank(text.substr(o.sign.size()))), o.name, 0);
        }
    });
    for (const auto & compound : COMPOUND) {
        if (common::starts_with(text, compound.first)) {
            add_counted(out, feminine(drop_first_blank(text.substr(compound.first.size()))), compound.second, 0);
        }
    }
    return out;
}

// The word of a scale's letter of millions or more after an amount ("$1.3T" טריליון); empty for
// any other letter.
std::string_view large_scale_word(char letter) {
    switch (letter) {
        case 'M':
        case 'm':
            return "מיליון";
        case 'B':
            return "מיליארד";
        case 'T':
            return "טריליון";
        default:
            return {};
    }
}

// Reads a sign, a number and one closing scale letter, such as "$5k" or "€2M". The shekel takes
// only the thousands, as the larger scales leave it out.
Readings shorthand(std::string_view text) {
    Readings out;
    for (const auto & row : SHORTHAND) {
        if (!common::starts_with(text, row.first)) {
            continue;
        }
        const std::string_view rest = drop_first_blank(text.substr(row.first.size()));
        if (rest.empty()) {
            continue;
        }
        const std::string_view number = rest.substr(0, rest.size() - 1);
        // This is a byte, not a character. If the text ends in a character of several bytes, its
        // last byte is above the ASCII range and equals none of the scale letters, so no reading
        // comes of it.
        const char scale = rest.back();
        // Whole thousands are read as the full number: "$5k" is חמשת אלפים דולר.
        const bool whole = !number.empty() && number[0] != '0' && common::only_ascii_digits(number);
        if ((scale == 'k' || scale == 'K') && whole) {
            add_counted(out, feminine(std::string(number) + "000"), row.second, 0);
        } else if (scale == 'k' || scale == 'K') {
            add_counted(out, feminine(number), "אלף " + std::string(row.second), 0);
        }
        const std::string_view large = large_scale_word(scale);
        if (row.first != "₪" && !large.empty()) {
            for (const Reading & d : decimal::decimal_num(number)) {
                out.push_back({d.words + " " + std::string(large) + " " + std::string(row.second), d.weight});
            }
            // A whole number of millions ($5M) is read as well, in the masculine of the scale's word.
            const std::string noun = std::string(large) + " " + std::string(row.second);
            // One million is said without a number word, so the noun stands alone at weight 0. The
            // decimal readings above are offered beside it.
            if (number == "1") {
                out.push_back({noun, 0});
            } else {
                add_counted(out, cardinal::counting(number, text::decode_utf8(large)), noun, 0);
            }
        }
    }
    return out;
}

void add_offset(Readings & out, const Readings & more, int64_t offset, std::string_view before,
                std::string_view after) {
    for (const Reading & r : more) {
        out.push_back({std::string(before) + r.words + std::string(after), r.weight + offset});
    }
}

// Tries every dash in the text as the middle of a range. The search starts at the second byte, so
// the left side is not empty and a leading dash is left to the minus layout.
void ranges(Readings & out, std::string_view text) {
    for (size_t i = dash_start(text, 1); i < text.size(); i = dash_start(text, i)) {
        size_t width = 0;
        // Both ways through the loop must move i forward, here past one character and at the end
        // past the dash, or the same place would be tried again.
        if (!dash_at(text, i, width)) {
            text::next_char(text, i);
            continue;
        }
        std::string_view left = text.substr(0, i);
        if (common::starts_with(text, " ")) {
            left.remove_prefix(1);
        }
        left = drop_last_blank(left);
        const std::string_view right = drop_last_blank(drop_first_blank(text.substr(i + width)));
        // Both sides carry their own sign here, as in "$5-$10": each is read as a full sum and the
        // weights add up, 0 + 0 + 1860000.
        const Readings rights = base(right);
        for (const Reading & l : base(left)) {
            for (const Reading & r : rights) {
                out.push_back({l.words + " עד " + r.words, l.weight + r.weight + RANGE_OFFSET});
            }
        }
        // Here the currency is said once, after the second number, and both numbers are masculine.
        // "$5-10" and "$5-$10" both arrive at 5 and 10, since a sign repeated on the right is cut
        // off. A side that gives no number drops the reading.
        for (const auto & row : SHORTHAND) {
            if (common::starts_with(left, row.first)) {
                const std::string_view to =
                    common::starts_with(right, row.first) ? right.substr(row.first.size()) : right;
                const std::optional<std::string> a = masculine(left.substr(row.first.size()));
                const std::optional<std::string> b = masculine(to);
                if (a && b) {
                    out.push_back({*a + " עד " + *b + " " + std::string(row.second), RANGE_OFFSET});
                }
            }
            // The sign after the second number: "45–89 €".
            if (common::ends_with(right, row.first) && right.size() > row.first.size()) {
                const std::optional<std::string> a = masculine(left);
                const std::optional<std::string> b =
                    masculine(drop_last_blank(right.substr(0, right.size() - row.first.size())));
                if (a && b) {
                    out.push_back({*a + " עד " + *b + " " + std::string(row.second), RANGE_OFFSET});
                }
            }
            // Of these rows only the shekel is also read with its sign in front of the second
            // number alone, as in "45-₪89".
            if (row.first == "₪" && right.size() > 2 && common::starts_with(right, row.first)) {
                const std::optional<std::string> a = masculine(left);
                const std::optional<std::string> b = masculine(right.substr(row.first.size()));
                if (a && b) {
                    out.push_back({*a + " עד " + *b + " " + std::string(row.second), RANGE_OFFSET});
                }
            }
        }
        i += width;
    }
}

}  // namespace

// The layouts do not exclude each other; their readings are appended in a fixed order, with no
// sorting and no removal of duplicates. An empty result means that no layout fits.
Readings readings(std::string_view text) {
    Readings out;
    add_offset(out, base(text), BASE_OFFSET, "", "");
    add_offset(out, shorthand(text), SHORTHAND_OFFSET, "", "");
    std::string_view rest;
    // What follows the minus is read as a sum of its own: "-$5" becomes "$5" at 0 + 1820000. The
    // shorthand shares this offset here instead of using its own.
    if (strip_minus(text, rest)) {
        add_offset(out, base(rest), MINUS_OFFSET, "מינוס ", "");
        add_offset(out, shorthand(rest), MINUS_OFFSET, "מינוס ", "");
    }
    for (const auto & unit : PER_UNIT) {
        if (common::ends_with(text, unit.first)) {
            const std::string_view prefix = text.substr(0, text.size() - unit.first.size());
            const std::string after = " " + std::string(unit.second);
            // The suffix is cut off and the rest read as usual, so "$5/h" is the reading of "$5"
            // with the words for the unit behind it, at 0 + 1840000.
            add_offset(out, base(prefix), PER_UNIT_OFFSET, "", after);
            add_offset(out, shorthand(prefix), PER_UNIT_OFFSET, "", after);
        }
    }
    ranges(out, text);
    return out;
}

// Beginnings of the signs, so that a caller can tell whether a piece of text may still grow into
// one.
const std::set<std::string, std::less<>> & currency_parts() {
    static const std::set<std::string, std::less<>> PARTS = [] {
        std::set<std::string, std::less<>> parts;
        for (const std::string & token : currency_tokens()) {
            common::insert_char_prefixes(parts, token);
        }
        // These signs stand only before an amount, so currency_tokens(), which takes the
        // after-signs of the main currencies, does not supply them from there.
        for (const std::string_view sign : {"US$", "CA$", "A$", "R$", "MX$"}) {
            common::insert_char_prefixes(parts, sign);
        }
        return parts;
    }();
    return PARTS;
}

// The set is drawn from the signs themselves, so a new row in the table file extends it. It holds
// more than currency signs: the quote mark inside ש"ха is no letter, digit, blank or point and so
// belongs to it.
bool is_symbol(char32_t c) {
    static const std::u32string SYMBOLS = [] {
        std::u32string symbols;
        for (const std::string & part : currency_parts()) {
            for (const char32_t k : text::decode_utf8(part)) {
                if (!common::is_alphanumeric(k) && k != ' ' && k != '.' && symbols.find(k) == std::u32string::npos) {
                    symbols.push_back(k);
                }
            }
        }
        return symbols;
    }();
    return SYMBOLS.find(c) != std::u32string::npos;
}

// The largest number of symbol characters in any one sign or beginning of a sign; "US$" counts as
// 1, for its letters are no symbols. The static here is built through is_symbol() and
// currency_parts(), so neither may call back into this function.
size_t symbols_per_sign() {
    static const size_t MOST = [] {
        size_t most = 0;
        for (const std::string & part : currency_parts()) {
            const std::u32string chars = text::decode_utf8(part);
            most = std::max(most, static_cast<size_t>(std::count_if(chars.begin(), chars.end(), is_symbol)));
        }
        return most;
    }();
    return MOST;
}

// Keyed by the last character, not the last byte, so ש"ח and ש״ח both stand under ח. The key is
// taken from the decoded copy before the token is moved into the list.
const std::map<char32_t, std::vector<std::string>> & currency_endings() {
    static const std::map<char32_t, std::vector<std::string>> ENDINGS = [] {
        std::map<char32_t, std::vector<std::string>> endings;
        for (std::string & token : currency_tokens()) {
            const std::u32string chars = text::decode_utf8(token);
            endings[chars.back()].push_back(std::move(token));
        }
        return endings;
    }();
    return ENDINGS;
}

}  // namespace talvex_textnorm::lang::he::money
