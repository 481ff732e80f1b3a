/*
 * Builds the Portuguese grammar from rewrites of the raw text, classifiers that propose tagged
 * spans, and the speaking of a tagged field. Pt::pre_classify() sends the text through a fixed
 * chain of rewrites, some written here, others taken from common with Portuguese words filled in.
 * The constructor registers the classifiers with their weights, and Pt::verbalize() picks the
 * function that speaks a field by the field's class name. The punctuation classifier is one shared
 * static that reads the whitelist's symbol table on first use. A rewrite with nothing to change,
 * or a field that cannot be spoken, gives an empty optional.
 */
#include "mod.h"

#include "graph_utils.h"
#include "taggers/article.h"
#include "taggers/cardinal.h"
#include "taggers/code.h"
#include "taggers/counted.h"
#include "taggers/date.h"
#include "taggers/decimal.h"
#include "taggers/electronic.h"
#include "taggers/fraction.h"
#include "taggers/measure.h"
#include "taggers/money.h"
#include "taggers/ordinal.h"
#include "taggers/range.h"
#include "taggers/ratio.h"
#include "taggers/roman.h"
#include "taggers/telephone.h"
#include "taggers/time.h"
#include "taggers/verse.h"
#include "taggers/whitelist.h"
#include "taggers/word.h"
#include "verbalizers/cardinal.h"
#include "verbalizers/date.h"
#include "verbalizers/decimal.h"
#include "verbalizers/electronic.h"
#include "verbalizers/fraction.h"
#include "verbalizers/measure.h"
#include "verbalizers/money.h"
#include "verbalizers/mod.h"
#include "verbalizers/ordinal.h"
#include "verbalizers/telephone.h"
#include "verbalizers/time.h"

#include <algorithm>

namespace talvex_textnorm::lang::pt {

// punct() reads this table on its first call, and Pt's constructor makes such a call, so neither
// may run before this object is constructed, for example from another static's initializer. The
// first field of a row is the symbol itself.
const common::SymbolTable WHITELIST_SYMBOLS("pt-whitelist-symbols.tsv");

namespace {

// The position is the digit, so the order must stay. The same ten words are written out again
// further down, as UTF-8 for the IBANs and the flight numbers and as UTF-32 for booking codes and
// hex literals; a changed word has to be changed there too.
constexpr std::array<std::u32string_view, 10> DIGIT_NAMES = {U"zero",  U"um",   U"dois", U"três", U"quatro",
                                                             U"cinco", U"seis", U"sete", U"oito", U"nove"};

// January first: the rewrites of dates get this list without any month numbers, so a name is tied
// to its month by position alone.
constexpr common::MonthNames MONTH_NAMES = {U"janeiro",  U"fevereiro", U"março",    U"abril",
                                            U"maio",     U"junho",     U"julho",    U"agosto",
                                            U"setembro", U"outubro",   U"novembro", U"dezembro"};

// For a tagger run through Spans this is a base, to which the adjustment of a single tag is added.
constexpr int64_t WHITELIST_WEIGHT = 1010000;
// Some classifiers are registered at this weight less one, which sets them just apart from the
// plain classes; an adjustment of a single unit in a tagger is enough to close that gap.
constexpr int64_t CLASS_WEIGHT = 1100000;
constexpr int64_t SPECIAL_WEIGHT = 1110000;  // telephone numbers and electronic addresses
// Far above the rest on purpose of scale: ninety class weights together make 99000000, still less
// than one word.
constexpr int64_t WORD_WEIGHT = 100000000;
// Lies between the special classes and the plain word, at a little under twice a class weight.
constexpr int64_t PUNCT_WEIGHT = 2100000;

using Verbalizer = std::optional<std::string> (*)(const tag::FieldList &);

// A protocol spelled, a domain, or a user name with or without a domain.
std::optional<std::string> electronic(const tag::FieldList & fields) {
    namespace el = verbalizers::electronic;
    // The two lists differ in el::domain() alone, so an entry found just in that table has no
    // effect on how a user name is read.
    const std::vector<const text::Table *> domains = {&el::domain(), &el::server(), &el::spoken()};
    const std::vector<const text::Table *> users = {&el::server(), &el::spoken()};
    common::Fields f(fields);
    std::string out;
    // The order of the fields decides the branch. The protocol branch asks for "domain" again
    // after this take has failed, which can succeed only because take() looks at the field that
    // comes next; a list that opens with the protocol therefore does not end up here.
    if (const std::optional<std::string_view> domain = f.take("domain")) {
        el::segment(*domain, domains, out);
    } else if (const std::optional<std::string_view> protocol = f.take("protocol")) {
        // The domain has to follow the protocol directly. It is taken before the test below, so
        // one condition covers both a missing domain and a protocol that holds a blank.
        const std::optional<std::string_view> after = f.take("domain");
        if (protocol->find(' ') != std::string_view::npos || !after) {
            return std::nullopt;
        }
        el::protocol(*protocol, out);
        out.push_back(' ');
        el::segment(*after, domains, out);
    } else if (const std::optional<std::string_view> user = f.take("username")) {
        // opt() tells a missing domain from a faulty one: an error gives up the whole reading,
        // while a domain that is just absent leads to the form for a bare user name.
        const common::Fields::Optional after = f.opt("domain");
        if (after.error) {
            return std::nullopt;
        }
        // With a domain the sign is said between the two parts, user, "arroba", domain; without
        // one it is said first, as for a handle such as "@ana".
        if (after.value) {
            el::segment(*user, users, out);
            out.append(" arroba ");
            el::segment(*after.value, domains, out);
        } else {
            out.append("arroba ");
            el::segment(*user, users, out);
        }
    } else {
        return std::nullopt;
    }
    f.preserve_order();
    // A field still unread at this point turns the reading down, so an unexpected extra field
    // gives nothing instead of a sentence that silently leaves it out.
    if (!f.at_end()) {
        return std::nullopt;
    }
    return out;
}

// Finds the function for a class by a plain search of a short table. A tag whose key is neither
// "name" nor listed here gets no reading from Pt::verbalize(), so a tagger that writes a new class
// name needs a row in this table.
Verbalizer class_verbalizer(std::string_view name) {
    static const std::pair<std::string_view, Verbalizer> CLASSES[] = {
        {"date", verbalizers::date::verbalize},           {"time", verbalizers::time::verbalize},
        {"money", verbalizers::money::verbalize},         {"decimal", verbalizers::decimal::verbalize},
        {"measure", verbalizers::measure::verbalize},     {"ordinal", verbalizers::ordinal::verbalize},
        {"fraction", verbalizers::fraction::verbalize},   {"cardinal", verbalizers::cardinal::verbalize},
        {"telephone", verbalizers::telephone::verbalize}, {"electronic", electronic},
    };
    for (const auto & [key, verbalizer] : CLASSES) {
        if (key == name) {
            return verbalizer;
        }
    }
    // The caller must test for this before calling through the pointer.
    return nullptr;
}

// Without the ",00" of a whole number before a currency's name: "12,00 reais" doze reais.
std::optional<std::u32string> without_zero_cents(std::u32string_view chars) {
    // Loaded once, on the first call, and then kept for all later texts.
    static const text::Table NAMES = common::embedded_table("pt-money-major-plural.tsv");
    // Stays empty until the first change, so untouched text is never copied and the caller can
    // tell "nothing to do" from a rewritten text. The other rewrites of this kind below work the
    // same way, with `copied` as the end of the input already dealt with.
    std::optional<std::u32string> out;
    size_t copied = 0;
    // Starts at 1 because the test looks at the character before; a comma that opens the text has
    // no number in front of it.
    for (size_t pos = 1; pos < chars.size(); ++pos) {
        if (chars[pos] != ',' || !common::is_ascii_digit(chars[pos - 1])) {
            continue;
        }
        const size_t end = common::zero_cents_end(chars, pos, {&NAMES});
        // zero_cents_end() gives back `pos` itself when no zero cents before a listed name stand
        // here. In "12,00 reais" the comma is at 2 and the end is 5, so "12" is copied and the
        // text goes on with " reais".
        if (end != pos) {
            if (!out) {
                out.emplace();
            }
            out->append(chars.substr(copied, pos - copied));
            copied = end;
        }
    }
    if (out) {
        // The rest after the last cut; without it the text would end at the last amount.
        out->append(chars.substr(copied));
    }
    return out;
}

// A number said alone, as an IBAN's check digits or a tyre's size are.
std::optional<std::string> number_said_alone(std::string_view digits) {
    // Digits that graph_digits() cannot read give nothing, and of its result just the words are
    // passed on. The function is handed over as a callback, to the IBAN classifier and to the tyre
    // size rewrite.
    const std::optional<taggers::cardinal::Words> number = taggers::cardinal::graph_digits(text::decode_utf8(digits));
    return number ? std::optional(number->words) : std::nullopt;
}

}  // namespace

namespace {

// The Portuguese name of an ASCII capital, as a code spelled out says it: "L" as "ele".
std::optional<std::string> letter_name(std::string_view letter) {
    static constexpr std::string_view NAMES[] = {
        "a",   "bê", "cê", "dê",  "é",    "efe",  "gê", "agá", "i",  "jota",   "capa", "ele",     "eme",
        "ene", "ó",  "pê", "quê", "erre", "esse", "tê", "u",   "vê", "dáblio", "xis",  "ípsilon", "zê"};
    // The length is counted in bytes, so an accented capital, two bytes in UTF-8, is turned down
    // here along with small letters, digits and empty input. This test also keeps the index below
    // inside the table.
    if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z') {
        return std::nullopt;
    }
    // The table runs from A to Z without gaps: "L" is 76 and "A" is 65, so the index is 11, which
    // holds "ele".
    return std::string(NAMES[letter[0] - 'A']);
}

}  // namespace

