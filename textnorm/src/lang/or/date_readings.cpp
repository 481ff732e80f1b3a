/*
 * Reads Odia spans that hold a time or a date and adds weighted candidates to the caller's list.
 * clock takes the forms with a colon or a half-day mark; a score, a scale and a plain clock each
 * end the search, after which half-day marks and case endings are tried together. dates instead
 * runs all its readers on the same span, gathers their results as Reading values and turns those
 * into output at the end, so one span may get several readings. The readers share the year, number
 * and month tables of datetime and graph_utils, and a reader that finds no match leaves the list
 * as it was.
 */
#include "../../text.h"
#include "../common.h"
#include "datetime.h"
#include "graph_utils.h"
#include "measure_money.h"
#include "mod.h"
#include "numbers.h"
#include "readings.h"

#include <algorithm>

namespace talvex_textnorm::lang::odia::readings {

namespace {

using common::ends_with;

// The written form stands after the number, but its word is spoken before it.
struct Era {
    std::string_view form;
    std::string_view word;
};

constexpr std::string_view BCE = "ଖ୍ରୀଷ୍ଟପୂର୍ବ";
constexpr std::string_view CE = "ଖ୍ରୀଷ୍ଟାବ୍ଦ";
// Some forms end in another, as BCE does in CE. eras tries each form, and for the shorter one the
// text left over is "500 B", which must still pass as a cardinal to give a reading.
constexpr Era ERAS[] = {
    {"BC", BCE}, {"B.C.", BCE}, {"BCE", BCE}, {"B.C.E.", BCE}, {"ଖ୍ରୀ.ପୂ.", BCE}, {BCE, BCE},
    {"AD", CE},  {"A.D.", CE},  {"CE", CE},   {"C.E.", CE},    {CE, CE},
};

constexpr std::string_view DECADE_SUFFIXES[] = {"s", "'s", " ଦଶକ", " ର ଦଶକ"};

// Words after which four digits are a year, kept after it: 1936 ମସିହାରେ is ଉନିଶ ଶହ ଛତିଶ ମସିହାରେ.
constexpr std::string_view YEAR_WORDS[] = {"ମସିହା", "ମସିହାରେ", "ମସିହାର", "ମସିହାରୁ"};

// The mark decides which half of the day the hour belongs to; pm adds 12 to the hour before its
// part of the day is chosen.
struct HalfDay {
    std::string_view mark;
    bool pm;
};

constexpr HalfDay HALF_DAY[] = {
    {"am", false}, {"AM", false}, {"a.m.", false}, {"A.M.", false},
    {"pm", true},  {"PM", true},  {"p.m.", true},  {"P.M.", true},
};

// Declared early because half_day needs it. Lengths are counted in characters here, since an Odia
// digit takes three bytes in UTF-8.
size_t length(std::string_view text);

// 9:15 am is ସକାଳ ନଅଟା ପନ୍ଦର: the mark becomes the part of the day before the time.
void half_day(const Span & s, Out & out) {
    for (const HalfDay & h : HALF_DAY) {
        if (!ends_with(s.text, h.mark)) {
            continue;
        }
        // The clock is a copy, not a view, because a point in it may be overwritten with a colon
        // below.
        std::string clock(
            numbers::minus_trailing_space(std::string_view(s.text).substr(0, s.text.size() - h.mark.size())));
        // A range of bare hours before one mark, 10-11 AM: ସକାଳ ଦଶଟାରୁ ଏଗାରଟା, when the second is later.
        if (const size_t dash = clock.find('-'); dash != std::string::npos) {
            const auto first = datetime::numeric(std::string_view(clock).substr(0, dash), 12, false);
            const auto second =
                first ? datetime::numeric(std::string_view(clock).substr(dash + 1), 12, false) : std::nullopt;
            // Both hours lie in the same half of the day, and the part of the day is said once,
            // from the first: 2-4 pm takes day_part(14). Five characters are the longest such
            // range, as in 10-11. A second hour of 12 is excluded because it belongs to the other
            // half.
            if (second && *first > 0 && *first < *second && *second < 12 && length(clock) <= 5) {
                push(out, s.end, CALENDAR_WEIGHT, CLOCK_ID,
                     std::string(day_part(*first + (h.pm ? 12 : 0))) + " " +
                         std::string(graph_utils::NUMBER_WORDS[*first]) + "ଟାରୁ " +
                         std::string(graph_utils::NUMBER_WORDS[*second]) + "ଟା");
            } else if (second && h.pm && *first > 0 && *first < 12 && (*second < *first || *second == 12) &&
                       length(clock) <= 5) {
                // Across noon, 11-1 PM: ସକାଳ ଏଗାରଟାରୁ ମଧ୍ୟାହ୍ନ ଏକଟା.
                push(out, s.end, CALENDAR_WEIGHT, CLOCK_ID,
                     std::string(day_part(*first)) + " " + std::string(graph_utils::NUMBER_WORDS[*first]) + "ଟାରୁ " +
                         std::string(day_part(*second % 12 + 12)) + " " +
                         std::string(graph_utils::NUMBER_WORDS[*second]) + "ଟା");
            }
            // A text with a hyphen ends here, with or without a reading, and is not tried as a
            // single time.
            continue;
        }
        // A point may part the hour and its minutes, 8.30 am.
        if (const size_t point = clock.find('.'); point != std::string::npos &&
                                                  length(std::string_view(clock).substr(point + 1)) == 2 &&
                                                  clock.find(':') == std::string::npos) {
            // The rest of the function then sees one form: 8.30 becomes 8:30, which accepts_clock
            // and write_clock receive like a time written with a colon.
            clock[point] = ':';
        }
        const std::optional<unsigned> hour =
            datetime::numeric(std::string_view(clock).substr(0, clock.find(':')), 12, false);
        // A bare hour, 10 AM, is ସକାଳ ଦଶଟା.
        const bool bare = hour && *hour > 0 && clock.find(':') == std::string_view::npos && length(clock) <= 2;
        // A bare hour skips accepts_clock, having been checked by its range and its length of two
        // characters at most. A blank left inside means there are other words before the mark.
        if (!hour || clock.find(' ') != std::string_view::npos || (!bare && !datetime::accepts_clock(clock, true))) {
            continue;
        }
        // The remainder puts twelve at the start of its half: 12 am is hour 0, ରାତି, and 12 pm is
        // hour 12, ମଧ୍ୟାହ୍ନ. 9 pm becomes 21.
        std::string words(day_part(*hour % 12 + (h.pm ? 12 : 0)));
        words += " ";
        if (bare) {
            words += graph_utils::NUMBER_WORDS[*hour];
            words += "ଟା";
        } else {
            datetime::write_clock(words, clock);
        }
        push(out, s.end, CALENDAR_WEIGHT, CLOCK_ID, std::move(words));
    }
}

// A reading on its way from one of the date readers to dates, which gives it the span's end,
// weight and id.
struct Reading {
    std::string text;  // words, or a whole date tag when `tag`
    // Added to CALENDAR_WEIGHT for readings in words; a tag goes out with the plain weight.
    int64_t adjustment = 0;
    bool tag = false;
};

// Cuts at single bytes, so the marks must be ASCII; then no multi-byte character is split. Empty
// pieces are kept: "1//2" gives three, and a text with n marks gives n + 1.
std::vector<std::string_view> split_at(std::string_view text, std::string_view marks) {
    std::vector<std::string_view> pieces;
    size_t at = 0;
    for (;;) {
        const size_t cut = text.find_first_of(marks, at);
        pieces.push_back(text.substr(at, cut == std::string_view::npos ? cut : cut - at));
        if (cut == std::string_view::npos) {
            return pieces;
        }
        at = cut + 1;
    }
}

// The number of bytes of `text` that are one of `marks`: the pieces of split_at less one.
size_t marks_in(std::string_view text, std::string_view marks) {
    // The marks are a few bytes: a loop over them, not a search per character.
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [marks](char c) {
        return std::any_of(marks.begin(), marks.end(), [c](char m) { return m == c; });
    }));
}

