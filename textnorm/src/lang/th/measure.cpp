// Decimals, fractions and quantities with units.

#include "../../text.h"
#include "../common.h"
#include "number.h"
#include "readings.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::th {

namespace {

using common::ends_with;
using common::starts_with;

// Turns written decimals, fractions and amounts with units into Thai words, with a weight on the
// readings of amounts and measures. A measure is read from its end: the longest unit key that
// closes the text is cut off, then a scale word, and what remains is tried as a decimal, a number
// and a fraction in that order. The parsing entry point proposes several weighted readings of one
// text and leaves the choice to its caller. The unit table is loaded once on first use, and an
// index of pointers into it is kept for the life of the program, so the table must not change
// after loading.
const std::array<std::pair<char32_t, std::string_view>, 18> VULGAR = {{
    {0x00BC, "เศษหนึ่งส่วนสี่"}, {0x00BD, "เศษหนึ่งส่วนสอง"}, {0x00BE, "เศษสามส่วนสี่"},
    {0x2150, "เศษหนึ่งส่วนเจ็ด"}, {0x2151, "เศษหนึ่งส่วนเก้า"}, {0x2152, "เศษหนึ่งส่วนสิบ"},
    {0x2153, "เศษหนึ่งส่วนสาม"}, {0x2154, "เศษสองส่วนสาม"}, {0x2155, "เศษหนึ่งส่วนห้า"},
    {0x2156, "เศษสองส่วนห้า"}, {0x2157, "เศษสามส่วนห้า"}, {0x2158, "เศษสี่ส่วนห้า"},
    {0x2159, "เศษหนึ่งส่วนหก"}, {0x215A, "เศษห้าส่วนหก"}, {0x215B, "เศษหนึ่งส่วนแปด"},
    {0x215C, "เศษสามส่วนแปด"}, {0x215D, "เศษห้าส่วนแปด"}, {0x215E, "เศษเจ็ดส่วนแปด"},
}};

// One row of the unit table: the written form, compared byte for byte with the end of a text, and
// the Thai words said in its place.
struct Unit {
    std::string key;
    std::string words;
};

const std::vector<Unit> & units() {
    // Built on the first call and kept. Rows with fewer than two columns are dropped, so the rest
    // of the code can rely on both fields being present, though either may still be empty.
    static const std::vector<Unit> UNITS = [] {
        std::vector<Unit> rows;
        for (const std::vector<std::string> & line : common::tab_rows("th-units.tsv")) {
            if (line.size() >= 2) {
                rows.push_back({line[0], line[1]});
            }
        }
        return rows;
    }();
    return UNITS;
}

// Scale words said after the digits of an amount, longest first.
constexpr std::string_view SCALE_WORDS[] = {"ล้านล้าน", "พันล้าน", "หมื่น", "แสน", "ล้าน", "พัน"};

// The scale word that ends `text` after digits and at most one blank, and where it begins.
std::optional<std::pair<size_t, std::string_view>> scale_tail(std::string_view text) {
    for (const std::string_view word : SCALE_WORDS) {
        if (!ends_with(text, word)) {
            continue;
        }
        const size_t at = text.size() - word.size();
        const std::string_view digits = drop_trailing_blank(text.substr(0, at));
        // Looks at the last byte only. A Thai digit ends in a UTF-8 continuation byte, so a scale
        // word after Thai digits is not recognised here.
        if (!digits.empty() && common::is_ascii_digit(static_cast<unsigned char>(digits.back()))) {
            return std::make_pair(at, word);
        }
        // No shorter word needs trying. If one also ends the text, it is the tail of the word just
        // matched and has a letter before it, not a digit: in ล้านล้าน the last ล้าน follows
        // another ล้าน.
        return std::nullopt;
    }
    return std::nullopt;
}

// Declared ahead because scaled_amount and amount call each other.
std::optional<Reading> amount(std::string_view text, int64_t decimal_weight, int64_t number_weight);

// An amount with a scale word after its digits: 1.5 ล้าน หนึ่งจุดห้าล้าน.
std::optional<Reading> scaled_amount(std::string_view text, int64_t decimal_weight, int64_t number_weight) {
    const auto tail = scale_tail(text);
    if (!tail) {
        return std::nullopt;
    }
    // The recursion goes one level deep: the text passed on ends in an ASCII digit, so scale_tail
    // finds nothing in it the second time. The scaled reading keeps the weight of the plain number
    // before the scale word.
    std::optional<Reading> reading =
        amount(drop_trailing_blank(text.substr(0, tail->first)), decimal_weight, number_weight);
    if (reading) {
        reading->words += tail->second;
    }
    return reading;
}

// The reading of a number part and its weight: a decimal, else a number.
std::optional<Reading> amount(std::string_view text, int64_t decimal_weight, int64_t number_weight) {
    if (std::optional<Reading> scaled = scaled_amount(text, decimal_weight, number_weight)) {
        return scaled;
    }
    if (std::optional<std::string> words = decimal::decimal(text)) {
        return Reading{std::move(*words), decimal_weight};
    }
    if (std::optional<std::string> words = number::number(text)) {
        return Reading{std::move(*words), number_weight};
    }
    // A mixed number or a fraction, as a side of a range (1½-2 ชม.).
    if (std::optional<std::string> words = fraction::fraction(text)) {
        return Reading{std::move(*words), number_weight};
    }
    return std::nullopt;
}

// Has to agree with is_range_mark in mod.cpp, which decides there what counts as a range before
// the text reaches parse.
constexpr std::u32string_view RANGE_MARKS = U"-~\u2013\u2014\u301C\uFF5E";

// Signs said before an amount.
constexpr std::pair<std::string_view, std::string_view> SIGN_WORDS[] = {
    {"~", "ประมาณ"},         {"≈", "ประมาณ"},         {"±", "บวกลบ"},   {"<", "น้อยกว่า"},     {">", "มากกว่า"},
    {"≤", "น้อยกว่าหรือเท่ากับ"}, {"≥", "มากกว่าหรือเท่ากับ"}, {"≠", "ไม่เท่ากับ"}, {"√", "รากที่สองของ"}, {"=", "เท่ากับ"},
};

}  // namespace

