#pragma once

// An age written as a number joined to -χρονος: "25χρονος" is εικοσιπεντάχρονος, in any of
// the adjective's endings (25χρονη, 40χρονου, 18χρονοι).

#include "../number.h"

namespace talvex_textnorm::lang::el::taggers::age {

number::Words years_old(std::string_view text);

}  // namespace talvex_textnorm::lang::el::taggers::age
