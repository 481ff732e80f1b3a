#include "mod.h"

#include "../../fatal.h"
#include "../common.h"
#include "number.h"
#include "measure.h"
#include "numeric.h"
#include "readings.h"
#include "time.h"

#include <algorithm>
#include <array>
#include <utility>

namespace talvex_textnorm::lang::sk {

namespace {

constexpr int64_t PUNCT_WEIGHT = 1100000;

thread_local bool BUILDING = true;
thread_local std::vector<Reading> READINGS;
thread_local bool READINGS_BORROWED = false;
thread_local std::string SCRATCH;
thread_local bool SCRATCH_BORROWED = false;

// The starts of the words before which "z" is "zo".
constexpr std::array<std::string_view, 4> ZO_STARTS = {"s", "z", "š", "ž"};

// "z" and a count in the genitive, "zo" before a hissing sound: z deviatich, zo šiestich.
std::string from_count(const std::string & count) {
    const bool zo = std::any_of(ZO_STARTS.begin(), ZO_STARTS.end(),
                                [&](std::string_view start) { return common::starts_with(count, start); });
    return (zo ? "zo " : "z ") + count;
}

// The square root of a whole number: «√2» odmocnina z dvoch, «√7» odmocnina zo siedmich.
std::optional<std::string> root_words(std::string_view digits) {
    const Text number = digits == "0"   ? Text("nuly")
                        : digits == "1" ? Text("jednej")
                                        : numeric::declined_count(digits, 'g');
    if (!number) {
        return std::nullopt;
    }
    return "odmocnina " + from_count(*number);
}

// The noun of a league table's column for its count: «12 V 3 R 5 P» dvanásť výhier, tri remízy, päť prehier.
std::u32string league_column_noun(size_t column, std::u32string_view digits, unsigned n) {
    static constexpr std::array<std::array<std::u32string_view, 3>, 3> NOUNS = {{
        {U"výhra", U"výhry", U"výhier"},
        {U"remíza", U"remízy", U"remíz"},
        {U"prehra", U"prehry", U"prehier"},
    }};
    const size_t form = n == 1 ? 0 : n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14) ? 1 : 2;
    return std::u32string(digits) + U" " + std::u32string(NOUNS[column][form]);
}

// A floor over a building's floors before a storey's word: «na 3/5 poschodí» na tri z piatich poschodí.
std::optional<std::u32string> floors_before_storey_word(std::u32string_view chars) {
    return common::floors_of_building_before_word(
        chars, {U"poschod", U"podlaž"}, [](unsigned floor, unsigned floors, std::u32string_view) {
            return text::decode_utf8(std::to_string(floor) + " z " + std::to_string(floors) + " ");
        });
}

// The end of a day and a month written apart at `pos` ("1. 3.", "15. 6."): one or two ASCII digits
// for each, a point and a blank between them and a point after the month; `pos` for none.
size_t spaced_day_month_end(std::u32string_view chars, size_t pos) {
    const size_t day = common::digit_run_end(chars, pos);
    if (day == pos || day - pos > 2 || !common::starts_with(chars, day, U". ")) {
        return pos;
    }
    // ("15. 6 .": the text's full stop took the month's point.)
    const size_t month = common::digit_run_end(chars, day + 2);
    const bool closed = common::char_at(chars, month) == '.' || chars.substr(month) == U" .";
    return month > day + 2 && month - day - 2 <= 2 && closed ? month + 1 : pos;
}

// The text with the dash glued between two days of months written apart written as "až" («1. 3.–15. 6.»
// as «1. 3. až 15. 6.»), so that the month before the dash is no day of a range: after no letter, digit
// or point, an en dash or a hyphen, no digit after the second. Nothing when the text holds none.
std::optional<std::u32string> spaced_date_ranges_as_until(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (!common::is_ascii_digit(chars[pos]) ||
            (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || chars[pos - 1] == '.'))) {
            continue;
        }
        const size_t dash = spaced_day_month_end(chars, pos);
        const char32_t mark = dash > pos ? common::char_at(chars, dash) : 0;
        const size_t end = mark == U'–' || mark == '-' ? spaced_day_month_end(chars, dash + 1) : dash + 1;
        if (dash == pos || end == dash + 1 || common::is_ascii_digit(common::char_at(chars, end))) {
            pos = dash;
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, dash - copied)).append(U" až ");
        copied = dash + 1;
        pos = end - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A floor over a building's floors: «poschodie 4/9» poschodie štyri z deviatich; a final one
