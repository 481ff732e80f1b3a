/*
 * Tries a span of text as each kind of written token and appends the readings found to a shared
 * candidate list, with the span's end, a weight and a class id. Scan::push gathers facts about the
 * characters first, and classify() uses them to skip steps that cannot match. The steps run
 * roughly from strong readings to weak ones, a lower weight being stronger, so that in
 * recognition, where no single class is asked for, classify() can stop early. The helpers add
 * their readings through a Step, which carries the end and the id. While lazy::recognizing()
 * holds, many of them leave the text empty, and the candidate then counts for its weight alone.
 */
#include "classify.h"

#include "../../text.h"
#include "../common.h"
#include "lazy.h"
#include "lookup.h"
#include "number.h"
#include "numeric.h"
#include "other.h"
#include "quantity.h"
#include "serial.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::ms {

namespace {

using common::starts_with;

// Costs on the scale that common::to_weight takes: the cost of a reading is added to them before
// the conversion. The constants ending in _WEIGHT are already converted and are pushed as they
// are.
constexpr double  MONEY_BASE = 1.09;
constexpr double  MONEY_RANGE_BASE = 1.08;
constexpr double  NUMBER_BASE = 1.1;
constexpr double  MEASURE_COST = 0.01;
constexpr double  SERIAL_BASE = 2.0;
constexpr double  SERIAL_DOT_COST = 0.1;
// The order of these weights is the order of preference: whitelist, Roman numeral, date or time,
// number, electronic, plain name. The exit_below tests in classify() depend on it, so a changed
// value can also change which steps run in recognition.
constexpr int64_t WHITELIST_WEIGHT = 1010000;
constexpr int64_t ROMAN_WEIGHT = 1080000;
constexpr int64_t DATE_TIME_WEIGHT = 1090000;
constexpr int64_t NUMBER_WEIGHT = 1100000;
constexpr int64_t ELECTRONIC_WEIGHT = 1110000;
constexpr int64_t NAME_WEIGHT = 100000000;
// Counted in digits, not in value: exponents up to 9999 pass.
constexpr size_t  MAX_EXPONENT = 4;

// Units that read only after a blank: attached to a number they are more often a letter.
constexpr std::array<std::string_view, 7> ATTACHED_EXCEPTIONS = {"A", "J", "K", "N", "s", "t", "cd"};

// A sink bound to one output list, one end offset and one class id, so that the helpers need to
// know none of them. It holds the list by reference and must not outlive it; classify() makes a
// fresh one for each call.
class Step {
public:
    Step(std::vector<lattice::Candidate> & out, size_t end, int32_t id) : out_(out), end_(end), id_(id) {}
    void push(std::string text, int64_t weight) const { out_.push_back({std::move(text), end_, weight, id_}); }
    // Takes the readings by value because their texts are moved out into the candidates. The sum
    // of both costs is converted once: a reading of cost 0.01 over a base of 1.1 is weighed as
    // 1.11.
    void push_all(numeric::Readings readings, double base) const {
        for (numeric::Reading & r : readings) {
            push(std::move(r.text), common::to_weight(r.cost + base));
        }
    }

private:
    std::vector<lattice::Candidate> & out_;
    size_t                            end_;
    int32_t                           id_;
};

// Tells whether a fraction is worth trying: a vulgar fraction sign was scanned, or the text has a
// slash, either the plain one or the fraction slash U+2044.
bool is_vulgar_or_slash(std::string_view text, const Scan & scan) {
    return scan.vulgar || text.find('/') != std::string_view::npos || text.find("\u2044") != std::string_view::npos;
}

// Wraps words in a cardinal tag. In recognition it returns an empty string, and callers still push
// the candidate, since its presence and weight are what count then.
std::string cardinal_tag(std::string_view words) {
    std::string out;
    if (!lazy::recognizing()) {
        common::TagWriter tag(out, "cardinal");
        tag.field("integer", words);
        tag.close();
    }
    return out;
}

void ordinal(std::string_view t, const Step & step) {
    std::string_view rest;
    // The hyphenated prefix is tested first: "ke-90" also starts with "ke", and taking that branch
    // would leave "-90" instead of "90" to be read.
    if (t.size() >= 3 && (starts_with(t, "ke-") || starts_with(t, "Ke-"))) {
        rest = t.substr(3);
    } else if (starts_with(t, "ke") || starts_with(t, "Ke")) {
        rest = t.substr(2);
    } else {
        return;
    }
    // Both this reading and the added-time one below may be pushed, as neither ends the function.
    if (std::optional<std::string> words = number::grouped(rest)) {
        std::string out;
        if (!lazy::recognizing()) {
            common::TagWriter tag(out, "ordinal");
            tag.field("integer", *words);
            tag.close();
        }
        step.push(std::move(out), NUMBER_WEIGHT);
    }
    // A minute with its added time: "minit ke-90+3" kesembilan puluh tambah tiga.
    if (const auto minutes = common::added_minutes(rest)) {
        // The dereferences count on added_minutes giving numbers that number::cardinal can spell;
        // a wider pattern there must keep to that.
        step.push(
            other::name("ke" + *number::cardinal(minutes->first) + " tambah " + *number::cardinal(minutes->second)),
            NUMBER_WEIGHT);
    }
}

// A postcode after its name, digit by digit: "Poskod 50450" poskod lima kosong empat lima kosong;
// so an aircraft's type of three digits, its variant after a hyphen read as a number: "Boeing
// 737" Boeing tujuh tiga tujuh, "Boeing 737-800" ... tujuh lapan ratus.
void postcode(std::string_view t, const Step & step) {
    // A range from a vulgar fraction, as a dose gives it: "½-1 biji" setengah sampai satu.
    const size_t dash = t.find('-');
    // The dash must follow a vulgar fraction directly and have something after it that does not
    // begin with 0. Dashes between ordinary digits are therefore left to the other readings.
    if (dash != std::string_view::npos && dash > 0 && numeric::is_vulgar(common::last_char(t.substr(0, dash))) &&
        dash + 1 < t.size() && t[dash + 1] != '0') {
        const numeric::Readings lefts = numeric::fraction_tags(t.substr(0, dash));
        const numeric::Readings rights =
            lefts.empty() ? numeric::Readings() : numeric::cardinal_tags(t.substr(dash + 1));
        if (!lefts.empty() && !rights.empty()) {
            // Joins three tokens in one candidate: the fraction, a name token for the spoken word,
            // and the number. TOKEN_BREAK keeps them apart, and the first reading of each side is
            // the one used.
            step.push(lefts[0].text + std::string(common::TOKEN_BREAK) + "name: \"sampai\"" +
                          std::string(common::TOKEN_BREAK) + rights[0].text,
                      NUMBER_WEIGHT);
        }
    }
    // An empty view stands for "prefix not found" here and in the loops below; the length tests
    // that follow then reject it without a separate branch.
    const std::string_view type = starts_with(t, "Boeing ") ? t.substr(7) : std::string_view();
    const std::optional<std::string> variant =
        type.size() > 4 && type.size() <= 7 && type[3] == '-' ? number::cardinal(type.substr(4)) : std::nullopt;
    // Accepts the bare type, or a type whose variant could be read. For "737-800" the length is 7
    // and the hyphen is at index 3, so "800" is the variant and "737" is spelled digit by digit.
    if (const std::optional<std::string> words =
            type.size() == 3 || variant ? number::digits(type.substr(0, 3)) : std::nullopt) {
        step.push(other::name("Boeing " + *words + (variant ? " " + *variant : "")), NUMBER_WEIGHT);
    }
    // A flight's number after its word and its airline's code: "penerbangan MH370" MH tiga tujuh kosong.
    for (std::string_view name : {"penerbangan ", "Penerbangan "}) {
        const std::string_view flight = starts_with(t, name) ? t.substr(name.size()) : std::string_view();
        const auto code_char = [](char c) { return (c >= 'A' && c <= 'Z') || common::is_ascii_digit(c); };
        // The length test comes first because the code looks at index 2 further down. The
        // airline's code is two capitals or a capital with a digit; two digits are refused, as
        // they would be part of a plain number.
        if (flight.size() < 3 || !code_char(flight[0]) || !code_char(flight[1]) ||
            (common::is_ascii_digit(flight[0]) && common::is_ascii_digit(flight[1]))) {
            continue;
        }
        // Skips one blank after the code, so "MH370" and "MH 370" both leave "370". One to four
        // digits are accepted.
        const std::string_view digits = flight.substr(flight[2] == ' ' ? 3 : 2);
        if (const std::optional<std::string> words =
                !digits.empty() && digits.size() <= 4 ? number::digits(digits) : std::nullopt) {
            step.push(other::name(std::string(name) + std::string(flight.substr(0, 2)) + " " + *words), NUMBER_WEIGHT);
        }
    }
    // An account's or an identity card's number, digit by digit, its hyphens unsaid: "No. Akaun:
    // 1234-5678-9012", "No. KP: 900101-14-5678", "kad pengenalan 900101-14-5678".
    for (std::string_view name : {"akaun ", "Akaun ", "akaun: ", "Akaun: ", "KP ", "KP: ", "pengenalan ",
                                  "pengenalan: ", "MyKad ", "MyKad: "}) {
        const std::string_view code = starts_with(t, name) ? t.substr(name.size()) : std::string_view();
        // The lengths below are measured without the hyphens: "900101-14-5678" counts as 12.
        const std::string digits = common::without_inner_dashes(code);
        // The first letter of the prefix tells the two kinds apart, since the account words are
        // the ones that begin with "a" or "A". A new card word starting with that letter would get
        // the account rule.
        const bool card = name[0] != 'a' && name[0] != 'A';
        // A card needs exactly 12 digits, an account 8 to 16. An unmatched prefix leaves an empty
        // string, which fails both tests.
        const std::optional<std::string> words =
            card ? (digits.size() == 12 ? number::digits(digits) : std::nullopt)
                 : (digits.size() >= 8 && digits.size() <= 16 ? number::digits(digits) : std::nullopt);
        if (words) {
            step.push(other::name(std::string(name) + *words), NUMBER_WEIGHT);
        }
    }
    // A booking's number of six digits or more, digit by digit: "No. tempahan 7839201456".
    for (std::string_view name : {"tempahan ", "Tempahan "}) {
        const std::string_view code = starts_with(t, name) ? t.substr(name.size()) : std::string_view();
        if (const std::optional<std::string> words = code.size() >= 6 ? number::digits(code) : std::nullopt) {
            step.push(other::name(std::string(name) + *words), NUMBER_WEIGHT);
        }
    }
    for (std::string_view name : {"Poskod ", "poskod "}) {
        const std::string_view code = starts_with(t, name) ? t.substr(name.size()) : std::string_view();
        if (const std::optional<std::string> words = code.size() == 5 ? number::digits(code) : std::nullopt) {
            std::string out;
            if (!lazy::recognizing()) {
                // The blanks inside the name become non-breaking ones, so the words stay together
                // as one field value.
                common::field(out, "name", common::nbsp_for_blanks(std::string(name) + *words));
            }
            step.push(std::move(out), NUMBER_WEIGHT);
        }
    }
}

// A version after its word, its points read titik: "versi 2.1" versi dua titik satu, "iOS 17.2".
void version(std::string_view t, const Step & step) {
    for (std::string_view name : {"versi ", "Versi ", "iOS ", "Android ", "USB ", "USB-C ", "Bluetooth "}) {
        const std::string_view number = starts_with(t, name) ? t.substr(name.size()) : std::string_view();
        // A point is required, so "iOS 17" gets no candidate from here, while "iOS 17.2" gives the
        // parts of "17" and "2".
        const std::optional<std::vector<std::string>> parts =
            number.find('.') != std::string_view::npos ? serial::number_list(number, '.') : std::nullopt;
        if (parts) {
            std::string words(name);
            for (size_t i = 0; i < parts->size(); ++i) {
                words.append(i == 0 ? "" : " titik ").append((*parts)[i]);
            }
            step.push(other::name(words), NUMBER_WEIGHT);
        }
    }
}

// A percentage after the word of a discount reads no minus: "Diskaun -30%" diskaun tiga puluh
// peratus.
void discount(std::string_view t, const Step & step) {
    for (std::string_view name : {"diskaun ", "Diskaun ", "potongan ", "Potongan ", "sale ", "Sale "}) {
        std::string_view percent = starts_with(t, name) ? t.substr(name.size()) : std::string_view();
        // strip_minus has to come first: it takes the sign off the view that the later tests and
        // the substr use. For "-30%" this leaves "30%" and then "30". A percentage without a minus
        // is not taken here.
        const std::optional<std::string> words = common::strip_minus(percent) && common::ends_with(percent, "%")
                                                     ? number::cardinal(percent.substr(0, percent.size() - 1))
                                                     : std::nullopt;
        if (words) {
            step.push(other::name(std::string(name) + *words + " peratus"), NUMBER_WEIGHT);
        }
    }
}

// A match-up of two sides: "5v5" lima lawan lima.
void match_up(std::string_view t, const Step & step) {
    // Splits at the first "v". The right side is read after the left has succeeded, so ordinary
    // words containing the letter drop out early.
    const size_t versus = t.find('v');
    const std::optional<std::string> a =
        versus == std::string_view::npos ? std::nullopt : number::cardinal(t.substr(0, versus));
    const std::optional<std::string> b = a ? number::cardinal(t.substr(versus + 1)) : std::nullopt;
    if (b) {
        step.push(other::name(*a + " lawan " + *b), NUMBER_WEIGHT);
    }
}

// A season and an episode written short: "S02E05" musim dua episod lima.
void season_episode(std::string_view t, const Step & step) {
    if (const std::optional<common::NumberPair> parts = common::season_episode(t)) {
        // As with the added minutes, the pattern in common must yield numbers that
        // number::cardinal can spell.
        step.push(
            other::name("musim " + *number::cardinal(parts->first) + " episod " + *number::cardinal(parts->second)),
            NUMBER_WEIGHT);
    }
}

// A section's number and its clause's, the brackets kept: "3(2)" tiga(dua); an article's clause
// is named: "Perkara 8(1)" Perkara lapan fasal satu.
void section_clause(std::string_view t, const Step & step, bool article) {
    if (const auto parts = common::section_clause(t)) {
        const std::string first = *number::cardinal(parts->first);
        const std::string second = *number::cardinal(parts->second);
        // The caller sets `article` from the word before the span, since "8(1)" alone does not
        // show whether it belongs to an article.
        step.push(other::name(article ? first + " fasal " + second : first + "(" + second + ")"), NUMBER_WEIGHT);
    }
}

// An age and over: "18+" lapan belas plus; "10,000+" sepuluh ribu plus.
void and_over(std::string_view t, const Step & step) {
    // The length test keeps a lone "+" out, which would leave an empty number.
    const std::optional<std::string> words =
        t.size() >= 2 && t.back() == '+' ? number::grouped(t.substr(0, t.size() - 1)) : std::nullopt;
    if (words) {
        step.push(other::name(*words + " plus"), NUMBER_WEIGHT);
    }
}

// Reads two amounts around a hyphen or an en dash as one range joined by "hingga". Each side must
// be a money reading by itself, and all pairs of left and right readings are offered.
void money_range(std::string_view t, const Step & step) {
    for (std::string_view dash : {"-", "\u2013"}) {
        const auto sides = common::sides_of_dash(t, dash);
        if (!sides) {
            continue;
        }
        const std::string_view left = sides->first, right = sides->second;
        const numeric::Readings lefts = quantity::money(left);
        // The right side is not parsed when the left one has no reading.
        const numeric::Readings rights = lefts.empty() ? numeric::Readings() : quantity::money(right);
        for (const numeric::Reading & a : lefts) {
            for (const numeric::Reading & b : rights) {
                // A range with a negative side is dropped, because the dash would then be hard to
                // tell from a minus sign. The test looks at the field name in the tag text.
                if (a.text.find("negative:") != std::string::npos || b.text.find("negative:") != std::string::npos) {
                    continue;
                }
                std::string text;
                if (!lazy::recognizing()) {
                    text = a.text + std::string(common::TOKEN_BREAK) + "name: \"hingga\"" +
                           std::string(common::TOKEN_BREAK) + b.text;
                }
                // The costs of both sides are added to one base of 1.08, not to one base per side.
                // Two sides of cost 0 thus weigh 1.08, just ahead of a single amount at 1.09.
                step.push(std::move(text), common::to_weight(a.cost + MONEY_RANGE_BASE + b.cost));
            }
        }
    }
}

// Hours and minutes, glued or apart: "2j 15m", "2h15m" dua jam lima belas minit; a pace.
void duration(std::string_view t, const Step & step) {
    const std::optional<common::GluedHoursMinutes> shape = common::glued_hours_minutes(t);
    // Chained so that a failed step makes the later ones fail too; the candidate needs both
    // numbers.
    const std::optional<std::string> hours = shape ? number::cardinal(shape->hours) : std::nullopt;
    const std::optional<std::string> minutes = hours ? number::cardinal(shape->minutes) : std::nullopt;
    if (hours && minutes) {
        step.push(other::name(*hours + " jam " + *minutes + " minit"), NUMBER_WEIGHT);
    }
    // A pace, minutes and seconds per kilometre: "5:20/km", "5:20 min/km".
    const std::optional<common::Pace> pace = common::pace(t, {U"/km", U" min/km", U" minit/km"});
    const std::optional<std::string> pace_minutes = pace ? number::cardinal(pace->minutes) : std::nullopt;
    const std::optional<std::string> pace_seconds = pace ? number::cardinal(pace->seconds) : std::nullopt;
    if (pace_minutes && pace_seconds) {
        // Seconds of "0" are left unsaid: "5" and "20" give lima minit dua puluh saat per
        // kilometer, "5" and "0" give lima minit per kilometer.
        const std::string tail = pace->seconds == "0" ? "" : " " + *pace_seconds + " saat";
        step.push(other::name(*pace_minutes + " minit" + tail + " per kilometer"), NUMBER_WEIGHT);
    }
}

// A time taken, minutes and seconds with their marks: "3'45\"" tiga minit empat puluh lima saat.
void time_taken(std::string_view t, const Step & step) {
    if (const std::optional<common::NumberPair> taken = common::marked_minutes_seconds(t)) {
        // Zero seconds are dropped here as in a pace, leaving the minutes alone.
        const std::string tail = taken->second == "0" ? "" : " " + *number::cardinal(taken->second) + " saat";
        step.push(other::name(*number::cardinal(taken->first) + " minit" + tail), NUMBER_WEIGHT);
    }
}

// A race time past the hours of a day: "52:14" lima puluh dua minit empat belas saat.
void race_clock(std::string_view t, const Step & step) {
    const std::u32string chars = text::decode_utf8(t);
    const std::optional<common::RaceTime> race = common::race_time(chars, 0);
    // The time must use up the whole span; a match that ends earlier would drop the characters
    // after it. `end` is compared with the decoded length because it counts code points, not
    // bytes. A time marked as a pace is left to duration().
    if (race && !race->pace && race->end == chars.size()) {
        const std::string tail = race->seconds == "0" ? "" : " " + *number::cardinal(race->seconds) + " saat";
        step.push(other::name(*number::cardinal(race->minutes) + " minit" + tail), NUMBER_WEIGHT);
    }
}

// A race time with its hundredths: "1:23.45" satu minit dua puluh tiga perpuluhan empat lima saat.
void race_time(std::string_view t, const Step & step) {
    const std::u32string chars = text::decode_utf8(t);
    const std::optional<common::TimedRace> race = common::timed_race(chars, 0, true, U'.');
    if (race && race->end == chars.size()) {
        // Zero minutes are left out, so the reading begins with the seconds. The fraction is read
        // by number::digits, so that "45" is said as two digits and a leading zero is kept.
        const std::string minutes = race->minutes == "0" ? "" : *number::cardinal(race->minutes) + " minit ";
        step.push(other::name(minutes + *number::cardinal(race->seconds) + " perpuluhan " +
                              *number::digits(race->fraction) + " saat"),
                  NUMBER_WEIGHT);
    }
}

// Degrees, minutes and seconds and the side of the equator or the meridian: "3°8′U" tiga
// darjah lapan minit utara, "101°41′T", "48°51′N".
void coordinate(std::string_view t, const Step & step) {
    // Holds both sets of side letters: U, S, T and B are the initials of the Malay words, N, E and
    // W those of the English ones. The list of decimal degrees further down must accept the same
    // letters.
    static const common::CoordinateWords WORDS = {{"darjah", "minit", "saat"},
                                                  {
                                                      {"", ""},
                                                      {"U", "utara"},
                                                      {"S", "selatan"},
                                                      {"T", "timur"},
                                                      {"B", "barat"},
                                                      {"N", "utara"},
                                                      {"E", "timur"},
                                                      {"W", "barat"},
                                                  }};
    if (const std::optional<std::string> words = common::coordinate_words(t, WORDS, number::cardinal)) {
        step.push(other::name(*words), NUMBER_WEIGHT);
        // A text read as degrees and minutes is finished; without the return the decimal form
        // could add a second candidate.
        return;
    }
    // Decimal degrees: "5.2°U" lima perpuluhan dua darjah utara.
    static constexpr std::string_view SIDES[] = {"utara", "selatan", "timur", "barat", "utara", "timur", "barat"};
    const std::u32string chars = text::decode_utf8(t);
    // The letters must stay in the same order as SIDES, because `side` is an index into it: U is 0
    // and gives utara, E is 5 and gives timur. Add to both lists at the same place.
    const std::optional<common::DecimalDegrees> degrees =
        common::decimal_degrees_at(chars, 0, {U"U", U"S", U"T", U"B", U"N", U"E", U"W"});
    const std::optional<std::string> whole =
        degrees && degrees->end == chars.size() ? number::cardinal(degrees->whole) : std::nullopt;
    if (whole) {
        // Whole degrees have an empty fraction and skip the decimal words: "5°U" is lima darjah
        // utara.
        step.push(other::name(*whole +
                              (degrees->fraction.empty() ? "" : " perpuluhan " + *number::digits(degrees->fraction)) +
                              " darjah " + std::string(SIDES[degrees->side])),
                  NUMBER_WEIGHT);
    }
}

// A letter or a number of up to three digits raised to an exponent ("10⁶", "x^2").
std::optional<std::string> power_words(std::string_view t);

// Reads a number with its unit. It first collects all the places where the text can be split into
// a number and a known unit, then reads the number part of each split in several ways. The results
// gather in one list and are pushed together at the end, so one text may yield many candidates.
void measure(std::string_view t, const Step & step) {
    std::vector<quantity::UnitSplit> splits;
    quantity::unit_splits(t, t.size(), std::nullopt, splits);
    // The last slash may divide a unit from a time unit, as in a speed. The part before the slash
    // is then split again, with the name of the time unit carried along as `per`.
    const size_t slash = t.rfind('/');
    if (slash != std::string_view::npos) {
        if (std::optional<std::string_view> per = lookup(Table::TIME_UNITS, t.substr(slash + 1))) {
            quantity::unit_splits(t, slash, per, splits);
        }
    }
    // Orders the splits by the length of their number, shortest first. The sort is stable, so
    // splits at the same place keep the order in which they were found, and with it the order of
    // the candidates.
    std::stable_sort(splits.begin(), splits.end(), [](const quantity::UnitSplit & a, const quantity::UnitSplit & b) {
        return a.split_at < b.split_at;
    });
    const std::vector<quantity::Unit> & units = quantity::units();
    numeric::Readings readings;
    for (const quantity::UnitSplit & split : splits) {
        const quantity::Unit & unit = units[split.unit];
        // The × of a count is written onto its number ("2× sehari"); after a blank it multiplies.
        if ((!split.per && !split.spaced && common::contains(ATTACHED_EXCEPTIONS, unit.key)) ||
            (split.spaced && unit.key == "×")) {
            continue;
        }
        const std::string_view number = t.substr(0, split.split_at);
        // Built once per split, outside the loops, as all readings of its number share it. Blanks
        // in the unit become non-breaking, and a rate adds "per" and its time unit in the same
        // way.
        std::string unit_text;
        if (!lazy::recognizing()) {
            unit_text = common::nbsp_for_blanks(unit.name);
            // A rate also escapes the attached-letter rule above, because the time unit after the
            // slash makes the letter a unit.
            if (split.per) {
                unit_text.append(common::NBSP).append("per").append(common::NBSP).append(common::nbsp_for_blanks(*split.per));
            }
        }
        // Tries the number as a cardinal, a decimal and a fraction; those that do not fit add
        // nothing. The pointer type selects the one-argument form of each function, whereas
        // classify() calls cardinal_tags with two flags more.
        for (numeric::Readings (*tags)(std::string_view) :
             {numeric::cardinal_tags, numeric::decimal_tags, numeric::fraction_tags}) {
            for (numeric::Reading & r : tags(number)) {
                std::string text;
                if (!lazy::recognizing()) {
                    text = "measure { " + r.text + " units: \"" + unit_text + "\" preserve_order: true }";
                }
                // The small extra cost makes a measure slightly weaker than a bare number of the
                // same base: 1.11 against 1.1.
                readings.push_back({std::move(text), r.cost + MEASURE_COST});
            }
        }
        // A power of ten before its unit ("3 × 10⁸ m/s").
        const bool digit_first = !number.empty() && common::is_ascii_digit(static_cast<unsigned char>(number[0]));
        // power_words also takes a letter as its base, so the leading digit is required here;
        // otherwise "x^2" before a unit would count as an amount.
        if (const std::optional<std::string> power = digit_first ? power_words(number) : std::nullopt) {
            std::string text;
            if (!lazy::recognizing()) {
                text = "measure { " + cardinal_tag(*power) + " units: \"" + unit_text + "\" preserve_order: true }";
            }
            readings.push_back({std::move(text), MEASURE_COST});
        }
        // Thousands written with a k before a spaced unit ("30k km"): tiga puluh ribu kilometer.
        const std::string_view thousands = split.spaced && number.size() >= 2 && number.size() <= 4 &&
                                                   (number.back() == 'k' || number.back() == 'K') && number[0] != '0'
                                               ? number.substr(0, number.size() - 1)
                                               : std::string_view();
        // The length limits above leave one to three digits: "30k" gives "30", then tiga puluh
        // ribu. A first digit of 0 is refused, and so is a unit written without a blank, where the
        // k could belong to the unit.
        if (!thousands.empty() && common::all_ascii_digits(thousands)) {
            std::string text;
            if (!lazy::recognizing()) {
                text = "measure { " + cardinal_tag(*number::cardinal(thousands) + " ribu") + " units: \"" + unit_text +
                       "\" preserve_order: true }";
            }
            readings.push_back({std::move(text), MEASURE_COST});
        }
    }
    step.push_all(std::move(readings), NUMBER_BASE);
}

// Two measures over a dash, each with its unit: "24°C–33°C", "5 km - 10 km" ... sampai ....
void measure_range(std::string_view t, const Step & step) {
    common::digit_sides_of_dash(t, [&](std::string_view left, std::string_view right) {
        // Runs measure() on one side into a list of its own and keeps the lightest reading. The
        // list dies with the lambda, so the candidate is returned as a copy. On equal weights
        // min_element keeps the first.
        const auto best = [](std::string_view side) {
            std::vector<lattice::Candidate> found;
            measure(side, Step(found, side.size(), MEASURE));
            const auto least = std::min_element(found.begin(), found.end(),
                                                [](const auto & a, const auto & b) { return a.weight < b.weight; });
            return least == found.end() ? std::optional<lattice::Candidate>()
                                        : std::optional<lattice::Candidate>(*least);
        };
        const std::optional<lattice::Candidate> from = best(left);
        const std::optional<lattice::Candidate> to = from ? best(right) : std::nullopt;
        if (to) {
            std::string text;
            if (!lazy::recognizing()) {
                text = from->text + std::string(common::TOKEN_BREAK) + "name: \"sampai\"" +
                       std::string(common::TOKEN_BREAK) + to->text;
            }
            // Both weights already include the number base and the measure cost, so nothing is
            // added. The sum makes a range heavier than either of its sides.
            step.push(std::move(text), from->weight + to->weight);
        }
    });
}

// The words of one serial segment, and the cost it adds; nothing when it has none.
std::optional<std::string> serial_segment(std::string_view s, double & cost) {
    // There are three attempts in order: the whole segment as serial knows it, then up to three
    // runs of letters and numbers, and last the pieces between points at an extra cost.
    if (std::optional<std::string> words = serial::segment(s)) {
        return words;
    }
    std::string out;
    size_t runs = 0;
    bool ok = !s.empty();
    // Walks over alternating runs. A run that starts with a letter takes letters; any other takes
    // digits and points, so "PM2.5" splits into "PM" and "2.5".
    for (size_t at = 0; ok && at < s.size();) {
        const bool letters = common::is_ascii_letter(static_cast<unsigned char>(s[at]));
        size_t end = at;
        while (end < s.size() && (letters ? common::is_ascii_letter(static_cast<unsigned char>(s[end]))
                                          : common::is_ascii_digit(static_cast<unsigned char>(s[end])) || s[end] == '.')) {
            ++end;
        }
        // An empty run means a character that is neither letter, digit nor point. Four runs, as in
        // "A4B5", are too many. Either way this attempt is given up, and the one by points
        // follows.
        if (end == at || ++runs > 3) {
            ok = false;
            break;
        }
        const std::string_view run = s.substr(at, end - at);
        std::string words(run);
        if (!letters) {
            const std::optional<std::vector<std::string>> parts = serial::number_list(run, '.');
            if (!parts) {
                ok = false;
                break;
            }
            words.clear();
            // Fine dust by its size: "PM2.5" PM dua perpuluhan lima.
            const bool dust = parts->size() == 2 && common::ends_with(s.substr(0, at), "PM");
            // For "2.5" after "PM" the parts are joined with perpuluhan; in other codes the same
            // number gets titik.
            for (const std::string & part : *parts) {
                words.append(words.empty() ? "" : dust ? " perpuluhan " : " titik ").append(part);
            }
        }
        out.append(out.empty() ? "" : " ").append(words);
        at = end;
    }
    if (ok) {
        return out;
    }
    // The attempt above may have written some runs before it failed, so the text is cleared first.
    out.clear();
    size_t from = 0;
    for (;;) {
        const size_t dot = s.find('.', from);
        // When no point is left, `dot` is npos and the huge length is cut by substr to the rest of
        // the text. One unreadable piece rejects the whole segment.
        std::optional<std::string> words = serial::segment(s.substr(from, dot - from));
        if (!words) {
            return std::nullopt;
        }
        out.append(out.empty() ? "" : " ").append(*words);
        if (dot == std::string_view::npos) {
            return out;
        }
        // Each point passed adds 0.1, so three pieces cost 0.2 more than one. `cost` may have
        // grown even when nothing is returned; the caller then discards it with the rest.
        cost += SERIAL_DOT_COST;
        from = dot + 1;
    }
}

// The ASCII digit of a superscript digit ("⁶" '6'), or 0.
char superscript_digit(char32_t c) {
    // The digits 1, 2 and 3 lie apart from the other superscripts in Unicode, so they are matched
    // one by one.
    if (c == 0x2070 || c == 0x00B9 || c == 0x00B2 || c == 0x00B3) {
        return c == 0x2070 ? '0' : c == 0x00B9 ? '1' : c == 0x00B2 ? '2' : '3';
    }
    // The digits 4 to 9 are consecutive: U+2076 is 2 past U+2074 and gives '6'. The 0 for other
    // characters is the null character, distinct from the digit '0'.
    return c >= 0x2074 && c <= 0x2079 ? static_cast<char>('4' + (c - 0x2074)) : 0;
}

// The exponent written in superscripts that ends `t` after its first `at` bytes, with its
// sign word ("⁻³" "negatif tiga"), or none.
std::optional<std::string> superscript_exponent(std::string_view t, size_t at) {
    const std::u32string e = text::decode_utf8(t.substr(at));
    const bool minus = !e.empty() && e[0] == 0x207B;
    std::string digits;
    for (size_t i = minus ? 1 : 0; i < e.size(); ++i) {
        // One character that is not a superscript digit rejects the whole exponent, so trailing
        // text is not silently dropped. A minus is accepted at the front alone.
        const char d = superscript_digit(e[i]);
        if (d == 0) {
            return std::nullopt;
        }
        digits.push_back(d);
    }
    if (digits.empty() || digits.size() > MAX_EXPONENT) {
        return std::nullopt;
    }
    const std::optional<std::string> n = number::cardinal(digits);
    return n ? std::optional<std::string>((minus ? "negatif " : "") + *n) : std::nullopt;
}

// Gives the words of a power, trying e-notation first and then a base followed by an exponent
// mark. measure() uses it for the number before a unit, powers_and_serials() for a text that is a
// power by itself.
std::optional<std::string> power_words(std::string_view t) {
    // A number in e-notation: "1.5e-3" satu perpuluhan lima darab sepuluh kuasa negatif tiga.
    const std::optional<std::string> e = common::e_notation_words(
        t, '.', "darab",
        [](std::string_view mantissa) -> std::optional<std::string> {
            const size_t point = mantissa.find('.');
            const std::optional<std::string> whole = number::cardinal(mantissa.substr(0, point));
            const std::optional<std::string> fraction =
                point == std::string_view::npos ? std::nullopt : number::digits(mantissa.substr(point + 1));
            // A mantissa without a point, as in "2e5", has no fraction and reads as its whole
            // part.
            return whole && fraction ? std::optional(*whole + " perpuluhan " + *fraction) : whole;
        },
        [](bool minus, std::string_view exponent) -> std::optional<std::string> {
            const std::optional<std::string> n = number::cardinal(exponent);
            return n ? std::optional("sepuluh kuasa " + std::string(minus ? "negatif " : "") + *n) : std::nullopt;
        });
    if (e) {
        return e;
    }
    // A mark can be found in the middle of an exponent, but then the base is wrong and a later
    // mark is tried. In "10⁻⁶" the mark "⁶" leaves "10⁻" as base, 5 bytes and too long; "⁻" comes
    // last in the list and leaves "10".
    for (std::string_view mark : {"^", "\u00B2", "\u00B3", "\u00B9", "\u2070", "\u2074", "\u2075", "\u2076", "\u2077",
                                  "\u2078", "\u2079", "\u207B"}) {
        const size_t at = t.find(mark);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::string_view b = t.substr(0, at);
        std::string_view e = t.substr(at + mark.size());
        std::optional<std::string> base;
        // A single ASCII letter stands for itself as base. A number may have up to 3 bytes, and
        // "0" is refused.
        if (b.size() == 1 && common::is_ascii_letter(static_cast<unsigned char>(b[0]))) {
            base = std::string(b);
        } else if (!b.empty() && b.size() <= 3 && b != "0") {
            base = number::cardinal(b);
        }
        std::optional<std::string> exponent;
        if (mark != "^") {
            // Starts at the mark itself, because a superscript mark is already the first character
            // of the exponent; "^" is a mere separator and is skipped in the other branch.
            exponent = superscript_exponent(t, at);
        } else {
            std::string sign;
            if (starts_with(e, "-") || starts_with(e, "\u2212")) {
                // The minus sign U+2212 takes three bytes in UTF-8, the hyphen one.
                e.remove_prefix(e[0] == '-' ? 1 : 3);
                sign = "negatif ";
            }
            // The limit applies after the sign is removed, so "x^-1000" still has an exponent of
            // four digits.
            if (e.size() <= MAX_EXPONENT) {
                if (std::optional<std::string> n = number::cardinal(e)) {
                    exponent = sign + *n;
                }
            }
        }
        if (base && exponent) {
            return *base + " kuasa " + *exponent;
        }
    }
    return std::nullopt;
}

// Offers the weakest structured readings: powers, screw sizes, and codes read piece by piece. A
// text may match more than one, and all are pushed with the same base.
void powers_and_serials(std::string_view t, const Step & step) {
    // A formula reads its subscript digits as its other digits: H₂O as H2O.
    if (const std::optional<std::string> plain = common::subscript_formula(t)) {
        // The plain text lives in this frame until the inner call returns, and the candidates own
        // their strings, so nothing refers to it afterwards.
        powers_and_serials(*plain, step);
        return;
    }
    numeric::Readings readings;
    if (const std::optional<std::string> words = power_words(t)) {
        // The tag is empty in recognition anyway, so the words are not passed on then.
        readings.push_back({cardinal_tag(lazy::recognizing() ? std::string() : *words), 0.0});
    }
    // A metric screw's size: "M6x40" M enam darab empat puluh.
    if (const std::optional<std::string> screw =
            common::metric_screw_words(t, '.', "darab", [](std::string_view n) { return number::cardinal(n); })) {
        readings.push_back({cardinal_tag(lazy::recognizing() ? std::string() : *screw), 0.0});
    }
    // A power such as "x²" can arrive without any ASCII digit; it is no code, and the serial
    // reading is skipped.
    if (std::any_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        double cost = 0.0;
        std::string words;
        bool ok = true;
        size_t from = 0;
        // In a code with letters five digits or more are read one by one ("TRV-88123"), and in a
        // number of three parts or more ("12-3456789-0").
        const bool lettered =
            std::any_of(t.begin(), t.end(),
                        [](char c) { return common::is_ascii_letter(static_cast<unsigned char>(c)); }) ||
            std::count(t.begin(), t.end(), '-') >= 2;
        for (;;) {
            // The separators are not spoken; the pieces on both sides are joined with a blank.
            const size_t at = t.find_first_of("-/_:", from);
            const std::string_view part = t.substr(from, at - from);
            // In "12-3456789-0" the two hyphens set `lettered`: "3456789" is read digit by digit,
            // while "12" and "0" go through serial_segment. Below five digits a piece is left to
            // serial_segment even in a code.
            std::optional<std::string> segment = lettered && part.size() >= 5 && common::all_ascii_digits(part)
                                                     ? number::digits(part)
                                                     : serial_segment(part, cost);
            if (!segment) {
                ok = false;
                break;
            }
            words.append(words.empty() ? "" : " ").append(*segment);
            if (at == std::string_view::npos) {
                break;
            }
            from = at + 1;
        }
        // All pieces must be readable; a single failure drops the serial reading but keeps a power
        // or screw size found above.
        if (ok) {
            readings.push_back({cardinal_tag(words), cost});
        }
    }
    // The base of 2.0 places these readings behind numbers, dates and addresses, which explain the
    // same digits better.
    step.push_all(std::move(readings), SERIAL_BASE);
}

}  // namespace

