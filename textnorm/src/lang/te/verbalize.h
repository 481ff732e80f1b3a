#pragma once

// Speaks the Telugu tokens: the taggers write their values as words already, so the
// verbalizers choose, order and join them.

#include "../../tag.h"
#include "../common.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::te::verbalize {

// The words of one token (exactly one field), no-break spaces written as blanks; nothing
// when the fields do not fit.
std::optional<std::string> verbalize(const tag::FieldList & fields);

// "ఋణ " for `negative: "true"` at the cursor, "" for no such field, nothing for another value.
std::optional<std::string_view> sign(common::Fields & cursor);

std::optional<std::string> cardinal(const tag::FieldList & fields);
std::optional<std::string> ordinal(const tag::FieldList & fields);
std::optional<std::string> decimal(const tag::FieldList & fields);
std::optional<std::string> fraction(const tag::FieldList & fields);
std::optional<std::string> date(const tag::FieldList & fields);
std::optional<std::string> time(const tag::FieldList & fields);
std::optional<std::string> roman_v(const tag::FieldList & fields);
std::optional<std::string> telephone(const tag::FieldList & fields);
std::optional<std::string> money(const tag::FieldList & fields);
std::optional<std::string> measure(const tag::FieldList & fields);
std::optional<std::string> electronic(const tag::FieldList & fields);
// The words of an address piece: letter runs as written, digits and signs as words.
std::optional<std::string> verbalize_electronic_content(std::string_view text);
std::optional<std::string_view> symbol_to_te(char32_t c);

// "నాలుగు" as "నాలుగింటిలో", "వంద" as "వందలో", "రెండు వేలు" as "రెండు వేలలో": the denominator
// of "three of four".
std::string locative_denominator(std::string_view words);

// Appends `text` with every no-break space written as a blank.
void append_spoken(std::string & out, std::string_view text);
// The hours and minutes of a clock time: "పది గంటల ముప్పై నిమిషాలు".
void append_time_hm(std::string & out, std::string_view hours, std::string_view minutes);

}  // namespace talvex_textnorm::lang::te::verbalize
