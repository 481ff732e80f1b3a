/*
 * Rewrites chord symbols into spoken words in one scan from left to right. At each possible root,
 * note_named_chords gets the note's name from note_name_at, takes kinds from a table until none
 * fits, then perhaps a bass note, and only then decides whether the span shows enough to count as
 * a chord. Accepted spans are spliced into a copy of the text; after a rejected one the scan moves
 * on by one character.
 */
#include "chords.h"

#include "../common.h"

#include "../../text.h"

namespace talvex_textnorm::lang::de {

namespace {

// The name `words` give the note at `pos`, a capital A to H with perhaps a sharp or a flat
// sign after it ("F♯" Fis, "E♭" Es), and where it ends; ASCII "#" and "b" only when
// `ascii_signs`. None where no note stands.
std::optional<std::pair<std::u32string, size_t>> note_name_at(std::u32string_view chars, size_t pos,
                                                              const ChordWords & words, bool ascii_signs) {
    const char32_t root = common::char_at(chars, pos);
    if (root < 'A' || root > 'H') {
        return std::nullopt;
    }
    const char32_t sign = common::char_at(chars, pos + 1);
    const bool sharp = sign == U'\u266F' || (ascii_signs && sign == '#');
    const bool flat = sign == U'\u266D' || (ascii_signs && sign == 'b');
    std::u32string name(1, root);
    if (sharp) {
        name += words.sharp;
    } else if (flat) {
        // A flat replaces the whole name where a sharp only adds an ending; the root check above
        // keeps this index within 0 to 7.
        name = words.flats[root - 'A'];
    }
    return std::make_pair(name, pos + (sharp || flat ? 2 : 1));
}

}  // namespace

std::optional<std::u32string> note_named_chords(std::u32string_view chars, const ChordWords & words) {
    // The first match wins, so "maj" must stand before "m", or "Cmaj7" would be read as a minor.
    const std::array<std::pair<std::u32string_view, std::u32string_view>, 13> kinds = {{
        {U"maj", words.major},
        {U"dim", words.diminished},
        {U"sus", U" sus"},
        {U"add", U" add"},
        {U"13", words.numbers[7]},
        {U"11", words.numbers[6]},
        {U"9", words.numbers[5]},
        {U"7", words.numbers[4]},
        {U"6", words.numbers[3]},
        {U"5", words.numbers[2]},
        {U"4", words.numbers[1]},
        {U"2", words.numbers[0]},
        {U"m", words.minor},
    }};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        if (chars[pos] < 'A' || chars[pos] > 'H' ||
            (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || chars[pos - 1] == '/'))) {
            continue;
        }
        // The test above lets only A to H through, so a note is certain here.
        const std::optional<std::pair<std::u32string, size_t>> note = note_name_at(chars, pos, words, true);
        std::u32string said = note->first;
        size_t end = note->second;
        // Only the Unicode signs lie above 0x7F; an ASCII "#" or "b" alone does not mark a chord.
        bool marked = end == pos + 2 && chars[pos + 1] > 0x7F;
        bool minor = false;
        bool numbered = false;
        for (bool kind = true; kind;) {
            kind = false;
            for (const auto & [written, spoken] : kinds) {
                if (common::starts_with(chars, end, written) && !(minor && written == U"m")) {
                    said += spoken;
                    minor = minor || written == U"m";
                    numbered = numbered || common::is_ascii_digit(written[0]);
                    marked = marked || written.size() == 3;
                    end += written.size();
                    kind = true;
                    break;
                }
            }
            const char32_t sign = common::char_at(chars, end);
            // Only the sign is consumed here and the next pass finds its digit in the table: in
            // "Dm7♭5" `end` goes 1, 2, 3, 4, 5.
            if ((sign == U'\u266D' || sign == U'\u266F') && common::is_ascii_digit(common::char_at(chars, end + 1))) {
                said += sign == U'\u266D' ? words.flat_fifth : words.sharp_fifth;
                ++end;
                kind = true;
            }
        }
        bool bass = false;
        if (common::char_at(chars, end) == '/') {
            if (const std::optional<std::pair<std::u32string, size_t>> low =
                    note_name_at(chars, end + 1, words, false)) {
                said.append(words.over).append(low->first);
                end = low->second;
                bass = true;
            }
        }
        const char32_t after = common::char_at(chars, end);
        // "A7" is neither marked nor minor and stays, while "Am7" passes as a minor with a number.
        // "Am/Bb" fails, since the bass takes no ASCII sign and leaves a letter after it.
        if (!(marked || (minor && (numbered || bass))) || common::is_alphanumeric(after) ||
            text::among(U"+/-", after)) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, pos - copied)).append(said);
        copied = end;
        // The loop's own increment then lands on `end`.
        pos = end - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

}  // namespace talvex_textnorm::lang::de
