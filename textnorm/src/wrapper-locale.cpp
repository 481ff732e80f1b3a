// Locale pre-rules of the languages with symbol words: Arabic-Indic digit folding, the
// symbol pass (minus signs, number signs, spoken arithmetic), the ordinal-period pass and
// the spacing of sentence marks after numbers.

#include "wrapper-rules.h"

#include "lang/common.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::wrapper {

namespace {

struct SymbolRow {
    std::string_view code;
    SymbolWords      words;
};

const std::array<SymbolRow, 34> SYMBOL_ROWS = {{
    {"ar", {"ناقص", "زائد", "يساوي", "ضرب", "على", "أس", "رقم", "مضروب"}},
    {"bg", {"минус", "плюс", "е равно на", "по", "делено на", "на степен", "номер", "факториел"}},
    {"bn", {"বিয়োগ", "যোগ", "সমান", "গুণ", "ভাগ", "এর ঘাত", "নম্বর", "ফ্যাক্টোরিয়াল"}},
    {"cs", {"mínus", "plus", "rovná se", "krát", "děleno", "na", "číslo", "faktoriál"}},
    {"da", {"minus", "plus", "er lig med", "gange", "divideret med", "i", "nummer", "fakultet"}},
    {"el", {"μείον", "συν", "ίσον", "επί", "διά", "στη δύναμη", "αριθμός", "παραγοντικό"}},
    {"fi", {"miinus", "plus", "on yhtä kuin", "kertaa", "jaettuna", "potenssiin", "numero", "kertoma"}},
    {"gu", {"બાદ", "વત્તા", "બરાબર", "ગુણ્યા", "ભાગ્યા", "ની ઘાત", "નંબર", "ફેક્ટોરિયલ"}},
    {"he", {"מינוס", "פלוס", "שווה", "כפול", "חלקי", "בחזקת", "מספר", "עצרת"}},
    {"hi", {"घटा", "धन", "बराबर", "गुणा", "भाग", "की घात", "नंबर", "फैक्टोरियल"}},
    {"hu", {"mínusz", "plusz", "egyenlő", "szorozva", "osztva", "hatványon", "szám", "faktoriális"}},
    {"id", {"kurang", "tambah", "sama dengan", "kali", "bagi", "pangkat", "nomor", "faktorial"}},
    {"ka", {"მინუს", "პლუს", "უდრის", "გამრავლებული", "გაყოფილი", "ხარისხში", "ნომერი", "ფაქტორიალი"}},
    {"kn", {"ಕಳೆ", "ಕೂಡು", "ಸಮ", "ಗುಣಿಸು", "ಭಾಗಿಸು", "ಘಾತ", "ಸಂಖ್ಯೆ", "ಫ್ಯಾಕ್ಟೋರಿಯಲ್"}},
    {"ml", {"കുറയ്ക്കുക", "കൂട്ടുക", "സമം", "ഗുണം", "ഹരിക്കുക", "ഘാതം", "നമ്പർ", "ഫാക്ടോറിയൽ"}},
    {"mr", {"वजा", "अधिक", "बरोबर", "गुणिले", "भागिले", "चा घात", "क्रमांक", "फॅक्टोरियल"}},
    {"ms", {"tolak", "tambah", "sama dengan", "darab", "bahagi", "kuasa", "nombor", "faktorial"}},
    {"nb", {"minus", "pluss", "er lik", "ganger", "delt på", "opphøyd i", "nummer", "fakultet"}},
    {"nl", {"min", "plus", "is gelijk aan", "maal", "gedeeld door", "tot de macht", "nummer", "faculteit"}},
    {"or", {"ବିଯୋଗ", "ଯୋଗ", "ସମାନ", "ଗୁଣନ", "ଭାଗ", "ଘାତ", "ସଂଖ୍ୟା", "ଫ୍ୟାକ୍ଟୋରିଆଲ୍"}},
    {"pa", {"ਘਟਾਓ", "ਜੋੜ", "ਬਰਾਬਰ", "ਗੁਣਾ", "ਭਾਗ", "ਦੀ ਘਾਤ", "ਨੰਬਰ", "ਫੈਕਟੋਰੀਅਲ"}},
    {"pl", {"minus", "plus", "równa się", "razy", "podzielone przez", "do potęgi", "numer", "silnia"}},
    {"ro", {"minus", "plus", "egal cu", "ori", "împărțit la", "la puterea", "numărul", "factorial"}},
    {"ru", {"минус", "плюс", "равно", "умножить на", "разделить на", "в степени", "номер", "факториал"}},
    {"sk", {"mínus", "plus", "rovná sa", "krát", "delené", "na", "číslo", "faktoriál"}},
    {"sv", {"minus", "plus", "är lika med", "gånger", "delat med", "upphöjt till", "nummer", "fakultet"}},
    {"ta", {"கழித்தல்", "கூட்டல்", "சமம்", "பெருக்கல்", "வகுத்தல்", "அடுக்கு", "எண்", "ஃபேக்டோரியல்"}},
    {"te", {"తీసివేత", "కూడిక", "సమానం", "గుణకారం", "భాగహారం", "ఘాతం", "సంఖ్య", "ఫ్యాక్టోరియల్"}},
    {"th", {"ลบ", "บวก", "เท่ากับ", "คูณ", "หาร", "ยกกำลัง", "หมายเลข", "แฟกทอเรียล"}},
    {"tl", {"bawas", "dagdag", "ay katumbas ng", "beses", "hinati sa", "na may eksponenteng", "bilang", "factorial"}},
    {"tr", {"eksi", "artı", "eşittir", "çarpı", "bölü", "üzeri", "numara", "faktöriyel"}},
    {"uk", {"мінус", "плюс", "дорівнює", "помножити на", "поділити на", "у степені", "номер", "факторіал"}},
    {"ur", {"منفی", "جمع", "برابر", "ضرب", "تقسیم", "کی طاقت", "نمبر", "فیکٹوریل"}},
    {"vi", {"trừ", "cộng", "bằng", "nhân", "chia", "mũ", "số", "giai thừa"}},
}};

constexpr std::u32string_view SENTENCE_MARKS = U".!?,;:\u0964\u06D4\u060C\u061B\u061F\u0589\u0965";
constexpr std::u32string_view CLOSING_MARKS = U"\"')]\u00BB\u201D\u2019";
// The ordinal pass leaves U+2019 out.
constexpr std::u32string_view ORDINAL_CLOSING_MARKS = U"\"')]\u00BB\u201D";
constexpr std::u32string_view SYMBOL_GATE = U"!#*+-=^\u00B7\u00D7\u00F7\u2212";
constexpr std::u32string_view TRIGGERS = U"#*+=^\u00D7\u00F7\u2212\uE013";
constexpr std::u32string_view MINUS_SIGNED = U"$£€¥₹₨₦৳֏₽₩₫₱฿₺₪₴₵¢¼½¾";
// The signs and codes of amounts written after their numbers.
constexpr std::u32string_view AMOUNT_SIGNS[] = {U"%",   U"€",   U"$",   U"£",   U"kr.", U"kr",   U"zł",  U"Kč",  U"Ft",
                                                U"₺",   U"₪",   U"₾", U"лв.", U"лв",  U"руб.", U"руб", U"₽", U"₴",
                                                U"грн", U"EUR", U"USD", U"GBP", U"CHF", U"JPY",  U"CNY", U"RUB", U"UAH",
                                                U"BGN", U"PLN", U"CZK", U"HUF", U"TRY", U"RON",  U"TL"};
constexpr char32_t ORDINAL_MARK = 0xE013;
constexpr char32_t MINUS_SIGN = 0x2212;

// A mark after a digit, followed by closing marks and then white space or the end.
bool mark_ends_number(const std::u32string & c, size_t i) {
    if (i == 0 || !text::among(SENTENCE_MARKS, c[i]) || !text::is_digit(c[i - 1])) {
        return false;
    }
    size_t k = i + 1;
    while (k < c.size() && text::among(CLOSING_MARKS, c[k])) {
        ++k;
    }
    return k == c.size() || text::is_py_space(c[k]);
}

// The codes whose grammars leave an "x" between numbers as written.
bool reads_times_x(std::string_view code) {
    return code_in(code, {"nl", "sv", "da", "nb", "fi", "pl", "cs", "sk", "uk", "bg", "ro", "el", "ar", "ka", "vi",
                          "id", "ms", "tl"});
}

// Whether c[i] is an "x" between two numbers as a times sign: "2x3", "2 x 3".
bool times_x_at(const std::u32string & c, size_t i) {
    if (c[i] != 'x' || i == 0 || i + 1 >= c.size()) {
        return false;
    }
    if (text::is_digit(c[i - 1])) {
        // A lone zero before the x opens a hex literal: 0x80070005.
        const bool hex =
            c[i - 1] == '0' && (i == 1 || !(text::is_digit(c[i - 2]) || c[i - 2] == '.' || c[i - 2] == ','));
        return !hex && text::is_digit(c[i + 1]);
    }
    return i >= 2 && c[i - 1] == ' ' && text::is_digit(c[i - 2]) && c[i + 1] == ' ' && i + 2 < c.size() &&
           text::is_digit(c[i + 2]);
}

bool has_times_x(const std::u32string & c) {
    for (size_t i = 0; i < c.size(); ++i) {
        if (times_x_at(c, i)) {
            return true;
        }
    }
    return false;
}

// Step 1, ar and ur only.
Rewrite fold_arabic_digits(std::string_view text) {
    const std::u32string c = text::decode_utf8(text);
    auto folded = [](char32_t x) {
        return (x >= 0x660 && x <= 0x669) || (x >= 0x6F0 && x <= 0x6F9) || x == 0x66B || x == 0x66C;
    };
    if (std::none_of(c.begin(), c.end(), folded)) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(text.size());
    for (char32_t x : c) {
        if (x >= 0x660 && x <= 0x669) {
            out.push_back(static_cast<char>('0' + (x - 0x660)));
        } else if (x >= 0x6F0 && x <= 0x6F9) {
            out.push_back(static_cast<char>('0' + (x - 0x6F0)));
        } else if (x == 0x66B) {
            out.push_back('.');
        } else if (x != 0x66C) {
            text::append_utf8(out, x);
        }
    }
    return out;
}

bool starts_with(const std::u32string & c, size_t at, char32_t x) {
    return at < c.size() && c[at] == x;
}

// Whether a U+2212 at i signs the amount that follows it.
bool minus_signs_amount(const std::u32string & c, size_t i) {
    if (i > 0 && (is_word_char(c[i - 1]) || c[i - 1] == '.' || c[i - 1] == ',')) {
        return false;
    }
    const size_t r = i + 1;
    if (r >= c.size()) {
        return false;
    }
    const char32_t first = c[r];
    if (text::is_digit(first) || text::among(MINUS_SIGNED, first) || (first >= 0x2150 && first <= 0x215E)) {
        return true;
    }
    size_t k = r;
    while (k < c.size() && c[k] >= 'A' && c[k] <= 'Z') {
        ++k;
    }
    if (k > r && k - r <= 3 && starts_with(c, k, '$')) {
        return true;
    }
    if (starts_with(c, r, 'R') && starts_with(c, r + 1, 's')) {
        k = r + 2;
        if (starts_with(c, k, '.')) {
            ++k;
        }
        if (k >= c.size()) {
            return false;
        }
        while (k < c.size() && text::is_py_space(c[k])) {
            ++k;
        }
        return k < c.size() && text::is_digit(c[k]);
    }
    return false;
}

// The index after the currency or percent sign of an amount that ends at k ("100 €", "20%",
// "100 Kč", "50 руб."), or k when none follows.
size_t amount_sign_end(const std::u32string & c, size_t k) {
    const size_t at = k < c.size() && text::among(U" \u00A0\u202F", c[k]) ? k + 1 : k;
    for (std::u32string_view sign : AMOUNT_SIGNS) {
        const size_t end = at + sign.size();
        if (c.compare(at, sign.size(), sign) == 0 && (end == c.size() || !is_word_char(c[end]))) {
            return end;
        }
    }
    return k;
}

struct Pair {
    size_t op;
    size_t start;
    size_t end;
    char32_t sign;  // as written
};

// The operator index of a code point, or 6 for none.
size_t operator_of(char32_t c) {
    switch (c) {
        case '-':
        case MINUS_SIGN: return 0;
        case '+': return 1;
        case '=': return 2;
        case '*':
        case 'x':
        case 0xD7:
            return 3;
        case 0xF7: return 4;
        case '^': return 5;
        default: return 6;
    }
}

std::string_view word_of(const SymbolWords & w, size_t op) {
    const std::string_view words[] = {w.minus, w.plus, w.equals, w.times, w.divided, w.power};
    return words[op];
}

// Whether an expression of `pairs` from i stays as written.
bool expression_kept(const std::u32string & c, size_t i, const std::vector<Pair> & pairs, std::string_view code) {
    if (code_in(code, {"hi", "bn", "te", "mr", "ur"}) && pairs.size() == 1 && pairs[0].op == 5) {
        return std::find(c.begin() + i, c.begin() + pairs[0].end, U' ') == c.begin() + pairs[0].end;
    }
    if (code == "sv" && pairs.size() == 2 && pairs[0].op != 2 && pairs[0].op != 5 && pairs[1].op == 2) {
        return true;
    }
    return code == "sv" && pairs.size() == 1 && pairs[0].op == 2 && i > 0 && text::among(U"*+-\u00D7\u00F7\u2212", c[i - 1]);
}

// The end of a fraction's denominator where a slash and digits follow the number that ends at k
// and a blank or a mark follows them ("3/4 + 1/2 = 5/4."; "1/2+3" stays as written), or k.
size_t fraction_end(const std::u32string & c, size_t k) {
    const size_t end =
        k + 1 < c.size() && c[k] == '/' && text::is_digit(c[k + 1]) ? number_end(c.data(), c.size(), k + 1) : k;
    return end > k && (end == c.size() || text::among(U" .,;:!?)", c[end])) ? end : k;
}

// Tries an expression at the digit i (or the minus sign before it); writes it and returns
// the index after it, or 0 when nothing is rewritten. `chain_end` is where the operator
// chain stopped: an expression tried at a later operand of the same chain is never
// rewritten either.
size_t expression(const std::u32string & c, size_t i, std::string_view code, const SymbolWords & words,
                  std::string & out, size_t & chain_end) {
    const size_t n = c.size();
    // (Swedish reads a fraction alone as a date, "6/4" sjätte april; it reads its sums itself.)
    const auto operand = [&](size_t number) { return operand_end(c, code == "sv" ? number : fraction_end(c, number)); };
    const size_t e0 = operand(number_end(c.data(), n, c[i] == '-' ? i + 1 : i));
    std::vector<Pair> pairs;
    size_t pos = e0;
    while (pos < n) {
        size_t at = pos;
        bool spaced = false;
        if (c[pos] == ' ' && pos + 2 < n && c[pos + 2] == ' ') {
            at = pos + 1;
            spaced = true;
        }
        const size_t op = c[at] == 'x' && !reads_times_x(code) ? 6 : operator_of(c[at]);
        if (op == 6 || (op == 0 && !spaced)) {
            break;
        }
        const size_t start = at + (spaced ? 2 : 1);
        // "₹100 + ₹19 = ₹119", "12 × €250", tr "%20 + %5": an amount after a spaced sign.
        const bool amount = spaced && start + 1 < n && (text::among(MINUS_SIGNED, c[start]) || c[start] == '%') &&
                            text::is_digit(c[start + 1]);
        // "3 = -2": a number below zero.
        const bool negative = spaced && start + 1 < n && c[start] == '-' && text::is_digit(c[start + 1]);
        if (start >= n || !(text::is_digit(c[start]) || amount || negative)) {
            break;
        }
        const size_t number = number_end(c.data(), n, amount || negative ? start + 1 : start);
        pairs.push_back({op, start, operand(number), c[at]});
        pos = pairs.back().end;
    }
    chain_end = pos;
    while (!pairs.empty() && pairs.back().end < n &&
           (is_word_char(c[pairs.back().end]) || c[pairs.back().end] == '/' || c[pairs.back().end] == ':')) {
        pairs.pop_back();
    }
    // A fraction is an operand only of a sum: "12/3 = 4" and "3/4 = 0,75" are the grammar's.
    const auto fraction = [&](size_t from, size_t to) {
        return std::find(c.begin() + from, c.begin() + to, U'/') != c.begin() + to;
    };
    const bool fractions = fraction(i, e0) || std::any_of(pairs.begin(), pairs.end(),
                                                          [&](const Pair & p) { return fraction(p.start, p.end); });
    const bool sum = std::any_of(pairs.begin(), pairs.end(), [](const Pair & p) { return p.op <= 1; });
    if ((fractions && !sum) || std::all_of(pairs.begin(), pairs.end(), [](const Pair & p) { return p.op == 0; })) {
        return 0;
    }
    const size_t end = pairs.back().end;
    const std::string_view factorial = words.factorial;
    // "30 × 20 × 10 cm": a size, which these grammars read by its x ("30 x 20 x 10 cm"), no product.
    static constexpr std::u32string_view LENGTHS[] = {U"mm", U"cm", U"m", U"km", U"in", U"ft"};
    // "12 × 10 फीट": feet or metres in the script's words.
    static constexpr std::u32string_view SCRIPT_LENGTHS[] = {U"फीट", U"फ़ीट",  U"फुट", U"फूट",   U"मीटर", U"ফুট",  U"মিটার",
                                                             U"ફૂટ",  U"મીટર", U"ਫੁੱਟ", U"ਮੀਟਰ", U"فٹ",   U"میٹر"};
    size_t unit_end = end + 1 < n && c[end] == ' ' ? end + 1 : end;
    while (unit_end > end && unit_end < n && is_word_char(c[unit_end]) && !text::is_digit(c[unit_end])) {
        ++unit_end;
    }
    const std::u32string_view unit =
        unit_end > end + 1 ? std::u32string_view(c.data() + end + 1, unit_end - end - 1) : std::u32string_view();
    const bool sides = std::all_of(pairs.begin(), pairs.end(), [](const Pair & p) { return p.sign == U'\u00D7'; });
    const size_t unit_at = end + 1 < n && c[end] == ' ' ? end + 1 : n;
    const bool script_length = std::any_of(std::begin(SCRIPT_LENGTHS), std::end(SCRIPT_LENGTHS), [&](auto length) {
        return c.compare(unit_at, length.size(), length) == 0 &&
               (unit_at + length.size() == n || !is_word_char(c[unit_at + length.size()]));
    });
    // The Telugu, Kannada, Malayalam, Tamil and Odia words of lengths begin so ("30 × 40 సెం.మీ.").
    static constexpr std::u32string_view LENGTH_STEMS[] = {U"సెం", U"మీ",   U"మి.మీ", U"అడుగ", U"ಸೆಂ",  U"ಮೀ", U"ಅಡಿ", U"സെ",
                                                           U"മീ", U"അടി", U"செ",  U"மீ",    U"அடி", U"ସେ", U"ମି",  U"ଫୁଟ"};
    const bool native_length =
        unit_at < n && std::any_of(std::begin(LENGTH_STEMS), std::end(LENGTH_STEMS),
                                   [&](std::u32string_view stem) { return c.compare(unit_at, stem.size(), stem) == 0; });
    const bool size =
        sides && ((!unit.empty() && (pairs.size() >= 2 ||
                                     std::find(std::begin(LENGTHS), std::end(LENGTHS), unit) != std::end(LENGTHS))) ||
                  script_length || native_length);
    // "1920 × 1080": a screen's size, two whole numbers of three or four digits.
    const auto screen_side = [&](size_t from, size_t to) {
        return to - from >= 3 && to - from <= 4 && c[from] != '0' &&
               std::all_of(c.begin() + from, c.begin() + to, text::is_digit);
    };
    const bool screen = pairs.size() == 1 && pairs[0].sign == U'\u00D7' && screen_side(i, e0) &&
                        screen_side(pairs[0].start, pairs[0].end);
    // (The Dravidian and Odia grammars read the times sign of a screen with their word for "by".)
    if (screen && code_in(code, {"te", "kn", "ml", "ta", "or"})) {
        for (size_t k = i; k < end; ++k) {
            text::append_utf8(out, c[k]);
        }
        return end;
    }
    if ((size || screen) && code_in(code, {"hi", "bn", "pa", "gu", "mr", "ur", "te", "kn", "ml", "ta", "or"})) {
        for (size_t k = i; k < end; ++k) {
            text::append_utf8(out, c[k] == U'\u00D7' ? U'x' : c[k]);
        }
        return end;
    }
    if (expression_kept(c, i, pairs, code)) {
        append_factorials(out, c, i, end, factorial);
        return end;
    }
    append_factorials(out, c, i, e0, factorial);
    for (const Pair & p : pairs) {
        out.push_back(' ');
        const bool digits_only = std::all_of(c.begin() + p.start, c.begin() + p.end, text::is_digit);
        if (code == "hu" && p.op == 5 && digits_only) {
            const size_t len = p.end - p.start;
            const bool az = c[p.start] == '5' || (c[p.start] == '1' && (len == 1 || len == 4));
            out += az ? "az " : "a ";
            append_factorials(out, c, p.start, p.end, factorial);
            out += ". hatványon";
        } else if (code == "da" && p.op == 5 && digits_only &&
                   ((p.end == p.start + 1 && c[p.start] != '0') || c.compare(p.start, p.end - p.start, U"10") == 0)) {
            out.back() = '^';  // the grammar reads a power up to ten as its ordinal: 10^6 is ti i sjette
            append_factorials(out, c, p.start, p.end, factorial);
        } else if (code == "uk" && p.sign == 'x') {
            out += "на ";  // "2 x 3 м": dimensions, as they are said
            append_factorials(out, c, p.start, p.end, factorial);
        } else {
            out += word_of(words, p.op);
            out.push_back(' ');
            append_factorials(out, c, p.start, p.end, factorial);
        }
    }
    return end;
}

// Whether the sign at i, between blanks, follows a term of letters: a letter alone ("λ"), a
// change of one ("Δt"), a number times a letter ("2x"), a bracket's end, a power ("b²") or,
// before `=`, a degree or a factorial ("sin 30° = 0,5", "5! = 120").
bool letter_term_before_sign(const std::u32string & c, size_t i) {
    if (i < 2 || c[i - 1] != ' ' || i + 1 >= c.size() || c[i + 1] != ' ') {
        return false;
    }
    const char32_t last = c[i - 2];
    if (last == ')' || text::among(U"\u00B2\u00B3\u00B9\u2070\u2074\u2075\u2076\u2077\u2078\u2079", last) ||
        (c[i] == '=' && text::among(U"\u00B0!", last))) {
        return true;
    }
    // A power written with a caret ("x^2", "(x+1)^2").
    size_t power = i - 2;
    while (power > 1 && text::is_digit(c[power])) {
        --power;
    }
    if (power < i - 2 && c[power] == '^' && (c[power - 1] == ')' || lang::common::is_formula_letter(c[power - 1]))) {
        return true;
    }
    size_t start = i - 1;
    while (start > 0 && is_word_char(c[start - 1])) {
        --start;
    }
    size_t digits = start;
    while (digits < i - 2 && text::is_digit(c[digits])) {
        ++digits;
    }
    const bool change = start + 3 == i && c[start] == U'\u0394';
    return lang::common::is_formula_letter(last) && (start == i - 2 || digits == i - 2 || change);
}

// Whether the equals sign at i, between blanks, follows a number and its unit or currency and
// comes before a number ("1 km = 1000 m", "1 USD = 83 INR").
bool unit_before_equals(const std::u32string & c, size_t i) {
    if (c[i] != '=' || i < 4 || c[i - 1] != ' ' || i + 2 >= c.size() || c[i + 1] != ' ' || !text::is_digit(c[i + 2])) {
        return false;
    }
    size_t start = i - 1;
    while (start > 0 && is_word_char(c[start - 1])) {
        --start;
    }
    return start + 1 < i && start >= 2 && !text::is_digit(c[start]) && c[start - 1] == ' ' &&
           text::is_digit(c[start - 2]);
}

// The small letter of a Latin, Greek or Cyrillic capital, or c itself.
char32_t small_letter(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0x391 && c <= 0x3A9) || (c >= 0x410 && c <= 0x42F)) {
        return c + 0x20;
    }
    return c >= 0x400 && c <= 0x40F ? c + 0x50 : c;
}

