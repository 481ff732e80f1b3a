/*
 * Turns written Dutch clock times into the words a reader would say, each with a cost. parse tries
 * the shapes side by side on one span and collects what each returns; a shape that does not fit
 * adds nothing, so an empty vector is the normal answer for "not this kind of time". The shapes
 * build on each other: hour and minutes feed hm, hms adds seconds through minutes_seconds or race,
 * and the AM/PM, zone and range readers cut off their part and hand the rest to those.
 * clock_points_as_colons is separate: it works on running text and rewrites 9.30 as 9:30 where the
 * neighbouring words show a time.
 */
#include "time.h"

#include "numeric.h"

#include "../../text.h"
#include "../common.h"

#include <algorithm>
#include <array>
#include <utility>

namespace talvex_textnorm::lang::nl::time {

namespace {

// The spellings are matched with their case as listed, so "Pm" is not found. No entry is the end
// of another, so a text matches one at most.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> AMPM_SUFFIXES = {{
    {"AM", "'s ochtends"},
    {"A.M.", "'s ochtends"},
    {"am", "'s ochtends"},
    {"a.m.", "'s ochtends"},
    {"PM", "'s middags"},
    {"P.M.", "'s middags"},
    {"pm", "'s middags"},
    {"p.m.", "'s middags"},
}};

// The words are the letters spelled out one by one. No zone name lies inside another, so CEST is
// not also found as CET.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> TIME_ZONES = {{
    {"UTC", "u t c"},
    {"GMT", "g m t"},
    {"CET", "c e t"},
    {"CEST", "c e s t"},
}};

void append(std::vector<std::string> & out, std::vector<std::string> more) {
    for (std::string & s : more) {
        out.push_back(std::move(s));
    }
}

// hm, then hms, then with_ampm of a text.
std::vector<std::string> clock_readings(std::string_view text) {
    // The order of the three calls is the order of the readings; a text without a colon gives
    // none.
    std::vector<std::string> out = hm(text);
    append(out, hms(text));
    append(out, with_ampm(text));
    return out;
}

// The offset after a zone ending at byte `end`: empty at the end of the text, " plus N" or
// " min N" after a sign; nothing otherwise.
std::optional<std::string> zone_offset(std::string_view text, size_t end) {
    // The offset must run to the end of the text, so a zone with other words after it has none.
    // "UTC+2" leaves "+2" here and gives " plus twee", with its leading blank ready to be
    // appended.
    std::string_view rest = text.substr(end);
    if (rest.empty()) {
        return std::string();
    }
    std::string_view sign;
    if (rest[0] == '+') {
        sign = "plus";
        rest.remove_prefix(1);
    } else if (const std::optional<std::string_view> after = after_sign(rest)) {
        sign = "min";
        rest = *after;
    } else {
        return std::nullopt;
    }
    // One or two characters without a leading zero: "+2" and "+11" pass, while "+02", "+0" and
    // "+5:30" are refused, and with them the zone reading.
    if (rest.empty() || rest.size() > 2 || rest[0] == '0') {
        return std::nullopt;
    }
    const std::optional<std::string> n = cardinal::raw(rest);
    if (!n) {
        return std::nullopt;
    }
    return " " + std::string(sign) + " " + *n;
}

// A side of a range written H.MM as H:MM ("9.00" is "9:00"), other text unchanged.
std::string colon_for_dot(std::string_view side) {
    std::string out(side);
    const size_t dot = out.find('.');
    // The point must follow one or two characters and have exactly two after it, the first from 0
    // to 5: "9.00" changes, "9.75" and "9.5" stay. A side that already has a colon is left alone.
    if (dot != std::string::npos && (dot == 1 || dot == 2) && dot + 3 == out.size() && out[dot + 1] >= '0' &&
        out[dot + 1] <= '5' && out.find(':') == std::string::npos) {
        out[dot] = ':';
    }
    return out;
}

