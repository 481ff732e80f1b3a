#include "measure.h"

#include "../common.h"
#include "numeric.h"

namespace talvex_textnorm::lang::bg::measure {

namespace {

void add_count(std::vector<std::string> & out, std::string_view count, Gender gender, std::string_view singular,
               std::string_view plural) {
    const std::optional<std::string> words = numeric::number(count, gender);
    if (!words) {
        return;
    }
    if (count == "1") {
        out.push_back(*words + " " + std::string(singular));
    }
    out.push_back(*words + " " + std::string(plural));
}

// The count of `digits` and the noun after it.
std::optional<std::string> counted(std::string_view digits, Gender gender, std::string_view singular,
                                   std::string_view plural) {
    const std::optional<std::string> words = numeric::number(digits, gender);
    return words ? std::optional<std::string>(*words + " " + std::string(digits == "1" ? singular : plural))
                 : std::nullopt;
}

}  // namespace

std::optional<std::string> coordinate(std::string_view text) {
    static constexpr std::string_view SIDES[] = {"северна ширина", "южна ширина", "източна дължина", "западна дължина"};
    const std::string_view sign = common::strip_sign_word(text, "минус ", "плюс ");
    const std::optional<common::CoordinateParts> written = common::coordinate_parts(text);
    if (!written || !written->parts[1] || (!sign.empty() && written->side)) {
        return std::nullopt;
    }
    const auto & [d, m, s] = written->parts;
    const std::optional<std::string> degrees = counted(*d, MASCULINE, "градус", "градуса");
    const std::optional<std::string> minutes = counted(*m, FEMININE, "минута", "минути");
    const std::optional<std::string> seconds = s ? counted(*s, FEMININE, "секунда", "секунди") : std::nullopt;
    if (!degrees || !minutes) {
        return std::nullopt;
    }
    std::string words = std::string(sign) + *degrees + " " + *minutes + (seconds ? " " + *seconds : "");
    return written->side ? words + " " + std::string(SIDES[*written->side]) : words;
}

char32_t last_char(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) {
        --i;
    }
    return text::next_char(text, i);
}

bool before_suffix(std::string_view text, std::string_view suffix, std::string_view & before) {
    if (!common::ends_with(text, suffix)) {
        return false;
    }
    before = text.substr(0, text.size() - suffix.size());
    if (common::ends_with(before, " ")) {
        before.remove_suffix(1);
    }
    return true;
}

const std::unordered_map<char32_t, std::vector<Unit>> & units() {
    static const auto TABLE = [] {
        std::unordered_map<char32_t, std::vector<Unit>> out;
        for_each_row("bg-units.tsv", [&out](const std::vector<std::string_view> & fields) {
            if (fields.size() < 4 || fields[0].empty()) {
                return;
            }
            out[last_char(fields[0])].push_back(
                {std::string(fields[0]), std::string(fields[1]), std::string(fields[2]), fields[3] == "f"});
        });
        return out;
    }();
    return TABLE;
}

const std::vector<Unit> & units_ending(std::string_view text) {
    static const std::vector<Unit> NONE;
    const auto & table = units();
    const auto found = text.empty() ? table.end() : table.find(last_char(text));
    return found == table.end() ? NONE : found->second;
}

std::vector<std::string> base(std::string_view text) {
    std::vector<std::string> out;
    for (const Unit & unit : units_ending(text)) {
        std::string_view count;
        if (!before_suffix(text, unit.written, count)) {
            continue;
        }
        add_count(out, count, unit.feminine ? FEMININE : MASCULINE, unit.singular, unit.plural);
        if (const std::optional<std::string> words = numeric::decimal(count)) {
            out.push_back(*words + " " + unit.plural);
        }
        std::string_view rest;
        if (numeric::strip_minus(count, rest)) {
            std::optional<std::string> words = numeric::number(rest, MASCULINE);
            if (!words) {
                words = numeric::decimal(rest);
            }
            if (words) {
                out.push_back("минус " + *words + " " + unit.plural);
            }
        }
    }
    return out;
}

std::vector<std::string> percent(std::string_view text) {
    std::vector<std::string> out;
    std::string_view count;
    if (before_suffix(text, "%", count)) {
        add_count(out, count, MASCULINE, "процент", "процента");
        if (const std::optional<std::string> words = numeric::decimal(count)) {
            out.push_back(*words + " процента");
        }
    }
    if (before_suffix(text, "‰", count)) {
        add_count(out, count, MASCULINE, "промил", "промила");
    }
    return out;
}

bool numeric_body(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const char32_t c = text::next_char(text, i);
        const bool ok =
            common::is_ascii_digit(c) || text::among(U" ,-.+~≈<>≥≤≠\u00A0\u00B1\u2013\u2014\u2026\u2212", c);
        if (!ok) {
            return false;
        }
    }
    return true;
}

}  // namespace talvex_textnorm::lang::bg::measure
