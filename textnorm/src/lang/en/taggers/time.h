#pragma once

// Clock times: an hour of one or two digits, minutes and seconds after ":" (or minutes
// after "." when an am/pm suffix follows), an optional am/pm suffix and an optional
// lower-case time zone (5 pm, 17:45, 9.30 a.m., 10:15:30 pm est).

#include "../../../lattice.h"
#include "../../../text.h"
#include "../records.h"

#include <functional>
#include <string>

namespace talvex_textnorm::lang::en::taggers::time {

const text::Table & SUFFIX();
const text::Table & ZONE();

using EndTest = std::function<bool(size_t end)>;
using Report = std::function<void(size_t end, const TimeR & reading)>;

// Reports every time reading that starts at `start`, in order; several may share an end.
void time_spans(std::u32string_view chars, size_t start, const EndTest & keep_end, const Report & report);
// The fields of a `time` token for a reading of this text.
std::string fields(std::u32string_view chars, const TimeR & reading);

class Time : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::en::taggers::time
