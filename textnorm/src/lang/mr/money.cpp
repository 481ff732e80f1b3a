/*
 * Proposes money readings for one span of text: an amount with a currency key before or after it,
 * plus an optional sign, per-unit ending or case ending. `classify` hands `amounts` to a shared
 * helper; `amounts` strips sign and endings, matches keys at either end and gives the rest to
 * `body`, which reads it as a number, range or scaled number and sends each result to
 * `push_money`. The build flag decides only whether words are written, not whether a candidate is
 * added here. Tables load on first use into function-local statics, which the lookup functions
 * near the end share.
 */
#include "money.h"

#include "../common.h"
#include "../gu/mod.h"
#include "mod.h"
#include "numbers.h"
#include "numeric.h"
#include "../../text.h"

#include <bitset>
#include <unordered_map>
#include <unordered_set>

namespace talvex_textnorm::lang::mr::money {

namespace {

// The weights of the number readings are added to these bases. Singular, wide and plural lie 500
// apart (1099000, 1099500, 1100000), so the three kinds keep their order only while the added
// weights differ by less than 500.
constexpr int64_t PLURAL_BASE = 1100000;
constexpr int64_t SINGULAR_BASE = 1099000;
// For ranges, amounts with a scale word or letter, and fractions with more than two significant
// digits; it replaces the plural base there.
constexpr int64_t WIDE_WEIGHT = 1099500;

// Both fields are views, so the table text they point into must outlive the index that stores
// them.
struct Entry {
    std::string_view key;
    std::string_view name;
};
using Entries = std::vector<Entry>;

// Currency rows by the first and by the last character of their key.
class CurrencyIndex {
public:
    explicit CurrencyIndex(std::string_view text) {
        for (const gu::Row & row : gu::rows(text)) {
            if (row.key.empty()) {
                continue;
            }
            // Each row is filed under both ends of its key, so the prefix and the suffix form of
            // an amount each need a single map lookup.
            firsts_[common::first_char(row.key)].push_back({row.key, row.value});
            lasts_[common::last_char(row.key)].push_back({row.key, row.value});
            // The cast matters where plain char is signed: the lead byte of a non-ASCII key would
            // be negative and turn into an index far outside the 256 bits.
            first_bytes_.set(static_cast<unsigned char>(row.key[0]));
        }
    }
    // Whether some key begins with the byte `b`.
    bool may_start(char b) const { return first_bytes_.test(static_cast<unsigned char>(b)); }
    // Returns every row that shares the first character, not just those that match: the caller
    // still has to compare the whole key. Empty text has no first character to look up and gets
    // the empty list.
    const Entries & starts(std::string_view text) const { return text.empty() ? none_ : at(firsts_, common::first_char(text)); }
    const Entries & ends(std::string_view text) const { return text.empty() ? none_ : at(lasts_, common::last_char(text)); }

private:
    // Looks up with `find`, so an unknown character adds no entry to the map, and falls back to
    // the member `none_`, so the returned reference stays valid as long as the index does.
    const Entries & at(const std::unordered_map<char32_t, Entries> & map, char32_t c) const {
        const auto it = map.find(c);
        return it == map.end() ? none_ : it->second;
    }

