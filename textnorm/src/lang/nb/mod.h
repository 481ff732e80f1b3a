#pragma once

// The Norwegian Bokmål grammar: one union classifier that scans a span through a
// per-thread buffer and asks the reading modules in a fixed member order, writing the
// finished words into name tags (lazy candidates are written at materialize), the shared
// punctuation classifier, and the verbalizer that only undoes the blank encoding.

#include "measure.h"
#include "number.h"

#include "../common.h"
#include "../punctuation.h"

#include "../../pipeline.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::nb {

// Candidate ids: the member number times 1000.
enum Member : int32_t {
    WHITELIST = 0,
    TELEPHONE = 1000,
    TITLE = 2000,
    TIME = 3000,
    DATE = 4000,
    ISO_DATE = 5000,
    ORDINAL = 6000,
    CARDINAL = 7000,
    DECIMAL = 8000,
    MONEY = 9000,
    MEASURE = 10000,
    FRACTION = 11000,
    ELECTRONIC = 12000,
    LITERAL = 13000,
};

// `name: "reading"` with every blank written as U+00A0.
std::string name_tag(std::string_view reading);
// The name tag of a prefix word, then a second token holding `inner`.
std::string prefix_tag(std::string_view word, std::string_view inner);
std::string date_tag(std::string_view year, std::string_view month, std::string_view day);

// The per-thread text the candidate search reads a span into.
extern thread_local std::string SPAN_BUFFER;

class Union : public lattice::Classifier {
  public:
    Union();

    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

  private:
    common::Punctuation marks_;
};

class Norwegian : public pipeline::Grammar {
  public:
    Norwegian();