// Built on the first call and the same object from then on. The word tagger receives it in the
// constructor and Pt::punct() returns its address, so both work from one set of marks.
const common::Punctuation & punct() {
    static const common::Punctuation PUNCT = [] {
        std::vector<std::string> excluded;
        for (const std::vector<std::string> & row : WHITELIST_SYMBOLS.rows()) {
            // at() throws on a row without fields, so the symbol table must not hold an empty row.
            excluded.push_back(row.at(0));
        }
        // The square brackets are added to the shared default marks for Portuguese alone; the
        // symbols gathered above go in as the exclusions.
        return common::Punctuation(std::string(common::DEFAULT_MARKS) + "[]", excluded, PUNCT_WEIGHT);
    }();
    return PUNCT;
}

// Each classifier is entered twice: owned_ keeps it alive and classifiers_ holds a plain pointer
// to it. The two pushes belong together, since a classifier missing from classifiers_ would be
// owned here but not listed.
Pt::Pt() {
    auto add = [this](auto tagger, int64_t weight) {
        // Wraps a tagger in a Spans of its own type, so a tagger needs starts(), word_limit() and
        // tag() but no base class. It is moved into the wrapper, which then owns it.
        owned_.push_back(std::make_unique<graph_utils::Spans<decltype(tagger)>>(std::move(tagger), weight));
        // The pointer stays good when owned_ grows later, because growing moves the unique_ptr and
        // not the object it points to.
        classifiers_.push_back(owned_.back().get());
    };
    // The whitelist is registered at the lowest weight of the grammar, which it shares with the
    // glued formulas and the IBANs.
    add(taggers::whitelist::Whitelist(), WHITELIST_WEIGHT);
    add(taggers::date::Date(), CLASS_WEIGHT);
    add(taggers::time::Time(), CLASS_WEIGHT);
    add(taggers::measure::Measure(), CLASS_WEIGHT);
    add(taggers::fraction::Fraction(), CLASS_WEIGHT);
    add(taggers::decimal::Decimal(), CLASS_WEIGHT);
    add(taggers::ordinal::Ordinal(), CLASS_WEIGHT);
    // Article and the five classifiers after it take their weight themselves and are stored
    // directly, without the Spans frame, so the word limits and the sentence point handling of
    // Spans do not apply to them.
    owned_.push_back(std::make_unique<taggers::article::Article>(CLASS_WEIGHT - 1));
    classifiers_.push_back(owned_.back().get());
    // The one of this group that stays at the plain class weight, while its neighbours go one
    // below.
    owned_.push_back(std::make_unique<taggers::roman::Roman>(CLASS_WEIGHT));
    classifiers_.push_back(owned_.back().get());
    owned_.push_back(std::make_unique<taggers::verse::Verse>(CLASS_WEIGHT - 1));
    classifiers_.push_back(owned_.back().get());
    owned_.push_back(std::make_unique<taggers::ratio::Ratio>(CLASS_WEIGHT - 1));
    classifiers_.push_back(owned_.back().get());
    owned_.push_back(std::make_unique<taggers::range::Range>(CLASS_WEIGHT - 1));
    classifiers_.push_back(owned_.back().get());
    owned_.push_back(std::make_unique<taggers::code::Code>(CLASS_WEIGHT - 1));
    classifiers_.push_back(owned_.back().get());
    // Shares the whitelist's weight, 90000 below a class, so a formula is not weighed like an
    // ordinary number or measure.
    owned_.push_back(std::make_unique<common::GluedFormula>(
        common::GluedFormulaWords{"igual a", "ao quadrado", "ao cubo", common::spaced_letters, false, false, nullptr,
                                  true},
        WHITELIST_WEIGHT));
    classifiers_.push_back(owned_.back().get());
    add(taggers::Cardinal(), CLASS_WEIGHT);
    add(taggers::counted::Counted(), CLASS_WEIGHT);
    add(taggers::money::Money(), CLASS_WEIGHT);
    // Telephone numbers and addresses are registered 10000 above the classes, so a span that a
    // class and one of these both tag does not come out as a tie, unless an adjustment makes up
    // the difference.
    add(taggers::telephone::Telephone(), SPECIAL_WEIGHT);
    add(taggers::electronic::Electronic(), SPECIAL_WEIGHT);
    // The pt:: is needed: inside Pt the bare name would find the member function, which returns a
    // pointer, and not the function of the namespace, which returns the object.
    add(taggers::word::Word(pt::punct()), WORD_WEIGHT);
    // Takes its digit names as UTF-8, unlike the rewrites that use DIGIT_NAMES, and says a number
    // as a whole through number_said_alone().
    owned_.push_back(
        std::make_unique<common::Ibans>(std::array<std::string_view, 10>{"zero", "um", "dois", "três", "quatro",
                                                                         "cinco", "seis", "sete", "oito", "nove"},
                                        number_said_alone, U"PT", 23, WHITELIST_WEIGHT));
    classifiers_.push_back(owned_.back().get());
}

