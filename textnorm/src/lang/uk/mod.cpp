#include "mod.h"

#include "../../text.h"
#include "../common.h"
#include "cardinal.h"
#include "decimal.h"
#include "fraction.h"
#include "keyed_table.h"
#include "measure.h"
#include "money.h"
#include "numeric_continuation.h"
#include "ordinal.h"
#include "readings.h"
#include "time.h"
#include "whitelist.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::uk {

namespace {

constexpr int64_t WEIGHT_SCALE = 10000;
constexpr int64_t LITERAL_WEIGHT = 100000000;
constexpr int64_t NUMBER_WEIGHT = 1200000;
constexpr int64_t RATIO_WEIGHT = 1300000;
constexpr int64_t MEASURE_WEIGHT = 1160000;
constexpr int64_t SIGN_WEIGHT = 1010000;
constexpr int32_t BASE_COST = 105;

constexpr int32_t CLOCK_ID = 5000;
constexpr int32_t MONEY_ID = 6000;
constexpr int32_t MEASURE_ID = 7000;
constexpr int32_t NUMBER_ID = 11000;
constexpr int32_t LITERAL_ID = 12000;
constexpr int32_t MINUS_ID = 13000;
constexpr int32_t DIVIDED_ID = 13001;
constexpr int32_t E_NOTATION_ID = 13002;
constexpr int32_t RACE_ID = 13003;
constexpr int32_t QUARTER_ID = 13004;
constexpr int32_t FLOOR_ID = 13005;
constexpr int32_t ADDED_TIME_ID = 13006;
constexpr int32_t EQUALS_ID = 13007;
constexpr int32_t PLUS_ID = 13008;
constexpr int32_t MINUTES_SECONDS_ID = 13009;
constexpr int32_t PACE_ID = 13010;
constexpr int32_t KILOMETRE_ID = 13011;
constexpr int32_t EACH_ID = 13012;
constexpr int32_t GAP_ID = 13013;
constexpr int32_t CARD_ID = 13014;
constexpr int32_t GAP_AFTER_WORD_ID = 13015;
constexpr int32_t SHUTTER_ID = 13016;
constexpr int32_t SCHOOL_CLASS_ID = 13017;
// A race time of hours with a fraction of its seconds ("1:02:03,4").
constexpr int32_t HOURS_RACE_ID = 13018;
// A port and its protocol ("443/TCP").
constexpr int32_t PORT_ID = 13019;
// A grouped number past a cardinal's eighteen digits, read group by group.
constexpr int32_t LONG_NUMBER_ID = 13020;
// A count of takes before a spaced times sign ("2 × на день").
constexpr int32_t TIMES_ID = 13021;
// A floor of the building's floors after the word floor ("поверх 4/9").
constexpr int32_t FLOOR_OF_FLOORS_ID = 13022;
// A month and a year parted by a slash ("03/2019").
constexpr int32_t MONTH_YEAR_ID = 13023;
// A tyre's load index and speed letter after its rim ("R16 91V").
constexpr int32_t TYRE_INDEX_ID = 13024;
// Minutes and seconds after a word of a length of play ("тривалість 3:45").
constexpr int32_t PLAYED_ID = 13025;
// A height in feet and inches ("5'11\"").
constexpr int32_t FEET_INCHES_ID = 13026;
// A mark with a decimal out of its scale after a word of a mark ("бал 3,8/4,0").
constexpr int32_t MARK_OUT_OF_ID = 13027;
// A difference sign and its quantity's letter ("ΔH").
constexpr int32_t DELTA_ID = 13028;
// Minutes and seconds with their marks ("3'45\"").
constexpr int32_t MARKED_MINUTES_ID = 13029;
constexpr std::array<std::string_view, 10> DIGITS = {"нуль",  "один",  "два", "три",   "чотири",
                                                     "п'ять", "шість", "сім", "вісім", "дев'ять"};

// The last ones govern the case of a date, clock time or century after them.
// A version word keeps its number a version ("версія 3.12"), and "за" and "через" read a
// range after them ("через 2–3 дні").
constexpr std::array<std::string_view, 80> CONTEXT_WORDS = {
    "і",          "Глава",    "глава",    "Частина",  "частина",  "Розділ",   "розділ",   "Том",      "том",
    "Епізод",     "епізод",   "Сезон",    "сезон",    "в",        "у",        "В",        "У",        "около",
    "близько",    "від",      "от",       "Близько",  "Від",      "до",       "До",       "з",        "З",
    "із",         "Із",       "після",    "Після",    "на",       "На",       "о",        "О",        "об",
    "Об",         "кінця",    "початку",  "середини", "протягом", "Протягом", "версія",   "Версія",   "версії",
    "Версії",     "версію",   "Версію",   "версією",  "Версією",  "за",       "За",       "через",    "Через",
    "Дія",        "дія",      "середина", "Середина", "початок",  "Початок",  "кінець",   "Кінець",   "наприкінці",
    "Наприкінці", "половина", "половини", "зі",       "Зі",       "патч",     "Патч",     "патча",    "Патча",
    "патчі",      "Патчі",    "патчем",   "Патчем",   "прошивка", "Прошивка", "прошивки", "прошивку",
};
constexpr std::array<std::string_view, 3> LATIN_WORDS = {"XL", "CD", "MIX"};

bool is_context_word(std::string_view word) {
    return common::contains(CONTEXT_WORDS, word) || common::contains(whitelist::regnal_names(), word);
}

// Letter words that are read rather than written out: the abbreviations of letters only
// and three Latin words.
bool is_read_letter_word(std::string_view word) {
    if (common::contains(LATIN_WORDS, word)) {
        return true;
    }
    if (!whitelist::is_abbreviation_key(word)) {
        return false;
    }
    for (const char32_t c : text::decode_utf8(word)) {
        if (!common::is_alphabetic(c)) {
            return false;
        }
    }
    return true;
}

// The number of words of the feminine unit or currency in the nominative that `rest`
// begins with after a blank (" столова ложка цукру" two), or 0.
size_t feminine_noun_words(std::string_view rest) {
    const auto begins = [&](std::string_view noun) {
        return rest.size() > noun.size() && rest[0] == ' ' && rest.substr(1, noun.size()) == noun &&
               (rest.size() == noun.size() + 1 || rest[noun.size() + 1] == ' ');
    };
    const auto words = [](std::string_view noun) { return common::split(noun, ' ').size(); };
    for (const measure::Unit & unit : measure::units()) {
        if (unit.feminine && begins(unit.one)) {
            return words(unit.one);
        }
    }
    for (const money::Currency & currency : money::currencies()) {
        if (currency.feminine && begins(currency.one)) {
            return words(currency.one);
        }
    }
    return 0;
}

// 1 to 15 digits without a leading zero, or "0".
// The feminine number words of a decimal in the accusative: "одна ціла" одну цілу, "одна
// столова ложка" одну столову ложку.
std::string accusative(std::string_view words) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> FORMS = {{
        {"одна", "одну"},
        {"ціла", "цілу"},
        {"друга", "другу"},
        {"третя", "третю"},
        {"четверта", "четверту"},
        {"п'ята", "п'яту"},
        {"шоста", "шосту"},
        {"сьома", "сьому"},
        {"восьма", "восьму"},
        {"дев'ята", "дев'яту"},
        {"десята", "десяту"},
        {"сота", "соту"},
        {"тисячна", "тисячну"},
        {"тисяча", "тисячу"},
    }};
    std::string out;
    size_t noun_words = 0;  // the words of a feminine noun after "одна" still to put in the accusative
    for (std::string_view word : common::split(words, ' ')) {
        if (!out.empty()) {
            out.push_back(' ');
        }
        if (noun_words > 0) {
            --noun_words;
            out.append(word.substr(0, word.size() - 2)).append(common::ends_with(word, "я") ? "ю" : "у");
            continue;
        }
        const auto form = std::find_if(FORMS.begin(), FORMS.end(), [&](const auto & f) { return f.first == word; });
        out.append(form != FORMS.end() ? form->second : word);
        if (word == "одна") {
            noun_words = feminine_noun_words(words.substr(word.data() + word.size() - words.data()));
        }
    }
    return out;
}

// A count of thousands in the accusative, the words up to "тисяча": "одна тисяча двісті"
// одну тисячу двісті, after "за" or "на" and after the times sign.
std::string thousands_accusative(const std::string & words) {
    const size_t at = words.find("тисяча");
    const size_t end = at + std::string_view("тисяча").size();
    if (at == std::string::npos || (at > 0 && words[at - 1] != ' ') ||
        (end < words.size() && words[end] != ' ' && words[end] != '\x1F')) {
        return words;
    }
    return accusative(std::string_view(words).substr(0, end)) + words.substr(end);
}

// An amount of money after "за" or "на" in the accusative: "одна тисяча" одну тисячу, "одна
// гривня" одну гривню.
std::string money_accusative(const std::string & words) {
    std::string out = thousands_accusative(words);
    for (const auto & [one, accusative] : {std::pair<std::string_view, std::string_view>{"одна гривня", "одну гривню"},
                                           {"одна копійка", "одну копійку"}}) {
        const size_t at = out.find(one);
        if (at != std::string::npos && (at == 0 || out[at - 1] == ' ')) {
            out.replace(at, one.size(), accusative);
        }
    }
    return out;
}

// A distributive "по" puts a thousand in the accusative: «по 1800 грн» по тисячу вісімсот гривень.
std::string thousand_after_po(std::u32string_view chars, size_t start, std::string words) {
    if (common::any_word_before(chars, start, std::array<std::u32string_view, 2>{U"по", U"По"})) {
        for (const std::string_view thousand : {std::string_view("одна тисяча "), std::string_view("тисяча ")}) {
            if (common::starts_with(words, thousand)) {
                words.replace(0, thousand.size(), "тисячу ");
                break;
            }
        }
    }
    return words;
}

// A race time: «1:23,45» *одна хвилина двадцять три цілих сорок п'ять сотих секунди*, after "за"
// in the accusative, *за одну хвилину*.
std::string race_words(const common::TimedRace & race, bool after_za) {
    const std::string seconds =
        *decimal::core(race.seconds + "," + race.fraction) + " " + measure::find_unit("сек")->fraction;
    std::string words =
        race.minutes == "0" ? seconds : *measure::quantity(race.minutes, *measure::find_unit("хв")) + " " + seconds;
    if (after_za) {
        words = accusative(words);
    }
    return words;
}

// «1:02:03,4» *одна година дві хвилини три цілих чотири десятих секунди*.
std::string hours_race_words(const common::HoursRace & race, bool after_za) {
    const std::string rest = race_words(race.rest, after_za);
    if (race.hours == "0") {
        return rest;
    }
    const std::string hours = *measure::quantity(race.hours, *measure::find_unit("год"));
    return (after_za ? accusative(hours) : hours) + " " + rest;
}

// Minutes and seconds with their units: «52:30» п'ятдесят дві хвилини тридцять секунд.
std::string minutes_seconds_words(std::string_view minutes, std::string_view seconds) {
    std::string words = *measure::quantity(minutes, *measure::find_unit("хв"));
    if (seconds != "0") {
        words += " " + *measure::quantity(seconds, *measure::find_unit("сек"));
    }
    return words;
}

// A gap to the leader: «+0:42» плюс сорок дві секунди, «+1:02:15» плюс одна година дві хвилини
// п'ятнадцять секунд.
std::string gap_words(const common::RaceDuration & gap, std::string_view plus = "плюс") {
    std::string words(plus);
    if (gap.hours > 0) {
        words += " " + *measure::quantity(std::to_string(gap.hours), *measure::find_unit("год"));
    }
    if (gap.minutes > 0) {
        words += " " + *measure::quantity(std::to_string(gap.minutes), *measure::find_unit("хв"));
    }
    if (gap.seconds > 0 || words == plus) {
        words += " " + *measure::quantity(std::to_string(gap.seconds), *measure::find_unit("сек"));
    }
    return words.substr(words.find_first_not_of(' '));
}

// «поверх 4/9» поверх четвертий з дев'яти.
std::optional<common::FloorOfFloors> floor_of_floors(std::u32string_view chars, size_t p) {
    return common::floor_of_floors_at(chars, p, {U"поверх", U"Поверх", U"поверх:", U"Поверх:"});
}

// A height in feet and inches with its inch mark: «зріст 5'11"» п'ять футів одинадцять дюймів.
std::optional<common::NumberPair> feet_inches(std::u32string_view chars, size_t p) {
    const std::optional<common::NumberPair> height = common::feet_inches(chars, p);
    // Seconds led by a zero make minutes: «1′05″».
    const bool marked = height && (chars[height->end - 1] == U'"' || chars[height->end - 1] == U'″');
    return marked && !common::marked_minutes_seconds(chars, p) ? height : std::nullopt;
}

std::string feet_inches_words(const common::NumberPair & height) {
    static constexpr std::array<std::string_view, 3> FEET = {" фут", " фути", " футів"};
    static constexpr std::array<std::string_view, 3> INCHES = {" дюйм", " дюйми", " дюймів"};
    const std::string words = *cardinal::number(height.first, false, false) +
                              std::string(FEET[static_cast<size_t>(cardinal::count_form(height.first))]);
    return height.second == "0" ? words
                                : words + " " + *cardinal::number(height.second, false, false) +
                                      std::string(INCHES[static_cast<size_t>(cardinal::count_form(height.second))]);
}

// «3'45"» три хвилини сорок п'ять секунд.
std::string marked_minutes_words(const common::NumberPair & time) {
    static constexpr std::array<std::string_view, 3> MINUTES = {" хвилина", " хвилини", " хвилин"};
    static constexpr std::array<std::string_view, 3> SECONDS = {" секунда", " секунди", " секунд"};
    const std::string words = *cardinal::number(time.first, true, false) +
                              std::string(MINUTES[static_cast<size_t>(cardinal::count_form(time.first))]);
    return time.second == "0" ? words
                              : words + " " + *cardinal::number(time.second, true, false) +
                                    std::string(SECONDS[static_cast<size_t>(cardinal::count_form(time.second))]);
}

// A decimal out of a whole after a word of a mark: «Середній бал 3,8/4,0».
std::optional<common::DecimalOutOf> mark_out_of(std::u32string_view chars, size_t p) {
    static constexpr std::array<std::u32string_view, 6> WORDS = {U"бал", U"Бал", U"бали", U"оцінка", U"Оцінка", U"GPA"};
    return common::label_word_before(chars, p, WORDS) ? common::decimal_out_of_scale_at(chars, p, U',') : std::nullopt;
}

// «3,8/4,0» три цілих вісім десятих з чотирьох.
std::string mark_out_of_words(const common::DecimalOutOf & mark) {
    return *decimal::core(std::to_string(mark.whole) + "," + mark.fraction) + " з " +
           *cardinal::number(std::to_string(mark.scale), false, true);
}

// The names of the letters a difference sign stands before, as a physics or a chemistry teacher
// says them: «ΔH» дельта аш.
std::optional<std::string> delta_words(std::u32string_view chars, size_t p) {
    static constexpr common::DeltaLetterNames LETTERS = {{
        {'H', "аш"},
        {'G', "же"},
        {'S', "ес"},
        {'U', "у"},
        {'T', "те"},
        {'E', "е"},
        {'V', "ве"},
        {'P', "пе"},
        {'p', "пе"},
        {'t', "те"},
        {'x', "ікс"},
        {'v', "ве"},
    }};
    return common::delta_letter_words(chars, p, "дельта", LETTERS);
}

// «2 × на день» два рази на день.
std::optional<common::CountTimes> times_a_period(std::u32string_view chars, size_t p) {
    return common::count_times_before(chars, p, {U"на день", U"на добу", U"на тиждень", U"на місяць", U"на годину"});
}

// «1 000 000 000 000 000 000» один нуль нуль нуль ...: a number too long for its words.
std::optional<common::DigitWords> long_number(std::u32string_view chars, size_t p) {
    return common::long_grouped_number(
        chars, p, DIGITS, [](std::string_view group) { return cardinal::number(group, false, false); }, "кома");
}

// A shutter's speed at `p`, «1/250 с» before a mark, the end or "при": "1/", one to three
// digits not led by a zero or 2000, 4000 or 8000, " с". Its words and where "с" ends.
std::optional<std::pair<std::string, size_t>> shutter_speed(std::u32string_view chars, size_t p) {
    if (chars.substr(p, 2) != U"1/" || (p > 0 && common::is_alphanumeric(chars[p - 1])) ||
        !common::is_ascii_digit(common::char_at(chars, p + 2)) || chars[p + 2] == U'0') {
        return std::nullopt;
    }
    const size_t digits = common::digit_run_end(chars, p + 2);
    const size_t end = digits + 2;
    if (chars.substr(digits, 2) != U" с" ||
        (end != chars.size() && !text::among(U".,;:)", chars[end]) && chars.substr(end, 5) != U" при ")) {
        return std::nullopt;
    }
    const std::string d = text::encode_utf8(chars.substr(p + 2, digits - p - 2));
    static constexpr std::pair<std::string_view, std::string_view> THOUSANDS[] = {
        {"1000", "тисячна"}, {"2000", "двотисячна"}, {"4000", "чотиритисячна"}, {"8000", "восьмитисячна"}};
    for (const auto & [written, word] : THOUSANDS) {
        if (d == written) {
            return std::make_pair("одна " + std::string(word) + " секунди", end);
        }
    }
    const std::optional<std::string> nth = d.size() <= 3 ? ordinal::ordinal(d, ordinal::FEMININE) : std::nullopt;
    return nth ? std::optional<std::pair<std::string, size_t>>(std::make_pair("одна " + *nth + " секунди", end))
               : std::nullopt;
}

// The words for a gap to the leader a race time follows: «з відставанням 0:42».
constexpr std::array<std::u32string_view, 6> GAP_WORDS = {U"відставання", U"відставанням", U"відставанні",
                                                          U"відрив",      U"відривом",     U"відриву"};

std::optional<common::RaceDuration> gap_after_word(std::u32string_view chars, size_t pos) {
    const std::optional<common::TimedRace> race = common::race_time_after(chars, pos, GAP_WORDS);
    return race ? std::optional<common::RaceDuration>(
                      common::RaceDuration{0, std::stoull(race->minutes), std::stoull(race->seconds), race->end})
                : std::nullopt;
}

// A pace at `p` ("5:15 хв/км", "4:50/км") with no letter, digit or ":" about it.
std::optional<common::Pace> pace_at(std::u32string_view chars, size_t p) {
    if (p > 0 && (common::is_alphanumeric(chars[p - 1]) || chars[p - 1] == ':')) {
        return std::nullopt;
    }
    const std::optional<common::Pace> pace = common::pace(chars, p, {U" хв/км", U"/км", U" /км"});
    return pace && !common::is_alphanumeric(common::char_at(chars, pace->end)) ? pace : std::nullopt;
}

