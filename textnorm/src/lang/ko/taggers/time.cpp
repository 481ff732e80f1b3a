#include "time.h"

#include "cardinal.h"
#include "decimal.h"
#include "punctuation.h"

#include "../mod.h"

#include "../../common.h"

namespace talvex_textnorm::lang::ko::taggers::time {

namespace {

using cardinal::each_digit_span;
using Core = void (*)(Chars, size_t, Next);

bool division_at(Chars chars, size_t p) {
    return p < chars.size() && !division_table().prefix_matches(chars, p).empty();
}

// Calls f(q) for every position from p to the first non-white-space one.
template <class F>
void through_space(Chars chars, size_t p, F && f) {
    const size_t last = skip_space(chars, p);
    for (size_t q = p; q <= last; ++q) {
        f(q);
    }
}

void division(Chars chars, size_t p, Next next) {
    for (const text::PrefixMatch & m : division_table().prefix_matches(chars, p)) {
        next(m.end, m.row->weight,
             [&](std::string & out) { graph_utils::field(out, "suffix", graph_utils::cross(m.row->value)); });
    }
}

// `name: "<reading><unit>"` for the digits right before the unit character.
void unit_ko(Chars chars, size_t p, std::string_view name, char32_t unit, std::string_view unit_text, Next next) {
    each_digit_span(chars, p, [&](size_t s, size_t e) {
        if (char_at(chars, e) == unit) {
            next(e + 1, 0, [&](std::string & out) { cardinal::reading_field(out, name, chars, s, e, unit_text); });
        }
    });
}

void half_hour(Chars chars, size_t a, Next next) {
    if (char_at(chars, a) != U'반') {
        return;
    }
    next(a + 1, 0, graph_utils::cross("minutes: \"반\""));
    if (char_at(chars, a + 1) == U'쯤') {
        next(a + 2, 0, graph_utils::cross("minutes: \"반쯤\""));
    } else if (char_at(chars, a + 1) == U'경') {
        next(a + 2, 0, graph_utils::cross("minutes: \"반경\""));
    }
}

void minute_ko(Chars chars, size_t p, Next next) {
    half_hour(chars, p, next);
    unit_ko(chars, p, "minutes", U'분', "분", next);
}

void second_ko(Chars chars, size_t p, Next next) {
    unit_ko(chars, p, "seconds", U'초', "초", next);
}

// The hours of the day are native numbers ("18시" 열여덟시); 24, as "24시 영업" has it, is
// Sino-Korean.
bool sino_hour(Chars chars, size_t p) {
    return char_at(chars, p) == '2' && char_at(chars, p + 1) == '4';
}

void sino_hour_writer(Chars chars, size_t p, std::string & out) {
    cardinal::reading_field(out, "hours", chars, p, p + 2, "시");
}

void native_hours(Chars chars, size_t a, bool needs_si, Next next) {
    const size_t starts[2] = {a, a + 1};
    for (size_t i = 0; i < (char_at(chars, a) == '0' ? 2u : 1u); ++i) {
        for (const text::PrefixMatch & m : hour_table().prefix_matches(chars, starts[i])) {
            if (needs_si && char_at(chars, m.end) != U'시') {
                continue;
            }
            next(needs_si ? m.end + 1 : m.end, m.row->weight, [&](std::string & out) {
                out += "hours: \"";
                out += m.row->value;
                out += "시\"";
            });
        }
    }
}

void hour_ko(Chars chars, size_t p, Next next) {
    if (sino_hour(chars, p) && char_at(chars, p + 2) == U'시') {
        next(p + 3, 0, [&](std::string & out) { sino_hour_writer(chars, p, out); });
    }
    for (size_t q = p; q <= p + (char_at(chars, p) == '0' ? 1 : 0); ++q) {
        if (char_at(chars, q) == '0' && char_at(chars, q + 1) == U'시') {
            next(q + 2, 0, graph_utils::cross("hours: \"영시\""));
        }
    }
    native_hours(chars, p, true, next);
}

void special_core(Chars chars, size_t a, Next next) {
    if (starts_with(chars, a, U"정오")) {
        next(a + 2, 0, graph_utils::cross("hours: \"열두시\""));
    }
    if (starts_with(chars, a, U"자정")) {
        next(a + 2, 0, graph_utils::cross("hours: \"영시\""));
    }
}

void hangul_core(Chars chars, size_t a, Next next) {
    bool h = true, mn = true, s = true;
    if (is_ascii_digit(char_at(chars, a))) {
        const char32_t d = char_at(chars, digit_run_end(chars, a));
        h = d == U'시';
        mn = d == U'분';
        s = d == U'초';
    }
    if (h) {
        hour_ko(chars, a, next);
        hour_ko(chars, a, [&](size_t e, int64_t w, TagWriter wh) {
            through_space(chars, e, [&](size_t q) {
                minute_ko(chars, q,
                          [&](size_t e2, int64_t w2, TagWriter wm) { next(e2, w + w2, graph_utils::joined(wh, wm)); });
            });
        });
        hour_ko(chars, a, [&](size_t e, int64_t w, TagWriter wh) {
            through_space(chars, e, [&](size_t q) {
                minute_ko(chars, q, [&](size_t e2, int64_t w2, TagWriter wm) {
                    const auto hm = graph_utils::joined(wh, wm);
                    through_space(chars, e2, [&](size_t q2) {
                        second_ko(chars, q2, [&](size_t e3, int64_t w3, TagWriter ws) {
                            next(e3, w + w2 + w3, graph_utils::joined(hm, ws));
                        });
                    });
                });
            });
        });
    }
    if (mn) {
        half_hour(chars, a, next);
        unit_ko(chars, a, "minutes", U'분', "분", next);
        if (char_at(chars, a) == U'반') {
            // Seconds after the half hour, also after 반쯤 or 반경.
            const auto seconds_after = [&](size_t from, std::string_view half) {
                const auto wm = graph_utils::cross(half);
                through_space(chars, from, [&](size_t q) {
                    second_ko(chars, q,
                              [&](size_t e2, int64_t w2, TagWriter ws) { next(e2, w2, graph_utils::joined(wm, ws)); });
                });
            };
            seconds_after(a + 1, "minutes: \"반\"");
            if (char_at(chars, a + 1) == U'쯤') {
                seconds_after(a + 2, "minutes: \"반쯤\"");
            } else if (char_at(chars, a + 1) == U'경') {
                seconds_after(a + 2, "minutes: \"반경\"");
            }
        }
        each_digit_span(chars, a, [&](size_t st, size_t e) {
            if (char_at(chars, e) != U'분') {
                return;
            }
            const auto wm = [&](std::string & out) { cardinal::reading_field(out, "minutes", chars, st, e, "분"); };
            through_space(chars, e + 1, [&](size_t q) {
                second_ko(chars, q,
                          [&](size_t e2, int64_t w2, TagWriter ws) { next(e2, w2, graph_utils::joined(wm, ws)); });
            });
        });
    }
    if (s) {
        second_ko(chars, a, next);
    }
}

void hour_cc(Chars chars, size_t a, Next next) {
    native_hours(chars, a, false, next);
    if (char_at(chars, a) == '0' && char_at(chars, a + 1) == '0') {
        next(a + 2, 0, graph_utils::cross("hours: \"영시\""));
    }
    if (char_at(chars, a) == '0') {
        next(a + 1, 0, graph_utils::cross("hours: \"영시\""));
    }
    if (sino_hour(chars, a)) {
        next(a + 2, 0, [&](std::string & out) { sino_hour_writer(chars, a, out); });
    }
}

// A colon and the minutes or seconds after it, passed on with the reading before it.
void after_colon(Chars chars, std::string_view name, std::string_view unit, size_t e, int64_t w, TagWriter writer,
                 Next next) {
    const size_t f = skip_space(chars, e);
    if (char_at(chars, f) != ':') {
        return;
    }
    // Clock minutes and seconds have two digits, and the time is not followed by a decimal
    // point: "2:1" is a score, "1:23.45" a race time.
    const auto ends = [&](size_t i) {
        const char32_t c = char_at(chars, i);
        return !is_ascii_digit(c) && !(c == '.' && is_ascii_digit(char_at(chars, i + 1)));
    };
    through_space(chars, f + 1, [&](size_t x) {
        if (!is_ascii_digit(char_at(chars, x))) {
            next(x, w, writer);
            return;
        }
        if (!is_ascii_digit(char_at(chars, x + 1)) || !ends(x + 2) || punctuation::mix_follows(chars, x + 2)) {
            return;
        }
        if (chars[x] == '0' && chars[x + 1] == '0') {
            next(x + 2, w, writer);
        }
        each_digit_span(chars, x, [&](size_t s, size_t t) {
            if (t == x + 2) {
                next(t, w, graph_utils::joined(writer, [&](std::string & out) {
                         cardinal::reading_field(out, name, chars, s, t, unit);
                     }));
            }
        });
    });
}

bool colon_time_at(Chars chars, size_t a) {
    return is_ascii_digit(char_at(chars, a)) && char_at(chars, skip_space(chars, digit_run_end(chars, a))) == ':';
}

void hm_core(Chars chars, size_t a, Next next) {
    if (!colon_time_at(chars, a)) {
        return;
    }
    hour_cc(chars, a, [&](size_t e, int64_t w, TagWriter wh) { after_colon(chars, "minutes", "분", e, w, wh, next); });
}

void hms_core(Chars chars, size_t a, Next next) {
    if (!colon_time_at(chars, a)) {
        return;
    }
    hour_cc(chars, a, [&](size_t e, int64_t w, TagWriter wh) {
        after_colon(chars, "minutes", "분", e, w, wh, [&](size_t e2, int64_t w2, TagWriter whm) {
            after_colon(chars, "seconds", "초", e2, w2, whm, next);
        });
    });
}

// The core at start, and the core after a day-period word at start.
void prefixed(Chars chars, size_t start, Core core, Next next) {
    core(chars, start, next);
    if (!division_at(chars, start)) {
        return;
    }
    division(chars, start, [&](size_t d_end, int64_t wd, TagWriter d) {
        through_space(chars, d_end, [&](size_t q) {
            core(chars, q, [&](size_t e, int64_t w, TagWriter wc) { next(e, w + wd, graph_utils::joined(d, wc)); });
        });
    });
}

// The time with 에, 에는, 쯤, 경 or 까지 written onto it ("7시에", "3시쯤"), inside its last field.
void with_josa(Chars chars, size_t e, int64_t w, TagWriter writer, SpanCallback report) {
    std::string ending;
    const auto with = [&](size_t end, std::string_view particle) {
        report(end, w, false, [&](std::string & out) {
            writer(out);
            out.pop_back();
            out.append(particle).push_back('"');
        });
    };
    if (char_at(chars, e) == U'에') {
        with(e + 1, "에");
        if (char_at(chars, e + 1) == U'는') {
            with(e + 2, "에는");
        }
    } else if ((char_at(chars, e) == U'쯤' || char_at(chars, e) == U'경') && chars[e - 1] != U'반') {
        text::append_utf8(ending, chars[e]);
        with(e + 1, ending);
    } else if (starts_with(chars, e, U"까지")) {
        with(e + 2, "까지");
    }
}

void passes(Chars chars, size_t start, Core core, SpanCallback report) {
    bool suffix_follows = false;
    prefixed(chars, start, core, [&](size_t e, int64_t w, TagWriter writer) {
        suffix_follows = suffix_follows || division_at(chars, skip_space(chars, e));
        report(e, w, false, writer);
        with_josa(chars, e, w, writer, report);
    });
    if (!suffix_follows) {
        return;
    }
    prefixed(chars, start, core, [&](size_t e, int64_t w, TagWriter writer) {
        through_space(chars, e, [&](size_t q) {
            division(chars, q, [&](size_t d_end, int64_t wd, TagWriter d) {
                report(d_end, w + wd, false, graph_utils::joined(writer, d));
            });
        });
    });
}

// The books of the Bible, after which a chapter and a verse are no clock time.
constexpr std::u32string_view BIBLE_BOOKS[] = {
    U"창세기",     U"출애굽기",   U"레위기",     U"민수기",     U"신명기",     U"여호수아",   U"사사기",
    U"룻기",       U"사무엘상",   U"사무엘하",   U"열왕기상",   U"열왕기하",   U"역대상",     U"역대하",
    U"에스라",     U"느헤미야",   U"에스더",     U"욥기",       U"시편",       U"잠언",       U"전도서",
    U"아가",       U"이사야",     U"예레미야",   U"예레미야애가", U"에스겔",   U"다니엘",     U"호세아",
    U"요엘",       U"아모스",     U"오바댜",     U"요나",       U"미가",       U"나훔",       U"하박국",
    U"스바냐",     U"학개",       U"스가랴",     U"말라기",     U"마태복음",   U"마가복음",   U"누가복음",
    U"요한복음",   U"사도행전",   U"로마서",     U"고린도전서", U"고린도후서", U"갈라디아서", U"에베소서",
    U"빌립보서",   U"골로새서",   U"데살로니가전서", U"데살로니가후서", U"디모데전서", U"디모데후서",
    U"디도서",     U"빌레몬서",   U"히브리서",   U"야고보서",   U"베드로전서", U"베드로후서", U"요한일서",
    U"요한이서",   U"요한삼서",   U"유다서",     U"요한계시록",
};

// The book of the Bible that stands, as a word of its own, with one space right before
// `p`; empty when none does.
std::u32string_view bible_book_before(Chars chars, size_t p) {
    if (p < 2 || chars[p - 1] != ' ') {
        return {};
    }
    for (std::u32string_view book : BIBLE_BOOKS) {
        const size_t n = book.size();
        if (p - 1 >= n && chars.substr(p - 1 - n, n) == book &&
            (p - 1 == n || chars[p - 2 - n] < 0xAC00 || chars[p - 2 - n] > 0xD7A3)) {
            return book;
        }
    }
    return {};
}

// A chapter and a verse after a book of the Bible: one field reads "삼 장 십육 절"
// ("요한복음 3:16"), a psalm's number 편 ("시편 23:1" 이십삼 편 일 절). Whether a book
// stands before `start`: the numbers after one are no clock time.
bool bible_verse(Chars chars, size_t start, size_t colon, SpanCallback report) {
    const std::u32string_view book = bible_book_before(chars, start);
    const size_t end = digit_run_end(chars, colon + 1);
    if (book.empty()) {
        return false;
    }
    const bool verse = end > colon + 1 && end - colon - 1 <= 3 && chars[colon + 1] != '0';
    if (colon - start > 3 || chars[start] == '0' || !verse) {
        return true;
    }
    const auto reading = [&](std::string & out) {
        out += "minutes: \"";
        cardinal::push_reading(chars, start, colon, out);
        out += book == U"시편" ? " 편 " : " 장 ";
        cardinal::push_reading(chars, colon + 1, end, out);
        out += " 절";
    };
    report(end, 0, false, [&](std::string & out) {
        reading(out);
        out += '"';
    });
    // A range of verses: "마태복음 5:3-12" 오 장 삼 절부터 십이 절.
    const size_t last = char_at(chars, end) == '-' ? digit_run_end(chars, end + 1) : end;
    if (last > end + 1 && last - end <= 4 && chars[end + 1] != '0') {
        report(last, 0, false, [&](std::string & out) {
            reading(out);
            out += "부터 ";
            cardinal::push_reading(chars, end + 1, last, out);
            out += " 절\"";
        });
    }
    return true;
}

// A race time, minutes and seconds with a decimal point ("1:23.45") or past any hour of
// the day ("25:30"), and a pace per kilometre ("5:20/km"): one field reads "일분 이십삼점사오초",
// "이십오분 삼십초", "오분 이십초 퍼 킬로미터".
void race_time(Chars chars, size_t start, size_t colon, SpanCallback report) {
    const size_t point = colon + 3;
    if (colon - start > 2 || !is_ascii_digit(char_at(chars, colon + 1)) || chars[colon + 1] > '5' ||
        !is_ascii_digit(char_at(chars, colon + 2))) {
        return;
    }
    const bool decimal = char_at(chars, point) == '.' && is_ascii_digit(char_at(chars, point + 1));
    const bool pace = starts_with(chars, point, U"/km") && !common::is_ascii_letter(char_at(chars, point + 3));
    const bool past_hours = colon - start == 2 &&
                            (chars[start] > '2' || (chars[start] == '2' && chars[start + 1] > '4')) &&
                            !is_ascii_digit(char_at(chars, point)) && char_at(chars, point) != ':' &&
                            !common::is_hundred_split(chars.substr(start, 2), chars.substr(colon + 1, 2));
    // A gap to another racer after its plus: "+0:42" 플러스 사십이초.
    const std::optional<common::RaceDuration> plus_gap =
        start > 0 ? common::plus_race_gap(chars, start - 1) : std::nullopt;
    const bool gap = plus_gap && plus_gap->hours == 0;
    // A track's or a film's length after its word: "재생 시간 4:32" 사분 삼십이초.
    static constexpr std::u32string_view LENGTH_WORDS[] = {U"재생 시간", U"재생시간", U"곡 길이"};
    const size_t word_end = start > 0 && chars[start - 1] == ' ' ? start - 1 : start;
    const bool length = !is_ascii_digit(char_at(chars, point)) && char_at(chars, point) != ':' &&
                        std::any_of(std::begin(LENGTH_WORDS), std::end(LENGTH_WORDS), [&](std::u32string_view w) {
                            return word_end >= w.size() && chars.substr(word_end - w.size(), w.size()) == w;
                        });
    if (!decimal && !pace && !past_hours && !gap && !length) {
        return;
    }
    const size_t end = decimal ? digit_run_end(chars, point + 1) : pace ? point + 3 : point;
    const bool whole_minute = !decimal && chars[colon + 1] == '0' && chars[colon + 2] == '0';
    const bool no_minute = gap && !whole_minute && colon - start == 1 && chars[start] == '0';
    report(end, length ? -100000 : 0, false, [&](std::string & out) {
        out += "minutes: \"";
        if (!no_minute) {
            cardinal::push_reading(chars, start, colon, out);
            out += "분";
        }
        if (!whole_minute) {
            out += no_minute ? "" : " ";
            cardinal::push_reading(chars, chars[colon + 1] == '0' ? colon + 2 : colon + 1, point, out);
            if (decimal) {
                out += "점";
                decimal::push_digit_syllables(chars, point + 1, end, out);
            }
            out += "초";
        }
        out += pace ? " 퍼 킬로미터\"" : "\"";
    });
}

// A time taken of one digit of hours, minutes and seconds: with tenths, before 로 or after a word of a
// record, a race or a split, "1:02:03.4" 한 시간 이분 삼점사초, "2:08:35로" 두 시간 팔분 삼십오초로, "마라톤 2:05:37";
// else a clock time.
void time_taken(Chars chars, size_t start, SpanCallback report) {
    static constexpr std::string_view HOURS[] = {"", "한", "두", "세", "네", "다섯", "여섯", "일곱", "여덟", "아홉"};
    static constexpr std::u32string_view RACE_WORDS[] = {U"기록", U"기록은", U"기록:",  U"지점",
                                                         U"구간", U"완주",   U"마라톤", U"하프마라톤"};
    const std::optional<common::TimeTaken> taken = common::time_taken(chars, start, true);
    if (!taken || !(!taken->fraction.empty() || char_at(chars, taken->end) == U'로' ||
                    starts_with(chars, taken->end, U"으로") || common::any_word_before(chars, start, RACE_WORDS))) {
        return;
    }
    const size_t minutes = start + 2;
    const size_t seconds = start + 5;
    const bool fraction = !taken->fraction.empty();
    report(taken->end, -100000, false, [&](std::string & out) {
        out += "minutes: \"";
        std::string_view gap;
        if (taken->race.hours > 0) {
            out.append(HOURS[taken->race.hours]).append(" 시간");
            gap = " ";
        }
        if (taken->race.minutes > 0) {
            out += gap;
            cardinal::push_reading(chars, chars[minutes] == '0' ? minutes + 1 : minutes, minutes + 2, out);
            out += "분";
            gap = " ";
        }
        if (taken->race.seconds > 0 || fraction) {
            out += gap;
            cardinal::push_reading(chars, chars[seconds] == '0' ? seconds + 1 : seconds, seconds + 2, out);
            if (fraction) {
                out += "점";
                decimal::push_digit_syllables(chars, seconds + 3, taken->end, out);
            }
            out += "초";
        }
        out += '"';
    });
}

// Minutes and seconds in primes, as a race time is written: "3'45"" 삼분 사십오초; after
// a degree sign they are an angle's.
void prime_time(Chars chars, size_t start, size_t prime, SpanCallback report) {
    const size_t sec = prime + 1;
    if (prime - start > 2 || (start > 0 && chars[start - 1] == U'°') || (chars[start] == '0' && prime - start > 1) ||
        !is_ascii_digit(char_at(chars, sec)) || chars[sec] > '5' || !is_ascii_digit(char_at(chars, sec + 1)) ||
        !text::among(U"\"″", char_at(chars, sec + 2))) {
        return;
    }
    // A pace per kilometre: "5'30"/km" 킬로미터당 오분 삼십초.
    const size_t per = sec + 3;
    const bool pace = (chars.substr(per, 3) == U"/km" || chars.substr(per, 3) == U"/킬로") &&
                      !common::is_ascii_letter(char_at(chars, per + 3)) && !is_hangul_syllable(char_at(chars, per + 3));
    report(pace ? per + 3 : sec + 3, 0, false, [&](std::string & out) {
        out += "minutes: \"";
        if (pace) {
            out += "킬로미터당 ";
        }
        cardinal::push_reading(chars, start, prime, out);
        out += "분";
        if (chars[sec] != '0' || chars[sec + 1] != '0') {
            out += ' ';
            cardinal::push_reading(chars, chars[sec] == '0' ? sec + 1 : sec, sec + 2, out);
            out += "초";
        }
        out += '"';
    });
}

// Whether the time at `start` closes a range of times, after a tilde or a dash glued or a tilde
// with a blank on each side or before it ("09:00~18:00", "9시-10시", "9시 ~ 18시", "9시 ~18시"),
// and the text goes on at `end` with no particle but the copula: the range then reads 까지 after
// it ("열여덟시까지입니다").
bool closes_range(Chars chars, size_t start, size_t end) {
    size_t first_end = 0;
    if (start >= 3 && punctuation::half_spaced_tilde_at(chars, start - 2)) {
        first_end = start - 2;
    } else if (start >= 2 && punctuation::range_mark(chars[start - 1])) {
        first_end = start - 1;
    } else if (start >= 4 && punctuation::spaced_tilde_at(chars, start - 3)) {
        first_end = start - 3;
    }
    const char32_t after = char_at(chars, end);
    const bool particle = text::among(U"에는쯤경지", chars[end - 1]);
    const bool copula = starts_with(chars, end, U"입니") || starts_with(chars, end, U"이다") ||
                        starts_with(chars, end, U"이며") || starts_with(chars, end, U"이고");
    return first_end > 0 && !particle &&
           (is_ascii_digit(chars[first_end - 1]) || text::among(U"시분초", chars[first_end - 1])) &&
           (end == chars.size() || text::is_lattice_space(after) || marks_only(chars, end, end + 1) || copula);
}

// Every time that starts at `start`.
void times_at(Chars chars, size_t start, SpanCallback report) {
    const char32_t c = chars[start];
    // A time begins its number: digits inside a number or after a decimal point ("9.58초")
    // belong to that number.
    if (start > 0 && (is_ascii_digit(chars[start - 1]) ||
                      (start >= 2 && text::among(U".:", chars[start - 1]) && is_ascii_digit(chars[start - 2])))) {
        return;
    }
    if (is_ascii_digit(c)) {
        const size_t i = digit_run_end(chars, start);
        if (i >= chars.size()) {
            return;
        }
        if (chars[i] == U'시' || chars[i] == U'분' || chars[i] == U'초') {
            passes(chars, start, hangul_core, report);
        } else if (text::among(U"'′", chars[i])) {
            prime_time(chars, start, i, report);
        } else if (chars[i] == ':' && bible_verse(chars, start, i, report)) {
            return;
        } else if (chars[i] == ':' && start > 0 && common::plus_race_gap(chars, start - 1) &&
                   common::plus_race_gap(chars, start - 1)->hours == 0) {
            race_time(chars, start, i, report);
        } else if (char_at(chars, skip_space(chars, i)) == ':') {
            time_taken(chars, start, report);
            passes(chars, start, hm_core, report);
            passes(chars, start, hms_core, report);
            if (chars[i] == ':') {
                race_time(chars, start, i, report);
            }
        }
    } else if (c == U'반' || c == U'자' || c == U'정' || division_at(chars, start)) {
        for (const Core core : {special_core, hangul_core, hm_core, hms_core}) {
            passes(chars, start, core, report);
        }
    }
}

}  // namespace

const text::Table & hour_table() {
    static const text::Table t = common::embedded_table("ko-time-hours.tsv");
    return t;
}

const text::Table & division_table() {
    static const text::Table t = common::embedded_table("ko-time-division.tsv");
    return t;
}

void tag(Chars chars, size_t start, SpanCallback report) {
    if (start >= chars.size()) {
        return;
    }
    times_at(chars, start, [&](size_t e, int64_t w, bool penalized, TagWriter writer) {
        if (!closes_range(chars, start, e)) {
            report(e, w, penalized, writer);
            return;
        }
        report(e, w, penalized, [&](std::string & out) {
            writer(out);
            out.pop_back();
            out.append("까지\"");
        });
    });
}

}  // namespace talvex_textnorm::lang::ko::taggers::time
