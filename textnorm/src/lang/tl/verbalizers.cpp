/*
 * Turns the fields of one tag into spoken Tagalog. body puts a cursor over the fields, class_words
 * picks the reader for the tag's class, and the reader takes its fields in a set order while it
 * builds the text. An empty optional from any step refuses the whole tag, so half-built words do
 * not get out. Most field values are already Tagalog words that need joining with "ng", "at",
 * "punto" or the linker; electronic text is instead worked out from its characters. A measure goes
 * back through body for the number nested in it.
 */
#include "verbalizers.h"

#include "../../text.h"
#include "graph_utils.h"
#include "tables.h"

#include <array>
#include <sstream>

namespace talvex_textnorm::lang::tl::verbalizers {

namespace {

struct Named {
    std::string_view numerator;
    std::string_view denominator;
    std::string_view word;
};
// The keys are spoken number words, not digits, so they must stay spelled as the tags spell them.
// The readings carry their linker already ("dalawang-katlo", "apat na kalima"). The array size
// must equal the number of rows: with fewer rows the rest would be blank and match two empty
// strings.
constexpr std::array<Named, 18> NAMED_FRACTIONS = {{
    {"isa", "dalawa", "kalahati"},         {"isa", "tatlo", "isang-katlo"},       {"isa", "apat", "isang-kapat"},
    {"isa", "lima", "isang-kalima"},       {"isa", "anim", "isang-kaanim"},       {"isa", "pito", "isang-kapito"},
    {"isa", "walo", "isang-kawalo"},       {"isa", "siyam", "isang-kasiyam"},     {"isa", "sampu", "isang-kasampu"},
    {"dalawa", "tatlo", "dalawang-katlo"}, {"dalawa", "lima", "dalawang-kalima"}, {"tatlo", "apat", "tatlong-kapat"},
    {"tatlo", "lima", "tatlong-kalima"},   {"tatlo", "walo", "tatlong-kawalo"},   {"apat", "lima", "apat na kalima"},
    {"lima", "anim", "limang-kaanim"},     {"lima", "walo", "limang-kawalo"},     {"pito", "walo", "pitong-kawalo"},
}};

struct Symbol {
    char             c;
    std::string_view words;
};
// One row per character: electronic_read does not stop at the first match, so a second row for a
// character would have both readings spoken.
constexpr std::array<Symbol, 13> SYMBOLS = {{
    {'.', "tuldok"}, {'@', "at"}, {'/', "slash"}, {'-', "gitling"}, {'_', "salungguhit"},
    {':', "tutuldok"}, {'~', "tilde"}, {'#', "hash"}, {'+', "plus"}, {'=', "katumbas"},
    {'?', "tandang pananong"}, {'&', "at"}, {'%', "porsiyento"},
}};

using Opt = std::optional<std::string_view>;

// The value of an optional field, or nothing when the field is absent; `error` is set
// when it is present with an unfit value.
Opt optional(common::Fields & f, std::string_view name, bool & error) {
    const common::Fields::Optional o = f.opt(name);
    // An earlier error is kept, so a reader can take several fields with one flag and test it once
    // at the end.
    error = error || o.error;
    return o.value;
}

std::optional<std::string> time_words(common::Fields & f) {
    // A range is spoken as it stands. Hours or a suffix beside it are not looked at here; they
    // stay on the cursor and make body refuse the tag.
    if (const Opt range = f.take("range")) {
        return std::string(*range);
    }
    std::string out;
    bool error = false;
    // Spanish clock words are a complete time, so they replace hours, minutes and seconds, but a
    // suffix and a zone may still follow them.
    if (const Opt spanish = f.take("spanish")) {
        out = std::string(*spanish);
    } else {
        const Opt hours = f.take("hours");
        if (!hours) {
            return std::nullopt;
        }
        out = "ika-" + std::string(*hours);
        // The linker joins the count to its unit, so it goes on the number and not on "minuto" or
        // "segundo". Seconds are accepted without minutes.
        for (const auto & part : {std::make_pair("minutes", "minuto"), std::make_pair("seconds", "segundo")}) {
            if (const Opt v = optional(f, part.first, error)) {
                out += " at ";
                if (!linked(out, *v)) {
                    return std::nullopt;
                }
                out += std::string(" ") + part.second;
            }
        }
    }
    for (const char * name : {"suffix", "zone"}) {
        if (const Opt v = optional(f, name, error)) {
            out += " " + std::string(*v);
        }
    }
    // Covers the minutes, seconds, suffix and zone together; the text built so far is dropped when
    // one of them was unfit.
    if (error) {
        return std::nullopt;
    }
    return out;
}

// Three shapes, told apart by the first field found: day and month with an optional year ("una ng
// Disyembre"), month and year, or a year alone. A day without a month and a month without a year
// are refused.
std::optional<std::string> date_words(common::Fields & f) {
    if (const Opt d = f.take("day")) {
        const Opt m = f.take("month");
        if (!m) {
            return std::nullopt;
        }
        std::string out = std::string(*d) + " ng " + std::string(*m);
        bool error = false;
        if (const Opt y = optional(f, "year", error)) {
            out += " " + std::string(*y);
        }
        if (error) {
            return std::nullopt;
        }
        return out;
    }
    if (const Opt m = f.take("month")) {
        const Opt y = f.take("year");
        if (!y) {
            return std::nullopt;
        }
        return std::string(*m) + " " + std::string(*y);
    }
    if (const Opt y = f.take("year")) {
        return std::string(*y);
    }
    return std::nullopt;
}

std::optional<std::string> money_words(common::Fields & f) {
    std::string out;
    bool error = false;
    // The value is copied as the words to speak, unlike in the classes that go through sign().
    if (const Opt neg = f.take("negative")) {
        out += std::string(*neg) + " ";
    }
    if (const Opt i = f.take("integer_part")) {
        const Opt frac = optional(f, "fractional_part", error);
        const Opt q = optional(f, "quantity", error);
        // With a quantity the fraction belongs to the number, not to cents: "tatlo", "lima" and
        // "milyon" give "tatlo punto", then "lima" and "milyon" each with the linker, then the
        // currency. The whole number before "punto" takes no linker.
        if (frac && q) {
            out += std::string(*i) + " punto ";
            if (!linked(out, *frac)) {
                return std::nullopt;
            }
            out += " ";
            if (!linked(out, *q)) {
                return std::nullopt;
            }
        } else if (q) {
            if (!linked(out, *i)) {
                return std::nullopt;
            }
            out += " ";
            if (!linked(out, *q)) {
                return std::nullopt;
            }
        } else if (!linked(out, *i)) {
            return std::nullopt;
        }
        // The fraction and the major currency may come in either order, so both are looked for
        // again at a later place. The order of these calls is the set of field orders accepted.
        Opt maj = optional(f, "currency_maj", error);
        Opt late_frac = frac ? std::nullopt : optional(f, "fractional_part", error);
        const Opt min = optional(f, "currency_min", error);
        if (!maj) {
            maj = optional(f, "currency_maj", error);
        }
        if (maj) {
            out += " " + std::string(*maj);
        }
        // Cents are spoken when there is no quantity, whichever side of the currency the fraction
        // stood on, and they need a minor currency to name them.
        const Opt cents = q ? std::nullopt : (frac ? frac : late_frac);
        if (cents) {
            if (!min) {
                return std::nullopt;
            }
            out += " at ";
            if (!linked(out, *cents)) {
                return std::nullopt;
            }
            out += " " + std::string(*min);
        }
    } else {
        // An amount without a whole part is cents alone, so both the fraction and the minor
        // currency are required.
        const Opt frac = f.take("fractional_part");
        if (!frac || frac->empty() || !linked(out, *frac)) {
            return std::nullopt;
        }
        const Opt min = f.take("currency_min");
        if (!min) {
            return std::nullopt;
        }
        out += " " + std::string(*min);
    }
    if (const Opt m = optional(f, "morphosyntactic_features", error)) {
        out += " " + std::string(*m);
    }
    if (error) {
        return std::nullopt;
    }
    return out;
}

// The first three are irregular; a later number gets "ika" in front, so "lima" gives "ikalima".
std::string ordinal_word(std::string_view n) {
    if (n == "isa") {
        return std::string("una");
    }
    if (n == "dalawa") {
        return std::string("ikalawa");
    }
    if (n == "tatlo") {
        return std::string("ikatlo");
    }
    return "ika" + std::string(n);
}

// The words, with the linker when the tag marks a word after them that takes it.
std::optional<std::string> with_linker(common::Fields & f, std::string words) {
    // The one accepted value is "true"; another value refuses the tag, as do words that cannot
    // take the linker.
    bool error = false;
    const Opt linker = optional(f, "linker", error);
    if (error || (linker && *linker != "true")) {
        return std::nullopt;
    }
    if (!linker) {
        return words;
    }
    std::string out;
    if (!linked(out, words)) {
        return std::nullopt;
    }
    return out;
}

std::optional<std::string> ordinal_words(common::Fields & f) {
    const Opt n = f.take("integer");
    if (!n) {
        return std::nullopt;
    }
    bool error = false;
    const Opt capital = optional(f, "capital", error);
    if (error || (capital && *capital != "true")) {
        return std::nullopt;
    }
    std::optional<std::string> out = with_linker(f, ordinal_word(*n));
    // Raises a plain ASCII first letter, "una" to "Una"; other first characters are left as they
    // are.
    if (out && capital && !out->empty() && (*out)[0] >= 'a' && (*out)[0] <= 'z') {
        (*out)[0] = static_cast<char>((*out)[0] - 'a' + 'A');
    }
    return out;
}

std::optional<std::string> decimal_words(common::Fields & f) {
    std::optional<std::string> out = sign(f);
    // A refused sign leaves this empty too, so the test below covers both and *out is not read
    // without a value.
    const Opt i = out ? f.take("integer_part") : std::nullopt;
    if (!i) {
        return std::nullopt;
    }
    bool error = false;
    const Opt frac = optional(f, "fractional_part", error);
    const Opt q = optional(f, "quantity", error);
    if (error) {
        return std::nullopt;
    }
    // The linker goes on the word right before the quantity: the fraction if there is one, else
    // the whole number. Without a quantity neither is linked here.
    if (frac) {
        *out += std::string(*i) + " punto ";
        if (!q) {
            *out += *frac;
        } else if (!linked(*out, *frac)) {
            return std::nullopt;
        }
    } else if (q) {
        if (!linked(*out, *i)) {
            return std::nullopt;
        }
    } else {
        *out += *i;
    }
    if (q) {
        *out += " " + std::string(*q);
    }
    return with_linker(f, *out);
}

std::optional<std::string> measure_words(common::Fields & f) {
    std::optional<std::string> number;
    // The first nested class found decides; if body refuses it, the others are not tried and the
    // measure is refused.
    for (const char * cls : {"cardinal", "fraction", "decimal"}) {
        if (const tag::FieldList * nested = f.dict(cls)) {
            number = body(cls, *nested);
            break;
        }
    }
    std::string out;
    if (!number || !linked(out, *number)) {
        return std::nullopt;
    }
    const Opt units = f.take("units");
    if (!units) {
        return std::nullopt;
    }
    return out + " " + std::string(*units);
}

std::optional<std::string> fraction_words(common::Fields & f) {
    std::optional<std::string> out = sign(f);
    if (!out) {
        return std::nullopt;
    }
    if (const Opt whole = f.take("integer_part")) {
        *out += std::string(*whole) + " at ";
    }
    const Opt num = f.take("numerator");
    const Opt den = num ? f.take("denominator") : std::nullopt;
    if (!den) {
        return std::nullopt;
    }
    // A named pair wins over the general "sa" form: whole "dalawa" with "isa" over "dalawa" gives
    // "dalawa at kalahati", while "dalawa" over "apat" has no row and gives "dalawa sa apat".
    if (const std::optional<std::string_view> named = special_fraction(*num, *den)) {
        *out += *named;
    } else {
        *out += std::string(*num) + " sa " + std::string(*den);
    }
    return with_linker(f, *out);
}

std::optional<std::string> electronic_words(common::Fields & f) {
    // An address with a user, one with a protocol, then a bare domain. The first two require a
    // domain. Only the domain is read with the table of endings, and only the protocol is spelled
    // letter by letter.
    if (const Opt user = f.take("username")) {
        const Opt domain = f.take("domain");
        if (!domain) {
            return std::nullopt;
        }
        return electronic_read(*user, false, false) + " at " + electronic_read(*domain, true, false);
    }
    if (const Opt protocol = f.take("protocol")) {
        const Opt domain = f.take("domain");
        if (!domain) {
            return std::nullopt;
        }
        return electronic_read(*protocol, false, true) + " " + electronic_read(*domain, true, false);
    }
    if (const Opt domain = f.take("domain")) {
        return electronic_read(*domain, true, false);
    }
    return std::nullopt;
}

std::optional<std::string> class_words(std::string_view cls, common::Fields & f) {
    if (cls == "time") {
        return time_words(f);
    }
    if (cls == "date") {
        return date_words(f);
    }
    if (cls == "money") {
        return money_words(f);
    }
    if (cls == "ordinal") {
        return ordinal_words(f);
    }
    if (cls == "decimal") {
        return decimal_words(f);
    }
    if (cls == "measure") {
        return measure_words(f);
    }
    if (cls == "cardinal") {
        std::optional<std::string> out = sign(f);
        const Opt n = out ? f.take("integer") : std::nullopt;
        if (!n) {
            return std::nullopt;
        }
        return with_linker(f, *out + std::string(*n));
    }
    if (cls == "fraction") {
        return fraction_words(f);
    }
    if (cls == "telephone") {
        std::string out;
        if (const Opt cc = f.take("country_code")) {
            out = std::string(*cc) + " ";
        }
        const Opt number = f.take("number_part");
        if (!number) {
            return std::nullopt;
        }
        return out + std::string(*number);
    }
    if (cls == "electronic") {
        return electronic_words(f);
    }
    return std::nullopt;
}

}  // namespace

// The words end in a blank so that callers can append the number directly. An empty string means
// no sign, while an empty optional means an unknown value and refuses the tag.
std::optional<std::string> sign(common::Fields & cursor) {
    const common::Fields::Optional o = cursor.opt("negative");
    if (o.error) {
        return std::nullopt;
    }
    if (!o.value) {
        return std::string();
    }
    if (*o.value == "true") {
        return std::string("minus ");
    }
    if (*o.value == "plus-minus" || *o.value == "plus") {
        return std::string(*o.value) + " ";
    }
    if (*o.value == "humigit-kumulang") {
        return std::string("humigit-kumulang ");
    }
    return std::nullopt;
}

bool linked(std::string & out, std::string_view words) {
    // Works on a copy, so `out` is unchanged when this returns false.
    std::string w(words);
    if (w.empty() || !graph_utils::link_in_place(w)) {
        return false;
    }
    out += w;
    return true;
}

// The view returned points into the constant table and stays valid after the call.
std::optional<std::string_view> special_fraction(std::string_view numerator, std::string_view denominator) {
    for (const Named & n : NAMED_FRACTIONS) {
        if (n.numerator == numerator && n.denominator == denominator) {
            return n.word;
        }
    }
    return std::nullopt;
}

std::string electronic_read(std::string_view text, bool domain, bool protocol) {
    std::string raw;
    size_t i = 0;
    while (i < text.size()) {
        if (domain) {
            bool matched = false;
            for (const auto & row : taggers::DOMAIN_ENDINGS()) {
                const std::string_view rest = text.substr(i);
                // An ending counts only at the end of the text or before '.', '/' or ':', so it
                // does not match the start of a longer word. The first fitting row wins, which
                // makes the table's order matter, and a key must not be empty or `i` would not
                // move on.
                if (common::starts_with(rest, row.first) &&
                    (rest.size() == row.first.size() ||
                     std::string_view("./:").find(rest[row.first.size()]) != std::string_view::npos)) {
                    raw += " " + row.second + " ";
                    i += row.first.size();
                    matched = true;
                    break;
                }
            }
            if (matched) {
                continue;
            }
        }
        const char c = text[i];
        bool symbol = false;
        for (const Symbol & s : SYMBOLS) {
            if (s.c == c) {
                raw += " " + std::string(s.words) + " ";
                symbol = true;
            }
        }
        if (symbol) {
            ++i;
        } else if (common::is_ascii_digit(static_cast<unsigned char>(c))) {
            // Digits are passed on one at a time, so a number is read digit by digit.
            raw += " " + *graph_utils::digit_sequence(text.substr(i, 1)) + " ";
            ++i;
        } else {
            const size_t from = i;
            // Steps over one whole character. Letters are added without blanks and stay one word,
            // except in a protocol, where "ftp" becomes "f t p".
            text::next_char(text, i);
            raw += text.substr(from, i - from);
            if (protocol) {
                raw += ' ';
            }
        }
    }
    // Splitting and joining again removes the doubled blanks that neighbouring symbols leave:
    // "a-_b" becomes "a gitling salungguhit b".
    std::istringstream words(raw);
    std::string out;
    std::string word;
    while (words >> word) {
        out += out.empty() ? word : " " + word;
    }
    return out;
}

std::optional<std::string> body(std::string_view cls, const tag::FieldList & fields) {
    common::Fields f(fields);
    std::optional<std::string> words = class_words(cls, f);
    if (!words) {
        return std::nullopt;
    }
    f.preserve_order();
    // Fields the reader did not take refuse the tag, so the readers need not check for unknown,
    // repeated or misplaced ones.
    if (!f.at_end()) {
        return std::nullopt;
    }
    // Comes last because values may hold no-break spaces in place of blanks, as names do.
    return common::nbsp_as_space(*words);
}

}  // namespace talvex_textnorm::lang::tl::verbalizers
