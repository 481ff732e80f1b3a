/*
 * Turns a stretch of Bengali text into weighted date candidates, each carrying a tag of spoken
 * fields such as day, month, year and era. classify hands the same text to six matchers in turn;
 * each tests its own shapes and appends what fits to `out`, so one text can give several
 * candidates, or none. The matchers share lookup tables, built from embedded data on first use and
 * only read afterwards, and for_each_year, which settles which digit strings count as a year and
 * how they are said. might_match tests the shape of a text without building candidates.
 */
#include "date.h"

#include "../../embedded.h"
#include "../../text.h"
#include "../common.h"
#include "lazy.h"
#include "text_util.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::bn::date {

namespace {

constexpr int32_t ID = 4;
// The base weight that most shapes shift by a fixed amount: a decade gets W - 100000 = 1000000, a
// day and month without a year W + 10000 = 1110000. Dates with a day, a month and a year start
// from 600000 instead, and the weight of the year's reading is added on top.
constexpr int64_t W = 1100000;

// The ending after দশক is kept after the decade: ১৯৯০-এর দশকে is উনিশশো নব্বইয়ের দশকে.
constexpr std::string_view DECADE_SUFFIXES[] = {
    "s", "'s", "-এর দশক", " এর দশক", "এর দশক", "-এর দশকে", " এর দশকে", "এর দশকে", "-এর দশকের", " এর দশকের", "এর দশকের",
};
constexpr std::string_view DECADE_WORD = "দশক";

// Returns what follows দশক in the suffix, so "-এর দশকে" gives the sign ে, to be put back after the
// spoken decade. The suffixes "s" and "'s" hold no দশক and give an empty ending.
std::string_view decade_ending(std::string_view suffix) {
    const size_t at = suffix.rfind(DECADE_WORD);
    return at == std::string_view::npos ? std::string_view() : suffix.substr(at + DECADE_WORD.size());
}

// Words before which four digits are a year and kept after it: ১৯৭১ সালে is উনিশশো একাত্তর সালে.
constexpr std::string_view YEAR_WORDS[] = {"সাল", "সালে", "সালের"};
// The words of a fiscal year, after its two years: ২০২৩-২৪ অর্থবছরে is দুই হাজার তেইশ-চব্বিশ অর্থবছরে.
constexpr std::string_view FISCAL_WORDS[] = {"অর্থবছর", "অর্থবছরে", "অর্থবছরের", "শিক্ষাবর্ষ", "শিক্ষাবর্ষে", "শিক্ষাবর্ষের"};
// Case endings after a hyphen, kept on the year: ১৯৭১-এর is উনিশশো একাত্তর-এর.
constexpr std::string_view HYPHEN_ENDINGS[] = {"-এ", "-এর", "-র", "-তে"};

struct Decade {
    std::string_view digits;
    std::string_view text;
};

// Each decade is listed in ASCII and in Bengali digits because the lookup compares whole strings;
// a pair that mixes the two scripts finds nothing.
constexpr Decade DECADE_WORDS[] = {
    {"10", "দশের দশক"},      {"20", "বিশের দশক"},     {"30", "ত্রিশের দশক"},    {"40", "চল্লিশের দশক"},
    {"50", "পঞ্চাশের দশক"},  {"60", "ষাটের দশক"},     {"70", "সত্তরের দশক"},    {"80", "আশির দশক"},
    {"90", "নব্বইয়ের দশক"},  {"১০", "দশের দশক"},      {"২০", "বিশের দশক"},     {"৩০", "ত্রিশের দশক"},
    {"৪০", "চল্লিশের দশক"},  {"৫০", "পঞ্চাশের দশক"},  {"৬০", "ষাটের দশক"},     {"৭০", "সত্তরের দশক"},
    {"৮০", "আশির দশক"},     {"৯০", "নব্বইয়ের দশক"},
};

// The digits arrive decoded and are encoded to UTF-8 again to compare with the table. The returned
// view points at a string literal, so it outlives the argument.
std::optional<std::string_view> decade_word(std::u32string_view digits) {
    std::string key;
    common::append_chars(key, digits);
    for (const Decade & d : DECADE_WORDS) {
        if (d.digits == key) {
            return d.text;
        }
    }
    return std::nullopt;
}

// A year from 1100 to 1999 is read in hundreds: উনিশশো একাত্তর, আঠারোশো সাতান্ন, উনিশশো পাঁচ.
std::optional<std::string> hundreds_year(std::u32string_view d) {
    // Only 11xx to 19xx pass: a second digit of zero (1066) or a first digit other than 1 (2023)
    // returns nothing, and the caller falls back to the plain number reading. The size test comes
    // first because the others index into `d`.
    if (d.size() != 4 || numbers::digit_value(d[0]) != 1 || numbers::is_zero(d[1])) {
        return std::nullopt;
    }
    const auto head = numbers::small_word(d.data(), 2);
    if (!head) {
        return std::nullopt;
    }
    std::string words = std::string(head->first) + "শো";
    // 1900 ends here, as "উনিশশো" with nothing after it.
    if (numbers::is_zero(d[2]) && numbers::is_zero(d[3])) {
        return words;
    }
    // For 1905 the tail is the single digit at index 3, read as পাঁচ; for 1971 it is the two
    // digits from index 2. Without this split small_word would be asked for "05".
    const bool one_digit = numbers::is_zero(d[2]);
    const auto tail = numbers::small_word(d.data() + (one_digit ? 3 : 2), one_digit ? 1 : 2);
    if (!tail) {
        return std::nullopt;
    }
    return words + " " + std::string(tail->first);
}

char32_t first_of(std::string_view text) {
    return text.empty() ? 0 : common::first_char(text);
}

// The pointer leads into the map, so it holds as long as the map does; a missing key gives null,
// which callers test before use.
const std::string * lookup(const Map & map, std::string_view key) {
    const auto it = map.find(std::string(key));
    return it == map.end() ? nullptr : &it->second;
}

// The lambda takes `fields` by reference, and the array behind an initializer list, like the
// temporary strings its views point to, lasts only until the end of the calling statement. The tag
// must therefore be made before push returns and must not keep those views.
void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight, std::initializer_list<TagField> fields) {
    out.push_back({lazy::tag([&fields] { return class_tag("date", fields); }), end, weight, ID});
}

