/*
 * Finds telephone numbers, dotted four-part addresses and hyphenated 3-2-4 digit numbers that
 * start at one position, with or without a prompt word before them. Reader tries many ways to
 * split the digits; each branch copies a Path, adds to it and pushes every end it reaches with the
 * same weight and identifier. When a reading is rendered, the sink takes the first push with the
 * sought end, so the order of the attempts decides which wording wins. Path::render writes words
 * into the tag fields, and verbalize_telephone joins those fields into the spoken text.
 */
#include "telephone.h"

#include "number.h"

#include "../common.h"
#include "../../text.h"

#include <array>

namespace talvex_textnorm::lang::sv::telephone {

namespace {

constexpr int64_t WEIGHT = 1100000;
constexpr int32_t ID = 1100;
// "ankn" also matches the start of "ankn.", but the scan then stops at the full stop; the longer
// entry is what lets digits follow it.
constexpr std::array<std::u32string_view, 3> EXTENSION_WORDS = {U"ankn", U"ankn.", U"anknytning"};

// Loaded on first use and kept for the rest of the run, as are the tables below. Paths hold string
// views taken from row values, so a table must outlive the readings built from it.
const text::Table & prompts() {
    static const text::Table TABLE = common::embedded_table("sv-telephone-prompts.tsv");
    return TABLE;
}
const text::Table & abbreviations() {
    static const text::Table TABLE = common::embedded_table("sv-telephone-abbreviations.tsv");
    return TABLE;
}
const text::Table & special_numbers() {
    static const text::Table TABLE = common::embedded_table("sv-special-numbers.tsv");
    return TABLE;
}
const text::Table & identity_prompts() {
    static const text::Table TABLE = common::embedded_table("sv-identity-prompts.tsv");
    return TABLE;
}
const text::Table & ip_prompts() {
    static const text::Table TABLE = common::embedded_table("sv-ip-prompts.tsv");
    return TABLE;
}

bool digits_at(std::u32string_view chars, size_t pos, size_t n) {
    // This bound lets callers probe positions near or past the end without a check of their own.
    if (pos + n > chars.size()) {
        return false;
    }
    for (size_t i = pos; i < pos + n; ++i) {
        if (!common::is_ascii_digit(chars[i])) {
            return false;
        }
    }
    return true;
}

bool all_zero(std::u32string_view digits) {
    return digits.find_first_not_of(U'0') == std::u32string_view::npos;
}

// A valid group of n digits at `pos`.
bool group(std::u32string_view chars, size_t pos, size_t n) {
    if (n < 1 || n > 8 || !digits_at(chars, pos, n)) {
        return false;
    }
    const std::u32string_view g = chars.substr(pos, n);
    // Refuses "0", "00" and "000", while "012" passes.
    if (n <= 3) {
        return !all_zero(g);
    }
    // Four digits are spoken as two pairs by render_part, so neither pair may be "00": "1234"
    // passes, "1200" does not.
    if (n == 4) {
        return !all_zero(g.substr(0, 2)) && !all_zero(g.substr(2, 2));
    }
    // Groups of five to eight digits may hold any digits, zeros included; the callers that take
    // such lengths have them read digit by digit.
    return true;
}

// A country code, area code, extension or octet of one to three digits: not all zeros.
bool short_group(std::u32string_view chars, size_t pos, size_t n) {
    return n >= 1 && n <= 3 && digits_at(chars, pos, n) && !all_zero(chars.substr(pos, n));
}

// A view into the text being read, plus whether to speak it digit by digit instead of as a number.
struct Part {
    std::u32string_view digits;
    bool                digitwise = false;
};

// One partial reading, passed by value so that each branch can extend its own copy without undoing
// changes. Its views point into the text and the tables and own nothing.
struct Path {
    // The longest chain is an international number with six parts: one from international and five
    // from intl_rest.
    std::array<Part, 8>             parts{};
    std::optional<std::string_view> prompt;
    std::optional<std::string_view> qualifier;
    // Ready words from the table of special numbers; when set, they replace the parts, the trunk
    // zero and the separators.
    std::optional<std::string_view> spoken;
    // Stands between the first and second part. Later parts are joined by a plain blank, except
    // that " punkt " is repeated throughout.
    std::string_view                separator = " ";
    std::optional<Part>             country;
    size_t                          count = 0;
    std::optional<Part>             extension;
    // Adds a blank after the prompt inside the country_code field, for abbreviations set apart
    // from the number by a colon or a blank.
    bool                            spaced = false;
    bool                            plus = false;
    // The leading 0 of an area code is kept as this flag and not as a digit of the part, and is
    // spoken as "noll".
    bool                            trunk_zero = false;

