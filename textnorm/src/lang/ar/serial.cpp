#include "serial.h"

#include "../../text.h"
#include "../common.h"
#include "cardinal.h"
#include "char_util.h"
#include "decimal.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::ar::serial {

namespace {

enum Form : int32_t {
    VERSION = 0,
    CHAIN = 1,
    SQUARE = 2,
    POWER = 3,
    NEGATIVE_POWER = 4,
    CODE = 5,
    ZONE = 6,
    EPISODE = 7,
    FORMULA = 8,
    E_NOTATION = 9
};

constexpr int64_t WEIGHT = 2000000;
// A version after a product's name is cheaper than a decimal of the same digits.
constexpr int64_t PRODUCT_VERSION_WEIGHT = 500000;
// A number in e-notation is cheaper than its digits and letter read apart.
constexpr int64_t E_NOTATION_WEIGHT = 500000;
// A code reads at most this many code points, and a chain at most one dot more than any
// form takes: a scan from any start stays bounded.
constexpr size_t MAX_CODE = 64;
constexpr size_t MAX_DOTS = 5;

constexpr std::array<std::string_view, 26> LETTERS = {
    "إيه", "بي", "سي", "دي", "إي", "إف", "جي", "إتش", "آي", "جيه", "كيه", "إل", "إم",
    "إن",  "أو", "بي", "كيو", "آر", "إس", "تي", "يو",  "في", "دبليو", "إكس", "واي", "زد",
};
constexpr std::array<std::string_view, 10> DIGITS = {
    "صفر", "واحد", "اثنان", "ثلاثة", "أربعة", "خمسة", "ستة", "سبعة", "ثمانية", "تسعة",
};
constexpr std::u32string_view VARIABLES = U"αβγδθλμπσωسصعن";
constexpr std::array<std::u32string_view, 9> UNIT_WORDS = {U"m", U"cm", U"mm", U"km", U"dm", U"م", U"سم", U"مم", U"كم"};

// The end of a number in e-notation at `pos` ("1e-3", "6.02e23", "6,02E+23") as
// e_notation_end takes it, with up to three digits before its mark, up to four after it and a
// boundary after the exponent; `pos` when none stands there.
size_t e_notation_end(std::u32string_view chars, size_t pos) {
    const std::optional<common::ENotationParts> e = common::e_notation_parts(chars, pos, true);
    const bool short_mantissa = e && e->whole_end - pos <= 3 && e->fraction_end - e->whole_end <= 5;
    return short_mantissa && char_util::right_edge(chars, e->end) ? e->end : pos;
}

// The end of digits and dots from `from` (a dot only before a digit), and its dots.
size_t dotted_end(std::u32string_view chars, size_t from, size_t & dots) {
    dots = 0;
    size_t i = from;
    while (i < chars.size() && i - from < MAX_CODE) {
        if (char_util::is_digit(chars[i])) {
            ++i;
        } else if (chars[i] == '.' && char_util::digit_at(chars, i + 1) && dots < MAX_DOTS) {
            ++dots;
            ++i;
        } else {
            break;
        }
    }
    return i;
}

// Whether the word before chars[pos], after one blank, names a program or a system whose
// versions follow it ("Windows 3.11", "أندرويد 14.1"), or is the word for a version ("الإصدار 2.1").
bool after_product_name(std::u32string_view chars, size_t pos) {
    // (A sound system's channels read the same way: "صوت محيطي 5.1", "Dolby 7.1".)
    static constexpr std::array<std::u32string_view, 28> PRODUCTS = {
        U"Android",   U"Chrome",  U"Firefox",     U"iOS",    U"Java",    U"Linux",  U"macOS",
        U"Office",    U"PHP",     U"Python",      U"Ubuntu", U"Windows", U"ويندوز", U"أندرويد",
        U"بايثون",    U"الإصدار", U"إصدار",       U"النسخة", U"USB",     U"HDMI",   U"PCIe",
        U"Bluetooth", U"بلوتوث",  U"DisplayPort", U"محيطي",  U"الصوت",   U"Dolby",  U"Atmos",
    };
    if (pos < 2 || chars[pos - 1] != ' ') {
        return false;
    }
    size_t from = pos - 1;
    while (from > 0 && pos - from <= 8 && chars[from - 1] != ' ') {
        --from;
    }
    const std::u32string_view word = chars.substr(from, pos - 1 - from);
    const auto known = [&](std::u32string_view w) {
        return std::find(PRODUCTS.begin(), PRODUCTS.end(), w) != PRODUCTS.end();
    };
    // Also past a conjunction joined to the word: "والإصدار 2.1".
    return known(word) || (word.size() > 1 && word[0] == U'و' && known(word.substr(1)));
}

bool alnum(char32_t c) {
    return common::is_ascii_letter(c) || char_util::is_digit(c);
}

std::string folded(std::u32string_view chars, size_t from, size_t to) {
    std::string out;
    char_util::append_folded(out, chars, from, to);
    return out;
}

std::string collapse_blanks(std::string_view words) {
    std::string out;
    for (const char c : words) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) {
            continue;
        }
        out.push_back(c);
    }
    while (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

std::string dotted_words(std::string_view text) {
    std::string out;
    size_t from = 0;
    for (;;) {
        const size_t dot = text.find('.', from);
        if (!out.empty()) {
            out += " نقطة ";
        }
        out += spell_serial_num(text.substr(from, dot - from));
        if (dot == std::string_view::npos) {
            return out;
        }
        from = dot + 1;
    }
}

// A code's letters and numbers; a long code ("1Z999AA10123456784", a parcel's) reads every digit
// apart.
std::string code_words(std::string_view text) {
    constexpr size_t LONG_CODE = 10;
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        size_t j = i;
        if (c >= '0' && c <= '9') {
            while (j < text.size() && text[j] >= '0' && text[j] <= '9' && (j == i || text.size() < LONG_CODE)) {
                ++j;
            }
            // ("DDR5-6000": a memory's speed after its kind, ستة آلاف.)
            const bool speed = i > 0 && text[i - 1] == '-' && j == text.size() &&
                               (common::starts_with(text, "DDR") || common::starts_with(text, "LPDDR"));
            out += " " +
                   (speed ? cardinal::spell_cardinal(std::stoull(std::string(text.substr(i, j - i))))
                          : spell_serial_num(text.substr(i, j - i))) +
                   " ";
        } else if (common::is_ascii_letter(static_cast<unsigned char>(c))) {
            while (j < text.size() && common::is_ascii_letter(static_cast<unsigned char>(text[j]))) {
                ++j;
            }
            // (Capitals without a vowel are letters however many: a car's "JTDBR32E7..."; "COVID"
            // is a word.)
            const std::string_view letters = text.substr(i, j - i);
            const bool capitals =
                std::all_of(letters.begin(), letters.end(), [](char x) { return x >= 'A' && x <= 'Z'; }) &&
                letters.find_first_of("AEIOU") == std::string_view::npos;
            if (capitals) {
                for (size_t k = 0; k < letters.size(); ++k) {
                    out += " " + spell_alpha_seg(letters.substr(k, 1)) + " ";
                }
            } else {
                out += " " + spell_alpha_seg(letters) + " ";
            }
        } else {
            out += c == '/' ? " شرطة مائلة " : " ";
            j = i + 1;
        }
        i = j;
    }
    return collapse_blanks(out);
}

