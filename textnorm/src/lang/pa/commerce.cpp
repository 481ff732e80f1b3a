/*
 * Reads Punjabi text for sums of money, measures and digit runs such as telephone numbers, giving
 * each accepted text a weight and, on request, a tag holding its spoken words. The readers take a
 * `tag` pointer: with null they run the same checks and return the same weight without building
 * the tag, which is how the cost functions at the end work. Money goes from money_read to
 * money_one, which finds the currency, and then to read_amount for the figures; measures find a
 * unit key at the end of the text and read what stands before it. The currency, quantity-word and
 * unit tables are loaded on first use and kept in function-local statics.
 */
#include "commerce.h"

#include "../../text.h"
#include "../common.h"
#include "graph_utils.h"
#include "numeric.h"

#include <algorithm>

namespace talvex_textnorm::lang::pa::commerce {

namespace {

using graph_utils::number_to;
using graph_utils::Table;
using graph_utils::trim_end_spaces;
using graph_utils::trim_start_spaces;
using graph_utils::trim_white;

// These bonuses are negative and are added to the weight of the number itself. A lower total makes
// the cheaper reading, so a larger negative value pulls harder.
constexpr int64_t RANGE_BONUS = -10000;
constexpr int64_t SCALE_BONUS = -10000;
constexpr int64_t RUPAYA_BONUS = -1000;
constexpr int64_t DECIMAL_BONUS = -500;
// Given when the minor amount is 10 or more. At 200 times DECIMAL_BONUS, it makes ₹10.50 read with
// a minor unit far cheaper than a reading that only gets the decimal bonus.
constexpr int64_t MINOR_BONUS = -100000;
// A mobile number in two groups of five is cheaper than a range of its two halves, unless
// those are round numbers ("60000-70000").
constexpr int64_t MOBILE_BONUS = -300000;
// Below every cardinal reading of ten digits that are not a round amount.
constexpr int64_t BARE_MOBILE_BONUS = -900000;
// A reading of weight above this is a single digit.
constexpr int64_t SINGLE_DIGIT_FLOOR = -499;

constexpr std::string_view TO = " ਤੋਂ ";
constexpr std::string_view OVER = " ਬਟਾ ";
constexpr std::string_view POINT = " ਦਸ਼ਮਲਵ ";
// The currency name for exactly one rupee. money_one assigns it and read_amount compares against
// it to grant RUPAYA_BONUS, so both must use this constant.
constexpr std::string_view RUPAYA = "ਰੁਪਇਆ";

bool is_dash(char32_t c) {
    return c == '-' || c == U'\u2013' || c == U'\u2014';
}

// True for an empty string too, since no character contradicts it.
bool all_zero_digits(std::string_view s) {
    for (const char32_t c : text::decode_utf8(s)) {
        if (!graph_utils::is_zero_digit(c)) {
            return false;
        }
    }
    return true;
}

// The first dash after the first character, as a byte offset and length, from `from` on.
std::pair<size_t, size_t> next_dash(std::string_view s, size_t from) {
    // `from` must lie on a character boundary. Callers pass 0 or the end of the dash found before,
    // which lets them walk through all dashes in turn.
    for (size_t i = from; i < s.size();) {
        size_t next = i;
        const char32_t c = text::next_char(s, next);
        // The UTF-8 length follows from the code point: '-' takes 1 byte, while U+2013 falls below
        // 0x10000 and takes 3. Callers add this length to the offset to reach the text after the
        // dash.
        const size_t len = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        // A dash at offset 0 is passed over, because there it can only be a sign and has nothing
        // on its left to join.
        if (i > 0 && is_dash(c)) {
            return {i, len};
        }
        i += len;
    }
    return {std::string_view::npos, 0};
}

// The parts of one amount before they are written. `prefix` records that the currency stood before
// the figures. money_one reuses a single object while it tries currency rows, so a part set for
// one row has to be reset before the next.
struct Money {
    std::string_view negative;
    bool             prefix = false;
    std::string      currency;
    std::string      integer;
    std::string      fractional;
    std::string      minor;
    std::string_view per_unit;
};

// Fields are written in spoken order: the currency goes before the integer part when it was
// written first, otherwise after the figures. The empty optional parts are left out, while the
// integer part and the major currency are always written.
void write_money(const Money & m, std::string & tag) {
    common::TagWriter t(tag, "money");
    if (!m.negative.empty()) {
        t.field("negative", m.negative);
    }
    if (m.prefix) {
        t.field("currency_maj", m.currency);
    }
    t.field("integer_part", m.integer);
    if (!m.fractional.empty()) {
        t.field("fractional_part", m.fractional);
    }
    if (!m.prefix) {
        t.field("currency_maj", m.currency);
    }
    if (!m.minor.empty()) {
        t.field("currency_min", m.minor);
    }
    if (!m.per_unit.empty()) {
        t.field("morphosyntactic_features", m.per_unit);
    }
    t.close();
}

// NEXT_ROW lets money_one try another currency row, ABSENT ends the search with no reading at all,
// and READ means the cost and the parts are valid.
enum class Exit { NEXT_ROW, ABSENT, READ };

// A whole amount, or two joined by a dash ("₹100-200", "₹5-10 ਲੱਖ"), read as a range.
std::optional<int64_t> amount_to(std::string_view text, std::string * words) {
    // The plain number comes first, so a dash is looked for only in text that is not a number as a
    // whole.
    if (const std::optional<int64_t> w = number_to(text, words)) {
        return w;
    }
    const std::pair<size_t, size_t> d = next_dash(text, 0);
    if (d.first == std::string_view::npos) {
        return std::nullopt;
    }
    std::string left, right;
    const std::optional<int64_t> l = number_to(trim_end_spaces(text.substr(0, d.first)), words ? &left : nullptr);
    // The right end is read only if the left one was, so a missing `r` covers a failure on either
    // side.
    const std::optional<int64_t> r =
        l ? number_to(trim_start_spaces(text.substr(d.first + d.second)), words ? &right : nullptr) : std::nullopt;
    if (!r) {
        return std::nullopt;
    }
    // The caller's string receives the range only once both ends are known to read, so half a
    // range is never left in it.
    if (words) {
        *words += left + std::string(TO) + right;
    }
    return *l + *r + RANGE_BONUS;
}

// The readings of an amount after its currency; fills `m` when `build`.
Exit read_amount(std::string_view amount, Money & m, bool build, int64_t & cost) {
    // The object may still hold words from a currency row that ended in NEXT_ROW.
    m.integer.clear();
    // Quantity words are tried before plain figures. The index only compares last characters, so
    // the full key still has to be checked.
    for (const size_t r : quantity_index().final_rows(amount)) {
        const Row & row = quantity_index().rows()[r];
        if (!common::ends_with(amount, row.first)) {
            continue;
        }
        const std::string_view num = trim_end_spaces(amount.substr(0, amount.size() - row.first.size()));
        const size_t point = num.find('.');
        // With no point, `point` is npos and this takes the whole of `num`.
        const std::string_view integer = num.substr(0, point);
        std::optional<std::string> decimals;
        if (point != std::string_view::npos) {
            decimals = graph_utils::digitwise(num.substr(point + 1));
            if (!decimals) {
                continue;
            }
        }
        std::string words;
        // An amount with decimals must have a single number before the point, as in 2.5 ਲੱਖ.
        // Without decimals a range is allowed, so 5-10 ਲੱਖ says the quantity word once, after both
        // ends.
        const std::optional<int64_t> w =
            decimals ? number_to(integer, build ? &words : nullptr) : amount_to(integer, build ? &words : nullptr);
        if (!w) {
            continue;
        }
        if (build) {
            m.integer = words + (decimals ? std::string(POINT) + *decimals : std::string()) + " " + row.second;
        }
        cost = *w + SCALE_BONUS;
        return Exit::READ;
    }
    if (const std::optional<int64_t> w = amount_to(amount, build ? &m.integer : nullptr)) {
        cost = *w + (m.currency == RUPAYA ? RUPAYA_BONUS : 0);
        return Exit::READ;
    }
    // The last separator divides the amount: 1,250.50 gives 1,250 and 50. A comma can divide it
    // too, but only when the whole amount failed to read as a number above.
    const size_t sep = amount.find_last_of(",.");
    if (sep == std::string_view::npos) {
        return Exit::NEXT_ROW;
    }
    const std::optional<int64_t> w = number_to(amount.substr(0, sep), build ? &m.integer : nullptr);
    if (!w) {
        return Exit::NEXT_ROW;
    }
    const std::string_view frac = amount.substr(sep + 1);
    // Looks at the whole amount, so it tells a decimal point from a comma that merely happened to
    // be the last separator.
    const bool point = amount.find('.') != std::string_view::npos;
    // Shared ending for fractions said digit by digit after the point. A fraction that is not made
    // of digits rules the text out instead of passing it to another currency row.
    const auto decimal = [&](int64_t c) {
        const std::optional<std::string> digits = graph_utils::digitwise(frac);
        if (!digits) {
            return Exit::ABSENT;
        }
        if (build) {
            m.fractional = *digits;
        }
        cost = c;
        return Exit::READ;
    };
    // ("₹1,250.00": no paise, the rupees alone.)
    if (frac.empty() || all_zero_digits(frac)) {
        cost = *w;
        return Exit::READ;
    }
    // Only currencies with an entry in the minor unit table can have their fraction read as a
    // smaller coin; the others go on to the decimal reading below.
    if (const std::optional<std::string_view> minor = graph_utils::lookup(Table::MINOR_UNITS, m.currency)) {
        if (!graph_utils::all_digits(frac)) {
            return Exit::ABSENT;
        }
        std::u32string digits = text::decode_utf8(frac);
        // Trailing zeros do not change the value, so .50 and .5 are treated alike. The loop cannot
        // empty the string: the fraction is all digits here, and the all-zero case has already
        // returned.
        while (graph_utils::is_zero_digit(digits.back())) {
            digits.pop_back();
        }
        // Three significant digits do not fit in hundredths, so 10.125 is read as a decimal, while
        // 10.500 has been cut to one digit and still counts as 50.
        if (digits.size() >= 3) {
            return decimal(*w + DECIMAL_BONUS);
        }
        // One remaining digit stands for tens and two for tens and ones: .5 gives 10 * 5 + 0 = 50,
        // .05 gives 10 * 0 + 5 = 5, and .25 gives 25.
        const int value = 10 * graph_utils::digit(digits[0]) + (digits.size() == 2 ? graph_utils::digit(digits[1]) : 0);
        const std::optional<graph_utils::Reading> minor_reading = graph_utils::number(std::to_string(value));
        if (!minor_reading) {
            return Exit::ABSENT;
        }
        // After a point, a minor amount that reads as a single digit is said as a decimal, so
        // 10.05 keeps its zero in speech. After a comma it stays a minor unit.
        if (point && minor_reading->weight >= SINGLE_DIGIT_FLOOR) {
            return decimal(*w + DECIMAL_BONUS);
        }
        if (build) {
            m.fractional = minor_reading->words;
            m.minor = std::string(*minor);
        }
        // A value of 10 or more gets the full bonus. Below that the small decimal bonus applies
        // after a point, and none after a comma.
        cost = *w + (value >= 10 ? MINOR_BONUS : point ? DECIMAL_BONUS : 0);
        return Exit::READ;
    }
    if (point) {
        return decimal(*w + DECIMAL_BONUS);
    }
    // A comma fraction in a currency without minor units has no reading here, but another currency
    // key may still split the text differently.
    return Exit::NEXT_ROW;
}

// Reads one sum, or two sums joined by a dash when `allow_range` is set. Both halves are read with
// the flag off, so the recursion is one level deep.
std::optional<int64_t> money_one(std::string_view text, std::string * tag, bool allow_range) {
    if (allow_range) {
        // Every dash is tried, since one may belong to an end rather than join the two. Both sides
        // need their own currency here, as in ₹100-₹200. With ₹100-200 the right side fails, and
        // the text falls through to read_amount, which takes 100-200 as one amount.
        for (std::pair<size_t, size_t> d = next_dash(text, 0); d.first != std::string_view::npos;
             d = next_dash(text, d.first + d.second)) {
            const std::string_view left = trim_end_spaces(text.substr(0, d.first));
            const std::string_view right = trim_start_spaces(text.substr(d.first + d.second));
            std::string left_tag, right_tag;
            const std::optional<int64_t> l = money_one(left, tag ? &left_tag : nullptr, false);
            const std::optional<int64_t> r = l ? money_one(right, tag ? &right_tag : nullptr, false) : std::nullopt;
            if (l && r) {
                // The range becomes three tokens: the left sum, the joining word and the right
                // sum. The halves are built in local strings, so a failed split leaves `tag`
                // untouched.
                if (tag) {
                    *tag = left_tag + std::string(common::TOKEN_BREAK) + "name: \"ਤੋਂ\"" +
                           std::string(common::TOKEN_BREAK) + right_tag;
                }
                return *l + *r + RANGE_BONUS;
            }
        }
    }
    const numeric::Sign sign = numeric::split_sign(text);
    Money m;
    m.negative = sign.negative;
    std::string_view rest = sign.rest;
    // The last slash introduces what the price is per: ₹50/kg leaves ₹50 in `rest` and keeps the
    // words for kg in `per_unit`.
    const size_t slash = rest.rfind('/');
    if (slash != std::string_view::npos) {
        const std::string_view unit = rest.substr(slash + 1);
        static constexpr std::pair<std::string_view, std::string_view> PER_UNITS[] = {
            {"h", "ਪ੍ਰਤੀ ਘੰਟਾ"},     {"hr", "ਪ੍ਰਤੀ ਘੰਟਾ"},      {"kg", "ਪ੍ਰਤੀ ਕਿਲੋਗ੍ਰਾਮ"},  {"ਰਾਤ", "ਪ੍ਰਤੀ ਰਾਤ"},
            {"ਦਿਨ", "ਪ੍ਰਤੀ ਦਿਨ"},   {"ਮਹੀਨਾ", "ਪ੍ਰਤੀ ਮਹੀਨਾ"}, {"ਮਹੀਨੇ", "ਪ੍ਰਤੀ ਮਹੀਨਾ"},  {"ਵਿਅਕਤੀ", "ਪ੍ਰਤੀ ਵਿਅਕਤੀ"},
            {"ਕਿਲੋ", "ਪ੍ਰਤੀ ਕਿਲੋ"},   {"km", "ਪ੍ਰਤੀ ਕਿਲੋਮੀਟਰ"},  {"min", "ਪ੍ਰਤੀ ਮਿੰਟ"},     {"ਮਿੰਟ", "ਪ੍ਰਤੀ ਮਿੰਟ"},
            {"l", "ਪ੍ਰਤੀ ਲਿਟਰ"},    {"GB", "ਪ੍ਰਤੀ ਗੀਗਾਬਾਇਟ"}, {"month", "ਪ੍ਰਤੀ ਮਹੀਨਾ"}, {"ਕਿਮੀ", "ਪ੍ਰਤੀ ਕਿਲੋਮੀਟਰ"},
            {"ਲਿਟਰ", "ਪ੍ਰਤੀ ਲਿਟਰ"}, {"ਲੀਟਰ", "ਪ੍ਰਤੀ ਲਿਟਰ"},   {"ਘੰਟਾ", "ਪ੍ਰਤੀ ਘੰਟਾ"},     {"ਘੰਟੇ", "ਪ੍ਰਤੀ ਘੰਟਾ"},
            {"ਗਲਾਸ", "ਪ੍ਰਤੀ ਗਲਾਸ"}, {"ਬੋਤਲ", "ਪ੍ਰਤੀ ਬੋਤਲ"},     {"ਯੂਨਿਟ", "ਪ੍ਰਤੀ ਯੂਨਿਟ"},   {"kWh", "ਪ੍ਰਤੀ ਕਿਲੋਵਾਟ ਘੰਟਾ"},
        };
        const auto per = std::find_if(std::begin(PER_UNITS), std::end(PER_UNITS),
                                      [unit](const auto & row) { return row.first == unit; });
        // The part after the slash must equal a key exactly. An unknown one rejects the whole
        // text, because dropping it would leave written text unsaid.
        if (per == std::end(PER_UNITS)) {
            return std::nullopt;
        }
        m.per_unit = per->second;
        rest = trim_end_spaces(rest.substr(0, slash));
    }
    if (rest.empty()) {
        return std::nullopt;
    }
    // Rows come in table order, and the first that gives a reading wins. They share only a first
    // or last character with the text, so the complete key is compared below.
    for (const size_t r : currency_index().affix_rows(rest)) {
        const Row & row = currency_index().rows()[r];
        if (row.first.size() > rest.size()) {
            continue;
        }
        std::string_view amount;
        m.currency = row.second;
        if (common::starts_with(rest, row.first)) {
            amount = rest.substr(row.first.size());
            // Takes off the dot and spaces left by a shorter key: with the key Rs, "Rs. 500"
            // leaves ". 500" and then 500.
            while (!amount.empty() && (amount.front() == '.' || amount.front() == ' ')) {
                amount.remove_prefix(1);
            }
            if (amount.empty()) {
                continue;
            }
            m.prefix = true;
            const std::string_view key = row.first;
            // Only the bare figure 1 after one of these rupee keys takes the singular name; 1.50
            // or 1 with a quantity word keeps the name from the table.
            if ((key == "Rs" || key == "₹" || key == "Rs." || key == "INR" || key == "ਰੁ" || key == "ਰੁ.") &&
                (amount == "1" || amount == "੧")) {
                m.currency = RUPAYA;
            }
        } else if (common::ends_with(rest, row.first)) {
            amount = trim_end_spaces(rest.substr(0, rest.size() - row.first.size()));
            if (amount.empty()) {
                continue;
            }
            m.prefix = false;
        } else {
            continue;
        }
        int64_t cost = 0;
        // read_amount fills these two only on some paths and clears just the integer part itself,
        // so remains of an earlier row have to go here.
        m.fractional.clear();
        m.minor.clear();
        const Exit e = read_amount(amount, m, tag != nullptr, cost);
        if (e == Exit::ABSENT) {
            return std::nullopt;
        }
        if (e == Exit::READ) {
            if (tag) {
                write_money(m, *tag);
            }
            return cost;
        }
    }
    return std::nullopt;
}

// Reads one end of a measure's range, whole or decimal, and returns its words with its weight. The
// digits after a point add nothing to the weight: 2.5 costs as much as 2. The words are complete
// only when `build` is set.
std::optional<std::pair<std::string, int64_t>> range_end(std::string_view text, bool build) {
    const size_t point = text.find('.');
    std::string words;
    if (point == std::string_view::npos) {
        const std::optional<int64_t> w = number_to(text, build ? &words : nullptr);
        if (!w) {
            return std::nullopt;
        }
        return std::make_pair(words, *w);
    }
    const std::optional<std::string> digits = graph_utils::digitwise(text.substr(point + 1));
    const std::optional<int64_t> w = digits ? number_to(text.substr(0, point), build ? &words : nullptr) : std::nullopt;
    if (!w) {
        return std::nullopt;
    }
    return std::make_pair(words + std::string(POINT) + *digits, *w);
}

// The number sits in a nested tag named by `number_class`, with `fields` written in the order
// given. The nested tag must be closed before the units are written, or they would land inside it.
void write_measure(std::string & tag, std::string_view number_class, std::string_view negative,
                   const std::vector<std::pair<std::string_view, std::string>> & fields, std::string_view units) {
    common::TagWriter t(tag, "measure");
    common::TagWriter n = t.nested(number_class);
    if (!negative.empty()) {
        n.field("negative", negative);
    }
    for (const auto & f : fields) {
        n.field(f.first, f.second);
    }
    n.close();
    t.field("units", units);
    t.close();
}

// Unit rows grouped by the last character of their key, in table order within a group, so a lookup
// compares only keys that could end the text. Rows without a second column or with an empty key
// are left out. An unknown character gives a shared empty list, so the returned reference stays
// valid.
const std::vector<Row> & unit_rows(char32_t last) {
    static const std::unordered_map<char32_t, std::vector<Row>> ROWS = [] {
        std::unordered_map<char32_t, std::vector<Row>> rows;
        for (const std::vector<std::string> & row : common::tab_rows("pa-units.tsv")) {
            if (row.size() >= 2 && !row[0].empty()) {
                rows[common::last_char(row[0])].emplace_back(row[0], row[1]);
            }
        }
        return rows;
    }();
    static const std::vector<Row> NONE;
    const auto it = ROWS.find(last);
    return it == ROWS.end() ? NONE : it->second;
}

std::vector<size_t> rows_of(const std::unordered_map<char32_t, std::vector<size_t>> & map, char32_t c) {
    const auto it = map.find(c);
    return it == map.end() ? std::vector<size_t>() : it->second;
}

}  // namespace

// Loads a table and indexes its keys by first character, last character and every prefix. The
// indexes hold positions in `rows_`, which is filled only here, so the positions keep their
// meaning.
PrefixIndex::PrefixIndex(const char * data_name) {
    for (const std::vector<std::string> & row : common::tab_rows(data_name)) {
        if (row.size() < 2) {
            continue;
        }
        const size_t i = rows_.size();
        rows_.emplace_back(row[0], row[1]);
        // A row with an empty key stays in `rows_` but is not indexed, as it has no first or last
        // character. No lookup by character will return it.
        if (row[0].empty()) {
            continue;
        }
        const std::u32string key = text::decode_utf8(row[0]);
        initial_[key.front()].push_back(i);
        final_[key.back()].push_back(i);
        // Prefixes grow by whole characters, not bytes, and include the complete key.
        std::string prefix;
        for (const char32_t c : key) {
            text::append_utf8(prefix, c);
            prefixes_.insert(prefix);
        }
    }
}

// A quick test on the first character alone; a true result does not mean that a key matches.
bool PrefixIndex::can_start(std::string_view text) const {
    return !text.empty() && initial_.count(common::first_char(text)) > 0;
}

std::vector<size_t> PrefixIndex::initial_rows(std::string_view text) const {
    return text.empty() ? std::vector<size_t>() : rows_of(initial_, common::first_char(text));
}

std::vector<size_t> PrefixIndex::final_rows(std::string_view text) const {
    return text.empty() ? std::vector<size_t>() : rows_of(final_, common::last_char(text));
}

// Rows whose key shares its first character with the start of the text or its last character with
// the end. set_union needs sorted input, which holds because the constructor appends rising
// positions. The result keeps table order and lists a row found on both sides once.
std::vector<size_t> PrefixIndex::affix_rows(std::string_view text) const {
    const std::vector<size_t> a = initial_rows(text);
    const std::vector<size_t> b = final_rows(text);
    std::vector<size_t> merged;
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(merged));
    return merged;
}