    Path with(Part part) const {
        Path next = *this;
        // A full path is returned unchanged, and the extra part is dropped.
        if (next.count < next.parts.size()) {
            next.parts[next.count++] = part;
        }
        return next;
    }

    std::string render() const {
        std::string out = "telephone { ";
        // The field is left out when it would be empty, because verbalize_telephone rejects an
        // empty country_code. With plus, country 46 and the parts 8, 123, 45 and 67, it holds
        // "plus fyrtiosex" and number_part holds "åtta, hundratjugotre fyrtiofem sextiosju".
        if (prompt || country) {
            out += "country_code: \"";
            if (prompt) {
                out += *prompt;
            }
            if (qualifier) {
                out += ' ';
                out += *qualifier;
            }
            if (spaced) {
                out += ' ';
            }
            if (country) {
                if (prompt) {
                    out += ' ';
                }
                if (plus) {
                    out += "plus ";
                }
                out += render_part(country->digits, false);
            }
            out += "\" ";
        }
        out += "number_part: \"";
        if (spoken) {
            out += *spoken;
        } else {
            if (trunk_zero) {
                out += "noll ";
            }
            for (size_t i = 0; i < count; ++i) {
                if (i == 1) {
                    out += separator;
                } else if (i > 1) {
                    out += separator == " punkt " ? " punkt " : " ";
                }
                out += render_part(parts[i].digits, parts[i].digitwise);
            }
        }
        out += '"';
        if (extension) {
            out += " extension: \"" + render_part(extension->digits, false) + "\"";
        }
        return out + " }";
    }
};

// Carries the text and the sink through the search. Its methods keep no state of their own; what
// has been read so far travels in the Path argument.
struct Reader {
    std::u32string_view chars;
    Sink &              sink;

    void push(size_t end, const Path & path) const {
        // Capturing the path by reference works because the sink runs the callback, if at all,
        // before push returns.
        sink.push(end, WEIGHT, ID, [&path] { return path.render(); });
    }

    void emit(size_t end, const Path & path, bool extensions) const {
        // The number without an extension is always offered first, whatever follows it.
        push(end, path);
        if (!extensions || end >= chars.size() || !text::is_lattice_space(chars[end])) {
            return;
        }
        for (const std::u32string_view word : EXTENSION_WORDS) {
            if (!common::starts_with(chars, end + 1, word)) {
                continue;
            }
            // Steps over the blanks after the word and offers an end at each step, even without
            // extension digits. For " ankn 12" the ends are after "ankn", after the blank, after
            // "1" and after "12".
            for (size_t g = end + 1 + word.size();; ++g) {
                push(g, path);
                for (size_t n = 1; n <= 3; ++n) {
                    if (short_group(chars, g, n) && (n > 1 || chars[g] != '0')) {
                        Path with = path;
                        with.extension = Part{chars.substr(g, n), false};
                        push(g + n, with);
                    }
                }
                if (g >= chars.size() || !text::is_lattice_space(chars[g])) {
                    break;
                }
            }
        }
    }

