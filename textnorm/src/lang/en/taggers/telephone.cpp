/*
 * Finds phone numbers, IPv4 addresses and social security numbers at a position and turns them
 * into `telephone { ... }` tags. telephone_spans reports each reading as an end plus a record of
 * positions, lengths and table rows, and tag builds the words later from that record and the same
 * characters. Numbers with an area code are gathered in one list and ranked per end;
 * blank-separated numbers, addresses and social security numbers are reported after them,
 * unranked. candidates stashes each kept record under start, end and weight, so that materialize
 * can build the text later or rerun the tagger.
 */
#include "telephone.h"

#include "../../common.h"
#include "../lazy.h"
#include "../scan.h"
#include "../tables.h"

#include <algorithm>

namespace talvex_textnorm::lang::en::taggers::telephone {

namespace {

// Shared by all readings here, so the weight can't tell two of them apart; the choice between
// numbers with the same end is made by rank in telephone_spans.
constexpr int64_t WEIGHT = 1100000;

constexpr std::string_view ONES[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};

// Ranks of the readings at one end, lowest first.
enum Rank : uint8_t { BARE_EXTENSION = 0, PREFIXED_EXTENSION = 1, PREFIXED = 2, BARE = 3 };

// Held in a list until all number forms have been tried, since the lowest rank at an end is known
// only then.
struct Reading {
    size_t end;
    uint8_t rank;
    TelR    record;
};

// Records keep row numbers of this table, so tag has to look them up in the same one; the same
// holds for the two tables below.
const text::Table & TELEPHONE_PROMPT() {
    static const text::Table & t = table("en-telephone-prompt.tsv");
    return t;
}

const text::Table & IP_PROMPT() {
    static const text::Table & t = table("en-ip-prompt.tsv");
    return t;
}

const text::Table & SSN_PROMPT() {
    static const text::Table & t = table("en-ssn-prompt.tsv");
    return t;
}

bool space_at(std::u32string_view chars, size_t p) {
    return p < chars.size() && text::is_lattice_space(chars[p]);
}

// A digit or the capital of a number spelled in letters ("555-FLOWERS"); small letters are
// words ("a 100-year-old house").
bool local_at(std::u32string_view chars, size_t p) {
    if (p >= chars.size()) {
        return false;
    }
    const char32_t c = chars[p];
    return is_ascii_digit(c) || (c >= U'A' && c <= U'Z');
}

// Four groups of one to three digits split by points, as an address writes them.
bool dotted_quad_at(std::u32string_view chars, size_t p) {
    for (int g = 0; g < 4; ++g) {
        const size_t end = common::digit_run_end(chars, p);
        if (end == p || end - p > 3) {
            return false;
        }
        const bool point = char_at(chars, end, U'.');
        // A fifth group (1.2.3.4.5) means it is no address; a point with no digit after it may
        // just end the sentence.
        if (g == 3) {
            return !(point && digit_at(chars, end + 1));
        }
        if (!point) {
            return false;
        }
        p = end + 1;
    }
    return false;
}

// True for longer runs too, as the character after the last digit isn't looked at; a caller that
// needs an exact length has to test that itself.
bool digits_at(std::u32string_view chars, size_t p, size_t count) {
    for (size_t k = 0; k < count; ++k) {
        if (!digit_at(chars, p + k)) {
            return false;
        }
    }
    return true;
}

size_t skip_spaces(std::u32string_view chars, size_t p) {
    while (space_at(chars, p)) {
        ++p;
    }
    return p;
}

// Passes over one hyphen at most, so "--" leaves the second in place and the match that follows
// fails.
size_t skip_hyphen(std::u32string_view chars, size_t p) {
    return p < chars.size() && chars[p] == U'-' ? p + 1 : p;
}

// Three digits and "-" or ".", or "(", three digits and ")".
bool area_code_at(std::u32string_view chars, size_t p) {
    if (digits_at(chars, p, 3) && p + 3 < chars.size() && (chars[p + 3] == U'-' || chars[p + 3] == U'.')) {
        return true;
    }
    return p < chars.size() && chars[p] == U'(' && digits_at(chars, p + 1, 3) && p + 4 < chars.size() &&
           chars[p + 4] == U')';
}

// The end of seven local characters from p, each optionally followed by `sep`; 0 when
// fewer than seven follow.
size_t local_number(std::u32string_view chars, size_t p, char32_t sep) {
    // The separator after the seventh character is taken as well, which lets an extension follow
    // it: in 555-123-4567-89 the local number starts at 4 and ends at 13, past the last hyphen,
    // and the extension is 89.
    for (int k = 0; k < 7; ++k) {
        if (!local_at(chars, p)) {
            return 0;
        }
        ++p;
        if (p < chars.size() && chars[p] == sep) {
            ++p;
        }
    }
    return p;
}

// Adds the number itself, then one reading for each of up to four digits that directly follow it.
// These share one record, since tag gets the extension's length from the end it is given:
// 555-123-456789 ends at 12 as a number, at 13 with extension 8 and at 14 with extension 8 9.
void add_number(std::vector<Reading> & list, std::u32string_view chars, const NpR & part, const CcR & prefix,
                bool bare) {
    TelR record;
    record.variant = TelR::NUMBER;
    record.separator = part.separator;
    record.area_start = static_cast<uint32_t>(part.area_start);
    record.number_start = static_cast<uint32_t>(part.number_start);
    record.prefix = prefix;
    list.push_back({part.end, bare ? BARE : PREFIXED, record});
    record.variant = TelR::EXTENSION;
    record.extension_start = static_cast<uint32_t>(part.end);
    for (size_t k = 1; k <= 4 && digit_at(chars, part.end + k - 1); ++k) {
        list.push_back({part.end + k, bare ? BARE_EXTENSION : PREFIXED_EXTENSION, record});
    }
}

// Skips a hyphen and then white space, in the same order as the callers' area_code_at test, so
// that both look at the same position.
void numbers_after_code(std::vector<Reading> & list, std::u32string_view chars, size_t position, const CcR & prefix) {
    const size_t p = skip_spaces(chars, skip_hyphen(chars, position));
    for (const NpR & part : number_parts(chars, p)) {
        add_number(list, chars, part, prefix, false);
    }
}

void country_codes(std::vector<Reading> & list, std::u32string_view chars, size_t position, uint16_t kind,
                   uint16_t row) {
    const auto codes = [&](size_t digits, bool plus) {
        // Each code length is tried, and the area code behind it decides. In 1800-555-0100 one
        // digit leaves "800-", which fits, while two leave "00-" and three leave "0-5", so the
        // code is 1.
        for (size_t d = 1; d <= 3 && digits_at(chars, digits, d); ++d) {
            const size_t c = digits + d;
            if (area_code_at(chars, skip_spaces(chars, skip_hyphen(chars, c)))) {
                const CcR prefix{kind, row, static_cast<uint32_t>(digits), static_cast<uint32_t>(c), plus};
                numbers_after_code(list, chars, c, prefix);
            }
        }
    };
    codes(position, false);
    // The call above finds nothing at a "+", as it needs a digit there, so a code is not added
    // twice.
    if (position < chars.size() && chars[position] == U'+') {
        codes(position + 1, true);
    }
}

// An empty match, ending where it began, doesn't count as a phrase.
bool starts_key(const text::Table & t, std::u32string_view chars, size_t start) {
    for (const text::PrefixMatch & m : t.prefix_matches(chars, start)) {
        if (m.end > start) {
            return true;
        }
    }
    return false;
}

// `row` must point into t.rows. The index is cut to 16 bits, so a table of more than 65,536 rows
// would give wrong ones.
uint16_t row_of(const text::Table & t, const text::Row * row) {
    return static_cast<uint16_t>(row - t.rows.data());
}

// Runs `shape(q, phrase, row)` at `start` when a digit is there, else after each phrase
// of `t` that begins at `start` and is followed by white space.
void with_phrases(const text::Table & t, std::u32string_view chars, size_t start,
                  const std::function<void(size_t, uint16_t, uint16_t)> & shape) {
    // The second argument tells prompt_field whether there is a phrase: 0 for none, where the row
    // means nothing, 1 for the phrase in that row.
    if (digit_at(chars, start)) {
        shape(start, 0, 0);
        return;
    }
    for (const text::PrefixMatch & m : t.prefix_matches(chars, start)) {
        if (m.end > start && space_at(chars, m.end)) {
            shape(skip_spaces(chars, m.end), 1, row_of(t, m.row));
        }
    }
}

// `p` may equal the size of chars but not exceed it, as chars[p] is read next.
bool ends_number_at(std::u32string_view chars, size_t p) {
    return p == chars.size() || text::is_lattice_space(chars[p]) || text::among(U".,;:!?)", chars[p]);
}

// Digit runs of 1 to 3 digits each followed by "." three times, then at least one digit.
void ipv4(std::u32string_view chars, size_t q, uint16_t phrase, uint16_t row,
          const std::function<void(size_t, const TelR &)> & step) {
    TelR record;
    record.variant = TelR::IPV4;
    record.phrase = phrase;
    record.phrase_row = row;
    record.digits_start = static_cast<uint32_t>(q);
    size_t p = q;
    for (int g = 0; g < 3; ++g) {
        size_t len = 0;
        // Counts up to four digits, one more than a group may have, so that the test below can
        // tell a group that is too long from a full one.
        while (len < 4 && digit_at(chars, p + len)) {
            ++len;
        }
        if (len == 0 || len > 3 || p + len >= chars.size() || chars[p + len] != U'.') {
            return;
        }
        // The lengths are all that tag needs to find the groups again, each lying one point after
        // the last.
        record.groups[g] = static_cast<uint8_t>(len);
        p += len + 1;
    }
    size_t m = 0;
    while (digit_at(chars, p + m)) {
        ++m;
    }
    for (size_t j = 1; j <= std::min<size_t>(m, 3); ++j) {
        record.groups[3] = static_cast<uint8_t>(j);
        step(p + j, record);
    }
    // 10.0.0.1:8080, the port digit by digit.
    const size_t port_end = common::digit_run_end(chars, p + m + 1);
    if (m <= 3 && char_at(chars, p + m, U':') && port_end > p + m + 1 && port_end - p - m - 1 <= 5 &&
        ends_number_at(chars, port_end)) {
        record.port = static_cast<uint8_t>(port_end - p - m - 1);
        step(port_end, record);
    }
}

void ssn(std::u32string_view chars, size_t q, uint16_t phrase, uint16_t row,
         const std::function<void(size_t, const TelR &)> & step) {
    const auto at = [&](size_t p, char32_t c) { return p < chars.size() && chars[p] == c; };
    if (!digits_at(chars, q, 3) || digit_at(chars, q + 3) || !at(q + 3, U'-') || !digits_at(chars, q + 4, 2) ||
        !at(q + 6, U'-') || !digits_at(chars, q + 7, 4)) {
        return;
    }
    TelR record;
    record.variant = TelR::SSN;
    record.phrase = phrase;
    record.phrase_row = row;
    record.digits_start = static_cast<uint32_t>(q);
    // Eleven characters: 3 + 1 + 2 + 1 + 4, the same offsets tag uses to spell the groups.
    step(q + 11, record);
}

// The end of groups of digits from p, each after a single blank, up to `most` digits in
// all; `digits` counts them and `groups` the group lengths, when given.
size_t blank_groups_end(std::u32string_view chars, size_t p, size_t most, size_t & digits,
                        std::vector<size_t> * groups = nullptr) {
    // The limit is tested before a group is taken, not after, so the last group can carry `digits`
    // past `most`; callers must check the total again. Two blanks in a row end the walk. `digits`
    // is added to, not reset, so the caller sets its start value.
    while (p < chars.size() && chars[p] == U' ' && digit_at(chars, p + 1) && digits < most) {
        const size_t group_end = common::digit_run_end(chars, p + 1);
        digits += group_end - p - 1;
        if (groups) {
            groups->push_back(group_end - p - 1);
        }
        p = group_end;
    }
    return p;
}

// +44 20 7946 0958: a country code of one to three digits after "+", then groups of digits
// split by single blanks, 6 to 13 digits in all; read digit by digit, group by group.
void international(std::u32string_view chars, size_t start, const std::function<void(size_t, const TelR &)> & step) {
    constexpr size_t LEAST_DIGITS = 6, MOST_DIGITS = 13;
    // `start` is at the "+". For +44 20 7946 0958 the code ends at 3 and the groups add up to 10
    // digits, ending at 16.
    const size_t code_end = common::digit_run_end(chars, start + 1);
    if (code_end == start + 1 || code_end - start - 1 > 3 || !space_at(chars, code_end)) {
        return;
    }
    TelR record;
    record.variant = TelR::BLANK_GROUPS;
    record.prefix = CcR{CcR::CODE, 0, static_cast<uint32_t>(start + 1), static_cast<uint32_t>(code_end), true};
    record.number_start = static_cast<uint32_t>(code_end + 1);
    // Starts at 0 because the digits of the country code don't count towards the limits.
    size_t digits = 0;
    const size_t end = blank_groups_end(chars, code_end, MOST_DIGITS, digits);
    if (digits >= LEAST_DIGITS && digits <= MOST_DIGITS && ends_number_at(chars, end)) {
        step(end, record);
    }
}

// A national number in groups split by single blanks: 555 123 4567, and with a leading
// zero 10 or 11 digits in two or three groups (020 7946 0958, 0161 496 0000, 07700 900123);
// read group by group as the international ones. The first group may stand in brackets,
// there also of two digits: (020) 7946 0958, (555) 123 4567, (02) 9876 5432.
void national(std::u32string_view chars, size_t start, const std::function<void(size_t, const TelR &)> & step) {
    // Reads chars[start] unchecked: the caller has already found a digit or "(" there. This shape
    // is needed beside number_parts, whose local numbers can't contain a blank, so (555) 123 4567
    // is found here and (555) 123-4567 there.
    const bool bracketed = chars[start] == U'(';
    const size_t first_start = bracketed ? start + 1 : start;
    const size_t first_end = common::digit_run_end(chars, first_start);
    const size_t first = first_end - first_start;
    // After a bracketed group the blank is looked for past the ")", so "(020)7946 0958" is turned
    // down.
    const size_t groups_start = bracketed ? first_end + 1 : first_end;
    if (first < (bracketed ? 2 : 3) || first > 5 || (bracketed && !char_at(chars, first_end, U')')) ||
        !space_at(chars, groups_start)) {
        return;
    }
    // The first group is counted beforehand, so the limit of 11 covers the whole number.
    size_t digits = first;
    std::vector<size_t> groups{first};
    const size_t end = blank_groups_end(chars, groups_start, 11, digits, &groups);
    const char32_t lead = chars[first_start];
    // The lead digit must be 2 to 9 here. The zero form below looks at totals instead: 020 7946
    // 0958 has groups of 3, 4 and 4, 07700 900123 of 5 and 6, both 11 digits.
    const bool american = groups == std::vector<size_t>{3, 3, 4} && lead != U'0' && lead != U'1';
    const bool leading_zero = lead == U'0' && (groups.size() == 2 || groups.size() == 3) &&
                              (digits == 10 || digits == 11) &&
                              std::all_of(groups.begin() + 1, groups.end(), [](size_t g) { return g >= 3; });
    if ((american || leading_zero) && ends_number_at(chars, end)) {
        TelR record;
        record.variant = TelR::BLANK_GROUPS;
        // Points at the first digit, inside a bracket if there is one; tag steps over the ")"
        // itself.
        record.number_start = static_cast<uint32_t>(first_start);
        step(end, record);
    }
}

// Adds nothing without a phrase; with one, the blank after the field parts it from number_part.
void prompt_field(std::string & out, const text::Table & t, uint16_t phrase, uint16_t row) {
    if (phrase == 1) {
        common::field(out, "country_code", t.rows[row].value);
        out.push_back(' ');
    }
}

}  // namespace

std::vector<NpR> number_parts(std::u32string_view chars, size_t p) {
    struct Option {
        size_t   area;
        size_t   number;
        char32_t area_separator;  // 0 after a bracketed area code
    };
    std::vector<Option> options;
    if (digits_at(chars, p, 3) && p + 3 < chars.size() && (chars[p + 3] == U'-' || chars[p + 3] == U'.')) {
        options.push_back({p, p + 4, chars[p + 3]});
    } else if (area_code_at(chars, p)) {
        options.push_back({p + 1, p + 5, 0});
        // The local number may start right after the bracket or one character later. Where a
        // hyphen or blank stands at p + 5, the option added first is dropped below, as it isn't a
        // local character.
        if (p + 5 < chars.size() && (chars[p + 5] == U'-' || chars[p + 5] == U' ')) {
            options.push_back({p + 1, p + 6, 0});
        }
    }
    std::vector<NpR> parts;
    for (const Option & o : options) {
        // 192.168.1.254 is an address, not a number with an extension.
        if (!local_at(chars, o.number) || (o.area_separator == U'.' && dotted_quad_at(chars, p))) {
            continue;
        }
        // After a bracketed area code both separators are tried, since nothing has fixed one yet:
        // (555) 123.4567 fits only the point.
        for (char32_t sep : {U'-', U'.'}) {
            // A separated area code takes the local number's separator.
            if (o.area_separator != 0 && o.area_separator != sep) {
                continue;
            }
            if (const size_t end = local_number(chars, o.number, sep)) {
                parts.push_back({end, sep, o.area, o.number});
            }
        }
    }
    // The sort must be stable: (555)1234567 gives the same end for both separators, and unique
    // then keeps the one tried first, the hyphen.
    std::stable_sort(parts.begin(), parts.end(), [](const NpR & a, const NpR & b) { return a.end < b.end; });
    parts.erase(std::unique(parts.begin(), parts.end(), [](const NpR & a, const NpR & b) { return a.end == b.end; }),
                parts.end());
    return parts;
}

// `start` must lie inside chars. The tests up to the first return are a cheap way out for the many
// positions where no reading can begin.
void telephone_spans(std::u32string_view chars, size_t start, const std::function<void(size_t, const TelR &)> & step) {
    const size_t n = chars.size();
    const char32_t c = chars[start];
    if (is_ascii_digit(c)) {
        // Every reading from a digit has a bracket, hyphen, point or blank within its first
        // seven characters; the scan looks no further.
        constexpr size_t SCAN = 8;
        size_t k = start;
        while (k < n && k - start < SCAN && !text::is_lattice_space(chars[k]) &&
               std::u32string_view(U"()-.").find(chars[k]) == std::u32string_view::npos) {
            ++k;
        }
        // A national number after a leading zero may open with a group of four or five.
        const bool grouped = c == U'0' && k < n && text::is_lattice_space(chars[k]) && k - start <= 5;
        // A run of four or more characters that ends at white space or at the end of the text
        // can't open a number, so "2024 was" stops here. Runs of one to three go on, for "1 (555)
        // 123-4567" and "555 123 4567".
        if (k - start == SCAN || ((k >= n || text::is_lattice_space(chars[k])) && k - start >= 4 && !grouped)) {
            return;
        }
    } else if (c != U'(' && c != U'+' && !starts_key(TELEPHONE_PROMPT(), chars, start) &&
               !starts_key(IP_PROMPT(), chars, start) && !starts_key(SSN_PROMPT(), chars, start)) {
        return;
    }

    std::vector<Reading> list;
    for (const NpR & part : number_parts(chars, start)) {
        add_number(list, chars, part, CcR{}, true);
    }
    const std::vector<text::PrefixMatch> phrases = TELEPHONE_PROMPT().prefix_matches(chars, start);
    for (const text::PrefixMatch & m : phrases) {
        // A phrase straight before an area code. The digit range 0, 0 marks that no country code
        // was written, so tag gives the phrase alone.
        if (m.end > start && area_code_at(chars, skip_spaces(chars, skip_hyphen(chars, m.end)))) {
            numbers_after_code(list, chars, m.end, CcR{CcR::PHRASE, row_of(TELEPHONE_PROMPT(), m.row), 0, 0, false});
        }
    }
    country_codes(list, chars, start, CcR::CODE, 0);
    for (const text::PrefixMatch & m : phrases) {
        // Here the phrase is followed by a country code, and white space between them is required.
        if (m.end > start && space_at(chars, m.end)) {
            country_codes(list, chars, skip_spaces(chars, m.end), CcR::PHRASE, row_of(TELEPHONE_PROMPT(), m.row));
        }
    }

    std::vector<size_t> ends;
    for (const Reading & r : list) {
        ends.push_back(r.end);
    }
    std::sort(ends.begin(), ends.end());
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
    for (size_t end : ends) {
        // BARE is the highest rank, so it serves as the start value for the minimum.
        uint8_t best = BARE;
        for (const Reading & r : list) {
            if (r.end == end) {
                best = std::min(best, r.rank);
            }
        }
        // Reports the readings of the lowest rank, several if they tie. 555-123-456-7890 ends at
        // 16 both as code 555 with number 123-456-7890 and as number 555-123-456-7 with extension
        // 890; the extension has rank 0 against 2 and is the one reported.
        for (const Reading & r : list) {
            if (r.end == end && r.rank == best) {
                step(end, r.record);
            }
        }
    }

    // These shapes skip the ranking, so an end reported above can be reported again from here on.
    if (c == U'+') {
        international(chars, start, step);
    } else if (is_ascii_digit(c) || c == U'(') {
        national(chars, start, step);
    }
    with_phrases(IP_PROMPT(), chars, start, [&](size_t q, uint16_t phrase, uint16_t row) { ipv4(chars, q, phrase, row, step); });
    with_phrases(SSN_PROMPT(), chars, start, [&](size_t q, uint16_t phrase, uint16_t row) { ssn(chars, q, phrase, row, step); });
}

// Appends to `out` without clearing it, with blanks between digits but none before or after: 509
// gives "five zero nine".
void spell(std::string & out, std::u32string_view chars, size_t start, size_t count) {
    for (size_t k = 0; k < count && digit_at(chars, start + k); ++k) {
        if (k > 0) {
            out.push_back(' ');
        }
        out.append(ONES[chars[start + k] - U'0']);
    }
}

// `chars` and `end` must be those the record was reported with, as it holds positions and not
// text.
std::string tag(std::u32string_view chars, size_t end, const TelR & record) {
    std::string text = "telephone { ";
    std::string value;
    if (record.variant == TelR::IPV4) {
        prompt_field(text, IP_PROMPT(), record.phrase, record.phrase_row);
        size_t p = record.digits_start;
        for (int g = 0; g < 4; ++g) {
            if (g > 0) {
                value.append(" dot ");
            }
            spell(value, chars, p, record.groups[g]);
            p += record.groups[g] + 1;
        }
        if (record.port > 0) {
            value.append(" colon ");
            spell(value, chars, p, record.port);
        }
    } else if (record.variant == TelR::SSN) {
        prompt_field(text, SSN_PROMPT(), record.phrase, record.phrase_row);
        spell(value, chars, record.digits_start, 3);
        value.append(", ");
        spell(value, chars, record.digits_start + 4, 2);
        value.append(", ");
        spell(value, chars, record.digits_start + 7, 4);
    } else if (record.variant == TelR::BLANK_GROUPS) {
        if (record.prefix.kind == CcR::CODE) {
            std::string code = "plus ";
            spell(code, chars, record.prefix.digits_start, record.prefix.digits_end - record.prefix.digits_start);
            code.push_back(',');
            common::field(text, "country_code", code);
            text.push_back(' ');
        }
        // Finds the groups again from the text, as the record keeps just the first position. (020)
        // 7946 0958 gives "zero two zero, seven nine four six, zero nine five eight".
        for (size_t p = record.number_start; p < end;) {
            const size_t group_end = common::digit_run_end(chars, p);
            if (p > record.number_start) {
                value.append(", ");
            }
            spell(value, chars, p, group_end - p);
            // A bracketed group is followed by two characters, ")" and the blank, any other by
            // one.
            p = group_end + (char_at(chars, group_end, U')') ? 2 : 1);
        }
    } else {
        const CcR & cc = record.prefix;
        if (cc.kind == CcR::CODE || cc.kind == CcR::PHRASE) {
            std::string code;
            // Tells a phrase with a country code from a phrase alone, whose range is empty.
            const bool digits = cc.digits_end > cc.digits_start;
            if (cc.kind == CcR::PHRASE) {
                code = TELEPHONE_PROMPT().rows[cc.phrase_row].value;
                if (digits) {
                    code.push_back(' ');
                }
            }
            if (digits) {
                if (cc.plus) {
                    code.append("plus ");
                }
                spell(code, chars, cc.digits_start, cc.digits_end - cc.digits_start);
                code.push_back(',');
            }
            common::field(text, "country_code", code);
            text.push_back(' ');
        }
        if (chars.substr(record.area_start, 3) == U"800") {
            value.append("eight hundred");
        } else {
            spell(value, chars, record.area_start, 3);
        }
        value.append(", ");
        size_t p = record.number_start;
        // Digits become words, with a comma where the separator stood; letters are copied without
        // blanks, so that 555-FLOWERS gives "five five five, FLOWERS" and keeps its word whole.
        for (int k = 0; k < 7 && local_at(chars, p); ++k) {
            const char32_t c = chars[p++];
            const bool separated = p < chars.size() && chars[p] == record.separator;
            if (is_ascii_digit(c)) {
                value.append(ONES[c - U'0']).append(separated ? ", " : " ");
            } else {
                text::append_utf8(value, c);
                if (separated) {
                    value.push_back(' ');
                }
            }
            if (separated) {
                ++p;
            }
        }
    }
    common::field(text, "number_part", value);
    // The extension runs to `end`, which is why readings of different extension lengths can share
    // a record.
    if (record.variant == TelR::EXTENSION) {
        std::string extension;
        spell(extension, chars, record.extension_start, end - record.extension_start);
        text.push_back(' ');
        common::field(text, "extension", extension);
    }
    text.append(" }");
    return text;
}

void Telephone::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    telephone_spans(chars, start, [&](size_t end, const TelR & record) {
        // Ends that aren't kept are dropped before anything is stashed or any text is built.
        if (!lazy::keep_end(chars, end)) {
            return;
        }
        lazy::record(lazy::TELEPHONE, start, end, WEIGHT, 0, record);
        out.push_back({lazy::LAZY ? std::string() : tag(chars, end, record), end, WEIGHT, 0});
    });
}

void Telephone::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const std::optional<lazy::Stashed> entry = lazy::stashed(lazy::TELEPHONE, start, candidate.end, candidate.weight);
    // The payload is a variant, so its type is checked first; std::get would throw on another one.
    // Without a fitting entry the tagger runs again for this candidate.
    if (entry && std::holds_alternative<TelR>(entry->payload)) {
        candidate.text = tag(chars, candidate.end, std::get<TelR>(entry->payload));
        return;
    }
    lazy::rerun(*this, entry ? entry->branch : 0, chars, start, candidate);
}

}  // namespace talvex_textnorm::lang::en::taggers::telephone
