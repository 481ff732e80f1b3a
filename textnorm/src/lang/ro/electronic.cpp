/*
 * Turns an electronic address into Romanian words. readings hands the same text to four
 * independent recognisers; each checks the shape of the text and appends to the shared result list
 * only on a match. Names are spelled through chars, which takes ASCII letters and digits and
 * refuses any other byte, or through marked_chars, which also allows a dash, a point and an
 * underscore. A refusal comes back as an empty optional, and the recogniser then appends nothing.
 * The fields of an IP address are read as numbers instead of being spelled.
 */
#include "electronic.h"

#include "../common.h"
#include "graph_utils.h"

#include <array>

namespace talvex_textnorm::lang::ro::electronic {

namespace {

// The endings domain accepts. It says them as one word, so "abc.ro" is "a b c punct ro", whereas
// email spells its ending: "r o".
constexpr std::array<std::string_view, 20> DOMAINS = {
    "ro",  "eu",  "ai",  "io",  "co",  "uk",  "de",   "fr",   "com",   "org",
    "net", "edu", "gov", "biz", "dev", "app", "info", "tech", "store", "online",
};

struct Prefix {
    std::string_view written;
    std::string_view words;
};
// Each words entry ends in a blank, so web adds the first host label without a separator. No
// written form begins another one, so a text matches at most one row.
constexpr std::array<Prefix, 4> WEB_PREFIXES = {{
    {"http://", "h t t p două puncte slash slash "},
    {"https://", "h t t p s două puncte slash slash "},
    {"ftp://", "f t p două puncte slash slash "},
    {"www.", "w w w punct "},
}};

// The pieces of `text` between `sep` (an empty piece between two separators included).
std::vector<std::string_view> split(std::string_view text, char sep) {
    // The pieces are views into text and need its characters to stay alive. There is at least one
    // piece: an empty text gives one empty piece, and "a." split at the point gives "a" and an
    // empty one.
    std::vector<std::string_view> out;
    size_t at = 0;
    while (true) {
        const size_t next = text.find(sep, at);
        out.push_back(text.substr(at, next == std::string_view::npos ? next : next - at));
        if (next == std::string_view::npos) {
            return out;
        }
        at = next + 1;
    }
}

// Each character spelled as chars does, a dash, a point and an underscore said; a point at the
// end is a full stop.
std::optional<std::string> marked_chars(std::string_view text) {
    if (common::ends_with(text, ".")) {
        return std::nullopt;
    }
    std::string out;
    for (const char c : text) {
        std::optional<std::string> word;
        if (c == '-') {
            word = "liniuță";
        } else if (c == '.') {
            word = "punct";
        } else if (c == '_') {
            word = "linie jos";
        } else {
            // chars sees one byte at a time here, so a single refused byte, such as part of "ă",
            // refuses the whole text.
            word = chars(std::string_view(&c, 1));
        }
        if (!word) {
            return std::nullopt;
        }
        graph_utils::append_word(out, *word);
    }
    return out;
}

void ip_address(std::vector<std::string> & out, std::string_view text) {
    const std::vector<std::string_view> fields = split(text, '.');
    if (fields.size() != 4) {
        return;
    }
    // A field above 255 is no address: "1.234.567.890" is a grouped number.
    constexpr uint64_t MAX_FIELD = 255;
    std::string words;
    for (const std::string_view f : fields) {
        const std::optional<uint64_t> value = f.size() <= 3 ? graph_utils::parse_number(f) : std::nullopt;
        if (!value || *value > MAX_FIELD) {
            return;
        }
        // number uses the same parser that has just read this field, so n holds a value here.
        const std::optional<std::string> n = graph_utils::number(f, graph_utils::MASCULINE);
        words.append(words.empty() ? "" : " punct ").append(*n);
    }
    out.push_back(std::move(words));
}

void domain(std::vector<std::string> & out, std::string_view text) {
    const size_t dot = text.find('.');
    if (dot == std::string_view::npos) {
        return;
    }
    // The ending is everything after the first point: "a.b.ro" gives "b.ro", which is not in the
    // table, so it gets no reading here.
    const std::string_view ending = text.substr(dot + 1);
    if (ending.size() < 2 || ending.size() > 6 || !common::contains(DOMAINS, ending)) {
        return;
    }
    if (const std::optional<std::string> name = chars(text.substr(0, dot))) {
        out.push_back(*name + " punct " + std::string(ending));
    }
}

void email(std::vector<std::string> & out, std::string_view text) {
    const size_t at = text.find('@');
    if (at == 0 || at == std::string_view::npos) {
        return;
    }
    const std::string_view host = text.substr(at + 1);
    const size_t dot = host.find('.');
    if (dot == std::string_view::npos) {
        return;
    }
    const std::optional<std::string> name = chars(host.substr(0, dot));
    const std::optional<std::string> rest = chars(host.substr(dot + 1));
    if (!name || !rest) {
        return;
    }
    const std::optional<std::string> local = marked_chars(text.substr(0, at));
    if (!local) {
        return;
    }
    out.push_back(*local + " arond " + *name + " punct " + *rest);
}

void web(std::vector<std::string> & out, std::string_view text) {
    for (const Prefix & prefix : WEB_PREFIXES) {
        if (!common::starts_with(text, prefix.written)) {
            continue;
        }
        const std::string_view rest = text.substr(prefix.written.size());
        const size_t slash = rest.find('/');
        // With no slash the count is npos, and the whole rest is the host.
        std::string_view host = rest.substr(0, slash);
        std::string_view port;
        if (const size_t colon = host.find(':'); colon != std::string_view::npos) {
            port = host.substr(colon + 1);
            host = host.substr(0, colon);
        }
        std::string words(prefix.words);
        bool ok = true;
        bool first = true;
        for (const std::string_view label : split(host, '.')) {
            const std::optional<std::string> spelled = chars(label);
            ok = ok && spelled.has_value();
            if (ok) {
                words.append(first ? "" : " punct ").append(*spelled);
            }
            first = false;
        }
        if (!port.empty() && common::all_ascii_digits(port)) {
            words.append(" două puncte");
            // The port is said digit by digit, not as a number: ":80" is "două puncte opt zero".
            for (const char c : port) {
                words.append(" ").append(graph_utils::DIGIT_WORDS[static_cast<size_t>(c - '0')]);
            }
        }
        if (slash != std::string_view::npos) {
            for (const std::string_view segment : split(rest.substr(slash + 1), '/')) {
                words.append(" slash");
                if (segment.empty()) {
                    continue;
                }
                const std::optional<std::string> spelled = marked_chars(segment);
                ok = ok && spelled.has_value();
                if (ok) {
                    words.append(" ").append(*spelled);
                }
            }
        }
        if (ok) {
            out.push_back(std::move(words));
        }
    }
}

}  // namespace

std::optional<std::string> chars(std::string_view text) {
    // Callers rely on this to turn down empty names and host labels.
    if (text.empty()) {
        return std::nullopt;
    }
    std::string out;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            graph_utils::append_word(out, graph_utils::DIGIT_WORDS[static_cast<size_t>(c - '0')]);
        } else if (common::is_ascii_letter(static_cast<unsigned char>(c))) {
            const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            graph_utils::append_word(out, std::string_view(&lower, 1));
        } else {
            return std::nullopt;
        }
    }
    return out;
}

std::vector<std::string> readings(std::string_view text) {
    std::vector<std::string> out;
    ip_address(out, text);
    domain(out, text);
    email(out, text);
    web(out, text);
    return out;
}

}  // namespace talvex_textnorm::lang::ro::electronic
