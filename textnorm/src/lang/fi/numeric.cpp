// The forms the Finnish classification step tries on a span text that holds an ASCII digit.

#include "classify.h"
#include "clock.h"
#include "date.h"
#include "decimal.h"
#include "electronic.h"
#include "money.h"
#include "number.h"

#include "../common.h"

#include "../../text.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::fi {

namespace {

// An entry begins with its one colon or hyphen, so no entry is the tail of another and a text can
// match one of them at most. What stands before the suffix goes to `ordinal`: 3:s leaves "3".
constexpr std::array<std::string_view, 14> ORDINAL_SUFFIXES = {":nen", ":s",  ":e",  ":st", ":nd", ":rd", ":th",
                                                               "-nen", "-s",  "-e",  "-st", "-nd", "-rd", "-th"};

// Nouns after an ordinal, with the case ending the ordinal takes before them ("A" for the
// vowel of harmony): 3. kerroksessa is kolmannessa kerroksessa.
constexpr std::array<std::pair<std::string_view, std::string_view>, 35> ORDINAL_NOUNS = {{
    {"osa", ""},          {"sija", ""},       {"luku", ""},          {"sijan", "n"},         {"kerros", ""},
    {"luokka", ""},       {"luokan", "n"},    {"sijalle", "lle"},    {"päivä", ""},          {"palkinto", ""},
    {"palkinnon", "n"},   {"kerroksen", "n"}, {"vuosisata", ""},     {"vuosisadan", "n"},    {"päivänä", "nA"},
    {"kerroksessa", "ssA"}, {"vuosisadalla", "llA"}, {"luokalla", "llA"}, {"sijalla", "llA"},
    {"kierros", ""},      {"kierroksen", "n"}, {"kierroksella", "llA"}, {"erä", ""},            {"erän", "n"},
    {"erässä", "ssA"},    {"kaudella", "llA"}, {"kauden", "n"},         {"vuonna", "nA"},       {"puoliajalla", "llA"},
    {"minuutti", ""},     {"minuutin", "n"},   {"minuutilla", "llA"},   {"kerralla", "llA"},
    {"vuorossa", "ssA"},  {"kuukauden", "n"},
}};

// A row matches when the text's first byte is `digit`, its second is the separator and the rest
// equals `ending` to the letter; `words` is then the whole reading, with no inflection worked out.
struct InflectedOrdinal {
    char             digit;
    std::string_view ending;
    std::string_view words;
};

// A closed list: an ending that has no row here, or a number of two digits, gets nothing from this
// table. The forms are written out because the stem changes with the case, as in kolmatta beside
// kolmannessa.
constexpr std::array<InflectedOrdinal, 26> INFLECTED_ORDINALS = {{
    {'1', "een", "ensimmäiseen"}, {'1', "lle", "ensimmäiselle"}, {'1', "ksi", "ensimmäiseksi"},
    {'1', "nnen", "ensimmäisen"}, {'1', "stä", "ensimmäisestä"}, {'1', "llä", "ensimmäisellä"},
    {'1', "ntä", "ensimmäistä"},  {'2', "sen", "toisen"},        {'2', "sta", "toisesta"},
    {'2', "een", "toiseen"},      {'2', "lla", "toisella"},      {'2', "lle", "toiselle"},
    {'2', "ksi", "toiseksi"},     {'3', "tta", "kolmatta"},      {'3', "ssa", "kolmannessa"},
    {'3', "sta", "kolmannesta"},  {'3', "lla", "kolmannella"},   {'3', "lle", "kolmannelle"},
    {'3', "ksi", "kolmanneksi"},  {'3', "nnen", "kolmannen"},    {'3', "teen", "kolmanteen"},
    {'3', "ntena", "kolmantena"}, {'4', "nnen", "neljännen"},    {'4', "ttä", "neljättä"},
    {'5', "nnen", "viidennen"},   {'5', "ttä", "viidettä"},
}};

struct Mark {
    std::string_view text;
    std::string_view words;
};

// Tested one code point at a time, to let a text such as ½ reach `fraction` and `measures`
// although it starts with no digit and holds no slash. Its value is read in `fraction`, not here.
constexpr std::u32string_view VULGAR_FRACTIONS = U"½⅓⅔¼¾⅕⅖⅗⅘⅙⅚⅛⅜⅝⅞⅐⅑⅒";
// The inch mark too, for a decimal before it (15,6″).
constexpr std::u32string_view UNIT_MARKS = U"°\u03A9\u2126²³\u00B5\u03BC\u2033";

// The words are nominatives chosen so that a bare "a" makes the partitive: prosentti gives
// prosenttia, promille gives promillea. `percentages` relies on that, so a new sign needs a word
// that inflects the same way.
constexpr std::array<Mark, 2> PERCENT_SIGNS = {{{"%", "prosentti"}, {"‰", "promille"}}};

// The signs read in the case of an ending after them: the percent signs, the euro and degrees Celsius.
constexpr std::array<std::string_view, 4> CASE_SIGNS = {"%", "‰", "€", "°C"};

// A case ending after a sign, the number's words in that case and the sign's word for each
// of CASE_SIGNS: 5 %:n kasvu is viiden prosentin kasvu, 3 500 €:n palkka kolmentuhannen
// viidensadan euron palkka, 180 °C:ssa sadassakahdeksassakymmenessä celsiusasteessa.
struct SignCase {
    // Written with its colon, and put right behind a sign to make the suffix looked for, as in
    // "%:n".
    std::string_view ending;
    // This pointer is also compared with `illative_words` and `elative_words` in `percentages`, to
    // tell which case a decimal takes. A wrapper around one of those functions would still read
    // whole numbers but would stop that comparison from matching.
    std::optional<std::string> (*number_words)(std::string_view);
    // Runs parallel to CASE_SIGNS: index 0 is the percent sign, 3 is degrees Celsius. An empty
    // word means that the sign does not take this spelling of the ending, and the pair is skipped.
    std::array<std::string_view, 4> words;
};
// The illative needs several rows because its written ending repeats the last vowel of the word:
// prosenttiin has :iin, euroon :oon, and celsiusasteeseen is met both as :een and as :seen. The
// empty slots keep a mismatched pair such as €:iin from being read.
constexpr std::array<SignCase, 8> SIGN_CASES = {{
    {":n", genitive_words, {"prosentin", "promillen", "euron", "celsiusasteen"}},
    {":iin", illative_words, {"prosenttiin", "promilleen", "", ""}},
    {":oon", illative_words, {"", "", "euroon", ""}},
    {":een", illative_words, {"", "", "", "celsiusasteeseen"}},
    {":seen", illative_words, {"", "", "", "celsiusasteeseen"}},
    {":sta", elative_words, {"prosentista", "promillesta", "eurosta", "celsiusasteesta"}},
    {":lla", adessive_words, {"prosentilla", "promillella", "eurolla", "celsiusasteella"}},
    {":ssa", inessive_words, {"prosentissa", "promillessa", "eurossa", "celsiusasteessa"}},
}};

struct Operator {
    std::string_view text;
    // More than the spoken word: `expressions` compares it with "viiva" and "jaettuna" to pick out
    // the dashes and the divisions. Changing one of those two words here without changing the
    // comparisons would alter how the numbers are read.
    std::string_view word;
    bool             trims;  // one blank on each side belongs to the operator
};

// `expressions` tries the rows one after another and does not stop at a success, so the order sets
// the order of the readings and not which of them is kept. The true minus sign reads miinus, while
// the ASCII hyphen reads viiva like the longer dashes.
constexpr std::array<Operator, 12> OPERATORS = {{
    {"+", "plus", true},
    {"−", "miinus", true},
    {"=", "on", true},
    {"×", "kertaa", true},
    {"*", "kertaa", true},
    {"÷", "jaettuna", true},
    {"/", "jaettuna", true},
    {"^", "potenssiin", false},
    {":", "kaksoispiste", false},
    {"–", "viiva", false},
    {"—", "viiva", false},
    {"-", "viiva", false},
}};

// Searched with the bytes of one whole character. UTF-8 characters cannot match across a boundary,
// so a plain substring search gives no false hits as long as the part searched for is a complete
// character.
constexpr std::string_view SERIAL_LETTERS = "äöåšžÄÖÅŠŽ";

bool holds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The facts several forms test, computed once.
struct Facts {
    // True for letters beyond ASCII as well, so a text whose one letter is ä passes the letter
    // gates.
    bool has_letter = false;
    // Set when a currency key begins at some character of the text, not just at its edges, so it
    // says that money is possible and no more.
    bool currency_found = false;
    // A digit or a minus, either the hyphen or U+2212. A leading plus does not count, which is why
    // the telephone gate tests for it by itself.
    bool numeric_start = false;
    bool digit_start = false;
    bool has_dash = false;
    bool has_unit_mark = false;
    bool has_vulgar_fraction = false;
    // Stays 0 for an empty text, which leaves the two start flags false.
    char32_t first = 0;
};

// Walks the text once by code points, not bytes, so that the sets of marks can be tested with
// whole characters. `at` keeps the byte offset where the current character began, which the
// currency comparison needs because `next_char` has already moved `i` past it.
Facts facts_of(std::string_view text) {
    Facts f;
    const CurrencyEdges & edges = currency_edge_indexes();
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        const char32_t c = text::next_char(text, i);
        if (at == 0) {
            f.first = c;
        }
        f.has_letter = f.has_letter || common::is_ascii_letter(c) || common::is_alphabetic(c);
        // The unit marks and the vulgar fractions are all outside ASCII but the inch mark (15,6").
        f.has_unit_mark = f.has_unit_mark || c == '"';
        if (c >= 0x80) {
            f.has_unit_mark = f.has_unit_mark || text::among(UNIT_MARKS, c);
            f.has_vulgar_fraction = f.has_vulgar_fraction || text::among(VULGAR_FRACTIONS, c);
        }
        // The lookup narrows in steps: `currency_initial` first, then just the rows listed under
        // this character, then a comparison of the full key from this byte on. Once one key is
        // found the flag is settled and later characters skip the lookup.
        if (!f.currency_found && currency_initial(c)) {
            for (const size_t row : rows_of(edges.by_first, c)) {
                if (common::starts_with(text.substr(at), currencies()[row].key)) {
                    f.currency_found = true;
                    break;
                }
            }
        }
    }
    f.digit_start = common::is_ascii_digit(f.first);
    f.numeric_start = f.digit_start || f.first == '-' || f.first == U'\u2212';
    f.has_dash = holds_dash(text);
    return f;
}

