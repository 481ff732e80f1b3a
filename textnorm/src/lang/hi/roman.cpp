#include "roman.h"

#include "../../text.h"
#include "../common.h"
#include "mod.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace talvex_textnorm::lang::hi::roman {

namespace {

constexpr int64_t WEIGHT = 1100000;
constexpr int64_t EXCEPTION_WEIGHT = 1000000;
// The longest numeral of 1 to 100 ("LXXXVIII").
constexpr size_t MAX_NUMERAL = 8;

using Map = TextMap;

const Map & numerals() {
    static const Map MAP = map_of("hi-roman.tsv");
    return MAP;
}
const Map & exceptions() {
    static const Map MAP = map_of("hi-roman-ordinals.tsv");
    return MAP;
}
const Map & respellings() {
    static const Map MAP = map_of("hi-ordinal-variants.tsv");
    return MAP;
}

const std::vector<std::string_view> & pieces() {
    static const std::vector<std::string_view> PIECES = lines_of("hi-devanagari-pieces.txt");
    return PIECES;
}

const Map & regnal_ordinals() {
    static const Map MAP = map_of("hi-regnal-ordinals.tsv");
    return MAP;
}

// Whether a word is a regnal name, after which a numeral is an ordinal.
bool regnal(std::string_view word) {
    static const std::vector<std::string_view> LIST = lines_of("hi-regnal-names.txt");
    static const std::unordered_set<std::string_view> NAMES(LIST.begin(), LIST.end());
    return NAMES.count(word) > 0;
}

// The ordinal of a numeral after a regnal name: द्वितीय for II, चौदहवां for XIV.
std::string regnal_ordinal(std::string_view numeral, std::string_view cardinal) {
    const auto learned = regnal_ordinals().find(numeral);
    return learned != regnal_ordinals().end() ? std::string(learned->second) : std::string(cardinal) + "वां";
}

const std::vector<std::string_view> & regular_endings() {
    static const std::vector<std::string_view> ENDINGS = lines_of("hi-ordinal-suffixes.txt");
    return ENDINGS;
}

// Whether `piece` is a concatenation of Devanagari pieces: each a single letter or sign,
// or a consonant with its nukta.
bool letters_only(std::string_view piece) {
    static const std::unordered_set<std::string_view> SET(pieces().begin(), pieces().end());
    const std::u32string chars = text::decode_utf8(piece);
    for (size_t i = 0; i < chars.size(); ++i) {
        std::string one;
        text::append_utf8(one, chars[i]);
        if (i + 1 < chars.size() && chars[i + 1] == 0x093C) {
            std::string with_nukta = one;
            text::append_utf8(with_nukta, chars[i + 1]);
            if (SET.count(with_nukta) > 0) {
                ++i;
                continue;
            }
        }
        if (SET.count(one) == 0) {
            return false;
        }
    }
    return true;
}

std::string nbsp(std::string_view text) {
    return common::nbsp_for_blanks(text);
}

void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight, const std::string & text) {
    out.push_back({lazy::BUILD ? "roman { preserve_order: true " + text + " }" : std::string(), end, weight, ROMAN});
}

std::string field(std::string_view name, std::string_view value) {
    return lazy::BUILD ? std::string(name) + ": \"" + std::string(value) + "\"" : std::string();
}

struct Ordinal {
    std::string_view numeral;
    std::string      word;
    int64_t          weight;
};

// A numeral with an ordinal ending glued to it: one of the irregular first ordinals, or
// the cardinal word with a regular ending.
std::optional<Ordinal> ordinal(std::string_view head) {
    const auto exception = exceptions().find(head);
    if (exception != exceptions().end()) {
        for (size_t k = std::min(head.size(), MAX_NUMERAL); k > 0; --k) {
            const auto numeral = numerals().find(head.substr(0, k));
            if (numeral != numerals().end()) {
                return Ordinal{numeral->first, std::string(exception->second), EXCEPTION_WEIGHT};
            }
        }
        return std::nullopt;
    }
    for (size_t k = 1; k <= std::min(head.size(), MAX_NUMERAL); ++k) {
        const auto numeral = numerals().find(head.substr(0, k));
        if (numeral == numerals().end()) {
            continue;
        }
        const std::string_view r = head.substr(k);
        std::string_view ending;
        for (std::string_view e : regular_endings()) {
            if (r == e) {
                ending = e;
            }
        }
        const auto respelled = respellings().find(r);
        if (ending.empty() && respelled != respellings().end()) {
            ending = respelled->second;
        }
        if (!ending.empty()) {
            return Ordinal{numeral->first, std::string(numeral->second) + std::string(ending), WEIGHT};
        }
    }
    return std::nullopt;
}

