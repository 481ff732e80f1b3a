/*
 * Tags a Roman numeral that stands beside a Bengali context word or carries a Bengali ordinal
 * ending. classify tries the forms in a fixed order and stops at the first match: century word
 * after, key word before, key word after, then a numeral with its own ending. The numeral is
 * checked against one table, and regnal_ordinal turns it into an ordinal where the form needs one.
 * The tables are loaded on first use and kept. Text that fits no form adds nothing to out.
 */
#include "roman.h"

#include "../../embedded.h"
#include "../../text.h"
#include "../common.h"
#include "date.h"
#include "lazy.h"
#include "text_util.h"

namespace talvex_textnorm::lang::bn::roman {

// Entries 14 to 19 (royal given names) and the papal names জন পল, বেনেডিক্ট and লিও are our own
// choice. A numeral after one of them is an ordinal, said before the name: এলিজাবেথ II is
// দ্বিতীয় এলিজাবেথ.
const std::vector<std::string_view> KEY_WORDS = {
    "অধ্যায়", "পর্ব",     "খণ্ড",   "ভাগ", "শ্রেণি", "শ্রেণী", "শতাব্দী",   "অঙ্ক", "দৃশ্য",   "ধারা",     "অনুচ্ছেদ", "পরিচ্ছেদ",
    "সর্গ",   "এডওয়ার্ড", "হেনরি", "জর্জ", "লুই",    "চার্লস", "এলিজাবেথ", "পোপ", "জন পল", "বেনেডিক্ট", "লিও",
};

namespace {

constexpr int32_t ID = 12;

// The inflected forms are listed one by one because classify compares the end of the text: XIX
// শতকের ends with শতকের but not with শতক.
constexpr std::string_view CENTURY_WORDS[] = {"শতাব্দী", "শতাব্দীর", "শতাব্দীতে", "শতক", "শতকের", "শতকে"};

const date::Map & numerals() {
    static const date::Map map = date::rows(talvex_textnorm_data("bn-roman-numerals.tsv"));
    return map;
}

// পোপ is left out although it is a key word: a numeral after it stays a cardinal and follows the
// key.
bool regnal(std::string_view key) {
    return key == "এডওয়ার্ড" || key == "হেনরি" || key == "জর্জ" || key == "লুই" || key == "চার্লস" || key == "এলিজাবেথ" ||
           key == "জন পল" || key == "বেনেডিক্ট" || key == "লিও";
}

// The ordinal after a regnal name: দ্বিতীয় for II, then the cardinal with তম past XX.
std::string regnal_ordinal(std::string_view numeral) {
    static const date::Map map = date::rows(talvex_textnorm_data("bn-regnal-ordinals.tsv"));
    const auto it = map.find(std::string(numeral));
    // at throws when the numeral has no row, so callers check is_numeral first.
    return it != map.end() ? it->second : numerals().at(std::string(numeral)) + "তম";
}

const date::Map & ordinal_exceptions() {
    static const date::Map map = date::rows(talvex_textnorm_data("bn-roman-ordinals.tsv"));
    return map;
}

// The letters and signs of the Bengali block; digits, currency signs and the danda are not.
bool is_bengali_letter(char32_t c) {
    // Both ends of a range count. The nukta at 0x9BC is inside, so য় passes as one code point
    // (0x9DF) or as য plus nukta.
    static constexpr char32_t RANGES[][2] = {
        {0x980, 0x983}, {0x985, 0x98C}, {0x98F, 0x990}, {0x993, 0x9A8}, {0x9AA, 0x9B0}, {0x9B2, 0x9B2},
        {0x9B6, 0x9B9}, {0x9BC, 0x9C4}, {0x9C7, 0x9C8}, {0x9CB, 0x9CE}, {0x9D7, 0x9D7}, {0x9DC, 0x9DD},
        {0x9DF, 0x9E3}, {0x9F0, 0x9F1}, {0x9FC, 0x9FC}, {0x9FE, 0x9FE},
    };
    for (const auto & range : RANGES) {
        if (c >= range[0] && c <= range[1]) {
            return true;
        }
    }
    return false;
}

bool is_numeral(std::string_view text) {
    return numerals().count(std::string(text)) > 0;
}

void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight, std::initializer_list<TagField> fields) {
    out.push_back({lazy::tag([&fields] { return class_tag("roman", fields, true); }), end, weight, ID});
}

bool separator(char c) {
    return c == ' ' || c == '-';
}

// Words of Bengali letters joined by blanks or hyphens.
bool trailing_key(std::string_view key) {
    for (const std::string_view part : common::split(key, ' ')) {
        for (const std::string_view segment : common::split(part, '-')) {
            const std::u32string chars = text::decode_utf8(segment);
            // An empty segment is refused by name, as all_of alone would accept it.
            if (chars.empty() || !std::all_of(chars.begin(), chars.end(), is_bengali_letter)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

// Within one first character the keys keep the order of KEY_WORDS. The map is built once, so the
// first call must come after KEY_WORDS has been initialized.
const std::unordered_map<char32_t, std::vector<std::string_view>> & keys_by_first() {
    static const auto map = [] {
        std::unordered_map<char32_t, std::vector<std::string_view>> by_first;
        for (const std::string_view key : KEY_WORDS) {
            by_first[common::first_char(key)].push_back(key);
        }
        return by_first;
    }();
    return map;
}

std::optional<std::string> spoken(std::string_view numeral) {
    const auto it = numerals().find(std::string(numeral));
    return it == numerals().end() ? std::nullopt : std::optional<std::string>(it->second);
}

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    // A century takes the ordinal before it: XX শতাব্দী বিংশ শতাব্দী, XIX শতকের ঊনবিংশ শতকের.
    for (const std::string_view word : CENTURY_WORDS) {
        // This loop runs before the KEY_WORDS loops because শতাব্দী is a key word too, and there
        // XX শতাব্দী would get a cardinal. The size test leaves at least one byte for the numeral
        // and keeps the index of the blank in range.
        if (text.size() > word.size() + 1 && common::ends_with(text, word) &&
            text[text.size() - word.size() - 1] == ' ' && is_numeral(text.substr(0, text.size() - word.size() - 1))) {
            const std::string_view numeral = text.substr(0, text.size() - word.size() - 1);
            push(out, end, 1000000,
                 {{"integer", numeral}, {"default_ordinal", regnal_ordinal(numeral)}, {"key_cardinal", word}});
            return;
        }
    }
    for (const std::string_view key : KEY_WORDS) {
        // After the key comes one separator and then nothing but the numeral, so পোপ জন পল II does
        // not match through পোপ.
        if (text.size() > key.size() + 1 && common::starts_with(text, key) && separator(text[key.size()]) &&
            is_numeral(text.substr(key.size() + 1))) {
            const std::string_view numeral = text.substr(key.size() + 1);
            if (regnal(key)) {
                push(out, end, 1100000,
                     {{"integer", numeral}, {"default_ordinal", regnal_ordinal(numeral)}, {"key_cardinal", common::nbsp_for_blanks(key)}});
                return;
            }
            push(out, end, 1100000, {{"key_cardinal", common::nbsp_for_blanks(key)}, {"integer", numeral}});
            return;
        }
    }
    for (const std::string_view key : KEY_WORDS) {
        if (text.size() > key.size() + 1 && common::ends_with(text, key) &&
            separator(text[text.size() - key.size() - 1]) && is_numeral(text.substr(0, text.size() - key.size() - 1))) {
            push(out, end, 1100000,
                 {{"integer", text.substr(0, text.size() - key.size() - 1)}, {"key_cardinal", common::nbsp_for_blanks(key)}});
            return;
        }
    }
    const size_t space = text.find(' ');
    // A blank at the very end has no word after it. Without this return the empty key would look
    // like a text with no blank at all.
    if (space != std::string_view::npos && space + 1 == text.size()) {
        return;
    }
    const std::string_view word = text.substr(0, space);
    const std::string_view key = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    if (!key.empty() && !trailing_key(key)) {
        return;
    }
    if (const auto ordinal = ordinal_exceptions().find(std::string(word)); ordinal != ordinal_exceptions().end()) {
        std::string_view numeral;
        // Finds the numeral inside the matched word by trying prefixes from the longest down, so
        // VII is found before VI or V. For Vম, four bytes long, lengths 4, 3 and 2 fail and 1
        // gives V.
        for (size_t length = word.size(); length > 0 && numeral.empty(); --length) {
            if (is_numeral(word.substr(0, length))) {
                numeral = word.substr(0, length);
            }
        }
        if (!numeral.empty()) {
            push(out, end, 1000000,
                 {{"integer", numeral}, {"default_ordinal", ordinal->second}, {"key_cardinal", common::nbsp_for_blanks(key)}});
            return;
        }
    }
    // তম is two characters of three UTF-8 bytes each, hence 6. XIVতম has 9 bytes: the first 3 are
    // looked up as XIV, and তম is put back after the cardinal. When the front is no numeral,
    // nothing is pushed.
    if (word.size() >= 6 && common::ends_with(word, "তম")) {
        if (const std::optional<std::string> number = spoken(word.substr(0, word.size() - 6))) {
            push(out, end, 1100000,
                 {{"integer", word.substr(0, word.size() - 6)}, {"default_ordinal", *number + "তম"}, {"key_cardinal", common::nbsp_for_blanks(key)}});
        }
    }
}

}  // namespace talvex_textnorm::lang::bn::roman
