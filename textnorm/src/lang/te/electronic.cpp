/*
 * Checks a span against the written shapes of web addresses, e-mail addresses, file paths, IP
 * addresses, domain and file names, chemical formulas and hashtags or handles. classify decodes
 * the span once and runs the tests one after another; they do not exclude each other, so a span
 * can leave with several candidates of different weight. Which symbols a shape allows comes mostly
 * from one table, read through symbol, while names must also end in a listed suffix.
 */
#include "electronic.h"

#include "../../text.h"
#include "../common.h"
#include "lazy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <set>

namespace talvex_textnorm::lang::te::electronic {

namespace {

constexpr int64_t PROTOCOL_BASE = 1100000;
constexpr int64_t EMAIL_WEIGHT = 2100000;
constexpr int64_t PATH_WEIGHT = 2100000;
constexpr int64_t IP_WEIGHT = 2100000;
constexpr int64_t NAME_WEIGHT = 2200000;
constexpr int64_t FORMULA_WEIGHT = 2300000;

struct SymbolClasses {
    char32_t symbol;
    std::string_view classes;
};

// The classes of a row are words parted by single blanks. symbol stops at the first row for a
// character, so a new class has to be added to that character's row; a second row for it would
// never be read.
constexpr std::array<SymbolClasses, 16> SYMBOL_CLASSES = {{
    {'.', "email url unix windows"}, {'-', "email url unix windows chem"}, {'_', "email url unix windows"},
    {'/', "url unix"}, {'$', "unix"}, {'\\', "windows"}, {'(', "windows chem"}, {')', "windows chem"},
    {'+', "url chem"}, {0x2013, "chem"}, {'#', "url"}, {'?', "url"}, {'&', "url"}, {'=', "url"}, {'%', "url"},
    {':', "url windows"},
}};

struct Protocol {
    std::string_view prefix;
    std::string_view label;
    double cost;
};

constexpr std::array<Protocol, 5> PROTOCOL_PREFIXES = {{
    {"https://www.", "httpswww", 1.0}, {"http://www.", "httpwww", 1.0}, {"https://", "https", 1.01},
    {"http://", "http", 1.01}, {"www.", "www", 1.02},
}};

// Looked up as written, so "com" is found and "COM" is not. An entry must also pass suffix_shape.
const std::set<std::string_view> TLD = {"com", "org", "net", "edu", "gov", "in",  "co",    "io",
                                        "ai",  "uk",  "us",  "au",  "ca",  "ac",  "res",   "nic",
                                        "ernet", "tv", "me", "tech", "dev", "app", "biz",  "info"};

const std::set<std::string_view> FILE_EXT = {"jpg", "jpeg", "png", "gif", "pdf", "doc",  "docx", "xls", "xlsx",
                                             "ppt", "pptx", "csv", "txt", "html", "xml", "json", "css", "js",
                                             "py",  "java", "cpp", "zip", "rar", "tar",  "mp3",  "mp4", "avi",
                                             "mkv", "mov",  "wav", "svg", "apk", "exe",  "sql"};

// Besides elements the table holds symbols such as R, X and Ph. formula tries one and two
// characters, so a longer entry would never match.
const std::set<std::string_view> ELEMENTS = {
    "Ac", "Ag", "Al", "Am", "An", "Ar", "As", "At", "Au", "B",  "Ba", "Be", "Bh", "Bi", "Bk", "Br", "Bu", "Bz",
    "C",  "Ca", "Cd", "Ce", "Cf", "Cl", "Cm", "Cn", "Co", "Cp", "Cr", "Cs", "Cu", "D",  "Db", "Ds", "Dy", "En",
    "Er", "Es", "Et", "Eu", "F",  "Fe", "Fl", "Fm", "Fr", "Ga", "Gd", "Ge", "H",  "He", "Hf", "Hg", "Ho", "Hs",
    "I",  "In", "Ir", "K",  "Kr", "La", "Li", "Ln", "Lr", "Lu", "Lv", "M",  "Mc", "Md", "Me", "Mg", "Mn", "Mo",
    "Mt", "N",  "Na", "Nb", "Nd", "Ne", "Nh", "Ni", "No", "Np", "O",  "Og", "Os", "P",  "Pa", "Pb", "Pd", "Ph",
    "Pm", "Po", "Pr", "Pt", "Pu", "R",  "Ra", "Rb", "Re", "Rf", "Rg", "Rh", "Rn", "Ru", "S",  "Sb", "Sc", "Se",
    "Sg", "Si", "Sm", "Sn", "Sr", "T",  "Ta", "Tb", "Tc", "Te", "Th", "Ti", "Tl", "Tm", "Ts", "U",  "V",  "W",
    "X",  "Xe", "Y",  "Yb", "Zn", "Zr",
};

bool is_subscript(char32_t c) {
    return c >= 0x2080 && c <= 0x2089;
}

// Wider than alnum: Telugu digits and subscript digits count too. Paths and addresses with a
// protocol use this one, while e-mail addresses, names and hashtags stay with ASCII.
bool word_char(char32_t c) {
    return common::is_ascii_letter(c) || common::is_ascii_digit(c) || (c >= 0x0C66 && c <= 0x0C6F) || is_subscript(c);
}

bool alnum(char32_t c) {
    return common::is_ascii_letter(c) || common::is_ascii_digit(c);
}

template <class Test>
bool all(std::u32string_view chars, Test && test) {
    return std::all_of(chars.begin(), chars.end(), test);
}

// The field list is a temporary of the call, and its values are views, many of them into the span.
// The tag must be built before the call ends.
void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight,
          std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    out.push_back({lazy::tag([&] {
                       std::string tag;
                       common::TagWriter w(tag, "electronic");
                       for (const auto & [name, value] : fields) {
                           w.field(name, value);
                       }
                       w.close();
                       return tag;
                   }),
                   end, weight, ELECTRONIC_ID});
}

std::string utf8(std::u32string_view chars) {
    std::string out;
    common::append_chars(out, chars);
    return out;
}

// Whether `chars` may be a word of a suffix table: every top-level domain and file
// extension is a short run of ASCII letters and digits that begins with a letter.
bool suffix_shape(std::u32string_view chars) {
    // Equals the longest entry, "ernet". A longer suffix added to either table is not found until
    // this grows with it.
    constexpr size_t LONGEST_SUFFIX = 5;
    return !chars.empty() && chars.size() <= LONGEST_SUFFIX && common::is_ascii_letter(chars[0]) && all(chars, alnum);
}

bool labels(std::u32string_view text) {
    size_t from = 0;
    for (;;) {
        const size_t dot = text.find('.', from);
        const std::u32string_view label = text.substr(from, dot == std::u32string_view::npos ? dot : dot - from);
        // An empty label fails, which refuses "a..b", a leading dot and empty text.
        if (label.empty() || !all(label, [](char32_t c) { return alnum(c) || c == '-'; })) {
            return false;
        }
        if (dot == std::u32string_view::npos) {
            return true;
        }
        from = dot + 1;
    }
}

// A formula: element symbols, digits, subscript digits and chem symbols from an element on.
bool formula(std::u32string_view chars) {
    // Without a subscript digit nothing is a formula, so "H2O" is refused and "H₂O" is not. This
    // test also returns first for empty input, before back() is called.
    if (!std::any_of(chars.begin(), chars.end(), is_subscript) ||
        (chars.find('(') == std::u32string_view::npos && chars.back() == ')')) {
        return false;
    }
    const size_t n = chars.size();
    // reach[i] means that the first i characters can be read as formula parts. Both symbol lengths
    // are marked because either may be the right one: in "SnCl₂", "S" leads nowhere since "n"
    // starts no symbol, while "Sn" goes on through "Cl" to the end.
    std::vector<bool> reach(n + 1, false);
    const auto elements_from = [&](size_t i) {
        for (const size_t len : {size_t{1}, size_t{2}}) {
            if (i + len <= n && ELEMENTS.count(utf8(chars.substr(i, len))) > 0) {
                reach[i + len] = true;
            }
        }
    };
    // Finds where the first element may start: at the beginning or after leading chem symbols
    // only. In "(NH₄)₂SO₄" the bracket is skipped and "N" sets reach[2]. A leading digit stops the
    // loop, so "2H₂O" is refused.
    for (size_t i = 0; i < n; ++i) {
        elements_from(i);
        if (!symbol(chars[i], "chem")) {
            break;
        }
    }
    // One pass from left to right is enough, as each step marks only positions after i.
    for (size_t i = 0; i < n; ++i) {
        if (!reach[i]) {
            continue;
        }
        if (common::is_ascii_digit(chars[i]) || is_subscript(chars[i]) || symbol(chars[i], "chem")) {
            reach[i + 1] = true;
        }
        elements_from(i);
    }
    return reach[n];
}

}  // namespace

