#include "date.h"

#include "../../text.h"
#include "../common.h"
#include "chars.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>

namespace talvex_textnorm::lang::vi::taggers::date {

namespace {

using graph_utils::Cost;

constexpr int64_t BASE_WEIGHT = 1100000;

// Day words, 1 to 31, as days are said (24 is hai mươi bốn); "01" to "09" read alike.
constexpr std::array<std::string_view, 32> DAYS = {
    "",             "một",          "hai",          "ba",           "bốn",          "năm",         "sáu",
    "bảy",          "tám",          "chín",         "mười",         "mười một",     "mười hai",    "mười ba",
    "mười bốn",     "mười lăm",     "mười sáu",     "mười bảy",     "mười tám",     "mười chín",   "hai mươi",
    "hai mươi mốt", "hai mươi hai", "hai mươi ba",  "hai mươi bốn", "hai mươi lăm", "hai mươi sáu", "hai mươi bảy",
    "hai mươi tám", "hai mươi chín", "ba mươi",     "ba mươi mốt",
};
// Month words, 1 to 12: the fourth month is tư.
constexpr std::array<std::string_view, 13> MONTHS = {
    "", "một", "hai", "ba", "tư", "năm", "sáu", "bảy", "tám", "chín", "mười", "mười một", "mười hai",
};

struct Era {
    std::string_view key;
    std::string_view spoken;
};
constexpr std::array<Era, 9> ERAS = {{
    {"tcn", "trước Công nguyên"}, {"scn", "sau Công nguyên"},   {"TCN", "trước Công nguyên"},
    {"SCN", "sau Công nguyên"},   {"CN", "Công nguyên"},         {"BC", "trước Công nguyên"},
    {"BCE", "trước Công nguyên"}, {"AD", "sau Công nguyên"},     {"CE", "sau Công nguyên"},
}};

bool separator_at(std::u32string_view chars, size_t i) {
    return char_at(chars, i, U'-') || char_at(chars, i, U'.') || char_at(chars, i, U'/');
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool is_era_initial(char32_t c) {
    if (c > 127) {
        return false;
    }
    const char l = lower(static_cast<char>(c));
    return l == 'a' || l == 'b' || l == 'c' || l == 's' || l == 't';
}

// A day or month written with one digit (1 to 9) or two (01 to 09 too); its words.
struct Slot {
    size_t           end;
    std::string_view words;
};

template <size_t N>
void numbers_at(std::u32string_view chars, size_t p, const std::array<std::string_view, N> & words,
                std::array<Slot, 2> & slots, size_t & count) {
    count = 0;
    if (!digit_at(chars, p)) {
        return;
    }
    const size_t one = chars[p] - U'0';
    if (one >= 1 && one < N) {
        slots[count++] = {p + 1, words[one]};
    }
    if (digit_at(chars, p + 1)) {
        const size_t two = one * 10 + (chars[p + 1] - U'0');
        if (two >= 1 && two < N) {
            slots[count++] = {p + 2, words[two]};
        }
    }
}

// A word such as "ngày", "tháng", "quý" or "sáng" at `p`, in lower case or capitalised as at
// the start of a sentence (else 'Ngày 15/08/2024' would be read with the word twice, and
// 'Sáng 15/3' as a fraction). A capitalised "Năm" before a number stays a word: the year
// reads the same without it.
bool word_at(std::u32string_view chars, size_t p, std::u32string_view word) {
    if (p >= chars.size() || p + word.size() > chars.size()) {
        return false;
    }
    const std::u32string lower = text::lower_mapping(chars[p]);
    const char32_t first = lower.size() == 1 ? lower[0] : chars[p];
    return first == word[0] && chars.substr(p + 1, word.size() - 1) == word.substr(1);
}

// Words after which a day and month stand alone: "từ 1/1", "vào 15/8", "trước 30/4", "dịp 30/4",
// "mừng 8/3", "hạn chót 15/3".
constexpr std::array<std::u32string_view, 8> DAY_MONTH_LEADS = {
    U"từ", U"vào", U"hôm", U"trước", U"sau", U"dịp", U"mừng", U"chót",
};
// And after which a half, a third or a quarter stays a share: "nghỉ lễ 2/9", but "nghỉ 1/2 ngày".
constexpr std::array<std::u32string_view, 2> HOLIDAY_LEADS = {U"nghỉ", U"lễ"};

// Parts of the day, after which a day and month may also be written with a dash: "sáng 15-8".
constexpr std::array<std::u32string_view, 5> PARTS_OF_DAY = {
    U"sáng", U"trưa", U"chiều", U"tối", U"đêm",
};

// One of DAY_MONTH_LEADS and one space end at `p` ("Từ" too, as `word_at` reads it).
// `word` and one space end at `p`, the word starting the text or after a blank.
bool after_word(std::u32string_view chars, size_t p, std::u32string_view word) {
    const size_t n = word.size();
    if (p < n + 1 || chars[p - 1] != U' ') {
        return false;
    }
    const size_t w = p - 1 - n;
    return (w == 0 || chars[w - 1] == U' ') && word_at(chars, w, word);
}

bool after_part_of_day(std::u32string_view chars, size_t p) {
    return std::any_of(PARTS_OF_DAY.begin(), PARTS_OF_DAY.end(),
                       [&](std::u32string_view word) { return after_word(chars, p, word); });
}

bool after_day_month_lead(std::u32string_view chars, size_t p) {
    const auto after_any = [&](const auto & words) {
        return std::any_of(words.begin(), words.end(), [&](std::u32string_view word) { return after_word(chars, p, word); });
    };
    // (A share: one digit, a slash and a greater 2, 3 or 4.)
    const bool share = p + 2 < chars.size() && chars[p + 1] == '/' && text::among(U"234", chars[p + 2]) &&
                       chars[p] >= '1' && chars[p] < chars[p + 2] && !common::is_ascii_digit(common::char_at(chars, p + 3));
    // So does one listed after a day past twelve: "nghỉ 24/12 và 1/1".
    return after_part_of_day(chars, p) || after_any(DAY_MONTH_LEADS) ||
           (!share && (after_any(HOLIDAY_LEADS) || common::after_listed_date(chars, p, {U"và", U"hoặc"})));
}

// A dash after a day and month ends them after a part of the day, unless a clock follows
// ("tối 7-9h", "sáng 8-10 giờ" are hours).
bool dashed_day_month_end(std::u32string_view chars, size_t end) {
    return !digit_at(chars, end) && !char_at(chars, end, U'-') && !char_at(chars, end, U'/') &&
           !char_at(chars, end, U'h') && !common::starts_with(chars, end, U" giờ");
}

// Q, not after a letter, a quarter's digit and a slash at `p`: "Q1/".
bool quarter_letter_at(std::u32string_view chars, size_t p) {
    return char_at(chars, p, U'Q') && (p == 0 || !common::is_ascii_letter(chars[p - 1])) && digit_at(chars, p + 1) &&
           chars[p + 1] >= U'1' && chars[p + 1] <= U'4' && char_at(chars, p + 2, U'/');
}

// A day of the week and a blank, or a comma and a blank, end at `p`: "Thứ Bảy 14/6",
// "CN, 15/6", "thứ 7 14/6". A comma after a digit comes parted from it by a blank
// ("thứ 7 , 14/6").
bool after_weekday(std::u32string_view chars, size_t p) {
    static constexpr std::u32string_view WEEKDAYS[] = {
        U"thứ hai", U"thứ ba", U"thứ tư", U"thứ năm", U"thứ sáu", U"thứ bảy", U"chủ nhật", U"thứ 2",
        U"thứ 3",   U"thứ 4",  U"thứ 5",  U"thứ 6",   U"thứ 7",   U"cn",      U"t2",       U"t3",
        U"t4",      U"t5",     U"t6",     U"t7",
    };
    if (p == 0 || chars[p - 1] != U' ') {
        return false;
    }
    size_t e = p - 1;
    if (p >= 2 && chars[p - 2] == U',') {
        e = p >= 4 && chars[p - 3] == U' ' && digit_at(chars, p - 4) ? p - 3 : p - 2;
    }
    const auto lower = [](char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; };
    return std::any_of(std::begin(WEEKDAYS), std::end(WEEKDAYS), [&](std::u32string_view w) {
        if (e < w.size() || (e > w.size() && chars[e - w.size() - 1] != U' ')) {
            return false;
        }
        for (size_t i = 0; i < w.size(); ++i) {
            if (lower(chars[e - w.size() + i]) != w[i]) {
                return false;
            }
        }
        return true;
    });
}

// A day and month written "15/8" from `p`, not followed by a digit or "/".
struct DayMonth {
    size_t start;
    size_t end;
    size_t day;
    size_t month;

    bool before(const DayMonth & o) const {
        return month < o.month || (month == o.month && day < o.day);
    }
    // No proper fraction reads so: "30/6".
    bool improper() const {
        return day > month;
    }
};

std::optional<DayMonth> day_month(std::u32string_view chars, size_t p) {
    size_t i = p;
    size_t day = 0;
    for (; i < p + 2 && digit_at(chars, i); ++i) {
        day = day * 10 + (chars[i] - U'0');
    }
    if (i == p || !char_at(chars, i, U'/')) {
        return std::nullopt;
    }
    const size_t m = ++i;
    size_t month = 0;
    for (; i < m + 2 && digit_at(chars, i); ++i) {
        month = month * 10 + (chars[i] - U'0');
    }
    if (i == m || digit_at(chars, i) || char_at(chars, i, U'/') || day < 1 || day > 31 || month < 1 || month > 12) {
        return std::nullopt;
    }
    return DayMonth{p, i, day, month};
}

// The words that join the ends of a range of days: "từ 1/6 đến 30/6".
constexpr std::array<std::u32string_view, 2> RANGE_WORDS = {U" đến ", U" tới "};

// The position after a dash with a blank on each side or none ("1/6 - 30/6"), or after
// one of RANGE_WORDS, or none.
std::optional<size_t> after_dash(std::u32string_view chars, size_t p) {
    for (const std::u32string_view word : RANGE_WORDS) {
        if (common::starts_with(chars, p, word)) {
            return p + word.size();
        }
    }
    const size_t q = char_at(chars, p, U' ') ? p + 1 : p;
    if (!char_at(chars, q, U'-') || char_at(chars, q + 1, U' ') != (q != p)) {
        return std::nullopt;
    }
    return q + 1 + (q != p ? 1 : 0);
}

// The day and month that ends before the dash or the range word that ends at `p`, or none.
std::optional<DayMonth> before_dash(std::u32string_view chars, size_t p) {
    size_t end = 0;
    for (const std::u32string_view word : RANGE_WORDS) {
        if (p >= word.size() && chars.substr(p - word.size(), word.size()) == word) {
            end = p - word.size();
        }
    }
    const bool blank = p >= 2 && chars[p - 1] == U' ';
    const size_t dash = blank ? p - 2 : p - 1;
    if (end == 0) {
        if (p < 1 || dash >= chars.size() || chars[dash] != U'-' ||
            (blank && (dash < 1 || chars[dash - 1] != U' '))) {
            return std::nullopt;
        }
        end = blank ? dash - 1 : dash;
    }
    // Back over at most two digits, "/" and two digits.
    for (size_t n = 3; n <= 5 && n <= end; ++n) {
        const size_t a = end - n;
        if ((a == 0 || (!digit_at(chars, a - 1) && chars[a - 1] != U'/')) && digit_at(chars, a)) {
            const std::optional<DayMonth> dm = day_month(chars, a);
            if (dm && dm->end == end) {
                return dm;
            }
        }
    }
    return std::nullopt;
}

// Whether a day and month at `start` is an end of a range of days: the other end later in
// the year, and one end no proper fraction or the first after a word of time.
bool in_day_range(std::u32string_view chars, size_t start) {
    const std::optional<DayMonth> here = day_month(chars, start);
    if (!here) {
        return false;
    }
    if (const std::optional<DayMonth> left = before_dash(chars, start)) {
        if (left->before(*here) && (left->improper() || here->improper() || after_day_month_lead(chars, left->start))) {
            return true;
        }
    }
    const std::optional<size_t> next = after_dash(chars, here->end);
    const std::optional<DayMonth> right = next ? day_month(chars, *next) : std::nullopt;
    return right && here->before(*right) && (here->improper() || right->improper());
}

// A day and month no proper fraction reads so after "đến" or "tới": "đến 30/6".
bool until_day(std::u32string_view chars, size_t start) {
    const std::optional<DayMonth> here = day_month(chars, start);
    return here && here->improper() &&
           (after_word(chars, start, U"đến") || after_word(chars, start, U"tới"));
}

class Scan {
public:
    Scan(std::u32string_view chars, bool build, const Date::Step & step) : chars_(chars), build_(build), step_(step) {}

    void run(size_t start);

private:
    struct Field {
        std::string_view name;
        std::string_view value;
    };

    void emit(size_t end, int64_t cost, std::initializer_list<Field> fields) const {
        std::string text;
        if (build_) {
            for (const Field & field : fields) {
                if (!text.empty()) {
                    text += ' ';
                }
                common::field(text, field.name, field.value);
            }
            if (capital_) {
                text += ' ';
                common::field(text, "capital", "true");
            }
        }
        step_(end, cost, std::move(text));
    }

    // Each year prefix of one to four digits at p: `with(end, cost, words)`.
    template <typename With>
    void years(size_t p, With && with) const {
        char digits[4] = {};
        for (size_t k = 0; k < 4 && digit_at(chars_, p + k); ++k) {
            digits[k] = static_cast<char>(chars_[p + k]);
            if (const Cost cost = graph_utils::cardinal_cost(digits, k + 1)) {
                std::string words;
                graph_utils::spell_cardinal_digits(digits, k + 1, words);
                with(p + k + 1, *cost, words);
            }
        }
    }

    // Each era at p, longest first: `with(end, spoken)`.
    template <typename With>
    void eras(size_t p, With && with) const {
        if (p >= chars_.size() || !is_era_initial(chars_[p])) {
            return;
        }
        for (size_t n = 3; n >= 1; --n) {
            // An era is a word of its own: "4 cell" holds none.
            if (p + n > chars_.size() || common::is_alphanumeric(common::char_at(chars_, p + n))) {
                continue;
            }
            std::string text;
            common::append_chars(text, chars_.substr(p, n));
            if (const std::optional<std::string_view> era = get_era(text)) {
                with(p + n, *era);
            }
        }
    }

    // The number written with the digits [from, to).
    size_t value(size_t from, size_t to) const {
        size_t n = 0;
        for (size_t i = from; i < to; ++i) {
            n = n * 10 + (chars_[i] - U'0');
        }
        return n;
    }

    void decades(size_t start) const;
    void day_words(size_t start) const;
    void day_range(size_t first, const Slot & day, size_t p) const;
    void spelled_month(size_t p, std::string_view days) const;
    void month_words(size_t start) const;
    void year_words(size_t start) const;
    void year_first(size_t p) const;
    void numeric(size_t start) const;
    // A year of four digits at `year_start` after a quarter: "quý ba năm ...".
    void quarter_year(size_t year_start, std::string_view quarter) const;
    void roman_quarter(size_t start) const;
    void letter_quarter(size_t start) const;

    std::u32string_view chars_;
    bool                build_;
    const Date::Step &  step_;
    // The date starts with its word capitalised: "Ngày 3/9" reads "Ngày ba tháng chín".
    bool capital_ = false;
};

void Scan::decades(size_t start) const {
    const std::u32string_view c = chars_;
    if ((char_at(c, start, U'1') || char_at(c, start, U'2')) && digit_at(c, start + 1) && digit_at(c, start + 2) &&
        char_at(c, start + 3, U'0')) {
        size_t end = 0;
        if (char_at(c, start + 4, U's')) {
            end = start + 5;
        } else if (char_at(c, start + 4, U'\'') && char_at(c, start + 5, U's')) {
            end = start + 6;
        }
        char digits[4] = {};
        for (size_t k = 0; k < 4; ++k) {
            digits[k] = static_cast<char>(c[start + k]);
        }
        std::string words = "những năm ";
        const Cost cost = end > 0 ? number(digits, 4, words) : std::nullopt;
        if (cost) {
            emit(end, *cost, {{"text", words}});
        }
    }
    if (char_at(c, start, U'\'') && digit_at(c, start + 1) && char_at(c, start + 2, U'0') &&
        char_at(c, start + 3, U's')) {
        const char digits[2] = {static_cast<char>(c[start + 1]), '0'};
        std::string words = "những năm ";
        if (number(digits, 2, words)) {
            emit(start + 4, 0, {{"text", words}});
        }
    }
}

void Scan::day_words(size_t start) const {
    if (!word_at(chars_, start, U"ngày ") || !digit_at(chars_, start + 5)) {
        return;
    }
    // "ngày 2024-03-14": the word is the date's own.
    year_first(start + 5);
    std::array<Slot, 2> days{};
    size_t day_count = 0;
    numbers_at(chars_, start + 5, DAYS, days, day_count);
    for (size_t d = 0; d < day_count; ++d) {
        const Slot day = days[d];
        const size_t q = day.end;
        std::array<Slot, 2> months{};
        size_t month_count = 0;
        if (separator_at(chars_, q)) {
            const char32_t s = chars_[q];
            numbers_at(chars_, q + 1, MONTHS, months, month_count);
            for (size_t m = 0; m < month_count; ++m) {
                const Slot month = months[m];
                // A month is all the digits after the separator ("15-20/5" is no 15 February).
                if (digit_at(chars_, month.end)) {
                    continue;
                }
                emit(month.end, 0, {{"day", day.words}, {"month", month.words}});
                if (char_at(chars_, month.end, s)) {
                    years(month.end + 1, [&](size_t end, int64_t cost, const std::string & year) {
                        emit(end, cost, {{"day", day.words}, {"month", month.words}, {"year", year}});
                    });
                }
            }
            if (s == U'-') {
                day_range(start + 5, day, q + 1);
            }
        } else if (char_at(chars_, q, U'–')) {
            day_range(start + 5, day, q + 1);
        } else if (common::starts_with(chars_, q, U" tháng ")) {
            spelled_month(q + 7, day.words);
        }
    }
}

// The month at p after "tháng" and perhaps "năm" and the year, after the days:
// "ngày 3 tháng 5 năm 2024".
void Scan::spelled_month(size_t p, std::string_view days) const {
    std::array<Slot, 2> months{};
    size_t month_count = 0;
    numbers_at(chars_, p, MONTHS, months, month_count);
    for (size_t m = 0; m < month_count; ++m) {
        const Slot month = months[m];
        emit(month.end, 0, {{"day", days}, {"month", month.words}});
        if (common::starts_with(chars_, month.end, U" năm ")) {
            years(month.end + 5, [&](size_t end, int64_t cost, const std::string & year) {
                emit(end, cost, {{"day", days}, {"month", month.words}, {"year", year}});
            });
        }
    }
}

// The second day of "ngày 15-20/5" at p, a larger one, then "/", the month and perhaps
// "/" and the year, or "tháng" and the month: "ngày mười lăm đến hai mươi tháng năm".
void Scan::day_range(size_t first, const Slot & day, size_t p) const {
    std::array<Slot, 2> ends{};
    size_t end_count = 0;
    numbers_at(chars_, p, DAYS, ends, end_count);
    for (size_t e = 0; e < end_count; ++e) {
        const Slot last = ends[e];
        if (value(first, day.end) >= value(p, last.end)) {
            continue;
        }
        const std::string days = std::string(day.words) + " đến " + std::string(last.words);
        // "ngày 3-5 tháng 5": the month as a word.
        if (common::starts_with(chars_, last.end, U" tháng ")) {
            spelled_month(last.end + 7, days);
        }
        if (!char_at(chars_, last.end, U'/')) {
            continue;
        }
        std::array<Slot, 2> months{};
        size_t month_count = 0;
        numbers_at(chars_, last.end + 1, MONTHS, months, month_count);
        for (size_t m = 0; m < month_count; ++m) {
            const Slot month = months[m];
            if (digit_at(chars_, month.end)) {
                continue;
            }
            emit(month.end, 0, {{"day", days}, {"month", month.words}});
            if (char_at(chars_, month.end, U'/')) {
                years(month.end + 1, [&](size_t end, int64_t cost, const std::string & year) {
                    if (!digit_at(chars_, end)) {
                        emit(end, cost, {{"day", days}, {"month", month.words}, {"year", year}});
                    }
                });
            }
        }
    }
}

void Scan::month_words(size_t start) const {
    if (!word_at(chars_, start, U"tháng ") || !digit_at(chars_, start + 6)) {
        return;
    }
    std::array<Slot, 2> months{};
    size_t month_count = 0;
    numbers_at(chars_, start + 6, MONTHS, months, month_count);
    for (size_t m = 0; m < month_count; ++m) {
        const Slot month = months[m];
        if (char_at(chars_, month.end, U' ') || separator_at(chars_, month.end)) {
            years(month.end + 1, [&](size_t end, int64_t cost, const std::string & year) {
                emit(end, cost, {{"month", month.words}, {"year", year}});
            });
        }
    }
}

void Scan::year_words(size_t start) const {
    if (common::starts_with(chars_, start, U"năm thứ ")) {
        years(start + 8, [&](size_t end, int64_t cost, const std::string & ordinal) {
            if (char_at(chars_, end, U' ')) {
                eras(end + 1, [&](size_t era_end, std::string_view era) {
                    emit(era_end, cost, {{"ordinal", ordinal}, {"era", era}});
                });
            }
        });
    }
    // "năm 23,5 °C" holds no year: a decimal follows.
    const size_t digits_end = common::digit_run_end(chars_, start + 4);
    const bool decimal = char_at(chars_, digits_end, U',') && digit_at(chars_, digits_end + 1);
    if (!decimal && common::starts_with(chars_, start, U"năm ")) {
        years(start + 4, [&](size_t end, int64_t cost, const std::string & year) {
            emit(end, cost, {{"year", year}});
            if (char_at(chars_, end, U' ')) {
                eras(end + 1, [&](size_t era_end, std::string_view era) {
                    emit(era_end, cost, {{"year", year}, {"era", era}});
                });
            }
        });
    }
}

void Scan::quarter_year(size_t year_start, std::string_view quarter) const {
    if (!digit_at(chars_, year_start) || chars_[year_start] == U'0') {
        return;
    }
    years(year_start, [&](size_t end, int64_t cost, const std::string & year) {
        if (end == year_start + 4 && !digit_at(chars_, end)) {
            emit(end, cost, {{"text", std::string(quarter) + " năm " + year}});
        }
    });
}

// A quarter in Roman numerals and its year after "quý": "quý III/2025" reads "quý ba năm ...".
void Scan::roman_quarter(size_t start) const {
    static constexpr std::u32string_view QUARTERS[] = {U"I", U"II", U"III", U"IV"};
    if (!after_word(chars_, start, U"quý")) {
        return;
    }
    for (size_t q = 0; q < std::size(QUARTERS); ++q) {
        const size_t slash = start + QUARTERS[q].size();
        if (common::starts_with(chars_, start, QUARTERS[q]) && char_at(chars_, slash, U'/')) {
            quarter_year(slash + 1, DAYS[q + 1]);
        }
    }
}

// Year first at p: four digits, a separator, month, the same separator, day ("2024-03-14").
void Scan::year_first(size_t p) const {
    const std::u32string_view c = chars_;
    if (p + 8 > c.size() || !digit_at(c, p) || !digit_at(c, p + 1) || !digit_at(c, p + 2) || !digit_at(c, p + 3) ||
        !separator_at(c, p + 4)) {
        return;
    }
    char digits[4] = {};
    for (size_t k = 0; k < 4; ++k) {
        digits[k] = static_cast<char>(c[p + k]);
    }
    const Cost cost = graph_utils::magnitude_cost(digits, 4);
    const char32_t s = c[p + 4];
    std::array<Slot, 2> months{};
    size_t month_count = 0;
    numbers_at(c, p + 5, MONTHS, months, month_count);
    for (size_t m = 0; cost && m < month_count; ++m) {
        const Slot month = months[m];
        if (!char_at(c, month.end, s)) {
            continue;
        }
        std::array<Slot, 2> days{};
        size_t day_count = 0;
        numbers_at(c, month.end + 1, DAYS, days, day_count);
        for (size_t d = 0; d < day_count; ++d) {
            std::string year;
            graph_utils::spell_cardinal_digits(digits, 4, year);
            emit(days[d].end, *cost, {{"year", year}, {"month", month.words}, {"day", days[d].words}});
        }
    }
}

void Scan::numeric(size_t start) const {
    const std::u32string_view c = chars_;
    if (!digit_at(c, start)) {
        return;
    }
    year_first(start);
    // Day first: day, a separator, month, the same separator, four year digits.
    std::array<Slot, 2> days{};
    size_t day_count = 0;
    numbers_at(c, start, DAYS, days, day_count);
    for (size_t d = 0; d < day_count; ++d) {
        const Slot day = days[d];
        // A range of days before their month, as after "ngày": "12-15/3", "12–15/3".
        if ((char_at(c, day.end, U'-') || char_at(c, day.end, U'–')) && (start == 0 || !digit_at(c, start - 1))) {
            day_range(start, day, day.end + 1);
        }
        if (!separator_at(c, day.end)) {
            continue;
        }
        const char32_t s = c[day.end];
        std::array<Slot, 2> months{};
        size_t month_count = 0;
        numbers_at(c, day.end + 1, MONTHS, months, month_count);
        for (size_t m = 0; m < month_count; ++m) {
            const size_t y = months[m].end + 1;
            // A receipt's two digits of the year: "14/03/26".
            const bool short_year = s == U'/' && day.end == start + 2 && months[m].end == day.end + 3 &&
                                    char_at(c, months[m].end, s) && digit_at(c, y) && digit_at(c, y + 1) &&
                                    !digit_at(c, y + 2) && !char_at(c, y + 2, U'/');
            if (short_year) {
                const char digits[2] = {static_cast<char>(c[y]), static_cast<char>(c[y + 1])};
                std::string year;
                graph_utils::spell_cardinal_digits(digits, 2, year);
                emit(y + 2, 0, {{"day", day.words}, {"month", months[m].words}, {"year", year}});
            }
            if (!char_at(c, months[m].end, s) || !digit_at(c, y) || c[y] == U'0' || !digit_at(c, y + 1) ||
                !digit_at(c, y + 2) || !digit_at(c, y + 3)) {
                continue;
            }
            char digits[4] = {};
            for (size_t k = 0; k < 4; ++k) {
                digits[k] = static_cast<char>(c[y + k]);
            }
            const int64_t cost = digits[1] == '0' && digits[2] == '0' && digits[3] != '0' ? -100000 : 0;
            std::string year;
            graph_utils::spell_cardinal_digits(digits, 4, year);
            emit(y + 4, cost, {{"day", day.words}, {"month", months[m].words}, {"year", year}});
        }
    }
    // Day and month after a word of time or a day of the week: "từ 1/1" reads "từ ngày một
    // tháng một"; and the ends of a range of days ("1/6 - 30/6", "từ 1/6 - 30/6", "từ 1/6 đến 30/6").
    const bool dash = after_part_of_day(c, start);
    // A street named after a day: "đường 3/2" reads "đường ba tháng hai".
    const bool street = after_word(c, start, U"đường");
    if (street || after_day_month_lead(c, start) || after_weekday(c, start) || in_day_range(c, start) ||
        until_day(c, start)) {
        for (size_t d = 0; d < day_count; ++d) {
            const Slot day = days[d];
            const bool dashed = dash && char_at(c, day.end, U'-');
            if (!char_at(c, day.end, U'/') && !dashed) {
                continue;
            }
            std::array<Slot, 2> months{};
            size_t month_count = 0;
            numbers_at(c, day.end + 1, MONTHS, months, month_count);
            for (size_t m = 0; m < month_count; ++m) {
                const size_t end = months[m].end;
                if (street && !dashed && !digit_at(c, end) && !char_at(c, end, U'/')) {
                    emit(end, 0, {{"text", std::string(day.words) + " tháng " + std::string(months[m].words)}});
                } else if (dashed ? dashed_day_month_end(c, end) : !digit_at(c, end) && !char_at(c, end, U'/')) {
                    emit(end, 0, {{"day", day.words}, {"month", months[m].words}});
                }
            }
        }
    }
    // A quarter and its year after "quý": "quý 3/2023" reads "quý ba năm hai nghìn ...".
    if (after_word(c, start, U"quý") && c[start] >= U'1' && c[start] <= U'4' && char_at(c, start + 1, U'/')) {
        quarter_year(start + 2, DAYS[c[start] - U'0']);
    }
    // A week or a term and its year: "tuần 3/2021" tuần ba năm ..., "kỳ 2/2020" kỳ hai năm ....
    static constexpr std::u32string_view COUNTED_OVER_YEAR[] = {U"tuần", U"Tuần", U"kỳ", U"Kỳ", U"kì", U"Kì"};
    if (c[start] != U'0' && std::any_of(std::begin(COUNTED_OVER_YEAR), std::end(COUNTED_OVER_YEAR),
                                        [&](std::u32string_view word) { return after_word(c, start, word); })) {
        const size_t slash = digit_at(c, start + 1) ? start + 2 : start + 1;
        const size_t n = slash == start + 2 ? (c[start] - U'0') * 10 + (c[start + 1] - U'0') : c[start] - U'0';
        // Weeks run to 53: "tuần 45/2021" tuần bốn mươi lăm năm ....
        if (char_at(c, slash, U'/') && n < DAYS.size()) {
            quarter_year(slash + 1, DAYS[n]);
        } else if (char_at(c, slash, U'/') && n <= 53) {
            const char digits[2] = {static_cast<char>(c[start]), static_cast<char>(c[start + 1])};
            std::string words;
            graph_utils::spell_cardinal_digits(digits, 2, words);
            quarter_year(slash + 1, words);
        }
    }
    // A month and its year from 1900 to 2099 alone: "3/2021" reads "tháng ba năm ...". A
    // number after a word that counts something else over the year ("tuần 3/2021", "kỳ 2/2020")
    // or one that goes on after the year ("12/2020/QH14") is no month; one after "tỉ lệ", and
    // 1/1000 and 1/2000, are ratios.
    static constexpr std::u32string_view NO_MONTH_AFTER[] = {U"tháng", U"tuần", U"ngày", U"quý", U"số",
                                                             U"Số",    U"kỳ",   U"Kỳ",   U"lệ"};
    const bool after_number_word = std::any_of(std::begin(NO_MONTH_AFTER), std::end(NO_MONTH_AFTER),
                                               [&](std::u32string_view word) { return after_word(c, start, word); });
    const bool inside =
        start > 0 && (digit_at(c, start - 1) || char_at(c, start - 1, U'/') || char_at(c, start - 1, U'.'));
    if (!inside && !after_number_word) {
        std::array<Slot, 2> months{};
        size_t month_count = 0;
        numbers_at(c, start, MONTHS, months, month_count);
        for (size_t m = 0; m < month_count; ++m) {
            const size_t y = months[m].end + 1;
            const bool century = (char_at(c, y, U'1') && char_at(c, y + 1, U'9')) ||
                                 (char_at(c, y, U'2') && char_at(c, y + 1, U'0'));
            const bool scale = months[m].end == start + 1 && c[start] == U'1' && char_at(c, y + 2, U'0') &&
                               char_at(c, y + 3, U'0');
            if (!char_at(c, months[m].end, U'/') || !century || scale) {
                continue;
            }
            years(y, [&](size_t end, int64_t cost, const std::string & year) {
                if (end == y + 4 && !digit_at(c, end) && !char_at(c, end, U'/')) {
                    emit(end, cost, {{"month", months[m].words}, {"year", year}});
                }
            });
        }
    }
    // Year and era.
    years(start, [&](size_t end, int64_t cost, const std::string & year) {
        if (char_at(c, end, U' ')) {
            eras(end + 1, [&](size_t era_end, std::string_view era) {
                emit(era_end, cost, {{"text", year + " " + std::string(era)}});
            });
        }
    });
}

// A quarter after Q and its year: "Q1/2026" reads "quý một năm ...".
void Scan::letter_quarter(size_t start) const {
    if (quarter_letter_at(chars_, start)) {
        quarter_year(start + 3, "quý " + std::string(DAYS[chars_[start + 1] - U'0']));
    }
}

void Scan::run(size_t start) {
    if (start >= chars_.size()) {
        return;
    }
    capital_ = (chars_[start] == U'N' && word_at(chars_, start, U"ngày ")) ||
               (chars_[start] == U'T' && word_at(chars_, start, U"tháng "));
    decades(start);
    day_words(start);
    month_words(start);
    year_words(start);
    roman_quarter(start);
    letter_quarter(start);
    numeric(start);
}

}  // namespace

bool date_word_start(std::u32string_view chars, size_t position) {
    return word_at(chars, position, U"ngày ") || common::starts_with(chars, position, U"năm ") ||
           word_at(chars, position, U"tháng ") || (chars[position] == U'I' && after_word(chars, position, U"quý")) ||
           quarter_letter_at(chars, position);
}

std::optional<std::string_view> get_era(std::string_view text) {
    const bool all_lower = !text.empty() && std::all_of(text.begin(), text.end(), [](char ch) {
        return ch >= 'a' && ch <= 'z';
    });
    const bool all_upper = !text.empty() && std::all_of(text.begin(), text.end(), [](char ch) {
        return ch >= 'A' && ch <= 'Z';
    });
    for (const Era & row : ERAS) {
        if (text == row.key) {
            return row.spoken;
        }
        if (row.key.size() == 2 && lower(row.key[0]) == 'c' && lower(row.key[1]) == 'n') {
            continue;
        }
        if (text.size() != row.key.size() || !(all_lower || all_upper)) {
            continue;
        }
        bool same = true;
        for (size_t i = 0; i < text.size(); ++i) {
            same = same && lower(text[i]) == lower(row.key[i]);
        }
        if (same) {
            return row.spoken;
        }
    }
    return std::nullopt;
}

Cost number(const char * digits, size_t length, std::string & out) {
    const Cost cost = graph_utils::cardinal_cost(digits, length);
    if (cost) {
        graph_utils::spell_cardinal_digits(digits, length, out);
    }
    return cost;
}

void Date::scan(std::u32string_view chars, size_t start, bool build, const Step & step) {
    Scan(chars, build, step).run(start);
}

void Date::candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const {
    scan(chars, position, false, [&out](size_t end, int64_t cost, std::string) {
        out.push_back({std::string(), end, cost + BASE_WEIGHT, 0});
    });
}

void Date::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    if (!candidate.text.empty()) {
        return;
    }
    scan(chars, start, true, [&candidate](size_t end, int64_t cost, std::string fields) {
        if (candidate.text.empty() && end == candidate.end && cost + BASE_WEIGHT == candidate.weight) {
            candidate.text = "date { " + fields + " }";
        }
    });
}

}  // namespace talvex_textnorm::lang::vi::taggers::date
