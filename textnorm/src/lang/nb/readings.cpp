/*
 * Turns whole spans of text into spoken Norwegian: numerals after names and titles, clock times,
 * ordinals, dates, measures and pairs around a slash; it also tells whether brackets hold phonetic
 * symbols or letter-digit words. A reader tests the span against its own forms and returns the
 * readings that fit, at times several with weights, or an empty list. The words of numbers, times,
 * units and years come from the number, basic, measure and date helpers; the code here cuts the
 * span, checks the cut and joins the results. The only shared state is two word lists, read from
 * tables on first use and then kept unchanged.
 */
#include "readings.h"

#include "basic.h"
#include "date.h"
#include "measure.h"

#include "../common.h"

#include "../../text.h"

#include <algorithm>
#include <array>
#include <unordered_set>
#include <utility>

namespace talvex_textnorm::lang::nb::readings {

namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// The position plus one is the value, and the table ends at 21, so «XXII» is not read.
constexpr std::array<std::string_view, 21> ROMAN = {"I",    "II",  "III",  "IV",    "V",   "VI",   "VII",
                                                    "VIII", "IX",  "X",    "XI",    "XII", "XIII", "XIV",
                                                    "XV",   "XVI", "XVII", "XVIII", "XIX", "XX",   "XXI"};

constexpr std::array<std::string_view, 3> TITLES = {"Pave", "Kong", "Dronning"};

// Words before a numeral that is said as a cardinal, each with its spoken form: «Vol. II» is
// "volum to". The match is exact, so both cases need an entry, and unlike an ordinary title word
// these also take «I» and «X».
constexpr std::array<Pair, 22> CHAPTER_WORDS = {{
    {"Del", "Del"},
    {"del", "del"},
    {"Akt", "Akt"},
    {"akt", "akt"},
    {"Bok", "Bok"},
    {"bok", "bok"},
    {"Bind", "Bind"},
    {"bind", "bind"},
    {"Vol.", "volum"},
    {"vol.", "volum"},
    {"Scene", "Scene"},
    {"scene", "scene"},
    {"Volum", "Volum"},
    {"volum", "volum"},
    {"klasse", "klasse"},
    {"Klasse", "Klasse"},
    {"Kapittel", "Kapittel"},
    {"kapittel", "kapittel"},
    {"Århundre", "Århundre"},
    {"århundre", "århundre"},
    {"beskyttelsesklasse", "beskyttelsesklasse"},
    {"Beskyttelsesklasse", "Beskyttelsesklasse"},
}};

// Books of the Bible as cited before a chapter and verse.
constexpr std::array<Pair, 12> BIBLE_BOOKS = {{
    {"Matt", "Matteus"}, {"Matt.", "Matteus"}, {"Mark", "Markus"}, {"Mark.", "Markus"},
    {"Luk", "Lukas"},    {"Luk.", "Lukas"},    {"Joh", "Johannes"}, {"Joh.", "Johannes"},
    {"Sal", "Salme"},    {"Sal.", "Salme"},    {"Salme", "Salme"},  {"Rom", "Romerbrevet"},
}};

constexpr std::array<Pair, 7> ZONES = {{
    {"UTC", "u t c"},
    {"GMT", "g m t"},
    {"CET", "c e t"},
    {"EST", "e s t"},
    {"PST", "p s t"},
    {"cet", "c e t"},
    {"est", "e s t"},
}};

// Several endings can fit the same span: «7ende» ends in both «de» and «ende». Only the cut that
// leaves bare digits gets past number::ordinal, so «de», which leaves «7en», drops out.
constexpr std::array<std::string_view, 7> ORDINAL_ENDINGS = {".", "ste", "dre", "dje", "de", "ende", "te"};

constexpr std::array<Pair, 3> APPROXIMATIONS = {{{"~", "omtrent "}, {"ca.", "cirka "}, {"ca. ", "cirka "}}};

constexpr std::string_view CENTURY = " århundre";

std::optional<unsigned> roman_value(std::string_view text) {
    for (size_t i = 0; i < ROMAN.size(); ++i) {
        if (ROMAN[i] == text) {
            return static_cast<unsigned>(i + 1);
        }
    }
    return std::nullopt;
}

// Dereferences without a test, so `v` must be one that number::ordinal accepts. The callers pass 1
// to 21 from a Roman numeral or 1 to 99 from digits.
std::string regnal_ordinal(unsigned v) {
    return v == 20 ? std::string("tjuende") : *number::ordinal(std::to_string(v));
}

// Read once, on the first call, from the first column of the table; row.at(0) throws on a row
// without columns.
const std::vector<std::string> & regnal_names() {
    static const std::vector<std::string> NAMES = [] {
        std::vector<std::string> names;
        for (const std::vector<std::string> & row : common::tab_rows("nb-regnal-names.tsv")) {
            names.push_back(row.at(0));
        }
        return names;
    }();
    return NAMES;
}

// `symbols` holds views into the strings of `storage`, so a copy would point into the old object,
// and `storage` must not change once the views are taken. `longest` is in bytes, not characters,
// as ipa_form counts.
struct Inventory {
    std::unordered_set<std::string_view> symbols;
    size_t longest = 0;
    std::vector<std::string> storage;
};

const Inventory & inventory() {
    static const Inventory INVENTORY = [] {
        Inventory inv;
        for (const std::vector<std::string> & row : common::tab_rows("nb-ipa-symbols.tsv")) {
            inv.storage.push_back(row.at(0));
        }
        // A second loop, since growing `storage` may move its strings and leave earlier views
        // dangling.
        for (const std::string & s : inv.storage) {
            inv.symbols.insert(s);
            inv.longest = std::max(inv.longest, s.size());
        }
        return inv;
    }();
    return INVENTORY;
}

// Words of one or more ASCII letters followed only by ASCII digits («AH0 B»).
bool letter_digit_words(std::string_view inner) {
    size_t at = 0;
    while (at <= inner.size()) {
        size_t end = inner.find(' ', at);
        if (end == std::string_view::npos) {
            end = inner.size();
        }
        const std::string_view word = inner.substr(at, end - at);
        size_t k = 0;
        while (k < word.size() && common::is_ascii_letter(static_cast<unsigned char>(word[k]))) {
            ++k;
        }
        if (k == 0 || !common::all_ascii_digits(word.substr(k))) {
            return false;
        }
        at = end + 1;
    }
    return true;
}

// The states a position in the text can be in, kept as bits because one position may be reached in
// several ways. AFTER_STRESS and AFTER_STRESS_SEPARATOR still wait for a phoneme, so neither lets
// the text end.
enum IpaFlag : uint8_t {
    START = 1,
    AFTER_STRESS = 2,
    AFTER_PHONEME = 4,
    AFTER_SEPARATOR = 8,
    AFTER_STRESS_SEPARATOR = 16,
};

// Marks the byte positions that some cut of the text into symbols, stress marks and separators can
// reach; flags[p] holds the states in which the first p bytes can end. With «a» a symbol, «ˈa»
// sets AFTER_STRESS at 2 and AFTER_PHONEME at 3, its end, and passes.
bool ipa_form(std::string_view inner, const common::Punctuation & marks) {
    const Inventory & inv = inventory();
    std::vector<uint8_t> flags(inner.size() + 1, 0);
    flags[0] = START;
    for (size_t p = 0; p < inner.size(); ++p) {
        const uint8_t f = flags[p];
        if (f == 0) {
            continue;
        }
        size_t next = p;
        const char32_t c = text::next_char(inner, next);
        const bool after = (f & (AFTER_PHONEME | AFTER_SEPARATOR)) != 0;
        if (c == U' ') {
            if (after) {
                flags[next] |= AFTER_SEPARATOR;
            }
        } else {
            if (c == 0x02C8 || c == 0x02CC || c == U'\'') {
                // A stress mark may open the text, follow a phoneme or follow a separator, and
                // each case leads to its own state. After an opening stress mark none of the three
                // applies, so a second one is refused unless it is itself a symbol.
                flags[next] |= (f & START) ? AFTER_STRESS : 0;
                flags[next] |= (f & AFTER_PHONEME) ? AFTER_PHONEME : 0;
                flags[next] |= (f & AFTER_SEPARATOR) ? AFTER_STRESS_SEPARATOR : 0;
            }
            if (after && marks.is_mark(c)) {
                flags[next] |= AFTER_SEPARATOR;
            }
        }
        // Tries every length rather than the longest match alone, so a long symbol that leads to a
        // dead end does not hide a shorter one.
        for (size_t len = 1; len <= inv.longest && p + len <= inner.size(); ++len) {
            if (inv.symbols.count(inner.substr(p, len)) > 0) {
                flags[p + len] |= AFTER_PHONEME;
            }
        }
    }
    return (flags[inner.size()] & (AFTER_PHONEME | AFTER_SEPARATOR)) != 0;
}

// The end of up to `most` digits at the start of `text`.
size_t leading_digits(std::string_view text, size_t most) {
    size_t e = 0;
    while (e < text.size() && e < most && text[e] >= '0' && text[e] <= '9') {
        ++e;
    }
    return e;
}

// Hours written with t or h and the minutes after them (1 t 30 min, 2h 15m, 7 t og 15 min), or hours with
// t before siden (2 t siden): t is no tonn there.
std::optional<std::string> duration(std::string_view span) {
    const size_t h = leading_digits(span, 3);
    // One blank may stand before the unit, but one must stand after it: «2h 15m» and «7 t og 15
    // min» pass, «2h15m» does not.
    const size_t u = h < span.size() && span[h] == ' ' ? h + 1 : h;
    if (h == 0 || u + 1 >= span.size() || (span[u] != 't' && span[u] != 'h') || span[u + 1] != ' ') {
        return std::nullopt;
    }
    // A zero before the hours or minutes is not said: 2h 05m, 02 t 30 min.
    const auto unpadded = [](std::string_view digits) {
        // All zeros give npos, and the minimum then keeps the last digit: «00» is «0». The digits
        // must not be empty, which the tests of `h` and `m` ensure before each call.
        return digits.substr(std::min(digits.find_first_not_of('0'), digits.size() - 1));
    };
    const std::optional<std::string> hours = measure::amount_and_unit(unpadded(span.substr(0, h)), "h");
    if (!hours) {
        return std::nullopt;
    }
    std::string_view rest = span.substr(u + 2);
    if (span[u] == 't' && rest == "siden") {
        return *hours + " siden";
    }
    // The minutes may be joined by og: 7 t og 15 min.
    const bool joined = common::starts_with(rest, "og ");
    if (joined) {
        rest.remove_prefix(3);
    }
    // At most two digits are taken, so «2 t 120 min» leaves «0 min» as the unit and is refused.
    const size_t m = leading_digits(rest, 2);
    std::string_view unit = rest.substr(m);
    if (common::starts_with(unit, " ")) {
        unit.remove_prefix(1);
    }
    if (m == 0 || (unit != "min" && unit != "m")) {
        return std::nullopt;
    }
    const std::string_view minutes = unpadded(rest.substr(0, m));
    if (minutes == "0") {
        return *hours;
    }
    const std::optional<std::string> counted = measure::amount_and_unit(minutes, "min");
    if (!counted) {
        return std::nullopt;
    }
    return *hours + (joined ? " og " : " ") + *counted;
}

// Whether `word` may be a title before `numeral`: it starts with a capital, and in capitals
// it is a short code and the numeral no VI, which may be the word vi («NÅ KOMMER VI»). A number
// is none: «12 V» is twelve volts.
bool title_word(std::string_view word, std::string_view numeral) {
    const std::u32string letters = text::decode_utf8(word);
    if (letters.empty() || text::is_lowercase(letters[0]) || text::is_digit(letters[0])) {
        return false;
    }
    // A word counts as capitals when it has no lowercase letter. «ABC IV» passes at three letters,
    // «ABCD IV» fails, and «Abcd IV» passes whatever its length.
    const bool capitals = std::none_of(letters.begin(), letters.end(), text::is_lowercase);
    return !capitals || (letters.size() <= 3 && numeral != "VI");
}

}  // namespace

