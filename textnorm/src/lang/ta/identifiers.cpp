/*
 * Tags electronic addresses, paths and formulas, reads codes of letters, digits and marks as
 * words, and tags Roman numerals beside Tamil words. `electronic` and `serial` return weighted
 * alternatives, so one text can have several readings, while `roman` returns bare tag fields.
 * `serial` tries special notations first, then leaves out texts that read as something else, such
 * as measures or money, and last reads a code run by run. With `written` false that last step only
 * checks the text, and a `CodeScan` can carry the check over a series of texts that grow at their
 * end.
 */
#include "identifiers.h"

#include "../../embedded.h"
#include "../../text.h"
#include "../common.h"
#include "date_time.h"
#include "number.h"
#include "ordinal.h"
#include "quantity.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace talvex_textnorm::lang::ta::identifiers {

namespace {

struct UrlPrefix {
    std::string_view prefix;
    std::string_view protocol;
    double           weight;
};
constexpr UrlPrefix URL_PREFIXES[] = {
    {"https://www.", "httpswww", 1.0}, {"http://www.", "httpwww", 1.0}, {"https://", "https", 1.01},
    {"http://", "http", 1.01},         {"www.", "www", 1.02},
};

// Context words before or after a Roman numeral, in the order they are tried. The last
// ten (two space-mission series, five regnal given names, three borrowed nouns) are our own
// choice.
constexpr std::array<std::string_view, 22> ROMAN_CONTEXT_WORDS = {
    "அத்தியாயம்", "பாகம்",    "பிரிவு", "நூற்றாண்டு", "ஆம் நூற்றாண்டு", "உலகப்போர்", "ஆம் உலகப்போர்",
    "வகுப்பு",     "படிவம்",   "போப்",  "ராஜா",       "அரசர்",           "சந்திரயான்", "ககன்யான்",
    "எலிசபெத்",   "ஜார்ஜ்", "ஹென்றி", "லூயிஸ்",     "சார்லஸ்",        "குரூப்",     "டைப்",
    "கிரேடு",
};
// The words of ROMAN_CONTEXT_WORDS after which a numeral is a regnal number, said as the
// ordinal adjective (எலிசபெத் இரண்டாம்).
constexpr std::array<std::string_view, 8> REGNAL_WORDS = {
    "போப்", "ராஜா", "அரசர்", "எலிசபெத்", "ஜார்ஜ்", "ஹென்றி", "லூயிஸ்", "சார்லஸ்",
};
// What stands before the ending must be a numeral of the table. "II-வது" therefore works through
// "-வது"; the shorter "வது" also matches its end but leaves "II-", hyphen included.
constexpr std::string_view ROMAN_ENDINGS[] = {"-ஆவது", "-வது", "ஆவது", "வது"};

// The set holds views into the embedded text and drops blank lines and duplicates. Lookups compare
// whole entries, case included.
std::unordered_set<std::string_view> line_set(const char * name) {
    std::unordered_set<std::string_view> built;
    common::for_each_line(talvex_textnorm_data(name), [&](std::string_view line) {
        if (!line.empty()) {
            built.insert(line);
        }
    });
    return built;
}

// File order carries no meaning here, because `chemical` compares all symbols and keeps the
// longest.
const std::vector<std::string_view> & element_symbols() {
    static const std::vector<std::string_view> symbols = [] {
        std::vector<std::string_view> built;
        common::for_each_line(talvex_textnorm_data("ta-element-symbols.tsv"), [&](std::string_view line) {
            if (!line.empty()) {
                built.push_back(line);
            }
        });
        return built;
    }();
    return symbols;
}

// One flag for each code point from U+0B80 to U+0BFF, set from the first character of each line. A
// lookup is then one array read instead of a search.
const std::array<bool, 128> & serial_tamil_flags() {
    static const std::array<bool, 128> flags = [] {
        std::array<bool, 128> built{};
        common::for_each_line(talvex_textnorm_data("ta-serial-letters.tsv"), [&](std::string_view line) {
            if (!line.empty()) {
                const char32_t c = common::first_char(line);
                // Clearing the low seven bits leaves 0x0B80 for exactly the 128 code points of the
                // block: 0x0B95 passes and sets index 0x15. Lines that begin outside the block are
                // ignored, which keeps the index in range.
                if ((c & ~char32_t(0x7F)) == 0x0B80) {
                    built[c - 0x0B80] = true;
                }
            }
        });
        return built;
    }();
    return flags;
}

bool is_subscript_digit(char32_t c) {
    return c >= 0x2080 && c <= 0x2089;
}
// A subscript digit is written E2 82 80-89; the bytes are searched without decoding.
bool has_subscript_digit(std::string_view text) {
    for (size_t at = text.find('\xE2'); at != std::string_view::npos && at + 2 < text.size(); at = text.find('\xE2', at + 1)) {
        if (text[at + 1] == '\x82' && static_cast<unsigned char>(text[at + 2]) >= 0x80 && static_cast<unsigned char>(text[at + 2]) <= 0x89) {
            return true;
        }
    }
    return false;
}
bool is_tamil_digit(char32_t c) {
    return c >= 0x0BE6 && c <= 0x0BEF;
}

// Decodes UTF-8 and stops at the first character that fails. Empty text passes, so callers that
// need at least one character must test for that themselves.
template <class Test>
bool every_char(std::string_view text, Test && test) {
    size_t i = 0;
    while (i < text.size()) {
        if (!test(text::next_char(text, i))) {
            return false;
        }
    }
    return true;
}

std::string two_fields(std::string_view a, std::string_view av, std::string_view b, std::string_view bv) {
    std::string out = date_time::fld(a, av);
    out += ' ';
    date_time::push_field(out, b, bv);
    return out;
}

// Walks the text as element symbols, digits and the marks ( ) + - –. A digit before the first
// symbol fails, so "2H₂O" is no formula here, while "H₂O" is H, ₂, O.
bool chemical(std::string_view text) {
    bool   element = false;
    bool   open = false;
    size_t i = 0;
    while (i < text.size()) {
        size_t         next = i;
        const char32_t c = text::next_char(text, next);
        if (common::is_ascii_digit(c) || is_subscript_digit(c)) {
            if (!element) {
                return false;
            }
            i = next;
            continue;
        }
        if (c == '(' || c == ')' || c == '+' || c == '-' || c == 0x2013) {
            open = open || c == '(';
            i = next;
            continue;
        }
        // The longest symbol wins: with both C and Co listed, "Co" is taken as one element and
        // "CO" as C followed by O, since the match respects case.
        size_t longest = 0;
        for (std::string_view symbol : element_symbols()) {
            if (symbol.size() > longest && common::starts_with(text.substr(i), symbol)) {
                longest = symbol.size();
            }
        }
        if (longest == 0) {
            return false;
        }
        element = true;
        i += longest;
    }
    // A text that ends in ")" needs a "(" somewhere, so a closing bracket that belongs to the
    // sentence does not become part of a formula. `text.back()` is reached only when an element
    // was found, so the text is not empty.
    return element && (open || text.back() != ')');
}

// Counting the dots first spares most texts the split. Each of the four parts must be one to three
// ASCII digits.
bool ipv4(std::string_view text) {
    if (std::count(text.begin(), text.end(), '.') != 3) {
        return false;
    }
    const auto parts = common::split(text, '.');
    if (parts.size() != 4) {
        return false;
    }
    for (std::string_view part : parts) {
        if (part.empty() || part.size() > 3 || !common::all_ascii_digits(part)) {
            return false;
        }
    }
    return true;
}

// One trailing slash is ignored for the test; `text` is a copy of the view, so the caller still
// tags the text with its slash. Empty labels fail, which rules out "a..com" and a leading dot.
bool domain(std::string_view text) {
    if (!text.empty() && text.back() == '/') {
        text.remove_suffix(1);
    }
    // The ending is looked up first: most dotted texts end in no domain label.
    const size_t last = text.rfind('.');
    if (last == std::string_view::npos || !is_domain_label(text.substr(last + 1))) {
        return false;
    }
    for (std::string_view label : common::split(text, '.')) {
        if (label.empty() || !every_char(label, [](char32_t c) { return common::is_ascii_letter(c) || common::is_ascii_digit(c) || c == '-'; })) {
            return false;
        }
    }
    return true;
}

// Exactly one dot is accepted, so "a.tar.gz" is no file name here. The part after the dot must be
// listed as an extension.
bool file_name(std::string_view text) {
    const size_t dot = text.find('.');
    if (dot == std::string_view::npos || text.find('.', dot + 1) != std::string_view::npos) {
        return false;
    }
    return every_char(text.substr(0, dot),
                      [](char32_t c) { return common::is_ascii_letter(c) || common::is_ascii_digit(c) || c == '-' || c == '_'; }) &&
           is_extension(text.substr(dot + 1));
}

// Three shapes are accepted: a drive such as "C:\" with at least one character after it, a text
// that starts with a backslash, and a text with a slash anywhere but not "/" alone. Blanks are
// allowed in the first two and not in the third.
bool path(std::string_view text) {
    if (text.size() >= 4 && common::is_ascii_letter(static_cast<unsigned char>(text[0])) && text[1] == ':' &&
        text[2] == '\\' && every_char(text.substr(3), [](char32_t c) { return c == ' ' || allowed(c, "windows"); })) {
        return true;
    }
    if (text.size() >= 2 && text[0] == '\\' &&
        every_char(text.substr(1), [](char32_t c) { return c == ' ' || c == '\\' || (c != '/' && allowed(c, "unix")); })) {
        return true;
    }
    return text.find('/') != std::string_view::npos && text != "/" &&
           every_char(text, [](char32_t c) { return allowed(c, "unix"); });
}

// The characters that may follow a URL prefix. Blanks are not among them, so an address cannot run
// on into the next word.
bool url_char(char32_t c) {
    return common::is_ascii_letter(c) || common::is_ascii_digit(c) || is_tamil_digit(c) || is_subscript_digit(c) ||
           std::u32string_view(U".-_/+#?&=%:").find(c) != std::u32string_view::npos;
}

// The text ends with `key` and is longer: the number before it, less one space.
std::optional<std::string_view> before_suffix(std::string_view text, std::string_view key) {
    if (key.size() >= text.size() || !common::ends_with(text, key)) {
        return std::nullopt;
    }
    std::string_view number = text.substr(0, text.size() - key.size());
    if (!number.empty() && number.back() == ' ') {
        number.remove_suffix(1);
    }
    return number;
}

// Tries the units whose key ends in the last character of the text and accepts on the first one
// whose number is valid. The words are not built, since `serial` needs only a yes or no.
bool is_measure(std::string_view text) {
    for (const quantity::UnitRow & row : quantity::units_ending_in(common::last_char(text))) {
        const auto number = before_suffix(text, row.key);
        if (!number || number->empty()) {
            continue;
        }
        if (!quantity::unit_row_fits(row.singular, *number) || quantity::names_no_unit(text, row.key, *number)) {
            continue;
        }
        if (quantity::measure_number_valid(*number, quantity::size_unit(row))) {
            return true;
        }
    }
    return false;
}

bool money_range(std::string_view number, const quantity::CurrencyRow & row, bool key_first) {
    const auto sides = quantity::range_split(number);
    if (!sides) {
        return false;
    }
    // When the key comes first it may be repeated on the right side, as in "$5-$10". It is taken
    // off there before the side is checked as a number.
    const std::string_view right = key_first ? quantity::strip_repeated_key(sides->second, row.name) : sides->second;
    return quantity::money_range_valid(sides->first) && quantity::money_range_valid(right);
}

// Tells whether the text is an amount of money, so that `serial` can leave it alone. One leading
// minus and a rate at the end are taken off first; then the currency key must stand at the start
// or the end, with at most one blank between it and the number.
bool is_money(std::string_view text) {
    std::string_view t = text;
    const bool       negative = !t.empty() && t[0] == '-';
    if (negative) {
        t.remove_prefix(1);
    }
    const std::string_view                     head = quantity::strip_rate(t).first;
    const std::vector<quantity::CurrencyRow> & rows = quantity::currencies();
    for (size_t index : quantity::matching_currencies(head)) {
        const quantity::CurrencyRow & row = rows[index];
        std::string_view              number;
        bool                          key_first = false;
        if (common::starts_with(head, row.key)) {
            number = head.substr(row.key.size());
            if (!number.empty() && number[0] == ' ') {
                number.remove_prefix(1);
            }
            key_first = true;
        } else if (common::ends_with(head, row.key)) {
            number = head.substr(0, head.size() - row.key.size());
            if (!number.empty() && number.back() == ' ') {
                number.remove_suffix(1);
            }
        } else {
            continue;
        }
        // Rows marked `singular` accept neither shorthand amounts nor ranges, and below they take
        // just the whole part "1" or "௧". A leading minus also rules out a range.
        if (!row.singular && quantity::shorthand_valid(number)) {
            return true;
        }
        if (!row.singular && !negative && money_range(number, row, key_first)) {
            return true;
        }
        // Without a dot, `substr(0, npos)` takes the whole number. With one, at least one digit
        // must follow it, so "5." is refused.
        const size_t           dot = number.find('.');
        const std::string_view whole = number.substr(0, dot);
        if (number::recognize(whole) != number::Recognized::Rejected && (!row.singular || whole == "1" || whole == "௧") &&
            (dot == std::string_view::npos ||
             (dot + 1 < number.size() && number::all_digits(number.substr(dot + 1))))) {
            return true;
        }
    }
    return false;
}

// Accepts four digits with a plural ending, as in "1990s" or "1990கள்". The first digit must be 1
// or 2 and the last one 0.
bool is_decade(std::string_view text) {
    std::string_view d;
    if (common::ends_with(text, "s")) {
        d = text.substr(0, text.size() - 1);
    } else if (common::ends_with(text, "-கள்")) {
        d = text.substr(0, text.size() - std::string_view("-கள்").size());
    } else if (common::ends_with(text, "கள்")) {
        d = text.substr(0, text.size() - std::string_view("கள்").size());
    } else {
        return false;
    }
    if (number::char_count(d) != 4 || !number::all_digits(d)) {
        return false;
    }
    size_t    i = 0;
    const int first = number::digit_value(text::next_char(d, i));
    return (first == 1 || first == 2) && number::digit_value(common::last_char(d)) == 0;
}

// Digits, one x or X, digits, as in "1920x1080". The split is at the first x, so a second one ends
// up in the right side and fails the digit test.
bool is_size(std::string_view text) {
    const size_t x = static_cast<size_t>(std::find_if(text.begin(), text.end(), [](char c) { return c == 'x' || c == 'X'; }) - text.begin());
    return x != text.size() && x != 0 && x + 1 != text.size() && number::all_digits(text.substr(0, x)) &&
           number::all_digits(text.substr(x + 1));
}

// Sorts a character into the kind of run it belongs to. Digits are tested first, so a Tamil digit
// counts as a digit whatever the table of serial letters holds.
RunClass run_class(char32_t c) {
    if (number::digit_value(c) >= 0) {
        return RunClass::Digit;
    }
    if (common::is_ascii_letter(c)) {
        return RunClass::Letter;
    }
    if (serial_tamil(c)) {
        return RunClass::Tamil;
    }
    return RunClass::None;
}

// The words of a run of a code; in a long code (`digit_by_digit`) its digits one by one.
std::optional<std::string> read_run(RunClass kind, std::string_view run, bool digit_by_digit) {
    switch (kind) {
    // Up to three digits are read as a cardinal, longer runs digit by digit: "747" is one number,
    // while "7474" is four digits.
    case RunClass::Digit:
        if (number::char_count(run) <= 3 && !digit_by_digit) {
            const auto reading = number::cardinal(run);
            return reading && !reading->digit_by_digit ? std::optional<std::string>(reading->words) : std::nullopt;
        }
        return number::digitwise(run);
    case RunClass::Letter:
        // A run of letters is spelled only when `spelled_latin_run` asks for it; otherwise it
        // stays in the reading as written.
        return common::spelled_latin_run(run) ? letters(run) : std::optional<std::string>(run);
    case RunClass::Tamil:
        // A single Tamil letter makes the whole reading fail; two or more are kept as written.
        return number::char_count(run) >= 2 ? std::optional<std::string>(run) : std::nullopt;
    case RunClass::None:
        break;
    }
    return std::nullopt;
}

// Whether `read_run` reads a run of up to three digits, and whether its words are then
// empty, without spelling them: the run reads as a cardinal exactly where `recognize` says
// so, and the words of a number below a thousand are empty only where the table of 10 to
// 99 holds no words for it (the digit and hundred words are never empty).
std::optional<bool> short_digit_run_blank(std::string_view run) {
    if (number::recognize(run) != number::Recognized::Cardinal) {
        return std::nullopt;
    }
    uint64_t value = 0;
    for (size_t i = 0; i < run.size();) {
        value = value * 10 + static_cast<uint64_t>(number::digit_value(text::next_char(run, i)));
    }
    // The table starts at ten, so 42 is found at index 32.
    return value >= 10 && value <= 99 && number::small_numbers()[value - 10].empty();
}

// The readings fetch the marks with `at`, which throws on a missing key, so the data needs a row
// for each of #, %, & and @.
const date_time::Table & serial_symbols() {
    static const date_time::Table symbols = date_time::table(talvex_textnorm_data("ta-serial-symbols.tsv"));
    return symbols;
}

// Whether the words `letters` gives a run of ASCII letters are empty, without spelling
// them: a run of letters always has words, joined by blanks only between two nonempty names.
bool letters_blank(std::string_view run) {
    for (const char c : run) {
        // Setting bit 0x20 turns an ASCII capital into its small letter. This holds for letters
        // only, which the run class guarantees.
        if (!letter_name(static_cast<char>(c | 0x20)).empty()) {
            return false;
        }
    }
    return true;
}

// The characters `general_reading` reads: those of a run and the marks it joins runs with.
bool general_char(char32_t c) {
    return run_class(c) != RunClass::None || c == '#' || c == '%' || c == '&' || c == '@' || c == '-' || c == '/';
}

// One step of the unwritten `general_reading` at `scan.at`, the end of `text` included:
// false where the reading fails.
bool code_step(CodeScan & scan, std::string_view text) {
    // At the end of the text no character is decoded; the step then just closes the run that is
    // still open. `RunClass::None` stands in for the class, so any open run differs from it.
    const bool     end = scan.at == text.size();
    size_t         next = scan.at;
    const char32_t c = end ? 0 : text::next_char(text, next);
    const RunClass k = end ? RunClass::None : run_class(c);
    // The counterpart of `append` in `general_reading`: it counts the run, clears the joiner and
    // keeps `blank` true only while all words so far were empty.
    const auto     count_run = [&scan](bool empty) {
        scan.blank = scan.blank && empty;
        scan.joiner_last = false;
        ++scan.runs;
    };
    // A run is closed when the class changes, before the new character is handled. For "AB12" the
    // A and B are read together once the 1 is reached, and the 12 at the end of the text.
    if (scan.kind != RunClass::None && k != scan.kind) {
        const std::string_view run = text.substr(scan.run_start, scan.at - scan.run_start);
        if (scan.kind == RunClass::Digit && number::char_count(run) <= 3) {
            const std::optional<bool> empty = short_digit_run_blank(run);
            if (!empty) {
                return false;
            }
            count_run(*empty);
        } else if (scan.kind == RunClass::Letter) {
            // A run that is not spelled stands as its own letters and so cannot be empty; a
            // spelled one is empty only if all its letter names are.
            count_run(common::spelled_latin_run(run) && letters_blank(run));
        } else {
            const auto words = read_run(scan.kind, run, false);
            if (!words) {
                return false;
            }
            count_run(words->empty());
        }
        scan.kind = RunClass::None;
    }
    if (end) {
        return true;
    }
    if (k != RunClass::None) {
        if (scan.kind == RunClass::None) {
            scan.kind = k;
            scan.run_start = scan.at;
        }
    } else if (c == '#' || c == '%' || c == '&' || c == '@') {
        // A mark counts as a run of its own, so "A#" already has the two runs a code needs.
        count_run(serial_symbols().at(text.substr(scan.at, next - scan.at)).empty());
    } else if (c == '-' || c == '/') {
        // A joiner needs words before it and may not follow another joiner, so "-A1" and "A--1"
        // fail. `general_reading` makes the same test, and the two must change together.
        if (scan.blank || scan.joiner_last) {
            return false;
        }
        scan.joiner_last = true;
    } else {
        return false;
    }
    scan.at = next;
    return true;
}

// The unwritten `general_reading` of `text`, carried on from `scan`: the characters up to
// the end are read once over all the ends, and only the close of the last run is read again.
std::optional<std::string> code_reading(CodeScan & scan, std::string_view text) {
    // `scan` keeps byte offsets into the text, so each text passed with the same scan must begin
    // with the one before it and be no shorter. A failure is final, because a longer text would
    // contain the same bad start.
    while (!scan.failed && scan.at < text.size()) {
        scan.failed = !code_step(scan, text);
    }
    if (scan.failed) {
        return std::nullopt;
    }
    // The last run is closed on a copy, so the shared scan keeps it open for a longer text. After
    // "AB1" the digit run may still grow to "12", which must then be read as one number.
    CodeScan closed = scan;
    // A code has at least two runs and does not end in a joiner: "123" and "AB-" are refused.
    if (!code_step(closed, text) || closed.runs < 2 || closed.joiner_last) {
        return std::nullopt;
    }
    return std::string();
}

// Unless `written`, the words are only checked (`code_reading`) and an empty text stands
// for them.
std::optional<std::string> general_reading(std::string_view text, bool written) {
    if (!written) {
        CodeScan scan;
        return code_reading(scan, text);
    }
    // In a long code the digits are read one by one in all runs, including those of three digits
    // or fewer.
    const bool long_code = common::long_capital_digit_code(text);
    std::string out;
    bool        blank = true;  // whether `out` is empty
    size_t      runs = 0;
    bool        joiner_last = false;
    // Runs are parted by a blank, except straight after a joiner, which ties its neighbours
    // together: in "AB-12" the hyphen stands between the two readings with no blank on either
    // side.
    const auto  append = [&](std::string_view words) {
        if (!out.empty() && !joiner_last) {
            out += ' ';
        }
        out += words;
        blank = blank && words.empty();
        joiner_last = false;
        ++runs;
    };
    RunClass kind = RunClass::None;
    size_t   run_start = 0;
    size_t   i = 0;
    // The loop runs once more with `i` at the end of the text, where the class is None. That extra
    // pass closes the last run, and the break below then leaves the loop.
    while (i <= text.size()) {
        size_t         next = i;
        const char32_t c = i < text.size() ? text::next_char(text, next) : 0;
        const RunClass k = i < text.size() ? run_class(c) : RunClass::None;
        if (kind != RunClass::None && k != kind) {
            const auto words = read_run(kind, text.substr(run_start, i - run_start), long_code);
            if (!words) {
                return std::nullopt;
            }
            append(*words);
            kind = RunClass::None;
        }
        if (i == text.size()) {
            break;
        }
        if (k != RunClass::None) {
            if (kind == RunClass::None) {
                kind = k;
                run_start = i;
            }
        } else if (c == '#' || c == '%' || c == '&' || c == '@') {
            append(serial_symbols().at(text.substr(i, next - i)));
        } else if (c == '-' || c == '/') {
            if (blank || joiner_last) {
                return std::nullopt;
            }
            out += static_cast<char>(c);
            joiner_last = true;
        } else {
            return std::nullopt;
        }
        i = next;
    }
    // The same closing test as in `code_reading`, so that a checked text and a written one are
    // held to the same rule.
    if (runs < 2 || joiner_last) {
        return std::nullopt;
    }
    return out;
}

// The ordinal adjective of a numeral's cardinal words: the final "ு" becomes "ாம்", and
// one is முதலாம்.
std::string ordinal_adjective(std::string_view numeral, std::string_view words) {
    // `words` must end in the sign ு, because its bytes are cut off without a test. இரண்டு becomes
    // இரண்ட and then இரண்டாம்.
    if (numeral == "I") {
        return "முதலாம்";
    }
    return std::string(words.substr(0, words.size() - std::string_view("ு").size())) + "ாம்";
}

// The fields are written in the order given, after `preserve_order: true`. Callers therefore list
// them in the order in which they are to be spoken.
std::string roman_fields(std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    std::string out = "preserve_order: true";
    for (const auto & f : fields) {
        out += ' ';
        date_time::push_field(out, f.first, f.second);
    }
    return out;
}

}  // namespace

