#pragma once

// Clock times ('10:30', '10h30', '10 giờ 30 phút') with an optional zone or day period,
// and durations of minutes and seconds ('30p15s', '30 phút 15 giây').

#include "../../lattice.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::vi {

namespace verbalizers::time {

struct Zone {
    std::u32string_view written;
    std::string_view    spoken;
};
// Zones and day periods in the order they are tried.
extern const std::array<Zone, 32> TIME_ZONES;

}  // namespace verbalizers::time

namespace taggers::time {

class Time : public lattice::Classifier {
public:
    // Receives each reading's end and, when built, its fields.
    using Step = std::function<void(size_t end, std::string fields)>;

    void candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

    // With a target, fields are built only for the first reading ending there.
    static void scan(std::u32string_view chars, size_t start, std::optional<size_t> target, const Step & step);
    // Every reading with its fields.
    static void scan_all(std::u32string_view chars, size_t start, const Step & step);
};

}  // namespace taggers::time

}  // namespace talvex_textnorm::lang::vi
