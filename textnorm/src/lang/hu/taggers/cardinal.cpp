/*
 * Turns digit strings into Hungarian number words and offers the readings that may start at a
 * position as candidates with an end, a weight and an id. Cardinal::run takes the growing numbers
 * that Numbers yields and, at the end of each, tests what follows: an ending, a ratio, a score, a
 * dose or a range. The words come from spell_number, and the suffix helpers join endings to them
 * by vowel harmony and stem changes. Text is made in callbacks that the sink calls only on a
 * re-run, matching by end, weight and id, so pushes must depend on nothing but the text and the
 * start, and of two pushes equal in all three the first gives the text.
 */
#include "cardinal.h"
#include "ordinal.h"

#include "../../common.h"

#include "../../../text.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::hu::taggers::cardinal {

namespace {

// Indexed by the digit's value; also used directly wherever digits are said one by one.
constexpr std::array<std::string_view, 10> UNITS = {"nulla", "egy",  "kettő", "három", "négy",
                                                    "öt",    "hat",  "hét",   "nyolc", "kilenc"};
// Indexed by the hundreds digit. The entries for 0 and 1 are empty because spell_up_to_999 reads
// this table only from 200 up and says a plain "száz" for 100 to 199.
constexpr std::array<std::string_view, 10> HUNDREDS_PREFIX = {"",   "",    "két",  "három", "négy",
                                                              "öt", "hat", "hét", "nyolc", "kilenc"};
// For round tens only: 20 is "húsz", while 25 takes its first part from TENS_BEFORE_UNIT.
constexpr std::array<std::string_view, 10> TENS_ALONE = {"",       "tíz",     "húsz",     "harminc", "negyven",
                                                         "ötven",  "hatvan",  "hetven",   "nyolcvan", "kilencven"};
// Differs from TENS_ALONE only at 10 and 20, whose forms change before a unit: "tizenöt",
// "huszonöt".
constexpr std::array<std::string_view, 10> TENS_BEFORE_UNIT = {"",      "tizen",  "huszon", "harminc",  "negyven",
                                                               "ötven", "hatvan", "hetven", "nyolcvan", "kilencven"};
// Indexed by the power of a thousand. The eight entries match the eight groups of
// spell_number_impl, so a new scale needs changes in both places and in MAX_DIGITS.
constexpr std::array<std::string_view, 8> SCALES = {"",        "ezer",     "millió",   "milliárd",
                                                    "billió",  "billiárd", "trillió",  "trilliárd"};

// A correction for a number already joined to its ending. The pattern holds the end of the stem as
// well as the ending, so compounds match too: "huszonháromas" becomes "huszonhármas".
struct StemFix {
    std::string_view ending;
    std::string_view replacement;
};

// No pattern here is the tail of another, so at most one can match and the order of the entries
// does not matter. A new pair should keep that, since apply_stem_fixes stops at its first match.
constexpr StemFix STEM_FIXES[] = {
    {"háromas", "hármas"},     {"háromast", "hármast"},   {"háromat", "hármat"},       {"hároman", "hárman"},
    {"hétes", "hetes"},        {"hétest", "hetest"},      {"hétet", "hetet"},          {"kettőes", "kettes"},
    {"kettőest", "kettest"},   {"kettőszer", "kétszer"},  {"kettőszeres", "kétszeres"}, {"kettően", "ketten"},
    {"héten", "heten"},        {"ezeres", "ezres"},       {"ezerest", "ezrest"},     {"ezeret", "ezret"},
};

// The case and derivational endings a hyphen may join to a number.
constexpr std::string_view CASE_ENDINGS[] = {
    "ban",  "ben",  "ba",  "be",  "ra",  "re",  "ról",  "ről",  "tól",  "től",    "ig",     "kor",
    "nál",  "nél",  "hoz", "hez", "höz", "ból", "ből",  "nak",  "nek",  "on",     "en",     "ön",
    "n",    "t",    "at",  "et",  "ot",  "öt",  "val",  "vel",  "mal",  "mel",    "tal",    "tel",
    "nal",  "nel",  "sal", "sel", "szal", "szel", "zal", "zel", "ral",  "rel",    "lal",    "lel",
    "kal",  "kel",  "gyal", "gyel", "dal", "del", "cal", "cel", "szor", "szer",   "ször",   "szoros",
    "szeres", "szörös", "as", "es", "os", "ös", "ast", "est", "ost", "öst", "ért", "szál",
};
// Endings a hyphen joins to a number that are no case endings.
constexpr std::string_view FURTHER_ENDINGS[] = {"an", "féle", "fajta"};
// No accepted ending has more letters than this, so the scan after a hyphen is bounded.
constexpr size_t LONGEST_ENDING = 6;

// Eight groups of three digits, the most that spell_number_impl can spell; it drops whatever lies
// above its eighth group.
constexpr size_t MAX_DIGITS = 24;

// The adjective endings a case ending may follow: "M7-esen" is M hetesen.
constexpr std::string_view ADJECTIVE_ENDINGS[] = {"as", "es", "os", "ös"};

// The adjective ending that starts a longer `ending`, or none.
std::string_view adjective_ending(std::string_view ending) {
    // The ending must be strictly longer than the adjective, so a bare "es" gives none. The
    // recursion in with_ending stops because of this.
    for (std::string_view e : ADJECTIVE_ENDINGS) {
        if (ending.size() > e.size() && common::starts_with(ending, e)) {
            return e;
        }
    }
    return {};
}

// Matches whole endings, not prefixes, so a caller that scans letter by letter has to ask again
// after each letter.
bool accepted_ending(std::string_view ending) {
    for (std::string_view e : FURTHER_ENDINGS) {
        if (e == ending) {
            return true;
        }
    }
    return is_case_ending(ending);
}

// The end of a dose by the times of day, three single digits joined by hyphens from `p`
// ('1-0-1'), or 0.
size_t dose_end(std::u32string_view chars, size_t p) {
    // Looks at p + 1 and p + 3 for the hyphens and at p + 2 and p + 4 for the digits. The digit at
    // p itself is the caller's duty to check.
    for (size_t k = 1; k <= 3; k += 2) {
        if (common::char_at(chars, p + k) != '-' || !common::is_ascii_digit(common::char_at(chars, p + k + 1))) {
            return 0;
        }
    }
    // A further digit or hyphen means a longer string, so '1-0-10' and '1-0-1-2' are refused.
    const char32_t next = common::char_at(chars, p + 5);
    return common::is_ascii_digit(next) || next == '-' ? 0 : p + 5;
}

// Books of the Bible whose chapter and verse follow: 'Jn 3:16', 'Jn 3,16'.
constexpr std::u32string_view BIBLE_BOOKS[] = {U"Mt",    U"Mk",     U"Lk",  U"Jn",    U"Máté", U"Márk", U"Lukács",
                                               U"János", U"ApCsel", U"Róm", U"Zsolt", U"Jel",  U"Ter",  U"Iz"};

}  // namespace

