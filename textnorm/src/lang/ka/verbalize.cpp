/*
 * Turns the field list of one tagged token into spoken Georgian, one function for each kind of
 * token. A function wraps the list in a common::Fields reader, takes the fields in a fixed order
 * and gives nullopt as soon as a required field is missing or a value cannot be read. An end check
 * refuses a list with fields left over, so that no words are silently dropped. measure builds its
 * number through cardinal or decimal, and electronic sends its parts through spell, which looks
 * for the reading with the fewest pieces. The one piece of shared state is the spelling table,
 * filled on first use and read-only afterwards.
 */
#include "verbalize.h"

#include "../../embedded.h"
#include "../../text.h"
#include "tables.h"

#include <utility>
#include <vector>

namespace talvex_textnorm::lang::ka::verbalize {

namespace {

using Row = std::pair<std::string, std::string>;

// The web words, then the domain endings: the order in which spelling tries them.
const std::vector<Row> & spelling_rows() {
    // Filled on the first call and kept for the life of the program, so spell can scan it for each
    // character without reading the table texts again.
    static const std::vector<Row> ROWS = [] {
        std::vector<Row> rows;
        for (const char * name : {"ka-web-words.tsv", "ka-domain-endings.tsv"}) {
            for_each_row(talvex_textnorm_data(name), [&](std::string_view key, std::string_view value) {
                // An empty key covers no text and could not serve as a piece in spell.
                if (!key.empty()) {
                    rows.emplace_back(std::string(key), std::string(value));
                }
            });
        }
        return rows;
    }();
    return ROWS;
}

// With an empty rest there is no joining space, so the last piece of a spelled text ends cleanly.
std::string joined(std::string_view piece, const std::string & rest) {
    return rest.empty() ? std::string(piece) : std::string(piece) + " " + rest;
}

// An optional field: appends " " and its value; false when its value is unreadable.
bool optional_after(common::Fields & fields, std::string_view name, std::string_view lead, std::string & out) {
    // An absent field counts as success and leaves `out` as it was; only an unreadable value gives
    // false.
    const common::Fields::Optional o = fields.opt(name);
    if (o.error) {
        return false;
    }
    // The lead is written together with the value, so an absent field leaves no stray joining word
    // behind.
    if (o.value) {
        out += lead;
        out += *o.value;
    }
    return true;
}

// currency_maj wins; the plain currency field is tried only when the first take gives nothing.
std::optional<std::string_view> take_currency(common::Fields & fields) {
    if (const std::optional<std::string_view> c = fields.take("currency_maj")) {
        return c;
    }
    return fields.take("currency");
}

// The preserve_order call has to come before the end check; whatever field is still left then
// makes the whole reading fail.
std::optional<std::string> finish(common::Fields & fields, std::string out) {
    fields.preserve_order();
    if (!fields.at_end()) {
        return std::nullopt;
    }
    return out;
}

}  // namespace

// An absent field gives an empty string, which is a success, so callers must test the optional and
// not the string. The word for minus carries its own trailing space and the number is appended
// directly.
std::optional<std::string> signed_prefix(common::Fields & fields) {
    const common::Fields::Optional o = fields.opt("negative");
    if (o.error || (o.value && *o.value != "true")) {
        return std::nullopt;
    }
    return o.value ? "მინუს " : "";
}

std::optional<std::string> cardinal(const tag::FieldList & list) {
    common::Fields fields(list);
    const std::optional<std::string> sign = signed_prefix(fields);
    // The integer is asked for only after a readable sign, so the one test below also guards the
    // use of *sign.
    const std::optional<std::string_view> integer = sign ? fields.take("integer") : std::nullopt;
    if (!integer || !fields.at_end()) {
        return std::nullopt;
    }
    return *sign + std::string(*integer);
}

// The integer must be the sole field: the end check refuses a list that goes on after it.
std::optional<std::string> ordinal(const tag::FieldList & list) {
    common::Fields fields(list);
    const std::optional<std::string_view> integer = fields.take("integer");
    if (!integer || !fields.at_end()) {
        return std::nullopt;
    }
    return std::string(*integer);
}

// Reads a whole part followed by a fraction, a quantity word or both. Whole ორი with fraction ხუთი
// მეათედი gives "ორი მთელი ხუთი მეათედი".
std::optional<std::string> decimal(const tag::FieldList & list) {
    common::Fields fields(list);
    std::optional<std::string> out = signed_prefix(fields);
    const std::optional<std::string_view> integer = out ? fields.take("integer_part") : std::nullopt;
    if (!integer) {
        return std::nullopt;
    }
    *out += *integer;
    // An unchanged position after the two optional fields means that neither was there; a lone
    // whole part is refused as a decimal.
    const size_t before = fields.position();
    if (!optional_after(fields, "fractional_part", " მთელი ", *out) || !optional_after(fields, "quantity", " ", *out) ||
        fields.position() == before) {
        return std::nullopt;
    }
    return finish(fields, *out);
}

// The sign comes first, then one of four forms: a whole with a half, a whole with another
// fraction, a bare half, or a bare fraction.
std::optional<std::string> fraction(const tag::FieldList & list) {
    common::Fields fields(list);
    std::optional<std::string> out = signed_prefix(fields);
    if (!out) {
        return std::nullopt;
    }
    const common::Fields::Optional whole = fields.opt("integer_part");
    // Each take runs only if the step before it succeeded, so testing the denominator alone covers
    // the whole part, numerator and denominator.
    const std::optional<std::string_view> numerator = whole.error ? std::nullopt : fields.take("numerator");
    const std::optional<std::string_view> denominator = numerator ? fields.take("denominator") : std::nullopt;
    if (!denominator || !fields.at_end()) {
        return std::nullopt;
    }
    // The fields already hold words, so a half is recognised by its two words and not by the
    // digits 1 and 2.
    const bool half = *numerator == "ერთი" && *denominator == "მეორედი";
    if (whole.value && half) {
        return *out + std::string(*whole.value) + " და ნახევარი";  // 3½ ვარსკვლავი is სამი და ნახევარი
    }
    if (whole.value) {
        *out += std::string(*whole.value) + " მთელი ";
    } else if (half) {
        return *out + "ნახევარი";  // ½ ჭიქა is ნახევარი ჭიქა
    }
    // With a whole part, `out` already ends in "მთელი" and a space, so the numerator can follow
    // directly.
    return *out + std::string(*numerator) + " " + std::string(*denominator);
}

// The field that follows the whole part selects the layout: a fraction makes a decimal amount with
// the currency after it, a currency may be followed by minor units, and otherwise a quantity word
// may stand before the currency. Without a whole part the sum is in minor units alone.
std::optional<std::string> money(const tag::FieldList & list) {
    common::Fields fields(list);
    std::optional<std::string> out = signed_prefix(fields);
    if (!out) {
        return std::nullopt;
    }
    const common::Fields::Optional integer = fields.opt("integer_part");
    if (integer.error) {
        return std::nullopt;
    }
    // Here both the count and the minor currency are required, since there is no major currency to
    // fall back on.
    if (!integer.value) {
        const std::optional<std::string_view> f = fields.take("fractional_part");
        const std::optional<std::string_view> m = f ? fields.take("currency_min") : std::nullopt;
        if (!m) {
            return std::nullopt;
        }
        *out += std::string(*f) + " " + std::string(*m);
    } else {
        *out += *integer.value;
        if (const std::optional<std::string_view> f = fields.take("fractional_part")) {
            *out += " მთელი " + std::string(*f);
            if (!optional_after(fields, "quantity", " ", *out)) {
                return std::nullopt;
            }
            // A quantity word, if there is one, has been said by now, so the currency ends the
            // phrase: number, fraction, quantity, currency.
            const std::optional<std::string_view> c = take_currency(fields);
            if (!c) {
                return std::nullopt;
            }
            *out += " " + std::string(*c);
        } else if (const std::optional<std::string_view> c = take_currency(fields)) {
            *out += " " + std::string(*c);
            // A fraction after the major currency counts minor units, so the minor name becomes
            // mandatory: ხუთი ლარი და ათი თეთრი.
            if (const std::optional<std::string_view> f2 = fields.take("fractional_part")) {
                const std::optional<std::string_view> m = fields.take("currency_min");
                if (!m) {
                    return std::nullopt;
                }
                *out += " და " + std::string(*f2) + " " + std::string(*m);
            }
        } else {
            if (!optional_after(fields, "quantity", " ", *out)) {
                return std::nullopt;
            }
            const std::optional<std::string_view> c2 = take_currency(fields);
            if (!c2) {
                return std::nullopt;
            }
            *out += " " + std::string(*c2);
        }
    }
    // Common to all the layouts, so these words end the phrase whichever branch ran.
    if (!optional_after(fields, "morphosyntactic_features", " ", *out)) {
        return std::nullopt;
    }
    return finish(fields, *out);
}

std::optional<std::string> measure(const tag::FieldList & list) {
    // Exactly a nested number and its units. A sign belongs inside the nested number, where
    // cardinal or decimal reads it.
    if (list.size() != 2 || list[0].value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    // Stays empty for another kind of number or a failed one; both cases are refused together with
    // missing units.
    std::optional<std::string> number;
    if (list[0].key == "cardinal") {
        number = cardinal(list[0].value.dict);
    } else if (list[0].key == "decimal") {
        number = decimal(list[0].value.dict);
    }
    common::Fields fields(list);
    fields.dict(list[0].key);
    const std::optional<std::string_view> units = fields.take("units");
    if (!number || !units) {
        return std::nullopt;
    }
    return *number + " " + std::string(*units);
}

// Reads the four fields as optional in the order year, day, month, era, then accepts just three
// shapes: a full date, a year with or without an era, and a day with its month.
std::optional<std::string> date(const tag::FieldList & list) {
    common::Fields fields(list);
    const common::Fields::Optional year = fields.opt("year");
    const common::Fields::Optional day = fields.opt("day");
    const common::Fields::Optional month = fields.opt("month");
    const common::Fields::Optional era = fields.opt("era");
    if (year.error || day.error || month.error || era.error) {
        return std::nullopt;
    }
    fields.preserve_order();
    if (!fields.at_end()) {
        return std::nullopt;
    }
    // Dereferences without a check, so it may be called only on a field whose value has been
    // tested.
    const auto s = [](const common::Fields::Optional & o) { return std::string(*o.value); };
    if (year.value && day.value && month.value && !era.value) {
        return s(year) + " წლის " + s(day) + " " + s(month);
    }
    if (year.value && !day.value && !month.value) {
        return era.value ? s(year) + " " + s(era) : s(year);
    }
    if (!year.value && day.value && month.value && !era.value) {
        return s(day) + " " + s(month);
    }
    // Refused here are a day or month alone, a year with only one of them, and an era without a
    // lone year.
    return std::nullopt;
}

std::optional<std::string> time(const tag::FieldList & list) {
    common::Fields fields(list);
    std::string out;
    if (!optional_after(fields, "period", "", out)) {
        return std::nullopt;
    }
    if (!out.empty()) {
        out += ' ';
    }
    const std::optional<std::string_view> hours = fields.take("hours");
    if (!hours) {
        return std::nullopt;
    }
    out += *hours;
    if (!optional_after(fields, "minutes", " და ", out)) {
        return std::nullopt;
    }
    // The lead before seconds is not empty, so a longer text proves that seconds were said and
    // need their unit word. Hours ორი, minutes ათი and seconds ხუთი give "ორი და ათი და ხუთი
    // წამი".
    const size_t before = out.size();
    if (!optional_after(fields, "seconds", " და ", out)) {
        return std::nullopt;
    }
    if (out.size() != before) {
        out += " წამი";
    }
    if (!optional_after(fields, "zone", " ", out)) {
        return std::nullopt;
    }
    return finish(fields, out);
}

std::optional<std::string> telephone(const tag::FieldList & list) {
    common::Fields fields(list);
    std::string out;
    if (!optional_after(fields, "country_code", "", out)) {
        return std::nullopt;
    }
    const std::optional<std::string_view> number = fields.take("number_part");
    if (!number) {
        return std::nullopt;
    }
    // The comma is a pause between country code and number, and is left out when there was no
    // code.
    out += out.empty() ? "" : ", ";
    out += *number;
    return finish(fields, out);
}

std::optional<std::string> electronic(const tag::FieldList & list) {
    common::Fields fields(list);
    const common::Fields::Optional user = fields.opt("username");
    if (user.error) {
        return std::nullopt;
    }
    common::Fields::Optional protocol;
    // The protocol is looked for only when there is no user name, so an e-mail address and a web
    // address stay separate forms.
    if (!user.value) {
        protocol = fields.opt("protocol");
        if (protocol.error) {
            return std::nullopt;
        }
    }
    const std::optional<std::string_view> dom = fields.take("domain");
    if (!dom) {
        return std::nullopt;
    }
    std::string out;
    if (user.value) {
        out = spell(*user.value) + " ეთ " + spell(*dom);
    } else if (protocol.value) {
        out = spell(*protocol.value) + " " + spell(*dom);
    } else {
        out = spell(*dom);
    }
    return finish(fields, out);
}

// Works from the end of the text to its start. best[p] holds the reading of the text from byte p
// onward that uses the fewest pieces, so each step only has to add one piece in front of a result
// already known.
std::string spell(std::string_view text) {
    struct Entry {
        bool present = false;
        size_t count = 0;
        std::string text;
    };
    // The extra slot stands for the empty rest with a count of 0, from which the other entries are
    // built. Slots inside a multi-byte character stay not present, so no piece can end there.
    std::vector<Entry> best(text.size() + 1);
    best[text.size()].present = true;
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size();) {
        starts.push_back(i);
        text::next_char(text, i);
    }
    for (size_t k = starts.size(); k-- > 0;) {
        const size_t p = starts[k];
        const size_t q = k + 1 < starts.size() ? starts[k + 1] : text.size();
        const std::string_view c = text.substr(p, q - p);
        // A symbol reading goes before a number reading; a character in neither table is said as
        // it stands.
        std::optional<std::string_view> reading = lookup(Table::SYMBOLS, c);
        if (!reading) {
            reading = lookup(Table::SMALL_NUMBERS, c);
        }
        // One character as its own piece is the fallback. best[q] was filled in the round before
        // or is the empty rest, so this always gives a reading.
        Entry e{true, best[q].count + 1, joined(reading ? *reading : c, best[q].text)};
        for (const Row & row : spelling_rows()) {
            const size_t end = p + row.first.size();
            // The length test must come first, as it guards the index into best. The strict
            // comparison lets the earlier choice win a tie: the single character, then rows in
            // table order. A row "com" costs one piece instead of three.
            if (end <= text.size() && best[end].present && text.substr(p, row.first.size()) == row.first &&
                best[end].count + 1 < e.count) {
                e = {true, best[end].count + 1, joined(row.second, best[end].text)};
            }
        }
        best[p] = std::move(e);
    }
    // For an empty text this is the empty rest itself, so the result is an empty string.
    return best[0].text;
}

}  // namespace talvex_textnorm::lang::ka::verbalize
