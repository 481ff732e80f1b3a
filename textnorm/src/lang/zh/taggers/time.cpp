/*
 * Reads the times that may start at one position of the text and turns a chosen one into tagged
 * fields. Control runs through nested callbacks: digits are looked up as number words, a unit or a
 * colon must follow, and each complete reading becomes a T handed to the sink. Overlapping
 * readings are all handed over, and no choice between them is made here. A T holds views, not
 * strings, so the words it points to must outlive it; they come from function-local static tables
 * and from literals. Writing is the separate second half: it needs only the T, whose form tells
 * which members to read.
 */
#include "time.h"

#include "measure.h"
#include "mod.h"

#include "../../common.h"

#include <array>
#include <optional>

namespace talvex_textnorm::lang::zh::taggers::time {

namespace {

using date::Index;

// Both tables and both indexes are built on the first call, whichever kind is asked for, and stay
// for the life of the program, so the words handed out as views remain valid.
const Index & index_of(Kind kind) {
    static const text::Table hour = common::embedded_table("zh-hours.tsv");
    static const text::Table minute = common::embedded_table("zh-minutes.tsv");
    static const Index hours = date::index(hour);
    static const Index minutes = date::index(minute);
    // Seconds read like minutes.
    return kind == Kind::Hours ? hours : minutes;
}

// Static because a T keeps its suffix as a view of a row's value.
const text::Table & am() {
    static const text::Table t = common::embedded_table("zh-am.tsv");
    return t;
}

const text::Table & pm() {
    static const text::Table t = common::embedded_table("zh-pm.tsv");
    return t;
}

// `input` is the spelling looked for in the text, `recorded` the UTF-8 form written out.
// Traditional spellings share the simplified record, so "3小時" and "3小时" give the same field, and
// later tests on a unit need to know the simplified form only.
struct UnitEntry {
    std::u32string_view input;
    std::string_view recorded;
};

constexpr std::array<UnitEntry, 10> HOUR_UNITS = {{
    {U"点", "点"},
    {U"點", "点"},
    {U"个点", "个点"},
    {U"個點", "個点"},
    {U"小时", "小时"},
    {U"小時", "小时"},
    {U"个小时", "个小时"},
    {U"個小時", "个小时"},
    {U"个钟头", "个钟头"},
    {U"個鐘頭", "个钟头"},
}};
// One unit may begin another: "5分钟" matches both 分 and 分钟, and both are reported, with different
// ends.
constexpr std::array<UnitEntry, 4> MINUTE_UNITS = {
    {{U"分", "分"}, {U"刻", "刻"}, {U"分钟", "分钟"}, {U"刻钟", "刻钟"}}};
constexpr std::array<UnitEntry, 3> SECOND_UNITS = {{{U"秒", "秒"}, {U"秒钟", "秒钟"}, {U"秒鐘", "秒钟"}}};

bool is_colon(char32_t c) {
    return c == U':' || c == U'：';
}

// Calls `number(word, end)` for the one-digit and then the two-digit reading at `q`.
template <class Number>
void numbers(Chars chars, size_t q, Kind kind, Number && number) {
    // Slots 0 to 99 hold two-digit readings and 100 to 109 lone digits, so "05" (slot 5) and "5"
    // (slot 105) can have different words. An empty slot means that there is no such reading, and
    // the callback is not called.
    const Index & index = index_of(kind);
    // Callers may pass a `q` at the end of the text, for instance just after a final colon;
    // nothing is found then.
    if (q < chars.size() && is_ascii_digit(chars[q])) {
        if (const auto & w = index[100 + (chars[q] - U'0')]) {
            number(*w, q + 1);
        }
        if (q + 1 < chars.size() && is_ascii_digit(chars[q + 1])) {
            if (const auto & w = index[10 * (chars[q] - U'0') + (chars[q + 1] - U'0')]) {
                number(*w, q + 2);
            }
        }
    }
}

// Calls `comp(component, end)` for every number of `kind` at `q` with a unit after it.
template <class Found>
void components(Chars chars, size_t q, Kind kind, Found && found) {
    numbers(chars, q, kind, [&](std::string_view word, size_t after) {
        auto units = [&](const auto & list) {
            for (const UnitEntry & u : list) {
                // The unit must touch the number, so for "12点" the one-digit reading "1" fails
                // here on the "2" and only 十二 goes on.
                if (starts_with(chars, after, u.input)) {
                    found(Comp{kind, word, u.recorded}, after + u.input.size());
                }
            }
        };
        switch (kind) {
            case Kind::Hours:
                units(HOUR_UNITS);
                break;
            case Kind::Minutes:
                units(MINUTE_UNITS);
                break;
            case Kind::Seconds:
                units(SECOND_UNITS);
                break;
        }
    });
}

// Calls `found(t)` for every clock time at `p`: hours, a colon and two digits of minutes
// (a clock writes them so; "3:1" is a score), then optionally seconds.
template <class Found>
void clocks(Chars chars, size_t p, Found && found) {
    const size_t n = chars.size();
    // A cheap way out before any lookup: hours have one or two digits, so the colon can only stand
    // one or two places after `p`.
    if (!((p + 1 < n && is_colon(chars[p + 1])) || (p + 2 < n && is_colon(chars[p + 2])))) {
        return;
    }
    numbers(chars, p, Kind::Hours, [&](std::string_view hours, size_t h_end) {
        if (h_end >= n || !is_colon(chars[h_end])) {
            return;
        }
        numbers(chars, h_end + 1, Kind::Minutes, [&](std::string_view minutes, size_t m_end) {
            // The colon is at `h_end`, so two digits of minutes end at `h_end + 3`: in "9:05" the
            // hours end at 1 and the minutes at 4. The one-digit reading, ending at 3, is dropped
            // here.
            if (m_end != h_end + 3 || measure::mix_follows(chars, m_end)) {
                return;
            }
            T t;
            t.hours = hours;
            t.minutes = minutes;
            if (m_end < n && is_colon(chars[m_end])) {
                numbers(chars, m_end + 1, Kind::Seconds, [&](std::string_view seconds, size_t s_end) {
                    // A copy, so that `t` stays without seconds for the shorter reading reported
                    // below.
                    T with = t;
                    with.seconds = seconds;
                    with.end = s_end;
                    found(with);
                });
            }
            t.end = m_end;
            found(t);
        });
    });
}

// Gives 0 when `at` is the end of the text or another character stands there.
size_t count_cha(Chars chars, size_t at) {
    size_t k = 0;
    while (at + k < chars.size() && chars[at + k] == U'差') {
        ++k;
    }
    return k;
}

}  // namespace

void write_comp(std::string & out, const Comp & comp) {
    // Indexed by the value of Kind, so the order must follow that enum.
    static constexpr std::array<std::string_view, 3> KEYS = {"hours", "minutes", "seconds"};
    out.append(KEYS[static_cast<size_t>(comp.kind)]).append(": \"").append(comp.word).append(comp.unit).push_back('"');
}

void write(const T & t, std::string & out) {
    // One field per 差, separated by blanks so that the text parses.
    auto cha = [&](size_t count) {
        for (size_t i = 0; i < count; ++i) {
            if (i > 0) {
                out.push_back(' ');
            }
            field(out, "morphosyntactic_features", "差");
        }
    };
    // Absent components are skipped, and a blank is written only between two present ones.
    auto present = [&](const Comp * first, size_t count) {
        bool written = false;
        for (size_t i = 0; i < count; ++i) {
            if (first[i].present()) {
                if (written) {
                    out.push_back(' ');
                }
                write_comp(out, first[i]);
                written = true;
            }
        }
    };
    switch (t.form) {
        case 0:
            // "9:00" is 九点: no minutes are said on the hour unless seconds follow.
            out.append("hours: \"").append(t.hours).append("点\"");
            // Compares with the word the minutes table gives for "00"; another spelling there
            // would bring the minutes back on the hour.
            if (t.minutes != "零" || !t.seconds.empty()) {
                out.append(" minutes: \"").append(t.minutes).append("分\"");
            }
            if (!t.seconds.empty()) {
                out.append(" seconds: \"").append(t.seconds).append("秒\"");
            }
            break;
        case 1:
            present(t.comps, 3);
            break;
        // comps[0] is the hour; the other two are what follows it, the last one perhaps absent.
        case 2:
            cha(t.before);
            out.push_back(' ');
            write_comp(out, t.comps[0]);
            out.push_back(' ');
            cha(t.after);
            out.push_back(' ');
            present(t.comps + 1, 2);
            break;
        // Form 3, exactly one 差 between minutes and seconds: "5分差3秒".
        default:
            write_comp(out, t.comps[0]);
            out.push_back(' ');
            field(out, "morphosyntactic_features", "差");
            out.push_back(' ');
            write_comp(out, t.comps[1]);
            break;
    }
    if (!t.suffix.empty()) {
        out.push_back(' ');
        field(out, "suffix", t.suffix);
    }
}

// `p` must lie inside the text, since its character is read unchecked.
void spans(Chars chars, size_t p, Sink & sink) {
    const size_t n = chars.size();
    const char32_t c = chars[p];
    const bool digit = is_ascii_digit(c);
    if (digit) {
        const size_t run = digit_run_end(chars, p);
        // No time starts inside a decimal ("9.58秒") or a longer number ("3000点").
        const bool inside =
            (p >= 2 && (chars[p - 1] == U'.' || chars[p - 1] == U'点') && is_ascii_digit(chars[p - 2])) ||
            (p > 0 && is_ascii_digit(chars[p - 1]));
        // A unit or mark whose first character is not in FOLLOWERS is never reached from a digit,
        // so a new one must be added there too. The test for 点 before `p` also keeps "05分" in
        // "3点05分" from being offered apart from its hour.
        if (run >= n || !text::among(FOLLOWERS, chars[run]) || inside) {
            return;
        }
    } else if (c != U'差') {
        return;
    }
    // Every time goes out with each suffix that follows it, then without one.
    auto report = [&](T t) {
        const size_t e = t.end;
        // Saves the table lookups in the common case; a suffix that begins with any other
        // character is not looked for.
        if (e < n && text::among(U"APap ", chars[e])) {
            for (const text::Table * table : {&am(), &pm()}) {
                for (const text::PrefixMatch & m : table->prefix_matches(chars, e)) {
                    // An empty match would only repeat the time without a suffix.
                    if (m.end == e) {
                        continue;
                    }
                    T suffixed = t;
                    suffixed.suffix = m.row->value;
                    suffixed.end = m.end;
                    sink.keep(chars, m.end, 0, Recall::time(suffixed));
                }
            }
        }
        sink.keep(chars, e, 0, Recall::time(t));
    };

    // Clock form, and two clock times joined by a dash or a tilde ("9:00-17:00", "9:00–17:00").
    clocks(chars, p, [&](const T & t) {
        report(t);
        // Both ends must be without seconds, and the mark must directly follow the first time. In
        // "9:00-17:00" the first ends at 4, the second is read from 5 and the range ends at 10.
        // The first time alone has already been reported.
        if (t.end + 1 < n && text::among(U"-–~～—", chars[t.end]) && t.seconds.empty()) {
            clocks(chars, t.end + 1, [&](const T & second) {
                if (second.seconds.empty()) {
                    sink.keep(chars, second.end, 0, Recall::time_range(t, second));
                }
            });
        }
    });

    // Takes at most three components, the size of T::comps, in the order they stand in the text.
    auto unit_form = [&](std::initializer_list<Comp> comps, size_t end) {
        T t;
        t.form = 1;
        // Two minutes or seconds of a span of time, from its hours written 小时, its minutes
        // written 分钟 or seconds alone on, are 两 ("2分钟" 两分钟, "2秒" 两秒, "1小时2分2秒"
        // 一小时两分两秒); a clock's and a count's after 第 stay 二 ("3点2分", "第2秒").
        const bool ordinal = p > 0 && chars[p - 1] == U'第';
        bool span = false;
        size_t i = 0;
        for (const Comp & comp : comps) {
            // Once set, `span` holds for the components after it: the 小时 of "1小时2分2秒" turns both
            // later 二 into 两. In "2分2秒" nothing sets it, as 分 is not 分钟 and the seconds are not
            // first. Only the whole word 二 changes, so 十二 stays.
            span = span || comp.unit.find("小时") != std::string_view::npos || comp.unit == "分钟" ||
                   (i == 0 && comp.kind == Kind::Seconds);
            t.comps[i] = comp;
            if (span && !ordinal && comp.kind != Kind::Hours && comp.word == "二") {
                t.comps[i].word = "两";
            }
            ++i;
        }
        t.end = end;
        report(t);
    };
    if (digit) {
        // Each level reports what it has before looking further, so "3点20分15秒" gives 3点, 3点20分 and
        // the whole. Each component starts where the last one ended, with no blank between.
        components(chars, p, Kind::Hours, [&](const Comp & h, size_t h_end) {
            unit_form({h}, h_end);
            components(chars, h_end, Kind::Minutes, [&](const Comp & m, size_t m_end) {
                unit_form({h, m}, m_end);
                components(chars, m_end, Kind::Seconds, [&](const Comp & s, size_t s_end) {
                    unit_form({h, m, s}, s_end);
                });
            });
            components(chars, h_end, Kind::Seconds, [&](const Comp & s, size_t s_end) { unit_form({h, s}, s_end); });
        });
        components(chars, p, Kind::Minutes, [&](const Comp & m, size_t m_end) {
            unit_form({m}, m_end);
            components(chars, m_end, Kind::Seconds, [&](const Comp & s, size_t s_end) { unit_form({m, s}, s_end); });
        });
        components(chars, p, Kind::Seconds, [&](const Comp & s, size_t s_end) { unit_form({s}, s_end); });
        // Minutes and seconds in primes, as a pace or a race time is written ("5'20"", "5′20″").
        numbers(chars, p, Kind::Minutes, [&](std::string_view m, size_t m_end) {
            if (m_end >= n || !text::among(U"'′", chars[m_end])) {
                return;
            }
            numbers(chars, m_end + 1, Kind::Seconds, [&](std::string_view s, size_t s_end) {
                // Two digits of seconds and the closing mark are required. In "5'20"" the minutes
                // end at 1 and the seconds at 4, and the time ends at 5, past the mark.
                if (s_end == m_end + 3 && s_end < n && text::among(U"\"″", chars[s_end])) {
                    unit_form({Comp{Kind::Minutes, m, "分"}, Comp{Kind::Seconds, s, "秒"}}, s_end + 1);
                    // A pace per kilometre: "5'30"/km" 五分三十秒每公里.
                    const size_t per = s_end + 1;
                    // Both spellings are three characters long. `per` is at most the text's
                    // length, so substr does not throw.
                    const size_t km = chars.substr(per, 3) == U"/km"     ? per + 3
                                      : chars.substr(per, 3) == U"/公里" ? per + 3
                                                                         : per;
                    // A letter straight after means that "km" is only the start of a longer word.
                    // The pace travels in the seconds' unit and needs no field of its own.
                    if (km > per && !common::is_ascii_letter(common::char_at(chars, km))) {
                        unit_form({Comp{Kind::Minutes, m, "分"}, Comp{Kind::Seconds, s, "秒每公里"}}, km);
                    }
                }
            });
        });
    }

    // 差 around the hour.
    bool cha_near = false;
    // Six characters are enough to see a 差 right after the longest hour: two digits and a
    // three-character unit such as 個小時 put it at `p + 5`. A longer hour unit would need a wider
    // window.
    for (size_t i = p; i < n && i < p + 6; ++i) {
        cha_near = cha_near || chars[i] == U'差';
    }
    if (cha_near) {
        const size_t before = count_cha(chars, p);
        components(chars, p + before, Kind::Hours, [&](const Comp & h, size_t h_end) {
            const size_t after = count_cha(chars, h_end);
            // Without any 差 this is a plain time with units, already reported above.
            if (before + after == 0) {
                return;
            }
            auto cha_form = [&](const Comp & a, const Comp & b, size_t end) {
                T t;
                t.form = 2;
                t.before = before;
                t.after = after;
                t.comps[0] = h;
                t.comps[1] = a;
                t.comps[2] = b;
                t.end = end;
                report(t);
            };
            components(chars, h_end + after, Kind::Minutes, [&](const Comp & m, size_t m_end) {
                cha_form(m, Comp{}, m_end);
                components(chars, m_end, Kind::Seconds, [&](const Comp & s, size_t s_end) { cha_form(m, s, s_end); });
            });
            // Seconds straight after the hour take the place of the minutes in comps[1], which
            // leaves comps[2] absent.
            components(chars, h_end + after, Kind::Seconds,
                       [&](const Comp & s, size_t s_end) { cha_form(s, Comp{}, s_end); });
        });
    }

    // Minutes 差 seconds.
    if (digit) {
        components(chars, p, Kind::Minutes, [&](const Comp & m, size_t m_end) {
            if (m_end >= n || chars[m_end] != U'差') {
                return;
            }
            // Seconds are read right after a single 差, so a second 差 here finds nothing.
            components(chars, m_end + 1, Kind::Seconds, [&](const Comp & s, size_t s_end) {
                T t;
                t.form = 3;
                t.comps[0] = m;
                t.comps[1] = s;
                t.end = s_end;
                report(t);
            });
        });
    }
}

}  // namespace talvex_textnorm::lang::zh::taggers::time
