// The tag texts of chosen candidates that the scanner left empty, rebuilt from the span
// and the reading kind.

#include <algorithm>
#include <array>

#include "../../text.h"
#include "../common.h"
#include "electronic.h"
#include "graph_utils.h"
#include "mod.h"
#include "tables.h"
#include "taggers.h"

namespace talvex_textnorm::lang::tl::taggers {

namespace {

using common::ends_with;
using common::starts_with;

// Strips ASCII blanks alone from both ends, so the sides of "7:00 - 9:00" parse like those of
// "7:00-9:00". The result is a view into the caller's text, empty when the text is all blanks.
std::string_view trim_blanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    while (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    return s;
}

// One side of a clock range: the hour goes after "ika-", and minutes, when present, take the
// linker before "minuto". A minute word that takes no linker stays as it is, since the result of
// link_in_place is not looked at.
std::string range_side(const ClockParts & parts) {
    std::string out = "ika-" + parts.hours;
    if (parts.minutes) {
        std::string minutes = *parts.minutes;
        graph_utils::link_in_place(minutes);
        out += " at " + minutes + " minuto";
    }
    return out;
}

}  // namespace

// Reads "h", "hh", "h:mm" or "hh:mm" on a twelve-hour clock and gives nothing for any other shape,
// which lets time_tag fall back to its hours, minutes and seconds fields. "7:45" becomes "alas
// siyete y kuwarenta'y singko": 45 / 10 picks TENS[4] and 45 % 10 picks UNITS[5].
std::optional<std::string> spanish_clock(std::string_view t, bool capital) {
    static constexpr std::array<std::string_view, 20> UNITS = {
        "",      "uno",  "dos",  "tres",  "kuwatro", "singko", "sais",     "siyete",     "otso",     "nuwebe",
        "diyes", "onse", "dose", "trese", "katorse", "kinse",  "disisais", "disisiyete", "disiotso", "disinuwebe"};
    static constexpr std::array<std::string_view, 6> TENS = {"", "", "bente", "trenta", "kuwarenta", "singkuwenta"};
    const size_t colon = t.find(':');
    const std::string_view hour_digits = t.substr(0, colon);
    // The check for one or two digits comes before std::stoi, which would throw on an empty or
    // non-numeric text. Without a colon the whole text is the hour, so "7.30" is refused here for
    // its four characters.
    if (hour_digits.empty() || hour_digits.size() > 2 || !common::all_ascii_digits(hour_digits)) {
        return std::nullopt;
    }
    const int hour = std::stoi(std::string(hour_digits));
    // One to twelve keeps the index inside UNITS; "0:15" and "13:00" have no Spanish reading here.
    if (hour < 1 || hour > 12) {
        return std::nullopt;
    }
    std::string out = hour == 1 ? "ala una" : "alas " + std::string(UNITS[hour]);
    // The capital replaces the first letter after the hour has chosen its form, so "Alas 1" gives
    // "Ala una".
    if (capital) {
        out[0] = 'A';
    }
    if (colon == std::string_view::npos) {
        return out;
    }
    const std::string_view minute_digits = t.substr(colon + 1);
    // Exactly two digits must follow the colon: "7:5" fails, and so does "7:30:15", whose rest
    // "30:15" has five characters.
    if (minute_digits.size() != 2 || !common::all_ascii_digits(minute_digits)) {
        return std::nullopt;
    }
    const int minute = std::stoi(std::string(minute_digits));
    // Two digits can reach 99, while TENS ends at index 5, so 60 and above must be refused before
    // minute / 10 is used as an index.
    if (minute > 59) {
        return std::nullopt;
    }
    if (minute == 30) {
        // The half hour has its own word and is tested before the general case, which would say
        // "trenta". A minute of zero matches no branch, so "7:00" reads as the bare hour.
        out += " y medya";
    } else if (minute > 0 && minute < 20) {
        out += " y " + std::string(UNITS[minute]);
    } else if (minute >= 20) {
        out += " y " + std::string(TENS[minute / 10]);
        if (minute % 10 != 0) {
            out += "'y " + std::string(UNITS[minute % 10]);
        }
    }
    return out;
}

namespace {

// Peels the text from the outside in: a lone hour with its half of the day, then a leading clock
// word, a range, a trailing zone, a trailing half of the day, and last the clock itself. An empty
// result means that no reading fits.
std::string time_tag(std::string_view t) {
    // Both flags are taken before a prefix is cut from t, because the choice of Spanish words and
    // of their capital depends on that prefix.
    const bool alas =
        starts_with(t, "alas ") || starts_with(t, "Alas ") || starts_with(t, "alas-") || starts_with(t, "Alas-");
    const bool capital = starts_with(t, "Alas");
    // "oras 7 pm": the hour is said after "ika-"; "alas 7 pm" in Spanish words.
    for (const std::string_view prefix : {"oras ", "Oras ", "alas ", "Alas ", "alas-", "Alas-"}) {
        // The prefix is dropped here only if a marked hour is left after it; otherwise it stays
        // for the second prefix loop, which also records that a clock word was seen.
        if (starts_with(t, prefix) && marked_hour(t.substr(prefix.size()))) {
            t.remove_prefix(prefix.size());
        }
    }
    if (const auto hour = marked_hour(t)) {
        std::string out;
        common::TagWriter tag(out, "time");
        const size_t digits = t.find_first_not_of("0123456789");
        // Only the leading digits go to spanish_clock, since it would refuse the suffix after
        // them. An hour it can't say falls back to the plain hours field.
        const std::optional<std::string> spanish = alas ? spanish_clock(t.substr(0, digits), capital) : std::nullopt;
        if (spanish) {
            tag.field("spanish", common::nbsp_for_blanks(*spanish));
        } else {
            tag.field("hours", hour->first);
        }
        tag.field("suffix", common::nbsp_for_blanks(hour->second));
        tag.preserve_order();
        tag.close();
        return out;
    }
    bool marked = false;
    for (const std::string_view prefix : {"oras ", "Oras ", "alas ", "Alas ", "alas-", "Alas-", "ika-", "Ika-"}) {
        if (starts_with(t, prefix)) {
            t.remove_prefix(prefix.size());
            marked = true;
            break;
        }
    }
    std::string out;
    size_t dash = t.find('-');
    size_t width = 1;
    // A hyphen is looked for first and an en dash only when there is none. The en dash takes three
    // bytes in UTF-8, so width tells how far to skip to reach the second side.
    if (dash == std::string_view::npos) {
        dash = t.find("\u2013");
        width = 3;
    }
    if (dash != std::string_view::npos) {
        const std::optional<ClockParts> a = clock_parts(trim_blanks(t.substr(0, dash)), ':');
        const std::optional<ClockParts> b = clock_parts(trim_blanks(t.substr(dash + width)), ':');
        // Once a dash is found the text is a range or nothing: if either side fails to parse, the
        // empty text is returned and no single time is tried.
        if (!a || !b) {
            return out;
        }
        common::TagWriter tag(out, "time");
        tag.field("range", common::nbsp_for_blanks(range_side(*a) + " hanggang " + range_side(*b)));
        tag.preserve_order();
        tag.close();
        return out;
    }
    const std::string * zone = nullptr;
    size_t blank = t.rfind(' ');
    if (blank != std::string_view::npos) {
        // The zone is the last word, so it is cut before the half of the day is looked for; in the
        // other order a suffix standing before a zone would not be the last word. A last word that
        // is no zone stays in t.
        zone = find(ZONES_INDEX(), t.substr(blank + 1));
        if (zone) {
            t = t.substr(0, blank);
        }
    }
    const char * suffix = nullptr;
    blank = t.rfind(' ');
    if (blank != std::string_view::npos) {
        suffix = day_half(t.substr(blank + 1), t);
        if (suffix) {
            t = t.substr(0, blank);
            // A half of the day counts as a clock mark just as a leading "oras" does, which allows
            // the point as separator below.
            marked = true;
        }
    }
    char separator = ':';
    if (t.find(':') == std::string_view::npos) {
        // Without a colon, "7.30" could be a plain decimal, so it is taken as a time only beside a
        // zone, a clock word or a half of the day.
        if (!zone && !marked) {
            return out;
        }
        separator = '.';
    }
    const std::optional<ClockParts> parts = clock_parts(t, separator);
    const std::optional<std::string> spanish = alas ? spanish_clock(t, capital) : std::nullopt;
    // One reading is enough, and the Spanish one wins when both exist. The else branch below may
    // dereference parts because this test has ruled out both being absent.
    if (!parts && !spanish) {
        return out;
    }
    common::TagWriter tag(out, "time");
    if (spanish) {
        tag.field("spanish", common::nbsp_for_blanks(*spanish));
    } else {
        tag.field("hours", parts->hours);
        if (parts->minutes) {
            tag.field("minutes", *parts->minutes);
        }
        if (parts->seconds) {
            tag.field("seconds", *parts->seconds);
        }
    }
    if (suffix) {
        tag.field("suffix", common::nbsp_for_blanks(suffix));
    }
    if (zone) {
        tag.field("zone", common::nbsp_for_blanks(*zone));
    }
    tag.preserve_order();
    tag.close();
    return out;
}

// Tells whether a blank, a no-break space or a narrow no-break space starts at byte p, and sets
// width to its length of one, two or three bytes; width is untouched on false. p must not lie past
// the end of t, or substr throws.
bool is_spacing_at(std::string_view t, size_t p, size_t & width) {
    for (const std::string_view blank : {" ", "\u00A0", "\u202F"}) {
        if (t.substr(p, blank.size()) == blank) {
            width = blank.size();
            return true;
        }
    }
    return false;
}

// Tries each split into number and unit from the left, a whole character at a time, and takes the
// first one where both sides read. For "15km" the split "1" and "5km" finds no such unit, then
// "15" and "km" is tried. with_quantity asks for a decimal with a quantity word; otherwise the
// number must be a cardinal.
std::string measure_tag(std::string_view t, bool with_quantity) {
    size_t p = 0;
    // The first character always belongs to the number, so number is never empty and p - 1 below
    // can't wrap.
    text::next_char(t, p);
    while (p < t.size()) {
        std::string_view number = t.substr(0, p);
        std::string_view unit;
        size_t width = 0;
        bool attached = false;
        if (is_spacing_at(t, p, width)) {
            unit = t.substr(p + width);
        } else {
            size_t b = p - 1;
            // Steps back over UTF-8 continuation bytes to the start of the character before p, as
            // a no-break space is longer than one byte.
            while (b > 0 && (static_cast<unsigned char>(t[b]) & 0xC0) == 0x80) {
                --b;
            }
            if (is_spacing_at(t, b, width)) {
                number = t.substr(0, b);
            } else {
                attached = true;
            }
            unit = t.substr(p);
        }
        const std::string * words = find(MEASURES_INDEX(), unit);
        std::optional<std::string> number_tag;
        // A glued unit is refused if it needs a space before it, and a spaced "ng" is refused
        // because it is also the Tagalog particle, as in "3 ng Enero".
        if (words && !(attached ? spaced_unit_only(unit) : unit == "ng")) {
            if (with_quantity) {
                number_tag = decimal_input(number) ? decimal(number) : std::nullopt;
                // A decimal without a quantity word is dropped here, so that it isn't taken for
                // the quantity reading this candidate stands for.
                if (number_tag && number_tag->find(" quantity: ") == std::string::npos) {
                    number_tag.reset();
                }
            } else {
                number_tag = cardinal_input(number) ? card(number) : std::nullopt;
            }
        }
        if (number_tag) {
            std::string out = "measure { " + *number_tag + " ";
            common::field(out, "units", common::nbsp_for_blanks(*words));
            return out + " preserve_order: true }";
        }
        text::next_char(t, p);
    }
    return std::string();
}

// A compound can have several readings, so the weight of the chosen candidate picks the one that
// the scanner meant. The comparison is exact: weights must come from the same to_weight conversion
// on both sides.
std::string cardinal_tag(std::string_view t, int64_t weight) {
    if (std::optional<std::string> tag = card(t)) {
        return *tag;
    }
    for (auto & reading : card_compound(t)) {
        if (common::to_weight(reading.first) == weight) {
            return std::move(reading.second);
        }
    }
    return std::string();
}

std::string ordinal_tag(std::string_view t) {
    std::string_view number;
    bool found = false;
    // "ika-" must come before "ika", since the first match ends the loop: "ika-20" would otherwise
    // leave "-20", which is no number.
    for (const std::string_view prefix : {"ika-", "ika", "Ika-", "Ika", "pang-", "Pang-"}) {
        if (starts_with(t, prefix)) {
            number = t.substr(prefix.size());
            found = true;
            break;
        }
    }
    if (!found) {
        // English endings are tried only without a Tagalog prefix: "20th" leaves "20". Each ending
        // is two bytes, hence the fixed cut.
        for (const std::string_view suffix : {"st", "nd", "rd", "th", "ST", "ND", "RD", "TH"}) {
            if (ends_with(t, suffix)) {
                number = t.substr(0, t.size() - 2);
                found = true;
                break;
            }
        }
    }
    const std::optional<std::string> words = found ? graph_utils::cardinal_with_sep(number) : std::nullopt;
    if (!words) {
        return std::string();
    }
    std::string out;
    common::TagWriter tag(out, "ordinal");
    tag.field("integer", *words);
    // "Ika-20 siglo" starting a sentence keeps its capital.
    if (t[0] == 'I' || t[0] == 'P') {
        tag.field("capital", "true");
    }
    tag.close();
    return out;
}

// The table is loaded on the first call and kept for the life of the program, so callers may hold
// the reference.
const text::Table & unlinked_words() {
    static const text::Table TABLE = common::embedded_table("tl-unlinked-words.tsv");
    return TABLE;
}

// Whether the word after one blank at `end` is one a number before it links to: "3 aso",
// "ika-2 puwesto" (tatlong aso, ikalawang puwesto); not a particle, a conjunction, a
// pronoun or an adverb of time (3 at 4, ika-2 ng Enero, 1-1 sila) nor a capitalized word
// unless `capital` (a rank before a name: ikatlong Batalyon).
bool links_to_next(std::u32string_view chars, size_t end, bool capital = false) {
    if (end + 1 >= chars.size() || chars[end] != ' ') {
        return false;
    }
    const char32_t first = chars[end + 1];
    // A unit's symbol printed with a capital still counts: "5 Km." limang kilometro.
    static constexpr std::u32string_view CAPITAL_UNITS[] = {U"Km", U"KM", U"Kg"};
    for (const std::u32string_view unit : CAPITAL_UNITS) {
        if (common::starts_with(chars, end + 1, unit) &&
            !common::is_alphanumeric(common::char_at(chars, end + 1 + unit.size()))) {
            return true;
        }
    }
    // So does a thing counted by its initials: "2 TEU" dalawang TEU, "3 PC"; not a time's AM or PM.
    size_t caps = end + 1;
    // Counts up to six capitals though at most five are accepted, so a longer word in capitals is
    // told apart from initials instead of being cut to five letters.
    while (caps < chars.size() && caps - end <= 6 && chars[caps] >= 'A' && chars[caps] <= 'Z') {
        ++caps;
    }
    const std::u32string_view initials = chars.substr(end + 1, caps - end - 1);
    if (initials.size() >= 2 && initials.size() <= 5 && !common::is_alphanumeric(common::char_at(chars, caps)) &&
        initials != U"AM" && initials != U"PM") {
        return true;
    }
    // The first letter must be ASCII, but the loop below lets the word go on over other letters,
    // so the table is asked about the whole word.
    if (!((first >= 'a' && first <= 'z') || (capital && first >= 'A' && first <= 'Z'))) {
        return false;
    }
    size_t e = end + 1;
    while (e < chars.size() && common::is_alphabetic(chars[e])) {
        ++e;
    }
    // The table lists the exceptions: a word not found there takes the linker.
    return unlinked_words().exact(text::encode_utf8(chars.substr(end + 1, e - end - 1))).empty();
}

// Whether a word that a number labels stands before `start`: "Season 2 episode 5" (season
// dalawa, episode lima), where the word after the number is no thing counted.
bool after_label(std::u32string_view chars, size_t start) {
    static constexpr std::u32string_view LABELS[] = {
        U"season",   U"episode", U"level",   U"track",    U"linya",    U"pahina",  U"seksyon", U"seksiyon",
        U"artikulo", U"silid",   U"kuwarto", U"kabanata", U"platform", U"gate",    U"ruta",    U"talata",
        U"grade",    U"baitang", U"room",    U"terminal", U"section",  U"article", U"art."};
    return std::any_of(std::begin(LABELS), std::end(LABELS),
                       [&](std::u32string_view word) { return common::word_before_either_case(chars, start, word); });
}

// Four bare digits from 1000 to 2999 count as a year whatever follows them. "1,500" has five
// characters, so a grouped number is not held back from linking.
bool year_like(std::string_view t) {
    return t.size() == 4 && (t[0] == '1' || t[0] == '2') && common::only_ascii_digits(t);
}

// The tag text with the linker mark before its closing brace, or before its fixed order.
void mark_linked(std::string & text) {
    constexpr std::string_view FIXED = " preserve_order: true }";
    // The longer ending is tested first because it also ends in " }"; the mark would otherwise
    // land after preserve_order. A text with neither ending, such as an empty one, is left alone.
    if (common::ends_with(text, FIXED)) {
        text.insert(text.size() - FIXED.size(), " linker: \"true\"");
    } else if (text.size() >= 2 && text.compare(text.size() - 2, 2, " }") == 0) {
        text.insert(text.size() - 2, " linker: \"true\"");
    }
}

// Missing words give an empty text, the same sign of no reading that the other builders use.
std::string integer_tag(const std::optional<std::string> & words) {
    std::string out;
    if (words) {
        common::TagWriter tag(out, "cardinal");
        tag.field("integer", common::nbsp_for_blanks(*words));
        tag.close();
    }
    return out;
}

}  // namespace

// start and candidate.end count characters of chars, not bytes, with end past the last one; the
// span is encoded to UTF-8 for the builders, while the neighbours are read from chars.
void Taggers::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    // A fraction before a noun links to it: kalahating tasa.
    const size_t order = candidate.text.rfind(" preserve_order: true");
    // This step works on a text that is already filled, so it must stay above the early return. It
    // inserts the mark anew on each call, so a fraction should pass through here once.
    if (candidate.id == FRACTION && order != std::string::npos && links_to_next(chars, candidate.end)) {
        candidate.text.insert(order, " linker: \"true\"");
    }
    if (!candidate.text.empty()) {
        return;
    }
    std::string t;
    common::append_chars(t, chars.substr(start, candidate.end - start));
    switch (candidate.id) {
    case TIME:
        candidate.text = time_tag(t);
        break;
    case QUANTITY_UNIT:
        candidate.text = measure_tag(t, true);
        break;
    case DIGITS_UNIT:
        // "2h 15m": after a count of hours, "m" is minutes.
        if (common::ends_with(t, "m") && start >= 3 && chars[start - 1] == ' ' && chars[start - 2] == 'h' &&
            common::is_ascii_digit(chars[start - 3])) {
            t += "in";
        }
        candidate.text = measure_tag(t, false);
        break;
    case CARDINAL: {
        // The result may be empty or a compound reading of another kind, which is why the linker
        // step below first checks that the text opens as a cardinal.
        candidate.text = cardinal_tag(t, candidate.weight);
        // A year takes no linker ("noong 2020 nagsimula"), nor does a label ("Season 2 episode")
        // or a score ("102-98 pabor sa").
        if (common::starts_with(candidate.text, "cardinal { ") && !year_like(t) && !after_label(chars, start) &&
            candidate.text.find(" laban sa ") == std::string::npos && links_to_next(chars, candidate.end)) {
            mark_linked(candidate.text);
        }
        // Before "laban sa" the two sides of a score part with a comma, not a second laban sa.
        const size_t after = candidate.end + (common::char_at(chars, candidate.end) == ' ' ? 1 : 0);
        // One blank after the number is skipped if there is one, so both "102-98, laban sa" and
        // "102-98 laban sa" match, and the score's own " laban sa " becomes ", ".
        if (common::starts_with(chars, after, U", laban sa ") || common::starts_with(chars, after, U"laban sa ")) {
            const size_t against = candidate.text.find(" laban sa ");
            if (against != std::string::npos) {
                candidate.text.replace(against, std::string_view(" laban sa ").size(), ", ");
            }
        }
        break;
    }
    case ORDINAL:
        candidate.text = ordinal_tag(t);
        // The true argument lets a capitalized word take the linker, which cardinals and decimals
        // don't allow. An ordinal that failed to read stays empty, as mark_linked finds no ending
        // in it.
        if (links_to_next(chars, candidate.end, true)) {
            mark_linked(candidate.text);
        }
        break;
    case DECIMAL:
        // A decimal that can't be read becomes the empty text, which the linker step leaves
        // unchanged.
        candidate.text = decimal(t).value_or(std::string());
        if (links_to_next(chars, candidate.end)) {
            mark_linked(candidate.text);
        }
        break;
    case CODE:
        // A code's number is written as a cardinal but never gets the linker mark, whatever word
        // follows it.
        candidate.text = integer_tag(code_words(t));
        break;
    case FALLBACK:
        candidate.text = name(t);
        break;
    default:
        break;
    }
}

}  // namespace talvex_textnorm::lang::tl::taggers
