/*
 * Reads a span as a Hindi date, year, decade, century or range and appends a candidate to `out`
 * for each reading it finds, with a weight and, when lazy::BUILD is set, the text of its fields.
 * classify runs the readers one after another and none stops the next, so one span can get several
 * candidates. The readers cut the span into parts and pass these to parse_day, parse_month,
 * year_spoken and date_number, whose costs are added to a base weight chosen by the form. Tables
 * and tries are built from the data files on first use, in function-local statics that stay
 * constant afterwards. The start, end and lexeme sets draw on the same word lists as the readers.
 */
#include "date.h"

#include "../../text.h"
#include "../common.h"
#include "mod.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <functional>
#include <unordered_map>

namespace talvex_textnorm::lang::hi::date {

namespace {

using Map = TextMap;
using Words = std::vector<std::string_view>;

// parse_day takes this off the cost of a day found in day_numbers. It outweighs the gaps between
// the base weights of the month forms: 1099000 with such a day becomes 999000, below the plain
// 1097000.
constexpr int64_t STEP = 100000;
// These are written without a blank, so a reader must itself check that a blank follows. That
// check keeps "सन" from matching the start of "सन्", where a further sign comes next.
constexpr std::string_view PREFIXES[] = {"सन्", "सन", "साल", "वर्ष", "सत्र", "ईस्वी", "ईसवी", "दशक", "जन्म", "मृत्यु", "निधन"};
// Each entry begins with one blank, and prefix_and_suffix_years and numeric_lexemes drop that
// first byte to get the bare word. A new entry without the blank would lose part of its first
// letter there.
constexpr std::string_view SUFFIXES[] = {" में", " का", " की", " के", " से", " तक", " ईस्वी", " शताब्दी", " दशक", " सदी"};
// The words of a fiscal or school year after its two years ("2023-24 वित्त वर्ष"), and those
// before them ("वर्ष 2023-24").
constexpr std::string_view FISCAL_WORDS[] = {" वित्त वर्ष", " वित्तीय वर्ष", " सत्र"};
// Each ends in a blank because it is compared whole with the `lead` that ranges cuts, blank
// included. That lead comes from PREFIXES, so a word added here has an effect only if it stands
// there too.
constexpr std::string_view FISCAL_LEADS[] = {"साल ", "वर्ष ", "सत्र "};
// The words that join two years of which the second is one by its postposition ("1914 और 1918
// के बीच").
constexpr std::string_view YEAR_JOINERS[] = {" और ", " या ", " व "};
constexpr std::string_view SPOKEN_DIGITS[] = {"एक", "दो", "तीन", "चार", "पाँच", "छह", "सात", "आठ", "नौ"};
constexpr std::string_view CENTURY = "वीं";

// Gives the rows in file order, duplicates kept, cut at the first tab; a line without a tab is
// dropped. The views point into the text behind data(name), which has to outlive the static tables
// built from them.
std::vector<std::pair<std::string_view, std::string_view>> rows_of(const char * name) {
    std::vector<std::pair<std::string_view, std::string_view>> rows;
    common::for_each_line(data(name), [&](std::string_view line) {
        const size_t tab = line.find('\t');
        if (tab != std::string_view::npos) {
            rows.emplace_back(line.substr(0, tab), line.substr(tab + 1));
        }
    });
    return rows;
}

// The rows as a list, for trying each key as the beginning or end of a text. eras_map holds the
// same file for looking up a whole text.
const std::vector<std::pair<std::string_view, std::string_view>> & era_rows() {
    static const auto ROWS = rows_of("hi-eras.tsv");
    return ROWS;
}

// The rows whose key is a zero and one digit, under that digit.
Map padded_keys(const char * name) {
    Map map;
    for (const auto & row : rows_of(name)) {
        const std::u32string key = text::decode_utf8(row.first);
        // Only a key of exactly two digits with a zero first is taken, so "05" is stored under
        // "5". The zero to cut is one byte in ASCII and three bytes for the Devanagari digit in
        // UTF-8.
        if (key.size() == 2 && digit_value(key[0]) == 0 && is_digit(key[1])) {
            map[row.first.substr(key[0] == '0' ? 1 : 3)] = row.second;
        }
    }
    return map;
}

const Map & months() {
    static const Map MAP = map_of("hi-months.tsv");
    return MAP;
}
// Consulted by parse_month after months(), so a one-digit form written out in the table itself
// wins over one derived from a padded key.
const Map & padded_months() {
    static const Map MAP = padded_keys("hi-months.tsv");
    return MAP;
}
const Map & days() {
    static const Map MAP = map_of("hi-days.tsv");
    return MAP;
}
const Map & padded_days() {
    static const Map MAP = padded_keys("hi-days.tsv");
    return MAP;
}
// Numbers in ASCII and Devanagari digits share one map, so parse_day needs a single lookup for
// both.
const Map & day_numbers() {
    static const Map MAP = [] {
        Map map = map_of("hi-pairs.tsv");
        for (const auto & row : map_of("hi-pairs-devanagari.tsv")) {
            // insert leaves a key that is already present as it is, so on a clash the row from
            // hi-pairs.tsv stays.
            map.insert(row);
        }
        return map;
    }();
    return MAP;
}
const Map & eras_map() {
    static const Map MAP = map_of("hi-eras.tsv");
    return MAP;
}

// Must stay sorted: is_month_name searches it by halves and parse_month uses lower_bound on it.
// Duplicates are removed because several keys may lead to one name, and month_dates would
// otherwise add the same candidate repeatedly.
const Words & month_names() {
    static const Words NAMES = [] {
        Words names;
        for (const auto & row : rows_of("hi-months.tsv")) {
            names.push_back(row.second);
        }
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        return names;
    }();
    return NAMES;
}

const Words & month_keys() {
    static const Words KEYS = [] {
        Words keys;
        for (const auto & row : rows_of("hi-months.tsv")) {
            keys.push_back(row.first);
        }
        return keys;
    }();
    return KEYS;
}

// The spoken side of the pairs, in file order and not sorted, which is why is_spoken_pair goes
// through them one by one.
const Words & spoken_pairs() {
    static const Words PAIRS = [] {
        Words words;
        for (const auto & row : rows_of("hi-pairs.tsv")) {
            words.push_back(row.second);
        }
        return words;
    }();
    return PAIRS;
}

bool is_month_name(std::string_view text) {
    // The first bytes of the names: a text beginning with another byte (a digit) is none.
    static const std::bitset<256> FIRST_BYTES = [] {
        std::bitset<256> bytes;
        for (std::string_view name : month_names()) {
            if (!name.empty()) {
                bytes.set(static_cast<unsigned char>(name[0]));
            }
        }
        return bytes;
    }();
    // Devanagari characters share the first byte 0xE0, so if a name is in that script, Devanagari
    // digits pass this test as well and the search below decides. An empty text also goes on to
    // the search.
    if (!text.empty() && !FIRST_BYTES.test(static_cast<unsigned char>(text[0]))) {
        return false;
    }
    return std::binary_search(month_names().begin(), month_names().end(), text);
}

bool is_spoken_pair(std::string_view text) {
    return std::find(spoken_pairs().begin(), spoken_pairs().end(), text) != spoken_pairs().end();
}

bool is_spoken_digit(std::string_view text) {
    return std::find(std::begin(SPOKEN_DIGITS), std::end(SPOKEN_DIGITS), text) != std::end(SPOKEN_DIGITS);
}

// Holds keys and names together so that starts_month can walk the text once; which of the two was
// met is settled there by is_month_name.
const trie::Trie & month_starts() {
    static const trie::Trie TRIE = [] {
        Words keys = month_keys();
        keys.insert(keys.end(), month_names().begin(), month_names().end());
        return trie::Trie::from_keys(keys);
    }();
    return TRIE;
}

// The words with which possible_start lets a text begin: year words, era keys, month names and
// spoken numbers. The keys of the month table are not added, only its names.
const trie::Trie & starts() {
    static const trie::Trie TRIE = [] {
        Words keys(std::begin(PREFIXES), std::end(PREFIXES));
        for (const auto & row : rows_of("hi-eras.tsv")) {
            keys.push_back(row.first);
        }
        keys.insert(keys.end(), month_names().begin(), month_names().end());
        keys.insert(keys.end(), std::begin(SPOKEN_DIGITS), std::end(SPOKEN_DIGITS));
        keys.insert(keys.end(), spoken_pairs().begin(), spoken_pairs().end());
        return trie::Trie::from_keys(keys);
    }();
    return TRIE;
}

// Call this only after ends_with has held. With an ending longer than the text the subtraction
// would wrap round and the whole text would come back uncut.
std::string_view without_end(std::string_view text, std::string_view ending) {
    return text.substr(0, text.size() - ending.size());
}

bool is_zero(char32_t c) {
    return digit_value(c) == 0;
}

std::string field(std::string_view name, std::string_view value) {
    return std::string(name) + ": \"" + std::string(value) + "\"";
}

// The fields come as a function so that no strings are joined unless lazy::BUILD is set; end and
// weight are stored either way. The function runs before push returns, so callers may capture
// locals by reference.
void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight, const std::function<std::string()> & fields) {
    out.push_back({lazy::BUILD ? "date { " + fields() + " }" : std::string(), end, weight, DATE});
}

std::string s(std::string_view v) {
    return std::string(v);
}

// Steps on years written in words.
void years_in_words(std::string_view t, size_t end, std::vector<lattice::Candidate> & out) {
    // verbalized_year needs this word in each form tried below, so a text without it can leave
    // early and skip the loops over suffixes and prefixes.
    if (t.find(" सौ") == std::string_view::npos) {
        return;
    }
    const auto era_t = [&] { return field("era", t) + " "; };
    if (verbalized_year(t)) {
        push(out, end, 1091000, era_t);
    }
    // The whole text goes into the field, postposition included; only the test is made on the cut
    // text. Compared with the bare year at 1091000, a postposition lowers the weight by 1000, a
    // year word before it by 2000, and both together by 3000.
    for (std::string_view suffix : SUFFIXES) {
        if (common::ends_with(t, suffix) && verbalized_year(without_end(t, suffix))) {
            push(out, end, 1090000, era_t);
        }
    }
    for (std::string_view p : PREFIXES) {
        // The length is compared first so that the index p.size() stays inside the text; a prefix
        // with nothing after it is passed over.
        if (t.size() <= p.size() || !common::starts_with(t, p) || t[p.size()] != ' ') {
            continue;
        }
        const std::string_view r = t.substr(p.size() + 1);
        if (verbalized_year(r)) {
            push(out, end, 1089000, [&] { return field("era", t); });
        }
        for (std::string_view suffix : SUFFIXES) {
            if (common::ends_with(r, suffix) && verbalized_year(without_end(r, suffix))) {
                push(out, end, 1088000, [&] { return field("era", t); });
            }
        }
    }
}

void era_forms(std::string_view t, size_t end, std::vector<lattice::Candidate> & out) {
    // A text that is an era key and nothing else is read as that era's words, with no year.
    const auto alone = eras_map().find(t);
    if (alone != eras_map().end()) {
        push(out, end, 1099000, [&] { return field("era", alone->second) + " "; });
    }
    for (const auto & abbreviation_era : era_rows()) {
        const auto & abbreviation = abbreviation_era.first;
        const auto & era = abbreviation_era.second;
        // A text equal to the key was dealt with above, so here something must stand before it. At
        // most one blank between the year and the mark is then dropped.
        if (t.size() <= abbreviation.size() || !common::ends_with(t, abbreviation)) {
            continue;
        }
        std::string_view h = without_end(t, abbreviation);
        if (!h.empty() && h.back() == ' ') {
            h.remove_suffix(1);
        }
        std::optional<numbers::Reading> reading;
        // year_spoken accepts four digits alone, so a three-character year such as "320" before an
        // era takes the first of the general number readings instead. If neither gives a reading,
        // this era adds nothing.
        if (char_count(h) == 3) {
            const numbers::Readings r = numbers::readings(h);
            if (!r.empty()) {
                reading = r.front();
            }
        } else {
            reading = year_spoken(h);
        }
        if (reading) {
            const std::string_view e = era;
            push(out, end, 1095000 + reading->second, [&] { return field("era", reading->first + " " + s(e)) + " "; });
        }
    }
}

void century_and_decade(std::string_view t, size_t end, std::vector<lattice::Candidate> & out) {
    if (t.size() > 8 && common::ends_with(t, CENTURY)) {
        const std::string_view h = without_end(t, CENTURY);
        // The digit test keeps words out, since date_number would also accept a spoken digit. For
        // "18वीं" the part "18" goes to date_number and the ending is put back on its words; a
        // single digit gets no reading from date_number.
        if (char_count(h) <= 4 && all_digits(h)) {
            for (const auto & w_c : date_number(h)) {
                const auto & w = w_c.first;
                const auto & c = w_c.second;
                push(out, end, 1099000 + c, [&] { return field("era", w + s(CENTURY)) + " "; });
            }
        }
    }
    // Before a postposition a decade takes के: "1990s में" is "... के दशक में".
    std::string_view postposition;
    // Only the first postposition found is cut, and `t` itself is shortened, so the tests for "s"
    // below see "1990s" and not "1990s में". The kept postposition still has its blank, which
    // parts it from दशक.
    for (std::string_view suffix : {" में", " का", " की", " के", " से", " तक"}) {
        if (t.size() > suffix.size() && common::ends_with(t, suffix)) {
            postposition = suffix;
            t = without_end(t, suffix);
            break;
        }
    }
    if (!common::ends_with(t, "s")) {
        return;
    }
    // "'s" has to be tried first, or the apostrophe would stay on the number: "1990's" must give
    // "1990", not "1990'".
    std::string_view d = common::ends_with(t, "'s") ? without_end(t, "'s") : without_end(t, "s");
    if (common::starts_with(d, "'")) {
        d.remove_prefix(1);
    }
    const std::u32string chars = text::decode_utf8(d);
    std::optional<numbers::Reading> reading;
    // A short decade has two characters with a zero only at the end: "90s" and "'90s" both come
    // here as "90", while "00s" does not pass. A long one must end in zero and have no apostrophe
    // in front, so "1995s" is no decade.
    if (chars.size() == 2 && !is_zero(chars[0]) && is_zero(chars[1])) {
        reading = numbers::small(chars);
    } else if (chars.size() == 4 && !common::starts_with(t, "'") && is_zero(chars[3])) {
        reading = year_spoken(d);
    }
    if (reading) {
        push(out, end, 900000 + reading->second, [&] {
            return field("era", reading->first + (postposition.empty() ? " का दशक" : " के दशक" + s(postposition)));
        });
    }
}

// The value of one to three digits, or -1.
int small_value(std::string_view text) {
    // Counts characters, not bytes, so Devanagari digits work too. Empty text, more than three
    // characters or a non-digit gives -1, and the limit keeps the sum at 999 or less. "120" builds
    // up as 1, 12, 120.
    const std::u32string chars = text::decode_utf8(text);
    if (chars.empty() || chars.size() > 3) {
        return -1;
    }
    int v = 0;
    for (const char32_t c : chars) {
        if (!is_digit(c)) {
            return -1;
        }
        v = 10 * v + digit_value(c);
    }
    return v;
}

// The value of a day number of one or two digits, or 0.
int day_value(std::string_view text) {
    // Zero means no day, so "00", "32" and a word come out alike and callers need one test only.
    const int v = char_count(text) <= 2 ? small_value(text) : -1;
    return v >= 0 && v <= 31 ? v : 0;
}

// Whether `tail` is nothing or a postposition, after a fiscal word if `fiscal`.
bool fiscal_tail(std::string_view tail, bool fiscal) {
    // With `fiscal` set, a fiscal word must come first; the rest is then checked again with the
    // flag off, where only nothing or one whole suffix passes. " वित्त वर्ष में" loses " वित्त
    // वर्ष", and " में" is found in SUFFIXES.
    for (std::string_view word : FISCAL_WORDS) {
        if (fiscal && common::starts_with(tail, word)) {
            return fiscal_tail(tail.substr(word.size()), false);
        }
    }
    return !fiscal && (tail.empty() || std::find(std::begin(SUFFIXES), std::end(SUFFIXES), tail) != std::end(SUFFIXES));
}

void ranges(std::string_view t, size_t end, std::vector<lattice::Candidate> & out) {
    // Days before a month name ("5-10 मार्च") are a range of dates, read with से.
    const size_t space = t.rfind(' ');
    // The cut is at the last blank and the month keeps that blank, so it can be joined straight to
    // the words. "5-10 मार्च" gives the days "5-10" and the month " मार्च".
    if (space != std::string_view::npos && is_month_name(t.substr(space + 1))) {
        const std::string_view days = t.substr(0, space);
        const std::string_view month = t.substr(space);
        for (std::string_view separator : {std::string_view("-"), std::string_view("\u2013")}) {
            const size_t at = days.find(separator);
            if (at == std::string_view::npos) {
                continue;
            }
            const std::string_view from = days.substr(0, at);
            const std::string_view to = days.substr(at + separator.size());
            const int a = day_value(from);
            const int b = day_value(to);
            // The days must rise: 5 and 10 pass, while 10 and 5 or 5 and 5 do not. As the first is
            // at least 1, this also turns away a second part that day_value could not read, which
            // is 0.
            if (a == 0 || b <= a) {
                continue;
            }
            // Each reading of the first day is paired with each of the second, so two readings on
            // either side give four candidates, and both costs are added to the weight.
            for (const auto & [wl, cl] : numbers::readings(from)) {
                for (const auto & [wr, cr] : numbers::readings(to)) {
                    const std::string words = wl + " से " + wr;
                    push(out, end, 1095000 + cl + cr,
                         [&] { return field("era", words + s(month)) + " preserve_order: true "; });
                }
            }
        }
    }
    // A year word may stand before a range of years ("साल 2025-26"), said with it.
    std::string_view lead;
    // No break is needed: the entries hold no blank and one must follow the match, so at most one
    // can fit. The lead keeps its blank and is empty when there is no year word.
    for (std::string_view p : PREFIXES) {
        if (t.size() > p.size() + 1 && common::starts_with(t, p) && t[p.size()] == ' ') {
            lead = t.substr(0, p.size() + 1);
        }
    }
    for (std::string_view separator : {std::string_view("-"), std::string_view("\u2013")}) {
        const size_t at = t.find(separator);
        // Keeps the length at - lead.size() below from wrapping round if the separator were found
        // inside the lead.
        if (at == std::string_view::npos || at < lead.size()) {
            continue;
        }
        const std::string_view from = t.substr(lead.size(), at - lead.size());
        const std::string_view r = t.substr(at + separator.size());
        // A fiscal or school year after or before its word is one year's name: "2023-24 वित्त
        // वर्ष" is दो हज़ार तेईस-चौबीस वित्त वर्ष.
        size_t digits_end = 0;
        // next_char moves `i` past the character it reads, so digits_end becomes the byte length
        // of the leading digits, whatever their script. For "24 वित्त वर्ष" it stops at 2 and
        // leaves the blank at the head of the tail.
        for (size_t i = 0; i < r.size() && is_digit(text::next_char(r, i));) {
            digits_end = i;
        }
        const std::string_view second = r.substr(0, digits_end);
        const std::string_view tail = r.substr(second.size());
        const bool fiscal_lead =
            std::find(std::begin(FISCAL_LEADS), std::end(FISCAL_LEADS), lead) != std::end(FISCAL_LEADS);
        // The fiscal word may stand on either side. In "2023-24 वित्त वर्ष" the tail must hold it;
        // after the lead "वर्ष " the tail may be empty or a postposition. A bare "2023-24" meets
        // neither condition and goes on to the reading with से.
        if (common::short_next_year(from, second, 0x0966) &&
            (fiscal_tail(tail, true) || (fiscal_lead && fiscal_tail(tail, false)))) {
            for (const auto & left : date_number(from)) {
                for (const auto & right : date_number(second)) {
                    push(out, end, 1095000 + left.second + right.second, [&] {
                        return field("era", s(lead) + left.first + "-" + right.first + s(tail)) +
                               " preserve_order: true ";
                    });
                }
            }
            // Leaving here keeps a fiscal year from getting a second reading as a range with से.
            continue;
        }
        // Two falling numbers of two digits are a score ("98–87 से जीता"), no range of years.
        if (char_count(from) == 2 && char_count(second) == 2 && small_value(second) < small_value(from)) {
            continue;
        }
        // After an en dash a one-digit start is a range when the end is larger ("5–10", "3–7",
        // "0–60"), no score ("3–1"); "5-7" keeps its hyphen, as said.
        const bool rising =
            separator != "-" && char_count(from) == 1 && small_value(from) >= 0 && small_value(r) > small_value(from);
        // date_number gives nothing for one digit, so a rising range such as "5–10" needs the
        // general readings on both sides. Otherwise an empty left side means there is no range for
        // this separator.
        const numbers::Readings left = rising ? numbers::readings(from) : date_number(from);
        if (left.empty()) {
            continue;
        }
        // The right side is tried as a whole first and then once for each suffix it ends in. The
        // suffix is cut before the number is read and put back, with its blank, after the words.
        const auto each_right = [&](std::string_view right_text, std::string_view suffix) {
            const numbers::Readings right = rising ? numbers::readings(right_text) : date_number(right_text);
            for (const auto & wl_cl : left) {
                const auto & wl = wl_cl.first;
                const auto & cl = wl_cl.second;
                for (const auto & wr_cr : right) {
                    const auto & wr = wr_cr.first;
                    const auto & cr = wr_cr.second;
                    push(out, end, 1095000 + cl + cr, [&] {
                        return field("era", s(lead) + wl + " से " + wr + s(suffix)) + " preserve_order: true ";
                    });
                }
            }
        };
        each_right(r, {});
        // A range before a postposition ("2010-2015 के बीच") keeps it, as a year does.
        for (std::string_view suffix : SUFFIXES) {
            if (common::ends_with(r, suffix)) {
                each_right(without_end(r, suffix), suffix);
            }
        }
    }
}

// Two years joined by a word, the second before a postposition: both are years.
void joined_years(std::string_view t, size_t end, std::vector<lattice::Candidate> & out) {
    // Needs a four-digit year first, a joiner, a second year and a postposition: "1914 और 1918 के"
    // is cut into "1914", "1918" and " के". Without the postposition nothing is added here, and
    // the costs of both years go into the weight.
    for (std::string_view joiner : YEAR_JOINERS) {
        const size_t at = t.find(joiner);
        const auto first = at == std::string_view::npos ? std::nullopt : year_spoken(t.substr(0, at));
        if (!first) {
            continue;
        }
        const std::string_view r = t.substr(at + joiner.size());
        for (std::string_view suffix : SUFFIXES) {
            if (!common::ends_with(r, suffix)) {
                continue;
            }
            if (const auto second = year_spoken(without_end(r, suffix))) {
                push(out, end, 1090000 + first->second + second->second,
                     [&] { return field("era", first->first + s(joiner) + second->first + s(suffix)) + " "; });
            }
        }
    }
}

void prefix_and_suffix_years(std::string_view t, size_t end, std::vector<lattice::Candidate> & out) {
    // A year after the word `p`, said as `said`, and maybe before a postposition.
    const auto after_word = [&](std::string_view p, std::string_view said) {
        if (t.size() <= p.size() || !common::starts_with(t, p) || t[p.size()] != ' ') {
            return;
        }
        const std::string_view r = t.substr(p.size() + 1);
        // year_spoken takes exactly four digits, so the text after the word fits either with one
        // suffix cut off or as it stands, not both: "1526 में" is read in this loop, "1526" after
        // it.
        for (std::string_view suffix : SUFFIXES) {
            if (!common::ends_with(r, suffix)) {
                continue;
            }
            if (const auto y = year_spoken(without_end(r, suffix))) {
                push(out, end, 1090000 + y->second, [&] { return field("era", s(said) + " " + y->first + s(suffix)); });
            }
        }
        if (const auto y = year_spoken(r)) {
            push(out, end, 1091000 + y->second, [&] { return field("era", s(said) + " " + y->first); });
        }
    };
    for (std::string_view p : PREFIXES) {
        after_word(p, p);
    }
    // An era's mark before the year: "ई. 1526".
    for (const auto & [abbreviation, era] : era_rows()) {
        after_word(abbreviation, era);
    }
    // The postposition may be written onto the year: 1947में.
    for (std::string_view suffix : SUFFIXES) {
        // For "1990 में" the form without a blank also matches, but leaves "1990 " with five
        // characters, which year_spoken refuses, so no second candidate arises. For "1947में" only
        // that form fits, and the words still get the suffix with its blank.
        for (std::string_view written : {suffix, suffix.substr(1)}) {
            if (!common::ends_with(t, written)) {
                continue;
            }
            if (const auto y = year_spoken(without_end(t, written))) {
                push(out, end, 1099000 + y->second, [&] { return field("era", y->first + s(suffix)) + " "; });
            }
        }
    }
}

// The order is day, month, year even when the text had the year first. The blank at the end lets
// month_dates add an era field directly.
std::string dmy(std::string_view d, std::string_view m, std::string_view y) {
    return field("day", d) + " " + field("month", m) + " " + field("year", y) + " ";
}

// Dates of numbers and marks; `said` is a postposition after them, kept after the year.
void numeric_dates(std::string_view t, size_t end, std::vector<lattice::Candidate> & out, std::string_view said = {}) {
    for (char separator : {'-', '/', '.'}) {
        // Only two or three parts are read: other counts are not cut.
        const auto separators = std::count(t.begin(), t.end(), separator);
        if (separators != 1 && separators != 2) {
            continue;
        }
        const std::vector<std::string_view> parts = common::split(t, separator);
        if (parts.size() == 3) {
            // Each part is parsed only if the one before it was, so `y` being set also proves that
            // `d` and `m` are, and they can be used without a further test.
            const auto d = parse_day(parts[0]);
            const auto m = d ? parse_month(parts[1]) : std::nullopt;
            // A receipt's slashed short year ("14/03/26") is said as its number.
            const bool short_year = separator == '/' && char_count(parts[0]) == 2 && char_count(parts[1]) == 2 &&
                                    char_count(parts[2]) == 2 && all_digits(parts[2]);
            // The short year has to be caught before year_spoken, which would refuse its two
            // digits. It holds for slashes only: "14/03/26" is read with 26 as a number, but
            // "14-03-26" gets no year here.
            const auto y = !m           ? std::nullopt
                           : short_year ? std::optional(numbers::readings(parts[2]).front())
                                        : year_spoken(parts[2]);
            if (y) {
                // A month name, or a day and month of equal width, gives the base 950000; uneven
                // widths give 960000. So "05/12/2026" starts from 950000 and "5/12/2026" from
                // 960000, before the costs of year and day.
                const bool matched = is_month_name(parts[1]) || char_count(parts[0]) == char_count(parts[1]);
                push(out, end, (matched ? 950000 : 960000) + y->second + d->second, [&] { return dmy(d->first, *m, y->first + s(said)); });
            }
            // The year may come first, as in "2026-03-31", but not with dots, and the month must
            // then be in digits. The two orders are tried independently of each other.
            if (separator != '.' && all_digits(parts[1])) {
                const auto y2 = year_spoken(parts[0]);
                const auto m2 = y2 ? parse_month(parts[1]) : std::nullopt;
                const auto d2 = m2 ? parse_day(parts[2]) : std::nullopt;
                if (d2) {
                    push(out, end, 950000 + y2->second + d2->second, [&] { return dmy(d2->first, *m2, y2->first + s(said)); });
                }
            }
        } else if (parts.size() == 2 && separator == '-' && said.empty() &&
                   (is_month_name(parts[1]) || (char_count(parts[0]) == 2 && char_count(parts[1]) == 2))) {
            // Two single digits ("5-7 दिन", "2-3 घंटे") are a range, not a day and a month.
            const auto d = parse_day(parts[0]);
            const auto m = d ? parse_month(parts[1]) : std::nullopt;
            if (m) {
                push(out, end, 1099000 + d->second,
                     [&] { return field("day", d->first) + " " + field("month", *m) + " "; });
            }
        } else if (parts.size() == 2 && all_digits(parts[0]) &&
                   (separator == '/' || (separator == '.' && char_count(parts[0]) == 2))) {
            // A month and a year of this era or the last, a label's best-before date: 12/2027, 03.2027.
            // With a dot the month has two digits: 3.2027 is a decimal.
            const std::u32string year = text::decode_utf8(parts[1]);
            // The size test comes first so that the indexes are valid. Digit values are compared,
            // not characters, so Devanagari digits count too: "12/2027" passes with 2 and 0, while
            // a year beginning 18 does not.
            const bool recent = year.size() == 4 && ((digit_value(year[0]) == 1 && digit_value(year[1]) == 9) ||
                                                     (digit_value(year[0]) == 2 && digit_value(year[1]) == 0));
            const auto m = recent ? parse_month(parts[0]) : std::nullopt;
            const auto y = m ? year_spoken(parts[1]) : std::nullopt;
            if (y) {
                push(out, end, 850000 + y->second, [&] { return field("month", *m) + " " + field("year", y->first + s(said)) + " "; });
            }
        }
    }
    // What follows reads dates with two different marks, such as "31-03/2026", which the loop
    // above cannot cut into three parts. Bytes can be compared because ASCII marks never occur
    // inside a longer UTF-8 character.
    std::array<size_t, 2> marks{};
    size_t mark_count = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '-' || t[i] == '.' || t[i] == '/') {
            if (mark_count == 2) {
                return;
            }
            marks[mark_count++] = i;
        }
    }
    // Two equal marks were already handled by the loop above; going on would add the same date
    // twice.
    if (mark_count != 2 || t[marks[0]] == t[marks[1]]) {
        return;
    }
    const std::string_view p0 = t.substr(0, marks[0]);
    const std::string_view p1 = t.substr(marks[0] + 1, marks[1] - marks[0] - 1);
    const std::string_view p2 = t.substr(marks[1] + 1);
    if (!all_digits(p1)) {
        return;
    }
    const auto d = parse_day(p0);
    const auto m = parse_month(p1);
    const auto y = year_spoken(p2);
    if (d && m && y) {
        push(out, end, 960000 + y->second + d->second, [&] { return dmy(d->first, *m, y->first + s(said)); });
    }
    // With the year first, neither mark may be a dot, in line with the loop above. The month
    // parsed from the middle part serves both orders.
    const bool dash_slash = t[marks[0]] != '.' && t[marks[1]] != '.';
    const auto y2 = dash_slash ? year_spoken(p0) : std::nullopt;
    const auto d2 = y2 && m ? parse_day(p2) : std::nullopt;
    if (d2) {
        push(out, end, 950000 + y2->second + d2->second, [&] { return dmy(d2->first, *m, y2->first + s(said)); });
    }
}

