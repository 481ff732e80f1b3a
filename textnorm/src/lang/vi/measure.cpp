#include "measure.h"

#include "../common.h"
#include "chars.h"
#include "decimal.h"
#include "fraction.h"
#include "numbers.h"
#include "units.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace talvex_textnorm::lang::vi::taggers::measure {

namespace {

using graph_utils::Cost;

constexpr uint64_t BASE_WEIGHT = 1100000;

// "measure { ", the negative mark, the number token with `body` as its fields, the unit.
std::string measure_text(bool negative, std::string_view number_class, std::string_view body, const Unit & unit) {
    std::string out;
    out.reserve(96);
    common::TagWriter measure(out, "measure");
    if (negative) {
        measure.field("negative", "true");
    }
    common::TagWriter number = measure.nested(number_class);
    out += body;
    number.close();
    std::string units;
    unit.write(units);
    measure.field("units", units);
    measure.close();
    return out;
}

// Words before a number that a letter labels: 'lớp 5A', 'nhà 221B', 'ngõ 15A', 'ghế 14C',
// 'quốc lộ 1A', 'đường băng 27L', 'tầng 12A', 'sân ga 4b', 'xe buýt 12A', 'cỡ 75B', 'áo ngực 75B' hold no
// ampere, byte, coulomb or litre; nor do 'sảnh 2B', 'bàn 7A'.
constexpr std::array<std::u32string_view, 31> LABELLED = {
    U"lớp", U"số",    U"nhà",  U"ngõ", U"ngách", U"hẻm",  U"kiệt", U"phòng", U"hộ",   U"lô", U"tòa",
    U"dãy", U"khu",   U"ghế",  U"lộ",  U"toa",   U"cửa",  U"băng", U"tầng",  U"lầu",  U"ga", U"cổng",
    U"bến", U"tuyến", U"buýt", U"bus", U"cỡ",    U"size", U"sảnh", U"bàn",   U"ngực",
};

// Whether one of LABELLED, in lower case or capitalised, and one space end at `p`.
bool after_labelled_word(std::u32string_view chars, size_t p) {
    return std::any_of(LABELLED.begin(), LABELLED.end(), [&](std::u32string_view word) {
        const size_t n = word.size();
        if (p < n + 1 || chars[p - 1] != U' ') {
            return false;
        }
        const size_t w = p - 1 - n;
        const char32_t first = chars[w] >= U'A' && chars[w] <= U'Z' ? chars[w] - U'A' + U'a' : chars[w];
        return (w == 0 || !common::is_alphabetic(chars[w - 1])) && first == word[0] &&
               chars.substr(w + 1, n - 1) == word.substr(1);
    });
}

// The words of a discount before a percentage: "giảm giá -20%", "Sale -50%".
constexpr std::u32string_view DISCOUNT_WORDS[] = {U"giảm",       U"Giảm", U"giảm giá", U"Giảm giá", U"khuyến mãi",
                                                  U"Khuyến mãi", U"sale", U"Sale",     U"SALE"};

// One scan at one position: the sign, the number start and whether the selected reading
// has been handed on.
class Scan {
public:
    Scan(std::u32string_view chars, std::optional<Selection> selection, bool text_wanted, const Output & output)
        : chars_(chars), selection_(selection), wanted_(text_wanted), output_(output) {}

    void run(size_t position);

private:
    // Hands a reading on unless the selection rules it out; `body` writes the number's
    // fields when the tag text is wanted.
    template <typename Body>
    void report(size_t end, int64_t cost, std::string_view number_class, const Unit & unit, Body && body) {
        if (found_ || (selection_ && (selection_->end != end || selection_->cost != cost))) {
            return;
        }
        // "am" and "pm" after a number are halves of the day, no attometres or picometres.
        if (end >= 2 && (chars_[end - 1] == U'm' || chars_[end - 1] == U'M') &&
            (chars_[end - 2] == U'a' || chars_[end - 2] == U'p' || chars_[end - 2] == U'A' ||
             chars_[end - 2] == U'P') &&
            end >= 3 && (common::is_ascii_digit(chars_[end - 3]) || chars_[end - 3] == U' ')) {
            return;
        }
        // A unit ends its word: '2 giá' holds no gram; nor does a capital or a 'v' before a
        // digit carry one: 'lớp 12A1' holds no ampere, '1v1' no volt ('1m75' keeps its metre).
        const char32_t last = chars_[end - 1];
        const bool capital_or_v = (last >= U'A' && last <= U'Z') || last == U'v';
        if (end < chars_.size() &&
            (common::is_alphabetic(chars_[end]) || (common::is_ascii_digit(chars_[end]) && capital_or_v))) {
            return;
        }
        // One letter written onto the number after a labelled word labels it, as it does the
        // tail of a longer number ('10A' holds no "0A") and of a code ('QL1A').
        // An x between numbers is a times sign: "5x20m" keeps its metre.
        const char32_t before = start_ > 0 ? chars_[start_ - 1] : U' ';
        const bool times = before == U'x' && start_ >= 2 && common::is_ascii_digit(chars_[start_ - 2]);
        const bool code_before = common::is_ascii_digit(before) || (common::is_ascii_letter(before) && !times);
        if (end >= 2 && common::is_ascii_letter(chars_[end - 1]) && common::is_ascii_digit(chars_[end - 2]) &&
            (after_labelled_word(chars_, start_) || code_before)) {
            return;
        }
        std::string tag;
        if (wanted_) {
            std::string fields;
            body(fields);
            tag = measure_text(negative_ && !(discount_ && unit.unit == "phần trăm"), number_class, fields, unit);
        }
        output_(end, std::move(tag), cost);
        found_ = selection_.has_value();
    }

