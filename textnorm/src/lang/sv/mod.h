#pragma once

// The Swedish grammar: one span union that runs every category module at a position and
// renders only the chosen readings again, the shared punctuation classifier, and the
// verbalizers of the token classes.

#include "sink.h"

#include "../common.h"
#include "../punctuation.h"

#include "../../pipeline.h"

#include <optional>
#include <string>
#include <vector>

namespace talvex_textnorm::lang::sv {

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

    std::string_view code() const override { return "sv"; }
    lattice::Shape shape() const override { return lattice::Shape::of(0); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier * punct() const override { return &punct_; }
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override {
        // 0x80070005: a hex literal digit by digit.
        std::optional<std::u32string> hex = common::hex_literal_words(
            chars, {U"noll", U"ett", U"två", U"tre", U"fyra", U"fem", U"sex", U"sju", U"åtta", U"nio"});
        std::optional<std::u32string> out = number_rewrites(hex ? std::u32string_view(*hex) : chars);
        return out ? out : hex;
    }
    std::optional<std::u32string> number_rewrites(std::u32string_view chars) const {
        std::optional<std::u32string> out = common::minus_for_equation_dashes(chars, U"är lika med", U"minus", true);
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
        if (std::optional<std::u32string> ranges = common::ellipsis_ranges_as(out ? *out : chars, U"till")) {
            out = std::move(ranges);
        }
        // CO₂ 125 g/km: the formula's count apart from the number.
        if (std::optional<std::u32string> parted = common::formula_counts_parted(out ? *out : chars)) {
            out = std::move(parted);
        }
        // Tor in der 90': an apostrophe after a match's minute is its prime.
        if (std::optional<std::u32string> primed = common::match_apostrophes_primed(
                out ? *out : chars,
                {U"mål", U"gjorde", U"scor", U"straff", U"gult", U"rött", U"kort", U"match", U"kvitter", U"ledning",
                 U"reducer", U"byttes", U"inbytt", U"frispark", U"självmål", U"tilläggstid", U"övertid", U"nick"},
                {U"minuten"})) {
            out = std::move(primed);
        }
        // 67′: a match's minute.
        if (std::optional<std::u32string> minutes = common::match_minutes_as(out ? *out : chars, U":e minuten")) {
            out = std::move(minutes);
        }
        // 1.1.–31.3.2024: a range of dates, the first with its month's name.
        if (std::optional<std::u32string> named =
                common::day_month_ranges_named(out ? *out : chars,
                                               {U"januari", U"februari", U"mars", U"april", U"maj", U"juni", U"juli",
                                                U"augusti", U"september", U"oktober", U"november", U"december"},
                                               U"till")) {
            out = std::move(named);
        }
        // 1.1.2024–31.3.2024: a range of full dates, its dash said.
        if (std::optional<std::u32string> dates = common::dotted_date_dashes_as(out ? *out : chars, U"till")) {
            out = std::move(dates);
        }
        // 2024-01-01–2024-03-31: a range of dates, its dash said.
        if (std::optional<std::u32string> dates = common::hyphen_date_dashes_as(out ? *out : chars, U"till")) {
            out = std::move(dates);
        }
        // M6x40: a screw's thread by its length.
        std::optional<std::u32string> screws = common::screw_sizes(out ? *out : chars, U"gånger");
        if (screws) {
            out = std::move(screws);
        }
        // 1/8000s: a shutter speed's second.
        std::optional<std::u32string> shutter = common::shutter_speed_blanks(out ? *out : chars);
        if (shutter) {
            out = std::move(shutter);
        }
        // 6–7 (3), a set lost in a tie-break; 230 V~; 1,5×.
        out =
            common::rewrite_in_turn(chars, std::move(out),
                                    {common::losing_tiebreaks_apart, common::alternating_volts,
                                     [](std::u32string_view c) { return common::times_after_decimal(c, U"gånger"); }});
        // Odds 5/2; späd 1:10, a dilution.
        if (std::optional<std::u32string> odds =
                common::odds_slashes_as(out ? *out : chars, {U"odds", U"oddset"}, U"mot")) {
            out = std::move(odds);
        }
        if (std::optional<std::u32string> ratios = common::ratio_colons_as(
                out ? *out : chars, {U"späd", U"utspädning", U"blandning"}, {}, U"till")) {
            out = std::move(ratios);
        }
        return out;
    }
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;
    std::optional<std::string> verbalize_split(const std::vector<tag::FieldList> & tokens) const override;
    std::string_view token_join() const override { return " "; }

private:
    Union                 union_;
    common::GluedFormula  formula_;
    common::Ibans ibans_;
    pipeline::Classifiers classifiers_;
    Punct                 punct_;
};

// The grammar of code "sv", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::sv
