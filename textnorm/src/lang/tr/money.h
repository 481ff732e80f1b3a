#pragma once

// Turkish money: the currency tables and their indexes, amounts with a currency symbol
// before or after them, scale letters and words, dollar prefixes, rates and ranges.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::tr::money {

struct Currency {
    std::string symbol;
    std::string name;
    std::string minor;
};

// The rows of a tab-separated currency text followed by those of the common text; the
// first row of a symbol wins.
std::vector<Currency> load_currencies(std::string_view text);

struct Tables {
    std::vector<Currency> prefix;
    std::vector<Currency> suffix;
    std::array<std::vector<const Currency *>, 256> prefix_index;  // by first byte
    std::array<std::vector<const Currency *>, 256> suffix_index;  // by last byte
    std::array<std::vector<std::string>, 256> suffix_words;       // by first byte
    std::vector<char32_t> prefix_initials;
};

const Tables & tables();

// Whether `c` is a mark no amount, scale, sign, rate or dash holds: only a currency symbol
// brings one into a reading.
bool is_symbol_mark(char32_t c);
// The most such marks a reading holds: two symbols (a range) of the most marks.
size_t most_reading_marks();

// The prefix rows whose symbol starts `text`, and the suffix rows whose symbol ends it.
std::vector<const Currency *> prefix_match(std::string_view text);
std::vector<const Currency *> suffix_match(std::string_view text);
bool is_prefix_initial(char32_t c);
// Whether `word` (or a word that starts so) may follow the number of an amount: a word of a
// suffix symbol or a scale word ("bin", "milyon", "milyar").
bool is_suffix_word(std::string_view word);
bool is_suffix_word_start(std::string_view word);

std::vector<std::string> amount(std::string_view text, std::string_view name, std::string_view minor,
                                std::string_view sign);
size_t amount_count(std::string_view text);
std::vector<std::string> basic(std::string_view text);
size_t basic_count(std::string_view text);
// `text` without a case suffix after an apostrophe that follows its currency ("100 TL'ye").
std::string_view without_case_suffix(std::string_view text);
std::vector<std::string> readings(std::string_view text);
size_t count(std::string_view text);
std::optional<std::string> simple_tag(std::string_view text);

}  // namespace talvex_textnorm::lang::tr::money
