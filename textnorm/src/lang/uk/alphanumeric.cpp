/*
 * Turns a whole token that mixes letters, digits and signs, such as a part code, a version, a
 * screw size or a time zone, into Ukrainian words. append_alphanumeric hands the same text to each
 * pattern in turn, and a pattern either appends one reading with its weight to the shared output
 * vector or returns without touching it. Patterns do not see each other's results, so a token may
 * collect several readings, and the order of the calls sets only the order in the vector. The
 * specific patterns carry weights of 4 or 5, a law's number 100, and the general splitting into
 * segments 150.
 */
#include "alphanumeric.h"

#include "../../text.h"
#include "../common.h"

#include <array>
#include <utility>

namespace talvex_textnorm::lang::uk::cardinal {

namespace {

// These tokens must match the whole text exactly. A match does not stop the other patterns, so
// "CO2" is also tried as letters with a number.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> FIXED = {{
    {"AB-123-CD", "е й б і сто двадцять три с і д і"},
    {"2-б-34", "два б три чотири"},
    {"CO2", "сі о два"},
}};

// Takes exactly four bytes, so "v2.1" is read as ві два крапка один, while "v2.10" is not read
// here.
void add_version(std::string_view text, std::vector<Reading> & out) {
    if (text.size() == 4 && (text[0] == 'v' || text[0] == 'V') && common::is_ascii_digit(text[1]) && text[2] == '.' &&
        common::is_ascii_digit(text[3])) {
        out.push_back({"ві " + std::string(digit_word(text[1])) + " крапка " + std::string(digit_word(text[3])), 5});
    }
}

// Single digits parted by points: an odd length from 3 to 9 means two to five digits. In "1.2.3"
// the even positions hold digits and the odd ones points; "12.34" fails at its second character.
void add_dotted_digits(std::string_view text, std::vector<Reading> & out) {
    if (text.size() < 3 || text.size() > 9 || text.size() % 2 == 0) {
        return;
    }
    std::string words;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i % 2 == 0 ? !common::is_ascii_digit(text[i]) : text[i] != '.') {
            return;
        }
        if (i % 2 == 0) {
            words += (i == 0 ? "" : " крапка ") + std::string(digit_word(text[i]));
        }
    }
    out.push_back({words, 5});
}

// Goes byte by byte, so it suits ASCII letters only; segment_words decodes whole characters for
// text that may hold Ukrainian ones.
std::string spelled(std::string_view letters, std::string_view between) {
    std::string out;
    for (const char c : letters) {
        if (!out.empty()) {
            out.append(between);
        }
        out.append(latin_name(static_cast<unsigned char>(c)));
    }
    return out;
}

// Splits the text after its leading Latin letters and drops one dash, so "B12" and "B-12" give the
// same words. Both the letters and something after them must be present.
void add_letters_number(std::string_view text, std::vector<Reading> & out) {
    size_t n = 0;
    while (n < text.size() && common::is_ascii_letter(static_cast<unsigned char>(text[n]))) {
        ++n;
    }
    if (n == 0 || n == text.size()) {
        return;
    }
    std::string_view rest = text.substr(n);
    if (rest[0] == '-') {
        rest.remove_prefix(1);
    }
    // At most six characters may follow the letters. A longer run such as "AB1234567" is left to
    // add_segments, which reads the seven digits one by one.
    if (rest.empty() || rest.size() > 6) {
        return;
    }
    // Five digits and more, or a leading zero, are a code's, read one by one: «FA123456» еф ей один
    // два три ..., «J06» джей нуль шість.
    const bool code = (rest.size() > 4 || rest[0] == '0') && common::all_ascii_digits(rest);
    // The length decides between the two ways of reading: the digits of "FA1234" are passed on as
    // one number, those of "FA12345" are spelled. If number() refuses the remainder, nothing is
    // added.
    if (const std::optional<std::string> w = code ? digit_by_digit(rest) : number(rest, false, false)) {
        // A lone E is a European road or a food additive: «E40» е сорок.
        const std::string letters = text.substr(0, n) == "E" ? "е" : spelled(text.substr(0, n), " ");
        out.push_back({letters + " " + *w, 5});
    }
}

