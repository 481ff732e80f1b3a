#include "measure.h"

#include "cardinal.h"
#include "decimal.h"
#include "fraction.h"

#include "../nbsp.h"

#include "../../common.h"

#include <algorithm>
#include <map>
#include <variant>

namespace talvex_textnorm::lang::de::taggers::measure {

namespace {

using cardinal::digit_end;
using cardinal::is_digit;

bool is_letter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

size_t letter_end(std::u32string_view chars, size_t pos) {
    while (pos < chars.size() && is_letter(chars[pos])) {
        ++pos;
    }
    return pos;
}

// The gender of a unit's name by its last word, the one before "pro" in a unit per another.
Gender gender(std::string_view name) {
    name = name.substr(0, name.find(std::string(NBSP) + "pro"));
    static constexpr std::string_view FEMININE[] = {"stunde",  "minute",   "sekunde",    "tonne",     "meile",
                                                    "unze",    "kalorie",  "atmosphäre", "umdrehung", "woche",
                                                    "einheit", "dioptrie", "tablette",   "kapsel",    "packung"};
    static constexpr std::string_view MASCULINE[] = {"meter", "liter",  "grad", "quecksilbersäule", "schlag", "löffel",
                                                     "punkt", "knoten", "monat"};
    const auto ends_in = [name](std::string_view head) {
        return name.size() >= head.size() && name.substr(name.size() - head.size()) == head;
    };
    if (std::any_of(std::begin(FEMININE), std::end(FEMININE), ends_in)) {
        return Gender::Feminine;
    }
    return std::any_of(std::begin(MASCULINE), std::end(MASCULINE), ends_in) ? Gender::Masculine : Gender::Neuter;
}

// Rows in order; a later row of a key replaces the earlier one when it weighs less, and
// kilobyte replaces kilobit.
text::Table build_units() {
    std::vector<text::Row> rows;
    std::map<std::string, size_t> at;
    for (const text::Row & row : common::embedded_table("de_units.tsv").rows) {
        const auto [it, fresh] = at.emplace(row.key, rows.size());
        if (fresh) {
            rows.push_back(row);
        } else if (row.weight < rows[it->second].weight || (row.key == "kb" && row.value == "kilobyte")) {
            rows[it->second] = row;
        }
    }
    for (text::Row & row : rows) {
        row.value = common::nbsp_for_blanks(row.value);
    }
    return text::Table::from_rows(std::move(rows));
}

const text::Table & suppletive() {
    static const text::Table SUPPLETIVE = common::embedded_table("de_suppletive.tsv");
    return SUPPLETIVE;
}

std::string plural(const std::string & name) {
    // A unit per another takes the plural in its first part: meilen pro stunde.
    const std::string per = std::string(NBSP) + "pro" + std::string(NBSP);
    if (const size_t at = name.find(per); at != std::string::npos) {
        return plural(name.substr(0, at)) + name.substr(at);
    }
    for (const text::Row & row : suppletive().rows) {
        if (name.size() >= row.key.size() && name.compare(name.size() - row.key.size(), row.key.size(), row.key) == 0) {
            return name.substr(0, name.size() - row.key.size()) + row.value;
        }
    }
    return name;
}

bool has_unit_at(std::u32string_view chars, size_t q) {
    if (q >= chars.size()) {
        return false;
    }
    if (chars[q] == '/') {
        return true;
    }
    for (const text::PrefixMatch & m : units().prefix_matches(chars, q)) {
        if (m.end > q) {
            return true;
        }
    }
    return false;
}

bool has_key_at(const text::Table & table, std::u32string_view chars, size_t q) {
    for (const text::PrefixMatch & m : table.prefix_matches(chars, q)) {
        if (m.end > q) {
            return true;
        }
    }
    return false;
}

bool number_may_end(std::u32string_view chars, size_t e) {
    return has_unit_at(chars, e) || (e < chars.size() && chars[e] == ' ' && has_unit_at(chars, e + 1));
}

// An integer over chars[start, end), a leading "-" included.
struct Int {
    size_t start;
    size_t end;
    bool   shorten;  // the lone 1 is read "ein"
};

using Num = std::variant<decimal::Dec, Int, fraction::Frac>;

// The nested number token of a reading.
void write_number(const Num & num, std::u32string_view chars, common::TagWriter & measure) {
    if (const auto * dec = std::get_if<decimal::Dec>(&num)) {
        common::TagWriter tag = measure.nested("decimal");
        dec->sign(chars, tag);
        dec->body(chars, tag);
        tag.preserve_order();
        tag.close();
    } else if (const auto * integer = std::get_if<Int>(&num)) {
        common::TagWriter tag = measure.nested("cardinal");
        cardinal::fields(chars, integer->start, integer->end, tag);
        tag.close();
    } else {
        common::TagWriter tag = measure.nested("fraction");
        std::get<fraction::Frac>(num).fields(chars, tag);
        tag.close();
    }
}

// A decimal written without its sign and order mark, as the compact forms have it.
void write_plain_decimal(const decimal::Dec & reading, std::u32string_view chars, common::TagWriter & measure) {
    common::TagWriter tag = measure.nested("decimal");
    reading.body(chars, tag);
    tag.close();
}

// Words already said as the number of a measure: ein, zwölf bis fünfzehn.
void integer_words(common::TagWriter & tag, std::string_view words) {
    common::TagWriter number = tag.nested("cardinal");
    number.field("integer", words);
    number.close();
}

// The measure tag: the number first (written by `number`), then the units.
template <class Number> void write_measure(std::string & out, Number && number, std::string_view units_text) {
    common::TagWriter tag(out, "measure");
    number(tag);
    tag.field("units", units_text);
    tag.preserve_order();
    tag.close();
}

// The measure tag with the units first.
template <class Number> void write_units_first(std::string & out, std::string_view units_text, Number && number) {
    common::TagWriter tag(out, "measure");
    tag.field("units", units_text);
    number(tag);
    tag.preserve_order();
    tag.close();
}

// The unit name (in the plural when asked), then "pro" and the per unit when there is one.
std::string unit_words(const text::Row * unit, bool plural_unit, const text::Row * per) {
    std::string out;
    if (unit != nullptr) {
        out = plural_unit ? plural(unit->value) : unit->value;
    }
    if (per != nullptr) {
        if (unit != nullptr) {
            out.append(NBSP);
        }
        out.append("pro").append(NBSP).append(per->value);
    }
    return out;
}

// Whether hours written with h stand before the number at `pos`: the m of 2h 15m counts minutes.
bool after_hours(std::u32string_view chars, size_t pos) {
    if (pos < 3 || chars[pos - 1] != ' ' || chars[pos - 2] != 'h') {
        return false;
    }
    const size_t d = chars[pos - 3] == ' ' && pos > 3 ? pos - 4 : pos - 3;
    return is_digit(chars[d]);
}

// Whether a word that counts people, clicks or steps follows one blank at `end`: the K of 5K
// Likes is tausend, not kelvin, and so is the k of 10k Schritte.
bool before_count_word(std::u32string_view chars, size_t end) {
    static constexpr std::u32string_view WORDS[] = {U"Likes",     U"Follower",  U"Aufrufe", U"Views",   U"Klicks",
                                                    U"Abonnenten", U"Downloads", U"Fans",    U"Schritte"};
    const std::u32string_view word = common::word_after(chars, end);
    return std::find(std::begin(WORDS), std::end(WORDS), word) != std::end(WORDS);
}

const text::Row * minute_row() {
    static const text::Row * const MINUTE = &*units().exact("min").begin();
    return MINUTE;
}

// Whether a capital glued to a number at `p` names a seat, a runway, a model, a class or a house
// rather than a unit: Sitz 23A, Landebahn 27L, Leopard 2A6, Klasse 9A, Saal 3A, Hauptstraße 4A,
// and a race after an article: einen 10K.
bool letter_code_at(std::u32string_view chars, size_t p, const Num & num) {
    const Int * integer = std::get_if<Int>(&num);
    if (integer == nullptr || integer->end != p || p >= chars.size() || chars[p] < 'A' || chars[p] > 'Z' ||
        (p + 1 < chars.size() && is_letter(chars[p + 1]))) {
        return false;
    }
    if (is_digit(common::char_at(chars, p + 1))) {
        return true;
    }
    static constexpr std::u32string_view WORDS[] = {
        U"Sitz",   U"Platz", U"Reihe", U"Sitzplatz", U"Landebahn", U"Piste", U"Bahn",  U"Runway", U"Startbahn",
        U"Klasse", U"Saal",  U"Raum",  U"Zimmer",    U"Hörsaal",   U"RWY",   U"einen", U"beim"};
    const size_t start = integer->start;
    if (common::word_before_ends_in(chars, start,
                                    {U"straße", U"str.", U"gasse", U"weg", U"allee", U"platz", U"ring"})) {
        return true;
    }
    return std::any_of(std::begin(WORDS), std::end(WORDS), [&](std::u32string_view word) {
        return start > word.size() && chars[start - 1] == ' ' &&
               chars.substr(start - 1 - word.size(), word.size()) == word &&
               (start == word.size() + 1 || !is_letter(chars[start - 2 - word.size()]));
    });
}

// Whether a small letter glued to a number at `p` lettering a section follows: § 315c.
bool section_letter_at(std::u32string_view chars, size_t p, const Num & num) {
    const Int * integer = std::get_if<Int>(&num);
    if (integer == nullptr || integer->end != p || p >= chars.size() || chars[p] < 'a' || chars[p] > 'z' ||
        (p + 1 < chars.size() && is_letter(chars[p + 1]))) {
        return false;
    }
    const size_t start = integer->start;
    const size_t mark = start > 0 && chars[start - 1] == ' ' ? start - 1 : start;
    return mark > 0 && chars[mark - 1] == U'§';
}

// Whether a point, a blank and a capitalised word follow `pos`, no word that opens a sentence
// (Dann, Die, Wir): a noun.
bool noun_after_point(std::u32string_view chars, size_t pos) {
    static constexpr std::u32string_view OPENERS[] = {
        U"Der",      U"Die",   U"Das",   U"Den",   U"Dem",       U"Des",          U"Ein",   U"Eine",  U"Einen",
        U"Er",       U"Sie",   U"Es",    U"Wir",   U"Ich",       U"Ihr",          U"Man",   U"Dann",  U"Danach",
        U"Da",       U"Dort",  U"Hier",  U"Jetzt", U"Nun",       U"Und",          U"Aber",  U"Auch",  U"Doch",
        U"So",       U"Wenn",  U"Als",   U"Wie",   U"Was",       U"Wo",           U"Im",    U"In",    U"Am",
        U"An",       U"Auf",   U"Bei",   U"Mit",   U"Nach",      U"Vor",          U"Zum",   U"Zur",   U"Um",
        U"Ab",       U"Bis",   U"Seit",  U"Von",   U"Für",       U"Über",         U"Unter", U"Dies",  U"Diese",
        U"Dieser",   U"Bitte", U"Noch",  U"Nur",   U"Insgesamt", U"Anschließend", U"Dabei", U"Damit", U"Deshalb",
        U"Außerdem", U"Heute", U"Zudem", U"Mein",  U"Unser"};
    if (common::char_at(chars, pos) != '.' || common::char_at(chars, pos + 1) != ' ' ||
        !common::is_alphabetic(common::char_at(chars, pos + 2)) || text::is_lowercase(chars[pos + 2])) {
        return false;
    }
    size_t end = pos + 2;
    while (end < chars.size() && end - pos < 20 && common::is_alphabetic(chars[end])) {
        ++end;
    }
    const std::u32string_view word = chars.substr(pos + 2, end - pos - 2);
    return std::find(std::begin(OPENERS), std::end(OPENERS), word) == std::end(OPENERS);
}

// Where the first number of a range starts whose second, or its dash, starts at `pos` (3-6,
// 3–6, 3 - 6, 3 bis 6); else `pos`.
size_t range_start(std::u32string_view chars, size_t pos) {
    const auto dash = [&](size_t p) { return common::char_at(chars, p) == '-' || common::char_at(chars, p) == U'–'; };
    size_t mark = pos;
    if (pos > 0 && dash(pos - 1)) {
        mark = pos - 1;
    } else if (pos >= 3 && chars[pos - 1] == ' ' && dash(pos - 2) && chars[pos - 3] == ' ') {
        mark = pos - 3;
    } else if (pos >= 5 && chars.substr(pos - 5, 5) == U" bis ") {
        mark = pos - 5;
    } else if (!dash(pos)) {
        return pos;
    }
    size_t s = mark;
    while (s > 0 && mark - s < 4 && is_digit(chars[s - 1])) {
        --s;
    }
    return s < mark && (s == 0 || !is_digit(chars[s - 1])) ? s : pos;
}

// A plural in -e after a whole number takes -n in the dative: ab 6 J. is ab sechs jahren, von
// 3-6 J. von drei bis sechs jahren; ampere, the same in the plural, keeps its form: mit 16 A.
std::string dative_plural(std::string words, const Num & num, std::u32string_view chars, bool plural_unit) {
    const Int * integer = std::get_if<Int>(&num);
    const bool dative =
        plural_unit && integer != nullptr && case_after(chars, range_start(chars, integer->start)) == Case::Dative;
    // A unit per another takes it in its first part: zwischen 140 und 160 schlägen pro minute.
    const size_t per = words.find(std::string(NBSP) + "pro" + std::string(NBSP));
    const size_t end = per == std::string::npos ? words.size() : per;
    const bool invariant = common::ends_with(std::string_view(words).substr(0, end), "ampere");
    return dative && !invariant && end > 0 && words[end - 1] == 'e' ? words.insert(end, "n") : words;
}

// `quoted` when a quotation is open before the number: the " after it closes the quote
// and is no inch mark.
void unit_step_at(std::u32string_view chars, size_t p, const Num & num, int64_t cost, bool plural_unit, bool minutes,
                  bool quoted, Sink & sink) {
    auto push = [&](size_t end, int64_t weight, const text::Row * unit, const text::Row * per) {
        sink.push(end, weight, [&](std::string & out) {
            write_measure(
                out,
                [&](common::TagWriter & tag) {
                    const size_t start = out.size();
                    write_number(num, chars, tag);
                    const Int * integer = std::get_if<Int>(&num);
                    if (integer != nullptr && integer->shorten) {
                        const Gender g = unit != nullptr ? gender(unit->value) : Gender::Neuter;
                        out.replace(start, std::string::npos,
                                    shortened(out.substr(start), g, case_after(chars, integer->start)));
                    }
                },
                dative_plural(unit_words(unit, plural_unit, per), num, chars, plural_unit && per == nullptr));
        });
    };
    const bool letter_code = letter_code_at(chars, p, num) || section_letter_at(chars, p, num);
    for (const text::PrefixMatch & u : units().prefix_matches(chars, p)) {
        if (u.end == p || (letter_code && u.end == p + 1)) {
            continue;
        }
        const size_t e = u.end;
        if (quoted && u.row->key == "\"") {
            continue;
        }
        // An inch mark or a percent sign before a compound's hyphen: 55"-Fernseher is fünf und
        // fünfzig zoll Fernseher, 95%-Konfidenzintervall fünf und neunzig prozent Konfidenzintervall.
        if ((u.row->key == "\"" || u.row->key == "%") && e + 1 < chars.size() && chars[e] == '-' &&
            common::is_alphabetic(chars[e + 1])) {
            size_t w = e + 1;
            while (w < chars.size() && common::is_alphabetic(chars[w])) {
                ++w;
            }
            const text::Row compound{u.row->key, u.row->value + std::string(NBSP) +
                                                     text::encode_utf8(chars.substr(e + 1, w - e - 1))};
            push(w, 1100000 + cost + u.row->weight, &compound, nullptr);
        }
        if (minutes && u.row->key == "m") {
            push(e, 1100000 + cost + u.row->weight, minute_row(), nullptr);
            continue;
        }
        if (u.row->key == "K" && before_count_word(chars, e)) {
            static const text::Row THOUSAND{"K", "tausend"};
            push(e, 1100000 + cost, &THOUSAND, nullptr);
            continue;
        }
        if (e < chars.size() && chars[e] == '/') {
            for (const text::PrefixMatch & v : units().prefix_matches(chars, e + 1)) {
                if (v.end > e + 1) {
                    push(v.end, 1100000 + cost + u.row->weight + v.row->weight, u.row, v.row);
                }
            }
            // A slash before a second number gives the same in another unit and is not said:
            // 110 kW/150 PS is ein hundert zehn kilowatt ein hundert fünfzig PS; before 100 and a
            // blank it is per a hundred: 15 kWh/100 km is fünfzehn kilowattstunden pro hundert kilometer.
            if (chars.substr(e + 1, 4) == U"100 ") {
                const text::Row per_hundred{u.row->key,
                                            u.row->value + std::string(NBSP) + "pro" + std::string(NBSP) + "hundert"};
                push(e + 4, 1100000 + cost + u.row->weight, &per_hundred, nullptr);
            } else if (is_digit(common::char_at(chars, e + 1))) {
                push(e + 1, 1100000 + cost + u.row->weight, u.row, nullptr);
            }
        }
        // The point of Std., Min., Sek., Stk. and Pck. before a noun is no full stop: 1 Std. Pause is
        // eine stunde Pause, 2 Stk. Brot zwei stück Brot.
        if ((u.row->key == "Std" || u.row->key == "Min" || u.row->key == "Sek" || u.row->key == "Stk" ||
             u.row->key == "St" || u.row->key == "Pck" || u.row->key == "Pkg") &&
            noun_after_point(chars, e)) {
            push(e + 1, 1100000 + cost + u.row->weight, u.row, nullptr);
        }
        // So is the point of Tbl. and Kps. where the sentence goes on: 2 Tbl. täglich.
        if ((u.row->key == "Tbl" || u.row->key == "Kps") && common::char_at(chars, e) == '.' &&
            (common::char_at(chars, e + 1) == ',' ||
             (common::char_at(chars, e + 1) == ' ' &&
              (text::is_lowercase(common::char_at(chars, e + 2)) || is_digit(common::char_at(chars, e + 2)))))) {
            push(e + 1, 1100000 + cost + u.row->weight, u.row, nullptr);
        }
        push(e, 1100000 + cost + u.row->weight, u.row, nullptr);
    }
    if (p < chars.size() && chars[p] == '/') {
        for (const text::PrefixMatch & v : units().prefix_matches(chars, p + 1)) {
            if (v.end > p + 1) {
                push(v.end, 1100000 + cost + v.row->weight, nullptr, v.row);
            }
        }
    }
}

void unit_step(std::u32string_view chars, size_t p, const Num & num, int64_t cost, bool plural_unit, bool quoted,
               Sink & sink) {
    const Int * integer = std::get_if<Int>(&num);
    const bool minutes = integer != nullptr && after_hours(chars, integer->start);
    unit_step_at(chars, p, num, cost, plural_unit, minutes, quoted, sink);
    if (p < chars.size() && chars[p] == ' ') {
        unit_step_at(chars, p + 1, num, cost, plural_unit, minutes, quoted, sink);
    }
}

bool passes_quick_test(std::u32string_view chars, size_t pos) {
    // Thousands grouped with spaces (1 000 km) walk past the first space.
    const size_t s = chars[pos] == '-' ? pos + 1 : pos;
    if (s < chars.size() && cardinal::grouped(chars, s)) {
        return true;
    }
    size_t i = pos;
    for (; i < chars.size(); ++i) {
        const char32_t x = chars[i];
        if (x == '/') {
            return true;
        }
        if (!is_digit(x) && x != ',' && x != '-' && x != '.') {
            break;
        }
    }
    if (i >= chars.size()) {
        return false;
    }
    const char32_t x = chars[i];
    if (x == 'x' || x == 'X' || ((x == 'k' || x == 'M') && before_count_word(chars, i + 1)) ||
        (i > pos && chars[i - 1] == '-' && is_letter(x)) || (x == ' ' && chars.substr(i, 3) == U" x ")) {
        return true;
    }
    const size_t q = x == ' ' ? i + 1 : i;
    // The fraction of a mixed number: 1 1/2 kg.
    size_t numerator = q;
    while (x == ' ' && numerator < chars.size() && numerator - q < 3 && is_digit(chars[numerator])) {
        ++numerator;
    }
    if (numerator > q && common::char_at(chars, numerator) == '/') {
        return true;
    }
    return has_key_at(units(), chars, q) || (x == ' ' && has_key_at(decimal::quantities(), chars, q));
}

// A unit's name as a compound's first part: plural but after one, and a byte or a bit always
// singular (2-TB-Festplatte is zwei terabyte-Festplatte, 24-h-Service vier und zwanzig stunden-Service).
std::string compound_unit_name(const std::string & name, bool one) {
    const bool data_size = common::ends_with(name, "byte") || common::ends_with(name, "bit");
    return one || data_size ? name : plural(name);
}

// An x, or letters after a hyphen, right after the number at chars[start, e). The x of a term
// of a sum is a variable, no count of times.
template <class Number>
void compact_units(std::u32string_view chars, size_t start, size_t e, int64_t weight, const Number & number,
                   Sink & sink) {
    if (e >= chars.size()) {
        return;
    }
    auto push = [&](size_t end, const std::string & units_text) {
        sink.push(end, weight, [&](std::string & out) { write_measure(out, number, units_text); });
    };
    if (chars[e] == 'x' || chars[e] == 'X') {
        if (!common::term_of_sum(chars, start, e + 1)) {
            push(e + 1, "mal");  // 3x täglich is dreimal täglich
        }
    } else if (chars[e] == '-') {
        // The words after the hyphen may hold any letter: 5-jährig, 17-Jährige, 3-Zimmer-Wohnung.
        size_t u = e + 1;
        while (u < chars.size() && (common::is_alphabetic(chars[u]) ||
                                    (chars[u] == '-' && u + 1 < chars.size() && common::is_alphabetic(chars[u + 1])))) {
            ++u;
        }
        // A unit before the next hyphen is read: 100-m-Lauf is ein hundert meter-Lauf.
        const bool one = e == start + 1 && chars[start] == '1';
        const text::Row * unit = nullptr;
        size_t unit_end = e + 1;
        for (const text::PrefixMatch & m : units().prefix_matches(chars, e + 1)) {
            if (m.end < u && chars[m.end] == '-') {
                unit = m.row;
                unit_end = m.end;
            }
        }
        for (size_t f = e + 2; f <= u; ++f) {
            if (chars[f - 1] != '-') {
                push(f, unit != nullptr && f > unit_end ? compound_unit_name(unit->value, one) +
                                                              text::encode_utf8(chars.substr(unit_end, f - unit_end))
                                                        : text::encode_utf8(chars.substr(e + 1, f - e - 1)));
            }
        }
    }
}

// A blood pressure: 120/80 mmHg is "ein hundert zwanzig zu achtzig millimeter quecksilbersäule".
void blood_pressure(std::u32string_view chars, size_t pos, Sink & sink) {
    constexpr std::u32string_view UNIT = U" mmHg";
    const size_t slash = digit_end(chars, pos);
    if (slash == pos || slash - pos > 3 || slash >= chars.size() || chars[slash] != '/') {
        return;
    }
    const size_t end = digit_end(chars, slash + 1);
    std::string lower;
    if (end - slash - 1 > 3 || chars.substr(end, UNIT.size()) != UNIT ||
        !cardinal::write_graph(chars.substr(slash + 1, end - slash - 1), lower)) {
        return;
    }
    const Num upper(Int{pos, slash, false});
    sink.push(end + UNIT.size(), 1100000, [&](std::string & out) {
        write_measure(out, [&](common::TagWriter & tag) { write_number(upper, chars, tag); },
                      common::nbsp_for_blanks("zu " + lower + " millimeter quecksilbersäule"));
    });
}

// A rating, a decimal out of a whole number: 4,5/5 is "vier komma fünf von fünf".
void rating(std::u32string_view chars, size_t pos, Sink & sink) {
    const auto before_slash = [chars](size_t e) { return e + 1 < chars.size() && chars[e] == '/'; };
    decimal::wo_negative(chars, pos, before_slash, [&](size_t e, int64_t cost, const decimal::Dec & reading) {
        const size_t end = digit_end(chars, e + 1);
        std::string scale;
        if (!reading.fraction || reading.quantity || end == e + 1 || end - e - 1 > 3 ||
            (end < chars.size() && (common::is_alphanumeric(chars[end]) || chars[end] == '/')) ||
            !cardinal::write_graph(chars.substr(e + 1, end - e - 1), scale)) {
            return;
        }
        sink.push(end, 1100000 + cost, [&](std::string & out) {
            write_measure(out, [&](common::TagWriter & tag) { write_plain_decimal(reading, chars, tag); },
                          common::nbsp_for_blanks("von " + scale));
        });
    });
}

// A score out of its scale before the word it counts: 92/100 Punkten is "zwei und neunzig von ein
// hundert Punkten", where 92/100 alone is a fraction.
void score(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::u32string_view WORDS[] = {U"Punkte", U"Punkten", U"Sterne", U"Sternen"};
    // Each number has at most three digits, so the look-ahead stays short.
    const auto short_end = [chars](size_t from) {
        size_t e = from;
        while (e < chars.size() && e - from <= 3 && is_digit(chars[e])) {
            ++e;
        }
        return e;
    };
    if (pos > 0 && is_digit(chars[pos - 1])) {
        return;
    }
    const size_t slash = short_end(pos);
    const size_t end = slash > pos && slash - pos <= 3 && common::char_at(chars, slash) == '/' ? short_end(slash + 1)
                                                                                           : slash;
    std::string scale;
    if (end <= slash + 1 || end - slash - 1 > 3 || is_digit(common::char_at(chars, end)) ||
        std::find(std::begin(WORDS), std::end(WORDS), common::word_after(chars, end)) == std::end(WORDS) ||
        !cardinal::write_graph(chars.substr(slash + 1, end - slash - 1), scale)) {
        return;
    }
    sink.push(end, 1090000, [&](std::string & out) {
        write_measure(out, [&](common::TagWriter & tag) { write_number(Int{pos, slash, false}, chars, tag); },
                      common::nbsp_for_blanks("von " + scale));
    });
}

void number_first(std::u32string_view chars, size_t pos, Sink & sink) {
    const bool neg = chars[pos] == '-';
    const size_t s = neg ? pos + 1 : pos;
    const bool quoted = common::quote_open(chars, pos);
    if (!neg) {
        blood_pressure(chars, pos, sink);
        rating(chars, pos, sink);
        score(chars, pos, sink);
    }
    const auto may_end = [chars](size_t e) { return number_may_end(chars, e); };
    decimal::fst(chars, s, neg, may_end, [&](size_t e, int64_t cost, const decimal::Dec & reading) {
        unit_step(chars, e, Num(reading), cost, true, quoted, sink);
    });
    // A point before one digit and a unit is a decimal point: 2.0 l is zwei komma null liter.
    size_t point = s;
    while (point < chars.size() && point - s < 4 && is_digit(chars[point])) {
        ++point;
    }
    if ((s == 0 || !is_digit(chars[s - 1])) && point > s && point - s <= 3 && point + 1 < chars.size() && chars[point] == '.' && is_digit(chars[point + 1]) &&
        !is_digit(common::char_at(chars, point + 2)) && may_end(point + 2)) {
        decimal::Dec reading;
        reading.integer = {s, point};
        reading.fraction = decimal::Extent{point + 1, point + 2};
        reading.negative = neg;
        if (const std::optional<int64_t> cost = cardinal::graph_cost(chars.substr(s, point - s))) {
            unit_step(chars, point + 2, Num(reading), *cost, true, quoted, sink);
        }
    }
    const size_t m = std::min(digit_end(chars, s), s + cardinal::MAX_DIGITS);
    for (size_t e = s + 1; e <= m; ++e) {
        if (!may_end(e)) {
            continue;
        }
        if (const std::optional<int64_t> cost = cardinal::graph_cost(chars.substr(s, e - s))) {
            const bool shorten = e == s + 1 && chars[s] == '1';
            unit_step(chars, e, Num(Int{pos, e, shorten}), *cost, !shorten, quoted, sink);
        }
    }
    if (const std::optional<cardinal::Grouped> g = cardinal::grouped(chars, s)) {
        const std::optional<int64_t> cost = cardinal::graph_cost(g->digits);
        if (cost && may_end(g->end)) {
            unit_step(chars, g->end, Num(Int{pos, g->end, false}), *cost, true, quoted, sink);
        }
    }
    fraction::fst(chars, pos, may_end, [&](size_t e, int64_t cost, const fraction::Frac & reading) {
        // One part of a unit keeps it singular: 1/250 s is ein zwei hundert fünfzigstel sekunde.
        const bool one = !reading.integer && chars.substr(reading.numerator.first,
                                                          reading.numerator.second - reading.numerator.first) == U"1";
        unit_step(chars, e, Num(reading), cost, !one, quoted, sink);
    });
    if (neg) {
        return;
    }
    const size_t r = digit_end(chars, pos);
    // A decimal count glued to k or M before a count word: 2,5k Likes is zwei komma fünf tausend
    // Likes, 1,2M Aufrufe eins komma zwei millionen Aufrufe.
    const auto count_scale = [chars](size_t e) -> std::string_view {
        const char32_t letter = common::char_at(chars, e);
        if ((letter != 'k' && letter != 'M') || !before_count_word(chars, e + 1)) {
            return {};
        }
        return letter == 'k' ? "tausend" : "millionen";
    };
    const auto before_scale = [&](size_t e) { return !count_scale(e).empty(); };
    decimal::wo_negative(chars, pos, before_scale, [&](size_t e, int64_t cost, const decimal::Dec & reading) {
        if (reading.fraction && !reading.quantity) {
            sink.push(e + 1, 1100000 + cost, [&](std::string & out) {
                write_measure(
                    out, [&](common::TagWriter & tag) { write_plain_decimal(reading, chars, tag); }, count_scale(e));
            });
        }
    });
    // A whole count glued to k or M before a count word: 10k Schritte is zehn tausend Schritte,
    // 1M Follower eine million Follower.
    const bool whole = pos == 0 || (chars[pos - 1] != ',' && chars[pos - 1] != '.');
    const std::string_view scale = whole && r - pos <= 3 ? count_scale(r) : std::string_view();
    if (!scale.empty()) {
        if (const std::optional<int64_t> cost = cardinal::graph_cost(chars.substr(pos, r - pos))) {
            const Num integer(Int{pos, r, false});
            const bool one = r == pos + 1 && chars[pos] == '1';
            const bool million = scale == "millionen";
            sink.push(r + 1, 1100000 + *cost, [&](std::string & out) {
                write_measure(
                    out,
                    [&](common::TagWriter & tag) {
                        if (one) {
                            integer_words(tag, million ? "eine" : "ein");
                        } else {
                            write_number(integer, chars, tag);
                        }
                    },
                    one && million ? "million" : scale);
            });
        }
    }
    // A count of times, the x glued or spaced before a word: 2 x täglich; 1x is einmal.
    const bool glued_x = r < chars.size() && (chars[r] == 'x' || chars[r] == 'X');
    // An equation's x reaches here apart and before its sign's word: 2x = 15 is zwei x gleich fünfzehn,
    // 3x − 4 drei x minus vier.
    const bool spaced_x = r + 3 < chars.size() && chars.substr(r, 3) == U" x " && common::is_alphabetic(chars[r + 3]) &&
                          !common::word_follows(chars, r + 2, {U"gleich", U"minus", U"plus"});
    const bool once = r == pos + 1 && chars[pos] == '1';
    if (once && (spaced_x || (glued_x && !common::term_of_sum(chars, pos, r + 1)))) {
        sink.push(glued_x ? r + 1 : r + 2, 1100000, [&](std::string & out) { common::field(out, "name", "einmal"); });
    } else if (spaced_x && r - pos <= 3) {
        if (const std::optional<int64_t> cost = cardinal::graph_cost(chars.substr(pos, r - pos))) {
            const Num integer(Int{pos, r, false});
            sink.push(r + 2, 1100000 + *cost, [&](std::string & out) {
                write_measure(out, [&](common::TagWriter & tag) { write_number(integer, chars, tag); }, "mal");
            });
        }
    }
    // A range before a compound's hyphen: 12–15-Jährige is zwölf bis fünfzehn Jährige.
    const size_t upper = r + 1 < chars.size() && (chars[r] == '-' || chars[r] == U'–') ? digit_end(chars, r + 1) : r;
    std::string range;
    if (upper > r + 1 && upper - r <= 4 && r - pos <= 3 && (pos == 0 || !is_digit(chars[pos - 1])) &&
        common::char_at(chars, upper) == '-' && cardinal::write_graph(chars.substr(pos, r - pos), range) &&
        cardinal::write_graph(chars.substr(r + 1, upper - r - 1), range += " bis ")) {
        compact_units(
            chars, upper, upper, 1100000, [&](common::TagWriter & tag) { integer_words(tag, range); }, sink);
    }
    // The second number of a score before a compound's hyphen is the score's (score_compound).
    // (Nor does a number begin inside a run of digits: 14:00-Meeting.)
    const bool after_pair =
        (pos > 1 && chars[pos - 1] == ':' && is_digit(chars[pos - 2])) || (pos > 0 && is_digit(chars[pos - 1]));
    if (r - pos <= cardinal::MAX_DIGITS && r < chars.size() && !(once && glued_x) && !after_pair &&
        (chars[r] == 'x' || chars[r] == 'X' || chars[r] == '-')) {
        if (const std::optional<int64_t> cost = cardinal::graph_cost(chars.substr(pos, r - pos))) {
            const Num integer(Int{pos, r, false});
            const bool numbered = pos >= 4 && chars.substr(pos - 4, 4) == U"Nr. ";
            compact_units(
                chars, pos, r, 1100000 + *cost,
                [&](common::TagWriter & tag) {
                    if (once && !numbered) {
                        // A compound begins with "ein": 1-Zimmer-Wohnung; a number
                        // keeps "eins": Nr. 1-Hit.
                        integer_words(tag, "ein");
                    } else {
                        write_number(integer, chars, tag);
                    }
                },
                sink);
        }
    }
    const auto before_compact = [chars](size_t e) {
        return e < chars.size() && (chars[e] == '-' || chars[e] == 'x' || chars[e] == 'X');
    };
    decimal::wo_negative(chars, pos, before_compact, [&](size_t e, int64_t cost, const decimal::Dec & reading) {
        compact_units(
            chars, pos, e, 1100000 + cost, [&](common::TagWriter & tag) { write_plain_decimal(reading, chars, tag); },
            sink);
    });
    // A fraction before a compound's hyphen: 3/4-Takt is drei viertel Takt.
    const auto before_hyphen = [chars](size_t e) { return common::char_at(chars, e) == '-'; };
    fraction::fst(chars, pos, before_hyphen, [&](size_t e, int64_t cost, const fraction::Frac & reading) {
        compact_units(
            chars, pos, e, 1100000 + cost, [&](common::TagWriter & tag) { write_number(Num(reading), chars, tag); },
            sink);
    });
}

void letters_first(std::u32string_view chars, size_t pos, size_t h, Sink & sink) {
    const std::string letters = text::encode_utf8(chars.substr(pos, h - pos));
    const size_t r = std::min(digit_end(chars, h + 1), h + 1 + cardinal::MAX_DIGITS);
    for (size_t e = h + 2; e <= r; ++e) {
        if (const std::optional<int64_t> cost = cardinal::graph_cost(chars.substr(h + 1, e - h - 1))) {
            sink.push(e, 1100000 + *cost, [&](std::string & out) {
                const Num integer(Int{h + 1, e, false});
                write_units_first(out, letters, [&](common::TagWriter & tag) { write_number(integer, chars, tag); });
            });
        }
    }
    decimal::wo_negative(chars, h + 1, [](size_t) { return true; },
                         [&](size_t e, int64_t cost, const decimal::Dec & reading) {
                             sink.push(e, 1100000 + cost, [&](std::string & out) {
                                 write_units_first(out, letters, [&](common::TagWriter & tag) {
                                     write_plain_decimal(reading, chars, tag);
                                 });
                             });
                         });
}

// A time zone's offset in hours: UTC+2 is "UTC plus zwei", GMT-5 "GMT minus fünf", UTC+05 "UTC plus fünf".
bool utc_offset(std::u32string_view chars, size_t pos, size_t h, Sink & sink) {
    const std::u32string_view zone = chars.substr(pos, h - pos);
    const size_t r = h + 1 < chars.size() ? digit_end(chars, h + 1) : h + 1;
    if ((zone != U"UTC" && zone != U"GMT") || (chars[h] != '+' && chars[h] != '-') || r == h + 1 || r - h > 3 ||
        (r < chars.size() && common::is_alphanumeric(chars[r]))) {
        return false;
    }
    const std::string units_text = text::encode_utf8(zone) + std::string(NBSP) + (chars[h] == '+' ? "plus" : "minus");
    // (UTC+05: the hours' zero is unsaid.)
    const size_t hours = chars[h + 1] == '0' && r > h + 2 ? h + 2 : h + 1;
    sink.push(r, 1100000, [&](std::string & out) {
        const Num integer(Int{hours, r, false});
        write_units_first(out, units_text, [&](common::TagWriter & tag) { write_number(integer, chars, tag); });
    });
    return true;
}

// Capitals glued to a number make a code read as the letters and the number: A7 is "A sieben",
// A320 "A drei hundert zwanzig", LH441 "LH vier hundert ein und vierzig".
void glued_code(std::u32string_view chars, size_t pos, size_t h, Sink & sink) {
    const size_t r = digit_end(chars, h);
    if (h - pos > 3 || r - h > 4 || chars[h] == '0' || (r < chars.size() && common::is_alphanumeric(chars[r])) ||
        !std::all_of(chars.begin() + static_cast<std::ptrdiff_t>(pos), chars.begin() + static_cast<std::ptrdiff_t>(h),
                     [](char32_t c) { return c >= 'A' && c <= 'Z'; })) {
        return;
    }
    if (const std::optional<int64_t> cost = cardinal::graph_cost(chars.substr(h, r - h))) {
        sink.push(r, 1100000 + *cost, [&](std::string & out) {
            const Num integer(Int{h, r, false});
            write_units_first(out, text::encode_utf8(chars.substr(pos, h - pos)),
                              [&](common::TagWriter & tag) { write_number(integer, chars, tag); });
        });
        // A decimal after the capitals: PM2,5 is PM zwei komma fünf.
        if (common::char_at(chars, r) == ',' && is_digit(common::char_at(chars, r + 1)) &&
            !common::is_alphanumeric(common::char_at(chars, r + 2))) {
            decimal::Dec reading;
            reading.integer = {h, r};
            reading.fraction = decimal::Extent{r + 1, r + 2};
            sink.push(r + 2, 1100000 + *cost, [&](std::string & out) {
                write_units_first(out, text::encode_utf8(chars.substr(pos, h - pos)),
                                  [&](common::TagWriter & tag) { write_number(Num(reading), chars, tag); });
            });
        }
    }
}

}  // namespace

std::string shortened(std::string text, Gender gender, Case grammatical_case) {
    std::string_view ending;
    if (grammatical_case == Case::Dative) {
        ending = gender == Gender::Feminine ? "er" : "em";
    } else if (gender == Gender::Feminine) {
        ending = "e";
    } else if (gender == Gender::Masculine && grammatical_case == Case::Accusative) {
        ending = "en";
    }
    for (size_t at = text.find("eins"); at != std::string::npos; at = text.find("eins", at + 3)) {
        text.replace(at + 3, 1, ending);
    }
    return text;
}

std::string_view half_ending(Gender gender, Case grammatical_case) {
    const bool strong =
        grammatical_case == Case::Nominative || (grammatical_case == Case::Accusative && gender != Gender::Masculine);
    return !strong ? "en" : gender == Gender::Feminine ? "e" : gender == Gender::Masculine ? "er" : "es";
}

namespace {

// The word before a blank at `pos`, its first letter in lowercase, or none.
std::u32string word_before(std::u32string_view chars, size_t pos) {
    constexpr size_t LONGEST = 8;
    if (pos < 2 || chars[pos - 1] != ' ') {
        return {};
    }
    size_t start = pos - 1;
    while (start > 0 && pos - 1 - start <= LONGEST && common::is_alphabetic(chars[start - 1])) {
        --start;
    }
    if (start > 0 && common::is_alphabetic(chars[start - 1])) {
        return {};
    }
    std::u32string word(chars.substr(start, pos - 1 - start));
    if (!word.empty() && word[0] >= 'A' && word[0] <= 'Z') {
        word[0] = word[0] - 'A' + 'a';
    }
    return word;
}

// The case the word before `pos` asks for; after a verb and Sie its object is in the accusative,
// Geben Sie 1 TL Salz dazu is einen teelöffel.
Case case_of_word_before(std::u32string_view chars, size_t pos) {
    static constexpr std::u32string_view DATIVE[] = {U"ab",   U"aus",   U"bei", U"binnen", U"in", U"mit",     U"nach",
                                                     U"seit", U"unter", U"von", U"vor",    U"zu", U"zwischen"};
    static constexpr std::u32string_view ACCUSATIVE[] = {
        U"durch", U"für",    U"gegen",   U"ohne",    U"über",     U"um",    U"nehme", U"nehmen",
        U"nimm",  U"nimmt",  U"brauche", U"braucht", U"brauchen", U"habe",  U"hat",   U"haben",
        U"hatte", U"hatten", U"kostet",  U"kosten",  U"kostete",  U"zahlt", U"zahle", U"zahlen"};
    static constexpr std::u32string_view BEFORE_SIE[] = {U"geben",    U"fügen",     U"nehmen",    U"verwenden",
                                                         U"gießen",   U"streuen",   U"mischen",   U"verrühren",
                                                         U"brauchen", U"benötigen", U"schneiden", U"haben"};
    const std::u32string word = word_before(chars, pos);
    if (word == U"sie") {
        const std::u32string verb = word_before(chars, pos - 4);
        return std::find(std::begin(BEFORE_SIE), std::end(BEFORE_SIE), verb) != std::end(BEFORE_SIE) ? Case::Accusative
                                                                                                     : Case::Nominative;
    }
    if (std::find(std::begin(DATIVE), std::end(DATIVE), word) != std::end(DATIVE)) {
        return Case::Dative;
    }
    return std::find(std::begin(ACCUSATIVE), std::end(ACCUSATIVE), word) != std::end(ACCUSATIVE) ? Case::Accusative
                                                                                                  : Case::Nominative;
}

// Where the comma or the und or oder ends that joins the item at `pos` to a list, or npos.
size_t list_joint(std::u32string_view chars, size_t pos) {
    if (pos < 3 || chars[pos - 1] != ' ') {
        return std::u32string_view::npos;
    }
    if (chars[pos - 2] == ',') {
        return pos - 2;
    }
    for (const std::u32string_view word : {std::u32string_view(U" und"), std::u32string_view(U" oder")}) {
        if (pos > word.size() && chars.substr(pos - 1 - word.size(), word.size()) == word) {
            return pos - 1 - word.size();
        }
    }
    return std::u32string_view::npos;
}

}  // namespace

// A later item of a list takes the case of the first: nehme 200 g Mehl und 1/2 l Milch is
// nehme ... und einen halben liter Milch. The list is sought within a short reach.
Case case_after(std::u32string_view chars, size_t pos) {
    constexpr size_t REACH = 120;
    const size_t reach = pos > REACH ? pos - REACH : 0;
    size_t item = pos;
    for (size_t joint = list_joint(chars, item); joint != std::u32string_view::npos; joint = list_joint(chars, item)) {
        size_t p = joint;
        while (p > reach && !(chars[p - 1] == ' ' && (is_digit(chars[p]) || chars[p] == U'\u00BD'))) {
            if (std::u32string_view(U".!?;:").find(chars[p - 1]) != std::u32string_view::npos) {
                return Case::Nominative;
            }
            --p;
        }
        if (p <= reach) {
            return Case::Nominative;
        }
        item = p;
    }
    return case_of_word_before(chars, item);
}

const text::Table & units() {
    static const text::Table UNITS = build_units();
    return UNITS;
}

namespace {

// The row of the longest unit after a blank at `pos` and where it ends, no letter or digit after it.
std::pair<const text::Row *, size_t> unit_row_after(std::u32string_view chars, size_t pos) {
    const text::Row * unit = nullptr;
    size_t end = pos + 1;
    if (common::char_at(chars, pos) != ' ') {
        return {unit, end};
    }
    for (const text::PrefixMatch & m : units().prefix_matches(chars, pos + 1)) {
        if (m.end > end && !common::is_alphanumeric(common::char_at(chars, m.end))) {
            unit = m.row;
            end = m.end;
        }
    }
    return {unit, end};
}

}  // namespace

std::optional<std::pair<size_t, std::string>> unit_after(std::u32string_view chars, size_t pos) {
    const auto [unit, end] = unit_row_after(chars, pos);
    return unit != nullptr ? std::optional(std::make_pair(end, plural(unit->value))) : std::nullopt;
}

std::optional<Gender> unit_gender_after(std::u32string_view chars, size_t pos) {
    const text::Row * unit = unit_row_after(chars, pos).first;
    return unit != nullptr ? std::optional(gender(unit->value)) : std::nullopt;
}

// A fraction sign before a unit, with a whole number glued before it or none: ¼ kg is ein viertel
// kilogramm, 1½ Std. eineinhalb stunden; a lone half agrees with the unit, ½ Std. and 1/2 Std. eine
// halbe stunde.
void fraction_sign_units(std::u32string_view chars, size_t pos, Sink & sink) {
    if (pos > 0 && is_digit(chars[pos - 1])) {
        return;
    }
    const bool slashed = chars.substr(pos, 3) == U"1/2" && !is_digit(common::char_at(chars, pos + 3)) &&
                         !(pos > 1 && chars[pos - 1] == ' ' && is_digit(chars[pos - 2]));
    size_t v = pos;
    while (!slashed && v < chars.size() && v - pos < 3 && is_digit(chars[v])) {
        ++v;
    }
    const char32_t sign = slashed ? U'½' : common::char_at(chars, v);
    const auto parts = fraction::sign_parts(sign);
    if (!parts || (v > pos && chars[pos] == '0')) {
        return;
    }
    const std::u32string_view whole = chars.substr(pos, v - pos);
    const size_t after = slashed ? pos + 3 : v + 1;
    const size_t u = common::char_at(chars, after) == ' ' ? after + 1 : after;
    for (const text::PrefixMatch & m : units().prefix_matches(chars, u)) {
        if (m.end == u || (m.end < chars.size() && is_letter(chars[m.end]))) {
            continue;
        }
        if (whole.empty() && sign == U'½') {
            const Gender g = gender(m.row->value);
            const Case grammatical_case = case_after(chars, pos);
            sink.push(m.end, 1100000, [&](std::string & out) {
                const std::string half =
                    shortened("eins", g, grammatical_case) + " halb" + std::string(half_ending(g, grammatical_case));
                common::field(out, "name", common::nbsp_for_blanks(half + " " + m.row->value));
            });
            continue;
        }
        sink.push(m.end, 1100000, [&](std::string & out) {
            write_measure(
                out,
                [&](common::TagWriter & tag) {
                    common::TagWriter fraction = tag.nested("fraction");
                    std::string words;
                    if (!whole.empty() && cardinal::write_graph(whole, words)) {
                        fraction.field("integer_part", words);
                    }
                    fraction.field("numerator", parts->first);
                    fraction.field("denominator", parts->second);
                    fraction.preserve_order();
                    fraction.close();
                },
                unit_words(m.row, !whole.empty(), nullptr));
        });
    }
}

// A score's colon and second number before a compound's hyphen: 2:1-Sieg is zwei zu eins Sieg.
void score_compound(std::u32string_view chars, size_t pos, Sink & sink) {
    const size_t r = digit_end(chars, pos + 1);
    // (14:00-Uhr-Termin: minutes led by zero are a clock's, no score's.)
    if (pos == 0 || !is_digit(chars[pos - 1]) || r == pos + 1 || r - pos > 3 || r >= chars.size() || chars[r] != '-' ||
        (chars[pos + 1] == '0' && r - pos == 3)) {
        return;
    }
    compact_units(
        chars, pos, r, 1100000,
        [&](common::TagWriter & tag) {
            common::TagWriter score = tag.nested("cardinal");
            cardinal::fields(chars, pos, r, score, true);
            score.close();
        },
        sink);
}

// A clock with minutes led by zero before a compound's hyphen: 14:00-Meeting is vierzehn uhr
// Meeting, 9:05-Zug neun uhr fünf Zug, and 9:00-Uhr neun Uhr.
void clock_compound(std::u32string_view chars, size_t pos, Sink & sink) {
    const size_t colon = digit_end(chars, pos);
    const size_t hyphen = colon + 3;
    if ((pos > 0 && is_digit(chars[pos - 1])) || colon - pos > 2 || hyphen + 1 >= chars.size() || chars[colon] != ':' ||
        chars[colon + 1] != '0' || !is_digit(chars[colon + 2]) || chars[hyphen] != '-' ||
        !common::is_alphabetic(chars[hyphen + 1])) {
        return;
    }
    const unsigned hours = colon - pos == 1 ? chars[pos] - '0' : (chars[pos] - '0') * 10 + (chars[pos + 1] - '0');
    std::string words;
    if (hours > 24 || !cardinal::write_graph(chars.substr(pos, colon - pos), words)) {
        return;
    }
    // The clock says ein uhr, not eins.
    if (hours == 1) {
        words = "ein";
    }
    const bool uhr_after = chars.substr(hyphen + 1, 3) == U"Uhr";
    if (!uhr_after) {
        words += " uhr";
    }
    if (chars[colon + 2] != '0' && !cardinal::write_graph(chars.substr(colon + 2, 1), words += " ")) {
        return;
    }
    compact_units(
        chars, pos, hyphen, 1100000, [&](common::TagWriter & tag) { integer_words(tag, words); }, sink);
}

bool Measure::may_start(char32_t c) const {
    return is_letter(c) || is_digit(c) || c == '-' || c == ':' || text::among(U"½¼¾⅓⅔", c);
}

void Measure::spans(std::u32string_view chars, size_t pos, Sink & sink) const {
    const char32_t c = chars[pos];
    if (!may_start(c)) {
        return;
    }
    if (c == ':') {
        score_compound(chars, pos, sink);
        return;
    }
    if (!is_letter(c)) {
        fraction_sign_units(chars, pos, sink);
        if (is_digit(c)) {
            clock_compound(chars, pos, sink);
        }
        if (is_digit(c) || c == '-') {
            if (passes_quick_test(chars, pos)) {
                number_first(chars, pos, sink);
            }
        }
        return;
    }
    const size_t h = letter_end(chars, pos);
    if (h < chars.size() && utc_offset(chars, pos, h, sink)) {
        return;
    }
    if (h + 1 < chars.size() && chars[h] == '-' && is_digit(chars[h + 1])) {
        letters_first(chars, pos, h, sink);
    } else if (h < chars.size() && is_digit(chars[h])) {
        glued_code(chars, pos, h, sink);
    }
}

}  // namespace talvex_textnorm::lang::de::taggers::measure
