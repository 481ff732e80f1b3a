/*
 * Recognizes decades, numeric dates and years with an era mark, and turns them into Arabic words.
 * The candidates pass checks shape, ranges and neighbouring words, but records only an end, a
 * weight and a Form id. The materialize pass splits the digits of the chosen reading again with
 * the same run limits and writes a date tag, relying on the earlier checks instead of repeating
 * them. A form's limits must therefore change in both places together. Finally verbalize joins the
 * fields of that tag into the spoken text.
 */
#include "date.h"

#include "../../text.h"
#include "../common.h"
#include "cardinal.h"
#include "char_util.h"

#include <array>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::ar::date {

namespace {

// Carried in Candidate::id from candidates to materialize, where it alone tells which shape
// matched. Prefixed compares it as well when it looks for a reading again.
enum Form : int32_t {
    DECADE = 0,
    DAY_MONTH_YEAR = 1,
    YEAR_MONTH_DAY = 2,
    GREGORIAN_MARK = 3,
    HIJRI_MARK = 4,
    SPACED_HIJRI_MARK = 5,
    BEFORE_ERA = 6,
    COMMON_ERA = 7,
    MONTH_YEAR = 8,
    DAY_MONTH = 9,
};

// These words are ASCII, which lets candidates use their byte length as a count of code points.
constexpr std::array<std::string_view, 4> BEFORE_WORDS = {"BC", "B.C.", "BCE", "B.C.E."};
constexpr std::array<std::string_view, 4> COMMON_WORDS = {"AD", "A.D.", "CE", "C.E."};

using Decades = std::vector<std::pair<std::u32string, std::string>>;

const Decades & decades() {
    static const Decades DECADES = [] {
        // The first two digits of the year map to the century numbered one higher: 19 is the
        // twentieth.
        static constexpr std::pair<std::string_view, std::string_view> CENTURIES[] = {
            {"15", "القرن السادس عشر"}, {"16", "القرن السابع عشر"},    {"17", "القرن الثامن عشر"},
            {"18", "القرن التاسع عشر"}, {"19", "القرن العشرين"}, {"20", "القرن الحادي والعشرين"},
        };
        static constexpr std::pair<std::string_view, std::string_view> TENS[] = {
            {"20", "عشرينيات"}, {"30", "ثلاثينيات"}, {"40", "أربعينيات"}, {"50", "خمسينيات"},
            {"60", "ستينيات"},  {"70", "سبعينيات"},  {"80", "ثمانينيات"}, {"90", "تسعينيات"},
        };
        // Decades ending in 00 and 10 have no word among the tens, so they are said as عقد with
        // the year. Those listed here are the only ones read; "1700s" finds no key.
        static constexpr std::pair<std::string_view, std::string_view> YEARS[] = {
            {"1800", "عقد ألف وثمان مئة"}, {"1810", "عقد ألف وثمان مئة وعشرة"},
            {"1900", "عقد ألف وتسع مئة"},  {"1910", "عقد ألف وتسع مئة وعشرة"},
            {"2000", "عقد الألفين"},       {"2010", "عقد ألفان وعشرة"},
        };
        Decades out;
        const auto add = [&out](const std::string & key, std::string_view words) {
            out.emplace_back(text::decode_utf8(key), std::string(words));
        };
        for (const auto & century : CENTURIES) {
            for (const auto & decade : TENS) {
                const std::string key = std::string(century.first) + std::string(decade.first);
                // "19" and "80" make the keys "1980s" and "1980's", both said as ثمانينيات القرن
                // العشرين.
                const std::string words = std::string(decade.second) + " " + std::string(century.second);
                add(key + "s", words);
                add(key + "'s", words);
            }
        }
        for (const auto & year : YEARS) {
            add(std::string(year.first) + "s", year.second);
            add(std::string(year.first) + "'s", year.second);
        }
        // A short decade names no century and takes the article: "'80s" is الثمانينيات. The
        // straight and the curly apostrophe each need a key, as keys are compared exactly.
        for (const auto & decade : TENS) {
            const std::string words = "ال" + std::string(decade.second);
            add("'" + std::string(decade.first) + "s", words);
            add("\u2019" + std::string(decade.first) + "s", words);
        }
        return out;
    }();
    return DECADES;
}

const text::Table & months() {
    static const text::Table TABLE = common::embedded_table("ar-months.tsv");
    return TABLE;
}

// A quick test that spares most positions the walk through the decade list. It lets more through
// than the list holds: "1234s" passes here and then matches no key. `p` must lie inside the text.
bool looks_like_decade(std::u32string_view chars, size_t p) {
    const char32_t c = chars[p];
    if (c == '1' || c == '2') {
        const char32_t after = char_util::char_at(chars, p + 4);
        return char_util::ascii_digit_at(chars, p + 1) && char_util::ascii_digit_at(chars, p + 2) &&
               char_util::ascii_digit_at(chars, p + 3) && (after == 's' || after == '\'');
    }
    return (c == '\'' || c == 0x2019) && char_util::ascii_digit_at(chars, p + 1) &&
           char_util::ascii_digit_at(chars, p + 2) && char_util::char_at(chars, p + 3) == 's';
}

// The end of the digit run from p, reading at most `limit` digits.
size_t run_end(std::u32string_view chars, size_t p, size_t limit) {
    // Callers pass one digit more than they accept, so a full run means "too long": with a limit
    // of 5, a five-digit number is told apart from a year. When no digit stands at `p`, the result
    // is `p` itself, a run of length 0.
    size_t i = p;
    while (i < chars.size() && i - p < limit && char_util::is_digit(chars[i])) {
        ++i;
    }
    return i;
}

int64_t year_weight(std::u32string_view chars, size_t from, size_t to, double base, double failed) {
    // The cost of reading the year as a cardinal is added to the base. A span that cannot be read
    // that way weighs `failed`, which the callers here set equal to the base.
    const std::optional<cardinal::Number> year = cardinal::parse_cardinal_span(chars, from, to, false);
    return common::to_weight(year ? base + year->cost : failed);
}

// Holds four-digit years to 1000 through 2999 in any of the three digit sets. It reads chars[p]
// unchecked, so the run's length has to be tested first.
bool first_is_1_or_2(std::u32string_view chars, size_t p) {
    const int d = char_util::digit_value(chars[p]);
    return d == 1 || d == 2;
}

// Whether عام or سنة and a blank stand before chars[p]: then a م after the number is the
// era (عام 476 م), not metres.
bool after_year_word(std::u32string_view chars, size_t p) {
    // Only the characters right before the number are compared, so the word also counts with a
    // letter joined to its front, as in "لعام 476 م".
    for (const std::u32string_view word : {std::u32string_view(U"عام "), std::u32string_view(U"سنة ")}) {
        if (p >= word.size() && chars.substr(p - word.size(), word.size()) == word) {
            return true;
        }
    }
    return false;
}

// Whether a weekday and a blank stand before chars[p]: then a day and a month follow
// ("الخميس 14/3").
bool after_weekday(std::u32string_view chars, size_t p) {
    static constexpr std::u32string_view WEEKDAYS[] = {U"الأحد ",    U"الاثنين ", U"الإثنين ", U"الثلاثاء ",
                                                       U"الأربعاء ", U"الخميس ",  U"الجمعة ",  U"السبت "};
    for (const std::u32string_view word : WEEKDAYS) {
        if (p >= word.size() && chars.substr(p - word.size(), word.size()) == word) {
            return true;
        }
    }
    return false;
}

std::string tag_text(std::initializer_list<std::pair<std::string_view, std::string>> fields) {
    std::string out;
    common::TagWriter tag(out, "date");
    for (const auto & f : fields) {
        tag.field(f.first, f.second);
    }
    tag.close();
    return out;
}

}  // namespace

