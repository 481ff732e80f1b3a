#include "whitelist.h"

#include "../common.h"
#include "cardinal.h"
#include "char_util.h"

#include <algorithm>
#include <array>
#include <vector>

namespace talvex_textnorm::lang::ar::whitelist {

namespace {

constexpr int64_t WEIGHT = 1010000;
constexpr int32_t TAG = 1;
constexpr int32_t SHORT_MARKS = 2;
constexpr size_t MAX_TAG = 64;

// The end of a hashtag or a handle at pos (#انتخابات2022, @ahmad_ali): a sign, then a letter,
// then letters, digits and underscores; pos when there is none.
size_t tag_end(std::u32string_view chars, size_t pos) {
    if (pos + 1 >= chars.size() || (chars[pos] != '#' && chars[pos] != '@') || !common::is_alphabetic(chars[pos + 1])) {
        return pos;
    }
    size_t e = pos + 1;
    while (e < chars.size() && e - pos < MAX_TAG &&
           (common::is_alphabetic(chars[e]) || char_util::is_digit(chars[e]) || chars[e] == '_')) {
        ++e;
    }
    return char_util::right_edge(chars, e) ? e : pos;
}

// The sign's word, then the words as written, each number read; a handle's underscores are said,
// a hashtag's part its words (#الجمعة_البيضاء).
std::string tag_words(std::u32string_view chars, size_t start, size_t end) {
    const bool hashtag = chars[start] == '#';
    std::string out(hashtag ? "هاشتاغ" : "آت");
    for (size_t at = start + 1; at < end;) {
        size_t e = at + 1;
        if (chars[at] == '_') {
            out += hashtag ? "" : " شرطة سفلية";
        } else if (char_util::is_digit(chars[at])) {
            while (e < end && char_util::is_digit(chars[e])) {
                ++e;
            }
            out += " " + cardinal::spell_cardinal(char_util::digits_value(chars, at, e));
        } else {
            while (e < end && common::is_alphabetic(chars[e])) {
                ++e;
            }
            out += " ";
            common::append_chars(out, chars.substr(at, e - at));
        }
        at = e;
    }
    return out;
}

// A coordinate at `start` ("30°02′N", "31°14′E"): its end and its words, ثلاثون درجة ودقيقتان
// شمالا.
std::optional<std::pair<size_t, std::string>> coordinate(std::u32string_view chars, size_t start) {
    static constexpr std::string_view SIDES[] = {"شمالا", "جنوبا", "شرقا", "غربا"};
    const std::optional<common::Coordinate> written = common::coordinate_at(chars, start);
    if (!written || !char_util::right_edge(chars, written->end)) {
        return std::nullopt;
    }
    const auto & sec = written->seconds;
    std::string words = cardinal::spell_feminine_count(std::stoul(written->degrees), "درجة", "درجتان", "درجات");
    if (written->minutes != "0") {
        words += " و" + cardinal::spell_feminine_count(std::stoul(written->minutes), "دقيقة", "دقيقتان", "دقائق");
    }
    if (sec && *sec != "0") {
        words += " و" + cardinal::spell_feminine_count(std::stoul(*sec), "ثانية", "ثانيتان", "ثوان");
    }
    if (written->side) {
        words += " " + std::string(SIDES[*written->side]);
    }
    return std::make_pair(written->end, words);
}

// An angle with blanks between its parts at `start`, "23° 28′ 15″": its end and its words, ثلاث
// وعشرون درجة وثماني وعشرون دقيقة وخمس عشرة ثانية.
std::optional<std::pair<size_t, std::string>> spaced_angle(std::u32string_view chars, size_t start) {
    // The end past the mark of the part at k, or k.
    const auto part_end = [&](size_t k, char32_t mark, size_t most) {
        const size_t digits = common::digit_run_end(chars, k);
        return digits > k && digits - k <= most && common::char_at(chars, digits) == mark ? digits + 1 : k;
    };
    // ("−05° 23′ 28″": below zero.)
    const bool negative = common::char_at(chars, start) == U'\u2212' || common::char_at(chars, start) == '-';
    const size_t digits = negative ? start + 1 : start;
    const size_t degrees = part_end(digits, U'\u00B0', 3);
    const size_t minutes =
        degrees > digits && common::char_at(chars, degrees) == ' ' ? part_end(degrees + 1, U'\u2032', 2) : degrees;
    if (minutes <= degrees + 1) {
        return std::nullopt;
    }
    const size_t seconds = common::char_at(chars, minutes) == ' ' ? part_end(minutes + 1, U'\u2033', 2) : minutes;
    const size_t end = seconds > minutes + 1 ? seconds : minutes;
    if (!char_util::right_edge(chars, end)) {
        return std::nullopt;
    }
    std::string words =
        std::string(negative ? "سالب " : "") +
        cardinal::spell_feminine_count(char_util::digits_value(chars, digits, degrees - 1), "درجة", "درجتان", "درجات") +
        " و" +
        cardinal::spell_feminine_count(char_util::digits_value(chars, degrees + 1, minutes - 1), "دقيقة", "دقيقتان",
                                       "دقائق");
    if (end == seconds && seconds > minutes) {
        words += " و" + cardinal::spell_feminine_count(char_util::digits_value(chars, minutes + 1, seconds - 1),
                                                       "ثانية", "ثانيتان", "ثوان");
    }
    return std::make_pair(end, words);
}

// A launch's time before or after liftoff at `start`, "T+00:02:30" تي زائد دقيقتان وثلاثون ثانية,
// "T−10" تي ناقص عشرة: its end and its words.
std::optional<std::pair<size_t, std::string>> mission_time(std::u32string_view chars, size_t start) {
    const char32_t sign = common::char_at(chars, start + 1);
    if (common::char_at(chars, start) != 'T' || (sign != '+' && sign != '-' && sign != U'\u2212')) {
        return std::nullopt;
    }
    std::vector<uint64_t> parts;
    size_t end = start + 2;
    while (parts.size() < 3) {
        const size_t digits = common::digit_run_end(chars, end);
        if (digits == end || digits - end > 2) {
            return std::nullopt;
        }
        parts.push_back(char_util::digits_value(chars, end, digits));
        end = digits;
        if (common::char_at(chars, end) != ':' || !common::is_ascii_digit(common::char_at(chars, end + 1))) {
            break;
        }
        ++end;
    }
    if (!char_util::right_edge(chars, end) || common::char_at(chars, end) == ':') {
        return std::nullopt;
    }
    std::string words = sign == '+' ? "تي زائد" : "تي ناقص";
    // (A count alone takes the seconds after it: "T−10 ثوان" تي ناقص عشر ثوان.)
    if (parts.size() == 1) {
        for (const std::u32string_view unit : {U" ثوان", U" ثانية", U" ث", U" s"}) {
            if (common::starts_with(chars, end, unit) && char_util::right_edge(chars, end + unit.size())) {
                return std::make_pair(
                    end + unit.size(),
                    words + " " + cardinal::spell_feminine_count(parts[0], "ثانية", "ثانيتان", "ثوان"));
            }
        }
        // ("T-34", "T-72": a tank's name, with a hyphen.)
        if (sign == '-') {
            return std::nullopt;
        }
        return std::make_pair(end, words + " " + cardinal::spell_cardinal(parts[0]));
    }
    // The parts that are not zero, from the seconds up.
    static constexpr std::array<std::array<std::string_view, 3>, 3> UNITS = {
        {{"ثانية", "ثانيتان", "ثوان"}, {"دقيقة", "دقيقتان", "دقائق"}, {"ساعة", "ساعتان", "ساعات"}}};
    std::string said;
    for (size_t k = 0; k < parts.size(); ++k) {
        const auto & unit = UNITS[parts.size() - 1 - k];
        if (parts[k] != 0) {
            said += (said.empty() ? " " : " و") + cardinal::spell_feminine_count(parts[k], unit[0], unit[1], unit[2]);
        }
    }
    return std::make_pair(end, words + (said.empty() ? " صفر" : said));
}

// A note with its sharp or flat at `start` ("C♯", "B♭", "F# مينور"; "#" only before a key):
// its end and its name, دو دييز, سي بيمول.
std::optional<std::pair<size_t, std::string>> note(std::u32string_view chars, size_t start) {
    static constexpr std::string_view NAMES[] = {"دو", "ري", "مي", "فا", "صول", "لا", "سي"};
    const std::optional<common::Note> n = common::note_at(chars, start, {U" ماجور", U" مينور"});
    if (!n || !char_util::right_edge(chars, n->end)) {
        return std::nullopt;
    }
    return std::make_pair(n->end, std::string(NAMES[n->letter]) + (n->flat ? " بيمول" : " دييز"));
}

// Hours and minutes written short, "2h 15m" or "1 h 30 min" ساعتان وخمس عشرة دقيقة, fuel use, a
// pace, a coordinate, a note or a rating in stars, "★★★★☆" أربع نجوم من خمس, at `start`: its end and its
// words.
std::optional<std::pair<size_t, std::string>> short_marks(std::u32string_view chars, size_t start) {
    if (std::optional<std::pair<size_t, std::string>> place = coordinate(chars, start)) {
        return place;
    }
    if (std::optional<std::pair<size_t, std::string>> key = note(chars, start)) {
        return key;
    }
    if (std::optional<common::NumberPair> hm = common::hours_minutes_shape(chars, start)) {
        hm->end += common::starts_with(chars, hm->end, U"in") ? 2 : 0;
        // ("05h 35m 17s": the seconds after them.)
        const size_t seconds = common::char_at(chars, hm->end) == ' ' ? hm->end + 1 : hm->end;
        const size_t seconds_end = common::digit_run_end(chars, seconds);
        const bool with_seconds = seconds_end > seconds && seconds_end - seconds <= 2 &&
                                  common::char_at(chars, seconds_end) == 's' &&
                                  char_util::right_edge(chars, seconds_end + 1);
        if (char_util::right_edge(chars, hm->end) || with_seconds) {
            std::string words = cardinal::spell_feminine_count(std::stoul(hm->first), "ساعة", "ساعتان", "ساعات") +
                                " و" +
                                cardinal::spell_feminine_count(std::stoul(hm->second), "دقيقة", "دقيقتان", "دقائق");
            if (with_seconds) {
                words += " و" + cardinal::spell_feminine_count(char_util::digits_value(chars, seconds, seconds_end),
                                                               "ثانية", "ثانيتان", "ثوان");
            }
            return std::make_pair(with_seconds ? seconds_end + 1 : hm->end, words);
        }
    }
    if (std::optional<std::pair<size_t, std::string>> angle = spaced_angle(chars, start)) {
        return angle;
    }
    if (std::optional<std::pair<size_t, std::string>> mission = mission_time(chars, start)) {
        return mission;
    }
    // A centrifuge's force, "12000 × g" اثنا عشر ألف جي.
    const size_t force_end = common::digit_run_end(chars, start);
    for (const std::u32string_view times : {U" × g", U" ×g", U"×g"}) {
        if (force_end > start && force_end - start <= 6 && common::starts_with(chars, force_end, times) &&
            char_util::right_edge(chars, force_end + times.size())) {
            const std::string number = cardinal::spell_cardinal(char_util::digits_value(chars, start, force_end));
            return std::make_pair(
                force_end + times.size(),
                (cardinal::after_genitive_word(chars, start) ? cardinal::in_genitive(number) : number) + " جي");
        }
    }
    // Fuel use: "5.5 l/100 km" خمسة وخمسة من عشرة لتر لكل مئة كيلومتر.
    const size_t whole_end = common::digit_run_end(chars, start);
    const size_t fraction_end = common::char_at(chars, whole_end) == '.' ? common::digit_run_end(chars, whole_end + 1)
                                                                         : whole_end;
    size_t fuel = fraction_end + (common::char_at(chars, fraction_end) == ' ' ? 1 : 0);
    if (whole_end > start && fraction_end != whole_end + 1 && fraction_end - whole_end <= 3 &&
        (common::starts_with(chars, fuel, U"l/100") || common::starts_with(chars, fuel, U"L/100"))) {
        fuel += 5 + (common::char_at(chars, fuel + 5) == ' ' ? 1 : 0);
        if ((common::starts_with(chars, fuel, U"km") || common::starts_with(chars, fuel, U"كم")) &&
            char_util::right_edge(chars, fuel + 2)) {
            std::string number = cardinal::spell_cardinal(char_util::digits_value(chars, start, whole_end));
            if (fraction_end > whole_end) {
                number += " و" + cardinal::spell_cardinal(char_util::digits_value(chars, whole_end + 1, fraction_end)) +
                          (fraction_end - whole_end == 2 ? " من عشرة" : " من مئة");
            }
            return std::make_pair(fuel + 2, number + " لتر لكل مئة كيلومتر");
        }
    }
    // A pace: "5:20/km", "5:39 د/كم", "5:39 دقيقة لكل كم" خمس دقائق وعشرون ثانية لكل كيلومتر.
    if (const std::optional<common::Pace> pace =
            common::pace(chars, start,
                         {U"/km", U"/كم", U" د/كم", U" دقيقة/كم", U" دقيقة/كلم", U" min/km", U" د/كلم", U"/كلم",
                          U" دقيقة لكل كم", U" دقيقة لكل كلم", U" دقيقة لكل كيلومتر"});
        pace && char_util::right_edge(chars, pace->end)) {
        const uint64_t s = std::stoul(pace->seconds);
        return std::make_pair(
            pace->end,
            cardinal::spell_feminine_count(std::stoul(pace->minutes), "دقيقة", "دقيقتان", "دقائق") +
                (s == 0 ? std::string() : " و" + cardinal::spell_feminine_count(s, "ثانية", "ثانيتان", "ثوان")) +
                " لكل كيلومتر");
    }
    // Hours and minutes before the word for hours, in a pace's shape: "1:30 ساعة" ساعة واحدة وثلاثون دقيقة.
    if (const std::optional<common::Pace> hm = common::pace(chars, start, {U" ساعة", U" ساعات", U" h"});
        hm && char_util::right_edge(chars, hm->end) && (hm->minutes != "0" || hm->seconds != "0")) {
        const uint64_t h = std::stoul(hm->minutes), m = std::stoul(hm->seconds);
        const std::string hours = cardinal::spell_feminine_count(h, "ساعة", "ساعتان", "ساعات");
        const std::string minutes = cardinal::spell_feminine_count(m, "دقيقة", "دقيقتان", "دقائق");
        return std::make_pair(hm->end, h == 0 ? minutes : m == 0 ? hours : hours + " و" + minutes);
    }
    if (const std::optional<common::Stars> stars = common::stars(chars, start)) {
        const std::string filled = cardinal::spell_feminine_count(stars->filled, "نجمة", "نجمتان", "نجوم");
        return std::make_pair(stars->end, stars->filled == stars->total
                                              ? filled
                                              : filled + " من " + cardinal::spell_feminine(stars->total));
    }
    return std::nullopt;
}

}  // namespace

const text::Table & whitelist() {
    static const text::Table TABLE = common::embedded_table("ar-whitelist.tsv");
    return TABLE;
}

void WhitelistClassifier::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (!char_util::left_edge(chars, pos)) {
        return;
    }
    for (const text::PrefixMatch & m : whitelist().prefix_matches(chars, pos)) {
        if (char_util::right_edge(chars, m.end)) {
            out.push_back({std::string(), m.end, m.row->weight + WEIGHT, 0});
        }
    }
    if (const size_t end = tag_end(chars, pos); end != pos) {
        out.push_back({std::string(), end, WEIGHT, TAG});
    }
    if (const std::optional<std::pair<size_t, std::string>> marks = short_marks(chars, pos)) {
        out.push_back({std::string(), marks->first, WEIGHT, SHORT_MARKS});
    }
}

void WhitelistClassifier::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    if (candidate.id == TAG) {
        candidate.text = char_util::name_field(tag_words(chars, start, candidate.end));
        return;
    }
    if (candidate.id == SHORT_MARKS) {
        candidate.text = char_util::name_field(short_marks(chars, start)->second);
        return;
    }
    for (const text::PrefixMatch & m : whitelist().prefix_matches(chars, start)) {
        if (m.end == candidate.end) {
            candidate.text = char_util::name_field(m.row->value);
            return;
        }
    }
}

}  // namespace talvex_textnorm::lang::ar::whitelist