// Punctuation is handed out here and is not among classifiers_. The pointer is never null and
// leads to a static object, so the caller must not delete it.
const lattice::Classifier * Pt::punct() const {
    return &pt::punct();
}

// The text with the side after a coordinate's degrees in decimals written as its word
// ("38,72° N", "9,14° O" as "38,72° norte", "9,14° oeste"); nothing when it holds none.
std::optional<std::u32string> degree_sides(std::u32string_view chars) {
    // The words go in as north, south, east, west. The last argument is the letter that stands for
    // west, "O" as in oeste, where English would write W.
    return common::degree_sides(chars, {U"norte", U"sul", U"leste", U"oeste"}, 'O');
}

// The text with a degree sign after a number and before a height's word written as its word
// ("25° acima do horizonte" as "25 graus acima do horizonte"): a small number before the bare
// sign is else an ordinal. Nothing when it holds none.
std::optional<std::u32string> degrees_before_places(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    // Visits the degree signs from left to right; a sign that fails the test is left alone and
    // copied later with the text around it.
    for (size_t at = chars.find(U'\u00B0'); at != std::u32string_view::npos; at = chars.find(U'\u00B0', at + 1)) {
        // The test for position 0 comes first, since `at - 1` would otherwise wrap round. A sign
        // without "acima" or "abaixo" after it stays, so that "1°" can still be read as an
        // ordinal.
        if (at == 0 || !common::is_ascii_digit(chars[at - 1]) ||
            !common::any_word_after(chars, at + 1, {U"acima", U"abaixo"})) {
            continue;
        }
        // The singular needs a 1 that is not the end of a longer number: "1° acima" gives "1 grau
        // acima", while in "21° acima" the 2 before it makes "21 graus acima". A 1 at the very
        // start of the text counts as standing alone.
        const bool one = chars[at - 1] == '1' && (at < 2 || !common::is_alphanumeric(chars[at - 2]));
        if (!out) {
            out.emplace();
        }
        // In "25° acima" the sign is at 2: "25" is copied, " graus" is added and copying goes on
        // at 3 with " acima". The word brings its own blank in front because the sign was glued to
        // the number.
        out->append(chars.substr(copied, at - copied)).append(one ? U" grau" : U" graus");
        copied = at + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A range of decimals after "entre", its dash given as " a ", joins its ends by "e" as a range
// of whole numbers does ("entre 1,5 a 2,5 kg" entre um vírgula cinco e dois vírgula cinco quilos).
std::optional<std::u32string> decimal_ranges(std::u32string_view chars) {
    // In pre_classify() this runs after common::decimal_comma_ranges, which is given "a" as its
    // joining word, so a range typed with a dash can reach this function in the spaced form it
    // looks for.
    std::optional<std::u32string> out;
    // Walks over digits and over a comma that has a digit behind it. In "1,5 a" it stops at the
    // blank, and in "2, depois" before the comma, which belongs to the sentence. It returns its
    // start when no number begins there.
    const auto number_end = [&](size_t p) {
        while (p < chars.size() && (common::is_ascii_digit(chars[p]) ||
                                    (chars[p] == ',' && common::is_ascii_digit(common::char_at(chars, p + 1))))) {
            ++p;
        }
        return p;
    };
    // "entre " has six characters, and the bound asks for at least one more after it. Written as a
    // sum, it also holds for texts shorter than six, where a subtraction would wrap.
    for (size_t pos = 0; pos + 6 < chars.size(); ++pos) {
        if (!common::starts_with(chars, pos, U"entre ") && !common::starts_with(chars, pos, U"Entre ")) {
            continue;
        }
        // Keeps out longer words with the same ending, such as "dentre".
        if (pos > 0 && common::is_alphanumeric(chars[pos - 1])) {
            continue;
        }
        const size_t first = pos + 6;
        const size_t end = number_end(first);
        // Goes on only with a number, then " a ", then another digit; `end + 3` is the first
        // character after the blank that follows the "a".
        if (end == first || !common::starts_with(chars, end, U" a ") ||
            !common::is_ascii_digit(common::char_at(chars, end + 3))) {
            continue;
        }
        const size_t second_end = number_end(end + 3);
        const std::u32string_view both = chars.substr(first, second_end - first);
        // One comma in either number is enough. A range of two whole numbers, "entre 5 a 7", has
        // none and is left as it stands.
        if (both.find(U',') != std::u32string_view::npos) {
            if (!out) {
                // A full copy, changed in place below. One letter replaces another, so the length
                // stays the same and positions found in `chars` still fit the copy, for later
                // ranges too. In "entre 1,5 a 2,5 kg" the first number ends at 9 and the "a" at 10
                // becomes "e".
                out = std::u32string(chars);
            }
            (*out)[end + 1] = U'e';
        }
        // Goes on from the end of the first number; the loop's own step then passes the blank.
        pos = end;
    }
    // Runs on every text, with or without "entre", and has to come last: in "entre 10 a 20,00
    // reais" the comma is what marks a decimal range. Cutting ",00" first would leave two whole
    // numbers and the "a" would stay. As it is, the text becomes "entre 10 e 20,00 reais" and then
    // "entre 10 e 20 reais".
    if (std::optional<std::u32string> whole = without_zero_cents(out ? std::u32string_view(*out) : chars)) {
        return whole;
    }
    // No zero cents were found, so what the ranges gave is returned, which is empty when they
    // changed nothing either.
    return out;
}

namespace {

// The text with the point of each `mark` (three letters or a blank and two, then " . ") taken
// out where `drops(at)` holds for the mark at `at`.
template <class Drops>
std::optional<std::u32string> point_dropped(std::u32string_view chars, std::u32string_view mark, Drops drops) {
    // The offsets below are fixed, so `mark` must be six characters long: three to keep, a blank
    // and a point to drop, and a blank to keep. A mark of another shape would cut in the wrong
    // place.
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(mark); at != std::u32string_view::npos; at = chars.find(mark, at + mark.size())) {
        // A refused mark leaves `copied` where it is, so its point is carried over with the next
        // piece.
        if (!drops(at)) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        // In "2 un . x 1,99 €" the mark is at 1: "2 un" is copied up to 4, and copying goes on at
        // 6 with the blank before the "x", so a single blank is left between them.
        out->append(chars.substr(copied, at + 3 - copied));
        copied = at + 5;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The point of a shop's unit after a count, set apart before the text reaches the grammar, is
// unsaid inside the sentence: "2 un . x 1,99 €" as "2 un x 1,99 €".
std::optional<std::u32string> unit_point_dropped(std::u32string_view chars) {
    constexpr std::u32string_view UNIT = U" un . ";
    return point_dropped(chars, UNIT, [&](size_t at) {
        // The first character after the mark. char_at() gives 0 past the end, which the test below
        // takes as the end of the text.
        const char32_t next = common::char_at(chars, at + UNIT.size());
        // The count must touch the mark, whose own first character is the blank after the number.
        // At the end of the text or before a capital from A to Z the point may close the sentence
        // and is kept; a digit or a small letter after it lets it go.
        return at > 0 && common::is_ascii_digit(chars[at - 1]) && next != 0 && !(next >= 'A' && next <= 'Z');
    });
}

// The point of "min." after a count, set apart before the text reaches the grammar, is unsaid
// inside the sentence: "2 min . e depois" as "2 min e depois".
std::optional<std::u32string> minute_point_dropped(std::u32string_view chars) {
    constexpr std::u32string_view MIN = U"min . ";
    return point_dropped(chars, MIN, [&](size_t at) {
        // The mark has no blank in front, so both "2 min ." and "2min ." are met: a blank before
        // it is stepped over, and `digit` is the position just after where the number must end.
        const size_t digit = at > 0 && chars[at - 1] == ' ' ? at - 1 : at;
        const char32_t next = common::char_at(chars, at + MIN.size());
        // Stricter than the test for "un": just a small letter from a to z lets the point go, so
        // before a digit, a bracket or a capital it stays. `digit` can be 0 when the text opens
        // with a blank, hence the first test.
        return digit > 0 && common::is_ascii_digit(chars[digit - 1]) && next >= 'a' && next <= 'z';
    });
}

// The text with a blank before the comma, point or semicolon that closes a unit with a slash
// after a count, left glued when the unit ends in a point of its own: "2 mg/kg/dia, oral" as
// "2 mg/kg/dia , oral", "120 hab./km²." as "120 hab./km² ."; nothing when none stands so.
std::optional<std::u32string> unit_marks_apart(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    // Looks for the first letter of a unit, with a blank and a digit before it, so the first
    // possible place is 2.
    for (size_t p = 2; p < chars.size(); ++p) {
        if (chars[p - 1] != ' ' || !common::is_ascii_digit(chars[p - 2]) || !common::is_alphabetic(chars[p])) {
            continue;
        }
        size_t e = p;
        bool slash = false;
        // The word runs to the next plain blank and takes its closing mark along. It has at least
        // one character, so reading `chars[e - 1]` below is always in range.
        while (e < chars.size() && chars[e] != ' ') {
            slash = slash || chars[e] == '/';
            ++e;
        }
        const char32_t last = chars[e - 1];
        // Without a slash nothing happens, so "5 km," keeps its comma glued. The length test makes
        // room for the look at the character before the mark, which has to be a letter, ² or ³; a
        // word that ends in a digit and a mark is left alone.
        if (slash && e - p > 2 && text::among(U",.;", last) && chars[e - 2] != '.' &&
            (common::is_alphabetic(chars[e - 2]) || chars[e - 2] == U'²' || chars[e - 2] == U'³')) {
            if (!out) {
                out.emplace();
            }
            // In "2 mg/kg/dia, oral" the word runs from 2 to 12 and its comma is at 11. The text
            // up to 11 is copied, a blank is added, and copying goes on with the comma itself, so
            // nothing is lost.
            out->append(chars.substr(copied, e - 1 - copied)).append(U" ");
            copied = e - 1;
        }
        // Jumps to the blank after the word. The next place tried is the character behind that
        // blank, so a unit that directly follows a word ending in a digit is still found.
        p = e;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// "ed." after an ordinal's indicator, its point set apart before the text reaches the grammar,
// is an edition: "2.ª ed . (2019)" as "2.ª edição (2019)"; a point that ends the sentence stays.
std::optional<std::u32string> edition_after_ordinal(std::u32string_view chars) {
    constexpr std::u32string_view ED = U" ed .";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(ED); at != std::u32string_view::npos; at = chars.find(ED, at + 1)) {
        // The indicator must touch the mark's leading blank. "ed ." after any other word or after
        // a plain number is not taken for an edition.
        if (at == 0 || (chars[at - 1] != U'ª' && chars[at - 1] != U'º')) {
            continue;
        }
        // Skips the one character after the point, normally a blank, to see how the text goes on.
        const char32_t next = common::char_at(chars, at + ED.size() + 1);
        // The end of the text or a capital from A to Z means that the point also closes the
        // sentence.
        const bool ends = next == 0 || (next >= 'A' && next <= 'Z');
        if (!out) {
            out.emplace();
        }
        // In "2.ª ed . (2019)" the mark is at 3 and the next character is a bracket, so the point
        // goes and " (2019)" follows from 8. At the end of a sentence the point is written back
        // with a blank before it, set apart as it came in.
        out->append(chars.substr(copied, at - copied)).append(ends ? U" edição ." : U" edição");
        copied = at + ED.size();
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A cartridge's calibre with its maker written short, ".308 Win." (its point perhaps set apart
// by then): the maker by its name, the point kept, as hunters say "ponto trezentos e oito".
std::optional<std::u32string> calibres_named(std::u32string_view chars) {
    // " Win" is the beginning of both " Win ." and " Win.", so the forms with a point stand before
    // the bare one; the same holds for the other two makers. Keep that order when adding a name,
    // or the shorter form may match first and leave the point behind.
    return common::calibres_named(chars,
                                  {{U" Win .", U" Winchester"},
                                   {U" Rem .", U" Remington"},
                                   {U" Mag .", U" Magnum"},
                                   {U" Win.", U" Winchester"},
                                   {U" Win", U" Winchester"},
                                   {U" Rem.", U" Remington"},
                                   {U" Rem", U" Remington"},
                                   {U" Mag.", U" Magnum"},
                                   {U" Mag", U" Magnum"}},
                                  {}, common::MakerPointKept::at_sentence_end, true);
}

// A printer's speed in ppm, "Impressora laser 25 ppm": páginas por minuto where the text names a printer;
// elsewhere ppm stays parts per million.
std::optional<std::u32string> printer_speeds(std::u32string_view chars) {
    // The stems lack their first letter, so "Impressora" and "impressora", "Imprime" and
    // "imprimir" are met with one entry each.
    return common::printer_speeds_as(chars, {U"mpressora", U"mprim"}, U"páginas por minuto");
}

// "al." before a small letter and its bracket is a paragraph of a law, its point perhaps set
// apart by then: "n.º 1, al. a)" as "n.º 1, alínea a)"; "et al." stays.
std::optional<std::u32string> law_letters(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(U"al"); at != std::u32string_view::npos; at = chars.find(U"al", at + 1)) {
        // Position of the point: 2 after the start in "al.", 3 in "al ." where it has been set
        // apart.
        const size_t point = at + 2 + (common::char_at(chars, at + 2) == ' ' ? 1 : 0);
        const size_t letter = point + 2;
        const char32_t c = common::char_at(chars, letter);
        // Each look ahead goes through char_at(), so a text that breaks off early simply fails the
        // test. The character before keeps out words that end in "al", such as "real", and the
        // bracket after a single small letter keeps out "et al. (2019)".
        if ((at > 0 && common::is_alphanumeric(chars[at - 1])) || common::char_at(chars, point) != '.' ||
            common::char_at(chars, point + 1) != ' ' || c < 'a' || c > 'z' ||
            common::char_at(chars, letter + 1) != ')') {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        // In "n.º 1, al. a)" the match is at 7, the point at 9 and the letter at 11. The text up
        // to 7 is copied, "alínea " is added, and copying goes on with "a)"; the blank before the
        // letter comes from the added word.
        out->append(chars.substr(copied, at - copied)).append(U"alínea ");
        copied = letter;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

}  // namespace

// A result spaced between its teams reads as glued: "Benfica 1 - 1 Porto"; a comparison sign
// glued to a number as spaced: "<0,5 g", a hex literal its digits: "0x80070005"; so a degree sign
// spaced from its scale: "25º C"; a decimal range reads "a" at its dash: "3,9-6,1"; "3 kg x
// 2,49 €" reads "vezes" at its x, so does a screw's size: "M6x40".
// An oil's grade reads its W as a letter: "5W-30"; a unit after a scale word its name.
// A lens's aperture reads its letter and number: "f/2.8"; a gap to a leader its minutes and
// seconds: "+1:05"; a side after decimal degrees its word: "38,72° N"; degrees before a
// height's word theirs: "25° acima"; a duration's minutes and seconds their numbers: "2 h 01
// min 09 s".
std::optional<std::u32string> Pt::pre_classify(std::u32string_view chars) const {
    // The order of the list matters, since later rewrites rely on the form that earlier ones
    // leave. A new entry has to go before any rule that would read its text in another sense, and
    // after the ones whose output it needs. A rewrite returns nothing when it finds nothing to
    // change.
    return common::rewrite_in_turn(
        chars, std::nullopt,
        {// "Dec −05° 23′ 28″": an angle with blanks or a sign reads glued, its sign said.
         [](std::u32string_view c) {
             return common::signed_angles_as(
                 c, {U"menos", U"mais", /*zeros_kept=*/true, /*primes_only=*/true, U" .,;:!?)"});
         },
         // "50/60 Hz": two mains frequencies, no fraction.
         [](std::u32string_view c) { return common::slashed_frequencies_as(c, U"ou"); },
         // "−4/+6 s": a watch's rate, from its loss to its gain.
         [](std::u32string_view c) { return common::signed_slash_pairs_as(c, {U"a"}); },
         // "ETA 14:35Z": a clock in UTC before its zulu.
         [](std::u32string_view c) { return common::zulu_times_as(c, U"zulu", /*hours_and_minutes_only=*/true); },
         // "7a+": a sport climbing grade's plus.
         [](std::u32string_view c) {
             return common::sport_climbing_grades_as(c, {U"mais", letter_name});
         },
         // "UIAA VI+": a climbing grade in Roman numerals, its sign said.
         [](std::u32string_view c) {
             return common::climbing_grades_said(c, {U"UIAA", U"grau", U"Grau"}, {}, true, true, U"mais", U"menos");
         },
         // "Proa 090°": a heading's degrees without their leading zero.
         [](std::u32string_view c) { return common::degree_zeros_dropped(c); },
         // "30°–35°": a range of degrees, one unit said.
         [](std::u32string_view c) { return common::degree_range_first_signs_dropped(c); },
         // "316L": a steel's grade, no litres.
         [](std::u32string_view c) { return common::steel_grades_as(c, U"ele"); },
         // "RA 05h 35m 17s": a right ascension's hours, minutes and seconds.
         [](std::u32string_view c) {
             // The singular forms bring their own numeral, "uma" for the feminine hora and "um"
             // for minuto and segundo. The plurals are given without one, since their number stays
             // in the text.
             return common::hour_minute_second_marks_as(
                 c, {U"uma hora", U"horas", U"um minuto", U"minutos", U"um segundo", U"segundos"},
                 common::CLOCK_MARKS_WITH_SECONDS);
         },
         // A test statistic's symbol before its sign: "χ²(2) = 8,34" qui-quadrado dois igual a.
         [](std::u32string_view c) {
             return common::statistic_symbols_named(c, {{U"χ²", U"qui-quadrado"}, {U"t", U"t"}, {U"F", U"F"}},
                                                    U"igual a", common::StatisticFreedoms::apart, false);
         },
         // "λ = 532 nm", "η = 0,85": a Greek letter as a symbol, by its name.
         [](std::u32string_view c) {
             // Letters not in this list get no name from this rule. The Greek mu is one of them;
             // other rules of the chain meet it as the micro prefix of a unit, as in μF.
             return common::greek_symbols_named(c,
                                                {{U"α", U"alfa"},
                                                 {U"β", U"beta"},
                                                 {U"γ", U"gama"},
                                                 {U"δ", U"delta"},
                                                 {U"ε", U"épsilon"},
                                                 {U"η", U"eta"},
                                                 {U"θ", U"teta"},
                                                 {U"λ", U"lambda"},
                                                 {U"ρ", U"rô"},
                                                 {U"σ", U"sigma"},
                                                 {U"τ", U"tau"},
                                                 {U"φ", U"fi"},
                                                 {U"ω", U"ômega"}},
                                                letter_name);
         },
         // "UN 1203": a dangerous good's number, digit by digit.
         [](std::u32string_view c) { return common::code_digits_after_words_named(c, {U"UN"}, DIGIT_NAMES, U"", 4); },
         // "x32010": a guitar grip, string by string.
         [](std::u32string_view c) { return common::guitar_grips_apart(c, U"xis", DIGIT_NAMES, false); },
         // "compasso 3/4": três por quatro, a time signature.
         [](std::u32string_view c) {
             return common::time_signatures_said(c, {U"compasso", U"Compasso", U"compassos", U"Compassos"}, {},
                                                 common::time_signature_as(U" por "));
         },
         // "2,39:1": a picture format, no clock time.
         [](std::u32string_view c) { return common::picture_formats_as(c, U"para 1", 1, U".,:/+-", true); },
         // "relação 1:16,7": um para dezesseis vírgula sete, no race time.
         [](std::u32string_view c) {
             // Some entries are stems: "dilu" fits diluição and diluir, "propor" fits proporção,
             // "mistur" fits mistura. The second list holds the small words that may stand between
             // such a word and the ratio.
             return common::ratio_colons_as(
                 c,
                 {U"dilu", U"propor", U"escala", U"mistur", U"razão", U"relação", U"rácio", U"ratio", U"roe", U"swr"},
                 {U"de", U"em", U"na", U"a"}, U"para");
         },
         [](std::u32string_view c) { return common::tyre_sizes_said(c, U"barra", number_said_alone, letter_name); },
         [](std::u32string_view c) { return common::isins_spelled(c, letter_name, DIGIT_NAMES); }, calibres_named,
         [](std::u32string_view c) {
             return common::measure_slashes_as(
                 c, {U"V", U"A", U"mA", U"kV", U"kA", U"m", U"min", U"µF", U"μF", U"nF", U"pF"},
                 {U"V", U"A", U"mA", U"kV", U"kA", U"m", U"min"}, U",.", U" , ");
         },
         // 37-622: a tyre's ETRTO size, no range.
         [](std::u32string_view c) { return common::tyre_etrto_sizes_as(c, U" , "); },
         // 700×25C: a road tyre's rim and width, no unit in its letter.
         [](std::u32string_view c) { return common::rim_tyre_sizes_as(c, U"C"); },
         [](std::u32string_view c) {
             // Capital and small forms are separate entries here and in other word lists of the
             // chain, so a word that can open a sentence has to be added in both.
             return common::size_pairs_after_words_as(c, {U"Pedaleiro", U"pedaleiro", U"Cremalheira", U"cremalheira"},
                                                      U" ");
         },
         [](std::u32string_view c) {
             return common::grade_signs_as(c, {U"energética", U"Classe", U"classe"}, U"mais", U"menos");
         },
         [](std::u32string_view c) {
             return common::thermal_transmittance_units_as(c, U"watts por metro quadrado kelvin");
         },
         [](std::u32string_view c) { return common::grouped_shares_of_totals_as(c, U".", U"de"); },
         [](std::u32string_view c) {
             return common::numbers_paired_after_words_as(c, {U"foto", U"carta", U"imagem"}, U" de ");
         },
         [](std::u32string_view c) {
             return common::short_labels_before_numbers_named(c, {{U"Inv.", U"número de inventário"},
                                                                  {U"Tab.", U"tabela"},
                                                                  {U"tab.", U"tabela"},
                                                                  {U"Cat.", U"número de catálogo"},
                                                                  {U"Alt.", U"altura"},
                                                                  {U"alt.", U"altura"},
                                                                  {U"Larg.", U"largura"},
                                                                  {U"larg.", U"largura"}});
         },
         [](std::u32string_view c) {
             return common::amount_slashes_as(c, {U"€", U"R$", U"$"}, U" ou ");
         },
         [](std::u32string_view c) {
             return common::hyphened_references_after_labels_apart(
                 c, {U"Ref.ª", U"Ref.", U"ref.", U"Referência", U"referência", U"Apólice", U"apólice", U"n.º"}, U" , ");
         },
         [](std::u32string_view c) { return common::processor_models_apart(c, letter_name); },
         [](std::u32string_view c) { return common::concrete_classes_apart(c, U"cê", U"barra"); },
         [](std::u32string_view c) { return common::letter_ranges_as(c, letter_name, U"a"); },
         [](std::u32string_view c) {
             // The names stand in quarter order, since nothing but the position ties a name to its
             // number.
             return common::lettered_quarters_named(
                 c, U'T', {U"primeiro trimestre", U"segundo trimestre", U"terceiro trimestre", U"quarto trimestre"},
                 U"de");
         },
         [](std::u32string_view c) {
             return common::fraction_units_as(c, {{U"polegadas", U"de polegada"}, {U"polegada", U"de polegada"}}, U"");
         },
         [](std::u32string_view c) { return common::filtration_rate_units_as(c, U"mililitros por minuto por"); },
         [](std::u32string_view c) {
             return common::inverse_units_as(c, {{U"mol", U"por mol"}, {U"s", U"por segundo"}, {U"K", U"por kelvin"}});
         },
         [](std::u32string_view c) { return common::reaction_signs_as(c, U"+", U"produz"); },
         [](std::u32string_view c) { return common::delta_signs_as(c, U"delta", U"igual a"); },
         [](std::u32string_view c) {
             return common::fold_counts_before_words_as(c, {U"por dia", U"ao dia", U"por semana"}, U"x", U"vezes");
         },
         [](std::u32string_view c) { return common::month_point_years_named(c, MONTH_NAMES, U" de "); },
         [](std::u32string_view c) {
             return common::value_arrows_as(c, {U"alto", U"baixo", U"subida", U"descida"});
         },
         [](std::u32string_view c) {
             // Two characters that look the same are covered: U+00B5, the micro sign, and U+03BC,
             // the Greek letter. Each comes with a small and a capital l, which makes four
             // entries; the escapes keep the pairs apart for the reader.
             return common::units_per_count_as(c, {{U"\u00B5l", U"por microlitro"},
                                                   {U"\u00B5L", U"por microlitro"},
                                                   {U"\u03BCl", U"por microlitro"},
                                                   {U"\u03BCL", U"por microlitro"}});
         },
         [](std::u32string_view c) {
             return common::standard_years_apart(c, {U"ISO", U"EN", U"IEC", U"ISO/IEC", U"NP"}, U" de ");
         },
         [](std::u32string_view c) { return common::court_case_numbers_as(c, letter_name, U"barra"); },
         [](std::u32string_view c) {
             return common::codes_after_words_spelled(
                 c,
                 {U"reserva", U"Reserva", U"rastreio", U"Rastreio", U"rastreamento", U"PNR", U"encomenda", U"Lote",
                  U"lote", U"VIN", U"chassi", U"Chassi"},
                 letter_name,
                 {U"zero", U"um", U"dois", U"três", U"quatro", U"cinco", U"seis", U"sete", U"oito", U"nove"});
         },
         [](std::u32string_view c) {
             return common::flight_numbers_said(
                 c, {U"Voo", U"voo"},
                 {"zero", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove"});
         },
         common::counted_capitals_apart, common::times_before_capital_words_dropped,
         [](std::u32string_view c) { return common::chroma_subsamplings_as(c, U" ", U""); },
         [](std::u32string_view c) {
             return common::quarters_before_years_named(
                 c, {U"primeiro trimestre", U"segundo trimestre", U"terceiro trimestre", U"quarto trimestre"}, U"de");
         },
         [](std::u32string_view c) {
             return common::percent_marks_as(c, {{U"vol", U"volume"}, {U"Vol", U"volume"}});
         },
         [](std::u32string_view c) { return common::film_speed_ranges_as(c, U"a"); },
         [](std::u32string_view c) {
             return common::extension_marks_as(c, {U"ext", U"Ext"}, U"extensão");
         },
         [](std::u32string_view c) {
             // The same helper is used three times in this chain, and the word list decides what
             // is said at the slash: "sobre" for eyesight here, "de" for episodes and for marks
             // further down. A word should therefore stand in one of the lists only.
             return common::marks_out_of_as(c, {U"visão", U"acuidade", U"visual", U"visus"}, U"sobre");
         },
         [](std::u32string_view c) { return common::bit_depths_as(c, U"bits", U" "); },
         [](std::u32string_view c) { return common::speaker_sensitivity_slashes_as(c, U" com ", U" a "); },
         common::frame_rate_letters_apart,
         [](std::u32string_view c) { return common::glued_times_before_numbers_as(c, U"×"); },
         [](std::u32string_view c) { return common::lettered_measure_dashes_as(c, U"a", U""); },
         [](std::u32string_view c) {
             return common::per_person_marks_after_prices_as(c, {U"€", U"$", U"£", U"R$", U"euros", U"reais", U"EUR"},
                                                             U"por pessoa");
         },
         [](std::u32string_view c) { return common::times_signs_before_slashes_as(c, U"vezes", U"vez"); },
         [](std::u32string_view c) { return common::energy_per_area_years_as(c, U"por", U"ano"); },
         [](std::u32string_view c) { return common::update_numbers_apart(c); },
         [](std::u32string_view c) { return common::service_codes_said(c, U"asterisco", U"cerquilha"); },
         [](std::u32string_view c) {
             return common::build_numbers_after_words_pointed(c, {U"Build", U"build", U"Compilação", U"compilação"},
                                                              U"ponto", 1);
         },
         [](std::u32string_view c) {
             return common::code_digits_after_labels_apart(c, {U"Squawk", U"squawk", U"Transponder", U"transponder"});
         },
         // "T+00:02:30": a mission's time after its launch.
         [](std::u32string_view c) {
             return common::countdown_clocks_as(
                 c, U"menos", U"mais", {{U"hora", U"minuto", U"segundo"}, {U"horas", U"minutos", U"segundos"}});
         },
         [](std::u32string_view c) { return common::countdown_signs_as(c, U"menos", U"mais"); },
         [](std::u32string_view c) { return common::counts_per_hours_as(c, U"por"); },
         [](std::u32string_view c) {
             return common::counts_plus_before_nouns_as(c, {U"anos", U"meses", U"semanas", U"dias", U"horas"},
                                                        U"mais de ", U"");
         },
         [](std::u32string_view c) {
             return common::memory_storage_slashes_as(c, {U"GB", U"TB", U"MB"}, U"e");
         },
         [](std::u32string_view c) {
             return common::three_digit_scores_after_words_as(
                 c, {U"resultado", U"Resultado", U"placar", U"Placar", U"venceu por", U"perdeu por"}, U"a");
         },
         [](std::u32string_view c) {
             return common::serial_number_digits_apart(
                 c, {U"cartão terminado em", U"cartão terminado com", U"conta terminada em"});
         },
         [](std::u32string_view c) { return common::formula_equivalent_suffixes_named(c, U"equivalente"); },
         [](std::u32string_view c) {
             return common::code_groups_after_words_apart(c, {U"microchip", U"Microchip", U"n.º", U"nº"}, U"");
         },
         [](std::u32string_view c) {
             return common::slashed_reference_codes_spelled(
                 c, {U"ref.", U"Ref.", U"referência", U"Referência", U"Matrícula", U"matrícula"}, letter_name, U" , ",
                 U"barra");
         },
         [](std::u32string_view c) {
             return common::lettered_part_numbers_spelled(
                 c, {U"referência", U"Referência", U"peça nº", U"Peça nº", U"LOTE", U"Lote", U"lote"}, letter_name,
                 U" , ");
         },
         [](std::u32string_view c) {
             return common::mixed_part_numbers_spelled(c, {U"ref.", U"Ref.", U"n.º", U"nº", U"N.º", U"Nº"}, letter_name,
                                                       U" , ");
         },
         // "tamanho 36/38 (40/42)": the bracketed pair is the next size, no fraction.
         [](std::u32string_view c) {
             return common::size_pairs_after_words_as(c, {U"tamanho", U"Tamanho"}, U" ", false,
                                                      common::SizePairs::BracketedClosed);
         },
         // "PAO 12M", "Schnee 45/180 cm", "96 kHz/24 bits", "1 ml/10 kg", "episódio 5/10": months, two
         // depths, a rate and a depth, a dose for a weight, an episode of a season's.
         [](std::u32string_view c) {
             // The callback ignores the count it is given and answers with the plural. The view it
             // returns points to a string literal, so it stays valid after the call.
             return common::opened_months_as(
                 c, {U"PAO", U"PAO:"}, [](unsigned) { return std::u32string_view(U"meses"); }, true, true);
         },
         [](std::u32string_view c) { return common::depth_pairs_as(c, {U"cm"}, U" e ", common::spaced_unit_depths()); },
         [](std::u32string_view c) { return common::unit_slashes_before_counts_as(c, {U"kHz"}, U" , "); },
         [](std::u32string_view c) {
             return common::unit_slashes_before_counts_as(c, {U"ml", U"mL", U"mg", U"g"}, U" para cada ");
         },
         [](std::u32string_view c) { return common::marks_out_of_as(c, {U"episódio"}, U"de"); },
         // "38/42 remontes": lifts open of all.
         [](std::u32string_view c) {
             return common::counts_of_totals_before_words_as(c, {U"pistas", U"teleféricos"}, U"de", true);
         },
         // "Jo 3,16": João capítulo três, versículo dezesseis, no decimal.
         [](std::u32string_view c) {
             // Full names are mapped to themselves so that "João 3,16" is known as a verse just as
             // "Jo 3,16" is. "1 Jo" has an entry of its own, because the number in front belongs
             // to the name of the book and is said as "primeira de".
             return common::verse_references_as(
                 c,
                 {{U"Gn", U"Gênesis"},
                  {U"Gênesis", U"Gênesis"},
                  {U"Êx", U"Êxodo"},
                  {U"Êxodo", U"Êxodo"},
                  {U"Sl", U"Salmos"},
                  {U"Salmos", U"Salmos"},
                  {U"Salmo", U"Salmo"},
                  {U"Pv", U"Provérbios"},
                  {U"Provérbios", U"Provérbios"},
                  {U"Is", U"Isaías"},
                  {U"Isaías", U"Isaías"},
                  {U"Mt", U"Mateus"},
                  {U"Mateus", U"Mateus"},
                  {U"Mc", U"Marcos"},
                  {U"Marcos", U"Marcos"},
                  {U"Lc", U"Lucas"},
                  {U"Lucas", U"Lucas"},
                  {U"1 Jo", U"primeira de João"},
                  {U"Jo", U"João"},
                  {U"João", U"João"},
                  {U"At", U"Atos"},
                  {U"Atos", U"Atos"},
                  {U"Rm", U"Romanos"},
                  {U"Romanos", U"Romanos"},
                  {U"1 Co", U"primeira aos Coríntios"},
                  {U"2 Co", U"segunda aos Coríntios"},
                  {U"Gl", U"Gálatas"},
                  {U"Ef", U"Efésios"},
                  {U"Fp", U"Filipenses"},

                  {U"Hebreus", U"Hebreus"},
                  {U"Tg", U"Tiago"},
                  {U"Ap", U"Apocalipse"},
                  {U"Apocalipse", U"Apocalipse"}},
                 {U"capítulo", U"versículo", U"versículos", U"", U"a", U"e seguintes", U"", U" , "});
         },
         [](std::u32string_view c) { return common::clothing_size_slashes_as(c, U", "); },
         [](std::u32string_view c) {
             return common::letter_size_pairs_apart(c, {U"tamanho", U"Tamanho", U"tam.", U"Tam."},
                                                    common::SizeWordAt::before, U", ");
         },
         // "♩ = 120": a metronome mark.
         [](std::u32string_view c) {
             return common::metronome_marks_as(c, {{U"♩", U"semínima"}}, U"igual a", {false, false});
         },
         common::waist_length_slashes_apart,
         [](std::u32string_view c) {
             return common::runtime_marks_as_minutes(
                 c, {U"dura", U"duração", U"Duração", U"duração de", U"Duração de", U"filme de", U"durou"}, U"minutos");
         },
         [](std::u32string_view c) {
             return common::durations_after_words(c, {U"duração", U"Duração"}, {U"h", U"min", U"s"}, {U"h", U"horas"});
         },
         [](std::u32string_view c) { return common::order_code_signs_as(c, U"n.º"); },
         [](std::u32string_view c) { return common::rating_stars_named(c, U"estrela", U"estrelas"); },
         [](std::u32string_view c) { return common::number_triples_apart(c, {U"NPK"}, U" - "); },
         [](std::u32string_view c) {
             return common::numbered_letters_apart(
                 c, {U"n.º", U"nº", U"Fig.", U"fig.", U"Figura", U"figura", U"Tabela", U"tabela"});
         },
         [](std::u32string_view c) {
             return common::order_number_signs_as(c, U"n.º", {U"cor", U"color"});
         },
         [](std::u32string_view c) { return common::rate_at_signs_as(c, U"a"); }, common::alternating_volts,
         [](std::u32string_view c) { return common::pace_blank_before_per_km_dropped(c, true); },
         [](std::u32string_view c) {
             return common::account_digits_apart(
                 c, {U"conta", U"Conta", U"conta n.º", U"conta nº", U"NIB", U"cliente", U"contrato", U"rastreio"});
         },
         common::masked_card_digits_apart, [](std::u32string_view c) { return common::sided_angle_points_as(c, U','); },
         [](std::u32string_view c) { return common::lap_times_as(c, U",", false, U"min", U"s", true); },
         [](std::u32string_view c) {
             return common::marks_out_of_as(
                 c,
                 {U"nota", U"Nota", U"nota de", U"Nota de", U"classificação", U"classificação de", U"pontuação",
                  U"pontuação de", U"volta", U"Volta", U"média", U"Média", U"exame", U"tirou", U"teve", U"andar"},
                 U"de");
         },
         [](std::u32string_view c) { return common::dice_rolls_as(c, U"dê"); },
         [](std::u32string_view c) { return common::split_points_as(c, U','); },
         [](std::u32string_view c) {
             return common::platform_letters_apart(
                 c, {U"linha", U"Linha", U"plataforma", U"Plataforma", U"cais", U"Cais"});
         },
         [](std::u32string_view c) {
             // Ranges of days come before the rules for a single day and month that follow, so
             // both ends are still in their written form when the range is looked for.
             return common::day_month_point_ranges_named(c, MONTH_NAMES, U" de ", U"a", {U"a"});
         },
         [](std::u32string_view c) {
             return common::closed_day_months_after_words_named(
                 c,
                 {U"segunda-feira", U"terça-feira", U"quarta-feira", U"quinta-feira", U"sexta-feira", U"sábado",
                  U"domingo", U"Segunda-feira", U"Terça-feira", U"Quarta-feira", U"Quinta-feira", U"Sexta-feira",
                  U"Sábado", U"Domingo", U"até", U"Até"},
                 MONTH_NAMES, U" de ");
         },
         [](std::u32string_view c) {
             return common::day_month_points_after_words_named(
                 c, {U"de", U"De", U"a", U"em", U"até", U"desde", U"Desde"}, MONTH_NAMES, U" de ");
         },
         [](std::u32string_view c) { return common::day_month_point_rejoined(c, U'0'); },
         [](std::u32string_view c) { return common::date_ranges_joined(c, U"a", {U"a"}); }, law_letters, printer_speeds,
         [](std::u32string_view c) { return common::decimal_slash_as(c, U',', U" de "); },
         [](std::u32string_view c) { return common::sign_between_measures(c, U"por"); },
         [](std::u32string_view c) { return common::apertures(c, U',', U"a"); },
         // f(x) = 2x − 1: a function's value, "f de x".
         [](std::u32string_view c) { return common::function_values_as(c, U"de"); },
         // "94/100 pontos": noventa e quatro de cem pontos.
         [](std::u32string_view c) { return common::marks_out_of_before_words_as(c, {U"ponto"}, U"de"); },
         [](std::u32string_view c) { return common::race_gaps(c, U"mais", U"min", U"min", U"s", U"s"); },
         common::glue_spaced_scores, common::glue_degree_scale, common::duration_zeros_dropped,
         [](std::u32string_view c) {
             return common::clock_tenths_as_units(c, U',', {U"às", U"Às", U"as", U"das", U"Das", U"à", U"À"}, U"e");
         },
         [](std::u32string_view c) { return common::race_tenths_as_units(c, U','); }, common::spaced_comparison_signs,
         [](std::u32string_view c) {
             return common::hex_literal_words(
                 c, {U"zero", U"um", U"dois", U"três", U"quatro", U"cinco", U"seis", U"sete", U"oito", U"nove"});
         },
         [](std::u32string_view c) { return common::decimal_range_after(c, U"entre", U"e"); },
         [](std::u32string_view c) { return common::decimal_comma_ranges(c, U"a", U"entre"); }, decimal_ranges,
         unit_point_dropped, minute_point_dropped, edition_after_ordinal, unit_marks_apart,
         [](std::u32string_view c) { return common::times_after_unit(c, U"vezes"); },
         [](std::u32string_view c) { return common::screw_sizes(c, U"vezes"); },
         [](std::u32string_view c) { return common::oil_grades(c, U"dáblio"); }, degree_sides, degrees_before_places,
         [](std::u32string_view c) {
             // Longer entries stand before the ones they contain: "mil milhões de " before
             // "milhões de ", and "km²" before "km". Both the European and the Brazilian words for
             // the scale are listed, and each phrase ends in the blank that comes before the unit.
             return common::units_after_scale(
                 c, {U"mil milhões de ", U"milhões de ", U"milhão de ", U"bilhões de ", U"biliões de ", U"mil "},
                 {{U"km²", U"quilômetros quadrados"},
                  {U"km", U"quilômetros"},
                  {U"kg", U"quilos"},
                  {U"t", U"toneladas"},
                  {U"ha", U"hectares"},
                  {U"m³", U"metros cúbicos"},
                  {U"€", U"euros"},
                  {U"$", U"dólares"},
                  {U"£", U"libras"}});
         },
         // "(* 1823, † 1901)", "⚭ 1870": a family record's signs of birth, death and marriage.
         [](std::u32string_view c) { return common::life_signs_as(c, U"nascimento", U"falecimento"); },
         [](std::u32string_view c) { return common::marriage_signs_as(c, U"casamento"); },
         // "5×1000 m @ 3:45": a repetition's pace, no clock time.
         [](std::u32string_view c) {
             return common::paces_after_at_as(
                 c, common::worded_paces(U"a", U"minuto", U"minutos", U"segundo", U"segundos"));
         },
         // "10⁶ células/ml": a count per millilitre.
         [](std::u32string_view c) {
             return common::counted_nouns_per_unit_as(
                 c, {{U"ml", U"por mililitro"}, {U"mL", U"por mililitro"}, {U"µl", U"por microlitro"}});
         },
         // "DDR5-6000": the module's speed reads as a number.
         [](std::u32string_view c) { return common::memory_speed_hyphens_as(c, U" "); }});
}

// Tells whether a string anywhere in the field, at any depth of nested fields, holds a quotation
// mark. Such a value has to go through verbalizers::expand() before a verbalizer reads it. Values
// that are neither text nor nested fields do not count, and an empty list of nested fields gives
// false.
bool needs_expand(const tag::Field & field) {
    if (field.value.kind == tag::Value::Kind::String) {
        return field.value.text.find('"') != std::string_view::npos;
    }
    return field.value.kind == tag::Value::Kind::Dict &&
           std::any_of(field.value.dict.begin(), field.value.dict.end(), needs_expand);
}

std::optional<std::string> Pt::verbalize(const tag::FieldList & fields) const {
    // Speaks one token at a time: an empty list or one with several fields gets no reading.
    if (fields.size() != 1) {
        return std::nullopt;
    }
    const tag::Field & field = fields[0];
    if (field.key == "name") {
        // A plain word must not hold an ordinary blank. A no-break space passes this test and is
        // turned into a blank on return, so "São Paulo" can travel as one word if the two parts
        // are joined that way.
        if (field.value.kind != tag::Value::Kind::String || field.value.text.find(' ') != std::string_view::npos) {
            return std::nullopt;
        }
        return common::nbsp_as_space(field.value.text);
    }
    // Apart from "name", a field must be a class with fields of its own; this check comes before
    // the value is read as a list below.
    if (field.value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    const Verbalizer verbalizer = class_verbalizer(field.key);
    if (verbalizer == nullptr) {
        return std::nullopt;
    }
    // Looks at the fields inside the class. If none holds a quotation mark, the verbalizer gets
    // them as they are and the expansion is skipped.
    const bool glued = std::any_of(field.value.dict.begin(), field.value.dict.end(), needs_expand);
    const std::optional<std::string> spoken =
        verbalizer(glued ? verbalizers::expand(field.value.dict) : field.value.dict);
    // The verbalizer could not read this combination of fields; the caller gets the same empty
    // answer as for an unknown class.
    if (!spoken) {
        return std::nullopt;
    }
    // As with plain words, no-break spaces serve to hold parts together up to this point and leave
    // as ordinary blanks.
    return common::nbsp_as_space(*spoken);
}

const pipeline::Grammar & grammar() {
    // Built on the first call, which C++ guards when several threads arrive at once, and shared as
    // a constant from then on. The constructor calls punct(), so the punctuation object is
    // finished earlier and, by the reverse order of destruction, outlives the grammar that uses
    // it.
    static const Pt GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::pt