const PrefixIndex & currency_index() {
    static const PrefixIndex INDEX("pa-currencies.tsv");
    return INDEX;
}

const PrefixIndex & quantity_index() {
    static const PrefixIndex INDEX("pa-quantity-words.tsv");
    return INDEX;
}

// The largest number of dashes in one unit key. too_many_dashes adds it to its limit so that a key
// containing dashes is not rejected.
size_t unit_key_dashes() {
    static const size_t MOST = [] {
        size_t most = 0;
        for (const std::vector<std::string> & row : common::tab_rows("pa-units.tsv")) {
            if (row.size() >= 2) {
                const std::u32string key = text::decode_utf8(row[0]);
                most = std::max(most, static_cast<size_t>(std::count_if(key.begin(), key.end(), is_dash)));
            }
        }
        return most;
    }();
    return MOST;
}

// True for a complete key as well as its beginnings, and false for empty text, since the set holds
// no empty prefix.
bool is_unit_prefix(std::string_view text) {
    static const std::unordered_set<std::string> PREFIXES = [] {
        std::unordered_set<std::string> set;
        for (const std::vector<std::string> & row : common::tab_rows("pa-units.tsv")) {
            std::string prefix;
            for (const char32_t c : text::decode_utf8(row.at(0))) {
                text::append_utf8(prefix, c);
                set.insert(prefix);
            }
        }
        return set;
    }();
    return PREFIXES.count(std::string(text)) > 0;
}