std::optional<std::string_view> get_month_name(uint32_t month) {
    // The key is the plain number, so the month of "08/2027" is looked up as "8".
    const text::RowRange rows = months().exact(std::to_string(month));
    if (rows.empty()) {
        return std::nullopt;
    }
    return std::string_view((*rows.begin()).value);
}

void DateClassifier::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (pos >= chars.size() || !char_util::left_edge(chars, pos)) {
        return;
    }
    if (looks_like_decade(chars, pos)) {
        for (const auto & entry : decades()) {
            const std::u32string & key = entry.first;
            if (common::starts_with(chars, pos, key) && char_util::right_edge(chars, pos + key.size())) {
                out.push_back({std::string(), pos + key.size(), 1000000, DECADE});
            }
        }
    }
    // A decade that starts with an apostrophe is done here, as the remaining forms all begin with
    // a digit.
    if (!char_util::is_digit(chars[pos])) {
        return;
    }
    // At most four digits may lead a date or year; a fifth one rejects the number altogether.
    const size_t e1 = run_end(chars, pos, 5);
    const size_t r1 = e1 - pos;
    if (r1 == 5) {
        return;
    }
    const char32_t separator = char_util::char_at(chars, e1);
    if (separator == '-' || separator == '.' || separator == '/') {
        const size_t e2 = run_end(chars, e1 + 1, 3);
        const size_t r2 = e2 - e1 - 1;
        // The same separator has to stand in both places, so "12/3-2020" is no full date.
        if (r2 >= 1 && r2 <= 2 && char_util::char_at(chars, e2) == separator) {
            const size_t e3 = run_end(chars, e2 + 1, 5);
            const size_t r3 = e3 - e2 - 1;
            const uint64_t v1 = char_util::digits_value(chars, pos, e1);
            const uint64_t v2 = char_util::digits_value(chars, e1 + 1, e2);
            const uint64_t v3 = char_util::digits_value(chars, e2 + 1, e3);
            const bool edge = char_util::right_edge(chars, e3);
            // "25/12/2020" fits: one or two digits, then a month, then a four-digit year. The
            // length test on the last run comes before first_is_1_or_2, which keeps that read
            // inside the text.
            if (r1 <= 2 && r3 == 4 && first_is_1_or_2(chars, e2 + 1) && v1 >= 1 && v1 <= 31 && v2 >= 1 && v2 <= 12 &&
                edge) {
                out.push_back({std::string(), e3, year_weight(chars, e2 + 1, e3, 1.1, 1.1), DAY_MONTH_YEAR});
            }
            // "2020-12-25" fits, but points are not accepted in this order. An empty last run
            // passes r3 < 3 and is then turned away because its value is 0.
            if (separator != '.' && r1 == 4 && first_is_1_or_2(chars, pos) && r3 < 3 && v2 >= 1 && v2 <= 12 &&
                v3 >= 1 && v3 <= 31 && edge) {
                out.push_back({std::string(), e3, year_weight(chars, pos, e1, 1.1, 1.1), YEAR_MONTH_DAY});
            }
        }
        // A day and a month after a weekday or a word of dates, lighter than their fraction: "الخميس
        // 14/3", "بتاريخ 12/3"; after a preposition only a day past the twelfth ("حتى 31/12"; "حتى 1/2
        // الكمية" is a half).
        const uint64_t day = char_util::digits_value(chars, pos, e1);
        const uint64_t day_month = char_util::digits_value(chars, e1 + 1, e2);
        static constexpr std::u32string_view DATE_WORDS[] = {U"بتاريخ", U"تاريخ", U"يوم"};
        static constexpr std::u32string_view PREPOSITIONS[] = {U"من", U"إلى", U"في", U"قبل", U"بعد", U"منذ", U"حتى"};
        // Only a single blank may part the number from the word. Any other boundary makes the loop
        // below stop at once and leaves the word empty.
        const size_t word_end = pos > 1 && chars[pos - 1] == ' ' ? pos - 1 : pos;
        size_t word = word_end;
        // Takes up to seven letters plus the blank, just enough for the longest listed word with a
        // conjunction, "وبتاريخ".
        while (word > 0 && pos - word < 8 && !char_util::is_boundary(chars[word - 1])) {
            --word;
        }
        const std::u32string_view word_before = chars.substr(word, word_end - word);
        // None of the listed words starts with و, so dropping it cannot hide one: "ومن" is looked
        // up as من.
        const std::u32string_view before =
            word_before.size() > 2 && word_before[0] == U'و' ? word_before.substr(1) : word_before;  // "ويوم"
        const auto listed = [&](const auto & words) {
            return std::find(std::begin(words), std::end(words), before) != std::end(words);
        };
        // ("في 03/05", "3/05": a part led by a zero makes no fraction.)
        const bool zero_led = (r1 == 2 && chars[pos] == '0') || (r2 == 2 && chars[e1 + 1] == '0');
        // ("تأكيد الحضور قبل 1/3.": after a word of time a day and month that end the clause.)
        static constexpr std::u32string_view TIME_PREPOSITIONS[] = {U"قبل", U"بعد", U"منذ"};
        // One blank may stand between the date and the mark that ends the clause, as in "قبل 1/3
        // .".
        const size_t mark = char_util::char_at(chars, e2) == ' ' ? e2 + 1 : e2;
        const bool clause_ends = mark >= chars.size() || text::among(U".,،؛!?)", chars[mark]);
        // "حتى 31/12" is dated because 31 is above 12. "حتى 1/2 الكمية" meets none of the
        // conditions, so it gets no date reading here.
        const bool dated = after_weekday(chars, pos) || listed(DATE_WORDS) || (day > 12 && listed(PREPOSITIONS)) ||
                           zero_led || (clause_ends && listed(TIME_PREPOSITIONS));
        // A second slash after the month leaves "12/3/2020" to the full date forms, and a month
        // run of three digits is refused.
        if (separator == '/' && r1 <= 2 && r2 >= 1 && r2 <= 2 && day >= 1 && day <= 31 && day_month >= 1 &&
            day_month <= 12 && char_util::char_at(chars, e2) != separator && char_util::right_edge(chars, e2) &&
            dated) {
            out.push_back({std::string(), e2, common::to_weight(0.9), DAY_MONTH});
        }
        // A month of two digits and a year, as a label's expiry: "08/2027" is أغسطس ألفان وسبعة وعشرون.
        const uint64_t month = char_util::digits_value(chars, pos, e1);
        // Measured afresh because e2 stops after three digits and could not show a four-digit
        // year. The first part needs two digits, so "8/2027" is not read as a month and year.
        const size_t year_end = run_end(chars, e1 + 1, 5);
        const uint64_t year = char_util::digits_value(chars, e1 + 1, year_end);
        if (separator == '/' && r1 == 2 && month >= 1 && month <= 12 && year_end - e1 - 1 == 4 && year >= 1900 &&
            year < 2100 && char_util::right_edge(chars, year_end)) {
            out.push_back({std::string(), year_end, year_weight(chars, e1 + 1, year_end, 0.9, 0.9), MONTH_YEAR});
        }
    }
    // The era marks all follow the digits; leaving here also makes the direct reads of chars[e1]
    // below valid.
    if (e1 >= chars.size()) {
        return;
    }
    // A year word before the number admits one to four digits, as in "عام 476 م". Without it the
    // number must have four and begin with 1 or 2.
    const bool named = after_year_word(chars, pos);
    if (named || (r1 == 4 && first_is_1_or_2(chars, pos))) {
        const int64_t weight = year_weight(chars, pos, e1, 0.9, 0.9);
        // The mark must end its word: "2020م" matches, but not when more letters follow the م. The
        // chain adds at most one candidate.
        if (chars[e1] == 0x645 && char_util::right_edge(chars, e1 + 1)) {
            out.push_back({std::string(), e1 + 1, weight, GREGORIAN_MARK});
        } else if (named && chars[e1] == ' ' && char_util::char_at(chars, e1 + 1) == 0x645 &&
                   char_util::right_edge(chars, e1 + 2)) {
            // A blank before the م is accepted only after a year word, since "1500 م" may as well
            // be a length.
            out.push_back({std::string(), e1 + 2, weight, GREGORIAN_MARK});
        } else if (chars[e1] == 0x647 && char_util::char_at(chars, e1 + 1) == 0x640 &&
                   char_util::right_edge(chars, e1 + 2)) {
            // The ه needs its stretch, "1445هـ"; without it the letter is not taken as an era
            // mark.
            out.push_back({std::string(), e1 + 2, weight, HIJRI_MARK});
        } else if (chars[e1] == ' ' && char_util::char_at(chars, e1 + 1) == 0x647 &&
                   char_util::char_at(chars, e1 + 2) == 0x640 && char_util::right_edge(chars, e1 + 3)) {
            out.push_back({std::string(), e1 + 3, weight, SPACED_HIJRI_MARK});
        }
    }
    // The Latin era words need a blank before them but no four-digit year, so "44 BC" is read.
    if (char_util::digit_value(chars[pos]) != 0 && chars[e1] == ' ') {
        const int64_t weight = year_weight(chars, pos, e1, 1.1, 1.1);
        const auto eras = [&](const std::array<std::string_view, 4> & words, int32_t id) {
            for (const std::string_view w : words) {
                const size_t end = e1 + 1 + w.size();
                // The edge test keeps a shorter word from matching inside a longer one: in "44
                // BCE" the E after "BC" is no boundary, so only "BCE" fits.
                if (char_util::spells(chars, e1 + 1, w) && char_util::right_edge(chars, end)) {
                    out.push_back({std::string(), end, weight, id});
                }
            }
        };
        eras(BEFORE_WORDS, BEFORE_ERA);
        eras(COMMON_WORDS, COMMON_ERA);
    }
}

