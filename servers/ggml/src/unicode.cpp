/*
 * Answers character-class queries and applies case folding and canonical composition by binary
 * search over sorted tables. Two lookups carry the work: one for rows that cover a range, one for
 * rows keyed by a single code point. Hangul syllables are computed arithmetically instead of
 * looked up. nfc works in three passes (decompose, sort the combining marks, recombine), and each
 * pass relies on the result of the one before.
 */
#include "unicode.h"

#include <algorithm>

namespace {

// Hangul syllable arithmetic of the Unicode Standard, section 3.12.
const char32_t S_BASE  = 0xAC00;
const char32_t L_BASE  = 0x1100;
const char32_t V_BASE  = 0x1161;
const char32_t T_BASE  = 0x11A7;
const int      L_COUNT = 19;
const int      V_COUNT = 21;
const int      T_COUNT = 28;
const int      N_COUNT = V_COUNT * T_COUNT;  // 588
const int      S_COUNT = L_COUNT * N_COUNT;  // 11172

// The row whose range holds c, or null.
template <typename Row> const Row * find_range(const Row * rows, size_t n, char32_t c) {
    // Rows must be sorted by first and must not overlap. The search yields the first row starting
    // after c, so only the row before it can hold c, and c may still lie in the gap beyond that
    // row's last.
    const Row * end = rows + n;
    const Row * it  = std::upper_bound(rows, end, c, [](char32_t v, const Row & r) { return v < r.first; });
    if (it == rows || c > (it - 1)->last) {
        return nullptr;
    }
    return it - 1;
}

// The row keyed by cp, or null.
template <typename Row> const Row * find_cp(const Row * rows, size_t n, char32_t c) {
    const Row * end = rows + n;
    const Row * it  = std::lower_bound(rows, end, c, [](const Row & r, char32_t v) { return r.cp < v; });
    return it != end && it->cp == c ? it : nullptr;
}

}  // namespace

bool unicode_is_letter(char32_t c) {
    return find_range(KAVEL3_UNI_L, KAVEL3_UNI_L_COUNT, c) != nullptr;
}

bool unicode_is_number(char32_t c) {
    return find_range(KAVEL3_UNI_N, KAVEL3_UNI_N_COUNT, c) != nullptr;
}

bool unicode_is_mark(char32_t c) {
    return find_range(KAVEL3_UNI_M, KAVEL3_UNI_M_COUNT, c) != nullptr;
}

bool unicode_is_white_space(char32_t c) {
    return find_range(KAVEL3_UNI_WHITE_SPACE, KAVEL3_UNI_WHITE_SPACE_COUNT, c) != nullptr;
}

bool unicode_is_py_space(char32_t c) {
    return find_range(KAVEL3_UNI_SPACE, KAVEL3_UNI_SPACE_COUNT, c) != nullptr;
}

int unicode_ccc(char32_t c) {
    // A code point without a row gets class 0, which nfc treats as a starter.
    const unicode_ccc_range * r = find_range(KAVEL3_UNI_CCC, KAVEL3_UNI_CCC_COUNT, c);
    return r ? r->ccc : 0;
}

int unicode_cjk_class(char32_t c) {
    const unicode_cjk_range * r = find_range(KAVEL3_UNI_CJK_CLASS, KAVEL3_UNI_CJK_CLASS_COUNT, c);
    return r ? (int) r->cls : (int) UNICODE_CJK_NONE;
}

int unicode_case_fold(char32_t c, char32_t out[3]) {
    const unicode_case_fold_row * r = find_cp(KAVEL3_UNI_CASEFOLD, KAVEL3_UNI_CASEFOLD_COUNT, c);
    if (!r) {
        out[0] = c;
        return 1;
    }
    // count must not exceed 3, the size of the caller's buffer.
    for (int i = 0; i < r->count; ++i) {
        out[i] = r->to[i];
    }
    return r->count;
}

std::u32string unicode_case_fold(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    char32_t folded[3];
    for (char32_t c : text) {
        int n = unicode_case_fold(c, folded);
        out.append(folded, n);
    }
    return out;
}

