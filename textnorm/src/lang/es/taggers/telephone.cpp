#include "telephone.h"

#include "cardinal.h"

#include "../../common.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::es::taggers::telephone {

namespace {

constexpr int64_t BASE_WEIGHT = 1110000;
constexpr int64_t TOLL_FREE_COST = 10000;
constexpr int64_t NATIONAL_COST = -20000;
constexpr int32_t EXTENSION_ID = 5;
constexpr size_t  MAX_TOLL_FREE_GROUP = 8;
constexpr size_t  IP_GROUPS = 4;

enum Pattern : int32_t {
    IP = 0,
    AREA_3_4 = 10,
    AREA_3_4_ZERO = 26,
    OPTIONAL_AREA_4_4 = 20,
    AREA_3_3 = 30,
    TOLL_FREE = 40,
    AREA_3_2_2_2 = 50,
    AREA_2_3_2_2 = 60
};

const text::Table & TEL_PROMPT() {
    static const text::Table TABLE = common::embedded_table("es-tel-prompt.tsv");
    return TABLE;
}

const text::Table & IP_PROMPT() {
    static const text::Table TABLE = common::embedded_table("es-ip-prompt.tsv");
    return TABLE;
}

bool digit_at(std::u32string_view chars, size_t i) {
    return i < chars.size() && cardinal::is_digit(chars[i]);
}

bool char_at(std::u32string_view chars, size_t i, char32_t c) {
    return i < chars.size() && chars[i] == c;
}

std::string digit_word(char32_t d) {
    if (d == '0') {
        return "cero";
    }
    if (d == '1') {
        return "uno";
    }
    return *cardinal::digit_word(static_cast<unsigned>(d - '0'));
}

bool is_separator(char32_t c) {
    return c == ' ' || c == '-' || c == '.';
}

// p, and p + 1 when a separator stands at p; held in place, as every start asks for many.
struct Positions {
    std::array<size_t, 2> at;
    size_t                count;

