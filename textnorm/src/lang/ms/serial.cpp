/*
 * Reads a serial-like token as Malay words by cutting it into runs of digits and letters. number
 * reads one digit run and serves both segment, which walks a mixed token run by run, and
 * number_list, which cuts at a separator. One piece without a reading makes the whole call return
 * nothing, so a caller never gets half a token.
 */
#include "serial.h"

#include <algorithm>

#include "../common.h"
#include "number.h"

namespace talvex_textnorm::lang::ms::serial {

namespace {

constexpr size_t MAX_RUNS = 3;

}  // namespace

std::optional<std::string> number(std::string_view text) {
    if (std::optional<std::string> words = number::cardinal(text)) {
        return words;
    }
    // Reached only when cardinal gave nothing. The length test comes first: a single digit gets no
    // digit-by-digit reading, and text[0] is never read from an empty view.
    if (text.size() >= 2 && (text.size() > 15 || text[0] == '0')) {
        return number::digits(text);
    }
    return std::nullopt;
}

std::optional<std::string> segment(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::string out;
    size_t runs = 0;
    const bool lettered = std::any_of(text.begin(), text.end(),
                                      [](char c) { return common::is_ascii_letter(static_cast<unsigned char>(c)); });
    for (size_t at = 0; at < text.size();) {
        const bool digit = common::is_ascii_digit(static_cast<unsigned char>(text[at]));
        if (!digit && !common::is_ascii_letter(static_cast<unsigned char>(text[at]))) {
            return std::nullopt;
        }
        size_t end = at;
        while (end < text.size() && (digit ? common::is_ascii_digit(static_cast<unsigned char>(text[end]))
                                           : common::is_ascii_letter(static_cast<unsigned char>(text[end])))) {
            ++end;
        }
        // "X1Y" has three runs and passes; "A1B2" opens a fourth and gives nothing.
        if (++runs > MAX_RUNS) {
            return std::nullopt;
        }
        const std::string_view run = text.substr(at, end - at);
        // Beside letters five digits or more are read one by one ("EF123456789MY").
        std::optional<std::string> words = !digit                        ? std::optional<std::string>(std::string(run))
                                           : lettered && run.size() >= 5 ? number::digits(run)
                                                                         : number(run);
        if (!words) {
            return std::nullopt;
        }
        out.append(out.empty() ? "" : " ").append(*words);
        at = end;
    }
    return out;
}

std::optional<std::vector<std::string>> number_list(std::string_view text, char separator) {
    std::vector<std::string> out;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(separator, from);
        // With no separator left, at is npos and substr clamps the length to the rest of the text.
        // A trailing separator leaves an empty last piece, which goes to number like the others.
        std::optional<std::string> words = number(text.substr(from, at - from));
        if (!words) {
            return std::nullopt;
        }
        out.push_back(std::move(*words));
        if (at == std::string_view::npos) {
            return out;
        }
        from = at + 1;
    }
}

}  // namespace talvex_textnorm::lang::ms::serial
