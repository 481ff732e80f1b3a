#pragma once

// Turkish electronic addresses: dotted numbers, web addresses after a scheme, bare domains
// with a known ending, mail addresses, and hashtags and handles.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::tr::electronic {

std::vector<std::string> readings(std::string_view text);
size_t count(std::string_view text);
// A hashtag or a handle (#seçim2023, @ahmet_yilmaz): the sign's word, then the words as
// written, each number read and each underscore said; nothing for any other text.
std::optional<std::string> tag_words(std::string_view text);

// The domain readings of `text`; `scheme` allows a host without ending and a port.
std::vector<std::string> domain_tail(std::string_view text, bool scheme);
size_t domain_count(std::string_view text, bool scheme, bool path);

// Whether `text` starts with one of the schemes a span may begin with ("http://",
// "https://", "ftp://").
bool starts_with_web_scheme(std::string_view text);

}  // namespace talvex_textnorm::lang::tr::electronic