// Adds one character to the facts about a span. The flags can be switched on but not off again, so
// a span that grows by one character needs one more push, and a span with another start needs a
// new Scan.
void Scan::push(char32_t c) {
    const bool ascii_letter = common::is_ascii_letter(c);
    digit = digit || common::is_ascii_digit(c);
    vulgar = vulgar || numeric::is_vulgar(c);
    // Superscript digits, and the subscript ones of a formula ("H₂O").
    superscript = superscript || c == 0x00B2 || c == 0x00B3 || c == 0x00B9 || c == 0x2070 ||
                  (c >= 0x2074 && c <= 0x207B) || (c >= 0x2080 && c <= 0x2089);
    space = space || text::is_lattice_space(c);
    // Anything beyond ASCII counts as a letter here, which lets currency signs such as "€" reach
    // the money step. These flags are coarse filters; the parsers behind them decide.
    letter_or_dollar = letter_or_dollar || ascii_letter || c > 0x7F || c == '$';
    wordish = wordish || ascii_letter || c > 0x7F || c == ' ' || c == '\'' || c == '-' || c == '.' || c == '/';
    letter_colon_dot = letter_colon_dot || ascii_letter || c == ':' || c == '.';
    // Letters, the signs of percent, degrees, ohms, per mille and inches, and the × of a count ("2× sehari").
    unitish = unitish || ascii_letter || (c >= 0xAA && common::is_alphabetic(c)) || c == '%' || c == 0x00B0 ||
              c == 0x00D7 || c == 0x03A9 || c == 0x2030 || c == 0x2033 || c == 0x2103 || c == 0x2109;
    comma_or_dot = comma_or_dot || c == ',' || c == '.';
    // Stays false while the span holds just digits, hyphens and blanks, which classify() treats as
    // a case of its own.
    beyond_hyphen_groups = beyond_hyphen_groups || !(common::is_ascii_digit(c) || c == '-' || c == ' ');
    // Counts plain blanks, whereas `space` accepts whatever is_lattice_space does.
    blanks += c == ' ' ? 1 : 0;
}

