#include "date.h"

#include "cardinal.h"

#include "../../common.h"

namespace talvex_textnorm::lang::fr::taggers::date {

namespace {

constexpr int64_t WEIGHT = 1100000;
constexpr std::string_view TAIL = " preserve_order: true }";
constexpr std::string_view NAME_TAIL = " preserve_order: true}";

const text::Table & months() {
    static const text::Table MONTHS = common::embedded_table("fr-months.tsv");
    return MONTHS;
}

const std::vector<std::u32string> & stored_names() {
    static const std::vector<std::u32string> STORED = [] {
        std::vector<std::u32string> names;
        for (const text::Row & row : months().rows) {
            names.push_back(text::decode_utf8(row.value));
        }
        return names;
    }();
    return STORED;
}

// An unsigned decimal number with an optional leading "+", at most 12.
std::optional<size_t> month_number(std::string_view key) {
    if (!key.empty() && key[0] == '+') {
        key.remove_prefix(1);
    }
    if (key.empty()) {
        return std::nullopt;
    }
    size_t n = 0;
    for (char c : key) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        n = n * 10 + static_cast<size_t>(c - '0');
        if (n > 12) {
            return std::nullopt;
        }
    }
    return n;
}

const std::array<std::optional<std::string>, 13> & month_by_number() {
    static const std::array<std::optional<std::string>, 13> MONTH_BY_NUMBER = [] {
        std::array<std::optional<std::string>, 13> slots;
        for (const text::Row & row : months().rows) {
            const std::optional<size_t> m = month_number(row.key);
            if (m && !slots[*m]) {
                slots[*m] = row.value;
            }
        }
        return slots;
    }();
    return MONTH_BY_NUMBER;
}

// The abbreviated months with their point and the names they stand for: janv., janvier.
const text::Table & month_abbreviations() {
    static const text::Table ABBREVIATIONS = common::embedded_table("fr-months-abbr.tsv");
    return ABBREVIATIONS;
}

const text::Table & eras() {
    static const text::Table ERAS = common::embedded_table("fr-eras.tsv");
    return ERAS;
}

bool at(std::u32string_view chars, size_t i, char32_t c) {
    return i < chars.size() && chars[i] == c;
}

bool digit_at(std::u32string_view chars, size_t i) {
    return i < chars.size() && cardinal::is_ascii_digit(chars[i]);
}

bool non_zero_at(std::u32string_view chars, size_t i) {
    return i < chars.size() && cardinal::is_non_zero_digit(chars[i]);
}

// A day of a list of days, read as its cardinal.
void write_list_day(std::u32string_view chars, const Day & d, lazy::Out & out) {
    out.push_str(d.prefix);
    cardinal::reading_into(chars.substr(d.start, d.end - d.start), out);
}

// A day alone: the first of the month is "premier" (le premier mai).
void write_day(std::u32string_view chars, const Day & d, lazy::Out & out) {
    if (d.end == d.start + 1 && chars[d.start] == '1') {
        out.push_str(d.prefix);
        out.push_str("premier");
        return;
    }
    write_list_day(chars, d, out);
}

// The digits [start, end) of a year.
struct Span {
    size_t start;
    size_t end;
};

// The readings of one generate run, numbered in the order found.
class Walk {
public:
    Walk(std::u32string_view chars, lazy::Target & target) : chars_(chars), target_(&target) {}

    // A day-and-month reading ending at `end`; `year` is the start of the year digits.
    template <class Days>
    void reading(size_t end, Days && write_days, std::string_view month, std::optional<Span> year,
                 std::string_view tail) {
        if (target_->wants(end)) {
            lazy::Out & out = target_->out();
            out.push_str("date { day: \"");
            write_days(out);
            out.push_str("\" month: \"");
            out.push_str(month);
            out.push('"');
            if (year) {
                out.push_str(" year: \"");
                cardinal::reading_into(chars_.substr(year->start, year->end - year->start), out);
                out.push('"');
            }
            out.push_str(tail);
        }
        next(end);
    }

    // The reading ending at `me` (unless `bare` is false), then those with a year of two
    // to four digits after `separator`.
    template <class Days>
    void with_years(size_t me, Days && write_days, std::string_view month, char32_t separator, std::string_view tail,
                    bool bare = true) {
        if (bare) {
            reading(me, write_days, month, std::nullopt, tail);
        }
        if (!at(chars_, me, separator) || !non_zero_at(chars_, me + 1) || !digit_at(chars_, me + 2)) {
            return;
        }
        for (size_t end = me + 3; end <= me + 5 && digit_at(chars_, end - 1); ++end) {
            reading(end, write_days, month, Span{me + 1, end}, tail);
        }
    }