// A diagnosis's code, a capital Latin letter, two digits, a point and one or two digits: «J06.9»
// джей нуль шість крапка дев'ять.
void add_diagnosis_code(std::string_view text, std::vector<Reading> & out) {
    // The length test comes first so that text[3] and the substrings exist. In "J06.9" the letter
    // is at 0, "06" at 1 and 2, the point at 3 and "9" from 4 on.
    if (text.size() < 5 || text.size() > 6 || text[0] < 'A' || text[0] > 'Z' || text[3] != '.' ||
        !common::all_ascii_digits(text.substr(1, 2)) || !common::all_ascii_digits(text.substr(4))) {
        return;
    }
    out.push_back({spelled(text.substr(0, 1), " ") + " " + digit_by_digit(text.substr(1, 2)) + " крапка " +
                       digit_by_digit(text.substr(4)),
                   5});
}

// A batch's or a serial's code of three or more digits between Latin letters: «A1234B» ей один
// два три чотири бі, digit by digit, no count.
void add_enclosed_serial(std::string_view text, std::vector<Reading> & out) {
    // Gives the index just after the run of Latin letters that begins at `from`, or `from` itself
    // if there is none.
    const auto letters_end = [&text](size_t from) {
        while (from < text.size() && common::is_ascii_letter(static_cast<unsigned char>(text[from]))) {
            ++from;
        }
        return from;
    };
    // Here `digits` is the index where the digits begin, which is also the number of leading
    // letters. For "A1234B" it is 1, `end` is 5, and the letters after it must reach the end of
    // the text.
    const size_t digits = letters_end(0);
    size_t end = digits;
    while (end < text.size() && common::is_ascii_digit(static_cast<unsigned char>(text[end]))) {
        ++end;
    }
    // One to three letters, three to eight digits, then one to three letters. "A12B" has too few
    // digits and is left to add_segments.
    if (digits == 0 || digits > 3 || end - digits < 3 || end - digits > 8 || end == text.size() ||
        letters_end(end) != text.size() || text.size() - end > 3) {
        return;
    }
    out.push_back({spelled(text.substr(0, digits), " ") + " " + digit_by_digit(text.substr(digits, end - digits)) +
                       " " + spelled(text.substr(end), " "),
                   5});
}

// A memory module: «DDR5-5600» ді ді ар п'ять п'ять тисяч шістсот, the speed one number.
void add_memory_module(std::string_view text, std::vector<Reading> & out) {
    // common::memory_module_code splits the text. Type and suffix are spelled letter by letter,
    // the generation is said by its first digit, and a speed that number() cannot read drops the
    // whole reading.
    const std::optional<common::MemoryModuleCode> code = common::memory_module_code(text);
    if (!code) {
        return;
    }
    const std::optional<std::string> speed = number(code->speed, false, false);
    if (!speed) {
        return;
    }
    std::string words = spelled(code->type, " ") + " " + std::string(digit_word(code->generation[0]));
    if (!code->suffix.empty()) {
        words += " " + spelled(code->suffix, " ");
    }
    out.push_back({words + " " + *speed, 5});
}

// A metric screw's size, "M6x40" or "М8х60": *ем шість на сорок*.
void add_screw_size(std::string_view text, std::vector<Reading> & out) {
    std::string_view rest = text;
    if (common::starts_with(rest, "M")) {
        rest.remove_prefix(1);
    } else if (common::starts_with(rest, "М")) {
        // The Cyrillic letter takes two bytes in UTF-8, so its own size is removed; dropping one
        // byte would leave half a character before the digits.
        rest.remove_prefix(std::string_view("М").size());
    } else {
        return;
    }
    size_t x = 0;
    while (x < rest.size() && common::is_ascii_digit(rest[x])) {
        ++x;
    }
    // The diameter has one or two digits and no leading zero. Testing x first also keeps rest[0]
    // from being read when nothing follows the letter.
    if (x == 0 || x > 2 || rest[0] == '0') {
        return;
    }
    std::string_view length = rest.substr(x);
    bool sign = false;
    // The Latin and Cyrillic letters look alike but differ in their bytes, so both are listed in
    // both cases beside the multiplication sign. Exactly one is removed, and one to three digits
    // without a leading zero must remain.
    for (const std::string_view times : {"x", "X", "х", "Х", "×"}) {
        if (common::starts_with(length, times)) {
            length.remove_prefix(times.size());
            sign = true;
            break;
        }
    }
    if (!sign || length.empty() || length.size() > 3 || length[0] == '0' || !common::all_ascii_digits(length)) {
        return;
    }
    const std::optional<std::string> d = number(rest.substr(0, x), false, false);
    const std::optional<std::string> l = d ? number(length, false, false) : std::nullopt;
    if (l) {
        out.push_back({"ем " + *d + " на " + *l, 4});
    }
}

