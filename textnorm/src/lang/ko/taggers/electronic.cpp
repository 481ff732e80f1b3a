/*
 * Tags e-mail addresses, domains, file names, web and file URLs, and card numbers, writing each as
 * a domain field, alone or behind a username or protocol field. The tagger first asks whether the
 * text up to the next space holds a dot; without one, only a digit or a card cue at the start
 * leads anywhere. Domain ends come from one scan of dotted labels, which a second step extends
 * over a path. Every acceptable end becomes its own span, and weights, lower being preferred, rank
 * the competing readings. Lookup tables and spoken symbols are built on first use and then kept.
 */
#include "electronic.h"

#include "../../common.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::ko::taggers::electronic {

namespace {

const text::Table & ext() {
    static const text::Table t = common::embedded_table("ko-file-endings.tsv");
    return t;
}

const text::Table & symbol() {
    static const text::Table t = common::embedded_table("ko-electronic-symbols.tsv");
    return t;
}

// Built once, since symbol_outputs repeats its table lookups on each call. The function-local
// static also makes sure that symbol() is loaded by the time it is needed.
const std::vector<std::string> & sym_dot() {
    static const std::vector<std::string> s = symbol_outputs(".");
    return s;
}

const std::vector<std::string> & sym_start() {
    static const std::vector<std::string> s = symbol_outputs("://");
    return s;
}

const std::vector<std::string> & sym_file() {
    static const std::vector<std::string> s = symbol_outputs(":///");
    return s;
}

// Hyphens count only in the first label of a domain; later labels go through alnum_run_end. So
// "my-site.com" is taken whole, but "a.my-site.com" reaches no further than "a.my".
bool head_label(char32_t c) {
    return is_ascii_alnum(c) || c == '-';
}

size_t alnum_run_end(Chars chars, size_t p) {
    while (p < chars.size() && is_ascii_alnum(chars[p])) {
        ++p;
    }
    return p;
}

size_t space_at_or_after(Chars chars, size_t p) {
    while (p < chars.size() && !text::is_lattice_space(chars[p])) {
        ++p;
    }
    return p;
}

// Sorting must come first, because std::unique drops only neighbouring duplicates.
void sort_unique(std::vector<size_t> & ends) {
    std::sort(ends.begin(), ends.end());
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
}

bool looks_up_symbol_key(char32_t c) {
    std::string key;
    text::append_utf8(key, c);
    return !symbol().exact(key).empty();
}

// The ASCII answers are looked up once: a user name is scanned character by character from
// every start of a dotted run.
bool is_symbol_key(char32_t c) {
    static const std::array<bool, 128> ASCII = [] {
        std::array<bool, 128> keys{};
        for (char32_t k = 0; k < 128; ++k) {
            keys[k] = looks_up_symbol_key(k);
        }
        return keys;
    }();
    return c < 128 ? ASCII[c] : looks_up_symbol_key(c);
}

std::string slice(Chars chars, size_t start, size_t end) {
    return text::encode_utf8(chars.substr(start, end - start));
}

std::string fields(std::string_view first_name, std::string_view first, std::string_view domain) {
    return std::string(first_name) + ": \"" + std::string(first) + "\" domain: \"" + std::string(domain) + "\"";
}

// The card number of four groups of four digits at start, its groups joined by spaces.
std::optional<std::string> card_number(Chars chars, size_t start) {
    // Four groups of four digits and three separators make 19 characters, with separators at
    // offsets 4, 9 and 14. Spaces and hyphens may be mixed: "1234-5678 9012-3456" gives "1234 5678
    // 9012 3456".
    if (start + 19 > chars.size()) {
        return std::nullopt;
    }
    std::u32string n(chars.substr(start, 19));
    for (size_t i = 0; i < 19; ++i) {
        const bool separator = i % 5 == 4;
        if (separator ? (n[i] != ' ' && n[i] != '-') : !is_ascii_digit(n[i])) {
            return std::nullopt;
        }
        if (separator) {
            n[i] = ' ';
        }
    }
    return text::encode_utf8(n);
}

}  // namespace

const text::Table & cc_cues() {
    static const text::Table t = common::embedded_table("ko-card-cues.tsv");
    return t;
}