bool after_bible_book(std::u32string_view chars, size_t start) {
    return common::any_word_before(chars, start, BIBLE_BOOKS);
}

namespace {

// Writes the negative field only for a negative number, and before the integer. Readings of
// several numbers pass false and, where a sign is needed, put "mínusz" into the words, since the
// field would cover the whole reading.
std::string cardinal_tag(bool negative, std::string_view words) {
    std::string out;
    common::TagWriter tag(out, "cardinal");
    if (negative) {
        tag.field("negative", "true");
    }
    tag.field("integer", words);
    tag.close();
    return out;
}

// The first back ('a'...) or front ('e'...) vowel from the end: 'b', 'f' or 0.
char last_harmony(std::u32string_view word) {
    // 'i' and 'í' are in neither set and are passed over: "harminc" is back through its "a", while
    // "tíz" has no other vowel and gives 0. The callers treat 0 as front.
    static const std::u32string_view BACK = U"aáoóuú";
    static const std::u32string_view FRONT = U"eéöőüű";
    for (size_t i = word.size(); i > 0; --i) {
        if (BACK.find(word[i - 1]) != std::u32string_view::npos) {
            return 'b';
        }
        if (FRONT.find(word[i - 1]) != std::u32string_view::npos) {
            return 'f';
        }
    }
    return 0;
}

// The second number of a scale with its article and in the allative ("a huszonötezerhez", "az
// ezerhez"), or with the `written` ending after it ("az ötvenezres").
std::string scale_words(Value value, std::string_view written = {}) {
    // For 25000: "huszonötezer" ends on a front "e", so the ending is "hez", and the consonant at
    // its head takes "a": "a huszonötezerhez". The words are never empty, as zero is "nulla", so
    // reading chars[0] is within bounds.
    const std::string words = spell_number(value, false);
    const std::u32string chars = text::decode_utf8(words);
    const char harmony = last_harmony(chars);
    std::string_view ending = harmony == 'b' ? "hoz" : "hez";
    // Among front vowels the last one decides the rounding: "öt" takes "höz" and "ezer" takes
    // "hez". The loop is skipped for harmony 0, so "tíz" keeps "hez".
    for (size_t i = chars.size(); harmony == 'f' && i > 0; --i) {
        if (std::u32string_view(U"eéöőüű").find(chars[i - 1]) != std::u32string_view::npos) {
            ending = std::u32string_view(U"öőüű").find(chars[i - 1]) != std::u32string_view::npos ? "höz" : "hez";
            break;
        }
    }
    const bool vowel = std::u32string_view(U"aáeéiíoóöőuúüű").find(chars[0]) != std::u32string_view::npos;
    return (vowel ? "az " : "a ") + with_ending(words, written.empty() ? ending : written);
}

}  // namespace

// Accepts a listed ending, or an adjective ending followed by a listed one: "esen" splits into
// "es" and "en". Without an adjective the tail is the whole ending, and the second test is off.
bool is_case_ending(std::string_view ending) {
    const std::string_view adjective = adjective_ending(ending);
    const std::string_view tail = ending.substr(adjective.size());
    for (std::string_view e : CASE_ENDINGS) {
        if (e == ending || (!adjective.empty() && e == tail)) {
            return true;
        }
    }
    return false;
}

// A start that is past the end or not on a digit finishes the scan at once, so next() gives no
// reading and may index chars_[at_] on its first call.
Numbers::Numbers(std::u32string_view chars, size_t start) : chars_(chars), at_(start) {
    done_ = start >= chars.size() || !common::is_ascii_digit(chars[start]);
}