    std::unordered_map<char32_t, Entries> firsts_;
    std::unordered_map<char32_t, Entries> lasts_;
    std::bitset<256> first_bytes_;
    Entries none_;
};

const CurrencyIndex & major_index() {
    static const CurrencyIndex INDEX(data("mr-currencies.tsv"));
    return INDEX;
}

// Names for an amount of exactly one; `body` drops these rows for any other integer part.
const CurrencyIndex & singular_index() {
    static const CurrencyIndex INDEX(data("mr-currencies-singular.tsv"));
    return INDEX;
}

// Keyed by the currency's spoken name, not by its written key, because `body` only has the name
// when it looks for the minor unit.
const RowMap & minor_units() {
    static const RowMap MIN_MAP = row_map(data("mr-minor-units.tsv"));
    return MIN_MAP;
}

// Only the keys are kept, since a scale word is spoken as written. The row order counts: `body`
// takes the first word that fits when it looks for a second scale word.
const std::vector<std::string_view> & scale_words() {
    static const std::vector<std::string_view> WORDS = [] {
        std::vector<std::string_view> words;
        for (const gu::Row & row : gu::rows(data("mr-scale-words.tsv"))) {
            words.push_back(row.key);
        }
        return words;
    }();
    return WORDS;
}

// Case matters for the lookup, so both cases are listed where both are read. No key here is the
// ending of another, so "5bn" matches "bn" alone.
constexpr std::pair<std::string_view, std::string_view> SCALE_LETTERS[] = {
    {"k", "हजार"}, {"K", "हजार"}, {"M", "दशलक्ष"}, {"m", "दशलक्ष"}, {"B", "अब्ज"}, {"bn", "अब्ज"}, {"T", "ट्रिलियन"},
};

// Each key begins with its only slash, so no key can be the ending of another: "₹50/km" matches
// "/km" and not "/m". The searches below may therefore stop at the first hit, whatever the order
// of the rows.
constexpr std::pair<std::string_view, std::string_view> PER_UNIT[] = {
    {"/तास", "प्रति तास"},         {"/h", "प्रति तास"},         {"/hr", "प्रति तास"},       {"/मिनिट", "प्रति मिनिट"},
    {"/min", "प्रति मिनिट"},       {"/सेकंद", "प्रति सेकंद"},       {"/s", "प्रति सेकंद"},        {"/दिवस", "प्रति दिवस"},
    {"/d", "प्रति दिवस"},          {"/आठवडा", "प्रति आठवडा"},   {"/wk", "प्रति आठवडा"},     {"/महिना", "प्रति महिना"},
    {"/माह", "प्रति महिना"},       {"/mo", "प्रति महिना"},      {"/वर्ष", "प्रति वर्ष"},      {"/yr", "प्रति वर्ष"},
    {"/kg", "प्रति किलोग्रॅम"},      {"/किग्रॅ", "प्रति किलोग्रॅम"},  {"/g", "प्रति ग्रॅम"},        {"/t", "प्रति टन"},
    {"/l", "प्रति लीटर"},          {"/L", "प्रति लीटर"},        {"/ml", "प्रति मिलीलीटर"},  {"/mL", "प्रति मिलीलीटर"},
    {"/m", "प्रति मीटर"},          {"/km", "प्रति किलोमीटर"},   {"/m²", "प्रति चौरस मीटर"}, {"/m2", "प्रति चौरस मीटर"},
    {"/m³", "प्रति घन मीटर"},      {"/m3", "प्रति घन मीटर"},    {"/ft²", "प्रति चौरस फूट"},  {"/ac", "प्रति एकर"},
    {"/kWh", "प्रति किलोवॉट तास"}, {"/रात्र", "प्रति रात्र"},     {"/व्यक्ती", "प्रति व्यक्ती"},  {"/किलो", "प्रति किलो"},
    {"/महिने", "प्रति महिना"},      {"/किमी", "प्रति किलोमीटर"}, {"/लिटर", "प्रति लीटर"},    {"/लीटर", "प्रति लीटर"},
    {"/GB", "प्रति गिगाबाइट"},     {"/month", "प्रति महिना"},   {"/ग्लास", "प्रति ग्लास"},    {"/बाटली", "प्रति बाटली"},
    {"/युनिट", "प्रति युनिट"},
};

// The dashes differ in byte length (one byte for the hyphen, three for the others), so code that
// cuts after a mark must use its size.
constexpr std::string_view RANGE_MARKS[] = {"-", "\u2013", "\u2014"};

// The scale words before a case ending ("लाखांचा", "कोटींची"), and the endings.
constexpr std::pair<std::string_view, std::string_view> OBLIQUE_SCALES[] = {
    {"हजारां", "हजार"}, {"लाखां", "लाख"}, {"कोटीं", "कोटी"}, {"अब्जां", "अब्ज"}};
// Written after an oblique scale word and moved unchanged to "रुपयां", unlike the endings of
// `AMOUNT_CASES`, where "ला" becomes "ना" in the plural.
constexpr std::string_view SCALE_CASES[] = {"चा", "ची", "चे", "च्या", "ना", "त"};

using numbers::Reading;
using numbers::Readings;

// Collects every reading with its weight. The words may be empty while the build flag is cleared,
// so callers must not decide anything by looking at them.
Readings cardinals(std::string_view text) {
    Readings readings;
    numeric::for_each_cardinal(text, true, [&readings](std::string w, int64_t c) { readings.push_back({std::move(w), c}); });
    return readings;
}

// `readings` each followed by " दशांश " and the digit words after the first "." of `text`.
void add_decimals(std::string_view text, Readings (*integer)(std::string_view), Readings & readings) {
    const size_t point = text.find('.');
    if (point == std::string_view::npos) {
        return;
    }
    // No digit words means no decimal reading at all, rather than one with the fraction left out.
    const std::optional<std::string> digits = numbers::digitwise(text.substr(point + 1));
    if (!digits) {
        return;
    }
    // The integer part may have several readings, and each gives one decimal reading with its
    // weight unchanged: "2.5" becomes the words of 2, "दशांश", then the word of 5.
    for (Reading & r : integer(text.substr(0, point))) {
        readings.push_back({lazy::tag([&] { return r.words + " दशांश " + *digits; }), r.weight});
    }
}

Readings amount(std::string_view text) {
    Readings readings = cardinals(text);
    add_decimals(text, cardinals, readings);
    return readings;
}

// What stays the same for all readings of one span. `end` is the span's end as given by the caller
// and is not derived from the text, which has lost its sign and endings by then; `out` is
// borrowed.
struct Form {
    std::string_view negative;
    std::string_view per_unit;
    bool key_first;
    size_t end;
    std::vector<lattice::Candidate> * out;
    // A case ending glued to the amount ("₹500ला"), said on the last unit.
    std::string_view ending = {};
};

// The case endings read on the rupees or paise, with the plural's form of each.
constexpr std::pair<std::string_view, std::string_view> AMOUNT_CASES[] = {
    {"ला", "ना"},   {"चा", "चा"},   {"ची", "ची"},     {"चे", "चे"},
    {"च्या", "च्या"}, {"मध्ये", "मध्ये"}, {"पर्यंत", "पर्यंत"}, {"पासून", "पासून"},
};

// `unit` with the case ending `ending` on it, or "" for a unit that takes none here.
std::string with_case(std::string_view unit, std::string_view ending) {
    for (const auto & [written, plural] : AMOUNT_CASES) {
        if (written != ending) {
            continue;
        }
        if (unit == "रुपया") {
            return std::string(unit) + std::string(written);
        }
        if (unit == "रुपये") {
            return "रुपयां" + std::string(plural);
        }
        if (unit == "पैसे") {
            return "पैशां" + std::string(plural);
        }
    }
    return "";
}

// The money tag: the amount fields stand after the currency in the prefix form and before
// it in the suffix form; the minor unit always follows the currency.
void push_money(const Form & form, int64_t weight, std::string_view major, std::string_view integer,
                std::optional<std::string_view> fraction = std::nullopt, std::string_view minor = "") {
    // Declared outside the block because `major` or `minor` is made to point at it and is read
    // later, when the tag is written.
    std::string cased;
    if (!form.ending.empty()) {
        // The ending goes on the unit spoken last: on the paise in "₹12.50ला", on the rupees in
        // "₹500ला". A unit without such a form gets no candidate, so the ending is never silently
        // lost.
        cased = with_case(minor.empty() ? major : minor, form.ending);
        if (cased.empty()) {
            return;
        }
        (minor.empty() ? major : minor) = cased;
    }
    // The format function runs inside this call, if at all, so the views in the arguments need to
    // live only until `push_money` returns.
    push(*form.out, form.end, weight, MONEY, [&] {
        // An empty name makes `tag_text` leave the field out, which lets both field orders below
        // list all six.
        const TagField sign = {form.negative.empty() ? "" : "negative", form.negative};
        const TagField maj = {"currency_maj", major};
        const TagField whole = {"integer_part", integer};
        const TagField frac = {fraction ? "fractional_part" : "", fraction.value_or("")};
        const TagField min = {minor.empty() ? "" : "currency_min", minor};
        const TagField unit = {form.per_unit.empty() ? "" : "morphosyntactic_features", form.per_unit};
        return form.key_first ? tag_text("money", {sign, maj, whole, frac, min, unit})
                              : tag_text("money", {sign, whole, frac, maj, min, unit});
    });
}

// True for empty text too, so a caller that needs at least one zero must test for that itself.
bool zero_digits(std::string_view text) {
    for (const char32_t c : text::decode_utf8(text)) {
        if (!is_zero(c)) {
            return false;
        }
    }
    return true;
}

// Two amounts parted by a dash, as "X ते Y".
Readings ranges(std::string_view text) {
    Readings out;
    for (const std::string_view mark : RANGE_MARKS) {
        // Splits at the first occurrence of each mark, and one space on either side of it is
        // dropped: "8 - 10" gives "8" and "10".
        const size_t at = text.find(mark);
        if (at == std::string_view::npos) {
            continue;
        }
        const Readings left = amount(drop_space_back(text.substr(0, at)));
        const Readings right = amount(drop_space_front(text.substr(at + mark.size())));
        // Pairs every left reading with every right one and adds their weights; if either side has
        // no reading, nothing is proposed for this mark.
        for (const Reading & l : left) {
            for (const Reading & r : right) {
                out.push_back({lazy::tag([&] { return l.words + " ते " + r.words; }), l.weight + r.weight});
            }
        }
    }
    return out;
}

// Reads `text`, which no longer holds the currency key, in up to three ways: a plain amount, a
// range, an amount with a scale. The singular name takes part in the first only.
void body(std::string_view text, std::string_view name, bool singular, const Form & form) {
    const int64_t base = singular ? SINGULAR_BASE : PLURAL_BASE;
    // The amount without a scale word.
    const size_t point = text.find('.');
    // Without a point, `substr` gets npos as its length and returns the whole text.
    const std::string_view integer = text.substr(0, point);
    const bool has_point = point != std::string_view::npos;
    const std::string_view fraction = has_point ? text.substr(point + 1) : std::string_view();
    // The comparison is exact: "1" and "1.50" may take the singular name, "01" and "11" may not.
    if (!singular || integer == "1" || integer == "१") {
        for (const Reading & r : cardinals(integer)) {
            // "12.00" is read as plain 12. "12." is not: its empty fraction fails here and is
            // skipped by the next test.
            if (!has_point || (!fraction.empty() && zero_digits(fraction))) {
                push_money(form, base + r.weight, name, r.words);
                continue;
            }
            // Also keeps ranges such as "1.5-2.5" out of this branch, where the part after the
            // first point is "5-2.5"; `ranges` handles them below.
            if (fraction.empty() || !all_digits(fraction)) {
                continue;
            }
            std::string significant;
            for (const char32_t c : text::decode_utf8(fraction)) {
                // Turns Devanagari digits into ASCII ones, so the tests for '0' below work for
                // both scripts. The digit test above guarantees a value from 0 to 9.
                significant.push_back(static_cast<char>('0' + digit_value(c)));
            }
            // At least one digit is left, because a fraction of zeros only was handled above;
            // `minor_digits[0]` depends on that.
            while (!significant.empty() && significant.back() == '0') {
                significant.pop_back();
            }
            // Hundredths of the major unit: "5" and "500" both become "50", while "05" loses its
            // leading zero and becomes "5". Three significant digits, as in "345", take the other
            // branch.
            if (significant.size() <= 2) {
                std::string minor_digits = significant.size() == 1 ? significant + "0" : significant;
                if (minor_digits[0] == '0') {
                    minor_digits.erase(0, 1);
                }
                // A currency without a minor unit in the table gets no candidate from this branch.
                const std::optional<std::string_view> minor = find(minor_units(), name);
                if (!minor) {
                    continue;
                }
                for (const Reading & m : cardinals(minor_digits)) {
                    push_money(form, base + r.weight + m.weight, name, r.words, std::string_view(m.words), *minor);
                }
            } else if (!singular) {
                // Reads the fraction as written, not the shortened copy, so the zeros at the end
                // of "3450" are spoken too.
                if (const std::optional<std::string> digits = numbers::digitwise(fraction)) {
                    push_money(form, WIDE_WEIGHT + r.weight, name, r.words, std::string_view(*digits));
                }
            }
        }
    }
    if (!singular) {
        for (const Reading & r : ranges(text)) {
            push_money(form, WIDE_WEIGHT + r.weight, name, r.words);
        }
    }
    if (singular) {
        return;
    }
    // The amount with a scale word, then with a scale letter.
    const auto scaled = [&](std::string_view key, std::string_view word, std::string_view major) {
        if (!common::ends_with(text, key)) {
            return;
        }
        std::string_view stem = drop_space_back(text.substr(0, text.size() - key.size()));
        // A second scale word before it is read with it ("5 लाख कोटी").
        std::string_view before;
        for (const std::string_view w : scale_words()) {
            // The space before the word is required, and the size test comes first so that the
            // index cannot run below zero. "5 लाख कोटी" leaves "5 लाख" after "कोटी" is cut, then
            // `before` is "लाख" and the stem "5".
            if (stem.size() > w.size() && common::ends_with(stem, w) && stem[stem.size() - w.size() - 1] == ' ') {
                before = w;
                stem = drop_space_back(stem.substr(0, stem.size() - w.size()));
                break;
            }
        }
        Readings stems = amount(stem);
        // "₹8-10 लाख" as आठ ते दहा लाख रुपये.
        const Readings ranged = ranges(stem);
        stems.insert(stems.end(), ranged.begin(), ranged.end());
        for (const Reading & r : stems) {
            // The built text is a temporary that lives until this call ends, which is long enough
            // because the tag is written within it.
            push_money(form, WIDE_WEIGHT + r.weight, major, lazy::tag([&] {
                return r.words + " " + (before.empty() ? "" : std::string(before) + " ") + std::string(word);
            }));
        }
    };
    for (const std::string_view w : scale_words()) {
        scaled(w, w, name);
    }
    for (const auto & letter : SCALE_LETTERS) {
        scaled(letter.first, letter.second, name);
    }
    // A case ending on the scale word goes on the rupees: "₹5 लाखांचा" is पाच लाख रुपयांचा.
    if (name == "रुपये") {
        for (const auto & [oblique, word] : OBLIQUE_SCALES) {
            for (const std::string_view ending : SCALE_CASES) {
                // The joined strings are temporaries as well and last for the whole call. For "5
                // लाखांचा" the key is "लाखांचा", the word "लाख" and the currency "रुपयांचा".
                scaled(std::string(oblique) + std::string(ending), word, "रुपयां" + std::string(ending));
            }
        }
    }
}

// Currency keys from both tables and scale words, grouped by last character, so that a text is
// compared with only a few of them.
const std::unordered_map<char32_t, std::vector<std::string_view>> & suffixes() {
    static const std::unordered_map<char32_t, std::vector<std::string_view>> SUFFIXES = [] {
        std::unordered_map<char32_t, std::vector<std::string_view>> map;
        for (const char * table : {"mr-currencies.tsv", "mr-currencies-singular.tsv"}) {
            for (const gu::Row & row : gu::rows(data(table))) {
                if (!row.key.empty()) {
                    map[common::last_char(row.key)].push_back(row.key);
                }
            }
        }
        for (const std::string_view w : scale_words()) {
            map[common::last_char(w)].push_back(w);
        }
        return map;
    }();
    return SUFFIXES;
}

}  // namespace

// True as well when `text` is nothing but a currency key or a scale word; no amount is required
// before it.
bool matching_suffix(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    const auto it = suffixes().find(common::last_char(text));
    if (it == suffixes().end()) {
        return false;
    }
    for (const std::string_view s : it->second) {
        if (common::ends_with(text, s)) {
            return true;
        }
    }
    return false;
}

bool per_unit_end(std::string_view text) {
    for (const auto & p : PER_UNIT) {
        if (common::ends_with(text, p.first)) {
            return true;
        }
    }
    return false;
}

// Needs the exact ending, slash included, where `per_unit_end` accepts any text that ends with
// one.
std::optional<std::string_view> per_unit_words(std::string_view ending) {
    for (const auto & p : PER_UNIT) {
        if (p.first == ending) {
            return p.second;
        }
    }
    return std::nullopt;
}

// Looks at the plural table only, as does `holds_key`.
bool begins_with_key(std::string_view text) {
    for (const Entry & e : major_index().starts(text)) {
        if (common::starts_with(text, e.key)) {
            return true;
        }
    }
    return false;
}

bool holds_key(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        // Skips UTF-8 continuation bytes (10xxxxxx), so a key is only sought where a character
        // begins. The byte test comes before the lookup because it is cheap and rules out most
        // positions that need no decoding.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && major_index().may_start(text[i]) &&
            begins_with_key(text.substr(i))) {
            return true;
        }
    }
    return false;
}