bool is_regnal_name(std::string_view word) {
    return common::contains(regnal_names(), word);
}

bool is_bible_book(std::string_view word) {
    return std::any_of(BIBLE_BOOKS.begin(), BIBLE_BOOKS.end(), [&](const Pair & book) { return book.first == word; });
}

bool is_title_numeral(std::string_view word) {
    const std::optional<unsigned> v = roman_value(word);
    return v && *v >= 2 && word != "X" && word.find_first_not_of("IVX") == std::string_view::npos;
}

// Cuts at the first blank, the word before it deciding how the rest is read. The blocks are tried
// one after another and can each add a reading; the century form at the end goes by the end of the
// span instead.
std::vector<std::string> titles(std::string_view span) {
    std::vector<std::string> out;
    const size_t blank = span.find(' ');
    if (blank != std::string_view::npos) {
        const std::string_view word = span.substr(0, blank);
        // «Joh 3,16» is «Johannes tre vers seksten».
        const size_t comma = span.find(',');
        const auto book = std::find_if(BIBLE_BOOKS.begin(), BIBLE_BOOKS.end(),
                                       [&](const Pair & b) { return b.first == word; });
        if (book != BIBLE_BOOKS.end() && comma != std::string_view::npos && comma > blank) {
            const std::string_view chapter = span.substr(blank + 1, comma - blank - 1);
            const std::string_view verse = span.substr(comma + 1);
            // One to three digits without a leading zero, which number::cardinal accepts, so its
            // results are dereferenced below without a test.
            const auto small = [](std::string_view digits) {
                return !digits.empty() && digits.size() <= 3 && digits[0] != '0' && common::only_ascii_digits(digits);
            };
            // «Matt 5,3–12»: verses up to a last one.
            const size_t dash = std::min(verse.find('-'), verse.find("\u2013"));
            // Without a dash `first` is the whole verse part. Behind one, an empty `last` fails
            // `small`, so «5,3-» gives nothing; the en dash is three bytes long, the hyphen one.
            // «Matt 5,3–12» becomes "Matteus fem vers tre til tolv".
            const std::string_view first = verse.substr(0, dash);
            const std::string_view last =
                dash == std::string_view::npos ? "" : verse.substr(dash + (verse[dash] == '-' ? 1 : 3));
            if (small(chapter) && small(first) && (dash == std::string_view::npos || small(last))) {
                out.push_back(std::string(book->second) + " " + *number::cardinal(chapter, false) + " vers " +
                              *number::cardinal(first, false) +
                              (last.empty() ? "" : " til " + *number::cardinal(last, false)));
            }
        }
        const bool regnal = common::contains(TITLES, word) || is_regnal_name(word);
        // The genitive of a regnal numeral: «Harald V's tale» is «Harald den femtes tale».
        const std::string_view numeral = span.substr(blank + 1);
        // Both apostrophes are tried, and what stands before the ending must be a numeral: «V's»
        // is cut to «V», 5, and "femte" takes the genitive s.
        for (const std::string_view ending : {"'s", "\u2019s"}) {
            const std::optional<unsigned> v =
                regnal && numeral.size() > ending.size() && common::ends_with(numeral, ending)
                    ? roman_value(numeral.substr(0, numeral.size() - ending.size()))
                    : std::nullopt;
            if (v) {
                out.push_back(std::string(word) + " den " + regnal_ordinal(*v) + "s");
            }
        }
        // The numeral is also written as an ordinal in digits: «Harald 5.» is «Harald den femte».
        const std::string_view digits = numeral.substr(0, numeral.size() - 1);
        // One or two digits and a stop, so the value is 1 to 99 as regnal_ordinal needs. The
        // length test comes before digits[0], which must not be read from an empty view.
        if (regnal && numeral.size() >= 2 && numeral.size() <= 3 && common::ends_with(numeral, ".") &&
            digits[0] != '0' && common::only_ascii_digits(digits)) {
            out.push_back(std::string(word) + " den " +
                          regnal_ordinal(static_cast<unsigned>(std::stoul(std::string(digits)))));
        }
        // The word picks the form: a regnal name or title takes the ordinal, a chapter word the
        // cardinal, and another word the cardinal only if both numeral and word pass the stricter
        // title tests.
        if (const std::optional<unsigned> v = roman_value(numeral)) {
            if (regnal) {
                out.push_back(std::string(word) + " den " + regnal_ordinal(*v));
            } else {
                const auto chapter = std::find_if(CHAPTER_WORDS.begin(), CHAPTER_WORDS.end(),
                                                  [&](const Pair & c) { return c.first == word; });
                const std::string count = *number::cardinal(std::to_string(*v), false);
                if (chapter != CHAPTER_WORDS.end()) {
                    out.push_back(std::string(chapter->second) + " " + count);
                } else if (is_title_numeral(span.substr(blank + 1)) && title_word(word, span.substr(blank + 1))) {
                    // Any other word with a capital is a title: «Rocky IV» is «Rocky fire».
                    out.push_back(std::string(word) + " " + count);
                }
            }
        }
    }
    if (span.size() > 9 && common::ends_with(span, CENTURY)) {
        std::string_view n = span.substr(0, span.size() - CENTURY.size());
        std::string_view prefix;
        if (n.size() > 3 && common::starts_with(n, "det ")) {
            prefix = "det ";
            n.remove_prefix(4);
        }
        if (common::ends_with(n, ".")) {
            n.remove_suffix(1);
        }
        if (const std::optional<unsigned> v = roman_value(n)) {
            // «det XXI. århundre» is "det tjueførste århundre", the bare form "den tjueførste".
            out.push_back(std::string(prefix.empty() ? "den " : prefix) + regnal_ordinal(*v) + " århundre");
        }
    }
    return out;
}

