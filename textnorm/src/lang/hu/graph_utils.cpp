/*
 * Builds inflected Hungarian forms of a written abbreviation, pairing each spelling with what is
 * spoken. inflection() loads three form tables once through parse_inflection_tsv and shares them.
 * naive_inflector picks a table row by whole word or by ending; a form is joined to the stem for
 * speech, while modify_ending finds the part to write. inflect_abbreviation merges two such runs
 * by position, so the order of the results matters.
 */
#include "graph_utils.h"

#include "../common.h"

#include "../../embedded.h"
#include "../../text.h"

#include <algorithm>

namespace talvex_textnorm::lang::hu::graph_utils {

namespace {

using Forms = std::map<std::string, std::vector<std::string>, std::less<>>;

// The maps compare with std::less<>, so find takes a string_view without building a string.
// case_keys repeats the keys of `cases`, so a key taken from it is sure to be found there.
struct InflectionData {
    Forms                    cases;
    Forms                    plurals;
    Forms                    words;
    std::vector<std::string> case_keys;  // longest first
};

const InflectionData & inflection() {
    static const InflectionData INFLECTION = [] {
        InflectionData d;
        d.cases = parse_inflection_tsv(talvex_textnorm_data("hu-inflection-cases.tsv"));
        d.plurals = parse_inflection_tsv(talvex_textnorm_data("hu-inflection-plurals.tsv"));
        d.words = parse_inflection_tsv(talvex_textnorm_data("hu-inflection-words.tsv"));
        for (const auto & row : d.cases) {
            d.case_keys.push_back(row.first);
        }
        // naive_inflector takes the first key that fits, so a longer ending must come before its
        // own shorter tails. Sizes are in bytes.
        std::stable_sort(d.case_keys.begin(), d.case_keys.end(),
                         [](const std::string & a, const std::string & b) { return a.size() > b.size(); });
        return d;
    }();
    return INFLECTION;
}

std::string_view trim(std::string_view s) {
    const size_t b = s.find_first_not_of(" \t\r");
    // Returning early for blank text guarantees that the second search below finds a character.
    if (b == std::string_view::npos) {
        return {};
    }
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

std::string stem_of(std::string_view word) {
    std::string stem(word);
    // The endings are tried in turn and the cuts add up, so a word may lose more than one. "óra"
    // loses just "a" and leaves "ór".
    for (std::string_view end : {"ny", "ly", "év", "út", "a", "e"}) {
        if (stem.empty()) {
            break;
        }
        if (common::ends_with(stem, end)) {
            stem.resize(stem.size() - end.size());
        }
    }
    return stem;
}

void add(std::vector<Inflected> & out, std::string_view written, std::string_view prefix, bool hyphenated,
         const std::string & m, const std::string & spoken) {
    out.push_back({std::string(prefix) + "-" + m, spoken});
    // A written form that has a hyphen gets a second spelling: for "x-y" both "x-" and "x-y" are
    // followed by the ending.
    if (hyphenated) {
        out.push_back({std::string(written) + m, spoken});
    }
}

}  // namespace

Forms parse_inflection_tsv(std::string_view text) {
    Forms out;
    common::for_each_line(text, [&out](std::string_view raw) {
        const std::string_view line = trim(raw);
        const size_t tab = line.find('\t');
        // The line is already trimmed, so a key with nothing after its tab has lost the tab and is
        // skipped as well.
        if (line.empty() || line[0] == '#' || tab == std::string_view::npos) {
            return;
        }
        std::vector<std::string> forms;
        std::string_view rest = line.substr(tab + 1);
        // Trimming on each pass swallows runs of blanks, so no empty form is stored.
        while (!(rest = trim(rest)).empty()) {
            const size_t blank = rest.find_first_of(" \t");
            forms.emplace_back(rest.substr(0, blank));
            rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank);
        }
        // A repeated key replaces the earlier row.
        out[std::string(line.substr(0, tab))] = std::move(forms);
    });
    return out;
}

std::string modify_ending(std::string_view stem, std::string_view word, std::string_view form) {
    // Nothing was cut from the word, so the form is a plain suffix and is written whole. Otherwise
    // the form may begin with a variant of the cut ending, which the checks below strip.
    if (stem == word) {
        return std::string(form);
    }
    if (form.size() <= 1) {
        // A lone "a" or "e" just restores the cut ending, so nothing is written for it. Empty
        // forms leave here too, which keeps form[0] below in range.
        return form == "a" || form == "e" ? std::string() : std::string(form);
    }
    const auto drop = [&form](size_t n) { return std::string(form.substr(n)); };
    if (common::starts_with(form, "e-") || common::starts_with(form, "ny")) {
        return drop(2);
    }
    if (form.size() >= 3) {
        // A doubled digraph keeps one copy: "nnyal" becomes "nyal".
        if (common::starts_with(form, "nny")) {
            return "ny" + drop(3);
        }
        if (common::starts_with(form, "ly")) {
            return drop(2);
        }
        if (common::starts_with(form, "lly")) {
            return "ly" + drop(3);
        }
        // The "ev" and "év" checks must come before those for a single vowel, which would leave
        // the v behind. "é" takes two bytes, so "éves" drops three and gives "es".
        if (common::starts_with(form, "ev")) {
            return drop(2);
        }
        if (common::starts_with(form, "év") || common::starts_with(form, "út")) {
            return drop(3);
        }
    }
    if (form.size() == 2 && (form == "ly" || form == "ev" || form == "ut")) {
        return std::string();
    }
    if (common::starts_with(form, "ut")) {
        return drop(2);
    }
    if (form[0] == 'a' || form[0] == 'e') {
        return drop(1);
    }
    if (common::starts_with(form, "á") || common::starts_with(form, "é")) {
        return drop(2);
    }
    return std::string(form);
}

std::vector<Inflected> naive_inflector(std::string_view written, std::string_view word, bool singular_only) {
    const InflectionData &           d = inflection();
    const std::vector<std::string> * forms = nullptr;
    std::string                      key;
    // A row for the whole word goes before the rows for endings. `key` keeps the row that matched,
    // for the plural lookup.
    if (const auto w = d.words.find(word); w != d.words.end()) {
        forms = &w->second;
        key = w->first;
    } else {
        for (const std::string & k : d.case_keys) {
            if (common::ends_with(word, k)) {
                forms = &d.cases.find(k)->second;
                key = k;
                break;
            }
        }
    }
    std::vector<Inflected> out;
    if (forms == nullptr) {
        return out;
    }
    const std::string      stem = stem_of(word);
    const size_t           hyphen = written.find('-');
    const bool             hyphenated = hyphen != std::string_view::npos;
    const std::string_view prefix = written.substr(0, hyphen);
    // A doubled last consonant takes -val and -vá whole in its spelling: kilogrammal, 'kg-mal'.
    const bool doubled = word.size() >= 2 && word.back() == word[word.size() - 2] &&
                         common::is_ascii_letter(static_cast<unsigned char>(word.back())) &&
                         !text::among(U"aeiou", static_cast<unsigned char>(word.back()));
    // Position matters: places 2 and 4 of a row, counted from zero, are the ones that may take the
    // doubled consonant, so the forms must keep their order in the tables. For kilogramm and "al"
    // the stem is uncut and the written part becomes "mal", while the spoken form stays
    // kilogrammal.
    for (size_t k = 0; k < forms->size(); ++k) {
        const std::string & f = (*forms)[k];
        const bool joined = doubled && (k == 2 || k == 4) &&
                            (common::starts_with(f, "a") || common::starts_with(f, "e") || common::starts_with(f, "á"));
        const std::string m = modify_ending(stem, word, f);
        add(out, written, prefix, hyphenated, joined ? std::string(1, word.back()) + m : m, stem + f);
    }
    const auto plurals = d.plurals.find(key);
    if (singular_only || plurals == d.plurals.end()) {
        return out;
    }
    for (const std::string & p : plurals->second) {
        // A bare "k" is looked up as the matched key plus "k", another plural under its own form.
        // A plural without a case row still stands in the result, just without case forms.
        const std::string plural_key = p == "k" ? key + "k" : p;
        const std::string m = modify_ending(stem, word, p);
        add(out, written, prefix, hyphenated, m, stem + p);
        if (const auto c = d.cases.find(plural_key); c != d.cases.end()) {
            for (const std::string & g : c->second) {
                add(out, written, prefix, hyphenated, m + g, stem + p + g);
            }
        }
    }
    return out;
}

std::vector<Inflected> inflect_abbreviation(std::string_view abbreviation, std::string_view word, bool singular_only) {
    std::u32string lower;
    for (char32_t c : text::decode_utf8(abbreviation)) {
        lower += text::lower_mapping(c);
    }
    if (lower.empty()) {
        return {};
    }
    // The written suffix follows the name of the last letter, so GDP is inflected like "é" and BKK
    // like "á". A last character outside these groups gives no forms.
    const char32_t c = lower.back();
    std::string    name;
    if (text::among(U"bcdgjptvz", c)) {
        name = "é";
    } else if (text::among(U"aáeéiíoóöőuúüű", c)) {
        text::append_utf8(name, c);
    } else if (text::among(U"flmnrs", c)) {
        name = "e";
        text::append_utf8(name, c);
    } else if (text::among(U"hk", c)) {
        name = "á";
    } else {
        return {};
    }
    const std::vector<Inflected> a = naive_inflector(abbreviation, name, singular_only);
    // The "." is a placeholder: this run supplies the spoken forms and the first one the
    // spellings. Both list case forms before plurals, and pairing stops at the end of the shorter
    // list.
    const std::vector<Inflected> b = naive_inflector(".", word, singular_only);
    std::vector<Inflected>       out;
    for (size_t k = 0; k < a.size() && k < b.size(); ++k) {
        out.push_back({a[k].first, b[k].second});
    }
    return out;
}

std::string hu_capitalize(std::string_view text) {
    static const std::u32string_view LOWER = U"abcdefghijklmnopqrstuvwxyzáéíóöúüőű";
    static const std::u32string_view UPPER = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÁÉÍÓÖÚÜŐŰ";
    std::u32string chars = text::decode_utf8(text);
    for (size_t i = 0; i < chars.size(); ++i) {
        // The first character is raised and the rest are lowered: "őR" becomes "Őr". The two
        // alphabets must match position by position; a character not found in `from` is kept.
        const std::u32string_view from = i == 0 ? LOWER : UPPER;
        const std::u32string_view to = i == 0 ? UPPER : LOWER;
        const size_t              at = from.find(chars[i]);
        if (at != std::u32string_view::npos) {
            chars[i] = to[at];
        }
    }
    return text::encode_utf8(chars);
}

}  // namespace talvex_textnorm::lang::hu::graph_utils
