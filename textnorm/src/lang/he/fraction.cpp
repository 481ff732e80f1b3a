/*
 * Reads fractions by name, as one number over another, as a score out of a scale, and as a whole
 * number with a named fraction. readings strips the minus once, tries the forms on the rest and
 * puts the sign's word back in front. for_each_mixed finds the splits of a mixed number for two
 * users: readings, which knows no noun and offers both genders, and counting, which takes the
 * gender from the noun that follows.
 */
#include "fraction.h"

#include "../../text.h"
#include "cardinal.h"
#include "decimal.h"

#include <array>

namespace talvex_textnorm::lang::he::fraction {

namespace {

// The lower weight is preferred, so "3/4" is rather read by its name (1930000) than as three over
// four (2030000), and a mixed number rather in the masculine unless counting settles the gender.
constexpr int64_t NAMED_WEIGHT = 1930000;
constexpr int64_t OVER_WEIGHT = 2030000;
constexpr int64_t MIXED_MASCULINE_WEIGHT = 1830000;
constexpr int64_t MIXED_FEMININE_WEIGHT = 2380000;

struct Named {
    std::string_view glyph;  // empty when the fraction has no character of its own
    std::string_view digits;
    std::string_view name;
};

// The fractions with a name of their own, and round the clock (24/7), which is no fraction.
constexpr std::array<Named, 22> NAMES = {{
    {"½", "1/2", "חצי"},           {"⅓", "1/3", "שליש"},          {"⅔", "2/3", "שני שליש"},
    {"¼", "1/4", "רבע"},           {"¾", "3/4", "שלושה רבעים"},   {"⅕", "1/5", "חמישית"},
    {"⅖", "2/5", "שתי חמישיות"},   {"⅗", "3/5", "שלוש חמישיות"},  {"⅘", "4/5", "ארבע חמישיות"},
    {"⅙", "1/6", "שישית"},         {"⅚", "5/6", "חמש שישיות"},    {"⅐", "1/7", "שביעית"},
    {"⅛", "1/8", "שמינית"},        {"⅜", "3/8", "שלוש שמיניות"},  {"⅝", "5/8", "חמש שמיניות"},
    {"⅞", "7/8", "שבע שמיניות"},   {"⅑", "1/9", "תשיעית"},        {"⅒", "1/10", "עשירית"},
    {"", "3/10", "שלוש עשיריות"},  {"", "7/10", "שבע עשיריות"},   {"", "9/10", "תשע עשיריות"},
    {"", "24/7", "עשרים וארבע שבע"},
}};

// Calls `visit` with the whole number and the fraction's name at every split of a mixed
// number ("2½", "2 1/2").
template <typename Visit>
void for_each_mixed(std::string_view r, Visit visit) {
    for (size_t k = 0; k < r.size();) {
        // `at` is the first byte of a character and k already points past it, so the continue
        // below cannot stall the loop. In "2½" the split is at byte 1, giving "2" and "½"; in "2
        // 1/2" it is at the blank, giving "2" and "1/2".
        const size_t at = k;
        text::next_char(r, k);
        if (at == 0) {
            continue;
        }
        std::optional<std::string_view> name;
        const std::string_view after = r.substr(at + 1);
        if (r[at] == ' ' && !after.empty() && after[0] != ' ') {
            name = named(after);
        } else if (static_cast<unsigned char>(r[at]) >= 0x80 && r.find('/', at) == std::string_view::npos) {
            // The rest must equal a glyph as a whole, and no glyph holds a slash; the test above
            // only saves a lookup that would fail.
            name = named(r.substr(at));
        }
        if (name) {
            visit(r.substr(0, at), *name);
        }
    }
}

}  // namespace

std::optional<std::string_view> named(std::string_view text) {
    for (const Named & n : NAMES) {
        // The check for an empty glyph matters: without it an empty text would equal the glyph of
        // 3/10 and be read as three tenths. Digits match exactly as written, so "2/4" has no name
        // here.
        if (text == n.digits || (!n.glyph.empty() && text == n.glyph)) {
            return n.name;
        }
    }
    return std::nullopt;
}

Readings readings(std::string_view text) {
    std::string_view r;
    const std::string sign = strip_minus(text, r) ? "מינוס " : "";
    Readings out;
    if (const std::optional<std::string_view> name = named(r)) {
        out.push_back({sign + std::string(*name), NAMED_WEIGHT});
    }
    for (size_t slash = r.find('/'); slash != std::string_view::npos; slash = r.find('/', slash + 1)) {
        const std::optional<std::string> n = cardinal::base_num(r.substr(0, slash), false);
        const std::optional<std::string> d = n ? cardinal::base_num(r.substr(slash + 1), false) : std::nullopt;
        if (d) {
            out.push_back({sign + *n + " חלקי " + *d, OVER_WEIGHT});
        }
        // A rating with a decimal score: "4.5/5" is ארבע נקודה חמש מתוך חמש; a grade over a
        // decimal scale too: "3.7/4.0" שלוש נקודה שבע מתוך ארבע נקודה אפס.
        const std::optional<std::string> scale = n ? std::nullopt : cardinal::base_num(r.substr(slash + 1), false);
        // A scale is looked up only when the left side is no whole number, so a text is read
        // either as a division or as a score at a given slash. "4.5/5" weighs 2030000 + 950000 =
        // 2980000.
        for (const Reading & score : scale ? decimal::decimal_num(r.substr(0, slash)) : Readings()) {
            out.push_back({sign + score.words + " מתוך " + *scale, OVER_WEIGHT + score.weight});
        }
        if (!n && !scale && r.find('/', slash + 1) == std::string_view::npos) {
            for (const Reading & score : decimal::decimal_num(r.substr(0, slash))) {
                // With decimals on both sides both weights are added: "3.7/4.0" gives 2030000 +
                // 950000 + 950000 = 3930000.
                for (const Reading & top : decimal::decimal_num(r.substr(slash + 1))) {
                    out.push_back({sign + score.words + " מתוך " + top.words, OVER_WEIGHT + score.weight + top.weight});
                }
            }
        }
    }
    for_each_mixed(r, [&](std::string_view whole, std::string_view name) {
        if (const std::optional<std::string> m = cardinal::base_num(whole, true)) {
            out.push_back({sign + *m + " ו" + std::string(name), MIXED_MASCULINE_WEIGHT});
        }
        if (const std::optional<std::string> f = cardinal::base_num(whole, false)) {
            out.push_back({sign + *f + " ו" + std::string(name), MIXED_FEMININE_WEIGHT});
        }
    });
    return out;
}

std::optional<std::string> counting(std::string_view text, std::u32string_view noun) {
    // A noun of unknown gender leaves this empty, so no split gets words and the result is
    // nothing.
    const std::optional<bool> masculine = cardinal::plural_is_masculine(noun);
    std::string_view r;
    const std::string sign = strip_minus(text, r) ? "מינוס " : "";
    std::optional<std::string> out;
    for_each_mixed(r, [&](std::string_view whole, std::string_view name) {
        const std::optional<std::string> words = masculine ? cardinal::base_num(whole, *masculine) : std::nullopt;
        // Only the first split that can be read is kept; later ones do not overwrite it.
        if (words && !out) {
            out = sign + *words + " ו" + std::string(name);
        }
    });
    return out;
}

}  // namespace talvex_textnorm::lang::he::fraction