std::vector<std::string> clock(std::string_view span) {
    // Bare H:MM:SS is a time taken, as a race time; a clock word or a zone makes it a clock.
    const std::optional<std::string> taken = basic::duration(span);
    std::vector<std::string> out = taken ? std::vector<std::string>{*taken} : basic::single_time(span);
    // Starts at byte 1 so that a leading dash opens no range; only the first split is used.
    const std::vector<DashSplit> ranges = dash_splits(span, 1);
    if (!ranges.empty()) {
        // The word before the first time opens the range, whose end may be a bare hour: «kl. 9–10»
        // is «klokken ni til ti»; so may either end when the other has its minutes, «9–17.30» and
        // «9.30–17».
        const std::string_view first = ranges.front().left;
        const std::string_view last = ranges.front().right;
        const auto is_hour = [](std::string_view n) {
            return !n.empty() && n.size() <= 2 && common::only_ascii_digits(n) && std::stoi(std::string(n)) <= 24;
        };
        const auto has_minutes = [](std::string_view t) { return t.find_first_of(".:") != std::string_view::npos; };
        // A bare hour's words, its zero dropped: «09» is ni.
        const auto hour_words = [](std::string_view n) {
            return *number::cardinal(std::to_string(std::stoi(std::string(n))), false);
        };
        std::vector<std::string> right = basic::base_time(last);
        std::vector<std::string> left = basic::single_time(first);
        // «9–17.30»: the bare 9 counts as an hour only because the end was read and has minutes.
        if (left.empty() && is_hour(first) && !right.empty() && has_minutes(last)) {
            left.push_back(hour_words(first));
        }
        for (const std::string & x : left) {
            // Mirrors the test above for the end: «kl. 9–10» passes by "klokken", «9.30–17» by its
            // minutes. Once filled, `right` is no longer empty, so the hour is added once and
            // serves the later readings of `left` too.
            if (is_hour(last) && right.empty() && (common::starts_with(x, "klokken ") || has_minutes(first))) {
                right.push_back(hour_words(last));
            }
            for (const std::string & y : right) {
                out.push_back(x + " til " + y);
            }
        }
    }
    for (const Pair & zone : ZONES) {
        for (size_t at = span.find(zone.first); at != std::string_view::npos; at = span.find(zone.first, at + 1)) {
            const std::string_view before = less_trailing_blank(span.substr(0, at));
            const std::string_view after = span.substr(at + zone.first.size());
            std::string offset;
            if (!after.empty()) {
                const size_t sign = common::starts_with(after, "+") ? 1 : sign_length(after);
                // What follows the zone must be a sign and a whole number, or this place is passed
                // over: «UTC+2» adds " pluss to", while «UTC+02» fails on the leading zero.
                const std::optional<std::string> n =
                    sign > 0 ? number::cardinal(after.substr(sign), false) : std::nullopt;
                if (!n) {
                    continue;
                }
                offset = (after[0] == '+' ? " pluss " : " minus ") + *n;
            }
            for (const std::string & x : basic::single_time(before)) {
                out.push_back(x + " " + std::string(zone.second) + offset);
            }
        }
    }
    return out;
}

