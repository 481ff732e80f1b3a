/*
 * Offers plain words and punctuation marks as lattice candidates for Tamil text, sets up the
 * classifiers for signs, formulas, race times and IBANs, and rewrites awkward written forms ahead
 * of them. Word and TamilPunct both append candidates for one start position to a shared vector;
 * Word leaves their text empty until materialize, TamilPunct writes it at once. A single Tamil
 * object, built on first use, holds the classifiers and also fills the mark tables behind
 * punct_mark and is_boundary. Tamil::pre_classify passes the text through a long list of steps in
 * a fixed order, so a later step reads what an earlier one wrote.
 */
#include "mod.h"
#include "date_time.h"
#include "identifiers.h"
#include "number.h"

#include "../common.h"
#include "verbalize.h"
#include "../../text.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::ta {

namespace {

// The smaller weight is the cheaper reading, as Word takes its bonus off. A mark at 2100000 lies
// far below a clean word near 100000000, and a spoilt word costs twice a clean one.
constexpr int64_t PUNCT_WEIGHT = 2100000;
constexpr int64_t WORD_WEIGHT = 100000000;
// Taken off once for each Tamil word in a chunk: two of them give 100000000 - 200 = 99999800. It
// orders clean words among themselves and is far too small to reach the weight of a mark.
constexpr int64_t TAMIL_WORD_BONUS = 100;
constexpr int64_t SPOILT_WORD_WEIGHT = 200000000;
// A chunk offers every end up to this length and, past it, only the next one: a chunk of
// any length then takes a number of candidates linear in its length.
constexpr size_t MAX_WORD_SPAN = 32;

// Marks that stand only on their own.
constexpr std::u32string_view SPECIAL_MARKS = U"%‰~&§¶";
// Signs that keep a chunk from being a plain word.
constexpr std::u32string_view SYMBOLS = U"$¢€₩£¥₹₨₦৳₽₫₱฿₵₪₺₴₸₼₾֏#%‰~±&©®™§¶½¼¾⅓⅔⅕⅖⅗⅘⅙⅚⅐⅛⅜⅝⅞⅑⅒";

// The one grammar object, made at the first call and kept to the end of the program. Its
// constructor must not reach punct_mark or is_boundary: both lead back here, and entering the
// initialisation of GRAMMAR a second time before it is finished is undefined.
const Tamil & tamil() {
    static const Tamil GRAMMAR;
    return GRAMMAR;
}

// Marks of the ASCII range and of the Tamil block, answered without the classifier's set.
struct MarkCache {
    // Indexed by the code point itself, so callers must test c < 0x80 first.
    std::array<bool, 128> ascii{};
    // Indexed by the offset from U+0B80; 128 entries cover the block up to U+0BFF. For instance
    // U+0BE6 is found at 0x66.
    std::array<bool, 128> tamil{};
    std::array<bool, 128> ascii_symbol{};
    // Holds the whole answer of is_boundary for ASCII, with letters and digits already taken out.
    std::array<bool, 128> ascii_boundary{};
};

// Asks the classifier once for each of the 256 characters, so the tables are a snapshot: marks
// that changed later would not show in them.
MarkCache build_mark_cache() {
    MarkCache built;
    const TamilPunct & marks = tamil().marks();
    for (char32_t c = 0; c < 128; ++c) {
        built.ascii[c] = marks.is_mark(c);
        built.tamil[c] = marks.is_mark(0x0B80 + c);
        built.ascii_symbol[c] = SYMBOLS.find(c) != std::u32string_view::npos;
        // The further signs that is_boundary accepts, such as ± and ≈, all lie above 0x7F, so
        // spaces and marks are enough for this table. The alphanumeric test comes last and
        // overrules both.
        built.ascii_boundary[c] = (text::is_lattice_space(c) || built.ascii[c]) && !common::is_alphanumeric(c);
    }
    return built;
}

// Asked for every character: kept small so that it is inlined.
inline const MarkCache & mark_cache() {
    // Filled at the first call, which also builds the grammar through tamil() if nothing has done
    // so yet.
    static const MarkCache cache = build_mark_cache();
    return cache;
}

bool is_tamil_letter(char32_t c) {
    // Clearing the low seven bits leaves 0x0B80 for the whole Tamil block, so vowel signs and the
    // pulli count as letters too. The Tamil digits U+0BE6 to U+0BEF are taken out: U+0BE7 passes
    // the mask but fails the range. The zero-width non-joiner and joiner are let in, since they
    // may stand inside a written Tamil word.
    return ((c & ~char32_t(0x7F)) == 0x0B80 && !(c >= 0x0BE6 && c <= 0x0BEF)) || c == 0x200C || c == 0x200D;
}

// No sign is in the Tamil block.
bool is_symbol(char32_t c) {
    if (c < 0x80) {
        return mark_cache().ascii_symbol[c];
    }
    // The block test spares Tamil letters the search through SYMBOLS. A sign of the Tamil block
    // added to SYMBOLS would therefore not be found here.
    return (c & ~char32_t(0x7F)) != 0x0B80 && SYMBOLS.find(c) != std::u32string_view::npos;
}

// Builds the tag field name: "..." from chars[start, end); `end` is exclusive and must not lie
// before `start`.
std::string name_field(std::u32string_view chars, size_t start, size_t end) {
    std::string text = "name: \"";
    common::append_chars(text, chars.substr(start, end - start));
    text += '"';
    return text;
}

}  // namespace

// Answers from a table for ASCII and the Tamil block, which make up most of a Tamil text, and asks
// the classifier for the rest. The mask test guarantees that c - 0x0B80 lies between 0 and 127.
bool punct_mark(char32_t c) {
    if (c < 0x80) {
        return mark_cache().ascii[c];
    }
    if ((c & ~char32_t(0x7F)) == 0x0B80) {
        return mark_cache().tamil[c - 0x0B80];
    }
    return tamil().marks().is_mark(c);
}

// Tells whether a word may end before this character or begin after it. Word::candidates uses it
// on both sides, so a change here moves both the starts and the ends of words.
bool is_boundary(char32_t c) {
    if (c < 0x80) {
        return mark_cache().ascii_boundary[c];
    }
    // 0xB1 is the sign ±. It and the four mathematical signs separate words whether or not the
    // classifier counts them as marks. A character that is alphanumeric is no boundary even when
    // it is listed as a mark.
    return (text::is_lattice_space(c) || c == 0xB1 || c == U'≈' || c == U'≥' || c == U'≤' || c == U'√' ||
            punct_mark(c)) &&
           !common::is_alphanumeric(c);
}

