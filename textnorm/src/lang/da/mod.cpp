#include "mod.h"

#include "datetime.h"
#include "graph_utils.h"
#include "lexical.h"
#include "numeric.h"
#include "quantities.h"
#include "readings.h"

#include "../common.h"

#include "../../text.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::da {

namespace {

constexpr int64_t VERBATIM_WEIGHT = 100000000;

// Bounds that keep the work per start position constant on any input: the longest
// reading (a web address, a date with its era, a telephone number in groups) fits well
// within them. Runs of letters only or digits only are read whole at any length.
constexpr size_t MAX_SPAN = 64;
constexpr size_t MAX_BLANKS = 5;
// Marks (characters neither letters, digits nor blanks) one span may hold: a web address
// with its protocol, host and path, or a clock range, needs fewer.
constexpr size_t MAX_MARKS = 12;
// A span whose first characters are marks only ends there.
constexpr size_t MAX_BARE_MARKS = 4;
// Closing marks end at most this many candidates at one position.
constexpr size_t MAX_CLOSING_RUN = 32;

constexpr std::u32string_view CLOSING_MARKS = U"!\"),:;?]}";

constexpr std::array<std::string_view, 18> CROSSING_PREFIXES = {
    "Nr", "nr", "No", "no", "s.", "S.", "kap.", "Kap.", "fig.", "Fig.", "tab.", "Tab.", "kl", "Kl", "op.", "Op.",
    "art.", "Art."};
constexpr std::array<std::string_view, 55> CROSSING_WORDS = {
    "iOS", "ios", "det", "Det", "ver.", "årh", "årh.", "version", "Version", "century", "Century", "århundrede",
    "Århundrede",
    // Words before a year (i 1985, f. 1920, opført 1998, ca. 1850).
    "i", "år", "året", "siden", "Siden", "født", "Født", "død", "Død", "indtil", "f.", "d.", "opført", "byggeår",
    "Byggeår", "ca.", "Ca.", "gift",
    // Seats and runways before a number with a letter (sæde 23A, bane 27L).
    "sæde", "Sæde", "plads", "Plads", "bane", "Bane", "landingsbane", "Landingsbane", "RWY", "Rwy",
    // A product code after its name (EAN 5701234567892).
    "EAN", "EAN:",
    // Months shortened before a year (jan. 2024).
    "jan.", "feb.", "mar.", "apr.", "jun.", "jul.", "aug.", "sep.", "sept.", "okt.", "nov.", "dec."};

constexpr std::array<std::string_view, 10> NEUTER_DIGITS = {"nul", "et",   "to",  "tre",  "fire",
                                                            "fem", "seks", "syv", "otte", "ni"};

bool is_roman_letter(char32_t c) {
    return c == 'C' || c == 'I' || c == 'L' || c == 'M' || c == 'V' || c == 'X';
}

// Roman letters only, or (two or more characters) Roman letters and a final full stop.
bool is_roman_word(std::string_view word) {
    if (word.size() >= 2 && word.back() == '.') {
        word.remove_suffix(1);
    }
    return !word.empty() && word.find_first_not_of("CILMVX") == std::string_view::npos;
}

// Roman letters and the start of a genitive ending: IV', IV's, IV’s (Christian IV's død).
bool is_roman_genitive(std::string_view word) {
    for (const std::string_view ending : {"'", "'s", "\u2019", "\u2019s"}) {
        if (common::ends_with(word, ending) && is_roman_word(word.substr(0, word.size() - ending.size()))) {
            return true;
        }
    }
    return false;
}

std::string_view without_comma(std::string_view word) {
    return common::ends_with(word, ",") ? word.substr(0, word.size() - 1) : word;
}

// A word after a crossed blank, or the first word of a span that began with a non-letter,
// that lets the span cross the next blank.
bool word_crosses(std::string_view word) {
    const bool letter = has_letter(word);
    return !letter || has_digit(word) || lexical::internal_words().count(without_comma(word)) != 0 ||
           is_roman_word(without_comma(word)) || is_roman_word(word);
}

// The first word of a span that began with a letter, before its first blank.
bool initial_crosses(std::string_view text) {
    if (lexical::multiword_initials().count(text) != 0 || common::contains(CROSSING_WORDS, text) ||
        common::contains(EMERGENCY_CALLS, text) || is_roman_word(text) || lexical::is_bible_book(text)) {
        return true;
    }
    for (const std::string_view prefix : CROSSING_PREFIXES) {
        if (common::starts_with(text, prefix)) {
            return true;
        }
    }
    const auto symbols = quantities::currency_prefixes().find(common::first_char(text));
    if (symbols != quantities::currency_prefixes().end()) {
        for (const std::string_view symbol : symbols->second) {
            if (common::starts_with(text, symbol)) {
                return true;
            }
        }
    }
    return false;
}

// A word still being read after a crossed blank; a unit or a currency may go on with a slash
// and the unit it is priced by (kr./nat).
bool word_continues(std::string_view word) {
    const size_t slash = word.find('/');
    return !has_letter(word) || has_digit(word) || lexical::internal_prefixes().count(without_comma(word)) != 0 ||
           is_roman_word(word) || is_roman_genitive(word) ||
           (slash != std::string_view::npos && lexical::internal_words().count(word.substr(0, slash)) != 0);
}

bool is_digit_string(std::string_view t) {
    return common::only_ascii_digits(t) && !(t.size() >= 4 && common::starts_with(t, "0045"));
}

// A span made of ASCII digits, '-' and ' ' only with a blank and two dashes that begin
// words ("-1 -1", "1 - 2 - 3") has no reading. A clock range joins two hours by one dash,
// a date or a cardinal joins at most two numbers by one range dash (each number's own
// dashes stand inside its word), the other categories need a letter, a sign or a mark
// such a span lacks; only a telephone number takes more dashes, and it holds eight
// digits (after "+" or "0045", which add digits).
// Nor has a span with a second number word (common::second_number_word): a currency sign
// opens the one amount of a money reading, and a fraction, a date or a decimal is one word.
// A span of digits, dashes and blanks that ends in a blank or a dash ("1 - ", "1 -") is
// no number either: every reading but the telephone number's ends in a digit.
bool unreadable(const common::NumberWords & numbers, char last) {
    return (numbers.dashes_only() && numbers.blank() && numbers.digits() < 8 && (last == ' ' || last == '-')) ||
           common::second_number_word(numbers) ||
           (numbers.dashes_only() && numbers.blank() && numbers.word_dashes() >= 2 && numbers.digits() < 8);
}

lattice::Candidate lazy(size_t end, int64_t weight, int32_t id) {
    return {std::string(), end, weight, id};
}

// A time written H.MM after a word that introduces the hour ("kl. 23.59", "Klokken var
// 23.59"): its own id, so that materializing reads it as "kl. H.MM".
constexpr int32_t DOTTED_CLOCK = CLOCK * 1000 + 900;
constexpr int64_t DOTTED_CLOCK_WEIGHT = 1040000;
// The same time with the point that reads as a date's, the sentence's own following it
// (klokken er 9.05.): a little cheaper than the time without it.
constexpr int64_t POINTED_CLOCK_WEIGHT = 1035000;

// The word that ends one blank before p, or an empty view when it is longer than any
// hour word (the look-back stays bounded).
std::u32string_view word_before(std::u32string_view chars, size_t p) {
    constexpr size_t LONGEST = 8;
    if (p < 2 || chars[p - 1] != ' ') {
        return {};
    }
    size_t start = p - 1;
    while (start > 0 && !text::is_lattice_space(chars[start - 1])) {
        if (p - start > LONGEST) {
            return {};
        }
        --start;
    }
    return chars.substr(start, p - 1 - start);
}

// Whether the words before the number at p introduce the hour: "kl.", "klokken", or
// "klokken" and a verb ("klokken er", "Klokken var").
bool after_hour_word(std::u32string_view chars, size_t p) {
    static constexpr std::array<std::u32string_view, 4> CLOCK_WORDS = {U"klokken", U"Klokken", U"kl.", U"Kl."};
    static constexpr std::array<std::u32string_view, 4> VERBS = {U"er", U"var", U"blev", U"bliver"};
    return common::clock_word_before(chars, p, CLOCK_WORDS, VERBS);
}

size_t dotted_clock_end(std::u32string_view chars, size_t p);

// Whether til follows a time after an hour word before p: in kl. 6.30 til 8.00 the 8.00 is a
// time too.
bool after_clock_and_til(std::u32string_view chars, size_t p) {
    constexpr std::u32string_view TIL = U" til ";
    if (p < TIL.size() + 4 || chars.substr(p - TIL.size(), TIL.size()) != TIL) {
        return false;
    }
    const size_t end = p - TIL.size();
    size_t start = end;
    while (start > 0 && end - start < 5 && (common::is_ascii_digit(chars[start - 1]) || chars[start - 1] == '.')) {
        --start;
    }
    return dotted_clock_end(chars, start) == end && after_hour_word(chars, start);
}

// The end of a time written H.MM at p (hour up to 23, minutes up to 59), or 0.
size_t dotted_clock_end(std::u32string_view chars, size_t p) {
    const size_t n = chars.size();
    size_t dot = p;
    while (dot < n && dot - p < 3 && common::is_ascii_digit(chars[dot])) {
        ++dot;
    }
    if (dot == p || dot - p > 2 || dot + 2 >= n || chars[dot] != '.' || !common::is_ascii_digit(chars[dot + 1]) ||
        !common::is_ascii_digit(chars[dot + 2])) {
        return 0;
    }
    const size_t end = dot + 3;
    if (end < n && (common::is_alphanumeric(chars[end]) || ((chars[end] == '.' || chars[end] == ',') && end + 1 < n &&
                                                            common::is_ascii_digit(chars[end + 1])))) {
        return 0;
    }
    const unsigned hours = dot - p == 1 ? static_cast<unsigned>(chars[p] - '0')
                                        : static_cast<unsigned>((chars[p] - '0') * 10 + (chars[p + 1] - '0'));
    const unsigned minutes = static_cast<unsigned>((chars[dot + 1] - '0') * 10 + (chars[dot + 2] - '0'));
    return hours < 24 && minutes < 60 ? end : 0;
}

// Hours written with t or h and the minutes after them (1 t 30 min, 2h 15m), or hours with t
// before siden (2 t siden, 3 t. siden): t is no ton there.
constexpr int32_t DURATION = MEASURE * 1000 + 900;
constexpr int64_t DURATION_WEIGHT = 1000000;

struct Duration {
    size_t              end;
    std::u32string_view hours;
    std::u32string_view minutes;  // empty before siden
};

// The end of the digits (up to `most`) at p.
size_t digits_end(std::u32string_view t, size_t p, size_t most) {
    size_t e = p;
    while (e < t.size() && e - p < most && common::is_ascii_digit(t[e])) {
        ++e;
    }
    return e;
}

std::optional<Duration> duration_at(std::u32string_view t) {
    const size_t h = digits_end(t, 0, 3);
    const size_t u = h < t.size() && t[h] == ' ' ? h + 1 : h;
    const std::u32string_view hours = t.substr(0, h);
    if (h > 0 && common::char_at(t, u) == 't') {
        const size_t stop = common::char_at(t, u + 1) == '.' ? u + 2 : u + 1;
        if (t.substr(stop, 6) == U" siden") {
            return Duration{stop, hours, {}};
        }
    }
    if (h == 0 || u + 1 >= t.size() || (t[u] != 't' && t[u] != 'h') || t[u + 1] != ' ') {
        return std::nullopt;
    }
    const size_t m = digits_end(t, u + 2, 2);
    if (m == u + 2) {
        return std::nullopt;
    }
    const size_t v = m < t.size() && t[m] == ' ' ? m + 1 : m;
    for (const std::u32string_view unit : {U"min", U"m"}) {
        const size_t e = v + unit.size();
        if (t.substr(v, unit.size()) == unit && (e == t.size() || !common::is_alphanumeric(t[e]))) {
            return Duration{e, hours, t.substr(u + 2, m - u - 2)};
        }
    }
    return std::nullopt;
}

// A zero before the hours or minutes is not said: 2h 05m.
std::string unpadded(std::u32string_view digits) {
    return text::encode_utf8(digits.substr(std::min(digits.find_first_not_of('0'), digits.size() - 1)));
}

std::string duration_words(const Duration & d) {
    const std::string hours = unpadded(d.hours);
    const std::string minutes = d.minutes.empty() ? std::string() : unpadded(d.minutes);
    std::string out = hours == "1" ? "en time" : *numeric::number(hours, true) + " timer";
    if (!minutes.empty() && minutes != "0") {
        out += minutes == "1" ? " et minut" : " " + *numeric::number(minutes, true) + " minutter";
    }
    return out;
}

// A race time with a fraction of its seconds: 1:23,45 is et minut og treogtyve komma fire fem
// sekunder.
constexpr int32_t RACE = MEASURE * 1000 + 901;
constexpr int64_t RACE_WEIGHT = 1000000;

std::string race_words(const common::TimedRace & race) {
    const std::string minutes = race.minutes == "0"   ? ""
                                : race.minutes == "1" ? "et minut og "
                                                      : *numeric::number(race.minutes, false) + " minutter og ";
    if (race.fraction.empty()) {
        return minutes + (race.seconds == "1" ? "et sekund" : *numeric::number(race.seconds, false) + " sekunder");
    }
    return minutes + numeric::decimal(race.seconds + "," + race.fraction)->words + " sekunder";
}

// Without a fraction a race time stands after a verb of running or swimming or a word for the
// time: løb 1:23 is løb et minut og treogtyve sekunder, kl. 1:23 a clock time; so is a second one
// after it: løb 1:23, hun 1:25; and one after a distance and på or tog: 10 km på 52:14.
constexpr std::u32string_view RACE_WORDS[] = {
    U"løb",   U"løber",        U"løb på",     U"svømmede",       U"svømmede på", U"svømmer", U"tiden",        U"tid på",
    U"km på", U"kilometer på", U"maraton på", U"halvmaraton på", U"tid:",        U"km tog",  U"kilometer tog"};

std::optional<common::TimedRace> race_at(std::u32string_view chars, size_t pos) {
    std::optional<common::TimedRace> race = common::timed_race(chars, pos, true);
    if (!race) {
        race = common::race_time_after(chars, pos, RACE_WORDS);
    }
    return race ? race : common::race_time_after_race(chars, pos, RACE_WORDS);
}

// With hours before it: 1:02:03,4 is en time to minutter og tre komma fire sekunder.
constexpr int32_t HOURS_RACE = MEASURE * 1000 + 903;
constexpr std::initializer_list<std::u32string_view> CLOCK_WORDS = {U"kl.", U"Kl.", U"klokken", U"Klokken"};

std::string hours_race_words(const common::HoursRace & found) {
    const std::string hours = found.hours == "0"   ? ""
                              : found.hours == "1" ? "en time "
                                                   : *numeric::number(found.hours, false) + " timer ";
    return hours + race_words(found.rest);
}

// A gap after a plus: +0:42 is plus toogfyrre sekunder.
constexpr int32_t RACE_GAP = MEASURE * 1000 + 902;

std::optional<common::TimedRace> race_gap_at(std::u32string_view chars, size_t pos) {
    const std::optional<common::RaceDuration> gap = common::plus_race_gap(chars, pos);
    // ("+1:00" may be a zone's offset.)
    return gap && gap->hours == 0 && gap->seconds > 0 ? common::minutes_seconds_race(chars, pos + 1) : std::nullopt;
}

// A Roman numeral read as a cardinal after a title, a word with a capital that names no
// regent and is no heading: Rocky IV is Rocky fire, GTA V GTA fem.
constexpr int32_t TITLE_NUMERAL = CARDINAL * 1000 + 901;
constexpr int64_t TITLE_NUMERAL_WEIGHT = 1040000;

// The end of a numeral of I, V and X from 2 on that is no lone X at p after a title, or 0.
size_t title_numeral_end(std::u32string_view chars, size_t p) {
    constexpr size_t LONGEST_TITLE = 24;
    size_t end = p;
    while (end < chars.size() && end - p < 6 && text::among(U"IVX", chars[end])) {
        ++end;
    }
    const std::string numeral = text::encode_utf8(chars.substr(p, end - p));
    if (p < 2 || chars[p - 1] != ' ' || (end < chars.size() && common::is_alphanumeric(chars[end])) || numeral == "I" ||
        numeral == "X" || lexical::roman_cardinal_index().count(numeral) == 0) {
        return 0;
    }
    size_t start = p - 1;
    while (start > 0 && p - start <= LONGEST_TITLE && common::is_alphabetic(chars[start - 1])) {
        --start;
    }
    const std::string title = text::encode_utf8(chars.substr(start, p - 1 - start));
    // After a town with postal districts the letter is the district: København V.
    static constexpr std::string_view DISTRICT_TOWNS[] = {"København", "Frederiksberg", "Aarhus", "Odense", "Aalborg"};
    if (std::find(std::begin(DISTRICT_TOWNS), std::end(DISTRICT_TOWNS), title) != std::end(DISTRICT_TOWNS)) {
        return 0;
    }
    // In capitals VI may be the word vi: NU KOMMER VI; a short code stays a title (GTA V).
    const bool capitals = std::none_of(chars.begin() + static_cast<std::ptrdiff_t>(start),
                                       chars.begin() + static_cast<std::ptrdiff_t>(p - 1), text::is_lowercase);
    if (capitals && (p - 1 - start > 3 || numeral == "VI")) {
        return 0;
    }
    const std::vector<std::string> & regents = lexical::regnal_names();
    const auto & headings = lexical::headings();
    if (start == p - 1 || (start > 0 && common::is_alphanumeric(chars[start - 1])) ||
        text::is_lowercase(chars[start]) || std::find(regents.begin(), regents.end(), title) != regents.end() ||
        std::any_of(headings.begin(), headings.end(), [&title](const auto & h) { return h.first == title; })) {
        return 0;
    }
    return end;
}

// A postcode before its town and the town's district letters, read in pairs: 1620 København V
// is seksten tyve København V, 2100 København Ø enogtyve hundrede København Ø, 8000 Aarhus C
// otte tusind Aarhus C, Vesterbrogade 5, 1620 København seksten tyve København.
constexpr int32_t POSTCODE = CARDINAL * 1000 + 905;
constexpr int64_t POSTCODE_WEIGHT = 1010000;

// The end of such a postcode, town and district at p, or 0.
size_t postcode_district_end(std::u32string_view chars, size_t p) {
    constexpr size_t LONGEST_TOWN = 24;
    static constexpr std::u32string_view DISTRICTS[] = {U"NV", U"NØ", U"SV", U"SØ", U"K", U"V",
                                                        U"Ø",  U"N",  U"S",  U"C",  U"M"};
    if (p + 4 >= chars.size() || chars[p] == '0' || common::digit_run_end(chars, p) != p + 4 || chars[p + 4] != ' ' ||
        !common::is_alphabetic(common::char_at(chars, p + 5)) || text::is_lowercase(chars[p + 5])) {
        return 0;
    }
    size_t town = p + 5;
    while (town < chars.size() && town - p - 5 < LONGEST_TOWN && common::is_alphabetic(chars[town])) {
        ++town;
    }
    for (const std::u32string_view district : DISTRICTS) {
        const size_t end = town + 1 + district.size();
        if (common::char_at(chars, town) == ' ' && common::starts_with(chars, town + 1, district) &&
            !common::is_alphanumeric(common::char_at(chars, end))) {
            return end;
        }
    }
    // Without a district the code follows a house number and a comma: Vesterbrogade 5, 1620 København.
    size_t k = p >= 2 && chars[p - 1] == ' ' && chars[p - 2] == ',' ? p - 2 : 0;
    if (k > 0 && chars[k - 1] == ' ') {
        --k;  // 5 , 1620
    }
    if (k > 0 && common::is_alphabetic(chars[k - 1])) {
        --k;
    }
    size_t j = k;
    while (j > 0 && k - j < 4 && common::is_ascii_digit(chars[j - 1])) {
        --j;
    }
    return j < k && k - j < 4 && j > 1 && chars[j - 1] == ' ' && common::is_alphabetic(chars[j - 2]) ? p + 4 : 0;
}

std::string postcode_words(std::string_view digits) {
    if (digits.substr(1) == "000") {
        return (digits[0] == '1' ? "" : *numeric::number(digits.substr(0, 1), true) + " ") + "tusind";
    }
    const std::string first = *numeric::number(digits.substr(0, 2), true);
    if (digits.substr(2) == "00") {
        return first + " hundrede";
    }
    return first + (digits[2] == '0' ? " nul " + *numeric::number(digits.substr(3), true)
                                     : " " + *numeric::number(digits.substr(2), true));
}

// A flight's number after its code, read digit by digit: fly SK 1234 is fly SK et to tre fire.
constexpr int32_t FLIGHT = WHITELIST * 1000 + 904;
constexpr int64_t FLIGHT_WEIGHT = 1010000;

std::optional<common::DigitWords> flight_at(std::u32string_view chars, size_t p) {
    return common::flight_number(
        chars, p, {U"fly", U"Fly", U"flyet", U"Flyet", U"flight", U"Flight", U"Fly:", U"Flight:", U"flynummer"},
        NEUTER_DIGITS);
}

// So is an identifier after its name: CPR-nr. 010185-1234 is CPR-nr. nul et et nul otte fem et to tre fire.
constexpr int32_t IDENTIFIER = WHITELIST * 1000 + 905;
constexpr int64_t IDENTIFIER_WEIGHT = 1010000;

std::optional<common::DigitWords> identifier_at(std::u32string_view chars, size_t p) {
    return common::identifier_digits(chars, p,
                                     {U"CPR-nr.",
                                      U"CPR-nr",
                                      U"CPR-nummer",
                                      U"CPR:",
                                      U"CPR-nr.:",
                                      U"CVR-nr.",
                                      U"CVR-nr",
                                      U"CVR-nummer",
                                      U"CVR:",
                                      U"Kontonr.",
                                      U"kontonr.",
                                      U"Kontonr.:",
                                      U"Kontonummer",
                                      U"kontonummer",
                                      U"Kontonummer:",
                                      U"Reg.nr.",
                                      U"reg.nr.",
                                      U"Kundenummer",
                                      U"kundenummer",
                                      U"Kundenummer:",
                                      U"Ordrenummer",
                                      U"ordrenummer",
                                      U"Ordrenummer:",
                                      U"Policenummer",
                                      U"policenummer",
                                      U"Policenummer:",
                                      U"Fakturanummer",
                                      U"fakturanummer",
                                      U"Fakturanummer:",
                                      U"kundenummer:",
                                      U"ordrenummer:",
                                      U"policenummer:",
                                      U"fakturanummer:",
                                      U"Chipnummer",
                                      U"chipnummer",
                                      U"Chipnummer:",
                                      U"Chipnr.",
                                      U"chipnr.",
                                      U"Chipnr.:",
                                      U"Mikrochip",
                                      U"mikrochip",
                                      U"Mikrochip:",
                                      U"Varenr.",
                                      U"varenr.",
                                      U"Varenummer",
                                      U"varenummer",
                                      U"EAN",
                                      U"Kundenr.",
                                      U"kundenr.",
                                      U"Ordrenr.",
                                      U"ordrenr.",
                                      U"Reference",
                                      U"reference",
                                      U"Reference:",
                                      U"Referencenummer",
                                      U"referencenummer",
                                      U"Referencenummer:",
                                      U"Ref.",
                                      U"Ref.nr.",
                                      U"Serienummer",
                                      U"serienummer",
                                      U"Serienummer:",
                                      U"Serienr.",
                                      U"SN",
                                      U"S/N"},
                                     NEUTER_DIGITS);
}

// A room's number after its word, perhaps with a building's capital between, its floor before the
// point: lokale 2.14 is lokale to fjorten, lokale 3.014 lokale tre nul fjorten, lokale H 1.05
// lokale H en nul fem.
constexpr int32_t ROOM = WHITELIST * 1000 + 930;
constexpr int64_t ROOM_WEIGHT = 1010000;

std::optional<common::DigitWords> room_at(std::u32string_view chars, size_t p) {
    static constexpr std::u32string_view ROOM_WORDS[] = {U"lokale", U"Lokale", U"rum", U"Rum", U"lok.", U"Lok."};
    const bool building = p >= 3 && chars[p - 1] == ' ' && chars[p - 2] >= 'A' && chars[p - 2] <= 'Z' &&
                          chars[p - 3] == ' ' && common::any_word_before(chars, p - 2, ROOM_WORDS);
    const size_t floor_end = common::digit_run_end(chars, p);
    const size_t room_end = common::char_at(chars, floor_end) == '.' ? common::digit_run_end(chars, floor_end + 1) : 0;
    const char32_t after = common::char_at(chars, room_end);
    if (floor_end == p || floor_end > p + 2 || room_end < floor_end + 3 || room_end > floor_end + 4 ||
        common::is_alphanumeric(after) ||
        (text::among(U".,", after) && common::is_ascii_digit(common::char_at(chars, room_end + 1))) ||
        chars.substr(room_end - 2, 2) == U"00" ||  // 2.500 is a thousands' amount
        !(building || common::any_word_before(chars, p, ROOM_WORDS))) {
        return std::nullopt;
    }
    size_t lead = floor_end + 1;
    std::string words = *numeric::number(text::encode_utf8(chars.substr(p, floor_end - p)), false);
    while (lead + 1 < room_end && chars[lead] == '0') {
        words += " nul";
        ++lead;
    }
    words += " " + *numeric::number(text::encode_utf8(chars.substr(lead, room_end - lead)), false);
    return common::DigitWords{words, room_end};
}

// A rating in stars of three or more: ★★★★☆ is fire ud af fem stjerner.
constexpr int32_t STARS = WHITELIST * 1000 + 900;
constexpr int64_t STARS_WEIGHT = 1010000;

std::optional<common::Stars> rating_stars(std::u32string_view chars, size_t p) {
    const std::optional<common::Stars> stars = common::stars(chars, p);
    return stars && stars->total >= 3 ? stars : std::nullopt;
}

// A lens's aperture: f/2.8 is f to komma otte.
constexpr int32_t APERTURE = WHITELIST * 1000 + 906;
constexpr int64_t APERTURE_WEIGHT = 1010000;

std::optional<std::string> aperture_words(std::u32string_view chars, size_t p) {
    const std::optional<common::Aperture> found = common::aperture(chars, p);
    const std::optional<std::string> whole = found ? numeric::number(found->whole, true) : std::nullopt;
    if (!whole) {
        return std::nullopt;
    }
    return "f " + *whole +
           (found->fraction.empty() ? "" : " komma " + common::digit_words(found->fraction, NEUTER_DIGITS));
}

// 24/7 without a word that opens a date before it is round the clock (åbent 24/7), no 24 July.
constexpr int32_t ROUND_THE_CLOCK = CARDINAL * 1000 + 900;
constexpr int64_t ROUND_THE_CLOCK_WEIGHT = 1020000;

bool round_the_clock_at(std::u32string_view chars, size_t p) {
    static constexpr std::u32string_view DATE_WORDS[] = {U"den", U"Den", U"d.", U"D.", U"fra", U"Fra", U"til", U"Til"};
    const size_t e = p + 4;
    return chars.substr(p, 4) == U"24/7" && (e == chars.size() || !(common::is_alphanumeric(chars[e]) || chars[e] == '/')) &&
           std::find(std::begin(DATE_WORDS), std::end(DATE_WORDS), word_before(chars, p)) == std::end(DATE_WORDS);
}

// A day and a month with a slash after den or d. are a date, no fraction: den 3/5 is den tredje
// maj.
constexpr int32_t DATE_AFTER_DEN = DATE * 1000 + 900;
constexpr int64_t DATE_AFTER_DEN_WEIGHT = 1020000;

size_t date_after_den_end(std::u32string_view chars, size_t p) {
    const std::u32string_view before = word_before(chars, p);
    // So is one after fra or pr.: fra 1/1 is fra første januar.
    static constexpr std::u32string_view WORDS[] = {U"den", U"Den", U"d.", U"D.", U"fra", U"Fra", U"pr.", U"Pr."};
    if (std::find(std::begin(WORDS), std::end(WORDS), before) == std::end(WORDS)) {
        return 0;
    }
    const size_t slash = common::digit_run_end(chars, p);
    const size_t end = common::char_at(chars, slash) == '/' ? common::digit_run_end(chars, slash + 1) : slash;
    const char32_t next = common::char_at(chars, end);
    const bool number_goes_on =
        next == '/' || next == '-' ||
        ((next == '.' || next == ',') && common::is_ascii_digit(common::char_at(chars, end + 1)));
    return slash > p && slash - p <= 2 && end > slash + 1 && end - slash <= 3 && !common::is_alphanumeric(next) &&
                   !number_goes_on && datetime::day_slash_month(text::encode_utf8(chars.substr(p, end - p)))
               ? end
               : 0;
}

// d. before a day with its point or a slash is den: d. 5. maj is den femte maj, d. 12.3.2024 den
// tolvte marts, d. 3/4 den tredje april; before a year it stays (d. 1990).
constexpr int32_t DEN_BEFORE_DAY = WHITELIST * 1000 + 903;
constexpr int64_t DEN_BEFORE_DAY_WEIGHT = 1010000;

bool den_before_day(std::u32string_view chars, size_t p) {
    const size_t day_end = common::digit_run_end(chars, p + 3);
    return (common::char_at(chars, p) == 'd' || common::char_at(chars, p) == 'D') &&
           common::starts_with(chars, p + 1, U". ") && (p == 0 || !common::is_alphanumeric(chars[p - 1])) &&
           day_end > p + 3 && day_end <= p + 5 &&
           (common::char_at(chars, day_end) == '.' ||
            (common::char_at(chars, day_end) == '/' && common::is_ascii_digit(common::char_at(chars, day_end + 1))));
}

// A range of days keeps its last full stop before the hours or a date: man.-fre. 9-17 is mandag
// til fredag ni til sytten, ons. d. 12. juni onsdag den tolvte juni; elsewhere the point may end
// the sentence.
constexpr int32_t DAYS_BEFORE_HOURS = WHITELIST * 1000 + 901;
constexpr int64_t DAYS_BEFORE_HOURS_WEIGHT = 1010000;

size_t days_before_hours_end(std::u32string_view chars, size_t p) {
    constexpr size_t LONGEST = 10;  // man.–fre.
    size_t stop = p;
    while (stop < chars.size() && stop - p < LONGEST && !text::is_lattice_space(chars[stop])) {
        ++stop;
    }
    const size_t end = stop;
    const bool hours = common::char_at(chars, end) == ' ' &&
                       (common::is_ascii_digit(common::char_at(chars, end + 1)) ||
                        common::starts_with(chars, end + 1, U"kl") || den_before_day(chars, end + 1));
    if (stop > p + 1 && chars[stop - 1] == '.' && hours &&
        lexical::days_before_hours(text::encode_utf8(chars.substr(p, stop - 1 - p)))) {
        return end;
    }
    // A day without its point before a range of hours: lør 10-14 (man is the pronoun too).
    static constexpr std::u32string_view SHORT_DAYS[7] = {U"man", U"tir", U"ons", U"tor", U"fre", U"lør", U"søn"};
    const std::optional<std::pair<size_t, size_t>> day = common::day_before_hours(chars, p, SHORT_DAYS, U"kl.");
    // (After a determiner søn is the noun: en søn 10-12 år senere.)
    static constexpr std::u32string_view DETERMINERS[] = {U"en",     U"min",   U"din",   U"sin",  U"hans",
                                                          U"hendes", U"deres", U"vores", U"jeres"};
    const bool son = day && day->first == 6 && p > 1 && chars[p - 1] == ' ' &&
                     std::any_of(std::begin(DETERMINERS), std::end(DETERMINERS),
                                 [&](std::u32string_view d) { return common::word_before(chars, p, d); });
    return day && day->first != 0 && !son && day->second == p + 3 ? day->second : 0;
}

// The full stop of an abbreviation that ends a text after other words, or of a word that ends
// a list before a new sentence, also closes the sentence: æbler osv. Så is æbler og så videre.
// Så; the reading ends before the point.
constexpr int32_t LIST_END = WHITELIST * 1000 + 902;
constexpr int64_t LIST_END_WEIGHT = 1010000;

bool is_list_end(std::string_view t) {
    static constexpr std::string_view WORDS[] = {"osv.", "etc.", "m.m.", "m.fl."};
    return std::find(std::begin(WORDS), std::end(WORDS), t) != std::end(WORDS);
}

// f. after a page's number: s. 12 f. is side tolv og følgende, as ff. is.
constexpr int32_t PAGE_FOLLOWING = WHITELIST * 1000 + 907;
constexpr int64_t PAGE_FOLLOWING_WEIGHT = 1010000;

bool page_following_at(std::u32string_view chars, size_t start) {
    if (chars.substr(start, 2) != U"f." || common::is_alphanumeric(common::char_at(chars, start + 2)) || start < 2 ||
        chars[start - 1] != ' ') {
        return false;
    }
    size_t digits = start - 1;
    while (digits > 0 && start - 1 - digits < 4 && common::is_ascii_digit(chars[digits - 1])) {
        --digits;
    }
    return digits < start - 1 && common::any_word_before(chars, digits, std::array{U"s.", U"side"});
}

// km before a number is a place on a road: ved km 123 is ved kilometer hundrede og treogtyve.
constexpr int32_t KILOMETRE_MARK = WHITELIST * 1000 + 908;
constexpr int64_t KILOMETRE_MARK_WEIGHT = 1010000;

bool kilometre_mark_at(std::u32string_view chars, size_t start) {
    return chars.substr(start, 3) == U"km " && common::is_ascii_digit(common::char_at(chars, start + 3)) &&
           !(start > 0 && common::is_alphanumeric(chars[start - 1]));
}

// A floor and a side in an address: 2. tv. is anden til venstre, 3. th. and 3. sal th. tredje (sal) til højre. A
// point that also closes the sentence stays the sentence's.
constexpr int32_t FLOOR_SIDE = ORDINAL * 1000 + 900;
constexpr int64_t FLOOR_SIDE_WEIGHT = 1010000;

struct FloorSide {
    size_t end;
    std::string_view side;
    bool storey_word;  // "sal" before the side: 4. sal th.
};

std::optional<FloorSide> floor_side_at(std::u32string_view chars, size_t p) {
    static constexpr std::pair<std::u32string_view, std::string_view> SIDES[] = {
        {U"tv", "til venstre"}, {U"th", "til højre"}, {U"mf", "midtfor"}};
    const size_t point = common::digit_run_end(chars, p);
    if (point == p || point - p > 2 || common::char_at(chars, point) != '.' ||
        common::char_at(chars, point + 1) != ' ' || (p > 0 && common::is_alphanumeric(chars[p - 1]))) {
        return std::nullopt;
    }
    const bool storey_word = common::starts_with(chars, point + 2, U"sal ");
    const size_t letters_at = point + 2 + (storey_word ? 4 : 0);
    for (const auto & [letters, side] : SIDES) {
        const size_t after = letters_at + letters.size();
        const char32_t next = common::char_at(chars, after);
        if (!common::starts_with(chars, letters_at, letters) || common::is_alphanumeric(next) || next == '-') {
            continue;
        }
        const bool stop = common::char_at(chars, after) == '.' && !common::sentence_ends(chars, after + 1);
        return FloorSide{stop ? after + 1 : after, side, storey_word};
    }
    return std::nullopt;
}

// A lone one before a noun of common gender is "en": 1 bil is en bil.
constexpr int32_t ONE_COMMON = CARDINAL * 1000 + 903;
constexpr int64_t ONE_COMMON_WEIGHT = 1020000;

bool one_before_common_noun(std::u32string_view chars, size_t p) {
    static constexpr std::u32string_view NOUNS[] = {
        U"bil",    U"dag",       U"uge",     U"måned",   U"gang",    U"person", U"mand",    U"kvinde", U"pige",
        U"dreng",  U"søn",       U"datter",  U"bror",    U"søster",  U"ven",    U"hund",    U"kat",    U"bog",
        U"by",     U"stol",      U"kop",     U"flaske",  U"side",    U"sejr",   U"kamp",    U"plads",  U"lejlighed",
        U"tablet", U"dosis",     U"portion", U"stjerne", U"pakke",   U"billet", U"gevinst", U"fejl",   U"time",
        U"nat",    U"seng",      U"kuffert", U"ske",     U"skefuld", U"gæst",   U"kapsel",  U"dråbe",  U"pille",
        U"tand",   U"knivspids", U"dåse",    U"pose"};
    return chars.substr(p, 1) == U"1" && (p == 0 || !common::is_alphanumeric(chars[p - 1])) &&
           std::find(std::begin(NOUNS), std::end(NOUNS), common::word_after(chars, p + 1)) != std::end(NOUNS);
}

// A ratio after the word that names it or before it, though it looks like a clock time:
// fortynding 1:10 is fortynding en til ti, 1:10 fortynding en til ti fortynding, forhold 1:16 a
// brew's.
constexpr int32_t NAMED_RATIO = CARDINAL * 1000 + 901;
constexpr int64_t NAMED_RATIO_WEIGHT = 1010000;

size_t named_ratio_end(std::u32string_view chars, size_t p) {
    static constexpr std::u32string_view WORDS[] = {U"fortynding ", U"Fortynding ", U"blanding ",
                                                    U"Blanding ",   U"forhold ",    U"Forhold "};
    const bool named = std::any_of(std::begin(WORDS), std::end(WORDS), [&](std::u32string_view word) {
        return p >= word.size() && chars.substr(p - word.size(), word.size()) == word &&
               (p == word.size() || !common::is_alphabetic(chars[p - word.size() - 1]));
    });
    const size_t colon = common::digit_run_end(chars, p);
    const size_t end = common::char_at(chars, colon) == ':' ? common::digit_run_end(chars, colon + 1) : colon;
    if (!named && !common::starts_with(chars, end, U" fortynd") && !common::starts_with(chars, end, U" Fortynd")) {
        return 0;
    }
    return colon > p && colon - p <= 3 && end > colon + 1 && end - colon <= 5 &&
                   !common::is_alphanumeric(common::char_at(chars, end))
               ? end
               : 0;
}

// A version after the name of a system or the word version, though it looks like a date or a
// decimal: iOS 17.2. is iOS sytten punktum to with the sentence's point.
constexpr int32_t NAMED_VERSION = CARDINAL * 1000 + 904;
constexpr int64_t NAMED_VERSION_WEIGHT = 1010000;

size_t named_version_end(std::u32string_view chars, size_t p) {
    static constexpr std::u32string_view WORDS[] = {U"iOS", U"Android", U"macOS", U"version", U"Version"};
    if (!common::any_word_before(chars, p, WORDS)) {
        return 0;
    }
    size_t end = common::digit_run_end(chars, p);
    bool dotted = false;
    while (end > p && common::char_at(chars, end) == '.' && common::is_ascii_digit(common::char_at(chars, end + 1))) {
        end = common::digit_run_end(chars, end + 1);
        dotted = true;
    }
    if (!dotted || common::is_alphanumeric(common::char_at(chars, end))) {
        return 0;
    }
    // A version that ends the sentence keeps one of the two points it has there, as a date
    // would: the other is the sentence's.
    return common::char_at(chars, end) == '.' && common::char_at(chars, end + 1) == '.' ? end + 1 : end;
}

// A score out of its scale before the word it counts: 92/100 point is tooghalvfems ud af hundrede
// point, where 92/100 alone is a fraction.
constexpr int32_t SCORE = CARDINAL * 1000 + 902;
constexpr int64_t SCORE_WEIGHT = 1010000;

size_t score_end(std::u32string_view chars, size_t p) {
    static constexpr std::u32string_view WORDS[] = {U"point", U"stjerner"};
    const size_t slash = common::digit_run_end(chars, p);
    const size_t end = common::char_at(chars, slash) == '/' ? common::digit_run_end(chars, slash + 1) : slash;
    // Neither number has a leading zero.
    return slash > p && slash - p <= 3 && (chars[p] != '0' || slash == p + 1) && end > slash + 1 &&
                   end - slash <= 4 && chars[slash + 1] != '0' &&
                   std::find(std::begin(WORDS), std::end(WORDS), common::word_after(chars, end)) != std::end(WORDS)
               ? end
               : 0;
}

// What a reading that ends in a currency's abbreviation and its point ("kr.") saves, so that
// no closing mark after it takes the point instead: (12,50 kr.) is tolv kroner og halvtreds øre.
int64_t abbreviation_point(std::string_view t) {
    const size_t blank = t.rfind(' ');
    const std::string_view last = blank == std::string_view::npos ? t : t.substr(blank + 1);
    return last.size() > 1 && last.back() == '.' && quantities::currency_by_symbol().count(last) != 0 ? 1000 : 0;
}

// The candidates of the span `t` that ends at `end`.
void propose(std::string_view t, size_t end, bool blank, bool only_letters, bool only_digits, bool roman,
             const common::NumberWords & numbers, std::vector<lattice::Candidate> & out) {
    const size_t first = out.size();
    const auto n = [&out, first] { return static_cast<int32_t>(out.size() - first); };
    if (!blank) {
        if (const std::optional<datetime::ClockCount> clock = datetime::simple_clock(t)) {
            for (size_t j = 0; j < clock->readings; ++j) {
                out.push_back(lazy(end, 1050000, CLOCK * 1000 + static_cast<int32_t>(j)));
            }
            if (clock->extra) {
                out.push_back(lazy(end, 1150000, CARDINAL * 1000 + static_cast<int32_t>(clock->readings)));
            }
            out.push_back(lazy(end, VERBATIM_WEIGHT, VERBATIM * 1000 + n()));
            return;
        }
        if (const std::optional<size_t> k = numeric::simple_decimal_count(t)) {
            for (size_t j = 0; j < *k; ++j) {
                out.push_back(lazy(end, 1100000, DECIMAL * 1000 + static_cast<int32_t>(j)));
            }
            out.push_back(lazy(end, VERBATIM_WEIGHT, VERBATIM * 1000 + n()));
            return;
        }
    } else {
        if (const std::optional<size_t> k = datetime::simple_prefixed_clock(t)) {
            for (size_t j = 0; j < *k; ++j) {
                out.push_back(lazy(end, 1050000, CLOCK * 1000 + static_cast<int32_t>(j)));
            }
            return;
        }
        if (const std::optional<quantities::SpaceValue> value = quantities::simple_space_value(t)) {
            out.push_back(lazy(end, common::to_weight(value->weight) - abbreviation_point(t), value->kind * 1000));
            return;
        }
    }
    if (only_digits && is_digit_string(t)) {
        const size_t m = t.size();
        int32_t b = 0;
        if (m < 16 && (m == 1 || t[0] != '0')) {
            out.push_back(lazy(end, 1100000, CARDINAL * 1000));
            b = 1;
        }
        if (m > 1) {
            out.push_back(lazy(end, 2600000, CARDINAL * 1000 + b));
            const size_t zeros = std::min(t.find_first_not_of('0'), m);
            if (zeros > 0 && zeros < m && m - zeros < 16) {
                out.push_back(lazy(end, 2600000, CARDINAL * 1000 + b + 1));
            }
        }
        out.push_back(lazy(end, VERBATIM_WEIGHT, VERBATIM * 1000 + n()));
        return;
    }
    if (only_letters && !roman) {
        if (lexical::whitelist_index().count(t) != 0) {
            out.push_back(lazy(end, 1010000, WHITELIST * 1000));
        }
        out.push_back(lazy(end, VERBATIM_WEIGHT, VERBATIM * 1000 + n()));
        return;
    }
    if (unreadable(numbers, t.back())) {
        return;
    }
    const std::vector<Reading> list = readings(t);
    for (size_t x = 0; x < list.size(); ++x) {
        out.push_back(lazy(end, common::to_weight(list[x].weight) - abbreviation_point(t),
                           static_cast<int32_t>(list[x].kind * 1000 + x)));
    }
}

// Unsigned parsing of the fast readings: an optional "+" and digits, at most 65535.
std::optional<uint64_t> small_value(std::string_view text) {
    return numeric::unsigned_value(text, 65536);
}

std::optional<std::string> clock_words(std::string_view t, int32_t r) {
    std::string words;
    std::string_view time = t;
    const size_t blank = t.find(' ');
    if (blank != std::string_view::npos) {
        words = "klokken ";
        time = t.substr(blank + 1);
    }
    const size_t colon = time.find(':');
    const std::string_view hours = time.substr(0, colon);
    const std::optional<uint64_t> h = hours.empty() ? std::nullopt : small_value(hours);
    if (!h || *h >= 24 || (r != 0 && r != 1)) {
        return std::nullopt;
    }
    write_under_thousand(words, static_cast<uint16_t>(*h), false);
    if (colon == std::string_view::npos) {
        return r == 0 ? std::optional<std::string>(words) : std::nullopt;
    }
    const std::optional<uint64_t> m = small_value(time.substr(colon + 1));
    if (!m || *m >= 60 || (r == 1 && *m != 0)) {
        return std::nullopt;
    }
    if (*m == 0) {
        if (r == 0) {
            // Midnight is nul nul, the hour's word the first of them.
            words += *h == 0 ? " nul" : " nul nul";
        }
    } else {
        words += *m < 10 ? " nul " : " ";
        write_under_thousand(words, static_cast<uint16_t>(*m), false);
    }
    return words;
}

std::optional<std::string> quantity_words(std::string_view t, int kind) {
    const size_t blank = t.find(' ');
    if (blank == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view number = t.substr(0, blank);
    const std::string_view symbol = t.substr(blank + 1);
    std::string_view article;
    std::string_view unit;
    if (kind == MEASURE) {
        const auto row = quantities::unit_by_symbol().find(symbol);
        if (row == quantities::unit_by_symbol().end()) {
            return std::nullopt;
        }
        article = row->second->gender == "c" ? "en" : "et";
        unit = number == "1" ? row->second->singular : row->second->plural;
    } else {
        const auto row = quantities::currency_by_symbol().find(symbol);
        if (row == quantities::currency_by_symbol().end()) {
            return std::nullopt;
        }
        const std::string & singular = row->second->singular;
        article = singular == "britisk pund" || singular == "pund" ? "et" : "en";
        unit = number == "1" ? singular : row->second->plural;
    }
    std::string words;
    words.reserve(unit.size() + 10 * number.size() + 10);
    if (number == "1") {
        words = article;
    } else {
        if ((number.size() == 3 || number.size() == 4) && number[0] == '1') {
            words = "et ";
        }
        if (!append_integer(words, number, true)) {
            return std::nullopt;
        }
    }
    words += ' ';
    words += unit;
    return words;
}

std::optional<std::string> decimal_words(std::string_view t, int32_t j) {
    std::string words;
    std::string_view rest = t;
    if (const std::optional<std::string_view> sign = numeric::strip_sign(rest)) {
        words = *sign;
    }
    const size_t comma = rest.find(',');
    if (comma == std::string_view::npos || !append_integer(words, rest.substr(0, comma), true)) {
        return std::nullopt;
    }
    words += " komma ";
    const std::string_view fraction = rest.substr(comma + 1);
    const bool short_value = !fraction.empty() && fraction.size() <= 2 && fraction[0] != '0' &&
                             (fraction.size() == 1 || fraction[0] == '1');
    if (j == 2 || (j == 0 && short_value && fraction != "14")) {
        return append_integer(words, fraction, false) ? std::optional<std::string>(words) : std::nullopt;
    }
    if (j == 0 && fraction == "14") {
        return words + "en fire";
    }
    for (size_t i = 0; i < fraction.size(); ++i) {
        if (!common::is_ascii_digit(static_cast<unsigned char>(fraction[i]))) {
            return std::nullopt;
        }
        if (i > 0) {
            words += ' ';
        }
        words += NEUTER_DIGITS[static_cast<size_t>(fraction[i] - '0')];
    }
    return words;
}

std::optional<std::string> digit_string_words(std::string_view t, int32_t x, int64_t weight) {
    if (weight == 1100000) {
        if (std::optional<std::string> words = numeric::number(t, false)) {
            return words;
        }
    }
    std::vector<Scored> list = numeric::cardinal(t);
    if (x < 0 || static_cast<size_t>(x) >= list.size()) {
        return std::nullopt;
    }
    return std::move(list[static_cast<size_t>(x)].words);
}

// The verbatim text as a `name` value, its blanks kept.
std::string verbatim_tag(std::string_view t) {
    std::string tag;
    common::field(tag, "name", t);
    return tag;
}

}  // namespace

std::string spoken_tag(std::string_view words) {
    std::string tag;
    tag.reserve(words.size() + static_cast<size_t>(std::count(words.begin(), words.end(), ' ')) + 8);
    tag += "name: \"";
    for (char c : words) {
        if (c == ' ') {
            tag += common::NBSP;
        } else {
            tag += c;
        }
    }
    tag += '"';
    return tag;
}

std::optional<std::string> fast_words(std::string_view t, int32_t id, int64_t weight) {
    if (id >= 2000 && id < 3000 && (datetime::simple_clock(t) || datetime::simple_prefixed_clock(t))) {
        return clock_words(t, id - 2000);
    }
    if (id == MEASURE * 1000 || id == MONEY * 1000) {
        const std::optional<quantities::SpaceValue> value = quantities::simple_space_value(t);
        if (value && value->kind * 1000 == id) {
            return quantity_words(t, value->kind);
        }
        return std::nullopt;
    }
    if (id >= 7000 && id <= 7002 && weight == 1100000) {
        const std::optional<size_t> count = numeric::simple_decimal_count(t);
        if (count && *count > static_cast<size_t>(id - 7000)) {
            return decimal_words(t, id - 7000);
        }
        return std::nullopt;
    }
    if (id >= 10000 && id < 11000 && is_digit_string(t)) {
        return digit_string_words(t, id - 10000, weight);
    }
    return std::nullopt;
}

void Union::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    const size_t n = chars.size();
    if (pos >= n || (pos > 0 && common::is_alphanumeric(chars[pos - 1]))) {
        return;
    }
    const char32_t c0 = chars[pos];
    if (text::among(CLOSING_MARKS, c0)) {
        for (size_t end = pos + 1; end <= n && end <= pos + MAX_CLOSING_RUN; ++end) {
            if (text::is_lattice_space(chars[end - 1])) {
                return;
            }
            if (end == n || !common::is_alphanumeric(chars[end])) {
                out.push_back(lazy(end, VERBATIM_WEIGHT, VERBATIM * 1000));
            }
        }
        return;
    }
    // Without kl. before it, two digits of hours make a time too (dørene åbner 19.30): a
    // decimal takes a comma.
    if (common::is_ascii_digit(c0) &&
        (pos == 0 || (!common::is_alphanumeric(chars[pos - 1]) && chars[pos - 1] != '.' && chars[pos - 1] != ','))) {
        const size_t end = dotted_clock_end(chars, pos);
        // Two points after it and no hour word make a day and a month: vi kommer 10.12..
        const bool date_points = end != 0 && end + 1 < n && chars[end] == '.' && chars[end + 1] == '.' &&
                                 (end + 2 == n || chars[end + 2] != '.');
        const bool hour_word = end != 0 && (after_hour_word(chars, pos) || after_clock_and_til(chars, pos));
        if (end != 0 && (hour_word || (end == pos + 5 && !date_points))) {
            out.push_back(lazy(end, DOTTED_CLOCK_WEIGHT, DOTTED_CLOCK));
        }
        if (hour_word && date_points) {
            out.push_back(lazy(end + 1, POINTED_CLOCK_WEIGHT, DOTTED_CLOCK));
        }
    }
    if (common::is_ascii_digit(c0)) {
        // The look-ahead stays within the longest duration and the character after it.
        if (const std::optional<Duration> d = duration_at(chars.substr(pos, 16))) {
            out.push_back(lazy(pos + d->end, DURATION_WEIGHT, DURATION));
        }
    }
    if (const std::optional<common::TimedRace> race = race_at(chars, pos)) {
        out.push_back(lazy(race->end, RACE_WEIGHT, RACE));
    }
    if (const std::optional<common::TimedRace> gap = race_gap_at(chars, pos)) {
        out.push_back(lazy(gap->end, RACE_WEIGHT, RACE_GAP));
    }
    if (const std::optional<common::HoursRace> long_race = common::hours_race(chars, pos, CLOCK_WORDS)) {
        out.push_back(lazy(long_race->rest.end, RACE_WEIGHT, HOURS_RACE));
    }
    if (round_the_clock_at(chars, pos)) {
        out.push_back(lazy(pos + 4, ROUND_THE_CLOCK_WEIGHT, ROUND_THE_CLOCK));
    }
    if (one_before_common_noun(chars, pos)) {
        out.push_back(lazy(pos + 1, ONE_COMMON_WEIGHT, ONE_COMMON));
    }
    if (const size_t end = common::is_alphabetic(c0) ? days_before_hours_end(chars, pos) : 0) {
        out.push_back(lazy(end, DAYS_BEFORE_HOURS_WEIGHT, DAYS_BEFORE_HOURS));
    }
    if (den_before_day(chars, pos)) {
        out.push_back(lazy(pos + 2, DEN_BEFORE_DAY_WEIGHT, DEN_BEFORE_DAY));
    }
    if (page_following_at(chars, pos)) {
        out.push_back(lazy(pos + 2, PAGE_FOLLOWING_WEIGHT, PAGE_FOLLOWING));
    }
    if (kilometre_mark_at(chars, pos)) {
        out.push_back(lazy(pos + 2, KILOMETRE_MARK_WEIGHT, KILOMETRE_MARK));
    }
    if (const std::optional<FloorSide> floor = common::is_ascii_digit(c0) ? floor_side_at(chars, pos) : std::nullopt) {
        out.push_back(lazy(floor->end, FLOOR_SIDE_WEIGHT, FLOOR_SIDE));
    }
    if (const size_t end = common::is_ascii_digit(c0) ? date_after_den_end(chars, pos) : 0) {
        out.push_back(lazy(end, DATE_AFTER_DEN_WEIGHT, DATE_AFTER_DEN));
    }
    if (const size_t end = common::is_ascii_digit(c0) ? postcode_district_end(chars, pos) : 0) {
        out.push_back(lazy(end, POSTCODE_WEIGHT, POSTCODE));
    }
    if (const size_t end = title_numeral_end(chars, pos)) {
        out.push_back(lazy(end, TITLE_NUMERAL_WEIGHT, TITLE_NUMERAL));
    }
    if (const std::optional<common::Stars> stars = rating_stars(chars, pos)) {
        out.push_back(lazy(stars->end, STARS_WEIGHT, STARS));
    }
    if (const std::optional<common::Aperture> found =
            aperture_words(chars, pos) ? common::aperture(chars, pos) : std::nullopt) {
        out.push_back(lazy(found->end, APERTURE_WEIGHT, APERTURE));
    }
    if (const std::optional<common::DigitWords> flight = flight_at(chars, pos)) {
        out.push_back(lazy(flight->end, FLIGHT_WEIGHT, FLIGHT));
    }
    if (const std::optional<common::DigitWords> id = identifier_at(chars, pos)) {
        out.push_back(lazy(id->end, IDENTIFIER_WEIGHT, IDENTIFIER));
    }
    if (const std::optional<common::DigitWords> room = room_at(chars, pos)) {
        out.push_back(lazy(room->end, ROOM_WEIGHT, ROOM));
    }
    if (const size_t end = named_ratio_end(chars, pos)) {
        out.push_back(lazy(end, NAMED_RATIO_WEIGHT, NAMED_RATIO));
    }
    if (const size_t end = common::is_ascii_digit(c0) ? named_version_end(chars, pos) : 0) {
        out.push_back(lazy(end, NAMED_VERSION_WEIGHT, NAMED_VERSION));
    }
    if (const size_t end = common::is_ascii_digit(c0) ? score_end(chars, pos) : 0) {
        out.push_back(lazy(end, SCORE_WEIGHT, SCORE));
    }
    std::string t;
    size_t word_start = 0;
    bool word_rule = !common::is_alphabetic(c0);
    bool only_letters = true;
    bool only_digits = true;
    bool roman = false;
    bool blank = false;
    bool bare = true;
    size_t blanks = 0;
    size_t marks = 0;
    common::NumberWords numbers;
    bool quote_seen = false;
    for (size_t i = pos; i < n; ++i) {
        const char32_t ch = chars[i];
        numbers.add(ch);
        quote_seen = quote_seen || ch == '"';
        const size_t length = i - pos + 1;
        if (length > MAX_SPAN && !((only_letters && common::is_alphabetic(ch)) ||
                                   (only_digits && common::is_ascii_digit(ch)))) {
            return;
        }
        if (text::is_lattice_space(ch)) {
            const std::string_view so_far = t;
            const bool crosses =
                word_rule ? word_crosses(so_far.substr(word_start)) || common::contains(EMERGENCY_CALLS, so_far)
                          : initial_crosses(so_far);
            if (!crosses || ++blanks > MAX_BLANKS) {
                return;
            }
            text::append_utf8(t, ch);
            word_start = t.size();
            word_rule = true;
            blank = true;
            only_letters = false;
            only_digits = false;
        } else {
            text::append_utf8(t, ch);
            if (!common::is_alphabetic(ch)) {
                only_letters = false;
            }
            const bool call = blanks == 1 && std::any_of(EMERGENCY_CALLS.begin(), EMERGENCY_CALLS.end(),
                                                         [&](std::string_view c) { return common::starts_with(c, t); });
            if (blank && !call && !word_continues(std::string_view(t).substr(word_start))) {
                return;
            }
            only_digits = only_digits && common::is_ascii_digit(ch);
            roman = roman || is_roman_letter(ch);
            const bool mark = !common::is_alphanumeric(ch);
            bare = bare && mark;
            if (mark && ++marks > MAX_MARKS) {
                return;
            }
        }
        if (bare && length >= MAX_BARE_MARKS) {
            return;
        }
        if (i + 1 < n && common::is_alphanumeric(chars[i + 1])) {
            continue;
        }
        // A number in quotation marks: its closing mark is no inch mark, nor before a hyphen.
        if (quote_seen && common::quote_open(chars, pos)) {
            continue;
        }
        const bool abbreviation = !blank && t.size() > 1 && t.back() == '.' && lexical::whitelist_index().count(t) != 0;
        if (abbreviation && ((i + 1 == n && pos > 0) || (is_list_end(t) && common::sentence_ends(chars, i + 1)))) {
            out.push_back(lazy(i, LIST_END_WEIGHT, LIST_END));
            continue;
        }
        propose(t, i + 1, blank, only_letters, only_digits, roman, numbers, out);
    }
}

