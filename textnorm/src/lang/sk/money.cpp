/*
 * Turns a written money amount into its possible Slovak wordings, each with a weight.
 * matching_currencies turns the markers found in a text into a bit mask of table rows, and
 * money_with_mask takes such a mask, strips sign and per-unit ending, and has amount try the
 * selected currencies. amount cuts a marker off either edge and passes the rest to read_number, or
 * looks for a major and minor pair in read_pairs. The tables are built on first use and share one
 * row number per currency, so their order must agree. Readings must come out in the same number
 * and order whether or not words are being built, because an enumerated reading is found again by
 * its index.
 */
#include "money.h"

#include "../../fatal.h"
#include "../../text.h"
#include "../common.h"
#include "blanks.h"
#include "measure.h"
#include "number.h"
#include "numeric.h"

#include <utility>

namespace talvex_textnorm::lang::sk::money {

namespace {

// The point and the comma are also decimal signs, so "1,599" can be read both as a grouped whole
// number and as a decimal; the weights set the two apart.
constexpr std::u32string_view GROUP_SEPARATORS = U" \u00A0\u202F.,";
// No entry is the ending of another, as each has its only slash in front, so at most one matches
// and the order is free. The size is written out: a number larger than the list would leave empty
// pairs at the end.
constexpr std::array<std::pair<std::string_view, std::string_view>, 24> PER_UNIT = {{
    {"/h", "za hodinu"},         {"/min", "za minútu"},   {"/min.", "za minútu"},   {"/hr", "za hodinu"},
    {"/kg", "za kilogram"},      {"/ks", "za kus"},       {"/l", "za liter"},       {"/m²", "za meter štvorcový"},
    {"/day", "za deň"},          {"/month", "za mesiac"}, {"/mesiac", "za mesiac"}, {"/mes.", "za mesiac"},
    {"/year", "za rok"},         {"/noc", "za noc"},      {"/os.", "za osobu"},     {"/kWh", "za kilowatthodinu"},
    {"/m³", "za meter kubický"}, {"/km", "za kilometer"}, {"/fľaša", "za fľašu"},   {"/fľašu", "za fľašu"},
    {"/pohár", "za pohár"},      {"/osobu", "za osobu"},  {"/kus", "za kus"},       {"/týždeň", "za týždeň"},
}};

// The words when building, else the empty text of an enumerated reading.
std::string built(std::string words) {
    return building() ? std::move(words) : std::string();
}

// A whole number, or one written in groups (weight -0.02); nothing else.
std::optional<MoneyReading> bare_number(std::string_view text) {
    if (Text words = number::positive(text)) {
        return MoneyReading{std::move(*words), 0};
    }
    // A leading zero rules out grouping, so "0.500" is not taken for a number in thousands.
    if (!text.empty() && text[0] != '0') {
        if (Text words = number::grouped(text, GROUP_SEPARATORS)) {
            return MoneyReading{std::move(*words), -0.02};
        }
    }
    return std::nullopt;
}

// Fills the caller's scratch and returns a reference to it, so the result lives only as long as
// scratch does. The table has no genitive singular for minor units, and that field is left
// untouched.
const Noun & minor_noun(const Currency & c, Noun & scratch) {
    scratch.singular = c.minor_singular;
    scratch.plural = c.minor_plural;
    scratch.genitive_plural = c.minor_genitive_plural;
    scratch.gender = c.minor_gender;
    return scratch;
}

// Steps N1 to N4: the readings of a number text for one currency.
void read_number(std::string_view r, const Currency & c, std::vector<MoneyReading> & out) {
    if (std::optional<MoneyReading> a = agreement(r, c.major)) {
        out.push_back(std::move(*a));
    }
    // Bare digits hold neither a separator nor a scale marker, so the steps below could add
    // nothing.
    if (common::all_ascii_digits(r)) {
        return;
    }
    // Each point or comma is tried as the decimal sign, so in "1.234,50" the comma gives whole
    // "1.234" and fraction "50".
    for (size_t i = 0; i < r.size(); ++i) {
        if (r[i] != '.' && r[i] != ',') {
            continue;
        }
        const std::string_view whole = r.substr(0, i);
        const std::string_view fraction = r.substr(i + 1);
        if (std::optional<MoneyReading> a = agreement(whole, c.major)) {
            // Zero minor units go unspoken: "5,00" gives the same words as "5". minor refuses a
            // zero value, so this case does not also yield a second reading below.
            if (fraction == "0" || fraction == "00") {
                out.push_back(*a);
            }
            if (Text m = minor(fraction, c)) {
                out.push_back({built(a->text + " " + *m), a->weight});
            }
        }
        // "0,50" may drop the zero and name the minor units alone; the weight -0.01 keeps this
        // reading apart from one that speaks the zero at weight 0.
        if (whole == "0") {
            if (Text m = minor(fraction, c)) {
                out.push_back({std::move(*m), -0.01});
            }
        }
        // One or two digits are left to minor. From three on the fraction is read as digits after
        // "čiarka", followed by the genitive singular of the currency; "1,599" splits into "1" and
        // "599" and weighs 0, against -0.02 for the grouped reading.
        if (fraction.size() >= 3 && fraction.size() <= 12) {
            const std::optional<MoneyReading> n = bare_number(whole);
            const Text d = n ? numeric::digits(fraction) : std::nullopt;
            if (n && d) {
                out.push_back({built(n->text + " čiarka " + *d + " " + c.major.genitive_singular), n->weight});
            }
        }
    }
    // The suffixes are filed by their last byte, so only those that can end this text are
    // compared. The cast keeps the index non-negative for bytes of multi-byte characters where
    // char is signed.
    for (const ScaleMarker & entry : scale_suffixes()[static_cast<unsigned char>(r.back())]) {
        if (!common::ends_with(r, entry.marker)) {
            continue;
        }
        const Noun & scale = entry.scale;
        const std::string_view n = trim_end(r.substr(0, r.size() - entry.marker.size()));
        // The count agrees with the scale word, not with the currency, which then stands in the
        // genitive plural: "5 mil. €" gives "päť miliónov eur".
        if (std::optional<MoneyReading> s = agreement(n, scale)) {
            out.push_back({built(s->text + " " + c.major.genitive_plural), s->weight});
        }
        for (size_t i = 0; i < n.size(); ++i) {
            if (n[i] != '.' && n[i] != ',') {
                continue;
            }
            const std::string_view whole = n.substr(0, i);
            if (whole.empty()) {
                continue;
            }
            // "1,5 mil. €" jedna celá päť desatín milióna eur.
            const std::optional<MoneyReading> w = bare_number(whole);
            // The whole part only has to be a valid number and supply the weight; the words come
            // from the complete text n, separator included.
            const Text d = w ? numeric::decimal(n) : std::nullopt;
            if (w && d) {
                out.push_back({built(*d + " " + scale.genitive_singular + " " + c.major.genitive_plural), w->weight});
            }
        }
    }
}

// Step P: a major amount with a marker, a space, a minor amount with a minor marker.
void read_pairs(std::string_view text, size_t row, std::vector<MoneyReading> & out) {
    const Currency & c = currencies()[row];
    // Every space is tried because a grouped amount has spaces of its own: in "1 000 € 50"
    // followed by a minor marker, only the split after "€" leaves a major amount with its marker
    // on the left.
    for (size_t space = text.find(' '); space != std::string_view::npos; space = text.find(' ', space + 1)) {
        const std::string_view left = text.substr(0, space);
        const std::string_view right = text.substr(space + 1);
        // Minor units need digits, so a right side without them is dropped before the markers are
        // compared.
        if (right.find_first_of("0123456789") == std::string_view::npos) {
            continue;
        }
        for (const std::string & m : symbols()[row]) {
            std::string_view a_text;
            if (common::starts_with(left, m)) {
                a_text = trim_start(left.substr(m.size()));
            } else if (common::ends_with(left, m)) {
                a_text = trim_end(left.substr(0, left.size() - m.size()));
            } else {
                continue;
            }
            const std::optional<MoneyReading> a = agreement(a_text, c.major);
            if (!a) {
                continue;
            }
            for (const std::string & mm : minor_symbols()[row]) {
                std::string_view b;
                if (common::starts_with(right, mm)) {
                    b = trim_start(right.substr(mm.size()));
                } else if (common::ends_with(right, mm)) {
                    b = trim_end(right.substr(0, right.size() - mm.size()));
                } else {
                    continue;
                }
                if (Text w = minor(b, c)) {
                    out.push_back({built(a->text + " " + *w), a->weight});
                }
            }
        }
    }
}

// Counts unbroken runs of ASCII digits: "5,50" has two, "500" has one.
size_t digit_runs(std::string_view text) {
    size_t runs = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (common::is_ascii_digit(static_cast<unsigned char>(text[i])) &&
            (i == 0 || !common::is_ascii_digit(static_cast<unsigned char>(text[i - 1])))) {
            ++runs;
        }
    }
    return runs;
}

}  // namespace