// Builds every combination of readings, character by character, each reading followed by a space.
// If ':' has three options and '/' has one, "://" gives three strings. A character with no option
// empties the list for good, so callers then add no reading at all; an empty input gives one empty
// string.
std::vector<std::string> symbol_outputs(std::string_view s) {
    std::vector<std::string> outputs = {""};
    for (size_t i = 0; i < s.size();) {
        const size_t from = i;
        const char32_t ch = text::next_char(s, i);
        std::vector<std::string> options;
        for (const text::Row & row : symbol().exact(s.substr(from, i - from))) {
            options.push_back(row.value);
        }
        if (ch == ':') {
            options.push_back("colon");
        }
        std::vector<std::string> next;
        for (const std::string & o : outputs) {
            for (const std::string & x : options) {
                next.push_back(o + x + " ");
            }
        }
        outputs = std::move(next);
    }
    return outputs;
}

std::vector<std::pair<size_t, std::string>> protocol(Chars chars, size_t p) {
    std::vector<std::pair<size_t, std::string>> result;
    if (starts_with(chars, p, U"www.")) {
        for (const std::string & d : sym_dot()) {
            result.push_back({p + 4, "WWW " + d});
        }
    }
    return result;
}

// Returns the ascending ends of every domain starting at a. Each label after a dot needs at least
// two characters, and shorter cuts of it count too: "example.com" gives the ends of "example.co"
// and "example.com".
std::vector<size_t> domain_core(Chars chars, size_t a) {
    std::vector<size_t> ends;
    size_t r = a;
    while (r < chars.size() && head_label(chars[r])) {
        ++r;
    }
    // Digits alone after a dot end no domain when letters lead it: "Lv.50" and "No.15" are a
    // level and a number; dotted digits ("1234.5678") stay read digit by digit.
    const bool digits_lead =
        r > a && std::all_of(chars.begin() + a, chars.begin() + r, [](char32_t d) { return is_ascii_digit(d); });
    if (r > a) {
        // Each accepted end is queued as a possible start of the next label. For "a.bc.de" the end
        // 4 is followed by a dot, which leads to the end 7; a cut inside a label has no dot after
        // it and goes no further.
        std::vector<size_t> work = {r};
        while (!work.empty()) {
            const size_t k = work.back();
            work.pop_back();
            if (k + 1 < chars.size() && chars[k] == '.') {
                const size_t l = alnum_run_end(chars, k + 1);
                // Once a letter is seen the flag stays set for longer cuts of the same label. A
                // first label of digits sets it from the outset, which lets "1234.5678" through.
                bool letter = digits_lead;
                for (size_t e = k + 3; e <= l; ++e) {
                    letter = letter || common::is_ascii_letter(chars[e - 2]) || common::is_ascii_letter(chars[e - 1]);
                    // A count with the letter of a scale is no domain ("1.2M", "3.5k").
                    const bool scale_count = digits_lead && k == r && digit_run_end(chars, k + 1) == e - 1;
                    if (letter && !scale_count && std::find(ends.begin(), ends.end(), e) == ends.end()) {
                        ends.push_back(e);
                        work.push_back(e);
                    }
                }
            }
        }
    }
    // A start on the dot itself covers one label, such as ".com". Behind a digit, a run of digits
    // plus one more character is refused, so the ".2M" of "1.2M" is no domain here either.
    if (char_at(chars, a) == '.') {
        const size_t l = alnum_run_end(chars, a + 1);
        const bool after_digits = a > 0 && is_ascii_digit(chars[a - 1]);
        for (size_t e = a + 3; e <= l; ++e) {
            if (!(after_digits && digit_run_end(chars, a + 1) == e - 1)) {
                ends.push_back(e);
            }
        }
    }
    sort_unique(ends);
    return ends;
}

std::vector<size_t> domain_with_path(Chars chars, size_t a) {
    std::vector<size_t> ends = domain_core(chars, a);
    // The count is fixed before the loop because path ends are appended to the same vector and
    // must not be extended in turn. Indexing also survives the reallocation that push_back may
    // cause.
    const size_t core = ends.size();
    for (size_t i = 0; i < core; ++i) {
        const size_t e = ends[i];
        if (e + 1 < chars.size() && chars[e] == '/') {
            const size_t stop = space_at_or_after(chars, e + 1);
            // At least one character must follow the slash: "a.bc/de" adds the ends 6 and 7, never
            // the bare slash at 5.
            for (size_t x = e + 2; x <= stop; ++x) {
                ends.push_back(x);
            }
        }
    }
    sort_unique(ends);
    return ends;
}