// A school class with its letter, a capital or а to д in small letters, which no ordinal's ending
// is, before a form of «клас» at `p` («9-А класу», «9А класі», «7б клас»): the ordinal's words in
// the case of «клас» and the letter.
std::optional<std::pair<size_t, std::string>> school_class(std::u32string_view chars, size_t p) {
    static constexpr std::pair<std::u32string_view, ordinal::Form> CLASS_FORMS[] = {{U"клас", ordinal::MASCULINE},
                                                                                    {U"класу", ordinal::GENITIVE},
                                                                                    {U"класі", ordinal::LOCATIVE},
                                                                                    {U"класом", ordinal::INSTRUMENTAL}};
    const size_t digits = common::digit_run_end(chars, p);
    const size_t letter = common::char_at(chars, digits) == '-' ? digits + 1 : digits;
    if (digits == p || digits - p > 2 || chars[p] == '0' || letter >= chars.size() ||
        !((chars[letter] >= U'А' && chars[letter] <= U'Я') || (chars[letter] >= U'а' && chars[letter] <= U'д') ||
          text::among(U"ІЇЄҐ", chars[letter])) ||
        common::is_alphanumeric(common::char_at(chars, letter + 1))) {
        return std::nullopt;
    }
    const std::string number = text::encode_utf8(chars.substr(p, digits - p));
    const std::u32string_view word = common::word_after(chars, letter + 1);
    for (const auto & [form, case_form] : CLASS_FORMS) {
        if (std::stoul(number) <= 12 && word == form) {
            const std::optional<std::string> words = ordinal::ordinal(number, case_form);
            if (words) {
                return std::pair<size_t, std::string>{letter + 1,
                                                      *words + " " + text::encode_utf8(chars.substr(letter, 1))};
            }
        }
    }
    return std::nullopt;
}

// A kilometre of a road by its ordinal at `p` ("на 45-му км").
std::optional<common::SuffixedOrdinal> kilometre_ordinal(std::u32string_view chars, size_t p) {
    return common::suffixed_ordinal_before(chars, p, {U"му", U"го", U"й", U"ий"}, U"км");
}

// Whether "на" stands before `start` after "помножити" or a number, the times sign read so:
// «2560×1440», «2560x1440» ... на одну тисячу чотириста сорок.
bool after_times(std::u32string_view chars, size_t start) {
    constexpr std::u32string_view ON = U"на";
    if (!common::word_before(chars, start, ON)) {
        return false;
    }
    const size_t at = start - ON.size() - 1;
    return common::word_before(chars, at, U"помножити") ||
           (at >= 2 && chars[at - 1] == ' ' && common::is_ascii_digit(chars[at - 2]));
}

bool is_plain_number(std::string_view text) {
    return common::only_ascii_digits(text) && text.size() <= 15 && (text[0] != '0' || text.size() == 1);
}

// «6,02e23» *шість цілих дві сотих на десять в степені двадцять три*.
std::optional<std::string> e_notation_words(std::u32string_view span) {
    return common::e_notation_words(
        text::encode_utf8(span), ',', "на",
        [](std::string_view mantissa) {
            return mantissa.find(',') == std::string_view::npos ? cardinal::number(mantissa, false, false)
                                                                : decimal::core(mantissa);
        },
        [](bool minus, std::string_view exponent) {
            return cardinal::superscript_power(text::encode_utf8(common::superscript_ten(minus, exponent)));
        });
}

void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight, int32_t id) {
    out.push_back({std::string(), end, weight, id});
}

// The number of a quarter at `p`, a digit 1 to 4 or a Roman I to IV (with Latin or Cyrillic "I"),
// and its length; 0 for none.
std::pair<unsigned, size_t> quarter_number(std::u32string_view chars, size_t p) {
    if (p < chars.size() && chars[p] >= '1' && chars[p] <= '4') {
        return {static_cast<unsigned>(chars[p] - '0'), 1};
    }
    for (const auto & [roman, value] : std::array<std::pair<std::u32string_view, unsigned>, 8>{
             {{U"III", 3}, {U"ІІІ", 3}, {U"II", 2}, {U"ІІ", 2}, {U"IV", 4}, {U"ІV", 4}, {U"I", 1}, {U"І", 1}}}) {
        if (chars.substr(p, roman.size()) == roman) {
            return {value, roman.size()};
        }
    }
    return {0, 0};
}

// The end of a quarter of a year at `p`, "1 кв." or "III кв." before a year ("1 кв. 2026 р."); `p` when
// none.
size_t quarter_end(std::u32string_view chars, size_t p) {
    const size_t n = quarter_number(chars, p).second;
    if (n == 0 || p + n + 11 > chars.size() || chars.substr(p + n, 5) != U" кв. " ||
        !common::all_ascii_digits(text::encode_utf8(chars.substr(p + n + 5, 4))) ||
        chars.substr(p + n + 9, 2) != U" р" ||
        (p + n + 11 < chars.size() && chars[p + n + 11] != U'.' && chars[p + n + 11] != U'о')) {
        return p;
    }
    return p + n + 4;
}

bool house_before(std::u32string_view chars, size_t p) {
    static constexpr std::array<std::u32string_view, 2> HOUSES = {U"будинок", U"Будинок"};
    return common::any_word_before(chars, p, HOUSES);
}

// The end of a floor and its number at `p`, "5 пов." or "5/9 пов." (a floor of a house of nine); `p`
// when none. The point is left to a sentence that ends there.
size_t floor_end(std::u32string_view chars, size_t p) {
    const auto digits_end = [&chars](size_t from) {
        size_t i = from;
        while (i < chars.size() && i - from < 3 && common::is_ascii_digit(chars[i])) {
            ++i;
        }
        return i > from && i - from <= 2 && chars[from] != '0' ? i : from;
    };
    size_t i = digits_end(p);
    if (i == p) {
        return p;
    }
    if (common::char_at(chars, i) == '/') {
        const size_t of = digits_end(i + 1);
        if (of == i + 1) {
            return p;
        }
        i = of;
    }
    // "будинок 9 пов." counts the floors of a house, as house_floors reads them.
    if (chars.substr(i, 5) != U" пов." || (i + 5 < chars.size() && common::is_alphanumeric(chars[i + 5])) ||
        (house_before(chars, p) && chars.substr(p, i - p).find(U'/') != std::u32string_view::npos)) {
        return p;
    }
    return common::sentence_ends(chars, i + 5) ? i + 4 : i + 5;
}

// A floor, on it after "на": «5/9 пов.» п'ятий поверх з дев'яти, «на 2 пов.» на другому поверсі.
std::string floor_words(std::u32string_view span, bool on) {
    const std::string text = text::encode_utf8(span);
    const size_t slash = text.find('/');
    const std::string floor = text.substr(0, std::min(slash, text.find(' ')));
    std::string words =
        *ordinal::ordinal(floor, on ? ordinal::LOCATIVE : ordinal::MASCULINE) + (on ? " поверсі" : " поверх");
    if (slash != std::string::npos) {
        words += " з " + cardinal::number(text.substr(slash + 1, text.find(' ') - slash - 1), false, true).value_or("");
    }
    return words;
}

// A quarter in the case its preposition asks: «за 1 кв.» за перший квартал, «у 2 кв.» у другому
// кварталі, «з 3 кв.» з третього кварталу.
std::string quarter_words(std::u32string_view chars, size_t p) {
    static constexpr std::array<std::u32string_view, 4> IN = {U"у", U"У", U"в", U"В"};
    static constexpr std::array<std::u32string_view, 14> OF = {U"з",     U"З",     U"із",       U"Із",      U"зі",
                                                               U"Зі",    U"до",    U"До",       U"від",     U"Від",
                                                               U"після", U"Після", U"протягом", U"Протягом"};
    const std::string digit = std::to_string(quarter_number(chars, p).first);
    if (common::any_word_before(chars, p, IN)) {
        return *ordinal::ordinal(digit, ordinal::LOCATIVE) + " кварталі";
    }
    if (common::any_word_before(chars, p, OF)) {
        return *ordinal::ordinal(digit, ordinal::GENITIVE) + " кварталу";
    }
    return *ordinal::ordinal(digit, ordinal::MASCULINE) + " квартал";
}

// Feminine nouns a count often stands before, in the forms after one and after two to
// four.
constexpr std::array<std::u32string_view, 78> FEMININE_NOUNS = {
    U"ніч",       U"ночі",      U"зірка",    U"зірки",    U"хвилина",  U"хвилини",  U"секунда",  U"секунди",
    U"година",    U"години",    U"серія",    U"серії",    U"команда",  U"команди",  U"гра",      U"гри",
    U"частина",   U"частини",   U"книжка",   U"книжки",   U"кімната",  U"кімнати",  U"таблетка", U"таблетки",
    U"капсула",   U"капсули",   U"ложка",    U"ложки",    U"штука",    U"штуки",    U"склянка",  U"склянки",
    U"тисяча",    U"тисячі",    U"спальня",  U"спальні",  U"особа",    U"особи",    U"квартира", U"квартири",
    U"кухня",     U"кухні",     U"дитина",   U"дитини",   U"людина",   U"людини",   U"чашка",    U"чашки",
    U"доба",      U"доби",      U"пляшка",   U"пляшки",   U"пачка",    U"пачки",    U"банка",    U"банки",
    U"порція",    U"порції",    U"сторінка", U"сторінки", U"упаковка", U"упаковки", U"пара",     U"пари",
    U"зупинка",   U"зупинки",   U"жінка",    U"жінки",    U"тарілка",  U"тарілки",  U"група",    U"групи",
    U"категорія", U"категорії", U"країна",   U"країни",   U"крапля",   U"краплі",
};

// The same nouns in the accusative after one: «на 1 годину» на одну годину.
constexpr std::array<std::u32string_view, 38> FEMININE_ACCUSATIVES = {
    U"зірку",   U"хвилину", U"секунду",  U"годину",    U"серію",    U"команду",  U"гру",     U"частину",
    U"книжку",  U"кімнату", U"таблетку", U"капсулу",   U"ложку",    U"штуку",    U"склянку", U"тисячу",
    U"спальню", U"особу",   U"квартиру", U"кухню",     U"дитину",   U"людину",   U"чашку",   U"добу",
    U"пляшку",  U"пачку",   U"банку",    U"порцію",    U"сторінку", U"упаковку", U"пару",    U"зупинку",
    U"жінку",   U"тарілку", U"групу",    U"категорію", U"країну",   U"краплю",
};

// A fraction of one part in the locative of a dose after "по": "одна друга" одній другій («по ½
// таблетки»); none for other fractions.
std::optional<std::string> one_part_locative(std::string_view words) {
    constexpr std::string_view ONE = "одна ";
    const std::string_view part = common::starts_with(words, ONE) ? words.substr(ONE.size()) : std::string_view();
    if (part.find(' ') != std::string_view::npos || !(common::ends_with(part, "а") || common::ends_with(part, "я"))) {
        return std::nullopt;
    }
    return "одній " + std::string(part.substr(0, part.size() - std::string_view("а").size())) + "ій";
}

// A dose after "по" in the locative: «по 1 таблетці» по одній таблетці.
constexpr std::array<std::u32string_view, 4> FEMININE_LOCATIVES = {U"таблетці", U"капсулі", U"ложці", U"краплі"};

// Whether one of `nouns` follows `end` after one blank.
template <size_t N>
bool noun_after(std::u32string_view chars, size_t end, const std::array<std::u32string_view, N> & nouns) {
    if (end >= chars.size() || chars[end] != ' ') {
        return false;
    }
    size_t stop = end + 1;
    while (stop < chars.size() && (common::is_alphabetic(chars[stop]) || chars[stop] == '\'')) {
        ++stop;
    }
    const std::u32string_view noun = chars.substr(end + 1, stop - end - 1);
    return std::find(nouns.begin(), nouns.end(), noun) != nouns.end();
}

bool feminine_noun_after(std::u32string_view chars, size_t end) {
    return noun_after(chars, end, FEMININE_NOUNS);
}

// The nouns of time, times and a cook's measures one and a half stands before, feminine and not:
// «1,5 години» півтори години, «1½ склянки» півтори склянки, «1,5 року» півтора року.
constexpr std::array<std::u32string_view, 8> HALF_FEMININE_NOUNS = {U"години", U"хвилини", U"секунди", U"доби",
                                                                    U"ночі",   U"склянки", U"ложки",   U"чашки"};
constexpr std::array<std::u32string_view, 6> HALF_NOUNS = {U"року", U"місяця", U"тижня", U"дня", U"раза", U"разу"};

std::optional<std::string> one_and_a_half(std::string_view span, std::u32string_view noun) {
    if (!fraction::one_and_a_half(span)) {
        return std::nullopt;
    }
    if (std::find(HALF_FEMININE_NOUNS.begin(), HALF_FEMININE_NOUNS.end(), noun) != HALF_FEMININE_NOUNS.end()) {
        return "півтори";
    }
    if (std::find(HALF_NOUNS.begin(), HALF_NOUNS.end(), noun) != HALF_NOUNS.end()) {
        return "півтора";
    }
    return std::nullopt;
}

// "на 45-й хвилині", "у 3-й частині": after these a noun ending in "і" is a feminine
// locative, so "-й" is the feminine ending too; "хвилині" is one without them ("на 12-й
// хвилині, 56-й хвилині").
constexpr std::array<std::u32string_view, 8> LOCATIVE_PREPOSITIONS = {U"на", U"На", U"в", U"В", U"у", U"У", U"о", U"О"};

std::optional<std::string> feminine_locative_ordinal(std::u32string_view chars, size_t start, size_t end) {
    const std::u32string_view span = chars.substr(start, end - start);
    const size_t digits = common::digit_run_end(span, 0);
    const std::u32string_view noun = common::word_after(chars, end);
    if (digits == 0 || digits > 4 || span.substr(digits) != U"-й" || noun.size() < 4 || noun.back() != U'і' ||
        (noun != U"хвилині" && !common::any_word_before(chars, start, LOCATIVE_PREPOSITIONS))) {
        return std::nullopt;
    }
    return ordinal::ordinal(text::encode_utf8(span.substr(0, digits)), ordinal::FEMININE_LOCATIVE);
}

// The words of time, count and cooking a range often stands before ("2-3 дні", "3-5 робочих
// днів", "2-3 робочі дні", "2-3 яйця"); years only after two to four ("2-3 роки"), as many
// years often give an age ("діти від 5 до 10 років").
constexpr std::array<std::u32string_view, 38> RANGE_NOUNS = {
    U"роки",     U"милі",     U"бали",    U"дні",     U"днів",    U"тижні",    U"тижнів",  U"години",
    U"годин",    U"хвилини",  U"хвилин",  U"рази",    U"разів",   U"місяці",   U"місяців", U"ночі",
    U"ночей",    U"доби",     U"робочих", U"робочі",  U"осіб",    U"штуки",    U"яйця",    U"яєць",
    U"ложки",    U"ложок",    U"склянки", U"склянок", U"зубчики", U"зубчиків", U"градуси", U"градусів",
    U"таблетки", U"таблеток", U"капсули", U"капсул",  U"краплі",  U"крапель",
};

// A range of counts `span` at `end` before one of RANGE_NOUNS: its numbers joined by a
// hyphen, the noun agreeing with the last as written ("два-три дні", "дві-три години").
std::optional<std::string> range_before_noun(std::u32string_view chars, size_t end, std::string_view span) {
    for (std::string_view dash : {std::string_view("-"), std::string_view("\u2013")}) {
        const size_t at = span.find(dash);
        if (at == std::string_view::npos || at == 0 || at > 3 || span.size() - at - dash.size() > 3) {
            continue;
        }
        const std::string_view low = span.substr(0, at), high = span.substr(at + dash.size());
        const std::u32string_view noun = common::word_after(chars, end);
        if (!is_plain_number(low) || !is_plain_number(high) ||
            std::find(RANGE_NOUNS.begin(), RANGE_NOUNS.end(), noun) == RANGE_NOUNS.end()) {
            return std::nullopt;
        }
        const bool feminine = feminine_noun_after(chars, end);
        const std::optional<std::string> a = cardinal::number(low, feminine, false);
        const std::optional<std::string> b = a ? cardinal::number(high, feminine, false) : std::nullopt;
        return b ? std::optional<std::string>(*a + "-" + *b) : std::nullopt;
    }
    return std::nullopt;
}

// `named_ratio`: a word of a ratio stands beside the span, which is then no clock time
// (розведення 1:10, один до десяти).
void evaluate(std::string_view t, bool all_letters, bool all_digits, bool named_ratio, size_t end,
              std::vector<lattice::Candidate> & out) {
    if (all_letters && !is_read_letter_word(t)) {
        push(out, end, LITERAL_WEIGHT, LITERAL_ID);
        return;
    }
    if (!all_letters && all_digits && t.size() < 16 && !(t.size() >= 2 && t[0] == '0')) {
        push(out, end, NUMBER_WEIGHT, NUMBER_ID);
        push(out, end, LITERAL_WEIGHT, LITERAL_ID + 1);
        return;
    }
    if (t.find(':') != std::string_view::npos && t.find_first_not_of("0123456789:") == std::string_view::npos) {
        int32_t k = 0;
        if (const std::optional<uint32_t> w = time::simple_weight(t)) {
            if (!named_ratio) {
                push(out, end, (static_cast<int64_t>(*w) + BASE_COST) * WEIGHT_SCALE, CLOCK_ID);
            }
            k = 1;
        }
        const size_t colon = t.find(':');
        if (is_plain_number(t.substr(0, colon)) && is_plain_number(t.substr(colon + 1))) {
            push(out, end, RATIO_WEIGHT, NUMBER_ID + k);
            ++k;
        }
        push(out, end, LITERAL_WEIGHT, LITERAL_ID + k);
        return;
    }
    if (const size_t blank = t.find(' '); blank != std::string_view::npos && is_plain_number(t.substr(0, blank))) {
        const std::string_view rest = t.substr(blank + 1);
        if (const money::Currency * c = money::find_currency(rest)) {
            push(out, end, (static_cast<int64_t>(c->cost) + BASE_COST) * WEIGHT_SCALE, MONEY_ID);
            return;
        }
        if (measure::find_unit(rest)) {
            push(out, end, MEASURE_WEIGHT, MEASURE_ID);
            return;
        }
    }
    const Readings readings = outputs(t, false);
    for (size_t r = 0; r < readings.size(); ++r) {
        push(out, end, static_cast<int64_t>(readings[r].cost) * WEIGHT_SCALE,
             readings[r].cls * 1000 + static_cast<int32_t>(r));
    }
}

// Whether a span that began with a number may go on into the word `w`: a word of
// letters or marks must still be able to become a continuation word, unless one already
// ended inside it (`word_seen`); a dash may join a range and a bracket a telephone group.
bool continues(std::string_view w, bool word_seen) {
    const char32_t c = common::first_char(w);
    if (common::is_alphanumeric(c) && !common::is_alphabetic(c)) {
        return true;
    }
    if (c == '-' || c == 0x2013 || c == 0x2014 || c == '(') {
        return true;
    }
    return word_seen || numeric_continuation::index().is_prefix(w);
}

