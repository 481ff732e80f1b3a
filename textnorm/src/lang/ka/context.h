#pragma once

// Codes that mix letters and digits, dotted numbers and versions, powers, and Roman
// numerals licensed by a word next to them.

#include <optional>
#include <utility>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ka::context {

// The spoken reading of a serial as a cardinal tag, or nothing.
std::optional<std::string> serial(std::string_view text);
// The words of a dotted number ("1.2.3") or of a version ("v2.1" ვერსია ორი წერტილი ერთი); empty
// for a dotted number that no reading takes, nothing for other text.
std::optional<std::string> dotted(std::string_view text);
// The words of a number in e-notation ("3e8" სამჯერ ათი მერვე ხარისხში), or nothing.
std::optional<std::string> e_notation_words(std::string_view text);
// 0.1 for each zero-led run of two or more digits before any "^".
double serial_weight(std::string_view text);
// The value 1 to 100 of a Roman numeral in its canonical capital form.
std::optional<unsigned> roman_value(std::string_view text);
// Two rising roman numerals joined by a dash ("XIX–XX"), their values.
std::optional<std::pair<unsigned, unsigned>> roman_range(std::string_view text);
// The text without one ordinal mark at its end ("XX-ე" gives XX).
std::string_view strip_mark(std::string_view text);

// Words before a numeral ("თავი IV"), after it ("XX საუკუნე"), and rulers' names.
bool pre_word(std::string_view word);
bool post_word(std::string_view word);
// Whether `word` is a form of ვერსია, before which "2.1" is a version ("ვერსია 2.1").
bool version_word(std::string_view word);
bool monarch_word(std::string_view word);

}  // namespace talvex_textnorm::lang::ka::context