// The clock ranges of `text`, its sides read H.MM as well with `dotted`.
void add_ranges(std::string_view text, bool dotted, double cost, Readings & out) {
    // Each dash in the text is tried as the middle of the range. range_dash_at gives the dash's
    // length in bytes, which may be more than one, and 0 where there is none.
    for (size_t k = 0; k < text.size(); ++k) {
        const size_t dash = range_dash_at(text, k);
        if (dash == 0) {
            continue;
        }
        const std::string left = dotted ? colon_for_dot(trim_end_blanks(text.substr(0, k)))
                                        : std::string(trim_end_blanks(text.substr(0, k)));
        const std::string right = dotted ? colon_for_dot(trim_start_blanks(text.substr(k + dash)))
                                         : std::string(trim_start_blanks(text.substr(k + dash)));
        // The right side is read once and then paired with each reading of the left. One side may
        // be a bare hour, as in "9:00-17" or "9-17:00", but not both: "9-17" has no clock reading
        // on either side and adds nothing.
        const std::vector<std::string> rights = hm(right);
        const std::optional<std::string> right_hour = hour(right);
        for (const std::string & l : hm(left)) {
            // Each pair is a reading of its own. "9:00-17:00" gives nine, since minutes reads "00"
            // in three ways on both sides.
            for (const std::string & r : rights) {
                out.push_back({l + " tot " + r, cost});
            }
            if (right_hour) {
                out.push_back({l + " tot " + *right_hour + " uur", cost});
            }
        }
        if (const std::optional<std::string> h = hour(left)) {
            for (const std::string & r : rights) {
                out.push_back({*h + " uur tot " + r, cost});
            }
        }
    }
}

// «14u30» and «1h30» written H:MM; empty for other text.
std::string colon_for_letter(std::string_view text) {
    // The letter stands where the colon would, after one or two digits and before exactly two, so
    // "14u30" passes and "14u3" or "14u" does not. The empty result can go straight to hm, which
    // finds no colon in it.
    const size_t at = text.find_first_of("uh");
    if (at == std::string_view::npos || at == 0 || at > 2 || at + 3 != text.size() ||
        !common::only_ascii_digits(text.substr(0, at)) || !common::only_ascii_digits(text.substr(at + 1))) {
        return {};
    }
    std::string out(text);
    out[at] = ':';
    return out;
}

}  // namespace

std::optional<std::string> hour(std::string_view text) {
    if (text.empty() || text.size() > 2 || !common::only_ascii_digits(text)) {
        return std::nullopt;
    }
    // The number goes through its value, which drops a leading zero before the cardinal is looked
    // up: "07" becomes 7, then "7". "24" is over the limit and is no hour.
    const uint64_t v = digits_value(text);
    if (v > 23) {
        return std::nullopt;
    }
    return cardinal::raw(std::to_string(v));
}

std::vector<std::string> minutes(std::string_view text) {
    // hm takes the empty reading as a sign to stop after "uur": 14:00 is "veertien uur", then
    // "veertien uur nul" and "veertien uur nul nul".
    if (text == "00") {
        return {"", "nul", "nul nul"};
    }
    // "05" may be said with or without its zero, "vijf" or "nul vijf". The digit check keeps the
    // index into DIGIT_WORDS between 0 and 9.
    if (text.size() == 2 && text[0] == '0') {
        if (text[1] < '0' || text[1] > '9') {
            return {};
        }
        const std::string word(DIGIT_WORDS[static_cast<size_t>(text[1] - '0')]);
        return {word, "nul " + word};
    }
    // A single digit after the colon is no minute: 2:1 is a score.
    if (text.size() == 2) {
        if (std::optional<std::string> w = cardinal::raw(text)) {
            return {std::move(*w)};
        }
    }
    return {};
}

std::vector<std::string> hm(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return {};
    }
    // The cut is at the first colon, so for "2:05:37" the minutes field is "05:37". Its five
    // characters are refused by minutes, which leaves such a text to hms.
    const std::optional<std::string> h = hour(text.substr(0, colon));
    if (!h) {
        return {};
    }
    std::vector<std::string> out;
    for (const std::string & m : minutes(text.substr(colon + 1))) {
        out.push_back(m.empty() ? *h + " uur" : *h + " uur " + m);
    }
    return out;
}

