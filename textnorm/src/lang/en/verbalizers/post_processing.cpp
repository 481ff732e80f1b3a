/*
 * Tidies the blanks of a joined sentence on decoded characters and encodes the result again. Text
 * without quote-like characters takes a single pass. Other text first has its double backticks
 * merged and the blanks after opening brackets removed. Then either a simple filter or, when a
 * double quote or backtick is present, a least-cost search decides the remaining blanks, and
 * possessives are rejoined last.
 */
#include "post_processing.h"

#include "../../../text.h"
#include "../scan.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace talvex_textnorm::lang::en::verbalizers::post_processing {

namespace {

// The apostrophe and the characters that look like it.
constexpr std::u32string_view APOSTROPHES =
    U"'`\u00B4\u02B9\u02BB\u02BC\u02BD\u02BE\u02C8\u02CA\u02CB\u02F4\u0384\u055A\u055D\u05D9\u05F3\u07F4\u07F5"
    U"\u144A\u16CC\u1FBD\u1FBF\u1FFE\u2018\u2019\u201B\u2032\u2035\uA78C\uFF07\uFF40\U00016F51\U00016F52";

// Marks that keep the blank before them: opening and neutral ones.
constexpr std::u32string_view KEEP_SPACE_BEFORE = U"\"&'(-<[`{\u00AB\u00B7\u2013\u2014\u201C\u2022";

constexpr std::u32string_view OPENING_BRACKETS = U"([{<";

bool among(std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
}

bool space_before_closing(std::u32string_view c, size_t p) {
    return c[p] == U' ' && p + 1 < c.size() && no_space_before(c[p + 1]);
}

// Plain text without quote-like characters, in one pass.
std::string plain_tidy(std::u32string_view c) {
    std::u32string out;
    out.reserve(c.size());
    for (size_t i = 0; i < c.size(); ++i) {
        // The bracket test looks at what was written, not at the previous input character, so
        // several blanks after "(" all go.
        if (c[i] == U' ' && ((!out.empty() && among(OPENING_BRACKETS, out.back())) || space_before_closing(c, i))) {
            continue;
        }
        out.push_back(c[i]);
    }
    return text::encode_utf8(out);
}

// The quotation search over ten states; the characters its best path writes.
std::u32string quote_search(const std::u32string & c) {
    // State 0 is outside quotations. States 1, 2, 5 and 7 belong to a backtick pair: just opened,
    // blank after the opening dropped, inside, blank before the closing dropped. States 3, 4, 6
    // and 8 are the same for double quotes, and state 9 is the stretch after a closing double
    // quote.
    constexpr int STATES = 10;
    constexpr uint8_t UNREACHED = 0, WRITE = 1, DROP = 2, STAY = 3;
    struct Cell {
        int64_t cost = 0;
        uint8_t back = 0;
        uint8_t mark = UNREACHED;
    };
    const size_t n = c.size();
    std::vector<Cell> cells((n + 1) * STATES);
    const auto at = [&](size_t p, int s) -> Cell & { return cells[p * STATES + static_cast<size_t>(s)]; };
    // Keeps the cheapest way into a state; on equal cost the earlier offer stays, which gives the
    // order of the states below its meaning.
    const auto offer = [&](size_t p, int s, int64_t cost, uint8_t back, uint8_t mark) {
        Cell & cell = at(p, s);
        if (cell.mark == UNREACHED || cost < cell.cost) {
            cell = {cost, back, mark};
        }
    };
    at(0, 0) = {0, 0, STAY};
    // States 7 and 8 come before 5 and 6 so that a dropped blank wins a tie. In "\" hi \"" both
    // state 8 and state 6 reach the closing quote at -200 and offer -300 to state 9; state 8
    // offers first, and the blank after "hi" goes.
    constexpr std::array<int, STATES> ORDER = {9, 0, 1, 2, 3, 4, 7, 8, 5, 6};
    for (size_t p = 0; p <= n; ++p) {
        // Moves from state 9 to state 0 without reading a character. It must run before the states
        // at p are expanded, so that state 0 starts from its final cost. The value 109 is state 9
        // plus 100, which the trace back subtracts again.
        if (at(p, 9).mark != UNREACHED) {
            offer(p, 0, at(p, 9).cost, 109, STAY);
        }
        if (p == n) {
            break;
        }
        const char32_t ch = c[p];
        const bool space = ch == U' ';
        const bool closing_space = space_before_closing(c, p);
        const bool letter = is_ascii_letter(ch);
        for (int s : ORDER) {
            const Cell & from = at(p, s);
            if (from.mark == UNREACHED) {
                continue;
            }
            const int64_t cost = from.cost;
            const uint8_t back = static_cast<uint8_t>(s);
            const auto go = [&](int to, int64_t change, uint8_t mark) { offer(p + 1, to, cost + change, back, mark); };
            switch (s) {
            // The plain write is offered for every character, so state 0 is reached at every
            // position and the trace back always has a path. A quotation mark can thus also pass
            // as an ordinary character.
            case 0:
                if (closing_space) {
                    go(0, -100, DROP);
                }
                if (ch == U'"') {
                    go(3, -200, WRITE);
                }
                if (ch == U'`') {
                    go(1, -200, WRITE);
                }
                go(0, 0, WRITE);
                break;
            case 1:
            case 3:
                // Only a letter, or one blank and then a letter, may follow an opening mark.
                // Otherwise this path dies and the mark is read another way.
                if (space) {
                    go(s + 1, 0, DROP);
                }
                if (letter) {
                    go(s == 1 ? 5 : 6, 0, WRITE);
                }
                break;
            case 2:
            case 4:
                if (letter) {
                    go(s == 2 ? 5 : 6, 0, WRITE);
                }
                break;
            case 5:
            case 6: {
                const char32_t closing = s == 5 ? U'`' : U'"';
                if (space && p + 1 < n && c[p + 1] == closing) {
                    go(s + 2, 0, DROP);
                }
                if (ch == closing) {
                    go(s == 5 ? 0 : 9, -100, WRITE);
                }
                if (closing_space) {
                    go(s, -100, DROP);
                }
                go(s, 0, WRITE);
                break;
            }
            case 7:
                if (ch == U'`') {
                    go(0, -100, WRITE);
                }
                break;
            case 8:
                if (ch == U'"') {
                    go(9, -100, WRITE);
                }
                break;
            case 9:
                // Non-letters after a closing double quote earn a bonus here, a blank the larger
                // one. A letter can only be read by way of state 0.
                if (!letter) {
                    go(9, space ? -200 : -100, WRITE);
                }
                if (closing_space) {
                    go(9, -100, DROP);
                }
                break;
            default:
                break;
            }
        }
    }
    std::u32string out;
    // Walks back from state 0 at the end, so a quotation left open is not on the path and its mark
    // keeps its blanks as ordinary text. Characters are collected in reverse and turned round on
    // return.
    size_t p = n;
    int s = 0;
    while (p > 0 || s != 0) {
        const Cell & cell = at(p, s);
        if (cell.mark == STAY) {
            s = cell.back - 100;
            continue;
        }
        if (cell.mark == WRITE) {
            out.push_back(c[p - 1]);
        }
        s = cell.back;
        --p;
    }
    return std::u32string(out.rbegin(), out.rend());
}

}  // namespace

