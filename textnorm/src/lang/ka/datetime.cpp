/*
 * Reads days of the month and clock times into Georgian words and splits the year word off the end
 * of a text. day and clock first detach a case ending, check the digits, and then glue the ending
 * to the last word spoken. clock builds tag fields and plain words side by side from the same
 * pieces.
 */
#include "datetime.h"

#include "../common.h"
#include "graph_utils.h"
#include "numeric.h"
#include "tables.h"

#include <array>
#include <vector>

namespace talvex_textnorm::lang::ka::datetime {

namespace {

// Each mark includes its leading space, so a year word written directly against the digits is not
// split off.
constexpr std::array<std::string_view, 6> YEAR_MARKS = {" წლის", " წელს", " წწ.", " წ.", " წელი", " წ"};

// Keeps empty pieces, so a doubled or trailing mark changes the count or leaves an empty piece
// that clock refuses by size.
std::vector<std::string_view> pieces(std::string_view text, char mark) {
    std::vector<std::string_view> out;
    size_t from = 0;
    while (true) {
        const size_t at = text.find(mark, from);
        out.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) {
            return out;
        }
        from = at + 1;
    }
}

// The last digit stays even if it is zero: "05" gives "5", "00" gives "0".
std::string_view strip_zeros(std::string_view digits) {
    while (digits.size() > 1 && digits[0] == '0') {
        digits.remove_prefix(1);
    }
    return digits;
}

}  // namespace

YearSplit year_suffix(std::string_view text) {
    for (const std::string_view mark : YEAR_MARKS) {
        if (common::ends_with(text, mark)) {
            return {text.substr(0, text.size() - mark.size()), mark};
        }
    }
    return {text, {}};
}

std::optional<std::string> day(std::string_view text) {
    // The digits lead the text: the suffix after a dash comes last.
    if (text.empty() || !common::is_ascii_digit(static_cast<unsigned char>(text[0]))) {
        return std::nullopt;
    }
    const numeric::Split s = numeric::split_suffix(text);
    if (s.head.empty() || s.head.size() > 2 || !common::all_ascii_digits(s.head)) {
        return std::nullopt;
    }
    const std::string_view digits = strip_zeros(s.head);
    // At most two digits are left here, so stoi can neither throw nor overflow.
    const int value = std::stoi(std::string(digits));
    if (value < 1 || value > 31) {
        return std::nullopt;
    }
    // The first day of a month is said as an ordinal, with or without its mark: პირველი
    // იანვარი ("1-ლი იანვარი"), ორი იანვარი.
    if (value == 1 && (s.suffix == "ლი" || s.suffix == "ელი")) {
        return *graph_utils::ordinal(digits);
    }
    const std::string words = value == 1 ? *graph_utils::ordinal(digits) : *graph_utils::cardinal(digits);
    return s.suffix.empty() ? words : graph_utils::glue_suffix(words, s.suffix);
}

std::optional<Clock> clock(std::string_view text) {
    const numeric::Split s = numeric::split_suffix(text);
    const std::vector<std::string_view> p = pieces(s.head, ':');
    if (p.size() != 2 && p.size() != 3) {
        return std::nullopt;
    }
    const bool seconds = p.size() == 3;
    if (p[0].empty() || p[0].size() > 2 || p[1].size() != 2 || (seconds && p[2].size() != 2)) {
        return std::nullopt;
    }
    // 24:00 ends the day.
    if (p[0] == "24" && (p[1] != "00" || (seconds && p[2] != "00"))) {
        return std::nullopt;
    }
    // With seconds, an ending is accepted only on a full hour ("12:00:00-ზე"), where the hour is
    // the last word and can carry it.
    if (seconds && !s.suffix.empty() && (p[1] != "00" || p[2] != "00")) {
        return std::nullopt;
    }
    const std::optional<std::string_view> h = lookup(Table::HOURS, p[0]);
    const std::optional<std::string_view> m = lookup(Table::MINUTES, p[1]);
    if (!h || !m) {
        return std::nullopt;
    }
    Clock c;
    std::string hours(*h);
    // Zero minutes are not spoken, so the ending moves from the minutes to the hours.
    if (p[1] == "00") {
        if (!s.suffix.empty()) {
            hours = graph_utils::glue_suffix(hours, s.suffix);
        }
        c.fields = numeric::field("hours", hours);
        c.spoken = hours;
    } else {
        const std::string minutes = s.suffix.empty() ? std::string(*m) : graph_utils::glue_suffix(*m, s.suffix);
        c.fields = numeric::field("hours", hours) + " " + numeric::field("minutes", minutes);
        c.spoken = hours + " და " + minutes;
    }
    if (seconds) {
        if (!common::all_ascii_digits(p[2])) {
            return std::nullopt;
        }
        // Zero seconds are checked but left out. The word წამი goes only into the spoken form; the
        // field holds the number alone.
        if (p[2] != "00") {
            const std::string words = *graph_utils::cardinal(strip_zeros(p[2]));
            c.fields += " " + numeric::field("seconds", words);
            c.spoken += " და " + words + " წამი";
        }
    }
    return c;
}

}  // namespace talvex_textnorm::lang::ka::datetime
