#pragma once

// The Danish grammar: one union classifier that cuts candidate spans, predicts the
// commonest readings from counts and asks the readings dispatcher for the rest, finding
// the chosen reading again by its identifier when it is materialized; the shared
// punctuation classifier; and the verbalizer that only undoes the blank encoding.

#include "datetime.h"
#include "numeric.h"
#include "quantities.h"

#include "../common.h"
#include "../de/chords.h"
#include "../punctuation.h"

#include "../../pipeline.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::da {

// The Danish name of an ASCII letter, with its capital first but for "a" ("L" Æl), so
// that no unit is read after a digit.
std::optional<std::string> letter_name(std::string_view letter);

// The text with the blanks that group an amount's thousands next to its currency written as full
// stops ("1 234,50 kr" as "1.234,50 kr", "kr. 12 500"), so that the amount reads as one number: a
// first group of one to three ASCII digits after no letter, digit, point or comma, then groups of
// three after single blanks (perhaps no-break ones), perhaps a comma and two digits or a dash,
// then a blank and a currency, or a currency and a blank before it. Nothing when it holds none.
std::optional<std::u32string> blank_thousands_pointed_by_currency(std::u32string_view chars);

class Union : public lattice::Classifier {
  public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

class Danish : public pipeline::Grammar {
  public:
    Danish();

