/*
 * Turns numbers written in digits with a decimal comma, a point, several points, a short count
 * suffix or a following quantity word into tagged French words. Decimal::candidates runs three
 * direct readers, which push finished tags, and then lazy::propose; materialize hands the same
 * object to the lazy helper, so generate describes the comma and quantity readings for both. Those
 * readings are first tried against a lazy::Skip, and text goes to the target only where it wants
 * that end. frac_branch picks how a fraction is split and fraction_words speaks that split, so the
 * two must change together.
 */
#include "decimals.h"

#include "time.h"

#include "../../common.h"

namespace talvex_textnorm::lang::fr::taggers::decimals {

namespace {

// Base weight of the comma and quantity readings, to which the fraction's branch cost and the
// quantity row's weight are added. The three direct readers use 1010000 instead.
constexpr int64_t WEIGHT = 1100000;
constexpr std::string_view ENDING = " preserve_order: true }";

// True also when `from` is at or past the end. frac_branch relies on this: "25" tested from 2
// counts as a pair with nothing but zeros after it.
bool zeros_from(std::u32string_view d, size_t from) {
    for (size_t i = from; i < d.size(); ++i) {
        if (d[i] != '0') {
            return false;
        }
    }
    return true;
}

// Zero is handled before the lookup; the lookup's result is dereferenced directly, so `c` has to
// be a digit.
void write_digit_or_zero(char32_t c, lazy::Out & out) {
    out.push_str(c == '0' ? std::string_view("zéro") : std::string_view(*cardinal::digit(c)));
}

int32_t id_of(cardinal::Reading r) {
    return r == cardinal::EXACT ? 0 : 100;
}

// Comma numbers whose integer part, written at chars[s, comma), reads as `integer`.
void comma_readings(std::u32string_view chars, size_t pos, size_t s, size_t comma, std::u32string_view integer,
                    lazy::Target & target) {
    // `s` is one past `pos` when a minus sign was read, and equal to it otherwise.
    const bool negative = s != pos;
    lazy::Skip skip;
    // A trial run: head opens a quoted field before it knows whether the integer can be read, so a
    // failure has to show up here, before anything reaches the target.
    const std::optional<cardinal::Reading> r = head(negative, integer, skip);
    if (!r) {
        return;
    }
    auto write = [&](std::u32string_view fraction, const Branch & branch, lazy::Out & out) {
        head(negative, integer, out);
        out.push_str(" fractional_part: \"");
        fraction_words(fraction, branch, out);
        out.push('"');
    };
    // Each longer run of fraction digits is a reading of its own: "3,25" is offered as "3,2" with
    // weight 1099990 and as "3,25" with weight 1099980.
    for (size_t end = comma + 1; end < chars.size() && cardinal::is_ascii_digit(chars[end]);) {
        ++end;
        const std::u32string_view fraction = chars.substr(comma + 1, end - comma - 1);
        const std::optional<Branch> branch = frac_branch(fraction);
        // A fraction with no reading only skips this length, since a longer one may still work:
        // "1203" has no branch, while "120" before it does.
        if (!branch || !fraction_words(fraction, *branch, skip)) {
            continue;
        }
        if (end < chars.size() && chars[end] == ' ') {
            // Quantity words are matched just after the single space, and each match ends a
            // separate reading, beside the one without a quantity below.
            for (const text::PrefixMatch & m : quantities().prefix_matches(chars, end + 1)) {
                if (target.wants(m.end)) {
                    write(fraction, *branch, target.out());
                    finish(target.out(), m.row->value);
                }
                target.reading(m.end, WEIGHT + branch->cost + m.row->weight, id_of(*r));
            }
        }
        if (target.wants(end)) {
            write(fraction, *branch, target.out());
            target.out().push_str(ENDING);
        }
        target.reading(end, WEIGHT + branch->cost, id_of(*r));
    }
}

// Whole numbers of up to six digits (any spaces between them) before a quantity word.
void quantity_readings(std::u32string_view chars, size_t pos, size_t s, lazy::Target & target) {
    std::u32string digits;
    for (size_t i = s; i < chars.size(); ++i) {
        if (cardinal::is_ascii_digit(chars[i])) {
            // A seventh digit ends the search, but readings already reported at earlier spaces
            // stay.
            if (digits.size() == 6) {
                return;
            }
            digits.push_back(chars[i]);
            continue;
        }
        if (chars[i] != ' ') {
            return;
        }
        const std::vector<text::PrefixMatch> matches = quantities().prefix_matches(chars, i + 1);
        // The space may only separate digit groups: in "12 500 millions" nothing matches after
        // "12", so the scan goes on and tries "12500" at the next space.
        if (matches.empty()) {
            continue;
        }
        lazy::Skip skip;
        const std::optional<cardinal::Reading> r = head(s != pos, digits, skip);
        if (!r) {
            continue;
        }
        for (const text::PrefixMatch & m : matches) {
            if (target.wants(m.end)) {
                head(s != pos, digits, target.out());
                finish(target.out(), m.row->value);
            }
            target.reading(m.end, WEIGHT + m.row->weight, id_of(*r));
        }
    }
}

// The digits after a point: a number, or digit by digit after a zero, 2.05: deux point zéro cinq.
void write_after_point(std::u32string_view digits, lazy::Out & out) {
    // Reads the first digit unchecked, so `digits` must not be empty.
    if (digits[0] != '0') {
        cardinal::reading_into(digits, out);
        return;
    }
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0) {
            out.push(' ');
        }
        write_digit_or_zero(digits[i], out);
    }
}