    void base(size_t start, const Path & path) const {
        struct Grouping {
            std::array<size_t, 3> sizes;
            size_t                groups;
            char32_t              first, second;  // 0: none
        };
        // Group sizes and the separators between them; a 0 means that the digits touch. {3, 2, 2}
        // with ' ' and 0 reads "123 4567" as 123, 45 and 67. With two groups, the third size and
        // second separator go unused.
        static constexpr std::array<Grouping, 7> GROUPINGS = {{
            {{3, 3, 2}, 3, ' ', ' '}, {{3, 2, 2}, 3, ' ', ' '}, {{3, 2, 2}, 3, ' ', 0}, {{3, 2, 2}, 3, '-', 0},
            {{2, 2, 2}, 3, ' ', ' '}, {{2, 2, 2}, 3, ' ', 0},   {{3, 2, 0}, 2, ' ', 0},
        }};
        // A match does not end the loop: "123 45 67" fits the second pattern in full and the last
        // one with its first five digits, and both ends are pushed.
        for (const Grouping & g : GROUPINGS) {
            Path next = path;
            size_t p = start;
            bool found = true;
            for (size_t i = 0; i < g.groups && found; ++i) {
                if (i > 0) {
                    const char32_t sep = i == 1 ? g.first : g.second;
                    if (sep == ' ') {
                        found = p < chars.size() && text::is_lattice_space(chars[p]);
                        ++p;
                    } else if (sep == '-') {
                        found = common::char_at(chars, p) == '-';
                        ++p;
                    }
                }
                // group runs only while the separators have matched, so `p` may already lie past
                // the end when a pattern has failed.
                found = found && group(chars, p, g.sizes[i]);
                if (found) {
                    next = next.with(Part{chars.substr(p, g.sizes[i]), false});
                    p += g.sizes[i];
                }
            }
            if (found) {
                emit(p, next, true);
            }
        }
    }

    void national(size_t start, const Path & path, bool lenient) const {
        // The first pass takes "08" and "(0)8", the second "(08)". `lenient` also allows "(8)"
        // without the zero, for numbers that already have a prompt or country code before them.
        for (const bool parenthesised : {false, true}) {
            size_t area = 0;
            bool trunk = false;
            if (!parenthesised) {
                if (common::char_at(chars, start) == '0') {
                    area = start + 1;
                } else if (common::starts_with(chars, start, U"(0)")) {
                    area = start + 3;
                } else {
                    continue;
                }
                trunk = true;
            } else {
                if (common::char_at(chars, start) != '(') {
                    continue;
                }
                if (common::char_at(chars, start + 1) == '0') {
                    trunk = true;
                    area = start + 2;
                } else if (lenient) {
                    area = start + 1;
                } else {
                    continue;
                }
            }
            // Every area length is tried, since the digits alone do not show where the area code
            // ends. In "08-123 45 67" the length 1 fits: area 8, the hyphen is skipped and base
            // reads the rest.
            for (size_t j = 1; j <= 3; ++j) {
                if (!short_group(chars, area, j)) {
                    continue;
                }
                size_t k = area + j;
                if (parenthesised) {
                    if (common::char_at(chars, k) != ')') {
                        continue;
                    }
                    ++k;
                } else if (common::char_at(chars, k) == '-') {
                    ++k;
                }
                Path next = path;
                next.count = 0;
                next = next.with(Part{chars.substr(area, j), false});
                // Gives "noll åtta, hundratjugotre fyrtiofem sextiosju" for that number, with a
                // pause after the area code.
                next.separator = ", ";
                next.trunk_zero = trunk;
                // Tried directly behind the area code first, then after each further blank.
                base(k, next);
                for (size_t b = k; b < chars.size() && text::is_lattice_space(chars[b]); ++b) {
                    base(b + 1, next);
                }
            }
        }
    }

    // Takes one group, offers the end after it, and goes on after a separator. Starting from depth
    // 4 it reads up to five groups, which also bounds the branching of the recursion.
    void intl_rest(size_t start, const Path & path, int depth) const {
        for (size_t n = 1; n <= 8; ++n) {
            if (!group(chars, start, n)) {
                continue;
            }
            // Up to four digits are read as numbers, longer groups digit by digit.
            const Path next = path.with(Part{chars.substr(start, n), n >= 5});
            emit(start + n, next, true);
            const char32_t after = common::char_at(chars, start + n);
            if (depth > 0 && (after == ' ' || after == '-' || after == '.')) {
                intl_rest(start + n + 1, next, depth - 1);
            }
        }
    }

