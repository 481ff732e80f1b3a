/*
 * Gives spoken Dutch for words and short references that are not plain numbers. Most functions are
 * independent matchers over constant tables: each takes a whole candidate text and returns its
 * reading, or nothing when any part fails to fit. Roman numerals go through one ordered list that
 * turns them into a value, which then becomes an ordinal after a name or before "eeuw", or a
 * cardinal after a word such as "deel". Names that allow a numeral come from an embedded table,
 * loaded on first use and kept for the life of the program, as is the abbreviation index.
 */
#include "lexical.h"

#include "ordinal.h"

#include "../common.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::nl::lexical {

// A numeral's value is its position plus one, so IV at index 3 gives 4. An entry out of order
// would change what roman_value returns.
const std::array<std::string_view, 21> ROMAN_NUMERALS = {"I",    "II",  "III",  "IV",    "V",   "VI",   "VII",
                                                         "VIII", "IX",  "X",    "XI",    "XII", "XIII", "XIV",
                                                         "XV",   "XVI", "XVII", "XVIII", "XIX", "XX",   "XXI"};

namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// Matching is exact, capitals and full stops included, which is why Dr., dr., Dr and dr each have
// a row. The array size must equal the number of rows: a larger one would leave empty pairs at the
// end, and whitelist would then accept an empty text.
constexpr std::array<Pair, 124> ABBREVIATIONS = {{
    {"inw./km²", "inwoners per vierkante kilometer"},
    {"HbA1c", "H b A een c"},
    {"VO₂max", "V O twee max"},
    {"VO2max", "V O twee max"},
    {"slpk.", "slaapkamers"},
    {"woonopp.", "woonoppervlakte"},
    {"Woonopp.", "Woonoppervlakte"},
    {"keer/dag", "keer per dag"},
    {"keer/week", "keer per week"},
    {"tabletten/dag", "tabletten per dag"},
    {"tabletten/week", "tabletten per week"},
    {"Dr.", "dokter"},
    {"dr.", "dokter"},
    {"Dr", "dokter"},
    {"dr", "dokter"},
    {"Dhr.", "de heer"},
    {"dhr.", "de heer"},
    {"Dhr", "de heer"},
    {"dhr", "de heer"},
    {"Mevr.", "mevrouw"},
    {"mevr.", "mevrouw"},
    {"Mevr", "mevrouw"},
    {"mevr", "mevrouw"},
    {"Prof.", "professor"},
    {"prof.", "professor"},
    {"Prof", "professor"},
    {"prof", "professor"},
    {"Ir.", "ingenieur"},
    {"ir.", "ingenieur"},
    {"Drs.", "doctorandus"},
    {"drs.", "doctorandus"},
    {"Nr.", "nummer"},
    {"nr.", "nummer"},
    {"factuurnr.", "factuurnummer"},
    {"Factuurnr.", "factuurnummer"},
    {"klantnr.", "klantnummer"},
    {"Klantnr.", "klantnummer"},
    {"ordernr.", "ordernummer"},
    {"Ordernr.", "ordernummer"},
    {"Temp.", "temperatuur"},
    {"temp.", "temperatuur"},
    {"feat.", "featuring"},
    {"za/zo", "zaterdag en zondag"},
    {"Za/zo", "zaterdag en zondag"},
    {"No.", "nummer"},
    {"no.", "nummer"},
    {"\xE2\x84\x96", "nummer"},
    {"Mw.", "mevrouw"},
    {"mw.", "mevrouw"},
    {"St.", "Sint"},
    {"Ps.", "Psalm"},
    {"blz.", "bladzijde"},
    {"pp.", "pagina's"},
    {"hfst.", "hoofdstuk"},
    {"Hfst.", "hoofdstuk"},
    {"p.", "pagina"},
    {"art.", "artikel"},
    {"Art.", "artikel"},
    {"par.", "paragraaf"},
    {"fig.", "figuur"},
    {"tab.", "tabel"},
    {"bijv.", "bijvoorbeeld"},
    {"bv.", "bijvoorbeeld"},
    {"d.w.z.", "dat wil zeggen"},
    {"o.a.", "onder andere"},
    {"m.b.t.", "met betrekking tot"},
    {"t.a.v.", "ter attentie van"},
    {"z.g.a.n.", "zo goed als nieuw"},
    {"z.s.m.", "zo snel mogelijk"},
    {"a.u.b.", "alstublieft"},
    {"etc.", "enzovoort"},
    {"enz.", "enzovoort"},
    {"i.v.m.", "in verband met"},
    {"t.o.v.", "ten opzichte van"},
    {"m.a.w.", "met andere woorden"},
    {"n.v.t.", "niet van toepassing"},
    {"ca.", "circa"},
    {"Ca.", "circa"},
    {"inwoners/km\xC2\xB2", "inwoners per vierkante kilometer"},
    {"p.p.", "per persoon"},
    {"v.Chr.", "voor Christus"},
    {"n.Chr.", "na Christus"},
    {"Inv.nr.", "inventarisnummer"},
    {"geb.", "geboren"},
    {"Geb.", "geboren"},
    {"overl.", "overleden"},
    {"nl.", "namelijk"},
    {"resp.", "respectievelijk"},
    {"e.v.", "en verder"},
    {"km", "kilometer"},
    {"mln", "miljoen"},
    {"mld", "miljard"},
    {"bln", "biljoen"},
    {"pct", "procent"},
    {"&", "en"},
    {"\xC2\xA9", "copyright"},
    {"\xC2\xA7", "paragraaf"},
    {"\xC2\xB1", "plusminus"},
    {"~", "ongeveer"},
    {"\xE2\x89\x88", "ongeveer"},
    {"\xE2\x89\xA4", "kleiner dan of gelijk aan"},
    {"\xE2\x89\xA5", "groter dan of gelijk aan"},
    {"\xE2\x89\xA0", "niet gelijk aan"},
    {"\xC3\x97", "maal"},
    {"\xE2\x88\x9E", "oneindig"},
    {"\xCF\x80", "pi"},
    {"p.j.", "per jaar"},
    {"p/m", "per maand"},
    {"o.b.o.", "of best bod"},
    {"max.", "maximaal"},
    {"incl.", "inclusief"},
    {"excl.", "exclusief"},
    {"k.k.", "kosten koper"},
    {"v.o.n.", "vrij op naam"},
    {"tel.", "telefoon"},
    {"Tel.", "telefoon"},
    {"t/m", "tot en met"},
    {"A+++", "A plus plus plus"},
    {"Art.nr.", "artikelnummer"},
    {"A++", "A plus plus"},
    {"CO2", "C O twee"},
    {"H1N1", "H een N een"},
    {"5G", "vijf g"},
    {"A4", "A vier"},
}};