// A linear search through "key TAB value" lines. The first line with the key wins, since `found`
// blocks later ones, and the result is a view into `table`.
std::optional<std::string_view> lookup(std::string_view table, std::string_view key) {
    std::optional<std::string_view> found;
    common::for_each_line(table, [&](std::string_view line) {
        const size_t tab = line.find('\t');
        if (!found && tab != std::string_view::npos && line.substr(0, tab) == key) {
            found = line.substr(tab + 1);
        }
    });
    return found;
}

const std::array<std::string_view, 22> & roman_context_words() {
    return ROMAN_CONTEXT_WORDS;
}

// Takes only 'a' to 'z', as the letter is used directly as an array index; callers fold capitals
// first. A letter without a line in the data has an empty name.
std::string_view letter_name(char letter) {
    static const std::array<std::string_view, 26> names = [] {
        std::array<std::string_view, 26> built{};
        const std::string_view           table = talvex_textnorm_data("ta-letter-names.tsv");
        for (char c = 'a'; c <= 'z'; ++c) {
            built[c - 'a'] = lookup(table, std::string(1, c)).value_or("");
        }
        return built;
    }();
    return names[letter - 'a'];
}

std::string_view roman_words() {
    // Found once: the embedded data is looked up by name.
    static const std::string_view WORDS = talvex_textnorm_data("ta-roman-words.tsv");
    return WORDS;
}