// Whether one of the two words before the blank before k is `number`, perhaps with a capital
// ("رقم الطلب #45821", "Номер заказа #4521"): the number is named already.
bool number_named_before(const std::u32string & c, size_t k, std::u32string_view number) {
    size_t end = k;
    for (int words = 0; words < 2 && end > 1 && c[end - 1] == ' '; ++words) {
        size_t start = end - 1;
        while (start > 0 && is_word_char(c[start - 1])) {
            --start;
        }
        const std::u32string_view word(c.data() + start, end - 1 - start);
        if (!number.empty() && word.size() == number.size() && small_letter(word[0]) == number[0] &&
            word.substr(1) == number.substr(1)) {
            return true;
        }
        end = start;
    }
    return false;
}

std::u32string symbol_pass(std::u32string c, std::string_view code, const SymbolWords & words) {
    if (std::none_of(c.begin(), c.end(), [](char32_t x) { return text::among(SYMBOL_GATE, x); }) &&
        !(reads_times_x(code) && has_times_x(c))) {
        return c;
    }
    for (size_t i = 0; i < c.size(); ++i) {
        if (c[i] == MINUS_SIGN && minus_signs_amount(c, i)) {
            c[i] = '-';
        }
    }
    std::string out;
    out.reserve(c.size() * 2);
    const size_t n = c.size();
    size_t quiet_until = 0;
    size_t i = 0;
    while (i < n) {
        const char32_t x = c[i];
        const bool after_free = i == 0 || !is_word_char(c[i - 1]);
        if (x == '!' && lang::common::factorial_at(c, i)) {
            out.push_back(' ');
            out += words.factorial;
            ++i;
            continue;
        }
        // ("*#06#": a dialled code's hash, no number sign.)
        if (x == '#' && i + 1 < n && text::is_digit(c[i + 1]) &&
            (after_free && (i == 0 || (c[i - 1] != '&' && c[i - 1] != '*')))) {
            // ("رقم الطلب #45821": the number is named already.)
            if (!number_named_before(c, i, text::decode_utf8(words.number))) {
                out += words.number;
                out.push_back(' ');
            }
            ++i;
            continue;
        }
        // "x = 5", "f(x) = 2x + 1", "a² + b² = c²": a sum of letter terms; "m · a": a product.
        const bool product = x == U'\u00B7' && i + 2 < n && lang::common::is_formula_letter(c[i + 2]);
        if (((x == '=' || x == '+' || product) && letter_term_before_sign(c, i)) || unit_before_equals(c, i)) {
            out += x == '=' ? words.equals : x == '+' ? words.plus : words.times;
            ++i;
            continue;
        }
        const bool negative =
            x == '-' && i + 1 < n && text::is_digit(c[i + 1]) && (i == 0 || text::among(U" (", c[i - 1]));
        // ("*121*1#": a number after a star is a dialled code's.)
        const bool number = text::is_digit(x) && (i == 0 || (after_free && !text::among(U".,/:-&#*", c[i - 1])));
        if (i >= quiet_until && (number || negative)) {
            size_t chain_end = 0;
            if (const size_t next = expression(c, i, code, words, out, chain_end)) {
                i = next;
                continue;
            }
            quiet_until = chain_end;
        }
        text::append_utf8(out, x);
        ++i;
    }
    return text::decode_utf8(out);
}