// The era that ends `tail` and the year before it (trailing blanks removed), or no era.
std::pair<std::string_view, std::string_view> split_era(std::string_view tail) {
    // The table's suffixes are tried in file order and the first match wins, so where one suffix
    // ends another, their order in the file decides. The plain year words come after them.
    for (const auto & [key, value] : tables().year_suffix) {
        if (common::ends_with(tail, key)) {
            return {trim_blanks_right(tail.substr(0, tail.size() - key.size())), value};
        }
    }
    for (const std::string_view word : YEAR_WORDS) {
        if (common::ends_with(tail, word)) {
            return {trim_blanks_right(tail.substr(0, tail.size() - word.size())), word};
        }
    }
    return {tail, {}};
}

// Day and month, or month alone, followed by a year with an optional era.
void push_with_year(std::vector<lattice::Candidate> & out, size_t end, std::string_view day, std::string_view month,
                    std::string_view tail, int64_t base) {
    // Commas go first and blanks second, so ", ২০২৫" leaves "২০২৫". In " , ২০২৫" the blank hides
    // the comma from the first loop; the comma then stays in front and for_each_year refuses the
    // text.
    while (!tail.empty() && tail.front() == ',') {
        tail.remove_prefix(1);
    }
    while (!tail.empty() && tail.front() == ' ') {
        tail.remove_prefix(1);
    }
    const std::pair<std::string_view, std::string_view> year_era = split_era(tail);
    const std::string_view era = year_era.second;
    // Strict mode asks for exactly four digits, so any other tail pushes nothing. This is what
    // turns away a month name followed by unrelated text, since month_name_lookup doesn't check
    // what comes after the name.
    for_each_year(year_era.first, false, [&](numbers::Reading r) {
        push(out, end, r.weight + base, {{"day", day}, {"month", month}, {"year", r.text}, {"era", era}});
    });
}