bool is_extension(std::string_view label) {
    static const std::unordered_set<std::string_view> extensions = line_set("ta-file-extensions.tsv");
    return extensions.count(label) != 0;
}

bool is_domain_label(std::string_view label) {
    static const std::unordered_set<std::string_view> labels = line_set("ta-domain-labels.tsv");
    return labels.count(label) != 0;
}

bool serial_tamil(char32_t c) {
    // The block test comes first because it guards the index: a character outside U+0B80 to U+0BFF
    // must not reach the array.
    return (c & ~char32_t(0x7F)) == 0x0B80 && serial_tamil_flags()[c - 0x0B80];
}

// Spells the text as letter names with blanks between them. Capitals are folded, and empty text or
// any character that is no ASCII letter gives none, so the result also serves as a test for a
// letters-only text.
std::optional<std::string> letters(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::string out;
    size_t      i = 0;
    while (i < text.size()) {
        char32_t c = text::next_char(text, i);
        if (c >= 'A' && c <= 'Z') {
            c += 'a' - 'A';
        }
        const std::optional<std::string_view> name =
            c >= 'a' && c <= 'z' ? std::optional<std::string_view>(letter_name(static_cast<char>(c))) : std::nullopt;
        if (!name) {
            return std::nullopt;
        }
        if (!out.empty()) {
            out += ' ';
        }
        out += *name;
    }
    return out;
}