// Whether a full stop before `i` ends a sentence: blanks and then a capital letter or the
// end of the text follow. A span that is read without that stop (5 кг, 2023 р) then
// leaves it to the punctuation, so that two sentences do not run together.
bool ends_sentence(std::u32string_view chars, size_t i) {
    const size_t from = i;
    while (i < chars.size() && text::is_lattice_space(chars[i]) && i - from < MAX_SPAN) {
        ++i;
    }
    if (i == chars.size()) {
        return true;
    }
    // A capital letter is one with a lower-case mapping of its own.
    return i > from && text::lower_mapping(chars[i]) != std::u32string(1, chars[i]);
}

// Whether a span that ends in "ст." at `i` is the first half of a spoon, " л." following:
// «у 5 ст. л. води» is no century.
bool spoon_goes_on(std::string_view span, std::u32string_view chars, size_t i) {
    return common::ends_with(span, " ст.") && chars.substr(i, 3) == U" л." &&
           (i + 3 == chars.size() || !common::is_alphanumeric(chars[i + 3]));
}

// The end of a unit of two abbreviated words at `p` after a fraction («½ ч. л.», «1/2 ст.л.»),
// or 0.
size_t unit_after_fraction_end(std::u32string_view chars, size_t p) {
    size_t end = p;
    for (int points = 0; points < 2 && end < chars.size() && end - p < 7; ++end) {
        points += chars[end] == U'.';
    }
    const std::optional<common::WordAfterFraction> word =
        end > p && chars[end - 1] == U'.' ? common::word_after_fraction(chars, p, end) : std::nullopt;
    return word && measure::find_unit(word->key + ".") != nullptr ? end : 0;
}

// A number, or a sign before one ("~5", "~ 5", "-5", "+380").
bool starts_number(std::u32string_view chars, size_t p) {
    if (common::is_ascii_digit(chars[p])) {
        return true;
    }
    if (std::u32string_view(U"~≈±<>≥≤+-−√").find(chars[p]) == std::u32string_view::npos) {
        return false;
    }
    const size_t next = common::char_at(chars, p + 1) == ' ' ? p + 2 : p + 1;
    return common::is_ascii_digit(common::char_at(chars, next));
}

std::string name_tag(std::string_view words) {
    std::string out;
    common::field(out, "name", common::nbsp_for_blanks(words));
    return out;
}

// Words after which a count takes the genitive: *від п'яти до десяти*, *у віці сорока двох
// років*.
constexpr std::array<std::u32string_view, 47> GENITIVE_COUNT_WORDS = {
    U"від",
    U"пізніше",
    U"пізніш",
    U"протягом",
    U"Протягом",
    U"упродовж",
    U"Упродовж",
    U"впродовж",
    U"Впродовж",
    U"після",
    U"Після",
    U"Від",
    U"до",
    U"До",
    U"близько",
    U"Близько",
    U"бл.",
    U"старше",
    U"Старше",
    U"більше",
    U"Більше",
    U"менше",
    U"Менше",
    U"Бл.",
    U"віці",
    U"проти",
    U"Проти",
    U"вище",
    U"Вище",
    U"нижче",
    U"Нижче",
    U"серед",
    U"Серед",
    U"досяг",
    U"досягла",
    U"досягло",
    U"досягли",
    U"для",
    U"Для",
    U"без",
    U"Без",
    U"замість",
    U"Замість",
    // *на глибині десяти кілометрів*, *на висоті трьохсот метрів*.
    U"глибині",
    U"висоті",
    U"відстані",
    U"радіусі",
};

// A lifespan or a reign in brackets, "(1814–1861)", is a span of years, as with "рр.":
// *з тисяча вісімсот чотирнадцятого по тисяча вісімсот шістдесят перший рік*.
std::optional<std::string> bracketed_years(std::u32string_view chars, size_t start, size_t end) {
    const std::optional<std::pair<std::string, std::string>> years = common::bracketed_years(chars, start, end);
    if (!years) {
        return std::nullopt;
    }
    const auto & [first, second] = *years;
    const std::optional<std::string> from = ordinal::ordinal(first, ordinal::GENITIVE);
    const std::optional<std::string> to = ordinal::ordinal(second, ordinal::MASCULINE);
    return from && to ? std::optional<std::string>("з " + *from + " по " + *to + " рік") : std::nullopt;
}

// The words whose object a count is: «понад 1,5 млн тонн» понад одну цілу п'ять десятих
// мільйона тонн, «склала 1,2 млрд грн» склала одну цілу дві десятих мільярда гривень.
constexpr std::array<std::u32string_view, 55> ACCUSATIVE_WORDS = {
    // «Файл займає 1,2 ГБ» одну цілу дві десятих гігабайта.
    U"займає",
    U"займають",
    U"займав",
    U"займала",
    U"займе",
    U"займуть",
    U"понад",
    U"Понад",
    U"склав",
    U"склала",
    U"склало",
    U"склали",
    U"становив",
    U"становила",
    U"становило",
    U"становили",
    U"становить",
    U"становлять",
    U"перевищив",
    U"перевищила",
    U"перевищило",
    U"перевищили",
    U"важить",
    U"отримав",
    U"отримала",
    U"отримали",
    U"витратив",
    U"витратила",
    U"витратили",
    U"візьміть",
    U"Візьміть",
    U"додайте",
    U"Додайте",
    U"покладіть",
    U"Покладіть",
    U"налийте",
    U"Налийте",
    U"всипте",
    // A recipe's infinitives: «Додати 1 ст. л. цукру».
    U"взяти",
    U"Взяти",
    U"додати",
    U"Додати",
    U"покласти",
    U"Покласти",
    U"налити",
    U"Налити",
    U"всипати",
    U"Всипати",
    // A length of time: «Фільм триває 91 хв.» дев'яносто одну хвилину.
    U"триває",
    U"тривають",
    U"тривав",
    U"тривала",
    U"тривало",
    U"тривали",
    U"триватиме",
};

// Whether the count at `start` is a duration's later part after an earlier one that follows one of
// ACCUSATIVE_WORDS: «Концерт тривав 1 год 21 хв.» двадцять одну хвилину.
bool later_duration_part_after_accusative_word(std::u32string_view chars, size_t start) {
    size_t part = start;
    for (int earlier = 0; earlier < 2; ++earlier) {
        part = common::duration_part_before(
            chars, part,
            {U"год", U"год.", U"годину", U"години", U"годин", U"хв", U"хв.", U"хвилину", U"хвилини", U"хвилин"});
        if (part == std::u32string_view::npos) {
            return false;
        }
        if (common::any_word_before(chars, part, ACCUSATIVE_WORDS)) {
            return true;
        }
    }
    return false;
}

// "з 9 до 18", "120 із 150 місць": "з", "із" and "зі" ask the genitive too, but not before a
// noun in the instrumental ("з 5 особами").
constexpr std::array<std::u32string_view, 6> FROM_WORDS = {U"з", U"З", U"із", U"Із", U"зі", U"Зі"};

// *на швидкості 120 км/год* ста двадцяти, but *обмеження швидкості 80 км/год* вісімдесят.
bool after_on_speed(std::u32string_view chars, size_t start) {
    constexpr std::u32string_view SPEED = U"швидкості";
    return common::word_before(chars, start, SPEED) &&
           common::any_word_before(chars, start - SPEED.size() - 1, std::array<std::u32string_view, 2>{U"на", U"На"});
}

// "HP 1250 з 2000": after a count "з" tells the total of a share, no year.
bool total_of_share(std::u32string_view chars, size_t start) {
    return std::any_of(FROM_WORDS.begin(), FROM_WORDS.end(), [&](std::u32string_view of) {
        const size_t word = start - of.size() - 1;
        return common::word_before(chars, start, of) && word >= 2 && chars[word - 1] == ' ' &&
               common::is_ascii_digit(chars[word - 2]);
    });
}

bool after_genitive_word(std::u32string_view chars, size_t start) {
    return common::any_word_before(chars, start, GENITIVE_COUNT_WORDS) || after_on_speed(chars, start) ||
           common::any_word_before(chars, start, FROM_WORDS);
}

// «85/100 балів»: before a word for points a whole count over a scale is a score, *вісімдесят
// п'ять зі ста*.
constexpr std::array<std::u32string_view, 7> POINT_WORDS = {U"бал",  U"бали", U"балів", U"бала",
                                                            U"очко", U"очки", U"очок"};

// So is one after a word of a mark, a rating, a lap or a test: «оцінка 9/10», «Рейтинг: 8/10», «Коло 52/58»,
// «Контрольна 18/20»; and after a photo or a card of a set: «Фото 1/5» один з п'яти.
constexpr std::array<std::u32string_view, 20> MARK_WORDS = {
    U"оцінка",   U"Оцінка", U"оцінки", U"бал",   U"Бал",   U"рейтинг",    U"Рейтинг",
    U"рейтингу", U"коло",   U"Коло",   U"тест",  U"Тест",  U"контрольна", U"Контрольна",
    U"фото",     U"Фото",   U"слайд",  U"Слайд", U"карта", U"Карта"};

std::optional<std::string> points_out_of(std::u32string_view chars, size_t start, size_t end, std::string_view span) {
    const size_t slash = span.find('/');
    const std::u32string_view noun = common::word_after(chars, end);
    if (slash == std::string_view::npos || slash == 0 || slash > 3 || span.size() - slash - 1 > 3 ||
        span.size() == slash + 1 || !common::all_ascii_digits(span.substr(0, slash)) ||
        !common::all_ascii_digits(span.substr(slash + 1)) ||
        (std::find(POINT_WORDS.begin(), POINT_WORDS.end(), noun) == POINT_WORDS.end() &&
         !common::label_word_before(chars, start, MARK_WORDS)) ||
        std::stoul(std::string(span.substr(0, slash))) > std::stoul(std::string(span.substr(slash + 1)))) {
        return std::nullopt;
    }
    const std::optional<std::string> points = cardinal::number(span.substr(0, slash), false, false);
    const std::optional<std::string> scale = cardinal::number(span.substr(slash + 1), false, true);
    if (!points || !scale) {
        return std::nullopt;
    }
    return *points + (common::starts_with(*scale, "ста") ? " зі " : " з ") + *scale;
}

// The endings of the verb forms a date often follows: "приїду", "повернуся", "відбудеться",
// "народився", "стартує", "був", "прийшла", "почати", "прибуде", "вийшов".
constexpr std::array<std::u32string_view, 19> VERB_ENDINGS = {
    U"ду", U"ну", U"ся", U"сь", U"ить", U"ать", U"ять", U"уть", U"ють", U"ує",
    U"ав", U"ів", U"ив", U"ла", U"ли",  U"ти",  U"ме",  U"де",  U"шов",
};

// The endings of the impersonal forms a day's date often follows: "зараховано", "прийнято".
constexpr std::array<std::u32string_view, 2> IMPERSONAL_ENDINGS = {U"но", U"то"};

// Whether a word with one of `endings` and a blank stand before `start`.
template <size_t N>
bool ending_word_before(std::u32string_view chars, size_t start, const std::array<std::u32string_view, N> & endings) {
    if (start < 2 || chars[start - 1] != U' ') {
        return false;
    }
    size_t begin = start - 1;
    while (begin > 0 && start - begin < 20 && common::is_alphabetic(chars[begin - 1])) {
        --begin;
    }
    const std::u32string_view word = chars.substr(begin, start - 1 - begin);
    const auto ends_in = [&](std::u32string_view e) {
        return word.size() > e.size() && word.substr(word.size() - e.size()) == e;
    };
    return word.size() >= 3 && (begin == 0 || !common::is_alphabetic(chars[begin - 1])) &&
           std::any_of(endings.begin(), endings.end(), ends_in);
}

bool verb_form_before(std::u32string_view chars, size_t start) {
    return ending_word_before(chars, start, VERB_ENDINGS);
}

// Whether a verb form, its object in small letters and blanks stand before `start`: «підписали
// договір 15.01.2024» підписали договір п'ятнадцятого січня. No preposition is such an object.
bool verb_and_object_before(std::u32string_view chars, size_t start) {
    static constexpr std::array<std::u32string_view, 6> PREPOSITIONS = {U"після", U"перед",    U"близько",
                                                                        U"через", U"протягом", U"крім"};
    if (start < 2 || chars[start - 1] != U' ') {
        return false;
    }
    size_t begin = start - 1;
    while (begin > 0 && start - begin < 20 && common::is_alphabetic(chars[begin - 1])) {
        --begin;
    }
    const std::u32string_view object = chars.substr(begin, start - 1 - begin);
    const auto lower = [](char32_t c) { return text::lower_mapping(c) == std::u32string(1, c); };
    if (object.size() < 4 || !lower(object[0]) ||
        std::find(PREPOSITIONS.begin(), PREPOSITIONS.end(), object) != PREPOSITIONS.end()) {
        return false;
    }
    return verb_form_before(chars, begin);
}

// Nouns of things that happen on a day, after which a date reads its day in the genitive:
// «Прийом 15 квітня» прийом п'ятнадцятого квітня.
constexpr std::array<std::u32string_view, 34> EVENT_NOUNS = {
    U"Доставка",  U"доставка", U"Зустріч", U"зустріч",  U"Концерт",  U"концерт", U"Прийом", U"прийом",    U"Відправка",
    U"відправка", U"Виліт",    U"виліт",   U"Виїзд",    U"виїзд",    U"Збори",   U"збори",  U"Засідання", U"засідання",
    U"Прем'єра",  U"прем'єра", U"Матч",    U"матч",     U"Семінар",  U"семінар", U"Іспит",  U"іспит",     U"Поставка",
    U"поставка",  U"Вистава",  U"вистава", U"Виставка", U"виставка", U"Заїзд",   U"заїзд",
};

// Whether the date at chars[start, end) tells when a thing happens (common date_of_event).
bool date_of_event(std::u32string_view chars, size_t start, size_t end) {
    return common::date_of_event(chars, start, end, {U"що", U"Що"}, VERB_ENDINGS.data(), VERB_ENDINGS.size(), {U" о "});
}

// «водій 34 років»: a count ending in 2 to 4 before "років" is a genitive, «тридцяти
// чотирьох років».
bool genitive_before_years(std::u32string_view chars, size_t end, std::string_view digits) {
    if (digits.empty() || digits.size() > 3 || !common::all_ascii_digits(digits) ||
        common::word_after(chars, end) != U"років") {
        return false;
    }
    const unsigned n = static_cast<unsigned>(std::stoul(std::string(digits)));
    return n % 10 >= 2 && n % 10 <= 4 && n % 100 / 10 != 1;
}

// The unit of a whole measure of one to `most` digits, "180 °C" or "21 %", or null.
const measure::Unit * whole_measure(std::string_view written, size_t most = 3) {
    const size_t digits = std::min(written.find_first_not_of("0123456789"), written.size());
    std::string_view key = written.substr(digits);
    if (common::starts_with(key, " ")) {
        key.remove_prefix(1);
    }
    return digits > 0 && digits <= most ? measure::find_unit(key) : nullptr;
}

// The locative after "при" of a signed whole temperature or a range of two: «+20 °C» плюс двадцяти
// градусах Цельсія, «+18…+20 °C» плюс вісімнадцяти-плюс двадцяти градусах Цельсія.
std::optional<std::string> signed_temperatures(std::string_view written) {
    std::string words;
    std::string_view digits;
    bool signed_side = false;
    for (int side = 0; side < 2; ++side) {
        const std::string_view sign = common::strip_minus(written)        ? "мінус "
                                      : common::starts_with(written, "+") ? "плюс "
                                                                          : "";
        written.remove_prefix(sign == "плюс " ? 1 : 0);
        signed_side = signed_side || !sign.empty();
        digits = written.substr(0, std::min(written.find_first_not_of("0123456789"), written.size()));
        const std::optional<std::string> count =
            !digits.empty() && digits.size() <= 3 && (digits[0] != '0' || digits.size() == 1)
                ? cardinal::locative(digits)
                : std::nullopt;
        if (!count) {
            return std::nullopt;
        }
        words += std::string(sign) + *count;
        written.remove_prefix(digits.size());
        const size_t dash = common::starts_with(written, "-")        ? 1
                            : common::starts_with(written, "\u2013") ? 3
                            : common::starts_with(written, "\u2026") ? 3
                                                                     : 0;
        if (side == 1 || dash == 0) {
            break;
        }
        words += "-";
        written.remove_prefix(dash);
    }
    if (common::starts_with(written, " ")) {
        written.remove_prefix(1);
    }
    const measure::Unit * unit = measure::find_unit(written);
    const std::string_view degree = "градус";
    if (!signed_side && words.find('-') == std::string::npos) {
        return std::nullopt;
    }
    if (unit == nullptr || !common::starts_with(unit->one, degree)) {
        return std::nullopt;
    }
    const bool one = cardinal::count_form(digits) == cardinal::ONE;
    return words + (one ? " градусі" : " градусах") + unit->one.substr(degree.size());
}

// The locative of a unit of a noun and at most one adjective before it after "по одній",
// "по одному", or empty: "чайна ложка" чайній ложці, "кілограм" кілограму.
std::string dose_locative(const measure::Unit & unit) {
    const size_t blank = unit.one.find(' ');
    if (unit.one.empty() || (blank != std::string::npos && unit.one.find(' ', blank + 1) != std::string::npos)) {
        return "";
    }
    using Ending = std::pair<std::string_view, std::string_view>;
    const auto replaced = [](std::string_view word, std::initializer_list<Ending> endings) {
        for (const auto & [ending, locative] : endings) {
            if (common::ends_with(word, ending)) {
                return std::string(word.substr(0, word.size() - ending.size())) + std::string(locative);
            }
        }
        return std::string();
    };
    std::string adjective;
    if (blank != std::string::npos) {
        adjective = unit.feminine ? replaced(unit.one.substr(0, blank), {{"а", "ій"}})
                                  : replaced(unit.one.substr(0, blank), {{"ий", "ому"}});
        if (adjective.empty()) {
            return "";
        }
        adjective += " ";
    }
    const std::string_view noun = std::string_view(unit.one).substr(blank == std::string::npos ? 0 : blank + 1);
    // "відсоток" drops its vowel: відсотку.
    const std::string last = unit.feminine ? replaced(noun, {{"ка", "ці"}, {"га", "зі"}, {"а", "і"}})
                             : common::ends_with(noun, "ок") ? replaced(noun, {{"ок", "ку"}})
                             : noun.empty() || text::among(U"аяоеіиьйуюї", text::decode_utf8(noun).back())
                                 ? std::string()
                                 : std::string(noun) + "у";
    return last.empty() ? "" : adjective + last;
}

// After "з" or "із", a noun in the instrumental ("з 5 особами", "з 21 учасником") asks it of
// the count too; `feminine` tells a singular feminine noun ("з 21 особою").
bool before_instrumental(std::u32string_view chars, size_t start, size_t end, bool & feminine) {
    const std::u32string_view noun = common::word_after(chars, end);
    if (noun.size() < 4 || !common::any_word_before(chars, start, FROM_WORDS)) {
        return false;
    }
    const std::u32string_view tail = noun.substr(noun.size() - 2);
    feminine = tail == U"ою" || tail == U"ею" || tail == U"єю";
    // A plural takes "-ами", "-ями" or "-ьми"; "платформи" is a genitive.
    const std::u32string_view plural = noun.substr(noun.size() - 3);
    return feminine || plural == U"ами" || plural == U"ями" || plural == U"ьми" || tail == U"ом" || tail == U"ем" ||
           tail == U"єм";
}

