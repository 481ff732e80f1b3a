#pragma once

// Dates: decades ('1990s', "'90s"), dates after the words ngày, tháng and năm, years with
// an era, and all-numeric dates ('15/08/2024', '2024-08-15').

#include "../../lattice.h"
#include "numbers.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::vi::taggers::date {

// "ngày ", "tháng " or "năm " at the position ("Ngày " and "Tháng " also capitalised), or a
// Roman quarter after "quý ".
bool date_word_start(std::u32string_view chars, size_t position);

// The spoken era of an abbreviation (tcn, TCN, BC, CN, ...), or nothing.
std::optional<std::string_view> get_era(std::string_view text);

// Appends the cardinal words of the digits when they have a reading; their cost.
graph_utils::Cost number(const char * digits, size_t length, std::string & out);

class Date : public lattice::Classifier {
public:
    // Receives each reading: its end, its cost and, when `build` is set, its fields.
    using Step = std::function<void(size_t end, int64_t cost, std::string fields)>;

    void candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

    static void scan(std::u32string_view chars, size_t start, bool build, const Step & step);
};

}  // namespace talvex_textnorm::lang::vi::taggers::date