// Wraps the words with `tag` before storing them, so callers pass plain words. Readings whose tag
// is built in another way, as in `iso_date` and `money_ranges`, are pushed directly; passing them
// through here would tag them twice. A lower weight makes the better reading.
void add(std::vector<Reading> & out, double weight, int32_t id, std::string_view words) {
    out.push_back({weight, id, tag(words)});
}

// Takes ten bytes in the shape 2024-03-05. The hyphens are checked at offsets 4 and 7 and counted,
// so that no third hyphen can hide inside the year, the month or the day. Only after the length
// test may the fixed offsets be read.
void iso_date(std::string_view text, std::vector<Reading> & out) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || std::count(text.begin(), text.end(), '-') != 2) {
        return;
    }
    const std::optional<Spoken> year = number(text.substr(0, 4));
    const std::string_view month_text = text.substr(5, 2);
    const std::optional<std::string> day_words = day(text.substr(8, 2));
    if (!year || !common::all_ascii_digits(month_text) || !day_words) {
        return;
    }
    // The digit test above must come first, since this arithmetic would turn other characters into
    // a wrong number. For "03" it gives 0 * 10 + 3 = 3, and the range check then allows the index
    // 3 - 1 = 2 into MONTHS; "00" and "13" are refused.
    const int month = (month_text[0] - '0') * 10 + (month_text[1] - '0');
    if (month < 1 || month > 12) {
        return;
    }
    out.push_back({1.06, DATE, date_tag(year->text, MONTHS[static_cast<size_t>(month - 1)], *day_words)});
}

// Each dash in the text is tried as the middle of a range, because a dash may also belong to an
// amount itself. For one split, the readings of the left side are combined with those of the right
// side, and the penalties of both are added to 1.08, just under the 1.09 of a single sum of money.
void money_ranges(std::string_view text, std::vector<Reading> & out) {
    std::vector<Reading> ranges;
    for (size_t i = 0; i < text.size(); ++i) {
        size_t dash = 0;
        // The two longer dashes share their first two bytes and differ in the third, and the
        // hyphen is another byte altogether, so one of the three at most matches at an offset.
        // `dash` holds its length in bytes, 3 or 1, to find where the right side starts.
        for (const std::string_view d : {"–", "—", "-"}) {
            if (text.substr(i, d.size()) == d) {
                dash = d.size();
            }
        }
        if (dash == 0) {
            continue;
        }
        std::string_view left = text.substr(0, i);
        std::string_view right = text.substr(i + dash);
        // Strips a run of blanks on each side of the dash, unlike the operators in `expressions`,
        // which give up a single blank.
        while (common::ends_with(left, " ")) {
            left.remove_suffix(1);
        }
        while (common::starts_with(right, " ")) {
            right.remove_prefix(1);
        }
        const std::vector<Spoken> uppers = money_variants(right, true);
        for (const Spoken & l : money_variants(left, true)) {
            for (const Spoken & r : uppers) {
                // Three tags in spoken order, the lower sum, viiva and the upper sum, with
                // TOKEN_BREAK between them. The other readings here are one tag, so this string
                // cannot go through `add`.
                std::string t = tag(l.text);
                t += common::TOKEN_BREAK;
                t += tag("viiva");
                t += common::TOKEN_BREAK;
                t += tag(r.text);
                out.push_back({l.penalty + r.penalty + 1.08, MONEY_RANGE, std::move(t)});
            }
        }
    }
}

// Section signs, a closing full stop and the suffixes are each tried in turn and may all add a
// reading. The nouns and the inflected endings come behind a stricter gate. A noun that is
// recognised ends the search, so the table of inflected endings is reached just by texts without
// one.
void ordinals(std::string_view text, const Facts & f, std::vector<Reading> & out) {
    // A section of a law is an ordinal: 5 § is viides pykälä, 12 §:n kahdennentoista pykälän.
    const size_t sign = text.find(" §");
    if (sign != std::string_view::npos) {
        // Whatever stands before the blank and the sign must be a number that `ordinal` accepts,
        // so no words may come before it. After the sign, an empty rest or ":n" is read and other
        // endings give nothing.
        const std::string_view digits = text.substr(0, sign);
        const std::string_view after = text.substr(sign + std::string_view(" §").size());
        if (after.empty()) {
            if (const std::optional<std::string> o = ordinal(digits)) {
                add(out, 1.05, ORDINAL, *o + " pykälä");
            }
        } else if (after == ":n") {
            if (const std::optional<std::string> o = ordinal_genitive(digits)) {
                add(out, 1.05, ORDINAL, *o + " pykälän");
            }
        }
    }
    if (common::ends_with(text, ".")) {
        if (const std::optional<std::string> o = ordinal(text.substr(0, text.size() - 1))) {
            add(out, 1.11, ORDINAL, *o);
        }
    }
    for (const std::string_view suffix : ORDINAL_SUFFIXES) {
        if (common::ends_with(text, suffix)) {
            if (const std::optional<std::string> o = ordinal(text.substr(0, text.size() - suffix.size()))) {
                add(out, 1.11, ORDINAL, *o);
            }
        }
    }
    // The forms below need a digit first and either a colon, a hyphen, or a full stop together
    // with a blank, as 3. kerroksessa has. Other texts leave here without the search through the
    // nouns.
    if (!f.digit_start || !(holds(text, ":") || holds(text, "-") || (holds(text, ".") && holds(text, " ")))) {
        return;
    }
    const size_t blank = text.find(' ');
    if (blank != std::string_view::npos) {
        const std::string_view word = text.substr(0, blank);
        const std::string_view rest = text.substr(blank + 1);
        // The whole rest after the first blank has to equal a noun: "3. kerroksessa" splits into
        // "3." and "kerroksessa", whose ending "ssA" gives kolmannessa. An empty ending stands for
        // the nominative and goes to `ordinal` instead. A noun after a number without its full
        // stop adds nothing and still returns.
        const auto noun = std::find_if(ORDINAL_NOUNS.begin(), ORDINAL_NOUNS.end(),
                                       [&](const auto & n) { return n.first == rest; });
        if (noun != ORDINAL_NOUNS.end()) {
            if (common::ends_with(word, ".")) {
                const std::string_view digits = word.substr(0, word.size() - 1);
                if (const std::optional<std::string> o =
                        noun->second.empty() ? ordinal(digits) : ordinal_case(digits, noun->second)) {
                    add(out, 1.11, ORDINAL, *o + " " + std::string(rest));
                }
            }
            return;
        }
    }
    size_t sep = text.find(':');
    if (sep == std::string_view::npos) {
        sep = text.find('-');
    }
    // Demands one digit before the separator, since the table is keyed by a single digit. It also
    // makes the cut at offset 2 valid, as the text then has at least two bytes. 2:sen gives the
    // digit 2 and the ending "sen", read as toisen; 12:sen has its colon at 2 and stops here.
    if (sep != 1) {
        return;
    }
    const std::string_view ending = text.substr(2);
    for (const InflectedOrdinal & row : INFLECTED_ORDINALS) {
        if (row.digit == text[0] && row.ending == ending) {
            add(out, 1.11, ORDINAL, row.words);
        }
    }
}

