/*
 * Reads written forms that are more than a plain number: abbreviations, codes, powers, versions,
 * net addresses, telephone numbers, Bible references, weekday ranges and Roman numerals. Each
 * reader takes the whole text and gives nothing, or an empty list, when the shape does not fit;
 * whitelist, telephone and roman may give several readings of one text. Numbers go to the numeric
 * functions, while spell, letters and identifier_digits read character by character. The embedded
 * tables load on first use and stay for the run, because the indexes and word sets hold views into
 * them and must not outlive them.
 */
#include "lexical.h"

#include "numeric.h"
#include "quantities.h"

#include "../common.h"

#include "../../text.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::da::lexical {

namespace {

// A written form and its reading. Both are views of string literals, so the tables need no set-up
// at run time.
struct Pair {
    std::string_view key;
    std::string_view words;
};

// Words that no table brings in and that internal_words adds as they stand. Forms written with and
// without a blank need both the whole and the pieces: "f.Kr." stands beside "f." and "Kr.". The
// array size must equal the number of entries, since a larger one would put empty words into the
// set.
constexpr std::array<std::string_view, 93> FIXED_INTERNAL_WORDS = {
    "januar", "jan.", "jan", "februar", "feb.", "feb", "marts", "mar.", "mar", "april", "apr.", "apr", "maj", "juni",
    "jun.", "jun", "juli", "jul.", "jul", "august", "aug.", "aug", "september", "sep.", "sep", "sept.", "sept",
    "oktober", "okt.", "okt", "november", "nov.", "nov", "december", "dec.", "dec", "million", "millioner", "mio.",
    "mio", "mn", "milliard", "milliarder", "mia.", "mia", "mrd.", "mrd", "md", "billion", "billioner", "bio.", "bn",
    "f.Kr.", "f.", "Kr.", "f.v.t.", "BC", "B.C.", "BCE", "e.Kr.", "e.", "v.t.", "AD", "A.D.", "CE", "UTC", "GMT", "CET",
    "CEST", "EST", "EDT", "PST", "PDT", "klokken", "Klokken", "kl.", "Kl.", "kl", "Kl", "century", "Century",
    "århundrede", "Århundrede", "årh.", "årh", "det", "Det", "iOS", "ios", "ver.", "version", "Version",
    // A number of times (2 x dagligt).
    "x"};

// Abbreviations before a number, with and without their full stop and capital, because the
// comparison is exact. append_reference_words tries each row that the text starts with.
constexpr std::array<Pair, 22> REFERENCE_WORDS = {{
    {"Nr.", "nummer"},  {"nr.", "nummer"},  {"Nr", "nummer"},    {"nr", "nummer"},    {"No.", "nummer"},
    {"no.", "nummer"},  {"No", "nummer"},   {"no", "nummer"},    {"s.", "side"},      {"S.", "side"},
    {"kap.", "kapitel"}, {"Kap.", "kapitel"}, {"fig.", "figur"},  {"Fig.", "figur"},   {"tab.", "tabel"},
    {"Tab.", "tabel"},  {"§§", "paragraffer"}, {"§", "paragraf"}, {"op.", "opus"},   {"Op.", "opus"},
    {"art.", "artikel"}, {"Art.", "artikel"},
}};

// The blank is part of both the key and the words, since append_versions puts the first number
// straight after the words: "v2.3.4" starts "v to", "iOS 17.1.2" starts "i o s ".
constexpr std::array<Pair, 7> VERSION_WORDS = {{
    {"iOS ", "i o s "},
    {"ios ", "i o s "},
    {"v", "v "},
    {"V", "V "},
    {"ver. ", "version "},
    {"version ", "version "},
    {"Version ", "Version "},
}};

// Spellings with and without the blank, as roman looks up exactly what follows the word: for
// "century XX" the key with the blank leaves "XX", the one without it leaves " XX".
constexpr std::array<std::string_view, 9> CENTURY_WORDS = {
    "century ", "century", "Century ", "Century", "århundrede ", "Århundrede ", "årh. ", "årh.", "årh "};

// How separated names the marks between pieces. It compares one byte, so each key must be a single
// ASCII character.
constexpr std::array<Pair, 7> SEPARATOR_NAMES = {{
    {"&", "og"}, {"-", "bindestreg"}, {".", "punktum"}, {"/", "skråstreg"},
    {"=", "er lig med"}, {"?", "spørgsmålstegn"}, {"_", "understreg"},
}};

// Domain labels with a fixed reading, some as a word and some letter by letter. The comparison is
// exact, so "COM" is not found here and gets spelled instead.
constexpr std::array<Pair, 6> LONG_DOMAINS = {{
    {"com", "com"}, {"org", "o r g"}, {"net", "n e t"}, {"edu", "e d u"}, {"gov", "g o v"}, {"dev", "dev"},
}};

// Labels read as two letters: "dk" is "d k". domain takes the first two bytes of an entry, so each
// must be exactly two ASCII letters.
constexpr std::array<std::string_view, 8> SHORT_DOMAINS = {"dk", "io", "ai", "se", "no", "de", "sm", "es"};

// The two slashes are part of the key, so what is left after a match begins with the host.
constexpr std::array<Pair, 3> PROTOCOLS = {{
    {"https://", "h t t p s kolon dobbelt skråstreg"},
    {"http://", "h t t p kolon dobbelt skråstreg"},
    {"ftp://", "f t p kolon dobbelt skråstreg"},
}};

// Has no full stop and would be refused by domain, so web_address takes it by name, and only after
// a protocol.
constexpr std::string_view LOCAL_HOST = "localhost";

// The rows of an embedded table, kept for the whole run: the indexes hold views into them.
const std::vector<std::vector<std::string>> & rows_of(const char * name) {
    // The first call loads all four tables, whichever name it asks for. They are never changed
    // afterwards, which the views in the indexes and word sets depend on.
    static const std::vector<std::vector<std::string>> WHITELIST =
        common::with_sentence_starts(common::tab_rows("da-whitelist.tsv"));
    static const std::vector<std::vector<std::string>> ORDINALS = common::tab_rows("da-roman-ordinals.tsv");
    static const std::vector<std::vector<std::string>> CARDINALS = common::tab_rows("da-roman-cardinals.tsv");
    static const std::vector<std::vector<std::string>> SPELLED = common::tab_rows("da-spelled-words.tsv");
    const std::string_view which = name;
    // Any name other than the first three gives the table of spelled words.
    return which == "whitelist" ? WHITELIST : which == "ordinals" ? ORDINALS : which == "cardinals" ? CARDINALS : SPELLED;
}

// Key to value of every row with two fields; the first row of a key wins.
Index table_index(const std::vector<std::vector<std::string>> & rows) {
    Index index;
    for (const std::vector<std::string> & row : rows) {
        if (row.size() >= 2) {
            index.emplace(row[0], row[1]);
        }
    }
    return index;
}

// The Danish extra letters and their lower-case forms.
constexpr std::u32string_view EXTRA_LETTERS = U"æøåÆØÅ";

// Accented letters such as é are not among these, so a text with one is refused by letters, and by
// spell unless its table covers it.
bool is_letter(char32_t c) {
    return common::is_ascii_letter(c) || text::among(EXTRA_LETTERS, c);
}

// Maps just the capitals that is_letter knows, A to Z and the three Danish ones; any other
// character comes back as it was.
char32_t lower(char32_t c) {
    if (c >= 'A' && c <= 'Z') {
        return c + 32;
    }
    switch (c) {
        case U'Æ': return U'æ';
        case U'Ø': return U'ø';
        case U'Å': return U'å';
        default: return c;
    }
}

// Puts the blank only between words, never in front of the first, so callers can start from an
// empty string.
void join(std::string & out, std::string_view words) {
    if (!out.empty()) {
        out += ' ';
    }
    out += words;
}

// The subscripts ₀ to ₉ lie in one run of code points, which identifier_digits uses to turn them
// into ASCII digits.
bool is_subscript_digit(char32_t c) {
    return c >= 0x2080 && c <= 0x2089;
}

// Strict groups of a telephone number want ASCII digits before reading them.
std::optional<std::string> group(std::string_view text, bool strict) {
    if (strict && !common::only_ascii_digits(text)) {
        return std::nullopt;
    }
    // The length chooses the reading: two digits are a pair, three go to numeric::digits, four are
    // two pairs, so "1234" is "tolv fireogtredive". Other lengths are refused.
    if (text.size() == 2) {
        return pair(text);
    }
    if (text.size() == 3) {
        return numeric::digits(text);
    }
    if (text.size() == 4) {
        const std::optional<std::string> a = pair(text.substr(0, 2));
        const std::optional<std::string> b = pair(text.substr(2));
        if (a && b) {
            return *a + " " + *b;
        }
    }
    return std::nullopt;
}

// `shaped` tells a text that is no address from one that is but could not be read; electronic
// stops in the second case instead of trying the other kinds.
std::optional<std::string> ip_address(std::string_view text, bool & shaped) {
    const std::vector<std::string_view> parts = split_at(text, ".");
    shaped = parts.size() == 4;
    for (const std::string_view part : parts) {
        // The order matters: std::stoi throws on text without digits, so it runs last, after the
        // length and digit tests. "0" and "255" pass; "256", "01" and an empty part do not.
        shaped = shaped && !part.empty() && part.size() <= 3 && common::only_ascii_digits(part) &&
                 (part.size() == 1 || part[0] != '0') && std::stoi(std::string(part)) <= 255;
    }
    if (!shaped) {
        return std::nullopt;
    }
    std::string words;
    for (const std::string_view part : parts) {
        const std::optional<std::string> n = numeric::number(part, false);
        if (!n) {
            return std::nullopt;
        }
        if (!words.empty()) {
            words += " punktum ";
        }
        // Number words leave out the one of a hundred, so it is added here: 192 is "et hundrede og
        // tooghalvfems".
        words += part.size() == 3 && part[0] == '1' ? "et " + *n : *n;
    }
    return words;
}

std::optional<std::string> web_address(std::string_view text) {
    std::string words;
    bool protocol = false;
    for (const Pair & row : PROTOCOLS) {
        if (common::starts_with(text, row.key)) {
            words = row.words;
            text.remove_prefix(row.key.size());
            protocol = true;
            break;
        }
    }
    if (common::starts_with(text, "www.")) {
        join(words, "w w w punktum");
        text.remove_prefix(4);
    }
    // Searched only now that the protocol is gone, whose own slashes would otherwise end the host
    // at once. Without a slash the host is all that is left.
    const size_t slash = text.find('/');
    const std::string_view host = text.substr(0, slash);
    // A colon counts as the start of a port only inside the host; one further on belongs to the
    // path.
    const size_t colon = host.find(':');
    const std::string_view name = host.substr(0, colon);
    if (protocol && name == LOCAL_HOST) {
        join(words, name);
    } else if (const std::optional<std::string> d = domain(name)) {
        join(words, *d);
    } else {
        return std::nullopt;
    }
    if (colon != std::string_view::npos) {
        const std::optional<std::string> port = numeric::number(host.substr(colon + 1), false);
        if (!port) {
            return std::nullopt;
        }
        join(words, "kolon " + *port);
    }
    if (slash != std::string_view::npos) {
        // The "/" among the separators also makes separated read digits in the path as whole
        // numbers.
        const std::optional<std::string> path = separated(text.substr(slash + 1), "/.-_?=&");
        if (!path) {
            return std::nullopt;
        }
        join(words, "skråstreg " + *path);
    }
    return words;
}

// Goes through all the rows and may add two kinds of reading for each: a single number ("s. 4" is
// "side fire") and a range ("s. 4-6" is "side fire til seks").
void append_reference_words(std::string_view text, std::vector<std::string> & out) {
    for (const Pair & row : REFERENCE_WORDS) {
        if (!common::starts_with(text, row.key)) {
            continue;
        }
        const std::string_view rest = numeric::drop_start_space(text.substr(row.key.size()));
        if (const std::optional<std::string> n = numeric::number(rest, false)) {
            out.push_back(std::string(row.words) + " " + *n);
        }
        size_t dash = std::string_view::npos;
        size_t length = 0;
        // Keeps the earliest of the three dashes and its length, one byte for the hyphen and three
        // for the others. A missing dash gives npos, the largest value, and so never wins.
        for (const std::string_view mark : {"-", "\u2013", "\u2014"}) {
            const size_t at = rest.find(mark);
            if (at < dash) {
                dash = at;
                length = mark.size();
            }
        }
        if (dash == std::string_view::npos) {
            continue;
        }
        const std::optional<std::string> a = numeric::number(numeric::trim_end(rest.substr(0, dash)), false);
        // Read only when the first number was read, so testing `b` alone covers both ends. Blanks
        // beside the dash are dropped: "s. 12 – 15" is "side tolv til femten".
        const std::optional<std::string> b =
            a ? numeric::number(numeric::trim_start(rest.substr(dash + length)), false) : std::nullopt;
        if (b) {
            out.push_back(std::string(row.words) + " " + *a + " til " + *b);
        }
    }
}

// The end of the run of letters (or, with `digits`, ASCII and subscript digits) from `at`.
size_t run_end(std::string_view text, size_t at, bool digits) {
    // Decodes with a copy of the position, so that `at` still stands before the character that
    // ends the run. For "B12" the letters end at 1 and the digits at 3.
    while (at < text.size()) {
        size_t next = at;
        const char32_t c = text::next_char(text, next);
        if (digits ? !(common::is_ascii_digit(c) || is_subscript_digit(c)) : !is_letter(c)) {
            break;
        }
        at = next;
    }
    return at;
}

// Tries several shapes one after the other: particulate matter, letters-digits-letters with
// hyphens, letters followed by digits, and digits with a final G, K or P. Apart from the first, a
// match does not stop the later ones.
void append_codes(std::string_view text, std::vector<std::string> & out) {
    // Particulate matter by its size in micrometres: PM10 is PM ti, PM2,5 PM to komma fem.
    if (common::starts_with(text, "PM") && text.size() > 2 && common::is_ascii_digit(static_cast<unsigned char>(text[2]))) {
        const std::string_view size = text.substr(2);
        const std::optional<Scored> fraction = numeric::decimal(size);
        // A size with a leading zero is not read as a whole number and is left to the decimal
        // reading. When both exist, the whole number wins.
        const std::optional<std::string> whole = size[0] != '0' ? numeric::number(size, false) : std::nullopt;
        if (whole || fraction) {
            out.push_back("PM " + (whole ? *whole : fraction->words));
            // Leaves here so that "PM10" does not also get the reading of an ordinary code, letter
            // by letter.
            return;
        }
    }
    // Exactly two hyphens, as in "AB-12-CD". The empty piece of "AB--CD" is refused by
    // identifier_digits.
    if (std::count(text.begin(), text.end(), '-') == 2) {
        const size_t first = text.find('-');
        const size_t second = text.find('-', first + 1);
        const std::optional<std::string> a = letters(text.substr(0, first));
        const std::optional<std::string> b = identifier_digits(text.substr(first + 1, second - first - 1));
        const std::optional<std::string> c = letters(text.substr(second + 1));
        if (a && b && c) {
            out.push_back(*a + " " + *b + " " + *c);
        }
    }
    // A code starts with letters, goes on with digits and may end in more letters: "AB12C" splits
    // into "AB", "12" and "C". Anything else after the digits gives no reading.
    const size_t letters_end = run_end(text, 0, false);
    const size_t digits_end = run_end(text, letters_end, true);
    if (letters_end > 0 && digits_end > letters_end) {
        const std::string_view digits = text.substr(letters_end, digits_end - letters_end);
        // Has a value here, since run_end let through only characters that letters accepts and the
        // run is not empty.
        std::string words = *letters(text.substr(0, letters_end));
        // Becomes the byte length of the first character. Ø takes two bytes, so comparing with 1
        // would miss a code that starts with it.
        size_t one_letter = 0;
        text::next_char(text, one_letter);
        // One letter and a number up to 999 read the number: gate B12, E45, A320.
        const bool number_read = one_letter == letters_end && digits_end == text.size() && digits.size() <= 3 &&
                                 digits[0] != '0' && common::only_ascii_digits(digits);
        // Four or more digits, a leading zero, a subscript or a second letter lead to the digit
        // reading: "B12" reads the number twelve, "B05" and "AB12" their digits.
        words += " " + (number_read ? *numeric::number(digits, false) : *identifier_digits(digits));
        if (digits_end < text.size()) {
            const std::optional<std::string> rest = letters(text.substr(digits_end));
            if (rest) {
                out.push_back(words + " " + *rest);
            }
        } else {
            out.push_back(words);
        }
    }
    // Only bytes are compared here: the last one must be one of the five letters and all the
    // others digits, so a blank before the letter gives no reading.
    if (text.size() >= 2 && common::only_ascii_digits(text.substr(0, text.size() - 1)) &&
        std::string_view("GKgkp").find(text.back()) != std::string_view::npos) {
        // A count of thousands or a resolution: 10k is ti k, 4K fire k, 1080p tusind og firs p.
        const std::string_view digits = text.substr(0, text.size() - 1);
        // Up to four digits without a leading zero are a number; longer counts and "007k" go
        // through identifier_digits.
        const std::optional<std::string> number = digits.size() <= 4 && digits[0] != '0' ? numeric::number(digits, false)
                                                                                         : std::nullopt;
        out.push_back((number ? *number : *identifier_digits(digits)) + " " +
                      static_cast<char>(lower(static_cast<unsigned char>(text.back()))));
    }
}

// Brings raised digits into the form with a caret, so that one path reads "x²" and "x^2". `raised`
// must live as long as `text`, which may be a view into it.
void append_power(std::string_view written, std::vector<std::string> & out) {
    // Raised digits write a power of any exponent: 10²³ is ti i treogtyvende, 10⁻¹⁹ ti i minus
    // nittende.
    const std::optional<std::string> raised = common::raised_power(text::decode_utf8(written));
    const std::string_view text = raised ? std::string_view(*raised) : written;
    const size_t caret = text.find('^');
    if (caret == std::string_view::npos) {
        return;
    }
    const std::string_view base = text.substr(0, caret);
    // The base is a number or, failing that, one single letter; "ab^2" gives nothing.
    std::optional<std::string> base_words = numeric::number(base, false);
    if (!base_words && !base.empty()) {
        size_t next = 0;
        const char32_t c = text::next_char(base, next);
        // A variable takes a raised power (x² is x i anden), a unit does not (m²).
        if (next == base.size() && is_letter(c) && (!raised || common::power_variable(base))) {
            base_words = std::string();
            text::append_utf8(*base_words, lower(c));
        }
    }
    std::string_view exponent = text.substr(caret + 1);
    // A minus counts only for raised digits. In "10^-3" it stays in the exponent and fails the
    // digit test below.
    const bool minus = raised && common::starts_with(exponent, "-");
    if (minus) {
        exponent.remove_prefix(1);
    }
    if (!base_words || exponent.size() > 8 || !common::only_ascii_digits(exponent)) {
        return;
    }
    const std::optional<uint64_t> value = numeric::unsigned_value(exponent, 100000000);
    const std::optional<std::string> nth = numeric::ordinal(exponent);
    // With a caret the exponent must lie between 2 and 10, so "2^3" is read and "2^16" is not;
    // raised digits have no such bounds.
    if (value && (raised || (*value >= 2 && *value <= 10)) && nth) {
        out.push_back(*base_words + " i " + (minus ? "minus " : "") + *nth);
    }
}

// Needs at least two full stops, so "v2.5" gets no reading here while "v2.3.4" is "v to punktum
// tre punktum fire".
void append_versions(std::string_view text, std::vector<std::string> & out) {
    for (const Pair & row : VERSION_WORDS) {
        if (!common::starts_with(text, row.key)) {
            continue;
        }
        const std::string_view rest = text.substr(row.key.size());
        if (std::count(rest.begin(), rest.end(), '.') < 2) {
            continue;
        }
        std::string words(row.words);
        bool read = true;
        bool first = true;
        for (const std::string_view part : split_at(rest, ".")) {
            const std::optional<std::string> n = numeric::number(part, false);
            // One part that is no number, as in "v2.3.beta", drops the whole reading for this row.
            if (!n) {
                read = false;
                break;
            }
            words += first ? *n : " punktum " + *n;
            first = false;
        }
        if (read) {
            out.push_back(std::move(words));
        }
    }
}

// Gives a view into the index and not a copy. It stays valid because the indexes are built once
// and kept.
std::optional<std::string_view> find(const Index & index, std::string_view key) {
    const auto it = index.find(key);
    if (it == index.end()) {
        return std::nullopt;
    }
    return it->second;
}

}  // namespace