// Books of the Bible as written before a chapter and verse, and their names.
constexpr std::array<Pair, 28> BIBLE_BOOKS = {{
    {"Gen.", "Genesis"},      {"Genesis", "Genesis"}, {"Ex.", "Exodus"},      {"Exodus", "Exodus"},
    {"Ps.", "Psalm"},         {"Psalm", "Psalm"},     {"Jes.", "Jesaja"},     {"Mat.", "Matteüs"},
    {"Matt.", "Matteüs"},     {"Matteüs", "Matteüs"}, {"Marc.", "Marcus"},    {"Marcus", "Marcus"},
    {"Luc.", "Lucas"},        {"Lucas", "Lucas"},     {"Joh.", "Johannes"},   {"Johannes", "Johannes"},
    {"Hand.", "Handelingen"}, {"Rom.", "Romeinen"},   {"Kor.", "Korintiërs"}, {"Openb.", "Openbaring"},
    {"Mt.", "Matteüs"},       {"Mt", "Matteüs"},      {"Mc.", "Marcus"},      {"Mc", "Marcus"},
    {"Lc.", "Lucas"},         {"Lc", "Lucas"},        {"Joh", "Johannes"},    {"Hnd.", "Handelingen"},
}};

// Both spellings are listed because the lookup in roman is case-sensitive. These words take a
// cardinal after them, unlike the names, which take an ordinal.
constexpr std::array<std::string_view, 8> PART_WORDS = {"Deel", "deel", "Boek", "boek", "Hoofdstuk", "hoofdstuk",
                                                        "Akte", "akte"};
