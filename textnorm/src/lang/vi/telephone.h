#pragma once

// Telephone numbers: national ones beginning with 0, international ones after '+' and a
// country code, and ones with the area code in parentheses, read digit by digit in
// groups; and postal codes after their name. Tag texts are written with the candidates.

#include "../../lattice.h"

#include <string>
#include <string_view>

namespace talvex_textnorm::lang::vi::taggers::telephone {

// The digit words of ASCII digits, separated by blanks.
std::string spell(std::u32string_view digits);

// Whether "bưu chính" or "bưu điện", an optional colon and one space end at `p`: a postal
// code follows ("mã bưu chính 100000"), read digit by digit.
bool after_postal_word(std::u32string_view chars, size_t p);
// Where the digits of a match's minute in a list of goals end when they start at `p` ("Văn
// Quyết 23', 67'"), before the mark; 0 when none does. Read phút hai mươi ba.
size_t listed_minute_end(std::u32string_view chars, size_t p);
// Whether an account's or an identity card's word ("số tài khoản", "STK", "CCCD", "CMND"), an
// optional colon and one space end at `p`: its number of 8 to 16 digits is read digit by digit.
bool after_account_word(std::u32string_view chars, size_t p);
// Whether "Boeing" and one space end at `p`: an aircraft's type of three digits follows
// ("Boeing 747"), read digit by digit.
bool after_aircraft_maker(std::u32string_view chars, size_t p);
// Whether "chuyến bay", one space and an airline's code of two capitals or digits, glued or
// with one space, end at `p`: a flight's number follows ("chuyến bay VN123"), read digit by digit.
bool after_flight_code(std::u32string_view chars, size_t p);

// Whether a run of more than twelve digits starts at `p`, or of eight or more after "vận
// đơn", an optional colon and one space: a barcode or a tracking number, read digit by digit
// ("8935049500015", "mã vận đơn 123456789012").
bool long_run_at(std::u32string_view chars, size_t p);

// Whether "biển số", "biển kiểm soát" or "BKS", an optional colon and one space end at `p`: a
// vehicle's plate follows ("biển số 29A-123.45"), read digit by digit in its groups.
bool after_plate_word(std::u32string_view chars, size_t p);

class Telephone : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view, size_t, lattice::Candidate &) const override {}
};

}  // namespace talvex_textnorm::lang::vi::taggers::telephone