bool is_year(const std::u32string & c, size_t i, size_t j) {
    if (j - i != 4 || !std::all_of(c.begin() + i, c.begin() + j, text::is_digit)) {
        return false;
    }
    unsigned value = 0;
    for (size_t k = i; k < j; ++k) {
        value = value * 10 + digit_value(c[k]);
    }
    return value >= 1000 && value <= 2999;
}

bool is_roman(char32_t c) {
    return c == 'I' || c == 'V' || c == 'X';
}

// Whether the period after the number i..j (at j) is ordinal, the text after it being
// only white space and closing marks from p on, or a next word at w.
bool period_is_ordinal(const std::u32string & c, size_t i, size_t j, size_t p, std::string_view code) {
    const size_t n = c.size();
    size_t w = p;
    while (w < n && text::is_py_space(c[w])) {
        ++w;
    }
    // Bulgarian writes the point of an ordinal only before a word: "на 1. място".
    if (code == "bg") {
        return w > p && w < n && text::is_lowercase(c[w]);
    }
    if (w < n && !text::among(ORDINAL_CLOSING_MARKS, c[w])) {
        if (text::is_lowercase(c[w]) || text::is_digit(c[w])) {
            return true;
        }
        // A Roman century or ordinal after it: "lat 70. XX w.", "lat 70. XX wieku" (a lone I
        // before a word is rather the capital of a sentence's first word).
        size_t r = w;
        while (r < n && r - w < 5 && is_roman(c[r])) {
            ++r;
        }
        const bool word_follows = r + 1 < n && c[r] == ' ' && text::is_lowercase(c[r + 1]) && r - w > 1;
        return r > w && r - w <= 4 && r < n && (c[r] == '.' || word_follows);
    }
    if (std::all_of(c.begin(), c.begin() + i, text::is_py_space) && !is_year(c, i, j)) {
        return true;
    }
    if (code != "hu" || i == 0 || !text::is_py_space(c[i - 1])) {
        return false;
    }
    size_t end = i;
    while (end > 0 && text::is_py_space(c[end - 1])) {
        --end;
    }
    size_t begin = end;
    while (begin > 0 && !text::is_py_space(c[begin - 1])) {
        --begin;
    }
    return hu_ordinal_context(std::u32string_view(c.data() + begin, end - begin));
}

