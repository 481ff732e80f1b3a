/*
 * Offers readings for fractions that start at `start`: fixed forms from a table, the Urdu idioms
 * for quarters and halves, single vulgar fraction characters after a number, slash forms with or
 * without a whole number, and ratings such as 4.5/5. `classify` tries these in turn and pushes
 * each one that fits, so one text can get several readings. Base weights rise from 750000 for
 * table rows through 850000 and 950000 for idioms to 1050000 for numerator and denominator forms,
 * and the weights of the cardinal readings used are added on top.
 */
#include "fraction.h"

#include "../../common.h"
#include "../lazy.h"
#include "cardinal.h"
#include "rows.h"

namespace talvex_textnorm::lang::ur::taggers::fraction {

namespace {

// The block of vulgar fraction characters that `VULGAR` covers. ¼, ½ and ¾ lie outside it, at
// U+00BC to U+00BE, and are matched by name in `classify`.
constexpr char32_t FIRST_VULGAR = 0x2150;
constexpr char32_t LAST_VULGAR = 0x215E;

struct Common {
    std::u32string   key;
    std::string_view reading;
};

const std::vector<Common> & common_fractions() {
    static const std::vector<Common> TABLE = [] {
        std::vector<Common> table;
        for (const TableRow & row : embedded_rows("ur-fractions.tsv")) {
            table.push_back({text::decode_utf8(row.first), row.second});
        }
        return table;
    }();
    return TABLE;
}

// Numerator and denominator words of U+2150 to U+215E.
struct Vulgar {
    std::string_view numerator;
    std::string_view denominator;
};
// Indexed by the character minus `FIRST_VULGAR`, so the order must follow the code points: ⅔ is
// U+2154, index 4, two over three.
const Vulgar VULGAR[] = {
    {"ایک", "سات"}, {"ایک", "نو"},   {"ایک", "دس"},   {"ایک", "تین"}, {"دو", "تین"},
    {"ایک", "پانچ"}, {"دو", "پانچ"}, {"تین", "پانچ"}, {"چار", "پانچ"}, {"ایک", "چھ"},
    {"پانچ", "چھ"}, {"ایک", "آٹھ"}, {"تین", "آٹھ"},  {"پانچ", "آٹھ"}, {"سات", "آٹھ"},
};

bool is_number_char(char32_t c) {
    return common::is_ascii_digit(c) || c == ',';
}
// Takes digits and commas in any arrangement; whether the run is a well-formed number is left to
// the cardinal readings.
size_t number_run_end(std::u32string_view chars, size_t pos) {
    while (pos < chars.size() && is_number_char(chars[pos])) {
        ++pos;
    }
    return pos;
}

// The end of `fraction` at `at`, written directly or after one space; 0 when absent.
size_t after_fraction(std::u32string_view chars, size_t at, char32_t fraction) {
    if (common::char_at(chars, at) == fraction) {
        return at + 1;
    }
    if (common::char_at(chars, at) == ' ' && common::char_at(chars, at + 1) == fraction) {
        return at + 2;
    }
    return 0;
}

// Builds one fraction tag by chained `field` calls, which write in call order, with the sign
// first. `done` closes the tag and moves the text out, so a Writer serves for one tag.
class Writer {
public:
    explicit Writer(bool negative) : tag_(out_, "fraction") {
        if (negative) {
            tag_.field("negative", "true");
        }
    }
    Writer & field(std::string_view name, std::string_view value) {
        tag_.field(name, value);
        return *this;
    }
    std::string done() {
        tag_.close();
        return std::move(out_);
    }

private:
    // Must stay declared before `tag_`: members are constructed in declaration order, and `tag_`
    // is given this string.
    std::string       out_;
    common::TagWriter tag_;
};

}  // namespace

const Boundaries & FRACTION_BOUNDARIES() {
    static const Boundaries SETS = [] {
        Boundaries sets;
        for (const Common & row : common_fractions()) {
            // `front()` and `back()` are undefined on an empty string, so a row with an empty key
            // is passed over.
            if (!row.key.empty()) {
                sets.first.push_back(row.key.front());
                sets.last.push_back(row.key.back());
            }
        }
        for (char32_t c = FIRST_VULGAR; c <= LAST_VULGAR; ++c) {
            sets.last.push_back(c);
        }
        return sets;
    }();
    return SETS;
}

// Entry n holds the word for n + 1, because پونے names the number a quarter short of the next one:
// 3¾ is "quarter less than four". The last entry, for 99, is one hundred and is set apart from the
// loop over 1 to 99.
const std::array<std::string, 100> & PAUNE_MAP() {
    static const std::array<std::string, 100> MAP = [] {
        std::array<std::string, 100> map;
        for (int n = 0; n < 99; ++n) {
            map[n] = std::string(cardinal::number_word(n + 1));
        }
        map[99] = "ایک سو";
        return map;
    }();
    return MAP;
}

void classify(std::u32string_view chars, size_t start, Sink & sink) {
    const bool negative = common::char_at(chars, start) == '-';
    // All forms are matched from `b`, behind the minus; the sign returns only as the `negative`
    // field.
    const size_t b = negative ? start + 1 : start;
    if (b >= chars.size()) {
        return;
    }
    const auto phrase = [&](size_t end, int64_t weight, const std::string & words) {
        sink.push(end, weight, 0, [&] { return Writer(negative).field("morphosyntactic_features", words).done(); });
    };
    for (const Common & row : common_fractions()) {
        if (common::starts_with(chars, b, row.key)) {
            phrase(b + row.key.size(), 750000, std::string(row.reading));
        }
    }
    // One and a half, two and a half.
    const char32_t first = chars[b];
    // 1½ and 2½ have words of their own. The fraction must follow this one digit directly or after
    // a space, so "12 1/2" does not match here. In "1 1/2" the digit and the four characters after
    // it give the end `b` + 5.
    if (first == '1' || first == '2') {
        const std::string word = first == '1' ? "ڈیڑھ" : "ڈھائی";
        if (common::starts_with(chars, b + 1, U" 1/2")) {
            phrase(b + 5, 850000, word);
        }
        if (size_t end = after_fraction(chars, b + 1, U'½')) {
            phrase(end, 850000, word);
        }
    }
    const size_t run_end = number_run_end(chars, b);
    const std::u32string_view run = chars.substr(b, run_end - b);
    // Admits 0 to 99 without a comma or a leading zero, which keeps `n` within the 100 entries of
    // `PAUNE_MAP`. "3 3/4" gives n = 3 and so پونے with the word for four.
    const bool plain_small = (run.size() == 1 || run.size() == 2) && run.find(U',') == std::u32string_view::npos &&
                             !(run.size() == 2 && run[0] == '0');
    if (plain_small) {
        const int n = run.size() == 1 ? run[0] - '0' : (run[0] - '0') * 10 + (run[1] - '0');
        const std::string words = "پونے " + PAUNE_MAP()[n];
        if (common::starts_with(chars, run_end, U" 3/4")) {
            phrase(run_end + 4, 850000, words);
        } else if (size_t end = after_fraction(chars, run_end, U'¾')) {
            phrase(end, 850000, words);
        }
    }
    if (!run.empty()) {
        // The callback runs for each cardinal reading of the whole number, so a number with two
        // readings yields two pushes per matching form.
        cardinal::enumerate_cardinal(run, [&](const cardinal::Reading & whole) {
            size_t end = common::starts_with(chars, run_end, U" 1/4") ? run_end + 4 : 0;
            if (end == 0) {
                end = after_fraction(chars, run_end, U'¼');
            }
            if (end != 0) {
                phrase(end, 950000 + whole.weight, lazy::tag([&] { return "سوا " + whole.words; }));
            }
            // One and two are left out because ڈیڑھ and ڈھائی were offered for them above.
            if (run != U"1" && run != U"2") {
                end = common::starts_with(chars, run_end, U" 1/2") ? run_end + 4 : 0;
                if (end == 0) {
                    end = after_fraction(chars, run_end, U'½');
                }
                if (end != 0) {
                    phrase(end, 950000 + whole.weight, lazy::tag([&] { return "ساڑھے " + whole.words; }));
                }
            }
            // The vulgar character may touch the number or follow one space, and the end depends
            // on which. From position 0, "3⅔" has it at 1 and ends at 2; "3 ⅔" has it at 2 and
            // ends at 3.
            const size_t at = common::char_at(chars, run_end) == ' ' ? run_end + 1 : run_end;
            const char32_t v = common::char_at(chars, at);
            const char32_t direct = common::char_at(chars, run_end);
            const char32_t vulgar = direct >= FIRST_VULGAR && direct <= LAST_VULGAR ? direct : v;
            if (vulgar >= FIRST_VULGAR && vulgar <= LAST_VULGAR) {
                const size_t vulgar_end = vulgar == direct ? run_end + 1 : at + 1;
                const Vulgar & parts = VULGAR[vulgar - FIRST_VULGAR];
                sink.push(vulgar_end, 1050000 + whole.weight, 0, [&] {
                    return Writer(negative)
                        .field("integer_part", whole.words)
                        .field("numerator", parts.numerator)
                        .field("denominator", parts.denominator)
                        .done();
                });
            }
        });
    }
    // Slash forms: the numerator starts at b, or after a whole number and one space.
    const auto slash = [&](size_t numerator_start, std::u32string_view whole) {
        const size_t numerator_end = number_run_end(chars, numerator_start);
        if (numerator_end == numerator_start) {
            return;
        }
        // The slash has a space on both sides or on neither. With the numerator at 0, "3/4" has
        // its slash at 1 and its denominator at 2; "3 / 4" has them at 2 and 4. One-sided spacing
        // is skipped.
        for (bool spaced : {false, true}) {
            const size_t at = spaced ? numerator_end + 1 : numerator_end;
            if ((spaced && common::char_at(chars, numerator_end) != ' ') || common::char_at(chars, at) != '/') {
                continue;
            }
            const size_t denominator_start = spaced ? at + 2 : at + 1;
            if (spaced && common::char_at(chars, at + 1) != ' ') {
                continue;
            }
            if (!spaced && common::char_at(chars, at + 1) == ' ') {
                continue;
            }
            const size_t denominator_end = number_run_end(chars, denominator_start);
            // The sink is asked before the nested enumeration below, so no number is read for an
            // end it does not want.
            if (denominator_end == denominator_start || !sink.wants(denominator_end)) {
                continue;
            }
            const std::u32string_view numerator = chars.substr(numerator_start, numerator_end - numerator_start);
            const std::u32string_view denominator =
                chars.substr(denominator_start, denominator_end - denominator_start);
            // `w` is null when there is no whole number. Otherwise each combination of whole,
            // numerator and denominator readings is pushed, with the sum of their weights.
            const auto offer = [&](const cardinal::Reading * w) {
                cardinal::enumerate_cardinal(numerator, [&](const cardinal::Reading & n) {
                    cardinal::enumerate_cardinal(denominator, [&](const cardinal::Reading & d) {
                        const int64_t weight = 1050000 + (w != nullptr ? w->weight : 0) + n.weight + d.weight;
                        sink.push(denominator_end, weight, 0, [&] {
                            Writer tag(negative);
                            if (w != nullptr) {
                                tag.field("integer_part", w->words);
                            }
                            return tag.field("numerator", n.words).field("denominator", d.words).done();
                        });
                    });
                });
            };
            if (whole.empty()) {
                offer(nullptr);
            } else {
                cardinal::enumerate_cardinal(whole, [&](const cardinal::Reading & w) { offer(&w); });
            }
        }
    };
    slash(b, {});
    // For "2 3/4" the call above finds no slash after the 2 and pushes nothing; this one starts at
    // the 3 with "2" as the whole. `run` must not be empty, as an empty `whole` means none.
    if (!run.empty() && common::char_at(chars, run_end) == ' ') {
        slash(run_end + 1, run);
    }
    // A decimal over a whole number, a rating: 4.5/5 چار اعشاریہ پانچ بٹا پانچ.
    const size_t tenths_end = common::char_at(chars, run_end) == '.' ? number_run_end(chars, run_end + 1) : run_end;
    const size_t denominator_end = tenths_end > run_end + 1 && common::char_at(chars, tenths_end) == '/'
                                       ? number_run_end(chars, tenths_end + 1)
                                       : tenths_end;
    const std::optional<std::string> tenths =
        denominator_end > tenths_end + 1 && sink.wants(denominator_end)
            ? cardinal::digitwise(chars.substr(run_end + 1, tenths_end - run_end - 1))
            : std::nullopt;
    if (!tenths) {
        return;
    }
    cardinal::enumerate_cardinal(run, [&](const cardinal::Reading & n) {
        cardinal::enumerate_cardinal(chars.substr(tenths_end + 1, denominator_end - tenths_end - 1),
                                     [&](const cardinal::Reading & d) {
                                         // The decimal goes into the numerator as one phrase, the
                                         // whole number, اعشاریہ and the digits after the point,
                                         // so no integer part is written.
                                         sink.push(denominator_end, 1050000 + n.weight + d.weight, 0, [&] {
                                             return Writer(negative)
                                                 .field("numerator", n.words + " اعشاریہ " + *tenths)
                                                 .field("denominator", d.words)
                                                 .done();
                                         });
                                     });
    });
}

}  // namespace talvex_textnorm::lang::ur::taggers::fraction
