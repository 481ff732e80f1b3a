#include "measure.h"

#include "cardinal.h"
#include "decimals.h"
#include "ordinal.h"

#include "../../common.h"

#include <algorithm>
#include <functional>

namespace talvex_textnorm::lang::it::taggers::measure {

namespace {

using common::NBSP;

text::Table build_singular() {
    std::vector<text::Row> rows;
    for (const text::Row & row : common::embedded_table("it-unit-singular.tsv").rows) {
        const std::string value = common::nbsp_for_blanks(row.value);
        auto same = std::find_if(rows.begin(), rows.end(),
                                 [&](const text::Row & r) { return r.key == row.key && r.weight == row.weight; });
        if (same == rows.end()) {
            rows.push_back({row.key, value, row.weight});
        } else if (value > same->value) {
            same->value = value;
        }
    }
    return text::Table::from_rows(std::move(rows));
}

const text::Table & suppletive() {
    static const text::Table SUPPLETIVE = common::embedded_table("it-unit-suppletive.tsv");
    return SUPPLETIVE;
}

// The plural of a singular unit name: its first suffix that is a suppletive key, in
// the plural; the name itself when none is. Keys are written with blanks, names with
// no-break spaces, so that "grado celsius" becomes "gradi celsius".
std::string plural_name(const std::string & name) {
    const std::string plain = common::nbsp_as_space(name);
    for (size_t at = 0; at < plain.size();) {
        const std::string_view suffix = std::string_view(plain).substr(at);
        for (const text::Row & row : suppletive().exact(suffix)) {
            return common::nbsp_for_blanks(plain.substr(0, at) + row.value);
        }
        size_t next = at;
        text::next_char(plain, next);
        at = next;
    }
    return name;
}

text::Table build_plural() {
    std::vector<text::Row> rows;
    for (const text::Row & row : suppletive().rows) {
        rows.push_back({row.key, common::nbsp_for_blanks(row.value), row.weight});
    }
    for (const text::Row & row : singular().rows) {
        rows.push_back({row.key, plural_name(row.value), row.weight});
    }
    return text::Table::from_rows(std::move(rows));
}

std::u32string sorted_unique(std::u32string s) {
    std::sort(s.begin(), s.end());
    s.erase(std::unique(s.begin(), s.end()), s.end());
    return s;
}

void add_first_chars(const text::Table & table, std::u32string & out) {
    for (const text::Row & row : table.rows) {
        const std::u32string key = text::decode_utf8(row.key);
        if (!key.empty()) {
            out.push_back(key[0]);
        }
    }
}

const std::u32string & unit_first() {
    static const std::u32string UNIT_FIRST = [] {
        std::u32string s = U"/";
        add_first_chars(plural(), s);
        add_first_chars(singular(), s);
        return sorted_unique(s);
    }();
    return UNIT_FIRST;
}

const std::u32string & follow() {
    static const std::u32string FOLLOW = [] {
        std::u32string s = unit_first() + U"-xX";
        add_first_chars(decimals::quantities(), s);
        return sorted_unique(s);
    }();
    return FOLLOW;
}

bool among(const std::u32string & sorted, char32_t c) {
    return std::binary_search(sorted.begin(), sorted.end(), c);
}

bool completes_key(const text::Table & table, std::u32string_view chars, size_t at) {
    return first_key_end(table, chars, at).has_value();
}

// The words of time that follow a unit's slash only: "kWh/anno", chilowattora per anno.
const text::Table & per_only() {
    static const text::Table PER_ONLY =
        text::Table::from_rows({{"anno", "anno", 0}, {"mese", "mese", 0}, {"giorno", "giorno", 0}});
    return PER_ONLY;
}

// "2h 15m": after a count of hours, "m" is minutes.
bool after_hours(std::u32string_view chars, size_t u) {
    return u >= 3 && chars[u - 1] == ' ' && chars[u - 2] == 'h' && is_ascii_digit(chars[u - 3]);
}

}  // namespace

const text::Table & singular() {
    static const text::Table SINGULAR = build_singular();
    return SINGULAR;
}

const text::Table & plural() {
    static const text::Table PLURAL = build_plural();
    return PLURAL;
}

std::string Unit::text() const {
    std::string out;
    if (first != nullptr) {
        out += first->value;
        if (per != nullptr) {
            out.append(NBSP).append("per").append(NBSP);
        }
    } else {
        out.append("per").append(NBSP);
    }
    if (per != nullptr) {
        out += per->value;
    }
    return out;
}

// Reports each unit reading that begins at `pos`, from the plural or the singular table.
template <class Report>
void units(std::u32string_view chars, size_t pos, bool plural_units, Report && report) {
    const size_t n = chars.size();
    const text::Table & table = plural_units ? plural() : singular();
    walk_keys(table, chars, pos, [&](size_t e, const text::Row & r) {
        report(Unit{e, r.weight, &r, nullptr});
        if (e < n && chars[e] == '/') {
            for (const text::Table * per : {&singular(), &per_only()}) {
                walk_keys(*per, chars, e + 1, [&](size_t e2, const text::Row & s) {
                    report(Unit{e2, r.weight + s.weight, &r, &s});
                });
            }
        }
    });
    // "10/A" is a house number: one capital after a bare slash is no unit.
    if (pos < n && chars[pos] == '/') {
        walk_keys(singular(), chars, pos + 1, [&](size_t e, const text::Row & s) {
            if (e > pos + 2 || chars[pos + 1] < 'A' || chars[pos + 1] > 'Z') {
                report(Unit{e, s.weight, nullptr, &s});
            }
        });
    }
}

// Whether "ha" ending at `end` is the verb, as a word follows it ("il 30% ha votato"):
// hectares end the phrase, take "di" or a conjunction ("10 ha di vigneto", "1 ha e 5 ha").
bool verb_ha(std::u32string_view chars, size_t end) {
    size_t e = end + 1;
    while (e < chars.size() && common::is_alphabetic(chars[e])) {
        ++e;
    }
    const std::u32string_view word = chars.substr(std::min(end + 1, chars.size()), e - end - 1);
    static constexpr std::u32string_view NOT_AFTER_VERB[] = {U"di", U"d", U"e", U"ed", U"o"};
    return end < chars.size() && chars[end] == ' ' && !word.empty() &&
           std::find(std::begin(NOT_AFTER_VERB), std::end(NOT_AFTER_VERB), word) == std::end(NOT_AFTER_VERB);
}

bool unit_follows(std::u32string_view chars, size_t pos, bool plural_units) {
    const size_t n = chars.size();
    if (pos >= n) {
        return false;
    }
    if (among(unit_first(), chars[pos])) {
        if (completes_key(plural_units ? plural() : singular(), chars, pos) ||
            (chars[pos] == '/' && completes_key(singular(), chars, pos + 1))) {
            return true;
        }
    }
    if (chars[pos] != ' ' || pos + 1 >= n || !among(unit_first(), chars[pos + 1])) {
        return false;
    }
    bool any = false;
    units(chars, pos + 1, plural_units, [&](const Unit &) { any = true; });
    return any;
}

namespace {

using Writer = std::function<void(std::string &)>;

// Whether a unit name starts with a feminine noun of a consonant: una tonnellata, una parte
// per milione ("un'ora" is said as "un ora").
bool feminine_unit(std::string_view name) {
    static constexpr std::string_view NOUNS[] = {"tonnellata", "chilocaloria", "caloria",   "libbra", "parte",
                                                 "mole",       "millimole",    "micromole", "volta"};
    const std::string plain = common::nbsp_as_space(name);
    const std::string_view first = std::string_view(plain).substr(0, plain.find(' '));
    return std::find(std::begin(NOUNS), std::end(NOUNS), first) != std::end(NOUNS);
}

// The number group of a reading: an integer's digits or a decimal reading.
struct Number {
    bool negative = false;
    std::string_view digits;              // integer amounts
    const decimals::Dec * dec = nullptr;  // decimal amounts
    bool dec_preserve = true;             // preserve_order inside the decimal group
    bool after_code = false;              // after letters, "1" is "uno": A-1, F1
    bool feminine = false;                // "1" is "una" before a feminine unit: una tonnellata