// Counts characters, not bytes, so ÄÖ is two letters although it takes four bytes. One to three
// letters pass; an empty text, a digit or a sign fails, and callers can hand over a prefix without
// testing it first.
bool is_serial(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count) {
        const size_t at = i;
        const char32_t c = text::next_char(text, i);
        const std::string_view ch = text.substr(at, i - at);
        if (!common::is_ascii_letter(c) && (ch.size() < 2 || !holds(SERIAL_LETTERS, ch))) {
            return false;
        }
    }
    return count >= 1 && count <= 3;
}

// A number, or digits with a leading zero read one by one.
std::optional<Spoken> serial_number(std::string_view text) {
    // An ordinary number comes first, so the reading digit by digit is left for texts that
    // `number` refuses. Its penalty of 0.1 on top of the usual 1.12 gives 1.22, the same weight
    // that `numeric_forms` gives digits led by a zero.
    if (std::optional<Spoken> n = number(text)) {
        return n;
    }
    if (text.size() >= 2 && text[0] == '0') {
        if (std::optional<std::string> digits = digit_seq(text)) {
            return Spoken{std::move(*digits), 0.1};
        }
    }
    return std::nullopt;
}

// Degrees, minutes and seconds, each one to three digits before its mark, then the letter of a
// direction: 60°10′N is kuusikymmentä astetta kymmenen minuuttia pohjoista.
void coordinate(std::string_view text, std::vector<Reading> & out) {
    struct Part {
        std::string_view mark;
        std::string_view one;
        std::string_view many;
    };
    static constexpr std::array<Part, 3> PARTS = {
        {{"\u00B0", "aste", "astetta"}, {"\u2032", "minuutti", "minuuttia"}, {"\u2033", "sekunti", "sekuntia"}}};
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> DIRECTIONS = {
        {{"N", "pohjoista"}, {"P", "pohjoista"}, {"S", "etelää"}, {"E", "itää"}, {"I", "itää"}, {"W", "länttä"}}};
    std::string words;
    // Counted for the angle without a direction, which needs two parts. A single 12° gets no
    // reading from this function and is left to `measures`.
    size_t parts = 0;
    // The marks are tried in a fixed order and each match is cut off the front of `text`, so
    // minutes cannot come before degrees. 60°10′N loses 60° and then 10′; the seconds find no
    // digit and break, which leaves "N" for the direction. A leftover that is neither a direction
    // nor empty gives no reading.
    for (const Part & part : PARTS) {
        // `end` is npos when nothing but digits is left. The bounds must be tested before the cut
        // at `end`, because `substr` throws for a start beyond the text.
        const size_t end = first_not_of(text, "0123456789");
        if (end == 0 || end > 3 || end == std::string_view::npos ||
            !common::starts_with(text.substr(end), part.mark)) {
            break;
        }
        // Minutes keep a leading zero in writing only: 24°04′ is kaksikymmentäneljä astetta neljä minuuttia.
        std::string_view digits = text.substr(0, end);
        // Keeps at least one digit, so "00" becomes "0" and not an empty text. The stripped form
        // is also what the singular test sees: 01′ is yksi minuutti.
        while (digits.size() > 1 && digits[0] == '0') {
            digits.remove_prefix(1);
        }
        const std::optional<std::string> n = number_words(digits);
        if (!n) {
            break;
        }
        words += (words.empty() ? "" : " ") + *n + " " + std::string(digits == "1" ? part.one : part.many);
        text.remove_prefix(end + part.mark.size());
        ++parts;
    }
    for (const auto & [letter, direction] : DIRECTIONS) {
        if (!words.empty() && text == letter) {
            add(out, 1.01, WHITELIST, words + " " + std::string(direction));
        }
    }
    // Degrees with their minutes make an angle without a direction too: 12°34′56″.
    if (parts >= 2 && text.empty()) {
        add(out, 1.01, WHITELIST, words);
    }
}

// Relies on the text holding an ASCII digit, as `text[digit]` and the cut at `digit` need a real
// position. The patterns run from the strictest to the loosest, and most of them return once they
// have added a reading, so that one code is not read in several of these ways.
void serials(std::string_view text, std::vector<Reading> & out) {
    const size_t first = text.find('-');
    // Without the test, a missing first hyphen would make `first + 1` wrap around to 0, and the
    // second search would start again from the beginning.
    const size_t second = first == std::string_view::npos ? first : text.find('-', first + 1);
    if (second != std::string_view::npos) {
        const std::string_view p1 = text.substr(0, first);
        const std::string_view p2 = text.substr(second + 1);
        if (is_serial(p1) && is_serial(p2)) {
            if (const std::optional<Spoken> n = serial_number(text.substr(first + 1, second - first - 1))) {
                add(out, n->penalty + 1.12, CARDINAL, std::string(p1) + " " + n->text + " " + std::string(p2));
                return;
            }
        }
    }
    const size_t digit = first_of(text, "0123456789");
    const std::string_view prefix = text.substr(0, digit);
    // Capitals and a hyphen before a number name a model: F-16 is F kuusitoista; a time zone
    // takes its sign: UTC+2 is UTC plus kaksi, UTC−5 UTC miinus viisi.
    const size_t capitals = prefix.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // The limit of 6 bytes fits the longest prefix meant here, three capitals and the three bytes
    // of U+2212. The rest must be one to three digits without a leading zero, which is what the
    // dereferenced result of `number_words` counts on below.
    if (capitals != std::string_view::npos && capitals >= 1 && capitals <= 3 && digit <= 6 && text[digit] != '0' &&
        text.size() - digit <= 3 && common::all_ascii_digits(text.substr(digit))) {
        const std::string_view letters = prefix.substr(0, capitals);
        const std::string_view sign = prefix.substr(capitals);
        const bool zone = letters == "UTC" || letters == "GMT";
        // An empty word means that the sign has no reading here, as with a plus after letters that
        // are no time zone; the text then goes on to the patterns below. A hyphen is miinus after
        // UTC or GMT and a plain blank after other capitals.
        const std::string_view word = sign == "-" ? (zone ? " miinus " : " ")
                                      : zone && sign == "+" ? " plus "
                                      : zone && sign == "\u2212" ? " miinus "
                                                                  : "";
        if (!word.empty()) {
            add(out, 1.05, CARDINAL, std::string(letters) + std::string(word) + *number_words(text.substr(digit)));
            return;
        }
    }
    // A course's or a case's code led by zero reads digit by digit: TIE-02101 is TIE nolla kaksi yksi
    // nolla yksi.
    const bool zone = common::starts_with(text, "UTC") || common::starts_with(text, "GMT");
    // Up to four capitals, a hyphen and at most eight digits. Time zones are kept out, since a
    // zero in their offset is no part of a code.
    if (capitals != std::string_view::npos && capitals >= 1 && capitals <= 4 && prefix.substr(capitals) == "-" &&
        !zone && text[digit] == '0' && text.size() - digit <= 8 && common::all_ascii_digits(text.substr(digit))) {
        if (const std::optional<std::string> digits = digit_seq(text.substr(digit))) {
            add(out, 1.05, CARDINAL, std::string(prefix.substr(0, capitals)) + " " + *digits);
            return;
        }
    }
    size_t chars = 0;
    for (size_t i = 0; i < prefix.size(); ++chars) {
        text::next_char(prefix, i);
    }
    // One capital before a number makes a code too: B12, A320, E75.
    const bool capital = chars == 1 && prefix[0] >= 'A' && prefix[0] <= 'Z' && text[digit] != '0';
    if ((chars >= 2 || capital) && is_serial(prefix)) {
        if (const std::optional<Spoken> n = serial_number(text.substr(digit))) {
            add(out, n->penalty + 1.12, CARDINAL, std::string(prefix) + " " + n->text);
        }
    }
    // A number and one letter: a house (12a) or a class (5B); a unit reads before it.
    const std::string_view digits = text.substr(0, text.size() - 1);
    // Up to four digits without a leading zero and then one ASCII letter. The weight of 1.13 lies
    // above the 1.1 of `measures`, so a letter that is also the symbol of a unit is read as the
    // unit.
    if (digit == 0 && text.size() >= 2 && text.size() <= 5 && text[0] != '0' && common::all_ascii_digits(digits) &&
        common::is_ascii_letter(static_cast<unsigned char>(text.back()))) {
        add(out, 1.13, CARDINAL, *number_words(digits) + " " + std::string(1, text.back()));
    }
}

// One letter from the list, a caret and 2 or 3, three bytes in all. The last test also guarantees
// that `number` gets a plain digit, so its result is used without a check.
void power(std::string_view text, std::vector<Reading> & out) {
    if (text.size() != 3 || text[1] != '^' || std::string_view("ABNXYZabnxyz").find(text[0]) == std::string_view::npos ||
        (text[2] != '2' && text[2] != '3')) {
        return;
    }
    const std::optional<Spoken> n = number(text.substr(2));
    add(out, n->penalty + 1.12, CARDINAL, std::string(1, text[0]) + " potenssiin " + n->text);
}

