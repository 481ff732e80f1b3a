/*
 * Turns the fields of a measure token, a number with its unit in either order, into spoken
 * Spanish. verbalize tells the shapes apart by position: number_token and units_at read the first
 * two fields, and only_po_from demands that just preserve_order flags follow. numbers then words
 * the number in the gender that has_gender finds for the unit. The candidates meet in one Slot,
 * where the lowest cost wins and the earlier one wins a tie; blood pressure returns early and
 * bypasses it. When no candidate is stored, nothing is returned.
 */
#include "verbalizers.h"

#include "../graph_utils.h"
#include "../taggers/measure.h"

#include "../../common.h"

namespace talvex_textnorm::lang::es::verbalizers::measure {

namespace {

// Lower costs win: a half without "de" (-1000) beats the ordinary reading (0), which beats a
// reading with a unit of unknown gender (10000).
constexpr int64_t MATH_COST = -1000000;
constexpr int64_t MEDIO_COST = -1000;
constexpr int64_t UNKNOWN_GENDER_COST = 10000;

using graph_utils::ends_with;
using graph_utils::in_table;

// Also true when `first` is at or past the end, so a token with nothing after its unit passes.
bool only_po_from(const tag::FieldList & fields, size_t first) {
    for (size_t k = first; k < fields.size(); ++k) {
        if (fields[k].key != "preserve_order" || fields[k].value.kind != tag::Value::Kind::True) {
            return false;
        }
    }
    return true;
}

using common::nbsp_as_space;

// The blank (ASCII or U+00A0) that starts `s` at `i`, by its length, or 0.
size_t blank_at(std::string_view s, size_t i) {
    if (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) {
        return 1;
    }
    // `i` may equal s.size(), which gives 0, but must not go beyond it, because compare throws
    // there.
    return s.compare(i, 2, "\xC2\xA0") == 0 ? 2 : 0;
}

// "un" and "ún" before a blank and "por" become "uno"; no-break spaces become spaces.
std::string rewrite(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        // No word boundary is asked for on the left, so the end of a longer number counts too: in
        // "veintiún por ciento" the loop copies "veinti", then writes "uno" for "ún". Only the
        // number is skipped; the blank after it is copied by the push below.
        for (std::string_view un : {std::string_view("un"), std::string_view("\xC3\xBAn")}) {
            const size_t b = text.compare(i, un.size(), un) == 0 ? blank_at(text, i + un.size()) : 0;
            if (b != 0 && text.compare(i + un.size() + b, 3, "por") == 0) {
                out += "uno";
                i += un.size();
                break;
            }
        }
        if (i < text.size()) {
            out.push_back(text[i]);
            ++i;
        }
    }
    // The loop copies a no-break space as two separate bytes, so it can become a space only once
    // the text is whole.
    return nbsp_as_space(std::move(out));
}

// The best reading so far; `cost` means nothing while `text` is empty.
struct Slot {
    std::optional<std::string> text;
    int64_t                    cost = 0;

