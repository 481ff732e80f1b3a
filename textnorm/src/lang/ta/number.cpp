/*
 * Turns digit text into Tamil number words and bends finished words to fit what follows them.
 * recognize judges a text by its shape and length; write_final and final_graph use that verdict
 * for grouped text, which then goes either to write_number as one value or to the digit writers. A
 * cardinal has at most MAX_DIGITS digits, which is why value_of needs no overflow check. The
 * joining functions go by the letters the words end in, so a changed spelling in the tables can
 * change which rule applies. Calls share only constant tables and a word list loaded once.
 */
#include "number.h"

#include "../../embedded.h"
#include "../../text.h"
#include "../common.h"

#include <algorithm>
#include <utility>

namespace talvex_textnorm::lang::ta::number {

namespace {

// Eighteen digits give at most 999,999,999,999,999,999, which fits a uint64_t, so adding digit
// after digit cannot wrap.
constexpr size_t MAX_DIGITS = 18;

// The stem a count of thousands from 1 to 19 takes before "ாயிர".
constexpr std::string_view THOUSAND_STEMS[20] = {
    "",           "ஒன்ற",      "இரண்ட",     "மூன்ற",     "நான்க",     "ஐந்த",       "ஆற",
    "ஏழ",         "எட்ட",      "ஒன்பத",     "பத்த",      "பதினொன்ற", "பன்னிரண்ட", "பதின்மூன்ற",
    "பதினான்க",   "பதினைந்த", "பதினாற",    "பதினேழ",    "பதினெட்ட", "பத்தொன்பத",
};
// By the tens digit 2 to 9.
constexpr std::string_view TENS_STEMS[10] = {
    "", "", "இருப", "முப்ப", "நாற்ப", "ஐம்ப", "அறுப", "எழுப", "எண்ப", "தொண்ணூற",
};

// A scale word in two forms: exact when the number stops there, combining when a remainder
// follows. 200000 reads இரண்டு லட்சம், 200001 reads இரண்டு லட்சத்து ஒன்று.
struct Unit {
    uint64_t         value;
    std::string_view exact;
    std::string_view combining;
};
// The combining form of the arab keeps the pattern of the lakh ("லட்சம்" -> "லட்சத்து").
constexpr Unit LAKH = {100000ULL, "லட்சம்", "லட்சத்து"};
constexpr Unit CRORE = {10000000ULL, "கோடி", "கோடியே"};
constexpr Unit ARAB = {1000000000ULL, "அரபம்", "அரபத்து"};
constexpr Unit KHARAB = {100000000000ULL, "கரபம்", "கரபம்"};

// Skips commas wherever they stand and gives 0 for empty text, so grouping and length must be
// checked before the call.
std::optional<uint64_t> value_of(std::string_view text) {
    uint64_t value = 0;
    size_t   i = 0;
    while (i < text.size()) {
        const char32_t c = text::next_char(text, i);
        if (c == ',') {
            continue;
        }
        const int d = digit_value(c);
        if (d < 0) {
            return std::nullopt;
        }
        value = value * 10 + static_cast<uint64_t>(d);
    }
    return value;
}

}  // namespace

const std::string_view DIGIT_WORDS[10] = {
    "பூஜ்யம்", "ஒன்று", "இரண்டு", "மூன்று", "நான்கு", "ஐந்து", "ஆறு", "ஏழு", "எட்டு", "ஒன்பது",
};
// Entry 9 is built on the word for thousand and ends in ம், unlike the others, which end in u.
// Endings therefore join 900 by the final-m rules.
const std::string_view HUNDREDS[10] = {
    "", "நூறு", "இருநூறு", "முந்நூறு", "நானூறு", "ஐநூறு", "அறுநூறு", "எழுநூறு", "எண்நூறு", "தொள்ளாயிரம்",
};
const std::string_view HUNDREDS_COMBINING[10] = {
    "",         "நூற்று",   "இருநூற்று", "முந்நூற்று", "நானூற்று",
    "ஐநூற்று", "அறுநூற்று", "எழுநூற்று", "எண்நூற்று", "தொள்ளாயிரத்து",
};

int digit_value(char32_t c) {
    if (c >= '0' && c <= '9') {
        return static_cast<int>(c - '0');
    }
    if (c >= 0x0BE6 && c <= 0x0BEF) {
        return static_cast<int>(c - 0x0BE6);
    }
    return -1;
}

bool all_digits(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        if (digit_value(text::next_char(text, i)) < 0) {
            return false;
        }
    }
    return true;
}