std::vector<std::string> hms(std::string_view text) {
    const size_t colon = text.find(':');
    const std::optional<std::string> h = colon == std::string_view::npos ? std::nullopt : hour(text.substr(0, colon));
    // Without a valid hour the rest stays empty and fails the size check below, so *h is not read
    // unless it holds a value.
    std::string_view rest = h ? text.substr(colon + 1) : std::string_view();
    // The seconds may take tenths or hundredths after a comma: 12:30:15,5.
    const std::string_view fraction = common::seconds_fraction(rest);
    // The comma goes together with the fraction: "30:15,5" becomes "30:15", the five characters
    // the next check expects.
    rest.remove_suffix(fraction.empty() ? 0 : fraction.size() + 1);
    if (rest.size() != 5 || rest[2] != ':' || rest[0] > '5' || !common::only_ascii_digits(rest.substr(3)) ||
        rest[3] > '5') {
        return {};
    }
    // The numbers are rebuilt from their values because race compares the minutes with "0" and
    // "1", which "00" and "01" would miss. 12:30:15,5 gives "twaalf uur dertig minuten en vijftien
    // komma vijf seconden".
    if (!fraction.empty()) {
        return {*h + " uur " +
                race(std::to_string(digits_value(rest.substr(0, 2))), std::to_string(digits_value(rest.substr(3))),
                     fraction)};
    }
    std::vector<std::string> out;
    // Zero minutes are spoken here, since bare_seconds stays off: 2:00:37 has "nul minuten"
    // between the hour and the seconds. Zero seconds are dropped, so 2:05:00 ends at "vijf
    // minuten".
    for (const std::string & ms : minutes_seconds(rest)) {
        out.push_back(*h + " uur " + ms);
    }
    return out;
}

std::vector<std::string> minutes_seconds(std::string_view text, bool bare_seconds) {
    const size_t colon = text.find(':');
    // The seconds take two digits up to 59. The minutes take one or two digits and may pass 59,
    // because this counts a duration: "90:00" is "negentig minuten".
    if (colon == std::string_view::npos || colon == 0 || colon > 2 || colon + 3 != text.size() ||
        !common::only_ascii_digits(text.substr(0, colon)) || !common::only_ascii_digits(text.substr(colon + 1)) ||
        text[colon + 1] > '5') {
        return {};
    }
    const uint64_t m = digits_value(text.substr(0, colon));
    const uint64_t s = digits_value(text.substr(colon + 1));
    const std::optional<std::string> m_words = cardinal::raw(std::to_string(m));
    const std::optional<std::string> s_words = cardinal::raw(std::to_string(s));
    if (!m_words || !s_words) {
        return {};
    }
    const std::string seconds = s == 1 ? std::string("een seconde") : *s_words + " seconden";
    // 0:00 keeps its minutes even with bare_seconds and reads "nul minuten"; otherwise nothing
    // would be left to say.
    if (bare_seconds && m == 0 && s != 0) {
        return {seconds};
    }
    std::string out = m == 1 ? std::string("een minuut") : *m_words + " minuten";
    if (s != 0) {
        out += " en " + seconds;
    }
    return {out};
}

std::string race(std::string_view minutes, std::string_view seconds, std::string_view fraction) {
    // The seconds and fraction are read as one decimal, "23" and "45" as "23,45". The result is
    // used without a test for being empty, so the caller must pass plain digits.
    const Readings decimals = numeric::decimal(std::string(seconds) + "," + std::string(fraction));
    // Of the decimal's readings the one with the lowest cost is taken, and the first of them on a
    // tie.
    const auto cheapest = std::min_element(decimals.begin(), decimals.end(),
                                           [](const Reading & a, const Reading & b) { return a.cost < b.cost; });
    // Zero minutes are left out and one minute takes the singular. The comparison is on text, so
    // the minutes must come without a leading zero; other values must have a cardinal, as it is
    // dereferenced directly.
    const std::string out = minutes == "0"   ? std::string()
                            : minutes == "1" ? std::string("een minuut en ")
                                             : *cardinal::raw(minutes) + " minuten en ";
    return out + cheapest->text + " seconden";
}

std::vector<std::string> with_ampm(std::string_view text) {
    std::vector<std::string> out;
    for (const auto & [suffix, word] : AMPM_SUFFIXES) {
        if (!common::ends_with(text, suffix)) {
            continue;
        }
        // One blank before the mark is optional: "2:30 PM" and "2:30PM" both leave "2:30". A bare
        // hour such as "2 PM" gives nothing, because hm and hms need a colon.
        std::string_view time = text.substr(0, text.size() - suffix.size());
        if (common::ends_with(time, " ")) {
            time.remove_suffix(1);
        }
        std::vector<std::string> readings = hm(time);
        append(readings, hms(time));
        for (const std::string & r : readings) {
            out.push_back(r + " " + std::string(word));
        }
    }
    return out;
}

