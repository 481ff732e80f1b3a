/*
 * Proposes readings for web addresses, domains, emails, codes joined to numbers, dashed numbers,
 * versions and dotted addresses, and separately spells such text as words. A scan from one
 * position picks its readers by the first character, and each reader reports possible ends and
 * costs through one callback. Candidates runs the scan without text and stores ends and weights;
 * materialize repeats it with text and keeps the first reading of the same end and weight. Both
 * passes must therefore give the same ends and costs in the same order, and the build flag may
 * change only the text.
 */
#include "electronic.h"

#include "../../text.h"
#include "../common.h"
#include "chars.h"
#include "numbers.h"

#include <functional>

namespace talvex_textnorm::lang::vi {

namespace verbalizers::electronic {

// Shared by spell_domain and the tagger's bare_domain: a new row gives a suffix its spoken form
// and also makes unprefixed names ending in it readable as domains. Row order does not matter to
// spell_domain, as its check of the following character keeps ".co" from matching inside ".com".
const std::array<Label, 17> DOMAINS_LABELS = {{
    {".com", "chấm com"},   {".vn", "chấm v n"},     {".net", "chấm nét"},   {".org", "chấm o r g"},
    {".edu", "chấm e d u"}, {".gov", "chấm g o v"},  {".info", "chấm info"}, {".io", "chấm i o"},
    {".dev", "chấm d e v"}, {".ai", "chấm a i"},     {".app", "chấm app"},   {".co", "chấm c o"},
    {".me", "chấm m e"},    {".tv", "chấm t v"},     {".xyz", "chấm x y z"}, {".tech", "chấm tech"},
    {".cloud", "chấm cloud"},
}};

// spell_text compares a row only when its written form is a single byte, so a longer or non-ASCII
// symbol added here would never match there.
const std::array<Label, 13> SYMBOLS_LABELS = {{
    {"@", "a còng"}, {".", "chấm"}, {"/", "gạch chéo"}, {"-", "gạch ngang"}, {"_", "gạch dưới"},
    {":", "hai chấm"}, {"+", "cộng"}, {"?", "chấm hỏi"}, {"=", "bằng"}, {"&", "và"},
    {"#", "thăng"}, {"%", "phần trăm"}, {"~", "dấu ngã"},
}};

const std::array<Label, 3> PROTOCOL_LABELS = {{
    {"http://", "h t t p hai chấm gạch chéo gạch chéo"},
    {"https://", "h t t p s hai chấm gạch chéo gạch chéo"},
    {"www.", "w w w chấm"},
}};

// Works in two passes: the first puts a blank on both sides of each digit and symbol word, the
// second folds runs of blanks into one and drops them at both ends. So "a@-b" becomes "a a còng
// gạch ngang b" without doubled blanks. Letters are copied as they stand and not separated, so
// "shop" stays one word.
std::string spell_text(std::string_view text) {
    std::string scratch;
    for (char32_t c : text::decode_utf8(text)) {
        if (common::is_ascii_digit(c)) {
            scratch += ' ';
            scratch += graph_utils::digit_word(static_cast<char>(c));
            scratch += ' ';
            continue;
        }
        bool named = false;
        for (const Label & row : SYMBOLS_LABELS) {
            if (!named && row.written.size() == 1 && static_cast<char32_t>(row.written[0]) == c) {
                scratch += ' ';
                scratch += row.spoken;
                scratch += ' ';
                named = true;
            }
        }
        if (!named) {
            text::append_utf8(scratch, c);
        }
    }
    std::string out;
    bool blank = false;
    for (char32_t c : text::decode_utf8(scratch)) {
        if (text::is_lattice_space(c)) {
            // A blank is only remembered here and written before the next visible character, which
            // is why none is left at the start or the end.
            blank = !out.empty();
            continue;
        }
        if (blank) {
            out += ' ';
            blank = false;
        }
        text::append_utf8(out, c);
    }
    return out;
}

// Replaces known suffixes by their words first and leaves the rest to spell_text, which would
// otherwise read only the dot. "shop.com.vn" matches ".com" before a dot and ".vn" at the end, and
// gives "shop chấm com chấm v n". Unmatched text is copied byte by byte, which keeps UTF-8 intact
// because the suffixes are ASCII.
std::string spell_domain(std::string_view text) {
    std::string scratch;
    for (size_t i = 0; i < text.size();) {
        bool matched = false;
        for (const Label & row : DOMAINS_LABELS) {
            const size_t after = i + row.written.size();
            // The suffix must end its label: in "a.company" the ".com" is followed by "p", so the
            // dot is left to spell_text. The length test comes first, so the text is not indexed
            // past its end.
            if (text.substr(i, row.written.size()) == row.written &&
                (after == text.size() || text[after] == '.' || text[after] == '/' || text[after] == ':')) {
                scratch += ' ';
                scratch += row.spoken;
                scratch += ' ';
                i = after;
                matched = true;
                break;
            }
        }
        if (!matched) {
            scratch += text[i++];
        }
    }
    return spell_text(scratch);
}

}  // namespace verbalizers::electronic

namespace taggers::electronic {

namespace {

// Added to a reading's cost in candidates and again in materialize, where the sum must equal the
// stored weight.
constexpr int64_t BASE_WEIGHT = 1110000;
// Host names, user names and paths are read only this far, so that a long run costs time
// linear in its length and proposes a bounded number of ends from each start.
constexpr size_t MAX_HOST = 64;
constexpr size_t MAX_USER = 64;
// Counted from the slash itself, so at most 127 characters after it are read.
constexpr size_t MAX_PATH = 128;
constexpr size_t MAX_PORT_DIGITS = 5;
// Bounds the recursion of segments and sizes its counts array; four parts are what a dotted
// address needs.
constexpr size_t MAX_SEGMENTS = 4;

constexpr std::array<std::u32string_view, 5> PREFIXES = {U"http://www.", U"https://www.", U"http://", U"https://",
                                                          U"www."};

using Step = std::function<void(size_t end, std::string inner, int64_t cost)>;

bool letter_at(std::u32string_view chars, size_t i) {
    return i < chars.size() && common::is_ascii_letter(chars[i]);
}

bool label_at(std::u32string_view chars, size_t i) {
    return letter_at(chars, i) || digit_at(chars, i);
}

// These marks may stand inside a path, but apart from the slash none of them can end one.
bool is_path_mark(char32_t c) {
    return c == U'#' || c == U'%' || c == U'&' || c == U'+' || c == U'-' || c == U'.' || c == U'/' || c == U':' ||
           c == U'=' || c == U'?' || c == U'_' || c == U'~';
}

// Whether the span [from, end) ends with the ASCII `suffix`.
bool ends_with(std::u32string_view chars, size_t from, size_t end, std::string_view suffix) {
    // Tested before the subtraction below, which would wrap around for a span shorter than the
    // suffix.
    if (end < from + suffix.size()) {
        return false;
    }
    for (size_t k = 0; k < suffix.size(); ++k) {
        if (chars[end - suffix.size() + k] != static_cast<unsigned char>(suffix[k])) {
            return false;
        }
    }
    return true;
}

std::string slice(std::u32string_view chars, size_t from, size_t to) {
    std::string out;
    common::append_chars(out, chars.substr(from, to - from));
    return out;
}

// A host from `s` under the label rules: `at(i, dots)` after each label character at i.
template <typename At>
void host_scan(std::u32string_view chars, size_t s, At && at) {
    // Each letter or digit is a possible end, reported with the number of dots before it:
    // "shop.vn" gives four ends with no dot, then "shop.v" and "shop.vn" with one. Dots and
    // hyphens are passed over without being ends, so a full stop after the name stays outside.
    size_t dots = 0;
    for (size_t i = s; i < chars.size() && i - s < MAX_HOST; ++i) {
        const char32_t c = chars[i];
        if (label_at(chars, i)) {
            at(i, dots);
            continue;
        }
        // The start counts as if a dot stood before it, so a host cannot begin with a hyphen or a
        // dot, just as no label can after a real dot.
        const char32_t before = i > s ? chars[i - 1] : U'.';
        if (c == U'-' && before != U'.') {
            continue;
        }
        if (c == U'.' && before != U'.' && before != U'-') {
            ++dots;
            continue;
        }
        return;
    }
}

// Holds the callback by reference, so the function object must outlive the scan.
class Scan {
public:
    Scan(std::u32string_view chars, bool build, const Step & step) : chars_(chars), build_(build), step_(step) {}

