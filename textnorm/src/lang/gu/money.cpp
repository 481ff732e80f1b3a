/*
 * Turns a written amount such as "₹500/કલાક" into weighted money candidates for the lattice.
 * classify strips the closing mark, the sign and the rate, classify_rate peels off the currency
 * key, and body cuts the rest into number, scale word and case ending and files candidates through
 * Amount. The currency tables are loaded once into an index with the plural rows first and
 * positions ascending; symbol_ranges and classify_rate both depend on that order. The character
 * sets and the begin and end tests are built from the same tables, so a new row reaches them and
 * the tagger together.
 */
#include "money.h"

#include "../common.h"
#include "mod.h"
#include "../../text.h"
#include "numbers.h"
#include "numeric.h"

#include <algorithm>

namespace talvex_textnorm::lang::gu::money {

namespace {

// Letter case and spelling variants are separate entries ("/l" and "/L") because the lookup goes
// by the last character and then the whole ending. Each entry opens with its only slash, so none
// is the tail of another: "/kWh" does not end with "/h", and a text matches at most one entry.
constexpr RateEnding RATE_ENDINGS[] = {
    {"/કલાક", "પ્રતિ કલાક"},        {"/h", "પ્રતિ કલાક"},         {"/hr", "પ્રતિ કલાક"},      {"/મિનિટ", "પ્રતિ મિનિટ"},
    {"/min", "પ્રતિ મિનિટ"},        {"/સેકન્ડ", "પ્રતિ સેકન્ડ"},      {"/s", "પ્રતિ સેકન્ડ"},       {"/દિવસ", "પ્રતિ દિવસ"},
    {"/રાત", "પ્રતિ રાત"},          {"/વ્યક્તિ", "પ્રતિ વ્યક્તિ"},    {"/કિલો", "પ્રતિ કિલો"},    {"/d", "પ્રતિ દિવસ"},
    {"/અઠવાડિયું", "પ્રતિ અઠવાડિયું"},  {"/wk", "પ્રતિ અઠવાડિયું"},     {"/મહિનો", "પ્રતિ મહિનો"},  {"/મહિને", "પ્રતિ મહિનો"},
    {"/માસ", "પ્રતિ માસ"},          {"/mo", "પ્રતિ મહિનો"},       {"/વર્ષ", "પ્રતિ વર્ષ"},      {"/yr", "પ્રતિ વર્ષ"},
    {"/kg", "પ્રતિ કિલોગ્રામ"},      {"/કિગ્રા", "પ્રતિ કિલોગ્રામ"}, {"/g", "પ્રતિ ગ્રામ"},       {"/t", "પ્રતિ ટન"},
    {"/l", "પ્રતિ લિટર"},           {"/લીટર", "પ્રતિ લિટર"},      {"/ગ્લાસ", "પ્રતિ ગ્લાસ"},    {"/બોટલ", "પ્રતિ બોટલ"},
    {"/યુનિટ", "પ્રતિ યુનિટ"},        {"/L", "પ્રતિ લિટર"},         {"/ml", "પ્રતિ મિલિલિટર"},  {"/mL", "પ્રતિ મિલિલિટર"},
    {"/m", "પ્રતિ મીટર"},           {"/km", "પ્રતિ કિલોમીટર"},    {"/m²", "પ્રતિ ચોરસ મીટર"}, {"/m2", "પ્રતિ ચોરસ મીટર"},
    {"/m³", "પ્રતિ ઘન મીટર"},       {"/m3", "પ્રતિ ઘન મીટર"},     {"/ft²", "પ્રતિ ચોરસ ફૂટ"},  {"/ac", "પ્રતિ એકર"},
    {"/kWh", "પ્રતિ કિલોવૉટ કલાક"}, {"/કિમી", "પ્રતિ કિલોમીટર"},  {"/લિટર", "પ્રતિ લિટર"},    {"/GB", "પ્રતિ ગીગાબાઇટ"},
    {"/month", "પ્રતિ મહિનો"},
};

// Base weights of a money candidate. Where both tables hold the symbol, "₹1" is read with either
// name, and the singular one comes out 1000 lighter.
constexpr int64_t PLURAL_WEIGHT = 1100000;
constexpr int64_t SINGULAR_WEIGHT = 1099000;
// Shared by scaled amounts, ranges and fractions with three or more significant places. It lies
// between the other two, 500 below the plural weight.
constexpr int64_t SCALED_WEIGHT = 1099500;

// The Latin forms are listed per letter case since each is compared as a plain suffix. The two
// Gujarati entries are the only ones body also accepts with a case ending behind them.
constexpr std::pair<std::string_view, std::string_view> SCALE_ABBREVIATIONS[] = {
    {"k", "હજાર"}, {"K", "હજાર"},    {"M", "મિલિયન"},      {"m", "મિલિયન"},      {"B", "અબજ"},
    {"bn", "અબજ"}, {"T", "ટ્રિલિયન"}, {"મિલિયન", "મિલિયન"}, {"બિલિયન", "બિલિયન"},
};

// Case endings written onto a scale word ("₹2.5 કરોડની સહાય"); the amount reads with the
// ending on the currency name ("... કરોડ રૂપિયાની").
constexpr std::string_view CASE_ENDINGS[] = {"ની", "નો", "ના", "નું", "ને", "માં", "થી"};

// The minus sign U+2212 is not a range dash; classify takes it as a sign.
constexpr std::string_view DASHES[] = {"-", "\u2013", "\u2014"};

// positions and rate_endings return references, so a miss needs an empty vector that outlives the
// call; a local one would dangle.
const std::vector<uint32_t> NO_ROWS;
const std::vector<RateEnding> NO_ENDINGS;

const std::vector<uint32_t> & positions(const std::unordered_map<char32_t, std::vector<uint32_t>> & map, char32_t c) {
    const auto it = map.find(c);
    return it == map.end() ? NO_ROWS : it->second;
}

}  // namespace

std::string_view plural_text() {
    static const std::string_view TEXT = data("gu-currencies.tsv");
    return TEXT;
}
std::string_view singular_text() {
    static const std::string_view TEXT = data("gu-currencies-singular.tsv");
    return TEXT;
}

const std::vector<uint32_t> & CurrencyIndex::starting(char32_t c) const {
    return positions(by_first, c);
}

const std::vector<uint32_t> & CurrencyIndex::ending(char32_t c) const {
    return positions(by_last, c);
}

// Built on first use and kept for the rest of the program. Rows are appended plural first, so each
// position list in by_first and by_last is ascending, which the merge in classify_rate needs.
const CurrencyIndex & currencies() {
    static const CurrencyIndex CURRENCY_INDEX = [] {
        CurrencyIndex index;
        for (const bool singular : {false, true}) {
            for (const Row & row : rows(singular ? singular_text() : plural_text())) {
                // An empty key has no first or last character to be filed under and would count as
                // a prefix of any text.
                if (row.key.empty()) {
                    continue;
                }
                // Taken before the push, so it is the position the new row is about to get.
                const auto at = static_cast<uint32_t>(index.rows.size());
                index.rows.push_back({row.key, row.value, singular});
                index.by_first[common::first_char(row.key)].push_back(at);
                index.by_last[common::last_char(row.key)].push_back(at);
            }
        }
        return index;
    }();
    return CURRENCY_INDEX;
}

// Filed once by last character, so "₹500/hr" is compared only with "/hr" and "/yr".
const std::vector<RateEnding> & rate_endings(char32_t last) {
    static const std::unordered_map<char32_t, std::vector<RateEnding>> BY_LAST = [] {
        std::unordered_map<char32_t, std::vector<RateEnding>> map;
        for (const RateEnding & r : RATE_ENDINGS) {
            if (!r.first.empty()) {
                map[common::last_char(r.first)].push_back(r);
            }
        }
        return map;
    }();
    const auto it = BY_LAST.find(last);
    return it == BY_LAST.end() ? NO_ENDINGS : it->second;
}

const std::vector<char32_t> & initials() {
    static const std::vector<char32_t> INITIALS = [] {
        std::vector<char32_t> list;
        for (const Currency & c : currencies().rows) {
            list.push_back(common::first_char(c.key));
        }
        // possible_start does a binary search on this list, so it has to stay sorted; the sort
        // also brings repeats together for unique.
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        return list;
    }();
    return INITIALS;
}

bool possible_start(char32_t c) {
    return std::binary_search(initials().begin(), initials().end(), c);
}

// Collects the characters of the scale, case ending, rate and currency tables, plus separators,
// dashes and sign marks. New table rows are covered by themselves, but a new sign or separator in
// classify has to be added to the literal by hand.
bool possible_char(char32_t c) {
    static const Alphabet ALPHABET = [] {
        Alphabet a;
        for (const auto & [suffix, word] : SCALE_ABBREVIATIONS) {
            a.add_all(suffix);
        }
        for (const std::string_view ending : CASE_ENDINGS) {
            a.add_all(ending);
        }
        a.add_all("., -\u2212\u2013\u2014~±");
        for (const RateEnding & r : RATE_ENDINGS) {
            a.add_all(r.first);
        }
        for (const Currency & c : currencies().rows) {
            a.add_all(c.key);
        }
        for (const Row & row : rows(numeric::scale_text())) {
            a.add_all(row.key);
        }
        return a;
    }();
    return ALPHABET.has(c);
}

// Covers amounts closed by a currency key or a rate ending. One that closes with its number or a
// case ending, such as "₹2.5 કરોડની", is not what this set is built for.
bool possible_end(char32_t c) {
    static const Alphabet ENDINGS = [] {
        Alphabet a;
        for (const Currency & cur : currencies().rows) {
            a.add(common::last_char(cur.key));
        }
        for (const RateEnding & r : RATE_ENDINGS) {
            a.add(common::last_char(r.first));
        }
        return a;
    }();
    return ENDINGS.has(c);
}

bool begins_with_currency(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    const CurrencyIndex & index = currencies();
    // Sharing the first character is not enough, as a key can be longer than that; the index only
    // narrows the rows to compare.
    for (const uint32_t at : index.starting(common::first_char(text))) {
        if (common::starts_with(text, index.rows[at].key)) {
            return true;
        }
    }
    return false;
}

bool ends_with_currency_or_rate(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    const char32_t last = common::last_char(text);
    // A set test that spares both table walks when no currency key or rate ending closes with this
    // character.
    if (!possible_end(last)) {
        return false;
    }
    const CurrencyIndex & index = currencies();
    for (const uint32_t at : index.ending(last)) {
        if (common::ends_with(text, index.rows[at].key)) {
            return true;
        }
    }
    for (const RateEnding & r : rate_endings(last)) {
        if (common::ends_with(text, r.first)) {
            return true;
        }
    }
    return false;
}

namespace {

using Readings = std::vector<numbers::Reading>;
using Field = std::pair<std::string_view, std::string>;

// What every candidate of one amount shares: its sign, its rate and where it ends.
struct Amount {
    // A finished tag fragment with its own trailing space, or empty for no sign, so push can put
    // it straight before the first field.
    std::string_view                sign;
    // The spoken phrase ("પ્રતિ કલાક"), not the written ending; without a value the tag gets no
    // rate field.
    std::optional<std::string_view> rate;
    // Handed down from classify's caller and never worked out from the text here, so stripping
    // marks, signs or rates does not shorten what the candidate covers.
    size_t                          end;
    // Borrowed from the caller of classify; it has to outlive this object.
    std::vector<lattice::Candidate> * out;