// Whether the point at j after the number i..j ends a day and a month ("14.5.") before a
// capital: Finnish writes the date's point alone at the end of a sentence ("on 14.5. Tervetuloa"),
// and the grammar gives the sentence's point back.
bool day_month_before_capital(const std::u32string & c, size_t i, size_t j, std::string_view code) {
    if (code != "fi" || j - i > 2 || i < 2 || c[i - 1] != '.' || j + 2 >= c.size() || !text::is_py_space(c[j + 1]) ||
        (!(c[j + 2] >= 'A' && c[j + 2] <= 'Z') && !(c[j + 2] >= 0xC0 && c[j + 2] <= 0xDE && c[j + 2] != 0xD7))) {
        return false;
    }
    size_t d = i - 1;
    while (d > 0 && i - 1 - d < 3 && text::is_digit(c[d - 1])) {
        --d;
    }
    if (d == i - 1 || i - 1 - d > 2 || (d > 0 && (text::is_digit(c[d - 1]) || c[d - 1] == '.' || c[d - 1] == ','))) {
        return false;
    }
    // ("klo 12.05. Sitten": a clock time.)
    for (const std::u32string_view clock : {U"klo ", U"Klo ", U"kello ", U"Kello "}) {
        if (d >= clock.size() && c.compare(d - clock.size(), clock.size(), clock) == 0) {
            return false;
        }
    }
    const auto value = [&](size_t from, size_t to) {
        unsigned v = 0;
        for (size_t k = from; k < to; ++k) {
            v = v * 10 + digit_value(c[k]);
        }
        return v;
    };
    const unsigned day = value(d, i - 1), month = value(i, j);
    return day >= 1 && day <= 31 && month >= 1 && month <= 12;
}

