#pragma once

// The Finnish grammar: one classifier whose span scanner offers spans to the
// classification step (readings that already hold the spoken words), the shared
// punctuation classifier, and the verbalizer that only undoes the blank encoding.

#include "money.h"
#include "number.h"

#include "../common.h"
#include "../de/chords.h"
#include "../punctuation.h"

#include "../../pipeline.h"

namespace talvex_textnorm::lang::fi {

// The Finnish name of an ASCII letter, with its capital first ("L" Äl), so that no unit is read
// after a digit.
std::optional<std::string> letter_name(std::string_view letter);

// The text with the blank of each number of thousands after a plus taken out ("+2 500 XP" as
// "+2500 XP"), so that it reads as one number: one to three ASCII digits not led by 0 after a
// "+" that no letter, digit or plus stands before, a blank (perhaps a no-break one) and three
// digits, then no digit, nor a blank and a digit (a telephone number's groups stay). Nothing when
// the text holds none.
std::optional<std::u32string> plus_thousands_glued(std::u32string_view chars);

// The text with each ordinal of digits before a noun in a local case, the translative or the
// illative written as its words in that case ("2. maaliin" as "toiseen maaliin", "3. kerroksessa"
// as "kolmannessa kerroksessa"): one to three ASCII digits after no letter, digit or mark of a
// number, a point, a blank and a word of small letters whose ending leaves a stem of three letters
// or more. Nothing when the text holds none.
std::optional<std::u32string> ordinals_before_case_nouns_said(std::u32string_view chars);

// The text with a blank for the hyphen between a code of capitals and digits and the word of its
// compound ("B12-vitamiini" as "B12 vitamiini", "CCS2-liitin" as "CCS2 liitin"), so that the code
// is read and not left raw: two to eight ASCII capitals and digits, both among them, after no
// letter, digit or hyphen, then "-" and a small letter. Nothing when the text holds none.
std::optional<std::u32string> code_compound_hyphens_apart(std::u32string_view chars);

// The text with each floor of a building's floors after "kerros" ("kerros 3/5") written as the
// floor and the elative of the floors ("kerros 3 viidestä"), no fraction. Nothing when the text
// holds none.
std::optional<std::u32string> floors_of_building_said(std::u32string_view chars);
// Odds before millions, as players say them: 1:140 milj. is yksi sadastaneljästäkymmenestä miljoonasta.
std::optional<std::u32string> odds_before_millions_said(std::u32string_view chars);

// The text with the small v glued to a version ("v2.14.1") left out after a form of versio
// ("versioon v2.14.1" as "versioon 2.14.1"), which the v would say once more. Nothing when the
// text holds none.
std::optional<std::u32string> version_vs_after_versio_dropped(std::u32string_view chars);

class Finnish : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

class Fi : public pipeline::Grammar {
public:
    Fi();