void month_dates(std::string_view t, size_t end, std::vector<lattice::Candidate> & out) {
    // A cheap gate before the search for each month row: the text must begin with a month, or with
    // a day, a blank and a month. "14 मार्च 1995" passes by the second way, since "14" is a day
    // and "मार्च" is followed by a blank.
    const size_t space = t.find(' ');
    const bool entry = starts_month(t, false) || (space != std::string_view::npos && parse_day(t.substr(0, space)) &&
                                                  starts_month(t.substr(space + 1), true));
    if (!entry) {
        return;
    }
    // `pattern` is the month as written and `m` the name to be said. `numeric` marks a key of the
    // month table, for which a blank before the year is not enough and a comma is required.
    const auto each_source = [&](std::string_view pattern, std::string_view m, bool numeric) {
        // Later occurrences must be tried too: in "12 2, 1990" the pattern "2" is first met inside
        // the day, where no blank precedes it, and only then as the month. A pattern needs at
        // least one byte for the search to move on.
        for (size_t a = t.find(pattern); a != std::string_view::npos; a = t.find(pattern, a + pattern.size())) {
            const size_t b = a + pattern.size();
            std::optional<std::pair<std::string_view, int64_t>> d;
            std::string_view day_text;
            if (a > 0) {
                if (t[a - 1] != ' ') {
                    continue;
                }
                day_text = t.substr(0, a - 1);
                d = parse_day(day_text);
                if (!d) {
                    continue;
                }
                // With no year after the month, only a month key after a two-character day is
                // taken, as in "14 03". The continue is needed either way, because t[b] below must
                // lie inside the text.
                if (b == t.size()) {
                    if (numeric && char_count(day_text) == 2) {
                        push(out, end, 1099000 + d->second, [&] { return field("day", d->first) + " " + field("month", m) + " "; });
                    }
                    continue;
                }
            } else if (b == t.size()) {
                continue;
            }
            const char c = t[b];
            std::string_view rest = t.substr(b + 1);
            if (c == ',') {
                // Before a comma a day needs two characters, so "14 मार्च, 1995" is read and "5
                // मार्च, 1995" is not. A month without a day passes.
                if (d && char_count(day_text) != 2) {
                    continue;
                }
                if (!rest.empty() && rest[0] == ' ') {
                    rest.remove_prefix(1);
                }
                if (const auto y = year_spoken(rest)) {
                    if (d) {
                        push(out, end, 1099000 + y->second + d->second, [&] { return dmy(d->first, m, y->first); });
                    } else {
                        push(out, end, 900000 + y->second, [&] { return field("month", m) + " " + field("year", y->first) + " "; });
                    }
                }
                for (const auto & abbreviation_era : era_rows()) {
                    const auto & abbreviation = abbreviation_era.first;
                    const auto & era = abbreviation_era.second;
                    if (rest.size() < abbreviation.size() || !common::ends_with(rest, abbreviation)) {
                        continue;
                    }
                    // The year must take up everything before the era key, since year_spoken
                    // refuses a fifth character. Unlike era_forms, this drops no blank between the
                    // two.
                    const auto y = year_spoken(without_end(rest, abbreviation));
                    if (!y) {
                        continue;
                    }
                    const std::string_view e = era;
                    if (d) {
                        push(out, end, 1097000 + y->second + d->second,
                             [&] { return dmy(d->first, m, y->first) + field("era", e) + " "; });
                    } else {
                        push(out, end, 1097000 + y->second, [&] {
                            return field("month", m) + " " + field("year", y->first) + " " + field("era", e) + " ";
                        });
                    }
                }
            } else if (c == ' ' && !numeric) {
                // Only month names get here, so "मार्च 1995" is a month and a year but "3 1995" is
                // not. With a day the base is 950000, without one 900000.
                if (const auto y = year_spoken(rest)) {
                    if (d) {
                        push(out, end, 950000 + y->second + d->second, [&] { return dmy(d->first, m, y->first); });
                    } else {
                        push(out, end, 900000 + y->second, [&] { return field("month", m) + " " + field("year", y->first) + " "; });
                    }
                }
            }
        }
    };
    static const auto MONTH_ROWS = rows_of("hi-months.tsv");
    for (const auto & row : MONTH_ROWS) {
        each_source(row.first, row.second, true);
    }
    for (std::string_view name : month_names()) {
        each_source(name, name, false);
    }
}

}  // namespace

