#include "mod.h"

#include "branches.h"
#include "datetime.h"
#include "frame.h"
#include "number_names.h"
#include "numeric.h"
#include "quantities.h"
#include "strings.h"

#include "../common.h"
#include "../punctuation.h"

#include "../../permute.h"
#include "../../text.h"

#include <algorithm>
#include <array>
#include <memory>

namespace talvex_textnorm::lang::pl {

namespace {

constexpr std::array<std::u32string_view, 24> GREEK_NAMES = {
    U"alfa", U"beta",  U"gamma",  U"delta",   U"epsilon", U"dzeta", U"eta",     U"theta",
    U"jota", U"kappa", U"lambda", U"mi",      U"ni",      U"ksi",   U"omikron", U"pi",
    U"ro",   U"sigma", U"tau",    U"ypsilon", U"fi",      U"chi",   U"psi",     U"omega"};

// A time signature as the parts of a whole note, «4/4» cztery czwarte, «6/8» sześć ósmych, no pair of
// numbers; none for one beat, more than twelve or sixteenths.
std::optional<std::u32string> parts_of_whole_note(const common::TimeSignature & signature) {
    static constexpr std::array<std::array<std::u32string_view, 3>, 3> PARTS = {{
        {U"2", U"drugie", U"drugich"},
        {U"4", U"czwarte", U"czwartych"},
        {U"8", U"ósme", U"ósmych"},
    }};
    static constexpr std::array<std::u32string_view, 13> COUNTS = {
        U"",       U"jedna", U"dwie",     U"trzy",     U"cztery",     U"pięć",     U"sześć",
        U"siedem", U"osiem", U"dziewięć", U"dziesięć", U"jedenaście", U"dwanaście"};
    const auto part = std::find_if(PARTS.begin(), PARTS.end(), [&](const auto & p) { return signature.lower == p[0]; });
    const unsigned count = std::stoul(text::encode_utf8(signature.upper));
    if (count < 2 || count >= COUNTS.size() || part == PARTS.end()) {
        return std::nullopt;
    }
    return std::u32string(COUNTS[count]) + U" " + std::u32string((*part)[count <= 4 ? 1 : 2]);
}

constexpr int BRANCH_COUNT = 14;
constexpr int64_t PUNCT_WEIGHT = 1100000;
// The digits of a code, read one by one: «KB5034441» ka be pięć zero trzy ...
constexpr std::array<std::u32string_view, 10> CODE_DIGITS = {U"zero", U"jeden", U"dwa",    U"trzy",  U"cztery",
                                                             U"pięć", U"sześć", U"siedem", U"osiem", U"dziewięć"};

// The names of the notes A to H and the words of a chord's numbers 2, 4, 5, 6, 7, 9, 11 and 13.
constexpr std::array<std::u32string_view, 8> NOTE_NAMES = {U"a", U"be", U"ce", U"de", U"e", U"ef", U"ge", U"ha"};
constexpr std::array<std::u32string_view, 8> CHORD_NUMBER_WORDS = {
    U"dwa", U"cztery", U"pięć", U"sześć", U"siedem", U"dziewięć", U"jedenaście", U"trzynaście"};
constexpr common::ChordList CHORD_LIST = {{U"akord", U"Akord"}, {U"i", U"a", U"lub"}, U".;:!?"};

// Chord symbols as players say them, «Am/G» a moll z basem ge, «Dm7♭5» de moll siedem z kwintą zmniejszoną: each with a
// sharp, a flat, a kind or a bass («Cmaj7», «F♯m»), and after a word of chords («akordy C, G i Am») the plain ones too.
std::optional<std::u32string> chords_named(std::u32string_view chars) {
    return common::chord_symbols_said(
        chars, {{U"maj", U"moll", U"dim", U"aug", U"sus", U"add"},
                U"",
                U"",
                U" z basem ",
                [](char32_t letter, char32_t sign) {
                    return common::german_note_said(letter, sign, NOTE_NAMES, U"is", U"es");
                },
                [](std::u32string_view digits) { return common::chord_number_word(digits, CHORD_NUMBER_WORDS); },
                U"ABCDEFGH",
                U"♯♭",
                U"z kwintą zmniejszoną",
                false,
                U"/♯♭'′",
                &CHORD_LIST});
}

constexpr std::array<std::string_view, 10> DIGIT_WORDS = {"zero", "jeden", "dwa",    "trzy",  "cztery",
                                                          "pięć", "sześć", "siedem", "osiem", "dziewięć"};

// Base weight and skip threshold of each kind.
struct Costs {
    int64_t base;
    int64_t threshold;
};

constexpr std::array<Costs, BRANCH_COUNT> COSTS = {{
    {1010000, 1010000},
    {1040000, 1040000},
    {1060000, 1060000},
    {1070000, 1070000},
    {1080000, 880000},
    {1090000, 1090000},
    {1090000, 1090000},
    {1100000, 1100000},
    {1100000, 1100000},
    {1100000, 1100000},
    {1110000, 1110000},
    {1110000, 1110000},
    {1500000, 1500000},
    {100000000, 100000000},
}};

// Whether a plus at `pos` opens a count ("+50 XP"): one to four digits follow, and no
// group of digits after a blank, which would make a telephone number ("+48 601 234 567").
bool plus_count(std::u32string_view chars, size_t pos) {
    size_t end = pos + 1;
    while (end < chars.size() && end - pos <= 5 && common::is_ascii_digit(chars[end])) {
        ++end;
    }
    const bool group_after = end + 1 < chars.size() && chars[end] == ' ' && common::is_ascii_digit(chars[end + 1]);
    return end > pos + 1 && end - pos <= 5 && (end == chars.size() || !common::is_ascii_digit(chars[end])) &&
           !group_after;
}

bool starts(int kind, std::u32string_view chars, size_t pos) {
    const char32_t c = chars[pos];
    switch (kind) {
    case 7:
        return common::is_ascii_digit(c) || is_sign(c);
    case 8:
        return common::is_ascii_digit(c);
    case 9:
        return common::is_ascii_digit(c) || is_sign(c) || (c == '+' && plus_count(chars, pos)) ||
               (common::is_ascii_letter(c) && pos + 1 < chars.size() && chars[pos + 1] == '^');
    case 10:
    case 12:
        return common::is_ascii_letter(c) || common::is_ascii_digit(c);
    case 11:
        return common::is_ascii_digit(c) || c == '+' || c == '(';
    case 13:
        return !is_space(c);
    default:
        return branch_starts(kind, chars, pos);
    }
}

void scan(int kind, const Call & call) {
    switch (kind) {
    case 0: branches::abbreviations(call); break;
    case 1: branches::roman(call); break;
    case 2: branches::dates(call); break;
    case 3: branches::times(call); break;
    case 4: branches::money(call); break;
    case 5: branches::measures(call); break;
    case 6: branches::fractions(call); break;
    case 7: branches::decimals(call); break;
    case 8: branches::ordinals(call); break;
    case 9: branches::cardinals(call); break;
    case 10: branches::addresses(call); break;
    case 11: branches::telephones(call); break;
    case 12: branches::serials(call); break;
    default: branches::words(call); break;
    }
}

class Branch : public lattice::Classifier {
public:
    explicit Branch(int kind) : kind_(kind) {}

    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override {
        TokenCosts & costs = token_costs();
        if (kind_ == 0) {
            costs.open(chars, pos);
        }
        if ((pos > 0 && is_alnum(chars[pos - 1])) || !starts(kind_, chars, pos)) {
            return;
        }
        if (kind_ != 0) {
            costs.join(chars, pos);
        }
        const size_t first = out.size();
        const Costs & weights = COSTS[static_cast<size_t>(kind_)];
        if (kind_ == 13) {
            std::string none;
            scan(kind_, {chars, pos, out, costs, none, weights.base, weights.threshold});
        } else {
            Scratch scratch;
            scan(kind_, {chars, pos, out, costs, scratch.text(), weights.base, weights.threshold});
        }
        costs.record(out, first);
    }

    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override {
        switch (kind_) {
        case 3: branches::materialize_time(chars, start, candidate); break;
        case 4: branches::materialize_money(chars, start, candidate); break;
        case 5: branches::materialize_measure(chars, start, candidate); break;
        case 9: branches::materialize_cardinal(chars, start, candidate); break;
        case 11: branches::materialize_telephone(chars, start, candidate); break;
        case 12: branches::materialize_serial(chars, start, candidate); break;
        case 13: branches::materialize_as_written(chars, start, candidate); break;
        default: break;
        }
    }

private:
    int kind_;
};

// Runs of marks: one candidate for every prefix of the run (up to common::MAX_MARK_RUN
// marks), written as it stands.
class PolishPunctuation : public lattice::Classifier {
public:
    PolishPunctuation()
        : marks_(std::string(common::DEFAULT_MARKS) + "\xE2\x80\x9E\xE2\x80\x9D\xC2\xAB\xC2\xBB\xE2\x80\xA6", {},
                 PUNCT_WEIGHT) {}

    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override {
        const size_t end = std::min(chars.size(), pos + common::MAX_MARK_RUN);
        for (size_t i = pos; i < end && marks_.is_mark(chars[i]); ++i) {
            // A run of plus signs takes no mark after it, which is the full stop of "A++.".
            if (chars[pos] == '+' && chars[i] != '+') {
                break;
            }
            out.push_back({std::string(), i + 1, PUNCT_WEIGHT, 0});
        }
    }

    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override {
        candidate.text = name_tag(text::encode_utf8(chars.substr(start, candidate.end - start)));
    }

private:
    common::Punctuation marks_;
};

// A race time with its fraction: 1:23,45 jedna minuta i dwadzieścia trzy przecinek czterdzieści
// pięć sekundy, in the accusative jedną minutę; without one as a duration: 29:45 dwadzieścia
// dziewięć minut czterdzieści pięć sekund.
std::string race_time(const common::TimedRace & race, bool accusative) {
    if (race.fraction.empty()) {
        const auto two = [](const std::string & digits) { return digits.size() == 1 ? "0" + digits : digits; };
        return *datetime::duration("0:" + two(race.minutes) + ":" + two(race.seconds));
    }
    const std::string seconds = numeric::decimal_core(race.seconds + "," + race.fraction)->text + " sekundy";
    const unsigned minutes = static_cast<unsigned>(std::stoul(race.minutes));
    if (minutes == 0) {
        return seconds;
    }
    if (minutes == 1) {
        return (accusative ? "jedną minutę i " : "jedna minuta i ") + seconds;
    }
    const bool few = minutes % 10 >= 2 && minutes % 10 <= 4 && (minutes < 12 || minutes > 14);
    return *number_names::cardinal(race.minutes, true, false) + (few ? " minuty" : " minut") + " i " + seconds;
}

// A count of minutes or seconds with its noun: «1» jedna minuta, «3» trzy minuty, «5» pięć minut.
std::string counted_time(unsigned n, std::string_view one, std::string_view few, std::string_view many) {
    if (n == 1) {
        return "jedna " + std::string(one);
    }
    const bool plural_few = n % 10 >= 2 && n % 10 <= 4 && (n < 12 || n > 14);
    return *number_names::cardinal(std::to_string(n), true, false) + " " + std::string(plural_few ? few : many);
}

// A pace: «5:30/km» pięć minut trzydzieści sekund na kilometr.
std::string pace_words(unsigned minutes, unsigned seconds) {
    std::string words = counted_time(minutes, "minuta", "minuty", "minut");
    if (seconds != 0) {
        words += " " + counted_time(seconds, "sekunda", "sekundy", "sekund");
    }
    return words + " na kilometr";
}

// Minutes and seconds: «1:05» jedna minuta pięć sekund, «0:42» czterdzieści dwie sekundy.
std::string minutes_seconds(unsigned minutes, unsigned seconds) {
    const std::string words = counted_time(seconds, "sekunda", "sekundy", "sekund");
    return minutes == 0 ? words
                        : counted_time(minutes, "minuta", "minuty", "minut") + (seconds == 0 ? "" : " " + words);
}

// A gap to the leader: its plus word, then its minutes and seconds.
std::string said_gap(const common::RaceDuration & gap) {
    return "plus " + minutes_seconds(static_cast<unsigned>(gap.minutes), static_cast<unsigned>(gap.seconds));
}

std::string race_words(const common::TimedRace & race) {
    return race_time(race, false);
}

// After "w", the time a distance took: w 1:23,45 w jedną minutę i dwadzieścia trzy przecinek
// czterdzieści pięć sekundy.
std::string race_after_w(const common::TimedRace & race) {
    return race_time(race, true);
}

// The time a distance took after "km w": «10 km w 52:14» w pięćdziesiąt dwie minuty czternaście
// sekund, no score.
class RaceAfterDistance : public lattice::Classifier {
  public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override {
        if (pos < 6 || chars.substr(pos - 5, 5) != U"km w " ||
            (!common::is_ascii_digit(chars[pos - 6]) && chars[pos - 6] != ' ')) {
            return;
        }
        if (const std::optional<common::TimedRace> race = common::minutes_seconds_race(chars, pos)) {
            out.push_back({std::string(), race->end, 1010000, 0});
        }
    }
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override {
        candidate.text.clear();
        common::field(candidate.text, "name",
                      common::nbsp_for_blanks(race_after_w(*common::minutes_seconds_race(chars, start))));
    }
};

// A postal code before a blank and a town's name ("80-831 Gdańsk"): each group by itself,
// osiemdziesiąt osiemset trzydzieści jeden, the zeros that lead one each said, "31-042" trzydzieści
// jeden zero czterdzieści dwa, "00-950" zero zero dziewięćset pięćdziesiąt. No letter, digit or
// mark of a number before it.
class PostalCode : public lattice::Classifier {
  public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override {
        if (code_words(chars, pos)) {
            out.push_back({std::string(), pos + LENGTH, WEIGHT, 0});
        }
    }
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override {
        candidate.text.clear();
        common::field(candidate.text, "name", common::nbsp_for_blanks(*code_words(chars, start)));
    }

