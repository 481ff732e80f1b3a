/*
 * Recognizes internet and computer text (addresses, hashtags, handles, paths, file names, formula
 * fragments) and reads it aloud in Gujarati. The work has two stages: classify tests a span
 * against independent shape checks and pushes a tagged candidate for each that fits, and verbalize
 * later turns the fields of such a tag into words through render. The stages are tied by field
 * names, field order and protocol codes, so a change to what push writes needs a matching change
 * in verbalize. Which punctuation a shape accepts comes largely from a data table, loaded on first
 * use by symbol and shared by the checks.
 */
#include "electronic.h"

#include "../common.h"
#include "../../text.h"
#include "mod.h"
#include "numbers.h"
#include "serial.h"

#include <unordered_map>

namespace talvex_textnorm::lang::gu::electronic {

namespace {

constexpr int64_t PLAIN_WEIGHT = 2100000;
constexpr int64_t DOMAIN_WEIGHT = 2200000;
constexpr int64_t FRAGMENT_WEIGHT = 2300000;

// One row pairs the literal start of a text with the code stored in the tag's protocol field. The
// code, not the prefix, is what verbalize sees.
struct Protocol {
    std::string_view prefix;
    std::string_view value;
    int64_t          weight;
};

constexpr Protocol PROTOCOLS[] = {
    {"https://www.", "httpswww", 3100000}, {"http://www.", "httpwww", 3100000}, {"https://", "https", 3110000},
    {"http://", "http", 3110000},          {"www.", "www", 3120000},
};

// Keyed by the codes in PROTOCOLS. A code added there without a row here would still be
// classified, but verbalize would return nothing for it.
constexpr std::pair<std::string_view, std::string_view> SPOKEN_PROTOCOLS[] = {
    {"https", "https કોલન સ્લેશ સ્લેશ"},
    {"http", "http કોલન સ્લેશ સ્લેશ"},
    {"www", "www ડૉટ"},
    {"httpswww", "https કોલન સ્લેશ સ્લેશ www ડૉટ"},
    {"httpwww", "http કોલન સ્લેશ સ્લેશ www ડૉટ"},
};

// Spoken names for render, which fails on a character that is neither letter, digit nor listed
// here. A symbol newly admitted by the data table therefore needs a name here too, or its
// candidates cannot be read out.
constexpr std::pair<char32_t, std::string_view> SYMBOL_NAMES[] = {
    {'.', "ડૉટ"},           {'-', "હાઇફન"},        {'_', "અંડરસ્કોર"},     {'@', "એટ"},
    {'/', "સ્લેશ"},          {'\\', "બેકસ્લેશ"},    {':', "કોલન"},          {'#', "હેશ"},
    {'$', "ડૉલર"},          {'%', "ટકા"},          {'&', "એન્ડ"},          {'+', "પ્લસ"},
    {'=', "ઇક્વલ"},         {'?', "પ્રશ્નચિહ્ન"},     {'*', "સ્ટાર"},         {'!', "ઉદ્ગારવાચક ચિહ્ન"},
    {'~', "ટિલ્ડા"},         {'^', "કેરેટ"},         {'|', "પાઇપ"},         {'`', "બેકટિક"},
    {';', "અર્ધવિરામ"},      {',', "અલ્પવિરામ"},      {'(', "કૌંસ શરૂ"},       {')', "કૌંસ બંધ"},
    {' ', "સ્પેસ"},          {'\'', "સિંગલ કોટ"},    {'"', "ડબલ કોટ"},       {'<', "લેસ ધેન"},
    {'>', "ગ્રેટર ધેન"},      {'[', "ચોરસ કૌંસ શરૂ"},  {']', "ચોરસ કૌંસ બંધ"},  {'{', "છગડીયો કૌંસ શરૂ"},
    {'}', "છગડીયો કૌંસ બંધ"}, {0x2013, "માઇનસ"},     {0x207B, "માઇનસ"},      {0x207A, "પ્લસ"},
};

// Characters after which fragment accepts digits. They must also be of the chem class in the data
// table, since the first pass in fragment admits no other punctuation.
constexpr std::u32string_view MARKERS = U"@.:/\\_-~=?&%#+";

constexpr std::string_view EXTENSIONS[] = {
    ".pdf", ".doc", ".docx", ".txt", ".jpg", ".jpeg", ".png", ".gif", ".svg", ".mp3", ".mp4", ".wav", ".zip",
    ".tar", ".gz",  ".csv",  ".tsv", ".json", ".xml", ".html", ".htm", ".css", ".js", ".py", ".exe",
};

bool ascii_alnum(char32_t c) {
    return common::is_ascii_letter(c) || common::is_ascii_digit(c);
}

bool subscript(char32_t c) {
    return c >= 0x2080 && c <= 0x2089;
}

bool digit_like(char32_t c) {
    return is_digit(c) || subscript(c);
}

// A character absent from the table belongs to no class, the same result as one whose bits are
// zero.
bool in_class(char32_t c, uint8_t bit) {
    const std::optional<uint8_t> bits = symbol(c);
    return bits && (*bits & bit) != 0;
}

// Tests whole code points, not bytes; next_char moves i forward, so the loop has no increment of
// its own. Empty text passes, which is why callers that need at least one character check the
// length themselves.
template <class Test>
bool all_of(std::string_view text, Test && test) {
    for (size_t i = 0; i < text.size();) {
        if (!test(text::next_char(text, i))) {
            return false;
        }
    }
    return true;
}

// Field order matters, because verbalize looks for protocol or username first and domain second.
// With lazy::BUILD off the tag stays empty, but the candidate is still pushed with its end and
// weight.
void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight,
          std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    std::string tag;
    if (lazy::BUILD) {
        common::TagWriter w(tag, "electronic");
        for (const auto & f : fields) {
            w.field(f.first, f.second);
        }
        w.close();
    }
    out.push_back({std::move(tag), end, weight, ELECTRONIC});
}

// Splits at the first "@" and needs text on both sides. A second "@" would fall in the host, where
// it is not allowed, so "a@b@c" fails. The host needs no dot: "a@b" passes.
bool email(std::string_view text) {
    const size_t at = text.find('@');
    if (at == std::string_view::npos || at == 0 || at + 1 == text.size()) {
        return false;
    }
    return all_of(text.substr(0, at), [](char32_t c) { return ascii_alnum(c) || in_class(c, EMAIL); }) &&
           all_of(text.substr(at + 1), [](char32_t c) { return ascii_alnum(c) || c == '-' || c == '.'; });
}

// Accepts four shapes: a drive path such as "C:\a", an absolute path, a relative path with a slash
// past its first byte, and a path starting with a backslash. A slash inside the first kinds of
// slash path passes only if the table puts it in the unix class. The last shape bars the slash
// even then, but allows spaces.
bool path(std::string_view text) {
    const auto unix_char = [](char32_t c) { return ascii_alnum(c) || digit_like(c) || in_class(c, UNIX); };
    if (text.size() >= 4 && common::is_ascii_letter(static_cast<unsigned char>(text[0])) && text[1] == ':' &&
        text[2] == '\\' && all_of(text.substr(3), [](char32_t c) {
            return ascii_alnum(c) || digit_like(c) || in_class(c, WINDOWS) || c == ' ';
        })) {
        return true;
    }
    if (text.size() > 1 && text[0] == '/' && all_of(text.substr(1), unix_char)) {
        return true;
    }
    const size_t slash = text.find('/');
    if (slash != std::string_view::npos && slash > 0 && text[0] != '$' && all_of(text, unix_char)) {
        return true;
    }
    return text.size() > 1 && text[0] == '\\' && all_of(text.substr(1), [](char32_t c) {
               return ascii_alnum(c) || digit_like(c) || (in_class(c, UNIX) && c != '/') || c == '\\' || c == ' ';
           });
}

bool ipv4(std::string_view text) {
    size_t parts = 0;
    for (size_t at = 0;; ++parts) {
        const size_t dot = text.find('.', at);
        const std::string_view part = text.substr(at, dot == std::string_view::npos ? dot : dot - at);
        if (part.empty() || part.size() > 3 || !common::only_ascii_digits(part)) {
            return false;
        }
        if (dot == std::string_view::npos) {
            return parts == 3;
        }
        if (parts == 3) {
            return false;
        }
        at = dot + 1;
    }
}

bool domain(std::string_view text) {
    // One closing slash is dropped for the test only; the candidate that classify pushes keeps it,
    // so it is read out.
    const std::string_view t = common::ends_with(text, "/") ? text.substr(0, text.size() - 1) : text;
    // The last part is letters, so the text ends in one.
    if (t.empty() || !common::is_ascii_letter(static_cast<unsigned char>(t.back())) ||
        t.find('.') == std::string_view::npos) {
        return false;
    }
    std::string_view last;
    for (size_t at = 0;;) {
        const size_t dot = t.find('.', at);
        const std::string_view part = t.substr(at, dot == std::string_view::npos ? dot : dot - at);
        // An empty part rejects a leading dot and doubled dots, as in "a..in".
        if (part.empty() || !all_of(part, [](char32_t c) { return ascii_alnum(c) || c == '-'; })) {
            return false;
        }
        if (dot == std::string_view::npos) {
            last = part;
            break;
        }
        at = dot + 1;
    }
    // The parts may hold digits and hyphens, but the last must be two or more letters: "a1.in"
    // passes, "a.b" and "a.i2" do not.
    return last.size() >= 2 && all_of(last, [](char32_t c) { return common::is_ascii_letter(c); });
}

// A file name: two dots before a listed extension (a name with one dot is read as a domain
// or not at all).
void extensions(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    if (text.find("..") == std::string_view::npos) {
        return;
    }
    for (const std::string_view ext : EXTENSIONS) {
        // Leaves at least two bytes before the extension, so before.back() has a byte to read. For
        // "report..pdf", before is "report." and name is "report". Each extension has its sole dot
        // at the front, so at most one row can match a text.
        if (text.size() <= ext.size() + 1 || !common::ends_with(text, ext)) {
            continue;
        }
        const std::string_view before = text.substr(0, text.size() - ext.size());
        if (before.back() != '.') {
            continue;
        }
        const std::string_view name = before.substr(0, before.size() - 1);
        if (!name.empty() && all_of(name, [](char32_t c) { return ascii_alnum(c) || c == '-' || c == '_'; })) {
            push(out, end, DOMAIN_WEIGHT, {{"domain", text}});
        }
    }
}

// A formula fragment: subscript digits after a marker; letters are not accepted.
void fragment(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    // Every subscript digit begins with these bytes in UTF-8.
    if (text.find("\xE2\x82") == std::string_view::npos) {
        return;
    }
    bool has_subscript = false;
    bool open = false;
    if (!all_of(text, [&](char32_t c) {
            has_subscript = has_subscript || subscript(c);
            open = open || c == '(';
            return ascii_alnum(c) || subscript(c) || in_class(c, CHEM);
        }) ||
        !has_subscript || (common::ends_with(text, ")") && !open)) {
        return;
    }
    bool marker = false;
    // The second pass depends on order: outside the chem class, a digit passes only once a marker
    // has been seen, and a letter never does. The flag must outlive the call because a marker is
    // required in the end.
    const bool ok = all_of(text, [&marker](char32_t c) {
        if (MARKERS.find(c) != std::u32string_view::npos) {
            marker = true;
            return true;
        }
        return in_class(c, CHEM) || (marker && (common::is_ascii_digit(c) || subscript(c)));
    });
    if (ok && marker) {
        push(out, end, FRAGMENT_WEIGHT, {{"fragment_id", text}});
    }
}

std::optional<std::string_view> symbol_name(char32_t c) {
    for (const auto & [symbol, name] : SYMBOL_NAMES) {
        if (symbol == c) {
            return name;
        }
    }
    return std::nullopt;
}

}  // namespace

