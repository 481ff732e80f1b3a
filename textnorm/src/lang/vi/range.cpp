#include "range.h"

#include "../../permute.h"
#include "../../tag.h"
#include "../common.h"
#include "cardinal.h"
#include "chars.h"
#include "date.h"
#include "decimal.h"
#include "fraction.h"
#include "measure.h"
#include "money.h"
#include "numbers.h"
#include "time.h"
#include "verbalize.h"

#include <algorithm>

namespace talvex_textnorm::lang::vi::taggers::range {

namespace {

using graph_utils::Cost;

constexpr uint64_t BASE_WEIGHT = 1100000;
// The longest endpoint, in characters. Longer readings are passed over, so that the words
// written at one position and the search for a dash after it stay bounded.
constexpr size_t MAX_ENDPOINT = 64;

bool is_dash(char32_t c) {
    return c == U'-' || c == 0x2013;
}

// The output of one endpoint scan: each reading is spoken at once and kept when it can be.
class Sink {
public:
    Sink(std::u32string_view chars, size_t position, std::vector<Endpoint> & out)
        : chars_(chars), position_(position), out_(out) {}

    bool fits(size_t end) const { return end - position_ <= MAX_ENDPOINT; }

    void add(std::string_view tag, size_t end, int64_t cost) {
        if (std::optional<std::string> words = verbalize_tagged(tag)) {
            out_.push_back({std::move(*words), end, cost});
        }
    }

    // A number read by groups when its text holds a group dot.
    void cardinal(size_t end, const Digits & digits, int64_t cost, bool negative = false) {
        const std::u32string_view written = chars_.substr(position_, end - position_);
        std::string tag;
        const Cost spelled = written.find(U'.') != std::u32string_view::npos
                                 ? cardinal::Cardinal::spell_grouped(digits.bytes, digits.length, negative, tag)
                                 : cardinal::Cardinal::spell(digits.bytes, digits.length, negative, tag);
        if (spelled) {
            add(tag, end, cost);
        }
    }

