/*
 * Finds Roman numerals, and some numbers in digits, beside a word that shows them to be ordinals,
 * and puts them into words. The tables are built on first use from three data files and the
 * numerals 1 to 100, and are only read afterwards. The search walks tries over code points and
 * pushes spans without text; reading takes a span as UTF-8 and works out afresh which pattern it
 * is. Limits, word lists and the handling of a final point therefore have to agree between the
 * two.
 */
#include "roman.h"

#include "../common.h"
#include "casing.h"
#include "number.h"

#include <unordered_map>

namespace talvex_textnorm::lang::ru::roman {

namespace {

// Every candidate pushed here carries this weight, whichever pattern found it.
constexpr int64_t WEIGHT = 1005000;

// A prefix tree over code points, kept in one vector and linked by index, so the links survive
// when the vector grows. Node 0 is the root and never a child, which lets `child` return 0 for no
// match. A value of 0 means that no key ends at the node.
struct Trie {
    struct Node {
        std::unordered_map<char32_t, uint32_t> children;
        uint64_t                               value = 0;
    };
    std::vector<Node> nodes{1};

    void insert(std::string_view key, uint64_t value) {
        uint32_t node = 0;
        for (size_t i = 0; i < key.size();) {
            const char32_t c = text::next_char(key, i);
            auto it = nodes[node].children.find(c);
            if (it == nodes[node].children.end()) {
                const uint32_t child = static_cast<uint32_t>(nodes.size());
                nodes[node].children.emplace(c, child);
                // This can move all the nodes, so no reference to one may be held across it; hence
                // the repeated nodes[node].
                nodes.emplace_back();
                node = child;
            } else {
                node = it->second;
            }
        }
        // Values merge as bits, so a word inserted for several uses keeps them all. Each numeral
        // is inserted once, and its value is the number itself.
        nodes[node].value |= value;
    }
    // The child of `node` for `c`, or 0 when none.
    uint32_t child(uint32_t node, char32_t c) const {
        auto it = nodes[node].children.find(c);
        return it == nodes[node].children.end() ? 0 : it->second;
    }
};

// Takes the largest piece that still fits, with the subtractive pairs in their place by size: 94
// gives XC, then IV. The trie thus holds one spelling per number, and IIII does not count as 4.
std::string numeral(unsigned n) {
    static const std::pair<unsigned, const char *> PAIRS[] = {{100, "C"}, {90, "XC"}, {50, "L"}, {40, "XL"}, {10, "X"},
                                                              {9, "IX"},  {5, "V"},   {4, "IV"}, {1, "I"}};
    std::string out;
    for (const auto & pair : PAIRS) {
        while (n >= pair.first) {
            out += pair.second;
            n -= pair.first;
        }
    }
    return out;
}

// A table row: the word as written, the ordinal form its number takes, and the word to speak.
// Words that stand before the numeral leave `spoken` empty, as they are repeated as written.
struct Word {
    std::string written;
    unsigned    form;
    std::string spoken;
};

// The singular nouns after which a number in digits is an ordinal, a century or a school
// class ("5 века", "5 класса"); "2 века", "3 столетия" and "2 класса" count them.
bool follows_ordinal_digits(std::string_view word) {
    for (std::string_view noun :
         {"век", "века", "веку", "веке", "веком", "в.", "столетие", "столетия", "столетии", "класс", "класса"}) {
        if (word == noun) {
            return true;
        }
    }
    return false;
}

// True when 2, 3 or 4 governs the noun as a count. The test on n / 10 leaves out 12 to 14, so 3
// века is a count while 12 века and 21 века name a century.
bool counts_nouns(unsigned n, std::string_view word) {
    const bool few = n % 10 >= 2 && n % 10 <= 4 && n / 10 != 1;
    return few && (word == "века" || word == "столетия" || word == "класса");
}

// A century of one or two digits, 1 to 30, or 0.
unsigned century_digits(std::string_view text) {
    // A leading zero and a third byte are both refused: 05 and 190 give 0.
    if (text.empty() || text.size() > 2 || text[0] == '0') {
        return 0;
    }
    unsigned n = 0;
    for (char c : text) {
        if (!common::is_ascii_digit(static_cast<unsigned char>(c))) {
            return 0;
        }
        n = n * 10 + static_cast<unsigned>(c - '0');
    }
    return n <= 30 ? n : 0;
}

// A point that ends the text or comes before a blank and a capital letter also ends the sentence.
bool full_stop_after(std::u32string_view chars, size_t end) {
    // `end` is the position after the point. On true, callers leave the point out of the span so
    // that it can still close the sentence.
    if (end == chars.size()) {
        return true;
    }
    const char32_t next = common::char_at(chars, end + 1);
    // Ё needs its own test because it lies outside the range А to Я in Unicode.
    return chars[end] == ' ' && ((next >= U'А' && next <= U'Я') || next == U'Ё' || (next >= 'A' && next <= 'Z'));
}

// A noun after a preposition and a numeral, read in the case the preposition governs: a
// century after "в" ("в XIX в."), a quarter of a year ("за 3 кв.", never a flat, which is
// written "кв. 3"), a school class, a floor or a year of study ("в 5 классе", "на 3 этаже").
struct Governed {
    std::string_view preposition, noun;
    unsigned         limit, form;
    std::string_view spoken;
};

// Form 8 is the prepositional, 4 the genitive, and 0 the nominative, which equals the accusative
// of these inanimate masculine nouns: за 3 кв. gives за третий квартал. Prepositions are compared
// exactly, so each capitalised one needs its own row. A fifth quarter or a twelfth school class is
// over the limit and not read.
const Governed GOVERNED[] = {
    {"в", "в.", 30, 8, "веке"},         {"В", "в.", 30, 8, "веке"},         {"в", "кв.", 4, 8, "квартале"},
    {"В", "кв.", 4, 8, "квартале"},     {"во", "кв.", 4, 8, "квартале"},    {"Во", "кв.", 4, 8, "квартале"},
    {"за", "кв.", 4, 0, "квартал"},     {"За", "кв.", 4, 0, "квартал"},     {"с", "кв.", 4, 4, "квартала"},
    {"С", "кв.", 4, 4, "квартала"},     {"до", "кв.", 4, 4, "квартала"},    {"До", "кв.", 4, 4, "квартала"},
    {"после", "кв.", 4, 4, "квартала"}, {"После", "кв.", 4, 4, "квартала"}, {"итогам", "кв.", 4, 4, "квартала"},
    {"в", "классе", 11, 8, "классе"},   {"В", "классе", 11, 8, "классе"},   {"во", "классе", 11, 8, "классе"},
    {"Во", "классе", 11, 8, "классе"},  {"на", "этаже", 30, 8, "этаже"},    {"На", "этаже", 30, 8, "этаже"},
    {"на", "курсе", 6, 8, "курсе"},     {"На", "курсе", 6, 8, "курсе"},     {"в", "класс", 11, 0, "класс"},
    {"В", "класс", 11, 0, "класс"},     {"на", "этаж", 30, 0, "этаж"},      {"На", "этаж", 30, 0, "этаж"},
};

// The tries serve the search, the vectors serve reading. A value in `after` is a set of bits: 1
// after a single Roman numeral, 2 after a range of centuries, 4 after digits that do not count the
// noun, 8 after digits such as 2 to 4 that could. In `before`, 1 marks an ordinary word and 2 a
// ruler's name.
struct Tables {
    Trie              romans, after, before;
    std::vector<Word> after_words, before_words;
    std::vector<std::string> men, women;
};

// The lambda runs on the first call, which is when the files are read; later calls return the same
// object. Short rows are skipped, but a form column that does not start with a number makes stoul
// throw.
const Tables & tables() {
    static const Tables TABLES = [] {
        Tables t;
        for (unsigned n = 1; n <= 100; ++n) {
            t.romans.insert(numeral(n), n);
        }
        for (const auto & row : common::tab_rows("ru-roman-after.tsv")) {
            if (row.size() >= 3) {
                t.after_words.push_back({row[0], static_cast<unsigned>(std::stoul(row[1])), row[2]});
                for (const std::string & variant : {row[0], capitalize(row[0]), upper(row[0])}) {
                    t.after.insert(variant, 1);
                }
            }
        }
        // The nouns after a range of centuries, entered in lower case only.
        for (const char * century : {"вв.", "веков", "века", "веках"}) {
            t.after.insert(century, 2);
        }
        for (const Word & word : t.after_words) {
            if (follows_ordinal_digits(word.written)) {
                for (const std::string & variant : {word.written, capitalize(word.written), upper(word.written)}) {
                    // 12 is bits 4 and 8 together. века, столетия and класса get 4 alone, so they
                    // are found after 5 but not after 2.
                    t.after.insert(variant, counts_nouns(2, word.written) ? 4 : 12);
                }
            }
        }
        for (const auto & row : common::tab_rows("ru-roman-before.tsv")) {
            if (row.size() >= 2) {
                t.before_words.push_back({row[0], static_cast<unsigned>(std::stoul(row[1])), ""});
                for (const std::string & variant : {row[0], capitalize(row[0]), upper(row[0])}) {
                    t.before.insert(variant, 1);
                }
            }
        }
        for (const auto & row : common::tab_rows("ru-rulers.tsv")) {
            if (row.size() >= 2) {
                (row[1] == "f" ? t.women : t.men).push_back(row[0]);
                // Names go in as written and in capitals, the two variants that reading compares.
                t.before.insert(row[0], 2);
                t.before.insert(upper(row[0]), 2);
            }
        }
        return t;
    }();
    return TABLES;
}

bool boundary_after(std::u32string_view chars, size_t end) {
    return end >= chars.size() || !common::is_alphanumeric(chars[end]);
}

// Pushes each word that starts at `start` and shares a bit with `mask`. The walk goes on after a
// match because a longer word may begin alike, and the boundary test keeps век from being found
// inside веке.
void emit_after(std::u32string_view chars, size_t start, uint64_t mask, std::vector<lattice::Candidate> & out) {
    const Trie & after = tables().after;
    uint32_t node = 0;
    for (size_t i = start; i < chars.size(); ++i) {
        node = after.child(node, chars[i]);
        if (node == 0) {
            return;
        }
        if ((after.nodes[node].value & mask) != 0 && boundary_after(chars, i + 1)) {
            // For XIX в. at the end of a sentence the span stops before the point; reading accepts
            // the word without it.
            out.push_back({"", chars[i] == '.' && full_stop_after(chars, i + 1) ? i : i + 1, WEIGHT, 0});
        }
    }
}

// Calls `at(end, value)` for every numeral that starts at `start`.
template <class At>
void walk_romans(std::u32string_view chars, size_t start, At && at) {
    // Shorter numerals are reported too: XIX calls `at` with 10, 11 and 19. Callers therefore have
    // to check what follows `end`.
    const Trie & romans = tables().romans;
    uint32_t node = 0;
    for (size_t i = start; i < chars.size(); ++i) {
        node = romans.child(node, chars[i]);
        if (node == 0) {
            return;
        }
        if (romans.nodes[node].value != 0) {
            at(i + 1, romans.nodes[node].value);
        }
    }
}

// A numeral of `text` up to `limit`, or 0.
unsigned numeral_up_to(std::string_view text, unsigned limit) {
    const std::optional<unsigned> n = parse_roman(text);
    return n && *n <= limit ? *n : 0;
}

// reading refuses these letters as a number after a word or §. The search does the same by leaving
// out 50 and 100; D and M are not in the trie.
bool single_large(std::string_view text) {
    return text == "C" || text == "D" || text == "L" || text == "M";
}

// The text after `word` and one blank, when `text` is that.
bool after_word(std::string_view text, std::string_view word, std::string_view & rest) {
    // At least one byte must follow the blank, which also keeps the index in range. `rest` is
    // unchanged on failure.
    if (text.size() <= word.size() + 1 || !common::starts_with(text, word) || text[word.size()] != ' ') {
        return false;
    }
    rest = text.substr(word.size() + 1);
    return true;
}

std::string join(std::string_view a, std::string_view b) {
    // A no-break blank ties the noun to its number, while the words inside an ordinal keep the
    // ordinary blanks of number::join.
    return std::string(a) + common::NBSP.data() + std::string(b);
}

}  // namespace

// The whole text has to be one numeral in Latin capitals. An empty text stays on the root, whose
// value 0 gives nullopt.
std::optional<unsigned> parse_roman(std::string_view text) {
    const Trie & romans = tables().romans;
    uint32_t node = 0;
    for (size_t i = 0; i < text.size();) {
        node = romans.child(node, text::next_char(text, i));
        if (node == 0) {
            return std::nullopt;
        }
    }
    const uint64_t value = romans.nodes[node].value;
    return value != 0 ? std::optional<unsigned>(static_cast<unsigned>(value)) : std::nullopt;
}

// Tries the patterns that can begin at `pos` and may push several spans for one start. A position
// right after a letter or digit is refused, so no numeral is taken from the middle of a word.
void RomanClassifier::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    if (pos >= chars.size() || (pos > 0 && common::is_alphanumeric(chars[pos - 1]))) {
        return;
    }
    const Tables & t = tables();
    if (chars[pos] == U'§') {
        size_t start = pos + 1;
        if (common::char_at(chars, start) == ' ') {
            ++start;
        }
        walk_romans(chars, start, [&](size_t end, uint64_t n) {
            if (n != 50 && n != 100 && boundary_after(chars, end)) {
                out.push_back({"", end, WEIGHT, 0});
            }
        });
        return;
    }
    uint32_t node = 0;
    for (size_t i = pos; i < chars.size(); ++i) {
        node = t.before.child(node, chars[i]);
        if (node == 0) {
            break;
        }
        const uint64_t v = t.before.nodes[node].value;
        // Only a word followed by a single blank counts. The walk goes on either way, so a key of
        // several words is reached as well.
        if (v == 0 || common::char_at(chars, i + 1) != ' ' || common::char_at(chars, i + 2) == ' ') {
            continue;
        }
        walk_romans(chars, i + 2, [&](size_t end, uint64_t n) {
            // Ordinary words take numerals up to 100 except L and C, rulers' names up to 39. A key
            // that is both follows the ordinary rule.
            const bool fits = (v & 1) != 0 ? n != 50 && n != 100 : n <= 39;
            if (fits && boundary_after(chars, end)) {
                out.push_back({"", end, WEIGHT, 0});
            }
        });
    }
    if (common::is_ascii_digit(chars[pos])) {
        size_t end = pos;
        // Collects up to three digits, one more than century_digits accepts, so 1905 is refused
        // instead of being read as 19.
        while (end < chars.size() && end - pos <= 2 && common::is_ascii_digit(chars[end])) {
            ++end;
        }
        const unsigned n = century_digits(text::encode_utf8(chars.substr(pos, end - pos)));
        if (n != 0 && common::char_at(chars, end) == ' ') {
            // After 2 to 4 and 22 to 24 only nouns with bit 8 will do, which leaves 2 века as a
            // count.
            emit_after(chars, end + 1, counts_nouns(n, "века") ? 8 : 4, out);
        }
        return;
    }
    // "в XVIII–XIX вв.": the preposition joins a span of centuries and gives the case.
    if ((chars[pos] == U'в' || chars[pos] == U'В') && common::char_at(chars, pos + 1) == ' ') {
        walk_romans(chars, pos + 2, [&](size_t end, uint64_t n) {
            // The shorter prefixes of XVIII drop out here, because a letter and not a dash follows
            // them.
            if (n <= 30 && (common::char_at(chars, end) == '-' || common::char_at(chars, end) == U'\u2013')) {
                walk_romans(chars, end + 1, [&](size_t end2, uint64_t n2) {
                    if (n2 >= 1 && n2 <= 30 && chars.substr(end2, 4) == U" вв." && boundary_after(chars, end2 + 4)) {
                        out.push_back({"", full_stop_after(chars, end2 + 4) ? end2 + 3 : end2 + 4, WEIGHT, 0});
                    }
                });
            }
        });
    }
    // "в XXI в.", "в 3 кв.": the preposition joins the span and gives the case.
    for (const Governed & g : GOVERNED) {
        const std::u32string preposition = text::decode_utf8(g.preposition);
        if (chars.substr(pos, preposition.size()) != preposition ||
            common::char_at(chars, pos + preposition.size()) != ' ') {
            continue;
        }
        const std::u32string noun = text::decode_utf8(g.noun);
        const size_t start = pos + preposition.size() + 1;
        // Shared by Roman numerals and digits: pushes the span if one blank, the noun and a word
        // boundary follow the number.
        auto abbreviated = [&](size_t end) {
            if (common::char_at(chars, end) != ' ' || chars.substr(end + 1, noun.size()) != noun ||
                !boundary_after(chars, end + 1 + noun.size())) {
                return;
            }
            const size_t after = end + 1 + noun.size();
            // «за 1 кв. м» is a square metre, not a quarter.
            if (g.noun == "кв." && chars.substr(after, 2) == U" м" &&
                (boundary_after(chars, after + 2) || chars.substr(after + 1, 4) == U"метр")) {
                return;
            }
            out.push_back({"", noun.back() == U'.' && full_stop_after(chars, after) ? after - 1 : after, WEIGHT, 0});
        };
        walk_romans(chars, start, [&](size_t end, uint64_t n) {
            if (n <= g.limit) {
                abbreviated(end);
            }
        });
        size_t end = start;
        while (end < chars.size() && end - start <= 2 && common::is_ascii_digit(chars[end])) {
            ++end;
        }
        const unsigned n = century_digits(text::encode_utf8(chars.substr(start, end - start)));
        if (n != 0 && n <= g.limit) {
            abbreviated(end);
        }
    }
    // Without a preposition the numeral opens the span. Bit 1 asks for a noun after one numeral,
    // bit 2 for a plural after a range; the limits 50 and 30 are the ones reading applies.
    walk_romans(chars, pos, [&](size_t end, uint64_t n) {
        const char32_t next = common::char_at(chars, end);
        if (n <= 50 && next == ' ') {
            emit_after(chars, end + 1, 1, out);
        }
        if (n <= 30 && (next == '-' || next == U'\u2013')) {
            walk_romans(chars, end + 1, [&](size_t end2, uint64_t n2) {
                if (n2 >= 1 && n2 <= 30 && common::char_at(chars, end2) == ' ') {
                    emit_after(chars, end2 + 1, 2, out);
                }
            });
        }
    });
}

