#pragma once

// Five small taggers: "thứ " and digits as an ordinal, and days of the week written short
// in a range ('T2-T6'); '~' before an amount as "khoảng"; one to four letters raised to a
// power ('m^2', 's^-1'); chapter and verse after a book of the Bible ('Giăng 3:16'); and
// slashes and stars read "trên" ('24/7', '4.5/5', '★★★★☆'), and a pace ('5:20/km').

#include "../../lattice.h"

namespace talvex_textnorm::lang::vi::taggers {

namespace ordinal {
// Writes its tag texts in its candidates.
class Ordinal : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view, size_t, lattice::Candidate &) const override {}
};
}  // namespace ordinal

namespace approx {
class Approx : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};
}  // namespace approx

namespace power {
// Writes its tag texts in its candidates.
class Power : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view, size_t, lattice::Candidate &) const override {}
};
}  // namespace power

namespace verse {
// Writes its tag texts in its candidates.
class Verse : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view, size_t, lattice::Candidate &) const override {}
};
}  // namespace verse

namespace over {
// Writes its tag texts in its candidates.
class Over : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view, size_t, lattice::Candidate &) const override {}
};
}  // namespace over

}  // namespace talvex_textnorm::lang::vi::taggers