// Counts the bytes that do not continue a UTF-8 sequence. A Tamil digit takes three bytes but
// counts once, so length limits must use this and not size().
size_t char_count(std::string_view text) {
    size_t n = 0;
    for (char c : text) {
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return n;
}

// Lines are taken in file order and only the part after the tab is kept; the number before it is
// not checked. A line out of place would shift the words after it.
const std::vector<std::string> & small_numbers() {
    static const std::vector<std::string> table = [] {
        std::vector<std::string> words;
        common::for_each_line(talvex_textnorm_data("ta-small-numbers.tsv"), [&](std::string_view line) {
            if (words.size() < 90) {
                const size_t tab = line.find('\t');
                words.emplace_back(tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1));
            }
        });
        // Keeps every index from 0 to 89 valid even if the data has fewer lines; the missing words
        // are then empty.
        words.resize(90);
        return words;
    }();
    return table;
}

// The verdict rests on form alone. 0 and 7 are cardinals, 007 is read digit by digit, 1,234 and
// 12,34,567 are cardinals, and 1,2345 is rejected.
Recognized recognize(std::string_view text) {
    if (text.empty()) {
        return Recognized::Rejected;
    }
    // A run of ASCII digits, the common case, is read off its bytes: it is one code point per
    // byte, with no comma, so the tests below give the same verdict.
    if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        if (text.size() == 1) {
            return Recognized::Cardinal;
        }
        // A leading zero is tested before the length, so such a text is read digit by digit
        // however long it is.
        if (text[0] == '0') {
            return Recognized::Digitwise;
        }
        return text.size() <= MAX_DIGITS ? Recognized::Cardinal : Recognized::Rejected;
    }
    if (text.find(',') == std::string_view::npos) {
        if (!all_digits(text)) {
            return Recognized::Rejected;
        }
        const size_t n = char_count(text);
        if (n == 1) {
            return Recognized::Cardinal;
        }
        size_t i = 0;
        if (digit_value(text::next_char(text, i)) == 0) {
            return Recognized::Digitwise;
        }
        return n <= MAX_DIGITS ? Recognized::Cardinal : Recognized::Rejected;
    }
    std::vector<size_t> sizes;
    size_t              at = 0;
    for (;;) {
        const size_t comma = text.find(',', at);
        const std::string_view group = text.substr(at, comma == std::string_view::npos ? text.npos : comma - at);
        // Catches a doubled comma and one at either end, since each leaves an empty group.
        if (group.empty() || !all_digits(group)) {
            return Recognized::Rejected;
        }
        sizes.push_back(char_count(group));
        if (sizes.size() == 1) {
            size_t i = 0;
            // The first group has one to three digits and no leading zero, so 0,123 is rejected
            // instead of being read as 123.
            if (sizes[0] > 3 || digit_value(text::next_char(group, i)) == 0) {
                return Recognized::Rejected;
            }
        }
        if (comma == std::string_view::npos) {
            break;
        }
        at = comma + 1;
    }
    // Two groupings are accepted: threes throughout after the first group, or twos with a final
    // three. 12,34,567 has sizes 2, 2, 3 and passes the second; 123,45,678 has 3, 2, 3 and fails
    // both.
    bool   thousands = true;
    bool   indian = sizes[0] <= 2 && sizes.back() == 3;
    size_t total = sizes[0];
    for (size_t g = 1; g < sizes.size(); ++g) {
        total += sizes[g];
        thousands = thousands && sizes[g] == 3;
        indian = indian && (g + 1 == sizes.size() || sizes[g] == 2);
    }
    if (!thousands && !indian) {
        return Recognized::Rejected;
    }
    // Well-formed commas keep a number past the limit readable digit by digit; the same digits
    // without commas are rejected above.
    return total <= MAX_DIGITS ? Recognized::Cardinal : Recognized::Digitwise;
}

