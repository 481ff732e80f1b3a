#include "whitelist.h"

#include "embedded.h"
#include "../../common.h"
#include "../../punctuation.h"
#include "../lazy.h"
#include "../tables.h"
#include "../scan.h"
#include "../verbalizers/ordinal.h"
#include "cardinal.h"
#include "date.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <utility>

namespace talvex_textnorm::lang::en::taggers::whitelist {

namespace {

constexpr int64_t WEIGHT = 1010000;

using Pair = std::pair<char32_t, char32_t>;

std::vector<std::vector<std::string>> rows_of(const char * name) {
    return text::csv_rows(talvex_textnorm_data(name));
}

const std::vector<Pair> & FIRST_PAIRS() {
    static const std::vector<Pair> pairs = [] {
        std::vector<Pair> out;
        for (const text::Table * t : {&TTS_T(), &SYMBOL_T()}) {
            for (const text::Row & row : t->rows) {
                const std::u32string key = text::decode_utf8(row.key);
                if (!key.empty()) {
                    out.emplace_back(key[0], key.size() > 1 ? key[1] : 0);
                }
            }
        }
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }();
    return pairs;
}

const std::array<std::bitset<129>, 128> & ASCII_PAIRS() {
    static const std::array<std::bitset<129>, 128> sets = [] {
        std::array<std::bitset<129>, 128> out{};
        for (const auto & [first, second] : FIRST_PAIRS()) {
            if (first < 128) {
                out[first].set(second < 128 ? second : 128);
            }
        }
        return out;
    }();
    return sets;
}

bool has_pair(char32_t f, char32_t s) {
    return std::binary_search(FIRST_PAIRS().begin(), FIRST_PAIRS().end(), Pair{f, s});
}

bool pair_filter(std::u32string_view chars, size_t start) {
    const char32_t f = chars[start];
    const bool has_s = start + 1 < chars.size();
    const char32_t s = has_s ? chars[start + 1] : 0;
    if (f < 128) {
        const std::bitset<129> & set = ASCII_PAIRS()[f];
        return set[0] || (has_s && ((s < 128 && set[s]) || (s >= 128 && set[128] && has_pair(f, s))));
    }
    return has_pair(f, 0) || (has_s && has_pair(f, s));
}

uint16_t row_of(const text::Table & t, const text::Row * row) {
    return static_cast<uint16_t>(row - t.rows.data());
}

bool is_capital(std::u32string_view chars, size_t p) {
    return p < chars.size() && chars[p] >= U'A' && chars[p] <= U'Z';
}

bool starts_with(std::u32string_view chars, size_t p, std::u32string_view s) {
    return p <= chars.size() && chars.substr(p).substr(0, s.size()) == s;
}

// The value of the Roman numeral of 1 to 89 in its usual form that fills [from, to), or 0.
uint16_t roman_value(std::u32string_view chars, size_t from, size_t to) {
    static constexpr std::u32string_view TENS[] = {U"", U"X", U"XX", U"XXX", U"XL", U"L", U"LX", U"LXX", U"LXXX"};
    static constexpr std::u32string_view UNITS[] = {U"", U"I", U"II", U"III", U"IV", U"V", U"VI", U"VII", U"VIII",
                                                   U"IX"};
    const std::u32string_view numeral = chars.substr(from, to - from);
    for (uint16_t tens = 0; tens < 9; ++tens) {
        if (numeral.substr(0, TENS[tens].size()) != TENS[tens]) {
            continue;
        }
        for (uint16_t units = 0; units < 10; ++units) {
            if (tens + units > 0 && numeral.substr(TENS[tens].size()) == UNITS[units]) {
                return static_cast<uint16_t>(10 * tens + units);
            }
        }
    }
    return 0;
}

// The end of a run of Roman capitals at p that ends its word, or p.
size_t numeral_end(std::u32string_view chars, size_t p) {
    size_t end = p;
    while (end < chars.size() && end - p < 8 && text::among(U"IVXL", chars[end])) {
        ++end;
    }
    const bool word_end = end == chars.size() || text::among(U" .,;:!?)'\"\u2019", chars[end]);
    return word_end ? end : p;
}

// Titles before a monarch's name that the name list may not hold ("Pope Pius XII").
bool after_title(std::u32string_view chars, size_t start) {
    static constexpr std::u32string_view TITLES[] = {U"King",   U"Queen",  U"Pope",    U"Emperor", U"Empress",
                                                     U"Tsar",   U"Czar",   U"Prince",  U"Princess", U"Duke",
                                                     U"Sultan", U"Pharaoh", U"Kaiser"};
    for (std::u32string_view title : TITLES) {
        if (start > title.size() && chars[start - 1] == U' ' && starts_with(chars, start - 1 - title.size(), title) &&
            (start == title.size() + 1 || !common::is_ascii_letter(chars[start - 2 - title.size()]))) {
            return true;
        }
    }
    return false;
}

// Monarchs' and popes' names the name list does not hold ("Napoleon III", "Pius XII").
bool regnal_name(std::u32string_view word) {
    static constexpr std::u32string_view NAMES[] = {
        U"Napoleon",  U"Victoria",   U"Ivan",           U"Frederick",   U"Ferdinand",   U"Pius",      U"Benedict",
        U"Leo",       U"Innocent",   U"Clement",        U"Urban",       U"Boniface",    U"Ramesses",  U"Ptolemy",
        U"Wilhelm",   U"Alfonso",    U"Juan",           U"Carlos",      U"Gustav",      U"Gustavus",  U"Christian",
        U"Olaf",      U"Haakon",     U"Harald",         U"Constantine", U"Justinian",   U"Malcolm",   U"Selim",
        U"Suleiman",  U"Mehmed",     U"Amenhotep",      U"Thutmose",    U"Ludwig",      U"Friedrich", U"Otto",
        U"Rudolf",    U"Casimir",    U"Sigismund",      U"Sancho",      U"Pedro",       U"Manuel",    U"Umberto",
        U"Vittorio",  U"Franz",      U"Leopold",        U"Karl",        U"Rama",        U"Cnut",      U"Canute",
        U"Ramses",    U"Darius",     U"Xerxes",         U"Cyrus",       U"Antiochus",   U"Seleucus",  U"Cleopatra",
        U"Seti",      U"Sargon",     U"Nebuchadnezzar", U"Artaxerxes",  U"Mithridates", U"Shapur",    U"Sixtus",
        U"Alexios",   U"Basil",      U"Hadrian",        U"Julius",      U"Eugene",      U"Afonso",    U"Baldwin",
        U"Bohemond",  U"Amadeus",    U"Emmanuel",       U"Cosimo",      U"Boleslaw",    U"Mieszko",   U"Bela",
        U"Ladislaus", U"Matthias",   U"Vladislav",      U"Wenceslaus",  U"Ottokar",     U"Vasily",    U"Feodor",
        U"Alexei",    U"Kamehameha", U"Mohammed",       U"Muhammad",    U"Abdullah",    U"Faisal",    U"Fuad",
        U"Hassan",    U"Murad",      U"Mahmud",         U"Abdulhamid",  U"Osman",       U"Bayezid",   U"Menelik"};
    return std::find(std::begin(NAMES), std::end(NAMES), word) != std::end(NAMES);
}

// Words a numeral after them counts ("Chapter IV" is chapter four, "Apollo XI" Apollo eleven).
bool counts(std::u32string_view word) {
    static constexpr std::u32string_view WORDS[] = {
        U"Chapter", U"Part",    U"Volume",   U"Book",    U"Act",   U"Scene",   U"Episode", U"Phase",    U"Stage",
        U"Title",   U"Article", U"Appendix", U"Section", U"Level", U"Class",   U"Type",    U"Grade",    U"Round",
        U"Season",  U"Psalm",   U"Apollo",   U"Bowl",    U"Mark",  U"Vatican", U"Rocky",   U"Amendment"};
    for (std::u32string_view w : WORDS) {
        if (word.size() == w.size() && (word == w || (word[0] == w[0] - U'A' + U'a' && word.substr(1) == w.substr(1)))) {
            return true;
        }
    }
    return false;
}

// The counting words written short before a numeral ("Vol. II" is volume two), as they are said.
constexpr std::pair<std::u32string_view, std::string_view> SHORT_COUNTS[] = {
    {U"Vol.", "volume"}, {U"vol.", "volume"}, {U"Ch.", "chapter"}, {U"ch.", "chapter"}};

std::string_view short_count(std::u32string_view word) {
    for (const auto & [written, spoken] : SHORT_COUNTS) {
        if (word == written) {
            return spoken;
        }
    }
    return {};
}

constexpr std::string_view WEEKDAYS[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// The weekday abbreviated at p ("Mon", "Tues", "Thurs") and where it ends, or nothing.
std::optional<std::pair<uint16_t, size_t>> weekday_at(std::u32string_view chars, size_t p) {
    static constexpr std::pair<std::u32string_view, uint16_t> ABBREVIATIONS[] = {
        {U"Mon", 0},   {U"Tues", 1}, {U"Tue", 1}, {U"Wed", 2}, {U"Thurs", 3}, {U"Thur", 3},
        {U"Thu", 3},   {U"Fri", 4},  {U"Sat", 5}, {U"Sun", 6}};
    for (const auto & [abbreviation, day] : ABBREVIATIONS) {
        const size_t end = p + abbreviation.size();
        if (starts_with(chars, p, abbreviation) && !(end < chars.size() && common::is_ascii_letter(chars[end]))) {
            return std::make_pair(day, end);
        }
    }
    return std::nullopt;
}

// The end of " & ", " and " or ", " before a weekday abbreviation at p ("Sat & Sun", "Mon, Wed,
// Fri"), or p.
size_t weekday_pair_joint(std::u32string_view chars, size_t p) {
    for (std::u32string_view joint :
         {std::u32string_view(U" & "), std::u32string_view(U" and "), std::u32string_view(U", ")}) {
        if (starts_with(chars, p, joint) && weekday_at(chars, p + joint.size())) {
            return p + joint.size();
        }
    }
    return p;
}

// Whether a weekday abbreviation and " & ", " and " or ", " end at p ("Sat & " of "Sat & Sun").
bool weekday_pair_before(std::u32string_view chars, size_t p) {
    for (size_t from = p >= 10 ? p - 10 : 0; from < p; ++from) {
        const auto day = weekday_at(chars, from);
        if (day && (from == 0 || !common::is_ascii_letter(chars[from - 1])) &&
            weekday_pair_joint(chars, day->second) == p) {
            return true;
        }
    }
    return false;
}

// Cardinal words of 1 to 89.
std::string number_words(uint16_t value) {
    cardinal::Digits digits;
    cardinal::digits_of(std::to_string(value), digits);
    std::string words;
    cardinal::name_into(words, digits);
    return words;
}

}  // namespace

text::Table pairs(const std::vector<std::vector<std::string>> & rows) {
    std::vector<text::Row> out;
    for (const auto & row : rows) {
        if (row.size() >= 2) {
            out.push_back({row[0], row[1], 0});
        }
    }
    return text::Table::from_rows(std::move(out));
}

const text::Table & TTS_T() {
    static const text::Table t = common::with_sentence_starts(table("en-whitelist.tsv"));
    return t;
}

const text::Table & SYMBOL_T() {
    static const text::Table t = [] {
        std::vector<std::vector<std::string>> rows;
        for (const auto & row : common::EN_WHITELIST_SYMBOLS.rows()) {
            if (!row.empty() && row[0] != "/") {
                rows.push_back(row);
            }
        }
        return pairs(rows);
    }();
    return t;
}

const text::Table & NAMES() {
    static const text::Table t = [] {
        std::vector<std::string> names;
        for (const char * file : {"en-male-names.tsv", "en-female-names.tsv", "en-saint-names.tsv"}) {
            for (const auto & row : rows_of(file)) {
                if (!row.empty()) {
                    names.push_back(row[0]);
                }
            }
        }
        std::vector<std::pair<std::string, std::string>> out;
        for (const std::string & name : names) {
            out.emplace_back(name, name);
        }
        for (const std::string & name : names) {
            std::string upper = name;
            std::transform(upper.begin(), upper.end(), upper.begin(),
                           [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
            out.emplace_back(upper, upper);
        }
        return text::Table::from_pairs(out);
    }();
    return t;
}

const text::Table & STATE_INV() {
    static const text::Table t = [] {
        const auto states = rows_of("en-states.tsv");
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto & row : states) {
            out.emplace_back(row[1], row[0]);
        }
        for (const auto & row : states) {
            out.emplace_back(row[1].substr(0, 1) + "." + row[1].substr(1), row[0]);
        }
        // The abbreviations of the press ("Calif.", "N.Y."), where a row has them.
        for (const auto & row : states) {
            if (row.size() > 2) {
                out.emplace_back(row[2], row[0]);
            }
        }
        return text::Table::from_pairs(out);
    }();
    return t;
}

std::string tag(std::u32string_view chars, size_t start, WhitelistR reading) {
    std::string value;
    switch (reading.kind()) {
        case WhitelistR::SYMBOL:
            value = SYMBOL_T().rows[reading.row()].value;
            break;
        case WhitelistR::SAINT:
            value = "Saint " + NAMES().rows[reading.row()].value;
            break;
        case WhitelistR::LETTERS:
            for (size_t i = start; i < reading.copied_end(); i += reading.width() + 1u) {
                text::append_utf8(value, chars[i]);
            }
            break;
        case WhitelistR::ENTRY:
            value = TTS_T().rows[reading.row()].value;
            break;
        case WhitelistR::REGNAL:
            value = slice(chars, start, start + reading.width()) + " the " +
                    verbalizers::ordinal::suffix(number_words(reading.row()));
            break;
        case WhitelistR::COUNTED: {
            const std::string_view spoken = short_count(chars.substr(start, reading.width()));
            value = (spoken.empty() ? slice(chars, start, start + reading.width()) : std::string(spoken)) + " " +
                    number_words(reading.row());
            break;
        }
        case WhitelistR::WEEKDAY:
            value = WEEKDAYS[reading.row()];
            if (reading.width() > 0) {
                value.append(" to ").append(WEEKDAYS[reading.width() - 1]);
            }
            break;
        default:
            value = slice(chars, start, reading.copied_end()) + (reading.width() == 2 ? ", " : ",") +
                    STATE_INV().rows[reading.row()].value;
            break;
    }
    std::string text = "name: \"";
    for (char c : value) {
        text += c == ' ' ? std::string("\xC2\xA0") : std::string(1, c);
    }
    return text + "\"";
}

namespace {

// "Louis XIV" and "Chapter IV" from the name or the counting word at start. A monarch's
// numeral holds an I or a V ("Malcolm X" is a name); a lone I only ends a sentence or goes
// on with "of" ("Elizabeth I of England"), as the pronoun would not.
template <typename Propose> void roman_readings(std::u32string_view chars, size_t start, const Propose & propose) {
    size_t word_end = start;
    while (word_end < chars.size() && word_end - start < 24 && common::is_ascii_letter(chars[word_end])) {
        ++word_end;
    }
    if (word_end < chars.size() && chars[word_end] == U'.' &&
        !short_count(chars.substr(start, word_end + 1 - start)).empty()) {
        ++word_end;
    }
    if (word_end == start || word_end + 1 >= chars.size() || chars[word_end] != U' ') {
        return;
    }
    const size_t numeral = word_end + 1;
    const size_t end = numeral_end(chars, numeral);
    const uint16_t value = end > numeral ? roman_value(chars, numeral, end) : 0;
    if (value == 0 || !lazy::keep_end(chars, end)) {
        return;
    }
    const uint8_t width = static_cast<uint8_t>(word_end - start);
    const std::u32string_view word = chars.substr(start, word_end - start);
    if (counts(word) || !short_count(word).empty()) {
        propose(end, WhitelistR::of(WhitelistR::COUNTED, width, value, end));
        return;
    }
    const bool name = !NAMES().exact(text::encode_utf8(word)).empty() || regnal_name(word) ||
                      (is_capital(chars, start) && after_title(chars, start));
    const std::u32string_view numeral_text = chars.substr(numeral, end - numeral);
    // A lone "I" before a blank is a pronoun, but a monarch's after a name kings and queens bore
    // before a word no pronoun takes ("Charles I in 1649", "Elizabeth I and") or where the name
    // opens the sentence ("Charles I was beheaded"; "Emma I was late" stays).
    static constexpr std::u32string_view MONARCHS[] = {
        U"Charles",  U"Elizabeth", U"Henry",    U"Edward",    U"James",     U"William",  U"George", U"Richard",
        U"Anne",     U"Matilda",   U"Stephen",  U"Peter",     U"Catherine", U"Louis",    U"Philip", U"Alexander",
        U"Nicholas", U"Francis",   U"Isabella", U"Frederick", U"Ferdinand", U"Napoleon", U"Mary"};
    static constexpr std::u32string_view NO_VERBS[] = {U"of", U"in",   U"and",  U"or",     U"on",    U"at",
                                                       U"by", U"from", U"with", U"during", U"until", U"who"};
    size_t next_end = end + 1;
    while (next_end < chars.size() && common::is_ascii_letter(chars[next_end])) {
        ++next_end;
    }
    const std::u32string_view next = end < chars.size() ? chars.substr(end + 1, next_end - end - 1) : U"";
    const bool opens_sentence =
        start == 0 || (start >= 2 && chars[start - 1] == U' ' && text::among(U".!?", chars[start - 2]));
    // ("Mary I can't come": a verb only the pronoun takes.)
    static constexpr std::u32string_view FIRST_PERSON[] = {
        U"am",   U"think",   U"know", U"love", U"want", U"need",  U"hope", U"guess", U"mean",  U"agree", U"feel",
        U"like", U"believe", U"have", U"do",   U"can",  U"can't", U"will", U"won't", U"don't", U"just",  U"really"};
    const auto among = [&](const auto & words) {
        return std::find(std::begin(words), std::end(words), next) != std::end(words);
    };
    const bool monarch = std::find(std::begin(MONARCHS), std::end(MONARCHS), word) != std::end(MONARCHS) ||
                         regnal_name(word) || after_title(chars, start);
    // ("Elizabeth I (r. 1558–1603)": a reign's years in brackets after it.)
    const bool bracket_after = end + 1 < chars.size() && chars[end + 1] == U'(';
    const bool lone_i_ends =
        end == chars.size() || chars[end] != U' ' ||
        (monarch && (among(NO_VERBS) || bracket_after ||
                     (opens_sentence && !next.empty() && text::is_lowercase(next[0]) && !among(FIRST_PERSON))));
    if (name && numeral_text.find_first_of(U"IV") != std::u32string_view::npos &&
        (numeral_text != U"I" || lone_i_ends)) {
        propose(end, WhitelistR::of(WhitelistR::REGNAL, width, value, end));
    }
}

// Whether a day and a month name or a month name and a day start at p ("5 Jun", "Jan 6").
bool day_and_month_at(std::u32string_view chars, size_t p) {
    size_t day_end = p;
    while (day_end < p + 2 && digit_at(chars, day_end)) {
        ++day_end;
    }
    bool found = false;
    if (day_end > p && char_at(chars, day_end, U' ')) {
        date::months(chars, day_end + 1, [&](size_t, std::string_view) { found = true; });
    } else if (day_end == p) {
        date::months(chars, p, [&](size_t e, std::string_view) {
            found = found || (char_at(chars, e, U' ') && digit_at(chars, e + 1));
        });
    }
    return found;
}

// A weekday abbreviation where it cannot be a word: in a range ("Mon-Fri"), before a
// number ("Tue 9:00"), before a comma and a date or a time ("Sun, 5 Jun 2024") or "at" and a time, with its point
// ("Wed."; "Sun." may be the star, but not after "on"), paired with another ("Sat & Sun") or before its hours
// ("Sat: 9am-1pm").
template <typename Propose> void weekday_readings(std::u32string_view chars, size_t start, const Propose & propose) {
    const auto first = weekday_at(chars, start);
    if (!first) {
        return;
    }
    const auto [day, end] = *first;
    const bool dot = end < chars.size() && chars[end] == U'.';
    const size_t after = dot ? end + 1 : end;
    if (after < chars.size() && (chars[after] == U'-' || chars[after] == U'\u2013')) {
        if (const auto last = weekday_at(chars, after + 1)) {
            const bool last_dot = last->second < chars.size() && chars[last->second] == U'.';
            for (size_t range_end : {last->second, last_dot ? last->second + 1 : last->second}) {
                if (lazy::keep_end(chars, range_end)) {
                    propose(range_end,
                            WhitelistR::of(WhitelistR::WEEKDAY, static_cast<uint8_t>(last->first + 1), day, range_end));
                }
            }
            return;
        }
    }
    const bool number_after = after + 1 < chars.size() && chars[after] == U' ' && is_ascii_digit(chars[after + 1]);
    // ("The Sun, 5 June" is the paper.)
    const bool after_the =
        start >= 4 && (chars.substr(start - 4, 4) == U"The " || chars.substr(start - 4, 4) == U"the ");
    const bool date_after = char_at(chars, after, U',') && char_at(chars, after + 1, U' ') && !after_the &&
                            day_and_month_at(chars, after + 2);
    // "Tue, 9:15 am": before a comma and a clock time.
    const size_t clock = after + 2;
    const bool time_after =
        char_at(chars, after, U',') && char_at(chars, after + 1, U' ') && digit_at(chars, clock) &&
        (char_at(chars, clock + 1, U':') || (digit_at(chars, clock + 1) && char_at(chars, clock + 2, U':')));
    // "Wed at 8:25 pm", "Thu at noon": before "at" and a time.
    const size_t at_time = after + 4;
    const bool at_time_after =
        starts_with(chars, after, U" at ") &&
        (digit_at(chars, at_time) || starts_with(chars, at_time, U"noon") || starts_with(chars, at_time, U"midnight"));
    const bool paired = weekday_pair_joint(chars, after) != after || weekday_pair_before(chars, start);
    const bool hours_after = !after_the && char_at(chars, after, U':') && char_at(chars, after + 1, U' ') &&
                             (digit_at(chars, after + 2) || starts_with(chars, after + 2, U"closed") ||
                              starts_with(chars, after + 2, U"Closed"));
    // ("on Sun.", "closed Sun." are the day.)
    const bool on_before = common::word_before(chars, start, U"on") || common::word_before(chars, start, U"closed") ||
                           common::word_before(chars, start, U"Closed") || common::word_before(chars, start, U"except");
    // ("on Wed. We left": the point before a capital ends the sentence, unless a date or a day
    // follows.)
    const bool stop = dot && char_at(chars, after, U' ') && is_capital(chars, after + 1) &&
                      !day_and_month_at(chars, after + 1) && !weekday_at(chars, after + 1);
    const size_t reading_end = stop ? end : after;
    // ("from 06:00 Sat", "until 6pm Sun": after a clock time.)
    const bool clock_before = start >= 5 && chars[start - 1] == U' ' &&
                              ((digit_at(chars, start - 2) && digit_at(chars, start - 3) && chars[start - 4] == U':') ||
                               ((starts_with(chars, start - 3, U"am") || starts_with(chars, start - 3, U"pm")) &&
                                digit_at(chars, start - 4)));
    // "every 2nd Tue", "last Fri", "next Mon": after a word that picks the day.
    static constexpr std::u32string_view SUFFIXES[] = {U"st", U"nd", U"rd", U"th"};
    static constexpr std::u32string_view PICKING[] = {U"every", U"last", U"next", U"each"};
    const bool ordinal_before =
        start >= 4 && chars[start - 1] == U' ' && is_ascii_digit(chars[start - 4]) &&
        std::find(std::begin(SUFFIXES), std::end(SUFFIXES), chars.substr(start - 3, 2)) != std::end(SUFFIXES);
    const bool picked = ordinal_before || common::any_word_before(chars, start, PICKING);
    if ((number_after || date_after || time_after || at_time_after || paired || hours_after || clock_before || picked ||
         (dot && (day != 6 || on_before))) &&
        lazy::keep_end(chars, reading_end)) {
        propose(reading_end, WhitelistR::of(WhitelistR::WEEKDAY, 0, day, reading_end));
    }
}

// A span in a pace's shape at start: hours and minutes before an hour's unit, "1:30 h" one hour
// thirty minutes, or minutes and seconds per kilometer or mile, "5:20/km", "8:30/mi"; its end and
// its words.
std::optional<std::pair<size_t, std::string>> clock_span(std::u32string_view chars, size_t start) {
    const auto counted = [](const std::string & digits, std::string_view unit) {
        const unsigned long value = std::stoul(digits);
        return value == 0 ? std::string()
                          : *cardinal::graph(std::to_string(value)) + " " + std::string(unit) + (value == 1 ? "" : "s");
    };
    const auto join = [](std::string first, const std::string & second) {
        return first.empty() ? second : second.empty() ? first : first + " " + second;
    };
    const auto word_ends = [&](size_t end) { return end == chars.size() || !common::is_alphanumeric(chars[end]); };
    if (const std::optional<common::Pace> span =
            common::pace(chars, start, {U" hours", U" hour", U" hrs", U" hr", U" h", U"hrs", U"hr", U"h"});
        span && word_ends(span->end) && (span->minutes != "0" || span->seconds != "0")) {
        // After "at" it is a clock time: "at 10:30 h" ten thirty hours.
        if (common::word_before(chars, start, U"at") || common::word_before(chars, start, U"At")) {
            const std::string minutes = span->seconds == "0"
                                            ? std::string("hundred")
                                            : (span->zero_tens ? "o " : "") + *cardinal::graph(span->seconds);
            return std::make_pair(
                span->end, *cardinal::graph(std::to_string(std::stoul(span->minutes))) + " " + minutes + " hours");
        }
        return std::make_pair(span->end, join(counted(span->minutes, "hour"), counted(span->seconds, "minute")));
    }
    const auto per = [&](std::initializer_list<std::u32string_view> units,
                         std::string_view unit) -> std::optional<std::pair<size_t, std::string>> {
        const std::optional<common::Pace> pace = common::pace(chars, start, units);
        if (!pace || !word_ends(pace->end) || (pace->minutes == "0" && pace->seconds == "0")) {
            return std::nullopt;
        }
        return std::make_pair(pace->end, join(counted(pace->minutes, "minute"), counted(pace->seconds, "second")) +
                                             " per " + std::string(unit));
    };
    if (auto km = per({U"/km", U" min/km", U" /km"}, "kilometer")) {
        return km;
    }
    return per({U"/mile", U"/mi", U" min/mi", U" /mi"}, "mile");
}

// Ages at start: a team's age limit, "U21" under twenty one (not the one digit of "U2"), or a
// range of ages before "-year-old", "12–15-year-olds" twelve to fifteen-year-olds; its end and
// its words.
std::optional<std::pair<size_t, std::string>> age_span(std::u32string_view chars, size_t start) {
    const auto word_ends = [&](size_t end) { return end == chars.size() || !common::is_alphanumeric(chars[end]); };
    const auto words = [&](size_t from, size_t to) { return *cardinal::graph(slice(chars, from, to)); };
    if (char_at(chars, start, U'U') && (start == 0 || !common::is_alphanumeric(chars[start - 1]))) {
        const size_t digits = start + (char_at(chars, start + 1, U'-') ? 2 : 1);
        const size_t end = common::digit_run_end(chars, digits);
        if (end == digits + 2 && chars[digits] != U'0' && word_ends(end)) {
            return std::make_pair(end, "under " + words(digits, end));
        }
    }
    const size_t first = common::digit_run_end(chars, start);
    if (first == start || first - start > 2 || (!char_at(chars, first, U'-') && !char_at(chars, first, U'\u2013'))) {
        return std::nullopt;
    }
    const size_t second = common::digit_run_end(chars, first + 1);
    if (second == first + 1 || second - first > 3 || !starts_with(chars, second, U"-year-old")) {
        return std::nullopt;
    }
    const size_t end = second + 9 + (char_at(chars, second + 9, U's') ? 1 : 0);
    return std::make_pair(end, words(start, first) + " to " + words(first + 1, second) + slice(chars, second, end));
}

// Pence after a whole amount of up to three digits or grouped thousands: "99p" ninety nine pence, "1p"
// one penny, "1,245p"; not a
// video's lines ("720p") nor an orbital ("2p orbital").
std::optional<std::pair<size_t, std::string>> pence_span(std::u32string_view chars, size_t start) {
    static constexpr std::u32string_view LINES[] = {U"144", U"240", U"360", U"480", U"720"};
    if (start > 0 && (common::is_alphanumeric(chars[start - 1]) || text::among(U".,\u00A3$\u20AC", chars[start - 1]))) {
        return std::nullopt;
    }
    size_t end = common::digit_run_end(chars, start);
    // ("1,245p": a share's price above a thousand pence.)
    const size_t thousands =
        end > start && end - start <= 3 && char_at(chars, end, U',') ? common::digit_run_end(chars, end + 1) : end;
    std::u32string grouped;
    if (thousands == end + 4 && char_at(chars, thousands, U'p')) {
        grouped = std::u32string(chars.substr(start, end - start)) + std::u32string(chars.substr(end + 1, 3));
        end = thousands;
    }
    const std::u32string_view digits = grouped.empty() ? chars.substr(start, end - start) : grouped;
    if (end == start || (grouped.empty() && end - start > 3) || chars[start] == U'0' || !char_at(chars, end, U'p') ||
        (end + 1 < chars.size() && common::is_alphanumeric(chars[end + 1])) ||
        std::find(std::begin(LINES), std::end(LINES), digits) != std::end(LINES) ||
        starts_with(chars, end + 1, U" orbital")) {
        return std::nullopt;
    }
    return std::make_pair(end + 1, digits == U"1"
                                       ? std::string("one penny")
                                       : cardinal::graph_with_and_best(text::encode_utf8(digits))->first + " pence");
}

// "est." after a year or a figure is an estimate: "(2021 est.)" twenty twenty one estimate, "8.9m est."
// estimated; its end and its words.
std::optional<std::pair<size_t, std::string>> estimate_span(std::u32string_view chars, size_t start) {
    // An auction's estimate before its sum: "est. £400-600".
    if (starts_with(chars, start, U"est. ") && start + 5 < chars.size() &&
        (start == 0 || !common::is_alphanumeric(chars[start - 1])) && text::among(U"$\u00A3\u20AC", chars[start + 5])) {
        return std::make_pair(start + 4, std::string("estimate"));
    }
    // "Est. delivery: Tue 14", "est. time 5 min": what is estimated named after it.
    static constexpr std::u32string_view ESTIMATED[] = {
        U"delivery",   U"arrival",  U"time",       U"cost",       U"price",      U"total",  U"wait",
        U"value",      U"duration", U"journey",    U"travel",     U"generation", U"output", U"savings",
        U"production", U"yield",    U"population", U"completion", U"budget"};
    if ((starts_with(chars, start, U"est. ") || starts_with(chars, start, U"Est. ")) &&
        (start == 0 || !common::is_alphanumeric(chars[start - 1]))) {
        size_t word_end = start + 5;
        while (word_end < chars.size() && common::is_ascii_letter(chars[word_end]) && word_end < start + 16) {
            ++word_end;
        }
        const std::u32string_view word = chars.substr(start + 5, word_end - start - 5);
        if (std::find(std::begin(ESTIMATED), std::end(ESTIMATED), word) != std::end(ESTIMATED) &&
            (word_end == chars.size() || !common::is_alphanumeric(chars[word_end]))) {
            return std::make_pair(start + 4, std::string("estimated"));
        }
    }
    // Before a figure that is no year: "est. 2.5 hrs", "Est. 500 visitors" ("Est. 1887" is founded).
    if ((starts_with(chars, start, U"est. ") || starts_with(chars, start, U"Est. ")) &&
        (start == 0 || !common::is_alphanumeric(chars[start - 1])) &&
        is_ascii_digit(common::char_at(chars, start + 5))) {
        const size_t run_end = common::digit_run_end(chars, start + 5);
        const bool decimal =
            common::char_at(chars, run_end) == '.' && is_ascii_digit(common::char_at(chars, run_end + 1));
        const bool year = run_end == start + 9 && !decimal && text::among(U"12", chars[start + 5]);
        if (!year) {
            return std::make_pair(start + 4, std::string("estimated"));
        }
    }
    // Also in brackets after it: "1.5m (est.)".
    const size_t gap = start > 1 && chars[start - 1] == U'(' ? start - 1 : start;
    if (!starts_with(chars, start, U"est.") || gap < 2 || chars[gap - 1] != U' ') {
        return std::nullopt;
    }
    size_t figure = gap - 1;
    while (figure > 0 && common::is_alphanumeric(chars[figure - 1]) && gap - figure < 12) {
        --figure;
    }
    const std::u32string_view before = chars.substr(figure, gap - 1 - figure);
    const bool year = before.size() == 4 && common::digit_run_end(chars, figure) == gap - 1 &&
                      (figure == 0 || !text::among(U".,", chars[figure - 1]));
    const bool number = is_ascii_digit(chars[gap - 2]) || before == U"million" || before == U"billion" ||
                        (!before.empty() && is_ascii_digit(before[0]) &&
                         (before.back() == U'm' || before.back() == U'k' || before.substr(before.size() - 2) == U"bn"));
    if (!year && !number) {
        return std::nullopt;
    }
    return std::make_pair(start + 4, std::string(year ? "estimate" : "estimated"));
}

// Whether `start` begins a doctor's name after "Dr." or "Dr" ("Dr. Smith, MD", "Dr K. Lang, MD":
// not a town and its state), the name up to three words or initials.
bool doctor_named(std::u32string_view chars, size_t start) {
    size_t first = start;
    for (int words = 0; words < 3; ++words) {
        if (common::word_before(chars, first, U"Dr.") || common::word_before(chars, first, U"Dr")) {
            return true;
        }
        if (first < 2 || chars[first - 1] != U' ') {
            return false;
        }
        const size_t end = chars[first - 2] == U'.' ? first - 2 : first - 1;
        size_t word = end;
        while (word > 0 && common::is_ascii_letter(chars[word - 1]) && end - word < 24) {
            --word;
        }
        if (word == end || !is_capital(chars, word)) {
            return false;
        }
        first = word;
    }
    return false;
}

}  // namespace

void WhiteList::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    const size_t n = chars.size();
    const auto propose = [&](size_t end, WhitelistR reading) {
        lazy::record(lazy::WHITELIST, start, end, WEIGHT, 0, reading);
        out.push_back({lazy::LAZY ? std::string() : tag(chars, start, reading), end, WEIGHT, 0});
    };
    const auto table_walk = [&](const text::Table & t, size_t from, uint8_t kind) {
        for (const text::PrefixMatch & m : t.prefix_matches(chars, from)) {
            if (m.end > from && lazy::keep_end(chars, m.end)) {
                propose(m.end, WhitelistR::of(kind, 0, row_of(t, m.row), 0));
            }
        }
    };
    const bool filter = pair_filter(chars, start);

    if (filter) {
        table_walk(SYMBOL_T(), start, WhitelistR::SYMBOL);
    }

    for (std::u32string_view prefix : {U"st", U"St", U"ST"}) {
        if (chars[start] != U'S' && chars[start] != U's') {
            break;
        }
        if (!starts_with(chars, start, prefix)) {
            continue;
        }
        size_t p = start + 2;
        while (p < n && chars[p] == U'.') {
            ++p;
        }
        if (p < n && chars[p] == U' ') {
            table_walk(NAMES(), p + 1, WhitelistR::SAINT);
        }
    }

    if (is_capital(chars, start)) {
        for (std::u32string_view sep : {U".", U". "}) {
            size_t u = start + 1;
            for (size_t letters = 1; starts_with(chars, u, sep) && is_capital(chars, u + sep.size());) {
                u += sep.size() + 1;
                if (++letters < 3) {
                    continue;
                }
                const WhitelistR reading = WhitelistR::of(WhitelistR::LETTERS, static_cast<uint8_t>(sep.size()), 0, u);
                if (lazy::keep_end(chars, u)) {
                    propose(u, reading);
                }
                if (u < n && chars[u] == U'.' && lazy::keep_end(chars, u + 1)) {
                    propose(u + 1, reading);
                }
            }
        }
    }

    // ("5 doz. The rest", "Take b.i.d. Then": the point of a word that closes a phrase ends the
    // sentence before a capital; a title's comes before a name, "Dr. Smith".)
    static constexpr std::u32string_view CLOSING[] = {U"etc.",   U"Inc.",   U"Ltd.",  U"Corp.", U"a.s.l.", U"p.a.",
                                                      U"alc.",   U"mos.",   U"yrs.",  U"doz.",  U"qtr.",   U"b.i.d.",
                                                      U"t.i.d.", U"q.i.d.", U"Ph.D.", U"A.D."};
    if (filter) {
        for (const text::PrefixMatch & m : TTS_T().prefix_matches(chars, start)) {
            const bool stop = char_at(chars, m.end, U' ') && is_capital(chars, m.end + 1) &&
                              std::find(std::begin(CLOSING), std::end(CLOSING), chars.substr(start, m.end - start)) !=
                                  std::end(CLOSING);
            const size_t end = stop ? m.end - 1 : m.end;
            if (m.end > start && lazy::keep_end(chars, end)) {
                propose(end, WhitelistR::of(WhitelistR::ENTRY, 0, row_of(TTS_T(), m.row), 0));
            }
        }
    }

    // A lottery's draw after its name: Lotto 6/49 is six forty nine, no fraction.
    static constexpr std::u32string_view LOTTERIES[] = {U"Lotto", U"Lottery", U"lottery", U"EuroJackpot",
                                                        U"Eurojackpot"};
    // Two numbers over a slash as a name, `link` between them.
    const auto slash_name = [&](const std::optional<common::SlashNumbers> & pair, std::string_view link) {
        const std::optional<std::string> first = pair ? cardinal::graph(pair->first) : std::nullopt;
        const std::optional<std::string> second = pair ? cardinal::graph(pair->second) : std::nullopt;
        if (first && second) {
            std::string name;
            common::field(name, "name", common::nbsp_for_blanks(*first + std::string(link) + *second));
            out.push_back({std::move(name), pair->end, WEIGHT, 0});
        }
    };
    slash_name(common::odds_after(chars, start, LOTTERIES), " ");

    // "Ste. 400" is a suite; "Sault Ste. Marie" keeps its saint.
    if (starts_with(chars, start, U"Ste. ") && digit_at(chars, start + 5) &&
        (start == 0 || !common::is_ascii_letter(chars[start - 1]))) {
        std::string name;
        common::field(name, "name", "Suite");
        out.push_back({std::move(name), start + 4, WEIGHT, 0});
    }

    // Odds of a bet: "odds of 9/4", "won at 9/4", "a 33/1 shot" are nine to four, no fraction.
    static constexpr std::u32string_view ODDS_BEFORE[] = {
        U"odds",      U"Odds", U"odds:",  U"Odds:",       U"odds of",     U"Odds of",     U"won at",     U"evens,",
        U"priced at", U"SP",   U"e/w at", U"each way at", U"Each way at", U"each-way at", U"Each-way at"};
    std::optional<common::SlashNumbers> odds = common::odds_after(chars, start, ODDS_BEFORE);
    if (!odds) {
        odds = common::slash_numbers(chars, start);
        if (odds && !common::word_follows(chars, odds->end, {U"shot", U"chance", U"favourite", U"favorite", U"fav"})) {
            odds.reset();
        }
    }
    slash_name(odds, " to ");

    // An estimate weighs below the table's "est." established.
    for (const auto & [read, weight] :
         {std::make_pair(clock_span, WEIGHT), std::make_pair(age_span, WEIGHT), std::make_pair(pence_span, WEIGHT),
          std::make_pair(estimate_span, WEIGHT - 1)}) {
        if (const std::optional<std::pair<size_t, std::string>> span = read(chars, start);
            span && lazy::keep_end(chars, span->first)) {
            std::string name;
            common::field(name, "name", common::nbsp_for_blanks(span->second));
            out.push_back({std::move(name), span->first, weight, 0});
        }
    }

    if (start == 0 || !common::is_ascii_letter(chars[start - 1])) {
        roman_readings(chars, start, propose);
        weekday_readings(chars, start, propose);
    }

    // "Baltimore, MD": a town and its state.
    const bool doctor = doctor_named(chars, start);
    for (size_t k = start; k + 1 < n && !text::is_lattice_space(chars[k]) && !doctor; ++k) {
        if (chars[k + 1] != U',') {
            continue;
        }
        const bool space = k + 2 < n && chars[k + 2] == U' ';
        const size_t p = k + 2 + (space ? 1 : 0);
        if (!is_capital(chars, p)) {
            continue;
        }
        for (uint8_t width = 1; width <= (space ? 2 : 1); ++width) {
            const size_t from = k + 1 + width;
            const std::vector<text::PrefixMatch> matches = STATE_INV().prefix_matches(chars, from);
            // "N.Y." is read whole, its point not left after "N.Y".
            const auto pointed = [&](size_t end) {
                return std::any_of(matches.begin(), matches.end(),
                                   [&](const text::PrefixMatch & o) { return o.end == end + 1 && chars[end] == U'.'; });
            };
            for (const text::PrefixMatch & m : matches) {
                if (m.end > from && lazy::keep_end(chars, m.end) && !pointed(m.end)) {
                    propose(m.end, WhitelistR::of(WhitelistR::TOWN_STATE, width, row_of(STATE_INV(), m.row), k + 1));
                }
            }
        }
    }
}

void WhiteList::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const std::optional<lazy::Stashed> entry = lazy::stashed(lazy::WHITELIST, start, candidate.end, candidate.weight);
    if (entry && std::holds_alternative<WhitelistR>(entry->payload)) {
        candidate.text = tag(chars, start, std::get<WhitelistR>(entry->payload));
        return;
    }
    lazy::rerun(*this, entry ? entry->branch : 0, chars, start, candidate);
}

}  // namespace talvex_textnorm::lang::en::taggers::whitelist
