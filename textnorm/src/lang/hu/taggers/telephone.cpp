/*
 * Finds telephone numbers, dotted IP addresses and labelled account or customer numbers that begin
 * at one given position, and offers each possible reading to the sink. Telephone::run first
 * handles the labelled numbers, then drops positions whose first character cannot open a number
 * and hands the rest to a Reader. The Reader walks the text by trial: prefixes and context words
 * lead to country codes, those to area codes, and those to the digit groups. Branches do not
 * exclude each other, so one start may yield several ends. PhoneGroups carries the groups found so
 * far by value, and emit turns a finished set into tagged text.
 */
#include "telephone.h"

#include "cardinal.h"

#include "../../common.h"

#include "../../../embedded.h"
#include "../../../text.h"

#include <array>
#include <bitset>
#include <optional>

namespace talvex_textnorm::lang::hu::taggers::telephone {

namespace {

constexpr int64_t WEIGHT = 1100000;
// Used where a separated number follows a country code listed in the table, and for the labelled
// account numbers; the other readings here carry WEIGHT.
constexpr int64_t KNOWN_COUNTRY_WEIGHT = 1050000;
// The longest dotted quad has four groups of three digits and three dots, 15 characters, so its
// three dots must fall within this many characters of its start.
constexpr size_t  IP_DOT_WINDOW = 15;

// Codes of one to three digits, each at the index of '1' followed by its digits, so that
// codes of different lengths never meet.
using CodeIndex = std::bitset<2000>;

// Builds the lookup from the first column of a tab-separated table. A line without a tab counts as
// a code in full; empty, non-numeric or longer entries are skipped without an error.
CodeIndex code_index(std::string_view text) {
    CodeIndex index;
    common::for_each_line(text, [&index](std::string_view line) {
        const std::string_view code = line.substr(0, line.find('\t'));
        if (!code.empty() && code.size() <= 3 && common::all_ascii_digits(code)) {
            // The leading '1' keeps zeros and length apart: '1' sets 11, '01' sets 101 and '30'
            // sets 130. Three digits give at most 1999, which is why the size test has to come
            // first: bitset::set throws beyond the last index.
            index.set(std::stoul("1" + std::string(code)));
        }
    });
    return index;
}

// The table is parsed on the first call and kept for the life of the program; the same holds for
// the two lookups below.
const CodeIndex & area_index() {
    static const CodeIndex INDEX = code_index(talvex_textnorm_data("hu-area-codes.tsv"));
    return INDEX;
}

const CodeIndex & country_index() {
    static const CodeIndex INDEX = code_index(talvex_textnorm_data("hu-country-codes.tsv"));
    return INDEX;
}

const CodeIndex & special_index() {
    static const CodeIndex INDEX = code_index(talvex_textnorm_data("hu-special-numbers.tsv"));
    return INDEX;
}

// The subscriber-number layouts after an area code, in digits per group.
const std::vector<std::vector<size_t>> GROUP_LAYOUTS = {{3, 3}, {3, 2, 2}, {3, 4}, {2, 4}, {4, 3}, {2, 2, 3}};

// Words that may introduce a number. `separators` tells whether the entries of CONTEXT_SEPARATORS
// may stand between the word and the number.
struct ContextWord {
    std::u32string_view written;
    std::string_view    spoken;
    bool                separators;
};

// Rows are matched as prefixes and all matching rows are tried, so 'tel.' also matches the row
// 'tel'. That row leads nowhere there, since the '.' left over is neither a digit nor a separator.
constexpr ContextWord CONTEXT_WORDS[] = {
    {U"hívjon a", "hívjon a", false},          {U"tel.", "telefon", true},
    {U"tel", "telefon", true},                 {U"fax", "fax", true},
    {U"hívjon a tel.", "hívjon a telefon", true}, {U"hívjon a tel", "hívjon a telefon", true},
    {U"hívjon a fax", "hívjon a fax", true},
};

// These are not exclusive either: in 'tel: 30 123 4567' both ': ' and ':' match, the first leaving
// the position on the digit and the second on the blank before it.
constexpr std::u32string_view CONTEXT_SEPARATORS[] = {U": ", U":", U" "};

struct Prefix {
    std::u32string_view written;
    std::string_view    spoken;
};

// The spoken forms end in a blank because emit appends the words of the country code straight
// after them.
constexpr Prefix INTERNATIONAL_PREFIXES[] = {{U"+", "plusz "}, {U"00", "nulla nulla "}};

// A stretch of digits, as a position in the reader's text and a length.
struct Group {
    size_t start = 0;
    size_t length = 0;
};

// The digit groups of one candidate in spoken order. `trunk` stands for a leading '06', which is
// spoken before the groups but takes no slot among them.
struct PhoneGroups {
    std::array<Group, 6> groups;
    size_t               count = 0;
    bool                 trunk = false;

