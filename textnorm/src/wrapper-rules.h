#pragma once

// The locale text rules applied before tagging: symbol words and the locale pre-rules of
// the languages that have them, ordinal periods, and the English, German and Portuguese
// rules. Every rule is a text step (see wrapper.h).

#include "wrapper.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace talvex_textnorm::wrapper {

// Whether `code` is one of `codes`.
inline bool code_in(std::string_view code, std::initializer_list<std::string_view> codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The words of a language for arithmetic symbols; in this order, which is also the
// operator index of expressions. `factorial` is said after its number ("5!").
struct SymbolWords {
    std::string_view minus;
    std::string_view plus;
    std::string_view equals;
    std::string_view times;
    std::string_view divided;
    std::string_view power;
    std::string_view number;
    std::string_view factorial;
};

// Copies c[from, to), each factorial's "!" (lang::common::factorial_at) as " " and `word`.
void append_factorials(std::string & out, const std::u32string & c, size_t from, size_t to, std::string_view word);
// The end of the operand of a sum whose number ends at k: after its factorial's "!" or its
// amount's sign, or k.
size_t operand_end(const std::u32string & c, size_t k);

// The record of one of the 34 codes that have symbol words (byte-exact), or nothing.
std::optional<SymbolWords> symbol_words(std::string_view code);
// The word of an arithmetic sign ("-", "−", "+", "=", "*", "x", "×", "÷", "^"), or "" for
// any other character.
std::string_view sign_word(char32_t sign, const SymbolWords & words);

// The value of a decimal digit: its distance from the start of its digit range, modulo 10.
unsigned digit_value(char32_t c);

// The index after the number that starts at `start` (a digit): its digits, then every
// '.' or ',' that a digit follows, with the digits after it.
size_t number_end(const char32_t * chars, size_t len, size_t start);

// The rewrite before tagging of a language with symbol words.
Rewrite new_locale_pre(std::string_view text, std::string_view code, const SymbolWords & words);

// Whether the word before a sentence-final Hungarian number makes that number ordinal.
bool hu_ordinal_context(std::u32string_view previous_word);

// English: '24/7' and the like become two numbers, and a season's years '2024/25' a range;
// '$5k' becomes '$5,000'.
Rewrite en_slash(std::string_view text);
// A number over a variable, "1/n" "1 over n".
Rewrite en_variable_denominators(std::string_view text);
// One number over a decimal, "1/1.5" "1 over 1.5", and a sensor's size, "1/2.3\"" "1 over 2.3 inch".
Rewrite en_decimal_denominators(std::string_view text);
// A score or a share on a scale, "scored 9/10", "rated it 4/5", "9/10 dentists", "4.5/5", "10/10",
// "3/5 stars", "a 7/10.", becomes "9 out of 10", and a numbered item's place, "Track 3/12", "3 of 12".
Rewrite en_scores(std::string_view text);
Rewrite en_money_k(std::string_view text);
// A number of five to nine digits written without groups is a count where the word after it
// counts something ("25000 people") or the word before it makes it an amount ("about 25000"),
// and gets its commas ("25,000"); elsewhere it stays a code read digit by digit.
Rewrite en_counted_thousands(std::string_view text);
// A height's feet and inches, '5 ft 10 in' and '5'10"', become '5 ft 10"'.
Rewrite en_feet_inches(std::string_view text);
// A quote that closes after a digit ("Top 40"), not an inch mark, and its opening quote as curly
// quotes.
Rewrite en_closing_quotes(std::string_view text);
// A race time with a fraction of a second, '1:23.45', becomes '1 min 23.45 s'; a ratio,
// score or scale with a colon, '16:9', '3:1', '1:100', becomes '16 to 9'.
Rewrite en_race_times(std::string_view text);
// A clock's time to the second after "at" or before a time zone: "at 10:15:30" is "at 10:15 and
// 30 seconds".
Rewrite en_clock_seconds(std::string_view text);
Rewrite en_colon_pairs(std::string_view text);
// A range of two numeric dates reads in one order, its dash "to" ("01/01/2025 - 31/01/2025").
Rewrite en_numeric_date_ranges(std::string_view text);
// A range of written dates or of months reads its dash "to" ("1 Jan - 31 Jan", "Jan.-Mar.").
Rewrite en_written_date_ranges(std::string_view text);
// A weekday and its day of the month, "Mon 18th" "Monday the 18th", and ranges of such days before
// their month, "Mon 18th – Wed 20th March", "18th – 20th March" "the 18th to 20th March".
Rewrite en_weekday_days(std::string_view text);
// A month and a day with a slash after "on", "by", "since" and the like ("on 12/25")
// become the month's name and the day.
Rewrite en_month_day(std::string_view text);
Rewrite en_month_year(std::string_view text);
// A bank statement's "CR" and "DR" after an amount become "credit" and "debit".
Rewrite en_statement_credits(std::string_view text);
Rewrite en_currency_after_amount(std::string_view text);
// A currency's code before or after an amount ("USD 500", "100 EUR") becomes its sign before it.
Rewrite en_currency_codes(std::string_view text);
// Fractions joined by hyphens in recipes and manuals: "1/2-inch" and "½-inch" lose the hyphen,
// "1-1/2 cups" is a whole number and a fraction, "1/2-3/4 cup" a range.
Rewrite en_hyphened_fractions(std::string_view text);
// A British tax code after its words, "tax code 1257L", its number in pairs and its letters apart.
Rewrite en_tax_codes(std::string_view text);

// "12-24-36-48-60": numbers drawn in a lottery, joined by dashes, as a list.
Rewrite en_drawn_numbers(std::string_view text);
// Timber and sheet sizes: "2x4s" two by fours, "2'x4'" and "2′ × 4′" feet by feet.
Rewrite en_timber_sizes(std::string_view text);
// A British postcode, "NW1 6XE": its letters and digits one by one, the two halves apart.
Rewrite en_uk_postcodes(std::string_view text);
// A decimal and a number parted by a slash, "15.5/34", "1.5/2.5": the slash said.
Rewrite en_decimal_slashes(std::string_view text);
// A slash between a word in small letters and a decimal, or after "bit" ("16-bit/44.1 kHz", "24-bit/96 kHz"):
// blanks about it, so that the number and its unit read apart from the word.
Rewrite en_word_slash_numbers(std::string_view text);
// A fertilizer's N-P-K ratio, "NPK 10-10-10", "a 15-15-15 fertilizer": its numbers one after another.
Rewrite en_fertilizer_ratios(std::string_view text);
// A player's kills, deaths and assists after their label, "K/D/A 12/3/7", "KDA was 4/0/9":
// the three numbers one after another.
Rewrite en_kill_death_assists(std::string_view text);
// A count of things named by capitals, "a 2×CD set", "4×HDMI": the number before their name
// (counted_capitals_apart).
Rewrite en_counted_capitals(std::string_view text);
// Tonnes of carbon dioxide and its equivalent, "12 t CO₂e" "12 tonnes CO₂ equivalent".
Rewrite en_carbon_amounts(std::string_view text);
// A chemical formula with subscript digits, "C₆H₁₂O₆", "2H₂O": its letters one by one, each
// subscript's number after them and a coefficient before them ("2 H 2 O").
Rewrite en_chemical_formulas(std::string_view text);
Rewrite en_inverse_units(std::string_view text);
Rewrite en_expiry_months(std::string_view text);
Rewrite en_life_signs(std::string_view text);
Rewrite en_number_plates(std::string_view text);
Rewrite en_prescription_codes(std::string_view text);
Rewrite en_lettered_rules(std::string_view text);
Rewrite en_docket_numbers(std::string_view text);
Rewrite en_star_magnitudes(std::string_view text);
// Kelvin after a power of ten, "2.3 × 10⁶ K", written as `kelvin`.
Rewrite kelvin_after_powers(std::string_view text, std::string_view kelvin);
Rewrite en_at_settings(std::string_view text);
Rewrite en_age_brackets(std::string_view text);
Rewrite en_inch_threads(std::string_view text);
Rewrite en_slot_lanes(std::string_view text);
Rewrite en_departure_words(std::string_view text);
Rewrite en_bank_holidays(std::string_view text);
Rewrite en_british_samples(std::string_view text);
Rewrite en_penny_nails(std::string_view text);
Rewrite en_folio_sides(std::string_view text);
Rewrite en_mixing_ratios(std::string_view text);
Rewrite en_counts_per_unit(std::string_view text);
Rewrite en_visibility_miles(std::string_view text);
Rewrite en_open_till_late(std::string_view text);
Rewrite en_drawn_games(std::string_view text);
Rewrite en_arc_minutes(std::string_view text);
Rewrite en_buffer_strengths(std::string_view text);
Rewrite en_meridiem_letters(std::string_view text);
Rewrite en_phase_marks(std::string_view text);
Rewrite en_watch_calibers(std::string_view text);
Rewrite en_specific_gravities(std::string_view text);
Rewrite en_signal_reports(std::string_view text);
Rewrite en_tolerance_slashes(std::string_view text);
Rewrite en_metar_winds(std::string_view text);
Rewrite en_age_groups(std::string_view text);
Rewrite en_gazetteer_words(std::string_view text);
// A range of shares after "from", "from 1/2 to 3/4 of", its first share as its fraction's sign: "from ½ to 3/4 of".
Rewrite en_fraction_ranges(std::string_view text);
// A range of two days written month and day, or day and month, without a year after "from" or
// "between": "from 3/7 to 6/27" March 7 to June 27, where one of the numbers tells the order.
Rewrite en_short_date_ranges(std::string_view text);
// A price hyphened to its span, "£300,000-a-week", with blanks instead.
Rewrite en_rate_hyphens(std::string_view text);
// A range of prices per a unit, "$25–30/hr", with the slash said: "$25–30 per hr".
Rewrite en_price_range_rates(std::string_view text);
// A highway's direction after its number, "I-95 N" "I-95 north", "US-101 SB" "US-101 southbound".
Rewrite en_highway_directions(std::string_view text);
// A rise or a fall by a number, "↑0.2 kg" "up 0.2 kg", "↓ 3%" "down 3%".
Rewrite en_trend_arrows(std::string_view text);

Rewrite en_ordinal_slashes(std::string_view text);

Rewrite en_win_draw_loss_records(std::string_view text);

Rewrite en_dated_reference_slashes(std::string_view text);

Rewrite en_energy_per_area_years(std::string_view text);
// A span of hardiness zones ("Zone 5a-8b") reads "to" for its dash.
Rewrite en_hardiness_zone_ranges(std::string_view text);
// "kt" after a number where a speed is spoken of becomes "knots".
Rewrite en_knots(std::string_view text);
// An IPv6 address ("2001:db8::1") spelled group by group with its colons said.
Rewrite en_ipv6_addresses(std::string_view text);
// Concrete's strength class ("C25/30") with its two figures apart.
Rewrite en_concrete_classes(std::string_view text);
// A code dialed on a phone ("*100#", "*#06#") said key by key.
Rewrite en_service_codes(std::string_view text);
Rewrite en_angle_signs(std::string_view text);
// A hex literal ("0x80070005") spelled digit by digit and letter by letter.
Rewrite en_hex_literals(std::string_view text);

Rewrite en_ticket_counts(std::string_view text);

Rewrite en_pointed_day_months(std::string_view text);

Rewrite en_countdown_times(std::string_view text);

Rewrite en_zulu_times(std::string_view text);

Rewrite en_lens_prescriptions(std::string_view text);
// "Dr Smith", "Dr K. Lang": the title without its point before a name, read as "Dr." is; "Fr.
// O'Brien" a priest.
Rewrite en_doctor_titles(std::string_view text);
// A knitting pattern's stitches: "k2, p2" knit 2, purl 2; "k2tog" knit 2 together; "22 sts x 30
// rows" by.
Rewrite en_knitting_stitches(std::string_view text);
// A quantity per a quantity of another kind, "150 m/50 g", "250 kcal/100 g": "150 m per 50 g".
Rewrite en_quantities_per_quantities(std::string_view text);
// A journal's volume and pages glued to its year or issue, "2021;374:123-9", "(10227):912-920": a
// blank after the semicolon and the colon, so that no ratio is read.
Rewrite en_journal_volumes_apart(std::string_view text);
// A lap time in minutes and seconds written with letters, "1m 18.234s": minutes, not metres.
Rewrite en_lap_minutes(std::string_view text);
// Times apart by slashes after their zones, "3pm CEST/2pm BST": the slashes set apart.
Rewrite en_zone_slashes_apart(std::string_view text);
// A coin's year with its mint's mark, "1909-S", "1881-CC": the year, then the letters.
Rewrite en_mint_marks(std::string_view text);
// A climbing grade with its letter, "5.11a": "5 11 a".
Rewrite en_climbing_grades(std::string_view text);
// A printer's "ppm" and "pp" (in a text about printing) pages per minute and pages; a font's "12
// pt" point.
Rewrite en_print_terms(std::string_view text);
// A channel's number written short after a broadcaster, "Freeview ch. 101": "channel".
Rewrite en_television_channels(std::string_view text);
// The months a product keeps once opened, "PAO 12M", "6M of opening": "PAO 12 months".
Rewrite en_opened_shelf_lives(std::string_view text);
// A gold's fineness and a stone's weight, "18K gold", "0.25 ct": carats (in a text about jewellery).
Rewrite en_carats(std::string_view text);
// Current ratings in a text about wiring: "16 A." amps where no noun follows; "230 V/16 A" the
// two ratings one after the other.
Rewrite en_electrical_ratings(std::string_view text);
// A bicycle's gears and tyres: "42T", "11-32T", "50/34T" teeth; "700x25C" by; "25-622" a tyre's
// width and rim.
Rewrite en_bicycle_gears(std::string_view text);
// A cartridge's calibre as shooters say it: ".308 Win." "3 oh 8 Winchester", ".30-06".
Rewrite en_calibres(std::string_view text);
// A range of days with a hyphen, "1 Mar-15 Jun", as one with a dash.
Rewrite en_day_month_range_hyphens(std::string_view text);
// A steel's grade, "316L steel": "3 16 L".
Rewrite en_steel_grades(std::string_view text);
// A charge after a power of ten, "1.6 × 10⁻¹⁹ C", in coulombs.
Rewrite en_coulombs_after_powers(std::string_view text);
// A cylindrical cell's size before its word or after its kind, "18650 cell": "eighteen six fifty".
Rewrite en_battery_sizes(std::string_view text);
// A square glued to a bracket, "\u03C7\u00B2(2)", set apart from it.
Rewrite en_powers_before_brackets(std::string_view text);

// A phone number after the international prefix "00" in its groups, "0044 20 7946 0958", each
// group's digits one by one: "zero zero four four, two zero, ...".
Rewrite en_international_prefixes(std::string_view text);
// Calculus and set notation: "f(x)" "f of x", "f'(x)" "f prime of x", "dy/dx" "d y by d x", "∫" "the
// integral of", "ℝ" "the real numbers".
Rewrite en_calculus_notation(std::string_view text);
// A yearly pay in lakhs of rupees, "₹6-8 LPA" "6 to 8 lakh rupees per annum".
Rewrite en_lakhs_per_annum(std::string_view text);
// A range of prices with its scale and sign written once, "€70–85k", as "€70k–€85k".
Rewrite en_scaled_price_ranges(std::string_view text);
// A map's grid reference after its words, "Grid ref. SD 123 456", letter by letter and figure by figure.
Rewrite en_grid_references(std::string_view text);
Rewrite en_serial_codes(std::string_view text);
// A number sign before a number ("#3", "apartment #12") is the word "number".
Rewrite en_number_sign(std::string_view text);
// A number of three to eight digits to dial or key in ("Call 911", "PIN 4321") and a local
// telephone number after those words or "at" ("call me at 555-1234") are said digit by digit.
Rewrite en_dialed_numbers(std::string_view text);

// Abbreviations before a number as words: "p. 15", "c. 1450", "ext. 204", "Art. 12", "para.
// 2", "Sec. 4", "Eq. 2", "Apt. 4" (also "pg.", "ca.", "Ch.") become "page 15", "circa 1450",
// "extension 204", "article 12" and so on, "§§ 3" "sections 3", and a life's "(b. 1879, d.
// 1955)" "born" and "died"; "Roe v. Wade" becomes "versus", "the 2nd ed." "edition", and a
// street's kind after its name ("Baker St.", "5th Ave. NW") the word ("Street", "Avenue"); "Op. 27"
// and "lvl 5" become "opus 27" and "level 5", "min. 2" and "max. 4" "minimum" and "maximum",
// "incl. VAT" "including" ("Breakfast incl." "included"), and a standard's year "ISO 9001:2015"
// "ISO 9001 2015".
Rewrite en_reference_words(std::string_view text);
// The point of the compass after "wind" or "winds", "moving" or "heading", and between a distance
// and "of": "Wind NW 15 mph" is "Wind northwest 15 mph", "45 km ESE of" "45 km east-southeast of".
Rewrite en_wind_directions(std::string_view text);
// "mb" after a number where pressure is named before it: millibars ("Pressure 985 mb").
Rewrite en_pressure_millibars(std::string_view text);
// "between J10 and J11" after a motorway ("the M25"): the junctions' numbers, "junction 10".
Rewrite en_motorway_junctions(std::string_view text);
// A slash before a period of time after a word, "10 mg/kg/day", "2 tablets/day", and between a
// dose's unit and a number, "125 mg/5 ml", is "per".
Rewrite en_rate_slash(std::string_view text);
// A dash between two numbers of which one has a decimal point, "1.5-2.5 kg", is "to".
Rewrite en_decimal_ranges(std::string_view text);
// The sub-parts of a numbered section or article, "section 5(1)(a)", become "section 5 1 a".
Rewrite en_sub_parts(std::string_view text);
// Numbers joined by a times sign as dimensions, "2 x 4" or "30 x 40 x 50 cm", are joined by
// `by` (" by "), a count of doses, "2 x 500 mg", by `times` (" times "); `decimal` is the
// language's decimal mark. A text with "=" is left to the math reading. With `threads`, a metric
// screw's "M8 × 40" is a size too. With a `group` mark, numbers grouped by it ("1,200 × 800 mm")
// are sizes too.
Rewrite number_dimensions(std::string_view text, char32_t decimal, std::string_view by, std::string_view times,
                          bool threads = false, char32_t group = 0);

// The word for times after a count: after one, after two to four, after more, after a decimal
// (раз, раза, раз, раза). In East Slavic counts 21 takes `one` and 12 to 14 take `many`.
struct TimesWords {
    std::string_view one, few, many, part;
    bool east_slavic = false;
    // Whether "2x 500 mg" counts times too; otherwise the language reads it as a product.
    bool before_amount = false;
    // Whether the word is an ending after a dash ("2-ჯერ").
    bool ending = false;
};

// "2x plus rapide", "3x par jour": a number with an x glued on (and no number glued after it)
// counts times, read with the word for times after it; with a decimal comma, a decimal point
// counts too ("1.5x"). A term of a sum or an equation ("2x + 1 = 0") stays.
Rewrite number_times(std::string_view text, char32_t decimal, const TimesWords & words);

// A term of a sum or an equation with the variable x glued to its number ("y = 3x",
// "2x + 1") gets the x apart ("3 x"), so that no count of times is read there.
Rewrite variable_term_apart(std::string_view text);

// A count of times written with the sign ×, glued to its number ("2× faster", "1,5×"),
// is written with an x, as the languages read it.
Rewrite times_sign_as_x(std::string_view text);

// A count of times with decimals, "1.5x" or "1,5 x" (no number after the sign), for the
// languages that read a decimal glued to a letter as two numbers or the x apart as a product
// of its last digits: the sign becomes `times` ("krát" glued on, " kertaa", " x" apart), and
// the decimal mark `decimal` (0 keeps it); with no `times` a sign apart is glued on ("1,5x").
Rewrite decimal_times_sign(std::string_view text, std::string_view times, char32_t decimal);

// "2 + 3 = 5", "2 x 3 = 6", "8 : 2 = 4": in a chain of numbers joined by arithmetic
// signs that holds an equals sign, each sign as its word (decimal: the decimal mark).
Rewrite number_equations(std::string_view text, char32_t decimal, const SymbolWords & words);
// "3840 × 2160": a screen's resolution, each number in two parts ("38 40 by 21 60").
Rewrite en_screen_resolutions(std::string_view text);
// A number of three or four digits that names an aircraft's model, a flight, a room, a bus, a
// road or a section of a law ("Boeing 747", "Flight 370", "flight LH 441", "Room 101", "Section
// 230"), and one after a code's capitals ("A320", "BA2490", "RTX4090", "H.264"), is said in two
// parts: "7 47", "3 70", "1 oh 1", "A 3 20", "BA 24 90", "H 2 64".
Rewrite en_two_part_numbers(std::string_view text);
// A clock time after "at" with a point, "at 11.30", becomes "at 11:30"; four digits of the
// day's first ten hours, "at 0700", become "oh 7 hundred".
Rewrite en_clock_shapes(std::string_view text);
// A range of 24-hour clock times, "12:00–22:00", "09:00-17:00", is said on the 12-hour
// clock at both ends: "noon to 10 pm", "9 am to 5 pm".
Rewrite en_opening_hours(std::string_view text);
// A whole amount of money before a noun it qualifies ("a $5 bill", "a €10 note") takes
// the currency's singular word after it: "5 dollar bill".
Rewrite en_money_before_noun(std::string_view text);

// A factor "10x" becomes "10 times" and a multiplier "x2" "times 2", a match's minute "Messi 23'"
// "Messi 23 minutes" ("45+2'" "45+2 minutes"), feet "6' tall" "6 ft tall",
// a count in thousands or millions "5K likes" "5 thousand likes", a clock time "14h30" "14:30"
// (a duration "2h30" "2 hours 30"), an hour range before the half of the day "2-3pm" "2 to 3pm",
// a letter grade "B-" "B minus".
// "+5℃", "41 ℉": the degrees of one sign written as "°C" and "°F", which the other rules read.
Rewrite en_one_sign_degrees(std::string_view text);
Rewrite en_short_marks(std::string_view text);
// Chords and notes as musicians say them: "Cmaj7" "C major seven", "Am/G" "A minor over G", "F#m", "C# minor"
// "C sharp minor" (the language "C#" "C sharp"), "B\u266D major" "B flat major"; a bare "Am" or "Db" among
// chords only; a fingering "x32010" string by string; a sign alone, "\u266D" "flat".
Rewrite en_chords(std::string_view text);
// Media words: a season's episode "S01E05" or "S3 E4" becomes "season 1 episode 5", and stars
// "\u2605\u2605\u2605\u2605\u2606" "4 out of 5 stars".
Rewrite en_media_words(std::string_view text);
// Flight levels ("FL350": flight level 3 5 0) and runways ("runway 27L": 27 left).
Rewrite en_flight_words(std::string_view text);
// Signs before a number as words ("≈ 3" approximately, "±0.5" plus or minus, "< 10" less
// than, "+5 °C" plus), per mille, the minus sign and a dash between numbers as "-", and
// the micro sign as the unit table writes it.
// A range of degrees with its unit written twice, "20°-25°C", as "20-25°C".
Rewrite en_degree_ranges(std::string_view text);
Rewrite en_measure_range_hyphens(std::string_view text);
Rewrite en_climb_slashes(std::string_view text);
// A range with a signed number, "−3…+5 °C" or "−3–+5 °C", its joint as "to".
Rewrite en_signed_ranges(std::string_view text);
// A label's number sign apart from its number, "MLS# 123" and "Ref #: 123", as "#123".
Rewrite en_number_sign_labels(std::string_view text);
// A listing's bedrooms and bathrooms, "2BR/2BA", as "2BR, 2BA".
Rewrite en_room_counts(std::string_view text);
// An employer's tax number, "12-3456789", digit by digit: no range.
Rewrite en_employer_numbers(std::string_view text);
// A card's or an account's last digits, "card ending in 4321", one by one.
Rewrite en_last_digits(std::string_view text);
// A dose's interval, "q6h", as "every 6 hours".
Rewrite en_dose_intervals(std::string_view text);
// The half of the day: "3 p.m., then" without the point before the comma, a shift's "7a-3p" as "7am-3pm".
Rewrite en_clock_halves(std::string_view text);
// A range after between, "between 5-10", as "between 5 and 10".
Rewrite en_between_ranges(std::string_view text);
// "0.75 pp." after a decimal: percentage points.
Rewrite en_percentage_points(std::string_view text);
Rewrite en_signs(std::string_view text);
// The words of powers, with their blanks: " times " before a power of ten, " to the power
// of ", " squared", " cubed" and "minus " before a letter exponent.
struct PowerWords {
    std::string_view times, power, squared, cubed, minus;
    // The article before an ordinal minute and its added time, "la 90e+3", that is no power.
    std::u32string_view ordinal_article = {};
    // Whether "m²", "km³" after a word are the unit's, that the grammar reads ("au m²"); where
    // `units_after` is given, only after that word ("per m²").
    bool units = false;
    std::u32string_view units_after = {};
};
// Powers: "1.5e-3" and "3 × 10^8" as times ten to the power of, "10^6", "x^2", "5²", "x³"
// (decimal: the decimal mark).
Rewrite number_powers(std::string_view text, char32_t decimal, const PowerWords & words);
// An equals sign between blanks after a letter, "x = 5", as "equals".
Rewrite en_equals(std::string_view text);
// A version after "v" ("v2.3.1": "version 2.3.1"), a video's lines ("1080p": "10 80 p") and
// the degrees, minutes and seconds of a coordinate ("48°51′N": "48 degrees 51 minutes north").
Rewrite en_tech_numbers(std::string_view text);

// Italian: a date written with numbers, "29/12/1987", "29.12.1987", "29-12-1987" or
// "1987-12-29", becomes "29 dicembre 1987", the first of a month "primo" ("1/5/2024",
// "1° maggio").
Rewrite it_numeric_dates(std::string_view text);

// The point of a unit written short after a number, before a small letter ("25 min. i bil"),
// a comma or a closing bracket, goes: it ends no sentence. `units` are the language's own units
// written with a point, besides "km", "kg", "cm" and "mm"; their point also goes before the next
// amount ("6 ft. 2 in.", "15 мин. 30 сек.").
Rewrite unit_point_in_sentence(std::string_view text, std::initializer_list<std::u32string_view> units);

// A season's or a financial year's two years written with a slash ("2023/24") become a
// range of years ("2023-24"), which a grammar that would read a fraction reads as one; with
// `whole_years` also when the second year is written whole ("2023/2024").
Rewrite season_slash(std::string_view text, bool whole_years = false);

// Asterisks that mark rather than multiply go: emphasis around words ("**Note**"), a
// footnote's mark after a word or an amount ("50%*", "Lieferung*") and a list's bullet at the
// start of a line. Between two operands ("5*3") or alone between blanks they stay.
Rewrite marking_asterisks(std::string_view text);
Rewrite estimated_signs_dropped(std::string_view text);
// A news ticker's marks, runs of three or more plus signs alone between blanks ("+++ Eilmeldung
// +++"), go; one between words leaves a comma after the word before it.
Rewrite ticker_pluses_dropped(std::string_view text);

// The words for the signs < and > before a number, said before it or, with `after`, after it.
struct ComparisonWords {
    std::string_view less, greater;
    bool after = false;
};

// A sign < or > before a number ("< 5", "x >10", "<-3") becomes its word ("kleiner als 5",
// "5 미만"); a heart ("<3"), a tag and an arrow stay.
Rewrite comparison_sign(std::string_view text, const ComparisonWords & words);

// A tilde glued to an amount ("~50", "~$50", "~3.5 kg") becomes the word `about`; one in a
// path ("~/docs"), between words or apart ("230 V ~ 50 Hz", alternating current) stays.
Rewrite approximately_sign(std::string_view text, std::string_view about);

// A root sign before a number or a letter ("√2", "√x") becomes the word `root`; one glued to a
// word before it stays.
Rewrite root_sign(std::string_view text, std::string_view root);

// A division sign between two numbers, glued or between blanks ("10 ÷ 2", "10÷2"), becomes
// the word `divided`.
Rewrite division_sign(std::string_view text, std::string_view divided);

// An international telephone number ("+49 30 1234567", "+49 (0)30 1234567") leaves out the
// trunk zero in brackets and spells a group of six digits or more digit by digit ("+49 30
// 1 2 3 4 5 6 7"), for the languages that would read that group as an amount; its shorter
// groups stay as the languages read them.
Rewrite international_number_digits(std::string_view text);

// A minus after an opening bracket ("(-3)", "[-2,5]") gets a blank before it, so that the
// bracket and the minus are not taken as one mark.
Rewrite minus_after_bracket(std::string_view text);

// The sign for a number glued to it ("No.1", "Nr.12") goes apart, as the languages read it.
Rewrite number_sign_apart(std::string_view text);

// An emoji written onto a number ("🔥5", "10🔥") goes apart from it, so that the number is read.
Rewrite emoji_apart(std::string_view text);

// A times sign before a whole number, with no number before it ("×10 zoom"), goes after the
// number, where it counts times ("10× zoom").
Rewrite times_sign_first(std::string_view text);

// A number grouped by apostrophes in threes, as in Switzerland ("1'000'000", "CHF 5'000"),
// gets the `group` mark between its groups instead ("" joins them), and the `decimal` mark
// for the point before its decimals ("1'234.50").
Rewrite apostrophe_grouped_number(std::string_view text, std::string_view group, char32_t decimal);

// A number grouped by commas in threes, at least twice ("1,000,000"), which no decimal
// comma writes, gets the blank, or the `group` mark, between its groups ("1 000 000").
Rewrite comma_grouped_number(std::string_view text, char32_t group);

// A date written year, month and day with slashes ("2024/05/12") gets dashes
// ("2024-05-12"), which the grammars read as a date; a path's parts stay.
Rewrite slashed_iso_date(std::string_view text);

// A version of two parts written after its v ("v2.1") gets a blank after the v, so that the
// numbers are read; "v2", "v2.1.3" and a capital V ("V8", a Roman five before a blank) stay.
Rewrite version_after_v(std::string_view text);

// "US$5", "5 US$": the dollar's sign without the country's letters, for the languages whose
// tables know only "$"; where they know "US$" before an amount (`letters_known`), "5 US$"
// becomes "US$5".
Rewrite us_dollar_sign(std::string_view text, bool letters_known);

// A blood pressure shortly after a word that starts with `stem` ("Blodtryk 120/80",
// "blodtrycket var 140/90") reads its two values with `over` between them, not as a
// fraction; with its unit after it ("120/80 mmHg") the grammar reads it.
Rewrite pressure_values(std::string_view text, std::u32string_view stem, std::string_view over);

// French: a euro's or a pound's sign written before the amount ("€50", "£3.50") goes after
// it, as French writes it ("50 €", "3,50 £"); cents after a point take the decimal comma.
Rewrite fr_sign_after_amount(std::string_view text);

// The mark of a whole amount after a number ("129,- Kč", "50,-", "99,--") goes: the number
// alone is said.
Rewrite whole_amount_mark(std::string_view text);

// A percentage with a decimal point ("1.5%", "0.25 %") gets the decimal comma of the
// languages that read only that one before a percent sign; three digits after the point
// group thousands and stay.
Rewrite point_decimal_percent(std::string_view text);

// A map's scale with its thousands grouped by blanks loses the blanks ("1:100 000"
// "1:100000"), for the languages that group by commas and read the rest as single digits.
Rewrite scale_blank_groups(std::string_view text);
// Thousands grouped by blanks (space, U+00A0, U+2009, U+202F), "12 000", take the language's
// group mark, "12,000"; telephone numbers and numbers inside others stay, and with
// `pin_codes` an Indian postcode, "600 001", and with `numbered_groups` the groups after
// "No." or "number", "No. 123 456 789", which are read digit by digit.
Rewrite blank_thousands(std::string_view text, char mark, bool pin_codes = false, bool numbered_groups = false);

// The ten or thirteen digits of a book number after "ISBN" are spelled one by one, a comma
// between the groups ("ISBN 978-3-16-148410-0" "ISBN 9 7 8, 3, 1 6, 1 4 8 4 1 0, 0").
Rewrite isbn_digits(std::string_view text);

// The subscript digits of a chemical formula, after an element or a bracket, as digits
// ("H₂SO₄" "H2SO4", "Ca(OH)₂" "Ca(OH)2").
Rewrite formula_subscripts(std::string_view text);

// A plus-minus sign before a number set apart from it by a blank ("± 2") or glued to it
// ("±2"), whichever the language reads.
Rewrite plus_minus_spacing(std::string_view text, bool apart);

// An even split, "50/50", as two numbers with `between` between them ("50 zu 50"), not a
// fraction; a date's or a path's parts stay.
Rewrite even_split(std::string_view text, std::string_view between);

// A number and a capital at the head of a compound ("5G-Netz", "3D-принтер") stand apart
// from the word ("5G Netz"), which the grammars then read as a word; `but_d` keeps a "3D-".
Rewrite number_letter_compound(std::string_view text, bool but_d);

// German: a name with a number at the head of a compound ("COVID-19-Pandemie", "G20-Gipfel",
// "iPhone-15-Reihe") stands apart from the word after its number ("COVID-19 Pandemie"); a
// noun's number stays ("Typ-2-Diabetes").
Rewrite de_code_compound(std::string_view text);

// A range of percentages with the sign after both ends ("10 %–20 %", "10%-20%") has it once,
// at its end ("10–20 %"), as the grammars read a range.
Rewrite percent_range(std::string_view text);

// A range from a number with decimals before a unit or a word ("1,5–2 kg") with `between`
// for its dash ("1,5 til 2 kg"), where the grammars read only whole numbers as a range.
Rewrite decimal_range(std::string_view text, std::string_view between);

// A currency's sign, one of `signs`, before a range of whole amounts ("€10–20") goes after
// it ("10–20 €"), where the grammars read a range only so.
Rewrite sign_after_range(std::string_view text, std::u32string_view signs);

// A timestamp with its date and time joined by a T ("2024-05-12T10:30:00Z") has them apart,
// without seconds of zero and with UTC for the Z ("2024-05-12 10:30 UTC").
Rewrite iso_timestamp_apart(std::string_view text);

// An em dash between two numbers ("10—20") is the dash of a range ("10–20").
Rewrite em_dash_range(std::string_view text);

// The Swiss mark of a whole amount of francs ("15.– CHF", "Fr. 12'500.-") goes the same way.
Rewrite swiss_whole_amount(std::string_view text);

// A plus sign before a decimal or a percentage ("+2,5 %", "+3%") becomes the word `plus`;
// a telephone number's "+" is left alone.
Rewrite plus_before_amount(std::string_view text, std::string_view plus);

// German: an ordinal's point before a comma or a semicolon ("1., 2. und 3.") gets a blank after
// it, so that the ordinal ends there.
Rewrite ordinal_point_apart(std::string_view text);

// Whether a German sentence starts at k with a word that no noun is.
bool de_sentence_opener(std::u32string_view chars, size_t k);

// German: the period after a number that ends the text or its sentence, or after a number of
// three or more digits, is split off.
Rewrite de_final_period(std::string_view text);
Rewrite day_month_final_point(std::string_view text);
Rewrite de_long_period(std::string_view text);

// Portuguese: trailing marks split from tokens holding numbers, from the unit or currency
// after one, from Roman numerals and from addresses, and a space after an opening bracket that a
// number follows.
Rewrite pt_trail_punct(std::string_view text);
Rewrite pt_lead_bracket(std::string_view text);
// Portuguese: a score with an x between its counts, "Brasil 2 x 1 Argentina", with "a".
Rewrite pt_scores(std::string_view text);
// A product of numbers written with middle dots, "1·2·3" or "3 · 4", "6,022 · 10²³", as one
// with `times` ("vezes", "por") between blanks.
Rewrite middle_dot_products(std::string_view text, std::string_view times);

}  // namespace talvex_textnorm::wrapper