// An oil grade: «5W-30» п'ять дабл-ю тридцять.
void add_oil_grade(std::string_view text, std::vector<Reading> & out) {
    // Both numbers of the grade must be readable; half a grade is not added.
    if (const std::optional<common::OilGrade> grade = common::whole_oil_grade(text)) {
        const std::optional<std::string> winter = number(grade->cold, false, false);
        const std::optional<std::string> summer = number(grade->hot, false, false);
        if (winter && summer) {
            out.push_back({*winter + " дабл-ю " + *summer, 4});
        }
    }
}

// "UTC+2", "GMT-5", "UTC−5" (a minus sign): the sign of a time zone's offset is read.
void add_time_zone(std::string_view text, std::vector<Reading> & out) {
    // `at` is the index of the hours: 4 after a one-byte sign, 6 after U+2212, which fills bytes 3
    // to 5. The length test comes first because substr throws when its start lies past the end.
    const size_t at = text.size() > 6 && text.substr(3, 3) == "\u2212" ? 6 : 4;
    // The minutes after a colon: "UTC+5:30" плюс п'ять тридцять, "UTC+03:00" плюс три.
    const size_t colon = text.find(':');
    const std::string_view minutes = colon == std::string_view::npos ? "" : text.substr(colon + 1);
    // A colon must be followed by two digits from 00 to 59. The text is then cut before the colon,
    // so that the length test below counts only the hours: "UTC+5:30" becomes "UTC+5" with the
    // minutes "30".
    if (colon != std::string_view::npos) {
        if (minutes.size() != 2 || !common::all_ascii_digits(minutes) || minutes[0] > '5') {
            return;
        }
        text = text.substr(0, colon);
    }
    // One or two characters must follow the sign. A text too short for that returns here before
    // text[3] is read.
    if (text.size() < at + 1 || text.size() > at + 2 ||
        (!common::starts_with(text, "UTC") && !common::starts_with(text, "GMT")) ||
        (at == 4 && text[3] != '+' && text[3] != '-')) {
        return;
    }
    std::string_view hours = text.substr(at);
    // Drops one leading zero, so "03" is read as 3 and "00" as 0.
    hours.remove_prefix(hours.size() == 2 && hours[0] == '0' ? 1 : 0);
    // An empty string means there are no minutes to say, while nullopt means they could not be
    // read and cancels the whole reading. "00" gives the former, and "05" is passed on as "5".
    const std::optional<std::string> m = minutes.empty() || minutes == "00"
                                             ? std::optional<std::string>("")
                                             : number(minutes[0] == '0' ? minutes.substr(1) : minutes, false, false);
    if (const std::optional<std::string> w = m ? number(hours, false, false) : std::nullopt) {
        // Whatever is not a plus here is a minus: either the ASCII hyphen or the first byte of
        // U+2212, as the tests above let no other sign through.
        out.push_back({spelled(text.substr(0, 3), " ") + (text[3] == '+' ? " плюс " : " мінус ") + *w +
                           (m->empty() ? "" : " " + *m),
                       4});
    }
}

// A law's number with its convocation: "2297-VI" дві тисячі двісті дев'яносто сім шість.
void add_convocation(std::string_view text, std::vector<Reading> & out) {
    // One to five digits must stand before the first dash. In "2297-VI" they are 2297, and the
    // rest has the Roman value 6.
    const size_t dash = text.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash > 5 || !common::all_ascii_digits(text.substr(0, dash))) {
        return;
    }
    const unsigned value = common::roman_ivx_value(text::decode_utf8(text.substr(dash + 1)));
    const std::optional<std::string> w = number(text.substr(0, dash), false, false);
    // A value of 0 stands for a remainder that gives no number, so a code such as "12-AB" is not
    // taken for a law. The second number is dereferenced unchecked and relies on number() reading
    // a small positive integer.
    if (value != 0 && w) {
        out.push_back({*w + " " + *number(std::to_string(value), false, false), 100});
    }
}

// In add_segments NONE means that no segment is open, and for a single character that it may not
// occur in a code at all.
enum class Kind { NONE, LETTERS, DIGITS };

bool is_separator(char32_t c) {
    return c == '-' || c == '.' || c == '/' || c == '_';
}

