// Fractions (class 8), decimal numbers alone or with a sign, a unit or a scale word
// (class 9), and ordinals written with a hyphenated ending and decade names (class 10).

#include "../common.h"
#include "cardinal.h"
#include "decimal.h"
#include "fraction.h"
#include "keyed_table.h"
#include "measure.h"
#include "ordinal.h"
#include "readings.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::uk::families {

namespace {

// The words are genitive singular because a decimal governs that case: "1,5 %" ends in "відсотка".
// Matching is by the exact end of the text, so the spellings with and without a full stop need
// separate entries.
constexpr std::array<Worded, 11> DECIMAL_SUFFIXES = {{
    {"%", "відсотка", 8},
    {"л", "літра", 7},
    {"л.", "літра", 7},
    {"тис.", "тисячі", 6},
    {"тис", "тисячі", 6},
    {"млн", "мільйона", 6},
    {"млн.", "мільйона", 6},
    {"млрд", "мільярда", 6},
    {"млрд.", "мільярда", 6},
    {"k", "тисячі", 6},
    {"M", "мільйона", 6},
}};

// After a scale word the currency stands in the genitive plural, whatever the number before it, so
// one noun per key is enough.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> SCALE_CURRENCIES = {{
    {"руб.", "рублів"},
    {"руб", "рублів"},
    {"грн.", "гривень"},
    {"грн", "гривень"},
}};

// Shared by decimals before a currency and by `scaled_genitive`. "k" and "M" are absent, so
// neither of those two loops matches them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> SCALE_KEYS = {{
    {"тис.", "тисячі"},
    {"тис", "тисячі"},
    {"млн.", "мільйона"},
    {"млн", "мільйона"},
    {"млрд", "мільярда"},
    {"млрд.", "мільярда"},
}};

// "1-ше" and the last eleven ("2-га", "2-ге", "3-тя", "3-тє", "3-ій", "5-та", "5-те", "7-ме",
// "2-гу", "3-тю", "5-ту") are common written endings of our own choosing, so that they are not
// read as a number and letters.
constexpr std::array<std::pair<std::string_view, ordinal::Form>, 31> ENDINGS = {{
    {"й", ordinal::MASCULINE},
    {"ий", ordinal::MASCULINE},
    {"ого", ordinal::GENITIVE},
    {"го", ordinal::GENITIVE},
    {"му", ordinal::LOCATIVE},
    {"ому", ordinal::LOCATIVE},
    {"им", ordinal::INSTRUMENTAL},
    {"м", ordinal::INSTRUMENTAL},
    {"а", ordinal::FEMININE},
    {"я", ordinal::FEMININE},
    {"ша", ordinal::FEMININE},
    {"ше", ordinal::NEUTER},
    {"е", ordinal::NEUTER},
    {"є", ordinal::NEUTER},
    {"ті", ordinal::PLURAL},
    {"ні", ordinal::PLURAL},
    {"х", ordinal::PLURAL_GENITIVE},
    {"их", ordinal::PLURAL_GENITIVE},
    {"га", ordinal::FEMININE},
    {"ге", ordinal::NEUTER},
    {"тя", ordinal::FEMININE},
    {"тє", ordinal::NEUTER},
    {"ій", ordinal::MASCULINE},
    {"та", ordinal::FEMININE},
    {"те", ordinal::NEUTER},
    {"ме", ordinal::NEUTER},
    {"ї", ordinal::FEMININE_GENITIVE},
    {"ої", ordinal::FEMININE_GENITIVE},
    {"гу", ordinal::FEMININE_ACCUSATIVE},
    {"тю", ordinal::FEMININE_ACCUSATIVE},
    {"ту", ordinal::FEMININE_ACCUSATIVE},
}};

// Compared with the whole text, so a decade outside these five finds no entry and, having no
// hyphen, gets no ordinal reading either.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> DECADES = {{
    {"1990s", "дев'яності роки"},
    {"2000s", "двотисячні роки"},
    {"2010s", "дві тисячі десяті роки"},
    {"2020s", "двадцяті роки"},
    {"2030s", "тридцяті роки"},
}};

// The whole number of a mixed fraction with its feminine noun.
std::optional<std::string> wholes(std::string_view digits) {
    // The number is read as feminine to agree with the noun: 1 gives "одна ціла", 2 gives "дві
    // цілих".
    const std::optional<std::string> n = cardinal::number(digits, true, false);
    return n ? std::optional<std::string>(*n + (cardinal::count_form(digits) == cardinal::ONE ? " ціла" : " цілих")) : std::nullopt;
}