    std::string_view code() const override { return "fi"; }
    lattice::Shape shape() const override { return lattice::Shape::of(2); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier * punct() const override { return &punct_; }
    // A middle dot before a power of ten multiplies: 6,02 · 10²³.
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override {
        // 0x80070005: a hex literal digit by digit.
        std::optional<std::u32string> early =
            common::hex_literal_words(chars, {U"nolla", U"yksi", U"kaksi", U"kolme", U"neljä", U"viisi", U"kuusi",
                                              U"seitsemän", U"kahdeksan", U"yhdeksän"});
        // T+00:02:30: a launch's clock, its parts that are not zero with their units.
        if (std::optional<std::u32string> clock = common::countdown_clocks_as(
                early ? *early : chars, U"miinus", U"plus",
                {{U"tunti", U"minuutti", U"sekunti"}, {U"tuntia", U"minuuttia", U"sekuntia"}})) {
            early = std::move(clock);
        }
        // T−10 s: a launch's countdown, its sign said.
        if (std::optional<std::u32string> countdown =
                common::countdown_signs_as(early ? *early : chars, U"miinus", U"plus",
                                           {U"s", U"sek", U"sekuntia", U"min", U"minuuttia", U"h", U"tuntia"})) {
            early = std::move(countdown);
        }
        // A test statistic's symbol before its sign: "χ²(2) = 8,34" khii toiseen kaksi on yhtä kuin.
        if (std::optional<std::u32string> statistics = common::statistic_symbols_named(
                early ? *early : chars, {{U"χ²", U"khii toiseen"}, {U"t", U"t"}, {U"F", U"F"}}, U"on yhtä kuin",
                common::StatisticFreedoms::apart, false)) {
            early = std::move(statistics);
        }
        std::optional<std::u32string> out = number_rewrites(early ? std::u32string_view(*early) : chars);
        return out ? out : early;
    }
    std::optional<std::u32string> number_rewrites(std::u32string_view chars) const {
        // Sali H 1.05., f/1.4.: a room's number or an aperture that ends the text, no date.
        std::optional<std::u32string> out = common::final_room_and_aperture_points_apart(
            chars, {U"sali", U"salissa", U"saliin", U"huone", U"huoneessa", U"huoneeseen", U"luokka", U"luokassa",
                    U"luokkaan", U"luentosali", U"luentosalissa"});
        if (std::optional<std::u32string> times = common::dots_as_times_before_powers(out ? *out : chars)) {
            out = std::move(times);
        }
        // Rekisterinumero ABC-123: a number plate, its letters named and its digits one by one.
        if (std::optional<std::u32string> plates = common::grouped_plates_after_words_said(
                out ? *out : chars,
                {U"Rekisterinumero", U"rekisterinumero", U"Rekisterikilpi", U"rekisterikilpi", U"Rek.nro", U"rek.nro",
                 U"Rekisteritunnus", U"rekisteritunnus"},
                {"nolla", "yksi", "kaksi", "kolme", "neljä", "viisi", "kuusi", "seitsemän", "kahdeksan", "yhdeksän"})) {
            out = std::move(plates);
        }
        // 4,7 % alk.: alcohol by volume, no alkaen.
        if (std::optional<std::u32string> alcohol =
                common::percent_marks_as(out ? *out : chars, {{U"alk", U"alkoholia"}})) {
            out = std::move(alcohol);
        }
        // $1,3T: an amount with its billions or trillions.
        if (std::optional<std::u32string> scaled = common::big_scaled_currency_amounts_named(
                out ? *out : chars, {{'$', U"dollaria"}, {U'€', U"euroa"}, {U'£', U"puntaa"}}, ',',
                {U"miljardi", U"miljardia", U"biljoona", U"biljoonaa"})) {
            out = std::move(scaled);
        }
        // 9.8/10: a rating written with a point.
        if (std::optional<std::u32string> ratings = common::point_ratings_as_commas(out ? *out : chars)) {
            out = std::move(ratings);
        }
        // 2,39:1: a picture format, no clock time.
        if (std::optional<std::u32string> formats =
                common::picture_formats_as(out ? *out : chars, U"yhteen", 1, U".,:/+-", true)) {
            out = std::move(formats);
        }
        // 1.1. – 31.3.2024: a range of dates, its dash between blanks.
        if (std::optional<std::u32string> glued = common::spaced_day_month_ranges_glued(out ? *out : chars)) {
            out = std::move(glued);
        }
        // 1 500,00 € 30 päivän kuluessa: the sign stays with the amount before it.
        if (std::optional<std::u32string> glued = euro_signs_glued(out ? *out : chars)) {
            out = std::move(glued);
        }
        // Valkotasapaino 5600 K: a colour temperature.
        if (std::optional<std::u32string> colours =
                common::colour_temperatures_written(out ? *out : chars, U"kelviniä")) {
            out = std::move(colours);
        }
        // 300 K: kelvins after a number.
        if (std::optional<std::u32string> kelvins = common::kelvins_written(
                out ? *out : chars, U"kelvin", U"kelviniä", {},
                {U"lämpöti", U"jäähdyt", U"kylm", U"lämmi", U"nestem", U"sulamis", U"kiehumis", U"jäät", U"suprajoht",
                 U"helium", U"typpi", U"värilämpöti", U"absoluutt", U"ΔT"})) {
            out = std::move(kelvins);
        }
        // Kesto: 135': a running time's minutes.
        if (std::optional<std::u32string> runtimes = common::runtime_minute_marks_as(
                out ? *out : chars, {U"kesto", U"elokuv", U"pituu", U"leffa"}, U"min")) {
            out = std::move(runtimes);
        }
        // Tor in der 90': an apostrophe after a match's minute is its prime.
        if (std::optional<std::u32string> primed = common::match_apostrophes_primed(
                out ? *out : chars,
                {U"maali", U"osu", U"tasoi", U"johto", U"rangaistus", U"rankkari", U"kortti", U"keltai", U"punai",
                 U"ottelu", U"vaihto", U"vaihdett", U"vapaapotku", U"lisäaika", U"jatkoaika", U"pusk"},
                {U"minuutti", U"minuutilla"})) {
            out = std::move(primed);
        }
        // 67′: a match's minute.
        if (std::optional<std::u32string> minutes = common::match_minutes_as(out ? *out : chars, U". minuutti")) {
            out = std::move(minutes);
        }
        // CVE-2024-12345 and 8080/TCP: an identifier's numbers and a port's apart.
        if (std::optional<std::u32string> ids = common::vulnerability_ids_as(out ? *out : chars, number_words)) {
            out = std::move(ids);
        }
        if (std::optional<std::u32string> ports = common::port_protocols_apart(out ? *out : chars)) {
            out = std::move(ports);
        }
        // M6x40: a screw's thread by its length.
        std::optional<std::u32string> screws = common::screw_sizes(out ? *out : chars, U"kertaa");
        if (screws) {
            out = std::move(screws);
        }
        // 38,2° N: a side of the world after degrees.
        std::optional<std::u32string> sides = common::degree_sides(
            out ? *out : chars,
            {U"pohjoista leveyttä", U"eteläistä leveyttä", U"itäistä pituutta", U"läntistä pituutta"});
        if (sides) {
            out = std::move(sides);
        }
        // 45°30′ N: a side after the minutes of degrees, as the reader of 60°10′N names it.
        if (std::optional<std::u32string> minute_sides = common::minute_sides_after_degrees(
                out ? *out : chars, {U"pohjoista", U"etelää", U"itää", U"länttä"}, U'W')) {
            out = std::move(minute_sides);
        }
        // 7–6(5), 12(3): a bracketed count glued to a number, read apart.
        std::optional<std::u32string> apart = common::bracketed_count_apart(out ? *out : chars);
        if (apart) {
            out = std::move(apart);
        }
        // 6–7 (3), a set lost in a tie-break; 230 V~; M4,5, a magnitude; 1,5×.
        return common::rewrite_in_turn(
            chars, std::move(out),
            {// Suunta 090°: a heading's degrees without its leading zero.
             common::degree_zeros_dropped,
             // Teräs 316L: a steel's grade, no litre.
             [](std::u32string_view c) {
                 return common::steel_grades_as(c, U"äl", {U"teräs", U"Teräs", U"terästä", U"teräksestä", U"AISI"});
             },
             // 30°–35°: a range of degrees read as one.
             [](std::u32string_view c) { return common::degree_range_first_signs_dropped(c); },
             // RA 05h 35m 17s: a right ascension's hours, minutes and seconds.
             [](std::u32string_view c) {
                 static constexpr common::ClockSpanWords WORDS = {U"yksi tunti", U"tuntia",       U"yksi minuutti",
                                                                  U"minuuttia",  U"yksi sekunti", U"sekuntia"};
                 return common::hour_minute_second_marks_as(
                     c, WORDS, common::CLOCK_MARKS_SPACED | common::CLOCK_MARKS_NO_ZERO_MINUTES);
             },
             // Dec −05° 23′ 28″: a declination's sign and its angle whole.
             [](std::u32string_view c) {
                 return common::signed_angles_as(
                     c, {U"miinus", U"plus", /*zeros_kept=*/true, /*primes_only=*/true, U" .,;:!?)"});
             },
             // ".308 Win.": a cartridge's calibre, no decimal.
             [](std::u32string_view c) {
                 return common::calibres_named(c, common::CALIBRE_MAKERS, {U"kaliiperi", U"Kaliiperi"});
             },
             // Joh. 3:16, Matt. 5:3–12: a book's chapter and verse, no clock time.
             [](std::u32string_view c) {
                 return common::books_before_verses_named(c,
                                                          {{U"Ps.", U"Psalmi"},
                                                           {U"Ps", U"Psalmi"},
                                                           {U"Jes.", U"Jesaja"},
                                                           {U"Matt.", U"Matteuksen evankeliumi"},
                                                           {U"Matt", U"Matteuksen evankeliumi"},
                                                           {U"Mark.", U"Markuksen evankeliumi"},
                                                           {U"Mark", U"Markuksen evankeliumi"},
                                                           {U"Luuk.", U"Luukkaan evankeliumi"},
                                                           {U"Luuk", U"Luukkaan evankeliumi"},
                                                           {U"Joh.", U"Johanneksen evankeliumi"},
                                                           {U"Joh", U"Johanneksen evankeliumi"},
                                                           {U"Ap. t.", U"Apostolien teot"},
                                                           {U"Room.", U"Roomalaiskirje"},
                                                           {U"Gal.", U"Galatalaiskirje"},
                                                           {U"Ef.", U"Efesolaiskirje"},
                                                           {U"Hepr.", U"Heprealaiskirje"},
                                                           {U"Ilm.", U"Ilmestyskirja"}},
                                                          {U':', U"luku", U"jae", U"jakeet"});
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
                     c, {U"kammet", U"kammet:", U"kampisarja", U"eturattaat", U"eturattaat:"}, U" ");
             },
             // "*100#": a service code dialled, its signs said and its digits one by one.
             [](std::u32string_view c) {
                 return common::service_codes_said(c, U"tähti", U"risuaita",
                                                   {U"nolla", U"yksi", U"kaksi", U"kolme", U"neljä", U"viisi", U"kuusi",
                                                    U"seitsemän", U"kahdeksan", U"yhdeksän"});
             },
             // Squawk 7700, KB5034441, build 22631.4602, FL350: a code digit by digit.
             [](std::u32string_view c) {
                 return common::code_digits_after_words_named(
                     c,
                     {U"squawk", U"Squawk", U"KB", U"build", U"Build", U"squawk-koodi", U"squawk-koodiksi",
                      U"transponderikoodi", U"FL", U"UN"},
                     {U"nolla", U"yksi", U"kaksi", U"kolme", U"neljä", U"viisi", U"kuusi", U"seitsemän", U"kahdeksan",
                      U"yhdeksän"},
                     U"piste");
             },
             // patch 14.3, Bluetooth 5.3: a version's numbers, no date or decimal.
             [](std::u32string_view c) {
                 return common::build_numbers_after_words_pointed(c, {U"patch", U"Patch", U"Bluetooth"}, U"piste");
             },
             // RTX 4070 Ti: a graphics card's model in two pairs.
             [](std::u32string_view c) { return common::graphics_card_numbers_as(c, U" "); },
             // "♩ = 120": a metronome mark.
             [](std::u32string_view c) {
                 return common::metronome_marks_as(c, {{U"♩", U"neljäsosanuotti"}}, U"yhtä kuin", {false, false});
             },
             // C25/30: a concrete's class.
             [](std::u32string_view c) { return common::concrete_classes_apart(c, U"", U""); },
             // 0,24 W/(m²K): a wall's passing of heat.
             [](std::u32string_view c) {
                 return common::thermal_transmittance_units_as(c, U"wattia neliömetriä ja kelviniä kohti");
             },
             // viite 2026/0457: a reference's number digit by digit.
             [](std::u32string_view c) {
                 return common::hyphened_references_after_labels_apart(
                     c, {U"viite", U"Viite", U"viitenumero", U"Viitenumero"}, U" ", U"-/");
             },
             // Lähetys 70730123456789012: a parcel's number digit by digit, no weight (lähetys 5 kg).
             [](std::u32string_view c) {
                 return common::code_digits_after_words_named(
                     c, {U"Lähetys", U"lähetys", U"Seurantanumero", U"seurantanumero"},
                     {U"nolla", U"yksi", U"kaksi", U"kolme", U"neljä", U"viisi", U"kuusi", U"seitsemän", U"kahdeksan",
                      U"yhdeksän"},
                     U"piste", common::FEWEST_PARCEL_NUMBER_DIGITS);
             },
             // BIC COBADEFFXXX: a bank's code spelled.
             [](std::u32string_view c) {
                 return common::bank_codes_after_words_spelled(
                     c, {U"BIC", U"BIC:", U"SWIFT", U"SWIFT:", U"Swift", U"Swift:", U"BIC/SWIFT", U"BIC/SWIFT:"},
                     {"nolla", "yksi", "kaksi", "kolme", "neljä", "viisi", "kuusi", "seitsemän", "kahdeksan",
                      "yhdeksän"});
             },
             // kerros 3/5: a floor of all the building's floors.
             floors_of_building_said,
             // 1:140 milj.: odds, no ratio.
             odds_before_millions_said,
             // versioon v2.14.1: the version's v, which versio says already.
             version_vs_after_versio_dropped,
             // arvosana 9-: a school mark's minus.
             [](std::u32string_view c) {
                 return common::mark_minuses_after_words_as(
                     c, {U"arvosana", U"Arvosana", U"arvosanan", U"kokeesta", U"sai", U"Sai"}, {U"ja", U"tai"},
                     {U"yksi", U"kaksi", U"kolme", U"neljä", U"viisi", U"kuusi", U"seitsemän", U"kahdeksan",
                      U"yhdeksän", U"kymmenen"},
                     U"miinus");
             },
             // ISO 9001:2015: a standard and its year, no ratio.
             [](std::u32string_view c) {
                 return common::standard_years_apart(
                     c, {U"ISO", U"DIN", U"EN", U"IEC", U"ISO/IEC", U"NS", U"DS", U"SS", U"SFS", U"NEN"}, U", ");
             },
             // Varaustunnus: X7K9PQ: a code, its letters named and its digits one by one.
             [](std::u32string_view c) {
                 return common::batch_codes_after_words_said(
                     c,
                     {U"Varaustunnus:", U"Varaustunnus", U"varaustunnus", U"Varauskoodi:", U"Varausnumero:",
                      U"Passin numero", U"passin numero", U"Passinumero", U"Passinumero:", U"Seurantanumero",
                      U"Seurantanumero:", U"seurantanumero", U"Lähetystunnus", U"Lähetystunnus:"},
                     {U"nolla", U"yksi", U"kaksi", U"kolme", U"neljä", U"viisi", U"kuusi", U"seitsemän", U"kahdeksan",
                      U"yhdeksän"},
                     20, true);
             },
             // f(x) = 2x − 1: a function's value, "f x".
             [](std::u32string_view c) { return common::function_values_as(c, U""); },
             // 22 s × 30 krs: a knitting gauge's stitches and rows.
             [](std::u32string_view c) {
                 return common::knitting_gauges_named(c, U"s", U"silmukkaa", U"krs", U"kerrosta");
             },
             // 1:23,456 min: a lap time, its minutes named already.
             [](std::u32string_view c) { return common::lap_time_minutes_dropped(c, U',', 3, true); },
             // x² + 3x − 4, 2x plus 3: a number glued to a variable.
             [](std::u32string_view c) {
                 return common::variable_coefficients_worded(c, number_words,
                                                             {U"plus", U"miinus", U"on yhtä kuin", U"kertaa"});
             },
             // x² + 3x − 4: a minus sign between a formula's terms.
             [](std::u32string_view c) { return common::spaced_minus_signs_as(c, U"miinus"); },
             // Tuotenro 4006381333931, Siru 985 112 003 456 789: an item's or a chip's number digit by digit.
             [](std::u32string_view c) {
                 return common::code_digits_after_labels_apart(
                     c, {U"Tuotenro", U"tuotenro", U"Tuotenro.", U"tuotenro.", U"Tuotenumero", U"tuotenumero", U"EAN",
                         U"Viivakoodi", U"viivakoodi", U"Postinumero", U"postinumero", U"Passin numero", U"Passinumero",
                         U"Seurantanumero", U"seurantanumero"});
             },
             // R16 91V: a tyre's load index and its speed letter, no volt.
             [](std::u32string_view c) { return common::tyre_load_indexes_parted(c, nullptr, letter_name); },
             // 2 euro 2002 A: a coin's mint mark, no ampere.
             [](std::u32string_view c) {
                 return common::mint_marks_named(c, {U"euroa", U"euro", U"markkaa", U"penniä"}, false, 1800, 9999,
                                                 U"ABCDEFGHIJKLMNOPQRSTUVWXYZ", letter_name);
             },
             // λ = 532 nm, ΔT = 15 K: a formula's Greek letters by name; µ and Ω stay units.
             [](std::u32string_view c) {
                 return common::greek_symbols_named(
                     c, {{U"Δ", U"delta"}, {U"Σ", U"sigma"},  {U"Φ", U"fii"},     {U"α", U"alfa"}, {U"β", U"beeta"},
                         {U"γ", U"gamma"}, {U"δ", U"delta"},  {U"ε", U"epsilon"}, {U"η", U"eeta"}, {U"θ", U"theeta"},
                         {U"κ", U"kappa"}, {U"λ", U"lambda"}, {U"ν", U"nyy"},     {U"π", U"pii"},  {U"ρ", U"roo"},
                         {U"σ", U"sigma"}, {U"τ", U"tau"},    {U"φ", U"fii"},     {U"χ", U"khii"}, {U"ψ", U"psii"},
                         {U"ω", U"oomega"}},
                     letter_name);
             },
             // Cmaj7, Am/G, F♯m: chords as players say them.
             [](std::u32string_view c) {
                 static constexpr de::ChordWords WORDS = {U"is",
                                                          {U"As", U"B", U"Ces", U"Des", U"Es", U"Fes", U"Ges", U"B"},
                                                          U"-molli",
                                                          U" maj",
                                                          U" dim",
                                                          U" bassona ",
                                                          U" bee",
                                                          U" risti",
                                                          {U" kaksi", U" neljä", U" viisi", U" kuusi", U" seitsemän",
                                                           U" yhdeksän", U" yksitoista", U" kolmetoista"}};
                 return de::note_named_chords(c, WORDS);
             },
             // x32010: a guitar grip string by string.
             [](std::u32string_view c) {
                 return common::guitar_grips_apart(c, U"x",
                                                   {U"nolla", U"yksi", U"kaksi", U"kolme", U"neljä", U"viisi", U"kuusi",
                                                    U"seitsemän", U"kahdeksan", U"yhdeksän"},
                                                   false);
             },
             // 5.1-system: a sound system's channels, no date.
             [](std::u32string_view c) {
                 common::ChannelLayouts layouts;
                 layouts.firsts = U"23456789";
                 layouts.seconds = U"01234";
                 layouts.only_after = U" (";
                 layouts.words_after = {U"Surround", U"surround"};
                 layouts.hyphened = common::is_alphabetic;
                 layouts.point = U"piste";
                 return common::channel_layouts_as(c, layouts);
             },
             // UIAA VI−, grad 6+: a climbing grade's sign.
             [](std::u32string_view c) {
                 return common::climbing_grades_said(c, {U"vaikeudeltaan", U"greidi", U"UIAA"}, {}, true, true, U"plus",
                                                     U"miinus");
             },
             // PAO 12M: the months a cosmetic keeps once opened.
             [](std::u32string_view c) {
                 return common::opened_months_as(
                     c, {U"PAO"}, [](unsigned) { return std::u32string_view(U"kuukautta"); }, true, true);
             },
             // (* 1890, † 1945): a life's signs.
             [](std::u32string_view c) { return common::life_signs_as(c, U"syntynyt", U"kuollut"); },
             // ⚭ 1870: a marriage's sign.
             [](std::u32string_view c) { return common::marriage_signs_as(c, U"vihitty"); },
             // fol. 12r: a leaf of a register and its side.
             [](std::u32string_view c) { return common::folio_leaves_as(c, U"folio", U"recto", U"verso"); },
             // 5×1000 m @ 3:45: a repetition's pace, no clock time.
             [](std::u32string_view c) {
                 common::PaceAtWords pace;
                 pace.at = U"vauhtiin";
                 pace.number = common::PaceNumber::spaced;
                 pace.letter_after = true;
                 return common::paces_after_at_as(c, pace);
             },
             // 52/36: a crankset's chainrings after their word, no fraction.
             [](std::u32string_view c) {
                 return common::chainrings_after_words_as(c, {U"välitys", U"kammet", U"eturattaat"}, U" ");
             },
             // 1–0–1: a dose schedule, its doses one by one.
             [](std::u32string_view c) {
                 return common::dose_schedules_said(c,
                                                    {U"nolla", U"yksi", U"kaksi", U"kolme", U"neljä", U"viisi",
                                                     U"kuusi", U"seitsemän", U"kahdeksan", U"yhdeksän"},
                                                    U"puoli");
             },
             // 2H₂O: a count of molecules before its formula.
             [](std::u32string_view c) {
                 return common::chemical_formulas_said(c, number_words, U"plus", U"miinus", U"tuottaa");
             },
             // 6,022 × 10²³ mol⁻¹: a unit's minus first power.
             [](std::u32string_view c) {
                 return common::inverse_units_as(
                     c, {{U"mol", U"per mooli"}, {U"s", U"per sekunti"}, {U"K", U"per kelvin"}});
             },
             // 2 H₂ + O₂ → 2 H₂O: a reaction's arrow.
             [](std::u32string_view c) { return common::reaction_signs_as(c, U"+", U"tuottaa"); },
             [](std::u32string_view c) {
                 return common::digit_groups_after_labels_apart(
                     c,
                     {U"Siru", U"siru", U"Siru:", U"Mikrosiru", U"mikrosiru", U"Mikrosiru:", U"Sirunumero",
                      U"sirunumero", U"Sirunumero:", U"Tunnistussiru", U"tunnistussiru"},
                     U", ");
             },
             // klo 12 pm ET: a bare hour on the twelve-hour clock, read with its minutes.
             [](std::u32string_view c) {
                 return common::twelve_hour_times_in_context_as_clock(
                     c, {U"klo", U"Klo", U"kello", U"Kello"},
                     {U"ET", U"EST", U"EDT", U"CT", U"CST", U"PT", U"PST", U"PDT", U"CET", U"CEST", U"UTC", U"GMT"},
                     true);
             },
             // Osanumero 06L 115 562: a part's number character by character.
             [](std::u32string_view c) {
                 return common::part_numbers_spelled(
                     c,
                     {U"Osanumero", U"osanumero", U"Osanro", U"osanro", U"Tuotenumero", U"tuotenumero", U"LOT", U"LOT:",
                      U"Lot", U"Lot:", U"Erä", U"Erä:", U"Eränumero", U"Eränro"},
                     letter_name, U", ");
             },
             // S/M/L/XL, W32/L34: sizes, no slashes said.
             [](std::u32string_view c) { return common::clothing_size_slashes_as(c, U", "); },
             common::waist_length_slashes_apart,
             // Ø 6 mm: a diameter.
             [](std::u32string_view c) { return common::signs_before_numbers_as(c, U"Ø⌀", U"halkaisija"); },
             // +2 500 XP: a count of thousands after its plus.
             plus_thousands_glued,
             // 2. maaliin: an ordinal in the case of its noun.
             ordinals_before_case_nouns_said,
             // B12-vitamiini: a code before its compound's word.
             code_compound_hyphens_apart,
             // 4,7★: a rating's stars.
             [](std::u32string_view c) { return common::rating_stars_named(c, U"tähti", U"tähteä"); },
             // NPK 10-10-10: a fertilizer's ratio, no range.
             [](std::u32string_view c) { return common::number_triples_apart(c, {U"NPK"}, U" "); },
             // 1,2k arviota: a count of ratings in thousands or millions (short_count reads 5k seuraajaa).
             [](std::u32string_view c) {
                 return common::short_counts_scaled(c, U',', {U"tuhat", U"tuhatta", U"miljoona", U"miljoonaa"},
                                                    {U"arvio", U"arvostel"});
             },
             // Bussi 12A: a line's letter, no amperes.
             [](std::u32string_view c) {
                 return common::lettered_lines_a_lowered(
                     c,
                     {U"bussi", U"bussilla", U"bussit", U"bussilinja", U"bussilinjalla", U"linja", U"linjalla",
                      U"linjan", U"linjat", U"raitiovaunu", U"ratikka"},
                     {U", ", U" ja ", U" tai ", U" / ", U"/"}, true);
             },
             // ****1234: a card's last digits one by one.
             common::masked_digits_apart,
             // 1:32.456: a lap time in thousandths.
             [](std::u32string_view c) { return common::lap_times_as(c, U",", false, U"min", U"s", true); },
             // § 4.2: a section's number, no decimal nor date.
             [](std::u32string_view c) { return common::section_points_as(c, U"piste"); },
             // 5:32 /km: a pace.
             common::pace_blank_before_per_km_dropped,
             // 12 €/6 €: two prices, no price per unit.
             common::slashes_between_prices_spaced,
             // 230 V ~ 50 Hz: the tilde of an alternating current.
             common::alternating_volts,
             // 50/60 Hz: either mains frequency.
             [](std::u32string_view c) { return common::slashed_frequencies_as(c, U"tai"); },
             // Lumensyvyys laakso/huippu: 45/180 cm: two depths of snow, no fraction.
             [](std::u32string_view c) {
                 return common::size_pairs_after_words_as(
                     c, {U"laakso/huippu:", U"Laakso/huippu:", U"lumensyvyys", U"Lumensyvyys", U"Lumensyvyys:"}, U"  ");
             },
             // koko 36/38 (40/42): two pairs of sizes, no fraction.
             [](std::u32string_view c) {
                 return common::size_pairs_after_words_as(c, {U"koko", U"Koko", U"kokoa", U"koossa"}, U"  ");
             },
             // Visus 20/20, koko 38/40: a sight or a size read as its two numbers, no fraction.
             [](std::u32string_view c) {
                 return common::odds_slashes_as(c, {U"visus", U"näkö", U"näöntarkkuus", U"koko", U"kokoa", U"koossa"},
                                                U"");
             },
             // 20 Hz–20 kHz: a range of two measures, its dash a pause.
             [](std::u32string_view c) { return common::lettered_measure_dashes_as(c, U"–", U""); },
             // 8K/30p 4:2:2: a video's resolution, frame rate and chroma subsampling.
             [](std::u32string_view c) { return common::video_mode_slashes_as(c, U" "); },
             [](std::u32string_view c) { return common::chroma_subsamplings_as(c, U" ", U""); },
             // 24 bit/192 kHz, 89 dB/1 W/1 m: two measures of a sound device.
             common::audio_measure_slashes_apart, common::losing_tiebreaks_apart, common::magnitudes_apart,
             // DDR5-5600: a memory's kind and its speed.
             [](std::u32string_view c) { return common::memory_speed_hyphens_as(c, U" "); },
             // 1920 × 1080 @ 144 Hz: a resolution at a refresh rate.
             [](std::u32string_view c) { return common::rate_at_signs_as(c, U"taajuudella"); },
             [](std::u32string_view c) { return common::times_after_decimal(c, U"kertaa"); },
             // 3,2 × 10⁻⁴ s: a unit after a power of ten.
             [](std::u32string_view c) {
                 static const text::Table UNITS = text::Table::from_pairs({{"s", "sekuntia"},
                                                                           {"K", "kelviniä"},
                                                                           {"m/s", "metriä sekunnissa"},
                                                                           {"m", "metriä"},
                                                                           {"J", "joulea"},
                                                                           {"mol", "moolia"},
                                                                           {"kg", "kilogrammaa"},
                                                                           {"Pa", "pascalia"},
                                                                           {"Hz", "hertsiä"},
                                                                           {"eV", "elektronivolttia"}});
                 return common::units_after_powers(c, std::nullopt, UNITS, U"coulombia");
             },
             // Kortti päättyy 4821: a card's last digits one by one.
             [](std::u32string_view c) {
                 return common::card_endings_apart(c, {U"päättyy", U"päättyvä", U"loppunumero"});
             },
             // 6–3, 4–6, 7–6: a row of sets, the lost one no range.
             [](std::u32string_view c) { return common::lost_sets_in_rows_as(c, U" "); },
             // Ref. JD-2025/14: a reference's letters, numbers and slash.
             [](std::u32string_view c) {
                 return common::reference_codes_after_words_as(
                     c, {U"Ref.", U"Ref.:", U"Viite", U"viite", U"Viite:", U"Dnro", U"Diaarinumero"}, U"kauttaviiva");
             },
             // 5 t CO₂e: the carbon dioxide equivalent.
             [](std::u32string_view c) { return common::carbon_equivalents_named(c, U"C O kaksi ekvivalenttia"); },
             // 3+ vuotta: three years or more.
             [](std::u32string_view c) {
                 return common::counts_plus_before_nouns_as(
                     c,
                     {U"vuoden", U"vuotta", U"kuukauden", U"kuukautta", U"viikon", U"viikkoa", U"päivän", U"päivää",
                      U"tunnin", U"tuntia", U"hengen", U"henkeä"},
                     U"vähintään ", U"");
             },
             // 8/256 GB: a device's memory and its storage.
             [](std::u32string_view c) {
                 return common::memory_storage_slashes_as(c, {U"GB", U"TB", U"Gt", U"Tt"}, U"ja");
             },
             // 4,5–11,0 × 10⁹/L: a count per litre.
             [](std::u32string_view c) { return common::powers_of_ten_per_litre_as(c, U"litrassa"); },
             // 1./2./3. sija: a list of ordinals, no fractions.
             [](std::u32string_view c) { return common::ordinal_slash_lists_as(c, {U"."}, U", ", U" ja "); },
             // i7-1360P: a processor's model digit by digit.
             [](std::u32string_view c) {
                 return common::processor_models_said(c, {U"nolla", U"yksi", U"kaksi", U"kolme", U"neljä", U"viisi",
                                                          U"kuusi", U"seitsemän", U"kahdeksan", U"yhdeksän"});
             },
             common::processor_tiers_apart});
    }
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;

private:
    Finnish               finnish_;
    common::MathSigns     math_signs_;
    common::GluedFormula  formula_;
    pipeline::Classifiers classifiers_;
    common::Punctuation   punct_;
};

// The grammar of code "fi", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::fi
