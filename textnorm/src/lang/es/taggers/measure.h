#pragma once

// Spanish measures: a number with a unit ("5 km", "2,5 kg", "100 %", "90 km/h", "½ h"),
// a unit written before a number, numbers with multiplier signs or letter codes, and
// short arithmetic equations ("2+2=4").

#include "../mod.h"

#include "../../../text.h"

#include <optional>
#include <string>
#include <vector>

namespace talvex_textnorm::lang::es::taggers::measure {

const text::Table & PLURAL_FEM();
const text::Table & PLURAL_MASC();

// One reading of the measure grammar: its inner tag text, end, weight and identifier.
struct Reading {
    std::string text;
    size_t      end = 0;
    int64_t     weight = 0;
    int32_t     id = 0;
};

// The unit readings at `p` (tag text `units: "..."`); `compound` none reads simple units
// only, some(plural) also compounds with "/" and phrase units.
std::vector<Reading> units(std::u32string_view chars, size_t p, bool plural, std::optional<bool> compound);
// The name of the unit written in letters at `p` before no letter or digit ("kg" kilogramo, "cda"
// cucharada), in the plural where `plural`, whether it is feminine and its end; nothing for none.
struct UnitName {
    std::string name;
    bool feminine;
    size_t end;
};
std::optional<UnitName> unit_name(std::u32string_view chars, size_t p, bool plural);
// `p` and every position reached from it over white space.
std::vector<size_t> ws_then(std::u32string_view chars, size_t p);
// Operands of an arithmetic expression at `p` (text in `text`).
std::vector<Reading> math_numbers(std::u32string_view chars, size_t p);
// The operands and every longer expression built from them with operators.
std::vector<Reading> chain(std::u32string_view chars, std::vector<Reading> operands);

std::vector<Reading> graph(std::u32string_view chars, size_t pos);

// Forgets what was noted about the last text; called before the first position of a text.
void reset_memo(std::u32string_view chars);

class Measure : public Lazy {
public:
    void run(std::u32string_view chars, size_t pos, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::es::taggers::measure
