/*
 * Finds where a word starting at a given position may end and later writes the chosen span as a
 * token. Word::candidates first gathers the ends of bracketed forms from label_end and
 * transcription_ends, then walks the characters once and offers plain ends, and finally offers the
 * bracketed ones. Every offer goes through step, which drops ends that are not at a boundary and
 * leaves the text empty. Word::materialize fills that text from the start and the candidate's end.
 */
#include "word.h"

#include "../lazy.h"
#include "../scan.h"
#include "../tables.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace talvex_textnorm::lang::en::taggers::word {

namespace {

const text::Table & IPA_SYMBOLS() {
    static const text::Table & t = table("en-ipa-symbols.tsv");
    return t;
}

// The plain apostrophe counts as a stress mark beside U+02C8 and U+02CC, so transcriptions typed
// on an ordinary keyboard match too.
bool is_stress(char32_t c) {
    return c == U'\'' || c == 0x02C8 || c == 0x02CC;
}

// Characters that end the letters-only reading.
bool is_symbol(char32_t c) {
    return is_ascii_digit(c) || c == U'#' || c == U'$' || c == U'%' || c == 0xA3 || c == 0xA5 || c == 0x20A9 ||
           c == 0x20AC;
}

// "[", groups of letters and then digits separated by single spaces, "]".
size_t label_end(std::u32string_view chars, size_t start) {
    size_t p = start + 1;
    while (true) {
        // Each group needs at least one letter, while its digits may be missing: "[AB12 C]" from 0
        // gives 8, but "[12]" and "[AB ]" give 0. A real end is at least start + 3, so 0 can stand
        // for no label.
        if (p >= chars.size() || !is_ascii_letter(chars[p])) {
            return 0;
        }
        while (p < chars.size() && is_ascii_letter(chars[p])) {
            ++p;
        }
        while (p < chars.size() && is_ascii_digit(chars[p])) {
            ++p;
        }
        if (p < chars.size() && chars[p] == U']') {
            return p + 1;
        }
        if (p >= chars.size() || chars[p] != U' ') {
            return 0;
        }
        ++p;
    }
}

// The ends after every "]" that closes a transcription opened at `start`.
void transcription_ends(std::u32string_view chars, size_t start, std::vector<size_t> & ends) {
    using State = std::tuple<size_t, int, bool>;  // position, phase, stressed
    // Phase 0 needs a symbol next, with at most one stress mark before it; phase 1 follows a
    // symbol; phase 2 follows a space or a mark. A "]" closes only in phases 1 and 2, so "[]" is
    // no transcription.
    std::vector<State> pending = {{start + 1, 0, false}};
    std::set<State> visited;
    const auto symbols = [&](size_t p) {
        for (const text::PrefixMatch & m : IPA_SYMBOLS().prefix_matches(chars, p)) {
            // Symbols of different lengths may match here and each one opens its own path. An
            // empty match would reach phase 1 without having read a symbol.
            if (m.end > p) {
                pending.push_back({m.end, 1, false});
            }
        }
    };
    while (!pending.empty()) {
        const State s = pending.back();
        pending.pop_back();
        // Different splits into symbols can meet in the same state; following it once keeps the
        // search from repeating work.
        if (!visited.insert(s).second) {
            continue;
        }
        const auto [p, phase, stressed] = s;
        if (p >= chars.size()) {
            continue;
        }
        const char32_t c = chars[p];
        if (phase == 0) {
            if (is_stress(c) && !stressed) {
                pending.push_back({p + 1, 0, true});
            }
            symbols(p);
        } else if (phase == 1) {
            if (is_stress(c)) {
                pending.push_back({p + 1, 1, false});
            }
            if (c == U']') {
                ends.push_back(p + 1);
            }
            // The tests are not exclusive: a character with several roles pushes a state for each.
            symbols(p);
            if (c == U' ' || MARKS().is_mark(c)) {
                pending.push_back({p + 1, 2, false});
            }
        } else {
            if (c == U' ') {
                pending.push_back({p + 1, 2, false});
            }
            if (c == U']') {
                ends.push_back(p + 1);
            }
            if (MARKS().is_mark(c)) {
                pending.push_back({p + 1, 2, false});
            }
            if (is_stress(c)) {
                pending.push_back({p + 1, 0, true});
            }
            symbols(p);
        }
    }
}

}  // namespace

const common::Punctuation & MARKS() {
    static const common::Punctuation marks = common::Punctuation::en(0);
    return marks;
}

void step(std::u32string_view chars, size_t end, int64_t bonus, std::vector<lattice::Candidate> & out) {
    if (lazy::boundary_at(chars, end)) {
        // A letters-only end gets 100000000 - 100 = 99999900, other ends the plain weight.
        out.push_back({std::string(), end, WEIGHT + bonus, 0});
    }
}

void Word::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    std::vector<size_t> brackets;
    // Reads chars[start] unchecked, so start must lie inside the text.
    if (chars[start] == U'[') {
        if (const size_t end = label_end(chars, start)) {
            brackets.push_back(end);
        }
        transcription_ends(chars, start, brackets);
        // The search below needs sorted ends, and a label that is also a transcription would
        // otherwise be offered twice.
        std::sort(brackets.begin(), brackets.end());
        brackets.erase(std::unique(brackets.begin(), brackets.end()), brackets.end());
    }
    bool letters_only = true;
    bool no_boundary = true;
    for (size_t k = start; k < chars.size() && !text::is_lattice_space(chars[k]);) {
        const char32_t c = chars[k];
        letters_only = letters_only && !is_symbol(c);
        no_boundary = no_boundary && !lazy::is_boundary(c);
        // Both flags only ever go from true to false, so once both are false no later plain end
        // can be offered.
        if (!letters_only && !no_boundary && brackets.empty()) {
            break;
        }
        ++k;
        // Bracketed ends are left to the last loop, which gives them no bonus and also reaches
        // those beyond a space, where this loop stops.
        if (std::binary_search(brackets.begin(), brackets.end(), k)) {
            continue;
        }
        // In "ab1" the ends after "a" and "b" carry the bonus; the digit clears letters_only, so
        // the end after "1" gets the plain weight, provided no boundary character came before it.
        if (letters_only) {
            step(chars, k, LETTERS_BONUS, out);
        } else if (no_boundary) {
            step(chars, k, 0, out);
        }
    }
    for (size_t end : brackets) {
        step(chars, end, 0, out);
    }
}

void Word::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    candidate.text = "name: \"";
    for (size_t k = start; k < candidate.end; ++k) {
        text::append_utf8(candidate.text, chars[k] == U' ' ? U'\u00A0' : chars[k]);
    }
    candidate.text.push_back('"');
}

}  // namespace talvex_textnorm::lang::en::taggers::word
