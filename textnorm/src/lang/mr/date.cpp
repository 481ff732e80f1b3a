/*
 * Turns one span of text into `date` candidates whose fields already hold spoken Marathi words.
 * The main routine tries shape after shape on the same span, and each one that fits adds its own
 * candidate, so one span may get several. Days and months are looked up in tables read once on
 * first use, while years are spelled by the number grammar and, where custom asks for it, recast
 * in hundreds. A candidate's weight is the base of its shape plus the weights of the numbers in
 * it. The word index, the alphabet and the matching share their vocabulary, so a new word or
 * ending has to reach all three.
 */
#include "date.h"

#include "../common.h"
#include "../gu/mod.h"
#include "mod.h"
#include "numbers.h"
#include "../../text.h"

#include <algorithm>
#include <unordered_set>

namespace talvex_textnorm::lang::mr::date {

namespace {

// Base weights of the shapes, to which the weights of the number readings are added: a range such
// as 1990-95 gets ERA_WEIGHT plus the weight of 1990 plus that of 95. A shape without a year, such
// as a day and a month, gets the bare base.
constexpr int64_t NUMERIC_WEIGHT = 1099000;
constexpr int64_t MONTH_WORD_WEIGHT = 1097000;
constexpr int64_t MONTH_YEAR_WEIGHT = 900000;
constexpr int64_t ERA_WEIGHT = 1095000;
constexpr int64_t DECADE_WEIGHT = 1090000;
// Words after which four digits are a year, written apart or on them: 1857 च्या उठावात,
// 1947मध्ये.
constexpr std::string_view YEAR_WORDS[] = {"च्या",  "चा",   "ची",   "चे",   "ला",   "मध्ये",
                                           "साली", "पासून", "पर्यंत", "नंतर", "पूर्वी", "आधी"};
// The words that join two years before a year word: 1914 आणि 1918 मध्ये.
constexpr std::string_view YEAR_JOINERS[] = {" आणि ", " किंवा ", " व "};
// The words before which four digits are a year: सन 1947, वर्ष 1947.
constexpr std::string_view YEAR_PREFIXES[] = {"सन ", "वर्ष ", "साल "};

using numbers::Reading;
using numbers::Readings;

// Month names by month number. The lookup goes through padded(), so a number may come with or
// without its leading zero.
const RowMap & months() {
    static const RowMap MAP = row_map(data("mr-months.tsv"));
    return MAP;
}

// The full month names, from the value column of the table that months() is keyed on. The set
// keeps views after the list of rows is gone, so it rests on the row fields pointing into table
// data that lasts.
const std::unordered_set<std::string_view> & month_names() {
    static const std::unordered_set<std::string_view> SET = [] {
        std::unordered_set<std::string_view> set;
        for (const gu::Row & row : gu::rows(data("mr-months.tsv"))) {
            set.insert(row.value);
        }
        return set;
    }();
    return SET;
}

// Full month names by their short forms; month_name() asks here before it tries the full names.
const RowMap & abbreviations() {
    static const RowMap MAP = row_map(data("mr-month-abbreviations.tsv"));
    return MAP;
}

// The words of the days by day number. A number that has no row here is no day, which is the range
// check for every day in this code.
const RowMap & days() {
    static const RowMap MAP = row_map(data("mr-days.tsv"));
    return MAP;
}

// The era markers in the order of the table. The order counts: the search for an ending marker
// stops at the first that fits, so a marker that ends in another one has to stand before it.
const std::vector<gu::Row> & eras() {
    static const std::vector<gu::Row> LIST = gu::rows(data("mr-eras.tsv"));
    return LIST;
}

// The value of `text`, or of a single digit 1 to 9 padded with a zero of its script.
std::optional<std::string_view> padded(const RowMap & map, std::string_view text) {
    // A text that is a key as it stands, such as "05" or "12", needs no padding.
    if (const std::optional<std::string_view> v = find(map, text)) {
        return v;
    }
    size_t i = 0;
    // After this call `i` is the length of the first character, so the test below turns away
    // longer texts. An empty text gives 0, which is no digit, and a lone zero is refused because
    // it names no day or month.
    const char32_t c = text.empty() ? 0 : text::next_char(text, i);
    if (i != text.size() || !is_digit(c) || is_zero(c)) {
        return std::nullopt;
    }
    // The zero must be of the same script as the digit, since the key is matched character by
    // character: "5" is looked up as "05" and "५" as "०५".
    return find(map, std::string(c >= 0x0966 ? "०" : "0") + std::string(text));
}

std::optional<std::string_view> pad_day(std::string_view text) {
    return padded(days(), text);
}

// Two day numbers with a dash, the second later ("5-10", "5–10"): the words of the range of days.
std::optional<std::string> day_range(std::string_view text) {
    // Only the first en dash becomes a hyphen, so that one pair reader serves both marks. Both
    // sides must then be in the day table: "5-10" is looked up as "05" and "10", and a side that
    // is no day leaves no range.
    constexpr std::string_view EN_DASH = "–";
    std::string hyphened(text);
    if (const size_t dash = hyphened.find(EN_DASH); dash != std::string::npos) {
        hyphened.replace(dash, EN_DASH.size(), "-");
    }
    const auto sides = common::rising_dash_pair(hyphened, 0x0966);
    const std::optional<std::string_view> a = sides ? pad_day(sides->first) : std::nullopt;
    const std::optional<std::string_view> b = sides ? pad_day(sides->second) : std::nullopt;
    if (!a || !b) {
        return std::nullopt;
    }
    return std::string(*a) + " ते " + std::string(*b);
}

// A day, or a range of days.
std::optional<std::string> day_or_days(std::string_view text) {
    // The single day is tried first, so the copy that day_range() makes is needed only for a text
    // that is no day by itself.
    if (const std::optional<std::string_view> day = pad_day(text)) {
        return std::string(*day);
    }
    return day_range(text);
}

std::optional<std::string_view> pad_month(std::string_view text) {
    return padded(months(), text);
}

// The short forms win over the full names. The result is a view of the table's own name, not of
// `text`, so it does not depend on how long the caller's text lives.
std::optional<std::string_view> month_name(std::string_view text) {
    if (const std::optional<std::string_view> v = find(abbreviations(), text)) {
        return v;
    }
    const auto it = month_names().find(text);
    if (it == month_names().end()) {
        return std::nullopt;
    }
    return *it;
}

// Accepts 1 and 2 in ASCII and in Devanagari, which holds years to 1000 through 2999.
bool starts_year(char32_t c) {
    return c == '1' || c == '2' || c == U'१' || c == U'२';
}

// Whether `text` may be a year: four characters, the first a 1 or a 2.
bool year_shaped(std::string_view text) {
    // The last three characters are not looked at here; spoken_year() leaves them to the number
    // grammar, and no reading there means no year.
    return char_count(text) == 4 && starts_year(common::first_char(text));
}

// The reading of four digits as a year: with hundreds that are not zero in hundreds, as
// one says 1990 (एकोणीसशे नव्वद) and 1800 (अठराशे); 2005 and 2024 in thousands. The cost is
// that of the number.
Readings spoken_year(std::string_view text) {
    // These readings in thousands are the fallback: each early return below hands them back
    // unchanged.
    Readings readings = numbers::graph(text);
    const std::u32string d = text::decode_utf8(text);
    // A zero in the second place keeps the thousands, so 1066 and 2024 go back as they are, while
    // 1857 goes on to be split into 18 and 57.
    if (readings.empty() || d.size() != 4 || is_zero(d[1])) {
        return readings;
    }
    const std::optional<std::string_view> head = numbers::pair_word(d[0], d[1]);
    // An empty tail and a missing one differ: 1800 has nothing to say after the hundreds, 1905
    // needs the single digit 5, and 1990 the pair 90. Only a pair or digit without a word gives
    // nothing and falls back to the thousands.
    const std::optional<std::string_view> tail =
        is_zero(d[2]) ? (is_zero(d[3]) ? std::string_view() : numbers::digit(d[3])) : numbers::pair_word(d[2], d[3]);
    if (!head || !tail) {
        return readings;
    }
    // Only the first reading is reworded, and it keeps its weight; further readings stay in
    // thousands. For 1990 the head is the word of 19 and the tail the word of 90, with "शे"
    // written onto the head.
    readings.front().words = lazy::tag(
        [&] { return std::string(*head) + "शे" + (tail->empty() ? std::string() : " " + std::string(*tail)); });
    return readings;
}

Readings year(std::string_view text) {
    // Cuts off texts of the wrong shape before the costlier number grammar runs.
    if (!year_shaped(text)) {
        return {};
    }
    return spoken_year(text);
}

// Beside an era a year may be short, so one to four characters pass, as long as the first is no
// zero. Four digits are said in hundreds where that fits and may begin with any other digit,
// unlike in year().
Readings era_year(std::string_view text) {
    const size_t n = char_count(text);
    if (n == 0 || n > 4 || is_zero(common::first_char(text))) {
        return {};
    }
    return n == 4 ? spoken_year(text) : numbers::graph(text);
}

// Splits at the first `sep`.
bool split(std::string_view text, std::string_view sep, std::string_view & left, std::string_view & right) {
    // When `sep` is missing, `left` and `right` keep what they held before, so callers must not
    // read them after a false. The right part may hold further separators, which callers use to
    // split a date in three.
    const size_t at = text.find(sep);
    if (at == std::string_view::npos) {
        return false;
    }
    left = text.substr(0, at);
    right = text.substr(at + sep.size());
    return true;
}

// Splits at runs of white space, so leading, trailing and doubled spaces give no empty words. The
// words are views into `text`.
std::vector<std::string_view> words_of(std::string_view text) {
    std::vector<std::string_view> words;
    size_t start = std::string_view::npos;
    for (size_t byte = 0, next = 0; byte < text.size(); byte = next) {
        const char32_t c = text::next_char(text, next);
        if (text::is_white_space(c)) {
            if (start != std::string_view::npos) {
                words.push_back(text.substr(start, byte - start));
                start = std::string_view::npos;
            }
        } else if (start == std::string_view::npos) {
            start = byte;
        }
    }
    // The last word has no space after it to close it, so it is added here.
    if (start != std::string_view::npos) {
        words.push_back(text.substr(start));
    }
    return words;
}

// Lets a month carry its comma, as in "ऑगस्ट, 1947", and still match the month tables.
std::string_view trailing_commas_off(std::string_view text) {
    while (!text.empty() && text.back() == ',') {
        text.remove_suffix(1);
    }
    return text;
}

// Every candidate of this code goes out through here. With `keep_order` the token is marked so
// that its fields stay in the order given, for an era said before its year.
void push_date(std::vector<lattice::Candidate> & out, size_t end, int64_t weight, std::initializer_list<TagField> fields,
               bool keep_order = false) {
    push(out, end, weight, DATE, [&] {
        std::string text = tag_text("date", fields);
        if (keep_order) {
            // The mark goes in front of the last two characters, which relies on tag_text() ending
            // each tag with a closing of exactly that length.
            text.insert(text.size() - 2, " preserve_order: true");
        }
        return text;
    });
}

// Year ranges: two years around a dash.
// Two years joined by a dash, the year word `before` them (सन 1990-95) and the one `after` them
// (2010-2015 मध्ये). After वर्ष or साल the next year's last two digits name one fiscal year:
// आर्थिक वर्ष 2023-24 is आर्थिक वर्ष दोन हजार तेवीस-चोवीस.
void year_ranges(std::string_view text, std::string_view after, size_t end, std::vector<lattice::Candidate> & out,
                 std::string_view before = {}) {
    std::string_view a;
    std::string_view b;
    // Both dashes are tried on the whole text. Each split is at the first dash, so in "2023-24-25"
    // the right side is "24-25", which is neither a short nor a full year.
    for (const std::string_view sep : {"\u2013", "-"}) {
        if (!split(text, sep, a, b)) {
            continue;
        }
        a = trim(a);
        b = trim(b);
        // The second year may keep only its last two digits, as in "2023-24" and "1990-95".
        const std::u32string right = text::decode_utf8(b);
        // A short second year must not begin with a zero: "1990-95" is read with 95 as a plain
        // number, while "2001-05" leaves "05" to year(), which refuses it, and so gives no range.
        const bool short_right = right.size() == 2 && all_digits(b) && !is_zero(right[0]);
        // The hyphen form needs a word before the years, one other than सन, and a second year that
        // follows the first: "वर्ष 2023-24" is joined by "-", but "वर्ष 1990-95" by " ते ".
        const bool fiscal = !before.empty() && before != "सन " && common::short_next_year(a, b, 0x0966);
        // Every reading of the first year is paired with every reading of the second, so an empty
        // list on either side yields no candidate.
        for (const Reading & left : year(a)) {
            for (const Reading & r : short_right ? numbers::graph(b) : year(b)) {
                push_date(out, end, ERA_WEIGHT + left.weight + r.weight,
                          {{"year",
                            std::string(before) + left.words + (fiscal ? "-" : " ते ") + r.words + std::string(after)}});
            }
        }
    }
}

// Two years joined by a word ("1914 आणि 1918"), said with `after`.
void joined_years(std::string_view text, std::string_view after, size_t end, std::vector<lattice::Candidate> & out) {
    // The joiners carry a space on both sides, so " व " is not found inside a word. Both sides
    // must be full years, but unlike a range of days they need not rise.
    for (const std::string_view joiner : YEAR_JOINERS) {
        const size_t at = text.find(joiner);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::string_view a = text.substr(0, at);
        const std::string_view b = text.substr(at + joiner.size());
        for (const Reading & left : char_count(a) == 4 ? year(a) : Readings()) {
            for (const Reading & right : char_count(b) == 4 ? year(b) : Readings()) {
                push_date(out, end, ERA_WEIGHT + left.weight + right.weight,
                          {{"year", left.words + std::string(joiner) + right.words + std::string(after)}});
            }
        }
    }
}

bool digit_or_date_mark(char32_t c) {
    return is_digit(c) || c == '-' || c == '.' || c == '/' || c == 0x2013;
}

// Whether `text` holds digits and the marks of numeric dates and ranges alone.
bool digits_and_marks(std::string_view text) {
    // A space is not among the marks, so a text that passes is one word. An empty text passes as
    // well.
    for (size_t i = 0; i < text.size();) {
        if (!digit_or_date_mark(text::next_char(text, i))) {
            return false;
        }
    }
    return true;
}

// Whether every era key holds a character other than digits and those marks, so that no
// text of digits and marks alone ends or begins with one.
bool era_keys_beyond_marks() {
    // Worked out once, as the era table does not change. A single key made of digits and marks, or
    // an empty one, turns this false and with it the shortcut in classify().
    static const bool BEYOND = std::none_of(eras().begin(), eras().end(), [](const gu::Row & row) {
        return digits_and_marks(row.key);
    });
    return BEYOND;
}

}  // namespace

std::optional<std::string_view> day_words(std::string_view text) {
    return pad_day(text);
}

// Goes to the month table by number only; names and short forms of months give nothing here.
std::optional<std::string_view> month_of_number(std::string_view text) {
    return padded(months(), text);
}

// Collects the words that can mark a date, including the year words, prefixes and joiners that
// classify() looks for. The index is built on the first call and then shared.
const gu::address::KeywordIndex & words() {
    static const gu::address::KeywordIndex INDEX = [] {
        gu::address::KeywordIndex index;
        for (const gu::Row & row : gu::rows(data("mr-month-abbreviations.tsv"))) {
            index.insert(row.key);
        }
        for (const gu::Row & row : gu::rows(data("mr-months.tsv"))) {
            index.insert(row.value);
        }
        for (const gu::Row & row : eras()) {
            index.insert(row.key);
        }
        for (const std::string_view word : YEAR_WORDS) {
            index.insert(word);
        }
        for (const std::string_view word : YEAR_PREFIXES) {
            index.insert(word);
        }
        for (const std::string_view word : YEAR_JOINERS) {
            // Takes the space off both ends, so " आणि " is entered as "आणि".
            index.insert(word.substr(1, word.size() - 2));
        }
        return index;
    }();
    return INDEX;
}

// The set holds single code points, so the vowel signs and the virama of a word count as
// characters of their own. Digits are not added for themselves, so a caller that tests a whole
// span has to let them through separately.
bool possible_char(char32_t c) {
    static const std::unordered_set<char32_t> ALPHABET = [] {
        std::unordered_set<char32_t> set;
        const auto add = [&set](std::string_view text) {
            for (const char32_t ch : text::decode_utf8(text)) {
                set.insert(ch);
            }
        };
        // These two phrases repeat the decade endings listed in classify(); an ending added there
        // must be added here too, or its letters may be missing from the alphabet.
        add("चे दशक");
        add("च्या दशकात");
        for (const std::string_view word : YEAR_WORDS) {
            add(word);
        }
        for (const std::string_view word : YEAR_PREFIXES) {
            add(word);
        }
        for (const std::string_view word : YEAR_JOINERS) {
            add(word);
        }
        // The separators, the space and comma between words, and the apostrophe and "s" of
        // "1990's".
        add("-/.\u2013 ',s");
        for (const gu::Row & row : gu::rows(data("mr-month-abbreviations.tsv"))) {
            add(row.key);
        }
        for (const gu::Row & row : gu::rows(data("mr-months.tsv"))) {
            add(row.value);
        }
        for (const gu::Row & row : eras()) {
            add(row.key);
        }
        return set;
    }();
    return ALPHABET.count(c) > 0;
}

// Checks only that four digits stand right before the word, not that they begin with 1 or 2, so
// this is wider than what classify() reads as a year. A space between the two makes it false.
bool glued_year_word(std::string_view text) {
    return std::any_of(std::begin(YEAR_WORDS), std::end(YEAR_WORDS), [text](std::string_view word) {
        return text.size() > word.size() && common::ends_with(text, word) &&
               char_count(text.substr(0, text.size() - word.size())) == 4 &&
               all_digits(text.substr(0, text.size() - word.size()));
    });
}

// The first year is read in full and the second as a plain number, so 2023-24 ends in the word for
// 24. Only the first reading of each is used, and a number without a reading is reported as
// missing.
std::optional<std::pair<size_t, std::string>> fiscal_year(std::u32string_view chars, size_t start) {
    const auto first_words = [](const Readings & readings) {
        return readings.empty() ? std::nullopt : std::optional<std::string>(readings.front().words);
    };
    return common::read_fiscal_year(
        chars, start, {U"आर्थिक वर्ष", U"शैक्षणिक वर्ष"}, 0x0966,
        [&](const std::string & digits) { return first_words(year(digits)); },
        [&](const std::string & digits) { return first_words(numbers::graph(digits)); });
}

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    for (const std::string_view prefix : YEAR_PREFIXES) {
        // A single year after its word, as in "सन 1947"; the word stays in the year field in front
        // of the spoken number.
        if (common::starts_with(text, prefix) && char_count(text.substr(prefix.size())) == 4) {
            for (const Reading & y : year(text.substr(prefix.size()))) {
                push_date(out, end, ERA_WEIGHT + y.weight, {{"year", std::string(prefix) + y.words}});
            }
        }
        if (!common::starts_with(text, prefix)) {
            continue;
        }
        const std::string_view years = text.substr(prefix.size());
        // The prefix goes along because it decides how a fiscal pair is joined.
        year_ranges(years, {}, end, out, prefix);
        // An ending written onto the range stays on it: वर्ष 2024-25मध्ये.
        for (const std::string_view word : YEAR_WORDS) {
            // The smaller of the two lengths keeps the subtraction from wrapping round when the
            // text is shorter than the word. The stem must end in a digit, so this takes
            // "2024-25मध्ये" but not the same with a space before the ending.
            const std::string_view stem = years.substr(0, years.size() - std::min(word.size(), years.size()));
            if (common::ends_with(years, word) && !stem.empty() && is_digit(common::last_char(stem))) {
                year_ranges(stem, word, end, out, prefix);
            }
        }
    }
    std::string_view a;
    std::string_view b;
    std::string_view c;
    std::string_view rest;
    // Year, month and day; the year is looked at first, as most texts have none there.
    if (split(text, "-", a, rest) && split(rest, "-", b, c) && year_shaped(a)) {
        // For "2024-03-14" the parts are 2024, 03 and 14. A month or day outside its table drops
        // the reading, and extra hyphens land in the last part, which then matches no day.
        const std::optional<std::string_view> month = pad_month(b);
        const std::optional<std::string_view> day = pad_day(c);
        if (month && day) {
            for (const Reading & y : year(a)) {
                push_date(out, end, NUMERIC_WEIGHT + y.weight, {{"year", y.words}, {"month", *month}, {"day", *day}});
            }
        }
    }
    // Day, month and year; a receipt's slashed short year ("14/03/26") is said as its number.
    for (const std::string_view sep : {"-", "/", "."}) {
        if (!split(text, sep, a, rest) || !split(rest, sep, b, c)) {
            continue;
        }
        // All three parts must have two characters, and the year may not begin with a zero:
        // "14/03/26" is taken with 26 as a plain number, "14/03/05" is not. Hyphens and dots need
        // the full year.
        const bool short_year = sep == "/" && char_count(a) == 2 && char_count(b) == 2 && char_count(c) == 2 &&
                                !is_zero(common::first_char(c));
        if (year_shaped(c) || short_year) {
            const std::optional<std::string_view> day = pad_day(a);
            const std::optional<std::string_view> month = pad_month(b);
            if (day && month) {
                for (const Reading & y : short_year ? numbers::graph(c) : year(c)) {
                    push_date(out, end, NUMERIC_WEIGHT + y.weight,
                              {{"day", *day}, {"month", *month}, {"year", y.words}});
                }
            }
        }
    }
    // A month and a year of this era or the last, a label's best-before date: 12/2027, 03.2027.
    // With a dot the month has two digits: 3.2027 is a decimal.
    for (const std::string_view sep : {"/", "."}) {
        // A second separator in the rest means a full date, which was handled above.
        if (!split(text, sep, a, b) || b.find_first_of("/.") != std::string_view::npos ||
            (sep == "." && char_count(a) != 2)) {
            continue;
        }
        const std::u32string d = text::decode_utf8(b);
        // Recent means 1900 to 1999 or 2000 to 2099, so "12/2027" passes and "12/1850" does not.
        // The length is tested first because the digits are then read by index.
        const bool recent = d.size() == 4 && ((digit_value(d[0]) == 1 && digit_value(d[1]) == 9) ||
                                              (digit_value(d[0]) == 2 && is_zero(d[1])));
        const std::optional<std::string_view> month = recent ? pad_month(a) : std::nullopt;
        if (month) {
            for (const Reading & y : year(b)) {
                push_date(out, end, MONTH_YEAR_WEIGHT + y.weight, {{"month", *month}, {"year", y.words}});
            }
        }
    }
    // Two single digits ("5-7 दिवस", "2-3 तास") are a range, not a day and a month.
    if (split(text, "-", a, b) && (char_count(a) > 1 || char_count(b) > 1)) {
        const std::optional<std::string_view> day = pad_day(a);
        const std::optional<std::string_view> month = pad_month(b);
        if (day && month) {
            push_date(out, end, NUMERIC_WEIGHT, {{"day", *day}, {"month", *month}});
        }
    }
    if (digits_and_marks(text) && era_keys_beyond_marks()) {
        // Digits and marks alone have no era, month word or decade ending, and are one word.
        year_ranges(text, {}, end, out);
        // The bare range has just been tried, so leaving here skips the same call at the end and
        // all table scans in between.
        return;
    }
    // An era marker at the end.
    std::optional<std::string_view> era;
    std::string_view dated = text;
    for (const gu::Row & row : eras()) {
        // Only the first marker that fits is cut off, together with the space before it; the rest
        // is then read as a date with a month word.
        if (common::ends_with(text, row.key)) {
            era = row.value;
            dated = drop_space_back(text.substr(0, text.size() - row.key.size()));
            break;
        }
    }
    // Without an era both key and value are empty, so the same list of fields serves dates with
    // and without one.
    const TagField era_field = {era ? "era" : "", era.value_or("")};
    std::vector<std::string_view> words = words_of(dated);
    // Day, month and year, as in "15 ऑगस्ट, 1947". The first word may be a range such as "5-10",
    // which puts the whole range in the day field.
    if (words.size() == 3) {
        const std::optional<std::string> day = day_or_days(words[0]);
        const std::optional<std::string_view> month = month_name(trailing_commas_off(words[1]));
        if (day && month) {
            for (const Reading & y : year(words[2])) {
                push_date(out, end, MONTH_WORD_WEIGHT + y.weight,
                          {{"day", *day}, {"month", *month}, {"year", y.words}, era_field});
            }
        }
    }
    if (words.size() == 2) {
        // A day and a month without a year are not read before an era marker, whereas the month
        // and year below may carry one.
        if (!era) {
            const std::optional<std::string> day = day_or_days(words[0]);
            const std::optional<std::string_view> month = month_name(words[1]);
            if (day && month) {
                push_date(out, end, NUMERIC_WEIGHT, {{"day", *day}, {"month", *month}});
            }
        }
        if (const std::optional<std::string_view> month = month_name(trailing_commas_off(words[0]))) {
            for (const Reading & y : year(words[1])) {
                push_date(out, end, MONTH_YEAR_WEIGHT + y.weight, {{"month", *month}, {"year", y.words}, era_field});
            }
        }
    }
    // A year with its era after or before it.
    for (const gu::Row & row : eras()) {
        if (common::ends_with(text, row.key)) {
            for (const Reading & y : era_year(trim(text.substr(0, text.size() - row.key.size())))) {
                push_date(out, end, ERA_WEIGHT + y.weight, {{"year", y.words}, {"era", row.value}});
            }
        }
    }
    for (const gu::Row & row : eras()) {
        if (!common::starts_with(text, row.key)) {
            continue;
        }
        const std::string_view after = trim(text.substr(row.key.size()));
        // A word said as written (जन्म, मृत्यू) stands before a full year, not before a date's day.
        if (row.key == row.value && char_count(after) != 4) {
            continue;
        }
        // The era stands first in the fields and the order is kept, so it is spoken before the
        // year as in the text.
        for (const Reading & y : era_year(after)) {
            push_date(out, end, ERA_WEIGHT + y.weight, {{"era", row.value}, {"year", y.words}}, true);
        }
    }
    // Decades.
    static const std::pair<std::string_view, std::string_view> DECADES[] = {
        {"'s", "चे दशक"},          {"s", "चे दशक"},          {" चे दशक", "चे दशक"},
        {"चे दशक", "चे दशक"},      {" च्या दशकात", "च्या दशकात"}, {"च्या दशकात", "च्या दशकात"},
    };
    for (const auto & row : DECADES) {
        // A text that is nothing but the ending has no number to read.
        if (!common::ends_with(text, row.first) || text.size() == row.first.size()) {
            continue;
        }
        std::string_view stem = text.substr(0, text.size() - row.first.size());
        // Drops the apostrophe of a shortened decade, so "'90s" leaves "90".
        if (common::starts_with(stem, "'")) {
            stem.remove_prefix(1);
        }
        stem = trim(stem);
        // A decade must end in zero, so "1995s" gives nothing. This also stops "1990's" from
        // matching the plain "s" ending, whose stem would be "1990'".
        if (stem.empty() || !is_zero(common::last_char(stem))) {
            continue;
        }
        const size_t n = char_count(stem);
        // Two digits are said as a number and four as a year; other lengths give no readings. The
        // ending is then written straight onto the last word.
        const Readings readings = n == 2 ? numbers::graph(stem) : n == 4 ? year(stem) : Readings();
        for (const Reading & y : readings) {
            push_date(out, end, DECADE_WEIGHT + y.weight, {{"year", y.words + std::string(row.second)}});
        }
    }
    for (const std::string_view word : YEAR_WORDS) {
        if (text.size() > word.size() && common::ends_with(text, word)) {
            const std::string_view before = text.substr(0, text.size() - word.size());
            const std::string_view stem = trim(before);
            // Keeps the gap as one space if the text had one: "1857 च्या" gets " च्या", while
            // "1947मध्ये" gets the ending written onto the number.
            const std::string after = (stem.size() < before.size() ? " " : "") + std::string(word);
            for (const Reading & y : char_count(stem) == 4 ? year(stem) : Readings()) {
                push_date(out, end, DECADE_WEIGHT + y.weight, {{"year", y.words + after}});
            }
            // The same ending may close a range or two joined years, as in "2010-2015 मध्ये" and
            // "1914 आणि 1918 मध्ये".
            year_ranges(stem, after, end, out);
            joined_years(stem, after, end, out);
        }
    }
    // Reached by texts with more than digits and marks, such as "2010 - 2015", whose inner spaces
    // year_ranges() trims away.
    year_ranges(text, {}, end, out);
}

}  // namespace talvex_textnorm::lang::mr::date
