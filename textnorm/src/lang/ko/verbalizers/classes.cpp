/*
 * Turns the parsed fields of Korean number-like tokens into spoken words. Each reader walks a
 * Fields cursor over its list and succeeds only when nothing is left over. cardinal, decimal, date
 * and telephone append to `out` while still checking, so a false return can leave half a phrase
 * there for the caller to cut off; fraction builds its text aside first. cardinal, decimal and
 * fraction are also reached from measure, through measure_number.
 */
#include "classes.h"

#include "mod.h"

#include "../../common.h"

#include <vector>

namespace talvex_textnorm::lang::ko::verbalizers {

namespace {

using common::Fields;

// A readable field of that name holding a non-empty value.
std::optional<std::string_view> take_filled(Fields & f, std::string_view name) {
    std::optional<std::string_view> v = f.take(name);
    return v && !v->empty() ? v : std::nullopt;
}

// Looks at the next field without taking it. `fields` must be the list `f` was built from, because
// the cursor's position is used as an index into it.
bool named(const Fields & f, const tag::FieldList & fields, std::string_view name) {
    return !f.at_end() && fields[f.position()].key == name;
}

// The numerals 이, 사, 오 and 구 end in a vowel and need 가, 는 and 를 where the others take 이, 은 and 을.
// fraction first glues on the consonant form, and these three tables then correct it.
constexpr Pairs SUBJECT = {{{"이이", "이가"}, {"사이", "사가"}, {"오이", "오가"}, {"구이", "구가"}}};
constexpr Pairs TOPIC = {{{"이은", "이는"}, {"사은", "사는"}, {"오은", "오는"}, {"구은", "구는"}}};
constexpr Pairs OBJECT = {{{"이을", "이를"}, {"사을", "사를"}, {"오을", "오를"}, {"구을", "구를"}}};

// The closing quote of one value, the next key and the opening quote of its value, all caught
// inside a single string. The text before it belongs to the date part and the text after it is the
// weekday.
const std::string_view WEEKDAY_GLUE = "\"weekday: \"";

}  // namespace

// The sign is the flag "true", not a word, and a sign with no number after it is refused. A
// counter is glued to the number with no space, and any other field after the integer makes the
// token fail.
bool cardinal(const tag::FieldList & fields, std::string & out) {
    Fields f(fields);
    if (named(f, fields, "negative")) {
        const std::optional<std::string_view> v = f.take("negative");
        if (v != "true" || f.at_end()) {
            return false;
        }
        out += "마이너스 ";
    }
    const std::optional<std::string_view> integer = f.take("integer");
    if (!integer) {
        return false;
    }
    out.append(*integer);
    if (!f.at_end()) {
        const std::optional<std::string_view> counter = f.take("counter");
        if (!counter) {
            return false;
        }
        out.append(*counter);
    }
    return f.at_end();
}

bool ordinal(const tag::FieldList & fields, std::string & out) {
    Fields f(fields);
    const std::optional<std::string_view> integer = f.take("integer");
    if (!integer || !f.at_end()) {
        return false;
    }
    out.append(*integer);
    return true;
}

bool decimal(const tag::FieldList & fields, std::string & out) {
    Fields f(fields);
    // Unlike in cardinal, the sign's value is the spoken word itself; a flag "true" is refused
    // here.
    if (named(f, fields, "negative")) {
        if (f.take("negative") != "마이너스" || f.at_end()) {
            return false;
        }
        out += "마이너스 ";
    }
    const std::optional<std::string_view> integer = take_filled(f, "integer_part");
    if (!integer) {
        return false;
    }
    // 삼 and 일사 become "삼점일사". 점 is written before the fractional part is known to be there, so a
    // failure below leaves it in `out`.
    out.append(*integer).append("점");
    const std::optional<std::string_view> fractional = take_filled(f, "fractional_part");
    if (!fractional || !f.at_end()) {
        return false;
    }
    out.append(*fractional);
    return true;
}

// The denominator is spoken first, so 삼 and 일 give "삼분의 일". A sign and a whole part may stand
// before it, each followed by a space. `out` is touched only at the very end.
bool fraction(const tag::FieldList & fields, std::string & out) {
    Fields f(fields);
    std::string w;
    const Fields::Optional negative = f.opt("negative");
    const Fields::Optional integer = f.opt("integer_part");
    if (negative.error || integer.error) {
        return false;
    }
    if (negative.value) {
        w.append(*negative.value).push_back(' ');
    }
    if (integer.value) {
        w.append(*integer.value).push_back(' ');
    }
    const std::optional<std::string_view> denominator = f.take("denominator");
    if (!denominator || !root_value(*denominator, w)) {
        return false;
    }
    // 에 joins a blood pressure's two numbers in order ("백이십에 팔십"); a pair's, a tyre's,
    // stand apart ("이백오 오십오").
    const std::optional<std::string_view> joiner =
        named(f, fields, "morphosyntactic_features") ? f.take("morphosyntactic_features") : "분의";
    // With no feature field the joiner is 분의. A feature that is there but cannot be read gives no
    // value, differs from all three words and is refused here too.
    if (joiner != "분의" && joiner != "에" && joiner != "pair") {
        return false;
    }
    if (joiner != "pair") {
        w.append(*joiner);
    }
    w.push_back(' ');
    const std::optional<std::string_view> numerator = f.take("numerator");
    if (!numerator || !root_value(*numerator, w)) {
        return false;
    }
    // A second feature, after the numerator, asks for a particle. It is added in the form used
    // after a consonant, whatever the numeral.
    if (!f.at_end()) {
        const std::optional<std::string_view> feature = f.take("morphosyntactic_features");
        if (feature == "분의_subject") {
            w += "이";
        } else if (feature == "분의_object") {
            w += "을";
        } else if (feature == "분의_topic") {
            w += "은";
        } else {
            return false;
        }
    }
    if (!f.at_end()) {
        return false;
    }
    // 삼분의 이 with the subject feature is "삼분의 이이" at this point and comes out as "삼분의 이가"; 삼분의 일
    // gives "삼분의 일이" and stays. The passes run over the whole phrase, whichever feature was given.
    out += rewrite_pairs(rewrite_pairs(rewrite_pairs(w, SUBJECT), TOPIC), OBJECT);
    return true;
}

bool date(const tag::FieldList & fields, std::string & out) {
    // A weekday glued to the value before it is split off into a field of its own.
    tag::FieldList split;
    const tag::FieldList * list = &fields;
    for (size_t i = 0; i < fields.size(); ++i) {
        const tag::Value & v = fields[i].value;
        const size_t cut = v.kind == tag::Value::Kind::String ? v.text.find(WEEKDAY_GLUE) : std::string_view::npos;
        if (cut != std::string_view::npos) {
            // The cut is made in a copy. `v` still refers to the caller's list, so its text is
            // whole when the weekday is taken from behind the glue.
            split = fields;
            split[i].value.text = v.text.substr(0, cut);
            split.insert(
                split.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                tag::Field{"weekday",
                           tag::Value{tag::Value::Kind::String, v.text.substr(cut + WEEKDAY_GLUE.size()), {}}});
            // The cursor below reads through this pointer, so `split` has to live as long as the
            // function does.
            list = &split;
            break;
        }
    }
    Fields f(*list);
    const char * const names[] = {"era", "year", "month", "day", "weekday"};
    for (const char * name : names) {
        const Fields::Optional part = f.opt(name);
        if (part.error) {
            return false;
        }
        if (!part.value) {
            continue;
        }
        const std::string_view n = name;
        // Era, year and month put a space after themselves, the weekday puts one before itself and
        // the day adds none. A full date thus has single spaces and none at its end.
        if (n == "weekday") {
            out.push_back(' ');
        }
        out.append(*part.value);
        if (n != "day" && n != "weekday") {
            out.push_back(' ');
        }
    }
    return f.at_end();
}

bool time(const tag::FieldList & fields, std::string & out) {
    Fields f(fields);
    const char * const names[] = {"suffix", "hours", "minutes", "seconds"};
    std::optional<std::string_view> parts[4];
    for (size_t i = 0; i < 4; ++i) {
        const Fields::Optional part = f.opt(names[i]);
        if (part.error) {
            return false;
        }
        parts[i] = part.value;
    }
    const bool h = parts[1].has_value();
    const bool m = parts[2].has_value();
    const bool s = parts[3].has_value();
    // Accepted are hours, hours and minutes, all three, minutes, minutes and seconds, or seconds
    // alone. Hours with seconds but no minutes are refused, and so is a suffix with no time.
    if (!f.at_end() || !((h && !(s && !m)) || (m && !h) || (s && !h && !m))) {
        return false;
    }
    // Zero minutes or seconds are not spoken. The part becomes empty but still counts as present,
    // so the test above is unaffected and its separating space is still written.
    if (parts[2] == "영분") {
        parts[2] = std::string_view();
    }
    if (parts[3] == "영초") {
        parts[3] = std::string_view();
    }
    if (parts[0]) {
        out.append(*parts[0]).push_back(' ');
    }
    bool first = true;
    for (size_t i = 1; i < 4; ++i) {
        if (parts[i]) {
            if (!first) {
                out.push_back(' ');
            }
            out.append(*parts[i]);
            first = false;
        }
    }
    return true;
}

// The amount may stand before any currency, but a currency that comes first must be 원. The spoken
// order is amount, then currency in both cases: 오천 and 원 give "오천원", 오 and 달러 give "오 달러". A minor
// part follows with no space of its own.
bool money(const tag::FieldList & fields, std::string & out) {
    Fields f(fields);
    std::optional<std::string_view> integer;
    std::optional<std::string_view> currency;
    if (named(f, fields, "integer_part")) {
        integer = take_filled(f, "integer_part");
        currency = take_filled(f, "currency_maj");
    } else {
        currency = f.take("currency_maj");
        if (currency != "원") {
            return false;
        }
        integer = take_filled(f, "integer_part");
    }
    if (!integer || !currency) {
        return false;
    }
    std::optional<std::string_view> minor;
    if (!f.at_end()) {
        minor = take_filled(f, "minor_part");
        if (!minor || !f.at_end()) {
            return false;
        }
    }
    out.append(*integer);
    if (*currency != "원") {
        out.push_back(' ');
    }
    out.append(*currency);
    if (minor) {
        out.append(*minor);
    }
    return true;
}

bool measure(const tag::FieldList & fields, std::string & out) {
    Fields f(fields);
    // Units that come first in the fields are also spoken first. This branch accepts
    // preserve_order marks after the number, and the empty loop steps over them.
    if (named(f, fields, "units")) {
        const std::optional<std::string_view> units = take_filled(f, "units");
        const std::optional<std::string> number = units ? measure_number(f) : std::nullopt;
        if (!number) {
            return false;
        }
        while (f.preserve_order()) {
        }
        if (!f.at_end()) {
            return false;
        }
        out.append(*units).append(" ").append(*number);
        return true;
    }
    // 시속 before a speed's number ("시속 백이십 킬로미터").
    const std::optional<std::string_view> speed =
        named(f, fields, "speed") ? take_filled(f, "speed") : std::optional<std::string_view>("");
    // Each step runs only if the one before it gave a value, so the single test of `units` covers
    // all three. An empty speed means that the field was absent, since take_filled refuses an
    // empty one.
    const std::optional<std::string> number = speed ? measure_number(f) : std::nullopt;
    const std::optional<std::string_view> units = number ? take_filled(f, "units") : std::nullopt;
    if (!units || !f.at_end()) {
        return false;
    }
    if (!speed->empty()) {
        out.append(*speed).append(" ");
    }
    out.append(*number).append(" ").append(*units);
    return true;
}

// An optional country code, the number and an optional extension, in that order. A field that is
// present but empty makes the whole token fail rather than being skipped.
bool telephone(const tag::FieldList & fields, std::string & out) {
    Fields f(fields);
    if (named(f, fields, "country_code")) {
        const std::optional<std::string_view> code = take_filled(f, "country_code");
        if (!code) {
            return false;
        }
        out.append("국가번호 ").append(*code).push_back(' ');
    }
    const std::optional<std::string_view> number = take_filled(f, "number_part");
    if (!number) {
        return false;
    }
    out.append(*number);
    if (!f.at_end()) {
        const std::optional<std::string_view> extension = take_filled(f, "extension");
        if (!extension || !f.at_end()) {
            return false;
        }
        out.append(", 내선 ").append(*extension);
    }
    return true;
}

}  // namespace talvex_textnorm::lang::ko::verbalizers
