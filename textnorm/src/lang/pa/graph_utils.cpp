/*
 * Turns Punjabi numerals into words with a weight, and serves fixed lookup tables from written
 * forms to spoken ones. Number text goes through number_into, which strips commas or picks
 * digit-by-digit reading, and then to the recursive scaled_into; the public functions differ in
 * which input they take and in whether words are wanted. Tables are made by rows_of, partly from
 * data files and partly from small_number_word, and tables() indexes them once for lookup. A null
 * word pointer means that just the weight is computed, and a refused number can leave part of its
 * words in the output string.
 */
#include "graph_utils.h"

#include "../../fatal.h"
#include "../../text.h"
#include "../common.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace talvex_textnorm::lang::pa::graph_utils {

namespace {

// Added for each two-digit group read as one word. scaled_into takes it back when the pair closes
// a longer number, so 45 weighs -100000 while the 45 of 345 adds nothing.
constexpr int64_t PAIR_BONUS = -100000;
// Added for each zero that is skipped after a scale word: 500 skips two and weighs -200000.
constexpr int64_t SWALLOWED_ZERO = -100000;

constexpr std::array<std::string_view, 10> DIGIT_WORDS = {
    "ਸਿਫ਼ਰ", "ਇੱਕ", "ਦੋ", "ਤਿੰਨ", "ਚਾਰ", "ਪੰਜ", "ਛੇ", "ਸੱਤ", "ਅੱਠ", "ਨੌਂ",
};

// The scale word spoken after the leading digits, and how many digits remain behind it. From three
// digits up, the tail leaves a head of one or two digits, which scaled_into can read without a
// further split.
struct Scale {
    std::string_view word;
    size_t           tail;
};

// Indexed by the digit count 3..19.
constexpr std::array<Scale, MAX_GROUPED_DIGITS + 1> SCALES = {{
    {"", 0},     {"", 0},     {"", 0},     {"ਸੌ", 2},    {"ਹਜ਼ਾਰ", 3}, {"ਹਜ਼ਾਰ", 3}, {"ਲੱਖ", 5},
    {"ਲੱਖ", 5},   {"ਕਰੋੜ", 7},  {"ਕਰੋੜ", 7},  {"ਅਰਬ", 9},  {"ਅਰਬ", 9},  {"ਖਰਬ", 11}, {"ਖਰਬ", 11},
    {"ਨੀਲ", 13}, {"ਨੀਲ", 13}, {"ਪਦਮ", 15}, {"ਪਦਮ", 15}, {"ਸੰਖ", 17},  {"ਸੰਖ", 17},
}};

// Words for 10 to 99, indexed by the number itself. Slots 0 to 9 stay empty, so single digits must
// come from DIGIT_WORDS. The array is built on first use and never changes, which lets
// small_number_word hand out views into it.
const std::array<std::string, 100> & pair_words() {
    static const std::array<std::string, 100> WORDS = [] {
        std::array<std::string, 100> w;
        for (const std::vector<std::string> & row : common::tab_rows("pa-pair-words.tsv")) {
            if (row.size() < 2 || row[0].empty()) {
                continue;
            }
            const int n = std::stoi(row[0]);
            if (n >= 10 && n < 100) {
                w[static_cast<size_t>(n)] = row[1];
            }
        }
        return w;
    }();
    return WORDS;
}

bool ascii(char32_t c) {
    return c < 0x80;
}

// Digit-by-digit words, or nothing; appended to `out` when given.
bool digitwise_into(std::u32string_view chars, std::string * out) {
    if (chars.empty()) {
        return false;
    }
    for (size_t i = 0; i < chars.size(); ++i) {
        const int d = digit(chars[i]);
        // Words of the earlier digits are already in the output here, so a caller must drop the
        // string when false comes back.
        if (d < 0) {
            return false;
        }
        if (out) {
            if (i > 0) {
                out->push_back(' ');
            }
            out->append(DIGIT_WORDS[static_cast<size_t>(d)]);
        }
    }
    return true;
}

// Commas of a grouped number: the digits without them when the grouping is western or
// Indian, else nothing.
std::optional<std::u32string> ungrouped(std::u32string_view chars) {
    // Holds the sizes of the groups that end in a comma; the last group stays in run. The text
    // must contain a comma, since groups[0] is read below without a check.
    std::vector<size_t> groups;
    std::u32string      digits;
    size_t              run = 0;
    for (const char32_t c : chars) {
        if (c == ',') {
            // Refuses a leading comma and two commas in a row.
            if (run == 0) {
                return std::nullopt;
            }
            groups.push_back(run);
            run = 0;
        } else if (is_digit(c)) {
            digits.push_back(c);
            ++run;
        } else {
            return std::nullopt;
        }
    }
    // Both styles end in three digits, so 12,34 fails here, as does a trailing comma, which leaves
    // run at 0.
    if (run != 3 || digits.size() > MAX_GROUPED_DIGITS) {
        return std::nullopt;
    }
    // Western grouping has 1 to 3 digits and then threes, Indian 1 or 2 and then twos. 12,34,567
    // gives groups 2 and 2 with a run of 3 and is Indian; 123,45,678 fits neither. 1,234 fits
    // both, which does no harm because the digits are the same.
    bool western = groups[0] >= 1 && groups[0] <= 3;
    bool indian = groups[0] >= 1 && groups[0] <= 2;
    for (size_t i = 1; i < groups.size(); ++i) {
        western = western && groups[i] == 3;
        indian = indian && groups[i] == 2;
    }
    if (!western && !indian) {
        return std::nullopt;
    }
    return digits;
}

// The words of a digit string of up to MAX_GROUPED_DIGITS digits, led by no zero, and their weight.
std::optional<int64_t> scaled_into(std::u32string_view chars, std::string * out) {
    const size_t n = chars.size();
    if (n == 0 || n > MAX_GROUPED_DIGITS || !is_digit(chars[0])) {
        return std::nullopt;
    }
    const int d = digit(chars[0]);
    if (n == 1) {
        if (out) {
            out->append(DIGIT_WORDS[static_cast<size_t>(d)]);
        }
        return 0;
    }
    // A lone zero was answered above; a longer string led by zero has no cardinal reading. The
    // recursive call for the tail skips its zeros first and so never meets this case.
    if (d == 0) {
        return std::nullopt;
    }
    if (n == 2) {
        const int e = digit(chars[1]);
        // A pair is one word, so both digits must be ASCII or both not. Pieces read separately are
        // not compared: a 1 followed by a Gurmukhi pair passes.
        if (e < 0 || ascii(chars[0]) != ascii(chars[1])) {
            return std::nullopt;
        }
        if (out) {
            out->append(pair_words()[static_cast<size_t>(10 * d + e)]);
        }
        return PAIR_BONUS;
    }
    // Splits off the head. 12345 has five digits and a tail of 3: 12 is read as a pair, then the
    // thousand word, then 345 by recursion. Its weight is -100000 from the 12, as the bonus of the
    // closing 45 is cancelled.
    const Scale & scale = SCALES[n];
    const std::optional<int64_t> head = scaled_into(chars.substr(0, n - scale.tail), out);
    if (!head) {
        return std::nullopt;
    }
    const std::u32string_view tail = chars.substr(n - scale.tail);
    // Zeros at the front of the tail are not spoken, and skipping them also skips the scales they
    // would have filled: 100005 goes from the lakh word straight to five, with four zeros counted.
    size_t z = 0;
    while (z < tail.size() && is_zero_digit(tail[z])) {
        ++z;
    }
    if (out) {
        out->push_back(' ');
        out->append(scale.word);
    }
    const int64_t g = *head + SWALLOWED_ZERO * static_cast<int64_t>(z);
    // A tail of zeros ends the number at its scale word; leaving before the next space is added
    // keeps the words free of a trailing one.
    if (z == tail.size()) {
        return g;
    }
    if (out) {
        out->push_back(' ');
    }
    const std::optional<int64_t> rest = scaled_into(tail.substr(z), out);
    if (!rest) {
        return std::nullopt;
    }
    // A tail always runs to the end of the number, so two digits left here are its last pair, and
    // their bonus is cancelled.
    return g + *rest + (tail.size() - z == 2 ? -PAIR_BONUS : 0);
}

// Common path of number, number_weight and number_to. A lone 0 is the zero word with weight 0, 007
// is read digit by digit with DIGITWISE_WEIGHT, other plain digits are a cardinal, and text with a
// comma must be grouped correctly.
std::optional<int64_t> number_into(std::string_view text, std::string * out) {
    // Kept per thread so that repeated calls can reuse its storage. The views passed on from it
    // last until the next call on the same thread.
    thread_local std::u32string chars;
    common::decode_into(chars, text);
    if (chars.empty()) {
        return std::nullopt;
    }
    if (chars.find(',') == std::u32string::npos) {
        if (is_zero_digit(chars[0])) {
            if (chars.size() == 1) {
                if (out) {
                    out->append(DIGIT_WORDS[0]);
                }
                return 0;
            }
            if (!digitwise_into(chars, out)) {
                return std::nullopt;
            }
            return DIGITWISE_WEIGHT;
        }
        if (chars.size() > MAX_CARDINAL_DIGITS) {
            return std::nullopt;
        }
        return cardinal_into(chars, out);
    }
    const std::optional<std::u32string> digits = ungrouped(chars);
    if (!digits) {
        return std::nullopt;
    }
    // Calls scaled_into directly because ungrouped has applied its own limit, MAX_GROUPED_DIGITS,
    // in place of MAX_CARDINAL_DIGITS. A grouped number led by zero, such as 0,123, is refused
    // there.
    return scaled_into(*digits, out);
}

// The tables built in code from a few fixed words.
using Rows = std::vector<std::pair<std::string, std::string>>;

// Expects n of 0 or more, since a minus sign would be shifted like a digit. 12 becomes ੧੨.
std::string gurmukhi_numeral(int n) {
    std::string out;
    for (const char c : std::to_string(n)) {
        text::append_utf8(out, U'\u0A66' + static_cast<char32_t>(c - '0'));
    }
    return out;
}

// A number's forms: ASCII, Gurmukhi and, below 10, both padded with a zero.
std::vector<std::string> numeral_forms(int n) {
    std::vector<std::string> forms = {std::to_string(n), gurmukhi_numeral(n)};
    if (n <= 9) {
        forms.push_back("0" + std::to_string(n));
        forms.push_back("੦" + gurmukhi_numeral(n));
    }
    return forms;
}

// One row per written form, both ends included: 5 gives 5, ੫, 05 and ੦੫, each with the same word.
Rows numeral_rows(int from, int to, const std::function<std::string(int)> & word) {
    Rows rows;
    for (int n = from; n <= to; ++n) {
        for (const std::string & form : numeral_forms(n)) {
            rows.emplace_back(form, word(n));
        }
    }
    return rows;
}

// Swaps the ending of a word and treats a missing ending as fatal, so a bad row in the ordinal
// data shows up when the table is built.
std::string replace_end(const std::string & word, std::string_view from, std::string_view to) {
    if (!common::ends_with(word, from)) {
        fatal("pa: ordinal word without its ending");
    }
    return word.substr(0, word.size() - from.size()) + std::string(to);
}

// The data file gives a number and its masculine word; the other two forms are derived by changing
// the ending. Numbers up to 4 change just the final vowel sign, later ones the whole ਵਾਂ. Each
// number yields nine rows, with the bare numeral read as masculine and the English suffix joined
// to ASCII digits alone.
Rows ordinal_words() {
    Rows rows;
    for (const std::vector<std::string> & row : common::tab_rows("pa-ordinal-words.tsv")) {
        const int n = std::stoi(row.at(0));
        const std::string & m = row.at(1);
        const char * masc = n == 1 ? "ਲਾ" : n <= 3 ? "ਜਾ" : n == 4 ? "ਥਾ" : "ਵਾਂ";
        const char * plur = n == 1 ? "ਲੇ" : n <= 3 ? "ਜੇ" : n == 4 ? "ਥੇ" : "ਵੇਂ";
        const char * fem = n == 1 ? "ਲੀ" : n <= 3 ? "ਜੀ" : n == 4 ? "ਥੀ" : "ਵੀਂ";
        const char * english = n == 1 ? "st" : n == 2 ? "nd" : n == 3 ? "rd" : "th";
        const std::string p = n <= 4 ? replace_end(m, "ਾ", "ੇ") : replace_end(m, "ਵਾਂ", "ਵੇਂ");
        const std::string f = n <= 4 ? replace_end(m, "ਾ", "ੀ") : replace_end(m, "ਵਾਂ", "ਵੀਂ");
        const std::string a = std::to_string(n);
        const std::string g = gurmukhi_numeral(n);
        rows.insert(rows.end(), {{a, m}, {g, m}, {a + masc, m}, {g + masc, m}, {a + english, m},
                                 {a + plur, p}, {g + plur, p}, {a + fem, f}, {g + fem, f}});
    }
    return rows;
}

// Maps n to the word for n + 1, so 5 gives ਛੇ. 99 is spelled out because small_number_word ends at
// 99.
Rows next_number_words() {
    Rows rows;
    for (int n = 1; n <= 99; ++n) {
        const std::string next = n == 99 ? "ਇੱਕ ਸੌ" : std::string(small_number_word(n + 1));
        rows.emplace_back(std::to_string(n), next);
        rows.emplace_back(gurmukhi_numeral(n), next);
    }
    return rows;
}

// The first has ordinal words of its own. From 2 to 31 an English suffix is dropped and the plain
// cardinal is spoken, with any of the four endings accepted, while ਵਾਂ is kept after the word.
Rows day_ordinals() {
    Rows rows;
    for (const char * key : {"1", "01", "੧", "੦੧", "1st"}) {
        rows.emplace_back(key, "ਪਹਿਲੀ");
    }
    rows.emplace_back("1ਲਾ", "ਪਹਿਲਾ");
    rows.emplace_back("੧ਲਾ", "ਪਹਿਲਾ");
    for (int n = 2; n <= 31; ++n) {
        const std::string word(small_number_word(n));
        for (const char * ending : {"st", "nd", "rd", "th"}) {
            rows.emplace_back(std::to_string(n) + ending, word);
        }
        rows.emplace_back(std::to_string(n) + "ਵਾਂ", word + "ਵਾਂ");
        rows.emplace_back(gurmukhi_numeral(n) + "ਵਾਂ", word + "ਵਾਂ");
    }
    return rows;
}

Rows file_rows(const char * name) {
    Rows rows;
    for (const std::vector<std::string> & row : common::tab_rows(name)) {
        std::string key = row.at(0);
        // A key written in the file as a backslash and # stands for a bare #.
        if (key == "\\#") {
            key = "#";
        }
        // A row with one column maps to itself, which suits tables that serve as plain lists.
        rows.emplace_back(key, row.size() > 1 ? row[1] : row[0]);
    }
    return rows;
}

// Builds the rows anew on each call; lookup goes through tables() instead. Nothing called from
// here may use lookup, because tables() runs this while its static is still being initialised.
Rows rows_of(Table table) {
    const auto word = [](int n) { return std::string(small_number_word(n)); };
    switch (table) {
    case Table::ABBREVIATION_WORDS: return file_rows("pa-abbreviation-words.tsv");
    case Table::ROMAN_CARDINALS: return file_rows("pa-roman-cardinals.tsv");
    case Table::ROMAN_ORDINALS: return file_rows("pa-roman-ordinals.tsv");
    case Table::POWER_WORDS: return file_rows("pa-power-words.tsv");
    case Table::SYMBOL_WORDS: return file_rows("pa-symbol-words.tsv");
    case Table::GURMUKHI_LETTERS: {
        Rows rows;
        // Each code point in the range becomes a key mapped to itself, signs and digits included.
        for (char32_t c = 0x0A01; c <= 0x0A75; ++c) {
            std::string key;
            text::append_utf8(key, c);
            rows.emplace_back(key, key);
        }
        return rows;
    }
    case Table::DOMAIN_ENDINGS: return file_rows("pa-domain-endings.tsv");
    case Table::FILE_EXTENSIONS: return file_rows("pa-file-extensions.tsv");
    case Table::ORDINAL_SUFFIXES: {
        Rows rows;
        for (const char * s : {"ਲਾ", "ਜਾ", "ਥਾ", "ਵਾਂ", "ਲੇ", "ਜੇ", "ਥੇ", "ਵੇਂ", "ਲੀ", "ਜੀ", "ਥੀ", "ਵੀਂ"}) {
            rows.emplace_back(s, s);
        }
        return rows;
    }
    case Table::ORDINAL_WORDS: return ordinal_words();
    case Table::LETTER_NAMES: return file_rows("pa-letter-names.tsv");
    case Table::ELECTRONIC_SYMBOLS: return file_rows("pa-electronic-symbols.tsv");
    case Table::SUBSCRIPT_DIGITS: return file_rows("pa-subscript-digits.tsv");
    case Table::URL_PREFIXES: return file_rows("pa-url-prefixes.tsv");
    case Table::DAY_CARDINALS: return numeral_rows(1, 31, word);
    case Table::DAY_ORDINALS: return day_ordinals();
    case Table::MONTH_NUMBERS: {
        // Row order matters: month n takes the word in row n - 1, so the file must list the months
        // in calendar order, and at() throws if there are fewer than twelve.
        const Rows months = file_rows("pa-month-words.tsv");
        return numeral_rows(1, 12, [&months](int n) { return months.at(static_cast<size_t>(n - 1)).second; });
    }
    case Table::MONTH_WORDS: return file_rows("pa-month-words.tsv");
    case Table::MONTH_ABBREVIATIONS: return file_rows("pa-month-abbreviations.tsv");
    case Table::ERA_WORDS: return file_rows("pa-era-words.tsv");
    case Table::HOUR_WORDS: return numeral_rows(0, 24, word);
    case Table::MINUTE_WORDS: return numeral_rows(0, 59, word);
    case Table::MINOR_UNITS: return file_rows("pa-minor-units.tsv");
    case Table::FRACTION_WORDS: return file_rows("pa-fraction-words.tsv");
    case Table::NEXT_NUMBER_WORDS: return next_number_words();
    }
    // Reached when the value matches no case above, such as a new enumerator that was given none.
    fatal("pa: unknown table");
}

// Relies on NEXT_NUMBER_WORDS being the last enumerator and on values running from 0 without gaps.
// One added after it would index past the end in lookup.
constexpr size_t TABLE_COUNT = static_cast<size_t>(Table::NEXT_NUMBER_WORDS) + 1;

// A table's rows, kept for the life of the process, and an index of views into them, so
// that a lookup builds no string.
struct Map {
    // The index points into these strings, so they must not change once it is filled. Moving a Map
    // keeps the views valid because the vector hands over its buffer; a copy would still point at
    // the old rows.
    Rows                                                     rows;
    std::unordered_map<std::string_view, std::string_view> index;
    size_t                                                   longest = 0;  // no longer key is hashed
};

// The first lookup builds every table, data files included; later ones just read. Initialisation
// of the static is thread-safe.
const std::array<Map, TABLE_COUNT> & tables() {
    static const std::array<Map, TABLE_COUNT> TABLES = [] {
        std::array<Map, TABLE_COUNT> maps;
        for (size_t t = 0; t < TABLE_COUNT; ++t) {
            // The rows must be complete before indexing starts, since a growing vector could move
            // its strings away from the views.
            maps[t].rows = rows_of(static_cast<Table>(t));
            for (const auto & row : maps[t].rows) {
                maps[t].index.emplace(row.first, row.second);  // the first row wins
                maps[t].longest = std::max(maps[t].longest, row.first.size());
            }
        }
        return maps;
    }();
    return TABLES;
}

}  // namespace