// Built on the first call from rows that stay in memory; later calls return the same object.
const Index & whitelist_index() {
    static const Index INDEX = table_index(rows_of("whitelist"));
    return INDEX;
}

// Keys are bare numerals: roman takes off a final full stop before it looks one up.
const Index & roman_ordinal_index() {
    static const Index INDEX = table_index(rows_of("ordinals"));
    return INDEX;
}

// Serves headings, and is the second choice after a word for century.
const Index & roman_cardinal_index() {
    static const Index INDEX = table_index(rows_of("cardinals"));
    return INDEX;
}

// Keeps the order of the table, which is also the order in which roman adds its readings. The
// strings are owned here, as internal_words and multiword_initials keep views of them.
const std::vector<std::pair<std::string, std::string>> & headings() {
    static const std::vector<std::pair<std::string, std::string>> HEADINGS = [] {
        std::vector<std::pair<std::string, std::string>> rows;
        for (std::vector<std::string> & row : common::tab_rows("da-headings.tsv")) {
            if (row.size() >= 2) {
                rows.emplace_back(std::move(row[0]), std::move(row[1]));
            }
        }
        return rows;
    }();
    return HEADINGS;
}

const std::vector<std::string> & regnal_names() {
    static const std::vector<std::string> NAMES = [] {
        std::vector<std::string> names;
        for (std::vector<std::string> & row : common::tab_rows("da-regnal-names.tsv")) {
            // Reads the first field of each row, so a row must have at least one.
            names.push_back(std::move(row[0]));
        }
        return names;
    }();
    return NAMES;
}

