/*
 * Turns protocols, user names and domains into words with the help of embedded tables. A protocol
 * is spelled one character at a time, while segment looks for the cheapest cut of the text,
 * working from its end to its start: a table word costs nothing and a spelled character costs one.
 * Both paths end in the same lookup over sorted spelling lists, which are built once on first use
 * and shared by later calls.
 */
#include "electronic.h"

#include "../taggers/electronic.h"

#include "../../common.h"

#include <algorithm>
#include <array>
#include <limits>

namespace talvex_textnorm::lang::pt::verbalizers::electronic {

namespace {

const text::Table & symbols() {
    static const text::Table SYMBOLS = graph_utils::pairs_table(taggers::electronic::symbols());
    return SYMBOLS;
}

// spell_char uses a binary search, so a list has to be sorted here after its last row is added.
void sort_spelling(Spelling & s) {
    std::stable_sort(s.begin(), s.end(), [](const auto & a, const auto & b) { return a.first < b.first; });
}

struct Spell {
    Spelling symbols_and_digits;
    Spelling symbols;
};

const Spell & spell() {
    // The order of the calls sets precedence: single_char_rows skips a character that is already
    // listed, so a symbol row wins over a digit row for the same character.
    static const Spell SPELL = [] {
        Spell s;
        single_char_rows(symbols(), s.symbols_and_digits);
        single_char_rows(common::embedded_table("pt-cardinal-digit.tsv"), s.symbols_and_digits);
        single_char_rows(common::embedded_table("pt-cardinal-zero.tsv"), s.symbols_and_digits);
        single_char_rows(symbols(), s.symbols);
        sort_spelling(s.symbols_and_digits);
        sort_spelling(s.symbols);
        return s;
    }();
    return SPELL;
}

// The words of `c` in `list`, or the character itself.
void spell_char(const Spelling & list, char32_t c, std::string & out) {
    const auto it =
        std::lower_bound(list.begin(), list.end(), c, [](const auto & p, char32_t k) { return p.first < k; });
    if (it != list.end() && it->first == c) {
        out.append(it->second);
    } else {
        text::append_utf8(out, c);
    }
}

// The best way to read the text from one position to its end. `cost` counts the characters that
// get spelled, `next` is where the following piece begins, and a null `word` means the character
// here is spelled. `word` points into a table, which must stay alive during the search.
struct Step {
    uint64_t cost = 0;
    size_t next = 0;
    const text::Row * word = nullptr;
};

// Texts of up to 64 characters fit in the array on the stack; the last slot is for the end
// position.
constexpr size_t FIXED_STEPS = 65;

void segment_into(std::u32string_view chars, const std::vector<const text::Table *> & tables, Step * steps,
                  std::string & out) {
    const size_t n = chars.size();
    steps[n] = {0, n, nullptr};
    // Running backwards makes the cost of each later position final before it is used. If the
    // tables hold «gmail» but nothing for x, «xgmail» costs 0 from position 1 and 1 from position
    // 0.
    for (size_t i = n; i-- > 0;) {
        const uint64_t spelled = steps[i + 1].cost;
        Step best{spelled == std::numeric_limits<uint64_t>::max() ? spelled : spelled + 1, i + 1, nullptr};
        for (const text::Table * table : tables) {
            for (const text::PrefixMatch & m : table->prefix_matches(chars, i)) {
                // The strict comparison keeps the first of equally cheap cuts, so tables earlier
                // in the list win ties.
                if (steps[m.end].cost < best.cost) {
                    best = {steps[m.end].cost, m.end, m.row};
                }
            }
        }
        steps[i] = best;
    }
    for (size_t i = 0; i < n; i = steps[i].next) {
        if (i > 0) {
            out.push_back(' ');
        }
        if (steps[i].word != nullptr) {
            out.append(steps[i].word->value);
        } else {
            spell_char(spell().symbols_and_digits, chars[i], out);
        }
    }
}

}  // namespace

const text::Table & domain() {
    static const text::Table DOMAIN = common::embedded_table("pt-electronic-domain.tsv");
    return DOMAIN;
}

const text::Table & server() {
    static const text::Table SERVER = common::embedded_table("pt-electronic-server.tsv");
    return SERVER;
}

const text::Table & spoken() {
    static const text::Table SPOKEN = common::embedded_table("pt-electronic-spoken.tsv");
    return SPOKEN;
}

void single_char_rows(const text::Table & rows, Spelling & out) {
    for (const text::Row & row : rows.rows) {
        const std::u32string key = text::decode_utf8(row.key);
        if (key.size() == 1 &&
            std::none_of(out.begin(), out.end(), [&](const auto & p) { return p.first == key[0]; })) {
            out.emplace_back(key[0], row.value);
        }
    }
}

void protocol(std::string_view text, std::string & out) {
    const std::u32string chars = text::decode_utf8(text);
    for (size_t i = 0; i < chars.size(); ++i) {
        if (i > 0) {
            out.push_back(' ');
        }
        spell_char(spell().symbols, chars[i], out);
    }
}

void segment(std::string_view text, const std::vector<const text::Table *> & tables, std::string & out) {
    const std::u32string chars = text::decode_utf8(text);
    if (chars.size() < FIXED_STEPS) {
        std::array<Step, FIXED_STEPS> steps;
        segment_into(chars, tables, steps.data(), out);
    } else {
        std::vector<Step> steps(chars.size() + 1);
        segment_into(chars, tables, steps.data(), out);
    }
}

}  // namespace talvex_textnorm::lang::pt::verbalizers::electronic
