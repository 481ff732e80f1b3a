/*
 * Turns the fields of a web address, a mail address or a user handle into Italian words. The key
 * of the first field picks the form. Protocols and user names are spelled character by character;
 * a domain with ASCII letters is split at the least cost into table rows and single characters,
 * and one without them is read as numbers. Single characters go through map_char, which searches
 * one shared list. That list and the two domain tables are built on first use and kept until the
 * program ends.
 */
#include "electronic.h"

#include "../mod.h"
#include "../taggers/cardinal.h"
#include "../taggers/electronic.h"
#include "../taggers/tagger.h"

#include "../../common.h"

#include "../../../fatal.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::it::verbalizers::electronic {

namespace {

using CharMap = std::vector<std::pair<char32_t, std::string>>;

// key_first tells which column holds the character; the other gives its word. Only the first code
// point of that cell is kept, and a row where it is empty is skipped.
void add_first_chars(const text::Table & table, bool key_first, CharMap & map) {
    for (const text::Row & row : table.rows) {
        const std::u32string c = text::decode_utf8(key_first ? row.key : row.value);
        if (!c.empty()) {
            map.emplace_back(c[0], key_first ? row.value : row.key);
        }
    }
}

const CharMap & char_map() {
    static const CharMap CHAR_MAP = [] {
        CharMap map;
        // The order of these calls matters, as map_char takes the first entry that fits: a symbol
        // row wins over a digit row for the same character.
        add_first_chars(taggers::electronic::symbols(), true, map);
        add_first_chars(common::embedded_table("it-digit.tsv"), false, map);
        add_first_chars(common::embedded_table("it-zero.tsv"), false, map);
        return map;
    }();
    return CHAR_MAP;
}

const text::Table & domains() {
    static const text::Table DOMAIN = common::embedded_table("it-electronic-domain.tsv");
    return DOMAIN;
}

const text::Table & servers() {
    static const text::Table SERVER = common::embedded_table("it-electronic-server.tsv");
    return SERVER;
}

// A table row's value with every character of the character map read as its word.
std::string mapped(std::string_view value) {
    std::string out;
    for (char32_t c : text::decode_utf8(value)) {
        map_char(c, true, out);
    }
    return out;
}

struct Step {
    bool reached = false;
    int64_t cost = 0;
    size_t from = 0;
    const text::Row * row = nullptr;  // null: one character
};

}  // namespace

void map_char(char32_t c, bool read_digits, std::string & out) {
    for (const auto & [ch, word] : char_map()) {
        // With read_digits false a digit's entry is passed over, so the digit itself is appended
        // below, like a character that has no entry.
        if (ch == c && (read_digits || !taggers::is_ascii_digit(ch))) {
            out += word;
            return;
        }
    }
    text::append_utf8(out, c);
}

std::optional<std::string> spelled(std::string_view s, bool read_digits) {
    if (s.find(' ') != std::string_view::npos) {
        return std::nullopt;
    }
    std::string out;
    for (char32_t c : text::decode_utf8(s)) {
        if (!out.empty()) {
            out += ' ';
        }
        map_char(c, read_digits, out);
    }
    return out;
}

// A domain of numbers (3.11, 192.168.1.1): each group of digits read as a number, a group
// with a leading zero digit by digit, the marks by their words.
std::string numbers(std::u32string_view chars) {
    std::string out;
    for (size_t i = 0; i < chars.size();) {
        size_t e = i;
        while (e < chars.size() && common::is_ascii_digit(chars[e])) {
            ++e;
        }
        std::string piece;
        // A group that words_into refuses gives up only its first character, and the rest is tried
        // as a group again. "3.11" gives three pieces: "3", the point and "11".
        if (e > i && taggers::cardinal::words_into(text::encode_utf8(chars.substr(i, e - i)), piece)) {
            i = e;
        } else {
            map_char(chars[i], true, piece);
            ++i;
        }
        if (!out.empty()) {
            out += ' ';
        }
        out += piece;
    }
    return out;
}

std::string domain(std::string_view s) {
    const std::u32string chars = text::decode_utf8(s);
    const size_t n = chars.size();
    if (std::none_of(chars.begin(), chars.end(), common::is_ascii_letter)) {
        return numbers(chars);
    }
    // A shortest path over the positions of the text, worked from left to right. A single
    // character costs 100 and a table row nothing, so a ten-character domain with one
    // four-character row costs 600.
    std::vector<Step> best(n + 1);
    best[0].reached = true;
    const auto improve = [&](size_t at, int64_t cost, size_t from, const text::Row * row) {
        // A tie keeps the step found first: the earlier start wins, and from the same start a
        // server row wins over a domain row.
        if (!best[at].reached || cost < best[at].cost) {
            best[at] = {true, cost, from, row};
        }
    };
    for (size_t i = 0; i < n; ++i) {
        if (!best[i].reached) {
            continue;
        }
        improve(i + 1, best[i].cost + 100, i, nullptr);
        for (const text::Table * table : {&servers(), &domains()}) {
            taggers::walk_keys(*table, chars, i,
                               [&](size_t e, const text::Row & row) { improve(e, best[i].cost, i, &row); });
        }
    }
    if (!best[n].reached) {
        fatal("every char is a piece");
    }
    std::vector<std::string> pieces;
    // The steps are followed back from the end, so the pieces come out last first and are joined
    // in reverse below.
    for (size_t at = n; at > 0; at = best[at].from) {
        std::string piece;
        if (best[at].row != nullptr) {
            piece = mapped(best[at].row->value);
        } else {
            map_char(chars[best[at].from], true, piece);
        }
        pieces.push_back(std::move(piece));
    }
    std::string out;
    for (size_t k = pieces.size(); k-- > 0;) {
        if (!out.empty()) {
            out += ' ';
        }
        out += pieces[k];
    }
    return out;
}

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    if (fields.empty()) {
        return std::nullopt;
    }
    common::Fields cursor(fields);
    std::optional<std::string> out;
    const std::string_view first = fields[0].key;
    if (first == "domain") {
        if (const std::optional<std::string_view> d = cursor.take("domain")) {
            out = domain(*d);
        }
    } else if (first == "protocol") {
        const std::optional<std::string_view> p = cursor.take("protocol");
        std::optional<std::string> protocol = p ? spelled(*p, false) : std::nullopt;
        const std::optional<std::string_view> d = protocol ? cursor.take("domain") : std::nullopt;
        if (d) {
            out = *protocol + " " + domain(*d);
        }
    } else if (first == "username") {
        const std::optional<std::string_view> u = cursor.take("username");
        std::optional<std::string> user = u ? spelled(*u, true) : std::nullopt;
        if (user) {
            const std::optional<std::string_view> d = cursor.take("domain");
            // With a domain, "chiocciola" stands between the user and the domain; a user name
            // alone is read as a handle, with "chiocciola" in front.
            out = d ? *user + " chiocciola " + domain(*d) : "chiocciola " + *user;
        }
    }
    if (!out || !end(cursor)) {
        return std::nullopt;
    }
    return out;
}

}  // namespace talvex_textnorm::lang::it::verbalizers::electronic