// of the floors («4/21») is left.
std::optional<std::u32string> floors_of_buildings(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        const std::optional<common::FloorOfFloors> floor = common::floor_of_floors_at(
            chars, pos, {U"poschodie", U"Poschodie", U"poschodí", U"poschodie:", U"Poschodie:", U"podlažie"});
        const Text floors = floor ? numeric::declined_count(std::to_string(floor->floors), 'g') : std::nullopt;
        const Text number = floors ? number::positive(std::to_string(floor->floor)) : std::nullopt;
        if (!number) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        const size_t at = pos + floor->word.size() + 1;
        out->append(chars.substr(copied, at - copied)).append(text::decode_utf8(*number + " " + from_count(*floors)));
        copied = floor->end;
        pos = floor->end - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A race time with its fraction: «1:23,45» jedna minúta a dvadsaťtri celých štyridsaťpäť
// stotín sekundy, in the accusative «jednu minútu».
std::string race_time(const common::TimedRace & race, bool accusative) {
    std::string seconds = *numeric::decimal(race.seconds + "," + race.fraction) + " sekundy";
    if (accusative && race.seconds == "1") {
        seconds.replace(0, std::string_view("jedna celá").size(), "jednu celú");
    }
    const unsigned minutes = static_cast<unsigned>(std::stoul(race.minutes));
    if (minutes == 0) {
        return seconds;
    }
    return (minutes == 1 && accusative ? "jednu minútu" : *time::unit(minutes, "minúta", "minúty", "minút")) + " a " +
           seconds;
}

// A pace: «5:30/km» päť minút tridsať sekúnd na kilometer.
std::string pace_words(unsigned minutes, unsigned seconds) {
    std::string words = *time::unit(minutes, "minúta", "minúty", "minút");
    if (seconds != 0) {
        words += " " + *time::unit(seconds, "sekunda", "sekundy", "sekúnd");
    }
    return words + " na kilometer";
}

// Minutes and seconds: «1:05» jedna minúta päť sekúnd, «0:42» štyridsaťdva sekúnd.
std::string minutes_seconds(unsigned minutes, unsigned seconds) {
    const std::string words = *time::unit(seconds, "sekunda", "sekundy", "sekúnd");
    return minutes == 0 ? words : *time::unit(minutes, "minúta", "minúty", "minút") + (seconds == 0 ? "" : " " + words);
}

// A gap to the leader: its plus word, then its minutes and seconds.
std::string said_gap(const common::RaceDuration & gap) {
    return "plus " + minutes_seconds(static_cast<unsigned>(gap.minutes), static_cast<unsigned>(gap.seconds));
}

std::string race_words(const common::TimedRace & race) {
    return race_time(race, false);
}

// After "za", "pod" or "na": «za 1:23,45» za jednu minútu a dvadsaťtri celých štyridsaťpäť stotín
// sekundy.
std::string race_in_accusative(const common::TimedRace & race) {
    return race_time(race, true);
}

// Alone read only capitalised before a clock time ("So 9:00" sobota); "Po" alone is the preposition.
constexpr common::ShortWeekday SHORT_WEEKDAYS[7] = {
    {{U"Po", U"po"}, {}, "pondelok", "pondelka"},  {{U"Ut", U"ut"}, {U"Ut"}, "utorok", "utorka"},
    {{U"St", U"st"}, {U"St"}, "streda", "stredy"}, {{U"Št", U"št"}, {U"Št"}, "štvrtok", "štvrtka"},
    {{U"Pi", U"pi"}, {U"Pi"}, "piatok", "piatku"}, {{U"So", U"so"}, {U"So"}, "sobota", "soboty"},
    {{U"Ne", U"ne"}, {U"Ne"}, "nedeľa", "nedele"},
};

// A shutter speed, «1/250 s».
std::optional<std::u32string> shutter_speeds(std::u32string_view chars) {
    return common::shutter_fractions_as(chars,
                                        {{U"2", U"pol"},
                                         {U"4", U"jedna štvrtina"},
                                         {U"8", U"jedna osmina"},
                                         {U"10", U"jedna desatina"},
                                         {U"15", U"jedna pätnástina"},
                                         {U"20", U"jedna dvadsatina"},
                                         {U"25", U"jedna dvadsaťpätina"},
                                         {U"30", U"jedna tridsatina"},
                                         {U"50", U"jedna päťdesiatina"},
                                         {U"60", U"jedna šesťdesiatina"},
                                         {U"100", U"jedna stotina"},
                                         {U"125", U"jedna stodvadsaťpätina"},
                                         {U"250", U"jedna dvestopäťdesiatina"},
                                         {U"500", U"jedna päťstotina"},
                                         {U"1000", U"jedna tisícina"},
                                         {U"2000", U"jedna dvojtisícina"},
                                         {U"4000", U"jedna štvortisícina"},
                                         {U"8000", U"jedna osemtisícina"}},
                                        U"sekundy", {U"a", U"i", U"pri", U"alebo", U"až"});
}

// The tilde of alternating current on a plate, «230 V ~ 50 Hz» dvesto tridsať voltov, päťdesiat
// hertzov: a comma where a number follows it, so that its V reads volts and not the preposition v;
// dropped elsewhere («230 V~.»).
std::optional<std::u32string> alternating_volts(std::u32string_view chars) {
    static constexpr char32_t MARK = U'\u2060';
    std::optional<std::u32string> marked = common::alternating_volts(chars, std::u32string_view(&MARK, 1));
    if (!marked) {
        return std::nullopt;
    }
    std::u32string out;
    for (size_t i = 0; i < marked->size(); ++i) {
        if (common::char_at(*marked, i) == ' ' && common::char_at(*marked, i + 1) == MARK) {
            const bool number_after = common::is_ascii_digit(common::char_at(*marked, i + 3));
            out.append(number_after ? U"," : U"");
            ++i;
            continue;
        }
        out.push_back((*marked)[i]);
    }
    return out;
}

constexpr std::array<std::u32string_view, 24> GREEK_NAMES = {
    U"alfa", U"beta",  U"gama",   U"delta",   U"epsilon", U"zéta", U"éta",     U"théta",
    U"jota", U"kapa",  U"lambda", U"mí",      U"ný",      U"ksí",  U"omikron", U"pí",
    U"ró",   U"sigma", U"tau",    U"ypsilon", U"fí",      U"chí",  U"psí",     U"omega"};

// A time signature before a bar's noun, «v 3/4 takte» v trojštvrťovom takte: its adjective agreeing
// with the noun.
std::optional<std::u32string> bar_adjective(const common::TimeSignature & signature) {
    static constexpr std::array<std::pair<std::u32string_view, std::u32string_view>, 8> UPPERS = {{
        {U"2", U"dvoj"},
        {U"3", U"troj"},
        {U"4", U"štvor"},
        {U"5", U"päť"},
        {U"6", U"šesť"},
        {U"7", U"sedem"},
        {U"9", U"deväť"},
        {U"12", U"dvanásť"},
    }};
    static constexpr std::array<std::pair<std::u32string_view, std::u32string_view>, 3> LOWERS = {{
        {U"2", U"polov"},
        {U"4", U"štvrťov"},
        {U"8", U"osminov"},
    }};
    static constexpr std::array<std::pair<std::u32string_view, std::u32string_view>, 7> ENDINGS = {{
        {U"taktoch", U"ých"},
        {U"taktom", U"ým"},
        {U"taktov", U"ých"},
        {U"takte", U"om"},
        {U"taktu", U"ého"},
        {U"takty", U"é"},
        {U"takt", U"ý"},
    }};
    const auto word_of = [](const auto & table, std::u32string_view key) {
        const auto found = std::find_if(table.begin(), table.end(), [&](const auto & e) { return e.first == key; });
        return found == table.end() ? std::u32string_view() : found->second;
    };
    const std::u32string_view upper = word_of(UPPERS, signature.upper);
    const std::u32string_view lower = word_of(LOWERS, signature.lower);
    const auto noun = std::find_if(ENDINGS.begin(), ENDINGS.end(), [&](const auto & e) {
        return common::starts_with(signature.after, 1, e.first) &&
               !common::is_alphabetic(common::char_at(signature.after, 1 + e.first.size()));
    });
    if (upper.empty() || lower.empty() || common::char_at(signature.after, 0) != ' ' || noun == ENDINGS.end()) {
        return std::nullopt;
    }
    return std::u32string(upper) + std::u32string(lower) + std::u32string(noun->second);
}

}  // namespace