// Joins the parts with single spaces. A run of letters stays one word as written, or with spell
// set becomes separate letter names; digits are read one by one. So "a1.in" gives "a", the word
// for one, "ડૉટ" and "in". One unnamed character fails the whole text, while empty text gives an
// empty string.
std::optional<std::string> render(std::string_view text, bool spell) {
    std::string out;
    const auto part = [&out](std::string_view p) {
        if (!out.empty()) {
            out.push_back(' ');
        }
        out += p;
    };
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        const char32_t c = text::next_char(text, i);
        if (common::is_ascii_letter(c)) {
            if (spell) {
                // Clearing bit 0x20 turns a lower-case ASCII letter into its capital, 'a' (0x61)
                // into 'A' (0x41). The result is dereferenced unchecked, so serial::letter must
                // know all of A to Z.
                part(*serial::letter(static_cast<char32_t>(c & ~0x20u)));
                continue;
            }
            size_t run = i;
            while (run < text.size() && common::is_ascii_letter(static_cast<unsigned char>(text[run]))) {
                ++run;
            }
            part(text.substr(at, run - at));
            i = run;
        } else if (digit_like(c)) {
            part(numbers::digit_word(subscript(c) ? static_cast<int>(c - 0x2080) : digit_value(c)));
        } else if (const std::optional<std::string_view> name = symbol_name(c)) {
            part(*name);
        } else {
            return std::nullopt;
        }
    }
    return out;
}