// The digits must come from one script, ASCII or Odia, without mixing. An empty text passes, so
// the caller still has to parse the piece.
bool one_digit_set(std::string_view text) {
    const std::u32string chars = text::decode_utf8(text);
    const auto all = [&](char32_t lo, char32_t hi) {
        for (const char32_t c : chars) {
            if (c < lo || c > hi) {
                return false;
            }
        }
        return true;
    };
    return all('0', '9') || all(0x0B66, 0x0B6F);
}

// Counts code points, as next_char moves i past a whole character: ୧୯୪୭ is 4 here though it takes
// twelve bytes.
size_t length(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++n) {
        text::next_char(text, i);
    }
    return n;
}

void numeric_dates(std::string_view text, std::vector<Reading> & list) {
    // A month of two digits and a year: 05/2021 is ମଇ ଦୁଇ ହଜାର ଏକୋଇଶ, no fraction.
    if (marks_in(text, "/") == 1 && marks_in(text, "-.") == 0) {
        const size_t slash = text.find('/');
        // The month needs both its digits, so 5/2021 gets no reading here and 3/4 is left as a
        // fraction. The year is not looked at unless the month has parsed.
        const auto month = length(text.substr(0, slash)) == 2 ? datetime::numeric(text.substr(0, slash), 12, false)
                                                               : std::nullopt;
        const auto year = month && length(text.substr(slash + 1)) == 4 ? datetime::year(text.substr(slash + 1))
                                                                        : std::nullopt;
        if (year) {
            list.push_back({std::string(datetime::MONTHS[*month - 1]) + " " + year->first, year->second});
        }
        // One slash with no other mark is settled at this point, as the full dates below need two
        // marks.
        return;
    }
    // The same mark twice: 9.2/10 is a rating, no date.
    if (marks_in(text, "/-.") != 2 || marks_in(text, "/") == 1 || marks_in(text, "-") == 1) {
        // With two marks in total and neither the slash nor the hyphen occurring once, both marks
        // must be the same. The split below therefore yields exactly three pieces.
        return;
    }
    const std::vector<std::string_view> p = split_at(text, "/-.");
    if (one_digit_set(p[1])) {
        const auto day = datetime::numeric(p[0], 31, false);
        const auto month = datetime::numeric(p[1], 12, false);
        const auto year = datetime::year(p[2]);
        const size_t n = length(p[2]);
        // Day, month, year: 15/08/2024 takes the words for 15, then MONTHS[7], then the year. The
        // year may have two or four digits, and its adjustment is carried into the weight.
        if (day && month && year && (n == 2 || n == 4)) {
            list.push_back({std::string(graph_utils::NUMBER_WORDS[*day]) + " " +
                                std::string(datetime::MONTHS[*month - 1]) + " " + year->first,
                            year->second});
        }
    }
    // Year first needs the full widths 4, 2 and 2, as in 2024-08-15. This order gives a finished
    // date tag with named fields instead of a phrase.
    if (length(p[0]) == 4 && length(p[1]) == 2 && length(p[2]) == 2) {
        const auto year = datetime::year(p[0]);
        const auto month = datetime::numeric(p[1], 12, false);
        const auto day = datetime::numeric(p[2], 31, false);
        if (year && month && day) {
            const std::string tag = "date { year: \"" + year->first + "\" month: \"" +
                                    std::string(datetime::MONTHS[*month - 1]) + "\" day: \"" +
                                    std::string(graph_utils::NUMBER_WORDS[*day]) + "\" }";
            // The text is already complete markup, so the flag keeps dates from treating it as
            // words; the year's adjustment is left out.
            list.push_back({std::move(tag), 0, true});
        }
    }
}

