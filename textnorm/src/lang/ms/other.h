#pragma once

// The non-numeric readings of a Malay span: whitelist words and number prefixes, Roman
// numerals after a context word or a regnal name, telephone numbers, web and e-mail
// addresses, and the `name` field that carries a reading's words.

#include "lookup.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ms::other {

// The books of the Bible that a chapter and verse follow ("Yohanes 3:16").
constexpr std::array<std::string_view, 14> BIBLE_BOOKS = {
    "Kejadian", "Keluaran", "Mazmur", "Amsal",  "Yesaya",  "Matius", "Markus",
    "Lukas",    "Yohanes",  "Roma",   "Ibrani", "Yakobus", "Wahyu",  "Galatia",
};

// The field `name` holding `text` with its blanks as no-break spaces; empty in recognition.
std::string name(std::string_view text);
// A host name of labels joined by full stops, with an optional port and path.
bool host(std::string_view text, bool need_dot);
// The domain endings (".com") with their spoken forms, in table order.
const std::vector<Row> & domains();

// The readings of a whitelist word and of a number prefix ("No. 5", "#12"); `text_end`
// when the span ends the text.
std::vector<std::string> whitelist(std::string_view text, bool text_end);
// A Roman numeral after a context word or regnal name, or written with "ke-".
std::optional<std::string> roman(std::string_view text);
// Whether `text` is a toll-free or local-charge number of ten digits: "1-800-88-1234",
// "1300 88 5000".
bool toll_free(std::string_view text);
std::optional<std::string> telephone(std::string_view text);
std::optional<std::string> electronic(std::string_view text);
// A book of the Bible, a chapter and a verse or a range of verses: "Yohanes 3:16" Yohanes
// pasal tiga ayat enam belas, "Matius 5:3-12" ... ayat tiga hingga dua belas; a surah of the
// Quran and its verse: "Surah 2:255" Surah dua ayat dua ratus lima puluh lima.
std::optional<std::string> bible_verse(std::string_view text);

}  // namespace talvex_textnorm::lang::ms::other