std::optional<std::string> digitwise(std::string_view text) {
    std::string out;
    if (!write_digits(out, text)) {
        return std::nullopt;
    }
    return out;
}

// Takes bare digits only, so a comma gives no reading. The flag in the result tells the caller
// that a leading zero forced the digit words.
std::optional<CardinalReading> cardinal(std::string_view text) {
    if (text.empty() || !all_digits(text)) {
        return std::nullopt;
    }
    const size_t n = char_count(text);
    size_t       i = 0;
    if (n >= 2 && digit_value(text::next_char(text, i)) == 0) {
        return CardinalReading{*digitwise(text), true};
    }
    if (n > MAX_DIGITS) {
        return std::nullopt;
    }
    CardinalReading reading;
    write_number(reading.words, *value_of(text));
    return reading;
}

// Appends the words from the largest scale down. 125000 gives ஒரு லட்சத்து, then the remainder
// 25000 gives இருபத்து ஐந்தாயிரம்.
void write_number(std::string & out, uint64_t value) {
    while (value >= LAKH.value) {
        // The reference must bind to the constant itself, not a copy, because the form is chosen
        // below by comparing addresses with KHARAB.
        const Unit &   unit = value < CRORE.value ? LAKH : value < ARAB.value ? CRORE : value < KHARAB.value ? ARAB : KHARAB;
        const uint64_t count = value / unit.value;
        const uint64_t rest = value % unit.value;
        if (count == 1) {
            out += "ஒரு";
        } else {
            // Only a count of kharabs can pass 99; it is then read with lakhs and thousands of its
            // own.
            write_number(out, count);
        }
        out += ' ';
        out += rest == 0 || &unit == &KHARAB ? unit.exact : unit.combining;
        // Stopping here keeps an exact lakh or crore from falling through to the last line, which
        // would add the word for zero.
        if (rest == 0) {
            return;
        }
        out += ' ';
        value = rest;
    }
    // The value is below one lakh here, so count is 1 to 99 and stays inside the stem tables. A
    // count of 1 is not spoken: 1000 is ஆயிரம்.
    if (value >= 1000) {
        const uint64_t count = value / 1000;
        const uint64_t rest = value % 1000;
        if (count == 1) {
            out += "ஆயிர";
        } else if (count < 20) {
            out += THOUSAND_STEMS[count];
            out += "ாயிர";
        } else {
            const uint64_t t = count / 10;
            const uint64_t u = count % 10;
            // Round tens fuse with the thousand: 20000 joins இருப, த and ாயிர into இருபதாயிர. The
            // stem for 90 already ends in the consonant the vowel sign needs, so it takes no த.
            if (u == 0) {
                out += TENS_STEMS[t];
                if (t != 9) {
                    out += "த";
                }
            } else {
                out += t == 9 ? "தொண்ணூற்று " : std::string(TENS_STEMS[t]) + "த்து ";
                out += THOUSAND_STEMS[u];
            }
            // The stems end in a bare consonant so that this opening vowel sign attaches to it; a
            // blank between them would break the word.
            out += "ாயிர";
        }
        if (rest == 0) {
            out += "ம்";
            return;
        }
        out += "த்து ";
        value = rest;
    }
    if (value >= 100) {
        const uint64_t h = value / 100;
        const uint64_t rest = value % 100;
        if (rest == 0) {
            out += HUNDREDS[h];
            return;
        }
        out += HUNDREDS_COMBINING[h];
        out += ' ';
        value = rest;
    }
    if (value >= 10) {
        out += small_numbers()[value - 10];
    } else {
        // Zero gets here only when the function was called with 0, since each scale above returns
        // on an empty remainder.
        out += DIGIT_WORDS[value];
    }
}

bool write_digits(std::string & out, std::string_view text) {
    size_t i = 0;
    bool   first = true;
    while (i < text.size()) {
        const int d = digit_value(text::next_char(text, i));
        if (d < 0) {
            return false;
        }
        if (!first) {
            out += ' ';
        }
        out += DIGIT_WORDS[d];
        first = false;
    }
    return true;
}