void decades(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    static constexpr std::string_view THOUSAND_WORDS[] = {"এক হাজার", "দুই হাজার"};
    // One text can end with several of these: "১৯৯০-এর দশক" also ends with "এর দশক". The shorter
    // suffix leaves "১৯৯০-", five characters that fit no decade, so only the cut that leaves bare
    // digits pushes a candidate.
    for (const std::string_view suffix : DECADE_SUFFIXES) {
        if (!common::ends_with(text, suffix)) {
            continue;
        }
        std::string_view body = text.substr(0, text.size() - suffix.size());
        // A leading apostrophe marks a shortened decade: '90s leaves "90", which decade_word
        // finds.
        if (common::starts_with(body, "'")) {
            body.remove_prefix(1);
        }
        const std::u32string d = text::decode_utf8(body);
        const std::string_view ending = decade_ending(suffix);
        if (const std::optional<std::string_view> word = decade_word(d)) {
            push(out, end, W - 100000, {{"era", std::string(*word) + std::string(ending)}});
            continue;
        }
        const int d1 = text.empty() ? -1 : numbers::digit_value(common::first_char(text));
        // The length test also guards the indexing of `d` below; the first digit picks the entry
        // of THOUSAND_WORDS, so it has to be 1 or 2.
        if ((d1 != 1 && d1 != 2) || d.size() != 4) {
            continue;
        }
        const std::string_view thousand = THOUSAND_WORDS[d1 - 1];
        const int d2 = numbers::digit_value(d[1]);
        const std::u32string_view last_two = std::u32string_view(d).substr(2);
        // 00 is no entry of DECADE_WORDS, so it is tested apart, in either script. 2000s gives
        // "দুই হাজারের দশক", while 2010s goes through `tail` and gives "দুই হাজার দশের দশক".
        const bool hundred_zeros = last_two == U"00" || last_two == U"\u09E6\u09E6";
        const std::optional<std::string_view> tail = decade_word(last_two);
        std::string era;
        if (d2 == 0 && hundred_zeros) {
            // The genitive of হাজার is হাজারের, as in every other decade word.
            era = std::string(thousand) + "ের দশক";
        } else if (d2 == 0 && tail) {
            era = std::string(thousand) + " " + std::string(*tail);
        } else if (d2 >= 1 && d2 <= 9 && (tail || hundred_zeros)) {
            // Hundreds as in the years (উনিশশো নব্বইয়ের দশক); a year ending in 00 takes the
            // genitive directly: উনিশশোর দশক.
            const auto head = d1 == 1 ? numbers::small_word(d.data(), 2) : std::nullopt;
            // Only years that start with 1 have a two-digit head such as উনিশ. For 2100s the head
            // is empty and the hundreds are built from the thousand word, the word of the second
            // digit and শো.
            const std::string hundreds =
                head ? std::string(head->first) + "শো"
                     : std::string(thousand) + " " + std::string(numbers::DIGIT_WORDS[d2]) + "শো";
            era = hundreds + (tail ? " " + std::string(*tail) : std::string("র দশক"));
        } else {
            // A year inside a decade, such as 1995s, has neither a decade word nor two zeros and
            // is no decade.
            continue;
        }
        push(out, end, W - 100000, {{"era", era + std::string(ending)}});
    }
}