// A point before one or two digits, as a frequency or a version is written: 98.5 FM,
// quatre-vingt-dix-huit point cinq (three digits after it group thousands, but after a zero; four whole
// digits or more group none: 8471.30). An article of
// a law reads its parts without the point: l'article 49.3, quarante-neuf trois.
void point_reading(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    const auto after = [&](std::u32string_view word) {
        // The length test comes first because `pos - word.size()` is unsigned and would wrap near
        // the start of the text.
        return pos >= word.size() && chars.substr(pos - word.size(), word.size()) == word;
    };
    // The number may not begin inside a longer one: in "12.5" the position of the "2" is refused
    // because a digit stands before it.
    if ((pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || chars[pos - 1] == '.' || chars[pos - 1] == ',')) ||
        time::dotted_clock(chars, pos)) {
        return;
    }
    const bool law = after(U"article ") || after(U"Article ") || after(U"art. ") || after(U"Art. ");
    size_t point = pos;
    // Scans up to seven digits although six are allowed, so that a number that is too long is seen
    // and refused below and not cut short.
    while (point < chars.size() && point - pos < 7 && cardinal::is_ascii_digit(chars[point])) {
        ++point;
    }
    // No thousands follow a lone zero: 0.001, zéro point zéro zéro un.
    const size_t most = point == pos + 1 && chars[pos] == '0' ? 6 : 2;
    size_t end = point + 1;
    // Takes one digit more than `most` for the same reason: in "1.234" all three digits are
    // consumed, `end - point` becomes 4, and the test against 3 refuses it.
    while (end < chars.size() && end - point <= most + 1 && cardinal::is_ascii_digit(chars[end])) {
        ++end;
    }
    // The bounds test on `point` precedes the access to chars[point]. Also refused are a leading
    // zero on a longer whole part ("05.3") and a tail that continues the number ("2.4.1"). A point
    // or comma with no digit after it is accepted, so "98.5." at the end of a sentence still
    // reads.
    if (point == pos || point - pos > 6 || point >= chars.size() || chars[point] != '.' || end == point + 1 ||
        end - point > most + 1 || (chars[pos] == '0' && point > pos + 1) ||
        (end < chars.size() &&
         (common::is_alphanumeric(chars[end]) || ((chars[end] == '.' || chars[end] == ',') && end + 1 < chars.size() &&
                                                  cardinal::is_ascii_digit(chars[end + 1]))))) {
        return;
    }
    std::string words;
    lazy::Text writer(words);
    cardinal::reading_into(chars.substr(pos, point - pos), writer);
    writer.push_str(law ? " " : " point ");
    write_after_point(chars.substr(point + 1, end - point - 1), writer);
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(words));
    out.push_back({std::move(tag), end, 1010000, 0});
}