Readings parse(std::string_view text) {
    Readings out;
    const auto add = [&](const std::vector<std::string> & readings, double cost) {
        for (const std::string & r : readings) {
            out.push_back({r, cost});
        }
    };
    // The costs fall as the written form says more clearly that it is a time, from 1.0 for a bare
    // H:MM to 0.94 for one with a zone.
    add(hm(text), 1.0);
    add(hms(text), 0.97);
    add(with_ampm(text), 0.95);
    add(hm(colon_for_letter(text)), 0.95);
    // «10:30 uur» and «2:05:37 uur» say "uur" once, where the clock reading puts it; «9.30 u»
    // shortens it.
    const std::string_view hour_word = common::ends_with(text, " uur") ? " uur"
                                       : common::ends_with(text, " u") ? " u"
                                                                       : "";
    // The word is cut off before reading because hm and hms put "uur" after the hour themselves:
    // "10:30 uur" is read from "10:30" as "tien uur dertig".
    if (!hour_word.empty()) {
        const std::string_view clock = text.substr(0, text.size() - hour_word.size());
        add(hm(clock), 0.95);
        add(hms(clock), 0.95);
        // «14.30 uur»: Dutch writes a full stop between hours and minutes as well.
        const size_t dot = clock.find('.');
        if (dot != std::string_view::npos && dot + 3 == clock.size() && clock[dot + 1] >= '0' &&
            clock[dot + 1] <= '5' && clock.find(':') == std::string_view::npos) {
            std::string colon(clock);
            colon[dot] = ':';
            add(hm(colon), 0.95);
        }
        // «0600 uur», «1430 uur»: four digits of hours and minutes, as the military writes
        // them; «1200 uur» may count hours.
        if (clock.size() == 4 && common::only_ascii_digits(clock) && clock[0] <= '2' && clock[2] <= '5' &&
            (clock[0] == '0' || clock.substr(2) != "00")) {
            // "1430" is read as 14:30 and "0600" as 6:00, while "1200" is held back by its "00"
            // without a leading zero. An hour such as 25 in "2530" passes the digit tests but is
            // refused by hm.
            add(hm(std::string(clock.substr(0, 2)) + ":" + std::string(clock.substr(2))), 0.95);
        }
    }
    // «2:30 minuten» counts minutes and seconds and says "minuten" once.
    for (const std::string_view word : {std::string_view(" minuten"), std::string_view(" min")}) {
        if (common::ends_with(text, word)) {
            add(minutes_seconds(text.substr(0, text.size() - word.size())), 0.95);
        }
    }
    for (const auto & [zone, words] : TIME_ZONES) {
        // Each place where the zone name occurs is tried. For "14:30 UTC+2" the time is "14:30"
        // and the offset " plus twee", together "veertien uur dertig u t c plus twee".
        for (size_t at = text.find(zone); at != std::string_view::npos; at = text.find(zone, at + zone.size())) {
            std::string_view time = text.substr(0, at);
            if (common::ends_with(time, " ")) {
                time.remove_suffix(1);
            }
            const std::optional<std::string> offset = zone_offset(text, at + zone.size());
            if (!offset) {
                continue;
            }
            for (const std::string & r : clock_readings(time)) {
                out.push_back({r + " " + std::string(words) + *offset, 0.94});
            }
        }
    }
    // The whole text is read with colons only, so "9.00-17.00" without an hour word gets no range
    // reading from this call.
    add_ranges(text, false, 0.96, out);
    // «9:00-17:00 uur», «9.00-17.00 uur»: the range says "uur" where its clock readings put it.
    if (!hour_word.empty()) {
        add_ranges(text.substr(0, text.size() - hour_word.size()), true, 0.95, out);
    }
    return out;
}

