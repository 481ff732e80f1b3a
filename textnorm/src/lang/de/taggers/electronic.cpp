#include "electronic.h"

#include "../../common.h"

#include "../../../embedded.h"
#include "../../../fatal.h"
#include "../../../text.h"

#include <array>

namespace talvex_textnorm::lang::de::taggers::electronic {

namespace {

// The ASCII letters, digits and symbols of the symbol table, looked up by code point: the
// scans below test every character of a run from every start.
const std::array<bool, 128> & electronic_chars() {
    static const std::array<bool, 128> CHARS = [] {
        std::array<bool, 128> flags{};
        for (char32_t c = 0; c < 128; ++c) {
            flags[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        }
        for (const std::vector<std::string> & row : symbol_rows()) {
            if (row.empty()) {
                continue;
            }
            const std::u32string first = text::decode_utf8(row[0]);
            if (first.size() != 1) {
                continue;
            }
            if (first[0] >= 128) {
                fatal("non-ASCII electronic symbol");
            }
            flags[first[0]] = true;
        }
        return flags;
    }();
    return CHARS;
}

bool is_electronic(const std::array<bool, 128> & table, char32_t c) {
    return c < 128 && table[c];
}

bool is_electronic(char32_t c) {
    return is_electronic(electronic_chars(), c);
}

// The end of the run of electronic characters from pos.
size_t electronic_end(std::u32string_view chars, size_t pos) {
    const std::array<bool, 128> & table = electronic_chars();
    while (pos < chars.size() && is_electronic(table, chars[pos])) {
        ++pos;
    }
    return pos;
}

// A "." in the run of electronic characters from pos, or an "@" after it; the run is walked
// only up to its first ".".
bool passes_quick_test(std::u32string_view chars, size_t pos) {
    const std::array<bool, 128> & table = electronic_chars();
    size_t end = pos;
    for (; end < chars.size() && is_electronic(table, chars[end]); ++end) {
        if (chars[end] == '.') {
            return true;
        }
    }
    return end > pos && end < chars.size() && chars[end] == '@';
}

void push(Sink & sink, size_t end, std::initializer_list<std::pair<std::string_view, std::u32string_view>> fields) {
    sink.push(end, 1110000, [&](std::string & out) {
        common::TagWriter tag(out, "electronic");
        for (const auto & [name, value] : fields) {
            tag.field(name, text::encode_utf8(value));
        }
        tag.preserve_order();
        tag.close();
    });
}

}  // namespace

const std::vector<std::vector<std::string>> & symbol_rows() {
    static const std::vector<std::vector<std::string>> ROWS =
        text::csv_rows(talvex_textnorm_data("de_electronic_symbols.tsv"));
    return ROWS;
}

std::vector<size_t> domain_ends(std::u32string_view chars, size_t start, size_t min_dots) {
    std::vector<size_t> ends;
    size_t dots = 0;
    size_t label = 0;
    bool digits = true;  // only digits and dots so far
    const std::array<bool, 128> & table = electronic_chars();
    for (size_t i = start; i < chars.size() && is_electronic(table, chars[i]); ++i) {
        if ((chars[i] == ',' || chars[i] == '-') && digits) {
            break;  // 1.234,5 is a number, 1.200-1.500 a range; in 3.10., a date stands before the comma
        }
        if (dots > 0 && label == 0 && !common::is_ascii_letter(chars[i]) && !common::is_ascii_digit(chars[i])) {
            break;  // a label begins with a letter or digit: Tel.: is a word and a colon
        }
        if (chars[i] != '.') {
            ++label;
            digits = digits && chars[i] >= '0' && chars[i] <= '9';
            // A colon ends no address: in 31.12.2023: it follows a date; nor does a comma: in
            // $1.5bn, gut the comma is the clause's.
            if (dots >= min_dots && chars[i] != ':' && chars[i] != ',') {
                ends.push_back(i + 1);
            }
            continue;
        }
        if (label == 0) {
            break;
        }
        // A dot after digits and dots (24.12., 1.2.3.) is a date's or a full stop, not
        // the address's.
        if (dots >= min_dots && !digits) {
            ends.push_back(i + 1);
        }
        ++dots;
        label = 0;
    }
    return ends;
}

bool Electronic::may_start(char32_t c) const {
    return c == '@' || is_electronic(c);
}

void Electronic::spans(std::u32string_view chars, size_t pos, Sink & sink) const {
    const bool at_sign = chars[pos] == '@';
    if (!at_sign && chars[pos] != '#' && !passes_quick_test(chars, pos)) {
        return;
    }
    for (std::u32string_view protocol : {std::u32string_view(U"https://"), std::u32string_view(U"http://")}) {
        if (chars.substr(pos, protocol.size()) != protocol) {
            continue;
        }
        const size_t d = pos + protocol.size();
        for (size_t e : domain_ends(chars, d, 1)) {
            push(sink, e, {{"protocol", protocol}, {"domain", chars.substr(d, e - d)}});
        }
        break;
    }
    for (size_t e : domain_ends(chars, pos, 1)) {
        push(sink, e, {{"domain", chars.substr(pos, e - pos)}});
    }
    const size_t a = electronic_end(chars, pos);
    if (a > pos && a < chars.size() && chars[a] == '@') {
        for (size_t e : domain_ends(chars, a + 1, 1)) {
            push(sink, e, {{"username", chars.substr(pos, a - pos)}, {"domain", chars.substr(a + 1, e - a - 1)}});
        }
    }
    if (chars[pos] == '#' && (pos == 0 || text::is_lattice_space(chars[pos - 1])) && pos + 1 < chars.size() &&
        common::is_alphabetic(chars[pos + 1])) {
        size_t e = pos + 1;
        while (e < chars.size() && (common::is_alphanumeric(chars[e]) || chars[e] == '_')) {
            ++e;
        }
        push(sink, e, {{"hashtag", chars.substr(pos + 1, e - pos - 1)}});
    }
    if (at_sign) {
        // A handle holds letters, digits, underscores and inner dots: @name! ends before the mark.
        size_t h = pos + 1;
        while (h < chars.size() && (common::is_ascii_letter(chars[h]) || common::is_ascii_digit(chars[h]) ||
                                    chars[h] == '_' || chars[h] == '.')) {
            ++h;
        }
        for (size_t e : domain_ends(chars, pos + 1, 0)) {
            if (e > h || chars[e - 1] == '.') {
                continue;
            }
            push(sink, e, {{"username", chars.substr(pos + 1, e - pos - 1)}});
        }
    }
}

}  // namespace talvex_textnorm::lang::de::taggers::electronic
