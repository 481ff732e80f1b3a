/*
 * Joins the Spanish taggers and verbalizers into one grammar object. A text is first rewritten by
 * a long list of small steps that respell special notations; then Union, a formula reader and an
 * IBAN reader offer weighted candidates, and Punct adds marks and range dashes. A candidate
 * records its end, weight and identifier, from which materialize later recovers the text. The
 * token's fields go to verbalize, which picks a verbalizer by class name. One static instance
 * serves the whole program, while several taggers keep per-text state that Union resets at
 * position 0.
 */
#include "mod.h"

#include "taggers/cardinal.h"
#include "taggers/date.h"
#include "taggers/decimals.h"
#include "taggers/electronic.h"
#include "taggers/fraction.h"
#include "taggers/measure.h"
#include "taggers/money.h"
#include "taggers/ordinal.h"
#include "taggers/range.h"
#include "taggers/telephone.h"
#include "taggers/time.h"
#include "taggers/whitelist.h"
#include "taggers/word.h"
#include "verbalizers/verbalizers.h"

#include "../common.h"
#include "../punctuation.h"

#include "../../fatal.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::es {

namespace {

constexpr common::MonthNames MONTH_NAMES = {U"enero",      U"febrero", U"marzo",     U"abril",
                                            U"mayo",       U"junio",   U"julio",     U"agosto",
                                            U"septiembre", U"octubre", U"noviembre", U"diciembre"};

// Indexed by the digit's value: DIGIT_NAMES[0] is "cero".
constexpr std::array<std::u32string_view, 10> DIGIT_NAMES = {U"cero",  U"uno",  U"dos",   U"tres", U"cuatro",
                                                             U"cinco", U"seis", U"siete", U"ocho", U"nueve"};

constexpr int64_t PUNCT_WEIGHT = 2100000;
// Leaves room for 1000 local identifiers per member: a MONEY reading with local identifier 7
// becomes 8 * 1000 + 7 = 8007, and division and remainder give the two parts back. A member whose
// own identifiers reached 1000 would be taken for the next one.
constexpr int32_t MEMBER_STRIDE = 1000;

// The union's members in their fixed order; the member number enters the candidate
// identifiers.
enum Member : size_t {
    // Moving a member changes its identifiers and its turn in the run below; the constructor fills
    // the table by these names, so it needs no matching order.
    WHITELIST,
    TIME,
    MEASURE,
    CARDINAL,
    FRACTION,
    DATE,
    ORDINAL,
    DECIMAL,
    MONEY,
    TELEPHONE,
    ELECTRONIC,
    WORD,
    // No member: it is the size of the table, 12, and so the first number free for the signed
    // readings.
    MEMBER_COUNT,
};
// The identifiers of an amount of money after a minus sign and of a measure after a plus sign,
// the member's own after these.
constexpr int32_t MINUS_MONEY = static_cast<int32_t>(MEMBER_COUNT);
// MINUS_MONEY is 12 and this is 13, so a negative amount with local identifier 7 has 12007. Both
// numbers lie past the members and have no entry in members_.
constexpr int32_t PLUS_MEASURE = MINUS_MONEY + 1;

// Asks the taggers in turn for readings at a position and stamps each reading's identifier with
// the tagger's number. The work is split: candidates gathers the readings, materialize fills in
// the text of one of them. Both methods are const, yet the taggers' memos and stashes change under
// them, so the work on one text has to be finished before position 0 of another is asked for.
class Union : public lattice::Classifier {
public:
    // The table points at this object's own fields, so a copy would still point at the first
    // object's taggers. A new member needs an entry here: the table starts out null, and
    // candidates calls through it unchecked.
    Union() {
        members_[WHITELIST] = &whitelist_;
        members_[TIME] = &time_;
        members_[MEASURE] = &measure_;
        members_[CARDINAL] = &cardinal_;
        members_[FRACTION] = &fraction_;
        members_[DATE] = &date_;
        members_[ORDINAL] = &ordinal_;
        members_[DECIMAL] = &decimal_;
        members_[MONEY] = &money_;
        members_[TELEPHONE] = &telephone_;
        members_[ELECTRONIC] = &electronic_;
        members_[WORD] = &word_;
    }

    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override {
        // A token starts at the beginning of the text or just after a boundary character, not
        // inside a word.
        if (pos > 0 && !is_boundary(chars[pos - 1])) {
            return;
        }
        // Position 0 marks a new text. The memos and stashes are kept outside the tagger objects
        // and may hold results of the last text, so this call has to come first; starting a text
        // at a later position would read them stale.
        if (pos == 0) {
            taggers::decimals::reset_memo(chars.size());
            taggers::measure::reset_memo(chars);
            taggers::electronic::reset_memo();
            taggers::word::reset_memo();
            taggers::date::reset_stash();
            taggers::money::reset_stash();
            taggers::money::reset_ahead(chars);
            taggers::time::reset_stash();
        }
        // A minus sign before an amount of money, "-200 €", and a plus sign before a measure, "+4
        // °C": menos or más before the reading.
        if (common::minus_before_money(chars, pos, U"€$£¥")) {
            // A signed reading does not stop the loop below: readings that start at the sign
            // itself are gathered as well.
            signed_member(chars, pos, MONEY, MINUS_MONEY, out);
        }
        // A digit must follow at once, so "+ 4" and a plus at the end of the text are left out.
        if (chars[pos] == '+' && pos + 1 < chars.size() && taggers::cardinal::is_digit(chars[pos + 1])) {
            signed_member(chars, pos, MEASURE, PLUS_MEASURE, out);
        }
        for (size_t m = 0; m < MEMBER_COUNT; ++m) {
                // Remembers where this member's readings begin, so that the filter below leaves
                // those of earlier members alone.
                const size_t first = out.size();
            Sink sink = Sink::collecting(out);
            members_[m]->run(chars, pos, sink);
            // Closes the gaps in place: kept is the next free slot, and readings that end inside a
            // word are overwritten or cut off at the end.
            size_t kept = first;
            for (size_t k = first; k < out.size(); ++k) {
                // The length test comes first, as a reading may end at the end of the text, where
                // there is no character to look at.
                if (out[k].end < chars.size() && !is_boundary(chars[out[k].end])) {
                    continue;
                }
                // Done once for each kept reading; materialize undoes it, so both must use the
                // same stride.
                out[k].id += static_cast<int32_t>(m) * MEMBER_STRIDE;
                // Skips the move of an element onto itself, which could lose its text.
                if (kept != k) {
                    out[kept] = std::move(out[k]);
                }
                ++kept;
            }
            out.resize(kept);
        }
    }