// Reads the number of a power: up to three digits as a cardinal, more of them digit by digit. A
// short number that has only a digit-by-digit reading gives none.
std::optional<std::string> code_num(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    if (number::char_count(text) > 3) {
        return number::digitwise(text);
    }
    const auto reading = number::cardinal(text);
    if (!reading || reading->digit_by_digit) {
        return std::nullopt;
    }
    return reading->words;
}

namespace {

// Whether `text` is a dotted version of at least `min_parts` numbers.
bool is_version(std::string_view text, size_t min_parts) {
    // One pass: every part is tested as its dot is reached and the parts are counted on the way;
    // the verdict needs both, so the order of the tests does not change it.
    size_t parts = 1;
    // The loop goes one place past the last byte so that the final part is tested too. "1.2.3"
    // starts at one part and gains one at each dot, which makes three; the end of the text adds
    // none.
    for (size_t from = 0, i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '.') {
            continue;
        }
        if (number::recognize(text.substr(from, i - from)) != number::Recognized::Cardinal) {
            return false;
        }
        parts += i < text.size() ? 1 : 0;
        from = i + 1;
    }
    return parts >= min_parts;
}

// The numbers of a dotted version of at least `min_parts` of them, or none.
std::optional<std::vector<std::string_view>> version_parts(std::string_view text, size_t min_parts) {
    if (!is_version(text, min_parts)) {
        return std::nullopt;
    }
    return common::split(text, '.');
}

}  // namespace

