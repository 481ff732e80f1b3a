/*
 * Reads one span of text as a cardinal, decimal, fraction or ordinal and appends a weighted
 * candidate for each reading it finds. classify strips a sign, then hands the rest to one helper
 * after another; a helper that does not recognise the form adds nothing, and several may answer
 * for the same span. The weights, a fixed base with the cost of the number words where it applies,
 * carry the preference between them. The word tables are loaded on first use and kept, and they
 * also supply the ending characters and starting words that numeric_ends and ordinal_starts
 * return.
 */
#include "numeric.h"

#include "../../text.h"
#include "../common.h"
#include "mod.h"

#include <unordered_map>

namespace talvex_textnorm::lang::hi::numeric {

namespace {

// The bases are set against the costs from numbers, which move in steps of 100000: 100 as a
// cardinal weighs 1100000 - 200000 = 900000.
constexpr int64_t BASE = 1100000;
constexpr int64_t DOTTED_BASE = 1150000;
// Equals BASE plus the 500000 that cardinal() gives its digit by digit reading.
constexpr int64_t DIGITWISE_WEIGHT = 1600000;
constexpr int64_t COMMON_WEIGHT = 750000;
constexpr int64_t HALF_WORD_WEIGHT = 850000;
constexpr int64_t QUARTER_BASE = 950000;
constexpr int64_t FRACTION_BASE = 1050000;
constexpr int64_t EXCEPTION_WEIGHT = 1000000;
// Counted in characters, after the ending and a blank before it are taken off.
constexpr size_t MAX_ORDINAL_DIGITS = 5;

using Index = TextMap;

const Index & common_index() {
    static const Index INDEX = map_of("hi-common-fractions.tsv");
    return INDEX;
}

const Index & exception_index() {
    static const Index INDEX = map_of("hi-ordinal-exceptions.tsv");
    return INDEX;
}

const Index & paune_index() {
    static const Index INDEX = map_of("hi-paune.tsv");
    return INDEX;
}

// Written and spoken ordinal endings.
using Suffixes = std::vector<std::pair<std::string_view, std::string_view>>;

// Plain endings are spoken as written and come first. Variant lines give the written form, a tab
// and the spoken one, and lines without a tab are skipped. An ending listed in both sources gives
// two entries, hence two candidates in ordinals().
const Suffixes & ordinal_suffixes() {
    static const Suffixes SUFFIXES = [] {
        Suffixes s;
        for (std::string_view line : lines_of("hi-ordinal-suffixes.txt")) {
            s.emplace_back(line, line);
        }
        common::for_each_line(data("hi-ordinal-variants.tsv"), [&](std::string_view line) {
            const size_t tab = line.find('\t');
            if (tab != std::string_view::npos) {
                s.emplace_back(line.substr(0, tab), line.substr(tab + 1));
            }
        });
        return s;
    }();
    return SUFFIXES;
}

struct Vulgar {
    std::string_view character;
    std::string_view numerator;
    std::string_view denominator;
};

// ½, ¼ and ¾ are not in this table, as quarter_word and paune give them words of their own: 3½ is
// साढ़े तीन, while 3⅔ is read as a whole number, a numerator and a denominator.
constexpr Vulgar VULGAR_FRACTIONS[] = {
    {"⅓", "एक", "तीन"},   {"⅔", "दो", "तीन"},   {"⅕", "एक", "पाँच"}, {"⅖", "दो", "पाँच"}, {"⅗", "तीन", "पाँच"},
    {"⅘", "चार", "पाँच"}, {"⅙", "एक", "छह"},    {"⅚", "पाँच", "छह"}, {"⅛", "एक", "आठ"},  {"⅜", "तीन", "आठ"},
    {"⅝", "पाँच", "आठ"},  {"⅞", "सात", "आठ"},   {"⅐", "एक", "सात"},  {"⅑", "एक", "नौ"},  {"⅒", "एक", "दस"},
};

// In Devanagari digits, which the half and quarter readings look at (devanagari_digits).
constexpr std::string_view DEDH_FORMS[] = {"१½", "१ ½", "१ १/२"};
// Like 1½, 2½ has a single word, pushed at 850000. quarter_word still offers साढ़े दो for it, at
// 950000.
constexpr std::string_view DHAI_FORMS[] = {"२½", "२ ½", "२ १/२"};

// Writes candidates of one span: `kind { [negative: "<sign>" ]<body> }`.
struct Emitter {
    // This refers to the caller's list, so an Emitter must not outlive the list it writes to.
    std::vector<lattice::Candidate> & out;
    size_t                            end;
    std::optional<std::string_view>   sign;