    void write(std::u32string_view chars, std::string & out) const {
        if (dec != nullptr) {
            out += "decimal { ";
            if (negative) {
                common::field(out, "negative", "true");
                out += ' ';
            }
            decimals::Dec::fields(*dec, chars, out);
            out += dec_preserve ? " preserve_order: true }" : " }";
            return;
        }
        common::TagWriter tag(out, "cardinal");
        if (negative) {
            tag.field("negative", "true");
        }
        std::string words;
        if (digits == "1" && !after_code) {
            words = feminine ? "una" : "un";
        } else {
            cardinal::words_into(digits, words);
        }
        tag.field("integer", words);
        tag.close();
    }
};

class Run {
  public:
    Run(std::u32string_view chars, int64_t base, std::vector<lattice::Candidate> & out)
        : chars_(chars), n_(chars.size()), base_(base), out_(out) {}

    void push(size_t end, int64_t cost, const Writer & write) const {
        lattice::Candidate c{std::string(), end, base_ + cost, 0};
        if (targeted(end)) {
            c.text = "measure { ";
            write(c.text);
            c.text += " }";
        }
        out_.push_back(std::move(c));
    }

    // Number-and-unit readings of the number at u.
    void with_units(const Number & number, size_t e, int64_t k, bool plural_units, bool hours_before) const {
        if (!unit_follows(chars_, e, plural_units)) {
            return;
        }
        const text::Table & table = plural_units ? plural() : singular();
        const auto report = [&](Unit unit) {
            const std::string_view key =
                unit.first != nullptr && unit.per == nullptr ? std::string_view(unit.first->key) : std::string_view();
            if (key == "m" && hours_before) {
                unit.first = &*table.exact("min").begin();
            }
            // "3° posto" is an ordinal, "4K" a resolution (kelvin take a space: "300 K").
            if ((key == "°" && !number.negative && number.dec == nullptr &&
                 ordinal::degree_sign_ordinal(number.digits, chars_, unit.end)) ||
                (key == "K" && chars_[e] == 'K') || (key == "ha" && verb_ha(chars_, unit.end))) {
                return;
            }
            Number counted = number;
            counted.feminine = unit.first != nullptr && feminine_unit(unit.first->value);
            push(unit.end, k + unit.weight, [&](std::string & out) {
                counted.write(chars_, out);
                out += ' ';
                common::field(out, "units", unit.text());
            });
        };
        units(chars_, e, plural_units, report);
        if (e < n_ && chars_[e] == ' ') {
            units(chars_, e + 1, plural_units, report);
        }
    }

