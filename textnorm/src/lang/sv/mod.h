#pragma once

// The Swedish grammar: one span union that runs every category module at a position and
// renders only the chosen readings again, the shared punctuation classifier, and the
// verbalizers of the token classes.

#include "date.h"
#include "number.h"
#include "sink.h"

#include "../common.h"
#include "../de/chords.h"
#include "../punctuation.h"

#include "../../pipeline.h"

#include <optional>
#include <string>
#include <vector>

namespace talvex_textnorm::lang::sv {

// The Swedish name of an ASCII letter, with its capital first but for "a" ("L" Ell), so
// that no unit is read after a digit.
std::optional<std::string> letter_name(std::string_view letter);

// The longest word reading: a longer run of non-blank characters is crossed by several,
// so that no start proposes more than a bounded number of spans.
constexpr size_t MAX_WORD = 64;

class Union : public lattice::Classifier {
  public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

// The shared punctuation, but a per mille sign stands alone, so that "0,8 ‰." still reads it.
class Punct : public lattice::Classifier {
  public:
    Punct() : marks_(common::Punctuation::en(2100000)) {}

    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override {
        marks_.spans_with_singletons(chars, pos, U"\u2030", out);
    }
    void materialize(std::u32string_view, size_t, lattice::Candidate &) const override {}

  private:
    common::Punctuation marks_;
};

// Runs every module at `pos` into the sink, in the proposing order.
void collect_spans(std::u32string_view chars, size_t pos, Sink & sink, bool allow_approx);
// With a finding sink, runs only the modules whose identifiers can hold the sought one.
void find_spans(std::u32string_view chars, size_t pos, Sink & sink, bool allow_approx);

class Swedish : public pipeline::Grammar {
  public:
    Swedish();

