/*
 * Proposes fraction readings for a text position, turns a chosen one into a tagged record, and
 * later speaks that record. The candidates hold no text: candidates() packs the sign, the presence
 * of a whole part and the plain reading into the id, and materialize() parses the characters
 * again, guided by that id and the candidate's end. The record it writes is what verbalize() takes
 * apart, and there the wording is recognised by comparing strings, so the spellings on both sides
 * must agree.
 */
#include "fraction.h"

#include "../common.h"
#include "cardinal.h"
#include "char_util.h"

#include <array>

namespace talvex_textnorm::lang::ar::fraction {

namespace {

// Bits of a candidate's id. They are combined with +, so each may be added once at most: the plain
// reading of "-1 1/2" is 1 + 4 + 2 = 7. materialize() tests WHOLE and PLAIN but reads the sign
// from the text again.
constexpr int32_t NEGATIVE = 1;
constexpr int32_t PLAIN = 2;
constexpr int32_t WHOLE = 4;

// The longest number run read (twelve digits and three group marks, with room for
// leading zeros), so that a long digit run is walked a bounded number of times.
constexpr size_t MAX_RUN = 24;

struct Vulgar {
    char32_t c;
    uint32_t numerator;
    uint32_t denominator;
};
constexpr std::array<Vulgar, 18> VULGAR = {{
    {U'¼', 1, 4}, {U'½', 1, 2}, {U'¾', 3, 4}, {U'⅐', 1, 7}, {U'⅑', 1, 9}, {U'⅒', 1, 10},
    {U'⅓', 1, 3}, {U'⅔', 2, 3}, {U'⅕', 1, 5}, {U'⅖', 2, 5}, {U'⅗', 3, 5}, {U'⅘', 4, 5},
    {U'⅙', 1, 6}, {U'⅚', 5, 6}, {U'⅛', 1, 8}, {U'⅜', 3, 8}, {U'⅝', 5, 8}, {U'⅞', 7, 8},
}};

struct Words {
    // Halves have no plural here. materialize() asks for the plural from a denominator of 3 on,
    // and verbalize() skips empty plurals.
    std::string_view singular, dual, plural;
};
// Indexed by the denominator 2 to 10.
constexpr std::array<Words, 11> WORDS = {{
    {},
    {},
    {"نصف", "نصفين", ""},
    {"ثلث", "ثلثين", "أثلاث"},
    {"ربع", "ربعين", "أرباع"},
    {"خمس", "خمسين", "أخماس"},
    {"سدس", "سدسين", "أسداس"},
    {"سبع", "سبعين", "أسباع"},
    {"ثمن", "ثمنين", "أثمان"},
    {"تسع", "تسعين", "أتساع"},
    {"عشر", "عشرين", "أعشار"},
}};

// The words for 3 to 10. verbalize() looks a numerator up here, so a spelling that differs from
// the cardinal's would lose the plural wording and be read with على.
constexpr std::array<std::string_view, 8> PLURAL_NUMERATORS = {
    "ثلاثة", "أربعة", "خمسة", "ستة", "سبعة", "ثمانية", "تسعة", "عشرة",
};

const Vulgar * vulgar(char32_t c) {
    for (const Vulgar & v : VULGAR) {
        if (v.c == c) {
            return &v;
        }
    }
    return nullptr;
}

// A group mark belongs to the run only between two digits, so "1,000" is one run while the comma
// in "1, 2" ends it. The index must lie inside the text.
bool in_run(std::u32string_view chars, size_t i) {
    const char32_t c = chars[i];
    return char_util::is_digit(c) || ((c == ',' || c == 0x66C) && i > 0 && char_util::is_digit(chars[i - 1]) &&
                                      char_util::is_digit(char_util::char_at(chars, i + 1)));
}

size_t run_end(std::u32string_view chars, size_t p) {
    size_t i = p;
    while (i < chars.size() && i - p < MAX_RUN && in_run(chars, i)) {
        ++i;
    }
    return i;
}

// Whether a numerator or denominator is written with one character, or is 10.
bool short_term(size_t length, uint64_t value) {
    return length == 1 || (length == 2 && value == 10);
}

// Mirrors the WORDS table: 1 or 2 over 2 to 10, and 3 to 10 over 3 to 10. So 3/4 has its own
// words, 3/2 and 11/4 do not.
bool named(uint64_t a, uint64_t b) {
    return ((a == 1 || a == 2) && b >= 2 && b <= 10) || (a >= 3 && a <= 10 && b >= 3 && b <= 10);
}

// Adds the fractions that start at q. The cost x of a whole part already read goes into each
// weight, and e holds the id bits so far. With glued set, q directly follows the whole part's
// digits and only a vulgar character counts, so "1½" splits but "11/2" never becomes one and a
// half.
void step(std::u32string_view chars, size_t q, double x, int32_t e, bool glued, std::vector<lattice::Candidate> & out) {
    if (q >= chars.size()) {
        return;
    }
    if (vulgar(chars[q]) != nullptr && char_util::right_edge(chars, q + 1)) {
        // Both readings share the same end, so PLAIN in the id is what tells them apart later; the
        // plain one weighs 0.001 more.
        out.push_back({std::string(), q + 1, common::to_weight(1.0 + x), e});
        out.push_back({std::string(), q + 1, common::to_weight(1.001 + x), e + PLAIN});
    }
    if (glued) {
        return;
    }
    const size_t numerator_end = run_end(chars, q);
    if (numerator_end >= chars.size()) {
        return;
    }
    const std::optional<cardinal::Number> a = cardinal::parse_cardinal_span(chars, q, numerator_end, false);
    if (!a) {
        return;
    }
    size_t d = numerator_end;
    // The slash stands bare or with a blank on both sides; "1 /2" is refused.
    if (chars[d] == '/') {
        d += 1;
    } else if (chars[d] == ' ' && char_util::char_at(chars, d + 1) == '/' && char_util::char_at(chars, d + 2) == ' ') {
        d += 3;
    } else {
        return;
    }
    for (size_t i = d; i < chars.size() && i - d < MAX_RUN && in_run(chars, i); ++i) {
        if (!char_util::right_edge(chars, i + 1)) {
            continue;
        }
        const std::optional<cardinal::Number> b = cardinal::parse_cardinal_span(chars, d, i + 1, false);
        if (!b) {
            continue;
        }
        // The named reading needs short terms: "1/4" and "3/10" get both readings, "01/4" and
        // "12/4" just the plain one. Its weight leaves out the denominator's cost.
        if (short_term(numerator_end - q, a->value) && short_term(i + 1 - d, b->value) && named(a->value, b->value)) {
            out.push_back({std::string(), i + 1, common::to_weight(1.0 + x + a->cost), e});
        }
        out.push_back({std::string(), i + 1, common::to_weight(1.001 + x + a->cost + b->cost), e + PLAIN});
    }
}

uint64_t run_value(std::u32string_view chars, size_t from, size_t to) {
    const std::optional<cardinal::Number> n = cardinal::parse_cardinal_span(chars, from, to, false);
    return n ? n->value : 0;
}

}  // namespace

void FractionClassifier::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (!char_util::left_edge(chars, pos)) {
        return;
    }
    bool negative = false;
    const size_t p = char_util::after_sign(chars, pos, negative);
    const int32_t sign = negative ? NEGATIVE : 0;
    step(chars, p, 0.0, sign, false, out);
    // Tries each prefix of the run as a whole part, followed directly by a vulgar character or,
    // after one blank, by any fraction: "1½", "1 ½", "1 1/2".
    for (size_t r = p + 1; r <= chars.size() && r - p <= MAX_RUN && in_run(chars, r - 1); ++r) {
        const std::optional<cardinal::Number> whole = cardinal::parse_cardinal_span(chars, p, r, false);
        if (!whole) {
            continue;
        }
        step(chars, r, whole->cost, sign + WHOLE, true, out);
        if (char_util::char_at(chars, r) == ' ') {
            step(chars, r + 1, whole->cost, sign + WHOLE, false, out);
        }
    }
}

