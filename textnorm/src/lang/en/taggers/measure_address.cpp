/*
 * Reads street addresses such as "221B Baker Street" and adds a reading for each place where one
 * may end. address() checks the house number and demands a street word somewhere ahead, then
 * builds the text in steps: house number, optional direction, name, street word. Each street word
 * found becomes a Street, whose word_end() adds the plain readings and hands towns and states to
 * tail(), which can add a ZIP code. While LAZY is set the texts stay empty, but ends and weights
 * are still worked out.
 */
#include "measure.h"

#include "embedded.h"
#include "../../common.h"
#include "../lazy.h"
#include "../scan.h"
#include "../tables.h"
#include "../verbalizers/ordinal.h"
#include "cardinal.h"
#include "ordinal.h"
#include "whitelist.h"

namespace talvex_textnorm::lang::en::taggers::measure {

namespace {

constexpr size_t MAX_HOUSE_DIGITS = 15;
constexpr int64_t CITY_WEIGHT = -1000;

bool is_capital(std::u32string_view chars, size_t p) {
    return p < chars.size() && chars[p] >= U'A' && chars[p] <= U'Z';
}

bool is_letter_at(std::u32string_view chars, size_t p) {
    return p < chars.size() && ((chars[p] >= U'A' && chars[p] <= U'Z') || (chars[p] >= U'a' && chars[p] <= U'z'));
}

// Street words in four spellings: as listed, with a period, capitalised, and capitalised with a
// period. A row "st", "street" would also give "st.", "St" and "St.", the capitalised keys with
// the value "Street". The table is built once, on the first call.
const text::Table & ADDRESS_WORD() {
    static const text::Table t = [] {
        const std::vector<std::vector<std::string>> rows = text::csv_rows(talvex_textnorm_data("en-address-words.tsv"));
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const auto & row : rows) {
            pairs.emplace_back(row[0], row[1]);
        }
        for (const auto & row : rows) {
            pairs.emplace_back(row[0] + ".", row[1]);
            pairs.emplace_back(text::py_capitalize(row[0]), text::py_capitalize(row[1]));
            pairs.emplace_back(text::py_capitalize(row[0]) + ".", text::py_capitalize(row[1]));
        }
        return text::Table::from_pairs(pairs);
    }();
    return t;
}

std::string text_join(const std::string & prefix, std::u32string_view chars, size_t from, size_t to) {
    return lazy::LAZY ? std::string() : prefix + slice(chars, from, to);
}

// Reads three or four digits in two parts, split before the last two: "221" as 2 and 21, "1205" as
// 12 and "oh" 5. When a part has no reading, and for all other lengths, the whole number goes to
// cardinal::graph, which may give none.
std::optional<std::string> house_reading(const std::string & digits) {
    const size_t n = digits.size();
    if (n == 3 || n == 4) {
        const auto a = cardinal::hundred_component(digits.substr(0, n - 2));
        std::optional<std::string> b;
        // The second digit must not be 0, so "2000" is not read as twenty hundred.
        if (n == 4 && a && digits[1] != '0' && digits.compare(2, 2, "00") == 0) {
            return *a + " hundred";  // "1600": sixteen hundred
        }
        if (digits[n - 2] == '0') {
            if (const auto last = cardinal::hundred_component(digits.substr(n - 1))) {
                b = "oh " + *last;
            }
        } else {
            b = cardinal::hundred_component(digits.substr(n - 2));
        }
        if (a && b) {
            return *a + " " + *b;
        }
    }
    return cardinal::graph(digits);
}

// One street word that was found, with the text up to and including it and the position after it.
// `chars` is a view and `out` a reference, so a Street must not outlive the call that made it.
struct Street {
    std::u32string_view chars;
    graph_utils::Outs<> & out;
    std::string text;  // T
    size_t end;        // e