// Each call gives the next longer number from the same start. '25 000' yields 2, 25 and then
// 25000, so a caller sees each possible end, shortest first. After false, done_ is set and further
// calls also give false.
bool Numbers::next(NumberReading & reading) {
    if (done_) {
        return false;
    }
    if (!grouping_) {
        // A leading zero is a number by itself and ends the scan: '007' yields only 0, one
        // character long. Longer runs with a leading zero are spelled digit by digit in
        // Cardinal::run.
        if (digits_ == 0 && chars_[at_] == '0') {
            done_ = true;
            reading = {at_ + 1, 0};
            return true;
        }
        if (at_ < chars_.size() && common::is_ascii_digit(chars_[at_]) && digits_ < MAX_DIGITS) {
            value_ = value_ * 10 + (chars_[at_] - '0');
            ++digits_;
            ++at_;
            reading = {at_, value_};
            return true;
        }
        grouping_ = true;
        // Only one to three digits may come before a grouped part, so '2024 100' stops at 2024 and
        // is not joined into one number.
        if (digits_ >= 4) {
            done_ = true;
            return false;
        }
    }
    // The length test comes first and keeps the reads up to at_ + 3 within the text. Each group is
    // checked by itself, so a number may use points and blanks together, as in '1.234 567'.
    const bool group = digits_ + 3 <= MAX_DIGITS && at_ + 3 < chars_.size() &&
                       (chars_[at_] == '.' || chars_[at_] == ' ') && common::is_ascii_digit(chars_[at_ + 1]) &&
                       common::is_ascii_digit(chars_[at_ + 2]) && common::is_ascii_digit(chars_[at_ + 3]);
    if (!group) {
        done_ = true;
        return false;
    }
    for (size_t k = 1; k <= 3; ++k) {
        value_ = value_ * 10 + (chars_[at_ + k] - '0');
    }
    digits_ += 3;
    // Past the separator and its three digits, where the next group's separator would stand.
    at_ += 4;
    reading = {at_, value_};
    return true;
}

// Expects n below 1000, since the hundreds digit indexes a table of ten. For 215 it appends
// "kétszáz", "tizen" and "öt".
void spell_up_to_999(unsigned n, std::string & out) {
    const unsigned r = n % 100;
    if (n >= 200) {
        out.append(HUNDREDS_PREFIX[n / 100]).append("száz");
    } else if (n >= 100) {
        out.append("száz");
    }
    // Without this return a round hundred would fall through to UNITS[0] and end in "nulla".
    if (n >= 100 && r == 0) {
        return;
    }
    if (n == 0) {
        out.append(UNITS[0]);
        return;
    }
    if (r >= 10) {
        if (r % 10 != 0) {
            out.append(TENS_BEFORE_UNIT[r / 10]).append(UNITS[r % 10]);
        } else {
            out.append(TENS_ALONE[r / 10]);
        }
    } else {
        out.append(UNITS[r]);
    }
}

// Cuts the value into groups of three digits and says them from the highest down, skipping empty
// ones. 2024 is "kettőezer", a hyphen and "huszonnégy". With egy_before_scale a million is
// "egymillió", without it "millió"; a lone thousand is "ezer" either way.
void spell_number_impl(Value value, std::string & out, bool egy_before_scale) {
    if (value == 0) {
        out.append(UNITS[0]);
        return;
    }
    // Filled from the lowest group up, so groups[i] belongs to SCALES[i]; the loop below then runs
    // backwards.
    std::array<unsigned, 8> groups{};
    for (unsigned & g : groups) {
        g = static_cast<unsigned>(value % 1000);
        value /= 1000;
    }
    bool first = true;
    // Where this number's text begins. The test for a leading two measures from here, so words
    // already in out do not affect it.
    const size_t start = out.size();
    for (size_t k = groups.size(); k > 0; --k) {
        const size_t   i = k - 1;
        const unsigned g = groups[i];
        if (g == 0) {
            continue;
        }
        // Groups are joined by a hyphen, except after a bare "ezer": 2500 is "kettőezer-ötszáz"
        // but 1500 is "ezerötszáz". Only the thousands group counts here, so 1001500 is
        // "millió-ezerötszáz".
        if (!first && !(i == 0 && groups[1] == 1)) {
            out.push_back('-');
        }
        first = false;
        if (i == 0) {
            spell_up_to_999(g, out);
        } else if (i == 1 && g == 1) {
            out.append(SCALES[1]);
        } else if (g == 1) {
            out.append(egy_before_scale ? "egy" : "").append(SCALES[i]);
        } else {
            spell_up_to_999(g, out);
            // A two before a scale is "két" ("tizenkétezer", "kétmillió"), but a leading
            // 2000 keeps "kettőezer" as years are said.
            if (common::ends_with(out, "kettő") &&
                !(i == 1 && out.size() - start == std::string_view("kettő").size())) {
                // Reached for 12000 ("tizenkétezer"), for 2000000 ("kétmillió") and for a two that
                // follows a higher group, as in 1002000 ("millió-kétezer").
                out.replace(out.size() - std::string_view("kettő").size(), std::string_view("kettő").size(), "két");
            }
            out.append(SCALES[i]);
        }
    }
}

std::string spell_number(Value value, bool egy_before_scale) {
    std::string out;
    spell_number_impl(value, out, egy_before_scale);
    return out;
}

// Spells an amount, where a leading 2000 is "kétezer" instead of the year's "kettőezer": 2500
// gives "kétezer-ötszáz". Only the start needs care, since spell_number already says "két" before
// the other scales.
std::string amount_words(Value value, bool egy_before_scale) {
    std::string words = spell_number(value, egy_before_scale);
    if (common::starts_with(words, "kettőezer")) {
        words.replace(0, std::string_view("kettő").size(), "két");
    }
    return words;
}

// The form before a counted noun: only a final "kettő" is shortened, so 12 is "tizenkét", while
// 2000 stays "kettőezer" because its two is not at the end.
std::string count_words(Value value) {
    std::string words = spell_number(value, false);
    if (common::ends_with(words, "kettő")) {
        words.replace(words.size() - std::string_view("kettő").size(), std::string_view("kettő").size(), "két");
    }
    return words;
}