// Midnight's 0.95 lies below even the 1.0 of a duration, while an ordinary clock time has 1.05.
// The other forms, a time with a word for half of the day and a range of times, are first gathered
// and then share one weight and one class.
void clock_readings(std::string_view text, const Facts & f, std::vector<Reading> & out) {
    if (const std::optional<std::string> w = clock(text)) {
        add(out, is_midnight(text) ? 0.95 : 1.05, CLOCK, *w);
    }
    std::vector<std::string> collected;
    for (const DayHalf & mark : DAY_HALVES) {
        if (!common::ends_with(text, mark.text)) {
            continue;
        }
        const std::string_view before = text.substr(0, text.size() - mark.text.size());
        // Finds the end of the time before the mark. When `kept + 1` equals the whole length there
        // was no blank between the two, and the mark is not accepted. The cut at `kept + 1` drops
        // a run of blanks, so `clock_short` sees the bare time.
        const size_t kept = before.find_last_not_of(' ');
        if (kept == std::string_view::npos || kept + 1 == before.size()) {
            continue;
        }
        if (const std::optional<std::string> w = clock_short(before.substr(0, kept + 1))) {
            collected.push_back(*w + " " + std::string(mark.words));
        }
    }
    for (const std::string_view dash : DASHES) {
        const std::optional<Split> parts = split_first(text, dash);
        if (std::optional<std::string> range = parts ? clock_range(parts->left, parts->right) : std::nullopt) {
            collected.push_back(std::move(*range));
        }
    }
    for (const std::string & c : collected) {
        // The class depends on a dash being anywhere in the text, not on which of the two loops
        // found the reading.
        add(out, 1.05, f.has_dash ? DATE : ORDINAL_PHRASE, c);
    }
}

// A measure in the genitive: 5 km:n päässä is viiden kilometrin päässä; and so in the adessive,
// the inessive and the elative: 60 kg:lla is kuudellakymmenellä kilogrammalla. Only the units
// whose name takes the case on its stem as it stands (kilometri, kilogramma, litra, celsiusaste).
void genitive_measure(std::string_view text, std::vector<Reading> & out) {
    struct UnitCase {
        std::string_view ending;
        std::optional<std::string> (*number_words)(std::string_view);
        // `back` and `front` are what is spoken, chosen by the vowels of the unit's name and not
        // by the ending written after the symbol. That is why :lla and :llä have rows with the
        // same pair: 5 km:lla is still read with kilometrillä.
        std::string_view back;
        std::string_view front;
    };
    static constexpr std::array<UnitCase, 7> CASES = {{{":n", genitive_words, "n", "n"},
                                                       {":lla", adessive_words, "lla", "llä"},
                                                       {":llä", adessive_words, "lla", "llä"},
                                                       {":ssa", inessive_words, "ssa", "ssä"},
                                                       {":ssä", inessive_words, "ssa", "ssä"},
                                                       {":sta", elative_words, "sta", "stä"},
                                                       {":stä", elative_words, "sta", "stä"}}};
    const auto found =
        std::find_if(CASES.begin(), CASES.end(), [&](const UnitCase & c) { return common::ends_with(text, c.ending); });
    if (found == CASES.end()) {
        return;
    }
    const std::string_view measure = text.substr(0, text.size() - found->ending.size());
    // Rows are grouped by the last character of the symbol, so m and km are both tried for 5 km:n.
    // For m the amount left is "5 k", which is no number, and the loop goes on until a symbol
    // leaves a number before it.
    for (const size_t row : rows_of(unit_final_index(), common::last_char(measure))) {
        const Unit & unit = units()[row];
        // Names with these endings keep their stem and take the case directly: kilometri gives
        // kilometrin. The flags after it name the stems that change first, and a unit with none of
        // the flags is skipped, since the simple joining below would give a wrong form.
        const bool plain_genitive = common::ends_with(unit.singular, "ri") || common::ends_with(unit.singular, "ma") ||
                                    common::ends_with(unit.singular, "ra") || common::ends_with(unit.singular, "aste");
        // Watti, voltti and minuutti weaken tt to t, tunti and sekunti nt to nn, viikko kk to k,
        // kuukausi takes its stem in de: kilowatin, tunnin, viikon, kuukauden.
        const bool weak_tt = common::ends_with(unit.singular, "tti");
        const bool weak_nt = common::ends_with(unit.singular, "nti");
        const bool season = common::ends_with(unit.singular, "kausi");
        const bool week = common::ends_with(unit.singular, "viikko");
        const bool day = common::ends_with(unit.singular, "päivä");
        // Newton takes i before the ending: 7 600 kN:n is seitsemäntuhannenkuudensadan kilonewtonin.
        const bool newton = common::ends_with(unit.singular, "newton");
        // A name of more than one word is skipped because the ending would go on its last word
        // alone, without the changes the other words may need.
        if ((!plain_genitive && !weak_tt && !weak_nt && !season && !week && !day && !newton) ||
            unit.singular.find(' ') != std::string::npos || !common::ends_with(measure, unit.abbreviation)) {
            continue;
        }
        std::string_view amount = measure.substr(0, measure.size() - unit.abbreviation.size());
        if (common::ends_with(amount, " ")) {
            amount.remove_suffix(1);
        }
        // These names have front vowels at their end and take llä, ssä and stä; the rest take lla,
        // ssa and sta. päivä changes nothing in its stem but needs the front form, so its flag
        // serves both tests.
        const bool front = common::ends_with(unit.singular, "metri") || common::ends_with(unit.singular, "fääri") ||
                           common::ends_with(unit.singular, "sentti") || day;
        // A copy, since the table of units is shared and must keep its nominative.
        std::string stem = unit.singular;
        if (weak_tt || weak_nt) {
            // kilowatti loses "tti" and gains "ti", tunti loses "nti" and gains "nni", so that the
            // ending gives kilowatin and tunnin. The other branches work alike: kuukausi becomes
            // kuukaude and viikko becomes viiko.
            stem.replace(stem.size() - 3, 3, weak_tt ? "ti" : "nni");
        } else if (season) {
            stem.replace(stem.size() - 2, 2, "de");
        } else if (week) {
            stem.replace(stem.size() - 3, 3, "ko");
        } else if (newton) {
            stem += "i";
        }
        if (const std::optional<std::string> words = found->number_words(amount)) {
            // A name in e doubles it before the ending: celsiusaste gives celsiusasteella. The
            // test looks at the name and not at the changed stem, because kuukaude also ends in e
            // and must stay kuukauden.
            add(out, 1.1, MEASURE,
                *words + " " + stem + (common::ends_with(unit.singular, "e") ? "e" : "") +
                    std::string(front ? found->front : found->back));
            return;
        }
    }
}

// Collects a reading for each unit and each kind of amount that fits: ranges, whole numbers,
// decimals, fractions and parts of a second. Nothing here picks between them; all get 1.1 plus
// their own penalty. The callers' order does not matter, as the function touches nothing but
// `out`.
void measures(std::string_view text, std::vector<Reading> & out) {
    std::vector<Spoken> collected;
    for (const size_t row : rows_of(unit_final_index(), common::last_char(text))) {
        const Unit & unit = units()[row];
        if (!common::ends_with(text, unit.abbreviation)) {
            continue;
        }
        std::string_view amount = text.substr(0, text.size() - unit.abbreviation.size());
        const bool blank = common::ends_with(amount, " ");
        // Whether a blank stood before the symbol is settled before it is cut off, because
        // `unit_fits` judges the symbol together with its spacing.
        if (!unit_fits(unit.abbreviation, blank)) {
            continue;
        }
        if (blank) {
            amount.remove_suffix(1);
        }
        // The first number's sign comes off before the split, so that a leading hyphen cannot be
        // taken for the mark between the ends. The second number's sign is cut after it.
        // `range_words` puts both back in words: miinus kolmesta plus neljään.
        std::string_view from = amount;
        const std::string_view from_sign = cut_range_sign(from);
        for (const std::string_view dash : RANGE_MARKS) {
            const std::optional<Split> parts = split_first(from, dash);
            if (!parts) {
                continue;
            }
            const std::string_view left = parts->left;
            std::string_view right = parts->right;
            const std::string_view to_sign = cut_range_sign(right);
            // The ends may be decimals: 1,5–2,5 kg.
            const std::vector<Spoken> uppers = decimal_or_cardinal(right);
            for (const Spoken & l : decimal_or_cardinal(left)) {
                for (const Spoken & r : uppers) {
                    collected.push_back({range_words(l.text, r.text, from_sign, to_sign) + " " + unit.partitive,
                                         l.penalty + r.penalty});
                }
            }
        }
        std::string_view unsigned_amount = amount;
        const std::string_view sign = cut_sign(unsigned_amount) ? "miinus " : "";
        if (const std::optional<Spoken> n = number(unsigned_amount)) {
            // The singular follows from the amount without its sign, so both 1 kg and −1 °C take
            // the nominative of the unit, and 2 kg takes the partitive. The comparison is with the
            // exact text "1".
            collected.push_back({std::string(sign) + n->text + " " +
                                     (unsigned_amount == "1" ? unit.singular : unit.partitive),
                                 n->penalty});
        }
        // The amount still has its sign here, unlike in the branch above, and no word for it is
        // added, so the sign is left to `decimal_weighted`.
        if (const std::optional<Spoken> d = decimal_weighted(amount)) {
            collected.push_back({d->text + " " + unit.partitive, d->penalty});
        }
        // A part of a unit takes its partitive: 1/2 dl is puoli desilitraa.
        if (const std::optional<Spoken> part = fraction(amount)) {
            collected.push_back({part->text + " " + unit.partitive, part->penalty});
        }
        // A shutter's part of a second: 1/250 s is yksi kahdessadasviideskymmenesosa sekuntia.
        const std::string_view denominator = common::starts_with(amount, "1/") ? amount.substr(2) : "";
        // Denominators of one digit stay with `fraction`. Those of two to four digits become the
        // ordinal with osa joined to it, for the symbol s and no other.
        if (unit.abbreviation == "s" && denominator.size() >= 2 && denominator.size() <= 4 && denominator[0] != '0' &&
            common::all_ascii_digits(denominator)) {
            if (const std::optional<std::string> o = ordinal(denominator)) {
                collected.push_back({"yksi " + *o + "osa " + unit.partitive, 0.0});
            }
        }
    }
    for (const Spoken & s : collected) {
        add(out, s.penalty + 1.1, MEASURE, s.text);
    }
}