void month_dates(std::string_view text, std::vector<Reading> & list) {
    const size_t spaces = marks_in(text, " ");
    if (spaces != 1 && spaces != 2) {
        return;
    }
    // The month word is looked up before the words are cut: most spans have none.
    const size_t first = text.find(' ');
    // With a single blank there is no second one, and the month word runs to the end of the text.
    const size_t second = text.find(' ', first + 1);
    const std::string_view month_word = text.substr(first + 1, second == std::string_view::npos ? second : second - first - 1);
    bool month = false;
    for (const std::string_view m : datetime::MONTHS) {
        month = month || month_word == m;
    }
    // Another spelling is accepted and spoken as it was written, because name still points at the
    // month word of the text.
    for (const std::string_view m : datetime::OTHER_MONTH_SPELLINGS) {
        month = month || month_word == m;
    }
    std::string_view name = month_word;
    for (size_t k = 0; k < datetime::ENGLISH_MONTHS.size(); ++k) {
        if (month_word == datetime::ENGLISH_MONTHS[k]) {
            month = true;
            // An English name is replaced by the Odia month. The remainder lets the table hold
            // further rounds of twelve: entries 0 and 12 are both the first month.
            name = datetime::MONTHS[k % 12];
        }
    }
    if (!month) {
        return;
    }
    const std::vector<std::string_view> w = split_at(text, " ");
    const auto day = datetime::numeric(w[0], 31, false);
    if (!month || !day) {
        return;
    }
    std::string words = std::string(graph_utils::NUMBER_WORDS[*day]) + " " + std::string(name);
    if (w.size() == 3) {
        // The year is read as in numeric dates (ଉନିଶ ଶହ ସତଚାଳିଶ); its weight stays that of the date.
        const auto year = datetime::year(w[2]);
        // A third word that is no year drops the whole reading; the day and month are not read
        // without it.
        if (!year) {
            return;
        }
        words += " " + year->first;
    }
    list.push_back({std::move(words), 0});
}

