/*
 * Recognises two kinds of span: addresses, which become an `electronic` tag with their parts as
 * fields, and powers or serial codes, which become Tagalog words. An address is split at its first
 * "@", or after a known prefix, and `domain_check` then validates the rest. For codes,
 * `code_penalty` and `code_words` both try `power` first and `serial` second, so a caller can
 * weigh a span with one and get its words from the other. Nothing is kept between calls; the
 * number words come from `graph_utils`.
 */
#include "electronic.h"

#include "../../text.h"
#include "../common.h"
#include "graph_utils.h"
#include "tables.h"
#include "taggers.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::tl::taggers {

namespace {

using common::ends_with;
using common::starts_with;

constexpr std::array<std::string_view, 5> URL_PREFIXES = {"https://www.", "http://www.", "https://", "http://",
                                                          "www."};

bool is_alnum(char c) {
    return common::is_ascii_letter(static_cast<unsigned char>(c)) || common::is_ascii_digit(static_cast<unsigned char>(c));
}

// Whether each byte is an ASCII letter, an ASCII digit or one of `extra`. Bytes of other UTF-8
// characters fail, and an empty `s` passes, so callers that need content test for it themselves.
bool all_of(std::string_view s, std::string_view extra) {
    for (const char c : s) {
        if (!is_alnum(c) && extra.find(c) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

// Checks host, optional port and optional path. "a.com:80/x" splits into host "a.com", port "80"
// and path "x". The port is looked for only before the first slash, so a colon in the path is an
// ordinary path character.
bool domain_check(std::string_view s, bool needs_dot) {
    const size_t slash = s.find('/');
    const std::string_view before = s.substr(0, slash);
    const size_t colon = before.find(':');
    const std::string_view host = before.substr(0, colon);
    if (needs_dot && host.find('.') == std::string_view::npos) {
        return false;
    }
    size_t at = 0;
    while (true) {
        const size_t dot = host.find('.', at);
        const std::string_view label = host.substr(at, dot == std::string_view::npos ? std::string_view::npos : dot - at);
        // An empty label refuses a leading, trailing or doubled dot, as in "a..com".
        if (label.empty() || !all_of(label, "-_")) {
            return false;
        }
        if (dot == std::string_view::npos) {
            break;
        }
        at = dot + 1;
    }
    if (colon != std::string_view::npos) {
        const std::string_view port = before.substr(colon + 1);
        if (port.empty() || port.size() > 5 || !common::all_ascii_digits(port)) {
            return false;
        }
    }
    if (slash == std::string_view::npos) {
        return true;
    }
    std::string_view path = s.substr(slash + 1);
    while (true) {
        const size_t next = path.find('/');
        const std::string_view segment = path.substr(0, next);
        // Empty segments are allowed, so "a.com/" and "a.com/x//y" pass. A segment that is not
        // empty must end in a letter, a digit, "=" or "_", which refuses a span that took in a
        // closing "." or "?" of the sentence.
        if (!segment.empty() && (!all_of(segment, "#%&+-.:=?_~") || !(is_alnum(segment.back()) ||
                                                                      segment.back() == '=' || segment.back() == '_'))) {
            return false;
        }
        if (next == std::string_view::npos) {
            return true;
        }
        path = path.substr(next + 1);
    }
}

// Table entries are compared without their leading dots. The match is exact, including case.
bool known_ending(std::string_view label) {
    for (const auto & row : DOMAIN_ENDINGS()) {
        std::string_view ending = row.first;
        while (starts_with(ending, ".")) {
            ending.remove_prefix(1);
        }
        if (ending == label) {
            return true;
        }
    }
    return false;
}

// Fields appear in the order the caller lists them, and the tag ends with `preserve_order`. The
// views are used before the call returns, so they may point into the caller's text.
std::string electronic(std::initializer_list<std::pair<const char *, std::string_view>> fields) {
    std::string tag = "electronic {";
    for (const auto & f : fields) {
        tag += ' ';
        common::field(tag, f.first, f.second);
    }
    return tag + " preserve_order: true }";
}

}  // namespace

std::optional<std::string> electronic_tag(std::string_view text, bool has_at_or_dot) {
    if (!has_at_or_dot && !starts_with(text, "http://") && !starts_with(text, "https://")) {
        return std::nullopt;
    }
    const size_t at = text.find('@');
    if (at != std::string_view::npos) {
        if (at == 0) {
            return std::nullopt;
        }
        const std::string_view local = text.substr(0, at);
        const std::string_view domain = text.substr(at + 1);
        // The split is at the first "@", and `domain_check` accepts no "@" in any part, so a
        // second one refuses the text. The domain needs a dot here, but its ending is not looked
        // up.
        if (!all_of(local, "#%&+-./:=?_~") || !domain_check(domain, true)) {
            return std::nullopt;
        }
        return electronic({{"username", local}, {"domain", domain}});
    }
    std::string_view protocol;
    for (const std::string_view prefix : URL_PREFIXES) {
        if (starts_with(text, prefix)) {
            protocol = prefix;
            break;
        }
    }
    const std::string_view domain = text.substr(protocol.size());
    // A prefix already marks the text as an address, so a dot in the host is demanded only when
    // there is none.
    if (!domain_check(domain, protocol.empty())) {
        return std::nullopt;
    }
    if (protocol.empty()) {
        // A bare domain has no other sign of being an address, so the last label of its host must
        // be a known ending. Port and path are cut off first: "a.com:80/x" is judged by "com".
        const std::string_view host = domain.substr(0, domain.find_first_of(":/"));
        const size_t dot = host.rfind('.');
        if (dot == std::string_view::npos || !known_ending(host.substr(dot + 1))) {
            return std::nullopt;
        }
        return electronic({{"domain", domain}});
    }
    return electronic({{"protocol", protocol}, {"domain", domain}});
}

namespace {

// `fits` without `words` means a power that cannot be read, such as "x^05". `code_words` then
// stops at once; `code_penalty` goes on to `serial`, which refuses the "^", so the two still
// agree.
struct Power {
    bool                       fits = false;  // the text has the power shape
    std::optional<std::string> words;
};

Power power(std::string_view text) {
    const size_t caret = text.find('^');
    // One ASCII letter, the caret and at least one byte of exponent. "x^2" and "x^3" have words of
    // their own; "x^-4" gives "x sa kapangyarihan ng minus apat".
    if (caret == 1 && common::is_ascii_letter(static_cast<unsigned char>(text[0])) && text.size() > 2) {
        const std::string letter(1, text[0]);
        std::string_view exponent = text.substr(2);
        if (exponent == "2") {
            return {true, letter + " kuwadrado"};
        }
        if (exponent == "3") {
            return {true, letter + " kubiko"};
        }
        bool negative = false;
        if (starts_with(exponent, "-") || starts_with(exponent, "\u2212")) {
            negative = true;
            // The hyphen is one byte, the minus sign U+2212 three bytes in UTF-8.
            exponent.remove_prefix(exponent[0] == '-' ? 1 : 3);
        }
        if (exponent.empty() || exponent.size() > 4) {
            return {true, std::nullopt};
        }
        const std::optional<std::string> words = graph_utils::cardinal(exponent);
        if (!words) {
            return {true, std::nullopt};
        }
        return {true, letter + " sa kapangyarihan ng " + (negative ? "minus " : "") + *words};
    }
    // Three bytes are one letter and a superscript, since "²" and "³" each take two bytes in
    // UTF-8.
    if (text.size() == 3 && common::is_ascii_letter(static_cast<unsigned char>(text[0]))) {
        if (text.substr(1) == "²") {
            return {true, std::string(1, text[0]) + " kuwadrado"};
        }
        if (text.substr(1) == "³") {
            return {true, std::string(1, text[0]) + " kubiko"};
        }
    }
    return {};
}

enum class Kind { NONE, LETTER, DIGIT };

// Reads a serial code into words; the penalty counts separators other than a decimal
// point inside a number. Nothing when the text is no serial code.
std::optional<std::pair<int, std::string>> serial(std::string_view text) {
    if (text.find_first_of("0123456789") == std::string_view::npos) {
        return std::nullopt;
    }
    // A count joined to what it counts takes the linker: "23-anyos" dalawampu't tatlong anyos.
    static constexpr std::string_view COUNTED[] = {"anyos", "taon", "taong", "buwan", "buwang", "araw", "linggo"};
    const size_t dash = text.find('-');
    if (dash != std::string_view::npos && dash > 0 && common::only_ascii_digits(text.substr(0, dash)) &&
        std::find(std::begin(COUNTED), std::end(COUNTED), text.substr(dash + 1)) != std::end(COUNTED)) {
        std::optional<std::string> count = graph_utils::cardinal(text.substr(0, dash));
        // A count that `cardinal` refuses, such as one with a leading zero, falls through to the
        // general reading: "05-taon" gives "wala lima taon".
        if (count && graph_utils::link_in_place(*count)) {
            return std::make_pair(0, *count + " " + std::string(text.substr(dash + 1)));
        }
    }
    // Starting as if after a separator refuses a code that opens with one.
    bool at_separator = true;
    Kind kind = Kind::NONE;
    int runs = 0;
    int penalty = 0;
    std::string out;
    std::string run;
    // In a code with letters five digits or more are read one by one ("TRV-88123").
    // So are they in a number of three parts or more ("12-3456789-0").
    const bool lettered = std::any_of(text.begin(), text.end(),
                                      [](char c) { return common::is_ascii_letter(static_cast<unsigned char>(c)); }) ||
                          std::count(text.begin(), text.end(), '-') >= 2;
    // Writes out the pending run and empties it. A run holds only letters or only digits, so its
    // first character tells which. Digits that `cardinal` refuses are read singly: "A007" gives "A
    // wala wala pito".
    const auto close = [&]() {
        if (run.empty()) {
            return;
        }
        if (!out.empty()) {
            out += ' ';
        }
        if (common::is_ascii_digit(static_cast<unsigned char>(run[0]))) {
            std::optional<std::string> words = lettered && run.size() >= 5 ? std::nullopt : graph_utils::cardinal(run);
            out += words ? *words : *graph_utils::digit_sequence(run);
        } else {
            out += run;
        }
        run.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (is_alnum(c)) {
            const Kind k = common::is_ascii_digit(static_cast<unsigned char>(c)) ? Kind::DIGIT : Kind::LETTER;
            at_separator = false;
            if (k != kind) {
                close();
                // Digits after a decimal point continue the number and do not count as a new run:
                // "PM2.5" has two runs, PM and 2.5.
                if (!(kind == Kind::NONE && runs > 0)) {
                    ++runs;
                }
                kind = k;
                // At most three runs may stand between separators: "A1B" is read, "A1B2" is
                // refused.
                if (runs >= 4) {
                    return std::nullopt;
                }
            }
            run += c;
            continue;
        }
        if (at_separator) {
            return std::nullopt;
        }
        // The run before the separator must be written first, or the word for the point would come
        // ahead of its number.
        close();
        if (c == '-' || c == '/' || c == ':' || c == '_') {
            at_separator = true;
            kind = Kind::NONE;
            runs = 0;
        } else if (c == '.') {
            at_separator = true;
            kind = Kind::NONE;
            const bool inside = i > 0 && common::is_ascii_digit(static_cast<unsigned char>(text[i - 1])) &&
                                i + 1 < text.size() && common::is_ascii_digit(static_cast<unsigned char>(text[i + 1]));
            // Fine dust by its size: "PM2.5" PM dalawa punto lima.
            const bool dust = common::starts_with(text, "PM") && text.find('.') == text.rfind('.');
            // Between two digits the point is spoken and the run count stays. Elsewhere it acts as
            // a silent separator and costs one: "A.1" gives "A isa" with penalty 1, while "A-1"
            // has penalty 0.
            if (inside) {
                out += dust ? " punto" : " tuldok";
            } else {
                runs = 0;
                ++penalty;
            }
        } else {
            return std::nullopt;
        }
    }
    // A code may not end in a separator either.
    if (at_separator) {
        return std::nullopt;
    }
    close();
    return std::make_pair(penalty, out);
}

}  // namespace

std::optional<int> code_penalty(std::string_view text, bool has_digit) {
    // Cheap exit before any parsing: a code needs a digit, and a power without one must end in a
    // superscript.
    if (!has_digit && !ends_with(text, "²") && !ends_with(text, "³")) {
        return std::nullopt;
    }
    const Power p = power(text);
    if (p.fits && p.words) {
        return 0;
    }
    if (const auto s = serial(text)) {
        return s->first;
    }
    return std::nullopt;
}

std::optional<std::string> code_words(std::string_view text) {
    const Power p = power(text);
    if (p.fits) {
        return p.words;
    }
    if (const auto s = serial(text)) {
        return s->second;
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::tl::taggers