    // The unit readings after a number that ends at `end`, after at most one space.
    template <typename Writer>
    void units_after(size_t end, Writer && writer) const {
        const size_t u = char_at(chars_, end, U' ') ? end + 1 : end;
        scan_unit(chars_, u, writer);
    }

    void integer(const Digits & digits, size_t end, const Unit & unit, int64_t adjustment);
    bool decade(size_t end) const;
    void decimal(size_t number_end, int64_t number_cost);
    void counted(size_t number_end, int64_t number_cost);
    void decimal_units(size_t number_end, int64_t number_cost);
    void fraction(size_t number_end, const std::string & body, int64_t number_cost);

    std::u32string_view      chars_;
    std::optional<Selection> selection_;
    bool                     wanted_;
    const Output &           output_;
    bool                     found_ = false;
    bool                     negative_ = false;
    bool discount_ = false;
    size_t                   start_ = 0;       // first character of the number
    size_t                   plain_end_ = 0;   // after the last digit of the plain reading
    size_t                   mark_ = 0;        // the decimal mark after the plain digits
    size_t                   mark_run_ = 0;    // the end of the digit run after the mark
    size_t                   grouped_mark_ = 0;  // a comma after dot groups, if any
    size_t                   grouped_run_ = 0;   // the end of the digit run after it
};

void Scan::integer(const Digits & digits, size_t end, const Unit & unit, int64_t adjustment) {
    const Cost cost = graph_utils::cardinal_cost(digits.bytes, digits.length);
    if (!cost) {
        return;
    }
    report(end, adjustment + *cost, "cardinal", unit,
           [&](std::string & fields) { common::field(fields, "integer", number_words(digits, false)); });
}

// '1990s' is a decade, not a count of seconds.
bool Scan::decade(size_t end) const {
    const size_t e = plain_end_;
    return !negative_ && e == start_ + 4 && (chars_[start_] == U'1' || chars_[start_] == U'2') &&
           chars_[e - 1] == U'0' && char_at(chars_, e, U's') && end == e + 1;
}

// Digits, one mark and digits (not three after a '.') carry a unit, and so do dot groups,
// a comma and digits ('1.000,5 kg', which would otherwise be read from its last zero on);
// the rest of the listing (quantity words, abbreviations) is dropped. The body is written
// from a second listing, and only for a reading handed on with its text.
void Scan::decimal(size_t number_end, int64_t number_cost) {
    const bool plain = number_end > mark_ + 1 && number_end <= mark_run_ &&
                       (chars_[mark_] != U'.' || number_end - mark_ - 1 != 3);
    const bool grouped = grouped_mark_ > 0 && number_end > grouped_mark_ + 1 && number_end <= grouped_run_;
    if (!plain && !grouped) {
        return;
    }
    decimal_units(number_end, number_cost);
}

// A number with its quantity word carries a unit too: "3 triệu km" ba triệu ki lô mét.
void Scan::counted(size_t number_end, int64_t number_cost) {
    if (number_end == 0 || !common::is_alphabetic(chars_[number_end - 1])) {
        return;
    }
    decimal_units(number_end, number_cost);
}

// The units after a number the decimal reader reads, "3,5 km", "3 triệu km".
void Scan::decimal_units(size_t number_end, int64_t number_cost) {
    units_after(number_end, [&](size_t end, const Unit & unit, int64_t adjustment) {
        report(end, number_cost + adjustment, "decimal", unit, [&](std::string & fields) {
            const decimal::Decimal::Want want = [&](size_t e, int64_t c) {
                return fields.empty() && e == number_end && c == number_cost;
            };
            decimal::Decimal::scan_positive(chars_, start_, want, [&](size_t, std::string written, int64_t) {
                if (fields.empty()) {
                    fields = std::move(written);
                }
            });
        });
    });
}

void Scan::fraction(size_t number_end, const std::string & body, int64_t number_cost) {
    if (!is_fraction_domain(chars_.substr(start_, number_end - start_))) {
        return;
    }
    units_after(number_end, [&](size_t end, const Unit & unit, int64_t adjustment) {
        report(end, number_cost + adjustment, "fraction", unit, [&](std::string & fields) {
            if (!body.empty()) {
                fields = body;
                return;
            }
            const fraction::Want want = [&](size_t e, int64_t c) {
                return fields.empty() && e == number_end && c == number_cost;
            };
            fraction::scan_fraction_readings(chars_, start_, want, [&](size_t, std::string written, int64_t) {
                if (fields.empty()) {
                    fields = std::move(written);
                }
            });
        });
    });
}

void Scan::run(size_t position) {
    if (position >= chars_.size()) {
        return;
    }
    // After the word of a discount a minus before a percentage is no sign: "giảm -30%" giảm ba
    // mươi phần trăm.
    negative_ = chars_[position] == U'-' && position + 1 < chars_.size();
    discount_ = negative_ && common::any_word_before(chars_, position, DISCOUNT_WORDS);
    start_ = negative_ ? position + 1 : position;
    const char32_t first = chars_[start_];
    if (!common::is_ascii_digit(first) && !fraction::is_vulgar_fraction(first)) {
        return;
    }
    // Dot-grouped integers: a unit is tried after every group.
    Digits grouped;
    read_dot_groups(chars_, start_, grouped, [&](size_t p) {
        units_after(p, [&](size_t end, const Unit & unit, int64_t adjustment) {
            integer(grouped, end, unit, adjustment);
        });
        if (char_at(chars_, p, U',') && digit_at(chars_, p + 1)) {
            grouped_mark_ = p;
            grouped_run_ = common::digit_run_end(chars_, p + 1);
        }
        return found_;
    });
    // Thousands grouped with commas as in English, from two groups on ("1,234,567 km").
    Digits commas;
    size_t groups = 0;
    read_dot_groups(
        chars_, start_, commas,
        [&](size_t p) {
            if (++groups >= 2) {
                units_after(p, [&](size_t end, const Unit & unit, int64_t adjustment) {
                    integer(commas, end, unit, adjustment);
                });
            }
            return found_;
        },
        U',');
    if (found_) {
        return;
    }
    if (common::is_ascii_digit(first)) {
        Digits plain;
        size_t r = start_;
        while (digit_at(chars_, r) && plain.length < MAX_NUMBER_DIGITS) {
            plain.bytes[plain.length++] = static_cast<char>(chars_[r++]);
            plain_end_ = r;
            units_after(r, [&](size_t end, const Unit & unit, int64_t adjustment) {
                if (!decade(end)) {
                    integer(plain, end, unit, adjustment);
                }
            });
            if (found_) {
                return;
            }
        }
        if (r < chars_.size() && (chars_[r] == U',' || chars_[r] == U'.') && digit_at(chars_, r + 1)) {
            mark_ = r;
            mark_run_ = common::digit_run_end(chars_, r + 1);
            decimal::Decimal::scan_positive(chars_, start_, decimal::Decimal::Want(),
                                            [&](size_t end, std::string, int64_t cost) { decimal(end, cost); });
            if (found_) {
                return;
            }
        }
        if (char_at(chars_, r, U' ') || mark_ > 0) {
            decimal::Decimal::scan_positive(chars_, start_, decimal::Decimal::Want(),
                                            [&](size_t end, std::string, int64_t cost) { counted(end, cost); });
            if (found_) {
                return;
            }
        }
    }
    // Fraction bodies are short: written at once only when every reading's text is wanted.
    const fraction::Want bodies = [](size_t, int64_t) { return true; };
    fraction::scan_fraction_readings(chars_, start_, wanted_ && !selection_ ? bodies : fraction::Want(),
                                     [&](size_t end, std::string body, int64_t cost) { fraction(end, body, cost); });
}

}  // namespace

int64_t weight_of(int64_t cost) {
    return static_cast<int64_t>(static_cast<uint64_t>(cost) + BASE_WEIGHT);
}

int64_t cost_of(int64_t weight) {
    return static_cast<int64_t>(static_cast<uint64_t>(weight) - BASE_WEIGHT);
}

void Measure::scan_selected(std::u32string_view chars, size_t position, std::optional<Selection> selection,
                            bool text_wanted, const Output & output) {
    Scan(chars, selection, text_wanted, output).run(position);
}

void Measure::candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const {
    scan_selected(chars, position, std::nullopt, false, [&out](size_t end, std::string, int64_t cost) {
        out.push_back({std::string(), end, weight_of(cost), 0});
    });
}

void Measure::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    if (!candidate.text.empty()) {
        return;
    }
    const Selection selection{candidate.end, cost_of(candidate.weight)};
    scan_selected(chars, start, selection, true, [&candidate](size_t end, std::string tag, int64_t cost) {
        if (candidate.text.empty() && end == candidate.end && weight_of(cost) == candidate.weight) {
            candidate.text = std::move(tag);
        }
    });
}

}  // namespace talvex_textnorm::lang::vi::taggers::measure