// The group test of a telephone number: 2 to 6 groups of digits between '-' and blanks.
bool digit_groups(std::string_view text) {
    // A text that is one unbroken run of digits ends with a count of 1 and is refused: 040 123
    // 4567 has three groups and passes, 0401234567 has one and does not. A seventh group stops the
    // loop at once.
    size_t groups = 0;
    size_t from = 0;
    for (;;) {
        const size_t sep = first_of(text, "- ", from);
        const std::string_view group = text.substr(from, sep == std::string_view::npos ? sep : sep - from);
        if (!common::only_ascii_digits(group) || ++groups > 6) {
            return false;
        }
        if (sep == std::string_view::npos) {
            return groups >= 2;
        }
        from = sep + 1;
    }
}

// First the characters and the count of digits are checked, then what would rather be a number is
// sorted out, and then the shape is tested by the first character. The digits are spoken one by
// one, and brackets, blanks and hyphens leave no trace in the reading.
void telephone(std::string_view text, std::vector<Reading> & out) {
    constexpr std::string_view SEPARATORS = " ()+-.";
    if (text.empty() || first_of(text, SEPARATORS) == std::string_view::npos ||
        first_not_of(text, "0123456789 ()+-.") != std::string_view::npos) {
        return;
    }
    const size_t digits = static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return c >= '0' && c <= '9';
    }));
    // Digits grouped in thousands are a number, not a telephone number.
    if (digits < 7 || digits > 15 || number_value(text)) {
        return;
    }
    // So are two such numbers at a dash, a range: 3 500-4 000.
    const size_t dash = text.find('-');
    // A zero in front of either half keeps the text a telephone number, since grouped numbers do
    // not start so; 040-1234567 passes this test untouched.
    if (dash != std::string_view::npos && dash > 0 && text[0] != '0' && dash + 1 < text.size() &&
        text[dash + 1] != '0' && number_value(text.substr(0, dash)) && number_value(text.substr(dash + 1))) {
        return;
    }
    if (text[0] == '(') {
        const size_t close = text.find(')');
        // The brackets must hold digits alone. One blank or hyphen after them is dropped, and the
        // rest still needs at least two groups: (09) 123 4567 leaves "123 4567".
        if (close == std::string_view::npos || !common::only_ascii_digits(text.substr(1, close - 1))) {
            return;
        }
        std::string_view rest = text.substr(close + 1);
        if (common::starts_with(rest, " ") || common::starts_with(rest, "-")) {
            rest.remove_prefix(1);
        }
        if (!digit_groups(rest)) {
            return;
        }
    } else if (text[0] == '+') {
        // A full stop after the last digit ends the sentence, not the number.
        if (text.find('+', 1) != std::string_view::npos || text.back() == '.') {
            return;
        }
    } else if (!digit_groups(text)) {
        return;
    }
    // Starts with "plus" for an international number, and the loop puts a blank before a digit
    // only when something is already there, so neither kind of number begins with a blank.
    std::string words = text[0] == '+' ? "plus" : "";
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            if (!words.empty()) {
                words += ' ';
            }
            words += DIGIT_WORDS[static_cast<size_t>(c - '0')];
        }
    }
    add(out, 1.08, TELEPHONE, words);
}

void percentages(std::string_view text, std::vector<Reading> & out) {
    for (const Mark & sign : PERCENT_SIGNS) {
        if (!common::ends_with(text, sign.text)) {
            continue;
        }
        std::string_view amount = text.substr(0, text.size() - sign.text.size());
        if (common::ends_with(amount, " ")) {
            amount.remove_suffix(1);
        }
        std::string_view unsigned_amount = amount;
        // `cut_sign` shortens `unsigned_amount` in place while `amount` keeps the sign for the
        // decimal below. The test for "1" uses the shortened text, so −1 % is miinus yksi
        // prosentti and −2 % miinus kaksi prosenttia.
        const std::string_view minus = cut_sign(unsigned_amount) ? "miinus " : "";
        if (const std::optional<Spoken> n = number(unsigned_amount)) {
            add(out, n->penalty + 1.11, DECIMAL,
                std::string(minus) + n->text + " " + std::string(sign.words) + (unsigned_amount == "1" ? "" : "a"));
        }
        if (const std::optional<Spoken> d = decimal_weighted(amount)) {
            add(out, d->penalty + 1.11, DECIMAL, d->text + " " + std::string(sign.words) + "a");
        }
    }
    // Percentage points: 1 %-yksikkö is yksi prosenttiyksikkö, 2 %-yksikköä kaksi prosenttiyksikköä.
    for (const std::string_view points : {std::string_view("%-yksikkö"), std::string_view("%-yksikköä")}) {
        if (!common::ends_with(text, points)) {
            continue;
        }
        std::string_view amount = text.substr(0, text.size() - points.size());
        if (common::ends_with(amount, " ")) {
            amount.remove_suffix(1);
        }
        std::optional<Spoken> n = number(amount);
        if (!n) {
            n = decimal_weighted(amount);
        }
        // The two sides must agree: the amount 1 goes with the nominative yksikkö, other amounts
        // with yksikköä, and a mixed pair gives nothing. The cut at 2 drops "%-" to leave the end
        // of the compound word.
        if (n && (amount == "1") == (points == "%-yksikkö")) {
            add(out, n->penalty + 1.11, DECIMAL, n->text + " prosentti" + std::string(points.substr(2)));
        }
    }
    for (size_t s = 0; s < CASE_SIGNS.size(); ++s) {
        for (const SignCase & c : SIGN_CASES) {
            // Sign and ending are joined so that one comparison covers both. For 5 %:n the suffix
            // is "%:n", and taking it and the blank away leaves "5", read as viiden prosentin.
            const std::string suffix = std::string(CASE_SIGNS[s]) + std::string(c.ending);
            if (c.words[s].empty() || !common::ends_with(text, suffix)) {
                continue;
            }
            std::string_view amount = text.substr(0, text.size() - suffix.size());
            if (common::ends_with(amount, " ")) {
                amount.remove_suffix(1);
            }
            // A minus keeps its word: -12 °C:seen is miinus kahteentoista celsiusasteeseen.
            const std::string_view sign = cut_sign(amount) ? "miinus " : "";
            std::optional<std::string> words = c.number_words(amount);
            // A decimal takes the illative and the elative in each of its numbers.
            const std::optional<Spoken> decimal = words ? std::nullopt : decimal_weighted(amount);
            // Reached when the case function gave nothing but the text is a decimal. Just the
            // illative and the elative go on to `inflected`, whose flag chooses between the two;
            // for the genitive, the adessive and the inessive there is no such second way.
            if (decimal && (c.number_words == illative_words || c.number_words == elative_words)) {
                words = inflected(decimal->text, c.number_words == elative_words);
            }
            if (words) {
                add(out, 1.11, DECIMAL, std::string(sign) + *words + " " + std::string(c.words[s]));
            }
        }
    }
}

// A blood pressure: 120/80 mmHg is "satakaksikymmentä per kahdeksankymmentä elohopeamillimetriä".
void blood_pressure(std::string_view text, std::vector<Reading> & out) {
    constexpr std::string_view UNIT = " mmHg";
    const size_t slash = text.find('/');
    if (!common::ends_with(text, UNIT) || slash == std::string_view::npos) {
        return;
    }
    const std::optional<Spoken> upper = number(text.substr(0, slash));
    // The length leaves out the unit with its blank and everything up to the slash: for 120/80
    // mmHg it is 11 - 5 - 3 - 1 = 2, the text "80". The unit holds no slash, so the subtraction
    // cannot go below zero.
    const std::optional<Spoken> lower = number(text.substr(slash + 1, text.size() - UNIT.size() - slash - 1));
    if (upper && lower) {
        add(out, upper->penalty + lower->penalty + 1.1, MEASURE,
            upper->text + " per " + lower->text + " elohopeamillimetriä");
    }
}