// Collects the single words that can occur inside the written forms known here. It holds views, so
// the tables it reads must stay in memory as long as the set.
const WordSet & internal_words() {
    static const WordSet WORDS = [] {
        WordSet words;
        const auto add_pieces = [&words](std::string_view written) {
            // A written form of several words adds each of them: the set holds what stands between
            // blanks, not the whole phrase.
            for (const std::string_view piece : split_at(written, " ")) {
                words.insert(piece);
            }
        };
        for (const std::vector<std::string> & row : rows_of("whitelist")) {
            add_pieces(row[0]);
        }
        for (const auto & heading : headings()) {
            add_pieces(heading.first);
        }
        for (const std::string & name : regnal_names()) {
            add_pieces(name);
        }
        for (const quantities::UnitRow & row : quantities::unit_rows()) {
            add_pieces(row.symbol);
        }
        for (const quantities::CurrencyRow & row : quantities::currency_rows()) {
            add_pieces(row.symbol);
        }
        words.insert(FIXED_INTERNAL_WORDS.begin(), FIXED_INTERNAL_WORDS.end());
        return words;
    }();
    return WORDS;
}

// Derived from internal_words, so a word added there also counts here without a second list to
// keep in step.
const WordSet & internal_prefixes() {
    static const WordSet PREFIXES = [] {
        WordSet prefixes;
        for (const std::string_view word : internal_words()) {
            common::insert_char_prefixes(prefixes, word);
        }
        return prefixes;
    }();
    return PREFIXES;
}

