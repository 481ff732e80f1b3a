/*
 * Turns Czech clock times, hour counts and written dates into spoken words, giving nullopt for
 * text that does not fit. time() and dotted_time() share with_hour_mark, which tries a reader on
 * the whole text and then on the text before an hour mark; both readers end in core, which joins
 * the words of clock_number with blanks. Ranges are cut by numbers::split_range and worded by
 * time_range once both sides read as times. written_date takes a day from leading_day, then a
 * month, then a year. The state kept here is constant tables.
 */
#include "datetime.h"

#include "graph_utils.h"
#include "numbers.h"

#include "../common.h"

#include "../../text.h"

#include <algorithm>
#include <vector>

namespace talvex_textnorm::lang::cs::datetime {

namespace {

// An ending as written and the words spoken for it. The views point at string literals, so they
// stay valid for the whole run.
struct Suffix {
    std::string_view key;
    std::string_view words;
};

// Keys match byte for byte, so each spelling by case and full stops needs its own row. The array
// size must equal the number of rows: a spare row would have an empty key, which
// starts_time_suffix accepts at any position.
constexpr std::array<Suffix, 16> PARTS_OF_DAY = {{
    {"AM", "dopoledne"},   {"A.M.", "dopoledne"}, {"am", "dopoledne"},  {"a.m.", "dopoledne"},
    {"dop.", "dopoledne"}, {"dop", "dopoledne"},  {"PM", "odpoledne"},  {"P.M.", "odpoledne"},
    {"pm", "odpoledne"},   {"p.m.", "odpoledne"}, {"odp.", "odpoledne"}, {"odp", "odpoledne"},
    {"e.m.", "odpoledne"}, {"e.m", "odpoledne"},  {"fm", "dopoledne"},  {"f.m.", "dopoledne"},
}};

// unmarked_time searches for a key anywhere in the text, so "EST" is also found inside "CEST"; the
// text before it is then "10:00 C", which is no clock time, and that row fails.
constexpr std::array<Suffix, 10> ZONES = {{
    {"UTC", "U T C"},
    {"GMT", "G M T"},
    {"CET", "C E T"},
    {"CEST", "C E S T"},
    {"EST", "E S T"},
    {"EDT", "E D T"},
    {"PST", "P S T"},
    {"PDT", "P D T"},
    {"SEČ", "středoevropského času"},
    {"SELČ", "středoevropského letního času"},
}};

// "15:30 h", "9.00 hod.": the hour marks after a clock time.
constexpr std::array<std::string_view, 3> HOUR_MARKS = {"hod.", "hod", "h"};
// The genitive plural, which Czech uses from five up. whole_hours words a single digit from one to
// four by its own table, and whole_hour_range refuses an end below five.
constexpr std::string_view HOUR_WORD = "hodin";

// The text before a trailing hour mark (one blank dropped), or none.
std::optional<std::string_view> before_hour_mark(std::string_view text) {
    for (std::string_view mark : HOUR_MARKS) {
        // The strict comparison leaves at least one byte before the mark, so a bare "h" gives
        // none.
        if (text.size() > mark.size() && common::ends_with(text, mark)) {
            return less_trailing_blank(text.substr(0, text.size() - mark.size()));
        }
    }
    return std::nullopt;
}

// Ordinals in the genitive, as a date is spoken; day d stands at index d - 1.
constexpr std::array<std::string_view, 31> DAYS = {
    "prvního",           "druhého",           "třetího",           "čtvrtého",          "pátého",
    "šestého",           "sedmého",           "osmého",            "devátého",          "desátého",
    "jedenáctého",       "dvanáctého",        "třináctého",        "čtrnáctého",        "patnáctého",
    "šestnáctého",       "sedmnáctého",       "osmnáctého",        "devatenáctého",     "dvacátého",
    "dvacátého prvního", "dvacátého druhého", "dvacátého třetího", "dvacátého čtvrtého", "dvacátého pátého",
    "dvacátého šestého", "dvacátého sedmého", "dvacátého osmého",  "dvacátého devátého", "třicátého",
    "třicátého prvního"};

// The genitive that follows a day, «pátého ledna». The order must match MONTH_FORMS, since month()
// finds an index there and returns the word at the same index here.
constexpr std::array<std::string_view, 12> MONTHS = {"ledna",    "února", "března", "dubna",     "května",
                                                     "června",   "července", "srpna", "září",    "října",
                                                     "listopadu", "prosince"};

// The spellings accepted for one month. Empty strings only pad the arrays to equal length and must
// never match a text.
struct MonthForms {
    std::array<std::string_view, 3> full;
    std::array<std::string_view, 2> abbreviations;
};

// The first full form is the nominative, which month_nominative returns; the order of the other
// forms does not matter.
constexpr std::array<MonthForms, 12> MONTH_FORMS = {{
    {{"leden", "ledna", "januari"}, {"led", "jan"}},
    {{"únor", "února", ""}, {"úno", ""}},
    {{"březen", "března", ""}, {"bře", ""}},
    {{"duben", "dubna", ""}, {"dub", ""}},
    {{"květen", "května", ""}, {"kvě", ""}},
    {{"červen", "června", ""}, {"čvn", ""}},
    {{"červenec", "července", ""}, {"čvc", ""}},
    {{"srpen", "srpna", ""}, {"srp", ""}},
    {{"září", "", ""}, {"zář", ""}},
    {{"říjen", "října", ""}, {"říj", ""}},
    {{"listopad", "listopadu", ""}, {"lis", ""}},
    {{"prosinec", "prosince", ""}, {"pro", ""}},
}};

// What the written month forms are made of: a text longer than the longest form, with a byte
// no form holds or with a first byte no form begins with names no month.
struct MonthFormFacts {
    // Counted in bytes, not characters: "červenec" has 8 letters but 9 bytes, because "č" takes
    // two.
    size_t                longest = 0;
    std::array<bool, 256> bytes{};
    std::array<bool, 256> first{};
};

constexpr void add_month_form(MonthFormFacts & facts, std::string_view form) {
    // Padding forms are empty and so change nothing: their size never exceeds the longest, the
    // loop has no byte to mark, and the test below keeps form[0] from being read.
    facts.longest = form.size() > facts.longest ? form.size() : facts.longest;
    for (char c : form) {
        // char may be signed, and the bytes of accented letters would then be negative indexes
        // without the cast.
        facts.bytes[static_cast<unsigned char>(c)] = true;
    }
    if (!form.empty()) {
        facts.first[static_cast<unsigned char>(form[0])] = true;
    }
}

constexpr MonthFormFacts month_form_facts() {
    MonthFormFacts facts;
    for (const MonthForms & forms : MONTH_FORMS) {
        for (std::string_view f : forms.full) {
            add_month_form(facts, f);
        }
        for (std::string_view f : forms.abbreviations) {
            add_month_form(facts, f);
        }
    }
    return facts;
}

// Worked out at compile time from MONTH_FORMS, so a form added to that table is let through by the
// quick checks in month() and written_date without further edits.
constexpr MonthFormFacts MONTH_FORM_FACTS = month_form_facts();

// Only the spellings without seconds count; "00:00:00" is read out number by number.
bool is_midnight(std::string_view text) {
    return text == "0:00" || text == "00:00";
}

// The end of the day, whose hour 24 no other time has: «24:00» dvacet čtyři nula nula.
bool end_of_day(std::string_view text) {
    return text == "24:00" || text == "24:00:00";
}

std::array<bool, 256> era_end() {
    std::array<bool, 256> flags{};
    // The last bytes of the keys in ERAS. A key added there with another last byte needs that byte
    // here too.
    for (unsigned char c : std::string_view(".CDElr")) {
        flags[c] = true;
    }
    return flags;
}

}  // namespace

// Some keys are endings of others: "př. n. l." ends in "n. l." and "BCE" in "CE". The longer ones
// stand first, so a search that takes the first matching ending finds the whole era.
const std::array<Era, 18> ERAS = {{
    {"př. n. l.", "před naším letopočtem"},
    {"př. n. l", "před naším letopočtem"},
    {"př. Kr.", "před Kristem"},
    {"př. Kr", "před Kristem"},
    {"BC", "před naším letopočtem"},
    {"B.C.", "před naším letopočtem"},
    {"BCE", "před naším letopočtem"},
    {"B.C.E.", "před naším letopočtem"},
    {"f.Kr.", "před Kristem"},
    {"f Kr", "před Kristem"},
    {"n. l.", "našeho letopočtu"},
    {"n. l", "našeho letopočtu"},
    {"po Kr.", "po Kristu"},
    {"po Kr", "po Kristu"},
    {"AD", "našeho letopočtu"},
    {"A.D.", "našeho letopočtu"},
    {"CE", "našeho letopočtu"},
    {"C.E.", "našeho letopočtu"},
}};

const std::array<bool, 256> ERA_END = era_end();

// Accepts a single time that core says in numbers. "0:00" is refused because core gives one word
// for it, and the end of the day is accepted first because its hour 24 would fail the limit of 23
// below.
bool simple_time(std::string_view text) {
    if (end_of_day(text)) {
        return true;
    }
    if (is_midnight(text) || text.find(':') == std::string_view::npos) {
        return false;
    }
    const std::vector<std::string_view> parts = common::split(text, ':');
    if (parts.size() != 2 && parts.size() != 3) {
        return false;
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::optional<uint64_t> v = small_value(parts[i]);
        if (!v || *v > (i == 0 ? 23U : 59U)) {
            return false;
        }
    }
    return true;
}

// Words for one part of a time, or none above 23 for an hour and 59 for a minute or second. A
// leading zero is spoken only outside the hour: "08:05" gives «osm» and «nula pět».
std::optional<std::string> clock_number(std::string_view text, bool is_hour) {
    const std::optional<uint64_t> v = small_value(text);
    if (!v || *v > (is_hour ? 23U : 59U)) {
        return std::nullopt;
    }
    // Two always takes the form «dvě» here. Among minutes "02" becomes «nula dvě» and "2" just
    // «dvě»; as an hour both are «dvě».
    if (*v == 2) {
        return std::string(!is_hour && text.size() == 2 ? "nula dvě" : "dvě");
    }
    if (!is_hour && text.size() == 2 && text[0] == '0') {
        return "nula " + graph_utils::under_thousand(*v, false);
    }
    return graph_utils::under_thousand(*v, false);
}

// Joins the words of two or three parts; one bad part makes the whole text fail, so no half-read
// time is returned.
std::optional<std::string> core(std::string_view text) {
    const std::vector<std::string_view> parts = common::split(text, ':');
    if (parts.size() != 2 && parts.size() != 3) {
        return std::nullopt;
    }
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        // Only the exact end of the day may have hour 24. "24:30" goes to clock_number, which
        // refuses 24.
        const std::optional<std::string> words =
            i == 0 && end_of_day(text) ? graph_utils::under_thousand(24, false) : clock_number(parts[i], i == 0);
        if (!words) {
            return std::nullopt;
        }
        if (i > 0) {
            out += ' ';
        }
        out += *words;
    }
    // The number words built above are dropped for midnight. A range that starts at "0:00" gets
    // its «nula» back from range_start.
    if (is_midnight(text)) {
        return std::string("půlnoc");
    }
    return out;
}