// Rows with fewer fields are skipped silently and longer ones cut, so callers may index up to
// fields - 1 unchecked. Row numbers therefore count the kept rows, not the lines of the table.
std::vector<std::vector<std::string>> table_rows(const char * name, size_t fields) {
    std::vector<std::vector<std::string>> rows;
    for (std::vector<std::string> & row : common::tab_rows(name)) {
        if (row.size() >= fields) {
            row.resize(fields);
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

// Copies each piece into its own string, so the result does not depend on the text passed in.
std::vector<std::string> split_markers(std::string_view markers) {
    const std::vector<std::string_view> parts = common::split(markers, '|');
    return {parts.begin(), parts.end()};
}

// Reads six columns from first on without a check; the caller must have made sure that the row is
// long enough.
Noun noun(const std::vector<std::string> & row, size_t first) {
    return {row[first], row[first + 1], row[first + 2], row[first + 3], row[first + 4], row[first + 5]};
}

// The first six columns describe the major unit, the other five the minor one. A row's position is
// its bit in the 64-bit currency masks, hence the limit: shifting by 64 or more is undefined.
const std::vector<Currency> & currencies() {
    static const std::vector<Currency> CURRENCIES = [] {
        std::vector<Currency> out;
        for (const std::vector<std::string> & row : table_rows("sk-currencies.tsv", 11)) {
            out.push_back({noun(row, 0), row[6], row[7], row[8], row[9], row[10]});
        }
        if (out.size() > 64) {
            fatal("sk: more currencies than a mask holds");
        }
        return out;
    }();
    return CURRENCIES;
}

const std::vector<Noun> & scales() {
    static const std::vector<Noun> SCALES = [] {
        std::vector<Noun> out;
        for (const std::vector<std::string> & row : table_rows("sk-scales.tsv", 6)) {
            out.push_back(noun(row, 0));
        }
        return out;
    }();
    return SCALES;
}

// Entry i holds the markers of currency i; callers index both lists with the same row.
const std::vector<std::vector<std::string>> & symbols() {
    static const std::vector<std::vector<std::string>> SYMBOLS = [] {
        std::vector<std::vector<std::string>> out;
        for (const Currency & c : currencies()) {
            out.push_back(split_markers(c.major.markers));
        }
        return out;
    }();
    return SYMBOLS;
}

const std::vector<std::vector<std::string>> & minor_symbols() {
    static const std::vector<std::vector<std::string>> MINOR_SYMBOLS = [] {
        std::vector<std::vector<std::string>> out;
        for (const Currency & c : currencies()) {
            out.push_back(split_markers(c.minor_markers));
        }
        return out;
    }();
    return MINOR_SYMBOLS;
}

// Files the markers by first byte for a scan through a text. Several currencies may share a
// marker, and each then has its own entry with its own row. Empty markers are left out because
// they have no first byte.
const Buckets<Marker> & markers() {
    static const Buckets<Marker> MARKERS = [] {
        Buckets<Marker> out;
        for (size_t row = 0; row < symbols().size(); ++row) {
            for (const std::string & m : symbols()[row]) {
                if (!m.empty()) {
                    out[static_cast<unsigned char>(m.front())].push_back({m, row});
                }
            }
        }
        return out;
    }();
    return MARKERS;
}

// The same entries filed by last byte; back() is valid here because markers() holds no empty
// marker.
const Buckets<Marker> & end_markers() {
    static const Buckets<Marker> END_MARKERS = [] {
        Buckets<Marker> out;
        for (const std::vector<Marker> & bucket : markers()) {
            for (const Marker & m : bucket) {
                out[static_cast<unsigned char>(m.marker.back())].push_back(m);
            }
        }
        return out;
    }();
    return END_MARKERS;
}

// Keeps the markers made up of letters alone: "Kč" would qualify, "€" or anything with a point
// would not. The test runs on decoded characters, since the bytes of "č" are not letters by
// themselves.
const std::unordered_set<std::u32string> & currency_words() {
    static const std::unordered_set<std::u32string> WORDS = [] {
        std::unordered_set<std::u32string> out;
        for (const std::vector<std::string> & row : symbols()) {
            for (const std::string & m : row) {
                const std::u32string chars = text::decode_utf8(m);
                bool word = !chars.empty();
                for (char32_t c : chars) {
                    word = word && (common::is_ascii_letter(c) || (c >= 0xAA && common::is_alphabetic(c)));
                }
                if (word) {
                    out.insert(chars);
                }
            }
        }
        return out;
    }();
    return WORDS;
}

const Buckets<ScaleMarker> & scale_suffixes() {
    static const Buckets<ScaleMarker> SUFFIXES = [] {
        Buckets<ScaleMarker> out;
        for (const Noun & scale : scales()) {
            for (const std::string & m : split_markers(scale.markers)) {
                if (!m.empty()) {
                    out[static_cast<unsigned char>(m.back())].push_back({m, scale});
                }
            }
        }
        return out;
    }();
    return SUFFIXES;
}

// Gives at most one reading: the grouped form is tried only if measure::agree refuses the count.
// It always takes the genitive plural, so "1 000" with the euro becomes "tisíc eur" at weight
// -0.02.
std::optional<MoneyReading> agreement(std::string_view count, const Noun & noun) {
    if (Text words = measure::agree(count, noun)) {
        return MoneyReading{std::move(*words), 0};
    }
    if (!count.empty() && count[0] != '0') {
        if (Text words = number::grouped(count, GROUP_SEPARATORS)) {
            return MoneyReading{built(*words + " " + noun.genitive_plural), -0.02};
        }
    }
    return std::nullopt;
}

Text minor(std::string_view digits, const Currency & currency) {
    if (digits.empty() || digits.size() > 2 || !common::all_ascii_digits(digits)) {
        return std::nullopt;
    }
    // A single digit stands for tens, as after a decimal sign: "5" from "2,5" is 50, while "05" is
    // 5.
    const unsigned v = digits.size() == 1 ? static_cast<unsigned>(digits[0] - '0') * 10
                                          : static_cast<unsigned>((digits[0] - '0') * 10 + (digits[1] - '0'));
    if (v == 0) {
        return std::nullopt;
    }
    // While enumerating, the answer comes from the digits alone. This relies on measure::agree
    // accepting every value from 1 to 99; otherwise the reading would vanish once words are built
    // and shift the later indices.
    if (!building()) {
        return std::string();
    }
    Noun scratch;
    return measure::agree(std::to_string(v), minor_noun(currency, scratch));
}

// Returns the readings of all currencies in mask, in row order. A mask of zero gives an empty
// list.
std::vector<MoneyReading> amount(std::string_view text, uint64_t mask) {
    std::vector<MoneyReading> out;
    // A pair has a number on each side of a space, so a text with a single run of digits skips
    // that search.
    const bool one_run = digit_runs(text) <= 1;
    for (size_t row = 0; row < 64; ++row) {
        if ((mask >> row & 1) == 0) {
            continue;
        }
        if (row >= currencies().size()) {
            fatal("sk: currency mask beyond the table");
        }
        const Currency & c = currencies()[row];
        for (const std::string & m : symbols()[row]) {
            // Both edges are tested independently, since a marker may stand before or after the
            // number.
            if (common::starts_with(text, m)) {
                read_number(trim_start(text.substr(m.size())), c, out);
            }
            if (common::ends_with(text, m)) {
                read_number(trim_end(text.substr(0, text.size() - m.size())), c, out);
            }
        }
        if (!one_run) {
            read_pairs(text, row, out);
        }
    }
    return out;
}

std::vector<MoneyReading> money_with_mask(std::string_view text, uint64_t mask) {
    std::string_view prefix;
    if (common::starts_with(text, "-")) {
        text.remove_prefix(1);
        prefix = "mínus ";
    } else if (common::starts_with(text, "−")) {
        text.remove_prefix(3);
        prefix = "mínus ";
    } else if (common::starts_with(text, "+")) {
        text.remove_prefix(1);
        prefix = "plus ";
    }
    std::string suffix;
    for (const auto & [written, words] : PER_UNIT) {
        if (common::ends_with(text, written)) {
            text = trim_end(text.substr(0, text.size() - written.size()));
            suffix = " " + std::string(words);
            break;
        }
    }
    // A price per unit with three decimals is no amount in thousands: «1,599 €/l».
    const size_t comma = text.find(',');
    // True if exactly three digits follow the first comma. In "1,599 €/l" the grouped reading then
    // goes from -0.02 to 0.01, no longer below the decimal one at 0.
    const bool decimals =
        !suffix.empty() && comma != std::string_view::npos && comma + 4 <= text.size() &&
        common::all_ascii_digits(text.substr(comma + 1, 3)) &&
        (comma + 4 == text.size() || !common::is_ascii_digit(static_cast<unsigned char>(text[comma + 4])));
    std::vector<MoneyReading> out;
    for (MoneyReading & r : amount(text, mask)) {
        out.push_back({built(std::string(prefix) + r.text + suffix), decimals && r.weight < 0 ? 0.01 : r.weight});
    }
    // Ranges: the left side may lack a marker, as in "5 – 7 €", but the right side must have one.
    // Every left reading is joined with every right one and the weights add up, so two grouped
    // amounts weigh -0.04. Sign and unit are spoken once, around the whole range.
    for_each_dash(text, DASHES.size(), [&](size_t at, size_t dash) {
        const std::string_view left = trim_end(text.substr(0, at));
        const std::string_view right = trim_start(text.substr(at + dash));
        std::vector<MoneyReading> lefts = amount(left, mask);
        if (std::optional<MoneyReading> bare = bare_number(left)) {
            lefts.push_back(std::move(*bare));
        }
        const std::vector<MoneyReading> rights = lefts.empty() ? std::vector<MoneyReading>() : amount(right, mask);
        for (const MoneyReading & l : lefts) {
            for (const MoneyReading & r : rights) {
                out.push_back({built(std::string(prefix) + l.text + " až " + r.text + suffix), l.weight + r.weight});
            }
        }
    });
    return out;
}

// Finds markers anywhere in the text, since those of a range or a pair stand in the middle. A set
// bit is only a hint, and amount still decides whether the currency gives a reading.
uint64_t matching_currencies(std::string_view text) {
    uint64_t mask = 0;
    for (size_t p = 0; p < text.size(); ++p) {
        for (const Marker & m : markers()[static_cast<unsigned char>(text[p])]) {
            // compare clips the piece at the end of the text, so a marker that would run past it
            // simply differs.
            if (text.compare(p, m.marker.size(), m.marker) == 0) {
                mask |= uint64_t{1} << m.row;
            }
        }
    }
    return mask;
}

}  // namespace talvex_textnorm::lang::sk::money