    // Without BUILD the candidate has an empty text but the same weight, end and id, so both
    // passes can be matched by weight. The sign goes before the other fields, whatever the kind.
    void push(std::string_view kind, int64_t weight, int32_t id, const std::vector<std::pair<std::string_view, std::string>> & fields) const {
        std::string text;
        if (lazy::BUILD) {
            common::TagWriter writer(text, kind);
            if (sign) {
                writer.field("negative", *sign);
            }
            for (const auto & f : fields) {
                writer.field(f.first, f.second);
            }
            writer.close();
        }
        out.push_back({std::move(text), end, weight, id});
    }
};

// The fields of a fraction that are only written in the build pass.
std::string words(std::string_view a) {
    return lazy::BUILD ? std::string(a) : std::string();
}

// Takes exactly two dots with one to three digits in each part, and reads each part as a number,
// not digit by digit: 1.10.3 is एक, then दस दशमलव तीन, at 1150000 - 100000 = 1050000.
void dotted(std::string_view rest, const Emitter & emit) {
    const size_t first = rest.find('.');
    const size_t second = first == std::string_view::npos ? first : rest.find('.', first + 1);
    if (second == std::string_view::npos || rest.find('.', second + 1) != std::string_view::npos) {
        return;
    }
    const std::string_view x = rest.substr(0, first);
    const std::string_view y = rest.substr(first + 1, second - first - 1);
    const std::string_view z = rest.substr(second + 1);
    // A text of digits is valid UTF-8, so its bytes that begin a character count them.
    for (std::string_view part : {x, y, z}) {
        if (!all_digits(part) || char_count(part) > 3) {
            return;
        }
    }
    for (const auto & wx_cx : numbers::readings(x)) {
        const auto & wx = wx_cx.first;
        const auto & cx = wx_cx.second;
        for (const auto & wy_cy : numbers::readings(y)) {
            const auto & wy = wy_cy.first;
            const auto & cy = wy_cy.second;
            for (const auto & wz_cz : numbers::readings(z)) {
                const auto & wz = wz_cz.first;
                const auto & cz = wz_cz.second;
                emit.push("decimal", cx + cy + cz + DOTTED_BASE, DECIMAL,
                          {{"integer_part", wx}, {"fractional_part", lazy::tag([&] { return wy + " दशमलव " + wz; })}});
            }
        }
    }
}

// The part after the first dot is read digit by digit and adds no cost: 3.14 is तीन with एक चार,
// at 1100000. A second dot fails the digit test, which leaves 1.2.3 to dotted(), and an empty
// whole part, as in .5, has no reading.
void decimal(std::string_view rest, const Emitter & emit) {
    const size_t dot = rest.find('.');
    if (dot == std::string_view::npos) {
        return;
    }
    const std::optional<std::string> fraction = numbers::digitwise(rest.substr(dot + 1));
    if (!fraction) {
        return;
    }
    // The whole part may be grouped: 1,234.56.
    const std::string_view whole = rest.substr(0, dot);
    // No value means either no comma or a wrong grouping. In the second case the raw text still
    // holds its comma and gets no readings.
    const std::optional<std::string> grouped = clean_separators(whole);
    for (const auto & w_c : numbers::readings(grouped ? std::string_view(*grouped) : whole)) {
        const auto & w = w_c.first;
        const auto & c = w_c.second;
        emit.push("decimal", c + BASE, DECIMAL, {{"integer_part", w}, {"fractional_part", *fraction}});
    }
}

// "पौने" and the next number, for a whole number and three quarters.
// The text with its ASCII digits written as Devanagari ones.
std::string devanagari_digits(std::string_view text) {
    std::string out;
    for (char32_t c : text::decode_utf8(text)) {
        // An ASCII digit grows from one byte to three here, so the 8-byte endings in paune and
        // quarter_word match 3/4 and 1/2 typed in either script.
        text::append_utf8(out, c >= '0' && c <= '9' ? 0x0966 + (c - '0') : c);
    }
    return out;
}

// Looks up the whole number, written in Devanagari digits, in a table whose value goes after पौने:
// 2¾ is पौने तीन. A whole number without a row gives nothing. The weight is fixed, because no
// number reading with a cost of its own is involved.
void paune(std::string_view rest, const Emitter & emit) {
    std::string_view x;
    if (rest.size() >= 8 && common::ends_with(rest, " ३/४")) {
        x = rest.substr(0, rest.size() - std::string_view(" ३/४").size());
        for (char32_t c : text::decode_utf8(x)) {
            if (c < 0x0966 || c > 0x096F) {
                return;
            }
        }
    } else {
        // The ending with a blank is tested first; otherwise the blank would stay in x and fail
        // the digit checks below.
        if (common::ends_with(rest, " ¾")) {
            x = rest.substr(0, rest.size() - std::string_view(" ¾").size());
        } else if (common::ends_with(rest, "¾")) {
            x = rest.substr(0, rest.size() - std::string_view("¾").size());
        } else {
            return;
        }
        const std::u32string chars = text::decode_utf8(x);
        bool ascii = true;
        bool devanagari = true;
        for (char32_t c : chars) {
            ascii = ascii && c >= '0' && c <= '9';
            devanagari = devanagari && c >= 0x0966 && c <= 0x096F;
        }
        if (!ascii && !devanagari) {
            return;
        }
    }
    const auto it = paune_index().find(devanagari_digits(x));
    if (it != paune_index().end()) {
        emit.push("fraction", HALF_WORD_WEIGHT, FRACTION,
                  {{"morphosyntactic_features", lazy::tag([&] { return "पौने " + std::string(it->second); })}});
    }
}

// "सवा" or "साढ़े" and the whole number, for a quarter or a half more.
void quarter_word(std::string_view rest, std::string_view word, std::string_view devanagari_end,
                  std::string_view mark, const Emitter & emit) {
    std::string_view x;
    // The fraction in digits must have its blank, which is part of the 8 bytes: without it, 3 1/2
    // could not be told from 31/2.
    if (rest.size() >= 8 && common::ends_with(rest, devanagari_end)) {
        x = rest.substr(0, rest.size() - devanagari_end.size());
    } else if (common::ends_with(rest, mark)) {
        // The mark alone or after a blank, which goes with it.
        x = rest.substr(0, rest.size() - mark.size());
        if (common::ends_with(x, " ")) {
            x.remove_suffix(1);
        }
    } else {
        return;
    }
    // The number's cost counts here: 10¼ is सवा दस at 950000 - 100000 = 850000. A whole part that
    // is no number gives no readings and so no candidate.
    for (const auto & w_c : cardinal(x)) {
        const auto & w = w_c.first;
        const auto & c = w_c.second;
        emit.push("fraction", c + QUARTER_BASE, FRACTION,
                  {{"morphosyntactic_features", lazy::tag([&] { return std::string(word) + " " + w; })}});
    }
}

// A whole number before a half and the noun it agrees with ("1 ½ गोली", "3 1/2 कटोरी") is
// the mixed number said before the noun: डेढ़ गोली, साढ़े तीन कटोरी.
void mixed_half_before_noun(std::string_view rest, const Emitter & emit) {
    // The common fraction table marks a half by this prefix in its spoken form. 1 ½ गोली is split
    // at the first blank, ½ गोली is looked up, and if its value is आधी गोली the prefix is cut so
    // that गोली remains.
    constexpr std::string_view HALF = "आधी ";
    const size_t blank = rest.find(' ');
    if (blank == std::string_view::npos) {
        return;
    }
    const auto it = common_index().find(rest.substr(blank + 1));
    if (it == common_index().end() || !common::starts_with(it->second, HALF)) {
        return;
    }
    const std::string_view whole = rest.substr(0, blank);
    const std::string_view noun = std::string_view(it->second).substr(HALF.size());
    const std::string digits = devanagari_digits(whole);
    for (const auto & w_c : cardinal(whole)) {
        // The comparison uses Devanagari digits so that 1 and १ both give डेढ़. Other numbers keep
        // their words after साढ़े, and their cost counts: 3 weighs 850000 and 10 weighs 750000.
        const std::string said = digits == "१" ? "डेढ़" : digits == "२" ? "ढाई" : "साढ़े " + w_c.first;
        emit.push("fraction", w_c.second + HALF_WORD_WEIGHT, FRACTION,
                  {{"morphosyntactic_features", lazy::tag([&] { return said + " " + std::string(noun); })}});
    }
}

// Handles three shapes by what stands before the slash: a plain numerator (3/4), a whole number
// and a numerator parted by a blank (1 2/3), and a decimal (4.5/5). The costs of the parts read as
// numbers are added to FRACTION_BASE. A second slash leaves a part that is no number, so 1/2/3
// gives nothing.
void slash_fraction(std::string_view rest, const Emitter & emit) {
    // The spaced slash is looked for first; split at the bare slash, 3 / 4 would leave a blank at
    // the end of the numerator.
    size_t at = rest.find(" / ");
    size_t width = 3;
    if (at == std::string_view::npos) {
        at = rest.find('/');
        width = 1;
    }
    if (at == std::string_view::npos) {
        return;
    }
    const std::string_view n = rest.substr(0, at);
    const std::string_view d = rest.substr(at + width);
    if (n.empty() || d.empty()) {
        return;
    }
    const numbers::Readings denominators = cardinal(d);
    if (denominators.empty()) {
        return;
    }
    const size_t blank = n.rfind(' ');
    // A decimal over a whole number, a rating: 4.5/5 चार दशमलव पाँच बटा पाँच.
    const size_t dot = n.find('.');
    // A numerator with both a blank and a dot does not come this way. The digits after the dot are
    // read one by one and add no cost, so 4.5/5 weighs 1050000.
    const std::optional<std::string> tenths = blank == std::string_view::npos && dot != std::string_view::npos
                                                  ? numbers::digitwise(n.substr(dot + 1))
                                                  : std::nullopt;
    if (tenths) {
        for (const auto & wn_cn : cardinal(n.substr(0, dot))) {
            for (const auto & wd_cd : denominators) {
                emit.push("fraction", wn_cn.second + wd_cd.second + FRACTION_BASE, FRACTION,
                          {{"numerator", lazy::tag([&] { return wn_cn.first + " दशमलव " + *tenths; })},
                           {"denominator", wd_cd.first}});
            }
        }
        return;
    }
    if (blank == std::string_view::npos) {
        for (const auto & wn_cn : cardinal(n)) {
            const auto & wn = wn_cn.first;
            const auto & cn = wn_cn.second;
            for (const auto & wd_cd : denominators) {
                const auto & wd = wd_cd.first;
                const auto & cd = wd_cd.second;
                emit.push("fraction", cn + cd + FRACTION_BASE, FRACTION, {{"numerator", wn}, {"denominator", wd}});
            }
        }
        return;
    }
    // A blank at either edge leaves the whole number or the numerator empty, so 3 /4 has no
    // reading.
    if (blank == 0 || blank + 1 == n.size()) {
        return;
    }
    // 1 2/3 becomes एक, दो and तीन at 1050000. 3 1/2 passes through here as well, at the same
    // weight, next to साढ़े तीन from quarter_word at 950000.
    const numbers::Readings integers = cardinal(n.substr(0, blank));
    const numbers::Readings numerators = cardinal(n.substr(blank + 1));
    for (const auto & wi_ci : integers) {
        const auto & wi = wi_ci.first;
        const auto & ci = wi_ci.second;
        for (const auto & wm_cm : numerators) {
            const auto & wm = wm_cm.first;
            const auto & cm = wm_cm.second;
            for (const auto & wd_cd : denominators) {
                const auto & wd = wd_cd.first;
                const auto & cd = wd_cd.second;
                emit.push("fraction", ci + cm + cd + FRACTION_BASE, FRACTION,
                          {{"integer_part", wi}, {"numerator", wm}, {"denominator", wd}});
            }
        }
    }
}

// Needs a whole number before the character, with or without one blank between: 3⅔ is तीन, दो and
// तीन at 1050000. A fraction character alone is passed over here and left to the common fraction
// lookup in classify.
void vulgar_fractions(std::string_view rest, const Emitter & emit) {
    // Every vulgar fraction ends in a byte outside ASCII.
    if (rest.empty() || (static_cast<unsigned char>(rest.back()) & 0x80) == 0) {
        return;
    }
    for (const Vulgar & v : VULGAR_FRACTIONS) {
        if (!common::ends_with(rest, v.character)) {
            continue;
        }
        std::string_view x = rest.substr(0, rest.size() - v.character.size());
        if (x.empty()) {
            continue;
        }
        if (x.back() == ' ') {
            x.remove_suffix(1);
            if (x.empty()) {
                continue;
            }
        }
        for (const auto & w_c : cardinal(x)) {
            const auto & w = w_c.first;
            const auto & c = w_c.second;
            emit.push("fraction", c + FRACTION_BASE, FRACTION,
                      {{"integer_part", w}, {"numerator", words(v.numerator)}, {"denominator", words(v.denominator)}});
        }
    }
}

// An exception is the whole span looked up as written. A match does not stop the loop over the
// endings, so one span can get candidates from both.
void ordinals(std::string_view span, const Emitter & emit) {
    const auto it = exception_index().find(span);
    if (it != exception_index().end()) {
        emit.push("ordinal", EXCEPTION_WEIGHT, ORDINAL, {{"integer", words(it->second)}});
    }
    for (const auto & written_spoken : ordinal_suffixes()) {
        const auto & written = written_spoken.first;
        const auto & spoken = written_spoken.second;
        // A bare ending with nothing before it is no ordinal.
        if (span.size() <= written.size() || !common::ends_with(span, written)) {
            continue;
        }
        std::string_view x = span.substr(0, span.size() - written.size());
        // The main endings are also written apart: 10 वीं कक्षा.
        if (x.size() > 1 && x.back() == ' ' && (written == "वां" || written == "वीं" || written == "वें")) {
            x.remove_suffix(1);
        }
        if (text::decode_utf8(x).size() > MAX_ORDINAL_DIGITS || !all_digits(x)) {
            continue;
        }
        const std::string_view t = spoken;
        for (const auto & w_c : numbers::readings(x)) {
            const auto & w = w_c.first;
            const auto & c = w_c.second;
            // The spoken ending joins the last word without a blank: 10वीं is दस and वीं, so
            // दसवीं, at 1100000 - 100000 = 1000000, the same as EXCEPTION_WEIGHT.
            emit.push("ordinal", c + BASE, ORDINAL, {{"integer", lazy::tag([&] { return w + std::string(t); })}});
        }
    }
}

}  // namespace

// Splits a leading sign from the text and gives the value for the negative field, or no value and
// the text unchanged. The minus signs are cut off alone, while the other marks also take one blank
// with them: ~ 50 becomes 50, but - 5 keeps its blank, which the cardinal reading refuses. The
// rest is a view into `text` and lives no longer than it does.
std::pair<std::string_view, std::optional<std::string_view>> sign(std::string_view text) {
    const auto after = [&](std::string_view mark) {
        std::string_view rest = text.substr(mark.size());
        if (!rest.empty() && rest[0] == ' ') {
            rest.remove_prefix(1);
        }
        return rest;
    };
    if (text.empty()) {
        return {text, std::nullopt};
    }
    if (text[0] == '-') {
        return {text.substr(1), "true"};
    }
    // U+2212 is three bytes long in UTF-8, which is what the 3 cuts off.
    if (text.size() >= 3 && common::starts_with(text, "\u2212")) {
        return {text.substr(3), "true"};
    }
    if (text[0] == '~') {
        return {after("~"), "approx"};
    }
    if (common::starts_with(text, "\u2248")) {
        return {after("\u2248"), "approx"};
    }
    if (common::starts_with(text, "≥")) {
        return {after("≥"), "at_least"};
    }
    if (common::starts_with(text, "≤")) {
        return {after("≤"), "at_most"};
    }
    if (common::starts_with(text, "±")) {
        return {after("±"), "plus_minus"};
    }
    if (common::starts_with(text, "√")) {
        return {after("√"), "square_root"};
    }
    if (common::starts_with(text, "∛")) {
        return {after("∛"), "cube_root"};
    }
    if (common::starts_with(text, "§")) {
        return {after("§"), "section"};
    }
    // A comparison before zero or a fraction of one ("p < 0.05"), which takes no scale word.
    if (text[0] == '<' || text[0] == '>') {
        const std::string_view rest = after(text.substr(0, 1));
        // Before another digit the mark stays: >5 falls through and comes back whole, without a
        // sign.
        if (common::starts_with(rest, "0") || common::starts_with(rest, "०")) {
            return {rest, text[0] == '<' ? "less_than" : "more_than"};
        }
    }
    if (common::starts_with(text, "©")) {
        return {after("©"), "copyright"};
    }
    return {text, std::nullopt};
}

// Accepts two groupings: threes after a first group of up to three digits (1,234,567), and the
// Indian one with twos before a last three (12,34,567). 1,234 fits both. No value stands for a
// text without a comma as well as for a bad grouping such as 1,23, so a caller still has to test
// the raw text.
std::optional<std::string> clean_separators(std::string_view text) {
    if (text.find(',') == std::string_view::npos) {
        return std::nullopt;
    }
    std::vector<size_t> sizes;
    std::string digits;
    size_t at = 0;
    while (true) {
        const size_t comma = text.find(',', at);
        const std::string_view group = text.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at);
        if (!all_digits(group)) {
            return std::nullopt;
        }
        sizes.push_back(text::decode_utf8(group).size());
        digits += group;
        if (comma == std::string_view::npos) {
            break;
        }
        at = comma + 1;
    }
    bool western = sizes[0] <= 3;
    bool indian = sizes[0] <= 2 && sizes.back() == 3;
    for (size_t i = 1; i < sizes.size(); ++i) {
        // The western form wants three digits in each group after the first. The Indian form wants
        // two in the middle groups, its last group having been checked above.
        western = western && sizes[i] == 3;
        if (i + 1 < sizes.size()) {
            indian = indian && sizes[i] == 2;
        }
    }
    if (!western && !indian) {
        return std::nullopt;
    }
    return digits;
}