    // Returns an extended copy, so that alternative continuations can share the same beginning
    // without undoing each other's groups. There is no bounds check here: callers stay within the
    // six slots, the longest path being foreign_groups, which stops at five.
    PhoneGroups with(Group g) const {
        PhoneGroups out = *this;
        out.groups[out.count++] = g;
        return out;
    }
};

// What is spoken before the number proper: the context words, `gap` blanks, the international
// prefix and the code digits. The views refer to literals and constant tables, so copies of this
// struct stay valid through the whole search.
struct CountryPart {
    std::string_view     lead;
    unsigned             gap = 0;
    std::string_view     intl;
    std::optional<Group> code;
};

bool is_dash_or_space(char32_t c) {
    return c == '-' || c == ' ';
}

// Gives the index under which code_index stores the same digits: '30' becomes 1, 13, 130. Call it
// only after group_fits has accepted the group and for at most three digits; otherwise the
// subtraction meets non-digits or the result falls outside the bitset, whose test() then throws.
unsigned code_of(std::u32string_view chars, Group g) {
    unsigned code = 1;
    for (size_t p = g.start; p < g.start + g.length; ++p) {
        code = code * 10 + (chars[p] - '0');
    }
    return code;
}

class Reader {
public:
    Reader(std::u32string_view chars, Sink & sink) : chars_(chars), sink_(sink) {}

    void run(size_t start) {
        // A bare address has no country part; the loop below covers the same address after its
        // introducing words, which then go into the country field.
        ip(start, 0, {}, std::nullopt);
        for (std::u32string_view lead : {std::u32string_view(U"Az IP-címed"), std::u32string_view(U"Az IP")}) {
            if (!common::starts_with(chars_, start, lead)) {
                continue;
            }
            const CountryPart country{lead.size() == 5 ? "Az IP" : "Az IP-címed", 0, {}, std::nullopt};
            // Tries the address after each blank in turn, so any run of blanks is accepted but at
            // least one is needed.
            for (size_t p = start + lead.size(); p < chars_.size() && text::is_lattice_space(chars_[p]); ++p) {
                ip(p + 1, 0, {}, country);
            }
        }
        // The plain and the '06' form are separate attempts, because a number with the trunk
        // prefix has to skip it before the area code is looked up.
        domestic(start, std::nullopt, WEIGHT, false);
        domestic(start, std::nullopt, WEIGHT, true);
        parenthesized_area(start);
        numeric_country(start, "", 0);
        for (const ContextWord & word : CONTEXT_WORDS) {
            if (!common::starts_with(chars_, start, word.written)) {
                continue;
            }
            const size_t d = start + word.written.size();
            // A context word counts as a known country, so a domestic number may follow without a
            // code. `from_code` is false, which keeps the weight at WEIGHT.
            use_country(d, CountryPart{word.spoken, 0, {}, std::nullopt}, true, false);
            if (at(d) == ' ') {
                // The word is followed by a blank and then '+' or '00'. The gap of 1 puts that
                // blank into the spoken text: 'telefon', one blank, 'plusz ', then the code.
                numeric_country(d + 1, word.spoken, 1);
            }
            if (!word.separators) {
                continue;
            }
            for (std::u32string_view separator : CONTEXT_SEPARATORS) {
                if (!common::starts_with(chars_, d, separator)) {
                    continue;
                }
                const size_t e = d + separator.size();
                use_country(e, CountryPart{word.spoken, 1, {}, std::nullopt}, true, false);
                if (at(e) == ' ') {
                    numeric_country(e + 1, word.spoken, 2);
                }
            }
        }
    }

private:
    char32_t at(size_t p) const { return common::char_at(chars_, p); }