void DateClassifier::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const size_t e = candidate.end;
    if (candidate.id == DECADE) {
        for (const auto & entry : decades()) {
            // Comparing the length as well as the text finds the very key that matched in
            // candidates.
            if (entry.first.size() == e - start && common::starts_with(chars, start, entry.first)) {
                candidate.text = tag_text({{"text", entry.second}});
                return;
            }
        }
        return;
    }
    // The same limit as in candidates, so the parts are cut at the same places.
    const size_t e1 = run_end(chars, start, 5);
    const uint64_t first = char_util::digits_value(chars, start, e1);
    // The year after its month is in the genitive, as with the month written out (مارس ألفين
    // وعشرين), and so is the day after a preposition (في خمسة وعشرين ديسمبر).
    if (candidate.id == MONTH_YEAR) {
        // The number was held to 1 through 12 in candidates, so the fallback name is used only
        // when the table has no row for it.
        const std::optional<std::string_view> month = get_month_name(static_cast<uint32_t>(first));
        candidate.text = tag_text(
            {{"text", std::string(month ? *month : "يناير") + " " +
                          cardinal::in_genitive(cardinal::spell_cardinal(char_util::digits_value(chars, e1 + 1, e)))}});
        return;
    }
    if (candidate.id == DAY_MONTH) {
        const std::optional<std::string_view> month =
            get_month_name(static_cast<uint32_t>(char_util::digits_value(chars, e1 + 1, e)));
        // The day is spelled in its plain form first and changed only when the word before the
        // date calls for the genitive.
        const std::string day = cardinal::spell_cardinal(first);
        candidate.text =
            tag_text({{"text", (cardinal::after_genitive_word(chars, start) ? cardinal::in_genitive(day) : day) + " " +
                                   std::string(month ? *month : "يناير")}});
        return;
    }
    if (candidate.id == DAY_MONTH_YEAR || candidate.id == YEAR_MONTH_DAY) {
        // The month is the middle part in both orders. For "2020-12-25", first is 2020, second 12
        // and third 25, so the outer two are swapped when the year leads.
        const size_t e2 = run_end(chars, e1 + 1, 3);
        const uint64_t second = char_util::digits_value(chars, e1 + 1, e2);
        const uint64_t third = char_util::digits_value(chars, e2 + 1, e);
        const bool day_first = candidate.id == DAY_MONTH_YEAR;
        const std::optional<std::string_view> month = get_month_name(static_cast<uint32_t>(second));
        const std::string day = cardinal::spell_cardinal(day_first ? first : third);
        // Day, month and year are written as separate fields and always in this order, the one
        // verbalize takes them in. The year is in the genitive whatever stands before the date.
        candidate.text =
            tag_text({{"day", cardinal::after_genitive_word(chars, start) ? cardinal::in_genitive(day) : day},
                      {"month", std::string(month ? *month : "يناير")},
                      {"year", cardinal::in_genitive(cardinal::spell_cardinal(day_first ? third : first))}});
        return;
    }
    std::string_view era;
    // Joined and spaced marks differ only in where the reading ends, so they share a word. An id
    // outside these forms leaves the candidate's text as it was.
    switch (candidate.id) {
    case GREGORIAN_MARK:
    case COMMON_ERA:
        era = "ميلادي";
        break;
    case HIJRI_MARK:
    case SPACED_HIJRI_MARK:
        era = "هجري";
        break;
    case BEFORE_ERA:
        era = "قبل الميلاد";
        break;
    default:
        return;
    }
    // `first` is the whole year, as candidates accepted no more than four digits. Only the number
    // changes its case after a preposition; the era word stays the same.
    const std::string year = cardinal::spell_cardinal(first);
    candidate.text =
        tag_text({{"year", cardinal::after_genitive_word(chars, start) ? cardinal::in_genitive(year) : year},
                  {"era", std::string(era)}});
}

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    if (fields.empty()) {
        return std::nullopt;
    }
    common::Fields f(fields);
    // Decades, month with year and day with month arrive as one finished text and are returned
    // unchanged, provided that no other field comes with it.
    if (fields[0].key == "text" && common::str_value(fields[0].value)) {
        const std::optional<std::string_view> text = f.take("text");
        if (fields.size() != 1) {
            return std::nullopt;
        }
        return std::string(*text);
    }
    const std::optional<std::string_view> day = f.take("day");
    const std::optional<std::string_view> month = f.take("month");
    const std::optional<std::string_view> year = f.take("year");
    // Each remaining shape has a year: day, month and year, or year and era.
    if (!year) {
        return std::nullopt;
    }
    std::optional<std::string_view> era;
    // Only an era may follow the year; any other field, or one after the era, refuses the whole
    // tag.
    if (!f.at_end()) {
        era = f.take("era");
        if (!era || !f.at_end()) {
            return std::nullopt;
        }
    }
    if (day && month) {
        return std::string(*day) + " " + std::string(*month) + " " + std::string(*year);
    }
    if (era) {
        return std::string(*year) + " " + std::string(*era);
    }
    // A year alone, or with just one of day and month and no era, gives no words.
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::ar::date