Readings ordinals(std::string_view span) {
    std::string_view prefix;
    std::string_view rest = span;
    if (span.size() > 3 && (common::starts_with(span, "den ") || common::starts_with(span, "Den "))) {
        prefix = span.substr(0, 4);
        rest = span.substr(4);
    }
    Readings out;
    // A range of ordinals: hver 4.–6. time is hver fjerde til sjette time.
    if (const std::optional<std::pair<std::string_view, std::string_view>> range =
            prefix.empty() ? common::ordinal_range(rest) : std::nullopt) {
        const std::optional<std::string> first = number::ordinal(range->first);
        const std::optional<std::string> last = number::ordinal(range->second);
        if (first && last) {
            out.push_back({*first + " til " + *last, 0.0});
        }
        // A span read as a range gets no other reading, even when one of its ordinals is refused.
        return out;
    }
    // An ordinal before min: hvert 15. min is hvert femtende minutt.
    if (prefix.empty() && common::ends_with(rest, ". min")) {
        if (const std::optional<std::string> o = number::ordinal(rest.substr(0, rest.size() - 5))) {
            out.push_back({*o + " minutt", 0.0});
        }
        return out;
    }
    for (const std::string_view ending : ORDINAL_ENDINGS) {
        // After «den» only the full stop counts, so «den 5.» is read and «den 5te» is not.
        if (!common::ends_with(rest, ending) || (!prefix.empty() && ending != ".")) {
            continue;
        }
        const std::string_view digits = rest.substr(0, rest.size() - ending.size());
        const std::optional<std::string> o = number::ordinal(digits);
        if (!o) {
            continue;
        }
        const std::string head(prefix);
        out.push_back({head + *o, 0.0});
        // The round 100 and 1000 give both forms the same weight; 101 to 199 rank the "ett" form
        // behind: «105.» is "hundre og femte" at 0, "ett hundre og femte" at 0.1.
        if (digits == "1000" || digits == "100") {
            out.push_back({head + "ett " + *o, 0.0});
        } else if (digits.size() == 3 && digits[0] == '1') {
            out.push_back({head + "ett " + *o, 0.1});
        }
    }
    return out;
}

