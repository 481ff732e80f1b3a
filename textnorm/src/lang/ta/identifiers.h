#pragma once

// Written forms that are no amounts: e-mail and web addresses, domains, IPv4-style
// addresses, file names and paths, chemical formulas, letter strings, short code numbers,
// dotted versions, serial codes and Roman numerals after a Tamil context word.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::ta::identifiers {

struct Alternative {
    std::string text;  // tag fields, or the words of a serial reading
    double      weight = 0.0;
};

// The value of the first line of key TAB value `table` whose key is `key`.
std::optional<std::string_view> lookup(std::string_view table, std::string_view key);
// The name of an ASCII lower-case letter.
std::string_view letter_name(char letter);
// The embedded table the verbalizer reads as well.
std::string_view roman_words();

std::vector<Alternative>   electronic(std::string_view text);
std::optional<std::string> letters(std::string_view text);
std::optional<std::string> code_num(std::string_view text);
std::optional<std::string> version_words(std::string_view text, size_t min_parts);
bool                       allowed(char32_t c, std::string_view kind);

bool is_extension(std::string_view label);
bool is_domain_label(std::string_view label);
// Whether a character of the Tamil block may stand in a serial code.
bool serial_tamil(char32_t c);

// The words a Roman numeral may stand beside, in the order they are tried.
const std::array<std::string_view, 22> & roman_context_words();

// A numeral at chars[start] after a Tamil word that is no context word is a regnal number,
// said as the ordinal adjective: its end and the fields of its roman tag.
std::optional<std::pair<size_t, std::string>> regnal(std::u32string_view chars, size_t start);

enum class RunClass { None, Digit, Letter, Tamil };

// Where the check of a code read run by run has got to in a text that grows at its end:
// every character before `at` is read, and the run still open there is closed only by the
// characters after it, so the state holds for every longer text with the same beginning.
struct CodeScan {
    size_t   at = 0;
    size_t   runs = 0;
    size_t   run_start = 0;
    RunClass kind = RunClass::None;
    bool     blank = true;  // whether the words so far would be empty
    bool     joiner_last = false;
    bool     failed = false;  // a character before `at` reads as no code
};

// The serial readings of `text`; unless `written`, the words of a dotted version and of
// a code read run by run are left out (their weights alone are wanted). `scan`, given for
// the ends of one growing text, carries the code check from one end to the next.
std::vector<Alternative> serial(std::string_view text, bool written = true, CodeScan * scan = nullptr);
std::vector<std::string> roman(std::string_view text);

}  // namespace talvex_textnorm::lang::ta::identifiers