// A text that starts with a zero also gets its digits one by one at 500000: 007 has no number
// reading, so शून्य शून्य सात is its sole result. Grouped text returns before that step. Text that
// is not a number gives an empty list, so the loops of the fraction helpers add nothing for it.
numbers::Readings cardinal(std::string_view text) {
    if (const std::optional<std::string> digits = clean_separators(text)) {
        return numbers::readings(*digits);
    }
    if (!all_digits(text)) {
        return {};
    }
    numbers::Readings out = numbers::readings(text);
    if (starts_with_zero(text)) {
        out.emplace_back(*numbers::digitwise(text), 500000);
    }
    return out;
}

// Stops inside the open quote of the integer field, so the caller has to add the words, the
// closing quote and the brace. With the sign "true" the result is cardinal { negative: "true"
// integer: " and nothing after it.
std::string cardinal_tag_start(std::optional<std::string_view> sign) {
    std::string out = "cardinal { ";
    if (sign) {
        out += "negative: \"";
        out += *sign;
        out += "\" ";
    }
    out += "integer: \"";
    return out;
}

void classify(std::string_view span, size_t end, std::vector<lattice::Candidate> & out) {
    const auto signed_rest = sign(span);
    const std::string_view rest = signed_rest.first;
    const std::optional<std::string_view> s = signed_rest.second;
    const Emitter emit{out, end, s};
    if (!rest.empty()) {
        const std::optional<std::string> grouped = clean_separators(rest);
        if (grouped || all_digits(rest)) {
            // The readings come from numbers directly, not from cardinal(), so the digit by digit
            // reading of 007 is pushed once, by the test below, at 1600000.
            for (const auto & w_c : numbers::readings(grouped ? std::string_view(*grouped) : rest)) {
                const auto & w = w_c.first;
                const auto & c = w_c.second;
                emit.push("cardinal", c + BASE, CARDINAL, {{"integer", w}});
            }
        }
        if (!grouped && all_digits(rest) && starts_with_zero(rest)) {
            emit.push("cardinal", DIGITWISE_WEIGHT, CARDINAL, {{"integer", *numbers::digitwise(rest)}});
        }
        // A number and more: "100+", "18+".
        const std::string_view more = common::ends_with(rest, "+") ? rest.substr(0, rest.size() - 1) : "";
        const std::optional<std::string> grouped_more = clean_separators(more);
        if (grouped_more || (!more.empty() && all_digits(more))) {
            for (const auto & w_c : numbers::readings(grouped_more ? std::string_view(*grouped_more) : more)) {
                emit.push("cardinal", w_c.second + BASE, CARDINAL,
                          {{"integer", lazy::tag([&] { return w_c.first + " प्लस"; })}});
            }
        }
    }
    // Bare ASCII digits hold no dot, slash, fraction character or ending, so the forms below are
    // skipped for them.
    if (common::only_ascii_digits(rest)) {
        return;
    }
    // A section or copyright mark goes before a whole number only.
    if (s && (*s == "section" || *s == "copyright")) {
        return;
    }
    dotted(rest, emit);
    // Digits ending in a scale's zeros are read as the whole number, never as a count of
    // the scale ("११०००" is ग्यारह हज़ार), so no quantity reading is offered here.
    decimal(rest, emit);
    // Only a span as short as the longest common fraction is looked up.
    static const size_t LONGEST_COMMON = [] {
        // Measured in bytes, like rest.size(), and worked out once from the table.
        size_t longest = 0;
        for (const auto & entry : common_index()) {
            longest = std::max(longest, entry.first.size());
        }
        return longest;
    }();
    const auto common_it = rest.size() <= LONGEST_COMMON ? common_index().find(rest) : common_index().end();
    if (common_it != common_index().end()) {
        emit.push("fraction", COMMON_WEIGHT, FRACTION, {{"morphosyntactic_features", words(common_it->second)}});
    }
    // Digits of either script read alike before a half or a quarter: "3 1/2" is साढ़े तीन.
    const std::string halves = devanagari_digits(rest);
    for (std::string_view form : DEDH_FORMS) {
        if (halves == form) {
            emit.push("fraction", HALF_WORD_WEIGHT, FRACTION, {{"morphosyntactic_features", words("डेढ़")}});
        }
    }
    for (std::string_view form : DHAI_FORMS) {
        if (halves == form) {
            emit.push("fraction", HALF_WORD_WEIGHT, FRACTION, {{"morphosyntactic_features", words("ढाई")}});
        }
    }
    // This call gets the text as written, since it looks up the common fraction table by written
    // form. The three calls after it get the Devanagari copy, in which their endings are spelt.
    mixed_half_before_noun(rest, emit);
    paune(halves, emit);
    quarter_word(halves, "सवा", " १/४", "¼", emit);
    quarter_word(halves, "साढ़े", " १/२", "½", emit);
    slash_fraction(rest, emit);
    vulgar_fractions(rest, emit);
    // A signed span is not tried as an ordinal, so -5वां gets none. Without a sign, span and rest
    // are the same text.
    if (!s) {
        ordinals(span, emit);
    }
}

