#pragma once

// Chord symbols as the German, Nordic, Dutch and Finnish grammars say them, their notes by name
// ("Fis", "Des", "H"), each grammar with its own words.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::de {

// The words a grammar says a chord symbol with: `sharp` glued after a note ("is" of "Fis"), the
// names of the notes A to H with a flat, `minor`, `major` (of "maj"), `diminished`, `over`
// before a bass note, `flat_fifth` and `sharp_fifth` before an altered number, and the numbers
// 2, 4, 5, 6, 7, 9, 11 and 13, each with the blank or hyphen that leads it.
struct ChordWords {
    std::u32string_view sharp;
    std::array<std::u32string_view, 8> flats;
    std::u32string_view minor;
    std::u32string_view major;
    std::u32string_view diminished;
    std::u32string_view over;
    std::u32string_view flat_fifth;
    std::u32string_view sharp_fifth;
    std::array<std::u32string_view, 8> numbers;
};

// The text with each chord symbol written as `words` say it, its notes by their names ("Cmaj7", "Am/G", "F♯m", "D♭",
// "Dm7♭5" as "C Major sieben", "A-Moll über G", "Fis-Moll", "Des", "D-Moll sieben b fünf"): a
// capital A to H after no letter, digit or slash, perhaps "♯" or "♭" (or "#" and "b"), then its
// kinds ("m", "maj", "dim", "sus", "add", numbers, "♭5") and perhaps "/" and a bass note, no
// letter, digit, plus, slash or hyphen after it. A chord with no "♯" or "♭", no "maj", "dim",
// "sus" or "add", and no minor with a number or a bass ("Am", "A7", a road) stays.
std::optional<std::u32string> note_named_chords(std::u32string_view chars, const ChordWords & words);

}  // namespace talvex_textnorm::lang::de