// The table is parsed once, on the first call, and kept for the life of the program. A listed
// character with no recognized class returns zero bits, not an empty optional.
std::optional<uint8_t> symbol(char32_t c) {
    static const std::unordered_map<char32_t, uint8_t> CLASSES_INDEX = [] {
        static const std::pair<std::string_view, uint8_t> NAMES[] = {
            {"email", EMAIL}, {"url", URL}, {"unix", UNIX}, {"windows", WINDOWS}, {"chem", CHEM},
        };
        std::unordered_map<char32_t, uint8_t> map;
        for (const Row & row : rows(data("gu-electronic-symbols.tsv"))) {
            if (row.key.empty()) {
                continue;
            }
            uint8_t bits = 0;
            // Walks a comma-separated list: in "email,url" the names start at 0 and 6, and the
            // next start, 10, is past the size of 9 and ends the loop. Names must match exactly;
            // others are ignored.
            for (size_t at = 0; at <= row.value.size();) {
                const size_t comma = std::min(row.value.find(',', at), row.value.size());
                for (const auto & name : NAMES) {
                    if (row.value.substr(at, comma - at) == name.first) {
                        bits |= name.second;
                    }
                }
                at = comma + 1;
            }
            // Merges bits, so a character spread over several rows gets the union of their
            // classes. Characters after the first in a key are ignored.
            map[common::first_char(row.key)] |= bits;
        }
        return map;
    }();
    const auto it = CLASSES_INDEX.find(c);
    if (it == CLASSES_INDEX.end()) {
        return std::nullopt;
    }
    return it->second;
}

