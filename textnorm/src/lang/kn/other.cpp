#include "other.h"

#include "../../embedded.h"
#include "../../text.h"
#include "../common.h"
#include "datetime.h"
#include "numeric.h"

#include <array>
#include <vector>

namespace talvex_textnorm::lang::kn::other {

namespace {

constexpr int64_t ABBREVIATION_WEIGHT = 1010000;
constexpr int64_t ROMAN_WEIGHT = 1100000;
constexpr int64_t MOBILE_WEIGHT = 900000;
constexpr int64_t PHONE_WEIGHT = 1100000;
constexpr int64_t EMAIL_WEIGHT = 2100000;
constexpr int64_t URL_WEIGHT = 2110000;
constexpr int64_t IP_WEIGHT = 2120000;
constexpr int64_t DOMAIN_WEIGHT = 2130000;

constexpr std::array<std::string_view, 20> ROMAN_KEYS = {
    "ಅಧ್ಯಾಯ", "ಅಧ್ಯಾಯಂ", "ಭಾಗ", "ಭಾಗಂ", "ಸಂಪುಟ", "ಖಂಡ", "ತರಗತಿ", "ದರ್ಜೆ", "ವಿಶ್ವಯುದ್ಧ", "ಮಹಾಯುದ್ಧ",
    "ಚಂದ್ರಯಾನ", "ಆವೃತ್ತಿ", "ಶ್ರೇಣಿ", "ಶತಮಾನ", "ಹಂತ", "ಪರ್ವ", "ಸರಣಿ", "ಅಂಕ", "ರೂಪ", "ಮೆಟ್ಟಿಲು",
};

constexpr std::array<std::string_view, 2> ORDINAL_ENDINGS = {"ನೇ", "ನೆ"};
// The Roman numerals that read as ordinals: I to XXI.
constexpr size_t ROMAN_ORDINAL_ROWS = 21;

constexpr std::array<std::string_view, 26> LETTER_NAMES = {
    "ಎ", "ಬಿ", "ಸಿ", "ಡಿ", "ಇ", "ಎಫ್", "ಜಿ", "ಹೆಚ್", "ಐ", "ಜೆ", "ಕೆ", "ಎಲ್", "ಎಮ್",
    "ಎನ್", "ಒ", "ಪಿ", "ಕ್ಯೂ", "ಆರ್", "ಎಸ್", "ಟಿ", "ಯು", "ವಿ", "ಡಬ್ಲ್ಯೂ", "ಎಕ್ಸ್", "ವೈ", "ಝಡ್",
};

constexpr std::array<std::string_view, 24> TOP_LEVEL_DOMAINS = {
    "com", "org", "net", "edu", "gov", "in", "co", "io", "ai", "uk", "us", "au",
    "ca", "ac", "res", "nic", "ernet", "tv", "me", "tech", "dev", "app", "biz", "info",
};

struct UrlPrefix {
    std::string_view prefix;
    std::string_view protocol;
    int64_t base;
};

constexpr std::array<UrlPrefix, 5> URL_PREFIXES = {{
    {"https://www.", "httpswww", 1000000},
    {"http://www.", "httpwww", 1000000},
    {"https://", "https", 1010000},
    {"http://", "http", 1010000},
    {"www.", "www", 1020000},
}};

constexpr std::string_view PLUS = "ಪ್ಲಸ್";

struct Row {
    std::string key;
    std::string value;
};

std::vector<Row> rows_of(const char * file) {
    std::vector<Row> rows;
    for (const std::vector<std::string> & row : common::tab_rows(file)) {
        if (row.size() >= 2) {
            rows.push_back({row[0], row[1]});
        }
    }
    return rows;
}

const std::vector<Row> & abbreviations() {
    static const std::vector<Row> ROWS = rows_of("kn-abbreviations.tsv");
    return ROWS;
}

const std::vector<Row> & roman_cardinals() {
    static const std::vector<Row> ROWS = rows_of("kn-roman.tsv");
    return ROWS;
}

std::optional<std::string_view> lookup(const std::vector<Row> & rows, std::string_view key, size_t limit = SIZE_MAX) {
    for (size_t k = 0; k < rows.size() && k < limit; ++k) {
        if (rows[k].key == key) {
            return std::string_view(rows[k].value);
        }
    }
    return std::nullopt;
}

bool is_capital(char c) {
    return c >= 'A' && c <= 'Z';
}

bool is_roman_key(std::string_view word) {
    return common::contains(ROMAN_KEYS, word);
}

std::optional<std::string> roman_ordinal(std::string_view numeral) {
    for (size_t k = 0; k < roman_cardinals().size() && k < ROMAN_ORDINAL_ROWS; ++k) {
        if (roman_cardinals()[k].key == numeral) {
            return graph_utils::ordinal_num(k + 1);
        }
    }
    return std::nullopt;
}

void abbreviation(std::string_view text, Analyses & out) {
    if (text.find(' ') != std::string_view::npos) {
        return;
    }
    if (const std::optional<std::string_view> reading = lookup(abbreviations(), text)) {
        out.push_back({ABBREVIATION_WEIGHT, 0, name(*reading)});
    }
}

void initials(std::string_view text, Analyses & out) {
    if (text.empty() || !is_capital(text[0]) || text.find('.') == std::string_view::npos) {
        return;
    }
    const std::string_view t = common::ends_with(text, ".") ? text.substr(0, text.size() - 1) : text;
    for (const std::string_view mark : {std::string_view("."), std::string_view(". ")}) {
        std::string joined;
        size_t pieces = 0;
        bool capitals = true;
        size_t at = 0;
        for (;;) {
            const size_t next = t.find(mark, at);
            const std::string_view piece = t.substr(at, next == std::string_view::npos ? next : next - at);
            capitals = capitals && piece.size() == 1 && is_capital(piece[0]);
            joined += piece;
            ++pieces;
            if (next == std::string_view::npos || !capitals) {
                break;
            }
            at = next + mark.size();
        }
        if (capitals && pieces >= 3) {
            out.push_back({ABBREVIATION_WEIGHT, 0, name(joined)});
        }
    }
}

void roman(std::string_view text, Analyses & out) {
    if (text.find_first_of("CDILMVX") == std::string_view::npos) {
        return;
    }
    for (const std::string_view w : ROMAN_KEYS) {
        for (const std::string_view s : {std::string_view(" "), std::string_view("-")}) {
            const std::string head = std::string(w) + std::string(s);
            if (common::starts_with(text, head) && lookup(roman_cardinals(), text.substr(head.size()))) {
                out.push_back({ROMAN_WEIGHT, 0,
                               "roman { preserve_order: true key_cardinal: \"" + std::string(w) + "\" integer: \"" +
                                   std::string(text.substr(head.size())) + "\" }"});
            }
            const std::string tail = std::string(s) + std::string(w);
            if (common::ends_with(text, tail) && lookup(roman_cardinals(), text.substr(0, text.size() - tail.size()))) {
                out.push_back({ROMAN_WEIGHT, 0,
                               "roman { preserve_order: true integer: \"" +
                                   std::string(text.substr(0, text.size() - tail.size())) + "\" key_cardinal: \"" +
                                   std::string(w) + "\" }"});
            }
        }
    }
    const size_t space = text.find(' ');
    const std::string_view first = text.substr(0, space);
    for (const std::string_view e : ORDINAL_ENDINGS) {
        if (!common::ends_with(first, e)) {
            continue;
        }
        const std::string_view numeral = first.substr(0, first.size() - e.size());
        const std::optional<std::string> ordinal = roman_ordinal(numeral);
        if (!ordinal) {
            continue;
        }
        std::string tag = "roman { preserve_order: true integer: \"" + std::string(numeral) + "\" default_ordinal: \"" +
                          *ordinal + "\"";
        if (space != std::string_view::npos) {
            const std::string_view rest = text.substr(space + 1);
            if (!is_roman_key(rest)) {
                continue;
            }
            tag += " key_cardinal: \"" + std::string(rest) + "\"";
        }
        out.push_back({ROMAN_WEIGHT, 0, tag + " }"});
    }
}

// The digits of a telephone text, and the groups its separators leave.
struct Grouping {
    std::string digits;
    std::vector<std::string_view> groups;
};

std::optional<Grouping> phone_groups(std::string_view text) {
    Grouping g;
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find_first_of(" -", at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view group = text.substr(at, end - at);
        if (group.empty()) {
            return std::nullopt;
        }
        g.groups.push_back(group);
        if (group.size() >= 2 && group.front() == '(' && group.back() == ')') {
            group = group.substr(1, group.size() - 2);
        }
        const std::optional<std::string> d = graph_utils::ascii_digits(group);
        if (!d || d->empty()) {
            return std::nullopt;
        }
        g.digits += *d;
        at = end + 1;
    }
    return g;
}

void telephone(std::string_view text, Analyses & out) {
    if (common::starts_with(text, "+")) {
        const std::string_view rest = text.substr(1);
        for (size_t k = 1; k <= 3; ++k) {
            const std::optional<std::string> code = graph_utils::ascii_digits(rest.substr(0, k));
            if (!code || code->size() != k || rest.size() <= k) {
                continue;
            }
            std::string_view number = rest.substr(k);
            if (common::starts_with(number, " ") || common::starts_with(number, "-")) {
                number.remove_prefix(1);
            }
            const std::optional<Grouping> g = phone_groups(number);
            if (!g || g->digits.size() < 6 || g->digits.size() > 12) {
                continue;
            }
            std::string tag;
            common::TagWriter w(tag, "telephone");
            w.field("country_code", std::string(PLUS) + " " + *graph_utils::digitwise(*code) + " ");
            w.field("number_part", *graph_utils::digitwise(g->digits) + " ");
            w.close();
            out.push_back({PHONE_WEIGHT, 0, std::move(tag)});
        }
        return;
    }
    const std::optional<Grouping> g = phone_groups(text);
    if (!g) {
        return;
    }
    const std::string & d = g->digits;
    const bool mobile = (d.size() == 10 && d[0] >= '6') || (d.size() == 11 && d[0] == '0' && d[1] >= '6');
    bool area = false;
    if (!mobile && g->groups.size() == 2 && d[0] == '0') {
        std::string_view first = g->groups[0];
        if (first.size() >= 2 && first.front() == '(' && first.back() == ')') {
            first = first.substr(1, first.size() - 2);
        }
        const size_t a = text::decode_utf8(first).size();
        const size_t b = text::decode_utf8(g->groups[1]).size();
        area = a >= 2 && a <= 5 && b >= 6 && b <= 8;
    }
    if (!mobile && !area) {
        return;
    }
    std::string tag;
    common::TagWriter w(tag, "telephone");
    w.field("number_part", *graph_utils::digitwise(d) + " ");
    w.close();
    out.push_back({mobile ? MOBILE_WEIGHT : PHONE_WEIGHT, 0, std::move(tag)});
}

bool ascii_alnum(char c) {
    return common::is_ascii_letter(static_cast<unsigned char>(c)) || (c >= '0' && c <= '9');
}

bool all_of(std::string_view text, std::string_view extra) {
    for (const char c : text) {
        if (!ascii_alnum(c) && extra.find(c) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

void electronic(std::string_view text, Analyses & out) {
    if (text.empty() || text.find(' ') != std::string_view::npos || text.find_first_of("./@\\") == std::string_view::npos) {
        return;
    }
    const size_t at = text.find('@');
    if (at != std::string_view::npos) {
        const std::string_view user = text.substr(0, at);
        const std::string_view domain = text.substr(at + 1);
        if (!user.empty() && !domain.empty() && all_of(user, "-._") && all_of(domain, "-.")) {
            out.push_back({EMAIL_WEIGHT, 0,
                           "electronic { username: \"" + std::string(user) + "\" domain: \"" + std::string(domain) +
                               "\" }"});
        }
        return;
    }
    for (const UrlPrefix & p : URL_PREFIXES) {
        if (common::starts_with(text, p.prefix) && text.size() > p.prefix.size() &&
            all_of(text.substr(p.prefix.size()), ".-_/+#?&=%:")) {
            out.push_back({p.base + URL_WEIGHT, 0,
                           "electronic { protocol: \"" + std::string(p.protocol) + "\" domain: \"" +
                               std::string(text.substr(p.prefix.size())) + "\" }"});
        }
    }
    std::vector<std::string_view> pieces;
    size_t from = 0;
    for (;;) {
        const size_t dot = text.find('.', from);
        pieces.push_back(text.substr(from, dot == std::string_view::npos ? dot : dot - from));
        if (dot == std::string_view::npos || pieces.size() > 4) {
            break;
        }
        from = dot + 1;
    }
    const std::string domain_tag = "electronic { domain: \"" + std::string(text) + "\" }";
    if (pieces.size() == 2 && pieces[0].size() >= 2 && all_of(pieces[0], "") &&
        pieces[0].find_first_of("0123456789") == std::string_view::npos && common::contains(TOP_LEVEL_DOMAINS, pieces[1])) {
        out.push_back({DOMAIN_WEIGHT, 0, domain_tag});
    }
    if (pieces.size() == 4) {
        bool ip = true;
        for (const std::string_view p : pieces) {
            ip = ip && !p.empty() && p.size() <= 3 && common::all_ascii_digits(p);
        }
        if (ip) {
            out.push_back({IP_WEIGHT, 0, domain_tag});
        }
    }
}

// The words of a digit run inside a code: a number below a thousand, digits beyond and
// after a leading zero ("KA01" reads zero one).
std::optional<std::string> code_number(std::string_view digits) {
    if (text::decode_utf8(digits).size() < 4) {
        if (std::optional<std::string> n = graph_utils::cardinal(digits)) {
            return n;
        }
    }
    return graph_utils::digitwise(digits);
}

bool nonempty_digits(std::string_view text) {
    return !text.empty() && graph_utils::all_digits(text);
}

void power(std::string_view text, Analyses & out) {
    const size_t caret = text.find('^');
    if (caret == std::string_view::npos) {
        return;
    }
    const std::string_view base = text.substr(0, caret);
    std::string_view exponent = text.substr(caret + 1);
    const bool negative = numeric::take_sign(exponent);
    const std::string sign = negative ? "ಋಣ " : "";
    std::optional<std::string> e = code_number(exponent);
    if (!e) {
        e = letters(exponent);
    }
    if (!e) {
        return;
    }
    if (const std::optional<std::string> b = code_number(base)) {
        out.push_back({2110000, 0, name(*b + " ಟು ದಿ ಪವರ್ " + sign + *e)});
    }
    if (const std::optional<std::string> l = letters(base)) {
        if (!negative && (exponent == "2" || exponent == "3")) {
            out.push_back({1100000, 0, name(*l + (exponent == "2" ? " ವರ್ಗ" : " ಘನ"))});
        } else {
            out.push_back({1110000, 0, name(*l + " ರ " + sign + *e + " ಘಾತ")});
        }
    }
}

void version(std::string_view text, Analyses & out) {
    const bool flagged = text[0] == 'v' || text[0] == 'V';
    const std::string_view rest = flagged ? text.substr(1) : text;
    std::vector<std::string_view> pieces;
    size_t from = 0;
    for (;;) {
        const size_t dot = rest.find('.', from);
        pieces.push_back(rest.substr(from, dot == std::string_view::npos ? dot : dot - from));
        if (dot == std::string_view::npos || pieces.size() > 3) {
            break;
        }
        from = dot + 1;
    }
    const bool date = pieces.size() == 3 && pieces[0].size() >= 1 && pieces[0].size() <= 2 && pieces[1].size() >= 1 &&
                      pieces[1].size() <= 2 && pieces[2].size() == 4 && common::all_ascii_digits(pieces[0]) &&
                      common::all_ascii_digits(pieces[1]) && common::all_ascii_digits(pieces[2]);
    if (!((pieces.size() == 3 && !flagged && !date) || (pieces.size() == 2 && flagged))) {
        return;
    }
    std::string words = flagged ? "ವಿ " : "";
    for (size_t k = 0; k < pieces.size(); ++k) {
        const std::optional<std::string> n = graph_utils::cardinal(pieces[k]);
        if (!n) {
            return;
        }
        words += (k > 0 ? " ಡಾಟ್ " : "") + *n;
    }
    out.push_back({1060000, 0, name(words)});
}

// Texts other readings own: dimensions, ordinals, decades and words of Latin letters.
bool owned_elsewhere(std::string_view text) {
    for (const char x : {'x', 'X'}) {
        const size_t at = text.find(x);
        if (at != std::string_view::npos && nonempty_digits(text.substr(0, at)) && nonempty_digits(text.substr(at + 1))) {
            return true;
        }
    }
    for (const std::string_view ending : {"ನೇ", "ನೆ", "st", "nd", "rd", "th"}) {
        if (text.size() > ending.size() && common::ends_with(text, ending) &&
            graph_utils::all_digits(text.substr(0, text.size() - ending.size()))) {
            return true;
        }
    }
    for (const std::string_view ending : {"s", "ರ", "ರಲ್ಲಿ"}) {
        if (common::ends_with(text, ending)) {
            const std::u32string stem = text::decode_utf8(text.substr(0, text.size() - ending.size()));
            if (stem.size() == 4 && graph_utils::all_digits(text.substr(0, text.size() - ending.size())) &&
                (graph_utils::digit_value(stem[0]) == 1 || graph_utils::digit_value(stem[0]) == 2) &&
                graph_utils::digit_value(stem[3]) == 0) {
                return true;
            }
        }
    }
    return text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-/") == std::string_view::npos;
}

enum class Run { NONE, DIGITS, LATIN, KANNADA };

Run run_of(char32_t c) {
    if (graph_utils::digit_value(c) >= 0) {
        return Run::DIGITS;
    }
    if (common::is_ascii_letter(c)) {
        return Run::LATIN;
    }
    if ((c >= 0x0C80 && c <= 0x0CFF) || c == 0x200C || c == 0x200D) {
        return Run::KANNADA;
    }
    return Run::NONE;
}

// Runs of letters and digits, each spoken by its kind, with the "-" and "/" between them.
void runs(std::string_view text, Analyses & out) {
    std::string words;
    std::string run;
    Run kind = Run::NONE;
    size_t written = 0;
    // A number with a Kannada case ending glued to it ("2024ರಲ್ಲಿ") is a number.
    const auto write = [&](Run next) {
        std::optional<std::string> w;
        if (kind == Run::DIGITS) {
            w = next == Run::KANNADA ? graph_utils::cardinal(run) : std::nullopt;
            if (!w) {
                w = code_number(run);
            }
        } else {
            w = kind == Run::LATIN ? letters(run) : std::optional<std::string>(run);
        }
        if (!w) {
            return false;
        }
        if (!words.empty() && words.back() != '-' && words.back() != '/') {
            words += ' ';
        }
        words += *w;
        ++written;
        run.clear();
        kind = Run::NONE;
        return true;
    };
    for (const char32_t c : text::decode_utf8(text)) {
        const Run r = run_of(c);
        if (r == Run::NONE) {
            if ((c != '-' && c != '/') || run.empty() || !write(Run::NONE)) {
                return;
            }
            words.push_back(static_cast<char>(c));
            continue;
        }
        if (kind != Run::NONE && r != kind) {
            if ((kind == Run::LATIN && r == Run::KANNADA) || (kind == Run::KANNADA && r == Run::LATIN) || !write(r)) {
                return;
            }
        }
        kind = r;
        text::append_utf8(run, c);
    }
    if (!run.empty() && write(Run::NONE) && written > 1) {
        out.push_back({1110000, 0, name(words)});
    }
}

// A code rather than a number or a word: a power, a version number, or runs of letters
// and digits.
void serial(std::string_view text, Analyses & out) {
    if (text::decode_utf8(text).size() < 2) {
        return;
    }
    power(text, out);
    version(text, out);
    if (!owned_elsewhere(text)) {
        runs(text, out);
    }
}

}  // namespace

std::string name(std::string_view text) {
    return name_tag(text);
}

std::optional<std::string> letters(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::string out;
    for (const char c : text) {
        if (!common::is_ascii_letter(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
        if (!out.empty()) {
            out += ' ';
        }
        out += LETTER_NAMES[static_cast<size_t>((c | 0x20) - 'a')];
    }
    return out;
}

bool can_cross_space(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    if (text[0] == '(' || text[0] == '+') {
        return true;
    }
    if (is_capital(text[0]) && text.back() == '.') {
        return true;
    }
    if (is_roman_key(text) || (is_capital(text[0]) && lookup(roman_cardinals(), text))) {
        return true;
    }
    for (const std::string_view e : ORDINAL_ENDINGS) {
        if (text.size() >= 6 && common::ends_with(text, e) && roman_ordinal(text.substr(0, text.size() - e.size()))) {
            return true;
        }
    }
    return false;
}

bool is_word_key(std::u32string_view span, bool space_follows) {
    const std::string word = text::encode_utf8(span);
    if (lookup(abbreviations(), word)) {
        return true;
    }
    return space_follows && (datetime::month(word) || is_roman_key(word));
}

std::optional<std::string_view> roman_cardinal(std::string_view numeral) {
    return lookup(roman_cardinals(), numeral);
}

std::optional<std::string_view> symbol_name(std::string_view c) {
    return graph_utils::table(talvex_textnorm_data("kn-symbols.tsv"), c);
}

void analyze(std::string_view text, Analyses & out) {
    abbreviation(text, out);
    initials(text, out);
    roman(text, out);
    telephone(text, out);
    electronic(text, out);
    if (text.find_first_of(" \t\n\r") != std::string_view::npos || graph_utils::all_digits(text)) {
        return;
    }
    for (const char32_t c : text::decode_utf8(text)) {
        if (graph_utils::digit_value(c) >= 0 || c == '-' || c == '/' || c == '^' || c == U'²' || c == U'³') {
            serial(text, out);
            return;
        }
    }
}

}  // namespace talvex_textnorm::lang::kn::other
