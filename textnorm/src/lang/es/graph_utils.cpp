/*
 * Answers questions about Spanish number words by prefix tests on UTF-8 text, driven by small
 * tables that load on first use. The gender functions scan a string from left to right, rewrite a
 * hundreds word when a predicate accepts what follows it, then respell a final "uno" or "un"; a
 * cheap substring test lets strings without such words through untouched. The predicates gather
 * the possible rests after a number word and accept when one of them ends the value. Roman
 * numerals are read by recursion over four places, and a noun's gender is judged with endings and
 * word lists.
 */
#include "graph_utils.h"

#include "../common.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace talvex_textnorm::lang::es::graph_utils {

// The table is a function-local static, built on the first call and kept until the program ends,
// so views into its rows stay valid.
#define ES_TABLE(NAME, FILE)                                          \
    const text::Table & NAME() {                                      \
        static const text::Table TABLE = common::embedded_table(FILE); \
        return TABLE;                                                 \
    }

ES_TABLE(NUM_ZERO, "es-num-zero.tsv")
ES_TABLE(NUM_DIGIT, "es-num-digit.tsv")
ES_TABLE(NUM_TEEN, "es-num-teen.tsv")
ES_TABLE(NUM_TWENTIES, "es-num-twenties.tsv")
ES_TABLE(NUM_TIES, "es-num-ties.tsv")
ES_TABLE(NUM_HUNDREDS, "es-num-hundreds.tsv")
ES_TABLE(ROMAN_DIGIT, "es-roman-digit.tsv")
ES_TABLE(ROMAN_TIES, "es-roman-ties.tsv")
ES_TABLE(ROMAN_HUNDREDS, "es-roman-hundreds.tsv")
ES_TABLE(ROMAN_THOUSANDS, "es-roman-thousands.tsv")

#undef ES_TABLE