    std::string_view code() const override {
        return "da";
    }
    lattice::Shape shape() const override {
        return lattice::Shape::of(5);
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
            chars, {U"nul", U"et", U"to", U"tre", U"fire", U"fem", U"seks", U"syv", U"otte", U"ni"});
        // T+00:02:30: a launch's clock, its parts that are not zero with their units.
        if (std::optional<std::u32string> clock =
                common::countdown_clocks_as(early ? *early : chars, U"minus", U"plus",
                                            {{U"time", U"minut", U"sekund"}, {U"timer", U"minutter", U"sekunder"}})) {
            early = std::move(clock);
        }
        // T−10 s: a launch's countdown, its sign said.
        if (std::optional<std::u32string> countdown =
                common::countdown_signs_as(early ? *early : chars, U"minus", U"plus",
                                           {U"s", U"sek", U"sekunder", U"min", U"minutter", U"t", U"timer", U"h"})) {
            early = std::move(countdown);
        }
        // A test statistic's symbol before its sign: "χ²(2) = 8,34" chi i anden to er lig med.
        if (std::optional<std::u32string> statistics = common::statistic_symbols_named(
                early ? *early : chars, {{U"χ²", U"chi i anden"}, {U"t", U"t"}, {U"F", U"F"}}, U"er lig med",
                common::StatisticFreedoms::apart, false)) {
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
                 return common::ratio_colons_beside_words_as(c, {U"SWR", U"VSWR"}, 2, U" til ");
             },
             // Kurs 090°: a heading's degrees without its leading zero.
             common::degree_zeros_dropped,
             // Nr. 123/1887: a file's number and its year, no fraction.
             [](std::u32string_view c) {
                 return common::shares_after_labels_as(c, {U"Nr.", U"nr.", U"Nr", U"nr"}, U"skråstreg", true);
             },
             // 3~400 V: a supply's phases before its voltage.
             [](std::u32string_view c) { return common::phase_marks_as(c, U"trefaset", U"enfaset"); },
             // Stål 316L: a steel's grade, no litre.
             [](std::u32string_view c) {
                 return common::steel_grades_as(c, U"æl", {U"stål", U"Stål", U"AISI"});
             },
             // RA 05h 35m 17s: a right ascension's hours, minutes and seconds.
             [](std::u32string_view c) {
                 static constexpr common::ClockSpanWords WORDS = {U"en time",  U"timer",     U"et minut",
                                                                  U"minutter", U"et sekund", U"sekunder"};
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
                 return common::amount_slashes_as(c, {U"kr.", U"kr"}, U" / ");
             },
             // Resttid 1:25 t: hours and minutes taken.
             [](std::u32string_view c) {
                 return common::hour_spans_before_units_as(c, {U"t", U"h"},
                                                           {U" timer", U" og ", U" minutter", U"en time", U"et minut"},
                                                           U".,:", false, false);
             },
             // Kat. 56, Inv. 1234, H. 45 cm: a work's catalogue and inventory number and its height.
             [](std::u32string_view c) {
                 return common::short_labels_before_numbers_named(
                     c, {{U"Kat.", U"katalognummer"}, {U"Inv.", U"inventarnummer"}, {U"H.", U"højde"}});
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
             // 50/34: a crankset's chainrings after their word, no fraction.
             [](std::u32string_view c) {
                 return common::chainrings_after_words_as(
                     c, {U"kranksæt", U"kranksæt:", U"krank", U"klinger", U"klinger:"}, U" ");
             },
             // "*100#": a service code dialled, its signs said and its digits one by one.
             [](std::u32string_view c) {
                 return common::service_codes_said(
                     c, U"stjerne", U"firkant",
                     {U"nul", U"et", U"to", U"tre", U"fire", U"fem", U"seks", U"syv", U"otte", U"ni"});
             },
             // Squawk 7700, KB5034441, build 22631.4602: a code digit by digit.
             [](std::u32string_view c) {
                 return common::code_digits_after_words_named(
                     c, {U"squawk", U"Squawk", U"KB", U"build", U"Build", U"transponderkode", U"UN"},
                     {U"nul", U"et", U"to", U"tre", U"fire", U"fem", U"seks", U"syv", U"otte", U"ni"}, U"punktum");
             },
             // patch 14.3, Bluetooth 5.3: a version's numbers, no date or decimal.
             [](std::u32string_view c) {
                 return common::build_numbers_after_words_pointed(c, {U"patch", U"Patch", U"Bluetooth"}, U"punktum");
             },
             // RTX 4070 Ti: a graphics card's model in two pairs.
             [](std::u32string_view c) { return common::graphics_card_numbers_as(c, U" "); },
             // "♩ = 120": a metronome mark.
             [](std::u32string_view c) {
                 return common::metronome_marks_as(c, {{U"♩", U"fjerdedelsnode"}}, U"er lig med", {false, false});
             },
             // C25/30: a concrete's class.
             [](std::u32string_view c) { return common::concrete_classes_apart(c, U"", U""); },
             // 0,24 W/(m²K): a wall's passing of heat.
             [](std::u32string_view c) {
                 return common::thermal_transmittance_units_as(c, U"watt per kvadratmeter og kelvin");
             },
             // HP 1.250/2.000: so much of a total.
             [](std::u32string_view c) {
                 return common::shares_after_labels_as(
                     c, {U"HP", U"MP", U"XP", U"Billede", U"billede", U"Kort", U"kort"}, U"ud af");
             },
             // 12-3456789-0, 2026/0457: a policy's or a reference's number digit by digit.
             [](std::u32string_view c) {
                 return common::hyphened_references_after_labels_apart(
                     c, {U"policenr.", U"Policenr.", U"policenummer", U"Policenummer", U"ref.nr.", U"Ref.nr."}, U" ",
                     U"-/");
             },
             // BIC COBADEFFXXX: a bank's code spelled.
             [](std::u32string_view c) {
                 return common::bank_codes_after_words_spelled(
                     c, {U"BIC", U"BIC:", U"SWIFT", U"SWIFT:", U"Swift", U"Swift:", U"BIC/SWIFT", U"BIC/SWIFT:"},
                     {"nul", "et", "to", "tre", "fire", "fem", "seks", "syv", "otte", "ni"});
             },
             // ISO 9001:2015: a standard and its year, no ratio.
             [](std::u32string_view c) {
                 return common::standard_years_apart(
                     c, {U"ISO", U"DIN", U"EN", U"IEC", U"ISO/IEC", U"NS", U"DS", U"SS", U"SFS", U"NEN"}, U", ");
             },
             // mellem 10:00–14:00: a span between two times.
             [](std::u32string_view c) {
                 return common::clock_ranges_after_words_as(c, {U"mellem", U"Mellem"}, U"og");
             },
             // etage 3/5: a floor of all the building's floors.
             [](std::u32string_view c) {
                 return common::floors_of_building_as(c, {U"etage", U"Etage"}, U" af ");
             },
             // sone A–C: a span of letters.
             [](std::u32string_view c) { return common::letter_ranges_as(c, nullptr, U"til"); },
             // v2.14.1: a version's numbers apart from its v, which the word before may say.
             [](std::u32string_view c) {
                 return common::glued_version_vs_apart(c, {U"version", U"Version", U"versionen"});
             },
             // Nummerplade AB 12 345: a number plate, its letters named and its digits one by one.
             [](std::u32string_view c) {
                 return common::grouped_plates_after_words_said(
                     c,
                     {U"Nummerplade", U"nummerplade", U"Nummerpladen", U"nummerpladen", U"Registreringsnummer",
                      U"registreringsnummer", U"Reg.nr.", U"reg.nr."},
                     {"nul", "et", "to", "tre", "fire", "fem", "seks", "syv", "otte", "ni"});
             },
             // Pasnummer 208135679, reg.nr. 1234: a passport's, a parcel's or a bank's number digit by digit.
             [](std::u32string_view c) {
                 return common::code_digits_after_labels_apart(
                     c, {U"Pasnummer", U"pasnummer", U"Trackingnummer", U"trackingnummer", U"Pakkenummer",
                         U"Registreringsnummer", U"registreringsnummer", U"Reg.nr.", U"reg.nr."});
             },
             // R16 91V: a tyre's load index and its speed letter, no volt.
             [](std::u32string_view c) { return common::tyre_load_indexes_parted(c, nullptr, letter_name); },
             // 5.1-system: a sound system's channels, no date.
             [](std::u32string_view c) {
                 common::ChannelLayouts layouts;
                 layouts.firsts = U"23456789";
                 layouts.seconds = U"01234";
                 layouts.only_after = U" (";
                 layouts.words_after = {U"Surround", U"surround"};
                 layouts.hyphened = common::is_alphabetic;
                 layouts.point = U"punkt";
                 return common::channel_layouts_as(c, layouts);
             },
             // UIAA VI−, grad 6+: a climbing grade's sign.
             [](std::u32string_view c) {
                 return common::climbing_grades_said(c, {U"grad", U"graderet", U"UIAA"}, {}, true, true, U"plus",
                                                     U"minus");
             },
             // 3-i-1-sjampo: three things in one.
             [](std::u32string_view c) { return common::counts_in_one_as(c, U"i", U" i ", U"en"); },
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
                     U"is",
                     {U"As", U"B", U"Ces", U"Des", U"Es", U"Fes", U"Ges", U"B"},
                     U"-mol",
                     U" maj",
                     U" dim",
                     U" over ",
                     U" b",
                     U" kryds",
                     {U" to", U" fire", U" fem", U" seks", U" syv", U" ni", U" elleve", U" tretten"}};
                 return de::note_named_chords(c, WORDS);
             },
             // x32010: a guitar grip string by string.
             [](std::u32string_view c) {
                 return common::guitar_grips_apart(
                     c, U"x", {U"nul", U"et", U"to", U"tre", U"fire", U"fem", U"seks", U"syv", U"otte", U"ni"}, false);
             },
             // 2,39:1: a picture format, no clock time.
             [](std::u32string_view c) { return common::picture_formats_as(c, U"til 1", 1, U".,", false); },
             // Gangreserve 42 t: a watch's power reserve in hours, no tonnes.
             [](std::u32string_view c) {
                 return common::hour_signs_after_words_as(
                     c, {U"gangreserve", U"Gangreserve", U"gangreserve på", U"Gangreserve på"}, U"t", U"timer");
             },
             // 1 ml/10 kg: a dose per so much body weight.
             [](std::u32string_view c) { return common::doses_per_body_weight_as(c, U"per", U"legemsvægt"); },
             // 38/42 lifte: so many of all, no fraction.
             [](std::u32string_view c) {
                 return common::counts_of_totals_before_words_as(c, {U"lifte", U"pister"}, U"af", true);
             },
             // PAO 12M: the months a cosmetic keeps once opened.
             [](std::u32string_view c) {
                 return common::opened_months_as(
                     c, {U"PAO"}, [](unsigned) { return std::u32string_view(U"måneder"); }, true, true);
             },
             // (* 1890, † 1945): a life's signs.
             [](std::u32string_view c) { return common::life_signs_as(c, U"født", U"død"); },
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
                 return common::chainrings_after_words_as(c, {U"gearing", U"klinger", U"krank"}, U" ");
             },
             // 3/4-takt: a time signature, no slash said.
             [](std::u32string_view c) {
                 return common::time_signatures_said(
                     c, {}, {U"-takt"},
                     common::time_signature_as(
                         U" ", {{U"4", U"fjerdedels"}, {U"8", U"ottendedels"}, {U"16", U"sekstendedels"}}));
             },
             // 1–0–1: a dose schedule, its doses one by one.
             [](std::u32string_view c) {
                 return common::dose_schedules_said(
                     c, {U"nul", U"en", U"to", U"tre", U"fire", U"fem", U"seks", U"syv", U"otte", U"ni"}, U"en halv");
             },
             // Na⁺, Cl⁻: an ion's sign.
             [](std::u32string_view c) {
                 return common::chemical_formulas_said(
                     c, [](std::string_view n) { return numeric::number(n, false); }, U"plus", U"minus", U"", true);
             },
             // 6,022 × 10²³ mol⁻¹: a unit's minus first power.
             [](std::u32string_view c) {
                 return common::inverse_units_as(c,
                                                 {{U"mol", U"per mol"}, {U"s", U"per sekund"}, {U"K", U"per kelvin"}});
             },
             // 2 H₂ + O₂ → 2 H₂O: a reaction's arrow.
             [](std::u32string_view c) { return common::reaction_signs_as(c, U"+", U"giver"); },
             // Bookingnummer: X7K9PQ: a code, its letters named and its digits one by one.
             [](std::u32string_view c) {
                 return common::batch_codes_after_words_said(
                     c,
                     {U"Bookingnummer:", U"Bookingnummer", U"Bookingkode:", U"Bookingreference:",
                      U"Reservationsnummer:", U"Pasnummer", U"Pasnummer:", U"pasnummer", U"Trackingnummer",
                      U"Trackingnummer:", U"trackingnummer", U"Pakkenummer", U"Pakkenummer:"},
                     {U"nul", U"et", U"to", U"tre", U"fire", U"fem", U"seks", U"syv", U"otte", U"ni"}, 12, true);
             },
             // Rom H 1.05., f/1.4.: a room's number or an aperture that ends the text, no date.
             [](std::u32string_view c) {
                 return common::final_room_and_aperture_points_apart(
                     c, {U"lokale", U"lokalet", U"rum", U"sal", U"salen", U"auditorium", U"mødelokale"});
             },
             // 13,5 % vol.: alcohol by volume, no book's volume.
             [](std::u32string_view c) {
                 return common::percent_marks_as(c, {{U"vol", U"volumen"}, {U"alk", U"alkohol"}});
             },
             // $1,3T: an amount with its billions or trillions.
             [](std::u32string_view c) {
                 return common::big_scaled_currency_amounts_named(
                     c, {{'$', U"dollar"}, {U'€', U"euro"}, {U'£', U"pund"}}, ',',
                     {U"milliard", U"milliarder", U"billion", U"billioner"});
             },
             // $67,432.10: dollars written with grouping commas and a decimal point.
             [](std::u32string_view c) { return common::dollar_decimal_points_as_commas(c, U'.'); },
             // Vind NV 8 m/s: a compass point after the wind.
             [](std::u32string_view c) {
                 return common::wind_directions_named(c, {U"vind", U"Vind", U"Vind:"},
                                                      {{U"N", U"nord"},
                                                       {U"NØ", U"nordøst"},
                                                       {U"Ø", U"øst"},
                                                       {U"SØ", U"sydøst"},
                                                       {U"S", U"syd"},
                                                       {U"SV", U"sydvest"},
                                                       {U"V", U"vest"},
                                                       {U"NV", U"nordvest"}});
             },
             // f(x) = 2x − 1: a function's value, "f af x".
             [](std::u32string_view c) { return common::function_values_as(c, U"af"); },
             // 22 m × 30 p: a knitting gauge's stitches and rows.
             [](std::u32string_view c) { return common::knitting_gauges_named(c, U"m", U"masker", U"p", U"pinde"); },
             // 1:23,456 min: a lap time, its minutes named already.
             [](std::u32string_view c) { return common::lap_time_minutes_dropped(c, U',', 3, true); },
             // x² + 3x − 4: a number glued to a variable.
             [](std::u32string_view c) {
                 return common::variable_coefficients_worded(
                     c, [](std::string_view digits) { return numeric::number(digits, false); },
                     {U"plus", U"minus", U"er lig med", U"gange"});
             },
             [](std::u32string_view c) { return common::minus_for_equation_dashes(c, U"er lig med", U"minus", true); },
             // x² + 3x − 4: a minus sign between a formula's terms.
             [](std::u32string_view c) { return common::spaced_minus_signs_as(c, U"minus"); },
             // A middle dot before a power of ten multiplies: 6,02 · 10²³.
             common::dots_as_times_before_powers,
             // 9.8/10: a rating written with a point.
             common::point_ratings_as_commas,
             // −3…+5 °C: a range written with an ellipsis.
             [](std::u32string_view c) { return common::ellipsis_ranges_as(c, U"til"); },
             // ****1234: a card's last digits one by one.
             common::masked_card_digits_apart,
             // XXXX XXXX 1234: an account's last digits one by one.
             common::masked_digits_apart,
             // 1:32.456: a lap time in thousandths.
             [](std::u32string_view c) { return common::lap_times_as(c, U",", false, U"min", U"s", true); },
             // § 4.2: a section's number, no decimal nor date.
             [](std::u32string_view c) { return common::section_points_as(c, U"punkt"); },
             // Karakter 9/10, omgang 52/57: a mark over its scale, a lap of the laps, no fraction.
             [](std::u32string_view c) {
                 return common::marks_out_of_as(
                     c,
                     {U"karakter", U"karakteren", U"bedømmelse", U"bedømmelsen", U"vurdering", U"vurderingen",
                      U"rating", U"score", U"omgang", U"runde"},
                     U"ud af");
             },
             // afsnit 5/10, del 2/3: an episode of the episodes.
             [](std::u32string_view c) {
                 return common::marks_out_of_as(c, {U"afsnit", U"episode", U"del"}, U"af");
             },
             // Pris pr. kg: a unit after per is named.
             [](std::u32string_view c) {
                 return common::units_after_per_named(c, [](std::string_view symbol) {
                     const auto row = quantities::unit_by_symbol().find(symbol);
                     return row == quantities::unit_by_symbol().end()
                                ? std::nullopt
                                : std::optional<std::string>(row->second->singular);
                 });
             },
             // Spilletid: 135': a running time's minutes.
             [](std::u32string_view c) {
                 return common::runtime_minute_marks_as(c, {U"spilletid", U"varighed", U"film", U"længde"}, U"min");
             },
             // Parkering maks. 2 t: a parking sign's hours, no tonnes.
             [](std::u32string_view c) {
                 return common::parking_hours_named(c, {U"parker", U"Parker", U"P-plads", U"p-plads"}, U"time",
                                                    U"timer");
             },
             // kl. 12 pm ET: a time on the twelve-hour clock, read as on the 24-hour one.
             [](std::u32string_view c) {
                 return common::twelve_hour_times_in_context_as_clock(
                     c, {U"kl.", U"Kl.", U"kl", U"Kl", U"klokken", U"Klokken"},
                     {U"ET", U"EST", U"EDT", U"CT", U"CST", U"PT", U"PST", U"PDT", U"CET", U"CEST", U"UTC", U"GMT"},
                     false);
             },
             // 1 234,50 kr: an amount's thousands grouped by blanks.
             blank_thousands_pointed_by_currency,
             // 8 tabletter/24 h: a count per a span of time.
             [](std::u32string_view c) {
                 return common::counts_per_time_spans_as(c, U"per", {U"h", U"timer", U"døgn", U"dage", U"min"});
             },
             // Delnr. 06L 115 562: a part's number character by character.
             [](std::u32string_view c) {
                 return common::part_numbers_spelled(
                     c,
                     {U"Delnr.", U"delnr.", U"Delnummer", U"delnummer", U"Varenr.", U"varenr.", U"Artikelnr.",
                      U"artikelnr.", U"LOT", U"LOT:", U"Lot", U"Lot:", U"Batch", U"Batch:", U"Batchnr."},
                     letter_name, U", ");
             },
             // S/M/L/XL, W32/L34: sizes, no slashes said.
             [](std::u32string_view c) { return common::clothing_size_slashes_as(c, U", "); },
             common::waist_length_slashes_apart,
             // Ø 6 mm: a diameter.
             [](std::u32string_view c) { return common::signs_before_numbers_as(c, U"Ø⌀", U"diameter"); },
             // 4,7★: a rating's stars.
             [](std::u32string_view c) { return common::rating_stars_named(c, U"stjerne", U"stjerner"); },
             // NPK 10-10-10: a fertilizer's ratio, no range.
             [](std::u32string_view c) { return common::number_triples_apart(c, {U"NPK"}, U" "); },
             // Lengde 3:45: a track's minutes and seconds, no ratio.
             [](std::u32string_view c) {
                 return common::durations_after_words_in(c, {U"længde", U"spilletid", U"varighed"},
                                                         {U"min", U"sek", U"tim", U"t"}, U"min", U"s");
             },
             // Tor in der 90': an apostrophe after a match's minute is its prime.
             [](std::u32string_view c) {
                 return common::match_apostrophes_primed(
                     c,
                     {U"mål", U"scor", U"straffe", U"gult", U"rødt", U"kort", U"kamp", U"udlign", U"føring", U"reducer",
                      U"skiftet", U"indskift", U"frispark", U"selvmål", U"tillægstid", U"overtid", U"hovedstød"},
                     {U"minut"});
             },
             // 67′: a match's minute.
             [](std::u32string_view c) { return common::match_minutes_as(c, U". minut"); },
             // 2024-01-01–2024-03-31: a range of dates, its dash said.
             [](std::u32string_view c) { return common::hyphen_date_dashes_as(c, U"til"); },
             // 1.1. – 31.3.2024: a range of dates, its dash between blanks.
             common::spaced_day_month_ranges_glued,
             // 01.01.–31.03.2024: a range of dates, its dash said.
             [](std::u32string_view c) { return common::dotted_date_dashes_as(c, U"til"); },
             // CVE-2024-12345 and 8080/TCP: an identifier's numbers and a port's apart.
             [](std::u32string_view c) {
                 return common::vulnerability_ids_as(
                     c, [](std::string_view digits) { return numeric::number(digits, false); });
             },
             common::port_protocols_apart,
             // M6x40: a screw's thread by its length.
             [](std::u32string_view c) { return common::screw_sizes(c, U"gange"); },
             // 38,2° N, 142,4° Ø: a side of the world after degrees; Ø for east stands where the
             // west's letter does on a second pass.
             [](std::u32string_view c) {
                 return common::degree_sides(c, {U"nord", U"syd", U"øst", U"vest"}, U'V');
             },
             [](std::u32string_view c) {
                 return common::degree_sides(c, {U"nord", U"syd", U"øst", U"øst"}, U'Ø');
             },
             // 45°30′ N: a side after the minutes of degrees.
             [](std::u32string_view c) {
                 return common::minute_sides_after_degrees(c, {U"nord", U"syd", U"øst", U"vest"}, U'V');
             },
             [](std::u32string_view c) {
                 return common::minute_sides_after_degrees(c, {U"nord", U"syd", U"øst", U"øst"}, U'Ø');
             },
             // 7–6(5), 12(3): a bracketed count glued to a number, read apart.
             common::bracketed_count_apart,
             // Bus 12A: a line's letter, no amperes.
             [](std::u32string_view c) {
                 return common::lettered_lines_a_lowered(c,
                                                         {U"bus", U"bussen", U"busserne", U"buslinje", U"buslinjen",
                                                          U"linje", U"linjen", U"linjerne", U"rute", U"ruten"},
                                                         {U", ", U" og ", U" eller ", U" / ", U"/"}, false);
             },
             // 1,2k følgere: a count in thousands or millions.
             [](std::u32string_view c) {
                 return common::short_counts_scaled(
                     c, U',', {U"tusind", U"tusind", U"en million", U"millioner"},
                     {U"lik", U"visning", U"følger", U"abonnent", U"deling", U"kommentar", U"afspilning", U"stemme",
                      U"view", U"follower", U"bedømmelse", U"anmeldelse"});
             },
             // 5:32 /km: a pace.
             common::pace_blank_before_per_km_dropped,
             // 12 €/6 €: two prices, no price per unit.
             common::slashes_between_prices_spaced,
             // 230 V ~ 50 Hz: the tilde of an alternating current.
             common::alternating_volts,
             // 50/60 Hz: either mains frequency.
             [](std::u32string_view c) { return common::slashed_frequencies_as(c, U"eller"); },
             // 6–7 (3), a set lost in a tie-break; 230 V~; M4,5, a magnitude; 1,5×.
             common::losing_tiebreaks_apart, common::magnitudes_apart,
             // DDR5-5600: a memory's kind and its speed.
             [](std::u32string_view c) { return common::memory_speed_hyphens_as(c, U" "); },
             // 1920 × 1080 @ 144 Hz: a resolution at a refresh rate.
             [](std::u32string_view c) { return common::rate_at_signs_as(c, U"ved"); },
             [](std::u32string_view c) { return common::times_after_decimal(c, U"gange"); },
             // Odds 5/2; 1:10-fortynding, a dilution.
             [](std::u32string_view c) {
                 return common::odds_slashes_as(c, {U"odds", U"oddsen"}, U"til");
             },
             // Snedybde dal/top: 45/180 cm: two depths of snow, no fraction.
             [](std::u32string_view c) {
                 return common::size_pairs_after_words_as(
                     c, {U"dal/top:", U"Dal/top:", U"snedybde", U"Snedybde", U"Snedybde:"}, U"  ");
             },
             // str. 36/38 (40/42): two pairs of sizes, no fraction.
             [](std::u32string_view c) {
                 return common::size_pairs_after_words_as(
                     c, {U"størrelse", U"Størrelse", U"størrelsen", U"str.", U"Str."}, U"  ");
             },
             // Visus 20/20, størrelse 38/40: a sight or a size read as its two numbers, no fraction.
             [](std::u32string_view c) {
                 return common::odds_slashes_as(
                     c, {U"visus", U"syn", U"synsstyrke", U"synsskarphed", U"størrelse", U"størrelsen", U"str."}, U"");
             },
             // −0,3 pp: percentage points.
             [](std::u32string_view c) {
                 return common::comma_percentage_points_as(c, U"procentpoint", U"procentpoint");
             },
             // 20 Hz–20 kHz: a range of two measures.
             [](std::u32string_view c) { return common::lettered_measure_dashes_as(c, U"til", U"", true); },
             // 8K/30p 4:2:2: a video's resolution, frame rate and chroma subsampling.
             [](std::u32string_view c) { return common::video_mode_slashes_as(c, U" "); },
             [](std::u32string_view c) { return common::chroma_subsamplings_as(c, U" ", U""); },
             // 24 bit/192 kHz, 89 dB/1 W/1 m: two measures of a sound device.
             common::audio_measure_slashes_apart,
             [](std::u32string_view c) {
                 return common::hyphened_ratios_apart(c, {U"fortynd", U"blandingsforhold"});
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
             // fra 8.30 til 9.45: clock times, no decimals.
             datetime::one_digit_clock_points_as_colons,
             // Kortet ender på 4821: a card's last digits one by one.
             [](std::u32string_view c) {
                 return common::card_endings_apart(c, {U"ender på", U"slutter på", U"slutcifre"});
             },
             // 6–3, 4–6, 7–6: a row of sets, the lost one no range.
             [](std::u32string_view c) { return common::lost_sets_in_rows_as(c, U" "); },
             // Ref. JD-2025/14: a reference's letters, numbers and slash.
             [](std::u32string_view c) {
                 return common::reference_codes_after_words_as(
                     c, {U"Ref.", U"ref.", U"Ref.:", U"Reference", U"reference", U"Reference:", U"Sagsnr.", U"sagsnr."},
                     U"skråstreg");
             },
             // 5 t CO₂e: the carbon dioxide equivalent.
             [](std::u32string_view c) { return common::carbon_equivalents_named(c, U"C O to ækvivalenter"); },
             // 3+ år: three years or more.
             [](std::u32string_view c) {
                 return common::counts_plus_before_nouns_as(c,
                                                            {U"år", U"års", U"måneder", U"måneders", U"uger", U"ugers",
                                                             U"dage", U"dages", U"timer", U"personer"},
                                                            U"", U" eller flere");
             },
             // 8/256 GB: a device's memory and its storage.
             [](std::u32string_view c) {
                 return common::memory_storage_slashes_as(c, {U"GB", U"TB"}, U"og");
             },
             // 4,5–11,0 × 10⁹/L: a count per litre.
             [](std::u32string_view c) { return common::powers_of_ten_per_litre_as(c, U"per liter"); },
             // 1./2./3. plads: a list of ordinals, no fractions.
             [](std::u32string_view c) { return common::ordinal_slash_lists_as(c, {U"."}, U", ", U" og "); },
             // i7-1360P: a processor's model digit by digit.
             [](std::u32string_view c) {
                 return common::processor_models_said(
                     c, {U"nul", U"et", U"to", U"tre", U"fire", U"fem", U"seks", U"syv", U"otte", U"ni"});
             }});
    }
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;
    std::string_view token_join() const override {
        return " ";
    }

  private:
    Union union_;
    common::BracketedPhones phones_;
    common::GluedFormula formula_;
    common::Ibans ibans_;
    pipeline::Classifiers classifiers_;
    common::Punctuation punct_;
};

// The `name` field holding `words`, every blank written as U+00A0.
std::string spoken_tag(std::string_view words);

// The words the union writes for a candidate it proposed without building them, or
// nothing when they must come from the readings dispatcher.
std::optional<std::string> fast_words(std::string_view text, int32_t id, int64_t weight);

// The grammar of code "da", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::da