// Walks once from `start` to the end of the chunk and adds a candidate at each place where a word
// may end, keeping the state of the scan in the variables below. Each such end gets a spoilt
// candidate, and a clean one besides if the characters so far allow it. Candidates already in
// `out` are left as they are.
void Word::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    // A word starts at the beginning of the text or right after a boundary. From the middle of a
    // word nothing is offered, nor from a start at or past the end, which includes an empty text.
    if (start >= chars.size() || (start > 0 && !is_boundary(chars[start - 1]))) {
        return;
    }
    // Once false it stays false for this start, so every longer end can only be a spoilt word.
    bool    valid = true;
    bool    seen_word = false;
    bool    previous_was_word = false;
    // Speaks of the word being read, and starts out true so that the first foreign character can
    // clear it.
    bool    word_is_tamil = true;
    int64_t tamil_words = 0;
    // The length of the current run of marks; a word character sets it back to zero.
    size_t  run = 0;
    bool    special = false;
    for (size_t i = start; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        // A word ends before an opening bracket, so that the numbers of gcd(12, 18) and of a
        // footnote's mark, ஆய்வு[12], are read.
        if (text::is_lattice_space(c) || ((c == '(' || c == '[') && i > start)) {
            // The ends already offered stay in `out`. A bracket at `start` itself does not stop
            // the scan, so a chunk may begin with one.
            return;
        }
        if (punct_mark(c)) {
            // The first mark after a word closes that word: it is counted if all of its characters
            // were Tamil letters, and the state is made ready for the next word.
            if (previous_was_word) {
                tamil_words += word_is_tamil ? 1 : 0;
                word_is_tamil = true;
                special = false;
                run = 0;
            }
            special = special || SPECIAL_MARKS.find(c) != std::u32string_view::npos;
            ++run;
            // A special mark may stand alone between words but not beside another mark. Since
            // `special` is remembered over the whole run, the order does not matter: a special
            // mark followed by a plain one spoils the word just as the reverse does.
            if (special && run >= 2) {
                valid = false;
            }
            previous_was_word = false;
        } else {
            // Reached only by characters that are no marks, so a sign of SYMBOLS that is also a
            // mark goes by the rule for special marks above.
            if (is_symbol(c)) {
                valid = false;
            }
            // One foreign letter or digit is enough: in a word such as abc-தமிழ், with the hyphen
            // as a mark, the first part does not count and the second does.
            word_is_tamil = word_is_tamil && is_tamil_letter(c);
            special = false;
            run = 0;
            previous_was_word = true;
            seen_word = true;
        }
        const size_t e = i + 1;
        // An end is offered only before a boundary or at the end of the text, so a word is not cut
        // between two letters.
        if (e == chars.size() || is_boundary(chars[e])) {
            if (valid && seen_word) {
                // A word still open at this end has not been counted yet and is added here without
                // touching tamil_words, because the scan may go on within it. After a mark the
                // last word is already in the count, and previous_was_word keeps it from being
                // counted twice.
                const int64_t n = tamil_words + (previous_was_word && word_is_tamil ? 1 : 0);
                // A chunk of marks alone has no clean reading, as seen_word is still false. The
                // empty text is filled in by Word::materialize.
                out.push_back({"", e, WORD_WEIGHT - TAMIL_WORD_BONUS * n, 0});
            }
            // Offered at each end, also beside a clean candidate, so that a chunk with a sign in
            // it still has a reading, if a dear one. The last value, 1 against 0, tells the two
            // apart.
            out.push_back({"", e, SPOILT_WORD_WEIGHT, 1});
            // The test comes after the candidates are added, so the first end at or past the limit
            // is still offered. With ends at lengths 30, 35 and 40 the first two are offered and
            // the third is not.
            if (e - start >= MAX_WORD_SPAN) {
                return;
            }
        }
    }
}

// Builds the text only when it is asked for, so the many candidates of Word::candidates cost no
// string each. `start` must be the one the candidate was made from; clean and spoilt words get the
// same text.
void Word::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    candidate.text = name_field(chars, start, candidate.end);
}

TamilPunct::TamilPunct() : marks_(common::DEFAULT_MARKS, {}, PUNCT_WEIGHT) {}

// Offers the marks at `start`, which must lie inside the text, since chars[start] is read at once.
// Two uses of the plus sign are settled first, each with a single candidate; all else comes from
// marks_ and is then filtered and given its text.
void TamilPunct::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    // A plus sign after a number that ends there is said: 18+, 50+ பேர்.
    if (chars[start] == '+' && start > 0 && text::is_digit(chars[start - 1]) &&
        (start + 1 == chars.size() || !common::is_alphanumeric(chars[start + 1]))) {
        // Returning here means the plus is not offered as a bare mark as well. In 5+3 the
        // character after the plus is alphanumeric, so that plus goes on to the tests below.
        out.push_back({"name: \"பிளஸ்\"", start + 1, PUNCT_WEIGHT, 0});
        return;
    }
    // A spaced plus before a fraction is a sum's: 3/4 + 1/4 முக்கால் கூட்டல் கால்.
    if (chars[start] == '+' && start >= 2 && chars[start - 1] == ' ' && text::is_digit(chars[start - 2]) &&
        common::char_at(chars, start + 1) == ' ' && common::is_ascii_digit(common::char_at(chars, start + 2)) &&
        common::char_at(chars, common::digit_run_end(chars, start + 2)) == '/') {
        // In "3/4 + 1/4" the plus is at 4: a blank at 3, the digit 4 at 2, a blank at 5, the digit
        // 1 at 6, and the digit run ends at 7 on the slash. "3 + 4" has no slash there and falls
        // through.
        out.push_back({"name: \"கூட்டல்\"", start + 1, PUNCT_WEIGHT, 0});
        return;
    }
    // `out` may hold candidates of other classifiers; only those from this index on are filtered
    // and rewritten.
    const size_t first = out.size();
    marks_.candidates(chars, start, out);
    // The runs come shortest first: chars[start, clean) holds no special mark and `run` is
    // the text of chars[start, written), so both grow once over the longest run.
    size_t clean = start;
    // Counts how far `run` has been written, so each character is appended once, however many runs
    // share it.
    size_t written = start;
    std::string run = "name: \"";
    size_t kept = first;
    for (size_t i = first; i < out.size(); ++i) {
        const size_t end = out[i].end;
        // A run from < to > counts as markup and is kept even with special marks inside.
        const bool markup = end - start > 1 && chars[start] == '<' && chars[end - 1] == '>';
        // A single mark is kept whatever it is; the search for special marks concerns longer runs
        // only.
        if (end - start > 1 && !markup) {
            while (clean < end && SPECIAL_MARKS.find(chars[clean]) == std::u32string_view::npos) {
                ++clean;
            }
            // `clean` has stopped at a special mark inside this run, so the run is dropped. It
            // stays there, and longer runs from the same start are dropped too, unless they are
            // markup. Of the runs of "..%", the first two would stay and the third would go.
            if (clean < end) {
                continue;
            }
        }
        // The kept candidates are moved to the front of the same vector. `kept` is at most `i`, so
        // no candidate is overwritten before it has been read.
        lattice::Candidate & kept_one = out[kept++];
        kept_one = out[i];
        // A run shorter than what `run` already holds is out of the expected order. Its text
        // cannot be cut from `run`, so marks_ writes it instead.
        if (end < written) {
            marks_.materialize(chars, start, kept_one);
            continue;
        }
        // Dropped runs do not advance `written`, so the next kept run catches up on the characters
        // they skipped.
        for (; written < end; ++written) {
            text::append_utf8(run, chars[written]);
        }
        // The closing quote goes to the candidate only; `run` stays open so that it can grow for
        // the next one.
        kept_one.text.reserve(run.size() + 1);
        kept_one.text.append(run).push_back('"');
    }
    // Cuts off the leftovers behind the kept candidates; with nothing dropped the size is
    // unchanged.
    out.resize(kept);
}

// Nothing is left to do, since candidates() has already written the text. A candidate added there
// with an empty text would stay empty.
void TamilPunct::materialize(std::u32string_view, size_t, lattice::Candidate &) const {}