  private:
    static constexpr size_t LENGTH = 6;
    // Below a range's, which the two groups would be.
    static constexpr int64_t WEIGHT = 870000;
    static std::optional<std::string> group(std::string_view digits) {
        const size_t zeros = std::min(digits.find_first_not_of('0'), digits.size());
        if (zeros == 0) {
            return number_names::cardinal(digits, false, false);
        }
        const std::optional<std::string> zero_words = numeric::digits(digits.substr(0, zeros));
        if (zeros == digits.size() || !zero_words) {
            return zero_words;
        }
        const std::optional<std::string> rest = number_names::cardinal(digits.substr(zeros), false, false);
        return rest ? std::optional<std::string>(*zero_words + " " + *rest) : std::nullopt;
    }
    static std::optional<std::string> code_words(std::u32string_view chars, size_t pos) {
        const size_t end = pos + LENGTH;
        if (end + 1 >= chars.size() || common::digit_run_end(chars, pos) != pos + 2 || chars[pos + 2] != '-' ||
            common::digit_run_end(chars, pos + 3) != end || chars[end] != ' ' ||
            !common::is_alphabetic(chars[end + 1]) || text::is_lowercase(chars[end + 1]) ||
            (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || text::among(U".,-+", chars[pos - 1])))) {
            return std::nullopt;
        }
        const std::string code = text::encode_utf8(chars.substr(pos, LENGTH));
        const std::optional<std::string> first = group(std::string_view(code).substr(0, 2));
        const std::optional<std::string> second = group(std::string_view(code).substr(3));
        return first && second ? std::optional<std::string>(*first + " " + *second) : std::nullopt;
    }
};

// A race time of hours with a decimal of its seconds: «1:02:03,4» jedna godzina dwie minuty trzy
// przecinek cztery sekundy, after "w" or "za" in the accusative (jedną godzinę).
class HoursRaceTime : public lattice::Classifier {
  public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override {
        if (const std::optional<common::HoursRace> race = race_at(chars, pos)) {
            out.push_back({std::string(), race->rest.end, 1010000, 0});
        }
    }
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override {
        static constexpr std::array<std::u32string_view, 4> BY = {U"w", U"W", U"za", U"Za"};
        const bool accusative = word_before(chars, start, BY) != std::u32string_view::npos;
        candidate.text.clear();
        common::field(candidate.text, "name", common::nbsp_for_blanks(race_words(*race_at(chars, start), accusative)));
    }