namespace {

// A grouped number past the largest scale word, its digits one by one group by group:
// 1,000,000,000,000,000,000 ஒன்று, பூஜ்யம் பூஜ்யம் பூஜ்யம், ...
void write_grouped_digits(std::string & out, std::string_view grouped) {
    // The results of write_digits are ignored, which holds because recognize has already found
    // each group to be digits.
    size_t from = 0;
    for (size_t comma = grouped.find(','); comma != std::string_view::npos; comma = grouped.find(',', from)) {
        write_digits(out, grouped.substr(from, comma - from));
        out += ", ";
        from = comma + 1;
    }
    write_digits(out, grouped.substr(from));
}

}  // namespace

// A rejected text leaves `out` untouched, so the caller can go on with another reading.
bool write_final(std::string & out, std::string_view text) {
    switch (recognize(text)) {
    case Recognized::Rejected:
        return false;
    case Recognized::Digitwise:
        if (text.find(',') != std::string_view::npos) {
            write_grouped_digits(out, text);
            return true;
        }
        return write_digits(out, text);
    case Recognized::Cardinal:
        write_number(out, *value_of(text));
        return true;
    }
    return false;
}

// Differs from write_final in reporting whether the digits were read singly. Without a comma,
// cardinal applies the same limits itself.
std::optional<CardinalReading> final_graph(std::string_view text) {
    if (text.find(',') == std::string_view::npos) {
        return cardinal(text);
    }
    const Recognized verdict = recognize(text);
    if (verdict == Recognized::Rejected) {
        return std::nullopt;
    }
    if (verdict == Recognized::Digitwise) {
        CardinalReading reading{{}, true};
        write_grouped_digits(reading.words, text);
        return reading;
    }
    std::string digits;
    // Going byte by byte cannot split a Tamil digit, since no byte of a multibyte UTF-8 character
    // equals a comma.
    for (char c : text) {
        if (c != ',') {
            digits += c;
        }
    }
    return cardinal(digits);
}

// Changes only a final one: நூற்று ஒன்று becomes நூற்று ஒரு. Eleven needs its own test because its
// o is a vowel sign, so it does not end in the separate word ஒன்று.
std::string attributive(std::string_view words) {
    constexpr std::string_view ELEVEN = "பதினொன்று";
    constexpr std::string_view ONE = "ஒன்று";
    if (common::ends_with(words, ELEVEN)) {
        return std::string(words.substr(0, words.size() - ELEVEN.size())) + "பதினொரு";
    }
    if (common::ends_with(words, ONE)) {
        return std::string(words.substr(0, words.size() - ONE.size())) + "ஒரு";
    }
    return std::string(words);
}

namespace {

// The endings written after a number's digits, the ending spoken for each, and whether a
// word in ம் takes its oblique stem before it (ஆயிரத்தில், but ஆயிரமாம்).
struct Ending {
    std::string_view written;
    std::string_view spoken;
    bool             oblique;
};

// Endings are matched whole, so the order of the rows has no effect. Shortened spellings such as
// ல் map to the full ending இல்.
constexpr Ending VOWEL_ENDINGS[] = {
    {"ஆம்", "ஆம்", false},
    {"ம்", "ஆம்", false},
    {"ஆக", "ஆக", false},
    {"இல்", "இல்", true},
    {"ல்", "இல்", true},
    {"இலும்", "இலும்", true},
    {"லும்", "இலும்", true},
    {"இலிருந்து", "இலிருந்து", true},
    {"லிருந்து", "இலிருந்து", true},
    {"ஐ", "ஐ", true},
    {"இன்", "இன்", true},
    {"ன்", "இன்", true},
};

// The vowel signs that stand for the vowels an ending opens with.
constexpr std::pair<std::string_view, std::string_view> VOWEL_SIGNS[] = {
    {"ஆ", "\u0BBE"},
    {"இ", "\u0BBF"},
    {"ஐ", "\u0BC8"},
};

constexpr std::string_view SIGN_U = "\u0BC1";
constexpr std::string_view SIGN_I = "\u0BBF";
constexpr std::string_view PULLI = "\u0BCD";
// It ends in the pulli too, so a test for PULLI also matches these words; final m has to be ruled
// out or handled first.
constexpr std::string_view FINAL_M = "ம்";

}  // namespace

