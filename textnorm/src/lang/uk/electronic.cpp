#include "electronic.h"

#include "../common.h"
#include "cardinal.h"

#include <algorithm>
#include <array>
#include <utility>

namespace talvex_textnorm::lang::uk::electronic {

namespace {

constexpr std::array<std::pair<char, std::string_view>, 12> SYMBOLS = {{
    {'#', "решітка"},
    {'%', "відсоток"},
    {'&', "і"},
    {'+', "плюс"},
    {'-', "дефіс"},
    {'.', "крапка"},
    {'/', "слеш"},
    {':', "двокрапка"},
    {'=', "дорівнює"},
    {'?', "знак питання"},
    {'_', "підкреслення"},
    {'~', "тильда"},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 10> DOMAINS = {{
    {"com", "ком"},
    {"org", "орг"},
    {"net", "нет"},
    {"edu", "еду"},
    {"gov", "гов"},
    {"dev", "дев"},
    {"app", "апп"},
    {"ua", "ю ей"},
    {"ai", "ай"},
    {"io", "і о"},
}};

std::string_view symbol_word(char c) {
    for (const auto & [symbol, word] : SYMBOLS) {
        if (symbol == c) {
            return word;
        }
    }
    return {};
}

}  // namespace

std::optional<std::string> sequence(std::string_view text, std::string_view allowed) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(text.size() * 6);
    for (const char c : text) {
        std::string_view word = cardinal::latin_name(static_cast<unsigned char>(c));
        if (word.empty() && c >= '0' && c <= '9') {
            word = cardinal::digit_word(c);
        }
        if (word.empty() && allowed.find(c) != std::string_view::npos) {
            word = symbol_word(c);
        }
        if (word.empty()) {
            return std::nullopt;
        }
        if (!out.empty()) {
            out.push_back(' ');
        }
        out.append(word);
    }
    return out;
}

std::optional<Host> host(std::string_view text) {
    const size_t dot = text.rfind('.');
    if (dot == std::string_view::npos || dot == 0) {
        return std::nullopt;
    }
    const std::string_view domain = text.substr(dot + 1);
    if (domain.size() < 2 || domain.size() > 3 || !std::all_of(domain.begin(), domain.end(), [](char c) {
            return common::is_ascii_letter(static_cast<unsigned char>(c));
        })) {
        return std::nullopt;
    }
    std::string_view spoken;
    for (const auto & [key, words] : DOMAINS) {
        if (key == domain) {
            spoken = words;
        }
    }
    if (domain.size() == 3 && spoken.empty()) {
        return std::nullopt;
    }
    Host h;
    for (size_t at = 0;;) {
        const size_t end = text.find('.', at);
        const std::optional<std::string> label = sequence(text.substr(at, end - at), HOST_SYMBOLS);
        if (!label) {
            return std::nullopt;
        }
        h.words += *label + " крапка ";
        if (end == dot) {
            break;
        }
        at = end + 1;
    }
    if (spoken.empty()) {
        h.words += *sequence(domain, "");
        h.uncommon = true;
    } else {
        h.words.append(spoken);
    }
    return h;
}

}  // namespace talvex_textnorm::lang::uk::electronic
