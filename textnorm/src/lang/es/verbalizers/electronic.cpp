/*
 * Speaks web addresses, mail addresses and user names. verbalize picks the path by the first
 * field: a domain, a protocol with its domain, or a username with or without one. Protocols and
 * usernames are spread into single characters by spaced, split again and put into words one by
 * one. Domains go through a cheapest-path search over positions, which prefers pieces found in the
 * domain and server tables to spelled characters. The three tables behind this are loaded on first
 * use and then kept.
 */
#include "verbalizers.h"

#include "../taggers/cardinal.h"

#include "../../common.h"

#include <algorithm>
#include <vector>

namespace talvex_textnorm::lang::es::verbalizers {

// Leaves the first two fields to the caller; a list of two or fewer passes.
bool rest_is_po(const tag::FieldList & fields) {
    for (size_t k = 2; k < fields.size(); ++k) {
        if (fields[k].key != "preserve_order" || fields[k].value.kind != tag::Value::Kind::True) {
            return false;
        }
    }
    return true;
}

namespace electronic {

namespace {

const text::Table & SYMBOLS() {
    static const text::Table TABLE = common::embedded_table("es-electronic-symbols.tsv");
    return TABLE;
}
const text::Table & DOMAIN() {
    static const text::Table TABLE = common::embedded_table("es-electronic-domain.tsv");
    return TABLE;
}
const text::Table & SERVER() {
    static const text::Table TABLE = common::embedded_table("es-electronic-server.tsv");
    return TABLE;
}

// One best way to speak a domain up to a position: its cost (spelled characters), its last
// piece and the position that piece starts at, whose best way comes before it.
struct Way {
    int64_t     cost = 0;
    size_t      from = 0;
    std::string piece;
};

// Offers the best way at `from` followed by `piece` at `step` to position `target`.
void relax_domain(std::vector<std::optional<Way>> & best, size_t from, size_t target, int64_t step,
                  std::string piece) {
    const int64_t cost = best[from]->cost + step;
    // On equal cost the way offered first stays, and since starts are tried from left to right,
    // its last piece starts no later than that of its rival.
    if (best[target] && best[target]->cost <= cost) {
        return;
    }
    best[target] = Way{cost, from, std::move(piece)};
}

std::string join(const std::vector<std::string> & pieces) {
    std::string out;
    for (const std::string & p : pieces) {
        if (!out.empty()) {
            out += ' ';
        }
        out += p;
    }
    return out;
}

// The pieces of `s` split at blanks.
std::vector<std::string> split(const std::string & s) {
    std::vector<std::string> out;
    for (size_t i = 0; i <= s.size();) {
        const size_t blank = std::min(s.find(' ', i), s.size());
        out.push_back(s.substr(i, blank - i));
        i = blank + 1;
    }
    return out;
}

bool rest_from(const tag::FieldList & fields, size_t first) {
    for (size_t k = first; k < fields.size(); ++k) {
        if (fields[k].key != "preserve_order" || fields[k].value.kind != tag::Value::Kind::True) {
            return false;
        }
    }
    return true;
}

std::optional<std::string_view> value_of(const tag::FieldList & fields, size_t k, std::string_view name) {
    if (k >= fields.size() || fields[k].key != name) {
        return std::nullopt;
    }
    return common::str_value(fields[k].value);
}

}  // namespace

std::string spell(std::string_view s) {
    // The symbol table is asked first, so a row there wins over the digit words below. A longer
    // string without a row comes back unchanged.
    const text::RowRange symbol = SYMBOLS().exact(s);
    if (!symbol.empty()) {
        return (*symbol.begin()).value;
    }
    const std::u32string chars = text::decode_utf8(s);
    if (chars.size() == 1 && taggers::cardinal::is_digit(chars[0])) {
        if (chars[0] == '0') {
            return "cero";
        }
        if (chars[0] == '1') {
            return "uno";
        }
        return *taggers::cardinal::digit_word(static_cast<unsigned>(chars[0] - '0'));
    }
    return std::string(s);
}

// Adds nothing between the characters, so a word stays one word when its letters have no row in
// the symbol table.
std::string verbalize_chars(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        const size_t at = i;
        text::next_char(s, i);
        out += spell(s.substr(at, i - at));
    }
    return out;
}

std::optional<std::string> spaced(std::string_view s) {
    // A blank is the separator that split relies on afterwards, so text that already holds one is
    // refused, as is empty text.
    if (s.empty() || s.find(' ') != std::string_view::npos) {
        return std::nullopt;
    }
    std::string out;
    for (size_t i = 0; i < s.size();) {
        const size_t at = i;
        // Steps by whole characters, so a multi-byte letter is not cut: "año" becomes "a ñ o".
        text::next_char(s, i);
        if (!out.empty()) {
            out += ' ';
        }
        out.append(s.substr(at, i - at));
    }
    return out;
}

std::optional<std::string> domain(std::string_view v) {
    if (v.empty()) {
        return std::nullopt;
    }
    const std::u32string chars = text::decode_utf8(v);
    const size_t n = chars.size();
    std::vector<std::optional<Way>> best(n + 1);
    best[0] = Way{};
    for (size_t i = 0; i < n; ++i) {
        // Steps lead forward, so the best way to `i` is final once the loop gets here; positions
        // that no step reached are skipped.
        if (!best[i]) {
            continue;
        }
        // A quotation mark has no spelled way; it gets through only inside a table match, and
        // otherwise best[n] stays unset and the domain is rejected.
        if (chars[i] != '"') {
            relax_domain(best, i, i + 1, 1, verbalize_chars(text::encode_utf8(chars.substr(i, 1))));
        }
        for (const text::Table * table : {&DOMAIN(), &SERVER()}) {
            for (const text::PrefixMatch & m : table->prefix_matches(chars, i)) {
                // A table piece is free while each spelled character costs 1: a five-letter name
                // costs 5 spelled out and 0 when one row covers it.
                relax_domain(best, i, m.end, 0, verbalize_chars(m.row->value));
            }
        }
    }
    if (!best[n]) {
        return std::nullopt;
    }
    std::vector<std::string> pieces;
    // Follows the starts back from the end, which yields the pieces last to first; the empty piece
    // of position 0 is not collected.
    for (size_t at = n; at > 0; at = best[at]->from) {
        pieces.push_back(std::move(best[at]->piece));
    }
    std::reverse(pieces.begin(), pieces.end());
    return join(pieces);
}

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    if (fields.empty()) {
        return std::nullopt;
    }
    if (const std::optional<std::string_view> d = value_of(fields, 0, "domain")) {
        return rest_from(fields, 1) ? domain(*d) : std::nullopt;
    }
    if (const std::optional<std::string_view> protocol = value_of(fields, 0, "protocol")) {
        const std::optional<std::string> letters = spaced(*protocol);
        const std::optional<std::string_view> d = value_of(fields, 1, "domain");
        if (!letters || !d || !rest_is_po(fields)) {
            return std::nullopt;
        }
        std::vector<std::string> pieces = split(*letters);
        for (std::string & p : pieces) {
            // Only the symbol table is used here, so a digit without a row stays a digit;
            // usernames go through spell instead.
            const text::RowRange symbol = SYMBOLS().exact(p);
            if (!symbol.empty()) {
                p = (*symbol.begin()).value;
            }
        }
        const std::optional<std::string> spoken = domain(*d);
        return spoken ? std::optional<std::string>(join(pieces) + " " + *spoken) : std::nullopt;
    }
    if (const std::optional<std::string_view> username = value_of(fields, 0, "username")) {
        const std::optional<std::string> letters = spaced(*username);
        if (!letters) {
            return std::nullopt;
        }
        std::vector<std::string> pieces = split(*letters);
        for (std::string & p : pieces) {
            p = spell(p);
        }
        const std::string user = join(pieces);
        if (fields.size() < 2 || fields[1].key != "domain") {
            // Without a domain, "arroba" goes in front of the user name; with one, it stands
            // between the two.
            return rest_from(fields, 1) ? std::optional<std::string>("arroba " + user) : std::nullopt;
        }
        const std::optional<std::string_view> d = value_of(fields, 1, "domain");
        const std::optional<std::string> spoken = d ? domain(*d) : std::nullopt;
        if (!spoken || !rest_is_po(fields)) {
            return std::nullopt;
        }
        return user + " arroba " + *spoken;
    }
    return std::nullopt;
}

}  // namespace electronic

}  // namespace talvex_textnorm::lang::es::verbalizers