// The rank of the clause, part or article sign and its number before `start` ("п. 3 " 0,
// "ч. 2 " 1, "ст. 7 " 2), or 3 for none.
size_t sign_rank_before(std::u32string_view chars, size_t start) {
    static constexpr std::array<std::pair<std::u32string_view, size_t>, 6> SIGN_RANKS = {{
        {U"п.", 0},
        {U"ч.", 1},
        {U"Ч.", 1},
        {U"ст.", 2},
        {U"Ст.", 2},
        {U"П.", 0},
    }};
    if (start < 5 || chars[start - 1] != ' ') {
        return 3;
    }
    // The number may be of two parts, "п. 3.2 ".
    size_t digits = start - 1;
    while (digits > 0 && start - digits < 9 &&
           (common::is_ascii_digit(chars[digits - 1]) || (chars[digits - 1] == '.' && digits < start - 1 &&
                                                          digits >= 2 && common::is_ascii_digit(chars[digits - 2])))) {
        --digits;
    }
    if (digits == start - 1 || digits < 3 || chars[digits - 1] != ' ') {
        return 3;
    }
    for (const auto & [sign, rank] : SIGN_RANKS) {
        const size_t at = digits - 1 - std::min(digits - 1, sign.size());
        if (chars.substr(at, sign.size()) == sign && (at == 0 || !common::is_alphanumeric(chars[at - 1]))) {
            return rank;
        }
    }
    return 3;
}

// An article, a clause or a part after a preposition in its case: genitive after "до",
// instrumental after "за" and "згідно з", locative after "у": «згідно зі ст. 5» згідно зі
// статтею п'ять, «у п. 3» у пункті три; after a smaller one and its number in the genitive:
// «п. 3 ч. 2 ст. 7» пункт три частини два статті сім.
std::optional<std::string> governed_sign(std::u32string_view chars, size_t start, std::string_view words) {
    static constexpr std::array<std::array<std::string_view, 4>, 4> FORMS = {{
        {"стаття", "статті", "статтею", "статті"},
        {"пункт", "пункту", "пунктом", "пункті"},
        {"частина", "частини", "частиною", "частині"},
        {"параграф", "параграфа", "параграфом", "параграфі"},
    }};
    static constexpr std::array<size_t, 4> RANKS = {2, 0, 1, 2};
    const auto after_accord = [&]() {
        for (const std::u32string_view with : {U"з", U"зі", U"із"}) {
            if (common::word_before(chars, start, with) &&
                common::word_before_either_case(chars, start - with.size() - 1, U"згідно")) {
                return true;
            }
        }
        return false;
    };
    size_t form = 0;
    if (common::word_before_either_case(chars, start, U"до")) {
        form = 1;
    } else if (common::word_before_either_case(chars, start, U"за") || after_accord()) {
        form = 2;
    } else if (common::any_word_before(chars, start, std::array<std::u32string_view, 4>{U"у", U"У", U"в", U"В"})) {
        form = 3;
    }
    const size_t before = sign_rank_before(chars, start);
    for (size_t k = 0; k < FORMS.size(); ++k) {
        const auto & forms = FORMS[k];
        const size_t chained = before < RANKS[k] ? 1 : form;
        if (chained != 0 && words.size() > forms[0].size() && common::starts_with(words, forms[0]) &&
            words[forms[0].size()] == ' ') {
            return std::string(forms[chained]) + std::string(words.substr(forms[0].size()));
        }
    }
    return std::nullopt;
}

// The plural year word for "рр." after a decade written "90-х" or "1990-х": "роках" after "у",
// else "років" («ціни 90-х рр.», «з 90-х рр.»).
std::optional<std::string_view> decade_years_word(std::u32string_view chars, size_t start) {
    if (start < 7 || chars.substr(start - 3, 3) != U"-х ") {
        return std::nullopt;
    }
    size_t digits = start - 3;
    while (digits > 0 && start - 3 - digits < 4 && common::is_ascii_digit(chars[digits - 1])) {
        --digits;
    }
    const size_t count = start - 3 - digits;
    if (count != 2 && count != 4) {
        return std::nullopt;
    }
    static constexpr std::array<std::u32string_view, 4> IN = {U"у", U"У", U"в", U"В"};
    return common::any_word_before(chars, digits, IN) ? "роках" : "років";
}

// The case of a year that "і" or "та" joins to another before a plural year word, the case of
// that word: «у 2022 і 2023 роках» у дві тисячі двадцять другому і дві тисячі двадцять третьому
// роках; "рр." is locative after "у" or "в": «у 2022 і 2023 рр.».
std::optional<ordinal::Form> joined_year_form(std::u32string_view chars, size_t start, size_t end) {
    static constexpr std::array<std::pair<std::u32string_view, ordinal::Form>, 5> FORMS = {{
        {U"роки", ordinal::MASCULINE},
        {U"років", ordinal::GENITIVE},
        {U"рокам", ordinal::LOCATIVE},
        {U"роками", ordinal::INSTRUMENTAL},
        {U"роках", ordinal::LOCATIVE},
    }};
    for (const std::u32string_view joint : {U"і", U"та"}) {
        const std::u32string_view word = common::word_after_joined_years(chars, start, end, joint);
        if (word == U"рр") {
            const size_t first = chars.substr(end + 1, joint.size()) == joint ? start : start - joint.size() - 6;
            if (common::any_word_before(chars, first, std::array<std::u32string_view, 4>{U"у", U"У", U"в", U"В"})) {
                return ordinal::LOCATIVE;
            }
        }
        for (const auto & [noun, form] : FORMS) {
            if (!word.empty() && word == noun) {
                return form;
            }
        }
    }
    return std::nullopt;
}

// A season and an episode, "S01E05": *перший сезон, п'ята серія*.
std::optional<std::string> season_episode(std::string_view span) {
    const size_t e = span.find_first_of("Ee", 1);
    if (e == std::string_view::npos || (span[0] != 'S' && span[0] != 's') || e < 2 || e > 3 || e + 1 == span.size() ||
        span.size() - e - 1 > 3) {
        return std::nullopt;
    }
    const std::string_view season = span.substr(1, e - 1), episode = span.substr(e + 1);
    const size_t season_at = season.find_first_not_of('0'), episode_at = episode.find_first_not_of('0');
    if (season_at == std::string_view::npos || episode_at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::string> a = ordinal::ordinal(season.substr(season_at), ordinal::MASCULINE);
    const std::optional<std::string> b =
        a ? ordinal::ordinal(episode.substr(episode_at), ordinal::FEMININE) : std::nullopt;
    return b ? std::optional<std::string>(*a + " сезон, " + *b + " серія") : std::nullopt;
}

// The chapter and verse of "Ів 3:16" (`span` at `start`): *три шістнадцять*.
std::optional<std::string> bible_verse(std::u32string_view chars, size_t start, std::string_view span) {
    static constexpr std::array<std::u32string_view, 6> BOOKS = {U"Ів", U"Мт", U"Мк", U"Лк", U"Пс", U"Бут"};
    const size_t colon = span.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon > 3 || span.size() - colon - 1 > 3 ||
        !common::any_word_before(chars, start, BOOKS)) {
        return std::nullopt;
    }
    const std::optional<std::string> chapter = cardinal::number(span.substr(0, colon), false, false);
    const std::optional<std::string> verse = chapter ? cardinal::number(span.substr(colon + 1), false, false)
                                                     : std::nullopt;
    return verse ? std::optional<std::string>(*chapter + " " + *verse) : std::nullopt;
}