    // Recovers the text of a candidate that this class offered for the same chars and the same
    // start. It first asks the member's recall for a stored text, then falls back to running the
    // member again; either way the taggers' state must still be that of this text.
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override {
        const int32_t m = candidate.id / MEMBER_STRIDE;
        // For the identifier 12007, m is 12 and the local identifier 7.
        const int32_t local_id = candidate.id - m * MEMBER_STRIDE;
        if (m == MINUS_MONEY || m == PLUS_MEASURE) {
            const Member member = m == MINUS_MONEY ? MONEY : MEASURE;
            // The member's own identifier is rebuilt, 12007 becoming 8007, and the weight is
            // passed on unchanged because signed_member adds nothing to it. The reading starts one
            // character later, after the sign.
            lattice::Candidate signed_reading{std::string(), candidate.end, candidate.weight,
                                              static_cast<int32_t>(member) * MEMBER_STRIDE + local_id};
            materialize(chars, start + 1, signed_reading);
            // Yields two tokens, the sign as a name and then the amount, with the token break
            // between them.
            candidate.text = name_tag(m == MINUS_MONEY ? "menos" : "m\xC3\xA1s") + std::string(common::TOKEN_BREAK) +
                             signed_reading.text;
            return;
        }
        // Reached by an identifier that candidates did not give; without the check the table would
        // be read out of bounds.
        if (m < 0 || m >= static_cast<int32_t>(MEMBER_COUNT)) {
            fatal("materialize: candidate of no union member");
        }
        const Lazy & member = *members_[static_cast<size_t>(m)];
        // An empty answer is normal and leads to the re-run below.
        if (std::optional<std::string> text = member.recall(chars, start, candidate.end, candidate.weight, local_id)) {
            candidate.text = std::move(*text);
            return;
        }
        // End, weight and local identifier together name the wanted reading. The member must
        // therefore give the same readings on every run over the same text; one that depended on
        // changed state would not be found again.
        Sink sink = Sink::targeting(candidate.end, candidate.weight, local_id);
        member.run(chars, start, sink);
        if (!sink.captured()) {
            fatal("materialize: the re-run pushes the explored reading");
        }
        candidate.text = std::move(*sink.captured());
    }

private:
    // The readings of `member` after the sign at `pos` that end at a boundary, as `id`'s.
    void signed_member(std::u32string_view chars, size_t pos, Member member, int32_t id,
                       std::vector<lattice::Candidate> & out) const {
        // Same filter as in candidates, run one position after the sign. The identifiers take the
        // number given as id instead of the member's, so materialize can tell that the sign was
        // there. An end is counted in the whole text, so it needs no shift.
        const size_t first = out.size();
        Sink sink = Sink::collecting(out);
        members_[member]->run(chars, pos + 1, sink);
        size_t kept = first;
        for (size_t k = first; k < out.size(); ++k) {
            if (out[k].end == chars.size() || is_boundary(chars[out[k].end])) {
                // A plain copy, harmless when both indexes are equal, and made before the
                // identifier is changed so that the stamp lands on the kept slot.
                out[kept] = out[k];
                out[kept++].id += id * MEMBER_STRIDE;
            }
        }
        out.resize(kept);
    }

