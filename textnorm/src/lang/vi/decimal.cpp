#include "decimal.h"

#include <algorithm>

#include "../common.h"
#include "chars.h"
#include "money.h"
#include "numbers.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace talvex_textnorm::lang::vi::taggers::decimal {

namespace {

using graph_utils::Cost;

constexpr int64_t BASE_WEIGHT = 1100000;
constexpr size_t  MAX_DIGITS = MAX_NUMBER_DIGITS;

// The written form of each quantity word is its spoken form.
constexpr std::array<std::u32string_view, 9> QUANTITY_WORDS = {
    U"nghìn tỷ", U"triệu tỷ", U"tỷ tỷ", U"nghìn", U"triệu", U"trăm", U"linh", U"tỷ", U"vạn",
};
constexpr std::array<size_t, 1> AT_L = {6};
constexpr std::array<size_t, 2> AT_N = {0, 3};
constexpr std::array<size_t, 5> AT_T = {1, 2, 4, 5, 7};
constexpr std::array<size_t, 1> AT_V = {8};

struct Abbreviation {
    std::u32string_view written;
    std::string_view    spoken;
};
// "ty" is tỷ written without its tone, as adverts do ("3ty", "1ty8").
constexpr std::array<Abbreviation, 9> ABBREVIATIONS = {{
    {U"tr", "triệu"},
    {U"TR", "triệu"},
    {U"Tr", "triệu"},
    {U"k", "nghìn"},
    {U"K", "nghìn"},
    {U"t", "tỷ"},
    {U"T", "tỷ"},
    {U"M", "triệu"},
    {U"ty", "tỷ"},
}};
constexpr size_t TR_ROWS = 3;
// The rows of "k", "K" and "M", written in English style after a point too ("1.5k", "1.2M").
constexpr std::array<size_t, 3> COUNT_ROWS = {3, 4, 7};

// Whether a frame rate follows `at` after "ở", as the at sign of "4K@60 fps" reads ("ở 60 fps",
// "ở 30fps").
bool frame_rate_after(std::u32string_view chars, size_t at) {
    if (!common::starts_with(chars, at, U" ở ")) {
        return false;
    }
    const size_t digits = at + 3;
    const size_t end = common::digit_run_end(chars, digits);
    const size_t unit = common::char_at(chars, end) == ' ' ? end + 1 : end;
    return end > digits && end - digits <= 3 &&
           (common::starts_with(chars, unit, U"fps") || common::starts_with(chars, unit, U"FPS"));
}

// Whether a progressive frame rate stands at `at`: a blank, two or three digits, a blank and "p"
// ("8K 30 p", as a video's format is written for reading).
bool progressive_rate_after(std::u32string_view chars, size_t at) {
    const size_t end = common::digit_run_end(chars, at + 1);
    return common::char_at(chars, at) == ' ' && end - at - 1 >= 2 && end - at - 1 <= 3 &&
           common::starts_with(chars, end, U" p") && !common::is_alphanumeric(common::char_at(chars, end + 2));
}

// Whether "K" at `k` after one digit names a screen's resolution, after a word of screens
// or a screen's size, or before a picture's format or a frame rate ("màn hình 4K", "video 8K",
// "55 inch 4K", "4K HDR", "8K 30 p"): no thousand.
bool resolution_at(std::u32string_view chars, size_t k) {
    static constexpr std::u32string_view SCREEN_WORDS[] = {
        U"màn hình", U"Màn hình", U"video", U"Video", U"tivi", U"Tivi", U"TV", U"camera", U"Camera", U"phân giải", U"inch"};
    static constexpr std::u32string_view FORMATS[] = {U" HDR", U" UHD", U" Ultra HD", U" OLED", U" QLED"};
    const auto format_after = [&](std::u32string_view format) {
        const size_t end = k + 1 + format.size();
        return common::starts_with(chars, k + 1, format) && !common::is_ascii_letter(common::char_at(chars, end));
    };
    return k >= 1 && chars[k] == U'K' && !common::is_alphanumeric(common::char_at(chars, k + 1)) &&
           (common::any_word_before(chars, k - 1, SCREEN_WORDS) ||
            std::any_of(std::begin(FORMATS), std::end(FORMATS), format_after) || frame_rate_after(chars, k + 1) ||
            progressive_rate_after(chars, k + 1));
}

void field(std::string & out, std::string_view name, std::string_view value) {
    if (!out.empty()) {
        out += ' ';
    }
    common::field(out, name, value);
}

// One scan: the text, the caller's choice of texts and the receiver of readings.
class Scan {
public:
    Scan(std::u32string_view chars, const Decimal::Want & want, const Decimal::Emit & emit)
        : chars_(chars), want_(want), emit_(emit) {}