void ranges(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    // Each joiner is tried at its first occurrence only. In "১৯১৪-১৯১৮-এ" the first hyphen parts
    // the years and the second stays on the right side, where the case ending is cut off.
    for (const std::string_view dash : {std::string_view("-"), std::string_view("–"), std::string_view(" থেকে ")}) {
        const size_t at = text.find(dash);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::string_view left = text::trim_lattice_space(text.substr(0, at));
        std::string_view right = text::trim_lattice_space(text.substr(at + dash.size()));
        // A year word after the range is kept after it, a case ending on its second year:
        // ২০১০-২০১৫ সালে, ১৯১৪-১৯১৮-এ.
        std::string word;
        for (const std::string_view w : YEAR_WORDS) {
            if (common::ends_with(right, w)) {
                right = trim_blanks_right(right.substr(0, right.size() - w.size()));
                // `word` carries its own leading blank, while a case ending below carries its
                // hyphen, so both can be appended straight to the second year.
                word = " " + std::string(w);
            }
        }
        // This is fixed before the case endings are tried, because they fill `word` too; the
        // fiscal tests below must tell a year word from an ending.
        const bool year_word = !word.empty();
        for (const std::string_view e : HYPHEN_ENDINGS) {
            // The test for an empty `word` allows one ending at most, and none after a year word.
            // The size test keeps at least one character to the left of the ending.
            if (word.empty() && right.size() > e.size() && common::ends_with(right, e)) {
                right.remove_suffix(e.size());
                word = std::string(e);
            }
        }
        // Years joined by থেকে are a range only before a year word: ১৯৯৬ থেকে ২০০১ সাল.
        if (word.empty() && dash == " থেকে ") {
            continue;
        }
        // A fiscal or school year is one span of two years, its second often by its last two
        // digits; before সাল only so (২০২৩-২৪ সালে).
        std::string_view fiscal = right;
        const auto word_end = std::find_if(std::begin(FISCAL_WORDS), std::end(FISCAL_WORDS),
                                           [&](std::string_view w) { return common::ends_with(fiscal, w); });
        if (word_end != std::end(FISCAL_WORDS)) {
            fiscal = trim_blanks_right(fiscal.substr(0, fiscal.size() - word_end->size()));
        }
        // With no fiscal word, `fiscal` is still the same as `right`, so this also recognises the
        // short second year of "২০২৩-২৪ সালে". 0x09E6 is the Bengali digit zero.
        const bool next = common::short_next_year(left, fiscal, 0x09E6);
        // A short span before a year word is left to the hyphen form below and is not said with
        // থেকে. After a fiscal word this block pushes nothing: `right` still holds that word, and
        // for_each_year refuses letters.
        if (!(year_word && next)) {
            for_each_year(left, false, [&](numbers::Reading l) {
                for_each_year(right, false, [&](numbers::Reading r) {
                    push(out, end, l.weight + r.weight + W - 5000, {{"era", l.text + " থেকে " + r.text + word}});
                });
            });
        }
        // What goes on is a short span before a year word, or years before a fiscal word without a
        // case ending. "২০১০-২০১৫ সালে" stops here, as it was already pushed with থেকে.
        if (dash == " থেকে " || (year_word ? !next : word_end == std::end(FISCAL_WORDS) || !word.empty())) {
            continue;
        }
        const std::string said = year_word ? word : " " + std::string(*word_end);
        for_each_year(left, false, [&](numbers::Reading l) {
            const auto join = [&](numbers::Reading r) {
                push(out, end, l.weight + r.weight + W - 5000, {{"era", l.text + "-" + r.text + said}});
            };
            // A short second year has two digits, which for_each_year would refuse, so it is read
            // as a plain number: ২৪ in "২০২৩-২৪ অর্থবছরে". A full one, as in "২০২৩-২০২৪ অর্থবছরে",
            // takes the year reading.
            if (next) {
                numbers::for_each_graph(fiscal, join);
            } else {
                for_each_year(fiscal, false, join);
            }
        });
    }
}

void year_with_era(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    for (const auto & [key, value] : tables().year_suffix) {
        if (!common::ends_with(text, key)) {
            continue;
        }
        const std::string_view year = trim_blanks_right(text.substr(0, text.size() - key.size()));
        // Before a suffix from the table a year may have one to four digits; the year words and
        // case endings below ask for exactly four. The value is copied into `era` because a C++17
        // lambda can't capture a structured binding.
        for_each_year(year, true, [&, era = std::string_view(value)](numbers::Reading r) {
            push(out, end, r.weight + W - 50000, {{"year", r.text}, {"era", era}});
        });
    }
    for (const std::string_view word : YEAR_WORDS) {
        if (common::ends_with(text, word)) {
            const std::string_view year = trim_blanks_right(text.substr(0, text.size() - word.size()));
            for_each_year(year, false, [&](numbers::Reading r) {
                push(out, end, r.weight + W - 50000, {{"year", r.text}, {"era", word}});
            });
        }
    }
    for (const std::string_view ending : HYPHEN_ENDINGS) {
        if (text.size() > ending.size() && common::ends_with(text, ending)) {
            for_each_year(text.substr(0, text.size() - ending.size()), false, [&](numbers::Reading r) {
                // Year and ending go into one field so that nothing comes between them: "উনিশশো
                // একাত্তর-এর".
                push(out, end, r.weight + W - 50000, {{"era", r.text + std::string(ending)}});
            });
        }
    }
}

