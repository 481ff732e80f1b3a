#pragma once

// Czech technical strings: identifiers spelled with the names of their marks, web
// domains, version numbers and the readings of an e-mail user part.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::cs::technical {

std::optional<std::string> spell_chars(std::string_view text);
// Runs of white space as one blank, none at either end.
std::string                clean(std::string_view text);
std::optional<std::string> num(std::string_view text);
std::optional<std::string> domain(std::string_view text);
// Parts joined by '.', their count from `min_parts` to `max_parts`.
std::optional<std::string> version(std::string_view text, size_t min_parts, size_t max_parts);
// A version of two parts and a build number of four or five digits after them: «10.0.19045»
// deset tečka nula tečka devatenáct tisíc čtyřicet pět.
std::optional<std::string> version_with_build(std::string_view text);
bool                       may_cross_space(std::string_view word);

namespace email_users {

// The most readings one user part gives: each digit may start a group of one, two or
// three, so the readings would grow exponentially with a run of digits.
constexpr size_t MAX_READINGS = 64;

// Appends to `out` the readings of `rest` after `buffer`, digits alone first, then in
// groups of two and three, at most MAX_READINGS in all.
void visit(std::string_view rest, std::string & buffer, std::vector<std::string> & out);

// Every reading of an e-mail user part, in the order of `visit`; none when it holds a
// character no reading takes (so no branch is walked that ends without a reading).
std::vector<std::string> readings(std::string_view user);

}  // namespace email_users

}  // namespace talvex_textnorm::lang::cs::technical
