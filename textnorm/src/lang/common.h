#pragma once

// Helpers every language shares: the token field cursor of the verbalizers and the
// writing and reading of single string fields.

#include "../lattice.h"
#include "../tag.h"
#include "../text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::common {

// A string value without a double quote; nothing for none, dicts, true and quoted text.
std::optional<std::string_view> str_value(const tag::Value & value);

// Opens the `name` token of a case ending written apart from its number, which the
// verbalizer joins to the number's last word.
inline constexpr std::string_view ENDING_MARK = "\u2060";
// The ending of such a token (without its mark), or nothing for any other token.
std::optional<std::string_view> apart_ending(const tag::FieldList & token);

// Appends `name: "value"` (no blank after the closing quote).
void field(std::string & out, std::string_view name, std::string_view value);

// Reads a field list strictly in order: each operation looks only at the field at the
// position and advances past it when it succeeds.
class Fields {
public:
    // An optional field: absent (empty value), present (the string), or present with a
    // value that is not an acceptable string (error).
    struct Optional {
        bool                            error = false;
        std::optional<std::string_view> value;
    };

    explicit Fields(const tag::FieldList & fields) : fields_(&fields) {}

    std::optional<std::string_view> take(std::string_view name);
    Optional                        opt(std::string_view name);
    const tag::FieldList *          dict(std::string_view name);
    bool                            preserve_order();

    size_t position() const { return pos_; }
    size_t count() const { return fields_->size(); }
    bool   at_end() const { return pos_ >= fields_->size(); }

private:
    const tag::Field * at(std::string_view name) const;

    const tag::FieldList * fields_;
    size_t                 pos_ = 0;
};

// Writes one class of tag text: `name { ` fields separated by one space ` }`.
class TagWriter {
public:
    TagWriter(std::string & out, std::string_view name);
    void field(std::string_view name, std::string_view value);
    // A nested class as the next field; close it before writing further fields here.
    TagWriter nested(std::string_view name);
    // The order mark, after the last field.
    void preserve_order();
    void close();

private:
    void separate();

    std::string * out_;
    bool          first_ = true;
};

// Sets a flag for a scope through its reader and writer, and puts back the value it
// found: the per-thread switch of the grammars that propose candidates without tag texts
// and write only the chosen ones'. (The flag is read and written, never bound to a
// reference: GCC's null check of a thread-local's address reads flags that the linker's
// rewrite of the access does not set, and reports a null pointer.)
template <bool (*Get)(), void (*Set)(bool)>
class ScopedFlag {
public:
    explicit ScopedFlag(bool value) : saved_(Get()) { Set(value); }
    ~ScopedFlag() { Set(saved_); }
    ScopedFlag(const ScopedFlag &) = delete;
    ScopedFlag & operator=(const ScopedFlag &) = delete;

private:
    bool saved_;
};

// The text `make` writes while `build` is set; an empty text, without running it, otherwise.
template <typename Make>
std::string text_if(bool build, Make && make) {
    return build ? std::string(std::forward<Make>(make)()) : std::string();
}

// The table of the embedded data file `name`; a missing file is an internal failure.
text::Table embedded_table(const char * name);
// The text::csv_rows of the embedded data file `name`; a missing file is an internal failure.
std::vector<std::vector<std::string>> embedded_rows(const char * name);
// The tab-separated fields of every line of the embedded data file `name`; lines starting
// with '#' and empty lines are skipped, a trailing carriage return is dropped. A missing
// file is an internal failure.
std::vector<std::vector<std::string>> tab_rows(const char * name);

// An abbreviation in small letters of two letters or more ("bzw.", "m.fl.") with a capital
// first letter, as a sentence starts with it ("Bzw.", "M.fl."); "" for any other key.
std::string sentence_start_form(std::string_view key);
// The rows of an abbreviations' table (key first) with, after them, the sentence_start_form
// of each key the table does not hold already, with the same other fields.
std::vector<std::vector<std::string>> with_sentence_starts(std::vector<std::vector<std::string>> rows);
text::Table with_sentence_starts(const text::Table & table);

inline constexpr std::string_view NBSP = "\xC2\xA0";

// Ends one token inside a candidate's tag text and opens the next: the core wraps every
// candidate's text in one `tokens` dict.
inline constexpr std::string_view TOKEN_BREAK = " } tokens { ";

// `words` with every blank written as U+00A0, so a value of several words stays one value.
std::string nbsp_for_blanks(std::string_view words);
// `text` with every no-break space written as a space.
std::string nbsp_as_space(std::string_view text);
// The words of a `name` value: a string without a plain blank, its no-break spaces
// written as spaces; nothing for any other value.
std::optional<std::string> name_words(const tag::Value & value);

// A cost in plain units (1.0 for 1000000) as a weight in millionths: rounded half away
// from zero, NaN as 0, saturated at the signed 64-bit limits.
int64_t to_weight(double cost);

// The words of a date dict holding exactly the string fields day, month and year in this
// order, joined by blanks, their no-break spaces written as blanks; nothing for any other
// value.
std::optional<std::string> day_month_year(const tag::Value & value);
// The words of a token that is one `name` field (name_words) or one `date` field
// (day_month_year), for grammars whose tags already hold the spoken words.
std::optional<std::string> name_or_date_words(const tag::FieldList & fields);

// The spoken words of consecutive tokens joined by one blank, each a single `tokens` dict:
// one `name` field (name_words) is read at once, any other dict through the first ordering
// of its fields that `verbalize` accepts. Nothing when a token is no such dict or no
// ordering is accepted.
std::optional<std::string> names_or_first_orderings(
    const std::vector<tag::FieldList> & tokens,
    const std::function<std::optional<std::string>(const tag::FieldList &)> & verbalize);

// The spoken words of consecutive tokens, each a single `tokens` dict spoken through the
// first ordering of its fields that `speak` accepts (it appends to the text it is given
// and leaves it unchanged when it refuses); the words follow one another with nothing
// between them. Nothing when a token is no such dict or no ordering is accepted.
std::optional<std::string> speak_unjoined(const std::vector<tag::FieldList> & tokens,
                                          const std::function<bool(const tag::FieldList &, std::string &)> & speak);

// The pieces of `text` between the occurrences of `separator` (one piece more than there
// are separators, empty pieces included).
std::vector<std::string_view> split(std::string_view text, char separator);

// The two sides of `text` around its first `dash`, each without the blank next to the dash ("5 km - 10
// km" is "5 km" and "10 km"); nothing where `text` holds no `dash`.
std::optional<std::pair<std::string_view, std::string_view>> sides_of_dash(std::string_view text,
                                                                           std::string_view dash);

// Appends the code points as UTF-8, ASCII ones without a call.
inline void append_chars(std::string & out, std::u32string_view chars) {
    for (char32_t c : chars) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            text::append_utf8(out, c);
        }
    }
}

// Replaces `out` with the code points of `text` (decoded as text::decode_utf8 does), ASCII
// ones without a call: a buffer kept between calls then allocates once.
inline void decode_into(std::u32string & out, std::string_view text) {
    out.clear();
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            out += static_cast<char32_t>(byte);
            ++i;
        } else {
            out += text::next_char(text, i);
        }
    }
}

// The value of an ASCII digit or of a digit of the script whose zero is `zero` (the ten
// code points from it), -1 for any other character.
inline int digit_value(char32_t c, char32_t zero) {
    if (c >= '0' && c <= '9') {
        return static_cast<int>(c - '0');
    }
    if (c >= zero && c <= zero + 9) {
        return static_cast<int>(c - zero);
    }
    return -1;
}

// Unicode letters and digits (Python's isalnum).
bool is_alphanumeric(char32_t c);
// Unicode letters (the Alphabetic property).
bool is_alphabetic(char32_t c);
// A letter of a formula: Latin or Greek.
inline bool is_formula_letter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0x391 && c <= 0x3C9);
}
// Whether the "!" at i makes a factorial of the number or the letter glued before it: before a
// sign between blanks ("5! = 120", "3! + 4!") or a glued "=" and a digit ("5!=120"), after "="
// ("120 = 5!"), after a sign that a factorial is before ("5! − 3!"), after any sign but a dash
// at the end of a sentence ("2 + 5!.") or a small letter given a value a few words on ("n! kun
// n = 5").
bool factorial_at(std::u32string_view chars, size_t i);
// Whether the hyphen at k, between blanks, is a dash before a title's words rather than a minus:
// a word, or a number and a word, follow it ("Top 10! - the list", "Top 10! - 5 Tipps").
bool spaced_dash_at(std::u32string_view chars, size_t k);
// '0' to '9' only; text::is_digit takes every decimal digit.
inline bool is_ascii_digit(char32_t c) {
    return c >= '0' && c <= '9';
}
// 'A' to 'Z' only.
inline bool is_ascii_capital(char32_t c) {
    return c >= 'A' && c <= 'Z';
}
// 'A' to 'Z' and 'a' to 'z' only.
inline bool is_ascii_letter(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Whether a run of Latin letters is spelled: it is short (mp3) but no syllable of a consonant,
// a vowel and a consonant (the "bit" of 64-bit), or an initialism of at most four capitals
// (CBSE); a longer run is a word and keeps its writing (Chandrayaan-3, COVID-19).
template <typename Char>
bool spelled_latin_run(std::basic_string_view<Char> run) {
    const auto vowel = [](Char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; };
    const bool syllable = run.size() == 3 &&
                          std::all_of(run.begin(), run.end(), [](Char c) { return c >= 'a' && c <= 'z'; }) &&
                          !vowel(run[0]) && vowel(run[1]) && !vowel(run[2]);
    return (run.size() <= 3 && !syllable) ||
           (run.size() <= 4 && std::all_of(run.begin(), run.end(), [](Char c) { return c >= 'A' && c <= 'Z'; }));
}

// `text` with its ASCII capitals in lower case; other bytes unchanged.
inline std::string ascii_lower(std::string_view text) {
    std::string out(text);
    for (char & c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// Whether every byte of `text` is an ASCII digit (true for the empty text).
inline bool all_ascii_digits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
// One or more ASCII digits and nothing else.
inline bool only_ascii_digits(std::string_view text) {
    return !text.empty() && all_ascii_digits(text);
}
// Whether `c` is one of the vulgar fraction characters (¼ ½ ¾, ⅐ to ⅞).
inline bool is_vulgar_fraction(char32_t c) {
    return (c >= 0xBC && c <= 0xBE) || (c >= 0x2150 && c <= 0x215E);
}
// The value of one to `most` ASCII digits and nothing else, or -1.
template <class View>
int small_digits_value(View digits, size_t most) {
    if (digits.empty() || digits.size() > most) {
        return -1;
    }
    int v = 0;
    for (const auto c : digits) {
        if (c < '0' || c > '9') {
            return -1;
        }
        v = v * 10 + static_cast<int>(c - '0');
    }
    return v;
}
// Two numbers of one to three ASCII digits each, the second not above the first: a score
// ("3-0", "85-78") rather than a range, since no range runs down.
template <class View> bool is_score(View left, View right) {
    const int a = small_digits_value(left, 3), b = small_digits_value(right, 3);
    return a >= 0 && b >= 0 && b <= a;
}
inline bool is_score(std::string_view left, std::string_view right) {
    return is_score<std::string_view>(left, right);
}
inline bool is_score(std::u32string_view left, std::u32string_view right) {
    return is_score<std::u32string_view>(left, right);
}
// Two numbers of one or two ASCII digits that add up to a hundred: shares of a whole
// ("50:50", "60:40"), no minutes and seconds.
template <class View>
bool is_hundred_split(View left, View right) {
    const int a = small_digits_value(left, 2), b = small_digits_value(right, 2);
    return a >= 0 && b >= 0 && a + b == 100;
}

// Whether `connector`, a day of one or two digits, a blank and one of the month names
// `months` follow at `end` ("от 10 до 15 май", "od 10 do 15 maja"): the number that ends
// there is then the first day of a span of days.
bool day_and_month_follow(std::u32string_view chars, size_t end, std::u32string_view connector,
                          const std::array<std::string_view, 12> & months);

// Whether chars[begin, end) is a count of one to three ASCII digits that stands alone, with no
// digit, nor a blank and a digit, after it: the 5 of "+5", no telephone number's "+91 98...".
bool short_count(std::u32string_view chars, size_t begin, size_t end);

// What follows the mark between a place name and its postal code, a blank or a dash spaced
// or not ("पुणे 411001", "नई दिल्ली-110001"); all of `text` when no such mark begins it.
std::string_view after_pin_mark(std::string_view text);

// A clock time written with a point ("8.30"): its hours up to 23 and its two digits of minutes
// up to 59, or nothing.
std::optional<std::pair<int, int>> dotted_clock(std::string_view text);
// "8.30–16.30": two clock times parted by points and joined by a dash, written with colons
// ("8:30–16:30"); minutes 01 to 12 may make a span of days and months (10.05–15.05).
std::optional<std::string> dotted_clock_range(std::string_view text);
// The slash of a blood pressure, two numbers of two or three digits, the upper one larger,
// read joined by the word for "on" ("120/80"); 0 for any other text. Below 30 the lower
// number is a denominator.
size_t pressure_slash(std::string_view text);

// Whether `word` ends at most `gap` characters before `pos` with no digit in between, as a
// topic before its particle ("血圧は120/80", "혈압은 120/80").
bool word_shortly_before(std::u32string_view chars, size_t pos, std::u32string_view word, size_t gap);

// The words before a count and the cases they give it (Czech, Slovak, Russian, Ukrainian).
//
// Whether `word` and one blank stand right before `pos`, no letter or digit before the word.
bool word_before(std::u32string_view chars, size_t pos, std::u32string_view word);

// Whether a point before `end` also ends a sentence: the text ends there, or after blanks
// a capital letter opens the next word.
bool sentence_ends(std::u32string_view chars, size_t end);
// Whether one of `words` stands so before `pos`.
template <typename Words>
bool any_word_before(std::u32string_view chars, size_t pos, const Words & words) {
    return std::any_of(std::begin(words), std::end(words),
                       [&](std::u32string_view word) { return word_before(chars, pos, word); });
}
// word_before of `word` in small letters or with a capital first ("za 1:23,45", "Za 1:23,45").
bool word_before_either_case(std::u32string_view chars, size_t pos, std::u32string_view word);
// Whether one of `clock_words` stands so before `pos`, or one of `verbs` with a clock word
// before it: the time of «klokka er 9.05», «kello on 9.05».
template <typename ClockWords, typename Verbs>
bool clock_word_before(std::u32string_view chars, size_t pos, const ClockWords & clock_words, const Verbs & verbs) {
    return any_word_before(chars, pos, clock_words) ||
           std::any_of(std::begin(verbs), std::end(verbs), [&](std::u32string_view verb) {
               return word_before(chars, pos, verb) && any_word_before(chars, pos - verb.size() - 1, clock_words);
           });
}
// A word and the case it gives a count after it: 'g' genitive, 'd' dative, 'l' locative,
// 'i' instrumental.
struct CaseWord {
    std::u32string_view word;
    char word_case;
};
// The case the first of `words` that stands before `pos` (word_before) gives; 0 for none.
template <typename CaseWords>
char case_before(std::u32string_view chars, size_t pos, const CaseWords & words) {
    for (const CaseWord & w : words) {
        if (word_before(chars, pos, w.word)) {
            return w.word_case;
        }
    }
    return 0;
}
// Whether a blank and a noun of three or more letters ending in -ch follow `end`.
bool noun_in_ch_after(std::u32string_view chars, size_t end);
// The case of a count at chars[start, end): the one a word of `case_words` before it
// gives, or the locative after one of `locative_words` when a noun in -ch follows
// («v 17 letech», but «v 5 hodin»); 0 for none.
template <typename CaseWords, typename Words>
char count_case(std::u32string_view chars, size_t start, size_t end, const CaseWords & case_words,
                const Words & locative_words) {
    if (const char c = case_before(chars, start, case_words)) {
        return c;
    }
    return noun_in_ch_after(chars, end) && any_word_before(chars, start, locative_words) ? 'l' : 0;
}
// An abbreviation and its words in the genitive, dative, locative and instrumental.
struct CaseForms {
    std::string_view key;
    std::array<std::string_view, 4> forms;
};
// The form of `key` in the case `word_case` ('g', 'd', 'l' or 'i') when `table` holds it.
template <typename Table>
std::optional<std::string_view> case_form(const Table & table, std::string_view key, char word_case) {
    const size_t at = std::string_view("gdli").find(word_case);
    for (const CaseForms & c : table) {
        if (c.key == key && word_case != 0 && at != std::string_view::npos) {
            return c.forms[at];
        }
    }
    return std::nullopt;
}
// The two years of a span in brackets at chars[start, end), "(1564–1616)" or "(1564-1616)":
// four ASCII digits each, not led by 0, the first earlier, the second at most 2100.
std::optional<std::pair<std::string, std::string>> bracketed_years(std::u32string_view chars, size_t start, size_t end);

// The value of a Roman numeral's capital letter, 0 for any other character.
constexpr int roman_letter_value(char c) {
    switch (c) {
        case 'I': return 1;
        case 'V': return 5;
        case 'X': return 10;
        case 'L': return 50;
        case 'C': return 100;
        case 'D': return 500;
        case 'M': return 1000;
        default: return 0;
    }
}

// A Roman numeral after a name written in the script block [first, last] and a blank
// ("ఎలిజబెత్ II"): where it ends, the numeral and the word before it. The numeral is made of
// `letters`, at most eight, holds an I or a V (a lone X or L is a size or a product) and
// ends at a blank, a mark or the end of the text.
struct RegnalNumeral {
    size_t end;
    std::string numeral;
    std::string word_before;
};
std::optional<RegnalNumeral> regnal_numeral(std::u32string_view chars, size_t start, char32_t first, char32_t last,
                                            std::string_view letters = "IVX");

// Readers that several grammars share.
//
// "x²" as "x^2", "10⁻³" as "10^-3": a base, "^" and the superscript digits after it in
// ASCII ("⁻" only first, as "-"); nothing without a base, without superscripts or with
// anything else after them.
std::optional<std::string> raised_power(std::u32string_view chars);
// The same for a power whose exponent ends the text, after a base of letters, digits and
// the characters `marks` (10⁶, x², 10⁻³).
std::optional<std::string> caret_power(std::u32string_view chars, std::u32string_view marks = {});
// Such a power split for its words: the base and the exponent's digits in ASCII, and whether
// the exponent is below zero (10⁸: "10", "8"; 10⁻³: "10", "3", minus).
struct SuperscriptPower {
    std::string base;
    std::string exponent;
    bool        minus;
};
std::optional<SuperscriptPower> superscript_power(std::u32string_view chars, std::u32string_view marks = {});
// Where such a power that starts at `pos` ends: after its letters and digits, a "⁻" if any
// and its superscript digits; `pos` when no superscript digit follows them.
size_t superscript_power_end(std::u32string_view chars, size_t pos);
// Whether the letters of such a power's base are a variable ("x", "mc") and no unit that
// takes a square or cube ("m", "s", "cm", "km", "ft"): one or two small ASCII letters (a
// capital starts an element: Fe³⁺).
bool power_variable(std::string_view base);
// A raised exponent at `pos`, right after its base: "^", a minus sign ("-" or "−") if any
// and one to three ASCII digits, or "⁻" if any and one to three superscript digits; no
// further digit of either kind after them.
struct RaisedExponent {
    bool minus;
    std::u32string digits;  // in ASCII
    size_t end;
};
std::optional<RaisedExponent> raised_exponent(std::u32string_view chars, size_t pos);
// The value of a Roman numeral of I, V and X in its usual form ("XXI"), 1 to 39, or 0.
unsigned roman_ivx_value(std::u32string_view letters);
// A Roman numeral at `pos` as Chinese and Japanese text numbers with it, after 第 or before
// one of `numbered` ("第II章", "Ⅱ型"): one of the signs Ⅰ to Ⅻ, or two to six capitals I, V
// and X (a lone "V" or "X" is a letter: "V型", "X線"), no Latin letter around it. Its value
// and where it ends.
struct NumberingRoman {
    unsigned value;
    size_t end;
};
std::optional<NumberingRoman> numbering_roman(std::u32string_view chars, size_t pos,
                                              std::initializer_list<std::u32string_view> numbered);

// The two sides of a dash between two numbers whose digits are ASCII or of the script whose
// zero is `zero`, when the second is the larger ("5-10"): a range of days.
std::optional<std::pair<std::string_view, std::string_view>> rising_dash_pair(std::string_view text, char32_t zero);

// A range of numbers joined to a word, "12–15-åringer": two numbers of one to three ASCII digits,
// the first the smaller, joined by "-" or "–", then "-" and a word of small letters (any
// non-ASCII letter counts as one).
struct RangeCompound {
    std::string_view from;
    std::string_view to;
    std::string_view word;
};
std::optional<RangeCompound> range_compound(std::string_view text);

// A time on the twelve-hour clock written with a point right after a word for a part of the
// day ("ಬೆಳಿಗ್ಗೆ 10.30"): where its point stands and where it ends. The hours are one or two
// digits, ASCII or of the script whose zero is `zero`; the minutes two, the first at most
// five; a blank, a mark or a sentence's point follows. The caller checks the values.
struct DayPartClock {
    size_t point;
    size_t end;
};
std::optional<DayPartClock> day_part_clock(std::u32string_view chars, size_t start,
                                           std::initializer_list<std::u32string_view> day_parts, char32_t zero);
// The same time in ASCII digits with an hour of 1 to 12: where it ends and its text written
// with a colon ("10:30").
std::optional<std::pair<size_t, std::string>> day_part_clock_text(std::u32string_view chars, size_t start,
                                                                  std::initializer_list<std::u32string_view> day_parts);
// A range of clock times written with points and a dash at `start` ("8.30–16.30", "9.00 -
// 17.00"), an hour past twelve on a side showing the clock: where it ends and its text written
// with colons ("8:30–16:30"). Each side has one or two ASCII digits of hours up to 23, a point
// and two of minutes up to 59; a blank, a bracket or a quote stands before it, and no digit,
// letter or percent after it.
std::optional<std::pair<size_t, std::string>> dotted_clock_range(std::u32string_view chars, size_t start);
// A range of such times or, where there is none, a time after one of `day_parts` ("सुबह 9.30"),
// as day_part_clock_text gives it.
std::optional<std::pair<size_t, std::string>> dotted_clock_text(std::u32string_view chars, size_t start,
                                                                std::initializer_list<std::u32string_view> day_parts);

// The sides of a range of clock times written with points ("8.30–16.30", "9.30-5.30"): each an
// hour of a day and two ASCII digits of minutes, and a range no decimal one could be, as it
// falls, ends past noon or runs between whole hours. Both written with a colon, or nothing.
std::optional<std::pair<std::string, std::string>> dotted_clock_range(std::string_view from, std::string_view to);

// An Indian toll-free number: 1800 or 1860, then ten or eleven digits in all, in one run or
// in groups of two or more parted by one blank or hyphen each ("1800-425-1234", "1800 11 4000").
bool is_toll_free(std::string_view text);

// One or more ASCII letters and nothing else.
inline bool only_ascii_letters(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return is_ascii_letter(static_cast<unsigned char>(c)); });
}

// The character at i, or 0 past the end: look-aheads stop at the end of the text.
inline char32_t char_at(std::u32string_view chars, size_t i) {
    return i < chars.size() ? chars[i] : 0;
}
// A "-" at `pos` right after a digit joins a range ("12-15"), no minus sign.
inline bool range_dash_at(std::u32string_view chars, size_t pos) {
    return chars[pos] == '-' && pos > 0 && is_ascii_digit(chars[pos - 1]);
}
// The end of the run of ASCII digits from `pos` (`pos` itself when none stands there).
inline size_t digit_run_end(std::u32string_view chars, size_t pos) {
    while (pos < chars.size() && is_ascii_digit(chars[pos])) {
        ++pos;
    }
    return pos;
}
// The start of the ASCII digits that end at `end`, at most `most` of them (`end` itself when none
// stands there).
inline size_t digit_run_start(std::u32string_view chars, size_t end, size_t most) {
    size_t start = end;
    while (start > 0 && end - start < most && is_ascii_digit(chars[start - 1])) {
        --start;
    }
    return start;
}
// Grouped thousands ("1.200", "6.669.784", "1,872"): a first group of one to three digits
// that does not start with 0, then one or more groups of exactly three digits, each after
// `mark`. A grammar calls these wherever it reads a cardinal from digits (counts, money,
// measures), ahead of its decimal, telephone and address readings of the same text, so
// that a grouped number reads as the cardinal of its value.
//
// A grouped number holds at most this many digits; a longer run of groups is none, so that
// a scan at any position looks at a bounded stretch of text.
inline constexpr size_t MAX_GROUPED_DIGITS = 24;

// The digits of `text` without the marks, or nothing when `text` is not exactly such a
// number.
std::optional<std::string> grouped_digits(std::string_view text, char32_t mark);
std::optional<std::u32string> grouped_digits(std::u32string_view chars, char32_t mark);
// The end of the grouped number that starts at `pos`, or `pos` when none starts there; it
// takes as many whole groups as stand there and looks at no more than the digits it may
// hold.
size_t grouped_number_end(std::u32string_view chars, size_t pos, char32_t mark);

// Whether four digits, "-" and four digits stand at `pos` that name a span of years, the
// first earlier ("2010-2015", years 1000 to 2099, no digit after): a telephone reader that
// takes two groups of four leaves such a span to the years.
bool year_span_at(std::u32string_view chars, size_t pos);

// Whether a dash at `pos` ("-", "−" or "－") stands between two numbers of an equation, the
// second (whole or decimal) before an equals sign ("=" or "＝"), a blank allowed on each side
// of the dash and before the sign ("10-3=7", "10 − 3 = 7"): a minus, no range or score.
bool minus_in_equation(std::u32string_view chars, size_t pos);

// Whether the blank at `pos` parts a whole number of one to three digits from `start` (no
// digit before it) from a proper fraction of up to three digits over up to three, no point
// or solidus after it: a mixed number as recipes write it ("1 1/2", "2 3/4").
bool blank_of_mixed_number(std::u32string_view chars, size_t start, size_t pos);

// A word at chars[start, end) after a fraction and a blank: a vulgar-fraction character
// ("½ кг", "1½ кг") or digits, a slash and digits ("3/4 ч,"). `key` is the word without the
// marks after it, `marks` those marks, an abbreviation's point dropped before a lower-case
// word ("½ ч. потом"). A unit there takes the genitive singular in the Slavic languages.
struct WordAfterFraction {
    std::string key;
    std::string marks;
};
std::optional<WordAfterFraction> word_after_fraction(std::u32string_view chars, size_t start, size_t end);

// The first and the last code point of non-empty UTF-8.
inline char32_t first_char(std::string_view text) {
    size_t i = 0;
    return text::next_char(text, i);
}
inline char32_t last_char(std::string_view text) {
    size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
        --start;
    }
    return text::next_char(text, start);
}
// Removes a leading "-" or "−" (the minus sign) from `text`; false when it has neither.
bool strip_minus(std::string_view & text);

// A number in e-notation ("1.5e-3", "6.02E+23", "3e8"), its digits ASCII or of the script
// whose zero is `zero`: digits, the decimal mark and more digits if it has a fraction, "e" or
// "E", an optional sign and one to three digits.
struct ENotation {
    std::string_view whole;
    std::string_view fraction;  // empty without a point
    bool minus = false;
    std::string_view exponent;
};
std::optional<ENotation> e_notation(std::string_view text, char32_t zero, char decimal_mark = '.');

// The capital letters of a run of at least three dotted initials ("A.B.C.", "A. B. C",
// each dot followed by at most one space), if `text` is one.
std::optional<std::string> dotted_initials(std::string_view text);

// The names of the ASCII letters of `text` (names[0] for "a" or "A", ...), joined by
// blanks; nothing when `text` is empty or holds anything but ASCII letters.
std::optional<std::string> spelled_letters(std::string_view text, const std::array<std::string_view, 26> & names);

// The words of ASCII digits (words[0] for "0", ...) joined by blanks.
std::string digit_words(std::string_view ascii_digits, const std::array<std::string_view, 10> & words);

// Whether the text at `pos` begins with `word`.
inline bool starts_with(std::u32string_view chars, size_t pos, std::u32string_view word) {
    return pos <= chars.size() && chars.substr(pos, word.size()) == word;
}

// (The edge byte is tested first: most keys of a table differ from a text there,
// and then no comparison is called.)
inline bool starts_with(std::string_view text, std::string_view prefix) {
    return prefix.size() <= text.size() && (prefix.empty() || text.front() == prefix.front()) &&
           text.substr(0, prefix.size()) == prefix;
}
inline bool ends_with(std::string_view text, std::string_view suffix) {
    return suffix.size() <= text.size() && (suffix.empty() || text.back() == suffix.back()) &&
           text.substr(text.size() - suffix.size()) == suffix;
}
// The readings of an amount written with the /- that closes it ("₹500/-"), which is not said:
// `amounts` reads the text without the mark, and those readings weigh one less, so that the
// amount takes the mark along rather than leave it to the punctuation after it ("₹500/-।").
template <typename Amounts>
void amounts_closed_by_slash_dash(std::string_view text, size_t end, std::vector<lattice::Candidate> & out,
                                  Amounts amounts) {
    if (!ends_with(text, "/-")) {
        amounts(text, end, out);
        return;
    }
    const size_t first = out.size();
    amounts(text.substr(0, text.size() - 2), end, out);
    for (size_t i = first; i < out.size(); ++i) {
        out[i].weight -= 1;
    }
}
// Calls `visit(n)` for every n of the ascending lists a and b, in ascending order and
// once each: the rows of a table that two indexes (by first and by last byte, say)
// point to, in table order.
template <class Index, class Visit>
void for_each_in_either(const std::vector<Index> & a, const std::vector<Index> & b, Visit visit) {
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() || j < b.size()) {
        if (j == b.size() || (i < a.size() && a[i] < b[j])) {
            visit(a[i++]);
        } else if (i == a.size() || b[j] < a[i]) {
            visit(b[j++]);
        } else {
            visit(a[i++]);
            ++j;
        }
    }
}
// Calls `line(text)` for every line of `source`, without its line feed and a carriage
// return before it.
template <class Line>
void for_each_line(std::string_view source, Line && line) {
    size_t at = 0;
    while (at < source.size()) {
        size_t end = source.find('\n', at);
        if (end == std::string_view::npos) {
            end = source.size();
        }
        std::string_view text = source.substr(at, end - at);
        at = end + 1;
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);
        }
        line(text);
    }
}

// Adds to `prefixes` every prefix of `key` that ends at a character boundary, `key` itself
// included.
template <typename Set>
void insert_char_prefixes(Set & prefixes, std::string_view key) {
    for (size_t i = 0; i < key.size();) {
        text::next_char(key, i);
        prefixes.emplace(key.substr(0, i));
    }
}

// Whether `word` is one of `words` (any container of string views or strings).
template <typename Words>
bool contains(const Words & words, std::string_view word) {
    return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

// Whether `before` is one of `words` and one byte after it, a blank ("एक्सप्रेस " before a number).
template <typename Words>
bool right_after_word(std::string_view before, const Words & words) {
    return !before.empty() && contains(words, before.substr(0, before.size() - 1));
}

// The words of a span of numbers counted as it grows, one character at a time: while the
// span is made of ASCII digits, '-' and ' ' only ("-1 -1", "1 - 2 - 3"), the dashes that
// begin a word (at the start or after a blank), those of them that follow a word holding
// a digit (the joints of a range) and the digits; while it is made of ASCII digits, '$'
// and ' ' only ("$1 $1"), the words after a blank that open with "$" and a digit; while
// it holds ASCII digits, ' ' and one other character only ("1/2 1/2"), the words that
// hold that character; while it holds ASCII digits, ' ', '.' and ',' only ("1.000,5 2,5"),
// the words that hold a comma.
class NumberWords {
public:
    void add(char32_t c) {
        const bool digit = is_ascii_digit(c);
        dashes_only_ = dashes_only_ && (digit || c == U'-' || c == U' ');
        dollars_only_ = dollars_only_ && (digit || c == U'$' || c == U' ');
        decimals_only_ = decimals_only_ && (digit || c == U'.' || c == U',' || c == U' ');
        comma_words_ += c == U',' && !comma_in_word_;
        comma_in_word_ = c != U' ' && (comma_in_word_ || c == U',');
        later_amounts_ += digit && dollar_after_blank_;
        dollar_after_blank_ = c == U'$' && before_ == U' ';
        before_ = c;
        if (!digit && c != U' ') {
            mixed_ = mixed_ || (mark_ != 0 && mark_ != c);
            mark_ = c;
            marked_words_ += !mark_in_word_;
            mark_in_word_ = true;
        }
        if (c == U' ') {
            mark_in_word_ = false;
            blank_ = true;
            if (!word_start_) {
                digit_before_ = digit_in_word_;
                digit_in_word_ = false;
            }
            word_start_ = true;
            return;
        }
        if (c == U'-' && word_start_) {
            ++word_dashes_;
            joints_ += digit_before_;
        }
        digit_in_word_ = digit_in_word_ || digit;
        digits_ += digit;
        word_start_ = false;
    }
    bool   dashes_only() const { return dashes_only_; }
    bool   blank() const { return blank_; }
    size_t word_dashes() const { return word_dashes_; }
    size_t joints() const { return joints_; }
    size_t digits() const { return digits_; }
    bool   dollars_only() const { return dollars_only_; }
    size_t later_amounts() const { return later_amounts_; }
    bool   only_mark(char32_t mark) const { return !mixed_ && mark_ == mark; }
    bool   decimals_only() const { return decimals_only_; }
    size_t comma_words() const { return comma_words_; }
    size_t marked_words() const { return marked_words_; }

private:
    bool     dashes_only_ = true;
    bool     dollars_only_ = true;
    bool     blank_ = false;
    bool     word_start_ = true;
    bool     digit_in_word_ = false;
    bool     digit_before_ = false;
    bool     dollar_after_blank_ = false;
    bool     decimals_only_ = true;
    bool     comma_in_word_ = false;
    bool     mark_in_word_ = false;
    bool     mixed_ = false;
    char32_t mark_ = 0;
    char32_t before_ = 0;
    size_t   word_dashes_ = 0;
    size_t   joints_ = 0;
    size_t   digits_ = 0;
    size_t   later_amounts_ = 0;
    size_t   marked_words_ = 0;
    size_t   comma_words_ = 0;
};

// Whether a span with these words holds a second number where a grammar whose money
// reads one amount after its currency sign, and whose fractions, dates and decimals are
// one word each, reads one:
// - digits, "$" and blanks only, with a second amount after a blank ("$1 $1", "1 $2"):
//   a second amount needs the range dash such a span lacks;
// - digits and blanks with two words that hold a solidus ("1/2 1/2") and no other mark,
//   or two that hold a comma ("1,5 2,5", "1.000,5 2,5") and no other mark than full
//   stops: a mixed number puts a whole number before its one fraction.
inline bool second_number_word(const NumberWords & numbers) {
    return (numbers.dollars_only() && numbers.later_amounts() > 0) ||
           (numbers.only_mark(U'/') && numbers.marked_words() >= 2) ||
           (numbers.decimals_only() && numbers.comma_words() >= 2);
}

// Whether a span with these words and `last` as its last character has no reading in
// such a grammar whose ranges join two numbers, dates or hours by one dash (a sign only
// on the first side) and whose telephone numbers keep their dashes inside groups: a
// second number word, or digits, '-' and ' ' only with a blank and two dashes that begin
// words ("-1 -1", "1 - 2 - 3") or ending in a blank or a dash ("1 - ", "1 -"): every
// reading of such a span ends in a digit.
inline bool no_number_reading(const NumberWords & numbers, char32_t last) {
    return (numbers.dashes_only() && numbers.blank() && (last == U' ' || last == U'-')) ||
           second_number_word(numbers) ||
           (numbers.dashes_only() && numbers.blank() && numbers.word_dashes() >= 2);
}

// The written parts of an angle or a coordinate ("30°15′", "13°04′N", "48°51′24″N"): the
// digits of the degrees before "°" (one to three, always written), then those of the
// minutes before "′" and of the seconds before "″" (one or two each, either left out),
// then at most one side letter. A part drops its leading zeros ("04" as "4", "003" as "3").
struct CoordinateParts {
    std::array<std::optional<std::string_view>, 3> parts;  // degrees, minutes, seconds
    std::optional<size_t> side;                            // 0 to 3 for N, S, E and W
};
std::optional<CoordinateParts> coordinate_parts(std::string_view text);

// An offset from universal time at pos, "UTC+2", "GMT−5", "UTC+02", not after a letter or a digit:
// its zone, its sign, its one or two digits of hours without a zero before them (no letter, digit or
// colon after them) and the position after it.
struct ZoneOffset {
    std::u32string_view zone;
    bool plus;
    std::u32string_view hours;
    size_t end;
};
std::optional<ZoneOffset> zone_offset_at(std::u32string_view chars, size_t pos);

// Readers of coordinates, numbered seats and verse ranges that the Malay, Indonesian, Nordic,
// Dutch, German, Swedish and South Indian grammars share; each language gives its words.
//
// A coordinate written with its marks as a whole text ("55°40′N", "6°10′LS"): the degrees, the
// minutes and the seconds in this order, each one to three ASCII digits before "°", "′" or "″",
// then the rest, which must be written as one of `sides` (written empty, the side may be left
// out). Each number, its leading zeros dropped, is read by `number` and followed by its part's
// word; the side's word comes last. Nothing for any other text or a number `number` refuses.
struct CoordinateWords {
    std::array<std::string_view, 3> parts;                                       // degrees, minutes, seconds
    std::initializer_list<std::pair<std::string_view, std::string_view>> sides;  // written, said
};
std::optional<std::string> coordinate_words(std::string_view text, const CoordinateWords & words,
                                            std::optional<std::string> (*number)(std::string_view digits));
// The direction after a coordinate's parts at `pos` ("48°51′N", "52° 31′ N"): one blank if any,
// the letter of one of `directions` and no letter or digit after it. Its word and its end.
std::optional<std::pair<std::string_view, size_t>> direction_after(
    std::u32string_view chars, size_t pos, std::initializer_list<std::pair<char32_t, std::string_view>> directions);
// A number of one to four ASCII digits at `start` and a capital glued after it, after one of
// `words` and a blank, no letter or digit after the capital ("ಆಸನ 11A", a seat and its row).
struct NumberedCapital {
    std::string digits;
    char capital;
    size_t end;  // after the capital
};
std::optional<NumberedCapital> numbered_capital(std::u32string_view chars, size_t start,
                                                std::initializer_list<std::u32string_view> words);
// The two numbers of a house's or a case's number after one of `words` and a blank ("No.
// 12/3", "123/2026", "12345/2025"): one to six ASCII digits at `start`, or of the script whose
// zero is `zero`, a slash, one to four digits, no letter or digit after them. Their digits as written
// and their end.
struct SlashNumbers {
    std::string first, second;
    size_t end;
};
std::optional<SlashNumbers> slash_numbers(std::u32string_view chars, size_t start, char32_t zero = U'0');
template <typename Words>
std::optional<SlashNumbers> numbered_slash(std::u32string_view chars, size_t start, const Words & words) {
    return any_word_before(chars, start, words) ? slash_numbers(chars, start) : std::nullopt;
}
// The end of a bar code's 8 to 14 ASCII digits at `pos` after its name and a blank ("EAN
// 4006381333931", "GTIN: 04012345"), no letter or digit after them; or nothing.
std::optional<size_t> bar_code_end(std::u32string_view chars, size_t pos);
// A chemical formula written with subscript digits ("CO₂", "H₂O"): capitals first, letters
// and digits with at least one subscript. The same with ASCII digits, "CO2".
std::optional<std::string> subscript_formula(std::string_view text);
// A number times x at [pos, end) beside one of the words `signs` of a plus or an equals sign
// ("2x + 1", "y = 3x", whose signs come as words): a formula's term, not so many times.
bool number_x_term(std::u32string_view chars, size_t pos, size_t end,
                   std::initializer_list<std::u32string_view> signs);
// A count of one to three ASCII digits at `pos`, not led by a zero, with an x or a times sign
// glued to it, then a blank and a letter from `first` to `last` ("5x ವೇಗ", "10x zoom"): so many
// times, no formula's term beside one of `signs`. The count's end; the sign ends one further.
std::optional<size_t> times_count_end(std::u32string_view chars, size_t pos, char32_t first, char32_t last,
                                      std::initializer_list<std::u32string_view> signs);
// The last verse of a range after chapter and verse ("3:16-18"): a dash ("-" or "–") at `pos`,
// right after the first verse, one to three ASCII digits of a verse after `first`, and no digit
// after them (ASCII or of the script whose zero is `zero`). The verse and its end.
std::optional<std::pair<uint64_t, size_t>> last_verse(std::u32string_view chars, size_t pos, uint64_t first,
                                                      char32_t zero);

// Readers of a coordinate, a note and an inch mark that the Greek, Hungarian, Turkish,
// Georgian, Hebrew, Arabic and Romance grammars share; each language gives its words.
//
// A coordinate at `start` ("41°43′N", "47°29′É"): at most twelve ASCII digits and marks "°",
// "′" and "″", then the first of `sides` that stands there (a language's writing of a side
// and the side's letter, N, S, E or W), else N, S, E or W if one stands there. Its parts as
// coordinate_parts reads them, minutes required, and where it ends; nothing when a letter or
// digit stands before it or follows.
struct CoordinateSide {
    std::u32string_view written;
    char letter;
};
struct Coordinate {
    std::string degrees;
    std::string minutes;
    std::optional<std::string> seconds;
    std::optional<size_t> side;  // 0 to 3 for N, S, E and W
    size_t end;
};
std::optional<Coordinate> coordinate_at(std::u32string_view chars, size_t start,
                                        std::initializer_list<CoordinateSide> sides = {});
// A note with its sharp or flat at `start` ("C♯", "B♭", "F# minor"): a capital of C to B, then
// "♯" or "♭", or "#" before " major", " minor" or one of `keys`; no letter or digit after the
// mark. The letter's place in C D E F G A B, whether it is flat, and where it ends.
struct Note {
    size_t letter;
    bool flat;
    size_t end;
};
std::optional<Note> note_at(std::u32string_view chars, size_t start, std::initializer_list<std::u32string_view> keys);
// Whether the point at `point` ends an abbreviation, no sentence: it stands after a single
// letter ("z. B.") or before a blank and a number or a small letter ("Nr. 3", "ca. 5").
bool abbreviation_point(std::u32string_view chars, size_t point);
// Whether a double quote opened before `p` in its sentence is still open: a mark after a
// number then closes it and is no inch mark. The sentence starts after ".", "!", "?" or one
// of `stops` and a blank, but not after the point of an abbreviation ("Nr. 3", "z. B."); a
// mark right after an ASCII digit with no quotation open is an inch mark, and with
// `gershayim` a mark between two letters (צה"ל) is no quote either.
// The look back is bounded.
bool quote_open(std::u32string_view chars, size_t p, std::u32string_view stops = {}, bool gershayim = false);

// Readers of hashtags and handles (#vote2024, @anna_b); each language gives its words.
//
// The words a language says for the sign ('#' or '@') and for an underscore.
struct TagWords {
    std::string_view hashtag;
    std::string_view handle;
    std::string_view underscore;
};
// A sign, a letter, then letters, ASCII digits and underscores: the sign's word, then each
// run of letters as written, each run of digits read by `number` and each underscore said,
// one blank before each; nothing for any other text or a number `number` does not read.
std::optional<std::string> tag_words(std::string_view text, const TagWords & words,
                                     std::optional<std::string> (*number)(std::string_view digits));
// Whether `text` is a sign and one more character that is no ASCII digit: the shape
// split_tag_words reads.
inline bool tag_shape(std::string_view text) {
    return text.size() > 1 && (text[0] == '#' || text[0] == '@') &&
           !is_ascii_digit(static_cast<unsigned char>(text[1]));
}
// The sign's word, then the pieces between underscores as written with the underscore's
// word between them; nothing when a piece is empty or holds anything but ASCII letters,
// ASCII digits and non-ASCII text.
std::optional<std::string> split_tag_words(std::string_view text, const TagWords & words);

// A code of ASCII letters and ASCII digits in turn, one dash allowed between the letters and
// the digits after them (B12, F-16, COVID-19, H1N1): its runs in order, the dash left out.
// Nothing unless it starts with a letter, holds a digit and nothing else; with `capitals`
// its letters are capitals only.
struct CodeRun {
    std::string_view text;
    bool digits;
};
std::optional<std::vector<CodeRun>> letter_digit_runs(std::string_view text, bool capitals);

// Short forms that the Indian, Thai, Indonesian and Malay grammars read at once: their pieces,
// in ASCII digits, and where they end. A shape alone leaves to the caller what may stand
// before and after it; the others take no letter or digit (is_alphanumeric) there.
//
// Two numbers, each after or before its letter: the digits of each and where they end.
struct NumberPair {
    std::string first;
    std::string second;
    size_t end;
};
// Hours and minutes written short ("2h 15m", "2h15m"): one or two digits, "h", one or two
// digits and "m", one blank allowed before each letter and after "h".
std::optional<NumberPair> hours_minutes_shape(std::u32string_view chars, size_t start);
std::optional<NumberPair> hours_minutes(std::u32string_view chars, size_t start);
// Two whole numbers joined by an x and no blank, a screen's or a size's "1920x1080" or "10X20":
// one to five digits each, not led by 0, no letter or digit around them.
std::optional<NumberPair> times_x(std::u32string_view chars, size_t start);
// A map's scale ("1:50,000", "1:100000"): one, a colon and a number of three to thirteen
// ASCII digits or grouped with commas, no letter, digit or colon around them. The scale's
// digits without commas and where it ends.
struct MapScale {
    std::string denominator;
    size_t end;
};
std::optional<MapScale> map_scale(std::u32string_view chars, size_t start);
// A season and an episode written short ("S01E05"): "S" or "s", one or two digits, "E" or
// "e" and one to three digits; each number without its leading zeros ("1", "5").
std::optional<NumberPair> season_episode_shape(std::u32string_view chars, size_t start);
std::optional<NumberPair> season_episode(std::u32string_view chars, size_t start);
// A count with a decimal in millions or billions ("1.2M"): one to three digits, a point, one
// or two digits and "M" or "B", no point before it either: the digits before and after the
// point, where it ends and whether it counts billions.
struct DecimalMillions {
    std::string whole;
    std::string fraction;
    size_t end;
    bool billions;
};
std::optional<DecimalMillions> decimal_millions(std::u32string_view chars, size_t start);
// Hours and minutes as a whole text, glued or apart ("2j 15m", "2h15m"): one or two digits,
// "j" or "h", one blank if any, one or two digits and "m" at the end; the digits of each.
struct GluedHoursMinutes {
    std::string_view hours;
    std::string_view minutes;
};
std::optional<GluedHoursMinutes> glued_hours_minutes(std::string_view text);
// Two days of the week joined by a dash ("-" or "–"), each written whole or short ("Sen-Jum"):
// their whole names from `days` (a whole name and its short form each) with the word `to`
// between them.
using WeekDays = std::pair<std::string_view, std::string_view>[7];
std::optional<std::string> day_range(std::string_view text, const WeekDays & days, std::string_view to);
// A rating in stars at `start`, the filled ones ("★") first, then the empty ones ("☆"): at least
// one filled, at most ten in all, no star after them; and the same as a whole text.
struct Stars {
    size_t filled;
    size_t total;
    size_t end;
};
std::optional<Stars> stars(std::u32string_view chars, size_t start);
std::optional<Stars> stars(std::string_view text);
// A rating with a decimal below its scale ("4.5/5"): one or two digits, a point, one or two
// digits, "/" and a scale of one to three digits that starts with no 0, above the whole
// number.
struct Rating {
    std::string whole;
    std::string fraction;
    std::string scale;
    size_t end;
};
std::optional<Rating> rating_shape(std::u32string_view chars, size_t start);
// The numerator of a rating with a decimal below its scale ("4.5" over "5"): one or two ASCII
// digits below the scale of one to three ASCII digits, a point and one or two characters.
struct RatingNumerator {
    std::string_view whole;
    std::string_view fraction;
};
std::optional<RatingNumerator> rating_numerator(std::string_view text, std::string_view scale);

// Readers of paces, tyre sizes, quarters and weekday ranges that the Nordic, Finnish, Malay,
// Indonesian, Arabic, Georgian and Romance grammars share; each language gives its words.
//
// A pace, minutes and seconds per kilometre, at `start` ("5:20/km", "5:05 min/km"): one or two
// ASCII digits, a colon, two ASCII digits the first at most 5, then the first of `units` that
// stands there; the caller checks what follows. And the same as a whole text.
struct Pace {
    std::string minutes;
    std::string seconds;  // without a leading zero ("05" as "5", "00" as "0")
    bool zero_tens;       // whether the seconds had one
    size_t end;
};
std::optional<Pace> pace(std::u32string_view chars, size_t start, std::initializer_list<std::u32string_view> units);
std::optional<Pace> pace(std::string_view text, std::initializer_list<std::u32string_view> units);
// A tyre size as a whole text ("205/55 R16", "225/45ZR17"): a width of three ASCII digits not
// led by 0, "/", a ratio of two digits, one blank if any, "R" or "ZR" and a rim of two digits.
struct TyreSize {
    std::string_view width;
    std::string_view ratio;
    std::string_view letters;
    std::string_view rim;
};
std::optional<TyreSize> tyre_size(std::string_view text);
// A quarter or a half of a year after a slash as a whole text ("Q1/2026", "H2/2025"): "Q" and
// 1 to 4 or "H" and 1 or 2, "/" and a year of four ASCII digits not led by 0.
struct Quarter {
    std::string_view letter;
    std::string_view part;
    std::string_view year;
};
std::optional<Quarter> quarter(std::string_view text);
// A range of two weekdays at `pos` that day_range reads, written short or whole ("lun-vie",
// "Lun–Sáb", "lun.-ven."): letters, dashes ("-" or "–") and points of short days only, at most
// `longest` of them, no letter or digit before or after, its ASCII capitals read as small
// letters. Its words and its end.
struct DayRangeWords {
    std::string words;
    size_t end;
};
std::optional<DayRangeWords> day_range_at(std::u32string_view chars, size_t pos, const WeekDays & days,
                                          std::string_view to, size_t longest);

// Readers of figures written short that the South Indian and Thai grammars share; each
// language says the numbers in its own words.
//
// A height in feet and inches ("5'11\""): a foot of 1 to 8, "'" or "′", inches of one or two
// digits up to 11 and "\"" or "″" if any. The feet and the inches without a leading zero
// ("5", "11"); the standalone one takes no letter or digit before or after it.
std::optional<NumberPair> feet_inches_shape(std::u32string_view chars, size_t start);
std::optional<NumberPair> feet_inches(std::u32string_view chars, size_t start);
// Minutes and seconds of a time taken with their marks ("3'45\"", "1′05″"): one or two digits,
// "'" or "′", two digits of seconds up to 59 and "\"" or "″". Seconds below 12 are taken only
// led by a zero, as "5'11\"" may be feet and inches. Each number without its leading zeros;
// no letter, digit or degree sign before it, no letter or digit after it. And the same as a
// whole text.
std::optional<NumberPair> marked_minutes_seconds(std::u32string_view chars, size_t start);
std::optional<NumberPair> marked_minutes_seconds(std::string_view text);
// A race time past the hours of a day ("25:30") or a pace before "/km" ("5:20/km"): minutes
// of one or two digits up to 59 (above 24 without the pace), ":" and two digits of seconds
// up to 59, even odds' "50:50" none; no digit, ":" or "." before, no letter, digit, ":" or
// decimal after. The minutes and the seconds without leading zeros.
struct RaceTime {
    std::string minutes;
    std::string seconds;
    bool pace;
    size_t end;
};
std::optional<RaceTime> race_time(std::u32string_view chars, size_t start);
// race_time at `start`, or a pace with a blank or "min" before "/km" or "/" and `kilometre`, a
// kilometre written in the script, whose point inside a sentence goes with it: "5:30 min/km".
std::optional<RaceTime> race_or_pace(std::u32string_view chars, size_t start, std::u32string_view kilometre);
// A cricket score, one to three digits of runs, "/" and one or two of wickets up to 10, no
// letter, digit or "/" after: before "run" or one of `runs` (after a character), or after a
// word holding "over" or `overs` (the word before and a blank), or before a blank and the overs
// in brackets ("(50 ఓవర్లు)"). The runs and the wickets as written.
struct CricketWords {
    std::initializer_list<std::u32string_view> runs;
    std::u32string_view overs;
};
std::optional<NumberPair> cricket_score(std::u32string_view chars, size_t start, const CricketWords & words);
// A count in thousands written short ("10K", "1.5k") before a blank and an English word that
// counts ("follower") or one of `count_words`: one to three digits not led by 0, a point and
// one or two digits if any, "K" or "k"; no letter, digit, "." or "," before. The digits of
// the count ("10000", "1500") and where it ends, before the blank.
struct ThousandsCount {
    std::string digits;
    size_t end;
};
std::optional<ThousandsCount> thousands_count(std::u32string_view chars, size_t start,
                                              std::initializer_list<std::u32string_view> count_words);

// A fiscal year or a quarter or half of a year at `start`, not after a letter or digit:
// "FY2024", "FY2024-25", "Q1/2026", "H2/2025", its year from 1900 to 2099 and nothing
// alphanumeric after it but, where `ending` holds, a letter beyond ASCII that starts an ending
// ("FY2024-25ರಲ್ಲಿ"). The letters ("FY", "Q", "H"), the quarter's digit (none for a fiscal
// year), the year, the next year's last two digits if any, and where it ends, before the ending.
struct FiscalPeriod {
    std::string letters;
    std::string quarter;
    std::string year;
    std::string next;
    size_t end;
};
std::optional<FiscalPeriod> fiscal_period(std::u32string_view chars, size_t start, bool ending = false);

// Whether `text` is the two years of a season parted by a slash, the second the year after the
// first: "2023/2024".
bool is_season(std::string_view text);

// Two numbers parted by a slash that are no fraction: a season, the second part the next year
// in two or four digits ("2023/24"), or a case's number and year ("2021/1234", "15/2020"):
// the first part has four digits or more, or two or more before a year.
struct SlashPair {
    std::string_view first;
    std::string_view second;
    bool season;
};
std::optional<SlashPair> slash_pair(std::string_view text);

// Readers of the Indian grammars' verses and of the Romance grammars' ranges and genders.
//
// Chapter and verse after the name of a book of the Bible and a blank ("John 3:16"), the
// name at the start of the text or after a blank: two numbers of one to three digits each,
// ASCII or of the script whose zero is `zero`, parted by a colon, no digit after either.
struct ChapterVerse {
    uint64_t chapter;
    uint64_t verse;
    size_t end;
};
std::optional<ChapterVerse> chapter_verse(std::u32string_view chars, size_t start,
                                          std::initializer_list<std::u32string_view> books, char32_t zero);

// A dash ("-" or "–") at `pos` between two numbers of one to four ASCII digits that joins
// them into a range ("10-20", "1939–1945"). No range are longer numbers, sides of a
// decimal, a clock time or a chain (a letter, a digit, a dash or one of `joins` before the
// first number; a dash or one of `joins` and a digit after the second) and a falling pair
// where a side has more than two digits, a code ("2020-12"). A range says whether the word
// `between` (lower case, its first letter also as an ASCII capital) and a blank stand
// before it, at the start of the text or after no letter or digit ("entre 10-20").
struct RangeDash {
    bool after_between;
};
std::optional<RangeDash> range_dash(std::u32string_view chars, size_t pos, std::u32string_view joins,
                                    std::u32string_view between);

// A count written short, as in social media, at `pos`: "10k", "1,2M". One to three ASCII digits
// without a leading zero, then 'k', or 'M' with at most one decimal after a comma (not zero); not
// inside a word or a number.
struct ShortCount {
    size_t whole_end;  // after the digits before the comma
    char32_t tenth;    // the decimal after the comma, or 0
    char32_t scale;    // 'k' or 'M'
    size_t end;
};
std::optional<ShortCount> short_count(std::u32string_view chars, size_t pos);

// A version or an address of three or more numbers joined by single full stops at `pos`,
// "2.4.1", "192.168.1.1": the start of each number after the first, and the end. Each number has
// one to three digits, the first no leading zero; none when every number after the first has
// three (grouped thousands) unless `grouped`, nor inside a word or a number. `fewest` numbers at
// least.
struct DottedNumbers {
    std::vector<size_t> starts;
    size_t end;
};
std::optional<DottedNumbers> dotted_numbers(std::u32string_view chars, size_t pos, size_t fewest = 3,
                                            bool grouped = false);

// The value of one to `most` ASCII digits at `p` and their end, or nothing.
std::optional<std::pair<uint64_t, size_t>> number_at(std::u32string_view chars, size_t p, size_t most);

// A score or a ratio written with a colon at `pos` ("2:1", "3:0", a screen's "16:9"): one or
// two ASCII digits, a colon and one digit (a clock writes two), the second not above the first,
// no ASCII letter, digit or colon on either side. So is a share of a hundred that no clock or
// race time reads ("70:30", "50:50").
struct ColonScore {
    uint64_t first;
    uint64_t second;
    size_t end;
};
std::optional<ColonScore> colon_score(std::u32string_view chars, size_t pos);

// Whether the number from pos and the letter after it are a screen's "4K" or "8K", before a
// blank, a mark or the end (not "4K€").
bool screen_resolution(std::u32string_view chars, size_t pos, size_t letter);

// A number and one capital glued after it, a seat or a network ("14C", "5G"), a screen ("4K"),
// or a video's lines and their "p" ("1080p"): where the letter stands. One to three digits
// (four before the "p") without a leading zero, not inside a word; other Ks and the M are
// counts ("5K", "10M"), no letters.
std::optional<size_t> number_and_letter(std::u32string_view chars, size_t pos);

// A currency's word written after an amount, then a slash and a unit at `start` ("रुपये/किलो",
// "টাকা/কেজি"): the word, one of `words`, the unit with its slash ("/किलो") and where it ends.
// The unit runs to a blank, a mark or an ASCII character other than a letter.
struct WordPerUnit {
    std::u32string_view word;
    std::u32string_view unit;
    size_t end;
};
std::optional<WordPerUnit> word_per_unit(std::u32string_view chars, size_t start,
                                         std::initializer_list<std::u32string_view> words);
// A scale's word with a plus glued after it at `start` ("10 लाख+", "১০ লাখ+"): the word, one of
// `words`, and where the plus ends; no letter or digit follows it.
struct WordPlus {
    std::u32string_view word;
    size_t end;
};
std::optional<WordPlus> word_and_plus(std::u32string_view chars, size_t start,
                                      std::initializer_list<std::u32string_view> words);

// A "<" or ">" at `start` before a whole number in ASCII digits, with one blank or none between
// and commas between its digits ("> 100", "<5", "> 1,000"), and the scale word of `scales`
// after one blank when one stands there ("< 5 लाख"). No arrow's mark stands before the sign;
// after the number or scale word, and one blank if one stands there, comes the end, a mark
// other than a decimal point or a word of a script other than Latin (so that a measure keeps
// its own reading).
struct Comparison {
    bool less;
    uint64_t number;
    std::u32string_view scale;
    size_t end;
};
std::optional<Comparison> comparison_at(std::u32string_view chars, size_t start,
                                        std::initializer_list<std::u32string_view> scales);
// The words of comparison `c`: its number's words, its scale word and the word for its sign
// (`less` or `greater`, led by the blank it wants).
std::string comparison_text(const Comparison & c, const std::string & number, std::string_view less,
                            std::string_view greater);

// The end of the word after the slash at `slash`, of three or more letters, none a capital
// ("/noche", "/notte"), or nothing.
std::optional<size_t> small_word_after_slash(std::u32string_view chars, size_t slash);

// Whether a noun is feminine in a language whose feminine nouns mostly end in -a: it is when
// `listed` (the noun, or the form of it that the word lists hold) is one of `feminine`; it is
// not when `listed` is one of `not_feminine` or the noun ends in one of `masculine_endings`;
// otherwise it is when the noun ends in one of `feminine_endings`.
bool feminine_noun(std::u32string_view noun, std::u32string_view listed,
                   std::initializer_list<std::u32string_view> feminine,
                   std::initializer_list<std::u32string_view> not_feminine,
                   std::initializer_list<std::u32string_view> masculine_endings,
                   std::initializer_list<std::u32string_view> feminine_endings);

// The Indian grammars' readings that hang on the characters around a number: the scanning is
// shared, each language gives its words. A language's words are patterns in which "{}" stands
// for a number's words or a day's name, in order.
//
// A scripture's books and its chapter and verse ("अध्याय {} श्लोक {}").
struct Scripture {
    std::initializer_list<std::u32string_view> books;
    std::string_view words;
};
// A weekday written short and its whole name.
struct Weekday {
    std::u32string_view written;
    std::string_view whole;
};
// Digits are ASCII or of the script whose zero is `zero`; `stops` are the script's marks that
// end a word besides the blanks and the ASCII marks. An empty pattern is not read.
struct AroundWords {
    char32_t zero;
    std::u32string_view stops;
    // Chapter and verse after a scripture's name and a blank (the first scripture that stands).
    const Scripture (&scriptures)[3];
    // The minutes of a duration after its hours and a blank ("2h 15m"): of one, of more.
    std::string_view minute;
    std::string_view minutes;
    // A count with a thousands or millions letter ("10k", "1.2M"), not "4K" or "8K".
    std::string_view count;
    // A video's lines before a "p" ("1080p").
    std::string_view lines;
    // A number of one to four digits after a plus ("+50 XP") that no telephone number goes on.
    std::string_view plus;
    // A season and an episode ("S01E05").
    std::string_view episode;
    // A range of two weekdays parted by a dash, each written short or with `day_suffix`.
    const Weekday (&days)[7];
    std::u32string_view day_suffix;
    std::string_view day_range;
    // A rating in stars ("★★★★☆"): the filled ones when all are; else all, then the filled.
    std::string_view stars;
    std::string_view stars_of;
};
// The reading at `start` of one of those shapes: its pattern, its numbers or days' names
// (names where any), and where it ends.
struct AroundReading {
    std::string_view words;
    std::array<uint64_t, 2> numbers;
    std::array<std::string_view, 2> names;
    size_t end;
};
std::optional<AroundReading> around_reading(std::u32string_view chars, size_t start, const AroundWords & words);
// The pattern of `reading` with its days' names or else `first` and `second` (the words of its
// numbers) in place of its "{}".
std::string around_text(const AroundReading & reading, std::string_view first, std::string_view second);

// Hours, minutes and seconds of a race at `pos` before a blank and one of `words` ("2:01:09
// में"), no clock time: one or two digits (ASCII or of the script whose zero is `zero`), then
// two and two below 60, no digit, colon or point before, and after the word a blank, an ASCII
// mark or one of `stops`; with no words, where a word may end ("σε 2:05:37."). The end is the
// seconds'.
struct RaceDuration {
    uint64_t hours;
    uint64_t minutes;
    uint64_t seconds;
    size_t end;
};
std::optional<RaceDuration> race_duration(std::u32string_view chars, size_t pos, char32_t zero,
                                          std::initializer_list<std::u32string_view> words, std::u32string_view stops);
// Its words: each part above zero in `number`'s words and its unit's word ("{} घंटे").
std::string race_duration_text(const RaceDuration & race, std::string (*number)(uint64_t),
                               const std::array<std::string_view, 3> & units);

// The Indian grammars' readings of figures written with Latin letters and marks: the
// scanning and the order of the words are shared, each language gives its words.
struct FigureWords {
    // Digits are ASCII or of the script whose zero is `zero`; `stops` end a word, as in
    // AroundWords.
    char32_t zero;
    std::u32string_view stops;
    // Runs and wickets near one of `cricket` or a team's capitals ("KKR 180/5"): the wickets'
    // and the runs' words in "{} विकेट पर {}", of one wicket and of more.
    std::initializer_list<std::u32string_view> cricket;
    std::string_view wicket;
    std::string_view wickets;
    // The words after the feet and after the inches of a size or a height ("55\"", "5'11\""), and
    // `point` before the digits of a decimal.
    std::string_view feet;
    std::string_view inches;
    std::string_view point;
    // The letters of a fiscal year ("FY2024-25").
    std::string_view fiscal;
    // Lakhs or crores of rupees with the scale word in Latin letters ("₹1.2 Cr").
    std::string_view lakh;
    std::string_view crore;
    std::string_view rupees;
    // The words of a section of a law, after which a number takes a letter ("धारा 498A").
    std::initializer_list<std::u32string_view> sections;
    // Minutes and seconds of a race, or a pace per kilometre ("48:05", "5:20/km").
    std::string_view minutes;
    std::string_view seconds;
    std::string_view per_km;
    // The letters (ranges of code points) of a word after a blank that is read with the year of
    // a quarter or a half ("Q1/2026 में"); none when empty.
    std::initializer_list<std::pair<char32_t, char32_t>> year_word;
    // The weekdays and date words before a day and a month number ("शनिवार 14/6"), and the
    // commas that may follow them.
    std::initializer_list<std::u32string_view> dates;
    std::u32string_view commas;
    // The words after a coordinate's degrees, minutes and seconds and of its sides, north, south,
    // east and west ("28°36′N", "28.61° N").
    std::array<std::string_view, 3> coordinate_marks;
    std::array<std::string_view, 4> sides;
    // The word between a metric screw's diameter and its length ("M6x40"); none reads no size.
    std::string_view by = {};
    // The words after a race's hours, of one and of more, when its seconds take a decimal
    // ("1:02:03.4"); none reads no hours.
    std::string_view hour = {};
    std::string_view hours = {};
    // The word said for a tyre size's slash ("205/55 R16"); none says nothing for it.
    std::string_view tyre_slash = {};
};
// The reading at `start` of one of those shapes: its words, in which "{}" stands for the words
// of each of `numbers` in turn, the Latin capitals (none, one, or "ZR" of a tyre) whose names
// go at `letter_at` in them, and where it ends.
struct FigureReading {
    std::string words;
    std::vector<uint64_t> numbers;
    std::u32string_view letters;
    size_t letter_at;
    size_t end;
};
std::optional<FigureReading> figure_reading(std::u32string_view chars, size_t start, const FigureWords & words);
// The words of `reading` with the words `number` gives its numbers and the names `letter` gives
// its letters (parted by blanks) in place.
std::string figure_text(const FigureReading & reading, std::string (*number)(uint64_t),
                        std::string_view (*letter)(char32_t));
// A day and a month number parted by a slash after one of the `dates` of `words` and a blank,
// perhaps with one of its `commas` before the blank ("शनिवार, 14/6"): a day of 1 to 31 and a
// month of 1 to 12, one or two digits each, no "/", letter or digit after. Their digits as
// written, their values and where they end.
struct DayMonth {
    std::u32string_view day;
    std::u32string_view month;
    int day_number;
    int month_number;
    size_t end;
};
std::optional<DayMonth> day_month(std::u32string_view chars, size_t start, const FigureWords & words);
// Whether the words before a keyword of an address end in a count or a measure of what the
// keyword names ("1200 sq ft फ्लॅट"): a number (its digits ASCII or of the script whose zero
// is `zero`), a unit in Latin letters or both; a single letter belongs to a house number
// ("5 B"). One of the case words `links` may stand after the count, apart or joined
// ("85 m² નો ફ્લેટ").
bool ends_in_count(std::u32string_view before, char32_t zero, std::initializer_list<std::u32string_view> links = {});

// Readers of values between bars, ranges of ordinals and fiscal years that the German,
// Swedish, Danish, Norwegian, Malayalam and Odia grammars share; each language gives its words.
//
// A value of one or two letters or digits between bars at `pos` ("|x|", "|5|"), not after
// a letter or digit and with none after it: where its closing bar stands.
std::optional<size_t> bar_value_end(std::u32string_view chars, size_t pos);
// The value of one to three ASCII letters or digits between bars that make the whole text
// ("|x|", "|12|"); empty when the text is no such value.
std::string_view bar_value(std::string_view text);
// The two numbers of a range of ordinals that ends with a full stop ("4.–6.", "4.-6."), for
// the first of ".–" and ".-" the text holds: the text before it, and the text after it
// without the last full stop.
std::optional<std::pair<std::string_view, std::string_view>> ordinal_range(std::string_view text);
// The words of a fiscal year or a quarter of a year at `start`, as fiscal_period finds it,
// with `cardinal` reading its numbers: the letters, the quarter, the year, then the next
// year between `from` and `to` ("FY2024-25", "Q1/2026"). Where it ends and its words.
std::optional<std::pair<size_t, std::string>> fiscal_words(std::u32string_view chars, size_t start,
                                                           std::optional<std::string> (*cardinal)(std::string_view),
                                                           std::string_view from, std::string_view to);

// Readers of short codes and ranges of the Nordic and Slavic grammars; each language gives
// its words.
//
// The season and the episode of a whole text "S01E05" or "s3e10", as season_episode_shape
// reads them.
std::optional<NumberPair> season_episode(std::string_view text);
// The two counts of players against players, "1v1" or "5v5": one or two ASCII digits on
// each side of "v", neither led by 0.
std::optional<std::pair<std::string_view, std::string_view>> versus(std::string_view text);
// A section's number and its clause's in brackets, "3(2)" or "377(1)": one to four ASCII
// digits and one to three in brackets, neither led by 0.
std::optional<std::pair<std::string_view, std::string_view>> section_clause(std::string_view text);
// The two days of a range of shortened weekday names ("man.–fre.", "Ma-tor"): their
// positions in `days`, two different days, for the first of `dashes` whose first occurrence
// parts the text so. Each day may start with an ASCII capital; with `first_stop` the first
// may end with a full stop.
struct WeekdayRange {
    size_t first;
    size_t last;
};
std::optional<WeekdayRange> weekday_range(std::string_view text, std::initializer_list<std::string_view> dashes,
                                          const std::array<std::string_view, 7> & days, bool first_stop);
// The letters of the word after one blank at `end` ("noci" after the count of "2 noci");
// empty when no blank stands there.
std::u32string_view word_after(std::u32string_view chars, size_t end);
// The letters of the word that ends one blank before `start`; empty when none stands there.
std::u32string_view word_before_blank(std::u32string_view chars, size_t start);
// Whether a clause ends at `end`: the text ends there or a full stop, "!", "?" or a comma follows.
bool clause_ends(std::u32string_view chars, size_t end);
// Two ordinals in digits joined by one of `words` («v 15. a 16. století»): after the first,
// ending at `end`, the word after the second; empty when none follows so.
std::u32string_view noun_after_next_ordinal(std::u32string_view chars, size_t end,
                                            std::initializer_list<std::u32string_view> words);
// The start of the first of two such ordinals when the second starts at `pos`, else `pos`.
size_t first_joined_ordinal(std::u32string_view chars, size_t pos, std::initializer_list<std::u32string_view> words);
// The count before the Czech and Slovak mark of times («3krát», «2x», «1,5-krát», «10×»): none
// where no mark ends `s` or the count is empty or starts with a zero.
std::optional<std::string_view> count_of_times(std::string_view s);
// Whether the number at chars[start, end) with its glued x stands in a sum or an equation: a
// sign follows or precedes it ("2x + 1 = 0", "y = 3x"), so the x is a variable, no count of times.
bool term_of_sum(std::u32string_view chars, size_t start, size_t end);
// Whether the full stop before `end` closes a sentence as sentence_ends tells, and the word after
// it ends in none of `epithet_ends` («Karel IV. Lucemburský»).
bool stop_ends_sentence(std::u32string_view chars, size_t end, std::initializer_list<std::u32string_view> epithet_ends);

// Readers of chemical formulas, absolute values and odds that the Romance and Tagalog grammars
// share; each language says the parts in its own words.
//
// The ASCII digit of a superscript digit ("⁶" '6'), or 0.
char32_t superscript_digit(char32_t c);
// A chemical formula at `pos`: element symbols (a capital, maybe a small letter), each with
// its count in subscript digits ("H₂O", "CO₂") or in ASCII digits before another element
// ("H2SO4", not "MP3" nor "S01E05"; with hydrogen or oxygen in it, no B2B, P2P), or an ion
// with its charge in superscript digits if any and "⁺" or "⁻" ("Fe³⁺", "Cl⁻"). Its symbols
// and counts in order (the charge last among them), the ion's sign and where it ends;
// nothing when a letter or digit stands before or after it.
struct FormulaPart {
    std::string text;
    bool count;  // ASCII digits of a count or of the charge, else a symbol
};
struct Formula {
    std::vector<FormulaPart> parts;
    char sign;  // '+' or '-' for an ion, else 0
    size_t end;
};
std::optional<Formula> chemical_formula(std::u32string_view chars, size_t pos);
// The words of a formula's parts, each count read by `count` and each symbol by `symbol`
// (as written when none is given), one blank between them; the ion's sign is left to the
// caller.
template <typename Count, typename Symbol>
std::string formula_words(const Formula & formula, Count count, Symbol symbol) {
    std::string words;
    for (const FormulaPart & part : formula.parts) {
        if (!words.empty()) {
            words.push_back(' ');
        }
        words += part.count ? count(part.text) : symbol(part.text);
    }
    return words;
}
template <typename Count>
std::string formula_words(const Formula & formula, Count count) {
    return formula_words(formula, count, [](const std::string & symbol) { return symbol; });
}
// The words of a formula that is the whole of `text`, as formula_words gives them, and the
// ion's sign as `plus` or `minus` after them.
template <typename Count, typename Symbol>
std::optional<std::string> whole_formula_words(std::string_view text, Count count, Symbol symbol, std::string_view plus,
                                               std::string_view minus) {
    const std::u32string chars = text::decode_utf8(text);
    const std::optional<Formula> formula = chemical_formula(chars, 0);
    if (!formula || formula->end != chars.size()) {
        return std::nullopt;
    }
    std::string words = formula_words(*formula, count, symbol);
    if (formula->sign != 0) {
        words.append(" ").append(formula->sign == '+' ? plus : minus);
    }
    return words;
}
// whole_formula_words for a formula written with subscript counts or an ion's sign and no
// ASCII digit ("H₂O", "SO₄²⁻", "Cl⁻", not "H2O" nor "NaCl"): a shape no other reading takes.
template <typename Count, typename Symbol>
std::optional<std::string> marked_formula_words(std::string_view text, Count count, Symbol symbol,
                                                std::string_view plus, std::string_view minus) {
    const bool marked =
        text.find("\xE2\x82") != std::string_view::npos || ends_with(text, "\u207A") || ends_with(text, "\u207B");
    if (!marked || text.find_first_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    return whole_formula_words(text, count, symbol, plus, minus);
}
// The words of an element symbol: the second field of its row in `names` (rows of a symbol
// and its words, "Fe" and "феррум"), else `spell` of it.
template <typename Spell>
std::string element_words(const std::vector<std::vector<std::string>> & names, const std::string & symbol,
                          Spell spell) {
    for (const std::vector<std::string> & row : names) {
        if (row.size() >= 2 && row[0] == symbol) {
            return row[1];
        }
    }
    return spell(symbol);
}
// An absolute value at `pos`: a bar, an optional minus ("-" or "\u2212"), one ASCII letter
// (not after a minus) or one to three ASCII digits without a leading zero, and a bar, with
// no letter, digit or bar on either side ("|x|", "|-5|"). The letter or the digits, and
// where the value ends after its closing bar.
struct AbsoluteValue {
    bool minus;
    bool letter;
    std::string value;
    size_t end;
};
std::optional<AbsoluteValue> absolute_value(std::u32string_view chars, size_t pos);
// A minus sign ("-" or "\u2212") at `pos` before an amount of money ("-200 €", "−1.234,56 €"):
// not after a letter or digit, ASCII digits after it, grouped or with a decimal mark ("." or
// ","), then one of `signs`, a blank between them if any.
bool minus_before_money(std::u32string_view chars, size_t pos, std::u32string_view signs);
// Odds or a lottery's draw after one of `words` and a blank ("cote 5/2", "Lotto 6/49"):
// slash_numbers at `start`, no slash after them.
template <typename Words>
std::optional<SlashNumbers> odds_after(std::u32string_view chars, size_t start, const Words & words) {
    const std::optional<SlashNumbers> odds = numbered_slash(chars, start, words);
    // (No side of odds is led by a zero: "09/20" is a date's.)
    const auto zero_led = [](const std::string & number) { return number.size() > 1 && number[0] == '0'; };
    return odds && char_at(chars, odds->end) != '/' && !zero_led(odds->first) && !zero_led(odds->second) ? odds
                                                                                                         : std::nullopt;
}

// Whether a blank and one of `words` (lower case) follow `end` ("3.00 peratus").
bool word_follows(std::u32string_view chars, size_t end, std::initializer_list<std::u32string_view> words);
// Whether a day of the week (lower case, one of `days`) stands before `start`, then a blank
// and an opening bracket, or a comma or nothing and a blank ("Rabu (12/6)", "Senin, 12/6"):
// a day and a month over a slash after it are a date.
bool weekday_before(std::u32string_view chars, size_t start, std::initializer_list<std::u32string_view> days);

// Ratios written like clock times ("dilution 1:10"): the scanning the grammars share; each
// language gives its words.
//
// Whether a word that starts with one of `stems` (lower case: "dilu", "mélang") stands
// right before `start` and a blank or right after `end` and a blank ("1:10 arányban"), or
// so beyond one of `links` ("dilution au 1:10", "1:50 de dilución").
bool ratio_word_near(std::u32string_view chars, size_t start, size_t end,
                     std::initializer_list<std::u32string_view> stems,
                     std::initializer_list<std::u32string_view> links = {});
// Two numbers of one to three digits joined by a colon at `start` ("1:10", "16:9"), no
// letter, digit or colon before or after them, with a ratio word near (ratio_word_near).
struct ColonRatio {
    std::u32string_view left;
    std::u32string_view right;
    size_t end;
};
std::optional<ColonRatio> named_ratio(std::u32string_view chars, size_t start,
                                      std::initializer_list<std::u32string_view> stems,
                                      std::initializer_list<std::u32string_view> links = {});

// "5 ≠ 3" at `pos`: two whole numbers of ASCII digits with the not-equal sign between them,
// a blank on either side of it or none, standing apart from the words around them. With
// `letters`, either side may also be one ASCII letter ("a ≠ b", "x ≠ 0").
struct NotEqualSpan {
    size_t first_end;
    size_t second_start;
    size_t end;
};
std::optional<NotEqualSpan> not_equal_at(std::u32string_view chars, size_t pos, bool letters = false);

// Reads "5 ≠ 3" as one `name` token in a language that says the relation after the second
// number (hi पाँच तीन के बराबर नहीं है): `spell` gives the words of each number's digits and
// `say` puts the two in the language's words. With `letter`, a side may be one ASCII letter,
// which it names ("a ≠ b").
class NotEqual : public lattice::Classifier {
public:
    using Spell = std::optional<std::string> (*)(std::string_view digits);
    using Say = std::string (*)(std::string_view first, std::string_view second);

    NotEqual(Spell spell, Say say, int64_t weight, Spell letter = nullptr)
        : spell_(spell), say_(say), letter_(letter), weight_(weight) {}

    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

private:
    std::optional<std::string> words(std::u32string_view chars, size_t pos) const;

    Spell   spell_;
    Say     say_;
    Spell   letter_;
    int64_t weight_;
};

// An angle written with its marks as a whole text and no side, its minutes written ("12°34′",
// "12°34′56″"): read as coordinate_words reads a coordinate, with the words of its `parts`.
std::optional<std::string> sideless_angle_words(std::string_view text, const std::array<std::string_view, 3> & parts,
                                                std::optional<std::string> (*number)(std::string_view digits));

// A count and over at `pos` ("18+", "10,000+", "10 000+"): one to three ASCII digits or a
// number grouped by one of `marks`, then a plus, no letter, digit or plus after it. The
// count's digits without the marks and the end after the plus.
struct CountAndOver {
    std::string digits;
    size_t end;
};
std::optional<CountAndOver> count_and_over(std::u32string_view chars, size_t pos, std::u32string_view marks);

// The same for a grouped number only ("10 000+", "10.000+"), with no letter or digit before it.
std::optional<CountAndOver> grouped_plus(std::u32string_view chars, size_t pos, std::u32string_view marks);
// Whether the sign at `pos` stands between two numbers with a blank on both sides of it or on
// neither ("10 ÷ 2", "10÷2", "5 − 3"): a grammar reads a division or a minus sign there as
// its word, no range. Digits are ASCII or of the script whose zero is `zero`.
bool sign_between_numbers(std::u32string_view chars, size_t pos, char32_t zero = U'0');

// Whether the minus sign "−" (U+2212) at `pos` stands between two numbers with a blank on each
// side ("5 − 3", "1,000 − 2.5"): a difference, never a range.
bool minus_between_numbers(std::u32string_view chars, size_t pos, char32_t zero = U'0');
// The words of an angle or a coordinate that is the whole of `text` ("12°34′56″", "30°15′",
// "13°04′N"), its parts as coordinate_parts reads them: `part` gives the words of each written
// part from its index (0 to 2 for degrees, minutes and seconds) and its value without leading
// zeros, and the side's word of `sides` comes last. An angle without a side needs its minutes:
// degrees alone ("45°") are a measure's.
template <typename Part>
std::optional<std::string> angle_words(std::string_view text, const std::array<std::string_view, 4> & sides,
                                       Part part) {
    const std::optional<CoordinateParts> written = coordinate_parts(text);
    if (!written || (!written->side && !written->parts[1])) {
        return std::nullopt;
    }
    std::string words;
    for (size_t mark = 0; mark < 3; ++mark) {
        if (const std::optional<std::string_view> digits = written->parts[mark]) {
            words += (words.empty() ? "" : " ") + part(mark, std::to_string(std::stoul(std::string(*digits))));
        }
    }
    return written->side ? words + " " + std::string(sides[*written->side]) : words;
}

// The reading of figure_reading at `start`, else that of an angle or a coordinate written with
// its marks that it leaves ("12°34′56″", "12° 34′ 56″", "28°36'50"N"): degrees, minutes and
// seconds as coordinate_parts takes them, minutes required, ' and " also as the marks
// after the degrees, one blank allowed after each mark, then a side letter if any.
std::optional<FigureReading> figure_or_angle_reading(std::u32string_view chars, size_t start,
                                                     const FigureWords & words);

// Reads the minus sign U+2212 between two numbers, a blank on each side ("5 − 3", "20% − 5%"),
// as one `name` token of `word`, the language's word for it in a sum: a digit or a percent
// sign before the blank, a digit after it. Glued ("10−3") it may be a power that lost its
// raising and stays.
class MinusBetween : public lattice::Classifier {
public:
    MinusBetween(std::string_view word, int64_t weight) : word_(word), weight_(weight) {}

    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

private:
    std::string_view word_;
    int64_t          weight_;
};

// The end of the letters of a term squared or cubed at `pos` ("x²", "mc²" of E=mc²): one ASCII
// letter but "m", or two small ones that power_variable takes, before "²" or "³", no letter or
// slash before it (a unit's "km²", "m/s²"), and for two letters no number before either; `pos`
// when none stands there.
size_t squared_term_end(std::u32string_view chars, size_t pos);

// A number after its sign ("#1", "№ 7", "§ 5"): the sign at `pos`, one of `signs`, not after
// a letter or digit, one blank if any, one to four ASCII digits not led by 0, and no letter,
// digit, or point or comma before a digit after them. Where the digits start and end.
struct SignedNumber {
    size_t digits;
    size_t end;
};
std::optional<SignedNumber> signed_number_at(std::u32string_view chars, size_t pos, std::u32string_view signs);

// A temperature in degrees Fahrenheit at `pos` ("72 °F", "98.6°F", "−40 ℉"): a minus ("-" or
// "−") if any, not after an ASCII letter, digit or point, one to three ASCII digits, a point and one or two
// digits if any, one blank if any, then "°F" or "℉" and no letter or digit after them. With
// `bare_sign`, where the text names a temperature, a bare "F" too, and only an ASCII letter or
// digit after them stops them, as in a text that glues its words ("気温は75Fでした"). With
// `particle_after`, only such a letter or digit stops the signs, so that a particle may follow
// them ("100°F는").
struct Fahrenheit {
    bool minus;
    std::u32string_view whole;
    std::u32string_view fraction;  // empty without a point
    size_t end;
};
std::optional<Fahrenheit> fahrenheit_at(std::u32string_view chars, size_t pos, bool bare_sign = false,
                                        bool particle_after = false);

// Whether the minus sign U+2212 at `pos` stands between two numbers, glued to both or with one
// blank on each side ("5 − 3", "5−3"), as sign_between_numbers finds it: a minus, neither a
// range nor a dash.
bool minus_sign_between(std::u32string_view chars, size_t pos);

// The digits of a count with a plus glued after it, a count and more ("18+", "1000+", "10 000+"):
// one to fifteen ASCII digits not led by 0, or thousands grouped by blanks or no-break spaces,
// then "+" that ends the text.
std::optional<std::string> count_before_plus(std::string_view text);

// Whether the slash at `pos` divides in an equation ("10 / 2 = 5"): a number before it and after
// it, one blank on each side, and after the second number a blank if any and an equals sign or
// `equals`, the language's word for it that the text may hold already. Glued or with no equals
// sign after it, it stays a fraction's, a date's or a rating's.
bool division_slash(std::u32string_view chars, size_t pos, std::u32string_view equals = {});

// A race time at `start`: one past the hours of a day as race_time finds it, no pace ("45:30"),
// or one that fractional_race_time finds with the decimal `mark` and one or two digits of a
// fraction ("1:23,45", "0:58,3"; "1:23.45" with a point). The minutes and the seconds without
// leading zeros, the fraction's digits as written (none for "45:30") and the end. With
// `with_fraction` only the shape with a fraction, and a blank and "min" after it taken in
// ("1:23,45 min").
struct TimedRace {
    std::string minutes;
    std::string seconds;
    std::string fraction;
    size_t end;
};
std::optional<TimedRace> timed_race(std::u32string_view chars, size_t start, bool with_fraction = false,
                                    char32_t mark = U',');

// Reads, as one `name` token each, the math signs number readers leave: a root glued before a
// whole number ("√2"), pi standing apart ("π ≈ 3,14"), the not-equal sign between blanks before
// a letter ("a ≠ b") and a division of whole numbers, a slash between blanks, before an equals
// sign or its word `equals` ("10 / 2 = 5"). `number` gives the words of the dividend's digits,
// `root` and `divided` those of the root and of the slash with its divisor (none leaves the
// sign); an empty word leaves its sign.
struct MathSignWords {
    std::optional<std::string> (*number)(std::string_view digits);
    std::optional<std::string> (*root)(std::string_view digits);
    std::optional<std::string> (*divided)(std::string_view digits);
    std::string_view pi;
    std::string_view not_equal;
    std::u32string_view equals;
};
class MathSigns : public lattice::Classifier {
public:
    MathSigns(const MathSignWords & words, int64_t weight) : words_(words), weight_(weight) {}

    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

private:
    std::optional<std::pair<size_t, std::string>> reading(std::u32string_view chars, size_t pos) const;

    MathSignWords words_;
    int64_t       weight_;
};

// minus_in_equation for any of `signs` at `pos` ("10 / 2 = 5" for "/"): the sign between two
// numbers of an equation, the second before an equals sign or the word `equals` that the
// sign was written as before the grammar reads the text ("10 / 2 bằng 5"); the second may have
// a decimal after one of `decimal_marks`.
bool sign_in_equation(std::u32string_view chars, size_t pos, std::u32string_view signs, std::u32string_view equals = {},
                      std::u32string_view decimal_marks = U".");

// A race time with its hundredths at `start` ("1:23,45", "0:58.12"): minutes of one or two
// ASCII digits up to 59, ":", two digits of seconds up to 59, the decimal `mark` and one to
// three digits; no letter, digit, ":" or `mark` before it, no letter, digit, ":" or further
// decimal after it. The minutes and the seconds without leading zeros, the fraction's digits
// as written and where it ends. With a `separator` other than ":" the minutes and the seconds
// are parted by it ("14.32,5"), and it may not stand before the time either.
std::optional<TimedRace> fractional_race_time(std::u32string_view chars, size_t start, char32_t mark,
                                              char32_t separator = U':');

// Whether the "#" or "@" at `pos` opens a hashtag or a mention ("#TTS", "#東京", "@user"): not
// after a letter, a digit or a mark of an address or an entity, "#" before a letter and no
// colour of three or six hex digits ("#ff0000"), "@" before an ASCII letter or "_".
bool tag_sign_at(std::u32string_view chars, size_t pos);

// An angle and its side at `start` ("45° N", "35°41′22″N"): its parts as coordinate_parts
// reads them, the degrees alone allowed, then one blank if any and the side letter N, S, E or
// W, no letter or digit before the angle or after the side. The side may lead with a blank
// ("N 37°33′ E 126°58′"), when the letter after the angle is the next one's. Its parts and
// where it ends.
struct SidedAngle {
    std::array<std::optional<std::string>, 3> parts;  // degrees, minutes, seconds
    size_t side;                                      // 0 to 3 for N, S, E and W
    size_t end;
};
std::optional<SidedAngle> sided_angle_at(std::u32string_view chars, size_t start);

// The sides of a score written with an en dash that is the whole of `text` ("6–4", "12–10"):
// two numbers as is_score takes them, no blank around the dash. A rising pair is a range.
std::optional<std::pair<std::string_view, std::string_view>> en_dash_score(std::string_view text);

// Reads `sign` between two numbers with a blank on each side ("2 x 3 m", "10 / 2 = 5") as one
// `name` token of `word`, the language's word for it in a sum. Given `equals`, the language's
// word for the equals sign, the second number (whole or decimal) comes before that word or
// the sign itself: outside an equation a spaced solidus may part a score or a rating and stays.
// With `fractions`, a vulgar fraction may stand for a number on either side ("½ = 0.5").
class SpacedSign : public lattice::Classifier {
public:
    SpacedSign(char32_t sign, std::string_view word, int64_t weight, std::u32string_view equals = {},
               bool fractions = false)
        : sign_(sign), word_(word), weight_(weight), equals_(equals), fractions_(fractions) {}

    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

private:
    char32_t            sign_;
    std::string_view    word_;
    int64_t             weight_;
    std::u32string_view equals_;
    bool                fractions_;
};

// Reads a race time with its fraction of a second, timed_race with fraction digits ("1:23,45",
// "0:58,3"), as one `name` token of the words `say` gives it; `with_min` takes a blank and
// "min" after it in ("1:23,45 min"); `mark` is its decimal mark ("1:23.45" with a point). After
// the word `preposition` in small letters, or with a capital first, `after_preposition` gives the
// words instead ("za 1:23,45" in its case); the second constructor takes several such words
// ("za", "pod", "na"). One with no fraction is read after one of `worded` as race_time_after
// finds it ("χρόνο 1:23").
class RaceTimes : public lattice::Classifier {
public:
    using Say = std::string (*)(const TimedRace & race);

    RaceTimes(Say say, int64_t weight, bool with_min = false, Say after_preposition = nullptr,
              std::u32string_view preposition = {}, char32_t mark = U',')
        : RaceTimes(say, weight, with_min, after_preposition,
                    preposition.empty() ? std::vector<std::u32string_view>{}
                                        : std::vector<std::u32string_view>{preposition},
                    mark) {}
    RaceTimes(Say say, int64_t weight, bool with_min, Say after_preposition,
              std::vector<std::u32string_view> prepositions, char32_t mark = U',',
              std::vector<std::u32string_view> worded = {})
        : say_(say),
          weight_(weight),
          with_min_(with_min),
          after_preposition_(after_preposition),
          prepositions_(std::move(prepositions)),
          mark_(mark),
          worded_(std::move(worded)) {}

    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

private:
  std::optional<TimedRace> race_at(std::u32string_view chars, size_t pos) const;

  Say say_;
  int64_t weight_;
  bool with_min_;
  Say after_preposition_;
  std::vector<std::u32string_view> prepositions_;
  char32_t mark_;
  std::vector<std::u32string_view> worded_;
};

// A version after its glued v at `pos` ("v2.3.1", "V10.0.4", "v2.3"): "v" or "V", not inside a
// word, then dotted_numbers of two or more, their positions those of `chars`. With `blank` a
// small v may have a blank after it ("v 2.3"); with `grouped` the numbers after the first may all
// have three digits ("v2.300").
std::optional<DottedNumbers> v_version(std::u32string_view chars, size_t pos, bool blank = false, bool grouped = false);

// Reads a North American telephone number, "(", three ASCII digits, ")", a blank, three
// digits, "-" and four digits ("(555) 123-4567"), no letter or digit before or after it, as
// one `name` token of its digits one by one in `digits`, the language's words of 0 to 9.
class BracketedPhones : public lattice::Classifier {
public:
    BracketedPhones(const std::array<std::string_view, 10> & digits, int64_t weight)
        : digits_(digits), weight_(weight) {}

    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

private:
    std::array<std::string_view, 10> digits_;
    int64_t                          weight_;
};

// The words of a number in e-notation that is the whole of `text` ("6,02e23", "1.5e-3",
// "6.02E+23"), its mantissa written with `decimal_mark` or with a point: the words `mantissa`
// gives it written with `decimal_mark` ("6,02"), `times`, then the words `power` gives ten to
// the exponent, from whether it is below zero and its digits without leading zeros. Nothing
// for any other text or when a reader refuses.
std::optional<std::string> e_notation_words(
    std::string_view text, char decimal_mark, std::string_view times,
    const std::function<std::optional<std::string>(std::string_view)> & mantissa,
    const std::function<std::optional<std::string>(bool, std::string_view)> & power);
// The end of a number in e-notation at `pos`: ASCII digits, a point or a comma and digits if
// any, "e" or "E", a sign if any and one to three digits, with no letter, digit or decimal mark
// before it and no letter or digit after it; `pos` when none stands there.
size_t e_notation_end(std::u32string_view chars, size_t pos);

// Which falling pairs a spaced en dash still joins into a range.
enum class FallingRange {
    none,       // none: the second is above the first
    score,      // a score of whole numbers as is_score finds it, read as a range is ("3 – 1" tres a uno)
    not_score,  // any pair but such a score ("1000 – 200")
};

// How a grammar writes the two numbers of a range with a spaced en dash and what may stand
// beside them.
struct SpacedRangeRule {
    // The decimal mark, the other of ',' and '.' grouping thousands, with up to fifteen
    // digits; 0 for whole numbers of up to four digits.
    char32_t decimal;
    FallingRange falling;
    // Whether a number one blank before the first or after the second is a group of it
    // ("10 000 – 20 000"); else it makes no range.
    bool blank_groups;
    // Whether the first may follow a letter of the language's own script ("约5 – 10").
    bool after_letters;
    // Marks that make a longer number glued before the first, or after the second before a
    // digit ("1/2 – 5").
    std::u32string_view joins;
    // The language's word for the equals sign, which the text may hold.
    std::u32string_view equals;
    // The word for between, as range_dash takes it.
    std::u32string_view between;
};

// The rule of the grammars that write decimals after a point, group thousands by commas and
// glue a number to a word ("约5 – 10 km", "0.5 – 1.5 mm"): only a rising pair is a range.
inline constexpr SpacedRangeRule RISING_POINT_RANGE{'.', FallingRange::none, true, true, U",.", U"", U""};

// Whether the en dash at `pos`, a blank on each side, joins two numbers into a range as `rule`
// writes them ("5 – 10 km", "1,5 – 2,5 kg", "entre 10 – 20"), and whether the word for
// between stands before it. A sign before the first makes it negative ("-5 – 10 °C"). No range
// is a side of a longer number, of a chain ("1 – 2 – 3") or of a sum ("3 + 5 – 10"), nor a pair
// before an equals sign or its word ("10 – 3 = 7").
std::optional<RangeDash> spaced_range(std::u32string_view chars, size_t pos, const SpacedRangeRule & rule);

// The text with the blanks around each en dash dropped that spaced_range takes ("5 – 10 km" as
// "5–10 km"), or nothing when it takes none.
std::optional<std::u32string> glue_spaced_ranges(std::u32string_view chars, const SpacedRangeRule & rule);

// The words of a number in e-notation that is the whole of `text` ("6.02e23", "1e-3"): the
// whole part of its mantissa as `cardinal` reads it, `point` and its fraction digit by digit,
// `times`, `ten`, `minus` before a negative exponent, and the exponent as `cardinal` reads it
// ("six point zero two times ten to the power twenty-three"). Nothing when `cardinal` refuses.
std::optional<std::string> e_notation_reading(
    std::string_view text, std::string_view point, std::string_view times, std::string_view ten, std::string_view minus,
    const std::function<std::optional<std::string>(std::string_view)> & cardinal);

// The parts of a number in e-notation at `pos` ("6.02e23", "1e-03") as e_notation_end takes
// it, its mantissa written with a point or none and only an ASCII letter, digit or decimal
// barring it before or after, so that it may stand beside the words of a script written
// without blanks ("常数为6.02e23个"); with `blanks_between_words` as e_notation_end takes it. Where
// its whole part and its fraction end (both at the whole's end without a mark), whether the
// exponent is below zero, where its digits start past leading zeros and where it ends.
struct ENotationParts {
    size_t whole_end;
    size_t fraction_end;
    bool minus;
    size_t exponent;
    size_t end;
};
std::optional<ENotationParts> e_notation_parts(std::u32string_view chars, size_t pos, bool blanks_between_words = false);

// Reads a formula glued around its equals sign ("E=mc²", "y=x³") as one `name` token: a lone
// ASCII letter, "=", a term squared or cubed as squared_term_end finds it, and no letter or
// digit after it, read as the letter, `equals`, the term's letters as `term` gives them (as
// written without it) and `squared` or `cubed`. "a=b", a query's "id=5" and "km²" stay. With
// `spaced`, such a term alone after "= " or `equals` is read too ("E = mc²"); with `particle`,
// a Hangul particle may follow it ("E=mc²는"). With `letter`, each letter is said by the name it
// gives (one as written where it gives none), one blank between them. With `marks`, an opening
// bracket or quote glued before it and closing marks glued after it go with it as tokens of
// their own ("(E=mc²)." as "(", the formula and ").").
struct GluedFormulaWords {
    std::string_view equals;
    std::string_view squared;
    std::string_view cubed;
    std::string (*term)(std::string_view letters) = nullptr;
    bool spaced = false;
    bool particle = false;
    std::optional<std::string> (*letter)(std::string_view letter) = nullptr;
    bool marks = false;
};
class GluedFormula : public lattice::Classifier {
public:
    GluedFormula(const GluedFormulaWords & words, int64_t weight) : words_(words), weight_(weight) {}

    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

private:
    GluedFormulaWords words_;
    int64_t           weight_;
};

// The letters of a term one by one with a blank between them ("mc" as "m c").
std::string spaced_letters(std::string_view letters);

// The text with each en dash between blanks that sign_in_equation finds, with `equals` and
// decimals after a comma or a point, written as the word `minus` ("10 – 3 gleich 7" as
// "10 minus 3 gleich 7"), or nothing when it finds none. With `glued` a dash with no blank
// on a side is taken too, the word given a blank there ("10–3=7" as "10 minus 3=7"). Any of
// `dashes` is taken as the en dash is (a minus sign too: "10−3=7").
std::optional<std::u32string> minus_for_equation_dashes(std::u32string_view chars, std::u32string_view equals,
                                                        std::u32string_view minus, bool glued = false,
                                                        std::u32string_view dashes = U"\u2013");

// Ten raised to an exponent as superscript digits, "10⁻³" for a minus and "3", as
// e_notation_words gives the exponent to its `power`.
std::u32string superscript_ten(bool minus, std::string_view exponent);

// The text with a blank on each side of every times sign "×" glued between a number and a power
// of ten written raised ("5×10³" as "5 × 10³", "1.6×10^-19", as the spaced product reads), or
// nothing when it holds none. Each of `signs` is taken so too and written as "×" ("3·10⁸").
std::optional<std::u32string> spaced_times_before_powers(std::u32string_view chars,
                                                         std::u32string_view signs = U"\u00D7");

// A race time of minutes and seconds with no fraction at `start` ("1:23"): minutes of one or two
// ASCII digits up to 59, ":" and two digits of seconds up to 59; no letter, digit or ":" before
// it, no letter, digit, ":" or decimal after it. And such a time right after one of `words` (a
// verb of running or swimming, a word for the time taken) and a blank, as "liep 1:23", in small
// letters or with a capital first ("Έτρεξε σε 1:23"): without one it stays a clock time. A
// `separator` other than ":" stands between the minutes and the seconds in its place ("liep 28.45").
std::optional<TimedRace> minutes_seconds_race(std::u32string_view chars, size_t start, char32_t separator = U':');
template <typename Words>
std::optional<TimedRace> race_time_after(std::u32string_view chars, size_t start, const Words & words,
                                         char32_t separator = U':') {
    const bool after = std::any_of(std::begin(words), std::end(words), [&](std::u32string_view word) {
        return word_before_either_case(chars, start, word);
    });
    return after ? minutes_seconds_race(chars, start, separator) : std::nullopt;
}

// A falling or level pair of whole numbers that is_score takes, parted by an en dash with a
// blank on each side and standing where spaced_range lets a range stand, with no sign before
// it ("10 – 3", "2 – 2", not "1 – 2 – 3" or "10 – 3 = 7"): a score or a difference, no range.
// Where the first starts and the second ends.
struct SpacedPair {
    size_t start;
    size_t end;
};
std::optional<SpacedPair> spaced_falling_pair(std::u32string_view chars, size_t pos);

// spaced_times_before_powers of the text after minus_for_equation_dashes, glued, of its en dashes
// and hyphens ("10-3=7" as "10 − 3 = 7" for the minus "−", "5×10³" as "5 × 10³"), an equals
// sign glued between digits spaced there; nothing when neither changes it.
std::optional<std::u32string> equation_minus_and_spaced_powers(std::u32string_view chars, std::u32string_view equals,
                                                               std::u32string_view minus);

// A race time at `start` as Scandinavian results print it: with a fraction of its seconds and
// "min" after it taken in (timed_race), without one after one of `words` (race_time_after), or
// with a point between the minutes and the seconds ("14.32,5").
template <typename Words>
std::optional<TimedRace> printed_race_time(std::u32string_view chars, size_t start, const Words & words) {
    std::optional<TimedRace> race = timed_race(chars, start, true);
    if (!race) {
        race = race_time_after(chars, start, words);
    }
    return race ? race : fractional_race_time(chars, start, ',', '.');
}

// equation_minus_and_spaced_powers, for the minus sign "−", of the text after a lone ASCII letter
// before the minus of an equation ("-" or "−", glued or with a blank on each side, then a number
// and "=" or `equals`) is written as `letter` names it and the word `minus`, the equals sign
// spaced ("x-3=7" as "एक्स घटा 3 = 7"); nothing when neither changes it. A letter `letter` does
// not name stays.
std::optional<std::u32string> letter_minus_in_equations(std::u32string_view chars, std::u32string_view equals,
                                                        std::u32string_view minus,
                                                        std::optional<std::string> (*letter)(std::string_view));

// A score written with a hyphen at `pos` ("2-1"): two numbers as is_score takes them, no
// letter, digit or mark of a number on either side, then a blank and one of `words` that a
// score stands before ("2-1 என்ற கணக்கில்"); elsewhere a falling pair may be hours ("9-5").
std::optional<ColonScore> hyphen_score(std::u32string_view chars, size_t pos,
                                       std::initializer_list<std::u32string_view> words);

// The text with every equals sign glued between two digits written as `word` between blanks
// ("3=7" as "3 = 7" for "="), or nothing when it holds none.
std::optional<std::u32string> glued_equals_as(std::u32string_view chars, std::u32string_view word);

// minus_for_equation_dashes, glued, of a hyphen, a minus sign or an en dash, with each equals
// sign glued between digits of what it gives written as the word `equals` ("10-3=7" as "10
// minus 3 gleich 7"); nothing when it finds no such dash.
std::optional<std::u32string> equation_minus_and_equals(std::u32string_view chars, std::u32string_view equals,
                                                        std::u32string_view minus);

// Where a run of digits and colons before a comma, a blank, one word and a blank that end at
// `start` begins ("lief 1:23, sie 1:25": the 1:23 before "sie "), or npos.
size_t race_time_before_word(std::u32string_view chars, size_t start);
// A race time of minutes and seconds at `start` as minutes_seconds_race finds it, after one that
// race_time_after finds after one of `words`, a comma and one word ("lief 1:23, sie 1:25").
template <typename Words>
std::optional<TimedRace> race_time_after_race(std::u32string_view chars, size_t start, const Words & words) {
    const size_t first = race_time_before_word(chars, start);
    return first != std::u32string_view::npos && race_time_after(chars, first, words)
               ? minutes_seconds_race(chars, start)
               : std::nullopt;
}

// The Cyrillic grammars' rewrites before classifying: a glued minus sign or en dash of an
// equation before `equals` as minus_for_equation_dashes writes it with `minus`, a times sign
// or dot before a power of ten spaced, and a range with a spaced dash glued ("5 – 10 km");
// nothing when none changes the text.
std::optional<std::u32string> equations_powers_and_ranges(std::u32string_view chars, std::u32string_view equals,
                                                          std::u32string_view minus);

// `rewritten`, or `chars` where it is nothing, with the unit one blank after a power of ten
// written raised ("3 × 10⁸ m/s") written as the words `units` gives its key ("3 × 10⁸ मीटर प्रति
// सेकंड"), and a "C" there as `coulomb` ("1.6 × 10⁻¹⁹ C", a charge; after a plain number it may
// be a class or a temperature); `rewritten` when no such unit stands there.
std::optional<std::u32string> units_after_powers(std::u32string_view chars, std::optional<std::u32string> rewritten,
                                                 const text::Table & units, std::u32string_view coulomb);

// An Indian postal code (PIN) at `pos`: six ASCII digits not led by 0, whole or parted three
// and three by a blank ("600017", "600 017"), with no letter or further digit after them. It
// follows one of `words` for it, alone or with a colon or a dash ("PIN: 600017"), or a place
// name and a dash or a comma ("சென்னை - 600 017"), and then only a mark or the end follow.
// Where `address` holds words for an address, a blank alone may part it from a place name
// that follows one of them and a colon or a street name and a comma ("முகவரி: அண்ணா சாலை,
// சென்னை 600017"). With `danda` a danda may follow it too ("ଭୁବନେଶ୍ୱର - 751001।"), and a
// `stop` other than 0 too ("لکھنؤ - 226001۔"). The digits may be those of the script whose zero
// is `zero` ("কলকাতা - ৭০০০০১"). Where it ends and its six digits, in ASCII. With a `length`
// other than six the code is that many digits, whole only (the five of "کراچی - 74200").
std::optional<std::pair<size_t, std::string>> pin_code(std::u32string_view chars, size_t pos,
                                                       std::initializer_list<std::u32string_view> words,
                                                       std::initializer_list<std::u32string_view> address = {},
                                                       bool danda = false, char32_t zero = U'0', char32_t stop = 0,
                                                       size_t length = 6);

// `chars` with a blank for each hyphen glued between a place name and a postal code where
// pin_code finds them in an address ("முகவரி: சென்னை-600017" as "முகவரி: சென்னை 600017"),
// or nothing where there is none.
std::optional<std::u32string> address_pin_hyphens_apart(std::u32string_view chars,
                                                        std::initializer_list<std::u32string_view> address);

// Whether the abbreviation at [start, end) ("max.", "min.") is a bound before a number: a
// blank and an ASCII digit or a minus and a digit follow it, and no digit and a blank stand
// before it («max. 25 °C», «min. −5 °C»; but «5 min. 30 s», minutes).
bool bound_before_number(std::u32string_view chars, size_t start, size_t end);

// Whether the arrow "→" at `pos` joins two places of a route, glued or with a blank on each side
// ("서울 → 부산", "東京→新大阪"): a letter that `letter` takes stands right before and after it,
// past the blanks, and no other arrow stands beside either name, as in a route of several stops
// ("서울 → 대전 → 부산"), read another way.
bool route_arrow(std::u32string_view chars, size_t pos, bool (*letter)(char32_t));

// `rewritten`, or `chars` where it is nothing, with each lone ASCII letter glued to an equals
// sign and a number ("x=3", "y=2.5", "x=৩", after a blank or a bracket as "(p=0,002)") written as
// `letter` names it, the word `equals` and the number between blanks ("x=3" as "एक्स बराबर 3");
// `rewritten` when none stands there. A letter
// `letter` does not name stays. With `spaced` the letter may also stand before `equals` between
// blanks, as a spaced sign comes written out ("x = 3" as "x बराबर 3").
std::optional<std::u32string> letter_equals_number(std::u32string_view chars, std::optional<std::u32string> rewritten,
                                                   std::u32string_view equals,
                                                   std::optional<std::string> (*letter)(std::string_view),
                                                   bool spaced = false);

// Reads an IBAN at `pos`, two capital letters, two check digits, maybe a bank's four capitals, and
// digits whole or in groups of four parted by a blank ("TR33 0006 1005 1978 6457 8413 26"), no letter or digit before
// or after it, after the word IBAN or, with the letters `country`, of `digits` digits in all: the letters apart, the
// check digits as a number (as digits with a leading 0) and the rest one by one in `digits_`, the language's words of 0
// to 9 («T R otuz üç sıfır sıfır sıfır altı …»). With `letter`, each letter is said by the name it gives.
class Ibans : public lattice::Classifier {
  public:
    using Number = std::optional<std::string> (*)(std::string_view digits);
    using LetterName = std::string_view (*)(char32_t letter);

    Ibans(const std::array<std::string_view, 10> & digit_names, Number number, std::u32string_view country,
          size_t digits, int64_t weight, LetterName letter = nullptr)
        : digits_(digit_names), number_(number), country_(country), count_(digits), weight_(weight), letter_(letter) {}

    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

  private:
    std::array<std::string_view, 10> digits_;
    Number number_;
    std::u32string_view country_;
    size_t count_;
    int64_t weight_;
    LetterName letter_;
};

// Reads a postal code of `length` ASCII digits at `pos`, no letter, digit or decimal around it,
// on a line that is an address (one of `words`, before a colon or a name with a capital, stands
// before it on its line, at most 120 characters back), as one `name` token of its digits one by one in `digits`, the
// language's words of 0 to 9: after a comma and a blank before a place's name ("Jalan Ampang, 50450 Kuala Lumpur") or
// after a place's name at the end of the address ("Jl. Sudirman No. 5, Jakarta 10220.").
class AddressPostcodes : public lattice::Classifier {
  public:
    AddressPostcodes(const std::array<std::string_view, 10> & digits, size_t length,
                     std::vector<std::u32string_view> words, int64_t weight)
        : digits_(digits), length_(length), words_(std::move(words)), weight_(weight) {}

    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

  private:
    std::array<std::string_view, 10> digits_;
    size_t length_;
    std::vector<std::u32string_view> words_;
    int64_t weight_;
};

// The start of the count that `conjunction` joins to the one at `start`, looked for at most
// four words back and within the clause («1 ст. л. сахара и 1 ч. л.»: the first 1, whose case
// the second takes); npos for none. With `fractions` the first may be a vulgar fraction too («¼ ст. л.
// цукру і ½ ст. л.»).
size_t count_joined_before(std::u32string_view chars, size_t start, std::u32string_view conjunction,
                           bool fractions = false);

// Whether one of `words` stands before `start` (as with any_word_before) or before the count
// that `conjunction` joins to the one there («Возьмите 1 ст. л. сахара и 1 ч. л.»).
template <typename Words>
bool any_word_before_joined(std::u32string_view chars, size_t start, const Words & words,
                            std::u32string_view conjunction, bool fractions = false) {
    if (any_word_before(chars, start, words)) {
        return true;
    }
    const size_t joined = count_joined_before(chars, start, conjunction, fractions);
    return joined != std::u32string_view::npos && any_word_before(chars, joined, words);
}

// Whether `number` is a half written as a fraction, "1/2" or "½", as before a unit ("1/2 l").
bool written_half(std::string_view number);

// A weekday written short in a timetable of the West Slavic grammars: its forms (a point
// included, "sob.") in a range, those read alone too, its name and its genitive after `from` and
// `to` ("soboty").
struct ShortWeekday {
    std::array<std::u32string_view, 4> written;
    std::array<std::u32string_view, 2> alone;
    std::string_view name;
    std::string_view genitive;
};
// `rewritten`, or `chars` where it is nothing, with its short weekdays written out: a range of two
// of `days` parted by a hyphen or an en dash, glued or between blanks ("Po–Pá", "po – pi"), as
// `from`, the first's genitive, `to` and the second's ("od pondělí do pátku"); one of the forms
// read alone before a blank and an ASCII digit, a time or a date, as its name ("So 9:00" as "sobota
// 9:00"), not after a word of one or two small letters. Each starts a word and ends before no
// letter or digit. `rewritten` when none stands. With `alone_before_clock` a form alone is read
// only before a clock time ("So 9:00", not "So 5 ľuďmi").
std::optional<std::u32string> short_weekdays(std::u32string_view chars, std::optional<std::u32string> rewritten,
                                             const ShortWeekday (&days)[7], std::string_view from, std::string_view to,
                                             bool alone_before_clock = false);

// The end of the ",00" after a whole number that ends at `end` when a blank and a currency's name
// follow it, whose first word a key or a value of one of `names` starts with ("12,00 euros" is read
// as "12 euros"); else `end`.
size_t zero_cents_end(std::u32string_view chars, size_t end, std::initializer_list<const text::Table *> names);

// Whether `first` and `second` name one fiscal or school year, four digits and the last two of
// the year after them ("2023" and "24"), ASCII digits or of the script whose zero is `zero`.
bool short_next_year(std::string_view first, std::string_view second, char32_t zero);

// Whether `word`, a colon and one blank stand right before `pos`, no letter or digit before the
// word ("எண்: 12/3").
bool word_colon_before(std::u32string_view chars, size_t pos, std::u32string_view word);
// The two numbers of a house's or a case's number as numbered_slash finds them, or after one of
// `words` or of `address` and a colon ("ಸಂಖ್ಯೆ: 123/2024", "ವಿಳಾಸ: 12/3"), in digits of the
// script whose zero is `zero` too.
template <typename Words>
std::optional<SlashNumbers> labelled_slash(std::u32string_view chars, size_t start, const Words & words,
                                           std::initializer_list<std::u32string_view> address, char32_t zero = U'0') {
    const auto colon = [&](std::u32string_view word) { return word_colon_before(chars, start, word); };
    return any_word_before(chars, start, words) || std::any_of(std::begin(words), std::end(words), colon) ||
                   std::any_of(address.begin(), address.end(), colon)
               ? slash_numbers(chars, start, zero)
               : std::nullopt;
}

// The day of `days` (short names, each also with a capital first) at `pos` before its opening
// hours: a point if any, a colon if any, a blank, an hour of one or two ASCII digits, its minutes
// after ":" or "." if any, and a blank and `clock_word` or a hyphen or an en dash before a digit
// ("Sa 10–14 Uhr", "So: 11 Uhr", "za 10-16 uur"). Its index and its end, the point included; no
// letter or digit stands before `pos`.
std::optional<std::pair<size_t, size_t>> day_before_hours(std::u32string_view chars, size_t pos,
                                                          const std::u32string_view (&days)[7],
                                                          std::u32string_view clock_word);

// The index of the day of `days` (short names in small letters) that `text` is, a capital first
// letter allowed ("lør", "Lør").
std::optional<size_t> weekday_of_short_name(std::string_view text, const std::array<std::string_view, 7> & days);

// Whether the range mark at `pos` ("-", "–", "~", "〜", "～") stands between a number's unit mark,
// one of `units`, and a number, perhaps after a minus sign ("20℃-25℃", "-3℃~-1℃", "20%〜30%").
bool unit_range_mark(std::u32string_view chars, size_t pos, std::u32string_view units);

// Whether one of `words`, in small letters or with a capital first, starts a word in the 30
// characters before `start`, after the last full stop, semicolon or question or exclamation
// mark: a weather word before a degree ("minima 2°").
bool word_in_clause_before(std::u32string_view chars, size_t start, std::initializer_list<std::u32string_view> words);

// The word after the second of two years of four digits that `and_word` joins ("в 2010 и 2015
// годах"), where chars[start, end) is one of them; empty where it is none.
std::u32string_view word_after_joined_years(std::u32string_view chars, size_t start, size_t end,
                                            std::u32string_view and_word);

// A fiscal or school year at `start` beside one of `words`: four digits, one of `shape.marks`
// and the next year's last two (short_next_year), the word after them and a blank ("2023-24
// ଆର୍ଥିକ ବର୍ଷରେ") or before them and a blank ("નાણાકીય વર્ષ 2023-24માં"), and after the latter
// the letters of the script whose zero is `zero` written onto them, the `ending`, up to `end`;
// with `shape.ending_before_word` also before the word after them ("2023-24ના નાણાકીય વર્ષમાં").
struct FiscalYear {
    std::string first;
    std::string second;
    std::string ending;
    size_t end;
};
// How a language writes a fiscal year: the marks between its years and whether an ending may
// stand before the word after it.
struct FiscalShape {
    std::u32string_view marks = U"-";
    bool ending_before_word = false;
};
std::optional<FiscalYear> fiscal_year_beside(std::u32string_view chars, size_t start,
                                             std::initializer_list<std::u32string_view> words, char32_t zero,
                                             const FiscalShape & shape = {});
// Such a fiscal year read aloud: the year's words by `year` and the next one's last two by
// `number` (each nothing where it reads no way), a hyphen between them and the ending after a
// blank; its end and its words.
template <typename Year, typename Number>
std::optional<std::pair<size_t, std::string>> read_fiscal_year(std::u32string_view chars, size_t start,
                                                               std::initializer_list<std::u32string_view> words,
                                                               char32_t zero, Year year, Number number,
                                                               const FiscalShape & shape = {}) {
    const std::optional<FiscalYear> fiscal = fiscal_year_beside(chars, start, words, zero, shape);
    const std::optional<std::string> first = fiscal ? year(fiscal->first) : std::nullopt;
    const std::optional<std::string> second = first ? number(fiscal->second) : std::nullopt;
    if (!second) {
        return std::nullopt;
    }
    return std::pair(fiscal->end, *first + "-" + *second + (fiscal->ending.empty() ? "" : " " + fiscal->ending));
}

// A fiscal or school year at `start` before a blank and one of `words`, which may go on with an
// ending ("2023-24 நிதியாண்டில்"): four digits, a hyphen, an en dash or a solidus and the next
// year's last two (short_next_year), no letter or digit before. Its two numbers and the end of
// the second.
std::optional<NumberPair> fiscal_year_before(std::u32string_view chars, size_t start,
                                             std::initializer_list<std::u32string_view> words, char32_t zero);

// The end of a train's number at `start`: five digits right after one of `words` and a blank
// ("రైలు నం. 12727"), no letter or digit after them; `start` where none stands.
size_t train_number_end(std::u32string_view chars, size_t start, std::initializer_list<std::u32string_view> words,
                        char32_t zero);

// A day and a month number parted by one of `marks` after one of `dates` and a blank, as
// day_month reads them with "/" ("Çarşamba 12/03", "ביום ו' 15.3"); digits are ASCII or of the
// script whose zero is `zero`. A mark other than "/" is no date's before another number ("15.3.2024").
std::optional<DayMonth> day_month_after(std::u32string_view chars, size_t start, char32_t zero,
                                        std::initializer_list<std::u32string_view> dates, std::u32string_view commas,
                                        std::u32string_view marks);

// The rows of an abbreviations' table (key, reading first) with the reading of each key that
// starts with a capital and holds a small letter ("Art.", "Dl") given a capital first too, as a
// sentence that starts with it reads ("Art. 5" Articolo cinque).
std::vector<std::vector<std::string>> with_written_capitals(std::vector<std::vector<std::string>> rows);

// A number below zero at `start` before a blank and one of `words`, a temperature's ("-2 डिग्री
// सेल्सियस"): a minus ("-" or "−") after no letter, digit or mark of a number, digits ASCII or of
// the script whose zero is `zero`, a point and more digits if any. The number without its minus
// and its end.
std::optional<std::pair<std::string, size_t>> minus_before_word(std::u32string_view chars, size_t start,
                                                                std::initializer_list<std::u32string_view> words,
                                                                char32_t zero);

// A minute and the time added to it after a plus, both of one to three ASCII digits and nothing
// else ("90+3" after "ke-"): the two digit runs.
std::optional<std::pair<std::string_view, std::string_view>> added_minutes(std::string_view text);

// The short names of the days of the week in Danish and Norwegian with tirs. and tors. of four
// letters, for weekday_of_short_name and weekday_range ("tirs.–lør.").
inline constexpr std::array<std::string_view, 7> NORDIC_LONGER_WEEKDAYS = {"man", "tirs", "ons", "tors",
                                                                           "fre", "lør",  "søn"};

// Whether one of `verbs`, in small letters or with a capital first, stands before `start`
// directly or with up to two of `between` after it, and none of `questions` before it: the verb
// governs the count at `start` («trvá to asi 1 min.»), not «kolik stojí 1 kWh».
bool verb_before(std::u32string_view chars, size_t start, std::initializer_list<std::u32string_view> verbs,
                 std::initializer_list<std::u32string_view> between,
                 std::initializer_list<std::u32string_view> questions);

// Whether the two numbers of a score at chars[start, end) ("0–2") are a match's result, a rising
// pair too: one of `verbs`, in small letters or with a capital first, stands before them directly
// or with up to two of `between` or team names (a capital first, no digit) after it ("tapte 0–2",
// "förlorade med 0–2 mot AIK", "hävisi Interille 0–2"), and the clause ends after them or a blank
// and one of `after` follows; "tapte 2–3 kamper" stays a range.
bool result_score(std::u32string_view chars, size_t start, size_t end, std::initializer_list<std::u32string_view> verbs,
                  std::initializer_list<std::u32string_view> between, std::initializer_list<std::u32string_view> after);
// Such a result at `start`: one to three ASCII digits, a hyphen or an en dash and one to three more,
// no letter or digit before or after. Its two numbers and its end.
std::optional<NumberPair> result_score_at(std::u32string_view chars, size_t start,
                                          std::initializer_list<std::u32string_view> verbs,
                                          std::initializer_list<std::u32string_view> between,
                                          std::initializer_list<std::u32string_view> after);

// A number below zero at `start` that begins a range of temperatures ("-৩ থেকে +৪ ডিগ্রি"):
// minus_before_word's number before one of `tos`, then a blank, a number with or without a sign
// and a blank and one of `words`. The first number without its minus and its end.
std::optional<std::pair<std::string, size_t>> minus_before_range_word(std::u32string_view chars, size_t start,
                                                                      std::initializer_list<std::u32string_view> tos,
                                                                      std::initializer_list<std::u32string_view> words,
                                                                      char32_t zero);

// A postal code as pin_code finds it at `pos`, or at a dash and a blank before it, which is
// not said then ("ગાંધીનગર - 382010" ગાંધીનગર ત્રણ આઠ બે શૂન્ય એક શૂન્ય).
std::optional<std::pair<size_t, std::string>> pin_code_from_dash(std::u32string_view chars, size_t pos,
                                                                 std::initializer_list<std::u32string_view> words,
                                                                 std::initializer_list<std::u32string_view> address,
                                                                 bool danda, char32_t zero = U'0', char32_t stop = 0,
                                                                 size_t length = 6);

// A time on the twelve-hour clock before "am" or "pm" ("10:30 AM", "5 p.m."), an hour of 1 to 12
// in ASCII digits and perhaps a colon or a point and two digits of minutes, rewritten where the
// marker says the part of the day twice or hides an ending: after one of `day_parts` and a blank
// the marker goes ("ಸಂಜೆ 5 PM" is "ಸಂಜೆ 5:00"); before an ending glued to the marker the word
// `day_part` gives goes before the time instead ("10.30 AMಕ್ಕೆ" is "ಬೆಳಗ್ಗೆ 10:30ಕ್ಕೆ"). The time
// is written with a colon; nothing when the text holds no such time.
std::optional<std::u32string> day_part_for_marker(std::u32string_view chars,
                                                  std::initializer_list<std::u32string_view> day_parts,
                                                  std::string_view (*day_part)(unsigned hour, bool before_noon));

// Amounts of rupees in lakhs or crores with the scale word in Latin letters ("₹1.2 Cr", "Rs. 500
// crore"), digits ASCII or of the script whose zero is `zero`, rewritten with the words of the
// language among `scales`: a lakh, lakhs, a crore and crores ("₹5 crore" is "₹5 கோடி"). Nothing
// when the text holds none.
std::optional<std::u32string> rupee_scale_words(std::u32string_view chars, char32_t zero,
                                                const std::array<std::u32string_view, 4> & scales);

// Amounts closed with "/-" ("500/-", "1,500/-") as rupees: ASCII digits, perhaps grouped with
// commas, no letter, digit or point before and no letter or digit after, rewritten "₹500".
// After "₹", "Rs" or one of `signs`, the language's own signs of the rupee ("ரூ."), spaced or
// glued, only the mark goes ("ரூ.500/-." is "ரூ.500.", "ரூ500/-" is "ரூ500"). Nothing when the
// text holds none.
std::optional<std::u32string> rupees_before_closing_mark(std::u32string_view chars,
                                                         std::initializer_list<std::u32string_view> signs);

// Whether the date at chars[start, end) tells when a thing happens: after one of `that` ("что"),
// before a verb (a word whose first letter is one of а to я, longer than one of `verb_endings` by
// three letters or more and ending in it) or before one of `clock_words` (three characters, " в ")
// and a clock time
// («Сообщаем, что 12.03.2025 г. ...», «5 марта состоится ...», «Встреча 5 ноября в 10:00»).
bool date_of_event(std::u32string_view chars, size_t start, size_t end, std::initializer_list<std::u32string_view> that,
                   const std::u32string_view * verb_endings, size_t verb_ending_count,
                   std::initializer_list<std::u32string_view> clock_words);

// The amounts of rupees of a text in the forms its grammar reads: rupee_scale_words, then
// rupees_before_closing_mark on what that leaves. Nothing when the text holds neither.
std::optional<std::u32string> rupee_forms(std::u32string_view chars, char32_t zero,
                                          const std::array<std::u32string_view, 4> & scales,
                                          std::initializer_list<std::u32string_view> signs);

// The text with the point of `mark` ("г.") dropped after a year that one of `openers` ("В") opens
// its sentence with, perhaps with a word (a month, "конце") or a day and a word before the year,
// where a blank and a capital follow: "В 1812 г. Наполеон" is "В 1812 г Наполеон", for a sentence
// is no preposition and a date alone. Nothing when the text holds none.
std::optional<std::u32string> year_mark_points_after_opener(std::u32string_view chars, std::u32string_view mark,
                                                            std::initializer_list<std::u32string_view> openers);

// Whether the word that ends one blank before `start` ends in one of `endings`: the name of a
// street before its house number (Kungsgatan 4A, Hauptstraße 4A).
bool word_before_ends_in(std::u32string_view chars, size_t start, std::initializer_list<std::u32string_view> endings);

// The digits of an emergency number after the words that call it and one blank, or none: the
// 112 of «Ring 112» or «Ring til 112», read digit by digit.
std::optional<std::string> called_emergency_number(std::string_view span, std::initializer_list<std::string_view> words,
                                                   std::initializer_list<std::string_view> numbers);

// A race time of minutes and seconds at `start` as minutes_seconds_race finds it that is a gap to
// another racer: a blank and one of `gaps` follow it, no letter after that ("a 1:32 del líder",
// "1:32 de ventaja"), and none of `clock_words` stands before it ("a las 10:30"); elsewhere it may
// be a clock time.
std::optional<TimedRace> race_gap(std::u32string_view chars, size_t start,
                                  std::initializer_list<std::u32string_view> gaps,
                                  std::initializer_list<std::u32string_view> clock_words);

// A duration glued with its marks at `pos` ("2h05min37s", "2h05'37\""): one or two ASCII digits
// of hours, "h", two digits of minutes below 60 and one of `minute_marks`, two digits of seconds
// below 60 and one of `second_marks`; no letter or digit on either side. Its parts and its end.
std::optional<RaceDuration> marked_duration(std::u32string_view chars, size_t pos,
                                            std::initializer_list<std::u32string_view> minute_marks,
                                            std::initializer_list<std::u32string_view> second_marks);

// Whether the minute of a match at `start` with its mark ("'" or "′") at `mark` stands in a list
// of goals: after a player's name (a capital first), a bracket perhaps between ("Morata 23'",
// "Morata (78')"), or after another such minute and ", " or a blank, one of `joins` and a blank
// ("23', 67'", "23' y 67'"); and after the mark the clause ends, a bracket opens or closes, or a
// blank and one of `joins` follow. With `spaced_marks` a blank may stand after the bracket and
// between the mark and what follows it ("Pote ( 67' )", "23' , 67' .").
bool listed_minute(std::u32string_view chars, size_t start, size_t mark,
                   std::initializer_list<std::u32string_view> joins, bool spaced_marks = false);

// The text with the blanks around a hyphen or an en dash dropped between the goals of a result
// printed between its teams, each name with a capital first ("Benfica 1 - 1 Porto" as
// "Benfica 1-1 Porto"), as the score glued reads; nothing when it holds none.
std::optional<std::u32string> glue_spaced_scores(std::u32string_view chars);

// A long number right after one of `signs` at `start` ("नं. 1234567890", "PNR 4521367890"): at
// least `min_digits` digits, ASCII or of the script whose zero is `zero`, no letter or digit
// before the sign or after the digits. An account's, an order's or a booking's number, read
// digit by digit. The sign's index among `signs`, where the digits start and where they end.
struct SignedDigits {
    size_t sign;
    size_t first;
    size_t end;
};
std::optional<SignedDigits> long_digits_after_sign(std::u32string_view chars, size_t start,
                                                   std::initializer_list<std::u32string_view> signs, char32_t zero,
                                                   size_t min_digits = 8);

// Digits in three or four groups of four parted by single blanks at `start` ("1234 5678 9012",
// an Aadhaar number; "1234 5678 9012 3456", a card's), ASCII or of the script whose zero is
// `zero`, with no letter, digit, group of digits, nor a mark after a digit right before them, and
// no letter, digit or group of digits after them: a number read digit by digit. Where they end,
// or 0.
size_t four_digit_groups_end(std::u32string_view chars, size_t start, char32_t zero);
// The characters of `chars` without its blanks: the digits of "1234 5678 9012".
std::u32string without_blanks(std::u32string_view chars);
// The characters of `code` without the single dashes between them ("1234-5678-9012"); empty where
// a dash leads, ends it or follows another.
std::string without_inner_dashes(std::string_view code);

// A dose times its count of takes, "1 viên x 2 lần", "1 tablet x 3 kali": the text with each
// blank-parted "x" after a letter and before digits, a blank and `count_word` said as `said`,
// or dropped when `said` is empty; nothing when there is none.
std::optional<std::u32string> dose_times(std::u32string_view chars, std::u32string_view count_word,
                                         std::u32string_view said);

// Whether `text`, a number as e_notation finds it, is rather a flight of the airline coded "6E":
// "6E", a hyphen or none and three digits ("6E-512", "6E512"), no power of ten.
bool e_notation_code(std::string_view text, const ENotation & number);

// times_x's two numbers with an x or a times sign between blanks ("10 x 12"); the signs of a sum
// are read elsewhere, so take it only where it is a size.
std::optional<NumberPair> spaced_times_x(std::u32string_view chars, size_t start);
// Whether the pair of sizes at chars[start, end) ("30x40") is a size: one of `plots` stands
// before it, or a blank and a word that one of `after` opens follow it ("30x40 ಸೈಟ್").
bool sized_pair(std::u32string_view chars, size_t start, size_t end, std::initializer_list<std::u32string_view> plots,
                std::initializer_list<std::u32string_view> after);

// `rewritten`, or `original` where it is nothing, with each pay in lakhs of rupees a year written
// "LPA" ("₹8 LPA", "Rs 8.5 LPA", "₹8LPA", "₹8-10 LPA", "8 LPA"): "₹" or "Rs" and a blank if any (or
// none), ASCII digits and perhaps a point and more, perhaps a dash and a second such amount, a blank if any and "LPA"
// ending its word, rewritten `per_year`, a blank, the amount, a blank and `lakh` ("₹8 LPA" as "సంవత్సరానికి ₹8 లక్షలు");
// `rewritten` when it holds none.
std::optional<std::u32string> lakhs_per_annum(std::u32string_view original, std::optional<std::u32string> rewritten,
                                              std::u32string_view per_year, std::u32string_view lakh);

// A flight's number at `pos`: an airline's code of two capitals, or a capital and a digit,
// then one to four ASCII digits, glued or after one blank, that no letter or digit follows, where
// one of `words` and a blank stand before the code ("Flug LH 2034", "fly SK4123"). Its words are
// the code and the digits one by one in `digits`, and it ends at `end`.
struct DigitWords {
    std::string words;
    size_t end;
};
std::optional<DigitWords> flight_number(std::u32string_view chars, size_t pos,
                                          std::initializer_list<std::u32string_view> words,
                                          const std::array<std::string_view, 10> & digits);

// An identifier's digits at `pos` after one of `words` and a blank ("Org.nr. 123 456 789",
// "KID-nummer: 1234567890123"): four digits or more, in groups joined by single blanks, dashes,
// points or slashes, that no letter or digit follows. Their words, the digits one by one in
// `digits` with a blank between each two (the marks unsaid), and their end.
std::optional<DigitWords> identifier_digits(std::u32string_view chars, size_t pos,
                                                  std::initializer_list<std::u32string_view> words,
                                                  const std::array<std::string_view, 10> & digits);

// Whether the mark at `pos` stands between two dates of a year of four digits, a month and a
// day of one or two, each joined by slashes or by points ("2024/7/1-2024/7/15",
// "2024.07.01—2024.07.15"), with no digit or such mark around them.
bool mark_between_full_dates(std::u32string_view chars, size_t pos);

// The text with a blank put after each "<", ">", "≤" or "≥" glued before a digit, the sign at
// the start, after a blank or after "(" ("(normal <200)"), so that the sign reads as a word;
// nothing when none stands so.
std::optional<std::u32string> spaced_comparison_signs(std::u32string_view chars);

// `with(left, right)` for the two sides of `text` around "-" and around "–" (sides_of_dash), each
// side led by an ASCII digit: the ends of a range of measures ("5 km - 10 km", "24°C–33°C").
template <typename With>
void digit_sides_of_dash(std::string_view text, With && with) {
    for (const std::string_view dash : {"-", "\u2013"}) {
        const auto sides = sides_of_dash(text, dash);
        if (sides && !sides->first.empty() && !sides->second.empty() &&
            is_ascii_digit(static_cast<unsigned char>(sides->first[0])) &&
            is_ascii_digit(static_cast<unsigned char>(sides->second[0]))) {
            with(sides->first, sides->second);
        }
    }
}

// The text with each inch mark written "″" ("6,1\"" 6,1″): a '"' right after an ASCII digit
// that closes no open quotation (quote_open) and that no letter or digit follows; nothing when
// there is none.
std::optional<std::u32string> inch_marks(std::u32string_view chars);

// `rewritten`, or `original` where it is nothing, with each range of two numbers parted by a dash,
// glued or between blanks, where a side has a decimal point ("3.9-5.5", "4 - 5.5"), written with
// `to` between them ("3.9 से 5.5"). Each side has one to three digits, ASCII or of the script whose
// zero is `zero`, and perhaps a point and one to three more; the start, a blank or "(" stands
// before it and the end, a closing mark or a blank and no Latin letter after it. Sides that could
// both be clock times ("5.30-6.30") stay.
std::optional<std::u32string> decimal_ranges(std::u32string_view original, std::optional<std::u32string> rewritten,
                                             std::u32string_view to, char32_t zero);

// The words an Indian grammar's rewrites before classifying take.
struct IndianRewriteWords {
    std::u32string_view equals;
    std::u32string_view minus;
    std::optional<std::string> (*letter)(std::string_view);
    bool spaced_equals;  // letter_equals_number's `spaced`
    const text::Table & units;
    std::u32string_view coulomb;
    std::u32string_view per_year;
    std::u32string_view lakh;
    std::u32string_view to;
    char32_t zero;
    // A further rewrite of the text after units_after_powers, or none.
    std::optional<std::u32string> (*more)(std::u32string_view, std::optional<std::u32string>) = nullptr;
};

// The Indian grammars' rewrites before classifying, in turn: day_part_for_marker, a letter's
// minus and equals in equations, units_after_powers (and `more`), lakhs_per_annum and
// decimal_ranges; nothing when none changes the text.
std::optional<std::u32string> indian_pre_classify(std::u32string_view chars,
                                                  std::initializer_list<std::u32string_view> day_parts,
                                                  std::string_view (*day_part)(unsigned hour, bool before_noon),
                                                  const IndianRewriteWords & words);

// A range of two decimals with commas joined by "-" or "–" and the marks around it ("(3,9–6,1)", a
// reference range): each side one to six digits, a comma and one to six digits; before it at most an
// opening bracket, after it closing brackets and punctuation only.
struct CommaDecimalRange {
    std::string_view low, high, marks;
    std::string_view opening;
};
std::optional<CommaDecimalRange> comma_decimal_range(std::string_view span);

// `chars` with the blank dropped before each of `endings` written apart as a word after a number,
// a percentage or a temperature ("2024 ൽ" as "2024ൽ", "5% ஆக" as "5%ஆக"), but not after a number
// with one solidus ("12/2024"), a run of more than eight digits or a group after another (a phone's),
// nor without `after_codes` after digits glued to ASCII letters (a code's, "SBIN0001234"); nothing
// when it holds none.
std::optional<std::u32string> endings_glued(std::u32string_view chars,
                                            std::initializer_list<std::u32string_view> endings,
                                            bool after_codes = true);

// The text with a degree written "º" or "˚", or a blank between the mark and its scale, glued as
// "°C" or "°F" after a number ("25º C", "-3 ° C", "98,6˚F" as "25°C", "-3 °C", "98,6°F"), as the
// sign reads; nothing when it holds none. A whole number from 1 to 12 before "º" stays, an
// ordinal and a class letter ("1º C", "9º F").
std::optional<std::u32string> glue_degree_scale(std::u32string_view chars);

// The text with `word` between blanks for each hyphen or en dash glued between two numbers, each
// with a decimal comma ("3,9-6,1" as "3,9 a 6,1"; not a verse range, "Mt 5,3-12"), unless
// `between` and a blank stand before the first, that reads the range itself; nothing when it
// holds none.
std::optional<std::u32string> decimal_comma_ranges(std::u32string_view chars, std::u32string_view word,
                                                   std::u32string_view between);

// Whether three digits and four ("555-1234") may be a local telephone number: no exchange
// starts with 0 or 1, and round hundreds to round thousands ("200-5000") are a range.
bool local_telephone_shape(std::u32string_view exchange, std::u32string_view line);

// long_digits_after_sign of five digits or more where one of `ids`, a roll, a registration or
// an application word, and a blank stand before the sign ("रोल नं. 240517"): an identity number,
// read digit by digit.
std::optional<SignedDigits> id_digits_after_sign(std::u32string_view chars, size_t start,
                                                 std::initializer_list<std::u32string_view> ids,
                                                 std::initializer_list<std::u32string_view> signs, char32_t zero);

// The text with " `joiner` " for each hyphen or en dash glued between two numbers, one with a
// decimal comma, after `between` in small letters or with a capital ("entre 15,5-20 °C" as
// "entre 15,5 et 20 °C"); nothing when it holds none.
std::optional<std::u32string> decimal_range_after(std::u32string_view chars, std::u32string_view between,
                                                  std::u32string_view joiner);

// A grammar's rewrite of its text before reading: each step rewrites what the steps before it
// left of `rewritten`, or of `chars` where that is nothing; nothing when no step rewrote.
using TextStep = std::optional<std::u32string> (*)(std::u32string_view);
std::optional<std::u32string> rewrite_in_turn(std::u32string_view chars, std::optional<std::u32string> rewritten,
                                              std::initializer_list<TextStep> steps);

// The end of a minute of added time at `pos` before the word `minute`, "45+2" or "90+3-й" with
// its plus already spoken as `plus` ("45 плюс 2"); `pos` when none.
size_t added_minute_end(std::u32string_view chars, size_t pos, std::u32string_view plus, std::u32string_view minute);

// Reads a pace that pace_per_km finds as one `name` token of the words `say` gives its minutes
// and seconds.
class Paces : public lattice::Classifier {
  public:
    using Say = std::string (*)(unsigned minutes, unsigned seconds);

    Paces(Say say, int64_t weight) : say_(say), weight_(weight) {}

    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

  private:
    Say say_;
    int64_t weight_;
};
// spaced_times_before_powers with the middle dot too ("3·10⁸" as "3 × 10⁸"), and the middle dot
// between blanks after a number and before such a power written "×" ("6,02 · 10²³" as "6,02 × 10²³");
// nothing when neither stands in the text.
std::optional<std::u32string> dots_as_times_before_powers(std::u32string_view chars);

// A handle with dots between its pieces ("@toko.baju"), no dot at its end: `words.handle`, then
// each piece as tag_words reads it with `dot` between them; nothing for any other text.
std::optional<std::string> dotted_handle(std::string_view text, const TagWords & words, std::string_view dot,
                                         std::optional<std::string> (*number)(std::string_view digits));

// Whether one of `signs` stands at `pos` between blanks, a digit before them and a digit after
// ("3/4 = 0,75", "1/2 + 1/4": the arithmetic the symbol pass leaves beside a fraction).
bool spaced_sign_between_numbers(std::u32string_view chars, size_t pos, std::u32string_view signs);

// The text with a blank on each side of each hyphen or en dash glued between two dates in
// digits ("01.02–28.02.2024" as "01.02 – 28.02.2024"): a day and a month of one or two digits
// parted by a point, then a point and a year of four digits, which the first date may lack;
// no letter, digit or point about the pair. Nothing when it holds none.
std::optional<std::u32string> spaced_date_ranges(std::u32string_view chars);

// An ordinal in digits with one of `suffixes` after a hyphen at `pos`, one blank and `word`
// after it ("45-му км", "45-и км"): one to four digits not led by 0, no letter, digit or
// point before them, no letter or digit after the word. The digits, the index of the suffix
// and where the word ends.
struct SuffixedOrdinal {
    std::string digits;
    size_t suffix;
    size_t end;
};
std::optional<SuffixedOrdinal> suffixed_ordinal_before(std::u32string_view chars, size_t pos,
                                                       std::initializer_list<std::u32string_view> suffixes,
                                                       std::u32string_view word);

// Whether an "x", a Cyrillic "х" or a "×" stands at `pos` between blanks after `word` and before
// a digit ("2 шт. x 45,90": a count of items times the price of one).
bool times_after_word(std::u32string_view chars, size_t pos, std::u32string_view word);

// The spaced x after a number before a price on a bill or a power of ten ("2 x ₹45", "3.0 x
// 10^8", "3 x 10⁸") as a times sign ("2 × ₹45"); nothing when there is none.
std::optional<std::u32string> spaced_x_as_times(std::u32string_view chars);

// The text with each amount that has a point and two decimals before one blank and one of
// `words`, a currency's word or letters written after it ("2,340.50 रुपये", "0.50 টাকা"),
// written with `sign` before it and the word dropped ("₹2,340.50"), so that the money reads
// its major and minor units. The digits are ASCII or of the script whose zero is `zero`, perhaps
// grouped with commas; no letter, digit, point or comma stands before the amount, and no letter
// or mark after a word that ends in a letter. Nothing when the text holds none.
std::optional<std::u32string> sign_for_word_after_decimals(std::u32string_view chars, std::u32string_view sign,
                                                           std::initializer_list<std::u32string_view> words,
                                                           char32_t zero);

// The text with each of `units`, a pace's unit written after minutes and seconds ("5:30 मिनट/किमी",
// "5:30 min/km"), written "/km" as the race time reads it ("5:30/km"): a digit, a colon and two
// digits (ASCII or of the script whose zero is `zero`) before the unit, no letter or digit after
// it. Nothing when the text holds none.
std::optional<std::u32string> pace_unit_as_per_km(std::u32string_view chars,
                                                  std::initializer_list<std::u32string_view> units, char32_t zero);

// The text with each "+", "=" or "\u2212" between blanks that stands between two numbers of
// ASCII digits or of the script whose zero is `zero`, one of them a fraction ("3/4 + 1/4 = 1"),
// written as `plus`, `equals` or `minus` ("3/4 धन 1/4 बराबर 1"). Nothing when it holds none.
std::optional<std::u32string> signs_beside_fractions(std::u32string_view chars, std::u32string_view plus,
                                                     std::u32string_view equals, std::u32string_view minus,
                                                     char32_t zero);

// The text with each "x" between blanks after an amount of money and before a number written "×"
// ("₹4,500 x 3" as "₹4,500 × 3", a price times a count, no size): the amount's ASCII digits, commas
// and point after "₹", "$", "€", "£", "৳", "Rs." or "Rs" or one of `signs`, a blank between them
// or none. Nothing when it holds none.
std::optional<std::u32string> times_after_amount(std::u32string_view chars,
                                                 std::initializer_list<std::u32string_view> signs);

// The end of a hashtag in an Indian script at `pos` ("#दिवाली", "#ঈদ"): a "#" that tag_sign_at
// opens a tag with, then letters and signs of the scripts from Devanagari to Malayalam (no danda),
// with no ASCII letter, digit or "_" after them; `pos` when none stands there.
size_t indic_hashtag_end(std::u32string_view chars, size_t pos);

// The text with the sign dropped before an amount that its currency's word follows ("₹5 लाख
// रुपये" as "5 लाख रुपये", "৳500 টাকা" as "500 টাকা"), so that the currency is said once: one of
// `signs`, a blank or none, digits (ASCII or of the script whose zero is `zero`) with commas and
// a point, perhaps a blank and one of `scales`, then a blank and one of `words` with no letter
// or mark after it. Nothing when it holds none.
std::optional<std::u32string> sign_dropped_before_word(std::u32string_view chars,
                                                       std::initializer_list<std::u32string_view> signs,
                                                       std::initializer_list<std::u32string_view> scales,
                                                       std::initializer_list<std::u32string_view> words, char32_t zero);

// A pace per kilometre at `start` as `pace` reads it, before "/km", glued or after "min" or a
// blank and "min" ("5:30/km", "5:30 min/km"); no digit, ":" or "." before it, no letter or digit
// after it. The minutes and the seconds without leading zeros and where "km" ends.
std::optional<RaceTime> pace_per_km(std::u32string_view chars, size_t start);

// The text with `word` for each "x" (or other of `signs`) between blanks after a number and its
// unit of one to five letters, perhaps with a point, and before a digit ("3 kg x 2,49 €", "2 buc.
// x 1,99 lei" as "3 kg ori 2,49 €"), not where the same unit follows the second number ("120 cm x
// 60 cm", a size); nothing when it holds none.
std::optional<std::u32string> times_after_unit(std::u32string_view chars, std::u32string_view word,
                                               std::u32string_view signs = U"x");

// The text with `by` for the x or "×" of each screw's size ("M6x40", "M8 × 60" as "M6 por 40"): a
// capital M, one or two digits, an x or "×" glued or between blanks, then one to three digits;
// no letter or digit before the M or after the length. Nothing when it holds none.
std::optional<std::u32string> screw_sizes(std::u32string_view chars, std::u32string_view by);

// The text with `by` for each `times` between the numbers of a chain that a blank and one of
// `units` follow, a size ("800 умножить на 300 умножить на 18 мм" as "800 на 300 на 18 мм");
// a number is ASCII digits with perhaps a comma and decimals. Nothing when it holds none.
std::optional<std::u32string> sizes_by(std::u32string_view chars, std::u32string_view times, std::u32string_view by,
                                       std::initializer_list<std::u32string_view> units);

// `chars` with a blank between a decimal and a word glued to it, its first letter from `first` to
// `last` ("6.4ની" as "6.4 ની"), so that the decimal keeps its point; an amount after a currency
// sign keeps the word glued ("₹1.50ની"). Digits are ASCII or of the script whose zero is `zero`.
// Nothing when no such word stands in it.
std::optional<std::u32string> blank_after_glued_decimal(std::u32string_view chars, char32_t first, char32_t last,
                                                        char32_t zero);

// `chars` with the dash between the year of a date and the day of a date after it written as the
// word `to` ("2 अक्टूबर 1869 – 30 जनवरी 1948" as "2 अक्टूबर 1869 से 30 जनवरी 1948"): a word, a
// blank and a year of four digits, the dash ("-", "–" or "—") with a blank on each side ("2019-20
// में" is a season), a day of one or two digits, a blank, a word, a blank and a year of four digits. Digits
// are ASCII or of the script whose zero is `zero`. Nothing when no such dash stands in it.
std::optional<std::u32string> to_between_dates(std::u32string_view chars, std::u32string_view to, char32_t zero);

// A metric screw or thread as a whole text ("M6x40", "M8×1,25"): "M", a diameter of one or two
// ASCII digits not led by 0, "x", "X" or "×", then a length of one to three digits or a pitch of
// one digit, the decimal `mark` and one or two digits. "M", the diameter's words, `times` and the
// length's words, each number read by `number`; nothing for any other text.
std::optional<std::string> metric_screw_words(
    std::string_view text, char mark, std::string_view times,
    const std::function<std::optional<std::string>(std::string_view)> & number);

// Whether a clock time at `pos` follows `between` ("mezi 8:00", "między 8:00"), or `and` after
// a clock time of one or two digits, a colon or a point and two digits that follows `between`
// ("mezi 8:00 a 12:00"); each word in small letters or with a capital first.
bool between_clocks(std::u32string_view chars, size_t pos, std::u32string_view between, std::u32string_view and_word);

// An angle in decimal degrees and its side at `start` ("37.5°N", "127,03° E"): one to three
// ASCII digits, a point or a comma, one to six digits, "°", one blank if any and N, S, E or W,
// no ASCII letter, digit or decimal's mark before it nor letter or digit after. Its whole degrees,
// its fraction's digits, its side (0 to 3 for N, S, E and W) and where it ends.
struct DecimalSidedAngle {
    std::u32string_view whole;
    std::u32string_view fraction;
    size_t side;
    size_t end;
};
std::optional<DecimalSidedAngle> decimal_sided_angle_at(std::u32string_view chars, size_t start);

// The text with `joint` in place of each spaced "x" of a size of three numbers ("120 x 60 x 75
// cm" as "120 by 60 by 75 cm"): whole numbers of one to five ASCII digits, "x" or "×" between
// blanks, no letter, digit, mark of a number or further "x" before the first, and the end, a
// mark of the sentence or a blank and a letter after the third, not the word `equals` that an
// equals sign was written as ("2 x 3 x 4 = 24"); nothing when there is none.
std::optional<std::u32string> three_sizes(std::u32string_view chars, std::u32string_view joint,
                                          std::u32string_view equals);

// A coordinate in degrees at `start`, perhaps decimal ("12.5°N", "2,35° LS", "6.86 LS"): one to
// three ASCII digits, perhaps a point or a comma and one to six digits, "°" and perhaps a blank,
// or a blank alone before one of `bare_sides`; then the first of `sides` (or of `bare_sides`)
// written there. No letter or digit before the number or after the side. The digits of the whole
// degrees and of their fraction (empty if none), whether the sign stands, the side's index in
// `sides` followed by `bare_sides`, and the end.
struct DecimalDegrees {
    std::string whole, fraction;
    bool sign;
    size_t side;
    size_t end;
};
std::optional<DecimalDegrees> decimal_degrees_at(std::u32string_view chars, size_t start,
                                                 std::initializer_list<std::u32string_view> sides,
                                                 std::initializer_list<std::u32string_view> bare_sides = {});
// decimal_degrees_at as a whole text with a fraction, the degree sign and N, S, E or W
// ("13.08°N", "80.27° E").
std::optional<DecimalDegrees> decimal_degrees(std::string_view text);

// Whether `text` starts with a currency's three-letter code or with ISO and a digit follows
// ("USD10000", "THB15000", "ISO14001"): an amount or a standard, whose number no code reader
// takes digit by digit.
bool amount_or_standard_code(std::string_view text);

// An engine oil's grade at `start` ("5W-30", "10W40", "0W-8"): 0, 5, 10, 15, 20 or 25, W, perhaps
// a dash, and a hot grade from 8 to 60 with no leading zero, with no ASCII letter or digit before
// or after. The digits before W and after it, and the end.
struct OilGrade {
    std::string cold, hot;
    size_t end;
};
std::optional<OilGrade> oil_grade_at(std::u32string_view chars, size_t start);

// An engine oil's grade that is the whole of `text` ("5W-30" alone).
std::optional<OilGrade> whole_oil_grade(std::string_view text);

// The text with the blank taken out between a degree sign after a digit and the side N, S, E or
// W that no letter or digit follows ("20.27° N" as "20.27°N"); nothing when it holds none.
std::optional<std::u32string> degree_side_glued(std::u32string_view chars);

// A weekday as written and as said in a range of days.
struct RangeDay {
    std::u32string_view written;
    std::u32string_view said;
};
// The text with each range of two weekdays joined by a dash ("-" or "–", glued or with a blank on
// each side) said as the first day, `from`, the second and `to` ("సోమ-శుక్ర" as "సోమవారం నుండి
// శుక్రవారం వరకు"): each day written as one of `days`, the longest that stands there, a blank, a
// mark or the text's edge beside the range; nothing when it holds none.
std::optional<std::u32string> weekday_dash_ranges(std::u32string_view chars, std::initializer_list<RangeDay> days,
                                                  std::u32string_view from, std::u32string_view to);

// The text with a blank for the hyphen before a release's word after a version ("v1.2.0-beta" as
// "v1.2.0 beta"): "v" or "V" and two numbers or more parted by points, or three numbers or more
// alone, no letter or digit before; then the hyphen, one to eight ASCII letters and a blank, a
// mark or the end. Nothing when it holds none.
std::optional<std::u32string> version_release_apart(std::u32string_view chars);

// The text with each range of clock times ("9:00-17:00": one or two digits of hours up to 24, a
// colon and two digits of minutes, ASCII or of the script whose zero is `zero`, a hyphen or an en
// dash between, no letter, digit, colon or point beside it) written with `from` for its dash
// when `from` is not empty, and with a blank and `until` after it unless a blank and `until` or
// one of `kept` follow ("9:00-17:00 तक"). Nothing when it holds none.
std::optional<std::u32string> until_after_clock_range(std::u32string_view chars, std::u32string_view from,
                                                      std::u32string_view until,
                                                      std::initializer_list<std::u32string_view> kept, char32_t zero);

// The text with each "x" between blanks after a count of one to three ASCII digits and before an
// amount of money written as `times` ("2 x 28.50 रुपये", "2 x ₹28.50" as "2 गुणा 28.50 रुपये", a
// count times a price, no size): the amount's ASCII digits, commas and point after "₹", "$", "€",
// "£", "৳", "Rs." or "Rs" or one of `signs`, a blank between them or none, or before a blank and
// one of `words` with no letter after it. Nothing when it holds none.
std::optional<std::u32string> times_before_amount(std::u32string_view chars,
                                                  std::initializer_list<std::u32string_view> signs,
                                                  std::initializer_list<std::u32string_view> words,
                                                  std::u32string_view times);

// A counted noun, not a unit, and a unit after a slash at `start` ("uderzeń/min", "tepů/min"):
// a word of letters, more than four or one of them not ASCII and at most 32, after no letter
// or digit, then "/" and the first of `units` written there, no letter or digit after it. The
// slash's position, the unit's index in `units` and where it ends.
struct NounPerUnit {
    size_t slash;
    size_t unit;
    size_t end;
};
std::optional<NounPerUnit> noun_per_unit(std::u32string_view chars, size_t start,
                                         std::initializer_list<std::u32string_view> units);

// The load index and speed letter at `start` after a tyre size's rim and one blank
// ("205/55 R16 91V", "225/45ZR17 94W", "R 16 91V"): two or three ASCII digits and one capital of the speed
// letters, no letter or digit after it. Where the letter ends, or `start`.
size_t tyre_load_index_end(std::u32string_view chars, size_t start);

// The text with each motor oil's grade apart around `letter`, the name of its W ("5W-30",
// "10W40" as "5 <letter> 30"), each as oil_grade_at reads it; nothing when there is none.
std::optional<std::u32string> oil_grades(std::u32string_view chars, std::u32string_view letter);

// The text with the unit after a number's scale word written out ("150 milhões de km" as
// "150 milhões de quilômetros"): a digit, a blank, one of `scales` (its last blank included)
// and the key of one of `units`, then no letter, digit, slash or hyphen; each unit is given with its
// plural name. Nothing when there is none.
std::optional<std::u32string> units_after_scale(
    std::u32string_view chars, std::initializer_list<std::u32string_view> scales,
    std::initializer_list<std::pair<std::u32string_view, std::u32string_view>> units);

// A lens's aperture at `start` ("f/2.8", "F/11", "ƒ/4", "f/1,4"): "f", "F" or "ƒ" with no letter,
// digit or "/" before it, "/", one or two digits (ASCII or of the script whose zero is `zero`) not
// led by a zero, perhaps a point or a comma and one or two digits; no letter, digit or "/" after,
// nor a point or a comma and a digit. The whole number's digits and those after the mark (empty
// for none) in ASCII, and the end.
struct Aperture {
    std::string whole;
    std::string fraction;
    size_t end;
};
std::optional<Aperture> aperture(std::u32string_view chars, size_t start, char32_t zero = U'0');

// A gap to a race's leader at `start` ("+0:42", "(+1:05)", "+1:02:15", "差+0:42"): "+" after
// no ASCII letter or digit nor any of ":.,+-", no "UTC" or "GMT" before it and a blank, perhaps
// a blank after it where no number and a blank stand before it ("+ 1:05"), then
// minutes of one or two digits (ASCII or of the script whose zero is `zero`) and two of seconds
// below 60, or hours of one or two digits before two each of minutes and seconds below 60; the
// first part not two digits led by 0 ("+05:30" is a zone's offset), not all zero; no letter,
// digit or colon after it, nor a point or a comma and a digit. Its parts (no hours: 0) and the
// end.
std::optional<RaceDuration> plus_race_gap(std::u32string_view chars, size_t start, char32_t zero = U'0');

// A rising range of two large whole numbers at `start`, joined by "-" or "–" with no blank
// ("10,000-15,000", "500-25000"): digits (ASCII or of the script whose zero is `zero`) with
// commas between groups, one of them grouped or of five digits or more, each of at most twelve
// digits, none led by a zero nor of seven digits ungrouped (a telephone's); no letter, digit,
// "-" or "." before, and no letter, digit, "-", "/" nor a point or a comma and a digit after.
// Their values and the end.
struct LargeRange {
    uint64_t from;
    uint64_t to;
    size_t end;
};
std::optional<LargeRange> large_range(std::u32string_view chars, size_t start, char32_t zero);
// A masked card number at `pos` ("**** 1234", "*1234", "•••• 1234"): a run of stars or bullets
// after no letter or digit, then two to six ASCII digits (four to six after one mark), glued or,
// after two marks or more, one blank between; no letter or digit after them. Their words, the digits one by one in
// `digits` (the marks unsaid), and their end.
std::optional<DigitWords> masked_card_digits(std::u32string_view chars, size_t pos,
                                             const std::array<std::string_view, 10> & digits);

// The text with each gap of a race that plus_race_gap finds with no hours and seconds other than
// 00 ("+1:00" may be a zone's offset) in words ("+0:42", "+1:05" behind the winner): `plus`, the
// minutes unless none with `minute` after 1 or `minutes`,
// and the seconds with `second` after 1 or `seconds`, the numbers in digits ("+1:05" as "plus 1
// minute 5 seconds"). Nothing when there is none.
std::optional<std::u32string> race_gaps(std::u32string_view chars, std::u32string_view plus, std::u32string_view minute,
                                        std::u32string_view minutes, std::u32string_view second,
                                        std::u32string_view seconds);

// The text with the digits after the mask of a card's or an account's number apart
// ("XXXX XXXX XXXX 1234", "**** 1234"), so that they read one by one: groups of two or more X, x
// or * after no letter, digit or mask sign, each after one blank or hyphen, the last of four or
// more or after another, then one blank or hyphen and two to six ASCII digits, no letter or digit
// after them; after stars the digits may be glued on ("****1234" as "**** 1 2 3 4"). "XXXX 1234"
// and "XXXX-1234" as "XXXX 1 2 3 4"; nothing when there is none.
std::optional<std::u32string> masked_digits_apart(std::u32string_view chars);

// A racer's gap with no hours as plus_race_gap finds it ("+0:42", "(+1:05)") as one `name`
// token of the words `say` gives it, its plus word with them.
class RaceGaps : public lattice::Classifier {
  public:
    using Say = std::string (*)(const RaceDuration & gap);

    RaceGaps(Say say, int64_t weight) : say_(say), weight_(weight) {}

    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

  private:
    Say say_;
    int64_t weight_;
};

// The text with each school class after one of `words` and a blank written as its number and
// its letter's name ("třída 5.B" as "třída 5 bé"): one or two digits from 1 to 13, a point and a
// capital from A to F among `names`, then no letter or digit. Nothing when there is none.
std::optional<std::u32string> school_classes(std::u32string_view chars,
                                             std::initializer_list<std::u32string_view> words,
                                             const std::array<std::string_view, 6> & names);

// The text with each amount written after one of `currencies`, a blank and a minus moved before
// it, as a statement prints a debit ("EUR -1.234,50" as "-1.234,50 EUR", "€ -45,99" as
// "-45,99 €"): ASCII digits with inner points or commas, no letter or digit after them, no
// letter or digit before the currency. Nothing when there is none.
std::optional<std::u32string> debits_after_currency(std::u32string_view chars,
                                                    std::initializer_list<std::u32string_view> currencies);

// The text with each lens aperture that `aperture` finds ("f/2.8", "f/8") as the letter, a blank
// and the number with the decimal `mark` ("f 2,8"); with a word `to`, a range after a dash too
// ("F/3.5-5.6" as "F 3,5 a 5,6"), its second number of one or two digits, perhaps a point or a
// comma and one more, then no letter, digit, slash nor a further decimal. Nothing when it holds
// none.
std::optional<std::u32string> apertures(std::u32string_view chars, char32_t mark, std::u32string_view to);

// Reads the digits after one of `words` and a blank ("berakhiran 1234", "akaun 1234 5678 9012",
// "บัญชี 123-4-56789-0"), from `least` to `most` ASCII digits in all, whole or in groups parted
// by single blanks, dashes or points, no letter or digit after them, as one `name` token of its
// digits one by one in `digits`, the language's words of 0 to 9: `joint` between two digits of
// a group, a blank between groups. With `glued`, a word may end a longer one, as Thai writes its
// words together ("บัตรลงท้ายด้วย 1234").
class DigitsAfterWords : public lattice::Classifier {
  public:
    DigitsAfterWords(const std::array<std::string_view, 10> & digits, std::vector<std::u32string_view> words,
                     size_t least, size_t most, int64_t weight, std::string_view joint = " ", bool glued = false)
        : digits_(digits),
          words_(std::move(words)),
          least_(least),
          most_(most),
          weight_(weight),
          joint_(joint),
          glued_(glued) {}

    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

  private:
    std::array<std::string_view, 10> digits_;
    std::vector<std::u32string_view> words_;
    size_t least_;
    size_t most_;
    int64_t weight_;
    std::string_view joint_;
    bool glued_;
};

// The text with a blank before the "s" glued to a shutter speed ("1/8000s" as "1/8000 s"): "1/"
// after no letter, digit or mark of a number, one to five ASCII digits, then "s" and no letter or
// digit; nothing when it holds none.
std::optional<std::u32string> shutter_speed_blanks(std::u32string_view chars);

// The text with each time taken of hours, minutes and seconds (race_duration with no words)
// right after one of `words` and a blank, in either case ("dengan waktu 4:32:15"), written as
// its parts above zero each before its word of `units` ("4 jam 32 menit 15 detik"); nothing
// when it holds none.
std::optional<std::u32string> hours_taken_after(std::u32string_view chars,
                                                std::initializer_list<std::u32string_view> words,
                                                const std::array<std::u32string_view, 3> & units);

// The text with blanks around a sign glued between a statistic's letter and its number, an
// equals sign written as `equals` ("p<0,05", "n=250" as "p < 0,05", "n equals 250"): "p", "P",
// "n" or "N" after no letter, digit, point or mark of a web address's query ("&", "?", "/",
// "="), then "=", "<", ">", "≤" or "≥", then an ASCII digit; nothing when it holds none.
std::optional<std::u32string> statistic_sign_blanks(std::u32string_view chars, std::u32string_view equals);

// The text with blanks around a slash glued between two energies ("1046 kJ/250 kcal" as
// "1046 kJ / 250 kcal"): "kJ" or "kcal" after a digit or a blank, the slash, digits with commas
// or points, a blank or none and the other unit, no letter after it; nothing when it holds none.
std::optional<std::u32string> energy_pair_blanks(std::u32string_view chars);

// The text with each hex literal ("0x80070005", "0xFF") written out digit by digit: the zero
// and the x, then each digit by `digits` and each letter as its capital, all apart; a literal is
// "0x" after no letter, digit or mark of a number, two to sixteen hex digits with a letter among
// them or four digits at least, then no letter or digit. Nothing when the text holds none.
std::optional<std::u32string> hex_literal_words(std::u32string_view chars,
                                                const std::array<std::u32string_view, 10> & digits);

// The side of the world written as the Latin letter at `pos` after a degree sign, with a blank
// between or none ("45,8° N"): 0 to 3 for N, S, E and W, `west` standing for W too ("9,14° O"), or
// for the four `letters` a script writes them with; the letter before no letter or digit. Nothing
// where none stands there.
std::optional<size_t> degree_side_at(std::u32string_view chars, size_t pos, char32_t west,
                                     std::u32string_view letters = U"NSEW");

// The text with each side of the world written as a Latin letter after degrees ("35.6762° N",
// "139.65°E") as a blank and its words in `sides`, for N, S, E and W in turn ("северной широты"),
// `west` standing for W too where a language writes it so ("9,14° O"); the letter before no
// letter or digit. Nothing when it holds none.
std::optional<std::u32string> degree_sides(std::u32string_view chars, const std::array<std::u32string_view, 4> & sides,
                                           char32_t west = 'W', std::u32string_view letters = U"NSEW");

// A hexadecimal number at `start` ("0x1F", "0XFF"): "0" after no ASCII letter or digit, "x" or
// "X", one to sixteen of 0-9, A-F and a-f, then no ASCII letter or digit. `zero_x` and each
// symbol after the x by its name, a digit's from `digits` and a letter's from `letters`, all
// glued ("0x1F" as ゼロエックスイチエフ), and its end.
std::optional<DigitWords> hex_number(std::u32string_view chars, size_t start, std::string_view zero_x,
                                     const std::array<std::string_view, 10> & digits,
                                     const std::array<std::string_view, 6> & letters);

// The text with an English month's name or abbreviation ("Jan", "Sept.", "January", a capital
// first) after a day of one or two digits, ASCII or of the script whose zero is `zero`, and a
// blank written as `months` names it ("05 Jan 2027" as "05 जनवरी 2027"); no letter or digit
// stands after it nor before the day. Nothing when it holds none.
std::optional<std::u32string> latin_months_after_day(std::u32string_view chars,
                                                     const std::array<std::u32string_view, 12> & months, char32_t zero);

// The text with "vol" or "Vol" after a percentage (its digits of any script), glued or after a
// blank, written as `word` after a blank ("13.5% vol" as "13.5% वॉल्यूम", alcohol by volume); no
// letter or digit after it. Nothing when it holds none.
std::optional<std::u32string> volume_after_percent(std::u32string_view chars, std::u32string_view word);

// The text with an amount of a hundred thousand or more written in thousands with "k" after
// "₹", "$", "€", "£" or "৳" written out in full ("£200k" as "£200000", "€127.5k" as "€127500"),
// which the Indian grammars read in lakhs: three ASCII digits, perhaps a point and one to three
// more, then "k" or "K" and no letter or digit. Nothing when it holds none.
std::optional<std::u32string> thousands_written_out(std::u32string_view chars);

// The text with the blank dropped between UTC or GMT and a signed offset of one or two digits of
// hours, with two of minutes after a colon or not ("UTC +5:30" as "UTC+5:30"), so that it reads
// as the glued offset; nothing when it holds none.
std::optional<std::u32string> zone_offsets_glued(std::u32string_view chars);

// The start of an IPv4 address that ends at `end`: four groups of one to three digits up to 255
// parted by points, after no letter, digit or point; npos when none ends there.
size_t ipv4_address_before(std::u32string_view chars, size_t end);

// The text with the colon between an IPv4 address and its port written as the word `colon`
// between blanks ("192.168.1.1:8080" as "192.168.1.1 colon 8080"), so that the address and the
// port each read as they do alone: four groups of one to three digits up to 255 parted by
// points, after no letter, digit or point, then one to five digits and no letter, digit or
// colon; nothing when the text holds none.
std::optional<std::u32string> ip_ports_apart(std::u32string_view chars, std::u32string_view colon);

// The text with blanks around a slash between an energy's unit after a number and a second
// number ("2000 kJ/479 kcal" as "2000 kJ / 479 kcal", "250 kcal/100 g"): a digit, a blank, kJ or
// kcal, the slash and a digit; nothing when the text holds none.
std::optional<std::u32string> unit_slash_number_apart(std::u32string_view chars);

// The text with a blank before a tie-break's points in brackets glued to a set's score ("7-6(5)"
// as "7-6 (5)"), so that the score reads as one: one or two digits after no letter, digit or
// point, a hyphen or an en dash (a colon for colon_tie_breaks_apart, "7:6(5)"), one or two
// digits, then "(", one or two digits and ")". Nothing when it holds none.
std::optional<std::u32string> tie_breaks_apart(std::u32string_view chars);
std::optional<std::u32string> colon_tie_breaks_apart(std::u32string_view chars);

// The text with the colon of each ratio that named_ratio finds beside one of `stems` (perhaps
// beyond one of `links`) written as `word` between blanks ("1:10 अनुपात" as "1 अनुपात 10"); beyond
// a link a falling or level pair or a share of a hundred stays, read as a score ("70:30 के
// अनुपात"). Nothing when the text holds none.
std::optional<std::u32string> ratio_colons_as(std::u32string_view chars,
                                              std::initializer_list<std::u32string_view> stems,
                                              std::initializer_list<std::u32string_view> links,
                                              std::u32string_view word);

// The text with a hyphen between blanks after a power written with a caret and before a digit
// written as the minus sign "−" ("x^2 - 5x = 6" as "x^2 − 5x = 6"); nothing when it holds none.
std::optional<std::u32string> caret_power_minus(std::u32string_view chars);

// The text with a lone capital glued to a decimal number written as `letter` names it and a blank
// ("M4.5" as "एम 4.5", a quake's magnitude; "B2.14"): one or two digits, a point and one to three
// digits, no letter, digit or point before the capital, no letter or digit after, and no further
// point and digit. A "V" stays, a version's. With a `code_point`, a whole part led by 0 is a code's
// ("J06.9", a diagnosis): its digits and the fraction's are written apart and the point as
// `code_point` ("जे 0 6 पॉइंट 9"). Nothing when the text holds none.
std::optional<std::u32string> letter_before_decimal_apart(std::u32string_view chars,
                                                          std::optional<std::string> (*letter)(std::string_view),
                                                          std::u32string_view code_point = {});

// The text with the hyphen of a range of pages after one of `words` and a blank written as an en
// dash ("पृ. 123-145" as "पृ. 123–145"), so that it reads as a range and not as two numbers
// joined: up to five digits each side, ASCII or of the script whose zero is `zero`, no letter,
// digit or hyphen after them. Nothing when the text holds none.
std::optional<std::u32string> pages_hyphen_as_dash(std::u32string_view chars,
                                                   std::initializer_list<std::u32string_view> words, char32_t zero);

// The text with a blank before a bracket glued to a number that holds one to three ASCII digits
// ("7–6(5)", a tiebreak's points; "12(3)", a volume's issue) as "7–6 (5)"; not after a
// number led by "+" (a telephone's "+44(0) 20"), nor where a letter or a digit follows the
// closing bracket. Nothing when the text holds none.
std::optional<std::u32string> bracketed_count_apart(std::u32string_view chars);

// hex_literal_words with the x said as `x` and the letters A to F as `letters` ("0x1F" as
// "sıfır iks bir fe").
std::optional<std::u32string> named_hex_literal_words(std::u32string_view chars,
                                                      const std::array<std::u32string_view, 10> & digits,
                                                      std::u32string_view x,
                                                      const std::array<std::u32string_view, 6> & letters);

// A CAS registry number at `pos` ("7647-14-5", "64-17-5"): two to seven digits, a hyphen, two
// digits, a hyphen and one, no ASCII letter or digit, hyphen or point before or after (a point
// before no digit allowed after: "CAS号7647-14-5。", "7647-14-5."), with "CAS" at most
// 16 characters before it (the start or no ASCII letter before the C). Its digits one by one in
// `digits`, groups parted by ", ", and its end.
std::optional<DigitWords> cas_number(std::u32string_view chars, size_t pos,
                                     const std::array<std::string_view, 10> & digits);

// Whether a set decided in a tie-break stands at `start`, "6–7(3)" or "7-6(5)": a 6 and a 7
// joined by a hyphen or an en dash, no letter or digit before, then a bracket and a digit.
bool tiebreak_set_at(std::u32string_view chars, size_t start);

// "PHP 8.2" at `start` before one of `words` after a blank, the language's version: its two
// parts and where the second ends (no letter or digit before the P).
struct TwoPartVersion {
    uint64_t major = 0, minor = 0;
    size_t end = 0;
};
std::optional<TwoPartVersion> php_version_at(std::u32string_view chars, size_t start,
                                             std::initializer_list<std::u32string_view> words);

// The text with `by` for each spaced times sign ("×", "x" or "х") between two measures of
// length, "2,4 м × 1,2 м" as "2,4 м на 1,2 м": a number (ASCII digits, perhaps a comma and
// decimals), a blank and one of `units` on each side. Nothing when it holds none.
std::optional<std::u32string> measures_by(std::u32string_view chars, std::u32string_view by,
                                          std::initializer_list<std::u32string_view> units);

// Whether a year of a publication and a point or a comma (perhaps spaced) stand before `start`
// and a blank ("Praha: Academia, 2010. 245 s.", "Warszawa: PWN, 2010, 245 s."): four ASCII
// digits from 1500 to 2099 after a publisher's word and a comma, with a colon and a blank at most
// 80 characters before ("Výsledek: v roce 2010. 245 s" is none).
bool publication_year_before(std::u32string_view chars, size_t start);

// A session's or a room's code at `start`, "S3-02", "A3-12", "B2.14": one or two capitals, one to
// three ASCII digits, a hyphen (or a point after one capital but V) and one to three digits; no
// letter or digit before it, no letter, digit, hyphen or slash after it, nor a point or a comma
// and a digit. Its letters, the two numbers' digits, whether a point parts them, and its end.
struct DashedCode {
    std::u32string_view letters, first, second;
    bool point = false;
    size_t end = 0;
};
std::optional<DashedCode> dashed_code_at(std::u32string_view chars, size_t start);
// Its words: the letters as written, then each number read by `number` (a number led by zero
// digit by digit), the hyphen unsaid and the point said `point` ("S tres cero dos", "B dos punto
// catorce"); nothing where `number` refuses.
std::optional<std::string> dashed_code_words(const DashedCode & code,
                                             const std::function<std::optional<std::string>(std::string_view)> & number,
                                             std::string_view point);

// The text with each dash between two dates of a day and a month's name said as `to` ("5 Maret–7
// April" as "5 Maret sampai 7 April"; "Marso 5 - Abril 7"): a day of one or two ASCII digits, a
// blank and one of `months`, or the month first, on each side of a "-", "–" or "—" with or
// without a blank on each side; no letter or digit about the pair. Nothing when it holds none.
std::optional<std::u32string> day_month_dash_ranges(std::u32string_view chars,
                                                    std::initializer_list<std::u32string_view> months,
                                                    std::u32string_view to);

// The text with the "~" of alternating current after a volt's V (or В) that a number and perhaps a
// blank lead, glued to the V or with a blank on each side, written as a blank and `word`, or dropped,
// unsaid, for no word: glued, before a frequency in hertz ("220V~50Hz", "230 V~50/60 Hz", "230 В~50
// Гц") or before no number ("230 V~"); set apart, before a number of anything but volts or before
// none ("230 V ~ 50 Hz", "12 V ~ 3 A", "AC 230 V ~"). Before volts it is a range ("100V~240V", "5 V
// ~ 10 V") and stays. Nothing when it holds none.
std::optional<std::u32string> alternating_volts(std::u32string_view chars, std::u32string_view word);
std::optional<std::u32string> alternating_volts(std::u32string_view chars);  // the tilde dropped

// The text with the slash between two decimals written with `mark` ("3,75/4,00", a grade over its
// scale) as `word`: one to three ASCII digits, the mark and one to three digits on each side, no
// letter, digit, mark, point or slash before the first or after the second; with `whole_scale`,
// also a whole scale of one to three digits not begun by a zero after the slash ("6,5/9"), where no
// measure's unit follows ("0,5/1 l", two sizes). Nothing when it holds none.
std::optional<std::u32string> decimal_slash_as(std::u32string_view chars, char32_t mark, std::u32string_view word,
                                               bool whole_scale = false);

// A tennis set's score at `start` ("6–4", "3-6", "7–6", digits ASCII or from `zero`) that stands
// in a list of sets: a set's score before or after it beyond a blank, perhaps with a comma ("," or
// "،") where one of the two falls, or a tie-break's "(" and a digit after it. A rising pair
// counts, since a set is lost as well as won ("6–4, 3–6"; "4–6, 5–7 साल" are ages). The two
// numbers and where the pair ends.
std::optional<ColonScore> set_score_at(std::u32string_view chars, size_t start, char32_t zero = U'0');

// A range of hours at `start` after a range of `days` and a blank ("सोम–शुक्र 9–6", each day
// begun by a day's short form): two numbers of one or two digits, ASCII or from `zero`, none
// above 24, joined by a hyphen or an en dash, no letter, digit or point after them. The two hours
// and where they end; a falling pair is no score there ("भारत–पाकिस्तान 2–1" is one).
std::optional<ColonScore> hours_after_day_range(std::u32string_view chars, size_t start, const Weekday (&days)[7],
                                                char32_t zero = U'0');

// The text with the dash of a set lost in a tie-break written as a blank ("6–7 (3)", "6-7(3)" as
// "6 7 (3)"), so that it reads as the score of "7–6 (5)" does and not as a range: "6", a hyphen
// or an en dash and "7" after no letter, digit or point, a blank or none (a blank only after a
// set's word, "sett", "sæt", "erän", "Satz", or beside another set, as set_score_at finds), then
// "(", one or two digits and ")". Nothing when it holds none. losing_tiebreaks_as_colons writes the dash as a colon ("6:7 (3)").
std::optional<std::u32string> losing_tiebreaks_apart(std::u32string_view chars);
std::optional<std::u32string> losing_tiebreaks_as_colons(std::u32string_view chars);

// The text with the slash of odds after one of `words` (lower case, perhaps shortened with a
// point: "gr.") and a blank written as `word`
// between blanks ("Odds 5/2" as "Odds 5 til 2"): one to three digits each side, no letter, digit,
// slash or point and digit after. Nothing when it holds none.
std::optional<std::u32string> odds_slashes_as(std::u32string_view chars,
                                              std::initializer_list<std::u32string_view> words,
                                              std::u32string_view word);

// The text with the hyphen between a ratio and a word that starts with one of `stems` (lower
// case) written as a blank ("1:10-fortynning" as "1:10 fortynning"), so that ratio_colons_as
// finds it: one to three digits, a colon and one to four after no letter, digit or colon.
// Nothing when it holds none.
std::optional<std::u32string> hyphened_ratios_apart(std::u32string_view chars,
                                                    std::initializer_list<std::u32string_view> stems);

// The text with a blank between a magnitude's "M" and a decimal with a comma glued to it
// ("M4,5" as "M 4,5"): one digit, a comma and one or two digits, no letter, digit or point
// before the M, no letter or digit after, nor a comma or point and a digit. Nothing when it
// holds none.
std::optional<std::u32string> magnitudes_apart(std::u32string_view chars);

// The text with a times sign glued after a decimal with a comma written as `word` after a blank
// ("1,5×" as "1,5 ganger"): digits, a comma and digits, then "×" before no letter or digit.
// Nothing when it holds none.
std::optional<std::u32string> times_after_decimal(std::u32string_view chars, std::u32string_view word);

// Two or three numbers of one to four ASCII digits joined by colons at `start` ("3:25",
// "1:2:3"), no letter, digit or colon before or after them, with one of `words` whole and a
// blank before them, or a blank and a word starting with one of `words` after them: a ratio
// beside its word where a word scan stops short (a virama ends "விகிதம்", "నిష్పత్తి").
struct RatioParts {
    std::vector<uint64_t> parts;
    size_t end = 0;
};
std::optional<RatioParts> ratio_beside_word(std::u32string_view chars, size_t start,
                                            std::initializer_list<std::u32string_view> words);

// The text with each dash ("-" or "–") between two of `names` a blank ("ఫిబ్రవరి–మార్చిలో" as
// "ఫిబ్రవరి మార్చిలో"): the first whole after a blank, a mark or the text's edge, the second at
// the start of the word after it, which may go on with an ending; nothing when it holds none.
std::optional<std::u32string> dash_between_names_apart(std::u32string_view chars,
                                                       std::initializer_list<std::u32string_view> names);

// Where the unit before a times sign at `p` starts: "x" or "×" with a blank on each side and a
// digit after, and before its blank at most 12 characters with no blank or digit among them
// ("m" of "2.4 m × 1.2 m", "cm" of "80cm x 30cm"); `p` when none stands there.
size_t unit_before_times_sign(std::u32string_view chars, size_t p);

// The text with each spaced "x" or "×" between two measures of one unit said as `word` ("2.4 m ×
// 1.2 m" as "2.4 m బై 1.2 m"): a number and its unit of at most 12 characters before the sign,
// glued or after a blank, and a number and the same unit after it, no letter of a word going on;
// nothing when it holds none.
std::optional<std::u32string> sign_between_measures(std::u32string_view chars, std::u32string_view word);

// The text with ", " for each spaced hyphen or en dash of a row of four whole numbers or more
// of one or two digits ("5 - 12 - 23 - 31 - 34", a draw's numbers, as "5, 12, 23, 31, 34"):
// no letter, digit or mark of a number before the first, none after the last, nor an equals
// sign after it ("9 - 3 - 2 - 1 = 3" stays, as do three: "10 - 3 - 2"). Nothing when the text holds none.
std::optional<std::u32string> dashed_number_row(std::u32string_view chars);

// The text with a clause's letter in brackets glued after a section's number or its bracketed
// clause ("19(1)(a)", "66(A)") set apart by a blank, the letter written as `name` gives it
// ("19(1) (ఎ)"); a letter `name` gives nothing for stays, and so do "i", "v" and "x" in either case,
// which may be a roman numeral's. The number is one to four ASCII
// digits, a bracketed clause one to three, no letter before them and no letter or digit after
// the letter's ")". Nothing when it holds none.
std::optional<std::u32string> clause_letters_apart(std::u32string_view chars,
                                                   const std::function<std::string(char)> & name);
// The same with the grammar's letter reader, nothing for a letter it cannot name.
std::optional<std::u32string> clause_letters_apart(std::u32string_view chars,
                                                   std::optional<std::string> (*letter)(std::string_view));

// The text with a blank on each side of a hyphen or an en dash glued between two vulgar
// fractions ("½–½", a drawn game's score, as "½ – ½"), no letter or digit beside the pair.
// Nothing when it holds none.
std::optional<std::u32string> fraction_dashes_spaced(std::u32string_view chars);

// The text with each range of two days' short forms glued to a dash ("-" or "–") before a blank
// and a number of hours ("ಸೋಮ–ಶುಕ್ರ 8–18") said as weekday_dash_ranges says a range of days:
// each day whole as one of `days`, a blank, a mark or the text's edge before the first. A short
// form alone may be a word (ಗುರು, வெள்ளி), so the hours must follow. Nothing when it holds none.
std::optional<std::u32string> short_day_ranges_before_hours(std::u32string_view chars,
                                                            std::initializer_list<RangeDay> days,
                                                            std::u32string_view from, std::u32string_view to);

// The end of an animal's chip number or a phone's IMEI, 15 ASCII digits at `pos` after one of
// `names` or "IMEI" (perhaps with a colon) and a blank, no letter or digit after them; or nothing.
std::optional<size_t> chip_number_end(std::u32string_view chars, size_t pos,
                                      std::initializer_list<std::u32string_view> names);

// Whether a day past 12 or led by a zero and its month over a slash ("24/12", "05/12") stand before
// `pos` in a list, the first perhaps opening the text, after a comma and a blank or one of `ands`
// between blanks ("24/12 dan 1/1", "24/12, 1/1").
bool after_listed_date(std::u32string_view chars, size_t pos, std::initializer_list<std::u32string_view> ands);

// The text with minutes and seconds before a minute's word read as both ("4:32 मिनट" as "4 मिनट
// 32 सेकंड"), no clock time: one or two digits, a colon and two digits below 60, ASCII or of the
// script whose zero is `zero`, after no letter, digit, colon or point, then a blank and one of
// `words` whole and before no slash (a pace's "5:30 मिनट/किमी" stays), which gives way to
// `minute`, the seconds' `second` after them. Nothing when it holds none.
std::optional<std::u32string> minutes_seconds_before_word(std::u32string_view chars,
                                                          std::initializer_list<std::u32string_view> words,
                                                          std::u32string_view minute, std::u32string_view second,
                                                          char32_t zero);

// The text with each shutter speed of one over a number and "s" ("1/250 s", "1/1000s") written as
// the words `fractions` gives for its denominator and `second` after them ("jedna
// dvěstěpadesátina sekundy"): no letter, digit or mark of a number before the "1", a blank or none
// before the "s", and no letter or digit after it, nor a blank and a word but one of `joins` (an
// "s" before a word may be a preposition: "1/4 s vodou"). A denominator with no words stays.
// Nothing when the text holds none.
std::optional<std::u32string> shutter_fractions_as(
    std::u32string_view chars, std::initializer_list<std::pair<std::u32string_view, std::u32string_view>> fractions,
    std::u32string_view second, std::initializer_list<std::u32string_view> joins);

// The text with each time taken of hours, minutes and seconds with a fraction of its seconds
// ("1:02:03.4", "2:05:37,25"): hours_race_time's with either mark and one or two digits of the
// fraction, then no digit, nor a colon, point or comma with a digit. Each is written as its parts above zero before
// their words of `units`, the seconds with their fraction after `mark` ("1 jam 2 menit 3,4 detik"). Nothing when the
// text holds none.
std::optional<std::u32string> fractional_hours_taken(std::u32string_view chars, char32_t mark,
                                                     const std::array<std::u32string_view, 3> & units);

// The text with each inch mark written "″" as inch_marks finds them, but only after a number
// that a blank, "(" or the start stands before ("Skrin 14\""); the seconds of 3'45" and the
// inches of 5'11" keep their mark. Nothing when there is none.
std::optional<std::u32string> inch_marks_after_blank(std::u32string_view text);

// A race time of hours, minutes and seconds with a fraction of a second at `start`
// ("1:02:03.4", "2:08:35,25"): one ASCII digit of hours, ":", two of minutes and two of seconds
// below 60 parted by ":", then the decimal `mark` and one to three digits; no letter, digit, ":"
// or `mark` before it, nor a number and a blank (a log's date), no letter, digit, ":" or further
// decimal after it. Its hours and, as fractional_race_time gives them, its minutes, seconds,
// fraction and end. (Two digits of hours are a clock's or a log's: "14:03:22.512".)
struct HoursRace {
    std::string hours;
    TimedRace rest;
};
std::optional<HoursRace> hours_race_time(std::u32string_view chars, size_t start, char32_t mark);
// Reads each hours_race_time with `mark` as one `name` token of the words `say` gives it.
class HoursRaceTimes : public lattice::Classifier {
  public:
    using Say = std::string (*)(const HoursRace & race);

    HoursRaceTimes(Say say, int64_t weight, char32_t mark) : say_(say), weight_(weight), mark_(mark) {}

    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

  private:
    Say say_;
    int64_t weight_;
    char32_t mark_;
};

// The text with each number grouped in thousands by points and no decimal ("1.000.000",
// "3.500.000.000.000") grouped by commas instead, for a grammar whose numbers are grouped so:
// at least two points, after no letter, digit or mark of a number and before no ASCII letter
// or digit nor a further point or comma before a digit; four groups of up to 255 each stay (an
// address, 192.168.100.200). Nothing when the text holds none.
std::optional<std::u32string> thousands_points_as_commas(std::u32string_view chars);

// The text with the commas dropped from each number grouped by them in thousands or in the
// Indian way ("1,000", "1,50,000") that a letter from `first` to `last` follows at once, a case
// ending glued to it ("1,000ಕ್ಕೂ" as "1000ಕ್ಕೂ"), for a grammar that reads such an ending after
// plain digits only. The number stands after no letter, digit or mark of a number. Nothing when
// the text holds none.
std::optional<std::u32string> grouping_commas_before_ending(std::u32string_view chars, char32_t first, char32_t last);

// The text with a unit's short form written with points after a number (a blank between them or
// none) and a case ending glued to its last point ("10 கி.மீ.யில்") as the unit's word with the
// ending: `units` are the short forms and their words' stems, `endings` the endings as written
// and as the stem takes them ("யில்" and "ில்": கிலோமீட்டரில்); what follows the ending stays.
// Digits are ASCII or of the script whose zero is `zero`. Nothing when the text holds none.
using TextPairs = std::initializer_list<std::pair<std::u32string_view, std::u32string_view>>;
std::optional<std::u32string> dotted_unit_endings(std::u32string_view chars, TextPairs units, TextPairs endings,
                                                  char32_t zero);

// A time taken at `pos` of one ASCII digit of hours, minutes and seconds ("2:08:35"), its
// seconds perhaps with one or two digits of a fraction after "." or "," ("1:02:03.4"):
// race_duration with no words, then no digit, nor a mark and a digit, nor (unless `glued_word`, for
// a particle as Korean glues one) a letter or an apostrophe; not after a digit and a blank (a
// date's clock time, "14.03.2024 9:05:30"). The end is the fraction's.
struct TimeTaken {
    RaceDuration race;
    std::u32string_view fraction;
    size_t end;
};
std::optional<TimeTaken> time_taken(std::u32string_view chars, size_t pos, bool glued_word = false);

// Whether one of `words` is the word after one blank at `end` (word_after): a height's "sobre"
// after "25°", which then measures degrees, no rank.
bool any_word_after(std::u32string_view chars, size_t end, std::initializer_list<std::u32string_view> words);

// The text with the leading zero of the minutes and the seconds dropped in a duration spaced
// with its units ("2 h 01 min 09 s" as "2 h 1 min 9 s"): two digits, the first a zero, after a
// digit, a blank if any, "h" or "min" and a blank, and before a blank and "min" or "s" with no
// letter or digit after. Nothing when it holds none.
std::optional<std::u32string> duration_zeros_dropped(std::u32string_view chars);

// A version ending in a build of five digits at `pos` ("10.0.19045", "6.1.76011"): one or two
// digits, the first no zero, then one to three, then five, joined by single full stops; no
// letter, digit, point or comma before it, and no letter or digit after it, nor a point or a
// comma before a digit. The start of each number after the first, and the end.
std::optional<DottedNumbers> build_version(std::u32string_view chars, size_t pos);

// The text with each race time of hours, minutes and seconds with a fraction of a second
// ("1:02:03.4", "2:08:35,25"), as hours_race_time finds it with either mark and hours other
// than 0 (a clock's "14:03:22.512" stays), written with its units ("1 h 2 min 3,4 s"), the
// fraction after `mark`. Nothing when it holds none.
std::optional<std::u32string> race_tenths_as_units(std::u32string_view chars, char32_t mark);

// A race's time whose seconds take a decimal ("29:58.3", "1:02:03.4"), which no clock shows, at
// `start`: one or two digits, a colon and two digits below 60, perhaps a colon and two more below
// 60, a point and one to three digits, ASCII or of the script whose zero is `words.zero`; no
// letter, digit, colon or point before, and no letter, digit or colon, nor a point and a digit, after.
// Minutes alone stay below 60; hours, of one digit and not after a number and a blank, read only
// where `words.hours` is given. Its words: the
// parts above zero with `words.hour` or `words.hours`, `words.minutes`, then the seconds,
// `words.point`, each digit of the decimal and `words.seconds` ("{} मिनट {} दशमलव {} सेकंड").
std::optional<FigureReading> race_time_with_decimal(std::u32string_view chars, size_t start, const FigureWords & words);

// The text with `times` for each "×" between blanks after a number and a word, a unit or a
// counted noun, and before a number or a currency sign and a number ("40 घंटे × ₹250", "3 kg ×
// 2"): the word of one to twelve letters (a virama among them) after a digit and a blank, the
// number after the sign perhaps after one of "₹", "$", "€", "£", "৳", "Rs." or "Rs" and perhaps
// a blank; the digits ASCII or of the script whose zero is `zero`. Nothing when it holds none.
std::optional<std::u32string> times_after_counted_word(std::u32string_view chars, std::u32string_view times,
                                                       char32_t zero);

// The text with the first percent sign dropped from each range of two percentages parted by a
// hyphen or an en dash and no blank ("5%-20%" as "5-20%", "2.5%–3.5%" as "2.5–3.5%"), as a range
// before one sign reads: a digit before the first sign, then after the dash digits, perhaps a
// point and more digits, and the second sign; the digits ASCII or of the script whose zero is
// `zero`. Nothing when it holds none.
std::optional<std::u32string> percent_range_one_sign(std::u32string_view chars, char32_t zero);

// The text with a blank for the hyphen between a decimal and a word of letters that are not
// ASCII ("6.5-इंच" as "6.5 इंच", "2.5-ਲੀਟਰ"): digits, a point and digits, ASCII or of the script
// whose zero is `zero`, after no letter, digit, point or hyphen. Nothing when it holds none.
std::optional<std::u32string> decimal_hyphen_word_apart(std::u32string_view chars, char32_t zero);

// The text with the minus of each amount written after its currency's sign put before the sign
// ("₹-2,500" as "-₹2,500", as a negative amount reads): one of "₹", "৳", "$", "€" or "£" after no
// letter, digit or minus, then "-" or "−" and a digit, ASCII or of the script whose zero is
// `zero`. Nothing when it holds none.
std::optional<std::u32string> minus_before_currency_sign(std::u32string_view chars, char32_t zero);

// hours_race_time with either decimal mark, a comma first ("1:02:03.4", "2:08:35,12").
std::optional<HoursRace> hours_race_time(std::u32string_view chars, size_t start);

// Removes a leading minus ("-" or "−") or "+" from `text` and gives `minus` or `plus`; empty
// when it has neither.
std::string_view strip_sign_word(std::string_view & text, std::string_view minus, std::string_view plus);

// A port and its protocol at `pos` ("443/TCP", "53/udp"): one to five ASCII digits not led by a
// zero, "/" and TCP or UDP in capitals or in small letters; no letter, digit, "/" or "." before
// it, no letter, digit or "/" after it. The port's digits, whether it is UDP, and the end.
struct PortProtocol {
    std::string port;
    bool udp;
    size_t end;
};
std::optional<PortProtocol> port_protocol_at(std::u32string_view chars, size_t pos);

// The end of a seat's number in a plane or a train at `start` ("27A", "14C"): one to three ASCII
// digits not led by 0 and a capital from A to K, no letter or digit before or after; `start`
// when none stands there.
size_t seat_end(std::u32string_view chars, size_t start);

// hours_race_time with either decimal mark, not after one of `clock_words`, where it tells the
// time of a clock ("kl. 2:30:15,5").
std::optional<HoursRace> hours_race(std::u32string_view chars, size_t start,
                                    std::initializer_list<std::u32string_view> clock_words);

// The text with the point of each rating written with a point over its scale ("9.8/10", a
// security score; "4.5/5") as a comma, for a grammar whose decimals take one: one or two ASCII
// digits after no letter, digit, point, comma or slash, a point and one digit, a slash and a scale
// of 5, 10, 20 or 100 no smaller than the rating, then no letter, digit or slash, nor a point or
// a comma and a digit. Nothing when it holds none.
std::optional<std::u32string> point_ratings_as_commas(std::u32string_view chars);

// The text with each vulnerability's identifier ("CVE-2024-12345") as "CVE" and the words
// `number` gives its year and its count, a blank between ("CVE two thousand twenty-four twelve
// thousand ..."): "CVE" after no letter or digit, a hyphen, four digits, a hyphen and four to
// seven digits, no letter, digit or colon (a case's ending) after them; one whose numbers have
// no words stays. Nothing when it holds none.
std::optional<std::u32string> vulnerability_ids_as(std::u32string_view chars,
                                                   std::optional<std::string> (*number)(std::string_view digits));

// The text with the slash between a port's number and its protocol (port_protocol_at) as a blank
// ("8080/TCP" as "8080 TCP"). Nothing when it holds none.
std::optional<std::u32string> port_protocols_apart(std::u32string_view chars);

// The text with each span of dates parted by a hyphen or an en dash ("01.01.–31.03.2024",
// "01.01.2024-31.03.2024") written with an en dash between blanks and the first date given
// the second's year where it has none ("01.01.2024 – 31.03.2024"), so that a grammar reads
// both as dates: a day and a month of one or two ASCII digits after no letter, digit, point,
// comma or dash after a digit, a point between and one after or a year of four digits,
// perhaps a blank before and after the dash, then a day, a month and a year parted by points,
// no letter or digit after, nor a point, a comma or a dash and a digit. Nothing when it holds
// none.
std::optional<std::u32string> date_spans_with_years(std::u32string_view chars);

// The text with an ellipsis ("…" or "...") glued between two numbers, or an en dash glued
// between a number and a signed one, set apart by blanks ("−3…+5°" as "−3 … +5°", "−3–+5°"
// as "−3 – +5°"), so that a grammar reads each number: an ASCII digit or a degree sign after
// one before it, a digit or a plus or minus sign and a digit after it. Nothing when it holds
// none.
std::optional<std::u32string> signed_ranges_spaced(std::u32string_view chars);

// The text with each minute of added time in a match ("45+2′", "90+4'", or with the plus
// already written as the word `sum` between blanks, "45 sum 2′") written as its two numbers
// and `plus` between blanks ("45 plus 2"), its minute's mark dropped: one to three ASCII digits
// after no letter, digit or point, the plus, one or two digits, a prime or an apostrophe, no
// letter or digit after. Nothing when it holds none.
std::optional<std::u32string> added_minutes_said(std::u32string_view chars, std::u32string_view sum,
                                                 std::u32string_view plus);

// The whole of `chars` as a race time of hours, minutes and seconds with a fraction after the
// decimal `mark`, its hours of one or two digits ("1:02:03,4", "12:03:04,5"): hours_race_time from
// the hours' last digit. Its hours without leading zeros and the rest as hours_race_time gives it.
std::optional<HoursRace> whole_hours_race(std::u32string_view chars, char32_t mark);

// The text with each number grouped in thousands by single blanks or no-break spaces that has
// more than `most` digits ("1 000 000 000 000 000 000", past the words of the grammar's numbers)
// as the words `digits` gives its digits, a comma between its groups ("jedna, nula nula nula,
// ..."): a first group of one to three ASCII digits after no letter, digit, point or comma nor a
// digit and a blank, then groups of three, before no letter or digit nor a point or comma and a
// digit. With a `comma` word, a decimal comma or point and ASCII digits after such a number with
// no letter or digit after them are read too: `comma`, then the fraction's digits one by one
// ("1 000 000 000 000 000 000,5"). Nothing when it holds none.
std::optional<std::u32string> long_grouped_numbers_as_digits(std::u32string_view chars, size_t most,
                                                             const std::array<std::string_view, 10> & digits,
                                                             std::string_view comma = {});

// The text with each range of dates written with numbers and a dash ("01.01.–31.03.2024",
// "1.1.2024 - 31.3.2024") written with `word` for the dash ("01.01. až 31.03.2024"), with `spaced`
// each date's parts apart and without leading zeros ("1. 1. až 31. 3. 2024"): a day of one or two
// ASCII digits from 1 to 31, a point, a month from 1 to 12 and a point, then a year of four digits
// or none, after no letter, digit or point; an en dash or a hyphen, alone or between blanks; a
// second date so; no letter or digit nor a point and a digit after it. Nothing when it holds none.
std::optional<std::u32string> numeric_date_ranges_as(std::u32string_view chars, std::u32string_view word, bool spaced);

// The text with each range of two numbers glued by an ellipsis ("−3…+5", "3...5") or by an en dash
// before a sign ("−3–+5") written with `word` between them ("−3 až +5"): each number digits,
// ASCII or of the script whose zero is `zero`, with a decimal comma or point and digits or none,
// after a minus ("-" or "−"), a plus or none, the first perhaps with a degree sign ("−3°…+5°");
// the first after no letter, digit, point or comma, the second before no letter or digit nor a
// point or a comma and a digit; none of a chain of them ("1…2…3" stays). Nothing when it holds
// none.
std::optional<std::u32string> ellipsis_ranges_as(std::u32string_view chars, std::u32string_view word,
                                                 char32_t zero = U'0');

// A whole number and "bps" at `pos` in a sentence of a rate's change ("25 bps की कटौती"): one to
// three digits, ASCII or from `zero` on, after no letter, digit, point or comma; a blank or none;
// "bps" before no letter or digit; and a word that starts with one of `stems` among the four
// words before the number or after "bps", within its sentence. Its value and its end.
struct BasisPoints {
    uint64_t number;
    size_t end;
};
std::optional<BasisPoints> basis_points_at(std::u32string_view chars, size_t pos, char32_t zero,
                                           std::initializer_list<std::u32string_view> stems);

// The text with each unit in Latin letters of `units` written after `word` and a blank, before no
// letter or digit ("प्रति kWh", "فی m²"), as the words `units` gives it ("प्रति किलोवाट घंटा"); the
// word after the start or a blank. Nothing when it holds none.
std::optional<std::u32string> units_after_word(std::u32string_view chars, const text::Table & units,
                                               std::u32string_view word);

// The text with each range of two dates in digits joined by a hyphen or an en dash, glued or
// between blanks ("01.01.–31.03.2024", "01.01.2024 – 31.03.2024"), joined by `to` between blanks,
// a first date without its year written as its day and the name `months` gives its month ("1
// जनवरी से 31.03.2024"). A date is a day of 1 to 31 and a month of 1 to 12, of one or two digits,
// ASCII or of the script whose zero is `zero`, parted by a point, then a point and a year of four
// digits, which the first may lack (and its point too); no letter, digit or point stands before
// the pair, and no letter or digit, nor a point and a digit, after it. Nothing when it holds none.
std::optional<std::u32string> dotted_date_ranges_as(std::u32string_view chars, std::u32string_view to,
                                                    const std::array<std::u32string_view, 12> & months, char32_t zero);

// The text with `times` for each "×" after a count of doses and before a word in a script or the
// end of a clause ("दिन में 2 × लें" as "दिन में 2 बार लें"): one or two digits, ASCII or of the
// script whose zero is `zero`, after no letter, digit or mark of a number, a blank or none, then
// "×", and after it a blank and a letter past U+02FF, or a full stop, a comma, a danda or the end.
// Nothing when it holds none.
std::optional<std::u32string> dose_times_as(std::u32string_view chars, std::u32string_view times, char32_t zero);

// The text with each minute of a match written with a minute's mark before one of `words` ("90'
// में", a goal's minute) as the number with `minute` written onto it ("90वें मिनट में"): one to
// three digits, ASCII or of the script whose zero is `zero`, after no letter, digit or mark of a
// number, "'" or "′", a blank and the word, no letter after it. Nothing when it holds none.
std::optional<std::u32string> match_minutes_as(std::u32string_view chars, std::u32string_view minute,
                                               std::initializer_list<std::u32string_view> words, char32_t zero);

// The text with each clock time whose seconds take a fraction after one of `clock_words` ("a
// las 9:15:30,5", "à 19:15:30,5") written with its units and `and_word` before the seconds
// ("9 h 15 min y 30,5 s"), the fraction after `mark`: one or two digits of hours below 24 and a
// colon, then minutes, seconds and fraction as fractional_race_time finds them with either
// decimal mark. Nothing when it holds none.
std::optional<std::u32string> clock_tenths_as_units(std::u32string_view chars, char32_t mark,
                                                    std::initializer_list<std::u32string_view> clock_words,
                                                    std::u32string_view and_word);

// Reads each bare run of `least` or more ASCII digits, ungrouped ("3017620422003"), as a code's:
// one `name` token of its digits one by one in `digits`, the language's words of 0 to 9; a run
// led by two zeros, which no number writes, from `zero_led_least` digits on ("0012345678"). No
// letter, digit, "+", "-", "/", point or comma before it; no letter or digit after it, nor a
// point or a comma and a digit.
class LongDigitRuns : public lattice::Classifier {
  public:
    LongDigitRuns(const std::array<std::string_view, 10> & digits, size_t least, size_t zero_led_least, int64_t weight)
        : digits_(digits), least_(least), zero_led_least_(zero_led_least), weight_(weight) {}

    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

  private:
    std::array<std::string_view, 10> digits_;
    size_t least_;
    size_t zero_led_least_;
    int64_t weight_;
};

// The text with each range of two dates of digits parted by points or slashes, the second with
// its year of four digits ("01.01.–31.03.2024", "01.01.2024-31.03.2024", "01/01 – 31/03/2024",
// "01.01. au 31.03.2024"), written as two whole dates joined by `to` ("01.01.2024 a
// 31.03.2024"): the first takes the second's year where it has none (a point closes it where
// points part it); between them a hyphen or an en dash, glued or between blanks, or a blank,
// one of `words` and a blank, which stays. Days up to 31, months up to 12; no letter, digit,
// point or slash before the range, no letter or digit, nor a point or slash and a digit, after
// it. Nothing when it holds none.
std::optional<std::u32string> date_ranges_joined(std::u32string_view chars, std::u32string_view to,
                                                 std::initializer_list<std::u32string_view> words);

// The text with a blank between the number and the small letter of a platform or a track after
// one of `words` ("Voie 3a" as "Voie 3 a"), which a grammar would otherwise take for an
// ordinal's ending: one to three ASCII digits and one letter from "a" to "h", then no letter or
// digit. Nothing when it holds none.
std::optional<std::u32string> platform_letters_apart(std::u32string_view chars,
                                                     std::initializer_list<std::u32string_view> words);

// Whether a word that starts with one of `stems`, in small letters or with a capital first, stands
// within 40 characters before `start` or after `end` with no ".", "!", "?", ";" or ", " between:
// a race's word, verb or distance by a time taken ("Maratonu 2:55:12'de bitirdi", "21,1 km'de
// 1:03:12").
bool race_stem_near(std::u32string_view chars, size_t start, size_t end,
                    std::initializer_list<std::u32string_view> stems);

// The text with the year of each range of two dates in digits written after the first date too,
// where only the second has it ("01.01.–31.03.2024" as "01.01.2024–31.03.2024", a billing
// period): a day up to 31 and a month up to 12 of one or two ASCII digits parted by a point, a
// point after them or none, a hyphen or an en dash, then such a day and month, a point and four
// digits; no letter, digit or point before the first, no letter or digit after the year, nor a
// point and a digit. Nothing when the text holds none.
std::optional<std::u32string> year_for_open_dates(std::u32string_view chars);

// The text with `word` between blanks for the mark between the two ends of each range of
// temperatures with a sign ("−3…+5°", "-3 ~ +5 °C" as "−3 bis +5°"): a number of ASCII digits,
// perhaps with a point or comma and more, after "-", "−", "+" or no sign, and after no digit, mark
// of a number or letter but of Chinese, Japanese or Korean words; then "…", "...", "~" or "～",
// blanks about it or none, or glued "–" or "-" before a sign; then such a number with a sign and,
// a blank between or none, "°" or "℃". Nothing when the text holds none.
std::optional<std::u32string> signed_degree_ranges_as(std::u32string_view chars, std::u32string_view word);

// The text with each floor over a building's floors before `floor_word` ("4/9층", "4/9階") said
// as the floor of all of them, `of` between ("9층 중 4층" for "층 중 ", "9階建ての4階"): one or two
// ASCII digits not led by 0, no ASCII letter, point or slash before them, a slash, one or two
// digits no fewer, then the word. Nothing when the text holds none.
std::optional<std::u32string> floor_of_floors(std::u32string_view chars, std::u32string_view floor_word,
                                              std::u32string_view of);

// The one or two ASCII digits after the comma ending a clock's seconds ("5" of "15,5", "25" of
// "03,25"), or nothing when none ends them.
std::string_view seconds_fraction(std::string_view seconds);

// The text with each dash between two dates in digits parted by points said as `to`
// ("01.01.–31.03.2024" as "01.01. bis 31.03.2024"): a day up to 31 and a month up to 12 of one or
// two digits each, then a point and, on the right side at least, perhaps a year of four digits
// (a first date without its year keeps its point); a "-", "–" or "—" between them, a blank on
// both sides of it or on neither; no letter, digit or point about the pair. Nothing when it
// holds none.
std::optional<std::u32string> dotted_date_dashes_as(std::u32string_view chars, std::u32string_view to);

// The text with each en or em dash between two dates written with hyphens said as `to`
// ("2024-01-01–2024-03-31" as "2024-01-01 till 2024-03-31", "01-01-2024 – 31-03-2024"): a year
// of four digits, a month up to 12 and a day up to 31 of two digits each, or a day and a month of
// one or two digits before the year; a blank on both sides of the dash or on neither; no letter,
// digit or hyphen about the pair. Nothing when it holds none.
std::optional<std::u32string> hyphen_date_dashes_as(std::u32string_view chars, std::u32string_view to);

// The text with each match minute marked with a prime ("67′" as "67" and `ordinal_minute`, "67.
// Minute"; added time "45+2′" as "45+2"): one to three ASCII digits up to 130, perhaps "+" and one
// or two digits, then "′"; no letter, digit, point, "+", "°" (with a blank or not) or prime before
// them (45°30′ and 12° 34′ are an angle's), no letter, digit or "″" after the mark (5′11″ is a
// height). Nothing when it holds none.
std::optional<std::u32string> match_minutes_as(std::u32string_view chars, std::u32string_view ordinal_minute);

// A number grouped by blanks or no-break spaces at `pos` too long for a cardinal: a first
// group of one to three ASCII digits not led by 0 after no letter, digit or group of digits,
// then groups of three after the same mark, more than eighteen digits in all, no digit after;
// a comma or a point and digits may follow. Its words, group by group (one led by 0 digit by
// digit in `digits`, another as `cardinal` reads it), then `point` and the fraction's digits one
// by one, and its end.
std::optional<DigitWords> long_grouped_number(
    std::u32string_view chars, size_t pos, const std::array<std::string_view, 10> & digits,
    const std::function<std::optional<std::string>(std::string_view)> & cardinal, std::string_view point);
// Whether `pos` starts a group of three after the first group of such a number, where no
// reading of a number should start; it looks at a bounded stretch of text either side.
bool inside_long_grouped_number(std::u32string_view chars, size_t pos);

// A count of takes at `pos` before a times sign ("×", "x" or a Cyrillic "х") between blanks and
// one of `words` ("2 × в день", "3 х на добу"): one or two ASCII digits not led by 0 after no
// letter or digit, and no letter after the word. The count and the end of the sign.
struct CountTimes {
    unsigned count;
    size_t end;
};
std::optional<CountTimes> count_times_before(std::u32string_view chars, size_t pos,
                                             std::initializer_list<std::u32string_view> words);

// A floor of a building's floors at `pos` ("этаж 4/9", "поверх 4/9"): one of `words` after no
// letter or digit, a blank, one or two ASCII digits, "/" and one or two more, neither led by 0,
// the floor no higher than the floors; no letter, digit or "/" after them. The word, the two
// numbers and their end.
struct FloorOfFloors {
    std::u32string_view word;
    unsigned floor;
    unsigned floors;
    size_t end;
};
std::optional<FloorOfFloors> floor_of_floors_at(std::u32string_view chars, size_t pos,
                                                std::initializer_list<std::u32string_view> words);

// The text without the point that closes a day and a month glued before a dash and a date with
// its year ("01.01.–31.03.2024" as "01.01–31.03.2024", which spaced_date_ranges then spaces): a
// day and a month of two digits each after no letter, digit or point. Nothing when it holds none.
std::optional<std::u32string> date_range_points_dropped(std::u32string_view chars);

// A month and a year in digits at `pos` ("03/2019", a car's first registration): a month of two
// digits from 01 to 12, "/" and a year from 1900 to 2099, no letter, digit, "/" or "." about
// them. The month, the year's digits and their end.
struct MonthYear {
    unsigned month;
    std::string year;
    size_t end;
};
std::optional<MonthYear> month_slash_year_at(std::u32string_view chars, size_t pos);

// The text with each "bps" or "bp" after a number and one of `changes` written as `words`
// ("naik 25 bps", "ลดลง 12.5 bps": basis points, no bits per second): the unit glued to the number
// or after a blank, no letter or digit after it; the number of ASCII digits, perhaps a point or a
// comma and more, after the change's word ended by one blank or none (capital first or not).
// Nothing when the text holds none.
std::optional<std::u32string> basis_points_after(std::u32string_view chars,
                                                 std::initializer_list<std::u32string_view> changes,
                                                 std::u32string_view words);

// The text with the mark "'", "′" or "’" dropped from each minute of a match: one of added time
// anywhere ("45+2′", "90 tambah 4'" with its plus spoken as `plus`: 45, 90, 105 or 120 after no
// letter, digit or mark of a number, "+" or `plus` between blanks and one or two digits), written
// after the first of `minutes` and a blank unless one of them stands before it already, or one of
// up to 130 right after one of `minutes` and one blank or none ("menit 90'", "นาทีที่ 90'") or
// after such a minute and ", " or a blank, a short word and a blank ("45+2′ dan 90'"); no
// letter, digit or further mark after the mark. The words match with a capital first too.
// Nothing when the text holds none.
std::optional<std::u32string> match_minute_marks(std::u32string_view chars, std::u32string_view plus,
                                                 std::initializer_list<std::u32string_view> minutes);

// The text with each range of dates over a dash ("-" or "–", a blank on each side or none) whose
// second date is full ("31.03.2024", "31/03/2024") written with `date` before a first of a day
// and a month alone ("01.01.", "01/01"), unless `date` (perhaps glued) stands before it already,
// and the dash as `to` where that is not empty (a first full date takes `to` only): a day of 1 to
// 31 and a month of 1 to 12 of one or two digits each, after no letter, digit or mark of a number,
// parted by the same one of `marks`, and a year of four digits with no letter or digit after it.
// Nothing when the text holds none.
std::optional<std::u32string> day_month_ranges_as(std::u32string_view chars, std::u32string_view marks,
                                                  std::u32string_view date, std::u32string_view to);

// The text with each number in three or four groups of four ASCII digits that
// four_digit_groups_end finds ("5123 4567 8901", a card's "4111 1111 1111 1111") written digit
// by digit as `digits` names them, a blank between; with `years_stay` groups that are all years from
// 1000 to 2099 ("2019 2020 2021") stay. Nothing when the text holds none.
std::optional<std::u32string> digit_groups_said(std::u32string_view chars,
                                                const std::array<std::u32string_view, 10> & digits,
                                                bool years_stay = false);

// How a grammar takes a kelvin's K after a number: the digits of the script whose zero is `zero`
// count with ASCII ones; with `screens` a lone 2, 4, 5, 6 or 8 ("4 K") is a screen's and stays;
// with `ideographs_touch` the words of scripts from U+3000 on may touch the number and the K.
struct KelvinReading {
    char32_t zero = U'0';
    bool screens = false;
    bool ideographs_touch = false;
};

// Whether the capital K at `unit` is a kelvin's after a number ("300 K", "4,2 K", "77 K."): one
// blank before it, a number of digits with points or commas between them, after no letter, digit,
// mark of a number, sign or currency sign (glued or with one blank: "€ 50 K", "kr 50 K"); in a text
// of another script no Latin word or point before that blank either ("Rs 5 K"); after the K no
// letter, digit or hyphen, no colon before a letter, and no currency sign, capital or number over
// a slash after one blank ("50 K Kč", a court's "3 K 123/24").
bool kelvin_at(std::u32string_view chars, size_t unit, const KelvinReading & reading = {});

// The text with each kelvin's K after a number (kelvin_at) written as `one` after "1" and as `many`
// after any other ("300 K" as "300 kelvin"), where a word that one of `stems` starts stands near
// (race_stem_near) if any are given. "4K" and "10K", glued, stay, and so does a salary's "50 K".
// Nothing when the text holds none.
std::optional<std::u32string> kelvins_written(std::u32string_view chars, std::u32string_view one,
                                              std::u32string_view many, const KelvinReading & reading = {},
                                              std::initializer_list<std::u32string_view> stems = {});

// The text with the minute's mark ("'" or "′") of each minute of a match said as an ordinal
// minute where a word of the match stands next to it: one to three ASCII digits up to 130, not
// led by 0, after no letter, digit or mark of a number nor a quote, then the mark and no letter
// or digit nor a blank and a digit (5' 11" is a height). Before a blank and a word that starts
// with one of `minute_stems` ("90' నిమిషంలో") the mark becomes `ordinal` ("90వ నిమిషంలో"); where
// a word that starts with one of `match_stems` is the word before the number or after the mark
// ("గోల్ 90'", "90' గోల్") it becomes `ordinal`, a blank and `minute` ("90వ నిమిషంలో"). Nothing when
// the text holds none.
std::optional<std::u32string> ordinal_match_minutes(std::u32string_view chars, std::u32string_view ordinal,
                                                    std::u32string_view minute,
                                                    std::initializer_list<std::u32string_view> minute_stems,
                                                    std::initializer_list<std::u32string_view> match_stems);

// The text with each "p.a." after a percent ("7.5% p.a.", "5 % p.a", in small letters or capitals:
// a rate per year) as `word` ("7.5% సంవత్సరానికి"): "%" after a digit and a blank or none, a blank
// or none, then "p.a" and a point or none, no letter or digit after; the point stays only at the
// end of the text. Nothing when the text holds none.
std::optional<std::u32string> per_annum_after_percent(std::u32string_view chars, std::u32string_view word);

// The text with each count per square kilometre ("382/km²", "1,234 /km2", a density) written as
// `per_km2`, a blank and the count ("చదరపు కిలోమీటరుకు 382"): ASCII digits, perhaps with commas
// or a point between them, after no letter, digit or mark of a number; a blank or none; "/km²" or
// "/km2"; no letter or digit after. Nothing when the text holds none.
std::optional<std::u32string> counts_per_square_km(std::u32string_view chars, std::u32string_view per_km2);

// The text with the word of a number said once where it stands twice before the number, or
// before "#" ("ಸಂಖ್ಯೆ #40512", "ಸಂಖ್ಯೆ ಸಂಖ್ಯೆ 40512" where "#" was written as its word, as "ಸಂಖ್ಯೆ
// 40512"): one of `words` and a blank (as word_before finds them), then "#" or one of `words`, then
// an ASCII digit or a blank and one; the second word or the sign goes with its blank. Nothing when
// the text holds none.
std::optional<std::u32string> number_word_said_once(std::u32string_view chars,
                                                    std::initializer_list<std::u32string_view> words);

// The text with each minute of added time in a match ("45+2′", "90+4'", or with the plus
// already written as the word `sum` between blanks, "45 धन 2′") written as its two numbers and
// `plus` between blanks, its minute's mark dropped, and `minute` after a blank where one of
// `words` follows the mark after a blank ("45 प्लस 2 मिनट में"): 45, 90, 105 or 120 in digits,
// ASCII or of the script whose zero is `zero`, after no letter, digit or mark of a number, then
// one or two digits, "′" or "'", and no letter, digit or further mark after it. Nothing when
// the text holds none.
std::optional<std::u32string> added_time_minutes_as(std::u32string_view chars, std::u32string_view sum,
                                                    std::u32string_view plus, std::u32string_view minute,
                                                    std::initializer_list<std::u32string_view> words, char32_t zero);

// The text with the blank dropped that stands before the point closing a day and a month
// ahead of a dash and a whole date ("1.1 . – 31.3.2024" as "1.1. – 31.3.2024", as a sentence's
// point is set apart before the grammar sees it): a day and a month of one or two digits each,
// ASCII or of the script whose zero is `zero`, parted by a point, after no letter, digit or
// point; then " .", a blank or none, "-" or "–", a blank or none, and a day, a month and a year
// of four digits parted by points. Nothing when the text holds none.
std::optional<std::u32string> day_month_point_rejoined(std::u32string_view chars, char32_t zero);

// The text with each unit in Latin letters after a vulgar fraction and a blank ("½ tsp", "1½
// kg") written as the words `units` gives it, as units_after_word writes one after its word; no
// letter or digit after the unit, and a lone "x" stays. Nothing when the text holds none.
std::optional<std::u32string> units_after_vulgar_fraction(std::u32string_view chars, const text::Table & units);

// The text with `plus` and a blank for the "+" before each bare number with decimals ("+2.3", a
// gain): the sign after the start, a blank or "(", then one to four digits, ASCII or of the
// script whose zero is `zero`, a point and one to three more, and no letter or digit after
// them, nor a point and a digit (a version's). Nothing when the text holds none.
std::optional<std::u32string> plus_before_decimal_as(std::u32string_view chars, std::u32string_view plus,
                                                     char32_t zero);

// The text with `words` for each "pp" of percentage points after a number that has a sign or
// decimals ("+2.3 pp", "−1 pp", "0.5 pp"): the number of digits, ASCII or of the script whose
// zero is `zero`, perhaps with a point and more, after "+", "-" or "−", or with a point, then a
// blank, "pp" and no letter or digit after it. A bare "45 pp" (pages) stays. Nothing when the
// text holds none.
std::optional<std::u32string> percentage_points_as(std::u32string_view chars, std::u32string_view words, char32_t zero);

// The text without the `sign` that a "#" after one of `words` (a number's word) and a blank has
// become, before a blank and a digit ("ऑर्डर नंबर #40213", "नंबर नंबर 40213" once the sign is
// said, as "नंबर 40213"): the word says it already. Nothing when the text holds none.
std::optional<std::u32string> number_sign_after_word_dropped(std::u32string_view chars, std::u32string_view sign,
                                                             std::initializer_list<std::u32string_view> words);

// The text with each day and month parted by a slash before one of `words` ("12/03 को", a
// delivery's day) written as the day and the name `months` gives its month ("12 मार्च को"): a day
// of 1 to 31 of one or two digits and a month of 1 to 12 of two ("3/4 को" may be a fraction's),
// ASCII or of the script whose zero is `zero`, after no letter, digit or mark of a number, then a
// blank and the word with no letter after it. Nothing when the text holds none.
std::optional<std::u32string> day_month_slash_before_word(std::u32string_view chars,
                                                          const std::array<std::u32string_view, 12> & months,
                                                          std::initializer_list<std::u32string_view> words,
                                                          char32_t zero);

// The text with blanks about the "x" between the sides of a box glued together ("25x15x8 cm" as
// "25 x 15 x 8 cm"): three numbers of one to four ASCII digits, perhaps with a point and one or
// two more, parted by "x" or "X", after no letter, digit or mark of a number, no letter or digit
// after them. Nothing when the text holds none.
std::optional<std::u32string> box_sides_apart(std::u32string_view chars);

// The text with each range of a day and a month to a full date over a dash between blanks
// ("1.1. – 31.3.2024", also "1.1 . – 31.3.2024" once the sentence's point was set apart)
// written glued as "1.1.–31.3.2024": a day up to 31 and a month up to 12 of one or two ASCII
// digits parted by a point, after no letter, digit or point; then ". " or " . ", "-", "–" or
// "—" and a blank; then such a day and month, a point and a year of four digits, no letter or
// digit after it, nor a point and a digit. Nothing when the text holds none.
std::optional<std::u32string> spaced_day_month_ranges_glued(std::u32string_view chars);

// The text with the first of each range of a day and a month to a full date, as
// spaced_day_month_ranges_glued takes it or glued ("1.1.–31.3.2024"), written with its month's
// name of `months` and the dash as `to` ("1 januari till 31.3.2024"), for a grammar that reads
// a day and a month in digits only with a year. Nothing when the text holds none.
std::optional<std::u32string> day_month_ranges_named(std::u32string_view chars,
                                                     const std::array<std::u32string_view, 12> & months,
                                                     std::u32string_view to);

// The text with each apostrophe ("'" or "’") after a match's minute written as the prime that
// match_minutes_as reads ("Tor in der 90'" as "Tor in der 90′"), or dropped where one of
// `minute_words` follows after a blank, perhaps after a point ("in der 90'. Minute" as "in der
// 90. Minute"): one to three ASCII digits of 1 to 130, after no letter, digit, point, comma or
// mark of a foot or a quote, with a word of `match_stems` near (race_stem_near); no letter,
// digit, apostrophe, double quote or "+" after the mark. Nothing when the text holds none.
std::optional<std::u32string> match_apostrophes_primed(std::u32string_view chars,
                                                       std::initializer_list<std::u32string_view> match_stems,
                                                       std::initializer_list<std::u32string_view> minute_words);

// The text with a comma after each gas's formula that ends in its count before a number
// ("CO₂ 125 g/km" or "CO2 125 g/km" as "CO₂, 125 g/km"), so that the count is not heard as
// part of the number ("to hundre og tjuefem"): CO2, NO2, SO2, CH4, NH3, O3 and the like, with
// ASCII or subscript digits, after no letter or digit, then a blank and an ASCII digit; and
// any other formula of ASCII letters and subscript digits led by a capital that ends in a
// subscript digit ("C₆H₁₂O₆ 180 g"). Nothing when the text holds none.
std::optional<std::u32string> formula_counts_parted(std::u32string_view chars);

// How a grammar says a minute of a match: the ending written onto its number ("-й"), the ending
// written onto the minutes added to it (empty where the ending follows both, "45 плюс 2-й") and
// the word for the minute ("минуте").
struct MinuteForm {
    std::u32string_view ending;
    std::u32string_view added_ending;
    std::u32string_view word;
};

// The text with each minute of a match written with a mark ("90′", "45+2'", "90' минуте") as the
// ordinal a grammar reads: after one of `prepositions` and a blank in the form `at` ("на 90-й
// минуте", "на 45+2-й минуте"), elsewhere in the form `alone` ("90-я минута", "45-я плюс 2-я
// минута", `plus` between blanks for the sign), the word left out where one of the two forms'
// words follows already. Added time is 45, 90, 105 or 120, "+" and one or two digits not led by
// 0; another minute, up to 130 and not led by 0, takes one of the words after it or a word that
// starts with one of `stems` near it (race_stem_near). No letter, digit, quote, mark of a number
// or degree sign (a blank between or not) before the minute; "′", "'" or "’" after it, then no
// letter, digit or further mark. A minute listed after one so written, after ", " or one of
// `joiners` between blanks, takes its form ("на 12-й минуте, 56-й минуте и 90 плюс 1-й
// минуте"). Nothing when the text holds none.
std::optional<std::u32string> match_minutes_as_ordinals(std::u32string_view chars,
                                                        std::initializer_list<std::u32string_view> prepositions,
                                                        std::initializer_list<std::u32string_view> stems,
                                                        std::u32string_view plus, const MinuteForm & at,
                                                        const MinuteForm & alone,
                                                        std::initializer_list<std::u32string_view> joiners);

// Whether `text` is three or more numbers of one or two ASCII digits joined by hyphens, none led
// by 0 ("12-3-4", a team's wins, draws and losses), which read as numbers rather than digit by
// digit.
bool dashed_small_numbers(std::string_view text);

// The text with `by` for each times sign already said as `times` (" умножить на ") between two
// numbers of three or four ASCII digits, a screen's size ("1920×1080" as "1920 на 1080"): no
// letter, digit, point, comma or `times` before the first, no letter or digit, `equals` or
// `times` after the second. Nothing when it holds none.
std::optional<std::u32string> screen_sizes_by(std::u32string_view chars, std::u32string_view times,
                                              std::u32string_view equals, std::u32string_view by);

// The text with `by` for each times sign already said as `times` (" умножить на ") between a
// count of modules and their size before one of `units` ("2×8 ГБ" as "2 по 8 ГБ", a kit of
// memory): one or two ASCII digits not led by 0 after no letter, digit or mark of a number, one to
// four digits, a blank and the unit, no letter or digit after it, nor `equals`. Nothing when it
// holds none.
std::optional<std::u32string> module_kits_by(std::u32string_view chars, std::u32string_view times,
                                             std::u32string_view equals,
                                             std::initializer_list<std::u32string_view> units, std::u32string_view by);

// A minute of a match written with a minute's mark at `pos` near one of `stems` as race_stem_near
// finds them ("gól v 90'", "a 90′-ben lőtt gól"): one to three ASCII digits up to 130, perhaps
// "+" and one or two digits of added time, after no letter, digit, point, comma or "+" (but for
// added time after a minute and " plus " or " plusz ", "45 plus 2′"), then "'"
// or "′" with no letter, digit, "'", "′", "″" or '"' after it (5'11" is a height), and no quote
// opened by "'" before it in its clause ("'Derby 90'"). The end of the
// digits, the end of the mark and whether added time is there.
struct MatchMinuteMark {
    size_t digits_end;
    size_t end;
    bool added;
};
std::optional<MatchMinuteMark> match_minute_mark_at(std::u32string_view chars, size_t pos,
                                                    std::initializer_list<std::u32string_view> stems);

// The text with each minute that match_minute_mark_at finds written with `minute` for its mark
// ("v 90'" as "v 90. minutě") where one of `before` and a blank stands before it, with
// `bare_minute` elsewhere ("Novák 23'" as "Novák 23. minuta"), and added time without its mark
// ("45+2′" as "45+2"). Nothing when the text holds none.
std::optional<std::u32string> match_minute_marks_near(std::u32string_view chars,
                                                      std::initializer_list<std::u32string_view> stems,
                                                      std::initializer_list<std::u32string_view> before,
                                                      std::u32string_view minute, std::u32string_view bare_minute);

// The text with `joiner` for each hyphen or en dash of three numbers so joined near one of `stems`
// as race_stem_near finds them ("bilance 12-3-4", a team's won, drawn and lost, as "12, 3, 4"):
// one or two ASCII digits each; no letter, digit or mark of a number before them, no letter,
// digit, hyphen, nor a point, comma or colon and a digit after them. A dose's "1-0-1" and a CAS
// number stay. Nothing when the text holds none.
std::optional<std::u32string> number_triples_apart(std::u32string_view chars,
                                                   std::initializer_list<std::u32string_view> stems,
                                                   std::u32string_view joiner);

// The text with each density after a number and a blank written as its words ("136 obyv./km²"
// as "136 obyvatel na kilometr čtvereční"): one of the written forms of `densities` after an
// ASCII digit and a blank, no letter or digit after it. Nothing when the text holds none.
using WrittenAndSaid = std::pair<std::u32string_view, std::u32string_view>;
std::optional<std::u32string> densities_spelled(std::u32string_view chars,
                                                std::initializer_list<WrittenAndSaid> densities);

// The text with each floor of a building's floors that floor_of_floors_at finds after one of
// `words` ("tingkat 4/9") written with `of` between the floor and the floors for the slash
// ("tingkat 4 daripada 9"). Nothing when the text holds none.
std::optional<std::u32string> floors_of_building_as(std::u32string_view chars,
                                                    std::initializer_list<std::u32string_view> words,
                                                    std::u32string_view of);

// The text with a blank before a clause's letter in brackets glued after a section's bracketed
// clause ("5(1)(a)" as "5(1) (a)"), so that the section and its clause read as they do alone: one
// to four ASCII digits after no letter or digit, one to three in brackets, then one ASCII letter
// but "i", "v" or "x" in brackets, no letter or digit after. A letter right after the section's
// number ("3(a)") stays. Nothing when the text holds none.
std::optional<std::u32string> letter_after_section_clause_apart(std::u32string_view chars);

// The text with a blank for each hyphen of a row of three or more whole numbers of one or two
// ASCII digits glued by hyphens ("12-3-4", games won, drawn and lost, as "12 3 4"), so that it
// reads as a list, no range: no letter, digit or mark of a number about the row; three that may
// be a day, a month and a year of two digits ("12-3-24") stay, as does a dose's schedule of 0s
// and 1s ("1-0-1"). Nothing when the text holds none.
std::optional<std::u32string> hyphened_number_rows_spaced(std::u32string_view chars);

// The text with each processor's model after its tier ("i7-13700K", "i5-1240P") written with its
// number digit by digit as `digits` names them, blanks between, and its letters apart ("i7 1 3 7
// 0 0 K" in those words), no range or count of thousands: "i" after no letter or digit, one of 3,
// 5, 7 or 9, a hyphen, four or five ASCII digits, up to two ASCII capitals, no letter, digit or
// hyphen and more after. Nothing when the text holds none.
std::optional<std::u32string> processor_models_said(std::u32string_view chars,
                                                    const std::array<std::u32string_view, 10> & digits);

// A match's minute written with its mark at `pos` ("90'", "45+2′", "90 + 3’"): one to three ASCII
// digits up to 130 after no letter, digit or mark of a number, perhaps a "+" (a blank before and
// after it or not) or `plus_word` between blanks (a plus already spoken, "45 artı 2′") and one or
// two digits of added time, then "'", "′" or "’" with no digit or further mark after it. Where the
// mark stands and whether time was added; letters after the mark are the caller's to judge.
struct MarkedMinute {
    size_t mark;
    bool added;
};
std::optional<MarkedMinute> marked_minute_at(std::u32string_view chars, size_t pos, std::u32string_view plus_word);
// The text with the mark of each minute that marked_minute_at finds written as what `mark_for`
// gives for it (nothing keeps the mark). Nothing when no mark was written anew.
std::optional<std::u32string> marked_minutes_as(
    std::u32string_view chars, std::u32string_view plus_word,
    const std::function<std::optional<std::u32string_view>(std::u32string_view, const MarkedMinute &)> & mark_for);

// The text with `mark` after each chemical formula whose last count stands before a blank and an
// ASCII digit ("CO₂ 125 g/km" as "CO₂, 125 g/km"), so that the count and the number are not heard
// as one: a formula as chemical_formula finds it, or with `ascii_counts` one whose counts are
// ASCII digits ("CO2 125", where subscripts were made digits), of two or more symbols with
// hydrogen or oxygen among them. Nothing when the text holds none.
std::optional<std::u32string> formula_number_apart(std::u32string_view chars, std::u32string_view mark,
                                                   bool ascii_counts);

// The end of an international telephone number at `pos` ("+82 2 123 4567", "+81-3-1234-5678"):
// "+" after no letter or digit below U+3000 ("请拨打+86"), a country's code of one to three ASCII
// digits not led by 0, then two or more groups of one to eight digits, each after one blank or
// hyphen, eight to fifteen digits in all and not every group after the code of three (a signed
// number grouped by blanks); no digit or letter below U+3000 after it (a Chinese, Japanese or
// Korean word may be glued on), nor a point or a comma and a digit. Or `pos`.
size_t international_number_end(std::u32string_view chars, size_t pos);
// The text with each such number written as `plus`, then its groups digit by digit in `digits`
// with `between` between the groups. Nothing when the text holds none.
std::optional<std::u32string> international_numbers_said(std::u32string_view chars, std::u32string_view plus,
                                                         const std::array<std::u32string_view, 10> & digits,
                                                         std::u32string_view between);

// The text with each "+" before a decimal number written as `plus` and a blank ("+2,3 μονάδες" as
// "συν 2,3 μονάδες", a rise in points): "+" after no letter, digit or mark of a number, ASCII digits,
// the decimal `mark` and more digits, then no digit, nor `mark` and a digit. Nothing when the text
// holds none.
std::optional<std::u32string> plus_before_decimals_as(std::u32string_view chars, char32_t mark,
                                                      std::u32string_view plus);

// The text with a unit's symbol after "per " or "pr. " that no number stands before ("Pris per
// kg", "per km²") written as the word `name` gives for one of it: km², m², m³, kWh, kg, km, cm,
// mm, dl, cl, ml, g, m or l, no letter or digit after it, the word after no letter or digit.
// Nothing when it holds none.
std::optional<std::u32string> units_after_per_named(std::u32string_view chars,
                                                    std::optional<std::string> (*name)(std::string_view symbol));

// The text with the capital A after a line's number written small ("buss 5 eller 12A" as "buss 5
// eller 12a"), so that it reads as a letter and not as amperes: one of `line_words` (its first
// letter in either case) after no letter or digit, a blank, then one to three ASCII digits with
// perhaps one capital glued after them and no letter or digit after that; more such numbers may
// follow, each after one of `joiners` (", ", " og "). The first number's A only when `first_too`
// (a grammar may read "buss 5A" itself). Nothing when it holds none.
std::optional<std::u32string> lettered_lines_a_lowered(std::u32string_view chars,
                                                       std::initializer_list<std::u32string_view> line_words,
                                                       std::initializer_list<std::u32string_view> joiners,
                                                       bool first_too);

// The words for a count written short in thousands or millions; those for one stand for "1k" and
// "1M" whole ("tusen", "en million").
struct ShortScaleWords {
    std::u32string_view thousand_one;
    std::u32string_view thousands;
    std::u32string_view million_one;
    std::u32string_view millions;
    std::u32string_view thousand_letters = U"kK";
    bool letter_apart = false;  // the letter may stand after a blank too ("1,2 B beğeni")
};
// The text with each count written short before what it counts ("1,2k liker", "3.4M views") as
// its number with `mark` for its decimal point, a blank and its scale's word ("1,2 tusen liker",
// "3,4 millioner views"): one to three ASCII digits not led by 0 (but "0.5k") after no letter, digit, point or
// comma, perhaps a point or a comma and one or two digits, one of the scales' thousand letters or
// "M", a blank and a word that one of `count_words` starts (its first letter in either case).
// Nothing when it holds none.
std::optional<std::u32string> short_counts_scaled(std::u32string_view chars, char32_t mark,
                                                  const ShortScaleWords & scales,
                                                  std::initializer_list<std::u32string_view> count_words);

// The text with the colon of odds written as `word` between blanks ("Oddset är 3:1" as "Oddset är
// 3 mot 1"): one to three ASCII digits each side after one of `words` (lower case) and a blank,
// perhaps with one of `links` and a blank between, no letter, digit or colon after, nor a point
// or a comma and a digit. Nothing when it holds none.
std::optional<std::u32string> odds_colons_as(std::u32string_view chars,
                                             std::initializer_list<std::u32string_view> words,
                                             std::initializer_list<std::u32string_view> links,
                                             std::u32string_view word);

// The text with the slash between two mains frequencies written as `word` between blanks ("50/60
// Hz" as "50 eller 60 Hz"): two or three ASCII digits each side, after no letter, digit, point,
// comma or slash, then perhaps a blank and `unit` with no letter or digit after. Nothing when it
// holds none.
std::optional<std::u32string> slashed_frequencies_as(std::u32string_view chars, std::u32string_view word,
                                                     std::u32string_view unit = U"Hz");

// The text with blanks about a slash glued between two prices ("12 €/6 €" and "€12/€6" as "12 € / 6
// €" and "€12 / €6"), so that each reads as an amount: "€", "$" or "£" with ASCII digits before
// the slash, the sign before or after them, and after it the sign and a digit, or digits, perhaps
// a blank, and the sign. A price per unit keeps its slash ("12 €/kg"). Nothing when it holds none.
std::optional<std::u32string> slashes_between_prices_spaced(std::u32string_view chars);

// Whether `text` is the two years of a season parted by a slash, in four digits and the next
// year's last two ("2023/24") or in four and four ("2023/2024").
bool is_slash_season_long_or_short(std::string_view text);

// Reads a masked card's number as masked_card_digits finds it ("****1234", "**** 1234") as one
// `name` token of its digits one by one in `digits`, `joint` between two of them.
class MaskedCardNumbers : public lattice::Classifier {
  public:
    MaskedCardNumbers(const std::array<std::string_view, 10> & digits, int64_t weight, std::string_view joint = " ")
        : digits_(digits), weight_(weight), joint_(joint) {}

    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

  private:
    std::array<std::string_view, 10> digits_;
    int64_t weight_;
    std::string_view joint_;
};

// The text with a unit's symbol after one of `words` and a blank that no number stands before
// ("na km²", "za kWh") written as the word `name` gives for it (nothing keeps the symbol): km²,
// m², m³, kWh, kg, km, cm, mm, ml or ha, the word after no letter or digit, no letter or digit
// after the symbol, nor a blank and a digit ("na km 12", a road's kilometre, stays). Nothing when
// it holds none.
std::optional<std::u32string> unit_symbols_after_words_named(
    std::u32string_view chars, std::initializer_list<std::u32string_view> words,
    std::optional<std::string> (*name)(std::string_view symbol));

// The accusative singular of a feminine noun of one word in -a, the -a made `ending`
// ("kilowatthodina" as "kilowatthodinu" with "u"); nothing for another noun.
std::optional<std::string> one_word_feminine_accusative(std::string_view noun, std::string_view ending);

// The text with the blank dropped between a pace's minutes and seconds and its "/km" ("5:32 /km"
// as "5:32/km"), so that it reads as a pace glued does: one or two ASCII digits after no digit,
// ":" or ".", a colon, two digits, one blank, "/km" with no letter or digit after. Nothing when
// it holds none.
std::optional<std::u32string> pace_blank_before_per_km_dropped(
    std::u32string_view chars);  // a mark after it stays glued
// With `mark_apart`, a mark glued after "/km" is set apart from it ("5:32 /km," as "5:32/km ,").
std::optional<std::u32string> pace_blank_before_per_km_dropped(std::u32string_view chars, bool mark_apart);

// The text with an engine's horsepower written "k" in brackets after its count ("110 kW (150 k)")
// written as its word: `one` for the count and the word after 1 ("jeden kůň"), `few` after 2 to
// 4 and `many` after other counts ("(150 koní)"): "(", one to four ASCII digits, a blank, "k)".
// A "k" of thousands elsewhere stays. Nothing when the text holds none.
std::optional<std::u32string> horsepower_in_brackets_named(std::u32string_view chars, std::u32string_view one,
                                                           std::u32string_view few, std::u32string_view many);

// The text with a count of likes, views or followers written short after one of `words` (a blank, a
// colon or none between) in its full digits ("좋아요 1.2k" as "좋아요 1200", "播放量3.4M" as
// "播放量3400000"): one to three ASCII digits not led by 0, a point and fewer digits than the
// scale's zeros if any, then "k" or "K" (thousands) or "M" (millions), and no ASCII letter or digit
// after. Nothing when it holds none.
std::optional<std::u32string> short_counts_in_full(std::u32string_view chars,
                                                   std::initializer_list<std::u32string_view> words);

// A memory module's type and speed, "DDR5-5600", "LPDDR5X-8533", "GDDR6-14000": capitals ending
// in DDR, one digit of its generation, at most one capital after it, a hyphen and a speed of
// three to five digits not led by 0; the whole text.
struct MemoryModuleCode {
    std::string_view type;        // "LPDDR"
    std::string_view generation;  // "5"
    std::string_view suffix;      // "X" or empty
    std::string_view speed;       // "8533"
};
std::optional<MemoryModuleCode> memory_module_code(std::string_view text);

// The text with each time on the twelve-hour clock written as on the 24-hour one ("8pm" as
// "20:00", "8:30 am" as "8:30", "12am" as "0:00"): an hour of 1 to 12 in ASCII digits after no
// letter, digit or mark of a number, perhaps a colon and two digits of minutes, perhaps a blank,
// then "am", "pm", "AM" or "PM" and no letter, digit, "-", "/" or "_". Nothing when the text holds none.
std::optional<std::u32string> twelve_hour_times_as_clock(std::u32string_view chars);

// timed_race with a fraction after a comma or, as a training log writes it, a point ("1:45,3",
// "1:45.3").
std::optional<TimedRace> timed_race_with_fraction_after_either_mark(std::u32string_view chars, size_t start);

// Whether `text` is a long code of capitals and ASCII digits glued together ("1Z999AA10123456784",
// "SN8F3K29X7"): eight characters or more, nothing else, in three runs or more of one kind; its
// digit runs are read digit by digit, never as quantities.
bool long_capital_digit_code(std::string_view text);

// The text with "24/7" for each "24x7" ("24x7 helpline", round the clock), which the grammars
// read as the hours of a day and the days of a week: no letter, digit, point or "x" before it,
// none after it; nothing when it holds none.
std::optional<std::u32string> round_the_clock_as_slash(std::u32string_view chars);

// The text with the digits after one of a few Latin labels of a bank's or a shop's message, or
// one of `labels`, and a blank set apart so that they read one by one ("OTP 482913" as "OTP 4 8
// 2 9 1 3", "A/c no. 123456789012", "Ref: 7788123"): the label after no letter or digit, four to
// eighteen ASCII digits, no letter or digit after them, nor a point or a comma and a digit;
// nothing when it holds none.
std::optional<std::u32string> code_digits_after_labels_apart(std::u32string_view chars,
                                                             std::initializer_list<std::u32string_view> labels);

// The text with "/km" for a pace's unit written in a language's own words after its minutes and
// seconds ("5:32 నిమి/కి.మీ." as "5:32 /km."), as the pace reads: one or two ASCII digits, a colon
// and two digits of seconds after no letter, digit or colon, perhaps a blank, one of `minutes`, a
// slash and one of `kilometres`, no letter after it; a point after the unit stays. Nothing when it
// holds none.
std::optional<std::u32string> native_pace_per_km(std::u32string_view chars,
                                                 std::initializer_list<std::u32string_view> minutes,
                                                 std::initializer_list<std::u32string_view> kilometres);

// The text with each amount of euros written with a decimal comma, perhaps grouped by points
// ("EUR 1.234,56", "45,00 €"), written with a decimal point and grouping commas ("EUR 1,234.56"),
// as the grammars read money, no decimals for ",00" ("45,00 €" as "45 €"): ASCII digits, or one to
// three and groups of a point and three digits, a comma and two digits, right after "€", "€ " or
// "EUR " (a minus may stand between) or right before "€", " €" or " EUR"; no letter, digit, point
// or comma about it. Nothing when it holds none.
std::optional<std::u32string> euro_decimal_commas_as_points(std::u32string_view chars);

// The text with each floor over a building's floors before a word for a floor ("4/9 मंज़िल पर",
// "4/9 मजल्यावर") said as `said` gives it from the floor, the floors and the text from the word
// on (it looks at a few characters of it): the pair that floor_pair_at finds after no letter,
// digit, point or slash, then a blank or none and one of `words`; `said` stands for the pair and
// its blank, or gives nothing to keep them. Nothing when the text holds none.
std::optional<std::u32string> floors_of_building_before_word(
    std::u32string_view chars, std::initializer_list<std::u32string_view> words,
    const std::function<std::optional<std::u32string>(unsigned floor, unsigned floors, std::u32string_view word_on)> &
        said);

// The text with the hyphen between a memory's type and its speed ("DDR5-5600", "LPDDR4X-4266",
// "GDDR6-14000") written as `apart`, so the speed reads as a number: "DDR" alone or after "LP" or
// "G", after no letter or digit, a digit, perhaps "X", then "-" and three to five ASCII digits
// not led by 0 that no letter but of "MHz" or "MT/", digit or point and digit follows. Nothing
// when the text holds none.
std::optional<std::u32string> memory_speed_hyphens_as(std::u32string_view chars, std::u32string_view apart);

// The text with a minute's word after a clock time written as the hour's word `clock_word`
// ("10:30 મિનિટે" as "10:30 વાગ્યે", which reads the time once, not its minutes twice): an hour of
// one or two digits up to 23, a colon and two digits below 60, ASCII or of the script whose zero
// is `zero`, after no letter, digit, colon or point, then a blank and one of `words` that no letter
// follows; where `day_parts` holds words, one of them and a blank stand before the time
// ("पहाटे 03:17 मिनिटांनी"). Nothing when the text holds none.
std::optional<std::u32string> clock_minute_words_as(std::u32string_view chars,
                                                    std::initializer_list<std::u32string_view> words,
                                                    std::initializer_list<std::u32string_view> day_parts,
                                                    std::u32string_view clock_word, char32_t zero);

// The text with the capital glued to a bus's or a route's number after one of `words` written
// as `letter` names it, a blank before it ("बस संख्या 5 और 12A" as "बस संख्या 5 और 12 ए", no
// amperes): after the word, which no letter or digit stands before, and a blank, up to eight
// numbers of one to three ASCII digits, each perhaps with one capital A to Z that no letter or
// digit follows, parted by ", " or by a blank, one of `joiners` and a blank. Nothing when the text
// holds none.
std::optional<std::u32string> route_letters_named(std::u32string_view chars,
                                                  std::initializer_list<std::u32string_view> words,
                                                  std::initializer_list<std::u32string_view> joiners,
                                                  std::optional<std::string> (*letter)(std::string_view));

// Readers of a web shop's order, a spec sheet's rate and a tracker's splits in the Romance
// grammars.
//
// The text with each "#" before four ASCII digits or more written as `number_word` and a blank
// ("Pedido #123456" as "Pedido n.º 123456"), so the number reads as after the grammar's own
// number sign: "#" after no letter or digit, no letter or digit after the digits, and no six
// digits after one of `colours` in the clause (a colour's "#336699").
std::optional<std::u32string> order_number_signs_as(std::u32string_view chars, std::u32string_view number_word,
                                                    std::initializer_list<std::u32string_view> colours);

// The text with each "@" between a number, perhaps with its unit's letters, and a rate ("1920 ×
// 1080 @ 144 Hz", "3200 MHz @ 1,35 V" stays) written as `word`: a blank on each side of the "@"
// or on neither, then a number (a point or a comma inside) and perhaps a blank before Hz, kHz,
// MHz, GHz, fps or FPS whole. Nothing when it holds none.
std::optional<std::u32string> rate_at_signs_as(std::u32string_view chars, std::u32string_view word);

// The text with the point of a split's fraction of a second written as `mark` ("1:45.3" as
// "1:45,3", a minute, seconds and tenths): one or two digits of minutes after no letter, digit
// or mark of a number, a colon, two digits of seconds below 60, the point and one or two digits,
// no letter or digit after them, nor a point, a colon or a comma before a digit. Nothing when it
// holds none.
std::optional<std::u32string> split_points_as(std::u32string_view chars, char32_t mark);

// The text with each currency's code before its amount written after it ("EUR 1 234,56" as
// "1 234,56 EUR", "USD 99.90" as "99,90 USD" with `mark`), where a grammar reads the code after
// an amount: one of `codes` whole, a blank, then ASCII digits, groups of three after a blank or a
// point, perhaps a comma or a point and one or two digits (the point then written as `mark`),
// then a blank, a mark that ends a clause or the text's end. Nothing when it holds none.
std::optional<std::u32string> currency_codes_after_amounts(std::u32string_view chars,
                                                           std::initializer_list<std::u32string_view> codes,
                                                           char32_t mark);

// The text with each roll of dice written as a count, `letter` and the die's faces between blanks
// ("2d6" as "2 de 6", "1d20+3"): one or two ASCII digits after no letter, digit or mark of a
// number, a small "d", then 4, 6, 8, 10, 12, 20 or 100 and no letter, digit, point or comma
// after them. Nothing when it holds none.
std::optional<std::u32string> dice_rolls_as(std::u32string_view chars, std::u32string_view letter);

// The text with each count in thousands written short with a decimal before a word, as in
// social media ("1,2k me gusta" as "1200 me gusta"), written whole: one to three ASCII digits
// without a leading zero after no letter, digit or mark of a number, a comma or a point, one
// digit, "k" or "K", then a blank and a letter (no "Ω" nor "ohm": a resistor's "4,7k Ω" stays).
// Nothing when it holds none.
std::optional<std::u32string> decimal_thousands_whole(std::u32string_view chars);

// The text with each masked card number that masked_card_digits finds ("****1234", "•••• 1234")
// written as its digits apart ("1 2 3 4"), the mask unsaid. Nothing when it holds none.
std::optional<std::u32string> masked_card_digits_apart(std::u32string_view chars);

// The text with a bank account's number after one of `words` written digit by digit ("cuenta
// 0049 1500 0512 3456" as "cuenta 0 0 4 9 1 5 ..."), no amount: the word in small letters or with
// a capital first, perhaps a colon, and one blank before groups of ASCII digits, each after one
// blank or hyphen, eight digits or more in all, no letter or digit after them, nor a point or a
// comma before a digit. Nothing when it holds none.
std::optional<std::u32string> account_digits_apart(std::u32string_view chars,
                                                   std::initializer_list<std::u32string_view> words);

// The text with the point of each clock time written with a point that follows a clock time
// written with a colon and one of `joiners` written as a colon ("19:30 και 20.15" as "19:30 και
// 20:15"), so that a list of showtimes reads as clock times and not as a decimal: hours up to 23
// of one or two ASCII digits after no ASCII letter or digit nor mark of a number, two digits of
// minutes up to 59, then no ASCII letter or digit, nor a point, a comma or a colon and a digit,
// nor a Latin letter, a currency's, a degree's or a per cent sign after one blank if any. Each
// time rewritten leads the next ("19:30, 20.15, 22.45"). Nothing when it holds none.
std::optional<std::u32string> dotted_clocks_after_colon_clock(std::u32string_view chars,
                                                              std::initializer_list<std::u32string_view> joiners);

// The end of a metric screw's or thread's span at `pos` for metric_screw_words ("M8×40", "M8x1,25"
// with the decimal `mark`): "M" after no letter or digit, one or two ASCII digits, "x", "X" or "×",
// one to three digits, perhaps `mark` and one or two more, no letter or digit after; `pos` when
// none stands there.
size_t metric_screw_end(std::u32string_view chars, size_t pos, char32_t mark);

// The text with each DOI after "DOI" or "doi", a colon and a blank or either ("DOI 10.1000/182",
// "doi:10.1038/nphys1170") written out: "10.", four to nine ASCII digits, "/" and a suffix of ASCII
// letters, digits and points (a point that ends the sentence left), each digit by its word in
// `digits`, each point as `point`, the slash as `slash` and each run of letters as written, all
// parted by blanks, so that no part reads as a number or a fraction. Nothing when it holds none.
// The digits as they are written, for readers that take digits' words ("1 0 dot 1 0 0 0").
inline constexpr std::array<std::u32string_view, 10> ASCII_DIGIT_NAMES = {U"0", U"1", U"2", U"3", U"4",
                                                                         U"5", U"6", U"7", U"8", U"9"};
std::optional<std::u32string> doi_words(std::u32string_view chars, const std::array<std::u32string_view, 10> & digits,
                                        std::u32string_view point, std::u32string_view slash);

// The text with a serial number after "SN", "S/N" or one of `words` written digit by digit, its
// hyphens as a pause ("SN 4587-22" as "SN 4 5 8 7, 2 2"): the word in small letters or with a
// capital first, perhaps a colon, and one blank before groups of ASCII digits joined by single
// hyphens, four digits or more in all, no letter or digit after them, nor a point, a comma or a
// slash before a digit. Nothing when it holds none.
std::optional<std::u32string> serial_number_digits_apart(std::u32string_view chars,
                                                         std::initializer_list<std::u32string_view> words);

// The text with each lap time as fractional_race_time finds it, with a point and one to three
// digits of a fraction or a comma and three ("1:32.456", "1:32,456", "0:58.3"), written as its
// minutes with "min", its seconds with a decimal comma and the word `seconds` a decimal takes
// ("1 min 32,456 sekundy", "58,3 sekundy"), which the grammars read with their measures; a blank
// and "min" after the time are dropped. Nothing when it holds none.
std::optional<std::u32string> lap_times_as_minutes_and_seconds(std::u32string_view chars, std::u32string_view seconds);

// The text with each DOI that doi_words finds written as doi_words writes it but with its runs of
// digits whole ("DOI 10.1000/182" as "DOI 10 `point` 1000 `slash` 182").
std::optional<std::u32string> doi_marks_said(std::u32string_view chars, std::u32string_view point,
                                             std::u32string_view slash);

// Reads a lap time with thousandths of a second ("1:32.456"), fractional_race_time with a point
// and three digits of the fraction (RaceTimes reads one or two), as one `name` token of the words
// `say` gives it.
class ThousandthsLapTimes : public lattice::Classifier {
  public:
    using Say = std::string (*)(const TimedRace & race);

    ThousandthsLapTimes(Say say, int64_t weight) : say_(say), weight_(weight) {}

    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

  private:
    static std::optional<TimedRace> lap_at(std::u32string_view chars, size_t pos);

    Say say_;
    int64_t weight_;
};

// The text with a blank on each side of every slash glued between an ASCII digit and an ASCII
// capital that a digit or no letter follows ("W32/L34" as "W32 / L34", "12/A" as "12 / A"), so that
// each side reads. Nothing when it holds none.
std::optional<std::u32string> slashes_between_codes_spaced(std::u32string_view chars);

// A reference number whose part after the slash keeps its leading zero ("2024/0153"), which
// slash_pair leaves: four to six ASCII digits not led by a zero, a slash, then three to six
// digits led by one. Its parts, no season.
std::optional<SlashPair> zero_led_slash_pair(std::string_view text);

// The text with each point inside a section's number after "§" or "§§" and a blank written as
// `word` between blanks ("§ 4.2" as "§ 4 punkt 2"), so that it reads as no decimal nor date: one
// to three ASCII digits, then one or more times a point and one to three digits, no letter,
// digit, nor a point and a digit after the last. The sentence's point after it stays, once and
// apart when doubled ("§ 4.2.." as "§ 4 punkt 2 ."). Nothing when it holds none.
std::optional<std::u32string> section_points_as(std::u32string_view chars, std::u32string_view word);

// The text with the slash of a mark out of a top written as `join` between blanks, after one of
// `words` (lower case; the text's may have a capital first), perhaps a colon, and one blank ("nota
// 87/100" as "nota 87 de 100", "Note: 9/10"): one to three ASCII digits, perhaps a
// decimal comma or point and one or two digits, a slash, then a top of 5 to 100 not below the
// mark, no letter, digit or slash after it nor a point or comma before a digit. Nothing when
// it holds none.
std::optional<std::u32string> marks_out_of_as(std::u32string_view chars,
                                              std::initializer_list<std::u32string_view> words,
                                              std::u32string_view join);

// Whether the number at `pos` and a capital glued after it can name a bus's line: one to three
// ASCII digits, the capital no V or W (a bus's "24V" stays volts), no letter or digit after it.
bool bus_line_capital(std::u32string_view chars, size_t pos);
// Whether they do so after one of `buses` and one blank ("autobús 12A").
template <typename Words>
bool bus_line_letter(std::u32string_view chars, size_t pos, const Words & buses) {
    return bus_line_capital(chars, pos) && any_word_before(chars, pos, buses);
}

// The text with the point of each clock time written with one ("20.15") as a colon where it
// follows another clock time in a list, after a comma and a blank (perhaps one before the comma
// too) or one of `joins` between blanks ("19:30 et 20.15", "19h30, 20.15 et 22.45"): hours up to 23 of one or two ASCII
// digits, two of minutes up to 59, no letter or digit around it, nor a point or comma before a digit or a currency's
// sign after it; the clock before with a colon, an "h" or a point so read. Nothing when it holds none.
std::optional<std::u32string> listed_clock_points_as_colons(std::u32string_view chars,
                                                            std::initializer_list<std::u32string_view> joins);

// The text with the point of each angle in decimal degrees before its side, as
// decimal_sided_angle_at finds it ("47.4211° N"), written as the decimal `mark` ("47,4211° N").
// Nothing when it holds none.
std::optional<std::u32string> sided_angle_points_as(std::u32string_view chars, char32_t mark);

// The text with each tyre's load index and speed letter after its rim (tyre_load_index_end)
// parted by a blank, the index as the words `number` gives it and the letter as `letter` names it
// (either left as written where none is given): "R16 91V" as "R16 ninety-one V" or "R16 91 वी", so
// that the letter reads as no volt or watt. One whose index or letter has no words stays. Nothing
// when it holds none.
std::optional<std::u32string> tyre_load_indexes_parted(
    std::u32string_view chars, std::optional<std::string> (*number)(std::string_view digits),
    std::optional<std::string> (*letter)(std::string_view) = nullptr);

// The text with each lap time of minutes, seconds and thousandths ("1:32.456", "0:59,872") written
// as its minutes above zero before `minute`, then the seconds, `point`, the thousandths (one by one
// between blanks with `thousandths_apart`) and `second` ("1 menit 32,456 detik", "1 minit 32
// perpuluhan 4 5 6 saat"); a leading zero of the minutes or the seconds goes: one or two ASCII
// digits after no letter, digit, colon, point or comma, a colon, two digits below 60, a point or a
// comma and three digits, not "000" nor, where `point_groups_thousands`, a round hundred after "1:"
// and a point (a scale's "1:25.000", "1:12.500"), then no digit, nor a colon, point or comma before a
// digit. A non-empty `unit_after` written after the time, perhaps after a blank ("1:23.456 นาที"),
// goes, as the time says its own units. Nothing when it holds none.
std::optional<std::u32string> lap_times_as(std::u32string_view chars, std::u32string_view point, bool thousandths_apart,
                                           std::u32string_view minute, std::u32string_view second,
                                           bool point_groups_thousands = false, std::u32string_view unit_after = {});

// The text with each vehicle identification number after "VIN", perhaps a colon, and one blank
// written one character by one, each digit by `digits` and each letter as its capital, all apart
// ("VIN WVWZZZ1JZ3W386752" as "VIN W V W Z Z Z one J Z three ..."), so no unit or number is read
// in it: seventeen ASCII capitals but I, O and Q, and digits, no letter or digit after them.
// Nothing when it holds none.
std::optional<std::u32string> vehicle_ids_apart(std::u32string_view chars,
                                                const std::array<std::u32string_view, 10> & digits);

// The text with `word` for each "x" or "×" between blanks after inches and before a number
// ("2\" x 4\"" as "2\" kali 4\""): an inch mark, '"' or "″", right after an ASCII digit, a blank,
// the x, a blank and a digit. Nothing when it holds none.
std::optional<std::u32string> times_between_inches(std::u32string_view chars, std::u32string_view word);

// The text with the capital A to E glued to a bus's number after the bare word `bus` written as
// `letter` names it, a blank before it ("बस 12A से" as "बस 12 ए से", no amperes): after `bus`,
// which no letter or digit stands before, and a blank, one to three ASCII digits and the capital,
// no letter or digit after it, and then no word that starts with one of `current_words`, perhaps
// after one of `links` and a blank ("बस 10A का फ्यूज़", just ten amperes, stays). Nothing when the
// text holds none.
std::optional<std::u32string> bare_bus_letters_named(std::u32string_view chars, std::u32string_view bus,
                                                     std::initializer_list<std::u32string_view> links,
                                                     std::initializer_list<std::u32string_view> current_words,
                                                     std::optional<std::string> (*letter)(std::string_view));

// The text with the inch mark after a fraction written as `inch` after a blank ("1/2\" पाइप" as
// "1/2 इंच पाइप", आधा इंच), or in its place where not `apart` (a grammar that reads "″" as inches
// gives that): ASCII digits, a slash and digits, or digits and a vulgar fraction ("1½\""),
// after no letter, digit, slash or point, then '"' or "″" that closes no open quotation
// (quote_open) and that no letter or digit follows. Nothing when the text holds none.
std::optional<std::u32string> fraction_inch_marks_as(std::u32string_view chars, std::u32string_view inch,
                                                     bool apart = true);

// The text with each of `signs` before a number written as `word` and a blank (a diameter's "Ø
// 6 mm", "Ø6 mm" as "व्यास 6 mm"; a section's "§ 4.2" as "કલમ 4.2"): the sign after no letter,
// digit or sign, then perhaps one blank and an ASCII digit. Nothing when the text holds none.
std::optional<std::u32string> signs_before_numbers_as(std::u32string_view chars, std::u32string_view signs,
                                                      std::u32string_view word);

// The text with the slashes of a list of clothing sizes written as `apart` ("S/M/L/XL" as "S, M,
// L, XL"): sizes of XS, S, M, L, XL, XXL, XXXL or a digit and XL, three or more, or two of which
// one holds an X ("L/XL"; "M/S" of a firm stays), parted by "/", no letter, digit or slash before
// or after them. Nothing when the text holds none.
std::optional<std::u32string> clothing_size_slashes_as(std::u32string_view chars, std::u32string_view apart);

// The text with the slash of a pair of trousers' waist and length written as a blank ("W32/L34" as
// "W32 L34"): "W" and two ASCII digits after no letter, digit or slash, "/", "L" and two digits
// that no letter, digit or slash follows. Nothing when the text holds none.
std::optional<std::u32string> waist_length_slashes_apart(std::u32string_view chars);

// The text with a part's number after one of `words` and a blank spelled out, its digits and the
// names `letter` gives its capitals apart, its groups parted by `apart` ("पार्ट नं. 06L 115 562" as
// "पार्ट नं. 0 6 एल, 1 1 5, 5 6 2", no litres or lakhs): up to four groups of up to ten ASCII digits
// and capitals, parted by one blank (perhaps a no-break one) or a comma before a digit, four
// characters or more in all with a digit among them, no
// letter or digit after the last. Nothing when the text holds none.
std::optional<std::u32string> part_numbers_spelled(std::u32string_view chars,
                                                   std::initializer_list<std::u32string_view> words,
                                                   std::optional<std::string> (*letter)(std::string_view),
                                                   std::u32string_view apart);

// Whether one of `words` stands right before `pos` with one blank, or with a colon and one blank
// ("оценка 9/10", "Оценка: 9/10").
template <typename Words>
bool label_word_before(std::u32string_view chars, size_t pos, const Words & words) {
    return any_word_before(chars, pos, words) ||
           std::any_of(std::begin(words), std::end(words),
                       [&](std::u32string_view word) { return word_colon_before(chars, pos, word); });
}

// The text with `by` for each `times` already said between two whole numbers of one to four
// ASCII digits beside a word that starts with one of `stems` (ratio_word_near), a fastener's or a
// timber's size without a unit ("Саморезы 4 умножить на 50" as "Саморезы 4 на 50"): no letter,
// digit, point or comma before the first number, no letter or digit after the second. Nothing
// when it holds none.
std::optional<std::u32string> sizes_beside_stems_by(std::u32string_view chars, std::u32string_view times,
                                                    std::u32string_view by,
                                                    std::initializer_list<std::u32string_view> stems);

// timed_race_with_fraction_after_either_mark, or a lap's time in thousandths as fractional_race_time
// finds it after a comma or a point ("1:32.456", "1:31,908").
std::optional<TimedRace> lap_time_either_mark(std::u32string_view chars, size_t start);

// The text with a blank put before the rim of each tyre size written glued ("225/45ZR17",
// "205/55R16" as "225/45 ZR17"): a width of three ASCII digits after no letter or digit, "/", a
// ratio of two digits, then "R" or "ZR" and a rim of two digits, no letter or digit after it.
// Nothing when it holds none.
std::optional<std::u32string> tyre_rims_spaced(std::u32string_view chars);

// A chemical formula's coefficient glued to it, "2H₂O", "6CO₂": a blank after the number, so
// that the formula reads as it does alone. Nothing when there is none.
std::optional<std::u32string> formula_coefficients_apart(std::u32string_view chars);

// The text with the mark of each runtime in minutes ("135'", "95′", a film's length) written as a
// blank and `minutes` ("135 мин") where a word that starts with one of `stems` stands near it
// (race_stem_near), or dropped where a blank and one of `units` follow it already ("135' мин"):
// one to three ASCII digits not led by 0 after no letter, digit or mark of a number, then "'", "′"
// or "’" with no letter, digit or further mark after it. Nothing when the text holds none.
std::optional<std::u32string> runtime_minute_marks_as(std::u32string_view chars,
                                                      std::initializer_list<std::u32string_view> stems,
                                                      std::initializer_list<std::u32string_view> units,
                                                      std::u32string_view minutes);

// The text with each range of two days and months closed by points and no year ("24.12.–06.01.",
// "24.12. - 06.01.", a holiday's span) written as "24.12 – 06.01", which the grammars read as two
// dates: two ASCII digits of a day of 1 to 31 and two of a month of 1 to 12 parted by a point each,
// the first after no letter, digit or point, each closed by a point (perhaps after a blank), a
// hyphen or an en dash glued or between blanks, no letter or digit after the second point. The second point stays where
// it ends a sentence (no blank and a small letter, nor a comma, semicolon or closing bracket after it). Nothing when it
// holds none.
std::optional<std::u32string> day_month_range_points_spaced(std::u32string_view chars);

// The text with each plus sign before a number grouped by blanks written as `plus` and a blank
// ("+2 500 XP" as "плюс 2 500 XP"), so that the sign takes the whole number rather than its
// first group: the sign after no letter, digit or mark of a number, one to three ASCII digits
// not led by 0, a blank and three digits, then no digit, nor a blank or a hyphen before a digit
// (a telephone number's "+7 495 123-45-67" or "+359 888 123 456" stays). Nothing when it holds
// none.
std::optional<std::u32string> plus_before_blank_grouped_number_as(std::u32string_view chars, std::u32string_view plus);

// The text with each Latin "No." of a number in a catalogue ("Op. 27 No. 2") written as `word`
// where one blank or none and an ASCII digit follow it, the abbreviation after no letter or digit;
// an English "No." before no number stays. Nothing when it holds none.
std::optional<std::u32string> latin_number_marks_as(std::u32string_view chars, std::u32string_view word);

// The text with each minute's mark after a film's runtime written as a blank and `minutes`
// ("Film trvá 135'" as "Film trvá 135 min", "১৩৫'" as "১৩৫ মিনিট"): one to three digits of any
// script not led by a zero after no letter, digit, point, comma, colon, "+" or degree sign, then
// "'", "’" or "′" with no letter, digit, hyphen, quote or further mark after it, no quote opened
// by "'" before it, and a word that starts with one of `stems` near (race_stem_near). Nothing
// when the text holds none.
std::optional<std::u32string> runtime_minute_marks_as(std::u32string_view chars,
                                                      std::initializer_list<std::u32string_view> stems,
                                                      std::u32string_view minutes);

// The text with each player's kills, deaths and assists after "K/D/A" or "KDA" ("K/D/A 12/3/7",
// "KDA: 12/3/7") written as "KDA" and the three numbers parted by commas ("KDA 12, 3, 7"), so
// that no grammar reads them as a date or a fraction: the label after no letter, digit or slash,
// perhaps a colon, one blank, then one to three ASCII digits thrice parted by "/", no letter,
// digit or slash after them, nor a point or comma and a digit. Nothing when the text holds none.
std::optional<std::u32string> kda_scores_apart(std::u32string_view chars);

// The text with `joiner` for each hyphen of a code of three or more groups of three ASCII digits
// joined by hyphens ("123-456-789", a policy's number, as "123, 456, 789"), so that it reads group
// by group rather than as a range: no letter, digit, hyphen, point or comma before it, and no
// letter, digit or hyphen after it, nor a point or comma and a digit. Nothing when it holds none.
std::optional<std::u32string> three_digit_code_groups_apart(std::u32string_view chars, std::u32string_view joiner);

// The text with each note written with a sharp or a flat (note_at; "C♯ moll", "B♭-dur", "F#
// moll" before one of `keys`) as its name in the H system of Central Europe, `sharp` or `flat`
// after its small letter: "cis", "fis", "his", "des", "ges"; after a vowel the flat's first letter
// drops ("es", "as"), and B flat is "b". No letter or digit before the note. Nothing when the
// text holds none.
std::optional<std::u32string> notes_named_in_h_system(std::u32string_view chars, std::u32string_view sharp,
                                                      std::u32string_view flat,
                                                      std::initializer_list<std::u32string_view> keys);

// The text with the mark after a runtime in minutes ("135'", "135’", "135′") written as a blank
// and `minutes`, after one of `words` and a blank or a colon and a blank (label_word_before;
// "dure 135'" as "dure 135 minutes"): one to three ASCII digits not led by 0 after no letter or
// digit, the mark, then no letter, digit nor mark of a quote or an inch. Nothing when the text
// holds none.
std::optional<std::u32string> runtime_marks_as_minutes(std::u32string_view chars,
                                                       std::initializer_list<std::u32string_view> words,
                                                       std::u32string_view minutes);

// The text with each "#" before an order's code of one to three ASCII capitals, perhaps a
// hyphen, and two digits or more written as `number_word` and a blank ("Pedido #A-1042" as
// "Pedido n.º A-1042"), or dropped after the word and a blank ("n.º #A-1042"): "#" after no letter
// or digit, no letter, digit or hyphen after the digits; capitals of A to F only with the hyphen
// (a colour's "#FF0000" stays). Nothing when the text holds none.
std::optional<std::u32string> order_code_signs_as(std::u32string_view chars, std::u32string_view number_word);

// The text with a blank between the number and the small letter of each dish or item after one
// of `labels` and a blank ("n.º 12a" as "n.º 12 a"), so that it reads as no ordinal nor unit: one
// to three ASCII digits, one ASCII small letter, then no letter or digit. Nothing when the text
// holds none.
std::optional<std::u32string> numbered_letters_apart(std::u32string_view chars,
                                                     std::initializer_list<std::u32string_view> labels);

// part_numbers_spelled for the parts' numbers whose first group holds an ASCII capital ("Réf.
// 06L 115 562"), so a bare number after the label ("référence 2024-15") keeps its reading.
std::optional<std::u32string> lettered_part_numbers_spelled(std::u32string_view chars,
                                                            std::initializer_list<std::u32string_view> words,
                                                            std::optional<std::string> (*letter)(std::string_view),
                                                            std::u32string_view apart);

// The text with each star after a rating ("4,7★", "4.5 ★", "4.7⭐") written as a blank and `one`
// after "1", `many` after any other ("4,7 stjerner"): digits of any script after no letter, digit,
// point or comma, perhaps a comma or a point and one or two digits, perhaps one blank, then "★" or
// "⭐" (with its variation selector) that no other star ("★", "⭐" or "☆") follows. Nothing when
// the text holds none.
std::optional<std::u32string> rating_stars_named(std::u32string_view chars, std::u32string_view one,
                                                 std::u32string_view many);

// The text with each duration of minutes and seconds that follows one of `words` (either case for
// its first letter), perhaps a colon, and one blank written with `minutes` after a blank ("Dauer
// 3:45" as "Dauer 3:45 min"), or where `seconds` is given with the minutes and the seconds apart,
// each before its word and the seconds' leading zero dropped ("lengde 3:05" as "lengde 3 min 5
// s"), so that it reads as no clock time nor ratio: one or two ASCII digits, a colon and two digits
// below 60, then no letter, digit, colon, nor a point or a comma and a digit, nor a blank and a
// word that one of `units_after` starts, in small letters or with a capital first ("3:45
// Minuten", "1:30 h" stay). Nothing when the text holds none.
std::optional<std::u32string> durations_after_words_in(std::u32string_view chars,
                                                       std::initializer_list<std::u32string_view> words,
                                                       std::initializer_list<std::u32string_view> units_after,
                                                       std::u32string_view minutes, std::u32string_view seconds = {});

// The text with each unit of `units` after a number and glued by a hyphen to one of `endings`
// ("5 km-এ", "10 kg-નો") written as its name joined to the ending by `join` ("5 কিলোমিটারে"):
// a digit, a blank or none, the unit (up to 12 characters, no blank or digit), the hyphen, the
// longest ending that fits, no letter after it. Nothing when the text holds none.
std::optional<std::u32string> units_before_hyphened_endings(
    std::u32string_view chars, const text::Table & units, std::initializer_list<std::u32string_view> endings,
    const std::function<std::u32string(std::u32string_view name, std::u32string_view ending)> & join);

// The text with the decimal comma of each number of a lone zero before a unit written as a point
// ("0,33 l" as "0.33 l"; "5,6 km" stays a list): a zero after no letter, digit, point, comma or
// currency sign, the comma, one or two digits, no digit after, nor a comma or a point and a digit,
// then a unit of `units` (a blank between or not) with no letter after it. Nothing when the text
// holds none.
std::optional<std::u32string> decimal_commas_before_units(std::u32string_view chars, const text::Table & units);

// The text with `plus` and a blank for the "+" before each number grouped by commas ("+2,500 XP",
// "+1,00,000", a gain): the sign after the start, a blank or "(", one to three digits, ASCII or
// of the script whose zero is `zero`, then groups of two or three after commas, the last of
// three, and no letter, digit or further comma and digit after them. Nothing when the text holds
// none.
std::optional<std::u32string> plus_before_grouped_number_as(std::u32string_view chars, std::u32string_view plus,
                                                            char32_t zero);

// The text with each duration right after one of `words` and a blank, or a colon and a blank (a
// track's or a film's "अवधि 3:45", "অবধি: 1:02:30"), written as its parts above zero each before
// its word of `units` ("3 मिनट 45 सेकंड"): hours, minutes and seconds as race_duration finds them
// with no words, or minutes and seconds as minutes_seconds_race does; no dash or slash after it,
// a blank between or not, nor a blank and one of `stops` (a clock time's "10:00 बजे", a span's
// "10:00 से", a minute's word that reads it already). Nothing when the text holds none.
std::optional<std::u32string> durations_after_words(std::u32string_view chars,
                                                    std::initializer_list<std::u32string_view> words,
                                                    const std::array<std::u32string_view, 3> & units,
                                                    std::initializer_list<std::u32string_view> stops);

// The text with a blank for the times sign between a count and the capitals of what it counts
// ("2×CD", "3×AA" as "2 CD", "3 AA": a set of two discs, three batteries): one or two ASCII digits
// after no letter, digit, point or comma, "×", then two to five ASCII capitals with no letter or
// digit after them (a matrix's "2×A" stays). Nothing when the text holds none.
std::optional<std::u32string> counted_capitals_apart(std::u32string_view chars);

// Whether chars[begin, end) is a count with its thousands grouped by commas that stands alone
// ("+2,500 XP", "+1,00,000"), as short_count takes a short one: one to three ASCII digits, then
// groups of a comma and two or three digits, the last of three; no digit, nor a blank and a digit,
// after it. A telephone number is never so grouped.
bool comma_grouped_count(std::u32string_view chars, size_t begin, size_t end);

// The text with the minus sign or en dash ("−", "–") of each offset from universal time written
// as a hyphen ("GMT−5" as "GMT-5", "UTC−3:30" as "UTC-3:30"), for a grammar whose reader of an
// offset takes the hyphen: "UTC" or "GMT" after no letter or digit, the sign, then an ASCII
// digit. Nothing when the text holds none.
std::optional<std::u32string> zone_offset_minus_as_hyphen(std::u32string_view chars);

// The text with each audio's bit depth written apart from its sample rate ("24-bit/96 kHz" as "24
// bit / 96 kHz" with `hyphen` " "), so the number and the rate read: one to three ASCII digits
// after no letter, digit or mark of a number, then "-bit" that no letter follows, its hyphen
// written as `hyphen`; a slash right after it and before an ASCII digit gets a blank on each
// side. Nothing when the text holds none.
std::optional<std::u32string> bit_depths_apart(std::u32string_view chars, std::u32string_view hyphen);

// The text with a part's number after one of `words` (small or with a capital first) and a blank
// written one character by one, each digit by `digits` and each capital as it is, its groups parted
// by `apart` ("No. part 06L 115 562" as "No. part nol enam L, satu satu lima, lima enam dua", no
// litres or thousands); the groups as part_numbers_spelled takes them. Nothing when it holds none.
std::optional<std::u32string> part_numbers_said(std::u32string_view chars,
                                                std::initializer_list<std::u32string_view> words,
                                                const std::array<std::u32string_view, 10> & digits,
                                                std::u32string_view apart);

// The text with a blank for the hyphen between a whole number and a word of ASCII letters glued
// after it ("16-bit" as "16 bit", "8-core"): one to four ASCII digits after no letter, digit,
// point, comma, hyphen or slash, then two or more letters, the first a small one (a Roman
// numeral's "95-III" stays), with no digit or hyphen after them.
// Nothing when it holds none.
std::optional<std::u32string> number_hyphen_words_apart(std::u32string_view chars);

// The text with a blank for the slash between an audio's bit depth and its sample rate ("24 bit/96
// kHz" as "24 bit 96 kHz"): "bit/" right after a digit, a blank or a hyphen perhaps between, then
// ASCII digits, perhaps a point or a comma and digits, perhaps a blank, and "kHz". Nothing when it
// holds none.
std::optional<std::u32string> bit_depth_rate_slashes_apart(std::u32string_view chars);

// The text with the mark ("'", "′" or "’") after each film's running time written as `minutes`
// ("러닝타임 135'" as "러닝타임 135분"): one to three ASCII digits not led by 0 after no letter
// below U+3000, digit, quote or mark of a number, the mark, no such letter or digit, further mark
// or double quote after it, and one of `stems` within 40 characters before it in the same clause
// (perhaps inside a word, as in a text without blanks). Nothing when it holds none.
std::optional<std::u32string> runtime_marks_in_clause_as(std::u32string_view chars,
                                                         std::initializer_list<std::u32string_view> stems,
                                                         std::u32string_view minutes);

// A label before a row of numbers joined by one mark, read as a list: a fertiliser's grade after
// "NPK" ("NPK 10-10-10"), a player's kills, deaths and assists after "K/D/A" ("K/D/A 12/3/7").
struct LabelledRow {
    std::u32string_view label;
    char32_t mark;
};
inline constexpr std::array<LabelledRow, 3> LISTED_NUMBER_ROWS = {{{U"NPK", '-'}, {U"K/D/A", '/'}, {U"KDA", '/'}}};

// The text with `between` for each mark of a row after its label (LISTED_NUMBER_ROWS), so that
// no date or fraction is heard in it ("NPK 10-10-10" as "NPK 10, 10, 10"): the label after no
// letter or digit, perhaps a colon, one blank, then three numbers of one to three ASCII digits
// joined by the label's mark, no letter below U+3000 or digit after (a Korean particle may be
// glued), nor the mark, a point or a comma and a digit. Nothing when it holds none.
std::optional<std::u32string> labelled_number_rows_listed(std::u32string_view chars, std::u32string_view between);

// The text with the star after each rating with a decimal written as `star` ("4.7★" as "4.7점",
// "4,7★" as "4,7 yıldız"), or `star` before the rating when `star_first` ("星4.7"), so that no
// count of stars is heard after it: one ASCII digit after no letter below U+3000, digit or mark
// of a number, the grammar's `decimal` mark, one or two digits, perhaps a blank, then one "★"
// with no star after it. Nothing when it holds none.
std::optional<std::u32string> decimal_star_ratings_as(std::u32string_view chars, char32_t decimal,
                                                      std::u32string_view star, bool star_first);

// The text with the leading zero dropped from each number of a range of two-digit numbers joined
// by an en dash whose first is led by 0 ("08–20" as "8–20"), hours a grammar would leave unread:
// two ASCII digits after no letter, digit or mark of a number, "–", two ASCII digits, no letter
// or digit after them, nor a mark of a number or a dash and a digit. Nothing when it holds none.
std::optional<std::u32string> zero_led_dash_ranges_trimmed(std::u32string_view chars);

// A count of a record's or a film's medium written with the times sign glued to both
// ("2×CD", "3xDVD") at `start`: one or two ASCII digits after no letter, digit or mark of a
// number, "×" or "x", one of CD, DVD, LP, BD, then no letter or digit. Its count's digits, the
// medium and the end; nothing when none stands there.
struct CountedMedium {
    std::string count;
    std::string medium;
    size_t end;
};
std::optional<CountedMedium> counted_medium(std::u32string_view chars, size_t start);
// The text with each counted_medium written with a blank for its times sign ("2×CD" as "2 CD"),
// or as the words `counts` give for its count ({U"2", U"dve"}: "dve CD"), so that it reads as a
// count of the medium. Nothing when it holds none.
std::optional<std::u32string> counted_media_apart(
    std::u32string_view chars, std::initializer_list<std::pair<std::u32string_view, std::u32string_view>> counts);
// The text with each minus sign (U+2212) between blanks and between the terms of a formula
// written as `minus` ("x² + 3x − 4" as "x² + 3x mínus 4"), a sign the shared readers leave
// after a letter: before it a digit, a power, a closing bracket or a letter with no letter
// before it ("x", "3x"); after it a digit, an opening bracket or a letter with no letter after
// it. Nothing when it holds none.
std::optional<std::u32string> minus_signs_between_terms_as(std::u32string_view chars, std::u32string_view minus);
// The text with `joiner` for each blank between the groups of a code written after one of
// `words` ("Čip 985 112 003 456 789", a pet's microchip, as "Čip 985, 112, 003, 456, 789"), so
// that it reads group by group rather than as one huge number: the word in small letters or
// with a capital first, perhaps a colon, one blank, then four or more groups of one to three
// ASCII digits parted by single blanks, no letter or digit after them, nor a point or a comma
// and a digit. Nothing when it holds none.
std::optional<std::u32string> code_groups_after_words_apart(std::u32string_view chars,
                                                            std::initializer_list<std::u32string_view> words,
                                                            std::u32string_view joiner);
// The text with each list of two or more short weekdays joined by slashes ("Po/St/Pá") written
// as their names parted by commas ("pondělí, středa, pátek"): written forms of `days` glued to
// the slashes, the first starting a word, the last before no letter, digit or slash. Nothing when
// it holds none.
std::optional<std::u32string> short_weekday_lists_named(std::u32string_view chars, const ShortWeekday (&days)[7]);

// The text with each height in feet and inches as feet_inches finds it ("5'11\"") written with
// `foot` after the feet and `inch` after the inches ("5 kaki 11 inci"), no inches where they are
// zero, so that no minutes and seconds are heard in it: inches of two digits not led by a zero
// ("3'05\"" is a time taken), and where `words` are given, one of them and a blank before it
// (label_word_before). Nothing when the text holds none.
std::optional<std::u32string> feet_inch_heights_worded(std::u32string_view chars, std::u32string_view foot,
                                                       std::u32string_view inch,
                                                       std::initializer_list<std::u32string_view> words = {});

// The text with each duration durations_after_words reads after one of `words` written so, and
// so each further one after it, one blank, one of `joins` and one blank ("durasi 3:45 dan
// 1:02:30" as "durasi 3 menit 45 detik dan 1 jam 2 menit 30 detik"). Nothing when the text holds
// none.
std::optional<std::u32string> durations_joined_after_words(std::u32string_view chars,
                                                           std::initializer_list<std::u32string_view> words,
                                                           std::initializer_list<std::u32string_view> joins,
                                                           const std::array<std::u32string_view, 3> & units,
                                                           std::initializer_list<std::u32string_view> stops);

// The text with each code number after one of `words` and a blank (label_word_before) written
// digit by digit as `digits` names them, a blank between, its groups parted by `apart` (a
// microchip's "985 112 003 456 789", an item's "4006381333931"): groups of ASCII digits parted by
// single blanks, or by a point or a comma before three digits (as the shared steps group the
// thousands of "985 112 003"), eight digits or more in all, no letter or digit after the last,
// nor a point or a comma and a digit. Nothing when the text holds none.
std::optional<std::u32string> code_digits_after_words_said(std::u32string_view chars,
                                                           std::initializer_list<std::u32string_view> words,
                                                           const std::array<std::u32string_view, 10> & digits,
                                                           std::u32string_view apart);

// The text with a blank on each side of every "π" glued in a term to an ASCII digit before it or
// an ASCII letter on either side ("2πr" as "2 π r", "πr²" as "π r²"), so that pi reads as a word
// apart; a Greek word's π stays. Nothing when the text holds none.
std::optional<std::u32string> pi_in_terms_spaced(std::u32string_view chars);

// lettered_part_numbers_spelled for the parts' numbers whose first group holds both an ASCII digit
// and an ASCII capital ("n.º 06L 115 562"), so that a code of letters after a number sign ("n.º
// CAS 64-17-5") and a bare number ("n.º 12") keep their readings.
std::optional<std::u32string> mixed_part_numbers_spelled(std::u32string_view chars,
                                                         std::initializer_list<std::u32string_view> words,
                                                         std::optional<std::string> (*letter)(std::string_view),
                                                         std::u32string_view apart);

// The end of a code of 8 to 15 ASCII digits at `pos` after one of `signs` and a blank (an
// article's bar code, "n.º 4006381333931"), no letter or digit after them; or nothing.
std::optional<size_t> number_sign_code_end(std::u32string_view chars, size_t pos,
                                           std::initializer_list<std::u32string_view> signs);

// The text with the dash of each range of two numbers grouped in thousands by `mark` written as
// a blank, `to` and a blank, and `from` and a blank before the first where `from` is given
// ("45.000–55.000 €" as "da 45.000 a 55.000 €"); a range after one of `kept_after` (either case
// for its first letter, "entre", "dal") stays as it is: one to three ASCII digits after no
// letter, digit, point, comma or dash, then one or more groups of `mark` and three digits; "-" or "–",
// glued or between blanks; the second number so, then no letter or digit, nor a point, a comma
// or a dash and a digit. Nothing when the text holds none.
std::optional<std::u32string> grouped_number_ranges_as(std::u32string_view chars, char32_t mark,
                                                       std::u32string_view from, std::u32string_view to,
                                                       std::initializer_list<std::u32string_view> kept_after);

// The months' names, January first, as a grammar writes them after a day.
using MonthNames = std::array<std::u32string_view, 12>;

// The text with each range of two days and months closed by points, without a year
// ("24.12.–06.01.", "24.12. al 06.01."), written with the days and the months' names, `of`
// between a day and its month ("24 de diciembre a 6 de enero"), joined by `to` at a dash and by
// its word where one of `words` stands between them: a day up to 31 and a month up to 12 of one
// or two ASCII digits each, parted by a point, after no letter, digit or mark of a number; the
// first's closing point perhaps set apart by a blank; between them "-" or "–", glued or between
// blanks, or a blank, one of `words` and a blank; the second perhaps closed by a point, which is
// dropped before a blank and a small letter, and no digit, letter or point and digit after it.
// Nothing when the text holds none.
std::optional<std::u32string> day_month_point_ranges_named(std::u32string_view chars, const MonthNames & months,
                                                           std::u32string_view of, std::u32string_view to,
                                                           std::initializer_list<std::u32string_view> words);

// Readers of a school mark out of its scale and of a difference sign that the Russian,
// Ukrainian and Bulgarian grammars share.
//
// A mark with a decimal out of a whole scale ("3,8/4,0", "4,5/5"): one ASCII digit, `mark`, one
// or two digits, "/", one or two digits not led by 0, perhaps `mark` and zeros, no letter or
// digit before or after it, nor a slash, `mark` or a point and a digit after it.
struct DecimalOutOf {
    uint64_t whole;
    std::string fraction;
    uint64_t scale;
    size_t end;
};
std::optional<DecimalOutOf> decimal_out_of_scale_at(std::u32string_view chars, size_t pos, char32_t mark);

// A difference sign before a quantity's letter ("ΔH", "ΔT"): "Δ" after no letter or digit, one
// ASCII letter, no letter or digit after it. The letter and the end.
struct DeltaLetter {
    char letter;
    size_t end;
};
std::optional<DeltaLetter> delta_letter_at(std::u32string_view chars, size_t pos);

// The words for the difference sign and the letter after it at `pos` (delta_letter_at): `delta`, a
// blank and the letter's name in `letters` ("дельта аш"); nothing when none stands there or its
// letter has no name.
using DeltaLetterNames = std::array<std::pair<char, std::string_view>, 12>;
std::optional<std::string> delta_letter_words(std::u32string_view chars, size_t pos, std::string_view delta,
                                              const DeltaLetterNames & letters);

// The text with each middle dot "·" between blanks that stands between two ASCII digits written as
// the times sign "×" ("7 · 8 = 56" as "7 × 8 = 56"), which a grammar reads as a product. Nothing
// when the text holds none.
std::optional<std::u32string> spaced_middle_dots_as_times(std::u32string_view chars);

// Readers of Greek letters in a formula, a height in feet and inches and a range of days and
// months closed by points, which the East Asian, Turkish, Greek, Hebrew and Georgian grammars
// share; each says the words in its own language.
//
// The text with each capital delta glued before one or two ASCII letters ("ΔH", "Δt") written as
// `delta` and a blank before them ("delta H"): no letter below U+2E80 or digit about it. Nothing
// when the text holds none.
std::optional<std::u32string> formula_deltas_named(std::u32string_view chars, std::u32string_view delta);
// The text with each Greek letter alone ("λ = 500 nm", "θは") written as its name in `names`,
// alpha to omega: no letter below U+2E80 or digit about it, and not after a digit and a blank
// (a unit: "10 Ω", "5 μ"); a capital omega alone is named only with `omega_named` (else it is the
// ohm's sign and stays). Nothing when the text holds none.
std::optional<std::u32string> lone_greek_letters_named(std::u32string_view chars,
                                                       const std::array<std::u32string_view, 24> & names,
                                                       bool omega_named = false);

// The text with each height in feet and inches written with both marks ("5'11\"", "6′2″") as the
// feet, `feet`, the inches and `inches` ("5피트 11인치"): feet_inches_shape with its inch mark and
// inches not led by 0 (3'05" is a time), no ASCII letter, digit or mark of a number before it nor
// a degree sign and a blank, no ASCII letter, digit or further mark after it. Nothing when the
// text holds none.
std::optional<std::u32string> marked_heights_as(std::u32string_view chars, std::u32string_view feet,
                                                std::u32string_view inches);

// A range of two days with their months, each closed by a point, joined by a hyphen or an en dash
// ("24.12.–06.01."): days 1 to 31 and months 1 to 12 of one or two ASCII digits, no letter, digit
// or mark of a number before it but a Hebrew prefix's hyphen ("ו-1.5.-3.5."), no digit after it
// (a year makes it a range of dates). The last point may stand apart after a blank as the
// sentence's ("24.12.–06.01 ."). The numbers and where the last point stands.
struct PointedDayMonthRange {
    int from_day;
    int from_month;
    int to_day;
    int to_month;
    size_t point;
};
std::optional<PointedDayMonthRange> pointed_day_month_range_at(std::u32string_view chars, size_t pos);
// The text with each such range written as `words` gives it; its last point stays where it may
// end the sentence (not before a blank and a word that is not capitalised). Nothing when the text
// holds none.
std::optional<std::u32string> pointed_day_month_ranges_as(
    std::u32string_view chars, const std::function<std::u32string(const PointedDayMonthRange &)> & words);

// The text with the mark of each match's minute glued after one of `words` ("後半45'" as
// "後半45分", "下半场45'") written as `minutes`: one to three ASCII digits right after the word,
// perhaps "+" and one or two digits of added time, "'", "′" or "’", no digit or further mark
// after it. Nothing when the text holds none.
std::optional<std::u32string> minute_marks_after_words_as(std::u32string_view chars,
                                                          std::initializer_list<std::u32string_view> words,
                                                          std::u32string_view minutes);

// The text with each month and year over a slash ("12/2025", a vaccine or a card due then) written
// year first ("2025/12"), as the grammars that read a year and its month take it, no fraction: a
// month of two ASCII digits from 01 to 12, "/" and a year from 1900 to 2099, no ASCII letter or
// digit, slash or point about them (a Chinese, Japanese or Korean word may be glued on). Nothing
// when the text holds none.
std::optional<std::u32string> month_years_year_first(std::u32string_view chars);

// The text with the capital glued after the number of a room, an exit or a gate after one of
// `words` written apart as its name in `names`, A to Z ("יציאה 23B" as "יציאה 23 בי"), no
// unit of bytes or billions: the word after no letter, one blank, one to four ASCII digits, one
// ASCII capital, no letter or digit after it. Nothing when the text holds none.
std::optional<std::u32string> room_letters_named(std::u32string_view chars,
                                                 std::initializer_list<std::u32string_view> words,
                                                 const std::array<std::u32string_view, 26> & names);

// The text with each range of two days and months closed by points and joined by a hyphen or an
// en dash ("24.12.–06.01.", a holiday's closing) written as the day, the name `months` gives its
// month, `to`, and the second likewise ("24 दिसंबर से 6 जनवरी"): a day of 1 to 31 and a month of 1
// to 12, one or two digits each, ASCII or of the script whose zero is `zero`, parted and closed by
// a point (perhaps after a blank, as a sentence's point is set apart), no year; no letter, digit
// or point before the first, no letter or digit after the second's point, which stays as " ."
// where nothing but blanks follows it (the sentence's end). Nothing when the text holds none.
std::optional<std::u32string> yearless_day_month_ranges_as(std::u32string_view chars, std::u32string_view to,
                                                           const std::array<std::u32string_view, 12> & months,
                                                           char32_t zero);

// The text with a Greek letter of `names` that stands as a symbol written as its name ("ΔH" as
// "डेल्टा एच", "λ = 500 nm" as "लैम्ब्डा = 500 nm"): no letter or digit before it, and after it no
// letter or digit, or one ASCII letter, named by `letter` where it can, with no letter or digit
// after that. Nothing when the text holds none.
std::optional<std::u32string> greek_symbols_named(std::u32string_view chars, TextPairs names,
                                                  std::optional<std::string> (*letter)(std::string_view));

// The text with each duration of a list after one of `words` (durations_after_words), its later
// items after ", " (perhaps after a blank) or a blank, one of `ands` and a blank ("अवधि 3:45 और
// 1:02:30"), written each as
// durations_after_words writes one, so that no later item reads as a clock time; the list ends at
// an item that durations_after_words would leave. Only a list of two items or more is written.
// Nothing when the text holds none.
std::optional<std::u32string> listed_durations_after_words(std::u32string_view chars,
                                                           std::initializer_list<std::u32string_view> words,
                                                           std::initializer_list<std::u32string_view> ands,
                                                           const std::array<std::u32string_view, 3> & units,
                                                           std::initializer_list<std::u32string_view> stops);

// The text with `minus` for each minus sign ("−" or "-") between blanks after a term of a formula
// ("3x − 4 = 0", "x² − 4"): before it a lone ASCII letter, perhaps after digits, or such a letter
// with "²" or "³"; after it an ASCII digit or letter; and, but after a raised term, an equals sign
// or the word `equals` (as an earlier step may write the sign) within 40 characters before or
// after it. Nothing when the text holds none.
std::optional<std::u32string> minus_after_formula_terms_as(std::u32string_view chars, std::u32string_view minus,
                                                           std::u32string_view equals);

// The text with each lone ASCII letter before an equals sign ("y = 3x", "f(x) = 2x + 1", the
// letter perhaps with a lone letter or digits in brackets after it) named by `letter`, a blank
// between the names and the digits kept ("f(2) =" as "एफ 2 ="): no letter, digit, bracket or
// mark of an address or a query ("?q=5") before it, then a blank and "=" or the word `equals`
// (a glued "E=mc²" stays). Nothing when the text holds none.
std::optional<std::u32string> formula_letters_named(std::u32string_view chars, std::u32string_view equals,
                                                    std::optional<std::string> (*letter)(std::string_view));

// The text with a blank after each "π" glued before an ASCII letter of a formula ("πr²" as "π
// r²"), no letter or digit before the "π". Nothing when the text holds none.
std::optional<std::u32string> pi_glued_terms_apart(std::u32string_view chars);

// The text with each code of five or more groups of three ASCII digits parted by commas
// ("985,112,003,456,789", a pet's microchip, as the shared steps group one written with blanks)
// written digit by digit, a blank between the digits and ", " between the groups, so that no
// number past a hundred trillion is heard: three digits after no letter, digit, point or comma,
// then the groups, no letter or digit after them, nor a point or a comma and a digit. Nothing when
// the text holds none.
std::optional<std::u32string> three_digit_group_codes_apart(std::u32string_view chars);

// The text with each unit over a unit after a number that `units` lacks as a whole but holds in
// both parts ("3.3 mm/yr", "5 mm/s") written as the first's words, `per` and the second's
// ("मिलीमीटर प्रति साल"): a digit, a blank or none, then Latin letters (perhaps "²", "³" or "µ"),
// "/", such letters, and no letter or digit after them; a pace's "4:05 min/km" stays. Nothing when
// the text holds none.
std::optional<std::u32string> slashed_units_per(std::u32string_view chars, const text::Table & units,
                                                std::u32string_view per);

// The text with `half` for each half, "½" or "1/2", before a blank and one of `nouns` that it
// agrees with ("½ گولی" as "آدھی گولی"): after no letter, digit, mark of a number nor a whole
// number and a blank ("1 1/2"), no letter or digit after the noun. Nothing when the text holds none.
std::optional<std::u32string> halves_before_nouns_as(std::u32string_view chars, std::u32string_view half,
                                                     std::initializer_list<std::u32string_view> nouns);

// The text with each range of two days and months closed by points ("24.12.–06.01.") written
// with the months' names and `between` and `after` around its second day ("24 డిసెంబర్ నుండి 6
// జనవరి వరకు"), so that no decimal is heard: a day of one or two ASCII digits (1 to 31) after no
// letter, digit or mark of a number, a point, a month of one or two digits (1 to 12), a point, an
// en dash or a hyphen perhaps between blanks, the second day and month so written (its last
// point perhaps set apart at the text's end), and no letter or digit after. A day's leading zero is dropped;
// `first_months` names the first month, `second_months` the second. Nothing when the text holds none.
std::optional<std::u32string> point_day_month_ranges_as(std::u32string_view chars,
                                                        const std::array<std::u32string_view, 12> & first_months,
                                                        std::u32string_view between,
                                                        const std::array<std::u32string_view, 12> & second_months,
                                                        std::u32string_view after);

// The text with each "Δ" and "π" of a formula written as `delta` and `pi` ("ΔH" as "ಡೆಲ್ಟಾ H",
// "πr²" as "ಪೈ r²"), a blank between the word and a letter or digit beside it; a letter of a
// Greek word (a Greek letter beside it) stays. Nothing when the text holds none.
std::optional<std::u32string> delta_and_pi_said(std::u32string_view chars, std::u32string_view delta,
                                                std::u32string_view pi);

// The text with the ".0" of each whole scale after a decimal rating and its slash dropped ("GPA
// 3.8/4.0" as "3.8/4"), so that the rating reads out of its scale: one or two ASCII digits after
// no letter, digit or mark of a number, a point, one or two digits, "/", one or two digits not led
// by 0, ".0", then no letter or digit, nor a point or comma and a digit. Nothing when it holds none.
std::optional<std::u32string> zero_decimal_scales_trimmed(std::u32string_view chars);

// The text with each one-rep maximum ("1RM", "5RM") written as its count, a blank and `rm`, so no
// ringgit is heard: one or two ASCII digits not led by 0 after no letter, digit or mark of a
// number, "RM", no letter or digit after. Nothing when the text holds none.
std::optional<std::u32string> rep_maximums_as(std::u32string_view chars, std::u32string_view rm);

// The text with a pet's chip number or a like code after one of `words`, perhaps a colon, and a
// blank written digit by digit, its groups parted by commas ("985 112 003 456 789" as "9 8 5, 1
// 1 2, ..."), no giant number: groups of two to fifteen ASCII digits parted by single blanks or
// commas (as a text's blanks between groups of digits reach a grammar), nine digits or more in all, then no letter or
// digit, nor a point or comma and a digit. Nothing when the text holds none.
std::optional<std::u32string> grouped_code_digits_after_words_apart(std::u32string_view chars,
                                                                    std::initializer_list<std::u32string_view> words);

// The text with each month and year over a slash before a case ending ("12/2025లో", "12/2025
// இல்") written with the month's name from `months` ("డిసెంబర్ 2025లో"), so that the ending
// goes to the year: two ASCII digits of a month (01 to 12) after no letter, digit or mark of a
// number, "/", four digits of a year from 1900 to 2099, then a letter past U+02FF right after or
// after one blank. Nothing when the text holds none.
std::optional<std::u32string> month_years_before_endings_named(std::u32string_view chars,
                                                               const std::array<std::u32string_view, 12> & months);

// The text with each range of rupees before a scale word ("₹6-8 లక్షలు", "₹6–8 லட்சம்") written
// with `to` for its dash and the sign before its second amount ("6 నుండి ₹8 లక్షలు"), so that the
// scale and the currency go to both: "₹" after no letter or digit, ASCII digits, perhaps a point
// and more, a hyphen or an en dash, the second amount so written, a blank and one of `scales`
// whole. Nothing when the text holds none.
std::optional<std::u32string> rupee_ranges_before_scales(std::u32string_view chars,
                                                         std::initializer_list<std::u32string_view> scales,
                                                         std::u32string_view to);

// The text with `slash` between blanks for the slash of each reference code of capitals, a hyphen
// and numbers ("JD-2025/14" as "JD-2025 ସ୍ଲାସ୍ 14"), so the code reads: one to four ASCII capitals
// after no letter or digit, "-", one to six ASCII digits, "/", one to six digits, then no letter,
// digit or further slash. Nothing when the text holds none.
std::optional<std::u32string> reference_code_slashes_as(std::u32string_view chars, std::u32string_view slash);

// The text with the blank dropped before each of `endings` written apart after a clock's "AM" or
// "PM" ("10:30 AM కు" as "10:30 AMకు"), as a grammar reads the ending glued: "AM", "PM", "am" or
// "pm" right after an ASCII digit or a digit and a blank, a blank, the ending, then no letter or
// digit. Nothing when the text holds none.
std::optional<std::u32string> endings_after_day_marks_glued(std::u32string_view chars,
                                                            std::initializer_list<std::u32string_view> endings);

// The text with an identifier of digit groups after one of `labels` and a blank written digit by
// digit, its groups parted by `apart` ("Mikrochip 985 112 003 456 789" as "Mikrochip 9 8 5, 1 1 2,
// 0 0 3, 4 5 6, 7 8 9"), so that no quantity is heard in it: the label after no letter or digit,
// two groups or more of one to six ASCII digits joined by single blanks (perhaps no-break ones),
// nine to twenty-four digits in all, no letter or digit after them, nor a point or a comma and a
// digit. Nothing when it holds none.
std::optional<std::u32string> digit_groups_after_labels_apart(std::u32string_view chars,
                                                              std::initializer_list<std::u32string_view> labels,
                                                              std::u32string_view apart);

// The text with a "t" after a number written as `one` after "1", else as `many`, where a parking
// sign's hours are meant ("Parkering maks. 2 t" as "Parkering maks. 2 timer"), not tonnes: the
// number after no letter, digit or point, ASCII digits perhaps with a comma and digits, one blank,
// "t" with no letter, digit or slash after it, and one of `stems` opening a word at most 48
// characters before the number, or "/t" at most 24 characters after it ("kr 30/t"). Nothing when
// it holds none.
std::optional<std::u32string> parking_hours_named(std::u32string_view chars,
                                                  std::initializer_list<std::u32string_view> stems,
                                                  std::u32string_view one, std::u32string_view many);

// twelve_hour_times_as_clock for the times a clock's context shows, where the marker may be a
// word or a unit too ("Start um 12 pm ET" as "Start um 12:00 ET", but "Treffen um 8 am Bahnhof",
// "ein Radius von 5 pm" stay): a "pm" time after one of `clock_words` and a blank; a "pm" or
// "AM" time with its minutes; any time before a blank and one of `zones`, with no letter after
// the zone. With `marker_kept`, for a grammar that reads the marker after minutes, only a bare
// hour is rewritten, with ":00" after it ("om 12 pm ET" as "om 12:00 pm ET").
std::optional<std::u32string> twelve_hour_times_in_context_as_clock(
    std::u32string_view chars, std::initializer_list<std::u32string_view> clock_words,
    std::initializer_list<std::u32string_view> zones, bool marker_kept);

// The text with each minus sign U+2212 that stands between blanks within a formula written as
// the word `minus` ("x² + 3x − 4 = 0" as "x² + 3x minus 4 = 0"): a blank on each side, a letter,
// digit, closing bracket or raised figure before the first blank, a letter, digit or opening
// bracket after the second, not digits on both sides (the grammars read "5 − 3" as they read a
// difference). Nothing when the text holds none.
std::optional<std::u32string> spaced_minus_signs_as(std::u32string_view chars, std::u32string_view minus);

// The start of the count of a duration's earlier part that stands right before `start`: one to
// three ASCII digits after a blank or the text's start, a blank, one of `units` and a blank
// («1 ч» before «21 мин», whose case a verb before «1 ч» gives both); npos for none.
size_t duration_part_before(std::u32string_view chars, size_t start, std::initializer_list<std::u32string_view> units);

// The text with each count of "or more", one to three ASCII digits not led by 0 and a plus (no
// letter, digit, sign, slash or point before them), a blank and a word that opens with one of
// `stems`, written with `before` before the digits and `after` in place of the plus ("3+ года" as
// "3 и более года", "3+ yıl" as "3 ve üzeri yıl"). A sum ("3+1") and a lone "18+" stay. Nothing
// when the text holds none.
std::optional<std::u32string> or_more_counts_as(std::u32string_view chars,
                                                std::initializer_list<std::u32string_view> stems,
                                                std::u32string_view before, std::u32string_view after);

// The text with each slash between two ordinals written with digits, a hyphen and one to three
// small letters ("1-е/2-е/3-е место") written as `separator` ("1-е, 2-е, 3-е место"). Nothing when
// the text holds none.
std::optional<std::u32string> slashed_ordinals_as(std::u32string_view chars, std::u32string_view separator);

// The text with the slash of a memory pair written as a blank, `by` and a blank ("8/256 GB" as "8
// на 256 GB"): two counts of one to four ASCII digits, the first two or more and below the second,
// the second 16 or more, no letter, digit, slash or point around them, then a blank and one of
// `units`. Nothing when the text holds none.
std::optional<std::u32string> memory_pairs_by(std::u32string_view chars,
                                              std::initializer_list<std::u32string_view> units, std::u32string_view by);

// The text with each day and month of two digits each closed by points and standing alone
// ("01.02. నుండి", "ab 24.12.") written as the day and the name `months` gives its month ("1
// ఫిబ్రవరి నుండి"), so that no decimal or digits are heard: ASCII digits of a day (01 to 31) after
// no letter, digit or mark of a number, a point, a month (01 to 12), a point (perhaps set apart
// after a blank), then the text's end or a blank and no digit or dash (a year's or a range's).
// A day's leading zero is dropped. Nothing when the text holds none.
std::optional<std::u32string> lone_pointed_day_months_named(std::u32string_view chars,
                                                            const std::array<std::u32string_view, 12> & months);

// The text with the minute's mark and the blank dropped before an ordinal's ending written apart
// after a match's minute ("89' ನೇ ನಿಮಿಷದಲ್ಲಿ" as "89ನೇ ನಿಮಿಷದಲ್ಲಿ"), so the grammar reads the
// ordinal: one to three ASCII digits after no letter, digit or mark of a number, "'" or "′", a
// blank and one of `endings`, then a blank or the text's end. Nothing when the text holds none.
std::optional<std::u32string> minute_marks_before_ordinal_endings_dropped(
    std::u32string_view chars, std::initializer_list<std::u32string_view> endings);

// The text with a blank and `per_litre` for the "/L" of a count per litre after a power of ten
// ("WBC 7.5 × 10⁹/L" as "WBC 7.5 × 10⁹ ప్రతి లీటరుకు"), so the whole count is read before its
// unit: "10" after no letter or digit, a raised exponent, "/L" or "/l" and no letter or digit
// after it. Nothing when the text holds none.
std::optional<std::u32string> powers_of_ten_per_litre_as(std::u32string_view chars, std::u32string_view per_litre);

// The text with `equivalent` for the "e" or "eq" glued after a chemical formula ("CO₂e", "CO2eq"
// as "CO₂ ekvivalent"), so that the formula reads as it does alone: a word led by a capital after
// no letter or digit, a formula as chemical_formula finds it once its ASCII digits are made
// subscripts, ending in a count, then the suffix and no letter or digit. Nothing when there is
// none.
std::optional<std::u32string> formula_equivalent_suffixes_named(std::u32string_view chars,
                                                                std::u32string_view equivalent);

// The text with `at_least` before a whole number with a plus glued after it and one of `nouns`
// after a blank ("3+ roky praxe" as "alespoň 3 roky praxe"): the number after no letter, digit,
// point, comma, slash, plus or hyphen, not after one of `age_words` and a blank ("pro děti 3+
// roky", an age), the plus dropped, the noun a whole word. Nothing when there is none.
std::optional<std::u32string> open_count_plus_signs_as(std::u32string_view chars, std::u32string_view at_least,
                                                       std::initializer_list<std::u32string_view> nouns,
                                                       std::initializer_list<std::u32string_view> age_words);

// The text with `slash` for the slash of a device's memory and storage before one of `units`
// ("8/256 GB" as "8 lomeno 256 GB"), not a fraction: two whole numbers, the first at least 2
// and after no letter, digit, point, comma or slash, the second more than twice the first, then
// a blank, the unit and no letter or digit. Nothing when there is none.
std::optional<std::u32string> memory_size_slashes_as(std::u32string_view chars, std::u32string_view slash,
                                                     std::initializer_list<std::u32string_view> units);

// The text with a blank for the hyphen of a reference code whose number is slashed
// ("JD-2025/14" as "JD 2025/14"), so that its letters and numbers read as they do apart: one to
// four capitals after no letter, digit or hyphen, the hyphen, one to six digits, a slash, one
// to six digits and no letter, digit, slash or hyphen after them. Nothing when there is none.
std::optional<std::u32string> slashed_reference_hyphens_apart(std::u32string_view chars);

// The text with a blank for the hyphen of a processor's model ("i7-1360P" as "i7 1360P"), so that
// its series and number read as they do apart: "i3", "i5", "i7" or "i9" after no letter or digit,
// the hyphen, four or five digits, at most three capitals and no letter or digit after them.
// Nothing when there is none.
std::optional<std::u32string> processor_model_hyphens_apart(std::u32string_view chars);

// The text with a comma and a blank for the "@" of a video's resolution and its frame rate
// ("4K@60 fps" as "4K, 60 fps"), so that each reads in its own case: a digit and "K" or "p"
// before it, one to three digits after it, then no letter or digit, or a glued "fps" or "Hz".
// Nothing when there is none.
std::optional<std::u32string> resolution_frame_rates_apart(std::u32string_view chars);

// Whether `base` is a unit's symbol that a negative power follows as a variable's does, the
// unit having no reading of its own with it ("mol⁻¹", "s⁻¹", "K⁻¹").
bool unit_of_inverse_power(std::string_view base);

// The text with a reference code after one of `labels` and a blank spelled as a reader says it
// ("réf. JD-2025/14" as "réf. ji dé, 2025 barre 14"): groups of ASCII capitals and digits joined by
// "-", "/" or a blank before a group that a "-" or "/" follows, a capital, a digit and a "-" or "/"
// among them, no letter, digit, "-" or "/" after the code. A group of capitals reads the names
// `letter` gives them, a group of one to four digits not led by 0 its number, any other group its
// characters apart; a "/" reads `slash` between blanks, any other joint `apart`. Nothing when the
// text holds none.
std::optional<std::u32string> slashed_reference_codes_spelled(std::u32string_view chars,
                                                              std::initializer_list<std::u32string_view> labels,
                                                              std::optional<std::string> (*letter)(std::string_view),
                                                              std::u32string_view apart, std::u32string_view slash);

// The text with the slash between a device's memory and its storage before one of `units` written
// as `joiner` between blanks ("8/256 Go" as "8 et 256 Go"), so that it reads as no fraction: one
// to four ASCII digits not led by 0 after no letter, digit or mark of a number, "/", a larger such
// number of 16 or more, perhaps a blank, and the unit with no letter or digit after it. Nothing when the text
// holds none.
std::optional<std::u32string> memory_storage_slashes_as(std::u32string_view chars,
                                                        std::initializer_list<std::u32string_view> units,
                                                        std::u32string_view joiner);

// The text with a day and a month parted by `mark`, a point or a slash, after one of `words` and a
// blank (label_word_before) written with the month's name in `months`, `of` between them ("del
// 01.02 al 28.02" as "del 1 de febrero al 28 de febrero", "Jum, 12/06" as "Jum, 12 Juni"), so that
// no clock time, decimal nor fraction is heard: one or two ASCII digits of a day of 1 to 31 (its
// leading zero dropped), the mark, two of a month of 1 to 12 (after a point led by 0 after a day of
// one digit), then no letter, digit, dash, comma and digit, second slash, nor a point before
// anything but a blank or the text's end. Nothing when the text holds none.
std::optional<std::u32string> day_month_points_after_words_named(std::u32string_view chars,
                                                                 std::initializer_list<std::u32string_view> words,
                                                                 const MonthNames & months, std::u32string_view of,
                                                                 char32_t mark = '.');

// The text with the hyphen or en dash of a score after one of `words` and a blank written as `to`
// between blanks, where a side has three digits ("score 102-98" as "score 102 à 98", a basketball
// score, which range_dash leaves): two numbers glued to the dash as is_score takes them, no
// letter or digit after the second, nor a mark of a number and a digit. Nothing when the text
// holds none.
std::optional<std::u32string> three_digit_scores_after_words_as(std::u32string_view chars,
                                                                std::initializer_list<std::u32string_view> words,
                                                                std::u32string_view to);

// The text with each weekday written short with a capital, one of `days`, before a blank and an
// ASCII digit, a date or a time, written as its whole name ("Sam. 14.06.2025" as "samedi
// 14.06.2025"): the short form after no letter or digit, its point included where it has one.
// Nothing when the text holds none.
std::optional<std::u32string> short_weekdays_before_numbers_named(std::u32string_view chars,
                                                                  std::initializer_list<Weekday> days);

// The text with each carbon dioxide equivalent, "CO₂e" or "CO2e", written as `words`: no letter or
// digit before the "C" or after the "e". Nothing when the text holds none.
std::optional<std::u32string> carbon_equivalents_named(std::u32string_view chars, std::u32string_view words);

// The text with the "+" glued after a count before a blank and a word that one of `stems` opens
// ("3+ वर्ष", three years or more) written as a blank and `more` ("3 या अधिक वर्ष"): one to three
// digits, ASCII or of the script whose zero is `zero`, after no letter, digit or mark of a number;
// a bare "18+" or a sum "3+1" stays. Nothing when the text holds none.
std::optional<std::u32string> plus_before_counted_words_as(std::u32string_view chars,
                                                           std::initializer_list<std::u32string_view> stems,
                                                           std::u32string_view more, char32_t zero);

// The text with a day and a month closed by points before a blank and one of `words` ("01.02. से",
// from the first of February) written as the day without a leading zero, a blank and its month's
// name in `months` ("1 फ़रवरी से"): a day of 1 to 31 and a month of 1 to 12, two ASCII digits each
// or of the script whose zero is `zero`, after no letter, digit or mark of a number; the closing
// point perhaps set apart after a blank (a sentence's); the word stands whole. Nothing when the
// text holds none.
std::optional<std::u32string> pointed_day_months_before_words_as(std::u32string_view chars,
                                                                 std::initializer_list<std::u32string_view> words,
                                                                 const std::array<std::u32string_view, 12> & months,
                                                                 char32_t zero);

// The text with the "@" between a video resolution and its frame rate ("4K@60", "1080p@120")
// written as a blank: a digit and "K", "k" or "p" before it, a digit after it. Nothing when the
// text holds none.
std::optional<std::u32string> frame_rate_at_signs_apart(std::u32string_view chars);

// The text with the solidus after a power of ten before a unit ("10⁹/L", a blood count) written
// as a blank, `per` and a blank ("10⁹ प्रति L"), so that the unit reads after its word: "10", raised
// digits perhaps after a raised minus, after no letter, digit or point, then "/" and an ASCII
// letter. Nothing when the text holds none.
std::optional<std::u32string> powers_of_ten_per_unit_as(std::u32string_view chars, std::u32string_view per);

// The text with each " + " between a word and a currency sign of `signs` ("₹25,000/माह + ₹1,800",
// a rent and its charges) written with `plus` for the sign ("... माह धन ₹1,800"): a letter before
// the blank. Nothing when the text holds none.
std::optional<std::u32string> plus_before_currency_signs_as(std::u32string_view chars,
                                                            std::initializer_list<std::u32string_view> signs,
                                                            std::u32string_view plus);

// The text with an energy per square metre and year after a unit ("kWh/(m²·a)", "kWh/m²a", a
// house's energy use) written as a blank, `per`, " m² ", `per`, a blank and `year` ("kWh प्रति m²
// प्रति वर्ष"): a letter before "/", then "m²", perhaps in brackets, with "·", "⋅", a blank (after
// "Wh" alone) or nothing before the "a"; no letter or digit after it. Nothing when the text holds
// none.
std::optional<std::u32string> energy_per_area_years_as(std::u32string_view chars, std::u32string_view per,
                                                       std::u32string_view year);

// The text with the solidus between English ordinals ("1st/2nd/3rd", places to choose) written as
// ", " ("1st, 2nd, 3rd"): one to three ASCII digits and "st", "nd", "rd" or "th" on each side, no
// letter or digit about them. Nothing when the text holds none.
std::optional<std::u32string> slashed_ordinals_listed(std::u32string_view chars);

// The text with the minute's mark after a match's minute before a blank and a word that one of
// `stems` opens ("89' मिनट में") written as the ordinal's `suffix` glued to the number ("89वें मिनट
// में"): one to three digits, ASCII or of the script whose zero is `zero`, after no letter, digit or
// mark of a number, then "'", "′" or "’". Nothing when the text holds none.
std::optional<std::u32string> minute_marks_before_minute_words_as(std::u32string_view chars,
                                                                  std::initializer_list<std::u32string_view> stems,
                                                                  std::u32string_view suffix, char32_t zero);

// The text with a phone's memory and storage over a solidus before their unit ("8/256 GB") written
// as each size with the unit, parted by ", " ("8 GB, 256 GB"), no fraction: two sizes of memory
// (2, 3, 4, 6, 8, 12, 16, 24, 32, 64, 128, 256, 512 or 1024) in ASCII digits, the first the
// smaller, after no letter, digit or mark of a number, then a blank or none and "GB" or "TB" with
// no letter or digit after it. Nothing when the text holds none.
std::optional<std::u32string> memory_size_pairs_apart(std::u32string_view chars);

// The text with the times sign dropped between a count and a word in capitals ("2 × VIP", two
// tickets of that class, as "2 VIP"): one or two ASCII digits after no letter, digit or mark of a
// number, then " × ", "× " or " x ", then two to eight ASCII capitals with no letter or digit
// after them. Nothing when the text holds none.
std::optional<std::u32string> times_before_capital_words_dropped(std::u32string_view chars);

// The text with each solidus before digits in a reference code after one of `words` and a blank
// ("रेफ़. JD-2025/14") written as a blank, `slash` and a blank, the digits after it apart ("JD-2025
// स्लैश 1 4"), so that every part reads as a code, no number: the word after no letter or digit,
// the code of ASCII letters, digits, hyphens and solidi that opens with a letter. Nothing when the
// text holds none.
std::optional<std::u32string> reference_code_slashes_as(std::u32string_view chars,
                                                        std::initializer_list<std::u32string_view> words,
                                                        std::u32string_view slash);

// The text with each number of three decimals after a point in an equation written with `point`
// and its decimals apart ("x = 1.414" as "x = 1 punto 4 1 4", "√2 ≈ 1.414"), where a grammar
// reads a point before three digits as grouping thousands: "≈" and a blank, or a lone ASCII letter,
// a blank, `equals` (the words the shared steps write for "=") and a blank, then one to three
// digits, the first no zero unless alone, the point, three digits not all zero ("n = 1.000" may
// be a thousand), then no digit, nor a point or a comma and a digit. Nothing when it holds none.
std::optional<std::u32string> three_decimals_after_equation_signs(std::u32string_view chars, std::u32string_view equals,
                                                                  std::u32string_view point);

// The text with each carbon dioxide equivalent, "CO₂e", "CO2e", "CO₂eq" or "CO2eq" with no letter or digit after it,
// written as `said` ("setara CO₂"), and a tonne's "t" before it, glued ("tCO₂e") or after a number
// and a blank ("12 t CO₂e"), as `tonne`; no letter or digit before the "C" or the glued "t".
// Nothing when it holds none.
std::optional<std::u32string> carbon_equivalents_as(std::u32string_view chars, std::u32string_view tonne,
                                                    std::u32string_view said);

// The text with each unit after a power of ten and a slash written apart as its words in `units`
// ("× 10⁹/L" as "× 10⁹ per liter", a blood count): "10" after no letter or digit, raised digits
// perhaps after a raised minus, "/", a key of `units` whole, then no letter or digit. Nothing when
// it holds none.
std::optional<std::u32string> units_per_power_of_ten_as(
    std::u32string_view chars, std::initializer_list<std::pair<std::u32string_view, std::u32string_view>> units);

// The text with each plus sign between blanks after a word written as `plus` ("1,500 บาท + 35 บาท",
// "₱12,500/buwan + ₱1,800", a sum of amounts): a blank on each side, before the first a letter
// or any character past ASCII but a sign (no digit: the grammars read "3 + 4"), after the second
// a digit, a letter or a currency's sign. Nothing when it holds none.
std::optional<std::u32string> spaced_plus_after_words_as(std::u32string_view chars, std::u32string_view plus);

// The text with the slash between a device's memory and its storage written as `apart` with a
// blank on each side ("8/256 GB" as "8 ทับ 256 GB"), so that no fraction is heard: one or two
// digits after no letter, digit or mark of a number, "/", two to four digits of 32 or more, a
// blank or none, then "GB" or "TB" with no letter after it. Nothing when it holds none.
std::optional<std::u32string> memory_storage_slashes_as(std::u32string_view chars, std::u32string_view apart);

// A unit after a slash and the words that say "per" it ("km", " kilometre başına").
struct PerUnitWords {
    std::u32string_view unit;
    std::u32string_view per;
};

// The text with each carbon dioxide's equivalent, "CO₂e" or "CO2e", written as `before`, the
// formula and `after` ("CO₂e" as "CO₂ eşdeğeri"), and a slash and one of `per_units` after the
// formula or its equivalent written as that unit's words ("CO₂/km" as "CO₂ kilometre başına"):
// the formula after no letter or digit, the "e" or the unit with no letter or digit after it.
// Nothing when the text holds none.
std::optional<std::u32string> carbon_dioxide_equivalents_as(std::u32string_view chars, std::u32string_view before,
                                                            std::u32string_view after,
                                                            std::initializer_list<PerUnitWords> per_units);

// The text with `between` for the slash between a device's memory and its storage ("8/256 GB" as
// "8, 256 GB"), no fraction: one to four ASCII digits each side, after no letter, digit, point,
// comma or slash, the first less than the second, each a size memory comes in (1, 2, 3, 4, 6, 8,
// 12, 16, 24, 32, 48, 64, 128, 256, 512 or 1024), then perhaps a blank and "GB" or "TB" with no
// letter or digit after. Nothing when the text holds none.
std::optional<std::u32string> memory_size_pairs_as(std::u32string_view chars, std::u32string_view between);

// The text with `kelvin` for the K after a number that `equals` leads ("ΔT = 5 K" as "ΔT = 5
// kelvin"), where a lone digit is no screen's: `equals` (" = ", or its word between blanks as the
// wrapper writes it), ASCII digits perhaps with a point or a comma and digits, one blank, "K",
// then no letter, digit or hyphen. Nothing when the text holds none.
std::optional<std::u32string> equated_kelvins_as(std::u32string_view chars, std::u32string_view equals,
                                                 std::u32string_view kelvin);

// The text with `seconds` for the "s" after a raised power of ten and a blank ("3,2 × 10⁻⁴ s" as
// "3,2 × 10⁻⁴ saniye"): "10" after no letter or digit, superscript digits perhaps after "⁻", one
// blank, "s", then no letter or digit. Nothing when the text holds none.
std::optional<std::u32string> seconds_after_powers_of_ten_as(std::u32string_view chars, std::u32string_view seconds);

// The text with `inch` for the mark of a screen's size in inches ("6.7″ 120Hz" as "6.7인치 120Hz"),
// no seconds: one to three ASCII digits perhaps with a point and one or two digits, after no
// letter below U+3000, digit, point, quote or mark of an angle or a time, then "″" or '"' and no digit; one of
// `displays` right before the number (a blank between or not), or after the mark, a blank or not,
// one of `displays`, a panel's name (OLED, AMOLED, LCD, IPS, FHD, QHD, UHD, 4K) or a refresh
// rate's digits and "Hz". Nothing when the text holds none.
std::optional<std::u32string> screen_inch_marks_as(std::u32string_view chars, std::u32string_view inch,
                                                   std::initializer_list<std::u32string_view> displays);

// The text with `plus` for each plus sign between blanks after a word and before a number ("1.250
// €/μήνα + 180 €" as "1.250 €/μήνα συν 180 €"), where the grammar leaves it as written: a letter
// before the first blank, an ASCII digit after the second. Nothing when the text holds none.
std::optional<std::u32string> plus_after_words_as(std::u32string_view chars, std::u32string_view plus);

// The text with each count with a plus after it before one of `nouns` written as `before`, the
// count and `after` ("3+ Jahre" as "3 oder mehr Jahre" for " oder mehr", "vähintään 3 vuoden" for
// "vähintään ", "plus de 3 ans" for "plus de "): ASCII digits not led by 0 after no letter, digit
// or mark of a number, "+", one blank and the noun, no letter after it. Nothing when the text
// holds none.
std::optional<std::u32string> counts_plus_before_nouns_as(std::u32string_view chars,
                                                          std::initializer_list<std::u32string_view> nouns,
                                                          std::u32string_view before, std::u32string_view after);

// The text with the last slash of a list of ordinals in digits written as `last`, each slash
// before it as `between` ("1./2./3. plass" as "1., 2. og 3. plass" for ", " and " og ",
// "1:a/2:a" for the marks ":a" and ":e"): one to three ASCII digits after no letter, digit or
// slash, one of `marks`, then "/" and the next such ordinal. Nothing when the text holds none.
std::optional<std::u32string> ordinal_slash_lists_as(std::u32string_view chars,
                                                     std::initializer_list<std::u32string_view> marks,
                                                     std::u32string_view between, std::u32string_view last);

// The text with each number glued to a variable in a sum or an equation as term_of_sum finds it
// written as `number_words` gives it and a blank ("3x + 1 = 0" as "drei x + 1 = 0"): ASCII
// digits not led by 0 after no letter, digit, point or comma, then one of the small letters x, y,
// z, a, b, c or n with no letter or digit after it. A number it cannot say stays. One of
// `sign_words` between blanks after the letter or before the number ("2x plus 3", the signs
// already said) makes a term as a sign does. Nothing when the text holds none.
std::optional<std::u32string> variable_coefficients_worded(std::u32string_view chars,
                                                           std::optional<std::string> (*number_words)(std::string_view),
                                                           std::initializer_list<std::u32string_view> sign_words = {});

// The text with a blank between a processor's tier and its digit ("i7 Prozessor" as "i 7
// Prozessor", after processor_models_said "i7 eins drei" as "i 7 eins drei"): "i" after no letter
// or digit, one of 3, 5, 7 or 9, then a blank. Nothing when the text holds none.
std::optional<std::u32string> processor_tiers_apart(std::u32string_view chars);

// The text with the last four digits of a card after one of `words` and a blank written one by
// one, a blank between ("Karte endet auf 4821" as "Karte endet auf 4 8 2 1" for "endet auf"):
// four ASCII digits, no letter or digit after them, nor a point or a comma and a digit, nor a
// blank and a word (a count: "slutter på 1500 kroner"). Nothing when the text holds none.
std::optional<std::u32string> card_endings_apart(std::u32string_view chars,
                                                 std::initializer_list<std::u32string_view> words);

// The text with `apart` for the hyphen or en dash of each lost set in a row of tennis sets
// ("6–3, 4–6, 7–6" as "6–3, 4 6, 7–6" for a blank), so that it reads as a score and not as a
// range: two or
// more set scores (6 and 0 to 4, 7 and 5 or 6, either way round) of one ASCII digit each, after
// no letter, digit or mark of a number, parted by ", ", " , " or a blank, perhaps each with a tie-break
// in brackets after a blank ("7–6 (7–4)"). Nothing when the text holds none.
std::optional<std::u32string> lost_sets_in_rows_as(std::u32string_view chars, std::u32string_view apart);

// The text with each reference code after one of `words` and a blank written with its letters
// apart, its hyphen as a blank and each slash as `slash` between blanks ("Ref. JD-2025/14" as
// "Ref. J D 2025 Schrägstrich 14"), so that no part stays raw: one to four ASCII capitals, a
// hyphen, one to six ASCII digits, then perhaps "/" and one to six digits, more than once, no
// letter, digit, slash or hyphen after the last. Nothing when the text holds none.
std::optional<std::u32string> reference_codes_after_words_as(std::u32string_view chars,
                                                             std::initializer_list<std::u32string_view> words,
                                                             std::u32string_view slash);

// The text with `joiner` for the colon of each set's score that a clock would read ("23:25") in
// a row of scores parted by ", " (or " , ") that holds one no clock reads ("25:23, 23:25" as "25:23, 23 до
// 25" for " до "), so that the row reads as scores: one or two ASCII digits, a colon and two
// digits, no clock time where the first is above 24 or the second above 59; no letter, digit,
// colon or point before a score, no letter, digit or colon after it, nor a point or comma and a
// digit. Nothing when the text holds none.
std::optional<std::u32string> clock_like_set_scores_as(std::u32string_view chars, std::u32string_view joiner);

// The text with the slash between a counted word and a span of hours written as `word` between
// blanks ("8 таблеток/24 ч" as "8 таблеток за 24 ч"), so that neither a fraction nor letters are
// heard: a slash after a letter, one to three ASCII digits not led by 0, a blank and one of
// `units` with no letter or digit after it. Nothing when the text holds none.
std::optional<std::u32string> hours_after_slashed_words_as(std::u32string_view chars,
                                                           std::initializer_list<std::u32string_view> units,
                                                           std::u32string_view word);

// The text with the grouping commas dropped from each amount of dollars written in the English
// way after "$" ("$67,432.10" as "$67432.10"), for a grammar whose comma is a decimal one: one to
// three ASCII digits after "$" and groups of a comma and three digits, then a point and two digits,
// or two groups or more and no point; no letter or digit after it, nor a comma or point
// and a digit. Nothing when the text holds none.
std::optional<std::u32string> dollar_grouping_commas_dropped(std::u32string_view chars);

// The text with the sign of a launch's countdown after its "T" written as `minus` or `plus`
// between blanks ("Т−10 с" as "Т минус 10 с", "T+30 s" as "T плюс 30 s"): a Latin or Cyrillic
// capital T after no letter or digit, a minus sign, "+" or a hyphen glued, one to three ASCII
// digits and no letter (but one of a script from CJK's on, "T−10秒") or digit, nor a point or
// comma and a digit, after them. A hyphen only
// before a blank, a mark of seconds or minutes ("s", "с", "сек", "min", "мин") and a mark or the
// text's end, as "Т-34" is a tank's name. Nothing when the text holds none.
std::optional<std::u32string> countdown_signs_as(std::u32string_view chars, std::u32string_view minus,
                                                 std::u32string_view plus);

// The text with the sign of a launch's countdown after a lone "T" written as a blank, `minus` or
// `plus` and a blank ("T−10 s" as "T minus 10 s"), so that neither the sign nor the digits are
// lost: "T" after no letter, digit or mark of a number, then "−" or "+", or a hyphen or an en
// dash only before digits, a blank and one of `units` in lower case (a tank's "T-34" stays), then
// ASCII digits. Nothing when the text holds none.
std::optional<std::u32string> countdown_signs_as(std::u32string_view chars, std::u32string_view minus,
                                                 std::u32string_view plus,
                                                 std::initializer_list<std::u32string_view> units);

// degree_sides for a side of the world after the minutes or seconds of degrees ("45°30′ N",
// "59°54′48″N" as "45°30′ nord"): "′" or "″" after ASCII digits that "°" and digits lead, perhaps
// a blank, then one of the Latin `letters` for N, S, E and W, or `west` for W, before no letter,
// digit or hyphen. Nothing when the text holds none.
std::optional<std::u32string> minute_sides_after_degrees(std::u32string_view chars,
                                                         const std::array<std::u32string_view, 4> & sides,
                                                         char32_t west, std::u32string_view letters = U"NSEW");

// The text with the slash between a counted word and a span of time written as a blank, `per` and
// a blank ("8 Tabletten/24 h" as "8 Tabletten pro 24 h"), so that the count is read per the span
// and the slash is not lost: two letters before "/", one to three ASCII digits, a blank and one of
// `units` in lower case as a whole word. Nothing when the text holds none.
std::optional<std::u32string> counts_per_time_spans_as(std::u32string_view chars, std::u32string_view per,
                                                       std::initializer_list<std::u32string_view> units);

// The text with each amount of dollars written with grouping commas and a decimal point after "$"
// ("$67,432.10", as an exchange's page writes it) written with `group` between its groups and a
// decimal comma ("$67.432,10" for a point), as the grammar reads money: one to three ASCII digits
// right after "$", one or more groups of a comma and three digits, a point and one or two digits,
// then no letter, digit, point or comma before a digit. Nothing when the text holds none.
std::optional<std::u32string> dollar_decimal_points_as_commas(std::u32string_view chars, char32_t group);

// A compass point written short ("NW") and its name ("Nordwest").
struct CompassPoint {
    std::u32string_view written;
    std::u32string_view name;
};

// The text with each compass point written short after one of `words` and a blank ("Wind NW
// 15–20 kn" as "Wind Nordwest 15–20 kn") written as its name in `points`, so that it is not
// spelled: the longest of `points` that stands there, then no letter or digit. Nothing when the
// text holds none.
std::optional<std::u32string> wind_directions_named(std::u32string_view chars,
                                                    std::initializer_list<std::u32string_view> words,
                                                    std::initializer_list<CompassPoint> points);

// The text with each team's record of wins, draws and losses ("12 W 3 D 5 L", "12W, 3D, 5L")
// written with the words for W, D and L after their counts, `one` after a count of 1 and `many`
// after any other ("12 जीत 3 ड्रॉ 5 हार"), no watts nor litres: one to three ASCII digits after no
// letter, digit or mark of a number, perhaps a blank, the capital with no letter or digit after
// it, three times in that order, the first two followed by a blank, or a comma (also the Arabic
// "،") and a blank. Nothing when the text holds none.
std::optional<std::u32string> win_draw_loss_records_as(std::u32string_view chars,
                                                       const std::array<std::u32string_view, 3> & one,
                                                       const std::array<std::u32string_view, 3> & many);

// The text with a day and a month closed by points, one of them of a single digit, before a blank
// and one of `words` ("1.6. तक", "9.1. को") written as the day, a blank and its month's name in
// `months` ("1 जून तक"), so that no decimal is heard: a day of 1 to 31 and a month of 1 to 12,
// one or two digits each, ASCII or of the script whose zero is `zero`, after no letter, digit or
// mark of a number, nor a dash and a blank (a range's end); a leading zero is dropped, the closing
// point may be set apart after a blank (a sentence's), the word stands whole. Nothing when the
// text holds none.
std::optional<std::u32string> one_digit_pointed_day_months_before_words_as(
    std::u32string_view chars, std::initializer_list<std::u32string_view> words,
    const std::array<std::u32string_view, 12> & months, char32_t zero);

// The text with the solidus between a counted word and a span of time ("8 गोलियाँ/24 घंटे", at most
// eight tablets in a day) written as a blank, `per` and a blank ("8 गोलियाँ प्रति 24 घंटे"): a word of
// at most 20 letters after a count's digit (perhaps with up to four letters of a classifier glued,
// "8টি") and a blank, "/", one to three digits, ASCII or of the script whose zero is `zero`, a blank
// and one of `periods` standing whole. Nothing when the text holds none.
std::optional<std::u32string> counted_words_per_periods_as(std::u32string_view chars,
                                                           std::initializer_list<std::u32string_view> periods,
                                                           std::u32string_view per, char32_t zero);

// The text with each "p.p." after an amount and a blank ("€65 p.p.", a price for each guest)
// written as `per_person`: an ASCII digit, a digit of the script whose zero is `zero` or a
// currency's sign before the blank, no letter or digit after it. Nothing when the text holds none.
std::optional<std::u32string> per_person_marks_as(std::u32string_view chars, std::u32string_view per_person,
                                                  char32_t zero);

// The text with a launch's countdown mark ("T−10 s", "T+90 s") written as `t_name`, a blank, the
// sign's word (`minus` or `plus`) and a blank before the digits ("टी माइनस 10 s"): "T" after no
// letter or digit, "−" or "+", or "-" only before a unit of time, then one to five ASCII digits
// and no letter or digit, or a blank and "s", "min" or "h" standing whole. Nothing when the text
// holds none.
std::optional<std::u32string> countdown_marks_as(std::u32string_view chars, std::u32string_view t_name,
                                                 std::u32string_view minus, std::u32string_view plus);

// The text with `fold` after a count that one of `words` and a blank lead ("दिन में 3 गुना", as the
// shared steps write "दिन में 3×", three times a day) written as `times` ("दिन में 3 बार"), a count
// of doses and no multiple: one or two ASCII digits after the blank, a blank and `fold` standing
// whole, then the clause's end (the text's, a full stop, a comma or a danda) or a blank and a word
// that one of `dose_stems` opens ("भोजन", "लें"); "दिन में 3 गुना बढ़ा" stays. Nothing when the text
// holds none.
std::optional<std::u32string> fold_counts_after_words_as(std::u32string_view chars,
                                                         std::initializer_list<std::u32string_view> words,
                                                         std::initializer_list<std::u32string_view> dose_stems,
                                                         std::u32string_view fold, std::u32string_view times);

// The text with the solidus of a price per a count of a unit ("₹72,500/10 ग्राम", gold's price for
// ten grams) written as a blank, `per` and a blank ("₹72,500 प्रति 10 ग्राम"), so that the amount
// reads whole: ASCII digits perhaps with commas and a point after "₹", "$", "€", "£", "৳", "₨" or
// "Rs" (a blank between or none), "/", one to four ASCII digits, a blank or none, then a letter.
// Nothing when the text holds none.
std::optional<std::u32string> price_slashes_before_counts_as(std::u32string_view chars, std::u32string_view per);

// The text with a dose per weight and time after a number ("10 mg/kg/दिन", "5 mg/kg/h") written as
// the words of each unit with `per` between them ("मिलीग्राम प्रति किलोग्राम प्रति दिन"): a digit, a
// blank or none, two Latin units that `units` holds, each before "/", then a third that it holds or
// one of `periods`, no letter or digit after it. Nothing when the text holds none.
std::optional<std::u32string> per_weight_per_time_units_as(std::u32string_view chars, const text::Table & units,
                                                           std::u32string_view per,
                                                           std::initializer_list<std::u32string_view> periods);

// The text with each equals sign between blanks before a price written as `equals` ("1 BTC =
// $67,432.10", a coin's rate, as "1 BTC बराबर $67,432.10"), where the shared steps leave it: a
// letter or a digit before the first blank, after the second "₹", "$", "€", "£", "৳" or "₨" and
// an ASCII digit. Nothing when the text holds none.
std::optional<std::u32string> equals_before_prices_as(std::u32string_view chars, std::u32string_view equals);

// The text with a month led by a zero and a day parted by a point ("02.01부터", "02.01起", the
// first of February) written as the month, `month`, the day and `day` ("2월 1일부터", "2月1日起"),
// so that no decimal is heard: "0", a digit of 1 to 9, ".", two ASCII digits of a day of 01 to 31,
// after no letter, digit or mark of a number, then no digit, nor a point, colon or hyphen before
// a digit. Nothing when the text holds none.
std::optional<std::u32string> zero_led_month_days_named(std::u32string_view chars, std::u32string_view month,
                                                        std::u32string_view day);

// The text with the "/(m²·a)" of an energy per square metre and year after a unit ("kWh/(m²·a)",
// "kWh/m²a", a house's energy use) written as `words` ("kWh毎平方メートル毎年"): the shape that
// energy_per_area_years_as finds. Nothing when the text holds none.
std::optional<std::u32string> energy_per_area_years_named(std::u32string_view chars, std::u32string_view words);

// A currency's sign and its word ('$', "ドル").
struct SignWord {
    char32_t sign;
    std::u32string_view word;
};
// The text with an amount after one of the currency signs of `signs` written short with a scale's
// letter ("$2.5M", "€50K", "$1.5bn", "$1.3T") in full: thousands, millions and billions ("k", "K",
// "m", "M", "bn", "B") as their digits after the sign ("$2500000"), trillions ("T", "tn") as the
// number, `trillion`, `gap` and the sign's word ("1.3兆ドル", "1.3조 달러"): one to three ASCII
// digits not led by 0, perhaps a point and one to three decimals, the sign after no ASCII letter or
// digit nor a mark of a number, then the scale and no letter or digit. Nothing when the text holds
// none.
std::optional<std::u32string> scaled_currency_amounts_in_full(std::u32string_view chars,
                                                              std::initializer_list<SignWord> signs,
                                                              std::u32string_view trillion, std::u32string_view gap);

// The text with a "×" glued after a count of times ("3× täglich", "günde 3×") written as a blank and
// `times` ("3 kez"): one or two ASCII digits not led by 0 after no letter, digit or mark of a number,
// then "×" and a blank, a mark or the text's end, no product's factor glued after it ("3×4").
// Nothing when the text holds none.
std::optional<std::u32string> glued_times_signs_as(std::u32string_view chars, std::u32string_view times);

// The text with each day and month closed by points after one of `words` and a blank ("mulai
// 01.02.", from the first of February) written as `lead`, the day without its leading zero, a
// blank and its month's name in `months` ("mulai 1 Februari"), so that no clock time nor decimal
// is heard: a day and a month of `fewest_digits` to two ASCII digits each ("1.6." with one), the
// closing point perhaps set apart, then the text's end, a comma, a semicolon, or a blank and no
// digit or dash. Nothing when the text holds none.
std::optional<std::u32string> closed_day_months_after_words_named(std::u32string_view chars,
                                                                  std::initializer_list<std::u32string_view> words,
                                                                  const MonthNames & months, std::u32string_view lead,
                                                                  size_t fewest_digits);

// The text with the letters of a team's wins, draws and losses after their counts ("12 M 3 S 5 K"
// for menang, seri, kalah) written as `words` in turn ("12 menang 3 seri 5 kalah"), so that no
// letter reads as a unit: one to three ASCII digits after no letter, digit or mark of a number, a
// blank and the first of `letters`, then so the second and the third, each between blanks, and
// no letter or digit after the third. Nothing when the text holds none.
std::optional<std::u32string> standing_letters_named(std::u32string_view chars, const std::array<char32_t, 3> & letters,
                                                     const std::array<std::u32string_view, 3> & words);

// The text with the slash between a counted word and a span of time written as `per` between
// blanks ("8 tablet/24 jam" as "8 tablet per 24 jam", at most eight tablets in a day and a night),
// so that the slash is said: a word after a digit and a blank, its first letter no ASCII capital,
// then "/", one to three ASCII digits, a blank and one of `spans`, or with `bare` the span right
// after the slash ("8 tablet/hari"); no ASCII letter after the span. Nothing when the text holds
// none.
std::optional<std::u32string> counted_word_slashes_as(std::u32string_view chars,
                                                      std::initializer_list<std::u32string_view> spans, bool bare,
                                                      std::u32string_view per);

// The text with each batch code after one of `words` and a blank ("LOT A1234B") written with its
// capitals apart and its digits one by one as `digits` names them, a blank between ("LOT A satu dua
// tiga empat B"), so that no number is heard in it: four to `most` ASCII capitals and digits, one
// digit at least, no letter or digit after them. With `lettered`, a capital at least and no
// hyphen, slash, point or comma before a digit after them ("4711-2024" stays). Nothing when the
// text holds none.
std::optional<std::u32string> batch_codes_after_words_said(std::u32string_view chars,
                                                           std::initializer_list<std::u32string_view> words,
                                                           const std::array<std::u32string_view, 10> & digits,
                                                           size_t most = 12, bool lettered = false);

// The text with the blank dropped between a coordinate's minutes or seconds and its side
// ("45°30′ N" as "45°30′N", as the glued side reads): a digit, "′" or "″", a blank and one of
// `sides` with no letter, digit or hyphen after it, a "°" among the eight characters before the
// mark.
// Nothing when the text holds none.
std::optional<std::u32string> coordinate_sides_joined(std::u32string_view chars,
                                                      std::initializer_list<std::u32string_view> sides);

// The text with the slash between a bare price and its unit written as `per` between blanks
// ("Pertamax 12.950/liter" as "12.950 per liter", "sewa 1,500/bulan"), so that the slash is said: ASCII
// digits, perhaps grouped or with decimals by points or commas (each before a digit), after a
// blank or the text's start, then "/" and one of `units` with no letter or digit after it. Nothing
// when the text holds none.
std::optional<std::u32string> bare_price_slashes_as(std::u32string_view chars,
                                                    std::initializer_list<std::u32string_view> units,
                                                    std::u32string_view per);

// The text league_columns_named writes for the column `column` (0 wins, 1 draws, 2 losses) of a
// league table's row, of the count written `digits` of the value `count` ("12 výher").
using LeagueColumnNoun = std::u32string (*)(size_t column, std::u32string_view digits, unsigned count);

// The text with each column of a row of a league table's wins, draws and losses ("12 V 3 R 5 P")
// written as `noun` gives it, its count with a noun for its letter: three counts of one to three ASCII digits, each
// with a blank and the letter of `letters` for its column after it, a blank between the columns;
// no letter, digit or mark of a number before the first count, no letter or digit after the last
// letter. A lone "5 V" stays. Nothing when the text holds none.
std::optional<std::u32string> league_columns_named(std::u32string_view chars,
                                                   const std::array<std::u32string_view, 3> & letters,
                                                   LeagueColumnNoun noun);

// The text with the sign of each countdown of a launch written as `minus` or `plus` between blanks
// ("T−10 s" as "T mínus 10 s", "T+30 min"): a capital "T" after no letter or digit, "−", "-" or
// "+", one to three ASCII digits, then a blank and "s", "min" or "h" with no letter or digit after
// it. A model's "T-34" stays. Nothing when the text holds none.
std::optional<std::u32string> launch_countdown_signs_said(std::u32string_view chars, std::u32string_view minus,
                                                          std::u32string_view plus);

// The text with the slash of each count of hours after a counted noun written as `per` between
// blanks ("8 tablet/24 h" as "8 tablet za 24 h"): a word of letters after no letter or digit, more
// than four or three or more with one not ASCII, at most 32, then "/", one to three ASCII digits,
// a blank and one of `units`, no letter or digit after it. A unit's own slash ("mmol/24 h")
// stays. Nothing when the text holds none.
std::optional<std::u32string> noun_slashes_before_hours_as(std::u32string_view chars, std::u32string_view per,
                                                           std::initializer_list<std::u32string_view> units);

// The text with the slash of each month and year after one of `words` and a blank written as a
// point ("EXP 09/2027" as "EXP 09.2027"), as a label's month and year reads: a month of 1 to 12
// in one or two ASCII digits, "/", a year of four digits from 1900 to 2099, no letter, digit or
// slash after it. Nothing when the text holds none.
std::optional<std::u32string> month_year_slashes_after_words_pointed(std::u32string_view chars,
                                                                     std::initializer_list<std::u32string_view> words);

// The text with each batch code after one of `words` and a blank written with its characters
// apart ("LOT A1234B" as "LOT A 1 2 3 4 B"), so that it reads as a code and not as a number: two
// to sixteen ASCII letters and digits, a letter and a digit among them, no letter, digit or mark
// of a number after them. With `names` (A to Z) and `digits`, each letter and digit is written as
// they name it ("LOT á jedna dva tři čtyři bé"), so that no letter after a digit reads as a unit.
// Nothing when the text holds none.
std::optional<std::u32string> batch_codes_after_words_spelled(
    std::u32string_view chars, std::initializer_list<std::u32string_view> words,
    const std::array<std::string_view, 26> * names = nullptr,
    const std::array<std::string_view, 10> * digits = nullptr);

// The text with each number grouped in thousands by commas and with a decimal point ("$67,432.10")
// written with blanks between its groups and a decimal comma ("$67 432,10"), as the grammars of a
// decimal comma read it: one to three ASCII digits after no letter, digit, point or comma, groups
// of a comma and three digits, a point and one or more digits, no letter or digit after them nor
// a point or a comma before a digit. A lone "1,000" or "2.5" stays. Nothing when the text holds
// none.
std::optional<std::u32string> comma_grouped_point_decimals_as_comma_decimals(std::u32string_view chars);

// The text with a blank for the slash between a wind's direction and its speed ("270°/15 kt" as
// "270° 15 kt"): one to three ASCII digits after no letter, digit or mark of a number, "°/", one
// to three digits, a blank and one of `units` with no letter or digit after it. Nothing when the
// text holds none.
std::optional<std::u32string> wind_direction_slashes_apart(std::u32string_view chars,
                                                           std::initializer_list<std::u32string_view> units);

// The text with the solidus between a counted word and a span of hours ("8 comprimés/24 h") written
// as a blank, `per` and a blank ("8 comprimés par 24 h"): a letter before "/", then one to three
// ASCII digits, a blank or none and "h" with no letter or digit after it. Nothing when the text
// holds none.
std::optional<std::u32string> counts_per_hours_as(std::u32string_view chars, std::u32string_view per);

// The text with the hyphen or en dash between a number with a decimal comma and a whole number
// before a unit ("1,5–2 m", waves' height) written as `to` between blanks, and `from` and a blank
// before the first number when `from` is not empty and not already there ("1,5 à 2 m"): one to three ASCII digits after
// no letter, digit or mark of a number, a comma and digits, the dash, one to three digits with no
// comma, point or digit after them, then a blank or none and a unit of m, cm, mm, km, g, kg, mg,
// l, ml, h, kn or "%", or a blank and "°C", with no letter or digit after it (a verse range, "Jn
// 3,16-18", has none). Nothing when the text holds none.
std::optional<std::u32string> decimal_whole_ranges_before_units_as(std::u32string_view chars, std::u32string_view from,
                                                                   std::u32string_view to);

// The text with the times sign or the "x" glued between a count and a slash before a span
// ("3×/jour", "2x/día", a dose's times a day) written as a blank and `times`, or `once` after a
// count of 1 ("3 fois/jour", "1 vez/día"), so that the count reads before its word and the span
// after "per": one or two ASCII digits after no letter, digit or mark of a number, "×" or "x"
// (perhaps after a blank), then "/" and a letter. Nothing when the text holds none.
std::optional<std::u32string> times_signs_before_slashes_as(std::u32string_view chars, std::u32string_view times,
                                                            std::u32string_view once);

// The text with each day and month closed by points after one of `words` and a blank ("jeudi
// 9.1.", "avant le 1.6.") written as the day, `of` and the name `months` gives its month ("jeudi 9
// janvier", "antes del 1 de junio"), so that no decimal is heard: a day of 1 to 31 and a month of
// 1 to 12 of one or two ASCII digits each, each closed by a point (the last perhaps set apart after
// a blank), then the text's end, a comma, a semicolon or a blank and no digit. The closing point
// stays only at the text's end. Nothing when the text holds none.
std::optional<std::u32string> closed_day_months_after_words_named(std::u32string_view chars,
                                                                  std::initializer_list<std::u32string_view> words,
                                                                  const MonthNames & months, std::u32string_view of);

// The text with "p.p." or "p. p." after a blank and a price ("65 € p.p.", "€65 p.p.", a menu's
// price for each guest) written as `per_person` ("65 € a persona"), so that no percentage points
// are heard: before the blank one of `currencies` after a blank and a number ending in an ASCII
// digit, a currency sign "€", "$" or "£" glued before such a number, or one of `currencies` and
// a blank before it; no letter or digit after the mark. Its last point stays at the text's end. Nothing when the text
// holds none.
std::optional<std::u32string> per_person_marks_after_prices_as(std::u32string_view chars,
                                                               std::initializer_list<std::u32string_view> currencies,
                                                               std::u32string_view per_person);

// The text with each row of a team's wins, draws and losses written with their letters ("12 W 3
// D 5 L", "12W, 3D, 5L") as the counts with the words `many` for them ("12 విజయాలు 3 డ్రాలు 5
// ఓటములు"), a count of 1 with its letter as the words `one` ("ఒక ఓటమి"), no watts or litres: one to three ASCII
// digits after no letter, digit or mark of a number, a blank or none, then W, D and L in turn,
// each with no letter or digit after it and parted from the next count by a blank or ", ".
// Nothing when the text holds none.
std::optional<std::u32string> win_draw_loss_letters_as(std::u32string_view chars,
                                                       const std::array<std::u32string_view, 3> & one,
                                                       const std::array<std::u32string_view, 3> & many);

// The text with each day and month of one or two digits each closed by points ("9.1.", "1.6.")
// after one of `before` and a blank (a weekday's name, "RSVP") or before a blank and a word that
// starts with one of `after` (a word for "by" or "from") written as the day, a blank and its month's name in `months`
// ("గురువారం 9 జనవరి"), no decimal: ASCII digits of a day of 1 to 31 after no letter, digit or
// mark of a number, a point, a month of 1 to 12, then a point (perhaps set apart after a blank)
// before the text's end, a blank or a comma. A day's leading zero is dropped; a point that ends
// the text stays. Nothing when the text holds none.
std::optional<std::u32string> short_pointed_day_months_near_words_named(
    std::u32string_view chars, std::initializer_list<std::u32string_view> before,
    std::initializer_list<std::u32string_view> after, const std::array<std::u32string_view, 12> & months);

// The text with the sign of each launch's countdown written as `minus` or `plus` between blanks
// ("T−10 s" as "T మైనస్ 10 s"), so that no hyphened code or difference is heard: "T" after no
// letter or digit, "−", "-" or "+", one to three ASCII digits, then a blank and s, sec, min or h
// with no letter or digit after it; with "−" the unit may be missing. No letter or digit, nor a
// point, comma or colon and a digit, after the digits. Nothing when the text holds none.
std::optional<std::u32string> launch_countdown_signs_as(std::u32string_view chars, std::u32string_view minus,
                                                        std::u32string_view plus);

// The text with each solidus between a word of an Indian script and a count of hours written
// as a blank, `each`, the count and `hours` ("8 మాత్రలు/24 h" as "8 మాత్రలు ప్రతి 24 గంటలకు"),
// no solidus or raw unit heard: a letter or mark of U+0900 to U+0DFF before "/", one to three
// ASCII digits not led by 0, a blank, then "h" with no letter or digit after it. Nothing when the
// text holds none.
std::optional<std::u32string> hours_after_word_slashes_as(std::u32string_view chars, std::u32string_view each,
                                                          std::u32string_view hours);

// The text with `equals` for each "=" between blanks after a currency's or a coin's code and
// before an amount ("1 BTC = ₹56,00,000" as "1 BTC సమానం ₹56,00,000"), which no sum reads: two to
// five ASCII capitals after a digit and a blank, then " = " and a currency sign or an ASCII digit.
// Nothing when the text holds none.
std::optional<std::u32string> equals_after_currency_codes_as(std::u32string_view chars, std::u32string_view equals);

// The text with the solidus of each mass per a counted volume of a medicine ("10 mg/5 ml")
// written as a blank, `per` and a blank ("10 mg പ്രതി 5 ml"), so that both measures read: a digit
// and a blank before mg, g, mcg or µg, "/", one to three ASCII digits, a blank, then ml, mL or l
// with no letter or digit after it. Nothing when the text holds none.
std::optional<std::u32string> mass_per_counted_volume_as(std::u32string_view chars, std::u32string_view per);

// The text with each en dash between two measures or clock times with their letters ("20 kg–25
// kg", "8 AM–10 PM") written as `from`, the second and `to` ("8 AM മുതൽ 10 PM വരെ"), so that both
// read, no dash: a digit, perhaps a blank, and one to four ASCII letters before "–", then ASCII
// digits (perhaps a point or a comma and digits), perhaps a blank, and one to four ASCII letters
// with no letter or digit after them. `to` may be empty. With `spaced_dash` the dash may stand
// between blanks ("20 Hz – 20 kHz"). Nothing when the text holds none.
std::optional<std::u32string> lettered_measure_dashes_as(std::u32string_view chars, std::u32string_view from,
                                                         std::u32string_view to, bool spaced_dash = false);

// The text with each "p.p." after a price written as `each` ("€65 p.p." as "€65 ఒక్కొక్కరికి"), a
// price per person: a blank after an ASCII digit or a currency sign, "p.p." with no letter or
// digit after it; a point that ends the text stays. Nothing when the text holds none.
std::optional<std::u32string> per_person_marks_as(std::u32string_view chars, std::u32string_view each);

// The text with each amount after a currency sign, written short with a decimal comma or a blank
// before a scale's letter ("$1,3T", "€1.2 bn"), written with a point and the scale glued ("$1.3T",
// "€1.2bn") as scaled_currency_amounts_in_full and the money readers read it: one to three ASCII
// digits not led by 0 right after a sign of "$€£¥₹৳₨", a comma and one or two digits or a point
// and one to three, a blank or none, then a scale of amount_scale_at. Nothing when it holds none.
std::optional<std::u32string> scaled_amount_decimals_glued(std::u32string_view chars);

// The text with each spaced "x", "×" or `product` (the word the shared steps write for "×") between
// a count and a dose ("2 x 500 mg", two tablets of 500 mg) written as `times` ("2 बार 500 mg"), and
// each spaced "x" between a count and an amount of mass, volume or power ("3 x 50 g", "2 x 22 kW")
// written as "×", so that neither is read as a size: one or two ASCII digits not led by 0 after no
// letter, digit or mark of a number, a blank, the sign, a blank, a number perhaps with decimals, a
// blank or none, then the unit and no letter or digit. Nothing when the text holds none.
std::optional<std::u32string> counted_doses_and_amounts_times_as(std::u32string_view chars, std::u32string_view times,
                                                                 std::u32string_view product);

// The text with each mark of a change on the year or the quarter before ("y/y", "YoY", "q/q",
// "QoQ") written as `yearly` or `quarterly`: the mark with no letter, digit or slash about it.
// Nothing when the text holds none.
std::optional<std::u32string> period_change_marks_as(std::u32string_view chars, std::u32string_view yearly,
                                                     std::u32string_view quarterly);

// The text with ` to ` (a blank, `to`, a blank) for each dash of a range between two measures of
// units that differ or not ("20 Hz–20 kHz", "5 kg - 10 kg", "24mm-70mm"): ASCII digits, perhaps
// decimals, a blank or none, a unit of frequency, power, sound, length, mass or volume, a hyphen, en dash or em dash
// perhaps between blanks, then an ASCII digit. Nothing when the text holds none.
std::optional<std::u32string> measure_range_dashes_as(std::u32string_view chars, std::u32string_view to);

// The text with each "<" or ">" before a measure or a percentage ("THD < 0.01%", "< 5 kg") said
// after it as a blank and `less` or `more` ("0.01% سے کم"): the sign after no letter, digit or
// mark, a blank or none, ASCII digits perhaps with decimals, a blank or none, then "%", "‰" or a
// unit of mass, volume, length, time, frequency, sound or power with no letter or digit after it,
// with the units over slashes after it ("mg/L", "ml/min/1.73 m²"); or a bare number between "("
// and ")" ("(< 5.7)", a reference range). With `units_only`, no percentage nor bare number, which a
// grammar reads itself. Nothing when the text holds none.
std::optional<std::u32string> comparisons_after_measures_as(std::u32string_view chars, std::u32string_view less,
                                                            std::u32string_view more, bool units_only = false);

// The text with each equals sign between blanks after a word in a script and before a number
// ("22 ਟਾਂਕੇ × 30 ਕਤਾਰਾਂ = 10 cm", a knitting gauge) written as `equals`: a letter past U+02FF before
// the first blank, an ASCII digit after the second. Nothing when the text holds none.
std::optional<std::u32string> equals_after_script_words_as(std::u32string_view chars, std::u32string_view equals);

// The text with a blank for the hyphen between a count and an English word in small letters
// ("4-star", "5-axis", "10-core") so that the word is read whole, not spelled: one to three ASCII
// digits after no letter, digit or mark of a number, the hyphen, four to twelve small ASCII
// letters with a vowel among them, then no letter or digit. Nothing when the text holds none.
std::optional<std::u32string> count_hyphen_words_apart(std::u32string_view chars);

// The text with the blank inside a landline's number after its trunk code taken out ("080-2345
// 6789" as "080-23456789"), so that it is read digit by digit, not as two thousands: a 0 and two to
// four digits after no letter, digit or mark of a number, a hyphen, three or four digits, a blank,
// then four digits and no digit or mark of a number and a digit. Nothing when the text holds none.
std::optional<std::u32string> landline_blanks_joined(std::u32string_view chars);

// The text with ` to ` (a blank, `to`, a blank) for each dash glued between a clock time and a
// word ("सुबह 9:30–शाम 6:00" as "सुबह 9:30 से शाम 6:00"), so that the times read as a range: one or
// two ASCII digits, a colon, two digits, an en dash (a hyphen leads an ending, "10:00-এ"), then a
// letter past U+02FF. Nothing when the text holds none.
std::optional<std::u32string> dashes_after_clock_times_as(std::u32string_view chars, std::u32string_view to);

// The text with each range of a zoom lens's apertures ("f/3.5-5.6", "f/3.5–f/5.6") written as the
// first aperture, a blank, `to`, a blank and "f/" with the second ("f/3.5 से f/5.6"): "f/", digits
// perhaps with decimals, a hyphen or en dash, perhaps "f/", then digits and decimals and no letter
// or digit. Nothing when the text holds none.
std::optional<std::u32string> aperture_ranges_as(std::u32string_view chars, std::u32string_view to);

// The words of billions and trillions, each in its form after one and after any other amount.
struct BigScaleNames {
    std::u32string_view billion_one;
    std::u32string_view billions;
    std::u32string_view trillion_one;
    std::u32string_view trillions;
};

// The text with an amount after one of the currency signs of `signs` written short with a letter
// of billions or trillions ("$1,3T", "$4B", "$2.5 bn") as the number with `decimal` as its point,
// the scale's word of `names` and the sign's word ("1,3 billioner dollar"): one to three ASCII
// digits not led by 0 (but "0,5"), perhaps a comma or a point and one or two decimals, the sign
// after no ASCII letter or digit nor a mark of a number, then "B" or "T" glued, or "bn" or "tn"
// glued or after a blank, with no letter or digit after it. Nothing when the text holds none.
std::optional<std::u32string> big_scaled_currency_amounts_named(std::u32string_view chars,
                                                                std::initializer_list<SignWord> signs, char32_t decimal,
                                                                const BigScaleNames & names);

// The text with the doubled point that ends it after a room's number or a lens's aperture ("rom H
// 1.05..", "f/1.4..": a date's point and the sentence's, as the shared steps leave them) written
// as a blank and one point, so that no date is read: one or two ASCII digits, ".", one or two
// ASCII digits and "..", then nothing but blanks and closing marks; before the digits "f/" after
// no letter, or one of `rooms` (lower case) and a blank, perhaps one ASCII capital and a blank
// between them. Nothing when the text ends otherwise.
std::optional<std::u32string> final_room_and_aperture_points_apart(std::u32string_view chars,
                                                                   std::initializer_list<std::u32string_view> rooms);

// The text with the slash between two measures of a sound device's sheet ("24 bit/192 kHz", "89
// dB/1 W/1 m") written as a blank, so that both read: an ASCII digit, perhaps a blank or a
// hyphen, "dB", "bit", "Bit", "W", "Hz" or "kHz" before it, then ASCII digits (perhaps a point or
// a comma and digits), perhaps a blank, and one to four ASCII letters with no letter or digit
// after them. Nothing when the text holds none.
std::optional<std::u32string> audio_measure_slashes_apart(std::u32string_view chars);

// A mark after a percentage and the words it is read as.
struct PercentMark {
    std::u32string_view mark;
    std::u32string_view words;
};
// The text with each mark after a percentage ("13,5 % vol.", "4,7 % alk.", "12 % alc./vol.", an
// alcohol's strength; no book's volume) written as a blank and its words after the sign ("13,5 %
// от объёма"): an ASCII digit, a blank or none, "%", a blank or none, then the first of `marks`
// there with no letter or digit after it. A point after the mark (perhaps after a blank) stays
// only where it ends the text or a capital letter follows. Nothing when the text holds none.
std::optional<std::u32string> percent_marks_as(std::u32string_view chars, std::initializer_list<PercentMark> marks);

// The text with "pp" or "p.p." of percentage points after a number with a sign or decimals
// ("−0,3 pp", "+1 pp", "+2,5 p.p.", a report's change) written as `one` after a lone 1, else as
// `many`: ASCII digits, perhaps a comma or a point and more digits, after "+", "-" or "−" or with
// decimals, then a blank and the mark with no letter or digit after it. A bare "45 pp" (pages)
// stays. Nothing when the text holds none.
std::optional<std::u32string> comma_percentage_points_as(std::u32string_view chars, std::u32string_view one,
                                                         std::u32string_view many);

// The text with the slash between two numbers after one of `words` written as `gap`, so that they
// read side by side as natives say them, no fraction: a visual acuity ("Visus 20/20", "視力20/20",
// "ראייה 6/6"), a size of clothes ("サイズ38/40"): the word (either case of its first letter), perhaps a colon and a
// blank, then one to three ASCII digits not led by 0 each side of "/", no letter, digit, slash or point after. Nothing
// when the text holds none.
std::optional<std::u32string> numbers_paired_after_words_as(std::u32string_view chars,
                                                            std::initializer_list<std::u32string_view> words,
                                                            std::u32string_view gap);

// The text with the slashes of a speaker's sensitivity ("89 dB/1 W/1 m", "87 dB/2.83 V/1 m", "87
// dB (1 W/1 m)") written as `first` and `second` ("89 dB per 1 W per 1 m"), so that each measure
// reads with its unit: "dB" after a digit, perhaps a blank between, then "/" or a blank and "(", a
// number (perhaps a point or a comma and digits), perhaps a blank, W or V, "/", a number, perhaps a
// blank, then "m" with no letter or digit after it, and ")" after it when a bracket opened.
// Nothing when the text holds none.
std::optional<std::u32string> speaker_sensitivity_slashes_as(std::u32string_view chars, std::u32string_view first,
                                                             std::u32string_view second);

// The text with each bit depth ("24-bit", "10bit", "24 bit") written as its number, a blank and
// `bit` ("24 ビット"), and a sample rate after it over a slash ("24-bit/192 kHz") parted from it by
// `gap`: one or two ASCII digits not led by 0 nor a lone 1 after no ASCII letter or digit nor mark of a number, then
// "-bit", "bit" or " bit" with no letter or digit after it, nor "/s"; the rate ASCII digits,
// perhaps a point and digits, perhaps a blank and "kHz". Nothing when the text holds none.
std::optional<std::u32string> bit_depths_as(std::u32string_view chars, std::u32string_view bit,
                                            std::u32string_view gap);

// The text with the colons of a video's chroma subsampling ("4:2:2", "4:2:0", "4:4:4", "3:1:1")
// written as `between` ("4 2 2", "4対2対2"), and `after` after it before a blank and a digit
// ("4:2:2、10-bit"), so that no clock time nor ratio of two reads, nor a number joined to the next:
// "3" or "4", ":", a digit of 0, 1, 2 or 4, ":" and another, no ASCII letter or digit nor mark of
// a number or colon before it, no letter, digit, colon or point and digit after it. Nothing when
// the text holds none.
std::optional<std::u32string> chroma_subsamplings_as(std::u32string_view chars, std::u32string_view between,
                                                     std::u32string_view after);

// The text with the slash between a video's resolution and its frame rate ("8K/30p", "4K/120fps",
// "1080p/60") written as `gap` ("8K 30p"): after no ASCII letter or digit nor mark of a number, one
// or two ASCII digits (perhaps a point and a digit) and "K", or three or four digits and "p"; "/",
// one to three ASCII digits, then "p", "i", "fps", "Hz" or nothing, with no letter or digit after it.
// Nothing when the text holds none.
std::optional<std::u32string> video_mode_slashes_as(std::u32string_view chars, std::u32string_view gap);

// The text with a "×" glued to a count before a blank and a number ("2× 0,33 l", a pack of two)
// written as a blank and `times` ("2 × 0,33 l"), so that it reads as the product it is: one or two
// ASCII digits not led by 0 after no ASCII letter or digit nor mark of a number, "×", a blank and
// an ASCII digit. Nothing when the text holds none.
std::optional<std::u32string> glued_times_before_numbers_as(std::u32string_view chars, std::u32string_view times);

// The text with each count times an amount of a unit other than a length ("2 x 500 mg", "2 × 22
// kW", "3×50 g") written as the count, `count_ending`, a comma, `each` and the amount ("2, తలా 500
// mg"), a count of items of so much each: two to 99 in ASCII digits after no letter, digit or mark
// of a number, then "x" or "×" with a blank or none on each side, or `times` (the word a spaced
// "×" comes as) between blanks, then ASCII digits (perhaps a point and digits), a blank or none,
// and a unit of mass, volume, power, charge, frequency, storage or pixels with no letter or digit
// after it. A product without a unit ("3 × 4 = 12") and a size ("2 x 3 m") stay. Nothing when the
// text holds none.
std::optional<std::u32string> counted_unit_amounts_each_as(std::u32string_view chars, std::u32string_view times,
                                                           std::u32string_view count_ending, std::u32string_view each);

// The text with the blank dropped between an amount after a currency sign and the letters of its
// scale ("€1.2 bn" as "€1.2bn"), so that it reads as the glued one does: "$", "€", "£" or "₹" after
// no letter or digit, ASCII digits (perhaps a point and digits), a blank, then "bn", "mn", "m",
// "M", "B", "k" or "K", then a blank, a mark of a clause's end or the text's end. Nothing when the
// text holds none.
std::optional<std::u32string> currency_scale_letters_glued(std::u32string_view chars);

// The text with a blank on each side of each slash glued between two measures ("89 dB/1 W/1 m" as
// "89 dB / 1 W / 1 m", a speaker's sensitivity), so that each reads: an ASCII digit, a blank and
// one to four ASCII letters before "/", then ASCII digits (perhaps a point and digits) other than
// 100, a blank and one to four ASCII letters with no letter or digit after them. A rate ("km/h",
// "l/100 km") and a pair of codes ("4G/5G") stay. Nothing when the text holds none.
std::optional<std::u32string> slashes_between_measures_spaced(std::u32string_view chars);
// As slashes_between_measures_spaced, the units also glued to their numbers ("220V/50Hz", a mains
// supply).
std::optional<std::u32string> slashes_between_glued_measures_spaced(std::u32string_view chars);

// The text with the "k" or "K" glued after a number of grouped thousands ("1,040k", a screen's dots)
// written as a blank and `k` ("1,040 కె"), the letter as the grammar says it after a short number
// ("40k"): one to three ASCII digits at the text's start or after a blank or "(", then one or more
// times a comma and three digits, "k" or "K", and no letter or digit after it. Nothing when the
// text holds none.
std::optional<std::u32string> grouped_thousands_before_k_as(std::u32string_view chars, std::u32string_view k);

// The text with a day and a month closed by points, one of them of a single digit, after one of
// `words` and a blank ("до 1.6.", "с 1.9. по 15.9.") written with two digits each ("до 01.06"),
// the way a grammar reads a date, so that no decimal is heard: a day of 1 to 31 and a month of 1
// to 12 of one or two ASCII digits, then the text's end, a comma, a semicolon, or a blank and no
// digit or dash. A date joined by one of `joiners` to one so written is written so too ("до 1.6.
// и 12.7."). The closing point stays where it ends a sentence. Nothing when the text holds none.
std::optional<std::u32string> one_digit_closed_day_months_padded(std::u32string_view chars,
                                                                 std::initializer_list<std::u32string_view> words,
                                                                 std::initializer_list<std::u32string_view> joiners);

// The text with the slash after a unit of a measure before a count of another written as `per`
// ("89 дБ/1 Вт/1 м", a speaker's sensitivity, as "89 дБ на 1 Вт на 1 м"), so that each measure
// reads: an ASCII digit, a blank or none, one of `units`, "/" and an ASCII digit. Nothing when
// the text holds none.
std::optional<std::u32string> unit_slashes_before_counts_as(std::u32string_view chars,
                                                            std::initializer_list<std::u32string_view> units,
                                                            std::u32string_view per);

// The text with an audio's bit depth before the slash of its sample rate ("24-bit/192 kHz", "24
// бит/192 кГц") written as its number, a blank, `bit` and `apart` ("24 бит, 192 кГц"): one or
// two ASCII digits after no letter, digit or mark of a number, a blank, a hyphen or none, one of
// `bits`, then "/" and an ASCII digit. Nothing when the text holds none.
std::optional<std::u32string> bit_depths_before_rates_as(std::u32string_view chars,
                                                         std::initializer_list<std::u32string_view> bits,
                                                         std::u32string_view bit, std::u32string_view apart);

// The text with each short form of `names` before a blank and an ASCII digit written as its
// whole word ("т. 5" as "точка 5", "вътр. 204" as "вътрешен 204"): the short form after the
// text's start, an opening bracket, or a blank after no digit (so "5 т. 3" keeps a unit's
// sign). Nothing when the text holds none.
std::optional<std::u32string> short_labels_before_numbers_named(std::u32string_view chars, TextPairs names);

// The text with the en dash glued between a measure with its unit and a number written with a
// blank on each side ("40 Гц–20 кГц" as "40 Гц – 20 кГц"), as a spaced range reads: an ASCII
// digit, a blank, one to four letters, "–" and an ASCII digit. Nothing when the text holds none.
std::optional<std::u32string> unit_dashes_before_numbers_spaced(std::u32string_view chars);

// The text with a "+" before a fraction written as `plus` and a blank ("+1/3 EV" as "плюс 1/3
// EV"): the sign after no letter, digit or mark of a number, then ASCII digits, "/" and ASCII
// digits with no letter, digit or slash after them. Nothing when the text holds none.
std::optional<std::u32string> plus_before_fractions_as(std::u32string_view chars, std::u32string_view plus);

// The text with the times sign between a count and a measure of one of `units` written as `by`
// ("2 × 50 Вт", "2× 0,33 л" as "2 по 50 Вт", a pair of channels, two bottles): one or two ASCII
// digits after no letter, digit or mark of a number, "×" glued or set apart by blanks, or
// `times` as the shared steps write a spaced sign (" умножить на "; none when empty), a whole
// number of ASCII digits or a 0 with a comma or a point and digits, a blank and the unit with no
// letter or digit after it, nor "=" or `equals` (" равно", as the shared steps write it) of a
// product. Nothing when the text holds none.
std::optional<std::u32string> counts_times_measures_by(std::u32string_view chars,
                                                       std::initializer_list<std::u32string_view> units,
                                                       std::u32string_view times, std::u32string_view equals,
                                                       std::u32string_view by);

// The text with the slash of each pair of currency codes ("EUR/USD") written as a blank, `word`
// and a blank, so that the pair is heard as one against the other; each code among `names` is
// written as its name ("USD/THB" as "ดอลลาร์สหรัฐ ต่อ บาท"): two codes of a known currency or
// coin, three or four ASCII capitals each, with no letter, digit or slash before or after them.
// Nothing when the text holds none.
std::optional<std::u32string> currency_pair_slashes_as(std::u32string_view chars,
                                                       std::initializer_list<WrittenAndSaid> names,
                                                       std::u32string_view word);

// The text with each thousands mark "k" or "K" glued to a number grouped by `group` ("1,040k") written
// as three more zeros in a group ("1,040,000"), so that the whole count reads: one to three ASCII
// digits after no letter, digit or mark of a number, one or more groups of `group` and three
// digits, then "k" with no letter or digit after it. Nothing when the text holds none.
std::optional<std::u32string> grouped_thousand_marks_expanded(std::u32string_view chars, char32_t group);

// The text with each degree of Plato of a beer ("12 °P") written as the number, a blank and
// `degrees` ("12 derajat Plato"): a digit, perhaps a blank, then "°P" with no letter or digit after
// it. Nothing when the text holds none.
std::optional<std::u32string> plato_degrees_as(std::u32string_view chars, std::u32string_view degrees);

// The words of an alcohol's strength after a percent sign: by volume ("vol."), of alcohol
// ("alc.") and of alcohol by volume ("alc./vol.").
struct AlcoholWords {
    std::u32string_view volume;
    std::u32string_view alcohol;
    std::u32string_view alcohol_by_volume;
};
// The text with each mark of an alcohol's strength after its percent sign ("13.5 % vol.", "12 %
// alc.", "4.7 % alk./vol.") written as its words ("13.5 % isi padu"), as percent_marks_as writes
// "vol", "alc" or "alk", and "alc./vol", "alk./vol" or "alc/vol".
std::optional<std::u32string> alcohol_volume_marks_as(std::u32string_view chars, const AlcoholWords & words);

// The text with each dash of a range of hours after a range of weekdays ("Isnin–Jumaat 9–5")
// written as a blank, `to` and a blank ("9 hingga 5"), so that no score is heard: "-" or "–" and
// one of `weekdays`, a blank, one or two ASCII digits, "-" or "–", then one or two ASCII digits,
// each hour no more than 24, with no letter, digit, colon or dash after them,
// nor a point or a comma and a digit. Nothing when the text holds none.
std::optional<std::u32string> hour_ranges_after_weekdays_as(std::u32string_view chars,
                                                            std::initializer_list<std::u32string_view> weekdays,
                                                            std::u32string_view to);

// The text with a video's resolution and its progressive frame rate over a slash or a blank ("8K/30p",
// "4K 60p") written as "8K 30 p", so that neither a thousand nor minutes are heard: one digit after
// no letter, digit or mark of a number, "K", "/" or a blank, two or three ASCII digits, then "p"
// with no letter or digit after it. Nothing when the text holds none.
std::optional<std::u32string> video_frame_rates_spaced(std::u32string_view chars);

// Whether one of `words` stands before `pos` as any_word_before takes it, or before one ASCII
// capital and one blank there: a room's number after its wing («místnosti H 1.05», "sali B 2.14").
template <typename Words>
bool room_word_before_wing(std::u32string_view chars, size_t pos, const Words & words) {
    const bool wing = pos >= 3 && chars[pos - 1] == ' ' && chars[pos - 2] >= 'A' && chars[pos - 2] <= 'Z';
    return any_word_before(chars, pos, words) || (wing && any_word_before(chars, pos - 2, words));
}

// The text with the slash of a yarn's weight per its length ("100 g/200 m") written as a blank,
// `per` and a blank ("100 g na 200 m"), so that both measures read: an ASCII digit, perhaps a
// blank, "g/", a number (perhaps with a point or a comma), perhaps a blank, and m with no letter or
// digit after it. Nothing when the text holds none.
std::optional<std::u32string> yarn_weight_slashes_as(std::u32string_view chars, std::u32string_view per);

// The text with each list of two to seven short weekdays parted by a comma and a blank before
// office hours ("Po, St 8:00–12:00") written with every day but the last as its name ("pondělí,
// St 8:00–12:00"), the last left to short_weekdays: written forms of `days`, the first starting a
// word with a capital, each but the last before ", ", the last before a blank and an ASCII digit. Nothing when the
// text holds none.
std::optional<std::u32string> short_weekday_comma_lists_named(std::u32string_view chars, const ShortWeekday (&days)[7]);

// The text with each flight's number after one of `words` and a blank ("ఫ్లైట్ AI 202", "flight
// 6E 5312") written with its digits apart ("AI 2 0 2"), so that it reads as a code, no count: an
// airline's code as flight_number finds it, one to four ASCII digits glued or after a blank, no
// letter or digit after. Nothing when the text holds none.
std::optional<std::u32string> flight_numbers_apart(std::u32string_view chars,
                                                   std::initializer_list<std::u32string_view> words);

// The text with the slash of a price per one of `words` ("₹6.50/యూనిట్", a tariff per unit)
// written as a blank, `per` (if any) and a blank, and `after` (with a blank before it, when given)
// after the word ("₹6.50 ప్రతి యూనిట్"), so that the amount reads whole: ASCII digits perhaps with
// commas and a point after "₹" or "Rs" (a blank between or none), "/", then the word standing
// whole. Nothing when the text holds none.
std::optional<std::u32string> prices_per_words_as(std::u32string_view chars,
                                                  std::initializer_list<std::u32string_view> words,
                                                  std::u32string_view per, std::u32string_view after);

// The text with each postal code parted three and three by a blank after one of `words` ("PIN
// 751 001") written whole ("PIN 751001"), so that the grammar reads its six digits one by one as it
// does the whole code: the code as pin_code finds it after the word. Nothing when the text holds none.
std::optional<std::u32string> pin_code_blanks_dropped(std::u32string_view chars,
                                                      std::initializer_list<std::u32string_view> words);

// The text with the signs after a letter grade that one of `words`, perhaps a colon, and a blank
// lead ("గ్రేడ్ A+", "ಗ್ರೇಡ್: B-") written as a blank and `plus` for each "+" (up to three, as an
// energy class's "A+++") or a blank and `minus` for a "-" or "−" ("A ప్లస్"): one ASCII capital,
// then the signs, no letter, digit or further sign after them. Nothing when the text holds none.
std::optional<std::u32string> grade_signs_as(std::u32string_view chars,
                                             std::initializer_list<std::u32string_view> words, std::u32string_view plus,
                                             std::u32string_view minus);

// The text with the colon between a standard's number and its year written as `joint` ("ISO
// 9001:2015" as "ISO 9001, 2015"), so that the year is no ratio: one of `bodies` and a blank
// after no letter, two to five ASCII digits, perhaps a hyphen and more, ":", a year of four
// digits from 1900 to 2099, no digit after it; a hyphen there before a letter ("2015-sertifisert")
// becomes a blank. Nothing when the text holds none.
std::optional<std::u32string> standard_years_apart(std::u32string_view chars,
                                                   std::initializer_list<std::u32string_view> bodies,
                                                   std::u32string_view joint);

// The text with the dash of each range of clock times after one of `words` and a blank ("zwischen
// 10:00–14:00") written as `joint` between blanks ("zwischen 10:00 und 14:00"), as a span
// between two times is said: hours of one or two ASCII digits up to 24, ":" or "." and two digits
// of minutes, "-" or "–", another such time, no letter or digit after it. Nothing when the text
// holds none.
std::optional<std::u32string> clock_ranges_after_words_as(std::u32string_view chars,
                                                          std::initializer_list<std::u32string_view> words,
                                                          std::u32string_view joint);

// The text with each school mark and its minus after one of `words` and a blank ("fikk 5-", "een
// 6-") written as its word in `marks` (those of 1 to 10), a blank and `minus` ("een zes min", no
// minutes): one or two ASCII digits from 1 to 10, "-", then the text's end, a mark that closes a
// clause, or a blank and a word, but for one of `joins` before a compound's number ("een 2- of
// 3-kamerwoning" keeps its hyphen). Nothing when the text holds none.
std::optional<std::u32string> mark_minuses_after_words_as(std::u32string_view chars,
                                                          std::initializer_list<std::u32string_view> words,
                                                          std::initializer_list<std::u32string_view> joins,
                                                          const std::array<std::u32string_view, 10> & marks,
                                                          std::u32string_view minus);

// The text with the slash of each mark out of a top before a word that starts with one of `stems`
// (lower case) written as `join` between blanks ("18/20 bodov" as "18 z 20 bodov"): one to three
// ASCII digits after no letter, digit or mark of a number, a slash, a top of 5 to 999 not below
// the mark, then a blank and the word. Nothing when the text holds none.
std::optional<std::u32string> marks_out_of_before_words_as(std::u32string_view chars,
                                                           std::initializer_list<std::u32string_view> stems,
                                                           std::u32string_view join);

// The text with each school class after one of `words` and a blank, written as its year and a
// letter ("klasa 7b", "klasy 3 a"), said as `said` gives the year from it and the word, then a
// blank and the letter: a year of 1 to 13 in one or two ASCII digits, perhaps a blank, one letter
// of A to H or a to h and no letter or digit after it. Nothing when the text holds none.
std::optional<std::u32string> class_years_said(
    std::u32string_view chars, std::initializer_list<std::u32string_view> words,
    const std::function<std::optional<std::u32string>(unsigned year, std::u32string_view word_before)> & said);

// The text with each frame rate after a video's resolution in K ("8K/30p", "4K 60p", "4K/50i")
// set apart from its letter, the slash a blank and the letter a capital ("8K 30 P"), so that the
// letter reads as one and not as a page: a digit and K, a slash or a blank, two or three ASCII
// digits, then "p" or "i" with no letter or digit after it. Nothing when the text holds none.
std::optional<std::u32string> frame_rate_letters_apart(std::u32string_view chars);

// The text with the dash of each range of film speeds after "ISO" ("ISO 100–51200", "ISO
// 100-6400") written as `to` between blanks ("ISO 100 a 51200"): "ISO" after no letter or digit,
// a blank, two to six ASCII digits, "-" or "–", then two to six ASCII digits with no letter or
// digit after them, nor a point or a comma before a digit. Nothing when the text holds none.
std::optional<std::u32string> film_speed_ranges_as(std::u32string_view chars, std::u32string_view to);

// The text with each mark of a phone's extension, one of `marks` with its point ("ext." or,
// its point set apart, "ext ."), before a blank and an ASCII digit written as `word` ("ext. 204"
// as "extensão 204"): the mark after no letter or digit, nor right after a number and a blank (a
// telephone's own). Nothing when the text holds none.
std::optional<std::u32string> extension_marks_as(std::u32string_view chars,
                                                 std::initializer_list<std::u32string_view> marks,
                                                 std::u32string_view word);

// The text with each quarter of a year written short, a digit 1 to 4 and "T" before a blank and a
// year ("3T 2025"), written as its name from `quarters` and `of` before the year ("tercer
// trimestre de 2025"): the digit after no letter, digit or mark of a number, the year four ASCII
// digits from 1900 to 2099 with no letter or digit after them. Nothing when the text holds none.
std::optional<std::u32string> quarters_before_years_named(std::u32string_view chars,
                                                          const std::array<std::u32string_view, 4> & quarters,
                                                          std::u32string_view of);

// The text with a blank and the words of a unit for its slash and symbol after a power of ten
// ("250 × 10³/μL" as "250 × 10³ 毎マイクロリットル"), as powers_of_ten_per_litre_as does for "/L":
// "10" after no letter or digit, a raised exponent, then one of the written `units` ("/μL") and
// no letter or digit after it, each with its words. Nothing when the text holds none.
std::optional<std::u32string> powers_of_ten_per_units_as(
    std::u32string_view chars, std::initializer_list<std::pair<std::u32string_view, std::u32string_view>> units);
// Words for the arrows of measured values: `high` and `low` for a value's flag, `up` and `down`
// for a climb's ascent and descent.
struct ArrowWords {
    std::u32string_view high;
    std::u32string_view low;
    std::u32string_view up;
    std::u32string_view down;
};

// The text with each arrow "↑" or "↓" written as its words: after a digit, a letter, "%" or ")" and
// perhaps a blank, before no letter or digit ("126 mg/dL ↑", a value above its range), as `high` or
// `low`; before perhaps a blank and an ASCII digit ("↑ 850 m"), as `up` or `down`, or dropped where
// that word and a blank stand before it already ("naik ↑ 850 m"). Nothing when the text holds none.
std::optional<std::u32string> value_arrows_as(std::u32string_view chars, const ArrowWords & words);

// The text with each unit after a count and a slash written as its words in `units` ("7500 /µl",
// "250000/µL" as "7500 per microlitre", a count in each microlitre): an ASCII digit, perhaps a
// blank, "/", then a key of `units` whole, with no letter or digit after it. Nothing when the text
// holds none.
std::optional<std::u32string> units_per_count_as(std::u32string_view chars,
                                                 std::initializer_list<WrittenAndSaid> units);

// A pair of clothing sizes, `span` at `start`, after one of `words` and a blank ("размер 48/50",
// "зріст 170/176") or in brackets after such a pair ("размер 44/46 (48/50)"), `open` the bracket as
// it stands before the span ("( " where brackets were spaced): two or three ASCII digits not led by
// a zero, a slash and two or three more. With `glued`, the word may stand glued to letters before
// it ("เสื้อไซส์ 38/40") or to the pair ("サイズ36/38"), and a wide bracket may stand with no blank
// before it ("サイズ36/38（40/42）").
// The two sizes as written; nothing for another span.
std::optional<std::pair<std::string_view, std::string_view>> size_pair_after_words(
    std::u32string_view chars, size_t start, std::string_view span, std::initializer_list<std::u32string_view> words,
    std::u32string_view open = U"(", bool glued = false);

// The text with each postal code before a place's name written as its speakers read it: `head`
// and `tail` ASCII digits after the text's start or a blank after no digit, then a blank and a
// capital ("75008 Paris"). The head, each 0 that leads the tail and the rest of the tail are
// written apart, each read as a number ("75 0 0 8 Paris"). A head of no digits writes every digit
// apart ("2 0 1 2 1 Milano"); a tail of zeros only stays as written ("33000 Bordeaux"). Nothing
// when the text holds none.
std::optional<std::u32string> postcodes_before_places_as(std::u32string_view chars, size_t head, size_t tail);

// The text with a code after one of `words` (label_word_before) spelled out, the names `letter`
// gives its capitals and the words `digits` of 0 to 9 for its digits, all apart ("Localizador:
// K7XQ2P" as "Localizador: ka siete equis cu dos pe"), no digit left to agree with a letter's
// name: five to thirty ASCII capitals and digits with a capital among them, no letter, digit,
// hyphen or slash after them. Nothing when the text holds none.
std::optional<std::u32string> codes_after_words_spelled(std::u32string_view chars,
                                                        std::initializer_list<std::u32string_view> words,
                                                        std::optional<std::string> (*letter)(std::string_view),
                                                        const std::array<std::u32string_view, 10> & digits);

// The text with each court's case number, a senate's number, its register's capitals and a
// number over a year ("3 K 123/24"), written with the names `letter` gives the capitals and
// `slash` for its slash between blanks ("3 ka 123 barre 24"), so that it reads as no kelvin nor
// fraction: one to three ASCII digits after no letter, digit or mark of a number, a blank, one to
// three capitals, a blank, one to six digits, "/" and a year of two or four digits with no letter,
// digit or slash after it. Nothing when the text holds none.
std::optional<std::u32string> court_case_numbers_as(std::u32string_view chars,
                                                    std::optional<std::string> (*letter)(std::string_view),
                                                    std::u32string_view slash);

// The text with the unit of a filtration rate per body surface ("ml/min/1,73 m²", "mL/min/1.73m2")
// written with `per_minute` for its "ml/min/" and a blank before its area ("90 ml/min/1,73 m²" as
// "90 millilitres par minute pour 1,73 m²"): "ml" or "mL" after a blank or a digit, "/min/1", a
// comma or a point, "73", perhaps a blank, "m²" or "m2" with no letter or digit after it. Nothing
// when the text holds none.
std::optional<std::u32string> filtration_rate_units_as(std::u32string_view chars, std::u32string_view per_minute);

// The text with each flight's number that flight_number finds after one of `words` written as its
// words, the airline's code as written and the digits one by one in `digits` ("Vol AF 1234" as
// "Vol AF un deux trois quatre"), so that it reads as a code and not as a quantity. Nothing when
// the text holds none.
std::optional<std::u32string> flight_numbers_said(std::u32string_view chars,
                                                  std::initializer_list<std::u32string_view> words,
                                                  const std::array<std::string_view, 10> & digits);

// The text with each dose schedule of three or four doses ("1–0–1", "1-1-1-1", "½-0-½") written
// as its doses' words between blanks, `digits` naming 0 to 9 and `half` the half (none takes no
// half; "1 0 1" said "eins null eins"), so that no range or date is heard: a digit from 0 to 4 or "½" each, joined by
// "-" or "–" with no blank, after no letter, digit, mark of a number or dash, and no letter,
// digit, dash, nor a point, comma or colon and a digit after it. Nothing when the text holds none.
std::optional<std::u32string> dose_schedules_said(std::u32string_view chars,
                                                  const std::array<std::u32string_view, 10> & digits,
                                                  std::u32string_view half = {});

// A time signature that time_signatures_said found: the text before it, its two numbers and the
// text after it.
struct TimeSignature {
    std::u32string_view before, upper, lower, after;
};

// The words a language says a time signature with, or none where it reads none there.
using TimeSignatureSaying = std::function<std::optional<std::u32string>(const TimeSignature &)>;

// The text with each time signature beside a word for metre, bar or time ("compasso 3/4", "3/4
// ताल", "3/4-takt") written as `said` says it ("3 por 4", "3 fjärdedels takt"), so that no
// fraction or date reads: one or two ASCII digits not led by 0 after no letter, digit or mark of a
// number, "/" and 2, 4, 8 or 16, no letter, digit or slash nor a point or comma and a digit after
// it; one of `before` and a blank before it, or the start of one of `after` right after it (" ताल",
// "-takt": a hyphen that opens it is written as a blank); with no words given, `said` alone tells.
// Nothing when the text holds none.
std::optional<std::u32string> time_signatures_said(std::u32string_view chars,
                                                   std::initializer_list<std::u32string_view> before,
                                                   std::initializer_list<std::u32string_view> after,
                                                   const TimeSignatureSaying & said);

// A time signature said as its upper number, `between` and its lower number, or the lower's word
// in `lowers` when they are given ("3 बटा 4", "3 fjärdedels"; none for a lower number that
// `lowers` lacks), for time_signatures_said.
TimeSignatureSaying time_signature_as(std::u32string_view between, TextPairs lowers = {});

// The text with the star of a birth and the dagger of a death before a date or a year written as
// `born` and `died` ("(* 12.3.1890, † 1945)" as "(født 12.3.1890, død 1945)"), so that they are
// said and the year reads as one: "*" or "†" at the start, after "(", after a comma or a semicolon
// and a blank, or (the dagger) after a digit and a blank; then a blank and a day of one or two
// ASCII digits with its point, or with a hyphen or a slash and a digit, or a year of three or four digits with no digit
// nor a word in small letters after it but "i", "in", "te" or "på" ("* 100 g" stays). Nothing when the text holds none.
std::optional<std::u32string> life_signs_as(std::u32string_view chars, std::u32string_view born,
                                            std::u32string_view died);

// The text with "+" and "→" between blanks in a chemical equation written as `plus` and `yields`
// ("2H₂ + O₂ → 2H₂O"): the words on both sides led by a capital after a coefficient's digits, if
// any, and of ASCII letters, digits and sub- or superscripts only, one of them with a count or a
// coefficient.
// Nothing when it holds none.
std::optional<std::u32string> reaction_signs_as(std::u32string_view chars, std::u32string_view plus,
                                                std::u32string_view yields);

// The text with the digits of an Indian number plate written apart, so that they read one by one
// ("MH 12 AB 1234" as "MH 12 AB 1 2 3 4", "GJ 01 ..." as "GJ 0 1 ..."): two capitals, one or two
// digits perhaps with a capital glued ("DL 3C"), one to three capitals and four digits, the parts
// parted by blanks or hyphens (written as blanks), with no letter or digit after them. The district's number stays
// unless it starts with 0. Nothing when the text holds none.
std::optional<std::u32string> indian_plate_digits_apart(std::u32string_view chars);

// The text with the colon of each set's score in a list of sets written as "–" ("6:3, 4:6, 7:6
// (7:4)" as "6–3, 4–6, 7–6 (7–4)"), which the dashed sets' reader takes: single digits about the
// colon in a set's shape ("6:4", "7:5", "6:7"), with no letter, digit, point or colon before them
// and a blank, a comma or a bracket after them, next to another such set after a comma, a blank
// or "(", one of the two falling. Nothing when the text holds none.
std::optional<std::u32string> colon_set_scores_dashed(std::u32string_view chars);

// The text with each month and year in digits parted by a point ("12.2027", a pack's best before)
// written as the month's name in `months`, `joiner` and the year ("dezembro de 2027"), so that it
// reads as no number: a month of two ASCII digits from 01 to 12 after no letter, digit, point or
// comma, the point, a year from 1900 to 2099, then no letter or digit, nor a point or a comma and
// a digit. Nothing when the text holds none.
std::optional<std::u32string> month_point_years_named(std::u32string_view chars, const MonthNames & months,
                                                      std::u32string_view joiner);

// The text with each unit of `units` raised to "⁻¹" after a blank ("6,022 × 10²³ mol⁻¹") written
// as its words in `units` ("por mol"): the unit after a blank, "⁻¹", then no letter or digit,
// or with `word_after` no ASCII one (a particle glued, "K⁻¹이다"). Nothing when the text holds none.
std::optional<std::u32string> inverse_units_as(std::u32string_view chars, std::initializer_list<WrittenAndSaid> units,
                                               bool word_after = false);

// The text with `delta` and a blank for each "Δ" of a change before its quantity's capital, and
// `equals` for an equals sign between blanks after it ("ΔH = −286 kJ/mol" as "delta H igual a
// −286 kJ/mol"): "Δ" after no letter or digit, then an ASCII capital. Nothing when the text holds
// none.
std::optional<std::u32string> delta_signs_as(std::u32string_view chars, std::u32string_view delta,
                                             std::u32string_view equals);

// The text with `fold` after a count and before one of `words` ("3 गुना daily", as the shared
// steps write "3× daily", a dose three times a day) written as `times` ("3 बार daily"): one or two
// ASCII digits after no letter or digit, a blank, `fold`, a blank and the word standing whole.
// Nothing when the text holds none.
std::optional<std::u32string> fold_counts_before_words_as(std::u32string_view chars,
                                                          std::initializer_list<std::u32string_view> words,
                                                          std::u32string_view fold, std::u32string_view times);

// The text with a court's file number after one of `words` and a blank ("केस संख्या 3 K 123/24")
// written with its register glued to the file and its slash as `slash` between blanks ("3 K123
// स्लैश 24"), so that it reads as a code, no kelvin nor fraction: one to three ASCII digits, a
// blank, one to four ASCII letters opening with a capital, a blank, one to six digits, "/", two or
// four digits, then no letter, digit or slash. Nothing when the text holds none.
std::optional<std::u32string> court_file_numbers_as(std::u32string_view chars,
                                                    std::initializer_list<std::u32string_view> words,
                                                    std::u32string_view slash);

// The text with the slash before a body surface after a unit ("ml/min/1.73 m²", an eGFR's)
// written as a blank, `per` and a blank ("ml/min प्रति 1.73 m²"): an ASCII letter, "/", digits, a
// point or a comma and digits, a blank or none, then "m²" or "m2" with no letter or digit after;
// with a `mark`, the area's point or comma written as it ("pro 1,73 m²"). Nothing when the text
// holds none.
std::optional<std::u32string> body_surface_slashes_as(std::u32string_view chars, std::u32string_view per,
                                                      char32_t mark = 0);

// The text with the leading zeros dropped from a meter's reading before one of `units` ("04512
// kWh" as "4512 kWh"), so that it reads as the quantity it is: ASCII digits after no letter,
// digit or mark of a number, led by 0 and at least one other digit after the zeros, a blank and
// the unit with no letter or digit after it. Nothing when the text holds none.
std::optional<std::u32string> padded_readings_before_units_unpadded(std::u32string_view chars,
                                                                    std::initializer_list<std::u32string_view> units);

// The text with the sign of a blood group after one of `words` and a blank, perhaps a colon
// before the blank ("ब्लड ग्रुप: B+"), written as a blank and `positive` or `negative` ("B
// पॉज़िटिव"): "A", "B", "AB" or "O", then "+", "-" or "−" with no letter, digit or sign after it.
// Nothing when the text holds none.
std::optional<std::u32string> blood_group_signs_as(std::u32string_view chars,
                                                   std::initializer_list<std::u32string_view> words,
                                                   std::u32string_view positive, std::u32string_view negative);

// The text with each reign's range of years after one of `words` and a blank ("прав. 1740–1786")
// written with `said` for the word and `mark` after the range ("годы правления 1740–1786 гг"),
// so that it reads as years, no quantities: the word after no letter, two years of four ASCII
// digits not led by 0 joined by a hyphen or an en dash, no letter, digit, dash or `mark` after them.
// Nothing when the text holds none.
std::optional<std::u32string> reign_years_as(std::u32string_view chars,
                                             std::initializer_list<std::u32string_view> words, std::u32string_view said,
                                             std::u32string_view mark);

// The text with each mark out of a top after one of `words` ("分数是650/750", "점수 650/750")
// written as `said` gives it from the two ("650分，满分750分"): the word, perhaps one of `links`,
// a colon and blanks, then one to three ASCII digits (a point and one or two more may follow), a
// slash and a top of one to four digits not below the mark, perhaps `unit` glued after it, no
// letter, digit or slash after, nor a point or comma before a digit. With `unit_alone`, a mark
// with `unit` glued after its top, then the end, a blank or a mark of punctuation, needs no word
// before it ("考了94/100分。", not "1/2分钟"). Nothing when it holds none.
std::optional<std::u32string> marks_out_of_after_words_said(
    std::u32string_view chars, std::initializer_list<std::u32string_view> words,
    std::initializer_list<std::u32string_view> links, std::u32string_view unit,
    const std::function<std::u32string(std::u32string_view mark, std::u32string_view top)> & said,
    bool unit_alone = false);

// The text with `joiner` for each hyphen or en dash of a dose's schedule ("1–0–1", "1-1-1-½",
// morning, noon, evening and night; "-" for the grammars that read a hyphened one digit by digit,
// ", " where the counts are said apart), so that it reads as its counts, no range nor score:
// three or four counts of one ASCII digit up to 4 or "½", no letter, digit or mark of a number
// before, no letter, digit or dash after, nor a point or a comma and a digit. Nothing when the
// text holds none.
std::optional<std::u32string> dose_schedule_dashes_as(std::u32string_view chars, std::u32string_view joiner);

// The text with each year and month joined by a point after one of `words` ("有效期至2028.05", a
// date of expiry), perhaps one of `links`, a colon and blanks, written with `year_word` after the
// year and `month_word` after the month without its zero ("2028年5月"), no decimal: a year from
// 1900 to 2099, a point, a month from 1 to 12 in one or two ASCII digits, no digit after nor a
// point and a digit. Nothing when the text holds none.
std::optional<std::u32string> year_point_months_after_words_as(std::u32string_view chars,
                                                               std::initializer_list<std::u32string_view> words,
                                                               std::initializer_list<std::u32string_view> links,
                                                               std::u32string_view year_word,
                                                               std::u32string_view month_word);

// The text with a code led by a lone capital and a blank after one of `words` (label_word_before)
// spelled out, its capitals as `names` (A to Z) and its digits as `digits` name them, all apart
// ("kód K 7Z9" as "kód ká sedm zet devět"), so that no capital reads as a word: one ASCII capital,
// a blank, then one to twelve ASCII capitals and digits led by a digit, no letter, digit, hyphen
// or slash after them. Nothing when the text holds none.
std::optional<std::u32string> letter_led_codes_after_words_spelled(std::u32string_view chars,
                                                                   std::initializer_list<std::u32string_view> words,
                                                                   const std::array<std::string_view, 26> & names,
                                                                   const std::array<std::string_view, 10> & digits);

// The text with each month and year after one of `words` and a blank written with a point
// ("sebelum 12.2027", a best-before date) written with a slash ("sebelum 12/2027"), so that it
// reads as the month and year it is, no decimal: a month of 1 to 12 in one or two ASCII digits,
// ".", a year of four digits from 1900 to 2099, no letter or digit after it nor a point and a
// digit. Nothing when the text holds none.
std::optional<std::u32string> month_year_points_after_words_slashed(std::u32string_view chars,
                                                                    std::initializer_list<std::u32string_view> words);

// The text with each dose's schedule for morning, noon and night (and bedtime) ("1–0–1",
// "1-1-1-1") written as its digits in `digits` apart ("satu nol satu"), no range nor date: three
// or four ASCII digits 0 to 4 joined by the same "-" or "–", no letter, digit, dash, point or
// comma about it, a 0 among them or one of `words` and a blank before. Nothing when the text
// holds none.
std::optional<std::u32string> dose_schedules_after_words_said(std::u32string_view chars,
                                                              std::initializer_list<std::u32string_view> words,
                                                              const std::array<std::string_view, 10> & digits);

// The text with each chemical formula as chemical_formula finds it, perhaps after a count of
// molecules glued to it ("2H₂O"), written as its words: the count and each count in the formula
// read by `number`, the symbols between counts glued as written ("H2SO4" as "H dua SO empat"), an
// ion's sign as `plus` or `minus` ("Na⁺" as "Na plus"); an arrow between blanks after a formula
// ("→", a reaction) as `yields`. Formulas with none of a molecule count, an ASCII count, an
// inner count or a sign stay for the grammar ("CO₂"), and with `ions_only` so does every formula
// without a sign ("H₂O", "H2SO4"). Nothing when the text holds none.
std::optional<std::u32string> chemical_formulas_said(
    std::u32string_view chars, const std::function<std::optional<std::string>(std::string_view)> & number,
    std::u32string_view plus, std::u32string_view minus, std::u32string_view yields, bool ions_only = false);

// The text with `apart` for the hyphen or en dash of each lost game in a row of game scores
// ("21-18, 19-21, 21-15", badminton's or volleyball's, as "21-18, 19 banding 21, 21-15"), so
// that it reads as a score and not as a range: two to seven scores of numbers of one or two
// ASCII digits up to 30, the higher at least 11, parted by ", " or " , ", after no letter, digit or mark
// of a number and before no letter or digit, one of them won (its first number the higher), as a
// range's never is. Nothing when the text holds none.
std::optional<std::u32string> lost_games_in_rows_as(std::u32string_view chars, std::u32string_view apart);

// The text with each flight's number joined to its airline's code by a dash ("IndiGo 6E-512",
// "ఫ్లైట్ AI-202") written with a blank for the dash and its digits apart ("6E 5 1 2"), so that
// it reads as a code: a capital and a digit in either order ("6E", "G8"), or two capitals after
// one of `words` and a blank, after no letter or digit, "-", one to four ASCII digits not led by 0
// (a session's "S3-07" keeps its groups), and no letter, digit or dash after. Nothing when the
// text holds none.
std::optional<std::u32string> dashed_flight_numbers_apart(std::u32string_view chars,
                                                          std::initializer_list<std::u32string_view> words);

// The text with each Indian number plate written with blanks between its parts ("TS 09 EA
// 1234") written whole ("TS09EA1234"), so that the grammar reads it as the code it is: two
// capitals after no letter or digit, a blank, one or two ASCII digits, a blank, one to three
// capitals, a blank, one to four digits, and no letter or digit after. Nothing when the text holds
// none.
std::optional<std::u32string> spaced_number_plates_joined(std::u32string_view chars);

// The text with the plus of a minute of added time before an ordinal's ending or a minute's word
// ("90+3వ", "45+2 నిమిషంలో", or with the plus already written as the word `sum` between blanks)
// written as a blank, `plus` and a blank ("90 ప్లస్ 3వ"): 45, 90, 105 or 120 in ASCII digits after
// no letter, digit or point, the plus, one or two digits, then one of `endings` glued or one of
// `words` after a blank. Nothing when the text holds none.
std::optional<std::u32string> added_minutes_before_words_as(std::u32string_view chars, std::u32string_view sum,
                                                            std::u32string_view plus,
                                                            std::initializer_list<std::u32string_view> endings,
                                                            std::initializer_list<std::u32string_view> words);

// The text with the slash between a unit after a number and one of `words` ("4 g/రోజు", a dose
// per day) written as a blank, `per` and a blank ("4 g ప్రతి రోజు"), so that the unit reads: an
// ASCII digit, a blank if any, one to three ASCII letters, "/", then the word standing whole.
// Nothing when the text holds none.
std::optional<std::u32string> unit_slashes_before_words_as(std::u32string_view chars,
                                                           std::initializer_list<std::u32string_view> words,
                                                           std::u32string_view per);

// A set's score with a colon at `pos` in a list of sets ("6:3, 4:6, 7:6"), the second maybe above
// the first as a lost set's: a digit, a colon and a digit, no ASCII letter, digit or colon on either
// side, and ", " (a blank before the comma or none) and another such score right after it or
// right before it.
std::optional<ColonScore> listed_set_score(std::u32string_view chars, size_t pos);

// indian_plate_digits_apart for a plate whose parts blanks part ("TS 09 AB 1234"), so that a
// grammar keeps its own reading of a plate written with hyphens.
std::optional<std::u32string> spaced_indian_plate_digits_apart(std::u32string_view chars);

// The text with a vehicle's number plate after one of `words` and a blank ("АА 1234 ВС", "А123ВС")
// written with its letters as their `names` say them and its digits one by one in `digits` ("а а
// один два три четыре вэ эс"), so that it reads as a code: one to three capitals that `names`
// holds, a blank or none, one to four ASCII digits, a blank or none, one to three such capitals,
// and no letter or digit after. Nothing when the text holds none.
std::optional<std::u32string> named_plates_after_words_said(
    std::u32string_view chars, std::initializer_list<std::u32string_view> words,
    std::initializer_list<std::pair<char32_t, std::u32string_view>> names,
    const std::array<std::string_view, 10> & digits);

// The text with a unit times units raised to "⁻¹" ("Дж·моль⁻¹·К⁻¹", "J·mol⁻¹") written with a
// slash ("Дж/(моль·К)", "J/mol"), as the grammars read a compound unit: a unit of letters after a
// blank, then one or more "·", letters and "⁻¹", and no letter, digit, "·" or raised sign after.
// Nothing when the text holds none.
std::optional<std::u32string> inverse_unit_products_slashed(std::u32string_view chars);

// The text with each tyre size written out ("205/55 R16 91V" as "doscientos cinco barra cincuenta y
// cinco erre dieciséis noventa y uno uve"): a width of three ASCII digits not led by 0 after no
// letter or digit, "/", a ratio of two digits, a blank if any, "R" or "ZR", a rim of two digits
// and no letter or digit after it, then the load index and speed letter after one blank if any
// (tyre_load_index_end). `number` gives the words of each number, `slash` stands for the "/" and
// `letter` names each capital; one whose number or letter has no words stays. Nothing when the
// text holds none.
std::optional<std::u32string> tyre_sizes_said(std::u32string_view chars, std::u32string_view slash,
                                              std::optional<std::string> (*number)(std::string_view digits),
                                              std::optional<std::string> (*letter)(std::string_view));

// The text with each ISIN spelled out ("DE0007164600"), its capitals as `letter` names them (as
// written without it) and its
// digits as `digits` name them, all apart, so that it reads as the code it is: two ASCII capitals,
// nine ASCII capitals and digits with a digit among them and a check digit, after no letter or
// digit and before none. Nothing when the text holds none.
std::optional<std::u32string> isins_spelled(std::u32string_view chars,
                                            std::optional<std::string> (*letter)(std::string_view),
                                            const std::array<std::u32string_view, 10> & digits);

// The text with each number plate of digits before letters after one of `words` and a blank
// (label_word_before) spelled out ("matrícula 1234 BCD" as "matrícula uno dos tres cuatro be ce
// de"), its digits as `digits` name them and its capitals as `letter` does: four ASCII digits, a
// blank or a dash, two or three ASCII capitals and no letter or digit after. Nothing when the text
// holds none.
std::optional<std::u32string> digit_first_plates_spelled(std::u32string_view chars,
                                                         std::initializer_list<std::u32string_view> words,
                                                         std::optional<std::string> (*letter)(std::string_view),
                                                         const std::array<std::u32string_view, 10> & digits);

// The text with each processor's model written apart ("i7-13700K" as "i 7 13700 ka" with the names
// `letter` gives), so that its tier and number read as numbers and its suffix as letters: "i" and
// one of 3, 5, 7 or 9 after no letter or digit, "-", four or five ASCII digits, up to two ASCII
// capitals and no letter or digit after. Nothing when the text holds none.
std::optional<std::u32string> processor_models_apart(std::u32string_view chars,
                                                     std::optional<std::string> (*letter)(std::string_view));

// The text with each concrete's strength class written apart ("C20/25" as "ce 20 barra 25" with
// `name` for the C, its letters as written where `name` is empty, and `slash` for the "/", a blank
// alone where it is empty, "C 25 30"): "C" or
// a light concrete's "LC" after no letter or digit, a cylinder strength of
// one to three ASCII digits, "/", a greater cube strength of two or three digits and no letter,
// digit, nor a point or a comma and a digit after. Nothing when the text holds none.
std::optional<std::u32string> concrete_classes_apart(std::u32string_view chars, std::u32string_view name,
                                                     std::u32string_view slash);

// The text with the unit after each fraction of ASCII digits written as a part of one unit reads
// ("3/4 pulgadas" as "3/4 de pulgada", "3/4″" as "3/4 di pollice"): a numerator and a denominator
// of one or two digits after no letter, digit, slash or number and a blank, then the first of
// `units` glued or after a blank, no letter after it. A half ("1/2") takes `half` for the
// fraction and its unit, or stays where it is empty. Nothing when the text holds none.
std::optional<std::u32string> fraction_units_as(
    std::u32string_view chars, std::initializer_list<std::pair<std::u32string_view, std::u32string_view>> units,
    std::u32string_view half);

// The text with each quarter of a year written as `letter` and its digit before a slash or a
// blank and a year ("T3/2026", "T3 2026") written as its name from `quarters`, then `of` if any
// and the year ("tercer trimestre de 2026"): the letter after no letter, digit or mark of a
// number, a digit 1 to 4, the year four ASCII digits from 1900 to 2099 with no letter, digit or
// slash after them. Nothing when the text holds none.
std::optional<std::u32string> lettered_quarters_named(std::u32string_view chars, char32_t letter,
                                                      const std::array<std::u32string_view, 4> & quarters,
                                                      std::u32string_view of);

// The text with each range of two letters joined by an en dash ("Sektor A–C", a platform's
// sections) written as the names `letter` gives them (as written without it) with `to` between
// ("a a ce"): two ASCII capitals, the second after the first in the alphabet, with no letter,
// digit or mark of a number before them and no letter or digit after.
// Nothing when the text holds none.
std::optional<std::u32string> letter_ranges_as(std::u32string_view chars,
                                               std::optional<std::string> (*letter)(std::string_view),
                                               std::u32string_view to);

// The text with a vehicle's number plate after one of `words` and a blank or a colon and a blank
// ("Kennzeichen M-AB 1234", "Kenteken 12-ABC-3") written with its characters apart, its capitals
// as they are and its digits in `digits` ("M A B eins zwei drei vier"), so that it reads as a
// code, no quantity: two to four groups of ASCII capitals and digits parted by one blank or
// hyphen, nine characters at most, both a capital and a digit among them, no letter or digit
// after. Nothing when the text holds none.
std::optional<std::u32string> grouped_plates_after_words_said(std::u32string_view chars,
                                                              std::initializer_list<std::u32string_view> words,
                                                              const std::array<std::string_view, 10> & digits);

// The text with the small v glued to a version (v_version, "v2.14.1") set apart by a blank ("v
// 2.14.1"), so that its numbers read as a version's, or left out after one of `words` and a
// blank ("Version v2.14.1" as "Version 2.14.1"). Nothing when the text holds none.
std::optional<std::u32string> glued_version_vs_apart(std::u32string_view chars,
                                                     std::initializer_list<std::u32string_view> words);

// The text with the charge of each ion ("Na⁺", "Fe³⁺", "SO₄²⁻", as chemical_formula reads one,
// no ASCII letter or digit before it) written as `say` gives it: the charge's one superscript digit
// (0 for none), whether it is positive, and the text after the sign; no ASCII letter or digit nor
// a superscript digit after the sign ("K⁻¹"). Nothing when the text holds none.
std::optional<std::u32string> ion_charges_said(
    std::u32string_view chars, const std::function<std::u32string(int, bool, std::u32string_view)> & say);

// The text with each quarter over its year that fiscal_period finds ("Q3/2026") written as `say`
// gives it, from the year's ASCII digits, the quarter (1 to 4) and the text before it (for a
// case, "του Q3/2026"). Nothing when the text holds none.
std::optional<std::u32string> quarters_over_years_said(
    std::u32string_view chars,
    const std::function<std::u32string(std::u32string_view, int, std::u32string_view)> & say);

// The text with the plus of each minute of added time after an ordinal's point ("90.+3 minutě",
// "90.+3. min") written as a blank, `plus`, a blank and the added minute as an ordinal of its own
// ("90. plus 3. minutě"), so that both agree with the minute's word: 45, 90, 105 or 120 in ASCII
// digits after no letter, digit or point, ".+", one or two digits, a point if any, then a blank
// and a letter. Nothing when the text holds none.
std::optional<std::u32string> added_minute_ordinals_as(std::u32string_view chars, std::u32string_view plus);

// The text with each quarter or half of a year after a slash ("Q3/2026", "H1/2025", as quarter
// finds it) written as its ordinal with a point, a blank, `quarter` or `half`, a blank and the
// year ("3. čtvrtletí 2026"), so that the grammar reads the ordinal in the case around it: after no
// letter, digit or slash, before no letter, digit or slash. Nothing when the text holds none.
std::optional<std::u32string> quarters_named(std::u32string_view chars, std::u32string_view quarter,
                                             std::u32string_view half);

// The text with `joint` for each slash glued between two measures that
// slashes_between_measures_spaced takes, the first unit with a capital as a volt's or a watt's
// ("230 V/50 Hz" as "230 V, 50 Hz" for ", "), so that each measure reads with its unit; a count per
// a time ("8 biji/24 jam") keeps its slash. A slash between blanks after such a unit and before a
// digit goes with its blanks ("230 V / 50 Hz"). Nothing when the text holds none.
std::optional<std::u32string> slashes_between_measures_as(std::u32string_view chars, std::u32string_view joint);

// The text with `joint` for the slash of each tyre size ("205/55 R16" as "205 55 R16" for a blank),
// so that its width and ratio read as the code's two numbers and no division: three ASCII digits
// not led by 0 after no letter, digit or mark of a number, "/", two digits, perhaps a blank, "R" or
// "ZR", then two digits with no letter or digit after them. Nothing when the text holds none.
std::optional<std::u32string> tyre_slashes_as(std::u32string_view chars, std::u32string_view joint);

// The text with `k` for the "K" of each race's distance glued after one or two ASCII digits not led
// by 0 right after one of `words` or a blank after it ("วิ่ง 10K" as "วิ่ง 10เค" for "เค"), so that
// it reads as runners say it and no kelvin or thousand: no letter or digit after the "K". The
// words may run on from letters before them, as Thai writes. Nothing when the text holds none.
std::optional<std::u32string> race_distances_after_words_as(std::u32string_view chars,
                                                            std::initializer_list<std::u32string_view> words,
                                                            std::u32string_view k);

// The text with each ion as chemical_formula finds it ("Na⁺", "Ca²⁺", "SO₄²⁻") written as the
// names `letter` gives its symbols' letters (a letter without one as written), its counts and charge
// in ASCII digits and `plus` or `minus` for its sign, parted by blanks ("सी ए 2 प्लस"), so that it
// reads as chemists say it. A formula without a sign stays. Nothing when the text holds none.
std::optional<std::u32string> ions_said(std::u32string_view chars,
                                        std::optional<std::string> (*letter)(std::string_view),
                                        std::u32string_view plus, std::u32string_view minus);

// The text with the English word of a scale after an amount led by a currency sign ("$3.4
// billion", "€2 trillion") glued to it as its letters ("$3.4bn", "€2T"; million as "M"), so that
// the amount reads as one: a sign of "$€£¥₹" after no letter or digit, ASCII digits perhaps
// grouped by commas or with a point, one blank and "million", "billion" or "trillion" with no
// letter or digit after. Nothing when the text holds none.
std::optional<std::u32string> scale_words_after_amounts_glued(std::u32string_view chars);

// The text with a race's distance in kilometres written short before one of `words` and a blank
// ("10K दौड़", "5k रन") written with "km" ("10 km दौड़"), so that it reads as a distance and not as
// thousands: one or two ASCII digits not led by 0 after no letter, digit, point or comma, "K" or
// "k", a blank and a word that one of `words` starts. Nothing when the text holds none.
std::optional<std::u32string> race_distances_before_words_in_km(std::u32string_view chars,
                                                                std::initializer_list<std::u32string_view> words);

// The text with each range of seats' or coaches' codes joined by "-" or "–" ("A1–A4", "1A-4A")
// written as the name `letter` gives their capital, their digits and `to` between them ("ए 1 से ए
// 4"), so that the dash is said and no code reads as a unit: two codes of the same shape, a
// capital and one to three ASCII digits or those digits and a capital, with the same capital,
// after no letter or digit and before none. Nothing when the text holds none.
std::optional<std::u32string> lettered_code_ranges_as(std::u32string_view chars,
                                                      std::optional<std::string> (*letter)(std::string_view),
                                                      std::u32string_view to);

// The text with a build's number after one of `words` and a blank ("Build 22631.4602") written
// with its digits apart and `point` for each point between blanks ("Build 2 2 6 3 1 point 4 6 0
// 2"), so that it reads as a code: groups of ASCII digits joined by single points, one point at
// least, no letter or digit after, nor a point before a digit. Nothing when the text holds none.
std::optional<std::u32string> build_numbers_apart(std::u32string_view chars,
                                                  std::initializer_list<std::u32string_view> words,
                                                  std::u32string_view point);

// The text with an IBAN after "IBAN" and a blank or a colon and a blank ("IBAN DE89 3704 0044 0532
// 0130 00") spelled out as codes_after_words_spelled spells a code, its groups' blanks unsaid, so
// that no group reads as a number: two capitals, two digits, then groups of ASCII capitals and
// digits parted by single blanks, 15 to 34 characters in all, no letter or digit after them.
// Nothing when the text holds none.
std::optional<std::u32string> ibans_spelled(std::u32string_view chars,
                                            std::optional<std::string> (*letter)(std::string_view),
                                            const std::array<std::u32string_view, 10> & digits);

// The text with each point of a version of four numbers or more, one of them of four digits or
// more ("Chrome 120.0.6099.109", which dotted_numbers leaves), written as a blank, `point` and a
// blank, so that each number reads whole and no decimal: one to six ASCII digits each, joined by
// single points, no letter, digit, point or comma before and no letter or digit after, nor a point
// and a digit. Nothing when the text holds none.
std::optional<std::u32string> long_dotted_versions_as(std::u32string_view chars, std::u32string_view point);

// The text with the digits of an update's number glued to "KB" set apart after a blank
// ("KB5034441" as "KB 5 0 3 4 4 4 1"), so that they read one by one as a code, "KB" written as
// `kb` and each digit as `digits` names it (as written where it names none: "ká bé pět nula
// tři …"): "KB" after no letter or digit, six to eight ASCII digits, no letter or digit after
// them. Nothing when the text holds none.
std::optional<std::u32string> update_numbers_apart(std::u32string_view chars, std::u32string_view kb = U"KB",
                                                   const std::array<std::u32string_view, 10> & digits = {});

// The text with a reference of digit groups joined by hyphens after one of `labels`
// (label_word_before) written digit by digit, its groups parted by `apart` ("Ref. 2026-000123" as
// "Ref. 2 0 2 6, 0 0 0 1 2 3"), so that no quantity or telephone is heard in it: two groups or
// more of one to eight ASCII digits joined by single hyphens, eight to twenty-four digits in all,
// no letter, digit or hyphen after them, nor a point or a comma and a digit. Nothing when the
// text holds none. `joints` are the marks that may join the groups ("StNr. 123/456/78901" with "/").
std::optional<std::u32string> hyphened_references_after_labels_apart(std::u32string_view chars,
                                                                     std::initializer_list<std::u32string_view> labels,
                                                                     std::u32string_view apart,
                                                                     std::u32string_view joints = U"-");

// The text with each spaced times sign between a lift's weight and its repetitions written as `by`
// ("80 kg × 5", "100 кг × 5 × 3" as "80 kg на 5", "100 кг на 5 на 3"): a number whose last digit
// stands glued or one blank before one of `units`, a blank, "×", "x" or "х", a blank and one or two
// ASCII digits with no letter, digit or decimal after, nor a blank and one of `units` (a size's) or
// a short word with a point (a count of pieces, "3 шт."); a further " × " or `times` (as the
// shared steps say a sign between numbers) and a count after them the same. Nothing when the text
// holds none.
std::optional<std::u32string> weights_times_repetitions_by(std::u32string_view chars,
                                                           std::initializer_list<std::u32string_view> units,
                                                           std::u32string_view times, std::u32string_view by);

// The text with the slash between a used amount with decimals and its whole total before one of
// `units` written as a blank, `of` and a blank ("RAM 7,8/16 GB" as "RAM 7,8 из 16 GB"): ASCII
// digits, a comma or a point and digits after no letter, digit or mark of a number, the slash,
// a whole number above the first, a blank or none and the unit with no letter or digit after it.
// Nothing when the text holds none.
std::optional<std::u32string> used_of_totals_as(std::u32string_view chars,
                                                std::initializer_list<std::u32string_view> units,
                                                std::u32string_view of);

// The text with the digits of each postal item's code ("RA123456789BG") set apart, one by one,
// from its letters ("RA 1 2 3 4 5 6 7 8 9 BG"), so that it reads as a code: two ASCII capitals,
// nine ASCII digits and two capitals, after and before no letter or digit. Nothing when the text
// holds none.
std::optional<std::u32string> postal_item_codes_apart(std::u32string_view chars);

// The text with the slash of each pair of clothing sizes after one of `words` and a blank
// ("Größe 110/116"), or in brackets after such a pair ("Größe 36/38 (40/42)"), written as `slash`
// between blanks, so that no fraction reads it: a pair size_pair_after_words finds, no letter,
// digit or slash after it. Nothing when the text holds none.
std::optional<std::u32string> size_pair_slashes_after_words_as(std::u32string_view chars,
                                                               std::initializer_list<std::u32string_view> words,
                                                               std::u32string_view slash);

// The text with each bank's BIC after one of `words` and a blank ("BIC COBADEFFXXX") spelled, each
// digit by `digits` and each letter by its name in `names` (A to Z; as written where it names
// none), all apart ("C O B A D E F F X X X", "A B N A N L twee A"), so that it reads as a code and
// no word nor unit: six ASCII capitals, then two or five capitals or digits, no letter or digit
// after them. Nothing when the text holds none.
std::optional<std::u32string> bank_codes_after_words_spelled(std::u32string_view chars,
                                                             std::initializer_list<std::u32string_view> words,
                                                             const std::array<std::string_view, 10> & digits,
                                                             const std::array<std::string_view, 26> & names = {});

// The text with `by` for each spaced times sign between the width and the height of a screen
// ("1920 × 1080" as "1920 బై 1080"): "×" or "x" with a blank on each side, three or four ASCII
// digits not led by 0 on each side, no letter, digit, mark of a number or times sign before the
// first, nor a letter, digit, point, comma, "=" or another times sign after the second (a product,
// "1234 × 5678 = ..."). Nothing when the text holds none.
std::optional<std::u32string> spaced_screen_sizes_by(std::u32string_view chars, std::u32string_view by);

// The text with a lift's weight times its repetitions ("80 kg × 5") written with the count and
// `times` after it ("80 kg 5 సార్లు"): ASCII digits, perhaps with a point or a comma and digits, a
// blank or none and "kg", "lb" or "lbs", a blank, "×" or "x", a blank and one or two ASCII digits
// not led by 0, then no letter, digit, point or comma, nor "=" or another times sign. Nothing when
// the text holds none.
std::optional<std::u32string> lifted_weights_times_as(std::u32string_view chars, std::u32string_view times);

// The text with the points of a version after the name of a port or a link ("USB-C 3.2",
// "Bluetooth 5.3", "HDMI 2.1") and a blank written as a blank, `point` and a blank ("USB-C 3
// పాయింట్ 2"), so that it reads as a version and no decimal: two or three numbers of one or two
// ASCII digits joined by single points, the name after no letter or digit, no letter, digit or
// point and digit after the last. Nothing when the text holds none.
std::optional<std::u32string> port_versions_pointed(std::u32string_view chars, std::u32string_view point);

// Where the dialled service code at `pos` ("*121#", "*123*2#", "*#06#", "**21*0123456789#", "#31#")
// ends, or `pos`: a star or a hash after no letter (but one of a script from U+3000 on), digit or sign, perhaps a
// second one, groups of ASCII digits parted by stars, and a hash after a digit, no letter or digit after it (a letter
// of a script from U+3000 on may be glued: "*123#을").
size_t service_code_end(std::u32string_view chars, size_t pos);

// The text with each dialled service code (service_code_end) written as `star`, its digits one
// by one as `digits` names them (as written where it names none) and `hash` for the signs, blanks
// between ("స్టార్ 1 2 1 హ్యాష్", "yıldız bir sıfır sıfır kare"); with `numbers_whole` each run of
// digits stays one number ("звёздочка 100 решётка"). Nothing when the text holds none.
std::optional<std::u32string> service_codes_said(std::u32string_view chars, std::u32string_view star,
                                                 std::u32string_view hash,
                                                 const std::array<std::u32string_view, 10> & digits = {},
                                                 bool numbers_whole = false);

// The text with the points of a build's number after one of `words` and a blank ("Build
// 22631.4602", "内部版本22631.4602" glued) written as a blank, `point` and a blank, so that its parts
// read as numbers and no decimal: two to `most_points` + 1 numbers of one to five ASCII digits
// joined by single points, the word after no letter or digit, no letter, digit or point and digit
// after the last (a letter of a script from U+3000 on may be glued: "22631.4602로"). Nothing when
// the text holds none.
std::optional<std::u32string> build_numbers_after_words_pointed(std::u32string_view chars,
                                                                std::initializer_list<std::u32string_view> words,
                                                                std::u32string_view point, size_t most_points = 3);

// The text with each share with decimals over a whole total before its unit ("RAM 7.8/16 GB")
// written as the total, `of` and the share ("16 లో 7.8 GB"), so that it reads as so much of the
// total and no fraction: ASCII digits, a point and ASCII digits after no letter, digit
// or mark of a number, "/", one to five ASCII digits not led by 0, then a blank or none and an
// ASCII letter. Nothing when the text holds none.
std::optional<std::u32string> decimal_shares_of_totals_as(std::u32string_view chars, std::u32string_view of);

// The text with the model number of a graphics card after "RTX", "GTX" or "RX" and a blank or
// none ("RTX 4070 Ti", "RX 580") written as its players say it: with `digits`, each digit by its
// name, `apart` between them ("사공칠공"); without, its last two digits and the rest as two numbers,
// `apart` between them ("40 70", "5 80"; a blank before them where the name is glued). Three or
// four ASCII digits not led by 0, the name after no letter (but one of a script from U+3000 on) or
// digit, no digit, point or comma and digit after; halves stay whole where the second starts with
// 0 ("RX 7900"). Nothing when the text holds none.
std::optional<std::u32string> graphics_card_numbers_as(std::u32string_view chars, std::u32string_view apart,
                                                       const std::array<std::u32string_view, 10> & digits = {});

// The text with the "v" between the counts of players against players ("5v5", versus) written as
// `against` ("5対5"). A letter of a script from U+3000 on may stand glued around it ("5v5の").
// Nothing when the text holds none.
std::optional<std::u32string> versus_counts_as(std::u32string_view chars, std::u32string_view against);

// The text with each booking's or order's code of capitals and digits after one of `words`
// ("予約番号：A12B34", "예약번호 A12B34") spelled: each digit by `digits`, each run of capitals as
// written (with `letters_apart` each capital apart), `apart` between them ("A 일 이 B 삼 사"), so
// that no number is heard in it: the word (after no letter or digit, unless it is of a script from
// U+3000 on), perhaps a colon, perhaps a blank, then four to twelve ASCII capitals and digits
// holding a capital and two digits in a row, no letter, digit or hyphen after them (a letter of a
// script from U+3000 on may be glued). Nothing when the text holds none.
std::optional<std::u32string> booking_codes_after_words_spelled(std::u32string_view chars,
                                                                std::initializer_list<std::u32string_view> words,
                                                                const std::array<std::u32string_view, 10> & digits,
                                                                std::u32string_view apart, bool letters_apart = false);

// The text with each hotel's stars written glued to their count ("Hotel 4*", "4*-Hotel") as the
// count, `joint` and `one` or `many` ("Hotel 4 estrellas", "4-Sterne-Hotel"): one digit from 1 to 7
// after no letter, digit or mark of a number, then "*", no letter, digit or "*" after it. Nothing
// when the text holds none.
std::optional<std::u32string> hotel_stars_as(std::u32string_view chars, std::u32string_view one,
                                             std::u32string_view many, std::u32string_view joint = U" ");

// The text with each unit of heat passing through a wall after a number and a blank ("0,24
// W/(m²K)", "W/(m²·K)", "W/(m2K)", "W/m²K", a blank perhaps before its bracket) written as `said`, no letter or digit
// after it. Nothing when the text holds none.
std::optional<std::u32string> thermal_transmittance_units_as(std::u32string_view chars, std::u32string_view said);

// The text with the slash between a share and its total, both whole numbers grouped by one of
// `separators` ("HP 1.250/2.000", "1 250/2 000"), written as a blank, `of` and a blank, so that no
// fraction is heard: one to three ASCII digits not led by 0 after no letter, digit or mark of a
// number, one group of three after a separator or more, the slash, a total not below the share
// grouped the same, no letter, digit, slash, or separator, point or comma and digit after it. Nothing
// when the text holds none.
std::optional<std::u32string> grouped_shares_of_totals_as(std::u32string_view chars, std::u32string_view separators,
                                                          std::u32string_view of);

// The text with each short code after one of `words` written digit by digit as `digits` names
// them, a blank between, and `point` for a point between its groups ("Squawk 7700" as "Squawk
// sieben sieben null null", "KB5034441" as "KB fünf null drei ...", "Build 22631.4602"), so that
// no quantity or decimal is heard: the word after no letter or digit, then one blank, a colon and
// a blank, or nothing, then `fewest` ASCII digits or more, perhaps groups of them joined by single
// points, no letter or digit after the last, nor a comma and a digit. Nothing when the text holds
// none.
std::optional<std::u32string> code_digits_after_words_named(std::u32string_view chars,
                                                            std::initializer_list<std::u32string_view> words,
                                                            const std::array<std::u32string_view, 10> & digits,
                                                            std::u32string_view point, size_t fewest = 1);

// The text with each of `signs` before a number and one of `units` written as `word` and a blank
// ("Ø 9,6 °C" as "durchschnittlich 9,6 °C"), where the sign stands for an average and not a
// diameter: the sign after no letter or digit, perhaps a blank, ASCII digits, perhaps a comma or
// a point and digits, perhaps a blank, then one of `units` and no letter after it. Nothing when the
// text holds none.
std::optional<std::u32string> signs_before_measures_as(std::u32string_view chars, std::u32string_view signs,
                                                       std::initializer_list<std::u32string_view> units,
                                                       std::u32string_view word);

// The text with the point of each of `words` shortened before a comma or a semicolon left out
// ("24 mnd., tot" as "24 mnd, tot"), so that the point, which ends no sentence there, is not read
// as a mark of its own after the word's reading: the word after no letter, then ".", then "," or
// ";". Nothing when the text holds none.
std::optional<std::u32string> shortening_points_before_commas_dropped(std::u32string_view chars,
                                                                      std::initializer_list<std::u32string_view> words);

// The fewest digits of a parcel's number after its word, which code_digits_after_words_named
// takes so that a parcel's weight ("Sendung 2 kg") keeps its number.
constexpr size_t FEWEST_PARCEL_NUMBER_DIGITS = 10;

// The text with each `word` that follows a number after one of `labels` written as `as` ("ал. 1
// т. 2" as "ал. 1 точка 2"), where a legal reference's shortened point would be heard as a unit:
// a label after no letter, a blank, ASCII digits, a blank, then `word`, a blank and a digit.
// Nothing when the text holds none.
std::optional<std::u32string> words_after_labelled_numbers_as(std::u32string_view chars,
                                                              std::initializer_list<std::u32string_view> labels,
                                                              std::u32string_view word, std::u32string_view as);

// The text with the slash of each share of a total after one of `labels` and a blank written as a
// blank, `of` and a blank ("HP 1250/2000" as "HP 1250 из 2000", "HP 1,250/2,000" as "HP 1,250
// dari 2,000"), so that no fraction nor date reads it: ASCII digits not led by 0, grouped in threes by points,
// commas or blanks (no-break ones too) or not, the slash and a number no smaller, no letter, digit
// or slash after it, nor a blank and a capital (a phone's memory, "HP 8/128 GB"). A label counts
// after no ASCII letter or digit, so that one glued to a Thai word counts too. Where
// `point_digit_refused`, nor a point or a comma and a digit after it (a date's day, "nr. 12/15.10.2026").
// Nothing when the text holds none.
std::optional<std::u32string> shares_after_labels_as(std::u32string_view chars,
                                                     std::initializer_list<std::u32string_view> labels,
                                                     std::u32string_view of, bool point_digit_refused = false);

// The text with each flight's number that one of `words` follows written as its words, the
// airline's code as written and the digits one by one in `digits` ("W6 2201 járat" as "W6 kettő
// kettő nulla egy járat"): the code as flight_number takes it, after no letter or digit, then a
// blank and a word that one of `words` opens. Nothing when the text holds none.
std::optional<std::u32string> flight_numbers_before_words_said(std::u32string_view chars,
                                                               std::initializer_list<std::u32string_view> words,
                                                               const std::array<std::string_view, 10> & digits);

// The text with each helpline number of `numbers` written with a blank between its digits, so
// that it is read digit by digit as it is dialled ("1098 પર ફોન કરો", "ڈائل 1122"): the number in
// ASCII digits or in the ten from `zero`, no letter, digit or mark of a number on either side,
// after one of `before` and a blank, or followed by one of `postpositions` (its blank or hyphen
// included) or none, then a blank and one of `calls`. Nothing when the text holds none.
std::optional<std::u32string> helplines_apart(std::u32string_view chars,
                                              std::initializer_list<std::string_view> numbers,
                                              std::initializer_list<std::u32string_view> before,
                                              std::initializer_list<std::u32string_view> postpositions,
                                              std::initializer_list<std::u32string_view> calls, char32_t zero);

// The text with a reference of digit groups parted by slashes after one of `labels` and a blank
// (as shares_after_labels_as finds a label) written digit by digit as `digits` names them, `apart`
// between digits and `slash` for each slash ("Ref. 2026/0457" as "Ref. dua nol dua enam garis
// miring nol empat lima tujuh"), so that no quantity, fraction or date is heard in it; with no
// names (`digits` empty), a group led by 0 with its ASCII digits apart and any other whole
// ("Rif. 2026 barra 0 4 5 7"): two groups or more of one to eight ASCII digits, six digits or more
// in all, no letter, digit or slash after them. Nothing when the text holds none.
std::optional<std::u32string> slashed_references_after_labels_said(std::u32string_view chars,
                                                                   std::initializer_list<std::u32string_view> labels,
                                                                   const std::array<std::u32string_view, 10> & digits,
                                                                   std::u32string_view apart,
                                                                   std::u32string_view slash);

// The text with each angle sign before the one to three capitals of its points, a blank between
// if any, written as `angle` and the capitals apart, a spaced "=" after them as `equals` (if given)
// ("∠ABC = 90°" as "angle A B C equals 90°"): no letter or digit after the capitals. Nothing when
// the text holds none.
std::optional<std::u32string> angle_signs_as(std::u32string_view chars, std::u32string_view angle,
                                             std::u32string_view equals = {});

// The text with each count in thousands written short before a blank and one of `words` ("2.5K
// pengikut", "1.2K likes") in its full digits ("2500 pengikut"): one to three ASCII digits not led
// by 0, `decimal` and one or two digits if any, then "K" or "k", no letter, digit or mark of a number
// before it; a word that starts with one of `words` after. Nothing when the text holds none.
std::optional<std::u32string> thousands_before_words_in_full(std::u32string_view chars, char32_t decimal,
                                                             std::initializer_list<std::u32string_view> words);

// The text with the slash between two prices ("12 €/8 €", "120 kr./80 kr.", "€ 12/€ 8") written
// as `between` (" ou ", ", ", " / "), so that the two read one after the other: one of
// `currencies` after an ASCII digit and perhaps a blank before the slash, an ASCII digit or one of
// `currencies` after it, or an ASCII digit before it and one of `currencies` after it. A unit after
// the slash ("kr/kg") keeps it. Nothing when the text holds none.
std::optional<std::u32string> amount_slashes_as(std::u32string_view chars,
                                                std::initializer_list<std::u32string_view> currencies,
                                                std::u32string_view between);

// The words a chess player says for a game's moves.
struct ChessWords {
    // The letters of king, queen, rook, bishop and knight ("RDTFC"), perhaps a second five of another
    // notation after them ("KФЛСКKQRBN").
    std::u32string_view piece_letters;
    std::array<std::u32string_view, 5> pieces;  // their names, in that order
    std::u32string_view takes, check, mate, short_castle, long_castle;
    std::u32string_view draw;  // a drawn game "½–½", as half_point_draws_as says it
    // What follows a move's number, what parts a turn's two moves, and what ends a turn.
    std::u32string_view after_number = U", ", between = U", ", turn_end = U";";
    // The king's letters where they are more than one ("Кр"), and the names of the files a to h
    // where the letters are not said as they are.
    std::u32string_view king = {};
    std::array<std::u32string_view, 8> files = {};
    // What comes before a promoted pawn's new piece ("promotes to"; a blank when empty).
    std::u32string_view promotes = {};
    // Whether a piece's move without its number reads where it takes or checks ("Bxf7+ Kxf7"), a
    // comma between two such, and a first move glued to its number ("1.d4") on files c to h.
    bool loose_moves = false;
};

// The text with a chess game's moves after their numbers read as players say them ("1. e4 e5 2.
// Cf3 Cc6" as "1, e 4, e 5; 2, cavalier f 3, cavalier c 6", with the joints of `words`): a piece's
// letter as its name, a capture's "x" as `takes`, "+" and "#" as `check` and `mate`; castling
// "O-O", "O-O-O" (or with zeros after a move's number, and "0-0-0" anywhere) as its words. Nothing
// when the text holds none.
std::optional<std::u32string> chess_moves_named(std::u32string_view chars, const ChessWords & words);

// The text with each share of a total after one of `labels` and a blank (as shares_after_labels_as
// finds it) written total first, its group marks dropped, then `of` and the share ("HP 1,250/2,000"
// as "HP 2000のうち1250"), for languages that name the whole before the part. Nothing when the
// text holds none.
std::optional<std::u32string> shares_after_labels_total_first(std::u32string_view chars,
                                                              std::initializer_list<std::u32string_view> labels,
                                                              std::u32string_view of);

// The text with each colon set apart by blanks between two terms of a ratio or a division written
// as `as` ("a : b = 2 : 3" as "a 대 b = 2 대 3"), where no clock is meant: a blank, the colon and a
// blank, on each side one ASCII letter or one to four ASCII digits with no letter, digit, point or
// comma beyond. With `division`, a colon alone in the text is written so ("12 : 4 = 3"); with
// `equals`, only in a text that holds "=" or that word. Nothing when the text holds none.
std::optional<std::u32string> spaced_colons_as(std::u32string_view chars, std::u32string_view as,
                                               std::u32string_view division = {},
                                               std::optional<std::u32string_view> equals = std::nullopt);

// The text with the times sign of a receipt's line between a count or a weight and a price
// written as `by` ("2 × 89,99 ₽" as "2 по 89,99 ₽", "1,2 кг × 129,90 ₽/кг"): "×", "x" between
// blanks or `times` as the shared steps write a spaced sign (" умножить на "), after one to three ASCII digits with no
// letter, digit or mark of a number before them or after a unit's letters (perhaps with a point) that follow a digit
// and a blank, then ASCII digits, perhaps a comma or a point and two digits, perhaps a blank and one of `currencies`
// with no letter or digit after it. Nothing when the text holds none.
std::optional<std::u32string> counts_times_prices_by(std::u32string_view chars,
                                                     std::initializer_list<std::u32string_view> currencies,
                                                     std::u32string_view times, std::u32string_view by);

// The text with each hotel's stars glued to their count (hotel_stars_as: "5*") written as the
// compound adjective of `stems` (the count's stem, 1 to 7) and `adjective` ("pětihvězdičkový"), the
// adjective first where `hotel` (or it with a capital, which the adjective then takes) and a blank
// stand before the count ("Hotel 5*" as "Pětihvězdičkový hotel"). Nothing when the text holds none.
std::optional<std::u32string> hotel_star_adjectives_as(std::u32string_view chars,
                                                       const std::array<std::u32string_view, 7> & stems,
                                                       std::u32string_view adjective, std::u32string_view hotel);

// The text with the slash between one of `words` ("hod.", "brutto") and a span of time in `spans`
// ({"týden", "týdně"}) written as a blank and the span's adverb ("40 hod./týden" as "40 hod.
// týdně"): the word after no letter or digit, the span standing whole. Nothing when the text
// holds none.
std::optional<std::u32string> word_slashes_per_spans_as(
    std::u32string_view chars, std::initializer_list<std::u32string_view> words,
    std::initializer_list<std::pair<std::u32string_view, std::u32string_view>> spans);

// The text with each abbreviation of `words` ({"min.", "minimální"}) that stands before a blank and
// a small letter written as its word ("min. objednávka" as "minimální objednávka"), so that no unit
// is heard: the abbreviation after no letter, digit or slash, nor after a digit, perhaps with a
// point, and a blank ("5 min. pauza", "do 20. min. nic", "16/min. porazila" stay). Nothing when the
// text holds none.
std::optional<std::u32string> abbreviations_before_words_as(
    std::u32string_view chars, std::initializer_list<std::pair<std::u32string_view, std::u32string_view>> words);

// The text with each function's value "f(x)", "g(t)", "h(3)" written as its letter, `of` and its
// argument ("f von x"; "f x" when `of` is empty), so that no bracket is heard: one of "f", "g" and
// "h" after no ASCII letter or digit, then the brackets round one small ASCII letter or one to
// three ASCII digits (with `numbers` false only a letter: "f(2)" may be a clause's label), no ASCII
// letter or digit after them (a kana or a particle may be glued: "f(3)を"); with `name`, the function's letter and a
// letter in the brackets as it names them, where it does ("ఎఫ్ ఎక్స్"). Nothing when the text holds none.
std::optional<std::u32string> function_values_as(std::u32string_view chars, std::u32string_view of, bool numbers = true,
                                                 const std::function<std::string(char)> & name = {});

// The words an offset from universal time reads with, each with its blanks: a sign's (the sign as
// written when empty), those after the hours when the minutes are "00", after the hours before
// the minutes and after the minutes, and the spoken names of "UTC" and "GMT" (as written when
// left out).
struct ZoneOffsetWords {
    std::u32string_view plus, minus, whole_hours, hours, minutes;
    TextPairs zones = {};
};

// How else an offset from universal time may be written and read, for zone_offsets_said.
enum ZoneOffsetRule : unsigned {
    ZONE_MINUTES_OPTIONAL = 1,  // "UTC+1" and "UTC +5:30" read too, no colon after
    ZONE_AT_MOST_14_HOURS = 2,
    ZONE_MINUTES_BELOW_60 = 4,
    ZONE_AFTER_NON_ASCII = 8,      // after a letter or digit outside ASCII ("日本UTC+9:00")
    ZONE_MINUTES_AS_WRITTEN = 16,  // their leading zero kept ("05")
};

// The text with each offset from universal time ("UTC−03:30", "GMT+5:30", "UTC+1") written as
// its zone, its sign's word, its hours and their word, then its minutes and theirs unless they
// are "00" ("UTC minus 3 h 30 min"), a leading zero dropped, so that no clock time is heard: "UTC"
// or "GMT" after no letter or digit, "+", "-", "−" or "–", one or two ASCII digits, a colon and
// two, no letter or digit after them; `rules` (ZoneOffsetRule) widen or narrow it. Nothing when
// the text holds none.
std::optional<std::u32string> zone_offsets_said(std::u32string_view chars, const ZoneOffsetWords & words,
                                                unsigned rules);

// The words a book's chapter and verse read with: `mark` between them, `chapter` and `verse`
// (perhaps empty) before their numbers. With `verses` the verse is read whole (one to three
// ASCII digits, perhaps "-" or "–" and one to three more, no letter, digit or `mark` after) and
// a range of verses takes a comma and `verses` before it, in place of `verse` ("Коринфянам 13,
// стихи 4–7").
struct VerseNames {
    char32_t mark = U':';
    std::u32string_view chapter = {}, verse = {}, verses = {};
};

// The text with each book of the Bible written short before its chapter and verse ("Joh. 3:16",
// "Ga 3,16", "Ин. 3:16") written as the book's name of `books`, then its chapter and verse as
// `words` gives them ("Yohanes pasal 3 ayat 16", "Иоанна 3 16"), so that no clock time is heard:
// the short form at the text's start or after a blank or an opening bracket, a blank, one to
// three ASCII digits, the mark and an ASCII digit. Nothing when the text holds none.
std::optional<std::u32string> books_before_verses_named(
    std::u32string_view chars, const std::vector<std::pair<std::u32string_view, std::u32string_view>> & books,
    const VerseNames & words);

// The books of the Bible as Indonesian and Malay write them short, each with and without its point,
// and their names ("Yoh." Yohanes).
extern const std::vector<std::pair<std::u32string_view, std::u32string_view>> MALAY_BIBLE_BOOKS;

// The text with each castling written "O-O", "0-0", "O-O-O" or "0-0-0" after a verb that starts
// with one of `verbs` ("zahrál", "сыграл") and a blank written as the castling in the case of an
// object (`short_castle`, `long_castle`: "velkou rošádu"), no letter, digit or "-" after it.
// Nothing when the text holds none.
std::optional<std::u32string> castlings_after_verbs_as(std::u32string_view chars,
                                                       std::initializer_list<std::u32string_view> verbs,
                                                       std::u32string_view short_castle,
                                                       std::u32string_view long_castle);

// How the number of a book of the Bible before its name reads: `ordinals` for 1, 2 and 3, the
// digit ASCII or of the script whose zero is `zero`, at the text's start or after one of `after`;
// with `verse_needed` the book's chapter and verse follow as chapter_verse finds them ("13:4"),
// else a blank and an ASCII digit will do.
struct BookNumberWords {
    std::array<std::u32string_view, 3> ordinals;
    char32_t zero = U'0';
    std::u32string_view after = U" (";
    bool verse_needed = false;
};

// The text with the number 1, 2 or 3 before a blank and a book of one of `shelves` written as
// `words` gives it ("1 कुरिन्थियों 13:4" as "पहला कुरिन्थियों 13:4"). Nothing when the text holds
// none.
std::optional<std::u32string> book_numbers_as(std::u32string_view chars,
                                              std::initializer_list<std::initializer_list<std::u32string_view>> shelves,
                                              const BookNumberWords & words);

// How the dash of a range of verses reads: `to` between blanks, `mark` between the chapter and
// the first verse, digits ASCII or of the script whose zero is `zero`. After a colon ("5:3-12")
// the book stands at the text's start or after a blank and the last verse is above the first;
// after a comma ("5,3 – 12") the book stands after no letter or digit, the dash may stand
// between blanks and no comma or point and a digit follow, so that no decimal range is heard.
struct VerseRangeWords {
    std::u32string_view to;
    char32_t mark = U':';
    char32_t zero = U'0';
};

// The text with the dash of each range of verses after a book of one of `shelves` and a blank,
// its chapter and its first verse written as `words` gives it ("मत्ती 5:3-12" as "मत्ती 5:3 से
// 12", "Mt 5,3–12" as "Mt 5,3 až 12"): numbers of one to three digits, no digit before the
// chapter nor after the last verse. Nothing when the text holds none.
std::optional<std::u32string> verse_ranges_as(std::u32string_view chars,
                                              std::initializer_list<std::initializer_list<std::u32string_view>> shelves,
                                              const VerseRangeWords & words);

// The text with the blank and "min" dropped after each lap time with a fraction of its seconds
// ("1:23,456 min" as "1:23,456"), for a grammar that reads the time whole: one or two ASCII digits
// after no letter, digit, colon or `mark`, a colon, two digits, `mark`, from
// `fewest_fraction_digits` to three digits, a blank (perhaps a no-break one) and "min" with no
// letter or digit after it; with `below_sixty` its minutes and seconds are below 60. Nothing when
// the text holds none.
std::optional<std::u32string> lap_time_minutes_dropped(std::u32string_view chars, char32_t mark,
                                                       size_t fewest_fraction_digits, bool below_sixty);

// The text with the blanks inside each number dialled abroad with "00" taken out ("0044 20 7946
// 0958" as "00442079460958"), so that it is read digit by digit, not as thousands: "00" and one
// to four more digits after no letter, digit or mark of a number, then two to four groups of two
// to four digits, each after one blank, ten to fifteen digits in all, no digit or mark of a number
// and a digit after them. Nothing when the text holds none.
std::optional<std::u32string> abroad_number_blanks_joined(std::u32string_view chars);

// The text with each count of beats or breaths per minute glued to "/min" ("72/min") written as
// the count, a blank and `per_minute` ("72 प्रति मिनट"), or with `rate_first` as `per_minute`, a
// blank and the count ("నిమిషానికి 72"): one to three digits, ASCII or of the script whose zero is
// `zero`, then "/min" and no letter or digit. The count stands after no letter, digit or mark of a
// number, or with `rate_first` at the start or after a blank or "(" (no price, "₹1/min"). Nothing
// when the text holds none.
std::optional<std::u32string> counts_per_minute_as(std::u32string_view chars, std::u32string_view per_minute,
                                                   char32_t zero, bool rate_first);

// The text with each international number dialled with "00" for its "+" ("0044 20 7946 0958",
// the rest as international_number_end takes it after a "+") written digit by digit as `digits`
// names them, `between_digits` before each but the first and `for_mark` for each blank or hyphen
// between the groups, so that no group reads as a quantity: not after a letter or digit (one of
// a Chinese, Japanese or Korean word may stand before with `glued_to_east_asian_words`) nor one of
// `not_after`, nor, unless `after_digit_groups`, after digits and a blank or hyphen (an IBAN's
// group). Nothing when it holds none.
std::optional<std::u32string> dialled_international_numbers_said(
    std::u32string_view chars, const std::array<std::u32string_view, 10> & digits, std::u32string_view between_digits,
    std::u32string_view for_mark, std::u32string_view not_after, bool glued_to_east_asian_words,
    bool after_digit_groups);

// Where the closing bracket of a function's value "f(x)", "h(3)" that starts at `at` stands, as
// `function_values_as` reads them; npos when none starts there.
size_t function_value_close(std::u32string_view chars, size_t at);

// Whether the bracket at `close` closes a function's value ("f(x)" in "f(x) = 2x").
bool closes_function_value(std::u32string_view chars, size_t close);

// The words a Bible reference reads with: "capítulo", "versículo", "versículos", the words
// round a range of verses ("del", "al"), the word for a following "ss." ("y siguientes") and the
// book whose chapters are psalms, read without the chapter's word ("Salmo"), and what stands
// after the chapter's number (", "; " , " where the grammar reads a comma apart from a digit),
// and the word an earlier step may have written for the range's dash (`to` when empty).
struct VerseWords {
    std::u32string_view chapter, verse, verses, from, to, following, psalms, comma = U", ", written_to = U"";
};

// The text with each Bible reference "Jn 3,16", "Mt 5,3–12", "1 Cor 13,4-7", "Lc 2,1ss." written
// as its book's name from `books` ({"Jn", "Juan"}; a book's number glued on, "1Cor", reads as
// "1 Cor" does) and its chapter and verses after their words ("Juan capítulo 3, versículo 16"):
// the book after no letter or digit, a blank, one to three digits, a comma or colon, one to three
// digits, perhaps a dash and one to three digits, perhaps "ss" or "s.", then no letter or digit,
// nor a comma and a digit. Nothing when the text holds none.
std::optional<std::u32string> verse_references_as(std::u32string_view chars,
                                                  std::initializer_list<WrittenAndSaid> books,
                                                  const VerseWords & words);

// The text with the K of each colour temperature written as `kelvin` ("Witbalans 5600 K" as
// "Witbalans 5600 kelvin"), where no word near says so: a kelvin's K (kelvin_at) after round
// hundreds from 1500 to 12000, written "5600", "5.600", "5 600" or with a no-break blank. Nothing
// when the text holds none.
std::optional<std::u32string> colour_temperatures_written(std::u32string_view chars, std::u32string_view kelvin);

// The text with a knitting gauge's letters written as their words ("22 M × 30 R" as "22 Maschen ×
// 30 Reihen" for "M", "Maschen", "R" and "Reihen"): ASCII digits after no letter or digit, a blank,
// `stitch`, a blank, "×" or "x" between blanks, digits, a blank and `row`, then no letter or digit.
// Nothing when the text holds none.
std::optional<std::u32string> knitting_gauges_named(std::u32string_view chars, std::u32string_view stitch,
                                                    std::u32string_view stitches, std::u32string_view row,
                                                    std::u32string_view rows);

// The text with the colon of each chapter and verse after one of `books` and a blank (as
// chapter_verse finds them: "Matta 5:3-12") written as `between` ("Matta 5, 3-12"), so that no
// clock or ratio reads. Nothing when the text holds none.
std::optional<std::u32string> chapter_verse_colons_as(std::u32string_view chars,
                                                      std::initializer_list<std::u32string_view> books,
                                                      std::u32string_view between);

// The text with the "M" of each cosmetic's months after opening, one or two ASCII digits after one
// of `labels` and a blank ("PAO 12M", "PAO: 6 M"), written as a blank and the noun `months` gives
// for the count ("PAO 12 Monate"; before a point, a noun's own point dropped), so that no million
// reads: the "M" glued to the digits or, when `spaced`, after a blank, no letter or digit after it,
// the digits led by 0 only when `zero_led`. Nothing when the text holds none.
std::optional<std::u32string> opened_months_as(std::u32string_view chars,
                                               std::initializer_list<std::u32string_view> labels,
                                               std::u32string_view (*months)(unsigned count), bool spaced,
                                               bool zero_led);

// What a language reads as a sound system's channel layout ("5.1", "7.1.4": a digit from `firsts`,
// a point and one from `seconds`, perhaps a point and one from `thirds`) and how it says it: each
// digit as `digits` names it, each point as `point` between blanks.
struct ChannelLayouts {
    std::u32string_view firsts = U"0123456789";
    std::u32string_view seconds = U"0123456789";
    std::u32string_view thirds = U"0123456789";
    // The marks that, as letters and digits, may not stand before the layout; when `only_after`
    // is not empty, only one of its characters may (the text's start always may).
    std::u32string_view marks_before = U".,:/+\u00B0\u2032\u2033'\"";
    std::u32string_view only_after;
    // Words one of which and a blank stand before the layout, no digit after it, no letter unless
    // `letter_after`, nor one of `marks_after` and a digit.
    std::vector<std::u32string_view> words_before;
    bool letter_after = false;
    std::u32string_view marks_after = U".,";
    // Words one of which starts after the layout and one of `gaps`.
    std::vector<std::u32string_view> words_after;
    std::u32string_view gaps = U" ";
    // Whether a letter after the layout and a hyphen marks it ("5.1-System"), the hyphen then
    // written as a blank.
    bool (*hyphened)(char32_t letter) = nullptr;
    std::array<std::u32string_view, 10> digits = {U"0", U"1", U"2", U"3", U"4", U"5", U"6", U"7", U"8", U"9"};
    std::u32string_view point;
};

// The text with each channel layout `layouts` reads written as it says it ("Dolby 7.1.4" as "Dolby
// 7 Punkt 1 Punkt 4", "5.1-система" as "пять точка один система"), so that neither a decimal nor a
// date reads it. Nothing when the text holds none.
std::optional<std::u32string> channel_layouts_as(std::u32string_view chars, const ChannelLayouts & layouts);

// The text with each part over its whole after one of `words` and a blank ("ଏପିସୋଡ 5/10", an
// episode of ten) written as the whole, a blank, `of`, a blank and the part ("ଏପିସୋଡ 10 ମଧ୍ୟରୁ 5"),
// for a language that says the whole first: one to three ASCII digits not led by 0 each side of the
// slash, the part not above the whole, no letter, digit, slash or point and digit after. Nothing
// when the text holds none.
std::optional<std::u32string> parts_after_words_whole_first(std::u32string_view chars,
                                                            std::initializer_list<std::u32string_view> words,
                                                            std::u32string_view of);

// The text with the hyphen between an amount after one of `signs` and a case ending in a script
// ("₹12,000-ന്") dropped, so that the ending joins the money's words as it does when glued: the
// sign, perhaps a blank, ASCII digits perhaps grouped by commas or with a point and decimals, the
// hyphen, then a letter past U+02FF. Nothing when the text holds none.
std::optional<std::u32string> currency_amount_hyphens_dropped(std::u32string_view chars, std::u32string_view signs);

// The text with the "pt" of a type's size after one of `words` ("ఫాంట్ 12 pt") written as `points`,
// so that no pint is heard: the word, a blank (or, where `glued`, a blank or none: "フォント12pt"),
// one to three ASCII digits perhaps with a point and a digit, a blank or none, then "pt" with no
// letter or digit after it. Nothing when the text holds none.
std::optional<std::u32string> type_points_after_words_as(std::u32string_view chars,
                                                         std::initializer_list<std::u32string_view> words,
                                                         std::u32string_view points, bool glued = false);

// The text with each spectacle lens's addition after one of `labels` and a blank ("Add +2,00",
// "ADD: +1.75") written as `plus`, a blank, its whole dioptres and, unless they are none, a blank
// and its hundredths ("плюс 2", "плюс 1 75"), as opticians say it, no decimal: "+" (or `plus` and
// a blank, as an earlier step may write it), one digit, a comma or point, two digits, then no
// digit. Nothing when the text holds none.
std::optional<std::u32string> lens_additions_said(std::u32string_view chars,
                                                  std::initializer_list<std::u32string_view> labels,
                                                  std::u32string_view plus);

// The text with each climbing grade after one of `before` and a blank ("UIAA VI−", "grad 6+") or
// before a blank and one of `after` ("V+ по UIAA") written as its number in ASCII digits and, after
// a blank, `plus` or `minus` for its sign ("5 плюс"), so that no Roman ordinal is read and its sign
// is said: I to XII (where `digits`, also ASCII digits from 1 to 12 not led by 0) after no letter
// or digit, then "+", "−", "-" or (unless `signed_only`) none, then no letter, digit or sign.
// Nothing when the text holds none.
std::optional<std::u32string> climbing_grades_said(std::u32string_view chars,
                                                   std::initializer_list<std::u32string_view> before,
                                                   std::initializer_list<std::u32string_view> after, bool digits,
                                                   bool signed_only, std::u32string_view plus,
                                                   std::u32string_view minus);

// The text with the mint's mark after a coin's year written as the name `letter` gives it ("2
// Euro 2002 A", "5 DM 1958 J"), so that it reads as a letter and no ampere: one of `coins` and a
// blank (where `glued`, a blank or none, the coin's first letter perhaps a capital), four ASCII
// digits from `first_year` to `last_year`, a blank and one of `marks` with no letter or digit after
// it. Nothing when the text holds none.
std::optional<std::u32string> mint_marks_named(std::u32string_view chars,
                                               std::initializer_list<std::u32string_view> coins, bool glued,
                                               unsigned first_year, unsigned last_year, std::u32string_view marks,
                                               std::optional<std::string> (*letter)(std::string_view));

// The text with the "-", `in` and "-" of each product's count of uses written as `between` ("3-in-1"
// as "3 ఇన్ 1", "2-i-1" as "2 i en"), so that no range or measure is heard: ASCII digits after no
// letter or digit, "-", `in`, "-", then digits with no letter or digit after them. With `one`, a
// digit from 2 to 9 before the 1, the 1 written as `one`, and a hyphen and a letter after it take a
// blank ("3 in eins Shampoo"); without, one or two digits each side, not after a point or a comma.
// Nothing when the text holds none.
std::optional<std::u32string> counts_in_one_as(std::u32string_view chars, std::u32string_view in,
                                               std::u32string_view between, std::u32string_view one);

// The text with each count of hours glued to "h" and a hyphen before a word ("24h-Pflege")
// written as the count, a blank, `hours` and a blank ("24 Stunden Pflege"): one or two ASCII
// digits after no letter, digit or mark of a number, "h", "-" and a letter. Nothing when the
// text holds none.
std::optional<std::u32string> hour_counts_before_words_as(std::u32string_view chars, std::u32string_view hours);

// The text with the slash of each dose per so much body weight ("1 ml/10 kg", "1 ml/10 kg KG")
// written as `per` between blanks: a count, a blank and "ml", "mg", "g" or the like before the
// slash, then one to three ASCII digits, a blank and "kg" with no letter or digit after it. With
// `body_weight`, any one to three letters stand for the unit, the weight takes any digits and a
// "KG" after it reads as `body_weight` ("1 ml pro 10 kg Körpergewicht"). Nothing when the text holds
// none.
std::optional<std::u32string> doses_per_body_weight_as(std::u32string_view chars, std::u32string_view per,
                                                       std::u32string_view body_weight);

// The text with the slash of each count out of a total before a blank and one of `words` ("38/42
// Lifte geöffnet", "38/42 lift dibuka") written as `of` between blanks ("38 von 42 Lifte"), so that
// no fraction reads: one to three ASCII digits after no letter, digit or mark of a number, the slash,
// a total of one to three digits not below the count, a blank and the word with no letter or digit
// after it. Unless `led_by_zero_or_hyphen`, neither side is led by 0 nor the count by a hyphen.
// Nothing when the text holds none.
std::optional<std::u32string> counts_of_totals_before_words_as(std::u32string_view chars,
                                                               std::initializer_list<std::u32string_view> words,
                                                               std::u32string_view of, bool led_by_zero_or_hyphen);

// The text with each label of a lens's value written as its word from `labels` ({"Sph",
// "sphère"}), a value's ",00" or ".00" dropped ("Sph −2,25 Cyl −0,50 Axe 180°", "Add +2,00" as
// "sphère −2,25 cylindre −0,50 axe 180°", "addition +2"): the label after no letter or digit,
// perhaps ":", a blank, then "+", "-", "−", "±" or an ASCII digit. Nothing when the text holds
// none.
std::optional<std::u32string> lens_labels_named(std::u32string_view chars, const std::vector<WrittenAndSaid> & labels);

// How the depths of a pair stand for depth_pairs_as: the digits of each, whether one may start
// with 0, the marks that may not stand before the first, whether only letters (no digit nor "²")
// bar the first and the unit's end, whether a blank must stand before the unit, whether the
// second must be the larger and whether letters, "/", letters, ":" and a blank must stand before
// the pair ("Tal/Berg: 45/180 cm").
struct DepthPairShape {
    size_t fewest_first_digits = 2;
    size_t fewest_second_digits = 2;
    size_t most_digits = 3;
    bool zero_led = false;
    std::u32string_view barred_before = U".,/-";
    bool only_letters_bar = false;
    bool blank_before_unit = false;
    bool rising = false;
    bool after_slashed_words = false;
};

// The shapes several languages write their depth pairs in: a unit after a blank, the second depth
// perhaps of one digit, zero-led depths ("Neve 5/80 cm"); rising depths, the first perhaps of one
// digit, after no letter ("Tal/Berg: 5/180 cm"); depths of any length after a slashed label
// ("внизу/вверху: 45/180 см"); depths of one to four digits after a word ("積雪45/180cm").
inline DepthPairShape spaced_unit_depths() {
    DepthPairShape shape;
    shape.fewest_second_digits = 1;
    shape.zero_led = true;
    shape.barred_before = U".,/";
    shape.blank_before_unit = true;
    return shape;
}
inline DepthPairShape rising_depths() {
    DepthPairShape shape;
    shape.fewest_first_digits = 1;
    shape.barred_before = U",.-";
    shape.only_letters_bar = true;
    shape.blank_before_unit = true;
    shape.rising = true;
    return shape;
}
inline DepthPairShape depths_after_slashed_labels() {
    DepthPairShape shape;
    shape.fewest_first_digits = 1;
    shape.fewest_second_digits = 1;
    shape.most_digits = SIZE_MAX;
    shape.zero_led = true;
    shape.after_slashed_words = true;
    return shape;
}
inline DepthPairShape short_depths_after_words() {
    DepthPairShape shape;
    shape.fewest_first_digits = 1;
    shape.fewest_second_digits = 1;
    shape.most_digits = 4;
    shape.zero_led = true;
    shape.barred_before = U".,:/-";
    return shape;
}

// The text with the slash of each pair of depths or measures before one of `units` ("Schnee
// 45/180 cm", a valley's and a summit's snow) written as `between` ("45 y 180 cm"), so that no
// fraction reads: ASCII digits as `shape` has them after no letter, digit or mark of
// `shape.barred_before`, "/", more digits, a blank (or none where `shape` allows), then the unit
// with no letter or digit after it; where no unit is given, no slash, nor a point or a comma and a
// digit after the pair. Where `words` are given, one of them ends at most
// `words_within` characters before the pair (word_shortly_before), and only ASCII letters and
// digits bar the first depth ("積雪45/180cm"). Nothing when the text holds none.
std::optional<std::u32string> depth_pairs_as(std::u32string_view chars,
                                             std::initializer_list<std::u32string_view> units,
                                             std::u32string_view between, const DepthPairShape & shape = {},
                                             std::initializer_list<std::u32string_view> words = {},
                                             size_t words_within = 0);

// The text with each one-letter preposition before a number given `vowel` ("z 100" as "ze 100",
// "z 42" as "ze 42"), where `voiced` says the preposition is so said before the number's first
// word ("sta", "čtyřiceti"): a letter after no letter, a blank and ASCII digits not led by a zero,
// no letter after them. Nothing when the text holds none.
std::optional<std::u32string> prepositions_before_numbers_voiced(std::u32string_view chars, char32_t vowel,
                                                                 bool (*voiced)(char32_t preposition,
                                                                                std::u32string_view digits));

// The text with a blank for the slash between an audio's sample rate and its bit depth ("96 kHz/24
// bit" as "96 kHz 24 bit"), the order bit_depth_rate_slashes_apart does not take: "kHz/" after a
// digit, perhaps a blank between, then perhaps a blank, ASCII digits, perhaps a blank or a hyphen,
// and "bit" or "Bit", no letter after it. Nothing when the text holds none.
std::optional<std::u32string> rate_bit_depth_slashes_apart(std::u32string_view chars);

// Which pairs of clothing sizes size_pairs_after_words_as writes: each pair after the words and the
// bracketed pair after it; only the pair right after "("; or only the pair closed by ")" right
// after it, a blank perhaps inside both brackets ("( 40/42 )").
enum class SizePairs { All, Bracketed, BracketedClosed };

// The text with the slash of each pair of clothing sizes that size_pair_after_words finds, after
// `words` or in brackets after such a pair ("Größe 36/38 (40/42)"), written as `gap`, so that no
// fraction reads: the digits each side of "/" after and before no letter, digit or mark of a
// number (`glued` as size_pair_after_words takes it, and then a letter may stand before: "サイズ36/38
// （40/42）" as "サイズ36、38（40、42）"); `written` tells which of the pairs. Nothing when the
// text holds none.
std::optional<std::u32string> size_pairs_after_words_as(std::u32string_view chars,
                                                        std::initializer_list<std::u32string_view> words,
                                                        std::u32string_view gap, bool glued = false,
                                                        SizePairs written = SizePairs::All);

// The text with each season and episode written short, as season_episode finds it ("S01E03"),
// written as `season`, its number, `episode` and its number between blanks ("phần 1 tập 3"), so
// that the numbers read as the grammar reads them. Nothing when the text holds none.
std::optional<std::u32string> season_episodes_as(std::u32string_view chars, std::u32string_view season,
                                                 std::u32string_view episode);

// The end of a diagnosis's code at `pos` ("J06.9", "K35.80"): a capital ASCII letter but V (a
// version's) after no letter or digit, two ASCII digits, a point and one or two digits, then no
// letter or digit, nor a point or a comma before a digit; `pos` where none stands there.
size_t diagnosis_code_end(std::u32string_view chars, size_t pos);

// The text with each diagnosis's code (diagnosis_code_end) written as its letter (its name in
// `letters`, A to Z, where given), the words `digits` gives its digits one by one and `point` for
// its point, all parted by `gap` ("J06.9" as "J sıfır altı nokta dokuz"), so that it reads as a
// code, no decimal nor unit. Nothing when it holds none.
std::optional<std::u32string> diagnosis_codes_said(std::u32string_view chars,
                                                   const std::array<std::u32string_view, 10> & digits,
                                                   std::u32string_view point, std::u32string_view gap,
                                                   const std::array<std::u32string_view, 26> * letters = nullptr);

// The same, with the letters' and the digits' names as narrow strings (`names` for all the letters),
// all parted by a blank.
std::optional<std::u32string> diagnosis_codes_said(std::u32string_view chars,
                                                   const std::array<std::string_view, 26> & names,
                                                   const std::array<std::string_view, 10> & digits,
                                                   std::u32string_view point);

// The text with each count over its total after one of `labels` and a blank ("भाग 2/3") or before a
// blank or none and one of `nouns` ("38/42 लिफ़्ट", "38/42টি লিফট") written as the total, `of` and
// the count ("भाग 3 में से 2", "42 में से 38 लिफ़्ट"), so that no fraction is heard: one to four
// ASCII digits not led by 0 each side of "/", no letter, digit or mark of a number around them, the
// count from 1 up to the total. Nothing when the text holds none.
std::optional<std::u32string> counts_of_totals_as(std::u32string_view chars,
                                                  std::initializer_list<std::u32string_view> labels,
                                                  std::initializer_list<std::u32string_view> nouns,
                                                  std::u32string_view of);

// The text with the colon of odds before a large count's word written as `word` between blanks
// ("1:140 কোটি" as "1 অনুপাত 140 কোটি"), so that the count keeps its word and the ratio reads:
// one to three ASCII digits after no letter, digit or mark of a number, ":", one to four digits, a
// blank and one of `scales`. Nothing when the text holds none.
std::optional<std::u32string> odds_colons_before_scales_as(std::u32string_view chars,
                                                           std::initializer_list<std::u32string_view> scales,
                                                           std::u32string_view word);

// The text with each "ppm" after a count ("25 ppm", "25ppm") written as `pages_per_minute` when
// one of `printer_words` stands anywhere in the text, a printer's pages per minute and no parts
// per million: a whole count from 1 to 150 after no letter, digit or mark of a number (a gas's
// "420 ppm", "0.05 ppm" stay), a blank or none, "ppm" with no letter or digit after it. Nothing
// when the text holds none or names no printer.
std::optional<std::u32string> printer_speeds_as(std::u32string_view chars,
                                                std::initializer_list<std::u32string_view> printer_words,
                                                std::u32string_view pages_per_minute);

// The text with each German degree of water hardness after a count ("8 °dH", "8°dH") written as a
// blank and `degrees`: an ASCII digit, a blank or none, "°dH" with no letter or digit after it.
// Nothing when the text holds none.
std::optional<std::u32string> water_hardness_degrees_as(std::u32string_view chars, std::u32string_view degrees);

// The cartridge makers written short, each after its blank, and their names as English says them
// (" Win." as " Winchester").
inline const std::initializer_list<std::pair<std::u32string_view, std::u32string_view>> CALIBRE_MAKERS = {
    {U" Win.", U" Winchester"},
    {U" Win", U" Winchester"},
    {U" Rem.", U" Remington"},
    {U" Rem", U" Remington"},
    {U" Mag.", U" Magnum"},
    {U" Mag", U" Magnum"},
    {U" WSM", U" Winchester Short Magnum"}};

// Where the point of a maker written short stays when it also ends the sentence.
enum class MakerPointKept { at_sentence_end, at_text_end, never };

// The text with each cartridge's calibre before its maker (".308 Win.", ".300 Win. Mag.") or
// after one of `words` and a blank ("Kaliber .22") written as its digits and the makers' names
// from `makers` ("308 Winchester", "300 Winchester Magnum"), so that no decimal reads: a point
// at the start, after a blank or "(" or where `also_before_point` holds, two or three ASCII
// digits, no letter or digit after them, nor a point or comma and a digit. A maker's short name
// ends in its point or has no letter or digit after it; the last one's point stays as
// `maker_point` tells. With `keeps_calibre_point` the calibre keeps its point (".308 Winchester").
std::optional<std::u32string> calibres_named(
    std::u32string_view chars, std::initializer_list<std::pair<std::u32string_view, std::u32string_view>> makers,
    std::initializer_list<std::u32string_view> words, MakerPointKept maker_point = MakerPointKept::at_sentence_end,
    bool keeps_calibre_point = false, bool (*also_before_point)(char32_t) = nullptr);

// The text with the hyphen of each tyre's ETRTO size ("37-622", width and bead seat in
// millimetres) written as `between`, so that no range reads: two ASCII digits from 16 to 75
// after no letter, digit or mark of a number, "-", a bead seat of 305, 349, 406, 451, 507,
// 559, 571, 584, 590, 622, 630 or 635, then no letter or digit, nor a mark of a number and a
// digit. Nothing when the text holds none.
std::optional<std::u32string> tyre_etrto_sizes_as(std::u32string_view chars, std::u32string_view between);

// The words of a span of hours and minutes: each count before its word ("2" `hours`), `one_hour`
// or `one_minute` for a count of 1 when given ("en time"), `joint` between the two.
struct HourSpanWords {
    std::u32string_view hours;
    std::u32string_view joint;
    std::u32string_view minutes;
    std::u32string_view one_hour = {};
    std::u32string_view one_minute = {};
};

// The text with each span of hours and minutes before an hour's unit ("Restzeit 1:25 h", "1:25
// jam") said with `words` ("1 jam 25 menit", the minutes' leading 0 dropped), no ratio nor clock:
// one or two ASCII digits after no letter, digit or one of `marks_not_before`, ":", two digits
// below 60, a blank (or none when `glued_units`) and one of `units` with no letter or digit after
// it. Minutes of "00" are not said; hours of "0" only when `naught_hours_said`, else "0:00" stays.
// Nothing when the text holds none.
std::optional<std::u32string> hour_spans_before_units_as(std::u32string_view chars,
                                                         std::initializer_list<std::u32string_view> units,
                                                         const HourSpanWords & words,
                                                         std::u32string_view marks_not_before, bool glued_units,
                                                         bool naught_hours_said);

// The text with each A-weighted decibel after a count ("47 dB(A)", "47 dBA") written as
// `decibels_a`: a digit, a blank or none, "dB(A)" or "dBA" with no letter or digit after it.
// Nothing when the text holds none.
std::optional<std::u32string> a_weighted_decibels_as(std::u32string_view chars, std::u32string_view decibels_a);

// The text with the "K" of each gold's fineness in carats ("ทอง 18K", "18K gold", "22k తంగం") written
// as a blank and `karat`, no kelvin nor thousand: 8 to 24 in ASCII digits after no letter, digit or
// mark of a number, "K" or "k" with no letter or digit after it, one of `gold_words` ending at most
// two characters before the digits or starting after a blank behind the "K" (a word's stem: "தங்க"
// for "தங்கம்"). Nothing when the text holds none.
std::optional<std::u32string> gold_karats_as(std::u32string_view chars,
                                             std::initializer_list<std::u32string_view> gold_words,
                                             std::u32string_view karat);

// The text with the "ATM" of each watch's water resistance ("chống nước 10 ATM") written as
// `atmospheres`, no bank's machine: ASCII digits, a blank or none and "ATM" with no letter or
// digit after it, one of `words` ending at most `within` characters before the digits, no digit
// between. Nothing when the text holds none.
std::optional<std::u32string> water_resistances_as(std::u32string_view chars,
                                                   std::initializer_list<std::u32string_view> words, size_t within,
                                                   std::u32string_view atmospheres);

// The text with each road bike's tyre size glued to its rim's letter ("700×25C", "650x28c")
// written as its rim, " × ", its width, a blank and `letter`, so that no unit reads in the letter:
// 600, 650 or 700 after no letter, digit or mark of a number, "×" or "x", two ASCII digits from 18
// to 60, "C" or "c", then no letter or digit. Nothing when the text holds none.
std::optional<std::u32string> rim_tyre_sizes_as(std::u32string_view chars, std::u32string_view letter);

// The text with the "ct" of each gem's weight ("Brillant 0,25 ct", "Diamanten mit 1,5 ct")
// written as `carats`, where "ct" would be a cent: ASCII digits, perhaps a comma or point and more,
// a blank or none and "ct" with no letter, digit or "/" after it, a word that one of `gems` opens
// starting at most `within` characters before the digits, no digit between. Nothing when the
// text holds none.
std::optional<std::u32string> gem_carats_as(std::u32string_view chars, std::initializer_list<std::u32string_view> gems,
                                            size_t within, std::u32string_view carats);

// The text with each slash between a crankset's chainrings after one of `words` and a blank
// ("Kurbel 50/34", "53/39/30") written as `between`, so that no fraction reads: two or three
// counts of two ASCII digits, each fewer teeth than the one before, then no letter or digit,
// nor a mark of a number and a digit. Nothing when the text holds none.
std::optional<std::u32string> chainrings_after_words_as(std::u32string_view chars,
                                                        std::initializer_list<std::u32string_view> words,
                                                        std::u32string_view between);

// The text with the mark between the teeth of chainrings or of a cassette before "T" ("50/34T",
// "11-32T") written as `rings_between` for "/" and `cassette_between` for "-", no fraction nor
// range: two ASCII digits after no digit, point, comma or hyphen, "/" or "-", two digits, "T" and no
// letter or digit after (not a timestamp's "2024-05-12T10:30"). Nothing when the text holds none.
std::optional<std::u32string> teeth_counts_before_t_as(std::u32string_view chars, std::u32string_view rings_between,
                                                       std::u32string_view cassette_between);

// The text with the slash between two measures ("230 V/16 A", "40 A/30 mA", a dive stop's "5 m/3
// min") written as `between`, so that each reads with its unit and no division: a digit, a blank
// or none and one of `units_before`, "/", ASCII digits (groups of them parted by one of `marks`),
// a blank or none and one of `units_after` with no letter or digit after it. Nothing when the
// text holds none.
std::optional<std::u32string> measure_slashes_as(std::u32string_view chars,
                                                 std::initializer_list<std::u32string_view> units_before,
                                                 std::initializer_list<std::u32string_view> units_after,
                                                 std::u32string_view marks, std::u32string_view between);

// The text with each season and episode written short, as season_episode_shape finds it ("S01E03")
// with no ASCII letter or digit about it, written as `before_season`, its number, `after_season`, `before_episode`, the
// episode's number and `after_episode`, with no blanks ("第1季第3集", "シーズン1第3話"), for a language that frames its
// counts. Nothing when the text holds none.
std::optional<std::u32string> season_episodes_framed(std::u32string_view chars, std::u32string_view before_season,
                                                     std::u32string_view after_season,
                                                     std::u32string_view before_episode,
                                                     std::u32string_view after_episode);

// The text with the digits of each ingress protection rating ("IP44", "IPX7", "IP6X") written as
// `digits` names them, `gap` before each ("IP四四"), so that no count is heard: "IP" after no
// ASCII letter or digit, a digit from 0 to 6 or "X", a digit or "X", then no ASCII letter or
// digit. Nothing when the text holds none.
std::optional<std::u32string> protection_ratings_said(std::u32string_view chars,
                                                      const std::array<std::u32string_view, 10> & digits,
                                                      std::u32string_view gap);

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

// How a test statistic's degrees of freedom in brackets read: kept in them after a blank
// ("хи-квадрат (2)"), or in their place after a blank ("t 58"), where a blank may also stand before
// their comma and their closing bracket, and a blank after them does for the sign.
enum class StatisticFreedoms { bracketed, apart };

// The text with each test statistic's symbol of `names` before its sign written as its name
// ("χ²(2) = 8,34" as "хи-квадрат (2) равно 8,34", "R² = 0,64", "SD = 1,2"), so that the symbol and
// the sign read: the symbol after no letter or digit and before none (with `capital_labels`, any
// other two ASCII capitals too, as written: "SE = 0.3"), perhaps its degrees of freedom in brackets
// (ASCII digits, perhaps "," or ", " and more digits) as `freedoms` tells; then a blank or none and
// "=", "<", ">", "≤" or "≥", or a blank, `equals` (an earlier step's) and a blank. An "=" is
// written as `equals` between blanks, or stays where `equals` is empty. Nothing when the text
// holds none.
std::optional<std::u32string> statistic_symbols_named(std::u32string_view chars, TextPairs names,
                                                      std::u32string_view equals, StatisticFreedoms freedoms,
                                                      bool capital_labels);

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

// The text with each range of two days and months in digits without a year written as a grammar
// reads two dates of two-digit days apart ("от 1.03 до 15.06" as "от 01.03 до 15.06", "1.03–15.06"
// as "01.03 – 15.06"), so that no decimal is heard: a day of 1 to 31 of one or two ASCII digits, a
// point and a month of two from 01 to 12, after no letter, digit or mark of a number; then a
// hyphen or an en dash glued, set apart by a blank on each side, or, after one of `froms` and a
// blank, a blank, one of `tos` and a blank; then such a day and month; no digit or point and
// digit after either. A day of one digit is led by 0. Nothing when the text holds none.
std::optional<std::u32string> day_month_ranges_padded_apart(std::u32string_view chars,
                                                            std::initializer_list<std::u32string_view> froms,
                                                            std::initializer_list<std::u32string_view> tos);

// Where the word of a pair of letter sizes stands: before it and a blank ("talla M/L"), the same
// or with a colon after the word ("साइज़: M/L"), or on either side of it ("M/L ಸೈಜ್").
enum class SizeWordAt { before, before_or_colon, either_side };

// The text with the slash of each pair of letter sizes beside one of `words` (as `at` says)
// written as `apart` ("साइज़ M/L" as "साइज़ M, L"), so that each size reads and no slash: XS, S, M,
// L, XL, XXL or XXXL each side of "/", no letter, digit or slash about them. Nothing when the text
// holds none.
std::optional<std::u32string> letter_size_pairs_apart(std::u32string_view chars,
                                                      std::initializer_list<std::u32string_view> words, SizeWordAt at,
                                                      std::u32string_view apart);

// The words a chord's name is said with (chords_named).
struct ChordNameWords {
    std::optional<std::string> (*letter)(std::string_view);
    std::u32string_view sharp, flat, major, minor, diminished, augmented, suspended, added, over;
};

// The text with each chord's name ("Cmaj7", "Am/G", "F♯m", "D♭", "Dm7♭5", "Gsus4") written as
// musicians say it, its root and bass letters by `words.letter`, its signs and qualities by their
// words and its numbers as written, all apart ("सी मेजर 7", "ए माइनर ओवर जी"): a capital A to G
// after no letter, digit or mark of a number (nor a digit and a blank: "5 Gm"), perhaps "♯", "#",
// "♭" or "b", then "maj", "m", "dim", "aug", or "sus" or "add" before a number ("Asus" is a name),
// and numbers, a sharp or a flat and a number, then perhaps "/" and a bass; no letter or digit
// after it. A bare letter, or one
// with a number only ("A4"), stays. Nothing when the text holds none.
std::optional<std::u32string> chords_named(std::u32string_view chars, const ChordNameWords & words);

// Where a metronome mark also reads: glued after a letter or digit, and with any count of blanks
// about its "=" rather than one at most.
struct MetronomeMarkRoom {
    bool after_letters;
    bool any_blanks;
};

// The text with each metronome mark ("♩ = 120", "♪=96") written as its note's name in `notes`
// (keyed by the note's sign), `equals` and the count between blanks ("quarter note equals 120"),
// so that no sign stays unsaid: the sign after no letter or digit, perhaps a blank, "=", perhaps
// a blank and an ASCII digit, unless `room` allows more. Nothing when the text holds none.
std::optional<std::u32string> metronome_marks_as(std::u32string_view chars, TextPairs notes, std::u32string_view equals,
                                                 MetronomeMarkRoom room);

// The text with the subscript 2 of each blood gas's measure ("SpO₂", "SaO₂", "PaO₂", "PaCO₂",
// "EtCO₂", "FiO₂") written as an ASCII 2 ("SpO2"), so that it reads as the letters and digit
// doctors say: the name after and before no letter or digit. Nothing when the text holds none.
std::optional<std::u32string> blood_gas_subscripts_ascii(std::u32string_view chars);

// The text with each shipping container's number ("MSKU 1234565", "MSKU 123456-5") written with
// its digits apart ("MSKU 1 2 3 4 5 6 5"), so that it reads as a code, no quantity: three ASCII
// capitals and U, J or Z after no letter or digit, perhaps a blank, six digits, perhaps a blank or
// a hyphen, and the check digit, no letter or digit after it. Nothing when the text holds none.
std::optional<std::u32string> container_numbers_apart(std::u32string_view chars);

// The text with each plus sign glued after a name of ASCII letters and digits led by a capital
// ("HDR10+", "C++") written as a blank and `plus` ("HDR10 प्लस"), so that the sign is said: no
// letter, digit or plus sign after the signs; a blood group's ("AB+") stays. Nothing when the
// text holds none.
std::optional<std::u32string> name_plus_signs_as(std::u32string_view chars, std::u32string_view plus);

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

// The text with each size of fine dust with a decimal ("PM2,5", "PM2.5", "PM 2,5") written as `pm`,
// a blank and the number with a comma ("пи эм 2,5"), so that the letters and the decimal read:
// "PM" after no letter or digit, a blank or none, one ASCII digit, "," or "." and one digit, no
// letter, digit or point and digit after it. Nothing when the text holds none.
std::optional<std::u32string> fine_dust_sizes_named(std::u32string_view chars, std::u32string_view pm);

// The text with each time left in hours and minutes after one of `words` ("残り時間1:25", "남은 시간
// 1:25") written as its hours, `hours`, its minutes and `minutes` ("残り時間1時間25分"), the minutes'
// leading 0 dropped and hours of "0" unsaid, so that no clock reads: the word, a blank (or none,
// unless `blank_needed`), one or two ASCII digits, ":" and two digits below 60, no further colon;
// an "h" right after, or after a blank and before no letter or digit, is dropped when
// `hour_sign_dropped`. Nothing when the text holds none.
std::optional<std::u32string> times_left_after_words_as(std::u32string_view chars,
                                                        std::initializer_list<std::u32string_view> words,
                                                        std::u32string_view hours, std::u32string_view minutes,
                                                        bool blank_needed, bool hour_sign_dropped);

// The text with the colon of each ratio that a point or a comma makes a decimal to one ("2.39:1", a
// picture's format), or that follows one of `words` and a blank ("స్కేల్ 1:87", a model's scale),
// written as `word` between blanks ("2.39 నిష్పత్తి 1"), so that neither a clock nor a full stop
// reads: one or two ASCII digits after no letter, digit or mark of a number, perhaps "." or ","
// and one to three digits, ":", one to four digits not led by 0, no letter, digit, colon, nor a
// point or comma and a digit after them. Nothing when the text holds none.
std::optional<std::u32string> decimal_and_named_ratios_as(std::u32string_view chars,
                                                          std::initializer_list<std::u32string_view> words,
                                                          std::u32string_view word);

// A language's words for a chord's symbol, each said between blanks: the names of the notes A to
// G, the signs and the kinds of chord, and the numbers a symbol may hold.
struct ChordWords {
    std::array<std::u32string_view, 7> notes;
    std::u32string_view sharp;
    std::u32string_view flat;
    std::u32string_view major;
    std::u32string_view minor;
    std::u32string_view seventh;
    std::u32string_view diminished;
    std::u32string_view augmented;
    std::u32string_view suspended;
    std::u32string_view two;
    std::u32string_view four;
    std::u32string_view five;
    std::u32string_view over;
};

// The text with each chord's symbol written as `said` says it ("Cmaj7" as "C major seventh",
// "Am/G" as "A minor over G", "F♯m", "Dm7♭5"), so that no letter, slash or digit of it reads
// apart: a note's capital after no letter, digit or mark of a number, perhaps "♯", "#", "♭" or
// "b", then perhaps "m", "maj7", "m7", "7", "dim", "aug", "sus2", "sus4" or "m7♭5", perhaps "/" and
// a note with its sign, and no letter, digit or slash after it. A lone capital stays; a symbol
// with no "♯", "♭" nor "maj" reads only in a text that holds one of `words` ("కార్డ్", "chord").
// Nothing when the text holds none.
std::optional<std::u32string> chord_symbols_named(std::u32string_view chars,
                                                  std::initializer_list<std::u32string_view> words,
                                                  const ChordWords & said);

// The marks about a locomotive's number: those that may part its class from its serial, the marks
// of a number that may not stand before it, those that may not stand after it before a digit, and
// whether it may follow a digit and a blank (a larger number's group).
struct LocomotiveNumberMarks {
    std::u32string_view parts;
    std::u32string_view before;
    std::u32string_view after;
    bool after_groups;
};

// How a locomotive's class, serial and check digit read, or nothing to leave them.
using LocomotiveNumberSaid = std::function<std::optional<std::u32string>(
    std::u32string_view number_class, std::u32string_view serial, std::u32string_view check)>;

// The text with each locomotive's number ("BR 218 467-3") written as `said` makes of its class,
// its serial and its check digit ("BR 218, 467, 3"), so that the groups read as railway people say
// them, no large number or range: three ASCII digits, one of the `parts`, three digits, "-" and one
// digit, no letter or digit about it, after one of `words` and a blank unless `words` is empty.
// Nothing when the text holds none.
std::optional<std::u32string> locomotive_numbers_as(std::u32string_view chars,
                                                    std::initializer_list<std::u32string_view> words,
                                                    const LocomotiveNumberMarks & marks,
                                                    const LocomotiveNumberSaid & said);

// A locomotive's class, serial and check digit as written, ", " between them ("218, 467, 3"); with
// `zero_led_apart` a group led by 0 digit by digit ("0 1 8, 4 6 7, 3").
LocomotiveNumberSaid locomotive_groups_apart(bool zero_led_apart);

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

// The text with the three parts of each Glasgow coma scale written glued ("E4V5M6", "E3VTM5")
// set apart by blanks ("E4 V5 M6"), so that each letter reads with its score and no code is heard:
// "E" and 1 to 4, "V" and 1 to 5 or "T", "M" and 1 to 6, after no letter or digit and with no
// letter or digit after it. Nothing when the text holds none.
std::optional<std::u32string> coma_scale_parts_apart(std::u32string_view chars);

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

// The text with the sign of hours after a count after one of `words` and a blank
// (label_word_before) written as `hours` ("Gangreserve 42 t" as "Gangreserve 42 timer", a watch's
// power reserve, no tonnes): one to three ASCII digits, a blank, `sign`, no letter or digit after
// it. Nothing when the text holds none.
std::optional<std::u32string> hour_signs_after_words_as(std::u32string_view chars,
                                                        std::initializer_list<std::u32string_view> words,
                                                        std::u32string_view sign, std::u32string_view hours);

// The text with the ":1" of each picture format with a decimal ("2,39:1", "1.85:1") written as a
// blank and `to_one` ("2,39 zu 1", "2,39 к одному"), so that no clock time or score is heard: one
// to `whole_digits` ASCII digits after no letter, digit or one of `marks`, a comma or a point (a
// comma when `comma`), one or two digits, ":" and "1", no letter or digit, nor one of `marks` and a
// digit, after it. Nothing when the text holds none.
std::optional<std::u32string> picture_formats_as(std::u32string_view chars, std::u32string_view to_one,
                                                 size_t whole_digits, std::u32string_view marks, bool comma);

// The text with each guitar grip of six strings ("x32010", "xx0232") written string by string as
// `muted` for an "x" and `digits` names a fret, a blank between ("x drei zwei null eins null"),
// so that no number is heard: a small "x" after no letter, digit or point, then "x"s and ASCII
// digits, six in all, no letter or digit after them; the "x"s lead and a fret follows. When
// `loose`, an "x" may also stand among the frets or for all ("x3x010", "xxxxxx") and a point may
// lead ("a.x32010"). Nothing when the text holds none.
std::optional<std::u32string> guitar_grips_apart(std::u32string_view chars, std::u32string_view muted,
                                                 const std::array<std::u32string_view, 10> & digits, bool loose);

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

// The text with the colon of each ratio after one of `before` written as `to` ("比率1:16" as
// "比率1比16", "비율은 1:16", "画幅比2.39:1", "Αναλογία εικόνας 2,39:1", "SWR 1:1,5"), so that no clock nor decimal
// reads: one to three ASCII digits, perhaps a point or a comma and one or two more, ":", the same,
// with no digit, colon or point and digit about them; the word ends at most `gap` characters before it, only letters
// and blanks between. Nothing when the text holds none.
std::optional<std::u32string> ratio_colons_beside_words_as(std::u32string_view chars,
                                                           std::initializer_list<std::u32string_view> before,
                                                           size_t gap, std::u32string_view to);

// The text with the colon of each ratio written as `to` ("อัตราส่วนกาแฟต่อน้ำ 1:16" as "... 1 ต่อ 16"), that of a
// decimal to one as `to_one` ("2,39 trên 1"), so that no clock time reads: one to three ASCII digits, perhaps `mark`
// and one or two more, ":" and one to three digits, no ASCII letter, colon nor point or comma about them; either one
// of `names` stands at most 40 characters before it, ending `gap` or more before it, with no digit nor end of sentence
// between and none of `clock_words` right before it ("เวลา 10:30"), or a decimal stands before "1".
std::optional<std::u32string> ratios_after_names_as(std::u32string_view chars,
                                                    std::initializer_list<std::u32string_view> names,
                                                    std::initializer_list<std::u32string_view> clock_words,
                                                    char32_t mark, size_t gap, std::u32string_view to,
                                                    std::u32string_view to_one);

// The text with a centrifuge's force after a number ("12,000 × g", "500 x g") written with
// `times` and `g_name` for the sign and the letter ("12,000 गुणा जी"): "×" or "x" between blanks,
// or glued, after an ASCII digit, then a lone "g" before no letter or digit. Nothing when the
// text holds none.
std::optional<std::u32string> centrifuge_forces_as(std::u32string_view chars, std::u32string_view times,
                                                   std::u32string_view g_name);

// What stands before the distance of a pace after "@": its number glued or after a blank ("1000 m",
// "2km"), its number after a blank only, or anything.
enum class PaceNumber { glued_or_spaced, spaced, unchecked };

// How paces_after_at_as says a pace and which it takes.
struct PaceAtWords {
    // Said for "@"; when empty, a comma stands for the blank and "@".
    std::u32string_view at;
    // Said after the minutes and the seconds, and after 1 where that differs; when empty, the clock
    // stays as written with `after` after it ("in 3:45 min").
    std::u32string_view minutes, seconds, minute, second, after;
    PaceNumber number = PaceNumber::glued_or_spaced;
    bool one_digit_minutes = false;
    bool minutes_unled = false;
    bool zero_seconds_dropped = false;
    // Whether a letter or a slash may follow the seconds.
    bool letter_after = false;
    bool slash_after = false;
};

// The text with each pace after "@" in a training plan ("5×1000 m @ 3:45") written as `words` say
// ("1000 m pada 3 menit 45 detik", "1000 m, 3 minutes 45 seconds", "1000 m in 3:45 min"): one of
// `distances`, a blank, "@" and a blank, then one or two ASCII digits (one where `one_digit_minutes`),
// ":" and two digits below 60, no digit or colon after them, nor a letter or a slash unless `words`
// allow it. Nothing when the text holds none.
std::optional<std::u32string> paces_after_at_as(std::u32string_view chars, const PaceAtWords & words,
                                                std::initializer_list<std::u32string_view> distances = {U"m", U"km"});

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

// The scale of a model railway's gauge at `start` ("Spur H0, 1:87", "TT 1:120"), no clock time: a
// gauge ("H0", "H0e", "H0m", "TT", "N", "Z", "G" or "0") after no letter or digit, perhaps a comma,
// a blank, then "1:" and two or three ASCII digits not led by 0, no letter, digit or colon after.
std::optional<ColonRatio> gauge_scale(std::u32string_view chars, size_t start);

// How signed_angles_as reads an angle: the words of its sign, or none where the sign stays as
// written and only an angle with blanks reads.
struct SignedAngleWords {
    std::u32string_view minus;
    std::u32string_view plus;
    // Whether the degrees keep their leading zeros ("05°").
    bool zeros_kept = false;
    // Whether only "′" and "″" mark minutes and seconds, not "'" and '"'.
    bool primes_only = false;
    // Where set, the marks that may follow the angle; else any but a letter or digit.
    std::u32string_view ends = {};
};

// The text with each angle written with its marks and a sign or blanks between its parts
// ("−05° 23′ 28″", "+41°16′09″", a star's declination) written as the sign's word (`minus` or
// `plus`), a blank and the angle glued, its degrees' leading zeros dropped ("minus 5°23′28″"):
// perhaps "−", "-" or "+" after no letter, digit or mark, one to three ASCII digits and "°", one
// blank if any, one or two digits below 60 and "′" or "'", then perhaps a blank, one or two digits
// below 60 (a decimal after a point or a comma) and "″" or '"'; the text's end or no letter or
// digit after it. Nothing when the text holds none.
std::optional<std::u32string> signed_angles_as(std::u32string_view chars, const SignedAngleWords & words);

// The text with each time taken of hours, minutes and seconds whose hour is one digit not led by 0
// and whose seconds are not zero ("1:35:20", a half marathon's time) written as hours_taken_after
// writes one: race_duration with no words, at the text's start or after a blank or a bracket and no
// digit and blank (a date's clock time), before the text's end, a blank or a mark that ends a
// clause, and none of `clock_words` standing whole just before or after it ("pukul", "WIB").
// Nothing when the text holds none.
std::optional<std::u32string> unclocked_hours_taken(std::u32string_view chars,
                                                    std::initializer_list<std::u32string_view> clock_words,
                                                    const std::array<std::u32string_view, 3> & units);

// The text with each drawn game's score of halves ("½–½", "½-½", "½:½") written as `said`: no
// letter, digit or fraction on either side. Nothing when the text holds none.
std::optional<std::u32string> half_point_draws_as(std::u32string_view chars, std::u32string_view said);

// The text with each molar concentration's "M" (ASCII or Cyrillic) written as `unit` ("0,1 M NaCl"
// as "0,1 mol/L NaCl"), no million: an ASCII digit and a blank before it, then a blank and a
// formula of two or more element symbols, each a real element's, with ASCII or subscript counts, a
// small letter or a digit among them, no plural's "s" at its end and no letter or digit after it
// ("2 M YouTube", "3 M PCs", "5 M US" are millions). Where `formula_before`, also an "M" with no
// letter or digit after it and such a formula, a blank and the number before it ("NaCl 0,1 M").
// Nothing when the text holds none.
std::optional<std::u32string> molar_signs_as(std::u32string_view chars, std::u32string_view unit,
                                             bool formula_before = false);

// The text with the slash between a counted noun and its unit after a count written as the
// unit's words in `units` ("10⁶ células/ml" as "10⁶ células por mililitro"): ASCII or superscript
// digits, a blank, a word of letters (an Indic virama among them), more than four or one of them
// not ASCII, "/" and a key of `units` whole, no letter or digit after it. Nothing when the text
// holds none.
std::optional<std::u32string> counted_nouns_per_unit_as(std::u32string_view chars,
                                                        std::initializer_list<WrittenAndSaid> units);

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

// How a language says a chord's symbol for chord_symbols_said: the words of "maj", "m", "dim",
// "aug", "sus" and "add"; a sharp's and a flat's words before an altered number and the bass's
// word, each between blanks (" sharp ", " over "); the note's name with its sign; the chord's
// number's words, or the digits as written where `number` is none.
// The words a list of chords goes by (ChordSayings::list): the starts of a word of chords ("akord",
// "Akord"), the words that join its chords ("a", "nebo") and the marks that end it (".;:!?").
struct ChordList {
    std::array<std::u32string_view, 2> heads;
    std::array<std::u32string_view, 3> joins;
    std::u32string_view ends;
};

struct ChordSayings {
    std::array<std::u32string_view, 6> kinds;
    std::u32string_view sharp;
    std::u32string_view flat;
    std::u32string_view bass;
    std::u32string (*note)(char32_t letter, char32_t sign);
    std::u32string_view (*number)(std::u32string_view digits) = nullptr;
    // The notes' capitals ("ABCDEFGH" where "H" is B natural) and the signs a note takes.
    std::u32string_view notes = U"ABCDEFG";
    std::u32string_view signs = U"♯#♭b";
    // Where set, "♭5" is the one altered note, said as these words ("s malou kvintou").
    std::u32string_view flat_fifth = {};
    // Whether "maj", "sus" and "add" stand with no number after them ("Asus" may be a name).
    bool bare_kinds = true;
    // The marks after which a symbol is no chord ("/", a sign, a prime).
    std::u32string_view not_after = {};
    // Where set, a chord with no sign and of no kind but minor ("C", "Am", "E7", "Am/G") reads only
    // in a list after a word of chords ("akordy C, G a Am"); a bass then follows a bare note too.
    const ChordList * list = nullptr;
    // Where set, a symbol reads only right after one of `words` or after the symbol read before it
    // and one of `joiners` (" – "), a bare note too.
    std::initializer_list<std::u32string_view> words = {};
    std::initializer_list<std::u32string_view> joiners = {};
    // Where set, said after a note with no kind nor number ("C" до мажор).
    std::u32string_view major = {};
    // Where set, "m7♭5" and "m7b5" said as one kind.
    std::u32string_view half_diminished = {};
};

// A note's capital and perhaps its sign ("♯", "#", "♭" or "b") with the English words, "F sharp",
// "D flat", as ChordSayings takes it.
std::u32string chord_letter_said(char32_t letter, char32_t sign);

// The text with each chord's symbol written as `sayings` say it ("Cmaj7" C major 7, "Am/G" A minor
// over G, "F♯m", "D♭", "Dm7♭5"): a capital A to G after no letter, digit or mark of a number, nor a
// digit and a blank ("5 Gb"), perhaps "♯", "#", "♭" or "b"; then perhaps "maj", "m", "dim", "aug",
// "sus" or "add", a chord's number (2, 4, 5, 6, 7, 9, 11, 13; "Ab1" is a code), and signs with a
// number ("♭5"); then perhaps "/" and a note. No letter or digit after it, nor " I" ("Am I"). A bare
// note, or one with a number only ("E7"), stays, as does "A/B". Nothing when the text holds none.
std::optional<std::u32string> chord_symbols_said(std::u32string_view chars, const ChordSayings & sayings);

// How a language says hours, minutes and seconds after a count of one and after more.
struct ClockUnitWords {
    std::array<std::u32string_view, 3> one;
    std::array<std::u32string_view, 3> many;
};

// The words of a pace after "@" (paces_after_at_as) said with a clock's `units`, as the Dravidian and
// Odia grammars read it: one-digit minutes after any distance, zero seconds unsaid, a slash allowed
// after them.
PaceAtWords unit_paces(const ClockUnitWords & units);

// The words of a pace after "@" said with its `at` word and the words of minutes and seconds, as the
// Romance grammars read it: minutes not led by a zero, zero seconds unsaid.
PaceAtWords worded_paces(std::u32string_view at, std::u32string_view minute, std::u32string_view minutes,
                         std::u32string_view second, std::u32string_view seconds);

// The text with each clock of a launch after its "T" ("T+00:02:30", "T−01:10") written as `t_name`,
// `minus` or `plus` and its parts that are not zero with their `units` ("T plus 2 minutes 30
// seconds"): "T" after no letter or digit, "−", "-" or "+", then one or two ASCII digits of hours,
// ":" and two of minutes, perhaps ":" and two of seconds (without them, minutes and seconds), no
// Latin letter, digit or colon after it; a blank parts it from a letter of another script.
// Nothing when the text holds none.
std::optional<std::u32string> countdown_clocks_as(std::u32string_view chars, std::u32string_view minus,
                                                  std::u32string_view plus, const ClockUnitWords & units,
                                                  std::u32string_view t_name = U"T");

// The text with each genealogical mark before a year or a date written as its word of `marks`:
// "*" born (at the text's start or after "(" or ", "), "†" died and "⚭" married (after a blank,
// "(" or the start), a blank if any, then a date of day, month and a year of four digits with
// points or slashes ("12.3.1845") or a year alone (four digits, no digit, colon or point and
// digit after). Each of `abbreviations` (a written short form and its word, "జ." జననం) after a
// blank, "(" or the start, before a blank and such a date is written as its word too.
// Nothing when the text holds none.
std::optional<std::u32string> life_marks_as(
    std::u32string_view chars, const std::array<std::u32string_view, 3> & marks,
    std::initializer_list<std::pair<std::u32string_view, std::u32string_view>> abbreviations = {});

// The text with each count of floors over the ground ("G+1", "G+12") written as `ground`, a
// blank, `plus`, a blank and the count: a capital G after no letter or digit, "+", one or two
// ASCII digits and no letter or digit after them. Nothing when the text holds none.
std::optional<std::u32string> ground_floors_as(std::u32string_view chars, std::u32string_view ground,
                                               std::u32string_view plus);

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

// A chord's note by its solfège name, for ChordSayings: its name from `names` (in the order C, D, E,
// F, G, A, B, H; "до"), then `sharp` after "♯" or "#" and `flat` after a flat ("-диез", " бемол").
std::u32string solfege_note_said(char32_t letter, char32_t sign, const std::array<std::u32string_view, 8> & names,
                                 std::u32string_view sharp, std::u32string_view flat);

// A chord's note in the German use, for ChordSayings: its name from `names` (A to H, "gé"), with
// "♯" its letter and `sharp_end` ("fis"), with "♭" its letter and `flat_end` ("des", "as", "es"),
// and "b" for "B♭" and "H♭".
std::u32string german_note_said(char32_t letter, char32_t sign, const std::array<std::u32string_view, 8> & names,
                                std::u32string_view sharp_end, std::u32string_view flat_end);

// The word of a chord's number for ChordSayings, from `words` said for 2, 4, 5, 6, 7, 9, 11 and 13.
std::u32string_view chord_number_word(std::u32string_view digits, const std::array<std::u32string_view, 8> & words);

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

// The text with each leaf's number after "fol." or "Fol." and a blank written after `folio`, its
// side glued to it as `recto` or `verso` after a blank ("fol. 12r" as "folio 12 recto"): "fol."
// after no letter, one to four ASCII digits, perhaps "r" or "v", then no letter or digit.
// Nothing when the text holds none.
std::optional<std::u32string> folio_leaves_as(std::u32string_view chars, std::u32string_view folio,
                                              std::u32string_view recto, std::u32string_view verso);

// The text with each marriage sign "⚭" written as `married`, blanks set between it and a letter
// or digit glued to it ("⚭1870" as "gift 1870"). Nothing when the text holds none.
std::optional<std::u32string> marriage_signs_as(std::u32string_view chars, std::u32string_view married);

// The words of a span of time for hour_minute_second_marks_as: each unit's words for one, its
// number in them ("en time", "1 ghanta"), and its word for more.
struct ClockSpanWords {
    std::u32string_view hour, hours, minute, minutes, second, seconds;
};

// The shapes of span that hour_minute_second_marks_as reads, to join with "|".
enum ClockMarkShape : unsigned {
    CLOCK_MARKS_SPACED = 1,           // a blank after each mark, "2h15m" left as it is
    CLOCK_MARKS_WITH_SECONDS = 2,     // seconds needed, "2h 15m" left as it is
    CLOCK_MARKS_NO_ZERO_MINUTES = 4,  // "1h 00m" said as one hour alone
};

// The text with each span of hours and minutes and perhaps seconds written with glued letters
// ("05h 35m 17s", "2h 05m", "5h35m17.2s") written with its numbers, less their leading zeros, and
// the words of `words` ("5 timer 35 minutter 17 sekunder", "en time 5 minutter"): one or two ASCII
// digits and "h" after no letter, digit, point, comma or colon, a blank if any, one or two digits
// below 60 and "m", then perhaps a blank, one or two digits below 60 (perhaps a point or a
// comma and digits) and "s"; no letter or digit after; narrowed by `shape`. Nothing when the text
// holds none.
std::optional<std::u32string> hour_minute_second_marks_as(std::u32string_view chars, const ClockSpanWords & words,
                                                          unsigned shape = 0);

// The text with each supply's phases before its voltage written as `three` or `one` ("3~400 V",
// "3N~ 400 V" as "three-phase 400 V"): "3" or "1" after no Latin letter, digit, point or comma, perhaps
// "N", "~", perhaps a blank, three ASCII digits not led by 0, perhaps a blank and "V" before no
// letter ("3~5 V" is a range). Nothing when the text holds none.
std::optional<std::u32string> phase_marks_as(std::u32string_view chars, std::u32string_view three,
                                             std::u32string_view one);

// The text with the side letter of each runway after one of `before` and a blank ("RWY 27L") written
// after a blank as `sides` name it, left, right and centre ("RWY 27 लेफ़्ट"), so that no unit reads:
// two ASCII digits, then "L", "R" or "C" and no letter or digit. Nothing when the text holds none.
std::optional<std::u32string> runway_sides_as(std::u32string_view chars,
                                              std::initializer_list<std::u32string_view> before,
                                              const std::array<std::u32string_view, 3> & sides);

// The text with each radio signal's report read: after one of `before` and a blank ("RST 599", "RS
// 59") written digit by digit apart ("RST 5 9 9"), a readability of 1 to 5, a strength of 1 to 9 and
// perhaps a tone of 1 to 9, no letter or digit after; with a `plus`, the "+" of each strength over
// S9 ("59+10 dB", "S9+20 dB") written as `plus` between blanks, "59" or "S9" after no letter or
// digit, "+", one or two ASCII digits, perhaps a blank, then "dB" before no letter or digit. Nothing
// when the text holds none.
std::optional<std::u32string> signal_reports_as(std::u32string_view chars,
                                                std::initializer_list<std::u32string_view> before,
                                                std::u32string_view plus = U"");

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

// The text with the zeros before each angle's degrees dropped ("095°" as "95°", "05°23′"): two or
// three ASCII digits led by 0 after no letter, digit, point or comma, then "°". Nothing when the
// text holds none.
std::optional<std::u32string> degree_zeros_dropped(std::u32string_view chars);

// The text with the abbreviations of an archive's reference written as `parts` say them ("ф. 102,
// оп. 5, д. 123, л. 12 об." as "фонд 102, опись 5, дело 123, лист 12 оборот"): two or more of
// `parts`, each after no letter, before a blank and ASCII digits (perhaps a letter glued, "127К"),
// parted by ", "; a blank and one of `after` after a number said too, its point kept where it ends
// the sentence. Nothing when the text holds none.
std::optional<std::u32string> archive_references_as(std::u32string_view chars,
                                                    std::initializer_list<WrittenAndSaid> parts,
                                                    std::initializer_list<WrittenAndSaid> after);

// The text with each solution's share by volume or by weight ("70% ethanol (v/v)") written as
// `shares` say it: a key of `shares` ("v/v", "w/v") after no letter, digit or slash and before none.
// Nothing when the text holds none.
std::optional<std::u32string> solution_shares_as(std::u32string_view chars,
                                                 std::initializer_list<WrittenAndSaid> shares);

// The text with each clock time's "Z" of universal time ("ETA 14:35Z") written as a blank and
// `zone` ("14:35 UTC"): one or two ASCII digits after no letter, digit, colon or point, ":", two
// digits, then "Z" before no letter or digit. With `hours_and_minutes_only`, only two digits of an
// hour below 24 not after a comma either, and minutes below 60. Nothing when the text holds none.
std::optional<std::u32string> zulu_times_as(std::u32string_view chars, std::u32string_view zone,
                                            bool hours_and_minutes_only = false);

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

// The text with the degree sign dropped before the dash of each range of angles that writes it on
// both ends ("30°–35°" as "30–35°"), so that the range reads with one unit: ASCII digits (at most
// `most_digits`, perhaps one of `fraction_marks` and more digits) after no letter, digit or one of
// `not_after`, "°", a glued "–" or "-", such digits and "°". Nothing when the text holds none.
std::optional<std::u32string> degree_range_first_signs_dropped(std::u32string_view chars,
                                                               std::u32string_view fraction_marks = U".,",
                                                               std::u32string_view not_after = U"",
                                                               size_t most_digits = std::u32string_view::npos);

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

// The text with the "L" of each low-carbon stainless steel's grade ("316L", "304L") written as a
// blank and `letter` ("316 el"), so that no litre is heard: three ASCII digits after one of
// `words` and a blank or, with no `words`, "304", "316" or "317" after no letter, digit, point or
// comma; then "L" before no letter or digit. Nothing when the text holds none.
std::optional<std::u32string> steel_grades_as(std::u32string_view chars, std::u32string_view letter,
                                              std::initializer_list<std::u32string_view> words = {});

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

// The words that read a sport climbing grade: `plus` for its sign and, where given, `letter` naming
// its letter apart ("7 a plus"), else the letter kept on its digit ("7a plus"); where `decimal`,
// grades of the decimal system read too.
struct SportGradeWords {
    std::u32string_view plus;
    std::optional<std::string> (*letter)(std::string_view) = nullptr;
    bool decimal = false;
};

// The text with each sport climbing grade written so that its parts read and no ordinal or unit
// is: a digit from 1 to 9, "a", "b" or "c" and "+" ("7a+" as "7a plus" or "7 a plus"), then no
// letter, digit or sign; where `words.decimal`, also "5." and a number from 10 to 15 with a letter
// from "a" to "d" and no letter or digit after ("5.10a" as "5 10a"). Each after no letter, digit,
// point or comma. Nothing when the text holds none.
std::optional<std::u32string> sport_climbing_grades_as(std::u32string_view chars, const SportGradeWords & words);

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

// The text with the slash of each house's or file's number after one of `words` and a blank ("No.
// 12/4", "Nr. 123/1887") written as a blank, `slash` and a blank, so that no fraction is heard: the
// two numbers numbered_slash finds, no further slash after them. Nothing when the text holds none.
std::optional<std::u32string> numbered_slashes_as(std::u32string_view chars,
                                                  std::initializer_list<std::u32string_view> words,
                                                  std::u32string_view slash);

}  // namespace talvex_textnorm::lang::common

namespace talvex_textnorm::lang::common {

// The words that read a pair of signed numbers: `to` between them and, unless `minus` is empty,
// each sign as `minus` or `plus` ("minus 4 to plus 6"); an empty `minus` keeps the signs written.
struct SignedPairWords {
    std::u32string_view to;
    std::u32string_view minus = U"";
    std::u32string_view plus = U"";
};

// The text with each pair of signed numbers parted by a slash ("−4/+6 s", a watch's rate a day;
// "-0,5/+1,5") written with `words` ("minus 4 to plus 6 s", "−4 sampai +6 s"), so that no fraction
// reads: "−", "-" or "+" after no ASCII letter or digit nor mark of a number, one to three ASCII
// digits (perhaps a point or a comma and one more), "/", then such a signed number with no ASCII
// letter, slash, "×" or further decimal after it (a lens's "+1.00/-0.25x180" stays). Nothing when
// the text holds none.
std::optional<std::u32string> signed_slash_pairs_as(std::u32string_view chars, const SignedPairWords & words);

}  // namespace talvex_textnorm::lang::common
