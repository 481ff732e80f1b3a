#pragma once

// The Bulgarian grammar: the one classes classifier, a punctuation classifier of single
// marks, and the verbalizer of name and date tokens.

#include "../../pipeline.h"
#include "../common.h"
#include "classes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::bg {

// One candidate per punctuation mark, never a run.
class Punct : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

// The text with each minute of a match written with a mark, "в 90′" or "45+2'", as an ordinal:
// "в 90-ата минута", "45-а плюс 2-а минута"; nothing when it holds none.
std::optional<std::u32string> match_minutes(std::u32string_view chars);

// The text with a film's runtime written with a minute's mark, "Филмът е 135'", in minutes:
// "135 мин"; nothing when it holds none.
std::optional<std::u32string> runtime_minutes(std::u32string_view chars);

// The text with a part's number after its label spelled out, "Арт. 06L 115 562" as "Арт. 0 6 ел,
// 1 1 5, 5 6 2"; nothing when it holds none.
std::optional<std::u32string> part_numbers(std::u32string_view chars);

// The text with a picture format with a decimal, "2,39:1", as "2,39 към едно"; nothing when it
// holds none.
std::optional<std::u32string> picture_formats_named(std::u32string_view chars);

// The text with the chords after "акорд" or "акорди" named, "Am/G" as "ла минор с бас сол";
// nothing when it holds none.
std::optional<std::u32string> chords_named(std::u32string_view chars);

// The text with each scripture reference, "Йоан 3:16", "1 Кор. 13:4–7", as its book's name,
// chapter and verse: "Йоан 3 16", "Първо послание към коринтяни 13, стихове 4–7"; nothing when
// it holds none.
std::optional<std::u32string> scripture_references_named(std::u32string_view chars);
// A match's score with a colon after a word of a match ("победи с 2:1", "Резултат 0:3") with
// " на " for its colon: a score reads "две на едно", a ratio "три към едно".
std::optional<std::u32string> match_scores_on(std::u32string_view chars);

// A number plate after its word ("рег. номер СА 1234 ВХ") with its letters named and its digits
// one by one.
std::optional<std::u32string> number_plates(std::u32string_view chars);

// The text with minutes and seconds after a word of a length of play, or after "и" and such a
// length, written with their words ("Продължителност 3:45" as "Продължителност 3 мин и 45 сек"),
// so that no clock time is heard in them.
std::optional<std::u32string> played_minutes_seconds(std::u32string_view chars);

// The text with each letter "х" between blanks between two digits written as the times sign, a
// size typed with the letter ("30 х 60 см" as "30 × 60 см"); nothing when it holds none.
std::optional<std::u32string> spaced_kha_as_times(std::u32string_view chars);

// The text with a weekday written short before a date or a time written out, "сб 14.06.2025" as
// "събота 14.06.2025"; nothing when it holds none.
std::optional<std::u32string> short_weekdays_named(std::u32string_view chars);

// The text with a quarter of a year after its number written as an ordinal and its whole word
// ("3 трим." as "3-то тримесечие", "III трим." as "III тримесечие"); a count of quarters stays.
std::optional<std::u32string> quarters_named(std::u32string_view chars);

// A quarter written with a Latin "Q" ("Q3", "Q3/2026", "Q3 2026") as its ordinal and word, its
// year after "на": третото тримесечие на две хиляди двадесет и шеста година.
std::optional<std::u32string> latin_quarters_named(std::u32string_view chars);

// The text with "т." of a point of a law's article before its number and "от чл." or "от ал."
// written as "точка" ("т. 5 от чл. 24"); elsewhere "т." may be a volume ("т. 2 на книгата").
std::optional<std::u32string> law_points_named(std::u32string_view chars);

class Bulgarian : public pipeline::Grammar {
public:
  Bulgarian()
      : formula_({"е равно на", "на квадрат", "на куб", readings::spelled}, 1010000),
        ibans_(
            {"нула", "едно", "две", "три", "четири", "пет", "шест", "седем", "осем", "девет"},
            [](std::string_view digits) { return graph_utils::cardinal(digits, NEUTER); }, U"BG", 20, 1010000),
        classifiers_{&classes_, &formula_, &ibans_} {}

