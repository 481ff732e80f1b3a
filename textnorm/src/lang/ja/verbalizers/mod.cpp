/*
 * Speaks one tagged Japanese token by appending its field values to the caller's string.
 * verbalize_into picks a class function by the token's single key, and that function takes its
 * fields in spoken order and refuses a list with anything left over. The class functions write as
 * they check, so a late refusal can leave words behind; verbalize_into notes the length beforehand
 * and cuts back to it. Callers that use a class function directly have to do that themselves.
 */
#include "mod.h"

#include "../../common.h"

#include <array>

namespace talvex_textnorm::lang::ja::verbalizers {

namespace {

using common::Fields;

constexpr std::string_view ROOT = "√";

void push(std::string & out, std::string_view text) {
    out += text;
}

// Reads all four optional fields before writing, so a refused combination adds nothing. The suffix
// is spoken first, ahead of the hours.
bool time(const tag::FieldList & fields, std::string & out) {
    Fields f(fields);
    static constexpr std::array<std::string_view, 4> NAMES = {"suffix", "hours", "minutes", "seconds"};
    std::array<std::optional<std::string_view>, 4> taken;
    for (size_t i = 0; i < NAMES.size(); ++i) {
        const Fields::Optional v = f.opt(NAMES[i]);
        if (v.error) {
            return false;
        }
        taken[i] = v.value;
    }
    const bool hours = taken[1].has_value(), minutes = taken[2].has_value(), seconds = taken[3].has_value();
    // With hours, seconds need minutes between them; without hours, exactly one of minutes and
    // seconds may stand. So hours and seconds alone fail, and so does a suffix with nothing after
    // it.
    const bool allowed = hours ? (minutes || !seconds) : (minutes != seconds);
    if (!f.at_end() || !allowed) {
        return false;
    }
    for (const std::optional<std::string_view> & v : taken) {
        if (v) {
            push(out, *v);
        }
    }
    return true;
}

// An integer part: "√" read "ルート", then the number and its joiner "と", which is
// added when none stands at the end; more than one joiner, or one inside, fails.
bool integer_part(std::string_view value, std::string & out) {
    if (value.substr(0, ROOT.size()) == ROOT) {
        push(out, "ルート");
        value.remove_prefix(ROOT.size());
    }
    static constexpr std::string_view TO = "と";
    std::string_view core = value;
    if (core.size() >= TO.size() && core.substr(core.size() - TO.size()) == TO) {
        core.remove_suffix(TO.size());
    }
    // One leading root and one closing joiner are gone by now, so whatever is found here is a
    // surplus one: "二とと" leaves "二と" and fails, while "√二" becomes "ルート二と".
    for (std::string_view bad : {ROOT, TO}) {
        if (core.find(bad) != std::string_view::npos) {
            return false;
        }
    }
    push(out, core);
    push(out, TO);
    return true;
}

}  // namespace

// Unlike integer_part it adds no joiner. A second "√" fails after "ルート" may already have been
// written.
bool root_part(std::string_view text, std::string & out) {
    if (text.substr(0, ROOT.size()) == ROOT) {
        push(out, "ルート");
        text.remove_prefix(ROOT.size());
    }
    if (text.find(ROOT) != std::string_view::npos) {
        return false;
    }
    push(out, text);
    return true;
}

// No field is required here; those present are joined in the order of the list, era first and
// weekday last.
bool date(const tag::FieldList & fields, std::string & out) {
    Fields f(fields);
    for (std::string_view name : {"era", "year", "month", "day", "weekday"}) {
        const Fields::Optional v = f.opt(name);
        if (v.error) {
            return false;
        }
        if (v.value) {
            push(out, *v.value);
        }
    }
    return f.at_end();
}

bool single(const tag::FieldList & fields, std::string & out) {
    Fields f(fields);
    const std::optional<std::string_view> integer = f.take("integer");
    if (!integer || !f.at_end()) {
        return false;
    }
    push(out, *integer);
    return true;
}

bool cardinal(const tag::FieldList & fields, std::string & out) {
    Fields f(fields);
    const Fields::Optional negative = f.opt("negative");
    const std::optional<std::string_view> integer = f.take("integer");
    if (negative.error || !integer || !f.at_end()) {
        return false;
    }
    push(out, negative.value.value_or(""));
    push(out, *integer);
    return true;
}

bool decimal(const tag::FieldList & fields, std::string & out) {
    Fields f(fields);
    const Fields::Optional negative = f.opt("negative");
    const std::optional<std::string_view> integer = f.take("integer_part");
    // The fraction is taken only when the integer was found, so testing `fractional` below also
    // covers the dereference of `integer`.
    const std::optional<std::string_view> fractional = integer ? f.take("fractional_part") : std::nullopt;
    if (negative.error || !fractional || !f.at_end()) {
        return false;
    }
    push(out, negative.value.value_or(""));
    push(out, *integer);
    push(out, "点");
    push(out, *fractional);
    return true;
}

// Follows Japanese order, the denominator before the numerator: integer part 二, denominator 三 and
// numerator 一 give "二と三分の一". Each piece is written before the next is checked.
bool fraction(const tag::FieldList & fields, std::string & out) {
    Fields f(fields);
    const Fields::Optional negative = f.opt("negative");
    if (negative.error) {
        return false;
    }
    push(out, negative.value.value_or(""));
    const Fields::Optional integer = f.opt("integer_part");
    if (integer.error || (integer.value && !integer_part(*integer.value, out))) {
        return false;
    }
    const std::optional<std::string_view> denominator = f.take("denominator");
    if (!denominator || !root_part(*denominator, out)) {
        return false;
    }
    const Fields::Optional features = f.opt("morphosyntactic_features");
    if (features.error) {
        return false;
    }
    // The feature's value replaces the usual "分の" between the two numbers; it is not added to it.
    push(out, features.value.value_or("分の"));
    const std::optional<std::string_view> numerator = f.take("numerator");
    return numerator && f.at_end() && root_part(*numerator, out);
}

bool verbalize_into(const tag::FieldList & fields, std::string & out) {
    const size_t mark = out.size();
    bool ok = false;
    // A token is exactly one field. No field, several fields or an unknown class key leave `ok`
    // false and end in the rollback.
    if (fields.size() == 1) {
        const tag::Field & field = fields[0];
        if (field.value.kind == tag::Value::Kind::Dict) {
            const tag::FieldList & inner = field.value.dict;
            if (field.key == "time") {
                ok = time(inner, out);
            } else if (field.key == "date") {
                ok = date(inner, out);
            } else if (field.key == "ordinal") {
                ok = single(inner, out);
            } else if (field.key == "decimal") {
                ok = decimal(inner, out);
            } else if (field.key == "cardinal") {
                ok = cardinal(inner, out);
            } else if (field.key == "fraction") {
                ok = fraction(inner, out);
            }
        } else if (field.key == "name" && field.value.kind == tag::Value::Kind::String &&
                   field.value.text.find(' ') == std::string_view::npos) {
            // A name holding a plain space is refused; a blank that is to be spoken arrives as
            // U+00A0, as the word tagger writes it.
            push(out, field.value.text);
            ok = true;
        }
    }
    if (!ok) {
        out.resize(mark);
        return false;
    }
    // Only the part after `mark` is converted, so text that was in `out` before the call keeps its
    // own U+00A0.
    out.replace(mark, std::string::npos, common::nbsp_as_space(std::string_view(out).substr(mark)));
    return true;
}

}  // namespace talvex_textnorm::lang::ja::verbalizers