// The feminine ordinal of a numeral before a century word: उन्नीसवीं for XIX, छठी for VI.
std::optional<Ordinal> century_ordinal(std::string_view numeral, std::string_view after) {
    const std::string_view word = after.substr(0, after.find(' '));
    if (word != "सदी" && word != "शताब्दी") {
        return std::nullopt;
    }
    for (std::string_view irregular : {"ली", "री", "थी", "ठी"}) {
        if (const std::optional<Ordinal> nth = ordinal(std::string(numeral) + std::string(irregular));
            nth && nth->weight == EXCEPTION_WEIGHT) {
            return nth;
        }
    }
    return ordinal(std::string(numeral) + "वीं");
}

// Whether a numeral may be read beside words: L and XL there are clothing sizes ("XL साइज़"),
// C a letter (विटामिन C, USB-C).
bool beside(std::string_view numeral) {
    return numeral != "L" && numeral != "XL" && numeral != "C" && numeral.size() <= MAX_NUMERAL &&
           numerals().count(numeral) > 0;
}

}  // namespace

bool phrase(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    size_t at = 0;
    while (true) {
        const size_t next = text.find_first_of("- ", at);
        const std::string_view piece = text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at);
        if (piece.empty() || !letters_only(piece)) {
            return false;
        }
        if (next == std::string_view::npos) {
            return true;
        }
        at = next + 1;
    }
}

void classify(std::string_view span, size_t end, std::vector<lattice::Candidate> & out) {
    if (span.find_first_of("CDILMVX") == std::string_view::npos) {
        return;
    }
    size_t word = 0;  // where the last word before the separator starts
    for (size_t g = span.find_first_of("- "); g != std::string_view::npos; word = g + 1, g = span.find_first_of("- ", g + 1)) {
        const std::string_view left = span.substr(0, g);
        const std::string_view right = span.substr(g + 1);
        // A numeral is short: test it before the phrase, which reads the whole side.
        if (beside(right) && phrase(left)) {
            push(out, end, WEIGHT, field("key_cardinal", nbsp(left)) + " " + field("integer", right));
        }
        // After a regnal name the numeral is an ordinal; the words after it stay with it, as
        // they would with a numeral read before them.
        const size_t cut = right.substr(0, MAX_NUMERAL + 1).find(' ');
        const std::string_view numeral = right.substr(0, cut);
        const bool tail = cut != std::string_view::npos;
        if (numeral.size() <= MAX_NUMERAL && numerals().count(numeral) > 0 && regnal(span.substr(word, g - word)) &&
            phrase(left) &&
            (!tail || phrase(right.substr(cut + 1)))) {
            std::string words = regnal_ordinal(numeral, numerals().find(numeral)->second);
            if (tail) {
                words += " " + std::string(right.substr(cut + 1));
            }
            push(out, end, EXCEPTION_WEIGHT,
                 field("key_cardinal", nbsp(left)) + " " + field("integer", numeral) + " " +
                     field("default_ordinal", nbsp(words)));
        }
        // A letter before the equals word is a quantity's: "V = 12 V", "I = 2 A".
        if (beside(left) && phrase(right) && right.substr(0, right.find(' ')) != "बराबर") {
            push(out, end, WEIGHT, field("integer", left) + " " + field("key_cardinal", nbsp(right)));
            if (const std::optional<Ordinal> nth = century_ordinal(left, right)) {
                push(out, end, EXCEPTION_WEIGHT,
                     field("integer", left) + " " + field("default_ordinal", nth->word) + " " +
                         field("key_cardinal", nbsp(right)));
            }
        }
    }
    for (size_t h = span.find(' ');; h = span.find(' ', h + 1)) {
        const bool whole = h == std::string_view::npos;
        const std::string_view head = whole ? span : span.substr(0, h);
        const std::optional<Ordinal> reading = ordinal(head);
        if (reading && (whole || phrase(span.substr(h + 1)))) {
            const std::string extra = whole ? std::string() : " " + field("key_cardinal", nbsp(span.substr(h + 1)));
            push(out, end, reading->weight,
                 field("integer", reading->numeral) + " " + field("default_ordinal", reading->word) + extra);
        }
        if (whole) {
            break;
        }
    }
}

}  // namespace talvex_textnorm::lang::hi::roman