    // Expects a plus sign at `index`. Requires a separator after the country code and another
    // after the first group, so that "+46 8" alone gives no reading.
    void international(size_t index) const {
        for (size_t j = 1; j <= 3; ++j) {
            const size_t c = index + 1;
            const char32_t after = common::char_at(chars, c + j);
            // group comes first because it proves that chars[c] exists.
            if (!group(chars, c, j) || chars[c] == '0' || !(after == ' ' || after == '-' || after == '.')) {
                continue;
            }
            size_t f = c + j + 1;
            // The "(0)" is skipped without setting trunk_zero, so it is not spoken.
            if (common::starts_with(chars, f, U"(0)")) {
                f += 3;
                if (common::char_at(chars, f) == ' ') {
                    ++f;
                }
            }
            Path fresh;
            fresh.country = Part{chars.substr(c, j), false};
            fresh.plus = true;
            fresh.separator = ", ";
            for (size_t i = 1; i <= 8; ++i) {
                const char32_t sep = common::char_at(chars, f + i);
                if (group(chars, f, i) && (sep == ' ' || sep == '-' || sep == '.')) {
                    intl_rest(f + i + 1, fresh.with(Part{chars.substr(f, i), i >= 5}), 4);
                }
            }
            // An area code in parentheses: its i digits start at f + 1, the closing parenthesis is
            // at f + 1 + i, the separator right after it, and the remaining groups start at f + i
            // + 3.
            if (common::char_at(chars, f) == '(') {
                for (size_t i = 1; i <= 3; ++i) {
                    const char32_t sep = common::char_at(chars, f + i + 2);
                    if (short_group(chars, f + 1, i) && (i > 1 || chars[f + 1] != '0') &&
                        common::char_at(chars, f + 1 + i) == ')' && (sep == ' ' || sep == '-' || sep == '.')) {
                        intl_rest(f + i + 3, fresh.with(Part{chars.substr(f + 1, i), false}), 4);
                    }
                }
            }
        }
    }

    void specials(size_t start, const Path & path) const {
        // Every matching key is offered, and its text replaces the number as a whole.
        for (const text::PrefixMatch & match : special_numbers().prefix_matches(chars, start)) {
            Path next = path;
            next.spoken = match.row->value;
            push(match.end, next);
        }
    }

    void prompt_numbers(size_t start, const Path & path) const {
        // Special numbers are tried at `start` itself and not after the blanks that the loop below
        // steps over.
        specials(start, path);
        national(start, path, true);
        size_t b = start;
        while (b < chars.size() && text::is_lattice_space(chars[b])) {
            ++b;
            national(b, path, true);
        }
        // `b` now stands at the first position that is not a blank. A country code without a plus
        // is tried before one with it, and must be followed by a blank.
        for (const bool plus : {false, true}) {
            const size_t c = plus ? b + 1 : b;
            if (plus && common::char_at(chars, b) != '+') {
                break;
            }
            for (size_t n = 1; n <= 3; ++n) {
                if (short_group(chars, c, n) && c + n < chars.size() && text::is_lattice_space(chars[c + n])) {
                    Path next = path;
                    next.country = Part{chars.substr(c, n), false};
                    next.plus = plus;
                    national(c + n + 1, next, true);
                }
            }
        }
    }

    void abbreviation_variants(size_t f, const Path & path) const {
        // National numbers after blanks are already found by this call. The variants below matter
        // for what may follow a colon, and for special numbers after a blank, because
        // prompt_numbers looks for those at its start position.
        prompt_numbers(f, path);
        Path spaced = path;
        spaced.spaced = true;
        if (common::starts_with(chars, f, U": ")) {
            prompt_numbers(f + 2, spaced);
        }
        if (common::char_at(chars, f) == ':') {
            prompt_numbers(f + 1, spaced);
        }
        if (common::char_at(chars, f) == ' ') {
            prompt_numbers(f + 1, spaced);
        }
    }