  private:
    // (With a comma before its decimal, and at least one hour.)
    static std::optional<common::HoursRace> race_at(std::u32string_view chars, size_t pos) {
        std::optional<common::HoursRace> race = common::hours_race_time(chars, pos, U',');
        return race && race->hours != "0" ? race : std::nullopt;
    }
    static std::string race_words(const common::HoursRace & race, bool accusative) {
        const unsigned hours = static_cast<unsigned>(std::stoul(race.hours));
        const unsigned minutes = static_cast<unsigned>(std::stoul(race.rest.minutes));
        std::string words =
            hours == 1 && accusative ? "jedną godzinę" : counted_time(hours, "godzina", "godziny", "godzin");
        if (minutes != 0) {
            words += " " +
                     (minutes == 1 && accusative ? "jedną minutę" : counted_time(minutes, "minuta", "minuty", "minut"));
        }
        return words + " " + numeric::decimal_core(race.rest.seconds + "," + race.rest.fraction)->text + " sekundy";
    }
};

// A unit after a power of ten in the genitive plural: «3 × 10^8 m/s» trzy razy dziesięć do
// potęgi ósmej metrów na sekundę.
class UnitAfterPower : public lattice::Classifier {
  public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override {
        if (const std::optional<std::pair<size_t, std::string>> unit = unit_at(chars, pos)) {
            out.push_back({std::string(), unit->first, 1010000, 0});
        }
    }
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override {
        candidate.text.clear();
        common::field(candidate.text, "name", common::nbsp_for_blanks(unit_at(chars, start)->second));
    }

  private:
    static bool after_power(std::u32string_view chars, size_t pos) {
        if (pos < 6 || chars[pos - 1] != ' ') {
            return false;
        }
        size_t at = pos - 1;
        while (at > 0 && pos - at < 8 &&
               (common::is_ascii_digit(chars[at - 1]) ||
                std::u32string_view(U"^-⁻⁰¹²³⁴⁵⁶⁷⁸⁹").find(chars[at - 1]) != std::u32string_view::npos)) {
            --at;
        }
        const std::u32string_view run = chars.substr(at, pos - 1 - at);
        // "10^8" is written "10 do potęgi 8" before the grammar reads it.
        constexpr std::u32string_view WRITTEN = U"10 do potęgi ";
        if (!run.empty() && at >= WRITTEN.size() && chars.substr(at - WRITTEN.size(), WRITTEN.size()) == WRITTEN) {
            return true;
        }
        const size_t ten = run.find(U"10");
        return ten == 0 && run.size() > 2 && at >= 3 &&
               (chars.substr(at - 3, 3) == U" × " || chars.substr(at - 3, 3) == U" x " ||
                (at >= 6 && chars.substr(at - 6, 6) == U" razy "));
    }
    static std::optional<std::pair<size_t, std::string>> unit_at(std::u32string_view chars, size_t pos) {
        if (!after_power(chars, pos)) {
            return std::nullopt;
        }
        size_t end = pos;
        while (end < chars.size() && end - pos < 8 && chars[end] != ' ' && chars[end] != ',' && chars[end] != '.' &&
               chars[end] != ';' && chars[end] != ')') {
            ++end;
        }
        const std::string key = text::encode_utf8(chars.substr(pos, end - pos));
        for (const quantities::Row & row : quantities::units()) {
            if (row[0] == key) {
                return std::make_pair(end, row[3]);
            }
        }
        return std::nullopt;
    }
};

// "pt." alone is "pod tytułem" and "śr." "średnio": those are read only in a range.
constexpr common::ShortWeekday SHORT_WEEKDAYS[7] = {
    {{U"pon.", U"pn.", U"Pon.", U"Pn"}, {U"pon.", U"Pon."}, "poniedziałek", "poniedziałku"},
    {{U"wt.", U"Wt.", U"Wt"}, {U"wt.", U"Wt."}, "wtorek", "wtorku"},
    {{U"śr.", U"Śr.", U"Śr"}, {}, "środa", "środy"},
    {{U"czw.", U"Czw.", U"Cz"}, {U"czw.", U"Czw."}, "czwartek", "czwartku"},
    {{U"pt.", U"Pt.", U"Pt"}, {}, "piątek", "piątku"},
    {{U"sob.", U"Sob.", U"So"}, {U"sob.", U"Sob."}, "sobota", "soboty"},
    {{U"niedz.", U"nd.", U"Niedz.", U"Nd"}, {U"niedz.", U"Niedz."}, "niedziela", "niedzieli"},
};

// Whether a number of two groups of thousands parted by one blank ("2 500", "250 000") starts at
// `pos`, with no further group or digit after it (a telephone number runs on).
bool two_groups_at(std::u32string_view chars, size_t pos) {
    const size_t first = common::digit_run_end(chars, pos);
    if (first == pos || first - pos > 3 || common::char_at(chars, first) != ' ') {
        return false;
    }
    const size_t second = common::digit_run_end(chars, first + 1);
    return second - first == 4 &&
           !(common::char_at(chars, second) == ' ' && common::is_ascii_digit(common::char_at(chars, second + 1)));
}

// A school class's year after a word for it, as an ordinal in the case of the word: «klasa 7b»
// klasa siódma b, «klasy 3a» klasy trzeciej a, «klasę 2c» klasę drugą c.
std::optional<std::u32string> class_year(unsigned year, std::u32string_view word_before) {
    const bool genitive = word_before == U"klasy" || word_before == U"Klasy" || word_before == U"klasie";
    const bool accusative = word_before == U"klasę" || word_before == U"klasą";
    std::optional<std::string> words = number_names::ordinal(std::to_string(year), true, genitive);
    if (words && accusative && common::ends_with(*words, "a")) {
        words->replace(words->size() - 1, 1, "ą");
    }
    return words ? std::optional<std::u32string>(text::decode_utf8(*words)) : std::nullopt;
}

// A day of the week in the singular after a count of two or more takes a point, as its ordinal: «2 niedziela
// Adwentu» druga niedziela Adwentu, «w 3 sobotę» w trzecią sobotę. One or two ASCII digits not led by a zero after
// no letter, digit or mark of a number, a blank and the day.
std::optional<std::u32string> ordinals_before_days_pointed(std::u32string_view chars) {
    static constexpr std::array<std::u32string_view, 12> DAYS = {U"niedziela", U"niedzieli", U"niedzielę", U"niedzielą",
                                                                 U"sobota",    U"sobocie",   U"sobotę",    U"sobotą",
                                                                 U"środa",     U"środzie",   U"środę",     U"środą"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (!common::is_ascii_digit(chars[pos]) ||
            (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || text::among(U".,:/-", chars[pos - 1])))) {
            continue;
        }
        const size_t end = common::digit_run_end(chars, pos);
        const std::u32string_view day = common::word_after(chars, end);
        if (end - pos <= 2 && chars[pos] != '0' && chars.substr(pos, end - pos) != U"1" &&
            std::find(DAYS.begin(), DAYS.end(), day) != DAYS.end()) {
            if (!out) {
                out.emplace();
            }
            out->append(chars.substr(copied, end - copied)).push_back(U'.');
            copied = end;
        }
        pos = end - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A plus glued to a number grouped in thousands set apart, «+2 500 XP» plus dwa tysiące pięćset XP,
// as the sign before a blank reads.
std::optional<std::u32string> plus_before_thousands_apart(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = chars.find(U'+'); pos != std::u32string_view::npos; pos = chars.find(U'+', pos + 1)) {
        if ((pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || chars[pos - 1] == '+')) ||
            !two_groups_at(chars, pos + 1)) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, pos + 1 - copied)).push_back(U' ');
        copied = pos + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A times sign glued to a count of doses before a blank and another count stands apart, so that it