// Joins the parts with டாட், each written by `number::write_final` straight into `out`.
// `min_parts` lets the caller ask for more evidence: three parts for a bare number, two after a
// "v".
std::optional<std::string> version_words(std::string_view text, size_t min_parts) {
    const auto parts = version_parts(text, min_parts);
    if (!parts) {
        return std::nullopt;
    }
    std::string out;
    for (size_t p = 0; p < parts->size(); ++p) {
        if (p > 0) {
            out += " டாட் ";
        }
        number::write_final(out, (*parts)[p]);
    }
    return out;
}

// The characters of a path for the given kind, which is "windows" or "unix"; any other kind leaves
// just letters, digits and subscript digits. Blanks are not included, so `path` adds them where it
// wants them.
bool allowed(char32_t c, std::string_view kind) {
    if (common::is_ascii_letter(c) || common::is_ascii_digit(c) || is_tamil_digit(c) || is_subscript_digit(c)) {
        return true;
    }
    if (kind == "windows") {
        return std::u32string_view(U".-_\\():").find(c) != std::u32string_view::npos;
    }
    if (kind == "unix") {
        return std::u32string_view(U".-_/$").find(c) != std::u32string_view::npos;
    }
    return false;
}

// Runs every test on its own and collects all that fit, so the result can hold several
// alternatives or none. The weights are what sets them apart.
std::vector<Alternative> electronic(std::string_view text) {
    std::vector<Alternative> out;
    const size_t             at = text.find('@');
    // Both sides of the @ must be nonempty. The split is at the first @, and a second one fails
    // the host test, as it is not among the host characters.
    if (at != std::string_view::npos && at > 0 && at + 1 < text.size()) {
        const std::string_view local = text.substr(0, at);
        const std::string_view host = text.substr(at + 1);
        const auto             base = [](char32_t c) { return common::is_ascii_letter(c) || common::is_ascii_digit(c) || c == '.' || c == '-'; };
        if (every_char(local, [&](char32_t c) { return base(c) || c == '_'; }) && every_char(host, base)) {
            out.push_back({two_fields("username", local, "domain", host), 1.0});
        }
    }
    // The subscript digit is required, so a plain word that happens to consist of element symbols
    // is not taken for a formula.
    if (has_subscript_digit(text) && chemical(text)) {
        out.push_back({date_time::fld("fragment_id", text), 1.2});
    }
    for (const UrlPrefix & row : URL_PREFIXES) {
        if (common::starts_with(text, row.prefix) && text.size() > row.prefix.size() &&
            every_char(text.substr(row.prefix.size()), url_char)) {
            out.push_back({two_fields("protocol", row.protocol, "domain", text.substr(row.prefix.size())), row.weight + 1.0});
        }
    }
    // The three tests below all need a dot, so one search spares the texts without one.
    if (text.find('.') != std::string_view::npos) {
        if (ipv4(text)) {
            out.push_back({date_time::fld("domain", text), 1.0});
        }
        if (domain(text)) {
            out.push_back({date_time::fld("domain", text), 1.1});
        }
        if (file_name(text)) {
            out.push_back({date_time::fld("domain", text), 1.1});
        }
    }
    if (path(text)) {
        out.push_back({date_time::fld("path", text), 1.0});
    }
    return out;
}

