#include "mod.h"

#include "../common.h"
#include "graph_utils.h"
#include "tables.h"
#include "verbalizers.h"

#include <algorithm>

namespace talvex_textnorm::lang::tl {

namespace {

constexpr int64_t PUNCT_WEIGHT = 1100000;

constexpr std::array<std::string_view, 10> DIGIT_NAMES = {"wala", "isa",  "dalawa", "tatlo", "apat",
                                                          "lima", "anim", "pito",   "walo",  "siyam"};

// A gap to the leader: "+0:42" plus apatnapu't dalawang segundo.
std::string said_gap(const common::RaceDuration & gap) {
    const auto counted = [](const std::string & digits, std::string_view noun) {
        std::string words = *graph_utils::cardinal(digits);
        graph_utils::link_in_place(words);
        return words.append(" ").append(noun);
    };
    std::string words = "plus";
    if (gap.minutes > 0) {
        words += " " + counted(std::to_string(gap.minutes), "minuto");
    }
    return gap.seconds == 0 ? words : words + " " + counted(std::to_string(gap.seconds), "segundo");
}

// The M of an earthquake's magnitude after its word, "lindol na M6.8", "aftershock na M4.5":
// the M is "magnitude".
std::optional<std::u32string> magnitudes(std::u32string_view chars) {
    static constexpr std::u32string_view QUAKE[] = {U"lindol", U"Lindol", U"aftershock", U"aftershocks", U"lakas"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t m = chars.find(U'M'); m != std::u32string_view::npos; m = chars.find(U'M', m + 1)) {
        const size_t digit = m + 1 + (common::char_at(chars, m + 1) == ' ');
        if (!common::is_ascii_digit(common::char_at(chars, digit)) || (m > 0 && chars[m - 1] != ' ') ||
            std::none_of(std::begin(QUAKE), std::end(QUAKE),
                         [&](std::u32string_view word) { return common::word_shortly_before(chars, m, word, 4); })) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, m - copied)).append(U"magnitude ");
        copied = digit;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A unit after a slash glued to a word counted by a number ("150 katao/km²", "20 piso/kg"): the
// slash reads kada and the unit its words. The word of ASCII small letters after a digit and a
// blank and no unit itself ("10 mg/kg/araw" is a unit's), the unit one of the measures or of the
// units after a slash, no letter, digit or slash after it.
std::optional<std::u32string> per_unit_after_counted_word(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find(U'/'); slash != std::u32string_view::npos; slash = chars.find(U'/', slash + 1)) {
        size_t word = slash;
        while (word > 0 && chars[word - 1] >= U'a' && chars[word - 1] <= U'z') {
            --word;
        }
        size_t end = slash + 1;
        while (end < chars.size() && (common::is_ascii_letter(chars[end]) || text::among(U"²³", chars[end]))) {
            ++end;
        }
        if (slash - word < 2 || word < 2 || chars[word - 1] != U' ' || !common::is_ascii_digit(chars[word - 2]) ||
            end == slash + 1 || common::is_alphanumeric(common::char_at(chars, end)) ||
            common::char_at(chars, end) == U'/' ||
            taggers::find(taggers::MEASURES_INDEX(), text::encode_utf8(chars.substr(word, slash - word)))) {
            continue;
        }
        const std::string unit = text::encode_utf8(chars.substr(slash + 1, end - slash - 1));
        const std::string * words = taggers::find(taggers::MEASURES_INDEX(), unit);
        if (!words) {
            words = taggers::find(taggers::DENOM_INDEX(), unit);
        }
        if (!words) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, slash - copied)).append(U" kada ").append(text::decode_utf8(*words));
        copied = end;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with each count per minute glued to its number ("pulso 72/min") written with "kada
// minuto": an ASCII digit, "/min", no letter or digit after it. Nothing when it holds none.
std::optional<std::u32string> counts_per_minute_said(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find(U"/min"); slash != std::u32string_view::npos;
         slash = chars.find(U"/min", slash + 1)) {
        if (slash == 0 || !common::is_ascii_digit(chars[slash - 1]) ||
            common::is_alphanumeric(common::char_at(chars, slash + 4))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, slash - copied)).append(U" kada minuto");
        copied = slash + 4;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with the hyphen of each "tig-" before a number ("tig-50 g", each fifty grams) written as
// a blank, so the number reads with its linker before its unit ("tig limampung gramo"): "tig" or
// "Tig" after no letter, the hyphen and an ASCII digit. Nothing when it holds none.
std::optional<std::u32string> each_prefixes_apart(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t hyphen = chars.find(U"ig-"); hyphen != std::u32string_view::npos; hyphen = chars.find(U"ig-", hyphen)) {
        hyphen += 2;
        const size_t start = hyphen - 3;
        if (hyphen < 3 || !text::among(U"tT", chars[start]) ||
            (start > 0 && common::is_alphanumeric(chars[start - 1])) ||
            !common::is_ascii_digit(common::char_at(chars, hyphen + 1))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, hyphen - copied)).push_back(' ');
        copied = hyphen + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The length at `pos`, hours, minutes and seconds ("1:02:30") or minutes and seconds ("3:45").
std::optional<common::RaceDuration> length_at(std::u32string_view chars, size_t pos) {
    if (std::optional<common::RaceDuration> hours = common::race_duration(chars, pos, U'0', {}, U"")) {
        return hours;
    }
    const std::optional<common::TimedRace> race = common::minutes_seconds_race(chars, pos);
    if (!race || !race->fraction.empty()) {
        return std::nullopt;
    }
    return common::RaceDuration{0, std::stoull(race->minutes), std::stoull(race->seconds), race->end};
}

// A length's parts above zero each before its unit, "at" before the last ("1 oras 2 minuto at 30
// segundo").
std::u32string length_words(const common::RaceDuration & length) {
    std::vector<std::u32string> parts;
    const std::pair<uint64_t, std::u32string_view> units[] = {
        {length.hours, U" oras"}, {length.minutes, U" minuto"}, {length.seconds, U" segundo"}};
    for (const auto & [count, unit] : units) {
        if (count > 0) {
            parts.push_back(text::decode_utf8(std::to_string(count)) + std::u32string(unit));
        }
    }
    std::u32string out;
    for (size_t k = 0; k < parts.size(); ++k) {
        out.append(k == 0 ? U"" : k + 1 == parts.size() ? U" at " : U" ").append(parts[k]);
    }
    return out;
}

// Whether what follows `end` marks a clock time ("10:00 ng umaga", "10:00 AM", "10:00-11:00"), or a
// letter or digit goes on.
bool clock_follows(std::u32string_view chars, size_t end) {
    static constexpr std::u32string_view MARKS[] = {U" ng ", U" n.", U" AM", U" PM", U" am", U" pm", U" hanggang"};
    return common::is_alphanumeric(common::char_at(chars, end)) ||
           text::among(U"-\u2013/:", common::char_at(chars, end)) ||
           std::any_of(std::begin(MARKS), std::end(MARKS),
                       [&](std::u32string_view mark) { return common::starts_with(chars, end, mark); });
}

// The text with each length joined by "at" or "o" to a length after "tagal" or "haba" written
// with its units ("tagal 3:45 at 1:02:30" as "tagal 3:45 at 1 oras 2 minuto at 30 segundo"), so
// that it reads as the first does and no clock time.
std::optional<std::u32string> joined_lengths_worded(std::u32string_view chars) {
    static constexpr std::u32string_view WORDS[] = {U"tagal", U"Tagal", U"haba", U"Haba"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = 1; p < chars.size(); ++p) {
        if (!common::is_ascii_digit(chars[p]) || chars[p - 1] != ' ' || !common::label_word_before(chars, p, WORDS)) {
            continue;
        }
        std::optional<common::RaceDuration> length = length_at(chars, p);
        while (length) {
            p = length->end;
            const size_t join = common::starts_with(chars, p, U" at ")  ? 4
                                : common::starts_with(chars, p, U" o ") ? 3
                                                                        : 0;
            length = join == 0 ? std::nullopt : length_at(chars, p + join);
            if (length && !clock_follows(chars, length->end)) {
                if (!out) {
                    out.emplace();
                }
                out->append(chars.substr(copied, p + join - copied)).append(length_words(*length));
                copied = length->end;
            }
        }
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with a blank for the hyphen between a number and "inch" glued after it ("6.7-inch na
// screen" as "6.7 inch na screen"), so that it reads as a measure: a digit before the hyphen, no
// letter after the word.
std::optional<std::u32string> hyphened_inches_apart(std::u32string_view chars) {
    constexpr std::u32string_view MARK = U"-inch";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(MARK); at != std::u32string_view::npos; at = chars.find(MARK, at + 1)) {
        if (at == 0 || !common::is_ascii_digit(chars[at - 1]) ||
            common::is_alphanumeric(common::char_at(chars, at + MARK.size()))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, at - copied)).append(U" ");
        copied = at + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with a house's energy use per square metre and year ("120 kWh/(m²·a)", "kWh/m²a")
// written as "/m² kada taon", as the unit per square metre reads: a letter before "/", then "m²",
// perhaps in brackets, with "·" or nothing before the "a", and no letter or digit after it.
std::optional<std::u32string> energy_per_area_years_said(std::u32string_view chars) {
    static constexpr std::u32string_view SHAPES[] = {U"/(m²·a)", U"/(m²a)", U"/m²·a", U"/m²a"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find(U'/'); slash != std::u32string_view::npos; slash = chars.find(U'/', slash + 1)) {
        const auto shape = std::find_if(std::begin(SHAPES), std::end(SHAPES),
                                        [&](std::u32string_view s) { return common::starts_with(chars, slash, s); });
        if (shape == std::end(SHAPES) || slash == 0 || !common::is_ascii_letter(chars[slash - 1]) ||
            common::is_alphanumeric(common::char_at(chars, slash + shape->size()))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, slash - copied)).append(U"/m² kada taon");
        copied = slash + shape->size();
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with "Artikulo" for each "Art." before a blank and a digit ("Art. 5" as "Artikulo 5"),
// a law's article: "Art." after no letter or digit.
std::optional<std::u32string> article_marks_said(std::u32string_view chars) {
    constexpr std::u32string_view MARK = U"Art. ";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(MARK); at != std::u32string_view::npos; at = chars.find(MARK, at + 1)) {
        if ((at > 0 && common::is_alphanumeric(chars[at - 1])) ||
            !common::is_ascii_digit(common::char_at(chars, at + MARK.size()))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, at - copied)).append(U"Artikulo ");
        copied = at + MARK.size();
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with each floor of an address written "4/F" as "ika-4 palapag": one or two ASCII digits
// not led by 0 after no letter, digit or mark of a number, then "/F" with no letter or digit after it.
std::optional<std::u32string> address_floors_said(std::u32string_view chars) {
    constexpr std::u32string_view MARK = U"/F";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(MARK); at != std::u32string_view::npos; at = chars.find(MARK, at + 1)) {
        size_t start = at;
        while (start > 0 && at - start < 3 && common::is_ascii_digit(chars[start - 1])) {
            --start;
        }
        const char32_t before = start > 0 ? chars[start - 1] : 0;
        if (start == at || at - start > 2 || chars[start] == '0' || common::is_alphanumeric(before) ||
            text::among(U".,/", before) || common::is_alphanumeric(common::char_at(chars, at + MARK.size()))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, start - copied)).append(U"ika-");
        out->append(chars.substr(start, at - start)).append(U" palapag");
        copied = at + MARK.size();
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The end of a clock time at `at` ("7:30", "12:05"), or `at`: one or two ASCII digits, a colon and
// two digits.
size_t clock_end(std::u32string_view chars, size_t at) {
    const size_t colon = common::digit_run_end(chars, at);
    const bool clock = colon > at && colon - at <= 2 && common::char_at(chars, colon) == ':' &&
                       common::digit_run_end(chars, colon + 1) == colon + 3;
    return clock ? colon + 3 : at;
}

// The end of a part of the day's mark after a blank at `at` (" n.u.", " n.h."), or `at`.
size_t day_part_mark_end(std::u32string_view chars, size_t at) {
    const bool mark = common::starts_with(chars, at, U" n.") &&
                      common::is_ascii_letter(common::char_at(chars, at + 3)) && common::char_at(chars, at + 4) == '.';
    return mark ? at + 5 : at;
}

// The text with "hanggang" for the dash of each range of clock times before a part of the day's mark
// ("7:30–9:00 n.u." as "7:30 hanggang 9:00 n.u.", "8:00 n.u.–5:00 n.h."), so that the mark reads
// after the second: a clock time after no letter, digit or colon, perhaps its own mark, a hyphen or
// an en dash, perhaps between blanks, a clock time, a blank and "n." (n.u., n.t., n.h., n.g.).
std::optional<std::u32string> clock_ranges_before_day_parts(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = 0; at < chars.size(); ++at) {
        const char32_t before = at > 0 ? chars[at - 1] : U' ';
        const size_t time_end = clock_end(chars, at);
        if (time_end == at || common::is_alphanumeric(before) || before == ':') {
            continue;
        }
        const size_t first = day_part_mark_end(chars, time_end);
        const bool spaced = common::char_at(chars, first) == ' ';
        const size_t dash = first + (spaced ? 1 : 0);
        const size_t second_start = dash + 1 + (spaced ? 1 : 0);
        const size_t second = clock_end(chars, second_start);
        if (!text::among(U"-\u2013", common::char_at(chars, dash)) ||
            (spaced && common::char_at(chars, dash + 1) != ' ') || second == second_start ||
            !common::starts_with(chars, second, U" n.")) {
            at = first;
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, first - copied)).append(U" hanggang ");
        copied = second_start;
        at = second;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

}  // namespace

// An inch mark and a per mille sign belong to their number ("27″", "3‰.").
Tagalog::Tagalog()
    : punct_(common::Punctuation::en(PUNCT_WEIGHT, {"″", "‰"})),
      formula_({"ay katumbas ng", "kuwadrado", "kubiko", nullptr, true}, 1010000),
      // A card's last four digits, an account's number and a booking's are read digit by digit.
      card_ends_(DIGIT_NAMES, {U"nagtatapos sa", U"ending in", U"****", U"xxxx", U"XXXX"}, 4, 4, 1010000),
      accounts_(DIGIT_NAMES,
                {U"account number", U"Account number", U"Account Number", U"account number:", U"Account number:",
                 U"Account Number:", U"account no.", U"Account No.", U"Acct. No.", U"account:", U"Account:", U"account",
                 U"Account"},
                8, 16, 1010000),
      bookings_(DIGIT_NAMES, {U"booking", U"Booking", U"booking:", U"Booking:", U"reserbasyon", U"Reserbasyon"}, 6, 16,
                1010000),
      // An order's, a ticket's or a transfer's number: "order bilang 123456", "reference 8801234567"
      // (a small "bilang 3" is a count).
      numbered_(DIGIT_NAMES,
                {U"bilang", U"Blg.", U"blg.", U"No.", U"no.", U"reference", U"Reference", U"Ref.", U"ref."}, 5, 16,
                1010000),
      // A ZIP code's four digits one by one: "ZIP code 1100".
      zip_codes_(DIGIT_NAMES,
                 {U"ZIP code", U"Zip code", U"ZIP Code", U"Zip Code", U"zip code", U"ZIP code:", U"Zip code:",
                  U"ZIP Code:", U"Zip Code:", U"zip code:", U"ZIP", U"Zip"},
                 4, 4, 1010000),
      masked_cards_(DIGIT_NAMES, 1010000),
      gaps_(said_gap, 1010000),
      // An IBAN after its word: the letters, the check digits as a number, the rest digit by digit.
      ibans_(DIGIT_NAMES, graph_utils::cardinal, U"", 0, 1010000),
      classifiers_{&taggers_,  &formula_,   &card_ends_,    &accounts_, &bookings_,
                   &numbered_, &zip_codes_, &masked_cards_, &gaps_,     &ibans_} {}

namespace {

// A chord's number as players say it, in English ("maj7" as "major seven").
std::u32string_view chord_number_said(std::u32string_view digits) {
    constexpr std::pair<std::u32string_view, std::u32string_view> NUMBERS[] = {
        {U"2", U"two"},   {U"4", U"four"}, {U"5", U"five"},    {U"6", U"six"},
        {U"7", U"seven"}, {U"9", U"nine"}, {U"11", U"eleven"}, {U"13", U"thirteen"}};
    for (const auto & [written, said] : NUMBERS) {
        if (written == digits) {
            return said;
        }
    }
    return digits;
}

// The text with each chord's symbol as Filipino players say it ("Cmaj7" C major seven, in English).
std::optional<std::u32string> chords_said(std::u32string_view chars) {
    return common::chord_symbols_said(chars, {{U"major", U"minor", U"diminished", U"augmented", U"sus", U"add"},
                                              U" sharp ",
                                              U" flat ",
                                              U" over ",
                                              common::chord_letter_said,
                                              chord_number_said});
}

// A time signature with "sa" between its numbers ("Tempo ♩ = 120 sa 4/4" apat sa apat, "ang waltz ay
// nasa 3/4"), so that no date or fraction reads: one to twelve beats; a word of METRE_WORDS stands at
// most 40 characters before it with no end of sentence between, or a blank and "na kumpas" follows.
std::optional<std::u32string> beats_sa_note(const common::TimeSignature & signature) {
    constexpr std::u32string_view METRE_WORDS[] = {U"kumpas", U"Kumpas", U"tempo", U"Tempo", U"♩", U"waltz", U"Waltz"};
    const std::u32string_view beats = signature.upper;
    std::u32string_view span = signature.before.substr(signature.before.size() > 40 ? signature.before.size() - 40 : 0);
    const size_t sentence_end = span.find_last_of(U".!?;");
    if (sentence_end != std::u32string_view::npos) {
        span = span.substr(sentence_end + 1);
    }
    const bool named = std::any_of(std::begin(METRE_WORDS), std::end(METRE_WORDS), [&](std::u32string_view word) {
        return span.find(word) != std::u32string_view::npos;
    });
    if ((beats.size() == 2 && beats != U"10" && beats != U"11" && beats != U"12") ||
        !(named || common::starts_with(signature.after, 0, U" na kumpas"))) {
        return std::nullopt;
    }
    return std::u32string(beats) + U" sa " + std::u32string(signature.lower);
}

// The text with the colon of each ratio written as "sa" between blanks ("ang ratio ng kape sa tubig ay 1:16"), so that
// no clock time reads: one to three ASCII digits, perhaps a point and one or two more, ":" and one to three digits,
// nothing of a number about them; either a ratio's name stands at most 40 characters before it with no digit nor
// end of sentence between, or a decimal comes before "1" (a picture's "2.39:1").
std::optional<std::u32string> ratios_said(std::u32string_view chars) {
    return common::ratios_after_names_as(chars, {U"ratio", U"Ratio", U"proporsyon", U"Proporsyon"},
                                         {U"alas ", U"Alas ", U"nang ", U"ng "}, U'.', 0, U" sa ", U" sa ");
}

}  // namespace

std::optional<std::u32string> Tagalog::pre_classify(std::u32string_view text) const {
    // 0x80070005: a hex literal digit by digit; "7-6(5)", a tie-break's points apart.
    // "24/7 100%": the shared thousands step glued 100 onto the 7; "R16 91V" a tyre's load index;
    // "1/2\"" inches; a VIN and a part's number one by one; "Pelikula 135'" a runtime; "NPK 10-10-10" no date;
    // "4.7★" a rating's stars; "5'11\"" a height.
    // "a : b = 2 : 3": a proportion's colons, "12 : 4 = 3" one that divides; "2.5K followers" a count in thousands.
    std::optional<std::u32string> first = common::rewrite_in_turn(
        text, std::nullopt,
        {// "1:16" after a ratio's name, a picture's "2.39:1": no clock time.
         ratios_said,
         // "SWR 1:1.5": a standing wave ratio, no clock.
         [](std::u32string_view c) { return common::ratio_colons_beside_words_as(c, {U"SWR"}, 1, U" sa "); },
         // "sa 4/4": a time signature, no date.
         [](std::u32string_view c) { return common::time_signatures_said(c, {}, {}, beats_sa_note); },
         // "Cmaj7", "Am/G", "F♯m": chords as players say them.
         chords_said,
         // "50/60 Hz": either mains frequency, no fraction.
         [](std::u32string_view c) { return common::slashed_frequencies_as(c, U"o"); },
         // "−4/+6 s": a rate's bounds, no fraction.
         [](std::u32string_view c) { return common::signed_slash_pairs_as(c, {U"hanggang"}); },
         // "UIAA VI+": a climbing grade as a number and its sign, no Roman ordinal.
         [](std::u32string_view c) {
             return common::climbing_grades_said(c, {U"UIAA"}, {U"UIAA", U"(UIAA)"}, false, false, U"plus", U"minus");
         },
         // "6,022 · 10²³": a product; "UN 1203" a dangerous good's number and "ICE 1234" a train's digit by digit.
         common::spaced_middle_dots_as_times,
         // "GCS E4V5M6": each part of a coma scale with its score.
         common::coma_scale_parts_apart,
         [](std::u32string_view c) {
             return common::code_digits_after_words_named(
                 c, {U"UN", U"ICE"},
                 {U"wala", U"isa", U"dalawa", U"tatlo", U"apat", U"lima", U"anim", U"pito", U"walo", U"siyam"},
                 U"tuldok", 4);
         },
         // f(x) = 2x + 1: a function's value, "f ng x" ("f(3)" may be a clause's label); UTC−03:30 an offset in hours
         // and minutes.
         // "t(58) = 2.1": a statistic's degrees of freedom, no function's value.
         [](std::u32string_view c) {
             return common::statistic_symbols_named(c,
                                                    {{U"χ²", U"kay skwer"}, {U"χ", U"kay"}, {U"t", U"t"}, {U"F", U"F"}},
                                                    {}, common::StatisticFreedoms::apart, false);
         },
         // "ΔT = 15 K", "λ = 532 nm": Greek letters by their names.
         [](std::u32string_view c) { return common::formula_deltas_named(c, U"delta"); },
         [](std::u32string_view c) {
             return common::lone_greek_letters_named(
                 c, {U"alpha", U"beta",  U"gamma",  U"delta",   U"epsilon", U"zeta", U"eta",     U"theta",
                     U"iota",  U"kappa", U"lambda", U"mu",      U"nu",      U"xi",   U"omicron", U"pi",
                     U"rho",   U"sigma", U"tau",    U"upsilon", U"phi",     U"kay",  U"psi",     U"omega"});
         },
         [](std::u32string_view c) { return common::function_values_as(c, U"ng", false); },
         // "Laser printer na 25 ppm": a printer's pages per minute; "8 °dH" water's hardness.
         [](std::u32string_view c) {
             return common::printer_speeds_as(c, {U"printer", U"Printer", U"imprenta"}, U"pahina kada minuto");
         },
         [](std::u32string_view c) { return common::water_hardness_degrees_as(c, U"digri Aleman"); },
         // ".308 Win.": a cartridge's calibre; "37-622" and "700×25C" a tyre's size; "1:25 h" hours and minutes.
         [](std::u32string_view c) {
             return common::calibres_named(c, common::CALIBRE_MAKERS, {U"kalibre", U"Kalibre", U"caliber"});
         },
         [](std::u32string_view c) { return common::tyre_etrto_sizes_as(c, U" "); },
         [](std::u32string_view c) { return common::rim_tyre_sizes_as(c, U"C"); },
         [](std::u32string_view c) {
             return common::hour_spans_before_units_as(c, {U"h", U"oras"}, {U" oras", U" at ", U" minuto"},
                                                       U".,:/+\u00B0\u2032\u2033'\"", true, false);
         },
         // "5 m/3 minuto": a diver's stop; "47 dB(A)" A-weighted decibels.
         [](std::u32string_view c) {
             return common::measure_slashes_as(c, {U"m"}, {U"minuto", U"min"}, U"", U" sa loob ng ");
         },
         [](std::u32string_view c) { return common::a_weighted_decibels_as(c, U"decibel A"); },
         // "18K gold": a gold's carats; "water resistant hanggang 10 ATM" a watch's atmospheres.
         [](std::u32string_view c) {
             return common::gold_karats_as(c, {U"gold", U"ginto"}, U"karat");
         },
         [](std::u32string_view c) {
             return common::water_resistances_as(c, {U"water resistant", U"Water resistant"}, 12, U"atmospera");
         },
         // "energy class A+++": an energy class's pluses.
         [](std::u32string_view c) {
             return common::grade_signs_as(c, {U"energy class", U"Energy class", U"klase"}, U"plus", U"minus");
         },
         // "pulso 72/min": a count per minute.
         counts_per_minute_said,
         // "tig-50 g": each fifty grams.
         each_prefixes_apart,
         // "doi:10.1000/182": a DOI is a code, its digits one by one.
         [](std::u32string_view c) {
             return common::doi_words(
                 c, {U"wala", U"isa", U"dalawa", U"tatlo", U"apat", U"lima", U"anim", U"pito", U"walo", U"siyam"},
                 U"tuldok", U"slash");
         },
         // "1 Corinto 13:4": a book's number before its name is an ordinal, "Unang Corinto".
         [](std::u32string_view c) {
             return common::short_labels_before_numbers_named(c, {{U"1 Samuel", U"Unang Samuel"},
                                                                  {U"2 Samuel", U"Ikalawang Samuel"},
                                                                  {U"1 Hari", U"Unang Hari"},
                                                                  {U"2 Hari", U"Ikalawang Hari"},
                                                                  {U"1 Cronica", U"Unang Cronica"},
                                                                  {U"2 Cronica", U"Ikalawang Cronica"},
                                                                  {U"1 Corinto", U"Unang Corinto"},
                                                                  {U"2 Corinto", U"Ikalawang Corinto"},
                                                                  {U"1 Tesalonica", U"Unang Tesalonica"},
                                                                  {U"2 Tesalonica", U"Ikalawang Tesalonica"},
                                                                  {U"1 Timoteo", U"Unang Timoteo"},
                                                                  {U"2 Timoteo", U"Ikalawang Timoteo"},
                                                                  {U"1 Pedro", U"Unang Pedro"},
                                                                  {U"2 Pedro", U"Ikalawang Pedro"},
                                                                  {U"1 Juan", U"Unang Juan"},
                                                                  {U"2 Juan", U"Ikalawang Juan"},
                                                                  {U"3 Juan", U"Ikatlong Juan"}});
         },
         [](std::u32string_view c) {
             return common::zone_offsets_said(
                 c, {U" plus ", U" minus ", U" oras", U" oras at ", U" minuto"},
                 common::ZONE_AT_MOST_14_HOURS | common::ZONE_MINUTES_BELOW_60 | common::ZONE_MINUTES_AS_WRITTEN);
         },
         [](std::u32string_view c) { return common::spaced_colons_as(c, U" sa ", U" hinati sa ", U"ay katumbas ng"); },
         [](std::u32string_view c) {
             return common::thousands_before_words_in_full(
                 c, U'.', {U"follower", U"like", U"view", U"subscriber", U"share", U"komento", U"tagasunod"});
         },
         [](std::u32string_view c) { return common::feet_inch_heights_worded(c, U"ft", U"in"); },
         // "Plaka ABC 1234": a number plate as a code.
         [](std::u32string_view c) {
             return common::grouped_plates_after_words_said(
                 c, {U"plaka", U"Plaka", U"plakang", U"plate no.", U"Plate no."}, DIGIT_NAMES);
         },
         // "*143#": a service code dialled, its signs said and its digits one by one.
         [](std::u32string_view c) {
             return common::service_codes_said(
                 c, U"star", U"hash",
                 {U"wala", U"isa", U"dalawa", U"tatlo", U"apat", U"lima", U"anim", U"pito", U"walo", U"siyam"});
         },
         // "Squawk 7700": a transponder's code digit by digit.
         [](std::u32string_view c) {
             return common::batch_codes_after_words_said(
                 c, {U"Squawk", U"squawk"},
                 {U"wala", U"isa", U"dalawa", U"tatlo", U"apat", U"lima", U"anim", U"pito", U"walo", U"siyam"});
         },
         // "HP 1,250/2,000": a game's points of their whole, "episode 5/10" an episode of the episodes; "Ref. No.
         // 2026/0457" and "TIN 123-456-789-000" a reference and a tax number digit by digit.
         [](std::u32string_view c) {
             return common::shares_after_labels_as(c, {U"HP", U"MP", U"episode", U"Episode", U"bahagi", U"Bahagi"},
                                                   U"sa");
         },
         // "PAO 12M": a cosmetic's months of use once opened.
         [](std::u32string_view c) {
             return common::opened_months_as(
                 c, {U"PAO"}, [](unsigned) { return std::u32string_view(U"buwan"); }, false, true);
         },
         // "45/180 cm": two depths of snow, no fraction.
         [](std::u32string_view c) { return common::depth_pairs_as(c, {U"cm"}, U" at "); },
         // "38/42 lift": the lifts open of all, no fraction.
         [](std::u32string_view c) { return common::counts_of_totals_before_words_as(c, {U"lift"}, U"sa", false); },
         // "1 ml/10 kg": a dose per a counted body weight.
         [](std::u32string_view c) { return common::doses_per_body_weight_as(c, U"kada", U""); },
         // "size 36/38 (40/42)": a garment's sizes, no fraction.
         [](std::u32string_view c) {
             return common::size_pairs_after_words_as(c, {U"size", U"Size", U"sukat", U"Sukat"}, U" ");
         },
         [](std::u32string_view c) {
             return common::slashed_references_after_labels_said(
                 c, {U"Ref. No.", U"Reference No.", U"Ref."},
                 {U"wala", U"isa", U"dalawa", U"tatlo", U"apat", U"lima", U"anim", U"pito", U"walo", U"siyam"}, U" ",
                 U"slash");
         },
         [](std::u32string_view c) { return common::hyphened_references_after_labels_apart(c, {U"TIN"}, U", "); },
         // "Best before 12.2027": a month and a year.
         [](std::u32string_view c) {
             return common::month_year_points_after_words_slashed(
                 c, {U"before", U"Before", U"Exp.", U"EXP", U"Exp", U"hanggang"});
         },
         // "Dosis 1–0–1": a dose for morning, noon and night.
         [](std::u32string_view c) {
             return common::dose_schedules_after_words_said(c, {U"Dosis", U"dosis"}, DIGIT_NAMES);
         },
         // "SN 4587-22": a serial number digit by digit, no range.
         [](std::u32string_view c) {
             return common::serial_number_digits_apart(c, {U"serial no.", U"serial"});
         },
         // "Art. 5" a law's article; "4/F" an address's floor; "2× 0.33 l" a count of bottles.
         article_marks_said, address_floors_said,
         [](std::u32string_view c) { return common::glued_times_signs_as(c, U"beses"); },
         // "Lun–Biy 9–5": a range of opening hours, no score.
         [](std::u32string_view c) {
             return common::hour_ranges_after_weekdays_as(
                 c,
                 {U"Lunes", U"Martes", U"Miyerkoles", U"Huwebes", U"Biyernes", U"Sabado", U"Linggo", U"Lun", U"Mar",
                  U"Miy", U"Huw", U"Biy", U"Sab", U"Lin"},
                 U"hanggang");
         },
         // "ETH/USD": one currency against the other.
         [](std::u32string_view c) {
             return common::currency_pair_slashes_as(c,
                                                     {{U"USD", U"dolyar"},
                                                      {U"EUR", U"euro"},
                                                      {U"PHP", U"piso"},
                                                      {U"JPY", U"yen"},
                                                      {U"GBP", U"pound"},
                                                      {U"CNY", U"yuan"}},
                                                     U"kontra");
         },
         // "89 dB/1 W/1 m": a speaker's sensitivity; "24-bit/192 kHz" as "24 bit 192 kHz".
         [](std::u32string_view c) { return common::speaker_sensitivity_slashes_as(c, U" kada ", U" kada "); },
         common::bit_depth_rate_slashes_apart,
         // "1,040k dots": a count in thousands; "12 °P" a beer's degrees of Plato; "13.5 % vol." by volume.
         [](std::u32string_view c) { return common::grouped_thousand_marks_expanded(c, U','); },
         [](std::u32string_view c) { return common::plato_degrees_as(c, U"digri Plato"); },
         [](std::u32string_view c) {
             return common::alcohol_volume_marks_as(c, {U"bolyum", U"alkohol", U"alkohol ayon sa bolyum"});
         },
         // "2πr": pi apart from the term's letters; "√2 ≈ 1.414", "x = 1.414" three decimals.
         common::pi_in_terms_spaced,
         // "tCO₂e": tonnes of carbon dioxide equivalent.
         [](std::u32string_view c) { return common::carbon_equivalents_as(c, U"tonelada", U"CO₂ equivalent"); },
         // "1,500 บาท + 35 บาท": a plus between amounts.
         [](std::u32string_view c) { return common::spaced_plus_after_words_as(c, U"dagdag"); },
         // "4K@60 fps", "1920 × 1080 @ 144 Hz": a rate after an at sign.
         [](std::u32string_view c) { return common::rate_at_signs_as(c, U"sa"); },
         // "× 10⁹/L": a blood count's unit per litre.
         [](std::u32string_view c) {
             return common::units_per_power_of_ten_as(c, {{U"L", U"kada litro"},
                                                          {U"l", U"kada litro"},
                                                          {U"µL", U"kada microlitro"},
                                                          {U"mL", U"kada mililitro"}});
         },
         [](std::u32string_view c) {
             return common::units_per_count_as(c, {{U"µL", U"kada microlitro"}, {U"uL", U"kada microlitro"}});
         },
         // "126 mg/dL ↑": a value's flag; "akyat ↑ 850 m": a climb.
         [](std::u32string_view c) {
             return common::value_arrows_as(c, {U"mataas", U"mababa", U"akyat", U"baba"});
         },
         // "mL/min/1.73 m²": a rate per a body's surface.
         [](std::u32string_view c) { return common::body_surface_slashes_as(c, U"kada"); },
         // "JD-2025/14": a reference code's slash is said.
         [](std::u32string_view c) { return common::reference_code_slashes_as(c, U"slash"); },
         [](std::u32string_view c) {
             return common::three_decimals_after_equation_signs(c, U"ay katumbas ng", U"punto");
         },
         // "Microchip 985 112 003 456 789", "Item no. 4006381333931": a code digit by digit.
         [](std::u32string_view c) {
             return common::code_digits_after_words_said(
                 c, {U"microchip", U"Microchip", U"no.", U"No."},
                 {U"wala", U"isa", U"dalawa", U"tatlo", U"apat", U"lima", U"anim", U"pito", U"walo", U"siyam"}, U", ");
         },
         [](std::u32string_view c) { return common::tyre_load_indexes_parted(c, graph_utils::cardinal); },
         [](std::u32string_view c) {
             return common::part_numbers_said(
                 c, {U"no. part", U"part No.", U"part no.", U"blg. ng piyesa"},
                 {U"wala", U"isa", U"dalawa", U"tatlo", U"apat", U"lima", U"anim", U"pito", U"walo", U"siyam"}, U", ");
         },
         [](std::u32string_view c) {
             return common::runtime_marks_as_minutes(c, {U"pelikula", U"haba", U"tagal", U"runtime"}, U"minuto");
         },
         [](std::u32string_view c) { return common::number_triples_apart(c, {U"NPK"}, U", "); },
         // "220 V/50 Hz": two measures, each with its unit.
         [](std::u32string_view c) { return common::slashes_between_measures_as(c, U", "); }, hyphened_inches_apart,
         // "Booking code ABC12X", "G.R. No. 123456": a code digit by digit.
         [](std::u32string_view c) {
             return common::batch_codes_after_words_said(
                 c, {U"Booking code", U"booking code", U"Booking code:", U"booking code:", U"G.R. No.", U"GR No."},
                 {U"wala", U"isa", U"dalawa", U"tatlo", U"apat", U"lima", U"anim", U"pito", U"walo", U"siyam"});
         },
         // "6-3, 4-6": a lost set reads as a score, no range.
         [](std::u32string_view c) { return common::lost_sets_in_rows_as(c, U":"); }, energy_per_area_years_said,
         clock_ranges_before_day_parts,
         // "45°30′ N": a coordinate's side as the glued one reads.
         [](std::u32string_view c) {
             return common::coordinate_sides_joined(c, {U"N", U"S", U"E", U"W"});
         },
         // "2 × VIP", "2×VIP": two tickets, no times.
         common::times_before_capital_words_dropped, common::counted_capitals_apart,
         // "mula 01.02.": a day and a month, no decimal.
         [](std::u32string_view c) {
             return common::closed_day_months_after_words_named(
                 c, {U"mula", U"Mula", U"simula", U"Simula", U"hanggang", U"noong", U"petsa"},
                 {U"Enero", U"Pebrero", U"Marso", U"Abril", U"Mayo", U"Hunyo", U"Hulyo", U"Agosto", U"Setyembre",
                  U"Oktubre", U"Nobyembre", U"Disyembre"},
                 U"", 2);
         },
         // "8 tableta/24 oras": the slash reads kada.
         [](std::u32string_view c) {
             return common::counted_word_slashes_as(c, {U"oras", U"araw", U"linggo", U"buwan", U"taon"}, false,
                                                    U"kada");
         },
         // "T+00:02:30": a mission's time after its launch; "T−10" a countdown's seconds before it.
         [](std::u32string_view c) {
             return common::countdown_clocks_as(c, U"minus", U"plus",
                                                {{U"oras", U"minuto", U"segundo"}, {U"oras", U"minuto", U"segundo"}});
         },
         [](std::u32string_view c) {
             return common::countdown_signs_as(c, U"minus", U"plus", {U"s", U"segundo", U"minuto"});
         },
         // "RA 05h 35m 17s, Dec −05° 23′ 28″": a star's place in hours and in degrees.
         [](std::u32string_view c) {
             return common::hour_minute_second_marks_as(
                 c, {U"1 oras", U"oras", U"1 minuto", U"minuto", U"1 segundo", U"segundo"},
                 common::CLOCK_MARKS_WITH_SECONDS);
         },
         [](std::u32string_view c) {
             return common::signed_angles_as(c, {U"minus", U"plus"});
         },
         // "5×1000 m @ 3:45": each interval's pace.
         [](std::u32string_view c) {
             common::PaceAtWords pace;
             pace.at = U"sa";
             pace.minutes = U"minuto";
             pace.seconds = U"segundo";
             pace.minutes_unled = true;
             return common::paces_after_at_as(c, pace);
         },
         // "0,1 M NaCl": a molar concentration, no million.
         [](std::u32string_view c) { return common::molar_signs_as(c, U"molar", true); },
         // "½–½": a drawn game.
         [](std::u32string_view c) { return common::half_point_draws_as(c, U"kalahati laban sa kalahati"); },
         // "LOT A1234B": a batch's code letter by letter and digit by digit.
         [](std::u32string_view c) {
             return common::batch_codes_after_words_said(
                 c,
                 {U"LOT", U"Lot", U"LOT:", U"Lot:", U"Lot No.", U"LOT No.", U"Batch", U"Batch:", U"batch",
                  U"No. Batch"},
                 {U"wala", U"isa", U"dalawa", U"tatlo", U"apat", U"lima", U"anim", U"pito", U"walo", U"siyam"});
         },
         // "Tracking no. LBC123456789PH": a parcel's code letter by letter and digit by digit.
         [](std::u32string_view c) {
             return common::batch_codes_after_words_said(
                 c,
                 {U"Tracking no.", U"tracking no.", U"Tracking No.", U"Tracking number:", U"tracking number:",
                  U"Tracking #"},
                 {U"wala", U"isa", U"dalawa", U"tatlo", U"apat", U"lima", U"anim", U"pito", U"walo", U"siyam"}, 16);
         },
         // "Booking reference: X7K9PQ": a booking's code letter by letter and digit by digit.
         [](std::u32string_view c) {
             return common::batch_codes_after_words_said(
                 c, {U"reference:", U"reference", U"booking:", U"booking", U"code:", U"PNR:", U"PNR"},
                 {U"wala", U"isa", U"dalawa", U"tatlo", U"apat", U"lima", U"anim", U"pito", U"walo", U"siyam"});
         },
         [](std::u32string_view c) { return common::rating_stars_named(c, U"bituin", U"bituin"); },
         [](std::u32string_view c) { return common::fraction_inch_marks_as(c, U"\u2033", false); },
         [](std::u32string_view c) { return common::times_between_inches(c, U"by"); },
         [](std::u32string_view c) {
             return common::vehicle_ids_apart(
                 c, {U"wala", U"isa", U"dalawa", U"tatlo", U"apat", U"lima", U"anim", U"pito", U"walo", U"siyam"});
         },
         [](std::u32string_view c) {
             return common::hex_literal_words(
                 c, {U"wala", U"isa", U"dalawa", U"tatlo", U"apat", U"lima", U"anim", U"pito", U"walo", U"siyam"});
         },
         magnitudes, common::tie_breaks_apart,
         // "220 V~" is alternating current; "3.75/4.00" reads sa.
         [](std::u32string_view c) { return common::alternating_volts(c, U"AC"); },
         [](std::u32string_view c) { return common::decimal_slash_as(c, U'.', U" sa "); },
         // "5:32 /km", a pace, reads as "5:32/km" does.
         [](std::u32string_view c) {
             return common::pace_unit_as_per_km(c, {U" /km", U" minuto/km", U" min/km"}, U'0');
         },
         // "45.50 piso" reads its pesos and centavos as "₱45.50" does.
         [](std::u32string_view c) {
             return common::sign_for_word_after_decimals(c, U"₱", {U"na piso", U"piso", U"pesos", U"peso"}, U'0');
         }});
    // "Marso–Abril": a dash between two months reads hanggang.
    if (std::optional<std::u32string> months = common::weekday_dash_ranges(first ? std::u32string_view(*first) : text,
                                                                           {{U"Enero", U"Enero"},
                                                                            {U"Pebrero", U"Pebrero"},
                                                                            {U"Marso", U"Marso"},
                                                                            {U"Abril", U"Abril"},
                                                                            {U"Mayo", U"Mayo"},
                                                                            {U"Hunyo", U"Hunyo"},
                                                                            {U"Hulyo", U"Hulyo"},
                                                                            {U"Agosto", U"Agosto"},
                                                                            {U"Setyembre", U"Setyembre"},
                                                                            {U"Oktubre", U"Oktubre"},
                                                                            {U"Nobyembre", U"Nobyembre"},
                                                                            {U"Disyembre", U"Disyembre"}},
                                                                           U" hanggang ", U"")) {
        first = std::move(months);
    }
    // "Marso 5–Abril 7": a dash between two dates reads hanggang.
    if (std::optional<std::u32string> dates =
            common::day_month_dash_ranges(first ? std::u32string_view(*first) : text,
                                          {U"Enero", U"Pebrero", U"Marso", U"Abril", U"Mayo", U"Hunyo", U"Hulyo",
                                           U"Agosto", U"Setyembre", U"Oktubre", U"Nobyembre", U"Disyembre"},
                                          U" hanggang ")) {
        first = std::move(dates);
    }
    std::optional<std::u32string> out = rewrites(first ? std::u32string_view(*first) : text);
    return out ? out : first;
}

std::optional<std::u32string> Tagalog::rewrites(std::u32string_view chars) const {
    // "6.7\" na screen": an inch mark.
    const std::optional<std::u32string> inches = common::inch_marks_after_blank(chars);
    if (inches) {
        chars = *inches;
    }
    // "f/2.8": an aperture's slash is unsaid; "1/8000s", a shutter speed's second.
    std::optional<std::u32string> out = common::apertures(chars, U'.', U"");
    if (!out) {
        out = inches;
    }
    if (std::optional<std::u32string> shutter = common::shutter_speed_blanks(out ? *out : chars)) {
        out = std::move(shutter);
    }
    // "tagal 3:45 at 1:02:30": the second length no clock time either.
    if (std::optional<std::u32string> lengths = joined_lengths_worded(out ? *out : chars)) {
        out = std::move(lengths);
    }
    // "natapos sa 2:08:35", "1:02:03.4": a time taken, no clock time; so is a length, "haba 1:02:30".
    if (std::optional<std::u32string> taken =
            common::hours_taken_after(out ? *out : chars,
                                      {U"natapos sa", U"tinapos sa", U"nagtapos sa", U"Nagtapos sa",
                                       U"nagtapos siya sa", U"Nagtapos siya sa", U"oras na", U"haba", U"haba:",
                                       U"tagal", U"tagal:", U"maraton", U"marathon", U"maraton sa", U"marathon sa"},
                                      {U"oras", U"minuto", U"segundo"})) {
        out = std::move(taken);
    }
    // "ang oras ko ay 1:35:20": hours of one digit with seconds, no clock word about them ("alas", a
    // quoted "Uhr" or "o'clock"), are a time taken.
    if (std::optional<std::u32string> taken = common::unclocked_hours_taken(
            out ? *out : chars, {U"alas", U"n.u.", U"n.h.", U"ng", U"Uhr", U"o'clock", U"CET", U"CEST", U"UTC", U"GMT"},
            {U"oras", U"minuto", U"segundo"})) {
        out = std::move(taken);
    }
    if (std::optional<std::u32string> taken =
            common::fractional_hours_taken(out ? *out : chars, U'.', {U"oras", U"minuto", U"segundo"})) {
        out = std::move(taken);
    }
    // "tumaas ng 25 bps": basis points after a change, no bits per second.
    if (std::optional<std::u32string> points = common::basis_points_after(
            out ? *out : chars,
            {U"tumaas ng", U"bumaba ng", U"itinaas ng", U"ibinaba ng", U"binawasan ng", U"nagtaas ng", U"nagbaba ng",
             U"pagtaas ng", U"pagbaba ng", U"pagtaas na", U"pagbaba na"},
            U"basis points")) {
        out = std::move(points);
    }
    // "45+2′", "minuto 90'": the mark of a match's minute is unsaid.
    if (std::optional<std::u32string> added =
            common::match_minute_marks(out ? *out : chars, U"dagdag", {U"minuto", U"ika-"})) {
        out = std::move(added);
    }
    // "5(1)(a)": a clause's letter after a section's clause reads by itself.
    if (std::optional<std::u32string> letters = common::letter_after_section_clause_apart(out ? *out : chars)) {
        out = std::move(letters);
    }
    // "150 katao/km²": a unit after a counted word reads kada.
    if (std::optional<std::u32string> per = per_unit_after_counted_word(out ? *out : chars)) {
        out = std::move(per);
    }
    // "5123 4567 8901": a customer's or a card's number digit by digit.
    if (std::optional<std::u32string> groups = common::digit_groups_said(
            out ? *out : chars,
            {U"wala", U"isa", U"dalawa", U"tatlo", U"apat", U"lima", U"anim", U"pito", U"walo", U"siyam"})) {
        out = std::move(groups);
    }
    if (std::optional<std::u32string> minus =
            common::minus_for_equation_dashes(out ? *out : chars, U"ay katumbas ng", U"\u2212")) {
        out = std::move(minus);
    }
    // "p=0.002": a letter glued to an equals sign and a number.
    return common::letter_equals_number(
        chars, std::move(out), U"ay katumbas ng",
        [](std::string_view letter) -> std::optional<std::string> { return std::string(letter); });
}

std::optional<std::string> Tagalog::verbalize(const tag::FieldList & fields) const {
    if (fields.size() != 1) {
        return std::nullopt;
    }
    const tag::Field & field = fields[0];
    if (field.key == "name") {
        return common::name_words(field.value);
    }
    if (field.value.kind == tag::Value::Kind::Dict) {
        return verbalizers::body(field.key, field.value.dict);
    }
    return std::nullopt;
}

const pipeline::Grammar & grammar() {
    static const Tagalog GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::tl
