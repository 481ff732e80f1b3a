/*
 * Turns the fields of an address-like token into words through one shared routine that maps digits
 * and symbols character by character. Domains take a longer path: a search from the end of the
 * string mixes whole table words with spelled characters so that the fewest are spelled. The
 * tables are loaded once, on first use, and also supply the public list of endings. The verbalizer
 * picks a shape from the first field and its neighbour, then refuses the token when anything but
 * order marks follows.
 */
#include "electronic.h"

#include "../taggers/cardinal.h"

#include "../../common.h"

#include "../../../text.h"

namespace talvex_textnorm::lang::hu::verbalizers::electronic {

namespace {

struct Symbol {
    char32_t         c;
    std::string_view word;
};

// Kept here rather than in a data file: the row of '#' would read as a comment there.
constexpr Symbol SYMBOLS[] = {
    {'.', "pont"},           {'-', "kötőjel"},         {'_', "aláhúzásjel"},
    {'!', "felkiáltójel"},   {'#', "kettőskereszt"},   {'$', "dollárjel"},
    {'%', "százalékjel"},    {'&', "ésjel"},           {'\'', "aposztróf"},
    {'*', "csillagjel"},     {'+', "pluszjel"},        {'/', "perjel"},
    {'\\', "fordított perjel"}, {'=', "egyenlőjel"},   {'?', "kérdőjel"},
    {'^', "kúpos ékezet"},   {'`', "tompa ékezet"},    {'{', "nyitó kapcsos zárójel"},
    {'|', "függőleges vonal"}, {'}', "berekesztő kapcsos zárójel"}, {'~', "hullámvonal"},
    {',', "vessző"},         {':', "kettőspont"},
};

// The written form is kept as code points, so its size can be added to a position in the decoded
// domain.
struct Word {
    std::u32string written;
    std::string    spoken;
};

struct Tables {
    std::vector<std::string> endings;
    std::vector<Word>        words;  // the domain endings, then the host names
};

// The local static is built on the first call, even when several threads arrive together, and is
// only read afterwards.
const Tables & tables() {
    static const Tables TABLES = [] {
        Tables t;
        const std::pair<const char *, bool> SOURCES[] = {{"hu-electronic-domains.tsv", true},
                                                         {"hu-electronic-servers.tsv", false}};
        for (const auto & source : SOURCES) {
            const text::Table table = common::embedded_table(source.first);
            for (const text::Row & row : table.rows) {
                // Endings come only from the first source and only from keys that begin with a
                // dot, while every row of both sources becomes a word for the domain search.
                if (source.second && !row.key.empty() && row.key[0] == '.') {
                    t.endings.push_back(row.key);
                }
                t.words.push_back({text::decode_utf8(row.key), row.value});
            }
        }
        return t;
    }();
    return TABLES;
}

std::optional<std::string_view> symbol_word(char32_t c) {
    for (const Symbol & s : SYMBOLS) {
        if (s.c == c) {
            return s.word;
        }
    }
    return std::nullopt;
}

// With digit_words off, a digit matches no symbol either, so it falls through and is copied as
// written.
void append_char_word(std::string & out, char32_t c, bool digit_words) {
    if (digit_words && common::is_ascii_digit(c)) {
        out.append(taggers::cardinal::unit_word(c - '0'));
    } else if (const std::optional<std::string_view> symbol = symbol_word(c)) {
        out.append(*symbol);
    } else {
        text::append_utf8(out, c);
    }
}

std::string spell(std::string_view text, bool digit_words) {
    std::string out;
    for (char32_t c : text::decode_utf8(text)) {
        if (!out.empty()) {
            out.push_back(' ');
        }
        append_char_word(out, c, digit_words);
    }
    return out;
}

std::string verbalize_chars(std::string_view text) {
    return spell(text, true);
}

// The reading of a domain that spells the fewest characters: known endings and host
// names cost nothing, every other character is spelled.
std::string verbalize_domain(std::string_view domain) {
    const std::u32string chars = text::decode_utf8(domain);
    struct Best {
        size_t      spelled = 0;
        std::string text;
    };
    // best[p] is the cheapest reading of the characters from p on; the extra last entry stands for
    // the empty rest and costs nothing.
    std::vector<Best> best(chars.size() + 1);
    const auto        then = [](std::string words, const Best & rest) {
        return rest.text.empty() ? words : words.append(" ").append(rest.text);
    };
    // Going backwards makes best[p + 1] and the entry after a matched word ready before they are
    // read. With '.hu' among the words, 'a.hu' costs 0 at the dot and 1 at the 'a', where spelling
    // it all would cost 4.
    for (size_t p = chars.size(); p-- > 0;) {
        std::string letter;
        append_char_word(letter, chars[p], true);
        Best choice{best[p + 1].spelled + 1, then(letter, best[p + 1])};
        for (const Word & w : tables().words) {
            if (!common::starts_with(chars, p, w.written)) {
                continue;
            }
            const Best & rest = best[p + w.written.size()];
            // Only a strictly lower cost replaces the choice, so a tie keeps the spelled character
            // or the word that comes earlier in the tables.
            if (rest.spelled < choice.spelled) {
                std::string spoken;
                // Digits and symbols inside a table's spoken form become words too; its own spaces
                // are kept and none are added.
                for (char32_t c : text::decode_utf8(w.spoken)) {
                    append_char_word(spoken, c, true);
                }
                choice = {rest.spelled, then(spoken, rest)};
            }
        }
        best[p] = std::move(choice);
    }
    return best[0].text;
}

bool usable(std::string_view value, bool spaces_allowed) {
    return !value.empty() && (spaces_allowed || value.find(' ') == std::string_view::npos);
}

std::optional<std::string_view> string_field(const tag::FieldList & fields, size_t at, std::string_view key) {
    if (at >= fields.size() || fields[at].key != key) {
        return std::nullopt;
    }
    return common::str_value(fields[at].value);
}

// Only order marks after the fields used.
bool trailing_fields_ok(const tag::FieldList & fields, size_t from) {
    for (size_t k = from; k < fields.size(); ++k) {
        const tag::Field & f = fields[k];
        const bool order = f.key == "preserve_order" && f.value.kind == tag::Value::Kind::True;
        const bool field_order = f.key == "field_order" && f.value.kind == tag::Value::Kind::String &&
                                 text::decode_utf8(f.value.text).size() == 1 && f.value.text != "\"";
        if (!order && !field_order) {
            return false;
        }
    }
    return true;
}

}  // namespace

const std::vector<std::string> & domain_endings() {
    return tables().endings;
}

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    if (fields.empty()) {
        return std::nullopt;
    }
    std::optional<std::string> out;
    size_t                     used = 1;
    const std::optional<std::string_view> first = common::str_value(fields[0].value);
    const std::optional<std::string_view> domain = string_field(fields, 1, "domain");
    if (fields[0].key == "domain" && first && usable(*first, true)) {
        out = verbalize_domain(*first);
    } else if (fields[0].key == "username" && first && usable(*first, false) && domain) {
        // An unusable domain leaves `out` empty, so the token is refused rather than read as a
        // bare handle.
        if (usable(*domain, true)) {
            out = verbalize_chars(*first) + " kukac " + verbalize_domain(*domain);
            used = 2;
        }
    } else if (fields[0].key == "username" && first && usable(*first, false)) {
        out = "kukac " + verbalize_chars(*first);
    } else if (fields[0].key == "protocol" && first && usable(*first, false) && domain && usable(*domain, true)) {
        // Digits of the protocol stay digits, unlike those of the domain.
        out = spell(*first, false) + " " + verbalize_domain(*domain);
        used = 2;
    }
    if (!out || !trailing_fields_ok(fields, used)) {
        return std::nullopt;
    }
    return out;
}

}  // namespace talvex_textnorm::lang::hu::verbalizers::electronic
