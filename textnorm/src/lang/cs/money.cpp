/*
 * Turns a span of text that holds a sum of money into Czech words and, where the wording can vary,
 * into several readings with costs. base tries one written layout after another on a single amount
 * and stops at the first that reads. paths puts signs, brackets and ranges around it, then derives
 * further wordings from the first reading by replacing or prepending words. Currencies come from
 * one process-wide index built on first use, and walk hands its keys out in table order, so an
 * earlier table row wins when two could read the same text. An empty optional or an empty list
 * means that the text has no reading here.
 */
#include "money.h"

#include "../common.h"

#include "../../text.h"

#include <mutex>

namespace talvex_textnorm::lang::cs::money {

namespace {

constexpr size_t MAX_RANGE_DASHES = 3;

// These are positions in the rows of cs-currencies.tsv, so koruna, euro and dollar must stay its
// first three rows in this order. Moving a row would silently change which currency gets haléře in
// with_minor and which keys range_reading tries.
constexpr size_t KORUNA = 0;
constexpr size_t EURO = 1;
constexpr size_t DOLLAR = 2;

// The noun by count: `one` after 1, `few` after 2 to 4, `many` after other numbers. minor picks
// among them by the digit.
struct Forms {
    std::string_view one;
    std::string_view few;
    std::string_view many;
};

constexpr Forms HALER = {"haléř", "haléře", "haléřů"};
constexpr Forms CENT = {"cent", "centy", "centů"};

// None of these is a suffix of another, so a text matches at most one of them and their order does
// not affect the result.
constexpr std::array<std::string_view, 4> HALER_ENDINGS = {"hal.", "hal", "h.", "h"};

// Returns a reference into the shared index. with_minor compares addresses with it, so a Currency
// must be passed around by reference or pointer, not copied. `i` is not range checked.
const Currency & row(size_t i) {
    return currency_index().rows[i];
}

// A feminine's or a neuter's genitive singular is its form after 2 to 4 (koruny, eura); a
// masculine one-word noun takes -u (dolaru).
std::optional<std::string> genitive_singular(const Currency & currency) {
    if (currency.gender != 'm') {
        return currency.few;
    }
    // The -u ending is built for a single word. For a name with a blank there is no genitive, and
    // with_minor then goes on to read the digits as minor units.
    if (currency.one.find(' ') != std::string::npos) {
        return std::nullopt;
    }
    return currency.one + "u";
}

// The minor digits of `number` after its ',' or else its first '.', with the currency row: the
// decimal step of a key before or after the number.
std::optional<std::string> with_minor(std::string_view number, const Currency & currency) {
    // «1.234,56 Kč»: a point before a comma groups thousands.
    const size_t comma = number.find(',');
    // With a comma present the point is not a decimal mark: "1.234,56" splits into "1.234" and
    // "56". Without one, the first point splits, so "12.50" gives "12" and "50".
    const size_t t = comma != std::string_view::npos ? comma : number.find('.');
    if (t == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view major = number.substr(0, t);
    // Three or more digits after a comma are a fraction of a whole, «1,599 €/l» jedna celá pět set
    // devadesát devět eura, «2,3456 Kč/kWh» dvě celé tři čtyři pět šest koruny, «1,23456 $» ...
    // dolaru: the currency in its genitive singular.
    if (number[t] == ',' && number.size() >= t + 4) {
        const std::optional<std::string> genitive = genitive_singular(currency);
        const std::optional<Reading> d = numbers::decimal(number);
        if (genitive && d) {
            return d->words + " " + *genitive;
        }
    }
    // One digit after the mark is tenths: «1,5 €» is one euro fifty cents.
    const std::string digits = std::string(number.substr(t + 1)) + (number.size() == t + 2 ? "0" : "");
    // A zero fraction is dropped, so "5,00 €" and "5,0 €" both read as plain pět eur. This has to
    // come before minor, which has no reading for zero.
    if (digits == "00") {
        return amount(major, currency);
    }
    // Identity with the koruna's row chooses haléře; other currencies that get here read cents.
    const std::optional<std::string> small = minor(digits, &currency == &row(KORUNA));
    if (!small) {
        return std::nullopt;
    }
    // With nothing before the mark but "0" the minor part stands alone: "0,50 €" is padesát centů.
    // paths adds the wording with the zero spoken.
    if (major == "0") {
        return small;
    }
    const std::optional<std::string> big = amount(major, currency);
    if (!big) {
        return std::nullopt;
    }
    return *big + " " + *small;
}

// The units a price is given per after a slash, and their words: "25 Kč/kg" dvacet pět
// korun za kilogram.
constexpr std::array<std::pair<std::string_view, std::string_view>, 22> PER_UNITS = {{
    {"/h", "za hodinu"},
    {"/hod", "za hodinu"},
    {"/hodinu", "za hodinu"},
    {"/den", "za den"},
    {"/rok", "za rok"},
    {"/min", "za minutu"},
    {"/min.", "za minutu"},
    {"/kg", "za kilogram"},
    {"/ks", "za kus"},
    {"/l", "za litr"},
    {"/m²", "za metr čtvereční"},
    {"/měsíc", "za měsíc"},
    {"/měs.", "za měsíc"},
    {"/noc", "za noc"},
    {"/os.", "za osobu"},
    {"/kWh", "za kilowatthodinu"},
    {"/m³", "za metr krychlový"},
    {"/km", "za kilometr"},
    {"/láhev", "za láhev"},
    {"/lahev", "za láhev"},
    {"/sklenku", "za sklenku"},
    {"/osobu", "za osobu"},
}};

// A shorthand amount: a currency sign in front, one scale letter at the end, and the words that
// replace both. base matches the letter by its case, so each spelling needs its own row.
struct Scaled {
    std::string_view prefix;
    char             suffix;
    std::string_view words;
};

constexpr std::array<Scaled, 6> SCALED = {{
    {"$", 'k', "tisíc dolarů"},
    {"$", 'K', "tisíc dolarů"},
    {"€", 'k', "tisíc eur"},
    {"€", 'K', "tisíc eur"},
    {"$", 'M', "milionu dolarů"},
    {"$", 'm', "milionu dolarů"},
}};

bool in_run_class(char32_t c) {
    return common::is_ascii_digit(c) || c == U' ' || c == U',' || c == U'-' || c == U'.' || c == 0xA0 ||
           c == 0x202F || c == 0x2212;
}

// The run after every '$' that ends at 'm' or 'M'.
std::vector<std::string_view> scaled_dollar_runs(std::string_view text) {
    std::vector<std::string_view> runs;
    for (size_t at = text.find('$'); at != std::string_view::npos; at = text.find('$', at + 1)) {
        const size_t start = at + 1;
        size_t i = start;
        while (i < text.size()) {
            // `next` runs ahead over one whole UTF-8 character and `i` follows only if that
            // character belongs to the run. `i` thus stops at the start of the first character
            // outside it: "$1.5M" yields "1.5". The views point into `text` and live no longer
            // than it does.
            size_t next = i;
            if (!in_run_class(text::next_char(text, next))) {
                break;
            }
            i = next;
        }
        if (i < text.size() && (text[i] == 'm' || text[i] == 'M')) {
            runs.push_back(text.substr(start, i - start));
        }
    }
    return runs;
}

// Whether a letter touches the byte span from `begin` to `end` on either side. paths uses it to
// replace whole number words only, so that "tři" is not replaced inside "třicet". The start and
// the end of the text count as no letter.
bool alphabetic_at(std::string_view text, size_t begin, size_t end) {
    if (begin > 0) {
        if (common::is_alphabetic(common::last_char(text.substr(0, begin)))) {
            return true;
        }
    }
    return end < text.size() && common::is_alphabetic(common::first_char(text.substr(end)));
}

// The byte offset of the last UTF-8 character, found by stepping back over continuation bytes
// (10xxxxxx). `text` must not be empty, or the size minus one would wrap around.
size_t last_char_start(std::string_view text) {
    size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
        --start;
    }
    return start;
}

bool contains_any(std::string_view text, std::initializer_list<std::string_view> keys) {
    for (std::string_view k : keys) {
        if (text.find(k) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// Reads the text as it stands first, and takes a sign or brackets off only if that fails. "-5 €"
// becomes mínus pět eur, with either the hyphen or U+2212, which is three bytes long in UTF-8.
// Brackets are dropped without adding any words.
std::optional<std::string> first_reading(std::string_view text) {
    std::optional<std::string> r = base(text);
    if (r || text.empty()) {
        return r;
    }
    if (text[0] == '-') {
        if (std::optional<std::string> w = base(text.substr(1))) {
            return "mínus " + *w;
        }
    } else if (text[0] == '(') {
        if (text.size() >= 2 && text.back() == ')') {
            return base(text.substr(1, text.size() - 2));
        }
    } else if (text.size() >= 3 && common::starts_with(text, "\xE2\x88\x92")) {
        if (std::optional<std::string> w = base(text.substr(3))) {
            return "mínus " + *w;
        }
    }
    return std::nullopt;
}

// Takes the first split that reads, in the order split_range gives them. Either both sides are
// complete amounts, or the left is a bare number and the right ends in a koruna, euro or dollar
// key: "5-10 €" gives pět, then až, then deset eur.
std::optional<std::string> range_reading(std::string_view text) {
    for (const auto & [left, right] : numbers::split_range(text)) {
        std::optional<std::string> l = base(left);
        std::optional<std::string> r = base(right);
        if (l && r) {
            return *l + " až " + *r;
        }
        const std::optional<std::string> c = numbers::cardinal(left);
        if (!c) {
            continue;
        }
        for (size_t i : {KORUNA, EURO, DOLLAR}) {
            for (const std::string & key : row(i).keys) {
                if (right.size() < key.size() || !common::ends_with(right, key)) {
                    continue;
                }
                // The right side goes through amount and not with_minor, so this branch adds no
                // haléře or cents.
                if (std::optional<std::string> a =
                        amount(less_trailing_blank(right.substr(0, right.size() - key.size())), row(i))) {
                    return *c + " až " + *a;
                }
            }
        }
    }
    return std::nullopt;
}

// A scale word as written, or its abbreviation with the forms it takes after 1, after 2
// to 4, after a decimal and after other numbers.
struct ScaleWord {
    std::string_view written;
    bool             feminine;
    std::array<std::string_view, 4> forms;  // empty for a full word, which is kept
};

constexpr std::array<ScaleWord, 18> SCALE_WORDS = {{
    {"tisíc", false, {}},
    {"tisíce", false, {}},
    {"tis.", false, {"tisíc", "tisíce", "tisíce", "tisíc"}},
    {"milion", false, {}},
    {"miliony", false, {}},
    {"milionů", false, {}},
    {"milionu", false, {}},
    {"mil.", false, {"milion", "miliony", "milionu", "milionů"}},
    {"mln.", false, {"milion", "miliony", "milionu", "milionů"}},
    {"miliarda", true, {}},
    {"miliardy", true, {}},
    {"miliard", true, {}},
    {"mld.", true, {"miliarda", "miliardy", "miliardy", "miliard"}},
    {"bilion", false, {}},
    {"biliony", false, {}},
    {"bilionů", false, {}},
    {"bilionu", false, {}},
    {"bil.", false, {"bilion", "biliony", "bilionu", "bilionů"}},
}};

}  // namespace

// Splits off a trailing rate: "25 Kč/kg" gives "25 Kč" and "za kilogram". Each unit starts with
// its only slash, so no more than one row can match. Something must stand before the slash, and
// the returned amount is a view into `text`, without its trailing blank.
std::optional<std::pair<std::string_view, std::string_view>> per_unit(std::string_view text) {
    for (const auto & [unit, words] : PER_UNITS) {
        if (text.size() > unit.size() && common::ends_with(text, unit)) {
            return std::pair{less_trailing_blank(text.substr(0, text.size() - unit.size())), words};
        }
    }
    return std::nullopt;
}

// Words a number together with its scale word. A whole number is tried before a decimal, as the
// two take different forms: "2 mld." is dvě miliardy, "5 mil." pět milionů, and "1,5 mil." takes
// form 2, milionu. An unknown scale word or an unreadable number gives nullopt.
std::optional<std::string> scaled_count(std::string_view number, std::string_view scale) {
    const ScaleWord * word = nullptr;
    for (const ScaleWord & w : SCALE_WORDS) {
        if (w.written == scale) {
            word = &w;
        }
    }
    if (word == nullptr) {
        return std::nullopt;
    }
    std::string words;
    // `form` indexes ScaleWord::forms: 0 after 1, 1 after 2 to 4, 2 after a decimal, 3 otherwise.
    // Gender matters for 1 and 2 alone, hence the special cases below.
    size_t form = 3;
    if (std::optional<std::string> n = numbers::unsigned_words(number)) {
        form = number == "1" ? 0 : (number == "2" || number == "3" || number == "4") ? 1 : 3;
        words = number == "1" ? (word->feminine ? "jedna" : "jeden")
                : number == "2" && word->feminine ? "dvě"
                                                  : std::move(*n);
    } else if (std::optional<Reading> d = numbers::decimal(number)) {
        form = 2;
        words = std::move(d->words);
    } else {
        return std::nullopt;
    }
    // An empty first form marks a word written in full, which is kept as the text has it even
    // where the number would call for another form.
    const std::string_view scale_words = word->forms[0].empty() ? word->written : word->forms[form];
    return words + " " + std::string(scale_words);
}

// Reads number, scale word and currency parted by exactly two plain spaces: "5 mil. Kč" is pět
// milionů korun. The currency follows the scale word and so stands in its form of many whatever
// the number is. A no-break space does not count as a separator here.
std::optional<std::string> scaled_amount(std::string_view text) {
    const size_t first = text.find(' ');
    const size_t second = first == std::string_view::npos ? first : text.find(' ', first + 1);
    if (second == std::string_view::npos || text.find(' ', second + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view key = text.substr(second + 1);
    const Currency * currency = nullptr;
    for (const CurrencyEntry & e : walk(key)) {
        // walk matches a single byte at either end, so the whole key still has to be compared.
        if (e.key == key) {
            currency = e.currency;
            break;
        }
    }
    const std::optional<std::string> count =
        currency == nullptr ? std::nullopt
                            : scaled_count(text.substr(0, first), text.substr(first + 1, second - first - 1));
    return count ? std::optional<std::string>(*count + " " + currency->many) : std::nullopt;
}

// Builds the index once, even when several threads ask at the same time, and keeps it for the life
// of the process, so pointers to its rows stay valid.
const CurrencyIndex & currency_index() {
    static std::once_flag once;
    static const CurrencyIndex * index = nullptr;
    std::call_once(once, [] {
        auto * built = new CurrencyIndex;
        for (const std::vector<std::string> & r : common::tab_rows("cs-currencies.tsv")) {
            // at() throws on a row with fewer than six cells or with an empty fifth one. call_once
            // then counts as not done, and the next call tries the table again.
            built->rows.push_back(
                Currency{table_keys(r.at(0)), r.at(1), r.at(2), r.at(3), r.at(4).at(0), r.at(5) == "yes"});
        }
        // This loop must run after all rows are in place: the entries point at elements of `rows`,
        // and a later push_back could move them. `order` rises across rows and their keys, which
        // keeps every bucket sorted for the merge in walk. Keys must not be empty, since front and
        // back are taken.
        uint32_t order = 0;
        for (const Currency & c : built->rows) {
            for (const std::string & key : c.keys) {
                const CurrencyEntry entry{key, &c, order++};
                built->by_first[static_cast<unsigned char>(key.front())].push_back(entry);
                built->by_last[static_cast<unsigned char>(key.back())].push_back(entry);
            }
        }
        index = built;
    });
    return *index;
}

// Lists the keys that could open or close `text`, judged by its first and last byte alone, so
// callers must still test the key itself. Looking at two buckets spares them a search of the whole
// table.
std::vector<CurrencyEntry> walk(std::string_view text) {
    std::vector<CurrencyEntry> out;
    if (text.empty()) {
        return out;
    }
    const CurrencyIndex & index = currency_index();
    const std::vector<CurrencyEntry> & f = index.by_first[static_cast<unsigned char>(text.front())];
    const std::vector<CurrencyEntry> & l = index.by_last[static_cast<unsigned char>(text.back())];
    size_t i = 0;
    size_t j = 0;
    while (i < f.size() || j < l.size()) {
        // A merge of two lists sorted by `order`. Equal orders mean the same entry, whose key fits
        // both ends of the text; it is emitted once and both positions advance.
        if (j == l.size() || (i < f.size() && f[i].order < l[j].order)) {
            out.push_back(f[i++]);
        } else if (i == f.size() || l[j].order < f[i].order) {
            out.push_back(l[j++]);
        } else {
            out.push_back(f[i++]);
            ++j;
        }
    }
    return out;
}

// Joins a whole number and its noun, with gender agreement for 1 and 2: jedna koruna, jedno euro,
// jeden dolar. The special cases compare the text itself, so "22" takes the form of many like any
// other larger number. Digits that unsigned_words cannot read give nullopt.
std::optional<std::string> amount(std::string_view digits, const Currency & currency) {
    std::string words;
    const std::string * noun = &currency.many;
    if (digits == "1") {
        words = currency.gender == 'f' ? "jedna" : currency.gender == 'n' ? "jedno" : "jeden";
        noun = &currency.one;
    } else if (digits == "2") {
        words = currency.gender == 'm' ? "dva" : "dvě";
        noun = &currency.few;
    } else if (digits == "3" || digits == "4") {
        words = digits == "3" ? "tři" : "čtyři";
        noun = &currency.few;
    } else {
        std::optional<std::string> n = numbers::unsigned_words(digits);
        if (!n) {
            return std::nullopt;
        }
        words = std::move(*n);
    }
    return words + " " + *noun;
}

// Words one to three minor digits: "50" is padesát haléřů, "05" loses its zero and is pět haléřů,
// "2" is dva haléře. Zero, an empty string, and three digits with a leading zero give nullopt.
// Both nouns are masculine, hence jeden and dva.
std::optional<std::string> minor(std::string_view digits, bool haler) {
    const Forms & forms = haler ? HALER : CENT;
    if (digits.size() == 2 && digits[0] != '0') {
        std::optional<std::string> n = numbers::unsigned_words(digits);
        if (!n) {
            return std::nullopt;
        }
        return *n + " " + std::string(forms.many);
    }
    // Two digits that get here start with a zero, so "03" goes on as "3" and takes the form for 2
    // to 4, and "00" goes on as "0" and is refused.
    if (digits.size() == 2) {
        digits.remove_prefix(1);
    }
    if (digits.size() == 1) {
        const char d = digits[0];
        if (d == '0') {
            return std::nullopt;
        }
        if (d == '1') {
            return "jeden " + std::string(forms.one);
        }
        if (d == '2') {
            return "dva " + std::string(forms.few);
        }
        std::optional<std::string> n = numbers::unsigned_words(digits);
        if (!n) {
            return std::nullopt;
        }
        return *n + " " + std::string(d == '3' || d == '4' ? forms.few : forms.many);
    }
    if (digits.size() == 3 && digits[0] != '0') {
        std::optional<std::string> n = numbers::unsigned_words(digits);
        if (!n) {
            return std::nullopt;
        }
        return *n + " " + std::string(forms.many);
    }
    return std::nullopt;
}

// Whether `word`, after at most one minus sign, begins with a currency key. The key must be at the
// front, so the bucket of the first byte is enough. A lone minus gives false.
bool may_cross_space(std::string_view word) {
    if (common::starts_with(word, "-")) {
        word.remove_prefix(1);
    } else if (word.size() >= 3 && common::starts_with(word, "\xE2\x88\x92")) {
        word.remove_prefix(3);
    }
    if (word.empty()) {
        return false;
    }
    for (const CurrencyEntry & e : currency_index().by_first[static_cast<unsigned char>(word.front())]) {
        if (common::starts_with(word, e.key)) {
            return true;
        }
    }
    return false;
}

// Reads one amount without an outer sign, outer brackets or a range. The steps run in a fixed
// order and the first that yields words wins, while a failed step falls through to the next.
std::optional<std::string> base(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    // Scaled shorthand: «$5k», «€2K», «$1.5M».
    if (common::starts_with(text, "$") || common::starts_with(text, "€")) {
        for (const Scaled & s : SCALED) {
            // The size test leaves at least one byte after the sign, so the length of `middle`
            // cannot wrap. It also keeps a lone "€" from having its own last byte taken for a
            // suffix.
            if (!common::starts_with(text, s.prefix) || text.size() <= s.prefix.size() || text.back() != s.suffix) {
                continue;
            }
            const std::string_view middle = text.substr(s.prefix.size(), text.size() - s.prefix.size() - 1);
            if (std::optional<std::string> c = numbers::cardinal(middle)) {
                return *c + " " + std::string(s.words);
            }
            // A decimal is accepted with millions alone: "$1.5M" reads here, while "$1.5k" goes on
            // to the later steps.
            if (s.suffix == 'm' || s.suffix == 'M') {
                if (std::optional<Reading> d = numbers::decimal(middle)) {
                    return d->words + " " + std::string(s.words);
                }
            }
        }
    }
    // The amount before the slash is read by base itself, so it may have any layout known here. If
    // it has no reading, the whole text is still tried below.
    if (const std::optional<std::pair<std::string_view, std::string_view>> rate = per_unit(text)) {
        if (std::optional<std::string> r = base(rate->first)) {
            return *r + " " + std::string(rate->second);
        }
    }
    const char last = text.back();
    // A cheap test first: the haléř endings close with one of these three bytes, so other texts
    // skip the loop.
    if (last == '.' || last == 'h' || last == 'l') {
        for (std::string_view ending : HALER_ENDINGS) {
            if (common::ends_with(text, ending)) {
                if (std::optional<std::string> m =
                        minor(less_trailing_blank(text.substr(0, text.size() - ending.size())), true)) {
                    return m;
                }
            }
        }
    }
    for (const CurrencyEntry & e : walk(text)) {
        if (e.key.size() > text.size()) {
            continue;
        }
        const Currency & c = *e.currency;
        std::string_view number;
        // A key in front is tested before the same key at the end. If the text starts with the key
        // and the rest does not read, the end is not tried for this entry and the walk moves on to
        // the next.
        if (common::starts_with(text, e.key)) {
            number = less_leading_blank(text.substr(e.key.size()));
            if (std::optional<std::string> a = amount(number, c)) {
                return a;
            }
            // «Kč 12,50» takes its haléře like «€12,50» its cents.
            if (!c.has_minor) {
                continue;
            }
        } else if (common::ends_with(text, e.key)) {
            number = less_trailing_blank(text.substr(0, text.size() - e.key.size()));
            if (std::optional<std::string> a = amount(number, c)) {
                return a;
            }
            if (!c.has_minor) {
                continue;
            }
        } else {
            continue;
        }
        if (std::optional<std::string> m = with_minor(number, c)) {
            return m;
        }
    }
    if (std::optional<std::string> s = scaled_amount(text)) {
        return s;
    }
    // «12 Kč 50 h».
    if (common::ends_with(text, "h") || common::ends_with(text, "h.") || common::ends_with(text, "hal") ||
        common::ends_with(text, "hal.")) {
        for (const std::string & key : row(KORUNA).keys) {
            const size_t at = text.find(key);
            if (at == std::string_view::npos || at + key.size() == text.size()) {
                continue;
            }
            const std::string_view major = less_trailing_blank(text.substr(0, at));
            const std::string_view rest = less_leading_blank(text.substr(at + key.size()));
            for (std::string_view ending : HALER_ENDINGS) {
                if (rest.size() < ending.size() || !common::ends_with(rest, ending)) {
                    continue;
                }
                const std::optional<std::string> a = amount(major, row(KORUNA));
                const std::optional<std::string> m =
                    minor(less_trailing_blank(rest.substr(0, rest.size() - ending.size())), true);
                if (a && m) {
                    return *a + " " + *m;
                }
            }
        }
    }
    return std::nullopt;
}

// Gives the main reading first and then its variants. The variant steps build on each other, each
// working on what the list holds by then, so their order decides which combinations appear.
Readings paths(std::string_view text) {
    std::optional<std::string> r = first_reading(text);
    // Brackets whose inside is not a single amount end here, before range_reading could split the
    // text at a dash within them.
    if (!r && !text.empty() && text[0] == '(' && text.size() >= 2 && text.back() == ')') {
        return {};
    }
    if (!r) {
        r = range_reading(text);
    }
    if (!r) {
        return {};
    }
    const std::vector<std::string_view> runs = scaled_dollar_runs(text);
    // The main reading bears the cost of those "$…M" runs that can only be decimals. A run that
    // also reads as a whole number costs nothing here, and its decimal variant is charged further
    // down.
    double cost = 0.0;
    for (std::string_view run : runs) {
        if (!numbers::cardinal(run)) {
            if (std::optional<Reading> d = numbers::decimal(run)) {
                cost += d->cost;
            }
        }
    }
    Readings list = {Reading{std::move(*r), cost}};

    const size_t sep = text.find_first_of(",.");
    std::string_view fraction_digits;
    if (sep != std::string_view::npos) {
        size_t end = sep + 1;
        while (end < text.size() && common::is_ascii_digit(static_cast<unsigned char>(text[end]))) {
            ++end;
        }
        fraction_digits = text.substr(sep + 1, end - sep - 1);
    }
    // Digits right before a haléř ending take precedence over those after a mark: in "12 Kč 50 h"
    // they are "50". They also show that the small unit is the haléř even if no koruna key is
    // present.
    std::optional<std::string_view> haler_digits;
    for (std::string_view ending : HALER_ENDINGS) {
        if (text.size() < ending.size() || !common::ends_with(text, ending)) {
            continue;
        }
        const std::string_view before = less_trailing_blank(text.substr(0, text.size() - ending.size()));
        size_t start = before.size();
        while (start > 0 && common::is_ascii_digit(static_cast<unsigned char>(before[start - 1]))) {
            --start;
        }
        if (start < before.size()) {
            haler_digits = before.substr(start);
            break;
        }
    }
    const bool koruna_like = haler_digits || contains_any(text, {"Kč", "CZK", "czk"});

    const std::string_view d = haler_digits ? *haler_digits : fraction_digits;
    if (d.size() == 1 && d[0] >= '1' && d[0] <= '4') {
        // One row for each digit from 1 to 4, holding the cent wording, its variant, the haléř
        // wording and its variant. For "3 h" the reading tři haléře gains tři haléřů. A padded
        // digit, as in "1,2 €", reads dvacet centů, so the pattern is not found and nothing is
        // added.
        static const std::array<std::array<std::string_view, 4>, 4> FORMS = {{
            {"jeden cent", "jedna centů", "jeden haléř", "jedna haléřů"},
            {"dva centy", "dva centů", "dva haléře", "dva haléřů"},
            {"tři centy", "tři centů", "tři haléře", "tři haléřů"},
            {"čtyři centy", "čtyři centů", "čtyři haléře", "čtyři haléřů"},
        }};
        const std::array<std::string_view, 4> & f = FORMS[static_cast<size_t>(d[0] - '1')];
        const std::string_view pattern = koruna_like ? f[2] : f[0];
        const std::string_view replacement = koruna_like ? f[3] : f[1];
        // The loop walks a copy because add_reading changes `list`, which could invalidate the
        // iteration. The later steps copy for the same reason.
        const Readings copy = list;
        for (const Reading & reading : copy) {
            const size_t at = reading.words.find(pattern);
            if (at != std::string::npos) {
                std::string words = reading.words;
                words.replace(at, pattern.size(), replacement);
                add_reading(list, Reading{std::move(words), reading.cost});
            }
        }
    }

    if (sep != std::string_view::npos) {
        // Reduces what stands before the mark to its number by cutting blanks from the end and
        // non-digits from the front, so "$0", "-0" and "€ 0" all become "0". Whole characters are
        // cut, as blanks and signs may take several bytes.
        std::string_view before = text.substr(0, sep);
        while (!before.empty() && text::is_white_space(common::last_char(before))) {
            before = before.substr(0, last_char_start(before));
        }
        while (!before.empty() && !common::is_ascii_digit(static_cast<unsigned char>(before[0]))) {
            size_t i = 0;
            text::next_char(before, i);
            before.remove_prefix(i);
        }
        if (before == "0" && !fraction_digits.empty() && !haler_digits && fraction_digits != "00") {
            const std::string zero = koruna_like                            ? "nula korun"
                                     : contains_any(text, {"€", "EUR", "eur"}) ? "nula eur"
                                                                             : "nula dolarů";
            const Readings copy = list;
            for (const Reading & reading : copy) {
                if (reading.words.find("haléř") == std::string::npos && reading.words.find("cent") == std::string::npos) {
                    continue;
                }
                // "mínus " is seven bytes long, as í takes two. The zero goes behind it: "-0,50 €"
                // gives mínus nula eur padesát centů.
                std::string words = common::starts_with(reading.words, "mínus ")
                                        ? "mínus " + zero + " " + reading.words.substr(7)
                                        : zero + " " + reading.words;
                add_reading(list, Reading{std::move(words), reading.cost});
            }
        }
    }

    for (std::string_view run : runs) {
        const std::optional<std::string> c = numbers::cardinal(run);
        const std::optional<Reading> dec = numbers::decimal(run);
        // Only a run that is both a whole number and a decimal has a second meaning to offer. Its
        // whole-number words are then replaced by the decimal ones, one place at a time, and the
        // decimal's cost is added.
        if (!c || !dec) {
            continue;
        }
        const Readings copy = list;
        for (const Reading & reading : copy) {
            for (size_t at = reading.words.find(*c); at != std::string::npos; at = reading.words.find(*c, at + c->size())) {
                if (alphabetic_at(reading.words, at, at + c->size())) {
                    continue;
                }
                std::string words = reading.words;
                words.replace(at, c->size(), dec->words);
                add_reading(list, Reading{std::move(words), reading.cost + dec->cost});
            }
        }
    }

    const std::vector<std::pair<std::string_view, std::string_view>> splits = numbers::split_range(text);
    // Each side reads its own ranges again, so a text with many dashes would take time
    // exponential in their number; a money range has one or two.
    if (splits.size() > MAX_RANGE_DASHES) {
        return list;
    }
    for (const auto & [left, right] : splits) {
        // Both sides must be complete amounts. A range with its currency on the right alone, such
        // as "5-10 €", keeps the reading made by range_reading.
        if (!base(left) || !base(right)) {
            continue;
        }
        // The right side's readings are computed once and paired with each reading of the left,
        // with the costs added up.
        const Readings right_paths = paths(right);
        for (const Reading & l : paths(left)) {
            for (const Reading & rr : right_paths) {
                add_reading(list, Reading{l.words + " až " + rr.words, l.cost + rr.cost});
            }
        }
    }
    return list;
}

}  // namespace talvex_textnorm::lang::cs::money