namespace {

// Two centuries joined by a dash before a word of centuries ("XVIII–XIX вв."): in the
// prepositional after "в" (`after_in`) or before "веках", в восемнадцатом девятнадцатом веках,
// else in the genitive, восемнадцатого девятнадцатого веков.
std::optional<std::string> century_range(std::string_view head, std::string_view noun, bool after_in) {
    // The point may be missing because the search leaves it out at the end of a sentence.
    const bool abbreviated = noun == "вв." || noun == "вв";
    const bool located = noun == "веках" || (after_in && abbreviated);
    const char * spoken = located                          ? "веках"
                          : noun == "века"                 ? "века"
                          : noun == "веков" || abbreviated ? "веков"
                                                           : nullptr;
    // After в only the prepositional fits, so a range followed by веков is refused here.
    if (spoken == nullptr || (after_in && !located)) {
        return std::nullopt;
    }
    // The hyphen takes one byte and the en dash three, hence dash.size() when stepping over it. If
    // a split does not give two numerals up to 30, the other dash is tried.
    for (std::string_view dash : {std::string_view("-"), std::string_view("\u2013")}) {
        const size_t at = head.find(dash);
        if (at == std::string_view::npos) {
            continue;
        }
        const unsigned a = numeral_up_to(head.substr(0, at), 30), b = numeral_up_to(head.substr(at + dash.size()), 30);
        const unsigned form = located ? 8 : 4;
        if (a != 0 && b != 0) {
            return join(join(number::ordinal(a, form), number::ordinal(b, form)), spoken);
        }
    }
    return std::nullopt;
}

}  // namespace

