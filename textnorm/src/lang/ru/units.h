#pragma once

// The nouns that follow Russian numbers (currencies, minor units, quantity words, measure
// units) with their gender and forms, the agreement of number words with them, and the
// indexes that find them by the first or last character of a text.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::ru::units {

enum class Form : uint8_t { One = 0, Few = 1, Many = 2, Genitive = 3 };
enum class Gender : uint8_t { Masculine = 0, Feminine = 1, Neuter = 2 };

struct Noun {
    std::string key;
    std::string forms[4];  // by Form
    std::string accusative;
    Gender      gender = Gender::Masculine;

    const std::string & form(Form f) const { return forms[static_cast<size_t>(f)]; }
};

using Nouns = std::vector<Noun>;

// Nouns by the first and by the last character of their keys, with their table positions.
class EdgeIndex {
public:
    using Entries = std::vector<std::pair<size_t, const Noun *>>;

    explicit EdgeIndex(const Nouns & nouns);
    // The nouns listed for the first and for the last character of `text`.
    std::pair<const Entries &, const Entries &> matching(std::string_view text) const;
    // Whether some key begins with `c`.
    bool has_first(char32_t c) const { return first_.count(c) != 0; }
    // Whether some key occurs in `chars` at `pos`.
    bool starts_at(std::u32string_view chars, size_t pos) const;
    // The nouns of both lists, each once, in table order.
    std::vector<const Noun *> merged(std::string_view text) const;

private:
    std::unordered_map<char32_t, Entries> first_;
    std::unordered_map<char32_t, Entries> last_;
};

// Nouns by the last character of their keys.
class SuffixIndex {
public:
    explicit SuffixIndex(const Nouns & nouns);
    const std::vector<const Noun *> & matching(std::string_view text) const;

private:
    std::unordered_map<char32_t, std::vector<const Noun *>> last_;
};

const Nouns & major_currencies();
const Nouns & minor_currencies();
const Nouns & minor_written_currencies();
const Nouns & unit_nouns();
const Nouns & quantity_nouns();

const EdgeIndex &   major_edges();
const EdgeIndex &   minor_edges();
const SuffixIndex & major_suffixes();
const SuffixIndex & unit_suffixes();
const SuffixIndex & quantity_suffixes();
const SuffixIndex & minor_written_suffixes();

// Every character of every noun key.
const std::unordered_set<char32_t> & grammar_chars();
// The strings after which a blank may go on with an amount, by their last character.
const std::unordered_map<char32_t, std::vector<std::string>> & space_predecessors();

// The number words with their last word in the noun's gender, a blank, and the noun's form.
std::string agree(std::string_view words, Form form, const Noun & noun);
// The form a whole count governs.
Form count_form(uint64_t n);

// The noun of `nouns` whose key is exactly `key`, or none.
const Noun * find(const Nouns & nouns, std::string_view key);

// Whether `text` ends with `key`; `before` is then the text before it less one blank or
// no-break space standing directly before the key.
bool ends_with_key(std::string_view text, std::string_view key, std::string_view & before);

}  // namespace talvex_textnorm::lang::ru::units