    // A month and a year ending at `end`.
    void month_year(size_t end, std::string_view month, Span year) {
        if (target_->wants(end)) {
            lazy::Out & out = target_->out();
            out.push_str("date { month: \"");
            out.push_str(month);
            out.push_str("\" year: \"");
            cardinal::reading_into(chars_.substr(year.start, year.end - year.start), out);
            out.push('"');
            out.push_str(TAIL);
        }
        next(end);
    }

    void era(size_t end, std::string_view year) {
        if (target_->wants(end)) {
            lazy::Out & out = target_->out();
            out.push_str("date { year: \"");
            out.push_str(year);
            out.push('"');
            out.push_str(TAIL);
        }
        next(end);
    }

private:
    void next(size_t end) { target_->reading(end, WEIGHT, id_++); }

    std::u32string_view chars_;
    lazy::Target *      target_;
    int32_t             id_ = 0;
};

// `after_les`: the text holds "les" right before the day. After "les" one digit over one digit
// is a fraction, no date without a year: les 3/4 des gens (les 12/05 stays a date).
void numeric_family(std::u32string_view chars, const DayOptions & options, bool after_les, Walk & walk) {
    for (char32_t s : {U'/', U'.', U'-'}) {
        for (const Day & d : options) {
            const size_t e = d.end;
            if (!at(chars, e, s)) {
                continue;
            }
            auto write_days = [&](lazy::Out & out) { write_day(chars, d, out); };
            // A dashed day and month needs its year: "2-1" and "6-4" are scores. So does a
            // dotted one unless both have two digits (14.07): "1.5" and "3.12" are decimals
            // and versions.
            const bool bare = s == U'/';
            const bool two_digit_day = d.end >= 2 && digit_at(chars, d.end - 2);
            // A month must end its digits: "12-15" and "1.234" hold no month.
            if (e + 2 <= chars.size() && cardinal::is_non_zero_digit(chars[e + 1]) && !digit_at(chars, e + 2)) {
                const bool fraction = (after_les || d.prefix == "les ") && !two_digit_day;
                walk.with_years(e + 2, write_days, *month_by_number()[chars[e + 1] - '0'], s, TAIL, bare && !fraction);
            }
            if (e + 3 <= chars.size()) {
                const char32_t a = chars[e + 1];
                const char32_t b = chars[e + 2];
                std::optional<size_t> m;
                if (a == '0' && cardinal::is_non_zero_digit(b)) {
                    m = b - '0';
                } else if (a == '1' && b >= '0' && b <= '2') {
                    m = 10 + (b - '0');
                }
                if (m && !digit_at(chars, e + 3)) {
                    walk.with_years(e + 3, write_days, *month_by_number()[*m], s, TAIL,
                                    bare || (s == U'.' && two_digit_day));
                }
            }
        }
    }
}

// An ISO date, year first: 2026-12-29.
void iso_family(std::u32string_view chars, size_t pos, Walk & walk) {
    const size_t dash = pos + 4;
    if (!at(chars, dash, U'-') || !at(chars, dash + 3, U'-') || (chars[pos] != '1' && chars[pos] != '2') ||
        digit_at(chars, dash + 6)) {
        return;
    }
    for (size_t i = pos + 1; i < dash; ++i) {
        if (!digit_at(chars, i)) {
            return;
        }
    }
    const bool tens = at(chars, dash + 1, U'1');
    if (!(at(chars, dash + 1, U'0') || tens) || !digit_at(chars, dash + 2)) {
        return;
    }
    const size_t m = (tens ? 10 : 0) + static_cast<size_t>(chars[dash + 2] - '0');
    if (m == 0 || m > 12) {
        return;
    }
    for (const Day & d : days(chars, dash + 4)) {
        if (d.prefix.empty() && d.end == dash + 6) {
            auto write_days = [&](lazy::Out & out) { write_day(chars, d, out); };
            walk.reading(d.end, write_days, *month_by_number()[m], Span{pos, dash}, TAIL);
        }
    }
}

// A month and a year of this era, as on a label: 12/2027, 03.2027 (two digits before a dot).
void month_year_family(std::u32string_view chars, size_t pos, Walk & walk) {
    const size_t e = digit_at(chars, pos + 1) ? pos + 2 : pos + 1;
    const size_t m = e == pos + 2 ? static_cast<size_t>((chars[pos] - '0') * 10 + (chars[pos + 1] - '0'))
                                  : static_cast<size_t>(chars[pos] - '0');
    const bool slash = at(chars, e, U'/');
    if (m == 0 || m > 12 || !(slash || (at(chars, e, U'.') && e == pos + 2)) ||
        (!(at(chars, e + 1, U'1') && at(chars, e + 2, U'9')) && !(at(chars, e + 1, U'2') && at(chars, e + 2, U'0')))) {
        return;
    }
    const size_t end = e + 5;
    if (!digit_at(chars, e + 3) || !digit_at(chars, e + 4) || digit_at(chars, end) ||
        ((at(chars, end, U'/') || at(chars, end, U'.') || at(chars, end, U',')) && digit_at(chars, end + 1))) {
        return;
    }
    walk.month_year(end, *month_by_number()[m], Span{e + 1, end});
}

void month_name_family(std::u32string_view chars, const DayOptions & options, Walk & walk) {
    for (const Day & d : options) {
        if (!at(chars, d.end, ' ')) {
            continue;
        }
        auto write_days = [&](lazy::Out & out) { write_day(chars, d, out); };
        for (const MonthMatch & month : month_names(chars, d.end + 1)) {
            walk.with_years(month.end, write_days, month.name, ' ', NAME_TAIL);
        }
    }
}

// The end of the run of digits and `s` marks from `pos`.
size_t list_run_end(std::u32string_view chars, size_t pos, char32_t s) {
    while (pos < chars.size() && (cardinal::is_ascii_digit(chars[pos]) || chars[pos] == s)) {
        ++pos;
    }
    return pos;
}

void day_list_family(std::u32string_view chars, const DayOptions & options, Walk & walk) {
    // The days of the lists so far, each with the index of the day before it, so that a
    // longer list shares the days of the shorter one instead of copying them.
    struct Node {
        Day    day;
        size_t before;
    };
    constexpr size_t FIRST = static_cast<size_t>(-1);
    struct Entry {
        size_t at;
        size_t last;
    };
    for (char32_t s : {U'-', U'/'}) {
        // A list is read only before a blank and a month name. The days after a first one
        // lie in the run of digits and marks from its end (a day after "le " begins with a
        // letter), so no day of the list is followed by a blank unless one or an 'l' ends it.
        bool may_list = false;
        for (const Day & d : options) {
            const size_t run_end = at(chars, d.end, s) ? list_run_end(chars, d.end, s) : chars.size();
            may_list = may_list || (run_end < chars.size() && (chars[run_end] == ' ' || chars[run_end] == 'l'));
        }
        if (!may_list) {
            continue;
        }
        std::vector<Node> nodes;
        std::vector<Entry> work;
        for (const Day & d : options) {
            if (at(chars, d.end, s)) {
                nodes.push_back({d, FIRST});
                work.push_back({d.end + 1, nodes.size() - 1});
            }
        }
        while (!work.empty()) {
            std::vector<Entry> next;
            for (const Entry & entry : work) {
                for (const Day & f : days(chars, entry.at)) {
                    if (at(chars, f.end, s)) {
                        nodes.push_back({f, entry.last});
                        next.push_back({f.end + 1, nodes.size() - 1});
                    }
                    if (!at(chars, f.end, ' ')) {
                        continue;
                    }
                    auto write_days = [&](lazy::Out & out) {
                        std::vector<size_t> list;
                        for (size_t k = entry.last; k != FIRST; k = nodes[k].before) {
                            list.push_back(k);
                        }
                        // Two days with a hyphen are a span, but after "les": du 1-3 mars, du
                        // premier au trois mars; les 3-4 juin, les trois quatre juin.
                        const Day & first = nodes[list.empty() ? 0 : list[0]].day;
                        const auto value = [&](const Day & d) {
                            return std::stoul(text::encode_utf8(chars.substr(d.start, d.end - d.start)));
                        };
                        if (s == '-' && list.size() == 1 && first.prefix != "les " &&
                            !common::word_before_either_case(chars, first.start, U"les") && value(first) < value(f)) {
                            write_day(chars, first, out);
                            out.push_str(" au ");
                            write_list_day(chars, f, out);
                            return;
                        }
                        for (auto k = list.rbegin(); k != list.rend(); ++k) {
                            write_list_day(chars, nodes[*k].day, out);
                            out.push(' ');
                        }
                        write_list_day(chars, f, out);
                    };
                    for (const MonthMatch & month : month_names(chars, f.end + 1)) {
                        walk.with_years(month.end, write_days, month.name, ' ', TAIL);
                    }
                }
            }
            work = std::move(next);
        }
    }
}

}  // namespace