std::string count_range(Value from, Value to) {
    return count_words(from) + "-" + count_words(to);
}

// The digit must be 0 to 9, as it indexes the table unchecked. The view points at a constant, so
// it stays valid.
std::string_view unit_word(unsigned digit) {
    return UNITS[digit];
}

// Works on the end of the joined text and returns it unchanged when no pattern matches, so it can
// be called for any number and ending.
std::string apply_stem_fixes(std::string_view text) {
    for (const StemFix & fix : STEM_FIXES) {
        if (common::ends_with(text, fix.ending)) {
            return std::string(text.substr(0, text.size() - fix.ending.size())).append(fix.replacement);
        }
    }
    return std::string(text);
}

// Joins a written ending to number words as they stand; the ending is not adapted to the vowels,
// so a caller must pick the right form or pass the one in the text.
std::string with_ending(std::string_view words, std::string_view ending) {
    if (ending.empty()) {
        return std::string(words);
    }
    // "nulla" lengthens its last vowel before an ending: "nullával", "nullára".
    if (common::ends_with(words, "nulla")) {
        // Dropping one byte is enough, as "a" is plain ASCII. This test comes before the
        // adjective's, so a longer ending on "nulla" is appended whole.
        return std::string(words.substr(0, words.size() - 1)).append("á").append(ending);
    }
    // The adjective takes its stem fix before the case ending: "hetes" and "en".
    if (const std::string_view adjective = adjective_ending(ending); !adjective.empty()) {
        // For "hét" and "esen" the inner call gives "hetes", and "en" follows. Joined in one go,
        // "hétesen" would match no stem fix. The recursion goes one level deep, since a bare
        // adjective ending holds no shorter one.
        return with_ending(words, adjective).append(ending.substr(adjective.size()));
    }
    return apply_stem_fixes(std::string(words).append(ending));
}

// The blank in the pattern limits the change to a two with a word after it; a final "kettő" stays.
// It also covers compounds ("tizenkettő " becomes "tizenkét "), and the loop ends because the
// replacement never contains the pattern.
std::string twos_before_nouns(std::string words) {
    constexpr std::string_view TWO = "kettő ";
    for (size_t at = words.find(TWO); at != std::string::npos; at = words.find(TWO, at)) {
        words.replace(at, TWO.size(), "két ");
    }
    return words;
}

// Picks "szor", "szer" or "ször" by the last vowel that decides: "hatszor", "négyszer", "ötször".
std::string times_word(std::string_view words) {
    // Taken out first because the "ő" would choose "ször", while the stem fix that makes "kétszer"
    // expects "kettőszer".
    if (common::ends_with(words, "kettő")) {
        return with_ending(words, "szer");
    }
    const std::u32string w = text::decode_utf8(words);
    for (size_t i = w.size(); i > 0; --i) {
        if (std::u32string_view(U"aáoóuú").find(w[i - 1]) != std::u32string_view::npos) {
            return with_ending(words, "szor");
        }
        if (std::u32string_view(U"öőüű").find(w[i - 1]) != std::u32string_view::npos) {
            return with_ending(words, "ször");
        }
        // 'i' and 'í' leave the choice to the vowels before them: "harmincszor", "tízszer".
        if (std::u32string_view(U"eé").find(w[i - 1]) != std::u32string_view::npos) {
            return with_ending(words, "szer");
        }
    }
    // Reached when the word has no vowel but 'i' or 'í', as "tíz".
    return with_ending(words, "szer");
}

// The words must not be empty, since the last letter is read unchecked. Only "a" and "e" occur in
// the ending, so a word without a deciding vowel takes the front form: "tízzel".
std::string instrumental(std::string_view words) {
    if (common::ends_with(words, "nulla")) {
        return with_ending(words, "val");
    }
    const std::u32string chars = text::decode_utf8(words);
    const std::string_view vowel_ending = last_harmony(chars) == 'b' ? "al" : "el";
    const char32_t last = chars.back();
    // After a vowel the "v" stays: "kettővel", "millióval".
    if (std::u32string_view(U"aáeéiíoóöőuúüű").find(last) != std::u32string_view::npos) {
        return std::string(words).append("v").append(vowel_ending);
    }
    // The ending's "v" takes the sound of the last consonant, doubled on the first letter of
    // a digraph: "hárommal", "eggyel", "hússzal".
    const bool digraph = chars.size() >= 2 && (last == 'y' || (last == 'z' && chars[chars.size() - 2] == 's') ||
                                               (last == 's' && chars[chars.size() - 2] == 'z'));
    // For "húsz" the digraph is "sz", so the letter doubled is "s", put in before the pair: "hú",
    // "s", "sz", "al". For "három" the last letter is simply repeated: "hárommal".
    const std::string doubled = text::encode_utf8(std::u32string(1, chars[chars.size() - (digraph ? 2 : 1)]));
    // Counted in bytes, unlike the letters above. The two agree as long as the word ends in ASCII
    // consonants, which holds for the number words here.
    const size_t tail = digraph ? 2 : 1;
    return std::string(words.substr(0, words.size() - tail))
        .append(doubled)
        .append(words.substr(words.size() - tail))
        .append(vowel_ending);
}

// A final "a" is lengthened first ("nullától"). Otherwise the last deciding vowel chooses, with
// the front form when there is none: "hattól", "tíztől".
std::string from_suffix(std::string_view word) {
    if (common::ends_with(word, "a")) {
        return std::string(word.substr(0, word.size() - 1)).append("ától");
    }
    const char harmony = last_harmony(text::decode_utf8(word));
    return std::string(word).append(harmony == 'b' ? "tól" : "től");
}