// Tries one shape after another and returns the first that reads: a single fraction sign, digits
// before such a sign, a simple fraction, a rating, then a whole number and a fraction with a blank
// between. The sign must already be removed by the caller.
std::optional<std::string> fraction_words(std::string_view text) {
    if (const std::optional<std::string_view> v = fraction::vulgar(text)) {
        return std::string(*v);
    }
    // Counts leading ASCII digits. A fraction sign is several bytes in UTF-8, none of them in the
    // digit range whether `char` is signed or not, so for "1½" the scan stops after one byte and
    // leaves "½".
    const size_t digits = static_cast<size_t>(
        std::find_if(text.begin(), text.end(), [](char c) { return c < '0' || c > '9'; }) - text.begin());
    if (digits > 0 && digits < text.size()) {
        const std::string_view after = text.substr(digits);
        // At most one blank is dropped, so "1½" and "1 ½" read alike.
        const std::optional<std::string_view> v = fraction::vulgar(common::starts_with(after, " ") ? after.substr(1) : after);
        const std::optional<std::string> w = v ? wholes(text.substr(0, digits)) : std::nullopt;
        if (w) {
            return *w + " " + std::string(*v);
        }
    }
    if (std::optional<std::string> s = fraction::simple(text)) {
        return s;
    }
    // A rating with a decimal out of 5, 10 or 100: "4,5/5" чотири цілих п'ять десятих з п'яти.
    const size_t slash = text.find('/');
    // Without a slash the scale is empty and equals none of the three values, so the `substr` up
    // to `slash` runs only with a real position.
    const std::string_view scale = slash == std::string_view::npos ? "" : text.substr(slash + 1);
    if (scale == "5" || scale == "10" || scale == "100") {
        const std::optional<std::string> rating = decimal::core(text.substr(0, slash));
        if (rating) {
            // The preposition "з" governs the genitive, hence the last argument is true here and
            // false in `wholes`.
            return *rating + " з " + *cardinal::number(scale, false, true);
        }
    }
    // "1 1/2" is cut at its first blank: "1" goes to `wholes` and "1/2" to `fraction::simple`.
    // Both must succeed, otherwise there is no reading.
    const size_t blank = text.find(' ');
    if (blank != std::string_view::npos) {
        const std::optional<std::string> w = wholes(text.substr(0, blank));
        const std::optional<std::string> s = w ? fraction::simple(text.substr(blank + 1)) : std::nullopt;
        if (s) {
            return *w + " " + *s;
        }
    }
    return std::nullopt;
}

// A full stop before groups of three digits marks thousands, not a decimal: 1.200 is
// *одна тисяча двісті*, which the cardinal family reads (a decimal takes a comma).
std::optional<std::string> decimal_words(std::string_view n) {
    // A plus is read like a minus: «+1,5 °C» плюс одна ціла п'ять десятих градуса Цельсія.
    const bool plus = common::starts_with(n, "+");
    if (plus) {
        n.remove_prefix(1);
    }
    // The text counts as grouped only if it has a full stop, has no comma and is accepted by
    // `cardinal::ungrouped`. The comma test lets "1.200,5" go on to the decimal reader.
    const bool grouped = n.find('.') != std::string_view::npos && n.find(',') == std::string_view::npos &&
                         cardinal::ungrouped(n).has_value();
    // After a plus only digits: "+-1,5" is no number.
    const bool signed_twice = plus && (n.empty() || !common::is_ascii_digit(static_cast<unsigned char>(n[0])));
    const std::optional<std::string> d = grouped || signed_twice ? std::nullopt : decimal::core(n);
    // The plus was cut off before the number was read, so it returns here as a word; a failed
    // reading stays empty.
    return d && plus ? std::optional<std::string>("плюс " + *d) : d;
}

// A decimal before any other unit takes the unit's noun after a fraction: a unit left as
// written would be spelled out letter by letter.
void decimal_units(std::string_view text, Gathered & g) {
    // A quick test that spares most of the work: without it each text would be compared with every
    // key of every unit.
    if (!measure::may_end_with_key(text)) {
        return;
    }
    for (const measure::Unit & unit : measure::units()) {
        for (const std::string & key : unit.keys) {
            // Keys in the suffix table are skipped because `decimal` handles them itself, with
            // their own word and penalty; here they would be added a second time.
            const bool suffixed = std::any_of(DECIMAL_SUFFIXES.begin(), DECIMAL_SUFFIXES.end(),
                                              [&key](const Worded & s) { return s.key == key; });
            // The text must be longer than the key, so that something is left to read as the
            // number.
            if (suffixed || text.size() <= key.size() || !common::ends_with(text, key)) {
                continue;
            }
            const std::string_view n = drop_trailing_blank(text.substr(0, text.size() - key.size()));
            if (const std::optional<std::string> d = decimal_words(n)) {
                g.add(*d + " " + unit.fraction, 7);
            }
        }
    }
}

}  // namespace

