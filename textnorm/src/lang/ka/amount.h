#pragma once

// Georgian amounts: the currency vocabulary, the money reader and the unit words of
// measures.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::ka::amount {

using Reading = std::pair<std::string, double>;

// Whether some currency or minor-unit key begins with `c`.
bool currency_initial(char32_t c);
// Whether `text` begins, byte for byte, with a currency key.
bool begins_with_currency_key(std::string_view text);
// Whether the money branch should ask `money` about the span (a currency key at its
// start or a currency or minor-unit key at its end).
bool holds_currency(std::string_view text);

struct Per {
    std::string_view body;
    std::string_view word;  // empty when no per-unit ending
};
Per per(std::string_view text);

std::vector<Reading> money(std::string_view text);

// The tag with its first `currency` value glued to `ending`.
std::string attach(std::string_view tag, std::string_view ending);

// The text with ASCII capitals lowered, as the unit tables other than the Latin one
// are keyed.
std::string ascii_lower(std::string_view text);
// A case ending glued to a unit word; a unit named with a scale in the instrumental
// ("გრადუსი ცელსიუსით") or a rate in the locative ("კილომეტრი საათში") takes it on the
// head noun: 180 °C-ზე is გრადუსზე ცელსიუსით, 120 კმ/სთ-ით is კილომეტრით საათში.
std::string glue_unit(std::string_view word, std::string_view suffix);
// The unit words of a unit text (with a glued case ending), without repeats; the period
// units take part when `periods` is set.
std::vector<std::string> units(std::string_view text, bool periods);
// The longest key of the unit tables, in bytes.
size_t max_unit_bytes();

}  // namespace talvex_textnorm::lang::ka::amount
