/*
 * Checks whether a whole text is an internet address and spells its digits and marks as Greek
 * words, copying Latin letters unchanged. electronic_words tries the forms in order: four digit
 * groups, a scheme, an "@", then a domain with an optional path. A text with a scheme or an "@"
 * that fails its own check is rejected at once and does not reach the domain test. An empty string
 * still means a match; only nullopt means that no form fits.
 */
#include "electronic.h"

#include "../../common.h"
#include "../write_tags.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::el::taggers::electronic {

namespace {

struct Symbol {
    char mark;
    std::string_view spoken;
};
// Each reading has a blank on both sides, so it can go straight between letters. A mark that the
// pieces_alnum calls below let through needs an entry here, or read_out copies the bare mark into
// the words.
constexpr std::array<Symbol, 9> SYMBOLS = {{{'&', " και "},
                                            {'-', " παύλα "},
                                            {'.', " τελεία "},
                                            {'/', " κάθετος "},
                                            {':', " άνω κάτω τελεία "},
                                            {'=', " ίσον "},
                                            {'?', " ερωτηματικό "},
                                            {'@', " παπάκι "},
                                            {'_', " κάτω παύλα "}}};

constexpr std::array<std::string_view, 9> DOMAINS = {"ai", "io", "gr", "dev", "com", "org", "net", "edu", "gov"};

bool is_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool is_alnum(char c) {
    return is_letter(c) || (c >= '0' && c <= '9');
}
bool all_letters(std::string_view text) {
    for (char c : text) {
        if (!is_letter(c)) {
            return false;
        }
    }
    return !text.empty();
}

// Non-empty pieces of ASCII letters and digits between single separators of `separators`.
bool pieces_alnum(std::string_view text, std::string_view separators) {
    // True once the current piece has a character. A separator met while it is false is a leading
    // or doubled one ("a..b"); a trailing separator or an empty text leaves it false at the end.
    bool piece = false;
    for (char c : text) {
        if (separators.find(c) != std::string_view::npos) {
            if (!piece) {
                return false;
            }
            piece = false;
        } else if (is_alnum(c)) {
            piece = true;
        } else {
            return false;
        }
    }
    return piece;
}

std::string read_out(std::string_view text) {
    std::string out;
    if (!writing_tags()) {
        return out;
    }
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            out.append(*number::digits(std::string_view(&c, 1))).push_back(' ');
            continue;
        }
        bool spoken = false;
        for (const Symbol & s : SYMBOLS) {
            if (s.mark == c) {
                out.append(s.spoken);
                spoken = true;
            }
        }
        if (!spoken) {
            out.push_back(c);
        }
    }
    return out;
}

number::Words ipv4(std::string_view text) {
    std::string out;
    size_t at = 0;
    for (int piece = 0; piece < 4; ++piece) {
        // The fourth piece has no full stop after it and runs to the end of the text.
        const size_t dot = piece < 3 ? text.find('.', at) : text.size();
        if (dot == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view digits = text.substr(at, dot - at);
        if (digits.empty() || digits.size() > 3 || !common::all_ascii_digits(digits)) {
            return std::nullopt;
        }
        if (piece > 0) {
            out.append(" τελεία ");
        }
        out.append(*number::digits(digits));
        at = dot + 1;
    }
    return out;
}

// Labels of ASCII letters joined by single full stops, the last one a known ending.
bool is_domain_name(std::string_view text) {
    const size_t last = text.rfind('.');
    if (last == std::string_view::npos || last == 0 || !common::contains(DOMAINS, text.substr(last + 1))) {
        return false;
    }
    for (size_t at = 0; at <= last;) {
        const size_t dot = text.find('.', at);
        if (!all_letters(text.substr(at, dot - at))) {
            return false;
        }
        at = dot + 1;
    }
    return true;
}

number::Words electronic_words(std::string_view text) {
    if (std::count(text.begin(), text.end(), '.') == 3) {
        if (number::Words words = ipv4(text)) {
            return words;
        }
    }
    for (const std::string_view scheme : {std::string_view("https://"), std::string_view("http://")}) {
        if (!common::starts_with(text, scheme)) {
            continue;
        }
        const std::string_view rest = text.substr(scheme.size());
        if (!pieces_alnum(rest, "&-./:=?_")) {
            return std::nullopt;
        }
        return std::string(scheme.substr(0, scheme.size() - 3)) + " κάθετος κάθετος " + read_out(rest);
    }
    const size_t at = text.find('@');
    if (at != std::string_view::npos) {
        const std::string_view local = text.substr(0, at);
        const std::string_view domain = text.substr(at + 1);
        const size_t dot = domain.find('.');
        if (dot == std::string_view::npos || !pieces_alnum(local, "-._") || !all_letters(domain.substr(0, dot)) ||
            !all_letters(domain.substr(dot + 1))) {
            return std::nullopt;
        }
        return read_out(text);
    }
    // A domain name, alone or with a path: "www.site.gr/page?id=5".
    const size_t slash = text.find('/');
    // Without a slash, substr(0, npos) is the whole text. With one, the path must not be empty or
    // end in a separator, so "site.gr/" is rejected.
    if (is_domain_name(text.substr(0, slash)) &&
        (slash == std::string_view::npos || pieces_alnum(text.substr(slash + 1), "&-./:=?_"))) {
        return read_out(text);
    }
    return std::nullopt;
}

}  // namespace

number::Words electronic(std::string_view text) {
    return in_phase(electronic_words(text));
}

}  // namespace talvex_textnorm::lang::el::taggers::electronic
