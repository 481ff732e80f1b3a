#pragma once

// The Turkish grammar: one union classifier over thirteen kinds of text whose candidate
// generator only counts readings and whose tag writer writes the one reading chosen, a
// punctuation classifier, and the verbalizer of name and date tokens.

#include "../../pipeline.h"
#include "../common.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::tr {

// Kinds in the order the union tries them; each candidate's id is kind * 1000 + local id.
enum Kind : unsigned {
    WHITELIST = 0,
    ELECTRONIC = 1,
    TELEPHONE = 2,
    DATE = 3,
    TIME = 4,
    MONEY = 5,
    MEASURE = 6,
    ROMAN = 7,
    ORDINAL = 8,
    DECIMAL = 9,
    FRACTION = 10,
    CARDINAL = 11,
    WORD = 12,
};
constexpr unsigned KIND_COUNT = 13;

// One reading of a span: words (or, with `is_tag`, a complete tag body) and the sign word
// the union puts before it.
struct Reading {
    std::string text;
    bool is_tag = false;
    std::string prefix;
};

// The signs before a span ('~', '±', '≈', '≥', '≤', '+', '<', '>') and their sign words;
// empty for any other character.
bool is_sign(char32_t c);
std::string_view sign_word(char32_t c);
// Whether `c` is '<', '>' or '≠', whose words follow the number they compare with.
bool is_comparison(char32_t c);
// The words of a number after the sign `c`: the sign's word before them, or after '<' and
// '>' the ablative and "küçük" or "büyük" after them ("< 10" is "ondan küçük"), after '≠'
// the dative and "eşit değil" ("≠ 3" is "üçe eşit değil").
std::string signed_reading(char32_t c, std::string_view words);
// Whether a span of `kind` starting with `c` is read as its sign word and the rest: a
// telephone number keeps its '+'.
bool reads_sign(unsigned kind, char32_t c);
// A span without its leading sign and the blanks after it.
std::string_view after_sign(std::string_view span);

// The readings of a span of `kind`, in the order its count operation counts them.
std::vector<Reading> branch(unsigned kind, std::string_view text);

// `name: "words"` with every blank as U+00A0.
std::string name_tag(std::string_view words);
// Whether the token at `index` (up to white space or U+00A0) is one of `words`.
bool token_is(std::u32string_view chars, size_t index, const std::vector<std::string_view> & words);

// The calling thread's scratch of the union, reset at position 0 of every text.
struct EndCost {
    size_t start = SIZE_MAX;
    int64_t cost = INT64_MAX;
};
struct UnionState {
    std::vector<bool> boundaries;    // character i is not alphanumeric; one more entry, set
    std::vector<EndCost> end_costs;  // cheapest candidate from the current start per end
    std::string span;
    // The last start of " dah", " ank" or " ext" in the text, or SIZE_MAX.
    size_t last_extension_mark = SIZE_MAX;
};

// Appends the candidates of one kind from `start`, with local ids.
void branch_candidates(unsigned kind, std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out,
                       UnionState & state);