// A version or an address in three or more numbers, "2.4.1": deux point quatre point un; so a
// version with a build, "10.0.19045".
void dotted_reading(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    std::optional<common::DottedNumbers> dotted = common::dotted_numbers(chars, pos);
    // The build form is tried only when the general dotted form finds nothing, so at most one
    // candidate is pushed.
    if (!dotted) {
        dotted = common::build_version(chars, pos);
    }
    if (!dotted) {
        return;
    }
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(dotted_words(chars, pos, *dotted)));
    out.push_back({std::move(tag), dotted->end, 1010000, 0});
}

// A count written short, as in social media: 10k, dix mille; 1,2M, un virgule deux million.
void short_count(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    const std::optional<common::ShortCount> count = common::short_count(chars, pos);
    if (!count) {
        return;
    }
    // True when the whole part is exactly "1". Then "1k" becomes "mille" with no "un" before it,
    // and "1M" keeps the singular "million", where "10M" takes "millions".
    const bool single = count->whole_end == pos + 1 && chars[pos] == '1';
    std::string words;
    lazy::Text writer(words);
    if (count->scale == 'k' && single) {
        writer.push_str("mille");
    } else {
        cardinal::reading_into(chars.substr(pos, count->whole_end - pos), writer);
        // A null `tenth` means no decimal was written; the character '0' is not null and would be
        // spoken as "zéro".
        if (count->tenth) {
            writer.push_str(" virgule ");
            write_digit_or_zero(count->tenth, writer);
        }
        writer.push_str(count->scale == 'k' ? " mille" : single ? " million" : " millions");
    }
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(words));
    out.push_back({std::move(tag), count->end, 1010000, 0});
}

}  // namespace

// `starts` holds the index after each point, so the first number ends at starts[0] - 1 and there
// must be at least one entry. For "2.4.1" at 0, starts {2, 4} and end 5 give the ranges [0,1),
// [2,3) and [4,5).
std::string dotted_words(std::u32string_view chars, size_t pos, const common::DottedNumbers & dotted) {
    std::string words;
    lazy::Text writer(words);
    cardinal::reading_into(chars.substr(pos, dotted.starts[0] - 1 - pos), writer);
    for (size_t i = 0; i < dotted.starts.size(); ++i) {
        const size_t end = i + 1 < dotted.starts.size() ? dotted.starts[i + 1] - 1 : dotted.end;
        writer.push_str(" point ");
        write_after_point(chars.substr(dotted.starts[i], end - dotted.starts[i]), writer);
    }
    return words;
}

// Loaded on first use and kept for the life of the program, so the references handed out stay
// valid.
const text::Table & quantities() {
    static const text::Table QUANTITIES = common::embedded_table("fr-quantities.tsv");
    return QUANTITIES;
}

const std::vector<std::u32string> & quantity_words() {
    static const std::vector<std::u32string> QUANTITY_WORDS = [] {
        std::vector<std::u32string> words;
        for (const text::Row & row : quantities().rows) {
            words.push_back(text::decode_utf8(row.value));
        }
        return words;
    }();
    return QUANTITY_WORDS;
}

// Chooses how to split the fraction digits; the first matching test wins, so their order matters.
// "500" also fits the pair test below but is taken as hundreds, and "20" is taken as a pair before
// the single-digit test.
std::optional<Branch> frac_branch(std::u32string_view d) {
    const size_t n = d.size();
    // Three digits that end in a zero read as hundreds: "1,250" un virgule deux cent cinquante.
    if (n == 3 && cardinal::is_non_zero_digit(d[0]) && d[2] == '0') {
        return Branch{2, 10, 0};
    }
    if (n > 1 && cardinal::is_non_zero_digit(d[0]) && zeros_from(d, 2)) {
        return Branch{1, -20, 0};
    }
    // Looks for the fewest pairs, at least two, that leave an easy tail: none or one digit, two
    // digits starting with zero, or only zeros. "12345" gives two pairs and a 5; "123456" goes on
    // to three pairs. A pair starting with zero ends the search.
    for (size_t i = 0; 2 * i + 1 < n; ++i) {
        if (!cardinal::is_non_zero_digit(d[2 * i])) {
            break;
        }
        const size_t r = n - (2 * i + 2);
        if (i >= 1 && (r <= 1 || (r == 2 && d[2 * i + 2] == '0') || zeros_from(d, 2 * i + 2))) {
            return Branch{3, -20, i + 1};
        }
    }
    // Must come before d[0] is read below.
    if (n == 0) {
        return std::nullopt;
    }
    // Reached by a single digit or by a run of zeros, since longer fractions such as "20" or "500"
    // have returned already.
    if (zeros_from(d, 1)) {
        return Branch{0, -10, 0};
    }
    if (d[0] == '0') {
        return Branch{4, 0, 0};
    }
    if (n > 2 && zeros_from(d, 3)) {
        return Branch{2, 10, 0};
    }
    return std::nullopt;
}