std::u32string ordinal_pass(const std::u32string & c, std::string_view code) {
    const size_t n = c.size();
    std::u32string out;
    out.reserve(n);
    size_t i = 0;
    // Whether the digits from k on are a group of three, which continues a number
    // before a blank ("1 234 567."); "2023 3." is a year and an ordinal.
    const auto three_digit_group = [&](size_t k) {
        return k + 3 <= n && text::is_digit(c[k]) && text::is_digit(c[k + 1]) && text::is_digit(c[k + 2]) &&
               (k + 3 == n || !text::is_digit(c[k + 3]));
    };
    while (i < n) {
        if (!text::is_digit(c[i]) || (i > 0 && text::is_digit(c[i - 1])) ||
            (i > 1 && c[i - 1] == ' ' && text::is_digit(c[i - 2]) && three_digit_group(i))) {
            out.push_back(c[i++]);
            continue;
        }
        size_t j = i;
        while (j < n && text::is_digit(c[j])) {
            ++j;
        }
        if (j - i <= 3) {
            while (j + 3 < n && c[j] == ' ' && text::is_digit(c[j + 1]) && text::is_digit(c[j + 2]) &&
                   text::is_digit(c[j + 3])) {
                j += 4;
            }
        }
        out.append(c, i, j - i);
        if (j >= n || c[j] != '.') {
            i = j;
            continue;
        }
        const size_t p = j + 1;
        bool decided = p >= n || text::is_py_space(c[p]);
        if (!decided && text::among(ORDINAL_CLOSING_MARKS, c[p])) {
            size_t k = p;
            while (k < n && text::among(ORDINAL_CLOSING_MARKS, c[k])) {
                ++k;
            }
            while (k < n && text::is_py_space(c[k])) {
                ++k;
            }
            decided = k == n;
        }
        if (!decided) {
            out.push_back('.');
            i = p;
            continue;
        }
        out.push_back(period_is_ordinal(c, i, j, p, code) || day_month_before_capital(c, i, j, code) ? ORDINAL_MARK
                                                                                                     : U'.');
        i = j + 1;
    }
    return out;
}