    // Offers a reading; `write` appends its fields when the text is wanted. A quantity word
    // takes a per-unit suffix after it too ("12 triệu/tháng", "5tr/tháng").
    template <typename Write>
    void offer(size_t end, int64_t cost, Write && write) const {
        std::string fields;
        if (want_ && want_(end, cost)) {
            write(fields);
        }
        emit_(end, std::move(fields), cost);
        if (end == 0 || !char_at(chars_, end, U'/') || !common::is_alphabetic(chars_[end - 1])) {
            return;
        }
        money::scan_per_unit(chars_, end, [&](size_t unit_end, const money::PerUnit & per_unit) {
            std::string longer;
            if (want_ && want_(unit_end, cost)) {
                write(longer);
                field(longer, "morphosyntactic_features", money::per_unit_words(per_unit));
            }
            emit_(unit_end, std::move(longer), cost);
        });
    }

    // Each quantity word at q, after at most one space: `with(end, word)`.
    template <typename With>
    void quantities(size_t q, With && with) const {
        if (q < chars_.size() && chars_[q] == U' ') {
            ++q;
        }
        if (q >= chars_.size()) {
            return;
        }
        const char32_t first = chars_[q];
        auto try_rows = [&](const auto & rows) {
            for (size_t row : rows) {
                if (common::starts_with(chars_, q, QUANTITY_WORDS[row])) {
                    std::string word;
                    common::append_chars(word, QUANTITY_WORDS[row]);
                    with(q + QUANTITY_WORDS[row].size(), word);
                }
            }
        };
        if (first == U'l') {
            try_rows(AT_L);
        } else if (first == U'n') {
            try_rows(AT_N);
        } else if (first == U't') {
            try_rows(AT_T);
        } else if (first == U'v') {
            try_rows(AT_V);
        }
    }

    bool quantity_follows(size_t q) const {
        bool any = false;
        quantities(q, [&](size_t, const std::string &) { any = true; });
        return any;
    }

    // "tr", "TR" or "Tr" directly after the digit at d.
    bool tr_after(size_t d) const {
        for (size_t row = 0; row < TR_ROWS; ++row) {
            if (common::starts_with(chars_, d + 1, ABBREVIATIONS[row].written)) {
                return true;
            }
        }
        return false;
    }

    void phase_leading_comma(size_t start) const;
    void phase_grouped(size_t start, bool by_magnitude) const;
    void phase_plain(size_t start) const;

private:
    // The readings of a fraction from `from` on, after an integer written by `integer`.
    template <typename Integer>
    void fractions(size_t from, char mark, int64_t cost, bool allow_tr, Integer && integer) const;

