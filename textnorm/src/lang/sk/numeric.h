#pragma once

// Slovak numeric readings beyond a bare whole number: signs, leading zeros and digit
// groups, digit strings, decimals with a scale word, and the cardinal forms tried last
// (ranges, ratios, lists, numbers joined to letters).

#include "mod.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::sk::numeric {

// The signs read as words before a number.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 7> SIGN_WORDS = {{
    {"~", "približne"},
    {"≈", "približne"},
    {"±", "plus-mínus"},
    {"<", "menej ako"},
    {">", "viac ako"},
    {"≥", "najmenej"},
    {"≤", "najviac"},
}};

// A whole number, optionally signed, with optional leading zeros or digit groups.
Text plain(std::string_view text);
// A digit string read digit by digit.
Text digits(std::string_view text);
// A decimal number, optionally signed and followed by a scale word.
Text decimal(std::string_view text);
// A decimal of a coordinate with four to six digits after its comma or point, the fraction digit
// by digit: "47,4211" štyridsaťsedem celých štyri dva jeden jeden.
Text coordinate_decimal(std::string_view text);
// Each piece of `text` cut at `mark` (every piece after the first without one leading
// blank when `trim_space`) read by `read`, the readings joined by `join`; nothing when one
// piece has none.
Text pieces(std::string_view text, char mark, std::string_view join, bool trim_space,
            Text (*read)(std::string_view));

// A map scale, one to a round number of three digits or more, read in the dative: "1:25 000"
// jedna ku dvadsiatim piatim tisícom.
Text map_scale(std::string_view left, std::string_view right);
// A ratio of two numbers of up to three digits: "1:10" jedna ku desiatim, "2:1" dva ku jednej.
Text ratio(std::string_view left, std::string_view right);

// A count of times: "3-krát" trikrát, "2x" dvakrát, "1,5×" jeden a pol krát, "1x" raz.
Text times(std::string_view text);
// Calls `found(cost, words)` for each cardinal form of `text`, in order.
using CardinalSink = std::function<void(double, std::string &&)>;
void cardinal_forms(std::string_view text, const CardinalSink & found);
// The cardinal forms as the enumerator emits them (kind 12); whether it emitted any.
bool cardinal_each(std::string_view text, const std::function<void(double)> & emit);
// The words of the cardinal forms, in order.
std::vector<std::string> cardinal(std::string_view text);
// A count from 2 to 99 in digits in the case `count_case` ('g' genitive, 'd' dative, 'l'
// locative, 'i' instrumental): "25" as "dvadsiatich piatich" or "dvadsiatimi piatimi".
// None for a final one, which takes the noun's gender.
Text declined_count(std::string_view digits, char count_case);

}  // namespace talvex_textnorm::lang::sk::numeric