bool building() {
    return BUILDING;
}

Restore::Restore() : old_(BUILDING) {
    BUILDING = false;
}

Restore::~Restore() {
    BUILDING = old_;
}

ReadingsBorrow::ReadingsBorrow() : list_(&READINGS) {
    if (READINGS_BORROWED) {
        fatal("sk: reading list borrowed twice");
    }
    READINGS_BORROWED = true;
}

ReadingsBorrow::~ReadingsBorrow() {
    READINGS_BORROWED = false;
}

Scratch::Scratch() {
    if (SCRATCH_BORROWED) {
        fatal("sk: span buffer borrowed twice");
    }
    SCRATCH_BORROWED = true;
    buffer_ = std::move(SCRATCH);
    buffer_.clear();
}

Scratch::~Scratch() {
    buffer_.clear();
    SCRATCH = std::move(buffer_);
    SCRATCH_BORROWED = false;
}

Sk::Sk()
    : math_signs_({nullptr, root_words, nullptr, "", "", U""}, 1010000),
      race_times_(race_words, 1010000, false, race_in_accusative, {U"za", U"pod", U"na"}),
      paces_(pace_words, 1010000),
      race_gaps_(said_gap, 1010000),
      equals_(U'=', "rovná sa", 1010000),
      plus_(U'+', "plus", 1010000),
      phones_(number::UNITS, 1010000),
      formula_({"rovná sa", "na druhú", "na tretiu"}, 1010000),
      ibans_(number::UNITS, number::positive, U"SK", 24, 1010000),
      punct_(common::Punctuation::en(PUNCT_WEIGHT)),
      classifiers_{&union_,  &math_signs_, &race_times_, &paces_,   &race_gaps_,
                   &equals_, &plus_,       &phones_,     &formula_, &ibans_} {}