    // The most letters of a case ending after the number.
    static constexpr size_t LONGEST_ENDING = 6;

    // `length` ASCII digits at `p`, not all of them '0'.
    bool group_fits(size_t p, size_t length) const {
        // This check guards the direct indexing below. What comes after the `length` digits is not
        // looked at, so three digits also fit at the start of '1234'; callers test the next
        // character where it matters.
        if (p + length > chars_.size()) {
            return false;
        }
        bool nonzero = false;
        for (size_t k = p; k < p + length; ++k) {
            if (!common::is_ascii_digit(chars_[k])) {
                return false;
            }
            nonzero = nonzero || chars_[k] != '0';
        }
        return nonzero;
    }

    // The groups of `layout` from `p`, each further one after one '-' or ' '; the end of the match.
    std::optional<size_t> layout_match(size_t p, const std::vector<size_t> & layout, PhoneGroups & groups) const {
        // Layout {3, 2, 2} on '123-45 67' from 0 gives groups at 0, 4 and 7 and returns 9. Groups
        // are added as they match, so after a failure `groups` holds a partial result, and callers
        // pass a new copy for each layout.
        for (size_t k = 0; k < layout.size(); ++k) {
            if (k > 0) {
                if (!is_dash_or_space(at(p))) {
                    return std::nullopt;
                }
                ++p;
            }
            if (!group_fits(p, layout[k])) {
                return std::nullopt;
            }
            groups = groups.with({p, layout[k]});
            p += layout[k];
        }
        return p;
    }

    // The digits from `p` to `end` as one number, each leading zero spoken.
    void append_number(std::string & out, size_t p, size_t end) const {
        // Stops one short of the end so that a digit is left for the value: '05' is 'nulla ' and
        // then 5, and '00' is 'nulla ' and then the value 0.
        for (; p + 1 < end && chars_[p] == '0'; ++p) {
            out.append("nulla ");
        }
        cardinal::Value value = 0;
        for (; p < end; ++p) {
            value = value * 10 + (chars_[p] - '0');
        }
        cardinal::spell_number_impl(value, out, false);
    }

    // A group of up to three digits as one number, a longer one in pairs ('5678' ötvenhat hetvennyolc).
    void append_group(std::string & out, Group g) const {
        const size_t end = g.start + g.length;
        if (g.length <= 3) {
            append_number(out, g.start, end);
            return;
        }
        // Each pair goes through append_number, so a zero inside survives: '5607' is read as 56,
        // then 'nulla ' and 7. The min() keeps the last step within a group of odd length.
        for (size_t p = g.start; p < end; p += 2) {
            out.append(p == g.start ? "" : " ");
            append_number(out, p, std::min(p + 2, end));
        }
    }

    void emit(size_t end, int64_t weight, const std::optional<CountryPart> & country, const PhoneGroups & groups,
              std::optional<Group> extension = std::nullopt, bool dotted = false) {
        // Builds the tagged text only when the sink calls for it. This lambda and those passed to
        // push capture locals by reference, and `ending` keeps growing below, so they must not be
        // run after the push call they are given to.
        const auto reading = [&](std::string_view ending) {
            std::string       text;
            common::TagWriter tag(text, "telephone");
            if (country) {
                std::string code(country->lead);
                code.append(country->gap, ' ').append(country->intl);
                if (country->code) {
                    append_group(code, *country->code);
                }
                tag.field("country_code", code);
            }
            std::string number = groups.trunk ? "nulla hat " : "";
            for (size_t k = 0; k < groups.count; ++k) {
                // Only ip sets `dotted`, which speaks the dots between the groups as 'pont'.
                number.append(k == 0 ? "" : dotted ? " pont " : " ");
                append_group(number, groups.groups[k]);
            }
            // The ending belongs to the last words spoken. With an extension present, the number
            // stays bare and the ending goes to the extension field instead.
            tag.field("number_part", ending.empty() || extension ? number : cardinal::with_ending(number, ending));
            if (extension) {
                std::string spoken;
                append_group(spoken, *extension);
                tag.field("extension", ending.empty() ? spoken : cardinal::with_ending(spoken, ending));
            }
            tag.close();
            return text;
        };
        sink_.push(end, weight, 0, [&] { return reading(""); });
        // A case ending after a hyphen joins the last group: '06 30 123 4567-es' ... hatvanhetes.
        if (at(end) != '-') {
            return;
        }
        std::string ending;
        // The ending grows letter by letter and is accepted only where the run of letters stops,
        // so at most one inflected reading is pushed, and a run of more than LONGEST_ENDING
        // letters gives none. The hyphen and the ending become part of the matched span.
        for (size_t k = end + 1; k <= end + LONGEST_ENDING && is_hungarian_letter(at(k)); ++k) {
            text::append_utf8(ending, chars_[k]);
            if (cardinal::is_case_ending(ending) && !is_hungarian_letter(at(k + 1))) {
                sink_.push(k + 1, weight, 0, [&] { return reading(ending); });
            }
        }
    }

