#include "date.h"

#include "../common.h"
#include "ordinal.h"

#include <array>

namespace talvex_textnorm::lang::uk::date {

std::optional<unsigned> component(std::string_view text, unsigned max) {
    if (text.empty() || text.size() > 2 || !common::all_ascii_digits(text)) {
        return std::nullopt;
    }
    const unsigned v = static_cast<unsigned>(std::stoul(std::string(text)));
    return v >= 1 && v <= max ? std::optional<unsigned>(v) : std::nullopt;
}

std::optional<std::string> day(std::string_view text) {
    const std::optional<unsigned> v = component(text, 31);
    return v ? ordinal::ordinal(std::to_string(*v), ordinal::NEUTER) : std::nullopt;
}

std::optional<std::string> numeric_year(std::string_view text) {
    if (text.size() != 2 && text.size() != 4) {
        return std::nullopt;
    }
    return ordinal::ordinal(text, ordinal::GENITIVE);
}

std::string_view month_name(unsigned month) {
    static constexpr std::array<std::string_view, 12> MONTHS = {
        "січня", "лютого", "березня", "квітня", "травня", "червня",
        "липня", "серпня", "вересня", "жовтня", "листопада", "грудня",
    };
    return MONTHS.at(month - 1);
}

std::string_view month_abbreviation(unsigned month) {
    static constexpr std::array<std::string_view, 12> ABBREVIATIONS = {
        "січ.", "лют.", "бер.", "квіт.", "трав.", "черв.", "лип.", "серп.", "вер.", "жовт.", "лист.", "груд.",
    };
    return ABBREVIATIONS.at(month - 1);
}

}  // namespace talvex_textnorm::lang::uk::date
