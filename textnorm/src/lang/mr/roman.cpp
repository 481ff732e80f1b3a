/*
 * Proposes tags for Roman numerals that stand beside Marathi words or carry an ordinal ending,
 * adding weighted candidates for one text span to the caller's list. The classifier first tries
 * each blank or hyphen as the border between a numeral and a phrase, then reads the start of the
 * span as a numeral with its ending. The word tables load on first use into function-local statics
 * and are only read afterwards. A numeral's value is its place in the numeral table, so the row
 * order of that table carries the numbers.
 */
#include "roman.h"

#include "../common.h"
#include "../gu/mod.h"
#include "mod.h"
#include "numbers.h"
#include "serial.h"
#include "../../text.h"

#include <unordered_set>

namespace talvex_textnorm::lang::mr::roman {

namespace {

constexpr int64_t BESIDE_WEIGHT = 1100000;
// Lies 100000 below the other two weights, so at one span end a listed, regnal or century ordinal
// is cheaper than the plain numeral beside words.
constexpr int64_t EXCEPTION_WEIGHT = 1000000;
constexpr int64_t ORDINAL_WEIGHT = 1100000;
// With a written ending, the values 1 to 10 become ordinals only through the exceptions table; the
// ending list applies from 11 up.
constexpr size_t FIRST_REGULAR = 11;

// Row v - 1 stands for the value v. Adding, dropping or moving a line of the file shifts the
// numbers that the loops below derive from the index.
const std::vector<gu::Row> & rows() {
    static const std::vector<gu::Row> ROMAN_ROWS = gu::rows(data("mr-roman.tsv"));
    return ROMAN_ROWS;
}

const RowMap & numerals() {
    static const RowMap ROMAN_MAP = row_map(data("mr-roman.tsv"));
    return ROMAN_MAP;
}

// A key is a numeral with its ending attached, in the shape of "IIरे", and the value is the
// finished ordinal word.
const RowMap & exceptions() {
    static const RowMap EXCEPT_MAP = row_map(data("mr-roman-ordinals.tsv"));
    return EXCEPT_MAP;
}

const std::vector<std::string_view> & suffixes() {
    static const std::vector<std::string_view> LIST = gu::lines(data("mr-ordinal-suffixes.txt"));
    return LIST;
}

// The values for which numbers::ordinal is called with its flag set.
const std::unordered_set<size_t> & va_numbers() {
    static const std::unordered_set<size_t> SET = [] {
        std::unordered_set<size_t> set;
        for (std::string_view line : gu::lines(data("mr-va-numbers.txt"))) {
            if (common::starts_with(line, "+")) {
                line.remove_prefix(1);
            }
            // At most nine digits stay below 2^32, so stoul cannot overflow, and the digit test
            // keeps it from throwing on other text.
            if (line.empty() || line.size() > 9 || !common::only_ascii_digits(line)) {
                continue;
            }
            set.insert(std::stoul(std::string(line)));
        }
        return set;
    }();
    return SET;
}

// Whether a word is a regnal name, after which a numeral is an ordinal.
bool regnal(std::string_view word) {
    static const std::vector<std::string_view> LIST = gu::lines(data("mr-regnal-names.txt"));
    static const std::unordered_set<std::string_view> NAMES(LIST.begin(), LIST.end());
    return NAMES.count(word) > 0;
}

// The ordinal of the v-th numeral after a regnal name: द्वितीय for II, चौदावा for XIV.
std::string regnal_ordinal(size_t v) {
    static const RowMap LEARNED = row_map(data("mr-regnal-ordinals.tsv"));
    // v counts from 1 and must not exceed the number of rows. The learned table is asked first; a
    // numeral it lacks gets its number word with the ending वा.
    const gu::Row & row = rows()[v - 1];
    if (const std::optional<std::string_view> word = find(LEARNED, row.key)) {
        return std::string(*word);
    }
    return numbers::ordinal(std::string(row.value), va_numbers().count(v) > 0, "वा");
}

// The ordinal of a numeral before शतक: एकोणिसावे शतक, and before a case ending its oblique
// form, एकविसाव्या शतकात.
std::optional<std::string> century_ordinal(std::string_view numeral, std::string_view after) {
    if (!common::starts_with(after, "शतक")) {
        return std::nullopt;
    }
    std::optional<std::string> word;
    // The exceptions table is keyed with the ending, which the text does not show here, so each
    // possible one is tried and the first hit is used.
    for (std::string_view ending : {"ले", "रे", "थे", "वे"}) {
        if (const std::optional<std::string_view> listed = find(exceptions(), std::string(numeral) + std::string(ending))) {
            word = std::string(*listed);
            break;
        }
    }
    for (size_t v = 1; !word && v <= rows().size(); ++v) {
        if (rows()[v - 1].key == numeral) {
            word = numbers::ordinal(std::string(rows()[v - 1].value), va_numbers().count(v) > 0, "वे");
        }
    }
    constexpr std::string_view E = "े";
    // A bare शतक keeps the direct form. With anything attached to it, as in शतकात, a word in े
    // turns oblique: एकविसावे loses its last sign and gains ्या, giving एकविसाव्या.
    if (!word || after.substr(0, after.find(' ')) == "शतक" || !common::ends_with(*word, E)) {
        return word;
    }
    word->resize(word->size() - E.size());
    // Before ्या a final र becomes ऱ, so दुसरे gives दुसऱ्या.
    if (common::ends_with(*word, "र")) {
        word->replace(word->size() - std::string_view("र").size(), std::string_view("र").size(), "ऱ");
    }
    return *word + "्या";
}

std::string roman_tag(std::initializer_list<TagField> fields) {
    std::string out = "roman { preserve_order: true";
    for (const TagField & f : fields) {
        // A field with an empty name is dropped, which lets the classifier pass a key_cardinal
        // slot that vanishes when there is no phrase.
        if (!f.name.empty()) {
            out.push_back(' ');
            common::field(out, f.name, f.value);
        }
    }
    return out + " }";
}

}  // namespace

bool phrase(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    bool piece = false;
    for (const char32_t c : text::decode_utf8(text)) {
        if (c == ' ' || c == '-') {
            // A separator needs a letter before it, so a leading or doubled blank or hyphen fails;
            // the final return rejects a trailing one in the same way.
            if (!piece) {
                return false;
            }
            piece = false;
        } else if (serial::marathi_letter(c)) {
            piece = true;
        } else {
            return false;
        }
    }
    return piece;
}

std::optional<std::string_view> spoken(std::string_view numeral) {
    return find(numerals(), numeral);
}

// Whether a numeral may be read beside words: L and XL there are clothing sizes ("XL साइज"),
// C a letter (व्हिटॅमिन C, USB-C).
bool beside(std::string_view numeral) {
    return numeral != "L" && numeral != "XL" && numeral != "C" && spoken(numeral);
}

// Each separator splits the span in two, and both orders are tried: phrase then numeral, and
// numeral then phrase. The part after the loop handles numerals with an ending attached. Several
// candidates may be added for one span; the weights decide between them.
void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    size_t word = 0;  // where the last word before the separator starts
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ' ' && text[i] != '-') {
            continue;
        }
        const std::string_view last_word = text.substr(word, i - word);
        word = i + 1;
        const std::string_view left = text.substr(0, i);
        const std::string_view right = text.substr(i + 1);
        if (beside(right) && phrase(left)) {
            push(out, end, BESIDE_WEIGHT, ROMAN, [&] {
                const std::string key = common::nbsp_for_blanks(left);
                return roman_tag({{"key_cardinal", key}, {"integer", right}});
            });
        }
        // After a regnal name the numeral is an ordinal; the words after it stay with it, as
        // they would with a numeral read before them.
        // The longest numeral of the table has eight letters.
        const size_t cut = right.substr(0, 9).find(' ');
        // The search covers nine bytes, room for eight letters and the blank after them. Without a
        // blank there, the whole right side is taken, and the size test below rejects it when it
        // is longer than eight.
        const std::string_view numeral = right.substr(0, cut);
        const bool tail = cut != std::string_view::npos;
        // Asks spoken and not beside, so L, XL and C do count as numerals after a regnal name.
        if (numeral.size() <= 8 && regnal(last_word) && spoken(numeral) && phrase(left) &&
            (!tail || phrase(right.substr(cut + 1)))) {
            size_t v = 1;
            // The loop has no bound of its own; it relies on spoken having found this numeral in
            // the same table file.
            while (rows()[v - 1].key != numeral) {
                ++v;
            }
            push(out, end, EXCEPTION_WEIGHT, ROMAN, [&] {
                std::string words = regnal_ordinal(v);
                if (tail) {
                    words += " " + std::string(right.substr(cut + 1));
                }
                return roman_tag({{"key_cardinal", common::nbsp_for_blanks(left)},
                                  {"integer", numeral},
                                  {"default_ordinal", common::nbsp_for_blanks(words)}});
            });
        }
        // A letter before the equals word is a quantity's: "V = 12 V", "I = 2 A".
        if (beside(left) && phrase(right) && right.substr(0, right.find(' ')) != "बरोबर") {
            push(out, end, BESIDE_WEIGHT, ROMAN, [&] {
                const std::string key = common::nbsp_for_blanks(right);
                return roman_tag({{"integer", left}, {"key_cardinal", key}});
            });
            // Adds to the plain reading just proposed and does not replace it; the lighter weight
            // makes the ordinal the cheaper one before शतक.
            if (const std::optional<std::string> nth = century_ordinal(left, right)) {
                push(out, end, EXCEPTION_WEIGHT, ROMAN, [&] {
                    return roman_tag(
                        {{"integer", left}, {"default_ordinal", *nth}, {"key_cardinal", common::nbsp_for_blanks(right)}});
                });
            }
        }
    }
    // Every ordinal begins with a numeral, and every numeral with a one-letter numeral.
    if (!spoken(text.substr(0, 1))) {
        return;
    }
    // The whole span is read as numeral and ending, and so is the part before each blank that a
    // phrase follows: "XXIवा अध्याय" also gives "XXIवा" with अध्याय as its phrase.
    std::vector<std::pair<std::string_view, std::string_view>> readings = {{text, ""}};
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ' && phrase(text.substr(i + 1))) {
            readings.push_back({text.substr(0, i), text.substr(i + 1)});
        }
    }
    for (const auto & reading : readings) {
        const std::string_view n = reading.first;
        const std::string key = common::nbsp_for_blanks(reading.second);
        const TagField key_field = {reading.second.empty() ? "" : "key_cardinal", key};
        const std::optional<std::string_view> irregular = find(exceptions(), n);
        for (size_t v = 1; v <= rows().size(); ++v) {
            const gu::Row & row = rows()[v - 1];
            if (!common::starts_with(n, row.key)) {
                continue;
            }
            // A listed ordinal is used as it stands, whatever the value, so the ending list and
            // the lower limit are not consulted.
            if (irregular) {
                push(out, end, EXCEPTION_WEIGHT, ROMAN, [&] {
                    return roman_tag({{"integer", row.key}, {"default_ordinal", *irregular}, key_field});
                });
                continue;
            }
            // Several numerals can begin the same text. For "XXIवा", X falls under the lower
            // limit, XX leaves "Iवा", which is no ending, and XXI leaves वा, so 21 is read.
            const std::string_view ending = n.substr(row.key.size());
            if (v < FIRST_REGULAR ||
                std::find(suffixes().begin(), suffixes().end(), ending) == suffixes().end()) {
                continue;
            }
            push(out, end, ORDINAL_WEIGHT, ROMAN, [&] {
                const std::string ordinal =
                    numbers::ordinal(std::string(row.value), va_numbers().count(v) > 0, ending);
                return roman_tag({{"integer", row.key}, {"default_ordinal", ordinal}, key_field});
            });
        }
    }
}

}  // namespace talvex_textnorm::lang::mr::roman
