/*
 * Reads a number that is bound to something else at one start position and hands the sink the
 * Hungarian words for it. The readers are tried in a fixed order, and each of the first three
 * tells by its result whether it pushed, so a later one runs only after the earlier ones have
 * declined. A reader first settles by index arithmetic where its text ends, then passes that end,
 * a common weight and a callable that builds the words. Nothing is kept between calls. Numbers are
 * spelled by the cardinal and ordinal helpers; only the joining words and endings are written
 * here.
 */
#include "composite.h"

#include "cardinal.h"
#include "ordinal.h"

#include "../../common.h"
#include "../mod.h"

#include <optional>

namespace talvex_textnorm::lang::hu::taggers::composite {

namespace {

// Shared by all forms here, and lower than both the 1100000 and the 1079000 that the date tagger
// passes.
constexpr int64_t WEIGHT = 1050000;
// The most letters of an ending after a paragraph sign's hyphen ('§-ában').
constexpr size_t LONGEST_PARAGRAPH_ENDING = 7;

// The adjective ending of a decade by the tens digit of its year.
constexpr std::string_view DECADE_SUFFIXES[] = {"es", "es", "as", "as", "es", "es", "as", "es", "as", "es"};

// The written form is compared code point by code point with the input, while the spoken form is
// UTF-8 because it goes straight into the output.
struct Era {
    std::u32string_view written;
    std::string_view    spoken;
};

// The table is searched from the top by prefix, so a longer spelling must stand before the shorter
// one it begins with. With "BC" ahead of "BCE", '500 BCE' would end one letter too early.
constexpr Era ERAS[] = {
    {U"B.C.E.", "időszámításunk előtt"}, {U"BCE", "időszámításunk előtt"},  {U"B.C.", "Krisztus előtt"},
    {U"BC", "Krisztus előtt"},           {U"A.D.", "időszámításunk szerint"}, {U"AD", "időszámításunk szerint"},
    {U"C.E.", "időszámításunk szerint"},
};

// `end` is the index just after the last minute digit, so a caller can go on reading from there.
struct HourMinute {
    size_t   end = 0;
    unsigned hour = 0;
    unsigned minute = 0;
};

// 'H:MM' with one to three hour digits, hour at most 24, minute at most 59.
std::optional<HourMinute> parse_hm(std::u32string_view chars, size_t p) {
    // The cap of three digits also rejects longer runs: in '1234:00' the character at p + 3 is '4'
    // and not the colon.
    const size_t hour_end = std::min(common::digit_run_end(chars, p), p + 3);
    if (hour_end == p || hour_end >= chars.size() || chars[hour_end] != ':') {
        return std::nullopt;
    }
    const size_t minute_end = common::digit_run_end(chars, hour_end + 1);
    // Exactly two minute digits are required. For '8:30' at 0 the colon is at 1 and the run must
    // end at 4, so '8:3' and '8:305' both fail.
    if (minute_end != hour_end + 3) {
        return std::nullopt;
    }
    HourMinute hm{minute_end, 0, 0};
    for (size_t k = p; k < hour_end; ++k) {
        hm.hour = hm.hour * 10 + (chars[k] - '0');
    }
    hm.minute = (chars[hour_end + 1] - '0') * 10 + (chars[hour_end + 2] - '0');
    if (hm.hour > 24 || hm.minute > 59) {
        return std::nullopt;
    }
    return hm;
}

// The range must hold digits only, which the callers ensure by taking it from a digit run; an
// empty range gives 0.
std::optional<uint64_t> digits_value(std::u32string_view chars, size_t from, size_t to) {
    uint64_t value = 0;
    for (size_t k = from; k < to; ++k) {
        const uint64_t digit = chars[k] - '0';
        // Tests before multiplying, so the value cannot wrap. With 1844674407370955161 read so
        // far, a further 5 just fits and a further 6 gives no value.
        if (value > (UINT64_MAX - digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    return value;
}

std::string words(uint64_t value) {
    return cardinal::spell_number(value, false);
}

bool decade(std::u32string_view chars, size_t start, Sink & sink) {
    if (start + 4 > chars.size() || common::digit_run_end(chars, start) < start + 4) {
        return false;
    }
    // Four digits cannot overflow, so the optional surely holds a value here.
    const unsigned year = static_cast<unsigned>(*digits_value(chars, start, start + 4));
    if (year % 10 != 0 || year < 1800 || year > 2099) {
        return false;
    }
    // The character after the fourth digit has to be 's' or an apostrophe with 's', which also
    // turns away longer numbers such as '19905'. An `end` of 0 can mark failure because a real end
    // is at least start + 5.
    const char32_t next = common::char_at(chars, start + 4);
    const size_t   end = next == 's'                                                     ? start + 5
                         : next == '\'' && common::char_at(chars, start + 5) == 's' ? start + 6
                                                                                         : 0;
    if (end == 0) {
        return false;
    }
    // For '1980s' the tens digit is 8, so "as" is joined to the spelled year before the stem fixes
    // run, and " évek" follows.
    push_name(sink, end, WEIGHT, [year] {
        return cardinal::apply_stem_fixes(words(year) + std::string(DECADE_SUFFIXES[(year % 100) / 10])) + " évek";
    });
    return true;
}

bool paragraph_or_era(std::u32string_view chars, size_t start, Sink & sink) {
    const size_t e = common::digit_run_end(chars, start);
    if (e == start || e >= chars.size()) {
        return false;
    }
    const std::optional<uint64_t> number = digits_value(chars, start, e);
    // A range of paragraphs, '12–14. §' "tizenkettedik-tizennegyedik paragrafus".
    const size_t last_end =
        text::among(U"-–", chars[e]) ? common::digit_run_end(chars, e + 1) : std::u32string_view::npos;
    // Stays empty when no digits follow the dash or their value overflows. The number then ends at
    // the dash, where neither the paragraph sign nor an era can match, so the function declines.
    const std::optional<uint64_t> last =
        last_end != std::u32string_view::npos && last_end > e + 1 ? digits_value(chars, e + 1, last_end) : std::nullopt;
    const size_t number_end = last ? last_end : e;
    // One blank is allowed between the number and its point. In '10. §' q is 2 and the sign ends
    // at 5; in '10 . §' q is 3 and it ends at 6.
    const size_t q = common::char_at(chars, number_end) == ' ' ? number_end + 1 : number_end;
    if (number && common::starts_with(chars, q, U". §")) {
        // An ending after a hyphen joins the word as written: '10. §-a' is "tizedik paragrafusa".
        size_t      end = q + 3;
        std::string ending;
        if (common::char_at(chars, end) == '-') {
            size_t k = end + 1;
            while (k < chars.size() && k - end <= LONGEST_PARAGRAPH_ENDING && is_hungarian_letter(chars[k])) {
                ++k;
            }
            // An ending is taken whole or left out. If an eighth letter follows, `end` stays after
            // the sign and the paragraph is still pushed without it.
            if (k > end + 1 && !is_hungarian_letter(common::char_at(chars, k))) {
                ending = text::encode_utf8(chars.substr(end + 1, k - end - 1));
                end = k;
            }
        }
        // A paragraph's section in brackets is its ordinal: '10. § (2) bekezdése' is "tizedik paragrafus
        // második bekezdése".
        std::string section;
        const size_t close = common::digit_run_end(chars, end + 2);
        // The section needs one or two digits and no ending before it. In '10. § (2)' `end` is 5,
        // `close` is 8 and the new end is 9. A dash after the bracket leaves the section out, but
        // the paragraph itself is still pushed.
        if (ending.empty() && common::starts_with(chars, end, U" (") && close > end + 2 && close <= end + 4 &&
            common::char_at(chars, close) == ')' && common::char_at(chars, close + 1) != '-' &&
            common::char_at(chars, close + 1) != U'\u2013') {
            section = " " + ordinal::cardinal_to_ordinal(words(*digits_value(chars, end + 2, close)));
            end = close + 1;
        }
        // The callable refers to locals of this function, so it has to be used before the function
        // returns.
        push_name(sink, end, WEIGHT, [&] {
            const std::string first = ordinal::cardinal_to_ordinal(words(*number));
            return (last ? first + "-" + ordinal::cardinal_to_ordinal(words(*last)) : first) + " paragrafus" + ending +
                   section;
        });
        return true;
    }
    if (chars[e] != ' ' || !number) {
        return false;
    }
    for (const Era & era : ERAS) {
        if (common::starts_with(chars, e + 1, era.written)) {
            // The era is spoken before the number although it is written after it. For '500 BC' e
            // is 3 and the pushed end is 6.
            push_name(sink, e + 1 + era.written.size(), WEIGHT,
                      [&] { return std::string(era.spoken) + " " + words(*number); });
            return true;
        }
    }
    return false;
}

void time_range(std::u32string_view chars, size_t start, Sink & sink) {
    const std::optional<HourMinute> from = parse_hm(chars, start);
    if (!from) {
        return;
    }
    // One blank is allowed on either side of the dash. In '8:00 – 16:00' the first time ends at 4,
    // the dash is at 5 and the second time starts at 7.
    const size_t   w = from->end + (common::char_at(chars, from->end) == ' ' ? 1 : 0);
    if (!is_dash(common::char_at(chars, w))) {
        return;
    }
    const std::optional<HourMinute> to = parse_hm(chars, w + 1 + (common::char_at(chars, w + 1) == ' ' ? 1 : 0));
    if (!to) {
        return;
    }
    // Before "között" the two times are joined by "és": '8:00–16:00 között' is "nyolc óra és tizenhat
    // óra között".
    if (common::starts_with(chars, to->end, U" között")) {
        const auto plain = [](const HourMinute & t) {
            return words(t.hour) + " óra" + (t.minute == 0 ? "" : " " + words(t.minute) + " perc");
        };
        // The end stays before " között", so that word is not part of the pushed span.
        push_name(sink, to->end, WEIGHT,
                  [&] { return cardinal::twos_before_nouns(plain(*from) + " és " + plain(*to)); });
        return;
    }
    // The whole hour carries the ending itself, but with minutes it moves to "perc": '8:30–16:00'
    // is "nyolc óra harminc perctől tizenhat óráig".
    push_name(sink, to->end, WEIGHT, [&] {
        const std::string from_part = from->minute == 0 ? words(from->hour) + " órától"
                                                        : words(from->hour) + " óra " + words(from->minute) + " perctől";
        const std::string to_part = to->minute == 0 ? words(to->hour) + " óráig"
                                                    : words(to->hour) + " óra " + words(to->minute) + " percig";
        return cardinal::twos_before_nouns(from_part + " " + to_part);
    });
}

// Hours of a day, 0 to 24, of one or two digits at `p`; the end and the value.
std::optional<std::pair<size_t, uint64_t>> day_hour(std::u32string_view chars, size_t p) {
    const size_t e = common::digit_run_end(chars, p);
    // The length is tested on the whole run, so '123' is refused and not read as 12.
    const std::optional<uint64_t> h = e > p && e - p <= 2 ? digits_value(chars, p, e) : std::nullopt;
    return h && *h <= 24 ? std::optional<std::pair<size_t, uint64_t>>({e, *h}) : std::nullopt;
}

// Opening hours without minutes: '8-16 óráig' is "nyolc órától tizenhat óráig".
bool hour_range(std::u32string_view chars, size_t start, Sink & sink) {
    const auto from = day_hour(chars, start);
    if (!from || !is_dash(common::char_at(chars, from->first))) {
        return false;
    }
    const auto to = day_hour(chars, from->first + 1);
    if (!to || common::char_at(chars, to->first) != ' ') {
        return false;
    }
    // "3-4 óra" is a length of time; only the until form is a span of the day.
    constexpr std::u32string_view UNTIL = U"óráig";
    if (!common::starts_with(chars, to->first + 1, UNTIL)) {
        return false;
    }
    push_name(sink, to->first + 1 + UNTIL.size(), WEIGHT, [&] {
        return cardinal::twos_before_nouns(words(from->second) + " órától " + words(to->second) + " óráig");
    });
    return true;
}

}  // namespace

// At most one reader can push, since the forms part right after the first digits: 's' or an
// apostrophe, a paragraph sign or era, a dash with "óráig", or a colon.
void Composite::run(std::u32string_view chars, size_t start, Sink & sink) const {
    if (start >= chars.size() || decade(chars, start, sink) || paragraph_or_era(chars, start, sink)) {
        return;
    }
    if (!hour_range(chars, start, sink)) {
        time_range(chars, start, sink);
    }
}

}  // namespace talvex_textnorm::lang::hu::taggers::composite