    const size_t * begin() const { return at.data(); }
    const size_t * end() const { return at.data() + count; }
};

Positions optional_separator(std::u32string_view chars, size_t p) {
    const bool separated = p < chars.size() && is_separator(chars[p]);
    return {{p, p + 1}, separated ? size_t{2} : size_t{1}};
}

bool is_ascii_letter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool passes_quick_test(std::u32string_view chars, size_t pos) {
    const char32_t c = chars[pos];
    if (!cardinal::is_digit(c) && c != '(' && c != '+' && c != 'e' && c != 'l' && c != 'm') {
        return false;
    }
    if (is_ascii_letter(c)) {
        return !IP_PROMPT().prefix_matches(chars, pos).empty() || !TEL_PROMPT().prefix_matches(chars, pos).empty();
    }
    size_t digit_count = 0, stops = 0;
    for (size_t i = pos; i < chars.size(); ++i) {
        const char32_t k = chars[i];
        if (!cardinal::is_digit(k) && std::u32string_view(U" ()+-.").find(k) == std::u32string_view::npos) {
            break;
        }
        digit_count += cardinal::is_digit(k) ? 1 : 0;
        stops += k == '.' ? 1 : 0;
        if (chars.substr(i, 3) == U"800" || digit_count >= 8 || stops >= 3) {
            return true;
        }
    }
    return false;
}

struct Number {
    size_t      end;
    std::string words;
    int64_t     cost;
    int32_t     pattern;
};

// The groups of a toll-free number after its "800": up to three groups of digits and
// capitals, a further group only after a separator (a word in small letters follows a count:
// 7.800 casas).
void toll_free_groups(std::u32string_view chars, size_t pos, const std::string & words, size_t count,
                      std::vector<Read> & out) {
    std::string group;
    for (size_t len = 1; len <= MAX_TOLL_FREE_GROUP && pos + len <= chars.size(); ++len) {
        const char32_t c = chars[pos + len - 1];
        if (cardinal::is_digit(c)) {
            group += digit_word(c);
        } else if (c >= 'A' && c <= 'Z') {
            group.push_back(static_cast<char>(c));
        } else {
            break;
        }
        const size_t end = pos + len;
        out.push_back({end, words + group});
        if (count < 3 && end < chars.size() && is_separator(chars[end])) {
            toll_free_groups(chars, end + 1, words + group + " ", count + 1, out);
        }
    }
}

using IpEnds = std::array<size_t, IP_GROUPS>;

// The ends of groups `k` and on of an IP address whose group `k` starts at `at`, shorter
// groups first.
void ip_group_ends(std::u32string_view chars, size_t at, size_t k, IpEnds & ends, std::vector<IpEnds> & out) {
    for (size_t n = 1; n <= 3 && digit_at(chars, at + n - 1); ++n) {
        ends[k] = at + n;
        if (k + 1 == IP_GROUPS) {
            out.push_back(ends);
        } else if (char_at(chars, at + n, '.')) {
            ip_group_ends(chars, at + n + 1, k + 1, ends, out);
        }
    }
}

// Four groups of one to three digits joined by ".", read digit by digit. The groups are
// found first, so that words are written for whole addresses only, and only when `spoken`
// (a collecting run needs the ends alone).
std::vector<Read> ip_addresses(std::u32string_view chars, size_t p, bool spoken) {
    std::vector<IpEnds> found;
    IpEnds ends{};
    ip_group_ends(chars, p, 0, ends, found);
    std::vector<Read> out;
    for (const IpEnds & e : found) {
        std::string words;
        for (size_t k = 0, at = p; spoken && k < IP_GROUPS; at = e[k] + 1, ++k) {
            if (k > 0) {
                words += " punto ";
            }
            for (size_t i = at; i < e[k]; ++i) {
                if (i > at) {
                    words += ' ';
                }
                words += digit_word(chars[i]);
            }
        }
        out.push_back({e.back(), std::move(words)});
    }
    return out;
}

// The numbers from `p`; the words of IP addresses only when `spoken`.
std::vector<Number> numbers(std::u32string_view chars, size_t p, bool spoken) {
    std::vector<Number> out;
    const auto add = [&](std::vector<Read> reads, int64_t cost, int32_t pattern) {
        for (Read & r : reads) {
            const int32_t id = pattern == AREA_3_4 && r.words.rfind("cero ", 0) == 0 ? AREA_3_4_ZERO : pattern;
            out.push_back({r.end, std::move(r.words), cost, id});
        }
    };
    // Every number but an IP address begins with an area of three digits or a group of
    // four, at `p` or after one character ("(" or a separator); without three digits there
    // only the addresses remain.
    const auto three_digits = [&](size_t at) {
        return digit_at(chars, at) && digit_at(chars, at + 1) && digit_at(chars, at + 2);
    };
    // The nine digits of a Spanish number in pairs after an area of two or three: 91 123 45 67,
    // 600 12 34 56.
    if (std::optional<Read> pair = digits(chars, p, 2, "")) {
        if (!digit_at(chars, pair->end)) {
            add(more_groups(chars, groups(chars, {*pair}, 3, 2), 2), 0, AREA_2_3_2_2);
        }
    }
    if (!three_digits(p) && !three_digits(p + 1)) {
        add(ip_addresses(chars, p, spoken), 0, IP);
        return out;
    }
    std::vector<Read> areas;
    for (size_t at : {p, p + 1}) {
        if (at == p + 1 && !char_at(chars, p, '(')) {
            continue;
        }
        if (std::optional<Read> area = digits(chars, at, 3, "")) {
            areas.push_back(*area);
            if (char_at(chars, area->end, ')')) {
                areas.push_back({area->end + 1, area->words});
            }
        }
    }
    add(groups(chars, areas, 3, 4), 0, AREA_3_4);
    // Nine digits in threes after a mobile or landline digit (6 to 9) are a Spanish number, no
    // count: 912 345 678; a round count keeps its zeros, 700 000 000. So are nine digits in a run
    // after the word of a telephone: Tel. 912345678.
    static constexpr std::u32string_view PHONE_WORDS[] = {
        U"teléfono", U"Teléfono", U"teléfono:", U"Teléfono:", U"tel.",  U"Tel.",  U"tel.:",  U"Tel.:",
        U"telf.",    U"Telf.",    U"tfno.",     U"Tfno.",     U"móvil", U"Móvil", U"móvil:", U"Móvil:"};
    const bool after_phone_word = common::any_word_before(chars, p, PHONE_WORDS);
    std::vector<Read> national, threes;
    for (Read & r : groups(chars, areas, 3, 3)) {
        const bool spaced = r.end == p + 11 && is_separator(chars[p + 3]) && is_separator(chars[p + 7]);
        const bool run = r.end == p + 9 && after_phone_word;
        const bool round = chars.substr(r.end - 3, 3) == U"000";
        ((spaced || run) && chars[p] >= '6' && chars[p] <= '9' && !round ? national : threes).push_back(std::move(r));
    }
    add(std::move(national), NATIONAL_COST, AREA_3_3);
    add(std::move(threes), 0, AREA_3_3);
    add(more_groups(chars, groups(chars, areas, 2, 2), 2), 0, AREA_3_2_2_2);
    std::vector<Read> with_empty = areas;
    if (!common::year_span_at(chars, p)) {
        with_empty.push_back({p, ""});
    }
    add(groups(chars, with_empty, 4, 4), 0, OPTIONAL_AREA_4_4);
    std::vector<Read> toll_free;
    for (const Read & area : areas) {
        if (area.words != "ocho cero cero ") {
            continue;
        }
        for (size_t s : optional_separator(chars, area.end)) {
            toll_free_groups(chars, s, "ochocientos ", 1, toll_free);
        }
    }
    add(std::move(toll_free), TOLL_FREE_COST, TOLL_FREE);
    add(ip_addresses(chars, p, spoken), 0, IP);
    return out;
}

// Extensions after a number ending at `end`: "extensión" and 2 to 4 digits.
std::vector<Read> extensions(std::u32string_view chars, size_t end) {
    // At most two separators, each before or after an optional "ext.": eight starts.
    std::array<size_t, 8> starts;
    size_t count = 0;
    for (size_t a : optional_separator(chars, end)) {
        const bool marked = chars.substr(std::min(a, chars.size()), 4) == U"ext.";
        for (size_t f : Positions{{a, a + 4}, marked ? size_t{2} : size_t{1}}) {
            for (size_t s : optional_separator(chars, f)) {
                // Kept ascending and without repeats, by insertion.
                size_t k = 0;
                while (k < count && starts[k] < s) {
                    ++k;
                }
                if (k < count && starts[k] == s) {
                    continue;
                }
                std::copy_backward(starts.begin() + k, starts.begin() + count, starts.begin() + count + 1);
                starts[k] = s;
                ++count;
            }
        }
    }
    std::vector<Read> out;
    for (size_t k = 0; k < count; ++k) {
        const size_t s = starts[k];
        // Digits glued to the number go on with it: 2026-000123 has no extension.
        if (s == end) {
            continue;
        }
        std::string words = "extensi\xC3\xB3n";
        for (size_t n = 1; n <= 4 && digit_at(chars, s + n - 1); ++n) {
            words += " " + digit_word(chars[s + n - 1]);
            if (n >= 2) {
                out.push_back({s + n, words});
            }
        }
    }
    return out;
}

}  // namespace