namespace {

// Collects the first or last characters of the keys, each once, in the order the table first shows
// them.
std::u32string distinct_ends(const char * data_name, bool first) {
    std::u32string out;
    for (const std::vector<std::string> & row : common::tab_rows(data_name)) {
        if (row.at(0).empty()) {
            continue;
        }
        const char32_t c = first ? common::first_char(row[0]) : common::last_char(row[0]);
        if (out.find(c) == std::u32string::npos) {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace

const std::u32string & unit_ends() {
    static const std::u32string ENDS = distinct_ends("pa-units.tsv", false);
    return ENDS;
}

const std::u32string & currency_starts() {
    static const std::u32string STARTS = distinct_ends("pa-currencies.tsv", true);
    return STARTS;
}

std::optional<int64_t> money_read(std::string_view text, std::string * tag) {
    // ₹500/-: the mark that closes a written amount is not said.
    if (text.size() > 2 && common::ends_with(text, "/-")) {
        text.remove_suffix(2);
    }
    // The closing mark has to be gone by now: money_one would take its dash for a range and its
    // slash for the start of a per-unit part.
    return money_one(text, tag, true);
}

namespace {

// Whether `text` holds more dashes after its first character than a measure does: one
// between the ends of a range (whose ends are numbers) and those of its unit key.
bool too_many_dashes(std::string_view text) {
    size_t dashes = 0;
    // Starting at byte 1 skips the first character even when it is several bytes long, because its
    // continuation bytes equal neither '-' nor 0xE2.
    for (size_t i = 1; i < text.size(); ++i) {
        // The bytes E2 80 93 and E2 80 94 are the en dash and em dash, found here without decoding
        // the text.
        const bool wide = i + 2 < text.size() && text[i] == '\xE2' && text[i + 1] == '\x80' &&
                          (text[i + 2] == '\x93' || text[i + 2] == '\x94');
        // If no unit key held a dash, the limit would be one: 5-10 kg passes, and the second dash
        // of 5-10-15 kg stops the scan.
        if ((text[i] == '-' || wide) && ++dashes > 1 + unit_key_dashes()) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<int64_t> measure_read(std::string_view text, std::string * tag) {
    if (too_many_dashes(text)) {
        return std::nullopt;
    }
    const numeric::Sign sign = numeric::split_sign(text);
    const std::string_view rest = sign.rest;
    // One pass over the bytes: find_first_of asks the three marks of every byte.
    const size_t by = static_cast<size_t>(
        std::find_if(rest.begin(), rest.end(), [](char c) { return c == '*' || c == 'x' || c == 'X'; }) - rest.begin());
    // Handles two sides joined by a multiplication mark. If neither form below reads, control goes
    // on to the ordinary unit search, since the letter may be part of a unit.
    if (by != rest.size()) {
        std::string first, second;
        const std::string_view right = trim_white(rest.substr(by + 1));
        const std::optional<int64_t> a = number_to(trim_white(rest.substr(0, by)), tag ? &first : nullptr);
        const std::optional<int64_t> b = a ? number_to(right, tag ? &second : nullptr) : std::nullopt;
        if (a && b) {
            if (tag) {
                // The second side is put in the units field after the word for "by", so 8 x 2 has
                // one integer and no real unit.
                write_measure(*tag, "cardinal", sign.negative, {{"integer", first}}, "ਬਾਈ " + second);
            }
            return *a + *b;
        }
        // The unit after the last side belongs to the whole: 30x40 cm.
        for (const Row & row : unit_rows(a && !right.empty() ? common::last_char(right) : U'\0')) {
            if (right.size() <= row.first.size() || !common::ends_with(right, row.first)) {
                continue;
            }
            // For 30x40 cm, `right` is 40 cm: taking off the key cm leaves 40, and the unit's
            // words are then said after the second side. The list being walked is empty unless the
            // first side was read, so `a` holds a value here.
            const std::optional<int64_t> c =
                number_to(trim_end_spaces(right.substr(0, right.size() - row.first.size())), tag ? &second : nullptr);
            if (c) {
                if (tag) {
                    write_measure(*tag, "cardinal", sign.negative, {{"integer", first}},
                                  "ਬਾਈ " + second + " " + row.second);
                }
                return *a + *c;
            }
        }
    }
    if (rest.empty()) {
        return std::nullopt;
    }
    // A key that is only the tail of a longer unit does no harm when its row comes first: for 5 cm
    // the key m leaves "5 c", which is not a number, and the search moves on to the next row.
    for (const Row & row : unit_rows(common::last_char(rest))) {
        if (!common::ends_with(rest, row.first)) {
            continue;
        }
        // A temperature below zero is said with ਮਾਈਨਸ: -2°C ਮਾਈਨਸ ਦੋ ਡਿਗਰੀ ਸੈਲਸੀਅਸ.
        const std::string_view negative =
            sign.negative == "true" && common::starts_with(row.second, "ਡਿਗਰੀ ") ? "minus" : sign.negative;
        // The untrimmed text is kept beside `num` because the checks below depend on whether a
        // space stood before the key.
        const std::string_view before_key = rest.substr(0, rest.size() - row.first.size());
        const std::string_view num = trim_end_spaces(before_key);
        // Written onto the number, x is a letter (2x + 1), not the "by" of 8 x 2.
        if (num.empty() || (row.first == "x" && before_key.back() != ' ')) {
            continue;
        }
        // Written tight, 1990s and 80s look like decades, so they are not read as seconds. 15s
        // does not end in zero and 300s has three digits, so both remain seconds, as does 80 s
        // with its space.
        if (row.first == "s" && before_key.back() != ' ' && graph_utils::all_digits(num) &&
            graph_utils::is_zero_digit(common::last_char(num))) {
            const std::u32string digits = text::decode_utf8(num);
            if ((digits.size() == 4 && (graph_utils::digit(digits[0]) == 1 || graph_utils::digit(digits[0]) == 2)) ||
                digits.size() == 2) {
                continue;
            }
        }
        const std::u32string chars = text::decode_utf8(num);
        // A range, or a pair over a slash ("120/80 mmHg").
        const auto dash = std::find_if(chars.begin(), chars.end(), [](char32_t c) { return is_dash(c) || c == '/'; });
        // The position counts characters, not bytes, so both sides are cut from the decoded string
        // and encoded again. The weight is the plain sum of the two ends; RANGE_BONUS is not added
        // for measures.
        if (dash != chars.end()) {
            const std::string_view joiner = *dash == '/' ? OVER : TO;
            const size_t at = static_cast<size_t>(dash - chars.begin());
            const std::string left = text::encode_utf8(std::u32string_view(chars).substr(0, at));
            const std::string right = text::encode_utf8(std::u32string_view(chars).substr(at + 1));
            const auto a = range_end(trim_white(left), tag != nullptr);
            const auto b = a ? range_end(trim_white(right), tag != nullptr) : std::nullopt;
            if (!a || !b) {
                continue;
            }
            if (tag) {
                write_measure(*tag, "cardinal", negative, {{"integer", a->first + std::string(joiner) + b->first}},
                              row.second);
            }
            return a->second + b->second;
        }
        // A decimal measure is weighed by its integer part alone, and both parts must read or the
        // next unit row is tried.
        const size_t point = num.find('.');
        if (point != std::string_view::npos) {
            const std::optional<std::string> digits = graph_utils::digitwise(num.substr(point + 1));
            std::string words;
            const std::optional<int64_t> w = digits ? number_to(num.substr(0, point), tag ? &words : nullptr) : std::nullopt;
            if (!w) {
                continue;
            }
            if (tag) {
                write_measure(*tag, "decimal", negative, {{"integer_part", words}, {"fractional_part", *digits}},
                              row.second);
            }
            return w;
        }
        std::string words;
        if (const std::optional<int64_t> w = number_to(num, tag ? &words : nullptr)) {
            if (tag) {
                write_measure(*tag, "cardinal", negative, {{"integer", words}}, row.second);
            }
            return w;
        }
    }
    return std::nullopt;
}

// Checks digits in groups divided by single spaces, dashes or dots. The first group needs
// `min_first` digits, later ones two, and the total must lie within both limits, ends included.
// With limits 9, 11 and 2, 011-2345 6789 passes with groups of 3, 4 and 4.
bool grouped_valid(std::string_view text, size_t min_total, size_t max_total, size_t min_first) {
    size_t total = 0;
    size_t group = 0;
    bool   first = true;
    for (const char32_t c : text::decode_utf8(text)) {
        if (c == ' ' || c == '-' || c == '.') {
            // Two separators in a row make an empty group and fail here; a separator at the end
            // fails in the final test in the same way.
            if (group < (first ? min_first : 2)) {
                return false;
            }
            first = false;
            group = 0;
        } else if (graph_utils::is_digit(c)) {
            ++group;
            ++total;
        } else {
            return false;
        }
    }
    return group >= (first ? min_first : 2) && total >= min_total && total <= max_total;
}

std::optional<std::string> grouped(std::string_view text, size_t min_total, size_t max_total, size_t min_first) {
    if (!grouped_valid(text, min_total, max_total, min_first)) {
        return std::nullopt;
    }
    std::string digits;
    // Going byte by byte is enough: the separators are ASCII and cannot occur inside a multi-byte
    // digit, whose bytes are all copied.
    for (const char c : text) {
        if (c != ' ' && c != '-' && c != '.') {
            digits.push_back(c);
        }
    }
    return graph_utils::digitwise(digits);
}

// Accepts exactly 5, 6 or 13 digits with no separators and reads them one by one under the
// telephone tag, at weight 0.
std::optional<int64_t> pin_read(std::string_view text, std::string * tag) {
    const std::u32string chars = text::decode_utf8(text);
    if ((chars.size() != 5 && chars.size() != 6 && chars.size() != 13) ||
        !std::all_of(chars.begin(), chars.end(), graph_utils::is_digit)) {
        return std::nullopt;
    }
    if (tag) {
        common::TagWriter t(*tag, "telephone");
        t.field("number_part", *graph_utils::digitwise(text));
        t.close();
    }
    return 0;
}

std::optional<int64_t> telephone_read(std::string_view text, std::string * tag) {
    // Writes the tag if one is wanted and returns weight 0. The branches that need a bonus ignore
    // this result and return their own weight.
    const auto write = [tag](std::string_view code, const std::string & number) {
        if (tag) {
            common::TagWriter t(*tag, "telephone");
            if (!code.empty()) {
                t.field("country_code", code);
            }
            t.field("number_part", number);
            t.close();
        }
        return std::optional<int64_t>(0);
    };
    if (text.empty()) {
        return std::nullopt;
    }
    const std::u32string chars = text::decode_utf8(text);
    if (chars[0] == '(') {
        const size_t close = chars.find(')');
        if (close == std::u32string::npos) {
            return std::nullopt;
        }
        const std::u32string_view area = std::u32string_view(chars).substr(1, close - 1);
        const std::optional<std::string> area_words = graph_utils::digitwise(text::encode_utf8(area));
        // An area code in brackets has 2 to 5 digits and starts with zero. The size test comes
        // before `area[0]`, so empty brackets are never indexed.
        if (area.size() < 2 || area.size() > 5 || !graph_utils::is_zero_digit(area[0]) || !area_words) {
            return std::nullopt;
        }
        std::u32string_view rest = std::u32string_view(chars).substr(close + 1);
        if (!rest.empty() && (rest[0] == ' ' || rest[0] == '-')) {
            rest.remove_prefix(1);
        }
        // Five to eight digits must follow the code: (011) 2345-6789 leaves two groups of four
        // after its space is dropped.
        const std::optional<std::string> words = grouped(text::encode_utf8(rest), 5, 8, 2);
        if (!words) {
            return std::nullopt;
        }
        return write("", *area_words + " " + *words);
    }
    if (chars[0] == '+') {
        // The longest country code is tried first. For +91 98765 43210, three characters would
        // take in the space and fail as digits, so the code becomes 91 with ten digits after it.
        for (size_t n = 3; n >= 1; --n) {
            const std::u32string_view after = std::u32string_view(chars).substr(1);
            const std::u32string_view code = after.substr(0, n);
            std::u32string_view rest = after.substr(code.size());
            if (!rest.empty() && (rest[0] == ' ' || rest[0] == '-')) {
                rest.remove_prefix(1);
            }
            const std::optional<std::string> code_words = graph_utils::digitwise(text::encode_utf8(code));
            const std::optional<std::string> words = code_words ? grouped(text::encode_utf8(rest), 6, 12, 1) : std::nullopt;
            if (words) {
                return write("ਪਲੱਸ " + *code_words, *words);
            }
        }
        // Reached when no split into code and number works, for example because of brackets inside
        // the number. The ASCII digits are collected and, if there are 7 to 15 of them, read as
        // one run.
        std::string digits;
        for (size_t i = 1; i < chars.size(); ++i) {
            const char32_t c = chars[i];
            if (c >= '0' && c <= '9') {
                digits.push_back(static_cast<char>(c));
            } else if (c != ' ' && c != '(' && c != ')' && c != '-' && c != '.') {
                return std::nullopt;
            }
        }
        if (digits.size() < 7 || digits.size() > 15) {
            return std::nullopt;
        }
        // This form is a plain name token, not a telephone tag, and its blanks become no-break
        // spaces so that it stays one token.
        if (tag) {
            *tag = "name: \"ਪਲੱਸ" + std::string(common::NBSP) + common::nbsp_for_blanks(*graph_utils::digitwise(digits)) + "\"";
        }
        return 0;
    }
    // A mobile number in two groups of five ("98765 43210", "98765-43210") reads as its ten
    // digits, with no zero before them.
    if (chars.size() == 11 && (chars[5] == ' ' || chars[5] == '-') && graph_utils::is_digit(chars[0]) &&
        graph_utils::digit(chars[0]) >= 6) {
        const std::optional<std::string> head = graph_utils::digitwise(text::encode_utf8(std::u32string_view(chars).substr(0, 5)));
        const std::optional<std::string> tail = graph_utils::digitwise(text::encode_utf8(std::u32string_view(chars).substr(6)));
        if (head && tail) {
            write("", *head + " " + *tail);
            // Far below a range's bonus, so 98765-43210 is a telephone number rather than two
            // amounts joined by a dash.
            return MOBILE_BONUS;
        }
    }
    // A toll-free number, 1800 or 1860 and further groups ("1800-180-1551"), reads its digits.
    if ((common::starts_with(text, "1800") || common::starts_with(text, "1860")) &&
        text.find_first_of(" -") != std::string_view::npos && text.find('.') == std::string_view::npos) {
        // The first group must have at least the four digits of the prefix: 1800-180-1551 has
        // groups of 4, 3 and 4, in all 11 digits.
        if (const std::optional<std::string> words = grouped(text, 10, 11, 4)) {
            write("", *words);
            return BARE_MOBILE_BONUS;
        }
    }
    // So does a bare run of ten digits from 6 to 9 on, unless it is a round amount ("7000000000").
    if (chars.size() == 10 && graph_utils::is_digit(chars[0]) && graph_utils::digit(chars[0]) >= 6 &&
        !std::all_of(chars.end() - 5, chars.end(), graph_utils::is_zero_digit)) {
        if (const std::optional<std::string> words = graph_utils::digitwise(text)) {
            write("", *words);
            return BARE_MOBILE_BONUS;
        }
    }
    // What is left must be a number written with its leading zero, of 9 to 11 digits in groups; a
    // text starting with another character has no telephone reading.
    if (!graph_utils::is_zero_digit(chars[0])) {
        return std::nullopt;
    }
    const std::optional<std::string> words = grouped(text, 9, 11, 2);
    if (!words) {
        return std::nullopt;
    }
    return write("", *words);
}

std::optional<std::string> money_tag(std::string_view text) {
    return numeric::tag_of(money_read, text);
}
std::optional<std::string> measure_tag(std::string_view text) {
    return numeric::tag_of(measure_read, text);
}
std::optional<std::string> telephone_tag(std::string_view text) {
    return numeric::tag_of(telephone_read, text);
}
// The null tag keeps the same decisions as money_tag but skips building the tag, so a caller can
// weigh a text before asking for its words.
std::optional<int64_t> money_cost(std::string_view text) {
    return money_read(text, nullptr);
}
std::optional<int64_t> measure_cost(std::string_view text) {
    return measure_read(text, nullptr);
}

}  // namespace talvex_textnorm::lang::pa::commerce
