#include "date.h"

#include "cardinal.h"
#include "mod.h"

#include "../../../fatal.h"
#include "../../common.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace talvex_textnorm::lang::zh::taggers::date {

namespace {

const text::Table & months() {
    static const text::Table t = common::embedded_table("zh-months.tsv");
    return t;
}

const text::Table & days() {
    static const text::Table t = common::embedded_table("zh-days.tsv");
    return t;
}

const text::Table & suffixes() {
    static const text::Table t = common::embedded_table("zh-date-suffixes.tsv");
    return t;
}

const Index & month_index() {
    static const Index i = index(months());
    return i;
}

const Index & day_index() {
    static const Index i = index(days());
    return i;
}

constexpr std::array<std::u32string_view, 6> ERA_PREFIXES = {U"公元",   U"西元", U"公元前",
                                                             U"西元前", U"纪元", U"纪元前"};
constexpr std::array<std::string_view, 6> ERA_PREFIX_TEXTS = {"公元", "西元", "公元前", "西元前", "纪元", "纪元前"};
constexpr std::u32string_view DAY_UNITS = U"号號日";
constexpr std::u32string_view SEPARATORS = U"/-.·";
constexpr std::u32string_view ERA_STARTS = U"公纪西";
constexpr std::u32string_view SUFFIX_STARTS = U"ABCabc";

struct Connector {
    std::u32string_view text;
    std::string_view utf8;
    bool bare;  // allowed without a leading 从
};
constexpr std::array<Connector, 10> CONNECTORS = {{
    {U"", "", false},
    {U"到", "到", true},
    {U"至", "至", true},
    {U"-", "-", false},
    {U"~", "~", true},
    {U"——", "——", false},
    {U"—", "—", false},
    {U"–", "–", false},
    {U" – ", "–", false},
    {U"－", "－", false},
}};

// The word of one or two digits (two-digit slot or one-digit slot).
std::optional<std::string_view> lookup(const Index & index, Chars digits) {
    if (digits.size() == 2) {
        return index[10 * (digits[0] - U'0') + (digits[1] - U'0')];
    }
    return index[100 + (digits[0] - U'0')];
}

// The year-led alternatives Y, YM and YMD at `s`, in this order.
template <class Emit>
void year_led(Chars chars, size_t s, Emit && emit) {
    const size_t run = digit_run_end(chars, s);
    if (run >= chars.size() || chars[run] != U'年' || run - s < 2) {
        return;
    }
    // A decade of two digits is a number: 80年代 is 八十年代; so is a count of years, after a
    // word of amount or before one of span ("已有25年历史", "结婚25年", "25年前").
    static constexpr std::u32string_view SPANS[] = {U"前",   U"后",   U"来",   U"间", U"历史",
                                                    U"之久", U"以上", U"左右", U"多"};
    // So is one after a word of holding an office or of a term ("在位61年", "执政10年", "贷款期限30年").
    static constexpr std::u32string_view HELD[] = {U"在位", U"执政", U"任职",   U"服役",   U"期限",
                                                   U"为期", U"年限", U"回收期", U"还款期", U"长达"};
    const auto count = [&] {
        return (s > 0 && text::among(U"有了近约满达过逾超婚共", chars[s - 1])) ||
               std::any_of(
                   std::begin(HELD), std::end(HELD),
                   [&](std::u32string_view w) { return s >= w.size() && chars.substr(s - w.size(), w.size()) == w; }) ||
               std::any_of(std::begin(SPANS), std::end(SPANS),
                           [&](std::u32string_view w) { return starts_with(chars, run + 1, w); });
    };
    if (run - s == 2 && (starts_with(chars, run, U"年代") || count())) {
        return;
    }
    G g;
    g.has_year = true;
    g.year_start = s;
    g.year_end = run;
    g.end = run + 1;
    emit(g);
    const std::optional<Unit> month = unit(chars, g.end, month_index(), U"月", 1);
    if (!month) {
        return;
    }
    g.month = month->word;
    g.end = month->end;
    emit(g);
    const std::optional<Unit> day = unit(chars, g.end, day_index(), DAY_UNITS, 3);
    if (day) {
        g.day = day->word;
        g.hao = chars[day->end - 1] != U'日';
        g.end = day->end;
        emit(g);
    }
}

// The date `g` with every era suffix that follows it at `at`.
template <class Emit>
void with_suffixes(Chars chars, size_t at, G g, Emit && emit) {
    for (const text::PrefixMatch & m : suffixes().prefix_matches(chars, at)) {
        if (m.end == at) {
            continue;
        }
        g.era = m.row->value;
        g.era_first = false;
        g.end = m.end;
        emit(g);
    }
}

// Whether the number at `p` follows a street, lane, village or building word or 第, so that
// 号 after it is a house number or a number in a series ("中关村大街27号", "第12号") and no
// day. No day starts inside a number.
bool after_address_word(Chars chars, size_t p) {
    return p > 0 && text::among(U"路街道巷弄里村楼栋座室同第", chars[p - 1]);
}

// Whether the number at `p` follows a name, so that 号 after it numbers one in a series
// ("阿波罗11号", "嫦娥5号", "Model 3号") and no day; a word of time or a verb may stand
// before a day ("今天11号", "定于5号").
bool after_name(Chars chars, size_t p) {
    const char32_t b = p > 0 ? chars[p - 1] : 0;
    return common::is_ascii_letter(b) ||
           (b >= 0x4E00 && b <= 0x9FFF && !text::among(U"月天是于在到至从和及或今明昨每周", b));
}

// Whether a word that 号 numbers follows at `at` ("12号登机口", "3号线", "8号选手"): the
// number is no day.
bool numbered_noun_at(Chars chars, size_t at) {
    static constexpr std::u32string_view NOUNS[] = {U"登机口", U"出口", U"入口", U"口",   U"楼", U"线",
                                                    U"门",     U"窗口", U"站台", U"台",   U"床", U"车",
                                                    U"房",     U"厅",   U"馆",   U"柜台", U"选手", U"球员",
                                                    U"队员",   U"位",   U"桌",   U"机",   U"院",  U"码头"};
    for (std::u32string_view noun : NOUNS) {
        if (chars.substr(at, noun.size()) == noun) {
            return true;
        }
    }
    return false;
}

// Every single date at `p`, in the order they are tried.
template <class Emit>
void singles(Chars chars, size_t p, Emit && emit) {
    const size_t n = chars.size();
    const char32_t c = chars[p];
    if (is_ascii_digit(c)) {
        year_led(chars, p, [&](const G & g) { emit(g); });
        year_led(chars, p, [&](const G & g) {
            if (g.end < n && text::among(SUFFIX_STARTS, chars[g.end])) {
                with_suffixes(chars, g.end, g, emit);
            }
        });
        if (const std::optional<Unit> month = unit(chars, p, month_index(), U"月", 1)) {
            G g;
            g.month = month->word;
            g.end = month->end;
            emit(g);
            if (const std::optional<Unit> day = unit(chars, g.end, day_index(), DAY_UNITS, 3)) {
                g.day = day->word;
                g.hao = chars[day->end - 1] != U'日';
                g.end = day->end;
                emit(g);
            }
        }
        if (const std::optional<Unit> day = unit(chars, p, day_index(), DAY_UNITS, 3);
            day && !(p > 0 && is_ascii_digit(chars[p - 1])) &&
            !(chars[day->end - 1] != U'日' &&
              (after_address_word(chars, p) || after_name(chars, p) || numbered_noun_at(chars, day->end)))) {
            G g;
            g.day = day->word;
            g.hao = chars[day->end - 1] != U'日';
            g.end = day->end;
            emit(g);
        }
        const size_t q = digit_run_end(chars, p);
        if (q >= n) {
            return;
        }
        G g;
        g.has_year = true;
        g.year_start = p;
        g.year_end = q;
        // Two digits and points after a product's name or 版本 are a version ("iOS 17.4.1").
        const size_t named = p > 0 && chars[p - 1] == ' ' ? p - 1 : p;
        const bool version =
            q - p == 2 && chars[q] == '.' &&
            ((named > 0 && common::is_ascii_letter(chars[named - 1])) || (p >= 2 && chars.substr(p - 2, 2) == U"版本"));
        if (q - p >= 2 && q - p <= 4 && text::among(SEPARATORS, chars[q]) && !version) {
            const size_t m = q + 1;
            const size_t m_end = digit_run_end(chars, m);
            if (m_end == m || m_end - m > 2 || m_end >= n || !text::among(SEPARATORS, chars[m_end])) {
                return;
            }
            const std::optional<std::string_view> month = lookup(month_index(), chars.substr(m, m_end - m));
            if (!month) {
                return;
            }
            g.month = *month;
            for (const text::PrefixMatch & d : days().prefix_matches(chars, m_end + 1)) {
                if (d.end == m_end + 1) {
                    continue;
                }
                g.day = d.row->value;
                g.end = d.end;
                emit(g);
            }
        } else if (text::among(SUFFIX_STARTS, chars[q])) {
            with_suffixes(chars, q, g, emit);
        }
        return;
    }
    if (text::among(ERA_STARTS, c)) {
        for (size_t i = 0; i < ERA_PREFIXES.size(); ++i) {
            if (!starts_with(chars, p, ERA_PREFIXES[i])) {
                continue;
            }
            year_led(chars, p + ERA_PREFIXES[i].size(), [&](G g) {
                g.era = ERA_PREFIX_TEXTS[i];
                g.era_first = true;
                emit(g);
            });
        }
    }
}

bool opens_date(Chars chars, size_t at) {
    return at < chars.size() && (is_ascii_digit(chars[at]) || text::among(ERA_STARTS, chars[at]));
}

}  // namespace