namespace {

// An angle in degrees, minutes and seconds and a coordinate's direction: 12°34′56″, 13°04′N.
std::optional<std::string> coordinate(std::string_view text) {
    static constexpr std::string_view MARKS[] = {"டிகிரி", "நிமிடம்", "விநாடி"};
    static constexpr std::string_view SIDES[] = {"வடக்கு", "தெற்கு", "கிழக்கு", "மேற்கு"};
    // In decimal degrees, 13.08°N: பதின்மூன்று புள்ளி பூஜ்யம் எட்டு டிகிரி வடக்கு.
    if (const std::optional<common::DecimalDegrees> d = common::decimal_degrees(text)) {
        const auto whole = number::cardinal(d->whole);
        const auto part = number::digitwise(d->fraction);
        // If the whole degrees have no cardinal reading or the fraction no digits, the text still
        // goes on to the general angle reading below. `side` indexes SIDES, whose order is north,
        // south, east, west.
        if (whole && !whole->digit_by_digit && part) {
            return whole->words + " புள்ளி " + *part + " டிகிரி " + std::string(SIDES[d->side]);
        }
    }
    return common::angle_words(text, {SIDES[0], SIDES[1], SIDES[2], SIDES[3]},
                               [](size_t mark, const std::string & value) {
                                   // `mark` is 0 for degrees, 1 for minutes and 2 for seconds,
                                   // matching the order of MARKS.
                                   return number::cardinal(value)->words + " " + std::string(MARKS[mark]);
                               });
}

// A number in scientific notation: 1.5e-3 is 1.5 times ten to the minus third.
std::optional<std::string> e_notation(std::string_view text) {
    const auto parts = common::e_notation(text, 0x0BE6);
    // Some texts have the shape of scientific notation but are codes; `e_notation_code` sorts them
    // out, and they then get no reading here. The argument 0x0BE6 is the Tamil digit zero.
    const auto whole = parts && !common::e_notation_code(text, *parts) ? number::cardinal(parts->whole) : std::nullopt;
    const auto power = parts ? number::cardinal(parts->exponent) : std::nullopt;
    if (!whole || whole->digit_by_digit || !power || power->digit_by_digit) {
        return std::nullopt;
    }
    std::string out = whole->words;
    if (!parts->fraction.empty()) {
        // The digits after the point are read one by one, while the whole part and the exponent
        // are cardinals. For "1.5e-3" that gives one, புள்ளி, five, then மைனஸ் and three as the
        // power.
        out += " புள்ளி " + *number::digitwise(parts->fraction);
    }
    return out + " பெருக்கல் பத்து அடுக்கு " + (parts->minus ? "மைனஸ் " : "") + power->words;
}

}  // namespace

namespace {

// One to four capitals and a decimal, spelled and read as a decimal: PM2.5, a quake's M4.5;
// a lone V leads a version. A whole part with a leading zero is a code's, ICD J06.9: ஜே பூஜ்யம்
// ஆறு பாயிண்ட் ஒன்பது.
std::optional<std::string> lettered_decimal(std::string_view text) {
    // `digit` is the index of the first character that is no capital, and so also the number of
    // capitals. In "PM2.5" it is 2 and `dot` is 3, which leaves "2" and "5". A text of capitals
    // alone gives `npos`, which the test for more than four refuses.
    const size_t digit = text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const size_t dot = text.find('.');
    if (digit == 0 || (digit == 1 && text[0] == 'V') || digit > 4 || dot == std::string_view::npos || dot == digit ||
        dot + 1 == text.size() || !common::all_ascii_digits(text.substr(digit, dot - digit)) ||
        !common::all_ascii_digits(text.substr(dot + 1))) {
        return std::nullopt;
    }
    const std::string_view digits = text.substr(digit, dot - digit);
    const auto name = letters(text.substr(0, digit));
    const auto part = number::digitwise(text.substr(dot + 1));
    // With a leading zero the whole part is read digit by digit and the point is said as பாயிண்ட்,
    // as for "06" in "J06.9". A lone "0" is an ordinary number and takes the cardinal path with
    // புள்ளி.
    if (digits.size() > 1 && digits[0] == '0') {
        const auto code = number::digitwise(digits);
        return name && code && part ? std::optional<std::string>(*name + " " + *code + " பாயிண்ட் " + *part)
                                    : std::nullopt;
    }
    const auto whole = number::cardinal(digits);
    if (!name || !whole || whole->digit_by_digit || !part) {
        return std::nullopt;
    }
    return *name + " " + whole->words + " புள்ளி " + *part;
}

}  // namespace