    // A dotted quad of groups of one to three digits.
    void ip(size_t pos, unsigned depth, const PhoneGroups & groups, const std::optional<CountryPart> & country) {
        // `depth` counts the groups already read. Four complete the address, and `pos` is then
        // just behind the last digit.
        if (depth == 4) {
            emit(pos, WEIGHT, country, groups, std::nullopt, true);
            return;
        }
        // The first group has no dot before it. Counting dots in the window rejects nearly all
        // ordinary text before the recursion starts; later groups must each be preceded by exactly
        // one dot.
        if (depth == 0) {
            if (pos >= chars_.size()) {
                return;
            }
            const size_t window = std::min(IP_DOT_WINDOW, chars_.size() - pos);
            if (std::count(chars_.begin() + pos, chars_.begin() + pos + window, U'.') < 3) {
                return;
            }
        } else if (at(pos++) != '.') {
            return;
        }
        for (size_t length = 1; length <= 3; ++length) {
            // An address part may be a lone zero ('10.0.0.1'), unlike a telephone group.
            if (group_fits(pos, length) || (length == 1 && at(pos) == '0')) {
                ip(pos + length, depth + 1, groups.with({pos, length}), country);
            }
        }
    }

    void domestic(size_t pos, const std::optional<CountryPart> & country, int64_t weight, bool with_trunk) {
        PhoneGroups groups;
        if (with_trunk) {
            // Gives the length of the trunk prefix, with or without parentheses, or 0 if there is
            // none. A dash or blank must follow it: in '06 30 123 4567' the area code is then
            // looked for at offset 3.
            const size_t trunk = common::starts_with(chars_, pos, U"(06)") ? 4 : common::starts_with(chars_, pos, U"06") ? 2 : 0;
            if (trunk == 0 || !is_dash_or_space(at(pos + trunk))) {
                return;
            }
            groups.trunk = true;
            pos += trunk + 1;
        }
        // The area code must be in the table and be followed by a dash, a blank or '/'. group_fits
        // stands first in the test because code_of relies on it.
        for (size_t length = 1; length <= 2; ++length) {
            const Group area{pos, length};
            const char32_t after = at(pos + length);
            if (!group_fits(pos, length) || !area_index().test(code_of(chars_, area)) ||
                !(is_dash_or_space(after) || after == '/')) {
                continue;
            }
            // Several layouts may fit the same text: after '30 ', the digits '123 4567' satisfy
            // {3, 3} up to the 6 and {3, 4} up to the 7. Both ends are pushed.
            for (const std::vector<size_t> & layout : GROUP_LAYOUTS) {
                PhoneGroups                 matched = groups.with(area);
                const std::optional<size_t> end = layout_match(pos + length + 1, layout, matched);
                if (!end) {
                    continue;
                }
                emit(*end, weight, country, matched);
                const char32_t separator = at(*end);
                if (!(is_dash_or_space(separator) || separator == '/')) {
                    continue;
                }
                for (size_t n = 1; n <= 4; ++n) {
                    // An extension is one to four digits followed by ' mellék', as in '30 123
                    // 4567/12 mellék'. Those seven characters are the 7 added to the end: the word
                    // is consumed with the span, while the field receives only the digits.
                    if (group_fits(*end + 1, n) && common::starts_with(chars_, *end + 1 + n, U" mellék")) {
                        emit(*end + 1 + n + 7, weight, country, matched, Group{*end + 1, n});
                    }
                }
            }
        }
    }