    std::string_view code() const override {
        return "sv";
    }
    lattice::Shape shape() const override {
        return lattice::Shape::of(0);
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
            chars, {U"noll", U"ett", U"två", U"tre", U"fyra", U"fem", U"sex", U"sju", U"åtta", U"nio"});
        // T+00:02:30: a launch's clock, its parts that are not zero with their units.
        if (std::optional<std::u32string> clock =
                common::countdown_clocks_as(early ? *early : chars, U"minus", U"plus",
                                            {{U"timme", U"minut", U"sekund"}, {U"timmar", U"minuter", U"sekunder"}})) {
            early = std::move(clock);
        }
        // T−10 s: a launch's countdown, its sign said.
        if (std::optional<std::u32string> countdown =
                common::countdown_signs_as(early ? *early : chars, U"minus", U"plus",
                                           {U"s", U"sek", U"sekunder", U"min", U"minuter", U"h", U"tim", U"timmar"})) {
            early = std::move(countdown);
        }
        // A test statistic's symbol before its sign: "χ²(2) = 8,34" chi-kvadrat två är lika med.
        if (std::optional<std::u32string> statistics = common::statistic_symbols_named(
                early ? *early : chars, {{U"χ²", U"chi-kvadrat"}, {U"R²", U"R-kvadrat"}, {U"t", U"t"}, {U"F", U"F"}},
                U"är lika med", common::StatisticFreedoms::apart, false)) {
            early = std::move(statistics);
        }
        std::optional<std::u32string> out = number_rewrites(early ? std::u32string_view(*early) : chars);
        return out ? out : early;
    }
    std::optional<std::u32string> number_rewrites(std::u32string_view chars) const {
        return common::rewrite_in_turn(
            chars, std::nullopt,
            {// SWR 1:1,5: a standing wave ratio, no clock.
             [](std::u32string_view c) {
                 return common::ratio_colons_beside_words_as(c, {U"SWR", U"VSWR"}, 2, U" till ");
             },
             // Kurs 090°: a heading's degrees without its leading zero.
             common::degree_zeros_dropped,
             // 3~400 V: a supply's phases before its voltage.
             [](std::u32string_view c) { return common::phase_marks_as(c, U"trefas", U"enfas"); },
             // Stål 316L: a steel's grade, no litre.
             [](std::u32string_view c) {
                 return common::steel_grades_as(c, U"ell", {U"stål", U"Stål", U"rostfritt", U"AISI"});
             },
             // 30°–35°: a range of degrees read as one.
             [](std::u32string_view c) { return common::degree_range_first_signs_dropped(c); },
             // RA 05h 35m 17s: a right ascension's hours, minutes and seconds.
             [](std::u32string_view c) {
                 static constexpr common::ClockSpanWords WORDS = {U"en timme", U"timmar",    U"en minut",
                                                                  U"minuter",  U"en sekund", U"sekunder"};
                 return common::hour_minute_second_marks_as(
                     c, WORDS, common::CLOCK_MARKS_SPACED | common::CLOCK_MARKS_NO_ZERO_MINUTES);
             },
             // Dec −05° 23′ 28″: a declination's sign and its angle whole.
             [](std::u32string_view c) {
                 return common::signed_angles_as(
                     c, {U"minus", U"plus", /*zeros_kept=*/true, /*primes_only=*/true, U" .,;:!?)"});
             },
             // ".308 Win.": a cartridge's calibre, no decimal.
             [](std::u32string_view c) {
                 return common::calibres_named(c, common::CALIBRE_MAKERS, {U"kaliber", U"Kaliber"});
             },
             // 120 kr./80 kr.: two prices, each read whole.
             [](std::u32string_view c) {
                 return common::amount_slashes_as(c, {U"kr", U"kr."}, U" / ");
             },
             // Kat. 56, Inv. 1234, H. 45 cm: a work's catalogue and inventory number and its height.
             [](std::u32string_view c) {
                 return common::short_labels_before_numbers_named(
                     c, {{U"Kat.", U"katalognummer"}, {U"Inv.", U"inventarienummer"}, {U"H.", U"höjd"}});
             },
             // Nr. 123/1887: a file's number and the count it is of, no fraction.
             [](std::u32string_view c) {
                 return common::shares_after_labels_as(c, {U"Nr.", U"nr.", U"Nr", U"nr"}, U"av", true);
             },
             // f/1.4: a lens's aperture, its point a comma.
             [](std::u32string_view c) { return common::apertures(c, U',', U"till"); },
             // f(x) = 2x − 1: a function's value, "f av x".
             [](std::u32string_view c) { return common::function_values_as(c, U"av"); },
             // 22 m × 30 v: a knitting gauge's stitches and rows.
             [](std::u32string_view c) { return common::knitting_gauges_named(c, U"m", U"maskor", U"v", U"varv"); },
             // "♩ = 120": a metronome mark.
             [](std::u32string_view c) {
                 return common::metronome_marks_as(c, {{U"♩", U"fjärdedelsnot"}}, U"är lika med", {false, false});
             },
             // 1:23,456 min: a lap time, its minutes named already.
             [](std::u32string_view c) { return common::lap_time_minutes_dropped(c, U',', 3, true); },
             // "*100#": a service code dialled, its signs said and its digits one by one.
             [](std::u32string_view c) {
                 return common::service_codes_said(
                     c, U"stjärna", U"fyrkant",
                     {U"noll", U"ett", U"två", U"tre", U"fyra", U"fem", U"sex", U"sju", U"åtta", U"nio"});
             },
             // Squawk 7700, KB5034441, build 22631.4602, FL350: a code digit by digit.
             [](std::u32string_view c) {
                 return common::code_digits_after_words_named(
                     c,
                     {U"squawk", U"Squawk", U"KB", U"build", U"Build", U"transponderkod", U"FL", U"Art.nr", U"Art.nr.",
                      U"Artikelnummer", U"artikelnummer", U"UN"},
                     {U"noll", U"ett", U"två", U"tre", U"fyra", U"fem", U"sex", U"sju", U"åtta", U"nio"}, U"punkt");
             },
             // patch 14.3, Bluetooth 5.3: a version's numbers, no date or decimal.
             [](std::u32string_view c) {
                 return common::build_numbers_after_words_pointed(c, {U"patch", U"Patch", U"Bluetooth"}, U"punkt");
             },
             // RTX 4070 Ti: a graphics card's model in two pairs.
             [](std::u32string_view c) { return common::graphics_card_numbers_as(c, U" "); },
             // C25/30: a concrete's class.
             [](std::u32string_view c) { return common::concrete_classes_apart(c, U"", U""); },
             // 0,24 W/(m²K): a wall's passing of heat.
             [](std::u32string_view c) {
                 return common::thermal_transmittance_units_as(c, U"watt per kvadratmeter och kelvin");
             },
             // HP 1.250/2.000: so much of a total.
             [](std::u32string_view c) {
                 return common::shares_after_labels_as(c, {U"HP", U"MP", U"XP", U"Bild", U"bild", U"Kort", U"kort"},
                                                       U"av");
             },
             // 12-3456789-0, 2026/0457: a policy's or a reference's number digit by digit.
             [](std::u32string_view c) {
                 return common::hyphened_references_after_labels_apart(
                     c,
                     {U"försäkringsnr", U"Försäkringsnr", U"försäkringsnummer", U"Försäkringsnummer", U"ref.nr",
                      U"Ref.nr"},
                     U" ", U"-/");
             },
             // Paketet 70730123456789012: a parcel's number digit by digit, no weight (paketet 2 kg).
             [](std::u32string_view c) {
                 return common::code_digits_after_words_named(
                     c, {U"Paketet", U"paketet", U"Kollinummer", U"kollinummer", U"Försändelsen", U"försändelsen"},
                     {U"noll", U"ett", U"två", U"tre", U"fyra", U"fem", U"sex", U"sju", U"åtta", U"nio"}, U"punkt",
                     common::FEWEST_PARCEL_NUMBER_DIGITS);
             },
             // BIC COBADEFFXXX: a bank's code spelled.
             [](std::u32string_view c) {
                 return common::bank_codes_after_words_spelled(
                     c, {U"BIC", U"BIC:", U"SWIFT", U"SWIFT:", U"Swift", U"Swift:", U"BIC/SWIFT", U"BIC/SWIFT:"},
                     {"noll", "ett", "två", "tre", "fyra", "fem", "sex", "sju", "åtta", "nio"});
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
             // 700×25C: a road tyre's rim and width, no unit in its letter.
             [](std::u32string_view c) { return common::rim_tyre_sizes_as(c, U"C"); },
             // 50/34: a crankset's chainrings after their word, no fraction.
             [](std::u32string_view c) {
                 return common::chainrings_after_words_as(
                     c, {U"vevparti", U"vevparti:", U"vevpartiet", U"drev", U"drev:"}, U" ");
             },
             // 59.3293° N: decimal degrees, their point a comma.
             [](std::u32string_view c) { return common::sided_angle_points_as(c, U','); },
             // ISO 9001:2015: a standard and its year, no ratio.
             [](std::u32string_view c) {
                 return common::standard_years_apart(
                     c, {U"ISO", U"DIN", U"EN", U"IEC", U"ISO/IEC", U"NS", U"DS", U"SS", U"SFS", U"NEN"}, U", ");
             },
             // mellan 10:00–14:00: a span between two times.
             [](std::u32string_view c) {
                 return common::clock_ranges_after_words_as(c, {U"mellan", U"Mellan"}, U"och");
             },
             // våning 3/5: a floor of all the building's floors.
             [](std::u32string_view c) {
                 return common::floors_of_building_as(c, {U"våning", U"Våning", U"vån.", U"Vån."}, U" av ");
             },
             // Bokningsnummer: X7K9PQ: a code, its letters named and its digits one by one.
             [](std::u32string_view c) {
                 return common::batch_codes_after_words_said(
                     c,
                     {U"Bokningsnummer:", U"Bokningsnummer", U"Bokningsreferens:", U"Bokningskod:", U"Passnummer",
                      U"Passnummer:", U"passnummer", U"Kollinummer", U"Kollinummer:", U"kollinummer",
                      U"Sändningsnummer", U"Sändningsnummer:"},
                     {U"noll", U"ett", U"två", U"tre", U"fyra", U"fem", U"sex", U"sju", U"åtta", U"nio"}, 12, true);
             },
             // sone A–C: a span of letters.
             [](std::u32string_view c) { return common::letter_ranges_as(c, nullptr, U"till"); },
             // v2.14.1: a version's numbers apart from its v, which the word before may say.
             [](std::u32string_view c) {
                 return common::glued_version_vs_apart(c, {U"version", U"Version", U"versionen"});
             },
             // Reg.nr ABC 123: a number plate, its letters named and its digits one by one.
             [](std::u32string_view c) {
                 return common::grouped_plates_after_words_said(
                     c,
                     {U"Reg.nr", U"reg.nr", U"Reg.nr.", U"reg.nr.", U"Regnr", U"regnr", U"Registreringsnummer",
                      U"registreringsnummer", U"Registreringsnumret", U"registreringsnumret"},
                     {"noll", "ett", "två", "tre", "fyra", "fem", "sex", "sju", "åtta", "nio"});
             },
             // 4,7 % alk.: alcohol by volume.
             [](std::u32string_view c) {
                 return common::percent_marks_as(c, {{U"alk", U"alkohol"}});
             },
             // R16 91V: a tyre's load index and its speed letter, no volt.
             [](std::u32string_view c) { return common::tyre_load_indexes_parted(c, nullptr, letter_name); },
             // 2 euro 2002 A: a coin's mint mark, no ampere.
             [](std::u32string_view c) {
                 return common::mint_marks_named(c, {U"euro", U"kronor", U"krona", U"öre"}, false, 1800, 9999,
                                                 U"ABCDEFGHIJKLMNOPQRSTUVWXYZ", letter_name);
             },
             // UIAA VI−, grad 6+: a climbing grade's sign.
             [](std::u32string_view c) {
                 return common::climbing_grades_said(c, {U"grad", U"graderad", U"UIAA"}, {}, true, true, U"plus",
                                                     U"minus");
             },
             // λ = 532 nm, ΔT = 15 K: a formula's Greek letters by name; µ and Ω stay units.
             [](std::u32string_view c) {
                 return common::greek_symbols_named(
                     c, {{U"Δ", U"delta"}, {U"Σ", U"sigma"},  {U"Φ", U"fi"},      {U"α", U"alfa"}, {U"β", U"beta"},
                         {U"γ", U"gamma"}, {U"δ", U"delta"},  {U"ε", U"epsilon"}, {U"η", U"eta"},  {U"θ", U"theta"},
                         {U"κ", U"kappa"}, {U"λ", U"lambda"}, {U"ν", U"ny"},      {U"π", U"pi"},   {U"ρ", U"rho"},
                         {U"σ", U"sigma"}, {U"τ", U"tau"},    {U"φ", U"fi"},      {U"χ", U"chi"},  {U"ψ", U"psi"},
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
                     U"iss",
                     {U"Ass", U"B", U"Cess", U"Dess", U"Ess", U"Fess", U"Gess", U"B"},
                     U"-moll",
                     U" maj",
                     U" dim",
                     U" över ",
                     U" b",
                     U" kors",
                     {U" två", U" fyra", U" fem", U" sex", U" sju", U" nio", U" elva", U" tretton"}};
                 return de::note_named_chords(c, WORDS);
             },
             // x32010: a guitar grip string by string.
             [](std::u32string_view c) {
                 return common::guitar_grips_apart(
                     c, U"x", {U"noll", U"ett", U"två", U"tre", U"fyra", U"fem", U"sex", U"sju", U"åtta", U"nio"},
                     false);
             },
             // 2,39:1: a picture format, no clock time.
             [](std::u32string_view c) { return common::picture_formats_as(c, U"till 1", 1, U".,", false); },
             // 1 ml/10 kg: a dose per so much body weight.
             [](std::u32string_view c) { return common::doses_per_body_weight_as(c, U"per", U"kroppsvikt"); },
             // 38/42 liftar: so many of all, no fraction.
             [](std::u32string_view c) {
                 return common::counts_of_totals_before_words_as(c, {U"liftar", U"backar", U"nedfarter"}, U"av", true);
             },
             // PAO 12M: the months a cosmetic keeps once opened.
             [](std::u32string_view c) {
                 return common::opened_months_as(
                     c, {U"PAO"}, [](unsigned) { return std::u32string_view(U"månader"); }, true, true);
             },
             // (* 1890, † 1945): a life's signs.
             [](std::u32string_view c) { return common::life_signs_as(c, U"född", U"död"); },
             // ⚭ 1870: a marriage's sign.
             [](std::u32string_view c) { return common::marriage_signs_as(c, U"gift"); },
             // fol. 12r: a leaf of a register and its side.
             [](std::u32string_view c) { return common::folio_leaves_as(c, U"folio", U"recto", U"verso"); },
             // 5×1000 m @ 3:45: a repetition's pace, no clock time.
             [](std::u32string_view c) {
                 common::PaceAtWords pace;
                 pace.at = U"på";
                 pace.number = common::PaceNumber::spaced;
                 pace.letter_after = true;
                 return common::paces_after_at_as(c, pace);
             },
             // 52/36: a crankset's chainrings after their word, no fraction.
             [](std::u32string_view c) {
                 return common::chainrings_after_words_as(c, {U"utväxling", U"vevparti", U"klingor"}, U" ");
             },
             // 3/4-takt: a time signature, no slash said.
             [](std::u32string_view c) {
                 return common::time_signatures_said(
                     c, {}, {U"-takt"},
                     common::time_signature_as(U" ",
                                               {{U"4", U"fjärdedels"}, {U"8", U"åttondels"}, {U"16", U"sextondels"}}));
             },
             // Na⁺, Cl⁻: an ion's sign.
             [](std::u32string_view c) {
                 return common::chemical_formulas_said(c, number::cardinal, U"plus", U"minus", U"ger");
             },
             // 6,022 × 10²³ mol⁻¹: a unit's minus first power.
             [](std::u32string_view c) {
                 return common::inverse_units_as(c,
                                                 {{U"mol", U"per mol"}, {U"s", U"per sekund"}, {U"K", U"per kelvin"}});
             },
             // 2 H₂ + O₂ → 2 H₂O: a reaction's arrow.
             [](std::u32string_view c) { return common::reaction_signs_as(c, U"+", U"ger"); },
             // $1,3T: an amount with its billions or trillions.
             [](std::u32string_view c) {
                 return common::big_scaled_currency_amounts_named(
                     c, {{'$', U"dollar"}, {U'€', U"euro"}, {U'£', U"pund"}}, ',',
                     {U"miljard", U"miljarder", U"biljon", U"biljoner"});
             },
             // $67,432.10: dollars written with grouping commas and a decimal point.
             [](std::u32string_view c) { return common::dollar_decimal_points_as_commas(c, U' '); },
             // Vind NV 8 m/s: a compass point after the wind.
             [](std::u32string_view c) {
                 return common::wind_directions_named(c, {U"vind", U"Vind", U"Vind:"},
                                                      {{U"N", U"nord"},
                                                       {U"NO", U"nordost"},
                                                       {U"O", U"ost"},
                                                       {U"SO", U"sydost"},
                                                       {U"S", U"syd"},
                                                       {U"SV", U"sydväst"},
                                                       {U"V", U"väst"},
                                                       {U"NV", U"nordväst"}});
             },
             [](std::u32string_view c) { return common::minus_for_equation_dashes(c, U"är lika med", U"minus", true); },
             // x² + 3x − 4: a minus sign between a formula's terms.
             [](std::u32string_view c) { return common::spaced_minus_signs_as(c, U"minus"); },
             // A middle dot before a power of ten multiplies: 6,02 · 10²³.
             common::dots_as_times_before_powers,
             // 9.8/10: a rating written with a point.
             common::point_ratings_as_commas,
             // −3…+5 °C: a range written with an ellipsis.
             [](std::u32string_view c) { return common::ellipsis_ranges_as(c, U"till"); },
             // CO₂ 125 g/km: the formula's count apart from the number.
             common::formula_counts_parted,
             // Speltid: 135': a running time's minutes.
             [](std::u32string_view c) {
                 return common::runtime_minute_marks_as(c, {U"speltid", U"längd", U"film", U"varaktighet"}, U"min");
             },
             // 8 tabletter/24 h: a count per a span of time.
             [](std::u32string_view c) {
                 return common::counts_per_time_spans_as(c, U"per",
                                                         {U"h", U"tim", U"timmar", U"dygn", U"dagar", U"min"});
             },
             // Artikelnr. 06L 115 562: a part's number character by character.
             [](std::u32string_view c) {
                 return common::part_numbers_spelled(c,
                                                     {U"Artikelnr.",
                                                      U"artikelnr.",
                                                      U"Artikelnr",
                                                      U"artikelnr",
                                                      U"Artikelnummer",
                                                      U"artikelnummer",
                                                      U"Detaljnr.",
                                                      U"detaljnr.",
                                                      U"Reservdelsnr.",
                                                      U"reservdelsnr.",
                                                      U"LOT",
                                                      U"LOT:",
                                                      U"Lot",
                                                      U"Lot:",
                                                      U"Batch",
                                                      U"Batch:",
                                                      U"Batchnr.",
                                                      U"Sats",
                                                      U"Sats:",
                                                      U"Tillverkningssats",
                                                      U"Tillverkningssats:"},
                                                     letter_name, U", ");
             },
             // Artikelnr 4006381333931, Chip 985 112 003 456 789: an item's or a chip's number digit by digit.
             [](std::u32string_view c) {
                 return common::code_digits_after_labels_apart(
                     c, {U"Artikelnr.", U"artikelnr.", U"Artikelnr", U"artikelnr", U"Artikelnummer", U"artikelnummer",
                         U"EAN", U"Streckkod", U"streckkod", U"Passnummer", U"passnummer", U"Kollinummer",
                         U"kollinummer"});
             },
             [](std::u32string_view c) {
                 return common::digit_groups_after_labels_apart(
                     c,
                     {U"Chip", U"chip", U"Chip:", U"Mikrochip", U"mikrochip", U"Mikrochip:", U"Chipnummer",
                      U"chipnummer", U"Chipnummer:", U"Chipnr", U"chipnr"},
                     U", ");
             },
             // S/M/L/XL, W32/L34: sizes, no slashes said.
             [](std::u32string_view c) { return common::clothing_size_slashes_as(c, U", "); },
             common::waist_length_slashes_apart,
             // Ø 6 mm: a diameter.
             [](std::u32string_view c) { return common::signs_before_numbers_as(c, U"Ø⌀", U"diameter"); },
             // 4,7★: a rating's stars.
             [](std::u32string_view c) { return common::rating_stars_named(c, U"stjärna", U"stjärnor"); },
             // NPK 10-10-10: a fertilizer's ratio, no range.
             [](std::u32string_view c) { return common::number_triples_apart(c, {U"NPK"}, U" "); },
             // Tor in der 90': an apostrophe after a match's minute is its prime.
             [](std::u32string_view c) {
                 return common::match_apostrophes_primed(
                     c,
                     {U"mål", U"gjorde", U"scor", U"straff", U"gult", U"rött", U"kort", U"match", U"kvitter",
                      U"ledning", U"reducer", U"byttes", U"inbytt", U"frispark", U"självmål", U"tilläggstid",
                      U"övertid", U"nick"},
                     {U"minuten"});
             },
             // 67′: a match's minute.
             [](std::u32string_view c) { return common::match_minutes_as(c, U":e minuten"); },
             // 24.12.–06.01.: a range of days and months with no year.
             [](std::u32string_view c) {
                 return common::day_month_point_ranges_named(
                     c,
                     {U"januari", U"februari", U"mars", U"april", U"maj", U"juni", U"juli", U"augusti", U"september",
                      U"oktober", U"november", U"december"},
                     U" ", U"till", {});
             },
             // 1.1.–31.3.2024: a range of dates, the first with its month's name.
             [](std::u32string_view c) {
                 return common::day_month_ranges_named(
                     c,
                     {U"januari", U"februari", U"mars", U"april", U"maj", U"juni", U"juli", U"augusti", U"september",
                      U"oktober", U"november", U"december"},
                     U"till");
             },
             // 1.1.2024–31.3.2024: a range of full dates, its dash said.
             [](std::u32string_view c) { return common::dotted_date_dashes_as(c, U"till"); },
             // 2024-01-01–2024-03-31: a range of dates, its dash said.
             [](std::u32string_view c) { return common::hyphen_date_dashes_as(c, U"till"); },
             // M6x40: a screw's thread by its length.
             [](std::u32string_view c) { return common::screw_sizes(c, U"gånger"); },
             // 1/8000s: a shutter speed's second.
             common::shutter_speed_blanks,
             // 6–7 (3), a set lost in a tie-break; 230 V~; 1,5×.
             // Buss 12A: a line's letter, no amperes.
             [](std::u32string_view c) {
                 return common::lettered_lines_a_lowered(c,
                                                         {U"buss", U"bussen", U"bussarna", U"busslinje", U"busslinjen",
                                                          U"linje", U"linjen", U"linjerna", U"spårvagn", U"spårvagnen"},
                                                         {U", ", U" och ", U" eller ", U" / ", U"/"}, false);
             },
             // 1,2k gillar: a count in thousands or millions.
             [](std::u32string_view c) {
                 return common::short_counts_scaled(
                     c, U',', {U"ett tusen", U"tusen", U"en miljon", U"miljoner"},
                     {U"gilla", U"lik", U"visning", U"följare", U"prenumerant", U"delning", U"kommentar", U"röst",
                      U"view", U"follower", U"betyg", U"recension"});
             },
             // ****1234: a card's last digits one by one.
             common::masked_digits_apart,
             // 1:32.456: a lap time in thousandths.
             [](std::u32string_view c) { return common::lap_times_as(c, U",", false, U"min", U"s", true); },
             // § 4.2: a section's number, no decimal nor date.
             [](std::u32string_view c) { return common::section_points_as(c, U"punkt"); },
             // Betyg 9/10, varv 52/57, RAM 7,8/16 GB: a mark over its scale, a lap of the laps, a memory in
             // use of all, no fraction.
             [](std::u32string_view c) {
                 return common::marks_out_of_as(c,
                                                {U"betyg", U"betyget", U"omdöme", U"omdömet", U"rating", U"score",
                                                 U"varv", U"ram", U"minne", U"avsnitt", U"avsnittet", U"del", U"rond"},
                                                U"av");
             },
             // 12 €/6 €: two prices, no price per unit.
             common::slashes_between_prices_spaced,
             // 230 V ~ 50 Hz: the tilde of an alternating current.
             common::alternating_volts,
             // 50/60 Hz: either mains frequency.
             [](std::u32string_view c) { return common::slashed_frequencies_as(c, U"eller"); },
             common::losing_tiebreaks_apart,  // 1920 × 1080 @ 144 Hz: a resolution at a refresh rate.
             [](std::u32string_view c) { return common::rate_at_signs_as(c, U"i"); },
             [](std::u32string_view c) { return common::times_after_decimal(c, U"gånger"); },
             // Joh 3:16, Matt. 5:3–12: a book's chapter and verse, no clock time.
             [](std::u32string_view c) {
                 return common::books_before_verses_named(c,
                                                          {{U"1 Mos.", U"Första Moseboken"},
                                                           {U"1 Mos", U"Första Moseboken"},
                                                           {U"2 Mos.", U"Andra Moseboken"},
                                                           {U"2 Mos", U"Andra Moseboken"},
                                                           {U"Ps.", U"Psaltaren"},
                                                           {U"Ps", U"Psaltaren"},
                                                           {U"Ordspr.", U"Ordspråksboken"},
                                                           {U"Jes.", U"Jesaja"},
                                                           {U"Jes", U"Jesaja"},
                                                           {U"Matt.", U"Matteus"},
                                                           {U"Matt", U"Matteus"},
                                                           {U"Mark.", U"Markus"},
                                                           {U"Mark", U"Markus"},
                                                           {U"Luk.", U"Lukas"},
                                                           {U"Luk", U"Lukas"},
                                                           {U"Joh.", U"Johannes"},
                                                           {U"Joh", U"Johannes"},
                                                           {U"Apg.", U"Apostlagärningarna"},
                                                           {U"Apg", U"Apostlagärningarna"},
                                                           {U"Rom.", U"Romarbrevet"},
                                                           {U"1 Kor.", U"Första Korinthierbrevet"},
                                                           {U"1 Kor", U"Första Korinthierbrevet"},
                                                           {U"2 Kor.", U"Andra Korinthierbrevet"},
                                                           {U"2 Kor", U"Andra Korinthierbrevet"},
                                                           {U"Gal.", U"Galaterbrevet"},
                                                           {U"Ef.", U"Efesierbrevet"},
                                                           {U"Fil.", U"Filipperbrevet"},
                                                           {U"Hebr.", U"Hebreerbrevet"},
                                                           {U"Upp.", U"Uppenbarelseboken"}},
                                                          {U':', U"", U"", U"vers"});
             },
             // Odds 5/2; späd 1:10, a dilution.
             [](std::u32string_view c) {
                 return common::odds_slashes_as(c, {U"odds", U"oddset"}, U"mot");
             },
             // Snödjup dal/topp: 45/180 cm: two depths of snow, no fraction.
             [](std::u32string_view c) {
                 return common::size_pairs_after_words_as(
                     c, {U"dal/topp:", U"Dal/topp:", U"snödjup", U"Snödjup", U"Snödjup:"}, U"  ");
             },
             // stl. 36/38 (40/42): two pairs of sizes, no fraction.
             [](std::u32string_view c) {
                 return common::size_pairs_after_words_as(
                     c, {U"storlek", U"Storlek", U"storleken", U"stl.", U"Stl.", U"strl.", U"Strl."}, U"  ");
             },
             // Visus 20/20, storlek 38/40: a sight or a size read as its two numbers, no fraction.
             [](std::u32string_view c) {
                 return common::odds_slashes_as(c, {U"visus", U"syn", U"synskärpa", U"storlek", U"storleken", U"stl."},
                                                U"");
             },
             // −0,3 pp: percentage points.
             [](std::u32string_view c) {
                 return common::comma_percentage_points_as(c, U"procentenhet", U"procentenheter");
             },
             // 20 Hz–20 kHz: a range of two measures.
             [](std::u32string_view c) { return common::lettered_measure_dashes_as(c, U"till", U"", true); },
             // 8K/30p 4:2:2: a video's resolution, frame rate and chroma subsampling.
             [](std::u32string_view c) { return common::video_mode_slashes_as(c, U" "); },
             [](std::u32string_view c) { return common::chroma_subsamplings_as(c, U" ", U""); },
             // 24 bit/192 kHz, 89 dB/1 W/1 m: two measures of a sound device.
             common::audio_measure_slashes_apart,
             // Oddset är 3:1.
             [](std::u32string_view c) {
                 return common::odds_colons_as(c, {U"odds", U"oddset", U"oddsen"}, {U"är", U"var", U"blir"}, U"mot");
             },
             [](std::u32string_view c) {
                 return common::ratio_colons_as(c, {U"späd", U"utspädning", U"blandning", U"förhållande"}, {}, U"till");
             },
             // Chans 1:140 milj.: one chance in so many.
             [](std::u32string_view c) {
                 return common::ratio_colons_as(c, {U"chans", U"vinstchans", U"sannolikhet"}, {}, U"på");
             },
             // 3,2 × 10⁻⁴ s: a unit after a power of ten.
             [](std::u32string_view c) {
                 static const text::Table UNITS = text::Table::from_pairs({{"s", "sekunder"},
                                                                           {"K", "kelvin"},
                                                                           {"m/s", "meter per sekund"},
                                                                           {"m", "meter"},
                                                                           {"J", "joule"},
                                                                           {"mol", "mol"},
                                                                           {"kg", "kilogram"},
                                                                           {"Pa", "pascal"},
                                                                           {"Hz", "hertz"},
                                                                           {"eV", "elektronvolt"}});
                 return common::units_after_powers(c, std::nullopt, UNITS, U"coulomb");
             },
             // Kortet slutar på 4821: a card's last digits one by one.
             [](std::u32string_view c) {
                 return common::card_endings_apart(c, {U"slutar på", U"slutar med", U"slutsiffror"});
             },
             // 6–3, 4–6, 7–6: a row of sets, the lost one no range.
             [](std::u32string_view c) { return common::lost_sets_in_rows_as(c, U" "); },
             // 5 t CO₂e: the carbon dioxide equivalent.
             [](std::u32string_view c) { return common::carbon_equivalents_named(c, U"CO två ekvivalenter"); },
             // 3+ år: three years or more.
             [](std::u32string_view c) {
                 return common::counts_plus_before_nouns_as(c,
                                                            {U"år", U"års", U"månader", U"månaders", U"veckor",
                                                             U"veckors", U"dagar", U"dagars", U"timmar", U"personer"},
                                                            U"", U" eller fler");
             },
             // 8/256 GB: a device's memory and its storage.
             [](std::u32string_view c) {
                 return common::memory_storage_slashes_as(c, {U"GB", U"TB"}, U"och");
             },
             // 4,5–11,0 × 10⁹/L: a count per litre.
             [](std::u32string_view c) { return common::powers_of_ten_per_litre_as(c, U"per liter"); },
             // 1:a/2:a/3:e plats: a list of ordinals, no fractions.
             [](std::u32string_view c) {
                 return common::ordinal_slash_lists_as(c, {U":a", U":e"}, U", ", U" och ");
             }});
    }
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;
    std::optional<std::string> verbalize_split(const std::vector<tag::FieldList> & tokens) const override;
    std::string_view token_join() const override {
        return " ";
    }

  private:
    Union union_;
    common::GluedFormula formula_;
    common::Ibans ibans_;
    pipeline::Classifiers classifiers_;
    Punct punct_;
};

// The grammar of code "sv", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::sv
