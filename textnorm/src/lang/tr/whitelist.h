#pragma once

// The Turkish whitelist: abbreviations, symbols and formulas, numbered items, percent and
// per-mille amounts and ranges, powers, arithmetic, version numbers, numbers with a letter
// and letter-number-letter codes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::tr::whitelist {

std::vector<std::string> readings(std::string_view text);
size_t count(std::string_view text);

// How many abbreviation rows have the key `text`.
size_t abbreviation_count(std::string_view text);
// Whether the abbreviation table has the key `text`.
bool is_abbreviation(std::string_view text);
// The words of a chemical formula or an ion with a lowered or raised digit or sign ("H₂O" h
// iki o, "Fe³⁺" fe üç artı), or nothing.
std::optional<std::string> formula(std::string_view text);
// Whether `c` is a superscript digit or minus, of a raised power ("10⁻³").
bool is_raised(char32_t c);
// Whether a character may occur in a text with readings; a span that holds any other
// character has none.
bool may_hold(char32_t c);
// A whole numeric word (`complete`) or the beginning of one.
bool numeric_word(std::string_view text, bool complete);

// A number read as a decimal, then as a cardinal.
std::vector<std::string> num(std::string_view text);
size_t num_count(std::string_view text);
// The readings of `text` as an expression with exactly `depth` operators.
std::vector<std::string> arith(std::string_view text, unsigned depth);
size_t arith_count(std::string_view text, unsigned depth);
// A three-part version number read with "nokta"; with `two_parts` also one of two parts.
std::optional<std::string> version(std::string_view text, bool two_parts = false);
bool valid_version(std::string_view text, bool two_parts = false);
// The words of a version after its v: version's, or two parts and a build's number of three to
// five digits ("10.0.19045" on nokta sıfır nokta on dokuz bin kırk beş).
std::optional<std::string> v_number(std::string_view text);
// Whether `word` names a program or system whose versions follow it ('Windows 3.11'), the
// word for a version itself ('Sürüm 2.1') or a numbered table, figure or chart ('Tablo 2.1').
bool names_version(std::string_view word);
// ASCII letters spelled one by one in lower case.
std::optional<std::string> spaced(std::string_view text);
// A season and an episode, "S01E05": birinci sezon beşinci bölüm.
std::optional<std::string> episode(std::string_view text);
// A match of two sides written "5v5": beşe beş.
std::optional<std::string> versus(std::string_view text);
// A span of weekdays ("Pzt-Cum", "Pazartesi-Cuma"): pazartesiden cumaya.
std::optional<std::string> day_span(std::string_view text);
// A class and its branch: "9/A" and "9-A" are dokuz A, a case suffix kept after the letter
// ("9/A'da" dokuz A'da).
std::optional<std::string> class_label(std::string_view text);
// Capital letters and numbers in turn, one dash allowed after the letters (B12, F-16,
// COVID-19, H1N1): up to three letters spelled, a longer word as written, the numbers read.
std::optional<std::string> letter_code(std::string_view text);
// A number in e-notation, its mantissa after a comma or a point: "1e-3" is "bir çarpı on üzeri
// eksi üç", "6,02e23" "altı virgül sıfır iki çarpı on üzeri yirmi üç".
std::optional<std::string> e_notation(std::string_view text);

}  // namespace talvex_textnorm::lang::tr::whitelist