// Kept apart from the part words because roman accepts these only when the case is not kept.
constexpr std::array<std::string_view, 2> CLASS_WORDS = {"Klasse", "klasse"};
// Texts made up of Roman numeral letters that are spelled out instead. None of them is in
// ROMAN_NUMERALS, so roman_value gives nothing for them.
constexpr std::array<Pair, 3> LETTER_READINGS = {{{"XL", "X L"}, {"CD", "C D"}, {"MIX", "M I X"}}};

struct ContextName {
    std::string name;
    bool loose = false;  // counts only when the case is not kept
};

// The list is filled once, on the first call, and the reference stays valid afterwards. A row
// counts as loose only when its value is exactly "loose"; other values make a strict name.
const std::vector<ContextName> & context_names() {
    static const std::vector<ContextName> NAMES = [] {
        std::vector<ContextName> names;
        for (const text::Row & row : common::embedded_table("nl-context-names.tsv").rows) {
            names.push_back({row.key, row.value == "loose"});
        }
        return names;
    }();
    return NAMES;
}

// The keys and values are views of string literals in the constexpr table, so the map owns no text
// and needs none kept alive for it.
const std::unordered_map<std::string_view, std::string_view> & abbr_index() {
    static const std::unordered_map<std::string_view, std::string_view> ABBR_INDEX(ABBREVIATIONS.begin(),
                                                                                   ABBREVIATIONS.end());
    return ABBR_INDEX;
}