// Besides digits this takes the fraction characters U+2150 to U+215E and the listed signs and
// punctuation. The blank is among them, and ordinal_starts relies on that to skip "1/2 " right up
// to the noun.
bool is_numeric_char(char32_t c) {
    static constexpr std::u32string_view OTHERS = U"\u2212\u2248\u2264\u2265\u2013~§©±¼½¾√∛ +,-./<>";
    return is_digit(c) || (c >= 0x2150 && c <= 0x215E) || OTHERS.find(c) != std::u32string_view::npos;
}

// Collects the last character of each non-empty table key and of each ordinal ending, plus the
// signs listed below. Digits get in only where a key or an ending ends in one, so a digit's
// absence from the set does not mean that a number cannot end there.
const std::unordered_set<char32_t> & numeric_ends() {
    static const std::unordered_set<char32_t> ENDS = [] {
        std::unordered_set<char32_t> ends;
        for (const Index * index : {&common_index(), &exception_index()}) {
            for (const auto & row : *index) {
                if (!row.first.empty()) {
                    ends.insert(common::last_char(row.first));
                }
            }
        }
        for (const auto & suffix : ordinal_suffixes()) {
            ends.insert(common::last_char(suffix.first));
        }
        // These repeat the characters of VULGAR_FRACTIONS by hand, with ½, ¼, ¾ and the plus
        // added, so a fraction new to that table has to be added here too.
        for (char32_t c : text::decode_utf8("+½¼¾⅓⅔⅕⅖⅗⅘⅙⅚⅛⅜⅝⅞⅐⅑⅒")) {
            ends.insert(c);
        }
        return ends;
    }();
    return ENDS;
}

