#pragma once

// The readings the Norwegian union composes itself: titles, chapters and centuries with
// Roman numerals, clock times with ranges and zones, ordinals, ISO dates, measures with
// approximation words and ranges, and the test for a bracketed pronunciation.

#include "number.h"

#include "../punctuation.h"

#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::nb::readings {

// «Kong Harald V», «Kapittel III», «det XXI. århundre», «Joh 3,16».
std::vector<std::string> titles(std::string_view span);
// Whether a span starting with a letter may take a blank after `word` («Kong V»).
bool is_regnal_name(std::string_view word);
// Whether a title may number itself with the Roman numeral `word`, read as a cardinal
// («Rocky IV», «GTA V»): I, V and X from 2 on, no lone X.
bool is_title_numeral(std::string_view word);
// Whether `word` names a book of the Bible before a chapter and verse («Joh 3,16»).
bool is_bible_book(std::string_view word);
// Clock times, ranges of times and times with a zone.
std::vector<std::string> clock(std::string_view span);
// «5.», «21ste», «den 3.».
Readings ordinals(std::string_view span);

struct IsoDate {
    std::string year;
    std::string_view month;
    std::string day;
    double weight = 0.0;
};
// «2024-05-17»: one date per reading of the year.
std::vector<IsoDate> iso_dates(std::string_view span);

// Two numbers with a slash that are no fraction: «sesongen 2023/24», «sak 2021/1234».
Readings slash_pair(std::string_view span);
// Measures, after "~" or "ca.", and ranges «5-10 km».
Readings measures(std::string_view span);
// «[AH0 B]» or «[ˈnuːr]»: a pronunciation that stays as written.
bool bracketed(std::string_view span, const common::Punctuation & marks);

}  // namespace talvex_textnorm::lang::nb::readings
