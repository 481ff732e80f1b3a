// Kind 11: telephone numbers of seven to fifteen digits, read digit by digit.

#include "branches.h"
#include "strings.h"

#include "../common.h"

#include "../../text.h"

#include <array>

namespace talvex_textnorm::lang::pl::branches {

namespace {

// The most digits of a telephone number, country code included.
constexpr size_t MAX_DIGITS = 15;

// After these words a run of digit groups is a telephone number, also where it could be
// a number grouped in thousands ("tel. 601 234 567"); it then outweighs the cardinal. A customer's,
// an order's or a tax number reads so too ("Numer klienta: 1234567890", "NIP 1234567890"), and one
// after a call's verb or a helpline ("Zadzwoń 800 123 456", "infolinia 800 123 456").
constexpr std::array<std::u32string_view, 35> TELEPHONE_WORDS = {
    U"tel.",        U"Tel.",     U"tel",      U"Tel",      U"tel.:",     U"Tel.:",     U"telefon",
    U"Telefon",     U"telefonu", U"telefon:", U"Telefon:", U"kom.",      U"Kom.",      U"numer",
    U"Numer",       U"numerem",  U"nr",       U"Nr",       U"klienta",   U"klienta:",  U"zamówienia",
    U"zamówienia:", U"NIP",      U"NIP:",     U"PESEL",    U"PESEL:",    U"REGON",     U"REGON:",
    U"zadzwoń",     U"Zadzwoń",  U"dzwoń",    U"Dzwoń",    U"infolinia", U"Infolinia", U"infolinii",
};
constexpr int64_t TOLD_WEIGHT = 1030000;

size_t digit_count(std::string_view text) {
    size_t n = 0;
    for (char c : text) {
        n += c >= '0' && c <= '9';
    }
    return n;
}

bool is_group_separator(char32_t c) {
    return c == ' ' || c == '-' || c == '.';
}

// Whether every piece of `text` cut at ' ', '-' and '.' is a non-empty run of digits.
bool digit_groups(std::string_view text) {
    bool after_separator = true;
    for (char c : text) {
        if (is_group_separator(static_cast<unsigned char>(c))) {
            if (after_separator) {
                return false;
            }
            after_separator = true;
        } else if (c >= '0' && c <= '9') {
            after_separator = false;
        } else {
            return false;
        }
    }
    return !after_separator;
}

// The sizes of the three pieces of `text` cut at `separator`, each a non-empty run of
// digits; nothing for any other text.
std::optional<std::array<size_t, 3>> three_digit_pieces(std::string_view text, char separator) {
    std::array<size_t, 3> sizes{};
    size_t piece = 0;
    for (char c : text) {
        if (c == separator) {
            if (sizes[piece] == 0 || ++piece == sizes.size()) {
                return std::nullopt;
            }
        } else if (c >= '0' && c <= '9') {
            ++sizes[piece];
        } else {
            return std::nullopt;
        }
    }
    if (piece != 2 || sizes[2] == 0) {
        return std::nullopt;
    }
    return sizes;
}

// Day, month and year (or year, month and day) joined by one separator.
bool date_shaped(std::string_view text) {
    for (char separator : {'-', '.'}) {
        const std::optional<std::array<size_t, 3>> sizes = three_digit_pieces(text, separator);
        if (!sizes) {
            continue;
        }
        const size_t a = (*sizes)[0];
        const size_t b = (*sizes)[1];
        const size_t c = (*sizes)[2];
        if ((a == 2 && b == 2 && c == 4) || (a == 4 && b == 2 && c == 2)) {
            return true;
        }
    }
    return false;
}

// The country code (empty without one) and the number of a telephone-shaped text.
struct Telephone {
    std::string_view country;
    std::string_view number;
};

std::optional<Telephone> telephone_parts(std::string_view b) {
    std::string_view country;
    std::string_view number = b;
    if (!b.empty() && b[0] == '+') {
        const size_t separator = b.find_first_of(" -", 1);
        if (separator == std::string_view::npos) {
            return std::nullopt;
        }
        country = b.substr(1, separator - 1);
        if (country.size() > 3 || !common::only_ascii_digits(country)) {
            return std::nullopt;
        }
        number = b.substr(separator + 1);
        if (number.empty()) {
            return std::nullopt;
        }
    }
    if (number.find_first_not_of("0123456789 -.()") != std::string_view::npos || digit_count(number) < 7) {
        return std::nullopt;
    }
    if (country.empty() && date_shaped(b)) {
        return std::nullopt;
    }
    std::string_view remainder = number;
    if (number[0] == '(') {
        const size_t close = number.find(')');
        if (close == std::string_view::npos || !common::only_ascii_digits(number.substr(1, close - 1))) {
            return std::nullopt;
        }
        remainder = number.substr(close + 1);
        if (!remainder.empty() && remainder[0] == ' ') {
            remainder.remove_prefix(1);
        }
        if (remainder.empty()) {
            return std::nullopt;
        }
    }
    if (!digit_groups(remainder)) {
        return std::nullopt;
    }
    return Telephone{country, number};
}

std::string telephone_words(const Telephone & telephone) {
    std::string digits;
    for (char c : telephone.number) {
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
        }
    }
    const std::string words = *numeric::digits(digits);
    return telephone.country.empty() ? words : "plus " + *numeric::digits(telephone.country) + " " + words;
}


}  // namespace

void telephones(const Call & call) {
    const bool told = word_before(call.chars, call.pos, TELEPHONE_WORDS) != std::u32string_view::npos;
    size_t digits = 0;
    size_t non_digits = 0;
    for (size_t i = call.pos; i < call.chars.size(); ++i) {
        const char32_t c = call.chars[i];
        const bool digit = common::is_ascii_digit(c);
        if (!digit && c != ' ' && c != '(' && c != ')' && c != '+' && c != '-' && c != '.') {
            return;
        }
        // Two separators in a row leave an empty group (or an empty number after the
        // country code), which no longer text mends.
        if (i > call.pos && is_group_separator(c) && is_group_separator(call.chars[i - 1])) {
            return;
        }
        digits += digit;
        if (digits > MAX_DIGITS || !call.take_counted(i, non_digits)) {
            return;
        }
        const size_t e = i + 1;
        if (!call.boundary(e) || (!told && call.skipped(e)) || !digit || digits < 7) {
            continue;
        }
        if (telephone_parts(call.buffer)) {
            call.propose_empty(e, told ? TOLD_WEIGHT : call.base);
        }
    }
}

void materialize_telephone(std::u32string_view chars, size_t start, lattice::Candidate & candidate) {
    const std::string span = text::encode_utf8(chars.substr(start, candidate.end - start));
    if (const std::optional<Telephone> telephone = telephone_parts(span)) {
        candidate.text = name_tag(telephone_words(*telephone));
    }
}

}  // namespace talvex_textnorm::lang::pl::branches