    void run(size_t p);

private:
    void value(size_t end, const std::string & v, int64_t cost) const {
        std::string inner;
        if (build_) {
            common::field(inner, "value", v);
        }
        step_(end, std::move(inner), cost);
    }

    // An address span and its fields, written only when building.
    void address(size_t end, std::string_view first_name, size_t first_from, size_t first_to, size_t domain_from) const {
        std::string inner;
        // The domain field runs from the host's start to the end of the span, port and path
        // included. An empty first name leaves the domain as the only field.
        if (build_) {
            if (!first_name.empty()) {
                common::field(inner, first_name, slice(chars_, first_from, first_to));
                inner += ' ';
            }
            common::field(inner, "domain", slice(chars_, domain_from, end));
        }
        step_(end, std::move(inner), 0);
    }

    // An end, its port ends and the path after each.
    void with_ports_and_paths(size_t e, std::string_view first_name, size_t first_from, size_t first_to,
                              size_t domain_from) const {
        // For "shop.vn:8080/a" the ends fall after the host, after each of the four port digits,
        // after the slash and after "a". A path can follow the bare host or a port end that stands
        // directly before a slash.
        auto emit_with_path = [&](size_t x) {
            address(x, first_name, first_from, first_to, domain_from);
            if (x >= chars_.size() || chars_[x] != U'/') {
                return;
            }
            address(x + 1, first_name, first_from, first_to, domain_from);
            for (size_t i = x + 1; i < chars_.size() && i - x < MAX_PATH; ++i) {
                // Other marks are crossed without giving an end, so "/a.b" can end after "a" or
                // "b", while the dot closing "/a." is left to the sentence.
                if (label_at(chars_, i) || chars_[i] == U'/') {
                    address(i + 1, first_name, first_from, first_to, domain_from);
                } else if (!is_path_mark(chars_[i])) {
                    return;
                }
            }
        };
        emit_with_path(e);
        if (e < chars_.size() && chars_[e] == U':') {
            for (size_t k = 1; k <= MAX_PORT_DIGITS && digit_at(chars_, e + k); ++k) {
                emit_with_path(e + 1 + k);
            }
        }
    }