std::optional<std::string> direct_words(std::string_view t, int32_t id) {
    const size_t blank = t.find(' ');
    switch (id) {
        case CLOCK_ID:
            return time::simple_weight(t) ? time::clock_words(t) : std::nullopt;
        case MONEY_ID:
            if (blank != std::string_view::npos) {
                if (const money::Currency * c = money::find_currency(t.substr(blank + 1))) {
                    return money::amount(t.substr(0, blank), *c);
                }
            }
            return std::nullopt;
        case MEASURE_ID:
            if (blank != std::string_view::npos) {
                if (const measure::Unit * u = measure::find_unit(t.substr(blank + 1))) {
                    return measure::quantity(t.substr(0, blank), *u);
                }
            }
            return std::nullopt;
        case NUMBER_ID:
            if (is_plain_number(t)) {
                const std::optional<cardinal::Reading> r = cardinal::basic(t);
                return r ? std::optional<std::string>(r->words) : std::nullopt;
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

void Union::candidates(std::u32string_view chars, size_t p, std::vector<lattice::Candidate> & out) const {
    // «5 − 3», «10 – 3 = 7» п'ять мінус три.
    if (common::minus_sign_between(chars, p) || common::sign_in_equation(chars, p, U"\u2013", U"дорівнює", U",.")) {
        push(out, p + 1, SIGN_WEIGHT, MINUS_ID);
        return;
    }
    if (common::division_slash(chars, p, U"дорівнює")) {
        push(out, p + 1, SIGN_WEIGHT, DIVIDED_ID);
        return;
    }
    // «3/4 + 1/2 = 5/4» три четвертих плюс одна друга дорівнює п'ять четвертих.
    if (common::spaced_sign_between_numbers(chars, p, U"=+")) {
        push(out, p + 1, SIGN_WEIGHT, chars[p] == '=' ? EQUALS_ID : PLUS_ID);
        return;
    }
    // «2 шт. х 25,50» дві штуки по двадцять п'ять ...: a count of items times the price of one.
    if (common::times_after_word(chars, p, U"шт.")) {
        push(out, p + 1, SIGN_WEIGHT, EACH_ID);
        return;
    }
    if (p > 0 && common::is_alphanumeric(chars[p - 1])) {
        return;
    }
    if (common::inside_long_grouped_number(chars, p)) {
        push(out, p + 3, LITERAL_WEIGHT, LITERAL_ID);
        return;
    }
    if (const std::optional<common::MonthYear> month = common::month_slash_year_at(chars, p)) {
        push(out, month->end, SIGN_WEIGHT, MONTH_YEAR_ID);
    }
    if (const std::optional<common::FloorOfFloors> floor = floor_of_floors(chars, p)) {
        push(out, floor->end, SIGN_WEIGHT, FLOOR_OF_FLOORS_ID);
    }
    if (const std::optional<common::NumberPair> height = feet_inches(chars, p)) {
        push(out, height->end, SIGN_WEIGHT, FEET_INCHES_ID);
    }
    if (const std::optional<common::DecimalOutOf> mark = mark_out_of(chars, p)) {
        push(out, mark->end, SIGN_WEIGHT, MARK_OUT_OF_ID);
    }
    if (delta_words(chars, p)) {
        push(out, p + 2, SIGN_WEIGHT, DELTA_ID);
    }
    if (const std::optional<common::NumberPair> time = common::marked_minutes_seconds(chars, p)) {
        push(out, time->end, SIGN_WEIGHT, MARKED_MINUTES_ID);
    }
    if (const std::optional<common::CountTimes> times = times_a_period(chars, p)) {
        push(out, times->end, SIGN_WEIGHT, TIMES_ID);
    }
    if (const std::optional<common::DigitWords> number = long_number(chars, p)) {
        push(out, number->end, SIGN_WEIGHT, LONG_NUMBER_ID);
    }
    if (const size_t end = unit_after_fraction_end(chars, p)) {
        push(out, end, MEASURE_WEIGHT, LITERAL_ID);
    }
    const size_t e = common::e_notation_end(chars, p);
    if (e > p && e_notation_words(chars.substr(p, e - p))) {
        push(out, e, SIGN_WEIGHT, E_NOTATION_ID);
    }
    if (const std::optional<common::TimedRace> race = common::lap_time_either_mark(chars, p)) {
        push(out, race->end, SIGN_WEIGHT, RACE_ID);
    }
    if (const std::optional<common::HoursRace> race = common::hours_race_time(chars, p)) {
        push(out, race->rest.end, SIGN_WEIGHT, HOURS_RACE_ID);
    }
    if (const std::optional<common::PortProtocol> port = common::port_protocol_at(chars, p)) {
        push(out, port->end, SIGN_WEIGHT, PORT_ID);
    }
    if (const size_t tyre = common::tyre_load_index_end(chars, p); tyre > p) {
        push(out, tyre, SIGN_WEIGHT, TYRE_INDEX_ID);
    }
    // «за 52:30», «41:05», «Тривалість: 3:45»: minutes past the hours of a day after "за" or a
    // word of a length of play, or with seconds led by a zero, are a race time; «30:25» alone may
    // be a score.
    static constexpr std::array<std::u32string_view, 6> DURATION_WORDS = {
        U"тривалість", U"Тривалість", U"тривалістю", U"Тривалістю", U"хронометраж", U"Хронометраж"};
    if (const std::optional<common::TimedRace> race = common::timed_race(chars, p, false);
        race &&
        (chars[race->end - 2] == '0' || common::word_before(chars, p, U"за") || common::word_before(chars, p, U"За"))) {
        push(out, race->end, SIGN_WEIGHT, MINUTES_SECONDS_ID);
    } else if (const std::optional<common::TimedRace> played = common::minutes_seconds_race(chars, p);
               played && common::label_word_before(chars, p, DURATION_WORDS)) {
        push(out, played->end, SIGN_WEIGHT, PLAYED_ID);
    }
    if (const std::optional<common::Pace> pace = pace_at(chars, p)) {
        push(out, pace->end, SIGN_WEIGHT, PACE_ID);
    }
    if (const std::optional<common::RaceDuration> gap = common::plus_race_gap(chars, p)) {
        push(out, gap->end, SIGN_WEIGHT, GAP_ID);
    }
    if (const std::optional<common::RaceDuration> gap = gap_after_word(chars, p)) {
        push(out, gap->end, SIGN_WEIGHT, GAP_AFTER_WORD_ID);
    }
    if (const std::optional<std::pair<std::string, size_t>> shutter = shutter_speed(chars, p)) {
        push(out, shutter->second, SIGN_WEIGHT, SHUTTER_ID);
    }
    if (const std::optional<common::DigitWords> card = common::masked_card_digits(chars, p, DIGITS)) {
        push(out, card->end, SIGN_WEIGHT, CARD_ID);
    }
    if (const std::optional<common::SuffixedOrdinal> km = kilometre_ordinal(chars, p)) {
        push(out, km->end, SIGN_WEIGHT, KILOMETRE_ID);
    }
    if (const std::optional<std::pair<size_t, std::string>> school = school_class(chars, p)) {
        push(out, school->first, SIGN_WEIGHT, SCHOOL_CLASS_ID);
    }
    if (const size_t end = quarter_end(chars, p); end > p) {
        push(out, end, SIGN_WEIGHT, QUARTER_ID);
    }
    if (const size_t end = common::added_minute_end(chars, p, U" плюс ", U"хвилині"); end > p) {
        push(out, end, SIGN_WEIGHT, ADDED_TIME_ID);
    }
    if (const size_t end = floor_end(chars, p); end > p) {
        push(out, end, SIGN_WEIGHT, FLOOR_ID);
    }
    const size_t n = chars.size();
    size_t limit = n;
    const char32_t first = chars[p];
    // «1,2 м.» at a sentence's end: metres, no «місто».
    if (chars.substr(p, 2) == U"м." && p >= 2 && chars[p - 1] == ' ' && common::is_ascii_digit(chars[p - 2]) &&
        ends_sentence(chars, p + 2)) {
        push(out, p + 2, LITERAL_WEIGHT, LITERAL_ID);
        return;
    }
    if (first >= 0xAA && common::is_alphabetic(first)) {
        // The word up to the next blank, looked at no further than one span.
        size_t e = p;
        bool letters = true;
        while (e < n && !text::is_lattice_space(chars[e]) && e - p < MAX_SPAN) {
            letters = letters && common::is_alphabetic(chars[e]);
            ++e;
        }
        if (letters && e - p == MAX_SPAN) {
            while (e < n && common::is_alphabetic(chars[e])) {
                ++e;
            }
            letters = e == n || text::is_lattice_space(chars[e]);
        }
        const std::string word = text::encode_utf8(chars.substr(p, e - p));
        // Cyrillic "Х" and "І" written for a Roman numeral: "ХХ ст.".
        const bool roman = word.find_first_not_of("\xD0\xA5\xD0\x86") == std::string::npos;
        if (letters && !is_context_word(word) && !roman) {
            if (!whitelist::is_abbreviation_key(word)) {
                push(out, e, LITERAL_WEIGHT, LITERAL_ID);
                return;
            }
            limit = e;
        }
    }
    const bool digit_start = starts_number(chars, p);
    const bool named_ratio =
        common::named_ratio(chars, p,
                            {U"розвед", U"розбавл", U"співвідношен", U"пропорці", U"масштаб", U"суміш", U"розчин"})
            .has_value();
    std::string buffer;
    bool all_letters = true;
    bool all_digits = true;
    bool alphanumeric = false;
    bool after_blank = false;
    bool word_seen = false;
    size_t word_start = 0;
    size_t evaluations = 0;
    size_t blanks = 0;
    size_t read_end = std::u32string_view::npos;  // the end of the last span that has a reading
    common::NumberWords numbers;
    for (size_t i = p; i < n;) {
        if (i - p == MAX_SPAN) {
            // A run of letters and digits longer than a span is evaluated once, whole.
            if (common::is_alphanumeric(chars[i - 1]) && (all_letters || all_digits)) {
                size_t e = i;
                while (e < n && common::is_alphanumeric(chars[e])) {
                    all_letters = all_letters && common::is_alphabetic(chars[e]);
                    all_digits = all_digits && common::is_ascii_digit(chars[e]);
                    ++e;
                }
                common::append_chars(buffer, chars.substr(i, e - i));
                if (all_letters || all_digits) {
                    evaluate(buffer, all_letters, all_digits, named_ratio, e, out);
                }
            }
            return;
        }
        const char32_t c = chars[i];
        text::append_utf8(buffer, c);
        numbers.add(c);
        if (text::is_lattice_space(c)) {
            if (++blanks > MAX_BLANKS) {
                return;
            }
            word_start = buffer.size();
            after_blank = true;
            word_seen = false;
        } else if (after_blank && digit_start) {
            const std::string_view w = std::string_view(buffer).substr(word_start);
            if (!continues(w, word_seen)) {
                return;
            }
            word_seen = word_seen || numeric_continuation::index().is_word(w);
        }
        all_letters = all_letters && common::is_alphabetic(c);
        all_digits = all_digits && common::is_ascii_digit(c);
        alphanumeric = alphanumeric || common::is_alphanumeric(c);
        ++i;
        // A span of marks alone reads only as its few one-character signs or as a rating
        // in stars; longer ones are left to the punctuation classifier.
        const bool boundary = i == n || !common::is_alphanumeric(chars[i]);
        if (boundary && (alphanumeric || i - p <= 3 || first == U'★') &&
            !(c == '.' && read_end == i - 1 && ends_sentence(chars, i)) && !spoon_goes_on(buffer, chars, i)) {
            const size_t before = out.size();
            if (!common::no_number_reading(numbers, c)) {
                evaluate(buffer, all_letters, all_digits, named_ratio, i, out);
            }
            const auto read = [](const lattice::Candidate & k) { return k.weight < LITERAL_WEIGHT; };
            if (std::any_of(out.begin() + static_cast<std::ptrdiff_t>(before), out.end(), read)) {
                read_end = i;
            }
            if (++evaluations == MAX_EVALUATIONS) {
                return;
            }
        }
        if (i == limit) {
            return;
        }
    }
}

// Rooms of a flat written with digits, "2-кімн." or "2-кімнатна".
bool rooms_written(std::u32string_view span) {
    const size_t hyphen = span.find(U'-');
    const std::u32string_view word = hyphen == std::u32string_view::npos ? U"" : span.substr(hyphen + 1);
    return hyphen > 0 && hyphen <= 2 && common::is_ascii_digit(span[0]) &&
           (word == U"кімн." || word == U"кімн" || word == U"кімнатна");
}

// Whether rooms at chars[start, end) are an object, after a verb of a listing or before "квартиру":
// «Продам 2-кімн. кв.» продам двокімнатну квартиру.
bool rooms_in_accusative(std::u32string_view chars, size_t start, size_t end) {
    static constexpr std::array<std::u32string_view, 14> VERBS = {U"Продам", U"продам", U"Здам",  U"здам",   U"Куплю",
                                                                  U"куплю",  U"Зніму",  U"зніму", U"Продаю", U"продаю",
                                                                  U"Здаю",   U"здаю",   U"Шукаю", U"шукаю"};
    const std::u32string_view noun = common::word_after(chars, end);
    return rooms_written(chars.substr(start, end - start)) &&
           (common::any_word_before(chars, start, VERBS) || noun == U"квартиру" || noun == U"кімнату");
}

// "кв." after such rooms: квартиру.
bool flat_in_accusative(std::u32string_view chars, size_t start, size_t end) {
    const std::u32string_view word = chars.substr(start, end - start);
    if ((word != U"кв." && word != U"кв") || start < 2 || chars[start - 1] != ' ') {
        return false;
    }
    const size_t blank = chars.rfind(U' ', start - 2);
    const size_t rooms = blank == std::u32string_view::npos ? 0 : blank + 1;
    return start - rooms <= 14 && rooms_in_accusative(chars, rooms, start - 1);
}

// Whether the word of a code stands before `start`, perhaps with what it gives after it: «код
// 1234», «PIN 0000», «код отримання 5678».
bool after_code_word(std::u32string_view chars, size_t start) {
    static constexpr std::array<std::u32string_view, 8> CODES = {U"код",     U"Код", U"кодом",   U"пін-код",
                                                                 U"Пін-код", U"PIN", U"PIN-код", U"ПІН-код"};
    static constexpr std::array<std::u32string_view, 4> GIVES = {U"отримання", U"підтвердження", U"доступу",
                                                                 U"активації"};
    if (common::any_word_before(chars, start, CODES)) {
        return true;
    }
    const std::u32string_view gives = common::word_before_blank(chars, start);
    return std::find(GIVES.begin(), GIVES.end(), gives) != GIVES.end() &&
           common::any_word_before(chars, start - gives.size() - 1, CODES);
}

// Whether the four digits at chars[start, end) are the first year of a span of years after "з" or
// "від": «з 1643 по 1715 рік», «від 1900 до 1950 року», a second year of four digits and a word
// of a year after it.
bool first_year_of_span(std::u32string_view chars, size_t start, size_t end) {
    static constexpr std::array<std::u32string_view, 4> FROM = {U"з", U"З", U"від", U"Від"};
    const std::u32string_view joint = chars.substr(end, 4);
    if (end - start != 4 || !common::any_word_before(chars, start, FROM) || (joint != U" по " && joint != U" до ")) {
        return false;
    }
    const size_t second = end + 4;
    const size_t second_end = common::digit_run_end(chars, second);
    return second_end == second + 4 && common::starts_with(chars, second_end, U" р");
}

// The form of the ordinal years that a year's noun or the adjective of a school, academic or
// financial year takes when it follows them at `end`: «2023/24 навчальному році» locative.
std::optional<ordinal::Form> form_before_year_word(std::u32string_view chars, size_t end) {
    static constexpr std::array<std::u32string_view, 4> ADJECTIVES = {U"навчальн", U"академічн", U"фінансов",
                                                                      U"шкільн"};
    const std::u32string_view word = common::word_after(chars, end);
    const bool adjective =
        std::any_of(ADJECTIVES.begin(), ADJECTIVES.end(),
                    [word](std::u32string_view stem) { return common::starts_with(word, 0, stem); }) &&
        common::starts_with(common::word_after(chars, end + 1 + word.size()), 0, U"р");
    const auto ends = [word](std::u32string_view ending) {
        return word.size() >= ending.size() && word.substr(word.size() - ending.size()) == ending;
    };
    if (word == U"рік" || (adjective && (ends(U"ий") || ends(U"ій")))) {
        return ordinal::MASCULINE;
    }
    if (word == U"року" || (adjective && ends(U"ого"))) {
        return ordinal::GENITIVE;
    }
    if (word == U"році" || (adjective && ends(U"ому"))) {
        return ordinal::LOCATIVE;
    }
    if (word == U"роком" || (adjective && ends(U"им"))) {
        return ordinal::INSTRUMENTAL;
    }
    return std::nullopt;
}

// A season's or a school year's two years parted by a slash, as slash_pair finds them: after its
// noun or a term's ("семестр") in the genitive with "років" after them unless a word of a year follows, «сезон 2023/24»
// дві тисячі двадцять третього — двадцять четвертого років; before a word of a year in its form,
// «у 2023/24 навчальному році» у дві тисячі двадцять третьому — двадцять четвертому.
std::optional<std::string> season_years(std::u32string_view chars, size_t start, size_t end, std::string_view text) {
    const std::optional<common::SlashPair> pair = common::slash_pair(text);
    const std::u32string_view noun = common::word_before_blank(chars, start);
    const bool after_noun = common::starts_with(noun, 0, U"сезон") || common::starts_with(noun, 0, U"Сезон") ||
                            common::starts_with(noun, 0, U"семестр") || common::starts_with(noun, 0, U"Семестр") ||
                            noun == U"рік" || noun == U"року" || noun == U"році";
    const std::optional<ordinal::Form> form_before = after_noun ? std::nullopt : form_before_year_word(chars, end);
    if (!pair || !pair->season || (!after_noun && !form_before)) {
        return std::nullopt;
    }
    const ordinal::Form form = form_before.value_or(ordinal::GENITIVE);
    const std::optional<std::string> first = ordinal::ordinal(pair->first, form);
    const std::optional<std::string> second = ordinal::ordinal(pair->second, form);
    if (!first || !second) {
        return std::nullopt;
    }
    const std::u32string_view next = common::word_after(chars, end);
    const bool year_word = next == U"р" || next.substr(0, 3) == U"рок" || next.substr(0, 3) == U"рік";
    return *first + " — " + *second + (year_word || form_before ? "" : " років");
}

// Whether a preposition of the locative stands before `start` and a noun in the plural locative,
// of five letters or more, after `end`: «у 5 містах», «на 3 сторінках», «при 2 дітях».
bool plural_locative_after(std::u32string_view chars, size_t start, size_t end) {
    static constexpr std::array<std::u32string_view, 10> PREPOSITIONS = {U"у",  U"У", U"в", U"В",   U"на",
                                                                         U"На", U"о", U"О", U"при", U"При"};
    const std::u32string_view noun = common::word_after(chars, end);
    return noun.size() >= 5 && noun[noun.size() - 1] == U'х' &&
           (noun[noun.size() - 2] == U'а' || noun[noun.size() - 2] == U'я') &&
           common::any_word_before(chars, start, PREPOSITIONS);
}

// A block, a lesson, a chapter, a season, a volume, a hall, a channel or a page in the locative after its
// preposition is a rank («у 3 корпусі» у третьому, «на 12 сторінці» на дванадцятій): a count
// would take the plural, «у 3 уроках».
std::optional<ordinal::Form> rank_in_place(std::u32string_view chars, size_t start, std::u32string_view noun) {
    static constexpr std::array<std::u32string_view, 4> IN = {U"у", U"У", U"в", U"В"};
    static constexpr std::array<std::u32string_view, 2> ON = {U"на", U"На"};
    static constexpr std::u32string_view IN_NOUNS[] = {U"корпусі", U"уроці", U"розділі", U"сезоні",
                                                       U"томі",    U"залі",  U"ряду"};
    static constexpr std::u32string_view ON_NOUNS[] = {U"уроці", U"сторінці", U"каналі"};
    const bool in = common::any_word_before(chars, start, IN) &&
                    std::find(std::begin(IN_NOUNS), std::end(IN_NOUNS), noun) != std::end(IN_NOUNS);
    const bool on = common::any_word_before(chars, start, ON) &&
                    std::find(std::begin(ON_NOUNS), std::end(ON_NOUNS), noun) != std::end(ON_NOUNS);
    if (!in && !on) {
        return std::nullopt;
    }
    return noun == U"сторінці" ? ordinal::FEMININE_LOCATIVE : ordinal::LOCATIVE;
}

void Union::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const std::u32string_view span = chars.substr(start, candidate.end - start);
    const int32_t id = candidate.id;
    // «5 − 3» п'ять мінус три.
    if (id == MINUS_ID) {
        candidate.text = name_tag("мінус");
        return;
    }
    // «10 / 2 = 5» десять поділити на два дорівнює п'ять.
    if (id == DIVIDED_ID) {
        candidate.text = name_tag("поділити на");
        return;
    }
    if (id == EQUALS_ID || id == PLUS_ID || id == EACH_ID) {
        candidate.text = name_tag(id == EQUALS_ID ? "дорівнює" : id == PLUS_ID ? "плюс" : "по");
        return;
    }
    if (id == E_NOTATION_ID) {
        candidate.text = name_tag(*e_notation_words(span));
        return;
    }
    if (const std::optional<std::string> season = season_years(chars, start, candidate.end, text::encode_utf8(span))) {
        candidate.text = name_tag(*season);
        return;
    }
    // A book's length closes its entry: «2019. — 345 с.» *триста сорок п'ять сторінок*.
    if (start >= 4 && (chars.substr(start - 4, 4) == U". — " || chars.substr(start - 4, 4) == U". – ")) {
        const std::string written = text::encode_utf8(span);
        const size_t blank = written.find(' ');
        const std::string_view digits = std::string_view(written).substr(0, blank);
        const std::string_view unit = blank == std::string::npos ? "" : std::string_view(written).substr(blank + 1);
        const std::optional<std::string> count =
            (unit == "с." || unit == "с") && digits.size() <= 4 && common::all_ascii_digits(digits)
                ? cardinal::number(digits, true, false)
                : std::nullopt;
        if (count) {
            const cardinal::Count form = cardinal::count_form(digits);
            candidate.text = name_tag(*count + (form == cardinal::ONE   ? " сторінка"
                                                : form == cardinal::FEW ? " сторінки"
                                                                        : " сторінок"));
            return;
        }
    }
    // A volume after "у" or "в" before a liquid is locative: «у 100 мл води» *у ста мілілітрах води*.
    static constexpr std::array<std::u32string_view, 5> LIQUIDS = {U"води", U"молока", U"розчину", U"спирту",
                                                                   U"буфера"};
    if (common::any_word_before(chars, start, std::array<std::u32string_view, 4>{U"у", U"У", U"в", U"В"}) &&
        std::find(LIQUIDS.begin(), LIQUIDS.end(), common::word_after(chars, candidate.end)) != LIQUIDS.end()) {
        const std::string written = text::encode_utf8(span);
        const measure::Unit * unit = whole_measure(written);
        if (unit != nullptr && (unit->one == "літр" || unit->one == "мілілітр")) {
            const std::string_view digits = std::string_view(written).substr(0, written.find(' '));
            const bool one = cardinal::count_form(digits) == cardinal::ONE;
            if (const std::optional<std::string> count = cardinal::locative(digits)) {
                candidate.text = name_tag(*count + " " + unit->one + (one ? "і" : "ах"));
                return;
            }
        }
    }
    // A room's number with a point after its word: «ауд. 2.14» *аудиторія два чотирнадцять*.
    static constexpr std::array<std::u32string_view, 18> ROOM_WORDS = {
        U"ауд.",     U"Ауд.",    U"аудиторія", U"Аудиторія", U"аудиторії", U"каб.", U"Каб.", U"кабінет", U"Кабінет",
        U"кабінеті", U"кімната", U"Кімната",   U"кімнаті",   U"зала",      U"Зала", U"залі", U"зал",     U"Зал"};
    if (const size_t point = span.find(U'.'); point != std::u32string_view::npos && point > 0 && point <= 2 &&
                                              span.size() - point - 1 >= 1 && span.size() - point - 1 <= 2 &&
                                              common::any_word_before(chars, start, ROOM_WORDS)) {
        const std::string written = text::encode_utf8(span);
        const std::string_view left = std::string_view(written).substr(0, point);
        std::string_view right = std::string_view(written).substr(point + 1);
        const bool zero = right.size() > 1 && right[0] == '0';
        right.remove_prefix(zero ? 1 : 0);
        const std::optional<std::string> first =
            common::all_ascii_digits(left) ? cardinal::number(left, false, false) : std::nullopt;
        const std::optional<std::string> second =
            common::all_ascii_digits(right) ? cardinal::number(right, false, false) : std::nullopt;
        if (first && second) {
            candidate.text = name_tag(*first + (zero ? " нуль " : " ") + *second);
            return;
        }
    }
    // «до ∞» *до нескінченності*.
    static constexpr std::array<std::u32string_view, 6> INFINITY_PREPOSITIONS = {U"до",  U"До",  U"від",
                                                                                 U"Від", U"при", U"При"};
    if (span == U"∞" && common::any_word_before(chars, start, INFINITY_PREPOSITIONS)) {
        candidate.text = name_tag("нескінченності");
        return;
    }
    // A reference range with no unit: «норма 3,9–6,1» від трьох цілих дев'яти десятих до шести цілих однієї десятої.
    const std::string written = text::encode_utf8(span);
    if (const std::optional<common::CommaDecimalRange> range = common::comma_decimal_range(written)) {
        const std::optional<std::string> low = decimal::core(range->low, true);
        const std::optional<std::string> high = low ? decimal::core(range->high, true) : std::nullopt;
        if (high) {
            candidate.text =
                name_tag(std::string(range->opening) + "від " + *low + " до " + *high + std::string(range->marks));
            return;
        }
    }
    if (flat_in_accusative(chars, start, candidate.end)) {
        candidate.text = name_tag("квартиру");
        return;
    }
    if (rooms_in_accusative(chars, start, candidate.end)) {
        for (const Reading & reading : outputs(text::encode_utf8(span))) {
            if (common::ends_with(reading.words, "кімнатна")) {
                candidate.text =
                    name_tag(reading.words.substr(0, reading.words.size() - std::string_view("а").size()) + "у");
                return;
            }
        }
    }
    // «будинок 9 пов.» дев'ятиповерховий.
    if (id == FLOOR_ID && house_before(chars, start) && span.find(U'/') == std::u32string_view::npos) {
        const std::string digits = text::encode_utf8(span.substr(0, span.find(U' ')));
        for (const Reading & reading : outputs(digits + "-поверховий")) {
            if (reading.cls == CARDINAL) {
                candidate.text = name_tag(reading.words);
                return;
            }
        }
    }
    if (id == FLOOR_ID) {
        static constexpr std::array<std::u32string_view, 2> ON = {U"на", U"На"};
        candidate.text = name_tag(floor_words(span, common::any_word_before(chars, start, ON)));
        return;
    }
    // «на 45+2 хвилині» на сорок п'ятій плюс другій.
    if (id == ADDED_TIME_ID) {
        const std::string written = text::encode_utf8(span);
        const std::string minute = written.substr(0, written.find(' '));
        const size_t added = written.rfind(' ') + 1;
        const std::string extra = written.substr(added, written.find_first_not_of("0123456789", added) - added);
        candidate.text = name_tag(*ordinal::ordinal(minute, ordinal::FEMININE_LOCATIVE) + " плюс " +
                                  *ordinal::ordinal(extra, ordinal::FEMININE_LOCATIVE));
        return;
    }
    if (id == QUARTER_ID) {
        candidate.text = name_tag(quarter_words(chars, start));
        return;
    }
    if (id == RACE_ID) {
        candidate.text =
            name_tag(race_words(*common::lap_time_either_mark(chars, start),
                                common::word_before(chars, start, U"за") || common::word_before(chars, start, U"За")));
        return;
    }
    if (id == TYRE_INDEX_ID) {
        // «R16 91V» дев'яносто один ві, no volts.
        const std::string index = text::encode_utf8(chars.substr(start, candidate.end - start - 1));
        candidate.text = name_tag(*cardinal::number(index, false, false) + " " +
                                  std::string(cardinal::latin_name(chars[candidate.end - 1])));
        return;
    }
    if (id == PORT_ID) {
        const common::PortProtocol port = *common::port_protocol_at(chars, start);
        candidate.text = name_tag(*cardinal::number(port.port, false, false) + (port.udp ? " ю ді пі" : " ті сі пі"));
        return;
    }
    if (id == HOURS_RACE_ID) {
        candidate.text = name_tag(
            hours_race_words(*common::hours_race_time(chars, start),
                             common::word_before(chars, start, U"за") || common::word_before(chars, start, U"За")));
        return;
    }
    if (id == GAP_ID) {
        candidate.text = name_tag(gap_words(*common::plus_race_gap(chars, start)));
        return;
    }
    if (id == SHUTTER_ID) {
        candidate.text = name_tag(shutter_speed(chars, start)->first);
        return;
    }
    if (id == GAP_AFTER_WORD_ID) {
        candidate.text = name_tag(gap_words(*gap_after_word(chars, start), ""));
        return;
    }
    if (id == CARD_ID) {
        candidate.text = name_tag(common::masked_card_digits(chars, start, DIGITS)->words);
        return;
    }
    if (id == MONTH_YEAR_ID) {
        const common::MonthYear month = *common::month_slash_year_at(chars, start);
        candidate.text = name_tag(families::month_and_year(month.month, month.year));
        return;
    }
    if (id == FEET_INCHES_ID) {
        candidate.text = name_tag(feet_inches_words(*feet_inches(chars, start)));
        return;
    }
    if (id == MARK_OUT_OF_ID) {
        candidate.text = name_tag(mark_out_of_words(*mark_out_of(chars, start)));
        return;
    }
    if (id == MARKED_MINUTES_ID) {
        candidate.text = name_tag(marked_minutes_words(*common::marked_minutes_seconds(chars, start)));
        return;
    }
    if (id == DELTA_ID) {
        candidate.text = name_tag(*delta_words(chars, start));
        return;
    }
    if (id == FLOOR_OF_FLOORS_ID) {
        const common::FloorOfFloors floor = *floor_of_floors(chars, start);
        candidate.text = name_tag(text::encode_utf8(floor.word) + " " +
                                  *ordinal::ordinal(std::to_string(floor.floor), ordinal::MASCULINE) + " з " +
                                  *cardinal::number(std::to_string(floor.floors), false, true));
        return;
    }
    if (id == TIMES_ID) {
        const std::string count = std::to_string(times_a_period(chars, start)->count);
        static constexpr std::array<std::string_view, 3> TIMES = {" раз", " рази", " разів"};
        candidate.text = name_tag(*cardinal::number(count, false, false) +
                                  std::string(TIMES[static_cast<size_t>(cardinal::count_form(count))]));
        return;
    }
    if (id == LONG_NUMBER_ID) {
        candidate.text = name_tag(long_number(chars, start)->words);
        return;
    }
    if (id == PLAYED_ID) {
        const common::TimedRace played = *common::minutes_seconds_race(chars, start);
        candidate.text = name_tag(minutes_seconds_words(played.minutes, played.seconds));
        return;
    }
    if (id == MINUTES_SECONDS_ID) {
        const common::TimedRace race = *common::timed_race(chars, start, false);
        const std::string words = minutes_seconds_words(race.minutes, race.seconds);
        const bool after_za = common::word_before(chars, start, U"за") || common::word_before(chars, start, U"За");
        candidate.text = name_tag(after_za ? accusative(words) : words);
        return;
    }
    // «Учні 9-А класу» дев'ятого А класу.
    if (id == SCHOOL_CLASS_ID) {
        candidate.text = name_tag(school_class(chars, start)->second);
        return;
    }
    // «на 45-му км» на сорок п'ятому кілометрі, «з 5-го км» з п'ятого кілометра.
    if (id == KILOMETRE_ID) {
        const common::SuffixedOrdinal km = *kilometre_ordinal(chars, start);
        static constexpr std::pair<ordinal::Form, std::string_view> FORMS[] = {{ordinal::LOCATIVE, " кілометрі"},
                                                                               {ordinal::GENITIVE, " кілометра"},
                                                                               {ordinal::MASCULINE, " кілометр"},
                                                                               {ordinal::MASCULINE, " кілометр"}};
        const std::optional<std::string> words = ordinal::ordinal(km.digits, FORMS[km.suffix].first);
        candidate.text = words ? name_tag(*words + std::string(FORMS[km.suffix].second)) : "";
        return;
    }
    // «5:15 хв/км» п'ять хвилин п'ятнадцять секунд на кілометр.
    if (id == PACE_ID) {
        const common::Pace pace = *pace_at(chars, start);
        candidate.text = name_tag(minutes_seconds_words(pace.minutes, pace.seconds) + " на кілометр");
        return;
    }
    // A unit after a fraction is in the genitive singular: «½ кг» одна друга кілограма.
    if (const std::optional<common::WordAfterFraction> word =
            common::word_after_fraction(chars, start, candidate.end)) {
        // A unit of two abbreviated words keeps its last point in its key: «½ ч. л.».
        const measure::Unit * unit = measure::find_unit(word->key);
        if (unit == nullptr && word->key.find('.') != std::string::npos) {
            unit = measure::find_unit(word->key + ".");
        }
        if (unit != nullptr) {
            candidate.text = name_tag(unit->fraction + word->marks);
            return;
        }
    }
    // «у 90-х рр.» у дев'яностих роках, «з 90-х рр.» з дев'яностих років.
    if (span == U"рр." || span == U"рр") {
        if (const std::optional<std::string_view> word = decade_years_word(chars, start)) {
            // Nor before a century: «у 90-х рр. ХХ ст.».
            size_t roman = candidate.end + 1;
            while (roman < chars.size() && roman - candidate.end < 8 && text::among(U"ХІXIV", chars[roman])) {
                ++roman;
            }
            const bool century = roman > candidate.end + 1 && chars.substr(roman, 3) == U" ст";
            const bool ends = span == U"рр." && !century && ends_sentence(chars, candidate.end);
            candidate.text = name_tag(std::string(*word) + (ends ? "." : ""));
            return;
        }
    }
    // Its point ends a sentence only before a capital or the end: «у 2022 і 2023 рр. ціни зросли».
    if ((span == U"рр." || span == U"рр") && start >= 5 &&
        joined_year_form(chars, start - 5, start - 1) == ordinal::LOCATIVE) {
        candidate.text = name_tag(span == U"рр." && ends_sentence(chars, candidate.end) ? "роках." : "роках");
        return;
    }
    if (id >= LITERAL_ID && id < LITERAL_ID + 1000) {
        candidate.text = "name: \"";
        common::append_chars(candidate.text, span);
        candidate.text.push_back('"');
        return;
    }
    const std::string t = text::encode_utf8(span);
    if (const std::optional<std::string> years = bracketed_years(chars, start, candidate.end)) {
        candidate.text = name_tag(*years);
        return;
    }
    if (const std::optional<ordinal::Form> form = joined_year_form(chars, start, candidate.end)) {
        if (const std::optional<std::string> year = ordinal::ordinal(t, *form)) {
            candidate.text = name_tag(*year);
            return;
        }
    }
    if (const std::optional<std::string> season = season_episode(t)) {
        candidate.text = name_tag(*season);
        return;
    }
    if (const std::optional<std::string> verse = bible_verse(chars, start, t)) {
        candidate.text = name_tag(*verse);
        return;
    }
    // «5 ≠ 3» п'ять не дорівнює трьом.
    if (id == NUMBER_ID && common::word_before(chars, start, U"≠")) {
        if (const std::optional<std::string> words = cardinal::dative(t)) {
            candidate.text = name_tag(*words);
            return;
        }
    }
    // A grade and a building's block are ranks: «лікар 1 категорії» першої категорії, «слюсар 5
    // розряду» п'ятого, «у 3 корпусі» у третьому; a count would take «однієї» only after a
    // preposition and «категорій» from five, two to four ranks after a word of a grade.
    static constexpr std::array<std::u32string_view, 14> GRADED = {
        U"лікар",    U"лікаря", U"інвалід", U"інваліда", U"інвалідом",    U"інвалідність", U"інвалідності",
        U"фахівець", U"слюсар", U"слюсаря", U"електрик", U"зварювальник", U"токар",        U"монтажник"};
    if (id == NUMBER_ID && common::all_ascii_digits(t) && t.size() <= 3 && t[0] != '0') {
        const std::u32string_view rank_noun = common::word_after(chars, candidate.end);
        const bool grade = (rank_noun == U"категорії" || rank_noun == U"групи") &&
                           (cardinal::count_form(t) != cardinal::FEW || common::any_word_before(chars, start, GRADED));
        std::optional<ordinal::Form> form;
        if (grade && !after_genitive_word(chars, start)) {
            form = ordinal::FEMININE_GENITIVE;
        } else if (rank_noun == U"проби" && t.size() == 3) {
            // «срібло 925 проби» дев'ятсот двадцять п'ятої проби: a metal's fineness is a rank.
            form = ordinal::FEMININE_GENITIVE;
        } else if (rank_noun == U"розряду" && !after_genitive_word(chars, start)) {
            form = ordinal::GENITIVE;
        } else if (const std::optional<ordinal::Form> place = rank_in_place(chars, start, rank_noun)) {
            form = place;
        } else if (noun_after(chars, candidate.end, std::array<std::u32string_view, 2>{U"під'їзд", U"сезон"})) {
            // «3 сезон» третій сезон: a count would take «сезони».
            form = ordinal::MASCULINE;
        } else if (cardinal::count_form(t) != cardinal::ONE && (rank_noun == U"серію" || rank_noun == U"серія")) {
            // «5 серію» п'яту серію, «2 серія» друга: a count would take «серій», «серії».
            form = rank_noun == U"серію" ? ordinal::FEMININE_ACCUSATIVE : ordinal::FEMININE;
        }
        if (form) {
            candidate.text = name_tag(*ordinal::ordinal(t, *form));
            return;
        }
    }
    bool feminine = false;
    if (id == NUMBER_ID && t.size() <= 3 && before_instrumental(chars, start, candidate.end, feminine)) {
        if (const std::optional<std::string> words = cardinal::instrumental(t, feminine)) {
            candidate.text = name_tag(*words);
            return;
        }
    }
    // A tax or register number is read digit by digit: «РНОКПП 3012345678», «ЄДРПОУ 12345678».
    // So is an account of eight digits or more: «Особовий рахунок 1234567890».
    static constexpr std::array<std::u32string_view, 8> REGISTER_WORDS = {U"РНОКПП", U"РНОКПП:", U"ІПН", U"ІПН:",
                                                                          U"ЄДРПОУ", U"ЄДРПОУ:", U"МФО", U"МФО:"};
    static constexpr std::array<std::u32string_view, 2> ACCOUNT_WORDS = {U"рахунок", U"рахунок:"};
    const bool register_number = t.size() >= 6 && t.size() <= 12 &&
                                 (common::any_word_before(chars, start, REGISTER_WORDS) ||
                                  (t.size() >= 8 && common::any_word_before(chars, start, ACCOUNT_WORDS)));
    // And a code: «код отримання 1234»; and a postal code: «індекс 79000».
    static constexpr std::array<std::u32string_view, 4> POSTAL_WORDS = {U"індекс", U"Індекс", U"індекс:", U"Індекс:"};
    const bool code = (t.size() >= 4 && t.size() <= 8 && after_code_word(chars, start)) ||
                      (t.size() == 5 && common::any_word_before(chars, start, POSTAL_WORDS));
    if (id == NUMBER_ID && common::all_ascii_digits(t) && (register_number || code)) {
        std::string words;
        for (const char c : t) {
            words += (words.empty() ? "" : " ") + cardinal::number(std::string_view(&c, 1), false, false).value_or("");
        }
        candidate.text = name_tag(words);
        return;
    }
    // A day of the month: «до 20 числа» до двадцятого числа, «по 15 число» по п'ятнадцяте; «2 числа»
    // may be a count and is read as one unless a preposition stands before.
    const std::u32string_view day_noun = common::word_after(chars, candidate.end);
    if (id == NUMBER_ID && (day_noun == U"числа" || day_noun == U"число") && common::all_ascii_digits(t) &&
        t.size() <= 2 && t[0] != '0' && std::stoul(t) <= 31) {
        const cardinal::Count form = cardinal::count_form(t);
        const bool rank =
            day_noun == U"числа" ? form != cardinal::FEW || after_genitive_word(chars, start) : form != cardinal::ONE;
        if (const std::optional<std::string> words =
                rank ? ordinal::ordinal(t, day_noun == U"числа" ? ordinal::GENITIVE : ordinal::NEUTER) : std::nullopt) {
            candidate.text = name_tag(*words);
            return;
        }
    }
    // The first day of a range of days: «з 1 по 15 число» з першого по п'ятнадцяте число; so the
    // first of a range of classes or floors: «з 5 по 7 клас» з п'ятого по сьомий клас.
    static constexpr std::array<std::u32string_view, 4> FROM = {U"з", U"З", U"від", U"Від"};
    static constexpr std::array<std::u32string_view, 10> SPAN_RANKS = {
        U"число", U"числа", U"клас", U"класу", U"поверх", U"поверху", U"курс", U"курсу", U"вагон", U"вагона"};
    if (id == NUMBER_ID && common::all_ascii_digits(t) && t.size() <= 2 && t[0] != '0' && std::stoul(t) <= 31 &&
        common::any_word_before(chars, start, FROM)) {
        const std::u32string_view to = chars.substr(candidate.end, 4);
        size_t day = candidate.end + 4;
        while (day < chars.size() && day < candidate.end + 6 && common::is_ascii_digit(chars[day])) {
            ++day;
        }
        const std::u32string_view noun = common::word_after(chars, day);
        if ((to == U" по " || to == U" до ") && day > candidate.end + 4 &&
            std::find(SPAN_RANKS.begin(), SPAN_RANKS.end(), noun) != SPAN_RANKS.end()) {
            candidate.text = name_tag(*ordinal::ordinal(t, ordinal::GENITIVE));
            return;
        }
    }
    // A track or a platform of a station: «з 3 колії» з третьої колії, «на 2 платформу» на другу.
    static constexpr std::array<std::u32string_view, 6> OUT_OF = {U"з", U"З", U"із", U"Із", U"зі", U"Зі"};
    static constexpr std::array<std::u32string_view, 2> ON_TO = {U"на", U"На"};
    const std::u32string_view station_noun = common::word_after(chars, candidate.end);
    const bool track = station_noun.substr(0, 3) == U"кол" || station_noun.substr(0, 3) == U"пла";
    if (id == NUMBER_ID && common::all_ascii_digits(t) && t.size() <= 2 && t[0] != '0' && track) {
        std::optional<ordinal::Form> form;
        if ((station_noun == U"колії" || station_noun == U"платформи") &&
            common::any_word_before(chars, start, OUT_OF)) {
            form = ordinal::FEMININE_GENITIVE;
        } else if ((station_noun == U"колію" || station_noun == U"платформу") &&
                   common::any_word_before(chars, start, ON_TO)) {
            form = ordinal::FEMININE_ACCUSATIVE;
        } else if (station_noun == U"платформі" && common::any_word_before(chars, start, ON_TO)) {
            form = ordinal::FEMININE_LOCATIVE;
        }
        if (form) {
            candidate.text = name_tag(*ordinal::ordinal(t, *form));
            return;
        }
    }
    // Two to four persons after a preposition of the accusative are animate: «за 2 кандидатів» за
    // двох кандидатів.
    static constexpr std::array<std::u32string_view, 6> FOR_ABOUT = {U"за", U"За", U"на", U"На", U"про", U"Про"};
    static constexpr std::array<std::u32string_view, 16> PERSONS = {
        U"кандидатів", U"людей", U"дітей",     U"пасажирів", U"гостей",   U"учасників", U"гравців",  U"працівників",
        U"студентів",  U"учнів", U"пацієнтів", U"туристів",  U"клієнтів", U"депутатів", U"глядачів", U"осіб"};
    if (id == NUMBER_ID && (t == "2" || t == "3" || t == "4") && noun_after(chars, candidate.end, PERSONS) &&
        common::any_word_before(chars, start, FOR_ABOUT)) {
        candidate.text = name_tag(*cardinal::number(t, false, true));
        return;
    }
    // A number grouped by a blank is no year: «з 1 999 до 2 500 грн».
    const std::optional<std::string> grouped = t.find(' ') != std::string::npos || t.find("\u00A0") != std::string::npos
                                                   ? cardinal::ungrouped(t)
                                                   : std::nullopt;
    if (id == NUMBER_ID && (t.size() <= 3 || grouped || total_of_share(chars, start)) &&
        (after_genitive_word(chars, start) || genitive_before_years(chars, candidate.end, t))) {
        // «до 1 години» до однієї години.
        const bool feminine = feminine_noun_after(chars, candidate.end);
        if (const std::optional<std::string> words = cardinal::number(grouped.value_or(t), feminine, true)) {
            candidate.text = name_tag(*words);
            return;
        }
    }
    if (after_genitive_word(chars, start)) {
        // A number with a scale word after such a word: «близько 1,5 млн» близько однієї цілої
        // п'яти десятих мільйона.
        if (const std::optional<std::string> words = families::scaled_genitive(t)) {
            candidate.text = name_tag(*words);
            return;
        }
        // An amount of money: «до 5 млн грн» до п'яти мільйонів гривень.
        if (const std::optional<std::string> words = families::money_genitive(t)) {
            candidate.text = name_tag(*words);
            return;
        }
        // A signed count, its sign said first: «від -3 до +4» від мінус трьох до плюс чотирьох.
        std::string_view digits(t);
        const std::string_view sign = common::strip_minus(digits)             ? "мінус "
                                      : digits.size() > 1 && digits[0] == '+' ? "плюс "
                                                                              : "";
        digits.remove_prefix(sign == "плюс " ? 1 : 0);
        const std::optional<std::string> words =
            !sign.empty() && digits.size() <= 3 && common::all_ascii_digits(digits) && digits[0] != '0'
                ? cardinal::number(digits, false, true)
                : std::nullopt;
        if (words) {
            candidate.text = name_tag(std::string(sign) + *words);
            return;
        }
    }
    // A whole temperature after "при" is locative: «при 180 °C» при ста вісімдесяти градусах Цельсія.
    if (common::any_word_before(chars, start, std::array<std::u32string_view, 2>{U"при", U"При"})) {
        if (const std::optional<std::string> words = signed_temperatures(t)) {
            candidate.text = name_tag(*words);
            return;
        }
        const std::string_view written(t);
        const measure::Unit * unit = whole_measure(written);
        const std::string_view degree = "градус";
        if (unit != nullptr && common::starts_with(unit->one, degree)) {
            const std::string_view digits = written.substr(0, written.find_first_not_of("0123456789"));
            const bool one = cardinal::count_form(digits) == cardinal::ONE;
            candidate.text = name_tag(*cardinal::locative(digits) + (one ? " градусі" : " градусах") +
                                      unit->one.substr(degree.size()));
            return;
        }
        // «при 3000 об/хв» при трьох тисячах обертів на хвилину.
        const std::string_view digits = written.substr(0, std::min(written.find(' '), written.size()));
        const measure::Unit * turns = digits.size() > 3 && digits.size() <= 6 && digits.size() < written.size() &&
                                              common::all_ascii_digits(digits)
                                          ? measure::find_unit(written.substr(digits.size() + 1))
                                          : unit;
        const std::optional<std::string> count =
            turns != nullptr && turns->one == "оберт на хвилину" ? cardinal::locative(digits) : std::nullopt;
        if (count) {
            const bool thousands = digits.size() > 3 && common::ends_with(digits, "000");
            const std::string_view noun = thousands                                       ? " обертів"
                                          : cardinal::count_form(digits) == cardinal::ONE ? " оберті"
                                                                                          : " обертах";
            candidate.text = name_tag(*count + std::string(noun) + " на хвилину");
            return;
        }
    }
    // So is a count before the word: «при 180 градусах» при ста вісімдесяти градусах.
    const std::u32string_view degrees = common::word_after(chars, candidate.end);
    if (id == NUMBER_ID && common::all_ascii_digits(t) && t.size() <= 4 && t[0] != '0' &&
        (degrees == U"градусах" || degrees == U"градусі") &&
        common::any_word_before(chars, start, std::array<std::u32string_view, 2>{U"при", U"При"})) {
        if (const std::optional<std::string> words = cardinal::locative(t)) {
            candidate.text = name_tag(*words);
            return;
        }
    }
    // A count before a plural locative after its preposition: «у 5 містах» у п'яти містах; a decade
    // before «роках» is an ordinal: «у 1990 роках» у тисяча дев'ятсот дев'яностих роках.
    if (id == NUMBER_ID && common::all_ascii_digits(t) && t.size() <= 9 && t[0] != '0' &&
        cardinal::count_form(t) != cardinal::ONE && plural_locative_after(chars, start, candidate.end)) {
        const bool years = common::word_after(chars, candidate.end) == U"роках";
        if (const std::optional<std::string> words = !years ? cardinal::locative(t)
                                                     : t.size() >= 2 && t.size() <= 4 && t.back() == '0'
                                                         ? ordinal::ordinal(t, ordinal::PLURAL_GENITIVE)
                                                         : std::nullopt) {
            candidate.text = name_tag(*words);
            return;
        }
    }
    // A whole count of spoons after "у" or "в" is locative: «у 1 ст. л. води» у одній столовій ложці
    // води.
    static constexpr std::array<std::array<std::string_view, 3>, 2> SPOON_LOCATIVES = {{
        {"столова ложка", "столовій ложці", "столових ложках"},
        {"чайна ложка", "чайній ложці", "чайних ложках"},
    }};
    if (common::any_word_before(chars, start, std::array<std::u32string_view, 4>{U"у", U"У", U"в", U"В"})) {
        const measure::Unit * unit = whole_measure(t);
        for (const auto & [one, singular, plural] : SPOON_LOCATIVES) {
            if (unit != nullptr && unit->one == one) {
                const std::string_view digits = std::string_view(t).substr(0, t.find_first_not_of("0123456789"));
                const bool single = cardinal::count_form(digits) == cardinal::ONE;
                candidate.text =
                    name_tag(*cardinal::locative(digits, true) + " " + std::string(single ? singular : plural));
                return;
            }
        }
    }
    // A whole percentage after "з" (with) is in the instrumental: «крем з 10 % ніацинаміду» з десятьма
    // відсотками; one that opens a range from "з" to "до" is not.
    if (common::any_word_before(chars, start, FROM_WORDS) && chars.substr(candidate.end, 4) != U" до " &&
        chars.substr(candidate.end, 4) != U" по ") {
        const measure::Unit * unit = whole_measure(t);
        const std::string_view digits = std::string_view(t).substr(0, t.find_first_not_of("0123456789"));
        const std::optional<std::string> words =
            unit != nullptr && unit->one == "відсоток" ? cardinal::instrumental(digits, false) : std::nullopt;
        if (words) {
            const bool one = cardinal::count_form(digits) == cardinal::ONE;
            candidate.text = name_tag(*words + (one ? " відсотком" : " відсотками"));
            return;
        }
        // A decimal one takes the genitive of its unit: «з 0,5 % ретинолу» з нулем цілих п'ятьма десятими
        // відсотка.
        const std::string_view sign = common::ends_with(t, " %") ? " %" : "\u00A0%";
        const std::optional<std::string> decimal_words =
            t.find(',') != std::string::npos && common::ends_with(t, sign)
                ? decimal::instrumental(std::string_view(t).substr(0, t.size() - sign.size()))
                : std::nullopt;
        if (decimal_words) {
            candidate.text = name_tag(*decimal_words + " відсотка");
            return;
        }
    }
    // A whole percentage or measure after such a word too, its sign said first: «проти 21 %»
    // проти двадцяти одного відсотка, «до 100 Мбіт/с» до ста мегабіт на секунду, «до +25 °C» до
    // плюс двадцяти п'яти градусів Цельсія; a measure after "вартість": «Вартість 1 кв. м»
    // вартість одного квадратного метра.
    static constexpr std::array<std::u32string_view, 2> PRICE_WORDS = {U"Вартість", U"вартість"};
    const bool price = common::any_word_before(chars, start, PRICE_WORDS);
    if (after_genitive_word(chars, start) || price) {
        std::string_view written(t);
        const std::string_view sign = common::strip_minus(written)        ? "мінус "
                                      : common::starts_with(written, "+") ? "плюс "
                                                                          : "";
        written.remove_prefix(sign == "плюс " ? 1 : 0);
        // «до 3000 м» до трьох тисяч метрів: a unit after four to six digits tells no year.
        const measure::Unit * unit = whole_measure(written, 6);
        const std::string_view digits = written.substr(0, written.find_first_not_of("0123456789"));
        const bool governed = unit != nullptr && (!price || unit->one != "відсоток");
        const std::optional<std::string> words =
            governed ? cardinal::number(digits, unit->feminine, true) : std::nullopt;
        if (words) {
            const bool one = cardinal::count_form(digits) == cardinal::ONE;
            candidate.text = name_tag(std::string(sign) + *words + " " + (one ? unit->fraction : unit->many));
            return;
        }
        // A decimal, bare or before a unit: «до 5,0» до п'яти цілих нуля десятих, «до 3,5 ммоль/л» до
        // трьох цілих п'яти десятих мілімоля на літр.
        const size_t comma = written.find(',');
        const size_t end = comma == std::string_view::npos ? comma : written.find_first_not_of("0123456789", comma + 1);
        std::string_view key = end == std::string_view::npos ? std::string_view() : written.substr(end);
        if (common::starts_with(key, " ")) {
            key.remove_prefix(1);
        }
        const measure::Unit * decimal_unit = key.empty() ? nullptr : measure::find_unit(key);
        const std::optional<std::string> decimal_words =
            comma != std::string_view::npos && comma > 0 && end != comma + 1 && !price &&
                    cardinal::ungrouped(written.substr(0, comma)) && (key.empty() || decimal_unit != nullptr)
                ? decimal::core(written.substr(0, end), true)
                : std::nullopt;
        if (decimal_words) {
            candidate.text = name_tag(std::string(sign) + *decimal_words +
                                      (decimal_unit != nullptr ? " " + decimal_unit->fraction : std::string()));
            return;
        }
    }
    // A dose of one unit after "по" is locative: «по 1 табл.» по одній таблетці, «по 1 кг» по
    // одному кілограму.
    if (common::word_before(chars, start, U"по") || common::word_before(chars, start, U"По")) {
        const measure::Unit * unit = common::starts_with(t, "1") ? whole_measure(t) : nullptr;
        const std::string locative =
            unit != nullptr && t.find_first_not_of("0123456789") == 1 ? dose_locative(*unit) : "";
        if (!locative.empty()) {
            candidate.text = name_tag((unit->feminine ? "одній " : "одному ") + locative);
            return;
        }
    }
    if (const std::optional<std::string> words = feminine_locative_ordinal(chars, start, candidate.end)) {
        candidate.text = name_tag(*words);
        return;
    }
    if (!after_genitive_word(chars, start)) {
        if (const std::optional<std::string> half = one_and_a_half(t, common::word_after(chars, candidate.end))) {
            candidate.text = name_tag(*half);
            return;
        }
    }
    if (id == NUMBER_ID && t == "1" && common::word_before(chars, start, U"по") &&
        std::find(FEMININE_LOCATIVES.begin(), FEMININE_LOCATIVES.end(), common::word_after(chars, candidate.end)) !=
            FEMININE_LOCATIVES.end()) {
        candidate.text = name_tag("одній");
        return;
    }
    // Before a common feminine noun a count takes the feminine: «на 2 ночі» на дві ночі, «понад 21
    // тисячу» понад двадцять одну тисячу.
    const bool accusative_noun = noun_after(chars, candidate.end, FEMININE_ACCUSATIVES);
    if (id == NUMBER_ID && common::all_ascii_digits(t) &&
        (accusative_noun || feminine_noun_after(chars, candidate.end))) {
        if (const std::optional<std::string> words = cardinal::number(t, true, false)) {
            candidate.text = name_tag(accusative_noun ? accusative(*words) : *words);
            return;
        }
    }
    // «2 поверх», «3 місце», «4 урок»: a count would take «поверхи», «місця», so the number is a rank; so is
    // one after a form of «посісти» or «зайняти» («посів 1 місце»); else one place is «одне».
    static constexpr std::array<std::u32string_view, 9> TOOK_WORDS = {
        U"посів", U"посіла", U"посіли", U"посіло", U"зайняв", U"зайняла", U"зайняли", U"займає", U"займають"};
    const std::u32string_view rank_noun = common::word_after(chars, candidate.end);
    // A league's matchday or a half: «15 туру» п'ятнадцятого туру, «у 3 турі» у третьому турі, «у 2 таймі».
    if (id == NUMBER_ID && common::all_ascii_digits(t) && t.size() <= 2 && t[0] != '0' &&
        (rank_noun == U"туру" || rank_noun == U"турі" || rank_noun == U"тайму" || rank_noun == U"таймі")) {
        if (const std::optional<std::string> words =
                ordinal::ordinal(t, rank_noun.back() == U'у' ? ordinal::GENITIVE : ordinal::LOCATIVE)) {
            candidate.text = name_tag(*words);
            return;
        }
    }
    if (id == NUMBER_ID && common::all_ascii_digits(t) && t[0] != '0' &&
        first_year_of_span(chars, start, candidate.end)) {
        if (const std::optional<std::string> words = ordinal::ordinal(t, ordinal::GENITIVE)) {
            candidate.text = name_tag(*words);
            return;
        }
    }
    // Neuter nouns one often stands before: «1 ліжко» одне ліжко.
    static constexpr std::array<std::u32string_view, 4> NEUTER_NOUNS = {U"ліжко", U"вікно", U"яйце", U"число"};
    const bool neuter = std::find(NEUTER_NOUNS.begin(), NEUTER_NOUNS.end(), rank_noun) != NEUTER_NOUNS.end();
    if (id == NUMBER_ID && common::all_ascii_digits(t) && t.size() <= 3 && t[0] != '0' &&
        (rank_noun == U"поверх" || rank_noun == U"місце" || rank_noun == U"тур" || rank_noun == U"тайм" ||
         rank_noun == U"сет" || rank_noun == U"урок" || (neuter && cardinal::count_form(t) == cardinal::ONE))) {
        const bool one = cardinal::count_form(t) == cardinal::ONE;
        // «5 тур» п'ятий тур: a count would take «тури», «турів»; «1 тур» may be a count, but not
        // as a fixture list's heading, «1 тур:».
        const bool round = rank_noun == U"тур";
        const bool heading = round && common::char_at(chars, candidate.end + 4) == ':';
        std::optional<std::string> words;
        // «4 урок» четвертий урок; «1 урок» may be a count.
        const bool lesson = rank_noun == U"урок";
        if ((round && one && !heading) || (lesson && one)) {
            words = cardinal::number(t, false, false);
        } else if (!neuter && (rank_noun == U"поверх" || rank_noun == U"тайм" || rank_noun == U"сет" || round || !one ||
                               common::any_word_before(chars, start, TOOK_WORDS))) {
            words = ordinal::ordinal(t, rank_noun == U"місце" ? ordinal::NEUTER : ordinal::MASCULINE);
        } else if ((words = cardinal::number(t, false, false)) && common::ends_with(*words, "один")) {
            words->replace(words->size() - std::string_view("один").size(), std::string_view("один").size(), "одне");
        }
        if (words) {
            candidate.text = name_tag(*words);
            return;
        }
    }
    // A shift pattern after "графік", «графік 5/2»: п'ять через два (days on and off).
    static constexpr std::array<std::u32string_view, 6> SCHEDULE_WORDS = {U"графік",  U"Графік",   U"графіка",
                                                                          U"графіку", U"графіком", U"графіці"};
    if (t.size() == 3 && t[1] == '/' && t[0] >= '1' && t[0] <= '7' && t[2] >= '1' && t[2] <= '7' &&
        common::any_word_before(chars, start, SCHEDULE_WORDS)) {
        const std::optional<std::string> on = cardinal::number(t.substr(0, 1), false, false);
        const std::optional<std::string> off = on ? cardinal::number(t.substr(2), false, false) : std::nullopt;
        if (off) {
            candidate.text = name_tag(*on + " через " + *off);
            return;
        }
    }
    // Two sizes of clothing, «розмір 38/40»: тридцять вісім – сорок, no fraction.
    if (const auto sizes =
            common::size_pair_after_words(chars, start, t,
                                          {U"розмір", U"Розмір", U"розмір:", U"Розмір:", U"розміру", U"розміри",
                                           U"зріст", U"Зріст", U"дитячий", U"Дитячий", U"дитяча", U"дитячі"})) {
        const std::optional<std::string> first = cardinal::number(sizes->first, false, false);
        const std::optional<std::string> second = first ? cardinal::number(sizes->second, false, false) : std::nullopt;
        if (second) {
            candidate.text = name_tag(*first + " – " + *second);
            return;
        }
    }
    if (const std::optional<std::string> score = points_out_of(chars, start, candidate.end, t);
        score && !after_genitive_word(chars, start)) {
        candidate.text = name_tag(*score);
        return;
    }
    if (const std::optional<std::string> range = range_before_noun(chars, candidate.end, t)) {
        // «по 1–2 таблетки» по одній-дві таблетки.
        const bool each = common::word_before(chars, start, U"по") || common::word_before(chars, start, U"По");
        if (each && (common::starts_with(*range, "одна-") || common::starts_with(*range, "один-"))) {
            const bool feminine = common::starts_with(*range, "одна-");
            candidate.text = name_tag((feminine ? "одній" : "одному") + range->substr(range->find('-')));
            return;
        }
        candidate.text = name_tag(*range);
        return;
    }
    // So after a word of the accusative read with it: «через 2–3 години» через дві-три години.
    for (const std::string_view word : {"через ", "Через ", "за ", "За ", "на ", "На "}) {
        const std::optional<std::string> range = common::starts_with(t, word)
                                                     ? range_before_noun(chars, candidate.end, t.substr(word.size()))
                                                     : std::nullopt;
        if (range) {
            const size_t hyphen = range->find('-');
            candidate.text = name_tag(std::string(word) + accusative(range->substr(0, hyphen)) + "-" +
                                      accusative(range->substr(hyphen + 1)));
            return;
        }
    }
    const bool after_za_or_na = common::word_before(chars, start, U"за") || common::word_before(chars, start, U"За") ||
                                common::word_before(chars, start, U"на") || common::word_before(chars, start, U"На");
    // A count that "і" or "та" joins to one after such a word takes its case too: «Візьміть 1 ст. л. цукру
    // і 1 ч. л. солі» одну чайну ложку.
    const bool after_accusative_word = common::any_word_before_joined(chars, start, ACCUSATIVE_WORDS, U"і", true) ||
                                       common::any_word_before_joined(chars, start, ACCUSATIVE_WORDS, U"та", true) ||
                                       later_duration_part_after_accusative_word(chars, start);
    if (const std::optional<std::string> words = direct_words(t, id)) {
        // «за 1 кВт·год» за одну кіловат-годину: a measure after "за" or "на" is an accusative.
        if (id == MEASURE_ID && after_za_or_na) {
            candidate.text = name_tag(accusative(thousands_accusative(*words)));
            return;
        }
        // «за 1:52:34» за одну годину п'ятдесят дві хвилини тридцять чотири секунди: a duration.
        if (id == CLOCK_ID && std::count(t.begin(), t.end(), ':') == 2 &&
            (common::word_before(chars, start, U"за") || common::word_before(chars, start, U"За"))) {
            candidate.text = name_tag(accusative(*words));
            return;
        }
        if (id == NUMBER_ID && (after_times(chars, start) || after_za_or_na)) {
            candidate.text = name_tag(thousands_accusative(*words));
            return;
        }
        if (after_accusative_word) {
            candidate.text = name_tag(accusative(*words));
            return;
        }
        if (id == MONEY_ID || id == MEASURE_ID) {
            candidate.text = name_tag(after_za_or_na && id == MONEY_ID ? money_accusative(*words)
                                                                       : thousand_after_po(chars, start, *words));
            return;
        }
        candidate.text = name_tag(*words);
        return;
    }
    const Readings readings = outputs(t);
    const size_t r = static_cast<size_t>(id % 1000);
    if (r >= readings.size()) {
        return;
    }
    // A century after the years in it is in the genitive: «у 90-х рр. ХХ ст.» у дев'яностих роках
    // двадцятого століття.
    const bool after_years = common::word_before(chars, start, U"рр.") || common::word_before(chars, start, U"роках") ||
                             common::word_before(chars, start, U"років");
    if (readings[r].cls == LATIN_ROMAN && after_years) {
        constexpr std::string_view OF = "до ";
        for (const Reading & genitive : outputs(std::string(OF) + t)) {
            if (genitive.cls == LATIN_ROMAN && common::starts_with(genitive.words, OF)) {
                candidate.text = name_tag(genitive.words.substr(OF.size()));
                return;
            }
        }
    }
    // «зараховано 03.02.2025» третього лютого; a month alone, «виготовлено 03/2026», is no day.
    const bool day = !t.empty() && common::is_ascii_digit(static_cast<unsigned char>(t[0])) &&
                     (t.find(' ') != std::string::npos || std::count(t.begin(), t.end(), '.') == 2);
    if (readings[r].cls == DATE &&
        (verb_form_before(chars, start) || verb_and_object_before(chars, start) ||
         date_of_event(chars, start, candidate.end) || common::any_word_before(chars, start, EVENT_NOUNS) ||
         (day && ending_word_before(chars, start, IMPERSONAL_ENDINGS)))) {
        if (const std::optional<std::string> genitive = families::date_in_genitive(t)) {
            candidate.text = name_tag(*genitive);
            return;
        }
    }
    // Nor is one with a dash a range: «№ 12-3456» номер дванадцять тире три тисячі чотириста п'ятдесят шість.
    if (common::starts_with(readings[r].words, "від ") && common::word_before(chars, start, U"№")) {
        const size_t dash = t.find('-');
        const bool digits = dash != std::string::npos && dash > 0 && dash + 1 < t.size() &&
                            common::all_ascii_digits(t.substr(0, dash)) && common::all_ascii_digits(t.substr(dash + 1));
        const std::optional<std::string> a = digits ? cardinal::number(t.substr(0, dash), false, false) : std::nullopt;
        const std::optional<std::string> b = a ? cardinal::number(t.substr(dash + 1), false, false) : std::nullopt;
        if (b) {
            candidate.text = name_tag(*a + " тире " + *b);
            return;
        }
    }
    // The number of a paper after "№" is no fraction: «№ 15/2» номер п'ятнадцять дріб два.
    if (readings[r].cls == FRACTION && common::word_before(chars, start, U"№")) {
        const size_t slash = t.find('/');
        const std::optional<std::string> n = cardinal::number(t.substr(0, slash), false, false);
        const std::optional<std::string> d = n ? cardinal::number(t.substr(slash + 1), false, false) : std::nullopt;
        if (d) {
            candidate.text = name_tag(*n + " дріб " + *d);
            return;
        }
    }
    if (readings[r].cls == FRACTION &&
        (common::word_before(chars, start, U"по") || common::word_before(chars, start, U"По"))) {
        if (const std::optional<std::string> words = one_part_locative(readings[r].words)) {
            candidate.text = name_tag(*words);
            return;
        }
    }
    if (readings[r].cls == FRACTION && after_genitive_word(chars, start)) {
        if (const std::optional<std::string> words = fraction::genitive(t)) {
            candidate.text = name_tag(*words);
            return;
        }
    }
    // A range of percents after "на" is in the accusative: «на 2–3%» на два-три відсотки, «на 1,5–2%» на
    // одну цілу п'ять десятих — два відсотки.
    if (readings[r].cls == MEASURE && common::starts_with(readings[r].words, "від ") && common::ends_with(t, "%") &&
        (common::word_before(chars, start, U"на") || common::word_before(chars, start, U"На"))) {
        const size_t at = std::min(t.find('-', 1), t.find("\u2013", 1));
        const std::string low = at == std::string::npos ? std::string() : t.substr(0, at);
        const size_t high_at = at == std::string::npos ? at : at + (t[at] == '-' ? 1 : 3);
        std::optional<std::string> low_words;
        std::optional<std::string> high_words;
        if (!low.empty() &&
            std::all_of(low.begin(), low.end(), [](char c) { return common::is_ascii_digit(c) || c == ','; })) {
            for (const Reading & reading : outputs(low)) {
                if (!low_words && (reading.cls == CARDINAL || reading.cls == DECIMAL)) {
                    low_words = reading.words;
                }
            }
            for (const Reading & reading : low_words ? outputs(t.substr(high_at)) : Readings()) {
                if (!high_words && (reading.cls == MEASURE || reading.cls == DECIMAL)) {
                    high_words = reading.words;
                }
            }
        }
        if (high_words && high_words->find('\x1F') == std::string::npos) {
            const bool decimal =
                t.substr(0, high_at).find(',') != std::string::npos || t.substr(high_at).find(',') != std::string::npos;
            candidate.text = name_tag(accusative(*low_words) + (decimal ? " — " : "-") + accusative(*high_words));
            return;
        }
    }
    // A decimal after "на" or "за" is in the accusative: «на 1,2 %» на одну цілу дві десятих відсотка, «на
    // 1,5 грн» на одну цілу п'ять десятих гривні, «за 1,5 км» за одну цілу п'ять десятих кілометра.
    if (((readings[r].cls == MEASURE || readings[r].cls == DECIMAL || readings[r].cls == MONEY) &&
         t.find(',') != std::string::npos && after_za_or_na) ||
        ((readings[r].cls == MEASURE || readings[r].cls == DECIMAL || readings[r].cls == MONEY ||
          readings[r].cls == CARDINAL || readings[r].cls == FRACTION) &&
         after_accusative_word)) {
        candidate.text = name_tag(accusative(readings[r].words));
        return;
    }
    if (readings[r].cls == ABBREVIATION) {
        if (const std::optional<std::string> words = governed_sign(chars, start, readings[r].words)) {
            candidate.text = name_tag(*words);
            return;
        }
        // Its point ends the text too: «живе у м.» у місті.
        if (common::ends_with(t, ".") && std::all_of(chars.begin() + static_cast<std::ptrdiff_t>(candidate.end),
                                                     chars.end(), text::is_lattice_space)) {
            candidate.text = name_tag(readings[r].words + ".");
            return;
        }
    }
    std::string_view words = readings[r].words;
    // After "з" a range says no "від" of its own: «з 9–17 год» з дев'яти до сімнадцяти годин.
    if (common::starts_with(words, "від ") && common::any_word_before(chars, start, FROM_WORDS)) {
        words.remove_prefix(std::string_view("від ").size());
    }
    std::string spoken = !after_za_or_na              ? std::string(words)
                         : readings[r].cls == MONEY   ? money_accusative(std::string(words))
                         : readings[r].cls == MEASURE ? thousands_accusative(std::string(words))
                                                      : std::string(words);
    if (readings[r].cls == MONEY || readings[r].cls == MEASURE) {
        spoken = thousand_after_po(chars, start, std::move(spoken));
    }
    const size_t split = spoken.find('\x1F');
    if (split == std::string::npos) {
        candidate.text = name_tag(spoken);
        return;
    }
    candidate.text = name_tag(std::string_view(spoken).substr(0, split)) + std::string(common::TOKEN_BREAK) +
                     name_tag(std::string_view(spoken).substr(split + 1));
}

Ukrainian::Ukrainian()
    : formula_({"дорівнює", "квадрат", "куб", cardinal::variable_names}, SIGN_WEIGHT),
      ibans_(
          {"нуль", "один", "два", "три", "чотири", "п'ять", "шість", "сім", "вісім", "дев'ять"},
          [](std::string_view digits) { return cardinal::number(digits, false, false); }, U"UA", 27, SIGN_WEIGHT),
      classifiers_{&union_, &formula_, &ibans_},
      punct_(common::Punctuation::en(1100000)) {}

std::optional<std::string> Ukrainian::verbalize(const tag::FieldList & fields) const {
    // An empty name value is parsed as no value: it speaks as no words.
    if (fields.size() == 1 && fields[0].key == "name" && fields[0].value.kind == tag::Value::Kind::None) {
        return std::string();
    }
    return common::name_or_date_words(fields);
}

const pipeline::Grammar & grammar() {
    static const Ukrainian GRAMMAR;
    return GRAMMAR;
}

std::optional<std::u32string> times_signs_as_by(std::u32string_view chars) {
    const std::optional<std::u32string> counts = common::counts_times_measures_by(
        chars, {U"г", U"кг", U"л", U"мл", U"Вт", U"кВт", U"W", U"g", U"kg", U"l", U"ml", U"хв", U"с"},
        U" помножити на ", U" дорівнює", U" по ");
    return common::rewrite_in_turn(
        chars, counts,
        {[](std::u32string_view c) {
             // A receipt's "2 × 49,99 грн" два по сорок дев'ять гривень.
             return common::counts_times_prices_by(c, {U"грн", U"₴", U"€", U"$"}, U" помножити на ", U" по ");
         },
         [](std::u32string_view c) { return common::screen_sizes_by(c, U" помножити на ", U" дорівнює", U" на "); },
         [](std::u32string_view c) {
             return common::module_kits_by(c, U" помножити на ", U" дорівнює",
                                           {U"ГБ", U"ТБ", U"МБ", U"GB", U"TB", U"MB"}, U" по ");
         }});
}

std::optional<std::u32string> scripture_references_named(std::u32string_view chars) {
    return common::books_before_verses_named(chars,
                                             {{U"Бут.", U"Буття"},
                                              {U"Вих.", U"Вихід"},
                                              {U"Пс.", U"Псалом"},
                                              {U"Псалом", U"Псалом"},
                                              {U"Прип.", U"Приповістей"},
                                              {U"Іс.", U"Ісаї"},
                                              {U"Мт.", U"Матвія"},
                                              {U"Мт", U"Матвія"},
                                              {U"Мк.", U"Марка"},
                                              {U"Мк", U"Марка"},
                                              {U"Лк.", U"Луки"},
                                              {U"Лк", U"Луки"},
                                              {U"1 Ів.", U"перше Івана"},
                                              {U"Ів.", U"Івана"},
                                              {U"Ів", U"Івана"},
                                              {U"Ін.", U"Івана"},
                                              {U"Дії", U"Дії"},
                                              {U"Рим.", U"до Римлян"},
                                              {U"1 Кор.", U"перше до Коринтян"},
                                              {U"2 Кор.", U"друге до Коринтян"},
                                              {U"Гал.", U"до Галатів"},
                                              {U"Еф.", U"до Ефесян"},
                                              {U"Євр.", U"до Євреїв"},
                                              {U"Як.", U"Якова"},
                                              {U"1 Пет.", U"перше Петра"},
                                              {U"Об.", U"Об'явлення"},
                                              {U"Одкр.", U"Одкровення"}},
                                             {U':', U"", U"", U"вірші"});
}

std::optional<std::u32string> match_minutes(std::u32string_view chars) {
    return common::match_minutes_as_ordinals(
        chars, {U"на"},
        {U"гол", U"автогол", U"забив", U"забит", U"матч", U"пенальті", U"вилуч", U"замін", U"тайм", U"зрівня",
         U"відігра", U"ворот", U"м'яч", U"рахун", U"дубль", U"картк"},
        U"плюс", {U"-й", U"", U"хвилині"}, {U"-а", U"-а", U"хвилина"}, {U"і", U"й", U"та", U"або"});
}

std::optional<std::u32string> runtime_minutes(std::u32string_view chars) {
    return common::runtime_minute_marks_as(
        chars, {U"фільм", U"мультфільм", U"кінофільм", U"хронометраж", U"тривал", U"серіал", U"сеанс", U"кіно"},
        {U"хв", U"min"}, U"хв");
}

std::optional<std::u32string> part_numbers(std::u32string_view chars) {
    return common::part_numbers_spelled(
        chars, {U"Арт.", U"арт.", U"Артикул", U"артикул", U"Артикул:", U"артикул:"},
        [](std::string_view letter) {
            return std::optional<std::string>(cardinal::latin_name(static_cast<unsigned char>(letter[0])));
        },
        U", ");
}

std::optional<std::u32string> number_plates(std::u32string_view chars) {
    return common::named_plates_after_words_said(
        chars, {U"авто", U"автомобіля", U"машини", U"номер", U"Номер", U"номером", U"держномер", U"Держномер"},
        {{U'А', U"а"},
         {U'В', U"ве"},
         {U'С', U"ес"},
         {U'Е', U"е"},
         {U'Н', U"ен"},
         {U'І', U"і"},
         {U'К', U"ка"},
         {U'М', U"ем"},
         {U'О', U"о"},
         {U'Р', U"ер"},
         {U'Т', U"те"},
         {U'Х', U"ха"}},
        DIGITS);
}

namespace {

// Whether the number at `start` is a house's, a flat's or a route's: after their word or "№", or
// joined by "і" to one that is, or after a street's name and a comma.
bool house_number_at(std::u32string_view chars, size_t start) {
    static constexpr std::array<std::u32string_view, 16> WORDS = {
        U"№",       U"буд.",     U"будинок",   U"будинку",   U"Будинок", U"автобус", U"автобуси", U"автобусом",
        U"маршрут", U"маршрути", U"маршрутка", U"тролейбус", U"трамвай", U"корпус",  U"кв.",      U"квартира"};
    const bool after_street = start >= 3 && chars[start - 1] == ' ' && chars[start - 2] == ',' &&
                              cardinal::is_ukrainian_letter(chars[start - 3]);
    return after_street || common::any_word_before_joined(chars, start, WORDS, U"і");
}

}  // namespace

std::optional<std::u32string> house_letters_hyphened(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 1; i < chars.size(); ++i) {
        if (chars[i] != U'А' || !common::is_ascii_digit(chars[i - 1]) ||
            common::is_alphanumeric(common::char_at(chars, i + 1))) {
            continue;
        }
        size_t start = i - 1;
        while (start > 0 && i - start < 4 && common::is_ascii_digit(chars[start - 1])) {
            --start;
        }
        if ((start > 0 && common::is_alphanumeric(chars[start - 1])) || !house_number_at(chars, start)) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, i - copied)).append(U"-");
        copied = i;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<std::u32string> spaced_pluses(std::u32string_view chars) {
    std::u32string out;
    size_t copied = 0;
    const auto cyrillic = [](char32_t c) { return c >= U'\u0400' && c <= U'\u04FF'; };
    for (size_t i = 2; i + 2 < chars.size(); ++i) {
        // A word may end with an abbreviation's point: «12 000 грн/міс. + комуналка».
        const bool after_word = cyrillic(chars[i - 2]) || (chars[i - 2] == '.' && i >= 3 && cyrillic(chars[i - 3]));
        const bool before_term = common::is_ascii_digit(chars[i + 2]) || text::is_lowercase(chars[i + 2]);
        if (chars[i] == '+' && chars[i - 1] == ' ' && chars[i + 1] == ' ' && after_word && before_term) {
            out.append(chars.substr(copied, i - copied)).append(U"плюс");
            copied = i + 1;
        }
    }
    if (copied == 0) {
        return std::nullopt;
    }
    out.append(chars.substr(copied));
    return out;
}

std::optional<std::u32string> scaled_ranges_led(std::u32string_view chars) {
    static constexpr std::array<std::u32string_view, 3> SCALES = {U" тис.", U" млн", U" млрд"};
    static constexpr std::array<std::u32string_view, 18> PREPOSITIONS = {
        U"на", U"На", U"за", U"За", U"до", U"До",    U"від",     U"Від",   U"з",
        U"З",  U"по", U"По", U"у",  U"в",  U"понад", U"близько", U"через", U"при"};
    std::u32string out;
    size_t copied = 0;
    for (size_t i = 1; i < chars.size(); ++i) {
        if (chars[i] != ' ' || !common::is_ascii_digit(chars[i - 1]) ||
            std::none_of(SCALES.begin(), SCALES.end(),
                         [&](std::u32string_view s) { return chars.substr(i, s.size()) == s; })) {
            continue;
        }
        const size_t high = common::digit_run_start(chars, i, 3);
        // One and a half as the first count, the dash spaced or not: «1,5–2 тис. грн» від півтора до
        // двох тисяч гривень.
        const size_t spaced = high >= 7 && chars.substr(high - 3, 3) == U" – " ? 2 : 0;
        const bool dash = high >= 2 && (chars[high - 1] == U'–' || chars[high - 1] == '-');
        const bool half = (dash || spaced > 0) && high >= 5 + spaced && chars.substr(high - 4 - spaced, 3) == U"1,5";
        if (high == i || (!half && !dash)) {
            continue;
        }
        const size_t low = half ? high - 4 - spaced : common::digit_run_start(chars, high - 1, 3);
        // A whole count after a blank, no group of a longer number nor a range's preposition before it.
        if (low == high - 1 || (low > 0 && chars[low - 1] != ' ') ||
            (low >= 2 && common::is_ascii_digit(chars[low - 2])) ||
            std::find(PREPOSITIONS.begin(), PREPOSITIONS.end(), common::word_before_blank(chars, low)) !=
                PREPOSITIONS.end()) {
            continue;
        }
        out.append(chars.substr(copied, low - copied)).append(U"від ");
        out.append(half ? U"півтора" : chars.substr(low, high - 1 - low)).append(U" до ");
        copied = high;
    }
    if (copied == 0) {
        return std::nullopt;
    }
    out.append(chars.substr(copied));
    return out;
}

namespace {

// The length of a page's abbreviation and its blank at `pos` before a digit, "с. " or "стор. " in
// small letters or with a capital, after no letter; 0 for none.
size_t page_abbreviation_at(std::u32string_view chars, size_t pos) {
    if (pos > 0 && cardinal::is_ukrainian_letter(chars[pos - 1])) {
        return 0;
    }
    for (const std::u32string_view abbreviation : {U"с. ", U"С. ", U"стор. ", U"Стор. "}) {
        if (common::starts_with(chars, pos, abbreviation) &&
            common::is_ascii_digit(common::char_at(chars, pos + abbreviation.size()))) {
            return abbreviation.size();
        }
    }
    return 0;
}

// The form of «сторінка» for a page at `pos` whose number starts at `number`.
std::u32string_view page_form(std::u32string_view chars, size_t pos, size_t number) {
    const size_t digits = common::digit_run_end(chars, number);
    const char32_t dash = common::char_at(chars, digits);
    if ((dash == U'–' || dash == U'-') && common::is_ascii_digit(common::char_at(chars, digits + 1))) {
        return U"сторінки";
    }
    if (common::any_word_before(chars, pos, std::array<std::u32string_view, 2>{U"на", U"На"})) {
        return U"сторінці";
    }
    if (common::any_word_before(chars, pos, std::array<std::u32string_view, 3>{U"див.", U"Див.", U"дивіться"})) {
        return U"сторінку";
    }
    return U"сторінка";
}

}  // namespace

std::optional<std::u32string> page_abbreviations(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const size_t length = page_abbreviation_at(chars, i);
        if (length == 0) {
            continue;
        }
        std::u32string word(page_form(chars, i, i + length));
        if (chars[i] == U'С') {
            word[0] = U'С';
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, i - copied)).append(word).push_back(U' ');
        copied = i + length;
        i = copied - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<std::u32string> zero_led_minutes_trimmed(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 5; i + 4 < chars.size(); ++i) {
        const bool after_hours = chars.substr(i - 4, 4) == U"год " || chars.substr(i - 5, 5) == U"год. ";
        if (chars[i] != '0' || !after_hours || chars[i + 1] < '1' || chars[i + 1] > '9' ||
            chars.substr(i + 2, 3) != U" хв") {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, i - copied));
        copied = i + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A picture format with a decimal, "2,39:1" дві цілих тридцять дев'ять сотих до одного, no clock time nor score: one
// digit after no letter, digit or mark of a number, a comma or point, one or two digits, ":" and "1", then no letter or
// digit, nor a comma or point and a digit.
std::optional<std::u32string> picture_formats_named(std::u32string_view chars) {
    return common::picture_formats_as(chars, U"до одного", 1, U".,:/+", false);
}

// A chord's note as Ukrainian players say it, "F♯" фа-дієз; H is the B natural.
std::u32string chord_note_said(char32_t letter, char32_t sign) {
    static constexpr std::array<std::u32string_view, 8> NOTES = {U"до",   U"ре", U"мі", U"фа",
                                                                 U"соль", U"ля", U"сі", U"сі"};
    return common::solfege_note_said(letter, sign, NOTES, U"-дієз", U"-бемоль");
}

// A chord's number: 7 as the seventh chord, others as written.
std::u32string_view chord_number_said(std::u32string_view digits) {
    return digits == U"7" ? U"септакорд" : digits;
}

// The text with the chords after "акорд" or "акорди" and those listed after them (", ", " и ", " – ") as
// Ukrainian players say them: "F♯m" фа-дієз мінор, "Am/G" ля мінор з басом соль, "Cmaj7" до великий мажорний септакорд.
std::optional<std::u32string> chords_named(std::u32string_view chars) {
    return common::chord_symbols_said(
        chars, {{U"великий мажорний", U"мінор", U"зменшений", U"збільшений", U"сас", U"адд"},
                U" дієз ",
                U" бемоль ",
                U" з басом ",
                chord_note_said,
                chord_number_said,
                U"CDEFGABH",
                U"♯#♭b",
                {},
                true,
                {},
                nullptr,
                {U"акорд", U"Акорд", U"акорди", U"Акорди", U"акорди:", U"Акорди:", U"акордами", U"акорду"},
                {U", ", U" і ", U" – ", U" - "},
                U"мажор",
                U"напівзменшений септакорд"});
}

// A time signature in quarters as musicians say it: 3/4 три чверті; none for another lower number.
std::optional<std::u32string> quarters_said(const common::TimeSignature & signature) {
    if (signature.lower != U"4") {
        return std::nullopt;
    }
    const std::string digits = text::encode_utf8(signature.upper);
    const cardinal::Count form = cardinal::count_form(digits);
    return text::decode_utf8(*cardinal::number(digits, true, false) + (form == cardinal::ONE   ? " чверть"
                                                                       : form == cardinal::FEW ? " чверті"
                                                                                               : " чвертей"));
}

}  // namespace talvex_textnorm::lang::uk