    // '(30) 123 4567', '(06)1 234 5678'.
    void parenthesized_area(size_t start) {
        if (at(start) != '(') {
            return;
        }
        for (size_t n = 2; n <= 4; ++n) {
            const size_t p = start + 1;
            const bool   zero_led = at(p) == '0';
            // Two or three digits may stand in the parentheses, or four if the first is a zero, as
            // in '(0630)'. Two leading zeros are refused. The digits are not looked up in the area
            // table and are spoken as an ordinary group.
            if (!group_fits(p, n) || (zero_led && at(p + 1) == '0') || (!zero_led && n == 4) || at(p + n) != ')') {
                continue;
            }
            const PhoneGroups area = PhoneGroups().with({p, n});
            for (const std::vector<size_t> & layout : GROUP_LAYOUTS) {
                // One blank after the ')' is optional: '(30)123 4567' matches with skip 0 and
                // '(30) 123 4567' with skip 1.
                for (size_t skip = 0; skip <= (at(p + n + 1) == ' ' ? 1u : 0u); ++skip) {
                    PhoneGroups                 matched = area;
                    const std::optional<size_t> end = layout_match(p + n + 1 + skip, layout, matched);
                    if (end) {
                        emit(*end, WEIGHT, std::nullopt, matched);
                    }
                }
            }
        }
    }

    void numeric_country(size_t pos, std::string_view lead, unsigned gap) {
        for (const Prefix & prefix : INTERNATIONAL_PREFIXES) {
            if (!common::starts_with(chars_, pos, prefix.written)) {
                continue;
            }
            // Allows up to two blanks between the prefix and the code. Each round tests only the
            // newest blank, as the earlier ones were tested in the rounds before.
            for (size_t spaces = 0; spaces <= 2; ++spaces) {
                const size_t after = pos + prefix.written.size();
                if (spaces > 0 && at(after + spaces - 1) != ' ') {
                    break;
                }
                // If a '(' stands here, the code is also tried one position later. The attempt on
                // the '(' itself fails in group_fits.
                for (size_t code_start = after + spaces; code_start <= after + spaces + (at(after + spaces) == '(' ? 1 : 0);
                     ++code_start) {
                    // Each length that fits is followed up, since the code may run straight into
                    // the number: '+3630' offers 3, 36 and 363. Only what follows, and whether the
                    // code is listed, decides which of them leads to a reading.
                    for (size_t length = 1; length <= 3; ++length) {
                        const Group code{code_start, length};
                        if (at(code_start) == '0' || !group_fits(code_start, length)) {
                            continue;
                        }
                        const CountryPart country{lead, gap, prefix.spoken, code};
                        const bool        known = country_index().test(code_of(chars_, code));
                        use_country(code_start + length, country, known, true);
                        if (at(code_start + length) == ')') {
                            use_country(code_start + length + 1, country, known, true);
                        }
                    }
                }
            }
        }
    }

    void use_country(size_t pos, const CountryPart & country, bool known, bool from_code) {
        // Only after a listed code or a context word may the number follow with nothing in
        // between. Three digits from the special-number table are then complete by themselves.
        if (known) {
            domestic(pos, country, WEIGHT, false);
            domestic(pos, country, WEIGHT, true);
            if (group_fits(pos, 3) && special_index().test(code_of(chars_, {pos, 3}))) {
                emit(pos + 3, WEIGHT, country, PhoneGroups().with({pos, 3}));
            }
        }
        // From here on the number is separated from what precedes it, which is also the only way
        // to read a number after an unlisted country code.
        if (!is_dash_or_space(at(pos))) {
            return;
        }
        const int64_t w = known && from_code ? KNOWN_COUNTRY_WEIGHT : WEIGHT;
        const size_t  q = pos + 1;
        domestic(q, country, w, false);
        // A number without an area code: three or four digits, a separator and four digits. The 5
        // added to the end is that separator and the second group.
        for (size_t first : {size_t{3}, size_t{4}}) {
            if (group_fits(q, first) && is_dash_or_space(at(q + first)) && group_fits(q + first + 1, 4)) {
                emit(q + first + 5, w, country, PhoneGroups().with({q, first}).with({q + first + 1, 4}));
            }
        }
        // The area code may be parenthesized and must not begin with '0'. Its digits are not
        // checked against the area table, because the country may be a foreign one.
        for (size_t area_start = q; area_start <= q + (at(q) == '(' ? 1 : 0); ++area_start) {
            for (size_t length = 1; length <= 3; ++length) {
                if (at(area_start) == '0' || !group_fits(area_start, length)) {
                    continue;
                }
                const PhoneGroups area = PhoneGroups().with({area_start, length});
                const size_t      after = area_start + length;
                if (is_dash_or_space(at(after))) {
                    area_groups(after + 1, area, country, w);
                }
                if (at(after) == ')' && is_dash_or_space(at(after + 1))) {
                    area_groups(after + 2, area, country, w);
                }
            }
        }
    }