std::vector<IsoDate> iso_dates(std::string_view span) {
    std::vector<IsoDate> out;
    if (span.size() != 10 || span[4] != '-' || span[7] != '-') {
        return out;
    }
    const std::string_view month_digits = span.substr(5, 2);
    if (!common::all_ascii_digits(month_digits)) {
        return out;
    }
    const int m = (month_digits[0] - '0') * 10 + (month_digits[1] - '0');
    if (m < 1 || m > 12) {
        return out;
    }
    std::string_view day = span.substr(8);
    // number::ordinal refuses a leading zero, so «05» goes in as «5».
    if (day[0] == '0') {
        day.remove_prefix(1);
    }
    const std::optional<std::string> o = number::ordinal(day);
    if (!o) {
        return out;
    }
    // A year may have several readings; each gives one date with the same month and day and the
    // year's own weight. For «2024-05-17» m is 5 and the month MONTHS[4].
    for (Reading & y : date::year(span.substr(0, 4))) {
        out.push_back({std::move(y.text), date::MONTHS[static_cast<size_t>(m - 1)], *o, y.weight});
    }
    return out;
}

Readings measures(std::string_view span) {
    Readings out = measure::single(span);
    if (std::optional<std::string> hours_and_minutes = duration(span)) {
        out.push_back({std::move(*hours_and_minutes), 0.0});
    }
    for (const Pair & approximation : APPROXIMATIONS) {
        if (!common::starts_with(span, approximation.first)) {
            continue;
        }
        for (const Reading & r : measure::single(span.substr(approximation.first.size()))) {
            out.push_back({std::string(approximation.second) + r.text, r.weight});
        }
    }
    // In a range only the right side carries the unit. «5-10 kg» is cut to «5» and «10 kg», the
    // left read by measure::numbers, the right by measure::single, and the weights are added.
    for (const DashSplit & sides : dash_splits(span)) {
        const Readings right = measure::single(sides.right);
        if (right.empty()) {
            continue;
        }
        // The left number stands without its unit, so its gender is not known here and both forms
        // are asked for.
        for (const bool neuter : {false, true}) {
            for (const Reading & x : measure::numbers(sides.left, neuter)) {
                for (const Reading & y : right) {
                    out.push_back({x.text + " til " + y.text, x.weight + y.weight});
                }
            }
        }
    }
    return out;
}

