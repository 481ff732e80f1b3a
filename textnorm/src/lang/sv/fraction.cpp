/*
 * Reads Swedish fractions, written with a slash or as a key of the vulgar-fraction table, alone or
 * after an integer, and turns them into tag text and then into words. classify starts at one
 * position, tries a rating, then hands the digit runs to fraction_body, which builds a
 * FractionRecipe for each reading and passes it to a callback. That callback decides whether the
 * recipe becomes a year pair, round-the-clock wording, nothing, or a fraction tag.
 * verbalize_fraction later takes the tag's fields, whose words are already Swedish, and joins them
 * with the right article or plural.
 */
#include "fraction.h"

#include "date.h"
#include "decimal.h"
#include "number.h"

#include "chars.h"

#include "../common.h"
#include "../../text.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace talvex_textnorm::lang::sv::fraction {

namespace {

constexpr int64_t WEIGHT = 1100000;
// Base of the identifiers: classify adds a counter that rises with each push, so readings from one
// start are numbered in the order they are found.
constexpr int32_t ID = 1300;

// The first characters of the table's keys, which let marker_possible reject most positions
// without a prefix search.
struct Initials {
    std::set<char32_t> first;
    bool               digit_or_space = false;
};

const Initials & initials() {
    static const Initials INITIALS = [] {
        Initials initials;
        for (const text::Row & row : vulgar_fractions().rows) {
            if (!row.key.empty()) {
                const char32_t c = common::first_char(row.key);
                initials.first.insert(c);
                // Remembers whether a key can begin with a digit or a space. If none does,
                // marker_possible skips such characters without a set lookup.
                initials.digit_or_space = initials.digit_or_space || common::is_ascii_digit(c) || text::is_lattice_space(c);
            }
        }
        return initials;
    }();
    return INITIALS;
}

// Whether the ASCII digits are a round number of thousands from 2000 to 99000, which has no
// ordinal of its own but names the part of a shutter speed: 1/8000 s is en åttatusendel sekund.
bool round_thousands(std::string_view digits) {
    // Digits that has_ordinal_groups accepts are left to number::ordinal, so the two ways of
    // forming an ordinal do not overlap.
    return digits.size() >= 4 && digits.size() <= 5 && digits[0] != '0' && common::ends_with(digits, "000") &&
           !number::has_ordinal_groups(digits);
}

// The ordinal of a denominator's digits, or none.
std::optional<std::string> denominator_ordinal(const std::string & digits) {
    if (round_thousands(digits)) {
        // The last three zeros become the word ending: "8000" leaves "8", giving "åttatusende",
        // which denominator_word then turns into "åttatusendel".
        const std::optional<std::string> thousands = number::cardinal(digits.substr(0, digits.size() - 3));
        return thousands ? std::optional<std::string>(*thousands + "tusende") : std::nullopt;
    }
    return number::ordinal(digits);
}

// Continues after a numerator that ends at `e`: finds the slash, then reports one recipe for each
// accepted digit run behind it. `wn` is the numerator's weight. With no slash at `e`, nothing is
// reported.
void slash_step(std::u32string_view chars, std::u32string_view numerator, size_t e, int64_t wn,
                const std::optional<IntegerPart> & integer, const Callback & callback) {
    size_t d = 0;
    if (common::char_at(chars, e) == '/') {
        // A slash is either tight or has one blank on both sides. The spaced form is also how a
        // division is written, so it is dropped when division_slash recognises one.
        d = e + 1;
    } else if (common::starts_with(chars, e, U" / ") && !common::division_slash(chars, e + 1, U"är lika med")) {
        d = e + 3;
    } else {
        return;
    }
    const int64_t wi = integer ? integer->weight_adjustment : 0;
    for (const cardinal::CardinalRecipe & denominator : cardinal::digit_runs(chars, d, false, false)) {
        const std::string digits = cardinal::ascii_digits(denominator.characters);
        // A denominator needs an ordinal to be spoken as a part. Round thousands are the
        // exception, and just under a numerator written exactly "1": 1/8000 passes this way,
        // 3/8000 does not.
        if (!number::has_ordinal_groups(digits) && !(numerator == U"1" && round_thousands(digits))) {
            continue;
        }
        FractionRecipe reading;
        reading.numerator.written = numerator;
        reading.denominator.written = denominator.characters;
        reading.end = denominator.end;
        // The weights of integer, numerator and denominator add up, so an adjustment on any of
        // them counts for the whole reading.
        reading.weight = wn + wi + denominator.weight_adjustment;
        if (integer) {
            reading.integer = integer->characters;
        }
        callback(reading);
    }
}

// The denominator word of an ordinal: "halv", or the ordinal with its ending turned into
// "del".
std::string denominator_word(const std::string & ordinal) {
    // Must come before the endings, where the last rule would make "andradel" of it.
    if (ordinal == "andra") {
        return "halv";
    }
    // The first match wins, so longer endings must stand before the short ones they contain:
    // "tionde" gives "tiondel", but "de" tried first would give "tiondedel". Plain cases fall
    // through to the short ones, as "tredje" to "tredjedel".
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> ENDINGS = {{
        {"ljarte", "ljarddel"},
        {"tionde", "tiondel"},
        {"tonde", "tondel"},
        {"ljonte", "ljondel"},
        {"lliarte", "lliarddel"},
        {"llionte", "lliondel"},
        {"tusende", "tusendel"},
        {"drade", "dradel"},
        {"te", "tedel"},
        {"de", "dedel"},
        {"je", "jedel"},
        {"a", "adel"},
    }};
    for (const auto & ending : ENDINGS) {
        if (common::ends_with(ordinal, ending.first)) {
            return ordinal.substr(0, ordinal.size() - ending.first.size()) + std::string(ending.second);
        }
    }
    return ordinal + "del";
}

}  // namespace

