#include "electronic.h"

#include "basic.h"

#include "../common.h"

#include <array>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::nb::electronic {

namespace {

using Pair = std::pair<std::string_view, std::string_view>;

constexpr std::array<std::pair<char, std::string_view>, 12> SYMBOL_WORDS = {{
    {'#', " nummer "},
    {'%', " prosent "},
    {'&', " og "},
    {'+', " pluss "},
    {'-', " bindestrek "},
    {'.', " punktum "},
    {'/', " skråstrek "},
    {':', " kolon "},
    {'=', " lik "},
    {'?', " spørsmålstegn "},
    {'_', " understrek "},
    {'~', " tilde "},
}};

constexpr std::string_view WEB_SYMBOLS = ".:/?=&#%-_+~";
constexpr std::string_view LOCAL_SYMBOLS = "._-+";
constexpr std::string_view DOMAIN_SYMBOLS = "-";

constexpr std::array<Pair, 6> ENDINGS = {{
    {".dev", "d e v"},
    {".ai", "a i"},
    {".io", "i o"},
    {".no", "n o"},
    {".com", "com"},
    {".org", "org"},
}};

constexpr std::array<Pair, 2> SCHEMES = {{
    {"http://", "h t t p kolon dobbelt skråstrek "},
    {"https://", "h t t p s kolon dobbelt skråstrek "},
}};

bool is_letter(char c) {
    return common::is_ascii_letter(static_cast<unsigned char>(c));
}

bool is_digit(char c) {
    return common::is_ascii_digit(static_cast<unsigned char>(c));
}

std::optional<std::string> words(std::string_view text) {
    return number::cardinal(text, false);
}

// Parts of at most three bytes with words, joined by " punktum "; nothing otherwise. The third
// and last of three may be a build of four to eight digits, spelled: 10.0.19045.
std::optional<std::string> dotted(const std::vector<std::string_view> & parts) {
    std::string out;
    for (const std::string_view part : parts) {
        const bool build = parts.size() == 3 && part.data() == parts.back().data() && part.size() >= 4 &&
                           part.size() <= 8 && common::only_ascii_digits(part);
        const std::optional<std::string> w = build              ? basic::digits(part)
                                             : part.size() <= 3 ? words(part)
                                                                : std::nullopt;
        if (!w) {
            return std::nullopt;
        }
        if (!out.empty()) {
            out += " punktum ";
        }
        out += *w;
    }
    return out;
}

std::optional<std::string> email(std::string_view text) {
    const size_t at = text.find('@');
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::vector<std::string_view> parts = split(text.substr(at + 1), '.');
    if (parts.size() < 2) {
        return std::nullopt;
    }
    std::optional<std::string> out = render(text.substr(0, at), LOCAL_SYMBOLS);
    if (!out) {
        return std::nullopt;
    }
    *out += " krøllalfa ";
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::optional<std::string> part = render(parts[i], DOMAIN_SYMBOLS);
        if (!part) {
            return std::nullopt;
        }
        if (i > 0) {
            *out += " punktum ";
        }
        *out += *part;
    }
    return out;
}

// «12.345.678.901» groups thousands: a number with a part above 255 is no address.
bool grouped_thousands(std::string_view text, const std::vector<std::string_view> & parts) {
    if (!number::parse_cardinal(text)) {
        return false;
    }
    for (const std::string_view part : parts) {
        if (part.size() == 3 && part > "255") {
            return true;
        }
    }
    return false;
}

void add_power(Readings & out, std::string_view text) {
    const size_t caret = text.find('^');
    if (caret == std::string_view::npos) {
        return;
    }
    const std::string_view base = text.substr(0, caret);
    std::optional<std::string> base_words = words(base);
    if (!base_words && base.size() == 1 && is_letter(base[0])) {
        base_words = std::string(base);
    }
    if (!base_words) {
        return;
    }
    const std::string_view exponent = text.substr(caret + 1);
    if (exponent == "3") {
        out.push_back({*base_words + " i tredje", 0.0});
    } else if (exponent == "2") {
        out.push_back({*base_words + " i andre", 0.0});
    }
    if (std::optional<std::string> e = words(exponent)) {
        out.push_back({*base_words + " opphøyd i " + *e, 0.0});
    }
}

size_t run_end(std::string_view text, size_t at, bool (*in_run)(char)) {
    while (at < text.size() && in_run(text[at])) {
        ++at;
    }
    return at;
}