std::vector<Read> country_code(std::u32string_view chars, size_t pos) {
    std::vector<Read> out;
    std::string sign;
    if (char_at(chars, pos, '+')) {
        sign = "m\xC3\xA1s ";
        ++pos;
    }
    if (!digit_at(chars, pos)) {
        return out;
    }
    out.push_back({pos + 1, sign + digit_word(chars[pos])});
    if (digit_at(chars, pos + 1) && chars[pos] != '0') {
        std::string words = *cardinal::tens(static_cast<char>(chars[pos]), static_cast<char>(chars[pos + 1]));
        if (words.size() > 5 && words.compare(words.size() - 5, 5, " y un") == 0) {
            words += "o";
        }
        out.push_back({pos + 2, sign + words});
    }
    if (std::optional<Read> three = digits(chars, pos, 3, "")) {
        three->words.pop_back();
        out.push_back({three->end, sign + three->words});
    }
    return out;
}

std::optional<Read> digits(std::u32string_view chars, size_t pos, size_t n, const std::string & words) {
    Read r{pos, words};
    for (size_t k = 0; k < n; ++k, ++r.end) {
        if (!digit_at(chars, r.end)) {
            return std::nullopt;
        }
        r.words += digit_word(chars[r.end]) + " ";
    }
    return r;
}