    // Adds the reading that ends at `end_at`, then the same reading with a ZIP code. chars[end,
    // raw_end) is copied as written, which carries a town over; a state's name stands for the raw
    // text between raw_end and end_at.
    void tail(size_t raw_end, size_t end_at, const std::string * state) {
        std::string t;
        if (!lazy::LAZY) {
            t = text + slice(chars, end, raw_end);
            if (state) {
                t += ", " + *state;
            }
        }
        // word_end() has already added the reading that ends at the street word itself, so that
        // end is skipped here.
        if (end_at != end && lazy::keep_end(chars, end_at)) {
            out.add(end_at, 0, t);
        }
        for (size_t sep = 0; sep <= 1; ++sep) {
            if (sep == 1 && !char_at(chars, end_at, U',')) {
                break;
            }
            const size_t z = end_at + sep;
            // The blank and five digits take up z to z + 5, so z + 6 must not pass the end of the
            // text.
            if (!char_at(chars, z, U' ') || z + 6 > chars.size()) {
                continue;
            }
            bool digits = true;
            for (size_t i = z + 1; i < z + 6; ++i) {
                digits = digits && is_ascii_digit(chars[i]);
            }
            if (!digits || !lazy::keep_end(chars, z + 6)) {
                continue;
            }
            std::string zip;
            if (!lazy::LAZY) {
                const auto spoken = cardinal::single_digits(slice(chars, z + 1, z + 6));
                zip = t + (sep ? "," : "") + " " + (spoken ? *spoken : std::string());
            }
            out.add(z + 6, 0, zip);
        }
    }

    void word_end() {
        const size_t n = chars.size();
        const size_t e = end;
        if (lazy::keep_end(chars, e)) {
            out.add(e, 0, text);
        }
        if (char_at(chars, e, U'.')) {
            if (lazy::keep_end(chars, e + 1)) {
                out.add(e + 1, 0, text);
            }
            // A period, one or two blanks and a capital begin a town: "Main St. Springfield". The
            // period and blanks are copied with it, and the weight is negative where the other
            // address readings have 0.
            for (size_t spaces = 1; spaces <= 2; ++spaces) {
                bool blanks = true;
                for (size_t i = 1; i <= spaces; ++i) {
                    blanks = blanks && char_at(chars, e + i, U' ');
                }
                if (!blanks || !is_capital(chars, e + spaces + 1)) {
                    continue;
                }
                for (size_t r = e + spaces + 2; r <= n; ++r) {
                    if (r > e + spaces + 2 && !(chars[r - 1] == U'-' || is_letter_at(chars, r - 1))) {
                        break;
                    }
                    if (lazy::keep_end(chars, r)) {
                        out.add(r, CITY_WEIGHT, text_join(text, chars, e, r));
                    }
                }
            }
        }
        // The furthest end of a town after ", ", made of letters and blanks. It stays at e when no
        // comma and blank follow, and the loop at the bottom then does not run.
        size_t c = e;
        if (char_at(chars, e, U',') && char_at(chars, e + 1, U' ')) {
            c = e + 2;
            while (c < n && (chars[c] == U' ' || is_letter_at(chars, c))) {
                ++c;
            }
        }
        const auto tails_at = [&](size_t a) {
            tail(a, a, nullptr);
            if (char_at(chars, a, U',') && char_at(chars, a + 1, U' ')) {
                // In "St, Springfield, IL 62701" a is at the second comma: ", Springfield" is
                // copied, the table's value stands for "IL", and tail() goes on to the ZIP code.
                for (const text::PrefixMatch & m : whitelist::STATE_INV().prefix_matches(chars, a + 2)) {
                    if (m.end > a + 2) {
                        tail(a, m.end, &m.row->value);
                    }
                }
            }
        };
        tails_at(e);
        // e + 3 leaves at least one character after the comma and blank. Each end up to c is
        // tried, since a town may have several words.
        for (size_t a = e + 3; c > e && a <= c; ++a) {
            // ("Main St., Ste. 400": a suite's abbreviation, no town.)
            if (!(char_at(chars, a, U'.') && char_at(chars, a + 1, U' ') && digit_at(chars, a + 2))) {
                tails_at(a);
            }
        }
    }
};

}  // namespace