// Covers currency keys only: a sign such as "-" or "~", which `amounts` accepts before the key, is
// not added here.
bool initial(char32_t c) {
    static const std::unordered_set<char32_t> INITIALS = [] {
        std::unordered_set<char32_t> set;
        for (const char * table : {"mr-currencies.tsv", "mr-currencies-singular.tsv"}) {
            for (const gu::Row & row : gu::rows(data(table))) {
                if (!row.key.empty()) {
                    set.insert(common::first_char(row.key));
                }
            }
        }
        return set;
    }();
    return INITIALS.count(c) > 0;
}

// Built from the same lists that `amounts` and `body` match against, so a new list of endings
// there needs a line here as well. Signs, dashes and digits are not added on their own; '2' gets
// in only through units such as "/m2".
bool possible_char(char32_t c) {
    static const std::unordered_set<char32_t> CHARS = [] {
        std::unordered_set<char32_t> set;
        const auto add = [&set](std::string_view text) {
            for (const char32_t ch : text::decode_utf8(text)) {
                set.insert(ch);
            }
        };
        for (const auto & p : PER_UNIT) {
            add(p.first);
        }
        for (const char * table : {"mr-currencies.tsv", "mr-currencies-singular.tsv", "mr-scale-words.tsv"}) {
            for (const gu::Row & row : gu::rows(data(table))) {
                add(row.key);
            }
        }
        for (const auto & letter : SCALE_LETTERS) {
            add(letter.first);
        }
        for (const auto & scale : OBLIQUE_SCALES) {
            add(scale.first);
        }
        for (const std::string_view ending : SCALE_CASES) {
            add(ending);
        }
        for (const auto & c : AMOUNT_CASES) {
            add(c.first);
        }
        return set;
    }();
    return CHARS.count(c) > 0;
}

