/*
 * Turns blank-separated tokens back into running text by deciding, for each token in order,
 * whether a blank goes before it and what separator it leaves for the next one. detokenize decodes
 * the input, splits it into tokens and sends each through a chain of rules whose order matters,
 * since the first match wins. The currency and letter sets that the rules consult load on first
 * use. Quote marks are paired by counting, so the result for one quote depends on those before it.
 */
#include "moses.h"

#include "embedded.h"
#include "fatal.h"

#include <algorithm>
#include <utility>

namespace talvex_textnorm::moses {

// The constexpr constructor stores only the data name, so these globals need no start-up code and
// the data is read at the first lookup.
const CharSet IS_SC("moses_currency.txt");
const CharSet IS_ALPHA("moses_alpha.txt");

std::vector<char32_t> sorted_chars(std::string_view text) {
    const std::u32string chars = text::decode_utf8(text);
    std::vector<char32_t> out(chars.begin(), chars.end());
    std::sort(out.begin(), out.end());
    // unique drops only neighbouring repeats, so the sort must come first: "baab" becomes a, b.
    // CharSet::contains relies on the same order for its binary search.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

const std::vector<char32_t> & CharSet::chars() const {
    // Threads that arrive during the first load wait here until the vector is complete. CharSet
    // does not delete the vector, so the returned reference stays usable after the call.
    std::call_once(once_, [this] {
        chars_ = new std::vector<char32_t>(sorted_chars(talvex_textnorm_data(data_name_)));
        if (chars_->empty()) {
            fatal(std::string("empty character set ") + data_name_);
        }
    });
    return *chars_;
}

bool CharSet::contains(char32_t c) const {
    const std::vector<char32_t> & set = chars();
    return std::binary_search(set.begin(), set.end(), c);
}

namespace {

constexpr std::pair<char32_t, char32_t> CJK_RANGES[] = {
    {0x1100, 0x11FF},   {0x2E80, 0xA4CF},   {0xA840, 0xA87F},   {0xAC00, 0xD7AF},
    {0xF900, 0xFAFF},   {0xFE30, 0xFE4F},   {0xFF65, 0xFFDC},   {0x17000, 0x18AFF},
    {0x1B000, 0x1B12F}, {0x1B170, 0x1B2FF}, {0x20000, 0x2FFFF},
};

bool is_cjk(char32_t c) {
    for (const auto & [low, high] : CJK_RANGES) {
        if (c > low && c < high) {
            return true;
        }
    }
    return false;
}

template <class Pred> bool all_chars(std::u32string_view token, Pred pred) {
    return std::all_of(token.begin(), token.end(), pred);
}

std::string replace_all(std::string text, std::string_view from, std::string_view to) {
    std::string out;
    size_t at = 0;
    // Resumes after each match, so inserted text is not searched again. `from` must not be empty,
    // because the cursor advances by its length.
    for (size_t hit; (hit = text.find(from, at)) != std::string::npos; at = hit + from.size()) {
        out.append(text, at, hit - at).append(to);
    }
    return out.append(text, at, std::string::npos);
}

}  // namespace

std::string detokenize(std::string_view input, std::string_view code) {
    std::string joined(input);
    if (joined.find("@-@") != std::string::npos) {
        // The padding lets a mark at either end of the text match as well: "a @-@ b" becomes " a-b
        // ", and the extra blanks vanish in the tokenizing below.
        joined = replace_all(" " + joined + " ", " @-@ ", "-");
    }
    const std::u32string chars = text::decode_utf8(joined);
    std::vector<std::u32string_view> tokens;
    for (size_t i = 0; i < chars.size();) {
        if (text::is_py_space(chars[i])) {
            ++i;
            continue;
        }
        const size_t start = i;
        while (i < chars.size() && !text::is_py_space(chars[i])) {
            ++i;
        }
        // A token starts at a character that is not a space, so it has at least one code point and
        // token[0] below is valid. The views point into `chars`, which must outlive them.
        tokens.emplace_back(chars.data() + start, i - start);
    }

    std::vector<std::pair<std::u32string, size_t>> quotes = {
        {U"'", 0}, {U"\"", 0}, {U"``", 0}, {U"`", 0}, {U"''", 0},
    };
    char32_t opened = 0;  // the mark that opened the double quote still open, if any
    std::u32string out;
    // What the previous token left to be put before the next one. In "( a )" the bracket leaves it
    // empty, "a" follows directly, and ")" ignores it, giving "(a)" after the final strip.
    std::u32string_view separator = U" ";
    for (size_t k = 0; k < tokens.size(); ++k) {
        const std::u32string_view token = tokens[k];
        const std::u32string_view previous = k > 0 ? tokens[k - 1] : std::u32string_view();
        auto attach = [&](bool with_separator, std::u32string_view next_separator) {
            if (with_separator) {
                out += separator;
            }
            out += token;
            separator = next_separator;
        };
        if (is_cjk(token[0]) && code != "ko") {
            // The blank is dropped only between two CJK neighbours, so 你 好 joins to 你好. Korean
            // skips this rule and keeps its word spacing.
            attach(previous.empty() || !is_cjk(previous.back()), U" ");
        } else if (all_chars(token, [](char32_t c) { return IS_SC.contains(c) || text::among(U"([{\u00A1\u00BF", c); })) {
            attach(true, U"");
        } else if (all_chars(token, [](char32_t c) { return text::among(U",.?!:;\\%}])", c); })) {
            attach(false, U" ");
        } else if (code == "en" && k > 0 && token.size() > 1 && token[0] == '\'' && IS_ALPHA.contains(token[1])) {
            // Joins English contractions, "it 's" to "it's". A lone apostrophe fails the length
            // test and goes on to the quote rule.
            attach(false, U" ");
        } else if (all_chars(token, [](char32_t c) { return text::among(U"\"'`\u201E\u201C", c); })) {
            const bool curly = all_chars(token, [](char32_t c) { return text::among(U"\u201C\u201D\u201E", c); });
            const std::u32string key = curly ? U"\"" : std::u32string(token);
            auto it = std::find_if(quotes.begin(), quotes.end(), [&](const auto & q) { return q.first == key; });
            if (it == quotes.end()) {
                quotes.emplace_back(key, 0);
                // emplace_back may move the elements, so the iterator has to be taken anew.
                it = quotes.end() - 1;
            }
            // A “ after an open “ opens anew: the ” between them stayed with its word.
            const bool reopens = token == U"\u201C" && opened == U'\u201C';
            // An odd count means that a quote of this key is open, so this mark closes it: `" a "`
            // takes the count to 1 and then 2, giving `"a"`.
            if (it->second % 2 == 1 && !reopens) {
                ++it->second;
                attach(false, U" ");
            } else if (code == "en" && token == U"'" && !previous.empty() && previous.back() == 's') {
                // An English plural possessive, "boys '" to "boys'". The count stays as it was, so
                // the apostrophe opens no quote.
                attach(false, U" ");
            } else {
                it->second += reopens ? 0 : 1;
                attach(true, U"");
            }
            if (key == U"\"") {
                opened = it->second % 2 == 1 ? token.back() : 0;
            }
        } else {
            attach(true, U" ");
        }
    }
    return std::string(text::py_strip(text::squeeze_spaces(text::encode_utf8(out))));
}

}  // namespace talvex_textnorm::moses
