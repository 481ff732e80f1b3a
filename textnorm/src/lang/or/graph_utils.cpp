/*
 * Turns digits, ASCII or Odia, into Odia number words. Text goes through digit one character at a
 * time; cardinal_of_at_most gathers the value and hands it to spell_into, which guards the upper
 * limit before spell does the work by recursion over SCALES and NUMBER_WORDS. Callers that already
 * hold a value use spell_into directly and choose the separator and the form of a lone hundred.
 * There is no state beyond the constant tables.
 */
#include "graph_utils.h"

#include "../../text.h"

namespace talvex_textnorm::lang::odia::graph_utils {

const std::array<std::string_view, 100> NUMBER_WORDS = {
    "ଶୂନ୍ୟ",    "ଏକ",      "ଦୁଇ",      "ତିନି",     "ଚାରି",      "ପାଞ୍ଚ",      "ଛଅ",       "ସାତ",      "ଆଠ",      "ନଅ",
    "ଦଶ",      "ଏଗାର",    "ବାର",      "ତେର",      "ଚଉଦ",      "ପନ୍ଦର",     "ଷୋଳ",      "ସତର",     "ଅଠର",     "ଊଣେଇଶ",
    "କୋଡ଼ିଏ",   "ଏକୋଇଶ",   "ବାଇଶ",     "ତେଇଶ",     "ଚଉବିଶ",    "ପଚିଶ",      "ଛବିଶ",     "ସତାଇଶ",   "ଅଠାଇଶ",   "ଊଣାତିରିଶ",
    "ତିରିଶ",    "ଏକତିରିଶ", "ବତିଶ",     "ତେତିଶ",    "ଚଉତିରିଶ",  "ପଞ୍ଚତିରିଶ", "ଛତିଶ",     "ସତତିରିଶ", "ଅଠତିରିଶ", "ଊଣଚାଳିଶ",
    "ଚାଳିଶ",    "ଏକଚାଳିଶ", "ବୟାଳିଶ",   "ତେତାଳିଶ",  "ଚଉରାଳିଶ",  "ପଞ୍ଚଚାଳିଶ", "ଛେଚାଳିଶ",  "ସତଚାଳିଶ", "ଅଠଚାଳିଶ", "ଊଣପଚାଶ",
    "ପଚାଶ",     "ଏକାବନ",   "ବାବନ",     "ତେପନ",     "ଚଉବନ",     "ପଞ୍ଚାବନ",   "ଛପନ",      "ସତାବନ",   "ଅଠାବନ",   "ଊଣଷାଠିଏ",
    "ଷାଠିଏ",    "ଏକଷଠି",   "ବାଷଠି",    "ତେଷଠି",    "ଚଉଷଠି",    "ପଞ୍ଚଷଠି",   "ଛଅଷଠି",    "ସତଷଠି",   "ଅଠଷଠି",   "ଊଣସତୁରୀ",
    "ସତୁରୀ",    "ଏକସତୁରୀ", "ବାସତୁରୀ",  "ତେସତୁରୀ",  "ଚଉସତୁରୀ",  "ପଞ୍ଚସତୁରୀ", "ଛଅସତୁରୀ",  "ସତସତୁରୀ", "ଅଠସତୁରୀ", "ଊଣାଶୀ",
    "ଅଶୀ",      "ଏକାଶୀ",   "ବୟାଶୀ",    "ତେରାଶୀ",   "ଚଉରାଶୀ",   "ପଞ୍ଚାଶୀ",   "ଛିଆଶୀ",    "ସତାଶୀ",   "ଅଠାଶୀ",   "ଊଣାନବେ",
    "ନବେ",      "ଏକାନବେ",  "ବୟାନବେ",   "ତେରାନବେ",  "ଚଉରାନବେ",  "ପଞ୍ଚାନବେ",  "ଛିଆନବେ",   "ସତାନବେ",  "ଅଠାନବେ",  "ନିଆଁନବେ",
};

namespace {

struct Scale {
    uint64_t value;
    std::string_view word;
};

// Largest first: spell takes the first scale that fits, so with ହଜାର ahead 250,000 would be
// counted in thousands, not in ଲକ୍ଷ.
constexpr Scale SCALES[] = {
    {100000000000ULL, "ଖରବ"}, {1000000000ULL, "ଅରବ"}, {10000000ULL, "କୋଟି"}, {100000ULL, "ଲକ୍ଷ"}, {1000ULL, "ହଜାର"},
};

// Appends to `out`, splitting at the first scale that fits: 205,100 is 2 ଲକ୍ଷ, then 5,100 is 5
// ହଜାର, then 100, which becomes ଶହେ or ଏକ ଶହ by the flag. A remainder of 0 adds nothing, so ଶୂନ୍ୟ
// is written only when the value as a whole is 0.
void spell(std::string & out, uint64_t value, std::string_view separator, bool hundred_with_one) {
    if (value < 100) {
        out += NUMBER_WORDS[value];
        return;
    }
    if (value < 1000) {
        if (value == 100 && !hundred_with_one) {
            out += "ଶହେ";
            return;
        }
        out += NUMBER_WORDS[value / 100];
        out += separator;
        out += "ଶହ";
        if (value % 100 != 0) {
            out += separator;
            out += NUMBER_WORDS[value % 100];
        }
        return;
    }
    for (const Scale & s : SCALES) {
        if (value >= s.value) {
            // Only the count of the top scale word passes 99: 12,500 ଖରବ.
            spell(out, value / s.value, separator, hundred_with_one);
            out += separator;
            out += s.word;
            if (value % s.value != 0) {
                out += separator;
                spell(out, value % s.value, separator, hundred_with_one);
            }
            return;
        }
    }
}

}  // namespace

std::optional<unsigned> digit(char32_t c) {
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned>(c - '0');
    }
    if (c >= 0x0B66 && c <= 0x0B6F) {
        return static_cast<unsigned>(c - 0x0B66);
    }
    return std::nullopt;
}