    void ip_walk(size_t start, const Path & path) const {
        for (size_t n = 1; n <= 3; ++n) {
            // A lone "0" is an octet as well ("10.0.0.1").
            if (!digits_at(chars, start, n) || (n > 1 && all_zero(chars.substr(start, n)))) {
                continue;
            }
            const Path next = path.with(Part{chars.substr(start, n), false});
            if (next.count == 4) {
                push(start + n, next);
            } else if (common::char_at(chars, start + n) == '.') {
                ip_walk(start + n + 1, next);
            }
        }
    }

    void ssn(size_t start, const Path & path) const {
        // The length test must stay first: it covers the direct reads of the two hyphens.
        if (start + 11 > chars.size() || !short_group(chars, start, 3) || chars[start + 3] != '-' ||
            !group(chars, start + 4, 2) || chars[start + 6] != '-' || !digits_at(chars, start + 7, 4)) {
            return;
        }
        Path next = path;
        next.separator = ", ";
        next.count = 0;
        next = next.with(Part{chars.substr(start, 3), false})
                   .with(Part{chars.substr(start + 4, 2), false})
                   .with(Part{chars.substr(start + 7, 4), true});
        // render puts the comma between the first two parts only, so a second one is inserted
        // before the last four digits. For 123-45-6789 the words "sex sju åtta nio" are found from
        // the back, and the comma goes before their blank: "hundratjugotre, fyrtiofem, sex sju
        // åtta nio".
        sink.push(start + 11, WEIGHT, ID, [&next] {
            std::string text = next.render();
            const std::string last = render_part(next.parts[2].digits, true);
            const size_t at = text.rfind(last);
            if (at != std::string::npos && at > 0) {
                text.insert(at - 1, ",");
            }
            return text;
        });
    }

    // After a prompt: at least one blank, then `then` at the first other position.
    template <class Then>
    void after_prompt(const text::Table & table, size_t index, Then && then) const {
        for (const text::PrefixMatch & match : table.prefix_matches(chars, index)) {
            size_t p = match.end;
            while (p < chars.size() && text::is_lattice_space(chars[p])) {
                ++p;
            }
            // A prompt that touches the number is not enough here, unlike in prompt_numbers.
            if (p > match.end) {
                Path path;
                path.prompt = match.row->value;
                then(p, path);
            }
        }
    }

    // Reads a country code followed by a national or special number, as in "+46 (0)8-123 45 67".
    // classify runs it last, so for that text international has already pushed the same end, and
    // its wording without "noll" is the one rendered.
    void country_first(size_t index) const {
        for (const bool plus : {false, true}) {
            if (plus && chars[index] != '+') {
                break;
            }
            const size_t c = plus ? index + 1 : index;
            for (size_t l = 1; l <= 3; ++l) {
                if (!short_group(chars, c, l)) {
                    continue;
                }
                Path path;
                path.country = Part{chars.substr(c, l), false};
                path.plus = plus;
                national(c + l, path, true);
                if (c + l < chars.size() && text::is_lattice_space(chars[c + l])) {
                    national(c + l + 1, path, true);
                }
                specials(c + l, path);
            }
        }
    }