// The words that may open a reading of more than one word. A whitelist row counts only when its
// key holds a blank, a regnal name always gives its first word, and a heading goes in whole
// because its numeral follows it.
const WordSet & multiword_initials() {
    static const WordSet WORDS = [] {
        WordSet words;
        for (const std::vector<std::string> & row : rows_of("whitelist")) {
            const size_t blank = row[0].find(' ');
            if (row.size() >= 2 && blank != std::string::npos) {
                words.insert(std::string_view(row[0]).substr(0, blank));
            }
        }
        for (const std::string & name : regnal_names()) {
            // A name of one word has no blank; find then gives npos and the whole name is taken.
            words.insert(std::string_view(name).substr(0, name.find(' ')));
        }
        for (const auto & heading : headings()) {
            words.insert(heading.first);
        }
        return words;
    }();
    return WORDS;
}

// At each position the table of spelled words goes first, and single letters and digits are read
// only where no row fits. A character that is neither makes the whole text unreadable.
std::optional<std::string> spell(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::string words;
    size_t at = 0;
    while (at < text.size()) {
        bool fixed = false;
        // The first row that fits wins, so a longer key must stand before a shorter one that
        // begins it. Keys must not be empty, as the position moves on by the length of the key.
        for (const std::vector<std::string> & entry : rows_of("spelled")) {
            if (entry.size() >= 2 && text.compare(at, entry[0].size(), entry[0]) == 0) {
                join(words, entry[1]);
                at += entry[0].size();
                fixed = true;
                break;
            }
        }
        if (fixed) {
            continue;
        }
        const char32_t c = text::next_char(text, at);
        if (is_letter(c)) {
            if (!words.empty()) {
                words += ' ';
            }
            text::append_utf8(words, lower(c));
        } else if (common::is_ascii_digit(c)) {
            join(words, *numeric::digits(std::string(1, static_cast<char>(c))));
        } else {
            return std::nullopt;
        }
    }
    return words;
}