    void area_groups(size_t p, const PhoneGroups & area, const CountryPart & country, int64_t weight) {
        for (const std::vector<size_t> & layout : GROUP_LAYOUTS) {
            PhoneGroups                 matched = area;
            const std::optional<size_t> end = layout_match(p, layout, matched);
            if (end) {
                emit(*end, weight, country, matched);
            }
        }
        foreign_groups(p, area, country, weight);
    }

    // Two to four further groups of one to four digits after the area, every prefix reported.
    void foreign_groups(size_t pos, const PhoneGroups & groups, const CountryPart & country, int64_t weight) {
        // The recursion enters with the area as its only group and its separator already skipped,
        // so a separator is demanded only from the second group on. Reporting comes before that
        // test, so a number is offered at three, four and five groups, whatever follows.
        if (groups.count >= 3) {
            emit(pos, weight, country, groups);
        }
        if (groups.count == 5) {
            return;
        }
        if (groups.count >= 2) {
            if (!is_dash_or_space(at(pos))) {
                return;
            }
            ++pos;
        }
        for (size_t length = 1; length <= 4; ++length) {
            if (group_fits(pos, length)) {
                foreign_groups(pos + length, groups.with({pos, length}), country, weight);
            }
        }
    }

    std::u32string_view chars_;
    Sink &              sink_;
};

}  // namespace

void Telephone::run(std::u32string_view chars, size_t start, Sink & sink) const {
    // An account, customer or tax number after its name is said digit by digit: 'Számlaszám: 11773016-11111111',
    // 'Ügyfélszám: 1234567890'.
    static constexpr std::array<std::string_view, 10> DIGITS = {"nulla", "egy", "kettő", "három", "négy",
                                                                "öt",    "hat", "hét",   "nyolc", "kilenc"};
    // The label and its digits are matched by the shared helper; `end` and `words` come from its
    // result. No return follows the push, so the telephone search still runs if the first
    // character permits it.
    if (const std::optional<common::DigitWords> account = common::identifier_digits(
            chars, start,
            {U"Számlaszám:",       U"számlaszám:",      U"Számlaszám",       U"számlaszám",       U"Bankszámlaszám:",
             U"bankszámlaszám:",   U"Bankszámlaszám",   U"bankszámlaszám",   U"Adószám:",         U"adószám:",
             U"Adószám",           U"adószám",          U"Folyószámla:",     U"folyószámla:",     U"Folyószámla",
             U"folyószámla",       U"Ügyfélszám:",      U"ügyfélszám:",      U"Ügyfélszám",       U"ügyfélszám",
             U"Ügyfélazonosító:",  U"ügyfélazonosító:", U"Adóazonosító jel", U"adóazonosító jel", U"Adóazonosító jel:",
             U"adóazonosító jel:", U"Kötvényszám",      U"kötvényszám",      U"Kötvényszám:",     U"kötvényszám:"},
            DIGITS)) {
        sink.push(account->end, KNOWN_COUNTRY_WEIGHT, 0, [&] {
            std::string text;
            common::TagWriter tag(text, "telephone");
            tag.field("number_part", account->words);
            tag.close();
            return text;
        });
    }
    // The letters are the initials of the phrases the Reader knows: 'Az IP', 'fax', 'tel' and
    // 'hívjon'. A new context word with another initial is never reached unless that letter is
    // added here. The bounds test must precede the access to chars[start].
    if (start >= chars.size() ||
        !(common::is_ascii_digit(chars[start]) || std::u32string_view(U"(+Afth").find(chars[start]) != std::u32string_view::npos)) {
        return;
    }
    Reader(chars, sink).run(start);
}

}  // namespace talvex_textnorm::lang::hu::taggers::telephone