    void number_and_unit(size_t u, bool negative) const {
        const decimals::Readings found = decimals::readings(chars_, u);
        for (const decimals::Dec & dec : *found) {
            with_units(Number{negative, {}, &dec, true}, dec.end, dec.cost, true, false);
        }
        // Grouped thousands ("1.200 kg") read as their value, like a cardinal.
        cardinal::digit_runs(chars_, u, [&](const std::string & digits, size_t e) {
            if (const std::optional<int64_t> k = cardinal::cost_of(digits)) {
                with_units(Number{negative, digits, nullptr, true}, e, *k, digits != "1", after_hours(chars_, u));
            }
        });
    }

    // Offers the ends of a dimension after the number ending at e: "x" or "X", or "-" and
    // each prefix of the letters after it.
    void dimension(size_t e, int64_t k, const Number & number) const {
        if (e >= n_) {
            return;
        }
        const auto offer = [&](size_t from, size_t end) {
            push(end, k, [&](std::string & out) {
                number.write(chars_, out);
                out += ' ';
                common::field(out, "units", text::encode_utf8(chars_.substr(from, end - from)));
            });
        };
        if (chars_[e] == 'x' || chars_[e] == 'X') {
            offer(e, e + 1);
        } else if (chars_[e] == '-') {
            for (size_t end = e + 1; end < n_ && is_ascii_letter(chars_[end]); ++end) {
                offer(e + 1, end + 1);
            }
        }
    }