namespace {

// Strips from the outside in: sign, then per-unit ending, then case ending. What is left must
// begin or end with a currency key to give a candidate.
void amounts(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    std::string_view negative;
    std::string_view rest = text;
    if (common::starts_with(rest, "-")) {
        negative = "true";
        rest.remove_prefix(1);
    } else if (common::starts_with(rest, "\u2212")) {
        negative = "true";
        // U+2212 takes three bytes in UTF-8. No space is dropped after a minus, whereas one is
        // allowed after "~" and "±".
        rest.remove_prefix(3);
    } else if (common::starts_with(rest, "~") || common::starts_with(rest, "±")) {
        // The `negative` field carries spoken words here instead of "true"; "±" is two bytes long,
        // hence the two lengths in the next line.
        negative = rest[0] == '~' ? "सुमारे" : "अधिक किंवा उणे";
        rest = drop_space_front(rest.substr(rest[0] == '~' ? 1 : 2));
    }
    std::string_view per_unit;
    for (const auto & p : PER_UNIT) {
        if (common::ends_with(rest, p.first)) {
            rest = drop_space_back(rest.substr(0, rest.size() - p.first.size()));
            per_unit = p.second;
            break;
        }
    }
    std::string_view ending;
    for (const auto & c : AMOUNT_CASES) {
        // The digit before the ending keeps "₹5 लाखांचा" whole for the oblique scales in `body`,
        // while "₹500ला" is cut to "₹500". The size test ensures there is a character to look at.
        // An amount with a per-unit ending takes no case ending.
        if (per_unit.empty() && rest.size() > c.first.size() && common::ends_with(rest, c.first) &&
            is_digit(common::last_char(rest.substr(0, rest.size() - c.first.size())))) {
            ending = c.first;
            rest.remove_suffix(c.first.size());
            break;
        }
    }
    Form form{negative, per_unit, true, end, &out, ending};
    for (const Entry & e : major_index().starts(rest)) {
        if (!common::starts_with(rest, e.key)) {
            continue;
        }
        // Handles a range that repeats its currency: in "₹8-₹10" the left part is "8", and the
        // right part must start with the same key before it is cut to "10". The currency is then
        // spoken once. `body` handles "₹8-10".
        const std::string_view after = drop_space_front(rest.substr(e.key.size()));
        for (const std::string_view mark : RANGE_MARKS) {
            const size_t at = after.find(mark);
            if (at == std::string_view::npos) {
                continue;
            }
            const std::string_view left = drop_space_back(after.substr(0, at));
            const std::string_view right = drop_space_front(after.substr(at + mark.size()));
            if (!common::starts_with(right, e.key)) {
                continue;
            }
            const Readings lefts = amount(left);
            const Readings rights = amount(drop_space_front(right.substr(e.key.size())));
            for (const Reading & l : lefts) {
                for (const Reading & r : rights) {
                    push_money(form, WIDE_WEIGHT + l.weight + r.weight, e.name,
                               lazy::tag([&] { return l.words + " ते " + r.words; }));
                }
            }
        }
    }
    // Every matching key is tried, not just the longest, and the plural and singular tables both
    // get their turn; `body` discards singular rows whose integer part is not one.
    for (const bool singular : {false, true}) {
        for (const Entry & e : (singular ? singular_index() : major_index()).starts(rest)) {
            if (common::starts_with(rest, e.key)) {
                body(drop_space_front(rest.substr(e.key.size())), e.name, singular, form);
            }
        }
    }
    // From here on the amount stands before the currency; the flag changes only the order of the
    // tag's fields.
    form.key_first = false;
    for (const bool singular : {false, true}) {
        for (const Entry & e : (singular ? singular_index() : major_index()).ends(rest)) {
            // The size test keeps a bare currency key from being read as an amount with nothing
            // before it.
            if (common::ends_with(rest, e.key) && rest.size() > e.key.size()) {
                body(drop_space_back(rest.substr(0, rest.size() - e.key.size())), e.name, singular, form);
            }
        }
    }
}

}  // namespace

// `amounts` is passed as a callback, so its parameters must keep the form the helper calls.
void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    common::amounts_closed_by_slash_dash(text, end, out, amounts);
}

}  // namespace talvex_textnorm::lang::mr::money
