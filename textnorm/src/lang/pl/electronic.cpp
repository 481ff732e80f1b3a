// Kind 10: IPv4, e-mail and web addresses.

#include "branches.h"
#include "context.h"
#include "number_names.h"
#include "strings.h"

#include "../common.h"

#include <array>

namespace talvex_textnorm::lang::pl::branches {

namespace {

// The longest address read; the scan ends there.
constexpr size_t MAX_ADDRESS_BYTES = 256;

// The words of a scheme end in a blank because the host is appended straight after them; those of
// a suffix carry none, since the tail from url_rest or the end of the reading follows.
struct Spoken {
    std::string_view text;
    std::string_view words;
};

constexpr std::array<Spoken, 15> DOMAIN_SUFFIXES = {{
    {"com", "c o m"}, {"org", "o r g"}, {"net", "n e t"}, {"edu", "e d u"}, {"gov", "g o v"},
    {"pl", "p l"},    {"eu", "e u"},    {"dev", "dev"},   {"ai", "a i"},    {"io", "i o"},
    {"app", "app"},   {"info", "info"}, {"de", "d e"},    {"uk", "u k"},    {"fr", "f r"},
}};

constexpr std::array<Spoken, 3> SCHEMES = {{
    {"http://", "h t t p dwukropek ukośnik ukośnik "},
    {"https://", "h t t p s dwukropek ukośnik ukośnik "},
    {"www.", "w w w kropka "},
}};

bool is_ascii_alnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// An empty text passes, so callers that need at least one character test for that themselves.
bool made_of(std::string_view text, std::string_view marks, bool letters_only = false) {
    for (char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!(letters_only ? letter : is_ascii_alnum(c)) && marks.find(c) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

bool in_address(char32_t c) {
    // The range test comes before the cast: cut down to a char, U+0141 would become 0x41 and pass
    // for the letter "A".
    return c < 0x80 && (is_ascii_alnum(static_cast<char>(c)) || c == '-' || c == '.' || c == '/' || c == ':' ||
                        c == '@' || c == '_');
}

std::string with_dots_spoken(std::string_view host) {
    std::string out;
    for (char c : host) {
        if (c == '.') {
            out += " kropka ";
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::vector<std::string> address_readings(std::string_view b) {
    std::vector<std::string> out;
    if (b.find('.') == std::string_view::npos && b.find('@') == std::string_view::npos &&
        b.find("://") == std::string_view::npos) {
        return out;
    }
    std::vector<std::string_view> parts;
    for (size_t from = 0;;) {
        const size_t dot = b.find('.', from);
        parts.push_back(b.substr(from, dot == std::string_view::npos ? std::string_view::npos : dot - from));
        if (dot == std::string_view::npos) {
            break;
        }
        from = dot + 1;
    }
    if (parts.size() == 4) {
        std::string ip;
        bool read = true;
        for (std::string_view part : parts) {
            const std::optional<std::string> words =
                part.size() >= 1 && part.size() <= 3 ? number_names::cardinal(part, false, false) : std::nullopt;
            if (!words) {
                read = false;
                break;
            }
            ip += (ip.empty() ? "" : " kropka ") + *words;
        }
        if (read) {
            out.push_back(ip);
        }
    }
    if (const size_t at = b.find('@'); at != std::string_view::npos) {
        const std::string_view user = b.substr(0, at);
        const std::string_view domain = b.substr(at + 1);
        for (const Spoken & suffix : DOMAIN_SUFFIXES) {
            // The two extra bytes are the point and at least one byte of host: "a.pl" has 4 = 2 +
            // 2 and leaves the host "a". Without this test the subtractions below could wrap
            // around.
            if (domain.size() < suffix.text.size() + 2 ||
                domain.substr(domain.size() - suffix.text.size()) != suffix.text ||
                domain[domain.size() - suffix.text.size() - 1] != '.') {
                continue;
            }
            const std::string_view host = domain.substr(0, domain.size() - suffix.text.size() - 1);
            if (user.empty() || !made_of(user, ".-_") || !made_of(host, "-")) {
                continue;
            }
            const std::optional<std::string> u = context::spelled(user);
            const std::optional<std::string> h = context::spelled(host);
            if (u && h) {
                out.push_back(*u + " małpa " + *h + " kropka " + std::string(suffix.words));
            }
        }
    }
    for (const Spoken & suffix : DOMAIN_SUFFIXES) {
        size_t at = b.find(suffix.text);
        // Looks for the first occurrence that has a point before it: in "compass.com" the "com" at
        // 0 is passed over and the one at 8 is taken, which leaves the host "compass". Testing for
        // 0 first keeps b[at - 1] inside the text.
        while (at != std::string_view::npos && (at == 0 || b[at - 1] != '.')) {
            at = b.find(suffix.text, at + 1);
        }
        if (at == std::string_view::npos) {
            continue;
        }
        const std::string_view host = b.substr(0, at - 1);
        const std::optional<std::string> rest = context::url_rest(b.substr(at + suffix.text.size()));
        if (!host.empty() && made_of(host, "-") && rest) {
            out.push_back(std::string(host) + " kropka " + std::string(suffix.words) + *rest);
        }
    }
    for (const Spoken & scheme : SCHEMES) {
        if (!common::starts_with(b, scheme.text)) {
            continue;
        }
        std::string_view rest = b.substr(scheme.text.size());
        std::string www;
        if (common::starts_with(rest, "www.")) {
            rest.remove_prefix(4);
            www = "w w w kropka ";
        }
        // The host runs up to the first ":" or "/", or to the end of the text when neither stands
        // there; the remainder goes to url_rest, which can still refuse the reading.
        const std::string_view host = rest.substr(0, rest.find_first_of(":/"));
        // Each label must be a non-empty run of ASCII letters: a point at either end, two points
        // in a row, a digit or a hyphen rules the host out. The test for an empty host has to
        // precede front() and back().
        bool labels = !host.empty() && host.front() != '.' && host.back() != '.' &&
                      host.find("..") == std::string_view::npos && made_of(host, ".", true);
        if (!labels) {
            continue;
        }
        if (const std::optional<std::string> tail = context::url_rest(rest.substr(host.size()))) {
            out.push_back(std::string(scheme.words) + www + with_dots_spoken(host) + *tail);
        }
    }
    return out;
}

}  // namespace

void addresses(const Call & call) {
    bool marked = false;  // the buffer holds '.', '@' or "://"
    for (size_t i = call.pos; i < call.chars.size() && in_address(call.chars[i]); ++i) {
        // Only ASCII gets past in_address, so each step adds one byte and the size cannot jump
        // over the limit. Candidates already proposed for shorter ends stay.
        if (call.buffer.size() == MAX_ADDRESS_BYTES) {
            return;
        }
        call.take(i);
        const char c = call.buffer.back();
        // Once set, the flag holds for the rest of the scan. It mirrors the first test of
        // address_readings and spares plain words the boundary and cost lookups.
        marked = marked || c == '.' || c == '@' || (c == '/' && common::ends_with(call.buffer, "://"));
        const size_t e = i + 1;
        if (!marked || !call.boundary(e) || call.skipped(e)) {
            continue;
        }
        const std::vector<std::string> readings = address_readings(call.buffer);
        for (size_t id = 0; id < readings.size(); ++id) {
            call.propose(readings[id], e, call.base, static_cast<int32_t>(id));
        }
    }
}

}  // namespace talvex_textnorm::lang::pl::branches