void eras(std::string_view text, std::vector<Reading> & list) {
    for (const Era & e : ERAS) {
        if (ends_with(text, e.form)) {
            const std::string_view number = numbers::minus_trailing_space(text.substr(0, text.size() - e.form.size()));
            // The number is read as a plain cardinal, not in the hundreds style of datetime::year.
            // What is left before the era must be a number as a whole.
            if (const std::optional<std::string> words = graph_utils::cardinal(number)) {
                list.push_back({std::string(e.word) + " " + *words, 0});
            }
        }
    }
}

void decades(std::string_view text, std::vector<Reading> & list) {
    // A case ending goes on after ଦଶକ: 1990 ଦଶକରେ is ଉନିଶ ଶହ ନବେ ଦଶକରେ.
    std::string_view ending;
    for (const std::string_view e : CASE_ENDINGS) {
        // An ending is looked for only behind ଦଶକ, so the "s" forms are untouched. The first one
        // that fits is kept and later ones are passed over.
        if (ending.empty() && ends_with(text, std::string(" ଦଶକ") + std::string(e))) {
            ending = e;
        }
    }
    // With the ending off, the text closes in ଦଶକ again and matches the suffix table; the ending
    // is put back when the words are built.
    text.remove_suffix(ending.size());
    for (const std::string_view suffix : DECADE_SUFFIXES) {
        if (!ends_with(text, suffix)) {
            continue;
        }
        std::string_view number = text.substr(0, text.size() - suffix.size());
        // An apostrophe may stand for the century: '90s is read from 90.
        if (common::starts_with(number, "'")) {
            number.remove_prefix(1);
        }
        const auto d = graph_utils::digit_values(number);
        // A decade has two or four digits and ends in zero, so 90 and 1990 pass while 1995 and 990
        // do not. The size tests come first, so back() is not called on an empty list.
        if (!d || (d->size() != 2 && d->size() != 4) || d->back() != 0) {
            continue;
        }
        if (const auto year = datetime::year(number)) {
            // Whichever suffix was written, the words end in ଦଶକ: 1990s is ଉନିଶ ଶହ ନବେ ଦଶକ.
            list.push_back({year->first + " ଦଶକ" + std::string(ending), year->second});
        }
    }
}

void years_before_a_word(std::string_view text, std::vector<Reading> & list) {
    const size_t space = text.find(' ');
    // The text after the first blank must equal one of the year words exactly, so a further word
    // behind it prevents the reading.
    if (space == std::string_view::npos || length(text.substr(0, space)) != 4 ||
        !common::contains(YEAR_WORDS, text.substr(space + 1))) {
        return;
    }
    if (const auto year = datetime::year(text.substr(0, space))) {
        list.push_back({year->first + " " + std::string(text.substr(space + 1)), year->second});
    }
}