const std::vector<std::u32string> & month_names_list() {
    static const std::vector<std::u32string> MONTH_NAMES = [] {
        std::vector<std::u32string> names = stored_names();
        for (std::u32string & name : names) {
            while (!name.empty() && text::is_white_space(name.back())) {
                name.pop_back();
            }
        }
        return names;
    }();
    return MONTH_NAMES;
}

DayOptions days(std::u32string_view chars, size_t start) {
    DayOptions options;
    for (std::string_view prefix : {std::string_view(), std::string_view("le "), std::string_view("les ")}) {
        if (start + prefix.size() > chars.size()) {
            continue;
        }
        bool applies = true;
        for (size_t k = 0; k < prefix.size() && applies; ++k) {
            applies = chars[start + k] == static_cast<char32_t>(prefix[k]);
        }
        if (!applies) {
            continue;
        }
        const size_t p = start + prefix.size();
        if (non_zero_at(chars, p)) {
            options.days[options.count++] = {prefix, p, p + 1};
        }
        if (p + 2 <= chars.size()) {
            if (chars[p] == '0' && cardinal::is_non_zero_digit(chars[p + 1])) {
                options.days[options.count++] = {prefix, p + 1, p + 2};
            } else if (cardinal::is_ascii_digit(chars[p]) && cardinal::is_ascii_digit(chars[p + 1])) {
                const int n = static_cast<int>(chars[p] - '0') * 10 + static_cast<int>(chars[p + 1] - '0');
                if (n >= 10 && n <= 31) {
                    options.days[options.count++] = {prefix, p, p + 2};
                }
            }
        }
    }
    return options;
}

