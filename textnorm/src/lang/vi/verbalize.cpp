/*
 * Turns the parsed fields of a tag into spoken Vietnamese. The last verbalize() takes a list of
 * one field, either a plain word or a class with its own field list, and passes that list to the
 * function of the class. Class functions check the names, their order and the kinds of the values
 * before they join the words, and give nothing for a list they do not know. Measures reuse the
 * cardinal, decimal and fraction functions for their number. Spoken text passes through
 * append_typed(), which turns no-break spaces into plain blanks.
 */
#include "verbalize.h"

#include "../../text.h"
#include "../common.h"
#include "electronic.h"
#include "money_tables.h"
#include "time.h"

#include <array>
#include <initializer_list>
#include <vector>

namespace talvex_textnorm::lang::vi {

namespace {

using tag::FieldList;
using tag::Value;
using Names = std::initializer_list<std::string_view>;

// Several bytes long in UTF-8, so searches step by its size and not by one.
constexpr std::string_view NBSP = "\u00A0";

// Compares names, count and order, so {"month", "day"} does not pass for {"day", "month"}, and a
// repeated or extra field fails. The size check also keeps the index below in range.
bool names_are(const FieldList & fields, Names names) {
    if (fields.size() != names.size()) {
        return false;
    }
    size_t i = 0;
    for (std::string_view name : names) {
        if (fields[i++].key != name) {
            return false;
        }
    }
    return true;
}

// The last field marks a reading whose written word starts the sentence with a capital.
bool has_capital(const FieldList & fields) {
    return !fields.empty() && fields.back().key == "capital";
}

// `words` with their first letter, a small ASCII one, as a capital.
std::optional<std::string> capitalized(std::optional<std::string> words) {
    // Looks at one byte, so a word beginning with a letter outside ASCII, such as "đ", stays as it
    // is instead of having its first byte changed. "năm" becomes "Năm"; an absent result stays
    // absent.
    if (words && !words->empty() && (*words)[0] >= 'a' && (*words)[0] <= 'z') {
        (*words)[0] = static_cast<char>((*words)[0] - 'a' + 'A');
    }
    return words;
}

bool names_in(const FieldList & fields, std::initializer_list<Names> sequences) {
    for (Names names : sequences) {
        if (names_are(fields, names)) {
            return true;
        }
    }
    return false;
}

// The field list without a leading "negative" field; whether one stood there.
FieldList after_negative(const FieldList & fields, bool & negative) {
    // Only the first place counts: a "negative" further back stays in the list and fails the later
    // check of names. The value is not tested here, so callers must check that it is "true".
    negative = !fields.empty() && fields[0].key == "negative";
    return negative ? FieldList(fields.begin() + 1, fields.end()) : fields;
}

// Every field a plain string of the class's names, "negative" exactly "true".
bool well_typed(const FieldList & fields, Names allowed) {
    for (const tag::Field & field : fields) {
        // Needed before value.text is used, because a nested list or a bare true is not a string.
        // Order and count are left to names_are(), and an empty list passes.
        if (field.value.kind != Value::Kind::String) {
            return false;
        }
        bool known = false;
        for (std::string_view name : allowed) {
            known = known || field.key == name;
        }
        if (!known || (field.key == "negative" && field.value.text != "true")) {
            return false;
        }
    }
    return true;
}

// Gives a view into `fields`, which must outlive it. A missing field and an empty one both give an
// empty view; has() tells them apart.
std::string_view value_of(const FieldList & fields, std::string_view name) {
    for (const tag::Field & field : fields) {
        if (field.key == name) {
            return field.value.text;
        }
    }
    return {};
}

bool has(const FieldList & fields, std::string_view name) {
    for (const tag::Field & field : fields) {
        if (field.key == name) {
            return true;
        }
    }
    return false;
}

bool common_prefix_http(std::string_view written) {
    return written.substr(0, 4) == "http";
}

std::string typed(std::string_view text) {
    std::string out;
    append_typed(out, text);
    return out;
}

// A word's text, or nothing when it is empty or holds a double quote and a blank.
std::optional<std::string> word_text(const Value & value) {
    if (value.kind != Value::Kind::String || value.text.empty()) {
        return std::nullopt;
    }
    // The quote alone is allowed, so 5" passes, but a quoted phrase with a blank in it gives
    // nothing.
    if (value.text.find('"') != std::string_view::npos) {
        for (char32_t c : text::decode_utf8(value.text)) {
            if (text::is_lattice_space(c)) {
                return std::nullopt;
            }
        }
    }
    return typed(value.text);
}

std::optional<std::string> telephone(const FieldList & fields) {
    if (!names_in(fields, {{"number_part"}, {"country_code", "number_part"}}) ||
        !well_typed(fields, {"country_code", "number_part"})) {
        return std::nullopt;
    }
    // The names were checked above, so one field is the number and two are the country code
    // followed by the number.
    if (fields.size() == 1) {
        return std::string(fields[0].value.text);
    }
    return std::string(fields[0].value.text) + ", " + std::string(fields[1].value.text);
}

std::optional<std::string> electronic_branch(const FieldList & fields) {
    namespace e = verbalizers::electronic;
    if (!names_in(fields, {{"value"}, {"domain"}, {"protocol", "domain"}, {"username", "domain"}}) ||
        !well_typed(fields, {"value", "domain", "protocol", "username"})) {
        return std::nullopt;
    }
    if (has(fields, "value")) {
        return std::string(value_of(fields, "value"));
    }
    // Lists with "value" have returned by now, and the other three accepted lists all hold a
    // domain.
    const std::string domain = e::spell_domain(value_of(fields, "domain"));
    if (has(fields, "username")) {
        return e::spell_text(value_of(fields, "username")) + " a còng " + domain;
    }
    if (!has(fields, "protocol")) {
        return domain;
    }
    const std::string_view protocol = value_of(fields, "protocol");
    std::string_view www;
    for (const e::Label & row : e::PROTOCOL_LABELS) {
        if (row.written == "www.") {
            www = row.spoken;
        }
    }
    if (www.empty()) {
        return std::nullopt;
    }
    for (const e::Label & row : e::PROTOCOL_LABELS) {
        if (row.written == protocol) {
            return std::string(row.spoken) + " " + domain;
        }
        if (common_prefix_http(row.written) && protocol == std::string(row.written) + "www.") {
            return std::string(row.spoken) + " " + std::string(www) + " " + domain;
        }
    }
    return std::nullopt;
}

}  // namespace

void append_typed(std::string & out, std::string_view text) {
    size_t from = 0;
    // Copies the text in pieces between no-break spaces. `from` moves past all bytes of the space,
    // as leaving one behind would break the UTF-8. Text without such a space is appended whole
    // after the loop.
    for (size_t at = text.find(NBSP); at != std::string_view::npos; at = text.find(NBSP, from)) {
        out.append(text.substr(from, at - from));
        out.push_back(' ');
        from = at + NBSP.size();
    }
    out.append(text.substr(from));
}

namespace verbalizers {

namespace date {
std::optional<std::string> verbalize(const FieldList & fields) {
    if (has_capital(fields)) {
        // Reads the list without its last field and then raises the first letter, so "năm ..."
        // becomes "Năm ...". A list that is refused without the mark is refused with it too.
        return capitalized(verbalize(FieldList(fields.begin(), fields.end() - 1)));
    }
    // Lets through any mix of these names; the exact sequences below decide which mixes have a
    // reading.
    if (!well_typed(fields, {"day", "month", "year", "era", "ordinal", "text"})) {
        return std::nullopt;
    }
    auto v = [&fields](std::string_view name) { return std::string(value_of(fields, name)); };
    if (names_are(fields, {"year"})) {
        return "năm " + v("year");
    }
    if (names_are(fields, {"text"})) {
        return v("text");
    }
    if (names_are(fields, {"day", "month"})) {
        return "ngày " + v("day") + " tháng " + v("month");
    }
    if (names_are(fields, {"year", "era"})) {
        return "năm " + v("year") + " " + v("era");
    }
    if (names_are(fields, {"month", "year"})) {
        return "tháng " + v("month") + " năm " + v("year");
    }
    if (names_are(fields, {"ordinal", "era"})) {
        return "năm thứ " + v("ordinal") + " " + v("era");
    }
    if (names_are(fields, {"day", "month", "year"})) {
        return "ngày " + v("day") + " tháng " + v("month") + " năm " + v("year");
    }
    // Reached by known names in an unlisted order or combination, such as {"month", "day"}.
    return std::nullopt;
}
}  // namespace date

namespace time {
std::optional<std::string> verbalize(const FieldList & all) {
    // The fields already hold words, so zero is compared as a word and not as a digit.
    constexpr std::string_view ZERO = "không";
    FieldList fields = all;
    // Counts as the mark just in the last place and with the value true. Otherwise it stays in the
    // list and well_typed() refuses it.
    const bool preserve = !fields.empty() && fields.back().key == "preserve_order" &&
                          fields.back().value.kind == Value::Kind::True;
    if (preserve) {
        fields.pop_back();
    }
    if (!well_typed(fields, {"hours", "minutes", "seconds", "zone"})) {
        return std::nullopt;
    }
    // Views into the local copy, taken after the mark was removed; `fields` must not change from
    // here on.
    const std::string_view minutes = value_of(fields, "minutes");
    const std::string_view seconds = value_of(fields, "seconds");
    // With hours, minutes may have any value, but seconds without minutes must be zero. Without
    // hours the list is a duration, which must not carry the mark and must not begin with a zero
    // value: "không" minutes alone are refused.
    const bool accepted =
        names_in(fields, {{"hours"}, {"hours", "minutes"}, {"hours", "zone"}, {"hours", "minutes", "seconds"},
                          {"hours", "minutes", "zone"}, {"hours", "minutes", "seconds", "zone"}}) ||
        (names_in(fields, {{"hours", "seconds"}, {"hours", "seconds", "zone"}}) && seconds == ZERO) ||
        (!preserve && names_are(fields, {"minutes"}) && minutes != ZERO) ||
        (!preserve && names_are(fields, {"seconds"}) && seconds != ZERO) ||
        (!preserve && names_are(fields, {"minutes", "seconds"}) && minutes != ZERO);
    if (!accepted) {
        return std::nullopt;
    }
    std::string zone;
    if (has(fields, "zone")) {
        zone = value_of(fields, "zone");
        bool known = false;
        for (const verbalizers::time::Zone & row : verbalizers::time::TIME_ZONES) {
            // Compares with the spoken column, so "sáng" and "GMT" pass, while a written form such
            // as "am" does not.
            known = known || row.spoken == zone;
        }
        if (!known) {
            return std::nullopt;
        }
    }
    std::string out;
    if (has(fields, "hours")) {
        out += value_of(fields, "hours");
        out += " giờ";
    }
    // Zero minutes are silent after an hour: hours "mười" and minutes "không" give "mười giờ".
    // With seconds "năm" added the result is "mười giờ năm giây".
    if (has(fields, "minutes") && (minutes != ZERO || !has(fields, "hours"))) {
        if (!out.empty()) {
            out += ' ';
        }
        out += minutes;
        out += " phút";
    }
    // Zero seconds are likewise left out when hours or minutes were said.
    if (has(fields, "seconds") && (seconds != ZERO || (!has(fields, "hours") && !has(fields, "minutes")))) {
        if (!out.empty()) {
            out += ' ';
        }
        out += seconds;
        out += " giây";
    }
    if (!zone.empty()) {
        // The accepted lists with a zone all have hours, so `out` is not empty and the blank does
        // not lead the text.
        out += ' ';
        out += zone;
    }
    return out;
}
}  // namespace time

namespace money {
namespace {

// The spoken column of an embedded per-unit table; the tagger reads its own copy.
std::vector<std::string> spoken_column(const char * name) {
    std::vector<std::string> words;
    for (const std::vector<std::string> & row : common::embedded_rows(name)) {
        // Rows without a second column have no spoken form and are skipped.
        if (row.size() >= 2) {
            words.push_back(row[1]);
        }
    }
    return words;
}

const std::vector<std::string> & per_unit_non_metric() {
    static const std::vector<std::string> WORDS = spoken_column(taggers::money::PER_UNIT_NON_METRIC_DATA);
    return WORDS;
}

const std::vector<std::string> & per_unit_bases() {
    static const std::vector<std::string> WORDS = spoken_column(taggers::money::PER_UNIT_BASES_DATA);
    return WORDS;
}

const std::vector<std::string> & per_unit_prefixes() {
    static const std::vector<std::string> WORDS = spoken_column(taggers::money::PER_UNIT_PREFIXES_DATA);
    return WORDS;
}

// Accepts the words of a price's unit in three shapes: a whole phrase from the non-metric table,
// "một " and a base, or "một " with a prefix, a blank and a base.
bool per_unit(std::string_view v) {
    if (common::contains(per_unit_non_metric(), v)) {
        return true;
    }
    constexpr std::string_view ONE = "một ";
    if (v.substr(0, ONE.size()) != ONE) {
        return false;
    }
    const std::string_view rest = v.substr(ONE.size());
    if (v.size() > 5 && common::contains(per_unit_bases(), rest)) {
        return true;
    }
    for (std::string_view prefix : per_unit_prefixes()) {
        // The length test comes first, so that the blank can be looked up and at least one byte is
        // left for the base. With a prefix "ki lô" and a base "gam", "một ki lô gam" passes.
        if (rest.size() > prefix.size() + 1 && rest.substr(0, prefix.size()) == prefix &&
            rest[prefix.size()] == ' ' && common::contains(per_unit_bases(), rest.substr(prefix.size() + 1))) {
            return true;
        }
    }
    return false;
}

bool is_true(const tag::Field & field) {
    return field.key == "preserve_order" && field.value.kind == Value::Kind::True;
}

}  // namespace

std::optional<std::string> verbalize(const FieldList & fields) {
    // `core` is a copy reduced to the amount itself, so that the sign, the marks and the per-unit
    // words do not multiply the sequences compared below. The order of the removals matters, since
    // each looks at the end that the one before has left.
    FieldList core = fields;
    if (!core.empty() && core.front().key == "negative") {
        core.erase(core.begin());
    }
    if (!core.empty() && is_true(core.back())) {
        core.pop_back();
    }
    if (!core.empty() && core.back().key == "morphosyntactic_features") {
        core.pop_back();
    }
    // A second mark may stand before the per-unit words, but just after "currency_min". So a list
    // ending in currency_min, mark, per-unit words, mark is cut back to its currency_min in three
    // steps.
    if (!core.empty() && is_true(core.back())) {
        if (core.size() < 2 || core[core.size() - 2].key != "currency_min") {
            return std::nullopt;
        }
        core.pop_back();
    }
    // Goes through the whole list and not `core`, so the removed fields have their values checked
    // too.
    for (const tag::Field & field : fields) {
        if (field.key == "preserve_order") {
            if (field.value.kind != Value::Kind::True) {
                return std::nullopt;
            }
            // The mark's value is true and not a string, so it must skip the string test below.
            continue;
        }
        if (field.value.kind != Value::Kind::String) {
            return std::nullopt;
        }
        const bool known = field.key == "negative" || field.key == "integer_part" || field.key == "currency_maj" ||
                           field.key == "currency_min" || field.key == "fractional_part" || field.key == "quantity" ||
                           field.key == "morphosyntactic_features";
        if (!known || (field.key == "negative" && field.value.text != "true") ||
            (field.key == "morphosyntactic_features" && !per_unit(field.value.text))) {
            return std::nullopt;
        }
    }
    auto v = [&core](std::string_view name) { return std::string(value_of(core, name)); };
    // A "negative" outside the first place is still in `core` and matches no sequence, so the sign
    // is not spoken for it.
    std::string out = has(fields, "negative") ? "âm " : "";
    // The sequence tells the two uses of "fractional_part" apart: before "currency_min" it is an
    // amount of the smaller unit and is joined by a blank, elsewhere it is a decimal after "phẩy".
    // Integer "hai", fraction "năm", quantity "triệu" and currency "đồng" give "hai phẩy năm triệu
    // đồng".
    if (names_are(core, {"integer_part", "currency_maj", "fractional_part", "currency_min"})) {
        out += v("integer_part") + " " + v("currency_maj") + " " + v("fractional_part") + " " + v("currency_min");
    } else if (names_are(core, {"fractional_part", "currency_min"})) {
        out += v("fractional_part") + " " + v("currency_min");
    } else if (names_are(core, {"integer_part", "currency_maj"})) {
        out += v("integer_part") + " " + v("currency_maj");
    } else if (names_are(core, {"integer_part", "fractional_part", "currency_maj"})) {
        out += v("integer_part") + " phẩy " + v("fractional_part") + " " + v("currency_maj");
    } else if (names_are(core, {"integer_part", "quantity", "currency_maj"})) {
        out += v("integer_part") + " " + v("quantity") + " " + v("currency_maj");
    } else if (names_are(core, {"integer_part", "fractional_part", "quantity", "currency_maj"})) {
        out += v("integer_part") + " phẩy " + v("fractional_part") + " " + v("quantity") + " " + v("currency_maj");
    } else if (names_are(core, {"fractional_part", "currency_maj"})) {
        // '$,5' and ',5 đồng' read like the decimal ',5'.
        out += "phẩy " + v("fractional_part") + " " + v("currency_maj");
    } else if (names_are(core, {"fractional_part", "quantity", "currency_maj"})) {
        out += "phẩy " + v("fractional_part") + " " + v("quantity") + " " + v("currency_maj");
    } else {
        return std::nullopt;
    }
    // Read from `fields`, because `core` has lost it.
    if (has(fields, "morphosyntactic_features")) {
        out += ' ';
        out += value_of(fields, "morphosyntactic_features");
    }
    return out;
}
}  // namespace money

namespace cardinal {
std::optional<std::string> verbalize(const FieldList & fields) {
    if (!names_in(fields, {{"integer"}, {"negative", "integer"}}) || !well_typed(fields, {"negative", "integer"})) {
        return std::nullopt;
    }
    // The two accepted lists differ in length, so two fields mean that the sign is there.
    return std::string(fields.size() == 2 ? "âm " : "") + std::string(value_of(fields, "integer"));
}
}  // namespace cardinal

namespace ordinal {
std::optional<std::string> verbalize(const FieldList & fields) {
    if (has_capital(fields)) {
        // The capital falls on the word added here: "thứ hai" becomes "Thứ hai".
        return capitalized(verbalize(FieldList(fields.begin(), fields.end() - 1)));
    }
    if (!names_are(fields, {"integer"}) || !well_typed(fields, {"integer"})) {
        return std::nullopt;
    }
    return "thứ " + std::string(fields[0].value.text);
}
}  // namespace ordinal

namespace whitelist {
std::optional<std::string> verbalize(const FieldList & fields) {
    // Stricter than word_text(): a double quote is refused even without a blank beside it.
    if (!names_are(fields, {"name"}) || fields[0].value.kind != Value::Kind::String ||
        fields[0].value.text.empty() || fields[0].value.text.find('"') != std::string_view::npos) {
        return std::nullopt;
    }
    return typed(fields[0].value.text);
}
}  // namespace whitelist

namespace roman {
std::optional<std::string> verbalize(const FieldList & fields) {
    if (!names_in(fields, {{"integer"}, {"key_cardinal", "integer"}}) ||
        !well_typed(fields, {"key_cardinal", "integer"})) {
        return std::nullopt;
    }
    // A single field is the integer; with two, the key's words come first, as in the list.
    if (fields.size() == 1) {
        return std::string(fields[0].value.text);
    }
    return std::string(fields[0].value.text) + " " + std::string(fields[1].value.text);
}
}  // namespace roman

namespace fraction {
// The fraction with `over` between its numerator and denominator.
std::optional<std::string> spoken(const FieldList & fields, std::string_view over) {
    bool negative = false;
    const FieldList rest = after_negative(fields, negative);
    // The names are checked without the sign, but the types on the whole list, so that a
    // "negative" with a value other than "true" is refused.
    if (!names_in(rest, {{"numerator", "denominator"}, {"integer_part", "numerator", "denominator"}}) ||
        !well_typed(fields, {"negative", "integer_part", "numerator", "denominator"})) {
        return std::nullopt;
    }
    std::string out = negative ? "âm " : "";
    // A whole part is joined by "và": "một", "một" and "hai" with " phần " give "một và một phần
    // hai".
    if (has(rest, "integer_part")) {
        out += value_of(rest, "integer_part");
        out += " và ";
    }
    out += value_of(rest, "numerator");
    // `over` must bring its own blanks, as none are added here.
    out += over;
    out += value_of(rest, "denominator");
    return out;
}

std::optional<std::string> verbalize(const FieldList & fields) {
    return spoken(fields, " phần ");
}
}  // namespace fraction

namespace decimal {
std::optional<std::string> verbalize(const FieldList & fields) {
    bool negative = false;
    const FieldList rest = after_negative(fields, negative);
    // A quantity needs an integer part, and the per-unit words need a quantity. Unlike for money,
    // the per-unit words are not compared with the tables.
    if (!names_in(rest, {{"integer_part"},
                         {"fractional_part"},
                         {"integer_part", "fractional_part"},
                         {"integer_part", "quantity"},
                         {"integer_part", "fractional_part", "quantity"},
                         {"integer_part", "quantity", "morphosyntactic_features"},
                         {"integer_part", "fractional_part", "quantity", "morphosyntactic_features"}}) ||
        !well_typed(fields, {"negative", "integer_part", "fractional_part", "quantity", "morphosyntactic_features"})) {
        return std::nullopt;
    }
    std::string out = negative ? "âm " : "";
    if (has(rest, "integer_part")) {
        out += value_of(rest, "integer_part");
        if (has(rest, "fractional_part")) {
            out += " phẩy ";
            out += value_of(rest, "fractional_part");
        }
    } else {
        // Without an integer part the list is the fraction alone, so ",5" becomes "phẩy năm".
        out += "phẩy ";
        out += value_of(rest, "fractional_part");
    }
    // The order of these two names is the order in which they are spoken.
    for (const std::string_view name : {"quantity", "morphosyntactic_features"}) {
        if (has(rest, name)) {
            out += ' ';
            out += value_of(rest, name);
        }
    }
    return out;
}
}  // namespace decimal

namespace measure {
std::optional<std::string> verbalize(const FieldList & fields) {
    bool negative = false;
    FieldList rest = after_negative(fields, negative);
    // well_typed() cannot be used for this list, since the number is a nested list, so the sign is
    // checked by hand.
    if (negative && (fields[0].value.kind != Value::Kind::String || fields[0].value.text != "true")) {
        return std::nullopt;
    }
    if (!rest.empty() && rest.back().key == "preserve_order") {
        // The mark is accepted just when the units stand first. A list with nothing but the mark
        // fails here as well, its first key not being "units".
        if (rest.back().value.kind != Value::Kind::True || rest.front().key != "units") {
            return std::nullopt;
        }
        rest.pop_back();
    }
    if (rest.size() != 2) {
        return std::nullopt;
    }
    // Either order is accepted, and it is kept in the spoken text. If neither field is named
    // "units", `units` is the second one and the key test below refuses it.
    const bool units_first = rest[0].key == "units";
    const tag::Field & units = units_first ? rest[0] : rest[1];
    const tag::Field & number = units_first ? rest[1] : rest[0];
    if (units.key != "units" || units.value.kind != Value::Kind::String || units.value.text.empty() ||
        number.value.kind != Value::Kind::Dict) {
        return std::nullopt;
    }
    std::optional<std::string> spoken;
    if (number.key == "cardinal") {
        spoken = cardinal::verbalize(number.value.dict);
    } else if (number.key == "decimal") {
        spoken = decimal::verbalize(number.value.dict);
    } else if (number.key == "fraction") {
        // A blood pressure's two numbers are read with trên: 120/80 mmHg.
        const bool pressure = units.value.text == "mi li mét thủy ngân";
        // Calls spoken() directly to choose the joining word: "một trăm hai mươi" and "tám mươi"
        // become "một trăm hai mươi trên tám mươi". The test compares the spoken unit, so it
        // depends on the exact wording of the unit table.
        spoken = fraction::spoken(number.value.dict, pressure ? " trên " : " phần ");
    }
    // Also catches a number of another class, for which `spoken` was not set.
    if (!spoken || spoken->empty()) {
        return std::nullopt;
    }
    const std::string unit_text(units.value.text);
    std::string out = negative ? "âm " : "";
    out += units_first ? unit_text + " " + *spoken : *spoken + " " + unit_text;
    return out;
}
}  // namespace measure

std::optional<std::string> verbalize(const FieldList & fields) {
    // The list stands for one token; an empty list or a longer one has no reading.
    if (fields.size() != 1) {
        return std::nullopt;
    }
    const tag::Field & field = fields[0];
    // A plain word has a string value and not a nested list, so it must be handled before the test
    // for a nested list.
    if (field.key == "name" && field.value.kind == Value::Kind::String) {
        return word_text(field.value);
    }
    if (field.value.kind != Value::Kind::Dict) {
        return std::nullopt;
    }
    using Class = std::optional<std::string> (*)(const FieldList &);
    struct Entry {
        std::string_view name;
        Class            verbalize;
    };
    // Maps a tag's name to its function. A new class needs a row here, or its tags give nothing.
    static const Entry CLASSES[] = {
        {"money", money::verbalize},         {"date", date::verbalize},           {"time", time::verbalize},           {"roman", roman::verbalize},         {"ordinal", ordinal::verbalize},   {"decimal", decimal::verbalize},
        {"measure", measure::verbalize},     {"cardinal", cardinal::verbalize}, {"fraction", fraction::verbalize},
        {"telephone", telephone},            {"electronic", electronic_branch},            {"whitelist", whitelist::verbalize},
    };
    for (const Entry & entry : CLASSES) {
        if (entry.name == field.key) {
            const std::optional<std::string> spoken = entry.verbalize(field.value.dict);
            // Blanks are made plain here for all classes at once. A refused list stays without a
            // value instead of becoming an empty text.
            return spoken ? std::optional<std::string>(typed(*spoken)) : std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace verbalizers

}  // namespace talvex_textnorm::lang::vi