void decompose(char32_t c, std::u32string & out) {
    if (c >= S_BASE && c < S_BASE + S_COUNT) {
        // U+D55C gives s = 10588: lead 10588 / 588 = 18 (U+1112), vowel 4 / 28 = 0 (U+1161), trail
        // 10588 % 28 = 4 (U+11AB).
        int s = (int) (c - S_BASE);
        out.push_back(L_BASE + s / N_COUNT);
        out.push_back(V_BASE + (s % N_COUNT) / T_COUNT);
        if (s % T_COUNT != 0) {
            out.push_back(T_BASE + s % T_COUNT);
        }
        return;
    }
    const unicode_decomp_row * r = find_cp(KAVEL3_UNI_DECOMP, KAVEL3_UNI_DECOMP_COUNT, c);
    if (!r) {
        out.push_back(c);
        return;
    }
    // The parts of a mapping may have mappings themselves, so both are expanded again. A second of
    // 0 marks a one-character mapping.
    decompose(r->first, out);
    if (r->second != 0) {
        decompose(r->second, out);
    }
}

char32_t unicode_compose(char32_t a, char32_t b) {
    if (a >= L_BASE && a < L_BASE + L_COUNT && b >= V_BASE && b < V_BASE + V_COUNT) {
        return S_BASE + ((a - L_BASE) * V_COUNT + (b - V_BASE)) * T_COUNT;
    }
    // Only a syllable without a trail, at a multiple of 28, can take one. T_BASE itself is
    // excluded because offset 0 means no trail.
    if (a >= S_BASE && a < S_BASE + S_COUNT && (a - S_BASE) % T_COUNT == 0 && b > T_BASE &&
        b < T_BASE + T_COUNT) {
        return a + (b - T_BASE);
    }
    const unicode_compose_row * end = KAVEL3_UNI_COMPOSE + KAVEL3_UNI_COMPOSE_COUNT;
    const unicode_compose_row * it =
        std::lower_bound(KAVEL3_UNI_COMPOSE, end, a, [b](const unicode_compose_row & r, char32_t v) {
            // The pair is searched as one key, so the table must be ordered by first and then by
            // second.
            return r.first < v || (r.first == v && r.second < b);
        });
    return it != end && it->first == a && it->second == b ? it->composite : 0;
}

std::u32string nfc(std::u32string_view text) {
    std::u32string d;
    d.reserve(text.size());
    for (char32_t c : text) {
        decompose(c, d);
    }

    // Canonical ordering: stable sort of every run of nonzero combining classes.
    for (size_t i = 0; i < d.size();) {
        if (unicode_ccc(d[i]) == 0) {
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < d.size() && unicode_ccc(d[j]) != 0) {
            ++j;
        }
        if (j - i > 1) {
            // Marks of equal class must keep their order, because it is significant; an unstable
            // sort would change the text.
            std::stable_sort(d.begin() + i, d.begin() + j,
                             [](char32_t a, char32_t b) { return unicode_ccc(a) < unicode_ccc(b); });
        }
        i = j;
    }

    // Composition: C combines with the last starter unless something between them
    // blocks it (a starter, or a mark of the same or a higher class).
    std::u32string out;
    out.reserve(d.size());
    size_t starter    = std::u32string::npos;
    int    last_class = 0;
    for (char32_t c : d) {
        int cc = unicode_ccc(c);
        if (starter != std::u32string::npos) {
            bool adjacent = starter + 1 == out.size();
            // With a, U+0316 (class 220), U+0301 (class 230), the first mark has no composite and
            // stays. The second has a higher class, so it still reaches the a and gives U+00E1,
            // U+0316.
            if (adjacent || (last_class != 0 && last_class < cc)) {
                char32_t composite = unicode_compose(out[starter], c);
                if (composite != 0) {
                    // c is absorbed and last_class stays as it is, so the next mark is compared
                    // with the last one still standing in out.
                    out[starter] = composite;
                    continue;
                }
            }
        }
        out.push_back(c);
        last_class = cc;
        if (cc == 0) {
            starter = out.size() - 1;
        }
    }
    return out;
}