const text::Table & vulgar_fractions() {
    static const text::Table TABLE = common::embedded_table("sv-vulgar-fractions.tsv");
    return TABLE;
}

// Digits from the table win; without them the characters of the text are converted to ASCII
// digits. Code that looks at `written` alone therefore sees an empty numerator in a table reading.
std::string FractionNumber::digits() const {
    return table.empty() ? cardinal::ascii_digits(written) : std::string(table);
}

// Writes the fields in the order verbalize_fraction takes them: integer part, numerator,
// denominator. The denominator stays singular here, since the plural is formed when the tag is
// read aloud.
std::string FractionRecipe::render(bool neuter) const {
    std::string out;
    if (integer) {
        out += "integer_part: \"";
        number::cardinal_into(out, cardinal::ascii_digits(*integer), !neuter, false);
        out += "\" ";
    }
    std::string numerator_words;
    number::cardinal_into(numerator_words, numerator.digits(), true, false);
    out += "numerator: \"" + numerator_words + "\" denominator: \"";
    const std::optional<std::string> ordinal = denominator_ordinal(denominator.digits());
    std::string word = denominator_word(ordinal ? *ordinal : std::string());
    // The numerator is always asked for as "en", and the neuter article goes into the denominator
    // instead. For 1 1/2 år the fields are "ett", "en" and "ett halvt", from which
    // verbalize_fraction makes "ett och ett halvt".
    if (neuter && numerator_words == "en" && word == "halv") {
        word = "ett halvt";
    }
    out += word + "\"";
    return out;
}

// Compares by length, then as text, which is numeric order for digits without leading zeros and
// cannot overflow: 9/10 is decided by length, 3/4 by text. Equal parts and mixed numbers are not
// below one.
bool FractionRecipe::below_one() const {
    const std::string top = numerator.digits();
    const std::string bottom = denominator.digits();
    return !integer && (top.size() != bottom.size() ? top.size() < bottom.size() : top < bottom);
}