// The hour is not converted: "3:30 PM" fails as a bare time, loses "PM" and one blank, and becomes
// «tři třicet odpoledne».
std::optional<std::string> with_ampm(std::string_view text) {
    if (std::optional<std::string> words = core(text)) {
        return words;
    }
    for (const Suffix & s : PARTS_OF_DAY) {
        if (common::ends_with(text, s.key)) {
            if (std::optional<std::string> words = core(less_trailing_blank(text.substr(0, text.size() - s.key.size())))) {
                return *words + " " + std::string(s.words);
            }
        }
    }
    return std::nullopt;
}

namespace {

// The words of the left time of a range, a whole hour by its hour alone; `zeros` as
// whole_hour_range takes them.
std::string range_start(std::string_view left, std::string_view zeros, const std::string & first) {
    // The hour is read anew from the text because `first` already holds the minutes or «půlnoc»:
    // "9:00" gives «devět» and "0:00" gives «nula». If clock_number refuses the hour, as it does
    // 24, `first` is kept.
    const std::optional<std::string> hour =
        common::ends_with(left, zeros) ? clock_number(left.substr(0, left.size() - zeros.size()), true) : std::nullopt;
    return hour.value_or(first);
}

// «9:00–18:00» devět až osmnáct hodin, «8:30–18:00» osm třicet až osmnáct hodin, «0:00–6:00» nula
// až šest hodin: a range that ends at a whole hour of five or more; `zeros` are the minutes with
// their mark, ":00" or ".00", and `first` the words of the left time.
std::optional<std::string> whole_hour_range(std::string_view left, std::string_view right, std::string_view zeros,
                                            const std::string & first) {
    if (!common::ends_with(right, zeros)) {
        return std::nullopt;
    }
    const std::optional<uint64_t> last = small_value(right.substr(0, right.size() - zeros.size()));
    // Below five «hodin» would be the wrong form, so the caller words those ends itself. 24 is
    // allowed, so "18:00–24:00" ends in «dvacet čtyři hodin».
    if (!last || *last < 5 || *last > 24) {
        return std::nullopt;
    }
    return range_start(left, zeros, first) + " až " + graph_utils::under_thousand(*last, false) + " " +
           std::string(HOUR_WORD);
}

// A range of two times with the words `first` and `last`: whole_hour_range's, or else a whole hour
// on the left by its hour alone before minutes, «8:00–16:30» osm až šestnáct třicet, but «6:00–2:00»
// šest nula nula až dvě nula nula.
std::string time_range(std::string_view left, std::string_view right, std::string_view zeros, const std::string & first,
                       const std::string & last) {
    // If the right side has zero minutes but whole_hour_range refused it, the left keeps its zeros
    // too, so both sides sound alike: "20:00–0:00" gives «dvacet nula nula až půlnoc».
    return whole_hour_range(left, right, zeros, first)
        .value_or((common::ends_with(right, zeros) ? first : range_start(left, zeros, first)) + " až " + last);
}

// A clock time, perhaps with AM or PM, or a range of two.
std::optional<std::string> clock_or_range(std::string_view text) {
    if (std::optional<std::string> words = with_ampm(text)) {
        return words;
    }
    // A cut counts only if both sides are times; otherwise the next one is tried.
    for (const auto & [left, right] : numbers::split_range(text)) {
        std::optional<std::string> l = core(left);
        std::optional<std::string> r = core(right);
        if (l && r) {
            return time_range(left, right, ":00", *l, *r);
        }
    }
    return std::nullopt;
}

std::optional<std::string> unmarked_time(std::string_view text) {
    if (std::optional<std::string> words = clock_or_range(text)) {
        return words;
    }
    // «10:00–12:00 SEČ» deset až dvanáct hodin středoevropského času.
    for (const Suffix & zone : ZONES) {
        // Each occurrence of the key is tried, since the first one may not have a time before it.
        for (size_t at = text.find(zone.key); at != std::string_view::npos; at = text.find(zone.key, at + 1)) {
            const std::optional<std::string> words = clock_or_range(less_trailing_blank(text.substr(0, at)));
            if (!words) {
                continue;
            }
            std::string_view after = text.substr(at + zone.key.size());
            if (after.empty()) {
                return *words + " " + std::string(zone.words);
            }
            if (after[0] == ' ') {
                after.remove_prefix(1);
                // A blank with nothing behind it is no offset, and after[0] below needs at least
                // one byte.
                if (after.empty()) {
                    continue;
                }
            }
            std::string_view sign_word;
            if (after[0] == '+') {
                sign_word = "plus";
                after.remove_prefix(1);
            } else if (common::strip_minus(after)) {
                sign_word = "mínus";
            } else {
                continue;
            }
            // The offset has one to three bytes and no leading zero: "10:00 UTC+2" is read with
            // «plus» and the number, while "+02" and "+0" are refused.
            if (after.empty() || after.size() > 3 || after[0] == '0') {
                continue;
            }
            if (std::optional<std::string> n = numbers::cardinal(after)) {
                return *words + " " + std::string(zone.words) + " " + std::string(sign_word) + " " + *n;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> one_dotted_time(std::string_view text) {
    const size_t dot = text.find('.');
    // Exactly two bytes must follow the first full stop: in "8.30" the size 4 less the position 1
    // is 3. "8.5" and a date such as "1.2.2020" fail here.
    if (dot == std::string_view::npos || text.size() - dot != 3) {
        return std::nullopt;
    }
    const std::optional<uint64_t> hour = small_value(text.substr(0, dot));
    const std::optional<uint64_t> minute = small_value(text.substr(dot + 1));
    if (!hour || !minute || *hour > 23 || *minute > 59) {
        return std::nullopt;
    }
    // The view cannot be written to, so a copy gets the colon and core does the wording; core
    // returns its own string, so nothing points into the copy afterwards.
    std::string colon(text);
    colon[dot] = ':';
    return core(colon);
}

// «8.30» osm třicet, «8.30–16.30» osm třicet až šestnáct třicet.
std::optional<std::string> unmarked_dotted_time(std::string_view text) {
    for (const auto & [left, right] : numbers::split_range(text)) {
        std::optional<std::string> l = one_dotted_time(left);
        // The right side is read only when the left is a time, so a set `r` means that `l` is set
        // as well.
        std::optional<std::string> r = l ? one_dotted_time(right) : std::nullopt;
        if (r) {
            return time_range(left, right, ".00", *l, *r);
        }
    }
    return one_dotted_time(text);
}

// `read` of the text, or of the text before an hour mark with the hour word after it.
std::optional<std::string> with_hour_mark(std::string_view text,
                                          std::optional<std::string> (*read)(std::string_view)) {
    // The text is tried as it stands first, so a time without a mark never gets the hour word
    // added by this function.
    if (std::optional<std::string> words = read(text)) {
        return words;
    }
    if (const std::optional<std::string_view> before = before_hour_mark(text)) {
        // «9:00 h» devět hodin, without its zero minutes.
        if (before->size() > 3 && (common::ends_with(*before, ":00") || common::ends_with(*before, ".00"))) {
            // The minutes are swapped for "h" so that whole_hours picks the noun form: "2:00 h"
            // becomes "2h" and then «dvě hodiny». The temporary string lives until the call
            // returns, and the result owns its text.
            if (std::optional<std::string> words =
                    whole_hours(std::string(before->substr(0, before->size() - 3)) + "h")) {
                return words;
            }
        }
        if (std::optional<std::string> words = read(*before)) {
            // A range can already end in the hour word: "9:00–18:00 h" reads as «devět až osmnáct
            // hodin», and a second «hodin» must not follow. "15:30 h" has none yet and becomes
            // «patnáct třicet hodin».
            return common::ends_with(*words, HOUR_WORD) ? *words : *words + " " + std::string(HOUR_WORD);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> time(std::string_view text) {
    return with_hour_mark(text, unmarked_time);
}

std::optional<std::string> dotted_time(std::string_view text) {
    return with_hour_mark(text, unmarked_dotted_time);
}

// Reads an hour count that carries a mark, "9 h" or "8–16 h"; a number without a mark gives none.
std::optional<std::string> whole_hours(std::string_view text) {
    const std::optional<std::string_view> before = before_hour_mark(text);
    if (!before) {
        return std::nullopt;
    }
    const auto hour = [](std::string_view digits) -> std::optional<std::string> {
        // At most two bytes and a value up to 24, so longer numbers are not taken for hours.
        const std::optional<uint64_t> v = digits.size() <= 2 ? small_value(digits) : std::nullopt;
        return v && *v <= 24 ? numbers::cardinal(digits) : std::nullopt;
    };
    // Indexed by the hour itself; the empty entry at 0 is never used because the test below starts
    // at 1.
    static constexpr std::array<std::string_view, 5> FEW = {"", "jedna hodina", "dvě hodiny", "tři hodiny",
                                                            "čtyři hodiny"};
    const std::optional<uint64_t> v = before->size() == 1 ? small_value(*before) : std::nullopt;
    if (v && *v >= 1 && *v <= 4) {
        return std::string(FEW[*v]);
    }
    if (std::optional<std::string> h = hour(*before)) {
        return *h + " " + std::string(HOUR_WORD);
    }
    // Reached only when the text before the mark is no single hour: "8–16 h" gives «osm až
    // šestnáct hodin».
    for (const auto & [left, right] : numbers::split_range(*before)) {
        std::optional<std::string> l = hour(left);
        std::optional<std::string> r = l ? hour(right) : std::nullopt;
        if (r) {
            return *l + " až " + *r + " " + std::string(HOUR_WORD);
        }
    }
    return std::nullopt;
}

// Tells whether a part of day, a zone or an hour mark begins at `pos`. A position at or past the
// end gives false.
bool starts_time_suffix(std::u32string_view chars, size_t pos) {
    auto begins = [&](std::string_view key) {
        size_t i = 0;
        size_t at = pos;
        while (i < key.size()) {
            // The key is UTF-8 and `chars` holds whole characters, so two positions run side by
            // side: next_char moves `i` over one or more bytes while `at` moves by one. "SEČ" is
            // four bytes but three characters.
            if (at >= chars.size() || chars[at] != text::next_char(key, i)) {
                return false;
            }
            ++at;
        }
        return true;
    };
    for (const Suffix & s : PARTS_OF_DAY) {
        if (begins(s.key)) {
            return true;
        }
    }
    for (const Suffix & s : ZONES) {
        if (begins(s.key)) {
            return true;
        }
    }
    // An hour mark only as a word of its own ("15:30 h", not "15:30 hrál").
    return std::any_of(HOUR_MARKS.begin(), HOUR_MARKS.end(), [&](std::string_view mark) {
        // Size in bytes serves as a count of characters because the marks are plain ASCII.
        // chars[after] is read only after begins() has matched, so `after` is at most the length
        // of the text.
        const size_t after = pos + mark.size();
        return begins(mark) && (after == chars.size() || !common::is_alphabetic(chars[after]));
    });
}

// The caller must pass 1 to 31; nothing is checked here, and 0 would wrap round to a huge index.
std::string_view day_word(uint64_t day) {
    return DAYS[day - 1];
}

// The caller must pass 1 to 12, unchecked, as for month_nominative.
std::string_view month_word(uint64_t m) {
    return MONTHS[m - 1];
}

std::string_view month_nominative(uint64_t m) {
    return MONTH_FORMS[m - 1].full[0];
}

// Gives the genitive for a month written as a number, a full name or an abbreviation: "3",
// "březen" and "bře." all become «března».
std::optional<std::string_view> month(std::string_view text) {
    if (!text.empty() && common::is_ascii_digit(static_cast<unsigned char>(text[0])) && text.size() <= 2) {
        const std::optional<uint64_t> v = small_value(text);
        if (v && *v >= 1 && *v <= 12) {
            return MONTHS[*v - 1];
        }
        return std::nullopt;
    }
    if (text.empty()) {
        return std::nullopt;
    }
    const bool dotted = text.back() == '.';
    // The full stop is taken off before the byte checks, because no month form holds one and they
    // would refuse it.
    const std::string_view body = dotted ? text.substr(0, text.size() - 1) : text;
    const auto form_byte = [](char c) { return MONTH_FORM_FACTS.bytes[static_cast<unsigned char>(c)]; };
    if (body.size() > MONTH_FORM_FACTS.longest ||
        (!body.empty() && !MONTH_FORM_FACTS.first[static_cast<unsigned char>(body[0])]) ||
        !std::all_of(body.begin(), body.end(), form_byte)) {
        return std::nullopt;
    }
    for (size_t m = 0; m < MONTH_FORMS.size(); ++m) {
        const MonthForms & forms = MONTH_FORMS[m];
        // A text of just "." leaves an empty body, which equals the padding in the table; without
        // the emptiness test it would be read as «února».
        const bool abbreviation = common::contains(forms.abbreviations, body) && !body.empty();
        // A full stop belongs to abbreviations only: "led." is a month, "ledna." is not.
        const bool full = !dotted && common::contains(forms.full, body) && !body.empty();
        if (abbreviation || full) {
            return MONTHS[m];
        }
    }
    return std::nullopt;
}

// Takes the number before the first full stop as the day: "15. března" gives 15 and leaves "
// března". `rest` is set only on success and points into `text`.
std::optional<uint64_t> leading_day(std::string_view text, std::string_view & rest) {
    const size_t dot = text.find('.');
    if (dot == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<uint64_t> day = small_value(text.substr(0, dot));
    if (!day || *day < 1 || *day > 31) {
        return std::nullopt;
    }
    rest = text.substr(dot + 1);
    return day;
}

std::optional<std::string> written_date(std::string_view text, bool year_required) {
    std::string_view after;
    const std::optional<uint64_t> day = leading_day(text, after);
    if (!day) {
        return std::nullopt;
    }
    const std::string_view rest = less_leading_blank(after);
    // A digit here means a month in figures, as in "5. 3. 2020", which is not a written date.
    if (rest.empty() || common::is_ascii_digit(static_cast<unsigned char>(rest[0]))) {
        return std::nullopt;
    }
    const std::string day_words(DAYS[*day - 1]);
    // The whole remainder is tried as a month first, so "5. ledna" needs no year; with
    // year_required set, only the loop below can succeed.
    if (!year_required) {
        if (std::optional<std::string_view> m = month(rest)) {
            return day_words + " " + std::string(*m);
        }
    }
    // A month and its full stop take at most the longest form and one byte, and a head holds
    // no byte foreign to the month forms before that full stop: no longer head is a month.
    size_t month_bytes = 0;
    while (month_bytes < rest.size() && MONTH_FORM_FACTS.bytes[static_cast<unsigned char>(rest[month_bytes])]) {
        ++month_bytes;
    }
    // Heads are tried from the longest down, and b stays below rest.size() to leave something for
    // the year. For "ledna 2020" month_bytes is 5, so b starts at 6, where the blank makes month()
    // fail, and b = 5 gives «ledna» with " 2020" left over.
    for (size_t b = std::min({rest.size() - 1, MONTH_FORM_FACTS.longest + 1, month_bytes + 1}); b > 0; --b) {
        // A byte of the form 10xxxxxx continues a UTF-8 character, so a cut before it would split
        // a letter.
        if ((static_cast<unsigned char>(rest[b]) & 0xC0) == 0x80) {
            continue;
        }
        const std::optional<std::string_view> m = month(rest.substr(0, b));
        if (!m) {
            continue;
        }
        std::string_view year = rest.substr(b);
        if (!year.empty() && year[0] == ',') {
            year.remove_prefix(1);
        }
        year = less_leading_blank(year);
        // If the remainder is no number, a shorter head may still fit, so the loop goes on instead
        // of giving up.
        if (std::optional<std::string> y = numbers::cardinal(year)) {
            return day_words + " " + std::string(*m) + " " + *y;
        }
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::cs::datetime