    void code_and_number(size_t h) const;
    void dashed_number(size_t p) const;
    void glued_code(size_t p, size_t letters_end) const;
    void segments(size_t origin, size_t seg_start, char32_t version, size_t depth, const std::string & prefix,
                  int64_t cost, std::array<size_t, MAX_SEGMENTS> & counts, bool octet) const;
    void web(size_t p) const;
    void bare_domain(size_t p) const;
    void email(size_t p) const;

    std::u32string_view chars_;
    bool                build_;
    const Step &        step_;
};

// The most digits of a code's number read one by one.
constexpr size_t MAX_CODE_DIGITS = 20;

std::string reading(std::u32string_view digits) {
    std::string bytes;
    common::append_chars(bytes, digits);
    std::string words;
    graph_utils::spell_cardinal_digits(bytes.data(), bytes.size(), words);
    return words;
}

// An empty cost means no cardinal reading; code_and_number and segments then pass over that length
// and go on to the next longer one.
graph_utils::Cost digits_cost(std::u32string_view digits) {
    std::string bytes;
    common::append_chars(bytes, digits);
    return graph_utils::cardinal_cost(bytes.data(), bytes.size());
}

void Scan::code_and_number(size_t h) const {
    const std::string code = slice(chars_, [&] {
        size_t s = h;
        while (s > 0 && letter_at(chars_, s - 1)) {
            --s;
        }
        return s;
    }(), h);
    // Five digits or more after the code are read one by one ("HB-20240312").
    size_t run_end = h + 1;
    while (run_end < chars_.size() && run_end - h <= MAX_CODE_DIGITS && digit_at(chars_, run_end)) {
        ++run_end;
    }
    // The return makes this the only reading: "HB-20240312" is not also offered as "HB-2024". A
    // letter glued to the digits turns the rule off, and the loop below then offers the shorter
    // ends.
    if (run_end - h - 1 >= 5 && run_end - h <= MAX_CODE_DIGITS && !letter_at(chars_, run_end)) {
        std::string words;
        if (build_) {
            graph_utils::spoken_fraction(chars_.substr(h + 1, run_end - h - 1), words);
        }
        value(run_end, build_ ? code + " " + words : std::string(), 0);
        return;
    }
    // Each length is offered as an end, but a second part is tried only where a dash follows
    // directly. "HD-12-34" gives "HD-1", "HD-12", "HD-12-3" and "HD-12-34", the last two costing
    // the sum of both numbers.
    for (size_t n = 1; n <= 4; ++n) {
        if (!digit_at(chars_, h + n)) {
            return;
        }
        const std::u32string_view first = chars_.substr(h + 1, n);
        const graph_utils::Cost c1 = digits_cost(first);
        if (!c1) {
            continue;
        }
        const std::string t1 = build_ ? code + " " + reading(first) : std::string();
        value(h + 1 + n, t1, *c1);
        const size_t e = h + 1 + n;
        if (e >= chars_.size() || chars_[e] != U'-' || e + 1 >= chars_.size()) {
            continue;
        }
        const size_t g = e + 1;
        // So are five or more after a second dash ("HD-2024-001234").
        size_t second_end = g;
        // The run may go one digit past the limit, so that 21 digits are seen as too many and not
        // cut to twenty.
        while (second_end < chars_.size() && second_end - g <= MAX_CODE_DIGITS && digit_at(chars_, second_end)) {
            ++second_end;
        }
        if (second_end - g >= 5 && second_end - g <= MAX_CODE_DIGITS && !letter_at(chars_, second_end)) {
            std::string words;
            if (build_) {
                graph_utils::spoken_fraction(chars_.substr(g, second_end - g), words);
            }
            value(second_end, build_ ? t1 + " " + words : std::string(), *c1);
        } else if (digit_at(chars_, g)) {
            for (size_t m = 1; m <= 4 && digit_at(chars_, g + m - 1); ++m) {
                const std::u32string_view second = chars_.substr(g, m);
                if (const graph_utils::Cost c2 = digits_cost(second)) {
                    value(g + m, build_ ? t1 + " " + reading(second) : std::string(), *c1 + *c2);
                }
            }
        } else if (letter_at(chars_, g)) {
            for (size_t j = g; letter_at(chars_, j) && j - g < MAX_HOST; ++j) {
                value(j + 1, build_ ? t1 + " " + slice(chars_, g, j + 1) : std::string(), *c1);
            }
        }
    }
}

// A number of three to six parts joined by dashes, one of five digits or more, as a policy's
// "12-3456789-0": its long parts digit by digit, the others as numbers.
void Scan::dashed_number(size_t p) const {
    // The number must start its token, or "12-3456789-0" would also be tried from its second digit
    // or from a later part.
    if (p > 0 && (label_at(chars_, p - 1) || chars_[p - 1] == U'-')) {
        return;
    }
    std::string words;
    size_t parts = 0;
    bool long_part = false;
    size_t at = p;
    while (parts < 6) {
        size_t end = at;
        while (end - at <= MAX_CODE_DIGITS && digit_at(chars_, end)) {
            ++end;
        }
        if (end == at || end - at > MAX_CODE_DIGITS) {
            return;
        }
        const std::u32string_view part = chars_.substr(at, end - at);
        long_part = long_part || part.size() >= 5;
        if (build_) {
            words += parts == 0 ? "" : " ";
            if (part.size() >= 5) {
                graph_utils::spoken_fraction(part, words);
            } else {
                words += reading(part);
            }
        }
        ++parts;
        // A dash without a digit after it ends the number here and is then refused by the last
        // test.
        if (end >= chars_.size() || chars_[end] != U'-' || !digit_at(chars_, end + 1)) {
            at = end;
            break;
        }
        at = end + 1;
    }
    // If a seventh part follows, the position is on its first digit, so the label test refuses the
    // whole number and does not offer its first six parts. Without a part of five digits or more,
    // nothing is offered, so "15-08-2024" gives no reading here.
    if (parts >= 3 && long_part && !label_at(chars_, at) && !(at < chars_.size() && chars_[at] == U'-')) {
        value(at, words, 0);
    }
}

// Up to six capitals glued to five digits or more, perhaps with capitals after, read their digits
// one by one ("VN123456789", "EF123456789MY", "SPXVN012345678901").
void Scan::glued_code(size_t p, size_t letters_end) const {
    // A start inside a longer token is refused, so "VN123456789" is not read again from its "N".
    if (letters_end - p > 6 || (p > 0 && label_at(chars_, p - 1))) {
        return;
    }
    for (size_t i = p; i < letters_end; ++i) {
        if (chars_[i] < U'A' || chars_[i] > U'Z') {
            return;
        }
    }
    size_t digits_end = letters_end;
    while (digit_at(chars_, digits_end) && digits_end - letters_end <= MAX_CODE_DIGITS) {
        ++digits_end;
    }
    size_t end = digits_end;
    // Goes up to a fourth capital, so that the test below can tell three, which are allowed, from
    // too many.
    while (end < chars_.size() && chars_[end] >= U'A' && chars_[end] <= U'Z' && end - digits_end <= 3) {
        ++end;
    }
    if (digits_end - letters_end < 5 || digits_end - letters_end > MAX_CODE_DIGITS || end - digits_end > 3 ||
        label_at(chars_, end)) {
        return;
    }
    std::string words;
    if (build_) {
        words = slice(chars_, p, letters_end) + " ";
        graph_utils::spoken_fraction(chars_.substr(letters_end, digits_end - letters_end), words);
        if (end > digits_end) {
            words += " " + slice(chars_, digits_end, end);
        }
    }
    value(end, words, 0);
}

// Tries each length for the part at this depth and recurses where a dot follows directly. The
// prefix holds the words so far and cost their sum. The counts array is shared by all tries: an
// entry is rewritten for each length, and a depth reads only its own entry and those before it,
// which the current path has set.
void Scan::segments(size_t origin, size_t seg_start, char32_t version, size_t depth, const std::string & prefix,
                    int64_t cost, std::array<size_t, MAX_SEGMENTS> & counts, bool octet) const {
    if (depth == MAX_SEGMENTS) {
        return;
    }
    // A version's part may be a build's number of five digits ("10.0.19045").
    const size_t longest = version != 0 ? 5 : 4;
    for (size_t k = 1; k <= longest; ++k) {
        if (!digit_at(chars_, seg_start + k - 1)) {
            return;
        }
        const std::u32string_view digits = chars_.substr(seg_start, k);
        const graph_utils::Cost c = digits_cost(digits);
        if (!c) {
            continue;
        }
        std::string text;
        if (build_) {
            text = prefix + (depth > 0 ? " chấm " : "") + reading(digits);
        }
        counts[depth] = k;
        unsigned number = 0;
        for (char32_t d : digits) {
            number = number * 10 + (d - U'0');
        }
        const bool is_octet = octet && (k == 1 || (k <= 3 && digits[0] != U'0' && number < 256));
        const size_t end = seg_start + k;
        const int64_t total = cost + *c;
        bool emit = false;
        if (version != 0) {
            // A version needs at least two parts, so the "17" of "iOS 17" gives no reading here.
            emit = depth >= 1;
        } else if (depth == 2) {
            // Three digits are the width of a thousands group: "1.2.10" is offered, while
            // "1.234.567" is left to the readers of numbers.
            emit = counts[0] != 3 && counts[1] != 3 && counts[2] != 3;
        } else if (depth == 3 && is_octet) {
            const bool grouped = counts[0] <= 3 && counts[1] == 3 && counts[2] == 3 && counts[3] == 3;
            emit = !grouped || chars_[origin] == U'0';
        }
        // A version's part ends where its digits do.
        if (emit && (version == 0 || !digit_at(chars_, end))) {
            value(end, text, total);
        }
        if (end < chars_.size() && chars_[end] == U'.') {
            segments(origin, end + 1, version, depth + 1, text, total, counts, is_octet);
        }
    }
}

void Scan::web(size_t p) const {
    for (std::u32string_view prefix : PREFIXES) {
        if (!common::starts_with(chars_, p, prefix)) {
            continue;
        }
        const size_t s = p + prefix.size();
        if (!label_at(chars_, s)) {
            continue;
        }
        host_scan(chars_, s, [&](size_t i, size_t) { with_ports_and_paths(i + 1, "protocol", p, s, s); });
    }
}

void Scan::bare_domain(size_t p) const {
    // After a handle's mark the dotted name is the handle's ("@shop.vn").
    if (p > 0 && chars_[p - 1] == U'@') {
        return;
    }
    host_scan(chars_, p, [&](size_t i, size_t dots) {
        // Each known suffix starts with a dot, so the table is searched only once the host has
        // one. Nothing is asked of the character after the suffix: "shop.com" offers both
        // "shop.co" and "shop.com".
        if (dots == 0) {
            return;
        }
        for (const verbalizers::electronic::Label & row : verbalizers::electronic::DOMAINS_LABELS) {
            if (ends_with(chars_, p, i + 1, row.written)) {
                with_ports_and_paths(i + 1, "", 0, 0, p);
                return;
            }
        }
    });
}

void Scan::email(size_t p) const {
    size_t a = p;
    // May take one character more than allowed, which the length test below then refuses.
    while (a < chars_.size() && a - p <= MAX_USER &&
           (label_at(chars_, a) || chars_[a] == U'+' || chars_[a] == U'-' || chars_[a] == U'.' || chars_[a] == U'_')) {
        ++a;
    }
    if (a >= chars_.size() || a == p || a - p > MAX_USER || chars_[a] != U'@' || !label_at(chars_, a - 1) ||
        !label_at(chars_, a + 1)) {
        return;
    }
    host_scan(chars_, a + 1, [&](size_t i, size_t dots) {
        if (dots > 0) {
            address(i + 1, "username", p, a, a + 1);
        }
    });
}

// The words a version follows.
constexpr std::u32string_view VERSION_WORDS[] = {U"phiên bản", U"Phiên bản", U"iOS",  U"Android", U"USB",
                                                 U"USB-C",     U"USB-A",     U"HDMI", U"PCIe",    U"Bluetooth"};
// A version after its word goes before a decimal of the same digits.
constexpr int64_t VERSION_PREFERENCE = 20000;

void Scan::run(size_t p) {
    if (p >= chars_.size()) {
        return;
    }
    const char32_t c = chars_[p];
    if (common::is_ascii_digit(c)) {
        size_t i = p;
        // Looks ahead for the dot or at sign that the dotted readers, domains and emails need. A
        // run without one can only be a dashed number, so a plain integer leaves early.
        while (i < chars_.size() && i - p < MAX_HOST &&
               (label_at(chars_, i) || chars_[i] == U'+' || chars_[i] == U'-' || chars_[i] == U'_')) {
            ++i;
        }
        if (i >= chars_.size() || (chars_[i] != U'.' && chars_[i] != U'@')) {
            dashed_number(p);
            return;
        }
        // After the word for a version its points are read: "phiên bản 2.1" hai chấm một.
        const bool version = common::any_word_before(chars_, p, VERSION_WORDS);
        std::array<size_t, MAX_SEGMENTS> counts{};
        // Only whether the version argument is zero matters, so the first digit serves as the
        // flag. The preference puts the base at 1110000 - 20000 = 1090000, which is 10000 below
        // the decimal's 1100000 before the costs of the parts are added.
        segments(p, p, version ? c : 0, 0, std::string(), version ? -VERSION_PREFERENCE : 0, counts, true);
    } else if (common::is_ascii_letter(c)) {
        size_t run_end = p;
        while (letter_at(chars_, run_end) && run_end - p < MAX_HOST) {
            ++run_end;
        }
        if (run_end >= chars_.size()) {
            return;
        }
        const char32_t x = chars_[run_end];
        if (x == U'-') {
            code_and_number(run_end);
        } else if (common::is_ascii_digit(x)) {
            // There is no return after a code, because "a1.vn" starts the same way and is still to
            // be tried as a domain.
            glued_code(p, run_end);
        } else if (x != U'+' && x != U'.' && x != U':' && x != U'@' && x != U'_') {
            return;
        }
        if (c == U'v' || c == U'V') {
            std::array<size_t, MAX_SEGMENTS> counts{};
            std::string prefix;
            if (build_) {
                text::append_utf8(prefix, c);
                prefix += ' ';
            }
            // The text after the letter is read as a version, so "v2.1" gives "v hai chấm một". If
            // no digit follows the letter, the call ends without a reading.
            segments(p + 1, p + 1, c, 0, prefix, 0, counts, true);
        }
    } else {
        return;
    }
    web(p);
    bare_domain(p);
    email(p);
}

}  // namespace

void Electronic::candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const {
    // The callback is a temporary that lives until the end of this statement, so run has to be
    // called within it; a scan kept in a variable would hold a dangling reference.
    Scan(chars, false, [&out](size_t end, std::string, int64_t cost) {
        out.push_back({std::string(), end, cost + BASE_WEIGHT, 0});
    }).run(position);
}

void Electronic::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    if (!candidate.text.empty()) {
        return;
    }
    Scan(chars, true, [&candidate](size_t end, std::string inner, int64_t cost) {
        // Several readings can share an end and a weight; the empty-text test lets the first one
        // stand.
        if (candidate.text.empty() && end == candidate.end && cost + BASE_WEIGHT == candidate.weight) {
            candidate.text = "electronic { " + inner + " }";
        }
    }).run(start);
}

}  // namespace taggers::electronic

}  // namespace talvex_textnorm::lang::vi