// reads as the spaced one: «3× 2 krople» trzy razy dwie krople, «2× 500 mg». The count of one or
// two ASCII digits after no letter, digit or mark of a number.
std::optional<std::u32string> glued_times_before_counts_apart(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t sign = chars.find(U'×'); sign != std::u32string_view::npos; sign = chars.find(U'×', sign + 1)) {
        const size_t count = common::digit_run_start(chars, sign, 2);
        const bool free_before =
            count < sign &&
            (count == 0 || (!common::is_alphanumeric(chars[count - 1]) && !text::among(U".,", chars[count - 1])));
        if (!free_before || common::char_at(chars, sign + 1) != ' ' ||
            !common::is_ascii_digit(common::char_at(chars, sign + 2))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, sign - copied)).push_back(' ');
        copied = sign;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A span of hours and minutes before an hour's unit is a duration: «Pozostały czas 1:25 h» jedna godzina
// dwadzieścia pięć minut, as «1 h 25 min» reads. One or two ASCII digits after no letter, digit or mark of a
// number, ":", two digits below 60, a blank or none and "h" or "godz." with no letter or digit after it; a
// clock time after "o", "od", "do" or "około" stays.
std::optional<std::u32string> hour_spans_before_units_apart(std::u32string_view chars) {
    static constexpr std::array<std::u32string_view, 5> CLOCK_WORDS = {U"o", U"od", U"do", U"około", U"ok."};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t colon = chars.find(U':'); colon != std::u32string_view::npos; colon = chars.find(U':', colon + 1)) {
        const size_t hours = common::digit_run_start(chars, colon, 2);
        const bool free_before =
            hours < colon &&
            (hours == 0 || (!common::is_alphanumeric(chars[hours - 1]) && !text::among(U".,:", chars[hours - 1])));
        if (!free_before || colon + 3 > chars.size() || !common::is_ascii_digit(chars[colon + 1]) ||
            !common::is_ascii_digit(chars[colon + 2]) || chars[colon + 1] > '5' ||
            std::any_of(CLOCK_WORDS.begin(), CLOCK_WORDS.end(), [&](std::u32string_view word) {
                return common::word_before_either_case(chars, hours, word);
            })) {
            continue;
        }
        size_t unit = colon + 3;
        unit += common::char_at(chars, unit) == ' ' ? 1 : 0;
        size_t unit_end = 0;
        for (const std::u32string_view mark : {U"godz.", U"h"}) {
            if (chars.substr(unit, mark.size()) == mark &&
                !common::is_alphanumeric(common::char_at(chars, unit + mark.size()))) {
                unit_end = unit + mark.size();
                break;
            }
        }
        if (unit_end == 0) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        // No hours are said for none («0:45 h»), no minutes for none («2:00 h»), nor a minute's leading zero.
        const bool no_hours = chars.substr(hours, colon - hours) == U"0";
        const size_t minutes = chars[colon + 1] == '0' ? colon + 2 : colon + 1;
        out->append(chars.substr(copied, no_hours ? hours - copied : colon - copied));
        if (!no_hours) {
            out->append(U" h");
        }
        if (no_hours || chars.substr(colon + 1, 2) != U"00") {
            out->append(no_hours ? U"" : U" ").append(chars.substr(minutes, colon + 3 - minutes)).append(U" min");
        }
        // The point of "godz." that ends the sentence stays.
        copied = chars[unit_end - 1] == '.' && common::sentence_ends(chars, unit_end) ? unit_end - 1 : unit_end;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The noun of a league table's column for its count: «12 Z 3 R 5 P» dwanaście zwycięstw, trzy remisy, pięć
// porażek.
std::u32string league_column_noun(size_t column, std::u32string_view digits, unsigned n) {
    static constexpr std::array<std::array<std::u32string_view, 3>, 3> NOUNS = {{
        {U"zwycięstwo", U"zwycięstwa", U"zwycięstw"},
        {U"remis", U"remisy", U"remisów"},
        {U"porażka", U"porażki", U"porażek"},
    }};
    if (n == 1 && column == 0) {
        return U"jedno zwycięstwo";
    }
    return std::u32string(digits) + U" " +
           std::u32string(NOUNS[column][quantities::count_form(std::to_string(n)) - quantities::ONE]);
}

constexpr std::u32string_view STREET_MARKS[] = {U"ul. ", U"al. ", U"os. ", U"pl. "};

// Whether a street's mark ("ul. ", "al. ", "os. ", "pl. ") stands within the 40 characters before `pos`.
bool street_mark_before(std::u32string_view chars, size_t pos) {
    const size_t from = pos > 40 ? pos - 40 : 0;
    const std::u32string_view window = chars.substr(from, pos - from);
    return std::any_of(std::begin(STREET_MARKS), std::end(STREET_MARKS),
                       [&](std::u32string_view mark) { return window.find(mark) != std::u32string_view::npos; });
}

// The text with the "m." of a flat after a house's number on a street written as "mieszkanie", so
// that it is no metre: «ul. Długa 15 m. 3» ulica Długa piętnaście mieszkanie trzy. A digit or an
// ASCII letter after a digit before " m. ", an ASCII digit after it, and a street's mark before.
std::optional<std::u32string> flat_marks_in_addresses(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t mark = chars.find(U" m. "); mark != std::u32string_view::npos; mark = chars.find(U" m. ", mark + 1)) {
        const size_t number_end = mark > 1 && common::is_ascii_letter(chars[mark - 1]) ? mark - 1 : mark;
        if (number_end == 0 || !common::is_ascii_digit(chars[number_end - 1]) ||
            !common::is_ascii_digit(common::char_at(chars, mark + 4)) || !street_mark_before(chars, mark)) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, mark + 1 - copied)).append(U"mieszkanie");
        copied = mark + 3;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with the "v" glued before a version after its word dropped, so that it is not read