// «4G», «COVID-19», «MP3», «B2B».
std::optional<std::string> code(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    for (const char c : text) {
        if (!is_letter(c) && !is_digit(c) && c != '-') {
            return std::nullopt;
        }
    }
    if (is_digit(text[0])) {
        const size_t digits_end = run_end(text, 0, is_digit);
        if (digits_end == text.size() || run_end(text, digits_end, is_letter) != text.size()) {
            return std::nullopt;
        }
        const std::optional<std::string> w = words(text.substr(0, digits_end));
        if (!w) {
            return std::nullopt;
        }
        return *w + " " + std::string(text.substr(digits_end));
    }
    if (!is_letter(text[0])) {
        return std::nullopt;
    }
    size_t at = run_end(text, 0, is_letter);
    std::string out(text.substr(0, at));
    bool any_digits = false;
    // A hyphen inside a code is not spoken: PG-13 is PG tretten, A4-papir A fire papir.
    while (at < text.size()) {
        at += text[at] == '-' ? 1 : 0;
        const size_t digits_end = run_end(text, at, is_digit);
        const std::optional<std::string> w = digits_end > at ? words(text.substr(at, digits_end - at)) : std::nullopt;
        if (!w) {
            return std::nullopt;
        }
        out += " ";
        out += *w;
        any_digits = true;
        at = digits_end;
        if (at == text.size()) {
            break;
        }
        at += text[at] == '-' ? 1 : 0;
        const size_t letters_end = run_end(text, at, is_letter);
        if (letters_end == at) {
            return std::nullopt;
        }
        out += " ";
        out += text.substr(at, letters_end - at);
        at = letters_end;
    }
    if (!any_digits) {
        return std::nullopt;
    }
    return out;
}

}  // namespace

std::optional<std::string> render(std::string_view text, std::string_view allowed) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::string out;
    for (const char c : text) {
        if (is_letter(c)) {
            out += c;
            continue;
        }
        if (is_digit(c)) {
            out += ' ';
            out += *basic::digits(std::string_view(&c, 1));
            out += ' ';
            continue;
        }
        if (allowed.find(c) == std::string_view::npos) {
            return std::nullopt;
        }
        bool found = false;
        for (const auto & symbol : SYMBOL_WORDS) {
            if (symbol.first == c) {
                out += symbol.second;
                found = true;
                break;
            }
        }
        if (!found) {
            return std::nullopt;
        }
    }
    return out;
}

Readings parse(std::string_view text) {
    Readings out;
    // A full stop after an address ends the sentence.
    for (const Pair & scheme : SCHEMES) {
        if (text.size() >= scheme.first.size() && common::starts_with(text, scheme.first) && text.back() != '.') {
            if (std::optional<std::string> r = render(text.substr(scheme.first.size()), WEB_SYMBOLS)) {
                out.push_back({std::string(scheme.second) + *r, 0.0});
            }
        }
    }
    for (const Pair & ending : ENDINGS) {
        if (text.size() <= ending.first.size() || !common::ends_with(text, ending.first)) {
            continue;
        }
        // The name's labels are letters, www spelled: www.vg.no is w w w punktum vg punktum n o.
        std::string words;
        for (const std::string_view label : common::split(text.substr(0, text.size() - ending.first.size()), '.')) {
            if (label.empty() || run_end(label, 0, is_letter) != label.size()) {
                words.clear();
                break;
            }
            words += label == "www" ? "w w w" : std::string(label);
            words += " punktum ";
        }
        if (!words.empty()) {
            out.push_back({words + std::string(ending.second), 0.0});
        }
    }
    if (std::optional<std::string> e = email(text)) {
        out.push_back({std::move(*e), 0.0});
    }
    // A handle or a hashtag: «@ola_nordmann», «#ferie».
    if (text.size() > 1 && (text[0] == '@' || text[0] == '#') && is_letter(text[1])) {
        if (std::optional<std::string> r = render(text.substr(1), "_")) {
            out.push_back({(text[0] == '@' ? "krøllalfa " : "hashtag ") + *r, 0.0});
        }
    }
    const std::vector<std::string_view> parts = split(text, '.');
    if ((parts.size() == 3 || parts.size() == 4) && !grouped_thousands(text, parts)) {
        if (std::optional<std::string> d = dotted(parts)) {
            out.push_back({std::move(*d), parts.size() == 4 ? -0.1 : 0.0});
        }
    }
    if (text.size() >= 4 && common::starts_with(text, "iOS ")) {
        const std::vector<std::string_view> version = split(text.substr(4), '.');
        if (version.size() == 3) {
            if (std::optional<std::string> d = dotted(version)) {
                out.push_back({"iOS " + *d, 0.0});
            }
        }
    }
    if (common::starts_with(text, "v")) {
        const std::string_view rest = text.substr(1);
        const size_t dot = rest.find('.');
        if (dot != std::string_view::npos && rest.size() == dot + 2 && dot <= 3) {
            const std::optional<std::string> major = words(rest.substr(0, dot));
            const std::optional<std::string> minor = basic::digits(rest.substr(dot + 1));
            if (major && minor) {
                out.push_back({"v " + *major + " punktum " + *minor, 0.0});
            }
        }
        // v2.3.1: major, minor and patch.
        const std::vector<std::string_view> version = split(rest, '.');
        if (version.size() == 3) {
            if (std::optional<std::string> d = dotted(version)) {
                out.push_back({"v " + *d, 0.0});
            }
        }
    }
    add_power(out, text);
    if (std::optional<std::string> c = code(text)) {
        out.push_back({std::move(*c), 0.0});
    }
    return out;
}

}  // namespace talvex_textnorm::lang::nb::electronic