    std::u32string_view    chars_;
    const Decimal::Want &  want_;
    const Decimal::Emit &  emit_;
};

void Scan::phase_leading_comma(size_t start) const {
    for (size_t h = start + 1; digit_at(chars_, h); ++h) {
        const std::u32string_view digits = chars_.substr(start + 1, h - start);
        offer(h + 1, 0, [&](std::string & out) { field(out, "fractional_part", fraction_words(digits)); });
        quantities(h + 1, [&](size_t end, const std::string & word) {
            offer(end, 0, [&](std::string & out) {
                field(out, "fractional_part", fraction_words(digits));
                field(out, "quantity", word);
            });
        });
        if (tr_after(h)) {
            offer(h + 3, 0, [&](std::string & out) {
                field(out, "fractional_part", fraction_words(digits));
                field(out, "quantity", "triệu");
            });
        }
    }
}

template <typename Integer>
void Scan::fractions(size_t from, char mark, int64_t cost, bool allow_tr, Integer && integer) const {
    for (size_t d = from; digit_at(chars_, d); ++d) {
        const std::u32string_view digits = chars_.substr(from, d + 1 - from);
        if (mark == '.' && digits.size() == 3) {
            continue;
        }
        auto body = [&](std::string & out) {
            integer(out);
            field(out, "fractional_part", fraction_words(digits));
        };
        offer(d + 1, cost, body);
        quantities(d + 1, [&](size_t end, const std::string & word) {
            offer(end, cost, [&](std::string & out) {
                body(out);
                field(out, "quantity", word);
            });
        });
        if (allow_tr && tr_after(d)) {
            offer(d + 3, cost, [&](std::string & out) {
                body(out);
                field(out, "quantity", "triệu");
            });
        }
        for (size_t row : COUNT_ROWS) {
            const Abbreviation & count = ABBREVIATIONS[row];
            if (common::starts_with(chars_, d + 1, count.written) &&
                (d + 2 >= chars_.size() || !common::is_alphabetic(chars_[d + 2]))) {
                offer(d + 2, cost, [&](std::string & out) {
                    body(out);
                    field(out, "quantity", count.spoken);
                });
            }
        }
    }
}

// Dot groups after a lead group of one to three digits: by magnitude with the dot cost,
// or as a cardinal with a decimal comma.
void Scan::phase_grouped(size_t start, bool by_magnitude) const {
    Digits digits;
    read_dot_groups(chars_, start, digits, [&](size_t pos) {
        const Cost cost = by_magnitude ? graph_utils::dot_cost(digits.bytes, digits.length)
                                       : graph_utils::cardinal_cost(digits.bytes, digits.length);
        if (!cost) {
            return false;
        }
        auto integer = [&](std::string & out) { field(out, "integer_part", number_words(digits, by_magnitude)); };
        if (by_magnitude) {
            quantities(pos, [&](size_t end, const std::string & word) {
                offer(end, *cost, [&](std::string & out) {
                    integer(out);
                    field(out, "quantity", word);
                });
            });
        }
        if (pos + 1 < chars_.size() && (chars_[pos] == U',' || (by_magnitude && chars_[pos] == U'.'))) {
            const char mark = static_cast<char>(chars_[pos]);
            fractions(pos + 1, mark, *cost, by_magnitude && mark == ',', integer);
        }
        return false;
    });
}

void Scan::phase_plain(size_t start) const {
    Digits digits;
    size_t e = start;
    while (digit_at(chars_, e)) {
        if (digits.length == MAX_DIGITS) {
            return;
        }
        digits.bytes[digits.length++] = static_cast<char>(chars_[e++]);
    }
    if (e >= chars_.size()) {
        return;
    }
    const char32_t c = chars_[e];
    const bool marked = c == U',' || c == U'.' || c == U'k' || c == U'K' || c == U't' || c == U'T' || c == U'M';
    if (!marked && !quantity_follows(e)) {
        return;
    }
    const Cost cost = graph_utils::cardinal_cost(digits.bytes, digits.length);
    if (!cost) {
        return;
    }
    auto integer = [&](std::string & out) { field(out, "integer_part", number_words(digits, false)); };
    quantities(e, [&](size_t end, const std::string & word) {
        offer(end, *cost, [&](std::string & out) {
            integer(out);
            field(out, "quantity", word);
        });
    });
    // A K in a code, glued to a letter before the digits ("X42K9"), is no thousand; nor is one
    // read from within a run of digits.
    const bool in_code = start > 0 && common::is_alphanumeric(chars_[start - 1]);
    if (digits.length <= 3 && !in_code) {
        for (const Abbreviation & row : ABBREVIATIONS) {
            if (common::starts_with(chars_, e, row.written) && !(digits.length == 1 && resolution_at(chars_, e))) {
                offer(e + row.written.size(), *cost, [&](std::string & out) {
                    integer(out);
                    field(out, "quantity", row.spoken);
                });
            }
        }
        if (c == U't' && e + 2 <= chars_.size()) {
            // 2tr5 is two million five hundred thousand, 2t5 and 2ty5 two billion five hundred million.
            const bool million = e + 2 < chars_.size() && chars_[e + 1] == U'r' && digit_at(chars_, e + 2);
            const bool ty = e + 2 < chars_.size() && chars_[e + 1] == U'y' && digit_at(chars_, e + 2);
            const size_t x = million || ty ? e + 2 : e + 1;
            if (million || digit_at(chars_, x)) {
                const char digit = static_cast<char>(chars_[x]);
                offer(x + 1, *cost, [&](std::string & out) {
                    std::string words = number_words(digits, false);
                    words += million ? " triệu " : " tỷ ";
                    words += graph_utils::digit_word(digit);
                    words += million ? " trăm nghìn" : " trăm triệu";
                    field(out, "integer_part", words);
                });
            }
        }
    }
    if (c == U'.' || c == U',') {
        fractions(e + 1, static_cast<char>(c), *cost, c == U',', integer);
    }
}

// Where the reading starts after an optional '-', or nothing.
std::optional<size_t> reading_start(std::u32string_view chars, size_t position, bool & negative) {
    negative = chars[position] == U'-';
    if (!negative) {
        return position;
    }
    if (position + 1 < chars.size() && (common::is_ascii_digit(chars[position + 1]) || chars[position + 1] == U',')) {
        return position + 1;
    }
    return std::nullopt;
}

}  // namespace

