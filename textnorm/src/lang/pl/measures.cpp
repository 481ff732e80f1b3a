// Kind 5: a number followed by a unit, percentages and per mille.

#include "branches.h"
#include "number_names.h"
#include "numeric.h"
#include "quantities.h"
#include "strings.h"

#include "../common.h"

#include "../../text.h"

#include <algorithm>

namespace talvex_textnorm::lang::pl::branches {

namespace {

constexpr std::array<std::string_view, 3> RANGE_DASHES = {"-", "\xE2\x80\x93", "\xE2\x80\x94"};

// Units whose name is feminine and takes the feminine number words.
constexpr std::array<std::string_view, 40> FEMININE_UNITS = {
    "h",         "s",    "t",     "mi",    "oz",   "ft",  "ms",       "mph",     "Ah",      "Wh",
    "sek",       "min",  "szt",   "cal",   "atm",  "mAh", "kWh",      "MWh",     "sek.",    "min.",
    "godz",      "kcal", "godz.", "fps",   "szt.", "os.", "szkl.",    "tabl.",   "IU",      "kWh/rok",
    "h/tydzień", "dpt",  "t/ha",  "dt/ha", "NM",   "ATM", "str./min", "str/min", "kWh/m²a", "kWh/(m²·a)",
};

bool unit_gender(std::string_view key) {
    return std::find(FEMININE_UNITS.begin(), FEMININE_UNITS.end(), key) != FEMININE_UNITS.end();
}

// How a unit key sits at the end of a measure: the number part with and without its sign.
// Kelvins, amperes and litres need a blank: "4K", "23A" and "27L" are a resolution, a seat
// and a runway.
struct Fit {
    std::string_view number_part;
    numeric::Signed  sign;
};

std::optional<Fit> fit(std::string_view scanned, std::string_view key) {
    if (!common::ends_with(scanned, key)) {
        return std::nullopt;
    }
    std::string_view number = scanned.substr(0, scanned.size() - key.size());
    if (key == "K" || key == "A" || key == "L") {
        if (number.empty() || number.back() != ' ') {
            return std::nullopt;
        }
        number.remove_suffix(1);
    } else if (!number.empty() && number.back() == ' ') {
        number.remove_suffix(1);
    }
    return Fit{number, numeric::sign_prefix(number)};
}

// The words of an integer measure in the first unit row that reads it, or nothing.
// `genitive`: a preposition of the genitive stands before it; a count other than one then
// takes the genitive and the unit its form of many ("do dwunastu stopni"), as after "~".
// `locative`: "w" or "przy" stands before it; degrees of a scale then take the locative and a count
// other than one its genitive ("w stu osiemdziesięciu stopniach Celsjusza"), one "jednym".
std::optional<std::string> integer_reading(std::string_view scanned, const std::vector<size_t> & candidates,
                                           bool genitive, bool locative) {
    const std::vector<quantities::Row> & rows = quantities::units();
    for (size_t r : candidates) {
        const quantities::Row & row = rows[r];
        const std::optional<Fit> f = fit(scanned, row[0]);
        if (!f || !quantities::integer(f->sign.rest)) {
            continue;
        }
        constexpr std::string_view DEGREES = "stopni ";
        if (locative && common::starts_with(row[3], DEGREES)) {
            // «w 1°C» w jednym stopniu Celsjusza.
            if (f->sign.rest == "1") {
                return std::string(f->sign.word) + "jednym stopniu " + row[3].substr(DEGREES.size());
            }
            if (const std::optional<std::string> words = numeric::grouped(f->sign.rest, false, true, true)) {
                return std::string(f->sign.word) + *words + " stopniach " + row[3].substr(DEGREES.size());
            }
        }
        // «w 100 g produktu» w stu gramach, «w 1 l wody» w jednym litrze: a mass or a volume after
        // "w" or "przy" takes the locative.
        static constexpr std::array<std::string_view, 9> MASS_VOLUME = {"kg", "g",  "mg", "µg", "dag",
                                                                        "l",  "ml", "cl", "dl"};
        // «przy 4 Ω» przy czterech omach: so do an amplifier's units past one, whose one's form differs.
        static constexpr std::array<std::string_view, 4> ELECTRIC = {"Ω", "Hz", "kHz", "V"};
        const bool electric =
            f->sign.rest != "1" && std::find(ELECTRIC.begin(), ELECTRIC.end(), row[0]) != ELECTRIC.end();
        if (locative && common::ends_with(row[3], "ów") &&
            (electric || std::find(MASS_VOLUME.begin(), MASS_VOLUME.end(), row[0]) != MASS_VOLUME.end())) {
            const std::string stem = row[3].substr(0, row[3].size() - std::string_view("ów").size());
            if (f->sign.rest == "1") {
                return std::string(f->sign.word) + "jednym " + stem + (stem.back() == 'r' ? "ze" : "ie");
            }
            if (const std::optional<std::string> words = numeric::grouped(f->sign.rest, false, true, true)) {
                return std::string(f->sign.word) + *words + " " + stem + "ach";
            }
        }
        if ((genitive || f->sign.genitive) && f->sign.rest != "1") {
            if (const std::optional<std::string> words = numeric::grouped_before_unit(f->sign.rest, false, true)) {
                return std::string(f->sign.word) + *words + " " + row[3];
            }
        }
        // «do 1 kg» do jednego kilograma: one in the genitive, with the unit's genitive singular.
        if ((genitive || f->sign.genitive) && f->sign.rest == "1" && row.size() > 4) {
            return std::string(f->sign.word) + (unit_gender(row[0]) ? "jednej " : "jednego ") + row[4];
        }
        const std::optional<std::string> words = numeric::grouped(f->sign.rest, unit_gender(row[0]), false, true);
        if (!words) {
            return std::nullopt;
        }
        return std::string(f->sign.word) + *words + " " + row[static_cast<size_t>(quantities::count_form(f->sign.rest))];
    }
    return std::nullopt;
}

bool has_integer_fit(std::string_view scanned, const std::vector<size_t> & candidates) {
    const std::vector<quantities::Row> & rows = quantities::units();
    return std::any_of(candidates.begin(), candidates.end(), [&](size_t r) {
        const std::optional<Fit> f = fit(scanned, rows[r][0]);
        return f && quantities::integer(f->sign.rest);
    });
}

// `genitive` as for integer_reading: a decimal after a preposition of the genitive takes it
// too ("do 2,5 km" do dwóch przecinek pięciu kilometra).
Readings eager(std::string_view scanned, const std::vector<size_t> & candidates, bool genitive) {
    Readings out;
    const std::vector<quantities::Row> & rows = quantities::units();
    for (size_t r : candidates) {
        const quantities::Row & row = rows[r];
        const std::optional<Fit> f = fit(scanned, row[0]);
        if (!f) {
            continue;
        }
        const std::string prefix(f->sign.word);
        const std::string_view number = f->sign.rest;
        const std::string many = " " + row[3];
        const std::string after_decimal = " " + row[row.size() > 4 ? 4 : 3];
        if (const std::optional<std::string> words = numeric::grouped(number, unit_gender(row[0]), false, true)) {
            out.push_back({prefix + *words + " " + row[static_cast<size_t>(quantities::count_form(number))], 0.0});
        }
        for (const Reading & reading : numeric::decimal(number, genitive || f->sign.genitive)) {
            out.push_back({prefix + reading.text + after_decimal, reading.weight});
        }
        for (const Reading & reading : quantities::scaled(number)) {
            out.push_back({prefix + reading.text + many, reading.weight});
        }
        // "120/80 mmHg": the two values of a blood pressure are joined by "na", and so are a score and
        // a most of two or three digits ("18/20 pkt" osiemnaście na dwadzieścia punktów; "2/3 pkt" may be a
        // fraction).
        const size_t slash = number.find('/');
        const bool points =
            (row[0] == "pkt" || row[0] == "pkt.") && slash != std::string_view::npos &&
            common::all_ascii_digits(number.substr(0, slash)) && common::all_ascii_digits(number.substr(slash + 1)) &&
            slash <= 3 && number.size() - slash - 1 >= 2 && number.size() - slash - 1 <= 3 &&
            std::stoul(std::string(number.substr(0, slash))) <= std::stoul(std::string(number.substr(slash + 1)));
        if (slash != std::string_view::npos && (row[0] == "mmHg" || points)) {
            const std::string_view low = number.substr(slash + 1);
            const std::optional<std::string> a = numeric::grouped(number.substr(0, slash), false, false, true);
            const std::optional<std::string> b = a ? numeric::grouped(low, false, false, true) : std::nullopt;
            if (b) {
                out.push_back({prefix + *a + " na " + *b + " " + row[static_cast<size_t>(quantities::count_form(low))],
                               0.0});
                continue;
            }
        }
        // A fraction takes the unit as a decimal does: "1/2 kg" jedna druga kilograma.
        for (const Reading & reading : numeric::fraction(number)) {
            out.push_back({prefix + reading.text + after_decimal, reading.weight});
        }
        const std::string_view amount = f->number_part;
        for (std::string_view dash : RANGE_DASHES) {
            const size_t at = amount.find(dash);
            if (at == std::string_view::npos) {
                continue;
            }
            const std::optional<std::string> l = numeric::grouped(amount.substr(0, at), false, false, true);
            const std::optional<std::string> h = numeric::grouped(amount.substr(at + dash.size()), false, true, true);
            if (l && h) {
                out.push_back({*l + " do " + *h + many, 0.0});
                out.push_back({"od " + *l + " do " + *h + many, 0.0});
            }
            // «20,5–22,5 °C», «4 - 6 kg»: a range with a decimal or blanks around its dash.
            if (!(l && h) && amount.find('.') == std::string_view::npos) {
                const auto bare = [](std::string_view side) {
                    while (!side.empty() && side.front() == ' ') {
                        side.remove_prefix(1);
                    }
                    while (!side.empty() && side.back() == ' ') {
                        side.remove_suffix(1);
                    }
                    return side;
                };
                const std::string_view low = bare(amount.substr(0, at));
                const std::string_view high = bare(amount.substr(at + dash.size()));
                const std::optional<std::string> whole_low = numeric::grouped(low, false, false, true);
                const std::optional<std::string> whole_high = numeric::grouped(high, false, true, true);
                const std::optional<Reading> dl = whole_low ? Reading{*whole_low, 0.0} : numeric::decimal_core(low);
                const std::optional<Reading> dh =
                    whole_high ? Reading{*whole_high, 0.0} : numeric::decimal_core(high, true);
                if (dl && dh) {
                    out.push_back(
                        {dl->text + " do " + dh->text + (whole_high ? many : after_decimal), dl->weight + dh->weight});
                }
            }
        }
    }
    return out;
}

// A sign, a decimal (which holds its own sign or a percent range), a blank and the unit
// key: no measure holds more bytes besides its digits.
size_t max_non_digits() {
    static const size_t LIMIT =
        numeric::MAX_SIGN_BYTES + quantities::MAX_AMOUNT_NON_DIGITS + 1 + quantities::longest_key(quantities::units());
    return LIMIT;
}

// The count of `digits` and the form of `noun` (one, few, many) after it.
std::optional<std::string> counted(std::string_view digits, bool feminine,
                                   const std::array<std::string_view, 3> & noun) {
    const std::optional<std::string> words = numeric::grouped(digits, feminine, false, false);
    return words ? std::optional<std::string>(
                       *words + " " + std::string(noun[static_cast<size_t>(quantities::count_form(digits)) - 1]))
                 : std::nullopt;
}

// An angle or a coordinate: degrees, minutes, optional seconds and the side of the world
// ("30°15′", "52°13′N", "48°51′24″N").
std::optional<std::string> coordinate(std::string_view text) {
    static constexpr std::string_view SIDES[] = {
        "szerokości geograficznej północnej", "szerokości geograficznej południowej",
        "długości geograficznej wschodniej", "długości geograficznej zachodniej"};
    static constexpr std::array<std::string_view, 3> DEGREE = {"stopień", "stopnie", "stopni"};
    static constexpr std::array<std::string_view, 3> MINUTE = {"minuta", "minuty", "minut"};
    static constexpr std::array<std::string_view, 3> SECOND = {"sekunda", "sekundy", "sekund"};
    const std::optional<common::CoordinateParts> written = common::coordinate_parts(text);
    if (!written || !written->parts[1]) {
        return std::nullopt;
    }
    const auto & [d, m, s] = written->parts;
    const std::optional<std::string> degrees = counted(*d, false, DEGREE);
    const std::optional<std::string> minutes = counted(*m, true, MINUTE);
    const std::optional<std::string> seconds = s ? counted(*s, true, SECOND) : std::nullopt;
    if (!degrees || !minutes) {
        return std::nullopt;
    }
    std::string words = *degrees + " " + *minutes + (seconds ? " " + *seconds : "");
    return written->side ? words + " " + std::string(SIDES[*written->side]) : words;
}

// The most code points of a coordinate: "180°59′59″W".
constexpr size_t MAX_COORDINATE = 12;

void coordinates(const Call & call) {
    std::string text;
    for (size_t i = call.pos; i < call.chars.size() && i - call.pos < MAX_COORDINATE; ++i) {
        const char32_t c = call.chars[i];
        if (!common::is_ascii_digit(c) && !text::among(U"°′″NSEW", c)) {
            return;
        }
        text::append_utf8(text, c);
        if (call.boundary(i + 1) && c != U'°' && !common::is_ascii_digit(c)) {
            if (const std::optional<std::string> words = coordinate(text)) {
                call.propose(*words, i + 1, call.base, 0);
            }
        }
    }
}

}  // namespace

void measures(const Call & call) {
    coordinates(call);
    std::string & scanned = call.buffer;
    std::optional<size_t> run;
    size_t non_digits = 0;
    const size_t limit = max_non_digits();
    std::optional<size_t> group;  // where the digits after a blank after a digit begin
    for (size_t i = call.pos; i < call.chars.size(); ++i) {
        const char32_t c = call.chars[i];
        // A blank after a digit in a measure is followed by a group of three digits (of a
        // grouped number), the fraction of a mixed number, or no digit (a unit or mark).
        if (group && !common::is_ascii_digit(c)) {
            const size_t run = i - *group;
            if (run != 0 && run != 3 && c != '/') {
                return;
            }
            group.reset();
        }
        if (c == ' ' && i > call.pos && common::is_ascii_digit(call.chars[i - 1])) {
            group = i + 1;
        }
        const size_t offset = scanned.size();
        if (!call.take_counted(i, non_digits, limit)) {
            return;
        }
        if (!run && common::is_alphabetic(c)) {
            run = offset;
        }
        if (run && !quantities::unit_prefix(std::string_view(scanned).substr(*run))) {
            // "15 tys. km": a scale word may stand between the number and its unit.
            const size_t scale = quantities::scale_before_unit(std::string_view(scanned).substr(*run));
            if (scale == 0) {
                return;
            }
            if (scale != std::string_view::npos) {
                *run += scale;
            }
        }
        const size_t e = i + 1;
        if (!call.boundary(e) || call.skipped(e)) {
            continue;
        }
        // "ust. 2 pkt 3": a point before a number of its own labels it and counts nothing.
        const std::string_view unit = run ? std::string_view(scanned).substr(*run) : std::string_view();
        if ((unit == "pkt" || unit == "pkt.") && e + 1 < call.chars.size() && call.chars[e] == ' ' &&
            common::is_ascii_digit(call.chars[e + 1])) {
            continue;
        }
        const std::vector<size_t> & candidates = quantities::unit_rows(c);
        if (candidates.empty()) {
            continue;
        }
        if (has_integer_fit(scanned, candidates)) {
            call.propose_empty(e, call.base);
            continue;
        }
        call.propose(eager(scanned, candidates,
                           word_before(call.chars, call.pos, GENITIVE_PREPOSITIONS) != std::u32string_view::npos),
                     e);
    }
}

void materialize_measure(std::u32string_view chars, size_t start, lattice::Candidate & candidate) {
    if (!candidate.text.empty()) {
        return;
    }
    std::string span = text::encode_utf8(chars.substr(start, candidate.end - start));
    if (span.empty()) {
        return;
    }
    // "2h 15m": an "m" after hours is minutes, not metres.
    const bool after_hours = start >= 3 && chars[start - 1] == ' ' && chars[start - 2] == 'h' &&
                             (common::is_ascii_digit(chars[start - 3]) ||
                              (start >= 4 && chars[start - 3] == ' ' && common::is_ascii_digit(chars[start - 4])));
    if (after_hours && span.back() == 'm') {
        span += "in";
    }
    // «Warszawa: PWN, 2010, 245 s.» dwieście czterdzieści pięć stron: pages after a publication's year.
    if (const std::string_view pages(span.data(), span.size() >= 2 ? span.size() - 2 : 0);
        common::ends_with(span, " s") && common::only_ascii_digits(pages) && pages[0] != '0' &&
        common::publication_year_before(chars, start)) {
        const unsigned tens = pages.size() >= 2 ? static_cast<unsigned>(pages[pages.size() - 2] - '0') : 0;
        const unsigned last = static_cast<unsigned>(pages.back() - '0');
        if (const std::optional<std::string> count = number_names::cardinal(pages, true, false)) {
            candidate.text = name_tag(pages == "1"                          ? std::string("jedna strona")
                                      : last >= 2 && last <= 4 && tens != 1 ? *count + " strony"
                                                                            : *count + " stron");
            return;
        }
    }
    const bool genitive = word_before(chars, start, GENITIVE_PREPOSITIONS) != std::u32string_view::npos;
    static constexpr std::array<std::u32string_view, 6> LOCATIVE = {U"w", U"W", U"we", U"We", U"przy", U"Przy"};
    const bool locative = word_before(chars, start, LOCATIVE) != std::u32string_view::npos;
    std::optional<std::string> words =
        integer_reading(span, quantities::unit_rows(last_char(span)), genitive, locative);
    // «na 1 godz.» na jedną godzinę, «trwa 1 godz.» trwa jedną godzinę: one of a feminine unit
    // after a preposition or a verb of the accusative.
    static constexpr std::array<std::u32string_view, 6> ACCUSATIVE = {U"na", U"Na", U"za", U"Za", U"przez", U"Przez"};
    constexpr std::string_view ONE = "jedna ";
    if (words && common::starts_with(*words, ONE) &&
        (word_before(chars, start, ACCUSATIVE) != std::u32string_view::npos ||
         common::verb_before(
             chars, start,
             {U"trwa", U"trwało", U"trwał", U"trwała", U"potrwa", U"trwać", U"kosztuje", U"kosztowało", U"kosztował",
              U"kosztowała", U"kosztować", U"zajmuje", U"zajęło", U"zajął", U"zajęła", U"zajmie", U"waży", U"ważyło",
              U"ważył", U"ważyła",
              // «Dodać 1 szkl. mleka» dodać jedną szklankę.
              U"dodać", U"dodaj", U"dodajemy", U"wlać", U"wlej", U"wlewamy", U"wsypać", U"wsyp", U"wsypujemy", U"dolać",
              U"dolej", U"wziąć", U"weź", U"przyjmować", U"przyjmuj", U"brać", U"stosować"},
             {U"to", U"tylko", U"prawie", U"jeszcze"}, {U"ile"}))) {
        const size_t noun_end = words->find(' ', ONE.size());
        const size_t last = (noun_end == std::string::npos ? words->size() : noun_end) - 1;
        if ((*words)[last] == 'a') {
            std::string rest = words->substr(last + 1);
            // An adjective after the noun agrees: «1 IU» jedną jednostkę międzynarodową.
            if (common::ends_with(rest, "owa")) {
                rest.replace(rest.size() - 1, 1, "ą");
            }
            *words = "jedną " + words->substr(ONE.size(), last - ONE.size()) + "ę" + rest;
        }
    }
    if (words) {
        candidate.text = name_tag(*words);
    }
}

}  // namespace talvex_textnorm::lang::pl::branches
