#include "technical.h"

#include "numbers.h"

#include "../common.h"

#include "../../text.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::cs::technical {

namespace {

struct Spoken {
    char             mark;
    std::string_view words;
};

constexpr std::array<Spoken, 9> MARKS = {{
    {'&', " a "},
    {'=', " rovná se "},
    {'-', " pomlčka "},
    {'/', " lomítko "},
    {'~', " tilda "},
    {'.', " tečka "},
    {'?', " otazník "},
    {':', " dvojtečka "},
    {'_', " podtržítko "},
}};

constexpr std::array<std::string_view, 8> CROSSING_WORDS = {"iOS",     "ios",     "macOS", "Python",
                                                            "python",  "Android", "android", "Windows"};

constexpr std::array<std::string_view, 7> TOP_LEVEL = {"com", "org", "net", "edu", "gov", "dev", "app"};

bool is_letter(char c) {
    return common::is_ascii_letter(static_cast<unsigned char>(c));
}

bool is_digit(char c) {
    return common::is_ascii_digit(static_cast<unsigned char>(c));
}

}  // namespace

std::optional<std::string> spell_chars(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (is_letter(c)) {
            out += c;
        } else if (is_digit(c)) {
            out += ' ';
            out += *numbers::cardinal(std::string_view(&c, 1));
            out += ' ';
        } else {
            const Spoken * spoken = nullptr;
            for (const Spoken & s : MARKS) {
                if (s.mark == c) {
                    spoken = &s;
                }
            }
            if (spoken == nullptr) {
                return std::nullopt;
            }
            out += spoken->words;
        }
    }
    return out;
}

std::string clean(std::string_view text) {
    std::string out;
    bool blank = false;
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        const char32_t c = text::next_char(text, i);
        if (text::is_white_space(c)) {
            blank = true;
            continue;
        }
        if (blank && !out.empty()) {
            out += ' ';
        }
        blank = false;
        out += text.substr(at, i - at);
    }
    return out;
}

std::optional<std::string> num(std::string_view text) {
    if (text.size() == 1 && is_digit(text[0])) {
        return numbers::cardinal(text);
    }
    if ((text.size() == 2 || text.size() == 3) && common::all_ascii_digits(text) && text[0] != '0') {
        return numbers::cardinal(text);
    }
    return std::nullopt;
}

std::optional<std::string> domain(std::string_view text) {
    const size_t dot = text.rfind('.');
    if (dot == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view name = text.substr(0, dot);
    const std::string_view top = text.substr(dot + 1);
    if (top.empty() || !std::all_of(top.begin(), top.end(), is_letter)) {
        return std::nullopt;
    }
    if (top.size() != 2 && !common::contains(TOP_LEVEL, top) && top != "info") {
        return std::nullopt;
    }
    for (std::string_view piece : common::split(name, '.')) {
        const bool good = !piece.empty() && std::all_of(piece.begin(), piece.end(), [](char c) {
            return is_letter(c) || is_digit(c) || c == '-' || c == '_';
        });
        if (!good) {
            return std::nullopt;
        }
    }
    std::optional<std::string> spoken = spell_chars(name);
    if (!spoken) {
        return std::nullopt;
    }
    return *spoken + " tečka " + (top == "edu" ? std::string("e d u") : std::string(top));
}

std::optional<std::string> version(std::string_view text, size_t min_parts, size_t max_parts) {
    const size_t parts = static_cast<size_t>(std::count(text.begin(), text.end(), '.')) + 1;
    if (parts < min_parts || parts > max_parts) {
        return std::nullopt;
    }
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c == '.' || common::is_ascii_digit(c); })) {
        return std::nullopt;  // a part that is no number
    }
    // Each part is a number of one to three digits not led by 0, and a grouped number
    // (a short first group, then groups of three) is no version.
    bool grouped = parts >= 3;
    for (size_t from = 0, k = 0; from <= text.size(); ++k) {
        const size_t dot = std::min(text.find('.', from), text.size());
        const size_t length = dot - from;
        if (length == 0 || length > 3 || (length > 1 && text[from] == '0')) {
            return std::nullopt;
        }
        grouped = grouped && (k == 0 || length == 3);
        from = dot + 1;
    }
    if (grouped) {
        return std::nullopt;
    }
    std::string out;
    for (size_t from = 0; from <= text.size();) {
        const size_t dot = std::min(text.find('.', from), text.size());
        if (from > 0) {
            out += " tečka ";
        }
        out += *numbers::cardinal(text.substr(from, dot - from));
        from = dot + 1;
    }
    return out;
}

std::optional<std::string> version_with_build(std::string_view text) {
    const size_t dot = text.rfind('.');
    if (dot == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view build = text.substr(dot + 1);
    if (build.size() < 4 || build.size() > 5 || build[0] == '0' || !common::all_ascii_digits(build)) {
        return std::nullopt;
    }
    const std::optional<std::string> head = version(text.substr(0, dot), 2, 2);
    return head ? std::optional<std::string>(*head + " tečka " + *numbers::cardinal(build)) : std::nullopt;
}

bool may_cross_space(std::string_view word) {
    return common::contains(CROSSING_WORDS, word);
}

namespace email_users {

void visit(std::string_view rest, std::string & buffer, std::vector<std::string> & out) {
    if (out.size() >= MAX_READINGS) {
        return;
    }
    if (rest.empty()) {
        out.push_back(clean(buffer));
        return;
    }
    const size_t mark = buffer.size();
    const char c = rest[0];
    if (is_letter(c)) {
        buffer += c;
        visit(rest.substr(1), buffer, out);
        buffer.resize(mark);
        return;
    }
    if (c == '_' || c == '.' || c == '-') {
        buffer += c == '_' ? " podtržítko " : c == '.' ? " tečka " : " pomlčka ";
        visit(rest.substr(1), buffer, out);
        buffer.resize(mark);
        return;
    }
    if (!is_digit(c)) {
        return;
    }
    for (size_t group = 1; group <= 3; ++group) {
        if (group > rest.size() || !common::all_ascii_digits(rest.substr(0, group)) || (group > 1 && c == '0')) {
            break;
        }
        buffer += ' ';
        buffer += *numbers::cardinal(rest.substr(0, group));
        buffer += ' ';
        visit(rest.substr(group), buffer, out);
        buffer.resize(mark);
    }
}

std::vector<std::string> readings(std::string_view user) {
    std::vector<std::string> out;
    const bool readable = std::all_of(user.begin(), user.end(), [](char c) {
        return is_letter(c) || is_digit(c) || c == '_' || c == '.' || c == '-';
    });
    if (readable) {
        std::string buffer;
        visit(user, buffer, out);
    }
    return out;
}

}  // namespace email_users

}  // namespace talvex_textnorm::lang::cs::technical
