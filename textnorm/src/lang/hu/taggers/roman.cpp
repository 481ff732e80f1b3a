/*
 * Proposes spoken readings for Roman numerals by pushing candidates into a sink, each with the
 * position it ends at and its words. Lookup tables are built once, on first use, by spelling the
 * numbers 1 to 399 and gathering the nouns, monarchs' names and context words that make a numeral
 * readable. Each call then looks both ways from its start position: a listed word followed by a
 * numeral, and a numeral followed by a listed word. The two are not exclusive, since a letter such
 * as 'V' can begin either. A numeral with no listed neighbour yields nothing.
 */
#include "roman.h"

#include "cardinal.h"
#include "ordinal.h"

#include "../graph_utils.h"
#include "../trie.h"

#include "../../common.h"

#include "../../../text.h"

#include <array>
#include <map>
#include <unordered_map>
#include <vector>

namespace talvex_textnorm::lang::hu::taggers::roman {

namespace {

constexpr int64_t WEIGHT = 1060000;

// The nouns after which a numeral counts parts ('fejezet IV') and before which it is an
// ordinal without its full stop ('XX század').
constexpr std::array<std::string_view, 26> POSTPOSED_KEYWORDS = {
    "fejezet",   "század",   "rész",     "kötet",  "cikk",    "szakasz", "paragrafus", "törvénycikk",
    "törvény",   "osztály",  "évfolyam", "emelet", "kerület", "csoport", "fokozat",    "világháború",
    "szimfónia", "felvonás", "jelenet",  "tétel",  "könyv",   "korszak", "évszázad",   "évezred",
    "negyedév",  "félév",
};

// The numerals known, up to the numbers of a year's laws ('2011. évi CXC. törvény'); 388
// (CCCLXXXVIII) is the longest of them.
constexpr unsigned LARGEST_NUMERAL = 399;
// Longer runs are rejected before any lookup, so this has to grow with LARGEST_NUMERAL: 888
// (DCCCLXXXVIII) would already need twelve letters.
constexpr size_t LONGEST_NUMERAL = 11;

// A noun in its two accepted spellings, decoded so that it can be compared with the text character
// by character.
struct Keyword {
    std::u32string plain;
    std::u32string capitalized;
};

// Filled once by tables() and only read afterwards. The number in `postposed_index` is a position
// in `keywords`, so that list must keep its order. `foreign_initials` serves only as a
// first-letter test, so repeated letters in it do not matter.
struct RomanTables {
    std::vector<Keyword>                                               keywords;
    std::unordered_map<char32_t, std::vector<std::pair<size_t, bool>>> postposed_index;  // (keyword, capitalized)
    std::vector<std::u32string>                                        foreign_monarchs;
    std::u32string                                                     foreign_initials;
    Trie                                                               monarch_names;
    Trie                                                               context_words;
    std::unordered_map<std::string, std::string>                       ordinals;
    std::unordered_map<std::string, std::string>                       cardinals;  // no "C" or "L" alone
};

// Takes the largest step that still fits until nothing is left: 94 takes "XC", leaving 4, then
// "IV", which gives "XCIV". The steps must stay in falling order with the subtractive pairs among
// them; without the "IV" step, 4 would come out as "IIII". Zero gives an empty string.
std::string roman_numeral(unsigned v) {
    static const std::pair<unsigned, std::string_view> STEPS[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"},
    };
    std::string out;
    for (const auto & step : STEPS) {
        for (; v >= step.first; v -= step.first) {
            out.append(step.second);
        }
    }
    return out;
}

// Maps each spelling accepted after a numeral with its full stop to the word spoken for it:
// abbreviations expand ('ker.' to 'kerület'), while the other forms stand for themselves.
// `emplace` keeps the first entry, so a form that comes up again from the inflector changes
// nothing.
std::map<std::string, std::string> context_word_map() {
    std::map<std::string, std::string> words = {
        {"sz.", "szám"},   {"§", "paragrafus"},  {"fej.", "fejezet"},  {"ker.", "kerület"},
        {"em.", "emelet"}, {"évf.", "évfolyam"}, {"bek.", "bekezdés"}, {"kiad.", "kiadás"},
    };
    for (std::string_view form : {"világháborúban", "világháborúig", "világháborútól", "században", "századi",
                                  "századtól", "századig", "fejezetben", "negyedévében", "félévében", "kerületi",
                                  "szimfóniája", "szimfóniáját", "szimfóniájában"}) {
        words.emplace(form, form);
    }
    for (std::string_view keyword : POSTPOSED_KEYWORDS) {
        words.emplace(keyword, keyword);
        const std::string capitalized = graph_utils::hu_capitalize(keyword);
        words.emplace(capitalized, capitalized);
        for (const graph_utils::Inflected & pair : graph_utils::naive_inflector(".", keyword, false)) {
            words.emplace(pair.second, pair.second);
            const std::string form = graph_utils::hu_capitalize(pair.second);
            words.emplace(form, form);
        }
    }
    return words;
}

const RomanTables & tables() {
    static const RomanTables TABLES = [] {
        RomanTables t;
        for (size_t k = 0; k < POSTPOSED_KEYWORDS.size(); ++k) {
            Keyword keyword{text::decode_utf8(POSTPOSED_KEYWORDS[k]),
                            text::decode_utf8(graph_utils::hu_capitalize(POSTPOSED_KEYWORDS[k]))};
            // The index entries read characters of `keyword`, so they must be made before it is
            // moved into the list. `k` matches its position there because each pass appends
            // exactly one keyword.
            t.postposed_index[keyword.plain[0]].push_back({k, false});
            t.postposed_index[keyword.capitalized[0]].push_back({k, true});
            t.keywords.push_back(std::move(keyword));
        }
        for (const std::vector<std::string> & row : common::tab_rows("hu-monarch-names.tsv")) {
            // The second column sorts the names: "foreign" ones are matched before a numeral, the
            // others after it. Rows with a single column are skipped.
            if (row.size() >= 2 && row[1] == "foreign") {
                t.foreign_monarchs.push_back(text::decode_utf8(row[0]));
                t.foreign_initials.push_back(t.foreign_monarchs.back()[0]);
            } else if (row.size() >= 2) {
                t.monarch_names.insert(row[0], row[0]);
            }
        }
        for (const auto & word : context_word_map()) {
            t.context_words.insert(word.first, word.second);
        }
        // Keys are generated rather than parsed, so a lookup accepts only well-formed numerals:
        // "IV" is found, "IIII" is not.
        for (unsigned v = 1; v <= LARGEST_NUMERAL; ++v) {
            const std::string numeral = roman_numeral(v);
            const std::string words = cardinal::spell_number(v, false);
            t.ordinals.emplace(numeral, ordinal::cardinal_to_ordinal(words));
            // This applies to cardinals alone: 'fejezet C' gets no reading here while 'fejezet X'
            // does, and "C" remains available as an ordinal.
            if (numeral.size() > 1 || (numeral != "C" && numeral != "D" && numeral != "L" && numeral != "M")) {
                t.cardinals.emplace(numeral, words);
            }
        }
        return t;
    }();
    return TABLES;
}

// Capitals only. 'D' and 'M' belong to a run although no known numeral contains them, so 'XM' is
// taken whole and fails the lookup instead of being cut down to 'X'.
bool is_roman_letter(char32_t c) {
    return std::u32string_view(U"CDILMVX").find(c) != std::u32string_view::npos;
}

// The numeral run at `at` as ASCII, or "" when none stands there or it is too long to be known.
std::string numeral_at(std::u32string_view chars, size_t at) {
    std::string out;
    for (size_t p = at; p < chars.size() && is_roman_letter(chars[p]); ++p) {
        // A twelfth letter voids the whole run; returning the first eleven would read a piece of a
        // longer word as a number.
        if (out.size() == LONGEST_NUMERAL) {
            return {};
        }
        out.push_back(static_cast<char>(chars[p]));
    }
    return out;
}

const std::string * lookup(const std::unordered_map<std::string, std::string> & map, const std::string & key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// The lambda refers to the caller's locals, so it must not be run after the push has returned.
void push_words(Sink & sink, size_t end, std::u32string_view first, std::string_view second) {
    sink.push(end, WEIGHT, 0, [&] {
        std::string words;
        common::append_chars(words, first);
        words.append(" ").append(second);
        std::string text;
        common::field(text, "name", words);
        return text;
    });
}

// A word and then a numeral read through `map` ('Henry VIII', 'fejezet IV').
void word_then_numeral(std::u32string_view chars, size_t start, std::u32string_view word,
                       const std::unordered_map<std::string, std::string> & map, Sink & sink) {
    // Exactly one space must separate word and numeral. For 'fejezet IV' at 0, the word has 7
    // characters, so the space is at 7, the numeral starts at 8 and the reading ends at 10.
    const size_t at = start + word.size();
    if (!common::starts_with(chars, start, word) || common::char_at(chars, at) != ' ') {
        return;
    }
    const std::string numeral = numeral_at(chars, at + 1);
    const std::string * words = numeral.empty() ? nullptr : lookup(map, numeral);
    if (words != nullptr) {
        const size_t end = at + 1 + numeral.size();
        // A full stop after the numeral is covered by the span but not spoken: 'Henry VIII.' ends
        // at 11 instead of 10.
        push_words(sink, end + (common::char_at(chars, end) == '.' ? 1 : 0), chars.substr(start, word.size()), *words);
    }
}

// Every key of `trie` that begins the text at `p`, with its end; a key ending in a letter
// counts only where the word ends with it, unless `whole_word` is off.
template <class Each> void keys_at(const Trie & trie, std::u32string_view chars, size_t p, bool whole_word, Each && each) {
    // Node 0 is the root, and getting it back from child() means that no key continues this way.
    // The walk goes on past a match, so a short key and a longer one that extends it are both
    // reported.
    size_t node = 0;
    for (size_t at = p; at < chars.size(); ++at) {
        node = trie.child(node, chars[at]);
        if (node == 0) {
            return;
        }
        const std::optional<std::string> & value = trie.nodes[node].value;
        // In 'századi' the key 'század' is passed over because a letter follows its 'd', and
        // 'századi' is reported. A key such as 'sz.' ends in no letter, so whatever follows it is
        // accepted.
        if (value && !(whole_word && is_hungarian_letter(chars[at]) && is_hungarian_letter(common::char_at(chars, at + 1)))) {
            each(at + 1, *value);
        }
    }
}

}  // namespace

void Roman::run(std::u32string_view chars, size_t start, Sink & sink) const {
    if (start >= chars.size() || !is_hungarian_letter(chars[start])) {
        return;
    }
    const RomanTables & t = tables();
    const char32_t      c = chars[start];
    const auto          listed = t.postposed_index.find(c);
    const bool          foreign_initial = t.foreign_initials.find(c) != std::u32string::npos;
    // A cheap test of the first letter that spares most positions the comparisons below. A new
    // kind of opening word has to be admitted here as well, or it is never tried.
    if (!is_roman_letter(c) && !foreign_initial && listed == t.postposed_index.end()) {
        return;
    }
    // A number after a monarch's name is a rank, hence the ordinals; after a noun, further down,
    // it is a count and uses the cardinals.
    for (const std::u32string & name : t.foreign_monarchs) {
        word_then_numeral(chars, start, name, t.ordinals, sink);
    }
    if (listed != t.postposed_index.end()) {
        for (const auto & entry : listed->second) {
            const Keyword & k = t.keywords[entry.first];
            word_then_numeral(chars, start, entry.second ? k.capitalized : k.plain, t.cardinals, sink);
        }
    }
    const std::string   numeral = numeral_at(chars, start);
    const std::string * ordinal = numeral.empty() ? nullptr : lookup(t.ordinals, numeral);
    if (ordinal == nullptr) {
        return;
    }
    // From here on the numeral comes first and is spoken as an ordinal. `e` is the position just
    // after it, and the ends passed to `numeral_and` are absolute positions in the text.
    const size_t e = start + numeral.size();
    const auto   numeral_and = [&](size_t end, std::string_view word) {
        sink.push(end, WEIGHT, 0, [&] {
            std::string text;
            common::field(text, "name", *ordinal + " " + std::string(word));
            return text;
        });
    };
    // In 'XX. század' at 0, `e` is 2 and the word is looked for from 4. Names may match the
    // beginning of a longer word, so an ending can follow them; context words must match whole.
    if (common::char_at(chars, e) == '.' && common::char_at(chars, e + 1) == ' ') {
        keys_at(t.monarch_names, chars, e + 2, false, numeral_and);
        keys_at(t.context_words, chars, e + 2, true, numeral_and);
    }
    // Without the full stop the evidence is weaker, so one-letter numerals and "XL" are refused:
    // 'XX század' is read, 'V század' is not.
    if (numeral.size() >= 2 && numeral != "XL" && common::char_at(chars, e) == ' ') {
        for (const Keyword & k : t.keywords) {
            // Only the lower-case spelling counts, and what follows is not examined: in 'XX
            // századi' the reading ends at 9, before the 'i'. Both 'törvény' and 'törvénycikk' are
            // pushed where the longer one stands.
            if (common::starts_with(chars, e + 1, k.plain)) {
                std::string word;
                common::append_chars(word, k.plain);
                numeral_and(e + 1 + k.plain.size(), word);
            }
        }
    }
}

}  // namespace talvex_textnorm::lang::hu::taggers::roman