// again: «wersji v2.14.1» wersji dwa kropka czternaście kropka jeden. "v" or "V" after the word
// and a blank, then ASCII digits, a point and a digit («wersja v1» keeps its letter).
std::optional<std::u32string> version_marks_after_word_dropped(std::u32string_view chars) {
    static constexpr std::array<std::u32string_view, 8> VERSION_WORDS = {U"wersja", U"Wersja", U"wersji", U"Wersji",
                                                                         U"wersję", U"Wersję", U"wersją", U"Wersją"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t mark = 1; mark + 1 < chars.size(); ++mark) {
        if ((chars[mark] != 'v' && chars[mark] != 'V') || !common::is_ascii_digit(chars[mark + 1]) ||
            word_before(chars, mark, VERSION_WORDS) == std::u32string_view::npos) {
            continue;
        }
        const size_t point = common::digit_run_end(chars, mark + 1);
        if (common::char_at(chars, point) != '.' || !common::is_ascii_digit(common::char_at(chars, point + 1))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, mark - copied));
        copied = mark + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A half before a word of three letters or more in small letters, «1/2 szklanki mleka», «½
// łyżeczki» pół szklanki, pół łyżeczki; a unit («1/2 kg»), a sum («1/2 + 1/3», its sign spoken
// already) and «1 1/2» keep their readings.
std::optional<std::u32string> halves_before_words(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        const size_t length = chars.substr(pos, 3) == U"1/2" ? 3 : chars[pos] == U'½' ? 1 : 0;
        if (length == 0 || (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) ||
                                        (chars[pos - 1] == ' ' && pos > 1 && common::is_ascii_digit(chars[pos - 2])) ||
                                        chars[pos - 1] == '/'))) {
            continue;
        }
        const size_t word = pos + length + 1;
        size_t letters = word;
        while (letters < chars.size() && letters - word < 3 && common::is_alphabetic(chars[letters])) {
            ++letters;
        }
        static constexpr std::u32string_view SIGNS[] = {U"plus", U"minus", U"razy", U"równa", U"podzielone"};
        const std::u32string_view next = common::word_after(chars, pos + length);
        if (common::char_at(chars, pos + length) != ' ' || letters - word < 3 ||
            (chars[word] >= 'A' && chars[word] <= 'Z') || text::among(U"ĄĆĘŁŃÓŚŹŻ", chars[word]) ||
            std::find(std::begin(SIGNS), std::end(SIGNS), next) != std::end(SIGNS)) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, pos - copied)).append(U"pół");
        copied = pos + length;
        pos = copied - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A short weekday after "w" or "we" before a date or an hour, in the accusative: "w sob. 21 czerwca"
// w sobotę 21 czerwca, "W sob. 10–14" w sobotę; "pt." and "śr." too, which what follows shows to be days.
constexpr std::pair<std::u32string_view, std::u32string_view> WEEKDAYS_AFTER_W[] = {
    {U"pon.", U"poniedziałek"}, {U"pn.", U"poniedziałek"}, {U"wt.", U"wtorek"},
    {U"śr.", U"środę"},         {U"czw.", U"czwartek"},    {U"pt.", U"piątek"},
    {U"sob.", U"sobotę"},       {U"niedz.", U"niedzielę"}, {U"nd.", U"niedzielę"},
};