// The digits of a company's number or a code, read one by one: «IČO: 12345678» jeden dva tri ...
constexpr std::array<std::u32string_view, 10> ID_DIGITS = {U"nula", U"jeden", U"dva",   U"tri",  U"štyri",
                                                           U"päť",  U"šesť",  U"sedem", U"osem", U"deväť"};

// The names of the notes A to H and the words of a chord's numbers 2, 4, 5, 6, 7, 9, 11 and 13.
constexpr std::array<std::u32string_view, 8> NOTE_NAMES = {U"á", U"bé", U"cé", U"dé", U"é", U"ef", U"gé", U"há"};
constexpr std::array<std::u32string_view, 8> CHORD_NUMBER_WORDS = {U"dva",   U"štyri", U"päť",      U"šesť",
                                                                   U"sedem", U"deväť", U"jedenásť", U"trinásť"};
constexpr common::ChordList CHORD_LIST = {{U"akord", U"Akord"}, {U"a", U"alebo"}, U".;:!?"};

// Chord symbols as players say them, «Am/G» á mol s basom gé, «Dm7♭5» dé mol sedem so zmenšenou kvintou: each with a
// sharp, a flat, a kind or a bass («Cmaj7», «F♯m»), and after a word of chords («akordy C, G a Am») the plain ones too.
std::optional<std::u32string> chords_named(std::u32string_view chars) {
    return common::chord_symbols_said(
        chars, {{U"maj", U"mol", U"dim", U"aug", U"sus", U"add"},
                U"",
                U"",
                U" s basom ",
                [](char32_t letter, char32_t sign) {
                    return common::german_note_said(letter, sign, NOTE_NAMES, U"is", U"es");
                },
                [](std::u32string_view digits) { return common::chord_number_word(digits, CHORD_NUMBER_WORDS); },
                U"ABCDEFGH",
                U"♯♭",
                U"so zmenšenou kvintou",
                false,
                U"/♯♭'′",
                &CHORD_LIST});
}

// A railway vehicle's number, «754 001-5» sedemsto päťdesiatštyri nula nula jeden pomlčka päť: its
// series of three digits as a count, its serial digit by digit and its check digit after a dash.
std::optional<std::u32string> vehicle_number_said(std::u32string_view series, std::u32string_view serial,
                                                  std::u32string_view check) {
    std::u32string said(series);
    for (const char32_t digit : serial) {
        said.append(U" ").append(ID_DIGITS[digit - '0']);
    }
    return said.append(U" pomlčka ").append(ID_DIGITS[check[0] - '0']);
}