// Expects the branch frac_branch gave for the same digits. It can return false after writing part
// of the words, which is why comma_readings runs it on a Skip first.
bool fraction_words(std::u32string_view d, const Branch & branch, lazy::Out & out) {
    size_t read = 0;
    switch (branch.number) {
    case 0:
        write_digit_or_zero(d[0], out);
        read = 1;
        break;
    case 1:
        if (!cardinal::w_double(d[0], d[1], out)) {
            return false;
        }
        read = 2;
        break;
    case 2:
        if (!cardinal::w_hundreds(d.substr(0, 3), out)) {
            return false;
        }
        read = 3;
        break;
    case 3:
        for (size_t p = 0; p < branch.pairs; ++p) {
            if (p > 0) {
                out.push(' ');
            }
            if (!cardinal::w_double(d[2 * p], d[2 * p + 1], out)) {
                return false;
            }
        }
        read = 2 * branch.pairs;
        break;
    default:
        out.push_str("zéro");
        read = 1;
        break;
    }
    // Digits the branch did not cover are spoken singly: "2000" is the pair 20 and then "zéro
    // zéro".
    for (size_t i = read; i < d.size(); ++i) {
        out.push(' ');
        write_digit_or_zero(d[i], out);
    }
    return true;
}

// Leaves the decimal block open; the caller closes it with finish or ENDING. On nullopt the quote
// is still open too, so that output is unusable.
std::optional<cardinal::Reading> head(bool negative, std::u32string_view chars, lazy::Out & out) {
    out.push_str(negative ? "decimal { negative: \"true\" integer_part: \"" : "decimal { integer_part: \"");
    const cardinal::Reading r = cardinal::reading_into(chars, out);
    if (r == cardinal::NONE) {
        return std::nullopt;
    }
    out.push('"');
    return r;
}

void finish(lazy::Out & out, std::string_view quantity) {
    out.push_str(" quantity: \"");
    out.push_str(quantity);
    out.push('"');
    out.push_str(ENDING);
}

void Decimal::generate(std::u32string_view chars, size_t pos, lazy::Target & target) const {
    // Reads chars[pos] directly, so `pos` must lie inside the text.
    const size_t s = cardinal::is_minus(chars[pos]) ? pos + 1 : pos;
    if (s >= chars.size() || !cardinal::is_ascii_digit(chars[s]) || cardinal::range_dash_at(chars, pos)) {
        return;
    }
    cardinal::digit_prefixes(chars, s, [&](size_t end) {
        if (end + 1 < chars.size() && chars[end] == ',' && cardinal::is_ascii_digit(chars[end + 1])) {
            comma_readings(chars, pos, s, end, chars.substr(s, end - s), target);
            return false;
        }
        return true;
    });
    // Handles a whole part grouped with points before a comma, such as "1.234,5". The integer is
    // passed on in regrouped form, while the end positions still count in the original text.
    const size_t dotted = cardinal::dotted_end(chars, s);
    if (dotted != s && dotted + 1 < chars.size() && chars[dotted] == ',' &&
        cardinal::is_ascii_digit(chars[dotted + 1])) {
        comma_readings(chars, pos, s, dotted, cardinal::spaced_groups(chars.substr(s, dotted - s)), target);
    }
    quantity_readings(chars, pos, s, target);
}

void Decimal::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    point_reading(chars, pos, out);
    dotted_reading(chars, pos, out);
    short_count(chars, pos, out);
    lazy::propose(*this, chars, pos, out);
}

// Only generate's readings are rebuilt here; the direct readers put their tag text in the
// candidate when they push it.
void Decimal::materialize(std::u32string_view chars, size_t pos, lattice::Candidate & candidate) const {
    lazy::materialize(*this, chars, pos, candidate);
}

}  // namespace talvex_textnorm::lang::fr::taggers::decimals
