#pragma once

// The Romanian candidate generator: every reading of a span other than a bare digit
// string, a plain clock time or a simple money or measure token, as weighted records in a
// fixed order of categories. Both passes (proposing and materializing) list the same
// records, so that a record's position names it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ro {

enum Category : uint32_t {
    ABBREVIATION = 0,
    CONTEXT = 1,
    DATE = 2,
    TIME = 3,
    ELECTRONIC = 4,
    TELEPHONE = 5,
    MONEY = 6,
    MONEY_RANGE = 7,
    MEASURE = 8,
    DECIMAL = 9,
    FRACTION = 10,
    ORDINAL = 11,
    CARDINAL = 12,
    VERBATIM = 13,
};

constexpr uint64_t VERBATIM_WEIGHT = 100000000;

struct Record {
    uint64_t weight = 0;
    uint32_t category = 0;
    std::string text;  // tag text; empty unless building, and always for VERBATIM
};

std::vector<Record> outputs(std::string_view text, bool build);

// Whether `word` is the name of a month, in lower case.
bool is_month(std::string_view word);
// Whether the point of the abbreviation `text` also ends its sentence where one ends: etc.,
// î.Hr.
bool is_closing_abbreviation(std::string_view text);

// A hashtag or a handle read, "#TTS", "@user": hashtag TTS, arond user.
std::optional<std::string> tag_reading(std::string_view text);

// The given names that may stand before a regnal number.
const std::vector<std::string> & regnal_names();

}  // namespace talvex_textnorm::lang::ro