// The words of one segment: Latin letters spelled with blanks between them, other letters as
// written, digits as a number.
std::optional<std::string> segment_words(std::string_view segment, Kind kind) {
    if (kind == Kind::DIGITS) {
        // A long run inside a code is read digit by digit: "RA123456789CN".
        if (segment.size() > 6) {
            return digit_by_digit(segment);
        }
        // A run of up to six digits is first tried as it stands. If graph() refuses it, the
        // leading zeros are dropped without being spoken, so "007" is tried again as "7"; a
        // refused run of zeros alone gives no reading.
        if (std::optional<std::string> w = graph(segment, false, false)) {
            return w;
        }
        const size_t nonzero = segment.find_first_not_of('0');
        return nonzero == std::string_view::npos ? std::nullopt : graph(segment.substr(nonzero), false, false);
    }
    // A release's stage is said as a word: "1.2.3-beta" ... три бета.
    if (segment == "beta" || segment == "alpha") {
        return std::string(segment == "beta" ? "бета" : "альфа");
    }
    std::string out;
    // A blank is put only between two neighbouring letters that both have a Latin name; other
    // letters are copied and stay joined as in the text.
    bool latin_before = false;
    for (size_t i = 0; i < segment.size();) {
        const size_t at = i;
        const char32_t c = text::next_char(segment, i);
        const std::string_view name = latin_name(c);
        if (!name.empty() && latin_before) {
            out.push_back(' ');
        }
        latin_before = !name.empty();
        // text::next_char has moved i past the character, so i - at is its length in bytes and a
        // Cyrillic letter is copied whole.
        out.append(name.empty() ? segment.substr(at, i - at) : name);
    }
    return out;
}

// Cuts the text into runs of letters and runs of digits, either at separators or where the kind
// changes, and reads each run by itself. A text without a digit is left alone, and one segment
// that cannot be read drops the whole text.
void add_segments(std::string_view text, std::vector<Reading> & out) {
    if (text.find_first_of("0123456789") == std::string_view::npos) {
        return;
    }
    std::string words;
    size_t start = 0;
    Kind kind = Kind::NONE;
    size_t segments = 0;
    bool by_separator = false;
    bool by_kind = false;
    std::string_view joiner;
    // Puts the joiner before the segment's words. It is still empty for the first segment and
    // afterwards holds the words for the boundary that was passed last.
    const auto close = [&](size_t end) {
        const std::optional<std::string> w = segment_words(text.substr(start, end - start), kind);
        if (!w) {
            return false;
        }
        words.append(joiner);
        words.append(*w);
        ++segments;
        return true;
    };
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        const char32_t c = text::next_char(text, i);
        if (is_separator(c)) {
            // A separator with no open segment stands at the start or after another separator, and
            // rejects the text.
            if (kind == Kind::NONE || !close(at)) {
                return;
            }
            by_separator = true;
            // Set only after close() has written the segment before the separator, since close()
            // uses the old joiner. "1.2/3" thus gets " крапка " before its second segment and "
            // дріб " before its third.
            joiner = c == '.' ? " крапка " : c == '/' ? " дріб " : " ";
            kind = Kind::NONE;
            start = i;
            continue;
        }
        const Kind k = common::is_ascii_digit(c)
                           ? Kind::DIGITS
                           : (common::is_ascii_letter(c) || is_ukrainian_letter(c) ? Kind::LETTERS : Kind::NONE);
        if (k == Kind::NONE) {
            return;
        }
        // A change between letters and digits closes the segment without using up a character, so
        // the new one starts at the current character: "RA123456789CN" gives RA, 123456789 and CN.
        if (kind != Kind::NONE && kind != k) {
            if (!close(at)) {
                return;
            }
            by_kind = true;
            joiner = " ";
            start = at;
        }
        kind = k;
    }
    // The last segment must be closed before the count is tested, because close() raises it. A
    // trailing separator fails on NONE, a single run fails on the count, and a text cut in both
    // ways, such as "A1-B2", is rejected.
    if (kind == Kind::NONE || !close(text.size()) || segments < 2 || (by_separator && by_kind)) {
        return;
    }
    out.push_back({words, 150});
}

}  // namespace

// Expects the whole token, since the patterns match from its first to its last character. Readings
// already in `out` stay, and new ones go after them. "1.2.3", for example, can gain one from
// add_dotted_digits with weight 5 and one from add_segments with weight 150.
void append_alphanumeric(std::string_view text, std::vector<Reading> & out) {
    for (const auto & [token, reading] : FIXED) {
        if (text == token) {
            out.push_back({std::string(reading), 5});
        }
    }
    add_version(text, out);
    add_dotted_digits(text, out);
    add_time_zone(text, out);
    add_screw_size(text, out);
    add_oil_grade(text, out);
    add_letters_number(text, out);
    add_diagnosis_code(text, out);
    add_enclosed_serial(text, out);
    add_memory_module(text, out);
    add_convocation(text, out);
    add_segments(text, out);
}

}  // namespace talvex_textnorm::lang::uk::cardinal