// Lowers as the Hungarian context comparison does; nothing for a multi-character mapping.
std::optional<char32_t> context_lower(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return c + 32;
    }
    if (c < 0x100) {
        return c;
    }
    const std::u32string lower = text::lower_mapping(c);
    if (lower.size() != 1) {
        return std::nullopt;
    }
    return lower[0];
}

bool context_equals(std::u32string_view word, std::u32string_view context) {
    if (word.empty() || word.size() != context.size()) {
        return false;
    }
    for (size_t k = 0; k < word.size(); ++k) {
        const char32_t want = context[k];
        if ((want == 's' && word[k] == 0x17F) || (want == 'i' && (word[k] == 0x130 || word[k] == 0x131))) {
            continue;
        }
        if (context_lower(word[k]) != want) {
            return false;
        }
    }
    return true;
}

const std::u32string_view HU_CONTEXT_WORDS[] = {
    U"a",         U"az",       U"január",  U"február", U"március",  U"április", U"május",    U"június",
    U"július",    U"augusztus", U"szeptember", U"október", U"november", U"december", U"jan.",  U"feb.",
    U"febr.",     U"márc.",    U"ápr.",    U"máj.",    U"jún.",     U"júl.",    U"aug.",     U"szep.",
    U"szept.",    U"okt.",     U"nov.",    U"dec.",
};

}  // namespace