std::optional<std::vector<unsigned>> digit_values(std::string_view text) {
    std::vector<unsigned> values;
    // next_char moves `i` on by a whole UTF-8 character, so the loop has no step of its own; empty
    // text gives an empty list, not nothing.
    for (size_t i = 0; i < text.size();) {
        const std::optional<unsigned> d = digit(text::next_char(text, i));
        if (!d) {
            return std::nullopt;
        }
        values.push_back(*d);
    }
    return values;
}

void spell_into(std::string & out, uint64_t value, std::string_view separator, bool hundred_with_one) {
    if (value < SPOKEN_LIMIT) {
        spell(out, value, separator, hundred_with_one);
    }
}

std::optional<std::string> cardinal(std::string_view text) {
    return cardinal_of_at_most(text, MAX_DIGITS);
}

std::optional<std::string> cardinal_of_at_most(std::string_view text, size_t max_digits) {
    // The digits are read in place: most texts tried here are no number.
    uint64_t value = 0;
    size_t count = 0;
    bool zero_first = false;
    for (size_t i = 0; i < text.size(); ++count) {
        const std::optional<unsigned> d = digit(text::next_char(text, i));
        // The limit is tested before the digit is added; with max_digits at 18 or less the value
        // stays below SPOKEN_LIMIT and cannot overflow.
        if (!d || count == max_digits) {
            return std::nullopt;
        }
        zero_first = zero_first || (count == 0 && *d == 0);
        value = value * 10 + *d;
    }
    // "0" passes and is ଶୂନ୍ୟ, while "007" and empty text give nothing.
    if (count == 0 || (zero_first && count > 1)) {
        return std::nullopt;
    }
    std::string out;
    spell_into(out, value, " ", false);
    return out;
}

}  // namespace talvex_textnorm::lang::odia::graph_utils
