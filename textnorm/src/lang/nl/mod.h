#pragma once

// The Dutch grammar: one union classifier whose scan admits spans and whose dispatcher
// turns the readings of the category modules into candidates already holding the final
// words, the punctuation classifier, and the verbalizer that only undoes the space encoding.

#include "../common.h"
#include "../de/chords.h"
#include "date.h"
#include "measure.h"
#include "time.h"

#include "../../pipeline.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::nl {

// The Dutch name of an ASCII letter, with its capital first but for "a" ("L" El), so
// that no unit is read after a digit.
std::optional<std::string> letter_name(std::string_view letter);

// Candidate ids: the category number times 1000.
enum Category : int32_t {
    ABBREVIATION = 0,
    ROMAN = 1000,
    TIME = 2000,
    DATE = 3000,
    ELECTRONIC = 4000,
    TELEPHONE = 5000,
    MONEY = 6000,
    MEASURE = 7000,
    FRACTION = 8000,
    DECIMAL = 9000,
    ORDINAL = 10000,
    CARDINAL = 11000,
    SERIAL = 12000,
    VERBATIM = 13000,
};

using common::to_weight;

// `name: "text"` with every space written as U+00A0.
std::string name(std::string_view text);
// `text` appended with every space written as U+00A0.
void append_name_text(std::string & out, std::string_view text);
// The opening `name: "` of a name token, after the name token of `prefix` and
// ` } tokens { ` when a prefix word is given.
std::string name_start(std::optional<std::string_view> prefix);

class Union : public lattice::Classifier {
  public:
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

    // Appends the candidates of the span `text` ending at `end`; `prefix` is the spoken word
    // of a leading "~" or "±" already cut from the span.
    void classify(std::string_view text, size_t end, std::optional<std::string_view> prefix,
                  std::vector<lattice::Candidate> & out) const;
};

// One candidate for each punctuation mark, its text the mark itself.
class Punct : public lattice::Classifier {
  public:
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

class Dutch : public pipeline::Grammar {
  public:
    Dutch();

