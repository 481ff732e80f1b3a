/*
 * Loads the currency, quantity and per-unit tables, indexes them by character, and holds the
 * helpers that spell cents and rule out numbers no currency follows. Each table is read on first
 * use into a function-local static and kept for the life of the program; the indexes store
 * pointers into those rows, so the rows must not move or change afterwards. The scanner picks a
 * bucket by one character and then compares whole keys. may_have_numeric_currency relies on the
 * same indexes to reject a number cheaply before the full scan.
 */
#include "money_tables.h"

#include "../common.h"
#include "chars.h"
#include "decimal.h"
#include "numbers.h"

#include <functional>

namespace talvex_textnorm::lang::vi::taggers::money {

namespace {

using Rows = std::vector<KeyRow>;

// Files every admitted row under its first character, or its second with `skip_first`.
CharIndex unit_index(const Rows & rows, bool skip_first, const std::function<bool(const KeyRow &)> & admit) {
    // The index holds addresses of elements of `rows`, so pass a vector that outlives it and is no
    // longer growing. Rows keep their table order within a bucket, which fixes the order of
    // readings. Keys too short to have the indexed character are left out.
    CharIndex index;
    const size_t at = skip_first ? 1 : 0;
    for (const KeyRow & row : rows) {
        if (row.key.size() > at && (!admit || admit(row))) {
            index.add(row.key[at], &row);
        }
    }
    return index;
}

const Rows & currency_labels() {
    static const Rows ROWS = key_rows("vi-money-currencies.tsv");
    return ROWS;
}

const Rows & quantity_abbrs() {
    static const Rows ROWS = key_rows("vi-money-quantity-abbrs.tsv");
    return ROWS;
}

// An upper-case letter as currency codes use them ('A' to 'Z', 'Đ'): a letter that has a
// lower-case form of its own.
bool is_code_capital(char32_t c) {
    if (c >= U'A' && c <= U'Z') {
        return true;
    }
    if (c < 0xC0 || c >= 0x1F400 || !common::is_alphabetic(c)) {
        return false;
    }
    // 'Đ' maps to 'đ' and counts as a capital; 'đ' maps to itself and does not. A mapping to
    // several characters counts as a capital too.
    const std::u32string lower = text::lower_mapping(c);
    return !(lower.size() == 1 && lower[0] == c);
}

// Signs, keys ending in '$' or '¥', the rupee abbreviations and three-capital codes may
// stand before an amount; currency words and lower-case codes may not.
bool may_precede(const KeyRow & row) {
    // Reads the first and last characters, so the key must not be empty; unit_index checks the
    // size before it calls this. '$', 'US$' and 'VND' are admitted, 'đ' and 'đồng' are not.
    const std::u32string & k = row.key;
    if (!common::is_alphabetic(k.front()) || k.back() == U'$') {
        return true;
    }
    if (k.size() == 1) {
        return false;
    }
    if (k.back() == U'¥' || k == U"Rs" || k == U"rs" || k == U"Rs.") {
        return true;
    }
    return k.size() == 3 && is_code_capital(k[0]) && is_code_capital(k[1]) && is_code_capital(k[2]);
}

// Whether a currency key can begin at `position` after blanks.
bool currency_after_blanks(std::u32string_view chars, size_t position) {
    while (position < chars.size() && text::is_lattice_space(chars[position])) {
        ++position;
    }
    // Looks at the first character of keys only, so true means a currency is possible, not that
    // one is there.
    return !currency_index().at(chars, position).empty();
}

bool numeric_alias_initial() {
    // Worked out once. When a key begins with a digit or a mark, the end of the number no longer
    // shows where a currency could start, and the pre-test has to let everything through.
    static const bool ALIAS = [] {
        auto numeric = [](const Rows & rows) {
            for (const KeyRow & row : rows) {
                const char32_t c = row.key.front();
                if (common::is_ascii_digit(c) || c == U',' || c == U'.') {
                    return true;
                }
            }
            return false;
        };
        return numeric(currency_labels()) || numeric(quantity_abbrs());
    }();
    return ALIAS;
}

// The pre-test walks no further than this over digits and marks; a longer run is left to
// the scan, so the test costs the same at every position of a long number.
constexpr size_t MAX_NUMBER_RUN = 64;

// The quantity words worth trying after a number, by first letter, as numbers of
// Decimal::match_quantity_word.
constexpr std::array<size_t, 5> WORDS_AT_T = {1, 2, 4, 5, 7};
constexpr std::array<size_t, 2> WORDS_AT_N = {0, 3};
constexpr std::array<size_t, 1> WORDS_AT_L = {6};

}  // namespace

std::vector<KeyRow> key_rows(const char * name) {
    std::vector<KeyRow> rows;
    for (const std::vector<std::string> & columns : common::embedded_rows(name)) {
        // Rows without a second column or with an empty key are dropped, so users of the rows may
        // call key.front().
        if (columns.size() >= 2 && !columns[0].empty()) {
            rows.push_back({text::decode_utf8(columns[0]), columns[1]});
        }
    }
    return rows;
}

void CharIndex::add(char32_t c, const KeyRow * row) {
    // ASCII characters index an array directly and the rest go through a map; at() must split at
    // the same value.
    if (c < 128) {
        ascii_[c].push_back(row);
    } else {
        others_[c].push_back(row);
    }
}

const CharIndex::Bucket & CharIndex::at(char32_t c) const {
    static const Bucket EMPTY;
    if (c < 128) {
        return ascii_[c];
    }
    const auto found = others_.find(c);
    // An unknown character gives a shared empty bucket, so callers can loop over the result
    // without a test.
    return found == others_.end() ? EMPTY : found->second;
}

const CharIndex::Bucket & CharIndex::at(std::u32string_view chars, size_t position) const {
    static const Bucket EMPTY;
    return position < chars.size() ? at(chars[position]) : EMPTY;
}

bool word_at(std::u32string_view chars, size_t position, std::u32string_view key) {
    if (!common::starts_with(chars, position, key)) {
        return false;
    }
    const size_t end = position + key.size();
    // A key may not end inside a word: 'đ' is refused in 'đồng'. The rule applies only between two
    // letters, so 'VND' matches in 'VND5' and '$' matches before anything.
    return key.empty() || end >= chars.size() || !common::is_alphabetic(key.back()) ||
           !common::is_alphabetic(chars[end]);
}

const CharIndex & currency_index() {
    static const CharIndex INDEX = unit_index(currency_labels(), false, nullptr);
    return INDEX;
}

const CharIndex & prefix_currency_index() {
    static const CharIndex INDEX = unit_index(currency_labels(), false, may_precede);
    return INDEX;
}

const CharIndex & quantity_index() {
    // The table is copied and extended before the index takes addresses; a later push_back could
    // move the rows and leave its pointers dangling. The four added letters come after the table's
    // own entries in their buckets.
    static const Rows ENTRIES = [] {
        Rows rows = quantity_abbrs();
        rows.push_back({U"m", "triệu"});
        rows.push_back({U"M", "triệu"});
        rows.push_back({U"b", "tỷ"});
        rows.push_back({U"B", "tỷ"});
        return rows;
    }();
    static const CharIndex INDEX = unit_index(ENTRIES, false, nullptr);
    return INDEX;
}

std::optional<std::string_view> minor_label(std::u32string_view key) {
    static const Rows ROWS = key_rows("vi-money-currency-minor.tsv");
    // Needs an exact key and takes the first such row. The view points into the static rows and
    // stays valid.
    for (const KeyRow & row : ROWS) {
        if (row.key == key) {
            return std::string_view(row.words);
        }
    }
    return std::nullopt;
}

const CharIndex & per_base_index() {
    static const Rows ROWS = key_rows(PER_UNIT_BASES_DATA);
    static const CharIndex INDEX = unit_index(ROWS, false, nullptr);
    return INDEX;
}

const CharIndex & per_prefix_index() {
    static const Rows ROWS = key_rows(PER_UNIT_PREFIXES_DATA);
    static const CharIndex INDEX = unit_index(ROWS, false, nullptr);
    return INDEX;
}

const CharIndex & per_non_metric_index() {
    static const Rows ROWS = key_rows(PER_UNIT_NON_METRIC_DATA);
    // Filed under the second character because these keys start with '/'; by the first they would
    // all share one bucket.
    static const CharIndex INDEX = unit_index(ROWS, true, nullptr);
    return INDEX;
}

void append_cents(std::string & out, const Cents & cents) {
    graph_utils::spoken_number(cents.digits, cents.length, false, out);
}

std::optional<Cents> spell_cents(std::u32string_view digits) {
    CentsRun run;
    for (char32_t d : digits) {
        run.push(d);
    }
    return run.cents();
}

void CentsRun::push(char32_t digit) {
    // Keeps the first two digits; a later digit must be zero, and one that is not spoils the run
    // for good. '50' and '500' both remain 50 cents, '505' has none.
    if (count_ < 2) {
        first_[count_] = digit;
    } else if (digit != U'0') {
        zero_tail_ = false;
    }
    ++count_;
}

std::optional<Cents> CentsRun::cents() const {
    if (count_ == 0 || !zero_tail_) {
        return std::nullopt;
    }
    const char a = static_cast<char>(first_[0]);
    // A lone digit counts as tens, so '5' becomes '50'. Then '05' is shortened to '5', '25' stays
    // as it is, and '0' or '00' gives no cents at all.
    const char b = count_ >= 2 ? static_cast<char>(first_[1]) : '0';
    Cents cents;
    if (b == '0') {
        if (a == '0') {
            return std::nullopt;
        }
        cents.length = 2;
        cents.digits[0] = a;
        cents.digits[1] = '0';
    } else if (a == '0') {
        cents.length = 1;
        cents.digits[0] = b;
    } else {
        cents.length = 2;
        cents.digits[0] = a;
        cents.digits[1] = b;
    }
    // Cents that could not be priced are refused here, so append_cents is not given digits without
    // a spoken form by this route.
    if (!graph_utils::cardinal_cost(cents.digits, cents.length)) {
        return std::nullopt;
    }
    return cents;
}

bool may_have_numeric_currency(std::u32string_view chars, size_t start) {
    if (numeric_alias_initial()) {
        return true;
    }
    const size_t count = chars.size();
    size_t i = start;
    bool only_digits = true;
    while (i < count && (common::is_ascii_digit(chars[i]) || chars[i] == U'.' || chars[i] == U',')) {
        only_digits = only_digits && common::is_ascii_digit(chars[i]);
        // `i` - `start` digits have been accepted and another one stands at `i`, so the run is
        // already one digit too long.
        if (only_digits && i - start == MAX_NUMBER_DIGITS) {
            // No amount reads more digits than that without a mark.
            return false;
        }
        // Giving up means true: the scan may then be run for nothing, but no amount is lost.
        if (i - start == MAX_NUMBER_RUN) {
            return true;
        }
        ++i;
    }
    if (i >= count) {
        // The number runs to the end of the text, so nothing can follow it.
        return false;
    }
    if (currency_after_blanks(chars, i)) {
        return true;
    }
    for (const KeyRow * entry : quantity_index().at(chars[i])) {
        const size_t c = i + entry->key.size();
        if (!common::starts_with(chars, i, entry->key) || c >= count) {
            continue;
        }
        // The second test covers one digit after the abbreviation. In '2tr5 USD' the number ends
        // at 1, 'tr' ends at 3, '5' stands there, and the currency is found from 4 on.
        if (currency_after_blanks(chars, c) ||
            (common::is_ascii_digit(chars[c]) && currency_after_blanks(chars, c + 1))) {
            return true;
        }
    }
    // Skips one plain space before a quantity word. In '5 triệu đồng' the word starts at 2 and
    // ends at 7, and a currency can begin at 8 after the blank.
    const size_t j = chars[i] == U' ' ? i + 1 : i;
    if (j >= count) {
        return false;
    }
    auto any_word = [&](const auto & words) {
        for (size_t word : words) {
            const std::optional<size_t> end = decimal::Decimal::match_quantity_word(chars, j, word);
            if (end && currency_after_blanks(chars, *end)) {
                return true;
            }
        }
        return false;
    };
    switch (chars[j]) {
    case U't':
        return any_word(WORDS_AT_T);
    case U'n':
        return any_word(WORDS_AT_N);
    case U'l':
        return any_word(WORDS_AT_L);
    default:
        return false;
    }
}

}  // namespace talvex_textnorm::lang::vi::taggers::money