namespace {

bool starts_with(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

bool contains(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}

// Bytes of the UTF-8 character led by `lead`.
size_t char_len(unsigned char lead) {
    // Needs the first byte of a character: a continuation byte would count as two.
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

bool has_gender_trigger(std::string_view s) {
    return contains(s, "ientos") || contains(s, "un") || contains(s, "\xC3\xBAn");
}

// Hundreds words made feminine where `p` holds on what follows them.
std::string hundreds_pass(std::string_view s, const Predicate & p) {
    std::string out;
    out.reserve(s.size() + 8);
    for (size_t i = 0; i < s.size();) {
        // The predicate sees the rest of the input, not the text already rewritten in out.
        if (std::optional<std::pair<size_t, std::string>> f = hundreds_rule(s.substr(i), p)) {
            out += f->second;
            i += f->first;
            continue;
        }
        const size_t n = char_len(static_cast<unsigned char>(s[i]));
        out.append(s.substr(i, n));
        i += n;
    }
    return out;
}

// Each of `forms` (the first that fits) before the end or one of `terminators` becomes `to`.
std::string respell_ends(std::string_view s, std::initializer_list<std::string_view> forms, std::string_view to,
                         std::string_view terminators) {
    // The terminators are single bytes, looked up as a one-byte string; the end of the text counts
    // as one too.
    const auto ends_here = [&](size_t at) { return at >= s.size() || contains(terminators, s.substr(at, 1)); };
    std::string out;
    out.reserve(s.size() + 4);
    for (size_t i = 0; i < s.size();) {
        const std::string_view rest = s.substr(i);
        // A form may begin inside a word, so "veintiún" keeps "veinti" and has its last letters
        // respelled.
        const auto form = std::find_if(forms.begin(), forms.end(), [&](std::string_view f) {
            return starts_with(rest, f) && ends_here(i + f.size());
        });
        if (form != forms.end()) {
            out += to;
            i += form->size();
        } else {
            const size_t n = char_len(static_cast<unsigned char>(s[i]));
            out.append(rest.substr(0, n));
            i += n;
        }
    }
    return out;
}

// "uno", "un" and "ún" before the end or one of `terminators` become "una".
std::string una_pass(std::string_view s, std::string_view terminators) {
    return respell_ends(s, {"uno", "un", "\xC3\xBAn"}, "una", terminators);
}

void go(std::string_view t, const std::array<const text::Table *, 4> & tables, size_t place, bool first,
        const std::string & digits, int64_t cost, std::vector<RomanReading> & out) {
    if (place == 4) {
        if (t.empty()) {
            out.push_back({digits, cost});
        }
        return;
    }
    for (const text::Row & row : tables[place]->rows) {
        if (starts_with(t, row.key)) {
            go(t.substr(row.key.size()), tables, place + 1, false, digits + row.value, cost + row.weight, out);
        }
    }
    // Places after the first one read may be skipped with a 0 at a cost of 10000: "m" read as 1
    // gives "1000" and 30000 plus the row's weight. Skipping before the first would give leading
    // zeros, so the caller starts at each place instead.
    if (!first) {
        go(t, tables, place + 1, false, digits + "0", cost + 10000, out);
    }
}

}  // namespace

std::optional<std::string_view> key_of(const text::Table & table, std::string_view value) {
    for (const text::Row & row : table.rows) {
        if (row.value == value) {
            return row.key;
        }
    }
    return std::nullopt;
}

bool in_table(const text::Table & table, std::string_view name) {
    return !table.exact(name).empty() || key_of(table, name).has_value();
}

void one_to_one_hundred(std::string_view s, Rests & out) {
    // Gathers the rest after every fitting row, not after the longest one alone: "treinta y dos"
    // leaves " y dos" after the ties word and nothing after the full number. Rests may repeat,
    // which does no harm to callers that look for one fitting rest.
    for (const text::Table * table : {&NUM_DIGIT(), &NUM_TIES(), &NUM_TEEN(), &NUM_TWENTIES()}) {
        for (const text::Row & row : table->rows) {
            if (starts_with(s, row.key)) {
                out.push_back(s.substr(row.key.size()));
            }
        }
    }
    if (starts_with(s, "uno")) {
        out.push_back(s.substr(3));
    }
    for (const text::Row & ties : NUM_TIES().rows) {
        if (!starts_with(s, ties.key) || !starts_with(s.substr(ties.key.size()), " y ")) {
            continue;
        }
        const std::string_view after = s.substr(ties.key.size() + 3);
        for (const text::Row & digit : NUM_DIGIT().rows) {
            if (starts_with(after, digit.key)) {
                out.push_back(after.substr(digit.key.size()));
            }
        }
    }
}

Rests opt_space_then(Rests rests) {
    // The count is taken before the loop, as the calls below append to the same vector; a rest is
    // copied out as a view because growth may move the elements.
    const size_t n = rests.size();
    for (size_t i = 0; i < n; ++i) {
        const std::string_view r = rests[i];
        if (!r.empty() && r[0] == ' ') {
            one_to_one_hundred(r.substr(1), rests);
        }
    }
    return rests;
}

bool before_mil(std::string_view s) {
    Rests rests;
    for (std::string_view prefix : {std::string_view(" mil"), std::string_view(" mil\xC3\xA9simo")}) {
        if (starts_with(s, prefix)) {
            rests.push_back(s.substr(prefix.size()));
        }
    }
    // Rests after "mil" are kept beside those after a following hundreds word, so both "mil" alone
    // and "mil trescientos" can end the value.
    const size_t starts = rests.size();
    for (size_t i = 0; i < starts; ++i) {
        const std::string_view r = rests[i];
        if (r.empty() || r[0] != ' ') {
            continue;
        }
        for (const text::Row & row : NUM_HUNDREDS().rows) {
            if (starts_with(r.substr(1), row.key)) {
                rests.push_back(r.substr(1 + row.key.size()));
            }
        }
    }
    for (std::string_view r : opt_space_then(std::move(rests))) {
        // The prefix " mil" also fits the start of " millones", but the leftover "lones" fails
        // here.
        if (r.empty() || r[0] == ',' || r[0] == '"') {
            return true;
        }
    }
    return false;
}

// Accepts " cuarenta y dos" at the end or before a quote; unlike before_mil it takes no comma.
bool before_double(std::string_view s) {
    for (std::string_view r : opt_space_then({s})) {
        if (r.empty() || r[0] == '"') {
            return true;
        }
    }
    return false;
}

std::optional<std::pair<size_t, std::string>> hundreds_rule(std::string_view s, const Predicate & p) {
    for (const text::Row & row : NUM_HUNDREDS().rows) {
        if (starts_with(s, row.key) && p(s.substr(row.key.size()))) {
            // "doscientos" -> "doscientas"
            std::string feminine = row.key.substr(0, row.key.size() - 2) + "as";
            return std::make_pair(row.key.size(), std::move(feminine));
        }
    }
    return std::nullopt;
}

// Shifts a hundreds word whatever follows it, and "un" before a blank too: "doscientos un mil"
// becomes "doscientas una mil".
std::string shift_number_gender(std::string_view s) {
    if (!has_gender_trigger(s)) {
        return std::string(s);
    }
    return una_pass(hundreds_pass(s, [](std::string_view) { return true; }), " \"");
}

// Looks at the context, unlike shift_number_gender: in "doscientos mil trescientos" the first pass
// changes the word before "mil" and the second the one at the end, giving "doscientas mil
// trescientas".
std::string shift_cardinal_gender(std::string_view s) {
    if (!has_gender_trigger(s)) {
        return std::string(s);
    }
    const std::string first = hundreds_pass(s, before_mil);
    return una_pass(hundreds_pass(first, before_double), "\",");
}

// Gives back the full form at the end of a value: "veintiún" becomes "veintiuno", while "un"
// before a blank stays.
std::string strip_cardinal_apocope(std::string_view s) {
    return respell_ends(s, {"un", "\xC3\xBAn"}, "uno", "\"");
}

std::vector<RomanReading> roman_to_int(std::string_view letters) {
    std::vector<RomanReading> out;
    if (letters.empty()) {
        return out;
    }
    const std::array<const text::Table *, 4> tables = {&ROMAN_THOUSANDS(), &ROMAN_HUNDREDS(), &ROMAN_TIES(),
                                                       &ROMAN_DIGIT()};
    for (char low : {'A', 'a'}) {
        // Mixed case such as "Xv" passes neither range and gives no readings.
        bool one_case = true;
        for (char c : letters) {
            one_case = one_case && c >= low && c <= low + 25;
        }
        if (!one_case) {
            continue;
        }
        std::string lower(letters);
        for (char & c : lower) {
            c = static_cast<char>(c | 0x20);
        }
        // Starting at each place in turn lets a numeral begin with its thousands, hundreds, tens
        // or units without leading zeros.
        for (size_t place = 0; place < 4; ++place) {
            go(lower, tables, place, true, std::string(), 0, out);
        }
    }
    return out;
}

bool ends_in_scale(std::string_view words) {
    for (std::string_view scale : {"mill\xC3\xB3n", "millones", "bill\xC3\xB3n", "billones"}) {
        if (ends_with(words, scale)) {
            return true;
        }
    }
    return false;
}

bool feminine_noun_after(std::u32string_view chars, size_t end) {
    size_t p = end;
    while (p < chars.size() && (chars[p] == ' ' || chars[p] == 0xA0)) {
        ++p;
    }
    std::u32string word;
    for (; p < chars.size() && (((chars[p] | 0x20) >= 'a' && (chars[p] | 0x20) <= 'z') ||
                                (chars[p] >= 0xC0 && chars[p] <= 0x17F));
         ++p) {
        // Capitals outside ASCII keep their case here; the ASCII ones are lowered to fit the
        // lower-case lists below.
        word.push_back(chars[p] >= 'A' && chars[p] <= 'Z' ? chars[p] | 0x20 : chars[p]);
    }
    // A short word ("1 a 5") is no noun.
    if (word.size() < 3) {
        return false;
    }
    const auto ends = [&](std::u32string_view tail) {
        return word.size() >= tail.size() && std::u32string_view(word).substr(word.size() - tail.size()) == tail;
    };
    // Drops the plural s of "tazas" but leaves a word in -es whole, since its singular may lack
    // the e as well: "ciudades", "ciudad".
    std::u32string_view stem = word;
    if (ends(U"s") && !ends(U"es")) {
        stem.remove_suffix(1);
    }
    // Greek words in -ema are masculine: problema, sistema, tema.
    return common::feminine_noun(
        word, stem,
        {U"vez", U"veces", U"mano", U"foto", U"moto", U"noche", U"noches", U"mujer", U"mujeres", U"calle", U"calles",
         U"parte", U"partes", U"clase", U"clases", U"ley", U"leyes"},
        {U"para", U"hasta", U"contra", U"cada", U"nada", U"ahora", U"otra", U"d\u00eda", U"mapa", U"planeta",
         U"programa", U"idioma", U"clima", U"s\u00edntoma", U"drama", U"pijama"},
        {U"ema", U"emas"},
        {U"a", U"as", U"ci\u00f3n", U"ciones", U"si\u00f3n", U"siones", U"dad", U"dades", U"tud", U"tudes"});
}

}  // namespace talvex_textnorm::lang::es::graph_utils
