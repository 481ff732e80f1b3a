#include "serial.h"

#include "../../text.h"
#include "address.h"
#include "mod.h"
#include "numeric.h"

#include <array>
#include <bitset>
#include <unordered_set>

namespace talvex_textnorm::lang::gu::serial {

namespace {

constexpr char32_t FIRST_GUJARATI = 0x0A81;

}  // namespace

std::string_view letters_text() {
    static const std::string_view TEXT = data("gu-letters.tsv");
    return TEXT;
}
std::string_view power_text() {
    static const std::string_view TEXT = data("gu-power-words.tsv");
    return TEXT;
}
std::string_view symbol_text() {
    static const std::string_view TEXT = data("gu-symbol-words.tsv");
    return TEXT;
}

bool gu(char32_t c) {
    static const std::bitset<127> CHARS_INDEX = [] {
        std::bitset<127> flags;
        for (const Row & row : rows(letters_text())) {
            if (row.key.size() < 3) {
                continue;
            }
            size_t i = 0;
            const char32_t k = text::next_char(row.key, i);
            if (k >= FIRST_GUJARATI && k <= 0x0AFF) {
                flags.set(k - FIRST_GUJARATI);
            }
        }
        return flags;
    }();
    return c >= FIRST_GUJARATI && c <= 0x0AFF && CHARS_INDEX.test(c - FIRST_GUJARATI);
}

std::optional<std::string_view> table(std::string_view table_text, std::string_view key) {
    static const RowIndex POWERS = row_index(power_text());
    static const RowIndex SYMBOLS = row_index(symbol_text());
    if (table_text.data() == power_text().data()) {
        return find(POWERS, key);
    }
    if (table_text.data() == symbol_text().data()) {
        return find(SYMBOLS, key);
    }
    return row_value(table_text, key);
}

std::optional<std::string_view> letter(char32_t c) {
    static const std::array<std::string_view, 26> LETTER_INDEX = [] {
        std::array<std::string_view, 26> names{};
        for (const Row & row : rows(address::letter_text())) {
            if (row.key.size() == 1 && row.key[0] >= 'A' && row.key[0] <= 'Z') {
                names[static_cast<size_t>(row.key[0] - 'A')] = row.value;
            }
        }
        return names;
    }();
    if (c < 'A' || c > 'Z' || LETTER_INDEX[c - 'A'].empty()) {
        return std::nullopt;
    }
    return LETTER_INDEX[c - 'A'];
}

bool excluded(std::string_view text) {
    static const std::unordered_set<std::string_view> EXCEPTIONS = [] {
        std::unordered_set<std::string_view> keys;
        for (const Row & row : rows(numeric::exception_text())) {
            keys.insert(row.key);
        }
        return keys;
    }();
    return EXCEPTIONS.count(text) > 0;
}

void classify(std::string_view, size_t, std::vector<lattice::Candidate> &) {}

}  // namespace talvex_textnorm::lang::gu::serial