// Appends the readings of `text` to `out`. With `only` set, the steps of that one class run and no
// early exit applies; without it, all classes are tried until a strong enough reading is found. A
// new step needs its runs() test, a Scan filter that cannot hide a valid text, and a place that
// fits its weight.
void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out, std::optional<int32_t> only,
              const Scan & scan) {
    // `out` may already hold candidates of other spans. Remembering the start keeps them out of
    // the early-exit test.
    const size_t first = out.size();
    const bool recognition = !only;
    const auto runs = [&only](int32_t id) { return !only || *only == id; };
    // In recognition a strong reading hides the weaker steps after it.
    const auto exit_below = [&](int64_t weight) {
        // The comparison is strict: a reading of exactly the given weight does not stop the steps
        // that follow, so readings of equal weight can stand side by side.
        return recognition && std::any_of(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                                          [weight](const lattice::Candidate & c) { return c.weight < weight; });
    };
    // A vulgar fraction counts as numeric without any digit, so "½ kg" can reach the measure and
    // fraction steps.
    const bool numeric = scan.digit || scan.vulgar;
    const bool unit_ready = numeric && scan.unitish;
    const char last = text.empty() ? '\0' : text.back();
    // Digits and hyphens split by blanks ("1 - 2 1", "012-345 6789") read only as cardinals
    // and telephone numbers: no whitelist key or number prefix is made of them, and every
    // field of a date is a word of digits alone, or a month, era or suffix of letters.
    const bool hyphen_groups = scan.digit && scan.space && !scan.beyond_hyphen_groups;

    if (runs(WHITELIST) && !hyphen_groups) {
        for (std::string & reading : other::whitelist(text, scan.text_end)) {
            Step(out, end, WHITELIST).push(std::move(reading), WHITELIST_WEIGHT);
        }
    }
    // A whitelist reading weighs 1010000, so in recognition one hit ends the search here.
    if (exit_below(1060000)) {
        return;
    }
    // The last letter must be a Roman numeral capital, a cheap test that spares most words the
    // full parse.
    if (!scan.digit && std::string_view("CDILMVX").find(last) != std::string_view::npos && last != '\0') {
        if (runs(ROMAN)) {
            if (std::optional<std::string> reading = other::roman(text)) {
                Step(out, end, ROMAN).push(std::move(*reading), ROMAN_WEIGHT);
            }
        }
        // A Roman reading at 1080000 lies below the date and time weight and ends recognition
        // here.
        if (exit_below(DATE_TIME_WEIGHT)) {
            return;
        }
    }
    if (scan.digit) {
        // A verse is written with letters, a blank and digits. It is pushed under the time class,
        // so it has to run when that class is asked for.
        if (scan.letter_colon_dot && scan.space && runs(TIME)) {
            if (std::optional<std::string> verse = other::bible_verse(text)) {
                Step(out, end, TIME).push(std::move(*verse), DATE_TIME_WEIGHT);
            }
        }
        // The words around the span matter: after a ratio or before a percentage, digits with a
        // colon or a point are not offered as a clock time.
        if (scan.letter_colon_dot && runs(TIME) && !scan.after_ratio && !scan.before_percent) {
            for (std::string & tag : time_tags(text)) {
                Step(out, end, TIME).push(std::move(tag), DATE_TIME_WEIGHT);
            }
        }
        // A date holds at most two blanks («1 Januari 2020», «tahun 500 SM»): its numbers hold none.
        if (scan.wordish && scan.blanks <= 2 && !hyphen_groups && runs(DATE)) {
            for (std::string & tag : date_tags(text, scan.after_day_word)) {
                Step(out, end, DATE).push(std::move(tag), DATE_TIME_WEIGHT);
            }
        }
        // A currency needs a letter or a sign, so bare numbers skip both money steps.
        if (scan.letter_or_dollar) {
            if (runs(MONEY)) {
                Step(out, end, MONEY).push_all(quantity::money(text), MONEY_BASE);
            }
            if (runs(MONEY_RANGE)) {
                money_range(text, Step(out, end, MONEY_RANGE));
            }
        }
        // Date and time readings weigh 1090000, below the number weight, so in recognition a span
        // read as one of them is not tried as a number.
        if (exit_below(NUMBER_WEIGHT)) {
            return;
        }
        // A mantissa's point is a decimal's; a range of them ("4.5–11.0 × 10⁹/L") reads as a range does.
        const bool ranged =
            text.find("\u2013") != std::string_view::npos || text.find('-', 1) != std::string_view::npos;
        // The search for a hyphen above starts at index 1, so the minus of "-4.5" does not make a
        // range while the hyphen of "4.5-11.0" does. A mantissa with a point and no range skips
        // this step.
        if (runs(CARDINAL) && !(scan.mantissa && scan.comma_or_dot && !ranged)) {
            Step(out, end, CARDINAL)
                .push_all(numeric::cardinal_tags(text, scan.after_nisbah, scan.after_result), NUMBER_BASE);
            // The helpers from here on share the cardinal class, so asking for cardinals must run
            // them too. They test the text themselves and may each add a reading.
            postcode(text, Step(out, end, CARDINAL));
            and_over(text, Step(out, end, CARDINAL));
            match_up(text, Step(out, end, CARDINAL));
            season_episode(text, Step(out, end, CARDINAL));
            section_clause(text, Step(out, end, CARDINAL), scan.after_article);
            discount(text, Step(out, end, CARDINAL));
        }
        if (runs(ORDINAL)) {
            ordinal(text, Step(out, end, ORDINAL));
        }
        // A trailing letter is let in besides a comma or a point, as decimal_tags gets the text
        // whole and decides. version() shares the class and the filter, and the point it requires
        // satisfies the latter.
        if ((scan.comma_or_dot || common::is_ascii_letter(static_cast<unsigned char>(last))) && runs(DECIMAL)) {
            Step(out, end, DECIMAL).push_all(numeric::decimal_tags(text), NUMBER_BASE);
            version(text, Step(out, end, DECIMAL));
        }
        // The opening characters are tested before the full parse; toll-free numbers are the ones
        // that may begin otherwise.
        if ((starts_with(text, "0") || starts_with(text, "(0") || starts_with(text, "+") || other::toll_free(text)) &&
            runs(TELEPHONE)) {
            if (std::optional<std::string> tag = other::telephone(text)) {
                Step(out, end, TELEPHONE).push(std::move(*tag), NUMBER_WEIGHT);
            }
        }
    }
    if (numeric) {
        // The last character must be one that can end a unit. This spares the search over all
        // splits for the many spans that stop in the middle of a word.
        if (unit_ready && quantity::possible_end(common::last_char(text)) && runs(MEASURE)) {
            measure(text, Step(out, end, MEASURE));
            measure_range(text, Step(out, end, MEASURE));
            duration(text, Step(out, end, MEASURE));
        }
        // A coordinate is kept apart from the test above, because its last character is a side
        // letter or a mark and need not end a unit.
        if (unit_ready && runs(MEASURE)) {
            coordinate(text, Step(out, end, MEASURE));
        }
        // Times such as "3'45"" and "52:14" contain no unit character, so they must stay outside
        // the unit_ready tests.
        if (runs(MEASURE)) {
            time_taken(text, Step(out, end, MEASURE));
            race_time(text, Step(out, end, MEASURE));
            // "52:14" could also be a score or a proportion, so after a ratio it gets no race
            // time, as it gets no clock time above.
            if (!scan.after_ratio) {
                race_clock(text, Step(out, end, MEASURE));
            }
        }
        if (is_vulgar_or_slash(text, scan) && runs(FRACTION)) {
            Step(out, end, FRACTION).push_all(numeric::fraction_tags(text), NUMBER_BASE);
        }
    }
    // Number readings of weight 1100000 end recognition here. Heavier ones, such as a measure at
    // 1.11 or more, do not count as below this limit.
    if (exit_below(ELECTRONIC_WEIGHT)) {
        return;
    }
    // An address has no blanks, and it has a point unless it starts with a scheme.
    if (!scan.space &&
        (text.find('.') != std::string_view::npos || starts_with(text, "http://") || starts_with(text, "https://")) &&
        runs(ELECTRONIC)) {
        if (std::optional<std::string> tag = other::electronic(text)) {
            Step(out, end, ELECTRONIC).push(std::move(*tag), ELECTRONIC_WEIGHT);
        }
    }
    if (exit_below(common::to_weight(SERIAL_BASE))) {
        return;
    }
    // Powers and serial pieces are letters, digits and marks only: a blank reads as neither.
    if ((scan.digit || scan.superscript) && !scan.space && runs(SERIAL)) {
        // The superscript test admits powers such as "x²", which have no ASCII digit. The result
        // is pushed under the serial class, powers included.
        powers_and_serials(text, Step(out, end, SERIAL));
    }
    // The name weight is far above the others, so in recognition any reading found so far makes
    // the plain name needless.
    if (exit_below(NAME_WEIGHT)) {
        return;
    }
    if (!scan.space && runs(NAME)) {
        std::string tag;
        if (!lazy::recognizing()) {
            common::field(tag, "name", text);
        }
        // The last resort: a span without blanks is kept as it is written. It gives words that
        // nothing else reads a candidate, at a weight that loses to every other constant here.
        Step(out, end, NAME).push(std::move(tag), NAME_WEIGHT);
    }
}

}  // namespace talvex_textnorm::lang::ms