// Changes the letters A to Z only. The bytes of a multi-byte UTF-8 character lie outside that
// range and pass through unchanged.
std::string ascii_lower(std::string_view text) {
    std::string out(text);
    for (char & c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

}  // namespace

// Only the upper-case forms match, and an empty text matches none. Numerals above XXI give
// nothing, so callers never see a value over 21.
std::optional<unsigned> roman_value(std::string_view text) {
    for (size_t i = 0; i < ROMAN_NUMERALS.size(); ++i) {
        if (ROMAN_NUMERALS[i] == text) {
            return static_cast<unsigned>(i + 1);
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> letter_reading(std::string_view text) {
    for (const auto & [letters, reading] : LETTER_READINGS) {
        if (text == letters) {
            return reading;
        }
    }
    return std::nullopt;
}

bool is_context_name(std::string_view word, bool keep_case) {
    for (const ContextName & c : context_names()) {
        if (c.name == word) {
            // The first row with this name decides. A loose name is refused when the case is kept
            // and accepted otherwise.
            return !(keep_case && c.loose);
        }
    }
    return false;
}

// Tests the ending alone, in lower case: Dorpsweg passes through "weg", and so does the bare word
// "weg".
bool is_street_word(std::string_view word) {
    static constexpr std::array<std::string_view, 9> ENDINGS = {"straat", "weg",    "laan", "plein", "gracht",
                                                                "kade",   "singel", "dijk", "steeg"};
    return std::any_of(ENDINGS.begin(), ENDINGS.end(),
                       [word](std::string_view ending) { return common::ends_with(word, ending); });
}

// Collects candidates rather than choosing one, so several of the steps below may add to the
// result. An empty list means that no context fitted.
Readings roman(std::string_view text, bool keep_case) {
    Readings out;
    if (!keep_case) {
        if (const std::optional<std::string_view> letters = letter_reading(text)) {
            out.push_back({std::string(*letters), 0.9});
        }
    }
    // The split is at the first space, so the word before the numeral is a single word and all
    // that follows must be exactly one numeral. "Deel IV" splits into "Deel" and "IV", while "Deel
    // IV b" yields nothing here.
    const size_t space = text.find(' ');
    if (space != std::string_view::npos && space > 0) {
        const std::string_view name = text.substr(0, space);
        if (const std::optional<unsigned> v = roman_value(text.substr(space + 1))) {
            // The number readers take digits as text, so the value goes back to a string: IV
            // becomes 4 and then "4".
            const std::string digits = std::to_string(*v);
            if (is_context_name(name, keep_case)) {
                if (const std::optional<std::string> o = ordinal::raw(digits)) {
                    out.push_back({std::string(name) + " de " + *o, 0.95});
                }
            }
            if (common::contains(PART_WORDS, name) || (!keep_case && common::contains(CLASS_WORDS, name))) {
                // With the case kept, "Hoofdstuk IV" is "Hoofdstuk vier"; without it, "hoofdstuk
                // vier".
                const std::string part = keep_case ? std::string(name) : ascii_lower(name);
                // The result is dereferenced unchecked, which relies on cardinal::raw having words
                // for the values 1 to 21. A longer numeral list must keep to numbers it can read.
                out.push_back({part + " " + *cardinal::raw(digits), 0.96});
            }
        }
    }
    constexpr std::string_view CENTURY = " eeuw";
    // The suffix is five bytes with its space, so a longer text leaves at least one byte for the
    // numeral.
    if (text.size() > 5 && common::ends_with(text, CENTURY)) {
        std::string_view numeral = text.substr(0, text.size() - CENTURY.size());
        // The ordinal e is optional: "XIXe eeuw" and "XIX eeuw" both leave XIX, value 19, and give
        // "negentiende eeuw".
        if (common::ends_with(numeral, "e")) {
            numeral.remove_suffix(1);
        }
        if (const std::optional<unsigned> v = roman_value(numeral)) {
            out.push_back({*ordinal::raw(std::to_string(*v)) + " eeuw", 0.97});
        }
    }
    return out;
}

bool is_bible_book(std::string_view word) {
    return std::any_of(BIBLE_BOOKS.begin(), BIBLE_BOOKS.end(), [&](const Pair & book) { return book.first == word; });
}

// Splits at the first space and the first colon, checks the parts, and only then builds words.
// "Joh. 3:16" gives the book Joh., chapter 3 and verse 16.
std::optional<std::string> bible_reference(std::string_view text) {
    const size_t space = text.find(' ');
    const size_t colon = text.find(':');
    if (space == std::string_view::npos || colon == std::string_view::npos || colon < space) {
        return std::nullopt;
    }
    const auto book = std::find_if(BIBLE_BOOKS.begin(), BIBLE_BOOKS.end(),
                                   [&](const Pair & b) { return b.first == text.substr(0, space); });
    const std::string_view chapter = text.substr(space + 1, colon - space - 1);
    // A range of verses: Gen. 1:1-3 is Genesis een vers een tot drie.
    std::string_view verse = text.substr(colon + 1);
    const size_t en_dash = verse.find("\u2013");
    // A dash that is not found is npos, the largest size_t, so the minimum picks whichever dash
    // comes first, or npos when there is none.
    const size_t dash = std::min(verse.find('-'), en_dash);
    // An en dash is three bytes in UTF-8 and a hyphen one. Without a dash the sum wraps round, but
    // the next line then does not use it.
    const size_t last_start = dash == en_dash ? dash + 3 : dash + 1;
    // With no range, "1" stands in so that the check on the last verse passes; it is never spoken.
    // For "1-3" the dash is at 1 and the last verse is "3".
    const std::string_view last = dash == std::string_view::npos ? std::string_view("1") : verse.substr(last_start);
    verse = verse.substr(0, dash);
    const auto number = [](std::string_view digits) {
        return !digits.empty() && digits.size() <= 3 && common::only_ascii_digits(digits) && digits[0] != '0';
    };
    // All parts are checked before book is dereferenced and before the digits are converted.
    // Chapter and verses must be 1 to 999 without a leading zero.
    if (book == BIBLE_BOOKS.end() || !number(chapter) || !number(verse) || !number(last)) {
        return std::nullopt;
    }
    const auto words = [](std::string_view digits) {
        return cardinal::under_thousand(static_cast<unsigned>(digits_value(digits)));
    };
    return std::string(book->second) + " " + words(chapter) + " vers " + words(verse) +
           (dash == std::string_view::npos ? "" : " tot " + words(last));
}

// The four openings exclude one another, so once one has matched, a bad number can end the search
// at once. The reading begins with "artikel" whichever opening was written.
std::optional<std::string> article_reference(std::string_view text) {
    static constexpr std::string_view WORDS[] = {"art. ", "Art. ", "artikel ", "Artikel "};
    for (const std::string_view word : WORDS) {
        if (!common::starts_with(text, word)) {
            continue;
        }
        const std::string_view number = text.substr(word.size());
        const size_t colon = number.find(':');
        const std::string_view book = number.substr(0, colon);
        // Without a colon the article part is empty and fails the check below, so "artikel 6"
        // gives nothing.
        const std::string_view article = colon == std::string_view::npos ? "" : number.substr(colon + 1);
        const auto under_thousand = [](std::string_view digits) {
            return !digits.empty() && digits.size() <= 3 && common::only_ascii_digits(digits) && digits[0] != '0';
        };
        if (!under_thousand(book) || !under_thousand(article)) {
            return std::nullopt;
        }
        return "artikel " + cardinal::under_thousand(static_cast<unsigned>(digits_value(book))) + " " +
               cardinal::under_thousand(static_cast<unsigned>(digits_value(article)));
    }
    return std::nullopt;
}

// Reads the numbers one by one, dropping each from the front of the rest. The opening word keeps
// its case: "Versie 2.1" gives "Versie twee punt een".
std::optional<std::string> version_number(std::string_view text) {
    for (const std::string_view word : {"versie ", "Versie "}) {
        if (!common::starts_with(text, word)) {
            continue;
        }
        std::string out(word.substr(0, word.size() - 1));
        size_t parts = 0;
        // The first pass runs even on an empty rest, so that "versie " with nothing after it is
        // refused by the check for an empty part.
        for (std::string_view rest = text.substr(word.size()); parts == 0 || !rest.empty(); ++parts) {
            // Without a point this is the length of the rest, so the last part is taken whole. The
            // test against point + 1 below refuses a trailing point, since "2.1." would otherwise
            // end with an empty rest and pass as 2.1.
            const size_t point = std::min(rest.find('.'), rest.size());
            const std::string_view part = rest.substr(0, point);
            if (part.empty() || part.size() > 3 || !common::only_ascii_digits(part) ||
                (part.size() > 1 && part[0] == '0') || point + 1 == rest.size()) {
                return std::nullopt;
            }
            out += (parts == 0 ? " " : " punt ") + cardinal::under_thousand(static_cast<unsigned>(digits_value(part)));
            // The point goes with its part. After the last part point + 1 is past the end, and the
            // minimum keeps the removal within the view.
            rest.remove_prefix(std::min(point + 1, rest.size()));
        }
        // A single number, as in "versie 2", is not read here.
        return parts >= 2 ? std::optional<std::string>(out) : std::nullopt;
    }
    return std::nullopt;
}

// No trimming or change of case is done, so the caller must pass the key just as the table writes
// it.
std::optional<std::string_view> whitelist(std::string_view text) {
    const auto & index = abbr_index();
    const auto it = index.find(text);
    if (it == index.end()) {
        return std::nullopt;
    }
    return it->second;
}

}  // namespace talvex_textnorm::lang::nl::lexical