// Two years of four digits around a dash or " to ", with one blank on each side at most.
constexpr size_t MAX_YEAR_RANGE_CHARS = 4 + 4 + 4;

void year_ranges(std::string_view text, std::vector<Reading> & list) {
    // A cheap test that spares longer spans the search for ranges.
    if (length(text) > MAX_YEAR_RANGE_CHARS) {
        return;
    }
    for (const auto & [left, right] : measure_money::ranges(text)) {
        // Both sides need four digits, so a shortened second year as in 1990-95 gives no reading
        // here.
        if (length(left) != 4 || length(right) != 4) {
            continue;
        }
        const auto a = datetime::year(left);
        const auto b = a ? datetime::year(right) : std::nullopt;
        if (b) {
            // The adjustments of both years add up, so the range is weighted by its two readings
            // together.
            list.push_back({a->first + " ରୁ " + b->first, a->second + b->second});
        }
    }
}

}  // namespace

// Takes an hour from 0 to 23. The night has no test of its own: 20 to 23 and 0 to 3 fall through
// to the last return.
std::string_view day_part(unsigned hour) {
    if (hour >= 4 && hour <= 11) {
        return "ସକାଳ";
    }
    if (hour >= 12 && hour <= 15) {
        return "ମଧ୍ୟାହ୍ନ";
    }
    if (hour >= 16 && hour <= 17) {
        return "ଅପରାହ୍ନ";
    }
    if (hour >= 18 && hour <= 19) {
        return "ସନ୍ଧ୍ୟା";
    }
    return "ରାତି";
}

// The first split with a clock time on both sides wins. range is written only on success, so after
// false it holds what it held before.
bool clock_range(const std::string & text, ClockRange & range) {
    for (const auto & [left, right] : measure_money::ranges(text)) {
        if (datetime::accepts_clock(left, false) && datetime::accepts_clock(right, false)) {
            range = {std::string(left), std::string(right)};
            return true;
        }
    }
    return false;
}

// A score parted by a colon, its second number of one digit (a clock writes two), or even
// odds: 3:1 is ତିନି-ଏକ, 3:1ରେ ତିନି-ଏକରେ, 50:50 ପଚାଶ-ପଚାଶ.
std::optional<std::string> colon_score(std::string_view text) {
    std::string_view ending;
    for (const std::string_view e : CASE_ENDINGS) {
        // The text must be longer than the ending, so something is left to read. Once an ending is
        // found the others are skipped, and at most one is removed.
        if (ending.empty() && text.size() > e.size() && ends_with(text, e)) {
            ending = e;
            text.remove_suffix(e.size());
        }
    }
    const size_t colon = text.find(':');
    const auto left = colon == std::string_view::npos ? std::nullopt : graph_utils::digit_values(text.substr(0, colon));
    const auto right = left ? graph_utils::digit_values(text.substr(colon + 1)) : std::nullopt;
    // Even odds are let through as the one case with two digits on the right; 3:15 is refused and
    // stays free to be read as a clock.
    const bool halves = right && *left == std::vector<unsigned>{5, 0} && *right == *left;
    if (!right || left->empty() || left->size() > 2 || (right->size() != 1 && !halves)) {
        return std::nullopt;
    }
    const auto value = [](const std::vector<unsigned> & digits) {
        return digits.size() == 1 ? digits[0] : digits[0] * 10 + digits[1];
    };
    // Both values are below 100, as neither side has more than two digits by now. The case ending
    // is joined to the second number without a blank.
    return std::string(graph_utils::NUMBER_WORDS[value(*left)]) + "-" +
           std::string(graph_utils::NUMBER_WORDS[value(*right)]) + std::string(ending);
}