std::string exponent_words(std::string_view digits) {
    uint64_t v = 0;
    for (const char c : digits) {
        v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    return cardinal::spell_cardinal(v);
}

}  // namespace

std::string spell_alpha_seg(std::string_view segment) {
    if (segment.size() >= 4 || !std::all_of(segment.begin(), segment.end(), [](char c) {
            return common::is_ascii_letter(static_cast<unsigned char>(c));
        })) {
        return std::string(segment);
    }
    std::string out;
    for (const char c : segment) {
        if (!out.empty()) {
            out.push_back(' ');
        }
        out += LETTERS[static_cast<size_t>((c | 0x20) - 'a')];
    }
    return out;
}

std::string spell_serial_num(std::string_view segment) {
    if (segment.empty()) {
        return cardinal::spell_cardinal(0);
    }
    if ((segment.size() >= 2 && segment[0] == '0') || segment.size() >= 4) {
        std::string out;
        for (const char c : segment) {
            if (!out.empty()) {
                out.push_back(' ');
            }
            out += DIGITS[static_cast<size_t>(c - '0')];
        }
        return out;
    }
    uint64_t v = 0;
    for (const char c : segment) {
        v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    return cardinal::spell_cardinal(v);
}

void SerialClassifier::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (pos >= chars.size() || !char_util::left_edge(chars, pos)) {
        return;
    }
    const size_t n = chars.size();
    const char32_t first = chars[pos];
    const auto propose = [&](size_t end, int32_t id) { out.push_back({std::string(), end, WEIGHT, id}); };
    if (const std::optional<common::Formula> formula = common::chemical_formula(chars, pos)) {
        propose(formula->end, FORMULA);
    }
    size_t dots = 0;
    if ((first == 'v' || first == 'V') && char_util::digit_at(chars, pos + 1)) {
        const size_t end = dotted_end(chars, pos + 1, dots);
        if (dots >= 1 && dots <= 3 && char_util::right_edge(chars, end)) {
            return propose(end, VERSION);
        }
    }
    if (char_util::is_digit(first)) {
        const size_t end = dotted_end(chars, pos, dots);
        if (dots >= 2 && dots <= 4 && char_util::right_edge(chars, end)) {
            return propose(end, CHAIN);
        }
        if (dots == 1 && char_util::right_edge(chars, end) && after_product_name(chars, pos)) {
            out.push_back({std::string(), end, PRODUCT_VERSION_WEIGHT, CHAIN});
            return;
        }
    }
    // A time zone and its offset of one or two digits ("UTC+3", "GMT-5").
    for (const std::u32string_view zone : {std::u32string_view(U"UTC"), std::u32string_view(U"GMT")}) {
        const size_t sign = pos + zone.size();
        if (chars.substr(pos, zone.size()) == zone && sign < n &&
            (chars[sign] == '+' || char_util::is_minus(chars[sign]))) {
            size_t e = sign + 1;
            while (e < n && e - sign <= 2 && common::is_ascii_digit(chars[e])) {
                ++e;
            }
            // ("UTC+05:30": its minutes after a colon.)
            const bool minutes = char_util::char_at(chars, e) == ':' && common::digit_run_end(chars, e + 1) == e + 3 &&
                                 chars[e + 1] <= '5';
            const size_t end = minutes ? e + 3 : e;
            if (e > sign + 1 && e - sign <= 3 && char_util::right_edge(chars, end) &&
                char_util::char_at(chars, end) != ':') {
                return propose(end, ZONE);
            }
        }
    }
    size_t base = pos;
    if (common::is_ascii_letter(first)) {
        size_t j = pos;
        while (j < n && j - pos <= 3 && common::is_ascii_letter(chars[j])) {
            ++j;
        }
        if (j - pos <= 3 && j < n) {
            base = j;
        }
    } else if (VARIABLES.find(first) != std::u32string_view::npos) {
        base = pos + 1;
    }
    if (base > pos && base < n) {
        const std::u32string_view word = chars.substr(pos, base - pos);
        const bool unit = std::find(UNIT_WORDS.begin(), UNIT_WORDS.end(), word) != UNIT_WORDS.end();
        if ((chars[base] == 0xB2 || chars[base] == 0xB3) && !unit && char_util::right_edge(chars, base + 1)) {
            return propose(base + 1, SQUARE);
        }
        // ("x^2", "x^-1": the exponent as the materialized reading takes it.)
        const std::optional<common::RaisedExponent> exponent =
            chars[base] == '^' ? common::raised_exponent(chars, base) : std::nullopt;
        if (exponent && char_util::right_edge(chars, exponent->end)) {
            return propose(exponent->end, exponent->minus ? NEGATIVE_POWER : POWER);
        }
    }
    // A number raised to a power: "2³", "10⁻³", "10^6".
    if (common::is_ascii_digit(first)) {
        const size_t digits = common::digit_run_end(chars, pos);
        const std::optional<common::RaisedExponent> exponent =
            digits - pos <= 3 ? common::raised_exponent(chars, digits) : std::nullopt;
        if (exponent && char_util::right_edge(chars, exponent->end)) {
            return propose(exponent->end, exponent->minus ? NEGATIVE_POWER : POWER);
        }
    }
    // A season and an episode ("S01E05"), lighter than the code of the same span.
    if (first == 'S' || first == 's') {
        const size_t e = common::digit_run_end(chars, pos + 1);
        const char32_t mark = char_util::char_at(chars, e);
        const size_t end = mark == 'E' || mark == 'e' ? common::digit_run_end(chars, e + 1) : e;
        if (e > pos + 1 && e - pos <= 3 && end > e + 1 && end - e <= 4 && char_util::right_edge(chars, end)) {
            out.push_back({std::string(), end, WEIGHT - 1, EPISODE});
        }
    }
    if (const size_t end = e_notation_end(chars, pos); end > pos) {
        out.push_back({std::string(), end, E_NOTATION_WEIGHT, E_NOTATION});
    }
    bool letter = false;
    bool digit = false;
    size_t i = pos;
    while (i < n && i - pos <= MAX_CODE) {
        const char32_t c = chars[i];
        if (alnum(c)) {
            letter = letter || common::is_ascii_letter(c);
            digit = digit || char_util::is_digit(c);
            ++i;
        } else if ((c == '-' || c == '/') && i + 1 < n && alnum(chars[i + 1])) {
            ++i;
        } else {
            break;
        }
    }
    if (letter && digit && i - pos <= MAX_CODE && char_util::right_edge(chars, i)) {
        propose(i, CODE);
    }
}