void FractionClassifier::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    bool negative = false;
    size_t p = char_util::after_sign(chars, start, negative);
    std::optional<uint64_t> whole;
    if ((candidate.id & WHOLE) != 0) {
        // The longest run is the whole part meant, since candidates() accepts one only where a
        // blank or a vulgar character follows. For "-1 3/4" with id 5 this gives 1, p moves to the
        // 3, and the terms become 3 and 4.
        const size_t end = run_end(chars, p);
        whole = run_value(chars, p, end);
        p = char_util::char_at(chars, end) == ' ' ? end + 1 : end;
    }
    uint64_t a = 0;
    uint64_t b = 0;
    if (const Vulgar * v = vulgar(char_util::char_at(chars, p))) {
        a = v->numerator;
        b = v->denominator;
    } else {
        const size_t numerator_end = run_end(chars, p);
        a = run_value(chars, p, numerator_end);
        size_t d = numerator_end;
        while (d < candidate.end && (chars[d] == ' ' || chars[d] == '/')) {
            ++d;
        }
        b = run_value(chars, d, candidate.end);
    }
    // "التقييم 9/10", "10/10": a mark on a scale, said with على, never tenths.
    static constexpr std::u32string_view MARKED_BY[] = {U"التقييم",  U"تقييم",   U"بتقييم", U"والتقييم", U"النتيجة",
                                                        U"والنتيجة", U"العلامة", U"علامة",  U"الدرجة",   U"درجة"};
    const bool mark = !whole && common::any_word_before(chars, start, MARKED_BY);
    std::string denominator;
    // 1/4 takes the singular, 2/4 the dual, 3/4 the plural. Whatever matches no branch, such as
    // 3/2, leaves the word empty and gets the cardinal below.
    if ((candidate.id & PLAIN) == 0 && !mark && b >= 2 && b <= 10) {
        if (a == 1) {
            denominator = WORDS[b].singular;
        } else if (a == 2) {
            denominator = WORDS[b].dual;
        } else if (a >= 3 && a <= 10 && b >= 3) {
            denominator = WORDS[b].plural;
        }
    }
    if (denominator.empty()) {
        denominator = cardinal::spell_cardinal(b);
    }
    candidate.text.clear();
    common::TagWriter tag(candidate.text, "fraction");
    if (negative) {
        tag.field("negative", "true");
    }
    if (whole) {
        tag.field("integer_part", cardinal::spell_cardinal(*whole));
    }
    // "حصل على 95/100" خمسة وتسعين على مئة: the numerator takes the case of the word before it.
    const bool genitive = !negative && !whole && a >= 3 && cardinal::after_genitive_word(chars, start);
    // Numerators 1 and 2 stay out of the genitive, because verbalize() compares them with their
    // plain forms.
    tag.field("numerator", genitive ? cardinal::in_genitive(cardinal::spell_cardinal(a)) : cardinal::spell_cardinal(a));
    tag.field("denominator", denominator);
    tag.close();
}

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    std::string out;
    if (!cardinal::take_sign(fields, f, out)) {
        return std::nullopt;
    }
    const common::Fields::Optional integer = f.opt("integer_part");
    const std::optional<std::string_view> numerator = integer.error ? std::nullopt : f.take("numerator");
    const std::optional<std::string_view> denominator = numerator ? f.take("denominator") : std::nullopt;
    if (!denominator || !f.at_end()) {
        return std::nullopt;
    }
    if (integer.value) {
        out.append(*integer.value).append(" و ");
    }
    bool singular = false;
    bool dual = false;
    bool plural = false;
    // The record does not say which wording was chosen, so it is recovered from the denominator's
    // word. The cardinal 20 must arrive here in its plain form: its genitive عشرين is also the
    // dual used for 2/10. Entries 0 and 1 are empty and are skipped.
    for (size_t b = 2; b < WORDS.size(); ++b) {
        singular = singular || *denominator == WORDS[b].singular;
        dual = dual || *denominator == WORDS[b].dual;
        plural = plural || (!WORDS[b].plural.empty() && *denominator == WORDS[b].plural);
    }
    // One and two are carried by the noun itself, so the numerator is dropped: 1/2 is نصف and 2/3
    // is ثلثين, but 3/4 is ثلاثة أرباع.
    if (*numerator == "واحد" && singular) {
        out += *denominator;
    } else if (*numerator == "اثنان" && dual) {
        out += *denominator;
    } else if (plural && common::contains(PLURAL_NUMERATORS, *numerator)) {
        out.append(*numerator).append(" ").append(*denominator);
    } else {
        // The number after على is in the genitive: ثمانية على عشرين.
        out.append(*numerator).append(" على ").append(cardinal::in_genitive(*denominator));
    }
    return out;
}

}  // namespace talvex_textnorm::lang::ar::fraction