// Runs all the checks without an early return, so a span may add several candidates or none.
// Hashtags and handles go out whole as a domain, their sign included, and render then names the
// sign.
void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    // A hashtag or a handle: "#India", "@user_01", "@virat.kohli" (a handle's dots stand inside it).
    const bool handle = text.size() > 1 && text[0] == '@' && text.back() != '.';
    if (text.size() > 1 && (text[0] == '#' || text[0] == '@') &&
        all_of(text.substr(1), [handle](char32_t c) { return ascii_alnum(c) || c == '_' || (handle && c == '.'); })) {
        push(out, end, PLAIN_WEIGHT, {{"domain", text}});
    }
    if (email(text)) {
        const size_t at = text.find('@');
        push(out, end, PLAIN_WEIGHT, {{"username", text.substr(0, at)}, {"domain", text.substr(at + 1)}});
    }
    for (const Protocol & p : PROTOCOLS) {
        // The cut is taken before the prefix is tested, and substr throws if its start is past the
        // end, hence the min for texts shorter than the prefix.
        const std::string_view rest = text.substr(std::min(text.size(), p.prefix.size()));
        if (common::starts_with(text, p.prefix) && !rest.empty() &&
            all_of(rest, [](char32_t c) { return ascii_alnum(c) || digit_like(c) || in_class(c, URL); })) {
            push(out, end, p.weight, {{"protocol", p.value}, {"domain", rest}});
        }
    }
    if (path(text)) {
        push(out, end, PLAIN_WEIGHT, {{"path", text}});
    }
    if (ipv4(text)) {
        push(out, end, PLAIN_WEIGHT, {{"domain", text}});
    }
    if (domain(text)) {
        push(out, end, DOMAIN_WEIGHT, {{"domain", text}});
    }
    extensions(text, end, out);
    fragment(text, end, out);
}

// Accepts exactly the field layouts that classify produces; any other key, order or count gives
// nothing.
std::optional<std::string> verbalize(const tag::FieldList & fields) {
    if (fields.empty()) {
        return std::nullopt;
    }
    std::optional<std::string_view> values[2];
    for (size_t i = 0; i < fields.size() && i < 2; ++i) {
        values[i] = common::str_value(fields[i].value);
        if (!values[i]) {
            return std::nullopt;
        }
    }
    const std::string_view first = fields[0].key;
    const bool with_domain = fields.size() == 2 && fields[1].key == "domain";
    if (first == "protocol" && with_domain) {
        for (const auto & [value, spoken] : SPOKEN_PROTOCOLS) {
            if (value == *values[0]) {
                const std::optional<std::string> rest = render(*values[1], false);
                return rest ? std::optional<std::string>(std::string(spoken) + " " + *rest) : std::nullopt;
            }
        }
        return std::nullopt;
    }
    if (first == "username" && with_domain) {
        const std::optional<std::string> user = render(*values[0], false);
        const std::optional<std::string> host = user ? render(*values[1], false) : std::nullopt;
        return host ? std::optional<std::string>(*user + " એટ " + *host) : std::nullopt;
    }
    if (fields.size() == 1 && (first == "domain" || first == "path" || first == "fragment_id")) {
        // Formula fragments have their letters spelled out; domains and paths keep them as words.
        return render(*values[0], first == "fragment_id");
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::gu::electronic
