#pragma once

// Punctuation restoration: the blanks next to each ASCII mark of the normalized output
// are moved back to where the text before normalization had them.

#include <string>
#include <string_view>

namespace talvex_textnorm::punct_post {

std::string post_process_punct(std::string_view input, std::string_view output);

}  // namespace talvex_textnorm::punct_post