// Stricter than spell: it uses no table and takes no digits, so "AB" is "a b" and "A1" gives
// nothing. Refusing an empty text lets append_codes pass its pieces on unchecked.
std::optional<std::string> letters(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::string words;
    for (size_t at = 0; at < text.size();) {
        const char32_t c = text::next_char(text, at);
        if (!is_letter(c)) {
            return std::nullopt;
        }
        if (!words.empty()) {
            words += ' ';
        }
        text::append_utf8(words, lower(c));
    }
    return words;
}

std::optional<std::string> identifier_digits(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::string digits;
    for (size_t at = 0; at < text.size();) {
        const char32_t c = text::next_char(text, at);
        if (common::is_ascii_digit(c)) {
            digits += static_cast<char>(c);
        } else if (is_subscript_digit(c)) {
            // Turns a subscript into its ASCII digit by its distance from ₀: ₂ is 0x2082, two
            // after 0x2080, and becomes '2'.
            digits += static_cast<char>('0' + (c - 0x2080));
        } else {
            return std::nullopt;
        }
    }
    return numeric::digits(digits);
}

// Two digits as telephone numbers group them. A leading zero is said: "07" is "nul syv", while
// "45" is "femogfyrre".
std::optional<std::string> pair(std::string_view text) {
    if (text.size() != 2 || !common::only_ascii_digits(text)) {
        return std::nullopt;
    }
    if (text[0] != '0') {
        return numeric::number(text, false);
    }
    return "nul " + *numeric::number(text.substr(1), false);
}

// The separators also choose how digits are read: with "/" among them, as in a web path, a piece
// is tried as a number first; without it, as in the user part of a mail address, it is spelled.
// There an empty piece, as in "a..b", refuses the text.
std::optional<std::string> separated(std::string_view text, std::string_view separators) {
    const bool numbers = separators.find('/') != std::string_view::npos;
    const auto read = [numbers](std::string_view piece) {
        std::optional<std::string> words = numbers ? numeric::number(piece, false) : std::nullopt;
        return words ? words : spell(piece);
    };
    std::string words;
    size_t from = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        if (separators.find(text[at]) == std::string_view::npos) {
            continue;
        }
        const std::optional<std::string> piece = read(text.substr(from, at - from));
        // A separator that a caller passes needs a row in SEPARATOR_NAMES, or a text that holds it
        // is refused.
        const Pair * name = nullptr;
        for (const Pair & row : SEPARATOR_NAMES) {
            if (row.key[0] == text[at]) {
                name = &row;
            }
        }
        if (!piece || name == nullptr) {
            return std::nullopt;
        }
        join(words, *piece);
        join(words, name->words);
        from = at + 1;
    }
    // What follows the last separator, or the whole text when there is none.
    const std::optional<std::string> last = read(text.substr(from));
    if (!last) {
        return std::nullopt;
    }
    join(words, *last);
    return words;
}

std::optional<std::string> domain(std::string_view text) {
    const std::vector<std::string_view> parts = split_at(text, ".");
    // Digits between full stops are a number, a version or a time, never a host name; nor are
    // initials (H.C. Andersen).
    if (parts.size() < 2 || text.find_first_not_of("0123456789.") == std::string_view::npos ||
        std::all_of(parts.begin(), parts.end(), [](std::string_view part) { return part.size() == 1 && part[0] >= 'A' && part[0] <= 'Z'; })) {
        return std::nullopt;
    }
    std::optional<std::string> words = spell(parts[0]);
    // Stops at once when the first label could not be spelled, and the empty result is returned
    // below.
    for (size_t i = 1; words && i < parts.size(); ++i) {
        std::optional<std::string> part;
        for (const Pair & row : LONG_DOMAINS) {
            if (row.key == parts[i]) {
                part = std::string(row.words);
            }
        }
        // The short endings are tried only when no long one fitted. "dk" becomes "d k".
        if (!part && common::contains(SHORT_DOMAINS, parts[i])) {
            part = std::string(1, parts[i][0]) + " " + parts[i][1];
        }
        if (!part) {
            // Labels found in neither list, those in the middle included, are spelled. The lists
            // thus settle how an ending is said, not which endings are accepted.
            part = spell(parts[i]);
        }
        if (!part) {
            return std::nullopt;
        }
        *words += " punktum " + *part;
    }
    return words;
}

// A handle or a hashtag, its pieces between underscores read as words or numbers:
// @anna_hansen is "snabel-a anna understreg hansen".
std::optional<std::string> handle(std::string_view text) {
    // The caller must pass a text that starts with "@" or "#", as electronic does; whatever is not
    // "@" is read as a hashtag.
    std::string words = text[0] == '@' ? "snabel-a " : "hashtag ";
    const std::vector<std::string_view> pieces = split_at(text.substr(1), "_");
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::string_view piece = pieces[i];
        std::optional<std::string> read;
        if (common::only_ascii_digits(piece)) {
            read = numeric::number(piece, false);
        } else if (!piece.empty() && std::all_of(piece.begin(), piece.end(), [](char c) {
                       return common::is_ascii_letter(c) || static_cast<unsigned char>(c) >= 0x80;
                   })) {
            read = std::string(piece);
        }
        if (!read) {
            return std::nullopt;
        }
        words += i > 0 ? " understreg " + *read : *read;
    }
    return words;
}