    void dimensions(size_t p) const {
        cardinal::digit_runs(chars_, p, [&](const std::string & d, size_t e) {
            if (const std::optional<int64_t> k = cardinal::cost_of(d)) {
                dimension(e, *k, Number{false, d, nullptr, true});
            }
        });
        const decimals::Readings found = decimals::readings(chars_, p);
        for (const decimals::Dec & dec : *found) {
            dimension(dec.end, dec.cost, Number{false, {}, &dec, false});
        }
    }

    // The letters from p to `dash` and the number from `from` (past the dash, or at it when
    // the letters are glued to the number).
    void codes(size_t p, size_t dash, size_t from) const {
        const auto offer = [&](size_t end, int64_t k, const Number & number) {
            push(end, k, [&](std::string & out) {
                common::field(out, "units", text::encode_utf8(chars_.substr(p, dash - p)));
                out += ' ';
                number.write(chars_, out);
            });
        };
        cardinal::digit_runs(chars_, from, [&](const std::string & d, size_t e) {
            if (const std::optional<int64_t> k = cardinal::cost_of(d)) {
                offer(e, *k, Number{false, d, nullptr, true, true});
            }
        });
        const decimals::Readings found = decimals::readings(chars_, from);
        for (const decimals::Dec & dec : *found) {
            offer(dec.end, dec.cost, Number{false, {}, &dec, false});
        }
    }

    bool gate(size_t u) const {
        size_t i = u;
        while (i < n_ && (is_ascii_digit(chars_[i]) || text::is_lattice_space(chars_[i]) || chars_[i] == ',' ||
                          chars_[i] == '.')) {
            ++i;
        }
        return i < n_ && among(follow(), chars_[i]);
    }

