/*
 * Collects weighted Finnish readings of a text. classify_inner gives certain texts to the
 * whitelist first and stops if that reads them; otherwise a text with an ASCII digit goes to
 * numeric_forms and any other to text_forms. text_forms tries each kind of reading on its own and
 * appends to the shared vector, so several may stand side by side, and no choice between them is
 * made here. prefixed strips a leading sign and calls classify_inner again with `top` false, which
 * keeps text_forms from looking for a second prefix.
 */
#include "classify.h"

#include "decimal.h"
#include "electronic.h"
#include "number.h"

#include "../common.h"

#include "../../text.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::fi {

namespace {

struct Prefix {
    std::string_view text;
    std::string_view word;
    bool             before_digit;  // read so only before a digit
};

// "~" and "±" are read before any text that is not empty, the others only before an ASCII digit:
// "<5" starts with "alle", while "<b" gets no reading from this table.
constexpr std::array<Prefix, 10> PREFIX_WORDS = {{{"~", "noin", false},
                                                 {"±", "plus-miinus", false},
                                                 {"≈", "noin", true},
                                                 {"+", "plus", true},
                                                 {"<", "alle", true},
                                                 {">", "yli", true},
                                                 {"≤", "enintään", true},
                                                 {"≥", "vähintään", true},
                                                 {"≠", "erisuuri kuin", true},
                                                 {"№", "numero", true}}};

// Words are compared exactly, so each is listed both with and without its capital.
constexpr std::array<std::string_view, 12> CHAPTER_WORDS = {"Luku",    "luku",   "Part",    "part",
                                                            "Osa",     "osa",    "Kappale", "kappale",
                                                            "Chapter", "chapter", "Näytös", "näytös"};

// The index is the value, with an empty entry to fill place 0, so callers of roman_value must keep
// `high` at 21 or below.
constexpr std::array<std::string_view, 22> ROMAN = {"",     "I",    "II",    "III", "IV",  "V",    "VI",  "VII",
                                                    "VIII", "IX",   "X",     "XI",  "XII", "XIII", "XIV", "XV",
                                                    "XVI",  "XVII", "XVIII", "XIX", "XX",  "XXI"};

// The adessive ordinals of 10 to 21.
constexpr std::array<std::string_view, 12> ADESSIVE_ORDINALS = {
    "kymmenennellä",        "yhdennellätoista",     "kahdennellatoista",       "kolmannellatoista",
    "neljännellätoista",    "viidennellätoista",    "kuudennellätoista",       "seitsemännellätoista",
    "kahdeksannellatoista", "yhdeksännellätoista",  "kahdennellakymmenennellä", "kaksikymmentäensimmäisellä"};

// The value of a Roman numeral from `low` to `high`, or 0.
size_t roman_value(std::string_view text, size_t low, size_t high) {
    for (size_t v = low; v <= high; ++v) {
        if (ROMAN[v] == text) {
            return v;
        }
    }
    return 0;
}

// A fixed phrase, matched as a whole, and the words spoken for it.
struct Phrase {
    std::string text;
    std::string words;
};

// Only the first column of the file is used; the list is built on the first call and kept.
const std::vector<std::string> & regnal_names() {
    static const std::vector<std::string> NAMES = [] {
        std::vector<std::string> names;
        for (std::vector<std::string> & row : common::tab_rows("fi-regnal-names.tsv")) {
            names.push_back(std::move(row[0]));
        }
        return names;
    }();
    return NAMES;
}

const std::vector<Phrase> & regnal_phrases() {
    static const std::vector<Phrase> PHRASES = [] {
        std::vector<Phrase> phrases;
        for (std::vector<std::string> & row : common::tab_rows("fi-regnal-phrases.tsv")) {
            // A row without a second column has no words to speak and is skipped.
            if (row.size() >= 2) {
                phrases.push_back({std::move(row[0]), std::move(row[1])});
            }
        }
        return phrases;
    }();
    return PHRASES;
}

// Reads a phrase with a Roman numeral, trying in order the fixed phrases, a regnal name with a
// case ending, a name, chapter word or title before a numeral, and a century after one. Apart from
// the fixed phrases, the text is split at its first blank, and both sides must match in full.
std::optional<std::string> ordinal_phrase(std::string_view text) {
    for (const Phrase & phrase : regnal_phrases()) {
        if (phrase.text == text) {
            return phrase.words;
        }
    }
    const size_t blank = text.find(' ');
    if (blank == 0 || blank == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view word = text.substr(0, blank);
    const std::string_view rest = text.substr(blank + 1);
    // A case ending after the numeral: Henrik VIII:lla is Henrik kahdeksannella.
    static constexpr std::string_view CASE_ENDINGS[] = {"n",   "lla", "llä", "lle", "lta", "ltä",
                                                        "ssa", "ssä", "sta", "stä", "na",  "nä"};
    const size_t colon = rest.find(':');
    if (colon != std::string_view::npos && is_regnal_name(word)) {
        const std::string_view ending = rest.substr(colon + 1);
        const size_t v = roman_value(rest.substr(0, colon), 1, 21);
        if (v != 0 && std::find(std::begin(CASE_ENDINGS), std::end(CASE_ENDINGS), ending) != std::end(CASE_ENDINGS)) {
            std::string pattern(ending);
            // Both vowel variants become one pattern: "lla" and "llä" each give "llA", so VIII:lla
            // asks ordinal_case for "8" with "llA". "ä" is longer than one byte, hence the size
            // taken from the literal.
            if (common::ends_with(pattern, "a") || common::ends_with(pattern, "ä")) {
                pattern.erase(pattern.size() - (common::ends_with(pattern, "a") ? 1 : std::string_view("ä").size()));
                pattern += 'A';
            }
            if (const std::optional<std::string> o = ordinal_case(std::to_string(v), pattern)) {
                return std::string(word) + " " + *o;
            }
        }
    }
    // Without a case ending, numerals are read up to XVI only.
    if (const size_t v = roman_value(rest, 1, 16)) {
        if (is_regnal_name(word)) {
            // After a regnal name the numeral is an ordinal, so Henrik VIII is Henrik kahdeksas.
            // The dereference relies on ordinal having a form for each number from 1 to 16.
            return std::string(word) + " " + *ordinal(std::to_string(v));
        }
        // A chapter word takes a plain number: Luku IV is Luku neljä. Above 12 it gets no reading,
        // because the title rule below leaves chapter words out.
        if (common::contains(CHAPTER_WORDS, word) && v <= 12) {
            return std::string(word) + " " + small(static_cast<uint32_t>(v));
        }
        // Any other word with a capital is a title: Rocky IV is Rocky neljä.
        if (is_title_numeral(rest) && !common::contains(CHAPTER_WORDS, word) &&
            !text::is_lowercase(common::first_char(word))) {
            return std::string(word) + " " + small(static_cast<uint32_t>(v));
        }
    }
    // A century's numeral may carry a full stop: "XX. vuosisadalla" is read like "XX
    // vuosisadalla".
    if (common::ends_with(word, ".")) {
        word.remove_suffix(1);
    }
    const size_t v = roman_value(word, 10, 21);
    if (v == 0) {
        return std::nullopt;
    }
    if (rest == "vuosisadalle" || rest == "vuosisadan" || rest == "vuosisata") {
        // The ordinal for 21 is spelled out here; 10 to 20 come from ordinal, whose result is used
        // unchecked.
        const std::string nominative = v == 21 ? "kaksikymmentäensimmäinen" : *ordinal(std::to_string(v));
        return nominative + " " + std::string(rest);
    }
    if (rest == "vuosisadalla") {
        // The list starts at 10, so XX takes entry 10, "kahdennellakymmenennellä". roman_value has
        // already kept `v` between 10 and 21.
        return std::string(ADESSIVE_ORDINALS[v - 10]) + " " + std::string(rest);
    }
    return std::nullopt;
}

// Whether classify_inner should ask the whitelist before anything else. The last test takes
// abbreviations with a full stop and a blank, such as "s. " or "k. ", at the start.
bool whitelist_first(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    const char32_t c = common::first_char(text);
    return text::among(U"Nn~§©±#", c) || (text.size() >= 2 && common::ends_with(text, "¢")) ||
           ((c == 's' || c == 'k') && text.substr(1, 2) == ". ");
}

// True for a single unbroken word: not empty, and with no blank, line break or no-break space.
bool is_plain(std::string_view text) {
    return !text.empty() && std::none_of(text.begin(), text.end(), [](char c) {
        return c == '\t' || c == '\n' || c == '\r' || c == ' ';
    }) && text.find(common::NBSP) == std::string_view::npos;
}

bool has_ascii_digit(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool is_regnal_name(std::string_view word) {
    return common::contains(regnal_names(), word);
}

// "I" and "X" are left out, so a capitalised word followed by just one of these letters is not
// read as a numbered title.
bool is_title_numeral(std::string_view word) {
    const size_t v = roman_value(word, 2, 21);
    return v != 0 && word != "X" && word.find_first_not_of("IVX") == std::string_view::npos;
}

void prefixed(std::string_view text, std::vector<Reading> & out) {
    for (const Prefix & prefix : PREFIX_WORDS) {
        if (!common::starts_with(text, prefix.text)) {
            continue;
        }
        std::string_view rest = text.substr(prefix.text.size());
        while (common::starts_with(rest, " ")) {
            rest.remove_prefix(1);
        }
        // The test for an empty rest must come first, since rest[0] is read after it.
        if (rest.empty() || (prefix.before_digit && (rest[0] < '0' || rest[0] > '9'))) {
            continue;
        }
        // Groups of digits after a plus sign make a telephone number, read elsewhere.
        if (prefix.text == "+" && rest.find(' ') != std::string_view::npos &&
            rest.find_first_not_of("0123456789 ") == std::string_view::npos) {
            continue;
        }
        const std::string head = tag(prefix.word) + std::string(common::TOKEN_BREAK);
        // Each reading of the rest keeps its own weight and id, so the prefix adds no cost. If the
        // rest has no reading, neither does the whole.
        for (Reading & r : classify_inner(rest, false)) {
            out.push_back({r.weight, r.id, head + r.tag});
        }
    }
}

namespace {

// Days of the week as opening hours shorten them, and their elatives and illatives for a range.
constexpr std::array<std::string_view, 7> SHORT_WEEKDAYS = {"ma", "ti", "ke", "to", "pe", "la", "su"};
constexpr std::array<std::string_view, 7> WEEKDAYS_FROM = {"maanantaista", "tiistaista",  "keskiviikosta", "torstaista",
                                                           "perjantaista", "lauantaista", "sunnuntaista"};
constexpr std::array<std::string_view, 7> WEEKDAYS_TO = {"maanantaihin", "tiistaihin",  "keskiviikkoon", "torstaihin",
                                                         "perjantaihin", "lauantaihin", "sunnuntaihin"};

}  // namespace

void text_forms(std::string_view text, bool top, std::vector<Reading> & out) {
    // A range of days at any of DASHES, no full stop: ma–pe is maanantaista perjantaihin.
    if (const std::optional<common::WeekdayRange> days =
            common::weekday_range(text, {DASHES[0], DASHES[1], DASHES[2]}, SHORT_WEEKDAYS, false)) {
        out.push_back({1.01, WHITELIST,
                       tag(std::string(WEEKDAYS_FROM[days->first]) + " " + std::string(WEEKDAYS_TO[days->last]))});
    }
    // classify_inner sends only texts without ASCII digits here, so from that call just "~" and
    // "±" can give a reading.
    if (top) {
        prefixed(text, out);
    }
    if (const std::optional<Spoken> f = fraction(text)) {
        out.push_back({f->penalty + 1.1, FRACTION, tag(f->text)});
    }
    if (const std::optional<std::string> w = whitelist(text)) {
        out.push_back({embedded_number_weight(text) + 1.01, WHITELIST, tag(*w)});
    }
    if (const std::optional<std::string> w = electronic(text)) {
        out.push_back({1.07, ELECTRONIC, tag(*w)});
    }
    if (const std::optional<std::string> w = ordinal_phrase(text)) {
        out.push_back({1.04, ORDINAL_PHRASE, tag(*w)});
    }
    // A variable's power in raised digits reads as one after a caret: x² is x toiseen.
    if (const std::optional<common::SuperscriptPower> power = common::superscript_power(text::decode_utf8(text));
        power && !power->minus && power->base.size() == 1 && common::power_variable(power->base)) {
        if (const std::optional<Spoken> c = cardinal_extra(power->base + "^" + power->exponent)) {
            out.push_back({c->penalty + 1.12, CARDINAL, tag(c->text)});
        }
    }
}

std::vector<Reading> classify_inner(std::string_view text, bool top) {
    std::vector<Reading> out;
    // A whitelist hit here is the only reading returned. If the whitelist has no entry, the text
    // goes on to the ordinary steps.
    if (whitelist_first(text)) {
        if (const std::optional<std::string> w = whitelist(text)) {
            out.push_back({embedded_number_weight(text) + 1.01, WHITELIST, tag(*w)});
            return out;
        }
    }
    if (is_plain(text)) {
        // The unchanged word weighs 100, far above the fixed weights near 1 in text_forms. At the
        // top level its tag is left empty; below a prefix the word must be spelled out in a tag,
        // because prefixed joins it to its own.
        out.push_back({100.0, PLAIN, top ? std::string() : verbatim_tag(text)});
    }
    // Raised digits are not ASCII digits, so x² takes the text_forms path, where powers are read.
    if (has_ascii_digit(text)) {
        numeric_forms(text, top, out);
    } else {
        text_forms(text, top, out);
    }
    return out;
}

}  // namespace talvex_textnorm::lang::fi