// A cheap gate before the real scans: steps over digits and spaces until a slash or another
// character settles it. True means a fraction may follow, not that one does; reaching the end or
// the lookahead limit gives false.
bool marker_possible(std::u32string_view chars, size_t pos) {
    const Initials & marks = initials();
    for (size_t i = pos; i < chars.size() && i - pos < MAX_MARKER_LOOKAHEAD; ++i) {
        const char32_t c = chars[i];
        if (c == '/') {
            return true;
        }
        if (common::is_ascii_digit(c) || text::is_lattice_space(c)) {
            if (marks.digit_or_space && marks.first.count(c) != 0) {
                return true;
            }
            continue;
        }
        return marks.first.count(c) != 0;
    }
    return false;
}

// The words of a year and the next one written with a slash ("2023/24", "1999/2000"), a
// season or a fiscal year, or none.
std::optional<std::string> year_pair(const FractionRecipe & reading) {
    // Each character becomes one byte, so the sizes below count characters. Anything but an ASCII
    // digit becomes 'x' and fails the digit checks, which also keeps it away from stoi.
    std::string first, second;
    for (const char32_t c : reading.numerator.written) {
        first.push_back(common::is_ascii_digit(c) ? static_cast<char>(c) : 'x');
    }
    for (const char32_t c : reading.denominator.written) {
        second.push_back(common::is_ascii_digit(c) ? static_cast<char>(c) : 'x');
    }
    // With exactly four digits, comparing text is comparing numbers, so this admits 1100 to 2099.
    if (reading.integer || first.size() != 4 || first < "1100" || first >= "2100" || !common::only_ascii_digits(first) ||
        (second.size() != 2 && second.size() != 4) || !common::only_ascii_digits(second)) {
        return std::nullopt;
    }
    // 2023 gives "2024", whose last two digits match the "24" of 2023/24. 1999/2000 compares all
    // four.
    const std::string next = std::to_string(std::stoi(first) + 1);
    if (second != (second.size() == 2 ? next.substr(2) : next)) {
        return std::nullopt;
    }
    // A leading zero is dropped before the cardinal is formed, so 2008/09 ends in the word for 9.
    // For 1999/00 the lone "0" left over gives no pair.
    const std::string_view tail_digits = second.size() == 2 && second[0] == '0' ? std::string_view(second).substr(1)
                                                                                 : std::string_view(second);
    const std::optional<std::string> tail = tail_digits == "0"         ? std::nullopt
                                            : second.size() == 2 ? number::cardinal(tail_digits)
                                                                 : date::format_year(second);
    if (!tail) {
        return std::nullopt;
    }
    return *date::format_year(first) + " " + *tail;
}

// Whether a neuter noun that is counted in parts follows the fraction ending at `end`:
// 1 1/2 år is ett och ett halvt år.
bool neuter_noun_after(std::u32string_view chars, size_t end) {
    static constexpr std::u32string_view NOUNS[] = {U"år", U"dygn", U"kilo", U"hekto", U"glas", U"paket"};
    if (common::char_at(chars, end) != ' ') {
        return false;
    }
    // The noun must follow one blank and end there: "glas" counts, "glass" does not.
    return std::any_of(std::begin(NOUNS), std::end(NOUNS), [&](std::u32string_view noun) {
        return common::starts_with(chars, end + 1, noun) &&
               !is_swedish_letter(common::char_at(chars, end + 1 + noun.size()));
    });
}

// 24/7 is round the clock, no fraction.
bool round_the_clock(const FractionRecipe & reading) {
    return !reading.integer && reading.numerator.written == U"24" && reading.denominator.written == U"7";
}

// A case number such as Dnr 2021/1234 is no fraction: its numerator has four digits or more,
// its denominator three or more.
bool case_number(const FractionRecipe & reading) {
    return !reading.integer && reading.numerator.digits().size() >= 4 && reading.denominator.digits().size() >= 3;
}