void address(std::u32string_view chars, size_t start, graph_utils::Outs<> & out) {
    const size_t n = chars.size();
    size_t h = common::digit_run_end(chars, start);
    // "23-25 High Street": a range of house numbers.
    const bool range = h > start && (char_at(chars, h, U'-') || char_at(chars, h, U'\u2013')) && digit_at(chars, h + 1);
    const size_t first_end = h;
    const size_t house_start = range ? h + 1 : start;
    if (range) {
        h = common::digit_run_end(chars, house_start);
    }
    // Leaves out the house letter, while h moves past it: for "221B" at position 0, digits_end is
    // 3 and h becomes 4.
    const size_t digits_end = h;
    // "221B Baker Street": a house number with its letter.
    if (h > start && h + 1 < n && chars[h] >= U'A' && chars[h] <= U'Z' && chars[h + 1] == U' ') {
        ++h;
    }
    // "33 MPG highway": a measure, not a house; "45 W 34th St": a direction, not watts.
    const bool direction = h + 2 < n && text::among(U"NESW", chars[h + 1]) && text::among(U" .", chars[h + 2]);
    if (h >= n || chars[h] != U' ' || (unit_starts(chars, h + 1) && !direction)) {
        return;
    }
    // A quick look ahead before any reading is built: a street word must follow some blank in the
    // run of letters, digits, periods and blanks after the house number.
    size_t b = h;
    while (b < n && (is_ascii_digit(chars[b]) || is_letter_at(chars, b) || chars[b] == U'.' || chars[b] == U' ')) {
        ++b;
    }
    bool fired = false;
    for (size_t p = h; p < b && !fired; ++p) {
        if (chars[p] != U' ') {
            continue;
        }
        for (const text::PrefixMatch & m : ADDRESS_WORD().prefix_matches(chars, p + 1)) {
            fired = fired || m.end > p + 1;
        }
    }
    if (!fired || digits_end - start > MAX_HOUSE_DIGITS) {
        return;
    }
    // Worked out even while LAZY is set, because a number without a reading means there is no
    // address.
    std::optional<std::string> house = house_reading(slice(chars, house_start, digits_end));
    if (range) {
        const std::optional<std::string> first = house_reading(slice(chars, start, first_end));
        house = first && house ? std::optional<std::string>(*first + " to " + *house) : std::nullopt;
    }
    if (!house) {
        return;
    }
    if (h > digits_end) {
        *house += " " + slice(chars, digits_end, h);
    }

    // The places where the street name may begin, with the text up to there. For "45 W. 34th St"
    // they are after "45", after "W" and after "W."; the second is dropped below because no blank
    // follows it.
    std::vector<std::pair<size_t, std::string>> states{{h, *house}};
    static constexpr std::pair<char32_t, std::string_view> DIRECTIONS[] = {
        {U'E', "East"}, {U'N', "North"}, {U'S', "South"}, {U'W', "West"}};
    for (const auto & [letter, word] : DIRECTIONS) {
        if (char_at(chars, h + 1, letter)) {
            const std::string text = lazy::LAZY ? std::string() : *house + " " + std::string(word);
            states.emplace_back(h + 2, text);
            if (char_at(chars, h + 2, U'.')) {
                states.emplace_back(h + 3, text);
            }
        }
    }

    for (const auto & state : states) {
        const size_t        p = state.first;
        const std::string & text = state.second;
        if (!char_at(chars, p, U' ')) {
            continue;
        }
        // Each entry is the place where a street word may start and the text before it. A name
        // opens with a second blank, an ordinal ("34th ") or a capitalised word of at least two
        // letters.
        std::vector<std::pair<size_t, std::string>> names;
        if (char_at(chars, p + 1, U' ')) {
            names.emplace_back(p + 2, lazy::LAZY ? std::string() : text + "  ");
        }
        ordinal::ordinal_spans(chars, p + 1, [&](size_t, size_t e, std::string words) {
            if (char_at(chars, e, U' ')) {
                names.emplace_back(e + 1,
                                   lazy::LAZY ? std::string() : text + " " + verbalizers::ordinal::suffix(words) + " ");
            }
        });
        if (is_capital(chars, p + 1)) {
            size_t w = p + 2;
            while (is_letter_at(chars, w)) {
                ++w;
            }
            if (w > p + 2 && char_at(chars, w, U' ')) {
                names.emplace_back(w + 1, text_join(text + " ", chars, p + 1, w + 1));
            }
        }
        for (const auto & [q0, name] : names) {
            // Steps over further capitalised words: in "12 Martin Luther King Blvd" q0 is at
            // "Luther", and q moves past "Luther " and "King " until a street word matches at
            // "Blvd". The words passed are copied as written. Each push lies to the right of q, so
            // the walk ends.
            std::vector<size_t> stack{q0};
            while (!stack.empty()) {
                const size_t q = stack.back();
                stack.pop_back();
                for (const text::PrefixMatch & m : ADDRESS_WORD().prefix_matches(chars, q)) {
                    if (m.end == q) {
                        continue;
                    }
                    Street street{chars, out, lazy::LAZY ? std::string() : name + slice(chars, q0, q) + m.row->value,
                                  m.end};
                    street.word_end();
                }
                // Goes on even after a match, because a street word may be part of a longer name.
                if (is_capital(chars, q)) {
                    size_t k = q + 1;
                    while (is_letter_at(chars, k)) {
                        ++k;
                    }
                    if (char_at(chars, k, U' ')) {
                        stack.push_back(k + 1);
                    }
                }
            }
        }
    }
}

}  // namespace talvex_textnorm::lang::en::taggers::measure