std::vector<MonthMatch> month_names(std::u32string_view chars, size_t at) {
    std::vector<MonthMatch> found;
    if (at >= chars.size()) {
        return found;
    }
    const std::vector<std::u32string> & names = month_names_list();
    const std::vector<std::u32string> & stored = stored_names();
    for (size_t i = 0; i < stored.size(); ++i) {
        // A month ends its word: 1 maison holds no May.
        const size_t end = at + stored[i].size();
        if (names[i].empty() || names[i][0] != chars[at] || chars.substr(at, stored[i].size()) != stored[i] ||
            (end < chars.size() && common::is_alphabetic(chars[end]))) {
            continue;
        }
        found.push_back({at + stored[i].size(), months().rows[i].value});
    }
    for (const text::PrefixMatch & m : month_abbreviations().prefix_matches(chars, at)) {
        found.push_back({m.end, m.row->value});
    }
    return found;
}

void Date::generate(std::u32string_view chars, size_t pos, lazy::Target & target) const {
    if (pos >= chars.size() || (!cardinal::is_ascii_digit(chars[pos]) && chars[pos] != 'l')) {
        return;
    }
    // A day begins its digits: 49.3 holds no 9 March.
    if (pos > 0 && cardinal::is_ascii_digit(chars[pos - 1])) {
        return;
    }
    const DayOptions options = days(chars, pos);
    if (!cardinal::is_ascii_digit(chars[pos]) && options.count == 0) {
        return;
    }
    Walk walk(chars, target);
    const bool after_les = pos >= 4 && (chars.substr(pos - 4, 4) == U"les " || chars.substr(pos - 4, 4) == U"Les ") &&
                           (pos == 4 || !common::is_alphanumeric(chars[pos - 5]));
    numeric_family(chars, options, after_les, walk);
    iso_family(chars, pos, walk);
    if (cardinal::is_ascii_digit(chars[pos])) {
        month_year_family(chars, pos, walk);
    }
    month_name_family(chars, options, walk);
    for (const text::PrefixMatch & m : eras().prefix_matches(chars, pos)) {
        walk.era(m.end, m.row->value);
    }
    day_list_family(chars, options, walk);
}

void Date::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    lazy::propose(*this, chars, pos, out);
}

void Date::materialize(std::u32string_view chars, size_t pos, lattice::Candidate & candidate) const {
    lazy::materialize(*this, chars, pos, candidate);
}

}  // namespace talvex_textnorm::lang::fr::taggers::date