// Reports the readings that start at `pos`, in slash form, table form or both as the flags ask.
// `numerators` may carry digit runs already found at `pos` to save a second scan; null means scan
// here.
void fraction_body(std::u32string_view chars, size_t pos, const std::optional<IntegerPart> & integer, bool slash,
                   bool vulgar, const cardinal::DigitRuns * numerators, const Callback & callback) {
    if (slash) {
        const cardinal::DigitRuns runs = numerators != nullptr ? *numerators : cardinal::digit_runs(chars, pos, false, false);
        for (const cardinal::CardinalRecipe & n : runs) {
            slash_step(chars, chars.substr(pos, n.end - pos), n.end, n.weight_adjustment, integer, callback);
        }
    }
    if (vulgar) {
        const int64_t wi = integer ? integer->weight_adjustment : 0;
        for (const text::PrefixMatch & match : vulgar_fractions().prefix_matches(chars, pos)) {
            const std::string_view value = match.row->value;
            // A row's value holds the two numbers around a slash, so "1/2" would split into "1"
            // and "2". Rows without one are passed over.
            const size_t slash_at = value.find('/');
            if (slash_at == std::string_view::npos) {
                continue;
            }
            FractionRecipe reading;
            reading.numerator.table = value.substr(0, slash_at);
            reading.denominator.table = value.substr(slash_at + 1);
            reading.end = match.end;
            reading.weight = wi + match.row->weight;
            if (integer) {
                reading.integer = integer->characters;
            }
            callback(reading);
        }
    }
}

// The end of the run of up to `most` digits at `p`.
size_t digits_end(std::u32string_view chars, size_t p, size_t most) {
    size_t e = p;
    while (e < chars.size() && e - p < most && common::is_ascii_digit(chars[e])) {
        ++e;
    }
    return e;
}

// The words of a rating, a decimal out of a whole number: 4,5/5 is fyra komma fem av fem; a
// scale may keep one decimal (3,7/4,0).
std::optional<std::string> rating(std::u32string_view chars, size_t start, size_t & end) {
    const size_t comma = digits_end(chars, start, 2);
    if (comma == start || common::char_at(chars, comma) != ',') {
        return std::nullopt;
    }
    const size_t slash = digits_end(chars, comma + 1, 2);
    if (slash == comma + 1 || common::char_at(chars, slash) != '/') {
        return std::nullopt;
    }
    end = digits_end(chars, slash + 1, 3);
    const size_t scale_comma = end;
    const bool decimal_scale = end > slash + 1 && common::char_at(chars, end) == ',' &&
                               common::is_ascii_digit(common::char_at(chars, end + 1)) &&
                               !common::is_ascii_digit(common::char_at(chars, end + 2));
    if (decimal_scale) {
        end += 2;
    }
    // The rating must stand free. A fourth scale digit, a second slash, or a scale with two
    // decimals such as 3,7/4,05 leaves one of these characters at `end` and is refused.
    if (end == slash + 1 ||
        (end < chars.size() && (common::is_alphanumeric(chars[end]) || chars[end] == '/' || chars[end] == ','))) {
        return std::nullopt;
    }
    const auto digits = [chars](size_t from, size_t to) { return text::encode_utf8(chars.substr(from, to - from)); };
    const std::optional<std::string> whole = number::cardinal(digits(start, comma));
    const std::optional<std::string> scale = number::cardinal(digits(slash + 1, scale_comma));
    if (!whole || !scale) {
        return std::nullopt;
    }
    return *whole + " komma " + decimal::FractionalRecipe::render(chars.substr(comma + 1, slash - comma - 1)) + " av " +
           *scale + (decimal_scale ? " komma " + decimal::FractionalRecipe::render(chars.substr(end - 1, 1)) : "");
}

