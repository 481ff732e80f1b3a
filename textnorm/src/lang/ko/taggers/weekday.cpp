#include "weekday.h"

#include "cardinal.h"
#include "date.h"

#include "../../common.h"

namespace talvex_textnorm::lang::ko::taggers::date {

namespace {

constexpr std::u32string_view FULL_NAMES[] = {U"월요일", U"화요일", U"수요일", U"목요일",
                                              U"금요일", U"토요일", U"일요일", U"공휴일"};

bool opening(char32_t c) {
    return c == '(' || c == U'\uFF08';
}

bool closing(char32_t c) {
    return c == ')' || c == U'\uFF09';
}

// Whether weekday forms can start at p.
bool forms_at(Chars chars, size_t p) {
    return week_key(chars, p) || opening(char_at(chars, skip_space(chars, p)));
}

// Calls f(e) for every end from p to the first non-white-space position.
template <class F>
void through_space(Chars chars, size_t p, F && f) {
    const size_t last = skip_space(chars, p);
    for (size_t e = p; e <= last; ++e) {
        f(e);
    }
}

}  // namespace

const text::Table & week() {
    static const text::Table t = common::embedded_table("ko-week.tsv");
    return t;
}

std::optional<std::string_view> week_key(Chars chars, size_t i) {
    if (i >= chars.size() || !text::among(U"월화수목금토일공", chars[i])) {
        return std::nullopt;
    }
    const std::vector<text::PrefixMatch> matches = week().prefix_matches(chars, i);
    if (matches.empty()) {
        return std::nullopt;
    }
    return matches.front().row->value;
}

void week_component(Chars chars, size_t p, Next next) {
    if (!forms_at(chars, p)) {
        return;
    }
    const size_t q = skip_space(chars, p);
    if (opening(char_at(chars, q))) {
        const size_t k = skip_space(chars, q + 1);
        for (size_t j = q + 1; j <= k; ++j) {
            const std::optional<std::string_view> n1 = week_key(chars, j);
            if (!n1) {
                continue;
            }
            const size_t l = skip_space(chars, j + 1);
            if (closing(char_at(chars, l))) {
                through_space(chars, l + 1, [&](size_t e) {
                    next(e, 0, [&](std::string & out) { graph_utils::field(out, "weekday", graph_utils::cross(*n1)); });
                });
                // With particles written onto the parenthesis ("(금)에" 금요일에), cheaper than the
                // date that they follow as a word of their own ("(금)입니다.").
                if (const std::optional<size_t> end = cardinal::particles_end(chars, l + 1); end && *end > l + 1) {
                    next(*end, -1, [&](std::string & out) {
                        const std::string with =
                            std::string(*n1).append(text::encode_utf8(chars.substr(l + 1, *end - l - 1)));
                        graph_utils::field(out, "weekday", graph_utils::cross(with));
                    });
                }
            }
            const char32_t link = char_at(chars, j + 1);
            const std::optional<std::string_view> n2 = week_key(chars, j + 2);
            if ((link == U'\u30FB' || link == U'\u301C') && n2) {
                const size_t r = skip_space(chars, j + 3);
                if (closing(char_at(chars, r))) {
                    const std::string_view between = link == U'\u301C' ? "부터" : "";
                    through_space(chars, r + 1, [&](size_t e) {
                        next(e, 0, [&](std::string & out) {
                            out.append("weekday: \"").append(*n1).append(between).append(*n2).push_back('"');
                        });
                    });
                }
            }
        }
    }
    if (const std::optional<std::string_view> n = week_key(chars, p)) {
        next(p + 1, 0, [&](std::string & out) { graph_utils::field(out, "weekday", graph_utils::cross(*n)); });
    }
}

namespace {

// A particle written onto a weekday in parentheses ("(수)에") follows the whole date: the
// date with its weekday costs a little less than the date without it, which the particle
// would follow with the parenthesis as one word.
int64_t before_particle(Chars chars, size_t e) {
    const char32_t next = char_at(chars, e);
    return e > 0 && (chars[e - 1] == ')' || chars[e - 1] == U'\uFF09') && next >= 0xAC00 && next <= 0xD7A3 ? -1 : 0;
}

}  // namespace

void with_tail_week(Chars chars, size_t e, int64_t w, TagWriter writer, Next next) {
    if (forms_at(chars, e)) {
        week_component(chars, e, [&](size_t e2, int64_t w2, TagWriter v) {
            next(e2, w + w2 + before_particle(chars, e2), graph_utils::joined(writer, v));
        });
    }
    next(e, w, writer);
}

void with_full_week(Chars chars, size_t e, int64_t w, TagWriter writer, Next next) {
    if (e >= chars.size()) {
        return;
    }
    for (const std::u32string_view name : FULL_NAMES) {
        if (!starts_with(chars, e, name)) {
            continue;
        }
        const std::string utf8 = text::encode_utf8(name);
        const auto v = [&](std::string & out) { graph_utils::field(out, "weekday", graph_utils::cross(utf8)); };
        next(e + 3, w, graph_utils::glued(writer, v));
        next(e + 3, w, graph_utils::joined(writer, v));
    }
}

void numeric_tail(Chars chars, size_t e, int64_t w, TagWriter writer, Next next) {
    next(e, w, writer);
    week_component(chars, e, [&](size_t e2, int64_t w2, TagWriter v) {
        next(e2, w + w2 + before_particle(chars, e2), graph_utils::glued(writer, v));
    });
    week_component(chars, e, [&](size_t e2, int64_t, TagWriter v) {
        next(e2, w + before_particle(chars, e2), graph_utils::joined(writer, v));
    });
}

void weekdays_alone(Chars chars, size_t p, Next next) {
    // A bare weekday is a word of its own ("할 수 있다", "일 년", "월 29,900원" a month's price)
    // but before a blank and a clock time ("월 10:00") or beside a mark and another weekday
    // ("월-금", "월・수").
    const size_t d = p + 2;
    const size_t run = digit_run_end(chars, d);
    const bool clock = char_at(chars, p + 1) == ' ' && run > d && text::among(U":시", char_at(chars, run));
    const auto mark = [&](size_t at) { return text::among(U"-\u2013~\u301C\uFF5E\u30FB\u00B7", char_at(chars, at)); };
    const bool listed = (mark(p + 1) && week_key(chars, p + 2)) || (p >= 2 && mark(p - 1) && week_key(chars, p - 2));
    if (week_key(chars, p) && !clock && !listed) {
        return;
    }
    week_component(chars, p, [&](size_t e1, int64_t, TagWriter v1) { with_tail_week(chars, e1, 0, v1, next); });
}

}  // namespace talvex_textnorm::lang::ko::taggers::date