    // A token of `name` around fields written by another scanner.
    void fields(std::string_view name, std::string_view body, size_t end, int64_t cost) {
        if (body.empty() || !fits(end)) {
            return;
        }
        std::string tag;
        common::TagWriter writer(tag, name);
        tag += body;
        writer.close();
        add(tag, end, cost);
    }

private:
    std::u32string_view     chars_;
    size_t                  position_;
    std::vector<Endpoint> & out_;
};

// One to three digits from `from` to `to`, as a number; none for other text.
std::optional<int> short_number(std::u32string_view chars, size_t from, size_t to) {
    if (to <= from || to - from > 3) {
        return std::nullopt;
    }
    int value = 0;
    for (size_t i = from; i < to; ++i) {
        if (!common::is_ascii_digit(chars[i])) {
            return std::nullopt;
        }
        value = value * 10 + static_cast<int>(chars[i] - U'0');
    }
    return value;
}

// Whether a latitude ends at `left` and a longitude at `right` ("15,2°N - 112,5°E"): a
// position, no range.
bool position_pair(std::u32string_view chars, size_t left, size_t right) {
    const auto side = [&](size_t end, std::u32string_view letters) {
        return end >= 2 && std::u32string_view(U"°′″").find(chars[end - 2]) != std::u32string_view::npos &&
               letters.find(chars[end - 1]) != std::u32string_view::npos;
    };
    return side(left, U"NSB") && side(right, U"EWĐT");
}

int64_t pair_weight(int64_t left, int64_t right) {
    return static_cast<int64_t>(static_cast<uint64_t>(left) + BASE_WEIGHT + static_cast<uint64_t>(right));
}

}  // namespace

std::optional<std::string> verbalize_tagged(std::string_view tag) {
    std::string wrapped;
    wrapped.reserve(tag.size() + 16);
    wrapped.append("tokens { ").append(tag).append(" }");
    const std::optional<std::vector<tag::FieldList>> tokens = tag::parse(wrapped);
    if (!tokens || tokens->size() != 1 || (*tokens)[0].size() != 1) {
        return std::nullopt;
    }
    const tag::Field & field = (*tokens)[0][0];
    if (field.key != "tokens" || field.value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    // Spoken as a kept token is: a money token writes its currency first when the currency
    // stands before the amount ('$5'), an order the verbalizer reads only rearranged.
    return permute::first_ordering(field.value.dict, verbalizers::verbalize);
}

void scan_any_endpoint(std::u32string_view chars, size_t position, std::vector<Endpoint> & out) {
    if (position >= chars.size()) {
        return;
    }
    Sink sink(chars, position, out);
    const bool digit = common::is_ascii_digit(chars[position]);
    if (digit) {
        if (chars[position] != U'0') {
            Digits grouped;
            read_dot_groups(chars, position, grouped, [&](size_t end) {
                if (const Cost cost = graph_utils::dot_cost(grouped.bytes, grouped.length)) {
                    sink.cardinal(end, grouped, *cost);
                }
                return false;
            });
        }
        Digits plain;
        for (size_t i = position; digit_at(chars, i) && plain.length < MAX_NUMBER_DIGITS; ++i) {
            plain.bytes[plain.length++] = static_cast<char>(chars[i]);
            if (const Cost cost = graph_utils::cardinal_cost(plain.bytes, plain.length)) {
                sink.cardinal(i + 1, plain, *cost);
            }
        }
    } else if ((chars[position] == U'-' || chars[position] == 0x2212) && digit_at(chars, position + 1)) {
        // A negative whole number: "-5–10 °C".
        Digits plain;
        for (size_t i = position + 1; digit_at(chars, i) && plain.length < MAX_NUMBER_DIGITS; ++i) {
            plain.bytes[plain.length++] = static_cast<char>(chars[i]);
            if (const Cost cost = graph_utils::cardinal_cost(plain.bytes, plain.length)) {
                sink.cardinal(i + 1, plain, *cost, true);
            }
        }
    }
    decimal::Decimal::scan_positive(
        chars, position, [&sink](size_t end, int64_t) { return sink.fits(end); },
        [&sink](size_t end, std::string body, int64_t cost) { sink.fields("decimal", body, end, cost); });
    auto spoken = [&sink](size_t end, std::string tag, int64_t cost) {
        if (sink.fits(end)) {
            sink.add(tag, end, cost);
        }
    };
    money::Money::scan_selected(chars, position, std::nullopt, true, spoken);
    measure::Measure::scan_selected(chars, position, std::nullopt, true, spoken);
    if (digit) {
        time::Time::scan_all(chars, position,
                             [&sink](size_t end, std::string body) { sink.fields("time", body, end, 0); });
    }
    date::Date::scan(chars, position, true, [&sink](size_t end, int64_t cost, std::string body) {
        sink.fields("date", body, end, cost);
    });
    // A vulgar fraction or a mixed number with one, as a dose starts ("½-1 viên", "1½-2 giờ").
    size_t glyph = position;
    while (digit_at(chars, glyph)) {
        ++glyph;
    }
    if (glyph < chars.size() && fraction::is_vulgar_fraction(chars[glyph])) {
        fraction::scan_fraction_readings(
            chars, position, [&sink, glyph](size_t end, int64_t) { return end == glyph + 1 && sink.fits(end); },
            [&sink](size_t end, std::string body, int64_t cost) { sink.fields("fraction", body, end, cost); });
    }
    // A half, a third or a quarter with a slash, as a dose starts or ends ("1/2-1 viên", "1/4-1/2 viên").
    if (glyph == position + 1 && char_at(chars, glyph, U'/') && !digit_at(chars, glyph + 2) &&
        chars[position] >= U'1' && common::char_at(chars, glyph + 1) > chars[position] &&
        common::char_at(chars, glyph + 1) <= U'4') {
        fraction::scan_fraction_readings(
            chars, position, [&sink, glyph](size_t end, int64_t) { return end == glyph + 2 && sink.fits(end); },
            [&sink](size_t end, std::string body, int64_t cost) { sink.fields("fraction", body, end, cost); });
    }
}

namespace {

// Three single digits between dashes, a dosing scheme of morning, noon and evening
// ("1-0-1" một không một): each digit apart, cheaper than any range.
void dosing(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    static constexpr std::string_view DIGITS[] = {"không", "một", "hai", "ba", "bốn",
                                                  "năm",   "sáu", "bảy", "tám", "chín"};
    const auto apart = [&](size_t i) { return i >= chars.size() || !(digit_at(chars, i) || is_dash(chars[i])); };
    if ((position > 0 && !apart(position - 1)) || !apart(position + 5)) {
        return;
    }
    std::string words;
    for (size_t i = position; i < position + 5; i += 2) {
        if (!digit_at(chars, i) || (i + 1 < position + 5 && chars[i + 1] != U'-')) {
            return;
        }
        words.append(i > position ? " " : "").append(DIGITS[chars[i] - U'0']);
    }
    std::string text;
    common::field(text, "name", words);
    out.push_back({std::move(text), position + 5, static_cast<int64_t>(BASE_WEIGHT), 0});
}

// The end of one to three digits from `p`, or `p`.
size_t short_digits_end(std::u32string_view chars, size_t p) {
    size_t e = p;
    while (e < p + 3 && digit_at(chars, e)) {
        ++e;
    }
    return e;
}

constexpr std::u32string_view RESULT_WORDS[] = {U"tỷ số", U"Tỷ số", U"tỉ số",   U"Tỉ số",  U"thắng",
                                                U"Thắng", U"thua",  U"Thua",    U"hòa",    U"Hòa",
                                                U"hoà",   U"Hoà",   U"kết quả", U"Kết quả"};

// Whether the pair at `position` stands in a list of scores after a comma and a blank ("6-4,
// 3-6, 7-5", a tie-break's points in brackets allowed): one of the five pairs before it falls or
// levels, or a word of results leads the list ("thua 3-6, 4-6").
bool in_score_list(std::u32string_view chars, size_t position) {
    // The text may hold a blank before a mark ("6-4 , 3-6").
    const auto skip_blank = [&](size_t at) { return at > 0 && chars[at - 1] == U' ' ? at - 1 : at; };
    size_t p = position;
    for (int k = 0; k < 5; ++k) {
        if (p < 5 || chars[p - 1] != U' ' || chars[skip_blank(p - 1) - 1] != U',') {
            return k > 0 && common::any_word_before(chars, p, RESULT_WORDS);
        }
        size_t e = skip_blank(skip_blank(p - 1) - 1);
        if (e > 0 && chars[e - 1] == U')') {
            size_t open = skip_blank(e - 1);
            const size_t close = open;
            while (open > 0 && open + 3 > close && common::is_ascii_digit(chars[open - 1])) {
                --open;
            }
            open = skip_blank(open);
            if (open == 0 || open == close || chars[open - 1] != U'(') {
                return false;
            }
            e = skip_blank(open - 1);
        }
        size_t dash = e;
        while (dash > 0 && dash + 3 > e && common::is_ascii_digit(chars[dash - 1])) {
            --dash;
        }
        if (dash == e || dash == 0 || !is_dash(chars[dash - 1])) {
            return false;
        }
        size_t start = dash - 1;
        while (start > 0 && start + 3 > dash - 1 && common::is_ascii_digit(chars[start - 1])) {
            --start;
        }
        const std::optional<int> from = short_number(chars, start, dash - 1);
        const std::optional<int> to = short_number(chars, dash, e);
        if (!from || !to || (start > 0 && chars[start - 1] != U' ')) {
            return false;
        }
        if (*to <= *from) {
            return true;
        }
        p = start;
    }
    return false;
}

// Two short numbers over a colon after a word of results are a score, read one after the
// other ("tỷ số 3:0" tỷ số ba không), no clock time nor ratio; so are a score or a ratio that
// no clock writes ("2:1" hai một, "16:9" mười sáu chín), and a ratio of one digit over one after
// its word ("tỉ lệ 1:2" tỉ lệ một hai).
void colon_score(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    const size_t colon = short_digits_end(chars, position);
    size_t end = colon < chars.size() && chars[colon] == U':' ? short_digits_end(chars, colon + 1) : colon;
    const bool digit_ratio = end == colon + 2 && vi::after_ratio_word(chars, position);
    if (colon == position || end <= colon + 1 || digit_at(chars, end) || char_at(chars, end, U':') ||
        !(common::any_word_before(chars, position, RESULT_WORDS) || digit_ratio)) {
        const std::optional<common::ColonScore> score = common::colon_score(chars, position);
        if (!score) {
            return;
        }
        end = score->end;
    }
    std::string words;
    for (const auto & [from, to] : {std::pair{position, colon}, std::pair{colon + 1, end}}) {
        char digits[3] = {};
        for (size_t i = from; i < to; ++i) {
            digits[i - from] = static_cast<char>(chars[i]);
        }
        words += words.empty() ? "" : " ";
        if (!graph_utils::spell_cardinal_digits(digits, to - from, words)) {
            return;
        }
    }
    std::string text;
    common::field(text, "name", words);
    out.push_back({std::move(text), end, static_cast<int64_t>(BASE_WEIGHT), 0});
}

// An engine oil's grade is no range: "5W-30" năm W ba mươi.
void oil_grade(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    const std::optional<common::OilGrade> oil = common::oil_grade_at(chars, position);
    std::string cold;
    std::string hot;
    if (!oil || !graph_utils::spell_cardinal_digits(oil->cold.data(), oil->cold.size(), cold) ||
        !graph_utils::spell_cardinal_digits(oil->hot.data(), oil->hot.size(), hot)) {
        return;
    }
    std::string text;
    common::field(text, "name", cold + " W " + hot);
    out.push_back({std::move(text), oil->end, static_cast<int64_t>(BASE_WEIGHT), 0});
}

constexpr std::array<std::string_view, 10> DIGIT_WORDS = {"không", "một", "hai", "ba",  "bốn",
                                                          "năm",   "sáu", "bảy", "tám", "chín"};

// A CAS number ("7647-14-5") or an ISSN ("ISSN 1234-5678") is read digit by digit, no range.
void digit_code(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) {
    std::optional<common::DigitWords> code = common::cas_number(chars, position, DIGIT_WORDS);
    if (!code) {
        code = common::identifier_digits(chars, position, {U"ISSN", U"ISSN:"}, DIGIT_WORDS);
    }
    if (code) {
        std::string text;
        common::field(text, "name", code->words);
        out.push_back({std::move(text), code->end, static_cast<int64_t>(BASE_WEIGHT), 0});
    }
}

}  // namespace

void Range::candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const {
    if (position >= chars.size()) {
        return;
    }
    dosing(chars, position, out);
    colon_score(chars, position, out);
    oil_grade(chars, position, out);
    digit_code(chars, position, out);
    // A number glued to a letter before a hyphen and digits is a code, its parts read in turn
    // ("S2-14" S hai mười bốn, "phòng B2-204"), no range.
    if (position > 0 && common::is_ascii_letter(chars[position - 1])) {
        const size_t hyphen = common::digit_run_end(chars, position);
        const size_t end = common::digit_run_end(chars, hyphen + 1);
        if (hyphen == position || !char_at(chars, hyphen, U'-') || end == hyphen + 1) {
            return;
        }
        std::string words;
        for (const auto & [from, to] : {std::pair{position, hyphen}, std::pair{hyphen + 1, end}}) {
            std::string digits;
            for (size_t i = from; i < to; ++i) {
                digits.push_back(static_cast<char>(chars[i]));
            }
            words += words.empty() ? "" : " ";
            if (to - from > 4 || !graph_utils::spell_cardinal_digits(digits.data(), digits.size(), words)) {
                return;
            }
        }
        if (end < chars.size() && common::is_alphanumeric(chars[end])) {
            return;
        }
        std::string text;
        common::field(text, "name", words);
        out.push_back({std::move(text), end, static_cast<int64_t>(BASE_WEIGHT), 0});
        return;
    }
    // A dash can only stand after an endpoint and one space.
    const size_t window = std::min(chars.size(), position + MAX_ENDPOINT + 2);
    if (std::none_of(chars.begin() + position, chars.begin() + window, is_dash)) {
        return;
    }
    std::vector<Endpoint> left;
    scan_any_endpoint(chars, position, left);
    // A date written with dashes is no range ("ngày 15-5-2024").
    std::vector<size_t> date_ends;
    date::Date::scan(chars, position, false,
                     [&date_ends](size_t end, int64_t, std::string) { date_ends.push_back(end); });
    std::vector<Endpoint> right;
    size_t right_start = chars.size();
    for (const Endpoint & l : left) {
        const size_t dash = char_at(chars, l.end, U' ') ? l.end + 1 : l.end;
        if (dash >= chars.size() || !is_dash(chars[dash])) {
            continue;
        }
        const size_t k = char_at(chars, dash + 1, U' ') ? dash + 2 : dash + 1;
        if (k != right_start) {
            right.clear();
            scan_any_endpoint(chars, k, right);
            right_start = k;
        }
        const std::optional<int> from = short_number(chars, position, l.end);
        for (const Endpoint & r : right) {
            if (std::find(date_ends.begin(), date_ends.end(), r.end) != date_ends.end()) {
                continue;
            }
            // Two short numbers, the second not larger, are a score ("thắng 3-0"), not a range.
            const std::optional<int> to = short_number(chars, k, r.end);
            const bool score = from && to && (*to <= *from || in_score_list(chars, position));
            std::string text;
            common::field(text, "name",
                          l.spoken + (score || position_pair(chars, l.end, r.end) ? " " : " đến ") + r.spoken);
            out.push_back({std::move(text), r.end, pair_weight(l.cost, r.cost), 0});
        }
    }
}

}  // namespace talvex_textnorm::lang::vi::taggers::range
