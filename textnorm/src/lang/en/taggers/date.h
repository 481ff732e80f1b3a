#pragma once

// Dates: a spelled month with a day and/or a year (Jan. 5th, 2021), a day before a spelled
// month (the 5th January), numeric dates in three orders (12/05/2021, 25/12/21,
// 2021-12-05), years and decades alone (1990, 1990s, '90s, 753 B.C.), and halves or
// quarters of a two-digit year (1Q21, 2H21). Every reading carries a record from which
// its fields are written again.

#include "../../../lattice.h"
#include "../../../text.h"
#include "../graph_utils.h"
#include "../records.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::en::taggers::date {

using EndTest = std::function<bool(size_t end)>;

const text::Table & MONTHS();
const text::Table & MONTH_NUMBER();
const text::Table & YEAR_SUFFIX();

struct YearReading {
    size_t      end;
    std::string words;  // empty while LAZY is set
};

// Half of a year read as a pair of digits: oh five, ten, twenty three; nothing for 00.
std::optional<std::string> ties2(int tens, int ones);
std::string pluralize_s(std::string_view text);
// The readings of four digits (and a plural s) at the start of `chars`; ends count from there.
std::vector<YearReading> four_digit_year(std::u32string_view chars, const EndTest & keep);
std::optional<std::string> two_digit_year(std::u32string_view chars, size_t pos);
// Whether an era written plainly ("BC", "AD", "BCE", "CE") starts at `pos`, no letter after it.
bool era_at(std::u32string_view chars, size_t pos);
// A year of three digits at `pos` in two parts: seven fifty three, seven oh five, seven hundred.
std::optional<std::string> three_digit_year(std::u32string_view chars, size_t pos);
// Every year reading at `pos`: four-digit years, decades, years with an era suffix.
std::vector<YearReading> year(std::u32string_view chars, size_t pos, const EndTest & keep);
// The words of a recorded year, read again from the text.
std::string year_words(const YearR & year, std::u32string_view chars);

// sink(end, full lower-case name) for every month name or abbreviation at `pos`.
void months(std::u32string_view chars, size_t pos, const std::function<void(size_t, std::string_view)> & sink);
// sink(end, words, value) for every day number (after an optional "the ") at `start`
// whose end `pred` accepts.
void days_if(std::u32string_view chars, size_t start, const EndTest & pred,
             const std::function<void(size_t, const std::string &, uint8_t)> & sink);
std::string day_name(uint8_t value);
// `name: "value"`, empty while LAZY is set.
std::string q(std::string_view name, std::string_view value);

void date_spans(std::u32string_view chars, size_t pos, const EndTest & keep, graph_utils::Outs<DateR> & outs);
// Appends the fields of a recorded date.
void tag(const DateR & record, std::u32string_view chars, std::string & out);

class Date : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::en::taggers::date