// The table keys alone decide what a day is; no range is checked. The view returned points into a
// table, not into `text`.
std::optional<std::pair<std::string_view, int64_t>> parse_day(std::string_view text) {
    // The order matters because the first map with the key wins: a day found in the pairs carries
    // -STEP, and the same text in one of the later maps would cost 0.
    for (const auto & [map, cost] : {std::make_pair(&day_numbers(), -STEP), std::make_pair(&days(), int64_t{0}),
                                     std::make_pair(&padded_days(), int64_t{0})}) {
        const auto it = map->find(text);
        if (it != map->end()) {
            return std::make_pair(it->second, cost);
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> parse_month(std::string_view text) {
    for (const Map * map : {&months(), &padded_months()}) {
        const auto it = map->find(text);
        if (it != map->end()) {
            return it->second;
        }
    }
    if (is_month_name(text)) {
        // Gives back the table's own copy of the name, so the result stays valid after `text` is
        // gone. is_month_name has just held, so lower_bound lands on that very name.
        return *std::lower_bound(month_names().begin(), month_names().end(), text);
    }
    return std::nullopt;
}

std::optional<numbers::Reading> year_spoken(std::string_view text) {
    const std::u32string chars = text::decode_utf8(text);
    // Exactly four digits are needed, which readers rely on: cutting one word too few or too many
    // from the text makes this fail instead of giving a wrong year.
    if (chars.size() != 4 || !all_digits(text)) {
        return std::nullopt;
    }
    // A second digit other than zero sends the year to hundreds_as_thousand, as for 1995. 2026 and
    // 1066 have a zero there and take the first of the ordinary readings.
    if (!is_zero(chars[1])) {
        return numbers::hundreds_as_thousand(text);
    }
    const numbers::Readings r = numbers::readings(text);
    if (r.empty()) {
        return std::nullopt;
    }
    return r.front();
}

numbers::Readings date_number(std::string_view text) {
    // This test has to precede the count of characters: "दो" has two and "तीन" three, so they
    // would otherwise be taken for numbers. Without lazy::BUILD the words are empty, but the
    // reading is still there, so the same candidates arise.
    if (is_spoken_digit(text)) {
        return {{lazy::BUILD ? std::string(text) : std::string(), 0}};
    }
    const size_t n = char_count(text);
    // Two or three characters may give several readings, four at most one, and a single digit
    // none, which keeps "5-7" from being read as a range of years.
    if (n == 2 || n == 3) {
        return numbers::readings(text);
    }
    if (n == 4) {
        if (const auto y = year_spoken(text)) {
            return {*y};
        }
    }
    return {};
}

// A spoken pair, then सौ, then nothing or one more pair or digit. With उन्नीस and नब्बे among the
// pairs, "उन्नीस सौ" and "उन्नीस सौ नब्बे" both pass, and "उन्नीस सौ नब्बे में" fails until its
// suffix is cut.
bool verbalized_year(std::string_view text) {
    const size_t at = text.find(" सौ");
    if (at == std::string_view::npos || !is_spoken_pair(text.substr(0, at))) {
        return false;
    }
    const size_t after = at + std::string_view(" सौ").size();
    if (after == text.size()) {
        return true;
    }
    // Turns away a longer word that merely begins with the letters of सौ.
    if (text[after] != ' ') {
        return false;
    }
    const std::string_view rest = text.substr(after + 1);
    return is_spoken_pair(rest) || is_spoken_digit(rest);
}

// What follows the month decides. Before a comma a key or a name will do, before a blank only a
// name, and at the end of the text only a key, and only if the caller allows it. One fitting
// prefix is enough: in "12, 1990" the prefix "1" fails and "12" succeeds.
bool starts_month(std::string_view text, bool whole_may_be_key) {
    bool result = false;
    month_starts().for_each_prefix_length(text, [&](size_t n) {
        if (n < text.size() && text[n] == ',') {
            result = true;
        } else if (n < text.size() && text[n] == ' ') {
            result = result || is_month_name(text.substr(0, n));
        } else if (n == text.size() && whole_may_be_key) {
            result = result || !is_month_name(text);
        }
    });
    return result;
}

// Says only that a known word begins the text, not that a date follows; an empty text is refused
// before the trie is asked.
bool possible_start(std::string_view text) {
    return !text.empty() && starts().starts_with_key(text);
}

const std::unordered_set<char32_t> & date_ends() {
    static const std::unordered_set<char32_t> ENDS = [] {
        // The two code points are the last characters of सौ and of the century ending, and "s"
        // ends a decade such as "1990s". These forms are in none of the lists added below, so they
        // are given by hand.
        std::unordered_set<char32_t> ends = {0x094C, 0x0902, 's'};
        Words words(std::begin(SUFFIXES), std::end(SUFFIXES));
        words.insert(words.end(), std::begin(FISCAL_WORDS), std::end(FISCAL_WORDS));
        for (const auto & row : rows_of("hi-eras.tsv")) {
            words.push_back(row.first);
        }
        words.insert(words.end(), month_names().begin(), month_names().end());
        words.insert(words.end(), std::begin(SPOKEN_DIGITS), std::end(SPOKEN_DIGITS));
        words.insert(words.end(), spoken_pairs().begin(), spoken_pairs().end());
        for (std::string_view w : words) {
            ends.insert(common::last_char(w));
        }
        return ends;
    }();
    return ENDS;
}

const trie::Trie & numeric_lexemes() {
    static const trie::Trie TRIE = [] {
        Words keys = {CENTURY, "सौ"};
        keys.insert(keys.end(), month_names().begin(), month_names().end());
        for (const auto & row : rows_of("hi-eras.tsv")) {
            keys.push_back(row.first);
        }
        for (std::string_view suffix : SUFFIXES) {
            keys.push_back(suffix);
            // The driver skips the blank before a suffix with the digits: the word alone
            // must keep the date alive too ("1990 में").
            keys.push_back(suffix.substr(1));
        }
        for (std::string_view word : FISCAL_WORDS) {
            // The leading blank goes, but the one inside "वित्त वर्ष" stays, so the key is still
            // two words.
            keys.push_back(word.substr(1));
        }
        for (std::string_view joiner : YEAR_JOINERS) {
            // Takes the blank off both ends: " और " becomes "और".
            keys.push_back(joiner.substr(1, joiner.size() - 2));
        }
        keys.insert(keys.end(), std::begin(SPOKEN_DIGITS), std::end(SPOKEN_DIGITS));
        keys.insert(keys.end(), spoken_pairs().begin(), spoken_pairs().end());
        return trie::Trie::from_keys(keys);
    }();
    return TRIE;
}

// Beyond digits and blanks these are the marks the readers look for: the apostrophe and "s" of
// decades, the comma after a month, the separators of numeric dates, and the en dash of ranges. A
// reader that accepts a new mark needs it here too.
bool is_date_char(char32_t c) {
    return is_digit(c) || c == ' ' || c == '\'' || c == ',' || c == '-' || c == '.' || c == '/' || c == 0x2013 ||
           c == 's';
}

namespace {

bool digit_or_date_mark(char32_t c) {
    return is_digit(c) || c == '-' || c == '.' || c == '/';
}

// Whether `text` holds digits and the marks "-", "." and "/" alone.
bool digits_and_marks(std::string_view text) {
    // An empty text counts as true. The en dash is not among the marks, so "5–10" does not take
    // the short way in classify.
    for (size_t i = 0; i < text.size();) {
        if (!digit_or_date_mark(text::next_char(text, i))) {
            return false;
        }
    }
    return true;
}

// Whether every era key holds a character other than digits and those marks, so that no
// text of digits and marks alone is one or ends in one.
bool era_keys_beyond_marks() {
    // Worked out once from the era table. A single key made of digits and marks alone turns off
    // the short way in classify, because era_forms or prefix_and_suffix_years could then match
    // such a text.
    static const bool BEYOND = [] {
        for (const auto & row : era_rows()) {
            if (digits_and_marks(row.first)) {
                return false;
            }
        }
        return true;
    }();
    return BEYOND;
}

}  // namespace

void classify(std::string_view span, size_t end, std::vector<lattice::Candidate> & out) {
    // Digits and marks alone read only as a range or a numeric date: the other readings
    // need a blank (the years in words, the prefixes and suffixes, the month words), a
    // comma or blank after a month number, "वीं", an "s" or an era key.
    if (digits_and_marks(span) && era_keys_beyond_marks()) {
        // "31/03/2026" comes this way: ranges finds no dash in it, and numeric_dates reads it. A
        // reader added below that can match digits and marks alone must be called here as well.
        ranges(span, end, out);
        numeric_dates(span, end, out);
        return;
    }
    years_in_words(span, end, out);
    era_forms(span, end, out);
    century_and_decade(span, end, out);
    ranges(span, end, out);
    prefix_and_suffix_years(span, end, out);
    joined_years(span, end, out);
    numeric_dates(span, end, out);
    month_dates(span, end, out);
    // A postposition after a numeric date stays with its year: 31/03/2026 तक.
    for (std::string_view suffix : SUFFIXES) {
        // For "31/03/2026 तक" the call above finds no year in "2026 तक", so the date is read again
        // without the suffix, which is then joined to the year. A day and month without a year are
        // not read this way, as numeric_dates wants `said` empty for them.
        if (common::ends_with(span, suffix) && digits_and_marks(without_end(span, suffix))) {
            numeric_dates(without_end(span, suffix), end, out, suffix);
        }
    }
}

}  // namespace talvex_textnorm::lang::hi::date