Spans tag(Chars chars, size_t start) {
    Spans result;
    if (start >= chars.size()) {
        return result;
    }
    const char32_t c = chars[start];
    const size_t t = space_at_or_after(chars, start);
    const bool dotted = std::find(chars.begin() + start, chars.begin() + t, U'.') != chars.begin() + t;
    const std::vector<text::PrefixMatch> cues = cc_cues().prefix_matches(chars, start);
    if (dotted) {
        if (is_ascii_alnum(c)) {
            size_t j = start + 1;
            // '@' is excluded even if it is a symbol key, so the user name stops at the first one
            // and the domain starts right after it.
            while (j < chars.size() && (is_ascii_alnum(chars[j]) || (chars[j] != '@' && is_symbol_key(chars[j])))) {
                ++j;
            }
            if (char_at(chars, j) == '@') {
                const std::string user = slice(chars, start, j);
                for (const size_t e : domain_with_path(chars, j + 1)) {
                    graph_utils::add(result, e, fields("username", user, slice(chars, j + 1, e)), 0);
                }
            }
        }
        // A bare domain takes no path; paths are read only behind a user name or a protocol.
        for (const size_t e : domain_core(chars, start)) {
            graph_utils::add(result, e, "domain: \"" + slice(chars, start, e) + "\"", 0);
        }
        // The name before a file ending may hold any characters but spaces, dots and slashes, so
        // Hangul names work where domain labels would refuse them. The ending is matched from the
        // first dot, dot included.
        size_t p = start;
        while (p < chars.size() && !text::is_lattice_space(chars[p]) && chars[p] != '.' && chars[p] != '/') {
            ++p;
        }
        if (start < p && char_at(chars, p) == '.') {
            for (const text::PrefixMatch & m : ext().prefix_matches(chars, p)) {
                graph_utils::add(result, m.end, "domain: \"" + slice(chars, start, m.end) + "\"", 0);
            }
        }
        // These are the first letters of "file", "http" and "www", so other starts skip the prefix
        // work.
        if (c == 'f' || c == 'h' || c == 'w') {
            struct Entry {
                std::string words;
                size_t end;
                int64_t weight;
            };
            std::vector<Entry> entries;
            if (starts_with(chars, start, U"file:///")) {
                for (const std::string & s : sym_file()) {
                    entries.push_back({"file " + s, start + 8, 0});
                }
            }
            std::vector<std::pair<size_t, std::string>> prefixes;
            const bool https = starts_with(chars, start, U"https://");
            if (https || starts_with(chars, start, U"http://")) {
                for (const std::string & s : sym_start()) {
                    prefixes.push_back({start + (https ? 8 : 7), (https ? "HTTPS " : "HTTP ") + s});
                }
            }
            for (const auto & [end, words] : prefixes) {
                entries.push_back({words, end, 0});
            }
            for (const auto & [end, words] : protocol(chars, start)) {
                entries.push_back({words, end, -1000000000});
            }
            for (const auto & [e, s] : prefixes) {
                for (const auto & [end, words] : protocol(chars, e)) {
                    entries.push_back({s + words, end, -1000000000});
                }
            }
            for (const Entry & entry : entries) {
                for (const size_t x : domain_with_path(chars, entry.end)) {
                    graph_utils::add(result, x, fields("protocol", entry.words, slice(chars, entry.end, x)),
                                     entry.weight);
                }
            }
        }
    } else if (!is_ascii_digit(c) && cues.empty()) {
        return result;
    }
    for (const text::PrefixMatch & cue : cues) {
        const size_t b = skip_space(chars, cue.end);
        // Every position from the cue to the end of the spaces is tried, so the number may touch
        // the cue or stand apart from it.
        for (size_t p = cue.end; p <= b; ++p) {
            // A whole card number after its cue: "카드 1234-5678-9012-3456" 카드 일이삼사 오육칠팔...
            if (const std::optional<std::string> number = card_number(chars, p)) {
                graph_utils::add(result, p + 19, fields("protocol", std::string(cue.row->value) + " ", *number),
                                 -1000000);
            }
            // Behind a cue, 4 to 16 unbroken digits are enough, and each length is offered:
            // "1234567" gives ends after 4, 5, 6 and 7 digits.
            const size_t r = std::min(digit_run_end(chars, p), p + 16);
            for (size_t e = p + 4; e <= r; ++e) {
                graph_utils::add(result, e, fields("protocol", cue.row->value, slice(chars, p, e)), cue.row->weight);
            }
        }
    }
    // The full four-group shape needs no cue and is announced as 신용카드.
    if (const std::optional<std::string> number = card_number(chars, start)) {
        const std::string text = fields("protocol", "신용카드 ", *number);
        const size_t b = skip_space(chars, start + 19);
        // The same reading is offered with and without the spaces behind the number, so what
        // follows can join at either point.
        for (size_t e = start + 19; e <= b; ++e) {
            graph_utils::add(result, e, text, -1000000);
        }
    }
    return result;
}

}  // namespace talvex_textnorm::lang::ko::taggers::electronic