// `start` must lie inside `chars`, as its character is read at once. A sign is stepped over and
// kept as a flag for the tag.
void classify(std::u32string_view chars, size_t start, Sink & sink) {
    const bool negative = chars[start] == '-' || chars[start] == 0x2212;
    const size_t p = start + (negative ? 1 : 0);
    int32_t k = 0;
    size_t rating_end = 0;
    // Tried before the marker test, which stops at the comma of 4,5/5 and could end the call
    // there.
    if (const std::optional<std::string> words = negative ? std::nullopt : rating(chars, start, rating_end)) {
        sink.push(rating_end, WEIGHT, ID + k++, [&words] { return "cardinal { integer: \"" + *words + "\" }"; });
    }
    if (!marker_possible(chars, p)) {
        return;
    }
    // The order of tests matters: 1999/2000 also has the shape of a case number, so year pairs
    // come first. `k` is shared by reference, which keeps the numbering going across all bodies
    // and after a rating.
    const Callback push = [chars, &sink, &k, negative](const FractionRecipe & reading) {
        if (const std::optional<std::string> years = negative ? std::nullopt : year_pair(reading)) {
            sink.push(reading.end, WEIGHT, ID + k++,
                      [&years] { return "cardinal { integer: \"" + *years + "\" }"; });
            return;
        }
        if (!negative && round_the_clock(reading)) {
            sink.push(reading.end, WEIGHT, ID + k++, [] { return std::string("cardinal { integer: \"tjugofyra sju\" }"); });
            return;
        }
        if (case_number(reading)) {
            return;
        }
        const bool neuter = neuter_noun_after(chars, reading.end);
        sink.push(reading.end, WEIGHT, ID + k++, [&reading, negative, neuter] {
            return std::string("fraction { ") + (negative ? "negative: \"true\" " : "") + reading.render(neuter) + " }";
        });
    };
    const cardinal::DigitRuns runs = cardinal::digit_runs(chars, p, false, false);
    fraction_body(chars, p, std::nullopt, true, true, &runs, push);
    // Each run also serves as the integer of a mixed number. For "1 1/2" the run "1" ends at the
    // blank and the slash form is read just after it.
    for (const cardinal::CardinalRecipe & r : runs) {
        const IntegerPart integer{r.characters, r.weight_adjustment};
        if (common::char_at(chars, r.end) == ' ' && marker_possible(chars, r.end + 1)) {
            fraction_body(chars, r.end + 1, integer, true, false, nullptr, push);
        }
        // A table fraction may follow the integer directly or after several spaces, so `q` can
        // equal `r.end`. The slash form needs the blank, or the integer's digits would run into
        // the numerator's.
        size_t q = r.end;
        while (q < chars.size() && text::is_lattice_space(chars[q]) && q - r.end < MAX_MARKER_LOOKAHEAD) {
            ++q;
        }
        fraction_body(chars, q, integer, false, true, nullptr, push);
    }
}

}  // namespace talvex_textnorm::lang::sv::fraction

namespace talvex_textnorm::lang::sv {

// Fields are taken in the order render writes them, and a missing, leftover or malformed one
// rejects the tag. A negative field must be exactly "true".
std::optional<std::string> verbalize_fraction(const tag::FieldList & fields) {
    common::Fields cursor(fields);
    const common::Fields::Optional negative = cursor.opt("negative");
    const common::Fields::Optional integer = cursor.opt("integer_part");
    const std::optional<std::string_view> numerator = cursor.take("numerator");
    const std::optional<std::string_view> denominator = cursor.take("denominator");
    if (negative.error || integer.error || !numerator || !denominator || !cursor.at_end() ||
        (negative.value && *negative.value != "true")) {
        return std::nullopt;
    }
    std::string out = negative.value ? "minus " : "";
    if (integer.value) {
        out += *integer.value;
        out += " och ";
    }
    if (*numerator == "en" || *numerator == "ett") {
        // One part is "en halv", "en tredjedel": the bare denominator is no reading.
        if (!common::starts_with(*denominator, "ett ")) {
            out += "en ";
        }
        out += *denominator;
    } else {
        out += *numerator;
        out += ' ';
        // Any numerator other than one counts several parts, so the singular denominator of the
        // tag gets its plural here.
        out += number::pluralize_fraction_denominator(*denominator);
    }
    return out;
}

}  // namespace talvex_textnorm::lang::sv
