/*
 * Reads clock times that start at a given digit and pushes each possible reading to a Sink as
 * tagged Urdu words with an end and a weight. classify_base offers the single times: map scales,
 * quarter and half words, 24-hour, 12-hour and dotted forms, which all share the length of the
 * hour's digit run. classify adds ranges: it cuts the text at a dash, runs classify_base again on
 * both sides, verbalizes the two results and joins the words. Zones go through check_tz in both
 * cases, but a range takes a zone only after its second time.
 */
#include "time.h"

#include "../../../tag.h"
#include "../../../text.h"
#include "../../common.h"
#include "../lazy.h"
#include "../verbalize.h"
#include "cardinal.h"
#include "fraction.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::ur::taggers::time {

// Entry n is spoken as entry n of ZONE_WORDS, so the two arrays must keep the same order and
// length, and check_tz loops over the same sixteen. TIME_CHARS and TIME_ENDS are built from this
// array and follow it by themselves. No key is a prefix of another, so the first match in check_tz
// is the only one.
const std::u32string_view ZONE_KEYS[16] = {U"UTC", U"GMT", U"PKT", U"IST", U"EST", U"EDT", U"CST",  U"CDT",
                                           U"MST", U"MDT", U"PST", U"PDT", U"CET", U"CEST", U"GST", U"AST"};

// The leading blank counts in every offset built from size(): in "10:00 بجے" the time ends at 5
// and the word at 9.
const std::u32string_view CLOCK_WORD = U" بجے";