std::optional<std::u32string> clock_points_as_colons(std::u32string_view chars) {
    // A short day too, as a TV guide writes it (za 20.30); zo may be the word zo.
    static constexpr std::u32string_view WORDS[] = {U"om", U"van", U"tot", U"vanaf", U"tussen", U"rond", U"omstreeks",
                                                    U"ma", U"di",  U"wo",  U"do",    U"vr",     U"za"};
    // A decimal before one of these is no time: "van 2.50 euro".
    static constexpr std::u32string_view COUNTED[] = {U"euro", U"procent", U"cent", U"dollar", U"miljoen", U"miljard"};
    // out holds the rewritten text up to index copied in chars. last_time_end is the index just
    // after the latest single time, for the "en" rule below.
    std::u32string out;
    size_t copied = 0, last_time_end = std::u32string_view::npos;
    for (size_t i = 0; i < chars.size(); ++i) {
        // Work starts at the first digit of a run, so the "2" of "12.30" is not taken for an hour.
        if (!common::is_ascii_digit(chars[i]) || (i > 0 && common::is_ascii_digit(chars[i - 1]))) {
            continue;
        }
        // A range is tested before a single time, since its first half could otherwise be
        // rewritten alone. The index goes to one before the range's end because the loop then adds
        // one.
        if (const std::optional<std::pair<size_t, std::string>> range = common::dotted_clock_range(chars, i)) {
            out.append(chars.substr(copied, i - copied)).append(text::decode_utf8(range->second));
            copied = range->first;
            i = range->first - 1;
            continue;
        }
        const size_t point = common::digit_run_end(chars, i), end = point + 3;
        // One or two digits, a point and exactly two digits, with no letter or digit joined on.
        // "12.30.15" is refused for the point and digit that follow, but a full stop ending the
        // sentence is allowed: "om 9.30." passes.
        const bool shaped = point - i <= 2 && common::char_at(chars, point) == '.' &&
                            common::digit_run_end(chars, point + 1) == end &&
                            !common::is_alphanumeric(common::char_at(chars, end)) &&
                            !(text::among(U".,", common::char_at(chars, end)) &&
                              common::is_ascii_digit(common::char_at(chars, end + 1)));
        // The 4 is the length of " en ": in "tussen 9.00 en 17.00" the second time starts four
        // characters after the first one ends. The word counts only if the time before it was
        // itself rewritten.
        const bool after_word =
            std::any_of(std::begin(WORDS), std::end(WORDS),
                        [&](std::u32string_view w) { return common::word_before_either_case(chars, i, w); }) ||
            (last_time_end != std::u32string_view::npos && i == last_time_end + 4 &&
             common::word_before(chars, i, U"en"));
        // A zone after it makes it a clock: (18.14 UTC).
        static constexpr std::u32string_view ZONES[] = {U"UTC", U"GMT", U"CET", U"CEST"};
        // The zone must end there: a letter, digit or hyphen after it means it is part of a longer
        // word.
        const bool zoned = common::char_at(chars, end) == ' ' &&
                           std::any_of(std::begin(ZONES), std::end(ZONES), [&](std::u32string_view z) {
                               return common::starts_with(chars, end + 1, z) &&
                                      !common::is_alphanumeric(common::char_at(chars, end + 1 + z.size())) &&
                                      common::char_at(chars, end + 1 + z.size()) != '-';
                           });
        // The start of the next word is enough, so "dollars" and "centen" are covered as well.
        // This outweighs a time word before the number.
        const bool counted = common::char_at(chars, end) == ' ' &&
                             std::any_of(std::begin(COUNTED), std::end(COUNTED),
                                         [&](std::u32string_view w) { return common::starts_with(chars, end + 1, w); });
        if (!shaped || !(after_word || zoned) || counted ||
            !common::dotted_clock(text::encode_utf8(chars.substr(i, end - i)))) {
            // The scan resumes after the digits just seen, so digits behind a point are looked at
            // as a number of their own.
            i = point;
            continue;
        }
        // The text before the point is copied, the colon takes the point's place, and the minutes
        // are copied later with the text that follows them.
        out.append(chars.substr(copied, point - copied)).push_back(':');
        copied = point + 1;
        last_time_end = end;
        i = end - 1;
    }
    // A rewrite moves copied past at least one character, so zero means that nothing changed.
    if (copied == 0) {
        return std::nullopt;
    }
    out.append(chars.substr(copied));
    return out;
}

}  // namespace talvex_textnorm::lang::nl::time
