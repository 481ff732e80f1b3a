#pragma once

// The spoken parts of Ukrainian web and e-mail addresses: strings spelled character by
// character and host names read label by label.

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::uk::electronic {

// Symbol sets a caller may allow in `sequence`.
inline constexpr std::string_view HOST_SYMBOLS = "-";
inline constexpr std::string_view USER_SYMBOLS = ".-_+";
inline constexpr std::string_view URL_SYMBOLS = ":/.-_~?=&%#+";

// Latin letters by name, digits one by one and the allowed symbols by name; none for
// any other character or an empty text.
std::optional<std::string> sequence(std::string_view text, std::string_view allowed);

struct Host {
    std::string words;
    bool        uncommon = false;  // a two-letter domain other than ua, ai, io
};
// Labels spelled with " крапка " between them and a spoken top-level domain.
std::optional<Host> host(std::string_view text);

}  // namespace talvex_textnorm::lang::uk::electronic