// Tries the patterns in a fixed order and returns the first that fits. The number and its words
// must account for the whole span, so a leftover word makes a pattern fail, and nullopt means that
// none fitted.
std::optional<std::string> reading(std::string_view span) {
    const Tables & t = tables();
    std::string_view rest;
    for (const Word & word : t.before_words) {
        for (const std::string & variant : {word.written, capitalize(word.written), upper(word.written)}) {
            if (after_word(span, variant, rest) && !single_large(rest)) {
                if (const unsigned n = numeral_up_to(rest, 100)) {
                    return join(variant, number::ordinal(n, word.form));
                }
            }
        }
    }
    if (common::starts_with(span, "§")) {
        rest = span.substr(std::string_view("§").size());
        if (common::starts_with(rest, " ")) {
            rest.remove_prefix(1);
        }
        if (!single_large(rest)) {
            if (const unsigned n = numeral_up_to(rest, 100)) {
                return join("параграф", number::ordinal(n, 0));
            }
        }
    }
    for (std::string_view in : {std::string_view("в"), std::string_view("В")}) {
        // Searches from behind the blank after в, so this is the second blank, the one between the
        // range and its noun.
        const size_t space = span.find(' ', in.size() + 1);
        if (after_word(span, in, rest) && space != std::string_view::npos) {
            const std::string_view head = span.substr(in.size() + 1, space - in.size() - 1);
            if (std::optional<std::string> centuries = century_range(head, span.substr(space + 1), true)) {
                return join(in, *centuries);
            }
        }
    }
    for (const Governed & g : GOVERNED) {
        std::string_view head;
        if (!after_word(span, g.preposition, head)) {
            continue;
        }
        std::string_view noun = g.noun;
        // The search may have dropped the point, so в XXI в has to match like в XXI в. with it.
        if (noun.back() == '.' && !common::ends_with(head, noun)) {
            noun.remove_suffix(1);
        }
        // The length test comes first; it keeps the index of the blank before the noun from
        // falling below zero.
        if (head.size() <= noun.size() + 1 || !common::ends_with(head, noun) ||
            head[head.size() - noun.size() - 1] != ' ') {
            continue;
        }
        head.remove_suffix(noun.size() + 1);
        // Digits are tried before Roman numerals. century_digits goes up to 30 whatever the noun,
        // so the limit is checked again below: за 7 кв. is refused.
        const unsigned n = century_digits(head) != 0 ? century_digits(head) : numeral_up_to(head, g.limit);
        if (n != 0 && n <= g.limit) {
            return join(g.preposition, join(number::ordinal(n, g.form), g.spoken));
        }
    }
    const size_t space = span.find(' ');
    if (space != std::string_view::npos) {
        const std::string_view head = span.substr(0, space), noun = span.substr(space + 1);
        if (const unsigned n = century_digits(head)) {
            for (const Word & word : t.after_words) {
                // For 5 and века counts_nouns is false and the row's form applies; for 3 and века
                // it is true and the row is passed over.
                if (follows_ordinal_digits(word.written) && !counts_nouns(n, word.written) &&
                    (noun == word.written || noun == capitalize(word.written) ||
                     std::string(noun) + "." == word.written)) {
                    return join(number::ordinal(n, word.form), word.spoken);
                }
            }
        }
        if (std::optional<std::string> centuries = century_range(head, noun, false)) {
            return centuries;
        }
        if (const unsigned n = numeral_up_to(head, 50)) {
            for (const Word & word : t.after_words) {
                const std::string variants[] = {word.written, capitalize(word.written), upper(word.written)};
                // Index k pairs the two lists, so the noun is spoken in the letter case it was
                // written in. The ordinal stays in lower case.
                const std::string spoken[] = {word.spoken, capitalize(word.spoken), upper(word.spoken)};
                for (size_t k = 0; k < 3; ++k) {
                    if (noun == variants[k] || std::string(noun) + "." == variants[k]) {
                        return join(number::ordinal(n, word.form), spoken[k]);
                    }
                }
            }
        }
    }
    for (const auto * names : {&t.men, &t.women}) {
        // The names differ only in gender: II is второй after a man's name and вторая after a
        // woman's.
        const unsigned form = names == &t.men ? 0 : 1;
        for (const std::string & name : *names) {
            for (const std::string & variant : {name, upper(name)}) {
                if (after_word(span, variant, rest)) {
                    if (const unsigned n = numeral_up_to(rest, 39)) {
                        return join(variant, number::ordinal(n, form));
                    }
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::ru::roman
