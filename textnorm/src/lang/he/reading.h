#pragma once

// A reading of a span: its spoken words (blanks between words) and its cost in millionths.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::he {

struct Reading {
    std::string words;
    int64_t     weight = 0;
};

using Readings = std::vector<Reading>;

// A category's reading function: every reading of a span text, in a fixed order.
using ReadingsFn = Readings (*)(std::string_view text);

// Receives the weight of each reading, in reading order.
using WeightSink = std::function<void(int64_t)>;

// Whether `text` begins with "-" or the minus sign U+2212; `rest` is the text after it.
bool strip_minus(std::string_view text, std::string_view & rest);

// Whether the code point of `text` at byte `i` is a dash (-, maqaf, en dash, em dash);
// `width` is its length in bytes.
bool dash_at(std::string_view text, size_t i, size_t & width);
// The first byte at or after `from` that may begin a dash (the size when there is none):
// dash_at is false at every character before it.
size_t dash_start(std::string_view text, size_t from);

// The pieces of `text` between the occurrences of `separator`, empty ones kept.
std::vector<std::string_view> split(std::string_view text, std::string_view separator);

// The readings of `pieces` by `read` joined by `joiner`; nothing when a piece has none.
template <typename Read>
std::optional<std::string> read_pieces(const std::vector<std::string_view> & pieces, std::string_view joiner,
                                       Read && read) {
    std::string out;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::optional<std::string> words = read(pieces[i]);
        if (!words) {
            return std::nullopt;
        }
        out += i == 0 ? std::string_view() : joiner;
        out += *words;
    }
    return out;
}

// The pieces of `text` between its dashes.
std::vector<std::string_view> split_dashes(std::string_view text);

// `text` less one blank at its end or its start.
std::string_view drop_last_blank(std::string_view text);
std::string_view drop_first_blank(std::string_view text);

}  // namespace talvex_textnorm::lang::he