Index index(const text::Table & table) {
    Index slots;
    for (const text::Row & row : table.rows) {
        for (char c : row.key) {
            if (c < '0' || c > '9') {
                fatal("digit key");
            }
        }
        if (row.key.empty() || row.key.size() > 2) {
            fatal("digit key longer than two digits");
        }
        const size_t slot =
            row.key.size() == 2 ? 10 * (row.key[0] - '0') + (row.key[1] - '0') : 100 + (row.key[0] - '0');
        if (slots[slot]) {
            fatal("duplicate digit key");
        }
        slots[slot] = row.value;
    }
    return slots;
}

std::optional<Unit> unit(Chars chars, size_t start, const Index & index, std::u32string_view units, size_t allowed) {
    size_t d = start;
    while (d < chars.size() && d - start < 2 && is_ascii_digit(chars[d])) {
        ++d;
    }
    if (d == start || d >= chars.size() || units.substr(0, allowed).find(chars[d]) == std::u32string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::string_view> word = lookup(index, chars.substr(start, d - start));
    if (!word) {
        return std::nullopt;
    }
    return Unit{d + 1, *word};
}

void write(const G & g, Chars chars, std::string & out) {
    bool first = true;
    auto put = [&](std::string_view key, std::string_view value) {
        if (!first) {
            out.push_back(' ');
        }
        first = false;
        field(out, key, value);
    };
    if (g.era_first && !g.era.empty()) {
        put("era", g.era);
    }
    if (g.has_year) {
        // A year of two digits after the era's name is a number, as one of one digit is
        // ("公元前44年" 公元前四十四年); a longer one reads digit by digit.
        const Chars digits = chars.substr(g.year_start, g.year_end - g.year_start);
        std::string year;
        if (!(g.era_first && !g.era.empty() && digits.size() == 2 && cardinal::just_cardinal(digits, year))) {
            digit_names(digits, year);
        }
        put("year", year);
    }
    if (!g.month.empty()) {
        put("month", g.month);
    }
    if (!g.day.empty()) {
        put("day", g.hao ? std::string(g.day) + "号" : std::string(g.day));
    }
    if (!g.era_first && !g.era.empty()) {
        put("era", g.era);
    }
}

// A bare year, a connector and a year with 年 ("2010-2015年", "从2010到2015年"): a range
// of two years. In brackets, bare years that rise by at most 150 are a lifespan or a
// reign and need no 年 ("（1564–1616）"), and so does a season.
void bare_year_range(Chars chars, size_t start, bool from, Sink & sink) {
    const size_t run = digit_run_end(chars, start);
    if (run - start != 4) {
        return;
    }
    G first;
    first.has_year = true;
    first.year_start = start;
    first.year_end = run;
    first.end = run;
    for (const Connector & connector : CONNECTORS) {
        if (connector.text.empty() || !starts_with(chars, run, connector.text)) {
            continue;
        }
        const size_t l = run + connector.text.size();
        if (digit_run_end(chars, l) - l != 4) {
            continue;
        }
        year_led(chars, l, [&](const G & second) {
            sink.keep(chars, second.end, 0, Recall::range(first, second, connector.utf8, from));
        });
        const bool bracketed = start > 0 && text::among(U"(（", chars[start - 1]) && l + 4 < chars.size() &&
                               text::among(U")）", chars[l + 4]);
        const auto value = [&](size_t at) {
            return std::stoi(text::encode_utf8(chars.substr(at, 4)));
        };
        // A year and the next before a word are a season or a school year ("2023-2024赛季").
        const bool season =
            l + 4 < chars.size() && chars[l + 4] >= 0x4E00 && chars[l + 4] <= 0x9FFF && value(l) == value(start) + 1;
        // So do such years joined by an en dash before no word or number ("1990–2000。").
        const char32_t after = common::char_at(chars, l + 4);
        const bool closed = connector.utf8 == "–" && !common::is_alphanumeric(after) && !text::among(U"%％.", after);
        if (((bracketed || closed) && value(start) < value(l) && value(l) - value(start) <= 150) || season) {
            G second = first;
            second.year_start = l;
            second.year_end = l + 4;
            second.end = l + 4;
            sink.keep(chars, second.end, 0, Recall::range(first, second, connector.utf8, from));
        }
    }
}

void spans(Chars chars, size_t p, Sink & sink) {
    const size_t n = chars.size();
    const char32_t c = chars[p];
    if (c == U'从' && p + 1 < n && is_ascii_digit(chars[p + 1])) {
        bare_year_range(chars, p + 1, true, sink);
    }
    if (is_ascii_digit(c)) {
        bare_year_range(chars, p, false, sink);
        const size_t run = digit_run_end(chars, p);
        if (run >= n || !text::among(FOLLOWERS, chars[run])) {
            return;
        }
    } else if (c != U'从' && !text::among(ERA_STARTS, c)) {
        return;
    }
    const bool from = c == U'从';
    const size_t start = from ? p + 1 : p;
    if (start >= n || (from && !opens_date(chars, start))) {
        return;
    }
    singles(chars, start, [&](const G & first) {
        if (!from) {
            sink.keep(chars, first.end, -2000000, Recall::single(first));
        }
        const size_t e = first.end;
        // A dash after a date that ends in its unit joins a second date ("2020年-2021年").
        const bool dashed = e < n && text::among(U"年月日号號", chars[e - 1]) && text::among(U"-–—", chars[e]);
        if (!from && !dashed && (e >= n || !text::among(U"~到至", chars[e]))) {
            return;
        }
        for (const Connector & connector : CONNECTORS) {
            if ((!from && !dashed && !connector.bare) || !starts_with(chars, e, connector.text)) {
                continue;
            }
            const size_t l = e + connector.text.size();
            if (!opens_date(chars, l)) {
                continue;
            }
            // A dashed range weighs as the two dates it joins, which the dash would part.
            const int64_t delta = dashed && !from ? -4000000 : 0;
            singles(chars, l, [&](const G & second) {
                sink.keep(chars, second.end, delta, Recall::range(first, second, connector.utf8, from));
            });
        }
    });
}

}  // namespace talvex_textnorm::lang::zh::taggers::date
