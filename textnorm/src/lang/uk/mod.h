#pragma once

// The Ukrainian grammar: one union classifier whose candidates name a reading of their
// span's reading list and are read again when chosen, the shared punctuation classifier,
// and the verbalizer of name and date tokens.

#include "../../pipeline.h"
#include "../common.h"
#include "../punctuation.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::uk {

// The text with "від" before a range of counts that a scale word follows and "до" for its dash
// ("50–70 тис." as "від 50 до 70 тис."), so that the scale goes with both counts; not after a
// preposition, which reads the range itself. Nothing when the text holds none.
std::optional<std::u32string> scaled_ranges_led(std::u32string_view chars);

// The text with the capital А glued after the number of a house, a flat or a route written after a
// hyphen, so that it reads as the letter, no amperes: «автобуси № 5 і 12А», «Шевченка, 12А» as
// "12-А". Nothing when the text holds none.
std::optional<std::u32string> house_letters_hyphened(std::u32string_view chars);

// The text with the abbreviation of a page before its number written out in the case its context
// asks («на с. 45» на сторінці 45, «див. с. 12» сторінку, «с. 123–145» сторінки, «стор. 5»
// сторінка); nothing when it holds none.
std::optional<std::u32string> page_abbreviations(std::u32string_view chars);

// The text with the zero dropped from minutes led by one after hours («4 год 05 хв» 4 год 5 хв,
// чотири години п'ять хвилин); nothing when it holds none.
std::optional<std::u32string> zero_led_minutes_trimmed(std::u32string_view chars);

// The text with a plus set apart between a word and a number or a word in small letters said
// "плюс" («90 хв + 30 с» плюс тридцять секунд, «650 грн + збір» плюс збір); nothing when it holds none.
std::optional<std::u32string> spaced_pluses(std::u32string_view chars);

// The text with the times sign of a count of measures, a screen's size or a kit of memory, said
// "помножити на" already, as "на" or "по" ("2 × 50 Вт" два по п'ятдесят ват, "1920×1080" тисяча
// дев'ятсот двадцять на тисячу вісімдесят, "2×8 ГБ" два по вісім); nothing when it holds none.
std::optional<std::u32string> times_signs_as_by(std::u32string_view chars);

// The text with each scripture reference written short, "Ів. 3:16", "1 Кор. 13:4–7", as its book's
// name, chapter and verse: "Івана 3 16", "перше до Коринтян 13, вірші 4–7"; nothing when it holds
// none.
std::optional<std::u32string> scripture_references_named(std::u32string_view chars);
// The text with each minute of a match written with a mark, "на 90′" or "45+2'", as an ordinal:
// "на 90-й хвилині", "45-а плюс 2-а хвилина"; nothing when it holds none.
std::optional<std::u32string> match_minutes(std::u32string_view chars);
// The text with a film's runtime written with a minute's mark, "Хронометраж: 135'", in minutes:
// "135 хв"; nothing when it holds none.
std::optional<std::u32string> runtime_minutes(std::u32string_view chars);
// The text with a part's number after its label spelled out, "Арт. 06L 115 562" as "Арт. 0 6 ель,
// 1 1 5, 5 6 2"; nothing when it holds none.
std::optional<std::u32string> part_numbers(std::u32string_view chars);
// A time signature in quarters in words, 3/4 as "три чверті"; none for another lower number.
std::optional<std::u32string> quarters_said(const common::TimeSignature & signature);
// The text with a picture format with a decimal, "2,39:1", as "2,39 до одного"; nothing when it
// holds none.
std::optional<std::u32string> picture_formats_named(std::u32string_view chars);
// The text with the chords after "акорд" or "акорди" named, "Am/G" as "ля мінор з басом соль";
// nothing when it holds none.
std::optional<std::u32string> chords_named(std::u32string_view chars);
// A number plate after its word ("номер авто АА 1234 ВС") with its letters named and its digits
// one by one.
std::optional<std::u32string> number_plates(std::u32string_view chars);

// The longest span the union grows from one start, the most blanks it crosses (a
// telephone number of seven groups has six) and the most boundaries it evaluates there,
// so that a span that could run to the end of the text stays bounded. A run of letters
// and digits longer than the span is still evaluated once, whole.
constexpr size_t MAX_SPAN = 96;
constexpr size_t MAX_BLANKS = 6;
constexpr size_t MAX_EVALUATIONS = 10;