    std::string_view code() const override {
        return "nb";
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
        std::optional<std::u32string> hex = common::hex_literal_words(
            chars, {U"null", U"en", U"to", U"tre", U"fire", U"fem", U"seks", U"sju", U"åtte", U"ni"});
        std::optional<std::u32string> out = number_rewrites(hex ? std::u32string_view(*hex) : chars);
        return out ? out : hex;
    }
    std::optional<std::u32string> number_rewrites(std::u32string_view chars) const {
        std::optional<std::u32string> out = common::minus_for_equation_dashes(chars, U"er lik", U"minus", true);
        // A middle dot before a power of ten multiplies: 6,02 · 10²³.
        std::optional<std::u32string> times = common::dots_as_times_before_powers(out ? *out : chars);
        if (times) {
            out = std::move(times);
        }
        // 9.8/10: a rating written with a point.
        if (std::optional<std::u32string> ratings = common::point_ratings_as_commas(out ? *out : chars)) {
            out = std::move(ratings);
        }
        // −3…+5 °C: a range written with an ellipsis.
        if (std::optional<std::u32string> ranges = common::ellipsis_ranges_as(out ? *out : chars, U"til")) {
            out = std::move(ranges);
        }
        // CO₂ 125 g/km: the formula's count apart from the number.
        if (std::optional<std::u32string> parted = common::formula_counts_parted(out ? *out : chars)) {
            out = std::move(parted);
        }
        // Pris per kg: a unit after per is named.
        if (std::optional<std::u32string> per =
                common::units_after_per_named(out ? *out : chars, [](std::string_view symbol) {
                    const std::optional<std::string> named = measure::amount_and_unit("1", symbol);
                    return named ? std::optional<std::string>(named->substr(named->find(' ') + 1)) : std::nullopt;
                })) {
            out = std::move(per);
        }
        // 300 K: kelvins after a number.
        if (std::optional<std::u32string> kelvins = common::kelvins_named(
                out ? *out : chars, U"kelvin", U"kelvin",
                {U"temperatur", U"kjøl", U"avkjøl", U"kald", U"varm", U"oppvarm", U"flytende", U"smelte", U"koke",
                 U"frys", U"superled", U"helium", U"nitrogen", U"fargetemperatur", U"absolutt"})) {
            out = std::move(kelvins);
        }
        // Tor in der 90': an apostrophe after a match's minute is its prime.
        if (std::optional<std::u32string> primed = common::match_apostrophes_primed(
                out ? *out : chars,
                {U"mål", U"scor", U"straffe", U"gult", U"rødt", U"kort", U"kamp", U"utlign", U"ledelse", U"redusert",
                 U"byttet", U"innbytt", U"frispark", U"selvmål", U"tilleggstid", U"overtid", U"heading"},
                {U"minutt"})) {
            out = std::move(primed);
        }
        // 67′: a match's minute.
        if (std::optional<std::u32string> minutes = common::match_minutes_as(out ? *out : chars, U". minutt")) {
            out = std::move(minutes);
        }
        // 2024-01-01–2024-03-31: a range of dates, its dash said.
        if (std::optional<std::u32string> dates = common::hyphen_date_dashes_as(out ? *out : chars, U"til")) {
            out = std::move(dates);
        }
        // 1.1. – 31.3.2024: a range of dates, its dash between blanks.
        if (std::optional<std::u32string> glued = common::spaced_day_month_ranges_glued(out ? *out : chars)) {
            out = std::move(glued);
        }
        // 01.01.–31.03.2024: a range of dates, its dash said.
        if (std::optional<std::u32string> dates = common::dotted_date_dashes_as(out ? *out : chars, U"til")) {
            out = std::move(dates);
        }
        // CVE-2024-12345 and 8080/TCP: an identifier's numbers and a port's apart.
        if (std::optional<std::u32string> ids = common::vulnerability_ids_as(
                out ? *out : chars, [](std::string_view digits) { return number::cardinal(digits, false); })) {
            out = std::move(ids);
        }
        if (std::optional<std::u32string> ports = common::port_protocols_apart(out ? *out : chars)) {
            out = std::move(ports);
        }
        // M6x40: a screw's thread by its length.
        std::optional<std::u32string> screws = common::screw_sizes(out ? *out : chars, U"ganger");
        if (screws) {
            out = std::move(screws);
        }
        // 38,2° N, 142,4° Ø: a side of the world after degrees; Ø for east stands where the
        // west's letter does on a second pass.
        if (std::optional<std::u32string> sides =
                common::degree_sides(out ? *out : chars, {U"nord", U"sør", U"øst", U"vest"}, U'V')) {
            out = std::move(sides);
        }
        if (std::optional<std::u32string> east =
                common::degree_sides(out ? *out : chars, {U"nord", U"sør", U"øst", U"øst"}, U'Ø')) {
            out = std::move(east);
        }
        // 7–6(5), 12(3): a bracketed count glued to a number, read apart.
        std::optional<std::u32string> apart = common::bracketed_count_apart(out ? *out : chars);
        if (apart) {
            out = std::move(apart);
        }
        // 6–7 (3), a set lost in a tie-break; 230 V~; M4,5, a magnitude; 1,5×.
        out = common::rewrite_in_turn(
            chars, std::move(out),
            {common::losing_tiebreaks_apart, common::alternating_volts, common::magnitudes_apart,
             [](std::u32string_view c) { return common::times_after_decimal(c, U"ganger"); }});
        // Odds 5/2; 1:10-fortynning, a dilution.
        if (std::optional<std::u32string> odds =
                common::odds_slashes_as(out ? *out : chars, {U"odds", U"oddsen"}, U"mot")) {
            out = std::move(odds);
        }
        if (std::optional<std::u32string> glued =
                common::hyphened_ratios_apart(out ? *out : chars, {U"fortynn", U"blandingsforhold"})) {
            out = std::move(glued);
        }
        if (std::optional<std::u32string> ratios =
                common::ratio_colons_as(out ? *out : chars, {U"fortynn", U"blandingsforhold"}, {}, U"til")) {
            out = std::move(ratios);
        }
        return out;
    }
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;
    std::optional<std::string> verbalize_split(const std::vector<tag::FieldList> & tokens) const override;

  private:
    Union union_;
    common::BracketedPhones phones_;
    common::GluedFormula formula_;
    common::Ibans ibans_;
    pipeline::Classifiers classifiers_;
    common::Punctuation punct_;
};

// The grammar of code "nb", built on first use.
const pipeline::Grammar & grammar();

// The span text of chars[start, end) as the candidate search reads it: a no-break space
// between two digits stands for a blank («12 345»).
std::string span_text(std::u32string_view chars, size_t start, size_t end);
char32_t span_char(std::u32string_view chars, size_t i);

}  // namespace talvex_textnorm::lang::nb