std::optional<std::u32string> weekdays_after_w(std::u32string_view chars) {
    static constexpr std::u32string_view W[] = {U"w", U"W", U"we", U"We"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (word_before(chars, pos, W) == std::u32string_view::npos) {
            continue;
        }
        for (const auto & [written, name] : WEEKDAYS_AFTER_W) {
            const size_t end = pos + written.size();
            const bool hour_follows =
                end + 1 < chars.size() && chars[end] == ' ' && common::is_ascii_digit(chars[end + 1]);
            if (chars.substr(pos, written.size()) == written && (hour_follows || datetime::date_follows(chars, end))) {
                if (!out) {
                    out.emplace();
                }
                out->append(chars.substr(copied, pos - copied)).append(name);
                copied = end;
                pos = end - 1;
                break;
            }
        }
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The value of a single `name` field, or null.
const tag::Value * name_value(const tag::FieldList & fields) {
    if (fields.size() != 1 || fields[0].key != "name") {
        return nullptr;
    }
    return &fields[0].value;
}

std::optional<std::string> date_words(const tag::FieldList & fields) {
    if (fields.size() != 1 || fields[0].key != "date" || fields[0].value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    const tag::FieldList & parts = fields[0].value.dict;
    static constexpr std::string_view ORDER[] = {"day", "month", "year"};
    if (parts.size() != 3) {
        return std::nullopt;
    }
    std::string out;
    for (size_t i = 0; i < 3; ++i) {
        const tag::Field & part = parts[i];
        if (part.key != ORDER[i] || part.value.kind != tag::Value::Kind::String || part.value.text.empty() ||
            part.value.text.find('"') != std::string_view::npos) {
            return std::nullopt;
        }
        if (i > 0) {
            out.push_back(' ');
        }
        out.append(common::nbsp_as_space(part.value.text));
    }
    return out;
}

class Polish : public pipeline::Grammar {
public:
  Polish()
      : race_times_(race_words, 1010000, false, race_after_w, {U"w"}, U',', {U"czas", U"czasie", U"czasem"}),
        paces_(pace_words, 1010000),
        race_gaps_(said_gap, 1010000),
        formula_({"równa się", "kwadrat", "do sześcianu"}, 1010000) {
      for (int kind = 0; kind < BRANCH_COUNT; ++kind) {
          owned_.push_back(std::make_unique<Branch>(kind));
          classifiers_.push_back(owned_.back().get());
      }
      classifiers_.push_back(&race_times_);
      classifiers_.push_back(&paces_);
      classifiers_.push_back(&race_gaps_);
      classifiers_.push_back(&race_after_distance_);
      classifiers_.push_back(&postal_codes_);
      classifiers_.push_back(&hours_race_time_);
      classifiers_.push_back(&unit_after_power_);
      classifiers_.push_back(&formula_);
  }

    std::string_view              code() const override { return "pl"; }
    lattice::Shape                shape() const override { return lattice::Shape::of(2); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier *   punct() const override { return &punctuation_; }
    std::string_view              token_join() const override { return " "; }

    // The point of "r." after a date that opens its sentence is dropped ("W 2023 r. Kraków");
    // short weekdays are written out ("pon.–pt." od poniedziałku do piątku, "sob. 9:00" sobota, "w sob.
    // 21 czerwca" w sobotę); an
    // en dash, a hyphen or a minus sign of an equation, glued or spaced, is its minus ("10–3=7",
    // "10-3=7", "10 – 3 = 7"); a range written with a spaced en dash reads as one without blanks
    // ("5 – 10 km"); an inch mark '"' is written "″" ("6,1\""); an aperture's number stands apart
    // from its "f/" ("f/2.8" f dwa przecinek osiem); a sign glued to a statistic's letter and a
    // slash glued between two energies stand apart ("p<0,05", "1046 kJ/250 kcal").
    std::optional<std::u32string> pre_classify(std::u32string_view written) const override {
        const std::optional<std::u32string> tiebreaks = common::colon_tie_breaks_apart(written);
        const std::u32string_view original = tiebreaks ? std::u32string_view(*tiebreaks) : written;
        std::optional<std::u32string> spaced = common::energy_pair_blanks(original);
        if (std::optional<std::u32string> signs =
                common::statistic_sign_blanks(spaced ? *spaced : original, U"równa się")) {
            spaced = std::move(signs);
        }
        // A test statistic's symbol before its sign: "χ²(2) = 8,34" chi kwadrat dwa równa się.
        if (std::optional<std::u32string> statistics = common::statistic_symbols_named(
                spaced ? *spaced : original,
                {{U"χ²", U"chi kwadrat"}, {U"R²", U"R kwadrat"}, {U"t", U"t"}, {U"F", U"F"}}, U"równa się",
                common::StatisticFreedoms::apart, false)) {
            spaced = std::move(statistics);
        }
        if (!spaced && tiebreaks) {
            spaced = tiebreaks;
        }
        const std::u32string_view text_in = spaced ? std::u32string_view(*spaced) : original;

        const std::optional<std::u32string> apertures = common::apertures(text_in, U',', U"");
        const std::u32string_view raw = apertures ? std::u32string_view(*apertures) : text_in;
        std::optional<std::u32string> inches = common::inch_marks(raw);
        inches = inches ? inches : apertures;
        const std::u32string_view chars = inches ? std::u32string_view(*inches) : raw;
        std::optional<std::u32string> years = datetime::year_points_in_sentence(chars);
        years = years ? years : inches;
        const std::u32string_view input = years ? std::u32string_view(*years) : chars;
        std::optional<std::u32string> lists = common::short_weekday_lists_named(input, SHORT_WEEKDAYS);
        const std::u32string_view listed = lists ? std::u32string_view(*lists) : input;
        std::optional<std::u32string> after_w = weekdays_after_w(listed);
        after_w = after_w ? after_w : lists;
        std::optional<std::u32string> days =
            common::short_weekdays(listed, std::move(after_w), SHORT_WEEKDAYS, "od", "do");
        days = days ? days : years;
        std::optional<std::u32string> minus =
            common::equation_minus_and_equals(days ? std::u32string_view(*days) : chars, U"równa się", U"minus");
        minus = minus ? minus : days;
        const std::u32string_view text = minus ? std::u32string_view(*minus) : chars;
        std::optional<std::u32string> out =
            common::glue_spaced_ranges(text, {0, common::FallingRange::none, false, false, U",.:/", U"równa się", U""});
        if (!out) {
            out = minus;
        }
        // A grade over its scale, «3,7/4,0» trzy przecinek siedem na cztery przecinek zero.
        // Points out of the games, «6,5/9» sześć przecinek pięć na dziewięć.
        // A number grouped past eighteen digits reads digit by digit, its fraction too. A range of dates,
        // «01.01.–31.03.2024» pierwszego stycznia do trzydziestego pierwszego marca ...
        return common::rewrite_in_turn(
            written, out ? std::move(out) : std::move(spaced),
            {common::kda_scores_apart,
             // T+00:02:30: a launch's clock, its parts that are not zero with their units.
             [](std::u32string_view c) {
                 return common::countdown_clocks_as(c, U"minus", U"plus", {{U"h", U"min", U"s"}, {U"h", U"min", U"s"}});
             },
             // "ETA 14:35Z": a clock time in universal time.
             [](std::u32string_view c) { return common::zulu_times_as(c, U"UTC", /*hours_and_minutes_only=*/true); },
             // RA 05h 35m 17s: a right ascension's hours, minutes and seconds.
             [](std::u32string_view c) {
                 return common::hour_minute_second_marks_as(
                     c, {U"1 h", U"h", U"1 min", U"min", U"1 s", U"s"},
                     common::CLOCK_MARKS_SPACED | common::CLOCK_MARKS_NO_ZERO_MINUTES);
             },
             // "Dec −05° 23′ 28″": an angle with blanks or a sign reads glued, its sign said.
             [](std::u32string_view c) {
                 return common::signed_angles_as(
                     c, {U"minus", U"plus", /*zeros_kept=*/true, /*primes_only=*/true, U" .,;:!?)"});
             },
             [](std::u32string_view c) { return common::picture_formats_as(c, U"do jednego", 1, U".,:", true); },
             // «metrum 4/4», «w takcie 6/8»: a time signature, no fraction.
             [](std::u32string_view c) {
                 return common::time_signatures_said(
                     c, {U"metrum", U"Metrum", U"takcie", U"taktu", U"takt", U"Takt", U"rytmie"}, {},
                     parts_of_whole_note);
             },
             chords_named,
             [](std::u32string_view c) { return common::guitar_grips_apart(c, U"iks", CODE_DIGITS, true); },
             [](std::u32string_view c) {
                 return common::metronome_marks_as(c, {{U"♩", U"ćwierćnuta"}}, U"równa się", {true, false});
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
                         const bool few = n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14);
                         return std::u32string_view(n == 1 ? U"miesiąc" : few ? U"miesiące" : U"miesięcy");
                     },
                     false, false);
             },
             // PSV 1:1,5: a standing wave ratio, no clock.
             [](std::u32string_view c) {
                 return common::ratio_colons_beside_words_as(c, {U"WFS", U"SWR"}, 1, U" do ");
             },
             // 30°–35°: a range of angles, its sign once.
             [](std::u32string_view c) { return common::degree_range_first_signs_dropped(c, U"."); },
             // ±2 s/den: a watch's seconds a day.
             [](std::u32string_view c) {
                 return common::unit_slashes_before_words_as(c, {U"dobę", U"dzień"}, U"na");
             },
             // 4,7 µF/25 V: a capacitor's capacity and its voltage.
             [](std::u32string_view c) {
                 return common::measure_slashes_as(c, {U"µF", U"μF", U"nF", U"pF", U"mF"}, {U"V"}, U",.", U", ");
             },
             // 50/60 Hz: two mains frequencies, no fraction.
             [](std::u32string_view c) { return common::slashed_frequencies_as(c, U"lub"); },
             // Kurz 090°: a heading's degrees without their leading zero.
             common::degree_zeros_dropped,
             // 230 V/16 A, FI 40 A/30 mA: two electric ratings, each with its unit.
             [](std::u32string_view c) {
                 return common::measure_slashes_as(c, {U"V", U"kV", U"A", U"mA"}, {U"V", U"kV", U"A", U"mA"}, U",.",
                                                   U", ");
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
                 return common::climbing_grades_said(c, {U"UIAA"}, {U"wg UIAA", U"według UIAA", U"UIAA", U"(UIAA)"},
                                                     true, false, U"plus", U"minus");
             },
             // dolina/góry: 45/180 cm: two depths, no fraction.
             [](std::u32string_view c) { return common::depth_pairs_as(c, {U"cm"}, U" i ", common::rising_depths()); },
             // 2 euro 2002 A: a coin's mint mark.
             [](std::u32string_view c) {
                 return common::mint_marks_named(c, {U"Euro", U"euro", U"DM", U"zł", U"€"}, false, 1800, 2099, U"ADFGJ",
                                                 [](std::string_view mark) -> std::optional<std::string> {
                                                     return std::string(LETTER_NAMES[mark[0] - 'A']);
                                                 });
             },
             // 38/42 wyciągów: lifts open out of a resort's lifts.
             [](std::u32string_view c) {
                 return common::marks_out_of_before_words_as(c, {U"wyciąg", U"kolej", U"tras"}, U"z");
             },
             // Kolo 45/57: a lap out of the race's laps.
             [](std::u32string_view c) {
                 return common::marks_out_of_as(c, {U"okrążenie", U"runda"}, U"z");
             },
             // UTC−03:30: an offset of hours and minutes, no clock time.
             [](std::u32string_view c) {
                 return common::zone_offsets_said(c, {U" plus ", U" minus ", U"", U" h ", U" min"}, 0);
             },
             // f(x) = 2x − 1: a function's value, "f od x".
             [](std::u32string_view c) { return common::function_values_as(c, U"od"); },
             // Mt 5,3–12: verses of a chapter, no decimal range.
             [](std::u32string_view c) {
                 return common::verse_ranges_as(c, {{U"J", U"Mt", U"Mk", U"Łk", U"Ps", U"Rdz", U"Kor", U"Rz"}},
                                                {U"do", U','});
             },
             // 1 Kor 13,4: the first letter to the Corinthians.
             [](std::u32string_view c) {
                 return common::short_labels_before_numbers_named(
                     c, {{U"1 Kor", U"pierwszy list do Koryntian"}, {U"2 Kor", U"drugi list do Koryntian"}});
             },
             [](std::u32string_view c) {
                 return common::bank_codes_after_words_spelled(c, {U"BIC", U"BIC:", U"SWIFT", U"SWIFT:"}, DIGIT_WORDS,
                                                               LETTER_NAMES);
             },
             [](std::u32string_view c) {
                 return common::named_hex_literal_words(c, CODE_DIGITS, U"iks",
                                                        {U"a", U"be", U"ce", U"de", U"e", U"ef"});
             },
             [](std::u32string_view c) { return common::update_numbers_apart(c, U"ka be", CODE_DIGITS); },
             // "*100#": a service code dialled, its signs said and its digits one by one.
             [](std::u32string_view c) {
                 return common::service_codes_said(c, U"gwiazdka", U"krzyżyk",
                                                   {U"zero", U"jeden", U"dwa", U"trzy", U"cztery", U"pięć", U"sześć",
                                                    U"siedem", U"osiem", U"dziewięć"});
             },
             [](std::u32string_view c) {
                 return common::code_digits_after_labels_apart(c, {U"Squawk", U"squawk", U"UN"});
             },
             // 1–0–1: a dose in the morning, at noon and in the evening.
             [](std::u32string_view c) { return common::dose_schedule_dashes_as(c, U"-"); },
             [](std::u32string_view c) {
                 return common::marks_out_of_before_words_as(c, {U"punkt", U"pkt"}, U"na");
             },
             [](std::u32string_view c) {
                 return common::flight_numbers_said(c, {U"lot", U"Lot", U"lotu", U"lot:", U"Lot:", U"rejs", U"Rejs"},
                                                    DIGIT_WORDS);
             },
             [](std::u32string_view c) { return common::graphics_card_numbers_as(c, U" "); },
             [](std::u32string_view c) {
                 return common::class_years_said(
                     c, {U"klasa", U"Klasa", U"klasy", U"Klasy", U"klasie", U"klasę", U"klasą"}, class_year);
             },
             common::bit_depth_rate_slashes_apart, common::rate_bit_depth_slashes_apart,
             [](std::u32string_view c) { return common::yarn_weight_slashes_as(c, U"na"); },
             [](std::u32string_view c) { return common::speaker_sensitivity_slashes_as(c, U" na ", U" na "); },
             [](std::u32string_view c) { return common::launch_countdown_signs_said(c, U"minus", U"plus"); },
             [](std::u32string_view c) {
                 return common::wind_direction_slashes_apart(c, {U"kt", U"kn", U"m/s", U"km/h"});
             },
             common::comma_grouped_point_decimals_as_comma_decimals,
             [](std::u32string_view c) {
                 return common::batch_codes_after_words_spelled(
                     c, {U"LOT",        U"LOT:",         U"Lot",          U"Lot:",       U"serii",
                         U"serii:",     U"kod",          U"kod:",         U"Kod",        U"Kod:",
                         U"rezerwacji", U"rezerwacji:",  U"paszportu",    U"paszportu:", U"przesyłki",
                         U"przesyłki:", U"Przesyłka nr", U"przesyłka nr", U"ISIN",       U"ISIN:"},
                     &LETTER_NAMES, &DIGIT_WORDS);
             },
             common::postal_item_codes_apart,
             [](std::u32string_view c) {
                 return common::month_year_slashes_after_words_pointed(
                     c, {U"EXP", U"EXP:", U"Exp.", U"exp.", U"EXP.", U"Exp:", U"exp:", U"rejestracja", U"ważności",
                         U"ważności:"});
             },
             // «8000 zł brutto/mies.»: a monthly pay.
             [](std::u32string_view c) {
                 return common::word_slashes_per_spans_as(c, {U"brutto", U"netto", U"h", U"godz.", U"godz"},
                                                          {{U"mies.", U"miesięcznie"},
                                                           {U"miesiąc", U"miesięcznie"},
                                                           {U"mc", U"miesięcznie"},
                                                           {U"tydz.", U"tygodniowo"},
                                                           {U"tydzień", U"tygodniowo"},
                                                           {U"dzień", U"dziennie"},
                                                           {U"rok", U"rocznie"}});
             },
             [](std::u32string_view c) {
                 return common::noun_slashes_before_hours_as(c, U"na", {U"h", U"godz", U"godz.", U"godziny"});
             },
             [](std::u32string_view c) {
                 return common::league_columns_named(c, {U"Z", U"R", U"P"}, league_column_noun);
             },
             glued_times_before_counts_apart, hour_spans_before_units_apart,
             [](std::u32string_view c) { return common::lettered_measure_dashes_as(c, U"do", U""); },
             [](std::u32string_view c) {
                 return common::counted_media_apart(c, {{U"1", U"jedno"}});
             },
             [](std::u32string_view c) { return common::minus_signs_between_terms_as(c, U"minus"); },
             [](std::u32string_view c) {
                 return common::notes_named_in_h_system(c, U"is", U"es", {U" moll", U" dur", U"-moll", U"-dur"});
             },
             // ml/min/1,73 m²: a rate per a body's surface.
             [](std::u32string_view c) { return common::body_surface_slashes_as(c, U"na", U','); },
             [](std::u32string_view c) {
                 return common::floors_of_building_as(c, {U"piętro", U"Piętro", U"piętro:", U"Piętro:", U"piętrze"},
                                                      U" z ");
             },
             [](std::u32string_view c) { return common::decimal_slash_as(c, U',', U" na ", true); },
             halves_before_words, flat_marks_in_addresses, plus_before_thousands_apart, ordinals_before_days_pointed,
             common::pace_blank_before_per_km_dropped, common::masked_digits_apart,
             [](std::u32string_view c) {
                 return common::serial_number_digits_apart(c, {U"numer seryjny", U"nr seryjny"});
             },
             [](std::u32string_view c) {
                 return common::code_groups_after_words_apart(
                     c, {U"chip", U"mikrochip", U"chipa", U"mikrochipa", U"chipu", U"mikrochipu"}, U", ");
             },
             [](std::u32string_view c) { return common::lap_times_as_minutes_and_seconds(c, U"sekundy"); },
             common::alternating_volts,
             [](std::u32string_view c) { return common::signs_before_numbers_as(c, U"Ø⌀", U"średnica"); },
             [](std::u32string_view c) { return common::doi_marks_said(c, U"kropka", U"łamane przez"); },
             [](std::u32string_view c) {
                 return common::densities_spelled(c, {{U"mieszk./km²", U"mieszkańców na kilometr kwadratowy"}});
             },
             [](std::u32string_view c) {
                 return common::unit_symbols_after_words_named(c, {U"na", U"Na", U"za", U"Za"},
                                                               quantities::unit_accusative);
             },
             [](std::u32string_view c) { return common::added_minute_ordinals_as(c, U"plus"); },
             [](std::u32string_view c) { return common::quarters_named(c, U"kwartał", U"półrocze"); },
             version_marks_after_word_dropped,
             [](std::u32string_view c) { return common::added_minutes_said(c, U"plus", U"plus"); },
             [](std::u32string_view c) {
                 return common::match_minute_marks_near(
                     c, {U"gol", U"bramk", U"strzel", U"wyrówn", U"karn", U"mecz", U"połow", U"kartk", U"faul"},
                     {U"w", U"we", U"W", U"We"}, U". minucie", U". minuta");
             },
             [](std::u32string_view c) {
                 return common::runtime_minute_marks_as(c, {U"film", U"seans", U"czas trwania", U"trwa", U"długoś"},
                                                        U"min");
             },
             // Utwór trwa 4:35: a track's minutes and seconds, no clock time.
             [](std::u32string_view c) {
                 return common::durations_after_words_in(c, {U"trwa", U"długość", U"czas trwania"},
                                                         {U"min", U"s", U"h", U"godz"}, U"min", U"s");
             },
             [](std::u32string_view c) {
                 return common::long_grouped_numbers_as_digits(c, 18, DIGIT_WORDS, "przecinek");
             },
             [](std::u32string_view c) { return common::numeric_date_ranges_as(c, U"do", false); },
             [](std::u32string_view c) { return common::ellipsis_ranges_as(c, U"do"); },
             [](std::u32string_view c) { return common::formula_equivalent_suffixes_named(c, U"ekwiwalentu"); },
             [](std::u32string_view c) { return common::powers_of_ten_per_litre_as(c, U"na litr"); },
             [](std::u32string_view c) {
                 return common::memory_size_slashes_as(c, U"łamane przez", {U"GB", U"TB"});
             },
             common::processor_model_hyphens_apart, common::resolution_frame_rates_apart,
             [](std::u32string_view c) {
                 return common::open_count_plus_signs_as(
                     c, U"co najmniej",
                     {U"rok", U"lata", U"lat", U"latami", U"miesiąc", U"miesiące", U"miesięcy", U"tydzień", U"tygodnie",
                      U"tygodni", U"dni", U"godzin", U"godziny"},
                     {U"dzieci", U"dziecka", U"dzieciom", U"dziecko"});
             }});
    }

    std::optional<std::string> verbalize(const tag::FieldList & fields) const override {
        if (const tag::Value * name = name_value(fields)) {
            return common::name_words(*name);
        }
        return date_words(fields);
    }

    std::optional<std::string> verbalize_split(const std::vector<tag::FieldList> & groups) const override {
        std::string out;
        out.reserve(16 * groups.size());
        for (size_t g = 0; g < groups.size(); ++g) {
            const tag::FieldList & group = groups[g];
            if (group.size() != 1 || group[0].key != "tokens" || group[0].value.kind != tag::Value::Kind::Dict) {
                return std::nullopt;
            }
            if (g > 0) {
                out.push_back(' ');
            }
            const tag::FieldList & token = group[0].value.dict;
            const tag::Value * name = name_value(token);
            const std::optional<std::string> words =
                name != nullptr ? common::name_words(*name)
                                : permute::first_ordering(
                                      token, [this](const tag::FieldList & fields) { return verbalize(fields); });
            if (!words) {
                return std::nullopt;
            }
            out.append(*words);
        }
        return out;
    }

private:
    std::vector<std::unique_ptr<Branch>> owned_;
    common::RaceTimes                    race_times_;
    common::Paces paces_;
    common::RaceGaps race_gaps_;
    RaceAfterDistance race_after_distance_;
    PostalCode postal_codes_;
    HoursRaceTime hours_race_time_;
    UnitAfterPower unit_after_power_;
    common::GluedFormula                 formula_;
    pipeline::Classifiers                classifiers_;
    PolishPunctuation                    punctuation_;
};

}  // namespace

const pipeline::Grammar & grammar() {
    static const Polish GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::pl