void numeric_dates(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    // A case ending after a hyphen is kept on the year: ০৫.০৩.২০২৫-এর.
    std::string_view ending;
    // The ending has to go before the separators are counted: "০৫-০৩-২০২৫-এর" holds three hyphens,
    // and only two once "-এর" is cut off.
    for (const std::string_view e : HYPHEN_ENDINGS) {
        if (ending.empty() && text.size() > e.size() && common::ends_with(text, e)) {
            ending = e;
            text.remove_suffix(e.size());
        }
    }
    // Every numeric date holds two of one separator: counted in one pass.
    size_t slashes = 0;
    size_t dashes = 0;
    size_t dots = 0;
    // Counting bytes is enough, since no byte of a multi-byte UTF-8 character equals an ASCII
    // separator.
    for (const char c : text) {
        slashes += c == '/' ? 1 : 0;
        dashes += c == '-' ? 1 : 0;
        dots += c == '.' ? 1 : 0;
    }
    if (slashes != 2 && dashes != 2 && dots != 2) {
        return;
    }
    const Tables & t = tables();
    // The three parts around two `sep`, or none.
    auto three_parts = [text, slashes, dashes, dots](char sep) {
        std::array<std::string_view, 3> parts;
        if ((sep == '/' ? slashes : sep == '-' ? dashes : dots) != 2) {
            return std::optional<std::array<std::string_view, 3>>();
        }
        const size_t a = text.find(sep);
        const size_t b = text.find(sep, a + 1);
        parts = {text.substr(0, a), text.substr(a + 1, b - a - 1), text.substr(b + 1)};
        return std::optional<std::array<std::string_view, 3>>(parts);
    };
    // Day, month, year order. The year-first order below is tried on its own, and both can push if
    // the tables and the year test accept the parts.
    for (const char sep : {'/', '-', '.'}) {
        const std::optional<std::array<std::string_view, 3>> cut = three_parts(sep);
        if (!cut) {
            continue;
        }
        const std::array<std::string_view, 3> & parts = *cut;
        const std::string * day = lookup(t.days, parts[0]);
        const std::string * month = lookup(t.months, parts[1]);
        if (day != nullptr && month != nullptr) {
            const auto dated = [&](numbers::Reading r) {
                push(out, end, r.weight + 600000,
                     {{"day", *day}, {"month", *month}, {"year", r.text + std::string(ending)}});
            };
            // A receipt's slashed short year ("14/03/26") is said as its number.
            if (sep == '/' && text::decode_utf8(text).size() == 8 && text::decode_utf8(parts[2]).size() == 2 &&
                !numbers::is_zero(common::first_char(parts[2]))) {
                numbers::for_each_graph(parts[2], dated);
            } else {
                for_each_year(parts[2], false, dated);
            }
        }
    }
    // Year, month, day order, tried with hyphens and slashes but not with dots.
    for (const char sep : {'-', '/'}) {
        const std::optional<std::array<std::string_view, 3>> cut = three_parts(sep);
        if (!cut) {
            continue;
        }
        const std::array<std::string_view, 3> & parts = *cut;
        const std::string * month = lookup(t.months, parts[1]);
        const std::string * day = lookup(t.days, parts[2]);
        if (day != nullptr && month != nullptr) {
            for_each_year(parts[0], false, [&](numbers::Reading r) {
                push(out, end, r.weight + 600000, {{"year", r.text}, {"month", *month}, {"day", *day}});
            });
        }
    }
}

// The value of a day number, or 100.
int day_value(std::string_view digits) {
    int v = 0;
    for (size_t i = 0; i < digits.size();) {
        const char32_t c = text::next_char(digits, i);
        // A character that is no digit sets the value to 100, above any day of a month.
        v = numbers::is_digit(c) ? 10 * v + numbers::digit_value(c) : 100;
    }
    return v;
}

// Where the dash between two days stands ("5-10", "5–10") and where the second day begins.
std::pair<size_t, size_t> day_dash(std::string_view days) {
    constexpr std::string_view EN_DASH = "–";
    const size_t hyphen = days.find('-');
    if (hyphen != std::string_view::npos) {
        return {hyphen, hyphen + 1};
    }
    const size_t dash = days.find(EN_DASH);
    // The en dash takes three bytes in UTF-8, so in "5–10" it stands at 1 and the second day
    // begins at 4. With no dash at all both offsets are npos, and callers have to test the first
    // before using the second.
    return {dash, dash == std::string_view::npos ? dash : dash + EN_DASH.size()};
}