    void classify(size_t index) const {
        // Not lenient, since no prompt supports the reading: "(8)" without its zero is refused
        // here.
        national(index, Path(), false);
        // 13 is the length of the shortest form, three digits in parentheses, three digits, a
        // separator and four digits. The bound also covers the direct reads of positions up to
        // index + 5.
        if (chars[index] == '(' && index + 13 <= chars.size()) {
            size_t p = index + 5;
            // The text is cut after the third digit, so the run can end at index + 4 at the
            // latest, and the test demands exactly three digits.
            if (common::digit_run_end(chars.substr(0, index + 4), index + 1) == index + 4 && chars[index + 1] != '0' &&
                chars[index + 4] == ')') {
                if (chars[p] == ' ') {
                    ++p;
                }
                const char32_t sep = common::char_at(chars, p + 3);
                if (group(chars, p, 3) && (sep == '-' || sep == ' ') && group(chars, p + 4, 4)) {
                    Path path;
                    path.separator = ", ";
                    path = path.with(Part{chars.substr(index + 1, 3), false})
                               .with(Part{chars.substr(p, 3), false})
                               .with(Part{chars.substr(p + 4, 4), false});
                    emit(p + 8, path, false);
                }
            }
        } else if (chars[index] == '+' && index + 1 < chars.size()) {
            international(index);
        }
        Path ip;
        // The separator must be set before the walk, because each step copies it along with the
        // path.
        ip.separator = " punkt ";
        ip_walk(index, ip);
        ssn(index, Path());
        // Takes the path by value in order to change its separator.
        after_prompt(ip_prompts(), index, [this](size_t p, Path path) {
            path.separator = " punkt ";
            ip_walk(p, path);
        });
        after_prompt(identity_prompts(), index, [this](size_t p, const Path & path) { ssn(p, path); });
        for (const text::PrefixMatch & match : prompts().prefix_matches(chars, index)) {
            Path path;
            path.prompt = match.row->value;
            prompt_numbers(match.end, path);
            // A prompt may be followed by one blank and an abbreviation, which then becomes the
            // qualifier spoken after the prompt. Further down, an abbreviation also serves as a
            // prompt of its own.
            if (match.end < chars.size() && text::is_lattice_space(chars[match.end])) {
                for (const text::PrefixMatch & abbr : abbreviations().prefix_matches(chars, match.end + 1)) {
                    Path qualified = path;
                    qualified.qualifier = abbr.row->value;
                    abbreviation_variants(abbr.end, qualified);
                }
            }
        }
        for (const text::PrefixMatch & abbr : abbreviations().prefix_matches(chars, index)) {
            Path path;
            path.prompt = abbr.row->value;
            abbreviation_variants(abbr.end, path);
        }
        country_first(index);
    }
};

}  // namespace

std::string render_part(std::u32string_view digits, bool digitwise) {
    std::string ascii;
    common::append_chars(ascii, digits);
    // Must come before the four-digit case, or the last part of a 3-2-4 number would be read as
    // two pairs.
    if (digitwise) {
        return number::spell_digits(ascii);
    }
    // "1234" becomes "tolv trettiofyra". The halves have two digits, so the recursion goes one
    // level deep.
    if (ascii.size() == 4) {
        return render_part(digits.substr(0, 2), false) + " " + render_part(digits.substr(2, 2), false);
    }
    std::string out;
    size_t zeros = 0;
    // Speaks leading zeros, which a cardinal would lose: "012" is "noll tolv". The last digit is
    // left for cardinal_into, so a lone "0" gives one "noll".
    while (zeros + 1 < ascii.size() && ascii[zeros] == '0') {
        out += "noll ";
        ++zeros;
    }
    number::cardinal_into(out, ascii.substr(zeros), false, false);
    return out;
}

void classify(std::u32string_view chars, size_t pos, Sink & sink) {
    // Reader::classify reads chars[index] without a check, so the position has to be tested here.
    if (pos < chars.size()) {
        Reader{chars, sink}.classify(pos);
    }
}

}  // namespace talvex_textnorm::lang::sv::telephone

namespace talvex_textnorm::lang::sv {

std::optional<std::string> verbalize_telephone(const tag::FieldList & fields) {
    common::Fields cursor(fields);
    const common::Fields::Optional country = cursor.opt("country_code");
    const std::optional<std::string_view> number = cursor.take("number_part");
    const common::Fields::Optional extension = cursor.opt("extension");
    // An optional field may be missing but not empty, and nothing may follow the last field.
    if (country.error || extension.error || !number || number->empty() || !cursor.at_end() ||
        (country.value && country.value->empty()) || (extension.value && extension.value->empty())) {
        return std::nullopt;
    }
    std::string out;
    if (country.value) {
        out += *country.value;
        out += ' ';
    }
    std::string_view spoken = *number;
    // Drops one blank at the end of the number, so that the extension's own leading blank is not
    // doubled; a number that is a single blank is kept.
    if (spoken.size() > 1 && spoken.back() == ' ') {
        spoken.remove_suffix(1);
    }
    out += spoken;
    if (extension.value) {
        out += " anknytning ";
        out += *extension.value;
    }
    return out;
}

}  // namespace talvex_textnorm::lang::sv