bool bracketed(std::string_view span, const common::Punctuation & marks) {
    if (span.size() < 3 || span.front() != '[' || span.back() != ']') {
        return false;
    }
    const std::string_view inner = span.substr(1, span.size() - 2);
    return letter_digit_words(inner) || ipa_form(inner, marks);
}

// A reference number whose part after the slash keeps its leading zero: «2024/0153» is to tusen
// og tjuefire skråstrek null en fem tre.
Readings zero_led_slash_pair(std::string_view span) {
    static constexpr std::array<std::string_view, 10> DIGITS = {"null", "en",   "to",  "tre",  "fire",
                                                                "fem",  "seks", "sju", "åtte", "ni"};
    const std::optional<common::SlashPair> pair = common::zero_led_slash_pair(span);
    const std::optional<std::string> first = pair ? number::cardinal(pair->first, false) : std::nullopt;
    // Empty both when the span is no such pair and when its first part is no cardinal.
    if (!first) {
        return {};
    }
    return {{*first + " skråstrek " + common::digit_words(pair->second, DIGITS), 0.0}};
}

Readings slash_pair(std::string_view span) {
    const std::optional<common::SlashPair> pair = common::slash_pair(span);
    if (!pair) {
        return zero_led_slash_pair(span);
    }
    // A season reads as years: «2023/24» is to tusen og tjuetre tjuefire.
    const auto words = [&pair](std::string_view part) -> std::optional<std::string> {
        // Only the four-digit part of a season is a year, read by the first entry of date::year;
        // the 24 of «2023/24» is a plain cardinal.
        if (pair->season && part.size() == 4) {
            const Readings years = date::year(part);
            return years.empty() ? std::nullopt : std::optional<std::string>(years.front().text);
        }
        return number::cardinal(part, false);
    };
    const std::optional<std::string> first = words(pair->first);
    const std::optional<std::string> second = words(pair->second);
    if (!first || !second) {
        return {};
    }
    // The parts of a season follow each other with a blank; other pairs say the slash as
    // "skråstrek".
    return {{*first + (pair->season ? " " : " skråstrek ") + *second, 0.0}};
}

}  // namespace talvex_textnorm::lang::nb::readings
