#pragma once

// The Chinese verbalizers: a fast path for plain words and flat money, date and time
// tokens, and a general path that serializes the token and tries its class steps over
// the code points of that text.

#include "../../../tag.h"
#include "../../common.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace talvex_textnorm::lang::zh::verbalizers {

// A cursor over the code points of one serialized token; copy it to save the position.
struct Cur {
    const char32_t * chars = nullptr;
    size_t count = 0;
    size_t pos = 0;

    bool at_end() const {
        return pos >= count;
    }
    char32_t peek() const {
        return chars[pos];
    }
    void skip_ws();
    // Passes `text` when it stands at the position.
    bool eat(std::u32string_view text);
    bool looking_at(std::u32string_view text) const;
    // The value after `prefix` (which ends in the opening quote) up to the next quote.
    std::optional<std::u32string_view> field(std::u32string_view prefix);
    // The value after `prefix` (a name and colon), any white space and a quoted value.
    std::optional<std::u32string_view> field_ws(std::u32string_view prefix);
};

using common::append_chars;

// A class step: reads from the cursor and appends; on false the caller restores both.
using Step = bool (*)(Cur &, std::string &);

// The frame of the class steps: the class name, "{", the body, "}", and the no-break
// space repair of what the body wrote.
bool class_step(Cur & cur, std::string & out, std::u32string_view name, Step body);

// Every U+00A0 appended to `out` since `mark` as a space.
void repair_nbsp(std::string & out, size_t mark);

// The result of a fast path over a flat token.
enum class Direct { NotApplicable, Failure, Success };
using Pair = std::pair<std::string_view, std::string_view>;

// Appends the token's spoken form; false with `out` unchanged when it has none.
bool verbalize_into(const tag::FieldList & fields, std::string & out);

}  // namespace talvex_textnorm::lang::zh::verbalizers