    std::string_view code() const override {
        return "nl";
    }
    lattice::Shape shape() const override {
        return lattice::Shape::of(2);
    }
    const pipeline::Classifiers & classifiers() const override {
        return classifiers_;
    }
    const lattice::Classifier * punct() const override {
        return &punct_;
    }
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override {
        // 0x80070005: a hex literal digit by digit.
        std::optional<std::u32string> early = common::hex_literal_words(
            chars, {U"nul", U"een", U"twee", U"drie", U"vier", U"vijf", U"zes", U"zeven", U"acht", U"negen"});
        // T+00:02:30: a launch's clock, its parts that are not zero with their units.
        if (std::optional<std::u32string> clock =
                common::countdown_clocks_as(early ? *early : chars, U"min", U"plus",
                                            {{U"uur", U"minuut", U"seconde"}, {U"uur", U"minuten", U"seconden"}})) {
            early = std::move(clock);
        }
        // T−10 s: a launch's countdown, its sign said.
        if (std::optional<std::u32string> countdown =
                common::countdown_signs_as(early ? *early : chars, U"min", U"plus",
                                           {U"s", U"sec", U"seconden", U"min", U"minuten", U"u", U"uur"})) {
            early = std::move(countdown);
        }
        std::optional<std::u32string> out = number_rewrites(early ? std::u32string_view(*early) : chars);
        return out ? out : early;
    }
    std::optional<std::u32string> number_rewrites(std::u32string_view chars) const {
        std::optional<std::u32string> out = common::minus_for_equation_dashes(chars, U"is gelijk aan", U"min", true);
        // 4,7 % alc.: alcohol by volume.
        if (std::optional<std::u32string> alcohol =
                common::percent_marks_as(out ? *out : chars, {{U"alc", U"alcohol"}})) {
            out = std::move(alcohol);
        }
        // $1,3T: an amount with its billions or trillions.
        if (std::optional<std::u32string> scaled = common::big_scaled_currency_amounts_named(
                out ? *out : chars, {{'$', U"dollar"}, {U'€', U"euro"}, {U'£', U"pond"}}, ',',
                {U"miljard", U"miljard", U"biljoen", U"biljoen"})) {
            out = std::move(scaled);
        }
        // $67,432.10: dollars written with grouping commas and a decimal point.
        if (std::optional<std::u32string> dollars = common::dollar_decimal_points_as_commas(out ? *out : chars, U'.')) {
            out = std::move(dollars);
        }
        // SWR 1:1,5: a standing wave ratio, no clock.
        if (std::optional<std::u32string> ratios =
                common::ratio_colons_beside_words_as(out ? *out : chars, {U"SWR", U"VSWR"}, 2, U" op ")) {
            out = std::move(ratios);
        }
        // 3~400 V: a supply's phases before its voltage.
        if (std::optional<std::u32string> phases =
                common::phase_marks_as(out ? *out : chars, U"draaistroom", U"wisselstroom")) {
            out = std::move(phases);
        }
        // Koers 090°: a heading's degrees without its leading zero.
        if (std::optional<std::u32string> degrees = common::degree_zeros_dropped(out ? *out : chars)) {
            out = std::move(degrees);
        }
        // 30°–35°: a range of degrees read as one.
        if (std::optional<std::u32string> ranges = common::degree_range_first_signs_dropped(out ? *out : chars)) {
            out = std::move(ranges);
        }
        // Nr. 123/1887: a file's number and the count it is of, no fraction.
        if (std::optional<std::u32string> shares =
                common::shares_after_labels_as(out ? *out : chars, {U"Nr.", U"nr.", U"Nr", U"nr"}, U"van", true)) {
            out = std::move(shares);
        }
        // sectie A–C: a span of letters.
        if (std::optional<std::u32string> letters = common::letter_ranges_as(out ? *out : chars, nullptr, U"tot")) {
            out = std::move(letters);
        }
        // v2.14.1: a version's numbers apart from its v, which versie already says.
        if (std::optional<std::u32string> versions =
                common::glued_version_vs_apart(out ? *out : chars, {U"versie", U"Versie"})) {
            out = std::move(versions);
        }
        // de 90+3e minuut: a match's added time.
        if (std::optional<std::u32string> added = common::added_minutes_before_words_as(
                out ? *out : chars, U"plus", U"plus", {U"e", U"ste"}, {U"minuut", U"min."})) {
            out = std::move(added);
        }
        // Kenteken 12-ABC-3: a number plate, its letters named and its digits one by one.
        if (std::optional<std::u32string> plates = common::grouped_plates_after_words_said(
                out ? *out : chars,
                {U"Kenteken", U"kenteken", U"Kentekenplaat", U"kentekenplaat", U"Nummerplaat", U"nummerplaat"},
                {"nul", "een", "twee", "drie", "vier", "vijf", "zes", "zeven", "acht", "negen"})) {
            out = std::move(plates);
        }
        // Wind NW 5 Bft: a compass point after the wind.
        if (std::optional<std::u32string> winds =
                common::wind_directions_named(out ? *out : chars, {U"wind", U"Wind", U"Wind:"},
                                              {{U"N", U"noord"},
                                               {U"NO", U"noordoost"},
                                               {U"O", U"oost"},
                                               {U"ZO", U"zuidoost"},
                                               {U"Z", U"zuid"},
                                               {U"ZW", U"zuidwest"},
                                               {U"W", U"west"},
                                               {U"NW", U"noordwest"}})) {
            out = std::move(winds);
        }
        // x² + 3x − 4: a minus sign between a formula's terms.
        if (std::optional<std::u32string> minus = common::spaced_minus_signs_as(out ? *out : chars, U"min")) {
            out = std::move(minus);
        }
        if (std::optional<std::u32string> clocks = time::clock_points_as_colons(out ? *out : chars)) {
            out = std::move(clocks);
        }
        // A middle dot before a power of ten multiplies: 6,02 · 10²³.
        if (std::optional<std::u32string> times = common::dots_as_times_before_powers(out ? *out : chars)) {
            out = std::move(times);
        }
        // 9.8/10: a rating written with a point.
        if (std::optional<std::u32string> ratings = common::point_ratings_as_commas(out ? *out : chars)) {
            out = std::move(ratings);
        }
        // −3…+5 °C: a range written with an ellipsis.
        if (std::optional<std::u32string> ranges = common::ellipsis_ranges_as(out ? *out : chars, U"tot")) {
            out = std::move(ranges);
        }
        // CO₂ 125 g/km: the formula's count apart from the number.
        if (std::optional<std::u32string> parted = common::formula_counts_parted(out ? *out : chars)) {
            out = std::move(parted);
        }
        // Witbalans 5600 K: a colour temperature.
        if (std::optional<std::u32string> colours =
                common::colour_temperatures_written(out ? *out : chars, U"kelvin")) {
            out = std::move(colours);
        }
        // 300 K: kelvins after a number.
        if (std::optional<std::u32string> kelvins = common::kelvins_written(
                out ? *out : chars, U"kelvin", U"kelvin", {},
                {U"temperatuur", U"afgekoeld", U"gekoeld", U"koel", U"koud", U"warm", U"verwarm", U"vloeib", U"smelt",
                 U"kook", U"bevri", U"supergeleid", U"helium", U"stikstof", U"kleurtemperatuur", U"absolute", U"ΔT"})) {
            out = std::move(kelvins);
        }
        // Speelduur: 135': a running time's minutes.
        if (std::optional<std::u32string> runtimes = common::runtime_minute_marks_as(
                out ? *out : chars, {U"speelduur", U"looptijd", U"duur", U"film", U"lengte"}, U"min")) {
            out = std::move(runtimes);
        }
        // om 12 pm ET: a bare hour on the twelve-hour clock, read with its minutes.
        if (std::optional<std::u32string> clocks = common::twelve_hour_times_in_context_as_clock(
                out ? *out : chars, {U"om", U"Om", U"vanaf", U"Vanaf", U"tot"},
                {U"ET", U"EST", U"EDT", U"CT", U"CST", U"PT", U"PST", U"PDT", U"CET", U"CEST", U"UTC", U"GMT"}, true)) {
            out = std::move(clocks);
        }
        // 8 tabletten/24 uur: a count per a span of time.
        if (std::optional<std::u32string> spans =
                common::counts_per_time_spans_as(out ? *out : chars, U"per", {U"h", U"u", U"uur", U"dagen", U"min"})) {
            out = std::move(spans);
        }
        // Onderdeelnr. 06L 115 562: a part's number character by character.
        if (std::optional<std::u32string> parts = common::part_numbers_spelled(
                out ? *out : chars,
                {U"Onderdeelnr.", U"onderdeelnr.", U"Onderdeelnummer", U"onderdeelnummer", U"Artikelnr.", U"artikelnr.",
                 U"Artikelnummer", U"artikelnummer", U"LOT", U"LOT:", U"Lot", U"Lot:", U"Partij", U"Partij:",
                 U"Partijnr.", U"Batch", U"Batch:"},
                letter_name, U", ")) {
            out = std::move(parts);
        }
        // S/M/L/XL, W32/L34: sizes, no slashes said.
        if (std::optional<std::u32string> sizes = common::clothing_size_slashes_as(out ? *out : chars, U", ")) {
            out = std::move(sizes);
        }
        if (std::optional<std::u32string> waists = common::waist_length_slashes_apart(out ? *out : chars)) {
            out = std::move(waists);
        }
        // Ø 6 mm: a diameter.
        if (std::optional<std::u32string> diameters =
                common::signs_before_numbers_as(out ? *out : chars, U"Ø⌀", U"diameter")) {
            out = std::move(diameters);
        }
        // 4,7★: a rating's stars.
        if (std::optional<std::u32string> stars = common::rating_stars_named(out ? *out : chars, U"ster", U"sterren")) {
            out = std::move(stars);
        }
        // NPK 10-10-10: a fertilizer's ratio, no range.
        if (std::optional<std::u32string> ratios = common::number_triples_apart(out ? *out : chars, {U"NPK"}, U" ")) {
            out = std::move(ratios);
        }
        // Dauer 3:45: a track's minutes and seconds, no clock time.
        if (std::optional<std::u32string> durations = common::durations_after_words_in(
                out ? *out : chars, {U"duur", U"lengte", U"speelduur", U"speeltijd", U"looptijd"},
                {U"min", U"sec", U"uur", U"u"}, U"min")) {
            out = std::move(durations);
        }
        // Tor in der 90': an apostrophe after a match's minute is its prime.
        if (std::optional<std::u32string> primed = common::match_apostrophes_primed(
                out ? *out : chars,
                {U"doelpunt", U"goal", U"scoor", U"scoord", U"gescoord", U"treffer", U"penalty", U"strafschop", U"gele",
                 U"rode", U"kaart", U"wedstrijd", U"gelijkmaker", U"voorsprong", U"wissel", U"ingevallen",
                 U"blessuretijd", U"kopbal", U"kopte"},
                {U"minuut", U"speelminuut"})) {
            out = std::move(primed);
        }
        // 67′: a match's minute.
        if (std::optional<std::u32string> minutes = common::match_minutes_as(out ? *out : chars, U"e minuut")) {
            out = std::move(minutes);
        }
        // 24.12.–06.01.: a range of days and months with no year.
        if (std::optional<std::u32string> named = common::day_month_point_ranges_named(
                out ? *out : chars,
                {U"januari", U"februari", U"maart", U"april", U"mei", U"juni", U"juli", U"augustus", U"september",
                 U"oktober", U"november", U"december"},
                U" ", U"tot", {})) {
            out = std::move(named);
        }
        // 1.1.–31.3.2024: a range of dates, the first with its month's name.
        if (std::optional<std::u32string> named =
                common::day_month_ranges_named(out ? *out : chars,
                                               {U"januari", U"februari", U"maart", U"april", U"mei", U"juni", U"juli",
                                                U"augustus", U"september", U"oktober", U"november", U"december"},
                                               U"tot")) {
            out = std::move(named);
        }
        // 1.1.2024–31.3.2024: a range of full dates, its dash said.
        if (std::optional<std::u32string> dates = common::dotted_date_dashes_as(out ? *out : chars, U"tot")) {
            out = std::move(dates);
        }
        // do 9-1, op 24-12: a day and a month after a day of the week or a word of a date.
        if (std::optional<std::u32string> dates = date::day_months_after_words_named(out ? *out : chars)) {
            out = std::move(dates);
        }
        // 2024-01-01–2024-03-31: a range of dates, its dash said.
        if (std::optional<std::u32string> dates = common::hyphen_date_dashes_as(out ? *out : chars, U"tot")) {
            out = std::move(dates);
        }
        // M6x40: a screw's thread by its length.
        if (std::optional<std::u32string> screws = common::screw_sizes(out ? *out : chars, U"maal")) {
            out = std::move(screws);
        }
        // 38,2° N, 142,4° O: a side of the world after degrees; O for east and Z for south stand
        // where the west's letter does on later passes.
        for (const auto & [sides, letter] :
             {std::pair{std::array<std::u32string_view, 4>{U"noord", U"zuid", U"oost", U"west"}, U'W'},
              std::pair{std::array<std::u32string_view, 4>{U"noord", U"zuid", U"oost", U"oost"}, U'O'},
              std::pair{std::array<std::u32string_view, 4>{U"noord", U"zuid", U"oost", U"zuid"}, U'Z'}}) {
            if (std::optional<std::u32string> read = common::degree_sides(out ? *out : chars, sides, letter)) {
                out = std::move(read);
            }
            // 45°30′ N: a side after the minutes of degrees.
            if (std::optional<std::u32string> read =
                    common::minute_sides_after_degrees(out ? *out : chars, sides, letter)) {
                out = std::move(read);
            }
        }
        // € -45,99: a debit after its currency.
        if (std::optional<std::u32string> debits =
                common::debits_after_currency(out ? *out : chars, {U"€", U"EUR", U"$", U"£"})) {
            out = std::move(debits);
        }
        // 7–6(5), 12(3): a bracketed count glued to a number, read apart.
        if (std::optional<std::u32string> apart = common::bracketed_count_apart(out ? *out : chars)) {
            out = std::move(apart);
        }
        // 6–7 (3), a set lost in a tie-break; 230 V~; M4,5, a magnitude; 1,5×.
        out = common::rewrite_in_turn(
            chars, std::move(out),
            {// RA 05h 35m 17s: a right ascension's hours, minutes and seconds.
             [](std::u32string_view c) {
                 static constexpr common::ClockSpanWords WORDS = {U"een uur", U"uur",         U"een minuut",
                                                                  U"minuten", U"een seconde", U"seconden"};
                 return common::hour_minute_second_marks_as(
                     c, WORDS, common::CLOCK_MARKS_SPACED | common::CLOCK_MARKS_NO_ZERO_MINUTES);
             },
             // Dec −05° 23′ 28″: a declination's sign and its angle whole.
             [](std::u32string_view c) {
                 return common::signed_angles_as(
                     c, {U"min", U"plus", /*zeros_kept=*/true, /*primes_only=*/true, U" .,;:!?)"});
             },
             // ".308 Win.": a cartridge's calibre, no decimal.
             [](std::u32string_view c) {
                 return common::calibres_named(c, common::CALIBRE_MAKERS, {U"kaliber", U"Kaliber"});
             },
             // ml/min/1,73 m²: a rate per a body's surface.
             [](std::u32string_view c) { return common::body_surface_slashes_as(c, U"per", U','); },
             // 230 V/16 A, 40 A/30 mA, 5 m/3 min: two measures, each with its unit.
             [](std::u32string_view c) {
                 return common::measure_slashes_as(c, {U"V", U"A", U"mA", U"kV", U"kA", U"m", U"min"},
                                                   {U"V", U"A", U"mA", U"kV", U"kA", U"m", U"min"}, U",.", U", ");
             },
             // 37-622: a tyre's ETRTO size, no range.
             [](std::u32string_view c) { return common::tyre_etrto_sizes_as(c, U", "); },
             // 120 kr./80 kr.: two prices, each read whole.
             [](std::u32string_view c) {
                 return common::amount_slashes_as(c, {U"€", U"euro"}, U" / ");
             },
             // 24 mnd., tot: a shortened unit's point before a comma.
             [](std::u32string_view c) {
                 return common::shortening_points_before_commas_dropped(
                     c, {U"mnd", U"wk", U"jr", U"st", U"stk", U"el", U"tl", U"min", U"sec", U"mln", U"mld"});
             },
             // "*100#": a service code dialled, its signs said and its digits one by one.
             [](std::u32string_view c) {
                 return common::service_codes_said(
                     c, U"sterretje", U"hekje",
                     {U"nul", U"een", U"twee", U"drie", U"vier", U"vijf", U"zes", U"zeven", U"acht", U"negen"});
             },
             // Squawk 7700, KB5034441, build 22631.4602, FL350: a code digit by digit.
             [](std::u32string_view c) {
                 return common::code_digits_after_words_named(
                     c,
                     {U"squawk", U"Squawk", U"KB", U"build", U"Build", U"transpondercode", U"FL", U"Art.nr.", U"Art.nr",
                      U"Artikelnummer", U"artikelnummer", U"UN"},
                     {U"nul", U"een", U"twee", U"drie", U"vier", U"vijf", U"zes", U"zeven", U"acht", U"negen"},
                     U"punt");
             },
             // patch 14.3, Bluetooth 5.3: a version's numbers, no date or decimal.
             [](std::u32string_view c) {
                 return common::build_numbers_after_words_pointed(c, {U"patch", U"Patch", U"Bluetooth"}, U"punt");
             },
             // RTX 4070 Ti: a graphics card's model in two pairs.
             [](std::u32string_view c) { return common::graphics_card_numbers_as(c, U" "); },
             // "♩ = 120": a metronome mark.
             [](std::u32string_view c) {
                 return common::metronome_marks_as(c, {{U"♩", U"kwartnoot"}}, U"is gelijk aan", {false, false});
             },
             // C25/30: a concrete's class.
             [](std::u32string_view c) { return common::concrete_classes_apart(c, U"", U""); },
             // 0,24 W/(m²K): a wall's passing of heat.
             [](std::u32string_view c) {
                 return common::thermal_transmittance_units_as(c, U"watt per vierkante meter per kelvin");
             },
             // HP 1.250/2.000: so much of a total.
             [](std::u32string_view c) {
                 return common::shares_after_labels_as(c, {U"HP", U"MP", U"XP", U"Foto", U"foto", U"Kaart", U"kaart"},
                                                       U"van");
             },
             // 12-3456789-0, 2026/0457: a policy's or a reference's number digit by digit.
             [](std::u32string_view c) {
                 return common::hyphened_references_after_labels_apart(
                     c,
                     {U"polisnr.", U"Polisnr.", U"polisnummer", U"Polisnummer", U"vacaturenr.", U"Vacaturenr.",
                      U"referentienr."},
                     U" ", U"-/");
             },
             // BIC COBADEFFXXX: a bank's code spelled.
             [](std::u32string_view c) {
                 return common::bank_codes_after_words_spelled(
                     c, {U"BIC", U"BIC:", U"SWIFT", U"SWIFT:", U"Swift", U"Swift:", U"BIC/SWIFT", U"BIC/SWIFT:"},
                     {"nul", "een", "twee", "drie", "vier", "vijf", "zes", "zeven", "acht", "negen"});
             },
             // een 6-: a school mark's minus.
             [](std::u32string_view c) {
                 return common::mark_minuses_after_words_as(
                     c, {U"een", U"Een", U"cijfer", U"Cijfer"}, {U"en", U"of", U"tot"},
                     {U"één", U"twee", U"drie", U"vier", U"vijf", U"zes", U"zeven", U"acht", U"negen", U"tien"},
                     U"min");
             },
             // ISO 9001:2015: a standard and its year, no ratio.
             [](std::u32string_view c) {
                 return common::standard_years_apart(
                     c, {U"ISO", U"DIN", U"EN", U"IEC", U"ISO/IEC", U"NS", U"DS", U"SS", U"SFS", U"NEN"}, U", ");
             },
             // tussen 10:00–14:00: a span between two times.
             [](std::u32string_view c) {
                 return common::clock_ranges_after_words_as(c, {U"tussen", U"Tussen"}, U"en");
             },
             // Boekingscode: X7K9PQ: a code, its letters named and its digits one by one.
             [](std::u32string_view c) {
                 return common::batch_codes_after_words_said(
                     c,
                     {U"Boekingscode:", U"Boekingscode", U"boekingscode", U"Boekingsnummer:", U"Reserveringscode:",
                      U"Reserveringsnummer:", U"Paspoortnummer", U"Paspoortnummer:", U"paspoortnummer",
                      U"Trackingnummer", U"Trackingnummer:", U"Zendingnummer", U"Zendingnummer:"},
                     {U"nul", U"een", U"twee", U"drie", U"vier", U"vijf", U"zes", U"zeven", U"acht", U"negen"}, 12, true);
             },
             // Bus 12A: a line's letter, no amperes.
             [](std::u32string_view c) {
                 return common::lettered_lines_a_lowered(
                     c, {U"bus", U"bussen", U"buslijn", U"lijn", U"lijnen", U"tram", U"tramlijn"},
                     {U", ", U" en ", U" of ", U" / ", U"/"}, true);
             },
             // 1,2k volgers: a count in thousands or millions.
             [](std::u32string_view c) {
                 return common::short_counts_scaled(c, U',', {U"duizend", U"duizend", U"een miljoen", U"miljoen"},
                                                    {U"like", U"view", U"volger", U"weergave", U"abonnee", U"reactie",
                                                     U"stem", U"follower", U"beoordeling", U"recensie", U"review"});
             },
             // R16 91V: a tyre's load index and its speed letter, no volt.
             [](std::u32string_view c) { return common::tyre_load_indexes_parted(c, nullptr, letter_name); },
             // 2 euro 2002 A: a coin's mint mark, no ampere.
             [](std::u32string_view c) {
                 return common::mint_marks_named(c, {U"euro", U"Euro", U"gulden", U"cent"}, false, 1800, 9999,
                                                 U"ABCDEFGHIJKLMNOPQRSTUVWXYZ", letter_name);
             },
             // λ = 532 nm, ΔT = 15 K: a formula's Greek letters by name; µ and Ω stay units.
             [](std::u32string_view c) {
                 return common::greek_symbols_named(
                     c, {{U"Δ", U"delta"}, {U"Σ", U"sigma"},  {U"Φ", U"phi"},     {U"α", U"alfa"}, {U"β", U"bèta"},
                         {U"γ", U"gamma"}, {U"δ", U"delta"},  {U"ε", U"epsilon"}, {U"η", U"èta"},  {U"θ", U"thèta"},
                         {U"κ", U"kappa"}, {U"λ", U"lambda"}, {U"ν", U"nu"},      {U"π", U"pi"},   {U"ρ", U"rho"},
                         {U"σ", U"sigma"}, {U"τ", U"tau"},    {U"φ", U"phi"},     {U"χ", U"chi"},  {U"ψ", U"psi"},
                         {U"ω", U"omega"}},
                     letter_name);
             },
             // Te 3 g/200 ml: a dose of leaves per so much water, no division.
             [](std::u32string_view c) {
                 return common::measure_slashes_as(c, {U"g"}, {U"ml", U"dl", U"l"}, U",.", U" per ");
             },
             // Cmaj7, Am/G, F♯m: chords as players say them.
             [](std::u32string_view c) {
                 static constexpr de::ChordWords WORDS = {
                     U"is",
                     {U"As", U"Bes", U"Ces", U"Des", U"Es", U"Fes", U"Ges", U"Bes"},
                     U" mineur",
                     U" majeur",
                     U" verminderd",
                     U" over ",
                     U" mol",
                     U" kruis",
                     {U" twee", U" vier", U" vijf", U" zes", U" zeven", U" negen", U" elf", U" dertien"}};
                 return de::note_named_chords(c, WORDS);
             },
             // x32010: a guitar grip string by string.
             [](std::u32string_view c) {
                 return common::guitar_grips_apart(
                     c, U"x", {U"nul", U"een", U"twee", U"drie", U"vier", U"vijf", U"zes", U"zeven", U"acht", U"negen"},
                     false);
             },
             // 2,39:1: a picture format, no clock time.
             [](std::u32string_view c) { return common::picture_formats_as(c, U"op 1", 1, U".,", false); },
             // 1 ml/10 kg: a dose per so much body weight.
             [](std::u32string_view c) { return common::doses_per_body_weight_as(c, U"per", U"lichaamsgewicht"); },
             // 38/42 liften: so many of all, no fraction.
             [](std::u32string_view c) {
                 return common::counts_of_totals_before_words_as(c, {U"liften", U"pistes"}, U"van", true);
             },
             // PAO 12M: the months a cosmetic keeps once opened.
             [](std::u32string_view c) {
                 return common::opened_months_as(
                     c, {U"PAO"}, [](unsigned) { return std::u32string_view(U"maanden"); }, true, true);
             },
             // UIAA VI−: a climbing grade's sign.
             [](std::u32string_view c) {
                 return common::climbing_grades_said(c, {U"UIAA", U"graad"}, {}, true, true, U"plus", U"minus");
             },
             // 24h-verzorging: a care of so many hours.
             [](std::u32string_view c) { return common::hour_counts_before_words_as(c, U"uurs"); },
             // (* 1890, † 1945): a life's signs.
             [](std::u32string_view c) { return common::life_signs_as(c, U"geboren", U"overleden"); },
             // ⚭ 1870: a marriage's sign.
             [](std::u32string_view c) { return common::marriage_signs_as(c, U"getrouwd"); },
             // fol. 12r: a leaf of a register and its side.
             [](std::u32string_view c) { return common::folio_leaves_as(c, U"folio", U"recto", U"verso"); },
             // 5×1000 m @ 3:45: a repetition's pace, no clock time.
             [](std::u32string_view c) {
                 common::PaceAtWords pace;
                 pace.at = U"in";
                 pace.after = U"min";
                 pace.number = common::PaceNumber::spaced;
                 pace.letter_after = true;
                 return common::paces_after_at_as(c, pace);
             },
             // 3/4-takt: a time signature, no slash said.
             [](std::u32string_view c) {
                 return common::time_signatures_said(
                     c, {}, {U"-maat"},
                     common::time_signature_as(
                         U" ", {{U"2", U"halve"}, {U"4", U"kwarts"}, {U"8", U"achtste"}, {U"16", U"zestiende"}}));
             },
             // 1–0–1: a dose schedule, its doses one by one.
             [](std::u32string_view c) {
                 return common::dose_schedules_said(
                     c, {U"nul", U"een", U"twee", U"drie", U"vier", U"vijf", U"zes", U"zeven", U"acht", U"negen"},
                     U"een half");
             },
             // 6,022 × 10²³ mol⁻¹: a unit's minus first power.
             [](std::u32string_view c) {
                 return common::inverse_units_as(c,
                                                 {{U"mol", U"per mol"}, {U"s", U"per seconde"}, {U"K", U"per kelvin"}});
             },
             // 2 H₂ + O₂ → 2 H₂O: a reaction's arrow.
             [](std::u32string_view c) { return common::reaction_signs_as(c, U"+", U"reageert tot"); },
             // ****1234: a card's last digits one by one.
             common::masked_digits_apart,
             // 1:23,456 min: a lap time, its minutes named already.
             [](std::u32string_view c) { return common::lap_time_minutes_dropped(c, U',', 3, true); },
             // 1:32.456: a lap time in thousandths.
             [](std::u32string_view c) { return common::lap_times_as(c, U",", false, U"min", U"s", true); },
             // § 4.2: a section's number, no decimal nor date.
             [](std::u32string_view c) { return common::section_points_as(c, U"punt"); },
             // Cijfer 9/10: a mark over its scale, no fraction.
             [](std::u32string_view c) {
                 return common::marks_out_of_as(c, {U"cijfer", U"beoordeling", U"waardering", U"score", U"rating"},
                                                U"uit");
             },
             // Ronde 52/57: a lap of the laps.
             // Sneeuwhoogte dal/berg: 45/180 cm: two depths of snow, no fraction.
             [](std::u32string_view c) {
                 return common::size_pairs_after_words_as(
                     c, {U"dal/berg:", U"Dal/berg:", U"sneeuwhoogte", U"Sneeuwhoogte", U"Sneeuwhoogte:"}, U"  ");
             },
             // Aflevering 5/10, deel 2/3: an episode of the episodes.
             [](std::u32string_view c) {
                 return common::marks_out_of_as(c, {U"ronde", U"aflevering", U"afl.", U"deel"}, U"van");
             },
             // 5:32 /km: a pace.
             common::pace_blank_before_per_km_dropped,
             // 12 €/6 €: two prices, no price per unit.
             common::slashes_between_prices_spaced,
             // 230 V ~ 50 Hz: the tilde of an alternating current.
             common::alternating_volts,
             // 50/60 Hz: either mains frequency.
             [](std::u32string_view c) { return common::slashed_frequencies_as(c, U"of"); },
             common::losing_tiebreaks_apart, common::magnitudes_apart,
             // 1920 × 1080 @ 144 Hz: a resolution at a refresh rate.
             [](std::u32string_view c) { return common::rate_at_signs_as(c, U"op"); },
             [](std::u32string_view c) { return common::times_after_decimal(c, U"keer"); },
             // 3,2 × 10⁻⁴ s: a unit after a power of ten.
             [](std::u32string_view c) {
                 static const text::Table UNITS = text::Table::from_pairs({{"s", "seconden"},
                                                                           {"K", "kelvin"},
                                                                           {"m/s", "meter per seconde"},
                                                                           {"m", "meter"},
                                                                           {"J", "joule"},
                                                                           {"mol", "mol"},
                                                                           {"kg", "kilogram"},
                                                                           {"Pa", "pascal"},
                                                                           {"Hz", "hertz"},
                                                                           {"eV", "elektronvolt"}});
                 return common::units_after_powers(c, std::nullopt, UNITS, U"coulomb");
             },
             // Pas eindigend op 4821: a card's last digits one by one.
             [](std::u32string_view c) {
                 return common::card_endings_apart(c,
                                                   {U"eindigend op", U"eindigt op", U"eindigend met", U"eindigt met"});
             },
             // 6–3, 4–6, 7–6: a row of sets, the lost one no range.
             [](std::u32string_view c) { return common::lost_sets_in_rows_as(c, U" "); },
             // 50 MP f/1,8: a lens's aperture.
             [](std::u32string_view c) { return common::apertures(c, U',', U"tot"); },
             // f(x) = 2x − 1: a function's value, "f van x".
             [](std::u32string_view c) { return common::function_values_as(c, U"van"); },
             // 22 st × 30 nld: a knitting gauge's stitches and rows.
             [](std::u32string_view c) {
                 return common::knitting_gauges_named(c, U"st", U"steken", U"nld", U"naalden");
             },
             // 5 t CO₂e: the carbon dioxide equivalent.
             [](std::u32string_view c) { return common::carbon_equivalents_named(c, U"C O twee equivalent"); },
             // 3+ jaar: three years or more.
             [](std::u32string_view c) {
                 return common::counts_plus_before_nouns_as(
                     c, {U"jaar", U"jaren", U"maanden", U"weken", U"dagen", U"uur", U"personen", U"medewerkers"}, U"",
                     U" of meer");
             },
             // 8/256 GB: a device's memory and its storage.
             [](std::u32string_view c) {
                 return common::memory_storage_slashes_as(c, {U"GB", U"TB"}, U"en");
             },
             // 4,5–11,0 × 10⁹/L: a count per litre.
             [](std::u32string_view c) { return common::powers_of_ten_per_litre_as(c, U"per liter"); },
             // 1e/2e/3e plaats: ordinals, no fractions.
             [](std::u32string_view c) {
                 return common::ordinal_slash_lists_as(c, {U"ste", U"de", U"e"}, U", ", U" en ");
             }});
        // Briljant 0,25 ct: a gem's carats, no cent.
        if (std::optional<std::u32string> carats =
                common::gem_carats_as(out ? *out : chars,
                                      {U"Briljant", U"briljant", U"Diamant", U"diamant", U"Saffier", U"saffier",
                                       U"Robijn", U"robijn", U"Smaragd", U"smaragd", U"Edelsteen", U"edelsteen"},
                                      24, U"karaat")) {
            out = std::move(carats);
        }
        // 120/80 mmHg: a blood pressure, 120 over 80.
        if (std::optional<std::u32string> pressures = measure::pressures_over(out ? *out : chars)) {
            out = std::move(pressures);
        }
        // Odds 5/2; verdun 1:10, a dilution.
        if (std::optional<std::u32string> odds =
                common::odds_slashes_as(out ? *out : chars, {U"odds", U"quotering", U"quotum"}, U"tegen")) {
            out = std::move(odds);
        }
        // Visus 20/20, maat 110/116: a sight or a size read as its two numbers, no fraction.
        if (std::optional<std::u32string> sights = common::odds_slashes_as(
                out ? *out : chars, {U"visus", U"gezichtsscherpte", U"zicht", U"maat", U"mt."}, U"")) {
            out = std::move(sights);
        }
        // −0,3 pp: percentage points.
        if (std::optional<std::u32string> points =
                common::comma_percentage_points_as(out ? *out : chars, U"procentpunt", U"procentpunt")) {
            out = std::move(points);
        }
        // 20 Hz–20 kHz: a range of two measures.
        if (std::optional<std::u32string> ranges =
                common::lettered_measure_dashes_as(out ? *out : chars, U"tot", U"", true)) {
            out = std::move(ranges);
        }
        // 8K/30p 4:2:2: a video's resolution, frame rate and chroma subsampling.
        if (std::optional<std::u32string> rates = common::video_mode_slashes_as(out ? *out : chars, U" ")) {
            out = std::move(rates);
        }
        if (std::optional<std::u32string> chroma = common::chroma_subsamplings_as(out ? *out : chars, U" ", U"")) {
            out = std::move(chroma);
        }
        // 24 bit/192 kHz, 89 dB/1 W/1 m: two measures of a sound device.
        if (std::optional<std::u32string> audio = common::audio_measure_slashes_apart(out ? *out : chars)) {
            out = std::move(audio);
        }
        // Kans 1:140 mln.: one chance in so many.
        if (std::optional<std::u32string> chances =
                common::ratio_colons_as(out ? *out : chars, {U"kans", U"winkans"}, {}, U"op")) {
            out = std::move(chances);
        }
        // De odds zijn 3:1.
        if (std::optional<std::u32string> odds =
                common::odds_colons_as(out ? *out : chars, {U"odds", U"quotering"},
                                       {U"zijn", U"waren", U"is", U"staan", U"stonden"}, U"tegen")) {
            out = std::move(odds);
        }
        if (std::optional<std::u32string> ratios =
                common::ratio_colons_as(out ? *out : chars, {U"verdun", U"meng"}, {U"van", U"in"}, U"op")) {
            out = std::move(ratios);
        }
        return out;
    }
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;

  private:
    Union union_;
    Punct punct_;
    common::GluedFormula formula_;
    common::Ibans ibans_;
    pipeline::Classifiers classifiers_;
};

// The grammar of code "nl", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::nl
