/*
 * Speaks web addresses, e-mail addresses, handles and hashtags. The first field found picks the
 * form: protocol with domain, username with or without domain, hashtag, or domain alone. Domains
 * are tried first as dotted numbers, then split into table words and single characters at the
 * lowest cost, with spell turning digits and symbols into words. The symbol, server and domain
 * tables are built at first use and shared by later calls.
 */
#include "electronic.h"

#include "tail.h"

#include "../nbsp.h"
#include "../taggers/cardinal.h"
#include "../taggers/electronic.h"

#include "../../../text.h"

#include <limits>

namespace talvex_textnorm::lang::de::verbalizers::electronic {

namespace {

const text::Table & symbols() {
    static const text::Table SYMBOLS = [] {
        std::vector<text::Row> rows;
        for (const std::vector<std::string> & row : taggers::electronic::symbol_rows()) {
            // Rows without a second column have no spoken form and are dropped; the first column
            // is the key that spell looks up.
            if (row.size() >= 2) {
                rows.push_back({row[0], row[1], 0});
            }
        }
        return text::Table::from_rows(std::move(rows));
    }();
    return SYMBOLS;
}

const text::Table & servers() {
    static const text::Table SERVER = common::embedded_table("de_server.tsv");
    return SERVER;
}

const text::Table & domains() {
    static const text::Table DOMAIN = common::embedded_table("de_domain.tsv");
    return DOMAIN;
}

void spell(char32_t c, std::string & out) {
    if (c >= '0' && c <= '9') {
        const taggers::cardinal::Words & w = taggers::cardinal::words();
        const size_t d = static_cast<size_t>(c - '0');
        out += d == 0 ? w.zero : d == 1 ? std::string("eins") : w.digit[d];
        return;
    }
    std::string utf8;
    text::append_utf8(utf8, c);
    const text::RowRange rows = symbols().exact(utf8);
    // A character with no row stands for itself, as a letter without one does; with several rows
    // the first counts.
    out += rows.empty() ? utf8 : (*rows.begin()).value;
}

// A handle or hashtag: its runs of letters read as words, every other character spelled
// (max_mustermann is "max unterstrich mustermann").
std::string words(std::string_view text) {
    std::string out;
    bool in_word = false;
    for (char32_t c : text::decode_utf8(text)) {
        const bool letter = common::is_alphabetic(c);
        // A blank goes before every character except the first and a letter that continues a run:
        // ab1 gives "ab eins".
        if (!out.empty() && !(letter && in_word)) {
            out.push_back(' ');
        }
        if (letter) {
            text::append_utf8(out, c);
        } else {
            spell(c, out);
        }
        in_word = letter;
    }
    return out;
}

// How a position of the best segmentation was reached.
struct Way {
    int64_t           cost = std::numeric_limits<int64_t>::max();
    size_t            from = 0;
    const text::Row * word = nullptr;  // null: the character at `from` spelled
};

}  // namespace

std::optional<std::string> spaced(std::string_view text) {
    if (text.empty() || text.find(' ') != std::string_view::npos) {
        return std::nullopt;
    }
    std::string out;
    for (char32_t c : text::decode_utf8(text)) {
        if (!out.empty()) {
            out.push_back(' ');
        }
        spell(c, out);
    }
    return out;
}

// Two or three runs of one or two digits between dots as numbers: 12.3 is zwölf punkt drei,
// 3.12.1 drei punkt zwölf punkt eins; the first run may hold three digits (120.0.1) and a
// third of four or more, a build, is spelled (10.0.19045 zehn punkt null punkt eins neun null
// vier fünf). None where a run is empty, longer or led by a zero, or another character stands.
// The four runs of an address (192.168.0.1) are spelled.
std::optional<std::string> dotted_numbers(std::u32string_view chars) {
    std::string out;
    size_t runs = 0;
    // The bound is <= so that a text ending in a dot still gets a turn for its empty last run;
    // after a last run with digits, start is size + 1 and the loop ends.
    for (size_t start = 0; start <= chars.size(); ++runs) {
        const size_t end = taggers::cardinal::digit_end(chars, start);
        // In 10.0.19045 the third run spans 5 to 10, five digits reaching the end of the text, so
        // the limit of two digits is lifted for it.
        const bool build = runs == 2 && end >= start + 4 && end == chars.size();
        if ((end < chars.size() && chars[end] != '.') || (end > start + (runs == 0 ? 3 : 2) && !build) || runs == 3) {
            return std::nullopt;
        }
        if (!out.empty()) {
            out += " punkt ";
        }
        if (build) {
            for (size_t k = start; k < end; ++k) {
                spell(chars[k], out += k > start ? " " : "");
            }
        } else if (!taggers::cardinal::write_graph(chars.substr(start, end - start), out)) {
            return std::nullopt;
        }
        start = end + 1;
    }
    return out;
}

std::optional<std::string> domain(std::string_view t) {
    const std::u32string chars = text::decode_utf8(t);
    if (chars.empty()) {
        return std::nullopt;
    }
    if (std::optional<std::string> numbers = dotted_numbers(chars)) {
        return numbers;
    }
    // best[k] holds the cheapest way to speak the first k characters. A spelled character costs
    // 100 and a table word nothing, so if a table held "web", webx would cost 100 with the word
    // and 400 spelled out.
    std::vector<Way> best(chars.size() + 1);
    best[0].cost = 0;
    auto reach = [&](size_t to, int64_t cost, size_t from, const text::Row * word) {
        // On equal cost the way found first stays, so a server row wins over a domain row of the
        // same span.
        if (cost < best[to].cost) {
            best[to] = {cost, from, word};
        }
    };
    for (size_t i = 0; i < chars.size(); ++i) {
        if (best[i].cost == std::numeric_limits<int64_t>::max()) {
            continue;
        }
        const int64_t c = best[i].cost;
        reach(i + 1, c + 100, i, nullptr);
        for (const text::Table * table : {&servers(), &domains()}) {
            for (const text::PrefixMatch & m : table->prefix_matches(chars, i)) {
                if (m.end > i) {
                    reach(m.end, c, i, m.row);
                }
            }
        }
    }
    if (best[chars.size()].cost == std::numeric_limits<int64_t>::max()) {
        return std::nullopt;
    }
    std::vector<size_t> ends;
    // The way back runs from the end of the text to its start, so ends lists the last piece first,
    // and the loop below counts down to speak them in order.
    for (size_t at = chars.size(); at > 0; at = best[at].from) {
        ends.push_back(at);
    }
    std::string out;
    for (size_t k = ends.size(); k-- > 0;) {
        const Way & way = best[ends[k]];
        if (!out.empty()) {
            out.push_back(' ');
        }
        if (way.word == nullptr) {
            spell(chars[way.from], out);
        } else {
            // The word's value goes through spell without added blanks: letters without a symbol
            // row are copied, digits and listed symbols are spoken.
            for (char32_t c : text::decode_utf8(way.word->value)) {
                spell(c, out);
            }
        }
    }
    return out;
}

std::optional<Reading> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    std::optional<std::string> text;
    if (const std::optional<std::string_view> protocol = f.take("protocol")) {
        const std::optional<std::string> p = spaced(*protocol);
        const std::optional<std::string_view> d = f.take("domain");
        const std::optional<std::string> spoken = d ? domain(*d) : std::nullopt;
        if (p && spoken) {
            text = *p + " " + *spoken;
        }
    } else if (const std::optional<std::string_view> username = f.take("username")) {
        const std::optional<std::string> user = spaced(*username);
        if (const std::optional<std::string_view> d = f.take("domain")) {
            const std::optional<std::string> spoken = domain(*d);
            if (user && spoken) {
                text = *user + " at " + *spoken;
            }
        } else if (user) {
            // Here the spelled form only serves as a check that the name is neither empty nor
            // holds a blank; the handle itself is read by words.
            text = "at " + words(*username);
        }
    } else if (const std::optional<std::string_view> hashtag = f.take("hashtag")) {
        text = "hashtag " + words(*hashtag);
    } else if (const std::optional<std::string_view> d = f.take("domain")) {
        text = domain(*d);
    }
    if (!text || !at_tail(f)) {
        return std::nullopt;
    }
    constexpr std::string_view SPELLED_DOT = " punkt";
    // An address that ends in a spoken dot gets a written one, the blank before it included: "d e
    // punkt" becomes "d e.".
    if (text->size() >= SPELLED_DOT.size() && text->compare(text->size() - SPELLED_DOT.size(), SPELLED_DOT.size(), SPELLED_DOT) == 0) {
        text->replace(text->size() - SPELLED_DOT.size(), SPELLED_DOT.size(), ".");
    }
    return Reading{nbsp_as_space(*text), 0};
}

}  // namespace talvex_textnorm::lang::de::verbalizers::electronic
