/*
 * Recognises a Roman numeral by the words or ending around it and pushes tagged readings into a
 * sink. classify tries a key word before the numeral, a monarch's name before it, a key word after
 * it, and an Urdu ordinal ending. Numerals are checked by looking them up among generated
 * spellings of 1 to 100, except after a monarch's name, where a table of regnal ordinals decides.
 * Lookup tables are built on first use and then shared by later calls.
 */
#include "roman.h"

#include "../../common.h"
#include "../../../text.h"
#include "cardinal.h"
#include "ordinal.h"

#include <map>

namespace talvex_textnorm::lang::ur::taggers::roman {

namespace {

constexpr int32_t ID = 12;

// Words accepted after an ordinal ending; a key word after a bare numeral is looked up in keys()
// instead.
const std::string_view URDU_KEYS[] = {"جنگ عظیم", "مرحلہ", "جماعت", "صفحہ", "کتاب", "ایکٹ", "منظر",
                                      "دفعہ",     "حصہ",   "جلد",   "صدی",  "باب",  "شق"};

struct Irregular {
    std::string_view key;
    std::string_view numeral;
    std::string_view words;
};
const Irregular EXCEPTIONS[] = {
    {"IVواں", "IV", "چوتھا"},  {"IVویں", "IV", "چوتھے"},  {"IIIواں", "III", "تیسرا"}, {"IIIویں", "III", "تیسرے"},
    {"IIواں", "II", "دوسرا"},  {"IIویں", "II", "دوسرے"},  {"VIواں", "VI", "چھٹا"},   {"VIویں", "VI", "چھٹے"},
    {"IXواں", "IX", "نواں"},   {"IXویں", "IX", "نویں"},   {"Iواں", "I", "پہلا"},     {"Iویں", "I", "پہلے"},
};

const std::string_view SUFFIXES[] = {"واں", "ویں"};

// Names of monarchs and popes: their numeral reads as a Persian ordinal (الزبتھ دوم).
constexpr std::string_view REGNAL_NAMES[] = {"الزبتھ", "ایلزبتھ", "چارلس",   "جارج",  "ایڈورڈ", "ہنری",
                                             "ولیم",   "لوئی",    "لوئس",    "جیمز",  "رچرڈ",   "فریڈرک",
                                             "پیٹر",   "نپولین",  "بینیڈکٹ", "پائیس", "پال",    "لیو"};

// Takes the largest part that fits, which works because PARTS descends and includes the
// subtractive pairs: 94 gives XC, leaves 4, then gives IV. Callers pass 1 to 100.
std::string numeral_of(int n) {
    static const std::pair<int, const char *> PARTS[] = {{100, "C"}, {90, "XC"}, {50, "L"}, {40, "XL"}, {10, "X"},
                                                         {9, "IX"},  {5, "V"},   {4, "IV"}, {1, "I"}};
    std::string out;
    for (const auto & part : PARTS) {
        while (n >= part.first) {
            out += part.second;
            n -= part.first;
        }
    }
    return out;
}

// The feminine ordinal of a numeral before صدی: انیسویں for XIX, چھٹی for VI.
std::optional<std::string> century_ordinal(std::string_view numeral) {
    static const std::string_view FIRST[] = {"پہلی", "دوسری", "تیسری", "چوتھی", "پانچویں", "چھٹی"};
    for (int n = 1; n <= 100; ++n) {
        if (numeral_of(n) != numeral) {
            continue;
        }
        if (n <= 6) {
            return std::string(FIRST[n - 1]);
        }
        std::optional<std::string> words;
        // enumerate_graph offers irregular rows before regular ones, so keeping the first reading
        // prefers an irregular ordinal. XIX is looked up as 19ویں.
        ordinal::enumerate_graph(text::decode_utf8(std::to_string(n) + "ویں"), [&](const cardinal::Reading & r) {
            if (!words) {
                words = r.words;
            }
        });
        return words;
    }
    return std::nullopt;
}

const std::map<std::string, std::string, std::less<>> & romans() {
    static const auto MAP = [] {
        std::map<std::string, std::string, std::less<>> map;
        for (int n = 1; n <= 100; ++n) {
            map[numeral_of(n)] = n == 100 ? "ایک سو" : std::string(cardinal::number_word(n));
        }
        return map;
    }();
    return MAP;
}

const std::vector<TableRow> & keys() {
    static const std::vector<TableRow> ROWS = embedded_rows("ur-roman-keys.tsv");
    return ROWS;
}

// The tag fields after `preserve_order`, each a (name, value) pair; blanks in key words
// are written as no-break spaces.
std::string fields(std::initializer_list<std::pair<std::string_view, std::string_view>> pairs) {
    std::string out = "preserve_order: true";
    for (const auto & p : pairs) {
        out += ' ';
        common::field(out, p.first, p.second);
    }
    return out;
}

// Callers pass the returned temporary to fields as a view; it lives until that call ends, by which
// time the text has been written out.
std::string nb(std::string_view words) {
    return common::nbsp_for_blanks(words);
}

}  // namespace

// Rows keep their table order within a bucket. An empty key has no first character to file it
// under, so it is left out.
const std::unordered_map<char32_t, std::vector<TableRow>> & KEYS_BY_FIRST() {
    static const auto MAP = [] {
        std::unordered_map<char32_t, std::vector<TableRow>> map;
        for (const TableRow & row : keys()) {
            if (!row.first.empty()) {
                map[common::first_char(row.first)].push_back(row);
            }
        }
        return map;
    }();
    return MAP;
}

const std::vector<std::string_view> & regnal_names() {
    static const std::vector<std::string_view> NAMES(std::begin(REGNAL_NAMES), std::end(REGNAL_NAMES));
    return NAMES;
}

// Doubles as classify's test for a numeral. Only the spelling numeral_of produces is found, so
// IIII yields nothing, and neither does CI, which is 101.
std::optional<std::string> spoken(std::string_view numeral) {
    const auto it = romans().find(numeral);
    if (it == romans().end()) {
        return std::nullopt;
    }
    return it->second;
}

// `text` is the whole candidate: each form must account for it to the last byte, and `end` is just
// passed on to the sink. The forms are not exclusive, so one text may get several pushes.
void classify(std::string_view text, size_t end, Sink & sink) {
    if (text.empty()) {
        return;
    }
    const auto by_first = KEYS_BY_FIRST().find(common::first_char(text));
    if (by_first != KEYS_BY_FIRST().end()) {
        for (const TableRow & row : by_first->second) {
            const std::string_view key = row.first;
            // The size test comes first so that a byte exists at text[key.size()]. With the key
            // Chapter, Chapter IV has its separator at 7 and leaves IV as rest.
            if (text.size() <= key.size() || !common::starts_with(text, key) ||
                (text[key.size()] != ' ' && text[key.size()] != '-')) {
                continue;
            }
            const std::string_view rest = text.substr(key.size() + 1);
            if (spoken(rest)) {
                // The integer field carries the numeral itself; spoken only decides whether it
                // counts. The pairs are listed in the order of the text, so here the key comes
                // first.
                sink.push(end, 1100000, ID,
                          [&] { return fields({{"key_cardinal", nb(row.second)}, {"integer", rest}}); });
            }
        }
    }
    static const std::vector<TableRow> ORDINALS = embedded_rows("ur-regnal-ordinals.tsv");
    for (std::string_view name : REGNAL_NAMES) {
        if (text.size() <= name.size() || !common::starts_with(text, name) || text[name.size()] != ' ') {
            continue;
        }
        const std::string_view rest = text.substr(name.size() + 1);
        // The rows alone decide which numerals a name can take; spoken is not asked.
        for (const TableRow & row : ORDINALS) {
            if (row.first == rest) {
                sink.push(end, 1000000, ID, [&] {
                    return fields({{"key_cardinal", name}, {"integer", rest}, {"default_ordinal", row.second}});
                });
            }
        }
    }
    size_t n = 0;
    // Bytes of Urdu letters in UTF-8 fall outside A to Z, so the run stops at an ending without a
    // separator: XIIویں splits into XII and ویں.
    while (n < text.size() && text[n] >= 'A' && text[n] <= 'Z') {
        ++n;
    }
    const std::string_view numeral = text.substr(0, n);
    const std::optional<std::string> words = n == 0 ? std::nullopt : spoken(numeral);
    if (!words) {
        return;
    }
    const std::string_view rest = text.substr(n);
    if (!rest.empty() && (rest[0] == ' ' || rest[0] == '-')) {
        for (const TableRow & row : keys()) {
            if (row.first == rest.substr(1)) {
                sink.push(end, 1100000, ID,
                          [&] { return fields({{"integer", numeral}, {"key_cardinal", nb(row.second)}}); });
                // Before صدی the numeral gets a second candidate that adds the feminine ordinal,
                // at 1000000 against 1100000 for the plain one.
                const std::optional<std::string> nth = row.first == "صدی" ? century_ordinal(numeral) : std::nullopt;
                if (nth) {
                    sink.push(end, 1000000, ID, [&] {
                        return fields({{"integer", numeral}, {"default_ordinal", *nth}, {"key_cardinal", nb(row.second)}});
                    });
                }
                break;
            }
        }
    }
    for (std::string_view suffix : SUFFIXES) {
        if (!common::starts_with(rest, suffix)) {
            continue;
        }
        std::string_view key_word;
        if (rest.size() > suffix.size()) {
            // If only a space follows the ending, key_word is empty and matches nothing in
            // URDU_KEYS, so the text is refused. Past this block, an empty key_word therefore
            // means that the ending closed the text.
            key_word = rest.substr(suffix.size() + 1);
            if (rest[suffix.size()] != ' ' || !common::contains(URDU_KEYS, key_word)) {
                continue;
            }
        }
        const auto offer = [&](int64_t weight, const std::string & ordinal) {
            sink.push(end, weight, ID, [&] {
                if (key_word.empty()) {
                    return fields({{"integer", numeral}, {"default_ordinal", ordinal}});
                }
                return fields({{"integer", numeral}, {"default_ordinal", ordinal}, {"key_cardinal", nb(key_word)}});
            });
        };
        // For IIویں جنگ عظیم this is IIویں, which has a row in EXCEPTIONS and gives دوسرے. XIIویں
        // has none, so ویں is joined to the cardinal word for 12. Just one of the two is offered.
        const std::string numbered = std::string(numeral) + std::string(suffix);
        const Irregular * irregular = nullptr;
        for (const Irregular & row : EXCEPTIONS) {
            if (row.key == numbered) {
                irregular = &row;
            }
        }
        if (irregular != nullptr) {
            offer(1000000, std::string(irregular->words));
        } else {
            offer(1100000, *words + std::string(suffix));
        }
    }
}

}  // namespace talvex_textnorm::lang::ur::taggers::roman