namespace {

// Both sign weights lie below PUNCT_WEIGHT, so a sign read between its terms costs less than the
// same sign as a bare mark.
constexpr int64_t NOT_EQUAL_WEIGHT = 1000000;
constexpr int64_t SIGN_WEIGHT = 1000000;

// The words of a whole number.
std::optional<std::string> number_words(std::string_view digits) {
    // Gives none when number::cardinal cannot read the digits, and so lets the caller turn the
    // match down.
    const std::optional<number::CardinalReading> reading = number::cardinal(digits);
    return reading ? std::optional<std::string>(reading->words) : std::nullopt;
}

// The name of a letter beside "≠" ("a ≠ b" ஏ பிக்குச் சமம் இல்லை).
std::optional<std::string> letter_words(std::string_view letter) {
    // Setting bit 0x20 folds ASCII capitals to small letters: A is 0x41 and becomes 0x61. Digits
    // and other signs do not land between a and z and give none. Only the first byte is looked at,
    // so `letter` must not be empty.
    const char c = static_cast<char>(letter[0] | 0x20);
    return c >= 'a' && c <= 'z' ? std::optional<std::string>(identifiers::letter_name(c)) : std::nullopt;
}

// The dative of a letter's name, or none for a number's words: a final vowel takes க்கு
// (பிக்கு), a final consonant u and க்கு, doubled after one short vowel and after ட
// (எல்லுக்கு, இசட்டுக்கு, ஆருக்கு, எக்ஸுக்கு), and ய் takes க்கு as it is (ஒய்க்கு).
std::optional<std::string> letter_dative(std::string_view name) {
    // Decoded to code points, because the rules below look at the last two characters and not at
    // bytes.
    const std::u32string chars = text::decode_utf8(name);
    bool letter = false;
    for (char c = 'a'; c <= 'z'; ++c) {
        // The name is compared with those of all 26 letters. This is how not_equal_words, which
        // receives words and not the written sides, tells a letter from a number.
        letter = letter || identifiers::letter_name(c) == name;
    }
    if (!letter) {
        return std::nullopt;
    }
    // A name that does not end in the pulli ends in a vowel. The length is tested first, so that
    // the second character from the end exists.
    if (chars.size() < 2 || chars.back() != U'்' || chars[chars.size() - 2] == U'ய') {
        return std::string(name) + "க்கு";
    }
    const char32_t consonant = chars[chars.size() - 2];
    // Three code points with a short vowel in front mean vowel, consonant and pulli, as in எல்;
    // ஆர் has a long vowel and is not doubled.
    const bool doubled = consonant == U'ட' || (chars.size() == 3 && text::among(U"அஇஉஎஒ", chars[0]));
    std::u32string out = chars.substr(0, chars.size() - 1);
    // For எல் the cut text is எல; adding the pulli and ல gives எல்ல, and the ending makes it
    // எல்லுக்கு. ஆர் skips this and becomes ஆருக்கு.
    if (doubled) {
        out += U'்';
        out += consonant;
    }
    // The ending begins with the dependent vowel sign u, which joins the consonant left bare when
    // its pulli was cut off.
    return text::encode_utf8(out) + "ுக்கு";
}

// "5 ≠ 3": ஐந்து மூன்றுக்குச் சமம் இல்லை, the second side in the dative.
std::string not_equal_words(std::string_view first, std::string_view second) {
    // Letters are tried first, since their dative follows rules of its own; number::with_ending is
    // asked only when the words are no letter's name.
    std::optional<std::string> dative = letter_dative(second);
    if (!dative) {
        dative = number::with_ending(second, "க்கு", false);
    }
    // The dative takes a linking ச் before சமம். If neither way gives a dative, the second side is
    // said as it stands and without the link.
    return std::string(first) + " " + (dative ? *dative + "ச்" : std::string(second)) + " சமம் இல்லை";
}

// The letters of a formula's term by their names ("mc" எம் சி).
std::string formula_letters(std::string_view term) {
    // A term that identifiers::letters cannot read is kept as written, so the formula always gets
    // some text.
    return identifiers::letters(term).value_or(std::string(term));
}

// A race time with its fraction of a second, 1:23,45: ஒரு நிமிடம் இருபத்து மூன்று புள்ளி நான்கு
// ஐந்து விநாடி.
std::string race_words(const common::TimedRace & race) {
    // Minutes written as exactly "0" are left out, so 0:23,45 begins with its seconds. The results
    // of number::cardinal and number::digitwise are used without a test, so the fields must hold
    // digits that both can read.
    const std::string minutes =
        race.minutes == "0" ? "" : number::attributive(number::cardinal(race.minutes)->words) + " நிமிடம் ";
    // The seconds are read as one number and the fraction digit by digit: 45 is said as four five.
    return minutes + number::cardinal(race.seconds)->words + " புள்ளி " + *number::digitwise(race.fraction) + " விநாடி";
}

// A race time of hours with its fraction of a second, 1:02:03.4: ஒரு மணி இரண்டு நிமிடம் மூன்று
// புள்ளி நான்கு விநாடி.
std::string hours_race_words(const common::HoursRace & race) {
    // The rest goes through race_words, so minutes of "0" are left out after the hours as well.
    return number::attributive(number::cardinal(race.hours)->words) + " மணி " + race_words(race.rest);
}

// A spaced "=" before an amount of money, as in a rate of exchange (ஒரு டாலர் = ₹83): its
// word சமம் in its place.
std::optional<std::u32string> equals_before_money(std::u32string_view chars) {
    // What may follow "= " for it to count as money. ரூ also matches the beginning of a longer
    // word such as ரூபாய்.
    constexpr std::u32string_view SIGNS[] = {U"₹", U"$", U"€", U"£", U"¥", U"ரூ"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    // The bounds keep both neighbours and the first character after the blank inside the text; a
    // text shorter than four characters is not searched.
    for (size_t i = 1; i + 2 < chars.size(); ++i) {
        if (chars[i] != '=' || chars[i - 1] != ' ' || chars[i + 1] != ' ' ||
            std::none_of(std::begin(SIGNS), std::end(SIGNS),
                         [&](std::u32string_view sign) { return common::starts_with(chars, i + 2, sign); })) {
            continue;
        }
        // The copy is made at the first match only, and a text without one gives none.
        if (!out) {
            out.emplace();
        }
        // Only the sign is replaced and the blanks round it stay, so "டாலர் = ₹83" becomes "டாலர்
        // சமம் ₹83". `copied` is the first character not yet taken over.
        out->append(chars.substr(copied, i - copied)).append(U"சமம்");
        copied = i + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A double quote right after a number with no quotation open is an inch mark (15.6" திரை) and
// is written ″; a slash between two sizes of memory is a pause (4GB/64GB).
std::optional<std::u32string> inch_marks_and_memory_slashes(std::u32string_view chars) {
    // Each change puts one character in the place of another, so positions in the copy and in
    // `chars` stay the same.
    std::optional<std::u32string> out;
    for (size_t p = 1; p < chars.size(); ++p) {
        // With a quotation open, the quote after a number closes it, as in "Windows 11", and is
        // left alone. A letter or digit right after the quote rules out an inch mark too.
        const bool inch = chars[p] == '"' && common::is_ascii_digit(chars[p - 1]) &&
                          !common::is_alphanumeric(common::char_at(chars, p + 1)) && !common::quote_open(chars, p);
        // In 4GB/64GB the slash is at 3: the digit 4 at 0, G at 1, B at 2 and the digit 6 at 4.
        // The test p >= 3 keeps the look back inside the text.
        const bool memory = chars[p] == '/' && p >= 3 && common::is_ascii_digit(chars[p - 3]) && chars[p - 1] == 'B' &&
                            text::among(U"KMGT", chars[p - 2]) && common::is_ascii_digit(common::char_at(chars, p + 1));
        if (!inch && !memory) {
            continue;
        }
        if (!out) {
            out.emplace(chars);
        }
        (*out)[p] = inch ? U'\u2033' : U' ';
    }
    return out;
}

// A unit's short form with points and a case ending glued to it after a number as the unit's
// word with the ending (10 கி.மீ.யில் as 10 கிலோமீட்டரில், 5 கி.கி.க்கு as 5 கிலோகிராமுக்கு).
std::optional<std::u32string> dotted_unit_endings(std::u32string_view chars) {
    // The stems end in a bare consonant and the new endings begin with a vowel sign, so that they
    // join: கிலோமீட்டர and ில் give கிலோமீட்டரில். U+0BE6 is the Tamil digit zero.
    return common::dotted_unit_endings(
        chars, {{U"கி.மீ.", U"கிலோமீட்டர"}, {U"செ.மீ.", U"சென்டிமீட்டர"}, {U"மி.மீ.", U"மில்லிமீட்டர"}, {U"கி.கி.", U"கிலோகிராம"}},
        {{U"யில்", U"ில்"}, {U"இல்", U"ில்"}, {U"க்கு", U"ுக்கு"}}, U'\u0BE6');
}

// A size of two whole measures of one unit (2 m x 3 m) as the size with its unit once
// (2 x 3 m), so that it reads with the dative: இரண்டுக்கு மூன்று மீட்டர்.
std::optional<std::u32string> size_unit_once(std::u32string_view chars) {
    // Units are compared whole and as written, so a length missing here is left with its unit on
    // both sides.
    static constexpr std::u32string_view LENGTHS[] = {U"mm", U"cm",   U"m",    U"km", U"ft",
                                                      U"in", U"மி.மீ", U"செ.மீ", U"மீ",  U"கி.மீ"};
    const auto digit = [&](size_t i) { return common::is_ascii_digit(common::char_at(chars, i)); };
    std::optional<std::u32string> out;
    size_t copied = 0;
    // Here p is the times sign. In "2 m x 3 m" it is 4, the unit starts at u = 2 and the second
    // number at p + 2 = 6.
    for (size_t p = 3; p + 3 < chars.size(); ++p) {
        const size_t u = common::unit_before_times_sign(chars, p);
        // A result equal to p means that no unit stands before the sign.
        if (u == p) {
            continue;
        }
        const std::u32string_view unit = chars.substr(u, p - 1 - u);
        // Points at the blank before the unit, if there is one, so that the blank is dropped with
        // it; 2m and 2 m are handled alike.
        const size_t blank = u >= 2 && chars[u - 1] == ' ' ? u - 1 : u;
        // (Lengths only: "10 kg x 3 kg" is a product.)
        if (std::find(std::begin(LENGTHS), std::end(LENGTHS), unit) == std::end(LENGTHS) || blank == 0 ||
            !digit(blank - 1)) {
            continue;
        }
        const size_t q = common::digit_run_end(chars, p + 2);
        // The second number may be written with or without one blank before its unit.
        const size_t r = q + (common::char_at(chars, q) == ' ' ? 1 : 0);
        const char32_t next = common::char_at(chars, r + unit.size());
        // The second size must be a whole number with the very same unit, and that unit must end
        // there. A Tamil character after it would be a case ending or the rest of a longer word,
        // and a letter after m would make another unit.
        if (common::char_at(chars, q) == '.' || common::char_at(chars, q) == ',' ||
            chars.substr(r, unit.size()) != unit || common::is_alphanumeric(next) ||
            (next >= 0x0B80 && next <= 0x0BFF)) {
            continue;
        }
        // Goes back to the first digit of the first number, to see what stands before it.
        size_t n = blank;
        while (n > 0 && digit(n - 1)) {
            --n;
        }
        // A point or comma there means that the digits are only the tail of a number: "1.2 m x 3
        // m" is left as it is. A letter before them marks a code.
        if (n > 0 && (chars[n - 1] == '.' || chars[n - 1] == ',' || common::is_alphanumeric(chars[n - 1]))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        // Copies up to the end of the first number and goes on from the blank before the sign: "2
        // m x 3 m" becomes "2" and " x 3 m". In "2 m x 3 m x 4 m" the second match adds " x 3",
        // and the result is "2 x 3 x 4 m".
        out->append(chars.substr(copied, blank - copied));
        copied = p - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The months as a date reads them.
constexpr std::array<std::u32string_view, 12> TA_MONTHS = {
    U"ஜனவரி", U"பிப்ரவரி", U"மார்ச்", U"ஏப்ரல்", U"மே", U"ஜூன்", U"ஜூலை", U"ஆகஸ்ட்", U"செப்டம்பர்", U"அக்டோபர்", U"நவம்பர்", U"டிசம்பர்",
};

// The place in the list is the digit's value, so the order must run from zero to nine. DIGIT_NAMES
// holds the same words as UTF-32.
constexpr std::array<std::string_view, 10> IBAN_DIGITS = {"பூஜ்யம்", "ஒன்று", "இரண்டு", "மூன்று", "நான்கு",
                                                          "ஐந்து",  "ஆறு",  "ஏழு",   "எட்டு",  "ஒன்பது"};

// The name of an IBAN's capital.
std::string_view iban_letter(char32_t capital) {
    // The names are kept in a static array because the function returns a view: a view of a
    // temporary string would not outlive the call.
    static const std::array<std::string, 26> NAMES = [] {
        std::array<std::string, 26> names;
        for (char c = 'A'; c <= 'Z'; ++c) {
            // The table is filled with the names letter_words gives, and a letter without a name
            // would stand for itself.
            names[c - 'A'] = letter_words(std::string(1, c)).value_or(std::string(1, c));
        }
        return names;
    }();
    // `capital` must lie between A and Z, as it is used as an index with no test.
    return NAMES[capital - 'A'];
}

}  // namespace

// classifiers_ holds the addresses of this object's own members, so a copied or moved Tamil would
// point into the old object; use the one that tamil() returns. The race classifiers share
// race_words and differ in the separator and form they look for, and the hours have a function of
// their own.
Tamil::Tamil()
    : not_equal_(number_words, not_equal_words, NOT_EQUAL_WEIGHT, letter_words),
      slash_(U'/', "வகுத்தல்", SIGN_WEIGHT, U"சமம்"),
      times_(U'x', "பெருக்கல்", SIGN_WEIGHT),
      equals_(U'=', "சமம்", SIGN_WEIGHT, {}, true),
      formula_({"சமம்", "ஸ்கொயர்", "க்யூப்", formula_letters}, SIGN_WEIGHT),
      race_comma_(race_words, SIGN_WEIGHT),
      race_point_(race_words, SIGN_WEIGHT, false, nullptr, std::u32string_view(), U'.'),
      race_hours_(hours_race_words, SIGN_WEIGHT, U'.'),
      race_thousandths_(race_words, SIGN_WEIGHT),
      ibans_(IBAN_DIGITS, number_words, U"", 0, SIGN_WEIGHT, iban_letter),
      classifiers_{&union_,      &word_,       &not_equal_,        &slash_, &times_, &equals_, &formula_, &race_comma_,
                   &race_point_, &race_hours_, &race_thousandths_, &ibans_} {}

// "10 – 3 = 7" and "10-3=7" are read as with a minus sign, "5×10³" as with a spaced times sign;
// a postal code in an address stands apart from its place, முகவரி: சென்னை-600017; a part of the
// day is said once, மாலை 5 PM as மாலை 5:00; ₹5 crore is read as ₹5 கோடி and 500/- as ₹500; a
// spaced "=" before money is its word; an inch's double quote is written ″; the sides of a size of
// three numbers take க்கு (120 x 60 x 75 செ.மீ.); a dash between two months is a pause
// (பிப்ரவரி–மார்ச்சில்).
namespace {

// The Greek letters alpha to omega by their names, for a formula's symbols.
constexpr std::array<std::u32string_view, 24> GREEK_NAMES = {
    U"ஆல்ஃபா",  U"பீட்டா",  U"காமா",  U"டெல்டா",   U"எப்சிலான்", U"சீட்டா", U"ஈட்டா",    U"தீட்டா",
    U"அயோட்டா", U"கப்பா",  U"லாம்டா", U"மியூ",    U"நியூ",    U"க்சை",  U"ஒமைக்ரான்", U"பை",
    U"ரோ",     U"சிக்மா", U"டவ்",    U"அப்சிலான்", U"ஃபை",     U"கை",   U"சை",      U"ஒமேகா"};

// The digits' names, for a code read digit by digit.
constexpr std::array<std::u32string_view, 10> DIGIT_NAMES = {U"பூஜ்யம்", U"ஒன்று", U"இரண்டு", U"மூன்று", U"நான்கு",
                                                             U"ஐந்து",  U"ஆறு",  U"ஏழு",   U"எட்டு",  U"ஒன்பது"};

// The text with each chord's symbol said as musicians say it ("Am/G", "F♯m").
std::optional<std::u32string> ta_chord_symbols(std::u32string_view chars) {
    static const common::ChordWords said = {{U"ஏ", U"பி", U"சி", U"டி", U"இ", U"எப்", U"ஜி"},
                                            U"ஷார்ப்",
                                            U"ஃப்ளாட்",
                                            U"மேஜர்",
                                            U"மைனர்",
                                            U"செவன்த்",
                                            U"டிமினிஷ்டு",
                                            U"ஆக்மென்டட்",
                                            U"சஸ்",
                                            U"டூ",
                                            U"ஃபோர்",
                                            U"ஃபைவ்",
                                            U"ஓவர்"};
    // The listed words are the Tamil and English ones for a chord; ta_chord_symbols runs as one of
    // the early steps of pre_classify.
    return common::chord_symbols_named(chars, {U"கார்டு", U"கார்ட்", U"chord", U"Chord"}, said);
}

}  // namespace

// Hours, minutes and seconds after one and after more, for a clock's parts said with their units.
constexpr common::ClockUnitWords CLOCK_UNITS{{U"மணிநேரம்", U"நிமிடம்", U"விநாடி"}, {U"மணிநேரம்", U"நிமிடம்", U"விநாடி"}};
// The forms for one already contain the figure 1, while those for more are the bare unit and need
// their number in front.
constexpr common::ClockSpanWords CLOCK_SPAN{U"1 மணிநேரம்", U"மணிநேரம்", U"1 நிமிடம்", U"நிமிடம்", U"1 விநாடி", U"விநாடி"};

// Rewrites the text before it is classified: first the endings after day marks, then parts of the
// day and yearly pay, then the list of steps. Some steps write Tamil words and others a different
// written form, such as "min", "UTC" or an amount with ₹, which still has to be read afterwards.
// When adding a step, check which earlier ones change the signs it looks for and which later ones
// need them.
std::optional<std::u32string> Tamil::pre_classify(std::u32string_view original) const {
    const std::optional<std::u32string> glued = common::endings_after_day_marks_glued(original, {U"க்கு", U"இல்", U"ஆக"});
    // A view into `glued` when that holds a text, so `glued` must stay unchanged until the last
    // use of `chars`.
    const std::u32string_view chars = glued ? std::u32string_view(*glued) : original;
    // The callback turns the flag round, since date_time::day_period takes as its first argument
    // the opposite of before_noon.
    std::optional<std::u32string> out = common::day_part_for_marker(
        chars, {U"காலை", U"அதிகாலை", U"மதியம்", U"பிற்பகல்", U"மாலை", U"இரவு"},
        [](unsigned hour, bool before_noon) { return date_time::day_period(!before_noon, hour); });
    out = common::lakhs_per_annum(chars, std::move(out), U"ஆண்டுக்கு", U"லட்சம்");
    std::optional<std::u32string> rewritten = common::rewrite_in_turn(
        chars, std::move(out),
        {
            // "59+10 dB", "RST 599": a signal this much over S9 and a signal report.
            [](std::u32string_view c) {
                return common::signal_reports_as(c, {U"RST", U"RS"}, U"பிளஸ்");
            },
            // "5.10a", "7a+": a climbing grade, its parts and its plus read.
            [](std::u32string_view c) {
                return common::sport_climbing_grades_as(c, {U"பிளஸ்", nullptr, true});
            },
            [](std::u32string_view c) { return ta_chord_symbols(c); },
            [](std::u32string_view c) {
                return common::metronome_marks_as(c, {{U"♩", U"குவார்ட்டர் நோட்"}, {U"♪", U"எய்த் நோட்"}}, U"சமம்",
                                                  {false, false});
            },
            [](std::u32string_view c) {
                return common::locomotive_numbers_as(c, {U"BR", U"என்ஜின்", U"இன்ஜின்"}, {U" ,", U"", U"", true},
                                                     common::locomotive_groups_apart(false));
            },
            [](std::u32string_view c) {
                return common::short_labels_before_numbers_named(c, {{U"Op.", U"ஓபஸ்"}});
            },
            [](std::u32string_view c) { return common::screw_sizes(c, U"பை"); },
            [](std::u32string_view c) { return common::lone_greek_letters_named(c, GREEK_NAMES); },
            [](std::u32string_view c) {
                return common::code_digits_after_words_named(c, {U"UN"}, DIGIT_NAMES, U"புள்ளி", 4);
            },
            [](std::u32string_view c) {
                return common::time_signatures_said(c, {U"தாளம்", U"தாள", U"டைம்", U"time"},
                                                    {U" தாளம்", U" தாள", U" டைம்", U" time"},
                                                    common::time_signature_as(U" பை "));
            },
            [](std::u32string_view c) {
                // The same four size words are listed again in two later steps, for bracketed
                // pairs and for paired numbers; a new word has to be added to all three.
                return common::letter_size_pairs_apart(c, {U"சைஸ்", U"அளவு", U"Size", U"size"},
                                                       common::SizeWordAt::either_side, U", ");
            },
            [](std::u32string_view c) {
                // The empty table is static, so it is built once and not for each text.
                static const text::Table NO_UNITS = text::Table::from_pairs({});
                return common::units_after_powers(c, std::nullopt, NO_UNITS, U"கூலூம்");
            },
            [](std::u32string_view c) {
                // The form with the point comes before the bare one, which is its beginning; keep
                // the longer form first.
                return common::calibres_named(c, {{U" Win.", U" வின்செஸ்டர்"}, {U" Win", U" வின்செஸ்டர்"}}, {},
                                              common::MakerPointKept::at_text_end);
            },
            [](std::u32string_view c) {
                return common::statistic_symbols_named(c, {}, U"சமம்", common::StatisticFreedoms::bracketed, true);
            },
            [](std::u32string_view c) {
                return common::hour_spans_before_units_as(c, {U"மணி நேரம்", U"மணிநேரம்", U"h"},
                                                          {U" மணி", U" ", U" நிமிடம்"}, U".,:/", false, false);
            },
            // Odds before a large count's word, ahead of the steps that join the count to its word.
            [](std::u32string_view c) {
                return common::odds_colons_before_scales_as(c, {U"மில்லியன்", U"பில்லியன்", U"கோடி", U"லட்ச"}, U"விகிதம்");
            },
            // "80 kg × 5" is a lift done five times, "USB-C 3.2" a version.
            [](std::u32string_view c) { return common::lifted_weights_times_as(c, U"முறை"); },
            [](std::u32string_view c) { return common::angle_signs_as(c, U"கோணம்", U"சமம்"); },
            // "230 V / 16 A": two measures, each with its unit.
            [](std::u32string_view c) { return common::slashes_between_measures_as(c, U", "); },
            // "RTX 4070 Ti": a graphics card's model in two pairs.
            [](std::u32string_view c) { return common::graphics_card_numbers_as(c, U" "); },
            // "1234 5678 9012": an Aadhaar number, digit by digit.
            [](std::u32string_view c) {
                // The names run from zero to nine, as in DIGIT_NAMES, and are written out again in
                // the next step. A changed spelling has to be carried to each of these lists.
                return common::digit_groups_said(
                    c, {U"பூஜ்யம்", U"ஒன்று", U"இரண்டு", U"மூன்று", U"நான்கு", U"ஐந்து", U"ஆறு", U"ஏழு", U"எட்டு", U"ஒன்பது"},
                    true);
            },
            // "0044 20 7946 0958": an international number dialled with 00, digit by digit.
            [](std::u32string_view c) {
                return common::dialled_international_numbers_said(
                    c, {U"பூஜ்யம்", U"ஒன்று", U"இரண்டு", U"மூன்று", U"நான்கு", U"ஐந்து", U"ஆறு", U"ஏழு", U"எட்டு", U"ஒன்பது"},
                    U" ", U"", U"", false, false);
            },
            [](std::u32string_view c) { return common::port_versions_pointed(c, U"பாயிண்ட்"); },
            // A build, a transponder's squawk and a dialled service code ("*121#") are codes.
            [](std::u32string_view c) {
                return common::build_numbers_after_words_pointed(
                    c, {U"Build", U"build", U"பில்ட்", U"Patch", U"patch", U"பேட்ச்"}, U"பாயிண்ட்");
            },
            [](std::u32string_view c) {
                return common::serial_number_digits_apart(c, {U"squawk", U"ஸ்குவாக்"});
            },
            [](std::u32string_view c) { return common::service_codes_said(c, U"ஸ்டார்", U"ஹேஷ்"); },
            // "8/256 GB": a phone's memory and its storage, no fraction.
            common::memory_size_pairs_apart,
            // "RAM 7.8/16 GB": so much of sixteen.
            [](std::u32string_view c) { return common::decimal_shares_of_totals_as(c, U" இல்"); },
            [](std::u32string_view c) {
                // One list of months serves both ends, because the range is shown by the words
                // முதல் after the first date and வரை after the second, and the month names
                // themselves do not change.
                return common::point_day_month_ranges_as(c, TA_MONTHS, U" முதல் ", TA_MONTHS, U" வரை");
            },
            [](std::u32string_view c) {
                return common::short_pointed_day_months_near_words_named(
                    c,
                    {U"ஞாயிற்றுக்கிழமை", U"திங்கட்கிழமை", U"செவ்வாய்க்கிழமை", U"புதன்கிழமை", U"வியாழக்கிழமை", U"வெள்ளிக்கிழமை",
                     U"சனிக்கிழமை", U"ஞாயிறு", U"திங்கள்", U"செவ்வாய்", U"புதன்", U"வியாழன்", U"வெள்ளி", U"சனி", U"RSVP"},
                    {U"க்குள்", U"முதல்", U"வரை", U"அன்று"}, TA_MONTHS);
            },
            [](std::u32string_view c) { return common::lone_pointed_day_months_named(c, TA_MONTHS); },
            common::spaced_indian_plate_digits_apart,
            [](std::u32string_view c) {
                // The numbers in a formula go through identifiers::code_num, which returns an
                // optional and so can refuse one.
                return common::chemical_formulas_said(c, identifiers::code_num, U"பிளஸ்", U"மைனஸ்", U"", true);
            },
            [](std::u32string_view c) {
                return common::inverse_units_as(
                    c, {{U"mol", U"ஒரு மோலுக்கு"}, {U"s", U"ஒரு வினாடிக்கு"}, {U"K", U"ஒரு கெல்வினுக்கு"}});
            },
            [](std::u32string_view c) { return common::month_years_before_endings_named(c, TA_MONTHS); },
            [](std::u32string_view c) {
                return common::rupee_ranges_before_scales(c, {U"லட்சம்", U"கோடி"}, U" முதல் ");
            },
            [](std::u32string_view c) { return common::reference_code_slashes_as(c, U"ஸ்லாஷ்"); },
            [](std::u32string_view c) { return common::percentage_points_as(c, U"சதவீதப் புள்ளிகள்", U'\u0BE6'); },
            [](std::u32string_view c) {
                // வருட, மாத and நாட்க are cut stems, the common beginning of forms such as வருடம்,
                // மாதங்கள் and நாட்கள்.
                return common::or_more_counts_as(c, {U"ஆண்டு", U"வருட", U"மாத", U"வார", U"நாள்", U"நாட்க", U"மணி"}, U"",
                                                 U"க்கும் மேற்பட்ட");
            },
            [](std::u32string_view c) { return common::formula_equivalent_suffixes_named(c, U"சமானம்"); },
            [](std::u32string_view c) { return common::powers_of_ten_per_litre_as(c, U"ஒரு லிட்டருக்கு"); },
            [](std::u32string_view c) { return common::rate_at_signs_as(c, U"அட்"); },
            common::date_spans_with_years,
            [](std::u32string_view c) {
                return common::added_minutes_before_words_as(c, U"கூட்டல்", U"பிளஸ்", {U"வது", U"-வது", U"ஆவது"},
                                                             {U"நிமிட"});
            },
            [](std::u32string_view c) { return common::added_minutes_said(c, U"கூட்டல்", U"பிளஸ்"); },
            [](std::u32string_view c) {
                return common::minute_marks_before_ordinal_endings_dropped(c, {U"ஆவது", U"வது"});
            },
            [](std::u32string_view c) {
                return common::ordinal_match_minutes(c, U"ஆவது", U"நிமிடத்தில்", {U"நிமிட"},
                                                     {U"கோல்", U"பெனால்டி", U"அட்டை", U"போட்டி"});
            },
            [](std::u32string_view c) {
                return common::runtime_minute_marks_as(
                    c, {U"படம்", U"படத்", U"திரைப்பட", U"சினிமா", U"ரன்டைம்", U"ஃபிலிம்", U"film", U"runtime"}, U"min");
            },
            [](std::u32string_view c) {
                return common::part_numbers_spelled(c, {U"பார்ட் எண்", U"பாகம் எண்", U"Part No.", U"part no."}, letter_words,
                                                    U", ");
            },
            [](std::u32string_view c) {
                return common::minutes_seconds_before_word(c, {U"min", U"நிமிடம்", U"நிமிடங்கள்"}, U"min", U"s", U'0');
            },
            common::decimal_thousands_whole,
            common::zone_offset_minus_as_hyphen,
            [](std::u32string_view c) {
                return common::serial_number_digits_apart(c,
                                                          {U"பாலிசி எண்", U"காப்பீட்டு எண்", U"policy no.", U"Policy No."});
            },
            [](std::u32string_view c) { return common::rating_stars_named(c, U"ஸ்டார்", U"ஸ்டார்"); },
            [](std::u32string_view c) { return common::order_code_signs_as(c, U"எண்"); },
            [](std::u32string_view c) { return common::per_annum_after_percent(c, U"ஆண்டுக்கு"); },
            [](std::u32string_view c) { return common::counts_per_square_km(c, U"ஒரு சதுர கிலோமீட்டருக்கு"); },
            [](std::u32string_view c) {
                return common::number_word_said_once(c, {U"எண்", U"நம்பர்"});
            },
            common::thousands_points_as_commas,
            dotted_unit_endings,
            size_unit_once,
            common::alternating_volts,
            [](std::u32string_view c) {
                // letter_name returns a view, and the callback wraps it in a string of its own. It
                // is defined for small ASCII letters.
                return common::clause_letters_apart(c, [](char l) { return std::string(identifiers::letter_name(l)); });
            },
            // "1 கொரிந்தியர் 13:4": a book's number, an ordinal ("முதலாம்").
            [](std::u32string_view c) {
                // Three ordinals are enough for these books: யோவான் has three letters and the
                // others come in twos.
                return common::book_numbers_as(c,
                                               {{U"கொரிந்தியர்", U"தெசலோனிக்கேயர்", U"தீமோத்தேயு", U"பேதுரு", U"யோவான்",
                                                 U"சாமுவேல்", U"இராஜாக்கள்", U"நாளாகமம்"}},
                                               {{U"முதலாம்", U"இரண்டாம்", U"மூன்றாம்"}});
            },
            // "Puls 72/min": a count per minute.
            [](std::u32string_view c) { return common::counts_per_minute_as(c, U"நிமிடத்திற்கு", U'0', true); },
            // "f(x)": a function's value, its letters by name ("எப் எக்ஸ்").
            [](std::u32string_view c) {
                return common::function_values_as(c, U"", true,
                                                  [](char l) { return std::string(identifiers::letter_name(l)); });
            },
            common::currency_scale_letters_glued,
            [](std::u32string_view c) { return common::grouped_thousands_before_k_as(c, U"கே"); },
            [](std::u32string_view c) { return common::counted_unit_amounts_each_as(c, U"பெருக்கல்", U"", U"தலா"); },
            common::spaced_x_as_times,
            [](std::u32string_view c) { return common::ip_ports_apart(c, U"கோலன்"); },
            common::zone_offsets_glued,
            [](std::u32string_view c) {
                return common::rupee_forms(c, U'\u0BE6', {U"லட்சம்", U"லட்சம்", U"கோடி", U"கோடி"}, {U"ரூ.", U"ரூ"});
            },
            [](std::u32string_view c) {
                // Comes before equals_before_money, which knows money by a sign or ரூ right after
                // "= " and so has to see the text that this step leaves. The longer spellings
                // stand before their own beginnings, ரூபாய்கள் before ரூபாய் and Rs. before Rs.
                return common::sign_for_word_after_decimals(c, U"₹", {U"ரூபாய்கள்", U"ரூபாய்", U"ரூ.", U"Rs.", U"Rs"},
                                                            U'\u0BE6');
            },
            [](std::u32string_view c) { return common::address_pin_hyphens_apart(c, {U"முகவரி"}); },
            [](std::u32string_view c) { return common::equation_minus_and_spaced_powers(c, U"சமம்", U"\u2212"); },
            equals_before_money,
            inch_marks_and_memory_slashes,
            [](std::u32string_view c) { return common::signs_before_numbers_as(c, U"Ø⌀", U"Ø"); },
            [](std::u32string_view c) { return common::three_sizes(c, U"க்கு ", U"சமம்"); },
            [](std::u32string_view c) {
                return common::endings_glued(c, {U"க்கு", U"க்குள்", U"இல்", U"ஐ", U"இன்"}, false);
            },
            common::degree_side_glued,
            common::version_release_apart,
            common::masked_digits_apart,
            common::round_the_clock_as_slash,
            common::euro_decimal_commas_as_points,
            [](std::u32string_view c) {
                return common::native_pace_per_km(c, {U"நிமிடம்", U"நிமி.", U"நிமி"}, {U"கி.மீ", U"கிமீ"});
            },
            [](std::u32string_view c) {
                return common::code_digits_after_labels_apart(c, {U"ஓடிபி", U"பொருள் எண்", U"சீரியல் எண்"});
            },
            [](std::u32string_view c) {
                return common::grouped_code_digits_after_words_apart(c, {U"மைக்ரோசிப்", U"microchip", U"Microchip"});
            },
            common::zero_decimal_scales_trimmed,
            [](std::u32string_view c) { return common::rep_maximums_as(c, U"ஆர் எம்"); },
            common::counted_capitals_apart,
            common::times_before_capital_words_dropped,
            [](std::u32string_view c) {
                return common::coordinate_sides_joined(c, {U"N", U"S", U"E", U"W"});
            },
            [](std::u32string_view c) { return common::per_person_marks_as(c, U"ஒருவருக்கு"); },
            [](std::u32string_view c) { return common::dose_times_as(c, U"முறை", U'\u0BE6'); },
            [](std::u32string_view c) {
                return common::fold_counts_after_words_as(c, {U"நாளைக்கு", U"தினமும்", U"நாளொன்றுக்கு", U"தினசரி"},
                                                          {U"உணவ", U"சாப்பிட", U"எடுத்து"}, U"மடங்கு", U"முறை");
            },
            [](std::u32string_view c) {
                // The day words that form the first list of the step above are the second list
                // here, after the words for tablets; the two lists of day words should be kept
                // alike.
                return common::fold_counts_after_words_as(c, {U"மாத்திரை", U"மாத்திரைகள்"},
                                                          {U"நாளைக்கு", U"தினமும்", U"நாளொன்றுக்கு", U"தினசரி"}, U"மடங்கு",
                                                          U"முறை");
            },
            [](std::u32string_view c) {
                return common::type_points_after_words_as(
                    c, {U"எழுத்துரு", U"அளவு", U"ஃபாண்ட்", U"font", U"Font", U"size"}, U"பாயிண்ட்");
            },
            [](std::u32string_view c) {
                return common::comparisons_after_measures_as(c, U"விடக் குறைவு", U"விட அதிகம்", true);
            },
            [](std::u32string_view c) {
                // The callback ignores the count and gives the plural for each number. The view it
                // returns is of a literal and stays valid.
                return common::opened_months_as(
                    c, {U"PAO"}, [](unsigned) { return std::u32string_view(U"மாதங்கள்"); }, false, true);
            },
            [](std::u32string_view c) { return common::counts_in_one_as(c, U"in", U"-இன்-", U""); },
            [](std::u32string_view c) { return common::doses_per_body_weight_as(c, U"ஒவ்வொரு", U""); },
            [](std::u32string_view c) { return common::depth_pairs_as(c, {U"cm"}, U", "); },
            [](std::u32string_view c) { return common::mass_per_counted_volume_as(c, U"ஒவ்வொரு"); },
            [](std::u32string_view c) {
                return common::durations_after_words(c, {U"நீளம்"}, {U"மணி", U"நிமிடம்", U"விநாடி"},
                                                     {U"முதல்", U"வரை", U"நிமிட"});
            },
            [](std::u32string_view c) {
                return common::size_pairs_after_words_as(c, {U"சைஸ்", U"அளவு", U"Size", U"size"}, U" ", false,
                                                         common::SizePairs::Bracketed);
            },
            [](std::u32string_view c) {
                return common::numbers_paired_after_words_as(c, {U"சைஸ்", U"அளவு", U"Size", U"size"}, U" ");
            },
            [](std::u32string_view c) {
                return common::grade_signs_as(c, {U"கிரேடு", U"தரம்", U"கிளாஸ்", U"Grade", U"grade", U"class", U"Class"},
                                              U"பிளஸ்", U"மைனஸ்");
            },
            [](std::u32string_view c) {
                return common::flight_numbers_apart(c, {U"விமானம்", U"ஃபிளைட்", U"Flight", U"flight"});
            },
            [](std::u32string_view c) {
                // Uses the same flight words as the step above, which takes the numbers written
                // without a dash; a new word belongs in both.
                return common::dashed_flight_numbers_apart(c, {U"விமானம்", U"ஃபிளைட்", U"Flight", U"flight"});
            },
            [](std::u32string_view c) { return common::prices_per_words_as(c, {U"யூனிட்"}, U"", U"ஒன்றுக்கு"); },
            [](std::u32string_view c) { return common::lettered_measure_dashes_as(c, U"முதல்", U"வரை"); },
            [](std::u32string_view c) { return common::measure_range_dashes_as(c, U"முதல்"); },
            [](std::u32string_view c) { return common::hours_after_word_slashes_as(c, U"ஒவ்வொரு", U"மணி நேரத்திற்கும்"); },
            [](std::u32string_view c) { return common::launch_countdown_signs_as(c, U"மைனஸ்", U"பிளஸ்"); },
            // T+00:02:30: a launch's clock, its parts that are not zero said with their units.
            [](std::u32string_view c) { return common::countdown_clocks_as(c, U"மைனஸ்", U"பிளஸ்", CLOCK_UNITS); },
            [](std::u32string_view c) { return common::hour_minute_second_marks_as(c, CLOCK_SPAN); },
            [](std::u32string_view c) {
                return common::signed_angles_as(c, {U"மைனஸ்", U"பிளஸ்", /*zeros_kept=*/true, /*primes_only=*/true});
            },
            [](std::u32string_view c) {
                return common::life_marks_as(c, {U"பிறப்பு", U"இறப்பு", U"திருமணம்"});
            },
            [](std::u32string_view c) { return common::paces_after_at_as(c, common::unit_paces(CLOCK_UNITS)); },
            [](std::u32string_view c) { return common::plato_degrees_as(c, U"டிகிரி பிளேட்டோ"); },
            // "↑ 850 m ↓ 850 m": a climb and a descent.
            [](std::u32string_view c) {
                return common::value_arrows_as(c, {U"அதிகம்", U"குறைவு", U"ஏற்றம்", U"இறக்கம்"});
            },
            [](std::u32string_view c) { return common::slashed_frequencies_as(c, U"அல்லது"); },
            // "316L": a steel's grade, no litres.
            [](std::u32string_view c) { return common::steel_grades_as(c, U"எல்"); },
            // "30°–35°": a range of degrees, one unit said.
            [](std::u32string_view c) { return common::degree_range_first_signs_dropped(c, U"", U".,+-\u2212", 3); },
            [](std::u32string_view c) { return common::zulu_times_as(c, U"UTC"); },
            // "70% ethanol (v/v)": a solution's share by volume or by weight.
            [](std::u32string_view c) {
                return common::solution_shares_as(
                    c, {{U"v/v", U"வால்யூம் பெர் வால்யூம்"}, {U"w/v", U"வெயிட் பெர் வால்யூம்"}, {U"w/w", U"வெயிட் பெர் வெயிட்"}});
            },
            // "10⁶ செல்கள்/ml": a count per millilitre.
            [](std::u32string_view c) {
                // Capital and small l are listed separately, as ml and mL are different texts for
                // the same unit.
                return common::counted_nouns_per_unit_as(c, {{U"ml", U"ஒரு மில்லிலிட்டருக்கு"},
                                                             {U"mL", U"ஒரு மில்லிலிட்டருக்கு"},
                                                             {U"µl", U"ஒரு மைக்ரோலிட்டருக்கு"},
                                                             {U"µL", U"ஒரு மைக்ரோலிட்டருக்கு"}});
            },
            [](std::u32string_view c) { return common::memory_speed_hyphens_as(c, U" "); },
            [](std::u32string_view c) { return common::ground_floors_as(c, U"ஜி", U"பிளஸ்"); },
            [](std::u32string_view c) {
                return common::win_draw_loss_letters_as(c, {U"ஒரு வெற்றி", U"ஒரு டிரா", U"ஒரு தோல்வி"},
                                                        {U"வெற்றி", U"டிரா", U"தோல்வி"});
            },

            [](std::u32string_view c) { return common::delta_and_pi_said(c, U"டெல்டா", U"பை"); },
            [](std::u32string_view c) { return common::volume_after_percent(c, U"வால்யூம்"); },
            [](std::u32string_view c) { return common::apertures(c, U'.', U""); },
            [](std::u32string_view c) {
                return common::race_gaps(c, U"பிளஸ்", U"நிமிடம்", U"நிமிடம்", U"விநாடி", U"விநாடி");
            },
            [](std::u32string_view c) {
                // Writes the full weekday names for the short ones, so a range with hours already
                // has its long names when the next step runs.
                return common::short_day_ranges_before_hours(c,
                                                             {{U"திங்கள்", U"திங்கட்கிழமை"},
                                                              {U"செவ்வாய்", U"செவ்வாய்க்கிழமை"},
                                                              {U"புதன்", U"புதன்கிழமை"},
                                                              {U"வியாழன்", U"வியாழக்கிழமை"},
                                                              {U"வெள்ளி", U"வெள்ளிக்கிழமை"},
                                                              {U"சனி", U"சனிக்கிழமை"},
                                                              {U"ஞாயிறு", U"ஞாயிற்றுக்கிழமை"}},
                                                             U" முதல் ", U" வரை");
            },
            [](std::u32string_view c) {
                // Each full name is paired with itself: the names stay, and the dash gives way to
                // முதல் and வரை.
                return common::weekday_dash_ranges(c,
                                                   {{U"திங்கட்கிழமை", U"திங்கட்கிழமை"},
                                                    {U"செவ்வாய்க்கிழமை", U"செவ்வாய்க்கிழமை"},
                                                    {U"புதன்கிழமை", U"புதன்கிழமை"},
                                                    {U"வியாழக்கிழமை", U"வியாழக்கிழமை"},
                                                    {U"வெள்ளிக்கிழமை", U"வெள்ளிக்கிழமை"},
                                                    {U"சனிக்கிழமை", U"சனிக்கிழமை"},
                                                    {U"ஞாயிற்றுக்கிழமை", U"ஞாயிற்றுக்கிழமை"}},
                                                   U" முதல் ", U" வரை");
            },
            [](std::u32string_view c) {
                // Repeats the twelve names of TA_MONTHS, so a changed spelling there has to be
                // made here too.
                return common::dash_between_names_apart(
                    c, {U"ஜனவரி", U"பிப்ரவரி", U"மார்ச்", U"ஏப்ரல்", U"மே", U"ஜூன்", U"ஜூலை", U"ஆகஸ்ட்", U"செப்டம்பர்", U"அக்டோபர்",
                        U"நவம்பர்", U"டிசம்பர்"});
            },
            [](std::u32string_view c) { return common::minus_signs_between_terms_as(c, U"கழித்தல்"); },
            [](std::u32string_view c) {
                return common::climbing_grades_said(c, {U"UIAA"}, {}, false, false, U"பிளஸ்", U"மைனஸ்");
            },
            [](std::u32string_view c) {
                // The same helper as for clothing sizes above, here without the restriction to
                // bracketed pairs, since a chainset's sizes follow their word directly.
                return common::size_pairs_after_words_as(c, {U"செயின்ரிங்", U"கிராங்க்"}, U" ");
            },
            // 37-622: a tyre's ETRTO size, no range.
            [](std::u32string_view c) { return common::tyre_etrto_sizes_as(c, U", "); },
            // 700×25C: a road tyre's rim and width, no unit in its letter.
            [](std::u32string_view c) { return common::rim_tyre_sizes_as(c, U"C"); },
            [](std::u32string_view c) {
                return common::gold_karats_as(c, {U"தங்க", U"கோல்ட்", U"gold", U"Gold"}, U"காரட்");
            },
        });
    // If the list yields nothing, the text with its glued endings is returned, and this too may be
    // none; the caller then keeps the original.
    return rewritten ? rewritten : glued;
}

std::optional<std::string> Tamil::verbalize(const tag::FieldList & fields) const {
    return verbalize::token(fields);
}

// Hands out the same object as tamil(), by reference; the caller does not own it and may keep the
// reference while the program runs.
const pipeline::Grammar & grammar() {
    return tamil();
}

}  // namespace talvex_textnorm::lang::ta