    // The text is rewritten here, unlike in store_if_above, which keeps it as passed.
    void offer(const std::string & t, int64_t c) {
        if (!text || c < cost) {
            text = rewrite(t);
            cost = c;
        }
    }
    // The calls pass the same number for `c` and `above`, so only a dearer reading is replaced. At
    // 10000 that comes down to filling an empty slot, since no reading here costs more.
    void store_if_above(std::string t, int64_t c, int64_t above) {
        if (!text || cost > above) {
            text = std::move(t);
            cost = c;
        }
    }
};

// Round millions take "de" before the unit: tres millones de kilómetros.
std::string of_scale(std::string_view number) {
    return graph_utils::ends_in_scale(number) ? " de " : " ";
}

// A decimal or cardinal gives at most one wording, a fraction perhaps several, and an empty result
// means there is no such form. `de` asks for "de" after a decimal's quantity; without it the
// caller's of_scale is left to add one.
std::vector<std::string> numbers(std::string_view name, const tag::FieldList & fields, bool feminine, bool de) {
    std::vector<std::string> out;
    if (name == "decimal") {
        std::optional<decimals::Parts> p = decimals::parts(fields);
        if (!p || !only_po_from(fields, p->consumed)) {
            return out;
        }
        std::string quantity;
        // p->quantity is only a view, so the longer text is held in `quantity`, declared outside
        // this block to last until fem or masc has read it.
        if (de && p->quantity) {
            quantity = std::string(*p->quantity) + " de";
            p->quantity = quantity;
        }
        if (feminine) {
            // A decimal with a quantity has no feminine form, so a feminine unit gets no candidate
            // from it and verbalize falls back to the masculine words.
            if (std::optional<std::string> f = decimals::fem(*p)) {
                out.push_back(std::move(*f));
            }
        } else {
            out.push_back(decimals::masc(*p));
        }
    } else if (name == "cardinal") {
        if (std::optional<std::pair<std::string, std::string>> g = cardinal::graphs(fields)) {
            out.push_back(feminine ? g->second : g->first);
        }
    } else if (name == "fraction") {
        out = fraction::outputs(fields, feminine);
    }
    return out;
}

// The pointer leads into `fields` and lasts no longer than they do. `name` is set even for a dict
// of another class, so read it only when the result is not null.
const tag::FieldList * number_token(const tag::FieldList & fields, size_t k, std::string_view & name) {
    if (k >= fields.size() || fields[k].value.kind != tag::Value::Kind::Dict) {
        return nullptr;
    }
    name = fields[k].key;
    if (name != "cardinal" && name != "decimal" && name != "fraction") {
        return nullptr;
    }
    return &fields[k].value.dict;
}

std::optional<std::string_view> units_at(const tag::FieldList & fields, size_t k) {
    if (k >= fields.size() || fields[k].key != "units") {
        return std::nullopt;
    }
    return common::str_value(fields[k].value);
}

// Whether the unit `u` takes the gender of `table`.
bool has_gender(const text::Table & table, bool masculine, std::string_view u) {
    // A unit that itself begins with "por", such as "por ciento", is masculine without a table
    // entry; the size check asks for something after "por".
    if (in_table(table, u) || (masculine && u.size() >= 4 && u.substr(0, 3) == "por")) {
        return true;
    }
    // A rate takes the gender of its first part: "kilómetros por hora" is looked up as
    // "kilómetros". The first blank followed by "por" decides, even if that lookup fails.
    for (size_t i = 0; i < u.size(); ++i) {
        const size_t b = blank_at(u, i);
        if (b != 0 && u.compare(i + b, 3, "por") == 0 && u.size() > i + b + 3) {
            return in_table(table, u.substr(0, i));
        }
    }
    return false;
}

}  // namespace

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    Slot slot;
    std::string_view n;
    if (const tag::FieldList * number = number_token(fields, 0, n)) {
        const std::optional<std::string_view> u = units_at(fields, 1);
        // Blood pressure: 120/80 mmHg, ciento veinte sobre ochenta milímetros de mercurio.
        if (n == "fraction" && u && nbsp_as_space(std::string(*u)) == "mil\xC3\xADmetro de mercurio" &&
            only_po_from(fields, 2)) {
            // The unit is matched in the singular but spoken in the plural. If the numerator or
            // denominator is missing, the token goes on to the general rules below.
            common::Fields f(*number);
            const std::optional<std::string_view> top = f.take("numerator");
            const std::optional<std::string_view> bottom = top ? f.take("denominator") : std::nullopt;
            if (bottom) {
                return nbsp_as_space(graph_utils::strip_cardinal_apocope(*top) + " sobre " + std::string(*bottom) +
                                     " mil\xC3\xADmetros de mercurio");
            }
        }
        if (u && only_po_from(fields, 2)) {
            // A unit found in both tables gets candidates of both genders; the masculine ones come
            // first and so win a tie.
            for (const auto & [table, masculine] :
                 {std::make_pair(&taggers::measure::PLURAL_MASC(), true),
                  std::make_pair(&taggers::measure::PLURAL_FEM(), false)}) {
                if (!has_gender(*table, masculine, *u)) {
                    continue;
                }
                for (const std::string & w : numbers(n, *number, !masculine, true)) {
                    if (n == "fraction") {
                        slot.offer(w + " de " + std::string(*u), 0);
                        const bool medio = masculine ? ends_with(w, "medio") || ends_with(w, "medios")
                                                     : ends_with(w, "media") || ends_with(w, "medias");
                        // A half stands right before its unit: "medio" is first offered with "de"
                        // at 0, then without it at -1000, which replaces the first.
                        if (w.size() > 4 && medio) {
                            slot.offer(w + " " + std::string(*u), MEDIO_COST);
                        }
                    } else {
                        slot.offer(w + of_scale(w) + std::string(*u), 0);
                    }
                }
            }
            // This fills the slot for a unit in neither table, or a feminine one whose decimal has
            // a quantity. Fractions have no such fallback.
            if (n == "cardinal" || n == "decimal") {
                for (const std::string & w : numbers(n, *number, false, false)) {
                    slot.store_if_above(nbsp_as_space(w + of_scale(w) + std::string(*u)), UNKNOWN_GENDER_COST,
                                        UNKNOWN_GENDER_COST);
                }
            }
        }
    }
    // Field 0 cannot be both a number and a unit, so the slot is still empty when this shape
    // applies.
    if (const std::optional<std::string_view> u = units_at(fields, 0)) {
        const tag::FieldList * number = number_token(fields, 1, n);
        if (number != nullptr && only_po_from(fields, 2)) {
            // "math" is a marker and is not spoken: the cardinal's words stand alone, and a
            // decimal or fraction under it gives nothing.
            if (*u == "math") {
                if (n == "cardinal") {
                    for (const std::string & w : numbers(n, *number, false, false)) {
                        slot.store_if_above(w, MATH_COST, MATH_COST);
                    }
                }
            } else if (n == "cardinal" || n == "decimal") {
                for (const std::string & w : numbers(n, *number, false, false)) {
                    // The unit is spoken before the number, as the fields have it, and its gender
                    // is not looked up.
                    slot.store_if_above(nbsp_as_space(std::string(*u) + " " + w), UNKNOWN_GENDER_COST,
                                        UNKNOWN_GENDER_COST);
                }
            }
        }
    }
    return slot.text;
}

}  // namespace talvex_textnorm::lang::es::verbalizers::measure
