#pragma once

// The one classifier of the Bulgarian grammar: a forward scan from each start that grows
// the span a character at a time, keeps flags of the classes the span may still belong to,
// and runs those classes' readers at every end where a span may stop. Most candidates carry
// their words at once; clock times, leva, measures, plain numbers and the word fallback are
// written by materialize.

#include "../../lattice.h"
#include "graph_utils.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::bg {

enum ClassId : int32_t {
    SYMBOL_CLASS = 0,
    ROMAN_CLASS = 1000,
    DATE_CLASS = 2000,
    TIME_CLASS = 3000,
    ELECTRONIC_CLASS = 4000,
    TELEPHONE_CLASS = 5000,
    MONEY_CLASS = 6000,
    MONEY_RANGE_CLASS = 7000,
    MEASURE_CLASS = 8000,
    FRACTION_CLASS = 9000,
    DECIMAL_CLASS = 10000,
    ORDINAL_CLASS = 11000,
    NUMBER_CLASS = 12000,
    WORD_CLASS = 13000,
};

// Where a span may end: white space, the ASCII marks but "&" and "\", and a few typographic marks.
bool boundary(char32_t c);
// Whether the en dash at `pos` subtracts in an equation ("10 – 3 = 7"): a minus, no range.
bool minus_dash(std::u32string_view chars, size_t pos);

// (cost + offset) in millionths, halves away from zero, saturating; NaN gives 0.
int64_t weight_of(double cost);

// The candidates of one end of a span: readers append eager readings or lazy candidates.
struct Sink {
    std::vector<lattice::Candidate> * out;
    size_t                            end;

    void eager(int32_t id, double offset, const std::vector<Reading> & readings) const;
    void fixed(int32_t id, int64_t weight, const std::vector<Reading> & readings) const;
    void lazy(int32_t id, int64_t weight, size_t count = 1) const;
};

// The class readers, each over the span text.
namespace readings {

std::vector<Reading> symbols(std::string_view span);
std::vector<Reading> superscript_power(std::string_view span);
// The names of ASCII letters as a formula spells them: "mc" ем це.
std::string spelled(std::string_view letters);
std::vector<Reading> formula(std::string_view span);
std::vector<Reading> roman(std::string_view span);
// A century, a school class or a floor in one or two digits before "век", "в.", "клас" or
// "етаж".
std::vector<Reading> century(std::string_view span);
// Two centuries joined by a hyphen, an en dash or "до", both Roman or both Arabic, the second
// later: "XVIII–XIX" осемнадесети–деветнадесети, "XV до XVII" петнадесети до седемнадесети.
std::optional<std::string> century_span(std::string_view text);
// "#новини" хаштаг новини, "@ivan_petrov" кльомба ivan долна черта petrov.
std::vector<Reading> hashtag_or_handle(std::string_view span);
// Digits and one or two letters in runs: "12а" дванадесет а, "B12" B дванадесет, "H1N1".
std::vector<Reading> lettered(std::string_view span);
// A compound written with digits, "3-стаен" тристаен: up to 19 or a round ten, a hyphen
// and five or more small Cyrillic letters.
std::vector<Reading> compound(std::string_view span);
// The word before a number with "г.": fewer than four digits with it are a year after a
// preposition such as "през" or "в", an age after "на" ("на 34 г." на тридесет и четири
// години) and else grams ("500 г.").
enum class BeforeYear { Other, Preposition, Na };
// The ISO date comes first, as ready tag text, when the span is one.
std::vector<Reading> date(std::string_view span, BeforeYear before, bool & iso);
// `at_hour`: "в", "във" or "около" stands before the span (dotted_time).
void time(std::string_view span, const Sink & sink, bool at_hour, bool from);
// The words of a clock time written with a comma or a full stop before "ч." ("18,30 ч."
// осемнадесет и тридесет часа), or none.
std::optional<std::string> hour_marked_time(std::string_view span, bool from = false);
// A clock time written with a point after a word such as "в" or "до" ("до 18.30"); minutes
// 01 to 12 are left to a day and a month but after "в", "във" or "около" (`at_hour`), which
// a date does not take ("в 12.10" в дванадесет и десет).
std::optional<std::string> dotted_time(std::string_view span, bool at_hour);
std::vector<Reading> electronic(std::string_view span);
std::vector<Reading> telephone(std::string_view span);
void money(std::string_view span, const Sink & sink);
// A part of one unit before it: "1/2 кг" половин килограм, "½ ч.л." половин чаена лъжичка, "3/4 л"
// три четвърти литър.
std::optional<std::string> fraction_measure(std::string_view span);
void measure(std::string_view span, const Sink & sink, bool from);
std::vector<Reading> fraction(std::string_view span);
// An ordinal written with a point, "1.", of at most three digits, is read only with the
// gender of the word after it, `point_gender`.
std::vector<Reading> ordinal(std::string_view span, std::optional<Gender> point_gender);

// The lazy readings materialize writes.
// A clock time at the start or the end of the day says its hours' word ("нула часа") unless
// `hour_word` follows it ("0:00 ч.").
std::optional<std::string> lazy_time(std::string_view span, int64_t weight, bool hour_word);
std::optional<std::string> lazy_money(std::string_view span);
std::optional<std::string> lazy_measure(std::string_view span);
std::optional<std::string> lazy_number(std::string_view span);

}  // namespace readings

// Whether `text` is a number the number class reads lazily, and its cost.
std::optional<double> plain_cardinal(std::string_view text);
bool serial_possible(std::string_view span);

class Classes : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::bg
