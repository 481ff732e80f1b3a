/*
 * Turns a number with a unit, or a size such as 30x40 cm, into weighted candidates, a lower weight
 * being preferred. classify first offers sizes, then looks up the units that share the text's last
 * character and tries each one that ends the text, reading what stands before it as a range, a
 * slash pair, a decimal or a whole number. Tag texts are written only while the lazy flag is on:
 * mod.cpp calls classify again with it on and picks the candidate with the same end, weight and
 * identifier. Weights and the order of pushing must therefore not depend on that flag.
 */
#include "measure.h"

#include "../../embedded.h"
#include "../../text.h"
#include "../common.h"
#include "date.h"
#include "lazy.h"
#include "numbers.h"
#include "text_util.h"

#include <algorithm>
#include <numeric>

namespace talvex_textnorm::lang::bn::measure {

namespace {

constexpr std::pair<std::string_view, std::string_view> SIGN_MARKS[] = {
    {"~", "approx"}, {"≈", "approx"}, {"±", "pm"}, {"≥", "at_least"}, {"≤", "at_most"}, {"√", "square_root"},
    {"∛", "cube_root"}};

// tagger_of in mod.cpp maps this number back to classify; the two must agree, or the candidates
// cannot be given their texts later.
constexpr int32_t ID = 6;

Tables build() {
    Tables t;
    t.units = date::row_list(talvex_textnorm_data("bn-units.tsv"));
    // The two indexes inherit this order, and keys of equal length keep the table's. When
    // candidates tie on end, weight and identifier, materialize takes the one pushed first, so the
    // longer unit wins.
    std::stable_sort(t.units.begin(), t.units.end(),
                     [](const auto & a, const auto & b) { return a.first.size() > b.first.size(); });
    t.lexical_bound_safe = true;
    for (const auto & unit : t.units) {
        if (unit.first.empty()) {
            t.lexical_bound_safe = false;
            continue;
        }
        const char32_t first = common::first_char(unit.first);
        // One key that begins like a part of a number turns the flag off for the whole table, as
        // update_gates could then not tell where the number ends.
        if (numbers::is_digit(first) || std::u32string_view(U" *,-.xX~±–—−").find(first) != std::u32string_view::npos) {
            t.lexical_bound_safe = false;
        }
        t.by_last[common::last_char(unit.first)].push_back(unit);
        t.by_first[first].push_back(unit);
    }
    return t;
}

void write_number(common::TagWriter & tag, std::optional<std::string_view> sign, std::string_view integer) {
    if (sign) {
        tag.field("negative", *sign);
    }
    tag.field("integer", integer);
}

// An empty fraction selects a cardinal, any other a decimal with its two parts. The inner record
// is closed before the units are written, so that they belong to the measure and not to the
// number.
std::string measure_tag(std::optional<std::string_view> sign, std::string_view integer, std::string_view fraction,
                        std::string_view units) {
    std::string text;
    common::TagWriter tag(text, "measure");
    common::TagWriter number = tag.nested(fraction.empty() ? "cardinal" : "decimal");
    if (fraction.empty()) {
        write_number(number, sign, integer);
    } else {
        if (sign) {
            number.field("negative", *sign);
        }
        number.field("integer_part", integer);
        number.field("fractional_part", fraction);
    }
    number.close();
    tag.field("units", units);
    tag.close();
    return text;
}

// The readings of a side of a size: a whole number's, a decimal's, or those of the sides
// parted by a further `sep` ("60 x 75" of "120 x 60 x 75 cm"), which read with বাই.
std::vector<numbers::Reading> side_readings(std::string_view text, char sep) {
    const size_t at = text.find(sep);
    if (at != std::string_view::npos) {
        // Only the first reading of each side is kept, so a chain gives one reading at most: "60 x
        // 75 x 20" recurses on "75 x 20" and puts 60 before its words. One unreadable side drops
        // the whole chain.
        const std::optional<std::string> first = parse_range_num(text::trim_lattice_space(text.substr(0, at)));
        const std::vector<numbers::Reading> rest = side_readings(text::trim_lattice_space(text.substr(at + 1)), sep);
        if (!first || rest.empty()) {
            return {};
        }
        return {{*first + " বাই " + rest.front().text, rest.front().weight}};
    }
    if (text.find('.') == std::string_view::npos) {
        return numbers::graph(text);
    }
    const std::optional<std::string> words = parse_range_num(text);
    return words ? std::vector<numbers::Reading>{{*words, 0}} : std::vector<numbers::Reading>{};
}

// For "120 x 60 x 75 cm" the split at the first x leaves 120 on the left; the rest is tried as it
// stands and then without its unit. The result is two tags: 120 with বাই as its units, then the
// joined words of 60 and 75 with the unit. A sign is parsed only at the start of the left part and
// of the right part.
void dimensions(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    for (const char sep : {'x', 'X', '*'}) {
        const size_t at = text.find(sep);
        if (at == std::string_view::npos) {
            continue;
        }
        const Sign left = parse_sign(text::trim_lattice_space(text.substr(0, at)));
        const Sign right = parse_sign(text::trim_lattice_space(text.substr(at + 1)));
        const std::vector<numbers::Reading> lefts = side_readings(left.rest, sep);
        if (lefts.empty()) {
            continue;
        }
        const auto sides = [&](std::string_view second, std::string_view units) {
            for (const numbers::Reading & l : lefts) {
                for (const numbers::Reading & r : side_readings(second, sep)) {
                    // The fraction stays empty even for a decimal side, because side_readings has
                    // already put the point and its digits into the words.
                    out.push_back({lazy::tag([&] {
                                       std::string tag = measure_tag(left.sign, l.text, {}, "বাই");
                                       tag += common::TOKEN_BREAK;
                                       if (!units.empty()) {
                                           return tag + measure_tag(right.sign, r.text, {}, units);
                                       }
                                       common::TagWriter cardinal(tag, "cardinal");
                                       write_number(cardinal, right.sign, r.text);
                                       cardinal.close();
                                       return tag;
                                   }),
                                   end, 1200000 + l.weight + r.weight, ID});
                }
            }
        };
        sides(right.rest, {});
        // The unit after the last side belongs to the whole: 30x40 cm.
        const Tables & t = tables();
        const auto list = right.rest.empty() ? t.by_last.end() : t.by_last.find(common::last_char(right.rest));
        if (list == t.by_last.end()) {
            continue;
        }
        for (const auto & [key, name] : list->second) {
            // The text must be longer than the key, so that something of the second side is left
            // once the unit is cut off.
            if (right.rest.size() > key.size() && common::ends_with(right.rest, key)) {
                sides(text::trim_lattice_space(right.rest.substr(0, right.rest.size() - key.size())), name);
            }
        }
    }
}

// The lowest cost of the whole part of a range's number, as a range of numbers has it: a mark
// after the unit (৬০-৭০%।) then leaves the unit to the range.
int64_t whole_weight(std::string_view text) {
    const std::vector<numbers::Reading> whole = numbers::graph(text.substr(0, text.find('.')));
    // The fold starts at 0, so the result is never above 0: readings of 0 and 50 give 0, readings
    // of 50 and -20 give -20, and no reading at all gives 0.
    return std::accumulate(whole.begin(), whole.end(), int64_t(0),
                           [](int64_t low, const numbers::Reading & r) { return std::min(low, r.weight); });
}

// The seconds key after a decade: 1990s and '80s.
bool decade_before_s(std::string_view number) {
    if (common::starts_with(number, "'")) {
        number.remove_prefix(1);
    }
    const std::u32string d = text::decode_utf8(number);
    if (!std::all_of(d.begin(), d.end(), numbers::is_digit)) {
        return false;
    }
    if (d.size() == 2) {
        return d[1] == U'0';
    }
    // The -1 for other lengths also guards d[3], which is read only when there are four digits.
    // 1990 passes; 1995, 3000 and 300 do not.
    const int first = d.size() == 4 ? numbers::digit_value(d[0]) : -1;
    return (first == 1 || first == 2) && numbers::is_zero(d[3]);
}

// The caller must have checked that the text ends with the key, since the number is found by
// cutting off that many bytes. Readings start from a base weight of 1050000, below the 1200000 of
// a size.
void with_unit(std::string_view text, std::string_view key, std::string_view name, size_t end,
               std::vector<lattice::Candidate> & out) {
    const std::string_view number = trim_blanks_right(text.substr(0, text.size() - key.size()));
    // The decade test gets the text with its blank still in it, which makes it fail: "30s" is
    // dropped here as a decade, while "30 s" and "15s" stay seconds.
    if (number.empty() || (key == "s" && decade_before_s(text.substr(0, text.size() - 1)))) {
        return;
    }
    if (resolution(text, key)) {
        return;
    }
    // A plus, "<" or ">" only before a measure ("+5 °C", "< 10 kg"): before a bare number a
    // plus is a telephone's.
    const Sign sign = number[0] == '+'   ? Sign{"plus", number.substr(1)}
                      : number[0] == '<' ? Sign{"less_than", trim_blanks_left(number.substr(1))}
                      : number[0] == '>' ? Sign{"more_than", trim_blanks_left(number.substr(1))}
                                         : parse_sign(number);
    // A temperature below zero is said with মাইনাস: -৫°সে মাইনাস পাঁচ ডিগ্রী সেলসিয়াস, -৩° সেলসিয়াস
    // মাইনাস তিন ডিগ্রী সেলসিয়াস.
    const std::optional<std::string_view> mark =
        sign.sign == "true" && (name == "ডিগ্রী" || common::starts_with(name, "ডিগ্রী ")) ? "minus" : sign.sign;
    bool ranged = false;
    for (const std::string_view dash : DASHES) {
        // The sign is already cut off, so in "-5-10 °C" the dash found is the one between the
        // numbers, not the leading minus.
        const size_t at = sign.rest.find(dash);
        if (at == std::string_view::npos) {
            continue;
        }
        std::string_view first = text::trim_lattice_space(sign.rest.substr(0, at));
        // The first number may repeat the unit: ২.৫%-৩% is read with it once.
        if (common::ends_with(first, key)) {
            first = text::trim_lattice_space(first.substr(0, first.size() - key.size()));
        }
        const std::string_view second = text::trim_lattice_space(sign.rest.substr(at + dash.size()));
        const std::optional<std::string> left = parse_range_num(first);
        const std::optional<std::string> right = parse_range_num(second);
        if (left && right) {
            ranged = true;
            out.push_back({lazy::tag([&] { return measure_tag(mark, *left + " থেকে " + *right, {}, name); }), end,
                           1050000 + whole_weight(first) + whole_weight(second), ID});
        }
    }
    // A pair over a slash: "১২০/৮০ mmHg" is read with বাই, a part of a unit ("১/২ kg") as a fraction.
    const size_t slash = sign.rest.find('/');
    if (!ranged && slash != std::string_view::npos) {
        const std::string_view top = text::trim_lattice_space(sign.rest.substr(0, slash));
        const std::string_view bottom = text::trim_lattice_space(sign.rest.substr(slash + 1));
        const std::optional<std::string> left = parse_range_num(top);
        const std::optional<std::string> right = left ? parse_range_num(bottom) : std::nullopt;
        if (right) {
            ranged = true;
            // For "1/2 kg", 1 is below 2, so the bottom is named first, with ভাগের. For "120/80
            // mmHg" the test fails and the numbers keep their written order; equal numbers do too.
            const bool part = numbers::whole_value(top) < numbers::whole_value(bottom);
            out.push_back({lazy::tag([&] {
                               return measure_tag(mark, part ? *right + " ভাগের " + *left : *left + " বাই " + *right,
                                                  {}, name);
                           }),
                           end, 1050000, ID});
        }
    }
    // Text already read as a range or a pair is not offered again as a single number.
    if (ranged) {
        return;
    }
    const size_t dot = sign.rest.find('.');
    if (dot != std::string_view::npos) {
        const std::string_view integer = sign.rest.substr(0, dot);
        const std::optional<std::string> fraction = digit_fraction(sign.rest.substr(dot + 1));
        if (!integer.empty() && fraction) {
            numbers::for_each_graph(integer, [&](numbers::Reading r) {
                out.push_back({lazy::tag([&] { return measure_tag(mark, r.text, *fraction, name); }), end,
                               1050000 + r.weight, ID});
            });
        }
    }
    numbers::for_each_graph(sign.rest, [&](numbers::Reading r) {
        out.push_back({lazy::tag([&] { return measure_tag(mark, r.text, {}, name); }), end, 1050000 + r.weight, ID});
    });
}

}  // namespace

// Built once, on the first call, and shared with the gates in mod.cpp; references into it stay
// valid for the run.
const Tables & tables() {
    static const Tables t = build();
    return t;
}

bool resolution(std::string_view text, std::string_view key) {
    return key == "K" && text.size() > key.size() && text[text.size() - key.size() - 1] != ' ';
}

std::string_view sign_word(char32_t mark) {
    for (const auto & [text, word] : SIGN_MARKS) {
        if (common::first_char(text) == mark) {
            return word;
        }
    }
    return {};
}

// The rest is a view into the given text, which must outlive the result. With no sign found, the
// rest is the whole text.
Sign parse_sign(std::string_view text) {
    for (const std::string_view minus : {std::string_view("-"), std::string_view("−")}) {
        if (common::starts_with(text, minus)) {
            return {"true", text.substr(minus.size())};
        }
    }
    // A comparison before zero or a fraction of one ("p < 0.05"), which takes no scale word.
    if (!text.empty() && (text[0] == '<' || text[0] == '>')) {
        const std::string_view rest = trim_blanks_left(text.substr(1));
        // "< 0.05" gives less_than and "0.05", but "< 10" falls through and comes back without a
        // sign, its mark still in the rest. with_unit therefore handles these marks itself before
        // calling here.
        if (!rest.empty() && numbers::is_zero(common::first_char(rest))) {
            return {text[0] == '<' ? "less_than" : "more_than", rest};
        }
    }
    for (const auto & [mark, word] : SIGN_MARKS) {
        if (common::starts_with(text, mark)) {
            std::string_view rest = text.substr(mark.size());
            while (!rest.empty() && rest.front() == ' ') {
                rest.remove_prefix(1);
            }
            return {word, rest};
        }
    }
    return {std::nullopt, text};
}

// Takes the first reading of the whole part and names the decimals one by one, so 2.55 ends in two
// separate fives. If either part cannot be read, there is no result.
std::optional<std::string> parse_range_num(std::string_view text) {
    const size_t dot = text.find('.');
    const std::vector<numbers::Reading> whole = numbers::graph(text.substr(0, dot));
    if (whole.empty()) {
        return std::nullopt;
    }
    if (dot == std::string_view::npos) {
        return whole.front().text;
    }
    const std::optional<std::string> fraction = numbers::digitwise(text.substr(dot + 1));
    if (!fraction) {
        return std::nullopt;
    }
    return whole.front().text + " দশমিক " + *fraction;
}

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    if (text.empty()) {
        return;
    }
    // Sizes come before the unit lookup, whose early return would otherwise lose those without a
    // unit, such as 30x40.
    dimensions(text, end, out);
    const Tables & t = tables();
    const auto list = t.by_last.find(common::last_char(text));
    if (list == t.by_last.end()) {
        return;
    }
    for (const auto & [key, name] : list->second) {
        // Every matching key is tried, not just the longest: if the table holds both "km" and "m",
        // "5 km" is also tried with "m", and the number readers then have to judge "5 k".
        if (common::ends_with(text, key)) {
            with_unit(text, key, name, end, out);
        }
    }
}

}  // namespace talvex_textnorm::lang::bn::measure