// This ending has one form for all vowels, so only the lengthening of a final "a" needs care:
// "nulláig", "kettőig".
std::string to_suffix(std::string_view word) {
    if (common::ends_with(word, "a")) {
        return std::string(word.substr(0, word.size() - 1)).append("áig");
    }
    return std::string(word).append("ig");
}

namespace {

// How a range of two numbers is read by the word after it: 'között' takes "és" ("1914 és
// 1918 között"), a counted noun the two counts ("két-három tojás"), anything else "-tól -ig".
enum class RangeJoin { FromTo, Between, Count };

// Looks at the word after the range's end. The counted nouns match as stems, so inflected forms
// count too, and some stand twice for a vowel that changes ("óra", "órá"). The word "közé" must
// match whole, because as a stem it would also take "közép".
RangeJoin range_join(std::u32string_view chars, size_t end) {
    static constexpr std::array<std::u32string_view, 26> COUNTED_STEMS = {
        U"tojás",     U"perc",  U"másodperc", U"óra",     U"órá",    U"nap",    U"hét",         U"het",   U"hónap",
        U"év",        U"darab", U"ember",     U"alkalom", U"szelet", U"gerezd", U"csésze",      U"kanál", U"evőkanál",
        U"teáskanál", U"oldal", U"tablett",   U"kapszul", U"csepp",  U"adag",   U"filmtablett", U"tasak"};
    const std::u32string_view word = common::word_after(chars, end);
    const auto starts = [word](std::u32string_view stem) { return word.substr(0, stem.size()) == stem; };
    if (starts(U"között") || word == U"közé") {
        return RangeJoin::Between;
    }
    const bool counted = std::any_of(COUNTED_STEMS.begin(), COUNTED_STEMS.end(), starts);
    return counted ? RangeJoin::Count : RangeJoin::FromTo;
}

}  // namespace

// Makes a number lighter by 1000 for each group from the millions up that is exactly 1: 2000000
// gives 0, 1000000 gives -1000 and 1001000000 gives -2000. The thousands never count.
int64_t large_number_bonus(Value value) {
    if (value < 1000000) {
        return 0;
    }
    int64_t bonus = 0;
    for (Value q = value / 1000000; q > 0; q /= 1000) {
        bonus -= q % 1000 == 1 ? 1000 : 0;
    }
    return bonus;
}