// Tests the shapes in a fixed order: handle or hashtag, IP address, mail address, web address. The
// text must not be empty, since its first byte is read at once.
std::optional<Scored> electronic(std::string_view text) {
    if ((text[0] == '@' || text[0] == '#') && text.size() > 1 &&
        common::is_alphabetic(common::first_char(text.substr(1)))) {
        const std::optional<std::string> words = handle(text);
        return words ? std::optional<Scored>(Scored{*words, 0.0}) : std::nullopt;
    }
    bool shaped = false;
    std::optional<std::string> ip = ip_address(text, shaped);
    if (shaped) {
        // The negative cost makes this reading cheaper than the others from here, which add
        // nothing to the weight of their category.
        return ip ? std::optional<Scored>(Scored{std::move(*ip), -0.05}) : std::nullopt;
    }
    const size_t at = text.find('@');
    if (at != std::string_view::npos) {
        if (text.find('@', at + 1) != std::string_view::npos) {
            return std::nullopt;
        }
        const std::optional<std::string> user = separated(text.substr(0, at), ".-_");
        // The host is read only when the user part was, so the one test of `host` covers both.
        const std::optional<std::string> host = user ? domain(text.substr(at + 1)) : std::nullopt;
        if (!host) {
            return std::nullopt;
        }
        return Scored{*user + " snabel-a " + *host, 0.0};
    }
    std::optional<std::string> web = web_address(text);
    if (!web) {
        return std::nullopt;
    }
    return Scored{std::move(*web), 0.0};
}

// Collects the readings that fit: after a plus the plain digits and the grouped form, then the
// Danish eight digits, then an area code in brackets. The order of the list matters, because the
// Danish reading is put in front.
std::vector<std::string> telephone(std::string_view text) {
    std::vector<std::string> out;
    if (common::starts_with(text, "+")) {
        const std::string_view body = text.substr(1);
        std::string all_digits;
        // Starts false for a lone "+", which also keeps the test of the last character below from
        // running on an empty body.
        bool plain = !body.empty();
        for (char c : body) {
            if (common::is_ascii_digit(static_cast<unsigned char>(c))) {
                all_digits += c;
            } else if (std::string_view(" -.()").find(c) == std::string_view::npos) {
                plain = false;
            }
        }
        // A full stop after the last digit ends the sentence, not the number.
        plain = plain && std::string_view("0123456789)").find(body.back()) != std::string_view::npos;
        // Seven to fifteen digits, counted without the blanks, hyphens, full stops and brackets
        // between them.
        if (plain && all_digits.size() >= 7 && all_digits.size() <= 15) {
            out.push_back("plus " + *numeric::digits(all_digits));
        }
        const std::vector<std::string_view> parts = split_at(body, " ");
        // A code of one or two digits and three groups, as in "+1 555 123 4567". The digit test
        // here is why the groups need not be strict.
        if (parts.size() == 4 && !parts[0].empty() && parts[0].size() <= 2 &&
            std::all_of(parts.begin(), parts.end(), common::only_ascii_digits)) {
            const std::optional<std::string> code =
                parts[0].size() == 1 ? numeric::number(parts[0], false) : pair(parts[0]);
            std::string words = code ? "plus " + *code : "";
            for (size_t i = 1; code && i < 4; ++i) {
                const std::optional<std::string> g = group(parts[i], false);
                if (!g) {
                    // Empty words mark a failed group, for example one of a single digit, and keep
                    // the half-built reading out of the list.
                    words.clear();
                    break;
                }
                words += " " + *g;
            }
            if (!words.empty()) {
                out.push_back(std::move(words));
            }
        }
    }
    // The country code is said apart from the eight digits and cut off before they are counted;
    // without one the prefix stays empty.
    std::string_view prefix;
    std::string_view body = text;
    if (common::starts_with(text, "+45")) {
        prefix = "plus femogfyrre ";
        body = numeric::drop_start_space(text.substr(3));
    } else if (common::starts_with(text, "0045")) {
        prefix = "nul nul femogfyrre ";
        body = numeric::drop_start_space(text.substr(4));
    }
    std::string eight;
    bool shaped = true;
    for (char c : body) {
        if (common::is_ascii_digit(static_cast<unsigned char>(c))) {
            eight += c;
        } else if (c != ' ' && c != '-') {
            shaped = false;
        }
    }
    // Eight digits in a row with neither a country code nor a separator are left alone, as they
    // may be any number. "12 34 56 78" is "tolv fireogtredive seksoghalvtreds otteoghalvfjerds".
    if (shaped && eight.size() == 8 && (!prefix.empty() || body.find_first_of(" -") != std::string_view::npos)) {
        std::string words(prefix);
        for (size_t i = 0; i < 8; i += 2) {
            words += *pair(std::string_view(eight).substr(i, 2));
            if (i < 6) {
                words += ' ';
            }
        }
        // Goes to the front, so that for "+45 12 34 56 78" it comes before the reading digit by
        // digit.
        out.insert(out.begin(), std::move(words));
    }
    // An area code in brackets, as in "(212) 555-1234". The length test comes first because the
    // fifth byte is read.
    if (text.size() >= 5 && text[0] == '(' && common::only_ascii_digits(text.substr(1, 3)) && text[4] == ')') {
        const std::string_view rest = numeric::drop_start_space(text.substr(5));
        const size_t dash = rest.find('-');
        // Nothing has checked these characters yet, so both groups are read strictly.
        const std::optional<std::string> a = group(rest.substr(0, dash), true);
        const std::optional<std::string> b =
            a && dash != std::string_view::npos ? group(rest.substr(dash + 1), true) : std::nullopt;
        if (b) {
            out.push_back(*numeric::digits(text.substr(1, 3)) + " " + *a + " " + *b);
        }
    }
    return out;
}