bool all_digits(std::string_view text) {
    const std::u32string chars = text::decode_utf8(text);
    if (chars.empty()) {
        return false;
    }
    for (const char32_t c : chars) {
        if (!is_digit(c)) {
            return false;
        }
    }
    return true;
}

// Takes 0 to 99 with no range check. The view stays valid for the life of the process.
std::string_view small_number_word(int n) {
    return n < 10 ? DIGIT_WORDS[static_cast<size_t>(n)] : std::string_view(pair_words()[static_cast<size_t>(n)]);
}

// On refusal the output may already hold the head of the number, so pass a string that can be
// thrown away.
std::optional<int64_t> cardinal_into(std::u32string_view chars, std::string * out) {
    if (chars.size() > MAX_CARDINAL_DIGITS) {
        return std::nullopt;
    }
    return scaled_into(chars, out);
}

std::optional<int64_t> cardinal_weight(std::u32string_view chars) {
    return cardinal_into(chars, nullptr);
}

// Empty text passes the loop and is refused later by scaled_into.
std::optional<int64_t> cardinal_input_weight(std::string_view text) {
    const std::u32string chars = text::decode_utf8(text);
    for (const char32_t c : chars) {
        if (!is_digit(c)) {
            return std::nullopt;
        }
    }
    return cardinal_weight(chars);
}