void Decimal::scan_positive(std::u32string_view chars, size_t start, const Want & want, const Emit & emit) {
    if (start >= chars.size()) {
        return;
    }
    const Scan scan(chars, want, emit);
    if (chars[start] == U',') {
        if (digit_at(chars, start + 1)) {
            scan.phase_leading_comma(start);
        }
        return;
    }
    if (!common::is_ascii_digit(chars[start])) {
        return;
    }
    if (chars[start] != U'0') {
        scan.phase_grouped(start, true);
    }
    scan.phase_grouped(start, false);
    scan.phase_plain(start);
}

std::optional<size_t> Decimal::match_quantity_word(std::u32string_view chars, size_t position, size_t word) {
    if (!common::starts_with(chars, position, QUANTITY_WORDS[word])) {
        return std::nullopt;
    }
    return position + QUANTITY_WORDS[word].size();
}

void Decimal::candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const {
    if (position >= chars.size()) {
        return;
    }
    bool negative = false;
    const std::optional<size_t> start = reading_start(chars, position, negative);
    if (!start) {
        return;
    }
    scan_positive(chars, *start, Want(), [&out](size_t end, std::string, int64_t cost) {
        out.push_back({std::string(), end, cost + BASE_WEIGHT, 0});
    });
}

void Decimal::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    if (!candidate.text.empty() || start >= chars.size()) {
        return;
    }
    bool negative = false;
    const std::optional<size_t> from = reading_start(chars, start, negative);
    if (!from) {
        return;
    }
    bool found = false;
    const Want want = [&](size_t end, int64_t cost) {
        return !found && end == candidate.end && cost + BASE_WEIGHT == candidate.weight;
    };
    scan_positive(chars, *from, want, [&](size_t, std::string fields, int64_t) {
        if (found || fields.empty()) {
            return;
        }
        found = true;
        candidate.text = negative ? "decimal { negative: \"true\" " : "decimal { ";
        candidate.text += fields;
        candidate.text += " }";
    });
}

}  // namespace talvex_textnorm::lang::vi::taggers::decimal