bool symbol(char32_t c, std::string_view cls) {
    for (const SymbolClasses & s : SYMBOL_CLASSES) {
        if (s.symbol == c) {
            for (size_t from = 0; from < s.classes.size();) {
                const size_t blank = s.classes.find(' ', from);
                // Compares whole words, so a class name that is part of another one cannot match
                // by accident.
                if (s.classes.substr(from, blank == std::string_view::npos ? blank : blank - from) == cls) {
                    return true;
                }
                from = blank == std::string_view::npos ? s.classes.size() : blank + 1;
            }
            return false;
        }
    }
    return false;
}

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    // Kept between calls so that a span read at each of its ends allocates once.
    thread_local std::u32string chars;
    common::decode_into(chars, text);
    if (chars.empty()) {
        return;
    }
    const std::u32string_view all_chars(chars);
    const auto url = [](char32_t c) { return word_char(c) || symbol(c, "url"); };
    const auto unix_char = [](char32_t c) { return word_char(c) || symbol(c, "unix"); };
    for (const Protocol & p : PROTOCOL_PREFIXES) {
        if (text.size() > p.prefix.size() && common::starts_with(text, p.prefix)) {
            const std::string_view rest = text.substr(p.prefix.size());
            if (all(text::decode_utf8(rest), url)) {
                push(out, end, PROTOCOL_BASE + static_cast<int64_t>(std::llround((p.cost + 1) * 1000000)),
                     {{"protocol", p.label}, {"domain", rest}});
            }
        }
    }
    // Splits at the first "@"; a second one lands in the domain, where it is not allowed. A handle
    // such as "@user_01" has nothing before the sign and is left to the last test.
    const size_t at = text.find('@');
    if (at != std::string_view::npos && at > 0 && at + 1 < text.size()) {
        const std::u32string user = text::decode_utf8(text.substr(0, at));
        const std::u32string domain = text::decode_utf8(text.substr(at + 1));
        if (all(user, [](char32_t c) { return alnum(c) || symbol(c, "email"); }) &&
            all(domain, [](char32_t c) { return alnum(c) || c == '-' || c == '.'; })) {
            push(out, end, EMAIL_WEIGHT, {{"username", text.substr(0, at)}, {"domain", text.substr(at + 1)}});
        }
    }
    // A drive letter, a colon, a backslash and at least one more character; blanks are allowed
    // after that, as in "C:\my files".
    if (text.size() > 3 && common::is_ascii_letter(chars[0]) && chars.size() >= 3 && chars[1] == ':' &&
        chars[2] == '\\' && all(all_chars.substr(3), [](char32_t c) {
            return word_char(c) || symbol(c, "windows") || c == ' ';
        })) {
        push(out, end, PATH_WEIGHT, {{"path", text}});
    }
    if (chars[0] == '\\' && chars.size() > 1 && all(all_chars.substr(1), [](char32_t c) {
            return word_char(c) || c == ' ' || c == '\\' || (symbol(c, "unix") && c != '/');
        })) {
        push(out, end, PATH_WEIGHT, {{"path", text}});
    }
    const bool absolute = chars[0] == '/' && chars.size() > 1 && all(all_chars.substr(1), unix_char);
    const size_t slash = chars.find('/');
    // Something must stand before the first slash, but nothing need follow it, so "docs/" fits. A
    // slash at the start makes the path absolute instead, so only one of the two can hold.
    const bool relative = slash != std::u32string::npos && slash > 0 && all(all_chars.substr(0, slash), unix_char) &&
                          all(all_chars.substr(slash + 1), unix_char);
    if (relative || absolute) {
        push(out, end, PATH_WEIGHT, {{"path", text}});
    }
    {
        size_t parts = 1;
        size_t run = 0;
        bool ip = true;
        // Counts the digits of each part. A dot closes a part and checks that it was not empty;
        // the last part has no dot after it, so its count is checked after the loop.
        for (const char32_t c : chars) {
            if (c == '.') {
                ip = ip && run >= 1;
                ++parts;
                run = 0;
            } else {
                ip = ip && common::is_ascii_digit(c) && ++run <= 3;
            }
        }
        if (ip && run >= 1 && parts == 4) {
            push(out, end, IP_WEIGHT, {{"domain", text}});
        }
    }
    std::u32string_view t = all_chars;
    // A closing slash is ignored for the test but kept in the tag. "example.com/" therefore passes
    // here as a name and has already passed above as a relative path.
    if (t.back() == '/') {
        t.remove_suffix(1);
    }
    const size_t last_dot = t.rfind('.');
    if (last_dot != std::u32string_view::npos && suffix_shape(t.substr(last_dot + 1)) &&
        TLD.count(utf8(t.substr(last_dot + 1))) > 0 &&
        labels(t.substr(0, last_dot))) {
        push(out, end, NAME_WEIGHT, {{"domain", text}});
    }
    const size_t file_dot = all_chars.rfind('.');
    // The part before the last dot may hold no further dot: "report_1.pdf" fits and "v1.2.pdf"
    // does not.
    if (file_dot != std::u32string_view::npos && file_dot > 0 &&
        all(all_chars.substr(0, file_dot), [](char32_t c) { return alnum(c) || c == '-' || c == '_'; }) &&
        suffix_shape(all_chars.substr(file_dot + 1)) && FILE_EXT.count(utf8(all_chars.substr(file_dot + 1))) > 0) {
        push(out, end, NAME_WEIGHT, {{"domain", text}});
    }
    if (formula(all_chars)) {
        push(out, end, FORMULA_WEIGHT, {{"fragment_id", text}});
    }
    // A hashtag or a handle of two characters or more: #India, @user_01.
    if (chars.size() > 2 && (chars[0] == '#' || chars[0] == '@') &&
        all(all_chars.substr(1), [](char32_t c) { return alnum(c) || c == '_'; })) {
        push(out, end, NAME_WEIGHT, {{"domain", text}});
    }
}

}  // namespace talvex_textnorm::lang::te::electronic