    void push(const std::vector<Field> & fields, int64_t weight) const {
        std::string tag;
        // With lazy::BUILD off the tag stays empty, yet the candidate is still filed with its end
        // and weight. Weights must therefore never depend on the words.
        if (lazy::BUILD) {
            tag = "money { ";
            tag += sign;
            for (size_t i = 0; i < fields.size(); ++i) {
                if (i > 0) {
                    tag.push_back(' ');
                }
                common::field(tag, fields[i].first, fields[i].second);
            }
            if (rate) {
                tag.push_back(' ');
                common::field(tag, "morphosyntactic_features", *rate);
            }
            tag += " }";
        }
        out->push_back({std::move(tag), end, weight, MONEY});
    }

    // The integer and the major currency in the written order.
    void push_plain(std::string integer, std::string_view name, bool currency_first, int64_t weight) const {
        if (currency_first) {
            push({{"currency_maj", std::string(name)}, {"integer_part", std::move(integer)}}, weight);
        } else {
            push({{"integer_part", std::move(integer)}, {"currency_maj", std::string(name)}}, weight);
        }
    }
};

// Gives an empty string when words are not being built, so an empty result does not mean a failed
// reading.
std::string joined(const std::string & a, std::string_view middle, const std::string & b) {
    return lazy::BUILD ? a + std::string(middle) + b : std::string();
}

// Reads the text as a cardinal and, if it holds a dot, also as a decimal split at the first one.
// "2.5" takes the cardinal readings of "2" and appends "દશાંશ" and the digit word for 5. The
// digits after the dot add nothing to the weight, and anything there that is not a digit, such as
// a second dot, rules the decimal reading out.
Readings amount(std::string_view text) {
    Readings readings = numeric::cardinal(text);
    const size_t dot = text.find('.');
    if (dot != std::string_view::npos) {
        if (const std::optional<std::string> d = numbers::digitwise(text.substr(dot + 1))) {
            for (const numbers::Reading & r : numeric::cardinal(text.substr(0, dot))) {
                readings.push_back({joined(r.words, " દશાંશ ", *d), r.weight});
            }
        }
    }
    return readings;
}

// Looked up by the currency's name, not by the symbol written, so all symbols that share a name
// share a minor unit.
std::optional<std::string_view> minor_unit(std::string_view name) {
    static const RowIndex MINOR = row_index(data("gu-minor-units.tsv"));
    return find(MINOR, name);
}

// Two amounts parted by a dash, as "X થી Y".
Readings ranges(std::string_view part) {
    Readings out;
    for (const std::string_view dash : DASHES) {
        // Each kind of dash is tried at its first occurrence. Every left reading is paired with
        // every right one and their weights are added, so two readings of the left side and one of
        // the right give two ranges.
        const size_t at = part.find(dash);
        if (at == std::string_view::npos) {
            continue;
        }
        const Readings left = amount(drop_space_back(part.substr(0, at)));
        const Readings right = left.empty() ? Readings{} : amount(drop_space_front(part.substr(at + dash.size())));
        for (const numbers::Reading & l : left) {
            for (const numbers::Reading & r : right) {
                out.push_back({joined(l.words, " થી ", r.words), l.weight + r.weight});
            }
        }
    }
    return out;
}

void ranges_in(std::string_view part, std::string_view name, bool currency_first, const Amount & a) {
    for (const numbers::Reading & r : ranges(part)) {
        a.push_plain(r.words, name, currency_first, r.weight + SCALED_WEIGHT);
    }
}

// `number` is the text left once the currency key and the space beside it are gone. First all the
// ways to cut it are collected in `splits`, beginning with the uncut text, then each is read
// independently; a split whose part is no number simply adds nothing. One input can so produce
// several candidates, and the weights choose among them.
void body(std::string_view number, std::string_view name, bool singular, bool currency_first, const Amount & a) {
    struct Split {
        std::string_view                part;
        std::optional<std::string_view> scale;
        std::string_view                ending;
        std::string_view inner_scale = {};  // a scale word before `scale` ("લાખ કરોડ")
    };
    std::vector<Split> splits{{number, std::nullopt, {}}};
    // The amount before the scale word `word`, and before a second scale word ahead of it, which
    // is read with it ("₹5 લાખ કરોડ").
    const auto push_scaled = [&](std::string_view part, std::string_view word, std::string_view ending) {
        // This split stays in the list even when a second scale word is found below; the inner one
        // is added beside it.
        splits.push_back({part, word, ending});
        for (const Row & row : numeric::scale_rows()) {
            // For "5 લાખ કરોડ" the part is "5 લાખ" here and the word is "કરોડ". The part ends with
            // "લાખ" after a space, so a further split holds part "5" and inner scale "લાખ". The
            // size test comes first because the byte before the key is read next.
            if (part.size() > row.key.size() && common::ends_with(part, row.key) &&
                part[part.size() - row.key.size() - 1] == ' ') {
                splits.push_back(
                    {drop_space_back(part.substr(0, part.size() - row.key.size())), word, ending, row.value});
            }
        }
    };
    const auto scaled = [&](std::string_view suffix, std::string_view word) {
        if (common::ends_with(number, suffix)) {
            push_scaled(drop_space_back(number.substr(0, number.size() - suffix.size())), word, {});
        }
    };
    for (const Row & row : numeric::scale_rows()) {
        scaled(row.key, row.value);
    }
    for (const auto & [suffix, word] : SCALE_ABBREVIATIONS) {
        scaled(suffix, word);
    }
    // Only a currency before the amount leaves the ending at the end of the text.
    if (currency_first) {
        for (const std::string_view ending : CASE_ENDINGS) {
            if (!common::ends_with(number, ending)) {
                continue;
            }
            // For "2.5 કરોડની" the ending "ની" leaves the stem "2.5 કરોડ". The scale row then
            // leaves "2.5", and the ending travels in the split until it is glued to the currency
            // name.
            const std::string_view stem = number.substr(0, number.size() - ending.size());
            // A plain amount or range takes the ending as well ("₹500ની" is "... રૂપિયાની").
            if (!stem.empty() && is_digit(common::last_char(stem))) {
                splits.push_back({stem, std::nullopt, ending});
            }
            for (const Row & row : numeric::scale_rows()) {
                if (common::ends_with(stem, row.key)) {
                    push_scaled(drop_space_back(stem.substr(0, stem.size() - row.key.size())), row.value, ending);
                }
            }
            for (const auto & [suffix, word] : SCALE_ABBREVIATIONS) {
                // A first byte of 0x80 or more means the suffix is not ASCII, so "મિલિયન" may
                // carry an ending here while "M" or "bn" may not.
                if (static_cast<unsigned char>(suffix[0]) >= 0x80 && common::ends_with(stem, suffix)) {
                    splits.push_back({drop_space_back(stem.substr(0, stem.size() - suffix.size())), word, ending});
                }
            }
        }
    }
    const int64_t base = singular ? SINGULAR_WEIGHT : PLURAL_WEIGHT;
    for (const Split & split : splits) {
        const std::string_view part = split.part;
        const std::optional<std::string_view> scale = split.scale;
        if (scale) {
            // A scaled amount takes the plural name even when its number is 1, so the singular
            // rows add nothing.
            if (singular) {
                continue;
            }
            // The number before a scale word may be grouped ("₹1,200 કરોડ").
            Readings readings = numeric::cardinal(part);
            // Reads a decimal the way amount does: "2.5" before "કરોડ" becomes the words for 2,
            // "દશાંશ", 5, with the scale word added after them below.
            const size_t dot = part.find('.');
            if (dot != std::string_view::npos) {
                if (const std::optional<std::string> d = numbers::digitwise(part.substr(dot + 1))) {
                    for (const numbers::Reading & r : numeric::cardinal(part.substr(0, dot))) {
                        readings.push_back({joined(r.words, " દશાંશ ", *d), r.weight});
                    }
                }
            }
            // "₹8-10 લાખ" as આઠ થી દસ લાખ રૂપિયા.
            const Readings ranged = ranges(part);
            readings.insert(readings.end(), ranged.begin(), ranged.end());
            const std::string currency = std::string(name) + std::string(split.ending);
            for (const numbers::Reading & r : readings) {
                const std::string scales = split.inner_scale.empty()
                                               ? std::string(*scale)
                                               : std::string(split.inner_scale) + " " + std::string(*scale);
                // The scale words go into the integer field behind the number, so the whole phrase
                // stands on one side of the currency name.
                a.push_plain(joined(r.words, " ", scales), currency, currency_first, r.weight + SCALED_WEIGHT);
            }
            continue;
        }
        // An ending goes on the last currency word; a singular name takes none ("એક રૂપિયાની").
        const std::string major = std::string(name) + std::string(split.ending);
        const bool ended = !split.ending.empty();
        const size_t dot = part.find('.');
        // Without a dot, substr takes the whole part, since npos as a length means up to the end.
        const std::string_view whole = part.substr(0, dot);
        const std::optional<std::string_view> fraction =
            dot == std::string_view::npos ? std::nullopt : std::optional<std::string_view>(part.substr(dot + 1));
        // The singular name goes only with a whole part written as exactly one digit 1 in either
        // script, so "1.50" qualifies and "01" or "11" does not.
        if (singular && whole != "1" && whole != "૧") {
            continue;
        }
        for (const numbers::Reading & r : numeric::cardinal(whole)) {
            std::string ascii;
            bool digits_only = true;
            if (fraction) {
                for (size_t i = 0; i < fraction->size();) {
                    const int v = digit_value(text::next_char(*fraction, i));
                    digits_only = digits_only && v >= 0;
                    // The fraction is rewritten in ASCII so that both scripts share the zero and
                    // length tests below. A character that is no digit is stored as '0' only as a
                    // filler; digits_only then keeps the string from being used.
                    ascii.push_back(static_cast<char>('0' + std::max(v, 0)));
                }
            }
            const bool zeros = digits_only && ascii.find_first_not_of('0') == std::string::npos;
            // "5.00" is read as plain 5. A bare trailing dot, as in "5.", has an empty fraction in
            // which no nonzero digit is found either, so emptiness is tested separately and gives
            // no plain reading.
            if ((!fraction || (!fraction->empty() && zeros)) && !(ended && singular)) {
                a.push_plain(r.words, major, currency_first, base + r.weight);
            }
            if (!fraction || !digits_only) {
                continue;
            }
            // Trailing zeros do not decide how a fraction is read: "5.50" and "5.500" both shrink
            // to "5" and go the same way as "5.5".
            while (!ascii.empty() && ascii.back() == '0') {
                ascii.pop_back();
            }
            const size_t k = ascii.size();
            if (k == 1 || k == 2) {
                // One significant place counts tens of the minor unit, so "5" becomes "50". Two
                // places are kept, and a leading zero is dropped: "05" becomes "5". A nonzero
                // digit is sure to remain, because trailing zeros are gone and k is at least 1.
                std::string minor = k == 1 ? ascii + "0" : ascii;
                minor.erase(0, minor.find_first_not_of('0'));
                const std::optional<std::string_view> unit = minor_unit(name);
                // A currency with no minor unit gets no candidate from a fraction of one or two
                // significant places.
                if (!unit) {
                    continue;
                }
                for (const numbers::Reading & m : numeric::cardinal(minor)) {
                    const std::string n(name);
                    // The minor unit is the last currency word here, so it takes the case ending
                    // and the major name stays bare. That is why this branch uses `name` and not
                    // `major`.
                    const std::string u = std::string(*unit) + std::string(split.ending);
                    if (currency_first) {
                        a.push({{"currency_maj", n}, {"integer_part", r.words}, {"fractional_part", m.words},
                                {"currency_min", u}},
                               base + r.weight + m.weight);
                    } else {
                        a.push({{"integer_part", r.words}, {"fractional_part", m.words}, {"currency_maj", n},
                                {"currency_min", u}},
                               base + r.weight + m.weight);
                    }
                }
            } else if (k >= 3 && !singular) {
                // Reads the fraction as written, not the trimmed copy: "5.1250" has three
                // significant places and so lands here, but all four digits are spoken.
                const std::optional<std::string> d = numbers::digitwise(*fraction);
                if (!d) {
                    continue;
                }
                if (currency_first) {
                    a.push({{"currency_maj", major}, {"integer_part", r.words}, {"fractional_part", *d}},
                           r.weight + SCALED_WEIGHT);
                } else {
                    a.push({{"integer_part", r.words}, {"fractional_part", *d}, {"currency_maj", major}},
                           r.weight + SCALED_WEIGHT);
                }
            }
        }
        // Ranges use the plural name alone. Case-ended splits pass through here too, so the ending
        // of "₹500-600ની" lands on the name.
        if (!singular) {
            ranges_in(part, major, currency_first, a);
        }
    }
}

// Handles a range that repeats its currency, as in "₹500-₹600", which body cannot read because the
// second symbol stands in the way. The currency is said once, ahead of both amounts.
void symbol_ranges(std::string_view text, const Amount & a) {
    const CurrencyIndex & index = currencies();
    // Takes the first half of the rows as the plural ones. This holds as long as both tables yield
    // the same number of rows with a key; adding a currency to one table means adding it to the
    // other.
    const size_t plural_rows = index.rows.size() / 2;
    for (size_t i = 0; i < plural_rows; ++i) {
        const Currency & first = index.rows[i];
        if (!common::starts_with(text, first.key)) {
            continue;
        }
        const std::string_view rest = drop_space_front(text.substr(first.key.size()));
        for (const std::string_view dash : DASHES) {
            const size_t at = rest.find(dash);
            if (at == std::string_view::npos) {
                continue;
            }
            const std::string_view left = drop_space_back(rest.substr(0, at));
            const std::string_view right = drop_space_front(rest.substr(at + dash.size()));
            for (size_t j = 0; j < plural_rows; ++j) {
                const Currency & second = index.rows[j];
                // Compares names, not keys, so the two sides may use different symbols of the same
                // currency, while two different currencies form no range.
                if (second.name != first.name || !common::starts_with(right, second.key)) {
                    continue;
                }
                const Readings lefts = amount(left);
                const Readings rights = lefts.empty() ? Readings{} : amount(drop_space_front(right.substr(second.key.size())));
                for (const numbers::Reading & l : lefts) {
                    for (const numbers::Reading & r : rights) {
                        a.push_plain(joined(l.words, " થી ", r.words), first.name, true,
                                     l.weight + r.weight + SCALED_WEIGHT);
                    }
                }
            }
        }
    }
}

void classify_rate(std::string_view text, const Amount & a) {
    if (text.empty()) {
        return;
    }
    const CurrencyIndex & index = currencies();
    const std::vector<uint32_t> & s = index.starting(common::first_char(text));
    const std::vector<uint32_t> & e = index.ending(common::last_char(text));
    if (s.empty() && e.empty()) {
        return;
    }
    // symbol_ranges walks the plural rows itself, so it is entered only when a currency may open
    // the text and a dash is present.
    if (!s.empty() && std::any_of(std::begin(DASHES), std::end(DASHES), [text](std::string_view dash) {
            return text.find(dash) != std::string_view::npos;
        })) {
        symbol_ranges(text, a);
    }
    size_t i = 0;
    size_t j = 0;
    // Merges the two ascending lists so that a row found in both is visited once, and rows come up
    // in table order. With s = {0, 4} and e = {2, 4} the visits are 0, 2, 4. Without the skip of
    // an equal position, row 4 would file its candidates twice.
    while (i < s.size() || j < e.size()) {
        uint32_t row = 0;
        if (j == e.size() || (i < s.size() && s[i] <= e[j])) {
            row = s[i];
            if (j < e.size() && e[j] == row) {
                ++j;
            }
            ++i;
        } else {
            row = e[j++];
        }
        const Currency & c = index.rows[row];
        if (text.size() < c.key.size()) {
            continue;
        }
        // The start and the end are tested separately, since a row from either list has so far
        // matched on a single character only.
        if (common::starts_with(text, c.key)) {
            body(drop_space_front(text.substr(c.key.size())), c.name, c.singular, true, a);
        }
        if (common::ends_with(text, c.key)) {
            body(drop_space_back(text.substr(0, text.size() - c.key.size())), c.name, c.singular, false, a);
        }
    }
}

bool bare_number_char(char32_t c) {
    return is_digit(c) || c == ' ' || c == ',' || c == '-' || c == '.' || c == '~' || c == U'±' || c == 0x2013 ||
           c == 0x2014 || c == 0x2212;
}

}  // namespace

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    // ₹500/-: the mark that closes a written amount is not said.
    if (text.size() > 2 && common::ends_with(text, "/-")) {
        classify(text.substr(0, text.size() - 2), end, out);
        return;
    }
    // Text made up of digits, separators, dashes and sign marks alone names no currency, so it is
    // dropped before any table is consulted. Empty text leaves the flag true and returns here as
    // well.
    bool bare = true;
    for (size_t i = 0; i < text.size() && bare;) {
        bare = bare_number_char(text::next_char(text, i));
    }
    if (bare) {
        return;
    }
    std::string_view rest = text;
    std::string_view sign;
    // The approximate and plus-minus marks also travel in the `negative` field, with their spoken
    // words as the value. Only after those two is a following space dropped.
    if (common::starts_with(rest, "-")) {
        sign = "negative: \"true\" ";
        rest.remove_prefix(1);
    } else if (common::starts_with(rest, "\u2212")) {
        sign = "negative: \"true\" ";
        // U+2212 takes three bytes in UTF-8 and "±" two, so the lengths removed must match the
        // mark tested.
        rest.remove_prefix(3);
    } else if (common::starts_with(rest, "~")) {
        sign = "negative: \"આશરે\" ";
        rest = drop_space_front(rest.substr(1));
    } else if (common::starts_with(rest, "±")) {
        sign = "negative: \"વત્તા કે ઓછા\" ";
        rest = drop_space_front(rest.substr(2));
    }
    // The text is first read with no rate. A matching rate ending below adds a second pass over
    // the shortened text and does not replace this one.
    classify_rate(rest, {sign, std::nullopt, end, &out});
    if (rest.empty()) {
        return;
    }
    for (const RateEnding & r : rate_endings(common::last_char(rest))) {
        if (common::ends_with(rest, r.first)) {
            // "₹500/કલાક" is cut to "₹500" here, and "પ્રતિ કલાક" is carried along in Amount to
            // every candidate of the pass.
            classify_rate(drop_space_back(rest.substr(0, rest.size() - r.first.size())),
                          {sign, r.second, end, &out});
        }
    }
}

}  // namespace talvex_textnorm::lang::gu::money