    taggers::whitelist::Whitelist         whitelist_;
    taggers::time::Time                   time_;
    taggers::measure::Measure             measure_;
    taggers::cardinal::Cardinal           cardinal_;
    taggers::fraction::Fraction           fraction_;
    taggers::date::Date                   date_;
    taggers::ordinal::Ordinal             ordinal_;
    taggers::decimals::Decimal            decimal_;
    taggers::money::Money                 money_;
    taggers::telephone::Telephone         telephone_;
    taggers::electronic::Electronic       electronic_;
    taggers::word::Word                   word_;
    // Indexed by Member. The pointers are not owned; they go to the fields above, which live as
    // long as this object.
    std::array<const Lazy *, MEMBER_COUNT> members_{};
};

using common::nbsp_as_space;

// Telephone parts arrive as words; they are only joined.
std::optional<std::string> telephone(const tag::FieldList & fields) {
    // Takes the fields in a fixed order: an optional country_code, a number_part that must be
    // there, an optional extension. Another field in their place or one too many gives no text.
    common::Fields f(fields);
    std::string out;
    // The key is looked at before take, since a missing code is allowed while an unreadable one is
    // refused.
    if (!fields.empty() && fields[0].key == "country_code") {
        const std::optional<std::string_view> code = f.take("country_code");
        if (!code) {
            return std::nullopt;
        }
        out.append(*code).append(" ");
    }
    std::optional<std::string_view> number = f.take("number_part");
    if (!number) {
        return std::nullopt;
    }
    // Drops one closing blank, which would double the blank before an extension; a part that is a
    // single blank is kept.
    if (number->size() > 1 && number->back() == ' ') {
        number->remove_suffix(1);
    }
    out += *number;
    if (!f.at_end()) {
        // Whatever is left here has to be the extension.
        const std::optional<std::string_view> extension = f.take("extension");
        if (!extension) {
            return std::nullopt;
        }
        out.append(" ").append(*extension);
    }
    if (!f.at_end()) {
        return std::nullopt;
    }
    return out;
}

// The marks, and the dash of a number range read as a word.
class Punct final : public lattice::Classifier {
public:
    Punct() : marks_(common::Punctuation::en(PUNCT_WEIGHT)) {}

    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override {
        // Dash readings go into the list ahead of the marks' readings, and both kinds come back to
        // materialize, which hands them to marks_.
        taggers::range::candidates(chars, pos, out);
        marks_.candidates(chars, pos, out);
    }
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override {
        marks_.materialize(chars, start, candidate);
    }
    // The same marks decide token boundaries outside ASCII.
    const common::Punctuation & marks() const { return marks_; }

private:
    common::Punctuation marks_;
};

// "1:32.456": a lap time's thousandths after a point, written with the comma the race-time reader
// takes ("1:32,456"); a scale's "1:25.000" or "1:12.500" stays.
std::optional<std::u32string> lap_time_points(std::u32string_view chars) {
    std::optional<std::u32string> out;
    for (size_t i = 0; i < chars.size(); ++i) {
        // On "1:32.456" from i = 0, colon is 1, point is 4, and the run after the point ends at 8.
        const size_t colon = common::digit_run_end(chars, i);
        // A digit run after a letter, digit, colon, point or comma is part of something longer,
        // such as the minutes of "2:01:32.456".
        const bool free = i == 0 || !(common::is_alphanumeric(chars[i - 1]) || text::among(U":.,", chars[i - 1]));
        const size_t point = colon + 3;
        // Asks for one or two digits, a colon, two digits below 60, a point and exactly three
        // digits. The run after the colon is measured before chars[colon + 1] is read, which
        // proves that this index exists. A lone 1 before the colon with a last group ending in 00
        // is taken for a scale. What follows must be neither a letter or digit nor a colon.
        const bool shape = free && colon > i && colon - i <= 2 && common::char_at(chars, colon) == ':' &&
                           common::digit_run_end(chars, colon + 1) == point && chars[colon + 1] < '6' &&
                           common::char_at(chars, point) == '.' &&
                           common::digit_run_end(chars, point + 1) == point + 4 &&
                           !(chars.substr(point + 2, 2) == U"00" && colon == i + 1 && chars[i] == '1') &&
                           !(common::char_at(chars, point + 4) != 0 &&
                             (common::is_alphanumeric(chars[point + 4]) || chars[point + 4] == ':'));
        if (shape) {
            // Copied on the first hit alone, so a text without lap times costs no copy and answers
            // with nothing.
            if (!out) {
                out = std::u32string(chars);
            }
            (*out)[point] = ',';
        }
        // Goes to the end of the digit run, so that its later digits are not tried as starts.
        i = std::max(i, colon > i ? colon : i);
    }
    return out;
}

// A heart's rate in ppm after its word, "frecuencia cardíaca de 150 ppm": pulsaciones por
// minuto, no partes por millón.
std::optional<std::u32string> heart_rate_ppm(std::u32string_view chars) {
    std::optional<std::u32string> out;
    // Everything before copied has been written to out; the rest of chars is appended at the end.
    // A replacement changes the length, so positions are kept in chars, not in out.
    size_t copied = 0;
    for (size_t at = chars.find(U"ppm"); at != std::u32string_view::npos; at = chars.find(U"ppm", at + 3)) {
        // One past the last digit, with one blank allowed: for "150 ppm" at is 4 and digit 3, so
        // chars[2] is tested.
        const size_t digit = at > 0 && chars[at - 1] == ' ' ? at - 1 : at;
        // The test for 0 keeps digit - 1 from wrapping below the start. The test after the unit
        // leaves a longer word that begins with ppm alone.
        if (digit == 0 || !common::is_ascii_digit(chars[digit - 1]) ||
            common::is_alphanumeric(common::char_at(chars, at + 3)) ||
            !common::word_in_clause_before(chars, at, {U"cardíaca", U"cardiaca", U"pulso", U"pulsaciones", U"FC"})) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, at - copied));
        out->append(U"pulsaciones por minuto");
        copied = at + 3;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A cartridge's calibre, ".308 Win." or "Calibre .22", as hunters say it ("308 Winchester").
std::optional<std::u32string> calibres_named(std::u32string_view chars) {
    return common::calibres_named(chars, common::CALIBRE_MAKERS, {U"calibre", U"Calibre"});
}

// A printer's speed in ppm, "Impresora láser 25 ppm": páginas por minuto where the text names a printer;
// elsewhere ppm stays parts per million.
std::optional<std::u32string> printer_speeds(std::u32string_view chars) {
    // The stems leave out the first letter, so one entry suits "Impresora" and "impresora" alike.
    return common::printer_speeds_as(chars, {U"mpresora", U"mprim", U"otocopiadora"}, U"páginas por minuto");
}

// The text with the point of a particle size written as a comma, "PM2.5" as "PM2,5", which
// reads its decimal: PM dos coma cinco. Nothing when it holds none.
std::optional<std::u32string> particle_points(std::u32string_view chars) {
    std::optional<std::u32string> out;
    for (size_t p = chars.find(U"PM"); p != std::u32string_view::npos; p = chars.find(U"PM", p + 2)) {
        size_t d = p + 2;
        // Takes at most two digits, so PM10 fits, while PM100 stops at its last digit, where a
        // point is needed.
        while (d < chars.size() && d - p < 4 && common::is_ascii_digit(chars[d])) {
            ++d;
        }
        // In "PM2.5" d is 3, the point. One digit must follow it and no further letter or digit,
        // so "PM2.55" stays, as does a PM at the end of a longer word.
        if (d == p + 2 || (p > 0 && common::is_alphanumeric(chars[p - 1])) || common::char_at(chars, d) != '.' ||
            !common::is_ascii_digit(common::char_at(chars, d + 1)) ||
            common::is_alphanumeric(common::char_at(chars, d + 2))) {
            continue;
        }
        // A comma takes the place of a point, so the length holds and positions in chars fit out
        // as well.
        if (!out) {
            out.emplace(chars);
        }
        (*out)[d] = ',';
    }
    return out;
}

// A date with its month in Roman numerals, "3-V-1975" or "3.V.1975", written with the month's
// name: "3 de mayo de 1975". The day has one or two digits up to 31, the year four; the same
// hyphen, point or slash parts them, no letter or digit stands around it.
std::optional<std::u32string> roman_month_dates(std::u32string_view chars) {
    static constexpr std::u32string_view MONTHS[] = {U"enero",      U"febrero", U"marzo",     U"abril",
                                                     U"mayo",       U"junio",   U"julio",     U"agosto",
                                                     U"septiembre", U"octubre", U"noviembre", U"diciembre"};
    // Same order as MONTHS: the index found here picks the name there.
    static constexpr std::u32string_view NUMERALS[] = {U"I",   U"II",   U"III", U"IV", U"V",  U"VI",
                                                       U"VII", U"VIII", U"IX",  U"X",  U"XI", U"XII"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    // The shortest date, "3-V-1975", has eight characters, so a start needs seven more after it.
    for (size_t p = 0; p + 7 < chars.size(); ++p) {
        if (!common::is_ascii_digit(chars[p]) || (p > 0 && common::is_alphanumeric(chars[p - 1]))) {
            continue;
        }
        const size_t day_end = common::digit_run_end(chars, p);
        const char32_t mark = common::char_at(chars, day_end);
        // Moves on past the whole run, so "1234-V-1975" is not tried again from its last digits.
        if (day_end - p > 2 || !text::among(U"-./", mark)) {
            p = day_end;
            continue;
        }
        // Reads up to five letters, one more than the longest numeral, VIII; a longer run then
        // matches no numeral.
        size_t roman_end = day_end + 1;
        while (roman_end < chars.size() && roman_end < day_end + 6 && text::among(U"IVX", chars[roman_end])) {
            ++roman_end;
        }
        const std::u32string_view numeral = chars.substr(day_end + 1, roman_end - day_end - 1);
        // 12 means not found, which an empty numeral gives too; it is refused below before MONTHS
        // is indexed.
        const size_t month =
            static_cast<size_t>(std::find(std::begin(NUMERALS), std::end(NUMERALS), numeral) - std::begin(NUMERALS));
        const size_t year_end = common::digit_run_end(chars, roman_end + 1);
        // The run holds one or two digits here, so stoi cannot throw.
        const int day = std::stoi(std::string(chars.begin() + p, chars.begin() + day_end));
        // An end five past the numeral means the mark and exactly four year digits; comparing with
        // mark refuses mixed forms such as "3-V.1975".
        if (month == 12 || common::char_at(chars, roman_end) != mark || year_end != roman_end + 5 ||
            common::is_alphanumeric(common::char_at(chars, year_end)) || day < 1 || day > 31) {
            p = day_end;
            continue;
        }
        if (!out) {
            out.emplace();
        }
        // For "3-V-1975" day_end is 1 and roman_end 3: "3" is copied, then " de mayo de ", then
        // the four digits from 4 on.
        out->append(chars.substr(copied, day_end - copied)).append(U" de ").append(MONTHS[month]).append(U" de ");
        out->append(chars.substr(roman_end + 1, 4));
        copied = year_end;
        // One less than the end, as the loop adds one.
        p = year_end - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with each size "S" after "talla" or "tallas" and a blank, or before the sizes "M" and
// more of a list ("S, M, L"), written as its letter's name, so that it reads as no south:
// "Talla S" as "Talla ese". Nothing when the text holds none.
std::optional<std::u32string> small_sizes_named(std::u32string_view chars) {
    static constexpr std::u32string_view SIZE_WORDS[] = {U"talla", U"Talla", U"tallas", U"Tallas"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = chars.find('S'); i != std::u32string_view::npos; i = chars.find('S', i + 1)) {
        // Keeps the S of "Sol" or "XS" from being taken for a size.
        const bool alone = (i == 0 || !common::is_alphanumeric(chars[i - 1])) &&
                           !common::is_alphanumeric(common::char_at(chars, i + 1));
        // The pattern needs a comma after the M, so "S, M, L" counts as a list and "S, M" does
        // not.
        const bool listed = common::starts_with(chars, i + 1, U", M, ");
        if (!alone || (!listed && !common::any_word_before(chars, i, SIZE_WORDS))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        // For "Talla S" the S is at 6: "Talla " is copied, then the name.
        out->append(chars.substr(copied, i - copied)).append(U"ese");
        copied = i + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with the month of a day past 12 over a slash after an article written with two digits
// ("el 15/5" as "el 15/05"), which reads as a date, no fraction: el quince de mayo. The day has
// two digits up to 31, the month one; no letter or digit after it, nor a slash or a point before
// a digit (a year's "15/5/2024").
std::optional<std::u32string> day_slash_months_padded(std::u32string_view chars) {
    static constexpr std::u32string_view ARTICLES[] = {U"el", U"El", U"del", U"Del", U"al", U"Al"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find('/'); slash != std::u32string_view::npos; slash = chars.find('/', slash + 1)) {
        // The length test comes first, since the two characters before the slash are read next.
        if (slash < 2 || !common::is_ascii_digit(chars[slash - 1]) || !common::is_ascii_digit(chars[slash - 2]) ||
            !common::any_word_before(chars, slash - 2, ARTICLES)) {
            continue;
        }
        const int day = (chars[slash - 2] - '0') * 10 + (chars[slash - 1] - '0');
        const char32_t month = common::char_at(chars, slash + 1);
        const char32_t after = common::char_at(chars, slash + 2);
        // A day up to 12 is left as it is. In "15/5/2024" after is a slash with a digit behind it,
        // so the short date is not cut out of the long one; "15/5." at the end of a sentence still
        // counts.
        if (day < 13 || day > 31 || month < '1' || month > '9' || common::is_alphanumeric(after) ||
            (text::among(U"/.", after) && common::is_ascii_digit(common::char_at(chars, slash + 3)))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        // Copies through the slash and adds the 0; the month's own digit comes with the next copy,
        // so "el 15/5" gives "el 15/05".
        out->append(chars.substr(copied, slash + 1 - copied)).push_back('0');
        copied = slash + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A number said alone, as an IBAN's check digits or a tyre's size are.
std::optional<std::string> number_said_alone(std::string_view digits) {
    // Turns the cardinal tagger's words, which may end in the short form used before a noun, into
    // those of a number with no noun. Digits the tagger cannot read give nothing.
    const std::optional<taggers::cardinal::Reading> number = taggers::cardinal::number(digits);
    if (!number) {
        return std::nullopt;
    }
    // Said alone, "noventa y un" ends in "uno".
    if (common::ends_with(number->words, "veintiún")) {
        // The ending "ún" is three bytes in UTF-8, as ú takes two: "veintiún" is cut to "veinti"
        // before "uno" is added, which also drops the accent.
        return number->words.substr(0, number->words.size() - 3) + "uno";
    }
    return common::ends_with(number->words, " un") ? number->words + "o" : number->words;
}

// The Spanish name of an ASCII capital, as a code spelled out says it: "L" as "ele".
std::optional<std::string> letter_name(std::string_view letter) {
    // In alphabetical order without ñ, 26 names, so a letter's distance from A is its index: L is
    // 11, "ele".
    static constexpr std::string_view NAMES[] = {
        "a",   "be", "ce", "de", "e",    "efe", "ge", "hache", "i",   "jota",      "ka",    "ele", "eme",
        "ene", "o",  "pe", "cu", "erre", "ese", "te", "u",     "uve", "uve doble", "equis", "ye",  "zeta"};
    // Refuses small letters, digits and characters of more than one byte, which would index
    // outside the names.
    if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z') {
        return std::nullopt;
    }
    return std::string(NAMES[letter[0] - 'A']);
}

// The Spanish grammar as the pipeline sees it: pre_classify respells the text, the classifiers and
// punct offer readings of it, and verbalize says one token.
class Es : public pipeline::Grammar {
public:
  // classifiers_ holds addresses of this object's own fields, so an Es must not be copied or
  // moved; es() keeps the one instance in place. Formulas and IBANs are given the same figure,
  // 1010000.
  Es()
      : formula_({"es igual a", "al cuadrado", "al cubo", common::spaced_letters}, 1010000),
        ibans_({"cero", "uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"}, number_said_alone,
               U"ES", 22, 1010000) {
      classifiers_.push_back(&union_);
      classifiers_.push_back(&formula_);
      classifiers_.push_back(&ibans_);
  }

    std::string_view              code() const override { return "es"; }
    lattice::Shape                shape() const override { return lattice::Shape::of(0); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier *   punct() const override { return &punct_; }
    // A result spaced between its teams reads as glued: "Real Madrid 2 - 1 Barcelona".
    // A degree sign spaced from its scale reads as glued: "25º C"; "entre 15,5-20 °C" reads "y" at its dash,
    // "1,2–3,4" "a";
    // "3 kg x 2,49 €" reads "por" at its x, so does a screw's size: "M6x40".
    // An oil's grade reads its W as a letter: "5W-30"; a unit after a scale word its name.
    // A lens's aperture reads its letter and number: "f/2.8"; a gap to a leader its minutes and
    // seconds: "+1:05"; a Roman month its name: "3-V-1975"; a particle size its decimal: "PM2.5";
    // a comparison sign glued to a number reads as spaced: "<0,5 g"; a hex literal its digits:
    // "0x80070005"; a duration's minutes and seconds their numbers: "2 h 01 min 09 s".
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override {
        // The order of the list matters where one notation contains another or where a step writes
        // what a later one reads. A step takes the text and answers with a rewritten copy, or with
        // nothing when it found nothing to change, as the local functions above do. A new step
        // belongs before those that would take a part of its notation.
        return common::rewrite_in_turn(
            chars, std::nullopt,
            {// "Dec −05° 23′ 28″": an angle with blanks or a sign reads glued, its sign said.
             [](std::u32string_view c) {
                 return common::signed_angles_as(
                     c, {U"menos", U"más", /*zeros_kept=*/true, /*primes_only=*/true, U" .,;:!?)"});
             },
             // "50/60 Hz": two mains frequencies, no fraction.
             [](std::u32string_view c) { return common::slashed_frequencies_as(c, U"o"); },
             // "−4/+6 s": a watch's rate, from its loss to its gain.
             [](std::u32string_view c) { return common::signed_slash_pairs_as(c, {U"a"}); },
             // "ETA 14:35Z": a clock in UTC before its zulu.
             [](std::u32string_view c) { return common::zulu_times_as(c, U"zulú", /*hours_and_minutes_only=*/true); },
             // "7a+": a sport climbing grade's plus.
             [](std::u32string_view c) {
                 return common::sport_climbing_grades_as(c, {U"más", letter_name});
             },
             // "UIAA VI+": a climbing grade in Roman numerals, its sign said.
             [](std::u32string_view c) {
                 return common::climbing_grades_said(c, {U"UIAA", U"grado", U"Grado"}, {}, true, true, U"más",
                                                     U"menos");
             },
             // "Rumbo 090°": a heading's degrees without their leading zero.
             [](std::u32string_view c) { return common::degree_zeros_dropped(c); },
             // "316L": a steel's grade, no litres.
             [](std::u32string_view c) { return common::steel_grades_as(c, U"ele"); },
             // A test statistic's symbol before its sign: "χ²(2) = 8,34" chi cuadrado dos igual a.
             [](std::u32string_view c) {
                 return common::statistic_symbols_named(c, {{U"χ²", U"chi cuadrado"}, {U"t", U"t"}, {U"F", U"F"}},
                                                        U"igual a", common::StatisticFreedoms::apart, false);
             },
             // "Tiempo restante 1:25 h": una hora y veinticinco minutos left, no clock.
             [](std::u32string_view c) {
                 return common::times_left_after_words_as(
                     c, {U"tiempo restante", U"Tiempo restante", U"tiempo restante:", U"Tiempo restante:"}, U" h y ",
                     U" min", true, true);
             },
             // "λ = 532 nm", "η = 0,85": a Greek letter as a symbol, by its name.
             [](std::u32string_view c) {
                 // Small letters alone are in the table; one that is not listed, such as π, gets
                 // no name from it.
                 return common::greek_symbols_named(c,
                                                    {{U"α", U"alfa"},
                                                     {U"β", U"beta"},
                                                     {U"γ", U"gamma"},
                                                     {U"δ", U"delta"},
                                                     {U"ε", U"épsilon"},
                                                     {U"η", U"eta"},
                                                     {U"θ", U"theta"},
                                                     {U"λ", U"lambda"},
                                                     {U"ρ", U"ro"},
                                                     {U"σ", U"sigma"},
                                                     {U"τ", U"tau"},
                                                     {U"φ", U"fi"},
                                                     {U"ω", U"omega"}},
                                                    letter_name);
             },
             // "UN 1203": a dangerous good's number, digit by digit.
             [](std::u32string_view c) {
                 return common::code_digits_after_words_named(c, {U"UN"}, DIGIT_NAMES, U"", 4);
             },
             // "x32010": a guitar grip, string by string.
             [](std::u32string_view c) { return common::guitar_grips_apart(c, U"equis", DIGIT_NAMES, false); },
             // "relación 1:16,7": uno a dieciséis coma siete, no race time.
             [](std::u32string_view c) {
                 // Stems, not whole words: "proporci" begins both proporción and proporciones,
                 // "relaci" both relación and relaciones.
                 return common::ratio_colons_as(c, {U"dilu", U"proporci", U"escala", U"relaci", U"mezcl", U"ratio"},
                                                {U"de", U"a", U"en"}, U"a");
             },
             [](std::u32string_view c) { return common::tyre_sizes_said(c, U"barra", number_said_alone, letter_name); },
             [](std::u32string_view c) { return common::isins_spelled(c, letter_name, DIGIT_NAMES); }, calibres_named,
             [](std::u32string_view c) {
                 // The micro prefix is listed twice, as the micro sign and as the Greek letter mu,
                 // which look alike but are different characters. The capacitances stand in the
                 // first list alone.
                 return common::measure_slashes_as(
                     c, {U"V", U"A", U"mA", U"kV", U"kA", U"m", U"min", U"µF", U"μF", U"nF", U"pF"},
                     {U"V", U"A", U"mA", U"kV", U"kA", U"m", U"min"}, U",.", U" , ");
             },
             // 37-622: a tyre's ETRTO size, no range.
             [](std::u32string_view c) { return common::tyre_etrto_sizes_as(c, U" , "); },
             // 700×25C: a road tyre's rim and width, no unit in its letter.
             [](std::u32string_view c) { return common::rim_tyre_sizes_as(c, U"C"); },
             [](std::u32string_view c) {
                 return common::size_pairs_after_words_as(c, {U"Platos", U"platos"}, U" ");
             },
             [](std::u32string_view c) {
                 return common::grade_signs_as(c, {U"energética", U"Clase", U"clase"}, U"más", U"menos");
             },
             [](std::u32string_view c) {
                 return common::thermal_transmittance_units_as(c, U"vatios por metro cuadrado kelvin");
             },
             [](std::u32string_view c) { return common::grouped_shares_of_totals_as(c, U".", U"de"); },
             [](std::u32string_view c) {
                 return common::digit_first_plates_spelled(c, {U"matrícula", U"Matrícula", U"placa", U"Placa"},
                                                           letter_name, DIGIT_NAMES);
             },
             [](std::u32string_view c) { return common::processor_models_apart(c, letter_name); },
             [](std::u32string_view c) { return common::concrete_classes_apart(c, U"ce", U"barra"); },
             [](std::u32string_view c) { return common::letter_ranges_as(c, letter_name, U"a"); },
             [](std::u32string_view c) {
                 // The names run from the first quarter to the fourth, the order of the digits 1
                 // to 4.
                 return common::lettered_quarters_named(
                     c, U'T', {U"primer trimestre", U"segundo trimestre", U"tercer trimestre", U"cuarto trimestre"},
                     U"de");
             },
             [](std::u32string_view c) {
                 // Plural and singular both map to "de pulgada", as a fraction of an inch takes
                 // the singular: tres cuartos de pulgada.
                 return common::fraction_units_as(c, {{U"pulgadas", U"de pulgada"}, {U"pulgada", U"de pulgada"}}, U"");
             },
             [](std::u32string_view c) { return common::filtration_rate_units_as(c, U"mililitros por minuto por"); },
             [](std::u32string_view c) {
                 // An inverse unit is a division by that unit, hence "por" and the singular.
                 return common::inverse_units_as(c,
                                                 {{U"mol", U"por mol"}, {U"s", U"por segundo"}, {U"K", U"por kelvin"}});
             },
             [](std::u32string_view c) { return common::reaction_signs_as(c, U"+", U"produce"); },
             [](std::u32string_view c) { return common::delta_signs_as(c, U"delta", U"es igual a"); },
             [](std::u32string_view c) { return common::dose_schedule_dashes_as(c, U" , "); },
             [](std::u32string_view c) {
                 return common::fold_counts_before_words_as(c, {U"al día", U"por día", U"a la semana", U"por semana"},
                                                            U"x", U"veces");
             },
             [](std::u32string_view c) { return common::month_point_years_named(c, MONTH_NAMES, U" de "); },
             [](std::u32string_view c) {
                 return common::value_arrows_as(c, {U"alto", U"bajo", U"subida", U"bajada"});
             },
             [](std::u32string_view c) {
                 return common::standard_years_apart(c, {U"ISO", U"EN", U"IEC", U"ISO/IEC", U"UNE"}, U" de ");
             },
             [](std::u32string_view c) { return common::court_case_numbers_as(c, letter_name, U"barra"); },
             [](std::u32string_view c) {
                 // The digit names are the same ten, in the same order, as in DIGIT_NAMES; they
                 // are written out here and in two later steps, so a change of wording has to
                 // reach them all.
                 return common::codes_after_words_spelled(
                     c,
                     {U"Localizador", U"localizador", U"reserva", U"Reserva", U"seguimiento", U"envío", U"PNR", U"Lote",
                      U"lote", U"VIN", U"bastidor", U"Bastidor"},
                     letter_name,
                     {U"cero", U"uno", U"dos", U"tres", U"cuatro", U"cinco", U"seis", U"siete", U"ocho", U"nueve"});
             },
             [](std::u32string_view c) {
                 return common::durations_after_words(c, {U"duración", U"Duración"}, {U"h", U"min", U"s"},
                                                      {U"h", U"horas"});
             },
             common::counted_capitals_apart, common::times_before_capital_words_dropped,
             [](std::u32string_view c) { return common::chroma_subsamplings_as(c, U" ", U""); },
             [](std::u32string_view c) {
                 return common::quarters_before_years_named(
                     c, {U"primer trimestre", U"segundo trimestre", U"tercer trimestre", U"cuarto trimestre"}, U"de");
             },
             [](std::u32string_view c) { return common::film_speed_ranges_as(c, U"a"); },
             [](std::u32string_view c) {
                 return common::extension_marks_as(c, {U"ext", U"Ext"}, U"extensión");
             },
             [](std::u32string_view c) {
                 return common::marks_out_of_as(c, {U"visión", U"agudeza", U"visual", U"visus"}, U"");
             },
             [](std::u32string_view c) { return common::bit_depths_as(c, U"bits", U" "); },
             [](std::u32string_view c) { return common::speaker_sensitivity_slashes_as(c, U" con ", U" a "); },
             common::frame_rate_letters_apart,
             [](std::u32string_view c) { return common::glued_times_before_numbers_as(c, U"×"); },
             [](std::u32string_view c) { return common::lettered_measure_dashes_as(c, U"a", U""); },
             [](std::u32string_view c) { return common::times_signs_before_slashes_as(c, U"veces", U"vez"); },
             [](std::u32string_view c) { return common::energy_per_area_years_as(c, U"por", U"año"); },
             [](std::u32string_view c) { return common::update_numbers_apart(c); },
             [](std::u32string_view c) {
                 return common::numbers_paired_after_words_as(c, {U"foto", U"carta", U"imagen"}, U" de ");
             },
             [](std::u32string_view c) {
                 // Capital and small forms are separate entries, and "Inv." is listed beside "N.º
                 // inv.", which has the same reading.
                 return common::short_labels_before_numbers_named(c, {{U"N.º inv.", U"número de inventario"},
                                                                      {U"Tab.", U"tabla"},
                                                                      {U"tab.", U"tabla"},
                                                                      {U"Inv.", U"número de inventario"},
                                                                      {U"Cat.", U"número de catálogo"},
                                                                      {U"Alt.", U"altura"},
                                                                      {U"alt.", U"altura"},
                                                                      {U"Anch.", U"anchura"},
                                                                      {U"anch.", U"anchura"}});
             },
             [](std::u32string_view c) {
                 return common::amount_slashes_as(c, {U"€", U"$"}, U", ");
             },
             [](std::u32string_view c) {
                 return common::hyphened_references_after_labels_apart(
                     c, {U"Ref.", U"ref.", U"Referencia", U"referencia", U"Póliza", U"póliza", U"n.º"}, U" , ");
             },
             [](std::u32string_view c) {
                 return common::code_digits_after_labels_apart(
                     c, {U"Squawk", U"squawk", U"Transpondedor", U"transpondedor"});
             },
             // "*111#": a service code dialled, its signs said and its digits named, no count.
             [](std::u32string_view c) {
                 return common::service_codes_said(
                     c, U"asterisco", U"almohadilla",
                     {U"cero", U"uno", U"dos", U"tres", U"cuatro", U"cinco", U"seis", U"siete", U"ocho", U"nueve"});
             },
             // "T+00:02:30": a mission's time after its launch.
             [](std::u32string_view c) {
                 // Singular names first, plural second, so that one hour and two hours can differ.
                 return common::countdown_clocks_as(
                     c, U"menos", U"más", {{U"hora", U"minuto", U"segundo"}, {U"horas", U"minutos", U"segundos"}});
             },
             [](std::u32string_view c) { return common::countdown_signs_as(c, U"menos", U"más"); },
             [](std::u32string_view c) { return common::counts_per_hours_as(c, U"cada"); },
             [](std::u32string_view c) {
                 // The plus after the number turns into words before it: "18+ años" as "más de 18
                 // años".
                 return common::counts_plus_before_nouns_as(c, {U"años", U"meses", U"semanas", U"días", U"horas"},
                                                            U"más de ", U"");
             },
             [](std::u32string_view c) {
                 return common::memory_storage_slashes_as(c, {U"GB", U"TB", U"MB"}, U"y");
             },
             [](std::u32string_view c) {
                 return common::three_digit_scores_after_words_as(
                     c, {U"marcador", U"Marcador", U"resultado", U"Resultado", U"ganó", U"perdió"}, U"a");
             },
             // f(x) = 2x − 1: a function's value, "f de x".
             [](std::u32string_view c) { return common::function_values_as(c, U"de"); },
             [](std::u32string_view c) { return common::formula_letters_named(c, U"es igual a", letter_name); },
             [](std::u32string_view c) {
                 return common::serial_number_digits_apart(
                     c, {U"tarjeta terminada en", U"tarjeta acabada en", U"cuenta terminada en"});
             },
             [](std::u32string_view c) { return common::formula_equivalent_suffixes_named(c, U"equivalente"); },
             [](std::u32string_view c) {
                 return common::grouped_number_ranges_as(c, U'.', U"", U"a", {U"entre", U"del"});
             },
             [](std::u32string_view c) {
                 return common::code_groups_after_words_apart(c, {U"microchip", U"Microchip", U"chip", U"n.º", U"nº"}, U"");
             },
             [](std::u32string_view c) {
                 return common::slashed_reference_codes_spelled(c, {U"ref.", U"Ref.", U"referencia", U"Referencia"},
                                                                letter_name, U" , ", U"barra");
             },
             [](std::u32string_view c) {
                 return common::lettered_part_numbers_spelled(
                     c,
                     {U"ref.", U"Ref.", U"referencia", U"Referencia", U"pieza n.º", U"Pieza n.º", U"pieza nº",
                      U"Pieza nº", U"LOTE", U"Lote", U"lote"},
                     letter_name, U" , ");
             },
             [](std::u32string_view c) {
                 return common::mixed_part_numbers_spelled(c, {U"n.º", U"nº", U"N.º", U"Nº"}, letter_name, U" , ");
             },
             // "PAO 12M", "Schnee 45/180 cm", "96 kHz/24 bits", "1 ml/10 kg", "episodio 5/10": months, two
             // depths, a rate and a depth, a dose for a weight, an episode of a season's.
             [](std::u32string_view c) {
                 // The function given for the month word ignores its number and answers "meses"
                 // whatever it is.
                 return common::opened_months_as(
                     c, {U"PAO", U"PAO:"}, [](unsigned) { return std::u32string_view(U"meses"); }, true, true);
             },
             [](std::u32string_view c) {
                 return common::depth_pairs_as(c, {U"cm"}, U" y ", common::spaced_unit_depths());
             },
             [](std::u32string_view c) { return common::unit_slashes_before_counts_as(c, {U"kHz"}, U", "); },
             [](std::u32string_view c) {
                 // A second call of the same step, as the joint differs: a dose is given "por
                 // cada" weight, while a sampling rate is parted from its bit depth by a comma.
                 return common::unit_slashes_before_counts_as(c, {U"ml", U"mL", U"mg", U"g"}, U" por cada ");
             },
             [](std::u32string_view c) { return common::marks_out_of_as(c, {U"episodio"}, U"de"); },
             // "38/42 remontes": lifts open of all.
             [](std::u32string_view c) {
                 return common::counts_of_totals_before_words_as(c, {U"remontes", U"pistas", U"telesillas"}, U"de",
                                                                 true);
             },
             // "Jn 3,16": Juan capítulo tres, versículo dieciséis; a book written whole reads in the grammar.
             [](std::u32string_view c) {
                 // Letters numbered in their title have entries of their own, so "1 Jn" is the
                 // first letter of John and "Jn" the gospel. A book with several abbreviations,
                 // such as Éx and Ex, has one entry for each of them.
                 return common::verse_references_as(
                     c,
                     {{U"Gn", U"Génesis"},
                      {U"Éx", U"Éxodo"},
                      {U"Ex", U"Éxodo"},
                      {U"Lv", U"Levítico"},
                      {U"Nm", U"Números"},
                      {U"Dt", U"Deuteronomio"},
                      {U"Jos", U"Josué"},
                      {U"Sal", U"Salmo"},
                      {U"Prov", U"Proverbios"},
                      {U"Pr", U"Proverbios"},
                      {U"Is", U"Isaías"},
                      {U"Jer", U"Jeremías"},
                      {U"Jr", U"Jeremías"},
                      {U"Ez", U"Ezequiel"},
                      {U"Dn", U"Daniel"},
                      {U"Mt", U"Mateo"},
                      {U"Mc", U"Marcos"},
                      {U"Lc", U"Lucas"},
                      {U"1 Jn", U"primera de Juan"},
                      {U"Jn", U"Juan"},
                      {U"Hch", U"Hechos"},
                      {U"Rom", U"Romanos"},
                      {U"Rm", U"Romanos"},
                      {U"1 Cor", U"primera de Corintios"},
                      {U"2 Cor", U"segunda de Corintios"},
                      {U"1 Co", U"primera de Corintios"},
                      {U"2 Co", U"segunda de Corintios"},
                      {U"Gál", U"Gálatas"},
                      {U"Gá", U"Gálatas"},
                      {U"Ef", U"Efesios"},
                      {U"Flp", U"Filipenses"},
                      {U"Col", U"Colosenses"},
                      {U"Heb", U"Hebreos"},

                      {U"Sant", U"Santiago"},
                      {U"St", U"Santiago"},
                      {U"1 Pe", U"primera de Pedro"},
                      {U"Ap", U"Apocalipsis"}},
                     {U"capítulo", U"versículo", U"versículos", U"del", U"al", U"y siguientes", U"Salmo"});
             },
             [](std::u32string_view c) { return common::clothing_size_slashes_as(c, U", "); }, small_sizes_named,
             [](std::u32string_view c) {
                 return common::letter_size_pairs_apart(c, {U"talla", U"Talla", U"tallas", U"Tallas"},
                                                        common::SizeWordAt::before, U", ");
             },
             // "♩ = 120": a metronome mark.
             [](std::u32string_view c) {
                 return common::metronome_marks_as(c, {{U"♩", U"negra"}}, U"igual a", {false, false});
             },
             common::waist_length_slashes_apart,
             [](std::u32string_view c) {
                 return common::runtime_marks_as_minutes(
                     c, {U"dura", U"duración", U"Duración", U"duración de", U"Duración de", U"película de", U"duró"},
                     U"minutos");
             },
             [](std::u32string_view c) { return common::order_code_signs_as(c, U"n.º"); },
             [](std::u32string_view c) { return common::rating_stars_named(c, U"estrella", U"estrellas"); },
             [](std::u32string_view c) { return common::number_triples_apart(c, {U"NPK"}, U" - "); },
             [](std::u32string_view c) {
                 return common::numbered_letters_apart(
                     c, {U"n.º", U"nº", U"fig.", U"Fig.", U"figura", U"Figura", U"tabla", U"Tabla"});
             },
             [](std::u32string_view c) { return common::order_number_signs_as(c, U"n.º", {U"color"}); },
             [](std::u32string_view c) { return common::rate_at_signs_as(c, U"a"); }, common::alternating_volts,
             [](std::u32string_view c) { return common::pace_blank_before_per_km_dropped(c, true); },
             [](std::u32string_view c) {
                 return common::account_digits_apart(c, {U"cuenta", U"Cuenta", U"cuenta n.º", U"cuenta nº", U"CCC",
                                                         U"cliente", U"contrato", U"seguimiento"});
             },
             common::masked_card_digits_apart,
             [](std::u32string_view c) { return common::sided_angle_points_as(c, U','); }, lap_time_points,
             [](std::u32string_view c) {
                 return common::listed_clock_points_as_colons(c, {U"y", U"o"});
             },
             [](std::u32string_view c) {
                 return common::marks_out_of_as(c, {U"planta", U"piso"}, U"de");
             },
             [](std::u32string_view c) {
                 // One of several calls of marks_out_of_as, kept apart because the word at the
                 // slash differs: none for eyesight, "de" for episodes and floors, "sobre" for
                 // marks, so that "nota 8/10" reads ocho sobre diez.
                 return common::marks_out_of_as(
                     c,
                     {U"nota", U"Nota", U"nota de", U"Nota de", U"calificación", U"calificación de", U"puntuación",
                      U"puntuación de", U"vuelta", U"Vuelta", U"examen", U"sacó"},
                     U"sobre");
             },
             common::decimal_thousands_whole, [](std::u32string_view c) { return common::dice_rolls_as(c, U"de"); },
             [](std::u32string_view c) { return common::split_points_as(c, U','); },
             [](std::u32string_view c) {
                 return common::platform_letters_apart(c, {U"andén", U"Andén", U"vía", U"Vía"});
             },
             [](std::u32string_view c) {
                 // Ranges of dates come before the single dates of the next steps, which could
                 // otherwise take one end of a range.
                 return common::day_month_point_ranges_named(c, MONTH_NAMES, U" de ", U"a", {U"al", U"a"});
             },
             [](std::u32string_view c) {
                 return common::closed_day_months_after_words_named(
                     c,
                     {U"lunes", U"martes", U"miércoles", U"jueves", U"viernes", U"sábado", U"domingo", U"Lunes",
                      U"Martes", U"Miércoles", U"Jueves", U"Viernes", U"Sábado", U"Domingo", U"antes del", U"Antes del",
                      U"hasta el"},
                     MONTH_NAMES, U" de ");
             },
             [](std::u32string_view c) {
                 return common::day_month_points_after_words_named(c, {U"el", U"El", U"del", U"Del", U"al"},
                                                                   MONTH_NAMES, U" de ");
             },
             [](std::u32string_view c) { return common::day_month_point_rejoined(c, U'0'); },
             [](std::u32string_view c) {
                 return common::date_ranges_joined(c, U"a", {U"al", U"a"});
             },
             [](std::u32string_view c) { return common::decimal_slash_as(c, U',', U" sobre "); },
             [](std::u32string_view c) { return common::sign_between_measures(c, U"por"); },
             [](std::u32string_view c) { return common::apertures(c, U',', U"a"); },
             [](std::u32string_view c) { return common::race_gaps(c, U"más", U"min", U"min", U"s", U"s"); },
             common::glue_spaced_scores, common::glue_degree_scale, common::spaced_comparison_signs,
             common::duration_zeros_dropped,
             [](std::u32string_view c) {
                 return common::clock_tenths_as_units(c, U',', {U"las", U"Las", U"la", U"La"}, U"y");
             },
             [](std::u32string_view c) { return common::race_tenths_as_units(c, U','); },
             [](std::u32string_view c) {
                 return common::hex_literal_words(
                     c, {U"cero", U"uno", U"dos", U"tres", U"cuatro", U"cinco", U"seis", U"siete", U"ocho", U"nueve"});
             },
             [](std::u32string_view c) { return common::decimal_range_after(c, U"entre", U"y"); },
             [](std::u32string_view c) { return common::decimal_comma_ranges(c, U"a", U"entre"); },
             [](std::u32string_view c) { return common::decimal_whole_ranges_before_units_as(c, U"", U"a"); },
             [](std::u32string_view c) { return common::times_after_unit(c, U"por"); },
             [](std::u32string_view c) { return common::screw_sizes(c, U"por"); },
             [](std::u32string_view c) { return common::oil_grades(c, U"uve doble"); }, heart_rate_ppm, printer_speeds,
             roman_month_dates, day_slash_months_padded, particle_points,
             [](std::u32string_view c) {
                 // Longer entries stand before the shorter ones inside them: "mil millones de "
                 // before "millones de ", "km²" before "km". The scale words end with their blank,
                 // so the unit has to follow directly.
                 return common::units_after_scale(c, {U"mil millones de ", U"millones de ", U"millón de ", U"mil "},
                                                  {{U"km²", U"kilómetros cuadrados"},
                                                   {U"km", U"kilómetros"},
                                                   {U"kg", U"kilogramos"},
                                                   {U"t", U"toneladas"},
                                                   {U"m³", U"metros cúbicos"},
                                                   {U"€", U"euros"},
                                                   {U"$", U"dólares"},
                                                   {U"£", U"libras"}});
             },
             // "(* 1823, † 1901)", "⚭ 1870": a family record's signs of birth, death and marriage.
             [](std::u32string_view c) { return common::life_signs_as(c, U"nacimiento", U"fallecimiento"); },
             [](std::u32string_view c) { return common::marriage_signs_as(c, U"matrimonio"); },
             // "5×1000 m @ 3:45": a repetition's pace, no clock time.
             [](std::u32string_view c) {
                 return common::paces_after_at_as(
                     c, common::worded_paces(U"a", U"minuto", U"minutos", U"segundo", U"segundos"));
             },
             // "10⁶ células/ml": a count per millilitre.
             [](std::u32string_view c) {
                 // The two spellings of the millilitre, ml and mL, have an entry each.
                 return common::counted_nouns_per_unit_as(
                     c, {{U"ml", U"por mililitro"}, {U"mL", U"por mililitro"}, {U"µl", U"por microlitro"}});
             },
             // "DDR5-6000": the module's speed reads as a number.
             [](std::u32string_view c) { return common::memory_speed_hyphens_as(c, U" "); }});
    }
    const common::Punctuation &   punctuation() const { return punct_.marks(); }

    // Reads one token, a list with a single field whose key is the class and whose value holds the
    // inner fields. A name carries its text directly and is refused when it holds a plain blank,
    // as blanks inside a name are written as non-breaking ones. These become plain blanks in the
    // result, whichever way it came.
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override {
        if (fields.size() != 1) {
            return std::nullopt;
        }
        const tag::Field & token = fields[0];
        if (token.key == "name") {
            // The kind is tested first, since the text is read right after it.
            if (token.value.kind != tag::Value::Kind::String ||
                token.value.text.find(' ') != std::string_view::npos) {
                return std::nullopt;
            }
            return nbsp_as_space(std::string(token.value.text));
        }
        if (token.value.kind != tag::Value::Kind::Dict) {
            return std::nullopt;
        }
        // No text from a verbalizer means that this class or this order of fields cannot be said;
        // that is passed on, not replaced by a default.
        std::optional<std::string> spoken = speak(token.key, token.value.dict);
        if (!spoken) {
            return std::nullopt;
        }
        return nbsp_as_space(std::move(*spoken));
    }

private:
    // Picks the verbalizer by class name. Telephone is the one class handled in place, by the
    // function above; a class without a branch gives nothing.
    static std::optional<std::string> speak(std::string_view cls, const tag::FieldList & fields) {
        if (cls == "date") {
            return verbalizers::date::verbalize(fields);
        }
        if (cls == "time") {
            return verbalizers::time::verbalize(fields);
        }
        if (cls == "measure") {
            return verbalizers::measure::verbalize(fields);
        }
        if (cls == "money") {
            return verbalizers::money::verbalize(fields);
        }
        if (cls == "decimal") {
            return verbalizers::decimals::verbalize(fields);
        }
        if (cls == "ordinal") {
            return verbalizers::ordinal::verbalize(fields);
        }
        if (cls == "cardinal") {
            return verbalizers::cardinal::verbalize(fields);
        }
        if (cls == "fraction") {
            return verbalizers::fraction::verbalize(fields);
        }
        if (cls == "electronic") {
            return verbalizers::electronic::verbalize(fields);
        }
        if (cls == "telephone") {
            return telephone(fields);
        }
        return std::nullopt;
    }

    // The three classifiers are built before the constructor's body stores their addresses in
    // classifiers_.
    Union                 union_;
    common::GluedFormula  formula_;
    common::Ibans ibans_;
    Punct                 punct_;
    pipeline::Classifiers classifiers_;
};

// Built on the first call and kept until the program ends; C++ runs the construction once even
// when several threads arrive together. The classifier pointers inside stay valid because the
// object does not move.
const Es & es() {
    static const Es GRAMMAR;
    return GRAMMAR;
}

}  // namespace

// The default for a tagger that stores no texts: no answer, so materialize runs the tagger again.
// An override has to return the very text that the run would give for that end, weight and
// identifier.
std::optional<std::string> Lazy::recall(std::u32string_view, size_t, size_t, int64_t, int32_t) const {
    return std::nullopt;
}

// Takes the marks from the grammar itself. A call made while that grammar is still being built
// would enter its initialisation a second time, which C++ leaves undefined, so the taggers'
// constructors must not reach this function.
bool is_boundary_outside_ascii(char32_t c) {
    return c == 0xA0 || es().punctuation().is_mark(c);
}

// Writes a single name field. A value with a plain blank would be refused by verbalize, so several
// words need non-breaking spaces between them.
std::string name_tag(std::string_view value) {
    std::string out;
    common::field(out, "name", value);
    return out;
}

const pipeline::Grammar & grammar() {
    return es();
}

}  // namespace talvex_textnorm::lang::es