class Union : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

class Ukrainian : public pipeline::Grammar {
public:
    Ukrainian();

    std::string_view code() const override { return "uk"; }
    lattice::Shape shape() const override { return lattice::Shape::of(2); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier * punct() const override { return &punct_; }
    // An en dash or a minus sign of an equation, glued or spaced, is its minus ("10–3=7",
    // "10 − 3 = 7"); a times sign glued before a power of ten is spaced ("3·10⁸"); a range
    // written with a spaced en dash reads as one without blanks ("5 – 10 km"); the point of "р."
    // after a year that opens its sentence is no full stop ("У 2014 р. Україна"); a dash glued between two
    // dates is spaced ("01.02–28.02.2024"); a side of the world after degrees reads its words
    // ("35.6762° N").
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override {
        // A size before its unit of length: "120×60 см" сто двадцять на шістдесят.
        // A test statistic's symbol before its sign: "χ²(2) = 8,34" хі-квадрат два дорівнює.
        const std::optional<std::u32string> statistics = common::statistic_symbols_named(
            chars, {{U"χ²", U"хі-квадрат"}, {U"SD", U"ес ді"}, {U"t", U"те"}, {U"F", U"еф"}}, U"дорівнює",
            common::StatisticFreedoms::bracketed, false);
        const std::optional<std::u32string> screens = common::rewrite_in_turn(chars, statistics, {times_signs_as_by});
        const std::optional<std::u32string> minutes = match_minutes(screens ? std::u32string_view(*screens) : chars);
        const std::u32string_view source = minutes   ? std::u32string_view(*minutes)
                                           : screens ? std::u32string_view(*screens)
                                                     : chars;
        const std::optional<std::u32string> sizes =
            common::sizes_by(source, U" помножити на ", U" на ",
                             {U"мм", U"см", U"дм", U"м", U"км", U"px", U"пікселів", U"пікселі", U"пікс."});
        const std::u32string_view text = sizes ? std::u32string_view(*sizes) : source;
        std::optional<std::u32string> years =
            common::year_mark_points_after_opener(text, U"р.", {U"У", U"В", U"З", U"Із", U"До", U"Від", U"Після"});
        if (!years) {
            years = sizes ? sizes : minutes ? minutes : screens;
        }
        const std::optional<std::u32string> out =
            common::equations_powers_and_ranges(years ? *years : text, U"дорівнює", U"мінус");
        return common::rewrite_in_turn(
            text, out ? out : years,
            {scripture_references_named,
             [](std::u32string_view c) {
                 // ".308 Win." триста вісім Вінчестер: a cartridge's calibre, no decimal.
                 return common::calibres_named(c,
                                               {{U" Win.", U" Вінчестер"},
                                                {U" Win", U" Вінчестер"},
                                                {U" Rem.", U" Ремінгтон"},
                                                {U" Rem", U" Ремінгтон"},
                                                {U" Mag.", U" Магнум"},
                                                {U" Mag", U" Магнум"},
                                                {U" WSM", U" Вінчестер Шорт Магнум"}},
                                               {U"калібр", U"Калібр", U"калібру", U"калібром"});
             },
             // "37-622": a tyre's ETRTO size, no range.
             [](std::u32string_view c) { return common::tyre_etrto_sizes_as(c, U", "); },
             [](std::u32string_view c) {
                 // "UN 1203" один два нуль три: a dangerous good's number, digit by digit.
                 return common::code_digits_after_words_named(
                     c, {U"UN", U"ООН"},
                     {U"нуль", U"один", U"два", U"три", U"чотири", U"п'ять", U"шість", U"сім", U"вісім", U"дев'ять"},
                     U"крапка", 4);
             },
             // "700×25C" сімсот на двадцять п'ять це: a road tyre's rim and width.
             [](std::u32string_view c) { return common::rim_tyre_sizes_as(c, U"це"); },
             [](std::u32string_view c) {
                 // "λ = 532 нм" лямбда, a Greek letter of a formula by its name.
                 return common::lone_greek_letters_named(
                     c, {U"альфа", U"бета",  U"гамма",  U"дельта",  U"епсилон", U"дзета", U"ета",     U"тета",
                         U"йота",  U"каппа", U"лямбда", U"мю",      U"ню",      U"ксі",   U"омікрон", U"пі",
                         U"ро",    U"сигма", U"тау",    U"іпсилон", U"фі",      U"хі",    U"псі",     U"омега"});
             },
             [](std::u32string_view c) {
                 // "V+ за UIAA" п'ять плюс, a climbing grade.
                 return common::climbing_grades_said(c, {U"UIAA"}, {U"за UIAA", U"UIAA", U"(UIAA)"}, false, false,
                                                     U"плюс", U"мінус");
             },
             [](std::u32string_view c) {
                 // "Add +2,25" плюс два двадцять п'ять, as opticians say a lens's addition.
                 return common::lens_additions_said(c,
                                                    {U"Add", U"ADD", U"add", U"Add:", U"ADD:", U"аддидація",
                                                     U"Аддидація", U"аддидація:", U"Аддидація:"},
                                                    U"плюс");
             },
             [](std::u32string_view c) {
                 // "25:23, 23:25": a row of set scores, no clock time.
                 return common::clock_like_set_scores_as(c, U" до ");
             },
             // "f(x) = 2x − 1" еф від ікс.
             [](std::u32string_view c) { return common::function_values_as(c, U"від"); },
             common::times_before_capital_words_dropped, common::dollar_grouping_commas_dropped,
             // "T+00:02:30" плюс дві хвилини тридцять секунд: a launch's clock, its zero parts unsaid.
             [](std::u32string_view c) {
                 return common::countdown_clocks_as(c, U"мінус", U"плюс",
                                                    {{U"год", U"хв", U"с"}, {U"год", U"хв", U"с"}});
             },
             [](std::u32string_view c) { return common::countdown_signs_as(c, U"мінус", U"плюс"); },
             // "RA 05h 35m 17s": a right ascension's hours, minutes and seconds.
             [](std::u32string_view c) {
                 return common::hour_minute_second_marks_as(
                     c, {U"одна година", U"год", U"одна хвилина", U"хв", U"одна секунда", U"с"},
                     common::CLOCK_MARKS_NO_ZERO_MINUTES);
             },
             [](std::u32string_view c) {
                 // "Вхід 200 грн/150 грн" двісті гривень, сто п'ятдесят гривень.
                 return common::amount_slashes_as(c, {U"грн", U"грн.", U"₴", U"€", U"$"}, U", ");
             },
             [](std::u32string_view c) {
                 // "8 таблеток/24 ч": a count over a span of hours.
                 return common::hours_after_slashed_words_as(c, {U"год", U"години", U"годин"}, U"за");
             },
             runtime_minutes, part_numbers,
             // "розмір 3/4": три чверті, no fraction.
             [](std::u32string_view c) {
                 return common::time_signatures_said(
                     c, {U"розмір", U"Розмір", U"розмірі", U"розміру", U"розміром", U"розміри"}, {}, quarters_said);
             },
             picture_formats_named, chords_named,
             [](std::u32string_view c) {
                 return common::signed_angles_as(c, {{}, {}, /*zeros_kept=*/true, /*primes_only=*/true, U" .,;:)"});
             },
             common::degree_zeros_dropped,
             // "30°–35°": a range of slopes, one unit said.
             [](std::u32string_view c) { return common::degree_range_first_signs_dropped(c); },
             // "50/60 Гц": either mains frequency.
             [](std::u32string_view c) { return common::slashed_frequencies_as(c, U"або", U"Гц"); },
             // "−4/+6 s": a watch's rate, from its loss to its gain.
             [](std::u32string_view c) { return common::signed_slash_pairs_as(c, {U"до"}); },
             [](std::u32string_view c) {
                 // "5×1000 м @ 3:45" по три хвилини сорок п'ять секунд.
                 common::PaceAtWords pace;
                 pace.at = U"по";
                 pace.minutes = U"хв";
                 pace.seconds = U"с";
                 pace.number = common::PaceNumber::spaced;
                 pace.slash_after = true;
                 return common::paces_after_at_as(c, pace, {U"м", U"км"});
             },
             [](std::u32string_view c) {
                 // "ф. 127, оп. 5, спр. 123" фонд, опис, справа.
                 return common::archive_references_as(
                     c, {{U"ф.", U"фонд"}, {U"оп.", U"опис"}, {U"спр.", U"справа"}, {U"арк.", U"аркуш"}},
                     {{U"зв.", U"зворот"}});
             },
             [](std::u32string_view c) {
                 // "Вітер пн.-зх. 5 м/с" північно-західний.
                 return common::wind_directions_named(c, {U"Вітер", U"вітер", U"Вітер:"},
                                                      {{U"пн.", U"північний"},
                                                       {U"пд.", U"південний"},
                                                       {U"зх.", U"західний"},
                                                       {U"сх.", U"східний"},
                                                       {U"пн.-зх.", U"північно-західний"},
                                                       {U"пн.-сх.", U"північно-східний"},
                                                       {U"пд.-зх.", U"південно-західний"},
                                                       {U"пд.-сх.", U"південно-східний"},
                                                       {U"N", U"північний"},
                                                       {U"S", U"південний"},
                                                       {U"W", U"західний"},
                                                       {U"E", U"східний"},
                                                       {U"NW", U"північно-західний"},
                                                       {U"NE", U"північно-східний"},
                                                       {U"SW", U"південно-західний"},
                                                       {U"SE", U"південно-східний"}});
             },
             [](std::u32string_view c) {
                 return common::metronome_marks_as(c, {{U"♩", U"чверть"}}, U"дорівнює", {true, false});
             },
             number_plates,
             // "i7-13700K" ай сім, then the model's number.
             common::processor_model_hyphens_apart,
             [](std::u32string_view c) {
                 return common::value_arrows_as(c, {U"вище норми", U"нижче норми", U"підйом", U"спуск"});
             },
             [](std::u32string_view c) { return common::latin_number_marks_as(c, U"номер"); },
             [](std::u32string_view c) {
                 // "Щеплення 3.04" третє квітня, no decimal.
                 return common::day_month_points_after_words_named(
                     c,
                     {U"щеплення", U"Щеплення", U"вакцинація", U"Вакцинація", U"щеплення на", U"Щеплення на",
                      U"вакцинація на", U"Вакцинація на", U"огляд на", U"Огляд на"},
                     {U"січня", U"лютого", U"березня", U"квітня", U"травня", U"червня", U"липня", U"серпня", U"вересня",
                      U"жовтня", U"листопада", U"грудня"},
                     U" ");
             },
             [](std::u32string_view c) {
                 // "до 1.6." до першого червня, no decimal.
                 return common::one_digit_closed_day_months_padded(
                     c, {U"до", U"До", U"з", U"З", U"із", U"Із", U"від", U"Від", U"по", U"По", U"після", U"Після"},
                     {U"і", U"й", U"та", U"або"});
             },
             [](std::u32string_view c) {
                 // "13,5 % об." тринадцять цілих п'ять десятих відсотка від об'єму.
                 return common::percent_marks_as(c, {{U"об", U"від об'єму"}, {U"vol", U"від об'єму"}});
             },
             [](std::u32string_view c) {
                 // "89 дБ/1 Вт/1 м" вісімдесят дев'ять децибелів на один ват на один метр.
                 return common::unit_slashes_before_counts_as(c, {U"дБ", U"dB", U"Вт", U"W"}, U" на ");
             },
             [](std::u32string_view c) {
                 // "1 мл/10 кг" один мілілітр на десять кілограмів, a dose per weight.
                 return common::unit_slashes_before_counts_as(c, {U"мл", U"ml", U"мг", U"mg"}, U" на ");
             },
             [](std::u32string_view c) {
                 // "96 кГц/24 біт" дев'яносто шість кілогерців, двадцять чотири біти.
                 return common::unit_slashes_before_counts_as(c, {U"кГц", U"kHz"}, U", ");
             },
             [](std::u32string_view c) {
                 // "PAO 12M" дванадцять місяців після відкриття, no million.
                 return common::opened_months_as(
                     c, {U"PAO", U"відкриття", U"розкриття"}, [](unsigned) { return std::u32string_view(U"міс."); },
                     false, true);
             },
             [](std::u32string_view c) {
                 // "Висота снігу внизу/вгорі: 45/180 см" сорок п'ять і сто вісімдесят.
                 return common::depth_pairs_as(c, {}, U" і ", common::depths_after_slashed_labels());
             },
             [](std::u32string_view c) {
                 // "24 біт/192 кГц" двадцять чотири біт, сто дев'яносто два кілогерци.
                 return common::bit_depths_before_rates_as(c, {U"біт", U"bit"}, U"біт", U", ");
             },
             [](std::u32string_view c) {
                 // "дод. 204" додатковий двісті чотири.
                 return common::short_labels_before_numbers_named(c, {{U"дод.", U"додатковий"}});
             },
             common::unit_dashes_before_numbers_spaced,
             [](std::u32string_view c) { return common::fine_dust_sizes_named(c, U"пі ем"); },
             [](std::u32string_view c) {
                 // "з 1.03 по 15.06" з першого березня по п'ятнадцяте червня, "01.03–15.06", no decimal.
                 return common::day_month_ranges_padded_apart(c, {U"з", U"З", U"із", U"Із", U"від", U"Від"},
                                                              {U"по", U"до"});
             },
             [](std::u32string_view c) {
                 // "230 В/16 А" двісті тридцять вольт, шістнадцять ампер; "4,7 мкФ/25 В" a capacitor's; "5 м/3 хв" a
                 // stop's depth and time.
                 return common::unit_slashes_before_counts_as(c, {U"В", U"V", U"А", U"A", U"м", U"мкФ", U"µF", U"μF"},
                                                              U", ");
             },
             [](std::u32string_view c) { return common::plus_before_fractions_as(c, U"плюс"); },
             common::day_month_range_points_spaced, common::date_range_points_dropped, common::spaced_date_ranges,
             [](std::u32string_view c) { return common::statistic_sign_blanks(c, U"дорівнює"); }, scaled_ranges_led,
             spaced_pluses,
             [](std::u32string_view c) { return common::plus_before_blank_grouped_number_as(c, U"плюс"); },
             common::zone_offsets_glued, common::alternating_volts, house_letters_hyphened, page_abbreviations,
             zero_led_minutes_trimmed, common::twelve_hour_times_as_clock, common::inch_marks,
             [](std::u32string_view c) { return common::fraction_inch_marks_as(c, U"\u2033"); },
             common::tyre_rims_spaced,
             [](std::u32string_view c) {
                 // A dose's "1–0–1" один нуль один, with en dashes too.
                 return common::dose_schedules_said(
                     c, {U"нуль", U"один", U"два", U"три", U"чотири", U"п'ять", U"шість", U"сім", U"вісім", U"дев'ять"});
             },
             common::formula_coefficients_apart,
             [](std::u32string_view c) {
                 return common::reign_years_as(c, {U"прав.", U"Прав."}, U"роки правління", U" рр");
             },
             [](std::u32string_view c) {
                 return common::dotted_clocks_after_colon_clock(c, {U" і ", U" й ", U" та ", U", ", U" або "});
             },
             [](std::u32string_view c) { return common::signs_before_numbers_as(c, U"Ø⌀", U"діаметр"); },
             [](std::u32string_view c) {
                 // "Саморізи 4×50" чотири на п'ятдесят, "кабель 3 × 2,5 мм²" три на дві цілих п'ять десятих.
                 return common::sizes_beside_stems_by(
                     c, U" помножити на ", U" на ",
                     {U"саморіз",   U"шуруп", U"цвях",   U"болт",   U"гвинт",  U"дюбел",   U"брус",
                      U"дошк",      U"рейк",  U"профіл", U"кабел",  U"провід", U"проводу", U"ввг",
                      U"трансмісі", U"набій", U"набої",  U"патрон", U"калібр", U"карабін", U"nym"});
             },
             [](std::u32string_view c) {
                 // "NPK 10-10-10" десять, десять, десять: a fertiliser's shares, no date.
                 return common::number_triples_apart(c, {U"NPK", U"добрив", U"підживл", U"нітроамофоск"}, U", ");
             },
             [](std::u32string_view c) {
                 // "Естафета 4 × 100 м" чотири по сто метрів.
                 return common::sizes_beside_stems_by(c, U" на ", U" по ", {U"естафет"});
             },
             [](std::u32string_view c) {
                 // "Приймати 2 × 500 мг" два по п'ятсот міліграмів: a dose and its count.
                 return common::sizes_beside_stems_by(c, U" помножити на ", U" по ", {U"прийма", U"признач", U"доз"});
             },
             [](std::u32string_view c) {
                 // "EUR -45,00" мінус сорок п'ять євро.
                 return common::debits_after_currency(c, {U"EUR", U"€", U"USD", U"$", U"UAH", U"₴", U"GBP", U"£"});
             },
             [](std::u32string_view c) {
                 return common::degree_sides(
                     c, {U"північної широти", U"південної широти", U"східної довготи", U"західної довготи"});
             },
             [](std::u32string_view c) {
                 // "2,4 м × 1,2 м" ... на одну цілу дві десятих метра.
                 return common::measures_by(c, U"на", {U"мм", U"см", U"дм", U"м", U"км"});
             },
             [](std::u32string_view c) { return common::minus_signs_between_terms_as(c, U"мінус"); },
             common::spaced_middle_dots_as_times,
             [](std::u32string_view c) {
                 return common::code_groups_after_words_apart(
                     c,
                     {U"мікрочип", U"Мікрочип", U"чип", U"Чип", U"чипа", U"чіп", U"Чіп", U"чіпа", U"чип №", U"Чип №"},
                     U"");
             },
             [](std::u32string_view c) { return common::formula_equivalent_suffixes_named(c, U"еквівалент"); },
             [](std::u32string_view c) { return common::molar_signs_as(c, U"моль/л"); },
             // "Дж·моль⁻¹·К⁻¹" джоуль на моль-кельвін, "10²³ моль⁻¹" на моль.
             common::inverse_unit_products_slashed,
             [](std::u32string_view c) {
                 return common::inverse_units_as(c,
                                                 {{U"моль", U"на моль"}, {U"К", U"на кельвін"}, {U"с", U"на секунду"}});
             },
             [](std::u32string_view c) { return common::rate_at_signs_as(c, U"з частотою"); },
             [](std::u32string_view c) { return common::apertures(c, U',', U"до"); },
             [](std::u32string_view c) {
                 // "від 5+ років" від п'яти і більше років.
                 return common::or_more_counts_as(
                     c, {U"рок", U"рік", U"міс", U"тижн", U"дн", U"діб", U"годин", U"хвилин"}, U"", U" і більше");
             },
             [](std::u32string_view c) { return common::slashed_ordinals_as(c, U", "); },
             [](std::u32string_view c) {
                 // "RAM 7,8/16 ГБ" сім цілих вісім десятих з шістнадцяти гігабайтів.
                 return common::used_of_totals_as(c, {U"ГБ", U"Гб", U"ТБ", U"МБ", U"GB", U"TB", U"MB"}, U"з");
             },
             [](std::u32string_view c) { return common::service_codes_said(c, U"зірочка", U"решітка", {}, true); },
             [](std::u32string_view c) {
                 // "серія 5/10" п'ять з десяти, "Відкрито 38/42 підйомників" тридцять вісім з сорока двох.
                 return common::shares_after_labels_as(
                     c,
                     {U"HP", U"MP", U"серія", U"Серія", U"епізод", U"Епізод", U"частина", U"Частина", U"відкрито",
                      U"Відкрито", U"працюють", U"Працюють"},
                     U"з");
             },
             [](std::u32string_view c) { return common::versus_counts_as(c, U" на "); },
             [](std::u32string_view c) {
                 // "Поліс № 1234567890" a policy's number, digit by digit.
                 return common::code_digits_after_words_named(
                     c, {U"№"},
                     {U"нуль", U"один", U"два", U"три", U"чотири", U"п'ять", U"шість", U"сім", U"вісім", U"дев'ять"},
                     U"крапка", 7);
             },
             common::waist_length_slashes_apart,
             [](std::u32string_view c) {
                 return common::hyphened_references_after_labels_apart(c, {U"Ref.", U"Реф."}, U", ");
             },
             [](std::u32string_view c) {
                 // "8/256 ГБ" вісім на двісті п'ятдесят шість гігабайтів.
                 return common::memory_pairs_by(c, {U"ГБ", U"Гб", U"ТБ", U"GB", U"TB"}, U"на");
             }});
    }
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;

private:
    Union                  union_;
    common::GluedFormula   formula_;
    common::Ibans ibans_;
    pipeline::Classifiers  classifiers_;
    common::Punctuation    punct_;
};

// The grammar of code "uk", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::uk