namespace {

const std::string_view ZONE_WORDS[16] = {
    "یو ٹی سی", "جی ایم ٹی", "پی کے ٹی", "آئی ایس ٹی", "ای ایس ٹی", "ای ڈی ٹی",    "سی ایس ٹی", "سی ڈی ٹی",
    "ایم ایس ٹی", "ایم ڈی ٹی", "پی ایس ٹی", "پی ڈی ٹی", "سی ای ٹی", "سی ای ایس ٹی", "جی ایس ٹی", "اے ایس ٹی",
};

const std::u32string_view AM_MARKERS[] = {U"a.m.", U"A.M.", U"am", U"AM"};
const std::u32string_view PM_MARKERS[] = {U"p.m.", U"P.M.", U"pm", U"PM"};

// The longest single time ("12:59:59 a.m. CEST+12"), and the longest zone after a range.
constexpr size_t MAX_TIME = 24;
// Equals the longest text check_tz can consume: " CEST+12" is a blank, four letters, a sign and
// two digits.
constexpr size_t MAX_ZONE = 8;

// Gives none for an empty string, for three or more characters and for anything but ASCII digits,
// so callers can pass any slice. A leading zero is accepted: "07" and "7" both give 7.
std::optional<int> two_digit_value(std::u32string_view digits) {
    if (digits.empty() || digits.size() > 2 || !common::is_ascii_digit(digits[0]) ||
        (digits.size() == 2 && !common::is_ascii_digit(digits[1]))) {
        return std::nullopt;
    }
    return digits.size() == 1 ? digits[0] - '0' : (digits[0] - '0') * 10 + (digits[1] - '0');
}

// Hours: "0" to "24" and "00" to "09".
std::optional<std::string_view> lookup_hour(std::u32string_view digits) {
    const std::optional<int> n = two_digit_value(digits);
    if (!n || *n > 24) {
        return std::nullopt;
    }
    // Zero gets its word here, so number_word is only asked for 1 to 24.
    return *n == 0 ? std::string_view("صفر") : cardinal::number_word(*n);
}

// Minutes and seconds: "01" to "59" only.
std::optional<std::string_view> lookup_minute(std::u32string_view digits) {
    const std::optional<int> n = two_digit_value(digits);
    // "00" gives none on purpose of the callers' logic: they treat a full hour as a case of its
    // own, with no minutes field. A single digit such as "5" gives none too.
    if (!n || digits.size() != 2 || *n < 1 || *n > 59) {
        return std::nullopt;
    }
    return cardinal::number_word(*n);
}

// Takes an hour on the 24-hour scale. The last return covers both ends of the night, 20 to 23 and
// 0 to 3.
std::string_view day_period(int h) {
    if (h >= 4 && h <= 11) {
        return "صبح";
    }
    if (h >= 12 && h <= 15) {
        return "دوپہر";
    }
    if (h >= 16 && h <= 17) {
        return "سہ پہر";
    }
    if (h >= 18 && h <= 19) {
        return "شام";
    }
    return "رات";
}

// Pushes a form whose text ends at `e` (relative to `start`), with the zone after it when
// one stands there; `body(zone piece)` gives the tag text.
template <class Body>
void with_zone(std::u32string_view chars, size_t start, size_t e, int64_t weight, Sink & sink, Body && body) {
    // substr throws when start + e lies past the end of chars, so callers first make sure that the
    // whole form is there.
    const std::optional<std::pair<size_t, std::string>> tz = check_tz(chars.substr(start + e));
    if (!tz) {
        sink.push(start + e, weight, 0, [&] { return body(std::string()); });
        return;
    }
    // Where a zone follows, only the zoned form is pushed and the end before the zone is not
    // offered. A 24-hour time of weight 1400000 then weighs 1350000. Code that needs the plain
    // form, such as ending_at, has to cut the text before the zone.
    sink.push(start + e + tz->first, weight - 50000, 0, [&] { return body(" zone: \"" + tz->second + "\""); });
}

std::string time_tag(std::string_view fields) {
    return "time { " + std::string(fields) + " }";
}

// Offers the idiomatic words for :15, :30 and :45. `i` is the number of hour digits, so the
// minutes stand at i + 1 and the form ends at i + 3. All words go into one field, as the hour is
// not spoken separately here.
void quarter_words(std::u32string_view chars, size_t start, size_t i, Sink & sink) {
    const std::u32string_view rest = chars.substr(start);
    if (rest.size() < i + 3 || rest[i] != ':') {
        return;
    }
    const std::u32string_view h = rest.substr(0, i);
    const std::u32string_view mm = rest.substr(i + 1, 2);
    const auto phrase = [&](int64_t weight, const std::string & words) {
        with_zone(chars, start, i + 3, weight, sink, [&](const std::string & zone) {
            return time_tag("morphosyntactic_features: \"" + words + "\"" + zone);
        });
    };
    // One and a half and two and a half have words of their own, so 1:30 and 2:30 must not also
    // get the ساڑھے form below. "01:30" is neither: its leading zero keeps it out of both branches
    // and leaves it to clock24.
    const bool one_or_two = i == 1 && (h == U"1" || h == U"2");
    if (mm == U"30" && one_or_two) {
        phrase(1200000, h == U"1" ? "ڈیڑھ" : "ڈھائی");
    }
    if (mm == U"30" && h[0] != '0' && !one_or_two) {
        cardinal::enumerate_without_leading_zeros(h, [&](const cardinal::Reading & r) {
            phrase(1300000 + r.weight, lazy::tag([&] { return "ساڑھے " + r.words; }));
        });
    }
    if (mm == U"15" && h[0] != '0') {
        cardinal::enumerate_without_leading_zeros(h, [&](const cardinal::Reading & r) {
            phrase(1300000 + r.weight, lazy::tag([&] { return "سوا " + r.words; }));
        });
    }
    const std::optional<int> value = two_digit_value(h);
    // A leading zero is accepted only for a lone "0": 0:45 is read here, while 09:45 is left to
    // clock24.
    if (mm == U"45" && value && (h[0] != '0' || i == 1)) {
        // On the clock one follows twelve: 12:45 پونے ایک.
        const int next = *value == 12 ? 0 : *value;
        // The map is indexed by the written hour but names the coming one: entry 0 is ایک, which
        // serves 0:45 and, through the wrap above, 12:45.
        phrase(1200000, lazy::tag([&] { return "پونے " + fraction::PAUNE_MAP()[next]; }));
    }
}

// Reads hours 0 to 24 with exactly two minute digits, so 1:5 and 1:500 give nothing. One text can
// yield several candidates with different ends: 10:20:35 gives the time with seconds, ending at 8,
// and 10:20, ending at 5.
void clock24(std::u32string_view chars, size_t start, size_t i, Sink & sink) {
    const std::u32string_view rest = chars.substr(start);
    const std::optional<std::string_view> hour = lookup_hour(rest.substr(0, i));
    if (!hour || i >= rest.size() || rest[i] != ':' || common::digit_run_end(rest, i + 1) - (i + 1) != 2) {
        return;
    }
    const std::u32string_view mm = rest.substr(i + 1, 2);
    const std::string hours = "hours: \"" + std::string(*hour) + "\"";
    // The end after a clock word written at `e` ("10:00 بجے", "14:05 بجے"), which the
    // reading then says once; 0 when none stands there.
    const auto worded = [&](size_t e) -> size_t {
        const size_t w = e + CLOCK_WORD.size();
        const char32_t after = common::char_at(rest, w);
        // The word counts only when it stands alone: the text ends after it, or a blank, ASCII
        // punctuation or one of the three Urdu marks follows. A letter or digit right after it
        // would make it the start of a longer word.
        if (common::starts_with(rest, e, CLOCK_WORD) &&
            (after == 0 || text::is_lattice_space(after) || (after < 0x80 && !common::is_ascii_letter(after) && !common::is_ascii_digit(after)) ||
             after == U'۔' || after == U'،' || after == U'؟')) {
            return w;
        }
        return 0;
    };
    if (mm == U"00") {
        with_zone(chars, start, i + 3, 1400000, sink, [&](const std::string & zone) { return time_tag(hours + zone); });
        // The worded form is an extra candidate with the same tag and weight but a later end, so
        // the clock word is consumed without being spoken a second time.
        if (const size_t w = worded(i + 3)) {
            sink.push(start + w, 1400000, 0, [&] { return time_tag(hours); });
        }
        // A full hour stops here, so 10:00:30 is offered only as 10:00.
        return;
    }
    const std::optional<std::string_view> minute = lookup_minute(mm);
    if (!minute) {
        return;
    }
    const std::string minutes = hours + " minutes: \"" + std::string(*minute) + "\"";
    if (common::char_at(rest, i + 3) == ':' && common::digit_run_end(rest, i + 4) - (i + 4) == 2) {
        // Seconds of "00" find no word, so 10:20:00 falls through to the minutes form that ends
        // before them.
        if (const std::optional<std::string_view> second = lookup_minute(rest.substr(i + 4, 2))) {
            const std::string seconds = minutes + " seconds: \"" + std::string(*second) + "\"";
            with_zone(chars, start, i + 6, 1100000, sink,
                      [&](const std::string & zone) { return time_tag(seconds + zone); });
            if (const size_t w = worded(i + 6)) {
                sink.push(start + w, 1100000, 0, [&] { return time_tag(seconds); });
            }
        }
    }
    with_zone(chars, start, i + 3, 1400000, sink, [&](const std::string & zone) { return time_tag(minutes + zone); });
    // A quarter or half word keeps the clock word after it ("ساڑھے دس بجے"); minutes said
    // with بج کر take it in.
    const bool quartered =
        ((mm == U"15" || mm == U"30") && rest[0] != '0') || (mm == U"45" && (rest[0] != '0' || i == 1));
    if (const size_t w = quartered ? 0 : worded(i + 3)) {
        sink.push(start + w, 1400000, 0, [&] { return time_tag(minutes); });
    }
}

// Reads hours 1 to 12 followed by an a.m. or p.m. marker. It first gathers the places where the
// time itself may end, then looks for a marker after each of them.
void clock12(std::u32string_view chars, size_t start, size_t i, Sink & sink) {
    const std::u32string_view rest = chars.substr(start);
    // Each form has a ":" or a marker (after an optional space) after its hour.
    if (std::u32string_view(U": aApP").find(common::char_at(rest, i)) == std::u32string_view::npos) {
        return;
    }
    const std::optional<int> value = two_digit_value(rest.substr(0, i));
    const std::optional<std::string_view> hour = lookup_hour(rest.substr(0, i));
    if (!value || *value < 1 || *value > 12 || !hour) {
        return;
    }
    struct Variant {
        size_t           end;
        std::string_view minutes;
        std::string_view seconds;
    };
    // The first variant is the bare hour, as in "5 pm". At most two more are added, since "00" and
    // a spoken minute exclude each other, so the array cannot overflow.
    Variant variants[4] = {{i, {}, {}}};
    size_t count = 1;
    if (i < rest.size() && rest[i] == ':' && rest.size() - i - 1 >= 2) {
        const std::u32string_view mm = rest.substr(i + 1, 2);
        if (mm == U"00") {
            variants[count++] = {i + 3, {}, {}};
        }
        if (const std::optional<std::string_view> minute = lookup_minute(mm)) {
            variants[count++] = {i + 3, *minute, {}};
            // More than four characters after the first colon means that both characters of the
            // seconds exist: "9:20:35" has five.
            if (rest.size() - i - 1 > 4 && rest[i + 3] == ':') {
                if (const std::optional<std::string_view> second = lookup_minute(rest.substr(i + 4, 2))) {
                    variants[count++] = {i + 6, *minute, *second};
                }
            }
        }
    }
    for (size_t vi = 0; vi < count; ++vi) {
        const Variant & v = variants[vi];
        const size_t sp = common::char_at(rest, v.end) == ' ' ? 1 : 0;
        for (bool pm : {false, true}) {
            // The modulo sends 12 to 0 before the afternoon offset: 12 a.m. gives 0 and رات, 12
            // p.m. gives 12 and دوپہر, 5 p.m. gives 17 and سہ پہر. This value only picks the day
            // period; the hour is spoken as written.
            const int h = *value % 12 + (pm ? 12 : 0);
            for (std::u32string_view marker : pm ? PM_MARKERS : AM_MARKERS) {
                if (!common::starts_with(rest, v.end + sp, marker) || v.end + sp + marker.size() > rest.size()) {
                    continue;
                }
                with_zone(chars, start, v.end + sp + marker.size(), 1100000, sink, [&](const std::string & zone) {
                    std::string fields = "suffix: \"" + std::string(day_period(h)) + "\" hours: \"" +
                                         std::string(*hour) + "\" ";
                    if (!v.minutes.empty()) {
                        fields += "minutes: \"" + std::string(v.minutes) + "\" ";
                    }
                    if (!v.seconds.empty()) {
                        fields += "seconds: \"" + std::string(v.seconds) + "\" ";
                    }
                    return time_tag(fields + zone);
                });
            }
        }
    }
}

// The spoken words of the single time classify_base offers with this end and weight.
std::optional<std::string> spoken_base(std::u32string_view chars, size_t start, size_t end, int64_t weight) {
    // Reruns classify_base to fetch the tag of one known candidate, which is identified by end and
    // weight. The caller must therefore pass the same cut text from which that weight was
    // collected.
    Sink find = Sink::find(end, weight, 0);
    {
        lazy::Restore build(true);
        classify_base(chars, start, find);
    }
    // A zone on one side of a range is refused. This also stops "10:00 GMT-5" from being split at
    // its minus sign, because the part before the sign ends in a zone.
    if (!find.found() || find.found()->find(" zone: ") != std::string::npos) {
        return std::nullopt;
    }
    const std::string wrapped = "tokens { " + *find.found() + " }";
    const std::optional<std::vector<tag::FieldList>> tokens = tag::parse(wrapped);
    // The parse must give one "tokens" field holding one dictionary, the time; verbalize then
    // receives that inner list. Any other shape yields none, and the range is dropped.
    if (!tokens || tokens->empty() || (*tokens)[0].size() != 1 ||
        (*tokens)[0][0].value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    const tag::FieldList & inner = (*tokens)[0][0].value.dict;
    if (inner.size() != 1 || inner[0].value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    return verbalize::verbalize(inner);
}

// The candidates classify_base offers over chars[start, end) that end at `end`.
std::vector<lattice::Candidate> ending_at(std::u32string_view chars, size_t start, size_t end) {
    std::vector<lattice::Candidate> found;
    Sink collect = Sink::collect(found);
    // Cutting the text at `end` hides what follows, so with_zone offers the plain end. In
    // "9:00-10:00 PKT" the second time would otherwise exist only with its zone and never end
    // right after 10:00.
    classify_base(chars.substr(0, end), start, collect);
    std::vector<lattice::Candidate> kept;
    for (const lattice::Candidate & c : found) {
        if (c.end == end) {
            kept.push_back(c);
        }
    }
    return kept;
}

}  // namespace

// Characters other than digits that occur in the forms read here. The set is built on first use
// and shared by later calls. The markers also bring in the dot that dotted_clock needs, so a new
// form with a new character needs an entry here.
const std::unordered_set<char32_t> & TIME_CHARS() {
    static const auto SET = [] {
        std::unordered_set<char32_t> set;
        const auto add = [&](std::u32string_view chars) { set.insert(chars.begin(), chars.end()); };
        // A comma for a map's scale (1:25,000).
        add(U" :-–+,");
        add(CLOCK_WORD);
        for (std::u32string_view marker : AM_MARKERS) {
            add(marker);
        }
        for (std::u32string_view marker : PM_MARKERS) {
            add(marker);
        }
        for (std::u32string_view zone : ZONE_KEYS) {
            add(zone);
        }
        return set;
    }();
    return SET;
}

// Last characters of times that do not end in a digit: a marker, the clock word or a zone. Digits
// are absent although 10:30 or "GMT+5" ends in one, so a test for a possible end has to allow them
// separately.
const std::unordered_set<char32_t> & TIME_ENDS() {
    static const auto SET = [] {
        std::unordered_set<char32_t> set = {U'.', U'm', U'M', CLOCK_WORD.back()};
        for (std::u32string_view zone : ZONE_KEYS) {
            set.insert(zone.back());
        }
        return set;
    }();
    return SET;
}

// Expects chars to begin at the blank after the time, and counts that blank in the consumed
// length. " GMT+5" gives 6: blank, three letters, sign and digit.
std::optional<std::pair<size_t, std::string>> check_tz(std::u32string_view chars) {
    if (chars.empty() || chars[0] != ' ') {
        return std::nullopt;
    }
    for (size_t z = 0; z < 16; ++z) {
        const std::u32string_view key = ZONE_KEYS[z];
        if (chars.size() - 1 < key.size() || !common::starts_with(chars, 1, key)) {
            continue;
        }
        const size_t a = 1 + key.size();
        const char32_t sign = common::char_at(chars, a);
        if (sign == '+' || sign == '-') {
            const size_t digits = common::digit_run_end(chars, a + 1) - (a + 1);
            const std::optional<int> value =
                digits >= 1 && digits <= 2 && chars[a + 1] != '0' ? two_digit_value(chars.substr(a + 1, digits))
                                                                  : std::nullopt;
            if (value && *value >= 1 && *value <= 12) {
                return std::make_pair(a + 1 + digits, lazy::tag([&] {
                                          return std::string(ZONE_WORDS[z]) + (sign == '+' ? " جمع " : " منفی ") +
                                                 std::string(cardinal::number_word(*value));
                                      }));
            }
        }
        return std::make_pair(a, lazy::tag([&] { return ZONE_WORDS[z]; }));
    }
    return std::nullopt;
}

// "9.30 بجے": before the clock word a dot parts the hours and minutes too. The forms of
// "9:30 بجے" are read from a copy of the few characters with the colon and moved back; a
// form that leaves the word after it ("ساڑھے نو") takes it in, as a span read alone shows
// no word after it.
void dotted_clock(std::u32string_view chars, size_t start, size_t i, Sink & sink) {
    const std::u32string_view rest = chars.substr(start);
    if (common::char_at(rest, i) != '.' || common::digit_run_end(rest, i + 1) != i + 3 ||
        !common::starts_with(rest, i + 3, CLOCK_WORD)) {
        return;
    }
    // One character beyond the clock word is copied as well, because clock24 checks what follows
    // the word. At the end of the text substr simply returns less.
    std::u32string colon(rest.substr(0, i + 3 + CLOCK_WORD.size() + 1));
    colon[i] = ':';
    const auto read = [&](Sink & into) {
        quarter_words(colon, 0, i, into);
        clock24(colon, 0, i, into);
    };
    std::vector<lattice::Candidate> found;
    Sink all = Sink::collect(found);
    read(all);
    const size_t worded = i + 3 + CLOCK_WORD.size();
    // "9.20 بجے" has a clock24 form that takes the word in, so only forms ending at 8 are kept.
    // "9.30 بجے" is quartered and has none, so its forms ending at 4 are kept and get the word as
    // a token of their own. Both are pushed with the end after the clock word.
    const bool says_word =
        std::any_of(found.begin(), found.end(), [&](const lattice::Candidate & c) { return c.end == worded; });
    for (const lattice::Candidate & c : found) {
        if (c.end != (says_word ? worded : i + 3)) {
            continue;
        }
        sink.push(start + worded, c.weight, c.id, [&] {
            // The collected candidates serve for end, weight and id; the tag text is fetched by a
            // second read that looks for exactly that candidate.
            Sink one = Sink::find(c.end, c.weight, c.id);
            read(one);
            return says_word || !one.found() ? one.found()
                                             : *one.found() + std::string(common::TOKEN_BREAK) + "name: \"بجے\"";
        });
    }
}

// A map's scale, one to a grouped number or one of three digits or more, is no clock time:
// 1:50,000 ایک نسبت پچاس ہزار.
void scale(std::u32string_view chars, size_t start, size_t i, Sink & sink) {
    const std::u32string_view rest = chars.substr(start);
    if (i != 1 || rest[0] != '1' || common::char_at(rest, 1) != ':') {
        return;
    }
    size_t e = 2;
    while (e < rest.size() && (common::is_ascii_digit(rest[e]) || rest[e] == ',')) {
        ++e;
    }
    const std::u32string_view right = rest.substr(2, e - 2);
    // Without a comma, one or two digits are left to the clock readers: 1:25 is a time, while
    // 1:500 and 1:25,000 are scales.
    if (right.find(U',') == std::u32string_view::npos && right.size() < 3) {
        return;
    }
    cardinal::enumerate_cardinal(right, [&](const cardinal::Reading & r) {
        sink.push(start + e, 1100000 + r.weight, 0,
                  [&] { return time_tag("morphosyntactic_features: \"ایک نسبت " + r.words + "\""); });
    });
}

void classify_base(std::u32string_view chars, size_t start, Sink & sink) {
    if (start >= chars.size() || !common::is_ascii_digit(chars[start])) {
        return;
    }
    const size_t i = common::digit_run_end(chars, start) - start;
    // An hour has at most two digits. The readers below rely on `i` being 1 or 2 and on
    // chars[start] being a digit.
    if (i > 2) {
        return;
    }
    scale(chars, start, i, sink);
    quarter_words(chars, start, i, sink);
    clock24(chars, start, i, sink);
    clock12(chars, start, i, sink);
    dotted_clock(chars, start, i, sink);
}

void classify(std::u32string_view chars, size_t start, Sink & sink) {
    if (start >= chars.size() || !common::is_ascii_digit(chars[start])) {
        return;
    }
    classify_base(chars, start, sink);
    // Every single time has a ":" or a marker (after an optional space) after its hour.
    const char32_t after_hour = common::char_at(chars, common::digit_run_end(chars, start));
    // A dot is missing from this list, so a dotted time such as "9.30 بجے" is offered alone but
    // never opens a range.
    if (std::u32string_view(U": aApP").find(after_hour) == std::u32string_view::npos) {
        return;
    }
    const size_t len = chars.size();
    // A time is at most MAX_TIME characters long, so a dash further on starts no range.
    for (size_t c = start; c < len && c <= start + MAX_TIME + 1; ++c) {
        if (chars[c] != '-' && chars[c] != U'–') {
            continue;
        }
        size_t e1 = c;
        size_t f = c + 1;
        // Blanks must stand on both sides of the dash or on neither. "9:00 -10:00" is skipped
        // here, and in "9:00- 10:00" the second part would start on a blank, where classify_base
        // reads nothing.
        if (c > start && chars[c - 1] == ' ') {
            if (c + 1 >= len || chars[c + 1] != ' ') {
                continue;
            }
            e1 = c - 1;
            f = c + 2;
        }
        if (f >= len || e1 <= start) {
            continue;
        }
        // A second time from f ends at most MAX_TIME (and a zone) further on.
        const std::optional<size_t> target = sink.target();
        // When the sink seeks one particular end, dashes from which no second time could reach it
        // are skipped before the costly rereading.
        if (target && (*target <= f || *target > f + MAX_TIME + MAX_ZONE)) {
            continue;
        }
        for (const lattice::Candidate & first : ending_at(chars, start, e1)) {
            const std::optional<std::string> s1 = spoken_base(chars.substr(0, e1), start, e1, first.weight);
            if (!s1) {
                continue;
            }
            for (size_t e2 = f + 1; e2 <= len && e2 <= f + MAX_TIME; ++e2) {
                const auto tz = check_tz(chars.substr(e2));
                // An end is worth reading if the sink wants it either directly or after the zone
                // that follows, since both are pushed below.
                if (!sink.wants(e2) && !(tz && sink.wants(e2 + tz->first))) {
                    continue;
                }
                for (const lattice::Candidate & second : ending_at(chars, f, e2)) {
                    const std::optional<std::string> s2 = spoken_base(chars.substr(0, e2), f, e2, second.weight);
                    if (!s2) {
                        continue;
                    }
                    // Two plain 24-hour times of 1400000 each give a range of 1650000. The zoned
                    // range keeps this same weight, without the 50000 that with_zone takes off a
                    // single time.
                    const int64_t weight = first.weight + second.weight - 1150000;
                    const std::string words = *s1 + " سے " + *s2;
                    sink.push(e2, weight, 0, [&] {
                        return time_tag("morphosyntactic_features: \"" + words + "\"");
                    });
                    if (tz) {
                        sink.push(e2 + tz->first, weight, 0, [&] {
                            return time_tag("morphosyntactic_features: \"" + words + "\" zone: \"" + tz->second + "\"");
                        });
                    }
                }
            }
        }
    }
}

}  // namespace talvex_textnorm::lang::ur::taggers::time
