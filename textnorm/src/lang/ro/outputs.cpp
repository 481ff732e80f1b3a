/*
 * Collects the readings that a span of Romanian text may have, each as a record of category,
 * weight and tag text. The span is scanned once for its traits and then takes one of two paths:
 * without an ASCII digit it is tried as an abbreviation, a Roman numeral in context, stars or a
 * weekday range, with one as a date, time, phone number, amount or plain number. The readers don't
 * exclude one another; what they match goes through a shared Sink, so one span can yield several
 * records. With build off the records come out with empty text.
 */
#include "outputs.h"

#include "../../text.h"
#include "../common.h"
#include "cardinal.h"
#include "date.h"
#include "decimal.h"
#include "electronic.h"
#include "fraction.h"
#include "graph_utils.h"
#include "measure.h"
#include "money.h"
#include "ordinal.h"
#include "roman.h"
#include "telephone.h"
#include "time.h"

#include <algorithm>
#include <array>
#include <optional>

namespace talvex_textnorm::lang::ro {

namespace {

using graph_utils::number;

// Indexed by the category constants, so the order here has to follow theirs. An adjustment passed
// to the Sink is added on top.
constexpr std::array<uint64_t, 14> WEIGHTS = {1010000, 1020000, 1030000, 1040000, 1050000, 1050000, 1060000,
                                              1065000, 1070000, 1080000, 1090000, 1100000, 1120000, VERBATIM_WEIGHT};

// Counted in bytes of UTF-8, not in characters: a table entry longer than this is never matched by
// abbreviation_records.
constexpr size_t MAX_ABBREVIATION = 8;
// The length in bytes of the longest forms in DECADES, such as "anii 1990"; a longer entry needs a
// higher limit.
constexpr size_t MAX_DECADE = 9;
// Four digits reach 1000, the largest ordinal that ordinal_words gives, and keep std::stoull far
// from overflow.
constexpr size_t MAX_ORDINAL_DIGITS = 4;

struct Pair {
    std::string_view written;
    std::string_view spoken;
};

// Each written form ends in its blank, so what is left after the prefix is the numeral alone:
// "Cap. IV" leaves "IV".
constexpr std::array<Pair, 20> CONTEXT_PREFIXES = {{
    {"Capitolul ", "Capitolul "}, {"capitolul ", "capitolul "}, {"Cap. ", "capitolul "}, {"cap. ", "capitolul "},
    {"Volumul ", "Volumul "},     {"volumul ", "volumul "},     {"Vol. ", "volumul "},   {"vol. ", "volumul "},
    {"Partea ", "Partea "},       {"partea ", "partea "},       {"Actul ", "Actul "},    {"actul ", "actul "},
    {"secolul ", "secolul "},     {"Secolul ", "Secolul "},     {"sec. ", "secolul "},   {"Sec. ", "secolul "},
    {"Episodul ", "Episodul "},   {"episodul ", "episodul "},   {"secolului ", "secolului "},
    {"Secolului ", "Secolului "},
}};

// Read at the month number less one, so the calendar order matters.
constexpr std::array<std::string_view, 12> MONTHS = {"ianuarie", "februarie", "martie",     "aprilie",
                                                     "mai",      "iunie",     "iulie",      "august",
                                                     "septembrie", "octombrie", "noiembrie", "decembrie"};
// The written forms are in lower case because month_word lowers the first letter before it
// compares.
constexpr std::array<Pair, 11> MONTH_ABBREVIATIONS = {{
    {"ian.", "ianuarie"}, {"feb.", "februarie"}, {"mar.", "martie"},     {"apr.", "aprilie"},
    {"iun.", "iunie"},    {"iul.", "iulie"},     {"aug.", "august"},     {"sept.", "septembrie"},
    {"oct.", "octombrie"}, {"nov.", "noiembrie"}, {"dec.", "decembrie"},
}};

// Some forms end in others, "BCE" in "CE" and "î.e.n." in "e.n."; in dates the text before the era
// must read as a number, and that is what tells them apart.
constexpr std::array<Pair, 16> ERAS = {{
    {"î.Hr.", "înainte de Hristos"}, {"î.e.n.", "înainte de Hristos"}, {"î.Hr", "înainte de Hristos"},
    {"î.e.n", "înainte de Hristos"}, {"BC", "înainte de Hristos"},     {"B.C.", "înainte de Hristos"},
    {"BCE", "înainte de Hristos"},   {"B.C.E.", "înainte de Hristos"}, {"d.Hr.", "după Hristos"},
    {"e.n.", "după Hristos"},        {"d.Hr", "după Hristos"},         {"e.n", "după Hristos"},
    {"AD", "după Hristos"},          {"A.D.", "după Hristos"},         {"CE", "după Hristos"},
    {"C.E.", "după Hristos"},
}};

// The spoken part leaves out "anii", which dates puts in front.
constexpr std::array<Pair, 10> DECADES = {{
    {"1990s", "nouăzeci"},
    {"anii 90", "nouăzeci"},
    {"anii '90", "nouăzeci"},
    {"anii 80", "optzeci"},
    {"anii '80", "optzeci"},
    {"anii 70", "șaptezeci"},
    {"anii '70", "șaptezeci"},
    {"anii 1990", "o mie nouă sute nouăzeci"},
    {"anii 2000", "două mii"},
    {"anii 2020", "două mii douăzeci"},
}};
// Years that may take a final "s" and are then read in full. 1990 is not among them because
// DECADES has "1990s" with its own reading, and an entry here would add a second record.
constexpr std::array<std::string_view, 11> DECADE_YEARS = {"1920", "1930", "1940", "1950", "1960", "1970",
                                                           "1980", "2000", "2010", "2020", "2030"};

// Ohm and micro appear twice, as the sign and as the Greek letter, which look alike but have
// different code points. The set is asked only about characters past ASCII, so a new ASCII symbol
// has to go into the ASCII branch of traits.
constexpr std::u32string_view SYMBOLS =
    U"$€£¥₹₽₩₺₪₴₫৳₦₱฿֏¢%‰°″℃℉\u03A9\u2126\u00B5\u03BC";
// The ASCII marks among these are tested in the ASCII branch of traits, not through this set; a
// change to them belongs in both places.
constexpr std::u32string_view DATE_MARKS = U"./ '-–—−";
// Closes the token of the left amount and opens that of the right one, so a range becomes three
// tokens in a row: amount, "până la", amount.
constexpr std::string_view RANGE_WORDS = " } tokens { name: \"până\u00A0la\" } tokens { ";

struct Regnal {
    std::vector<std::string> entries;  // names, compound names, titles in order
    std::vector<std::string> names;
};

// The table is built on the first call and shared from then on; C++ runs the initialiser of a
// local static once even when threads race for it.
const Regnal & regnal() {
    static const Regnal TABLE = [] {
        Regnal t;
        for (const std::vector<std::string> & row : common::embedded_rows("ro-regnal.tsv")) {
            // The column count is tested first, so row[0] exists when it is read.
            if (row.size() != 2 || common::starts_with(row[0], "#")) {
                continue;
            }
            t.entries.push_back(row[1]);
            // Rows marked "name" go into both lists, the other kinds into entries only.
            if (row[0] == "name") {
                t.names.push_back(row[1]);
            }
        }
        return t;
    }();
    return TABLE;
}

const std::vector<std::vector<std::string>> & abbreviations() {
    static const std::vector<std::vector<std::string>> ROWS =
        common::with_written_capitals(common::embedded_rows("ro-abbreviations.tsv"));
    return ROWS;
}

// The records of one category as they are found.
class Sink {
public:
    // Keeps a pointer to the caller's vector, which must outlive the sink.
    Sink(std::vector<Record> & out, bool build) : out_(&out), build_(build) {}