// Stricter than number: commas are refused, and so is a leading zero unless the text is a single
// 0.
std::optional<Reading> cardinal(std::string_view text) {
    Reading r;
    const std::optional<int64_t> w = cardinal_into(text::decode_utf8(text), &r.words);
    if (!w) {
        return std::nullopt;
    }
    r.weight = *w;
    return r;
}

std::optional<Reading> number(std::string_view text) {
    Reading r;
    const std::optional<int64_t> w = number_into(text, &r.words);
    if (!w) {
        return std::nullopt;
    }
    r.weight = *w;
    return r;
}

std::optional<int64_t> number_weight(std::string_view text) {
    return number_into(text, nullptr);
}

// Appends to the caller's words on success and leaves them untouched on refusal. A null pointer
// asks for the weight alone.
std::optional<int64_t> number_to(std::string_view text, std::string * words) {
    std::string buffer;  // a refused text may have left part of its words
    const std::optional<int64_t> w = number_into(text, words ? &buffer : nullptr);
    if (w && words) {
        *words += buffer;
    }
    return w;
}

// The result is a view into the argument's storage, as with the two trims below, which remove
// spaces but leave tabs and line breaks.
std::string_view trim_white(std::string_view s) {
    const auto white = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && white(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && white(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

std::string_view trim_end_spaces(std::string_view s) {
    while (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    return s;
}

std::string_view trim_start_spaces(std::string_view s) {
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    return s;
}

// Keeps every zero and sets no length limit, but refuses empty text and anything that is not a
// digit, commas included.
std::optional<std::string> digitwise(std::string_view text) {
    std::string out;
    if (!digitwise_into(text::decode_utf8(text), &out)) {
        return std::nullopt;
    }
    return out;
}

// Works on a fresh set of rows, so the keys can be moved out without disturbing the shared index.
// They come in table order, and a key listed twice appears twice.
std::vector<std::string> keys(Table table) {
    std::vector<std::string> out;
    for (auto & row : rows_of(table)) {
        out.push_back(std::move(row.first));
    }
    return out;
}

// Exact match on bytes, with no trimming or case folding. The returned view lasts as long as the
// process.
std::optional<std::string_view> lookup(Table table, std::string_view key) {
    const Map & map = tables()[static_cast<size_t>(table)];
    if (key.size() > map.longest) {
        return std::nullopt;
    }
    const auto & index = map.index;
    const auto it = index.find(key);
    if (it == index.end()) {
        return std::nullopt;
    }
    return it->second;
}

}  // namespace talvex_textnorm::lang::pa::graph_utils