namespace decimal {

// The two sides are read differently: the whole part as one number, the part after the first full
// stop digit by digit, so the zero in 12.05 is said. If either side has no reading, the decimal
// has none.
std::optional<std::string> positive(std::string_view text) {
    const size_t dot = text.find('.');
    if (dot == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::string> whole = number::cardinal(text.substr(0, dot));
    const std::optional<std::string> digits = number::digit_words(text.substr(dot + 1));
    if (!whole || !digits) {
        return std::nullopt;
    }
    return *whole + "จุด" + *digits;
}

std::optional<std::string> decimal(std::string_view text) {
    // strip_minus takes the sign off `text` itself, so positive() below sees only the unsigned
    // part.
    if (common::strip_minus(text)) {
        const std::optional<std::string> words = positive(text);
        if (!words) {
            return std::nullopt;
        }
        return "ลบ" + *words;
    }
    return positive(text);
}

}  // namespace decimal

namespace fraction {

std::optional<std::string> fraction(std::string_view text) {
    // The minus is removed before anything else is examined, and its word is put in front of the
    // whole result, mixed numbers included.
    const std::string prefix = common::strip_minus(text) ? "ลบ" : "";
    if (text.empty()) {
        return std::nullopt;  // (a minus alone)
    }
    const char32_t last = common::last_char(text);
    for (const auto & vulgar : VULGAR) {
        if (vulgar.first != last) {
            continue;
        }
        // The glyph is encoded again only to learn how many bytes to cut from the end, since
        // `text` is UTF-8. What is left is the optional whole part: 1½ leaves "1", and ½ leaves
        // nothing and reads as the fraction alone.
        std::string glyph;
        text::append_utf8(glyph, last);
        const std::string_view whole = drop_trailing_blank(text.substr(0, text.size() - glyph.size()));
        std::string out = prefix;
        if (!whole.empty()) {
            const std::optional<std::string> words = number::counted(whole);
            if (!words) {
                return std::nullopt;
            }
            out += *words;
        }
        return out + std::string(vulgar.second);
    }
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::string> denominator = number::counted(text.substr(slash + 1));
    std::string_view top = text.substr(0, slash);
    std::string out = prefix;
    // A blank before the slash splits off the whole part of a mixed number. In "2 1/2" the top is
    // "2 1", which gives the whole 2 and the numerator 1, read สองเศษหนึ่งส่วนสอง.
    const size_t blank = top.find(' ');
    if (blank != std::string_view::npos) {
        const std::optional<std::string> whole = number::counted(top.substr(0, blank));
        if (!whole) {
            return std::nullopt;
        }
        out += *whole;
        top = top.substr(blank + 1);
    }
    const std::optional<std::string> numerator = number::counted(top);
    if (!numerator || !denominator) {
        return std::nullopt;
    }
    return out + "เศษ" + *numerator + "ส่วน" + *denominator;
}

}  // namespace fraction

namespace measure {

namespace {

// Two readings of one measure, a blood pressure's 120/80 mmHg, said with ทับ: a slash
// between numbers at or above one is no fraction.
std::optional<std::string> reading_pair(std::string_view text) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view top = text.substr(0, slash);
    const std::string_view bottom = text.substr(slash + 1);
    // Compares the sides as digit strings: the longer one is larger, and equal lengths compare
    // byte by byte. 120/80 passes with three digits against two, 5/5 passes as equal, and 1/2 is
    // turned away and left to the fraction reading.
    if (top.size() < bottom.size() || (top.size() == bottom.size() && top < bottom)) {
        return std::nullopt;
    }
    const std::optional<std::string> a = number::cardinal(top);
    const std::optional<std::string> b = a ? number::cardinal(bottom) : std::nullopt;
    return b ? std::optional<std::string>(*a + "ทับ" + *b) : std::nullopt;
}

// The row of the longest unit key that ends `text`, or none.
const Unit * longest_unit(std::string_view text) {
    // The rows by the last byte of their key, in table order.
    static const std::array<std::vector<const Unit *>, 256> BY_LAST = [] {
        std::array<std::vector<const Unit *>, 256> by_last;
        for (const Unit & row : units()) {
            // An empty key has no last byte to index by, and back() on it would be undefined.
            if (!row.key.empty()) {
                // Stores addresses of elements in the vector that units() returns; growing or
                // reordering that vector would leave them dangling.
                by_last[static_cast<unsigned char>(row.key.back())].push_back(&row);
            }
        }
        return by_last;
    }();
    if (text.empty()) {
        return nullptr;
    }
    const Unit * best = nullptr;
    for (const Unit * row : BY_LAST[static_cast<unsigned char>(text.back())]) {
        // The byte before the last tells most keys apart before the whole key is compared.
        const std::string & key = row->key;
        // The length test must come first: it guarantees that `text` has at least two bytes before
        // its second last is read. Keys of one byte skip this check, as their bucket has already
        // matched them.
        if (key.size() >= 2 && (key.size() > text.size() || key[key.size() - 2] != text[text.size() - 2])) {
            continue;
        }
        // Two keys of equal length that both end the text are the same key, so >= lets the later
        // row of the table win over an earlier duplicate.
        if (ends_with(text, key) && (!best || key.size() >= best->key.size())) {
            best = row;
        }
    }
    return best;
}

}  // namespace

std::optional<std::string> coordinate(std::string_view text) {
    static constexpr std::string_view MARKS[] = {"องศา", "ลิปดา", "ฟิลิปดา"};
    // The order must match the list of sides N, S, E, W passed to decimal_degrees_at, because the
    // side found is used as an index here. The side from coordinate_parts indexes the same array.
    static constexpr std::string_view DIRECTIONS[] = {"เหนือ", "ใต้", "ตะวันออก", "ตะวันตก"};
    const std::optional<common::CoordinateParts> written = common::coordinate_parts(text);
    if (!written) {
        // Decimal degrees, 19.2°N: สิบเก้าจุดสององศาเหนือ.
        const std::u32string chars = text::decode_utf8(text);
        const std::optional<common::DecimalDegrees> degrees =
            common::decimal_degrees_at(chars, 0, {U"N", U"S", U"E", U"W"});
        // The match has to reach the end of the text, so trailing characters give no reading. The
        // fraction is required as well: whole degrees are not read by this branch.
        const std::optional<std::string> whole =
            degrees && degrees->end == chars.size() ? number::cardinal(degrees->whole) : std::nullopt;
        const std::optional<std::string> fraction =
            whole && !degrees->fraction.empty() ? number::digit_words(degrees->fraction) : std::nullopt;
        if (!fraction) {
            return std::nullopt;
        }
        return *whole + "จุด" + *fraction + std::string(MARKS[0]) + std::string(DIRECTIONS[degrees->side]);
    }
    // Without a side, an angle takes its minutes (12°34′56″).
    if (!written->side && !written->parts[1]) {
        return std::nullopt;
    }
    std::string words;
    for (size_t mark = 0; mark < 3; ++mark) {
        if (const std::optional<std::string_view> digits = written->parts[mark]) {
            // The round trip through an integer drops leading zeros, so minutes written 05 are
            // said ห้า. It relies on coordinate_parts returning digits only, few enough to fit an
            // int.
            words += *number::cardinal(std::to_string(std::stoi(std::string(*digits)))) + std::string(MARKS[mark]);
        }
    }
    return written->side ? words + std::string(DIRECTIONS[*written->side]) : words;
}

std::optional<std::string> superscript_power(std::string_view text) {
    // The base may group its digits with commas (1,000²).
    const std::optional<common::SuperscriptPower> p = common::superscript_power(text::decode_utf8(text), U",");
    // Each step runs only if the one before it succeeded, so `p` is not dereferenced when the text
    // has no such shape.
    const std::optional<std::string> base = p ? number::cardinal(p->base) : std::nullopt;
    const std::optional<std::string> power = base ? number::cardinal(p->exponent) : std::nullopt;
    // A negative power, 10⁻¹⁹: ยกกำลังลบสิบเก้า.
    return power ? std::optional<std::string>(*base + "ยกกำลัง" + (p->minus ? "ลบ" : "") + *power) : std::nullopt;
}

// Holds the same signs as SIGN_WORDS, and the two must stay in step: the scan in mod.cpp uses this
// test to decide whether a span opened by a sign is handed to parse at all.
bool sign_opens(char32_t c) {
    return std::u32string_view(U"~≈±<>≤≥≠√=").find(c) != std::u32string_view::npos;
}

// The first part of the result is a view into `text`, so the caller must keep that text alive. It
// is empty when the text is a bare unit, which callers use to check that a string is exactly one
// key.
std::optional<std::pair<std::string_view, std::string>> unit(std::string_view text) {
    const Unit * best = longest_unit(text);
    if (!best) {
        return std::nullopt;
    }
    return std::make_pair(drop_trailing_blank(text.substr(0, text.size() - best->key.size())), best->words);
}

// Measures up to the scale word if there is one, otherwise up to the unit. A blank before a scale
// word is counted but one before a unit is not: "1.5 ล้าน กม." gives 4 and "12 กม." gives 2.
std::optional<size_t> number_bytes(std::string_view text) {
    const Unit * best = longest_unit(text);
    if (!best) {
        return std::nullopt;
    }
    const std::string_view number = drop_trailing_blank(text.substr(0, text.size() - best->key.size()));
    return scale_start(number).value_or(number.size());
}

std::optional<size_t> scale_start(std::string_view number) {
    if (const auto tail = scale_tail(number)) {
        return tail->first;
    }
    return std::nullopt;
}

std::optional<Reading> single(std::string_view text) {
    const auto found = unit(text);
    if (!found) {
        return std::nullopt;
    }
    // parse builds on these two weights when it adds its offsets, so changing them shifts its sign
    // and range readings too.
    std::optional<Reading> reading = amount(found->first, 1000000, 1100000);
    if (reading) {
        reading->words += found->second;
    }
    return reading;
}

Readings parse(std::string_view text) {
    Readings out;
    if (const auto found = unit(text)) {
        if (const std::optional<Reading> n = amount(found->first, 2060000, 2160000)) {
            out.push_back({n->words + found->second, n->weight});
        }
        // At most one of the two is added at this weight, with the pair tried first: 120/80 is a
        // pair, while 1/2 falls through to the fraction.
        if (const std::optional<std::string> p = reading_pair(found->first)) {
            out.push_back({*p + found->second, 1050000});
        } else if (const std::optional<std::string> f = fraction::fraction(found->first)) {
            out.push_back({*f + found->second, 1050000});
        }
    }
    if (text.empty()) {
        return out;
    }
    std::string_view rest = text;
    std::string_view sign_word;
    for (const auto & [sign, words] : SIGN_WORDS) {
        if (starts_with(rest, sign) && rest.size() > sign.size()) {
            sign_word = words;
            rest.remove_prefix(sign.size());
            break;
        }
    }
    if (!sign_word.empty()) {
        rest = drop_leading_blank(rest);
        std::optional<Reading> r = single(rest);
        if (r) {
            // Brings a measure with a unit to 2040000 for a decimal and 2140000 for a number, the
            // same weights the branch below gives an amount without one.
            r->weight += 1040000;
        } else {
            r = amount(rest, 2040000, 2140000);
        }
        if (r) {
            out.push_back({std::string(sign_word) + r->words, r->weight});
        }
    }
    for (size_t next = 0; next < text.size();) {
        const size_t at = next;
        const char32_t c = text::next_char(text, next);
        // A mark at the very start is a sign, not a range, so it is passed over.
        if (at != 0 && RANGE_MARKS.find(c) != std::u32string_view::npos) {
            const std::string_view left = drop_trailing_blank(text.substr(0, at));
            const std::string_view right = drop_leading_blank(text.substr(next));
            // The unit is written once, after the second amount, and said once at the end. Two
            // whole numbers, as in "10-20 กม.", weigh 1100000 + 1100000 - 1500000 = 700000; two
            // decimals weigh 500000.
            if (const auto found = unit(right)) {
                const std::optional<Reading> l = amount(left, 1000000, 1100000);
                const std::optional<Reading> r = amount(found->first, 1000000, 1100000);
                if (l && r) {
                    out.push_back({l->words + "ถึง" + r->words + found->second, l->weight + r->weight - 1500000});
                }
            }
            // Here both sides carry their own unit and both are said. Two whole numbers weigh
            // 1100000 + 1100000 + 1030000 = 3230000, far above the form with a shared unit.
            const std::optional<Reading> l = single(left);
            const std::optional<Reading> r = single(right);
            if (l && r) {
                out.push_back({l->words + "ถึง" + r->words, l->weight + r->weight + 1030000});
            }
            // No amount holds a range mark after its first character: later marks give nothing.
            break;
        }
    }
    return out;
}

// Keys come in table order and are not filtered, so duplicates and empty keys pass through;
// callers that look at a key's first character must check for an empty one.
std::vector<std::string> keys() {
    std::vector<std::string> out;
    for (const Unit & row : units()) {
        out.push_back(row.key);
    }
    return out;
}

}  // namespace measure

}  // namespace talvex_textnorm::lang::th