std::vector<Read> groups(std::u32string_view chars, const std::vector<Read> & readings, size_t first, size_t second) {
    std::vector<Read> out;
    for (const Read & r : readings) {
        for (size_t q : optional_separator(chars, r.end)) {
            const std::optional<Read> a = digits(chars, q, first, r.words);
            if (!a) {
                continue;
            }
            for (size_t q2 : optional_separator(chars, a->end)) {
                if (std::optional<Read> b = digits(chars, q2, second, a->words)) {
                    b->words.pop_back();
                    out.push_back(std::move(*b));
                }
            }
        }
    }
    return out;
}

std::vector<Read> more_groups(std::u32string_view chars, const std::vector<Read> & readings, size_t size) {
    std::vector<Read> out;
    for (const Read & r : readings) {
        for (size_t q : optional_separator(chars, r.end)) {
            if (std::optional<Read> g = digits(chars, q, size, r.words + " ")) {
                g->words.pop_back();
                out.push_back(std::move(*g));
            }
        }
    }
    return out;
}

void Telephone::run(std::u32string_view chars, size_t pos, Sink & sink) const {
    if (!passes_quick_test(chars, pos)) {
        return;
    }
    std::vector<Read> prefixes = country_code(chars, pos);
    // A code without "+" is parted from the number: 28001 is no code 2 and number 8001.
    const size_t bare_codes = char_at(chars, pos, '+') ? 0 : prefixes.size();
    for (const text::PrefixMatch & m : IP_PROMPT().prefix_matches(chars, pos)) {
        prefixes.push_back({m.end, m.row->value});
    }
    for (const text::PrefixMatch & m : TEL_PROMPT().prefix_matches(chars, pos)) {
        if (!char_at(chars, m.end, ' ')) {
            continue;
        }
        prefixes.push_back({m.end + 1, m.row->key + " "});
        for (const Read & code : country_code(chars, m.end + 1)) {
            prefixes.push_back({code.end, m.row->key + " " + code.words});
        }
    }
    struct Entry {
        size_t      at;
        std::string prefix;
    };
    std::vector<Entry> entries = {{pos, ""}};
    for (size_t k = 0; k < prefixes.size(); ++k) {
        const Read & p = prefixes[k];
        for (size_t q : optional_separator(chars, p.end)) {
            if (k < bare_codes && q == p.end && digit_at(chars, q)) {
                continue;
            }
            for (size_t r : optional_separator(chars, q)) {
                std::string prefix;
                common::field(prefix, "country_code", p.words);
                prefix += ' ';
                // A code followed by one separator is reached both with and without the
                // second optional one; the same entry twice would give equal candidates only.
                const bool seen = std::any_of(entries.begin(), entries.end(),
                                              [&](const Entry & e) { return e.at == r && e.prefix == prefix; });
                if (!seen) {
                    entries.push_back({r, std::move(prefix)});
                }
            }
        }
    }
    for (const Entry & entry : entries) {
        for (const Number & n : numbers(chars, entry.at, !sink.collects())) {
            const auto number_part = [&](std::string & out) {
                out.append("telephone { ").append(entry.prefix);
                common::field(out, "number_part", n.words);
            };
            const int64_t weight = BASE_WEIGHT + n.cost;
            sink.push(n.end, weight, n.pattern, [&](std::string & out) {
                number_part(out);
                out.append(" }");
            });
            for (const Read & x : extensions(chars, n.end)) {
                sink.push(x.end, weight, n.pattern + EXTENSION_ID, [&](std::string & out) {
                    number_part(out);
                    out.append(" ");
                    common::field(out, "extension", x.words);
                    out.append(" }");
                });
            }
        }
    }
}

}  // namespace talvex_textnorm::lang::es::taggers::telephone