std::string_view sign_word(char32_t sign, const SymbolWords & words) {
    const size_t op = operator_of(sign);
    return op == 6 ? std::string_view() : word_of(words, op);
}

std::optional<SymbolWords> symbol_words(std::string_view code) {
    for (const SymbolRow & row : SYMBOL_ROWS) {
        if (row.code == code) {
            return row.words;
        }
    }
    return std::nullopt;
}

unsigned digit_value(char32_t c) {
    if (c < 0x80) {
        return static_cast<unsigned>(c - '0');
    }
    const text::Ranges & ranges = text::ND_RANGES.ranges();
    auto it = std::lower_bound(ranges.begin(), ranges.end(), static_cast<uint32_t>(c),
                               [](const text::Range & r, uint32_t v) { return r.high < v; });
    return static_cast<unsigned>((c - it->low) % 10);
}

size_t number_end(const char32_t * chars, size_t len, size_t start) {
    size_t k = start;
    while (k < len && text::is_digit(chars[k])) {
        ++k;
    }
    while (k + 1 < len && (chars[k] == '.' || chars[k] == ',') && text::is_digit(chars[k + 1])) {
        k += 2;
        while (k < len && text::is_digit(chars[k])) {
            ++k;
        }
    }
    return k;
}

void append_factorials(std::string & out, const std::u32string & c, size_t from, size_t to, std::string_view word) {
    for (size_t k = from; k < to; ++k) {
        if (c[k] == '!' && lang::common::factorial_at(c, k)) {
            out.push_back(' ');
            out += word;
        } else {
            text::append_utf8(out, c[k]);
        }
    }
}