void day_month(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    const Tables & t = tables();
    // Days with a dash before a month ("5-10 মার্চ", "5–10 মার্চ") are a range of dates in it.
    const size_t blank = text.find(' ');
    // Only the part before the first blank is searched, so a dash further on, say within a year,
    // doesn't make a range of days.
    const auto [dash, dash_end] = day_dash(text.substr(0, blank));
    if (blank != std::string_view::npos && dash != std::string_view::npos) {
        const std::string_view from = text.substr(0, dash);
        const std::string_view to = text.substr(dash_end, blank - dash_end);
        const std::string * a = lookup(t.days, from);
        const std::string * b = lookup(t.days, to);
        const std::string_view rest = text.substr(blank + 1);
        // The days are compared as numbers, since as text "10" would sort before "5". "5-10 মার্চ"
        // passes; "10-5 মার্চ" and "5-5 মার্চ" don't.
        const auto month = a && b && day_value(from) < day_value(to) ? month_name_lookup(rest) : std::nullopt;
        if (month) {
            const std::string days = *a + " থেকে " + *b;
            // The second member of `month` is the number of bytes the month name took. If that is
            // all of `rest` there is no year; otherwise the remainder has to be one.
            if (month->second == rest.size()) {
                push(out, end, W + 10000, {{"day", days}, {"month", month->first}});
            } else {
                push_with_year(out, end, days, month->first, rest.substr(month->second), 600000);
            }
        }
    }
    // The index by first character keeps the scan short. An empty text gives 0 as its first
    // character, which is not expected to be a key, and the size test in the loop turns it away in
    // any case.
    const auto list = t.day_index.find(first_of(text));
    if (list == t.day_index.end()) {
        return;
    }
    for (const auto & [key, day] : list->second) {
        // The key must be followed directly by a blank, so the key "1" doesn't match "15 মার্চ".
        // The loop goes on after a match: a day key listed in both day files gives one candidate
        // for each word.
        if (!common::starts_with(text, key) || text.size() <= key.size() || text[key.size()] != ' ') {
            continue;
        }
        const std::string_view rest = text.substr(key.size() + 1);
        const auto month = month_name_lookup(rest);
        if (!month) {
            continue;
        }
        if (month->second == rest.size()) {
            push(out, end, W + 10000, {{"day", day}, {"month", month->first}});
        } else {
            push_with_year(out, end, day, month->first, rest.substr(month->second), 600000);
        }
    }
}

void month_year(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    const auto month = month_name_lookup(text);
    // A month name that takes up the whole text pushes nothing here; something has to follow it.
    if (month && month->second < text.size()) {
        push_with_year(out, end, {}, month->first, text.substr(month->second), W);
        // "ডিসেম্বর ১২.২০২৫": a day and a year parted by a point after the month.
        const std::string_view tail = text.substr(month->second);
        const size_t point = tail.find('.');
        // As the tail starts with a blank, the point is at index 1 or later and `point - 1` can't
        // wrap. In " ১২.২০২৫" the day key is what lies between the two, ১২.
        if (tail.size() > 1 && tail[0] == ' ' && point != std::string_view::npos) {
            const std::string * day = lookup(tables().days, tail.substr(1, point - 1));
            std::string_view after = tail.substr(point + 1);
            std::string_view ending;
            for (const std::string_view e : HYPHEN_ENDINGS) {
                if (after.size() > e.size() && common::ends_with(after, e)) {
                    ending = e;
                    after.remove_suffix(e.size());
                }
            }
            // The emptiness test must come before first_char. The length is taken after split_era,
            // so an era word may follow the four-digit year.
            if (day != nullptr && !after.empty() && numbers::is_digit(common::first_char(after)) &&
                text::decode_utf8(split_era(after).first).size() == 4) {
                // Without a case ending push_with_year also splits off an era. With one, the
                // ending has to be joined to the year's words, so the year is read here.
                if (ending.empty()) {
                    push_with_year(out, end, *day, month->first, after, 600000);
                } else {
                    for_each_year(after, false, [&](numbers::Reading r) {
                        const std::string year = r.text + std::string(ending);
                        push(out, end, r.weight + 600000, {{"day", *day}, {"month", month->first}, {"year", year}});
                    });
                }
            }
        }
    }
    // A month number and a year of this era or the last, a label's best-before date: 12/2027,
    // 03.2027. With a dot the month has two digits: 3.2027 is a decimal.
    const size_t cut = text.find_first_of("/.");
    // Exactly one separator is allowed; with two the text is a full date, which numeric_dates
    // handles.
    if (cut == std::string_view::npos || text.find_first_of("/.", cut + 1) != std::string_view::npos) {
        return;
    }
    const std::string_view number = text.substr(0, cut);
    const std::u32string year = text::decode_utf8(text.substr(cut + 1));
    const std::string * name = lookup(tables().months, number);
    // The year must begin with 19 or 20: 12/2027 passes and 12/2127 doesn't. The size test
    // protects the indexing.
    const bool recent = year.size() == 4 && ((numbers::digit_value(year[0]) == 1 && numbers::digit_value(year[1]) == 9) ||
                                             (numbers::digit_value(year[0]) == 2 && numbers::digit_value(year[1]) == 0));
    // After a slash a one-digit month will do, as in 3/2027, provided the month table lists it.
    if (name != nullptr && recent && (text[cut] == '/' || text::decode_utf8(number).size() == 2)) {
        for_each_year(text.substr(cut + 1), false, [&](numbers::Reading r) {
            push(out, end, r.weight + 600000, {{"month", *name}, {"year", r.text}});
        });
    }
}

