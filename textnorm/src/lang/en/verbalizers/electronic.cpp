/*
 * Speaks an electronic token as an optional protocol, an optional username followed by "at", and a
 * required domain. The username is only spelled out, while the domain is also segmented into
 * dictionary words and split at the dot that gives the lowest cost. An empty optional means a text
 * has no reading; a split without one is skipped, and the token is refused when nothing is left.
 * Blanks are added freely on the way and merged once at the end.
 */
#include "electronic.h"

#include "../scan.h"

#include <limits>

namespace talvex_textnorm::lang::en::verbalizers::electronic {

namespace {

constexpr std::string_view DIGIT_NAMES[] = {"zero", "one", "two",   "three", "four",
                                            "five", "six", "seven", "eight", "nine"};

// A non-empty string field.
std::optional<std::string_view> text_field(const tag::Field & field) {
    if (field.value.kind != tag::Value::Kind::String || field.value.text.empty()) {
        return std::nullopt;
    }
    return field.value.text;
}

// Tries each dot as the start of the ending: the text before it goes through domain_all, the text
// after the ending through chars_symbols. Of equal costs the first found stays, so the leftmost
// dot wins a tie. A domain with no dot, or with no split that works, is segmented whole.
std::optional<std::string> domain_reading(std::u32string_view d) {
    std::optional<std::string> best;
    int64_t best_cost = std::numeric_limits<int64_t>::max();
    for (size_t p = 0; p < d.size(); ++p) {
        if (d[p] != U'.') {
            continue;
        }
        const auto prefix = domain_all(d.substr(0, p));
        if (!prefix) {
            continue;
        }
        struct Ending {
            std::string_view reading;
            size_t end;
            bool plain;
        };
        std::vector<Ending> endings;
        for (const text::PrefixMatch & m : DOMAIN().prefix_matches(d, p)) {
            if (m.end > p) {
                endings.push_back({m.row->value, m.end, false});
            }
        }
        // The plain "dot" is offered only where no table ending starts at this dot. It covers the
        // dot alone and leaves everything after it to the tail.
        if (endings.empty()) {
            endings.push_back({"dot", p + 1, true});
        }
        for (const Ending & e : endings) {
            std::string tail;
            if (e.end < d.size()) {
                const auto rest = chars_symbols(d.substr(e.end));
                if (!rest) {
                    continue;
                }
                tail = " " + *rest;
            }
            // Each dictionary word in the prefix lowers the cost by 1 and a plain dot raises it by
            // 1. Two words before a plain dot cost 1 - 2 = -1, the same as one word before a table
            // ending.
            const int64_t cost = (e.plain ? 1 : 0) - static_cast<int64_t>(prefix->second);
            if (cost < best_cost) {
                best_cost = cost;
                best = prefix->first + " " + std::string(e.reading) + tail;
            }
        }
    }
    if (best) {
        return best;
    }
    const auto whole = domain_all(d);
    return whole ? std::optional<std::string>(whole->first) : std::nullopt;
}

}  // namespace

const text::Table & DICT_OUT() {
    static const text::Table t = [] {
        std::vector<text::Row> rows;
        for (const text::Row & row : WORDS().rows) {
            rows.push_back({row.value, row.value, 0});
        }
        return text::Table::from_rows(std::move(rows));
    }();
    return t;
}

// Letters are copied unchanged and stay joined in runs, while digits and symbols are set off by
// blanks: "a12" gives "a one  two ", with a doubled blank that collapse merges later. A curly
// brace makes the whole text unreadable.
std::optional<std::string> chars_symbols(std::u32string_view chars) {
    std::string out;
    for (size_t i = 0; i < chars.size();) {
        const char32_t c = chars[i];
        if (c == U'{' || c == U'}') {
            return std::nullopt;
        }
        if (is_ascii_digit(c)) {
            // ("site1000" one thousand; "21000" and "10000" digit by digit.)
            const bool thousand = c != U'0' && (i == 0 || !is_ascii_digit(chars[i - 1])) && i + 3 < chars.size() &&
                                  chars[i + 1] == U'0' && chars[i + 2] == U'0' && chars[i + 3] == U'0' &&
                                  !(i + 4 < chars.size() && is_ascii_digit(chars[i + 4]));
            out += " ";
            out += DIGIT_NAMES[c - U'0'];
            out += thousand ? " thousand " : " ";
            i += thousand ? 4 : 1;
            continue;
        }
        // The last match listed is used, and i jumps past the characters it covers. The end > i
        // test keeps the loop from standing still on an empty match.
        const std::vector<text::PrefixMatch> symbols = SYMBOL().prefix_matches(chars, i);
        if (!symbols.empty() && symbols.back().end > i) {
            out += " " + symbols.back().row->value + " ";
            i = symbols.back().end;
            continue;
        }
        text::append_utf8(out, c);
        ++i;
    }
    return out;
}

// Finds the segmentation with the most dictionary words. Entry at[j] holds the best text and word
// count for the first j characters of the spelled text. Moves only go forward, so at[i] is final
// when the loop reaches i. An empty last entry means that no path covers the text.
std::optional<std::pair<std::string, size_t>> domain_all(std::u32string_view chars) {
    const auto spelled = chars_symbols(chars);
    if (!spelled) {
        return std::nullopt;
    }
    const std::u32string c = text::decode_utf8(*spelled);
    std::vector<std::optional<std::pair<std::string, size_t>>> at(c.size() + 1);
    at[0] = std::pair<std::string, size_t>{std::string(), 0};
    // Only a larger count replaces an entry, so among equals the first offer stays.
    const auto offer = [&](size_t j, std::string text, size_t words) {
        if (!at[j] || at[j]->second < words) {
            at[j] = std::pair<std::string, size_t>{std::move(text), words};
        }
    };
    for (size_t i = 0; i < c.size(); ++i) {
        if (!at[i]) {
            continue;
        }
        const auto [t, w] = *at[i];
        for (const text::PrefixMatch & m : DICT_OUT().prefix_matches(c, i)) {
            if (m.end > i) {
                offer(m.end, t + m.row->value, w + 1);
            }
        }
        // Blanks and ASCII letters can be passed without a dictionary word, which adds nothing to
        // the count. Any other character must lie inside a dictionary match, or the path ends
        // here.
        if (c[i] == U' ') {
            offer(i + 1, t + " ", w);
        } else if (is_ascii_letter(c[i])) {
            std::string next = t;
            next.push_back(static_cast<char>(c[i] >= U'A' && c[i] <= U'Z' ? c[i] + 32 : c[i]));
            offer(i + 1, std::move(next), w);
        }
    }
    return at[c.size()];
}

// Does not trim: a single blank stays at either end.
std::string collapse(std::string_view text) {
    std::string out;
    for (char ch : text) {
        if (ch != ' ' || out.empty() || out.back() != ' ') {
            out.push_back(ch);
        }
    }
    return out;
}

std::optional<std::string> electronic(const tag::FieldList & fields) {
    std::string out;
    size_t i = 0;
    if (i < fields.size() && fields[i].key == "protocol") {
        const auto protocol = text_field(fields[i++]);
        if (!protocol) {
            return std::nullopt;
        }
        // No blank is added here, so a gap after the protocol has to come from its own text or
        // from what follows.
        out += *protocol;
    }
    if (i < fields.size() && fields[i].key == "username") {
        const auto user = text_field(fields[i++]);
        const auto spelled = user ? chars_symbols(text::decode_utf8(*user)) : std::nullopt;
        if (!spelled) {
            return std::nullopt;
        }
        out += *spelled + " at ";
    }
    // The domain must be the last field. The size test comes first, so fields[i] is not read when
    // the list has run out.
    if (i + 1 != fields.size() || fields[i].key != "domain") {
        return std::nullopt;
    }
    const auto domain = text_field(fields[i]);
    if (!domain) {
        return std::nullopt;
    }
    std::u32string d = text::decode_utf8(*domain);
    while (!d.empty() && d.back() == U' ') {
        d.pop_back();
    }
    const auto reading = domain_reading(d);
    if (!reading) {
        return std::nullopt;
    }
    return collapse(out + *reading);
}

}  // namespace talvex_textnorm::lang::en::verbalizers::electronic