// Runs alike in search and re-run, pushing the same ends, weights and ids in the same order. The
// callbacks capture locals by reference, which works because push calls them before it returns or
// not at all. The ids are local to this tagger and must stay below 1000, the step between members.
void Cardinal::run(std::u32string_view chars, size_t start, Sink & sink) const {
    if (start >= chars.size()) {
        return;
    }
    const bool   negative = is_minus(chars[start]);
    const size_t p = negative ? start + 1 : start;
    // Digits after a leading zero are said one by one, with a reading for each length: '007' gives
    // "nulla nulla" and "nulla nulla hét". The lone zero comes from the Numbers loop below.
    if (!negative && p + 1 < chars.size() && chars[p] == '0') {
        for (size_t j = p + 1; j < chars.size() && common::is_ascii_digit(chars[j]); ++j) {
            sink.push(j + 1, 1100000, 0, [&] {
                std::string words;
                for (size_t i = start; i <= j; ++i) {
                    words.append(i > start ? " " : "").append(UNITS[chars[i] - '0']);
                }
                return cardinal_tag(false, words);
            });
        }
    }
    // Thirteen digits or more unparted are a code (a chip's, a bar code's), said one by one.
    const bool run_start = p == 0 || !common::is_ascii_digit(chars[p - 1]);
    // When the start lies inside a digit run, the run counts as empty here, so the tail of a long
    // code is not taken for a code of its own.
    const size_t run_end = run_start ? common::digit_run_end(chars, p) : p;
    if (!negative && run_end - p >= 13 && chars[p] != '0') {
        sink.push(run_end, 1100000, 0, [&] {
            std::string words;
            for (size_t i = p; i < run_end; ++i) {
                words.append(i > p ? " " : "").append(UNITS[chars[i] - '0']);
            }
            return cardinal_tag(false, words);
        });
        // No shorter number from this start is offered, so such a code cannot be split into a
        // cardinal and a rest.
        return;
    }
    Numbers numbers(chars, p);
    NumberReading n;
    // The tests below run for each length of the number, so '25 000' is also tried as 2 and 25;
    // most patterns then fail because the next character does not fit.
    while (numbers.next(n)) {
        const int64_t w = 1100000 + large_number_bonus(n.value);
        // True when a single digit is followed by a separator: '2 000' is "kétezer" while '2000'
        // is "kettőezer". Longer leading groups need no test, since "kettőezer" arises only from a
        // leading group of exactly 2.
        const bool grouped = n.end - p > 4 && !common::is_ascii_digit(chars[p + 1]);
        sink.push(n.end, w, 0, [&] {
            return cardinal_tag(negative, grouped ? amount_words(n.value, false) : spell_number(n.value, false));
        });
        const char32_t after = common::char_at(chars, n.end);
        // An age limit: '18+' is "tizennyolc plusz".
        if (!negative && after == '+' && !common::is_ascii_digit(common::char_at(chars, n.end + 1))) {
            sink.push(n.end + 1, w, 6, [&] { return cardinal_tag(false, spell_number(n.value, false) + " plusz"); });
        }
        // A count of times on a label: 'naponta 2×' is "naponta kétszer".
        if (!negative && after == U'\u00D7' && !common::is_ascii_digit(common::char_at(chars, n.end + 1))) {
            sink.push(n.end + 1, w, 9, [&] { return cardinal_tag(false, times_word(spell_number(n.value, false))); });
        }
        // A product: '2 x 350 Ft' is "kétszer háromszázötven forint".
        if (!negative && chars.substr(n.end, 3) == U" x " &&
            common::is_ascii_digit(common::char_at(chars, n.end + 3))) {
            // Ends after the "x" and before the blank, so the second number is left for a reading
            // of its own.
            sink.push(n.end + 2, w, 9, [&] { return cardinal_tag(false, times_word(spell_number(n.value, false))); });
        }
        // A dose: 'naponta 3 x 1 tabletta' is "háromszor egy", as '3x1' reads; '2×1' comes with its sign
        // already said.
        size_t dose_count = 0;
        // At most one of the three spellings can match at a given end; dose_count then holds the
        // index of the second number, and 0 means none.
        for (const std::u32string_view times :
             {std::u32string_view(U" x "), std::u32string_view(U"x"), std::u32string_view(U" szorozva ")}) {
            if (chars.substr(n.end, times.size()) == times) {
                dose_count = n.end + times.size();
            }
        }
        if (!negative && dose_count != 0 && n.end - p <= 2) {
            static constexpr std::u32string_view DOSES[] = {
                U"tabletta", U"tablettát", U"filmtabletta", U"filmtablettát", U"kapszula", U"kapszulát",
                U"csepp",    U"cseppet",   U"adag",         U"adagot",        U"tasak",    U"tasakot"};
            const size_t count_end = common::digit_run_end(chars, dose_count);
            const std::u32string_view noun = common::word_after(chars, count_end);
            // The second number has one or two digits without a leading zero, and the noun must
            // match a listed form exactly. In '3 x 2 tabletta' the reading is "háromszor két" and
            // ends before the noun.
            if (count_end > dose_count && count_end - dose_count <= 2 && chars[dose_count] != '0' &&
                std::find(std::begin(DOSES), std::end(DOSES), noun) != std::end(DOSES)) {
                Value count = 0;
                for (size_t k = dose_count; k < count_end; ++k) {
                    count = count * 10 + (chars[k] - '0');
                }
                sink.push(count_end, w - 1, 12, [&] {
                    // The count stands before its noun: "háromszor két tabletta".
                    std::string dose = spell_number(count, false);
                    if (common::ends_with(dose, "kettő")) {
                        dose.replace(dose.size() - std::string_view("kettő").size(), std::string::npos, "két");
                    }
                    return cardinal_tag(false, times_word(spell_number(n.value, false)) + " " + dose);
                });
            }
        }
        // Each accepted prefix of the letters gets its own reading, so '5-ben' is offered with
        // "be" and with "ben". The end counts the hyphen and the letters, not bytes.
        if (after == '-' && n.end + 1 < chars.size()) {
            std::string ending;
            for (size_t k = 1; k <= LONGEST_ENDING && n.end + k < chars.size() &&
                               is_hungarian_letter(chars[n.end + k]);
                 ++k) {
                common::append_chars(ending, chars.substr(n.end + k, 1));
                if (accepted_ending(ending)) {
                    sink.push(n.end + k + 1, w, 1, [&] {
                        return cardinal_tag(negative, with_ending(spell_number(n.value, false), ending));
                    });
                }
            }
        }
        // A chapter and a verse after a book of the Bible, no clock time or decimal.
        if (!negative && (after == ':' || after == ',') && n.end - p <= 3 && after_bible_book(chars, start)) {
            const auto value = [&](size_t from, size_t to) {
                Value v = 0;
                for (size_t k = from; k < to; ++k) {
                    v = v * 10 + (chars[k] - '0');
                }
                return v;
            };
            const size_t q = common::digit_run_end(chars, n.end + 1);
            // One to three digits for the verse, as the difference includes the separator. The
            // weight is 100000 below the plain cardinal's.
            if (q > n.end + 1 && q - n.end <= 4) {
                sink.push(q, w - 100000, 5, [&] {
                    return cardinal_tag(false,
                                        spell_number(n.value, false) + ", " + spell_number(value(n.end + 1, q), false));
                });
                // Verses from one to another: 'Mt 5:3-12' is "Mt öt, háromtól tizenkettőig".
                const size_t last = common::char_at(chars, q) == '-' ? common::digit_run_end(chars, q + 1) : q;
                // In '5:3-12' q is 3 and last is 6. Without a hyphen last equals q, and with no
                // digit after it last is q + 1, so both cases fail the first test.
                if (last > q + 1 && last - q <= 4) {
                    sink.push(last, w - 100000, 5, [&] {
                        return cardinal_tag(false, spell_number(n.value, false) + ", " +
                                                       from_suffix(spell_number(value(n.end + 1, q), true)) + " " +
                                                       to_suffix(spell_number(value(q + 1, last), true)));
                    });
                }
            }
        }
        // A map's scale: '1:25 000' is "egy a huszonötezerhez", no clock time.
        if (!negative && after == ':' && n.value == 1 && n.end == p + 1) {
            // The second number goes through the same scanner, so '25 000' is tried as 2, 25 and
            // 25000.
            Numbers scales(chars, n.end + 1);
            NumberReading d;
            while (scales.next(d)) {
                // Odds against a large count: '1:140 millió' is "egy a száznegyvenmillióhoz".
                for (const auto & [word, scale] : {std::pair<std::u32string_view, Value>{U" millió", 1000000},
                                                   std::pair<std::u32string_view, Value>{U" milliárd", 1000000000}}) {
                    const size_t end = d.end + word.size();
                    const Value odds = d.value * scale;
                    // The large-number word must end here, so a form with a further letter, such
                    // as "milliós", is not taken. This test comes before the lower limit on
                    // d.value because 140 or even 14 may stand before "millió".
                    if (chars.substr(d.end, word.size()) == word && !is_hungarian_letter(common::char_at(chars, end))) {
                        sink.push(end, w - 100000, 7,
                                  [odds] { return cardinal_tag(false, "egy " + scale_words(odds)); });
                    }
                }
                // Below 100 a plain '1:25' is not taken for a scale. This also drops the first
                // steps 2 and 25 of '25 000'.
                if (d.value < 100) {
                    continue;
                }
                sink.push(d.end, w - 100000, 7, [&] { return cardinal_tag(false, "egy " + scale_words(d.value)); });
                // With an ending the second number takes it: '1:50 000-es' is "egy az ötvenezres".
                std::string ending;
                for (size_t k = 1; k <= LONGEST_ENDING && common::char_at(chars, d.end) == '-' &&
                                   d.end + k < chars.size() && is_hungarian_letter(chars[d.end + k]);
                     ++k) {
                    common::append_chars(ending, chars.substr(d.end + k, 1));
                    if (accepted_ending(ending)) {
                        sink.push(d.end + k + 1, w - 100000, 8,
                                  [&] { return cardinal_tag(false, "egy " + scale_words(d.value, ending)); });
                    }
                }
            }
        }
        // A ratio beside the word that names it: 'hígítás 1:10' is "egy a tízhez", no clock
        // time or score.
        // So is a model railway's scale, 'H0, 1:87'.
        std::optional<common::ColonRatio> ratio =
            negative
                ? std::nullopt
                : common::named_ratio(chars, p, {U"hígít", U"arány", U"méretarány", U"keverék", U"keverés", U"lépték"});
        // The gauge is tried only when no naming word was found; with a minus sign the ratio stays
        // empty.
        ratio = ratio || negative ? ratio : common::gauge_scale(chars, p);
        // The left side must be exactly the number read so far, so for '10:1' the step that has
        // read only the 1 is passed over.
        if (ratio && ratio->left.size() == n.end - p && ratio->right[0] != '0') {
            Value right = 0;
            for (const char32_t c : ratio->right) {
                right = right * 10 + (c - '0');
            }
            sink.push(ratio->end, w - 100000, 10,
                      [&] { return cardinal_tag(false, spell_number(n.value, false) + " " + scale_words(right)); });
        }
        // A dose: '1-0-1' is "egy nulla egy", no score or range.
        const size_t dose = !negative && n.end == p + 1 ? dose_end(chars, p) : 0;
        // Two lighter than the plain cardinal, and so also lighter than a score, which is one
        // lighter. The loop steps by two to pass the hyphens.
        if (dose != 0) {
            sink.push(dose, w - 2, 4, [&] {
                std::string words;
                for (size_t k = p; k < dose; k += 2) {
                    words.append(k > p ? " " : "").append(UNITS[chars[k] - '0']);
                }
                return cardinal_tag(false, words);
            });
        }
        // A score, with or without an ending on its second number ("2:1-re", "3-0-val"):
        // "kettő egyre".
        // After a colon only one digit follows, so that a clock time ("20:15-kor") stays one,
        // unless no hour stands before it ("50:50" ötven ötven).
        if (!negative && (after == ':' || after == '-' || after == 0x2013)) {
            // Takes at most four digits after the sign.
            size_t q = n.end + 1;
            while (q < chars.size() && q - n.end <= 4 && common::is_ascii_digit(chars[q])) {
                ++q;
            }
            const std::u32string_view right = chars.substr(n.end + 1, q - n.end - 1);
            // A colon parts a score that rises too ("3:6", "0:1"), which no range is written with.
            const bool rising = after == ':' && right.size() == 1 && n.end - p <= 2;
            // '3:6' passes as rising and '20:15' is refused, having two digits on the right and a
            // left side that can be an hour. '50:50' gets past the second test because 50 is above
            // 24.
            if ((rising || common::is_score(chars.substr(p, n.end - p), right)) &&
                (after != ':' || right.size() == 1 || n.value > 24)) {
                Value second = 0;
                for (const char32_t c : right) {
                    second = second * 10 + (c - '0');
                }
                // Lighter than the range of the same span: no range runs down.
                sink.push(q, w - 1, 3, [&] {
                    return cardinal_tag(false, spell_number(n.value, false) + " " + spell_number(second, false));
                });
                std::string ending;
                for (size_t k = 1; k <= LONGEST_ENDING && common::char_at(chars, q) == '-' && q + k < chars.size() &&
                                   is_hungarian_letter(chars[q + k]);
                     ++k) {
                    common::append_chars(ending, chars.substr(q + k, 1));
                    // A score's nought takes the adjective's bare "s": "1:0-s" egy nullás.
                    if (accepted_ending(ending) || (ending == "s" && second == 0)) {
                        sink.push(q + k + 1, w, 3, [&] {
                            return cardinal_tag(false, spell_number(n.value, false) + " " +
                                                           with_ending(spell_number(second, false), ending));
                        });
                    }
                }
            }
        }
        // A result of 0 means no range follows and skips the whole block.
        if (const size_t dash_end = range_dash_end(chars, n.end)) {
            size_t     q = dash_end;
            const bool second_negative = is_minus(common::char_at(chars, q));
            q += second_negative ? 1 : 0;
            Numbers       seconds(chars, q);
            NumberReading u;
            while (seconds.next(u)) {
                sink.push(u.end, w + large_number_bonus(u.value), 2, [&] {
                    // A sign on either side rules out "és" and the counted form, so such ranges
                    // are read from one number to the other: "mínusz öttől mínusz kettőig".
                    const bool signed_range = negative || second_negative;
                    const RangeJoin join = signed_range ? RangeJoin::FromTo : range_join(chars, u.end);
                    if (join == RangeJoin::Between) {
                        // Both numbers keep the "egy" before a scale here and in the from-to form,
                        // unlike the counts and the plain cardinal.
                        return cardinal_tag(false, spell_number(n.value, true) + " és " + spell_number(u.value, true));
                    }
                    if (join == RangeJoin::Count) {
                        return cardinal_tag(false, count_range(n.value, u.value));
                    }
                    // «2023/2024 tanévben» reads as «2023/2024. tanévben».
                    if (!signed_range && n.value >= 1900 && n.value < 2100 && u.value == n.value + 1 &&
                        common::word_after(chars, u.end).substr(0, 5) == U"tanév") {
                        // Only the second year becomes an ordinal. The two must follow each other
                        // and lie in the range of likely years, so other ranges before the same
                        // word keep their usual reading.
                        return cardinal_tag(false, spell_number(n.value, false) + "-" +
                                                       ordinal::cardinal_to_ordinal(spell_number(u.value, false)));
                    }
                    std::string words = negative ? "mínusz " : "";
                    words.append(from_suffix(spell_number(n.value, true))).append(" ");
                    words.append(second_negative ? "mínusz " : "").append(to_suffix(spell_number(u.value, true)));
                    return cardinal_tag(false, words);
                });
                // «2024/25 szezon» kettőezer-huszonnégy huszonöt szezon, «2024/25-ös» … huszonötös: a season's
                // two years, no span from one to the other.
                const bool season = !negative && !second_negative && n.value >= 1900 && n.value < 2100 &&
                                    u.end - dash_end == 2 && chars[dash_end] != '0' && u.value == (n.value + 1) % 100;
                // For 2024 and 25 the sum is 2025 and its last two digits match. A second year
                // such as '09' does not count, since the scanner stops after its zero.
                if (season) {
                    static constexpr std::u32string_view SEASONS[] = {U"szezon", U"évad", U"idény", U"bajnoki"};
                    const std::u32string_view word = common::word_after(chars, u.end);
                    if (std::any_of(std::begin(SEASONS), std::end(SEASONS),
                                    [word](std::u32string_view stem) { return word.substr(0, stem.size()) == stem; })) {
                        // One lighter than the from-to reading with the same end and id; the
                        // difference in weight also lets a re-run tell the two apart.
                        sink.push(u.end, w - 1, 2, [&] {
                            return cardinal_tag(false,
                                                spell_number(n.value, false) + " " + spell_number(u.value, false));
                        });
                    }
                    std::string ending;
                    for (size_t k = 1; k <= LONGEST_ENDING && common::char_at(chars, u.end) == '-' &&
                                       u.end + k < chars.size() && is_hungarian_letter(chars[u.end + k]);
                         ++k) {
                        common::append_chars(ending, chars.substr(u.end + k, 1));
                        // Unlike the scans above, the ending must reach the end of the word, so an
                        // accepted prefix of a longer one is not offered.
                        if (accepted_ending(ending) && !is_hungarian_letter(common::char_at(chars, u.end + k + 1))) {
                            sink.push(u.end + k + 1, w - 1, 2, [&, ending] {
                                return cardinal_tag(false, spell_number(n.value, false) + " " +
                                                               with_ending(spell_number(u.value, false), ending));
                            });
                        }
                    }
                }
                // «2024–2028-ig» kettőezer-huszonnégytől kettőezer-huszonnyolcig: the ending of the range's
                // end asks the start's -tól.
                if (!negative && !second_negative && chars.substr(u.end, 3) == U"-ig" &&
                    !is_hungarian_letter(common::char_at(chars, u.end + 3))) {
                    // The reading swallows the written '-ig', because to_suffix already says it;
                    // left outside, it would be said twice.
                    sink.push(u.end + 3, w + large_number_bonus(u.value), 12, [&] {
                        return cardinal_tag(false, from_suffix(spell_number(n.value, true)) + " " +
                                                       to_suffix(spell_number(u.value, true)));
                    });
                }
                // «10–20. oldal» tizedik-huszadik oldal: a point before a lowercase word makes both ordinals.
                if (!negative && !second_negative && common::char_at(chars, u.end) == '.' &&
                    common::char_at(chars, u.end + 1) == ' ' && text::is_lowercase(common::char_at(chars, u.end + 2))) {
                    // «2024/2025. tanév», «2024/25.»: the first year of a school year stays a cardinal.
                    const bool school_year =
                        n.value >= 1900 && n.value < 2100 &&
                        (u.value == n.value + 1 || (u.end - dash_end == 2 && u.value == (n.value + 1) % 100));
                    // The point belongs to the reading, hence the end one past the number. In
                    // '2024/2025. tanév' the first year stays "kettőezer-huszonnégy", while in
                    // '10–20. oldal' both numbers become ordinals.
                    sink.push(u.end + 1, w + large_number_bonus(u.value), 11, [&] {
                        const std::string first = spell_number(n.value, false);
                        return cardinal_tag(false, (school_year ? first : ordinal::cardinal_to_ordinal(first)) + "-" +
                                                       ordinal::cardinal_to_ordinal(spell_number(u.value, false)));
                    });
                }
            }
        }
    }
}

}  // namespace talvex_textnorm::lang::hu::taggers::cardinal