class Union : public lattice::Classifier {
  public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

class Punctuation : public lattice::Classifier {
  public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

// An order's, a booking's or a parcel's number after its word, six digits or more in one run,
// digit by digit ("Sipariş numarası 123456789").
class IdentifierDigits : public lattice::Classifier {
  public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

// The text with the case suffix after a hex literal that ends in a letter ("0x1F'e") in the
// harmony of the letter's spoken name ("0x1F'ye", said "fe'ye"); nothing when none is.
std::optional<std::u32string> hex_suffixes(std::u32string_view chars);

// The text with the kilometre written out after an ordinal number ("23. km", a road's post, as
// "23. kilometre", "23. km'de" as "23. kilometrede"); nothing when it holds none.
std::optional<std::u32string> kilometre_posts(std::u32string_view chars);

// The text with a diameter's sign before a number as "fi" ("Ø12"), a kilometre post's "km"
// before its number written out ("km 123"), a letter after a number apart from it ("4b"), and
// a rising range of ordinals before a word as two ordinals ("1-3. sınıflar" as "1. ila 3.
// sınıflar"); nothing when it holds none.
std::optional<std::u32string> written_marks(std::u32string_view chars);

// The text without the mark of a match's minute before its word ("90'. dakikada" as "90.
// dakikada", "90' dakikalarda") or with added time before no suffix ("45+2′"); nothing when it
// holds none.
std::optional<std::u32string> match_minutes(std::u32string_view chars);

// The text with a comma between a formula's count and a number after it ("CO₂ 125 g/km").
std::optional<std::u32string> formula_number_apart(std::u32string_view chars);

// The text with blanks for the hyphens of a row of three whole numbers whose last has one digit,
// which writes no date ("12-3-4", wins, draws and losses, said on iki üç dört), but for a code
// after its word ("CAS 64-17-5"); nothing when it holds none.
std::optional<std::u32string> number_rows_apart(std::u32string_view chars);

// The text with a blank for the dash of a model's code between its letters and digits and a
// number of three digits or more ("DDR5-5600", "i7-13700K", "A320-200", read as their parts),
// and a comma for a spaced "@" before a number in a spec sheet ("1080 @ 144 Hz"); nothing when
// it holds none.
std::optional<std::u32string> spec_marks(std::u32string_view chars);

// The text with the "B" or "K" of a count of thousands written short before a word of likes,
// followers or views as " bin" ("1,2B beğeni", "1,2 B beğeni" as "1,2 bin beğeni", "12K takipçi"); nothing when
// it holds none.
std::optional<std::u32string> thousands_before_count_word(std::u32string_view chars);
// An offset from universal time before a case suffix with its sign said ("UTC+3'tür" as "UTC artı
// 3'tür"), so that the suffix joins its number.
std::optional<std::u32string> zone_offsets_before_suffixes(std::u32string_view chars);

// The text with a Greek letter of a formula written as its name ("ΔH" delta H, "λ = 500 nm"
// lambda); nothing when it holds none.
std::optional<std::u32string> greek_deltas(std::u32string_view chars);
std::optional<std::u32string> greek_letters(std::u32string_view chars);

// The text with a height in feet and inches written with "ft" ("5'11\"" beş fit on bir inç),
// no minutes and seconds; nothing when it holds none.
std::optional<std::u32string> heights(std::u32string_view chars);

// The text with a range of days and months closed by points written with its months' names
// ("24.12.–06.01." yirmi dört aralık ila altı ocak); nothing when it holds none.
std::optional<std::u32string> day_month_ranges(std::u32string_view chars);

// The text with " ila " for each dash between a day's month and the next day ("1 Mart–15 Haziran"
// as "1 Mart ila 15 Haziran"), so that both dates read: a month's name, "-" or "–", one or two
// digits, a blank and a month's name. Nothing when the text holds none.
std::optional<std::u32string> month_dashes(std::u32string_view chars);

// The text with " tire " for each hyphen of a standard's number after its body's letters ("TS EN
// 60335-1" as "TS EN 60335 tire 1"), which reads no range; nothing when it holds none.
std::optional<std::u32string> standard_hyphens(std::u32string_view chars);

// The text with the letters of a team's wins, draws and losses written out ("12 G 3 B 5 M" as "12
// galibiyet 3 beraberlik 5 mağlubiyet"), so that B reads no byte; nothing when it holds none.
std::optional<std::u32string> match_records(std::u32string_view chars);

// The text with " nokta " for the point of a room's number after a room's word and perhaps its
// block's capital ("derslik H 1.05" as "derslik H 1 nokta 05"), which reads no date nor clock
// time; nothing when it holds none.
std::optional<std::u32string> room_number_points(std::u32string_view chars);

// The text with each quarter over its year written as the year and the quarter's ordinal
// ("Q3/2026" as "2026 üçüncü çeyrek"); nothing when it holds none.
std::optional<std::u32string> quarters_of_years(std::u32string_view chars);

// The text with each run of numbered chess moves written as players say them ("1. e4 e5 2. Af3"
// as "bir, e dört, e beş, iki, At f üç"); nothing when it holds none.

class Turkish : public pipeline::Grammar {
  public:
    Turkish();

