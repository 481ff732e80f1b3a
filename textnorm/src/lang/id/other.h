#pragma once

// Indonesian forms that are neither numbers, quantities nor dates: web hosts and domain
// endings, `name` tags, Roman numerals, the whitelist and the ruler titles.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::id::other {

// A web host with an optional port and path; without a dot only when `require_dot` is
// false.
bool host(std::string_view text, bool require_dot);

// The tag text `name: "<text>"` with its blanks as no-break spaces; empty while
// recognizing.
std::string name(std::string_view text);

// An upper-case canonical Roman numeral of 1 to 100 and its value.
std::pair<bool, uint32_t> roman_num(std::string_view text);

// The known domain endings, each with its leading dot.
const std::unordered_set<std::string> & DOMAINS();

class WhitelistIndex {
public:
    WhitelistIndex();
    // The expansion of a whitelisted text, or null.
    const std::string * find(std::string_view text) const;

private:
    std::vector<bool>                            lengths_;
    std::array<bool, 256>                        first_bytes_{};
    std::unordered_map<std::string, std::string> map_;
};

namespace whitelist {
const WhitelistIndex & WHITELIST();
}

// The ruler titles and regnal names that may stand before a Roman numeral.
const std::vector<std::string> & TITLES();
// The books of the Bible, before which a chapter and a verse may stand.
const std::vector<std::string> & BIBLE_BOOKS();

}  // namespace talvex_textnorm::lang::id::other
