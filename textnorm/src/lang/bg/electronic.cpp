/*
 * Spells out domain names and identifiers by keeping letters as written, reading digit runs
 * through numeric::digits and naming the separators. The domain reader accepts one narrow shape,
 * while render walks any mix of runs and gives up at the first character it has no word for.
 */
#include "electronic.h"

#include "../common.h"
#include "numeric.h"

#include <array>

namespace talvex_textnorm::lang::bg::electronic {

namespace {

constexpr std::array<std::string_view, 13> TOP_LEVEL = {"ai",  "io",  "bg",  "me",  "eu",  "dev", "com",
                                                        "org", "net", "edu", "gov", "app", "info"};

// The words carry their own blanks, so render adds none around them. An empty result means the
// character has no name.
std::string_view separator_word(char c) {
    switch (c) {
    case '-': return " тире ";
    case '.': return " точка ";
    case '/': return " наклонена черта ";
    case ':': return " двоеточие ";
    case '_': return " долна черта ";
    default: return {};
    }
}

}  // namespace

std::optional<std::string> domain(std::string_view text) {
    const size_t dot = text.find('.');
    if (dot == 0 || dot == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view label = text.substr(0, dot);
    // Everything after the first point must be a listed ending, so "mail.abc.bg" is refused
    // because "abc.bg" is not one.
    const std::string_view top = text.substr(dot + 1);
    for (char c : label) {
        if (!common::is_ascii_letter(char32_t(c))) {
            return std::nullopt;
        }
    }
    if (!common::contains(TOP_LEVEL, top)) {
        return std::nullopt;
    }
    return std::string(label) + " точка " + std::string(top);
}

std::optional<std::string> render(std::string_view text, bool spaced) {
    std::string out;
    size_t run = 0;  // start of the pending run
    int kind = 0;    // 0 none, 1 letters, 2 digits
    // Writes the pending run but doesn't clear it; each caller must then move `run` or reset
    // `kind`, or the run would be written twice.
    const auto flush = [&](size_t end) {
        if (kind == 1) {
            out.append(text.substr(run, end - run));
        } else if (kind == 2) {
            out.append(*numeric::digits(text.substr(run, end - run)));
        }
    };
    for (size_t i = 0; i < text.size(); ++i) {
        // The unsigned cast keeps UTF-8 bytes at 128 and above, so they are neither letter nor
        // digit and end in nullopt below.
        const char32_t c = char32_t(static_cast<unsigned char>(text[i]));
        const int here = common::is_ascii_letter(c) ? 1 : common::is_ascii_digit(c) ? 2 : 0;
        if (here != 0) {
            if (kind != 0 && here != kind) {
                // "B12" with `spaced` writes "B" and a blank here, and the digits 12 wait for the
                // next flush.
                flush(i);
                if (spaced) {
                    out.push_back(' ');
                }
                run = i;
            } else if (kind == 0) {
                run = i;
            }
            kind = here;
            continue;
        }
        const std::string_view word = separator_word(text[i]);
        if (word.empty()) {
            return std::nullopt;
        }
        flush(i);
        kind = 0;
        out.append(word);
    }
    flush(text.size());
    return out;
}

}  // namespace talvex_textnorm::lang::bg::electronic
