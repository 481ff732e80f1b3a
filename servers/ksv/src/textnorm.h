#pragma once

// The server's door to the text normalizer: one handle of its C interface, the
// request language mapped to the normalizer's language through the languages
// table, and the generation markers U+E002 to U+E00A kept out of normalization.

#include <memory>
#include <string>

struct talvex_textnorm_handle;

namespace ksv {

class TextNormalizer {
  public:
    struct Delete {
        void operator()(talvex_textnorm_handle * handle) const;
    };

    TextNormalizer();

    // `language` is a server language code ("en_us"); a code outside the
    // languages table only has the text's line breaks collapsed.
    std::string normalize(const std::string & text, const std::string & language) const;

  private:
    std::unique_ptr<talvex_textnorm_handle, Delete> handle_;
};

}  // namespace ksv
