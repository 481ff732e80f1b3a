/*
 * Builds, once, the vocabulary of letter words that a candidate span may contain and the set of
 * their beginnings. Words come from the unit and currency tables, the month lists, FIXED and the
 * regnal words; the prefixes are cut from the finished word set, so they have to come last. A span
 * walker can then drop a word at the first letter that leads to no entry.
 */
#include "internal_words.h"

#include "../common.h"
#include "datetime.h"
#include "lexical.h"

namespace talvex_textnorm::lang::odia {

namespace {

constexpr std::string_view FIXED[] = {
    // scale words
    "କୋଟି",
    "ଲକ୍ଷ",
    "ହଜାର",
    "ମିଲିଅନ୍",
    "ମିଲିୟନ",
    "ବିଲିଅନ୍",
    "ବିଲିୟନ",
    "ଟ୍ରିଲିଅନ୍",
    "ଟ୍ରିଲିୟନ",
    // era markers
    "BC",
    "B.C.",
    "BCE",
    "B.C.E.",
    "ଖ୍ରୀ.ପୂ.",
    "ଖ୍ରୀଷ୍ଟପୂର୍ବ",
    "AD",
    "A.D.",
    "CE",
    "C.E.",
    "ଖ୍ରୀଷ୍ଟାବ୍ଦ",
    // decade, year and range words, cent suffixes, time zones
    "ଦଶକ",
    "ମସିହା",
    "ର",
    "to",
    "c",
    "ct",
    "UTC",
    "GMT",
    "IST",
    "EST",
    "PST",
    "CST",
    "EDT",
    "PDT",
    "CDT",
    "CET",
    "BST",
    "JST",
    // marks of the 12-hour clock
    "am",
    "pm",
    "AM",
    "PM",
    "a.m.",
    "p.m.",
    "A.M.",
    "P.M.",
    // section words
    "ଅଧ୍ୟାୟ",
    "ଭାଗ",
    "ଖଣ୍ଡ",
    "ପର୍ବ",
    "ଶ୍ରେଣୀ",
    "ଧାରା",
    "ଅନୁଚ୍ଛେଦ",
    "ପରିଚ୍ଛେଦ",
    "Chapter",
    "Part",
    "Volume",
    "Section",
    "Act",
    "Scene",
    // century words and the Roman numeral letters
    "ଶତାବ୍ଦୀ",
    "ଶତାବ୍ଦୀର",
    "Century",
    "I",
    "V",
    "X",
    "L",
    // the letters before a tyre's rim
    "R",
    "ZR",
};

// UTF-8 bytes after the first of a character have the form 10xxxxxx.
bool continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

void add(InternalWords & set, std::string_view word) {
    set.words.emplace(word);
}

void add_keys(InternalWords & set, const char * file) {
    for (const std::vector<std::string> & row : common::tab_rows(file)) {
        // A row without a second column has no words to read and adds no key; duplicates across
        // the tables fold in the set.
        if (row.size() >= 2) {
            add(set, row[0]);
        }
    }
}

}  // namespace

const InternalWords & internal_words() {
    static const InternalWords SET = [] {
        InternalWords s;
        add_keys(s, "or-units.tsv");
        add_keys(s, "or-currencies.tsv");
        for (const std::string_view m : datetime::MONTHS) {
            add(s, m);
        }
        for (const std::string_view m : datetime::OTHER_MONTH_SPELLINGS) {
            add(s, m);
        }
        for (const std::string_view m : datetime::ENGLISH_MONTHS) {
            add(s, m);
        }
        for (const std::string_view w : FIXED) {
            add(s, w);
        }
        for (const std::string_view w : lexical::REGNAL_WORDS) {
            add(s, w);
        }
        for (const std::string & w : s.words) {
            for (size_t i = 1; i < w.size(); ++i) {
                // Cuts where a character begins, not inside one: ଭାଗ with its three characters
                // gives ଭ and ଭା, and the whole word is not cut as a prefix of itself.
                if (!continuation(w[i])) {
                    s.prefixes.insert(w.substr(0, i));
                }
            }
        }
        return s;
    }();
    return SET;
}

}  // namespace talvex_textnorm::lang::odia