// "izb." after a count and a hyphen, before a form of "byt", as the adjective in that form:
// «3-izb. byt» 3-izbový byt, «3-izb. bytu» 3-izbového bytu.
std::optional<std::u32string> rooms_before_flat(std::u32string_view chars) {
    static constexpr std::pair<std::u32string_view, std::u32string_view> FORMS[] = {
        {U"byt", U"izbový"},    {U"bytu", U"izbového"}, {U"byte", U"izbovom"},
        {U"bytom", U"izbovým"}, {U"byty", U"izbové"},   {U"bytov", U"izbových"},
    };
    constexpr std::u32string_view MARK = U"-izb. ";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = chars.find(MARK); pos != std::u32string_view::npos; pos = chars.find(MARK, pos + 1)) {
        if (pos == 0 || !common::is_ascii_digit(chars[pos - 1])) {
            continue;
        }
        const std::u32string_view noun = common::word_after(chars, pos + MARK.size() - 1);
        for (const auto & [form, adjective] : FORMS) {
            if (noun == form) {
                if (!out) {
                    out.emplace();
                }
                out->append(chars.substr(copied, pos + 1 - copied)).append(adjective);
                copied = pos + MARK.size() - 1;
                break;
            }
        }
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<std::u32string> Sk::pre_classify(std::u32string_view written) const {
    const std::optional<std::u32string> tiebreaks = common::colon_tie_breaks_apart(written);
    const std::u32string_view original = tiebreaks ? std::u32string_view(*tiebreaks) : written;
    std::optional<std::u32string> spaced = common::energy_pair_blanks(original);
    if (std::optional<std::u32string> signs = common::statistic_sign_blanks(spaced ? *spaced : original, U"rovná sa")) {
        spaced = std::move(signs);
    }
    // A test statistic's symbol before its sign: "χ²(2) = 8,34" chí kvadrát dva rovná sa, "(SD = 1,2)".
    if (std::optional<std::u32string> statistics = common::statistic_symbols_named(
            spaced ? *spaced : original, {{U"χ²", U"chí kvadrát"}, {U"t", U"t"}, {U"F", U"F"}}, U"rovná sa",
            common::StatisticFreedoms::apart, true)) {
        spaced = std::move(statistics);
    }
    if (!spaced && tiebreaks) {
        spaced = tiebreaks;
    }
    const std::u32string_view text = spaced ? std::u32string_view(*spaced) : original;

    const std::optional<std::u32string> apertures = common::apertures(text, U',', U"");
    std::optional<std::u32string> classes = common::school_classes(
        apertures ? std::u32string_view(*apertures) : text, {U"trieda", U"triedy", U"triede", U"triedu", U"triedou"},
        {"á", "bé", "cé", "dé", "é", "ef"});
    classes = classes ? classes : apertures;
    const std::u32string_view apart = classes ? std::u32string_view(*classes) : text;
    std::optional<std::u32string> inches = common::inch_marks(apart);
    inches = inches ? inches : classes;
    const std::u32string_view chars = inches ? std::u32string_view(*inches) : apart;
    std::optional<std::u32string> lists = common::short_weekday_lists_named(chars, SHORT_WEEKDAYS);
    if (std::optional<std::u32string> commas =
            common::short_weekday_comma_lists_named(lists ? std::u32string_view(*lists) : chars, SHORT_WEEKDAYS)) {
        lists = std::move(commas);
    }
    std::optional<std::u32string> days =
        common::short_weekdays(chars, std::move(lists), SHORT_WEEKDAYS, "od", "do", true);
    days = days ? days : inches;
    std::optional<std::u32string> minus =
        common::equation_minus_and_equals(days ? std::u32string_view(*days) : chars, U"rovná sa", U"mínus");
    minus = minus ? minus : days;
    std::optional<std::u32string> rooms = rooms_before_flat(minus ? std::u32string_view(*minus) : chars);
    // A grade over its scale, «3,7/4,0» tri celé sedem desatín lomeno štyri celé nula. A shutter speed, «1/250 s»
    // jedna dvestopäťdesiatina sekundy. A number grouped past eighteen digits reads digit by digit, its fraction too. A
    // range of dates, «01.01.–31.03.2024» prvého januára až tridsiateho prvého marca ...
    return common::rewrite_in_turn(
        written,
        rooms   ? std::move(rooms)
        : minus ? std::move(minus)
                : std::move(spaced),
        {common::kda_scores_apart,
         // T+00:02:30: a launch's clock, its parts that are not zero with their units.
         [](std::u32string_view c) {
             return common::countdown_clocks_as(c, U"mínus", U"plus", {{U"h", U"min", U"sek"}, {U"h", U"min", U"sek"}});
         },
         // Dec −05° 23′ 28″: a declination's sign and its angle whole.
         [](std::u32string_view c) {
             return common::signed_angles_as(c, {U"mínus", U"plus", false, /*primes_only=*/true, U" .,;:!?)"});
         },
         [](std::u32string_view c) { return common::picture_formats_as(c, U"ku jednej", 1, U".,:", true); },
         [](std::u32string_view c) { return common::time_signatures_said(c, {}, {U" takt"}, bar_adjective); },
         chords_named, [](std::u32string_view c) { return common::guitar_grips_apart(c, U"iks", ID_DIGITS, true); },
         [](std::u32string_view c) {
             // the series and the serial parted by a blank or a point
             return common::locomotive_numbers_as(c, {}, {U" .", U".,", U".,", true}, vehicle_number_said);
         },
         [](std::u32string_view c) {
             return common::metronome_marks_as(c, {{U"♩", U"štvrťová nota"}}, U"rovná sa", {true, false});
         },
         // "ΔT = 15 K", "λ = 532 nm": a formula's Greek letters by their names.
         [](std::u32string_view c) { return common::formula_deltas_named(c, U"delta"); },
         [](std::u32string_view c) { return common::lone_greek_letters_named(c, GREEK_NAMES); },
         common::dots_as_times_before_powers,
         // ".308 Win.": a cartridge's calibre, no decimal.
         [](std::u32string_view c) {
             return common::calibres_named(c, common::CALIBRE_MAKERS, {U"kaliber", U"Kaliber"});
         },
         // PAO 12M: months after opening.
         [](std::u32string_view c) {
             return common::opened_months_as(
                 c, {U"PAO", U"PAO:"},
                 [](unsigned n) {
                     return std::u32string_view(n == 1 ? U"mesiac" : n <= 4 ? U"mesiace" : U"mesiacov");
                 },
                 false, false);
         },
         // Kľuky 50/34: a crankset's chainrings, no fraction.
         [](std::u32string_view c) {
             return common::chainrings_after_words_as(
                 c, {U"kľuky", U"kľuky:", U"prevodník", U"prevodníky", U"prevodníky:"}, U" ");
         },
         // PSV 1:1,5: a standing wave ratio, no clock.
         [](std::u32string_view c) {
             return common::ratio_colons_beside_words_as(c, {U"PSV", U"ČSV", U"SWR"}, 1, U" ku ");
         },
         // 30°–35°: a range of angles, its sign once.
         [](std::u32string_view c) { return common::degree_range_first_signs_dropped(c, U"."); },
         // ±2 s/den: a watch's seconds a day.
         [](std::u32string_view c) { return common::unit_slashes_before_words_as(c, {U"deň"}, U"za"); },
         // 4,7 µF/25 V: a capacitor's capacity and its voltage.
         [](std::u32string_view c) {
             return common::measure_slashes_as(c, {U"µF", U"μF", U"nF", U"pF", U"mF"}, {U"V"}, U",.", U", ");
         },
         // 50/60 Hz: two mains frequencies, no fraction.
         [](std::u32string_view c) { return common::slashed_frequencies_as(c, U"alebo"); },
         // Kurz 090°: a heading's degrees without their leading zero.
         common::degree_zeros_dropped,
         // 230 V/16 A, FI 40 A/30 mA: two electric ratings, each with its unit.
         [](std::u32string_view c) {
             return common::measure_slashes_as(c, {U"V", U"kV", U"A", U"mA"}, {U"V", U"kV", U"A", U"mA"}, U",.", U", ");
         },
         // 3 g/200 ml: so much in so much water.
         [](std::u32string_view c) {
             return common::measure_slashes_as(c, {U"g", U"mg", U"kg"}, {U"ml", U"dl", U"l"}, U",.", U" na ");
         },
         // 37-622: a tyre's ETRTO size, no range.
         [](std::u32string_view c) { return common::tyre_etrto_sizes_as(c, U", "); },
         // 700×25C: a road tyre's rim and width, no unit in its letter.
         [](std::u32string_view c) { return common::rim_tyre_sizes_as(c, U"C"); },
         // UIAA VI−: a climbing grade and its sign.
         [](std::u32string_view c) {
             return common::climbing_grades_said(c, {U"UIAA"}, {U"podľa UIAA", U"UIAA", U"(UIAA)"}, true, false,
                                                 U"plus", U"mínus");
         },
         // dolina/hory: 45/180 cm: two depths, no fraction.
         [](std::u32string_view c) { return common::depth_pairs_as(c, {U"cm"}, U" a ", common::rising_depths()); },
         // 2 Euro 2002 A: a coin's mint mark.
         [](std::u32string_view c) {
             return common::mint_marks_named(c, {U"Euro", U"euro", U"eur", U"DM", U"Sk", U"€"}, false, 1800, 2099,
                                             U"ADFGJ", [](std::string_view mark) -> std::optional<std::string> {
                                                 return std::string(LETTER_NAMES[mark[0] - 'A']);
                                             });
         },
         // Diagnóza J06.9: a diagnosis's code, no decimal.
         [](std::u32string_view c) { return common::diagnosis_codes_said(c, LETTER_NAMES, number::UNITS, U"bodka"); },
         // Kolo 45/57: a lap out of the race's laps.
         [](std::u32string_view c) {
             return common::marks_out_of_as(c, {U"kolo", U"okruh"}, U"z");
         },
         // UTC−03:30: an offset of hours and minutes, no clock time.
         [](std::u32string_view c) {
             return common::zone_offsets_said(c, {U" plus ", U" mínus ", U"", U" h ", U" min"}, 0);
         },
         // f(x) = 2x − 1: a function's value, "f od x".
         [](std::u32string_view c) { return common::function_values_as(c, U"od"); },
         // Mt 5,3–12: verses of a chapter, no decimal range.
         [](std::u32string_view c) {
             return common::verse_ranges_as(c, {{U"Jn", U"Mt", U"Mk", U"Lk", U"Ž", U"Gn", U"Kor", U"Rim"}},
                                            {U"až", U','});
         },
         // 1 Kor 13,4: the first letter to the Corinthians.
         [](std::u32string_view c) {
             return common::short_labels_before_numbers_named(
                 c, {{U"1 Kor", U"prvý list Korinťanom"}, {U"2 Kor", U"druhý list Korinťanom"}});
         },
         [](std::u32string_view c) {
             return common::bank_codes_after_words_spelled(c, {U"BIC", U"BIC:", U"SWIFT", U"SWIFT:"}, number::UNITS,
                                                           LETTER_NAMES);
         },
         [](std::u32string_view c) {
             return common::named_hex_literal_words(c, ID_DIGITS, U"iks", {U"á", U"bé", U"cé", U"dé", U"é", U"ef"});
         },
         [](std::u32string_view c) { return common::update_numbers_apart(c, U"ká bé", ID_DIGITS); },
         // "*100#": a service code dialled, its signs said and its digits one by one.
         [](std::u32string_view c) {
             return common::service_codes_said(
                 c, U"hviezdička", U"mriežka",
                 {U"nula", U"jeden", U"dva", U"tri", U"štyri", U"päť", U"šesť", U"sedem", U"osem", U"deväť"});
         },
         [](std::u32string_view c) {
             return common::code_digits_after_labels_apart(c, {U"Squawk", U"squawk", U"UN"});
         },
         // «2h 15m», «2h15m», «3h 15m 20s»: hours and minutes written short, spelled apart, not metres.
         [](std::u32string_view c) {
             return common::hour_minute_second_marks_as(c, {U"1 h", U"h", U"1 min", U"min", U"1 s", U"s"});
         },
         // Skladba trvá 4:35: a track's minutes and seconds, no clock time.
         [](std::u32string_view c) {
             return common::durations_after_words_in(c, {U"trvá", U"dĺžka", U"stopáž"}, {U"min", U"s", U"h", U"hod"},
                                                     U"min", U"sek");
         },
         // 1–0–1: a dose in the morning, at noon and in the evening.
         [](std::u32string_view c) { return common::dose_schedule_dashes_as(c, U"-"); },
         [](std::u32string_view c) { return common::marks_out_of_before_words_as(c, {U"bod"}, U"z"); },
         // 38/42 vlekov: lifts open out of a resort's lifts.
         [](std::u32string_view c) {
             return common::marks_out_of_before_words_as(c, {U"vlek", U"lanov", U"zjazdov", U"trat"}, U"z");
         },
         // «94 z 100 bodov» zo sto bodov.
         [](std::u32string_view c) {
             return common::prepositions_before_numbers_voiced(
                 c, U'o', [](char32_t preposition, std::u32string_view digits) {
                     return digits == U"100" && text::among(U"zZsS", preposition);
                 });
         },
         [](std::u32string_view c) {
             return common::flight_numbers_said(c, {U"let", U"Let", U"letu", U"Letu", U"let:", U"Let:"}, number::UNITS);
         },
         [](std::u32string_view c) { return common::graphics_card_numbers_as(c, U" "); },
         [](std::u32string_view c) {
             return common::batch_codes_after_words_spelled(c,
                                                            {U"kód", U"kód:", U"Kód", U"Kód:", U"pasu", U"pasu:",
                                                             U"rezervácie", U"rezervácie:", U"šarže", U"šarže:"},
                                                            &LETTER_NAMES, &number::UNITS);
         },
         [](std::u32string_view c) {
             return common::letter_led_codes_after_words_spelled(c, {U"kód", U"Kód"}, LETTER_NAMES, number::UNITS);
         },
         common::bit_depth_rate_slashes_apart, common::rate_bit_depth_slashes_apart,
         [](std::u32string_view c) { return common::yarn_weight_slashes_as(c, U"na"); },
         [](std::u32string_view c) { return common::speaker_sensitivity_slashes_as(c, U" na ", U" na "); },
         [](std::u32string_view c) { return common::launch_countdown_signs_said(c, U"mínus", U"plus"); },
         [](std::u32string_view c) {
             return common::wind_direction_slashes_apart(c, {U"kt", U"kn", U"m/s", U"km/h"});
         },
         // «40 hod./týden»: hours a week.
         [](std::u32string_view c) {
             return common::word_slashes_per_spans_as(c, {U"h", U"hod", U"hod.", U"hodín", U"brutto", U"netto"},
                                                      {{U"týždeň", U"týždenne"},
                                                       {U"týž.", U"týždenne"},
                                                       {U"deň", U"denne"},
                                                       {U"mesiac", U"mesačne"},
                                                       {U"mes.", U"mesačne"},
                                                       {U"rok", U"ročne"}});
         },
         [](std::u32string_view c) {
             return common::noun_slashes_before_hours_as(c, U"za", {U"h", U"hod", U"hod.", U"hodín"});
         },
         [](std::u32string_view c) {
             return common::league_columns_named(c, {U"V", U"R", U"P"}, league_column_noun);
         },
         [](std::u32string_view c) {
             return common::counted_media_apart(c, {{U"1", U"jedno"}, {U"2", U"dve"}});
         },
         [](std::u32string_view c) {
             return common::notes_named_in_h_system(c, U"is", U"es", {U" mol", U" dur", U"-mol", U"-dur"});
         },
         [](std::u32string_view c) { return common::three_digit_code_groups_apart(c, U", "); },
         [](std::u32string_view c) {
             return common::code_digits_after_words_said(c, {U"IČO:", U"IČO"}, ID_DIGITS, U", ");
         },
         [](std::u32string_view c) { return common::lettered_measure_dashes_as(c, U"až", U""); },
         // ml/min/1,73 m²: a rate per a body's surface.
         [](std::u32string_view c) { return common::body_surface_slashes_as(c, U"na", U','); },
         floors_before_storey_word,
         [](std::u32string_view c) { return common::decimal_slash_as(c, U',', U" lomeno "); }, shutter_speeds,
         [](std::u32string_view c) {
             return common::serial_number_digits_apart(c, {U"sériové číslo", U"výrobné číslo"});
         },
         [](std::u32string_view c) {
             return common::code_groups_after_words_apart(c, {U"čip", U"mikročip", U"čipu", U"mikročipu"}, U", ");
         },
         [](std::u32string_view c) { return common::lap_times_as_minutes_and_seconds(c, U"sekundy"); },
         alternating_volts, [](std::u32string_view c) { return common::signs_before_numbers_as(c, U"Ø⌀", U"priemer"); },
         [](std::u32string_view c) { return common::doi_marks_said(c, U"bodka", U"lomeno"); },
         common::pace_blank_before_per_km_dropped, common::masked_digits_apart,
         [](std::u32string_view c) { return common::horsepower_in_brackets_named(c, U"jeden kôň", U"kone", U"koní"); },
         [](std::u32string_view c) {
             return common::densities_spelled(c, {{U"obyv./km²", U"obyvateľov na kilometer štvorcový"}});
         },
         [](std::u32string_view c) {
             return common::unit_symbols_after_words_named(c, {U"na", U"Na", U"za", U"Za"}, measure::unit_accusative);
         },
         [](std::u32string_view c) {
             return common::number_triples_apart(c, {U"bilanc", U"výhr", U"remíz", U"prehr", U"skór", U"NPK"}, U", ");
         },
         [](std::u32string_view c) { return common::kelvins_written(c, U"kelvin", U"kelvin"); },
         [](std::u32string_view c) { return common::added_minute_ordinals_as(c, U"plus"); },
         [](std::u32string_view c) { return common::quarters_named(c, U"štvrťrok", U"polrok"); },
         [](std::u32string_view c) { return common::concrete_classes_apart(c, U"", U"lomeno"); },
         [](std::u32string_view c) { return common::added_minutes_said(c, U"plus", U"plus"); },
         [](std::u32string_view c) {
             return common::match_minute_marks_near(
                 c, {U"gól", U"bránk", U"skór", U"vyrovn", U"penalt", U"strel", U"zápas", U"polčas", U"kart", U"faul"},
                 {U"v", U"vo", U"V", U"Vo"}, U". minúte", U". minúta");
         },
         [](std::u32string_view c) {
             return common::runtime_minute_marks_as(c, {U"film", U"stopáž", U"dĺžk", U"trvá", U"trvan", U"snímk"},
                                                    U"min");
         },
         floors_of_buildings,
         [](std::u32string_view c) { return common::long_grouped_numbers_as_digits(c, 18, number::UNITS, "čiarka"); },
         [](std::u32string_view c) { return common::numeric_date_ranges_as(c, U"až", true); },
         spaced_date_ranges_as_until, [](std::u32string_view c) { return common::ellipsis_ranges_as(c, U"až"); },
         [](std::u32string_view c) { return common::minus_signs_between_terms_as(c, U"mínus"); },
         [](std::u32string_view c) { return common::formula_equivalent_suffixes_named(c, U"ekvivalentu"); },
         [](std::u32string_view c) { return common::powers_of_ten_per_litre_as(c, U"na liter"); },
         common::slashed_reference_hyphens_apart,
         [](std::u32string_view c) {
             return common::memory_size_slashes_as(c, U"lomeno", {U"GB", U"TB"});
         },
         [](std::u32string_view c) {
             return common::used_of_totals_as(c, {U"MB", U"GB", U"TB"}, U"z");
         },
         [](std::u32string_view c) {
             return common::size_pair_slashes_after_words_as(
                 c, {U"veľkosť", U"Veľkosť", U"veľkosť:", U"Veľkosť:", U"veľkosti", U"Veľ.", U"veľ."}, U"lomeno");
         },
         common::processor_model_hyphens_apart, common::resolution_frame_rates_apart,
         [](std::u32string_view c) {
             return common::open_count_plus_signs_as(
                 c, U"aspoň",
                 {U"rok", U"roky", U"rokov", U"rokmi", U"mesiac", U"mesiace", U"mesiacov", U"týždeň", U"týždne",
                  U"týždňov", U"dni", U"dní", U"hodín", U"hodiny"},
                 {U"deti", U"detí", U"deťom", U"dieťa"});
         }});
}

std::optional<std::string> Sk::verbalize(const tag::FieldList & fields) const {
    return common::name_or_date_words(fields);
}

std::optional<std::string> Sk::verbalize_split(const std::vector<tag::FieldList> & tokens) const {
    return common::names_or_first_orderings(tokens,
                                            [this](const tag::FieldList & fields) { return verbalize(fields); });
}

const Sk & grammar_object() {
    static const Sk GRAMMAR;
    return GRAMMAR;
}

const pipeline::Grammar & grammar() {
    return grammar_object();
}

}  // namespace talvex_textnorm::lang::sk
