/*
 * Turns a written fraction into Ukrainian words by table lookup. The nominative and genitive entry
 * points share one reader, which splits at the slash, finds the denominator by its exact digits
 * and lets the numerator's count form pick the ending. Single vulgar characters have ready phrases
 * instead, and whatever the tables lack yields no reading.
 */
#include "fraction.h"

#include "cardinal.h"

#include <array>
#include <utility>

namespace talvex_textnorm::lang::uk::fraction {

namespace {

struct Denominator {
    std::string_view digits;
    std::string_view one;
    // Serves the nominative and the genitive alike: "дві третіх" and "двох третіх" differ only in
    // the numerator.
    std::string_view other;
};

constexpr std::array<Denominator, 13> DENOMINATORS = {{
    {"2", "друга", "других"},
    {"3", "третя", "третіх"},
    {"4", "четверта", "четвертих"},
    {"5", "п'ята", "п'ятих"},
    {"6", "шоста", "шостих"},
    {"7", "сьома", "сьомих"},
    {"8", "восьма", "восьмих"},
    {"9", "дев'ята", "дев'ятих"},
    {"10", "десята", "десятих"},
    {"12", "дванадцята", "дванадцятих"},
    {"100", "сота", "сотих"},
    {"250", "двісті п'ятдесята", "двісті п'ятдесятих"},
    {"1000", "тисячна", "тисячних"},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 16> VULGAR = {{
    {"½", "одна друга"},
    {"¼", "одна четверта"},
    {"¾", "три четвертих"},
    {"⅓", "одна третя"},
    {"⅔", "дві третіх"},
    {"⅕", "одна п'ята"},
    {"⅖", "дві п'ятих"},
    {"⅗", "три п'ятих"},
    {"⅘", "чотири п'ятих"},
    {"⅙", "одна шоста"},
    {"⅚", "п'ять шостих"},
    {"⅛", "одна восьма"},
    {"⅜", "три восьмих"},
    {"⅝", "п'ять восьмих"},
    {"⅞", "сім восьмих"},
    {"⅒", "одна десята"},
}};

}  // namespace

namespace {

std::optional<std::string> read(std::string_view text, bool genitive) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view n = text.substr(0, slash);
    const std::string_view d = text.substr(slash + 1);
    for (const Denominator & den : DENOMINATORS) {
        // Compared as text, so "1/02" finds no entry although "1/2" does.
        if (den.digits != d) {
            continue;
        }
        const bool one = cardinal::count_form(n) == cardinal::ONE;
        // The table has no genitive singular of the denominator, so "1/2" gives none when the
        // genitive is asked; in the nominative "3/4" becomes "три" plus "четвертих".
        const std::optional<std::string> words = genitive && one ? std::nullopt : cardinal::number(n, true, genitive);
        if (!words) {
            return std::nullopt;
        }
        return *words + " " + std::string(one ? den.one : den.other);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> simple(std::string_view text) {
    return read(text, false);
}

std::optional<std::string> genitive(std::string_view text) {
    return read(text, true);
}

// The returned view points at a literal in VULGAR, so it stays valid after the call.
std::optional<std::string_view> vulgar(std::string_view text) {
    for (const auto & [character, reading] : VULGAR) {
        if (text == character) {
            return reading;
        }
    }
    return std::nullopt;
}

// Only these exact spellings match; "1,50" does not.
bool one_and_a_half(std::string_view text) {
    return text == "1,5" || text == "1 1/2" || text == "1 ½" || text == "1½";
}

}  // namespace talvex_textnorm::lang::uk::fraction