// A number of times: 2 x päivässä is kaksi kertaa päivässä, 1x kerran, 2× kaksi kertaa.
void times(std::string_view text, std::vector<Reading> & out) {
    const std::string_view sign = common::ends_with(text, "×") ? "×" : "x";
    if (!common::ends_with(text, sign)) {
        return;
    }
    std::string_view count = text.substr(0, text.size() - sign.size());
    if (common::ends_with(count, " ")) {
        count.remove_suffix(1);
    }
    // Plain digits without separators are required, which keeps out decimals and grouped numbers;
    // the empty count of a text that is just the sign is refused apart.
    if (count.empty() || !common::all_ascii_digits(count)) {
        return;
    }
    if (const std::optional<Spoken> n = number(count)) {
        add(out, n->penalty + 1.1, CARDINAL, count == "1" ? std::string("kerran") : n->text + " kertaa");
    }
}

// Splits at the first occurrence of each operator and needs a readable number on both sides. A
// colon, a month with its year and a division leave the round of the loop early with their own
// wording; the rest are joined by the operator's word at the bottom.
void expressions(std::string_view text, std::vector<Reading> & out) {
    for (const Operator & op : OPERATORS) {
        const size_t at = text.find(op.text);
        if (at == std::string_view::npos) {
            continue;
        }
        std::string_view left = text.substr(0, at);
        std::string_view right = text.substr(at + op.text.size());
        if (op.trims) {
            if (common::ends_with(left, " ")) {
                left.remove_suffix(1);
            }
            if (common::starts_with(right, " ")) {
                right.remove_prefix(1);
            }
        }
        // Next to a colon or a dash both sides must be proper numbers. Beside the other operators
        // a number led by a zero may be read digit by digit, at the extra penalty that
        // `serial_number` adds.
        const bool digits_allowed = op.text != ":" && op.word != "viiva";
        const bool slash = op.text == "/";
        // A rating may have a decimal over its scale: 4,5/5.
        const bool decimal_left = slash && holds(left, ",");
        const std::optional<Spoken> l = !digits_allowed ? number(left)
                                        : decimal_left  ? decimal_weighted(left)
                                                        : serial_number(left);
        const std::optional<Spoken> r = digits_allowed ? serial_number(right) : number(right);
        if (!l || !r) {
            continue;
        }
        const bool colon = op.text == ":";
        if (colon) {
            // The weight of 1.15 lies above the 1.05 of `clock_readings`, so a text that is also a
            // time of day is read as the time.
            add(out, l->penalty + r->penalty + 1.15, RATIO, ratio_words(left, right, l->text, r->text));
            continue;
        }
        // A slash beside a year or a long number writes a code (laki 123/2021, tilikausi
        // 2023/24), no division.
        const bool code = op.text == "/" && (left.size() > 3 || right.size() > 3) &&
                          common::only_ascii_digits(left) && common::only_ascii_digits(right);
        // A month with its leading zero and a year date a pack: 08/2027 is elokuu
        // kaksituhattakaksikymmentäseitsemän.
        if (code && left.size() == 2 && left[0] == '0' && left[1] != '0' && right.size() == 4 &&
            (common::starts_with(right, "19") || common::starts_with(right, "20"))) {
            // For 08 the index is '8' - '1' = 7. The last two bytes of the name are cut to leave
            // elokuu. Since a leading zero is required, 01 to 09 come here and 10/2027 stays a
            // code.
            const std::string_view month = MONTHS[static_cast<size_t>(left[1] - '1')];
            add(out, r->penalty + 1.12, CARDINAL, std::string(month.substr(0, month.size() - 2)) + " " + r->text);
            continue;
        }
        // No range runs down: 3-0 is a score, kolme nolla.
        const bool score = op.word == "viiva" && common::is_score(left, right);
        // A count over as many or more is so many out of it (8/10 is kahdeksan kymmenestä,
        // 4,5/5 neljä pilkku viisi viidestä); a division reads its divisor in the adessive
        // (12 ÷ 4 is kaksitoista jaettuna neljällä).
        const std::optional<std::pair<uint64_t, double>> over = number_value(right);
        // Compares by the whole part of a decimal: 4,5 counts as 4. Without a comma the search
        // gives npos and the cut keeps the full text.
        const std::optional<std::pair<uint64_t, double>> under = number_value(left.substr(0, left.find(',')));
        // Just the slash can mean "out of"; ÷ is a division whatever its numbers. 8/10 has 8 <= 10
        // and reads kymmenestä, 12/4 has 12 > 4 and reads jaettuna neljällä.
        const bool out_of = slash && !code && over && under && under->first <= over->first;
        const std::optional<std::string> divisor = code || op.word != "jaettuna" ? std::nullopt
                                                   : out_of                      ? elative_words(right)
                                                                                 : adessive_words(right);
        if (divisor) {
            add(out, l->penalty + r->penalty + 1.12, CARDINAL, l->text + (out_of ? " " : " jaettuna ") + *divisor);
            continue;
        }
        // A decimal before a slash is read through its divisor in a case or not at all. A whole
        // number may still fall through to the plain joining below when no case form was found.
        if (decimal_left) {
            continue;
        }
        // A score has a bare blank between its numbers, a code kautta, and the remaining texts the
        // operator's own word. The divisions that arrive here are those whose divisor had no case
        // form.
        const std::string joiner = score ? " " : " " + std::string(code ? "kautta" : op.word) + " ";
        add(out, l->penalty + r->penalty + 1.12, CARDINAL, l->text + joiner + r->text);
    }
}

// Hours and minutes with an hour unit after them: 1:30 h is yksi tunti kolmekymmentä minuuttia.
std::optional<std::string> clock_duration(std::string_view text) {
    // The colon must be at 1 or 2, and the length must then be its offset plus 5: the colon, two
    // digits, a blank and h. A missing colon is npos and fails the limit of 2 before it enters the
    // sum. Minutes from 60 on are refused by their first digit.
    const size_t colon = text.find(':');
    if (colon == 0 || colon > 2 || text.size() != colon + 5 || !common::ends_with(text, " h") ||
        !common::all_ascii_digits(text.substr(0, colon)) || !common::all_ascii_digits(text.substr(colon + 1, 2)) ||
        text[colon + 1] > '5') {
        return std::nullopt;
    }
    const std::string_view hours = text.substr(0, colon);
    std::string_view minutes = text.substr(colon + 1, 2);
    std::string words = number(hours)->text + (hours == "1" ? " tunti" : " tuntia");
    // Full hours are spoken without their minutes: 2:00 h is kaksi tuntia.
    if (minutes == "00") {
        return words;
    }
    // Without the zero, 05 becomes a number that can be read, and 01 meets the test for the
    // singular below.
    if (minutes[0] == '0') {
        minutes.remove_prefix(1);
    }
    return words + " " + number(minutes)->text + (minutes == "1" ? " minuutti" : " minuuttia");
}

// Hours written with h and the minutes after them: 2h 15m is kaksi tuntia viisitoista
// minuuttia, where the m counts no metres.
std::optional<std::string> duration(std::string_view text) {
    if (std::optional<std::string> words = clock_duration(text)) {
        return words;
    }
    // `h` ends the digits and `u` is where the letter h must stand, one further when a blank comes
    // between. 2h 15m has both at 1, 2 h 15 min has 1 and 2. A blank after the letter is required,
    // so 2h15m is not read here.
    const size_t h = first_not_of(text, "0123456789");
    const size_t u = h != std::string_view::npos && text[h] == ' ' ? h + 1 : h;
    if (h == 0 || h > 3 || u == std::string_view::npos || u + 1 >= text.size() || text[u] != 'h' || text[u + 1] != ' ') {
        return std::nullopt;
    }
    const std::string_view rest = text.substr(u + 2);
    // When the rest is nothing but digits the search gives npos; the minimum turns it into the
    // length, so the cut below yields an empty unit, which is refused, instead of throwing.
    const size_t m = std::min(first_not_of(rest, "0123456789"), rest.size());
    std::string_view unit = rest.substr(m);
    if (common::starts_with(unit, " ")) {
        unit.remove_prefix(1);
    }
    if (m == 0 || m > 2 || (unit != "m" && unit != "min")) {
        return std::nullopt;
    }
    const std::string_view hours = text.substr(0, h);
    const std::string_view minutes = rest.substr(0, m);
    return number(hours)->text + (hours == "1" ? " tunti " : " tuntia ") + number(minutes)->text +
           (minutes == "1" ? " minuutti" : " minuuttia");
}

// A quarter or a half of a year after a slash: Q1/2026 is Q yksi kaksituhattakaksikymmentäkuusi.
void quarter(std::string_view text, std::vector<Reading> & out) {
    if (const std::optional<common::Quarter> part = common::quarter(text)) {
        add(out, 1.01, WHITELIST,
            std::string(part->letter) + " " + number(part->part)->text + " " + number(part->year)->text);
    }
}

