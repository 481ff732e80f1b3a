#pragma once

// Kannada readings that are neither plain numbers, amounts nor dates: listed
// abbreviations and symbols, spelled capital initials, Roman numerals with the words that
// announce them, telephone numbers, electronic addresses, and codes of letters and digits.

#include "graph_utils.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::kn::other {

// `name: "…"` with every space written as U+00A0.
std::string name(std::string_view text);

// The Kannada names of the Latin letters of `text`, joined by spaces.
std::optional<std::string> letters(std::string_view text);

// Whether a span whose text so far is `text` may grow across the space that follows.
bool can_cross_space(std::string_view text);

// Whether a Kannada word of `span` is one a reading starts with (an abbreviation, a month,
// a word announcing a Roman numeral); `space_follows` when a space comes after it.
bool is_word_key(std::u32string_view span, bool space_follows);

// The reading of an abbreviation of the table (ಕಿ.ಮೀ: ಕಿಲೋಮೀಟರ್).
std::optional<std::string_view> abbreviation_reading(std::string_view text);

// The cardinal words of a Roman numeral.
std::optional<std::string_view> roman_cardinal(std::string_view numeral);

// A numeral at chars[start] after a Kannada word that announces none is a regnal number,
// said as the ordinal ("ಎಲಿಜಬೆತ್ II" is ಎಲಿಜಬೆತ್ ಎರಡನೇ): its end and its tag.
struct Regnal {
    size_t end;
    std::string tag;
};
std::optional<Regnal> regnal(std::u32string_view chars, size_t start);

// The Kannada words of one character of an electronic address.
std::optional<std::string_view> symbol_name(std::string_view c);

// The text of a code-of-runs reading ("KA-01-AB"): its tag is written by `runs_tag` for the
// chosen path only, as a span of repeated codes offers one such reading for each of its ends.
constexpr std::string_view DEFERRED_RUNS = "\x01runs";

// The tag of the code-of-runs reading of `text`.
std::string runs_tag(std::string_view text);

// The text of a dotted version reading ("1.2.3", "v2.1"), written by `version_tag` for the
// chosen path only.
constexpr std::string_view DEFERRED_VERSION = "\x01version";

// The tag of the version reading of `text`.
std::string version_tag(std::string_view text);

// The kind of a run of a code ("KA-01-AB"): digits, Latin letters or Kannada letters.
enum class Run { NONE, DIGITS, LATIN, KANNADA };

// The facts the readers ask of a span, gathered one character at a time so that a growing
// span adds only its new character.
struct Facts {
    bool digit = false;
    bool blank = false;
    // Any white space, the wider class.
    bool white = false;
    bool roman_letter = false;
    bool code_mark = false;
    bool address_mark = false;
    // A power: "²", "³", or "^" after "-" or "/".
    bool powered = false;
    // A Latin letter, or one of "/@\\": every electronic reading holds one but an IP address,
    // which holds three full stops.
    bool address_anchor = false;
    size_t dots = 0;
    // The shape of a code of runs, read as the span grows: the kind of the open run, the
    // runs closed before it, and whether a character already rules the shape out.
    Run run = Run::NONE;
    size_t closed_runs = 0;
    bool no_runs = false;
    char32_t previous = 0;

    void add(char32_t c);
};

// Appends the readings of the whole of `text`; the second form is given its characters and
// their facts.
void analyze(std::string_view text, Analyses & out);
void analyze(std::string_view text, std::u32string_view chars, const Facts & facts, Analyses & out);

}  // namespace talvex_textnorm::lang::kn::other
