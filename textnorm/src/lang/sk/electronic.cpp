/*
 * Turns forms that are spelled out, such as addresses, domains, versions and phone numbers, into
 * Slovak words. `electronic` tests a span against several shapes in a fixed order and collects a
 * reading for each one that fits, while `telephone` decides on its own and gives one reading or
 * none. The wording comes from `read`, which goes character by character, or from the numeric
 * helpers, which go part by part. A refused form is an empty optional. While readings are only
 * enumerated, an accepted form still counts but its text is left empty, so the checks have to run
 * in both modes.
 */
#include "electronic.h"

#include "../common.h"
#include "money.h"
#include "number.h"
#include "numeric.h"
#include "time.h"

#include <algorithm>
#include <array>
#include <utility>

namespace talvex_textnorm::lang::sk::electronic {

namespace {

// The blanks around each name keep it apart from the letters beside it: "x-y" becomes "x pomlčka
// y". A symbol is spoken only if it is listed here and also allowed by the caller of `read`.
constexpr std::array<std::pair<char, std::string_view>, 12> SYMBOL_WORDS = {{
    {'#', " mriežka "},
    {'%', " percent "},
    {'&', " a "},
    {'+', " plus "},
    {'-', " pomlčka "},
    {'.', " bodka "},
    {'/', " lomka "},
    {':', " dvojbodka "},
    {'=', " rovná sa "},
    {'?', " otáznik "},
    {'_', " podčiarkovník "},
    {'~', " tilda "},
}};
// Covers all the symbols of the table above; the two sets below are narrower. "@" is in none of
// them, so a text holding it can only be read by the e-mail branch.
constexpr std::string_view WEB_SET = "./:-_?=&#%+~";
constexpr std::string_view LOCAL_SET = ".-_+";
constexpr std::string_view DOMAIN_SET = ".-";
// The minimum and maximum apply to numbers written with a plus; without one, exactly
// NATIONAL_PHONE_DIGITS are required.
constexpr size_t MIN_PHONE_DIGITS = 7;
constexpr size_t MAX_PHONE_DIGITS = 15;
constexpr size_t NATIONAL_PHONE_DIGITS = 10;

bool is_alnum(char c) {
    return common::is_ascii_letter(static_cast<unsigned char>(c)) || common::is_ascii_digit(static_cast<unsigned char>(c));
}

// Adds nothing for a refused reading, but an empty string for an accepted one while nothing is
// built, so the list has the same length in both modes.
void add(std::vector<std::string> & out, std::string_view prefix, const Text & reading) {
    if (reading) {
        out.push_back(building() ? std::string(prefix) + *reading : std::string());
    }
}

// Three dot-separated digit groups that read as a date or a grouped number instead.
bool date_or_grouped(const std::vector<std::string_view> & parts, std::string_view text) {
    // Only lengths are compared, so callers must pass exactly three parts. "12.10.2020" has
    // lengths 2, 2, 4 and is a date; "1.500.000" has 1, 3, 3 and is grouped; "1.2.3" is neither,
    // as its last part is too short for both.
    const size_t l1 = parts[0].size(), l2 = parts[1].size(), l3 = parts[2].size();
    const bool date = l1 <= 2 && l2 <= 2 && l3 >= 2 && l3 <= 4;
    const bool grouped = l2 == 3 && l3 == 3 && l1 <= 3 && text[0] != '0';
    return date || grouped;
}

bool ipv4_part(std::string_view part) {
    // These tests must come before std::stoi: they leave it one to three digits, so it can neither
    // throw nor overflow. A lone "0" passes, "01" does not.
    if (part.empty() || part.size() > 3 || !common::all_ascii_digits(part) || (part.size() > 1 && part[0] == '0')) {
        return false;
    }
    return std::stoi(std::string(part)) <= 255;
}

// An IPv4 address by its four parts' digits: «192.168.0.1» jeden deväť dva bodka jeden šesť osem bodka nula bodka
// jeden.
Text ipv4(std::string_view text) {
    const std::vector<std::string_view> parts = common::split(text, '.');
    if (parts.size() != 4 || !std::all_of(parts.begin(), parts.end(), ipv4_part)) {
        return std::nullopt;
    }
    return numeric::pieces(text, '.', " bodka ", false, numeric::digits);
}

// A part of a version of two digits reads as a number (10.2 desať bodka dva), a longer one by
// its digits.
Text version_part(std::string_view part) {
    // A leading zero, as in "05", also goes digit by digit, so that the zero is heard.
    return part.size() == 2 && part[0] != '0' ? number::positive(part) : numeric::digits(part);
}

}  // namespace

bool host(std::string_view text) {
    const size_t dot = text.rfind('.');
    if (dot == std::string_view::npos) {
        return false;
    }
    const std::string_view top = text.substr(dot + 1);
    if (top.size() < 2) {
        return false;
    }
    for (char c : top) {
        if (!common::is_ascii_letter(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    // An empty label, as between two dots in a row, refuses the whole text.
    for (std::string_view label : common::split(text.substr(0, dot), '.')) {
        if (label.empty()) {
            return false;
        }
        for (char c : label) {
            if (!is_alnum(c) && c != '-') {
                return false;
            }
        }
    }
    return true;
}

// One character without a reading refuses the whole text, so no partial reading gets out. Letters
// keep their case, and neighbouring symbols or digits leave two blanks between their words.
Text read(std::string_view text, std::string_view allowed) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::string out;
    for (char c : text) {
        if (common::is_ascii_letter(static_cast<unsigned char>(c))) {
            out += c;
        } else if (common::is_ascii_digit(static_cast<unsigned char>(c))) {
            out += ' ';
            out += number::UNITS[static_cast<size_t>(c - '0')];
            out += ' ';
        } else {
            const auto symbol = std::find_if(SYMBOL_WORDS.begin(), SYMBOL_WORDS.end(),
                                             [c](const std::pair<char, std::string_view> & s) { return s.first == c; });
            // The first test holds the caller's limits, such as no "/" in a domain; the second
            // guards the use of `symbol` below.
            if (allowed.find(c) == std::string_view::npos || symbol == SYMBOL_WORDS.end()) {
                return std::nullopt;
            }
            out += symbol->second;
        }
    }
    return building() ? Text(std::move(out)) : Text(std::string());
}

// Only the number of parts is checked here; `version_part` decides for each part whether it can be
// read.
Text version(std::string_view text, size_t minimum_parts) {
    const std::vector<std::string_view> parts = common::split(text, '.');
    if (parts.size() < minimum_parts) {
        return std::nullopt;
    }
    return numeric::pieces(text, '.', " bodka ", false, version_part);
}

std::vector<std::string> electronic(std::string_view text) {
    std::vector<std::string> out;
    // A web address never ends in a period: that one ends the sentence.
    const bool web = !common::ends_with(text, ".");
    // The offset is the length of the prefix and must change with it. With nothing after the
    // prefix, `read` gets an empty text and refuses it.
    if (web && common::starts_with(text, "https://")) {
        add(out, "h t t p s dvojbodka lomka lomka ", read(text.substr(8), WEB_SET));
    }
    if (web && common::starts_with(text, "http://")) {
        add(out, "h t t p dvojbodka lomka lomka ", read(text.substr(7), WEB_SET));
    }
    if (web && common::starts_with(text, "www.")) {
        add(out, "w w w bodka ", read(text.substr(4), WEB_SET));
    }
    const size_t at = text.find('@');
    if (at != std::string_view::npos) {
        const std::string_view local = text.substr(0, at);
        const std::string_view domain = text.substr(at + 1);
        if (host(domain)) {
            const Text l = read(local, LOCAL_SET);
            const Text d = l ? read(domain, DOMAIN_SET) : std::nullopt;
            if (l && d) {
                out.push_back(building() ? *l + " zavináč " + *d : std::string());
            }
        }
    }
    if (host(text)) {
        add(out, "", read(text, DOMAIN_SET));
    }
    if (text.find('.') != std::string_view::npos) {
        const std::vector<std::string_view> parts = common::split(text, '.');
        bool digit_parts = true;
        for (std::string_view part : parts) {
            digit_parts = digit_parts && common::only_ascii_digits(part);
        }
        // "1.2.3" is read as a version. "12.10.2020" goes to the other branch, where `ipv4`
        // refuses it for having three parts, so a date gets no reading here.
        if (parts.size() == 3 && digit_parts && !date_or_grouped(parts, text)) {
            add(out, "", version(text, 3));
        } else {
            add(out, "", ipv4(text));
        }
    }
    // Two parts are required, so "v5" or a word that merely begins with "v" is not a version.
    // "v10.2" gives "verzia desať bodka dva".
    if (common::starts_with(text, "v") || common::starts_with(text, "V")) {
        add(out, "verzia ", version(text.substr(1), 2));
    }
    const size_t space = text.find(' ');
    // A blank at the very start is excluded, so `word` has a first character for the test of its
    // capital.
    if (space != std::string_view::npos && space > 0) {
        const std::string_view word = text.substr(0, space);
        bool ascii_word = true;
        for (char c : word) {
            ascii_word = ascii_word && common::is_ascii_letter(static_cast<unsigned char>(c));
        }
        // A product is named with a capital ("Model 12.1"); "sa 12.10.2020" and "to 1.500"
        // are a word before a date or a grouped number.
        const std::string_view rest = text.substr(space + 1);
        const std::vector<std::string_view> parts = common::split(rest, '.');
        const bool other_number = common::grouped_digits(rest, U'.').has_value() ||
                                  (parts.size() == 3 && date_or_grouped(parts, rest));
        // "Do 18.30" that opens a sentence is a clock time.
        static constexpr std::array<std::string_view, 7> HOUR_WORDS = {"O", "Od", "Do", "Po", "Na", "Okolo", "Pred"};
        const bool clock = common::contains(HOUR_WORDS, word) && time::dotted(rest);
        // A price's word or a currency's code opens an amount: «Cena 99.90 €», «USD 99.90».
        static constexpr std::array<std::string_view, 5> PRICE_WORDS = {"Cena", "Suma", "Spolu", "Celkom", "Zostatok"};
        const bool price = common::contains(PRICE_WORDS, word) || money::matching_currencies(word) != 0;
        // Both letter tests are ASCII only, so a name beginning with "Š" gets no reading here.
        if (ascii_word && word[0] >= 'A' && word[0] <= 'Z' && !other_number && !clock && !price) {
            // The address goes first because its parts are read by digits, while `version` would
            // read a "10" in it as a number. "Model 12.1" is no address and gives "Model dvanásť
            // bodka jeden".
            const Text address = ipv4(rest);
            add(out, std::string(word) + " ", address ? address : version(rest, 2));
        }
    }
    return out;
}

// A leading plus allows more separators and a range of lengths. Without it the text could be an
// ordinary number, so the length is fixed and the separators are fewer.
Text telephone(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::string digits;
    const bool plus = text[0] == '+';
    if (plus) {
        if (text.size() < 2) {
            return std::nullopt;
        }
        for (char c : text.substr(1)) {
            if (common::is_ascii_digit(static_cast<unsigned char>(c))) {
                digits += c;
            } else if (std::string_view(" ()-.").find(c) == std::string_view::npos) {
                return std::nullopt;
            }
        }
        // A separator after the last digit ends the sentence, not the number.
        const char last = text.back();
        if (digits.size() < MIN_PHONE_DIGITS || digits.size() > MAX_PHONE_DIGITS || last == '.' || last == '-') {
            return std::nullopt;
        }
    } else {
        // «02/123 456 78»: a slash after the area code, which begins with a zero.
        for (char c : text) {
            // The example above has 2 + 3 + 3 + 2 = 10 digits, just the count demanded below.
            if (common::is_ascii_digit(static_cast<unsigned char>(c))) {
                digits += c;
            } else if (c != '-' && c != ' ' && (c != '/' || text[0] != '0')) {
                return std::nullopt;
            }
        }
        // "1 000 000 000" is a number in groups of thousands.
        if (!common::is_ascii_digit(static_cast<unsigned char>(text.front())) ||
            !common::is_ascii_digit(static_cast<unsigned char>(text.back())) ||
            digits.size() != NATIONAL_PHONE_DIGITS || common::grouped_digits(text, U' ')) {
            return std::nullopt;
        }
    }
    // The separators are gone by now, so the grouping as written is not heard.
    const Text words = numeric::digits(digits);
    // While enumerating, the result passes through unchanged: only its presence matters, and the
    // prefix is not needed.
    if (!words || !building()) {
        return words;
    }
    return (plus ? "plus " : "") + *words;
}

}  // namespace talvex_textnorm::lang::sk::electronic