void fraction(std::string_view text, Readings & out) {
    std::string_view rest = text;
    const bool minus = common::strip_minus(rest);
    // `strip_minus` shortens `rest`, so the shapes are matched without the sign, which is put back
    // as a word in front of the result.
    if (const std::optional<std::string> w = fraction_words(rest)) {
        out.push_back({(minus ? "мінус " : "") + *w, 107, FRACTION});
    }
}

void decimal(std::string_view text, Readings & out) {
    // One pass over the bytes: find_first_of would search the pair once per byte.
    if (std::none_of(text.begin(), text.end(), [](char c) { return c == '.' || c == ','; })) {
        return;
    }
    // Candidates from the plain number, the suffixes, the units and the scaled currencies are
    // collected here first and passed to `out` together at the end.
    Gathered g;
    if (std::optional<std::string> d = decimal_words(text)) {
        g.add(std::move(*d), 10);
    }
    for (const Worded & s : DECIMAL_SUFFIXES) {
        // Matching the end is not enough, since "л" also ends longer words such as "мл". A reading
        // is added only if what remains before the key reads as a decimal.
        if (common::ends_with(text, s.key)) {
            const std::string_view n = drop_trailing_blank(text.substr(0, text.size() - s.key.size()));
            if (const std::optional<std::string> d = decimal_words(n)) {
                g.add(*d + " " + std::string(s.word), s.penalty);
            }
        }
    }
    decimal_units(text, g);
    // Strips from the right, currency first and then scale. "1,5 млн грн" becomes "1,5 млн", then
    // "1,5", and reads "одна ціла п'ять десятих мільйона гривень".
    for (const auto & [currency, noun] : SCALE_CURRENCIES) {
        if (!common::ends_with(text, currency)) {
            continue;
        }
        const std::string_view scaled = drop_trailing_blank(text.substr(0, text.size() - currency.size()));
        for (const auto & [scale, word] : SCALE_KEYS) {
            if (!common::ends_with(scaled, scale)) {
                continue;
            }
            const std::string_view n = drop_trailing_blank(scaled.substr(0, scaled.size() - scale.size()));
            if (const std::optional<std::string> d = decimal_words(n)) {
                g.add(*d + " " + std::string(word) + " " + std::string(noun), 5);
            }
        }
    }
    g.append_to(out, 107, DECIMAL);
}

// Whole numbers with a scale word are tried first, then decimals. The scale word is already
// genitive after a decimal, so only the number needs the genitive flag.
std::optional<std::string> scaled_genitive(std::string_view text) {
    if (std::optional<std::string> w = cardinal::scaled(text, true)) {
        return w;
    }
    for (const auto & [scale, word] : SCALE_KEYS) {
        if (common::ends_with(text, scale)) {
            const std::string_view n = drop_trailing_blank(text.substr(0, text.size() - scale.size()));
            // Calls `decimal::core` directly, so the plus handling and the thousands check of
            // `decimal_words` do not apply here.
            if (const std::optional<std::string> d = decimal::core(n, true)) {
                return *d + " " + std::string(word);
            }
        }
    }
    return std::nullopt;
}

void ordinal(std::string_view text, Readings & out) {
    for (const auto & [decade, words] : DECADES) {
        if (text == decade) {
            out.push_back({std::string(words), 108, ORDINAL});
            return;
        }
    }
    const size_t hyphen = text.find('-');
    if (hyphen == std::string_view::npos) {
        return;
    }
    // Everything after the first hyphen must equal a listed ending, so a text with a second hyphen
    // matches nothing.
    const std::string_view ending = text.substr(hyphen + 1);
    for (const auto & [written, form] : ENDINGS) {
        if (written != ending) {
            continue;
        }
        // The written ending only selects the form; the spoken ending comes from the ordinal
        // tables. "5-а" and "5-та" therefore both give "п'ята". Endings are listed once each, so
        // the search can stop at the first match.
        const std::optional<std::string> words = ordinal::ordinal(text.substr(0, hyphen), form);
        if (!words) {
            return;
        }
        out.push_back({*words, 108, ORDINAL});
        const size_t stem = words->find("двотисяч");
        // 2000 has two accepted stems, so "2000-й" gives "двотисячний" and also "двохтисячний"
        // with the same values. `find` and `size` both count bytes, which keeps the replacement
        // aligned in UTF-8 text.
        if (common::starts_with(text, "2000-") && stem != std::string::npos) {
            std::string variant = *words;
            variant.replace(stem, std::string_view("двотисяч").size(), "двохтисяч");
            out.push_back({variant, 108, ORDINAL});
        }
        return;
    }
}

}  // namespace talvex_textnorm::lang::uk::families