size_t operand_end(const std::u32string & c, size_t k) {
    return lang::common::factorial_at(c, k) ? k + 1 : amount_sign_end(c, k);
}

bool hu_ordinal_context(std::u32string_view word) {
    for (std::u32string_view context : HU_CONTEXT_WORDS) {
        if (context_equals(word, context)) {
            return true;
        }
    }
    if (word.size() < 2 || word.size() > 5 || word.back() != '.') {
        return false;
    }
    const std::u32string_view body = word.substr(0, word.size() - 1);
    return std::all_of(body.begin(), body.end(), text::is_digit) || std::all_of(body.begin(), body.end(), is_roman);
}

Rewrite new_locale_pre(std::string_view text, std::string_view code, const SymbolWords & words) {
    Rewrite folded = code == "ar" || code == "ur" ? fold_arabic_digits(text) : std::nullopt;
    const std::u32string chars = text::decode_utf8(result_of(folded, text));
    bool triggered = false;
    for (size_t i = 0; i < chars.size() && !triggered; ++i) {
        triggered = text::among(TRIGGERS, chars[i]) || mark_ends_number(chars, i) ||
                    (reads_times_x(code) && times_x_at(chars, i));
    }
    if (!triggered) {
        return folded;
    }
    std::u32string c = symbol_pass(chars, code, words);
    if (code_in(code, {"hu", "sv", "pl", "tr", "cs", "da", "fi", "nb", "sk", "bg"})) {
        c = ordinal_pass(c, code);
    }
    std::string out;
    out.reserve(c.size() * 3 / 2);
    for (size_t i = 0; i < c.size(); ++i) {
        if (mark_ends_number(c, i)) {
            out.push_back(' ');
        }
        text::append_utf8(out, c[i] == ORDINAL_MARK ? U'.' : c[i]);
    }
    return out;
}

}  // namespace talvex_textnorm::wrapper