// The rule is picked by the first letters of the ending, then by the last letters of the words.
// Endings opening with a consonant are tried only when not spaced.
std::optional<std::string> with_ending(std::string_view words, std::string_view ending, bool spaced) {
    const bool final_m = common::ends_with(words, FINAL_M);
    // A consonant ending joins the word as written: ஐம்பதுக்கும், ஆயிரத்துக்கு, ஐந்தாயிரத்திற்கும்.
    if (!spaced && common::starts_with(ending, "க்")) {
        // Another final consonant but y takes u before it (செல்சியஸுக்கு, but ரூபாய்க்கு).
        if (!final_m && common::ends_with(words, PULLI) && !common::ends_with(words, "ய்")) {
            return std::string(words.substr(0, words.size() - PULLI.size())) + std::string(SIGN_U) +
                   std::string(ending);
        }
        const std::string_view stem = final_m ? words.substr(0, words.size() - FINAL_M.size()) : words;
        return std::string(stem) + (final_m ? "த்து" : "") + std::string(ending);
    }
    // A plural ending (1990களில்): a final u takes it as written, a final m turns to ங்.
    if (!spaced && common::starts_with(ending, "கள")) {
        if (common::ends_with(words, SIGN_U)) {
            return std::string(words) + std::string(ending);
        }
        if (final_m) {
            return std::string(words.substr(0, words.size() - FINAL_M.size())) + "ங்" + std::string(ending);
        }
        return std::nullopt;
    }
    // This ending brings the oblique த் itself, so it just replaces the final m: ஐந்தாயிரம் with
    // த்திற்கும் gives ஐந்தாயிரத்திற்கும். Words ending otherwise have no such form.
    if (!spaced && common::starts_with(ending, "த்")) {
        if (!final_m) {
            return std::nullopt;
        }
        return std::string(words.substr(0, words.size() - FINAL_M.size())) + std::string(ending);
    }
    for (const Ending & e : VOWEL_ENDINGS) {
        // A shortened ending cannot stand alone, so when spaced only rows spoken as written count:
        // இல் passes, ல் does not.
        if (e.written != ending || (spaced && e.written != e.spoken)) {
            continue;
        }
        for (const auto & vowel : VOWEL_SIGNS) {
            if (!common::starts_with(e.spoken, vowel.first)) {
                continue;
            }
            // Swaps the opening vowel letter for its sign, so that இல் becomes ில் and can sit on
            // a consonant.
            const std::string tail = std::string(vowel.second) + std::string(e.spoken.substr(vowel.first.size()));
            // The vowel takes the place of a final u (எட்டில்), follows a final m or its
            // oblique stem (ஆயிரமாம், ஆயிரத்தில்) and a glide after a final i (கோடியில்).
            if (common::ends_with(words, SIGN_U)) {
                return std::string(words.substr(0, words.size() - SIGN_U.size())) + tail;
            }
            // Must come before the general pulli case, which would turn ஆயிரம் with இல் into
            // ஆயிரமில் instead of ஆயிரத்தில்.
            if (final_m) {
                return e.oblique ? std::string(words.substr(0, words.size() - FINAL_M.size())) + "த்த" + tail
                                 : std::string(words.substr(0, words.size() - PULLI.size())) + tail;
            }
            if (common::ends_with(words, SIGN_I)) {
                return std::string(words) + "ய" + tail;
            }
            // Another final consonant takes the vowel in place of its pulli (ரூபாயாக, செல்சியஸை).
            if (common::ends_with(words, PULLI)) {
                return std::string(words.substr(0, words.size() - PULLI.size())) + tail;
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::string dative_before(std::string_view first, std::string_view second) {
    std::string doubled;
    for (const std::string_view hard : {"க", "ச", "த", "ப"}) {
        if (common::starts_with(second, hard)) {
            doubled = std::string(hard) + "்";
        }
    }
    // The dereference holds because with_ending returns a word on each path for an unspaced ending
    // in க்.
    return *with_ending(first, "க்கு", false) + doubled + " " + std::string(second);
}

}  // namespace talvex_textnorm::lang::ta::number