Tables build() {
    Tables t;
    t.month_names = word_list(talvex_textnorm_data("bn-month-names.txt"));
    // The same text is parsed twice: rows gives a map for exact lookup, and row_list below keeps
    // file order and repeated keys for the index.
    const std::string_view abbr_text = talvex_textnorm_data("bn-month-abbr.tsv");
    t.month_abbr = rows(abbr_text);
    t.days = rows(talvex_textnorm_data("bn-days.tsv"));
    t.day_ordinal = rows(talvex_textnorm_data("bn-day-ordinals.tsv"));
    t.months = rows(talvex_textnorm_data("bn-month-numbers.tsv"));
    t.year_suffix = row_list(talvex_textnorm_data("bn-year-suffixes.tsv"));
    // Names stay in file order and month_name_lookup takes the first that fits, so a name that
    // begins another one must stand after it in the file. date_ends gathers the last characters of
    // the words a date can end with.
    for (const std::string & name : t.month_names) {
        t.month_name_index[common::first_char(name)].push_back(name);
        t.date_ends.insert(common::last_char(name));
    }
    for (const auto & [key, name] : row_list(abbr_text)) {
        t.month_abbr_index[common::first_char(key)].emplace_back(key, name);
        t.date_ends.insert(common::last_char(key));
    }
    for (auto & entry : t.month_abbr_index) {
        // Longer abbreviations go first, so one that merely begins another can't win over it. The
        // sort is stable: keys of equal length keep their file order.
        std::stable_sort(entry.second.begin(), entry.second.end(),
                         [](const auto & a, const auto & b) { return a.first.size() > b.first.size(); });
    }
    for (const char * name : {"bn-days.tsv", "bn-day-ordinals.tsv"}) {
        for (const auto & [key, word] : row_list(talvex_textnorm_data(name))) {
            t.day_index[common::first_char(key)].emplace_back(key, word);
        }
    }
    for (const auto & entry : t.year_suffix) {
        t.date_ends.insert(common::last_char(entry.first));
    }
    for (const std::string_view word : YEAR_WORDS) {
        t.date_ends.insert(common::last_char(word));
    }
    for (const std::string_view ending : HYPHEN_ENDINGS) {
        t.date_ends.insert(common::last_char(ending));
    }
    // These cover the decade suffixes in s and দশক and the point after an abbreviated month. দশকে
    // and দশকের need no entry of their own, as they end in the same characters as সালে and সালের.
    for (const char32_t c : {U's', U'ক', U'.'}) {
        t.date_ends.insert(c);
    }
    return t;
}

}  // namespace

Map rows(std::string_view text) {
    Map map;
    for (auto & [key, value] : row_list(text)) {
        // When a key is repeated the last row wins here, while row_list keeps them all.
        map[key] = std::move(value);
    }
    return map;
}

Pairs row_list(std::string_view text) {
    Pairs list;
    common::for_each_line(text, [&list](std::string_view line) {
        // Carriage returns from CRLF line ends are cut off, or they would end up in the spoken
        // value.
        while (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // The line is split at its first tab, so a value may hold further tabs. Lines without a
        // tab are skipped.
        const size_t tab = line.find('\t');
        if (tab != std::string_view::npos) {
            list.emplace_back(line.substr(0, tab), line.substr(tab + 1));
        }
    });
    return list;
}

const Tables & tables() {
    // C++ runs this initialiser once, on the first call, even with several threads. build must not
    // reach tables() itself, for instance through month_name_lookup, because re-entering the
    // initialiser is undefined behaviour.
    static const Tables t = build();
    return t;
}

// Returns the month's full name and the number of bytes it took at the start of `text`. Full names
// are tried before abbreviations, so an abbreviation that begins a full name can't cut it short.
std::optional<std::pair<std::string_view, size_t>> month_name_lookup(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const Tables & t = tables();
    const char32_t c = common::first_char(text);
    if (const auto names = t.month_name_index.find(c); names != t.month_name_index.end()) {
        for (const std::string & name : names->second) {
            if (common::starts_with(text, name)) {
                return std::make_pair(std::string_view(name), name.size());
            }
        }
    }
    if (const auto abbrs = t.month_abbr_index.find(c); abbrs != t.month_abbr_index.end()) {
        for (const auto & [key, name] : abbrs->second) {
            if (common::starts_with(text, key)) {
                // A point right after an abbreviation belongs to it and is counted, so the
                // caller's remainder starts behind it.
                const bool dot = text.size() > key.size() && text[key.size()] == '.';
                return std::make_pair(std::string_view(name), key.size() + (dot ? 1 : 0));
            }
        }
    }
    return std::nullopt;
}

// Strict mode takes exactly four digits, loose mode one to four; neither takes a leading zero.
// Anything else returns without calling `sink`, so callers can pass text they have not checked.
void for_each_year(std::string_view text, bool loose, const numbers::Sink & sink) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count) {
        // A fifth character ends the scan even if it is a digit.
        if (count == 4 || !numbers::is_digit(text::next_char(text, i))) {
            return;
        }
    }
    // An empty text fails the count test in both modes, so first_char is reached only with at
    // least one digit.
    if ((loose ? count == 0 : count != 4) || numbers::is_zero(common::first_char(text))) {
        return;
    }
    // Years from 1100 to 1999 take their words from hundreds_year but keep the weight of the plain
    // number reading. Other years, and builds with lazy::BUILD off, go straight to that reading.
    if (count == 4 && lazy::BUILD) {
        if (std::optional<std::string> hundreds = hundreds_year(text::decode_utf8(text))) {
            numbers::for_each_graph(text, [&](numbers::Reading r) { sink({std::move(*hundreds), r.weight}); });
            return;
        }
    }
    numbers::for_each_graph(text, sink);
}