void Union::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const std::string t = text::encode_utf8(chars.substr(start, candidate.end - start));
    const int64_t w = candidate.weight;
    const int32_t d = candidate.id;
    if (w == VERBATIM_WEIGHT) {
        candidate.text = verbatim_tag(t);
        return;
    }
    if (d == DOTTED_CLOCK && (w == DOTTED_CLOCK_WEIGHT || w == POINTED_CLOCK_WEIGHT)) {
        const std::string_view time = w == POINTED_CLOCK_WEIGHT ? std::string_view(t).substr(0, t.size() - 1) : t;
        if (std::optional<std::string> words = datetime::clock("kl. " + std::string(time), true)) {
            words->erase(0, std::string_view("klokken ").size());
            candidate.text = spoken_tag(*words);
            return;
        }
    }
    if (d == ONE_COMMON && w == ONE_COMMON_WEIGHT) {
        candidate.text = spoken_tag("en");
        return;
    }
    if (d == DEN_BEFORE_DAY && w == DEN_BEFORE_DAY_WEIGHT) {
        candidate.text = spoken_tag(chars[start] == 'D' ? "Den" : "den");
        return;
    }
    if (d == FLOOR_SIDE && w == FLOOR_SIDE_WEIGHT) {
        const std::optional<FloorSide> floor = floor_side_at(chars, start);
        candidate.text = spoken_tag(*numeric::ordinal(t.substr(0, t.find('.'))) + (floor->storey_word ? " sal " : " ") +
                                    std::string(floor->side));
        return;
    }
    if (d == KILOMETRE_MARK && w == KILOMETRE_MARK_WEIGHT) {
        candidate.text = spoken_tag("kilometer");
        return;
    }
    if (d == PAGE_FOLLOWING && w == PAGE_FOLLOWING_WEIGHT) {
        candidate.text = spoken_tag("og følgende");
        return;
    }
    if (d == LIST_END && w == LIST_END_WEIGHT) {
        candidate.text = spoken_tag(lexical::whitelist_index().at(t + "."));
        return;
    }
    if (d == DAYS_BEFORE_HOURS && w == DAYS_BEFORE_HOURS_WEIGHT) {
        candidate.text = spoken_tag(*lexical::days_before_hours(t.back() == '.' ? t.substr(0, t.size() - 1) : t));
        return;
    }
    if (d == DATE_AFTER_DEN && w == DATE_AFTER_DEN_WEIGHT) {
        candidate.text = spoken_tag(*datetime::day_slash_month(t));
        return;
    }
    if (d == ROUND_THE_CLOCK && w == ROUND_THE_CLOCK_WEIGHT) {
        candidate.text = spoken_tag("fireogtyve syv");
        return;
    }
    if (d == SCORE && w == SCORE_WEIGHT) {
        const size_t slash = t.find('/');
        candidate.text = spoken_tag(*numeric::number(t.substr(0, slash), true) + " ud af " +
                                    *numeric::number(t.substr(slash + 1), true));
        return;
    }
    if (d == NAMED_RATIO && w == NAMED_RATIO_WEIGHT) {
        const size_t colon = t.find(':');
        candidate.text = spoken_tag(*numeric::number(t.substr(0, colon), true) + " til " +
                                    *numeric::number(t.substr(colon + 1), true));
        return;
    }
    if (d == NAMED_VERSION && w == NAMED_VERSION_WEIGHT) {
        std::string words;
        const std::string_view version = common::ends_with(t, ".") ? std::string_view(t).substr(0, t.size() - 1) : t;
        for (const std::string_view part : common::split(version, '.')) {
            words += (words.empty() ? "" : " punktum ") + numeric::number(part, false).value_or(std::string(part));
        }
        candidate.text = spoken_tag(words);
        return;
    }
    if (d == IDENTIFIER && w == IDENTIFIER_WEIGHT) {
        candidate.text = spoken_tag(identifier_at(chars, start)->words);
        return;
    }
    if (d == ROOM && w == ROOM_WEIGHT) {
        candidate.text = spoken_tag(room_at(chars, start)->words);
        return;
    }
    if (d == FLIGHT && w == FLIGHT_WEIGHT) {
        candidate.text = spoken_tag(flight_at(chars, start)->words);
        return;
    }
    if (d == APERTURE && w == APERTURE_WEIGHT) {
        candidate.text = spoken_tag(*aperture_words(chars, start));
        return;
    }
    if (d == STARS && w == STARS_WEIGHT) {
        const common::Stars stars = *rating_stars(chars, start);
        candidate.text = spoken_tag(*numeric::number(std::to_string(stars.filled), true) + " ud af " +
                                    *numeric::number(std::to_string(stars.total), true) + " stjerner");
        return;
    }
    if (d == POSTCODE && w == POSTCODE_WEIGHT) {
        candidate.text = spoken_tag(postcode_words(t.substr(0, 4)) + t.substr(4));
        return;
    }
    if (d == TITLE_NUMERAL && w == TITLE_NUMERAL_WEIGHT) {
        candidate.text = spoken_tag(lexical::roman_cardinal_index().at(t));
        return;
    }
    if (d == DURATION && w == DURATION_WEIGHT) {
        const std::optional<Duration> duration = duration_at(chars.substr(start, 16));
        if (duration && start + duration->end == candidate.end) {
            candidate.text = spoken_tag(duration_words(*duration));
            return;
        }
    }
    if (d == RACE_GAP && w == RACE_WEIGHT) {
        candidate.text = spoken_tag("plus " + race_words(*race_gap_at(chars, start)));
        return;
    }
    if (d == HOURS_RACE && w == RACE_WEIGHT) {
        candidate.text = spoken_tag(hours_race_words(*common::hours_race(chars, start, CLOCK_WORDS)));
        return;
    }
    if (d == RACE && w == RACE_WEIGHT) {
        candidate.text = spoken_tag(race_words(*race_at(chars, start)));
        return;
    }
    if (d == 0 && w == 1010000) {
        const auto spoken = lexical::whitelist_index().find(t);
        if (spoken != lexical::whitelist_index().end()) {
            candidate.text = spoken_tag(spoken->second);
            return;
        }
    }
    if (std::optional<std::string> words = fast_words(t, d, w)) {
        candidate.text = spoken_tag(*words);
        return;
    }
    const std::vector<Reading> list = readings(t);
    for (size_t x = 0; x < list.size(); ++x) {
        if (static_cast<int32_t>(list[x].kind * 1000 + x) == d &&
            common::to_weight(list[x].weight) - abbreviation_point(t) == w) {
            candidate.text = spoken_tag(list[x].text);
            return;
        }
    }
}

