/*
 * Recognizes punctuation marks and offers each possible run of them as a lattice candidate. The
 * constructor gathers the set of marks once, split into a bit set for low characters and a sorted
 * list for the others, and lookups only read it. Candidates can be made without their text, to be
 * filled in later by materialize, or with it from the start. A simple tag in angle brackets is
 * also offered as one candidate.
 */
#include "punctuation.h"

#include "../embedded.h"
#include "../fatal.h"
#include "../text.h"

#include <algorithm>

namespace talvex_textnorm::lang::common {

const SymbolTable EN_WHITELIST_SYMBOLS("en_whitelist_symbols.tsv");

const std::vector<std::vector<std::string>> & SymbolTable::rows() const {
    // The table is read on first use, and call_once lets several threads ask for it at the same
    // time while one of them loads it.
    std::call_once(once_, [this] {
        rows_ = new std::vector<std::vector<std::string>>(text::csv_rows(talvex_textnorm_data(data_name_)));
        if (rows_->empty()) {
            fatal(std::string("empty table ") + data_name_);
        }
    });
    return *rows_;
}

Punctuation::Punctuation(std::string_view marks, const std::vector<std::string> & excluded, int64_t weight)
    : weight_(weight) {
    std::vector<char32_t> all;
    for (const text::Range & r : text::PUNCT_RANGES.ranges()) {
        for (uint32_t c = r.low; c <= r.high; ++c) {
            all.push_back(c);
        }
    }
    for (char32_t c : text::decode_utf8(marks)) {
        all.push_back(c);
    }
    // A mark can be both in the Unicode ranges and in `marks`, so duplicates are removed. The
    // sorting also leaves high_ in order, which the binary search in is_mark depends on.
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    for (char32_t c : all) {
        std::string one;
        text::append_utf8(one, c);
        // Surrogates are not characters and have no valid UTF-8 form. Exclusions are compared with
        // a single encoded character, so a longer string in `excluded` has no effect.
        if ((c >= 0xD800 && c <= 0xDFFF) || std::find(excluded.begin(), excluded.end(), one) != excluded.end()) {
            continue;
        }
        if (c < 0x2000) {
            low_.set(c);
        } else {
            high_.push_back(c);
        }
    }
}

Punctuation Punctuation::en(int64_t weight, std::vector<std::string> excluded) {
    // The first column of each whitelist symbol row joins the exclusions, so those symbols do not
    // count as punctuation here.
    for (const std::vector<std::string> & row : EN_WHITELIST_SYMBOLS.rows()) {
        excluded.push_back(row.at(0));
    }
    return Punctuation(DEFAULT_MARKS, excluded, weight);
}

bool Punctuation::is_mark(char32_t c) const {
    if (c < 0x2000) {
        return low_.test(c);
    }
    return std::binary_search(high_.begin(), high_.end(), c);
}

lattice::Candidate Punctuation::candidate(int64_t weight, std::u32string_view chars, size_t start, size_t end) {
    lattice::Candidate cand;
    cand.text = "name: \"";
    for (size_t k = start; k < end; ++k) {
        text::append_utf8(cand.text, chars[k]);
    }
    cand.text.push_back('"');
    cand.end = end;
    cand.weight = weight;
    return cand;
}

void Punctuation::spans(std::u32string_view chars, size_t start, std::u32string_view singletons, bool with_text,
                        std::vector<lattice::Candidate> & out) const {
    const size_t n = chars.size();
    if (start >= n) {
        return;
    }
    // Zero means no tag, which cannot clash with a real end, as that is at least start + 3. «<b>»
    // at position 0 gives 3, while «<>» gives none because something must stand between the
    // brackets.
    size_t markup_end = 0;
    if (chars[start] == '<') {
        size_t k = start + 1;
        while (k < n && !text::is_lattice_space(chars[k]) && chars[k] != '<' && chars[k] != '>') {
            ++k;
        }
        if (k < n && chars[k] == '>' && k > start + 1) {
            markup_end = k + 1;
        }
    }
    // Tells whether the span just added ends where the tag does, so that the same span is not
    // added twice.
    auto add = [&](size_t end) {
        if (with_text) {
            out.push_back(candidate(weight_, chars, start, end));
        } else {
            out.push_back({std::string(), end, weight_, 0});
        }
        return end == markup_end;
    };
    singletons = singletons.substr(0, 6);
    bool markup_met = false;
    // Each length of the run becomes its own candidate: three marks in a row give spans of one,
    // two and three, up to MAX_MARK_RUN.
    for (size_t i = start; i < n && i - start < MAX_MARK_RUN && is_mark(chars[i]); ++i) {
        // A singleton never joins a run. At the start it is offered alone, later on it ends the
        // run before itself.
        if (singletons.find(chars[i]) != std::u32string_view::npos) {
            if (i == start) {
                markup_met = add(start + 1);
            }
            break;
        }
        // The call to add stands on the left of || so that it still runs once the tag has been
        // met.
        markup_met = add(i + 1) || markup_met;
    }
    if (markup_end != 0 && !markup_met) {
        add(markup_end);
    }
}

void Punctuation::spans_with_singletons(std::u32string_view chars, size_t start, std::u32string_view singletons,
                                        std::vector<lattice::Candidate> & out) const {
    spans(chars, start, singletons, true, out);
}

void Punctuation::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    spans(chars, pos, {}, false, out);
}

// The candidate stores only its end, so `start` must be the position at which it was produced.
// Text that is already there is kept.
void Punctuation::materialize(std::u32string_view chars, size_t start, lattice::Candidate & cand) const {
    if (cand.text.empty()) {
        cand.text = candidate(weight_, chars, start, cand.end).text;
    }
}

}  // namespace talvex_textnorm::lang::common