    // tag_name is called only when the text is wanted; category and weight are recorded either
    // way.
    void words(uint32_t category, const std::string & words, int64_t adjustment = 0) {
        tag(category, build_ ? tag_name(words) : std::string(), adjustment);
    }
    // The sum is made in signed numbers, so a negative adjustment lowers the weight; the total
    // must not fall below zero, or the cast back would turn it into a huge one.
    void tag(uint32_t category, std::string text, int64_t adjustment = 0) {
        out_->push_back({static_cast<uint64_t>(static_cast<int64_t>(WEIGHTS[category]) + adjustment), category,
                         build_ ? std::move(text) : std::string()});
    }
    bool build() const { return build_; }

private:
    std::vector<Record> * out_;
    bool build_;
};

// What the tests of the categories ask of a text, found in one pass.
struct Traits {
    bool letter = false;
    bool vulgar = false;
    bool white_space = false;
    bool date_mark = false;
    bool symbol = false;
    // ASCII digits only. This flag alone picks between without_digit and with_digit, so "½" goes
    // to the former.
    bool digit = false;
    bool decimal_mark = false;  // ',' or '.'
    bool web_mark = false;      // '@', '.' or '/'
    bool slash = false;
};

Traits traits(std::string_view text) {
    Traits t;
    for (size_t i = 0; i < text.size();) {
        // Most spans are ASCII: no decoding and no set search for them.
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        // Both branches have to move i on, by one byte for ASCII and by the whole character
        // otherwise, or the loop would not end.
        const char32_t c = byte < 0x80 ? text[i++] : text::next_char(text, i);
        if (c < 0x80) {
            t.letter = t.letter || common::is_ascii_letter(c);
            t.white_space = t.white_space || c == ' ' || c == '\t' || c == '\n' || c == '\r';
            t.date_mark = t.date_mark || c == '.' || c == '/' || c == ' ' || c == '\'' || c == '-';
            t.symbol = t.symbol || c == '$' || c == '%';
            t.digit = t.digit || common::is_ascii_digit(c);
            t.decimal_mark = t.decimal_mark || c == ',' || c == '.';
            t.web_mark = t.web_mark || c == '@' || c == '.' || c == '/';
            t.slash = t.slash || c == '/';
            continue;
        }
        t.letter = t.letter || common::is_alphabetic(c);
        t.vulgar = t.vulgar || fraction::is_vulgar(c);
        // The no-break space counts as white space too, so a span that holds one gets no verbatim
        // record.
        t.white_space = t.white_space || c == 0xA0;
        t.date_mark = t.date_mark || DATE_MARKS.find(c) != std::u32string_view::npos;
        t.symbol = t.symbol || SYMBOLS.find(c) != std::u32string_view::npos;
    }
    return t;
}

// "al XIX-lea" and "a II-a" as ordinals with their article; the numeral after a
// context word is read so and not left as letters ("secolul al XIX-lea").
std::optional<std::string> ordinal_with_article(std::string_view r) {
    // The first ordinal is irregular in these forms and is answered before roman::ord is asked.
    if (r == "al I-lea" || r == "a I-a") {
        return r == "a I-a" ? "a întâia" : "al întâilea";
    }
    // Article and ending take 7 bytes, so a size of 8 leaves at least one for the numeral: "al
    // XIX-lea" has 10 bytes and gives the 3 bytes "XIX".
    if (common::starts_with(r, "al ") && common::ends_with(r, "-lea") && r.size() >= 8) {
        if (const std::optional<std::string> o = roman::ord(r.substr(3, r.size() - 7), 0)) {
            return "al " + *o;
        }
    } else if (common::starts_with(r, "a ") && common::ends_with(r, "-a") && r.size() >= 5) {
        // Here article and ending take 4 bytes: "a II-a" has 6 and leaves "II".
        if (const std::optional<std::string> o = roman::ord(r.substr(2, r.size() - 4), 1)) {
            return "a " + *o;
        }
    }
    return std::nullopt;
}

// Tries several independent patterns, gathers what they find and sends it to the sink at the end
// as CONTEXT. No pattern stops the ones after it, so a text that fits two of them gets two
// records.
void context(Sink & sink, std::string_view text) {
    std::vector<std::string> found;
    for (const Pair & prefix : CONTEXT_PREFIXES) {
        if (!common::starts_with(text, prefix.written)) {
            continue;
        }
        const std::string_view rest = text.substr(prefix.written.size());
        // A bare numeral is spoken as a cardinal; one with article and ending is no plain Roman
        // numeral and goes on to ordinal_with_article.
        if (const std::optional<unsigned> v = roman::value(rest)) {
            found.push_back(std::string(prefix.spoken) + graph_utils::number_value(*v, graph_utils::MASCULINE));
        } else if (std::optional<std::string> o = ordinal_with_article(rest)) {
            found.push_back(std::string(prefix.spoken) + *o);
        }
    }
    // An ordinal with its article stands alone too: al II-lea război mondial.
    const bool capital = common::starts_with(text, "A");
    // ordinal_with_article knows only the lower-case article, so an opening "A" is lowered for the
    // test and restored in the result. Replacing one byte is enough because its results all begin
    // with "a".
    std::string lower(text);
    if (capital) {
        lower[0] = 'a';
    }
    if (std::optional<std::string> o = ordinal_with_article(lower)) {
        (*o)[0] = capital ? 'A' : 'a';
        found.push_back(std::move(*o));
    }
    // The 6 is the length of " secol": "XIX secol" leaves "XIX", and the result gets the article
    // that the text lacks.
    if (text.size() >= 6 && common::ends_with(text, " secol")) {
        if (const std::optional<std::string> o = roman::ord(text.substr(0, text.size() - 6), 0)) {
            found.push_back("al " + *o + " secol");
        }
    }
    // The loop goes on after a match, so a compound name is still found when its first part is an
    // entry of its own. What follows an entry has to start with a blank.
    for (const std::string & entry : regnal().entries) {
        if (!common::starts_with(text, entry)) {
            continue;
        }
        const std::string_view r = text.substr(entry.size());
        // After a name a bare "I" is "întâi"; other numerals are read only with article and
        // ending, as in "al II-lea".
        if (r == " I") {
            found.push_back(entry + " întâi");
        } else if (common::starts_with(r, " ")) {
            if (const std::optional<std::string> o = ordinal_with_article(r.substr(1))) {
                found.push_back(entry + " " + *o);
            }
        }
    }
    // After a preposition that takes the genitive so does the article of a law: conform art.
    // 5, conform articolului cinci.
    static constexpr std::array<std::string_view, 6> GENITIVE_BEFORE = {"conform ",  "Conform ", "potrivit ",
                                                                        "Potrivit ", "baza ",    "temeiul "};
    static constexpr std::array<Pair, 2> LAW_PARTS = {{{"art.", "articolului"}, {"alin.", "alineatului"}}};
    for (const std::string_view p : GENITIVE_BEFORE) {
        for (const Pair & part : LAW_PARTS) {
            // The sizes have to add up exactly, so nothing may follow the abbreviation: "conform
            // art." matches with 8 + 4 = 12 bytes, and with a number after it the text would not.
            if (text.size() == p.size() + part.written.size() && common::starts_with(text, p) &&
                common::ends_with(text, part.written)) {
                found.push_back(std::string(p) + std::string(part.spoken));
            }
        }
    }
    for (const std::string_view p : {std::string_view("clasa "), std::string_view("Clasa ")}) {
        if (!common::starts_with(text, p)) {
            continue;
        }
        const std::string_view r = text.substr(p.size());
        // A bare "I" is enough for the first class, while the others need article and ending:
        // "clasa a II-a".
        if (r == "I") {
            found.push_back(std::string(p) + "întâi");
        } else if (common::starts_with(r, "a ")) {
            if (const std::optional<std::string> o = ordinal_with_article(r)) {
                found.push_back(std::string(p) + *o);
            }
        }
    }
    // A quarter or a half of a year: trimestrul I, trimestrul întâi; semestrul II, semestrul al
    // doilea.
    for (const std::string_view p : {"trimestrul ", "Trimestrul ", "semestrul ", "Semestrul "}) {
        // An empty view stands both for a prefix that doesn't match and for a missing numeral, and
        // no reading is tried for it.
        const std::string_view r = common::starts_with(text, p) ? text.substr(p.size()) : std::string_view();
        const std::optional<unsigned> v = r.empty() ? std::nullopt : roman::value(r);
        // The limit of 4 is shared by quarters and semesters; a higher numeral gives no record.
        if (v && *v == 1) {
            found.push_back(std::string(p) + "întâi");
        } else if (const std::optional<std::string> o = v && *v <= 4 ? roman::ord(r, 0) : std::nullopt) {
            found.push_back(std::string(p) + "al " + *o);
        }
    }
    for (const std::string & f : found) {
        sink.words(CONTEXT, f);
    }
}

// A rating in stars, "★★★★☆": patru stele din cinci; "★★★": trei stele.
void stars(Sink & sink, std::string_view text) {
    // The second number is spoken only when some of the stars are empty.
    if (const std::optional<common::Stars> stars = common::stars(text)) {
        const std::string of = stars->total > stars->filled
                                   ? " din " + graph_utils::number_value(stars->total, graph_utils::FEMININE_NOUN)
                                   : std::string();
        sink.words(ABBREVIATION, graph_utils::number_value(stars->filled, graph_utils::FEMININE_NOUN) +
                                     (stars->filled == 1 ? " stea" : " stele") + of);
    }
}

// Opening hours write the days by their capitals: "L-V" de luni până vineri.
constexpr std::array<Pair, 6> LETTER_DAY_RANGES = {{
    {"L-V", "de luni până vineri"},
    {"L\u2013V", "de luni până vineri"},
    {"L-S", "de luni până sâmbătă"},
    {"L\u2013S", "de luni până sâmbătă"},
    {"S-D", "de sâmbătă până duminică"},
    {"S\u2013D", "de sâmbătă până duminică"},
}};

// A range of two weekdays written short or whole, "Lun-Vin": de luni până vineri.
void day_range(Sink & sink, std::string_view text) {
    // These are compared as written, before any lowering, and a match returns at once, so it adds
    // a single record.
    for (const Pair & p : LETTER_DAY_RANGES) {
        if (text == p.written) {
            sink.words(ABBREVIATION, std::string(p.spoken));
            return;
        }
    }
    static constexpr common::WeekDays DAYS = {{"luni", "lun"},    {"marți", "mar"},  {"miercuri", "mie"},
                                              {"joi", "joi"},     {"vineri", "vin"}, {"sâmbătă", "sâm"},
                                              {"duminică", "dum"}};
    // Only ASCII capitals are lowered; a capital with a diacritic stays as it is.
    std::string lower(text);
    for (char & c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    if (const std::optional<std::string> days = common::day_range(lower, DAYS, "până")) {
        sink.words(ABBREVIATION, "de " + *days);
    }
}

// A hashtag or a handle read.
void tag_records(Sink & sink, std::string_view text) {
    if (const std::optional<std::string> words = tag_reading(text)) {
        sink.words(ELECTRONIC, *words);
    }
}

// A race time with its hours before an "h", "2h05:37": două ore, cinci minute și treizeci și
// șapte de secunde.
void hours_race_time(Sink & sink, std::string_view text) {
    // The shape is one or two digits, "h", two digits, a colon and two digits. Without an "h" find
    // gives npos, which is greater than 2 and is turned away with the numbers that are too long.
    const size_t h = text.find('h');
    // Tests for two digits from 00 to 59. It reads at and at + 1 without a check, so both must lie
    // inside the text.
    const auto sixty = [&](size_t at) {
        return common::is_ascii_digit(static_cast<unsigned char>(text[at])) && text[at] <= '5' &&
               common::is_ascii_digit(static_cast<unsigned char>(text[at + 1]));
    };
    // The size is tested before the places after the "h" are read, and that order keeps them
    // within bounds. For "2h05:37" h is 1, the size is 1 + 6 = 7 and the colon stands at 4.
    if (h == 0 || h > 2 || h == std::string_view::npos || text[0] == '0' || text.size() != h + 6 ||
        !common::all_ascii_digits(text.substr(0, h)) || text[h + 3] != ':' || !sixty(h + 1) || !sixty(h + 4)) {
        return;
    }
    // Minutes or seconds counted with their noun, none at zero.
    const auto counted = [&](size_t at, std::string_view one, std::string_view many, uint8_t form) {
        // A leading zero is dropped: "05" gives "5", "37" stays whole, and "00" becomes "0", which
        // yields the empty string.
        const std::string_view digits = text.substr(text[at] == '0' ? at + 1 : at, text[at] == '0' ? 1 : 2);
        return digits == "0" ? std::string() : *money::counted(digits, one, many, form);
    };
    const std::string minutes = counted(h + 1, "minut", "minute", graph_utils::NEUTER);
    const std::string seconds = counted(h + 4, "secundă", "secunde", graph_utils::FEMININE);
    std::string words = *money::counted(text.substr(0, h), "oră", "ore", graph_utils::FEMININE);
    // The comma is used only when seconds follow; "2h05:00" joins its minutes with "și" instead.
    words += minutes.empty() ? "" : (seconds.empty() ? " și " : ", ") + minutes;
    words += seconds.empty() ? "" : " și " + seconds;
    sink.words(TIME, words);
}

// A race time to a fraction of a second, "1:23,45": un minut douăzeci și trei de secunde și
// patruzeci și cinci de sutimi.
void race_time(Sink & sink, std::string_view text) {
    hours_race_time(sink, text);
    const std::u32string chars = text::decode_utf8(text);
    const std::optional<common::TimedRace> race = common::fractional_race_time(chars, 0, ',');
    // A race time that covers only the start of the text doesn't count.
    if (!race || race->end != chars.size()) {
        return;
    }
    // The parts of a second, singular and plural.
    static constexpr std::array<std::array<std::string_view, 2>, 3> PARTS = {
        {{"zecime", "zecimi"}, {"sutime", "sutimi"}, {"miime", "miimi"}}};
    std::vector<std::string> parts;
    // Parts at zero are left out, and a time with all of them at zero gives no record.
    if (race->minutes != "0") {
        parts.push_back(*money::counted(race->minutes, "minut", "minute", graph_utils::NEUTER));
    }
    if (race->seconds != "0") {
        parts.push_back(*money::counted(race->seconds, "secundă", "secunde", graph_utils::FEMININE));
    }
    // Going through a number drops leading zeros, while the size of the written fraction still
    // names the part: "05" is 5 with size 2, hence "sutimi". PARTS covers fractions of one to
    // three digits.
    if (const std::string fraction = std::to_string(std::stoull(race->fraction)); fraction != "0") {
        const std::array<std::string_view, 2> & part = PARTS[race->fraction.size() - 1];
        parts.push_back(*money::counted(fraction, part[0], part[1], graph_utils::FEMININE));
    }
    if (parts.empty()) {
        return;
    }
    std::string words = parts[0];
    for (size_t k = 1; k < parts.size(); ++k) {
        // Only the last part is joined with "și"; those between follow after a blank.
        words += (k + 1 == parts.size() ? " și " : " ") + parts[k];
    }
    sink.words(TIME, words);
}

void electronic_records(Sink & sink, std::string_view text, const Traits & t) {
    // Without '@', '.' or '/' the text is turned away before electronic::readings is asked.
    if (!t.web_mark) {
        return;
    }
    for (const std::string & r : electronic::readings(text)) {
        sink.words(ELECTRONIC, r);
    }
}

// Finds the full month name for a word written whole or short. The first letter may be a capital
// but the others may not, so "Mai" is found and "MAI" is not. The view returned points into the
// constant tables, not into the argument.
std::optional<std::string_view> month_word(std::string_view word) {
    // Every month and abbreviation begins with a letter.
    if (word.empty() || !common::is_ascii_letter(static_cast<unsigned char>(word[0]))) {
        return std::nullopt;
    }
    std::string lower(word);
    if (lower[0] >= 'A' && lower[0] <= 'Z') {
        lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
    }
    for (size_t i = 1; i < lower.size(); ++i) {
        if (lower[i] >= 'A' && lower[i] <= 'Z') {
            return std::nullopt;
        }
    }
    for (const std::string_view m : MONTHS) {
        if (lower == m) {
            return m;
        }
    }
    for (const Pair & m : MONTH_ABBREVIATIONS) {
        if (lower == m.written) {
            return m.spoken;
        }
    }
    return std::nullopt;
}

// The fields of `text` between its `sep` marks when there are exactly three.
std::optional<std::array<std::string_view, 3>> split3(std::string_view text, char sep) {
    std::array<std::string_view, 3> fields;
    size_t at = 0;
    for (size_t k = 0; k < 3; ++k) {
        const size_t next = text.find(sep, at);
        if ((next == std::string_view::npos) != (k == 2)) {
            return std::nullopt;
        }
        fields[k] = text.substr(at, next == std::string_view::npos ? next : next - at);
        // On the last round next is npos and this wraps to 0, which no longer matters as the loop
        // is over.
        at = next + 1;
    }
    return fields;
}

// The words of a day and a month number, "31" and "12": treizeci și unu decembrie.
std::optional<std::string> day_month_words(std::string_view day_digits, std::string_view month_digits) {
    // The day is read only once the month holds, and the month has to lie in 1 to 12 for the index
    // into MONTHS.
    const std::optional<uint8_t> month = date::small(month_digits, 12);
    const std::optional<std::string> day = month ? date::day(day_digits) : std::nullopt;
    return day ? std::optional<std::string>(*day + " " + std::string(MONTHS[*month - 1])) : std::nullopt;
}

// A day and a month with a full stop and no year, two digits each: "12.06" doisprezece iunie,
// "01.05" ("3.12" is a version).
std::optional<std::string> dotted_day_month(std::string_view text) {
    const size_t dot = text.find('.');
    // The text must be 5 bytes long as a whole; the range of days in dates therefore passes only
    // the first 5 bytes of its right side.
    if (dot != 2 || text.size() != dot + 3 || !common::all_ascii_digits(text.substr(0, dot)) ||
        !common::all_ascii_digits(text.substr(dot + 1))) {
        return std::nullopt;
    }
    return day_month_words(text.substr(0, dot), text.substr(dot + 1));
}

// A day and a month over a slash, "31/12", "15/3", "05/06": a day past 12 or a number led by a
// zero, as no fraction is written ("3/4" stays a fraction, "24/7" round the clock).
std::optional<std::string> slashed_day_month(std::string_view text) {
    const size_t slash = text.find('/');
    if (text == "24/7" || slash == std::string_view::npos || slash == 0 || slash > 2 || text.size() <= slash + 1 ||
        text.size() > slash + 3 || !common::all_ascii_digits(text.substr(0, slash)) ||
        !common::all_ascii_digits(text.substr(slash + 1))) {
        return std::nullopt;
    }
    const std::string_view day = text.substr(0, slash);
    const std::string_view month = text.substr(slash + 1);
    // Comparing as text gives the right order because both sides have two characters: "15" comes
    // after "12".
    const bool past_twelve = day.size() == 2 && day > "12";
    // With neither sign of a date the text is left to the fraction reader: "12/5" stops here, as
    // 12 is not past 12 and no zero leads.
    if (!past_twelve && day[0] != '0' && month[0] != '0') {
        return std::nullopt;
    }
    return day_month_words(day, month);
}

// Tries the date patterns one after another without stopping at a match, so one text can get
// several records. The text must not be empty, because its last byte is read for the eras.
void dates(Sink & sink, std::string_view text) {
    for (const char sep : {'/', '.', '-'}) {
        const std::optional<std::array<std::string_view, 3>> fields = split3(text, sep);
        if (!fields) {
            continue;
        }
        const std::array<std::string_view, 3> & f = *fields;
        const std::optional<uint8_t> month = date::small(f[1], 12);
        if (!month) {
            continue;
        }
        const std::string_view name = MONTHS[*month - 1];
        const std::optional<std::string> day = date::day(f[0]);
        // A year of one digit makes no date: "1-1-1" is a dose schedule.
        const std::optional<std::string> year =
            f[2].size() > 1 ? number(f[2], graph_utils::MASCULINE) : std::optional<std::string>();
        // Day, month, year, accepted with each of the three separators.
        if (day && year) {
            sink.words(DATE, *day + " " + std::string(name) + " " + *year);
        }
        // A first field of four characters is tried as year, month, day, as in "2027-01-03". The
        // month stands in the middle in both orders, so its name is already known.
        if (sep == '-' && f[0].size() == 4) {
            const std::optional<std::string> iso_year = number(f[0], graph_utils::MASCULINE);
            const std::optional<std::string> iso_day = date::day(f[2]);
            if (iso_year && iso_day) {
                std::string tag;
                // This tag is put together here with its fields in the order year, month, day, so
                // the work is skipped when no text is wanted, as words does for the others.
                if (sink.build()) {
                    tag = "date { year: \"" + common::nbsp_for_blanks(*iso_year) + "\" month: \"" +
                          std::string(name) + "\" day: \"" + common::nbsp_for_blanks(*iso_day) + "\" }";
                }
                sink.tag(DATE, std::move(tag));
            }
        }
    }
    if (const std::optional<std::string> day_month = dotted_day_month(text)) {
        sink.words(DATE, *day_month);
    }
    if (const std::optional<std::string> day_month = slashed_day_month(text)) {
        sink.words(DATE, *day_month);
    }
    // A paper's number and its date: "145/03.01.2027" o sută patruzeci și cinci din trei ianuarie
    // două mii douăzeci și șapte.
    const size_t slash = text.find('/');
    // From here to on_day each optional is set only if the one before it is, so the one test of
    // on_day vouches for them all. In the same way slash + 1 is used only when a slash was found.
    const std::optional<std::string> paper =
        slash != std::string_view::npos && slash > 0 && slash <= 6 && common::all_ascii_digits(text.substr(0, slash))
            ? number(text.substr(0, slash), graph_utils::MASCULINE)
            : std::nullopt;
    const std::optional<std::array<std::string_view, 3>> on =
        paper ? split3(text.substr(slash + 1), '.') : std::nullopt;
    // Its day and month of one digit or two, "145/3.1.2027".
    const std::optional<uint8_t> on_month =
        on && (*on)[2].size() == 4 && common::all_ascii_digits((*on)[2]) ? date::small((*on)[1], 12) : std::nullopt;
    const std::optional<std::string> on_day = on_month ? date::day((*on)[0]) : std::nullopt;
    if (on_day) {
        sink.words(DATE, *paper + " din " + *on_day + " " + std::string(MONTHS[*on_month - 1]) + " " +
                             *number((*on)[2], graph_utils::MASCULINE));
    }
    // A range of days before the date of its last one: "24–26.12" douăzeci și patru până la
    // douăzeci și șase decembrie, "24-26.12.2026".
    graph_utils::for_each_split(text, graph_utils::DASHES, [&](std::string_view left, std::string_view right) {
        // The first day stands without a month and shares the one of the last day.
        const std::optional<std::string> from =
            left.size() <= 2 && common::all_ascii_digits(left) ? date::day(left) : std::nullopt;
        // The first 5 bytes of the right side are day and month. After them comes nothing, or a
        // point and a year, which makes 5 + 1 + 4 = 10 bytes for "26.12.2026"; other sizes give no
        // record.
        const std::optional<std::string> to = from ? dotted_day_month(right.substr(0, 5)) : std::nullopt;
        const std::optional<std::string> year =
            right.size() == 10 && right[5] == '.' ? number(right.substr(6), graph_utils::MASCULINE) : std::nullopt;
        if (to && (right.size() == 5 || year)) {
            sink.words(DATE, *from + " până la " + *to + (year ? " " + *year : ""));
        }
    });
    const size_t space = text.find(' ');
    if (space != std::string_view::npos) {
        // Here the parts stand between blanks, "3 ianuarie 2027". Without a second blank next is
        // npos, and substr takes the whole rest as the month.
        const std::optional<std::string> day = date::day(text.substr(0, space));
        const std::string_view rest = text.substr(space + 1);
        const size_t next = rest.find(' ');
        const std::optional<std::string_view> month = day ? month_word(rest.substr(0, next)) : std::nullopt;
        if (month) {
            if (next == std::string_view::npos) {
                sink.words(DATE, *day + " " + std::string(*month));
            } else if (const std::optional<std::string> year = number(rest.substr(next + 1), graph_utils::MASCULINE)) {
                sink.words(DATE, *day + " " + std::string(*month) + " " + *year);
            }
        }
    }
    if (text.size() <= MAX_DECADE) {
        for (const Pair & d : DECADES) {
            if (text == d.written) {
                sink.words(DATE, "anii " + std::string(d.spoken));
            }
        }
        // The four bytes before the "s" must be listed, so number gets plain digits and its result
        // is used without a test.
        if (text.size() == 5 && text[4] == 's' && common::contains(DECADE_YEARS, text.substr(0, 4))) {
            sink.words(DATE, "anii " + *number(text.substr(0, 4), graph_utils::MASCULINE));
        }
    }
    // No era ends in a digit.
    const bool digit_end = common::is_ascii_digit(static_cast<unsigned char>(text.back()));
    for (const Pair & era : ERAS) {
        if (digit_end || !common::ends_with(text, era.written)) {
            continue;
        }
        const std::string_view rest = graph_utils::drop_space_end(text.substr(0, text.size() - era.written.size()));
        if (const std::optional<std::string> year = number(rest, graph_utils::MASCULINE)) {
            sink.words(DATE, *year + " " + std::string(era.spoken));
        }
    }
    // Two four-digit years around a dash of at most three bytes with one blank on each side.
    constexpr size_t MAX_YEAR_RANGE_BYTES = 4 + 1 + 3 + 1 + 4;
    // This leaves the method, so a pattern for longer texts has to stand above it.
    if (text.size() > MAX_YEAR_RANGE_BYTES) {
        return;
    }
    graph_utils::for_each_split(text, graph_utils::DASHES, [&](std::string_view left, std::string_view right) {
        left = graph_utils::drop_space_end(left);
        right = graph_utils::drop_space_start(right);
        // Both sides need four bytes once the blanks are gone, so "10-20" makes no range of years.
        if (left.size() != 4 || right.size() != 4) {
            return;
        }
        const std::optional<std::string> from = number(left, graph_utils::MASCULINE);
        const std::optional<std::string> to = number(right, graph_utils::MASCULINE);
        if (from && to) {
            sink.words(DATE, *from + " până la " + *to);
        }
    });
}

// A first test for the time readers: a colon anywhere, or a twelve-hour mark at the end. Whether
// the text really is a time is for time::time and race_time to find out.
bool is_clock_like(std::string_view text) {
    if (text.find(':') != std::string_view::npos) {
        return true;
    }
    for (const std::string_view s : {"am", "pm", "AM", "PM"}) {
        if (text.size() >= 2 && common::ends_with(text, s)) {
            return true;
        }
    }
    for (const std::string_view s : {"a.m.", "p.m.", "A.M.", "P.M."}) {
        if (text.size() >= 4 && common::ends_with(text, s)) {
            return true;
        }
    }
    return false;
}

// Adds each reading of the text as a single amount, then the pairs of readings on the two sides of
// a dash.
void money_records(Sink & sink, std::string_view text) {
    for (const Weighted & r : money::money(text)) {
        sink.words(MONEY, r.text, r.weight);
    }
    graph_utils::for_each_split(text, U"-–—", [&](std::string_view left, std::string_view right) {
        // Plain blanks beside the dash are dropped, however many there are.
        while (common::ends_with(left, " ")) {
            left.remove_suffix(1);
        }
        while (common::starts_with(right, " ")) {
            right.remove_prefix(1);
        }
        const std::vector<Weighted> lefts = money::money(left);
        // When the left side has no reading, the right one is not read at all.
        const std::vector<Weighted> rights = lefts.empty() ? lefts : money::money(right);
        // Each left reading is paired with each right one, so 2 and 3 readings give 6 records, and
        // both weights are added to that of MONEY_RANGE.
        for (const Weighted & l : lefts) {
            for (const Weighted & r : rights) {
                std::string tag;
                if (sink.build()) {
                    tag = tag_name(l.text) + std::string(RANGE_WORDS) + tag_name(r.text);
                }
                sink.tag(MONEY_RANGE, std::move(tag), l.weight + r.weight);
            }
        }
    });
}

// Reads digits with an ordinal ending, such as "3-a" or "al 5-lea". The ending sets the gender,
// and an article in front has to agree with it.
void ordinal_record(Sink & sink, std::string_view text) {
    for (const std::string_view lead : {"il ", "Il "}) {
        if (common::starts_with(text, lead)) {
            text.remove_prefix(lead.size());
            break;
        }
    }
    int article = -1;  // the gender an article asks for
    // Taken after the lead word is gone and before the article is cut off, because the capital to
    // restore is that of the article.
    const bool capital = common::starts_with(text, "A");
    for (const std::string_view a : {"al ", "Al ", "a ", "A "}) {
        if (common::starts_with(text, a)) {
            text.remove_prefix(a.size());
            // The sizes tell the articles apart: "a " has 2 bytes and is feminine, "al " has 3 and
            // is masculine.
            article = a.size() == 2 ? 1 : 0;
            break;
        }
    }
    size_t digits = 0;
    while (digits < text.size() && common::is_ascii_digit(static_cast<unsigned char>(text[digits]))) {
        ++digits;
    }
    // The count of digits is tested first and covers an empty text, so text[0] can be read after
    // it.
    if (digits == 0 || digits > MAX_ORDINAL_DIGITS || text[0] == '0') {
        return;
    }
    const uint64_t value = std::stoull(std::string(text.substr(0, digits)));
    const std::string_view suffix = text.substr(digits);
    int gender = -1;
    // The ending "-ul" is taken with the number 1 only.
    if (suffix == "-lea" || suffix == "°" || suffix == "º" || (suffix == "-ul" && value == 1)) {
        gender = 0;
    } else if (suffix == "-a" || suffix == "ª") {
        gender = 1;
    }
    // A gender of -1 means that no ending matched. After an article 1 is refused, since "primul"
    // and "prima" take none; what passes with an article therefore begins with "a", the byte that
    // the capital replaces.
    if (gender < 0 || (article >= 0 && (article != gender || value == 1))) {
        return;
    }
    // Numbers from 1001 to 9999 pass the limit on digits and end here without a record.
    if (std::optional<std::string> words = ordinal::ordinal_words(value, static_cast<uint8_t>(gender))) {
        // The capital of the article that opens a sentence: "A 3-a ediție", A treia.
        if (capital && article >= 0) {
            (*words)[0] = 'A';
        }
        sink.words(ORDINAL, *words);
    }
}

// An era written with points stands alone after a century too: secolul I î.Hr.
std::optional<std::string_view> dotted_era(std::string_view text) {
    for (const Pair & era : ERAS) {
        // At least two points are asked for: "B.C." is taken, while "î.Hr" with one and "BC" with
        // none are not.
        if (text == era.written && std::count(text.begin(), text.end(), '.') >= 2) {
            return era.spoken;
        }
    }
    return std::nullopt;
}

void abbreviation_records(Sink & sink, std::string_view text) {
    if (text.size() <= MAX_ABBREVIATION) {
        for (const std::vector<std::string> & row : abbreviations()) {
            // The match is exact, and the loop goes on after it, so a form with two rows gives two
            // records.
            if (row.size() == 2 && row[0] == text) {
                sink.words(ABBREVIATION, row[1]);
            }
        }
    }
}

// The path for spans without an ASCII digit. Roman numerals, stars and superscripts hold none, so
// they are looked for here and a span such as "Cap. 5" never reaches context.
void without_digit(Sink & sink, std::string_view text, const Traits & t) {
    abbreviation_records(sink, text);
    if (const std::optional<std::string_view> era = dotted_era(text)) {
        sink.words(ABBREVIATION, std::string(*era));
    }
    context(sink, text);
    stars(sink, text);
    if (const std::optional<Weighted> value = cardinal::absolute_value(text)) {
        sink.words(CARDINAL, value->text, value->weight);
    }
    if (const std::optional<Weighted> chemical = cardinal::formula(text)) {
        sink.words(CARDINAL, chemical->text, chemical->weight);
    }
    for (const Weighted & power : cardinal::superscript_powers(text)) {
        sink.words(CARDINAL, power.text, power.weight);
    }
    day_range(sink, text);
    electronic_records(sink, text, t);
    tag_records(sink, text);
    // Without a digit a vulgar fraction is the number that a measure or a fraction needs, so
    // neither reader is asked when there is none.
    if (t.vulgar) {
        if (measure::may_match(text)) {
            for (const std::string & r : measure::measure(text)) {
                sink.words(MEASURE, r);
            }
        }
        for (const std::string & r : fraction::fraction(text)) {
            sink.words(FRACTION, r);
        }
    }
}

void with_digit(Sink & sink, std::string_view text, const Traits & t) {
    // VO2max.
    abbreviation_records(sink, text);
    // A bare number such as "1914" has neither a letter nor a date mark and skips the date
    // patterns.
    if (t.letter || t.date_mark) {
        dates(sink, text);
    }
    // Race times are tried under the same test; "2h05:37" and "1:23,45" get in by their colon.
    if (is_clock_like(text)) {
        for (const std::string & r : time::time(text)) {
            sink.words(TIME, r);
        }
        race_time(sink, text);
    }
    electronic_records(sink, text, t);
    tag_records(sink, text);
    if (const std::optional<std::string> phone = telephone::telephone(text)) {
        sink.words(TELEPHONE, *phone);
    }
    // A colon rules out money and measures, whatever letters or symbols the text holds.
    const bool colon = text.find(':') != std::string_view::npos;
    if ((t.letter || t.symbol) && !colon) {
        if (money::may_match(text)) {
            money_records(sink, text);
        }
        if (measure::may_match(text)) {
            for (const std::string & r : measure::measure(text)) {
                sink.words(MEASURE, r);
            }
        }
    }
    if (t.decimal_mark) {
        for (const std::string & r : decimal::readings(text)) {
            sink.words(DECIMAL, r);
        }
    }
    if (t.vulgar || t.slash) {
        for (const std::string & r : fraction::fraction(text)) {
            sink.words(FRACTION, r);
        }
    }
    // This and the cardinals run for each text with a digit, as ordinal_record checks the shape
    // itself.
    ordinal_record(sink, text);
    for (const Weighted & r : cardinal::cardinal(text)) {
        sink.words(CARDINAL, r.text, r.weight);
    }
}

}  // namespace

// Knows the full names in lower case only, unlike month_word, which also takes short forms and a
// first capital.
bool is_month(std::string_view word) {
    return common::contains(MONTHS, word);
}

// The optional counts as true when it holds a value, so "î.Hr." passes here as "etc." does.
bool is_closing_abbreviation(std::string_view text) {
    return text == "etc." || dotted_era(text);
}

// Runs of digits inside the tag are read as masculine numbers through the lambda.
std::optional<std::string> tag_reading(std::string_view text) {
    return common::tag_words(text, {"hashtag", "arond", "linie jos"}, [](std::string_view digits) {
        return graph_utils::number(digits, graph_utils::MASCULINE);
    });
}

// The reference stays valid until the program ends, as it points into the static table.
const std::vector<std::string> & regnal_names() {
    return regnal().names;
}

std::vector<Record> outputs(std::string_view text, bool build) {
    std::vector<Record> out;
    // The readers rely on this return: dates takes text.back(), which needs at least one byte.
    if (text.empty()) {
        return out;
    }
    Sink sink(out, build);
    const Traits t = traits(text);
    if (!t.digit) {
        without_digit(sink, text, t);
    } else {
        with_digit(sink, text, t);
    }
    // Added whatever the readers found, so a text without white space has at least this record,
    // while one with a blank can come back with none. It bypasses the sink and its text stays
    // empty even when build is on.
    if (!t.white_space) {
        out.push_back({VERBATIM_WEIGHT, VERBATIM, std::string()});
    }
    return out;
}

}  // namespace talvex_textnorm::lang::ro