// Collects the readings of a code. The order matters: notations with a fixed shape come first and
// return alone, addresses and dates are turned away next, and the run-by-run reading comes last,
// after other kinds of text are ruled out.
std::vector<Alternative> serial(std::string_view text, bool written, CodeScan * scan) {
    if (const auto caret = common::caret_power(text::decode_utf8(text))) {
        // The text has been rewritten, so byte offsets held in `scan` would not fit it; the inner
        // call gets none.
        return serial(*caret, written, nullptr);
    }
    if (const auto scientific = e_notation(text)) {
        return {{written ? *scientific : std::string(), -0.05}};
    }
    // A time zone and its offset (UTC+5:30), a coordinate (13°04′N).
    if (const auto zone = date_time::zone_offset(text)) {
        return {{written ? *zone : std::string(), -0.05}};
    }
    if (const auto place = coordinate(text)) {
        return {{written ? *place : std::string(), -0.05}};
    }
    std::vector<Alternative> out;
    const bool               dotted = text.find('.') != std::string_view::npos;
    // Four groups of digits (an address) or a dotted date read as no code at all: they are
    // told apart before any reading is written.
    const auto dots = std::count(text.begin(), text.end(), '.');
    if (dots == 2 || dots == 3) {
        // Three or four parts, kept in place rather than in a vector.
        std::array<std::string_view, 4> parts;
        const size_t                    count = static_cast<size_t>(dots) + 1;
        for (size_t p = 0, from = 0; p < count; ++p) {
            // The last part has no dot after it and runs to the end of the text. In "1.2.3" the
            // dots at 1 and 3 give the parts "1", "2" and "3".
            const size_t dot = p + 1 < count ? text.find('.', from) : text.size();
            parts[p] = text.substr(from, dot - from);
            from = dot + 1;
        }
        const auto digits = [](std::string_view part, size_t low, size_t high) {
            const size_t n = number::char_count(part);
            return n >= low && n <= high && number::all_digits(part);
        };
        if (count == 4 && std::all_of(parts.begin(), parts.end(), [](std::string_view p) {
                return !p.empty() && p.size() <= 3 && common::all_ascii_digits(p);
            })) {
            return {};
        }
        // One or two digits, one or two digits and four digits is the shape of a date such as
        // "12.05.2024". Characters are counted, not bytes, so Tamil digits fit as well.
        if (count == 3 && digits(parts[0], 1, 2) && digits(parts[1], 1, 2) && digits(parts[2], 4, 4)) {
            return {};
        }
    }
    if (const auto words = lettered_decimal(text); words && dotted) {
        out.push_back({written ? *words : std::string(), -0.05});
    }
    // Both branches must accept the same texts with the same weights; the second tests the shape
    // without building words. "v1.2" passes with two parts because the "v" already marks it as a
    // version.
    if (dotted && written) {
        if (auto words = version_words(text, 3)) {
            out.push_back({*words, -0.05});
        }
        if (!text.empty() && (text[0] == 'v' || text[0] == 'V')) {
            if (auto words = version_words(text.substr(1), 2)) {
                out.push_back({std::string(letter_name('v')) + " " + *words, -0.05});
            }
        }
    } else if (dotted) {
        if (is_version(text, 3)) {
            out.push_back({std::string(), -0.05});
        }
        if (!text.empty() && (text[0] == 'v' || text[0] == 'V') && is_version(text.substr(1), 2)) {
            out.push_back({std::string(), -0.05});
        }
    }
    const size_t caret = text.find('^');
    if (caret != std::string_view::npos) {
        const std::string_view base = text.substr(0, caret);
        std::string_view       exponent = text.substr(caret + 1);
        const bool             negative = !exponent.empty() && exponent[0] == '-';
        if (negative) {
            exponent.remove_prefix(1);
        }
        // The exponent may be a number or letters, as in "x^2" and "x^n". The minus was taken off
        // before and is spoken in front.
        std::optional<std::string> e = code_num(exponent);
        if (!e) {
            e = letters(exponent);
        }
        if (e && negative) {
            e = "மைனஸ் " + *e;
        }
        if (const auto b = letters(base)) {
            // An exponent of 2 or 3 on a base of letters has a word of its own, at -0.01; other
            // powers of letters use அடுக்கு at 0.0. A base of digits, as in "10^6", gets the
            // weight 1.0.
            if (exponent == "2" && !negative) {
                out.push_back({*b + " ஸ்கொயர்", -0.01});
            } else if (exponent == "3" && !negative) {
                out.push_back({*b + " க்யூப்", -0.01});
            } else if (e) {
                out.push_back({*b + " அடுக்கு " + *e, 0.0});
            }
        }
        const auto c = code_num(base);
        if (c && e) {
            out.push_back({*c + " அடுக்கு " + *e, 1.0});
        }
    }
    // The tests below only gate the general reading, which reads nothing but runs and the
    // marks between them: a text with any other character (a blank, a dot) skips them all.
    if (number::char_count(text) < 2 || !every_char(text, general_char)) {
        return out;
    }
    // A text that fits one of these kinds gets no code reading, but any alternatives collected
    // above are still returned. Letters with nothing but hyphens and slashes are no code either,
    // since a code here needs a digit, a mark or a Tamil letter.
    if (ordinal::value(text) ||
        every_char(text, [](char32_t c) { return common::is_ascii_letter(c) || c == '-' || c == '/'; }) ||
        is_measure(text) || is_money(text) || is_decade(text) || is_size(text)) {
        return out;
    }
    // A video's lines read as a number (1080p).
    const std::string_view lines = text.substr(0, text.size() - 1);
    // This comes before the general reading and returns, because that one would read the four
    // digits of "1080p" one by one. At least two characters are guaranteed here, so `lines` is not
    // empty.
    if (text.back() == 'p' && number::all_digits(lines)) {
        const auto reading = number::cardinal(lines);
        if (reading && !reading->digit_by_digit) {
            out.push_back({written ? reading->words + " " + std::string(letter_name('p')) : std::string(), 0.0});
            return out;
        }
    }
    // The shared scan serves only a check without words. When words are wanted, or no scan was
    // given, the text is read from its start.
    if (auto words = scan != nullptr && !written ? code_reading(*scan, text) : general_reading(text, written)) {
        out.push_back({*words, 0.0});
    }
    return out;
}

namespace {

// One test per byte, where `find_first_of` searches the letters once per byte.
bool is_roman_letter(char c) {
    return c == 'C' || c == 'D' || c == 'I' || c == 'L' || c == 'M' || c == 'V' || c == 'X';
}

}  // namespace

// A context word inflected after a numeral, in one word: நூற்றாண்டில், அத்தியாயத்தில்,
// உலகப்போரில். The stem is the word less its last sign, the ending begins as listed.
bool inflected_context_word(std::string_view text, std::string_view word) {
    // `last` is the sign that the word loses before an ending, and `next` lists how the rest of
    // the inflected word may begin.
    struct Stem {
        std::string_view last;
        std::array<std::string_view, 3> next;
    };
    // The order matters: a word in ம் also ends in the bare sign ் of the third row, so the first
    // row has to be tried before it. The entry த்த is repeated just to fill the three places.
    static constexpr Stem STEMS[] = {
        {"ம்", {"த்த", "த்த", "த்த"}},
        {"ு", {"ி", "ை", "ு"}},
        {"்", {"ி", "ை", "ா"}},
    };
    if (text.size() <= word.size() || text.find(' ') != std::string_view::npos) {
        return false;
    }
    for (const Stem & s : STEMS) {
        if (!common::ends_with(word, s.last)) {
            continue;
        }
        const std::string_view stem = word.substr(0, word.size() - s.last.size());
        if (!common::starts_with(text, stem)) {
            // The first row that fits the end of the word decides, and a stem that differs ends
            // the search. For நூற்றாண்டு the sign ு is cut, and the ி after the stem in
            // நூற்றாண்டில் is found in the second row.
            return false;
        }
        const std::string_view rest = text.substr(stem.size());
        return std::any_of(s.next.begin(), s.next.end(), [rest](std::string_view n) { return common::starts_with(rest, n); });
    }
    return false;
}