Danish::Danish()
    : phones_(NEUTER_DIGITS, 1010000),
      formula_({"er lig med", "i anden", "i tredje", common::spaced_letters, true}, 1010000),
      ibans_(
          NEUTER_DIGITS,
          [](std::string_view digits) -> std::optional<std::string> {
              std::string out;
              return append_integer(out, digits, true) ? std::optional(out) : std::nullopt;
          },
          U"DK", 16, 1010000),
      classifiers_{&union_, &phones_, &formula_, &ibans_},
      punct_(common::Punctuation::en(1100000)) {}

std::optional<std::string> Danish::verbalize(const tag::FieldList & fields) const {
    if (fields.size() != 1 || fields[0].key != "name") {
        return std::nullopt;
    }
    return common::name_words(fields[0].value);
}

namespace {

constexpr std::u32string_view CURRENCIES[] = {U"kr.", U"kr", U"kroner", U"DKK", U"€", U"EUR", U"euro"};

// Whether a currency of CURRENCIES and a blank stand before `pos`.
bool currency_before(std::u32string_view chars, size_t pos) {
    return common::any_word_before(chars, pos, CURRENCIES);
}

// Whether a blank and a currency of CURRENCIES stand at `pos`, no letter after it.
bool currency_after(std::u32string_view chars, size_t pos) {
    if (common::char_at(chars, pos) != ' ') {
        return false;
    }
    return std::any_of(std::begin(CURRENCIES), std::end(CURRENCIES), [&](std::u32string_view c) {
        return common::starts_with(chars, pos + 1, c) &&
               !common::is_alphabetic(common::char_at(chars, pos + 1 + c.size()));
    });
}

bool is_group_blank(char32_t c) {
    return c == ' ' || c == 0xA0;
}

}  // namespace