namespace {

// The name is compared exactly, so each form with and without the full stop has a row of its own.
constexpr std::array<Pair, 14> BIBLE_BOOKS = {{
    {"Matt.", "Mattæus"}, {"Matt", "Mattæus"}, {"Mark.", "Markus"}, {"Mark", "Markus"},
    {"Luk.", "Lukas"},    {"Luk", "Lukas"},    {"Joh.", "Johannes"}, {"Joh", "Johannes"},
    {"Sl.", "Salme"},     {"Sl", "Salme"},     {"Salme", "Salme"},   {"Rom.", "Romerbrevet"},
    {"Åb.", "Åbenbaringen"}, {"Åb", "Åbenbaringen"},
}};

}  // namespace

bool is_bible_book(std::string_view word) {
    return std::any_of(BIBLE_BOOKS.begin(), BIBLE_BOOKS.end(), [&](const Pair & book) { return book.key == word; });
}

// Reads a book, a blank, a chapter, a comma and a verse: "Joh. 3,16" is "Johannes tre vers
// seksten". A comma before the first blank is refused, which also keeps the chapter's length from
// going below zero.
std::optional<std::string> bible_reference(std::string_view text) {
    const size_t blank = text.find(' ');
    const size_t comma = text.find(',');
    if (blank == std::string_view::npos || comma == std::string_view::npos || comma < blank) {
        return std::nullopt;
    }
    const auto book = std::find_if(BIBLE_BOOKS.begin(), BIBLE_BOOKS.end(),
                                   [&](const Pair & b) { return b.key == text.substr(0, blank); });
    const std::string_view chapter = text.substr(blank + 1, comma - blank - 1);
    const std::string_view verse = text.substr(comma + 1);
    // Accepts 1 to 999 without a leading zero, which is what the readings at the end build on when
    // they take the number without a test.
    const auto small = [](std::string_view digits) {
        return !digits.empty() && digits.size() <= 3 && digits[0] != '0' && common::only_ascii_digits(digits);
    };
    // "Matt 5,3-12": verses up to a last one.
    const size_t dash = std::min(verse.find('-'), verse.find("\u2013"));
    const std::string_view first = verse.substr(0, dash);
    // Skips one byte for a hyphen and three for an en dash.
    const std::string_view last =
        dash == std::string_view::npos ? "" : verse.substr(dash + (verse[dash] == '-' ? 1 : 3));
    // An empty last verse is right only when there is no dash: "Matt 5,3" is read, "Matt 5,3-" is
    // refused.
    if (book == BIBLE_BOOKS.end() || !small(chapter) || !small(first) ||
        (dash != std::string_view::npos && !small(last))) {
        return std::nullopt;
    }
    return std::string(book->words) + " " + *numeric::number(chapter, false) + " vers " +
           *numeric::number(first, false) + (last.empty() ? "" : " til " + *numeric::number(last, false));
}

namespace {

// Days of the week as opening hours shorten them, and their words.
constexpr std::array<std::string_view, 7> SHORT_WEEKDAYS = {"man", "tir", "ons", "tor", "fre", "lør", "søn"};
constexpr std::array<std::string_view, 7> TWO_LETTER_WEEKDAYS = {"ma", "ti", "on", "to", "fr", "lø", "sø"};
// All the weekday lists run from Monday to Sunday, because an index found in one of them picks the
// word here. Their order must stay the same.
constexpr std::array<std::string_view, 7> WEEKDAYS = {"mandag", "tirsdag", "onsdag", "torsdag",
                                                      "fredag", "lørdag",  "søndag"};

}  // namespace

std::optional<std::string> days_before_hours(std::string_view text) {
    // man alone is the pronoun too: siger man. 12 af dem.
    std::optional<size_t> day = common::weekday_of_short_name(text, SHORT_WEEKDAYS);
    // The longer short forms are tried only when the three-letter ones did not fit.
    day = day ? day : common::weekday_of_short_name(text, common::NORDIC_LONGER_WEEKDAYS);
    // Index 0 is Monday. Alone it is not read as a day, but the text still goes on to
    // weekday_range, so "man-fre" is read.
    if (day && *day != 0) {
        return std::string(WEEKDAYS[*day]);
    }
    return weekday_range(text);
}

// Tries three lists of short forms in turn and takes the first that fits: "man-fre" and "ma-fr"
// both become "mandag til fredag".
std::optional<std::string> weekday_range(std::string_view text) {
    std::optional<common::WeekdayRange> days = common::weekday_range(text, {"-", "\u2013"}, SHORT_WEEKDAYS, true);
    if (!days) {
        days = common::weekday_range(text, {"-", "\u2013"}, common::NORDIC_LONGER_WEEKDAYS, true);
    }
    if (!days) {
        days = common::weekday_range(text, {"-", "\u2013"}, TWO_LETTER_WEEKDAYS, true);
        // ti and to are numbers too: to-ti is no range of days (ma-fr is).
        const auto number = [](size_t day) {
            return TWO_LETTER_WEEKDAYS[day] == "ti" || TWO_LETTER_WEEKDAYS[day] == "to";
        };
        // Only a range with both ends doubtful is refused; "ti-fr" is still tirsdag til fredag.
        if (days && number(days->first) && number(days->last)) {
            return std::nullopt;
        }
    }
    if (!days) {
        return std::nullopt;
    }
    return std::string(WEEKDAYS[days->first]) + " til " + std::string(WEEKDAYS[days->last]);
}