void SerialClassifier::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const std::string text = folded(chars, start, candidate.end);
    std::string words;
    switch (candidate.id) {
    case VERSION:
        words = "في " + dotted_words(std::string_view(text).substr(1));
        break;
    case CHAIN:
        words = dotted_words(text);
        break;
    case ZONE: {
        // The offset's hours, and its minutes as a quarter, a half, three quarters or so many minutes.
        const std::string_view offset = std::string_view(text).substr(text[3] == '+' || text[3] == '-' ? 4 : 6);
        const size_t colon = offset.find(':');
        std::string_view hours = offset.substr(0, colon);
        if (colon == 2 && hours[0] == '0') {
            hours.remove_prefix(1);
        }
        words = text.substr(0, 3) + (text[3] == '+' ? " زائد " : " ناقص ") + exponent_words(hours);
        const std::string_view minutes = colon == std::string_view::npos ? "00" : offset.substr(colon + 1);
        static constexpr std::pair<std::string_view, std::string_view> PARTS[] = {
            {"15", " وربع"}, {"30", " ونصف"}, {"45", " وثلاثة أرباع"}};
        const auto part =
            std::find_if(std::begin(PARTS), std::end(PARTS), [&](const auto & p) { return p.first == minutes; });
        if (part != std::end(PARTS)) {
            words += part->second;
        } else if (minutes != "00") {
            words += " و" + exponent_words(minutes) + " دقيقة";
        }
        break;
    }
    case SQUARE: {
        const std::string_view base(text.data(), text.size() - 2);  // ² and ³ are two bytes
        words = std::string(base) + (common::ends_with(text, "²") ? " تربيع" : " تكعيب");
        break;
    }
    case POWER:
    case NEGATIVE_POWER: {
        // The base is a number ("10⁻³") or letters ("x^2"), its exponent raised or after "^".
        const bool number = common::is_ascii_digit(chars[start]);
        // (Found in the characters: a Greek base, "π^3", takes two bytes of the folded text.)
        const size_t base_end = number ? common::digit_run_end(chars, start)
                                       : start + chars.substr(start, candidate.end - start).find(U'^');
        const common::RaisedExponent exponent = *common::raised_exponent(chars, base_end);
        const std::string digits = text::encode_utf8(exponent.digits);
        const std::string base = folded(chars, start, base_end);
        words = (number ? exponent_words(base) : base) + " ";
        if (!exponent.minus && digits == "2") {
            words += "تربيع";
        } else if (!exponent.minus && digits == "3") {
            words += "تكعيب";
        } else {
            words += (exponent.minus ? "أس سالب " : "أس ") + exponent_words(digits);
        }
        break;
    }
    case FORMULA:
        // "H₂O" إتش اثنان أو, "Fe³⁺" إف إي ثلاثة موجب.
        words = *common::whole_formula_words(
            text::encode_utf8(chars.substr(start, candidate.end - start)),
            [](const std::string & count) { return cardinal::spell_cardinal(std::stoull(count)); }, spell_alpha_seg,
            "موجب", "سالب");
        break;
    case E_NOTATION: {
        // "6.02e23" ستة واثنان من مئة ضرب عشرة أس ثلاثة وعشرون, as "6.02×10²³".
        const size_t e = text.find_first_of("Ee");
        const bool minus = text[e + 1] == '-';
        words = decimal::number_text(chars, start, start + e) + " ضرب عشرة " + (minus ? "أس سالب " : "أس ") +
                exponent_words(std::string_view(text).substr(e + (minus || text[e + 1] == '+' ? 2 : 1)));
        break;
    }
    case EPISODE: {
        const size_t e = text.find_first_of("Ee");
        words = "الموسم " + cardinal::spell_cardinal(std::stoull(text.substr(1, e - 1))) + "، الحلقة " +
                cardinal::spell_cardinal(std::stoull(text.substr(e + 1)));
        break;
    }
    default: {
        // "M6x40": a metric screw's size, its thread by its length.
        const size_t by = text.find('x');
        const bool screw = text.size() > 3 && text[0] == 'M' && by != std::string::npos && by > 1 && by <= 3 &&
                           by + 1 < text.size() && text.size() - by <= 5 &&
                           std::all_of(text.begin() + 1, text.begin() + by, common::is_ascii_digit) &&
                           std::all_of(text.begin() + by + 1, text.end(), common::is_ascii_digit);
        words = screw ? "إم " + cardinal::spell_cardinal(std::stoull(text.substr(1, by - 1))) + " في " +
                            cardinal::in_genitive(cardinal::spell_cardinal(std::stoull(text.substr(by + 1))))
                      : code_words(text);
        break;
    }
    }
    candidate.text = char_util::name_field(words);
}

}  // namespace talvex_textnorm::lang::ar::serial