// The rooms of a flat: 3h+k is kolme huonetta ja keittiö, 2h+kk+s kaksi huonetta,
// keittokomero ja sauna.
void rooms(std::string_view text, std::vector<Reading> & out) {
    static constexpr std::pair<std::string_view, std::string_view> PARTS[] = {
        {"k", "keittiö"},  {"kk", "keittokomero"},       {"kt", "keittotila"},  {"s", "sauna"},
        {"p", "parveke"},  {"las", "lasitettu parveke"}, {"kph", "kylpyhuone"}, {"vh", "vaatehuone"},
        {"et", "eteinen"}, {"khh", "kodinhoitohuone"}};
    // The shortest text is 1h+k, four bytes. One digit from 1 to 9 and "h+" are fixed, so the
    // parts start at offset 3.
    if (text.size() < 4 || text[0] < '1' || text[0] > '9' || text.substr(1, 2) != "h+") {
        return;
    }
    const uint32_t count = static_cast<uint32_t>(text[0] - '0');
    std::string reading = small(count) + (count == 1 ? " huone" : " huonetta");
    // An unknown part drops the whole reading. In 2h+kk+s the first part ends at the plus at 5 and
    // gets a comma; the second ends at the length 7 and gets ja. The bound includes the length
    // itself, so a plus at the very end leaves an empty part, which matches nothing and ends the
    // function without a reading.
    for (size_t at = 3; at <= text.size();) {
        const size_t plus = std::min(text.find('+', at), text.size());
        const std::string_view part = text.substr(at, plus - at);
        const auto found =
            std::find_if(std::begin(PARTS), std::end(PARTS), [part](const auto & p) { return p.first == part; });
        if (found == std::end(PARTS)) {
            return;
        }
        reading += (plus == text.size() ? " ja " : ", ") + std::string(found->second);
        at = plus + 1;
    }
    add(out, 1.01, WHITELIST, reading);
}

// A pace, minutes and seconds per kilometre: 5:20/km and 5:20 min/km are viisi kaksikymmentä
// kilometrillä, 5:05/km viisi nolla viisi kilometrillä.
void pace(std::string_view text, std::vector<Reading> & out) {
    // The minutes and the seconds parted by a point as a clock's are: 5.30 min/km.
    std::string colon(text);
    // Works on a copy, as the view cannot be changed. A point at 1 or 2 stands after one or two
    // digits of minutes; one further on is left alone.
    const size_t point = colon.find('.');
    if (point == 1 || point == 2) {
        colon[point] = ':';
    }
    if (const std::optional<common::Pace> time = common::pace(colon, {U"/km", U" min/km", U"min/km"})) {
        add(out, 1.01, WHITELIST,
            number(time->minutes)->text + (time->zero_tens ? " nolla " : " ") + number(time->seconds)->text +
                " kilometrillä");
    }
}

// A count written short, as in social media: 5k is viisituhatta, 1,2M yksi pilkku kaksi miljoonaa.
std::optional<std::string> short_count(std::string_view text) {
    const std::u32string chars = text::decode_utf8(text);
    const std::optional<common::ShortCount> c = common::short_count(chars, 0);
    // The match has to reach the end of the text; a count with something behind it is not read
    // here.
    if (!c || c->end != chars.size()) {
        return std::nullopt;
    }
    const std::string whole = text::encode_utf8(chars.substr(0, c->whole_end));
    if (c->tenth == 0) {
        // The zeros are appended as text and the whole is read as one number: 5k becomes "5000"
        // and viisituhatta, with no multiplication that could overflow.
        const std::optional<Spoken> n = number(whole + (c->scale == 'k' ? "000" : "000000"));
        return n ? std::optional<std::string>(n->text) : std::nullopt;
    }
    const std::optional<Spoken> n = number(whole);
    const std::optional<Spoken> tenth = number(text::encode_utf8(std::u32string(1, c->tenth)));
    return n && tenth ? std::optional<std::string>(n->text + " pilkku " + tenth->text + " miljoonaa") : std::nullopt;
}

}  // namespace