std::optional<std::u32string> blank_thousands_pointed_by_currency(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        const char32_t before = pos > 0 ? chars[pos - 1] : U' ';
        if (!common::is_ascii_digit(chars[pos]) || common::is_alphanumeric(before) || text::among(U".,", before)) {
            continue;
        }
        const size_t first_end = common::digit_run_end(chars, pos);
        size_t end = first_end;
        while (is_group_blank(common::char_at(chars, end)) && common::digit_run_end(chars, end + 1) == end + 4) {
            end += 4;
        }
        size_t amount_end = end;
        if (common::char_at(chars, end) == ',') {
            amount_end = common::char_at(chars, end + 1) == '-'             ? end + 2
                         : common::digit_run_end(chars, end + 1) == end + 3 ? end + 3
                                                                            : end;
        }
        const bool priced = currency_after(chars, amount_end) || currency_before(chars, pos);
        if (first_end - pos > 3 || end == first_end || common::is_alphanumeric(common::char_at(chars, amount_end)) ||
            !priced) {
            pos = end;
            continue;
        }
        if (!out) {
            out.emplace();
        }
        for (size_t blank = first_end; blank < end; blank += 4) {
            out->append(chars.substr(copied, blank - copied)).push_back('.');
            copied = blank + 1;
        }
        pos = end;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<std::string> letter_name(std::string_view letter) {
    static constexpr std::array<std::string_view, 26> NAMES = {
        "a",  "Be", "Se", "De", "E",  "Æf", "Ge", "Hå", "I",  "Jod",       "Kå",  "Æl", "Æm",
        "Æn", "O",  "Pe", "Ku", "Ær", "Æs", "Te", "U",  "Ve", "Dobbeltve", "Æks", "Y",  "Sæt"};
    return common::spelled_letters(letter, NAMES);
}

const pipeline::Grammar & grammar() {
    static const Danish GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::da