// Gathers all readings that fit and does not stop at the first, so one text may give several. A
// text without any digit is done after the table, the weekdays and the bars.
std::vector<std::string> whitelist(std::string_view text) {
    std::vector<std::string> out;
    if (const std::optional<std::string_view> spoken = find(whitelist_index(), text)) {
        out.emplace_back(*spoken);
    }
    // A range of days, the first with or without its full stop: man.–fre. is mandag til fredag;
    // the last full stop may end the sentence.
    if (std::optional<std::string> days = weekday_range(text)) {
        out.push_back(std::move(*days));
    }
    // A value between bars: |x| is den numeriske værdi af x.
    if (const std::string_view inside = common::bar_value(text); !inside.empty()) {
        const std::optional<std::string> n = numeric::number(inside, false);
        // What is no number is said as it is written between the bars.
        out.push_back("den numeriske værdi af " + (n ? *n : std::string(inside)));
    }
    // Subscript and raised digits count as well, or "CO₂" and "x²" would never reach the codes and
    // powers below.
    bool digit = false;
    for (size_t at = 0; at < text.size() && !digit;) {
        const char32_t c = text::next_char(text, at);
        digit = common::is_ascii_digit(c) || is_subscript_digit(c) || common::superscript_digit(c) != 0;
    }
    if (!digit) {
        return out;
    }
    // A number and one of the first letters number a part or a house: rubrik 4a is rubrik fire a,
    // § 8a paragraf otte a, Strøget 45B Strøget femogfyrre B; other letters may be units (5m, 2l)
    // or a network (5G), a B apart from its number bytes (512 B).
    const std::string_view part = text.substr(0, text.size() - 1);
    const char last = text.back();
    const bool letter = (last >= 'a' && last <= 'f') || (last >= 'A' && last <= 'F');
    // One to three digits without a leading zero and a letter from a to f, which keeps its case:
    // "4a" gives "fire a", "45B" "femogfyrre B".
    if (text.size() >= 2 && text.size() <= 4 && letter && part[0] != '0' && common::only_ascii_digits(part)) {
        if (const std::optional<std::string> n = numeric::number(part, false)) {
            out.push_back(*n + " " + text.back());
        }
    }
    append_reference_words(text, out);
    if (common::ends_with(text, "¢")) {
        // The cent sign takes two bytes in UTF-8, so its length is measured and not taken as one.
        const std::string_view amount = numeric::drop_end_space(text.substr(0, text.size() - std::string_view("¢").size()));
        if (const std::optional<std::string> n = numeric::number(amount, true)) {
            out.push_back(*n + " cent");
        }
    }
    append_codes(text, out);
    append_power(text, out);
    append_versions(text, out);
    return out;
}

namespace {

// Whether `word` ends in the genitive 's (or ’s), which it then loses.
bool strip_genitive(std::string_view & word) {
    // The word must be longer than the ending, so a lone "'s" is left as it is. The view itself is
    // shortened, the text behind it is not touched.
    for (const std::string_view ending : {"'s", "\u2019s"}) {
        if (word.size() > ending.size() && common::ends_with(word, ending)) {
            word.remove_suffix(ending.size());
            return true;
        }
    }
    return false;
}

}  // namespace

// Reads a numeral by what stands around it: a full stop, a regnal name, a heading, or a word for
// century before or after it. The groups are tried independently and their readings collected in
// that order.
std::vector<std::string> roman(std::string_view text) {
    std::vector<std::string> out;
    // A lone letter and a point (på X.) is no ordinal.
    if (text.size() > 2 && common::ends_with(text, ".")) {
        if (const auto nth = find(roman_ordinal_index(), text.substr(0, text.size() - 1))) {
            out.emplace_back(*nth);
        }
    }
    for (const std::string & name : regnal_names()) {
        // The blank after the name makes sure that the name is whole and not just the start of a
        // longer word.
        if (common::starts_with(text, name) && text.size() > name.size() && text[name.size()] == ' ') {
            std::string_view numeral = text.substr(name.size() + 1);
            // The genitive: Christian IV's død is Christian den fjerdes død.
            const bool genitive = strip_genitive(numeral);
            if (const auto nth = find(roman_ordinal_index(), numeral)) {
                out.push_back(name + " den " + std::string(*nth) + (genitive ? "s" : ""));
            }
            // The numeral is also written as an ordinal in digits: Christian 4. is Christian den fjerde.
            const bool digits = numeral.size() >= 2 && numeral.size() <= 3 && numeral.back() == '.' &&
                                common::all_ascii_digits(numeral.substr(0, numeral.size() - 1)) && numeral[0] != '0';
            // One or two digits and a full stop, so "4." and "12." are read. A genitive is left
            // out here, as it was cut from the numeral above.
            if (const std::optional<std::string> nth =
                    digits && !genitive ? numeric::ordinal(numeral.substr(0, numeral.size() - 1)) : std::nullopt) {
                out.push_back(name + " den " + *nth);
            }
        }
    }
    for (const auto & heading : headings()) {
        // After a heading the numeral is a cardinal, and the heading itself is said with the
        // second field of its row.
        if (common::starts_with(text, heading.first) && text.size() > heading.first.size() &&
            text[heading.first.size()] == ' ') {
            if (const auto n = find(roman_cardinal_index(), text.substr(heading.first.size() + 1))) {
                out.push_back(heading.second + " " + std::string(*n));
            }
        }
    }
    for (const std::string_view word : CENTURY_WORDS) {
        if (!common::starts_with(text, word)) {
            continue;
        }
        const std::string_view rest = text.substr(word.size());
        // The ordinal comes first and the cardinal only when there is none. The word itself is
        // said as "århundrede", whichever spelling was written.
        std::optional<std::string_view> spoken = find(roman_ordinal_index(), rest);
        if (!spoken) {
            spoken = find(roman_cardinal_index(), rest);
        }
        if (spoken) {
            out.push_back("århundrede " + std::string(*spoken));
        }
    }
    constexpr std::string_view CENTURY_END = " århundrede";
    // The ending is twelve bytes long, a blank and eleven for the word, since å takes two.
    if (text.size() >= 12 && common::ends_with(text, CENTURY_END)) {
        std::string_view numeral = text.substr(0, text.size() - CENTURY_END.size());
        std::string_view article;
        // The article is said only when it was written, and in lower case.
        if (common::starts_with(numeral, "det ") || common::starts_with(numeral, "Det ")) {
            article = "det ";
            numeral.remove_prefix(4);
        }
        // "XX. århundrede" and "XX århundrede" read alike, since the keys have no full stop.
        if (common::ends_with(numeral, ".")) {
            numeral.remove_suffix(1);
        }
        // The second takes the neuter "andet" to agree with "århundrede"; the other numerals keep
        // the form of the table.
        if (const auto nth = find(roman_ordinal_index(), numeral)) {
            out.push_back(std::string(article) + (numeral == "II" ? std::string("andet") : std::string(*nth)) +
                          " århundrede");
        }
    }
    return out;
}

}  // namespace talvex_textnorm::lang::da::lexical