// Tags a Roman numeral with a context word before or after it, with an inflected context word, or
// with an ordinal ending. All matches are collected, and the numeral must be a key of the Roman
// table.
std::vector<std::string> roman(std::string_view text) {
    std::vector<std::string> out;
    // A quick way out before the table searches: the text needs a Roman letter and at least one
    // character of the Tamil block.
    if (text.empty() || std::none_of(text.begin(), text.end(), is_roman_letter) ||
        every_char(text, [](char32_t c) { return (c & ~char32_t(0x7F)) != 0x0B80; })) {
        return out;
    }
    const std::string_view table = roman_words();
    for (std::string_view word : ROMAN_CONTEXT_WORDS) {
        // A context word of two words, such as ஆம் நூற்றாண்டு, gets no-break spaces in the tag in
        // place of its blanks, while the comparison with the text uses the plain blanks.
        const std::string spaced = common::nbsp_for_blanks(word);
        for (std::string_view separator : {std::string_view(" "), std::string_view("-")}) {
            const size_t lead = word.size() + separator.size();
            // The word comes first here. "அத்தியாயம் IV" gives the key and the numeral, whereas a
            // regnal word such as எலிசபெத் also gets the ordinal adjective, which is said after
            // the name.
            if (text.size() > lead && common::starts_with(text, word) && text.substr(word.size(), separator.size()) == separator &&
                lookup(table, text.substr(lead))) {
                const std::string_view numeral = text.substr(lead);
                if (common::contains(REGNAL_WORDS, word)) {
                    out.push_back(
                        roman_fields({{"key_cardinal", spaced},
                                      {"integer", numeral},
                                      {"default_ordinal", ordinal_adjective(numeral, *lookup(table, numeral))}}));
                } else {
                    out.push_back(roman_fields({{"key_cardinal", spaced}, {"integer", numeral}}));
                }
            }
            if (text.size() > lead && common::ends_with(text, word) &&
                text.substr(text.size() - lead, separator.size()) == separator && lookup(table, text.substr(0, text.size() - lead))) {
                const std::string_view numeral = text.substr(0, text.size() - lead);
                // Words that begin with ஆம் already carry the ordinal suffix, so "XX ஆம்
                // நூற்றாண்டு" keeps the numeral without a second ordinal form.
                if (common::starts_with(word, "ஆம் ")) {
                    out.push_back(roman_fields({{"integer", numeral}, {"key_cardinal", spaced}}));
                } else {
                    // A numeral before its noun is said as the ordinal adjective: இரண்டாம் உலகப்போர்.
                    out.push_back(roman_fields({{"integer", numeral},
                                                {"default_ordinal", ordinal_adjective(numeral, *lookup(table, numeral))},
                                                {"key_cardinal", spaced}}));
                }
            }
        }
        const size_t blank = text.find(' ');
        // Handles an inflected noun after the numeral, as in "XX நூற்றாண்டில்". The text's own
        // form goes into the tag so that its case ending is kept; regnal words and those with ஆம்
        // are left out.
        if (!common::contains(REGNAL_WORDS, word) && !common::starts_with(word, "ஆம் ") && blank != std::string_view::npos &&
            lookup(table, text.substr(0, blank)) && inflected_context_word(text.substr(blank + 1), word)) {
            const std::string_view numeral = text.substr(0, blank);
            out.push_back(roman_fields({{"integer", numeral},
                                        {"default_ordinal", ordinal_adjective(numeral, *lookup(table, numeral))},
                                        {"key_cardinal", text.substr(blank + 1)}}));
        }
    }
    // `head` is the text up to the first blank, or all of it when there is none, and `tail` is the
    // rest. `tail` stays none without a blank, which the loop below treats as a numeral standing
    // alone.
    const size_t           space = text.find(' ');
    const std::string_view head = text.substr(0, space);
    const std::optional<std::string_view> tail =
        space == std::string_view::npos ? std::nullopt : std::optional<std::string_view>(text.substr(space + 1));
    for (std::string_view ending : ROMAN_ENDINGS) {
        if (head.size() <= ending.size() || !common::ends_with(head, ending)) {
            continue;
        }
        const std::string_view numeral = head.substr(0, head.size() - ending.size());
        const auto             words = lookup(table, numeral);
        // Anything after the blank must be exactly a context word; otherwise the numeral with its
        // ending is not tagged.
        if (!words || (tail && !common::contains(ROMAN_CONTEXT_WORDS, *tail))) {
            continue;
        }
        // The sign ு at the end of the cardinal gives way to ாவது, so "II-வது" yields இரண்டாவது.
        // As in `ordinal_adjective`, the words in the table must end in that sign.
        const std::string ordinal_words = std::string(words->substr(0, words->size() - std::string_view("ு").size())) + "ாவது";
        if (tail) {
            out.push_back(roman_fields({{"integer", numeral}, {"default_ordinal", ordinal_words}, {"key_cardinal", *tail}}));
        } else {
            out.push_back(roman_fields({{"integer", numeral}, {"default_ordinal", ordinal_words}}));
        }
    }
    return out;
}

// Finds a numeral after a Tamil name in running text and returns where it ends, together with its
// fields. The two code points passed on are the bounds of the Tamil block.
std::optional<std::pair<size_t, std::string>> regnal(std::u32string_view chars, size_t start) {
    const std::optional<common::RegnalNumeral> r = common::regnal_numeral(chars, start, 0x0B80, 0x0BFF);
    const auto words = r ? lookup(roman_words(), r->numeral) : std::nullopt;
    // A numeral after a context word is left to `roman`, which tags it together with that word.
    // `words` is none whenever `r` is, so `r` can be dereferenced after the first test.
    if (!words || common::contains(ROMAN_CONTEXT_WORDS, r->word_before)) {
        return std::nullopt;
    }
    return std::make_pair(
        r->end, roman_fields({{"integer", r->numeral}, {"default_ordinal", ordinal_adjective(r->numeral, *words)}}));
}

}  // namespace talvex_textnorm::lang::ta::identifiers