// A map's scale, its right side grouped or of three digits or more, no clock time: 1:50,000 is
// ଏକ ଅନୁପାତ ପଚାଶ ହଜାର.
std::optional<std::string> scale(std::string_view text) {
    const size_t colon = text.find(':');
    const auto left = colon == std::string_view::npos ? std::nullopt : graph_utils::digit_values(text.substr(0, colon));
    const std::string_view right = colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    const std::optional<std::vector<unsigned>> right_digits = graph_utils::digit_values(right);
    // A comma or at least three digits sets a scale apart from a time: 1:500 and 1:50,000 pass,
    // 10:30 does not.
    const bool long_side = right.find(',') != std::string_view::npos || (right_digits && right_digits->size() >= 3);
    const std::optional<std::string> words = left && long_side ? numbers::grouped_cardinal(right) : std::nullopt;
    // (A side led by a zero, "01:1000", has no cardinal.)
    const std::optional<std::string> first =
        words && !left->empty() && left->size() <= 2 ? graph_utils::cardinal(text.substr(0, colon)) : std::nullopt;
    // first is looked up only when words has a value, so this one test covers both dereferences
    // below.
    if (!first) {
        return std::nullopt;
    }
    return *first + " ଅନୁପାତ " + *words;
}

void clock(const Span & s, Out & out) {
    // Scores and scales come before clocks and end the search, so a span read as one gets no clock
    // reading besides. They carry NUMBER_ID, not the clock's id.
    if (std::optional<std::string> score = colon_score(s.text)) {
        push(out, s.end, CALENDAR_WEIGHT, NUMBER_ID, std::move(*score));
        return;
    }
    if (std::optional<std::string> ratio = scale(s.text)) {
        push(out, s.end, CALENDAR_WEIGHT, NUMBER_ID, std::move(*ratio));
        return;
    }
    ClockRange range;
    if (datetime::accepts_clock(s.text, true) || clock_range(s.text, range)) {
        // The entry carries no words, just the span's end, weight and id. Here clock_range serves
        // as a yes or no, and the two sides it found are not used.
        out.push_back({{}, s.end, CALENDAR_WEIGHT, CLOCK_ID});
        return;
    }
    // No return follows, so the case endings below are tried whether or not a half-day mark gave a
    // reading.
    half_day(s, out);
    for (const std::string_view ending : CASE_ENDINGS) {
        // A hyphen may stand before the ending: 10:30-ରେ.
        std::string_view clock = ends_with(s.text, ending) ? std::string_view(s.text).substr(0, s.text.size() - ending.size()) : "";
        // The size test keeps a lone hyphen from being cut down to nothing.
        if (clock.size() > 1 && clock.back() == '-') {
            clock.remove_suffix(1);
        }
        if (!clock.empty() && datetime::accepts_clock(clock, true)) {
            std::string words;
            // The time is written without its ending, which then joins the last word directly; the
            // hyphen is not spoken.
            datetime::write_clock(words, clock);
            words += ending;
            push(out, s.end, CALENDAR_WEIGHT, CLOCK_ID, std::move(words));
        }
    }
}

void dates(const Span & s, Out & out) {
    // The order of the calls is the order in which candidates reach out; none of them stops the
    // next.
    std::vector<Reading> list;
    numeric_dates(s.text, list);
    month_dates(s.text, list);
    eras(s.text, list);
    decades(s.text, list);
    year_ranges(s.text, list);
    years_before_a_word(s.text, list);
    // A case ending after a numeric date goes on its year: 15/08/2024ରେ.
    for (const std::string_view e : CASE_ENDINGS) {
        if (s.text.size() > e.size() && ends_with(s.text, e)) {
            std::vector<Reading> dated;
            // Only the numeric forms are tried again without the ending, into a list of their own
            // so that the ending goes on these readings alone.
            numeric_dates(std::string_view(s.text).substr(0, s.text.size() - e.size()), dated);
            for (Reading & r : dated) {
                // A tag is finished markup, and an ending cannot be joined to its last word, so
                // 2024-08-15 with an ending gets no reading from this loop.
                if (!r.tag) {
                    list.push_back({r.text + std::string(e), r.adjustment});
                }
            }
        }
    }
    for (Reading & r : list) {
        if (r.tag) {
            // Tags go into the list directly as they are; readings in words go through push with
            // their adjusted weight.
            out.push_back({std::move(r.text), s.end, CALENDAR_WEIGHT, DATE_ID});
        } else {
            push(out, s.end, CALENDAR_WEIGHT + r.adjustment, DATE_ID, std::move(r.text));
        }
    }
}

}  // namespace talvex_textnorm::lang::odia::readings
