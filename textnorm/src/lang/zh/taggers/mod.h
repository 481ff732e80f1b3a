#pragma once

// The one classifier of Chinese: a union of eleven categories chosen by the first
// character, run through one branch dispatcher that reports spans to a sink. At candidate
// time no tag text is written; materialize writes it for the chosen candidates only.

#include "date.h"
#include "time.h"

#include "../../../lattice.h"
#include "../../../text.h"
#include "../../common.h"
#include "../../punctuation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::zh::taggers {

using Chars = std::u32string_view;

constexpr int BRANCH_COUNT = 11;
constexpr int WORD_BRANCH = 10;
constexpr int32_t SIGN_ID = 1000000;

// A date or time as recognised at candidate time, from which its tag text is written.
struct Recall {
    enum class Form : unsigned char { Date, Range, Time, TimeRange };

    Form form = Form::Date;
    date::G first;
    date::G second;              // Range
    std::string_view connector;  // Range; empty for two dates back to back
    bool from = false;
    time::T clock;        // Time, TimeRange
    time::T second_clock;  // TimeRange

    static Recall single(const date::G & g);
    static Recall range(const date::G & first, const date::G & second, std::string_view connector, bool from);
    static Recall time(const time::T & t);
    static Recall time_range(const time::T & first, const time::T & second);

    void write(Chars chars, std::string & out) const;
};

struct StashRecord {
    size_t start = 0;
    size_t end = 0;
    int64_t weight = 0;
    int32_t id = 0;
    Recall recall;
};

// The recalled dates and times of the text being tagged, in the order they were kept.
class Stash {
  public:
    void clear();
    void push(StashRecord record);
    // The first record of this start, end, weight and id, or null.
    const StashRecord * find(size_t start, size_t end, int64_t weight, int32_t id) const;

  private:
    std::vector<StashRecord> records_;
    bool by_start_ = true;  // starts never decrease, so a search can find the first
};

// This thread's stash.
Stash & stash();

// Where a branch reports its spans: the candidate list (candidate mode) or the tag text
// of one target span (rebuild mode, no list).
struct Sink {
    std::string text;
    bool written = false;
    size_t position = 0;
    Stash * recalls = nullptr;  // candidate mode only
    size_t first = 0;           // where this call's candidates begin in `out`
    int64_t base = 0;
    std::vector<lattice::Candidate> * out = nullptr;
    std::vector<uint32_t> * by_end = nullptr;  // candidate mode: 1 + index in `out`, by end - position
    size_t target_end = 0;
    int64_t target_weight = 0;
    int32_t target_id = 0;
    int32_t id = 0;

    // Candidate mode: keeps the span when no cheaper (or equally cheap with a lower id)
    // candidate ends where it does; whether it was appended or replaced one.
    bool keep_cheapest(size_t end, int64_t weight, int32_t span_id);
    // Rebuild mode: whether this span is the target and its text is still to write.
    bool is_target(size_t end, int64_t weight, int32_t span_id) const {
        return !written && end == target_end && weight == target_weight && span_id == target_id;
    }

    // Reports [position, end) with weight base + delta; `write(text)` appends its tag text
    // and runs only for the target in rebuild mode.
    template <class Write>
    void offer(size_t end, int64_t delta, int32_t span_id, Write && write) {
        const int64_t weight = base + delta;
        if (out != nullptr) {
            keep_cheapest(end, weight, span_id);
        } else if (is_target(end, weight, span_id)) {
            text.reserve(64);
            write(text);
            written = true;
        }
    }
    template <class Write>
    void offer(size_t end, int64_t delta, Write && write) {
        offer(end, delta, id, std::forward<Write>(write));
    }
    // Reports [position, end) with what is needed to write its tag text later.
    void keep(Chars chars, size_t end, int64_t delta, const Recall & recall);
};

class Union : public lattice::Classifier {
  public:
    Union();

    void candidates(Chars chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(Chars chars, size_t start, lattice::Candidate & candidate) const override;

    // Runs category `k` at `pos`; its only effects are on the sink.
    void branch(int k, Chars chars, size_t pos, Sink & sink) const;

    bool is_mark(char32_t c) const;

  private:
    void punctuation(Chars chars, size_t pos, Sink & sink) const;

    common::Punctuation marks_;
};

// The words of each ASCII digit in turn, "0" as 零.
void digit_names(Chars digits, std::string & out);
// The distinct first characters of the rows' keys, ascending.
std::vector<char32_t> first_chars(const std::vector<text::Row> & rows);
// `key: "value"`, nothing before or after.
void field(std::string & out, std::string_view key, std::string_view value);
using common::append_chars;
// `key: "<chars as UTF-8>"`.
void field(std::string & out, std::string_view key, Chars value);

// Words of magnitude after a number, in the order tried, and the characters they begin with.
extern const std::array<std::u32string_view, 29> MAGNITUDES;
constexpr std::u32string_view MAGNITUDE_STARTS = U"十千拾萬百万亿仟佰億";
// Calls `word(text, end)` for every magnitude word of `words` that the text holds at `at`.
template <class List, class Word>
void magnitudes(Chars chars, size_t at, const List & words, Word && word) {
    if (at >= chars.size() || MAGNITUDE_STARTS.find(chars[at]) == std::u32string_view::npos) {
        return;
    }
    for (std::u32string_view w : words) {
        if (chars.substr(at, w.size()) == w) {
            word(w, at + w.size());
        }
    }
}
inline bool is_ideograph(char32_t c) {
    return c >= 0x4E00 && c <= 0x9FFF;
}

// A minus sign: the hyphen, U+2212 or the full-width "－".
inline bool is_minus(char32_t c) {
    return c == U'-' || c == U'\u2212' || c == U'\uFF0D';
}

// Whether `digits` is an integer part: "0" alone, or 1 to 12 digits without a leading 0.
inline bool is_integer_part(Chars digits) {
    return digits.size() == 1 || (!digits.empty() && digits.size() <= 12 && digits[0] != U'0');
}

using common::digit_run_end;
using common::is_ascii_digit;
using common::starts_with;

// Calls `end(e)` for the ends of a number of 1 to `most` digits at `d`: "0" alone, or
// every prefix of the digit run, shortest first; none when no digit is there.
template <class End>
void number_ends(Chars chars, size_t d, size_t most, End && end) {
    if (d >= chars.size() || !is_ascii_digit(chars[d])) {
        return;
    }
    if (chars[d] == U'0') {
        end(d + 1);
        return;
    }
    const size_t run = std::min(digit_run_end(chars, d), d + most);
    for (size_t e = d + 1; e <= run; ++e) {
        end(e);
    }
}

}  // namespace talvex_textnorm::lang::zh::taggers