    std::string_view code() const override {
        return "tr";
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
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;
    std::optional<std::string> verbalize_split(const std::vector<tag::FieldList> & groups) const override;
    std::string_view token_join() const override {
        return " ";
    }
    // An aperture's number stands apart from its "f/" ("f/2.8" f iki virgül sekiz), a statistic's
    // sign from its letter and number ("n=250" n eşittir iki yüz elli); a hex literal reads digit
    // by digit ("0x1F" sıfır iks bir fe); the first of two dates takes the year of the second
    // ("01.01.–31.03.2024"); a range of signed temperatures is said with ile ("−3…+5°"); a floor of
    // a building's floors names the building first ("3/5. kat" beş katlı binada üçüncü kat).
    std::optional<std::u32string> pre_classify(std::u32string_view text) const override {
        return common::rewrite_in_turn(
            text, std::nullopt,
            {// "Dec −05° 23′ 28″": an angle with blanks or a sign reads glued, its sign said.
             [](std::u32string_view c) {
                 return common::signed_angles_as(
                     c, {U"eksi", U"artı", /*zeros_kept=*/true, /*primes_only=*/true, U" .,;:!?)"});
             },
             // "T+00:02:30": a mission's time after its launch, no zero hours.
             [](std::u32string_view c) {
                 return common::countdown_clocks_as(c, U"eksi", U"artı",
                                                    {{U"saat", U"dakika", U"saniye"}, {U"saat", U"dakika", U"saniye"}});
             },
             // "090°": a heading's degrees, no digits apart.
             common::degree_zeros_dropped,
             // "30°–35°": a range of degrees, one unit said.
             [](std::u32string_view c) { return common::degree_range_first_signs_dropped(c); },
             // "316L": a steel's grade, no litres.
             [](std::u32string_view c) { return common::steel_grades_as(c, U"le"); },
             // "20 °P": a wort's degrees of Plato.
             [](std::u32string_view c) { return common::plato_degrees_as(c, U"derece Plato"); },
             // "UIAA VI+": a climbing grade by its number and sign.
             [](std::u32string_view c) {
                 return common::climbing_grades_said(c, {U"UIAA"}, {}, false, false, U"artı", U"eksi");
             },
             // "−4/+6 s": a watch's rate a day, from its slowest to its fastest.
             [](std::u32string_view c) {
                 return common::signed_slash_pairs_as(c, {U"ile", U"eksi", U"artı"});
             },
             // ".308 Win.": a cartridge's calibre, no decimal.
             [](std::u32string_view c) {
                 return common::calibres_named(c, common::CALIBRE_MAKERS, {U"kalibre", U"Kalibre"});
             },
             // a : b = 2 : 3: a ratio's or a division's colon (iki bölü üç), no clock.
             [](std::u32string_view c) { return common::spaced_colons_as(c, U" bölü ", {}, U"eşittir"); },
             // 2 Lira 2002 A: a coin's mint mark by its letter's name (a), no ampere.
             [](std::u32string_view c) {
                 return common::mint_marks_named(
                     c, {U"Lira", U"lira", U"Euro", U"euro", U"avro", U"DM"}, false, 1800, 2099, U"ADEFGJ",
                     [](std::string_view mark) -> std::optional<std::string> {
                         static constexpr std::string_view NAMES[] = {"a", "de", "e", "fe", "ge", "je"};
                         return std::string(NAMES[std::string_view("ADEFGJ").find(mark)]);
                     });
             },
             // PAO 12M: months after opening (on iki ay), no million.
             [](std::u32string_view c) {
                 return common::opened_months_as(
                     c, {U"PAO"}, [](unsigned) { return std::u32string_view(U"ay"); }, true, false);
             },
             // ∠ABC: an angle by its name (açı ABC).
             [](std::u32string_view c) { return common::angle_signs_as(c, U"açı", U"eşittir"); }, quarters_of_years,
             [](std::u32string_view c) {
                 // A tracking or card number in groups of four, digit by digit ("1234 5678 9012").
                 return common::digit_groups_said(
                     c, {U"sıfır", U"bir", U"iki", U"üç", U"dört", U"beş", U"altı", U"yedi", U"sekiz", U"dokuz"});
             },
             [](std::u32string_view c) { return common::dose_schedule_dashes_as(c, U"-"); },
             // 700×25C: a road tyre's rim and width, no unit in its letter.
             [](std::u32string_view c) { return common::rim_tyre_sizes_as(c, U"C"); },
             [](std::u32string_view c) {
                 return common::batch_codes_after_words_said(
                     c,
                     {U"şasi numarası", U"Şasi numarası", U"şasi no", U"Şasi no", U"takip numarası", U"Takip numarası",
                      U"takip no", U"Takip no", U"VIN"},
                     {U"sıfır", U"bir", U"iki", U"üç", U"dört", U"beş", U"altı", U"yedi", U"sekiz", U"dokuz"}, 20,
                     true);
             },
             [](std::u32string_view c) {
                 // A transponder's squawk code, digit by digit ("Squawk 7700").
                 return common::batch_codes_after_words_said(
                     c, {U"Squawk", U"squawk"},
                     {U"sıfır", U"bir", U"iki", U"üç", U"dört", U"beş", U"altı", U"yedi", U"sekiz", U"dokuz"}, 4);
             },
             [](std::u32string_view c) { return common::floor_of_floors(c, U". kat", U" katlı binada "); },
             [](std::u32string_view c) { return common::countdown_signs_as(c, U"eksi", U"artı"); },
             [](std::u32string_view c) { return common::glued_times_signs_as(c, U"kez"); },
             [](std::u32string_view c) {
                 return common::build_numbers_after_words_pointed(c, {U"Build", U"build", U"Derleme", U"derleme"},
                                                                  U"nokta", 1);
             },
             [](std::u32string_view c) {
                 return common::booking_codes_after_words_spelled(
                     c, {U"Rezervasyon kodu", U"rezervasyon kodu", U"Rezervasyon no", U"rezervasyon no", U"PNR"},
                     {U"sıfır", U"bir", U"iki", U"üç", U"dört", U"beş", U"altı", U"yedi", U"sekiz", U"dokuz"}, U" ",
                     true);
             },
             [](std::u32string_view c) { return common::graphics_card_numbers_as(c, U" "); },
             // "BR 218 467-3": a locomotive's class, serial and check digit.
             [](std::u32string_view c) {
                 return common::locomotive_numbers_as(c, {U"BR", U"lokomotif"}, {U" ", U"", U"", true},
                                                      common::locomotive_groups_apart(false));
             },
             [](std::u32string_view c) {
                 return common::service_codes_said(
                     c, U"yıldız", U"kare",
                     {U"sıfır", U"bir", U"iki", U"üç", U"dört", U"beş", U"altı", U"yedi", U"sekiz", U"dokuz"});
             },
             [](std::u32string_view c) {
                 return common::processor_models_said(
                     c, {U"sıfır", U"bir", U"iki", U"üç", U"dört", U"beş", U"altı", U"yedi", U"sekiz", U"dokuz"});
             },
             [](std::u32string_view c) { return common::seconds_after_powers_of_ten_as(c, U"saniye"); },
             [](std::u32string_view c) {
                 return common::powers_of_ten_per_units_as(
                     c, {{U"/µL", U"bölü mikrolitre"}, {U"/μL", U"bölü mikrolitre"}});
             },
             [](std::u32string_view c) { return common::memory_size_pairs_as(c, U", "); },
             [](std::u32string_view c) { return common::lettered_measure_dashes_as(c, U"ila", U""); },
             [](std::u32string_view c) { return common::speaker_sensitivity_slashes_as(c, U", ", U", "); },
             common::slashes_between_measures_spaced,
             [](std::u32string_view c) { return common::bit_depths_as(c, U"bit", U", "); },
             [](std::u32string_view c) { return common::chroma_subsamplings_as(c, U" ", U""); },
             [](std::u32string_view c) { return common::video_mode_slashes_as(c, U" "); },
             [](std::u32string_view c) { return common::slashed_frequencies_as(c, U"veya"); },
             [](std::u32string_view c) { return common::powers_of_ten_per_litre_as(c, U"bölü litre"); },
             [](std::u32string_view c) {
                 return common::or_more_counts_as(c, {U"yıl", U"hafta", U"gün", U"saat"}, U"", U" ve üzeri");
             },
             [](std::u32string_view c) { return common::reference_code_slashes_as(c, U"eğik çizgi"); },
             [](std::u32string_view c) {
                 return common::carbon_dioxide_equivalents_as(
                     c, U"", U" eşdeğeri", {{U"km", U" kilometre başına"}, {U"kWh", U" kilovatsaat başına"}});
             },
             // UN 1203, squawk 7700: a dangerous good's number or a transponder's code digit by digit (bir
             // iki sıfır üç).
             [](std::u32string_view c) {
                 return common::code_digits_after_words_named(
                     c, {U"UN", U"squawk", U"Squawk", U"transponder", U"Transponder"},
                     {U"sıfır", U"bir", U"iki", U"üç", U"dört", U"beş", U"altı", U"yedi", U"sekiz", U"dokuz"}, U"nokta",
                     4);
             },
             greek_deltas, greek_letters, heights, day_month_ranges, month_dashes,
             [](std::u32string_view c) { return common::labelled_number_rows_listed(c, U", "); },
             common::zero_led_dash_ranges_trimmed,
             [](std::u32string_view c) { return common::decimal_star_ratings_as(c, ',', U" yıldız", false); },
             hex_suffixes,
             [](std::u32string_view c) {
                 return common::named_hex_literal_words(
                     c, {U"sıfır", U"bir", U"iki", U"üç", U"dört", U"beş", U"altı", U"yedi", U"sekiz", U"dokuz"},
                     U"iks", {U"a", U"be", U"ce", U"de", U"e", U"fe"});
             },
             [](std::u32string_view c) { return common::apertures(c, U',', U""); },
             // f(x) = 2x − 1: a function's value, "f x".
             [](std::u32string_view c) { return common::function_values_as(c, U""); },
             // UTC+05:30: an offset in hours and minutes (artı beş saat otuz dakika), no clock.
             [](std::u32string_view c) {
                 return common::zone_offsets_said(c, {U" artı ", U" eksi ", U"", U" saat ", U" dakika"},
                                                  common::ZONE_MINUTES_BELOW_60 | common::ZONE_AFTER_NON_ASCII);
             },
             common::zone_offset_minus_as_hyphen, zone_offsets_before_suffixes,
             // Matta 5:3-12: a chapter and its verses (beş, üç ila on iki), no clock.
             [](std::u32string_view c) {
                 return common::chapter_verse_colons_as(
                     c,
                     {U"Yaratılış", U"Çıkış", U"Mezmur", U"Mezmurlar", U"Özdeyişler", U"Yeşaya", U"Matta", U"Markos",
                      U"Luka", U"Yuhanna", U"Elçilerin İşleri", U"Romalılar", U"Korintliler", U"Galatyalılar",
                      U"Efesliler", U"İbraniler", U"Vahiy"},
                     U", ");
             },
             [](std::u32string_view c) { return common::statistic_sign_blanks(c, U"eşittir"); },
             // "Ort. = 3,4 (SS = 1,2)", "χ²(2) = 8,34": a statistic's label before its sign.
             [](std::u32string_view c) {
                 return common::statistic_symbols_named(
                     c, {{U"Ort.", U"ortalama"}, {U"χ²", U"ki-kare"}, {U"t", U"t"}, {U"F", U"F"}}, U"eşittir",
                     common::StatisticFreedoms::apart, true);
             },
             standard_hyphens, common::dashed_number_row, kilometre_posts, written_marks, common::alternating_volts,
             common::year_for_open_dates,
             [](std::u32string_view c) { return common::signed_degree_ranges_as(c, U"ile"); },
             [](std::u32string_view c) {
                 return common::runtime_marks_in_clause_as(c, {U"süre", U"film", U"gösterim"}, U" dakika");
             },
             match_minutes, formula_number_apart, number_rows_apart, spec_marks, common::masked_digits_apart,
             thousands_before_count_word, match_records, room_number_points});
    }

  private:
    Union union_;
    Punctuation punct_;
    common::MathSigns math_signs_;
    common::GluedFormula formula_;
    common::Ibans ibans_;
    IdentifierDigits identifiers_;
    pipeline::Classifiers classifiers_;
};

// The grammar of code "tr", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::tr