const common::Punctuation & MARKS() {
    static const common::Punctuation marks = common::Punctuation::en(0);
    return marks;
}

// Quotes, apostrophes and backticks count as keeping their blank, which leaves them to the
// quotation search and the possessive step.
bool no_space_before(char32_t c) {
    return MARKS().is_mark(c) && !among(KEEP_SPACE_BEFORE, c);
}

std::string apostrophes(std::u32string_view chars) {
    std::u32string out;
    out.reserve(chars.size());
    size_t j = 0;
    while (j < chars.size()) {
        if (!out.empty() && is_ascii_letter(out.back())) {
            const size_t k = chars[j] == U' ' ? j + 1 : j;
            // The s must stand alone, followed by a blank or the end: "dog ' s tail" becomes
            // "dog's tail", but "dog ' sat" is unchanged. The mark is kept as written, and j moves
            // to the s, skipping the blank before it.
            if (k + 2 < chars.size() && among(APOSTROPHES, chars[k]) && chars[k + 1] == U' ' && chars[k + 2] == U's' &&
                (k + 3 == chars.size() || chars[k + 3] == U' ')) {
                out.push_back(chars[k]);
                j = k + 2;
                continue;
            }
        }
        out.push_back(chars[j++]);
    }
    return text::encode_utf8(out);
}

std::string post_process(std::string text) {
    std::u32string c = text::decode_utf8(text);
    const bool quote_like = std::any_of(c.begin(), c.end(), [](char32_t ch) { return ch == U'"' || among(APOSTROPHES, ch); });
    // The possessive step can be left out here, as it needs one of the characters just searched
    // for.
    if (!quote_like) {
        return plain_tidy(c);
    }
    std::u32string merged;
    for (size_t i = 0; i < c.size(); ++i) {
        // Pairs are taken from the left, so three backticks become a double quote and one
        // backtick.
        if (c[i] == U'`' && i + 1 < c.size() && c[i + 1] == U'`') {
            merged.push_back(U'"');
            ++i;
        } else {
            merged.push_back(c[i]);
        }
    }
    std::u32string kept;
    for (char32_t ch : merged) {
        if (ch == U' ' && !kept.empty() && among(OPENING_BRACKETS, kept.back())) {
            continue;
        }
        kept.push_back(ch);
    }
    if (kept.find_first_of(U"\"`") == std::u32string::npos) {
        std::u32string out;
        for (size_t i = 0; i < kept.size(); ++i) {
            if (!space_before_closing(kept, i)) {
                out.push_back(kept[i]);
            }
        }
        return apostrophes(out);
    }
    return apostrophes(quote_search(kept));
}

}  // namespace talvex_textnorm::lang::en::verbalizers::post_processing