// Each form adds its own candidates to `out`, and none of them stops those after it, so one text
// may leave with several readings. The weights decide between them, the lower the better, and a
// change to one weight must be checked against the forms that accept the same text. `top` does
// nothing but switch on `prefixed`.
void numeric_forms(std::string_view text, bool top, std::vector<Reading> & out) {
    const Facts f = facts_of(text);
    if (const std::optional<std::string> words = short_count(text)) {
        add(out, 1.05, CARDINAL, *words);
    }
    // A name that holds a digit, spelled as the list has it: HbA1c is hoo bee aa yksi see.
    if (const std::optional<std::string_view> words = whitelist_word(text)) {
        add(out, 1.01, WHITELIST, *words);
    }
    if (f.has_dash) {
        iso_date(text, out);
    }
    if (top) {
        prefixed(text, out);
    }
    if (f.currency_found && f.has_dash) {
        money_ranges(text, out);
    }
    if (const std::optional<Spoken> n = number(text)) {
        add(out, n->penalty + 1.12, CARDINAL, n->text);
    }
    std::string_view rest = text;
    // `rest` is the text without its sign and is used again for the digits below. The test that a
    // sign was found avoids adding the plain number of the step above a second time.
    const std::string_view sign = cut_sign(rest) ? "miinus " : "";
    if (!sign.empty()) {
        if (const std::optional<Spoken> n = number(rest)) {
            add(out, n->penalty + 1.12, CARDINAL, std::string(sign) + n->text);
        }
    }
    if (rest.size() >= 2 && rest[0] == '0') {
        if (const std::optional<std::string> digits = digit_seq(rest)) {
            // At 1.22 this lies well above the forms at 1.05 to 1.12, so digits led by a zero are
            // spelled out when no better form fits.
            add(out, 1.22, CARDINAL, std::string(sign) + *digits);
        }
    }
    if (const std::optional<Spoken> d = decimal_weighted(text)) {
        add(out, d->penalty + 1.11, DECIMAL, d->text);
    }
    ordinals(text, f, out);
    // The first character must be a digit, a minus or one of these letters; then a letter, a dash,
    // dots or one of the marks ",:^" is needed before `cardinal_extra` is tried. A plain 25 never
    // gets that far.
    const bool gate = f.numeric_start || text::among(U"ABCNXYZabcnxyz", f.first);
    const bool dots = holds(text, "...") || holds(text, "…");
    if (gate && (f.has_letter || f.has_dash || dots || first_of(text, ",:^") != std::string_view::npos)) {
        if (const std::optional<Spoken> c = cardinal_extra(text)) {
            add(out, c->penalty + 1.12, CARDINAL, c->text);
        }
    }
    if (f.has_dash && f.digit_start) {
        for (const Spoken & s : decimal_ranges(text)) {
            add(out, s.penalty + 1.12, CARDINAL, s.text);
        }
    }
    if (f.has_letter) {
        serials(text, out);
    }
    if ((f.numeric_start || f.first == '$' || f.first == U'€') && (f.has_letter || f.currency_found || holds(text, "%"))) {
        for (const Spoken & s : decimal_extras(text)) {
            add(out, s.penalty + 1.11, DECIMAL, s.text);
        }
    }
    power(text, out);
    if (f.digit_start && first_of(text, ":.") != std::string_view::npos) {
        clock_readings(text, f, out);
    }
    if (f.digit_start) {
        // A day and a month with their point beat a clock time: suljettu 3.10. koko päivän.
        if (const std::optional<std::string> w = date(text)) {
            // With a closing point the weight starts at 1.04, under the 1.05 of a clock time;
            // without one it is 1.06, and 3.10 goes to the clock if both can read it. The result
            // of `embedded_number_weight` comes on top.
            add(out, embedded_number_weight(text) + (text.back() == '.' ? 1.04 : 1.06), DATE, *w);
        }
    }
    if (const std::optional<std::string> hours_and_minutes = duration(text)) {
        // Below the 1.1 of `measures`, so the m in 2h 15m is taken for minutes.
        add(out, 1.0, MEASURE, *hours_and_minutes);
    }
    // Particulate matter by its size in micrometres: PM2,5 is PM kaksi pilkku viisi. A case
    // ending inflects the last digit (PM2,5:n is PM kaksi pilkku viiden), a compound keeps its
    // word (PM10-pitoisuus is PM kymmenen pitoisuus).
    if (common::starts_with(text, "PM") && text.size() > 2 &&
        common::is_ascii_digit(static_cast<unsigned char>(text[2]))) {
        const size_t end = std::min(text.find_first_not_of("0123456789,", 2), text.size());
        const std::string_view size = text.substr(2, end - 2);
        const std::string_view tail = text.substr(end);
        const bool decimal = holds(size, ",");
        const std::optional<Spoken> words = decimal ? decimal_weighted(size) : number(size);
        size_t second = 1;
        // Reads the character after the first byte of the tail, which is the colon or the hyphen.
        // The length test keeps a tail of one byte, such as a lone hyphen, from being read past
        // its end.
        const bool word_after = tail.size() > 1 && common::is_alphabetic(text::next_char(tail, second));
        // A whole number without a tail, such as PM10, adds nothing here, as `serials` already
        // reads two letters and a number.
        if (words && tail.empty() && decimal) {
            add(out, words->penalty + 1.01, WHITELIST, "PM " + words->text);
        } else if (words && word_after && tail[0] == '-') {
            add(out, words->penalty + 1.01, WHITELIST, "PM " + words->text + " " + std::string(tail.substr(1)));
        } else if (words && word_after && tail[0] == ':') {
            // The last digit, or the whole number, with the ending.
            const size_t from = decimal ? size.size() - 1 : 0;
            const std::optional<Spoken> inflected = cardinal_extra(std::string(size.substr(from)) + std::string(tail));
            // For PM2,5:n the inflected part is "5:n", giving viiden, and the cut after the last
            // blank keeps "kaksi pilkku " from the plain words. A whole number is inflected as
            // one, so both offsets are 0 and nothing of the plain words remains.
            const size_t cut = decimal ? words->text.rfind(' ') + 1 : 0;
            if (inflected) {
                add(out, words->penalty + 1.01, WHITELIST, "PM " + words->text.substr(0, cut) + inflected->text);
            }
        }
    }
    // A power in raised digits: 10²³ is kymmenen potenssiin kaksikymmentäkolme, 10⁻¹⁹ kymmenen
    // potenssiin miinus yhdeksäntoista.
    if (const std::optional<std::string> power =
            f.digit_start ? common::raised_power(text::decode_utf8(text)) : std::nullopt) {
        // The power comes back as text with a caret: for 10⁻¹⁹ the base ends at 2, a minus
        // follows, and the exponent starts two places after the caret instead of one. The views
        // point into `power`, which lives until the end of this block.
        const size_t caret = power->find('^');
        const bool minus = power->at(caret + 1) == '-';
        const std::optional<Spoken> base = number(std::string_view(*power).substr(0, caret));
        const std::optional<Spoken> exponent = number(std::string_view(*power).substr(caret + (minus ? 2 : 1)));
        if (base && exponent) {
            add(out, 1.01, CARDINAL, base->text + " potenssiin " + (minus ? "miinus " : "") + exponent->text);
        }
    }
    // A number in e-notation: 1e-3 is yksi kertaa kymmenen potenssiin miinus kolme.
    if (const std::optional<common::ENotation> e =
            f.digit_start ? common::e_notation(text, '0', text.find(',') == std::string_view::npos ? '.' : ',')
                          : std::nullopt) {
        const std::optional<Spoken> mantissa =
            e->fraction.empty() ? number(e->whole)
                                : decimal_weighted(std::string(e->whole) + "," + std::string(e->fraction));
        const std::optional<Spoken> exponent = number(e->exponent);
        // A petrol's octanes and its share of ethanol are no power of ten: 95E10 is
        // yhdeksänkymmentäviisi E kymmenen.
        const bool petrol = (e->whole == "95" || e->whole == "98") && e->fraction.empty() && !e->minus &&
                            (e->exponent == "5" || e->exponent == "10") && text.find('E') != std::string_view::npos;
        if (mantissa && exponent && petrol) {
            add(out, 1.01, CARDINAL, mantissa->text + " E " + exponent->text);
        } else if (mantissa && exponent) {
            add(out, 1.01, CARDINAL,
                mantissa->text + " kertaa kymmenen potenssiin " + (e->minus ? "miinus " : "") + exponent->text);
        }
    }
    // Players against players: 1v1 is yksi vastaan yksi.
    if (const std::optional<std::pair<std::string_view, std::string_view>> sides = common::versus(text)) {
        add(out, 1.01, WHITELIST, number(sides->first)->text + " vastaan " + number(sides->second)->text);
    }
    // A lottery's draw after its name: Lotto 7/40 is Lotto seitsemän neljästäkymmenestä, no fraction.
    static constexpr std::u32string_view LOTTERIES[] = {U"Lotto", U"lotto", U"Eurojackpot", U"EuroJackpot"};
    if (const size_t blank = text.find(' '); blank != std::string_view::npos && blank + 1 < text.size() &&
                                             common::is_ascii_digit(static_cast<unsigned char>(text[blank + 1]))) {
        const std::u32string chars = text::decode_utf8(text);
        // Offsets here count code points, not bytes, which is why the blank is searched for again
        // in the decoded text. The draw must fill the text to its end, and its second number must
        // have an elative, or no reading is added.
        const std::optional<common::SlashNumbers> draw = common::odds_after(chars, chars.find(' ') + 1, LOTTERIES);
        const std::optional<Spoken> got = draw && draw->end == chars.size() ? number(draw->first) : std::nullopt;
        const std::optional<std::string> of = got ? elative_words(draw->second) : std::nullopt;
        if (of) {
            add(out, 1.01, WHITELIST, std::string(text.substr(0, blank)) + " " + got->text + " " + *of);
        }
    }
    // An age and up: 18+ is kahdeksantoista plus, 10 000+ kymmenentuhatta plus.
    if (text.size() >= 2 && text.back() == '+' && text[0] != '0') {
        if (const std::optional<Spoken> words = number(text.substr(0, text.size() - 1))) {
            add(out, 1.01, WHITELIST, words->text + " plus");
        }
    }
    // A season and an episode: S01E05 is kausi yksi jakso viisi.
    if (const std::optional<common::NumberPair> parts = common::season_episode(text)) {
        add(out, 1.01, WHITELIST, "kausi " + number(parts->first)->text + " jakso " + number(parts->second)->text);
    }
    pace(text, out);
    // A tyre's size: 205/55 R16 is kaksisataaviisi viisikymmentäviisi R kuusitoista.
    if (const std::optional<common::TyreSize> size = common::tyre_size(text)) {
        add(out, 1.01, WHITELIST,
            number(size->width)->text + " " + number(size->ratio)->text + " " + std::string(size->letters) + " " +
                number(size->rim)->text);
    }
    // An engine oil's grade: 5W-30 is viisi W kolmekymmentä.
    const std::u32string chars = text::decode_utf8(text);
    // The grade must begin the text and end with it, so a longer text that merely starts like one
    // is not taken.
    if (const std::optional<common::OilGrade> grade = common::oil_grade_at(chars, 0);
        grade && grade->end == chars.size()) {
        add(out, 1.01, WHITELIST,
            number(grade->cold)->text + " W " + number(grade->hot)->text);
    }
    coordinate(text, out);
    rooms(text, out);
    quarter(text, out);
    // Round the clock, no division.
    if (text == "24/7") {
        // `expressions` would read this as a division, 24 being more than 7, at 1.12; the 1.05
        // here puts this reading before it.
        add(out, 1.05, CARDINAL, "kaksikymmentäneljä seitsemän");
    }
    // A vulgar fraction may open the text in place of a digit. The weight of 1.1 lies under the
    // 1.12 of `expressions`, so 3/4 is read as a fraction before it is read as so many out of so
    // many.
    if ((f.numeric_start || text::among(VULGAR_FRACTIONS, f.first)) && (holds(text, "/") || f.has_vulgar_fraction)) {
        if (const std::optional<Spoken> s = fraction(text)) {
            add(out, s->penalty + 1.1, FRACTION, s->text);
        }
    }
    // A unit shows itself by a letter or by one of the marks, and a bare number skips the table of
    // units.
    if ((f.numeric_start || text::among(VULGAR_FRACTIONS, f.first)) && (f.has_letter || f.has_unit_mark)) {
        measures(text, out);
    }
    if (f.currency_found) {
        for (const Spoken & s : money_variants(text, true)) {
            add(out, s.penalty + 1.09, MONEY, s.text);
        }
    }
    if (f.digit_start && f.has_letter) {
        for (const Spoken & s : named_amount(text)) {
            add(out, s.penalty + 1.09, MONEY, s.text);
        }
    }
    if (f.digit_start) {
        for (const Spoken & s : price_tag(text)) {
            add(out, s.penalty + 1.09, MONEY, s.text);
        }
    }
    if (first_of(text, ".@") != std::string_view::npos || common::starts_with(text, "http") ||
        common::starts_with(text, "www")) {
        if (const std::optional<std::string> w = electronic(text)) {
            add(out, 1.07, ELECTRONIC, *w);
        }
    }
    // The bracket and the plus are tested here because the flag for a digit covers neither.
    if (f.digit_start || f.first == '(' || f.first == '+') {
        telephone(text, out);
    }
    // These run on every text without a gate, as each looks for its own sign, operator or ending
    // first and returns or moves on when it is missing.
    percentages(text, out);
    expressions(text, out);
    blood_pressure(text, out);
    times(text, out);
    genitive_measure(text, out);
}

}  // namespace talvex_textnorm::lang::fi
