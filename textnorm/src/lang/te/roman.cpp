/*
 * Turns a span holding a Roman numeral from 1 to 99 into lattice candidates with a "roman" tag,
 * provided that the span also shows what is counted. Both entry points check the numeral against
 * one table, built at first use, that maps its standard spelling to a Telugu cardinal and ordinal.
 * classify takes a whole span and tries the context word before the numeral, then after it, then
 * the ordinal ending. classify_regnal looks around a position in a longer text instead, and leaves
 * numerals beside a context word to classify.
 */
#include "roman.h"

#include "../../text.h"
#include "../common.h"
#include "lazy.h"
#include "numbers.h"

#include <array>
#include <unordered_map>

namespace talvex_textnorm::lang::te::roman {

namespace {

constexpr int64_t ROMAN_WEIGHT = 1100000;

struct Words {
    std::string cardinal;
    std::string ordinal;
};

// The standard upper-case numerals of 1 to 99 with their cardinal and ordinal words.
const std::unordered_map<std::string, Words> & numerals() {
    // Built on the first call and only read afterwards, so the pointers from lookup and the views
    // from spoken and ordinal stay valid as long as the program runs.
    static const std::unordered_map<std::string, Words> MAP = [] {
        constexpr std::array<std::string_view, 10> TENS = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
        constexpr std::array<std::string_view, 10> UNITS = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
        std::unordered_map<std::string, Words> map;
        // 49 joins TENS[4] "XL" and UNITS[9] "IX" to "XLIX". Starting at 1 keeps the empty string
        // out of the keys, and spellings the two tables cannot form, such as "IIII" or "IL", are
        // not found.
        for (uint32_t n = 1; n < 100; ++n) {
            map[std::string(TENS[n / 10]) + std::string(UNITS[n % 10])] =
                Words{std::string(numbers::below_100(n)), *numbers::spell_ordinal(n)};
        }
        return map;
    }();
    return MAP;
}

const Words * lookup(std::string_view numeral) {
    const auto it = numerals().find(std::string(numeral));
    return it == numerals().end() ? nullptr : &it->second;
}

bool is_context_word(std::string_view word) {
    return common::contains(CONTEXT_WORDS, word);
}

// A context word after a numeral, bare or with a case ending ("శతాబ్దంలో", "తరగతికి",
// "శతాబ్దానికి").
bool counted_word(std::string_view word) {
    constexpr std::string_view ENDINGS[] = {"లో", "లోని", "కి", "కు", "తో", "పు", "నుండి"};
    constexpr std::string_view M_ENDINGS[] = {"ానికి", "ాన్ని", "ాల", "ాలు"};
    constexpr std::string_view M = "ం";
    for (const std::string_view key : CONTEXT_WORDS) {
        if (word == key) {
            return true;
        }
        if (common::starts_with(word, key) && common::contains(ENDINGS, word.substr(key.size()))) {
            return true;
        }
        // "శతాబ్దం" drops its final sign before these endings: the stem "శతాబ్ద" and "ానికి" make
        // "శతాబ్దానికి". A key without the sign gives an empty stem, which must be skipped because
        // it begins any word.
        const std::string_view stem = common::ends_with(key, M) ? key.substr(0, key.size() - M.size()) : std::string_view();
        if (!stem.empty() && common::starts_with(word, stem) && common::contains(M_ENDINGS, word.substr(stem.size()))) {
            return true;
        }
    }
    return false;
}

void push(std::vector<lattice::Candidate> & out, size_t end,
          std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    out.push_back({lazy::tag([&] {
                       std::string tag;
                       common::TagWriter w(tag, "roman");
                       tag += "preserve_order: true";
                       for (const auto & [name, value] : fields) {
                           tag += ' ';
                           common::field(tag, name, common::nbsp_for_blanks(value));
                       }
                       w.close();
                       return tag;
                   }),
                   end, ROMAN_WEIGHT, ROMAN_ID});
}

}  // namespace

const std::vector<std::string_view> CONTEXT_WORDS = {
    "అధ్యాయం", "భాగం", "చంద్రయాన్", "ప్రపంచ యుద్ధం", "యుద్ధం", "తరగతి", "ఖండం", "అంకం", "సర్గ",
    "సర్గం",    "విభాగం", "సంపుటి", "శతాబ్దం", "శతాబ్దము", "దశ", "పాఠం", "కాండం",
    // Borrowed nouns a numeral counts ("గ్రూప్ II"), not names.
    "గ్రూప్", "గ్రేడ్", "టైప్", "క్లాస్", "ఫేజ్", "లెవల్", "పార్ట్", "సీజన్",
};

std::optional<std::string_view> spoken(std::string_view numeral) {
    const Words * w = lookup(numeral);
    return w ? std::optional<std::string_view>(w->cardinal) : std::nullopt;
}

std::optional<std::string_view> ordinal(std::string_view numeral) {
    const Words * w = lookup(numeral);
    return w ? std::optional<std::string_view>(w->ordinal) : std::nullopt;
}

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    for (const std::string_view word : CONTEXT_WORDS) {
        // The size test leaves at least one byte for the numeral and keeps the index in range. The
        // separator test stops "సర్గ" from matching inside "సర్గం IV".
        if (text.size() > word.size() + 1 && common::starts_with(text, word) &&
            (text[word.size()] == ' ' || text[word.size()] == '-')) {
            const std::string_view numeral = text.substr(word.size() + 1);
            if (lookup(numeral) != nullptr) {
                push(out, end, {{"key_cardinal", word}, {"integer", numeral}});
            }
        }
    }
    // A blank is preferred to a hyphen, and the first one is taken, so a context word of two words
    // stays whole after the numeral: "II ప్రపంచ యుద్ధం" splits after "II".
    size_t split = text.find(' ');
    if (split == std::string_view::npos) {
        split = text.find('-');
    }
    if (split != std::string_view::npos && lookup(text.substr(0, split)) != nullptr &&
        counted_word(text.substr(split + 1))) {
        push(out, end, {{"integer", text.substr(0, split)}, {"key_cardinal", text.substr(split + 1)}});
    }
    const size_t blank = text.find(' ');
    const std::string_view first = text.substr(0, blank);
    constexpr std::string_view VA = "వ";
    if (!common::ends_with(first, VA)) {
        return;
    }
    const std::string_view numeral = first.substr(0, first.size() - VA.size());
    const std::optional<std::string_view> words = ordinal(numeral);
    if (!words) {
        return;
    }
    if (blank == std::string_view::npos) {
        push(out, end, {{"integer", numeral}, {"default_ordinal", *words}});
    } else if (is_context_word(text.substr(blank + 1))) {
        // Only a bare context word is accepted after the ordinal, so "XXIవ శతాబ్దం" passes but
        // "XXIవ శతాబ్దంలో" adds nothing here.
        push(out, end, {{"integer", numeral}, {"default_ordinal", *words}, {"key_cardinal", text.substr(blank + 1)}});
    }
}

void classify_regnal(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    const std::optional<common::RegnalNumeral> r = common::regnal_numeral(chars, start, 0x0C00, 0x0C7F, "IVXL");
    const Words * w = r ? lookup(r->numeral) : nullptr;
    // "అధ్యాయం IV" is read by classify as a cardinal; an ordinal candidate of the same weight
    // would compete with it.
    if (w == nullptr || is_context_word(r->word_before)) {
        return;
    }
    std::string tag;
    common::TagWriter t(tag, "roman");
    tag += "preserve_order: true ";
    common::field(tag, "integer", r->numeral);
    tag += ' ';
    common::field(tag, "default_ordinal", common::nbsp_for_blanks(w->ordinal));
    t.close();
    out.push_back({std::move(tag), r->end, ROMAN_WEIGHT, ROMAN_ID});
}

}  // namespace talvex_textnorm::lang::te::roman