  std::string_view code() const override {
      return "bg";
  }
    lattice::Shape shape() const override { return lattice::Shape::of(4); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier * punct() const override { return &punct_; }
    // An en dash or a minus sign of an equation, glued or spaced, is its minus ("10–3=7",
    // "10 − 3 = 7"); a times sign glued before a power of ten is spaced ("3·10⁸"); a range
    // written with a spaced en dash reads as one without blanks ("5 – 10 km"); the point of "г."
    // after a year that opens its sentence is no full stop ("През 2024 г. БВП"); a dash glued between two
    // dates is spaced ("01.02–28.02.2024"); a lens's aperture reads its letter and number ("f/1.8"); a side of the
    // world after degrees its words ("35.6762° N").
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override {
        // A test statistic's symbol before its sign: "χ²(2) = 8,34" хи-квадрат две е равно на.
        const std::optional<std::u32string> statistics = common::statistic_symbols_named(
            chars, {{U"χ²", U"хи-квадрат"}, {U"R²", U"ар квадрат"}, {U"SD", U"ес ди"}, {U"t", U"те"}, {U"F", U"еф"}},
            U"е равно на", common::StatisticFreedoms::bracketed, false);
        const std::optional<std::u32string> minutes = common::rewrite_in_turn(chars, statistics, {match_minutes});
        const std::u32string_view source = minutes ? std::u32string_view(*minutes) : chars;
        std::optional<std::u32string> years = common::year_mark_points_after_opener(
            source, U"г.", {U"През", U"В", U"На", U"От", U"До", U"След", U"Преди", U"Към"});
        if (!years) {
            years = minutes;
        }
        const std::optional<std::u32string> out =
            common::equations_powers_and_ranges(years ? *years : source, U"е равно на", U"минус");
        return common::rewrite_in_turn(
            source, out ? out : years,
            {scripture_references_named,
             [](std::u32string_view c) {
                 // ".308 Win." триста и осем Уинчестър: a cartridge's calibre, no decimal.
                 return common::calibres_named(c,
                                               {{U" Win.", U" Уинчестър"},
                                                {U" Win", U" Уинчестър"},
                                                {U" Rem.", U" Ремингтън"},
                                                {U" Rem", U" Ремингтън"},
                                                {U" Mag.", U" Магнум"},
                                                {U" Mag", U" Магнум"},
                                                {U" WSM", U" Уинчестър Шорт Магнум"}},
                                               {U"калибър", U"Калибър", U"калибъра", U"Калибъра"});
             },
             // "37-622": a tyre's ETRTO size, no range.
             [](std::u32string_view c) { return common::tyre_etrto_sizes_as(c, U", "); },
             // "BR 218 467-3" двеста и осемнадесет, четиристотин шестдесет и седем, три: a locomotive's number.
             [](std::u32string_view c) {
                 return common::locomotive_numbers_as(c, {}, {U" ", U".,:/+", U".,:/+", false},
                                                      common::locomotive_groups_apart(true));
             },
             [](std::u32string_view c) {
                 // "UN 1203" едно две нула три: a dangerous good's number, digit by digit.
                 return common::code_digits_after_words_named(
                     c, {U"UN", U"ООН"},
                     {U"нула", U"едно", U"две", U"три", U"четири", U"пет", U"шест", U"седем", U"осем", U"девет"},
                     U"точка", 4);
             },
             // "700×25C" седемстотин на двадесет и пет це: a road tyre's rim and width.
             [](std::u32string_view c) { return common::rim_tyre_sizes_as(c, U"це"); },
             [](std::u32string_view c) {
                 // "λ = 532 nm" ламбда, a Greek letter of a formula by its name.
                 return common::lone_greek_letters_named(
                     c, {U"алфа", U"бета",  U"гама",   U"делта",   U"епсилон", U"дзета", U"ета",     U"тета",
                         U"йота", U"капа",  U"ламбда", U"ми",      U"ни",      U"кси",   U"омикрон", U"пи",
                         U"ро",   U"сигма", U"тау",    U"ипсилон", U"фи",      U"хи",    U"пси",     U"омега"});
             },
             [](std::u32string_view c) {
                 // "V+ по UIAA" пет плюс, a climbing grade.
                 return common::climbing_grades_said(c, {U"UIAA"}, {U"по UIAA", U"UIAA", U"(UIAA)"}, false, false,
                                                     U"плюс", U"минус");
             },
             [](std::u32string_view c) {
                 // "Add +2,25" плюс две двадесет и пет, as opticians say a lens's addition.
                 return common::lens_additions_said(c, {U"Add", U"ADD", U"add", U"Add:", U"ADD:", U"адиция", U"Адиция"},
                                                    U"плюс");
             },
             [](std::u32string_view c) {
                 // "МКБ J06.9" йот нула шест точка девет, no decimal.
                 static constexpr std::array<std::u32string_view, 26> LETTERS = {
                     U"а",   U"бе", U"це", U"де", U"е",        U"еф",  U"ге",    U"аш", U"и",
                     U"йот", U"ка", U"ел", U"ем", U"ен",       U"о",   U"пе",    U"ку", U"ер",
                     U"ес",  U"те", U"у",  U"ве", U"дабъл ве", U"икс", U"игрек", U"зет"};
                 static constexpr std::array<std::u32string_view, 10> DIGITS = {
                     U"нула", U"едно", U"две", U"три", U"четири", U"пет", U"шест", U"седем", U"осем", U"девет"};
                 return common::diagnosis_codes_said(c, DIGITS, U"точка", U" ", &LETTERS);
             },
             [](std::u32string_view c) {
                 // "UTC−03:30": an offset of hours and minutes, no clock time.
                 return common::zone_offsets_said(c, {U" плюс ", U" минус ", U"", U" и ", U""}, 0);
             },
             [](std::u32string_view c) {
                 // "25:23, 23:25": a row of set scores, no clock time.
                 return common::clock_like_set_scores_as(c, U" на ");
             },
             // "f(x) = 2x − 1" еф от хикс.
             [](std::u32string_view c) { return common::function_values_as(c, U"от"); }, match_scores_on,
             common::times_before_capital_words_dropped, common::dollar_grouping_commas_dropped,
             // "T+00:02:30" плюс две минути и тридесет секунди: a launch's clock, its zero parts unsaid.
             [](std::u32string_view c) {
                 return common::countdown_clocks_as(c, U"минус", U"плюс",
                                                    {{U"ч", U"мин", U"сек"}, {U"ч", U"мин", U"сек"}});
             },
             [](std::u32string_view c) { return common::countdown_signs_as(c, U"минус", U"плюс"); },
             // "RA 05h 35m 17s": a right ascension's hours, minutes and seconds.
             [](std::u32string_view c) {
                 return common::hour_minute_second_marks_as(
                     c, {U"един час", U"ч", U"една минута", U"мин", U"една секунда", U"сек"},
                     common::CLOCK_MARKS_NO_ZERO_MINUTES);
             },
             [](std::u32string_view c) {
                 // "Вход 12 лв./8 лв." дванадесет лева, осем лева.
                 return common::amount_slashes_as(c, {U"лв.", U"лв", U"€", U"$"}, U", ");
             },
             [](std::u32string_view c) {
                 // "8 таблеток/24 ч": a count over a span of hours.
                 return common::hours_after_slashed_words_as(c, {U"ч", U"часа"}, U"за");
             },
             runtime_minutes, played_minutes_seconds, part_numbers, picture_formats_named, chords_named,
             [](std::u32string_view c) {
                 return common::signed_angles_as(c, {{}, {}, /*zeros_kept=*/true, /*primes_only=*/true, U" .,;:)"});
             },
             common::degree_zeros_dropped,
             // "30°–35°": a range of slopes, one unit said.
             [](std::u32string_view c) { return common::degree_range_first_signs_dropped(c); },
             // "50/60 Гц": either mains frequency.
             [](std::u32string_view c) { return common::slashed_frequencies_as(c, U"или"); },
             [](std::u32string_view c) {
                 // "5×1000 м @ 3:45" по три минути и четиридесет и пет секунди.
                 common::PaceAtWords pace;
                 pace.at = U"по";
                 pace.minutes = U"мин";
                 pace.seconds = U"сек";
                 pace.number = common::PaceNumber::spaced;
                 pace.slash_after = true;
                 return common::paces_after_at_as(c, pace, {U"м", U"км"});
             },
             [](std::u32string_view c) {
                 // "ф. 127К, оп. 5, а.е. 123" фонд, опис, архивна единица.
                 return common::archive_references_as(
                     c, {{U"ф.", U"фонд"}, {U"оп.", U"опис"}, {U"а.е.", U"архивна единица"}, {U"л.", U"лист"}}, {});
             },
             [](std::u32string_view c) {
                 // "Вятър СЗ 5 м/с" северозападен.
                 return common::wind_directions_named(c, {U"Вятър", U"вятър", U"Вятър:"},
                                                      {{U"С", U"северен"},
                                                       {U"Ю", U"южен"},
                                                       {U"З", U"западен"},
                                                       {U"И", U"източен"},
                                                       {U"СЗ", U"северозападен"},
                                                       {U"СИ", U"североизточен"},
                                                       {U"ЮЗ", U"югозападен"},
                                                       {U"ЮИ", U"югоизточен"},
                                                       {U"N", U"северен"},
                                                       {U"S", U"южен"},
                                                       {U"W", U"западен"},
                                                       {U"E", U"източен"},
                                                       {U"NW", U"северозападен"},
                                                       {U"NE", U"североизточен"},
                                                       {U"SW", U"югозападен"},
                                                       {U"SE", U"югоизточен"}});
             },
             [](std::u32string_view c) {
                 return common::metronome_marks_as(c, {{U"♩", U"четвъртина"}}, U"е равна на", {true, false});
             },
             number_plates,
             [](std::u32string_view c) { return common::isins_spelled(c, nullptr, common::ASCII_DIGIT_NAMES); },
             [](std::u32string_view c) {
                 // "Ваксинация на 3.04" на трети април, no decimal.
                 return common::day_month_points_after_words_named(
                     c,
                     {U"ваксинация на", U"Ваксинация на", U"реваксинация на", U"Реваксинация на", U"ваксинация",
                      U"Ваксинация", U"преглед на", U"Преглед на", U"прегледа на"},
                     {U"януари", U"февруари", U"март", U"април", U"май", U"юни", U"юли", U"август", U"септември",
                      U"октомври", U"ноември", U"декември"},
                     U" ");
             },
             [](std::u32string_view c) {
                 // "до 1.6." до първи юни, no decimal.
                 return common::one_digit_closed_day_months_padded(
                     c, {U"до", U"До", U"от", U"От", U"след", U"След", U"преди", U"Преди"}, {U"и", U"или"});
             },
             [](std::u32string_view c) {
                 // "13,5 % об." тринадесет цяло и пет процента от обема.
                 return common::percent_marks_as(c, {{U"об", U"от обема"}, {U"vol", U"от обема"}});
             },
             [](std::u32string_view c) {
                 // "89 dB/1 W/1 m" осемдесет и девет децибела на един ват на един метър.
                 return common::unit_slashes_before_counts_as(c, {U"dB", U"W"}, U" на ");
             },
             [](std::u32string_view c) {
                 // "1 мл/10 кг" един милилитър на десет килограма, a dose per weight.
                 return common::unit_slashes_before_counts_as(c, {U"мл", U"ml", U"мг", U"mg"}, U" на ");
             },
             [](std::u32string_view c) {
                 // "96 kHz/24 бита" деветдесет и шест килохерца, двадесет и четири бита.
                 return common::unit_slashes_before_counts_as(c, {U"kHz", U"кHz"}, U", ");
             },
             [](std::u32string_view c) {
                 // "Система 5.1" пет точка едно, "7.1-канален", no decimal.
                 common::ChannelLayouts layouts;
                 layouts.firsts = U"23456789";
                 layouts.seconds = U"012";
                 layouts.thirds = U"246";
                 layouts.words_before = {U"Система", U"система", U"системата", U"Аудиосистема", U"аудиосистема",
                                         U"звук",    U"Звук",    U"формат",    U"Dolby"};
                 layouts.letter_after = true;
                 layouts.hyphened = [](char32_t letter) {
                     return common::is_alphabetic(letter) && !common::is_ascii_letter(letter);
                 };
                 layouts.digits = {U"нула", U"едно", U"две",   U"три",  U"четири",
                                   U"пет",  U"шест", U"седем", U"осем", U"девет"};
                 layouts.point = U"точка";
                 return common::channel_layouts_as(c, layouts);
             },
             [](std::u32string_view c) {
                 // "PAO 12M" дванадесет месеца след отваряне, no million.
                 return common::opened_months_as(
                     c, {U"PAO", U"отваряне", U"отварянето"}, [](unsigned) { return std::u32string_view(U"мес."); },
                     false, true);
             },
             [](std::u32string_view c) {
                 // "Снежна покривка долу/горе: 45/180 см" четиридесет и пет и сто и осемдесет.
                 return common::depth_pairs_as(c, {}, U" и ", common::depths_after_slashed_labels());
             },
             [](std::u32string_view c) {
                 // "24 бита/192 kHz" двадесет и четири бита, сто деветдесет и два килохерца.
                 return common::bit_depths_before_rates_as(c, {U"бита", U"бит", U"bit"}, U"бита", U", ");
             },
             [](std::u32string_view c) {
                 // "вътр. 204" вътрешен двеста и четири.
                 return common::short_labels_before_numbers_named(c, {{U"вътр.", U"вътрешен"}});
             },
             law_points_named, latin_quarters_named, quarters_named,
             [](std::u32string_view c) {
                 // "между 10:00–14:00" между десет и четиринадесет.
                 return common::clock_ranges_after_words_as(c, {U"между", U"Между"}, U"и");
             },
             [](std::u32string_view c) {
                 return common::value_arrows_as(c, {U"над нормата", U"под нормата", U"изкачване", U"спускане"});
             },
             common::unit_dashes_before_numbers_spaced,
             [](std::u32string_view c) { return common::plus_before_fractions_as(c, U"плюс"); },
             [](std::u32string_view c) {
                 // "2× 0,33 л" две по нула цяло и тридесет и три литра.
                 return common::counts_times_measures_by(
                     c, {U"г", U"кг", U"л", U"мл", U"W", U"kW", U"g", U"kg", U"l", U"ml"}, U"", U"", U" по ");
             },
             [](std::u32string_view c) { return common::fine_dust_sizes_named(c, U"пи ем"); },
             [](std::u32string_view c) {
                 // "от 1.03 до 15.06" от първи март до петнадесети юни, no decimal.
                 return common::day_month_ranges_padded_apart(c, {U"от", U"От"}, {U"до"});
             },
             [](std::u32string_view c) {
                 // "SWR 1:1,5", "КСВ 1:1,5": a standing wave ratio, no clock.
                 return common::ratio_colons_beside_words_as(c, {U"SWR", U"КСВ"}, 1, U" към ");
             },
             [](std::u32string_view c) {
                 // "230 V/16 A" двеста и тридесет волта, шестнадесет ампера; "4,7 µF/25 V" a capacitor's; "5 м/3 мин" a
                 // stop's depth and time.
                 return common::unit_slashes_before_counts_as(c, {U"В", U"V", U"А", U"A", U"м", U"мкФ", U"µF", U"μF"},
                                                              U", ");
             },
             common::day_month_range_points_spaced, common::date_range_points_dropped, common::spaced_date_ranges,
             [](std::u32string_view c) { return common::statistic_sign_blanks(c, U"е равно на"); },
             [](std::u32string_view c) { return common::apertures(c, U',', U"до"); },
             [](std::u32string_view c) { return common::plus_before_blank_grouped_number_as(c, U"плюс"); },
             common::alternating_volts, common::twelve_hour_times_as_clock, common::inch_marks,
             [](std::u32string_view c) { return common::fraction_inch_marks_as(c, U"\u2033"); },
             common::tyre_rims_spaced,
             [](std::u32string_view c) {
                 // A dose's "1–0–1" едно нула едно, with en dashes too.
                 return common::dose_schedules_said(
                     c, {U"нула", U"едно", U"две", U"три", U"четири", U"пет", U"шест", U"седем", U"осем", U"девет"});
             },
             common::formula_coefficients_apart,
             [](std::u32string_view c) {
                 return common::reign_years_as(c, {U"упр.", U"Упр."}, U"години на управление", U" г.");
             },
             [](std::u32string_view c) {
                 return common::dotted_clocks_after_colon_clock(c, {U" и ", U", ", U" или "});
             },
             [](std::u32string_view c) { return common::signs_before_numbers_as(c, U"Ø⌀", U"диаметър"); },
             [](std::u32string_view c) {
                 // "EUR -45,00" минус четиридесет и пет евро.
                 return common::debits_after_currency(c, {U"EUR", U"€", U"USD", U"$", U"BGN", U"лв.", U"GBP", U"£"});
             },
             [](std::u32string_view c) {
                 return common::degree_sides(
                     c, {U"северна ширина", U"южна ширина", U"източна дължина", U"западна дължина"});
             },
             [](std::u32string_view c) { return common::minus_signs_between_terms_as(c, U"минус"); },
             common::spaced_middle_dots_as_times, spaced_kha_as_times,
             [](std::u32string_view c) {
                 return common::code_groups_after_words_apart(c,
                                                              {U"микрочип", U"Микрочип", U"чип", U"Чип", U"чипа",
                                                               U"чип №", U"Чип №", U"транспондер", U"Транспондер"},
                                                              U"");
             },
             [](std::u32string_view c) { return common::formula_equivalent_suffixes_named(c, U"еквивалент"); },
             [](std::u32string_view c) { return common::molar_signs_as(c, U"mol/L"); },
             // "J·mol⁻¹·K⁻¹" джаул на мол-келвин, "10²³ mol⁻¹" на мол.
             common::inverse_unit_products_slashed,
             [](std::u32string_view c) {
                 return common::inverse_units_as(c, {{U"mol", U"на мол"},
                                                     {U"мол", U"на мол"},
                                                     {U"K", U"на келвин"},
                                                     {U"К", U"на келвин"},
                                                     {U"s", U"в секунда"},
                                                     {U"с", U"в секунда"}});
             },
             [](std::u32string_view c) { return common::reference_code_slashes_as(c, U"наклонена черта"); },
             [](std::u32string_view c) { return common::rate_at_signs_as(c, U"при"); },
             [](std::u32string_view c) {
                 // "3+ години опит" три и повече години.
                 return common::or_more_counts_as(c, {U"годин", U"месец", U"седмиц", U"ден", U"дни", U"час", U"минут"},
                                                  U"", U" и повече");
             },
             [](std::u32string_view c) { return common::slashed_ordinals_as(c, U", "); }, short_weekdays_named,
             [](std::u32string_view c) {
                 // "RAM 7,8/16 GB" седем цяло и осем от шестнадесет гигабайта.
                 return common::used_of_totals_as(c, {U"GB", U"TB", U"MB", U"ГБ", U"ТБ", U"МБ"}, U"от");
             },
             [](std::u32string_view c) { return common::service_codes_said(c, U"звездичка", U"диез", {}, true); },
             [](std::u32string_view c) {
                 // "чл. 22 ал. 1 т. 2" алинея една точка две, no ton.
                 return common::words_after_labelled_numbers_as(c, {U"ал.", U"Ал.", U"чл.", U"Чл."}, U"т.", U"точка");
             },
             [](std::u32string_view c) {
                 // "епизод 5/10" пет от десет, "Работят 38/42 лифта" тридесет и осем от четиридесет и два.
                 return common::shares_after_labels_as(c,
                                                       {U"HP", U"MP", U"епизод", U"Епизод", U"серия", U"Серия", U"част",
                                                        U"Част", U"работят", U"Работят", U"отворени", U"Отворени"},
                                                       U"от");
             },
             [](std::u32string_view c) { return common::versus_counts_as(c, U" на "); },
             [](std::u32string_view c) {
                 // "Полет FB 437" FB четири три седем, a code.
                 return common::flight_numbers_said(
                     c, {U"Полет", U"полет", U"полета", U"Полет:", U"полет:", U"Полет №", U"полет №"},
                     {"нула", "едно", "две", "три", "четири", "пет", "шест", "седем", "осем", "девет"});
             },
             [](std::u32string_view c) {
                 // "FL350" FL три пет нула, as pilots say it.
                 return common::code_digits_after_words_named(
                     c, {U"FL"},
                     {U"нула", U"едно", U"две", U"три", U"четири", U"пет", U"шест", U"седем", U"осем", U"девет"},
                     U"точка");
             },
             common::waist_length_slashes_apart, [](std::u32string_view c) { return common::update_numbers_apart(c); },
             common::postal_item_codes_apart,
             [](std::u32string_view c) {
                 return common::hyphened_references_after_labels_apart(c, {U"Ref.", U"Реф."}, U", ");
             },
             [](std::u32string_view c) {
                 // "0x80070005" нула екс осем нула нула седем ...
                 return common::named_hex_literal_words(
                     c, {U"нула", U"едно", U"две", U"три", U"четири", U"пет", U"шест", U"седем", U"осем", U"девет"},
                     U"екс", {U"ей", U"би", U"си", U"ди", U"и", U"еф"});
             },
             [](std::u32string_view c) {
                 // "8/256 GB" осем на двеста петдесет и шест гигабайта.
                 return common::memory_pairs_by(c, {U"GB", U"TB", U"ГБ", U"ТБ"}, U"на");
             }});
    }
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;
    std::optional<std::string> verbalize_split(const std::vector<tag::FieldList> & tokens) const override;
    std::string_view token_join() const override { return " "; }
    std::string post_process(std::string text) const override { return text; }

private:
    Classes               classes_;
    Punct                 punct_;
    common::GluedFormula  formula_;
    common::Ibans ibans_;
    pipeline::Classifiers classifiers_;
};

// The grammar of code "bg", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::bg
