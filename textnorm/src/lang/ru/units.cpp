/*
 * Builds the tables of nouns on first use and indexes them by the first and last characters of
 * their keys, so that a text is compared with a few candidates and not with a whole table. Each
 * table and index is a function-local static; an index's accessor calls its table's accessor, so
 * the table exists before the index that points into it. The lists from `matching` share only an
 * edge character with the text, and the whole key must still be compared, for a suffix with
 * `ends_with_key`. Once a noun is found, `count_form` chooses its form and `agree` joins it to the
 * number words.
 */
#include "units.h"

#include "../../text.h"
#include "../common.h"

namespace talvex_textnorm::lang::ru::units {

namespace {

// Anything but "fem" and "neut" is masculine, an empty or misspelled field included; no error is
// raised.
Gender gender_of(std::string_view text) {
    return text == "fem" ? Gender::Feminine : text == "neut" ? Gender::Neuter : Gender::Masculine;
}

// Rows of at least `columns` fields; `genitive` is the column of the Genitive form.
Nouns read_nouns(const char * name, size_t columns, size_t genitive) {
    Nouns nouns;
    for (const std::vector<std::string> & row : common::embedded_rows(name)) {
        // Fields 0 to 4 and `genitive` are read below without further checks, so `columns` must be
        // at least 5 and greater than `genitive`. A shorter row is dropped silently.
        if (row.size() < columns) {
            continue;
        }
        Noun noun;
        noun.key = row[0];
        noun.gender = gender_of(row[1]);
        noun.forms[0] = row[2];
        noun.forms[1] = row[3];
        noun.forms[2] = row[4];
        noun.forms[3] = row[genitive];
        // The seventh field is optional: when it is absent or empty, the accusative is taken from
        // the nominative in field 2.
        noun.accusative = row.size() > 6 && !row[6].empty() ? row[6] : row[2];
        nouns.push_back(std::move(noun));
    }
    return nouns;
}

Nouns build_quantity_nouns() {
    struct Quantity {
        std::vector<const char *>   keys;
        Gender                      gender;
        std::array<const char *, 4> forms;
    };
    // "10k подписчиков", "1.2M просмотров": a small "k" and a capital "M" are scales too.
    static const Quantity QUANTITIES[] = {
        {{"тыс", "тыс.", "тысяча", "тысячи", "тысяч", "k"}, Gender::Feminine, {"тысяча", "тысячи", "тысяч", "тысячи"}},
        {{"млн", "млн.", "миллион", "миллиона", "миллионов", "M"},
         Gender::Masculine,
         {"миллион", "миллиона", "миллионов", "миллиона"}},
        {{"млрд", "млрд.", "миллиард", "миллиарда", "миллиардов"},
         Gender::Masculine,
         {"миллиард", "миллиарда", "миллиардов", "миллиарда"}},
        {{"трлн", "трлн.", "триллион", "триллиона", "триллионов"},
         Gender::Masculine,
         {"триллион", "триллиона", "триллионов", "триллиона"}},
    };
    Nouns nouns;
    // Every spelling becomes a noun of its own with the same forms, since keys are compared
    // exactly: "тыс" and "тыс." end in different characters and land in different lists of a
    // SuffixIndex.
    for (const Quantity & q : QUANTITIES) {
        for (const char * key : q.keys) {
            Noun noun;
            noun.key = key;
            noun.gender = q.gender;
            for (size_t f = 0; f < 4; ++f) {
                noun.forms[f] = q.forms[f];
            }
            noun.accusative = q.forms[0];
            nouns.push_back(std::move(noun));
        }
    }
    return nouns;
}

// `matching` returns references, so an empty answer needs an object that outlives the call.
const EdgeIndex::Entries NO_ENTRIES;
const std::vector<const Noun *> NO_NOUNS;

}  // namespace

// Entries point into `nouns`, which must outlive the index and must not grow or move afterwards.
// Positions are added in ascending order, so each list is sorted by position, which `merged`
// relies on.
EdgeIndex::EdgeIndex(const Nouns & nouns) {
    for (size_t i = 0; i < nouns.size(); ++i) {
        const std::string & key = nouns[i].key;
        // An empty key has no edge character to be listed under.
        if (key.empty()) {
            continue;
        }
        first_[common::first_char(key)].emplace_back(i, &nouns[i]);
        last_[common::last_char(key)].emplace_back(i, &nouns[i]);
    }
}

std::pair<const EdgeIndex::Entries &, const EdgeIndex::Entries &> EdgeIndex::matching(std::string_view text) const {
    if (text.empty()) {
        return {NO_ENTRIES, NO_ENTRIES};
    }
    auto first = first_.find(common::first_char(text));
    auto last = last_.find(common::last_char(text));
    // Both arms of each choice are const lvalues of the same type, so the pair refers to the
    // stored lists. An arm yielding a temporary would leave a dangling reference.
    return {first == first_.end() ? NO_ENTRIES : first->second, last == last_.end() ? NO_ENTRIES : last->second};
}

std::vector<const Noun *> EdgeIndex::merged(std::string_view text) const {
    const auto lists = matching(text);
    const Entries & a = lists.first;
    const Entries & b = lists.second;
    std::vector<const Noun *> out;
    size_t i = 0, j = 0;
    // A merge of two sorted lists: positions {0, 3} and {3, 5} give 0, 3, 5. The end of a list is
    // tested before its element is read.
    while (i < a.size() || j < b.size()) {
        if (j == b.size() || (i < a.size() && a[i].first < b[j].first)) {
            out.push_back(a[i++].second);
        } else if (i == a.size() || b[j].first < a[i].first) {
            out.push_back(b[j++].second);
        } else {
            // Equal positions are the same noun, found by both its first and its last character;
            // both lists advance so that it is taken once.
            out.push_back(a[i].second);
            ++i;
            ++j;
        }
    }
    return out;
}

bool EdgeIndex::starts_at(std::u32string_view chars, size_t pos) const {
    if (pos >= chars.size()) {
        return false;
    }
    auto it = first_.find(chars[pos]);
    if (it == first_.end()) {
        return false;
    }
    // Nothing is asked of the character after the key, so a key that merely begins a longer word
    // counts too.
    for (const auto & entry : it->second) {
        const std::string & key = entry.second->key;
        size_t at = pos;
        bool whole = true;
        // The key is UTF-8 and `chars` holds code points, so they need separate indexes;
        // `next_char` moves `i` on, which is why the loop has no increment.
        for (size_t i = 0; i < key.size();) {
            const char32_t c = text::next_char(key, i);
            if (at >= chars.size() || chars[at] != c) {
                whole = false;
                break;
            }
            ++at;
        }
        if (whole) {
            return true;
        }
    }
    return false;
}

SuffixIndex::SuffixIndex(const Nouns & nouns) {
    // Table order is kept within each list, so nouns that come earlier in the table are also tried
    // earlier.
    for (const Noun & noun : nouns) {
        if (!noun.key.empty()) {
            last_[common::last_char(noun.key)].push_back(&noun);
        }
    }
}

const std::vector<const Noun *> & SuffixIndex::matching(std::string_view text) const {
    if (text.empty()) {
        return NO_NOUNS;
    }
    auto it = last_.find(common::last_char(text));
    return it == last_.end() ? NO_NOUNS : it->second;
}

const Nouns & major_currencies() {
    static const Nouns NOUNS = read_nouns("ru-major-currencies.tsv", 6, 5);
    return NOUNS;
}
const Nouns & minor_currencies() {
    // Five fields are enough here because the genitive is read from column 3, the same as the Few
    // form.
    static const Nouns NOUNS = read_nouns("ru-minor-currencies.tsv", 5, 3);
    return NOUNS;
}
const Nouns & minor_written_currencies() {
    static const Nouns NOUNS = [] {
        Nouns nouns;
        static const std::array<const char *, 7> ROWS[] = {
            {"коп.", "fem", "копейка", "копейки", "копеек", "копейки"},
            {"коп", "fem", "копейка", "копейки", "копеек", "копейки"},
            {"к.", "fem", "копейка", "копейки", "копеек", "копейки"},
            {"ц.", "masc", "цент", "цента", "центов", "цента"},
            {"¢", "masc", "цент", "цента", "центов", "цента"},
        };
        for (const auto & row : ROWS) {
            Noun noun;
            noun.key = row[0];
            noun.gender = gender_of(row[1]);
            // The forms follow the key and the gender, so form `f` is in field 2 + `f`.
            for (size_t f = 0; f < 4; ++f) {
                noun.forms[f] = row[2 + f];
            }
            noun.accusative = row[2];
            nouns.push_back(std::move(noun));
        }
        return nouns;
    }();
    return NOUNS;
}
const Nouns & unit_nouns() {
    static const Nouns NOUNS = read_nouns("ru-units.tsv", 6, 5);
    return NOUNS;
}
const Nouns & quantity_nouns() {
    static const Nouns NOUNS = build_quantity_nouns();
    return NOUNS;
}

const EdgeIndex & major_edges() {
    static const EdgeIndex INDEX(major_currencies());
    return INDEX;
}
const EdgeIndex & minor_edges() {
    static const EdgeIndex INDEX(minor_currencies());
    return INDEX;
}
const SuffixIndex & major_suffixes() {
    static const SuffixIndex INDEX(major_currencies());
    return INDEX;
}
const SuffixIndex & unit_suffixes() {
    static const SuffixIndex INDEX(unit_nouns());
    return INDEX;
}
const SuffixIndex & quantity_suffixes() {
    static const SuffixIndex INDEX(quantity_nouns());
    return INDEX;
}
const SuffixIndex & minor_written_suffixes() {
    static const SuffixIndex INDEX(minor_written_currencies());
    return INDEX;
}

const std::unordered_set<char32_t> & grammar_chars() {
    static const std::unordered_set<char32_t> CHARS = [] {
        std::unordered_set<char32_t> chars;
        for (const Nouns * nouns : {&unit_nouns(), &major_currencies(), &minor_currencies(),
                                    &minor_written_currencies(), &quantity_nouns()}) {
            for (const Noun & noun : *nouns) {
                // Decoded first, so that the set holds whole characters and not the bytes of
                // Cyrillic letters.
                for (char32_t c : text::decode_utf8(noun.key)) {
                    chars.insert(c);
                }
            }
        }
        return chars;
    }();
    return CHARS;
}

const std::unordered_map<char32_t, std::vector<std::string>> & space_predecessors() {
    static const std::unordered_map<char32_t, std::vector<std::string>> MAP = [] {
        std::unordered_map<char32_t, std::vector<std::string>> map;
        auto add = [&map](std::string_view s) {
            if (!s.empty()) {
                map[common::last_char(s)].emplace_back(s);
            }
        };
        for (const Nouns * nouns : {&unit_nouns(), &major_currencies(), &minor_currencies(), &minor_written_currencies()}) {
            for (const Noun & noun : *nouns) {
                // Each part of a key before a blank is added: a key "a b c" gives "a" and "a b".
                // Starting at 1 leaves out an empty part. Searching bytes is sound, as no byte of
                // a multi-byte UTF-8 character equals a blank.
                for (size_t i = 1; i < noun.key.size(); ++i) {
                    if (noun.key[i] == ' ') {
                        add(std::string_view(noun.key).substr(0, i));
                    }
                }
            }
        }
        // Whole keys are added for currencies and quantities but not for measure units, which
        // contribute just their parts above.
        for (const Nouns * nouns : {&major_currencies(), &minor_currencies(), &minor_written_currencies(), &quantity_nouns()}) {
            for (const Noun & noun : *nouns) {
                add(noun.key);
            }
        }
        // Latin and Cyrillic letters look alike here but are different keys. "k" and "M" are
        // quantity keys as well, so a list can hold a string twice.
        for (const char * abbreviation : {"k", "K", "к", "К", "M", "B", "bn"}) {
            add(abbreviation);
        }
        return map;
    }();
    return MAP;
}

std::string agree(std::string_view words, Form form, const Noun & noun) {
    // An empty `from` means that nothing is replaced, as with masculine nouns, or neuter ones
    // after "два".
    std::string_view from, to;
    if (noun.gender == Gender::Feminine && form == Form::One) {
        from = "один", to = "одна";
    } else if (noun.gender == Gender::Feminine && form == Form::Few) {
        from = "два", to = "две";
    } else if (noun.gender == Gender::Feminine && form == Form::Genitive) {
        from = "одного", to = "одной";
    } else if (noun.gender == Gender::Neuter && form == Form::One) {
        from = "один", to = "одно";
    }
    // "сутки" has no singular: «1 сут.» одни сутки, «2 сут.» двое суток.
    const bool days = noun.form(Form::One) == "сутки";
    // Comes after the choice by gender and overrides it.
    if (days && form == Form::One) {
        from = "один", to = "одни";
    }
    std::string out(words);
    // Replaces a whole last word only: "двадцать один" becomes "двадцать одна", while a longer
    // word with the same ending stays. The size comparison comes first, as no character precedes
    // `from` when it is all of `words`.
    if (!from.empty() && common::ends_with(words, from) &&
        (words.size() == from.size() || words[words.size() - from.size() - 1] == ' ')) {
        out.replace(out.size() - from.size(), from.size(), to);
    }
    // Compares all of `words`, so only a bare two, three or four becomes a collective; "двадцать
    // два" is not changed here.
    if (days && form == Form::Few && (words == "два" || words == "три" || words == "четыре")) {
        out = words == "два" ? "двое" : words == "три" ? "трое" : "четверо";
    }
    out.push_back(' ');
    out.append(noun.form(form));
    return out;
}

Form count_form(uint64_t n) {
    const uint64_t hundred = n % 100, ten = n % 10;
    // The teens must be tested before the last digit: 111 and 12 are Many, though 21 is One and 22
    // is Few. Zero falls through to Many, and Genitive is never returned.
    if (hundred >= 11 && hundred <= 14) {
        return Form::Many;
    }
    if (ten == 1) {
        return Form::One;
    }
    return ten >= 2 && ten <= 4 ? Form::Few : Form::Many;
}

const Noun * find(const Nouns & nouns, std::string_view key) {
    // A linear search by exact bytes, case included; the first of duplicate keys wins, and the
    // pointer is into the caller's table.
    for (const Noun & noun : nouns) {
        if (noun.key == key) {
            return &noun;
        }
    }
    return nullptr;
}

bool ends_with_key(std::string_view text, std::string_view key, std::string_view & before) {
    if (!common::ends_with(text, key)) {
        return false;
    }
    // `before` is set from here on even if the answer turns out false, so it means something only
    // after true. "300 K" gives "300" and true, "300K" gives false, and another key may be glued
    // to its number.
    before = text.substr(0, text.size() - key.size());
    if (common::ends_with(before, " ")) {
        before.remove_suffix(1);
    } else if (common::ends_with(before, common::NBSP)) {
        // A no-break space takes two bytes in UTF-8.
        before.remove_suffix(2);
    } else if (key == "K") {
        // A glued K is a screen's or a thousand ("4K", "300K"); kelvins stand apart.
        return false;
    }
    return true;
}

}  // namespace talvex_textnorm::lang::ru::units