// Candidates are appended in the order of these calls, and what `out` already holds is kept.
void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    decades(text, end, out);
    ranges(text, end, out);
    year_with_era(text, end, out);
    numeric_dates(text, end, out);
    day_month(text, end, out);
    month_year(text, end, out);
}

bool might_match(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    const Tables & t = tables();
    bool bengali_letter = false;
    for (size_t i = 0; i < text.size();) {
        const char32_t c = text::next_char(text, i);
        // Bengali digits lie in the same Unicode block as the letters and are left out, so
        // "১২/২০২৭" counts as having no letter.
        bengali_letter = bengali_letter || (c >= 0x980 && c <= 0x9FF && !numbers::is_digit(c));
    }
    if (numbers::is_digit(common::first_char(text)) && bengali_letter) {
        for (const auto & entry : t.year_suffix) {
            if (common::ends_with(text, entry.first)) {
                return true;
            }
        }
        for (const std::string_view word : YEAR_WORDS) {
            if (common::ends_with(text, word)) {
                return true;
            }
        }
        for (const std::string_view word : FISCAL_WORDS) {
            if (common::ends_with(text, word)) {
                return true;
            }
        }
        for (const std::string_view ending : HYPHEN_ENDINGS) {
            if (common::ends_with(text, ending)) {
                return true;
            }
        }
        for (const std::string_view suffix : DECADE_SUFFIXES) {
            // The suffixes "s" and "'s" are passed over in this branch, which deals with text that
            // holds Bengali letters.
            if (suffix.find(DECADE_WORD) != std::string_view::npos && common::ends_with(text, suffix)) {
                return true;
            }
        }
        // Every blank is tried as the border between day and month, because a key in the day
        // tables may itself contain a blank.
        for (size_t blank = text.find(' '); blank != std::string_view::npos; blank = text.find(' ', blank + 1)) {
            const std::string_view day = text.substr(0, blank);
            const auto [dash, dash_end] = day_dash(day);
            // The npos test must come first: substr with an offset of npos throws
            // std::out_of_range.
            const bool days = dash != std::string_view::npos && lookup(t.days, day.substr(0, dash)) != nullptr &&
                              lookup(t.days, day.substr(dash_end)) != nullptr;
            if ((days || lookup(t.days, day) != nullptr || lookup(t.day_ordinal, day) != nullptr) &&
                month_name_lookup(text.substr(blank + 1))) {
                return true;
            }
        }
        // Text that starts with a digit and holds Bengali letters is decided here, without the
        // looser test below; otherwise any such phrase with a blank in it would pass.
        return false;
    }
    if (text.find_first_of("/-. ") != std::string_view::npos || text.find("–") != std::string_view::npos ||
        text.back() == 's') {
        return true;
    }
    // Here the suffix may stand anywhere in the text, not only at its end.
    return std::any_of(t.year_suffix.begin(), t.year_suffix.end(),
                       [text](const auto & entry) { return text.find(entry.first) != std::string_view::npos; });
}

}  // namespace talvex_textnorm::lang::bn::date