  private:
    std::u32string_view chars_;
    size_t n_;
    int64_t base_;
    std::vector<lattice::Candidate> & out_;
};

// The end of a run of two or three digits from `p`, or `p`.
size_t pressure_digits(std::u32string_view chars, size_t p) {
    size_t e = p;
    while (e < chars.size() && e - p < 4 && is_ascii_digit(chars[e])) {
        ++e;
    }
    return e - p >= 2 && e - p <= 3 ? e : p;
}

// A blood pressure, "120/80 mmHg": cento venti su ottanta millimetri di mercurio.
void blood_pressure(std::u32string_view chars, size_t p, int64_t base, std::vector<lattice::Candidate> & out) {
    const size_t slash = pressure_digits(chars, p);
    const size_t low = slash + 1;
    const size_t e = slash == p || slash >= chars.size() || chars[slash] != '/' ? p : pressure_digits(chars, low);
    if (e == p || e == low) {
        return;
    }
    const size_t unit = e < chars.size() && chars[e] == ' ' ? e + 1 : e;
    if (chars.substr(unit, 4) != U"mmHg") {
        return;
    }
    std::string words;
    cardinal::words_into(text::encode_utf8(chars.substr(p, slash - p)), words);
    words += " su ";
    cardinal::words_into(text::encode_utf8(chars.substr(low, e - low)), words);
    words += " millimetri di mercurio";
    lattice::Candidate c{std::string(), unit + 4, base, 0};
    common::field(c.text, "name", common::nbsp_for_blanks(words));
    out.push_back(std::move(c));
}

// A match of players against players, "1v1", "11v11": uno contro uno.
void versus(std::u32string_view chars, size_t p, int64_t base, std::vector<lattice::Candidate> & out) {
    size_t v = p;
    while (v < chars.size() && v - p < 3 && is_ascii_digit(chars[v])) {
        ++v;
    }
    size_t e = v + 1;
    while (e < chars.size() && e - v < 4 && is_ascii_digit(chars[e])) {
        ++e;
    }
    if (v == p || v - p > 2 || v >= chars.size() || chars[v] != 'v' || e == v + 1 || e - v > 3 ||
        (e < chars.size() && common::is_alphanumeric(chars[e]))) {
        return;
    }
    std::string words;
    cardinal::words_into(text::encode_utf8(chars.substr(p, v - p)), words);
    words += " contro ";
    cardinal::words_into(text::encode_utf8(chars.substr(v + 1, e - v - 1)), words);
    lattice::Candidate c{std::string(), e, base, 0};
    common::field(c.text, "name", common::nbsp_for_blanks(words));
    out.push_back(std::move(c));
}

}  // namespace

bool after_seat(std::u32string_view chars, size_t p) {
    static constexpr std::u32string_view PLACES[] = {U"posto",  U"fila", U"gate",     U"pista", U"poltrona",
                                                     U"sedile", U"aula", U"sessione", U"sala",  U"classe"};
    // A seat's number has one to three digits.
    for (size_t back = 0; back < 3 && p > 0 && is_ascii_digit(chars[p - 1]); ++back) {
        --p;
    }
    size_t e = p;
    while (e < chars.size() && e - p < 4 && is_ascii_digit(chars[e])) {
        ++e;
    }
    static constexpr std::u32string_view BUSES[] = {U"bus", U"Bus", U"autobus", U"Autobus", U"tram", U"Tram"};
    if (common::bus_line_letter(chars, p, BUSES) || common::tyre_load_index_end(chars, p) != p) {
        return true;
    }
    if (p < 2 || chars[p - 1] != ' ' || e == p || e >= chars.size() || chars[e] < 'A' || chars[e] > 'Z' ||
        (e + 1 < chars.size() && common::is_alphanumeric(chars[e + 1]))) {
        return false;
    }
    size_t b = p - 1;
    while (b > 0 && is_ascii_letter(chars[b - 1])) {
        --b;
    }
    std::u32string word(chars.substr(b, p - 1 - b));
    if (!word.empty() && word[0] >= 'A' && word[0] <= 'Z') {
        word[0] += 'a' - 'A';
    }
    return std::find(std::begin(PLACES), std::end(PLACES), word) != std::end(PLACES);
}

void Measure::candidates(std::u32string_view chars, size_t p, std::vector<lattice::Candidate> & out) const {
    const size_t n = chars.size();
    if (p == 0 || !common::is_alphanumeric(chars[p - 1])) {
        blood_pressure(chars, p, base_, out);
        versus(chars, p, base_, out);
    }
    const Run run(chars, base_, out);
    const char32_t c0 = chars[p];
    size_t letters = p;
    while (letters < n && is_ascii_letter(chars[letters])) {
        ++letters;
    }
    if (letters > p && letters < n && chars[letters] == '-') {
        run.codes(p, letters, letters + 1);
        return;
    }
    // One or two capitals glued to a number: vitamina B12, MP3.
    if (letters > p && letters - p <= 2 && letters < n && is_ascii_digit(chars[letters]) && c0 >= 'A' && c0 <= 'Z' &&
        chars[letters - 1] >= 'A' && chars[letters - 1] <= 'Z' && (p == 0 || !common::is_alphanumeric(chars[p - 1]))) {
        run.codes(p, letters, letters);
        return;
    }
    // The digits after "1/" are a denominator, no amount: 1/2 litro is not due litri; those
    // after the point of "2.5 GB" take no unit of their own, nor a clock's minutes: "05:42 ora
    // italiana".
    if ((p >= 2 && (chars[p - 1] == '/' || chars[p - 1] == '.' || chars[p - 1] == ':') &&
         is_ascii_digit(chars[p - 2])) ||
        (p >= 1 && is_ascii_digit(chars[p - 1]))) {
        return;
    }
    const size_t u = is_minus(c0) ? p + 1 : p;
    if (u >= n || !is_ascii_digit(chars[u]) || range_dash_at(chars, p) || !run.gate(u) || after_seat(chars, p)) {
        return;
    }
    run.number_and_unit(u, is_minus(c0));
    if (is_ascii_digit(c0)) {
        run.dimensions(p);
    }
}

}  // namespace talvex_textnorm::lang::it::taggers::measure