// The keys are texts that can follow the digits: the written ordinal endings, and the table keys
// with their numeric head cut off, so that 1/2 गोली adds गोली. A key made up of numeric characters
// alone, such as ½, adds nothing.
const trie::Trie & ordinal_starts() {
    static const trie::Trie TRIE = [] {
        std::vector<std::string_view> keys;
        for (const auto & suffix : ordinal_suffixes()) {
            keys.push_back(suffix.first);
        }
        // The words after the digits of an exception or a common fraction ("1/2 गोली").
        for (const Index * index : {&exception_index(), &common_index()}) {
            for (const auto & row : *index) {
                const std::u32string chars = text::decode_utf8(row.first);
                size_t skip = 0;
                size_t bytes = 0;
                while (skip < chars.size() && is_numeric_char(chars[skip])) {
                    // The key is cut by bytes while `skip` counts characters, so each skipped
                    // character is encoded again to learn its length: one byte for 1, three for १.
                    bytes += text::encode_utf8(std::u32string_view(&chars[skip], 1)).size();
                    ++skip;
                }
                if (skip < chars.size()) {
                    keys.push_back(row.first.substr(bytes));
                }
            }
        }
        return trie::Trie::from_keys(keys);
    }();
    return TRIE;
}

}  // namespace talvex_textnorm::lang::hi::numeric
